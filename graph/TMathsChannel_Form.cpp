/*
 * Builds and runs the window in which maths formulas are typed, put together from channel lists,
 * menus and buttons, and then either turned into a channel or prepared for use. buildWindow
 * creates the controls and fillFromMaths loads the stored formulas into them. Inserted text goes
 * through InsertText to the expression of formula m_current, which enterFormula keeps in step with
 * the tab and the focus. Generating takes formula 1 through generate, while Apply hands the
 * formulas to m_engine in turn. Choosing a rate of change locks a formula's controls, and Clear
 * unlocks them. Closing writes the maths settings and deletes the window.
 */
#include "TMathsChannel_Form.h"

#include "core/CalcExpress.h"
#include "core/uMemoryStore.h"
#include "core/uProgress.h"
#include "core/uRegistryRoutines.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
using Translations::ids;

// The validator on the smooth box admits two digits, so this lower limit is enforced by the
// textChanged handler in buildFormula.
constexpr int MaxSmoothLevel = 50;

// Translation keys of the function menu captions. The part of a translated caption before its
// first space is what gets inserted, so a translation must keep the function's own syntax there.
const char* const FunctionKeys[] = {"IDS_FN_POWER",  "IDS_FN_SQRT",   "IDS_FN_LN",     "IDS_FN_EXP",
                                    "IDS_FN_ABS",    "IDS_FN_SIN",    "IDS_FN_COS",    "IDS_FN_TAN",
                                    "IDS_FN_ARCSIN", "IDS_FN_ARCCOS", "IDS_FN_ARCTAN", "IDS_FN_SH",
                                    "IDS_FN_CH",     "IDS_FN_TH",     "IDS_FN_CTH"};
} // namespace

// The mode is read once here, so a later change of RealTimeMode does not affect an open window.
// buildWindow must run before fillFromMaths, which writes into the boxes and asks which tabs are
// visible.
TMathsChannel_Form::TMathsChannel_Form(TGlobalVariables& globals, TCalcExpress& express,
                                       TPostProcessingService& service, TMathsOwner owner, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_globals(globals), m_express(express), m_service(service), m_owner(owner),
      m_realTime(globals.RealTimeMode), m_engine(globals, express)
{
    setObjectName(QStringLiteral("MathsChannel"));
    // close() also disposes of the window, so it must be created with new and pointers to it must
    // not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ids("IDS_MATHSCHANNEL"));
    buildWindow();
    fillFromMaths();
}

TMathsChannel_Form::~TMathsChannel_Form() = default;

// Looks the action up by object name and gives null for an unknown one. buildWindow uses the
// result unchecked, so its names must match those set in buildToolbar.
QAction* TMathsChannel_Form::Item(const QString& name) const
{
    return findChild<QAction*>(name);
}

void TMathsChannel_Form::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    // The toolbar comes first because the Item calls further down search for its actions.
    layout->addWidget(buildToolbar());
    auto* lists = new QHBoxLayout;
    layout->addLayout(lists);
    const TPostProcessingHooks& hooks = m_service.Hooks();
    // Live mode lists what the LiveChannels hook supplies, or an empty set when no hook is
    // installed; otherwise the list comes from the loaded data.
    const QStringList channels = m_realTime ? MathsChannelLiveList(hooks.LiveChannels ? hooks.LiveChannels()
                                                                                       : TMathsLiveChannels{})
                                            : MathsChannelList(m_globals);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    for (int n = 1; n <= FormulaCount; ++n) {
        buildFormula(n);
        FormulaBox& box = m_boxes[size_t(n - 1)];
        box.Channels->addItems(channels);
        lists->addWidget(box.Channels);
        // The lists of all formulas sit side by side in one layout, and showing a single one makes
        // them look like one list that follows the current formula.
        box.Channels->setVisible(n == 1);
    }
    lists->addWidget(buildTrigPanel());
    layout->addWidget(m_pages);
    // The tab shown is the formula the lists and inserts work on, also before its box has the focus.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        // Qt reports index -1 when a tab widget has no current page, which would otherwise index
        // outside m_boxes.
        if (index < 0) return;
        enterFormula(index + 1);
        QLineEdit* edit = m_boxes[size_t(index)].Expression;
        // A formula locked by a rate of change has a disabled expression, which cannot take the
        // focus.
        if (edit->isEnabled()) edit->setFocus();
    });

    const bool graph = m_owner == TMathsOwner::Graph;
    Item(QStringLiteral("Calc_Item"))->setVisible(generates());
    Item(QStringLiteral("Close_Item"))->setVisible(generates());
    Item(QStringLiteral("Apply_Item"))->setVisible(!graph);
    // A graph's window works with formula 1 alone and without smoothing. The other boxes still
    // exist, so loops over FormulaCount remain valid; fillFromMaths and Save_ItemClick skip them
    // by testing tab visibility.
    if (graph) {
        m_boxes[0].Smooth->hide();
        m_boxes[0].Page->findChild<QLabel*>(QStringLiteral("Smooth1_Label"))->hide();
        for (int n = 2; n <= FormulaCount; ++n)
            m_pages->setTabVisible(n - 1, false);
    }
    for (const QString& caption : ReadFormulaLibrary(FormulaLibraryPath()))
        addUserFormula(caption);
}

