#pragma once
// The set-up form of the speed-sensor loggers (models 5 and 6, 6 the 100 Hz one): the base form with only
// its Info and GPS pages and the output configuration, no health check and no clock; a firmware check when
// it shows, and the receiver's Kalman filter switched through the link.
#include "uZAVOSetup_Base.h"

class QLabel;

class TSpeedSensorSetup_Form : public TZAVOSetupBase_Form
{
    Q_OBJECT
public:
    explicit TSpeedSensorSetup_Form(TSetupFormContext context, QWidget* parent = nullptr);

    /// The 100 Hz picture, shown for model 6 only.
    [[nodiscard]] QLabel* HundredHertz_Image() const { return m_hundredHertz; }
    /// The Kalman items (their menu is hidden; the GPS page reaches them).
    [[nodiscard]] QAction* EnableKalman_Item() const { return m_enableKalman; }
    [[nodiscard]] QAction* DisableKalman_Item() const { return m_disableKalman; }

    /// The firmware check of the form's showing: true when the out-of-date box was shown.
    bool CheckFirmware();
    void GPS_Frame1EnableKalman_ItemClick();
    void GPS_Frame1DisableKalman_ItemClick();

protected:
    void showEvent(QShowEvent* event) override;
    void FramesPlaced() override;

private:
    QLabel* m_hundredHertz = nullptr;
    QAction* m_enableKalman = nullptr;
    QAction* m_disableKalman = nullptr;
    bool m_checked = false;
};
