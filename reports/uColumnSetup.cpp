/*
 * Runs the dialog that edits one results column. build() creates the controls and their
 * connections, then fill() loads the column record; after that the slots keep label, boxes and
 * enabled states in step, and okClick() writes everything back through StoreColumn(). Two flags
 * are shared by the slots: m_filling marks changes made by the program, and m_modified records
 * those made by the user. What a parameter allows is decided by the ColumnSetup functions, and
 * typed numbers are judged by MemoryStoreRules.
 */
#include "uColumnSetup.h"

#include "core/uMemoryStore.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ColumnSetup;

namespace
{
// Indexed by Option, as is OptionNames below: the order of both must follow the enum, or a box
// would show one option and set another.
constexpr std::array<const char*, OptionCount> OptionKeys{
    "IDS_CS_STDDEV", "IDS_CS_AVGSTART", "IDS_CS_AVGLINES", "IDS_CS_MIN",     "IDS_CS_MAX",
    "IDS_CS_DELTA",  "IDS_CS_COLAVG",   "IDS_CS_MINLINES", "IDS_CS_MAXLINES"};
constexpr std::array<const char*, OptionCount> OptionNames{
    "StdDev_CheckBox", "AvgFromStart_CheckBox", "AvgBetweenLines_CheckBox", "Min_CheckBox",  "Max_CheckBox",
    "Delta_CheckBox",  "ColumnAverage_CheckBox", "MinBetweenLines_CheckBox", "MaxBetweenLines_CheckBox"};
// Tag of each auto-insert box: start, test line, end, auto-save name; and the AutoText bit it sets.
constexpr std::array<const char*, 4> AutoTextKeys{"IDS_CS_TESTSTART", "IDS_CS_TESTLINE", "IDS_CS_TESTEND",
                                                  "IDS_CS_AUTOSAVENAME"};
constexpr std::array<const char*, 4> AutoTextNames{"utTestStart_CheckBox", "utTestLine_CheckBox",
                                                   "utTestEnd_CheckBox", "AutoSave_CheckBox"};
// Runs parallel to AutoTextKeys and AutoTextNames; the position is the tag that autoTextClicked()
// receives. Position 3, the auto-save name, is treated separately in showPanels().
constexpr std::array<quint8, 4> AutoTextBits{AutoTextBit::AtStart, AutoTextBit::AtLine, AutoTextBit::AtEnd,
                                             AutoTextBit::AutoSaveName};
constexpr int LabelLines = 3;
} // namespace

// The sources are copied, but the column is held by reference and written at OK, so the caller's
// record must outlive the dialog. build() has to run before fill(), which sets the controls it
// creates.
TColumnSetupForm::TColumnSetupForm(const TColumnListSources& sources, TColumnData& column, QWidget* parent)
    : QDialog(parent), m_sources(sources), m_column(column), m_list(BuildList(sources)),
      m_decimalSeparator(RegionalSettings::DecimalSeparator())
{
    setObjectName(QStringLiteral("ColumnSetupForm"));
    setWindowTitle(Translations::tr("IDS_CS_CAPTION"));
    build();
    fill();
}

