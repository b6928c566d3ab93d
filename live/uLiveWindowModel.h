#pragma once
// What the live windows compute, kept apart from their widgets: the record every live window keeps in the
// manager's list, the value behind each channel tag, the texts of the numerical window, the display step
// (update divider, moving test, running average, level alerts with beep and flash), the packed digits
// field of the text window, the dial and bar settings of the meter and level bar, the line graph's axis
// rules, the new-window cascade and the snapping of a moving window.
#include <QColor>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TComms;
class TGlobalVariables;

/// Kinds of live window as stored in a record (4 and 5 are not used).
enum class TLiveKind : int { Numerical = 0, LineGraph = 1, LevelBar = 2, Meter = 3, Compass = 6, Text = 7 };

/// The tags of the "Display Type" items, which are not the kinds.
enum class TDisplayTypeItem : int { Numerical = 0, LineGraph = 1, LevelBar = 2, Meter = 3, Compass = 4, Text = 5 };
[[nodiscard]] TLiveKind KindOfDisplayItem(TDisplayTypeItem item);
[[nodiscard]] TDisplayTypeItem DisplayItemOfKind(TLiveKind kind);
/// A stored kind number as a kind; nothing for 4, 5 and unknown numbers.
[[nodiscard]] std::optional<TLiveKind> LiveKindFromNumber(int number);

/// One alert level: shown as a band when enabled; the beep flags decide the alert.
struct TAlertLevel {
    bool Enabled = false;
    QRgb Colour = 0; ///< Windows colour value 0x00BBGGRR as stored
    double Value = 0;
    bool operator==(const TAlertLevel&) const = default;
};

/// One further channel of a line graph.
struct TExtraData {
    QString Name;
    int Tag = 0;
    bool operator==(const TExtraData&) const = default;
};

/// The record of one open live window; the configuration files store and restore it.
struct TZAVOLiveData {
    const void* Handle = nullptr; ///< the window this record belongs to
    int ChannelTag = 0;
    int Kind = 0; ///< TLiveKind as stored
    TAlertLevel LowAlert{false, 0x0000FF, 0};
    double RangeMin = 0;
    double RangeMax = 100;
    TAlertLevel HighAlert{false, 0x008000, 100};
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    QString Caption;
    bool OnlyWhenMoving = false;
    QRgb Colour = 0x00FF00;
    QRgb BackgroundColour = 0;
    int Samples = 0; ///< line graph: max samples; level bar: LEDs
    int DigitsDecimals = 0; ///< digits in bits 8..15, decimals in bits 0..7
    bool AutoScale = false;
    int SmoothLevel = 0;
    quint8 BeepFlags = 0; ///< 1 below low, 2 above high, 4 between
    std::vector<TExtraData> ExtraChannels;
    int UpdateRate = 20; ///< Hz; 0 or below means every sample
    bool operator==(const TZAVOLiveData&) const = default;
};

/// A stored Windows colour value (0x00BBGGRR) as a colour, and back.
[[nodiscard]] QColor WinColour(QRgb bgr);
[[nodiscard]] QRgb ToWinColour(const QColor& colour);

// ---- channel values ------------------------------------------------------------------------------------------

/// Where the values that are not in the live sample come from; empty members give 0.
struct TLiveSources {
    const TComms* Comms = nullptr;
    const TGlobalVariables* Globals = nullptr;
    std::function<double(int column)> ReportColumn; ///< latest value of a report-generator column
    std::function<double(int channel)> MathsChannel; ///< current value of maths channel 1..5
};

/// How a window reads a tag: the plain numbers of the text, meter, compass and line-graph windows differ in
/// a few tags from the numerical window's values.
enum class TValueStyle { Numerical, Text, Meter, Compass, LineGraph };

inline constexpr int ReportColumnTagFirst = 200;
inline constexpr int ReportColumnTagLast = 1000;
[[nodiscard]] inline bool IsReportColumnTag(int tag)
{
    return tag >= ReportColumnTagFirst && tag <= ReportColumnTagLast;
}

