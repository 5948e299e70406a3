/*
 * Follows an application base object from construction to destruction: first with its parts not
 * yet created, then with the event log server, syscall thread and tick driver created and removed.
 * The registry router is the witness, since the server and the driver can be found there by name
 * only while they live.
 */
#include "support/QZTestFixture.h"

#include "Common/Qt/UnixSignalManager.h"
#include "KRX/KRXCommon/Application/ApplicationBase.h"
#include "KRX/KRXCommon/EventLog/EventLogServer.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/SyscallThread.h"

namespace {
class cTestApplicationBase : public cApplicationBase
{
public:
    void TickEvent() override { ++mTickEvents; }
    int mTickEvents = 0;
};
} // namespace

class ApplicationBaseTest : public cQZNetTest
{
};

TEST_F(ApplicationBaseTest, StartsNothingBeforeItIsCreated)
{
    cTestApplicationBase application;
    EXPECT_NE(application.GetUnixSignalManager(), nullptr);
    EXPECT_EQ(application.GetSurface(), nullptr);
    // Starting or stopping what was never created does nothing.
    application.StartSyscall();
    application.StartActionTicks();
    application.QuitSyscallAndWait();
    EXPECT_EQ(application.GetSyscallThread(), nullptr);
    EXPECT_EQ(application.GetActionTickDriver(), nullptr);
    EXPECT_NE(qobject_cast<cApplicationBase*>(&application), nullptr);
    // qt_metacast looks the class up by its name as text, so renaming that base fails here at run
    // time, not when compiling.
    EXPECT_NE(application.qt_metacast("cActionTickParent"), nullptr);
}

TEST_F(ApplicationBaseTest, CreatesAndDeletesItsMachinery)
{
    // Held by pointer so that the test can destroy it and still ask the registry afterwards.
    auto application = std::make_unique<cTestApplicationBase>();
    AllowError("Event Log Server created without an event logger"); // no file logger in this test
    application->CreateEventLogServer();
    application->CreateSyscallThread();
    application->CreateActionTickDriver();
    ASSERT_NE(application->GetEventLogServer(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Event Log Server"), application->GetEventLogServer());
    EXPECT_NE(gRegistryRouter->FindObjectByName("Action Tick Driver"), nullptr);
    // Creating the thread does not start it.
    EXPECT_FALSE(application->GetSyscallThread()->IsRunning());
    Pump(); // the driver's first tick

    application->DeleteActionTickDriver();
    application->DeleteActionTickDriver(); // harmless the second time
    EXPECT_EQ(application->GetActionTickDriver(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Action Tick Driver"), nullptr);

    // The destructor removes what is left.
    application.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Event Log Server"), nullptr);
}

TEST_F(ApplicationBaseTest, LinkingWithoutAServerIsRefused)
{
    cTestApplicationBase application;
    // Announced before the call that logs it; the message names the client.
    ExpectError("No event log server to link to Touch Screen");
    application.LinkEventLogServerToClient("Touch Screen");
}
