// Voice memos on the chart: one marker per memo sample, green when its sound file is there (also when it was
// written with a comma in its time), red when not; a click plays it or says the file is missing.
#include "GraphTestSupport.h"

#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace
{

class FakeSound : public ISoundPlayer
{
public:
    explicit FakeSound(QStringList& played) : m_played(played) {}
    void Play(const QString& path) override
    {
        m_played << path;
        playing = true;
    }
    void Stop() override { playing = false; }
    bool Playing() const override { return playing; }
    bool playing = false;

private:
    QStringList& m_played;
};

TEST(VoiceMemos, MarkersAndPlayback)
{
    (void)Translations::load(Translations::English);
    QTemporaryDir folder;
    GraphTest::Environment env;
    env.fillRun(1, 300, 10.0, [](int) { return 40.0; });
    env.globals.FileData.SetFilePath(1, folder.filePath(QStringLiteral("run.zav")));
    env.setChannel(GraphChannel::UTCTime, 1, 300, [](int i) { return 93000.0 + i / 10.0; });
    env.setChannel(GraphChannel::VoiceMemo, 1, 300,
                   [](int i) { return i == 50 || i == 120 || i == 200 ? 1.0 : 0.0; });
    for (const char* name : {"run_093005.00.WAV", "run_093012,00.WAV"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList played;
    TGraphHooks hooks;
    hooks.MakeSoundPlayer = [&played] { return std::make_unique<FakeSound>(played); };
    ScriptedDialogs dialogs;
    TGraphMenu menu(env.globals, hooks);
    menu.ShowGraph();
    TGraphChart* chart = menu.Chart();
    chart->resize(1000, 400);
    chart->Redraw();
    EXPECT_EQ(chart->VoiceMarkerCount(1), 3);
    const TRunData* run = menu.Model().Run(1);
    EXPECT_EQ(run->VoiceFileFound, (std::vector<bool>{true, true, false}));

    const double cursor = chart->CursorX();
    QTest::mouseClick(chart->Plot(), Qt::LeftButton, {}, chart->VoiceMarkerPixel(1, 1).toPoint());
    ASSERT_EQ(played.size(), 1);
    EXPECT_TRUE(played[0].endsWith(QStringLiteral("run_093012,00.WAV")));
    EXPECT_DOUBLE_EQ(chart->CursorX(), cursor); // playing a memo does not move the cursor
    QTest::mouseClick(chart->Plot(), Qt::LeftButton, {}, chart->VoiceMarkerPixel(1, 2).toPoint());
    EXPECT_EQ(played.size(), 1);
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_TRUE(dialogs.calls().last().text.startsWith(QStringLiteral("Cannot find file")));
}

} // namespace