QWidget* TMathsChannel_Form::buildToolbar()
{
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* functions = new QMenu(ids("IDS_MATHSFUNCTIONS"), this);
    m_userDefined = functions->addMenu(ids("IDS_USERDEFINED"));
    for (const char* key : FunctionKeys) {
        const QString caption = ids(key);
        // Inserts the caption up to its first space: "abc def" would give "abc". The caption is
        // captured by value because the loop variable is gone when the action fires.
        functions->addAction(caption, this, [this, caption] { InsertText(caption.section(u' ', 0, 0)); });
    }
    m_memory = new QMenu(ids("IDS_MEMORYSTORE"), this);
    m_memory->menuAction()->setObjectName(QStringLiteral("MemStore_SubMenu"));
    // Refilled at each opening, so store names and the enabled state are current.
    connect(m_memory, &QMenu::aboutToShow, this, &TMathsChannel_Form::rebuildMemoryMenu);
    // This first fill happens before buildFormula has made the channel lists, which is why
    // rebuildMemoryMenu accepts a null list.
    rebuildMemoryMenu();
    for (QMenu* menu : {functions, m_memory}) {
        bar->addAction(menu->menuAction());
        // Without InstantPopup a tool button opens its action's menu only after a held press.
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(menu->menuAction())))
            button->setPopupMode(QToolButton::InstantPopup);
    }
    const auto item = [this, bar](const char* name, const char* key, auto slot) {
        auto* action = bar->addAction(ids(key));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
    };
    item("Clear_Item", "IDS_CLEAREXPRESSION", [this] { Clear_ItemClick(); });
    item("Calc_Item", "IDS_GENERATECHANNEL", [this] { Calc_ItemClick(); });
    item("Save_Item", "IDS_SAVEFORMULA", [this] { Save_ItemClick(); });
    item("Close_Item", "IDS_CLOSE", [this] { close(); });
    item("Apply_Item", "IDS_APPLY", [this] { Apply_ItemClick(); });
    return bar;
}

QWidget* TMathsChannel_Form::buildTrigPanel()
{
    m_trigPanel = new QGroupBox(ids("IDS_TRIGFUNCTIONS"), this);
    auto* grid = new QGridLayout(m_trigPanel);
    m_radians = new QRadioButton(ids("IDS_RADIANS"), m_trigPanel);
    m_degrees = new QRadioButton(ids("IDS_DEGREES"), m_trigPanel);
    (m_express.UseDegrees() ? m_degrees : m_radians)->setChecked(true);
    // Connected after the initial choice is set, so building the window neither writes the unit
    // back nor moves the focus. One connection serves both buttons: they exclude each other, so
    // choosing radians switches degrees off and arrives here as false.
    connect(m_degrees, &QRadioButton::toggled, this, [this](bool degrees) {
        m_express.SetUseDegrees(degrees);
        ExpressionEdit(m_current)->setFocus();
    });
    grid->addWidget(m_radians, 0, 0);
    grid->addWidget(m_degrees, 0, 1);
    const char* const captions[] = {"Sin", "Cos", "Tan", "ArcSin", "ArcCos", "ArcTan"};
    int i = 0;
    for (const char* caption : captions) {
        auto* button = new QPushButton(QString::fromLatin1(caption), m_trigPanel);
        button->setObjectName(QString::fromLatin1(caption) + QStringLiteral("_Button"));
        connect(button, &QPushButton::clicked, this, [this, caption] {
            InsertText(QString::fromLatin1(caption).toLower() + u'(');
            // A formula with a trig function cannot then be turned into a rate of change; Clear
            // makes the button available again.
            m_boxes[size_t(m_current - 1)].Roc->setEnabled(false);
        });
        // Two buttons to a row below the radio buttons: ArcSin has i = 3, so it goes to row 1 + 3
        // / 2 = 2, column 3 % 2 = 1.
        grid->addWidget(button, 1 + i / 2, i % 2);
        ++i;
    }
    return m_trigPanel;
}

