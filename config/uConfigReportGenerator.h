#pragma once
// The "[Report Generator]" section: one complete report-generator test (test conditions with the five maths
// channels, twenty speed columns, ten memory stores, thirty-seven result columns, the result row count and
// the circuit's gate lines). A file holding only this section is a saved test; five built-in tests are
// written from templates.
//
// Reading goes into a copy of the current settings (values an older file does not hold keep their value or
// take their version's default); the copy replaces the settings only when the whole section was read.
#include "config/uConfigFile.h"

#include "reports/uRepGenModel.h"

#include "core/uGlobal_Variables.h"
#include "core/uMemoryStore.h"

#include <array>
#include <vector>

/// One maths channel as the section holds it.
struct TReportMaths {
    QString Formula;
    QString FormulaDisplay;
    int Smooth = 0;
    bool Accumulative = false;
};

/// One memory store as the section holds it (its fixed value is not written).
struct TReportStore {
    QString Name;
    int Column = -1;
    quint8 Flags = 0;
    int LineNumber = 0;
};

/// The circuit's gate lines as the section holds them (minutes of arc).
struct TReportGates {
    TSplitRecord StartFinish;
    TSplitRecord Finish;
    int NumberOfSplits = 0;
    std::vector<TSplitRecord> Splits; ///< split n at index n - 1
};

/// Everything the section carries.
struct TReportSettings {
    TTestConditions Conditions;
    std::array<TColumnData, TGridInfo::ColumnCount> Columns;
    std::array<TReportMaths, TMathsData::ChannelCount> Maths;
    std::array<TReportStore, MemoryStoreCount> Stores;
    int RowLimit = 14999; ///< the result row count minus one
    TReportGates Gates;
    bool GatesRead = false;   ///< the section held its gate lines
    bool RowCountRead = false;
};

/// The current settings of the report generator \a model and the program's maths channels, memory stores
/// and gate lines.
[[nodiscard]] TReportSettings CaptureReportSettings(const TRepGenModel& model, const TGlobalVariables& globals,
                                                    const std::array<TMemoryStores, MemoryStoreCount>& stores);
/// Puts \a settings in place: all of them, or with \a optionsOnly only the row count and the gate lines.
/// Gate lines go in only when the section held them. The caller refreshes the windows.
void ApplyReportSettings(const TReportSettings& settings, bool optionsOnly, TRepGenModel& model,
                         TGlobalVariables& globals, std::array<TMemoryStores, MemoryStoreCount>& stores);

/// Writes the section (empty line, header, its lines); \a withGates adds "Start Finish Lines".
void WriteReportSection(ConfigFile::TConfigWriter& writer, const TReportSettings& settings, bool withGates);

/// How reading a section ended.
struct TReportReadResult {
    enum class Status { Read, NoSection, TooNew, BadLine };
    Status State = Status::Read;
    int LineNumber = 0; ///< with BadLine: the line of the file (1-based)
    QString LineTitle;  ///< with BadLine: the setting's name
    bool AutoSaveFolderMissing = false;
};

/// Reads the section of \a text into \a settings (which holds the current settings on entry).
/// \a userDecimal is the user's decimal separator, which the maths formulas take. On any status but Read,
/// \a settings is as it was.
[[nodiscard]] TReportReadResult ReadReportSection(const ConfigFile::TConfigText& text, bool optionsOnly,
                                                  QChar userDecimal, TReportSettings& settings);

/// The five built-in tests' file names, "Brake Trigger Test.cvf" ...; empty for any other.
[[nodiscard]] bool IsBuiltInTestFile(const QString& fileName);
/// The bytes of a built-in test file: the frame, "Test Conditions" and "Column Headers" only. \a autoSaveName is
/// the name the test's autosave would use. Empty when \a fileName is not one of the five.
[[nodiscard]] QByteArray BuiltInTestBytes(const QString& fileName, const QString& autoSaveName);
