/*
 * Converts runs to a KML document and a KML document back to a run. On the way out, WriteKMLFile
 * collects the notices, creates the icons and has Document drive one Writer, which appends to a
 * single byte buffer; tags opened by one call are closed by a later one, so the call order is the
 * document structure. On the way in, Import takes the path through ReadFile, Parse and
 * parseCoordinates to a complete TKMLTrack, and only then does ApplyTrack touch the globals. Both
 * directions convert between minutes and degrees and flip the sign of longitude.
 */
#include "uKML_Export.h"

#include "core/uMathsFunctions.h"
#include "platform/SafeSave.h"
#include "core/uUnitConversion.h"
#include "platform/Translations.h"
#include "uVar_To_Load.h"
#include "uZAV_RunSlots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <array>
#include <charconv>
#include <cmath>

namespace {
constexpr const char* Namespace = "http://earth.google.com/kml/2.0";

// Minutes of latitude per metre or foot of offset.
double unitsPerMinute(const TGlobalVariables& globals)
{
    // The result is used as a divisor: that many feet or metres of offset make one minute of
    // latitude.
    return globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet ? 6079.0 : 1853.0;
}

// The offsets of a run as minutes of longitude and latitude.
struct OffsetMinutes {
    double Longitude = 0.0;
    double Latitude = 0.0;
};

// Gives the offsets in the stored unit, so callers add them before dividing by 60. With metres
// selected, x = 1853 and a scale of 0.5 give -2 minutes of longitude, which is 2 minutes to the
// east because stored longitudes grow to the west.
OffsetMinutes offsetMinutes(const TGlobalVariables& globals, double x, double y)
{
    const double m = unitsPerMinute(globals);
    // A scale of zero would be a division by zero below, so 1 takes its place.
    const double scale = globals.SplitInfo.LongitudeScale != 0.0 ? globals.SplitInfo.LongitudeScale : 1.0;
    OffsetMinutes offset;
    if (x != 0.0)
        offset.Longitude = -(x / m) / scale;
    if (y != 0.0)
        offset.Latitude = y / m;
    return offset;
}

// to_chars ignores the locale, so the decimal sign is a point on every system; a decimal comma
// would read as the separator between coordinates.
void number(QByteArray& out, double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, std::isfinite(value) ? value : 0.0,
                                      std::chars_format::fixed, 6);
    out.append(text, result.ptr - text);
}

void line(QByteArray& out, const QString& text)
{
    out.append(text.toUtf8());
    out.append("\r\n");
}

// File and gate names can hold & or <, which would break the XML if written as they are.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString runName(const TGlobalVariables& globals, int slot)
{
    QString name;
    globals.FileData.GetFileName(slot, name);
    return name;
}

// The document writer: one element per line.
class Writer {
public:
    // Both arguments are kept as references and must outlive the writer.
    Writer(const TGlobalVariables& globals, const TKMLExportOptions& options) : m_globals(globals), m_options(options)
    {
        m_iconBase = QDir::toNativeSeparators(QDir(options.IconFolder).absoluteFilePath(QStringLiteral("KML Icons")));
    }

    void Lines(std::initializer_list<const char*> lines)
    {
        for (const char* text : lines) {
            m_out.append(text);
            m_out.append("\r\n");
        }
    }
    void Text(const QString& text) { line(m_out, text); }
    void Named(const QString& name) { line(m_out, QStringLiteral("<name>") + escaped(name) + QStringLiteral("</name>")); }

    // The file has to be one of the names EnsureIcons creates, since nothing here checks that the
    // picture exists.
    void IconStyle(const char* file)
    {
        Lines({"<IconStyle>", "<Icon>"});
        line(m_out, QStringLiteral("<href>") + escaped(m_iconBase + QDir::separator() + QLatin1String(file)) +
                        QStringLiteral("</href>"));
        Lines({"<x>96</x>", "<y>160</y>", "<w>32</w>", "<h>32</h>", "</Icon>", "</IconStyle>"});
    }

