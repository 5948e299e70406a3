/*
 * Gives each test its own folders and error log, and for network tests a router driven entirely
 * from the test thread. The fixtures nest: cQZNetTest sets up the trace layer before the network
 * and takes it down after, so errors logged while the network closes are still judged. Pump is the
 * centre of the network part, since Tick and LinkAll post or wait for work and rely on it to
 * deliver.
 */
#include "support/QZTestFixture.h"

#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/Core/Syscall.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <unistd.h>

namespace {
QByteArray SwapEnv(const char* name, const QByteArray& value)
{
    QByteArray old = qgetenv(name);
    qputenv(name, value);
    return old;
}
void RestoreEnv(const char* name, const QByteArray& value)
{
    // A null array means the variable did not exist, so it is removed again; one that was set but
    // empty is put back as empty.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}
} // namespace

cQZTestEnvironment::cQZTestEnvironment()
{
    const QByteArray root = QFile::encodeName(mDir.path());
    QDir(mDir.path()).mkpath("home");
    QDir(mDir.path()).mkpath("data");
    QDir(mDir.path()).mkpath("config");
    QDir(mDir.path()).mkpath("cache");
    QDir(mDir.path()).mkpath("cwd");
    mOldHome = SwapEnv("HOME", root + "/home");
    mOldDataHome = SwapEnv("XDG_DATA_HOME", root + "/data");
    mOldConfigHome = SwapEnv("XDG_CONFIG_HOME", root + "/config");
    mOldCacheHome = SwapEnv("XDG_CACHE_HOME", root + "/cache");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mDir.path() + "/config");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path() + "/config");
    // Read before the move below, as the destructor needs the folder the process came from.
    mOldCwd = QFile::encodeName(QDir::currentPath());
    QDir::setCurrent(mDir.path() + "/cwd");
}

cQZTestEnvironment::~cQZTestEnvironment()
{
    // Leaves the temporary folder before mDir, destroyed after this body, removes it.
    QDir::setCurrent(QFile::decodeName(mOldCwd));
    RestoreEnv("HOME", mOldHome);
    RestoreEnv("XDG_DATA_HOME", mOldDataHome);
    RestoreEnv("XDG_CONFIG_HOME", mOldConfigHome);
    RestoreEnv("XDG_CACHE_HOME", mOldCacheHome);
}

void cTraceTest::SetUp()
{
    mEnvironment = std::make_unique<cQZTestEnvironment>();
    mLogger = std::make_unique<cTestEventLogger>();
    cEventLogger::SetInstance(mLogger.get());
}

void cTraceTest::TearDown()
{
    // Needs the logger's records, so it comes before the reset. The global pointer is then cleared
    // before the logger it points at is destroyed.
    CheckErrors();
    cEventLogger::SetInstance(nullptr);
    mLogger.reset();
    mEnvironment.reset();
}

void cTraceTest::ExpectError(const std::string& fragment) { mExpected.push_back(fragment); }
void cTraceTest::AllowError(const std::string& fragment) { mAllowed.push_back(fragment); }

int cTraceTest::ErrorCount(const std::string& fragment) const
{
    return mLogger->Count(cTestEventLogger::eError, fragment);
}

void cTraceTest::CheckErrors()
{
    const std::vector<std::string> errors = mLogger->Texts(cTestEventLogger::eError);
    // A trace is accepted when it contains any fragment of either list, so one expected fragment
    // covers every repeat of its trace. An empty fragment would match everything.
    for (const std::string& text : errors) {
        bool known = false;
        for (const std::string& fragment : mExpected)
            known = known || text.find(fragment) != std::string::npos;
        for (const std::string& fragment : mAllowed)
            known = known || text.find(fragment) != std::string::npos;
        if (!known)
            ADD_FAILURE() << "Unexpected error trace: " << text;
    }
    for (const std::string& fragment : mExpected) {
        if (mLogger->Count(cTestEventLogger::eError, fragment) == 0)
            ADD_FAILURE() << "Expected error trace did not occur: " << fragment;
    }
}

void cTraceTest::VerifyAndClearErrors()
{
    CheckErrors();
    mExpected.clear();
    mAllowed.clear();
    mLogger->Clear();
}

void cQZNetTest::SetUp()
{
    cTraceTest::SetUp();
    // Stops before a second router is started on top of one left behind.
    ASSERT_EQ(gRegistryRouter, nullptr) << "a router survived an earlier test";
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, CreateSystemBuilder());
}

void cQZNetTest::TearDown()
{
    // The order matters: objects go while the router still exists, the pump delivers what their
    // removal queued, and only then is the network shut down. The checks below then find nothing
    // left over.
    DestroyObjects();
    if (gRegistryRouter)
        Pump();
    UninitialiseSyscall();
    SyscallSetStartTicks(false);
    EXPECT_EQ(gRegistryRouter, nullptr);
    EXPECT_EQ(gSystemBuilder, nullptr);
    EXPECT_EQ(gSyscallWaitCondition.load(), nullptr);
    EXPECT_EQ(cNetObject::LiveObjectCount(), 0) << "net objects outlived the test";
    cTraceTest::TearDown();
}

int cQZNetTest::Pump(int limit)
{
    int total = 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Rounds are bounded as well: Qt events that keep making more events would
    // otherwise loop here without delivering a message.
    for (int round = 0;; ++round) {
        const int remaining = limit - total;
        const int delivered = gRegistryRouter ? gRegistryRouter->SyscallPollSome(remaining) : 0;
        total += delivered;
        QCoreApplication::sendPostedEvents();
        const bool events = dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
        // All three must be quiet in the same round, because a Qt event can post a message and a
        // delivered message can post a Qt event.
        if (delivered == 0 && !events && Queued() == 0)
            return total;
        // Reaching the limit is a failure only if messages remain: with a limit of 5, five
        // delivered and none queued carries on, five delivered and one queued fails.
        if ((total >= limit && Queued() > 0) || round >= limit) {
            std::string link = gSystemBuilder ? gSystemBuilder->DescribeCurrentLink() : std::string();
            ADD_FAILURE() << "Pump limit of " << limit << " messages passed; " << Queued()
                          << " still queued. Current link: " << (link.empty() ? "(none)" : link);
            return total;
        }
    }
}

void cQZNetTest::Tick(int n)
{
    // Pumping inside the loop lets everything one tick sets off finish before the next is posted.
    for (int i = 0; i < n; ++i) {
        cQZNetMessage tick;
        tick.mConnectionId = LOCAL_CONNECTION;
        tick.mDestination = REGISTRY_HANDLE;
        tick.mSource = INVALID_HANDLE;
        tick.mMethod = M_REG_TICK;
        SyscallSendMessage(tick);
        Pump();
    }
}

void cQZNetTest::LinkAll(int maxTicks)
{
    Pump();
    // Busy is tested before each tick, so a builder that the first pump left idle gets none.
    // Without a builder the loop and the check after it are both skipped.
    for (int i = 0; i < maxTicks && gSystemBuilder && gSystemBuilder->IsBusy(); ++i)
        Tick();
    if (gSystemBuilder && gSystemBuilder->IsBusy())
        ADD_FAILURE() << "System builder still busy after " << maxTicks
                      << " ticks. Current link: " << gSystemBuilder->DescribeCurrentLink();
}

int cQZNetTest::Queued() const
{
    return gRegistryRouter ? gRegistryRouter->GetNumberOfMessagesInBuffer() : 0;
}
