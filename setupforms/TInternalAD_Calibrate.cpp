// The two-point calibration of the internal analogue channels: two entered reference voltages, a reading
// at each, the results window, and the gain and offset of each channel written byte by byte.
#include "TInternalAD_Frame.h"
#include "uIntADCalResults.h"

#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uInternalADRecord.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLocale>

#include <cmath>

namespace
{
void tellError(QWidget* parent, const QString& text)
{
    dialogs().message(parent, MessageKind::Error, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

/// Close Set-Up comes back on every way out.
class CloseHeld
{
public:
    // Keeps its own copy of the callback, so the destructor calls the same function as the
    // constructor even if the frame's member is replaced meanwhile. An empty callback is allowed.
    explicit CloseHeld(const std::function<void(bool)>& set) : m_set(set)
    {
        if (m_set)
            m_set(false);
    }
    // Hides the progress before Close is enabled again, so an early return cannot leave the window
    // standing.
    ~CloseHeld()
    {
        Progress().Hide();
        if (m_set)
            m_set(true);
    }
    // A copy would enable Close when it was destroyed, while the first holder was still meant to
    // keep it disabled.
    CloseHeld(const CloseHeld&) = delete;
    CloseHeld& operator=(const CloseHeld&) = delete;

private:
    std::function<void(bool)> m_set;
};
} // namespace

// Cancel and a text that is not a number both give nullopt, the second after an error message, and
// the caller ends the calibration either way. No range is checked here.
std::optional<double> TInternalAD_Frame::askVoltage(const char* promptKey, const QString& proposal)
{
    QInputDialog input(this);
    input.setObjectName(QStringLiteral("CalibrationInput"));
    input.setWindowTitle(qtTrId("IDS_INTADCAL_CAPTION"));
    input.setLabelText(qtTrId(promptKey));
    input.setTextValue(proposal);
    if (input.exec() != QDialog::Accepted)
        return std::nullopt;
    // The number is parsed as float and then widened, so a typed 4.98 goes on as about 4.98000002.
    const std::optional<float> value = ParseIntADNumber(input.textValue());
    if (!value) {
        tellError(this, qtTrId("IDS_INTADCAL_NOTANUMBER"));
        return std::nullopt;
    }
    return double(*value);
}

std::optional<std::array<double, 4>> TInternalAD_Frame::takeReading()
{
    Progress().Show(qtTrId("IDS_INTADCAL_CALIBRATING"), QString(), 0);
    TInternalADCalibration calibration(m_layer, m_commands);
    const TInternalADCalibration::TReading reading = calibration.TakeReading();
    Progress().Hide();
    // The user has already been told of the failure when nullopt is returned, so the caller can
    // stop without a message of its own.
    if (!reading.Status.ok()) {
        ShowLinkMessages(reading.Status, this);
        return std::nullopt;
    }
    return reading.Counts;
}

bool TInternalAD_Frame::confirmResults(const std::array<double, 4>& low, const std::array<double, 4>& high)
{
    TIntADCalReadings readings;
    readings.Five = low;
    readings.Twelve = high;
    readings.FiveMax = InternalAD::FiveMax;
    readings.FiveMin = InternalAD::FiveMin;
    readings.TwelveMax = InternalAD::TwelveMax;
    readings.TwelveMin = InternalAD::TwelveMin;
    TIntADCalResults& results = TIntADCalResults::Instance();
    (void)results.ShowResults(readings);
    // The window is modal and its result is not used; whether to go on is decided below, from the
    // check of the readings.
    results.exec();
    const QString failed = FailedChannels(CheckCalibration(low, high));
    // With no failed channel the calibration proceeds without a question. Otherwise only Yes
    // accepts the readings, and with any other answer the gains are not written.
    if (failed.isEmpty())
        return true;
    const QString question = qtTrId("IDS_INTADCAL_CHANNELS") + failed + qtTrId("IDS_INTADCAL_HAVEFAILED") +
                             QStringLiteral("\r\n") + qtTrId("IDS_INTADCAL_USEANYWAY");
    return dialogs().message(this, MessageKind::Question, QCoreApplication::applicationName(), question,
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TInternalAD_Frame::writeCalibration(double v5, double v12, const std::array<double, 4>& low,
                                         const std::array<double, 4>& high)
{
    std::array<std::optional<TGainOffset>, 4> values;
    QStringList skipped;
    for (std::size_t c = 0; c < values.size(); ++c) {
        // A channel whose readings give no gain and offset keeps an empty entry and is listed by
        // its number counted from 1, so index 2 is shown as 3.
        values[c] = CalibrationValues(v5, v12, low[c], high[c]);
        if (!values[c])
            skipped << QString::number(c + 1);
    }
    Progress().Show(qtTrId("IDS_INTADCAL_WRITING"), QString(), InternalAD::WriteSteps);
    TInternalADCalibration calibration(m_layer, m_commands);
    // The callback moves the bar one place per reported step, against the maximum of WriteSteps
    // set above.
    const TLinkStatus status = calibration.WriteCalibration(values, [] { Progress().SetPosition(Progress().Position() + 1); });
    Progress().Hide();
    // After a failed write neither the skipped channels nor the completion message is shown.
    if (!status.ok()) {
        ShowLinkMessages(status, this);
        return;
    }
    if (!skipped.isEmpty())
        tellError(this, qtTrId("IDS_INTADCAL_NOTWRITTEN") + skipped.join(QStringLiteral(", ")));
    dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(),
                      qtTrId("IDS_INTADCAL_COMPLETE"), QMessageBox::Ok);
}

void TInternalAD_Frame::CalibrateInternalAD()
{
    // A named object, so that it lives until the function ends; an unnamed temporary would enable
    // Close again at once.
    const CloseHeld held(SetCloseEnabled);
    const std::optional<double> v5 = askVoltage("IDS_INTADCAL_ENTER5", RegionalSettings::ShownNumber(5.0, 2));
    if (!v5)
        return;
    // The first reading lies between the two prompts, which gives the user time to change the
    // applied voltage before the second.
    const std::optional<std::array<double, 4>> low = takeReading();
    if (!low)
        return;
    const std::optional<double> v12 = askVoltage("IDS_INTADCAL_ENTER12", RegionalSettings::ShownNumber(12.0, 2));
    if (!v12)
        return;
    const std::optional<std::array<double, 4>> high = takeReading();
    if (!high)
        return;
    if (!confirmResults(*low, *high))
        return;
    // Reached only with two voltages, two readings and a confirmation; every earlier return leaves
    // this write out.
    writeCalibration(*v5, *v12, *low, *high);
}
