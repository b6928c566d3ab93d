#pragma once
// What a logger set-up form shows for a given logger, decided from the settings model and the logger's
// identity alone: the firmware-age check, the index of each selection control, which controls a model,
// unit type and firmware may use, and the rows and ticks of the standard-channel grid. The forms apply these
// to their controls with the controls' signals blocked, so that filling a form never writes the model.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class TZAVO_Info;
class TSetupCAN;
class TSetupGPS;
class TSetupLog;

/// The set-up form classes, chosen by the logger's model code.
enum class TSetupFormKind { None, SecondGeneration, ThirdGeneration, Entry, SpeedSensor };

/// Model 0 (and 8) the second generation, 1, 2 and 9 the third, 3 and 4 the entry models, 5 and 6 the
/// speed sensors; any other model has no form.
[[nodiscard]] TSetupFormKind SetupFormKindFor(int model);

/// The RW unit types: $ ' ) 0 2 : >.
[[nodiscard]] bool IsRWUnitType(int unitType);

/// A firmware version as the age check reads it: a number and a version letter (character code, 0 none).
struct TFirmwareAge {
    double Number = 0.0;
    int Letter = 0;
    friend bool operator==(const TFirmwareAge&, const TFirmwareAge&) = default;
};

/// Reads the last blank-separated word of a firmware version text (trailing blanks ignored, lower-cased):
/// the number runs from its first digit up to, not including, its last character, which is the letter.
/// No blank before the last word gives 0 with \a noWordLetter ('a' for the set-up forms, 0 for the speed
/// sensor); a number that cannot be read gives 0 with letter 0. The C locale, whatever the user's.
[[nodiscard]] TFirmwareAge ParseFirmwareAge(const QString& versionText, int noWordLetter);

/// Out of date: the minimum's number is greater, or equal with a later letter.
[[nodiscard]] bool FirmwareOutOfDate(const TFirmwareAge& version, const TFirmwareAge& minimum);

/// The minimum of a second-generation form's logger (model 0: 4.2n; 8: 0.0a); nothing for other models.
[[nodiscard]] std::optional<TFirmwareAge> SecondGenerationMinimum(int model);
/// The minimum of the entry models 3 and 4: 2.0j.
[[nodiscard]] TFirmwareAge EntryMinimum();
/// The minimum of a speed-sensor logger: model 6 2.0e; model 5 none (0 with letter 0).
[[nodiscard]] TFirmwareAge SpeedSensorMinimum(int model);

/// The out-of-date message of a logger family (" ZAVO KA - " and the like) and serial number.
[[nodiscard]] QString OldFirmwareText(const QString& family, const QString& serialNumber);

/// The third-generation version: five characters of the version label from position 8 (model 9: 10),
/// read as a number with '.'; 0 when they are no number.
[[nodiscard]] double ThirdGenerationVersion(const QString& versionLabel, int model);

/// Stop-delay combo index of a stop-delay code (0, 20, 40, 100, 200; others item 0).
[[nodiscard]] int StopDelayIndex(int code);
/// "Log only when moving" box: ticked for 0, clear for 1, unchanged (nothing) otherwise.
[[nodiscard]] std::optional<bool> LogOnlyWhenMovingTick(int value);
/// Bus-operation index: 0 "Internal" for bus mode 255, else 1 "External".
[[nodiscard]] int BusOperationIndex(int busMode);
/// Baud-rate item index: codes 0..3 the four rates, 4 "Other" for any other code.
[[nodiscard]] int BaudRateItemIndex(int code);
/// Second-generation log-rate combo index: code - 1 for unit type '0', code - 2 for '>', the code
/// otherwise; -1 and below mean no selection.
[[nodiscard]] int SecondGenerationLogRateIndex(int code, int unitType);

/// How a second-generation or entry form shows the serial output rate.
struct TSerialOutputChoice {
    bool RWCombo = false; ///< the RW combo ("20".."0.5") replaces the radio group, which is hidden
    int Index = 0;
};
[[nodiscard]] TSerialOutputChoice SecondGenerationSerialOutput(int code, int unitType, int firmwareRevision);

