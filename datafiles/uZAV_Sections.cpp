/*
 * Reads the lines of a logger file that come before its [data] line and gathers them in one
 * TSectionResult. ParseSections pulls the lines from the reader, decodes those that matter and
 * hands them to a SectionWalk, which passes them to the reader of the section it is in. A
 * section's totals are stored when the next section line, [data] or the end of the input closes
 * it. The order counts: the units are matched to module channels by the module count and slip
 * angle position that the header left in the result. MakeDefaultComments goes the other way and
 * builds comment lines with labels that the comments reader recognises.
 */
#include "uZAV_Sections.h"

#include "uZAV_FileReader.h"
#include "uZAV_Numbers.h"

#include <QStringDecoder>

#include <cstring>
#include <optional>

namespace {

// Comment lines kept for one file; a file with more is not a logger's, and memory must stay bounded.
constexpr qsizetype MaxCommentCharacters = 4 * 1024 * 1024;
// Lines past this number are dropped, so a long units section cannot grow the list without limit.
constexpr qsizetype MaxBinaryUnitLines = 64;

enum class Section { None, Header, ChannelUnits, Video, Comments, BinaryHeader, BinaryUnits, BinaryComments };

// Files are ANSI text from the loggers, or UTF-8 from newer tools.
QString decodeLine(std::string_view bytes)
{
    // Stateless, because each line is decoded on its own: a sequence cut short at the end of the
    // bytes must not wait for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // One bad sequence switches the whole line to Latin-1, which has a character for every byte
    // and so cannot fail. A lone byte E8 in "m?tres", for example, is no valid UTF-8 before a "t",
    // and the second decoding gives "mètres". Plain ASCII reads the same both ways.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return text;
}

// Searches the raw bytes, so a line need not be decoded just to be tested. Only A to Z in the text
// are folded and the needle is compared as it stands, so the needle must be given in lower case.
bool containsNoCase(std::string_view text, std::string_view needle)
{
    if (needle.size() > text.size())
        return false;
    for (size_t i = 0; i + needle.size() <= text.size(); ++i) {
        size_t j = 0;
        while (j < needle.size()) {
            char c = text[i + j];
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
            if (c != needle[j])
                break;
            ++j;
        }
        if (j == needle.size())
            return true;
    }
    return false;
}

// The whole line must equal the name, brackets included, and must already be in lower case. Names
// outside the list give None, whose lines are ignored. A binary file has its own three readers and
// no video section.
Section sectionOf(const QString& lowered, bool binary)
{
    if (binary) {
        if (lowered == QLatin1String("[header]"))
            return Section::BinaryHeader;
        if (lowered == QLatin1String("[channel units]"))
            return Section::BinaryUnits;
        if (lowered == QLatin1String("[comments]"))
            return Section::BinaryComments;
        return Section::None;
    }
    if (lowered == QLatin1String("[comments]"))
        return Section::Comments;
    if (lowered == QLatin1String("[header]"))
        return Section::Header;
    if (lowered == QLatin1String("[channel units]"))
        return Section::ChannelUnits;
    if (lowered == QLatin1String("[avi]"))
        return Section::Video;
    return Section::None;
}

// "File created on dd/MM/yyyy at hh:mm:ss": the date before the first blank, the time after the last.
void readCreatedLine(QString original, const QString& dateSeparator, TSectionResult& result)
{
    // Done on the whole line before it is cut; the fixed 16 characters of "File created on " hold
    // no slash, so the cut stays in the right place.
    if (!dateSeparator.isEmpty() && dateSeparator != QLatin1String("/"))
        original.replace(QLatin1Char('/'), dateSeparator);
    QString text = original.mid(16);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    result.FileDate = blank < 0 ? text : text.left(blank);
    // Eight characters hold a full hh:mm:ss. With a one-digit hour they also take in the blank
    // before it: " 9:07:09" is cut after that blank and leaves "9:07:09".
    QString time = text.right(8);
    const qsizetype lastBlank = time.lastIndexOf(QLatin1Char(' '));
    result.FileTime = lastBlank < 0 ? time : time.mid(lastBlank + 1);
}

void addComment(TSectionResult& result, const QString& line, qsizetype& stored)
{
    // A line that would pass the limit is left out whole, while a shorter one after it may still
    // fit. The box and the result's list are filled together here, and stored counts the
    // characters of both as one.
    if (stored + line.size() > MaxCommentCharacters)
        return;
    stored += line.size();
    result.CommentsBox.append(line);
    result.Comments.append(line);
}

// The distance unit a track-offset line names, in any of the program's languages: 0 metres, 1 feet.
std::optional<int> distanceUnitOf(const QString& unit)
{
    const QString lowered = unit.trimmed().toLower();
    for (const char* name : {"metres", "m\u00e8tres", "meter", "metri"})
        if (lowered == QString::fromUtf8(name))
            return 0;
    for (const char* name : {"feet", "pieds", "fu\u00df", "piedi"})
        if (lowered == QString::fromUtf8(name))
            return 1;
    // No value means the name is unknown, and the caller then compares the names themselves.
    return std::nullopt;
}

// Accepts a decimal point or a decimal comma, whichever the file was written with. No value means
// the text is not a number, which callers must keep apart from a real 0.
std::optional<double> numberOf(const QString& text)
{
    double value = 0.0;
    const QByteArray bytes = text.trimmed().toLatin1();
    if (!ZavNumbers::ParseEitherSeparator(std::string_view(bytes.data(), size_t(bytes.size())), value))
        return std::nullopt;
    return value;
}

/// The text kind's [comments] reader.
class CommentsReader {
public:
    // Keeps references to all three arguments, so they must outlive the reader. The count belongs
    // to the walk because it has to go on when a file has a second comments section.
    CommentsReader(TSectionResult& result, const TSectionContext& context, qsizetype& stored)
        : m_result(result), m_context(context), m_stored(stored)
    {
        // Only the box starts afresh; the result's Comments keep what earlier sections added, and
        // the running count goes on with them.
        m_result.CommentsBox.clear();
    }

