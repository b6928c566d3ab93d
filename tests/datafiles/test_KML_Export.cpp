// KML export read by an independent reader (gpsbabel), subsampling of long runs, the import of the export and
// of other documents, and bad documents that must change nothing.
#include "LoadTestSupport.h"
#include "WriterTestSupport.h"

#include "platform/SafeSave.h"
#include "datafiles/uKML_Export.h"
#include "platform/Translations.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using LoadTest::Environment;

// Slot 1 as a track: latitude and longitude in minutes (longitude positive to the west).
void fillTrack(TGlobalVariables& globals, int count, int slot = 1)
{
    // Each channel gets its length before a value is set, and FileData gets the same count at the
    // end, so the slot's channels and its sample count agree for the exporter.
    TStandardChannel& s = globals.StandardChannel;
    for (TChannelBase* channel : std::initializer_list<TChannelBase*>{&s.Latitude, &s.Longitude, &s.Height,
                                                                      &s.BrakeTrigger})
        (void)channel->SetLength(slot, count);
    for (int i = 0; i < count; ++i) {
        // Minutes, not degrees: 3112.34567 / 60 is about 51.8724 degrees north. The small step per
        // sample gives neighbouring points different latitudes, so a swapped or dropped point
        // shows.
        s.Latitude.SetValue(slot, i, 3112.34567 + i * 0.0123);
        // Even samples start from -7.5 and odd ones from 7.5. West is positive here, so sample 0
        // lies 0.125 degrees east and must be written with a positive KML longitude.
        s.Longitude.SetValue(slot, i, (i % 2 ? 7.5 : -7.5) + i * 0.0071); // both sides of the meridian
        s.Height.SetValue(slot, i, 100.0 + i);
        // The trigger is 1 where i % 10 is 5 to 9, so a press begins at samples 5, 15, 25 and so
        // on. DocumentLayoutNamesAndGates counts these starts.
        s.BrakeTrigger.SetValue(slot, i, i % 10 >= 5 ? 1 : 0);
    }
    globals.FileData.SetSampleCount(slot, count);
    // The name holds &, < and > on purpose: put into the XML as it stands, it would break the
    // document.
    globals.FileData.SetFileName(slot, QStringLiteral("Track & <Co>.zav"));
}

// gpsbabel's reading of a KML file as "longitude,latitude" lines of its track points.
std::vector<std::pair<double, double>> readWithGpsbabel(const QString& path)
{
    const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    // EXPECT is used in this helper because the ASSERT macros return without a value and do not
    // compile in a function that returns one. A missing program is recorded as a failure and the
    // function goes on.
    EXPECT_FALSE(gpsbabel.isEmpty()) << "gpsbabel is in packages.txt";
    QProcess process;
    // The "-" after "-F" sends the table to standard output, where it is collected below, so no
    // second file is needed.
    process.start(gpsbabel, {QStringLiteral("-t"), QStringLiteral("-i"), QStringLiteral("kml"), QStringLiteral("-f"),
                             path, QStringLiteral("-o"), QStringLiteral("unicsv"), QStringLiteral("-F"),
                             QStringLiteral("-")});
    // The wait ends after 60000 ms, so a gpsbabel that hangs fails the test instead of blocking
    // the whole run.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    std::vector<std::pair<double, double>> points;
    if (lines.isEmpty())
        return points;
    const QList<QByteArray> header = lines[0].trimmed().split(',');
    // The columns are found by their header names, so their order and any further columns do not
    // matter. A missing column gives -1, which the two checks below report.
    const qsizetype lat = header.indexOf("Latitude"), lon = header.indexOf("Longitude");
    EXPECT_GE(lat, 0) << lines[0].constData();
    EXPECT_GE(lon, 0);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].trimmed().split(',');
        // Output that ends in a line feed leaves an empty last piece after the split. It has one
        // field, too few to reach both columns, and is skipped here.
        if (fields.size() > std::max(lat, lon))
            points.emplace_back(fields[lon].toDouble(), fields[lat].toDouble());
    }
    return points;
}

