/*
 * Feeds rotary movements and messages to a multi-controller with three children and checks which
 * child's value changes and what its subscribers receive. A selector object's parameter names the
 * child that takes the movement, the child's range determines the factor that scales it, and a
 * listener records the values sent out. A pump delivers links and selection changes, while a tick
 * takes up a queued movement, so a test pumps after changing the selection and ticks after queuing
 * a movement.
 */
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/MultiCCDriverChild.h"
#include "QZNet/Core/MultiContinuousControllerDriverBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/Core/Syscall.h"

#include <deque>
#include <memory>
#include <string>

namespace {

using Bytes = std::vector<UBYTE>;

// A rotary shared by three children "Multi Child 0" to "Multi Child 2".
class cTestMultiController : public cMultiContinuousControllerDriverBase
{
public:
    // Each child is set before SetEnabled names it by index. Tests that need no selection pass a
    // null source path.
    cTestMultiController(const char* sourcePath)
        : cMultiContinuousControllerDriverBase("Test Multi", 3, sourcePath)
    {
        for (UBYTE i = 0; i < 3; ++i) {
            const std::string name = "Multi Child " + std::to_string(i);
            SetChild(i, new cMultiCCDriverChild(this, i, name.c_str()));
            SetEnabled(i, true);
        }
    }
    // Unregistering here happens while mDeltas and the GetRotaryDelta override still exist; in the
    // base destructor both would be gone.
    ~cTestMultiController() override { Unregister(); }

    // Hands out one queued movement per call and 0 once the queue is empty, so an empty queue acts
    // as a rotary at rest.
    SBYTE GetRotaryDelta() override
    {
        ++mDeltaReads;
        if (mDeltas.empty())
            return 0;
        const SBYTE delta = mDeltas.front();
        mDeltas.pop_front();
        return delta;
    }

    std::deque<SBYTE> mDeltas;
    int mDeltaReads = 0;
};

} // namespace

class MultiControllerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mSelector = std::make_unique<cProbeNetObject>("Selector", 1);
        mListener = std::make_unique<cProbeNetObject>("Multi Listener", 3);
    }
    void DestroyObjects() override
    {
        mMulti.reset();
        mSelector.reset();
        mListener.reset();
    }

    // Creates the multi-controller with child 0 at 500 in 0..1023, child 1 at
    // 40 in 0..100, child 2 left at 0 in 0..0xFFFF, and links every child's
    // value to the listener's parameter of the same index.
    void Create(UBYTE initialSelection)
    {
        // Stored without reporting, before the multi-controller exists: the sync made with the
        // link then carries this value as the initial selection.
        mSelector->SetParameter(0x1000, Bytes{initialSelection}, false);
        mMulti = std::make_unique<cTestMultiController>("Selector");
        // Ranges come before values because a write is clamped to the range in force. They also
        // fix the scale factors the tests count on: 12 for child 0 and 1 for child 1.
        mMulti->SetRange(0, 0, 1023, false);
        mMulti->SetRange(1, 0, 100, false);
        Child(0)->WriteControllerValue(500);
        Child(1)->WriteControllerValue(40);
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Multi Child " + std::to_string(i);
            CreateAssignmentsUtility(name.c_str(), 0x1000, "Multi Listener", UWORD(0x1000 + i), false, 0, 0);
        }
        Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
        // The children's first tick only learns their values.
        Tick();
        // Drops what the set-up and the first tick sent, so later checks see only the traffic of
        // the test itself.
        mListener->ClearReceived();
    }

    cMultiCCDriverChild* Child(UBYTE index) { return mMulti->GetChild(index); }

    std::vector<Bytes> ValuesSentFor(int child)
    {
        return mListener->DataReceivedWithMethod(UWORD(0x1000 + child));
    }

    std::unique_ptr<cTestMultiController> mMulti;
    std::unique_ptr<cProbeNetObject> mSelector;
    std::unique_ptr<cProbeNetObject> mListener;
};

