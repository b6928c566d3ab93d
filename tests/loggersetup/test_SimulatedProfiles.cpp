// Every simulated logger read into the settings model by the program's transfers over a pty and written
// back. The simulator builds its images from its own table of the memory map, the program from its codecs:
// an unedited write-back must change no byte of any profile, the values read must be the ones each image
// was built with, and an edit must change only the bytes of its own fields.
#include "MemoryFrames.h"

#include "link/LinkOverPty.h"
#include "loggersetup/uSettingsTransfer.h"
#include "support/SimulatedLoggerSettings.h"

#include <gtest/gtest.h>

namespace
{

struct ProfileCase {
    const char* Name;
    std::uint8_t Model;
    int UnitType;
};

// The model each unit type identifies as.
constexpr ProfileCase ProfileCases[] = {
    {"second-generation", 0, 1},   {"second-generation-rev1", 0, 1},
    {"rw-variant", 0, ':'},        {"third-generation", 1, 22},
    {"inertial", 1, '<'},          {"entry", 3, 16},
    {"entry-pro", 4, 16},          {"speed-sensor", 5, 9},
    {"speed-sensor-100hz", 6, 14}, {"teko", 8, 37},
    {"slip-sensor", 9, 36},        {"slip-sensor-slave", 9, 36},
    {"rw-48", 0, '0'},             {"third-generation-slip-module", 1, 22},
};

class SimulatedProfilesTest : public LinkOverPty
{
protected:
    /// Loads the profile and reads it the way a set-up does (settings, masks, CAN log list).
    std::unique_ptr<TSettingsTransfer> readProfile(const ProfileCase& profile, TZAVO_Info& into)
    {
        EXPECT_TRUE(settings.load(QString::fromLatin1(profile.Name)));
        globals().ZAVOType.Model = profile.Model;
        globals().ZAVOType.GPSRevision = profile.UnitType;
        context.Kind = TLoggerKind{profile.Model, profile.UnitType};
        auto transfer = std::make_unique<TSettingsTransfer>(commands, layer, into, context);
        expectOk(transfer->TransferSettings(TSettingsTransfer::Direction::Read));
        expectOk(transfer->ReadMasks());
        if (profile.Model != 8) expectOk(transfer->ReadCANLogChannels());
        return transfer;
    }
    static void expectOk(const TLinkStatus& status)
    {
        EXPECT_TRUE(status.ok());
        for (const TLinkMessage& message : status.Messages)
            ADD_FAILURE() << message.text().toStdString();
    }
    static QStringList fields(const QList<SimChange>& changes)
    {
        QStringList names;
        for (const SimChange& c : changes)
            if (!names.contains(c.Field)) names << c.Field;
        return names;
    }

    SimulatedLoggerSettings settings{sim};
    TTransferContext context{TLoggerKind{}, false, false, true, 0.27, {}};
};

} // namespace

TEST_F(SimulatedProfilesTest, AnUneditedWriteBackChangesNoByteOfAnyProfile)
{
    for (const ProfileCase& profile : ProfileCases) {
        SCOPED_TRACE(profile.Name);
        TZAVO_Info info;
        const std::unique_ptr<TSettingsTransfer> transfer = readProfile(profile, info);
        expectOk(transfer->TransferSettings(TSettingsTransfer::Direction::Write));
        expectOk(transfer->WriteLogChannels(false));
        for (const SimChange& c : settings.changes())
            ADD_FAILURE() << "changed " << c.Field.toStdString() << " at " << c.Address << ": " << c.Before
                          << " -> " << c.After;
    }
}

