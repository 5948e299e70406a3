// Object network: local delivery against a bare mutex queue and a Qt queued
// signal, fan-out to subscribers, and linking by name.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/QT/SyscallThread.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <ctime>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Measures what the object network costs per message, per link and per object, mostly through
// sinks that count what reaches them. A benchmark that uses the network sets up an sNetwork before
// its objects and tears it down after them, because posting and linking go through global state.
// Two benchmarks start a cSyscallThread and check the sink's atomic count to learn that delivery
// is done. The other posting and linking ones call SyscallPoll themselves, so delivery happens on
// the posting thread. The mutex queue, Qt signal and plain wait versions do a similar hand-off
// without the network, as figures to compare with.
constexpr int kBatch = 10000;

class cSink : public cNetObject
{
public:
    // The two false flags keep a sink out of the tick and tock scans, so scanning adds nothing to
    // the delivery figures.
    cSink(const char* name, UWORD parameters = 1) : cNetObject(name, parameters, false, false) {}
    // Unregisters in this destructor because the object is still a cSink here; once the body ends,
    // virtual calls resolve to the base class and the counter is destroyed.
    ~cSink() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        // Methods below PARAMETER_BASE are the network's own traffic and must reach the base
        // class. They are not counted, so mCount rises for parameter messages alone and can be
        // compared with the number posted.
        if (message.mMethod >= PARAMETER_BASE) {
            mValue = message.GetDataBufferUWORD(0);
            // The value is written before this release increment, so a thread that reads the new
            // count with acquire also sees mValue.
            mCount.fetch_add(1, std::memory_order_release);
        } else {
            cNetObject::EntrypointMessage(message);
        }
    }
    // Sends a value to whichever objects are linked to this one's first parameter. It names no
    // receiver itself, so links have to be in place before the call for a sink to count anything.
    void Report(UWORD value)
    {
        mSystemMessage.mConnectionId = 0xFFFF;
        mSystemMessage.mDestination = 0xFFFF;
        mSystemMessage.mMethod = PARAMETER_BASE;
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(value, 0);
        InformOtherObjects(mSystemMessage);
    }
    std::atomic<long> mCount{0};
    UWORD mValue = 0;
};

struct sNetwork {
    sNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sNetwork() { UninitialiseSyscall(); }
};

// Spins until the count reaches a running total, and the acquire load pairs with the release
// increment in the receivers. There is no time limit: it returns only once enough messages have
// been counted.
void WaitCount(const std::atomic<long>& count, long target)
{
    while (count.load(std::memory_order_acquire) < target)
        std::this_thread::yield();
}

// A two-byte parameter message to `receiver`, local (connection 0).
cQZNetMessage LocalMessageTo(const cSink& receiver)
{
    // Two bytes hold the one UWORD that cSink reads at offset 0. The source is left for the caller
    // to set.
    cQZNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = receiver.GetHandle();
    message.mMethod = PARAMETER_BASE;
    return message;
}

// Posts through the router; the dispatch thread delivers.
void BM_LocalDelivery_Router(benchmark::State& state)
{
    sNetwork network;
    auto sender = std::make_unique<cSink>("Sender");
    auto receiver = std::make_unique<cSink>("Receiver");
    cSyscallThread thread;
    thread.StartSyscall();
    cQZNetMessage message = LocalMessageTo(*receiver);
    message.mSource = sender->GetHandle();
    long target = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            // The index runs from 0 to 9999, so it fits a UWORD without wrapping.
            message.SetDataBufferUWORD(static_cast<UWORD>(i), 0);
            SyscallSendMessage(message);
        }
        // The sink's count is never reset, so the target accumulates: 10000 after the first batch,
        // 20000 after the second.
        target += kBatch;
        WaitCount(receiver->mCount, target);
    }
    // The dispatch thread has to end before the sinks go, or it could deliver into an object being
    // destroyed.
    thread.QuitSyscallAndWait();
    receiver.reset();
    sender.reset();
    state.SetItemsProcessed(state.iterations() * kBatch);
}
// Delivery runs on another thread, so the rate is taken from wall time; the posting thread's
// processor time would leave that work out.
BENCHMARK(BM_LocalDelivery_Router)->UseRealTime();

