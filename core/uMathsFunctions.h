#pragma once
// Numeric and text helpers shared by the whole program: the CRC-16 of the logger protocol and the frame check,
// the centred moving average of a channel, packed floats as text, hex text to bytes, splitting text and logged
// UTC times in seconds. Owns the expression evaluator of the maths channels. Also the gate lines' stateful
// interface (track origin and crossing test over the working fields of SplitInfo) and the centre-line deviation.
#include "uGateCrossing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TCalcExpress;
class TGlobalVariables;

/// The centre-line deviation of a run worked out in sample order, as CalcCentreLineDeviation works it out (the
/// same steps summed in the same order): the load works it out while its later samples are still being read.
/// Anything past an array reads as 0 and is not written.
struct TDeviationSteps {
    std::span<const double> Heading, Velocity, Elapsed;
    std::span<const std::uint8_t> Trigger;
    std::span<double> Deviation;
    double Reference = 0.0;       ///< degrees
    double KmhPerSpeedUnit = 1.0;
    double LogRate = 1.0;
    bool Feet = false;
    double MetresPerFoot = 0.3048;

    /// Samples up to \a end (exclusive); those before are done already.
    void To(qint64 end);

private:
    qint64 m_done = 0;
    double m_deviation = 0.0; ///< metres
};

/// The centred moving average SmoothChannel gives, read sample by sample where the channel's array lies
/// instead of filled into a second array of the run's length: the same terms summed in the same order.
template <typename T>
class TMovingAverage {
public:
    /// Over \a samples, of which the first \a held count (indices are clamped to them).
    TMovingAverage(std::span<const T> samples, qint64 held, int halfWidth)
        : m_samples(samples), m_held(std::min<qint64>(held, qint64(samples.size()))),
          m_halfWidth(std::max(0, halfWidth)), m_width(2.0 * m_halfWidth + 1.0)
    {
    }
    /// False when no sample is held (SmoothChannel fails then).
    bool Usable() const { return m_held > 0; }
    /// The average around sample \a index.
    double At(qint64 index) const
    {
        const qint64 from = index - m_halfWidth, to = index + m_halfWidth;
        double sum = 0.0;
        if (from >= 0 && to < m_held) {
            for (qint64 j = from; j <= to; ++j)
                sum += double(m_samples[size_t(j)]);
        } else {
            for (qint64 j = from; j <= to; ++j)
                sum += double(m_samples[size_t(std::clamp<qint64>(j, 0, m_held - 1))]);
        }
        return sum / m_width;
    }
    /// At(0) .. At(count - 1) appended to \a out. Where the window lies wholly within the held samples, a block
    /// of samples is summed term by term side by side: each sum takes the same terms in the same order, so the
    /// values are At's exactly, and the compiler can work on several samples at once.
    template <typename Doubles>
    void AppendTo(Doubles& out, qint64 count) const
    {
        AppendRange(out, 0, count);
    }
    /// At(first) .. At(end - 1) appended to \a out, as AppendTo makes them.
    template <typename Doubles>
    void AppendRange(Doubles& out, qint64 first, qint64 end) const
    {
        const qint64 innerFirst = std::max<qint64>(first, m_halfWidth);
        const qint64 innerEnd = std::min<qint64>(end, m_held - m_halfWidth);
        qint64 i = first;
        for (; i < std::min(innerFirst, end); ++i)
            out.push_back(At(i));
        constexpr qint64 Block = 256;
        double sums[Block];
        while (i < innerEnd) {
            const qint64 n = std::min(Block, innerEnd - i);
            std::fill_n(sums, n, 0.0);
            for (qint64 j = -m_halfWidth; j <= m_halfWidth; ++j) {
                const T* terms = m_samples.data() + (i + j);
                for (qint64 k = 0; k < n; ++k)
                    sums[k] += double(terms[k]);
            }
            for (qint64 k = 0; k < n; ++k)
                out.push_back(sums[k] / m_width);
            i += n;
        }
        for (; i < end; ++i)
            out.push_back(At(i));
    }

private:
    std::span<const T> m_samples;
    qint64 m_held;
    int m_halfWidth;
    double m_width;
};

class TMathsFunctions {
public:
    /// \a globals provides the channels, sample counts and the protocol's CRC polynomial.
    explicit TMathsFunctions(TGlobalVariables& globals);
    ~TMathsFunctions();
    TMathsFunctions(const TMathsFunctions&) = delete;
    TMathsFunctions& operator=(const TMathsFunctions&) = delete;

