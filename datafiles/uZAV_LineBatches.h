#pragma once
// The data lines of a text file, split and their numbers read ahead on other threads. One thread reads the
// file in batches of lines, workers take each batch apart (with one worker, the reading thread and the
// calling thread share that), and the calling thread gets the lines back in file order with exactly the
// values a TLineFields on the calling thread reads. Reading the file and its numbers is most of a load, and
// the samples themselves must still be taken one after the other.
#include "uZAV_Samples.h"

#include <QThreadPool>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TZAV_FileReader;

class TZAV_LineBatches
{
public:
    /// One line, valid until the next call of Next.
    struct Line {
        TSplitLine Split;
        const double* Values = nullptr; ///< by rank of the wanted columns
        const char* Ok = nullptr;       ///< by rank: 1 when the field was read as a number
        bool Overlong = false;
        bool IsLast = false; ///< no line follows in the file
    };

    /// Reads \a reader from its position on, the \a wanted columns (ascending) with \a separator, on
    /// \a workers threads besides the one that reads the file. The reader belongs to this object until it
    /// is destroyed; its OnPiece is not called meanwhile.
    TZAV_LineBatches(TZAV_FileReader& reader, std::vector<int> wanted, char separator, int workers);
    /// Stops reading and waits for the other threads.
    ~TZAV_LineBatches();
    TZAV_LineBatches(const TZAV_LineBatches&) = delete;
    TZAV_LineBatches& operator=(const TZAV_LineBatches&) = delete;

    /// Called on the calling thread every few hundredths of a second while Next waits for the file (a slow
    /// card or network folder); false ends the lines early.
    std::function<bool()> WhileWaiting;

    /// The next line; false after the last one, or when WhileWaiting said to stop.
    [[nodiscard]] bool Next(Line& line);

    /// The workers a load uses on this machine.
    static int DefaultWorkers();
    /// Bytes of lines a batch holds at most: small enough to be in a cache when its worker reads it just
    /// after it was filled.
    static constexpr size_t BatchBytes = size_t(256) << 10;

private:
    struct Batch;
    void produce();
    bool fill(Batch& batch);
    void read(Batch& batch);
    /// The reading thread with one worker: fills batches while there is room, else takes apart the newest
    /// filled one; the calling thread takes apart the oldest filled one instead of waiting.
    void produceAndShare();
    /// The filled batch nobody takes apart yet that was filled last (\a newest) or first; nullptr when none.
    /// Under m_mutex.
    Batch* filled(bool newest);

    TZAV_FileReader& m_reader;
    std::function<void()> m_onPiece; ///< the reader's, given back at the end
    std::vector<int> m_wanted;
    char m_separator;
    std::vector<std::unique_ptr<Batch>> m_ring;
    size_t m_head = 0;        ///< the batch lines are taken from
    bool m_headReady = false; ///< its worker is done with it
    bool m_fileDone = false;  ///< every line is in a batch; guarded by m_mutex
    bool m_stop = false;      ///< guarded by m_mutex
    bool m_readsItself = false; ///< the reading and calling threads take the batches apart, no worker does
    size_t m_batchLines = 0;    ///< lines a batch holds at most
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QThreadPool m_pool;
    std::thread m_producer;
};
