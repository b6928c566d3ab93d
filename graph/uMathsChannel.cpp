/*
 * Turns typed formulas into extra channels with one computed value per sample, and keeps the name
 * lists, settings and library file that go with them. Words cut from the upper-cased formula are
 * looked up in a vocabulary and added to a variable list, whose names, sources and evaluator
 * values share one index. Generating prepares the formula first, then takes the next free channel,
 * fills slots 0 and 1 alike, and empties the channel again on failure or cancellation. A rate of
 * change is worked out here without the evaluator. Library lines hold a name, then formula and
 * options in square brackets.
 */
#include "uMathsChannel.h"

#include "uRunSlotEdit.h"

#include "core/CalcExpress.h"
#include "core/uMathsFunctions.h"
#include "core/uMemoryStore.h"
#include "core/uRegistryRoutines.h"
#include "core/uSampleStep.h"
#include "platform/RegionalSettings.h"
#include "platform/SafeSave.h"
#include "platform/ProgramFolders.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr int ChannelProgressEvery = 1024;
constexpr int MaxSmooth = 50;
// Bound after the names so the evaluator always works with a bound list and refuses any unknown name; no
// typed formula can contain it.
const QString Sentinel = QStringLiteral("\u0001");

bool isSeparator(QChar ch)
{
    // Digits end a word too, so an unquoted M1 yields the word M, the distance; a memory store
    // must be quoted to keep its number.
    static const QString separators = QStringLiteral("\b ()*+-/^.");
    return ch.isDigit() || separators.contains(ch);
}

bool isReportChannel(const QString& w)
{
    return w.size() == 2 && w[0] == QLatin1Char('R') && w[1] >= QLatin1Char('A') && w[1] <= QLatin1Char('E');
}

// A word the preparation takes as a variable: one letter, Y.. or Z.., PI, RA..RE, or a quoted memory store.
std::optional<QString> variableWord(const QString& word)
{
    // The quotes are stripped, so "M3" comes back as M3, while a quoted word that does not begin
    // with M is no variable. A function name such as SIN passes none of these tests and is left to
    // the evaluator.
    if (word.startsWith(QLatin1Char('"'))) {
        QString inner = word;
        inner.remove(QLatin1Char('"'));
        if (inner.startsWith(QLatin1Char('M'))) return inner;
        return std::nullopt;
    }
    if (word.size() == 1 || word.startsWith(QLatin1Char('Y')) || word.startsWith(QLatin1Char('Z')) ||
        word == QLatin1String("PI") || isReportChannel(word))
        return word;
    return std::nullopt;
}

double variableValue(const TMathsVariable& v, const TRunView& run, qint64 i)
{
    switch (v.Source) {
    case TMathsVariable::Kind::Channel:
        return run.Get(v.ChannelId, i);
    case TMathsVariable::Kind::SecondsOfDay: {
        const double seconds = TMathsFunctions::UTCToSeconds(run.Get(1, i));
        // A time that cannot be converted counts as 0, which keeps NaN out of the formula and of a
        // running total.
        return std::isnan(seconds) ? 0.0 : seconds;
    }
    case TMathsVariable::Kind::Pi:
        return std::numbers::pi;
    case TMathsVariable::Kind::Memory:
        // Stores are numbered from 1, and MathsVocabulary lets through only 1 to MemoryStoreCount.
        return MemoryStores[size_t(v.Memory - 1)].Value;
    case TMathsVariable::Kind::Zero:
        break;
    }
    return 0.0;
}

QString sanitised(QString text, int length)
{
    // Each replacement is one character for one, so the cut at the end applies to the final text.
    // Brake [bar] becomes Brake_{bar}.
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    text.replace(QLatin1Char('['), QLatin1Char('{'));
    text.replace(QLatin1Char(']'), QLatin1Char('}'));
    return text.left(length);
}

} // namespace

