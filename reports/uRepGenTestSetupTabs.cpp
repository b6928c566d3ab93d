// The tabs of the test set-up dialog, each control bound to its field of the test by a table entry.
#include "uRepGenTestSetupBindings.h"

#include "core/uUnitConversion.h"
#include "platform/Translations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using C = TTestConditions;


namespace
{
// Turns a pointer to a member into a function that gives a reference to that member in whichever
// test it is handed. One table entry can thus both read and write the field, and it is not tied to
// the test that was in use when the tab was built.
template <class T>
std::function<T&(C&)> field(T C::*member)
{
    // The written return type matters: without it the lambda would return a copy, and nothing
    // assigned through it could reach the test.
    return [member](C& c) -> T& { return c.*member; };
}

// The key is looked up once, when the label is made; the parent page owns the label.
QLabel* caption(const char* key, QWidget* parent)
{
    return new QLabel(Translations::tr(key), parent);
}

// Lays the widgets out from left to right as the next line of the page. The widgets must already
// have the page as parent; the new layout has no parent until it is added to the page's layout,
// which then owns it.
QHBoxLayout* row(QVBoxLayout* page, std::initializer_list<QWidget*> widgets)
{
    auto* line = new QHBoxLayout;
    for (QWidget* w : widgets)
        line->addWidget(w);
    // The stretch takes up the spare width, so the controls stay together on the left instead of
    // spreading over the page.
    line->addStretch(1);
    page->addLayout(line);
    return line;
}

// The position of a key here becomes the index of its entry in each column's type box, from 0 for
// the first to 4 for the last. Reordering the keys changes what a given index stands for.
constexpr std::array<const char*, 5> ColumnTypeKeys{"IDS_TS_SC_SPEEDSPEED", "IDS_TS_SC_SPEEDDIST", "IDS_TS_SC_TRIGSPEED",
                                                    "IDS_TS_SC_TRIGDIST", "IDS_TS_SC_DISTDIST"};
} // namespace

// Makes the box and records it in m_checks with a field function, which is what tells it apart
// from a beep box. The bit stays 0 because it has no meaning for such an entry.
QCheckBox* TRepGenSetup::bindCheck(const char* name, const char* key, std::function<bool&(C&)> field, QWidget* parent)
{
    QCheckBox* box = addCheck(name, key, parent);
    m_checks.push_back({box, std::move(field), 0});
    return box;
}

// Makes a decimal edit and records a getter and a setter that hold only the member pointer, so
// they work on whichever test is passed in. The entry's last flag, Whole, keeps its default of
// false; whole-number fields need an entry of their own.
QLineEdit* TRepGenSetup::bindEdit(const char* name, double C::*member, QWidget* parent, bool fixed)
{
    QLineEdit* box = addEdit(name, parent);
    m_edits.push_back({box, [member](const C& c) { return c.*member; }, [member](C& c, double x) { c.*member = x; }, fixed});
    return box;
}