void TMathsChannel_Form::buildFormula(int n)
{
    FormulaBox& box = m_boxes[size_t(n - 1)];
    box.Page = new QWidget(m_pages);
    auto* grid = new QGridLayout(box.Page);
    const QString number = QString::number(n);
    box.Expression = new QLineEdit(box.Page);
    box.Expression->setObjectName(QStringLiteral("Expression_Edit") + number);
    // Lets eventFilter see when this box gains the focus and make its formula the current one.
    box.Expression->installEventFilter(this);
    connect(box.Expression, &QLineEdit::returnPressed, this,
            [this] { generates() ? Calc_ItemClick() : Apply_ItemClick(); });
    box.Accumulative = new QCheckBox(ids("IDS_MAKEACCUMULATIVE"), box.Page);
    box.Accumulative->setObjectName(QStringLiteral("Accumulative_CheckBox") + number);
    box.Roc = new QPushButton(ids("IDS_RATEOFCHANGE"), box.Page);
    box.Roc->setObjectName(QStringLiteral("ROC%1_Button").arg(n));
    connect(box.Roc, &QPushButton::clicked, this, [this, n] { ROC_ButtonClick(n); });
    auto* smoothLabel = new QLabel(ids("IDS_SMOOTHLEVEL"), box.Page);
    smoothLabel->setObjectName(QStringLiteral("Smooth%1_Label").arg(n));
    box.Smooth = new QLineEdit(QStringLiteral("0"), box.Page);
    box.Smooth->setObjectName(QStringLiteral("Smooth%1_Edit").arg(n));
    box.Smooth->setValidator(new QIntValidator(0, 99, box.Smooth));
    // Typing 7 and then 5 gives 75, which is replaced by 50. That setText fires the signal again,
    // but 50 is not above the limit, so it ends there. Levels set by code bypass the validator but
    // still pass through here.
    connect(box.Smooth, &QLineEdit::textChanged, box.Smooth, [edit = box.Smooth](const QString& text) {
        if (text.toInt() > MaxSmoothLevel) edit->setText(QString::number(MaxSmoothLevel));
    });
    grid->addWidget(box.Expression, 0, 0, 1, 4);
    grid->addWidget(box.Accumulative, 1, 0);
    grid->addWidget(box.Roc, 1, 1);
    grid->addWidget(smoothLabel, 1, 2);
    grid->addWidget(box.Smooth, 1, 3);
    m_pages->addTab(box.Page, ids("IDS_FORMULATAB").arg(n));
    // The list belongs to the window, not the tab page, so it does not follow the page's
    // visibility and enterFormula has to switch it.
    box.Channels = new QListWidget(this);
    box.Channels->setObjectName(QStringLiteral("ListBox") + number);
    connect(box.Channels, &QListWidget::itemClicked, this, &TMathsChannel_Form::channelClick);
}

