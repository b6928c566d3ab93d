/*
 * Stands in for a recorder: Start only notes the file and the time, and Stop generates the tone
 * for the elapsed time and writes it.
 */
#include "ToneRecorder.h"

#include <QFile>

#include <cmath>
#include <numbers>

namespace
{
void appendLe(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}
} // namespace

bool ToneRecorder::Start(const QString& wavFile)
{
    // Opening the file here reports an unusable path at once and leaves an empty file until Stop.
    QFile file(wavFile);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    m_file = wavFile;
    Started << wavFile;
    m_clock.start();
    return true;
}

void ToneRecorder::Stop()
{
    if (m_file.isEmpty())
        return;
    // Even an immediate stop gives 0.2 seconds of tone, which is 1600 samples.
    const int samples = std::max(int(m_clock.elapsed() * SampleRate / 1000), SampleRate / 5);
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const double v = std::sin(2 * std::numbers::pi * 440.0 * i / SampleRate);
        appendLe(data, quint32(quint16(qint16(std::lround(v * 12000)))), 2);
    }
    QByteArray wav("RIFF");
    // The 36 counts the header bytes after this size field.
    appendLe(wav, quint32(36 + data.size()), 4);
    wav += "WAVEfmt ";
    appendLe(wav, 16, 4);
    appendLe(wav, 1, 2); // PCM
    appendLe(wav, 1, 2); // mono
    appendLe(wav, SampleRate, 4);
    appendLe(wav, SampleRate * 2, 4);
    appendLe(wav, 2, 2);
    appendLe(wav, 16, 2);
    wav += "data";
    appendLe(wav, quint32(data.size()), 4);
    wav += data;
    QFile file(m_file);
    if (file.open(QIODevice::WriteOnly))
        file.write(wav);
    // Ends the recording state, so a second Stop does nothing.
    m_file.clear();
}