// Builds one of three pages: 0 gives the start conditions, 1 the end conditions, and any other
// value the line conditions. The local helpers all put their controls on the same page and add the
// binding in the same step, so a condition added here through them needs no separate registration.
QWidget* TRepGenSetup::buildConditionTab(int tab)
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    const auto check = [&](const char* name, const char* key, std::function<bool&(C&)> f) {
        return bindCheck(name, key, std::move(f), page);
    };
    // A beep box stands for one bit rather than a bool, so its field function is left empty and
    // the bit is stored instead. Code that walks m_checks must test for the empty function first,
    // since calling an empty std::function throws.
    const auto beep = [&](const char* name, const char* key, quint8 bit) {
        QCheckBox* box = addCheck(name, key, page);
        m_checks.push_back({box, {}, bit});
        return box;
    };
    const auto edit = [&](const char* name, double C::*member, bool fixed = false) {
        return bindEdit(name, member, page, fixed);
    };
    // The member pointer names the whole array, so the index has to be captured with it. The index
    // is not checked and must be 0 to 3.
    const auto arrayEdit = [&](const char* name, std::array<double, 4> C::*member, int i) {
        QLineEdit* box = addEdit(name, page);
        m_edits.push_back({box, [member, i](const C& c) { return (c.*member)[size_t(i)]; },
                           [member, i](C& c, double x) { (c.*member)[size_t(i)] = x; }});
        return box;
    };
    // A read-only text field that gets no table entry, because it shows a description and has no
    // field of the test behind it. It is reached through its object name.
    const auto memo = [&](const char* name) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        return box;
    };
    // Three radio buttons stand for two flags. Item 0 writes rising true and falling false, item 1
    // the reverse, and any other item clears both, which reads back as 2. When both flags are set,
    // rising wins: the group reads 0, and writing that back clears falling.
    const auto slopeGroup = [&](const char* name, bool C::*rising, bool C::*falling) {
        auto* group = new QGroupBox(Translations::tr("IDS_TS_VELOCITYIS"), page);
        group->setObjectName(QString::fromLatin1(name));
        auto* h = new QHBoxLayout(group);
        auto* buttons = new QButtonGroup(group);
        // The ids are given by hand because the getter and setter count from 0; left to itself,
        // QButtonGroup hands out negative ids.
        int id = 0;
        for (const char* key : {"IDS_TS_INCREASING", "IDS_TS_DECREASING", "IDS_TS_EITHER"}) {
            auto* b = new QRadioButton(Translations::tr(key), group);
            buttons->addButton(b, id++);
            h->addWidget(b);
        }
        // idClicked comes only from a click, not from setChecked, so filling the group from the
        // test does not mark it as modified.
        connect(buttons, &QButtonGroup::idClicked, this, [this] { m_modified = true; });
        m_radios.push_back({buttons, [rising, falling](const C& c) { return c.*rising ? 0 : c.*falling ? 1 : 2; },
                            [rising, falling](C& c, int item) {
                                c.*rising = item == 0;
                                c.*falling = item == 1;
                            }});
        return group;
    };
    // The unit name is read once while the page is built, and the labels keep that text for as
    // long as the page lives.
    const QString speedUnit = SpeedUnitName();
    const auto unit = [&](const QString& text) { return new QLabel(text, page); };
    if (tab == 0) {
        v->addWidget(caption("IDS_TS_STARTHEADING", page));
        // The widgets in a braced list are made from left to right, and Qt's default Tab key order
        // follows the order of creation, so the order written here is also the order in which the
        // keyboard moves through the row.
        row(v, {check("StartSpeedBox", "IDS_TS_SPEEDEQ", field(&C::StartAtSpeedOn)), edit("StartSpeedEdit", &C::StartSpeed),
                unit(speedUnit)});
        v->addWidget(slopeGroup("StartSlopeGroup", &C::StartSpeedRising, &C::StartSpeedFalling));
        row(v, {check("andspeedbox", "IDS_TS_SPEEDGE", field(&C::MinSpeedOn)), edit("andspeededit", &C::MinSpeed),
                unit(speedUnit)});
        // Crossing a gate has no number to enter, so the box is paired with a read-only text in
        // place of an edit.
        row(v, {check("UseStartfinishbox", "IDS_TS_CROSSSTARTFINISH", field(&C::StartLineOn)), memo("Startlinememo")});
        row(v, {check("UseStartOnfinishLinebox", "IDS_TS_CROSSFINISH", field(&C::StartFinishLineOn)),
                memo("StartonFinishlinememo")});
        row(v, {check("startnowbox", "IDS_TS_IMMEDIATELY", field(&C::StartNowOn))});
        row(v, {check("maths1startgreaterthanbox", "IDS_TS_MATHS1GT", field(&C::StartMaths1AboveOn)),
                edit("maths1startgreaterthanedit", &C::StartMaths1Above)});
        row(v, {check("maths1startlessthanbox", "IDS_TS_MATHS1LT", field(&C::StartMaths1BelowOn)),
                edit("maths1startlessthanedit", &C::StartMaths1Below)});
        // One check box governs a pair of speeds, the two bounds of the trigger's range. Both are
        // bound as fixed, so they show two decimals.
        row(v, {check("BrakeTriggerStartBox", "IDS_TS_TRIGGER", field(&C::StartTriggerOn)),
                edit("BrakeTriggerStartGreaterThan_Edit", &C::StartTriggerSpeedFrom, true), caption("IDS_TS_LESPEEDLT", page),
                edit("BrakeTriggerStartLessThan_Edit", &C::StartTriggerSpeedBelow, true), unit(speedUnit)});
        row(v, {beep("BeepAtStart_CheckBox", "IDS_TS_BEEPSTART", BeepBit::AtStart)});
    } else if (tab == 1) {
        v->addWidget(caption("IDS_TS_ENDHEADING", page));
        row(v, {check("endspeedbox", "IDS_TS_SPEEDEQ", field(&C::EndAtSpeedOn)), edit("EndSpeedEdit", &C::EndSpeed),
                unit(speedUnit)});
        v->addWidget(slopeGroup("EndSlopeGroup", &C::EndSpeedRising, &C::EndSpeedFalling));
        row(v, {check("UseStartFinishendBox", "IDS_TS_CROSSSTARTFINISH", field(&C::EndLineOn)), memo("endstartlinememo")});
        row(v, {check("usefinishendbox", "IDS_TS_CROSSFINISH", field(&C::EndFinishLineOn)), memo("Finishlinememo")});
        row(v, {check("distanceendbox", "IDS_TS_DISTANCEGE", field(&C::EndDistanceOn)), edit("EndDistanceEdit", &C::EndDistance),
                unit(DistanceUnitName())});
        row(v, {check("timeendbox", "IDS_TS_TIMEGE", field(&C::EndTimeOn)), edit("EndTimeEdit", &C::EndTime)});
        row(v, {check("BrakeTriggerEndBox", "IDS_TS_TRIGGER", field(&C::EndTriggerOn)),
                edit("BrakeTriggerEndGreaterThan_Edit", &C::EndTriggerSpeedFrom, true), caption("IDS_TS_LESPEEDLT", page),
                edit("BrakeTriggerEndLessThan_Edit", &C::EndTriggerSpeedBelow, true), unit(speedUnit)});
        row(v, {check("UseAccelEndBox", "IDS_TS_ENDOFACCEL", field(&C::EndOfAccelerationOn))});
        row(v, {beep("BeepAtEnd_CheckBox", "IDS_TS_BEEPEND", BeepBit::AtEnd)});
    } else {
        v->addWidget(caption("IDS_TS_LINEHEADING", page));
        row(v, {check("SpeedLineBox", "IDS_TS_SPEED", field(&C::SpeedLinesOn)), caption("IDS_TS_EVERY", page),
                edit("speedlines", &C::SpeedLineStep), caption("IDS_TS_OFFSET", page), edit("speedlinesoffset", &C::SpeedLineOffset)});
        // The step is an integer while the table works in double, so bindEdit cannot bind it and
        // the entry converts both ways. The setter cuts off any fraction: 12.9 would be stored as
        // 12. The last two values mean not fixed, but whole.
        QLineEdit* distance = addEdit("distancelines", page, true);
        m_edits.push_back({distance, [](const C& c) { return double(c.DistanceLineStep); },
                           [](C& c, double x) { c.DistanceLineStep = int(x); }, false, true});
        row(v, {check("DistanceLineBox", "IDS_TS_DISTANCE", field(&C::DistanceLinesOn)), caption("IDS_TS_EVERY", page), distance});
        row(v, {check("TimeLineBox", "IDS_TS_TIME", field(&C::TimeLinesOn)), caption("IDS_TS_EVERY", page),
                edit("timelines", &C::TimeLineStep)});
        row(v, {check("BrakeTriggerLineBox", "IDS_TS_TRIGGER", field(&C::TriggerLineOn))});
        row(v, {check("startfinishlinebox", "IDS_TS_LCROSSSTARTFINISH", field(&C::LineStartLineOn)),
                check("finishlinebox", "IDS_TS_LCROSSFINISH", field(&C::LineFinishLineOn)),
                check("splitlinebox", "IDS_TS_LCROSSSPLIT", field(&C::LineSplitLinesOn))});
        v->addWidget(caption("IDS_TS_ADDITIONAL", page));
        // The object names count from 1 and the array elements from 0, so "speedline3" is bound to
        // SpeedLine[2]. The names must stay in this order to match their elements.
        const std::array<const char*, 4> speeds{"speedline1", "speedline2", "speedline3", "speedline4"};
        const std::array<const char*, 4> distances{"distanceline1", "distanceline2", "distanceline3", "distanceline4"};
        const std::array<const char*, 4> times{"timeline1", "timeline2", "timeline3", "timeline4"};
        // Each pass makes one row with a speed, a distance and a time that share an index. These
        // extra lines have no check box of their own.
        for (int i = 0; i < 4; ++i)
            row(v, {arrayEdit(speeds[size_t(i)], &C::SpeedLine, i), arrayEdit(distances[size_t(i)], &C::DistanceLine, i),
                    arrayEdit(times[size_t(i)], &C::TimeLine, i)});
        v->addWidget(caption("IDS_TS_MATHSCONDITIONS", page));
        row(v, {check("maths1greaterthanbox", "IDS_TS_MATHS1GT", field(&C::LineMaths1AboveOn)),
                edit("maths1greaterthanedit", &C::LineMaths1Above),
                check("maths2greaterthanbox", "IDS_TS_MATHS2GT", field(&C::LineMaths2AboveOn)),
                edit("maths2greaterthanedit", &C::LineMaths2Above)});
        row(v, {check("maths1lessthanbox", "IDS_TS_MATHS1LT", field(&C::LineMaths1BelowOn)),
                edit("maths1lessthanedit", &C::LineMaths1Below),
                check("maths2lessthanbox", "IDS_TS_MATHS2LT", field(&C::LineMaths2BelowOn)),
                edit("maths2lessthanedit", &C::LineMaths2Below)});
        row(v, {check("ResetMathsLineBox", "IDS_TS_ALLOWRESET", field(&C::MathsLinesMayReset)),
                beep("BeepAtLine_CheckBox", "IDS_TS_BEEPLINE", BeepBit::AtLine)});
    }
    // Takes the spare height at the bottom, so the rows stay packed at the top of the page.
    v->addStretch(1);
    return page;
}

