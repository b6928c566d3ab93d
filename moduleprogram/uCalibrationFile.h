#pragma once
// Calibration text files: a line holding "[" sets the address (the integer between its first and last
// character), a line holding "{" lists comma-separated integers (between its first and last character) written
// one after another from the address, each as the value size's lowest bytes least significant first, and a line
// holding a double quote sets the value size by the words in it ("char" 1, "int" 2, "long" 4, "float" 4; the
// last match wins) and names the step (the text between its first and last character). Other lines are ignored.
// The whole file is checked before anything is written.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace Ostrelle
{

/// One step of a calibration file.
struct TCalibrationStep {
    QString Status;         ///< a step name to show; empty for a write
    std::uint32_t Address = 0;
    QByteArray Bytes;       ///< one value's bytes
};

struct TCalibrationFile {
    std::vector<TCalibrationStep> Steps;
    QString Error;          ///< the message of the first bad line; Steps is then empty
    [[nodiscard]] int WriteCount() const;
};

/// Reads a calibration file's text.
[[nodiscard]] TCalibrationFile ParseCalibrationFile(const QByteArray& text);

} // namespace Ostrelle
