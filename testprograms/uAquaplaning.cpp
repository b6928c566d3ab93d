/*
 * Follows a car over three driven test lines from a stream of live samples and works out how far
 * its wheel speeds depart from the GPS speed. Process updates the position history, corrected
 * speeds and slips, then hands over to the step function of the current mode. The modes share
 * Lines, CalibratedRatios and the step number, so lines come first, then calibration, then tests.
 * Button presses and timer ends are flags that the next sample picks up, so nothing advances
 * without samples. Measures are kept in km/h and metres and converted when shown.
 */
#include "uAquaplaning.h"

#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace
{
constexpr double MetresPerMinute = 1853.3404;
constexpr double MphPerKmh = 0.621371192;
constexpr double KnotsPerKmh = 0.539956803;
constexpr double FeetPerMetre = 3.2808399;
// Below this GPS speed the car counts as standing, and ratios and slips are not evaluated.
constexpr double StoppedKmh = 0.5;
constexpr int MinSatellites = 4;
constexpr double MinLineLength = 1.0; // metres between a line's two points

const QColor Yellow(Qt::yellow);
const QColor Green(Qt::green);
const QColor Red(Qt::red);

using Translations::ids;

// QString::number writes a decimal point whatever the locale, which is the stored form that
// ShownCell later turns into the user's.
QString fixed1(double value)
{
    return QString::number(value, 'f', 1);
}

bool isSpeedColumn(int column)
{
    return column == 1 || column == 3;
}
} // namespace

// Step 0 of a sequence does its setting up, and it runs with the next sample rather than here.
void TAquaplaning::SetMode(Mode mode)
{
    m_mode = mode;
    m_step = 0;
}

QString TAquaplaning::Cell(int column, int row) const
{
    if (row < 0 || row >= Rows() || column < 0 || column >= ResultColumns)
        return QString();
    return m_cells[size_t(row)][size_t(column)];
}

// Works from the stored English text, so the stored cell stays the same in whatever language it is
// shown.
QString TAquaplaning::ShownCell(int column, int row) const
{
    const QString kept = Cell(column, row);
    if (kept.isEmpty())
        return kept;
    // Takes what follows the first space: "Run 2" gives "2", which goes into the translated
    // pattern.
    if (column == 0)
        return ids("IDS_ZR_RUNNUMBER").arg(kept.mid(kept.indexOf(QLatin1Char(' ')) + 1));
    if (column == ResultColumns - 1)
        return ids(kept == QLatin1String("Yes") ? "IDS_ZR_YES" : "IDS_ZR_NO");
    QStringList parts = kept.split(QStringLiteral(" / "));
    for (QString& part : parts)
        part = RegionalSettings::ShownKeptNumber(part);
    return parts.join(QStringLiteral(" / "));
}

// Keeps m_cells and m_measures at the same number of rows, because both are indexed with the same
// row after the one bounds check.
void TAquaplaning::setCell(int column, int row, const QString& text)
{
    if (row < 0 || column < 0 || column >= ResultColumns)
        return;
    if (row >= Rows()) { // the grid grows with the runs
        m_cells.resize(size_t(row + 1));
        std::array<double, ResultColumns> none;
        none.fill(std::numeric_limits<double>::quiet_NaN());
        m_measures.resize(size_t(row + 1), none);
    }
    m_cells[size_t(row)][size_t(column)] = text;
    // Plain text has no measure behind it. Without the NaN, a later change of units would
    // overwrite the text with an old number.
    m_measures[size_t(row)][size_t(column)] = std::numeric_limits<double>::quiet_NaN();
}

QString TAquaplaning::measureText(int column, double value) const
{
    return fixed1(isSpeedColumn(column) ? speedUnits(value) : distanceUnits(value));
}

// The value is stored after setCell, which may first have to add the row and which resets the
// measure to NaN.
void TAquaplaning::setMeasure(int column, int row, double value)
{
    setCell(column, row, measureText(column, value));
    if (row >= 0 && row < Rows() && column >= 0 && column < ResultColumns)
        m_measures[size_t(row)][size_t(column)] = value;
}