    // Takes finished degrees, east and north positive. The height is ready-made text and goes out
    // unchanged.
    void Point(double longitude, double latitude, const char* height)
    {
        Lines({"<Point>", "<extrude>1</extrude>", "<altitudeMode>relativeToGround</altitudeMode>"});
        m_out.append("<coordinates>");
        number(m_out, longitude);
        m_out.append(',');
        number(m_out, latitude);
        m_out.append(',');
        m_out.append(height);
        m_out.append("</coordinates>\r\n");
        Lines({"</Point>"});
    }

    // Writes the whole track as one LineString. The two lambdas add the offset while the values
    // are still in minutes, then convert to degrees, and longitude is negated as well. The view is
    // centred on the first sample.
    void RunPlacemark(const TKMLRun& run)
    {
        const qint64 count = m_globals.FileData.GetSampleCount(run.Slot);
        const OffsetMinutes offset = offsetMinutes(m_globals, run.OffsetX, run.OffsetY);
        const TStandardChannel& s = m_globals.StandardChannel;
        const auto longitude = [&](qint64 i) { return -(s.Longitude.GetValue(run.Slot, i) + offset.Longitude) / 60.0; };
        const auto latitude = [&](qint64 i) { return (s.Latitude.GetValue(run.Slot, i) + offset.Latitude) / 60.0; };
        Lines({"<Placemark>"});
        Named(runName(m_globals, run.Slot));
        Lines({"<LookAt>"});
        m_out.append("<longitude>");
        number(m_out, longitude(0));
        m_out.append("</longitude>\r\n<latitude>");
        number(m_out, latitude(0));
        m_out.append("</latitude>\r\n");
        Lines({"<range>5000</range>", "<tilt>0</tilt>", "<heading>0</heading>", "</LookAt>", "<Style>",
               "<LineStyle>"});
        line(m_out, QStringLiteral("<color>") + KML::LineColour(run.Colour) + QStringLiteral("</color>"));
        Lines({"<width>1</width>", "</LineStyle>", "<PolyStyle>", "<outline>1</outline>", "<fill>0</fill>",
               "</PolyStyle>"});
        IconStyle("circuit.ico");
        Lines({"</Style>", "<LineString>", "<extrude>0</extrude>", "<altitudeMode>clampedToGround</altitudeMode>"});
        m_out.append("<coordinates>");
        // The step is fractional so that the points spread over the whole run: 82500 samples give
        // 1.5, and the indexes read are 0, 1, 3, 4, 6 and so on.
        const double step = KML::SubsampleStep(count);
        // Heights go out in metres, as KML means them, whatever the display unit.
        for (double position = 0.0; position < double(count); position += step) {
            const qint64 i = qint64(position);
            number(m_out, longitude(i));
            m_out.append(',');
            number(m_out, latitude(i));
            m_out.append(',');
            number(m_out, DistanceToMetres(s.Height.GetValue(run.Slot, i)));
            // The space ends the tuple, so none may stand beside the commas inside it.
            m_out.append(' ');
            progress(i, count);
        }
        m_out.append("</coordinates>\r\n");
        Lines({"</LineString>", "</Placemark>"});
    }

    // The label sits at Longitude1 and Latitude1 of the record, shifted in minutes before the
    // conversion to degrees.
    void GatePlacemark(const QString& name, const char* icon, const TSplitRecord& gate, const OffsetMinutes& offset)
    {
        Lines({"<Placemark>"});
        Named(name);
        Lines({"<Style>"});
        IconStyle(icon);
        Lines({"</Style>"});
        Point(-(gate.Longitude1 + offset.Longitude) / 60.0, (gate.Latitude1 + offset.Latitude) / 60.0, "50");
        Lines({"</Placemark>"});
    }

