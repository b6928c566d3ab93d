// The voice-tag recorder of the multimedia module: the default microphone into a WAV file.
#include "link/uVoiceTagRecorder.h"
#include "platform/MediaModule.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

namespace
{
// The sound system is opened with the first tag only: a window that never records never touches it.
class TMicrophoneRecorder : public IVoiceTagRecorder
{
public:
    // Ends a recording still running before the members go; m_recorder is null when no Start got
    // as far as creating it.
    ~TMicrophoneRecorder() override
    {
        if (m_recorder)
            m_recorder->stop();
    }

    bool Start(const QString& wavFile) override
    {
        m_error.clear();
        // The default input is asked for at each Start, so a change of microphone takes effect
        // with the next tag. Without an input the call ends before anything is created.
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) {
            m_error = QStringLiteral("no audio input");
            return false;
        }
        // Built once and kept: later tags only set the device and the output file again.
        if (!m_recorder) {
            m_session = std::make_unique<QMediaCaptureSession>();
            m_input = std::make_unique<QAudioInput>();
            m_recorder = std::make_unique<QMediaRecorder>();
            m_session->setAudioInput(m_input.get());
            m_session->setRecorder(m_recorder.get());
            QMediaFormat format(QMediaFormat::Wave);
            format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
            m_recorder->setMediaFormat(format);
        }
        m_input->setDevice(device);
        m_recorder->setOutputLocation(QUrl::fromLocalFile(wavFile));
        m_recorder->record();
        // An error already present when record() returns makes Start fail; its text stays in
        // Error() until the next Start clears it.
        if (m_recorder->error() != QMediaRecorder::NoError) {
            m_error = m_recorder->errorString();
            return false;
        }
        return true;
    }
    void Stop() override
    {
        if (m_recorder)
            m_recorder->stop();
    }
    [[nodiscard]] bool Recording() const override
    {
        // Asks the recorder itself instead of keeping a flag, and gives false while there is no
        // recorder yet.
        return m_recorder && m_recorder->recorderState() == QMediaRecorder::RecordingState;
    }
    [[nodiscard]] QString Error() const override { return m_error; }

private:
    // The session is declared first and so destroyed last, after the recorder and the input it was
    // given.
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QAudioInput> m_input;
    std::unique_ptr<QMediaRecorder> m_recorder;
    QString m_error;
};
} // namespace

extern "C" ZAVO_MEDIA_EXPORT IVoiceTagRecorder* zavoMakeMicrophoneRecorder()
{
    return new TMicrophoneRecorder();
}
