#pragma once
// The slip-angle values the second-generation form shows for the slip units among its loggers (unit types
// 41 and 58): the common slip values of the third generation's Info page, the pitch values and the receiver
// identity from a version threshold on, and for unit type 58 its second receiver. Memory and receivers are
// reached through callbacks, so the rules run without a logger or a window.
#include "uZAVOLSetupRules.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace ZAVOKARules
{

/// Unit types whose second-generation form shows the slip values.
[[nodiscard]] bool ShowsSlipInfo(int unitType);

/// The second receiver of unit type 58. A value whose bytes did not come is nothing: its label keeps its
/// text.
struct TSecondReceiver {
    QString Version; ///< "Revision : " + field 2 of "$JT" + " ", then " " + field 8 + " (" + field 2 + ")" of "$JI"
    std::optional<QString> SwapAntenna;
    std::optional<QString> HeadingOffset;
    std::optional<QString> Separation;
    std::optional<QString> Level;
    std::optional<QString> RollSmooth;
    QString RollOffset;
};

struct TKASlipInfo {
    /// Offset, separation, antennas, level and slip smoothing as on the third generation's page; the pitch
    /// values by this form's threshold (absent below it).
    ZAVOLRules::TSlipInfo Values;
    /// The first receiver's revision line (revision label + " " + field 8 + " (" + field 2 + ")"); nothing
    /// below the threshold or without an answer.
    std::optional<QString> Revision;
    /// Unit type 58 from the threshold on.
    std::optional<TSecondReceiver> Second;
};

/// A receiver text through the logger; direct: to the second receiver. Empty when nothing came.
using TReceiverText = std::function<QByteArray(const QString& text, bool direct)>;
/// A progress label for the second receiver's requests (may be unset).
using TProgressLabel = std::function<void(const QString& text)>;

/// Reads the values; revisionLabel is the Info page's receiver revision text.
[[nodiscard]] TKASlipInfo ReadKASlipInfo(const ZAVOLRules::TMemoryReader& read, const TReceiverText& receiver,
                                         const QString& firmwareVersion, int unitType, const QString& revisionLabel,
                                         const TProgressLabel& progress = {});

} // namespace ZAVOKARules
