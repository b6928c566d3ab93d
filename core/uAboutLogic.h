#pragma once
// What the About window computes: its caption, where it goes, the contact texts of each edition and the
// support mail. No widgets.
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class TGlobalVariables;

/// The contact texts of one edition.
struct TAboutContacts {
    QString MailAddress;    ///< shown after "email : "
    QString SupportAddress; ///< the address the support mail goes to
    QString WebAddress;     ///< shown after "website : "
    QString WebTarget;      ///< what a click on the web link opens
};

namespace AboutLogic
{
/// "About " + the program file's name without folder and without its extension (a name without an extension
/// stays whole), in the user's language.
[[nodiscard]] QString Caption(const QString& programFile);
/// The program's name as the caption shows it.
[[nodiscard]] QString ProgramName(const QString& programFile);

/// The About windows' lines in the user's language: "Software Version :- " + version, "Processor : " + the
/// processor's text, "Processor Speed (Approx): " + its speed, the total and available memory of
/// \a bytes in whole kilobytes without grouping ("24682084 KB"), the same in every program.
[[nodiscard]] QString VersionLine(const QString& version);
[[nodiscard]] QString ProcessorLine(const QString& processor);
[[nodiscard]] QString SpeedLine(const QString& speed);
[[nodiscard]] QString TotalMemoryLine(quint64 bytes);
[[nodiscard]] QString AvailableMemoryLine(quint64 bytes);
/// The credits the small programs' About windows roll, in the user's language: the heading, the maker's name
/// with \a program's, and the author credit, at the lines 0, 2 and 4 of the roll (1 and 3 blank).
[[nodiscard]] QStringList CreditLines(const QString& program);
/// "email : " + address and "website : " + link, in the user's language.
[[nodiscard]] QString MailLine(const QString& address);
[[nodiscard]] QString WebLine(const QString& link);
/// The index of the monitor that shows most of window (the nearest one when none does); 0 without monitors.
[[nodiscard]] int NearestMonitor(const std::vector<QRect>& monitors, const QRect& window);
/// The top-left corner that centres a window of size on monitor, halves cut toward zero.
[[nodiscard]] QPoint CentreOn(const QRect& monitor, const QSize& size);
/// The contact texts of an edition (0..4).
[[nodiscard]] TAboutContacts Contacts(int edition);
/// The model word of the support mail ("ZAVOKA " ...); empty for an unknown model.
[[nodiscard]] QString ModelWord(int model);
/// The support mail's body as the mail program shows it (lines joined by CR LF): one line break in
/// editions 1 and 2, else the logger's and the computer's details.
[[nodiscard]] QString SupportMailBody(const TGlobalVariables& globals);
} // namespace AboutLogic
