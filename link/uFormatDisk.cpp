/*
 * Runs one dialog with two pages, a card list and a progress page, of which one is shown at a
 * time. A click on a card is checked and confirmed, then handed to m_formatter, which reports back
 * through two callbacks while the click handler waits for its result. m_formatting marks that
 * span: it shuts out a second click and turns closing the window into a request to cancel. Once
 * the result is in, the list page returns, and the outcome either ends the dialog or lists the
 * cards anew.
 */
#include "uFormatDisk.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
constexpr int BaseWidth = 380;
constexpr int BaseHeight = 260;
constexpr int ProgressMaximum = 500;
// The bar takes 501 positions, 0 to 500, so at 10 ms a step one round lasts about 5 seconds.
constexpr int ProgressStepMs = 10;

using Translations::ids;

// Pixels added to BaseWidth: Italian gives 380 + 70 = 450, French and German 430, and an unknown
// language number keeps 380.
int extraWidth(int language)
{
    return language == 3 ? 70 : (language == 1 || language == 2) ? 50 : 0;
}
} // namespace

TFormatDisk::TFormatDisk(ICardSystem& system, const QString& dataFolder, int language, QWidget* parent)
    : QDialog(parent), m_formatter(system, dataFolder)
{
    setObjectName(QStringLiteral("FormatDisk"));
    setWindowTitle(ids("IDS_KS_CAPTION"));
    buildWindow(language);
    // Both callbacks capture this. The formatter is a member of the window, so it cannot outlive
    // what they point to.
    m_formatter.AttemptStarted = [this](const QString& clusterText) { attemptStarted(clusterText); };
    m_formatter.CancelRequested = [this] { return m_cancelRequested; };
}

