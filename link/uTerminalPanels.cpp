// The terminal's panels: the receive view with its format, the side view with the counters, and the transmit
// box with its buttons, line end, timed sending and history.
#include "uTerminal.h"

#include "platform/Translations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
using Translations::ids;

// Gives each button its caption's index as id, so the order of the captions decides which number a
// choice stands for. The group is handed back through the reference and belongs to the box, which
// deletes it.
QGroupBox* radioGroup(const QString& title, const QStringList& captions, QButtonGroup*& group, QWidget* owner,
                      const QString& name)
{
    auto* box = new QGroupBox(title, owner);
    box->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], box);
        button->setObjectName(name + QString::number(i));
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // The first caption is the default, so the list must not be empty: button(0) would then be
    // null.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

QWidget* TTerminalForm::buildReceivePanel()
{
    auto* panel = new QWidget(this);
    auto* layout = new QHBoxLayout(panel);
    auto* left = new QVBoxLayout;
    // The captions follow the values of ReceiveFormat: 0 is text, 1 is hex.
    left->addWidget(radioGroup(QString(), {ids("IDS_TERM_ASCII"), ids("IDS_TERM_HEX")}, m_output, panel,
                               QStringLiteral("Output_RadioGroup")));
    m_memo1 = new QPlainTextEdit(panel);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setReadOnly(true);
    m_memo1->setFont(QFont(QStringLiteral("Monospace")));
    left->addWidget(m_memo1);
    layout->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    // The same order as SideFormat, None to Binary; a new format needs its caption at the position
    // of its value.
    right->addWidget(radioGroup(QString(),
                                {ids("IDS_TERM_NONE"), ids("IDS_TERM_HEX"), ids("IDS_TERM_DEC"), ids("IDS_TERM_BINARY")},
                                m_sideFormat, panel, QStringLiteral("RadioGroup1")));
    // idClicked comes from the user's clicks only; checking a button from code, as radioGroup does
    // for the first, does not run the handler.
    connect(m_sideFormat, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    m_charMemo = new QPlainTextEdit(panel);
    m_charMemo->setObjectName(QStringLiteral("Char_Memo"));
    m_charMemo->setReadOnly(true);
    m_charMemo->setFont(QFont(QStringLiteral("Monospace")));
    right->addWidget(m_charMemo);
    // The counter box is created with the form as its parent; adding it to this layout moves it
    // under the panel.
    right->addWidget(buildCounterPanel());
    layout->addLayout(right, 1);
    return panel;
}

QWidget* TTerminalForm::buildCounterPanel()
{
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    m_led = new QLabel(box);
    m_led->setObjectName(QStringLiteral("Comms_LED"));
    m_led->setFixedSize(12, 12);
    grid->addWidget(m_led, 0, 0);
    grid->addWidget(new QLabel(ids("IDS_TERM_TOTALCHARS"), box), 0, 1);
    m_charLabel = new QLabel(QStringLiteral("0"), box);
    m_charLabel->setObjectName(QStringLiteral("Char_Label"));
    // The counts change with every read: room for ten digits from the start, and a fixed size, so that a new
    // count repaints the label without laying the whole window out again.
    const QSize counterSize(m_charLabel->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")),
                            m_charLabel->sizeHint().height());
    // Ten digits are enough for good, because the counters have 32 bits and end at 4294967295.
    m_charLabel->setFixedSize(counterSize);
    grid->addWidget(m_charLabel, 0, 2);
    grid->addWidget(new QLabel(ids("IDS_TERM_COUNTER"), box), 1, 1);
    m_specialCharLabel = new QLabel(QStringLiteral("0"), box);
    m_specialCharLabel->setObjectName(QStringLiteral("SpecialChar_Label"));
    m_specialCharLabel->setFixedSize(counterSize);
    grid->addWidget(m_specialCharLabel, 1, 2);
    m_specialCharEdit = new QSpinBox(box); // 0..255 only: anything else cannot be typed
    m_specialCharEdit->setObjectName(QStringLiteral("SpecialChar_Edit"));
    m_specialCharEdit->setRange(0, 255);
    // Matches the initial SpecialByte of Terminal::Counters, and the two must stay equal: the
    // value is set before the signal is connected, so the handler does not carry it over.
    m_specialCharEdit->setValue(13);
    connect(m_specialCharEdit, &QSpinBox::valueChanged, this, [this] { SpecialChar_EditChange(); });
    grid->addWidget(m_specialCharEdit, 1, 3);
    auto* reset = new QPushButton(ids("IDS_TERM_RESETCOUNTERS"), box);
    reset->setObjectName(QStringLiteral("Button1"));
    connect(reset, &QPushButton::clicked, this, &TTerminalForm::Button1Click);
    grid->addWidget(reset, 2, 1, 1, 2);
    m_counterCheck = new QCheckBox(ids("IDS_TERM_ENABLECOUNTERS"), box);
    m_counterCheck->setObjectName(QStringLiteral("Counter_CheckBox"));
    // Counting from the start: a total that stays 0 while data pours in reads as "nothing received".
    m_counterCheck->setChecked(true);
    grid->addWidget(m_counterCheck, 2, 3);
    return box;
}

// Enter in the box, a choice from its list and the Send button all end in Send_TransmitClick, so a
// change to how text is sent belongs there and not in these connections.
QWidget* TTerminalForm::buildTransmitPanel()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    m_transmitEdit = new QComboBox(panel);
    m_transmitEdit->setObjectName(QStringLiteral("Transmit_Edit"));
    m_transmitEdit->setEditable(true);
    // Without this, Qt's default policy would add typed text to the list at Enter.
    m_transmitEdit->setInsertPolicy(QComboBox::NoInsert);
    m_transmitEdit->addItems(Terminal::readyMadeTexts());
    // Adding items to an empty box selects the first one, which would leave "ColdStart" in the
    // edit line, ready to be sent by the first Enter.
    m_transmitEdit->setEditText(QString());
    connect(m_transmitEdit->lineEdit(), &QLineEdit::returnPressed, this, &TTerminalForm::Send_TransmitClick);
    // activated reports a choice by the user, also when the same entry is picked again, and stays
    // silent when code changes the index. The text is put into the edit line first because sending
    // works on what the box shows.
    connect(m_transmitEdit, &QComboBox::activated, this, [this](int index) {
        m_transmitEdit->setEditText(m_transmitEdit->itemText(index));
        Send_TransmitClick();
    });
    grid->addWidget(m_transmitEdit, 0, 0, 1, 3);
    // Takes the object name and the translation key separately, so a button keeps its name in
    // whatever language its caption appears.
    const auto button = [panel](const char* name, const char* key) {
        auto* b = new QPushButton(ids(key), panel);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QPushButton* send = button("Send_Transmit", "IDS_TERM_SEND");
    QPushButton* clear = button("Clear_Transmit", "IDS_CLEAR");
    QPushButton* add = button("SaveTxText_Btn", "IDS_TERM_ADDTOLIST");
    connect(send, &QPushButton::clicked, this, &TTerminalForm::Send_TransmitClick);
    connect(clear, &QPushButton::clicked, this, &TTerminalForm::Clear_TransmitClick);
    connect(add, &QPushButton::clicked, this, &TTerminalForm::SaveTxText_BtnClick);
    grid->addWidget(send, 0, 3);
    grid->addWidget(clear, 0, 4);
    grid->addWidget(add, 0, 5);
    // The captions stand in the order of Terminal::LineEnd, None, CR, LF, CRLF, so the button id
    // equals the enum value. The first is checked, so nothing is added to the sent text until the
    // user chooses otherwise.
    grid->addWidget(radioGroup(QString(),
                               {ids("IDS_TERM_LINEEND_NONE"), QStringLiteral("+ CR"), QStringLiteral("+ LF"),
                                QStringLiteral("+ CRLF")},
                               m_crlf, panel, QStringLiteral("CRLF_RadioGroup")),
                    1, 0, 1, 3);
    m_checkBox1 = new QCheckBox(ids("IDS_TERM_PERIODIC"), panel);
    m_checkBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Connected to clicked, not toggled: code can set or clear the box without running the
    // handler. The same holds for the second check box below.
    connect(m_checkBox1, &QCheckBox::clicked, this, &TTerminalForm::CheckBox1Click);
    m_checkBox2 = new QCheckBox(ids("IDS_TERM_REPEATEDLY"), panel);
    m_checkBox2->setObjectName(QStringLiteral("CheckBox2"));
    connect(m_checkBox2, &QCheckBox::clicked, this, &TTerminalForm::CheckBox2Click);
    m_repeatEdit = new QSpinBox(panel);
    m_repeatEdit->setObjectName(QStringLiteral("Repeat_Edit"));
    m_repeatEdit->setRange(0, 1000000);
    grid->addWidget(m_checkBox1, 1, 3);
    grid->addWidget(m_checkBox2, 1, 4);
    grid->addWidget(m_repeatEdit, 1, 5);
    m_trackBar = new QSlider(Qt::Horizontal, panel);
    m_trackBar->setObjectName(QStringLiteral("TrackBar1"));
    // The slider holds a step, not milliseconds. Its end follows the table, 13 entries giving
    // steps 0 to 12, so a longer table needs no change here.
    m_trackBar->setRange(0, int(Terminal::TransmitDelaysMs.size()) - 1);
    connect(m_trackBar, &QSlider::valueChanged, this, &TTerminalForm::TrackBar1Change);
    grid->addWidget(new QLabel(ids("IDS_TERM_TRANSMITDELAY"), panel), 2, 0);
    // The slider rests at step 0 and emits nothing until it is moved, so the label gets its first
    // text here: "1ms".
    m_delayLabel = new QLabel(QString::number(Terminal::transmitDelayMs(0)) + QStringLiteral("ms"), panel);
    m_delayLabel->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(m_delayLabel, 2, 1);
    grid->addWidget(m_trackBar, 2, 2, 1, 4);
    m_transmitMemo = new QPlainTextEdit(panel);
    m_transmitMemo->setObjectName(QStringLiteral("Transmit_Memo"));
    // Read-only, so the history shows only what code puts there; typing belongs in the box above.
    m_transmitMemo->setReadOnly(true);
    grid->addWidget(m_transmitMemo, 3, 0, 1, 6);
    return panel;
}

