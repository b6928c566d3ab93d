#pragma once
// "Custom Test": the start speed, end speed and, for acceleration, end distance of the custom test the graph
// hands to the report generator. The checks are CheckCustomTestEntries; the dialog only shows them.
#include "uKSCustomTest.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TNumericalEdit;

class TKSCustomTestSetup : public QDialog
{
    Q_OBJECT
public:
    explicit TKSCustomTestSetup(QWidget* parent = nullptr);

    /// Fills the dialog from \a settings; tag 0 acceleration, 1 deceleration (no end distance).
    void Initialise(int tag, const TCustomTestSettings& settings);
    /// What an accepted dialog stored.
    [[nodiscard]] const TCustomTestSettings& Settings() const { return m_settings; }

    TNumericalEdit* StartSpeedEdit = nullptr;
    TNumericalEdit* EndSpeedEdit = nullptr;
    TNumericalEdit* EndDistanceEdit = nullptr;
    QRadioButton* UseEndSpeed = nullptr;
    QRadioButton* UseEndDistance = nullptr;
    QWidget* AccelPanel = nullptr;
    QPushButton* ScanButton = nullptr;

private:
    void ScanButtonClick();

    int m_tag = 0;
    TCustomTestSettings m_settings;
    QList<QLabel*> m_speedUnits;
    QLabel* m_distanceUnit = nullptr;
};
