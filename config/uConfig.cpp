/*
 * Moves the program's settings between its live state and sectioned text files. Saving captures
 * globals, the logger session and open windows into plain structs, which section writers turn into
 * text for SaveBytes(). Loading runs the other way: readFile() yields a TConfigText, a section
 * reader fills a struct from it, and an apply step puts that struct into the globals, windows or
 * logger. Windows are reached through the callbacks in m_hooks, which may be unset and are tested
 * before use. Windows open before their settings are applied, because opening one sets its own
 * starting values.
 */
#include "uConfig.h"

#include "config/uConfigDialog.h"

#include "reports/uBuiltInTests.h"
#include "reports/uRepGen.h"

#include "loggersetup/uLoggerSetup.h"
#include "modules/uModuleGridOps.h"

#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"

#include "core/uChannelStorage.h"
#include "core/uGlobal_Variables.h"
#include "core/uMemoryStore.h"
#include "core/uRegistryRoutines.h"
#include "core/uWindowPositions.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>

using namespace ConfigFile;

namespace
{
// Entries under this key are named after a saved test file and hold its folder.
// SaveReportSettings() and SaveSections() add one after a successful save.
const QString PickTestSection = QStringLiteral("\\Report Generator\\Pick Test");
const QString RepGenDefaultsFile = QStringLiteral("RepGen.cvf");
// Serves for more than message texts: LoggerSectionLines() splits the writer's bytes at it, so it
// has to stay equal to the line ending that TConfigWriter puts out.
const QString CrLf = QStringLiteral("\r\n");

// Only the first line depends on the section; the two lines below it are the same for each section
// that is too new to read.
QString threeLines(const char* first)
{
    return Translations::tr(first) + CrLf + Translations::tr("IDS_FORMAT_NOTRECOGNISED") + CrLf +
           Translations::tr("IDS_PLEASEUPGTRADE");
}

// The pattern is joined on here rather than left to the translated text, so a translation cannot
// change which files the dialogs list.
QString fileFilter()
{
    return Translations::tr("IDS_CONFIG_FILTER") + QStringLiteral(" (*.cvf)");
}
} // namespace

// The globals are held by reference and must outlive this object; the callbacks are moved in and
// belong to it.
TConfig::TConfig(TGlobalVariables& globals, TConfigHooks hooks) : m_globals(globals), m_hooks(std::move(hooks)) {}

TConfig::~TConfig() = default;

QString TConfig::DefaultSettingsFolder()
{
    return ProgramFolders().path(ProgramFolders::Folder::DefaultSettings);
}

QString TConfig::SavedTestsFolder()
{
    return ProgramFolders().path(ProgramFolders::Folder::SavedTests);
}

// Without open this only looks and never brings a window up. With open it asks for one and then
// looks a second time, because the opening callback hands nothing back. The result can still be
// null, so callers have to test it.
TRepGen* TConfig::reportGenerator(bool open)
{
    TRepGen* window = m_hooks.ReportGenerator ? m_hooks.ReportGenerator() : nullptr;
    if (window == nullptr && open && m_hooks.OpenReportGenerator) {
        m_hooks.OpenReportGenerator();
        window = m_hooks.ReportGenerator ? m_hooks.ReportGenerator() : nullptr;
    }
    return window;
}

void TConfig::error(const QString& text)
{
    dialogs().message(m_hooks.DialogParent, MessageKind::Error, Translations::tr("IDS_LOADCONFIG"), text,
                      QMessageBox::Ok);
}

void TConfig::saveError(const QString& text)
{
    dialogs().message(m_hooks.DialogParent, MessageKind::Error, Translations::tr("IDS_SAVECONFIG"), text,
                      QMessageBox::Ok);
}

namespace
{
// Why a file could not be read, with its name.
QString readFailure(const TReadOutcome& outcome, const QString& path)
{
    // Shown in the platform's own notation, with backslashes on Windows, while paths inside the
    // program keep forward slashes.
    const QString name = QDir::toNativeSeparators(path);
    switch (outcome.Error) {
    case ReadError::EmptyFile:
        return Translations::tr("IDS_INVALID_FILE") + QStringLiteral(": ") + name + CrLf +
               Translations::tr("IDS_CONFIG_EMPTYFILE");
    case ReadError::InvalidFile: {
        // Enough of the line to recognise it; what a binary file holds there is shown as "?".
        constexpr qsizetype Shown = 40;
        QString line = outcome.FirstLine.left(Shown);
        for (QChar& c : line)
            if (!c.isPrint())
                c = QLatin1Char('?');
        // Measured on the whole line, not on the shortened copy: 40 characters are shown as they
        // are, 41 become the first 40 and three dots.
        if (outcome.FirstLine.size() > Shown)
            line += QStringLiteral("...");
        return Translations::tr("IDS_INVALID_FILE") + QStringLiteral(": ") + name + CrLf +
               Translations::tr("IDS_CONFIG_NOVERSIONLINE").arg(line, VersionLine());
    }
    // None shares the general message, since readFile() comes here only when no text was returned.
    case ReadError::CannotOpen:
    case ReadError::None:
        break;
    }
    return Translations::tr("IDS_CANT_OPEN") + QLatin1Char(' ') + name;
}
} // namespace

// An empty result means the file gave no text. The user has then been told already, unless quiet
// was asked for, so callers add no message of their own.
std::optional<TConfigText> TConfig::readFile(const QString& path, bool quiet)
{
    TReadOutcome outcome = ReadConfigFile(path);
    if (outcome.Text)
        return std::move(outcome.Text);
    if (!quiet)
        error(readFailure(outcome, path));
    return std::nullopt;
}

// The key is used only when the section is too new, and the line number, title and file only when
// a line is bad. Title and file name go into one arg() call so that a percent sign followed by a
// digit in the title is not taken for the file name's place.
void TConfig::sectionError(bool tooNew, const char* tooNewKey, int lineNumber, const QString& lineTitle,
                           const QString& fileName)
{
    if (tooNew)
        error(threeLines(tooNewKey));
    else
        error(Translations::tr("IDS_CONFIG_BADLINE")
                  .arg(lineNumber)
                  .arg(lineTitle, QDir::toNativeSeparators(fileName)));
}

// ---- graph channels and axes -----------------------------------------------------------------------------

bool TConfig::applyChannelAxis(const TConfigText& text, const QString& fileName)
{
    // A trial read into a copy of the current settings. A damaged or too new section is found
    // here, before the graph is opened or a global is touched.
    TChannelAxisSettings settings = CaptureChannelAxis(m_globals);
    const TChannelAxisReadResult checked = ReadChannelAxisSection(text, true, settings);
    if (checked.State != TChannelAxisReadResult::Status::Read) {
        if (checked.State != TChannelAxisReadResult::Status::NoSection)
            sectionError(checked.State == TChannelAxisReadResult::Status::TooNew, "IDS_CANTLOADCHANNEL",
                         checked.LineNumber, checked.LineTitle, fileName);
        return false;
    }
    // Opening the graph sets its own starting layout, which the file's then replaces.
    if (!graphOpen() && m_hooks.OpenGraph)
        m_hooks.OpenGraph();
    // Captured a second time because opening the graph may have changed the globals, and what the
    // trial copy holds is from before that. The same text passed the check above, so its result is
    // not looked at again.
    settings = CaptureChannelAxis(m_globals);
    (void)ReadChannelAxisSection(text, true, settings);
    ApplyChannelAxis(settings, true, m_globals);
    if (graphOpen() && m_hooks.RebuildGraph)
        m_hooks.RebuildGraph();
    return true;
}

