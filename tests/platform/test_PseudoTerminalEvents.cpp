#include "platform/PseudoTerminalEvents.h"
#include "platform/Waiting.h"
#include "support/PseudoTerminal.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
/// The nodes of the devices a spy of deviceArrived or deviceRemoved saw.
QStringList nodes(const QSignalSpy& spy)
{
    QStringList seen;
    for (const QList<QVariant>& call : spy)
        seen << call.at(0).value<UsbDeviceInfo>().deviceNode;
    return seen;
}

bool waitForNode(const QSignalSpy& spy, const QString& node)
{
    return Waiting::waitUntil([&] { return nodes(spy).contains(node); }, 10000) == Waiting::WaitResult::Done;
}
} // namespace

// A terminal made and closed again is reported by its path, as a serial device without USB ids; other
// programs' terminals may come and go meanwhile.
TEST(PseudoTerminalEvents, ATerminalIsReportedAsItComesAndGoes)
{
    UsbMonitor monitor(std::make_unique<PseudoTerminalEvents>());
    QSignalSpy arrived(&monitor, &UsbMonitor::deviceArrived);
    QSignalSpy removed(&monitor, &UsbMonitor::deviceRemoved);
    ASSERT_TRUE(monitor.start());

    auto terminal = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(terminal->isOpen()) << terminal->errorString().toStdString();
    const QString path = terminal->slavePath();
    ASSERT_TRUE(waitForNode(arrived, path)) << nodes(arrived).join(' ').toStdString();
    const auto device = arrived.at(nodes(arrived).indexOf(path)).at(0).value<UsbDeviceInfo>();
    EXPECT_EQ(device.subsystem, QStringLiteral("tty"));
    EXPECT_FALSE(device.hasUsbIds);
    EXPECT_FALSE(nodes(removed).contains(path));

    terminal.reset();
    ASSERT_TRUE(waitForNode(removed, path)) << nodes(removed).join(' ').toStdString();
    EXPECT_FALSE(nodes(arrived).contains(QStringLiteral("/dev/pts/ptmx")));
}

// Entries of the watched folder other than the terminals' multiplexer are reported; a folder that is not
// there fails the start.
TEST(PseudoTerminalEvents, WatchesTheFolderItIsGiven)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    UsbMonitor monitor(std::make_unique<PseudoTerminalEvents>(folder.path()));
    QSignalSpy arrived(&monitor, &UsbMonitor::deviceArrived);
    QSignalSpy removed(&monitor, &UsbMonitor::deviceRemoved);
    ASSERT_TRUE(monitor.start());
    for (const char* name : {"ptmx", "7"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("7"))));
    ASSERT_TRUE(waitForNode(removed, folder.filePath(QStringLiteral("7"))));
    EXPECT_EQ(nodes(arrived), QStringList{folder.filePath(QStringLiteral("7"))});
    EXPECT_EQ(nodes(removed), QStringList{folder.filePath(QStringLiteral("7"))});

    UsbMonitor nowhere(std::make_unique<PseudoTerminalEvents>(folder.filePath(QStringLiteral("none"))));
    EXPECT_FALSE(nowhere.start());
}