    // The line is stored first and then searched for known labels, so its values are read even
    // when the comment limit keeps its text out. The cuts at fixed positions, such as 16 for "Log
    // Rate (Hz) : ", count from the start of the line, so the label has to open it.
    void Line(const QString& original, const QString& lowered)
    {
        if (!original.isEmpty())
            addComment(m_result, original, m_stored);
        if (lowered.contains(QLatin1String("log rate (hz)")))
            readLogRate(original.mid(16));
        if (lowered.contains(QLatin1String("track offset (")) && m_context.Slot >= 2)
            readTrackOffset(original.mid(14));
        if (lowered.contains(QLatin1String("software version")))
            m_softwareVersionSeen = true;
        if (m_result.OwnsLogger)
            readLogger(original, lowered);
    }

    // Must run once after the last comment line: the engine rule needs the model and engine from
    // all lines, and only now is it known that no version line came. Returns the log rate, 0 when
    // no line gave a readable one.
    double Finish()
    {
        TZAVOType& logger = m_result.Logger;
        // Model 1 ends with engine 1 whatever the GPS line said, unless an engine line named one
        // of the two kinds coded 7 and 8.
        if (m_result.OwnsLogger && logger.Model == 1 && logger.GPSEngine != 7 && logger.GPSEngine != 8)
            logger.SetGPSEngine(1);
        if (!m_softwareVersionSeen)
            addComment(m_result, QStringLiteral("Software Version : ") + m_context.ProgramVersion, m_stored);
        return m_rate;
    }

private:
    void readLogRate(const QString& value)
    {
        // The first character that is not a digit is the file's decimal separator.
        qsizetype i = 0;
        while (i < value.size() && value[i].isDigit())
            ++i;
        // "100,00" stops at the comma and is read with a comma; "100.00", or digits alone, are
        // read with a point.
        const char separator = i < value.size() && value[i] == QLatin1Char(',') ? ',' : '.';
        const QByteArray bytes = value.trimmed().toLatin1();
        double rate = 0.0;
        if (!ZavNumbers::ParseNumber(std::string_view(bytes.data(), size_t(bytes.size())), separator, rate))
            rate = 0.0;
        m_rate = rate;
    }