TEST_F(MultiControllerTest, RotaryScaleFactorFollowsTheSpan)
{
    mMulti = std::make_unique<cTestMultiController>(nullptr);
    struct sCase {
        UWORD mLower, mUpper;
        UWORD mFactor;
    };
    // The factors agree with three times the span divided by 256, rounded to nearest and held
    // between 1 and 256. A span of 1023 gives 11.99, so 12; 128 gives 1.5, so 2; 0xFFFF would give
    // 768 and is held at 256. An empty or reversed range gets the minimum of 1.
    const sCase cases[] = {
        {0, 0xFFFF, 256}, {0, 1023, 12}, {0, 100, 1}, {0, 0, 1},     {500, 400, 1},
        {0, 128, 2},      {0, 170, 2},   {0, 171, 2}, {0, 21845, 256}, {0, 8191, 96},
    };
    // A new child covers 0 to 0xFFFF.
    EXPECT_EQ(Child(2)->GetRotaryScaleFactor(), 256);
    EXPECT_EQ(Child(2)->GetLowerLimit(), 0);
    EXPECT_EQ(Child(2)->GetUpperLimit(), 0xFFFF);
    EXPECT_FALSE(Child(2)->GetLevelType());
    for (const sCase& c : cases) {
        mMulti->SetRange(0, c.mLower, c.mUpper, false);
        EXPECT_EQ(Child(0)->GetRotaryScaleFactor(), c.mFactor) << c.mLower << ".." << c.mUpper;
        // A range arriving as a message goes through WriteControllerRange: same factor.
        Child(1)->WriteControllerRange(c.mLower, c.mUpper, false);
        EXPECT_EQ(Child(1)->GetRotaryScaleFactor(), c.mFactor);
    }
    // An index beyond the children is ignored.
    mMulti->SetRange(3, 0, 10, false);
    mMulti->SetRange(200, 0, 10, false);
    mMulti->SetEnabled(200, false);
    EXPECT_EQ(mMulti->GetChild(3), nullptr);
}

TEST_F(MultiControllerTest, SelectionFollowsTheSourceThroughTheQueuedLink)
{
    Create(1);
    // The link was made with sync: the current selection arrived at once.
    EXPECT_EQ(mMulti->GetSelectedChild(), 1);
    // The true argument reports the change to subscribers; the multi-controller learns of it when
    // the pump delivers the message.
    mSelector->SetParameter(0x1000, Bytes{2}, true);
    Pump();
    EXPECT_EQ(mMulti->GetSelectedChild(), 2);

    ExpectError("Message too short");
    // A selection needs one byte. The empty message is logged and the earlier selection stays.
    mSelector->Send(0, mMulti->GetHandle(), 0x1000, Bytes{});
    Pump();
    EXPECT_EQ(mMulti->GetSelectedChild(), 2);
}

