// Every named simulated logger read into the model, edited, written back and read again: the edits come back,
// and the image changes nowhere else but in the bytes always written.
#include "MemoryFrames.h"

#include "link/LinkOverPty.h"
#include "loggersetup/uSettingsTransfer.h"
#include "support/SimulatedLoggerSettings.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

struct ProfileKind {
    const char* Name;
    TLoggerKind Kind;
};

// The model each unit type identifies as.
constexpr ProfileKind Profiles[] = {
    {"second-generation", {0, 1}},   {"second-generation-rev1", {0, 1}}, {"rw-variant", {0, ':'}},
    {"third-generation", {1, 22}},   {"inertial", {1, '<'}},             {"entry", {3, 16}},
    {"entry-pro", {4, 16}},          {"speed-sensor", {5, 9}},           {"speed-sensor-100hz", {6, 14}},
    {"teko", {8, '%'}},              {"slip-sensor", {9, '$'}},
};

const std::set<std::uint32_t> AlwaysWritten{241, 242, 243, 244};
// The reply time-out while the logger is silent after a cut: no answer can come, however long the wait.
constexpr int SilentLoggerReplyMs = 20;

class SettingsRoundTripTest : public LinkOverPty
{
protected:
    TTransferContext contextFor(const TLoggerKind& kind) const
    {
        return TTransferContext{kind, false, false, true, 0.27, {}};
    }
    /// Changed addresses outside the bytes always written.
    std::set<std::uint32_t> changedSince(const SimImage& before) const
    {
        std::set<std::uint32_t> changed;
        for (const SimChange& change : settings.diff(before, settings.image()))
            if (!AlwaysWritten.contains(change.Address))
                changed.insert(change.Address);
        return changed;
    }
    /// Reads a fresh model; nothing in it needs a reply that did not come.
    void readInto(TSettingsTransfer& transfer)
    {
        ASSERT_TRUE(transfer.TransferSettings(TSettingsTransfer::Direction::Read).ok());
        ASSERT_TRUE(transfer.ReadMasks().ok());
        ASSERT_TRUE(transfer.ReadCANLogChannels().ok());
    }

    SimulatedLoggerSettings settings{sim};
};

} // namespace

TEST_F(SettingsRoundTripTest, EveryProfileWritesBackUnchangedAndKeepsOnlyTheEdits)
{
    for (const ProfileKind& p : Profiles) {
        SCOPED_TRACE(p.Name);
        ASSERT_TRUE(settings.load(QString::fromLatin1(p.Name)));
        const TLoggerKind kind = p.Kind;
        TZAVO_Info info;
        TSettingsTransfer transfer{commands, layer, info, contextFor(kind)};
        readInto(transfer);
        const SimImage asRead = settings.image();

        TSettingsTransfer::TWriteBackResult result = transfer.WriteBack(true);
        ASSERT_TRUE(result.ok()) << result.FailedStep.toStdString();
        EXPECT_TRUE(changedSince(asRead).empty()) << *changedSince(asRead).begin();

        // Edits every logger carries: CAN mode and the first identifier.
        info.SetupTabInfo.CAN.SetBusMode(info.SetupTabInfo.CAN.BusMode == 0 ? 255 : 0);
        info.SetupTabInfo.CAN.SetTxIdent(0, QStringLiteral("123"));
        std::set<std::uint32_t> expected{177, 89, 90, 91, 92};
        if (kind.Model == 8)
            expected.clear(); // the Teko takes no settings from the program
        result = transfer.WriteBack(true);
        ASSERT_TRUE(result.ok()) << result.FailedStep.toStdString();
        std::set<std::uint32_t> changed = changedSince(asRead);
        for (const std::uint32_t a : changed)
            EXPECT_TRUE(expected.contains(a)) << "changed " << a;

        TZAVO_Info again;
        TSettingsTransfer reader{commands, layer, again, contextFor(kind)};
        readInto(reader);
        if (kind.Model != 8) {
            EXPECT_EQ(again.SetupTabInfo.CAN.BusMode, info.SetupTabInfo.CAN.BusMode);
            EXPECT_EQ(again.SetupTabInfo.CAN.TxIdentText(0).toUInt(nullptr, 16), 0x123u);
        }
        EXPECT_EQ(again.LogMask, info.LogMask);
        EXPECT_EQ(again.CANLogMask, info.CANLogMask);
    }
}

TEST_F(SettingsRoundTripTest, AWriteCutAnywhereNamesItsStepKeepsTheEditsAndTheRetryEndsInTheUncutImage)
{
    const TLoggerKind kind{1, 22};
    auto edit = [](TZAVO_Info& info) {
        info.SetupTabInfo.CAN.SetTxIdent(2, QStringLiteral("7FF"));
        info.SetupTabInfo.CAN.SetExtendedId(2, 1);
        info.SetupTabInfo.GPS.SetPositionFilter(3);
        info.LogOptions.Conditions[1].SetChannel(16);
        info.LogOptions.Conditions[1].SetCondition(2);
        info.SetLogMask(info.LogMask | 0x10);
    };

    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    SimImage uncut;
    int frames = 0;
    {
        TZAVO_Info info;
        TSettingsTransfer transfer{commands, layer, info, contextFor(kind)};
        readInto(transfer);
        edit(info);
        settings.clearWrites();
        ASSERT_TRUE(transfer.WriteBack(true).ok());
        uncut = settings.image();
        frames = static_cast<int>(settings.writes().size());
    }
    ASSERT_GT(frames, 4);

    // Once cut, the logger answers nothing until it is resumed: the waits after the first only count the
    // attempts the program makes, and need not each last a reply time-out.
    QObject::connect(&settings, &SimulatedLoggerSettings::fellSilent, &settings,
                     [this] { layer.SetReplyTimeout(SilentLoggerReplyMs); });
    for (int n = 1; n <= frames; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        TZAVO_Info info;
        TSettingsTransfer transfer{commands, layer, info, contextFor(kind)};
        readInto(transfer);
        edit(info);
        settings.cutAtWrite(n, 1);
        const TSettingsTransfer::TWriteBackResult cut = transfer.WriteBack(true);
        ASSERT_FALSE(cut.ok());
        EXPECT_FALSE(cut.FailedStep.isEmpty());
        EXPECT_EQ(info.SetupTabInfo.CAN.TxIdentText(2), QStringLiteral("7FF"));
        EXPECT_EQ(info.SetupTabInfo.GPS.PositionFilter, 3);
        settings.resume();
        layer.SetReplyTimeout(ReplyTimeoutMs);
        ASSERT_TRUE(transfer.WriteBack(true).ok());
        EXPECT_TRUE(settings.diff(uncut, settings.image()).isEmpty());
    }
}
