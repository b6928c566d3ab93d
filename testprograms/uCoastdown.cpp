/*
 * Times a vehicle coasting down through speed bands, in two directions per test, and works out
 * mean, deviation and accuracy over the tests. Process takes each sample, filters GPS speed and
 * acceleration into one used speed, and compares it with the start speed and the band boundaries;
 * crossings lead to runStart, bandEnd and runEnd. These share the grid, the log lines and the
 * direction, which is 0 for the first direction and 1 for the second. SetupTestBands has to have
 * built the bands before Start will begin a series.
 */
#include "uCoastdown.h"

#include "platform/Translations.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Gravity = 9.81;
constexpr double KmhPerMps = 3.6;
constexpr double KmPerMile = 1.609344;
constexpr double Rate = 20.0; // the routine always counts samples as 20 Hz
// In the unit shown: after a finished run the speed must rise this far above the start speed
// before the next run can begin.
constexpr double ArmMargin = 5.0;
constexpr double MaxAcceleration = 2.0;
constexpr double MinSpeed = 0.5;
constexpr double OffsetLimit = 0.04;
constexpr double GoodAccuracy = 2.0;
// Counts runs, not tests, and is compared with ">". The eighth run is the first that can end a
// series, which makes four tests, the fewest that have an accuracy.
constexpr int StopAfterRuns = 7;
constexpr int HistoryLength = 40;
constexpr int CompareBack = 10;

using Translations::tr;

QString threeDigits(int speed)
{
    return QStringLiteral("%1").arg(speed, 3, 10, QLatin1Char('0'));
}

// Pads to six characters, so times below 100 s line up: 5.25 becomes "05.250".
QString time00(double value)
{
    return QString::asprintf("%06.3f", value);
}
} // namespace

// An empty result means the range can be used. At least one full increment must fit between start
// and end speed.
QString RangeProblem(const TTestRange& r)
{
    if (r.Increment <= 0 || r.EndSpeed < 0 || r.StartSpeed <= r.EndSpeed || r.StartSpeed - r.Increment < r.EndSpeed)
        return tr("IDS_RZ_RANGEINVALID");
    // Rounds up, because a remainder forms a shorter last band: 100 down to 15 in steps of 10
    // gives (85 + 9) / 10 = 9 bands.
    const int bands = (r.StartSpeed - r.EndSpeed + r.Increment - 1) / r.Increment;
    if (bands > MaxBands)
        return tr("IDS_RZ_TOOMANYBANDS");
    return QString();
}

// The table starts at 4 tests: 4 gives 1.6, 14 gives 0.59, and from 15 on the factor stays at
// 0.57. Below 4 the result 0 stands for "no accuracy yet".
double StatAccuracyFactor(int tests)
{
    static constexpr std::array<double, 11> factors{1.6, 1.25, 1.06, 0.94, 0.85, 0.77, 0.73, 0.66, 0.64, 0.61, 0.59};
    if (tests < 4)
        return 0;
    return tests - 4 < int(factors.size()) ? factors[size_t(tests - 4)] : 0.57;
}

TCoastdown::TCoastdown(TCoastdownLog& log) : SourceLine(QStringLiteral("Live data")), m_log(log) {}

// ---- grid ---------------------------------------------------------------------------------------------------

QString TCoastdown::Cell(int column, int row) const
{
    if (column < 0 || column >= Columns() || row < 0 || row >= GridRows)
        return QString();
    return m_cells[size_t(column)][size_t(row)];
}

TCellColour TCoastdown::CellColour(int column) const
{
    return column >= 0 && column < int(m_colours.size()) ? m_colours[size_t(column)] : TCellColour::None;
}

void TCoastdown::setCell(int column, int row, const QString& text)
{
    if (column >= 0 && column < Columns() && row >= 0 && row < GridRows)
        m_cells[size_t(column)][size_t(row)] = text;
}

void TCoastdown::clearRow(int row)
{
    // Starts at column 1 to keep the row's title. Row 6 is the accuracy row, whose colours must go
    // with its numbers.
    for (int column = 1; column < Columns(); ++column) {
        setCell(column, row, QString());
        if (row == 6)
            m_colours[size_t(column)] = TCellColour::None;
    }
}

