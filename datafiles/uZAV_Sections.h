#pragma once
// The sections before the samples: the "File created on" line, [header], [channel units], [avi] and
// [comments] of a text file (the upper-case sections of a binary file go to the binary readers), up to
// [data]. Lines are matched in lower case; a section line must equal its name. What is read is collected in
// a TSectionResult and reaches the run slot and the logger record only when the whole load succeeds.
#include "core/uGlobal_Variables.h"
#include "uKestrane_Binary.h"
#include "uVar_To_Load.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TZAV_FileReader;

/// What the section walk needs to know about the load.
struct TSectionContext {
    int Slot = 1;
    bool Binary = false;           ///< a ".ksn" file
    bool ResetLoggerModel = false; ///< the logger's model, engine and unit type start at 0, 0 and 2
    TZAVOType Logger;              ///< the logger record before the load
    double VelocityFactor = 1.0;   ///< the file factors before the load
    double VerticalVelocityFactor = 1.0;
    double DistanceFactor = 1.0;
    quint8 DistanceUnit = TUnitsOfMeasurement::Metres; ///< display distance unit
    QString DistanceUnitName;      ///< its name in the user's language
    QString ProgramVersion;        ///< "a.b.c (Build nnn)"
    QString DateSeparator = QStringLiteral("/"); ///< the user's; the "file created on" date is shown with it
    std::function<void()> OnSection; ///< each section line read (the progress bar moves on)
};

/// Everything the sections give.
struct TSectionResult {
    bool DataFound = false;
    qint64 DataLine = -1;  ///< index of the [data] line
    qint64 DataOffset = 0; ///< byte offset right after the [data] line's end
    double LogRate = 0.0;  ///< from the comments; 0 when none
    qint64 HeaderLine = -1; ///< index of the last "[header]" line; -1 when none
    qint64 LinesRead = 0;   ///< lines read up to the "[data]" line or the end
    qint64 FirstLine = -1;  ///< index of the first line that is not blank, to name a file that is no data file
    QString FirstLineText;  ///< its start
    int ColumnCount = 0;   ///< 0 without a usable header
    int ModuleCount = 0;   ///< module channel names in the header (also beyond 32)
    TVar_To_Load Vars;
    TKestrane_Channels BinaryLayout;

    QString FileDate;
    QString FileTime;
    QString VideoFileName;
    double TrackOffsetX = 0.0;
    double TrackOffsetY = 0.0;
    QStringList Comments;    ///< the slot's comment list
    QStringList CommentsBox; ///< the comment lines a save writes again

    bool OwnsModuleNames = false; ///< slots 0 and 1 name the 32 module channels
    std::array<QString, 32> ModuleNames;
    std::array<QString, 32> ModuleUnits;
    bool OwnsLogger = false; ///< slots 0 and 1 describe the logger
    TZAVOType Logger;
    double VelocityFactor = 1.0;
    double VerticalVelocityFactor = 1.0;
    double DistanceFactor = 1.0;
};

/// Reads the lines from the reader's position up to and including the "[data]" line (or the end).
TSectionResult ParseSections(TZAV_FileReader& reader, const TSectionContext& context);

/// The lines of a file's header vocabulary: each [header] name as written and lower-cased, then Finish().
class TZAV_HeaderReader {
public:
    TZAV_HeaderReader(TSectionResult& result, const TSectionContext& context);
    void Line(const QString& original, const QString& name);
    /// Ends the section: an empty last line (the blank line that closes the section in every written file)
    /// is not a column. Returns the column count.
    int Finish();

private:
    bool take(int& field);
    bool takeFlag(bool& flag);
    void readPreKalman(const QString& name);
    void readStandard(const QString& name);
    void readYawSensor(const QString& name, bool isLatAccel);
    void readDerived(const QString& name);

    TSectionResult& m_result;
    const TSectionContext& m_context;
    int m_column = 0;
    int m_modules = 0;
    bool m_matched = false;
    bool m_pendingModuleYaw = false;
    bool m_pendingModuleLatAcc = false;
    bool m_lastEmpty = false;
    bool m_anyLine = false;
};

/// The four comment lines of a file that has none.
QStringList MakeDefaultComments(double logRate, double trackOffsetX, double trackOffsetY,
                                const QString& distanceUnitName, const QString& programVersion,
                                QChar decimalPoint);
