// The pages of the display set-up window and what each control does to the image.
#include "TMFDOptions.h"
#include "TMFDSetup.h"

#include "platform/GridFit.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace MFD;

namespace
{
// Tags number the slots across the pages: 1 to 8 for the two main screens, 9 for the target graph,
// 10 to 13 for the lap screen. showSlot and slotClicked choose the image field from these ranges,
// and Slots is indexed by tag - 1.
constexpr int PageTargetTag = 9, FirstLapTag = 10;
// The switch bytes of the image. The handlers compare with just one of the two, so any other byte
// falls on the opposite side: a buzzer byte of 7 shows as on, while a velocity byte of 7 counts as
// not On and shows km/h.
constexpr std::uint8_t On = 255, Off = 0;
constexpr int SliderMax = 19;
constexpr const char* Corners[] = {"TL", "TR", "BL", "BR"};
// Indexed by the integer value of TSplitSync, so the order must stay none, upload, download, the
// same order the Next table in lapPage relies on.
const char* const SyncKeys[] = {"IDS_MFDS_NOSYNC", "IDS_MFDS_UPLOAD", "IDS_MFDS_DOWNLOAD"};

// The pattern also accepts an empty text, so whoever reads the field must deal with emptiness
// itself. The validator belongs to the edit and is deleted with it.
QLineEdit* digitsEdit(const QString& name, int length)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(length);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

// The "Invalid" property is the real state, which accelDecelInvalid reads back; the red background
// only shows it. Both are set here together so that they cannot disagree.
void markInvalid(QLineEdit* edit, bool invalid)
{
    edit->setProperty("Invalid", invalid);
    edit->setStyleSheet(invalid ? QStringLiteral("QLineEdit { background: red; }") : QString());
}

// The edit with its unit label beside it; the label joins labels.
QWidget* withUnit(QLineEdit* edit, QList<QLabel*>& labels)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    auto* unit = new QLabel;
    layout->addWidget(unit);
    labels << unit;
    return row;
}

// The button starts without a caption. Its text comes from the image when ShowSettings runs, and
// afterwards from its own click handler.
QPushButton* panel(const QString& name)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    return button;
}
} // namespace

QString TMFDSetup::SyncText(TSplitSync sync)
{
    return Translations::tr(SyncKeys[int(sync)]);
}

// The language byte has two meanings. Below SecondLanguageVersion it picks one of four languages,
// with English for anything above 3. From that version on it is a switch: 0 is English and any
// other value is the display's second language, named by SecondLanguage. So byte 1 reads as
// Italian on an older display, but as French on a newer one whose SecondLanguage is 1.
QString TMFDSetup::LanguageText(std::uint8_t language) const
{
    static const char* const Below18[] = {"IDS_ENGLISH", "IDS_ITALIAN", "IDS_GERMAN", "IDS_FRENCH"};
    static const char* const Second[] = {"IDS_ENGLISH", "IDS_FRENCH", "IDS_GERMAN", "IDS_ITALIAN"};
    if (m_info.Version < SecondLanguageVersion)
        return Translations::tr(language <= 3 ? Below18[language] : Below18[0]);
    if (language == 0)
        return Translations::tr("IDS_ENGLISH");
    return Translations::tr(m_info.SecondLanguage >= 1 && m_info.SecondLanguage <= 3 ? Second[m_info.SecondLanguage]
                                                                                     : Second[0]);
}

// Building the pages also fills Slots and the control pointers: tags 1 to 4, 5 to 8, 9, then 10 to
// 13. ShowSettings dereferences all of them, so every page must exist before it is called.
void TMFDSetup::buildPages(QTabWidget* pages)
{
    pages->addTab(screenPage(1), Translations::tr("IDS_MFDS_MAIN1"));
    pages->addTab(screenPage(5), Translations::tr("IDS_MFDS_MAIN2"));
    pages->addTab(targetPage(), Translations::tr("IDS_MFDS_TARGETGRAPH"));
    pages->addTab(lapPage(), Translations::tr("IDS_LAPTIMING"));
    pages->addTab(configPage(), Translations::tr("IDS_MFDS_CONFIGDISPLAY"));
    pages->addTab(accelPage(), Translations::tr("IDS_MFDS_ACCELDECEL"));
    pages->setCurrentIndex(0);
}