// The stored maths channels fill their boxes; a rate-of-change channel is shown but locked.
void TMathsChannel_Form::fillFromMaths()
{
    const TMathsData& data = m_globals.MathsData;
    for (int n = 1; n <= FormulaCount; ++n) {
        const size_t i = size_t(n - 1);
        // Formula decides whether a channel is in use, while the text shown comes from
        // FormulaDisplay. Hidden tabs are left empty.
        if (data.Formula[i].isEmpty() || !m_pages->isTabVisible(n - 1)) continue;
        FormulaBox& box = m_boxes[i];
        box.Expression->setText(data.FormulaDisplay[i]);
        box.Accumulative->setChecked(data.Channel[i].Accumulative);
        box.Smooth->setText(QString::number(data.Channel[i].Smooth));
        if (data.ROC[i]) setFormulaEnabled(n, false);
    }
    m_pages->setCurrentIndex(0);
    // Tab 0 is normally current already, in which case setCurrentIndex emits no signal, so the
    // formula is entered explicitly.
    enterFormula(1);
}

void TMathsChannel_Form::setFormulaEnabled(int n, bool enabled)
{
    // The trig panel is shared by the formulas and is not covered here; ROC_ButtonClick and
    // Clear_ItemClick switch it themselves.
    FormulaBox& box = m_boxes[size_t(n - 1)];
    for (QWidget* widget :
         std::initializer_list<QWidget*>{box.Expression, box.Accumulative, box.Smooth, box.Roc, box.Channels})
        widget->setEnabled(enabled);
}

bool TMathsChannel_Form::eventFilter(QObject* watched, QEvent* event)
{
    // Only observes the event. The base class result is returned, so the line edit still handles
    // its own focus change.
    if (event->type() == QEvent::FocusIn)
        for (int n = 1; n <= FormulaCount; ++n)
            if (watched == m_boxes[size_t(n - 1)].Expression) enterFormula(n);
    return QWidget::eventFilter(watched, event);
}

void TMathsChannel_Form::enterFormula(int n)
{
    // Formula numbers count from 1, whereas m_boxes and the tab indexes count from 0.
    m_current = n;
    for (int k = 1; k <= FormulaCount; ++k)
        m_boxes[size_t(k - 1)].Channels->setVisible(k == n);
}

void TMathsChannel_Form::InsertText(const QString& text)
{
    QLineEdit* edit = ExpressionEdit(m_current);
    // Goes in at the cursor and replaces any selected text; the rest of the expression stays.
    edit->insert(text);
    edit->deselect();
    edit->setFocus();
}

void TMathsChannel_Form::disableWhenRoc()
{
    FormulaBox& box = m_boxes[size_t(m_current - 1)];
    // Called after an operand has been inserted. "ROC " followed by a click on channel A gives
    // "ROC A", and locking the list and the expression then keeps a second operand out. The match
    // ignores case and finds the letters anywhere in the text.
    if (box.Expression->text().contains(QLatin1String("ROC"), Qt::CaseInsensitive)) {
        box.Channels->setEnabled(false);
        box.Expression->setEnabled(false);
    }
}

void TMathsChannel_Form::channelClick(QListWidgetItem* item)
{
    const QString caption = item->text();
    // The channel's letters lead the caption and are one or two characters long: "A Speed" inserts
    // "A", "AB Speed" inserts "AB".
    InsertText(caption.size() > 1 && caption[1] == u' ' ? caption.left(1) : caption.left(2));
    disableWhenRoc();
}

void TMathsChannel_Form::rebuildMemoryMenu()
{
    m_memory->clear();
    // Stores are operands like channels, so they are offered only while the current formula's
    // channel list is enabled. A list not yet built counts as enabled.
    const bool enabled = m_boxes[size_t(m_current - 1)].Channels == nullptr ||
                         m_boxes[size_t(m_current - 1)].Channels->isEnabled();
    for (int n = 1; n <= MemoryStoreCount; ++n) {
        QAction* action =
            m_memory->addAction(QStringLiteral("M%1 - %2").arg(n).arg(MemoryStores[size_t(n - 1)].Name));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, n] {
            // The quotes are part of the inserted text: store 3 goes in as "M3" with its quotation
            // marks.
            InsertText(QStringLiteral("\"M%1\"").arg(n));
            disableWhenRoc();
        });
    }
}

void TMathsChannel_Form::addUserFormula(const QString& caption)
{
    QAction* action = m_userDefined->addAction(caption);
    connect(action, &QAction::triggered, this, [this, caption] { userFormulaClick(caption); });
}

