#include "uZAVODataMenu.h"

#include "uLiveChannels.h"
#include "uLiveCompass.h"
#include "uLiveLevelBar.h"
#include "uLiveLineGraph.h"
#include "uLiveMatrix.h"
#include "uLiveMeter.h"
#include "uLiveSetup.h"
#include "uLiveText.h"

#include "core/uGlobal_Variables.h"
#include "core/uSnapToMonitor.h"
#include "link/uComms.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace
{
constexpr const char* AddedProperty = "liveFillerAdded";
constexpr const char* ChannelTagProperty = "liveChannelTag";

// Removes exactly the items a filler added before, never the fixed ones.
void removeAddedItems(QMenu& menu)
{
    for (QAction* action : menu.actions())
        if (action->property(AddedProperty).toBool()) {
            menu.removeAction(action);
            action->deleteLater();
        }
}

void addItems(QMenu& menu, const std::vector<TChannelItem>& items)
{
    for (const TChannelItem& item : items) {
        QAction* action = menu.addAction(item.Caption);
        action->setProperty(ChannelTagProperty, item.Tag);
        action->setProperty(AddedProperty, true);
    }
}
} // namespace

TZAVODataMenu::TZAVODataMenu(TComms& comms, TGlobalVariables& globals, TLiveManagerHooks hooks, QObject* parent)
    : QObject(parent), m_comms(comms), m_globals(globals), m_hooks(std::move(hooks))
{
}

TZAVODataMenu::~TZAVODataMenu()
{
    CloseAllWindows();
    delete m_setup;
}

TLiveSources TZAVODataMenu::Sources() const
{
    return TLiveSources{&m_comms, &m_globals, m_hooks.ReportColumn, m_hooks.MathsChannel};
}

QRect TZAVODataMenu::MainFrame() const
{
    return m_hooks.MainWindow != nullptr ? m_hooks.MainWindow->frameGeometry() : QRect();
}

QRect TZAVODataMenu::WorkArea() const
{
    const QScreen* screen = m_hooks.MainWindow != nullptr && m_hooks.MainWindow->screen() != nullptr
                                ? m_hooks.MainWindow->screen()
                                : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

TZAVOLiveData* TZAVODataMenu::RecordOf(const TLiveWindow& window)
{
    for (TZAVOLiveData& record : m_records)
        if (record.Handle == &window)
            return &record;
    return nullptr;
}

int TZAVODataMenu::IndexOf(const TLiveWindow& window) const
{
    for (std::size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].Handle == &window)
            return int(i);
    return -1;
}

void TZAVODataMenu::WindowDestroyed(TLiveWindow& window)
{
    m_windows.removeAll(&window);
    const auto found = std::find_if(m_records.begin(), m_records.end(),
                                    [&window](const TZAVOLiveData& r) { return r.Handle == &window; });
    if (found != m_records.end())
        m_records.erase(found);
    if (!m_closingAll && m_hooks.LinkToolbarToActiveWindow)
        m_hooks.LinkToolbarToActiveWindow();
}

TLiveWindow* TZAVODataMenu::create(TLiveKind kind)
{
    switch (kind) {
    case TLiveKind::Numerical: return new TLiveMatrix(*this);
    case TLiveKind::LineGraph: {
        const auto make = ZAVO_PLOT_ENTRY(zavoMakeLiveLineGraph, m_hooks.MainWindow);
        return make != nullptr ? make(*this) : nullptr;
    }
    case TLiveKind::LevelBar: return new TLiveLevelBar(*this);
    case TLiveKind::Meter: return new TLiveMeter(*this);
    case TLiveKind::Compass: return new TLiveCompass(*this);
    case TLiveKind::Text: return new TLiveText(*this);
    }
    return nullptr;
}

TLiveWindow* TZAVODataMenu::appendWindow(TLiveWindow* window, TZAVOLiveData record)
{
    record.Handle = window;
    m_records.push_back(std::move(record));
    m_windows.append(window);
    return window;
}