// Makes a two by two block of slot buttons for four consecutive tags. The lap page uses it too and
// adds its own controls below.
QWidget* TMFDSetup::screenPage(int firstTag)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < 4; ++i) {
        const int tag = firstTag + i;
        // Tag 1 gives "Main1_TL" and tag 6 gives "Main2_TR". A lap tag gets a provisional "Main0_"
        // name here, which the next statement replaces, so tag 10 ends as "Lap_TL".
        auto* button = panel(QStringLiteral("Main%1_%2").arg(tag < 5 ? 1 : (tag < 9 ? 2 : 0)).arg(QLatin1String(Corners[i])));
        if (tag >= FirstLapTag)
            button->setObjectName(QStringLiteral("Lap_%1").arg(QLatin1String(Corners[i])));
        button->setToolTip(Translations::tr("IDS_MFDS_CLICKPARAM"));
        button->setProperty("Tag", tag);
        Slots[size_t(tag - 1)] = button;
        // i / 2 is the row and i % 2 the column, which matches the order of Corners: i = 2 lands
        // in row 1, column 0, the bottom left.
        grid->addWidget(button, i / 2, i % 2);
        connect(button, &QPushButton::clicked, this, [this, tag] { slotClicked(tag); });
    }
    return page;
}

QWidget* TMFDSetup::targetPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* target = panel(QStringLiteral("Target_Param"));
    target->setProperty("Tag", PageTargetTag);
    Slots[PageTargetTag - 1] = target;
    connect(target, &QPushButton::clicked, this, [this] { slotClicked(PageTargetTag); });
    form->addRow(target);
    // The texts given to both edits are only placeholders until ShowSettings puts in the image's
    // values.
    TargetMin_Edit = new QLineEdit(QStringLiteral("0.000"));
    TargetMin_Edit->setObjectName(QStringLiteral("TargetMin_Edit"));
    TargetMin_Edit->setToolTip(Translations::tr("IDS_MFDS_TARGETMIN"));
    TargetValue_Edit = new QLineEdit(QStringLiteral("-1.50"));
    TargetValue_Edit->setObjectName(QStringLiteral("TargetValue_Edit"));
    TargetValue_Edit->setToolTip(Translations::tr("IDS_MFDS_TARGETVALUE"));
    form->addRow(Translations::tr("IDS_MFDS_TARGETMIN"), TargetMin_Edit);
    form->addRow(Translations::tr("IDS_MFDS_TARGETVALUE"), TargetValue_Edit);
    auto* buzzer = new QGroupBox(Translations::tr("IDS_MFDS_TARGETBUZZER"));
    Buzzer_Btn = panel(QStringLiteral("Buzzer_Btn"));
    (new QVBoxLayout(buzzer))->addWidget(Buzzer_Btn);
    form->addRow(buzzer);
    // The check waits for the end of editing, since a half-typed number such as a lone minus sign
    // would otherwise raise an error message at once.
    connect(TargetMin_Edit, &QLineEdit::editingFinished, this, [this] { targetEdited(TargetMin_Edit, false); });
    connect(TargetValue_Edit, &QLineEdit::editingFinished, this, [this] { targetEdited(TargetValue_Edit, true); });
    connect(Buzzer_Btn, &QPushButton::clicked, this, [this] {
        m_info.Target.Buzzer.Value = m_info.Target.Buzzer.Value == Off ? On : Off;
        Buzzer_Btn->setText(m_info.Target.Buzzer.Value == Off ? Translations::tr("IDS_MFDS_OFF") : Translations::tr("IDS_MFDS_ON"));
        changed();
    });
    return page;
}

