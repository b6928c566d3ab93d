#pragma once
// Maths channels: user formulas over the channels of a run. Prepares a typed formula (collecting its
// variables from the channel vocabulary), generates a new module channel from it over every sample of run
// slot 0 (ordinary, accumulative or rate-of-change form), stores the five report maths channels, and keeps
// the user's formula library file. The dialog asks the questions and shows the messages; this decides.
#include "core/uGlobal_Variables.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TCalcExpress;
class TRegistryRoutines;

/// Where a formula variable takes its value at a sample.
struct TMathsVariable {
    enum class Kind : std::uint8_t { Channel, Zero, SecondsOfDay, Pi, Memory };
    QString Name;
    Kind Source = Kind::Zero;
    int ChannelId = -1; ///< for Channel (standard id, or 301..332)
    int Memory = 0;     ///< 1..10 for Memory
};

/// The source of a vocabulary name (upper case); nothing for a name that is not in it.
std::optional<TMathsVariable> MathsVocabulary(const QString& name);

/// The names a formula refers to, in order of first appearance, as the preparation collects them (memory
/// stores without their quotes).
QStringList CollectFormulaWords(const QString& upperText);

enum class TMathsStatus {
    Done,
    EmptyFormula,    ///< nothing stored but the empty text
    FormulaError,    ///< IDS_FORMULAERROR (syntax, unknown name, too many names)
    NoLogRate,       ///< IDS_LOGRATEERROR
    NoSpareChannels, ///< IDS_NOCHANNELSAVAILABLE
    LoadError,       ///< IDS_FORMULA1ERROR + " " + n
    Cancelled,       ///< the first-sample check was cancelled: the channel is removed
    Aborted,         ///< the progress report asked to stop: the channel is removed
};

struct TMathsResult {
    TMathsStatus Status = TMathsStatus::Done;
    QString MessageKey; ///< the text to show; empty for Done and Cancelled
    int Channel = 0;    ///< the module channel made (1..32), 0 when none
};

/// What generation asks of its window.
struct TMathsGenerateHooks {
    /// Shown at the first sample: the variables with their values and the first result. False cancels.
    std::function<bool(const QString& listing)> ConfirmFirstSample;
    /// Told the sample reached every 1024 samples.
    /// Returning false stops the generation: the channel is removed (status Aborted).
    std::function<bool(int position, int maximum)> Progress;
};

/// The dialog's formula work; the variable list lives as long as the dialog.
class TMathsChannelEngine
{
public:
    static constexpr int MaxVariables = 101;

    TMathsChannelEngine(TGlobalVariables& globals, TCalcExpress& express);

    /// Prepares formula \a n (1..5) from the typed \a text; on success stores display text, formula,
    /// rate-of-change flag, accumulative flag and smoothing (text that is not an integer: 0, at most 50) in
    /// the maths data. The empty text clears the formula and gives EmptyFormula.
    TMathsResult PrepareFormula(int n, const QString& text, bool accumulative,
                                const QString& smoothText = {});
    /// Makes a new module channel from formula \a n typed as \a text over every sample of slot 0. The
    /// channel is left named by the caller (NameMathsChannel) or removed (RemoveMathsChannel). On any
    /// failure the module channel count is as before.
    TMathsResult GenerateChannel(int n, const QString& text, bool accumulative,
                                 const TMathsGenerateHooks& hooks = {});

    const QStringList& Variables() const { return m_names; }

private:
    bool addVariable(const QString& name);
    TMathsResult fail(TMathsStatus status, const QString& key);

    TGlobalVariables& m_globals;
    TCalcExpress& m_express;
    QStringList m_names;
    std::vector<TMathsVariable> m_sources;
};

/// The file-mode channel list of the dialog, in vocabulary order: "A - Satellites" ... for the channels
/// that hold data in run slot 0 (and the ones always listed), then "YA - name (units)" ... for each module
/// channel with data.
QStringList MathsChannelList(const TGlobalVariables& globals);

/// What the live stream announces, for the channel list of the real-time mode.
struct TMathsLiveChannels {
    bool LongAcc = false, LatAcc = false; ///< the logger's own accelerations are in the stream
    QList<QPair<QString, QString>> Extra; ///< name and units of each extra channel, in stream order
};
/// The real-time channel list: "A - Satellites" ... "G - Event 1 Time", the logger's accelerations when
/// announced, the calculated channels, then "YA - name (units)" ... for up to 32 extra channels.
QStringList MathsChannelLiveList(const TMathsLiveChannels& live);

/// Gives module channel \a c the answers of the name and units boxes: blanks become "_", "[" "{" and "]" "}",
/// cut to 10 and 9 characters. Returns the channel list entry, e.g. "YA - Speed_x (km/h)".
QString NameMathsChannel(TGlobalVariables& globals, int c, const QString& name, const QString& units);
/// Removes module channel \a c (the last one made): arrays emptied in slots 0 and 1, count lowered.
void RemoveMathsChannel(TGlobalVariables& globals, int c);
/// "Y" + letter for module channels 1..26, "Z" + letter for 27..32.
QString ModuleChannelName(int c);

/// Writes the five maths channels into the settings under "\Maths Channel\<n>".
void WriteMathsChannelSettings(const TGlobalVariables& globals, TRegistryRoutines& registry);

// The formula library: one formula per line, "name [formula][unit,accumulative]".

/// A library item taken apart.
struct TLibraryFormula {
    QString Formula;
    std::optional<int> TrigUnit; ///< 0 radians, 1 degrees
    std::optional<bool> Accumulative;
};
/// The item a library line gives; the old form "name - formula" (exactly one "-") is upgraded; a line that
/// is neither gives nothing.
std::optional<QString> LibraryItemFromLine(const QString& line);
/// The formula and options of an item caption.
TLibraryFormula ParseLibraryItem(const QString& caption);
/// The line saved for a formula.
QString FormulaLibraryLine(const QString& name, const QString& formula, bool degrees, bool accumulative);
/// Every item of the library file (UTF-8, or Latin-1 when the file is not valid UTF-8); none when missing.
QStringList ReadFormulaLibrary(const QString& path);

enum class TLibrarySave { Saved, InvalidName, WriteFailed };
/// Appends a formula to the library file (created when missing) through a temporary file. A name with "["
/// or "]" is refused (IDS_INVALID_CHAR, IDS_NOTSAVED) and nothing is written.
[[nodiscard]] TLibrarySave SaveToFormulaLibrary(const QString& path, const QString& name,
                                                const QString& formula, bool degrees, bool accumulative);
/// The library file of the running program: "MathsChannel.zmf" in its "Default Settings" folder.
QString FormulaLibraryPath();
