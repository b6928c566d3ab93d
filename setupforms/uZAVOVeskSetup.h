#pragma once
// The set-up form of the entry loggers (models 3 and 4): the base form with the logging frame, the receiver
// frame without base station and Kalman filter, transmit identifiers 1 to 5, and the choice of the GPS
// message format where the firmware has it.
#include "uZAVOSetup_Base.h"

class QButtonGroup;
class QGroupBox;

class TZAVOVeskSetup_Form : public TZAVOSetupBase_Form
{
    Q_OBJECT
public:
    explicit TZAVOVeskSetup_Form(TSetupFormContext context, QWidget* parent = nullptr);

    [[nodiscard]] QGroupBox* GPSFormat_RadioGroup() const { return m_formatGroup; }
    [[nodiscard]] QButtonGroup* GPSFormat_Buttons() const { return m_format; }
    /// The GPS format rule: 0 "Corvantis", 1 "NMEA".
    void GPSFormat_RadioGroupClick(int item);
    /// The frames and the GPS format from the model.
    void ShowModelSettings() override;

protected:
    [[nodiscard]] TSetupFormKind FormKind() const override { return TSetupFormKind::Entry; }
    void FramesPlaced() override;
    void showEvent(QShowEvent* event) override;

private:
    void showGPSFormat();

    QGroupBox* m_formatGroup = nullptr;
    QButtonGroup* m_format = nullptr;
    bool m_shownOnce = false;
};

/// What the second-generation and entry forms share on the CAN page: the "Tx Identifiers" tab shows only
/// while the bus runs externally (second item of the bus operation), and identifiers from first on hidden.
void WireIdentifierTab(TZAVOSetupBase_Form& form, int firstHidden);
