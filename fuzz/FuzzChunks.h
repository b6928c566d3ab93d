#pragma once
// Cuts a fuzz input into the pieces a serial port or a socket might deliver: the first byte seeds the cut
// lengths, the rest is the stream. The same input always gives the same pieces.
#include <QByteArrayView>
#include <QList>

#include <cstddef>
#include <cstdint>

struct FuzzStream {
    QByteArrayView Bytes;
    QList<QByteArrayView> Pieces;
};

inline FuzzStream fuzzStream(const uint8_t* data, size_t size)
{
    FuzzStream stream;
    if (size == 0)
        return stream;
    std::uint32_t state = data[0] * 2654435761u + 1u;
    stream.Bytes = QByteArrayView(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    for (qsizetype at = 0; at < stream.Bytes.size();) {
        state = state * 1103515245u + 12345u;
        const qsizetype length = std::min<qsizetype>(1 + (state >> 16) % 64, stream.Bytes.size() - at);
        stream.Pieces << stream.Bytes.sliced(at, length);
        at += length;
    }
    return stream;
}