// The limit: a bare mutex-protected queue handed from one thread to another.
void BM_LocalDelivery_BareMutexQueue(benchmark::State& state)
{
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::vector<unsigned char>> queue;
    std::atomic<long> count{0};
    std::atomic<bool> stop{false};
    std::thread consumer([&] {
        std::unique_lock<std::mutex> guard(lock);
        while (!stop.load()) {
            while (!queue.empty()) {
                // The item is taken out under the lock but counted outside it, so the poster can
                // push meanwhile. The lock is held again before the queue is next tested.
                std::vector<unsigned char> item = std::move(queue.front());
                queue.pop_front();
                guard.unlock();
                count.fetch_add(1, std::memory_order_release);
                guard.lock();
            }
            // Stop is tested again because it may have been set while the lock was released for
            // counting. Its notification would then be past, and waiting here would block the join
            // for good.
            if (!stop.load())
                wake.wait(guard);
        }
    });
    long target = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            {
                std::lock_guard<std::mutex> guard(lock);
                // Splits the index into two bytes, high byte first: 9999 is 0x270F and becomes
                // 0x27, 0x0F. The payload matches the network message in size, with one vector
                // allocated per item.
                queue.push_back({static_cast<unsigned char>(i >> 8), static_cast<unsigned char>(i)});
            }
            wake.notify_all();
        }
        target += kBatch;
        WaitCount(count, target);
    }
    {
        // Setting stop under the lock keeps it from falling between the consumer's test and its
        // wait, where the wake-up would be lost.
        std::lock_guard<std::mutex> guard(lock);
        stop.store(true);
    }
    wake.notify_all();
    consumer.join();
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_LocalDelivery_BareMutexQueue)->UseRealTime();

class cQtReceiver : public QObject
{
    Q_OBJECT
public slots:
    void Receive(const QByteArray& payload)
    {
        mLast = payload.size();
        // Runs on the receiver's thread; the release makes mLast visible to the thread that waits
        // on the count.
        mCount.fetch_add(1, std::memory_order_release);
    }

public:
    std::atomic<long> mCount{0};
    int mLast = 0;
};

class cQtSender : public QObject
{
    Q_OBJECT
signals:
    void Send(const QByteArray& payload);
};

// What a Qt developer would use instead: a queued signal to an object on another thread.
void BM_LocalDelivery_QtQueuedSignal(benchmark::State& state)
{
    QThread thread;
    cQtReceiver receiver;
    cQtSender sender;
    // The move gives the receiver the new thread's affinity, so queued calls run in that thread's
    // event loop. It is done before the thread starts and before anything is sent.
    receiver.moveToThread(&thread);
    QObject::connect(&sender, &cQtSender::Send, &receiver, &cQtReceiver::Receive, Qt::QueuedConnection);
    thread.start();
    long target = 0;
    QByteArray payload(2, 0);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            // QByteArray shares its data with copies held by queued calls. Writing through the
            // index detaches first, so payloads still waiting keep their own bytes, and that
            // copying is part of the measured cost.
            payload[0] = static_cast<char>(i >> 8);
            payload[1] = static_cast<char>(i);
            emit sender.Send(payload);
        }
        target += kBatch;
        WaitCount(receiver.mCount, target);
    }
    // Ends the event loop and joins the thread, since a QThread must not be destroyed while it is
    // still running.
    thread.quit();
    thread.wait();
    receiver.moveToThread(QThread::currentThread());
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_LocalDelivery_QtQueuedSignal)->UseRealTime();

// At rest the dispatch thread wakes for a message every few milliseconds (a
// tick, a meter block from the unit). Its processor time per such message,
// the process's time measured while the poster sleeps between posts, against
// a bare thread that sleeps on a condition variable until its count rises:
// a look again before each sleep would cost tens of microseconds per message.
constexpr int kRestPosts = 25;
// An iteration sleeps 26 times, once before each of the 25 posts and once after the last, so it
// lasts at least 52 ms.
constexpr auto kRestGap = std::chrono::milliseconds(2);