    /// Centred moving average of one channel of one run slot into StandardChannel.SmoothBuffer, elements
    /// First..Last (Last may be the sample count: the clamped average of the last samples). Each output is the
    /// mean of the 2 x HalfWidth + 1 samples around it, indices clamped to the samples held.
    /// False for an id that names no smoothable channel (buffer untouched), for First other than 0, and for a
    /// channel without data in the slot (the elements are then NoValue).
    bool SmoothChannel(int channelId, int first, int slot, int halfWidth, int last);
    /// False for the channels SmoothChannel refuses (states and file indices).
    static bool Smoothable(int channelId);

    /// MSB-first CRC-16, initial value 0, no reflection, no final XOR, over the first \a length bytes (never
    /// more than \a data holds). Length 0 or less gives 0.
    static std::uint16_t CRC16(QByteArrayView data, qsizetype length, int polynomial);
    /// True when the first \a length bytes end with the CRC of the bytes before them, high byte first, computed
    /// with the protocol's polynomial. False for a length below 2 or beyond the data.
    bool CheckCRC(QByteArrayView data, qsizetype length) const;

    /// The loggers' packed float as text: bits 24..31 a signed exponent, bits 0..23 a signed mantissa, e.g.
    /// mantissa 12345 with exponent -3 gives "+1.2345E-3" (the separator of the current locale).
    static QString PackedFloatToStr(std::int32_t packed);
    /// True for text that converts to a non-zero number (current locale); zero gives \a allowZero.
    static bool IsNumber(const QString& text, bool allowZero);
    /// Hex text as \a count bytes (1..4), least significant first; nothing for text that is not hex, a value
    /// beyond 64 bits or a count outside 1..4.
    static std::optional<QByteArray> HexToBytes(const QString& hexText, int count);
    /// The non-empty pieces of \a text between delimiters. An empty delimiter gives none; more than
    /// \a maxCount pieces (when not 0) give none.
    static QStringList SplitString(const QString& text, const QString& delimiter, int maxCount);
    /// A logged UTC time hhmmss.ss as seconds of the day (to the hundredth); NaN for a negative or NaN value.
    static double UTCToSeconds(double value);
    /// Copies \a count bytes.
    static void CopyBytes(void* dest, const void* source, std::uint8_t count);

    TCalcExpress& Express() { return *m_express; }

    /// Makes (\a latitude, \a longitude), in minutes, the track origin of the gate tests and computes its
    /// longitude scale. In real-time mode the first origin set is kept and later calls reuse it. Then marks the
    /// origin set, clears WorkReference and lets the main window redraw its gate lines (RefreshSplits).
    void SetTrackOrigin(double latitude, double longitude);
    /// LineCrossed without the offsets.
    bool GateCrossed(int lineIndex, bool sectorMode = false);
    /// Tests the step held in the working fields of SplitInfo against a gate whose points the caller has put
    /// there too. Not in sector mode: \a lineIndex 0 is the start/finish line, 1..NumberOfSplits a split,
    /// anything above the finish line. In sector mode: \a lineIndex is sector 1..6 of SectorTable and both of
    /// its lines must be set. A gate that is not set, or an index naming none, gives "not crossed" without
    /// running the test (WorkTime then stays as it was).
    CrossingResult LineCrossed(int lineIndex, bool sectorMode = false);
    /// The crossing test on the working fields of SplitInfo (offsets from the origin in minutes). Converts
    /// WorkTime from hhmmss.ss to seconds of the day, always; converts the X and Y fields to metres in place
    /// unless a position lies exactly on the origin (so they must be filled again before every test). On a
    /// crossing, stores WorkCrossTime as the crossing time of \a lineType and sends WM_NEWLIVEDATA to every
    /// open live window; a sector crossing does neither.
    CrossingResult CrossingTest(GateLineType lineType);
    /// Fills CentreLineDeviation of \a slot: the lateral distance, in the display distance unit, from a
    /// straight line along DeviationHeading through the last rising edge of BrakeTrigger. Mode other than 0
    /// writes every value into slot 0 as well. Shows its progress on the progress toolbar. False, with the
    /// channel untouched, for a slot outside 0..4 or a slot whose log rate is not above 0 (the sample spacing
    /// would be unknown).
    [[nodiscard]] bool CalcCentreLineDeviation(quint8 mode, int slot);

    /// The live windows open now, in the order they are told of a crossing; installed by the live-window
    /// manager. Without it a crossing notifies nobody.
    std::function<QList<QObject*>()> OpenLiveWindows;

private:
    std::optional<GateLineType> gateLineType(int lineIndex, bool sectorMode) const;
    void storeCrossingTime(GateLineType lineType);
    void notifyLiveWindows();

    TGlobalVariables& m_globals;
    std::unique_ptr<TCalcExpress> m_express;
};

/// The program's instance; set by its owner (the main window), nullptr before and after.
extern TMathsFunctions* MathsFunctions;