// The written file is judged by a program that shares no code with the exporter, so a mistake made
// alike in the exporter and the importer cannot hide.
TEST(KMLExport, GpsbabelReadsTheSameCoordinates)
{
    Environment env;
    fillTrack(env.globals, 200);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("track.kml"));
    TKMLExportOptions options;
    // A run entry holds the slot, the X and Y offsets in metres and an optional colour. Zero
    // offsets are needed here because the points are compared with the channel values themselves.
    options.Runs.push_back({1, 0.0, 0.0, std::nullopt});
    options.IconFolder = folder.path();
    const TKMLExportOutcome outcome = WriteKMLFile(env.globals, path, options);
    ASSERT_TRUE(outcome.Ok) << qPrintable(outcome.Message);
    EXPECT_TRUE(outcome.Notices.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("KML Icons/circuit.ico"))));

    const auto points = readWithGpsbabel(path);
    // ASSERT stops the test on a wrong count, since the loop below indexes 200 points without
    // checking.
    ASSERT_EQ(points.size(), 200u);
    const TStandardChannel& s = env.globals.StandardChannel;
    for (int i = 0; i < 200; ++i) {
        // The sign is turned and minutes become degrees: sample 0 has -7.5, which gives 7.5 / 60 =
        // 0.125. Six decimals in the file round by at most 0.0000005 degrees, which is inside the
        // tolerance.
        EXPECT_NEAR(points[size_t(i)].first, -s.Longitude.GetValue(1, i) / 60.0, 1e-6) << i;
        EXPECT_NEAR(points[size_t(i)].second, s.Latitude.GetValue(1, i) / 60.0, 1e-6) << i;
    }
}

TEST(KMLExport, DocumentLayoutNamesAndGates)
{
    Environment env;
    fillTrack(env.globals, 20);
    // A gate is two points, each longitude then latitude in minutes, followed by a name. The
    // start/finish gate has an empty name, while the split below carries one that is looked up in
    // the document.
    env.globals.SplitInfo.StartFinish = {7.5, 3112.5, 7.6, 3112.6, QString()};
    env.globals.SplitInfo.Splits[1] = {7.25, 3112.25, 7.3, 3112.3, QStringLiteral("Hairpin")};
    TKMLExportOptions options;
    options.Runs.push_back({1, 0.0, 0.0, qRgb(0x12, 0x34, 0x56)});
    options.Gates = true;
    options.Brake = true;
    // Document returns the bytes without writing a file, so the layout can be compared directly.
    // The name passed in becomes the title of the outer folder.
    const QByteArray document = KML::Document(env.globals, QStringLiteral("out.kml"), options);
    EXPECT_TRUE(document.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml xmlns=\""
                                    "http://earth.google.com/kml/2.0\">\r\n<Folder>\r\n<name>out.kml</name>\r\n"));
    EXPECT_TRUE(document.endsWith("</Folder>\r\n</Folder>\r\n</kml>\r\n"));
    EXPECT_TRUE(document.contains("<name>Track &amp; &lt;Co&gt;.zav</name>")) << "names are escaped";
    // KML orders a colour as alpha, blue, green, red. Red 12, green 34 and blue 56 therefore come
    // out reversed as 563412 behind an opaque FF.
    EXPECT_TRUE(document.contains("<color>FF563412</color>"));
    // This is the first end of the start/finish gate: -7.5 / 60 = -0.125 and 3112.5 / 60 = 51.875.
    EXPECT_TRUE(document.contains("<coordinates>-0.125000,51.875000,50</coordinates>"));
    EXPECT_TRUE(document.contains("<name>Hairpin</name>"));
    // Brake presses at samples 5 and 15 only.
    EXPECT_EQ(document.count("brake.ico"), 2);
    // The count covers the whole document, so exactly one element may carry this mode even with
    // gates and brake points switched on.
    EXPECT_EQ(document.count("<altitudeMode>clampedToGround</altitudeMode>"), 1);
}

