/*
 * Plays the video files of one run as a playlist and keeps them in step with the graph cursor.
 * Loading is asynchronous: load stores the wanted position and whether to play, and loaded applies
 * them when the player reports back. Until then m_ready is false, and seeks, mirrored commands and
 * state changes are ignored. While a file plays, the timer sends its number and position to the
 * menu; m_mirrored marks a play ordered from outside, which must not drive the cursor or be passed
 * on again.
 */
#include "uVideo.h"

#include "uGraph.h"
#include "uGraphSettings.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace
{

// Gives 25 cursor updates a second during playback.
constexpr int SyncInterval = 40; // ms

// The file in folder named name, whatever the case of its letters (the logger writes ".AVI").
QString findFile(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return QString();
}

// The four-digit number before the extension; -1 when there is none.
int fileNumber(const QString& name)
{
    // "Run_0012.avi" gives 12 and "clip12.avi" gives -1; of a longer row of digits the last four
    // count, so "12345.avi" gives 2345.
    static const QRegularExpression pattern(QStringLiteral("(\\d{4})\\.[^.]*$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

TVideo::TVideo(TGraphMenu& menu, int run, std::unique_ptr<IVideoPlayer> player)
    : m_menu(menu), m_run(run), m_player(std::move(player))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (QWidget* view = m_player->View()) layout->addWidget(view);
    m_player->Loaded = [this] { loaded(); };
    m_player->StateChanged = [this](IVideoPlayer::State state) { stateChanged(state); };
    m_player->Ended = [this] { ended(); };
    m_timer.setInterval(SyncInterval);
    connect(&m_timer, &QTimer::timeout, this, &TVideo::Tick);
    resize(470, 370);
}

TVideo::~TVideo()
{
    releasePlayer();
}

// Runs on close and again from the destructor, where the missing player ends it early. The
// callbacks are removed before Stop, so that stopping cannot call back into a window that is being
// taken down.
void TVideo::releasePlayer()
{
    m_timer.stop();
    m_ready = false;
    m_mirrored = false;
    if (!m_player) return;
    m_player->Loaded = nullptr;
    m_player->StateChanged = nullptr;
    m_player->Ended = nullptr;
    m_player->Stop();
    m_items.clear();
    m_player.reset();
}

void TVideo::closeEvent(QCloseEvent* event)
{
    releasePlayer();
    WriteGraphWindowPlace(QStringLiteral("\\Window Positions\\Video\\%1").arg(m_run), geometry());
    QWidget::closeEvent(event);
}

void TVideo::resizeEvent(QResizeEvent* event)
{
    // Only noted here; RefreshAfterResize then refreshes the view once, however many resize events
    // came in between.
    m_resized = true;
    QWidget::resizeEvent(event);
}

void TVideo::RefreshAfterResize()
{
    if (!m_resized) return;
    m_resized = false;
    if (m_player) m_player->RefreshView();
}

void TVideo::SetupPlaylist(const QString& folder, const QStringList& names, int firstFileNumber)
{
    if (!m_player) return;
    m_ready = false;
    m_items.clear();
    m_currentNumber = firstFileNumber;
    for (const QString& name : names) {
        const QString path = findFile(folder, name);
        if (path.isEmpty()) {
            dialogs().message(this, MessageKind::Warning, windowTitle(),
                              Translations::tr("IDS_FILENOTFOUND") + QLatin1Char('\n') +
                                  QDir(folder).filePath(name) + QStringLiteral("\n\n") +
                                  Translations::tr("IDS_PLAYBACKWILLBEAFFECTED"),
                              QMessageBox::Ok);
            continue;
        }
        // Skipped files leave no gap, so an index into m_items need not match one into names;
        // files are found by their number instead.
        m_items.push_back({path, fileNumber(name)});
    }
    if (!m_items.empty()) load(0, 0.0, false);
}

void TVideo::load(size_t index, double position, bool playAfter)
{
    m_ready = false;
    m_index = index;
    m_currentNumber = m_items[index].Number;
    m_pending = position;
    m_playAfterLoad = playAfter;
    m_player->SetSource(m_items[index].Path);
}

void TVideo::loaded()
{
    if (!m_player) return;
    // Loading is a program step, not a user's play: position, then stand still or play on.
    m_player->SetPosition(m_pending);
    // m_ready is set before Play so that the resulting state change starts the timer, but after
    // Pause so that a pause reported during the call does not reach the menu.
    if (m_playAfterLoad) {
        m_ready = true;
        m_player->Play();
    } else {
        m_player->Pause();
        m_ready = true;
    }
}

void TVideo::SeekTo(int fileNumber, double position)
{
    // A playing video leads the cursor, so seeks are dropped until it stands still. A number that
    // is not in the playlist changes nothing.
    if (!m_player || !m_ready || Playing() || m_items.empty()) return;
    if (fileNumber == m_currentNumber) {
        m_player->SetPosition(position);
        return;
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].Number == fileNumber) {
            load(i, position, false);
            return;
        }
    }
}

void TVideo::MirrorPlayState(IVideoPlayer::State state)
{
    if (!m_player || !m_ready) return;
    // Set before the player is called, because the state change may arrive during Play and
    // stateChanged already has to see the mark.
    m_mirrored = state == IVideoPlayer::State::Playing;
    switch (state) {
    case IVideoPlayer::State::Playing:
        m_player->Play();
        break;
    case IVideoPlayer::State::Paused:
        m_player->Pause();
        break;
    case IVideoPlayer::State::Stopped:
        m_player->Stop();
        break;
    }
}

void TVideo::stateChanged(IVideoPlayer::State state)
{
    if (!m_player || !m_ready) return;
    if (state == IVideoPlayer::State::Playing)
        m_timer.start();
    else
        m_timer.stop();
    if (m_menu.Model().GraphType == TGraphType::SpeedTime && !m_mirrored)
        m_menu.MirrorVideoState(m_run, state);
    // Cleared after the test above, so a change that ends a play still marked as mirrored is not
    // passed on, while the next play started here is.
    if (state != IVideoPlayer::State::Playing) m_mirrored = false;
}

void TVideo::ended()
{
    if (!m_player) return;
    m_mirrored = false;
    // With three files, the end of index 0 or 1 loads the next from its beginning and plays on;
    // the end of index 2 falls through.
    if (m_index + 1 < m_items.size()) {
        load(m_index + 1, 0.0, true);
        return;
    }
    // The last tick may lie up to one interval back, so the cursor is moved once more to the final
    // position.
    m_timer.stop();
    m_menu.SyncCursorFromVideo(m_run, m_currentNumber, m_player->Position());
}

void TVideo::Tick()
{
    if (m_player && !m_mirrored) m_menu.SyncCursorFromVideo(m_run, m_currentNumber, m_player->Position());
}
