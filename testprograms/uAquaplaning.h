#pragma once
// The aquaplaning test: the driver marks three test lines by driving over them, calibrates each wheel-speed
// channel against the GPS speed between the start and end lines, then runs tests: from the start of the
// bath on, a wheel whose corrected speed differs from the GPS speed by more than the threshold marks
// aquaplaning. One call of Process per live sample; what the windows must do comes out through Hooks.
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

/// A test line: the position where it was set (point 1) and ten samples earlier (point 2), in minutes.
struct TTestLine {
    double Lon1 = 0, Lat1 = 0, Lon2 = 0, Lat2 = 0;
    [[nodiscard]] bool IsSet() const { return Lon1 != 0 && Lat1 != 0 && Lon2 != 0 && Lat2 != 0; }
};

/// One live sample as the test takes it.
struct TAquaplaningSample {
    int Satellites = 0;
    double GpsKmh = 0;
    double DistanceMetres = 0;
    double Latitude = 0, Longitude = 0; ///< minutes
    std::array<double, 4> Wheels{};
};

/// The program's settings that the test uses and the configuration file keeps.
struct TAquaplaningSettings {
    std::uint8_t VelocityUnit = 0; ///< 0 km/h, 1 mph, 2 knots
    std::uint8_t DistanceUnit = 0; ///< 0 metres, 1 feet
    double SlipThreshold = 0.2;    ///< fraction
    bool AutoRetest = true;
    int WheelCount = 2;
    QString ManualSaveFile;  ///< folder and name
    QString AutosaveFile;    ///< folder and name; empty when none
    bool Autosave = true;
    bool operator==(const TAquaplaningSettings&) const = default;
};

class TAquaplaning
{
public:
    enum class Mode { Idle = 0, SetLines = 1, Calibrate = 2, Test = 3 };
    enum class Marker { StartLine, Bath, Aquaplaning, EndLine };
    static constexpr int GateWidth = 25;
    static constexpr int HistoryLength = 11;
    static constexpr int ResultColumns = 6;

    /// What the windows do for the test.
    struct Hooks {
        std::function<void(const QString& text, const QColor& colour)> StatusWindowText;
        /// The main window's status and its copy (the copy is what stays after "Low Sats").
        std::function<void(const QString& text, const QColor& colour)> MainStatus;
        /// Show the status window instead of the main window, with the set-line button or the calibration
        /// labels.
        std::function<void(bool setLineButton, bool calibrationLabels)> ShowStatusWindow;
        std::function<void()> HideSetLineButton;
        /// Back to the normal configuration (the window hides the status window and shows itself).
        std::function<void()> NormalConfiguration;
        std::function<void(int ms)> StartDelay;
        std::function<void()> StopDelay;
        std::function<void()> Beep;
        std::function<void(Marker marker)> MarkerLine;
        std::function<void()> AutoSave;
        /// A refusal to tell the user (translated).
        std::function<void(const QString& text)> Message;
        std::function<void(const std::array<double, 4>& ratios, bool means)> CalibrationLabels;
        std::function<void(const std::array<double, 4>& ratios)> RatiosCalibrated;
    };

    TAquaplaningSettings Settings;
    Hooks Do;

    /// Starts a sequence at its first step (the buttons).
    void SetMode(Mode mode);
    [[nodiscard]] Mode CurrentMode() const { return m_mode; }
    [[nodiscard]] int Step() const { return m_step; }
    /// One sample.
    void Process(const TAquaplaningSample& sample);
    /// The gate test of a line against the last two positions.
    [[nodiscard]] bool VirtualGate(const TTestLine& line) const;

    // requests from the status window and the delay timer
    bool SetLineRequest = false;
    bool DelayElapsed = false;
    /// How long a line just set stays shown before the next is asked for, and how long the lines or ratios
    /// are shown as done before the program goes back to its normal state.
    int LineDelayMs = 800;
    int FinishDelayMs = 2000;

    // results: row n is run n (row 0 unused); grows as runs are made
    /// A results cell as the results files keep it: "Run 2", "35.7", "0.0 / 0.0", "Yes".
    [[nodiscard]] QString Cell(int column, int row) const;
    /// The same cell as the grid shows it: the run and the answer in the user's language, the numbers in its
    /// form ("Lauf 2", "35,7", "0,0 / 0,0", "Ja").
    [[nodiscard]] QString ShownCell(int column, int row) const;
    void ClearRow(int row, int fromColumn = 0, int toColumn = ResultColumns - 1);
    /// Clears rows 1 to the run number; the run number becomes 1, and so does the number of the run in row 1.
    void ClearResults();
    /// Row of the next run (or of the run under way); row n holds run RunNumberOf(n).
    int RunNumber = 1;
    /// The number the run in a row is known by: rows count from the number of the run in row 1.
    [[nodiscard]] int RunNumberOf(int row) const { return m_firstRun + row - 1; }
    /// The runs to come are numbered after last (a run already saved elsewhere), unless they already are.
    void ContinueRunsAfter(int last);
    [[nodiscard]] int Rows() const { return int(m_cells.size()); }
    /// Takes new speed and distance units (codes as in the settings); the speeds and distances already in
    /// the results are shown again in the new units.
    void SetUnits(std::uint8_t velocityUnit, std::uint8_t distanceUnit);
    /// Speed in the given velocity unit per km/h.
    static double SpeedFactor(std::uint8_t velocityUnit);

    // readouts in the chosen units
    double GpsSpeed = 0;
    std::array<double, 4> WheelSpeeds{};
    std::array<double, 4> CurrentRatios{};
    std::array<double, 4> CalibratedRatios{};
    std::array<TTestLine, 3> Lines{};
    bool LinesSet = false;
    bool Calibrated = false;
    int Satellites = 0;
    int SampleCounter = 0;
    bool TrackOriginSet = false;

private:
    void setCell(int column, int row, const QString& text);
    /// A speed (km/h) or distance (metres) cell, kept so that a change of units can show it again.
    void setMeasure(int column, int row, double value);
    [[nodiscard]] QString measureText(int column, double value) const;
    void status(const QString& text, const QColor& colour);
    void stepSetLines();
    void stepCalibrate();
    void stepTest();
    void testCrossings();
    bool setLine(TTestLine& line);
    void refuse(const QString& text);
    [[nodiscard]] double speedUnits(double kmh) const;
    [[nodiscard]] double distanceUnits(double metres) const;

    Mode m_mode = Mode::Idle;
    int m_firstRun = 1; ///< number of the run in row 1
    int m_step = 0;
    std::array<double, HistoryLength> m_lat{}, m_lon{};
    int m_historyFilled = 0;
    double m_gpsKmh = 0, m_distanceMetres = 0;
    std::array<double, 4> m_corrected{}, m_slip{}, m_maxSlip{}, m_means{};
    int m_count = 0;
    double m_entranceDistance = 0, m_highestSlip = 0, m_speedAtMax = 0, m_distanceAtMax = 0;
    bool m_aquaplaning = false;
    double m_originLatitude = 0, m_longitudeScale = 1;
    std::vector<std::array<QString, ResultColumns>> m_cells{1};
    std::vector<std::array<double, ResultColumns>> m_measures{1}; ///< NaN where a cell holds no measure
};
