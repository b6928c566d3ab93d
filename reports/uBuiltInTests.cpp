#include "uBuiltInTests.h"

#include "reports/uRepGenModel.h"

#include "platform/Translations.h"

#include <initializer_list>

namespace
{
struct TColumnTemplate {
    int Kind;
    const char* Key;    ///< header text key; nullptr for the untranslated "use"
    const char* Suffix; ///< unit text after it
    bool Average = false;
};

QString header(const TColumnTemplate& column)
{
    const QString text = column.Key != nullptr ? Translations::tr(column.Key) : QStringLiteral("use");
    return text + QString::fromUtf8(column.Suffix);
}

void setColumns(TGridInfo& grid, std::initializer_list<TColumnTemplate> columns)
{
    for (TColumnData& data : grid.Columns)
        data = TColumnData{};
    int index = 0;
    for (const TColumnTemplate& column : columns) {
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
    setColumns(model.Grid(), {{ColumnKind::UseBox, nullptr, ""},
                              {ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                              {ColumnKind::TriggerSpeed, "IDS_COL_TRIGGER_SPEED", ""},
                              {ColumnKind::Time, "IDS_COL_TIME", ""},
                              {ColumnKind::Distance, "IDS_COL_DIST", "(m)", true},
                              {ColumnKind::MFDD, "IDS_COL_MFDD", "(m/s\u00b2)"},
                              {ColumnKind::CorrectedDistance, "IDS_COL_CORRDIST", "(m)"},
                              {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""}});
}

void circuit(TRepGenModel& model)
{
    TTestConditions& c = model.Conditions();
    c.StartLineOn = true;
    c.EndLineOn = true;
    c.TimeFormat = 1;
    c.HideStartRow = true;
    c.NoBlankRowBetweenTests = true;
    setColumns(model.Grid(), {{ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                              {ColumnKind::Time, "IDS_COL_TIME", ""},
                              {ColumnKind::Vmax, "IDS_VMAX", ""},
                              {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""}});
}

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
    setColumns(model.Grid(), {{ColumnKind::UseBox, "IDS_COL_USE", ""},
                              {ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                              {ColumnKind::Vmax, "IDS_VMAX", ""},
                              {ColumnKind::Time, "IDS_COL_TIME", ""},
                              {ColumnKind::Distance, "IDS_COL_DIST", "(m)"},
                              {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""}});
}

void accel(TRepGenModel& model)
{
    TTestConditions& c = model.Conditions();
    c.StartAtSpeedOn = true;
    c.SpeedLinesOn = true;
    c.EndOfAccelerationOn = true;
    setColumns(model.Grid(), {{ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                              {ColumnKind::Speed, "IDS_SPEED", "(km/h)"},
                              {ColumnKind::Time, "IDS_COL_TIME", ""},
                              {ColumnKind::Distance, "IDS_COL_DIST", "(m)"},
                              {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""},
                              {ColumnKind::Description, "IDS_DESCRIPTION", ""}});
}

void brake(TRepGenModel& model)
{
    TTestConditions& c = model.Conditions();
    c.StartAtSpeedOn = true;
    c.StartSpeed = 100;
    c.StartSpeedFalling = true;
    c.EndAtSpeedOn = true;
    c.MFDDStartPercent = 80;
    c.MFDDEndPercent = 10;
    c.AutoCorrectedStartSpeed = true;
    c.MinSpeed = 30;
    c.HideStartRow = true;
    c.NoBlankRowBetweenTests = true;
    setColumns(model.Grid(), {{ColumnKind::UseBox, "IDS_COL_USE", ""},
                              {ColumnKind::RunNumber, "IDS_COL_RUN_NUM", ""},
                              {ColumnKind::Time, "IDS_COL_TIME", ""},
                              {ColumnKind::Distance, "IDS_COL_DIST", "(m)", true},
                              {ColumnKind::GraphRun, "IDS_COL_GRAPH_RUN", ""}});
}
} // namespace

void ApplyBuiltInTest(TRepGenModel& model, TBuiltInTest test, const QString& autoSaveBase)
{
    TTestConditions& c = model.Conditions();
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