TLiveWindow* TZAVODataMenu::NewLiveWindow(int channelTag, const QString& caption)
{
    QString title = caption;
    if (channelTag == -1) {
        channelTag = 4;
        title = Translations::tr("IDS_LW_SPEED");
    }
    const QRect main = MainFrame();
    const QPoint place = m_cascade.Next(WorkArea(), main.top() + main.height());
    TLiveWindow* window = create(TLiveKind::Numerical);
    window->setWindowTitle(title);
    TZAVOLiveData record;
    record.Kind = int(TLiveKind::Numerical);
    record.ChannelTag = channelTag;
    record.Caption = title;
    record.AutoScale = true;
    record.Samples = 250;
    record.DigitsDecimals = 1025;
    appendWindow(window, record);
    window->TakeSettings(record);
    window->SetCaptionItem();
    window->move(place);
    window->show();
    window->WriteRectangle();
    return window;
}

TLiveWindow* TZAVODataMenu::NewDefaultWindow()
{
    return NewLiveWindow(-1, QString());
}

TLiveWindow* TZAVODataMenu::Convert(int index, TLiveKind kind)
{
    if (index < 0 || std::size_t(index) >= m_records.size())
        return nullptr;
    // The window first, then its record: nothing half made stays in the list.
    const TZAVOLiveData source = m_records[std::size_t(index)];
    TLiveWindow* window = create(kind);
    if (window == nullptr)
        return nullptr;
    window->setWindowTitle(source.Caption);
    window->move(source.Left, source.Top);
    TZAVOLiveData record = source;
    record.Kind = int(kind);
    appendWindow(window, record);
    window->TakeSettings(record);
    window->SetCaptionItem();
    m_globals.ActiveToolWindow = window;
    window->show();
    window->WriteRectangle();
    return window;
}

TLiveWindow* TZAVODataMenu::Restore(TZAVOLiveData record)
{
    const std::optional<TLiveKind> kind = LiveKindFromNumber(record.Kind);
    if (!kind)
        return nullptr;
    TLiveWindow* window = create(*kind);
    if (window == nullptr)
        return nullptr;
    window->setWindowTitle(record.Caption);
    const bool ownSize = *kind == TLiveKind::Numerical || *kind == TLiveKind::LevelBar;
    const QSize frameSize(record.Right - record.Left, record.Bottom - record.Top);
    const bool sized = !ownSize && frameSize.width() > 0 && frameSize.height() > 0;
    // The record holds the frame. Before the window has a frame of its own, the main window's tells where
    // the inside goes and how much smaller it is: a desktop may take a move for the inside and put the frame
    // above it, and resize() sizes the inside.
    const QWidget* main = m_hooks.MainWindow;
    const bool mainFramed = main != nullptr && main->isVisible() && main->frameGeometry() != main->geometry();
    const QPoint inside = mainFramed ? main->geometry().topLeft() - main->frameGeometry().topLeft() : QPoint();
    const QSize extra = mainFramed ? main->frameGeometry().size() - main->size() : QSize(0, 0);
    const QSize size = sized ? frameSize - extra : window->size();
    if (mainFramed) {
        window->setGeometry(QRect(QPoint(record.Left, record.Top) + inside, size));
    } else {
        window->move(record.Left, record.Top);
        if (sized)
            window->resize(size);
    }
    appendWindow(window, record);
    window->TakeSettings(record);
    window->SetCaptionItem();
    window->showNormal();
    // Its own frame, once known, is the better measure.
    const QSize own = window->frameGeometry().size() - window->size();
    if (sized && own != QSize(0, 0) && own != extra)
        window->resize(frameSize - own);
    if (TZAVOLiveData* stored = RecordOf(*window); stored != nullptr && ownSize) {
        const QRect frame = window->frameGeometry();
        stored->Right = stored->Left + frame.width();
        stored->Bottom = stored->Top + frame.height();
    }
    return window;
}

void TZAVODataMenu::CreateDefaultLayout()
{
    const QRect main = MainFrame();
    const QSize levelBar = TLiveLevelBar::FixedFrameSize();
    const QSize numerical = TLiveMatrix::FrameSizeFor(1);
    for (const TZAVOLiveData& record : DefaultLayoutRecords(main, levelBar, numerical))
        (void)Restore(record);
}

void TZAVODataMenu::CloseAllWindows()
{
    m_closingAll = true;
    const QList<TLiveWindow*> windows = m_windows;
    for (TLiveWindow* window : windows)
        delete window;
    m_windows.clear();
    m_records.clear();
    m_cascade.Reset();
    m_closingAll = false;
}

