// The scene forms. The update filters file saved and loaded by the scene
// range update form (written aside and renamed, read whole and parsed),
// against the same bytes written through QSaveFile and read through QFile
// alone. A three-hop embedded recall loop search over in-process stand-ins of
// three racks' scene managers, against the same seeks, scene requests and
// replies delivered bare. Each against its baseline in the same run.
#include "BenchNullEventLogger.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "KRX/TouchScreen/Forms/Scenes/UpdateSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/UnitFinder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <future>
#include <memory>
#include <thread>

namespace SceneFormsBenchFile {

// Measures two jobs of the scene forms, saving and loading update filters and searching for recall
// loops, each followed by a bare version of the same work. The filter pair runs on the benchmark
// thread and works on files in a temporary folder. The loop pair runs its search on a second
// thread while the benchmark thread polls the router, so seeks, requests and replies cross between
// the two. Scene managers registered in this process under rack-prefixed names answer the
// requests. Each benchmark sets up the logger, syscall layer and graphics globals through this
// struct, which must outlive the forms and net objects; its destructor takes them down in reverse
// order, the logger last.
struct sSceneFormsBenchGlobals {
    sSceneFormsBenchGlobals()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        cTouchScreenFontManager::Init(1.0f);
        cTabWidgetStyles::ResetForTests();
        InitGraphicsGlobals();
        cProjectUIUtility::Init();
    }
    ~sSceneFormsBenchGlobals()
    {
        cProjectUIUtility::CleanUp();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    cBenchNullEventLogger logger;
};

void BM_UpdateFilters_SavedAndLoaded(benchmark::State& state)
{
    sSceneFormsBenchGlobals globals;
    QTemporaryDir folder;
    cUpdateSceneSafesForm form(nullptr);
    // Points the form at the temporary folder, so the run does not touch the filter file it would
    // otherwise use.
    form.SetFiltersFilePath(folder.path() + "/SceneUpdateFilters.dat");
    for (auto _ : state) {
        form.SaveFilters();
        form.LoadFilters();
    }
    // Checked after the loop to keep it out of the timing; without a file the figures would
    // describe a save that did not happen.
    if (!QFile::exists(form.GetFiltersFilePath()))
        state.SkipWithError("nothing was saved");
}
BENCHMARK(BM_UpdateFilters_SavedAndLoaded)->Unit(benchmark::kMicrosecond);

// The payload comes from one real save by the form, so its size follows the form's format by
// itself. The form lives in an inner scope and is gone before timing starts.
void BM_UpdateFilters_SameBytesBare(benchmark::State& state)
{
    sSceneFormsBenchGlobals globals;
    QTemporaryDir folder;
    QByteArray bytes;
    {
        cUpdateSceneSafesForm form(nullptr);
        form.SetFiltersFilePath(folder.path() + "/SceneUpdateFilters.dat");
        form.SaveFilters();
        QFile saved(form.GetFiltersFilePath());
        saved.open(QIODevice::ReadOnly);
        bytes = saved.readAll();
    }
    const QString path = folder.path() + "/Bare.dat";
    for (auto _ : state) {
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.commit();
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
}
BENCHMARK(BM_UpdateFilters_SameBytesBare)->Unit(benchmark::kMicrosecond);

// A rack's scene manager answering every scene request at once with one scene.
class cBenchSceneManager : public cNetObject
{
public:
    cBenchSceneManager(const char* name, std::vector<UBYTE> scene) : cNetObject(name, 0, false, false), mScene(std::move(scene)) {}
    ~cBenchSceneManager() override { Unregister(); }
    // One request, method 261, produces three or four separate replies in a fixed order: 328 bytes
    // of header, 3302 bytes of filter, a four-byte length, then the scene body. The requested
    // scene number is not looked at.
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod != 261) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        auto reply = [&](const UBYTE* data, UWORD length) {
            cQZNetMessage answer;
            answer.mConnectionId = message.mConnectionId;
            answer.mDestination = message.mSource;
            answer.mSource = GetHandle();
            answer.mMethod = M_REPLY_OK;
            answer.SetData(data, length);
            SyscallSendMessage(answer);
        };
        static const std::vector<UBYTE> header(328, 0), filter(3302, 0);
        reply(header.data(), 328);
        reply(filter.data(), 3302);
        const ULONG n = ULONG(mScene.size());
        // The length goes out with its high byte first. The 35-byte scene of RackB is sent as 0,
        // 0, 0, 35.
        const UBYTE length[4] = {UBYTE(n >> 24), UBYTE(n >> 16), UBYTE(n >> 8), UBYTE(n)};
        reply(length, 4);
        // An empty scene ends with the zero length and no body message. The body travels as one
        // reply whose length is a UWORD, so a scene here must stay below 65536 bytes.
        if (n)
            reply(mScene.data(), UWORD(n));
    }

private:
    std::vector<UBYTE> mScene;
};

