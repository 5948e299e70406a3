// The busy status: a builder's reports, per-connection entries, the hold-off
// and connection ends, as the published block shows them.
#include "KRX/KRXCommon/SystemBusy/SystemBuilderVorda.h"
#include "KRX/KRXCommon/SystemBusy/SystemBusyStatusManager.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/ParameterLinkingCommand.h"

#include <memory>

namespace {

using tBlock = std::vector<UBYTE>;

class SystemBusyStatusTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mManager = std::make_unique<cSystemBusyStatusManager>();
        mClient = std::make_unique<cProbeNetObject>("Busy Client", 3);
        CreateAssignmentsUtility("System Busy Status Manager", 0x1001, "Busy Client", 0x1001, false, 0, 0);
        LinkAll();
        mClient->ClearReceived();
    }
    void DestroyObjects() override
    {
        mBuilder.reset();
        mClient.reset();
        mManager.reset();
    }

    std::vector<tBlock> Blocks() const { return mClient->DataReceivedWithMethod(0x1001); }

    // A builder report as it arrives from a unit on a connection.
    void Report(UWORD connection, UBYTE busy, UBYTE device)
    {
        cQZNetMessage message;
        const UBYTE data[2] = {busy, device};
        message.SetData(data, 2);
        message.mConnectionId = connection;
        message.mMethod = 0x1000;
        mManager->EntrypointMessage(message);
        Pump();
    }

    std::unique_ptr<cSystemBusyStatusManager> mManager;
    std::unique_ptr<cProbeNetObject> mClient;
    std::unique_ptr<cSystemBuilderVorda> mBuilder;
};

TEST_F(SystemBusyStatusTest, LocalBuilderReportsBusyThenIdle)
{
    mBuilder = std::make_unique<cSystemBuilderVorda>(eSystemBusyDeviceEditor, nullptr);
    mBuilder->CreateAssignments("", 0);
    for (int i = 0; i < 50 && mBuilder->IsBusy(); ++i)
        Tick();
    ASSERT_FALSE(mBuilder->IsBusy());
    // The link's own answer: idle by the time it is made.
    EXPECT_EQ(Blocks(), (std::vector<tBlock>{{1, 0, 0, 0, 8}}));
    mClient->ClearReceived();
    // Busy with another link, then idle again.
    mBuilder->AddLinkCommandToList(CreateLinkingCommand("System Busy Status Manager", 0x1002, "Busy Client", 0x1002,
                                                        false, 0, 0),
                                   false);
    for (int i = 0; i < 50 && mBuilder->IsBusy(); ++i)
        Tick();
    EXPECT_EQ(Blocks(), (std::vector<tBlock>{{1, 1, 0, 1, 8}, {1, 0, 0, 0, 8}}));
}

TEST_F(SystemBusyStatusTest, EntriesPerConnectionAndConnectionEnds)
{
    Report(0, 0, 8);
    Report(3, 1, 2);
    EXPECT_EQ(Blocks().back(), (tBlock{2, 1, 0, 0, 8, 3, 1, 2}));
    // Connection 3 ends while busy: its entry goes.
    mManager->ConnectionTerminated(3);
    Pump();
    EXPECT_EQ(Blocks().back(), (tBlock{1, 0, 0, 0, 8}));
    // Ended while idle: the entry stays, and nothing is published.
    Report(4, 0, 2);
    const size_t count = Blocks().size();
    mManager->ConnectionTerminated(4);
    Pump();
    EXPECT_EQ(Blocks().size(), count);
    EXPECT_EQ(mManager->BuildStatusBlock(), (tBlock{2, 0, 0, 0, 8, 4, 0, 2}));

    // A busy byte other than 0 or 1 is logged and counts as busy.
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    Report(5, 2, 1);
    EXPECT_TRUE(mManager->IsSystemBusy());
}

TEST_F(SystemBusyStatusTest, HoldOffKeepsTheSystemBusyForItsTicks)
{
    cProbeNetObject asker("Asker", 3);
    asker.Send(0, mManager->GetHandle(), 0x1002, Word(100));
    Pump();
    EXPECT_EQ(Blocks(), (std::vector<tBlock>{{0, 1}}));
    asker.Send(0, mManager->GetHandle(), 0x1002, Word(50)); // not above the count: ignored
    Pump();
    Tick(99);
    EXPECT_EQ(Blocks().size(), 1u);
    EXPECT_TRUE(mManager->IsSystemBusy());
    Tick();
    EXPECT_EQ(Blocks(), (std::vector<tBlock>{{0, 1}, {0, 0}}));
    Tick(5);
    EXPECT_EQ(Blocks().size(), 2u);
}

TEST_F(SystemBusyStatusTest, NewLinksGetTheBlockAndTheHoldOff)
{
    Report(0, 1, 8);
    cProbeNetObject late("Late Client", 3);
    CreateAssignmentsUtility("System Busy Status Manager", 0x1001, "Late Client", 0x1000, false, 0, 1);
    CreateAssignmentsUtility("System Busy Status Manager", 0x1002, "Late Client", 0x1001, false, 0, 1);
    LinkAll();
    EXPECT_EQ(late.DataReceivedWithMethod(0x1000), (std::vector<tBlock>{{1, 1, 0, 1, 8}}));
    EXPECT_EQ(late.DataReceivedWithMethod(0x1001), (std::vector<tBlock>{Word(0)}));
}

} // namespace