    // Gets the text after "Track Offset (", for example "metres):1.50;2.25", which gives the unit
    // "metres", x 1.50 and y 2.25. Without the closing bracket directly followed by a colon
    // nothing is changed. The semicolon parts the values, so either of them may hold a decimal
    // comma.
    void readTrackOffset(const QString& text)
    {
        const qsizetype close = text.indexOf(QLatin1Char(')'));
        if (close < 0 || close + 1 >= text.size() || text[close + 1] != QLatin1Char(':'))
            return;
        const QString unit = text.left(close);
        const QStringList values = text.mid(close + 2).split(QLatin1Char(';'));
        const std::optional<double> x = numberOf(values.value(0));
        const std::optional<double> y = values.size() > 1 ? numberOf(values[1]) : std::nullopt;
        // A value that is missing or unreadable leaves its offset as it was.
        if (x)
            m_result.TrackOffsetX = *x;
        if (y)
            m_result.TrackOffsetY = *y;
        // A file written in another language names the same unit otherwise; only the other unit converts.
        const std::optional<int> fileUnit = distanceUnitOf(unit);
        // Known names are compared by unit code, so "piedi" in the file and "feet" in the program
        // count as the same. An unknown name counts as different unless it is the program's own
        // unit name.
        const bool differs = fileUnit ? *fileUnit != m_context.DistanceUnit
                                      : unit.trimmed().toLower() != m_context.DistanceUnitName.toLower();
        if (!differs)
            return;
        // Converts into the program's unit: with feet shown, 10 metres become 10 / 0.3048 = 32.81;
        // with metres shown, 10 feet become 3.048.
        const double factor = m_context.DistanceUnit == TUnitsOfMeasurement::Feet ? 1.0 / 0.3048 : 0.3048;
        m_result.TrackOffsetX *= factor;
        m_result.TrackOffsetY *= factor;
    }

    // Each label is tested on each line, and what a line does not name stays as it is. The model
    // has to be read before the GPS line, whose engine can depend on the revision code set there.
    void readLogger(const QString& original, const QString& lowered)
    {
        TZAVOType& logger = m_result.Logger;
        if (lowered.contains(QLatin1String("serial number : ")))
            logger.SetSerialNumber(lowered.mid(16));
        if (lowered.contains(QLatin1String("firmware revision : "))) {
            bool ok = false;
            const int revision = original.mid(20).trimmed().toInt(&ok);
            // Text that is no whole number leaves the revision at the -1 that ParseSections set
            // beforehand.
            if (ok)
                logger.SetFirmwareRevision(revision);
        }
        readModel(lowered);
        if (lowered.contains(QLatin1String("gps : ")))
            readGpsLine(lowered);
        // Only the part up to the first blank is kept: "1.23 beta" gives "1.23".
        if (lowered.contains(QLatin1String("gps firmware : ")))
            logger.SetGPSVersion(original.mid(15).section(QLatin1Char(' '), 0, 0));
        if (lowered.contains(QLatin1String("gps engine : "))) {
            const QString engine = lowered.mid(13);
            if (engine.contains(QLatin1String("tr_g2")))
                logger.SetGPSEngine(7);
            else if (engine.contains(QLatin1String("tr_g3")))
                logger.SetGPSEngine(8);
        }
    }

    void readModel(const QString& lowered)
    {
        TZAVOType& logger = m_result.Logger;
        const auto has = [&lowered](const char* text) { return lowered.contains(QLatin1String(text)); };
        // The longer name must be tested first, as "zavole" also contains "zavol" and would
        // otherwise get revision 22 instead of 60.
        if (has("zavole") || has("zvle")) {
            logger.SetGPSRevision(60);
            logger.SetModel(1);
        } else if (has("zavol")) {
            logger.SetModel(1);
            logger.SetGPSRevision(22);
        }
        const auto unit = [&logger](int code, quint8 engine) {
            logger.SetGPSRevision(code);
            logger.SetGPSEngine(engine);
        };
        // The blank at the end keeps this test from matching "zvka rw-10" or "zvka rw10", which
        // have codes of their own below.
        if (has("zvka rw "))
            unit(39, 4);
        if (has("zvka rw-10") || has("zvka rw10"))
            unit(48, 6);
        if (has("zvka rw-5") || has("zvka rw5"))
            unit(62, 6);
        if (has("zvka rn "))
            unit(41, 5);
        if (has("zv20rn3"))
            unit(58, 5);
        if (has("zavo teko / kestrane")) {
            logger.SetModel(10);
            unit(34, 3);
        }
    }