// Expects upper case and returns nullopt for an unknown name. Single letters are tried before the
// memory stores, so M alone is the distance and M3 a store. Whether the channel holds data is not
// checked, so a name is accepted even when its channel is empty.
std::optional<TMathsVariable> MathsVocabulary(const QString& name)
{
    using Kind = TMathsVariable::Kind;
    TMathsVariable v;
    v.Name = name;
    static const QHash<QString, int> channels{{"A", 0},   {"B", 1},   {"C", 4},   {"D", 5},   {"E", 6},
                                              {"F", 7},   {"G", 28},  {"I", 102}, {"J", 103}, {"K", 104},
                                              {"L", 107}, {"M", 106}, {"R", 111}, {"S", 110}, {"U", 112},
                                              {"V", 18},  {"X", 106}, {"Y", 24}};
    if (const auto found = channels.constFind(name); found != channels.constEnd()) {
        v.Source = Kind::Channel;
        v.ChannelId = found.value();
        return v;
    }
    if (name == QLatin1String("N") || name == QLatin1String("O") || name == QLatin1String("Q") ||
        name == QLatin1String("T") || isReportChannel(name))
        return v; // listed, but always 0 in a generated channel
    if (name == QLatin1String("W")) {
        v.Source = Kind::SecondsOfDay;
        return v;
    }
    if (name == QLatin1String("PI")) {
        v.Source = Kind::Pi;
        return v;
    }
    if (name.size() == 2 && (name[0] == QLatin1Char('Y') || name[0] == QLatin1Char('Z')) &&
        name[1] >= QLatin1Char('A')) {
        // YA to YZ give 1 to 26 and ZA to ZF give 27 to 32, so ZB is 28 and its channel id 328. ZG
        // would be 33 and is refused.
        const int c = (name[0] == QLatin1Char('Y') ? 1 : 27) + (name[1].unicode() - 'A');
        if ((name[0] == QLatin1Char('Y') && name[1] <= QLatin1Char('Z')) ||
            (name[0] == QLatin1Char('Z') && c <= 32)) {
            v.Source = Kind::Channel;
            v.ChannelId = 300 + c;
            return v;
        }
    }
    if (name.size() >= 2 && name[0] == QLatin1Char('M')) {
        bool ok = false;
        const int store = name.mid(1).toInt(&ok);
        // Writing the number back and comparing refuses M03 or M+3, which toInt accepts, so that
        // one store has a single name in the variable list.
        if (ok && store >= 1 && store <= MemoryStoreCount && name.mid(1) == QString::number(store)) {
            v.Source = Kind::Memory;
            v.Memory = store;
            return v;
        }
    }
    return std::nullopt;
}

// Splits at separators outside quotes and returns each variable once, in order of first use:
// A*2+"M3"-A gives A and M3.
QStringList CollectFormulaWords(const QString& upperText)
{
    QStringList names;
    QString word;
    bool inside = false;
    const auto flush = [&] {
        if (const std::optional<QString> name = variableWord(word); name && !names.contains(*name))
            names.append(*name);
        word.clear();
    };
    for (const QChar ch : upperText) {
        if (ch == QLatin1Char('"')) {
            // The quotes stay in the word because variableWord recognises a memory store by them.
            word += ch;
            inside = !inside;
        } else if (!inside && isSeparator(ch)) {
            flush();
        } else {
            word += ch;
        }
    }
    // The last word has no separator after it, so it is still waiting here.
    flush();
    return names;
}

TMathsChannelEngine::TMathsChannelEngine(TGlobalVariables& globals, TCalcExpress& express)
    : m_globals(globals), m_express(express)
{
}

TMathsResult TMathsChannelEngine::fail(TMathsStatus status, const QString& key)
{
    TMathsResult result;
    result.Status = status;
    result.MessageKey = key;
    return result;
}

bool TMathsChannelEngine::addVariable(const QString& name)
{
    // Checked before the limit, so a full list still takes formulas made of names already in it.
    // The two appends below must stay together, as one index serves both lists.
    if (m_names.contains(name)) return true;
    const std::optional<TMathsVariable> source = MathsVocabulary(name);
    if (!source || m_names.size() >= MaxVariables) return false;
    m_names.append(name);
    m_sources.push_back(*source);
    return true;
}