void TAquaplaning::SetUnits(std::uint8_t velocityUnit, std::uint8_t distanceUnit)
{
    Settings.VelocityUnit = velocityUnit;
    Settings.DistanceUnit = distanceUnit;
    // The texts are made afresh from the km/h and metre values, so repeated unit changes add no
    // rounding. Row 0 is created with zeros instead of NaN and would be filled with "0.0" if the
    // loop included it. Slip percentages hold NaN and are left alone.
    for (size_t row = 1; row < m_cells.size(); ++row) // row 0 is never a run
        for (int column = 0; column < ResultColumns; ++column)
            if (const double value = m_measures[row][size_t(column)]; !std::isnan(value))
                m_cells[row][size_t(column)] = measureText(column, value);
    GpsSpeed = speedUnits(m_gpsKmh);
    for (size_t w = 0; w < 4; ++w)
        WheelSpeeds[w] = speedUnits(m_corrected[w]);
}

void TAquaplaning::ClearRow(int row, int fromColumn, int toColumn)
{
    // The row check matters because setCell would otherwise add rows to the grid just to blank
    // them.
    for (int column = fromColumn; column <= toColumn; ++column)
        if (row < Rows())
            setCell(column, row, QString());
}

void TAquaplaning::ClearResults()
{
    // Includes the row of a run under way. The rows are blanked but not removed, so Rows() does
    // not shrink.
    for (int row = 1; row <= RunNumber && row < Rows(); ++row)
        ClearRow(row);
    RunNumber = 1;
    m_firstRun = 1;
}

void TAquaplaning::ContinueRunsAfter(int last)
{
    // Solves RunNumberOf(RunNumber) = last + 1 for the first number. With RunNumber 3 and last 7
    // it gives 6, so the next run is 6 + 3 - 1 = 8. The max keeps numbers from going backwards.
    m_firstRun = std::max(m_firstRun, last + 2 - RunNumber);
}

void TAquaplaning::status(const QString& text, const QColor& colour)
{
    if (Do.MainStatus)
        Do.MainStatus(text, colour);
}

// Codes other than 1 and 2 count as km/h.
double TAquaplaning::SpeedFactor(std::uint8_t velocityUnit)
{
    return velocityUnit == 1 ? MphPerKmh : velocityUnit == 2 ? KnotsPerKmh : 1.0;
}

double TAquaplaning::speedUnits(double kmh) const
{
    return kmh * SpeedFactor(Settings.VelocityUnit);
}

double TAquaplaning::distanceUnits(double metres) const
{
    return Settings.DistanceUnit == 1 ? metres * FeetPerMetre : metres;
}

