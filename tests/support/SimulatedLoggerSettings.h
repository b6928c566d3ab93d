#pragma once
// The settings side of the simulated logger: loads a named profile (SimulatedLoggerProfiles.h) into the
// logger's memory and answers the commands a set-up conversation uses beyond plain memory access: firmware
// revision, GPS version, hardware revision, batteries, clock, the GPS rate, the module-bus setting, the bus
// scan that refreshes the module list, CAN re-initialisation, settings reload, output test mode and debug
// velocity; the module exchanges (commands 32 and 33) go to its module bus. It keeps a log of the writes it
// accepted and compares images byte by byte, and it can fail as a logger does: fall silent at a chosen write
// frame (with part of its bytes applied), refuse addresses, and reboot after a change of its CAN bit timing
// or of its module bus. The display modules a profile names answer the display exchanges, and a profile's
// logged drive fills its logging memory.
#include "SimulatedDisplay.h"
#include "SimulatedLoggerProfiles.h"
#include "SimulatedLoggingMemory.h"
#include "SimulatedModuleBus.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class SimulatedLogger;

/// One byte that differs between two images; -1 stands for a byte never set.
struct SimChange {
    std::uint32_t Address = 0;
    int Before = -1;
    int After = -1;
    QString Field;
};

class SimulatedLoggerSettings : public QObject
{
    Q_OBJECT
public:
    /// One write frame the logger took.
    struct Write {
        int Index = 0; ///< counted from 1 over every write frame the logger acted on
        std::uint32_t Address = 0;
        QByteArray Bytes;         ///< the bytes applied
        bool Acknowledged = true; ///< false for a write cut short
    };

    /// Hooks itself into logger; the logger must outlive this object.
    explicit SimulatedLoggerSettings(SimulatedLogger& logger, QObject* parent = nullptr);
    ~SimulatedLoggerSettings() override;

    /// Loads a profile by name; false for an unknown name (nothing changes).
    bool load(const QString& profileName);
    /// Replaces the memory with the profile's image and takes its identity and answers. The settings
    /// memory starts locked, as after power-up.
    void load(const SimLoggerProfile& profile);
    [[nodiscard]] const SimLoggerProfile& profile() const { return m_profile; }

    // ---- state the commands change ----
    QByteArray GpsRate;          ///< answered to the GPS rate command
    std::uint8_t ModuleBus = 0;  ///< answered to the module-bus command
    QList<SimModule> BusModules; ///< what the next bus scan writes into the module list
    int OutputTestMode = -1;     ///< last test-mode byte, -1 before any
    int DebugVelocity = -1;      ///< last debug velocity, -1 before any
    int Scans = 0, Reinits = 0, Reloads = 0, Reboots = 0;
    /// The modules behind the logger, loaded from the profile's bus modules.
    SimulatedModuleBus Bus;
    /// The profile's display module with this serial; nullptr when it has none.
    [[nodiscard]] SimulatedDisplay* display(std::uint32_t serial) const;
    /// The logging memory; not fitted on a profile without a logged drive.
    [[nodiscard]] SimulatedLoggingMemory& loggingMemory() { return *m_memory; }
    /// How long a reboot keeps the logger silent.
    int RebootMs = 200;

    // ---- write log and images ----
    [[nodiscard]] const QList<Write>& writes() const { return m_writes; }
    void clearWrites() { m_writes.clear(); }
    [[nodiscard]] SimImage image() const;
    /// The bytes that differ between two images, in address order.
    [[nodiscard]] QList<SimChange> diff(const SimImage& before, const SimImage& after) const;
    /// The bytes changed since the profile was loaded.
    [[nodiscard]] QList<SimChange> changes() const { return diff(m_profile.Image, image()); }
    /// The map field (or output block) an address belongs to; empty when none.
    [[nodiscard]] QString fieldOf(std::uint32_t address) const;
    /// count bytes of the memory from address.
    [[nodiscard]] QByteArray bytes(std::uint32_t address, int count) const;

    // ---- faults ----
    /// The n-th write frame from now (1 = the next one) applies only its first appliedBytes data bytes,
    /// is not acknowledged, and the logger then stays silent until resume(). n = 0 cancels.
    void cutAtWrite(int n, int appliedBytes = 0);
    /// Ends a silence after a cut (the user power-cycled the logger); the memory stays as it was.
    void resume();
    [[nodiscard]] bool cut() const { return m_cut; }
    /// Reads and writes touching [first, last] are answered with a refusal (FF 02).
    void refuseAddresses(std::uint32_t first, std::uint32_t last);
    void clearRefusals() { m_refused.clear(); }

signals:
    void rebooted();
    /// A cut write has made the logger fall silent (cutAtWrite()).
    void fellSilent();

private:
    bool handle(const QByteArray& frame);
    bool handleWrite(const QByteArray& frame);
    bool handleRead(const QByteArray& frame);
    bool handleCommand(std::uint8_t command, QByteArrayView data);
    [[nodiscard]] bool refused(std::uint32_t address, int count) const;
    void answer(QByteArray bytes);
    void scan();
    void reinit();
    void reboot();
    void takeBootState();
    void loadDisplays(const QList<QPair<std::uint32_t, int>>& displays);
    void loadLoggingMemory(const std::optional<SimLoggedDrive>& drive);

    SimulatedLogger& m_logger;
    SimLoggerProfile m_profile;
    QList<Write> m_writes;
    QList<std::pair<std::uint32_t, std::uint32_t>> m_refused;
    int m_writeFrames = 0;
    int m_cutAt = 0;
    int m_cutBytes = 0;
    bool m_cut = false;
    QByteArray m_bootBitTiming;
    std::uint8_t m_bootModuleBus = 0;
    std::vector<std::pair<std::uint32_t, std::unique_ptr<SimulatedDisplay>>> m_displays;
    std::unique_ptr<SimulatedLoggingMemory> m_memory;
};
