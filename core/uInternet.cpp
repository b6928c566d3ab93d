/*
 * Carries the telemetry connection choice from typed text to stored settings and a started link.
 * The dialog gathers its boxes into an entry with Entry, Check turns that into numbers or a
 * refusal, Apply copies the result into the shared connection details and Write puts those in the
 * settings. BitBtn1Click runs these steps in that order and starts the link last, so the link
 * finds the new details in place. The constructor goes the other way: it ends the running link and
 * fills the boxes from the same shared details. OpenInternetForm puts the menu item's check mark
 * right before it decides whether the dialog may open.
 */
#include "uInternet.h"

#include "uMain.h"
#include "uMainServices.h"
#include "uNumericalEdit.h"
#include "uRegistryRoutines.h"

#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace
{
const QString InternetOptionsSection = QStringLiteral("\\Options\\Internet");

// Reads text as a whole number after trimming blanks. Empty text, "12.5" and a number too large
// for int all give no value, while " 12 " gives 12. A sign is accepted, so "-3" gives -3 and the
// range check is up to the caller.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A port is a whole number from 1 to MaxPort; "0" and "65536" give no value, just like text that
// is no number, so the caller has one case to refuse.
std::optional<int> port(const QString& text)
{
    const std::optional<int> value = wholeNumber(text);
    if (!value || *value < 1 || *value > InternetSettings::MaxPort) return std::nullopt;
    return value;
}

// Builds the refusal with Ok left false. The key is kept as a bare pointer, so pass a string
// literal. The field must match the box's object name exactly, capitals included
// ("clientPort_Edit" begins with a small c), because BitBtn1Click looks the box up by it.
TInternetCheck refused(const char* key, const char* field)
{
    TInternetCheck check;
    check.ErrorKey = key;
    check.Field = QString::fromLatin1(field);
    return check;
}
} // namespace

// ---- settings
// -----------------------------------------------------------------------------------------------

TInternetCheck InternetSettings::Check(const TInternetEntry& entry)
{
    // Everything is checked before anything is changed, so a refused entry leaves the link as it was.
    const std::optional<int> skip = wholeNumber(entry.SkipCount);
    // The skip count is checked first and for each connection type, none included, so a bad one is
    // reported before a bad port or address.
    if (!skip || *skip < 0 || *skip > MaxSkipCount) return refused("IDS_SKIPCOUNTERROR", "SkipCount_Edit");
    TInternetCheck check;
    check.SkipCount = *skip;
    // Just the boxes of the chosen type are looked at: a bad port left in the client box does not
    // stop a server from being accepted.
    if (entry.ConnectionType == TInternetDetails::Server) {
        const std::optional<int> value = port(entry.ServerPort);
        if (!value) return refused("IDS_PORTRANGEERROR", "ServerPort_Edit");
        check.Port = *value;
    } else if (entry.ConnectionType == TInternetDetails::Client) {
        // The address only has to hold something other than blanks. Whether it names a reachable
        // host is not checked here.
        if (entry.Address.trimmed().isEmpty()) return refused("IDS_ADDRESSERROR", "Address_Edit");
        const std::optional<int> value = port(entry.ClientPort);
        if (!value) return refused("IDS_PORTRANGEERROR", "clientPort_Edit");
        check.Port = *value;
    }
    // For the type none, Port is still 0 at this point, and Apply relies on the type rather than
    // on this 0 to leave the stored port alone.
    check.Ok = true;
    return check;
}

// Text that is no number counts as 0 before the step, and the sum is clamped afterwards. So an
// empty box goes up to 1 and down to 0, "100" stays at 100 on the way up, and "250" comes back to
// 100 on a step down.
int InternetSettings::Spin(const QString& text, int step)
{
    return std::clamp(wholeNumber(text).value_or(0) + step, 0, MaxSkipCount);
}

// Expects a check whose Ok is true, made from this same entry: the address and type come from the
// entry, the numbers from the check. The address is taken over for each type, so a server or none
// also keeps what the address box held.
void InternetSettings::Apply(const TInternetEntry& entry, const TInternetCheck& checked,
                             TInternetDetails& details)
{
    details.Address = entry.Address.trimmed();
    details.SkipCount = checked.SkipCount;
    // The countdown restarts with the new skip count, so no rest of the former one is carried
    // over.
    details.SkipCountdown = 0;
    // A button group without a checked button reports -1. Clamping comes before the narrowing,
    // which would otherwise turn -1 into 255; this way it becomes 0, none.
    details.ConnectionType = quint8(std::clamp(entry.ConnectionType, 0, 2));
    if (details.ConnectionType != TInternetDetails::None) details.Port = checked.Port;
}