QWidget* TMFDSetup::lapPage()
{
    auto* page = screenPage(FirstLapTag);
    // The cast holds only as long as screenPage gives its page a QGridLayout. The set-up group
    // then goes into row 2, under the two rows of slots and across both columns.
    auto* grid = static_cast<QGridLayout*>(page->layout());
    auto* setup = new QGroupBox(Translations::tr("IDS_MFDS_SETUP"));
    auto* layout = new QVBoxLayout(setup);
    auto* bar = new QToolBar;
    ClearLaps_Item = bar->addAction(Translations::tr("IDS_MFDS_CLEARLAPS"));
    ClearSplits_Item = bar->addAction(Translations::tr("IDS_MFDS_CLEARSPLITS"));
    ClearLaps_Item->setCheckable(true);
    ClearSplits_Item->setCheckable(true);
    QAction* loadSplits = bar->addAction(Translations::tr("IDS_MFDS_LOADSPLITS"));
    QAction* saveSplits = bar->addAction(Translations::tr("IDS_MFDS_SAVESPLITS"));
    layout->addWidget(bar);
    // Both headers are hidden, so row 0 carries the captions and lap n sits in row n. Its time is
    // LapTimes[n - 1] in the image.
    LapTimes_Grid = new QTableWidget(LapCount + 1, 2);
    LapTimes_Grid->setObjectName(QStringLiteral("LapTimes_Grid"));
    LapTimes_Grid->horizontalHeader()->hide();
    LapTimes_Grid->verticalHeader()->hide();
    LapTimes_Grid->setItem(0, 0, new QTableWidgetItem(Translations::tr("IDS_LAP_NUMBER")));
    LapTimes_Grid->setItem(0, 1, new QTableWidgetItem(Translations::tr("IDS_LAP_TIME")));
    for (int lap = 1; lap <= LapCount; ++lap)
        LapTimes_Grid->setItem(lap, 0, new QTableWidgetItem(QString::number(lap)));
    GridFit::Fit(*LapTimes_Grid);
    layout->addWidget(LapTimes_Grid);
    auto* sync = new QGroupBox(Translations::tr("IDS_MFDS_SYNCSPLITS"));
    Sync_Btn = panel(QStringLiteral("Sync_Btn"));
    Sync_Btn->setText(SyncText(TSplitSync::None));
    (new QVBoxLayout(sync))->addWidget(Sync_Btn);
    auto* output = new QGroupBox(Translations::tr("IDS_MFDS_DIGITALOUTPUT"));
    DigitalOutput_Btn = panel(QStringLiteral("DigitalOutput_Btn"));
    (new QVBoxLayout(output))->addWidget(DigitalOutput_Btn);
    auto* fromStart = new QGroupBox(Translations::tr("IDS_MFDS_SPLITFROMSTART"));
    SplitsFromStartOn = new QRadioButton(Translations::tr("IDS_MFDS_ON"));
    SplitsFromStartOff = new QRadioButton(Translations::tr("IDS_MFDS_OFF"));
    auto* radios = new QHBoxLayout(fromStart);
    radios->addWidget(SplitsFromStartOn);
    radios->addWidget(SplitsFromStartOff);
    layout->addWidget(sync);
    layout->addWidget(output);
    layout->addWidget(fromStart);
    grid->addWidget(setup, 2, 0, 1, 2);

    // The two clear items and the synchronisation are requests, kept in m_requests apart from the
    // image. The toggled signal also fires when code unchecks an item, so that withdraws the
    // request as well and passes through changed().
    connect(ClearLaps_Item, &QAction::toggled, this, [this](bool on) { m_requests.ClearLaps = on; changed(); });
    connect(ClearSplits_Item, &QAction::toggled, this, [this](bool on) { m_requests.ClearSplits = on; changed(); });
    // Either callback may be empty, and calling an empty std::function throws, hence the test
    // before each call.
    connect(loadSplits, &QAction::triggered, this, [this] { if (m_context.LoadSplitFile) m_context.LoadSplitFile(); });
    connect(saveSplits, &QAction::triggered, this, [this] { if (m_context.SaveSplitFile) m_context.SaveSplitFile(); });
    connect(Sync_Btn, &QPushButton::clicked, this, [this] {
        // No Synchronisation -> Upload To MFD -> Download From MFD -> No Synchronisation
        static constexpr TSplitSync Next[] = {TSplitSync::Upload, TSplitSync::Download, TSplitSync::None};
        m_requests.Sync = Next[int(m_requests.Sync)];
        Sync_Btn->setText(SyncText(m_requests.Sync));
        changed();
    });
    connect(DigitalOutput_Btn, &QPushButton::clicked, this, [this] {
        // Off is the toggle output and any other value is pulse; ShowSettings uses the same test
        // for the caption, and the two must stay alike.
        m_info.DigitalOutput.Value = m_info.DigitalOutput.Value == Off ? On : Off;
        DigitalOutput_Btn->setText(m_info.DigitalOutput.Value == Off ? Translations::tr("IDS_MFDS_TOGGLE") : Translations::tr("IDS_MFDS_PULSE"));
        changed();
    });
    // The clicked signal comes from the user only, so setChecked in ShowSettings neither writes to
    // the image nor enables Apply.
    connect(SplitsFromStartOn, &QRadioButton::clicked, this, [this] { m_info.SplitFromStart.Value = On; changed(); });
    connect(SplitsFromStartOff, &QRadioButton::clicked, this, [this] { m_info.SplitFromStart.Value = Off; changed(); });
    return page;
}