void TColumnSetupForm::build()
{
    auto* layout = new QVBoxLayout(this);
    m_parameter = new QComboBox(this);
    m_parameter->setObjectName(QStringLiteral("ParameterListBox"));
    m_parameter->setMaxVisibleItems(32);
    m_parameter->addItems(m_list.Items);
    m_parameter->installEventFilter(this);
    layout->addWidget(m_parameter);

    auto* labelRow = new QGridLayout;
    labelRow->addWidget(new QLabel(Translations::tr("IDS_CS_COLUMNLABEL"), this), 0, 0);
    m_label = new QPlainTextEdit(this);
    m_label->setObjectName(QStringLiteral("ColumnLabel"));
    m_label->setFixedHeight(m_label->fontMetrics().lineSpacing() * LabelLines + 12);
    m_label->installEventFilter(this);
    labelRow->addWidget(m_label, 0, 1);
    m_multiplierLabel = new QLabel(Translations::tr("IDS_CS_MULTIPLIER"), this);
    m_multiplier = new QLineEdit(this);
    m_multiplier->setObjectName(QStringLiteral("MultiplierEdit"));
    m_offsetLabel = new QLabel(Translations::tr("IDS_CS_OFFSET"), this);
    m_offset = new QLineEdit(this);
    m_offset->setObjectName(QStringLiteral("OffsetEdit"));
    for (QLineEdit* edit : {m_multiplier, m_offset}) {
        edit->installEventFilter(this);
        // textEdited comes only from the user's typing, not from setText(), so fill() and
        // parameterChanged() can set these edits without passing through here.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    }
    labelRow->addWidget(m_multiplierLabel, 1, 0);
    labelRow->addWidget(m_multiplier, 1, 1);
    labelRow->addWidget(m_offsetLabel, 2, 0);
    labelRow->addWidget(m_offset, 2, 1);
    layout->addLayout(labelRow);

    m_optionsPanel = new QWidget(this);
    m_optionsPanel->setObjectName(QStringLiteral("Options_Panel"));
    auto* options = new QGridLayout(m_optionsPanel);
    for (int o = 0; o < OptionCount; ++o) {
        auto* box = new QCheckBox(Translations::tr(OptionKeys[size_t(o)]), m_optionsPanel);
        box->setObjectName(QString::fromLatin1(OptionNames[size_t(o)]));
        m_options[size_t(o)] = box;
        // Two boxes to a row: option 5 goes to row 2, column 1.
        options->addWidget(box, o / 2, o % 2);
        connect(box, &QCheckBox::toggled, this, [this, o](bool on) { optionClicked(Option(o), on); });
    }
    layout->addWidget(m_optionsPanel);

    m_generatePanel = new QGroupBox(Translations::tr("IDS_CS_AUTOINSERT"), this);
    m_generatePanel->setObjectName(QStringLiteral("GenerateLine_Panel"));
    auto* generate = new QVBoxLayout(m_generatePanel);
    for (int tag = 0; tag < 4; ++tag) {
        auto* box = new QCheckBox(Translations::tr(AutoTextKeys[size_t(tag)]), m_generatePanel);
        box->setObjectName(QString::fromLatin1(AutoTextNames[size_t(tag)]));
        m_autoText[size_t(tag)] = box;
        generate->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, tag](bool on) { autoTextClicked(tag, on); });
    }
    layout->addWidget(m_generatePanel);

    m_ok = new QPushButton(Translations::tr("IDS_OK"), this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TColumnSetupForm::okClick);
    layout->addWidget(m_ok, 0, Qt::AlignRight);

    // activated is sent for a choice by the user and not for setCurrentIndex(). With
    // currentIndexChanged, fill() would run parameterChanged() and lose the stored label. It is
    // also sent when the same item is picked again, which resets the column's settings.
    connect(m_parameter, &QComboBox::activated, this, &TColumnSetupForm::parameterChanged);
    connect(m_label, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_label->toPlainText();
        const QString clean = CleanLabel(text);
        if (clean != text) {
            // Without the block, setting the cleaned text would call this handler again.
            // setPlainText() also puts the cursor at the start, so it is moved to the end for
            // typing to go on there.
            const QSignalBlocker block(m_label);
            m_label->setPlainText(clean);
            m_label->moveCursor(QTextCursor::End);
        }
        if (!m_filling)
            m_modified = true;
    });
}

void TColumnSetupForm::fill()
{
    // Setting the label sends textChanged, whose handler would otherwise count the loading as a
    // change by the user.
    m_filling = true;
    // A kind that is not in the list gives a negative index and falls back to the first item.
    const int item = std::max(ItemForKind(m_list, m_column.Kind), 0);
    m_parameter->setCurrentIndex(item);
    m_label->setPlainText(m_column.Label);
    const std::array<bool, OptionCount> options = OptionsOf(m_column);
    for (int o = 0; o < OptionCount; ++o) {
        const QSignalBlocker block(m_options[size_t(o)]);
        m_options[size_t(o)]->setChecked(options[size_t(o)]);
    }
    m_multiplier->setText(RegionalSettings::ShownGeneral(m_column.Multiplier, 15));
    m_offset->setText(RegionalSettings::ShownGeneral(m_column.Offset, 15));
    // The bits must be set before showPanels(), which ticks the boxes from them, and the option
    // boxes before ApplyOptionRules(), which reads which statistic is ticked.
    m_autoTextBits = m_column.AutoText;
    showPanels(m_column.Kind);
    ApplyOptionRules(item);
    m_filling = false;
    m_modified = false;
}