void TCoastdown::titleRows()
{
    setCell(0, 1, tr("IDS_Direction") + QStringLiteral(" 1"));
    setCell(0, 2, tr("IDS_Direction") + QStringLiteral(" 2"));
    setCell(0, 3, tr("IDS_TestAverage"));
}

QString TCoastdown::RangesLine() const
{
    QString line = QStringLiteral("Ranges : ");
    int upper = Range.StartSpeed;
    // Each boundary is the lower end of one band and the upper end of the next: 100 with 90 and 80
    // gives "100-090 090-080".
    for (const int lower : m_boundaries) {
        line += threeDigits(upper) + QLatin1Char('-') + threeDigits(lower) + QLatin1Char(' ');
        upper = lower;
    }
    return line;
}

QString TCoastdown::UnitLine() const
{
    return tr("IDS_Speed") + QLatin1Char(' ') + tr(Mph ? "IDS_RZ_MPH" : "IDS_RZ_KMH");
}

// Builds everything that depends on the range and wipes the grid, so results have to be saved
// before it is called.
void TCoastdown::SetupTestBands()
{
    const int start = Range.StartSpeed;
    const int end = std::min(Range.EndSpeed, start);
    m_boundaries.clear();
    // A range the dialog would refuse gives no band rather than thousands.
    if (Range.Increment > 0 && RangeProblem(Range).isEmpty())
        for (int next = start - Range.Increment; !m_boundaries.size() || m_boundaries.back() > end;
             next -= Range.Increment)
            m_boundaries.push_back(std::max(next, end));
    const int columns = std::max(Columns(), BandCount() + 1);
    m_cells.assign(size_t(columns), std::vector<QString>(GridRows));
    m_colours.assign(size_t(columns), TCellColour::None);
    // Bands count from 1, so these arrays have one extra element and index 0 is unused. An
    // accuracy of 100 stands for "not known" and fails the stop rule.
    m_dir1.assign(size_t(BandCount() + 1), 0);
    m_dir2.assign(size_t(BandCount() + 1), 0);
    m_accuracy.assign(size_t(BandCount() + 1), 100);
    int upper = start;
    for (int band = 1; band <= BandCount(); ++band) {
        const int lower = m_boundaries[size_t(band - 1)];
        setCell(band, 0, threeDigits(upper) + QLatin1Char('-') + threeDigits(lower));
        upper = lower;
    }
    setCell(0, 0, tr("IDS_Test") + QStringLiteral(" --"));
    titleRows();
    setCell(0, 4, tr("IDS_RunningMean"));
    setCell(0, 5, tr("IDS_Runningstdev"));
    setCell(0, 6, tr("IDS_Accuracy") + QStringLiteral(" %"));
    m_runCount = 0;
    m_direction = 0;
    m_armed = m_running = false;
    setStatus(TCoastdownStatus::Stopped);
    m_startShowsStop = false;
}

// ---- operations ---------------------------------------------------------------------------------------------

void TCoastdown::ResetFilters()
{
    // -99 means "no sample yet": Process then seeds the corrected speed and works out no
    // acceleration.
    m_corrected = m_previousSpeed = m_previousUsed = -99;
    Offset = 0;
    // Every filter starts empty, so that a replay does not carry over what the live stream left in them.
    for (TRunningAverage* filter : {&m_f1, &m_f2, &m_x1, &m_x2, &m_x3, &m_y1, &m_y2, &m_offset, &m_dir})
        filter->Clear();
    m_d = m_peak = 0;
    m_lastX = m_lastY = 0;
    m_history.fill(0);
}

double TCoastdown::ChangeSpeedUnit(bool mph)
{
    if (mph == Mph)
        return 1.0;
    const double factor = mph ? 1 / KmPerMile : KmPerMile;
    Mph = mph;
    // The accelerations are in g and stay as they are; every speed, and the average of the speeds used, is
    // taken into the new unit.
    for (double* speed : {&m_corrected, &m_previousSpeed, &m_previousUsed})
        if (*speed != -99)
            *speed *= factor;
    UsedSpeed *= factor;
    m_peak *= factor;
    m_dir.Accumulator *= factor;
    m_dir.Value *= factor;
    for (double& average : m_history)
        average *= factor;
    return factor;
}

