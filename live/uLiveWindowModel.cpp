/*
 * Turns a live sample, the global settings and a window's stored record into what the window
 * shows: values, texts, alert steps, scale settings and screen places. LiveChannelValue looks a
 * tag up through sampleValue and adjusts the result to the window style; NumericalReading then
 * puts a text on top of that value. A TLiveDisplayStep belongs to one window and is asked Due for
 * each sample, then Reload after a shown one, with Smooth and Alert working on the shown values.
 * It and TCascade hold the state that lasts between calls; the free functions keep nothing
 * themselves, though sampleValue also reads the shared MemoryStores.
 */
#include "uLiveWindowModel.h"

#include "core/uGlobal_Variables.h"
#include "core/uMemoryStore.h"
#include "core/uSnapToMonitor.h"
#include "core/uUnitConversion.h"
#include "link/uComms.h"
#include "live/uLiveChannels.h"
#include "platform/RegionalSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double MemoryFullAddress = 980991.0;
constexpr double LowSpeedAlways = 1.5;    // above this a speed always shows
constexpr double LowSpeedWithFix = 0.29;  // above this it shows with enough satellites
constexpr int LowSpeedSatellites = 6;
constexpr int CascadeStep = 40;

// Vertical velocity in m/s to the display velocity unit.
double verticalInDisplayUnits(const TLiveSources& sources, double metresPerSecond)
{
    // One m/s is 3.6 km/h, so 10 m/s gives 36 before the division into miles or knots. Without
    // globals there is no unit setting and the km/h figure is returned as it is.
    const double kmh = metresPerSecond * 3.6;
    if (sources.Globals == nullptr)
        return kmh;
    const TConstants& c = sources.Globals->Constants;
    switch (sources.Globals->UnitsOfMeasurement.VelocityUnit) {
    case TUnitsOfMeasurement::Mph:
        return kmh / c.KmPerMile;
    case TUnitsOfMeasurement::Knots:
        return kmh / c.KmhPerKnot;
    default:
        return kmh;
    }
}

// Hides the small speeds a standing receiver reports. With 6 satellites 0.5 is shown, with 5 it
// reads 0, and 1.6 is shown with either. Both limits are exclusive, so exactly 1.5 with few
// satellites still reads 0.
double speedWithLowSpeedRule(const TComms& c)
{
    const bool shown = (c.Satellites >= LowSpeedSatellites && c.Speed > LowSpeedWithFix) || c.Speed > LowSpeedAlways;
    return shown ? c.Speed : 0.0;
}

// Expects tag 70, 71 or 72; whatever is not 70 or 71 reads the split speed. The stored speeds are
// in knots, while KmhToSpeed starts from km/h, hence the multiplication before the unit
// conversion.
double gateSpeed(const TLiveSources& sources, int tag)
{
    if (sources.Globals == nullptr)
        return 0;
    const TSplitInfo& info = sources.Globals->SplitInfo;
    const double knots = tag == 70 ? info.StartFinishSpeed : tag == 71 ? info.FinishSpeed : info.SplitSpeed;
    return KmhToSpeed(knots * sources.Globals->Constants.KmhPerKnot, sources.Globals->UnitsOfMeasurement.VelocityUnit);
}

