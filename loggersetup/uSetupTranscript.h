#pragma once
// The transcript file of a logger conversation. Each run kind has its own file in the "Setup Log Files"
// data folder ("Setup.log" for a set-up, "Summary.log" for the summary, "CANChannels.log" for the CAN
// names), rewritten from the start by every run: the date "dd/mm/yy" and the time "hh:mm:ss", then for each
// step an empty line and the step's label, followed by the link's frame lines. When that folder cannot be
// made the file goes to the data folder itself, and failing that to the user's temporary folder.
#include "link/uCommandLayer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class ProgramFolders;

namespace SetupTranscript
{

/// The run kinds of the read sequence: 0 set-up, 1 summary, 2 CAN names.
enum class RunKind { SetUp = 0, Summary = 1, CANNames = 2 };

/// "Setup.log", "Summary.log" or "CANChannels.log".
[[nodiscard]] QString FileName(RunKind kind);
/// Where the run's transcript goes (the folder is made when missing).
[[nodiscard]] QString PathFor(RunKind kind, const ProgramFolders& folders);
/// The first two lines: the date "dd/mm/yy" and the time "hh:mm:ss".
[[nodiscard]] QStringList HeaderLines(const QDateTime& now);
/// Opens (rewrites) the run's transcript and writes its first lines. The transcript is returned even when
/// the file could not be opened: a conversation goes on without it (IsOpen() tells).
[[nodiscard]] std::unique_ptr<TFileTranscript> Open(RunKind kind, const ProgramFolders& folders,
                                                    const QDateTime& now);
/// A step's lines: an empty line, then its label.
void WriteStep(TTranscript& transcript, const QString& label);

} // namespace SetupTranscript