// ---- desktop --------------------------------------------------------------------------------------------

namespace
{
// Corner and size are measured differently: Top and Left belong to the frame, Height and Width to
// the area inside it. The fields are filled in the order top, left, height, width. place() has to
// undo exactly this.
TWindowPlace placeOf(const QWidget& window, const QWidget* main)
{
    // By the frame, also of a window the window manager has not framed yet, as the user gave it.
    const QRect frame = StoredWindowFrame(window, main);
    // How much wider the expected frame is than the stored one; it comes off the inside width as
    // well. With a stored frame of 800, an expected one of 820 and an inside of 812, the
    // difference is 20 and 792 is recorded.
    const int widened = ExpectedWindowFrame(window, main).width() - frame.width();
    return {frame.y(), frame.x(), window.height(), window.width() - widened};
}

// The layout's windows below the strip go down together as far as the strip, which may have grown since the
// layout was stored, reaches into them: none covers the strip's items, and none covers another it did not.
void keepBelowStrip(TDesktopBlock& block, const QWidget& main)
{
    // The main window's frame is the strip the others must stay clear of. It is measured where the
    // window stands now, so applyDesktop() moves the main window before it calls this.
    const QRect strip = ExpectedWindowFrame(main, &main);
    const QMargins margins = WindowFrameMargins(main);
    const QRect area = main.screen() != nullptr ? main.screen()->availableGeometry() : QRect();
    // Pointers into the block itself, so the new positions can be written straight back. Places
    // the layout does not hold are left out.
    std::vector<TWindowPlace*> places;
    for (std::optional<TWindowPlace>* p : {&block.ReportGenerator, &block.GraphChart, &block.GraphGrid,
                                           &block.GraphMap, &block.DriftResults, &block.DriftMeter, &block.DriftG})
        if (p->has_value()) places.push_back(&**p);
    // The order here is a contract with the loops below: first the places, then the live windows,
    // then disk logging. The results are matched by position alone, so a new kind of window must
    // be added at the same point in both halves.
    QList<QRect> frames;
    // Places store the inside size, so the frame's margins are added to get the area really
    // covered. A size of zero or less means that none was stored and counts as one pixel, since an
    // empty rectangle would cover nothing.
    for (const TWindowPlace* p : places)
        frames.append(QRect(QPoint(p->Left, p->Top),
                            QSize(std::max(1, p->Width), std::max(1, p->Height)).grownBy(margins)));
    // Right and Bottom lie one past the last pixel, while a QRect built from two points includes
    // both. Left 100 and Right 500 therefore become the columns 100 to 499, 400 wide.
    for (const TZAVOLiveData& record : block.LiveWindows)
        frames.append(QRect(QPoint(record.Left, record.Top), QPoint(record.Right - 1, record.Bottom - 1)));
    // Its width is its own: only its corner is stored. 0 0 leaves it where it opens.
    const bool diskLogging = block.DiskLogging && block.DiskLogging->Top > 0 && block.DiskLogging->Left > 0;
    if (diskLogging) frames.append(QRect(block.DiskLogging->Left, block.DiskLogging->Top, 1, 1));
    // Takes all frames in one call, because they have to move in relation to each other as well as
    // to the strip.
    const QList<QRect> placed = LayoutBelowStrip(frames, strip, area);
    qsizetype at = 0;
    for (TWindowPlace* p : places) {
        const QRect& frame = placed[at++];
        p->Top = frame.top();
        // The margins added above come off again, as the height is that of the inside. A height of
        // zero stays zero, so that place() still sees a place without a size.
        if (p->Height > 0) p->Height = frame.height() - margins.top() - margins.bottom();
    }
    for (TZAVOLiveData& record : block.LiveWindows) {
        const QRect& frame = placed[at++];
        record.Top = frame.top();
        // Back to one past the last pixel. A record from 50 to 250 is 200 high; moved to 80
        // without a change of height it ends at 280.
        record.Bottom = frame.top() + frame.height();
    }
    // After both loops the index stands on the last frame, which exists only if the same condition
    // appended it above.
    if (diskLogging) block.DiskLogging->Top = placed[at].top();
}

// A null window or a missing place is simply skipped, so callers can pass a callback's result and
// an optional field without testing either. Without withSize, or when a stored side is not above
// zero, an invalid QSize is handed on in place of a size.
void place(QWidget* window, const std::optional<TWindowPlace>& p, const QWidget* main, bool withSize = true)
{
    if (window == nullptr || !p)
        return;
    // The stored corner is the frame's, the size the inside's, as placeOf() took them.
    const QSize size = withSize && p->Width > 0 && p->Height > 0 ? QSize(p->Width, p->Height) : QSize();
    RestoreWindowFrame(*window, QPoint(p->Left, p->Top), size, main);
}
} // namespace

// Decides whether drift windows are recorded and restored, and which window opens for the file
// source when there is no saved layout.
bool TConfig::driftEdition() const
{
    const quint8 edition = m_globals.Constants.Edition;
    return edition == 1 || edition == 2;
}

// The flag need not be the current source: applyDesktop() and SaveSections() pass the opposite one
// to reach the other source's file.
QString TConfig::sourceDefaultsFile(bool loggerSource)
{
    return QDir(DefaultSettingsFolder())
        .filePath(loggerSource ? QStringLiteral("ZAVO Source.cvf") : QStringLiteral("File Source.cvf"));
}

// Records what is open and opens nothing itself: the report generator, disk logging and the drift
// windows are asked for without the open flag. A window that is not there leaves its field empty,
// and applyDesktop() reads an empty field as a window the layout does not have.
TDesktopBlock TConfig::captureDesktop()
{
    TDesktopBlock block;
    block.LoggerSource = m_globals.RealTimeMode;
    if (m_hooks.DialogParent != nullptr)
        block.Main = placeOf(*m_hooks.DialogParent, m_hooks.DialogParent);
    if (TRepGen* window = reportGenerator(false))
        block.ReportGenerator = placeOf(*window, m_hooks.DialogParent);
    // Graph places are recorded for the file source only; a logger layout leaves them empty even
    // while a graph is open.
    if (!block.LoggerSource && graphOpen() && m_hooks.GraphWindow) {
        // The position in this list is the index given to the callback: 0 chart, 1 grid, 2 map.
        // applyDesktop() uses the same numbers.
        std::optional<TWindowPlace>* fields[] = {&block.GraphChart, &block.GraphGrid, &block.GraphMap};
        for (int w = 0; w < 3; ++w)
            if (QWidget* window = m_hooks.GraphWindow(w))
                *fields[w] = placeOf(*window, m_hooks.DialogParent);
    }
    if (TZAVODataMenu* manager = m_hooks.LiveWindows ? m_hooks.LiveWindows() : nullptr) {
        // Each record holds the place its window was last put at by the user or the program, within the user's
        // reach; where a window stands now may be the window manager's own placing of it.
        block.LiveWindows = manager->Records();
    }
    if (QWidget* window = m_hooks.DiskLogging ? m_hooks.DiskLogging(false) : nullptr)
        block.DiskLogging = placeOf(*window, m_hooks.DialogParent);
    if (driftEdition() && m_hooks.DriftWindow) {
        // Indexes 0, 1 and 2 again, as applyDesktop() passes them to the same callback.
        std::optional<TWindowPlace>* fields[] = {&block.DriftResults, &block.DriftMeter, &block.DriftG};
        for (int w = 0; w < 3; ++w)
            if (QWidget* window = m_hooks.DriftWindow(w, false))
                *fields[w] = placeOf(*window, m_hooks.DialogParent);
    }
    return block;
}