// The value from the live sample and the global state, as the numerical window reads it.
std::optional<double> sampleValue(const TLiveSources& s, int tag)
{
    // Comms is dereferenced without a test, so the caller must have ruled out null, as
    // LiveChannelValue does. The tag ranges are handled first and single tags by the switch; tags
    // in neither, such as 10 or 20, give nothing.
    const TComms& c = *s.Comms;
    if (tag >= 12 && tag <= 15)
        return c.GetAnalogue(tag - 11);
    // Extra channels count from 1 here: tag 32 asks for channel 1 and tag 64 for channel 33.
    if (tag >= 32 && tag <= 64)
        return c.GetExtraChannel(tag - 31);
    if (tag >= 121 && tag <= 125)
        return s.MathsChannel ? s.MathsChannel(tag - 120) : 0.0;
    // The range test also guards the array index: tag 1001 reads element 0 and tag 1010 element 9.
    if (tag >= 1001 && tag <= 1010)
        return MemoryStores[static_cast<std::size_t>(tag - 1001)].Value;
    switch (tag) {
    case 0: return c.Satellites;
    case 1: return c.Time;
    case 2: return c.Latitude;
    case 3: return c.Longitude;
    case 4: return speedWithLowSpeedRule(c);
    case 5: return c.Heading;
    case 6: return c.Height;
    case 7: return verticalInDisplayUnits(s, c.VerticalVelocity);
    case 8: return c.LoggerLongAccel;
    case 9: return c.LoggerLatAccel;
    case 16: return c.GlonassSats;
    case 17: return c.GPSSats;
    case 18: return c.GetYawRate(1);
    case 19: return c.GetYawLatAcc(1);
    case 21: return c.Spare1;
    case 22: return c.Spare2;
    case 23: return c.SolutionType;
    case 24: return c.VelocityQuality;
    case 26: return c.CardBufferSize;
    // Percentage of MemoryFullAddress in use. An address beyond that mark would pass 100, so the
    // result is capped there.
    case 27: return std::min(c.MemoryAddress * 100.0 / MemoryFullAddress, 100.0);
    case 28: return c.ExtraChannels[0];
    case 30: return c.StatusBit7 ? 1.0 : 0.0;
    case 31: return c.Trigger ? 1.0 : 0.0;
    case 70:
    case 71:
    case 72: return gateSpeed(s, tag);
    case 100: return c.MainCrcErrors;
    case 101: return c.ExtraCrcErrors;
    case 102: return c.Distance;
    case 103: return c.LongAcc;
    case 104: return c.LatAcc;
    case 105: {
        const bool feet = s.Globals != nullptr && s.Globals->UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
        // One foot is 0.3048 m, so a deviation of 3.048 shows as 10 when the distance unit is
        // feet. Without globals it stays in metres.
        return feet ? c.CentreLineDeviation / 0.3048 : c.CentreLineDeviation;
    }
    case 106: return c.RadiusOfTurn;
    case 107: return c.BytesQueued;
    default: return std::nullopt;
    }
}

// The integer digits and decimals handed to RegionalSettings::ShownNumber for a tag.
struct TFormat {
    int IntDigits;
    int Decimals;
};

// Covers the tags whose text is a plain number; NumericalReading deals with 1, 2, 3, 5, 8, 9, 23,
// 30 and 31 before it asks here. A tag newly given a value in sampleValue also needs an entry here
// or a case there, otherwise the numerical window shows nothing for it.
std::optional<TFormat> numericalFormat(const TLiveSources& s, int tag)
{
    if ((tag >= 12 && tag <= 15) || (tag >= 32 && tag <= 64) || tag == 18 || tag == 19 || tag == 21 || tag == 103 ||
        tag == 104)
        return TFormat{1, 4};
    if (tag >= 121 && tag <= 125)
        return TFormat{1, 2};
    if (tag >= 1001 && tag <= 1010)
        return TFormat{1, 3};
    switch (tag) {
    case 0:
    case 16:
    case 17: return TFormat{3, 0};
    case 4:
    case 7:
    case 70:
    case 71:
    case 72: return TFormat{3, 1};
    case 6: return TFormat{5, 2};
    case 22:
    case 100:
    case 101:
    case 107: return TFormat{1, 0};
    case 24:
    case 26:
    case 27:
    case 102:
    case 105:
    case 106: return TFormat{1, 2};
    case 28: {
        static const QString decimalUnits = QStringLiteral("$'0>2:)");
        // The string is used as a set of single characters, so their order has no meaning.
        // GPSRevision is matched as a character code, and either test alone selects three
        // decimals. Without globals the whole-number format applies.
        const bool decimal = s.Globals != nullptr && (s.Globals->ZAVOType.Model == 1 ||
                                                      decimalUnits.contains(QChar(s.Globals->ZAVOType.GPSRevision)));
        return decimal ? TFormat{1, 3} : TFormat{5, 0};
    }
    default: return std::nullopt;
    }
}
} // namespace

// Must map by name, because the numbers differ: Compass is item 4 but kind 6, and Text is item 5
// but kind 7. A cast would store a kind that LiveKindFromNumber rejects. Unknown items become
// Numerical.
TLiveKind KindOfDisplayItem(TDisplayTypeItem item)
{
    switch (item) {
    case TDisplayTypeItem::LineGraph: return TLiveKind::LineGraph;
    case TDisplayTypeItem::LevelBar: return TLiveKind::LevelBar;
    case TDisplayTypeItem::Meter: return TLiveKind::Meter;
    case TDisplayTypeItem::Compass: return TLiveKind::Compass;
    case TDisplayTypeItem::Text: return TLiveKind::Text;
    default: return TLiveKind::Numerical;
    }
}