// Processor time summed over the threads of the process, in seconds. Sleeping adds next to
// nothing, but the poster's own work is included, in the baseline as well.
double RestProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_DispatchAtRest_Router(benchmark::State& state)
{
    sNetwork network;
    auto receiver = std::make_unique<cSink>("Receiver");
    cSyscallThread thread;
    thread.StartSyscall();
    cQZNetMessage message = LocalMessageTo(*receiver);
    long target = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double start = RestProcessSeconds();
        for (int i = 0; i < kRestPosts; ++i) {
            std::this_thread::sleep_for(kRestGap);
            SyscallSendMessage(message);
        }
        target += kRestPosts;
        // The last post needs a gap too, so that its delivery falls inside the measured span and
        // before the count is checked.
        std::this_thread::sleep_for(kRestGap);
        cpu += RestProcessSeconds() - start;
        // Tests for equality, so a message delivered twice fails as well as one that is late.
        if (receiver->mCount.load() != target)
            state.SkipWithError("a message was not delivered within the gap");
    }
    thread.QuitSyscallAndWait();
    receiver.reset();
    // Averages over 20 iterations of 25 posts, 500 messages: 0.005 s of processor time in total
    // would give 10 microseconds per message.
    state.counters["cpu_us_per_message"] = 1e6 * cpu / double(state.iterations() * kRestPosts);
}
BENCHMARK(BM_DispatchAtRest_Router)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DispatchAtRest_PlainWaitBaseline(benchmark::State& state)
{
    std::mutex lock;
    std::condition_variable wake;
    long posted = 0;
    long delivered = 0;
    bool stop = false;
    std::thread consumer([&] {
        std::unique_lock<std::mutex> guard(lock);
        while (!stop) {
            // The predicate covers a post made before the wait began, and the one-second limit is
            // far longer than the gap, so wake-ups normally come from posts.
            wake.wait_for(guard, std::chrono::seconds(1), [&] { return stop || posted > delivered; });
            // Catches up in one step: if two posts arrive before the thread runs, a single wake-up
            // accounts for both.
            delivered = posted;
        }
    });
    double cpu = 0;
    for (auto _ : state) {
        const double start = RestProcessSeconds();
        for (int i = 0; i < kRestPosts; ++i) {
            std::this_thread::sleep_for(kRestGap);
            {
                std::lock_guard<std::mutex> guard(lock);
                ++posted;
            }
            wake.notify_one();
        }
        std::this_thread::sleep_for(kRestGap);
        cpu += RestProcessSeconds() - start;
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        stop = true;
    }
    wake.notify_one();
    consumer.join();
    state.counters["cpu_us_per_message"] = 1e6 * cpu / double(state.iterations() * kRestPosts);
}
BENCHMARK(BM_DispatchAtRest_PlainWaitBaseline)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// One local post and its delivery on the same thread: the unit for fan-out and linking.
void BM_OneLocalPost(benchmark::State& state)
{
    sNetwork network;
    auto receiver = std::make_unique<cSink>("Receiver");
    cQZNetMessage message = LocalMessageTo(*receiver);
    for (auto _ : state) {
        SyscallSendMessage(message);
        // No dispatch thread is started here, so this call delivers the message just posted.
        gRegistryRouter->SyscallPoll();
    }
    receiver.reset();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneLocalPost);

// One parameter change informed to N subscribers, delivered.
void BM_FanOut(benchmark::State& state)
{
    const int subscribers = static_cast<int>(state.range(0));
    sNetwork network;
    auto source = std::make_unique<cSink>("Source");
    std::vector<std::unique_ptr<cSink>> sinks;
    for (int i = 0; i < subscribers; ++i) {
        sinks.push_back(std::make_unique<cSink>(("Sink " + std::to_string(i)).c_str()));
        CreateAssignmentsUtility("Source", PARAMETER_BASE, sinks.back()->GetObjectName(), PARAMETER_BASE, false, 0, 0);
    }
    // Lets the linking requests be worked through before timing starts, so the loop measures
    // informing alone.
    gRegistryRouter->SyscallPoll();
    UWORD value = 0;
    for (auto _ : state) {
        // The value differs from the previous one on every pass, wrapping from 65535 to 0, so each
        // report is a real change.
        source->Report(++value);
        gRegistryRouter->SyscallPoll();
    }
    sinks.clear();
    source.reset();
    // Handles what the departing objects left queued while the router still exists; the network is
    // torn down on return.
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations() * subscribers);
    state.counters["subscribers"] = subscribers;
}
BENCHMARK(BM_FanOut)->Arg(1)->Arg(10)->Arg(100);