TMathsResult TMathsChannelEngine::PrepareFormula(int n, const QString& text, bool accumulative,
                                                 const QString& smoothText)
{
    if (n < 1 || n > TMathsData::ChannelCount)
        return fail(TMathsStatus::FormulaError, QStringLiteral("IDS_FORMULAERROR"));
    const size_t i = size_t(n - 1);
    TMathsData& data = m_globals.MathsData;
    const QString upper = text.toUpper();
    // An empty text clears the stored formula and has a status of its own, so callers can tell it
    // from a faulty one.
    if (upper.isEmpty()) {
        data.ROC[i] = false;
        data.FormulaDisplay[i].clear();
        data.Formula[i].clear();
        return fail(TMathsStatus::EmptyFormula, {});
    }
    const qsizetype namesBefore = m_names.size();
    const auto refuse = [&] {
        // A refused formula leaves the variable list as it was.
        m_names.resize(namesBefore);
        m_sources.resize(size_t(namesBefore));
        return fail(TMathsStatus::FormulaError, QStringLiteral("IDS_FORMULAERROR"));
    };
    const bool roc = upper.contains(QLatin1String("ROC"));
    QString prepared;
    if (roc) {
        // Skips the three letters and the blank after them, so ROC C leaves C. A rate of change
        // takes exactly one variable.
        const QString operand = upper.mid(4).trimmed();
        const std::optional<QString> name = variableWord(operand);
        // addVariable comes last, so only an operand that passed the other tests enters the list.
        // Without quotes, more than two letters are refused, which stops words such as YABC that
        // variableWord lets through.
        if (operand.isEmpty() || !name ||
            (!operand.startsWith(QLatin1Char('"')) && operand.size() > 2 && operand != QLatin1String("PI")) ||
            !addVariable(*name))
            return refuse();
        prepared = upper;
    } else {
        // Words that variableWord does not take, such as a misspelt function, go unnoticed here;
        // the evaluator refuses them against the list bound below.
        for (const QString& name : CollectFormulaWords(upper))
            if (!addVariable(name)) return refuse();
        prepared = upper;
        // m_names holds a store as M3, without quotes, so the formula given to the evaluator must
        // spell it the same way.
        prepared.replace(QLatin1Char('"'), QLatin1Char(' '));
        if (!m_express.SetVariables(m_names + QStringList{Sentinel}) || !m_express.SetFormula(prepared) ||
            m_express.Formula() == QLatin1String("0"))
            return refuse();
    }
    bool isInteger = false;
    const int smooth = smoothText.toInt(&isInteger);
    // Stored only after the last check, so a refused formula leaves the previous one in place.
    data.FormulaDisplay[i] = upper;
    data.Formula[i] = prepared;
    data.ROC[i] = roc;
    // Text that is not a whole number means no smoothing, and 80 is cut to 50.
    data.Channel[i].Smooth = isInteger ? std::clamp(smooth, 0, MaxSmooth) : 0;
    data.Channel[i].Accumulative = accumulative && !roc;
    return {};
}