// Most controls here are bound through the tables, but the repeat count, the comment rows, the row
// count and the auto-save texts are kept in members without a table entry. Code that fills or
// applies the tables alone would miss them, so they have to be handled by name.
QWidget* TRepGenSetup::buildOptionsTab()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    const auto check = [&](const char* name, const char* key, std::function<bool&(C&)> f) {
        return bindCheck(name, key, std::move(f), page);
    };
    const auto edit = [&](const char* name, double C::*member) { return bindEdit(name, member, page); };
    // Builds a radio group whose item ids follow the order of the keys, from 0 up, and records its
    // getter and setter. Unlike the slope groups it connects no click handler: the caller gets the
    // button group back and must connect it, since the groups react differently to a click.
    const auto group = [&](const char* name, const char* key, std::initializer_list<const char*> items,
                           std::function<int(const C&)> get, std::function<void(C&, int)> set) {
        auto* box = new QGroupBox(Translations::tr(key), page);
        box->setObjectName(QString::fromLatin1(name));
        auto* h = new QHBoxLayout(box);
        auto* buttons = new QButtonGroup(box);
        int id = 0;
        for (const char* item : items) {
            auto* b = new QRadioButton(Translations::tr(item), box);
            buttons->addButton(b, id++);
            h->addWidget(b);
        }
        m_radios.push_back({buttons, std::move(get), std::move(set)});
        return std::pair{box, buttons};
    };

    // Item 0 stands for true and item 1 for false, so the flag is turned round when it is read as
    // an id.
    auto [continuous, continuousButtons] = group(
        "ContinuousTesting_RadioGroup", "IDS_TS_TESTING", {"IDS_TS_CONTINUOUS", "IDS_TS_REPEAT"},
        [](const C& c) { return c.ContinuousTesting ? 0 : 1; }, [](C& c, int item) { c.ContinuousTesting = item == 0; });
    m_repeat = addEdit("Repeat_Edit", page, true);
    auto* up = new QToolButton(page);
    up->setObjectName(QStringLiteral("RepeatUp_Button"));
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(page);
    down->setObjectName(QStringLiteral("RepeatDown_Button"));
    down->setArrowType(Qt::DownArrow);
    connect(up, &QToolButton::clicked, this, [this] { repeatStep(1); });
    connect(down, &QToolButton::clicked, this, [this] { repeatStep(-1); });
    // Runs on a click only, so code that selects a button must set the enabled state itself.
    // Choosing item 0 disables the count and its arrows and puts the count back to 1; choosing
    // item 1 enables them and leaves the text alone.
    connect(continuousButtons, &QButtonGroup::idClicked, this, [this, up, down](int id) {
        m_modified = true;
        const bool repeat = id == 1;
        // The casts are needed because a braced list in a range-for must have a single element
        // type, and these are pointers to different widget classes.
        for (QWidget* w : {static_cast<QWidget*>(m_repeat), static_cast<QWidget*>(up), static_cast<QWidget*>(down)})
            w->setEnabled(repeat);
        if (!repeat)
            m_repeat->setText(QStringLiteral("1"));
    });
    // The typed text is replaced by the count that RepeatCount makes of it when editing ends, not
    // at each key press, so the user can pass through an unfinished value while typing.
    connect(m_repeat, &QLineEdit::editingFinished, this, [this] { m_repeat->setText(QString::number(TestSetup::RepeatCount(m_repeat->text()))); });
    row(v, {continuous, m_repeat, up, down});

    // The flag sits inside the nested AutoSave member, which a plain pointer to a member of the
    // test cannot reach, so the reference function is written out here.
    QCheckBox* autoSave = check("autosavebox", "IDS_TS_AUTOSAVE", [](C& c) -> bool& { return c.AutoSave.On; });
    // Connected to clicked rather than toggled, so setting the box from code while filling does
    // not run the handler.
    connect(autoSave, &QCheckBox::clicked, this, &TRepGenSetup::autoSaveClicked);
    row(v, {autoSave, check("newfileeachtestbox", "IDS_TS_NEWFILE", field(&C::NewFileEachTest))});
    // The name is read-only; it changes through the buttons beside it.
    m_autoSaveName = new QLineEdit(page);
    m_autoSaveName->setObjectName(QStringLiteral("autosavefilenamememo"));
    m_autoSaveName->setReadOnly(true);
    auto* changeName = new QPushButton(QStringLiteral("..."), page);
    changeName->setObjectName(QStringLiteral("changeautosavefilenamebutton"));
    connect(changeName, &QPushButton::clicked, this, &TRepGenSetup::changeAutoSaveName);
    auto* resetIndex = new QPushButton(Translations::tr("IDS_TS_RESETINDEX"), page);
    resetIndex->setObjectName(QStringLiteral("Button2"));
    // Only the dialog's own copy of the index goes back to 0. The test keeps its index until the
    // controls are applied, so closing the dialog another way drops the reset. The shown name is
    // refreshed at once.
    connect(resetIndex, &QPushButton::clicked, this, [this] {
        m_autoSaveIndex = 0;
        m_modified = true;
        showAutoSaveName();
    });
    row(v, {m_autoSaveName, changeName, resetIndex});
    m_autoSaveFormatText = new QLineEdit(page);
    m_autoSaveFormatText->setObjectName(QStringLiteral("autosavefileformatmemo"));
    m_autoSaveFormatText->setReadOnly(true);
    auto* format = new QPushButton(QStringLiteral("..."), page);
    format->setObjectName(QStringLiteral("fileformatbutton"));
    connect(format, &QPushButton::clicked, this, &TRepGenSetup::chooseFormat);
    row(v, {m_autoSaveFormatText, format});

    row(v, {check("Hidefirstbox", "IDS_TS_HIDEFIRST", field(&C::HideStartRow))});
    QLineEdit* vmax = addEdit("HidelastSpeed", page);
    // Bound by hand because this page's edit helper has no argument for the fixed form, and this
    // speed is shown with two decimals.
    m_edits.push_back({vmax, [](const C& c) { return c.HideEndRowBelowSpeed; }, [](C& c, double x) { c.HideEndRowBelowSpeed = x; }, true});
    row(v, {check("Hidelastbox", "IDS_TS_HIDELAST", field(&C::HideEndRow)), caption("IDS_TS_WHENVMAX", page), vmax});
    row(v, {check("HideLineBox", "IDS_TS_HIDELINE", field(&C::HideLineRows)),
            check("nolinebox", "IDS_TS_NOLINE", field(&C::NoBlankRowBetweenTests))});
    row(v, {check("HideResetBox", "IDS_TS_HIDERESETS", field(&C::HideResets)),
            check("duringtriggerBox", "IDS_TS_DURINGTRIGGER", field(&C::LinesOnlyDuringTrigger))});
    row(v, {caption("IDS_TS_MFDDSTART", page), edit("MFDDstartedit", &C::MFDDStartPercent), caption("IDS_TS_MFDDEND", page),
            edit("MFDDendedit", &C::MFDDEndPercent)});
    row(v, {caption("IDS_TS_MFDDSTARTSPEED", page), edit("MFDDStartSpeedEdit", &C::MFDDStartSpeed),
            caption("IDS_TS_MFDDENDSPEED", page), edit("MFDDEndSpeedEdit", &C::MFDDEndSpeed)});
    QCheckBox* autoCorrected = check("autocorrectedstartspeedbox", "IDS_TS_AUTOCORRECTED", field(&C::AutoCorrectedStartSpeed));
    // The hint is put together from translated parts around a literal 10 and the speed unit, so
    // each translation has to read well in that fixed order.
    auto* nearest = new QLabel(QLatin1Char('(') + Translations::tr("IDS_NEAREST") + QStringLiteral(" 10 ") + SpeedUnitName() +
                                   QLatin1Char(' ') + Translations::tr("IDS_FROMTRIGGER") + QLatin1Char(')'),
                               page);
    nearest->setObjectName(QStringLiteral("NearestLabel"));
    row(v, {autoCorrected, nearest});
    QLabel* correctedLabel = caption("IDS_TS_CORRECTEDSTART", page);
    QLineEdit* corrected = edit("correctedstartedit", &C::CorrectedStartSpeed);
    auto* correctedUnit = new QLabel(SpeedUnitName(), page);
    // Uses toggled, not clicked, so the corrected speed is enabled or disabled also when the box
    // is set from code. The signal comes only on a change; a new box is unchecked, which agrees
    // with the controls starting out enabled.
    connect(autoCorrected, &QCheckBox::toggled, this, [=](bool on) {
        for (QWidget* w : {static_cast<QWidget*>(correctedLabel), static_cast<QWidget*>(corrected), static_cast<QWidget*>(correctedUnit)})
            w->setEnabled(!on);
    });
    row(v, {correctedLabel, corrected, correctedUnit});
    QLineEdit* smoothing = addEdit("accelsmoothedit", page, true);
    // Another integer field behind the double-based table: it is widened when read and cut to a
    // whole number when written.
    m_edits.push_back({smoothing, [](const C& c) { return double(c.AccelerationSmoothing); },
                       [](C& c, double x) { c.AccelerationSmoothing = int(x); }, false, true});
    row(v, {caption("IDS_TS_SMOOTHING", page), smoothing});
    // The button id is itself the stored value: 0 for IDS_G, 1 for IDS_MS2 and 2 for IDS_FS2.
    // Reordering the keys would change the meaning of values already stored. One button must be
    // checked when the value is written, since an id of -1 would become 255 in a quint8.
    auto [units, unitButtons] = group(
        "Accelunitgroup", "IDS_TS_ACCELUNITS", {"IDS_G", "IDS_MS2", "IDS_FS2"},
        [](const C& c) { return int(c.AccelerationUnit); }, [](C& c, int item) { c.AccelerationUnit = quint8(item); });
    // A unit change is recorded apart from the general flag so that the caller can ask for it
    // through UnitsChanged. The handler compares nothing, so clicking the unit already chosen sets
    // both flags too.
    connect(unitButtons, &QButtonGroup::idClicked, this, [this] {
        m_unitsChanged = true;
        m_modified = true;
    });
    // Here too the id is stored as it stands, 0 for the first format and 1 for the second.
    auto [timeFormat, timeButtons] = group(
        "timeFormat_RadioGroup", "IDS_TS_TIMEFORMAT", {"IDS_TS_SSS", "IDS_TS_MMSS"},
        [](const C& c) { return int(c.TimeFormat); }, [](C& c, int item) { c.TimeFormat = quint8(item); });
    connect(timeButtons, &QButtonGroup::idClicked, this, [this] { m_modified = true; });
    row(v, {units, timeFormat});
    m_comments = new QSpinBox(page);
    m_comments->setObjectName(QStringLiteral("commentsSize"));
    m_comments->setRange(0, 10);
    // Unlike the click signals above, valueChanged is also sent when code calls setValue.
    // m_filling must therefore be true while the dialog is being filled, or showing the test would
    // already mark it as modified.
    connect(m_comments, &QSpinBox::valueChanged, this, [this] {
        if (!m_filling)
            m_modified = true;
    });
    m_rowCount = addEdit("RowCountEdit", page, true);
    // Removes the link from typing to this dialog, so editing the row count does not count as a
    // change to the test. It must follow addEdit, and it drops all of this signal's connections to
    // the dialog.
    disconnect(m_rowCount, &QLineEdit::textEdited, this, nullptr);
    row(v, {caption("IDS_TS_COMMENTS", page), m_comments, caption("IDS_TS_ROWCOUNT", page), m_rowCount});
    v->addStretch(1);
    return page;
}

