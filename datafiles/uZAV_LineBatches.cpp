#include "uZAV_LineBatches.h"

#include "uZAV_FileReader.h"

#include <QThread>

#include <algorithm>
#include <chrono>

namespace
{
constexpr size_t BatchLines = 2048;
constexpr int MostWorkers = 3;
constexpr std::uint8_t Overlong = 1;
constexpr std::uint8_t IsLast = 2;
constexpr auto WaitingStep = std::chrono::milliseconds(40);

enum class State { Free, Reading, Ready };
} // namespace

struct TZAV_LineBatches::Batch {
    std::vector<char> bytes;
    std::vector<size_t> ends; ///< one past each line's last byte in bytes
    std::vector<std::uint8_t> flags;
    std::vector<TSplitLine> splits;
    std::vector<double> values; ///< line by line, one per wanted column
    std::vector<char> ok;
    TLineFields fields;
    size_t next = 0;           ///< the next line to hand out; the calling thread's
    State state = State::Free; ///< guarded by the mutex
};

TZAV_LineBatches::TZAV_LineBatches(TZAV_FileReader& reader, std::vector<int> wanted, char separator,
                                   int workers)
    : m_reader(reader), m_onPiece(std::move(reader.OnPiece)), m_wanted(std::move(wanted)),
      m_separator(separator)
{
    // The reader runs on the reading thread now; the window's events are for the calling thread.
    m_reader.OnPiece = nullptr;
    workers = std::clamp(workers, 1, MostWorkers);
    // One worker beside the reading thread would only take turns with it on the same cores: the reading
    // thread takes its batches apart itself.
    m_readsItself = workers == 1;
    // One batch being used, one being filled, and one for each worker.
    for (int n = 0; n < workers + 2; ++n) {
        auto batch = std::make_unique<Batch>();
        batch->fields.SetWanted(m_wanted);
        batch->bytes.reserve(BatchBytes + 1024);
        m_ring.push_back(std::move(batch));
    }
    m_pool.setMaxThreadCount(workers);
    m_producer = std::thread([this] { produce(); });
}

TZAV_LineBatches::~TZAV_LineBatches()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_producer.join();
    m_pool.waitForDone();
    m_reader.OnPiece = std::move(m_onPiece);
}

int TZAV_LineBatches::DefaultWorkers()
{
    return std::clamp(QThread::idealThreadCount() - 2, 1, MostWorkers);
}

bool TZAV_LineBatches::fill(Batch& batch)
{
    batch.bytes.clear();
    batch.ends.clear();
    batch.flags.clear();
    std::string_view line;
    bool overlong = false;
    while (batch.ends.size() < BatchLines && batch.bytes.size() < BatchBytes) {
        if (!m_reader.ReadLine(line, overlong)) return false;
        batch.bytes.insert(batch.bytes.end(), line.begin(), line.end());
        batch.ends.push_back(batch.bytes.size());
        batch.flags.push_back(std::uint8_t((overlong ? Overlong : 0) | (m_reader.AtEnd() ? IsLast : 0)));
    }
    return true;
}

bool TZAV_LineBatches::fillAndRead(Batch& batch)
{
    batch.bytes.clear();
    batch.ends.clear();
    batch.flags.clear();
    const size_t width = m_wanted.size();
    batch.splits.resize(BatchLines);
    batch.values.resize(BatchLines * width);
    batch.ok.resize(BatchLines * width);
    std::string_view line;
    bool overlong = false;
    size_t bytes = 0;
    bool more = true;
    while (batch.ends.size() < BatchLines && bytes < BatchBytes) {
        if (!m_reader.ReadLine(line, overlong)) {
            more = false;
            break;
        }
        // Taken apart where the reader holds it: no copy into the batch.
        const size_t i = batch.ends.size();
        batch.splits[i] = batch.fields.Read(line, m_separator, batch.values.data() + i * width,
                                            batch.ok.data() + i * width);
        bytes += line.size();
        batch.ends.push_back(bytes);
        batch.flags.push_back(std::uint8_t((overlong ? Overlong : 0) | (m_reader.AtEnd() ? IsLast : 0)));
    }
    return more;
}

void TZAV_LineBatches::read(Batch& batch)
{
    const size_t lines = batch.ends.size();
    const size_t width = m_wanted.size();
    batch.splits.resize(lines);
    batch.values.resize(lines * width);
    batch.ok.resize(lines * width);
    size_t start = 0;
    for (size_t i = 0; i < lines; ++i) {
        const std::string_view line(batch.bytes.data() + start, batch.ends[i] - start);
        batch.splits[i] = batch.fields.Read(line, m_separator, batch.values.data() + i * width,
                                            batch.ok.data() + i * width);
        start = batch.ends[i];
    }
}

void TZAV_LineBatches::produce()
{
    for (size_t k = 0;; k = (k + 1) % m_ring.size()) {
        Batch& batch = *m_ring[k];
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stop || batch.state == State::Free; });
            if (m_stop) return;
        }
        const bool more = m_readsItself ? fillAndRead(batch) : fill(batch);
        if (!batch.ends.empty() && m_readsItself) {
            {
                const std::lock_guard lock(m_mutex);
                batch.state = State::Ready;
            }
            m_changed.notify_all();
        } else if (!batch.ends.empty()) {
            {
                const std::lock_guard lock(m_mutex);
                batch.state = State::Reading;
            }
            m_pool.start([this, &batch] {
                read(batch);
                {
                    const std::lock_guard lock(m_mutex);
                    batch.state = State::Ready;
                }
                m_changed.notify_all();
            });
        }
        if (!more) {
            {
                const std::lock_guard lock(m_mutex);
                m_fileDone = true;
            }
            m_changed.notify_all();
            return;
        }
    }
}

bool TZAV_LineBatches::Next(Line& line)
{
    for (;;) {
        Batch& batch = *m_ring[m_head];
        if (!m_headReady) {
            std::unique_lock lock(m_mutex);
            auto deadline = std::chrono::steady_clock::now() + WaitingStep;
            while (batch.state != State::Ready) {
                if (batch.state == State::Free && m_fileDone) return false;
                if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && WhileWaiting) {
                    lock.unlock();
                    const bool goOn = WhileWaiting();
                    lock.lock();
                    if (!goOn) return false;
                    deadline = std::chrono::steady_clock::now() + WaitingStep;
                }
            }
            m_headReady = true;
        }
        if (batch.next < batch.ends.size()) {
            const size_t i = batch.next++;
            const size_t width = m_wanted.size();
            line.Split = batch.splits[i];
            line.Values = batch.values.data() + i * width;
            line.Ok = batch.ok.data() + i * width;
            line.Overlong = (batch.flags[i] & Overlong) != 0;
            line.IsLast = (batch.flags[i] & IsLast) != 0;
            return true;
        }
        batch.next = 0;
        {
            const std::lock_guard lock(m_mutex);
            batch.state = State::Free;
        }
        m_changed.notify_all();
        m_head = (m_head + 1) % m_ring.size();
        m_headReady = false;
    }
}
