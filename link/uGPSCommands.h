#pragma once
// Commands passed through the logger to its GPS receiver. Receivers of four families speak different
// command sets; every setting the program offers is a short sequence of family commands, each followed by a
// wait for the receiver's whole answer (however slow the link) and a search of it for the family's
// acknowledgement:
//   UBX (models 3 and 4): binary messages B5 62, class, id, length (little-endian), payload, Fletcher pair;
//   percent family (engine kinds 1, 7, 8): "%id%command" texts, acknowledged by "RE";
//   J family (engine kinds 2, 4, 5, 6): "$J..." texts, acknowledged by "$>" and the command name;
//   PASHS family (engine kind 0): "$PASHS..." / "$PASHQ..." texts, acknowledged by ",ACK".
// Pass-through frame: 06, text length, text, CRC-16 high byte first; the terminal's direct frame starts 08.
// Answers are bytes: a receiver's text may be mixed with binary, so nothing here treats it as a C string.
#include "uLinkSteps.h"
#include "uLinkVerdict.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class TCommandLayer;
class TZAVOType;

/// What the third-generation set-up form knows of the receiver, while that form is open.
struct TGPSBoard {
    bool FormOpen = false;
    QString BoardText;       ///< the receiver board's text
    bool OlderBoard = false; ///< selects the older lock commands
};

/// The receiver family of a logger for its differential-correction commands.
enum class ReceiverFamily { Ubx, Percent, J, Pashs };

namespace GPSTexts
{
/// Family by model and engine kind: UBX for models 3 and 4, then by engine kind.
[[nodiscard]] ReceiverFamily familyFor(int model, int engineKind);
/// True for the unit types whose J-family texts end with a carriage return.
[[nodiscard]] bool jTextNeedsReturn(int unitType);
/// The engine kind that a J-family answer means for a unit type: 4, 5, 6, or 2 for any other.
[[nodiscard]] std::uint8_t jEngineKindFor(int unitType);
/// The terminal's escapes expanded: a backslash before a, b, f, n, r, t or v (either case) makes the control
/// byte, before a double quote, a quote, a question mark or a backslash that character; any other backslash,
/// and a last one, stay.
[[nodiscard]] QByteArray expandEscapes(QByteArrayView text);
/// A hexadecimal number (digits and a..f in either case); empty text is 0; nothing for any other character
/// or more than eight digits.
[[nodiscard]] std::optional<std::uint32_t> parseHex(QByteArrayView text);
/// A UBX message: sync, class, id, payload length little-endian, payload, Fletcher checksum pair.
[[nodiscard]] QByteArray ubxMessage(std::uint8_t messageClass, std::uint8_t id, QByteArrayView payload);
/// True when the raw answer holds the UBX acknowledgement of that class and id.
[[nodiscard]] bool containsUbxAck(QByteArrayView answer, std::uint8_t messageClass, std::uint8_t id);
/// The engine kind an answer to the NMEA on (mode 0) or off (mode 1) command means; the current kind for
/// ",ACK"; nothing when the answer is not recognised.
[[nodiscard]] std::optional<std::uint8_t> classifyEngineReply(QByteArrayView answer, int mode, int unitType,
                                                              std::uint8_t currentKind);
/// The list after "$>JAPP," (up to the line end), the running application first; empty without one.
[[nodiscard]] QStringList jApplications(QByteArrayView answer);
/// The doppler-smoothing value in an answer: after "RE" a hexadecimal count up to "%", then that many
/// characters (fewer when the answer ends first), without a leading blank and cut at a carriage return.
[[nodiscard]] std::optional<double> dopplerValue(QByteArrayView answer);
} // namespace GPSTexts

/// Outcome of SetDopplerSmoothing.
struct TDopplerResult {
    bool Ok = false;
    double Value = 0; ///< the value read (mode 1)
    TLinkStatus Status;
};

class TGPSCommands
{
public:
    /// type is the connected logger: its model, unit type and engine kind choose the receiver family, and
    /// the engine kind is set from the receiver's answers.
    TGPSCommands(TCommandLayer& layer, TZAVOType& type) : m_layer(layer), m_type(type) {}

    /// The set-up form's receiver facts; empty: the form is not open.
    std::function<TGPSBoard()> Board;
    /// Sounds the system's beep; none when empty.
    std::function<void()> Beep;