// Builds ten columns starting at the 1-based number given and stores their controls in m_columns,
// one slot lower. With first = 11, n runs from 11 to 20, the slots from 10 to 19 and the grid rows
// from 0 to 9. With twenty columns, first must not be above 11. Nothing is added to the binding
// tables, so these controls are read and filled through m_columns.
QWidget* TRepGenSetup::buildSpeedColumnTab(int first)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    for (int n = first; n < first + 10; ++n) {
        SpeedColumnControls& c = m_columns[size_t(n - 1)];
        const int r = n - first;
        grid->addWidget(new QLabel(QString::number(n), page), r, 0);
        c.Type = new QComboBox(page);
        c.Type->setObjectName(QStringLiteral("scType%1").arg(n));
        for (const char* key : ColumnTypeKeys)
            c.Type->addItem(Translations::tr(key));
        c.Start = addEdit("", page);
        c.Start->setObjectName(QStringLiteral("scStart%1").arg(n));
        c.End = addEdit("", page);
        c.End->setObjectName(QStringLiteral("scEnd%1").arg(n));
        // Speed columns are not test conditions: editing them leaves the test unmodified.
        disconnect(c.Start, &QLineEdit::textEdited, this, nullptr);
        disconnect(c.End, &QLineEdit::textEdited, this, nullptr);
        // Made directly rather than through addEdit, so there is no link to this dialog to take
        // away.
        c.Name = new QLineEdit(page);
        c.Name->setObjectName(QStringLiteral("scName%1").arg(n));
        c.Use = new QCheckBox(Translations::tr("IDS_TS_USE"), page);
        c.Use->setObjectName(QStringLiteral("scUse%1").arg(n));
        // Captures the column number by value, since the loop variable is gone when the click
        // arrives. Setting the box from code does not run the handler.
        connect(c.Use, &QCheckBox::clicked, this, [this, n](bool on) { speedUseClicked(n, on); });
        grid->addWidget(c.Type, r, 1);
        grid->addWidget(c.Start, r, 2);
        grid->addWidget(c.End, r, 3);
        grid->addWidget(c.Name, r, 4);
        grid->addWidget(c.Use, r, 5);
    }
    auto* buttons = new QHBoxLayout;
    auto* all = new QPushButton(Translations::tr("IDS_TS_CHECKALL"), page);
    // The first column number in the name keeps the two pages' buttons apart for lookups by name:
    // CheckAll_Button1 and CheckAll_Button11.
    all->setObjectName(QStringLiteral("CheckAll_Button%1").arg(first));
    auto* none = new QPushButton(Translations::tr("IDS_TS_UNCHECKALL"), page);
    none->setObjectName(QStringLiteral("UncheckAll_Button%1").arg(first));
    // The call carries no column range, so these buttons do the same on whichever page they are
    // pressed.
    connect(all, &QPushButton::clicked, this, [this] { setAllSpeedColumns(true); });
    connect(none, &QPushButton::clicked, this, [this] { setAllSpeedColumns(false); });
    buttons->addWidget(all);
    buttons->addWidget(none);
    // Only the page that starts at column 1 gets this button, so its object name, which has no
    // number, stays unique in the dialog.
    if (first == 1) {
        auto* generate = new QPushButton(Translations::tr("IDS_TS_AUTOGENERATE"), page);
        generate->setObjectName(QStringLiteral("AutoGenerate_Button"));
        connect(generate, &QPushButton::clicked, this, &TRepGenSetup::autoGenerateClick);
        buttons->addWidget(generate);
    }
    buttons->addStretch(1);
    // The columns fill grid rows 0 to 9, so the buttons go in row 10 and span all six grid
    // columns.
    grid->addLayout(buttons, 10, 0, 1, 6);
    return page;
}
