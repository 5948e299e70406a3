// The processing order object: what each setter sends and announces, and
// which reports it takes as the selected channel's order.
#include "KRX/TouchScreen/Core/ProcessingOrderingNetObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

// Drives the order object between two probes, one standing for the selected channel and one for
// all inputs. The channel link carries 0x1000 both ways, so the object can send to the channel and
// hear its reports, while the object's 0x1001 goes out to the second probe's 0x1000. Every
// announcement lands in mChanges, so a test compares what was sent, what was announced and what
// GetPEQComp returns. Messages move only when Pump runs.
class ProcessingOrderingTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mChannel = std::make_unique<cProbeNetObject>("Processing Ordering Select, Input Channel 01", 1);
        mChannel->SetParameter(0x1000, {0}, false);
        mAll = std::make_unique<cProbeNetObject>("Every Input", 1);
        mOrder = std::make_unique<cProcessingOrderingNetObject>();
        QObject::connect(mOrder.get(), &cProcessingOrderingNetObject::PEQCompOrderingChanged,
                         [this](bool peqComp) { mChanges.push_back(peqComp); });
        CreateAssignmentsUtility("Processing Ordering Select, Input Channel 01", 0x1000,
                                 cProcessingOrderingNetObject::kObjectName, 0x1000, true, 0, 1);
        CreateAssignmentsUtility(cProcessingOrderingNetObject::kObjectName, 0x1001, "Every Input", 0x1000, false, 0,
                                 0);
        LinkAll();
        // Drops what linking itself delivered, so the tests count only their own traffic.
        mChannel->ClearReceived();
        mChanges.clear();
    }
    void DestroyObjects() override
    {
        mOrder.reset();
        mAll.reset();
        mChannel.reset();
    }
    std::unique_ptr<cProbeNetObject> mChannel, mAll;
    std::unique_ptr<cProcessingOrderingNetObject> mOrder;
    std::vector<bool> mChanges;
};

TEST_F(ProcessingOrderingTest, SettersSendAndAnnounceAsEachShould)
{
    // The channel setter sends and stores the value but announces nothing.
    mOrder->SetChannelPEQComp(true);
    Pump();
    EXPECT_EQ(mChannel->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{1}});
    EXPECT_TRUE(mChanges.empty());
    EXPECT_TRUE(mOrder->GetPEQComp());

    // The global setter sends to the all-inputs probe and also announces; the channel's count
    // stays at the one message from before.
    mOrder->SetGlobalPEQComp(false);
    Pump();
    EXPECT_EQ(mAll->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});
    EXPECT_EQ(mChanges, std::vector<bool>{false});
    EXPECT_EQ(mChannel->DataReceivedWithMethod(0x1000).size(), 1u);

    // Storing only announces: both probes still hold one message each.
    mOrder->StoreChannelPEQComp(true);
    Pump();
    EXPECT_EQ(mChanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(Params(mChannel.get()).size(), 1u);
    EXPECT_EQ(Params(mAll.get()).size(), 1u);
}

TEST_F(ProcessingOrderingTest, OnlyTheChannelOrderIsTakenFromReports)
{
    mChannel->SetParameter(0x1000, {1}, true);
    Pump();
    EXPECT_EQ(mChanges, std::vector<bool>{true});
    EXPECT_TRUE(mOrder->GetPEQComp());
    // The all-inputs parameter from outside is the base's business.
    ExpectError("Unknown Method: 4097");
    // 0x1001 is the 4097 of the expected error. It is sent straight to the handle, and neither the
    // order nor the announcements change.
    mChannel->Send(0, mOrder->GetHandle(), 0x1001, {0});
    Pump();
    EXPECT_EQ(mChanges.size(), 1u);
    EXPECT_TRUE(mOrder->GetPEQComp());
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    // A 2 is logged as a bad boolean but still read as true, so a second true is announced
    // although the order did not change.
    mChannel->SetParameter(0x1000, {2}, true);
    Pump();
    EXPECT_EQ(mChanges, (std::vector<bool>{true, true}));
    ExpectError("Processing Ordering NetObject");
    // An empty payload is logged and dropped without an announcement.
    mChannel->Send(0, mOrder->GetHandle(), 0x1000, {});
    Pump();
    EXPECT_EQ(mChanges.size(), 2u);
}

} // namespace
