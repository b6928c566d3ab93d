#pragma once
// The fast transfer of the maker's USB units: identity, seed and unlock, then the whole 128 KB of memory read
// into or written from the settings image in 1024-byte blocks (frames in uSTR71xFrames).
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ostrelle
{
class TCOMPortForm;
class TModuleState;
class TZAVO_Comms;

class TFastTransfer
{
public:
    /// Operations.
    static constexpr int Read = 0;
    static constexpr int Write = 1;

    TFastTransfer(TModuleState& state, TZAVO_Comms& link, TCOMPortForm& ports);

    /// The window the messages belong to (nullptr: none).
    void SetDialogParent(QWidget* parent) { m_dialogParent = parent; }

    /// One transaction of table entry index; reply gets the reply's data. False (with the message shown when
    /// showErrors) on any failure.
    [[nodiscard]] bool CommandTransaction(int index, const QByteArray& data, QByteArray& reply, bool showErrors);
    /// The unit's nine-character serial text, or empty.
    [[nodiscard]] QString GetUnitSerial(bool showErrors);
    /// Reads the whole range into the image and builds the sheets for the unit type already known.
    [[nodiscard]] bool ReadImageFast();
    /// Writes the whole range: the image with the grids' values in it, refused unless the image holds a full
    /// fast read of this unit. Reads it back afterwards and tells the outcome.
    [[nodiscard]] bool WriteImageFast();
    /// The whole fast sequence: select the USB unit's port, check it takes 1,000,000 baud, identify, unlock
    /// and run the operation. Returns false when the USB unit is not there (the port is then left open at
    /// 115200 baud) or gave no serial number.
    bool FastTransfer(int operation, bool showErrors);

private:
    void show(const QString& message);
    /// Reads the whole range again; false (told) on a failed read or a byte other than image's.
    [[nodiscard]] bool readBack(const QByteArray& image);

    TModuleState& m_state;
    TZAVO_Comms& m_link;
    TCOMPortForm& m_ports;
    QPointer<QWidget> m_dialogParent; // the window may go first
};

} // namespace Ostrelle
