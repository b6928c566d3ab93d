#pragma once
// Named loggers for the simulated logger: each profile is an identity (serial-number reply, firmware
// texts and revisions, battery, clock), the answers of its commands and a whole settings image as such a
// logger holds it, built with SettingsImage from the simulator's own memory map (SimulatedLoggerMap.h).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

/// A settings memory image: one byte per address set.
using SimImage = std::map<std::uint32_t, std::uint8_t>;

/// Writes values into an image, least significant byte first unless the name says otherwise.
class SettingsImage
{
public:
    explicit SettingsImage(SimImage& image) : m_image(image) {}
    void u8(std::uint32_t address, std::uint32_t value);
    void le16(std::uint32_t address, std::uint32_t value);
    void le32(std::uint32_t address, std::uint32_t value);
    void be24(std::uint32_t address, std::uint32_t value);
    void f32(std::uint32_t address, float value);
    void f64(std::uint32_t address, double value);
    /// text, then zero bytes up to size.
    void text(std::uint32_t address, const QByteArray& text, int size);
    void zeros(std::uint32_t address, int size);

private:
    SimImage& m_image;
};

/// One module on the logger's bus, as its record of the module list holds it.
struct SimModule {
    std::uint32_t Serial = 0;
    std::uint8_t Kind = 0;
    std::array<std::uint8_t, 7> Info{}; ///< firmware major, minor (hundredths), build high, low, 3 kind bytes
};

/// One entry of the CAN log list.
struct SimLogEntry {
    QByteArray Name;  ///< up to 10 characters
    QByteArray Units; ///< up to 9
    std::uint32_t Serial = 0;
    std::uint8_t Channel = 0; ///< from 0
};

/// The drive a logger with a logging memory holds, logged at the rate its settings give.
struct SimLoggedDrive {
    int RateHz = 20;
    int Seconds = 30;
};

struct SimLoggerProfile {
    QString Name;
    QString Description;
    /// The serial-number reply's eight characters: unit-type code, type letter, six digits.
    QByteArray SerialNumber;
    /// Header of its live stream's main packet.
    QByteArray Tag = "$ZAVOKA";
    std::uint8_t FirmwareRevision = 24;
    /// Four characters answered to the GPS version request; empty: the request goes unanswered.
    QByteArray GpsVersion = "5.20";
    std::uint8_t HardwareRevision = 1;
    std::uint16_t InternalBattery = 0; ///< raw counts of 5/1024 V
    std::uint16_t ExternalBattery = 0;
    /// Hours, minutes, an unused byte, day, month, two-digit year; empty: the logger has no clock.
    QByteArray Clock;
    /// The GPS interval the logger answers to the rate command (third generation).
    QByteArray GpsRate = "0.05";
    std::uint8_t ModuleBus = 0;
    /// Its GPS receiver's answers to texts passed through: the first key a text starts with answers it.
    QList<QPair<QByteArray, QByteArray>> Receiver;
    /// What a scan of the module bus finds (the module list holds the last scan's result).
    QList<SimModule> BusModules;
    /// Display modules among BusModules that answer the display exchanges: serial and display version.
    QList<QPair<std::uint32_t, int>> Displays;
    SimImage Image;
    /// What its logging memory holds; nothing for a logger without one.
    std::optional<SimLoggedDrive> LoggedDrive;
    /// Output blocks of this logger (address, size, name), for naming changed bytes.
    QList<std::tuple<std::uint32_t, int, QString>> Blocks;
};

namespace SimLoggerProfiles
{
/// Every profile name, in a stable order.
[[nodiscard]] QStringList names();
[[nodiscard]] std::optional<SimLoggerProfile> byName(const QString& name);
/// The 192 bytes of the module list's sixteen records for these modules.
[[nodiscard]] QByteArray moduleList(const QList<SimModule>& modules);
/// The 26 bytes of a CAN log-list entry.
[[nodiscard]] QByteArray logEntry(const SimLogEntry& entry);
} // namespace SimLoggerProfiles