QString TCoastdown::openLog()
{
    // A file, read by people and programs alike: English words and the point, whatever the window's language.
    return m_log.Open(SourceLine, RangesLine(), QStringLiteral("Speed ") + (Mph ? "(mph)" : "(km/h)"));
}

void TCoastdown::closeLog()
{
    // A test whose first direction has been driven keeps its times, though its second direction never came.
    if (m_direction == 1) m_log.WriteLine(m_dir1Line);
    // The summary depends on m_testCount, so the count is cleared only after the log has been
    // closed with it.
    const QString error = m_log.Close(m_log.IsOpen() ? summary() : QStringList());
    m_testCount = 0;
    if (!error.isEmpty() && LogError)
        LogError(error);
}

QStringList TCoastdown::summary() const
{
    // The accuracy row is filled from the fourth test on, so a shorter series has no summary.
    if (m_testCount <= 3)
        return {};
    QStringList lines;
    const std::array<QString, 3> heads{QStringLiteral("MEAN   :"), QStringLiteral("StdDev :"),
                                       QStringLiteral("StatAcc:")};
    for (int row = 4; row <= 6; ++row) {
        QString line = heads[size_t(row - 4)];
        for (int band = 1; band <= std::min(m_bandIndex, BandCount()); ++band)
            line += QLatin1Char(' ') + Cell(band, row);
        lines << line;
    }
    return lines;
}

void TCoastdown::Reset()
{
    Decelerating = false;
    // Reset stops the test: a stopped test does not arm again by itself.
    m_started = m_armed = m_running = false;
    // Has to come before the direction is cleared and the grid is rebuilt: closeLog uses the
    // direction to save a half-finished test, and the summary reads the grid's cells.
    closeLog();
    m_history.fill(0);
    m_direction = 0;
    m_testCount = 0;
    SetupTestBands();
}

// One call both starts and stops, depending on UnderWay(). An empty result means it worked.
QString TCoastdown::Start()
{
    if (UnderWay()) {
        // "Stop F2": the test stops and its log gets the summary.
        m_started = m_armed = m_running = false;
        closeLog();
        setStatus(TCoastdownStatus::StoppedByUser);
        m_startShowsStop = false;
        return QString();
    }
    if (BandCount() == 0)
        return tr("IDS_RZ_RANGEINVALID");
    // Opened before any state changes, so a failure leaves the test unstarted.
    const QString error = openLog();
    if (!error.isEmpty())
        return error;
    // A new series: nothing of an earlier one counts towards the stop rule.
    m_runCount = 0;
    m_testCount = 0;
    m_direction = 0;
    std::fill(m_accuracy.begin(), m_accuracy.end(), 100.0);
    // Armed at once, so the first run needs no rise above the margin; later runs do, because
    // runEnd sets m_started alone.
    m_started = m_armed = true;
    setStatus(TCoastdownStatus::TestArmed);
    m_startShowsStop = true;
    return QString();
}

// Takes back the run under way, or the last finished one. The direction reads differently in the
// two cases, because runEnd has already switched it for a finished run.
void TCoastdown::ResetDirection()
{
    if (m_testCount < 1)
        return;
    QString line;
    if (m_running) {
        --m_runCount;
        if (m_direction == 1) {
            clearRow(2);
            clearRow(3);
        } else {
            --m_testCount;
            clearRow(1);
        }
        titleRows();
        line = QStringLiteral("Run aborted - no results saved");
    } else {
        --m_runCount;
        if (m_direction == 1) { // direction 1 was the last run: its test is taken back
            m_direction = 0;
            --m_testCount;
            clearRow(1);
        } else { // direction 2 was the last run: its test waits for direction 2 again
            m_direction = 1;
            clearRow(2);
            clearRow(3);
        }
        titleRows();
        line = QStringLiteral("Previous run aborted - ignore results above");
    }
    // The next run starts again from the first band, and it is armed directly, without the rise
    // above the margin.
    m_bandIndex = 1;
    m_nextBoundary = BandCount() > 0 ? m_boundaries[0] : Range.EndSpeed;
    m_running = false;
    m_armed = true;
    setStatus(TCoastdownStatus::WaitingForStartSpeed);
    m_log.WriteLine(line);
    m_log.WriteLine(QString());
}

