/*
 * Reads the command line against a program's syntax table, answers help, version and errors as
 * text, and loads the interface language. ParseCommandLine turns the arguments into a TCommandLine
 * whose Do field decides what follows: Run goes on with the program, while the other actions go to
 * AnswerCommandLine, which prints the text and gives the exit code. AnswerWithoutDisplay takes the
 * same path before a windowed application exists, so help and version work without a display.
 * Texts are looked up by key, so the language has to be loaded before they are made.
 */
#include "uProgramStart.h"

#include "uGlobal_Variables.h"
#include "uRegistryRoutines.h"
#include "platform/Translations.h"
#include "platform/WindowPlacing.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{
using Translations::tr;

// An option as the user writes it: "-h" for a one-letter name, "--help" otherwise.
QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Shared by the parser and the early scan of argv, so both know the same spellings. The parser
// finds an option under either of its names, which is why asking for the first one is enough.
const QStringList HelpNames{QStringLiteral("h"), QStringLiteral("help")};
const QStringList VersionNames{QStringLiteral("v"), QStringLiteral("version")};

// \a text broken at blanks into lines that end before the terminal's usual width, the lines after the first
// indented by \a indent.
QString wrapped(const QString& text, qsizetype indent)
{
    constexpr qsizetype Width = 100;
    // The indent is taken off here, so lineLength counts only the words and blanks after it. An
    // indent of 17 leaves 83; a very wide left column still leaves 30.
    const qsizetype room = std::max<qsizetype>(Width - indent, 30);
    QString result;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word: with room 83 and 75 used, a word of 7 still fits and
        // one of 8 starts a new line. A word longer than the room is not split.
        if (lineLength > 0 && lineLength + 1 + word.size() > room) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            lineLength = 0;
        } else if (lineLength > 0) {
            result += QLatin1Char(' ');
            ++lineLength;
        }
        result += word;
        lineLength += word.size();
    }
    return result;
}

// The help: usage line, what the program is, then its options and its file argument in two columns.
QString helpText(const TCommandLineSyntax& syntax)
{
    std::vector<std::pair<QString, QString>> options{
        {QStringLiteral("-h, --help"), tr("IDS_CMD_HELP")},
        {QStringLiteral("-v, --version"), tr("IDS_CMD_VERSION")}};
    for (const TCommandLineOption& option : syntax.Options) {
        QString left = dashed(option.Name);
        // An option without a ValueKey is a plain switch and shows no value in angle brackets.
        if (option.ValueKey != nullptr)
            left += QStringLiteral(" <") + tr(option.ValueKey) + QLatin1Char('>');
        options.emplace_back(left, tr(option.HelpKey));
    }
    std::vector<std::pair<QString, QString>> files;
    if (syntax.FileKey != nullptr)
        files.emplace_back(tr(syntax.FileKey),
                           syntax.FileHelpKey != nullptr ? tr(syntax.FileHelpKey) : QString());
    // One width over both tables keeps the options and the file argument aligned in the same
    // columns.
    qsizetype width = 0;
    for (const auto* rows : {&options, &files})
        for (const auto& row : *rows)
            width = std::max(width, row.first.size());
    // Two leading blanks plus a left column of width + 2 put the right column at width + 4, the
    // indent handed to wrapped. If "-v, --version" is the widest entry, width is 13 and the help
    // texts start after 17 characters.
    const auto table = [width](const std::vector<std::pair<QString, QString>>& rows) {
        QString text;
        for (const auto& [left, right] : rows)
            text += QStringLiteral("  ") + left.leftJustified(width + 2) + wrapped(right, width + 4) +
                    QLatin1Char('\n');
        return text;
    };
    QString usage = syntax.Program + QStringLiteral(" [") + tr("IDS_CMD_OPTIONSWORD") + QLatin1Char(']');
    if (syntax.FileKey != nullptr)
        usage += QStringLiteral(" [") + tr(syntax.FileKey) + QLatin1Char(']');
    QString text = tr("IDS_CMD_USAGE").arg(usage) + QLatin1Char('\n');
    if (syntax.AboutKey != nullptr)
        text += tr(syntax.AboutKey) + QLatin1Char('\n');
    text += QLatin1Char('\n') + tr("IDS_CMD_OPTIONS") + QLatin1Char('\n') + table(options);
    if (!files.empty())
        text += QLatin1Char('\n') + tr("IDS_CMD_ARGUMENTS") + QLatin1Char('\n') + table(files);
    return text;
}
} // namespace