TDisplayTypeItem DisplayItemOfKind(TLiveKind kind)
{
    switch (kind) {
    case TLiveKind::LineGraph: return TDisplayTypeItem::LineGraph;
    case TLiveKind::LevelBar: return TDisplayTypeItem::LevelBar;
    case TLiveKind::Meter: return TDisplayTypeItem::Meter;
    case TLiveKind::Compass: return TDisplayTypeItem::Compass;
    case TLiveKind::Text: return TDisplayTypeItem::Text;
    default: return TDisplayTypeItem::Numerical;
    }
}

// Check for numbers read from a record. Casting them directly could produce a TLiveKind without an
// enumerator.
std::optional<TLiveKind> LiveKindFromNumber(int number)
{
    switch (number) {
    case 0: return TLiveKind::Numerical;
    case 1: return TLiveKind::LineGraph;
    case 2: return TLiveKind::LevelBar;
    case 3: return TLiveKind::Meter;
    case 6: return TLiveKind::Compass;
    case 7: return TLiveKind::Text;
    default: return std::nullopt;
    }
}

// Red sits in the lowest byte, so 0x0000FF is pure red. Passing the number straight to QColor
// would read it as 0xRRGGBB and swap red with blue.
QColor WinColour(QRgb bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Reverses WinColour. Alpha is dropped, leaving the top byte 0 as the stored form has it.
QRgb ToWinColour(const QColor& colour)
{
    return QRgb(colour.red()) | (QRgb(colour.green()) << 8) | (QRgb(colour.blue()) << 16);
}

std::optional<double> LiveChannelValue(const TLiveSources& sources, int tag, TValueStyle style)
{
    // Must come before sampleValue, which needs a valid Comms. It also answers report columns
    // before the line graph's fallback below, so a graph on such a tag gets nothing from a live
    // sample instead of a row of zeros.
    if (sources.Comms == nullptr || IsReportColumnTag(tag))
        return std::nullopt;
    if (tag == 107 && (style == TValueStyle::Text || style == TValueStyle::Meter || style == TValueStyle::Compass))
        return std::nullopt;
    std::optional<double> value = sampleValue(sources, tag);
    // A tag without a source plots as 0 on a line graph; the other styles get nothing.
    if (!value)
        return style == TValueStyle::LineGraph ? std::optional<double>(0.0) : std::nullopt;
    // The text window prints plain numbers, so the time is packed as hhmmss.cc: 3661.24 seconds
    // becomes 10101.24. The other styles keep the seconds.
    if (tag == 1 && style == TValueStyle::Text)
        return TimeAsNumber(*value);
    return value;
}

std::optional<TNumericalReading> NumericalReading(const TLiveSources& sources, int tag)
{
    // Uses the shared lookup with the numerical style, so null Comms and report columns end here
    // as nothing.
    const std::optional<double> value = LiveChannelValue(sources, tag, TValueStyle::Numerical);
    if (!value)
        return std::nullopt;
    const double v = *value;
    // These tags have a text of their own and return the value unrounded. The remaining tags fall
    // through to numericalFormat.
    switch (tag) {
    case 1: return TNumericalReading{TimeText(v), v};
    case 2:
    case 3: return TNumericalReading{PositionText(v, tag == 2), v};
    case 5:
    case 8:
    case 9: return TNumericalReading{NumericalSmoothedText(tag, v), v};
    case 23: return TNumericalReading{SolutionTypeText(int(v)), v};
    case 30:
    case 31: return TNumericalReading{v != 0 ? QStringLiteral("ON") : QStringLiteral("OFF"), v};
    default: break;
    }
    const std::optional<TFormat> format = numericalFormat(sources, tag);
    if (!format)
        return std::nullopt;
    // A value that is not finite gives an empty text but still counts as a reading, unlike a tag
    // without a source.
    const QString text = std::isfinite(v)
                             ? RegionalSettings::ShownNumber(v, format->Decimals, 'f', format->IntDigits)
                             : QString();
    // Rounds the value to the decimals printed, so number and text agree: 3.14159 with 2 decimals
    // becomes 314 hundredths and returns as 3.14.
    const double shown = std::round(v * std::pow(10.0, format->Decimals)) / std::pow(10.0, format->Decimals);
    return TNumericalReading{text, shown};
}

// Must list the same tags that NumericalReading sends through NumericalSmoothedText; a tag missing
// here would keep the text of its unsmoothed value.
bool NumericalTextFollowsSmoothing(int tag)
{
    return tag == 5 || tag == 8 || tag == 9;
}

QString NumericalSmoothedText(int tag, double smoothed)
{
    if (!std::isfinite(smoothed))
        return QString();
    // The heading gets three integer digits and a degree sign; the two accelerations get one
    // decimal only.
    if (tag == 5)
        return RegionalSettings::ShownNumber(smoothed, 1, 'f', 3) + QChar(DegreeSign);
    return RegionalSettings::ShownNumber(smoothed, 1);
}

QString TimeText(double seconds)
{
    // Works in whole hundredths so that rounding carries over: 59.999 s becomes 6000 and shows as
    // one minute, not as 60.00 seconds. One hour is 360000 and one minute 6000 hundredths.
    // Negative and non-finite times count as 0, and hours are not wrapped at 24.
    const long long total = std::isfinite(seconds) ? std::max(0LL, std::llround(seconds * 100.0)) : 0;
    const auto two = [](long long n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(total / 360000) + QLatin1Char(':') + two(total / 6000 % 60) + QLatin1Char(':') +
           RegionalSettings::ShownNumber(double(total % 6000) / 100.0, 2, 'f', 2);
}

double TimeAsNumber(double seconds)
{
    // Splits the same rounded hundredths as TimeText, so both forms of a time carry alike.
    const long long total = std::isfinite(seconds) ? std::max(0LL, std::llround(seconds * 100.0)) : 0;
    return double(total / 360000) * 10000.0 + double(total / 6000 % 60) * 100.0 + double(total / 100 % 60) +
           double(total % 100) / 100.0;
}

QString PositionText(double minutes, bool latitude)
{
    constexpr long long MicroPerDegree = 60LL * 1000000LL;
    // Rounds to millionths of a minute before splitting, so 59.9999999 minutes carries to 1 degree
    // 0 minutes. For example 3123.5 minutes is 52 degrees and 3.5 minutes. A non-finite position
    // shows as zero degrees.
    const long long micro = std::isfinite(minutes) ? std::llround(std::fabs(minutes) * 1e6) : 0;
    const long long rest = micro % MicroPerDegree;
    // The sign survives only as the letter, since the digits come from the magnitude. Longitude is
    // positive to the west. Zero reads N for latitude and E for longitude.
    const QString hemisphere = latitude ? (minutes >= 0 ? QStringLiteral(" N") : QStringLiteral(" S"))
                                        : (minutes > 0 ? QStringLiteral(" W") : QStringLiteral(" E"));
    return QString::number(micro / MicroPerDegree) + QChar(DegreeSign) +
           RegionalSettings::ShownNumber(double(rest) / 1e6, 6, 'f', 2) + hemisphere;
}

QString SolutionTypeText(int solutionType)
{
    switch (solutionType) {
    case -1: return QStringLiteral("NO DATA");
    case 0: return QStringLiteral("NO SOLUTION");
    case 1: return QStringLiteral("STAND ALONE");
    case 2: return QStringLiteral("CODE DIFF");
    case 3: return QStringLiteral("RTK FLOAT");
    case 4: return QStringLiteral("RTK FIXED");
    case 5: return QStringLiteral("FIXED POS");
    default: return QStringLiteral("UNKNOWN");
    }
}

int MatrixLedsForTag(int tag)
{
    if (tag == 2 || tag == 3)
        return 15;
    if ((tag >= 12 && tag <= 15) || (tag >= 32 && tag <= 64))
        return 14;
    return 11;
}

// ---- display step ---------------------------------------------------------------------------------------------

bool AlertOn(double value, const TAlertSettings& a)
{
    // The flags combine, so with flags 3 and levels 10 and 20 both 9 and 21 alert. Comparisons are
    // strict: a value exactly on a level does not alert. TAlertLevel::Enabled plays no part here;
    // it governs only the coloured bands.
    return ((a.BeepFlags & 2) != 0 && value > a.High.Value) || ((a.BeepFlags & 1) != 0 && value < a.Low.Value) ||
           ((a.BeepFlags & 4) != 0 && value > a.Low.Value && value < a.High.Value);
}

// The countdown starts at 0, so the first sample is shown. Due does not restart it: unless Reload
// follows a shown sample, every later one is shown too.
bool TLiveDisplayStep::Due()
{
    if (m_skip > 0) {
        --m_skip;
        return false;
    }
    return true;
}

void TLiveDisplayStep::Reload(double sampleRate, int updateRate)
{
    // Written as a negated comparison so that a NaN sample rate is caught as well as zero and
    // negative ones.
    if (updateRate <= 0 || !(sampleRate > 0)) {
        m_skip = 0;
        return;
    }
    // At 100 samples per second and 20 updates the divider is 5, so 4 samples are skipped and
    // every fifth is shown. An update rate above the sample rate can round to 0, and the clamp
    // then keeps the count from going negative.
    const long long divider = std::llround(sampleRate / updateRate);
    m_skip = int(std::clamp(divider - 1, 0LL, 100000LL));
}

double TLiveDisplayStep::Smooth(double value, int level, bool circular, int series)
{
    // Without smoothing the value passes straight through and the stored average stays as it was.
    if (level <= 0 || series < 0)
        return value;
    // Grow first, then take the reference below, because a resize may move the elements. New
    // series start at 0.
    if (m_smoothed.size() <= std::size_t(series))
        m_smoothed.resize(std::size_t(series) + 1, 0.0);
    double& last = m_smoothed[std::size_t(series)];
    // Moves the average by 1/level of the distance. At level 4, starting from 0, a steady 100
    // gives 25 and then 43.75; level 1 follows the value at once.
    if (!circular) {
        last += (value - last) / level;
        return last;
    }
    // Around the circle: the new heading is taken within half a turn of the last output.
    double unwrapped = value;
    while (unwrapped - last > 180.0)
        unwrapped -= 360.0;
    while (last - unwrapped > 180.0)
        unwrapped += 360.0;
    // With an average of 350 and a new heading of 10 at level 4, the heading was unwrapped to 370,
    // so the result is 355. A plain average would swing back through south to 265.
    last += (unwrapped - last) / level;
    // The step can leave the circle on either side. fmod keeps the sign, so a negative result
    // needs one more turn added.
    last = std::fmod(last, 360.0);
    if (last < 0)
        last += 360.0;
    return last;
}

void TLiveDisplayStep::ResetSmoothing()
{
    // Averages restart from 0, not from the next value, and the series already created remain.
    std::fill(m_smoothed.begin(), m_smoothed.end(), 0.0);
}

TAlertAction TLiveDisplayStep::Alert(bool on, double sampleRate)
{
    TAlertAction action;
    // Half the sample rate in calls, so 100 gives 50. The minimum of 1 keeps the countdown from
    // being set to 0, where it would never again meet the test for 1.
    const int period = std::max(1, int(sampleRate > 0 ? sampleRate : 0) / 2);
    if (on) {
        // m_beep rests at 1, so a new alert beeps on its first call and then after each further
        // period of calls while it lasts.
        const int before = m_beep--;
        if (before == 1) {
            m_beep = period;
            m_flash = 4 * period;
            action.Beep = true;
        }
        return action;
    }
    // Counts only calls with the alert off. The beep is made ready again once 4 periods of them
    // have passed; an alert that returns sooner continues the old countdown, so a value hovering
    // at a level does not beep at each crossing.
    if (m_flash > 0) {
        const int before = m_flash--;
        if (before == 1)
            m_beep = 1;
    }
    action.NormalCaption = true;
    return action;
}

bool VehicleMoving(const TLiveSources& sources)
{
    // The threshold is in knots and compared with SpeedKnots, not with the display speed. 0.27
    // stands in when there are no globals, and without a sample the vehicle counts as standing.
    const double threshold = sources.Globals != nullptr ? sources.Globals->Constants.MovingThreshold : 0.27;
    return sources.Comms != nullptr && sources.Comms->SpeedKnots >= threshold;
}

// ---- records --------------------------------------------------------------------------------------------------

TDigitsDecimals UnpackDigitsDecimals(int packed)
{
    // 0x0302 means 3 digits and 2 decimals. A field of 0, as in the default records, gives 6
    // digits and no decimals.
    const int digits = (packed >> 8) & 0xFF;
    return TDigitsDecimals{digits == 0 ? 6 : digits, packed & 0xFF};
}

std::optional<int> WholeNumberIn(const QString& text, int minimum, int maximum)
{
    bool ok = false;
    // Surrounding blanks are allowed, but empty text or "2.5" fails the conversion and gives
    // nothing.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<int> WithDigits(int packed, const QString& text)
{
    const std::optional<int> digits = WholeNumberIn(text, 1, 99);
    if (!digits)
        return std::nullopt;
    // Replaces the digits byte and keeps the decimals: 0x0602 with "4" becomes 0x0402. The lower
    // limit of 1 matters because a stored 0 would read back as 6.
    return (packed & 0xFF) | (*digits << 8);
}

std::optional<int> WithDecimals(int packed, const QString& text)
{
    const std::optional<int> decimals = WholeNumberIn(text, 0, 99);
    if (!decimals)
        return std::nullopt;
    return (packed & 0xFF00) | *decimals;
}

TColumnMove ApplyColumnMove(int tag, qintptr oldIndex, qintptr newIndex)
{
    // Column 5 lives on tag 205. Moving it from 5 to 3 gives 203, and a negative new index closes
    // the window. Only the window on the moved column is affected.
    if (!IsReportColumnTag(tag) || tag != oldIndex + ReportColumnTagFirst)
        return TColumnMove{false, tag};
    if (newIndex < 0)
        return TColumnMove{true, tag};
    return TColumnMove{false, int(newIndex) + ReportColumnTagFirst};
}

std::vector<TZAVOLiveData> DefaultLayoutRecords(const QRect& mainFrame, const QSize& levelBarSize,
                                                const QSize& numericalSize)
{
    TZAVOLiveData base;
    base.RangeMin = 0;
    base.RangeMax = 100;
    base.Colour = 0x008000;
    base.BackgroundColour = 0;
    base.LowAlert = {false, 0x0000FF, 0};
    base.HighAlert = {false, 0x008000, 100};
    base.DigitsDecimals = 0;
    base.AutoScale = true;
    base.UpdateRate = 20;
    // Top plus height is one pixel more than QRect::bottom(), so the windows start directly below
    // the frame.
    const int mainBottom = mainFrame.top() + mainFrame.height();

    // The records are built in this order because each place depends on earlier ones: time starts
    // at the bar's right edge, the graph at its bottom, and the compass below the time window.
    TZAVOLiveData satellites = base;
    satellites.Kind = int(TLiveKind::LevelBar);
    satellites.ChannelTag = 0;
    satellites.Caption = ChannelItemCaption(satellites.ChannelTag);
    satellites.Samples = 15;
    satellites.Left = mainFrame.left();
    satellites.Top = mainBottom;
    satellites.Right = satellites.Left + levelBarSize.width();
    satellites.Bottom = satellites.Top + levelBarSize.height();
    satellites.RangeMax = 15;
    satellites.Colour = 0x00FFFF;
    satellites.HighAlert = {true, 0x00FF00, 4};
    satellites.LowAlert = {true, 0x0000FF, 3};

    TZAVOLiveData time = base;
    time.Kind = int(TLiveKind::Numerical);
    time.ChannelTag = 1;
    time.Caption = ChannelItemCaption(time.ChannelTag);
    time.Samples = 100;
    time.Top = mainBottom;
    time.Left = satellites.Right;
    time.Right = time.Left + numericalSize.width();
    time.Bottom = time.Top + numericalSize.height();

    TZAVOLiveData speed = base;
    speed.Kind = int(TLiveKind::LineGraph);
    speed.ChannelTag = 4;
    speed.Caption = ChannelItemCaption(speed.ChannelTag);
    speed.Samples = 100;
    speed.Left = mainFrame.left();
    speed.Right = satellites.Right;
    speed.Top = satellites.Bottom;
    // The height is taken from the width, which makes the graph square; the compass does the same
    // with 80 % of the time window's width.
    speed.Bottom = speed.Top + (speed.Right - speed.Left);

    TZAVOLiveData heading = base;
    heading.Kind = int(TLiveKind::Compass);
    heading.ChannelTag = 5;
    heading.Caption = ChannelItemCaption(heading.ChannelTag);
    heading.Samples = 0;
    heading.Left = satellites.Right;
    heading.Right = heading.Left + int(0.8 * (time.Right - satellites.Right));
    heading.Top = time.Bottom;
    heading.Bottom = heading.Top + (heading.Right - heading.Left);
    return {satellites, time, speed, heading};
}

QPoint TCascade::Next(const QRect& workArea, int mainBottom)
{
    // Zero means "not placed yet", so a fresh or reset cascade starts at the work area's left edge
    // and the main window's bottom.
    if (m_left == 0)
        m_left = workArea.left();
    if (m_top == 0)
        m_top = mainBottom;
    const QPoint place(m_left, m_top);
    m_left += CascadeStep;
    m_top += CascadeStep;
    // A full column restarts from the top, 40 pixels further right each time. With a height of
    // 1040 and a main bottom of 200, the window after the one at 960 goes to x 40, y 200.
    if (m_top >= workArea.height() - CascadeStep) {
        m_top = 0;
        m_left = CascadeStep * m_columns + CascadeStep;
        ++m_columns;
    }
    if (m_left > workArea.width() - CascadeStep)
        m_left = m_top = 0;
    return place;
}

QPoint SnapLiveWindowPosition(const QSize& size, QPoint proposed, const std::vector<QRect>& others,
                              const QRect& mainFrame, const QRect& workArea)
{
    TSnapPosition position{proposed.x(), proposed.y(), false, false};
    for (const QRect& other : others) {
        // Once both axes have snapped, the remaining windows are not tried, so the order of others
        // decides between several near ones.
        if (position.SnappedX && position.SnappedY)
            break;
        SnapToWindowEdges(size, other, false, position);
    }
    if (!mainFrame.isNull())
        SnapToWindowEdges(size, mainFrame, true, position);
    SnapToMonitorEdges(workArea, size, position);
    return QPoint(position.X, position.Y);
}

// ---- meter and level bar ------------------------------------------------------------------------------------

TMeterSettings MeterSettingsFrom(const TZAVOLiveData& r, TMeterSettings s)
{
    // Equal limits would give a range of zero width, so the dial then keeps its current one.
    // Reversed limits are put in order.
    if (r.RangeMin != r.RangeMax) {
        s.Minimum = std::min(r.RangeMin, r.RangeMax);
        s.Maximum = std::max(r.RangeMin, r.RangeMax);
    }
    const double span = s.Maximum - s.Minimum;
    const auto percent = [&](double level) {
        return span > 0 ? int(std::clamp(std::trunc((level - r.RangeMin) / span * 100.0), 0.0, 100.0)) : 0;
    };
    s.Zone2 = r.Colour;
    if (r.LowAlert.Enabled) {
        s.Zone1 = r.LowAlert.Colour;
        // Percent2 is the width of the middle zone, not a position. Without a high alert it stays
        // 0 and the rest of the dial is Zone3, painted in Zone2's colour below.
        s.Percent2 = 0;
        s.Percent1 = percent(r.LowAlert.Value);
    } else {
        s.Zone1 = s.Zone2;
    }
    if (r.HighAlert.Enabled) {
        s.Zone3 = r.HighAlert.Colour;
        // On a range of 0 to 200 with levels 50 and 150, Percent1 is 25 and Percent2 is 75 - 25 =
        // 50, leaving 25 for the last zone.
        s.Percent2 = percent(r.HighAlert.Value) - s.Percent1;
    } else {
        s.Zone3 = s.Zone2;
    }
    // Percent1 must be limited first, since it sets the room left for Percent2. A high level below
    // the low one gives a negative width, which becomes 0.
    s.Percent1 = std::clamp(s.Percent1, 0, 100);
    s.Percent2 = std::clamp(s.Percent2, 0, 100 - s.Percent1);
    return s;
}

QRgb UnlitColour(QRgb lit)
{
    // Each byte is halved separately; shifting the whole number would push a colour's lowest bit
    // into its neighbour. 0x00FFFF becomes 0x007F7F.
    return ((lit & 0xFF) / 2) | ((((lit >> 8) & 0xFF) / 2) << 8) | ((((lit >> 16) & 0xFF) / 2) << 16);
}

TLevelBarSettings LevelBarSettingsFrom(TZAVOLiveData& r, TLevelBarSettings s)
{
    if (r.Samples <= 0 || r.Samples > 100)
        r.Samples = 15;
    s.Leds = r.Samples;
    if (r.RangeMin != r.RangeMax) {
        const int maximum = int(std::trunc(std::max(r.RangeMin, r.RangeMax) * 10));
        const int minimum = int(std::trunc(std::min(r.RangeMin, r.RangeMax) * 10));
        // Limits that differ can still meet after truncation to tenths: 0.01 and 0.05 both become
        // 0. The bar then keeps its current range.
        if (maximum != minimum) {
            s.Maximum = maximum;
            s.Minimum = minimum;
        }
    }
    const double span = double(s.Maximum - s.Minimum);
    const auto percent = [&](double level) {
        // The level is scaled to tenths to match the span. For the default satellite bar, 0 to 15
        // with levels 3 and 4, this gives 20 and 27, so Percent2 becomes 7.
        return span > 0 ? int(std::clamp(std::round((level - r.RangeMin) * 10.0 / span * 100.0), -1000.0, 1000.0)) : 0;
    };
    s.NormalLit = r.Colour;
    s.NormalUnlit = UnlitColour(r.Colour);
    if (r.LowAlert.Enabled) {
        s.LowLit = r.LowAlert.Colour;
        s.LowUnlit = UnlitColour(r.LowAlert.Colour);
        s.Percent1 = percent(r.LowAlert.Value);
    } else {
        s.LowLit = s.NormalLit;
        s.LowUnlit = s.NormalUnlit;
    }
    if (r.HighAlert.Enabled) {
        s.HighLit = r.HighAlert.Colour;
        s.HighUnlit = UnlitColour(r.HighAlert.Colour);
        s.Percent2 = percent(r.HighAlert.Value) - s.Percent1;
    } else {
        s.HighLit = s.NormalLit;
        s.HighUnlit = s.NormalUnlit;
    }
    s.Percent1 = std::clamp(s.Percent1, 0, 100);
    s.Percent2 = std::clamp(s.Percent2, 0, 100 - s.Percent1);
    return s;
}

int LevelBarPosition(double value)
{
    if (value == 0 || !std::isfinite(value))
        return 0;
    // 3.2 gives 32 + 5 = 37. The limits keep the sum within an int.
    return int(std::clamp(std::llround(value * 10.0), -1000000000LL, 1000000000LL)) + 5;
}

// ---- line graph -----------------------------------------------------------------------------------------------

TLineAxisRange AxisAroundFirstPoint(double value)
{
    // The magnitude keeps the minimum below the maximum for negative values: -50 gives -55 to -45.
    const double margin = std::fabs(value) * 0.1;
    return TLineAxisRange{value - margin, value + margin};
}

TLineAxisRange WidenAxis(TLineAxisRange axis, double value)
{
    // Adds 1 % of the new span as headroom: on 45 to 55 a value of 65 moves the maximum to 65.2. A
    // value exactly on the limit widens too, and NaN leaves the axis alone.
    if (value >= axis.Maximum)
        axis.Maximum = value + (value - axis.Minimum) / 100.0;
    if (value <= axis.Minimum)
        axis.Minimum = value - (axis.Maximum - value) / 100.0;
    return axis;
}

TLineAxisRange DrawnRange(TLineAxisRange axis)
{
    // Order first, because a reversed range has a negative height and would otherwise be taken for
    // a flat one. A flat 3 to 3 is drawn as 2 to 4.
    if (axis.Minimum > axis.Maximum)
        std::swap(axis.Minimum, axis.Maximum);
    if (axis.Maximum - axis.Minimum <= 0)
        return TLineAxisRange{axis.Minimum - 1.0, axis.Maximum + 1.0};
    return axis;
}

QRgb SeriesColour(int index)
{
    static constexpr QRgb Colours[] = {0x00FF00, 0xFF00FF, 0xFFFF00, 0x800000, 0xA4A0A0, 0x808000,
                                       0x008080, 0x000080, 0x008000, 0x800080, 0xF0CAA6};
    constexpr int count = int(std::size(Colours));
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // remainder: index -1 picks entry 10 and index 11 picks entry 0.
    return Colours[((index % count) + count) % count];
}