    void Gates()
    {
        // Stays zero when the main run is not among the exported ones; the gates then appear at
        // their stored positions.
        OffsetMinutes offset;
        for (const TKMLRun& run : m_options.Runs)
            if (run.Slot == 1)
                offset = offsetMinutes(m_globals, run.OffsetX, run.OffsetY);
        const TSplitInfo& gates = m_globals.SplitInfo;
        Lines({"<Folder>"});
        Named(Translations::tr("IDS_SPLITS"));
        Lines({"<open>1</open>"});
        GatePlacemark(Translations::tr("IDS_START"), "start.ico", gates.StartFinish, offset);
        // Both coordinates at zero count as no finish gate. The start gate is written without such
        // a test.
        if (gates.Finish.Longitude1 != 0.0 || gates.Finish.Latitude1 != 0.0)
            GatePlacemark(Translations::tr("IDS_FINISH"), "finish.ico", gates.Finish, offset);
        // Splits are numbered from 1 and element 0 is passed over, so the highest usable index is
        // the size less one. The limit keeps a larger NumberOfSplits from reading past the end.
        const int count = std::min<int>(m_globals.Constants.NumberOfSplits, int(gates.Splits.size()) - 1);
        for (int n = 1; n <= count; ++n) {
            const TSplitRecord& split = gates.Splits[size_t(n)];
            if (split.Longitude1 != 0.0 || split.Latitude1 != 0.0)
                GatePlacemark(split.Name, "split.ico", split, offset);
        }
        Lines({"</Folder>"});
    }

    // Gives each run its own sub-folder, named after the KML file and not after the run. Every
    // sample is looked at, even in a run whose line is subsampled, so a press lasting one sample
    // still gets its placemark.
    void Brake(const QString& kmlName)
    {
        const TStandardChannel& s = m_globals.StandardChannel;
        const QString placemarkName = Translations::tr("IDS_BRAKE") + QStringLiteral(" (") + kmlName + QLatin1Char(')');
        Lines({"<Folder>"});
        Named(Translations::tr("IDS_BRAKE"));
        Lines({"<open>1</open>"});
        for (const TKMLRun& run : m_options.Runs) {
            const qint64 count = m_globals.FileData.GetSampleCount(run.Slot);
            const OffsetMinutes offset = offsetMinutes(m_globals, run.OffsetX, run.OffsetY);
            Lines({"<Folder>"});
            Named(kmlName);
            Lines({"<open>1</open>"});
            for (qint64 i = 0; i < count; ++i) {
                const bool on = s.BrakeTrigger.GetValue(run.Slot, i) != 0;
                // A press is a change from zero to non-zero, so 0, 1, 1, 0, 1 yields placemarks at
                // samples 1 and 4. A run that starts with the trigger on counts as pressed at
                // sample 0, and testing i first keeps the look-back off index -1.
                if (on && (i == 0 || s.BrakeTrigger.GetValue(run.Slot, i - 1) == 0)) {
                    Lines({"<Placemark>"});
                    Named(placemarkName);
                    Lines({"<Style>"});
                    IconStyle("brake.ico");
                    Lines({"</Style>"});
                    Point(-(s.Longitude.GetValue(run.Slot, i) + offset.Longitude) / 60.0,
                          (s.Latitude.GetValue(run.Slot, i) + offset.Latitude) / 60.0, "20");
                    Lines({"</Placemark>"});
                }
                progress(i, count);
            }
            Lines({"</Folder>"});
        }
        Lines({"</Folder>"});
    }

    // Moves the buffer out, so it has to be the last call on the writer.
    QByteArray Take() { return std::move(m_out); }

private:
    void progress(qint64 i, qint64 count)
    {
        // The test is on the sample index, not on the number of calls. With a step of 1.5, index
        // 512 is stepped over and gives no report, while 1024 is reached and does.
        if (i % 512 == 0 && m_options.Progress)
            m_options.Progress(i, count);
    }

    const TGlobalVariables& m_globals;
    const TKMLExportOptions& m_options;
    QString m_iconBase;
    QByteArray m_out;
};

// The five pictures, drawn rather than shipped: a coloured disc (or flag) per kind.
QImage iconPicture(const QString& file)
{
    // The alpha channel keeps the area around the disc transparent.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Blue remains for a name that matches no prefix below, as circuit.ico does.
    QColor colour = Qt::blue;
    if (file.startsWith(QLatin1String("brake")))
        colour = Qt::red;
    else if (file.startsWith(QLatin1String("start")))
        colour = Qt::green;
    else if (file.startsWith(QLatin1String("finish")))
        colour = Qt::black;
    else if (file.startsWith(QLatin1String("split")))
        colour = Qt::yellow;
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(4, 4, 24, 24));
    return image;
}