/// The value of tag for a window of that style; nothing when the tag has no source there (report columns
/// have none on a live sample: they arrive only with the report's own message).
[[nodiscard]] std::optional<double> LiveChannelValue(const TLiveSources& sources, int tag, TValueStyle style);

/// The numerical window's text and value of a sample; nothing when the tag shows nothing. Tags 5, 8 and 9
/// come unsmoothed here: the window smooths the value once and builds their text from the result
/// (NumericalSmoothedText).
struct TNumericalReading {
    QString Text;
    double Value = 0;
};
[[nodiscard]] std::optional<TNumericalReading> NumericalReading(const TLiveSources& sources, int tag);
/// Whether the numerical window builds the tag's text from the smoothed value (heading and the two
/// logger accelerations).
[[nodiscard]] bool NumericalTextFollowsSmoothing(int tag);
/// The text of tags 5, 8 and 9 from their smoothed value.
[[nodiscard]] QString NumericalSmoothedText(int tag, double smoothed);

/// Seconds of the day as "hh:mm:ss" + the language's separator + hundredths, rounded to hundredths before
/// splitting.
[[nodiscard]] QString TimeText(double seconds);
/// The same time as the number hhmmss.cc.
[[nodiscard]] double TimeAsNumber(double seconds);
/// Minutes of arc as degrees, the degree sign, minutes "00.000000" and the hemisphere.
[[nodiscard]] QString PositionText(double minutes, bool latitude);
/// The solution-type word of a receiver's solution type.
[[nodiscard]] QString SolutionTypeText(int solutionType);
/// The LEDs of the numerical window's matrix for a tag.
[[nodiscard]] int MatrixLedsForTag(int tag);
/// The degree sign the LED matrix draws.
inline constexpr char16_t DegreeSign = u'\u00B0';

// ---- display step --------------------------------------------------------------------------------------------

/// The alert settings a window takes from its record.
struct TAlertSettings {
    TAlertLevel Low;
    TAlertLevel High;
    quint8 BeepFlags = 0;
};
/// Whether value is in alert: above the high level (flag 2), below the low level (flag 1), between (flag 4).
[[nodiscard]] bool AlertOn(double value, const TAlertSettings& alerts);

/// What a window does after an alert test.
struct TAlertAction {
    bool Beep = false;         ///< sound the beep and flash the caption
    bool NormalCaption = false; ///< return the caption to its normal state
};

/// One window's step state: which samples it shows, its running averages and its alert countdowns.
class TLiveDisplayStep
{
public:
    /// Whether this sample is shown; counts the skipped ones down. Call once per sample.
    [[nodiscard]] bool Due();
    /// Reloads the divider after a shown sample: round(sampleRate / updateRate) - 1, at least 0; an update
    /// rate of 0 or below shows every sample.
    void Reload(double sampleRate, int updateRate);
    /// The running average of level n on sum number series (0 = no smoothing); circular treats the values
    /// as degrees and averages around the circle, giving 0..360.
    [[nodiscard]] double Smooth(double value, int level, bool circular = false, int series = 0);
    /// Forgets every running average.
    void ResetSmoothing();
    /// The beep-and-flash step for an alert that is on or off; the beep comes again every
    /// max(1, sampleRate div 2) shown samples while the alert stays on.
    [[nodiscard]] TAlertAction Alert(bool on, double sampleRate);

    [[nodiscard]] int SkipCountdown() const { return m_skip; }
    [[nodiscard]] int BeepCountdown() const { return m_beep; }

private:
    int m_skip = 0;
    int m_beep = 1;
    int m_flash = 0;
    std::vector<double> m_smoothed;
};

/// Whether the live sample counts as moving (speed in knots at or above the threshold).
[[nodiscard]] bool VehicleMoving(const TLiveSources& sources);

// ---- records --------------------------------------------------------------------------------------------------

