#include "support/QZTestFixture.h"

#include "Common/Qt/UnixSignalManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <functional>

class UnixSignalManagerTest : public cTraceTest
{
protected:
    void TearDown() override
    {
        // Later tests (and Ctrl+C on the test run) get the default actions back.
        for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
            std::signal(signal, SIG_DFL);
        cTraceTest::TearDown();
    }

    // Runs the application's event loop with `trigger` queued, bounded by a
    // fallback timer that exits with 2.
    int RunEventLoop(std::function<void()> trigger)
    {
        QTimer::singleShot(0, trigger);
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        fallback.start(5000);
        return QCoreApplication::exec();
    }
};

TEST_F(UnixSignalManagerTest, SigtermAfterSetUpMakesTheEventLoopReturn)
{
    cUnixSignalManager manager;
    ASSERT_GE(cUnixSignalManager::SignalFileDescriptor[0], 0);
    ASSERT_GE(cUnixSignalManager::SignalFileDescriptor[1], 0);
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);

    EXPECT_EQ(RunEventLoop([] { std::raise(SIGTERM); }), 0);

    // The byte was consumed: a second signal quits the loop again, and the
    // loop does not return without one.
    EXPECT_EQ(RunEventLoop([] { std::raise(SIGINT); }), 0);
    EXPECT_EQ(RunEventLoop([] { QTimer::singleShot(50, [] { QCoreApplication::exit(3); }); }), 3);
}

// A modal dialog runs an event loop of its own inside the main one: the
// signal ends both, and tells its listeners before.
TEST_F(UnixSignalManagerTest, SigtermEndsANestedLoopAndIsAnnounced)
{
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
    cUnixSignalManager::ClearTerminationRequest();
    int announced = 0;
    QObject::connect(&manager, &cUnixSignalManager::TerminationRequested, [&announced] { ++announced; });
    bool nestedReturned = false;
    EXPECT_EQ(RunEventLoop([&nestedReturned] {
                  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
                  QEventLoop nested;
                  nested.exec();
                  nestedReturned = true;
              }),
              0);
    EXPECT_TRUE(nestedReturned);
    EXPECT_EQ(announced, 1);
    // Kept for the program's loop of passes, which ends on it.
    EXPECT_TRUE(cUnixSignalManager::TerminationWasRequested());
    cUnixSignalManager::ClearTerminationRequest();
    EXPECT_FALSE(cUnixSignalManager::TerminationWasRequested());
}

TEST_F(UnixSignalManagerTest, EveryHandledSignalWritesOneByte)
{
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        struct sigaction current = {};
        ASSERT_EQ(sigaction(signal, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, &cUnixSignalManager::UnixSignalHandler) << signal;
        EXPECT_EQ(RunEventLoop([signal] { std::raise(signal); }), 0) << signal;
    }
}

TEST_F(UnixSignalManagerTest, SecondManagerReusesThePair)
{
    const int writeEnd = [] {
        cUnixSignalManager first;
        return cUnixSignalManager::SignalFileDescriptor[0];
    }();
    cUnixSignalManager second;
    EXPECT_EQ(cUnixSignalManager::SignalFileDescriptor[0], writeEnd);
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
    EXPECT_EQ(RunEventLoop([] { std::raise(SIGTERM); }), 0);
}

TEST_F(UnixSignalManagerTest, ASignalBeforeAnyManagerIsKeptForTheFirstOne)
{
    // A program installs the handler at start and makes its first manager
    // later: a termination asked for in between must still end it.
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
    ASSERT_GE(cUnixSignalManager::SignalFileDescriptor[0], 0);
    std::raise(SIGTERM);
    cUnixSignalManager manager;
    EXPECT_EQ(RunEventLoop([] {}), 0);
}