/// What a third-generation form shows for its logger.
struct TThirdGenerationChoices {
    std::optional<int> NewModel;       ///< "ZVLRP" in the version label: model 2
    double Version = 0.0;
    QString OldFirmwareFamily;         ///< empty: no out-of-date box
    bool SerialOutputVisible = false;
    QStringList SerialOutputItems;     ///< "5 Hz" (revision 31 on), "20 Hz", "50 Hz", "100 Hz"
    int SerialOutputIndex = 0;
    bool GPSOptimisationVisible = false;
    int GPSOptimisationIndex = 0;
    bool KalmanVisible = false;
    bool Firmware203 = false;
    bool XTD1to6Visible = false;
    bool XTD7Visible = false;
    bool TerminationItems = false;     ///< unit type '<': the two termination items show the model's flags
};
[[nodiscard]] TThirdGenerationChoices ThirdGenerationChoices(const QString& versionLabel, int model, int unitType,
                                                             int firmwareRevision, const TSetupLog& log,
                                                             const TSetupGPS& gps);
/// GPS optimisation byte to index: 4 "Low dynamics" 2, 6 "Normal" 0, 10 "High dynamics" 1, other 0.
[[nodiscard]] int GPSOptimisationIndex(int value);

/// The entry form's GPS-format group is enabled only above 999 (or 999 with a letter after 'y').
[[nodiscard]] bool EntryGPSFormatEnabled(const TFirmwareAge& version);

// ---- standard-channel grid ----

/// One channel row of the standard grid (rows counted from 1 under the header).
struct TStandardRow {
    QString Text;
    int Bit = -1;             ///< mask bit the row stands for
};

/// What the grid's rows depend on beyond the form kind.
struct TStandardGridOptions {
    bool StaffMode = false;
    bool Firmware203 = false;      ///< third generation: "Speed Quality"
    bool DGPSMenuVisible = false;  ///< third generation: "Solution Type"
    bool IMUKalman = false;        ///< third generation: "IMU Kalman Filter Status"
};

/// The channel rows of a form kind's standard grid, in order; rows the options leave out are missing.
/// Second generation and entry: 13 channels (+ " CF Buffer" in the staff mode); third generation: 13, then
/// the three conditional rows and " CF Buffer".
[[nodiscard]] std::vector<TStandardRow> StandardGridRows(TSetupFormKind kind, const TStandardGridOptions& options);

/// Indexes into rows of the rows a mask ticks.
[[nodiscard]] std::vector<int> TickedRows(const std::vector<TStandardRow>& rows, std::uint32_t mask);

/// The channel count the loading bar shows: every set bit of the log mask and every logged module channel.
[[nodiscard]] int CountedChannels(const TZAVO_Info& info);

/// The loading bar's maximum: (log-rate index + 1) x (standard-channel count + module-channel capacity).
[[nodiscard]] int LoadingMaximum(int logRateIndex, int standardChannels, int moduleCapacity);
/// The loading in percent; a maximum of 0 counts as 0 %.
[[nodiscard]] double LoadingPercent(int channels, int maximum);

// ---- grids of the logger's own mask bits (standard channels, yaw sensor) ----

enum class TMaskColumn { Log, Serial };

/// How a grid of mask bits treats its Serial boxes.
struct TMaskGridRules {
    /// Yaw sensor: a Serial box may change only while its Log box is ticked, and a Log change clears it.
    bool SerialFollowsLog = false;
    /// Standard grid: the first rows always go out on the serial output (their Serial boxes are fixed).
    int FixedSerialRows = 0;
};

/// The user's tick of a row's box: Log sets or clears the bit in the log mask and counts the channels again;
/// Serial sets or clears it in the serial mask.
void ApplyMaskTick(TZAVO_Info& info, const TMaskGridRules& rules, int bit, TMaskColumn column, bool checked);

/// Whether the user may change the box of row (index from 0) standing for bit.
[[nodiscard]] bool MaskBoxEditable(const TZAVO_Info& info, const TMaskGridRules& rules, int row, int bit,
                                   TMaskColumn column);

/// The yaw-sensor grid's rows: "Yaw Rate" (bit 18) and "LatAcc from Yaw Sensor" (bit 19).
[[nodiscard]] std::vector<TStandardRow> YawSensorRows();

/// The receiver's serial as the RW units' Info page shows it from its "$JI" reply: "Serial number : "
/// then "---" for fewer than 3 fields, else field 3 and, with more than 4 fields, "," and field 5. Nothing
/// without a reply (the label keeps its text).
[[nodiscard]] std::optional<QString> ReceiverSerialText(const QByteArray& reply);
