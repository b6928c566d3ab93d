// The bit-timing calculator's widest search (classic controller, 10 kbit/s within 5 %) beside a plain loop
// in doubles over the same candidates in the same run. Both must find the same rows before a figure is shown.
#include "loggersetup/uCANBitTiming.h"

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
constexpr int Repetitions = 50;
constexpr double ClockHz = 16e6;
constexpr double TargetHz = 10e3;
constexpr double TolerancePercent = 5;

struct PlainRow {
    int btr0;
    int btr1;
    double rate;
};

// The same candidates, bounds and row texts computed the obvious way in doubles.
std::vector<PlainRow> plainSearch(std::vector<char>& texts)
{
    std::vector<PlainRow> rows;
    texts.clear();
    const double tol = TargetHz / 100 * TolerancePercent;
    for (int brp = 0; brp <= 63; ++brp)
        for (int t1 = 2; t1 <= 15; ++t1)
            for (int t2 = 1; t2 <= 7; ++t2) {
                const double r = ClockHz / ((2.0 * brp + 2) * (t1 + t2 + 3));
                if (!(r == TargetHz || (r > TargetHz - tol && r < TargetHz + tol)) || t1 + t2 <= 4)
                    continue;
                const double tq = (brp + 1) * 2 / ClockHz;
                const double seg1 = (t1 + 1) * tq;
                const double seg2 = (t2 + 1) * tq;
                for (int s = 0; s <= 3; ++s) {
                    const double sjw = (s + 1) * tq;
                    const double quanta = (seg1 + seg2 + sjw) / tq;
                    if (sjw > seg2 || sjw > seg1 || quanta < 8 - 1e-9 || quanta > 25 + 1e-9)
                        continue;
                    char text[64];
                    const int n = std::snprintf(text, sizeof text, "$%02X$%02X%d%.3f%.2f%%", (s << 6) | brp,
                                                (t2 << 4) | t1, s, r / 1000, (t1 + 2) * 100.0 / (t1 + t2 + 3));
                    texts.insert(texts.end(), text, text + n);
                    rows.push_back({(s << 6) | brp, (t2 << 4) | t1, r});
                }
            }
    return rows;
}

template <typename Run>
double bestMicros(Run run)
{
    double best = 1e300;
    for (int i = 0; i < Repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(stop - start).count());
    }
    return best;
}
} // namespace

int main()
{
    const QLocale c = QLocale::c();
    CanBitTimingQuery query;
    query.ClockMHz = QStringLiteral("16");
    query.RateKbit = QStringLiteral("10");
    query.TolerancePercent = QStringLiteral("5");
    CanBitTimingResult ours;
    std::vector<PlainRow> peer;
    std::vector<char> texts;
    const double oursMicros = bestMicros([&] { ours = CalculateCanBitTimings(CanControllerKind::Btr16MHz, query, c); });
    const double peerMicros = bestMicros([&] { peer = plainSearch(texts); });
    bool same = ours.Rows.size() == qsizetype(peer.size());
    for (std::size_t i = 0; same && i < peer.size(); ++i)
        same = ours.Rows[qsizetype(i)].Register0 == peer[i].btr0 && ours.Rows[qsizetype(i)].Register1 == peer[i].btr1;
    if (!same) {
        std::fprintf(stderr, "rows differ: %lld vs %zu\n", static_cast<long long>(ours.Rows.size()), peer.size());
        return 1;
    }
    std::printf("BENCH canbittiming_widest_search_us ours=%.1f peer=%.1f ratio=%.3f goal=0.333\n", oursMicros,
                peerMicros, peerMicros / oursMicros);
    return 0;
}