TMathsResult TMathsChannelEngine::GenerateChannel(int n, const QString& text, bool accumulative,
                                                  const TMathsGenerateHooks& hooks)
{
    const double rate = m_globals.FileData.GetLogRate(0);
    // The rate is used as a factor and as a divisor further down; the negated test also catches
    // NaN.
    if (!(rate > 0.0) || !std::isfinite(rate))
        return fail(TMathsStatus::NoLogRate, QStringLiteral("IDS_LOGRATEERROR"));
    if (m_globals.FileData.CANChannelCount >= CANChannelCount)
        return fail(TMathsStatus::NoSpareChannels, QStringLiteral("IDS_NOCHANNELSAVAILABLE"));
    // Comes before a channel is taken, so a refused formula leaves nothing to undo.
    TMathsResult prepared = PrepareFormula(n, text, accumulative);
    if (prepared.Status != TMathsStatus::Done) return prepared;
    const size_t fi = size_t(n - 1);
    const bool roc = m_globals.MathsData.ROC[fi];
    const bool sum = m_globals.MathsData.Channel[fi].Accumulative;
    const TRunView run{TChannelSet::Of(m_globals), 0, m_globals.FileData.GetSampleCount(0)};
    const int c = m_globals.FileData.CANChannelCount + 1;
    TCANChannelData* channel = m_globals.CANChannel(c);
    for (int slot : {0, 1})
        if (!channel->SetLength(slot, run.Count + RunSpareSamples)) {
            // The channel count has not been raised yet, and RemoveMathsChannel lowers it only
            // when it equals c, so this empties the slots and leaves the count alone.
            RemoveMathsChannel(m_globals, c);
            return fail(TMathsStatus::LoadError, QStringLiteral("IDS_FORMULA1ERROR"));
        }
    // From here on channel c counts as in use, and an early return has to go through
    // RemoveMathsChannel to give it back.
    m_globals.FileData.CANChannelCount = quint8(c);
    // One value more than there are names: the last stays 0 and belongs to the sentinel bound in
    // PrepareFormula.
    std::vector<long double> values(size_t(m_names.size()) + 1, 0.0L);
    // Running the operand through the same word split removes the quotes of a store, so ROC "M3"
    // finds M3 in m_names. Without a match the index is -1 and the channel reads 0.
    const int rocIndex =
        roc ? int(m_names.indexOf(CollectFormulaWords(m_globals.MathsData.Formula[fi].mid(4)).value(0))) : -1;
    double previous = 0.0;
    const TChannelRef elapsed(run, 107);
    for (int i = 0; i < run.Count; ++i) {
        float stored = 0.0f;
        if (roc) {
            const double x = rocIndex >= 0 ? variableValue(m_sources[size_t(rocIndex)], run, i) : 0.0;
            // The rate of the slot the samples come from, which is the one checked above; a change across a
            // hole in the logging is spread over the time the hole lasted.
            const double periods = i == 0 ? 1.0 : ElapsedPeriods(elapsed(i - 1), elapsed(i), 1.0 / rate);
            // At 20 Hz a change from 10 to 11 over one period gives 20 per second, and over four
            // periods 5. The first sample has nothing to compare with and gets 0.
            stored = i == 0 ? 0.0f : float((x - previous) * rate / periods);
            previous = x;
        } else {
            // Refreshes the whole list for each sample, including variables that earlier formulas
            // added, since the values must line up with the bound names.
            for (size_t v = 0; v < m_sources.size(); ++v)
                values[v] = variableValue(m_sources[v], run, i);
            const TCalcResult evaluated = m_express.Evaluate(values);
            double value = evaluated.ok() ? double(evaluated.value) : 0.0;
            // The running total is read back from the channel, so sample i - 1 must already be
            // stored. Formula values 2, 3, 4 are stored as 2, 5, 9.
            if (evaluated.ok() && sum && i > 0) value += channel->GetValue(0, i - 1);
            stored = float(value);
            // Asked once, before the first value is stored, so the user sees the variables and the
            // result while the channel can still be given up. A rate of change never asks, as its
            // first sample is 0.
            if (i == 0 && hooks.ConfirmFirstSample) {
                QString listing;
                for (size_t v = 0; v < m_sources.size(); ++v)
                    listing += m_names[qsizetype(v)] + QStringLiteral(" = ") +
                               RegionalSettings::ShownGeneral(double(values[v])) + u'\n';
                listing += u'\n' + m_globals.MathsData.FormulaDisplay[fi] + QStringLiteral(" = ") +
                           RegionalSettings::ShownGeneral(double(stored));
                if (!hooks.ConfirmFirstSample(listing)) {
                    RemoveMathsChannel(m_globals, c);
                    return fail(TMathsStatus::Cancelled, {});
                }
            }
        }
        channel->SetValue(0, i, stored);
        channel->SetValue(1, i, stored);
        // Runs after the sample is stored, at sample 0 and then every 1024; a false answer
        // discards the whole channel, not just the rest.
        if (hooks.Progress && i % ChannelProgressEvery == 0 && !hooks.Progress(i, run.Count)) {
            RemoveMathsChannel(m_globals, c);
            return fail(TMathsStatus::Aborted, {});
        }
    }
    TMathsResult result;
    result.Channel = c;
    return result;
}

