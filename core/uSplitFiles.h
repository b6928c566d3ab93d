#pragma once
// Start/finish and split files. Two kinds, both Windows-1252 text with CR LF line ends:
//   ".spl"  "Start finish line and splits datafile", "File created on ...", an empty line, then
//           "[Start finish]", "[finish]" and "[Split n ¬ name]" blocks, each a line of X1 Y1 X2 Y2
//           (longitude, latitude of point 1, then of point 2, in minutes) and an empty line;
//   ".ksf"  the same blocks without the three first lines, "[Start Finish]" / "[Finish]", exactly six splits,
//           values as integers in 1/100000 minute, longitudes with the opposite sign.
// A file is parsed completely before any gate changes, so a damaged file leaves the gates as they were.
#include "uGlobal_Variables.h"
#include "uMainServices.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

enum class TSplitFileKind { Spl, Ksf };

/// The gates a file holds.
struct TGateSet {
    TSplitRecord StartFinish;
    TSplitRecord Finish;
    std::vector<TSplitRecord> Splits; ///< split n at index n - 1, as many as the file had (up to the count asked)
};

namespace SplitFiles {
/// Number of splits of a ".ksf" file.
inline constexpr int KsfSplitCount = 6;

/// The kind of a file name by its extension (any case); nothing for another extension.
std::optional<TSplitFileKind> KindOf(const QString& path);

/// Parses a whole file. Lines may end in CR LF, LF or CR. The decimal separator is the first character of the
/// start/finish line's first number that is not a digit or sign, else \a programDecimal. Up to
/// \a splitCount splits are read (6 for ".ksf"); split names keep their case; a split without a name gets
/// \a defaultSplitName + " " + n. Nothing when a section is missing or a number does not convert.
std::optional<TGateSet> Parse(const QByteArray& content, TSplitFileKind kind, int splitCount,
                              QChar programDecimal, const QString& defaultSplitName);

/// The file's bytes for \a gates: \a splitCount splits for ".spl" (6 for ".ksf", missing ones written as 0),
/// numbers with \a decimal as separator, \a created on the second line of a ".spl" file.
QByteArray Format(const TSplitInfo& gates, TSplitFileKind kind, int splitCount, QChar decimal,
                  const QDateTime& created);

/// Puts \a parsed into \a gates: start/finish, finish and splits 1..\a splitCount; splits the file did not
/// have are cleared (their names stay).
void Apply(const TGateSet& parsed, TSplitInfo& gates, int splitCount);

/// Windows-1252 bytes to text and back; characters the code page lacks become "?".
QString FromWindows1252(const QByteArray& bytes);
QByteArray ToWindows1252(const QString& text);
} // namespace SplitFiles

/// The main window's "Start / Finish & Splits" items over the global gates.
class TSplitFileService : public ISplitFileService {
public:
    explicit TSplitFileService(TGlobalVariables& globals, QWidget* dialogParent = nullptr);

    /// Reads a ".spl" or ".ksf" file (a name without extension gets the edition's kind); a missing file is
    /// passed over silently; a damaged one shows IDS_INVALIDFILE and changes nothing. Then the gates are
    /// redrawn.
    void LoadSplitFile(const QString& path) override;
    void LoadSplitsWithDialog() override;
    /// Asks for a name and kind and writes the gates; an existing file is replaced only after Yes and only
    /// once the new one is complete.
    void SaveSplitsWithDialog() override;
    /// Clears every gate's position (names stay) and redraws.
    void ClearSplits() override;

    /// The gate width from user text in the display distance unit (feet or metres), stored in metres and
    /// written to the settings. Text that is not a positive number changes nothing and gives false.
    bool SetGateWidth(const QString& text);
    /// The gate-width item's caption: "Gate Width (m)" or "Gate Width (f)".
    QString GateWidthCaption() const;
    /// The gate width in the display distance unit with two decimals.
    QString GateWidthText() const;
    /// "Set maximum number of splits - N".
    QString MaxSplitsCaption() const;
    /// Asks the split count with the current one shown (\a ask gets the title and that text; nothing when
    /// cancelled; the default shows an input box) and sets it when it is a whole number in range.
    bool AskMaxSplits(const std::function<std::optional<QString>(const QString& title, const QString& text)>& ask = {});

    /// Writes the gates to \a path in \a kind; false (after the message) when the file could not be written.
    bool SaveSplitFile(const QString& path, TSplitFileKind kind);

    /// The program's decimal separator for writing; '.' by default.
    QChar DecimalSeparator = QLatin1Char('.');

private:
    bool editionKsf() const;
    int splitCount() const;
    void refresh();

    TGlobalVariables& m_globals;
    QWidget* m_parent;
    bool m_fromKsf = false;
};
