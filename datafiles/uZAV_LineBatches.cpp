#include "uZAV_LineBatches.h"

#include "uZAV_FileReader.h"

#include <QThread>

#include <algorithm>
#include <chrono>

namespace
{
constexpr size_t BatchLines = 2048;
// Batches the reading and calling threads share: four are in flight, and a quarter of the lines each keeps
// their memory below what three whole ones had.
constexpr size_t SharedBatchLines = BatchLines / 4;
constexpr int MostWorkers = 3;
constexpr std::uint8_t Overlong = 1;
constexpr std::uint8_t IsLast = 2;
constexpr auto WaitingStep = std::chrono::milliseconds(40);

enum class State { Free, Filled, Reading, Ready };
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
    quint64 order = 0;         ///< of filling; guarded by the mutex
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
    // thread takes its batches apart itself, and the calling thread does so too when it would wait.
    m_readsItself = workers == 1;
    m_batchLines = m_readsItself ? SharedBatchLines : BatchLines;
    // One batch being used, one being filled, and one for each thread that takes batches apart.
    for (int n = 0; n < workers + (m_readsItself ? 3 : 2); ++n) {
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
    while (batch.ends.size() < m_batchLines && batch.bytes.size() < BatchBytes) {
        if (!m_reader.ReadLine(line, overlong)) return false;
        batch.bytes.insert(batch.bytes.end(), line.begin(), line.end());
        batch.ends.push_back(batch.bytes.size());
        batch.flags.push_back(std::uint8_t((overlong ? Overlong : 0) | (m_reader.AtEnd() ? IsLast : 0)));
    }
    return true;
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
    if (m_readsItself) {
        produceAndShare();
        return;
    }
    for (size_t k = 0;; k = (k + 1) % m_ring.size()) {
        Batch& batch = *m_ring[k];
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stop || batch.state == State::Free; });
            if (m_stop) return;
        }
        const bool more = fill(batch);
        if (!batch.ends.empty()) {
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

TZAV_LineBatches::Batch* TZAV_LineBatches::filled(bool newest)
{
    Batch* found = nullptr;
    for (const std::unique_ptr<Batch>& batch : m_ring)
        if (batch->state == State::Filled && (!found || (batch->order > found->order) == newest))
            found = batch.get();
    return found;
}

void TZAV_LineBatches::produceAndShare()
{
    quint64 fillings = 0;
    for (size_t k = 0;;) {
        Batch& free = *m_ring[k];
        Batch* toRead = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] {
                return m_stop || m_fileDone || free.state == State::Free || filled(true) != nullptr;
            });
            if (m_stop) return;
            // Filling comes first while there is room: it is the smaller part of the work, and it leaves
            // batches for the calling thread to take apart when it gets to one first. This thread takes the
            // newest, the one the calling thread needs last.
            if (m_fileDone || free.state != State::Free) {
                toRead = filled(true);
                if (!toRead) return;
                toRead->state = State::Reading;
            }
        }
        if (toRead) {
            read(*toRead);
            {
                const std::lock_guard lock(m_mutex);
                toRead->state = State::Ready;
            }
            m_changed.notify_all();
            continue;
        }
        const bool more = fill(free);
        {
            const std::lock_guard lock(m_mutex);
            if (!free.ends.empty()) {
                free.state = State::Filled;
                free.order = fillings++;
            }
            m_fileDone = !more;
        }
        m_changed.notify_all();
        k = (k + 1) % m_ring.size();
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
                // The reading thread is behind: this thread takes a filled batch apart instead of waiting, the
                // one it needs next if it can, else the next one after it.
                if (Batch* other = batch.state == State::Filled ? &batch : filled(false)) {
                    other->state = State::Reading;
                    lock.unlock();
                    read(*other);
                    lock.lock();
                    other->state = State::Ready;
                    continue;
                }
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