// The text before the dash is what is typed into a formula, so it must agree with MathsVocabulary.
// The two accelerations are listed only when the stream carries them.
QStringList MathsChannelLiveList(const TMathsLiveChannels& live)
{
    QStringList list{QStringLiteral("A - Satellites"),       QStringLiteral("B - UTC Time"),
                     QStringLiteral("C - Speed"),            QStringLiteral("D - Heading"),
                     QStringLiteral("E - Height"),           QStringLiteral("F - Vertical Velocity"),
                     QStringLiteral("G - Event 1 Time")};
    if (live.LongAcc) list << QStringLiteral("J - GPS LongAcc");
    if (live.LatAcc) list << QStringLiteral("K - GPS LatAcc");
    list << QStringLiteral("L - Elapsed Times (seconds)") << QStringLiteral("M - Distance")
         << QStringLiteral("N - RunNumber") << QStringLiteral("O - MFDD") << QStringLiteral("Q - Corrected Distance")
         << QStringLiteral("R - Radius of Turn") << QStringLiteral("RA - Maths 1") << QStringLiteral("RB - Maths 2")
         << QStringLiteral("RC - Maths 3") << QStringLiteral("RD - Maths 4") << QStringLiteral("RE - Maths 5")
         << QStringLiteral("T - Trigger Speed") << QStringLiteral("U - Centre Line Deviation")
         << QStringLiteral("V - Yaw Rate") << QStringLiteral("W - Seconds Since Midnight")
         << QStringLiteral("X - Elapsed Distance") << QStringLiteral("Y - Speed Quality");
    // The formula vocabulary names 32 extra channels; a longer stream's rest cannot be used in a formula.
    const int count = std::min<int>(int(live.Extra.size()), CANChannelCount);
    for (int c = 1; c <= count; ++c) {
        // Channel numbers count from 1, as ModuleChannelName expects, while the stream's extras
        // count from 0.
        const auto& [name, units] = live.Extra[c - 1];
        list << ModuleChannelName(c) + QStringLiteral(" - ") + name + QStringLiteral(" (") + units + u')';
    }
    return list;
}

QStringList MathsChannelList(const TGlobalVariables& globals)
{
    struct Entry {
        const char* caption;
        int channel; ///< listed only when this channel holds data in slot 0; -1 always listed
    };
    // The vocabulary's own names, shown as they are typed into a formula.
    static const Entry entries[] = {{"A - Satellites", 0},
                                    {"B - UTC Time", 1},
                                    {"C - Speed", 4},
                                    {"D - Heading", 5},
                                    {"E - Height", 6},
                                    {"F - Vertical Velocity", 7},
                                    {"G - Event 1 Time", 28},
                                    {"I - Relative Height", 102},
                                    {"J - LongAcc Calc", -1},
                                    {"K - LatAcc Calc", -1},
                                    {"L - Elapsed Times (seconds)", -1},
                                    {"M - Distance", -1},
                                    {"N - RunNumber", -1},
                                    {"O - MFDD", -1},
                                    {"Q - Corrected Distance", -1},
                                    {"R - Radius of Turn", -1},
                                    {"RA - Maths 1", -1},
                                    {"RB - Maths 2", -1},
                                    {"RC - Maths 3", -1},
                                    {"RD - Maths 4", -1},
                                    {"RE - Maths 5", -1},
                                    {"T - Trigger Speed", -1},
                                    {"S - Slip Angle", 110},
                                    {"U - Centre Line Deviation", 112},
                                    {"V - Yaw Rate", 18},
                                    {"W - Seconds Since Midnight", -1},
                                    {"X - Elapsed Distance", -1},
                                    {"Y - Speed Quality", 24}};
    QStringList list;
    for (const Entry& e : entries) {
        // An entry tied to a channel is left out while slot 0 has no data for it, although
        // MathsVocabulary would still accept the name.
        const TChannelBase* channel = e.channel >= 0 ? globals.ChannelById(e.channel) : nullptr;
        if (e.channel < 0 || (channel != nullptr && channel->HasData(0)))
            list << QString::fromLatin1(e.caption);
    }
    for (int c = 1; c <= CANChannelCount; ++c) {
        const TCANChannelData* channel = globals.CANChannel(c);
        if (channel != nullptr && channel->HasData(0))
            list << ModuleChannelName(c) + QStringLiteral(" - ") + channel->Name + QStringLiteral(" (") +
                        channel->Units + u')';
    }
    return list;
}

