#pragma once
// Voice tags of PC logging: a short recording into a WAV file beside the log file. The disk-logging window
// talks to a recorder through this interface; the program's recorder takes the default microphone through
// Qt Multimedia, tests put in one that records a generated tone.
#include <QString>

#include <memory>

class IVoiceTagRecorder
{
public:
    virtual ~IVoiceTagRecorder() = default;
    /// Starts recording into \a wavFile; false (and a reason in Error) when it cannot.
    virtual bool Start(const QString& wavFile) = 0;
    /// Ends the recording; the file is complete afterwards.
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool Recording() const = 0;
    [[nodiscard]] virtual QString Error() const = 0;
};

/// The default microphone, written as WAV by Qt Multimedia's recorder.
std::unique_ptr<IVoiceTagRecorder> MakeMicrophoneRecorder();
