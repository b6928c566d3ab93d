// The card format tool as the assembled program opens it from the Tools menu, on the system's block devices as
// a stand-in lsblk on the search path describes them.
#include "AssembledProgram.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
class AssembledFormatDisk : public AssembledProgram
{
protected:
    void TearDown() override
    {
        qputenv("PATH", m_path);
        AssembledProgram::TearDown();
    }
    /// Puts an lsblk first on the search path that prints \a json.
    void describeDevices(const QByteArray& json)
    {
        ASSERT_TRUE(m_bin.isValid());
        QFile described(m_bin.filePath(QStringLiteral("devices.json")));
        ASSERT_TRUE(described.open(QIODevice::WriteOnly));
        described.write(json);
        described.close();
        QFile lsblk(m_bin.filePath(QStringLiteral("lsblk")));
        ASSERT_TRUE(lsblk.open(QIODevice::WriteOnly));
        lsblk.write("#!/bin/sh\ncat '" + described.fileName().toLocal8Bit() + "'\n");
        lsblk.close();
        ASSERT_TRUE(lsblk.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_path);
    }

private:
    QByteArray m_path = qgetenv("PATH");
    QTemporaryDir m_bin;
};

struct FormatWindowSeen {
    QString caption;
    bool modal = false;
    int listed = -1;
    bool noCardShown = false;
    QString noCardText;
};

// Opens the tool through its item and reads the modal window as it shows.
FormatWindowSeen openFormatWindow(QAction* item)
{
    FormatWindowSeen seen;
    // The listing runs the event loop before the window shows: wait for the modal window itself.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || window->objectName() != QStringLiteral("FormatDisk"))
            return;
        poll.stop();
        seen.caption = window->windowTitle();
        seen.modal = window->isModal();
        if (auto* list = window->findChild<QListWidget*>(QStringLiteral("ListBox1")))
            seen.listed = list->count();
        if (auto* label = window->findChild<QLabel*>(QStringLiteral("NoCard_Label"))) {
            seen.noCardShown = label->isVisible();
            seen.noCardText = label->text();
        }
        window->reject();
    });
    poll.start();
    // Should the window not open, the item returns at once and the checks fail.
    item->trigger();
    return seen;
}
} // namespace

TEST_F(AssembledFormatDisk, FormatItemOpensTheFormatWindowModallyAndSaysWhenNoCardIsThere)
{
    const QByteArray card = R"({"blockdevices": [{"kname": "sdx", "path": "/dev/sdx", "maj:min": "8:112", "type": "disk",
        "rm": true, "hotplug": true, "tran": "usb", "size": 1001390080, "log-sec": 512, "mountpoints": [null],
        "fstype": null, "model": "Card Reader", "pkname": null}]})";
    const QByteArray fixedOnly = R"({"blockdevices": [{"kname": "vda", "path": "/dev/vda", "maj:min": "254:0",
        "type": "disk", "rm": false, "hotplug": false, "tran": null, "size": 21474836480, "log-sec": 512,
        "mountpoints": ["/"], "fstype": "ext4", "model": null, "pkname": null}]})";
    struct Case {
        const char* name;
        QByteArray devices;
        int listed;
    };
    const Case cases[] = {{"a card reader", card, 1}, {"a system disk only", fixedOnly, 0}, {"nothing", R"({"blockdevices": []})", 0}};
    start();
    QAction* item = main->Item(QStringLiteral("Format_Item"));
    ASSERT_NE(item, nullptr);
    emit main->Item(QStringLiteral("Tools_Item"))->menu()->aboutToShow();
    EXPECT_TRUE(main->Item(QStringLiteral("Tools_Item"))->menu()->actions().contains(item));
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), QStringLiteral("Format Compact Flash"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        describeDevices(c.devices);
        const FormatWindowSeen seen = openFormatWindow(item);
        EXPECT_EQ(seen.caption, QStringLiteral("Format Disk"));
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.listed, c.listed);
        EXPECT_EQ(seen.noCardShown, c.listed == 0);
        EXPECT_EQ(seen.noCardText,
                  QStringLiteral("No removable card was found. Put the card in its reader and open this window again."));
    }
}
