#pragma once
// CAN bit timing of the logger's two CAN controllers: the search for every register pair that gives a wanted
// bit rate, and the bit rate of a stored pair.
//
// Classic controller (16 MHz clock): BTR0 bits 7-6 SJW - 1, bits 5-0 prescaler - 1 (tq = 2 x prescaler /
// clock); BTR1 bit 7 three samples, bits 6-4 TSEG2 - 1, bits 3-0 TSEG1 - 1.
// 48 MHz controller: first byte bits 7-4 TSEG2 - 1, bits 3-0 TSEG1 - 1; second byte bits 7-6 SJW - 1,
// bits 5-0 prescaler - 1 (tq = prescaler / clock).
//
// Every test is done exactly: the typed numbers are read as decimals into scaled integers and all bounds
// are counted in whole time quanta, so no rounding can drop or add a pair.
#include <QList>
#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>

/// Which controller a logger carries.
enum class CanControllerKind { Btr16MHz, Can48MHz };

/// The controller of a logger by its unit-type code (36, 39, 41, 48, 50, 58 and 62 carry the 48 MHz one).
[[nodiscard]] CanControllerKind CanControllerForUnitType(int unitType);

/// The clock text in MHz the calculator shows for a controller: "16" or "48".
[[nodiscard]] QString CanClockText(CanControllerKind kind);

/// One register pair found by a search, with the texts of its grid row.
struct CanBitTimingRow {
    quint8 Register0 = 0;
    quint8 Register1 = 0;
    int Sjw = 0;             ///< classic: the register value 0-3; 48 MHz: the width 1-4
    QString Register0Text;   ///< "$" + two upper-case hex digits
    QString Register1Text;
    QString SjwText;
    QString BitRateText;     ///< kbit/s, "0.000"
    QString SamplePointText; ///< "0.00%"
};

/// What a search is asked: the three typed texts and the Samples choice.
struct CanBitTimingQuery {
    QString ClockMHz;         ///< the clock box
    QString RateKbit;         ///< "Required Frequency (kbit/sec)"
    QString TolerancePercent; ///< "Tolerance %"
    bool ThreeSamples = false; ///< classic controller only
};

/// Outcome of a search.
struct CanBitTimingResult {
    enum class BadInput { None, Clock, Rate, Tolerance };
    BadInput Bad = BadInput::None; ///< the first input that is no usable number; no rows then
    QList<CanBitTimingRow> Rows;   ///< in search order
};

/// Searches every register pair of kind whose rate matches the query. Texts are read as numbers in locale
/// (its decimal separator, '.' also accepted); a number with more than 9 decimals or of 10^9 or more counts
/// as no number.
[[nodiscard]] CanBitTimingResult CalculateCanBitTimings(CanControllerKind kind, const CanBitTimingQuery& query,
                                                        const QLocale& locale);

/// The bit rate of a stored pair in kbit/s as "0.000". clockMHz is the clock box; when it is no number the
/// controller's own clock is used.
[[nodiscard]] QString CanBitRateText(CanControllerKind kind, quint8 register0, quint8 register1,
                                     const QString& clockMHz, const QLocale& locale);

/// A typed number read exactly: value = Scaled / 10^9. Nothing when the text is no number in locale or out
/// of the range above.
[[nodiscard]] std::optional<qint64> ParseCanDecimal(const QString& text, const QLocale& locale);
