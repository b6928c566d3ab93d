#pragma once
// What the module program holds while it runs, apart from its windows: the settings image with the identity of
// its unit, the settings model the grids show, the status text and the progress. The operations change it;
// the main window shows it through the signals.
#include "uUnitData.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ostrelle
{

/// Who a unit is: its name, serial number and type code.
struct TUnitIdentity {
    QString UnitName;
    QString Serial;
    std::uint8_t UnitType = 0;
};

class TModuleState : public QObject
{
    Q_OBJECT
public:
    explicit TModuleState(QObject* parent = nullptr);
    ~TModuleState() override;

    TUnitImage Unit;

    /// The hidden calibration mode: the calibration loader and the service sheets are offered.
    [[nodiscard]] bool CalibrationMode() const { return m_calibrationMode; }
    void SetCalibrationMode(bool on);

    [[nodiscard]] const QString& Status() const { return m_status; }
    void SetStatus(const QString& text);
    /// "UnitName - Serial".
    void ShowUnitStatus();

    [[nodiscard]] int Progress() const { return m_progress; }
    [[nodiscard]] int ProgressMax() const { return m_progressMax; }
    void SetProgress(int position);
    void SetProgressMax(int maximum);
    /// One step, never past the maximum.
    void StepProgress();

    /// Builds the settings model for Unit.UnitType from the image; a type without a definition gets no model
    /// but is remembered as UnitWithoutSheets(). Returns the messages of items that could not be shown.
    QStringList BuildUnitGrids();
    /// Drops the settings model and the unit without sheets.
    void ClearUnitGrids();
    /// The settings shown; nullptr when there are none.
    [[nodiscard]] TUnitModel* Model() { return m_model.get(); }
    [[nodiscard]] const TUnitModel* Model() const { return m_model.get(); }
    /// The unit whose settings memory the image holds when there are no sheets for its type (read or loaded
    /// last); nullopt when there is a model or nothing was read or loaded.
    [[nodiscard]] const std::optional<TUnitIdentity>& UnitWithoutSheets() const { return m_withoutSheets; }
    /// The unit the window shows (the sheets' title, or the unit without sheets); nullopt when it shows none.
    [[nodiscard]] std::optional<TUnitIdentity> ShownUnit() const;
    /// True when the service sheet (the last) of the model is to be shown.
    [[nodiscard]] bool ServiceSheetShown() const;

signals:
    void statusChanged(const QString& text);
    void progressChanged(int position, int maximum);
    void gridsChanged();
    void calibrationModeChanged(bool on);

private:
    std::unique_ptr<TUnitModel> m_model;
    std::optional<TUnitIdentity> m_withoutSheets;
    QString m_status;
    int m_progress = 0;
    int m_progressMax = 100;
    bool m_calibrationMode = false;
};

} // namespace Ostrelle