void TAquaplaning::Process(const TAquaplaningSample& s)
{
    // Shifts the history one place so that index 0 is the newest position and index 10 the one ten
    // samples earlier. The ranges overlap, so the copy has to run from the back.
    std::copy_backward(m_lat.begin(), m_lat.end() - 1, m_lat.end());
    std::copy_backward(m_lon.begin(), m_lon.end() - 1, m_lon.end());
    Satellites = s.Satellites;
    m_gpsKmh = s.GpsKmh;
    m_distanceMetres = s.DistanceMetres;
    m_lat[0] = s.Latitude;
    m_lon[0] = s.Longitude;
    m_historyFilled = std::min(HistoryLength, m_historyFilled + 1);
    // The scale is fixed once, at the first position with both coordinates non-zero, so that all
    // lines and positions share one flat projection. Latitude 3000 minutes is 50 degrees, cosine
    // 0.643, which makes a minute of longitude about 1191 m.
    if (!TrackOriginSet && s.Latitude != 0 && s.Longitude != 0) {
        TrackOriginSet = true;
        m_originLatitude = s.Latitude;
        m_longitudeScale = std::cos(s.Latitude / 60.0 * std::numbers::pi / 180.0);
    }
    const int wheels = Settings.WheelCount == 4 ? 4 : 2;
    for (int w = 0; w < wheels; ++w) {
        // A ratio of 0 means the wheel is not calibrated. Skipping it avoids a division by zero
        // and leaves its corrected speed and slip as they were.
        if (CalibratedRatios[size_t(w)] == 0)
            continue;
        m_corrected[size_t(w)] = s.Wheels[size_t(w)] / CalibratedRatios[size_t(w)];
        // Slip is a fraction without sign, so a wheel turning too fast counts like one turning too
        // slowly. A raw 90 with ratio 1.2 gives 75 km/h; at 100 km/h GPS speed the slip is 0.25.
        m_slip[size_t(w)] = m_gpsKmh == 0 ? 0 : std::fabs(m_corrected[size_t(w)] / m_gpsKmh - 1);
    }
    // Done after the slips, which may therefore come from a crawling speed; testCrossings ignores
    // them because it looks for a GPS speed other than 0.
    if (m_gpsKmh < StoppedKmh)
        m_gpsKmh = 0;
    // Uses the raw wheel speeds, so a new calibration does not build on the old ratios. While the
    // car stands, the last ratios stay.
    if (m_mode == Mode::Calibrate && m_gpsKmh != 0)
        for (int w = 0; w < wheels; ++w)
            CurrentRatios[size_t(w)] = s.Wheels[size_t(w)] / m_gpsKmh;
    GpsSpeed = speedUnits(m_gpsKmh);
    for (size_t w = 0; w < 4; ++w)
        WheelSpeeds[w] = speedUnits(m_corrected[w]);
    ++SampleCounter;
    // Comes last because the steps read the history, slips and ratios of this same sample.
    switch (m_mode) {
    case Mode::SetLines: stepSetLines(); break;
    case Mode::Calibrate: stepCalibrate(); break;
    case Mode::Test: stepTest(); break;
    case Mode::Idle: break;
    }
}

// Reports a state, not a single event: it can hold for several samples while the car is between
// the line's two points. With point 1 lying 3 m ahead and point 2 lying 7 m behind, the
// projections have opposite signs and the gate is crossed. Standing still makes both projections
// 0, which is no crossing.
bool TAquaplaning::VirtualGate(const TTestLine& line) const
{
    if (!TrackOriginSet || !line.IsSet() || m_historyFilled < 2)
        return false;
    const auto x = [this](double lon) { return lon * MetresPerMinute * m_longitudeScale; };
    const auto y = [](double lat) { return lat * MetresPerMinute; };
    const double cx = x(m_lon[0]), cy = y(m_lat[0]);
    const double px = x(m_lon[1]), py = y(m_lat[1]);
    // Which side of the perpendicular to the direction of travel through the current position each of the
    // line's points lies on: the line is crossed when they lie on different sides.
    const double dx = cx - px, dy = cy - py;
    const double d1 = (x(line.Lon1) - cx) * dx + (y(line.Lat1) - cy) * dy;
    const double d2 = (x(line.Lon2) - cx) * dx + (y(line.Lat2) - cy) * dy;
    const bool separated = (d2 > 0 && d1 <= 0) || (d2 < 0 && d1 >= 0);
    // The projections say nothing about sideways distance, so a line passed far away is ruled out
    // by the distance to its point 1.
    return separated && std::hypot(x(line.Lon1) - cx, y(line.Lat1) - cy) <= GateWidth;
}

// ---- setting the lines --------------------------------------------------------------------------------------

void TAquaplaning::refuse(const QString& text)
{
    SetLineRequest = false;
    if (Do.Message)
        Do.Message(text);
}

// The line is written only when the candidate is accepted; a refusal leaves the earlier line in
// place and has already cleared the request.
bool TAquaplaning::setLine(TTestLine& line)
{
    // A line set standing still, or before ten positions are known, has its two points together and could
    // never be crossed: the sequence would wait for ever.
    const TTestLine candidate{m_lon[0], m_lat[0], m_lon[HistoryLength - 1], m_lat[HistoryLength - 1]};
    const double apart = std::hypot((candidate.Lon1 - candidate.Lon2) * MetresPerMinute * m_longitudeScale,
                                    (candidate.Lat1 - candidate.Lat2) * MetresPerMinute);
    if (m_historyFilled < HistoryLength || !candidate.IsSet() || apart < MinLineLength) {
        refuse(ids("IDS_ZR_MOVETOSETLINE"));
        return false;
    }
    line = candidate;
    return true;
}