void TMathsChannel_Form::userFormulaClick(const QString& caption)
{
    // Degrees and non-accumulative are the defaults for an item that does not state them. They are
    // set first so that settings left from earlier work do not carry over; values the item does
    // hold then override them, with unit 1 meaning degrees and any other radians.
    m_degrees->setChecked(true);
    AccumulativeCheckBox(m_current)->setChecked(false);
    const TLibraryFormula formula = ParseLibraryItem(caption);
    if (formula.TrigUnit) (*formula.TrigUnit == 1 ? m_degrees : m_radians)->setChecked(true);
    if (formula.Accumulative) AccumulativeCheckBox(m_current)->setChecked(*formula.Accumulative);
    InsertText(formula.Formula);
}

void TMathsChannel_Form::ROC_ButtonClick(int n)
{
    FormulaBox& box = m_boxes[size_t(n - 1)];
    m_trigPanel->setEnabled(false);
    box.Roc->setEnabled(false);
    // With no variables in the engine the list stays open, so that the channel can be picked next;
    // disableWhenRoc closes it after that.
    if (!m_engine.Variables().isEmpty()) box.Channels->setEnabled(false);
    // setText leaves the cursor at the end, so the channel picked next lands after the space.
    box.Expression->setText(QStringLiteral("ROC "));
    box.Accumulative->setChecked(false);
    box.Accumulative->setEnabled(false);
    box.Smooth->setText(QStringLiteral("0"));
    box.Smooth->setEnabled(false);
    box.Expression->setFocus();
}

void TMathsChannel_Form::Clear_ItemClick()
{
    const int n = m_pages->currentIndex() + 1;
    ExpressionEdit(n)->clear();
    // Enabling has to come before setFocus, since a disabled edit refuses the focus. The
    // accumulative box and the smooth level keep their values.
    setFormulaEnabled(n, true);
    m_trigPanel->setEnabled(true);
    ExpressionEdit(n)->setFocus();
}

void TMathsChannel_Form::showMessage(MessageKind kind, const QString& text)
{
    dialogs().message(this, kind, windowTitle(), text, QMessageBox::Ok);
}