QWidget* TMFDSetup::configPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (QSlider** slider : {&Brightness_Slider, &Contrast_Slider}) {
        *slider = new QSlider(Qt::Horizontal);
        (*slider)->setRange(0, SliderMax);
    }
    Brightness_Slider->setObjectName(QStringLiteral("Brightness_Slider"));
    Contrast_Slider->setObjectName(QStringLiteral("Contrast_Slider"));
    form->addRow(Translations::tr("IDS_MFDS_BRIGHTNESS"), Brightness_Slider);
    form->addRow(Translations::tr("IDS_MFDS_CONTRAST"), Contrast_Slider);
    Language_Btn = panel(QStringLiteral("Language_Btn"));
    Params_Btn = panel(QStringLiteral("Params_Btn"));
    Velocity_Btn = panel(QStringLiteral("Velocity_Btn"));
    Distance_Btn = panel(QStringLiteral("Distance_Btn"));
    BeepVelocity_Edit = digitsEdit(QStringLiteral("BeepVelocity_Edit"), 3);
    form->addRow(Translations::tr("IDS_LANGUAGE"), Language_Btn);
    form->addRow(Translations::tr("IDS_MFDS_PARAMCOUNT"), Params_Btn);
    form->addRow(Translations::tr("IDS_MFDS_VELOCITYUNITS"), Velocity_Btn);
    form->addRow(Translations::tr("IDS_MFDS_DISTANCEUNITS"), Distance_Btn);
    form->addRow(Translations::tr("IDS_MFDS_BEEPVELOCITY"), BeepVelocity_Edit);

    // A slider's valueChanged also fires on setValue. That is why ShowSettings blocks the signals
    // of both sliders while it fills them.
    connect(Brightness_Slider, &QSlider::valueChanged, this, [this](int v) { m_info.Brightness.Value = std::uint8_t(v); changed(); });
    connect(Contrast_Slider, &QSlider::valueChanged, this, [this](int v) { m_info.Contrast.Value = std::uint8_t(v); changed(); });
    connect(Language_Btn, &QPushButton::clicked, this, [this] {
        std::uint8_t& language = m_info.Language.Value;
        if (m_info.Version < SecondLanguageVersion) {
            // English -> French -> German -> Italian -> English (stored 0, 3, 2, 1)
            static constexpr std::uint8_t Next[] = {3, 0, 1, 2};
            // The table is indexed by the current byte and gives the next: 0 to 3, 3 to 2, 2 to 1,
            // 1 to 0. A byte above 3 would read past its end, so it restarts at English.
            language = language <= 3 ? Next[language] : 0;
        } else {
            // Here the byte only switches between English and the second language; any non-zero
            // value goes back to 0.
            language = language == 0 ? 1 : 0;
        }
        Language_Btn->setText(LanguageText(language));
        changed();
    });
    connect(Params_Btn, &QPushButton::clicked, this, [this] {
        // showUnits sets the captions of this button and of both unit buttons, so the three
        // handlers share it instead of setting their own text.
        m_info.ParamsPerScreen.Value = m_info.ParamsPerScreen.Value == On ? Off : On;
        showUnits();
        changed();
    });
    connect(Velocity_Btn, &QPushButton::clicked, this, [this] {
        m_info.VelocityUnits.Value = m_info.VelocityUnits.Value == On ? Off : On;
        showUnits();
        changed();
    });
    connect(Distance_Btn, &QPushButton::clicked, this, [this] {
        // The complement is computed as an int and must be cut back to one byte: ~0 is -1, stored
        // as 255, and 255 becomes 0 again. showUnits takes 0 as feet and anything else as metres.
        m_info.DistanceUnits.Value = std::uint8_t(~m_info.DistanceUnits.Value);
        showUnits();
        changed();
    });
    // The beep speed lies in the same byte array as the preset records but has its own changed
    // flag. Exactly three bytes are replaced, so that nothing behind BeepOffset moves. textEdited
    // ignores setText, so filling the field does not set the flag.
    connect(BeepVelocity_Edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QByteArray digits = PadNumber(text, 3).right(3).toLatin1();
        m_info.PresetWork.replace(BeepOffset, 3, digits);
        m_info.BeepChanged = true;
        changed();
    });
    return page;
}

