#pragma once
// The start of every program of the suite: its command line read the one way (options, then the file
// arguments; "--help" and "--version" answered on standard output, an unknown option refused on standard
// error) and the user's language taken from the program's settings.
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLocale;

/// One option of a program besides "--help" and "--version".
struct TCommandLineOption {
    QString Name;                      ///< the long name, without "--"
    const char* HelpKey = nullptr;     ///< text key of its one-line description
    const char* ValueKey = nullptr;    ///< text key of its value's name; nullptr: a switch without a value
};

/// What a program accepts on its command line.
struct TCommandLineSyntax {
    QString Program;                   ///< the name the help shows ("ZavoTools")
    const char* AboutKey = nullptr;    ///< text key of one line saying what the program is
    std::vector<TCommandLineOption> Options;
    const char* FileKey = nullptr;     ///< text key of the file argument's name; nullptr: the help names none
    const char* FileHelpKey = nullptr; ///< text key of its description
};

/// A command line as read.
struct TCommandLine {
    enum class Action {
        Run,                ///< start the program
        Help,               ///< "--help" or "-h": show the options and end
        Version,            ///< "--version" or "-v": show the version and end
        UnknownOption,      ///< an option the program does not have: refuse and end
        MissingValue,       ///< an option without its value: refuse and end
        UnexpectedArgument, ///< an argument to a program that takes none: refuse and end
    };
    Action Do = Action::Run;
    QString BadOption;                 ///< the option or argument refused, as given
    QStringList Arguments;             ///< the arguments that are no options, in order
    std::map<QString, QString> Values; ///< the options given by long name; a switch maps to an empty text

    [[nodiscard]] bool IsSet(const QString& name) const { return Values.count(name) != 0; }
    [[nodiscard]] QString Value(const QString& name) const
    {
        const auto found = Values.find(name);
        return found != Values.end() ? found->second : QString();
    }
};

namespace ProgramStart
{
/// Reads \a arguments (without the program's own path; Qt's options already taken out) by \a syntax. "--"
/// ends the options: what follows is taken as arguments even when it begins with "-". A syntax without a
/// file argument refuses any argument.
[[nodiscard]] TCommandLine ParseCommandLine(const TCommandLineSyntax& syntax, const QStringList& arguments);

/// For a command line that does not start the program: writes the help or the version to standard output,
/// or what was refused to standard error, in the language of the program's settings (the application name
/// must be the program's settings title). Returns the exit status: 0 after the help or the version, 2 after
/// a refusal. Must not be called for Action::Run.
[[nodiscard]] int AnswerCommandLine(const TCommandLineSyntax& syntax, const TCommandLine& line);

/// The text AnswerCommandLine writes for \a line, in the language loaded now.
[[nodiscard]] QString CommandLineAnswerText(const TCommandLineSyntax& syntax, const TCommandLine& line);

/// A command line as a program reads it before it has an application object: its settings title, its
/// syntax and the line read by it.
struct TEarlyCommandLine {
    QString Title;
    TCommandLineSyntax Syntax;
    TCommandLine Line;
};
/// Answers "--help" and "--version" before the program makes the application object of its windows, which
/// needs a display: over ssh or in a script they print and end all the same. When \a argv asks for one of
/// them, \a read gets the arguments (without the program's path) under a plain core application; a help or
/// a version it finds is answered as AnswerCommandLine does, and its exit status returned. Nothing when the
/// program goes on: any other command line is read again once the windows' application object has taken
/// Qt's own options out of it.
[[nodiscard]] std::optional<int>
AnswerWithoutDisplay(int argc, char** argv, const std::function<TEarlyCommandLine(const QStringList&)>& read);

/// Loads the language stored in the program's settings. When none is stored (a first start) the desktop's
/// language is taken if it is one of the program's (Translations::DesktopLanguage of \a desktop), else
/// English; with \a writeDefault it is then stored, so that it holds until the user chooses another.
void LoadStoredLanguage(bool writeDefault);
void LoadStoredLanguage(bool writeDefault, const QLocale& desktop);

/// What every program does for its windows before it shows one: each window's placing is kept in its record,
/// each window shown is widened for its title and bars, and reads its frame again when the window system did
/// not tell it (WindowPlacing::Install).
void InstallWindowHelpers();
} // namespace ProgramStart