void TAquaplaning::stepSetLines()
{
    static const std::array<const char*, 3> setKeys{"IDS_ZR_STARTLINESET", "IDS_ZR_BATHSET", "IDS_ZR_ENDLINESET"};
    static const std::array<const char*, 3> waitKeys{"IDS_ZR_WAITSTARTLINE", "IDS_ZR_WAITBATH", "IDS_ZR_WAITENDLINE"};
    const auto windowText = [this](const QString& text, const QColor& colour) {
        if (Do.StatusWindowText)
            Do.StatusWindowText(text, colour);
    };
    if (m_step == 0) {
        if (Do.ShowStatusWindow)
            Do.ShowStatusWindow(true, false);
        // A press or timer end left from before must not count for the first line.
        SetLineRequest = DelayElapsed = false;
        windowText(ids("IDS_ZR_WAITSTARTLINE"), Yellow);
        status(ids("IDS_ZR_WAITSTARTLINE"), Yellow);
        m_step = 1;
        return;
    }
    if (m_step >= 1 && m_step <= 3) {
        const size_t line = size_t(m_step - 1);
        if (SetLineRequest) {
            // Too few satellites end the whole sequence, while a refusal in setLine leaves the
            // step as it is, so that the driver can press again.
            if (Satellites < MinSatellites) {
                SetLineRequest = false;
                if (Do.Message)
                    Do.Message(ids("IDS_ZR_SATSFORLINES"));
                m_mode = Mode::Idle;
                m_step = 0;
                if (Do.NormalConfiguration)
                    Do.NormalConfiguration();
                return;
            }
            if (!setLine(Lines[line]))
                return;
            if (Do.Beep)
                Do.Beep();
            SetLineRequest = false;
            // The step does not advance here. The green text stays until the delay has run out,
            // and a further request before then sets the same line again.
            DelayElapsed = false;
            if (Do.StartDelay)
                Do.StartDelay(LineDelayMs);
            windowText(ids(setKeys[line]), Green);
            return;
        }
        if (DelayElapsed) {
            DelayElapsed = false;
            // Steps 1 and 2 move on to the next line, so line + 1 stays inside waitKeys. Step 3
            // has no next line and starts the closing delay instead.
            if (m_step < 3) {
                if (Do.StopDelay)
                    Do.StopDelay();
                windowText(ids(waitKeys[line + 1]), Yellow);
                ++m_step;
            } else {
                if (Do.HideSetLineButton)
                    Do.HideSetLineButton();
                if (Do.StartDelay)
                    Do.StartDelay(FinishDelayMs);
                windowText(ids("IDS_ZR_LINESSET"), Green);
                m_step = 4;
            }
        }
        return;
    }
    if (m_step == 4 && DelayElapsed) {
        DelayElapsed = false;
        if (Do.StopDelay)
            Do.StopDelay();
        // Set at the very end, so a sequence broken off earlier does not report its lines as set.
        LinesSet = true;
        m_mode = Mode::Idle;
        if (Do.NormalConfiguration)
            Do.NormalConfiguration();
    }
}

// ---- calibrating --------------------------------------------------------------------------------------------