    // The kind is the character right after "gps : ", the seventh on the line. A line that ends
    // there, or a letter not listed, sets engine 0.
    void readGpsLine(const QString& lowered)
    {
        TZAVOType& logger = m_result.Logger;
        const QChar kind = lowered.size() > 6 ? lowered[6] : QChar();
        quint8 engine = 0;
        if (kind == QLatin1Char('j'))
            engine = 1;
        else if (kind == QLatin1Char('u'))
            engine = 3;
        else if (kind == QLatin1Char('s')) {
            // The letter "s" alone does not settle the engine; the revision code set by readModel
            // does. The line naming the unit must therefore come before the GPS line: after "zvka
            // rw-10" the code is 48 and the engine 6, with no such line it is 2.
            const int code = logger.GPSRevision;
            engine = code == 39 ? 4 : (code == 41 || code == 58) ? 5 : (code == 48 || code == 62) ? 6 : 2;
        }
        logger.SetGPSEngine(engine);
    }

    TSectionResult& m_result;
    const TSectionContext& m_context;
    qsizetype& m_stored;
    double m_rate = 0.0;
    bool m_softwareVersionSeen = false;
};

/// The text kind's [channel units] reader: module units, with the slip angle's unit skipped once.
class UnitsReader {
public:
    explicit UnitsReader(TSectionResult& result) : m_result(result) {}
    // m_k is the number of the module channel the next line belongs to, counted from 1. An empty
    // line uses up its number without setting a unit. Lines past the module count or the array
    // size are ignored.
    void Line(const QString& original)
    {
        if (m_k <= ModuleColumnCount && !original.isEmpty() && m_result.OwnsModuleNames &&
            m_k <= m_result.ModuleCount) {
            if (m_k == m_result.Vars.SlipUnitsIndex && !m_skipped) {
                // The slip angle has a unit line but is no module channel, so the line must not
                // use up a number. With SlipUnitsIndex 3, the third line is passed over and the
                // fourth becomes the unit of module 3. The flag stops the fourth, which has number
                // 3 again, from being skipped as well.
                --m_k;
                m_skipped = true;
            } else {
                m_result.ModuleUnits[size_t(m_k - 1)] = original;
            }
        }
        ++m_k;
    }

private:
    TSectionResult& m_result;
    int m_k = 1;
    bool m_skipped = false;
};

/// The walk over the section lines.
class SectionWalk {
public:
    SectionWalk(TSectionResult& result, const TSectionContext& context) : m_result(result), m_context(context) {}

    // The section before must be ended first, since its reader writes its totals only then and the
    // new section may need them. A name that is not known still ends the section in progress.
    void SectionLine(const QString& lowered)
    {
        endSection();
        m_section = sectionOf(lowered, m_context.Binary);
        switch (m_section) {
        case Section::Header:
            m_header.emplace(m_result, m_context);
            break;
        case Section::ChannelUnits:
            m_units.emplace(m_result);
            break;
        case Section::Comments:
            m_comments.emplace(m_result, m_context, m_stored);
            break;
        case Section::BinaryHeader:
            m_binaryHeader.emplace();
            break;
        case Section::BinaryUnits:
            m_binaryUnits.clear();
            break;
        case Section::BinaryComments:
            beginBinaryComments();
            break;
        case Section::Video:
        case Section::None:
            break;
        }
    }

    // False outside the known sections, which lets ParseSections pass over a line without decoding
    // it.
    bool WantsText() const { return m_section != Section::None; }

    void Line(const QString& original, const QString& lowered)
    {
        switch (m_section) {
        case Section::Header:
            m_header->Line(original, lowered);
            break;
        case Section::ChannelUnits:
            m_units->Line(original);
            break;
        case Section::Video:
            if (!original.isEmpty())
                m_result.VideoFileName = original;
            break;
        case Section::Comments:
            m_comments->Line(original, lowered);
            break;
        case Section::BinaryHeader:
            m_binaryHeader->Line(original, lowered);
            break;
        case Section::BinaryUnits:
            if (!original.isEmpty() && m_binaryUnits.size() < MaxBinaryUnitLines)
                m_binaryUnits.append(original);
            break;
        case Section::BinaryComments:
            // A line with "mini" overrules the model 10 that was set when the section began.
            if (lowered.contains(QLatin1String("mini")) && m_result.OwnsLogger) {
                m_result.Logger.SetModel(8);
                m_result.Logger.SetGPSRevision(37);
            }
            if (!original.isEmpty())
                addComment(m_result, original, m_stored);
            break;
        case Section::None:
            break;
        }
    }