// Builds one scene record: a two-byte length, high byte first, that counts the body but not
// itself, then a zero-terminated object name, five bytes, and a zero-terminated unit name. For
// "RackC" and scene 7 the body is 21 + 1 + 5 + 5 + 1 = 33 bytes, so the record starts with 0, 33
// and is 35 bytes long.
std::vector<UBYTE> RecallOf(const std::string& unit, UWORD scene)
{
    std::vector<UBYTE> body;
    const std::string name = "Embedded Scene Recall";
    body.insert(body.end(), name.begin(), name.end());
    body.push_back(0);
    // The scene number sits in the second and third byte, high byte first; scene 7 gives 1, 0, 7,
    // 0, 0x80.
    body.insert(body.end(), {1, UBYTE(scene >> 8), UBYTE(scene), 0, 0x80});
    body.insert(body.end(), unit.begin(), unit.end());
    body.push_back(0);
    std::vector<UBYTE> record{UBYTE(body.size() >> 8), UBYTE(body.size())};
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

QByteArray BenchPath(const char* unit, const char* object)
{
    return QByteArray(unit) + " " + object;
}

// Three racks: B scene 2 recalls C scene 7, C recalls D scene 1, D recalls nothing.
struct sThreeRacks {
    // Members are built before this body runs, so the finder and the three managers exist before
    // the global pointer makes the finder reachable.
    sThreeRacks()
    {
        cEmbeddedPatchLoopSearcher::SetRemotePath(BenchPath);
        gMultiUnitFinder = &finder;
        for (const char* rack : {"RackB", "RackC", "RackD"})
            finder.SingleUnitFound(sUnit{QHostAddress("10.0.0.1"), rack, "KRX Find"});
    }
    // Clears both globals while the members are still alive, so neither is left pointing at a
    // destroyed finder or at this path function.
    ~sThreeRacks()
    {
        gMultiUnitFinder = nullptr;
        cEmbeddedPatchLoopSearcher::SetRemotePath(nullptr);
    }
    cMultiUnitFinder finder;
    cBenchSceneManager b{"RackB StageBox Scene Manager", RecallOf("RackC", 7)};
    cBenchSceneManager c{"RackC StageBox Scene Manager", RecallOf("RackD", 1)};
    cBenchSceneManager d{"RackD StageBox Scene Manager", {}};
};

// Delivers on this thread until `done` is ready.
template <class tFuture>
void DeliverUntil(tFuture& done)
{
    // A zero wait only asks for the state. This thread has to keep polling, because the worker is
    // waiting for replies that are delivered here; the yield gives the worker a chance to run
    // between rounds.
    while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        gRegistryRouter->SyscallPollSome(1000);
        std::this_thread::yield();
    }
}

