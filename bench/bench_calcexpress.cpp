// Formula evaluation per sample against the same formula compiled as plain C++.
// One hour of logging at 100 Hz is 360 000 samples; each repetition evaluates all of them and the best
// repetition of each side counts.
#include "core/CalcExpress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr std::size_t SampleCount = 360000;
constexpr std::size_t VariableCount = 8;
constexpr int Repetitions = 9;

const char* const Formula =
    "a*b + c/d - sin(e) + f^2 - sqrt(g) + 2.5*a - b*c/e + d^3 + abs(f-g) - 0.5*k";

long double plainFormula(const long double* v)
{
    const long double a = v[0], b = v[1], c = v[2], d = v[3], e = v[4], f = v[5], g = v[6], k = v[7];
    return a * b + c / d - std::sin(e) + f * f - std::sqrt(g) + 2.5L * a - b * c / e + d * d * d +
           std::fabs(f - g) - 0.5L * k;
}

/// Row-major sample values; divisors stay away from 0 and the root's argument is positive.
std::vector<long double> makeSamples()
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> value(0.5, 100.0);
    std::vector<long double> samples(SampleCount * VariableCount);
    for (long double& sample : samples)
        sample = value(random);
    return samples;
}

/// Best time of the repetitions in nanoseconds per sample; the sum of the results goes to sum.
template <typename Evaluate>
double bestNanosPerSample(const std::vector<long double>& samples, Evaluate evaluate, long double& sum)
{
    double best = 1e300;
    for (int repetition = 0; repetition < Repetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        long double total = 0;
        for (std::size_t i = 0; i < SampleCount; ++i)
            total += evaluate(&samples[i * VariableCount]);
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(total);
        sum = total;
        const double nanos = std::chrono::duration<double, std::nano>(stop - start).count();
        best = std::min(best, nanos / static_cast<double>(SampleCount));
    }
    return best;
}

} // namespace

int main()
{
    const std::vector<long double> samples = makeSamples();
    TCalcExpress calc;
    calc.SetUseDegrees(false);
    if (!calc.SetVariables({"a", "b", "c", "d", "e", "f", "g", "k"}) || !calc.SetFormula(Formula)) {
        std::fprintf(stderr, "formula refused\n");
        return 1;
    }
    long double oursSum = 0;
    long double peerSum = 0;
    const double ours = bestNanosPerSample(
        samples, [&calc](const long double* v) { return calc.Evaluate({v, VariableCount}).value; }, oursSum);
    const double peer = bestNanosPerSample(samples, plainFormula, peerSum);
    if (std::fabs(oursSum - peerSum) > 1e-9L * std::fabs(peerSum)) {
        std::fprintf(stderr, "results differ: %.20Lg vs %.20Lg\n", oursSum, peerSum);
        return 1;
    }
    std::printf("BENCH calcexpress_10term ours=%.2f peer=%.2f ratio=%.3f goal=0.1\n", ours, peer, peer / ours);
    return 0;
}