    // Also has to be called at [data] and at the end of the input, or the last section's column
    // count or log rate would be lost. Calling it again does nothing, because the section is None
    // afterwards.
    void endSection()
    {
        switch (m_section) {
        case Section::Header:
            m_result.ColumnCount = m_header->Finish();
            m_header.reset();
            break;
        case Section::Comments:
            m_result.LogRate = m_comments->Finish();
            m_comments.reset();
            break;
        case Section::BinaryHeader:
            endBinaryHeader();
            break;
        case Section::BinaryUnits:
            endBinaryUnits();
            break;
        // Text units and the video name are written to the result line by line, so nothing is left
        // to store.
        default:
            break;
        }
        m_section = Section::None;
    }

private:
    void beginBinaryComments()
    {
        m_result.CommentsBox.clear();
        m_result.Comments.clear();
        // Both lists are emptied here, so the count of stored characters starts again with them.
        m_stored = 0;
        if (m_result.OwnsLogger)
            m_result.Logger.SetModel(10);
    }

    void endBinaryHeader()
    {
        const int columns = m_binaryHeader->Finish();
        const TBinaryHeader& header = m_binaryHeader->Result();
        // The layout and module count must be in the result before the binary units are ended,
        // which uses both to match units to modules.
        m_result.Vars = header.Vars;
        m_result.BinaryLayout = header.Layout;
        m_result.ModuleCount = header.ModuleCount;
        m_result.ColumnCount = columns;
        if (m_result.OwnsModuleNames)
            for (int m = 0; m < std::min(header.ModuleCount, ModuleColumnCount); ++m)
                m_result.ModuleNames[size_t(m)] = header.ModuleNames[size_t(m)];
        // A factor is replaced only when the file has the column; otherwise the one from the
        // context stays. 3.6 turns metres per second into km/h: 2 m/s become 7.2.
        if (header.Vars.VelocityCol >= 0)
            m_result.VelocityFactor = 1.0;
        if (header.Vars.VertVelocityCol >= 0)
            m_result.VerticalVelocityFactor = 3.6;
        m_binaryHeader.reset();
    }

    // Units are matched only now, from all collected lines together, because their places depend
    // on whether the layout has a vertical speed.
    void endBinaryUnits()
    {
        if (!m_result.OwnsModuleNames)
            return;
        const QStringList units =
            BinaryModuleUnits(m_binaryUnits, m_result.BinaryLayout.HasVertSpeed(), m_result.ModuleCount);
        for (qsizetype i = 0; i < units.size(); ++i)
            m_result.ModuleUnits[size_t(i)] = units[i];
    }

    TSectionResult& m_result;
    const TSectionContext& m_context;
    Section m_section = Section::None;
    qsizetype m_stored = 0;
    std::optional<TZAV_HeaderReader> m_header;
    std::optional<UnitsReader> m_units;
    std::optional<CommentsReader> m_comments;
    std::optional<TKestrane_HeaderReader> m_binaryHeader;
    QStringList m_binaryUnits;
};

} // namespace