// Applies the block for the current source. With updateOther the other source's block in the file
// replaces that source's defaults file. With keepReportGenerator an open report generator survives
// a layout that has none. With quiet no message is shown. The result is true only if a layout for
// the current source was applied.
bool TConfig::applyDesktop(const TConfigText& text, const QString& fileName, bool updateOther,
                           bool keepReportGenerator, bool quiet)
{
    const bool loggerSource = m_globals.RealTimeMode;
    const TDesktopReadResult read = ReadDesktopSection(text, loggerSource);
    using Status = TDesktopReadResult::Status;
    // Left before anything is closed, moved or saved, so a section that cannot be read changes
    // nothing.
    if (read.State == Status::TooNew || read.State == Status::BadLine) {
        if (!quiet)
            sectionError(read.State == Status::TooNew, "IDS_CANTLOADLAYOUT", read.LineNumber, read.LineTitle,
                         fileName);
        return false;
    }
    // The other source's saved layout is only replaced by one the file holds.
    if (updateOther && !read.OtherBlock.isEmpty() && QDir().mkpath(DefaultSettingsFolder())) {
        const QString message = SaveBytes(sourceDefaultsFile(!loggerSource), SourceDefaultsBytes(read.OtherBlock));
        if (!message.isEmpty() && !quiet)
            error(message);
    }
    // Without a block for the current source the windows stay as they are, although the other
    // source's file may have been written just above.
    if (read.State != Status::Read)
        return false;
    // A copy, because keepBelowStrip() rewrites positions in it.
    TDesktopBlock block = read.Block;
    TZAVODataMenu* manager = m_hooks.LiveWindows ? m_hooks.LiveWindows() : nullptr;
    // The live windows close even if the layout holds none, so that afterwards only the ones
    // restored from its records are open.
    if (manager != nullptr)
        manager->CloseAllWindows();
    if (QWidget* main = m_hooks.DialogParent; main != nullptr && block.Main) {
        // The main window takes its corner and width from the layout but keeps its present height.
        // A stored width of zero leaves the width alone too.
        const int width = block.Main->Width > 0 ? block.Main->Width : main->width();
        MoveWindowFrame(*main, QPoint(block.Main->Left, block.Main->Top), QSize(width, main->height()));
    }
    // Comes after the main window's move and before the other windows are placed: the strip has to
    // be where it will stay, and the corrected positions have to be in the block when they are
    // used.
    if (const QWidget* main = m_hooks.DialogParent; main != nullptr && main->isVisible())
        keepBelowStrip(block, *main);
    if (block.ReportGenerator) {
        place(reportGenerator(true), block.ReportGenerator, m_hooks.DialogParent);
    } else if (!keepReportGenerator) {
        // Looked up without opening, since there is no point in bringing a window up to close it.
        if (TRepGen* window = reportGenerator(false))
            window->close();
    }
    // Only a stored chart opens the graph. A layout without one does not close an open graph, and
    // places for the grid or map do not open it by themselves.
    if (block.GraphChart && !graphOpen() && m_hooks.OpenGraph)
        m_hooks.OpenGraph();
    // The callback may return null for a window that does not exist; place() passes over it.
    if (m_hooks.GraphWindow) {
        place(m_hooks.GraphWindow(0), block.GraphChart, m_hooks.DialogParent);
        place(m_hooks.GraphWindow(1), block.GraphGrid, m_hooks.DialogParent);
        place(m_hooks.GraphWindow(2), block.GraphMap, m_hooks.DialogParent);
    }
    if (manager != nullptr)
        for (const TZAVOLiveData& record : block.LiveWindows)
            (void)manager->Restore(record);
    if (block.DiskLogging && m_hooks.DiskLogging) {
        // Opened whenever the layout mentions it, even when the stored corner is not used.
        QWidget* window = m_hooks.DiskLogging(true);
        // 0 0 leaves it where it opens.
        if (window != nullptr && block.DiskLogging->Top > 0 && block.DiskLogging->Left > 0)
            RestoreWindowFrame(*window, QPoint(block.DiskLogging->Left, block.DiskLogging->Top), QSize(),
                               m_hooks.DialogParent);
    }
    // The second argument opens a window only if the layout has a place for it. For the others the
    // callback may still return an open window, which place() then leaves where it is.
    if (driftEdition() && m_hooks.DriftWindow) {
        // Only the corner is restored for this window; its stored size is ignored.
        place(m_hooks.DriftWindow(0, block.DriftResults.has_value()), block.DriftResults, m_hooks.DialogParent,
              false);
        place(m_hooks.DriftWindow(1, block.DriftMeter.has_value()), block.DriftMeter, m_hooks.DialogParent);
        place(m_hooks.DriftWindow(2, block.DriftG.has_value()), block.DriftG, m_hooks.DialogParent);
    }
    return true;
}

// Shows no message, leaves the other source's defaults file alone and does not close an open
// report generator. The result tells the caller whether the layout was applied.
bool TConfig::LoadLayoutFile(const QString& path)
{
    const std::optional<TConfigText> text = readFile(path, true);
    return text && applyDesktop(*text, path, false, true, true);
}

// Only a missing file leads to the built-in set of windows. A file that is there but cannot be
// read or applied leaves the desktop as it is, without a message. An open report generator is
// closed if the saved layout has none.
void TConfig::LoadSourceDefaults()
{
    const QString path = sourceDefaultsFile(m_globals.RealTimeMode);
    if (!QFileInfo::exists(path)) {
        openSourceDefaultWindows();
        return;
    }
    if (const std::optional<TConfigText> text = readFile(path, true))
        (void)applyDesktop(*text, path, false, false, true);
}

// The logger source gets the report generator and the default live windows. The file source gets
// the graph in a drift edition; in the others it gets the report generator with the acceleration
// test run in it.
void TConfig::openSourceDefaultWindows()
{
    if (m_globals.RealTimeMode) {
        if (m_hooks.OpenReportGenerator)
            m_hooks.OpenReportGenerator();
        if (TZAVODataMenu* manager = m_hooks.LiveWindows ? m_hooks.LiveWindows() : nullptr)
            manager->CreateDefaultLayout();
    } else if (driftEdition()) {
        if (m_hooks.OpenGraph)
            m_hooks.OpenGraph();
    } else if (m_hooks.OpenReportGenerator) {
        m_hooks.OpenReportGenerator();
        if (m_hooks.RunAccelTest)
            m_hooks.RunAccelTest();
    }
}

