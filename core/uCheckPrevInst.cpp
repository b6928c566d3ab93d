/*
 * Turns command lines into a queue of full paths and opens them one at a time through the target.
 * The constructor and HandOver both append to the queue; scheduleOpen arms a timer whose timeout
 * runs openQueued, which opens one file and arms the timer again while paths remain. Until
 * OnMainFormActivate sets the active flag, paths only collect in order. The bus side is separate:
 * it answers presence notices and announces the program's end.
 */
#include "uCheckPrevInst.h"

#include "platform/ProgramBus.h"
#include "uSingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcCheckPrevInst, "zavo.core.previnst", QtInfoMsg)

TCommandLineFileKind CommandLineFileKind(const QString& path)
{
    if (path.trimmed().isEmpty())
        return TCommandLineFileKind::None;
    // Only the part after the last dot counts, so "run.1.zav" gives "ZAV" and is a data file.
    const QString extension = QFileInfo(path).suffix().toUpper();
    if (extension == QLatin1String("ZAV") || extension == QLatin1String("KSN"))
        return TCommandLineFileKind::DataFile;
    if (extension == QLatin1String("SPL") || extension == QLatin1String("KSF"))
        return TCommandLineFileKind::SplitFile;
    if (extension == QLatin1String("CVF"))
        return TCommandLineFileKind::ConfigFile;
    if (extension == QLatin1String("TXT"))
        return TCommandLineFileKind::TextFile;
    return TCommandLineFileKind::Other;
}

QString JoinCommandLine(const QStringList& arguments)
{
    if (arguments.size() == 1)
        return arguments.front();
    return arguments.join(QLatin1Char(' ')).trimmed();
}

TCommandLineFile SplitCommandLinePath(const QString& path, const QString& workingFolder)
{
    if (path.isEmpty())
        return {};
    const QDir base(workingFolder.isEmpty() ? QDir::currentPath() : workingFolder);
    const QFileInfo info(base, path);
    // The path comes without a closing slash except for a root folder, hence the test below:
    // "/data/run.zav" gives "/data/" and "run.zav", "/run.zav" gives "/" and "run.zav". Callers
    // rely on Folder + FileName being the full path.
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return {info.fileName(), folder};
}

TCheckPrevInst::TCheckPrevInst(ICommandLineTarget& target, const QStringList& arguments, TSingleInstance* instance,
                               ProgramBus* bus, const QString& title, QObject* parent)
    : QObject(parent), m_target(target), m_bus(bus), m_title(title), m_retry(new QTimer(this))
{
    // Single shot, so one timeout opens at most one file; starting it again while it runs only
    // restarts the wait.
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &TCheckPrevInst::openQueued);
    const QString path = JoinCommandLine(arguments);
    if (!path.isEmpty()) {
        const TCommandLineFile file = SplitCommandLinePath(path);
        m_handOverFileName = file.FileName;
        m_handOverFolder = file.Folder;
        m_queue.append(file.Folder + file.FileName);
    }
    if (instance != nullptr) {
        connect(instance, &TSingleInstance::handOver, this, &TCheckPrevInst::HandOver);
        // These come after this start's own file in the queue. HandOver raises the main window, so
        // the target must already be able to do that during construction.
        for (const QStringList& early : instance->TakePending())
            HandOver(early);
    }
    if (m_bus != nullptr) {
        connect(m_bus, &ProgramBus::received, this, &TCheckPrevInst::answerNotice);
        if (!m_bus->join())
            qCWarning(lcCheckPrevInst) << "not on the program bus";
    }
}

TCheckPrevInst::~TCheckPrevInst()
{
    if (m_bus != nullptr && m_bus->joined()) {
        // Sent before leaving, while the program is still on the bus.
        m_bus->broadcast(QString::fromLatin1(ProgramBus::Closing), m_title);
        m_bus->leave();
    }
}

void TCheckPrevInst::OnMainFormActivate()
{
    m_active = true;
    scheduleOpen(0);
}

void TCheckPrevInst::HandOver(const QStringList& arguments)
{
    // The window comes forward whatever the running instance is busy with; the file waits its turn.
    m_target.RaiseMainWindow();
    const QString path = JoinCommandLine(arguments);
    qCInfo(lcCheckPrevInst) << "hand-over received:" << (path.isEmpty() ? QStringLiteral("(no file)") : path);
    if (path.isEmpty())
        return;
    // A later start hands over an absolute path (it resolves its own working folder before sending).
    const TCommandLineFile file = SplitCommandLinePath(path);
    m_handOverFileName = file.FileName;
    m_handOverFolder = file.Folder;
    m_queue.append(file.Folder + file.FileName);
    scheduleOpen(0);
}

void TCheckPrevInst::answerNotice(const QString& message, const QString& text)
{
    Q_UNUSED(text);
    if (message == QLatin1String(ProgramBus::IsAnyoneThere) && m_bus != nullptr)
        m_bus->broadcast(QString::fromLatin1(ProgramBus::YesIAm), m_title);
    // "yes I am" and "Closing" from other programs need nothing from us.
}

void TCheckPrevInst::scheduleOpen(int delayMs)
{
    if (!m_active || m_queue.isEmpty())
        return;
    m_retry->start(delayMs);
}

void TCheckPrevInst::openQueued()
{
    if (m_queue.isEmpty())
        return;
    // Never open inside another open, a dialog or a source switch: come back when it is over.
    if (!m_target.ReadyToOpen()) {
        // The path stays at the front of the queue, so the order is kept across retries.
        scheduleOpen(RetryIntervalMs);
        return;
    }
    // Taken out before the open: should that run an event loop, a hand-over arriving meanwhile
    // cannot open the same path twice.
    const QString path = m_queue.takeFirst();
    m_target.OpenCommandLineFile(CommandLineFileKind(path), path);
    scheduleOpen(0);
}