void TAquaplaning::stepCalibrate()
{
    const auto windowText = [this](const QString& text, const QColor& colour) {
        if (Do.StatusWindowText)
            Do.StatusWindowText(text, colour);
    };
    // Step 1 waits for the start line, step 2 averages up to the end line, and step 3 shows the
    // result until the delay ends.
    switch (m_step) {
    case 0:
        if (Do.ShowStatusWindow)
            Do.ShowStatusWindow(false, true);
        m_means = {};
        m_count = 0;
        windowText(ids("IDS_ZR_DRIVETOSTART"), Yellow);
        m_step = 1;
        return;
    case 1:
        if (Do.CalibrationLabels)
            Do.CalibrationLabels(CurrentRatios, false);
        if (VirtualGate(Lines[0])) {
            if (Do.Beep)
                Do.Beep();
            windowText(ids("IDS_ZR_CALIBRATINGTOEND"), Yellow);
            m_step = 2;
        }
        return;
    case 2:
        if (m_gpsKmh != 0) {
            ++m_count;
            // Running mean without keeping the samples: a mean of 1.02 over two samples and a new
            // ratio of 1.05 give (2 * 1.02 + 1.05) / 3 = 1.03.
            for (size_t w = 0; w < 4; ++w)
                m_means[w] = ((m_count - 1) * m_means[w] + CurrentRatios[w]) / m_count;
            if (Do.CalibrationLabels)
                Do.CalibrationLabels(m_means, true);
        }
        if (!VirtualGate(Lines[2]))
            return;
        {
            const int wheels = Settings.WheelCount == 4 ? 4 : 2;
            // A mean of 0 must not be taken over, because Process reads a ratio of 0 as "not
            // calibrated" and would skip that wheel.
            bool usable = m_count > 0;
            for (int w = 0; w < wheels; ++w)
                usable = usable && m_means[size_t(w)] > 0;
            if (!usable) {
                // Nothing measured between the lines: the previous ratios stay, if there are any.
                m_mode = Mode::Idle;
                m_step = 0;
                if (Do.Message)
                    Do.Message(
                        ids(Calibrated ? "IDS_ZR_CALIBRATIONFAILED" : "IDS_ZR_CALIBRATIONFAILEDUNSET"));
                if (Do.NormalConfiguration)
                    Do.NormalConfiguration();
                return;
            }
        }
        windowText(ids("IDS_ZR_RATIOSCALIBRATED"), Green);
        CalibratedRatios = m_means;
        // Marks the two wheels not in use as uncalibrated, so that a later switch to four wheels
        // does not work with old ratios.
        if (Settings.WheelCount != 4)
            CalibratedRatios[2] = CalibratedRatios[3] = 0;
        if (Do.RatiosCalibrated)
            Do.RatiosCalibrated(CalibratedRatios);
        DelayElapsed = false;
        if (Do.StartDelay)
            Do.StartDelay(FinishDelayMs);
        m_step = 3;
        return;
    case 3:
        if (!DelayElapsed)
            return;
        DelayElapsed = false;
        if (Do.StopDelay)
            Do.StopDelay();
        if (Do.Beep)
            Do.Beep();
        Calibrated = true;
        m_mode = Mode::Idle;
        if (Do.NormalConfiguration)
            Do.NormalConfiguration();
        return;
    default:
        return;
    }
}

// ---- testing ------------------------------------------------------------------------------------------------

void TAquaplaning::stepTest()
{
    const auto marker = [this](Marker m) {
        if (Do.MarkerLine)
            Do.MarkerLine(m);
    };
    const auto beep = [this] {
        if (Do.Beep)
            Do.Beep();
    };
    // The window's normal configuration sees that a test ended (for auto-retest) and sets the mode idle.
    const auto normal = [this] {
        if (Do.NormalConfiguration)
            Do.NormalConfiguration();
        else
            m_mode = Mode::Idle;
    };
    // Each run goes through start line, bath and end line. Reaching the end line too early aborts
    // it: the row is cleared and RunNumber stays, so the next run uses the same row.
    switch (m_step) {
    case 0:
        status(ids("IDS_ZR_READYFORTEST"), Yellow);
        m_aquaplaning = false;
        setCell(0, RunNumber, QStringLiteral("Run ") + QString::number(RunNumberOf(RunNumber)));
        m_highestSlip = m_speedAtMax = m_distanceAtMax = m_entranceDistance = 0;
        m_maxSlip = {};
        m_step = 1;
        return;
    case 1:
        if (VirtualGate(Lines[0])) {
            beep();
            // Distances in the results count from here, the start line, not from the bath.
            m_entranceDistance = m_distanceMetres;
            marker(Marker::StartLine);
            status(ids("IDS_ZR_TESTSTARTED"), Green);
            m_step = 2;
            beep();
        } else if (VirtualGate(Lines[2])) {
            marker(Marker::EndLine);
            status(ids("IDS_ZR_ABORTEDSTART"), Red);
            ClearRow(RunNumber, 0, 1);
            normal();
        }
        return;
    case 2:
        if (VirtualGate(Lines[1])) {
            beep();
            setMeasure(1, RunNumber, m_gpsKmh);
            marker(Marker::Bath);
            status(ids("IDS_ZR_MONITORING"), Green);
            m_step = 3;
            beep();
        } else if (VirtualGate(Lines[2])) {
            marker(Marker::EndLine);
            status(ids("IDS_ZR_ABORTEDBATH"), Red);
            ClearRow(RunNumber, 0, 1);
            normal();
        }
        return;
    case 3:
        testCrossings();
        return;
    case 4:
        if (VirtualGate(Lines[2])) {
            marker(Marker::EndLine);
            status(ids("IDS_ZR_ENDEDYES"), Green);
            if (Do.AutoSave)
                Do.AutoSave();
            // Raised after AutoSave, so that the hook still finds RunNumber at the finished row,
            // and before normal(), so that a test started from there gets a new row.
            ++RunNumber;
            normal();
        }
        return;
    default:
        return;
    }
}

