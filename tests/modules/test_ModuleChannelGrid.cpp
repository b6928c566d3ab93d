// The channel grid widget driven by clicks on its real buttons and boxes, against the simulated logger's
// module: a tick reaches the module, a refused tick ends clear with one warning (the box's change is never
// handled twice), Check All in the Serial column takes only logged rows, the name button asks for the
// channel's dialog only for a module found on the bus, and the module buttons follow the kind.
#include "ModuleBusFixture.h"

#include "modules/TModuleChannelGrid.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace
{
class ModuleChannelGridTest : public ModuleBusTest
{
protected:
    void SetUp() override
    {
        ModuleBusTest::SetUp();
        for (int n = 1; n <= 10; ++n)
            channel(n).SetNameText(QStringLiteral("Chan %1").arg(n));
    }
    static void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
    }
    QStringList warnings() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            if (call.kind == MessageKind::Warning)
                texts << call.text;
        return texts;
    }
    TModuleGridOps ops{info, exchange, 0};
};
} // namespace

TEST_F(ModuleChannelGridTest, LayoutFollowsTheSlot)
{
    TModuleChannelGrid grid(info, ops, 1);
    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.rowCount(), 13);
    EXPECT_EQ(grid.item(0, 0)->text(), Translations::tr("IDS_CHANNEL"));
    EXPECT_EQ(grid.ButtonAt(3, 0)->text(), QStringLiteral("Chan 3"));
    ASSERT_TRUE(grid.BoxAt(10, TModuleChannelGrid::LogBoxes));
    EXPECT_EQ(grid.ButtonAt(11, 2)->text(), Translations::tr("IDS_CHECKALL"));
    EXPECT_EQ(grid.ButtonAt(12, 4)->text(), Translations::tr("IDS_UNCHECKALL"));
    EXPECT_FALSE(grid.ButtonAt(11, 0)); // an analogue module has no module buttons
    // Serial boxes wait for their channel to be logged.
    EXPECT_FALSE(grid.BoxAt(1, TModuleChannelGrid::SerialBoxes)->isEnabled());
}

TEST_F(ModuleChannelGridTest, LogTickReachesTheModuleAndTheLoadingDisplay)
{
    TModuleChannelGrid grid(info, ops, 1);
    QSignalSpy loading(&grid, &TModuleChannelGrid::loadingChanged);
    grid.show();
    click(grid.BoxAt(2, TModuleChannelGrid::LogBoxes));
    EXPECT_TRUE(channel(2).Logged());
    EXPECT_TRUE(grid.BoxAt(2, TModuleChannelGrid::LogBoxes)->isChecked());
    EXPECT_TRUE(grid.BoxAt(2, TModuleChannelGrid::SerialBoxes)->isEnabled());
    EXPECT_EQ(settings.Bus.parameter(Serial, ExtraGroup, 2).at(5), char(0x80));
    EXPECT_EQ(info.ModuleChannelCount, 1);
    EXPECT_EQ(loading.count(), 1);
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(ModuleChannelGridTest, RefusedTickEndsClearWithOneWarning)
{
    info.ModuleChannelCapacity = 1;
    info.ModuleChannelCount = 1;
    TModuleChannelGrid grid(info, ops, 1);
    grid.show();
    click(grid.BoxAt(4, TModuleChannelGrid::LogBoxes));
    EXPECT_FALSE(grid.BoxAt(4, TModuleChannelGrid::LogBoxes)->isChecked());
    EXPECT_FALSE(channel(4).Logged());
    EXPECT_EQ(info.ModuleChannelCount, 1);
    EXPECT_EQ(warnings().size(), 1);
    EXPECT_TRUE(settings.Bus.exchanges().isEmpty());

    // The module refusing the write: the box goes back and the protocol's message is shown once.
    info.ModuleChannelCount = 0;
    settings.Bus.WrongEcho << Serial;
    dialogs.clearCalls();
    click(grid.BoxAt(5, TModuleChannelGrid::LogBoxes));
    EXPECT_FALSE(grid.BoxAt(5, TModuleChannelGrid::LogBoxes)->isChecked());
    EXPECT_FALSE(channel(5).Logged());
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith(Translations::tr("IDS_MODULEWRITEFAIL")));
}

TEST_F(ModuleChannelGridTest, CheckAllSerialTakesOnlyLoggedRows)
{
    channel(3).SetLogged(true);
    channel(7).SetLogged(true);
    TModuleChannelGrid grid(info, ops, 1);
    grid.show();
    click(grid.ButtonAt(11, TModuleChannelGrid::SerialButtons));
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(grid.BoxAt(row, TModuleChannelGrid::SerialBoxes)->isChecked(), row == 3 || row == 7) << row;
    EXPECT_TRUE(settings.Bus.exchanges().isEmpty());
    click(grid.ButtonAt(12, TModuleChannelGrid::SerialButtons));
    EXPECT_FALSE(channel(3).SerialTicked);
}

TEST_F(ModuleChannelGridTest, NameButtonAsksForTheDialogOfAFoundModuleOnly)
{
    TModuleChannelGrid grid(info, ops, 1);
    QSignalSpy setup(&grid, &TModuleChannelGrid::channelSetupRequested);
    grid.show();
    click(grid.ButtonAt(3, 0));
    ASSERT_EQ(setup.count(), 1);
    EXPECT_EQ(setup[0][0].toInt(), 1);
    EXPECT_EQ(setup[0][1].toInt(), 2);
    info.Module(1).Scanned = false;
    click(grid.ButtonAt(3, 0));
    EXPECT_EQ(setup.count(), 1);
}

TEST_F(ModuleChannelGridTest, ModuleButtonsByKind)
{
    info.Module(1).Kind = 11;
    {
        TModuleChannelGrid grid(info, ops, 1);
        QSignalSpy baud(&grid, &TModuleChannelGrid::vehicleBaudRateRequested);
        grid.show();
        ASSERT_TRUE(grid.ButtonAt(11, 0));
        EXPECT_EQ(grid.ButtonAt(11, 0)->text(), Translations::tr("IDS_VEHICLEBAUDRATE"));
        click(grid.ButtonAt(11, 0));
        EXPECT_EQ(baud.count(), 1);
    }
    EXPECT_FALSE(TModuleChannelGrid(info, ops, 1, true).ButtonAt(11, 0)); // the logger's own interface

    info.Module(1).Kind = 41;
    TModuleChannelGrid grid(info, ops, 1);
    grid.show();
    EXPECT_EQ(grid.ButtonAt(12, 0)->text(), Translations::tr("IDS_OPCONFIG"));
    click(grid.ButtonAt(11, 0));
    ASSERT_EQ(settings.Bus.Commands.size(), 1);
    EXPECT_EQ(settings.Bus.Commands[0].second, hex("FF 00 00 00"));
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().last().text, Translations::tr("IDS_COLDSTARTOK"));
    EXPECT_TRUE(grid.isEnabled());
}
