/*
 * Finds the sample rate of a text log and the decimal separator its numbers use. DetectLogRate
 * pulls lines from the reader, rounds the step between counted times and takes the reciprocal once
 * that step has held; the functions after it judge, round or ask for a rate from elsewhere. The
 * separator in the result can have been switched even when Rate stays 0. The reader is left after
 * the last line examined and is not put back here.
 */
#include "uZAV_LogRate.h"

#include "uZAV_FileReader.h"
#include "uZAV_Numbers.h"
#include "uZAV_Samples.h"

#include <algorithm>
#include <cmath>

namespace {

bool containsBufferNoCase(std::string_view text)
{
    for (size_t i = 0; i + 6 <= text.size(); ++i) {
        bool same = true;
        for (size_t j = 0; j < 6 && same; ++j) {
            char c = text[i + j];
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
            same = c == "buffer"[j];
        }
        if (same)
            return true;
    }
    return false;
}

// The time of a line, switching the separator once when it does not read; nothing for a line without one.
std::optional<double> timeOf(const TLineFields& fields, int rank, char& separator)
{
    std::string_view text;
    if (!fields.Get(rank, text))
        return std::nullopt;
    double value = 0.0;
    if (ZavNumbers::ParseNumber(text, separator, value))
        return value;
    const char other = separator == '.' ? ',' : '.';
    if (ZavNumbers::ParseNumber(text, other, value)) {
        separator = other;
        return value;
    }
    return std::nullopt;
}

} // namespace

TDetectedRate DetectLogRate(TZAV_FileReader& reader, const TVar_To_Load& vars, char separator)
{
    TDetectedRate result;
    result.Separator = separator;
    if (vars.TimeCol < 0)
        return result;
    std::vector<int> wanted{vars.TimeCol};
    if (vars.SatsCol >= 0 && vars.SatsCol != vars.TimeCol)
        wanted.push_back(vars.SatsCol);
    std::sort(wanted.begin(), wanted.end());
    // Ranks are places in the ascending list: TimeCol 7 and SatsCol 2 give wanted {2, 7}, so
    // timeRank is 1 and satsRank 0.
    const int timeRank = wanted[0] == vars.TimeCol ? 0 : 1;
    const int satsRank = vars.SatsCol < 0 ? -1 : (wanted[0] == vars.SatsCol ? 0 : 1);
    TLineFields fields;
    fields.SetWanted(wanted);

    double previousTime = 0.0;
    double previousStep = 0.0;
    int counter = 0;
    bool rememberedBuffer = false;
    std::string_view line;
    bool overlong = false;
    while (counter < 20 && reader.ReadLine(line, overlong)) {
        const int count = fields.Split(line);
        if (count > 0)
            rememberedBuffer = containsBufferNoCase(fields.First());
        // The file's last line is never judged: the list counts as used up there.
        if (reader.AtEnd())
            return result;
        if (rememberedBuffer || count == 0)
            continue;
        const std::optional<double> time = timeOf(fields, timeRank, result.Separator);
        if (!time)
            continue;
        // Without a satellites column this 5 passes the test below, so the time alone decides.
        long long satellites = 5;
        if (satsRank >= 0) {
            std::string_view text;
            double value = 0.0;
            if (!fields.Get(satsRank, text) || !ZavNumbers::ParseNumber(text, result.Separator, value))
                continue;
            // 260 becomes 4 and counts, 259 becomes 3 and does not.
            satellites = ZavNumbers::TruncateToInteger(value) & ~256LL;
        }
        if (*time == 0.0 || satellites < 4)
            continue;
        // For times 10.00, 10.05, 10.10, 10.15 the first is only stored, the second brings the new
        // step 0.05 and puts the count back to 0, the third is only stored again, and the fourth
        // matches and makes the count 2. previousStep has to survive the restart for that match.
        if (counter != 0) {
            const double step = ZavNumbers::RoundFixed(*time - previousTime, 3, 2);
            previousTime = *time;
            if (step != previousStep)
                counter = -1;
            previousStep = step;
        } else {
            previousTime = *time;
        }
        ++counter;
    }
    // A time that stands still also reaches 20, with a step of 0, which must not be divided by.
    if (counter >= 20 && previousStep != 0.0)
        result.Rate = 1.0 / previousStep;
    return result;
}

char SeparatorFromLine(std::string_view line, char current)
{
    for (const char c : line) {
        if ((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == 'e' || c == 'E')
            continue;
        return c == '.' || c == ',' ? c : current;
    }
    return current;
}

bool UsableLogRate(double rate) { return std::isfinite(rate) && rate > 0.0; }

// 17 significant digits keep the double as it is, so only the two decimals round: 19.996 becomes
// 20.
double RoundCommentsRate(double rate) { return ZavNumbers::RoundFixed(rate, 17, 2); }

std::optional<double> AskUntilUsable(const std::function<std::optional<double>()>& ask)
{
    if (!ask)
        return std::nullopt;
    // A user who keeps giving no usable rate is asked again; a hundred refusals end the question.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::optional<double> answer = ask();
        if (!answer)
            return std::nullopt;
        if (UsableLogRate(*answer))
            return answer;
    }
    return std::nullopt;
}
