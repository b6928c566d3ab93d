#pragma once
// The zavo-simlogger program as a class: takes its command line, sets up a simulated logger of a profile (the
// third generation unless told otherwise) with its drive, and streams and answers from the event loop. The
// program's main() and the tests that follow the README's paths run the same code.
#include "SimulatedLogger.h"
#include "SimulatedLoggerSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class SimulatedLoggerProgram : public QObject
{
    Q_OBJECT
public:
    /// What a command line came to.
    struct Outcome {
        bool Running = false; ///< the logger streams and answers until the event loop ends
        int ExitCode = 0;     ///< when not running
        QString Output;       ///< for standard output
        QString Error;        ///< for standard error
    };

    /// The profile a logger started without --profile takes.
    static constexpr const char* DefaultProfile = "third-generation";

    explicit SimulatedLoggerProgram(QObject* parent = nullptr);
    ~SimulatedLoggerProgram() override;

    /// Acts on a command line (arguments[0] the program's name), as the program does.
    [[nodiscard]] Outcome start(const QStringList& arguments);

    /// The device the program was told to use: the pty, or the link made to it.
    [[nodiscard]] QString devicePath() const { return m_devicePath; }
    [[nodiscard]] SimulatedLogger& logger() { return *m_logger; }
    [[nodiscard]] SimulatedLoggerSettings& settings() { return *m_settings; }
    /// Sends the stream \a times as fast as the logger would, its samples and their times unchanged: for tests
    /// that need a long stretch of the logger's time.
    void hurry(int times);

private:
    struct Options;
    void tick(const Options& options);

    std::unique_ptr<SimulatedLogger> m_logger;
    std::unique_ptr<SimulatedLoggerSettings> m_settings;
    std::unique_ptr<Options> m_options;
    QTimer m_ticker;
    QString m_devicePath;
    int m_step = 0;
};