QWidget* TMFDSetup::accelPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* decel = new QGroupBox(Translations::tr("IDS_MFDS_DECELTEST"));
    auto* decelForm = new QFormLayout(decel);
    DecelStart_Edit = digitsEdit(QStringLiteral("DecelStartSpd_Edit"), 3);
    DecelEnd_Edit = digitsEdit(QStringLiteral("DecelEndSpd_Edit"), 3);
    // Each withUnit call adds its label to one of the two lists. A speed or distance field added
    // without it would not follow a change of units.
    decelForm->addRow(Translations::tr("IDS_MFDS_STARTSPEED"), withUnit(DecelStart_Edit, SpeedUnit_Labels));
    decelForm->addRow(Translations::tr("IDS_MFDS_ENDSPEED"), withUnit(DecelEnd_Edit, SpeedUnit_Labels));
    auto* accel = new QGroupBox(Translations::tr("IDS_MFDS_ACCELTEST"));
    auto* accelForm = new QFormLayout(accel);
    AccelStart_Edit = digitsEdit(QStringLiteral("AccelStartSpd_Edit"), 3);
    AccelEnd_Edit = digitsEdit(QStringLiteral("AccelEndSpd_Edit"), 3);
    AccelDist_Edit = digitsEdit(QStringLiteral("AccelDist_Edit"), 5);
    accelForm->addRow(Translations::tr("IDS_MFDS_STARTSPEED"), withUnit(AccelStart_Edit, SpeedUnit_Labels));
    accelForm->addRow(Translations::tr("IDS_MFDS_ENDSPEED"), withUnit(AccelEnd_Edit, SpeedUnit_Labels));
    accelForm->addRow(Translations::tr("IDS_MFDS_DISTANCE"), withUnit(AccelDist_Edit, DistanceUnit_Labels));
    auto* presets = new QGroupBox(Translations::tr("IDS_PRESETTESTS"));
    auto* presetForm = new QFormLayout(presets);
    Preset_Combo = new QComboBox;
    // The items are added before the combo's signal is connected. The first one moves the index
    // from -1 to 0, and the handler would then use preset edits that do not exist yet.
    for (int i = 1; i <= PresetCount; ++i)
        Preset_Combo->addItem(Translations::tr("IDS_MFDS_TESTN").arg(i));
    PresetName_Edit = new QLineEdit;
    PresetName_Edit->setMaxLength(NameChars);
    // Only printable ASCII is accepted, from space to tilde, so each character takes exactly one
    // byte of the record's fixed-width name.
    PresetName_Edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ -~]*")), PresetName_Edit));
    PresetStart_Edit = digitsEdit(QStringLiteral("PresetStart_Edit"), 3);
    PresetEnd_Edit = digitsEdit(QStringLiteral("PresetEnd_Edit"), 3);
    PresetDist_Edit = digitsEdit(QStringLiteral("PresetDist_Edit"), 5);
    PresetTrigger_Check = new QCheckBox(Translations::tr("IDS_MFDS_USETRIGGER"));
    presetForm->addRow(Preset_Combo);
    presetForm->addRow(Translations::tr("IDS_MFDS_NAME"), PresetName_Edit);
    presetForm->addRow(Translations::tr("IDS_MFDS_STARTSPEED"), withUnit(PresetStart_Edit, SpeedUnit_Labels));
    presetForm->addRow(Translations::tr("IDS_MFDS_ENDSPEED"), withUnit(PresetEnd_Edit, SpeedUnit_Labels));
    presetForm->addRow(Translations::tr("IDS_MFDS_DISTANCE"), withUnit(PresetDist_Edit, DistanceUnit_Labels));
    presetForm->addRow(PresetTrigger_Check);
    layout->addWidget(decel);
    layout->addWidget(accel);
    layout->addWidget(presets);

    // textChanged also fires on setText, so these handlers must stand aside while m_filling is
    // set. Otherwise ShowSettings would have a new end speed judged against an old start speed.
    for (QLineEdit* e : {AccelStart_Edit, AccelEnd_Edit})
        connect(e, &QLineEdit::textChanged, this, [this, e] { if (!m_filling) accelEdited(e, true); });
    for (QLineEdit* e : {DecelStart_Edit, DecelEnd_Edit})
        connect(e, &QLineEdit::textChanged, this, [this, e] { if (!m_filling) accelEdited(e, false); });
    connect(AccelDist_Edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_filling)
            return;
        // The distance has no partner to be compared with, so only an empty field is invalid. The
        // image then keeps the last distance entered.
        markInvalid(AccelDist_Edit, text.isEmpty());
        if (!text.isEmpty())
            m_info.Accel.Distance.Value = text.toInt();
        changed();
    });
    // Typing only sets the flag here; the text stays in the controls until storePreset packs it
    // into the record.
    for (QLineEdit* e : {PresetName_Edit, PresetStart_Edit, PresetEnd_Edit, PresetDist_Edit})
        connect(e, &QLineEdit::textEdited, this, [this] { m_info.PresetsChanged = true; changed(); });
    connect(PresetTrigger_Check, &QCheckBox::clicked, this, [this] { m_info.PresetsChanged = true; changed(); });
    // The combo already stands on the new preset when this runs, so the old one is known only from
    // m_shownPreset. It must be stored before showPreset overwrites the edits. Browsing through
    // the presets is not an edit, so Apply is put back to the state it had.
    connect(Preset_Combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        const bool applyEnabled = Apply_Btn->isEnabled();
        storePreset(m_shownPreset);
        showPreset(index);
        Apply_Btn->setEnabled(applyEnabled);
    });
    return page;
}