// Returns at the [data] line with DataFound set, or at the end of the input without it; the
// sections closed by then are in the result either way. Line indices count from 0, so LinesRead is
// the last index plus one.
TSectionResult ParseSections(TZAV_FileReader& reader, const TSectionContext& context)
{
    TSectionResult result;
    result.Logger = context.Logger;
    result.VelocityFactor = context.VelocityFactor;
    result.VerticalVelocityFactor = context.VerticalVelocityFactor;
    result.DistanceFactor = context.DistanceFactor;
    // Slots 0 and 1 alone write the module names, units and logger details. For other slots the
    // logger stays as the context gave it.
    result.OwnsModuleNames = result.OwnsLogger = context.Slot == 0 || context.Slot == 1;
    if (result.OwnsLogger) {
        if (context.ResetLoggerModel) {
            result.Logger.SetModel(0);
            result.Logger.SetGPSEngine(0);
            result.Logger.SetGPSRevision(2);
        }
        // -1 stands for no revision until a comment line gives one, so a value from an earlier
        // load cannot remain.
        result.Logger.SetFirmwareRevision(-1);
    }

    SectionWalk walk(result, context);
    std::string_view bytes;
    bool overlong = false;
    qint64 index = -1;
    while (reader.ReadLine(bytes, overlong)) {
        ++index;
        result.LinesRead = index + 1;
        if (result.FirstLine < 0) {
            // Only its start is shown: a line may be gigabytes long.
            constexpr std::size_t ShownLineStart = 60;
            // A UTF-8 character takes up to four bytes, so 240 bytes are decoded for the 60
            // characters shown. A blank line leaves FirstLine unset and the next line is tried.
            const QString start = decodeLine(bytes.substr(0, 4 * ShownLineStart)).trimmed();
            if (!start.isEmpty()) {
                result.FirstLine = index;
                result.FirstLineText = start.left(qsizetype(ShownLineStart));
            }
        }
        // A "[" anywhere makes the line a section line, which is not passed on as content of the
        // section in progress.
        const bool sectionLine = std::memchr(bytes.data(), '[', bytes.size()) != nullptr;
        const bool created = containsNoCase(bytes, "file created on ");
        // Spares the decoding of lines that no one wants, which also matters for very long ones.
        // The created line is the exception: it is read wherever it stands, even outside a
        // section.
        if (!sectionLine && !created && !walk.WantsText())
            continue;
        const QString original = decodeLine(bytes);
        const QString lowered = original.toLower();
        if (created)
            readCreatedLine(original, context.DateSeparator, result);
        if (!sectionLine) {
            walk.Line(original, lowered);
            continue;
        }
        // Tested before the other names and with contains, so text around the name does not hide
        // the start of the data. OnSection is not called for this line.
        if (lowered.contains(QLatin1String("[data]"))) {
            walk.endSection();
            result.DataFound = true;
            result.DataLine = index;
            // Taken right after the [data] line was read, before the reader goes on to another
            // line.
            result.DataOffset = reader.Position();
            return result;
        }
        if (context.OnSection)
            context.OnSection();
        if (lowered == QLatin1String("[header]"))
            result.HeaderLine = index;
        walk.SectionLine(lowered);
    }
    // A file that ends inside a section simply ends that section.
    walk.endSection();
    return result;
}

// A second header in the same file starts with no columns assigned, so positions from the first
// cannot mix with its own.
TZAV_HeaderReader::TZAV_HeaderReader(TSectionResult& result, const TSectionContext& context)
    : m_result(result), m_context(context)
{
    m_result.Vars.Reset();
}

// Gives the current column to a field that is still free, -1 meaning free. A repeated name finds
// its field taken and stays unmatched, so Line makes it a module channel: of two "time" columns
// the first is the time and the second a module.
bool TZAV_HeaderReader::take(int& field)
{
    // A name takes one column at most, so no later column shifts.
    if (m_matched || field != -1)
        return false;
    field = m_column;
    m_matched = true;
    return true;
}

// Notes only that the column is there, not where it is. It still counts as matched, so it takes up
// its place on the data line without becoming a module channel.
bool TZAV_HeaderReader::takeFlag(bool& flag)
{
    if (m_matched || flag)
        return false;
    flag = true;
    m_matched = true;
    return true;
}

// Handles the names that start with an underscore; one not listed here becomes a module channel.
// The two velocities are compared by their start only, so text after the name, such as a unit,
// does not matter.
void TZAV_HeaderReader::readPreKalman(const QString& name)
{
    std::array<int, PreKalmanCount>& col = m_result.Vars.PreKalmanCol;
    if (name == QLatin1String("_latitude"))
        take(col[0]);
    if (name == QLatin1String("_longitude"))
        take(col[1]);
    if (name == QLatin1String("_height"))
        take(col[2]);
    if (name.startsWith(QLatin1String("_velocity")))
        take(col[3]);
    if (name.startsWith(QLatin1String("_vertical velocity")))
        take(col[4]);
    if (name == QLatin1String("_heading"))
        take(col[5]);
    if (name == QLatin1String("_pitch"))
        take(col[6]);
    if (name == QLatin1String("_roll"))
        take(col[7]);
    if (name == QLatin1String("_yaw"))
        take(col[8]);
}