TEST(KMLExport, LongRunsAreSubsampledWithAFractionalStep)
{
    // Each pair is the sample count and the number of points expected in the line. 55000 is the
    // last count with step 1. 60000 gives a step of about 1.0909 and 55000 points, while 55001
    // must still give 55001 points.
    const std::pair<qint64, qint64> cases[] = {{55000, 55000}, {110000, 55000}, {55001, 55001}, {60000, 55000}};
    for (const auto& [count, points] : cases) {
        Environment env;
        fillTrack(env.globals, int(count));
        TKMLExportOptions options;
        options.Runs.push_back({1, 0.0, 0.0, std::nullopt});
        const QByteArray document = KML::Document(env.globals, QStringLiteral("x.kml"), options);
        // The search for coordinates begins at the line string, so point placemarks ahead of it
        // cannot be taken for the track. The 13 added below is the length of "<coordinates>".
        const qsizetype from = document.indexOf("<LineString>");
        const qsizetype start = document.indexOf("<coordinates>", from) + 13;
        const qsizetype end = document.indexOf("</coordinates>", start);
        // Every point in the line is followed by one space and has none inside, so counting spaces
        // counts points.
        EXPECT_EQ(document.mid(start, end - start).count(' '), points) << count;
        // Exact equality holds because the expected value is the same division of the same
        // doubles. Up to 55000 samples the step must be 1.0, never a fraction below it.
        EXPECT_EQ(KML::SubsampleStep(count), count > 55000 ? double(count) / 55000.0 : 1.0);
    }
    EXPECT_EQ(KML::SubsampleStep(110000), 2.0);
}

TEST(KMLImport, ExportReadsBackAsA1HzTrack)
{
    Environment env;
    fillTrack(env.globals, 50);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("track.kml"));
    TKMLExportOptions options;
    options.Runs.push_back({1, 0.0, 0.0, std::nullopt});
    // Gates and brake points put further coordinates elements into the file, so the import has to
    // choose the right one among them.
    options.Gates = true;
    options.Brake = true;
    env.globals.SplitInfo.StartFinish = {7.5, 3112.5, 7.6, 3112.6, QString()};
    ASSERT_TRUE(WriteKMLFile(env.globals, path, options).Ok);

    // A second environment receives the import, so the values compared below can have come only
    // from the file.
    Environment other;
    const TKMLReadResult result = KML::Import(other.globals, other.maths, path);
    ASSERT_TRUE(result.Track) << qPrintable(result.Message);
    // The track line is taken, not the last gate or brake point.
    ASSERT_EQ(other.count(1), 50);
    // The import fills slot 0 as well as slot 1, with the same number of samples.
    ASSERT_EQ(other.count(0), 50);
    for (int i = 0; i < 50; ++i) {
        // Channels 2, 3 and 6 are latitude, longitude and height. Rounding to six decimals of a
        // degree costs at most 0.0000005 * 60 = 0.00003 minutes, inside the 0.0001 allowed.
        EXPECT_NEAR(other.value(2, 1, i), env.value(2, 1, i), 1e-4);
        EXPECT_NEAR(other.value(3, 1, i), env.value(3, 1, i), 1e-4);
        EXPECT_NEAR(other.value(6, 1, i), env.value(6, 1, i), 1e-6);
        // The KML holds no satellite count, so the import enters a fixed 20 for each sample.
        // Channel 107 in the next check follows the sample index, one per sample at the 1 Hz rate.
        EXPECT_EQ(other.value(0, 1, i), 20);
        EXPECT_EQ(other.value(107, 1, i), i);
    }
    EXPECT_EQ(other.globals.FileData.GetLogRate(1), 1.0);
    EXPECT_EQ(other.globals.FileData.Comments[1].last(), QStringLiteral("Created from KML File"));
    QString name;
    other.globals.FileData.GetFileName(1, name);
    // The run takes the bare file name, without its folder.
    EXPECT_EQ(name, QStringLiteral("track.kml"));
    EXPECT_TRUE(other.globals.SplitInfo.OriginSet);
}

