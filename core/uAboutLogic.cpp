/*
 * Builds the texts of the About windows and works out where such a window goes. The functions keep
 * no state between calls: the line builders put their argument into a translated text, and Caption
 * gets its name from ProgramName. For placement, NearestMonitor yields an index into the caller's
 * list, and CentreOn takes one monitor rectangle and returns a corner. The edition number picks
 * the contact texts in Contacts and also decides in SupportMailBody whether the mail carries any
 * logger and computer details.
 */
#include "uAboutLogic.h"

#include "uGlobal_Variables.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QFileInfo>

#include <limits>

namespace AboutLogic
{
QString ProgramName(const QString& programFile)
{
    const QFileInfo file(programFile);
    // Cuts at the last dot, so "tool.v2.exe" becomes "tool.v2". The test on the suffix keeps a
    // name that has no extension whole.
    return file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
}

QString Caption(const QString& programFile)
{
    return Translations::tr("IDS_ABOUT_CAPTION").arg(ProgramName(programFile));
}

QString VersionLine(const QString& version)
{
    return Translations::tr("IDS_HC_SOFTWARE") + QLatin1Char(' ') + version;
}

QString ProcessorLine(const QString& processor)
{
    return Translations::tr("IDS_ABOUT_PROCESSOR").arg(processor);
}

QString SpeedLine(const QString& speed)
{
    return Translations::tr("IDS_ABOUT_CPUSPEED").arg(speed);
}

QString TotalMemoryLine(quint64 bytes)
{
    // The division is done on integers before the conversion to double, so a started kilobyte is
    // dropped: 1536 bytes give 1, 1023 bytes give 0.
    return RegionalSettings::ShownNumber(double(bytes / 1024), 0) + Translations::tr("IDS_TOTALMEMORY");
}

QString AvailableMemoryLine(quint64 bytes)
{
    return RegionalSettings::ShownNumber(double(bytes / 1024), 0) + Translations::tr("IDS_FREEMEMORY");
}

QStringList CreditLines(const QString& program)
{
    return {Translations::tr("IDS_ABOUT_CREDITS"), QString(), QStringLiteral("Corvantis ") + program, QString(),
            Translations::tr("IDS_ABOUT_WRITTENBY")};
}

QString MailLine(const QString& address)
{
    return Translations::tr("IDS_ABOUT_EMAIL").arg(address);
}

QString WebLine(const QString& link)
{
    return Translations::tr("IDS_ABOUT_WEBSITE").arg(link);
}

int NearestMonitor(const std::vector<QRect>& monitors, const QRect& window)
{
    int best = 0;
    qint64 bestArea = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const QRect common = monitors[i].intersected(window);
        // Widened to 64 bits before the multiplication, so the product is not computed in int.
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        // Strictly greater, so of two monitors that show equal parts of the window the first in
        // the list wins.
        if (area > bestArea) {
            bestArea = area;
            best = int(i);
        }
    }
    // The area is still 0 when no monitor overlaps the window; the distance pass below then
    // decides. With an empty list both loops do nothing and the index stays 0, so the caller must
    // check the list before indexing it.
    if (bestArea > 0)
        return best;
    // Off every monitor: the one whose edge is closest to the window's centre.
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    const QPoint centre = window.center();
    for (size_t i = 0; i < monitors.size(); ++i) {
        const QRect& m = monitors[i];
        // Distance from the centre to the monitor's span, 0 while the centre lies within it. For a
        // monitor covering x 0 to 1919, a centre at 2000 gives 81 and a centre at -30 gives 30.
        const qint64 dx = centre.x() < m.left() ? m.left() - centre.x() : std::max(0, centre.x() - m.right());
        const qint64 dy = centre.y() < m.top() ? m.top() - centre.y() : std::max(0, centre.y() - m.bottom());
        // Squared distances order the monitors just as real ones would, so no root is needed. On a
        // tie the earlier monitor stays.
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = int(i);
        }
    }
    return best;
}

QPoint CentreOn(const QRect& monitor, const QSize& size)
{
    // Right and bottom as the edge after the last pixel.
    const int right = monitor.left() + monitor.width();
    const int bottom = monitor.top() + monitor.height();
    // With a monitor at 0 that is 1920 wide and a window 801 wide, the left is (0 + 1920 - 801) /
    // 2 = 559. A window larger than the monitor sticks out on both sides about equally.
    return {(monitor.left() + right - size.width()) / 2, (monitor.top() + bottom - size.height()) / 2};
}

TAboutContacts Contacts(int edition)
{
    // Editions 1 and 2 have their own texts; every other number, an unknown one included, gets the
    // default set. Only there do the shown mail address and the support address differ.
    switch (edition) {
    case 1:
        return {QStringLiteral("support@kestrane.example"), QStringLiteral("support@kestrane.example"),
                QStringLiteral("www.kestrane.example"), QStringLiteral("http://www.kestrane.example")};
    case 2:
        return {QStringLiteral("support@pellarmont.example"), QStringLiteral("support@pellarmont.example"),
                QStringLiteral("www.pellarmont.example"), QStringLiteral("http://www.pellarmont.example")};
    default:
        return {QStringLiteral("zavo@corvantis.example"), QStringLiteral("support@corvantis.example"),
                QStringLiteral("www.corvantis.example"), QStringLiteral("http://www.corvantis.example/zavo")};
    }
}

QString ModelWord(int model)
{
    static const char* const words[] = {"ZAVOKA ", "ZAVOLO ",      "ZAVOLORP ",          "ZAVOVesk ", "ZAVOProVesk ",
                                        "ZAVORP ", "ZAVO100RP ",   "Slip Angle Sensor ", "ZAVOTeko ", "ZVS-RN "};
    // The model number is the index into the table, so the order of the words must stay. The bound
    // 10 is the table's length and has to change with it.
    return model >= 0 && model < 10 ? QString::fromLatin1(words[model]) : QString();
}

QString SupportMailBody(const TGlobalVariables& globals)
{
    const QString crlf = QStringLiteral("\r\n");
    // These editions return before any logger or computer data is read, so their mail holds none
    // of it.
    if (globals.Constants.Edition == 1 || globals.Constants.Edition == 2)
        return crlf;
    const TZAVOType& logger = globals.ZAVOType;
    QString body = crlf;
    body += ModelWord(logger.Model) + QStringLiteral(" Serial Number - ") + logger.SerialNumber + crlf;
    body += QStringLiteral("Firmware Version - ") + logger.FirmwareVersion + QStringLiteral(" Revision ") +
            QString::number(logger.FirmwareRevision) + crlf;
    body += QStringLiteral("Hardware Revision - ") + QString::number(logger.HardwareRevision) + crlf;
    body += QStringLiteral("GPS Version - ") + logger.GPSVersion + crlf;
    body += crlf + QStringLiteral("Modules -") + crlf;
    // A module entry without a serial number is left out. The "Modules -" heading above is written
    // even if no entry follows.
    for (const TModules& module : logger.Modules)
        if (!module.SerialNumber.isEmpty())
            body += module.Name + QStringLiteral(" Serial Number - ") + module.SerialNumber +
                    QStringLiteral(" Firmware Revision - ") + module.Firmware + crlf;
    body += crlf;
    body += QStringLiteral("Software Version - ") + globals.VersionInfo.ProgramVersion + crlf;
    body += QStringLiteral("Computer Details - ") + globals.VersionInfo.WinVer.Text + crlf;
    body += QStringLiteral("Processor Details - ") + TVersionInfo::GetCPUText() + QLatin1Char(' ') +
            globals.VersionInfo.CPUSpeed() + crlf;
    return body;
}
} // namespace AboutLogic