std::optional<QString> TMathsChannel_Form::askText(const QString& title, const QString& prompt,
                                                   const QString& value)
{
    // An installed AskText hook replaces the input dialog. An empty optional means the user
    // cancelled, which differs from accepting an empty text.
    if (m_service.Hooks().AskText) return m_service.Hooks().AskText(title, prompt, value);
    bool ok = false;
    const QString text = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, value, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

void TMathsChannel_Form::Save_ItemClick()
{
    for (int n = 1; n <= FormulaCount; ++n) {
        const QString formula = ExpressionEdit(n)->text();
        if (!m_pages->isTabVisible(n - 1) || formula.isEmpty()) continue;
        const std::optional<QString> name = askText(ids("IDS_ENTERFORMULANAME"), formula, QString());
        // Cancelling a name skips that formula alone; the loop goes on to the next one.
        if (!name) continue;
        const bool accumulative = AccumulativeCheckBox(n)->isChecked();
        switch (SaveToFormulaLibrary(FormulaLibraryPath(), *name, formula, m_degrees->isChecked(),
                                     accumulative)) {
        case TLibrarySave::Saved:
            // Built from the same values that were just saved, so the new formula appears in the
            // menu without reopening the window.
            addUserFormula(*LibraryItemFromLine(
                FormulaLibraryLine(*name, formula, m_degrees->isChecked(), accumulative)));
            break;
        case TLibrarySave::InvalidName:
            showMessage(MessageKind::Information, ids("IDS_INVALID_CHAR") + u'\n' + ids("IDS_NOTSAVED"));
            break;
        case TLibrarySave::WriteFailed:
            showMessage(MessageKind::Error, ids("IDS_LIBRARYWRITEFAILED") + u'\n' + ids("IDS_NOTSAVED"));
            break;
        }
    }
}

// True when the dialog's work is over (a channel made, or the user cancelled it).
bool TMathsChannel_Form::generate()
{
    QLineEdit* edit = ExpressionEdit(1);
    TMathsGenerateHooks hooks;
    hooks.ConfirmFirstSample = [this](const QString& listing) {
        return dialogs().message(this, MessageKind::Information, windowTitle(), listing,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    };
    // Returning false tells the engine to stop, which happens once the user has asked to abort on
    // the progress display.
    hooks.Progress = [this](int position, int maximum) {
        Progress().SetMaximum(maximum);
        Progress().SetPosition(position);
        return !Progress().AbortRequested();
    };
    Progress().Show(ids("IDS_MATHSCHANNEL"), QString(), m_globals.FileData.GetSampleCount(0));
    const TMathsResult result =
        m_engine.GenerateChannel(1, edit->text(), AccumulativeCheckBox(1)->isChecked(), hooks);
    // Hidden before the status is examined, so that no message or name prompt appears with the
    // progress display still up.
    Progress().Hide();
    switch (result.Status) {
    case TMathsStatus::Done:
        break;
    case TMathsStatus::Cancelled:
        return true;
    case TMathsStatus::EmptyFormula:
    case TMathsStatus::Aborted:
        // No message for these two: the window just stays open with the formula as typed.
        return false;
    case TMathsStatus::LoadError:
        showMessage(MessageKind::Error, ids("IDS_FORMULA1ERROR") + QStringLiteral(" 1"));
        return false;
    default:
        // Running out of spare channels is reported as information, the other remaining statuses
        // as errors, with the text taken from the result's own key.
        showMessage(result.Status == TMathsStatus::NoSpareChannels ? MessageKind::Information
                                                                   : MessageKind::Error,
                    ids(result.MessageKey.toLatin1().constData()));
        return false;
    }
    edit->setText(edit->text().toUpper());
    const TCANChannelData* channel = m_globals.CANChannel(result.Channel);
    const std::optional<QString> name = askText(ids("IDS_MATHSCHANNEL"), ids("IDS_ENTERNAME"), channel->Name);
    const std::optional<QString> units =
        name ? askText(ids("IDS_MATHSCHANNEL"), ids("IDS_ENTERUNITS"), channel->Units) : std::nullopt;
    // The channel already exists when its name and units are asked for, so cancelling either
    // prompt has to remove it again. The units are not asked for once the name is cancelled.
    if (!name || !units) {
        RemoveMathsChannel(m_globals, result.Channel);
        return true;
    }
    const QString entry = NameMathsChannel(m_globals, result.Channel, *name, *units);
    // Added to the list of each formula, since every box has its own copy of the channels.
    for (FormulaBox& box : m_boxes)
        box.Channels->addItem(entry);
    if (m_service.Hooks().MathsChannelMade) m_service.Hooks().MathsChannelMade();
    return true;
}

void TMathsChannel_Form::Calc_ItemClick()
{
    const bool done = generate();
    if (done)
        close();
    else if (ExpressionEdit(1)->isEnabled())
        ExpressionEdit(1)->setFocus();
}

void TMathsChannel_Form::Apply_ItemClick()
{
    for (int n = 1; n <= FormulaCount; ++n) {
        // Formulas are prepared in order and a formula error stops the loop with the window open.
        // An error in formula 2 therefore leaves formula 1 already prepared. Other statuses do not
        // stop it.
        const TMathsResult result = m_engine.PrepareFormula(
            n, ExpressionEdit(n)->text(), AccumulativeCheckBox(n)->isChecked(), SmoothEdit(n)->text());
        if (result.Status == TMathsStatus::FormulaError) {
            // The tab is brought forward first, as an edit on a hidden page cannot show the focus.
            m_pages->setCurrentIndex(n - 1);
            showMessage(MessageKind::Error, ids("IDS_FORMULAERROR"));
            ExpressionEdit(n)->setFocus();
            return;
        }
        if (m_realTime) ExpressionEdit(n)->setText(ExpressionEdit(n)->text().toUpper());
    }
    close();
}

void TMathsChannel_Form::closeEvent(QCloseEvent* event)
{
    // Every way out keeps the maths channels as they were last prepared.
    WriteMathsChannelSettings(m_globals, RegistryRoutines);
    event->accept();
}