// Text kinds show the auto-insert boxes, all others the statistics; the two panels are never shown
// together. The boxes are set with their signals blocked, so that showing them does not run
// autoTextClicked() and change m_autoTextBits.
void TColumnSetupForm::showPanels(int kind)
{
    const bool text = ColumnKind::IsTextKind(kind);
    m_generatePanel->setVisible(text);
    m_optionsPanel->setVisible(!text);
    for (int tag = 0; tag < 4; ++tag) {
        const QSignalBlocker block(m_autoText[size_t(tag)]);
        m_autoText[size_t(tag)]->setChecked(text && (m_autoTextBits & AutoTextBits[size_t(tag)]) != 0);
    }
    if (kind != ColumnKind::UserText) {
        const QSignalBlocker block(m_autoText[3]);
        m_autoText[3]->setChecked(false);
    }
    // The auto-save name can be inserted only in a user text column, so other text kinds show
    // three boxes.
    m_autoText[3]->setVisible(kind == ColumnKind::UserText);
}

void TColumnSetupForm::ApplyOptionRules(int item)
{
    const TOptionState state = OptionRules(m_list, item);
    // A ticked statistic keeps the other exclusive ones off whatever the kind allows.
    int ticked = -1;
    for (int o = 0; o < OptionCount; ++o)
        if (IsExclusiveStatistic(Option(o)) && m_options[size_t(o)]->isChecked())
            ticked = o;
    for (int o = 0; o < OptionCount; ++o) {
        QCheckBox* box = m_options[size_t(o)];
        if (state.Untick[size_t(o)]) {
            const QSignalBlocker block(box);
            box->setChecked(false);
        }
        // The ticked statistic is not excluded by itself: it stays enabled if the parameter allows
        // it, so the user can untick it and free the others.
        const bool excluded = ticked >= 0 && o != ticked && IsExclusiveStatistic(Option(o));
        box->setEnabled(state.Enabled[size_t(o)] && !excluded);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_multiplier), static_cast<QWidget*>(m_offset),
                       static_cast<QWidget*>(m_multiplierLabel), static_cast<QWidget*>(m_offsetLabel)})
        w->setEnabled(state.MultiplierEnabled);
}

// Starts the column afresh for the newly chosen parameter: label, options, multiplier, offset and
// auto-insert bits all return to their initial values, and what the user had entered for the
// previous parameter is dropped.
void TColumnSetupForm::parameterChanged(int item)
{
    m_filling = true;
    QString label = item == 0 ? QString() : m_list.Items.value(item);
    // The item is a list position but is compared with column kinds, so this relies on Speed and
    // Distance standing at the positions equal to their kinds. Their label is built from the
    // sources instead of taken from the list.
    if (item == ColumnKind::Speed || item == ColumnKind::Distance)
        label = FixedParameterText(item, m_sources);
    m_label->setPlainText(label);
    for (QCheckBox* box : m_options) {
        const QSignalBlocker block(box);
        box->setChecked(false);
    }
    // Written with the regional separator, "1,0" where that is a comma, because okClick() parses
    // the edit with the same separator.
    m_multiplier->setText(QStringLiteral("1") + m_decimalSeparator + QStringLiteral("0"));
    m_offset->setText(QStringLiteral("0"));
    ApplyOptionRules(item);
    const int kind = RuleKindForItem(m_list, item);
    // Cleared before showPanels(), which would otherwise tick the boxes of the previous parameter
    // again.
    m_autoTextBits = 0;
    showPanels(kind);
    m_filling = false;
    m_modified = true;
}