// Checks start and end as a pair and stores them only together, so the image keeps its last valid
// pair while one is wrong. With an accel test from 0 to 100, typing 120 as the start turns that
// field red and leaves 0 and 100 stored. Typing 150 as the end then clears both marks and stores
// 120 and 150. Equal speeds are invalid in both tests.
void TMFDSetup::accelEdited(QLineEdit* edit, bool accel)
{
    QLineEdit* start = accel ? AccelStart_Edit : DecelStart_Edit;
    QLineEdit* end = accel ? AccelEnd_Edit : DecelEnd_Edit;
    const int s = start->text().toInt(), e = end->text().toInt();
    // The accel test speeds up, the decel test slows down.
    const bool valid = !edit->text().isEmpty() && !start->text().isEmpty() && !end->text().isEmpty() &&
                       (accel ? s < e : e < s);
    if (valid) {
        markInvalid(start, false);
        markInvalid(end, false);
        TMFDAccel_Decel& test = accel ? m_info.Accel : m_info.Decel;
        test.Start.Value = s;
        test.End.Value = e;
    } else {
        markInvalid(edit, true);
    }
    // Called for invalid input as well; the red mark, not the state of Apply, tells that a field
    // is wrong.
    changed();
}

// The image cannot answer this, because it holds the last valid numbers even while a field shows
// something else. Only the marks left by markInvalid tell.
bool TMFDSetup::accelDecelInvalid() const
{
    for (QLineEdit* e : {AccelStart_Edit, AccelEnd_Edit, AccelDist_Edit, DecelStart_Edit, DecelEnd_Edit})
        if (e->property("Invalid").toBool())
            return true;
    return false;
}

// Takes over a finished target field: value true means the target value, false the minimum. The
// text must parse as a number, and TargetText must be able to express that number. If either
// fails, the user gets a message and the field returns to what the image holds.
void TMFDSetup::targetEdited(QLineEdit* edit, bool value)
{
    const float current = value ? m_info.Target.Value.Value : m_info.Target.Minimum.Value;
    const std::optional<double> number = ParseField(edit->text().toLatin1());
    if (!number) {
        (void)dialogs().message(this, MessageKind::Error, QString(), Translations::tr("IDS_INPUTERROR"), QMessageBox::Ok);
    } else if (!TargetText(*number)) {
        (void)dialogs().message(this, MessageKind::Error, QString(), Translations::tr("IDS_MFDTARGETRANGE"), QMessageBox::Ok);
    } else {
        (value ? m_info.Target.Value.Value : m_info.Target.Minimum.Value) = float(*number);
        changed();
        return;
    }
    // Reached only after an error. The blocker keeps the restored text from being announced as a
    // new change.
    const QSignalBlocker block(edit);
    edit->setText(RegionalSettings::ShownGeneral(current));
}

