#pragma once
// The CAN bit-timing calculator: the user types a bit rate and a tolerance, picks one of the register pairs
// that give it, and the window hands the pair back in Register0/Register1. The search itself is
// loggersetup/uCANBitTiming.
#include "loggersetup/uCANBitTiming.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class TCANBaudRateCalc : public QDialog
{
    Q_OBJECT
public:
    /// largeButtons: the program's large-buttons option (a wider window without height limits).
    explicit TCANBaudRateCalc(QWidget* parent = nullptr, bool largeButtons = false);

    /// Set by the opener before showing the window or asking for the current rate.
    int UnitType = 0;
    /// On entry the stored pair; after a choice the chosen one; unchanged when closed without a choice.
    quint8 Register0 = 0;
    quint8 Register1 = 0;

    /// Resets the grid for UnitType's controller, writes the rate of Register0/Register1 into the frequency
    /// box ("0.000" kbit/s) and returns that text. Also run when the window is shown.
    QString ShowCurrentBitRate();
    /// The rate text of a stored pair without showing a window (the "Other" item's caption).
    [[nodiscard]] static QString CurrentBitRateText(int unitType, quint8 register0, quint8 register1);

    /// Runs the search with what the boxes hold (the "Calculate" item).
    void Calculate();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void ResetGrid();
    void fillGrid(const QList<CanBitTimingRow>& rows);
    void markRow(int row);
    void chooseRow(int row);
    void setBoxColour(QLineEdit& box, const QColor& colour);
    [[nodiscard]] CanControllerKind kind() const { return CanControllerForUnitType(UnitType); }

    QLineEdit* m_freq = nullptr;
    QLineEdit* m_tolerance = nullptr;
    QLineEdit* m_clock = nullptr;
    QGroupBox* m_samples = nullptr;
    QRadioButton* m_oneSample = nullptr;
    QRadioButton* m_threeSamples = nullptr;
    QTableWidget* m_grid = nullptr;
    QAction* m_calc = nullptr;
    QAction* m_close = nullptr;
    QLabel* m_selectLabel = nullptr;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
