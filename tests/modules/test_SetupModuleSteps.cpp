// The module steps of a logger set-up over the simulated logger and its module bus: the read takes every
// channel of every module found, and the write-back gives each module the bus word (and a settings store
// to the kinds that need one) before the logger's own word.
#include "link/LinkOverPty.h"
#include "link/uGPSCommands.h"
#include "loggersetup/uLoggerSetup.h"
#include "modules/uModuleTransaction.h"
#include "support/SimulatedLoggerSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class SetupModuleStepsTest : public LinkOverPty
{
protected:
    std::unique_ptr<TLoggerSetup> makeSetup()
    {
        TLoggerSetupHooks hooks;
        hooks.ShowSetupForm = [] { return true; };
        hooks.Tell = [this](const TLinkMessage& message) { told << message.text(); };
        hooks.TranscriptFolder = folder.path();
        hooks.ModuleGroup = [this](TZAVO_Info& info, int slot, int channel, int group, const QByteArray& data) {
            TModuleExchange exchange(layer, info);
            return data.isEmpty() ? exchange.ReadGroup(slot, channel, group).Status
                                  : exchange.WriteGroup(slot, channel, group, data).Status;
        };
        return std::make_unique<TLoggerSetup>(layer, commands, gps, comms, globals(), hooks);
    }
    /// Slots the scan filled that carry channels.
    static std::vector<int> slotsWithChannels(const TZAVO_Info& info)
    {
        std::vector<int> result;
        for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot)
            if (info.Module(slot).Scanned && info.Module(slot).ChannelCount() > 0)
                result.push_back(slot);
        return result;
    }

    QTemporaryDir folder;
    TGPSCommands gps{layer, globals().ZAVOType};
    SimulatedLoggerSettings settings{sim};
    QStringList told;
};

} // namespace

TEST_F(SetupModuleStepsTest, TheReadTakesEveryChannelOfEachModuleAndTheWriteBackGivesEachModuleTheBusWord)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    sim.startStream(20);
    auto setup = makeSetup();
    ASSERT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::SetupOpen)
        << told.join(QLatin1Char('|')).toStdString();
    const TZAVO_Info& info = setup->Info();
    const std::vector<int> filled = slotsWithChannels(info);
    ASSERT_FALSE(filled.empty());
    for (const int slot : filled) {
        const TCorvantisModule& module = info.Module(slot);
        SCOPED_TRACE(module.Name.toStdString());
        for (int c = 1; c <= module.ChannelCount(); ++c) {
            // The names are the module's own (group 3), as its parameters hold them.
            const QByteArray held = settings.Bus.parameter(module.SerialNumber, 3, c);
            const QByteArray name = module.Channels[static_cast<std::size_t>(c - 1)].NameText().toLatin1();
            EXPECT_FALSE(name.isEmpty());
            EXPECT_TRUE(held.startsWith(name.left(4))) << name.toStdString();
        }
    }
    // After the channels each module got the bus word on group 6 and was asked for its configuration.
    int words = 0, configs = 0;
    for (const SimulatedModuleBus::Exchange& e : settings.Bus.exchanges()) {
        words += e.Write && e.Group == 6 && e.Channel == 1 ? 1 : 0;
        configs += !e.Write && e.Group == 7 ? 1 : 0;
    }
    EXPECT_EQ(words, static_cast<int>(filled.size()));
    EXPECT_EQ(configs, static_cast<int>(filled.size()));

    settings.Bus.clearExchanges();
    ASSERT_TRUE(setup->WriteSetup(true).ok());
    words = 0;
    for (const SimulatedModuleBus::Exchange& e : settings.Bus.exchanges())
        if (e.Write && e.Group == 6 && e.Channel == 1) {
            ++words;
            EXPECT_EQ(e.Data.left(4), QByteArray("\x00\x04\x00\x00", 4));
        }
    EXPECT_EQ(words, static_cast<int>(filled.size()));
}

// A silent module ends its own read, and the others are still read; but the form is not opened on a read
// that missed values, since closing it would write what was never read.
TEST_F(SetupModuleStepsTest, ASilentModuleEndsItsOwnReadAndTheSetUpIsNotOpenedOnIt)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    ASSERT_FALSE(settings.BusModules.isEmpty());
    settings.Bus.Silent << settings.BusModules.first().Serial;
    sim.startStream(20);
    auto setup = makeSetup();
    EXPECT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::Failed);
    const TZAVO_Info& info = setup->Info();
    for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot) {
        const TCorvantisModule& module = info.Module(slot);
        if (module.ChannelCount() == 0)
            continue;
        const bool silent = module.SerialNumber == settings.BusModules.first().Serial;
        EXPECT_EQ(module.Channels.front().NameText().isEmpty(), silent) << module.Name.toStdString();
    }
    EXPECT_TRUE(told.join(QLatin1Char('|')).contains(QStringLiteral("could not all be read")))
        << told.join(QLatin1Char('|')).toStdString();
}

// Kinds that keep their settings in their own memory are told to store them, each before its plain bus word;
// the other kinds get the plain word only. A module that does not take the store is named to the user and the
// slot loop ends there, as a failed bus word ends it.
TEST_F(SetupModuleStepsTest, TheWriteBackTellsTheKindsThatStoreTheirSettingsToStoreThem)
{
    ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
    const QList<SimModule> modules{{360001, 36, {2, 7, 1, 2, 0, 0, 0}}, {400001, 40, {2, 7, 1, 2, 0, 0, 0}},
                                   {410001, 41, {2, 7, 1, 2, 0, 0, 0}}, {580001, 58, {2, 7, 1, 2, 0, 0, 0}},
                                   {123456, 4, {2, 7, 1, 2, 0, 0, 0}}};
    settings.BusModules = modules;
    settings.Bus.load(modules);
    sim.startStream(20);
    auto setup = makeSetup();
    ASSERT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::SetupOpen)
        << told.join(QLatin1Char('|')).toStdString();

    // The bus word 1024, least significant byte first, then the store flag or nothing.
    const QByteArray store("\x00\x04\x00\x00\x00\xFF\x00\x00", 8);
    const QByteArray plain("\x00\x04\x00\x00\x00\x00\x00\x00", 8);
    const auto wordsTo = [this](std::uint32_t serial) {
        QList<QByteArray> words;
        for (const SimulatedModuleBus::Exchange& e : settings.Bus.exchanges())
            if (e.Serial == serial && e.Write && e.Group == 6 && e.Channel == 1)
                words << e.Data.left(8);
        return words;
    };
    settings.Bus.clearExchanges();
    told.clear();
    ASSERT_TRUE(setup->WriteSetup(true).ok());
    for (const SimModule& module : modules) {
        SCOPED_TRACE(module.Kind);
        const QList<QByteArray> expected =
            module.Kind == 4 ? QList<QByteArray>{plain} : QList<QByteArray>{store, plain};
        EXPECT_EQ(wordsTo(module.Serial), expected);
    }
    EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('|')).toStdString();

    // A module that stays silent to the store is named with its six-digit serial; the slots after it are
    // left, the ones before it were served.
    settings.Bus.Silent << 400001;
    settings.Bus.clearExchanges();
    (void)setup->WriteSetup(true);
    EXPECT_TRUE(told.join(QLatin1Char('|')).contains(QStringLiteral(" - 400001")))
        << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(wordsTo(360001), (QList<QByteArray>{store, plain}));
    EXPECT_TRUE(wordsTo(580001).isEmpty());
    EXPECT_TRUE(wordsTo(123456).isEmpty());
}