// Packs the preset controls into one fixed-width record: the name, a zero byte, five characters of
// distance, three each of start and end speed, and a trigger byte. showPreset reads the same
// layout by position, so the two must be changed together. An index outside the presets, such as
// the combo's -1 for no selection, is ignored.
void TMFDSetup::storePreset(int index)
{
    if (index < 0 || index >= PresetCount)
        return;
    // The final true also cuts a longer name, so this part is always NameChars bytes wide.
    QByteArray record = PresetName_Edit->text().toLatin1().leftJustified(NameChars, ' ', true);
    // This must be a character, not a string: appending an empty string would add no byte and move
    // every later field forward by one.
    record += '\0';
    record += PadNumber(PresetDist_Edit->text(), 5).right(5).toLatin1();
    record += PadNumber(PresetStart_Edit->text(), 3).right(3).toLatin1();
    record += PadNumber(PresetEnd_Edit->text(), 3).right(3).toLatin1();
    record += char(PresetTrigger_Check->isChecked() ? 1 : 0);
    // The record must be exactly PresetRecordBytes long. A shorter or longer one would shift the
    // presets behind it and the positions counted from the start of the array.
    m_info.PresetWork.replace(index * PresetRecordBytes, PresetRecordBytes, record);
}

// Unpacks one record into the controls and remembers it in m_shownPreset, the place where
// storePreset will put the edits back.
void TMFDSetup::showPreset(int index)
{
    if (index < 0 || index >= PresetCount)
        return;
    const QByteArray record = m_info.PresetWork.mid(index * PresetRecordBytes, PresetRecordBytes);
    const QSignalBlocker b1(PresetName_Edit), b2(PresetDist_Edit), b3(PresetStart_Edit), b4(PresetEnd_Edit);
    PresetName_Edit->setText(QString::fromLatin1(record.left(NameChars)));
    // The offsets follow from the layout: distance in bytes 11 to 15, start in 16 to 18, end in 19
    // to 21 and the trigger at 22.
    PresetDist_Edit->setText(QString::fromLatin1(record.mid(11, 5)));
    PresetStart_Edit->setText(QString::fromLatin1(record.mid(16, 3)));
    PresetEnd_Edit->setText(QString::fromLatin1(record.mid(19, 3)));
    // mid returns fewer bytes when the array ends early, so the size is tested before byte 22 is
    // read; a short record shows the trigger as off. The box needs no blocker because its handler
    // listens to clicked.
    PresetTrigger_Check->setChecked(record.size() > 22 && record[22] != 0);
    m_shownPreset = index;
}

void TMFDSetup::showUnits()
{
    Params_Btn->setText(m_info.ParamsPerScreen.Value == On ? Translations::tr("IDS_MFDS_4PARAMS") : Translations::tr("IDS_MFDS_2PARAMS"));
    Velocity_Btn->setText(Translations::tr(m_info.VelocityUnits.Value == On ? "IDS_MFD_MPH" : "IDS_MFD_KMH"));
    Distance_Btn->setText(Translations::tr(m_info.DistanceUnits.Value == 0 ? "IDS_FEET" : "IDS_METRES"));
    // The labels copy the captions of the unit buttons, so those must be set first.
    for (QLabel* label : SpeedUnit_Labels)
        label->setText(Velocity_Btn->text());
    for (QLabel* label : DistanceUnit_Labels)
        label->setText(Distance_Btn->text());
}

// Shows the name the image gives for the slot's code. The target slot and the lap slots must be
// handled before the last two lines, which would take tag 9 for the first corner of the second
// screen.
void TMFDSetup::showSlot(int tag)
{
    QPushButton* slot = Slots[size_t(tag - 1)];
    if (tag == PageTargetTag) {
        slot->setText(m_info.SlotName(m_info.Target.Code.Value, m_info.Target.CAN.Value == 1));
        return;
    }
    if (tag >= FirstLapTag) {
        // Lap corners are named without a CAN flag, and slotClicked stores none for them.
        slot->setText(m_info.SlotName(m_info.Lap.Corners[size_t(tag - FirstLapTag)].Code, false));
        return;
    }
    // (tag - 1) % 4 is the corner within its screen: tag 6 gives 1, the top right of Main2.
    const TMFDCorner& c = (tag <= 4 ? m_info.Main1 : m_info.Main2).Corners[size_t((tag - 1) % 4)];
    slot->setText(m_info.SlotName(c.Code, c.CAN == 1));
}