/// Digits and decimals of a packed field; digits 0 becomes 6.
struct TDigitsDecimals {
    int Digits = 6;
    int Decimals = 0;
};
[[nodiscard]] TDigitsDecimals UnpackDigitsDecimals(int packed);
/// The packed field with new digits (1..99), or nothing for text that is not such a number.
[[nodiscard]] std::optional<int> WithDigits(int packed, const QString& text);
/// The packed field with new decimals (0..99), or nothing for text that is not such a number.
[[nodiscard]] std::optional<int> WithDecimals(int packed, const QString& text);
/// A whole number from an edit item within [minimum, maximum], or nothing.
[[nodiscard]] std::optional<int> WholeNumberIn(const QString& text, int minimum, int maximum);

/// What a report-column move does to a window on tag: its new tag, or nothing to close it; the tag as it
/// is when the move is about another column.
struct TColumnMove {
    bool Close = false;
    int Tag = 0;
};
[[nodiscard]] TColumnMove ApplyColumnMove(int tag, qintptr oldIndex, qintptr newIndex);

/// The records of the default layout of four windows below the main window's frame.
[[nodiscard]] std::vector<TZAVOLiveData> DefaultLayoutRecords(const QRect& mainFrame, const QSize& levelBarSize,
                                                              const QSize& numericalSize);

/// The cascade of new numerical windows: the next place, 40 pixels further each time.
class TCascade
{
public:
    /// The place of the next window; workArea is the screen's, mainBottom the main window's bottom edge.
    QPoint Next(const QRect& workArea, int mainBottom);
    void Reset() { m_left = m_top = m_columns = 0; }

private:
    int m_left = 0, m_top = 0, m_columns = 0;
};

/// The place a moving live window takes: snapped to the other live windows, onto the main window's bottom
/// edge and to the work area, each within 20 pixels.
[[nodiscard]] QPoint SnapLiveWindowPosition(const QSize& size, QPoint proposed, const std::vector<QRect>& others,
                                            const QRect& mainFrame, const QRect& workArea);

// ---- meter and level bar ----------------------------------------------------------------------------------

/// The angular meter's dial after a record: range, zone colours and zone percentages (each 0..100, the two
/// together at most 100).
struct TMeterSettings {
    double Minimum = 0, Maximum = 10;
    QRgb Zone1 = 0x0000FF, Zone2 = 0x00FFFF, Zone3 = 0x008000;
    int Percent1 = 30, Percent2 = 10;
};
[[nodiscard]] TMeterSettings MeterSettingsFrom(const TZAVOLiveData& record, TMeterSettings current);

/// The LED level bar after a record: LEDs, range in tenths, band colours and percentages.
struct TLevelBarSettings {
    int Leds = 15;
    int Minimum = 0, Maximum = 150; ///< tenths of the shown unit
    QRgb LowLit = 0x0000FF, LowUnlit = 0x000080;
    QRgb NormalLit = 0x00FFFF, NormalUnlit = 0x008080;
    QRgb HighLit = 0x00FF00, HighUnlit = 0x008000;
    int Percent1 = 26, Percent2 = 20;
};
/// The settings for a record; a LED count of 0 or above 100 becomes 15 and is written back.
[[nodiscard]] TLevelBarSettings LevelBarSettingsFrom(TZAVOLiveData& record, TLevelBarSettings current);
/// Each colour part halved.
[[nodiscard]] QRgb UnlitColour(QRgb lit);
/// The indicator position of a value: 0 for 0, otherwise round(10 value) + 5.
[[nodiscard]] int LevelBarPosition(double value);

// ---- line graph -------------------------------------------------------------------------------------------

/// The line graph's left axis: the first point sets it around itself, automatic scaling only widens it.
struct TLineAxisRange {
    double Minimum = 0, Maximum = 0;
};
/// The axis around a first point: 10 % of |v| either side (0 to 0 for 0).
[[nodiscard]] TLineAxisRange AxisAroundFirstPoint(double value);
/// The axis widened for value.
[[nodiscard]] TLineAxisRange WidenAxis(TLineAxisRange axis, double value);
/// The range drawn: a range of zero height gets one unit either side.
[[nodiscard]] TLineAxisRange DrawnRange(TLineAxisRange axis);
/// The series colour of index i (the table's eleven, then round again).
[[nodiscard]] QRgb SeriesColour(int index);