void TZAV_HeaderReader::readStandard(const QString& name)
{
    TVar_To_Load& v = m_result.Vars;
    const auto is = [&name](const char* text) { return name == QLatin1String(text); };
    const auto has = [&name](const char* text) { return name.contains(QLatin1String(text)); };
    if (is("satellites"))
        take(v.SatsCol);
    if (is("time"))
        take(v.TimeCol);
    if (is("latitude"))
        take(v.LatitudeCol);
    if (is("longitude"))
        take(v.LongitudeCol);
    // The special kinds are tested first, since their names contain "velocity" too and would
    // otherwise take the plain velocity column. The factors lead to km/h: 60 mph times 1.609344
    // are 96.56.
    if (has("velocity")) {
        if (has("vertical")) {
            if (take(v.VertVelocityCol))
                m_result.VerticalVelocityFactor = has("mph") ? 1.609344 : has("m/s") ? 3.6 : has("knots") ? 1.852 : 1.0;
        } else if (has("quality")) {
            // A quality column sets the velocity factor only while no plain velocity column has
            // been found; one that comes later sets its own factor over it.
            if (take(v.VelQualityCol) && v.VelocityCol == -1)
                m_result.VelocityFactor = has("mph") ? 1.609344 : has("knots") ? 1.852 : 1.0;
        } else if (take(v.VelocityCol)) {
            m_result.VelocityFactor = has("knots") ? 1.852 : has("mph") ? 1.609344 : 1.0;
        }
    }
    if (is("event 1 time"))
        take(v.EventTimeCol);
    if (is("heading"))
        take(v.HeadingCol);
    if (is("height"))
        take(v.HeightCol);
    if (is("absolute heading"))
        takeFlag(v.HasAbsoluteHeading);
    if (is("gps_sats"))
        take(v.GpsSatsCol);
    if (is("glonass_sats"))
        take(v.GlonassSatsCol);
    if (is("long accel g") || is("gps_longacc"))
        take(v.LongAccelCol);
    const bool isLatAccel = is("lat accel g") || is("gps_latacc");
    if (isLatAccel)
        take(v.LatAccelCol);
    // isLatAccel is passed on because "gps_latacc" contains "latacc": a repeated one must not be
    // taken for a yaw sensor module's channel.
    readYawSensor(name, isLatAccel);
    readDerived(name);
}

void TZAV_HeaderReader::readYawSensor(const QString& name, bool isLatAccel)
{
    TVar_To_Load& v = m_result.Vars;
    const auto has = [&name](const char* text) { return name.contains(QLatin1String(text)); };
    if (name == QLatin1String("yaw rate deg/s")) {
        take(v.YawRateCol);
    } else if (has("yaw rate 2") || has("yaw_rate2")) {
        if (take(v.YawRate2Col))
            v.SecondYawSensorSeen = true;
    } else if (has("yaw rate") || has("yaw_rate")) {
        // Only noted here, as the name stays a module channel. Line does the rest once it is sure
        // that nothing else has matched.
        m_pendingModuleYaw = true;
    }
    if (name == QLatin1String("lateral accel (yaw sensor)")) {
        take(v.LatAccYawCol);
    } else if (has("latacc 2") || has("latacc_2")) {
        if (take(v.LatAccYaw2Col))
            v.SecondYawSensorSeen = true;
    } else if (!isLatAccel && has("latacc")) {
        m_pendingModuleLatAcc = true;
    }
}

void TZAV_HeaderReader::readDerived(const QString& name)
{
    TVar_To_Load& v = m_result.Vars;
    const auto is = [&name](const char* text) { return name == QLatin1String(text); };
    const auto has = [&name](const char* text) { return name.contains(QLatin1String(text)); };
    if (has("slip angle") || has("slip_angle")) {
        // The number the next module channel will get, which is also where the slip angle's line
        // stands among the units. After two modules it is 3.
        if (take(v.SlipAngleCol))
            v.SlipUnitsIndex = m_modules + 1;
    }
    if (is("radius of turn"))
        take(v.TurnRadiusCol);
    if (is("trigger event time in clock counts"))
        take(v.EventTimeCol);
    if (is("distance m") || is("distance feet"))
        takeFlag(v.HasDistance);
    if (is("gps distance from start point in metres") || is("gps distance from start point in feet"))
        takeFlag(v.HasGpsDistance);
    if (is("incremental time in seconds"))
        takeFlag(v.HasIncrementalTime);
    if (is("long acc calc"))
        take(v.LongAccCalcCol);
    if (is("lat acc calc"))
        take(v.LatAccCalcCol);
    if (has("x position in"))
        takeFlag(v.HasXPosition);
    if (has("y position in"))
        takeFlag(v.HasYPosition);
    if (has("relative height")) {
        if (take(v.RelHeightCol))
            m_result.DistanceFactor = has("feet") ? 0.3048 : 1.0;
    }
    if (is("centre line deviation"))
        take(v.CentreLineDevCol);
    if (is("solution type"))
        take(v.SolutionTypeCol);
    if (is("imu kalman filter status"))
        take(v.ImuKalmanStatusCol);
    if (is("avifileindex"))
        take(v.AviFileIndexCol);
    if (is("avisynctime"))
        take(v.AviSyncTimeCol);
}