namespace ProgramStart
{
TCommandLine ParseCommandLine(const TCommandLineSyntax& syntax, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(HelpNames));
    parser.addOption(QCommandLineOption(VersionNames));
    for (const TCommandLineOption& option : syntax.Options) {
        QCommandLineOption known(option.Name);
        // A non-empty value name is what makes the parser expect a value; the word itself is not
        // shown, as helpText builds the help.
        if (option.ValueKey != nullptr)
            known.setValueName(QStringLiteral("value"));
        parser.addOption(known);
    }
    TCommandLine line;
    // The parser skips the first entry as the program's name, so it is put in front of the
    // arguments. parse only reports failure, where process would print a message and end the
    // program.
    if (!parser.parse(QStringList{syntax.Program} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            line.Do = TCommandLine::Action::UnknownOption;
            line.BadOption = dashed(unknown.first());
        } else {
            // The parser refuses only an option that ends the line without its value.
            line.Do = TCommandLine::Action::MissingValue;
            line.BadOption = arguments.isEmpty() ? QString() : arguments.last();
        }
        return line;
    }
    // Checked after parsing has succeeded, so an unknown option wins over "--help", and help wins
    // over version when both are given.
    if (parser.isSet(HelpNames.first())) {
        line.Do = TCommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(VersionNames.first())) {
        line.Do = TCommandLine::Action::Version;
        return line;
    }
    // A key in Values means the option was given; a plain switch gets an empty text. When an
    // option is repeated its last value counts, so "--name=a --name=b" gives "b".
    for (const TCommandLineOption& option : syntax.Options)
        if (parser.isSet(option.Name))
            line.Values[option.Name] =
                option.ValueKey != nullptr ? parser.values(option.Name).constLast() : QString();
    line.Arguments = parser.positionalArguments();
    // Without a FileKey the program takes no file, and the first argument is reported. With one,
    // all positional arguments are passed on, however many there are.
    if (syntax.FileKey == nullptr && !line.Arguments.isEmpty()) {
        line.Do = TCommandLine::Action::UnexpectedArgument;
        line.BadOption = line.Arguments.first();
    }
    return line;
}

QString CommandLineAnswerText(const TCommandLineSyntax& syntax, const TCommandLine& line)
{
    switch (line.Do) {
    case TCommandLine::Action::Help:
        return helpText(syntax);
    case TCommandLine::Action::Version:
        return syntax.Program + QLatin1Char(' ') + TVersionInfo::GetProgramVersion() + QLatin1Char('\n');
    case TCommandLine::Action::UnknownOption:
    case TCommandLine::Action::MissingValue:
    case TCommandLine::Action::UnexpectedArgument: {
        const char* key = line.Do == TCommandLine::Action::UnknownOption  ? "IDS_CMD_UNKNOWNOPTION"
                          : line.Do == TCommandLine::Action::MissingValue ? "IDS_CMD_MISSINGVALUE"
                                                                          : "IDS_CMD_UNEXPECTEDARGUMENT";
        // The two-argument form of arg fills both places in one pass, so a "%1" typed by the user
        // inside BadOption is left as it is.
        return tr(key).arg(syntax.Program, line.BadOption) + QLatin1Char('\n') +
               tr("IDS_CMD_TRYHELP").arg(syntax.Program + QStringLiteral(" --help")) + QLatin1Char('\n');
    }
    case TCommandLine::Action::Run:
        break;
    }
    return {};
}

int AnswerCommandLine(const TCommandLineSyntax& syntax, const TCommandLine& line)
{
    // Only read: a "--help" leaves no settings file behind.
    LoadStoredLanguage(false);
    // Run would count as refused as well, giving an empty text and exit code 2, so call this only
    // for a line that needs an answer.
    const bool refused = line.Do != TCommandLine::Action::Help && line.Do != TCommandLine::Action::Version;
    std::FILE* stream = refused ? stderr : stdout;
    // The converted bytes are a temporary that lives until the end of this statement, so the
    // pointer must not be kept beyond it.
    std::fputs(CommandLineAnswerText(syntax, line).toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return refused ? 2 : 0;
}

std::optional<int> AnswerWithoutDisplay(int argc, char** argv,
                                        const std::function<TEarlyCommandLine(const QStringList&)>& read)
{
    bool asked = false;
    // A look at the raw spelling only, done before any application object exists. Arguments after
    // "--" are not options, so the scan stops there.
    for (int n = 1; n < argc && !asked; ++n) {
        const QLatin1StringView argument(argv[n]);
        if (argument == QLatin1StringView("--"))
            break;
        for (const QString& name : HelpNames + VersionNames)
            asked = asked || argument == dashed(name);
    }
    if (!asked)
        return std::nullopt;
    // A core application needs no display. It is local, so it is gone again when nullopt is
    // returned and the caller can create its own application object.
    QCoreApplication application(argc, argv);
    const TEarlyCommandLine early = read(QCoreApplication::arguments().mid(1));
    // The scan can be mistaken, as "-h" may be the value of the option before it, so the full
    // reading decides. Anything but help or version is left to the normal start.
    if (early.Line.Do != TCommandLine::Action::Help && early.Line.Do != TCommandLine::Action::Version)
        return std::nullopt;
    QCoreApplication::setApplicationName(early.Title);
    return AnswerCommandLine(early.Syntax, early.Line);
}

void LoadStoredLanguage(bool writeDefault)
{
    LoadStoredLanguage(writeDefault, QLocale::system());
}

void LoadStoredLanguage(bool writeDefault, const QLocale& desktop)
{
    // Stored as 1 to 4, English to Italian.
    const QString section = QStringLiteral("\\Options");
    // The stored number is one above the index load takes: a stored 3 loads index 2. The desktop's
    // language is the default for a missing entry, while a number outside 1 to 4 loads index 0,
    // English.
    const int language =
        RegistryRoutines.IntegerValue(section, QStringLiteral("Language"),
                                      Translations::DesktopLanguage(desktop) + 1, RegistryRead, writeDefault);
    (void)Translations::load(language >= 1 && language <= 4 ? language - 1 : 0);
}

void InstallWindowHelpers()
{
    WindowPlacing::Install();
}
} // namespace ProgramStart