// Stores the four values the user chooses. The running state, Connected and SkipCountdown, is not
// written.
void InternetSettings::Write(const TInternetDetails& details)
{
    // StringValue takes a variable it can also read into, as the same call does for reading, so
    // the const details need a copy here.
    QString address = details.Address;
    RegistryRoutines.IntegerValue(InternetOptionsSection, QStringLiteral("Type"), details.ConnectionType,
                                  RegistryWrite, true);
    RegistryRoutines.StringValue(InternetOptionsSection, QStringLiteral("Address"), address, RegistryWrite, true);
    RegistryRoutines.IntegerValue(InternetOptionsSection, QStringLiteral("Port"), details.Port, RegistryWrite, true);
    RegistryRoutines.IntegerValue(InternetOptionsSection, QStringLiteral("Skip Count"), details.SkipCount,
                                  RegistryWrite, true);
}

// ---- window
// -------------------------------------------------------------------------------------------------

namespace
{
// The object name is more than a label: a refused check names the box at fault by it.
QLineEdit* lineEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Ports and the skip count are whole numbers that cannot be negative: nothing else can be typed.
QLineEdit* wholeNumberEdit(const char* name, QWidget* parent)
{
    auto* edit = new TNumericalEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetAllowDecimalSeparator(false);
    edit->SetAllowNegative(false);
    return edit;
}

QWidget* panel(const char* name, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The widest value a box takes: it never gets narrower than that, whatever the labels beside it take in the
// chosen language. A panel shown in the dialog on the screen grows the dialog only to its minimum size.
const QString WidestAddress = QStringLiteral("255.255.255.255");
// Both widths come from the limits Check uses, so a changed limit widens the boxes along with it.
// For ports this is the width of "65535".
const QString WidestPort = QString::number(InternetSettings::MaxPort);
const QString WidestSkipCount = QString::number(InternetSettings::MaxSkipCount);
// A stored address longer than this (a host name) may scroll in its box rather than widen the dialog past
// the screen.
constexpr int MostAddressCharacters = 40;

// Sets the smallest width at which the widest of the values fits, plus one digit and the frame. If
// a digit takes 8 pixels and the frame 10, "65535" asks for 6 * 8 + 10 = 58 pixels. The metrics
// are those of the box's font at the time of the call.
void showWhole(QLineEdit& edit, std::initializer_list<QString> values)
{
    // The box's frame and margins are what its own size hint adds to its width of 17 'x'.
    const QFontMetrics metrics = edit.fontMetrics();
    const int frame = edit.sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    int widest = 0;
    for (const QString& value : values)
        // One more digit's room for the cursor after the last character.
        widest = std::max(widest, metrics.horizontalAdvance(value + QLatin1Char('0')));
    edit.setMinimumWidth(widest + frame);
}
} // namespace

// Builds the widgets, ends the running link, fills the boxes and then sets the panels to suit the
// stored type. link and internetItem may be null; globals is kept by reference and must outlive
// the dialog.
TInternetForm::TInternetForm(TGlobalVariables& globals, ILoggerLinkService* link, QAction* internetItem,
                             QWidget* parent)
    : QDialog(parent), m_globals(globals), m_link(link), m_internetItem(internetItem)
{
    setObjectName(QStringLiteral("InternetForm"));
    setWindowTitle(Translations::tr("IDS_INTERNETCONNECTION"));
    // No close box: the dialog ends through OK only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_panel1 = panel("Panel1", this);
    auto* group = new QGroupBox(Translations::tr("IDS_CONNECTIONTYPE"), m_panel1);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    m_radioGroup = new QButtonGroup(this);
    auto* groupLayout = new QVBoxLayout(group);
    const std::pair<const char*, const char*> radios[] = {{"None_Radio", "IDS_CONNECTION_NONE"},
                                                          {"Server_Radio", "IDS_CONNECTION_SERVER"},
                                                          {"Client_Radio", "IDS_CONNECTION_CLIENT"}};
    // The ids run 0, 1, 2 in the order of the table above and are used directly as the connection
    // type, so the table must keep the order none, server, client.
    int id = 0;
    for (const auto& [name, key] : radios) {
        auto* radio = new QRadioButton(Translations::tr(key), group);
        radio->setObjectName(QString::fromLatin1(name));
        m_radioGroup->addButton(radio, id++);
        groupLayout->addWidget(radio);
    }

    // Both port panels sit inside the first panel, so hiding that one hides them too, and showing
    // it brings back whichever RadioGroup1Click had left visible.
    m_serverPanel = panel("Server_Panel", m_panel1);
    m_serverPort = wholeNumberEdit("ServerPort_Edit", m_serverPanel);
    auto* serverLayout = new QFormLayout(m_serverPanel);
    serverLayout->addRow(Translations::tr("IDS_PORT"), m_serverPort);

    m_clientPanel = panel("client_Panel", m_panel1);
    m_address = lineEdit("Address_Edit", m_clientPanel);
    m_clientPort = wholeNumberEdit("clientPort_Edit", m_clientPanel);
    auto* clientLayout = new QFormLayout(m_clientPanel);
    clientLayout->addRow(Translations::tr("IDS_SERVERIPADDRESS"), m_address);
    clientLayout->addRow(Translations::tr("IDS_PORT"), m_clientPort);

    auto* panel1Layout = new QHBoxLayout(m_panel1);
    panel1Layout->addWidget(group);
    panel1Layout->addWidget(m_serverPanel);
    panel1Layout->addWidget(m_clientPanel);

    m_advancedPanel = panel("Advanced_Panel", this);
    m_skipCount = wholeNumberEdit("SkipCount_Edit", m_advancedPanel);
    auto* up = new QToolButton(m_advancedPanel);
    up->setObjectName(QStringLiteral("SpinButton1Up"));
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(m_advancedPanel);
    down->setObjectName(QStringLiteral("SpinButton1Down"));
    down->setArrowType(Qt::DownArrow);
    auto* advancedLayout = new QHBoxLayout(m_advancedPanel);
    advancedLayout->addWidget(new QLabel(Translations::tr("IDS_SKIPCOUNT"), m_advancedPanel));
    advancedLayout->addWidget(m_skipCount);
    advancedLayout->addWidget(up);
    advancedLayout->addWidget(down);

    m_ok = new QPushButton(Translations::tr("IDS_OKBUTTON"), this);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_ok->setDefault(true);
    m_advanced = new QPushButton(Translations::tr("IDS_ADVANCED"), this);
    m_advanced->setObjectName(QStringLiteral("Advanced_Btn"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_advanced);
    buttons->addWidget(m_ok);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("State_Label"));
    m_state->setWordWrap(true);
    m_state->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panel1);
    layout->addWidget(m_advancedPanel);
    layout->addWidget(m_state);
    layout->addLayout(buttons);