bool TConfig::SaveSourceDefaults()
{
    const QString folder = DefaultSettingsFolder();
    if (!QDir().mkpath(folder)) {
        // Fetched before the message is put together, since translating or showing text may make
        // system calls that replace the last error.
        const QString reason = qt_error_string(); // the system's word on the last call that failed
        saveError(Translations::tr("IDS_CFG_CANNOTCREATEDIR") + QLatin1Char(' ') +
              QDir::toNativeSeparators(folder) + QStringLiteral("\r\n") + reason);
        return false;
    }
    // The source is taken from the captured block and not asked for again, so the file name and
    // the layout in it belong to the same source.
    const TDesktopBlock block = captureDesktop();
    const QString failure =
        SaveBytes(sourceDefaultsFile(block.LoggerSource), SourceDefaultsBytes(DesktopBlockLines(block)));
    if (!failure.isEmpty()) {
        saveError(Translations::tr("IDS_CFG_ERRORASSIGNING") + QStringLiteral("\r\n") + failure);
        return false;
    }
    return true;
}

// ---- graph defaults --------------------------------------------------------------------------------------

QString TConfig::GraphDefaultsFile()
{
    return QDir(DefaultSettingsFolder()).filePath(QStringLiteral("Graph Settings.cvf"));
}

// Without withAdvanced only the channel and axis part is used, itself read and applied with that
// flag, and the look of the graph stays as it is. If there is no file yet, the built-in defaults
// are applied and then saved as the first one.
void TConfig::LoadGraphDefaults(bool withAdvanced)
{
    const QString path = GraphDefaultsFile();
    if (!QFileInfo::exists(path)) {
        ApplyChannelDefaults(m_globals);
        putAdvancedGraph(TAdvancedGraphSettings{});
        (void)SaveGraphDefaults();
        return;
    }
    // Read without a word: the graph opens whatever the file holds, and a damaged file is replaced when
    // the graph closes.
    const std::optional<TConfigText> text = readFile(path, true);
    if (!text)
        return;
    // The reader works on a copy of the current settings, which is applied only if the whole
    // section was read. A damaged section thus leaves the globals alone, and the advanced section
    // below is still tried.
    TChannelAxisSettings axes = CaptureChannelAxis(m_globals);
    if (ReadChannelAxisSection(*text, withAdvanced, axes).State == TChannelAxisReadResult::Status::Read)
        ApplyChannelAxis(axes, withAdvanced, m_globals);
    if (!withAdvanced)
        return;
    TAdvancedGraphSettings look = captureAdvancedGraph();
    if (ReadAdvancedGraphSection(*text, speedRunColours(), look).State == TAdvancedGraphReadResult::Status::Read)
        putAdvancedGraph(look);
}

// Failures go to the log at most and never to the user, because this also runs as a side effect of
// loading. Callers that care can use the result.
bool TConfig::SaveGraphDefaults()
{
    if (!QDir().mkpath(DefaultSettingsFolder()))
        return false;
    TConfigWriter writer;
    // Names the same two sections, in the same order, that are written below; a section added
    // there has to be listed here as well.
    writer.Frame({Section::ChannelAxis, Section::AdvancedGraph});
    WriteChannelAxisSection(writer, CaptureChannelAxis(m_globals));
    WriteAdvancedGraphSection(writer, captureAdvancedGraph());
    const QString message = SaveBytes(GraphDefaultsFile(), writer.Bytes());
    if (!message.isEmpty())
        qWarning("graph defaults not saved: %s", qPrintable(message));
    return message.isEmpty();
}

// ---- advanced graph settings ----------------------------------------------------------------------------

TAdvancedGraphSettings TConfig::captureAdvancedGraph() const
{
    // Built in layers. The look that was last put is the base and supplies whatever no other place
    // holds. The margins come from the globals, and cursor and background from the graph if it
    // reports a look; otherwise the remembered ones stand.
    TAdvancedGraphSettings s = m_chartLook;
    const TGraphModuleData& data = m_globals.GraphModuleData;
    s.MarginTop = data.TopMargin;
    s.MarginBottom = data.BottomMargin;
    s.MarginLeft = data.LeftMargin;
    s.MarginRight = data.RightMargin;
    if (const std::optional<TGraphLook> look = m_hooks.GraphLook ? m_hooks.GraphLook() : std::nullopt) {
        s.CursorStyle = look->CursorStyle;
        for (size_t r = 0; r < 4; ++r)
            s.CursorColour[r] = ToColorValue(QColor::fromRgb(look->CursorColour[r]));
        s.BackgroundImage = look->Background;
    }
    return s;
}

// Runs 1 to 4 go to positions 0 to 3. If the standard channel looked up here does not exist, the
// array stays zeroed. The section reader receives it alongside the settings.
std::array<TColorValue, 4> TConfig::speedRunColours() const
{
    std::array<TColorValue, 4> runColours{};
    if (const TChannelBase* speed = m_globals.ChannelById(ChannelAxisStandardId(0)))
        for (int r = 1; r <= 4; ++r)
            runColours[size_t(r - 1)] = ToColorValue(QColor::fromRgb(speed->GetColour(r)));
    return runColours;
}

void TConfig::putAdvancedGraph(const TAdvancedGraphSettings& settings)
{
    // Remembered even with the graph closed, so that captureAdvancedGraph() still returns these
    // values and a later save does not lose them.
    m_chartLook = settings;
    TGraphModuleData& data = m_globals.GraphModuleData;
    data.TopMargin = settings.MarginTop;
    data.BottomMargin = settings.MarginBottom;
    data.LeftMargin = settings.MarginLeft;
    data.RightMargin = settings.MarginRight;
    // Cursor and background can only be handed to an open graph. This is why applyAdvancedGraph()
    // opens the graph before it calls here.
    if (m_hooks.SetGraphLook && graphOpen()) {
        TGraphLook look;
        look.CursorStyle = settings.CursorStyle;
        for (size_t r = 0; r < 4; ++r)
            look.CursorColour[r] = ToQColor(settings.CursorColour[r]).rgb();
        look.Background = settings.BackgroundImage;
        m_hooks.SetGraphLook(look);
    }
}

bool TConfig::applyAdvancedGraph(const TConfigText& text, const QString& fileName)
{
    // Starts from the current look in a local copy, so a section that fails half way changes
    // nothing. A missing section is no error and gets no message.
    TAdvancedGraphSettings settings = captureAdvancedGraph();
    const TAdvancedGraphReadResult read = ReadAdvancedGraphSection(text, speedRunColours(), settings);
    if (read.State != TAdvancedGraphReadResult::Status::Read) {
        if (read.State != TAdvancedGraphReadResult::Status::NoSection)
            sectionError(read.State == TAdvancedGraphReadResult::Status::TooNew, "IDS_CANTLOADADVANCED",
                         read.LineNumber, read.LineTitle, fileName);
        return false;
    }
    if (!graphOpen() && m_hooks.OpenGraph)
        m_hooks.OpenGraph();
    putAdvancedGraph(settings);
    // The margins went into the globals, not into the graph, so it is rebuilt to take them up.
    if (graphOpen() && m_hooks.RebuildGraph)
        m_hooks.RebuildGraph();
    return true;
}