TEST(KMLImport, PointsOverSeveralLinesAndWithoutHeight)
{
    Environment env;
    QTemporaryDir folder;
    // The upper-case extension is part of the test: it must be accepted like ".kml".
    const QString path = folder.filePath(QStringLiteral("other.KML"));
    // The three points cover a missing height, blanks around the commas and points parted by line
    // breaks instead of single spaces. The namespace also differs from the one the exporter
    // writes.
    ASSERT_TRUE(WriterTest::writeAll(path, "<?xml version=\"1.0\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
                                           "<Placemark><LineString><coordinates>\n  -0.5,51.25\n  -0.25, 51.5 ,12\n"
                                           "  1.0,52.0\n</coordinates></LineString></Placemark></kml>\n"));
    const TKMLReadResult result = KML::Import(env.globals, env.maths, path);
    ASSERT_TRUE(result.Track) << qPrintable(result.Message);
    ASSERT_EQ(env.count(1), 3);
    // Degrees east become minutes west: -0.5 gives 30.0, and the third point's 1.0 gives -60.0.
    EXPECT_DOUBLE_EQ(env.value(3, 1, 0), 30.0);
    EXPECT_DOUBLE_EQ(env.value(2, 1, 1), 51.5 * 60.0);
    EXPECT_DOUBLE_EQ(env.value(6, 1, 1), 12.0);
    EXPECT_DOUBLE_EQ(env.value(3, 1, 2), -60.0);
}

// A bad document gives the message and leaves the main run as it was.
TEST(KMLImport, BadInputChangesNothing)
{
    QTemporaryDir folder;
    struct Case {
        const char* Name;
        QByteArray Content;
        const char* Message;
    };
    // Several rows begin well and go wrong later, so an import that stored points while still
    // reading would be caught. "text.kml" has one good point before the bad one, and "track.gpx"
    // holds valid content that is refused for its extension, with a message of its own.
    const Case cases[] = {
        {"none.kml", "<kml><Placemark><name>x</name></Placemark></kml>", "IDS_INCORRECTFILEFORMAT"},
        {"malformed.kml", "<kml><Placemark><coordinates>1,2,3</Placemark></kml>", "IDS_INCORRECTFILEFORMAT"},
        {"empty.kml", "", "IDS_INCORRECTFILEFORMAT"},
        {"text.kml", "<kml><coordinates>1,2,3 east,51,0</coordinates></kml>", "IDS_INCORRECTFILEFORMAT"},
        {"range.kml", "<kml><coordinates>500,2,3</coordinates></kml>", "IDS_INCORRECTFILEFORMAT"},
        {"blank.kml", "<kml><coordinates>   </coordinates></kml>", "IDS_INCORRECTFILEFORMAT"},
        {"four.kml", "<kml><coordinates>1,2,3,4</coordinates></kml>", "IDS_INCORRECTFILEFORMAT"},
        {"open.kml", "<kml><coordinates>1,2, </coordinates></kml>", "IDS_INCORRECTFILEFORMAT"},
        {"lone.kml", "<kml><coordinates>1</coordinates></kml>", "IDS_INCORRECTFILEFORMAT"},
        {"track.gpx", "<kml><coordinates>1,2,3</coordinates></kml>", "IDS_UNKNOWNFILETYPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a new environment with a filled run, so a change made by one bad
        // document cannot be hidden by the next.
        Environment env;
        WriterTest::fillRun(env.globals, 10);
        const QString path = folder.filePath(QLatin1String(c.Name));
        ASSERT_TRUE(WriterTest::writeAll(path, c.Content));
        const TKMLReadResult result = KML::Import(env.globals, env.maths, path);
        EXPECT_FALSE(result.Track);
        EXPECT_EQ(result.Message, Translations::tr(c.Message));
        EXPECT_EQ(env.count(1), 10);
        // Exact equality is right here: the sample must be the one fillRun stored, not one
        // converted and stored again.
        EXPECT_EQ(env.value(1, 1, 5), WriterTest::sampleValue(1, 5));
    }
}

TEST(KMLImport, HugeFileIsRefusedUnread)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.kml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused, so an off-by-one in the
    // size check shows.
    ASSERT_TRUE(file.resize(KML::MaxImportBytes + 1)); // sparse: no disk space used
    file.close();
    Environment env;
    WriterTest::fillRun(env.globals, 10);
    const TKMLReadResult result = KML::Import(env.globals, env.maths, path);
    EXPECT_FALSE(result.Track);
    EXPECT_EQ(result.Message, Translations::tr("IDS_INCORRECTFILEFORMAT"));
    EXPECT_EQ(env.count(1), 10);
}