// 20,000 links by name among 2,000 objects, until the builder is idle.
void BM_Linking20000(benchmark::State& state)
{
    for (auto _ : state) {
        // Making and removing the 2000 objects is kept out of the time, which covers the link
        // requests and the poll that carries them out.
        state.PauseTiming();
        auto network = std::make_unique<sNetwork>();
        std::vector<std::unique_ptr<cSink>> objects;
        for (int i = 0; i < 2000; ++i)
            objects.push_back(std::make_unique<cSink>(("Linked Object %04d" + std::to_string(i)).c_str(), 10));
        state.ResumeTiming();
        for (int i = 0; i < 20000; ++i) {
            const int from = i % 2000;
            // Since 7 shares no factor with 2000, each run of 2000 links reaches every object
            // once, and none links to itself. Object 0 links to object 1 and object 1999 to object
            // 1994. The next run repeats the pairs from the next source parameter, PARAMETER_BASE
            // + 0 up to + 9, which is why the objects have ten parameters.
            const int to = (i * 7 + 1) % 2000;
            CreateAssignmentsUtility(objects[from]->GetObjectName(), PARAMETER_BASE + (i / 2000),
                                     objects[to]->GetObjectName(), PARAMETER_BASE, false, 0, 0);
        }
        gRegistryRouter->SyscallPoll();
        // One poll has to finish the linking; a busy builder would mean the time covers only part
        // of the work.
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("builder still busy");
        state.PauseTiming();
        // Objects go first, then the poll clears what they queued, then the network goes, so
        // nothing outlives the router it uses.
        objects.clear();
        gRegistryRouter->SyscallPoll();
        network.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_Linking20000)->Unit(benchmark::kMillisecond);

// The same number of plain local posts, for the ratio.
void BM_20000LocalPosts(benchmark::State& state)
{
    sNetwork network;
    auto receiver = std::make_unique<cSink>("Receiver");
    cQZNetMessage message = LocalMessageTo(*receiver);
    for (auto _ : state) {
        for (int i = 0; i < 20000; ++i)
            SyscallSendMessage(message);
        // Delivers the whole backlog in one poll, the same pattern of queueing first and polling
        // once as the linking benchmark.
        gRegistryRouter->SyscallPoll();
    }
    receiver.reset();
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_20000LocalPosts)->Unit(benchmark::kMillisecond);

// A screen's worth of controls made and taken down one by one, as closing a
// screen does, with every object in the tick and tock scans against the same
// objects in no scan: a leaving object finds its place in the scans at once.
class cScannedSink : public cNetObject
{
public:
    cScannedSink(const char* name, bool scanned) : cNetObject(name, 1, scanned, scanned) {}
    ~cScannedSink() override { Unregister(); }
};

// Times both the making and the taking down. The names are built beforehand and the vector is
// reserved, so neither string building nor regrowth counts.
void MakeAndTakeDown(benchmark::State& state, bool scanned)
{
    sNetwork network;
    const int count = int(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("Scanned Control " + std::to_string(i));
    // Taken after the network is up, so objects that already exist then are not mistaken for
    // leftovers.
    const int before = cNetObject::LiveObjectCount();
    for (auto _ : state) {
        std::vector<std::unique_ptr<cScannedSink>> objects;
        objects.reserve(count);
        for (const std::string& name : names)
            objects.push_back(std::make_unique<cScannedSink>(name.c_str(), scanned));
        // Destroys the objects singly in the order they were made, leaving only null pointers for
        // the vector's own destructor.
        for (auto& object : objects)
            object.reset();
    }
    if (!gRegistryRouter || cNetObject::LiveObjectCount() != before)
        state.SkipWithError("objects outlived their take-down");
}
void BM_ScannedObjectsTakenDown(benchmark::State& state) { MakeAndTakeDown(state, true); }
void BM_UnscannedObjectsTakenDown(benchmark::State& state) { MakeAndTakeDown(state, false); }
// Same count and same code path as the scanned run, so the difference between the two is the cost
// of being in the scans.
BENCHMARK(BM_UnscannedObjectsTakenDown)->Arg(6000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScannedObjectsTakenDown)->Arg(6000)->Unit(benchmark::kMillisecond);

} // namespace

#include "QZNetBench.moc"