void TFormatDisk::buildWindow(int language)
{
    // The widgets and the timer get this window or one of its pages as parent, and the nested
    // layouts are taken over when added, so Qt deletes them and the class needs no destructor for
    // them.
    auto* layout = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* listPage = new QVBoxLayout(Panel1);
    Label1 = new QLabel(ids("IDS_KS_LABEL1"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    connect(ListBox1, &QListWidget::itemClicked, this, &TFormatDisk::ListBox1Click);
    m_close = new QPushButton(ids("IDS_CANCEL"), Panel1);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    // Both Cancel buttons lead to reject, which decides by m_formatting whether to close or to ask
    // the run to stop.
    connect(m_close, &QPushButton::clicked, this, &TFormatDisk::reject);
    NoCard_Label = new QLabel(ids("IDS_KS_NOCARD"), Panel1);
    NoCard_Label->setObjectName(QStringLiteral("NoCard_Label"));
    NoCard_Label->setWordWrap(true);
    NoCard_Label->hide();
    listPage->addWidget(Label1);
    listPage->addWidget(NoCard_Label);
    listPage->addWidget(ListBox1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(m_close);
    listPage->addLayout(listButtons);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* progressPage = new QVBoxLayout(Panel2);
    Label2 = new QLabel(ids("IDS_FORMATTING"), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(Panel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    ProgressBar1 = new QProgressBar(Panel2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, ProgressMaximum);
    ProgressBar1->setTextVisible(false);
    m_cancel = new QPushButton(ids("IDS_CANCEL"), Panel2);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(m_cancel, &QPushButton::clicked, this, &TFormatDisk::reject);
    progressPage->addStretch();
    progressPage->addWidget(Label2);
    progressPage->addWidget(Label3);
    progressPage->addWidget(ProgressBar1);
    auto* progressButtons = new QHBoxLayout;
    progressButtons->addStretch();
    progressButtons->addWidget(m_cancel);
    progressPage->addLayout(progressButtons);
    progressPage->addStretch();

    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    Panel2->hide();

    // Only created here. attemptStarted starts it and ListBox1Click stops it when the run is over.
    Timer1 = new QTimer(this);
    Timer1->setInterval(ProgressStepMs);
    // The bar only shows that mkfs.fat is still at work: it runs round while waiting.
    connect(Timer1, &QTimer::timeout, this,
            [this] { ProgressBar1->setValue((ProgressBar1->value() + 1) % (ProgressMaximum + 1)); });
    resize(BaseWidth + extraWidth(language), BaseHeight);
}

void TFormatDisk::FormatSelected()
{
    // After a failed listing the user has already been told, so the window is not opened at all.
    if (ListDrives())
        exec();
}

bool TFormatDisk::ListDrives()
{
    // Row n of ListBox1 must stand for m_cards[n], as ListBox1Click uses the row as index. Both
    // are emptied first, so a failed listing leaves no old cards to click.
    ListBox1->clear();
    m_cards.clear();
    // No value means that the listing failed; an empty list is a valid result and brings up
    // NoCard_Label instead.
    const std::optional<QList<TCardEntry>> cards = m_formatter.ListCards();
    if (!cards) {
        message(ids("IDS_CARDLISTFAILED"), true);
        return false;
    }
    m_cards = *cards;
    for (const TCardEntry& card : m_cards)
        ListBox1->addItem(CardDisplayText(card, ids("IDS_NODISK")));
    NoCard_Label->setVisible(m_cards.isEmpty());
    return true;
}

void TFormatDisk::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    // currentRow is -1 without a selection. The m_formatting test keeps a second run from starting
    // while events are handled during the first.
    if (m_formatting || row < 0 || row >= m_cards.size())
        return;
    // A copy, since ListDrives replaces m_cards and the entry has to last through the question and
    // the whole run.
    const TCardEntry card = m_cards[row];
    if (!card.DiskPresent()) {
        message(ids("IDS_NODISK"), false);
        return;
    }
    const QString question = ids("IDS_FORMATSURE").arg(card.Path);
    if (dialogs().message(this, MessageKind::Question, windowTitle(), question,
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_formatting = true;
    // Reset before Format is called: the formatter reads it through CancelRequested, and a cancel
    // left from an earlier run would stop this one.
    m_cancelRequested = false;
    showProgressPage(true);
    const TFormatResult result = m_formatter.Format(card);
    Timer1->stop();
    ProgressBar1->setValue(0);
    showProgressPage(false);
    // Cleared before report, so that closing the window is a real close again and not a cancel
    // request.
    m_formatting = false;
    report(result);
}

void TFormatDisk::showProgressPage(bool progress)
{
    ListBox1->setEnabled(!progress);
    Panel1->setVisible(!progress);
    Panel2->setVisible(progress);
    // Restores what a run may have changed: reject alters Label2 and disables Cancel,
    // attemptStarted fills Label3.
    Label2->setText(ids("IDS_FORMATTING"));
    Label3->clear();
    m_cancel->setEnabled(true);
}

void TFormatDisk::attemptStarted(const QString& clusterText)
{
    Label3->setText(clusterText + QLatin1Char(' ') + ids("IDS_BPS"));
    // One run may make several attempts with different cluster texts; the bar begins at zero for
    // each.
    ProgressBar1->setValue(0);
    Timer1->start();
}

// Tells the outcome and decides whether the window stays. Done and Gone end the dialog and return;
// the other outcomes leave the switch and list the cards again, so the next click works on a fresh
// list.
void TFormatDisk::report(const TFormatResult& result)
{
    const QString again = QLatin1Char('\n') + ids("IDS_FORMATAGAIN");
    switch (result.Outcome) {
    case TFormatOutcome::Done:
        message(ids("IDS_FORMATCOMPLETE"), false);
        accept();
        return;
    case TFormatOutcome::Gone:
        message(ids("IDS_DISKSIZEFAILED"), true);
        done(QDialog::Rejected);
        return;
    case TFormatOutcome::NoCard:
        message(ids("IDS_NODISK"), false);
        break;
    case TFormatOutcome::NoProgram:
        message(ids("IDS_NOMKFS"), true);
        break;
    case TFormatOutcome::NoRights:
        message(ids("IDS_NORIGHTS").arg(result.Detail), true);
        break;
    case TFormatOutcome::NotAuthorised:
        message(ids("IDS_NOTAUTHORISED").arg(result.Detail) + again, true);
        break;
    case TFormatOutcome::Busy:
        message(ids("IDS_CARDBUSY").arg(result.Detail), true);
        break;
    case TFormatOutcome::UnmountFailed:
        message(ids("IDS_UNMOUNTFAILED").arg(result.Detail), true);
        break;
    case TFormatOutcome::Cancelled:
        message(ids("IDS_FORMATCANCELLED") + again, true);
        break;
    case TFormatOutcome::Failed:
        // The detail follows after a blank line, or is left out altogether when empty.
        message(ids("IDS_FORMATFAILED") + again +
                    (result.Detail.isEmpty() ? QString() : QStringLiteral("\n\n") + result.Detail),
                true);
        break;
    }
    (void)ListDrives();
}

void TFormatDisk::message(const QString& text, bool warning)
{
    dialogs().message(this, warning ? MessageKind::Warning : MessageKind::Information, windowTitle(), text,
                      QMessageBox::Ok);
}

void TFormatDisk::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+F4 goes through reject like the buttons, so during a run it cancels and does not close.
    if (event->key() == Qt::Key_F4 && event->modifiers().testFlag(Qt::ControlModifier)) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Closing while mkfs.fat runs would leave it writing unwatched: the run stops after the current attempt.
void TFormatDisk::reject()
{
    // The window stays open until Format has returned. Pressing again changes nothing, as the flag
    // is already set; showProgressPage later enables the button again.
    if (m_formatting) {
        m_cancelRequested = true;
        m_cancel->setEnabled(false);
        Label2->setText(ids("IDS_FORMATSTOPPING"));
        return;
    }
    QDialog::reject();
}
