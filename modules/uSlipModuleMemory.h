#pragma once
// A slip-angle sensor module's memory as its output window reaches it over the module bus: one module-bus
// exchange per byte, each naming the address after the module's configuration bytes 1 to 5. A write stops
// at the first byte the module does not confirm; a read tries every byte and takes only those that came, so
// a lost byte is never mistaken for a value. Failures name the slot and the address.
#include "uModuleTransaction.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

class TSlipModuleMemory
{
public:
    /// The bytes read, which of them came, and the addresses that failed.
    struct TRead {
        QByteArray Bytes;        ///< 0 where a byte did not come
        std::vector<bool> Taken; ///< per byte
        QList<std::uint16_t> Failed;
        bool Aborted = false;
        [[nodiscard]] bool ok() const { return Failed.isEmpty() && !Aborted; }
        /// Whether every byte of [offset, offset + count) came.
        [[nodiscard]] bool all(int offset, int count) const;
    };
    /// The addresses a write could not put.
    struct TWrite {
        QList<std::uint16_t> Failed;
        bool Aborted = false;
        [[nodiscard]] bool ok() const { return Failed.isEmpty() && !Aborted; }
    };

    TSlipModuleMemory(TModuleExchange& exchange, TZAVO_Info& info, int slot);

    /// The 8 bytes of one exchange: configuration bytes 1 to 5, address high, address low, data.
    [[nodiscard]] QByteArray Payload(std::uint16_t address, std::uint8_t data) const;
    /// count bytes from address, every byte tried (until the user aborts).
    TRead Read(std::uint16_t address, int count);
    /// The bytes from address; stopAtFailure: the rest are left unwritten after a byte that failed.
    TWrite Write(std::uint16_t address, QByteArrayView bytes, bool stopAtFailure = true);

    [[nodiscard]] int Slot() const { return m_slot; }

    /// The user's texts of a failed read or write (in the loaded language); empty when all went.
    [[nodiscard]] QString ReadFailureText(const TRead& read) const;
    [[nodiscard]] QString WriteFailureText(const TWrite& write, bool stopped) const;

private:
    TModuleExchange& m_exchange;
    TZAVO_Info& m_info;
    int m_slot;
};