// Handles the samples between bath and end line. Once a wheel exceeds the threshold the result is
// written at once and step 4 merely waits for the end line; otherwise the largest slips are
// written when the end line is crossed.
void TAquaplaning::testCrossings()
{
    const int wheels = Settings.WheelCount == 4 ? 4 : 2;
    const auto joined = [wheels](const std::function<double(int)>& value) {
        QStringList parts;
        for (int w = 0; w < wheels; ++w)
            parts << fixed1(value(w));
        return parts.join(QStringLiteral(" / "));
    };
    for (int w = 0; w < wheels && m_gpsKmh != 0; ++w) {
        const double slip = m_slip[size_t(w)];
        if (slip > m_maxSlip[size_t(w)])
            m_maxSlip[size_t(w)] = slip;
        // The strict comparison keeps the first of equal peaks, and speed and distance belong to
        // the wheel and moment of the highest slip.
        if (slip > m_highestSlip) {
            m_highestSlip = slip;
            m_speedAtMax = m_gpsKmh;
            m_distanceAtMax = m_distanceMetres;
        }
        if (slip > Settings.SlipThreshold) {
            if (Do.MarkerLine)
                Do.MarkerLine(Marker::Aquaplaning);
            m_aquaplaning = true;
            // Records the threshold, not the measured slip: 0.2 on two wheels reads "20.0 / 20.0".
            setCell(2, RunNumber, joined([this](int) { return Settings.SlipThreshold * 100; }));
            setMeasure(3, RunNumber, m_gpsKmh);
            setMeasure(4, RunNumber, m_distanceMetres - m_entranceDistance);
            setCell(5, RunNumber, QStringLiteral("Yes"));
            status(ids("IDS_ZR_WAITENDLINE_TEST"), Green);
            m_step = 4;
        }
    }
    // After aquaplaning the end line is left to step 4, so one run cannot be closed twice.
    if (m_aquaplaning || !VirtualGate(Lines[2]))
        return;
    if (Do.MarkerLine)
        Do.MarkerLine(Marker::EndLine);
    status(ids("IDS_ZR_ENDEDNO"), Green);
    // Without aquaplaning the cell holds each wheel's own peak, for example 0.035 and 0.041 as
    // "3.5 / 4.1".
    setCell(2, RunNumber, joined([this](int w) { return m_maxSlip[size_t(w)] * 100; }));
    setMeasure(3, RunNumber, m_speedAtMax);
    setMeasure(4, RunNumber, m_distanceAtMax - m_entranceDistance);
    setCell(5, RunNumber, QStringLiteral("No"));
    if (Do.AutoSave)
        Do.AutoSave();
    ++RunNumber;
    if (Do.NormalConfiguration)
        Do.NormalConfiguration();
    else
        m_mode = Mode::Idle;
}
