#pragma once
// The graph's one-click performance tests: which test each "Accel results" and "Decel results" item hands to the
// report generator in each display unit, their captions, and the custom tests kept between runs in
// "Saved Tests/Custom Accel.txt" and "Custom Decel.txt".
#include "core/uMainServices.h"

#include <QString>

#include <optional>
#include <vector>

/// One custom test: speeds in the display velocity unit, distance in the display distance unit.
struct TCustomTestSettings {
    double StartSpeed = 0;
    double EndSpeed = 100;
    double EndDistance = 0;
    bool UseEndDistance = false;

    bool operator==(const TCustomTestSettings&) const = default;
};

/// The defaults of a kind: acceleration 0 to 100, deceleration 100 to 0.
[[nodiscard]] TCustomTestSettings DefaultCustomTest(bool accel);

/// Reads a settings file's text over \a settings: labels in any case and order, at the start of a line (a line
/// with text before its label loses as many characters all the same); a value that does not parse keeps the
/// field. A deceleration never has an end distance.
void ParseCustomTestSettings(const QString& text, bool accel, TCustomTestSettings& settings);
/// The file's text, CR LF lines, numbers with '.' in their shortest form.
[[nodiscard]] QString FormatCustomTestSettings(const TCustomTestSettings& settings, bool accel);

/// The settings file of a kind in \a folder.
[[nodiscard]] QString CustomTestPath(const QString& folder, bool accel);
/// Reads the kind's settings from \a folder (created when missing), or its defaults; nullopt when the folder
/// cannot be created.
[[nodiscard]] std::optional<TCustomTestSettings> GetKSCustomAccelDecelSettings(const QString& folder, bool accel);
/// Writes them through a temporary file; false when the folder or file cannot be written.
[[nodiscard]] bool SetKSCustomAccelDecelSettings(const QString& folder, bool accel,
                                                 const TCustomTestSettings& settings);

/// "Custom (402.00 metres)" or "Custom (0.00-100.00 km/h)".
[[nodiscard]] QString CustomTestCaption(const TCustomTestSettings& settings, bool accel);

/// What one test item hands over to the report generator.
struct TGraphTestRequest {
    TRepGenTestItem Test = TRepGenTestItem::AccelTest;
    /// Conditions set after the test is loaded; none runs the default test as stored.
    struct Conditions {
        bool EndIsDistance = false;
        double EndValue = 0;
        double StartSpeed = 0;
        bool operator==(const Conditions&) const = default;
    };
    std::optional<Conditions> Set;
    /// "Speed >=" start value of the zero-to-zero test.
    std::optional<double> SpeedAtLeast;
};

/// The items of "Accel results" (tags 0-7) or "Decel results" (tags 0-1) in menu order with their captions for
/// the display units; nullopt for a velocity unit outside mph, km/h and knots.
struct TGraphTestItem {
    int Tag = 0;
    QString Caption;
};
[[nodiscard]] std::optional<std::vector<TGraphTestItem>> AccelTestItems(quint8 velocityUnit, quint8 distanceUnit);
[[nodiscard]] std::optional<std::vector<TGraphTestItem>> DecelTestItems(quint8 velocityUnit);
/// The test behind an item; nullopt for an unknown unit, where the test runs unchanged.
[[nodiscard]] std::optional<TGraphTestRequest> AccelTestRequest(int tag, quint8 velocityUnit, quint8 distanceUnit);
[[nodiscard]] TGraphTestRequest DecelTestRequest(int tag);
/// The custom test of a kind.
[[nodiscard]] TGraphTestRequest CustomTestRequest(const TCustomTestSettings& settings, bool accel);

/// The custom test dialog's checks: the message (IDS_ key translated) that keeps it open, or nullopt with
/// \a result filled.
[[nodiscard]] std::optional<QString> CheckCustomTestEntries(const QString& start, const QString& end,
                                                          const QString& distance, bool accel,
                                                          bool useEndDistance, TCustomTestSettings& result);
