/*
 * Saves runs, exports them as a video-overlay file, a KML track or a route, and imports a KML
 * track. SaveRun and PrepareSave fill the save panel, whose save request leads to WriteFile; a
 * ".ksn" run goes to saveBinary instead. The exports check samples and positions first and share
 * askSavePath for the target. Text and binary saves run under cancelCheck and progress and end in
 * afterSave. The panel's ticks and comments, the stored sample range and m_currentFile carry over
 * between calls, so the panel has to be filled before WriteFile runs.
 */
#include "uZAV_ExportService.h"

#include "TAutoRoute.h"
#include "TKML_Export.h"
#include "TZAV_SavePanel.h"
#include "core/uFileDialogFolder.h"
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "uExportAutoRoute.h"
#include "uKML_Export.h"
#include "uKestrane_Writer.h"
#include "uZAV_File_Routines.h"
#include "uZAV_RunSlots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>

namespace {
// Handed to WriteFile in place of a path to ask for the video-overlay export.
const QString TrackVisionKeyword = QStringLiteral("TRACKVISIONEXPORT");
const QString TrackVisionName = QStringLiteral("_TrackVision");

using Translations::tr;

// The extension of a run's file name; a name such as "run.zav (2)" counts as ".zav".
QString runExtension(const QString& fileName)
{
    // For "run.zav (2)" the suffix is "zav (2)", and the first 4 characters of ".zav (2)" are
    // ".zav"; this counts on three-letter extensions. A name without an extension gives a lone
    // dot.
    QString suffix = QStringLiteral(".") + QFileInfo(fileName).suffix();
    if (suffix.contains(QStringLiteral(" (")))
        suffix = suffix.left(4);
    return suffix.toLower();
}

QString joinFilters(std::initializer_list<QString> filters)
{
    QStringList list(filters);
    // Qt's file dialogs expect two semicolons between filters.
    return list.join(QStringLiteral(";;"));
}
} // namespace

TZAV_ExportService::TZAV_ExportService(TGlobalVariables& globals, TMathsFunctions& maths, TZAV_File_Routines& routines)
    : m_globals(globals), m_maths(maths), m_routines(routines)
{
}

TZAV_ExportService::~TZAV_ExportService() { delete m_panel; }

TZAV_SavePanel* TZAV_ExportService::SavePanel() const { return m_panel; }

// Makes the panel on first use and hands out the same one while it exists. Its save request
// carries a slot but no path, and the empty name makes WriteFile ask for one.
TZAV_SavePanel& TZAV_ExportService::panel()
{
    if (!m_panel) {
        m_panel = new TZAV_SavePanel(Hooks.DialogParent);
        QObject::connect(m_panel, &TZAV_SavePanel::saveRequested, m_panel, [this](int slot) { (void)WriteFile(slot, {}); });
    }
    return *m_panel;
}

void TZAV_ExportService::error(const QString& text)
{
    dialogs().message(Hooks.DialogParent, MessageKind::Error, QString(), text, QMessageBox::Ok);
}

void TZAV_ExportService::information(const QString& text)
{
    dialogs().message(Hooks.DialogParent, MessageKind::Information, QString(), text, QMessageBox::Ok);
}

bool TZAV_ExportService::slot0Loaded()
{
    // Real-time mode is refused without a message, unlike an empty slot 0.
    if (m_globals.RealTimeMode)
        return false;
    if (m_globals.FileData.GetSampleCount(0) > 0)
        return true;
    information(tr("IDS_NOFILELOADED"));
    return false;
}

bool TZAV_ExportService::positioned(int slot)
{
    if (RunSlots::HasPositions(m_globals, slot))
        return true;
    // A track or the video overlay's positions would lie at 0 degrees, 0 degrees, and a route would be its
    // header alone.
    QString name;
    m_globals.FileData.GetFileName(slot, name);
    information(tr("IDS_NOPOSITIONS").arg(name));
    return false;
}