// ---- per sample ---------------------------------------------------------------------------------------------

double TCoastdown::speedFactor() const
{
    // Display units per m/s: the IMU term and the GPS deceleration work in the unit shown.
    return Mph ? KmhPerMps / KmPerMile : KmhPerMps;
}

TCoastdownInput TCoastdown::LiveInput(double speed, double time, std::uint32_t imuMask,
                                      const std::function<double(int)>& channel)
{
    // The lowest set bit gives the channel pair: mask 4 is bit 2, so X comes from channel 3 and Y
    // from channel 4. With no bit set, the last values are used again.
    for (int bit = 0; bit < 16; ++bit) {
        if (imuMask & (1u << bit)) {
            m_lastX = channel(bit + 1);
            m_lastY = channel(bit + 2);
            break;
        }
    }
    TCoastdownInput in;
    in.Time = time;
    // Readings beyond the limit count as 0 for this sample, so a spike does not reach the filters.
    in.X = std::fabs(m_lastX) > MaxAcceleration ? 0.0 : m_lastX;
    in.Y = std::fabs(m_lastY) > MaxAcceleration ? 0.0 : m_lastY;
    in.Speed = speed < MinSpeed ? 0.0 : speed;
    return in;
}

void TCoastdown::Process(const TCoastdownInput& in, bool draw)
{
    const double speed = in.Speed;
    const double time = in.Time;
    // Speed change per sample as acceleration in g. From 100 to 99.5 km/h: -0.5 / 3.6 * 20 / 9.81
    // = -0.283.
    if (m_previousSpeed != -99)
        m_d = (speed - m_previousSpeed) / speedFactor() * Rate / Gravity;
    const double f1 = m_f1.Add(m_d);
    const double f2 = m_f2.Add(m_d);
    X1 = m_x1.Add(in.X);
    const double x2 = m_x2.Add(in.X);
    X3 = m_x3.Add(in.X);
    Y1 = m_y1.Add(in.Y);
    Y2 = m_y2.Add(in.Y);
    AlignmentError = false;
    // The sensor's offset against the GPS acceleration is learned only while there is little
    // sideways acceleration, no marked speeding up and no hard braking. An offset beyond 0.04 g is
    // dropped and its filter emptied, and AlignmentError reports it for that one sample.
    if (std::fabs(Y1) < 0.05 && f2 < 0.01 && X3 > -0.15) {
        Offset = m_offset.Add(f1 - X1);
        if (Offset > OffsetLimit || Offset < -OffsetLimit) {
            Offset = 0;
            m_offset.Clear();
            AlignmentError = true;
        }
    }

    if (m_corrected == -99)
        m_corrected = speed;
    double diff = speed - m_corrected;
    // A large difference is more likely to be a GPS jump, so it pulls less than a moderate one: 8
    // counts as 3, while 4.5 stays 4.5.
    if (diff > 5)
        diff = 3;
    else if (diff < -5)
        diff = -3;
    const double jump = std::min(std::fabs(speed - m_previousSpeed), 5.0);
    // Remembers the largest recent speed jump and lets it fade by 0.1 a sample. The first sample
    // is measured against -99 and so counts as the full 5.
    m_peak = std::max(m_peak, jump);
    m_peak = std::max(0.0, m_peak - 0.1 * 20 / Rate);
    // The later tests override the earlier ones, so their order matters: a peak of 2.5 ends at
    // 600. A larger t trusts the GPS less: at 75 a fifteenth of the difference is taken per
    // sample, at 600 one part in 120.
    double t = 1000;
    if (m_peak < 4) t = 1500;
    if (m_peak < 3) t = 600;
    if (m_peak < 2) t = 400;
    if (m_peak < 1) t = 200;
    if (m_peak < 0.6) t = 75;
    // The GPS pull is added to the speed change from the acceleration: at -0.05 g that is 3.6 *
    // 9.81 * -0.05 / 20 = -0.088 km/h per sample.
    m_corrected += diff / (0.2 * t) + speedFactor() * Gravity * (x2 + Offset) / Rate;
    if (m_corrected < 0)
        m_corrected = 0;
    const double used = UseIMU ? m_corrected : speed;
    UsedSpeed = used;

    if (draw) {
        if (ChartPoint)
            ChartPoint(ChartCount / 20.0, speed, used, X3);
        ++ChartCount;
    }

    const double average = m_dir.Add(used);
    // The newest average is at the end, so the comparison below looks ten samples back, half a
    // second at 20 Hz. A steady speed also counts as decelerating.
    std::copy(m_history.begin() + 1, m_history.begin() + HistoryLength, m_history.begin());
    m_history[HistoryLength - 1] = average;
    Decelerating = average <= m_history[HistoryLength - 1 - CompareBack];

    const double start = Range.StartSpeed;
    if (m_started && used > start + ArmMargin) {
        m_armed = true;
        m_started = false;
        setStatus(TCoastdownStatus::WaitingForStartSpeed);
        m_startShowsStop = true;
    }
    if (m_armed && BandCount() > 0) {
        // Rising through the start speed only gives the beeps; falling through it starts the run.
        // The first sample cannot do so, as its previous speed is still -99.
        if (!Decelerating && m_previousUsed <= start && start < used)
            BeepCount = 2;
        else if (Decelerating && m_previousUsed >= start && start > used)
            runStart(time);
    }
    // Every boundary the speed fell through in this sample ends its band, so a fast drop cannot leave the
    // run waiting at a boundary it has already passed.
    while (m_running && m_previousUsed >= m_nextBoundary && m_nextBoundary > used) {
        // Interpolates the moment of crossing. From 90.4 at 12.00 s to 89.9 at 12.05 s, boundary
        // 90 is reached at 12.00 + 0.4 * 0.05 / 0.5 = 12.04 s.
        const double tc = m_previousTime + (m_previousUsed - m_nextBoundary) * (time - m_previousTime) /
                                               (m_previousUsed - used);
        const double bandTime = tc - m_lastBoundaryTime;
        // If this sample has also passed the next boundary, the next band must begin at tc;
        // counted from the sample's time, its duration would not be positive.
        const bool more = m_bandIndex < BandCount() && m_boundaries[size_t(m_bandIndex)] > used;
        m_lastBoundaryTime = more ? tc : time;
        bandEnd(tc, bandTime);
        if (m_bandIndex >= BandCount()) {
            runEnd(time);
            break;
        }
        ++m_bandIndex;
        m_nextBoundary = m_boundaries[size_t(m_bandIndex - 1)];
    }
    // Stored last, because everything above compares this sample with the one before.
    m_previousSpeed = speed;
    m_previousUsed = used;
    m_previousTime = time;
}

