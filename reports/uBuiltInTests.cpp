/*
 * Fills a report generator model with one of five ready-made tests, and translates headers and
 * names that were stored in another language. ApplyBuiltInTest() resets the conditions, applies
 * the shared values and calls the test's own function, which sets its conditions and fills the
 * columns from columnsOf(). The same templates also serve recognition: headerKeys() collects their
 * keys, and HeadersInLanguage() compares stored headers with the texts of those keys. Changing a
 * template's key therefore also changes which stored headers are recognised.
 */
#include "uBuiltInTests.h"

#include "reports/uColumnSetupRules.h"
#include "reports/uRepGenModel.h"

#include "platform/Translations.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace
{
// Key and Suffix point to string literals, so they stay valid after the vector from columnsOf() is
// gone; headerKeys() relies on that when it returns the bare pointers.
struct TColumnTemplate {
    int Kind;
    const char* Key;    ///< header text key; nullptr for the untranslated "use"
    const char* Suffix; ///< unit text after it
    bool Average = false;
};

QString header(const TColumnTemplate& column)
{
    const QString text = column.Key != nullptr ? Translations::tr(column.Key) : QStringLiteral("use");
    // The suffix is decoded as UTF-8 because the MFDD unit holds a superscript two. It follows the
    // text without a space, a form programHeaderRest() must go on accepting.
    return text + QString::fromUtf8(column.Suffix);
}

// The result columns of each test, left to right.
std::vector<TColumnTemplate> columnsOf(TBuiltInTest test)
{
    switch (test) {
    case TBuiltInTest::Brake:
        return {{ColumnKind::UseBox, "IDS_COL_USE", ""},
                {ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                {ColumnKind::Time, "IDS_COL_TIME", ""},
                {ColumnKind::Distance, "IDS_COL_DIST", "(m)", true},
                {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""}};
    case TBuiltInTest::BrakeTrigger:
        return {{ColumnKind::UseBox, nullptr, ""},
                {ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                {ColumnKind::TriggerSpeed, "IDS_COL_TRIGGER_SPEED", ""},
                {ColumnKind::Time, "IDS_COL_TIME", ""},
                {ColumnKind::Distance, "IDS_COL_DIST", "(m)", true},
                {ColumnKind::MFDD, "IDS_COL_MFDD", "(m/s\u00b2)"},
                {ColumnKind::CorrectedDistance, "IDS_COL_CORRDIST", "(m)"},
                {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""}};
    case TBuiltInTest::Circuit:
        return {{ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                {ColumnKind::Time, "IDS_COL_TIME", ""},
                {ColumnKind::Vmax, "IDS_VMAX", ""},
                {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""}};
    case TBuiltInTest::Accel:
        return {{ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                {ColumnKind::Speed, "IDS_SPEED", "(km/h)"},
                {ColumnKind::Time, "IDS_COL_TIME", ""},
                {ColumnKind::Distance, "IDS_COL_DIST", "(m)"},
                {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""},
                {ColumnKind::Description, "IDS_DESCRIPTION", ""}};
    case TBuiltInTest::ZeroToZero:
        return {{ColumnKind::UseBox, "IDS_COL_USE", ""},
                {ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                {ColumnKind::Vmax, "IDS_VMAX", ""},
                {ColumnKind::Time, "IDS_COL_TIME", ""},
                {ColumnKind::Distance, "IDS_COL_DIST", "(m)"},
                {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""}};
    }
    return {};
}

void setColumns(TGridInfo& grid, TBuiltInTest test)
{
    // Every column is cleared first: a test fills only the first 4 to 8, and the others would
    // otherwise keep what the previous test put there.
    for (TColumnData& data : grid.Columns)
        data = TColumnData{};
    int index = 0;
    for (const TColumnTemplate& column : columnsOf(test)) {
        TColumnData& data = grid.Columns[size_t(index++)];
        data.SetKind(column.Kind);
        data.Label = header(column);
        data.ShowColumnAverage = column.Average;
    }
}

// What all five tests share.
void commonConditions(TTestConditions& c, const QString& autoSaveBase)
{
    c.SpeedLineStep = 10;
    c.TimeLineStep = 1;
    c.AccelerationUnit = 1;
    c.HideResets = true;
    c.AutoSave.BaseFileName = autoSaveBase;
    c.ContinuousTesting = true;
    c.AccelerationSmoothing = 1;
    c.RepeatCount = 1;
}

// Like the other four test functions this one counts on freshly reset conditions: a switch not
// named here keeps its TTestConditions default, so calling it on a used model would mix two tests.
void brakeTrigger(TRepGenModel& model)
{
    TTestConditions& c = model.Conditions();
    c.StartTriggerOn = true;
    c.EndAtSpeedOn = true;
    c.EndSpeedFalling = true;
    c.MFDDStartPercent = 80;
    c.MFDDEndPercent = 10;
    c.AutoCorrectedStartSpeed = true;
    c.MinSpeed = 30;
    c.HideStartRow = true;
    c.NoBlankRowBetweenTests = true;
    setColumns(model.Grid(), TBuiltInTest::BrakeTrigger);
}

void circuit(TRepGenModel& model)
{
    TTestConditions& c = model.Conditions();
    c.StartLineOn = true;
    c.EndLineOn = true;
    c.TimeFormat = 1;
    c.HideStartRow = true;
    c.NoBlankRowBetweenTests = true;
    setColumns(model.Grid(), TBuiltInTest::Circuit);
}

// The run starts at a rising speed and ends at a falling one, so it covers both speeding up and
// slowing down. This is the one test that sets MinSpeedOn; the two brake tests give the same
// MinSpeed but leave the switch at its default.
void zeroToZero(TRepGenModel& model)
{
    TTestConditions& c = model.Conditions();
    c.StartAtSpeedOn = true;
    c.StartSpeedRising = true;
    c.EndAtSpeedOn = true;
    c.EndSpeedFalling = true;
    c.MinSpeedOn = true;
    c.MinSpeed = 30;
    c.HideStartRow = true;
    c.NoBlankRowBetweenTests = true;
    setColumns(model.Grid(), TBuiltInTest::ZeroToZero);
}

void accel(TRepGenModel& model)
{
    TTestConditions& c = model.Conditions();
    c.StartAtSpeedOn = true;
    c.SpeedLinesOn = true;
    c.EndOfAccelerationOn = true;
    setColumns(model.Grid(), TBuiltInTest::Accel);
}

void brake(TRepGenModel& model)
{
    TTestConditions& c = model.Conditions();
    c.StartAtSpeedOn = true;
    c.StartSpeed = 100;
    c.StartSpeedFalling = true;
    c.EndAtSpeedOn = true;
    // MFDD is by its usual definition taken between two percentages of the initial speed: from
    // 100, 80 % and 10 % mean the stretch from 80 down to 10.
    c.MFDDStartPercent = 80;
    c.MFDDEndPercent = 10;
    c.AutoCorrectedStartSpeed = true;
    c.MinSpeed = 30;
    c.HideStartRow = true;
    c.NoBlankRowBetweenTests = true;
    setColumns(model.Grid(), TBuiltInTest::Brake);
}

// Searched by headerKeys() and TestNameInLanguage(). A new test must be added here as well as to
// the switches, or its headers and name stay in the language they were stored in.
constexpr std::array<TBuiltInTest, 5> AllBuiltInTests{TBuiltInTest::Brake, TBuiltInTest::BrakeTrigger,
                                                      TBuiltInTest::Circuit, TBuiltInTest::Accel,
                                                      TBuiltInTest::ZeroToZero};

// The key of the test's name in titles; in English each is the name of the test's file.
const char* titleKey(TBuiltInTest test)
{
    switch (test) {
    case TBuiltInTest::Brake: return "IDS_BRAKETEST";
    case TBuiltInTest::BrakeTrigger: return "IDS_BRAKETRIGGERTEST_NAME";
    case TBuiltInTest::Circuit: return "IDS_CIRCUITTEST";
    case TBuiltInTest::Accel: return "IDS_ACCELTEST";
    case TBuiltInTest::ZeroToZero: return "IDS_ZEROTOZEROTEST_NAME";
    }
    return nullptr;
}

// The keys of the headers the program gives a column of kind: the built-in tests' and the column set-up's.
std::vector<const char*> headerKeys(int kind)
{
    std::vector<const char*> keys;
    for (TBuiltInTest test : AllBuiltInTests)
        for (const TColumnTemplate& column : columnsOf(test))
            if (column.Kind == kind && column.Key != nullptr &&
                std::find(keys.begin(), keys.end(), column.Key) == keys.end())
                keys.push_back(column.Key);
    // The set-up's key comes last, so a built-in test's text is tried first when both would fit.
    // Templates without a key were passed over above, as their text has no translations to look
    // up.
    if (const char* key = ColumnSetup::FixedParameterKey(kind); key != nullptr)
        keys.push_back(key);
    return keys;
}

// What follows key's text, in some language, in a header the program wrote: nothing, one unit in brackets
// (which follows the display units) or a channel's number; nullopt for a header of the user's.
std::optional<QString> programHeaderRest(const QString& label, const char* key)
{
    // If the key's text is "Distance", then "Distance(m)" leaves "(m)" and matches, while
    // "Distance to stop" leaves " to stop" and counts as the user's own. One digit is allowed, so
    // a rest of " 3" matches and " 12" does not.
    static const QRegularExpression ProgramRest(QStringLiteral("^\\s*(\\([^()]*\\)|[0-9])?\\s*$"));
    // Empty translations are passed over because every label starts with an empty text: a label of
    // just "(m)" would then match any such key.
    for (const QString& text : Translations::everyLanguage(key))
        if (!text.isEmpty() && label.startsWith(text) && ProgramRest.match(label.mid(text.size())).hasMatch())
            return label.mid(text.size());
    return std::nullopt;
}
} // namespace

void ApplyBuiltInTest(TRepGenModel& model, TBuiltInTest test, const QString& autoSaveBase)
{
    TTestConditions& c = model.Conditions();
    // The batch list is not part of a test, so it is taken out before the reset and put back after
    // it. The shared values must follow the reset, which would wipe them, and the test's own
    // function comes last so that it can override them.
    TBatchTest batch = std::move(c.Batch);
    c = TTestConditions{};
    c.Batch = std::move(batch);
    commonConditions(c, autoSaveBase);
    switch (test) {
    case TBuiltInTest::Brake: brake(model); break;
    case TBuiltInTest::BrakeTrigger: brakeTrigger(model); break;
    case TBuiltInTest::Circuit: circuit(model); break;
    case TBuiltInTest::Accel: accel(model); break;
    case TBuiltInTest::ZeroToZero: zeroToZero(model); break;
    }
    model.Data().TestName = BuiltInTestName(test);
}

QString BuiltInTestTitle(TBuiltInTest test)
{
    // The test must be one of the five enumerators; for any other value titleKey() has no key to
    // give.
    return Translations::tr(titleKey(test));
}

void HeadersInLanguage(TGridInfo& grid)
{
    for (TColumnData& data : grid.Columns) {
        if (data.Label.isEmpty())
            continue;
        for (const char* key : headerKeys(data.Kind)) {
            const std::optional<QString> rest = programHeaderRest(data.Label, key);
            if (rest) {
                // Only the key's text is exchanged; the rest, with its unit or channel number, is
                // kept as stored. The first key that fits ends the search, so the new header is
                // not examined again against the remaining keys.
                data.Label = Translations::tr(key) + *rest;
                break;
            }
        }
    }
}

QString TestNameInLanguage(const QString& name)
{
    // The whole name must equal a title in some language. "Brake Test" is found if a language has
    // just that title, but a user's "Brake Test 2" is returned unchanged.
    for (TBuiltInTest test : AllBuiltInTests)
        if (Translations::everyLanguage(titleKey(test)).contains(name))
            return BuiltInTestTitle(test);
    return name;
}

// Fixed English names, not translated: ApplyBuiltInTest() stores them in the model whatever
// language is chosen, and TestNameInLanguage() is the step that turns a stored name into a title.
QString BuiltInTestName(TBuiltInTest test)
{
    switch (test) {
    case TBuiltInTest::Brake: return QStringLiteral("Brake Test");
    case TBuiltInTest::BrakeTrigger: return QStringLiteral("Brake Trigger Test");
    case TBuiltInTest::Circuit: return QStringLiteral("Circuit Test");
    case TBuiltInTest::Accel: return QStringLiteral("Accel Test");
    case TBuiltInTest::ZeroToZero: return QStringLiteral("Zero To Zero Test");
    }
    return {};
}