// Keeps the label's tag in step with the exclusive statistics: ticking one adds its tag and
// unticking removes it. Other options only mark the dialog as modified.
void TColumnSetupForm::optionClicked(Option option, bool on)
{
    if (!m_filling)
        m_modified = true;
    if (!IsExclusiveStatistic(option))
        return;
    QString label = m_label->toPlainText();
    if (on) {
        // Each statistic removes its own tag as it goes off.
        for (int o = 0; o < OptionCount; ++o) {
            if (o == option || !IsExclusiveStatistic(Option(o)) || !m_options[size_t(o)]->isChecked())
                continue;
            // The signal is blocked so that this method is not entered again for the other box;
            // its tag is therefore removed by hand in the next step. All changes gather in the
            // local label, which is shown once at the end.
            const QSignalBlocker block(m_options[size_t(o)]);
            m_options[size_t(o)]->setChecked(false);
            label = LabelWithTag(label, Option(o), false);
        }
    }
    label = LabelWithTag(label, option, on);
    {
        const bool filling = m_filling;
        m_filling = true;
        m_label->setPlainText(label);
        // Goes back to the former value rather than to false, so that a call made while the dialog
        // is being filled would not end that state early.
        m_filling = filling;
    }
    ApplyOptionRules(m_parameter->currentIndex());
}

void TColumnSetupForm::autoTextClicked(int tag, bool on)
{
    const quint8 bit = AutoTextBits[size_t(tag)];
    // The bitwise operators work on int, hence the casts back to quint8. Clearing touches only
    // this box's bit: 0b0101 without 0b0100 leaves 0b0001.
    m_autoTextBits = on ? quint8(m_autoTextBits | bit) : quint8(m_autoTextBits & ~bit);
    if (!m_filling)
        m_modified = true;
}

// Sees key presses before the watched control does; returning true swallows the key. Only typing
// is checked here: text pasted into the label is handled by CleanLabel() in the textChanged
// handler, and numbers are parsed once more at OK.
bool TColumnSetupForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_parameter && key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (watched == m_label && (key->text() == QStringLiteral("{") || key->text() == QStringLiteral("}")))
        return true;
    // Keys without printable text, such as Backspace and the arrows, go on to the edit unchecked.
    if ((watched == m_multiplier || watched == m_offset) && !key->text().isEmpty() && key->text()[0].isPrint()) {
        auto* edit = static_cast<QLineEdit*>(watched);
        QString text = edit->text();
        if (edit->hasSelectedText())
            text.remove(edit->selectionStart(), edit->selectedText().size());
        // The key is judged against the text as it will be after the selection is replaced. With
        // "2,5" selected in "12,5" the text left is "1" and the position 1; the cursor may stand
        // at 4, beyond that text.
        const int position = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        return !MemoryStoreRules::AcceptsKey(text, position, key->text()[0], m_decimalSeparator);
    }
    return QDialog::eventFilter(watched, event);
}

// Collects the controls into a TColumnChoice and stores it only when both numbers can be parsed;
// until then the column record is untouched and the dialog stays open.
void TColumnSetupForm::okClick()
{
    TColumnChoice choice;
    choice.Item = m_parameter->currentIndex();
    choice.Label = CleanLabel(m_label->toPlainText());
    for (int o = 0; o < OptionCount; ++o)
        choice.Options[size_t(o)] = m_options[size_t(o)]->isChecked();
    choice.AutoText = m_autoTextBits;
    const std::optional<double> multiplier = MemoryStoreRules::ParseValue(m_multiplier->text(), m_decimalSeparator);
    const std::optional<double> offset = MemoryStoreRules::ParseValue(m_offset->text(), m_decimalSeparator);
    if (!multiplier || !offset) {
        // If both are wrong, the multiplier is reported first and the offset at the next OK.
        QLineEdit* bad = multiplier ? m_offset : m_multiplier;
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          QStringLiteral("'") + bad->text() + QStringLiteral("' ") + Translations::tr("IDS_CS_NOTANUMBER"),
                          QMessageBox::Ok);
        bad->setFocus();
        return;
    }
    choice.Multiplier = *multiplier;
    choice.Offset = *offset;
    StoreColumn(m_list, choice, m_column);
    accept();
}