// ---- the logger's settings ------------------------------------------------------------------------------

TLoggerIdentity TConfig::loggerIdentity() const
{
    // A snapshot for the section's writer and reader alike, so that a file is written and judged
    // by the same facts. Note that UnitType comes from GPSRevision; the other fields keep their
    // names.
    const TZAVOType& type = m_globals.ZAVOType;
    TLoggerIdentity id;
    id.Model = type.Model;
    id.UnitType = type.GPSRevision;
    id.FirmwareRevision = type.FirmwareRevision;
    id.HardwareRevision = type.HardwareRevision;
    id.FirmwareVersion = type.FirmwareVersion;
    id.GPSVersion = type.GPSVersion;
    id.SerialNumber = type.SerialNumber;
    id.VelocityUnit = m_globals.UnitsOfMeasurement.VelocityUnit;
    id.DistanceUnit = m_globals.UnitsOfMeasurement.DistanceUnit;
    return id;
}

// Fills message only when it returns false. The section is written as the very last step, so after
// a failure nothing has been added to the writer.
bool TConfig::writeLoggerSection(TConfigWriter& writer, QString& message)
{
    TLoggerSetup* session = loggerSession();
    if (session == nullptr || session->Transfer() == nullptr) {
        message = Translations::tr("IDS_CANTCREATE");
        return false;
    }
    const TLoggerIdentity id = loggerIdentity();
    std::array<TIntADRecord, IntAD::Channels> records{};
    // Only third generation loggers are asked for these records; for the others the empty ones are
    // passed on.
    if (id.ThirdGeneration()) {
        for (int n = 0; n < IntAD::Channels; ++n) {
            // A record that cannot be read is not saved as an empty one: loading that would wipe the logger's.
            std::optional<TIntADRecord> record;
            // Each record gets a second try. The loop ends at the first one that decodes, so a
            // good first read costs one transfer.
            for (int attempt = 0; attempt < 2 && !record; ++attempt)
                record = DecodeIntADRecord(session->Transfer()->Read(IntADRecordAddress(n), IntAD::RecordSize));
            if (!record) {
                message = Translations::tr("IDS_CONFIG_INTADREAD").arg(n + 1);
                return false;
            }
            records[size_t(n)] = *record;
        }
    }
    WriteLoggerOptionsSection(writer, session->Info(), id, records);
    return true;
}

// Sends the staged settings that live in the logger's devices and returns one text for each thing
// that went wrong. A failure does not stop the rest, so the logger can end up partly written; the
// list tells the user which channels are affected.
QStringList TConfig::writeLoggerDevices(TLoggerSetup& session, const TLoggerOptionsStage& stage)
{
    QStringList failures;
    if (stage.InternalAD && session.Transfer() != nullptr)
        for (int n = 0; n < IntAD::Channels; ++n) {
            const QByteArray record = EncodeIntADRecord((*stage.InternalAD)[size_t(n)].Record);
            // One command for each record, so a failure can be reported with its channel number,
            // counted from 1, and the remaining records still go out.
            if (!session.Transfer()->Execute({{IntADRecordAddress(n), record}}).ok())
                failures << Translations::tr("IDS_CONFIG_INTADWRITE").arg(n + 1);
        }
    TCommandLayer* layer = m_hooks.CommandLayer ? m_hooks.CommandLayer() : nullptr;
    // Slot 0 means that the file has no module to write. Without a command layer there is nothing
    // to write through, and the failures so far are returned.
    if (stage.VCISlot == 0 || stage.VCIChannels.empty() || layer == nullptr)
        return failures;
    TZAVO_Info& info = session.Info();
    TModuleExchange exchange(*layer, info);
    TModuleGridOps ops(info, exchange, m_globals.ZAVOType.Model);
    const int slot = stage.VCISlot;
    TCorvantisModule& module = info.Module(slot);
    // The smaller of the two sizes, so neither the file's channels nor the module's are read past
    // their end.
    const int count = int(std::min(stage.VCIChannels.size(), module.Channels.size()));
    bool allTicked = true;
    // Log ticks go through the grid's operation, so the module, the counts and the capacity check all see
    // them; switching off first makes room for what the file switches on.
    auto tick = [&](int n, bool logged) {
        // The grid operations count channels from 1, the arrays from 0.
        const TGridOutcome outcome = ops.ToggleLog(slot, n + 1, logged);
        // Judged by what the channel holds afterwards and not by the reported status: if it has
        // the wanted state, nothing is listed.
        if (module.Channels[size_t(n)].Logged() == logged)
            return;
        allTicked = false;
        failures << outcome.Warnings;
        if (!outcome.Status.ok())
            failures << Translations::tr("IDS_CONFIG_VCIWRITE").arg(n + 1);
    };
    // A pass of its own over all channels. If the file wants channel 1 logged and channel 5 not,
    // and the logger has it the other way round, channel 5 is released here before channel 1 asks
    // for capacity.
    for (int n = 0; n < count; ++n)
        if (!stage.VCIChannels[size_t(n)].Logged())
            tick(n, false);
    for (int n = 0; n < count; ++n) {
        const TModuleChannel& wanted = stage.VCIChannels[size_t(n)];
        if (wanted.Logged())
            tick(n, true);
        TModuleChannel& channel = module.Channels[size_t(n)];
        // For a logged channel the change goes through the grid's operation; for one that is not
        // logged the mark is just cleared, whatever the file says. The state tested is the one
        // really reached, which may differ from the wanted one if the tick was refused.
        if (channel.Logged())
            ops.ToggleSerial(slot, n + 1, wanted.SerialTicked);
        else
            channel.SerialTicked = false;
        // WriteModuleChannel() is not told which channel it works on, so the target is set here
        // first. The channel is counted from 0 in this place, unlike the n + 1 given to the grid
        // operations.
        info.SelectedChannel = std::make_unique<TSelectedChannel>();
        info.SelectedChannel->SetModule(std::uint8_t(slot));
        info.SelectedChannel->SetChannel(std::uint8_t(n));
        if (!ops.WriteModuleChannel(wanted.NameText(), wanted.UnitsText(), wanted.GetScale(), wanted.GetOffset())
                 .ok()) {
            // The write failed, so the check for an empty name is skipped as well and the channel
            // keeps its tick.
            failures << Translations::tr("IDS_CONFIG_VCIWRITE").arg(n + 1);
            continue;
        }
        // A channel without a name cannot be logged.
        if (channel.Logged() && channel.NameText().trimmed().isEmpty())
            (void)ops.ToggleLog(slot, n + 1, false);
    }
    // Cleared so that the last channel written does not stay selected once the load is over.
    info.SelectedChannel.reset();
    // The file's log conditions number the module channels as the file logs them; once the ticks all went
    // through that is the logger's numbering too, and the shifts the ticks made must not stay.
    if (allTicked && stage.LoggingRead)
        info.LogOptions = stage.LogOptions;
    return failures;
}