void TZAVODataMenu::SuspendLiveWindows(bool suspend, bool hide)
{
    void* active = m_globals.ActiveToolWindow;
    for (TLiveWindow* window : m_windows) {
        if (hide) {
            if (suspend)
                window->hide();
            else
                window->showNormal();
        } else {
            window->setEnabled(!suspend);
        }
    }
    m_globals.ActiveToolWindow = active;
}

void TZAVODataMenu::SelectChannel(TLiveWindow& window, const QAction& item)
{
    const int tag = item.property(ChannelTagProperty).toInt();
    window.SetTag(tag);
    window.setWindowTitle(item.text());
    if (TZAVOLiveData* record = RecordOf(window)) {
        record->ChannelTag = tag;
        record->Caption = item.text();
    }
    sendAppMessage(&window, WM_CHANNELSCHANGED, 1, 0);
}

void TZAVODataMenu::FillStandardChannelsMenu(QMenu& menu)
{
    removeAddedItems(menu);
    addItems(menu, OptionalStandardChannels(m_comms.Mask1, m_globals.ZAVOType.Model));
}

void TZAVODataMenu::FillCANChannelsMenu(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        action->deleteLater();
    }
    addItems(menu, CanChannelItems(m_comms, m_globals));
}

void TZAVODataMenu::FillCalculatedChannelsMenu(QMenu& menu)
{
    removeAddedItems(menu);
    addItems(menu, MathsChannelItems());
}

void TZAVODataMenu::FillMemoryStoresMenu(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        action->deleteLater();
    }
    addItems(menu, MemoryStoreItems());
}

void TZAVODataMenu::RetitleChannelWindow(TLiveWindow& window)
{
    const TRetitle result = RetitleChannel(window.Tag(), window.windowTitle(), m_comms.AvailableChannels,
                                           m_globals.RealTimeMode, m_globals.ZAVOType.Model);
    window.SetTag(result.Tag);
    window.setWindowTitle(result.Caption);
}

void TZAVODataMenu::ResetDistance()
{
    m_comms.SetPositionReset(true);
}

bool TZAVODataMenu::EditLevelAlerts(TLiveWindow& window, bool hideRange)
{
    TZAVOLiveData* record = RecordOf(window);
    if (record == nullptr)
        return false;
    // The stream resumes however the dialog ends.
    struct Resume {
        TComms& comms;
        ~Resume() { comms.SetPaused(false); }
    } resume{m_comms};
    m_comms.SetPaused(true);
    if (m_setup == nullptr)
        m_setup = new TLiveSetup(m_hooks.MainWindow);
    QPointer<TLiveSetup> dialog = m_setup;
    const bool accepted = dialog->Run(*record, hideRange);
    // A dialog on its way out is never handed out again: a second call before the deferred delete runs
    // (from a nested event loop) would otherwise be deleted under its own exec().
    m_setup = nullptr;
    if (dialog != nullptr)
        dialog->deleteLater();
    return accepted;
}

void TZAVODataMenu::LanguageChanged(int language)
{
    // Captions that are a channel item's text follow the language.
    std::vector<QString> before;
    for (const TZAVOLiveData& record : m_records)
        before.push_back(ChannelItemCaption(record.ChannelTag));
    (void)Translations::load(language);
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        TZAVOLiveData& record = m_records[i];
        const QString now = ChannelItemCaption(record.ChannelTag);
        if (!before[i].isEmpty() && record.Caption == before[i]) {
            record.Caption = now;
            for (TLiveWindow* window : m_windows)
                if (window == record.Handle)
                    window->setWindowTitle(now);
        }
    }
    const QList<TLiveWindow*> windows = m_windows;
    for (TLiveWindow* window : windows)
        sendAppMessage(window, WM_LANGUAGECHANGED, language, 0);
    if (m_setup != nullptr)
        m_setup->Retranslate();
}

bool TZAVODataMenu::event(QEvent* event)
{
    if (event->type() == WM_LANGUAGECHANGED) {
        if (const AppMessageEvent* message = AppMessageEvent::cast(event))
            LanguageChanged(int(message->wParam()));
        return true;
    }
    return QObject::event(event);
}

void TZAVODataMenu::SnapLiveWindow(TLiveWindow& window)
{
    QList<const QWidget*> others;
    for (const TLiveWindow* other : m_windows)
        if (other != &window)
            others << other;
    SnapWindowAfterMove(window, m_hooks.MainWindow, others, true);
}