TEST_F(MultiControllerTest, OnlyTheSelectedChildTakesTheRotarysMovement)
{
    Create(0);
    mMulti->mDeltas = {2};
    Tick();
    // Child 0 has a factor of 12: 500 + 2 x 12 = 524, and the next movement gives 524 - 3 x 12 =
    // 488.
    EXPECT_EQ(Child(0)->GetValue(), 524);
    EXPECT_EQ(ValuesSentFor(0), std::vector<Bytes>{Word(524)});
    EXPECT_TRUE(ValuesSentFor(1).empty());

    mMulti->mDeltas = {-3};
    Tick();
    EXPECT_EQ(Child(0)->GetValue(), 488);

    // Changing the selection moves the effect; the first child keeps its value.
    mSelector->SetParameter(0x1000, Bytes{1}, true);
    // The new selection must be delivered before the tick, or the movement would still go to child
    // 0.
    Pump();
    mListener->ClearReceived();
    mMulti->mDeltas = {5};
    Tick();
    EXPECT_EQ(Child(0)->GetValue(), 488);
    // Child 1 has a factor of 1, so 5 counts move it from 40 to 45.
    EXPECT_EQ(Child(1)->GetValue(), 45);
    EXPECT_TRUE(ValuesSentFor(0).empty());
    EXPECT_EQ(ValuesSentFor(1), std::vector<Bytes>{Word(45)});

    // A selection naming no child moves nothing.
    mSelector->SetParameter(0x1000, Bytes{7}, true);
    Pump();
    mListener->ClearReceived();
    mMulti->mDeltas = {5};
    Tick();
    // With no child selected the rotary is not read and the movement stays in the queue, unlike
    // the movement of a disabled child, which is consumed.
    EXPECT_EQ(mMulti->mDeltas.size(), 1u);
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(MultiControllerTest, MovementIsClampedToTheChildsRange)
{
    Create(0);
    // 127 x 12 = 1524 would carry 500 to 2024; the result stops at 1023.
    mMulti->mDeltas = {127};
    Tick();
    EXPECT_EQ(Child(0)->GetValue(), 1023);
    mMulti->mDeltas = {-128, -128};
    Tick(2);
    EXPECT_EQ(Child(0)->GetValue(), 0);
    // The first -128 takes 1023 down to 0. The second changes nothing and sends nothing, so three
    // movements make two messages.
    EXPECT_EQ(ValuesSentFor(0), (std::vector<Bytes>{Word(1023), Word(0)}));

    // Full-range child: -128 x 256 is -32768, which must not wrap to a rise.
    mSelector->SetParameter(0x1000, Bytes{2}, true);
    Pump();
    Child(2)->WriteControllerValue(40000);
    mMulti->mDeltas = {-128};
    Tick();
    EXPECT_EQ(Child(2)->GetValue(), 40000 - 32768);
    // From 7232 each movement adds 127 x 256 = 32512: 39744 first, then 72256, which is held at
    // 65535. The third has to stay there.
    mMulti->mDeltas = {127, 127, 127};
    Tick(3);
    EXPECT_EQ(Child(2)->GetValue(), 0xFFFF);
}

TEST_F(MultiControllerTest, DisabledChildIgnoresTheMovement)
{
    Create(0);
    mMulti->SetEnabled(0, false);
    EXPECT_FALSE(mMulti->IsEnabled(0));
    mMulti->mDeltas = {4};
    Tick();
    EXPECT_EQ(Child(0)->GetValue(), 500);
    EXPECT_TRUE(mListener->Received().empty());
    // The movement was read (consumed), not kept for later.
    EXPECT_TRUE(mMulti->mDeltas.empty());
    mMulti->SetEnabled(0, true);
    Tick();
    EXPECT_EQ(Child(0)->GetValue(), 500);
}

TEST_F(MultiControllerTest, LevelTypeChildAtItsLowerLimitReadsZero)
{
    Create(1);
    mMulti->SetRange(1, 50, 100, true);
    Child(1)->WriteControllerValue(50);
    // For a level type the lower limit reads as 0, while 51, one above it, reads as itself. With
    // the type off, 50 reads as 50 again.
    EXPECT_EQ(mMulti->ReadControllerValue(1), 0);
    Child(1)->WriteControllerValue(51);
    EXPECT_EQ(mMulti->ReadControllerValue(1), 51);
    mMulti->SetRange(1, 50, 100, false);
    Child(1)->WriteControllerValue(50);
    EXPECT_EQ(mMulti->ReadControllerValue(1), 50);
    // Writes are clamped into the child's range.
    Child(1)->WriteControllerValue(10);
    EXPECT_EQ(Child(1)->GetValue(), 50);
    Child(1)->WriteControllerValue(1000);
    EXPECT_EQ(Child(1)->GetValue(), 100);
    // Children are never touched.
    EXPECT_EQ(Child(1)->ReadControllerTouched(), 0);
}

TEST_F(MultiControllerTest, ValueSetOverTheNetworkIsClampedByTheChild)
{
    Create(2);
    // The message goes to the child's own controller. Child 2 is selected, so child 0 takes a
    // network value regardless of the selection, and child and controller must agree on the
    // clamped result.
    mListener->Send(0, Child(0)->GetController()->GetHandle(), 0x1000, Word(5000));
    Pump();
    EXPECT_EQ(Child(0)->GetValue(), 1023);
    EXPECT_EQ(Child(0)->GetController()->GetValue(), 1023);
}

TEST_F(MultiControllerTest, LedBarCountIsKeptForADerivedDriver)
{
    mMulti = std::make_unique<cTestMultiController>(nullptr);
    EXPECT_EQ(Child(0)->GetNumberOfLEDBarLEDs(), 0);
    Child(0)->SetNumberOfLEDBarLEDs(15);
    EXPECT_EQ(Child(0)->GetNumberOfLEDBarLEDs(), 15);
    EXPECT_EQ(Child(0)->GetIndex(), 0);
    EXPECT_EQ(Child(2)->GetIndex(), 2);
}