// The section is first read into a stage, so a wrong, damaged or too new one returns before the
// session or the logger is changed. Once it has been read the result is true, even if some device
// writes failed; those are reported in a message.
bool TConfig::applyLoggerOptions(const TConfigText& text, const QString& fileName)
{
    TLoggerSetup* session = loggerSession();
    if (session == nullptr)
        return false;
    const TLoggerOptionsReadResult read = ReadLoggerOptionsSection(text, session->Info(), loggerIdentity());
    using Status = TLoggerOptionsReadResult::Status;
    switch (read.State) {
    case Status::NoSection: return false;
    case Status::UnknownKind: error(Translations::tr("IDS_ZAVOTYPE_UNKNOWN")); return false;
    case Status::WrongKind: error(Translations::tr("IDS_ZAVOTYPE_ERR")); return false;
    case Status::TooNew:
    case Status::BadLine:
        sectionError(read.State == Status::TooNew, "IDS_CANTLOADZAVO", read.LineNumber, read.LineTitle, fileName);
        return false;
    case Status::Read: break;
    }
    // Goes before the device writes, which work on the same session info and tick channels in it.
    ApplyLoggerOptions(read.Stage, session->Info());
    const QStringList failures = writeLoggerDevices(*session, read.Stage);
    if (read.Stage.InternalAD && m_hooks.InternalADNames) {
        std::array<QString, IntAD::Channels> names;
        for (int n = 0; n < IntAD::Channels; ++n)
            names[size_t(n)] = (*read.Stage.InternalAD)[size_t(n)].Record.Name;
        // Passes the names on as the file gave them, all channels at once.
        m_hooks.InternalADNames(names);
    }
    // All failures go into one message, a line each, instead of a dialog for every channel.
    if (!failures.isEmpty())
        error(failures.join(CrLf));
    // Last, so that the forms show the state after the ticks and corrections made while writing.
    if (m_hooks.RefreshSetupForms)
        m_hooks.RefreshSetupForms();
    return true;
}

// Returns an empty text on success and the reason otherwise; it shows nothing itself. If the
// logger cannot be read, the file at the path is not touched.
QString TConfig::SaveLoggerSettings(const QString& path)
{
    TConfigWriter writer;
    writer.Frame({Section::LoggerOptions});
    QString message;
    if (!writeLoggerSection(writer, message))
        return message;
    writer.Line(QString());
    return SaveBytes(path, writer.Bytes());
}

bool TConfig::LoadLoggerSettings(const QString& path)
{
    const std::optional<TConfigText> text = readFile(path);
    return text && applyLoggerOptions(*text, path);
}