bool parseNumber(QStringView text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Points of one coordinates text: "longitude,latitude[,height]" tuples separated by white space (white
// space beside a comma stays inside the tuple). Nothing when an item is not a number, a position is out of
// range, or there are more points than a run can take.
std::optional<TKMLTrack> parseCoordinates(QStringView text)
{
    TKMLTrack track;
    const auto blank = [](QChar c) { return c.isSpace(); };
    qsizetype p = 0;
    const qsizetype n = text.size();
    // One tuple is gathered in values, with items counting the numbers taken so far. The text
    // "-1.5,52 ,100 2,3" gives the points (-1.5, 52, 100) and (2, 3, 0): the blank before a comma
    // does not end the first tuple, the blank before the 2 does.
    std::array<double, 3> values{};
    int items = 0;
    while (true) {
        while (p < n && blank(text[p]))
            ++p;
        if (p == n)
            break;
        const qsizetype start = p;
        while (p < n && !blank(text[p]) && text[p] != QLatin1Char(','))
            ++p;
        // The count is tested first, so a fourth number is refused before it can index past the
        // array.
        if (items == 3 || !parseNumber(text.mid(start, p - start), values[size_t(items)]))
            return std::nullopt;
        ++items;
        // Looks past the blanks without moving p, because only a comma found there means that the
        // tuple goes on.
        qsizetype after = p;
        while (after < n && blank(text[after]))
            ++after;
        if (after < n && text[after] == QLatin1Char(',')) {
            p = after + 1;
            continue;
        }
        // The tuple ends here.
        if (items < 2 || std::fabs(values[0]) > 180.0 || std::fabs(values[1]) > 90.0 ||
            qint64(track.Longitude.size()) >= KML::MaxImportPoints)
            return std::nullopt;
        // The three lists grow together and stay equally long, which ApplyTrack relies on. A
        // missing height is stored as 0.
        track.Longitude.push_back(values[0]);
        track.Latitude.push_back(values[1]);
        track.Height.push_back(items == 3 ? values[2] : 0.0);
        items = 0;
        values = {};
    }
    // Numbers left over mean that the text ended just after a comma, as in "1,2,", with the tuple
    // unfinished.
    if (items != 0)
        return std::nullopt;
    return track;
}

TKMLReadResult incorrect()
{
    TKMLReadResult result;
    result.Message = Translations::tr("IDS_INCORRECTFILEFORMAT");
    return result;
}
} // namespace

namespace KML {

// Both operands are converted first, since whole-number division would drop the fraction: 82500
// samples would then give 1 and exceed the limit.
double SubsampleStep(qint64 count) { return count > MaxTrackPoints ? double(count) / double(MaxTrackPoints) : 1.0; }

QString SubsampleNotice(int slot)
{
    if (slot <= 1)
        return Translations::tr("IDS_MAINRUNEXCEEDSKMLSIZE") + QLatin1Char('\n') + Translations::tr("IDS_AUTOSUBSAMPLE");
    // Compare runs are counted from 1 in the message, so slot 2 is shown as 1.
    return Translations::tr("IDS_COMPARERUNEXCEEDSKMLSIZE") + QLatin1Char(' ') + QString::number(slot - 1) +
           QLatin1Char(' ') + Translations::tr("IDS_EXCEEDSKMLSIZE") + QLatin1Char('\n');
}

// KML orders a colour as alpha, blue, green, red. Red 255, green 128, blue 0 becomes FF0080FF;
// padding each part to two digits keeps the text at eight characters.
QString LineColour(const std::optional<QRgb>& colour)
{
    if (!colour)
        return QStringLiteral("FF0000FF");
    return QStringLiteral("FF%1%2%3")
        .arg(qBlue(*colour), 2, 16, QLatin1Char('0'))
        .arg(qGreen(*colour), 2, 16, QLatin1Char('0'))
        .arg(qRed(*colour), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QByteArray Document(const TGlobalVariables& globals, const QString& kmlFileName, const TKMLExportOptions& options)
{
    // Gates and Brake close the folders they open and run before the final closing tags, so their
    // folders nest inside the tracks folder. The last Lines call closes only what this function
    // opened.
    Writer writer(globals, options);
    writer.Lines({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"});
    writer.Text(QStringLiteral("<kml xmlns=\"") + QLatin1String(Namespace) + QStringLiteral("\">"));
    writer.Lines({"<Folder>"});
    writer.Named(kmlFileName);
    writer.Lines({"<open>1</open>", "<Folder>"});
    writer.Named(Translations::tr("IDS_TRACKS"));
    writer.Lines({"<open>1</open>"});
    for (const TKMLRun& run : options.Runs)
        writer.RunPlacemark(run);
    if (options.Gates)
        writer.Gates();
    if (options.Brake)
        writer.Brake(kmlFileName);
    writer.Lines({"</Folder>", "</Folder>", "</kml>"});
    return writer.Take();
}

void EnsureIcons(const QString& iconFolder)
{
    if (iconFolder.isEmpty())
        return;
    const QDir base(iconFolder);
    if (!base.mkpath(QStringLiteral("KML Icons")))
        return;
    for (const char* file : {"circuit.ico", "brake.ico", "start.ico", "finish.ico", "split.ico"}) {
        const QString path = base.filePath(QStringLiteral("KML Icons/") + QLatin1String(file));
        // An existing picture is left alone, so one put there by hand survives later exports.
        if (!QFileInfo::exists(path))
            (void)iconPicture(QLatin1String(file)).save(path, "ICO");
    }
}

// Keeps only raw text while reading and converts one candidate at the end, so a malformed list
// that is superseded later does no harm. A syntax error in the XML refuses the document even when
// coordinates were already found.
TKMLReadResult Parse(QIODevice& device)
{
    QXmlStreamReader xml(&device);
    QString lastLine, lastAny;
    bool haveLine = false, haveAny = false;
    // Depth of open LineString elements. Above zero, a coordinates element belongs to a line and
    // not to a point.
    int lineStrings = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("LineString"))
                ++lineStrings;
            else if (xml.name() == QLatin1String("coordinates")) {
                // Reads through the closing tag, so the loop does not see elements nested inside
                // the coordinates.
                const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
                if (xml.hasError())
                    break;
                lastAny = text;
                haveAny = true;
                if (lineStrings > 0) {
                    lastLine = text;
                    haveLine = true;
                }
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("LineString")) {
            --lineStrings;
        }
    }
    if (xml.hasError() || !haveAny)
        return incorrect();
    std::optional<TKMLTrack> track = parseCoordinates(haveLine ? lastLine : lastAny);
    // Blank coordinates parse without error to an empty track, which has no first point for
    // ApplyTrack to use as origin.
    if (!track || track->Longitude.empty())
        return incorrect();
    TKMLReadResult result;
    result.Track = std::move(track);
    return result;
}

TKMLReadResult ReadFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix().toLower() != QLatin1String("kml")) {
        TKMLReadResult result;
        result.Message = Translations::tr("IDS_UNKNOWNFILETYPE");
        return result;
    }
    // A missing file has size 0 and passes this check; it then fails in open and gets the message
    // for that.
    if (info.size() > MaxImportBytes)
        return incorrect();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TKMLReadResult result;
        result.Message = Translations::tr("IDS_CANNOTOPENFILE") + QLatin1Char(' ') + QDir::toNativeSeparators(path);
        return result;
    }
    return Parse(file);
}

// The three lists of the track must be equally long and hold at least one point, since all are
// indexed up to the longitude count and sample 0 sets the origin. When ClearRunSlot fails, none of
// the settings below are made.
bool ApplyTrack(TGlobalVariables& globals, TMathsFunctions& maths, const TKMLTrack& track, const QString& fileName)
{
    const int count = int(track.Longitude.size());
    // The five columns set here match the five channels filled in the loop below.
    TVar_To_Load vars;
    vars.SatsCol = 0;
    vars.TimeCol = 1;
    vars.LatitudeCol = 2;
    vars.LongitudeCol = 3;
    vars.HeightCol = 4;
    if (!RunSlots::ClearRunSlot(globals, 1, true, vars, count))
        return false;
    globals.ZAVOType.SetModel(0);
    globals.ZAVOType.SetGPSEngine(0);
    globals.ZAVOType.SetGPSRevision(2);
    globals.FileData.SetCANChannelCount(0);
    TStandardChannel& s = globals.StandardChannel;
    for (int slot : {0, 1}) {
        for (int k = 0; k < count; ++k) {
            s.Sats.SetValue(slot, k, 20);
            s.ElapsedTime.SetValue(slot, k, double(k));
            // Degrees become minutes and the sign turns: 1.5 degrees west, -1.5 in KML, is stored
            // as 90.
            s.Longitude.SetValue(slot, k, -60.0 * track.Longitude[size_t(k)]);
            s.Latitude.SetValue(slot, k, 60.0 * track.Latitude[size_t(k)]);
            // Heights are kept in the display unit, KML's are metres.
            s.Height.SetValue(slot, k, track.Height[size_t(k)] / DistanceToMetres(1.0));
        }
        globals.FileData.SetSampleCount(slot, count);
        // One sample per second, in step with the elapsed times written above.
        globals.FileData.SetLogRate(slot, 1.0);
        globals.FileData.SetFileName(slot, QFileInfo(fileName).fileName());
        globals.FileData.SetFilePath(slot, QFileInfo(fileName).absolutePath() + QLatin1Char('/'));
        // Offsets that belonged to an earlier run do not apply to this track.
        globals.FileData.SetTrackOffsetX(slot, 0.0);
        globals.FileData.SetTrackOffsetY(slot, 0.0);
        globals.FileData.Comments[size_t(slot)] = {QStringLiteral("Log Rate (Hz) : 1"),
                                                   QStringLiteral("Software Version : ") +
                                                       globals.VersionInfo.ProgramVersion,
                                                   QStringLiteral("Created from KML File")};
    }
    globals.ZAVOType.SetLogRate(1.0);
    // Reads the stored values back, so the origin is in minutes with west positive, and the call
    // has to follow the loop.
    maths.SetTrackOrigin(s.Latitude.GetValue(1, 0), s.Longitude.GetValue(1, 0));
    return true;
}

TKMLReadResult Import(TGlobalVariables& globals, TMathsFunctions& maths, const QString& path)
{
    TKMLReadResult result = ReadFile(path);
    if (result.Track && !ApplyTrack(globals, maths, *result.Track, path)) {
        // An empty Track is what marks failure in the result, so the track that could not be
        // applied is dropped.
        result.Track.reset();
        result.Message = Translations::tr("IDS_INCORRECTFILEFORMAT");
    }
    return result;
}
} // namespace KML

TKMLExportOutcome WriteKMLFile(const TGlobalVariables& globals, const QString& path, const TKMLExportOptions& options)
{
    TKMLExportOutcome outcome;
    // Collected before the file is opened, so the notices are returned even when writing fails.
    for (const TKMLRun& run : options.Runs)
        if (globals.FileData.GetSampleCount(run.Slot) > KML::MaxTrackPoints)
            outcome.Notices << KML::SubsampleNotice(run.Slot);
    KML::EnsureIcons(options.IconFolder);
    // The document is complete in memory before the target is opened; its top folder takes the
    // file name without the directory.
    const QByteArray document = KML::Document(globals, QFileInfo(path).fileName(), options);
    TSafeSave save(path);
    if (!save.Open()) {
        outcome.Message = save.CantCreateMessage();
        return outcome;
    }
    save.Write(document);
    if (!save.Commit()) {
        outcome.Message = save.SaveFailedMessage();
        return outcome;
    }
    // Reached only after the commit; the earlier returns leave Ok false and carry a message.
    outcome.Ok = true;
    return outcome;
}