// Called once for each header line, as each line names one column in data order. The flags are
// cleared first because they speak of the current name only. name is the lower-case form used for
// matching; original keeps the spelling for the module name.
void TZAV_HeaderReader::Line(const QString& original, const QString& name)
{
    m_anyLine = true;
    m_lastEmpty = name.isEmpty();
    m_matched = false;
    m_pendingModuleYaw = false;
    m_pendingModuleLatAcc = false;
    if (name.startsWith(QLatin1Char('_')))
        readPreKalman(name);
    else
        readStandard(name);
    if (m_matched) {
        ++m_column;
        return;
    }
    // Every other name is a module channel; a yaw-sensor module's channels also feed the standard ones.
    TVar_To_Load& v = m_result.Vars;
    // Only the first such channel is taken. The index is the module number, counted from 1 and
    // held at 255 at most so that it fits its byte.
    if (m_pendingModuleYaw && v.ModuleYawRateCol == -1) {
        v.ModuleYawRateCol = m_column;
        v.YawSensorSeen = true;
        v.ModuleYawRateIndex = quint8(std::min(m_modules + 1, 255));
    }
    if (m_pendingModuleLatAcc && v.ModuleLatAccCol == -1) {
        v.ModuleLatAccCol = m_column;
        v.YawSensorSeen = true;
        v.ModuleLatAccIndex = quint8(std::min(m_modules + 1, 255));
    }
    // Modules past the array size are still counted, and so are their columns; they just get no
    // stored column or name. Without that, the columns after them would be assigned one place too
    // early.
    ++m_modules;
    if (m_modules <= ModuleColumnCount) {
        v.ModuleCol[size_t(m_modules - 1)] = m_column;
        if (m_result.OwnsModuleNames)
            m_result.ModuleNames[size_t(m_modules - 1)] = original;
    }
    ++m_column;
}

// The blank line that closes a header was counted by Line as a nameless module, and that is undone
// here. Five names and a blank line give a column count of 6, which goes back to 5. Returns the
// number of fields expected on a data line.
int TZAV_HeaderReader::Finish()
{
    // Only a line that really is empty is the closing blank line; a header that runs straight into the next
    // section keeps its last column.
    if (m_anyLine && m_lastEmpty && m_modules > 0) {
        if (m_modules <= ModuleColumnCount) {
            m_result.Vars.ModuleCol[size_t(m_modules - 1)] = -1;
            if (m_result.OwnsModuleNames)
                m_result.ModuleNames[size_t(m_modules - 1)].clear();
        }
        --m_modules;
        --m_column;
    }
    m_result.ModuleCount = m_modules;
    return m_column;
}

// The labels are those CommentsReader looks for, at the lengths it cuts off, so the lines can be
// read back. "ZAVO Teko / Kestrane" in the unit line makes readModel set model 10. A semicolon
// separates the offsets because decimalPoint may be a comma.
QStringList MakeDefaultComments(double logRate, double trackOffsetX, double trackOffsetY,
                                const QString& distanceUnitName, const QString& programVersion,
                                QChar decimalPoint)
{
    const auto offset = [decimalPoint](double value) {
        QString text = ZavNumbers::FixedText(value, 17, 2, '.');
        return text.replace(QLatin1Char('.'), decimalPoint);
    };
    return {QStringLiteral("Log Rate (Hz) : ") + QString::number(ZavNumbers::TruncateToInteger(logRate)),
            QStringLiteral("Software Version : ") + programVersion,
            QStringLiteral("UnitType: ZAVO Teko / Kestrane"),
            QStringLiteral("Track Offset (") + distanceUnitName + QStringLiteral("):") + offset(trackOffsetX) +
                QLatin1Char(';') + offset(trackOffsetY)};
}