void BM_LoopSearch_ThreeHops(benchmark::State& state)
{
    sSceneFormsBenchGlobals globals;
    sThreeRacks racks;
    for (auto _ : state) {
        // The async policy is essential: a deferred task would never report ready to a zero wait,
        // and the delivery loop would not end. RackA is not part of the chain from RackB to RackC
        // to RackD, so the expected answer is no loop.
        auto done = std::async(std::launch::async,
                               [] { return cEmbeddedPatchLoopSearcher::Search("RackA", 5, "RackB", 2); });
        DeliverUntil(done);
        if (done.get() != NO_LOOP)
            state.SkipWithError("the search did not end with no loop");
    }
}
BENCHMARK(BM_LoopSearch_ThreeHops)->Unit(benchmark::kMicrosecond);

// The same seeks, scene requests and replies, one hop after the other from a
// thread of their own and waited for as the search waits, with nothing walked.
class cBareHop : public cSeekObject
{
public:
    cBareHop() : cSeekObject("Bench Bare Hop", 0, false, 0) {}
    ~cBareHop() override { Unregister(); }
    void FoundObject(const char*, UWORD connection, UWORD handle) override
    {
        mRequest.SetLength(2);
        mRequest.SetDataBufferUWORD(mSceneNumber, 0);
        mRequest.mConnectionId = connection;
        mRequest.mDestination = handle;
        mRequest.mSource = GetHandle();
        mRequest.mMethod = 261;
        // The assembler is started before the request goes out, so it is ready for the first
        // reply.
        mScene.Start();
        SyscallSendMessage(mRequest);
    }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        // While the seek is still pending an OK reply belongs to the seek and goes to the base
        // class; afterwards it is a piece of the scene.
        if (message.mMethod == M_REPLY_OK && !IsSeekPending()) {
            if (mScene.Take(message, "Bench Bare Hop") != cSceneDownloadAssembler::STEP_MORE) {
                // The flag is set under the mutex that Wait holds when testing it, so the wake-up
                // cannot fall between the test and the wait.
                QMutexLocker lock(&mMutex);
                mDone = true;
                mWait.wakeAll();
            }
            return;
        }
        cSeekObject::EntrypointMessage(message);
    }
    void Wait()
    {
        QMutexLocker lock(&mMutex);
        // One deadline of 5000 ms covers the whole wait; the loop tests the flag again after each
        // wake-up, since a condition may wake without cause.
        QDeadlineTimer limit(5000);
        while (!mDone && !limit.hasExpired())
            mWait.wait(&mMutex, limit);
    }
    cSceneDownloadAssembler mScene;
    cQZNetMessage mRequest;
    QMutex mMutex;
    QWaitCondition mWait;
    bool mDone = false;
    UWORD mSceneNumber = 0;
};

void BM_LoopSearch_SameMessagesBare(benchmark::State& state)
{
    sSceneFormsBenchGlobals globals;
    sThreeRacks racks;
    for (auto _ : state) {
        auto done = std::async(std::launch::async, [] {
            // The managers are listed in the order the search would reach them, as nothing here
            // reads the scenes to find the next one.
            for (const char* manager :
                 {"RackB StageBox Scene Manager", "RackC StageBox Scene Manager", "RackD StageBox Scene Manager"}) {
                std::unique_ptr<cBareHop> hop;
                {
                    // Creating the hop and starting its seek happen under the poll lock, because
                    // the benchmark thread is polling at the same time. The inner scope releases
                    // it before Wait, which depends on that polling.
                    cSyscallPollLocker lock;
                    hop = std::make_unique<cBareHop>();
                    hop->SeekObject(manager);
                }
                hop->Wait();
                cSyscallPollLocker lock;
                // The explicit reset matters: the lock is declared after the hop and would be
                // released first at the end of the scope, leaving the hop to unregister without
                // it.
                hop.reset();
            }
            return true;
        });
        DeliverUntil(done);
        done.get();
    }
}
BENCHMARK(BM_LoopSearch_SameMessagesBare)->Unit(benchmark::kMicrosecond);

} // namespace SceneFormsBenchFile