// The section's bare content for embedding in another file. Without a value the reason is in
// message.
std::optional<QStringList> TConfig::LoggerSectionLines(QString& message)
{
    TConfigWriter writer;
    if (!writeLoggerSection(writer, message))
        return std::nullopt;
    QStringList lines = QString::fromLatin1(writer.Bytes()).split(CrLf);
    // The display file writes the blank line and the header itself.
    const QString header = Header(Section::LoggerOptions);
    // Blank lines and the header are taken off the front in any order, and blank lines off the
    // end. A blank, the header, A, B and a blank come out as A and B; blank lines between A and B
    // stay.
    while (!lines.isEmpty() && (lines.first().isEmpty() || lines.first() == header))
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// With apply false this is a dry run: the section is read and checked, nothing changes, and the
// reason for a refusal is returned. A text without the section passes.
QString TConfig::LoadLoggerSection(const TConfigText& text, bool apply)
{
    TLoggerSetup* session = loggerSession();
    if (session == nullptr)
        return Translations::tr("IDS_CANTCREATE");
    // Here problems are shown in a dialog by applyLoggerOptions() and the return value is empty,
    // so it says nothing about success.
    if (apply) {
        (void)applyLoggerOptions(text, QString());
        return {};
    }
    const TLoggerOptionsReadResult read = ReadLoggerOptionsSection(text, session->Info(), loggerIdentity());
    using Status = TLoggerOptionsReadResult::Status;
    switch (read.State) {
    case Status::NoSection:
    case Status::Read: return {};
    case Status::UnknownKind: return Translations::tr("IDS_ZAVOTYPE_UNKNOWN");
    case Status::WrongKind: return Translations::tr("IDS_ZAVOTYPE_ERR");
    case Status::TooNew: return threeLines("IDS_CANTLOADZAVO");
    case Status::BadLine:
        return Translations::tr("IDS_CONFIG_BADLINE").arg(read.LineNumber).arg(read.LineTitle, QString());
    }
    return {};
}

// ---- report generator ------------------------------------------------------------------------------------

bool TConfig::applyReportSection(const TConfigText& text, const QString& fileName, bool optionsOnly, bool quiet)
{
    // The window first: opening it loads its defaults, which this file's settings then replace.
    TRepGen* window = reportGenerator(true);
    if (window == nullptr)
        return false;
    // The current settings are the base that the reader changes, so what the file does not set
    // keeps its value. They are applied only after the whole section was read.
    TReportSettings settings = CaptureReportSettings(window->Model(), m_globals, MemoryStores);
    const TReportReadResult result =
        ReadReportSection(text, optionsOnly, RegionalSettings::DecimalSeparator(), settings);
    switch (result.State) {
    case TReportReadResult::Status::NoSection: return false;
    case TReportReadResult::Status::TooNew:
    case TReportReadResult::Status::BadLine:
        if (!quiet)
            sectionError(result.State == TReportReadResult::Status::TooNew, "IDS_CANTLOADREPGEN",
                         result.LineNumber, result.LineTitle, fileName);
        return false;
    case TReportReadResult::Status::Read: break;
    }
    // Copied before the new settings go in, because the window is told afterwards which columns it
    // had and the grid no longer knows by then.
    const std::array<TColumnData, TGridInfo::ColumnCount> before = window->Model().Grid().Columns;
    ApplyReportSettings(settings, optionsOnly, window->Model(), m_globals, MemoryStores);
    // Headers the program wrote while another language was chosen read in this one.
    HeadersInLanguage(window->Model().Grid());
    window->TestColumnsLoaded(before);
    // The settings are already in force at this point; the message does not undo them. It is left
    // out when only the options were wanted.
    if (result.AutoSaveFolderMissing && !optionsOnly)
        dialogs().message(window, MessageKind::Error, window->windowTitle(),
                          Translations::tr("IDS_AUTOSAVEDIR_ERR") + CrLf + Translations::tr("IDS_AUTOSAVEDIR_ERR2"),
                          QMessageBox::Ok);
    titleReportGenerator(*window, fileName);
    return true;
}

void TConfig::titleReportGenerator(TRepGen& window, const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // Cuts four characters, the length of ".cvf": "Brake.cvf" gives the title "Brake". Names
    // shorter than that give an empty title instead of a negative length. An empty file name, as
    // the defaults pass it, brings the window's own title back.
    if (!name.isEmpty())
        window.SetTestTitle(name.left(std::max<qsizetype>(0, name.size() - 4)));
    else
        window.RestoreTitle();
    // Unlike the title, the model keeps the name with its extension. It is set before the message
    // goes out, so whoever handles that finds the new name.
    window.Model().Data().TestName = name;
    (void)sendAppMessage(&window, WM_UNITSCHANGED, 1, 0);
}

bool TConfig::LoadReportSettings(const QString& path)
{
    const std::optional<TConfigText> text = readFile(path);
    return text && applyReportSection(*text, path, false, false);
}

// Puts a built-in test into the saved tests folder, replacing a file of that name. Its results are
// pointed at an automatic save folder below the program's root, or at the root itself if that
// folder cannot be made.
bool TConfig::WriteTestTemplate(const QString& name)
{
    const ProgramFolders folders;
    QString autoSaveFolder = QDir(folders.root()).filePath(QStringLiteral("RepGen AutoSave"));
    if (!QDir().mkpath(autoSaveFolder))
        autoSaveFolder = folders.root();
    const QString folder = SavedTestsFolder();
    if (!QDir().mkpath(folder)) {
        error(QStringLiteral("cannot create directory"));
        return false;
    }
    const QByteArray bytes = BuiltInTestBytes(name, QDir(autoSaveFolder).filePath(QStringLiteral("Results")));
    // No bytes means there is nothing to write for this name; an existing file is left alone.
    if (bytes.isEmpty())
        return false;
    return SaveBytes(QDir(folder).filePath(name), bytes).isEmpty();
}

// With fromSavedTests the name is a file in the saved tests folder and is written anew from the
// template when needed; otherwise it is used as a path just as it stands.
bool TConfig::LoadTest(const QString& name, bool fromSavedTests)
{
    QString path = name;
    if (fromSavedTests) {
        path = QDir(SavedTestsFolder()).filePath(name);
        bool current = false;
        if (QFileInfo::exists(path)) {
            const TReadOutcome outcome = ReadConfigFile(path);
            // A file that cannot be read, or whose report version is 13 or lower, is replaced by
            // the template; from 14 on the user's file is kept.
            current = outcome.Text && outcome.Text->Version[ReportVersion] > 13;
        }
        if (!current && !WriteTestTemplate(name)) {
            dialogs().message(m_hooks.DialogParent, MessageKind::Information, Translations::tr("IDS_REPGEN"),
                              Translations::tr("IDS_DEFAULTTESTERROR"), QMessageBox::Ok);
            return false;
        }
    }
    return LoadReportSettings(path);
}

QByteArray TConfig::reportFileBytes(TRepGen& window, const QString& fileName, bool defaults)
{
    TConfigWriter writer;
    writer.Frame({Section::ReportGenerator});
    WriteReportSection(writer, CaptureReportSettings(window.Model(), m_globals, MemoryStores), !defaults);
    (void)fileName;
    return writer.Bytes();
}

// Returns an empty text on success. It never opens the report generator, as a freshly opened one
// would hold only its defaults. The registry entry and the title change after the file is written,
// so a failed save leaves both as they were.
QString TConfig::SaveReportSettings(const QString& path)
{
    TRepGen* window = reportGenerator(false);
    if (window == nullptr)
        return Translations::tr("IDS_CANTCREATE") + QLatin1Char(' ') + QDir::toNativeSeparators(path);
    const QString message = SaveBytes(path, reportFileBytes(*window, path, false));
    if (!message.isEmpty())
        return message;
    const QFileInfo info(path);
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    RegistryRoutines.StringValue(PickTestSection, info.fileName(), folder, RegistryWrite, true);
    titleReportGenerator(*window, path);
    return {};
}

QString TConfig::AskOpenName()
{
    return dialogs().openFileName(m_hooks.DialogParent, Translations::tr("IDS_LOADCONFIG"), QString(), fileFilter());
}

// Empty both when the user cancels and when he declines to replace a file, so callers treat the
// two alike.
QString TConfig::AskSaveName()
{
    QString path = dialogs().saveFileName(m_hooks.DialogParent, Translations::tr("IDS_SAVECONFIG"),
                                          SavedTestsFolder(), fileFilter());
    if (path.isEmpty())
        return {};
    // Done before the test for an existing file, so that the question is about the name really
    // written. "Run" becomes "Run.cvf", while "Run.1" already has a suffix and stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".cvf");
    if (QFileInfo::exists(path)) {
        const auto answer = dialogs().message(
            m_hooks.DialogParent, MessageKind::Question, Translations::tr("IDS_SAVECONFIG"),
            QDir::toNativeSeparators(path) + QLatin1Char(' ') + Translations::tr("IDS_FILEEXISTS") + CrLf +
                Translations::tr("IDS_REPLACEQUERY"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return {};
    }
    return path;
}

// Returns the path only after a successful save. No window, a cancelled dialog and a failed write
// all give an empty text, but only the failed write is reported.
QString TConfig::SaveReportSettingsAs()
{
    if (reportGenerator(false) == nullptr)
        return {};
    const QString path = AskSaveName();
    if (path.isEmpty())
        return {};
    const QString message = SaveReportSettings(path);
    if (!message.isEmpty()) {
        saveError(message);
        return {};
    }
    return path;
}

void TConfig::SaveReportDefaults()
{
    TRepGen* window = reportGenerator(false);
    if (window == nullptr || !QDir().mkpath(DefaultSettingsFolder()))
        return;
    // The defaults file carries neither the gate lines nor a test-picker entry.
    const QString message =
        SaveBytes(QDir(DefaultSettingsFolder()).filePath(RepGenDefaultsFile), reportFileBytes(*window, {}, true));
    if (!message.isEmpty())
        qWarning("report generator defaults not saved: %s", qPrintable(message));
}

// Expects the window to be there already and does not open one. applyReportSection() then finds
// that window instead of opening another, which would load these defaults again.
void TConfig::LoadReportDefaults(bool optionsOnly)
{
    const QString path = QDir(DefaultSettingsFolder()).filePath(RepGenDefaultsFile);
    if (reportGenerator(false) == nullptr || !QFileInfo::exists(path))
        return;
    // The empty file name makes the window show its own title, so the defaults do not look like a
    // loaded test.
    if (const std::optional<TConfigText> text = readFile(path))
        (void)applyReportSection(*text, QString(), optionsOnly, false);
}

void TConfig::LoadConfiguration()
{
    const QString path = dialogs().openFileName(m_hooks.DialogParent, Translations::tr("IDS_LOADCONFIG"),
                                                SavedTestsFolder(), fileFilter());
    if (path.isEmpty())
        return;
    const std::optional<TConfigText> text = readFile(path);
    // A file that does not list a report section is passed over without a message; an unreadable
    // one was reported by readFile().
    if (text && text->Lists(Section::ReportGenerator)) {
        // Only an open window can hold a changed test. Without one there is no question, and the
        // section opens the window itself.
        if (TRepGen* window = reportGenerator(false); window != nullptr && !window->AskSaveModifiedTest())
            return;
        (void)applyReportSection(*text, path, false, false);
    }
}

// ---- desktop defaults and the dialog ---------------------------------------------------------------------


void TConfig::ShowConfigDialog(int tag)
{
    // One dialog at a time; a closed one is on its way out.
    if (Dialog() != nullptr) {
        m_dialog->raise();
        return;
    }
    m_dialog = new TConfigDialog(*this, tag, m_hooks.DialogParent);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // show() returns at once although the dialog blocks the other windows. OpenConfigurationFile()
    // depends on this: it loads its file into the dialog right afterwards.
    m_dialog->show();
}

void TConfig::OpenConfigurationFile(const QString& path)
{
    ShowConfigDialog(0);
    // If a dialog was already open, ShowConfigDialog() only raised it, whatever its mode. A dialog
    // in another mode does not get the file.
    if (TConfigDialog* dialog = Dialog(); dialog != nullptr && dialog->Mode() == 0)
        dialog->LoadFile(path);
}

QList<TGraphRunFile> TConfig::graphRuns() const
{
    QList<TGraphRunFile> runs;
    if (!m_hooks.GraphRunFile)
        return runs;
    // The run number is stored with its path, so gaps survive: with files in runs 1 and 3 the list
    // has two entries, and loading puts them back into 1 and 3.
    for (int run = 1; run <= 4; ++run)
        if (const QString path = m_hooks.GraphRunFile(run); !path.isEmpty())
            runs.append({run, path});
    return runs;
}

// The logger's section and all the others exclude each other: while linkBusy() holds only the
// logger's can be saved, and at other times it is the one left out. Sections that describe a
// window need that window open.
TSectionFlags TConfig::SaveableSections()
{
    TSectionFlags flags{};
    if (linkBusy()) {
        flags[size_t(Section::LoggerOptions)] = loggerSession() != nullptr;
        return flags;
    }
    flags[size_t(Section::Desktop)] = true;
    flags[size_t(Section::GraphRuns)] = graphOpen();
    flags[size_t(Section::ChannelAxis)] = graphOpen();
    flags[size_t(Section::AdvancedGraph)] = graphOpen();
    flags[size_t(Section::ReportGenerator)] = reportGenerator(false) != nullptr;
    return flags;
}

// The same split as in SaveableSections(), but no window has to be open, because applying a
// section opens what it needs. The file only has to list the section.
TSectionFlags TConfig::LoadableSections(const TConfigText& text)
{
    TSectionFlags flags{};
    if (linkBusy()) {
        flags[size_t(Section::LoggerOptions)] = text.Lists(Section::LoggerOptions) && loggerSession() != nullptr;
        return flags;
    }
    for (Section section :
         {Section::Desktop, Section::ChannelAxis, Section::AdvancedGraph, Section::GraphRuns, Section::ReportGenerator})
        flags[size_t(section)] = text.Lists(section);
    return flags;
}

QString TConfig::SaveSections(const QString& path, const TSectionFlags& ticked)
{
    const TSectionFlags allowed = SaveableSections();
    // A tick counts only if the section can be saved now, so stale ticks from the dialog do no
    // harm.
    auto wanted = [&](Section s) { return ticked[size_t(s)] && allowed[size_t(s)]; };
    TConfigWriter writer;
    writer.Line(VersionLine());
    writer.Line(QStringLiteral("[Sections Saved]"));
    // The list at the head uses the same test as the writing below, so it names the sections the
    // file is meant to contain.
    for (int s = 0; s < SectionCount; ++s)
        if (wanted(Section(s)))
            writer.Line(Title(Section(s)));
    if (wanted(Section::Desktop)) {
        const TDesktopBlock block = captureDesktop();
        // The other source's layout comes along from its defaults file, so the file suits either source.
        QStringList other;
        const QString label = block.LoggerSource ? QStringLiteral("file source") : QStringLiteral("zavo source");
        if (const std::optional<TConfigText> defaults = readFile(sourceDefaultsFile(!block.LoggerSource), true)) {
            qsizetype at = 0;
            // The label is compared without regard to case or surrounding blanks. If it is
            // missing, the index stops at the end and the loop below copies nothing.
            while (at < defaults->Lines.size() && defaults->Lines[at].trimmed().toLower() != label)
                ++at;
            // Copies from the label line itself up to the next empty line, which ends the block.
            for (qsizetype i = at; i < defaults->Lines.size() && !defaults->Lines[i].isEmpty(); ++i)
                other << defaults->Lines[i];
        }
        WriteDesktopSection(writer, block, other);
    }
    if (wanted(Section::ChannelAxis)) {
        // Has the open graph put its present layout into the globals first, since
        // CaptureChannelAxis() reads only those.
        if (m_hooks.StoreGraphLayout)
            m_hooks.StoreGraphLayout();
        WriteChannelAxisSection(writer, CaptureChannelAxis(m_globals));
    }
    if (wanted(Section::AdvancedGraph))
        WriteAdvancedGraphSection(writer, captureAdvancedGraph());
    if (wanted(Section::GraphRuns))
        WriteGraphRunsSection(writer, graphRuns());
    QString message;
    // A logger that cannot be read ends the save here. Nothing has reached the disk by then, so an
    // existing file keeps its content.
    if (wanted(Section::LoggerOptions) && !writeLoggerSection(writer, message))
        return message;
    TRepGen* window = reportGenerator(false);
    if (wanted(Section::ReportGenerator) && window != nullptr)
        WriteReportSection(writer, CaptureReportSettings(window->Model(), m_globals, MemoryStores), true);
    message = SaveBytes(path, writer.Bytes());
    // Only a file that really holds the report becomes the window's current test; saving the other
    // sections leaves title and registry alone.
    if (message.isEmpty() && wanted(Section::ReportGenerator) && window != nullptr) {
        const QFileInfo info(path);
        QString folder = QDir::toNativeSeparators(info.absolutePath());
        RegistryRoutines.StringValue(PickTestSection, info.fileName(), folder, RegistryWrite, true);
        titleReportGenerator(*window, path);
    }
    return message;
}

void TConfig::ApplySections(const TConfigText& text, const QString& path, const TSectionFlags& ticked)
{
    // Worked out again from the text and the present state, so a ticked section that is absent or
    // not possible now is passed over.
    const TSectionFlags allowed = LoadableSections(text);
    auto wanted = [&](Section s) { return ticked[size_t(s)] && allowed[size_t(s)]; };
    // Asked before any section applies: a changed test the user keeps stops the whole load.
    TRepGen* window = wanted(Section::ReportGenerator) ? reportGenerator(false) : nullptr;
    if (window != nullptr && !window->AskSaveModifiedTest())
        return;
    // The desktop comes first, as it may close the report generator or open the graph. The
    // sections after it open what they still need and fill it.
    if (wanted(Section::Desktop))
        (void)applyDesktop(text, path, true, false, false);
    // Runs are loaded before the axes and the look, so the file's graph settings have the last
    // word. A run whose file no longer exists is skipped without a message.
    if (wanted(Section::GraphRuns) && m_hooks.LoadGraphRun)
        for (const TGraphRunFile& run : ReadGraphRunsSection(text))
            if (QFileInfo::exists(run.Path))
                m_hooks.LoadGraphRun(run.Path, run.Run);
    if (wanted(Section::ChannelAxis))
        (void)applyChannelAxis(text, path);
    if (wanted(Section::AdvancedGraph))
        (void)applyAdvancedGraph(text, path);
    if (wanted(Section::ReportGenerator))
        (void)applyReportSection(text, path, false, false);
    // The results are ignored from the desktop down to here: each step reports its own trouble,
    // and one that fails does not keep the others from being applied.
    if (wanted(Section::LoggerOptions))
        (void)applyLoggerOptions(text, path);
}