// The inverse of the Y and Z names in MathsVocabulary: 1 is YA, 26 is YZ, 27 is ZA and 32 is ZF.
// The number is not checked, so c must lie within 1 to 32.
QString ModuleChannelName(int c)
{
    return c <= 26 ? QStringLiteral("Y") + QChar(u'A' + (c - 1))
                   : QStringLiteral("Z") + QChar(u'A' + (c - 27));
}

QString NameMathsChannel(TGlobalVariables& globals, int c, const QString& name, const QString& units)
{
    TCANChannelData* channel = globals.CANChannel(c);
    if (!channel) return {};
    channel->SetName(sanitised(name, TCANChannelData::MaxNameLength));
    channel->SetUnits(sanitised(units, TCANChannelData::MaxUnitsLength));
    // Built from the stored name and units, so the caller gets the caption as it stands after
    // replacement and cutting, in the form MathsChannelList uses.
    return ModuleChannelName(c) + QStringLiteral(" - ") + channel->Name + QStringLiteral(" (") +
           channel->Units + QStringLiteral(")");
}

void RemoveMathsChannel(TGlobalVariables& globals, int c)
{
    if (TCANChannelData* channel = globals.CANChannel(c)) {
        for (int slot : {0, 1})
            (void)channel->SetLength(slot, 0);
    }
    // Only removing the last channel lowers the count. Emptying one further down leaves a hole, so
    // the channels above it keep their numbers and formula names.
    if (globals.FileData.CANChannelCount == c) globals.FileData.CANChannelCount = quint8(c - 1);
}

void WriteMathsChannelSettings(const TGlobalVariables& globals, TRegistryRoutines& registry)
{
    const TMathsData& data = globals.MathsData;
    // Sections are numbered from 1 while the arrays count from 0. Both texts are written because
    // they can differ: for "M3"+A the display text keeps the quotes and the prepared formula has
    // blanks there.
    for (int n = 1; n <= TMathsData::ChannelCount; ++n) {
        const QString section = QStringLiteral("\\Maths Channel\\%1").arg(n);
        const size_t i = size_t(n - 1);
        QString formula = data.Formula[i];
        QString display = data.FormulaDisplay[i];
        registry.StringValue(section, QStringLiteral("Formula"), formula, RegistryWrite, true);
        (void)registry.BoolValue(section, QStringLiteral("Accumulative"), data.Channel[i].Accumulative,
                                 RegistryWrite, true);
        (void)registry.IntegerValue(section, QStringLiteral("Smooth"), data.Channel[i].Smooth, RegistryWrite,
                                    true);
        registry.StringValue(section, QStringLiteral("Formula Display"), display, RegistryWrite, true);
    }
}

std::optional<QString> LibraryItemFromLine(const QString& line)
{
    QString text = line;
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.contains(QLatin1Char('[')) && text.contains(QLatin1Char(']'))) return text;
    // The other form accepted is a name, a dash and a formula. With more than one dash the
    // separator cannot be told from a minus sign, so the line is skipped.
    if (text.count(QLatin1Char('-')) != 1) return std::nullopt;
    text.replace(QLatin1Char('['), QLatin1Char('('));
    text.replace(QLatin1Char(']'), QLatin1Char(')'));
    // Speed - C*2 gains a closing bracket, its dash becomes the opening one and the blank after it
    // goes, leaving Speed [C*2]. Stray square brackets were turned round above, so this pair is
    // the only one.
    text.append(QLatin1Char(']'));
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    text[dash] = QLatin1Char('[');
    if (dash + 1 < text.size()) text.remove(dash + 1, 1);
    return text;
}