void TCoastdown::runStart(double time)
{
    m_armed = false;
    m_running = true;
    setStatus(TCoastdownStatus::Running);
    m_runStartTime = m_lastBoundaryTime = time;
    m_bandIndex = 1;
    m_nextBoundary = m_boundaries[0];
    ++m_runCount;
    // A new test begins with the first direction. The second direction keeps the first one's
    // times, which bandEnd needs for the average.
    if (m_direction == 0) {
        ++m_testCount;
        clearRow(1);
        clearRow(2);
        clearRow(3);
        titleRows();
    }
    setCell(0, 0, tr("IDS_Test") + QLatin1Char(' ') + QString::number(m_testCount));
    if (m_direction == 0) {
        if (!m_log.IsOpen()) {
            const QString error = openLog();
            // A log that cannot be opened is reported, but the run goes on.
            if (!error.isEmpty() && LogError)
                LogError(error);
        }
        m_log.WriteLine(QStringLiteral("Test ") + QString::number(m_testCount));
        m_dir1Line = QStringLiteral("Dir1 ");
    } else {
        m_dir2Line = QStringLiteral("Dir2 ");
        m_avgLine = QStringLiteral("Avg  ");
    }
}

void TCoastdown::bandEnd(double, double bandTime)
{
    const int band = m_bandIndex;
    const QString text = time00(bandTime);
    // The first direction is just stored; averages and statistics come with the second.
    if (m_direction == 0) {
        setCell(band, 1, text);
        m_dir1Line += QLatin1Char(' ') + text;
        m_dir1[size_t(band)] = bandTime;
        return;
    }
    setCell(band, 2, text);
    m_dir2Line += QLatin1Char(' ') + text;
    m_dir2[size_t(band)] = bandTime;
    const double average = (m_dir1[size_t(band)] + bandTime) / 2;
    // The table is indexed by test number from 1 and grows as tests are made; its rows feed the
    // mean and deviation over all tests of the series.
    const int n = m_testCount;
    if (int(m_testTable.size()) <= n)
        m_testTable.resize(size_t(n + 1), std::vector<double>(size_t(BandCount() + 1), 0.0));
    std::vector<double>& row = m_testTable[size_t(n)];
    if (int(row.size()) <= band)
        row.resize(size_t(BandCount() + 1), 0.0);
    row[size_t(band)] = average;
    setCell(band, 3, time00(average));
    m_avgLine += QLatin1Char(' ') + time00(average);
    if (n < 2)
        return;
    double sum = 0;
    for (int test = 1; test <= n; ++test)
        sum += m_testTable[size_t(test)][size_t(band)];
    const double mean = sum / n;
    double squares = 0;
    for (int test = 1; test <= n; ++test)
        squares += std::pow(m_testTable[size_t(test)][size_t(band)] - mean, 2);
    // Sample deviation, which divides by n - 1 and so needs two tests: 10.0 and 10.4 give mean
    // 10.2 and deviation 0.283.
    const double deviation = std::sqrt(squares / (n - 1));
    setCell(band, 4, time00(mean));
    setCell(band, 5, QString::asprintf("%.3f", deviation));
    if (n < 4)
        return;
    // In percent of the mean: four tests with mean 10 and deviation 0.1 give 1.6 * 0.1 * 100 / 10
    // = 1.6, which is below 2 and shown as good. A mean of 0 counts as 100 to avoid the division.
    const double accuracy = mean == 0 ? 100.0 : StatAccuracyFactor(n) * deviation * 100 / mean;
    setCell(band, 6, QString::asprintf("%.2f", accuracy));
    m_colours[size_t(band)] = accuracy < GoodAccuracy ? TCellColour::Good : TCellColour::Poor;
    m_accuracy[size_t(band)] = accuracy;
}

void TCoastdown::runEnd(double time)
{
    BeepCount = 1;
    m_running = false;
    // Started but not armed: the speed first has to rise above the start speed plus the margin.
    m_started = true;
    setStatus(TCoastdownStatus::TestArmed);
    m_runEndTime = time;
    // The log lines are written when the second direction is finished, so a run taken back before
    // then leaves no times in the log.
    if (m_direction == 1) {
        for (const QString& line : {m_dir1Line, m_dir2Line, m_avgLine, QString()})
            m_log.WriteLine(line);
        m_direction = 0;
    } else {
        m_direction = 1;
    }
    bool accurate = m_runCount > StopAfterRuns;
    // One band that is not accurate enough is sufficient to keep the series going.
    for (int band = 1; accurate && band <= std::min(m_bandIndex, BandCount()); ++band)
        accurate = m_accuracy[size_t(band)] < GoodAccuracy;
    if (!accurate)
        return;
    BeepCount = 5;
    setStatus(TCoastdownStatus::TestOK);
    closeLog();
    // The series is over: it neither arms again nor counts its runs towards the next one.
    m_started = m_armed = false;
    m_startShowsStop = false;
}