// True straight away for a path that does not exist yet. An existing file is replaced on Yes
// alone; a different answer counts as no.
bool TZAV_ExportService::confirmReplace(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return dialogs().message(Hooks.DialogParent, MessageKind::Question, QString(),
                             QDir::toNativeSeparators(path) + QLatin1Char(' ') + tr("IDS_FILEEXISTS") +
                                 QStringLiteral("\r\n") + tr("IDS_REPLACEQUERY"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString TZAV_ExportService::proposedName(const QString& suffix, const QString& ownName) const
{
    // Slot 1 is asked first, and slot 0 only when that gives no path.
    QString loaded = LoadedRunPath(m_globals, 1);
    if (loaded.isEmpty())
        loaded = LoadedRunPath(m_globals, 0);
    if (suffix.isEmpty()) // a save of the run: the file saved last, else the run's own
        return !m_currentFile.isEmpty() ? m_currentFile : !loaded.isEmpty() ? loaded : FileDialogFolder(m_globals);
    // An export: the run's name with the export's own extension, so that Enter never aims it at the recording.
    if (loaded.isEmpty())
        return FileDialogFolder(m_globals);
    const QFileInfo info(loaded);
    // completeBaseName drops just the last extension: "lap.1.zav" gives "lap.1.kml" for KML and
    // "lap.1_TrackVision.csv" for the overlay.
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + ownName + QLatin1Char('.') + suffix);
}

// Returns the chosen path, or an empty one when the user cancels the dialog or decides to keep an
// existing file. The loop comes round again in one case, an export aimed at the file of a loaded
// run.
QString TZAV_ExportService::askSavePath(const QString& filters, const QString& defaultSuffix, bool replaceSuffix,
                                        bool isExport, const QString& ownName)
{
    QString proposal = proposedName(isExport ? defaultSuffix : QString(), ownName);
    for (;;) {
        QString path = dialogs().saveFileName(Hooks.DialogParent, QString(), proposal, filters);
        if (path.isEmpty())
            return {};
        const QFileInfo info(path);
        // With replaceSuffix "lap.txt" becomes "lap.kml". Without it a typed extension is kept,
        // and only a bare "lap" gets the default one.
        if (replaceSuffix)
            path = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.') + defaultSuffix;
        else if (info.suffix().isEmpty())
            path += QLatin1Char('.') + defaultSuffix;
        // An export written over a file a run was loaded from would lose the recording.
        if (isExport && IsLoadedRunFile(m_globals, path)) {
            error(QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + tr("IDS_EXPORTOVERRUN"));
            // The next round offers the folder alone, so the refused name is not proposed again.
            proposal = QFileInfo(path).path();
            continue;
        }
        // Asked here, once the extension is settled, because the dialog saw the name as typed:
        // "lap" may turn out to be an existing "lap.csv".
        if (!confirmReplace(path))
            return {};
        return path;
    }
}

std::function<bool()> TZAV_ExportService::cancelCheck()
{
    // The check holds on to this service and must not outlive it. A result of true tells the
    // writer to stop.
    return [this] {
        // Events run first, so that a press of the cancel button can arrive before the request is
        // read below.
        if (Hooks.ProcessEvents)
            Hooks.ProcessEvents();
        else
            QCoreApplication::processEvents();
        if (!Progress().AbortRequested())
            return false;
        // A "No" lets the save go on without asking again at every later sample.
        Progress().ClearAbort();
        return dialogs().message(Hooks.DialogParent, MessageKind::Warning, QString(), tr("IDS_QUITLOAD"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
}

std::function<void(qint64, qint64)> TZAV_ExportService::progress(const QString& caption)
{
    // A request left over from an earlier operation would otherwise bring up the question at the
    // first check of this one.
    Progress().ClearAbort();
    Progress().Show(caption, tr("IDS_PLEASEWAIT"), 100);
    return [](qint64 done, qint64 total) {
        // Replaces the 100 given to Show with the real total at each report. Both counts are
        // 64-bit and are capped to fit an int.
        Progress().SetMaximum(int(std::min<qint64>(total, INT_MAX)));
        Progress().SetPosition(int(std::min<qint64>(done, INT_MAX)));
        Progress().SetCountText(tr("IDS_LINES_SAVED") + QLatin1Char(' ') + QString::number(done));
    };
}

void TZAV_ExportService::afterSave(int slot, const TWriteOutcome& outcome)
{
    // Hidden for every outcome, and before a failure puts up its message.
    Progress().Hide();
    switch (outcome.Status) {
    case TWriteStatus::Written:
        // Runs after a written overlay file too, since WriteFile ends here for both kinds.
        if (Hooks.RunRenamed)
            Hooks.RunRenamed(slot);
        if (m_panel)
            m_panel->close();
        break;
    case TWriteStatus::Cancelled:
        if (m_panel)
            m_panel->close();
        break;
    case TWriteStatus::Failed:
        // The panel stays open, so the user can choose another place.
        error(outcome.Message);
        break;
    }
}

void TZAV_ExportService::SaveRun(int tag)
{
    // The tag is used as the slot number, so only slots 1 to 4 can be saved this way.
    if (tag < 1 || tag > 4)
        return;
    // The hook may take the save over; its true ends the work here.
    if (Hooks.SaveInstead && Hooks.SaveInstead(tag))
        return;
    // Each run's own channels decide its boxes, so a compare run never gets columns of zeros.
    PrepareSave(tag, tag, -1, -1);
}

// Takes last before first, so mind the order of the arguments. Both are stored, because the
// panel's save request comes later and carries the slot alone. The reference slot has a say in the
// ticks and decides whether relative height is offered.
void TZAV_ExportService::PrepareSave(int slot, int referenceSlot, int last, int first)
{
    m_first = first;
    m_last = last;
    // An empty slot also closes a panel still open from an earlier request.
    if (m_globals.FileData.GetSampleCount(slot) <= 0) {
        information(tr("IDS_NORUNDATA"));
        if (m_panel)
            m_panel->close();
        return;
    }
    QString name;
    m_globals.FileData.GetFileName(slot, name);
    // Filled only while empty, so the file chosen in an earlier save stays the one proposed.
    if (m_currentFile.isEmpty())
        m_currentFile = LoadedRunPath(m_globals, slot);
    // A run from a binary file skips the panel and goes straight to the file dialog.
    if (runExtension(name) == QLatin1String(".ksn")) {
        (void)saveBinary(slot);
        return;
    }
    TSavePanelLayout layout;
    // The file's count is held to CANChannelCount, which keeps the loop within the program's
    // channels. Channels are numbered from 1, their names stored from index 0.
    layout.ModuleCount = std::min<int>(m_globals.FileData.CANChannelCount, CANChannelCount);
    for (int n = 1; n <= layout.ModuleCount; ++n)
        layout.ModuleNames[size_t(n - 1)] = m_globals.CANChannel(n)->Name;
    const TChannelBase* relative = m_globals.ChannelById(102);
    // False both when the channel does not exist and when it holds nothing for the reference slot.
    layout.RelativeHeightShown = relative != nullptr && relative->HasData(referenceSlot);
    layout.XYInFeet = m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    TZAV_SavePanel& savePanel = panel();
    // Ticks, layout and comments go in before the user can press save, as WriteFile reads the
    // channels and comments back from the panel.
    savePanel.Prepare(slot, TicksForSave(m_globals, slot, referenceSlot), layout);
    savePanel.SetComments(m_globals.FileData.Comments[size_t(slot)]);
    savePanel.show();
    savePanel.raise();
}

// An empty name asks for a path among the text formats, the overlay keyword asks for a ".csv"
// path, and any other name is written to without asking. False stands for a cancelled dialog, a
// cancelled write and a failed one alike.
bool TZAV_ExportService::WriteFile(int slot, const QString& fileName)
{
    const bool trackVision = fileName == TrackVisionKeyword;
    QString path = fileName;
    if (fileName.isEmpty() || trackVision) {
        const QString csv = fileFilter(tr("IDS_COMMADELIMITED"), {QStringLiteral("csv")});
        const QString filters =
            trackVision ? csv
                        : joinFilters({fileFilter(m_globals.Constants.Edition == 3 ? tr("IDS_DATAFILES")
                                                                                   : tr("IDS_ZAVODATAFILES"),
                                                  {QStringLiteral("zav")}),
                                       fileFilter(tr("IDS_CIRCUITFILES"), {QStringLiteral("cir")}), csv});
        // The video-overlay file is a comma-delimited file like a run saved as ".csv", but not the run: it is
        // offered under a name of its own.
        path = askSavePath(filters, trackVision ? QStringLiteral("csv") : QStringLiteral("zav"), false,
                           trackVision, trackVision ? TrackVisionName : QString());
        if (path.isEmpty())
            return false;
        // The overlay file is not the run: the run's next Save still offers the run's own file.
        if (!trackVision)
            m_currentFile = path;
    }
    // The channels written are the ones ticked in the panel, even when it is not on screen, so
    // each caller sets them beforehand.
    TZAV_SavePanel& savePanel = panel();
    TWriteSettings settings;
    settings.Slot = slot;
    // The overlay export ignores the range that PrepareSave stored last and passes -1 for both
    // ends.
    settings.First = trackVision ? -1 : m_first;
    settings.Last = trackVision ? -1 : m_last;
    settings.TrackVision = trackVision;
    settings.DecimalPoint = DecimalPoint;
    settings.Comments = savePanel.Comments();
    settings.Cancelled = cancelCheck();
    // Besides making the callback, this call shows the progress window and clears an old cancel
    // request, so it has to come before the write.
    settings.Progress = progress(tr("IDS_SAVING") + QStringLiteral(" :- ") + QFileInfo(path).fileName());
    const TWriteOutcome outcome = WriteTextRun(m_globals, path, savePanel.Channels(), settings);
    // The writer hands back comments of its own, and the panel takes them over after a successful
    // write.
    if (outcome.Status == TWriteStatus::Written)
        savePanel.SetComments(outcome.Comments);
    afterSave(slot, outcome);
    return outcome.Status == TWriteStatus::Written;
}

// Asks for the path first and lets its extension choose the writer, since a binary run may also be
// saved as text.
bool TZAV_ExportService::saveBinary(int slot)
{
    const QString filters =
        joinFilters({fileFilter(tr("IDS_KESTRANEBINARYFILES"), {QStringLiteral("ksn")}),
                     fileFilter(tr("IDS_ZAVODATAFILES"), {QStringLiteral("zav")}),
                     fileFilter(tr("IDS_CIRCUITFILES"), {QStringLiteral("cir")}),
                     fileFilter(tr("IDS_COMMADELIMITED"), {QStringLiteral("csv")})});
    const QString path = askSavePath(filters, QStringLiteral("ksn"), false, false);
    if (path.isEmpty())
        return false;
    m_currentFile = path;
    // The final extension decides, not the filter picked in the dialog; in capitals it counts as
    // binary too.
    if (QFileInfo(path).suffix().toLower() != QLatin1String("ksn")) {
        // A text kind chosen for a binary run: the boxes follow the run's own data.
        TZAV_SavePanel& savePanel = panel();
        // The panel is filled here but not shown, because WriteFile needs its ticks and comments.
        TSavePanelLayout layout;
        layout.ModuleCount = std::min<int>(m_globals.FileData.CANChannelCount, CANChannelCount);
        for (int n = 1; n <= layout.ModuleCount; ++n)
            layout.ModuleNames[size_t(n - 1)] = m_globals.CANChannel(n)->Name;
        savePanel.Prepare(slot, TicksForSaveAs(m_globals, slot), layout);
        savePanel.SetComments(m_globals.FileData.Comments[size_t(slot)]);
        // The path is already chosen and confirmed, so WriteFile does not ask again.
        return WriteFile(slot, path);
    }
    TBinaryWriteSettings settings;
    settings.Slot = slot;
    settings.First = m_first;
    settings.Last = m_last;
    settings.Cancelled = cancelCheck();
    settings.Progress = progress(tr("IDS_SAVING") + QStringLiteral(" :- ") + QFileInfo(path).fileName());
    const TWriteOutcome outcome = WriteBinaryRun(m_globals, path, m_routines.BinaryLayout(slot), settings);
    afterSave(slot, outcome);
    return outcome.Status == TWriteStatus::Written;
}

void TZAV_ExportService::ExportTrackVision()
{
    // Slot 0 has to hold samples, while the positions are checked in slot 1, the one written
    // below.
    if (!slot0Loaded() || !positioned(1))
        return;
    TSaveChannels trackVision;
    TickTrackVision(trackVision);
    // WriteFile takes its channels from the panel, so the overlay's ticks have to be there first.
    panel().Tick(trackVision);
    (void)WriteFile(1, TrackVisionKeyword);
}

// Collects all choices before writing: the ticked runs, two offsets for each, then the path.
// Cancelling the options window or the file dialog ends the export with nothing written.
void TZAV_ExportService::ExportKML()
{
    if (!slot0Loaded() || !positioned(0))
        return;
    TKML_Export window(Hooks.DialogParent);
    window.Setup(m_globals, Hooks.GraphOpen && Hooks.GraphOpen());
    const int result = Hooks.Exec ? Hooks.Exec(window) : window.exec();
    if (result != QDialog::Accepted)
        return;
    TKMLExportOptions options;
    const QString unit = m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet ? tr("IDS_FEET")
                                                                                                 : tr("IDS_METRES");
    // Reads the number in the C locale, so "1.5" works whatever the user's language. A cancelled
    // prompt or text that is not a number gives 0.0 and does not stop the export.
    const auto askOffset = [&](const char* titleKey) {
        const QString prompt = tr("IDS_OFFSET") + QLatin1Char(' ') + unit;
        std::optional<QString> text;
        if (Hooks.AskText) {
            text = Hooks.AskText(tr(titleKey), prompt);
        } else {
            bool ok = false;
            const QString typed = QInputDialog::getText(Hooks.DialogParent, tr(titleKey), prompt, QLineEdit::Normal,
                                                        QStringLiteral("0.0"), &ok);
            if (ok)
                text = typed;
        }
        bool ok = false;
        const double value = text ? QLocale::c().toDouble(text->trimmed(), &ok) : 0.0;
        return ok ? value : 0.0;
    };
    // Without an open graph, or without the colour hook, the runs keep the default colour of
    // TKMLRun.
    const bool withColours = Hooks.GraphOpen && Hooks.GraphOpen();
    for (int slot : window.TickedRuns()) {
        TKMLRun run;
        run.Slot = slot;
        run.OffsetX = askOffset("IDS_XOFFSET");
        run.OffsetY = askOffset("IDS_YOFFSET");
        if (withColours && Hooks.RunColour)
            run.Colour = Hooks.RunColour(slot);
        options.Runs.push_back(run);
    }
    options.Gates = window.GatesTicked();
    options.Brake = window.BrakeTicked();
    options.IconFolder = Hooks.IconFolder;
    // The first true makes askSavePath replace a typed extension with ".kml"; the second marks an
    // export, which may not overwrite a loaded run's file.
    const QString path = askSavePath(fileFilter(tr("IDS_GOOGLEEARTHKML"), {QStringLiteral("kml")}),
                                     QStringLiteral("kml"), true, true);
    if (path.isEmpty())
        return;
    // Runs above the point limit are announced one by one before the writing starts.
    for (const TKMLRun& run : options.Runs)
        if (m_globals.FileData.GetSampleCount(run.Slot) > KML::MaxTrackPoints)
            information(KML::SubsampleNotice(run.Slot));
    Progress().Show(tr("IDS_EXPORTINGDATA"), tr("IDS_PLEASEWAIT"), 100);
    options.Progress = [](qint64 done, qint64 total) {
        Progress().SetMaximum(int(std::min<qint64>(total, INT_MAX)));
        Progress().SetPosition(int(done));
        // Gives the windows a chance to repaint while the export keeps this thread busy.
        QCoreApplication::processEvents();
    };
    const TKMLExportOutcome outcome = WriteKMLFile(m_globals, path, options);
    Progress().Hide();
    if (!outcome.Ok)
        error(outcome.Message);
}

void TZAV_ExportService::ExportRoute()
{
    if (!slot0Loaded() || !positioned(0))
        return;
    TAutoRoute window(m_globals.FileData.GetLogRate(0), Hooks.DialogParent);
    // The export happens inside this callback, while the window is still open. False means the
    // entry gives no usable step at this log rate; a cancelled file dialog and a failed write both
    // return true, the latter after its message.
    window.ExportRate_ComboBoxChange = [this](int entry) {
        if (AutoRoute::Step(entry, m_globals.FileData.GetLogRate(0)) <= 0)
            return false;
        const QString path = askSavePath(fileFilter(tr("IDS_TEXTDOCUMENT"), {QStringLiteral("txt")}),
                                         QStringLiteral("txt"), false, true);
        if (path.isEmpty())
            return true;
        // The maximum is the sample count of slot 0, so the callback below can ignore the total it
        // is given.
        Progress().Show(tr("IDS_EXPORTINGDATA"), tr("IDS_PLEASEWAIT"), m_globals.FileData.GetSampleCount(0));
        const TRouteExportOutcome outcome =
            WriteRouteFile(m_globals, path, entry, DecimalPoint, [](qint64 done, qint64) {
                Progress().SetPosition(int(done));
                Progress().SetCountText(tr("IDS_LINES_SAVED") + QLatin1Char(' ') + QString::number(done));
            });
        Progress().Hide();
        if (!outcome.Ok)
            error(outcome.Message);
        return true;
    };
    (void)(Hooks.Exec ? Hooks.Exec(window) : window.exec());
}

void TZAV_ExportService::ImportKML()
{
    // Real-time mode ends the import without a message, before a file is asked for.
    if (m_globals.RealTimeMode)
        return;
    const QString path = dialogs().openFileName(Hooks.DialogParent, QString(), FileDialogFolder(m_globals),
                                                fileFilter(tr("IDS_GOOGLEEARTHKML"), {QStringLiteral("kml")}));
    if (path.isEmpty())
        return;
    // The whole file is read before any run is let go, so a bad file leaves everything as it was.
    const TKMLReadResult read = KML::ReadFile(path);
    if (!read.Track) {
        information(read.Message);
        return;
    }
    // Runs once the file has proved readable and before the first slot is cleared.
    if (Hooks.BeforeImport)
        Hooks.BeforeImport();
    // Slots 2 to 4 are emptied before the track goes in, so no compare run stays beside it.
    for (int slot = 2; slot <= 4; ++slot)
        (void)RunSlots::ClearRunSlot(m_globals, slot, false, TVar_To_Load(), 0);
    // The windows stay locked just while the track is applied, and are released whether or not
    // that succeeds.
    if (Hooks.LockWindows)
        Hooks.LockWindows(true);
    const bool applied = KML::ApplyTrack(m_globals, m_maths, *read.Track, path);
    if (Hooks.LockWindows)
        Hooks.LockWindows(false);
    // Shown after the windows are released. AfterImport still follows a failure, as slots 2 to 4
    // have been cleared by then.
    if (!applied)
        error(tr("IDS_INCORRECTFILEFORMAT"));
    if (Hooks.AfterImport)
        Hooks.AfterImport();
}