// Reads as much as the caption holds; parts that are missing or unreadable keep the defaults of
// TLibraryFormula. Name [C*2][1,-1] gives the formula C*2, TrigUnit 1 and Accumulative true.
TLibraryFormula ParseLibraryItem(const QString& caption)
{
    TLibraryFormula item;
    const qsizetype open = caption.indexOf(QLatin1Char('['));
    const qsizetype close = caption.indexOf(QLatin1Char(']'));
    if (open < 0 || close < open) return item;
    item.Formula = caption.mid(open + 1, close - open - 1);
    const QString rest = caption.mid(close + 1);
    const qsizetype open2 = rest.indexOf(QLatin1Char('['));
    const qsizetype close2 = rest.indexOf(QLatin1Char(']'), open2 + 1);
    if (open2 < 0 || close2 < 0) return item;
    const QStringList parts = rest.mid(open2 + 1, close2 - open2 - 1).split(QLatin1Char(','));
    bool ok = false;
    const int unit = parts.value(0).trimmed().toInt(&ok);
    if (ok) item.TrigUnit = unit;
    const QString flag = parts.value(1).trimmed();
    const int number = flag.toInt(&ok);
    // Any number but 0 means true, which covers the -1 written by FormulaLibraryLine. The words
    // true and false work in either case, and other text changes nothing.
    if (ok)
        item.Accumulative = number != 0;
    else if (flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
             flag.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        item.Accumulative = flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return item;
}

// Must stay readable for ParseLibraryItem: the first pair of brackets holds the formula, the
// second the unit and the accumulative flag, as in Name [C*2][0,-1].
QString FormulaLibraryLine(const QString& name, const QString& formula, bool degrees, bool accumulative)
{
    return name + QStringLiteral(" [") + formula + QStringLiteral("][") + (degrees ? u'1' : u'0') +
           QStringLiteral(",") + (accumulative ? QStringLiteral("-1") : QStringLiteral("0")) +
           QStringLiteral("]");
}

namespace
{

// The library's text: UTF-8, or Latin-1 when an older version wrote it in the system code page.
QString decodeLibrary(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // The error state is known only after decoding. Latin-1 can stand in because it gives every
    // byte a character.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

QStringList ReadFormulaLibrary(const QString& path)
{
    QFile file(path);
    // A library that is missing or cannot be opened gives the same empty list as one without
    // items.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList items;
    // Splitting at the line feed leaves the carriage return on each line, which
    // LibraryItemFromLine removes. Blank lines and others that are no item are dropped.
    for (const QString& line : decodeLibrary(file.readAll()).split(QLatin1Char('\n')))
        if (const std::optional<QString> item = LibraryItemFromLine(line); item && !item->trimmed().isEmpty())
            items.append(*item);
    return items;
}

TLibrarySave SaveToFormulaLibrary(const QString& path, const QString& name, const QString& formula,
                                  bool degrees, bool accumulative)
{
    // ParseLibraryItem takes the first square bracket as the start of the formula, so a name
    // containing one could not be read back.
    if (name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']'))) return TLibrarySave::InvalidName;
    QString content;
    QFile old(path);
    if (old.exists()) {
        // Giving up here keeps an existing library that cannot be opened from being replaced by
        // the new line alone.
        if (!old.open(QIODevice::ReadOnly)) return TLibrarySave::WriteFailed;
        // Rewritten whole in UTF-8, so an old Latin-1 file does not end up in two encodings.
        content = decodeLibrary(old.readAll());
        old.close();
        // Without a line break at the end, the new item would run on from the last one.
        if (!content.isEmpty() && !content.endsWith(QLatin1Char('\n'))) content += QStringLiteral("\r\n");
    }
    content += FormulaLibraryLine(name, formula, degrees, accumulative) + QStringLiteral("\r\n");
    TSafeSave save(path);
    if (!save.Open() || !save.Write(content.toUtf8()) || !save.Commit()) return TLibrarySave::WriteFailed;
    return TLibrarySave::Saved;
}

QString FormulaLibraryPath()
{
    return ProgramFolders().filePath(ProgramFolders::Folder::DefaultSettings,
                                     QStringLiteral("MathsChannel.zmf"));
}
