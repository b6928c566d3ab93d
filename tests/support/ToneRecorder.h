#pragma once
// A voice-tag recorder without a microphone: it records a generated 440 Hz tone for as long as it runs, as
// a 16-bit mono WAV file, so that tests can open the tags the program names and starts.
#include "link/uVoiceTagRecorder.h"

#include <QElapsedTimer>
#include <QStringList>

class ToneRecorder : public IVoiceTagRecorder
{
public:
    bool Start(const QString& wavFile) override;
    void Stop() override;
    [[nodiscard]] bool Recording() const override { return !m_file.isEmpty(); }
    [[nodiscard]] QString Error() const override { return m_error; }

    /// Every file started, oldest first.
    QStringList Started;
    static constexpr int SampleRate = 8000;

private:
    QString m_file;
    QString m_error;
    QElapsedTimer m_clock;
};