// Lets the user pick a parameter for the slot and stores it in the image. Cancelling leaves the
// image and the Apply button untouched.
void TMFDSetup::slotClicked(int tag)
{
    m_picker->Prepare(m_info, tag, Slots[size_t(tag - 1)]->text());
    if (m_picker->exec() != QDialog::Accepted)
        return;
    // The picker returns both parts in one number: the low seven bits are the code and bit 0x80 is
    // the CAN flag. 0x85 becomes code 5 with can 1.
    const auto code = std::uint8_t(m_picker->ChosenCode() & 0x7F);
    const std::uint8_t can = (m_picker->ChosenCode() & 0x80) != 0 ? 1 : 0;
    if (tag == PageTargetTag) {
        m_info.Target.Code.Value = code;
        m_info.Target.CAN.Value = can;
    } else if (tag >= FirstLapTag) {
        m_info.Lap.Corners[size_t(tag - FirstLapTag)].Code = code;
    } else {
        (tag <= 4 ? m_info.Main1 : m_info.Main2).Corners[size_t((tag - 1) % 4)] = {code, can};
    }
    showSlot(tag);
    changed();
}

void TMFDSetup::ShowSettings(bool withSnapshot)
{
    // The flag silences the textChanged handlers of the accel and decel fields, and the blockers
    // do the same for the sliders and the combo. The remaining handlers need neither, as they
    // react to signals that filling does not raise.
    m_filling = true;
    const QSignalBlocker b1(Brightness_Slider), b2(Contrast_Slider), b3(Preset_Combo);
    for (int tag = 1; tag <= 13; ++tag)
        showSlot(tag);
    Language_Btn->setText(LanguageText(m_info.Language.Value));
    showUnits();
    // A value above the slider's range is shown at its end, but the image keeps its own byte
    // because the signal is blocked.
    Brightness_Slider->setValue(m_info.Brightness.Value);
    Contrast_Slider->setValue(m_info.Contrast.Value);
    (m_info.SplitFromStart.Value == On ? SplitsFromStartOn : SplitsFromStartOff)->setChecked(true);
    DigitalOutput_Btn->setText(m_info.DigitalOutput.Value == Off ? Translations::tr("IDS_MFDS_TOGGLE") : Translations::tr("IDS_MFDS_PULSE"));
    // setItem deletes the item it replaces, so filling the grid again leaks nothing.
    for (int lap = 1; lap <= LapCount; ++lap)
        LapTimes_Grid->setItem(lap, 1, new QTableWidgetItem(RegionalSettings::ShownNumber(m_info.LapTimes[size_t(lap - 1)], 2)));
    TargetMin_Edit->setText(RegionalSettings::ShownGeneral(m_info.Target.Minimum.Value));
    TargetValue_Edit->setText(RegionalSettings::ShownGeneral(m_info.Target.Value.Value));
    Buzzer_Btn->setText(m_info.Target.Buzzer.Value == Off ? Translations::tr("IDS_MFDS_OFF") : Translations::tr("IDS_MFDS_ON"));
    AccelEnd_Edit->setText(QString::number(m_info.Accel.End.Value));
    AccelStart_Edit->setText(QString::number(m_info.Accel.Start.Value));
    AccelDist_Edit->setText(QString::number(m_info.Accel.Distance.Value));
    DecelEnd_Edit->setText(QString::number(m_info.Decel.End.Value));
    DecelStart_Edit->setText(QString::number(m_info.Decel.Start.Value));
    // accelEdited did not run during the filling, so marks left by earlier typing have to be
    // cleared here.
    for (QLineEdit* e : {AccelStart_Edit, AccelEnd_Edit, AccelDist_Edit, DecelStart_Edit, DecelEnd_Edit})
        markInvalid(e, false);
    BeepVelocity_Edit->setText(QString::fromLatin1(m_info.PresetWork.mid(BeepOffset, 3)));
    // Shown without storing first: storePreset would write the old texts over the record that is
    // about to be displayed.
    showPreset(Preset_Combo->currentIndex());
    m_filling = false;
    // The controls now match the image, so there is nothing to apply until the next edit.
    Apply_Btn->setEnabled(false);
    if (withSnapshot)
        m_info.TakeSnapshot();
}