    /// NMEA output on (mode 0) or off (mode 1); true when the answer was recognised (which also sets the
    /// logger's engine kind).
    bool SetGPSNmeaOutput(int mode);
    /// Recognises an answer to the NMEA command and sets the engine kind; see GPSTexts::classifyEngineReply.
    bool ClassifyEngineReply(QByteArrayView answer, int mode);
    void SetGPSDynamics();
    /// Mode 0 saves by engine kind, mode 1 with the UBX configuration save.
    void SaveGPSSettings(int mode);
    /// Sends a terminal text (escapes expanded) and returns the answer without its last two characters;
    /// nothing is sent for a text longer than 255 bytes (tooLong then tells so).
    QByteArray SendTerminalText(const QString& text, bool direct, bool* tooLong = nullptr);
    /// A percent-family text; true when the answer holds "RE".
    bool SendEngineCommand(const QString& text);
    // The receiver settings: Done on success; the status carries the outcome message for the window that
    // asked (showResult false: none).
    TLinkStatus DisableDGPS(bool showResult);
    TLinkStatus EnableDGPS();
    /// Mode 0 base-station corrections, 1 RTK.
    TLinkStatus SetBaseStationMode(int mode);
    TLinkStatus DisableSBAS(bool showResult);
    TLinkStatus EnableSBAS();
    /// Mode 2 or 3.
    TLinkStatus SetRTKMode(int mode);
    // The same sequences as tables of steps, one receiver command each: a failed step carries the sequence's
    // error message, and a window may run the table again from that step (RunLinkStepsOfferingRetry).
    QList<TLinkStep> EnableDGPSSteps();
    QList<TLinkStep> DisableSBASSteps(bool showResult);
    /// Mode 2 or 3; no steps for any other mode.
    QList<TLinkStep> SetRTKModeSteps(int mode);
    TLinkStatus DisableKalman();
    TLinkStatus EnableKalman();
    /// Mode 0 writes value, mode 1 reads it.
    TDopplerResult SetDopplerSmoothing(int mode, int value);
    /// J family: the application and differential source for mode 0..3.
    bool ConfigureJReceiver(int mode);
    QStringList ReadJApplications();
    bool SetJDiffSource(const QString& source);

private:
    /// Sends a text to the receiver and returns its whole answer, awaited up to answerLimit(leastMs).
    QByteArray send(QByteArrayView text, bool transcript = false, int leastMs = 0);
    /// How long a receiver's answer may take to come through the logger: the link's reply time and the
    /// family's own delay, and at least leastMs.
    [[nodiscard]] int answerLimit(int leastMs = 0) const;
    QByteArray jSend(const QString& text);
    bool sendAll(const QList<QByteArray>& texts, const char* acknowledgement);
    /// A step sending \a text and looking for \a acknowledgement in the answer; \a failKey is told when it is
    /// missing (not when \a tell is false, nor after Abort, which sends nothing more).
    TLinkStep textStep(const QByteArray& text, const char* acknowledgement, const char* failKey, bool tell = true);
    /// A step running \a command, told as \a failKey when it fails.
    TLinkStep commandStep(const QString& name, std::function<bool()> command, const char* failKey);
    /// Runs \a steps and adds \a okKey when every step was done (and \a tell).
    TLinkStatus runSteps(const QList<TLinkStep>& steps, const char* okKey, bool tell = true);
    [[nodiscard]] TGPSBoard board() const;
    [[nodiscard]] bool namedEngine() const;
    [[nodiscard]] QByteArray lockText(bool on) const;
    [[nodiscard]] int model() const;
    [[nodiscard]] int engineKind() const;
    [[nodiscard]] int unitType() const;
    /// The outcome of a command: its information (ok) or error message, none when aborted or not told;
    /// a null key tells nothing for that outcome.
    [[nodiscard]] TLinkStatus outcome(bool ok, const char* okKey, const char* failKey, bool tell = true) const;
    [[nodiscard]] TLinkStatus kalmanOutcome(bool ok, const char* okKey, const char* failKey) const;
    [[nodiscard]] static TLinkStatus refused() { return {LinkVerdict::Refused, {}}; }
    bool chooseApplication(int mode, const QStringList& applications, QString& wanted, QString& source);

    TCommandLayer& m_layer;
    TZAVOType& m_type;
};