TEST_F(SimulatedProfilesTest, TheValuesReadAreTheOnesEachImageHolds)
{
    TZAVO_Info third;
    (void)readProfile(ProfileCases[3], third);
    const TSetupTabInfo& t = third.SetupTabInfo;
    EXPECT_EQ(t.Log.LogRate, 0); // "0.01"
    EXPECT_EQ(t.Log.StopLogDelay, 20);
    EXPECT_EQ(t.Log.SerialRate, 2);
    EXPECT_EQ(t.Log.LogWhenMoving, 0); // condition 1: speed above 0.27
    EXPECT_EQ(third.LogOptions.Conditions[0].Channel, 4);
    EXPECT_EQ(third.LogOptions.Conditions[0].Condition, 2);
    EXPECT_EQ(third.LogOptions.Conditions[1].Condition, 0);
    EXPECT_EQ(t.CAN.BusMode, 255);
    EXPECT_EQ(t.CAN.TxIdentText(2), QStringLiteral("18FF0103"));
    EXPECT_EQ(t.CAN.GetExtendedId(2), 1);
    EXPECT_EQ(t.CAN.GetExtendedId(0), 0);
    EXPECT_EQ(t.CAN.BaudRate, 1);
    EXPECT_EQ(t.GPS.PositionFilter, 2);
    EXPECT_EQ(t.GPS.VelocityFilter, 3);
    EXPECT_EQ(third.LogMask, 0x3FFu);
    EXPECT_EQ(third.CANLogMask, 0xFu);
    EXPECT_EQ(third.CANSerialMask, 0x3u);
    // The log list's modules were not scanned: each fills a slot of its own, its entries ticked.
    EXPECT_EQ(third.Module(1).SerialNumber, 123456u);
    EXPECT_EQ(third.Module(1).ChannelCount(), 3);
    EXPECT_EQ(third.Module(2).SerialNumber, 654321u);
    EXPECT_EQ(third.ModuleChannelCount, 4);

    TZAVO_Info second;
    (void)readProfile(ProfileCases[0], second);
    EXPECT_EQ(second.SetupTabInfo.Log.LogRate, 0); // divider 0: 20 Hz
    EXPECT_EQ(second.SetupTabInfo.Log.StopLogDelay, 40);
    EXPECT_EQ(second.SetupTabInfo.Log.LogWhenMoving, 0);
    EXPECT_EQ(second.SetupTabInfo.CAN.TxIdentText(0), QStringLiteral("00000301"));
    EXPECT_EQ(second.SetupTabInfo.CAN.BaudRate, 2);

    TZAVO_Info variant;
    (void)readProfile(ProfileCases[2], variant);
    EXPECT_EQ(variant.SetupTabInfo.Log.LogRate, 0); // the code itself at 246
    EXPECT_EQ(variant.SetupTabInfo.CAN.TxIdentText(1), QStringLiteral("00000123"));
    EXPECT_EQ(variant.SetupTabInfo.CAN.GetExtendedId(1), 1);
    EXPECT_EQ(variant.SetupTabInfo.CAN.TxIdentText(6), QStringLiteral("00000307"));
    EXPECT_EQ(variant.SetupTabInfo.CAN.BaudRate, 1);
    EXPECT_EQ(variant.SetupTabInfo.GPS.PositionFilter, 1);
    EXPECT_EQ(variant.SetupTabInfo.Log.LogWhenMoving, 1);

    TZAVO_Info speedOnly;
    (void)readProfile(ProfileCases[12], speedOnly);
    EXPECT_EQ(speedOnly.SetupTabInfo.Log.LogRate, 1); // 10 Hz, the first rate of its list

    TZAVO_Info inertial;
    (void)readProfile(ProfileCases[4], inertial);
    EXPECT_EQ(inertial.SetupTabInfo.CAN.Termination[0], 1);
    EXPECT_EQ(inertial.SetupTabInfo.CAN.Termination[1], 0);
    EXPECT_EQ(inertial.SetupTabInfo.GPS.IMUKalman1, 1);
    EXPECT_EQ(inertial.SetupTabInfo.GPS.IMUKalman2, 1);

    TZAVO_Info entry;
    (void)readProfile(ProfileCases[5], entry);
    EXPECT_EQ(entry.SetupTabInfo.GPS.GPSFormat, 1);
    EXPECT_EQ(entry.SetupTabInfo.Log.LogRate, 0); // divider 0: 20 Hz
    EXPECT_EQ(entry.SetupTabInfo.Log.SerialRate, 3);

    TZAVO_Info teko;
    (void)readProfile(ProfileCases[9], teko);
    EXPECT_EQ(teko.SetupTabInfo.Log.LogWhenMoving, 1); // state bit 0x800
}

TEST_F(SimulatedProfilesTest, EditsChangeOnlyTheirOwnFields)
{
    TZAVO_Info info;
    const std::unique_ptr<TSettingsTransfer> transfer = readProfile(ProfileCases[3], info);
    info.SetupTabInfo.Log.SetStopLogDelay(100);
    info.SetupTabInfo.GPS.SetVelocityFilter(4);
    info.SetupTabInfo.CAN.SetTxIdent(0, QStringLiteral("7FF"));
    info.SetupTabInfo.CAN.SetExtendedId(0, 1);
    expectOk(transfer->TransferSettings(TSettingsTransfer::Direction::Write));
    EXPECT_EQ(fields(settings.changes()),
              (QStringList{QStringLiteral("can tx identifiers 0-3"), QStringLiteral("stop log delay"),
                           QStringLiteral("kalman filter")}));
    EXPECT_EQ(settings.bytes(89, 4), hexBytes("FF 07 00 80"));
    EXPECT_EQ(settings.bytes(448, 2), hexBytes("02 04"));
}
