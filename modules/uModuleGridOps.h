#pragma once
// What the module channel grids do, without the grid: ticking a channel to be logged against the logger's
// capacity, the Serial ticks, "Check All" and "UnCheck All", which cells may change, the loading text,
// writing a channel back to its module and the cold start. The grid widget only shows the model and calls
// these. A Log tick is written to the module at once (parameter group 5); when that write fails the tick,
// the counts and the log conditions go back to what they were, so the model never claims a channel is logged
// that the module does not log.
#include "uModuleTransaction.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TModuleChannel;
class TZAVO_Info;

/// The outcome of a grid operation: what the user is told (already in the loaded language) and how the
/// module exchanges went.
struct TGridOutcome {
    QStringList Warnings;    ///< refusals (capacity, no name)
    QStringList Information; ///< cleared log conditions
    TLinkStatus Status;      ///< the module writes; ok when nothing was written
    bool Changed = false;    ///< the model changed
};

class TModuleGridOps
{
public:
    enum class Column { Log, Serial };
    /// Logger model code of the third generation, whose log conditions name module channels by number.
    static constexpr std::uint8_t ThirdGeneration = 1;
    static constexpr int FirstModuleChannelNumber = 17;

    TModuleGridOps(TZAVO_Info& info, TModuleExchange& exchange, std::uint8_t loggerModel);

    /// The user's Log tick of channel (1..n) of slot.
    TGridOutcome ToggleLog(int slot, int channel, bool checked);
    /// The Serial tick: grid state only.
    void ToggleSerial(int slot, int channel, bool checked);
    /// "Check All" of a column: Log ticks every editable unticked row (stopping at the capacity); Serial
    /// ticks only rows that are logged.
    TGridOutcome CheckAll(int slot, Column column);
    /// "UnCheck All" of a column.
    TGridOutcome UnCheckAll(int slot, Column column);

    /// Whether the user may change a channel's box: every box of a module found on the bus (the Serial box
    /// only while the channel is logged); for a module not found only "UnCheck All".
    [[nodiscard]] bool CanEdit(int slot, int channel, Column column) const;
    /// Whether a channel row gets its name button and boxes: the IMU module's debug channels (8 and 9) only
    /// with the "IMU Debug" option.
    [[nodiscard]] bool Offered(int slot, int channel) const;
    /// The "IMU Debug" option.
    bool IMUDebug = false;

    /// The number a logged module channel has in the third generation's log conditions (17 for the first
    /// logged one, counting slot 1..16, channel 1..n); 0 when it is not logged.
    [[nodiscard]] int LogNumber(int slot, int channel) const;

    /// "37.500%     Log Channel Usage" for 12 of 32; a maximum of 0 counts as 0 %.
    [[nodiscard]] static QString LoadingText(int position, int maximum);

    /// Writes the selected channel (the model's SelectedChannel) to its module: name (up to 10), units
    /// (up to 9), scale and offset, and the parameter words 1 to 5 of \a words (nullptr: the model's own);
    /// an input module then stores its settings. Stops at the first failed write (earlier groups stay
    /// written). The model takes a group only from the module's confirmation of it.
    TLinkStatus WriteModuleChannel(const QString& name, const QString& units, float scale, float offset,
                                   const TModuleChannel* words = nullptr);

    /// A vehicle CAN module's bus bit rate: configuration bytes 1 and 2, sent with the other six as a
    /// group-7 write. The model takes the new bytes only when the module confirmed them.
    TLinkStatus WriteVehicleBitRate(int slot, std::uint8_t byte1, std::uint8_t byte2);

    /// Cold start of the module's GPS engine; the outcome's Information or Warnings hold the result text.
    TGridOutcome ColdStartModule(int slot);

private:
    [[nodiscard]] TModuleChannel* channelOf(int slot, int channel);
    [[nodiscard]] std::uint8_t capacity() const;
    void renumberConditions(int from, int step, TGridOutcome& outcome, int cleared);

    TZAVO_Info& m_info;
    TModuleExchange& m_exchange;
    std::uint8_t m_model;
};