TEST(KMLImport, TrackLongerThanARunCanTakeIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.kml"));
    QByteArray content = "<kml><coordinates>";
    // Each point "0,0 " takes four bytes and 64 more leave room for the tags, so the buffer need
    // not grow and be copied during the loop.
    content.reserve(qsizetype(KML::MaxImportPoints) * 4 + 64);
    // The "<=" makes MaxImportPoints + 1 points, the shortest track over the limit.
    for (qint64 i = 0; i <= KML::MaxImportPoints; ++i)
        content += "0,0 ";
    content += "</coordinates></kml>";
    ASSERT_TRUE(WriterTest::writeAll(path, content));
    Environment env;
    WriterTest::fillRun(env.globals, 10);
    const TKMLReadResult result = KML::Import(env.globals, env.maths, path);
    EXPECT_FALSE(result.Track);
    EXPECT_EQ(result.Message, Translations::tr("IDS_INCORRECTFILEFORMAT"));
    EXPECT_EQ(env.count(1), 10);
}

TEST(KMLExport, FailedWriteKeepsTheOldFile)
{
    Environment env;
    // 2000 points make a document far longer than the 100 bytes after which writing is made to
    // fail, so the failure comes in the middle of the save.
    fillTrack(env.globals, 2000);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.kml"));
    ASSERT_TRUE(WriterTest::writeAll(path, "old"));
    TKMLExportOptions options;
    options.Runs.push_back({1, 0.0, 0.0, std::nullopt});
    TSafeSave::SetFailureAfterBytes(100);
    const TKMLExportOutcome outcome = WriteKMLFile(env.globals, path, options);
    // The setting is static and outlasts this test. It is switched off before the checks, or later
    // saves in the same process would fail too.
    TSafeSave::SetFailureAfterBytes(-1);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_FALSE(outcome.Message.isEmpty());
    // The failed save must leave the earlier file complete, neither emptied nor partly
    // overwritten.
    EXPECT_EQ(WriterTest::readAll(path), QByteArray("old"));
}

TEST(KMLExport, OffsetsMoveTheTrack)
{
    Environment env;
    fillTrack(env.globals, 2);
    // With a scale of 0.5 a minute of longitude is half as long as a minute of latitude, so the
    // same number of metres moves the track twice as many minutes.
    env.globals.SplitInfo.LongitudeScale = 0.5;
    TKMLExportOptions options;
    options.Runs.push_back({1, 1853.0, 3706.0, std::nullopt}); // metres: one minute east... and two north
    const QByteArray document = KML::Document(env.globals, QStringLiteral("x.kml"), options);
    // Sample 0: longitude -7.5 minutes, X offset -(1853 / 1853) / 0.5 = -2 minutes; latitude + 2 minutes.
    const QByteArray expected = QByteArray::number(-(-7.5 - 2.0) / 60.0, 'f', 6) + "," +
                                QByteArray::number((3112.34567 + 2.0) / 60.0, 'f', 6) + ",";
    // The expected text starts "0.158333,51.905761,": 9.5 / 60 and 3114.34567 / 60. It ends at the
    // second comma, so the height is left out of this check.
    EXPECT_TRUE(document.contains("<coordinates>" + expected)) << document.constData();
}
} // namespace
