#pragma once
// The module operations: find the unit on the chosen port by trying 115200, 38400 and then (for the maker's
// USB unit) the fast transfer, silence it, identify it by its serial-number reply, unlock it, read its
// settings, write the edited ones back item by item, or load calibration data, and let it talk again.
// Messages go through the dialog service.
#include "uZAVO_Comms.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace Ostrelle
{
class TCOMPortForm;
class TFastTransfer;
class TGlobalVariables;
class TModuleState;

/// One row of the unit type table.
struct TUnitTypeEntry {
    QString Name;
    bool Accepted = false;
};
/// The unit type table: the name of a code and whether the program edits it.
[[nodiscard]] TUnitTypeEntry UnitTypeEntry(std::uint8_t code);

class TLoggerSetup
{
public:
    /// Operations of Connect.
    static constexpr int OperationRead = 0;
    static constexpr int OperationWrite = 1;
    static constexpr int OperationCalibrate = 2;
    /// The unit type that reloads its settings after a write, and the one whose configuration is checked.
    static constexpr std::uint8_t InputModuleType = 40;
    static constexpr std::uint8_t SlipSensorType = 36;
    static constexpr std::uint32_t SlipSensorConfigAddress = 0x540;
    static constexpr int SearchBauds[] = {115200, 38400};

    TLoggerSetup(TModuleState& state, TZAVO_Comms& link, TCOMPortForm& ports, TFastTransfer& fast,
                 TGlobalVariables& globals);

    /// The window the messages belong to (nullptr: none).
    void SetDialogParent(QWidget* parent) { m_dialogParent = parent; }

    /// The whole sequence for one operation.
    void Connect(int operation);

    /// Asks for the serial number and identifies the unit. found: a reply came but its type is refused.
    /// failure, when given, gets what went wrong with the request.
    [[nodiscard]] bool GetSerial(bool& found, bool showErrors, QString* failure = nullptr);
    /// Accepts or refuses a type code (refused: "Incorrect Unit - " + name is shown).
    bool UnitTypeName(std::uint8_t code);
    /// The seed, or -1.
    [[nodiscard]] int GetSeed();
    [[nodiscard]] bool Unlock(int seed);
    [[nodiscard]] bool QuietNoise(bool quiet);
    [[nodiscard]] bool ResetEeprom();
    /// Reads the 4096-byte settings memory and builds the sheets.
    bool Download();
    /// Writes the edited settings item by item.
    bool Upload();
    /// Asks for a calibration file and writes it.
    void LoadCalibrationData();
    /// Writes the calibration file at path (checked whole first).
    bool WriteCalibrationFile(const QString& path);

private:
    void info(const QString& text);
    void error(const QString& text);
    void showFailure(const TLinkResult& result);
    /// True once the unit's port has lost its device; the first call that finds it so forgets the unit, shows
    /// "Not Connected" and tells the user, so that the loss is told once and no other failure of the same
    /// operation is.
    bool deviceLost();
    /// The unit found is not known any more: the status says "Not Connected" at the end.
    void forgetUnit();
    bool reopenAt(int baud);
    bool checkSlipSensorConfig();

    TModuleState& m_state;
    TZAVO_Comms& m_link;
    TCOMPortForm& m_ports;
    TFastTransfer& m_fast;
    TGlobalVariables& m_globals;
    QWidget* m_dialogParent = nullptr;
    bool m_lossTold = false;
    bool m_writing = false; // bytes of the write may have reached the unit's memory
};

} // namespace Ostrelle