    // idClicked comes from the user's clicks alone, not from setChecked, which is why the
    // constructor calls RadioGroup1Click itself at its end.
    connect(m_radioGroup, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(m_advanced, &QPushButton::clicked, this, &TInternetForm::Advanced_BtnClick);
    connect(up, &QToolButton::clicked, this, &TInternetForm::SpinButton1UpClick);
    connect(down, &QToolButton::clicked, this, &TInternetForm::SpinButton1DownClick);
    connect(m_ok, &QPushButton::clicked, this, &TInternetForm::BitBtn1Click);

    // Opening the dialog ends a running link; the link service also clears the flag and the caption. What it
    // dropped from its peers is told before it ends.
    TInternetDetails& details = m_globals.InternetDetails;
    if (m_link != nullptr) {
        // An empty optional keeps the label hidden; a count is shown as it comes, 0 included.
        if (const std::optional<qint64> dropped = m_link->TelemetryRecordsDropped()) {
            m_state->setText(
                Translations::tr("IDS_TELEMETRYDROPPED").arg(RegionalSettings::ShownNumber(double(*dropped), 0)));
            m_state->show();
        }
        m_link->StopTelemetry();
    }
    // Cleared here as well, because without a link service nothing else in this constructor does
    // it.
    details.Connected = false;
    m_skipCount->setText(QString::number(details.SkipCount));
    m_address->setText(details.Address);
    // One port is stored for both types, so both boxes start with it. After that they are
    // separate: a port typed for the server does not show up in the client box.
    m_serverPort->setText(QString::number(details.Port));
    m_clientPort->setText(QString::number(details.Port));
    showWhole(*m_address, {WidestAddress, details.Address.left(MostAddressCharacters)});
    for (QLineEdit* port : {m_serverPort, m_clientPort})
        showWhole(*port, {WidestPort});
    showWhole(*m_skipCount, {WidestSkipCount});
    // BitBtn1Click takes this panel's visibility as the sign of which page is open, so the dialog
    // has to start with it hidden.
    m_advancedPanel->hide();
    // button() gives null for an unknown id. The clamp keeps a stray type within the three
    // buttons: a 7 selects the client.
    m_radioGroup->button(std::clamp(int(details.ConnectionType), 0, 2))->setChecked(true);
    RadioGroup1Click();
}

// Copies the texts untouched, blanks and all, and includes the boxes of hidden panels. Trimming
// and judging them is left to Check.
TInternetEntry TInternetForm::Entry() const
{
    TInternetEntry entry;
    entry.ConnectionType = m_radioGroup->checkedId();
    entry.Address = m_address->text();
    entry.ServerPort = m_serverPort->text();
    entry.ClientPort = m_clientPort->text();
    entry.SkipCount = m_skipCount->text();
    return entry;
}

// Shows the panel that belongs to the checked button. With none chosen the Advanced button goes
// too, as there are no samples to skip. The menu item follows each click at once, not only after
// OK.
void TInternetForm::RadioGroup1Click()
{
    const int type = m_radioGroup->checkedId();
    const bool linked = type == TInternetDetails::Server || type == TInternetDetails::Client;
    m_serverPanel->setVisible(type == TInternetDetails::Server);
    m_clientPanel->setVisible(type == TInternetDetails::Client);
    m_advanced->setVisible(linked);
    if (m_internetItem != nullptr) m_internetItem->setChecked(linked);
}

// Swaps pages within the dialog. The way back is the OK button, which closes the dialog only from
// the first page.
void TInternetForm::Advanced_BtnClick()
{
    m_panel1->hide();
    m_advancedPanel->show();
}

void TInternetForm::SpinButton1UpClick()
{
    m_skipCount->setText(QString::number(InternetSettings::Spin(m_skipCount->text(), 1)));
}

void TInternetForm::SpinButton1DownClick()
{
    m_skipCount->setText(QString::number(InternetSettings::Spin(m_skipCount->text(), -1)));
}

// On the advanced page OK merely returns to the first page, without checking the skip count. On
// the first page it checks everything, and nothing in the details or the settings changes until
// the check has passed.
void TInternetForm::BitBtn1Click()
{
    if (m_advancedPanel->isVisible()) {
        m_advancedPanel->hide();
        m_panel1->show();
        return;
    }
    const TInternetEntry entry = Entry();
    const TInternetCheck checked = InternetSettings::Check(entry);
    if (!checked.Ok) {
        // The skip count box is on the hidden page, so that page is opened first; the user then
        // sees the box the message is about and it can take the focus.
        if (checked.Field == QLatin1String("SkipCount_Edit")) Advanced_BtnClick();
        dialogs().message(this, MessageKind::Warning, QCoreApplication::applicationName(),
                          Translations::tr(checked.ErrorKey), QMessageBox::Ok);
        if (auto* box = findChild<QLineEdit*>(checked.Field)) box->setFocus();
        return;
    }
    TInternetDetails& details = m_globals.InternetDetails;
    // Apply has to come before Write, since Write stores what the details hold.
    InternetSettings::Apply(entry, checked, details);
    // Stored before the link starts: a port that cannot be opened drops the link, not the user's choice.
    InternetSettings::Write(details);
    // Called for the type none as well; the call passes no settings, as the choice already stands
    // in the shared details.
    if (m_link != nullptr) m_link->StartTelemetry();
    // reject does nothing in this class, so Escape leaves the dialog open and this accept is what
    // ends it.
    QDialog::accept();
}

// ---- the main window's item
// -----------------------------------------------------------------------------------

void OpenInternetForm(TMain& main)
{
    if (GlobalVariables == nullptr) return;
    // A click toggles the checkable item; its check mark belongs to the chosen connection type instead.
    QAction* item = main.Item(QStringLiteral("Internet_Item"));
    // Put right before the test below, so a click that opens no dialog does not leave the item
    // with a toggled check mark.
    if (item != nullptr)
        item->setChecked(GlobalVariables->InternetDetails.ConnectionType != TInternetDetails::None);
    if (GlobalVariables->Constants.Edition == 4 || !GlobalVariables->RealTimeMode) return;
    // The form lives on the stack and exec blocks until it closes, so it is destroyed before this
    // function returns, although main is its parent.
    TInternetForm form(*GlobalVariables, main.Services().LoggerLink, item, &main);
    form.exec();
}

// The opener holds main by reference, so it may be called only while that window exists.
void InstallInternetForm(TMain& main, TMainServices& services)
{
    services.ToolWindows[TToolWindow::InternetConnection] = [&main] { OpenInternetForm(main); };
}
