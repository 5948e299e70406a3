/*
 * Checks a rotary whose controller reports on 0x1005 whether anyone listens to its other
 * parameters. The watcher is linked to that parameter in SetUp, while the tests add and remove two
 * listeners. Reports go out on a tick and not when a link changes, so each check links first, then
 * ticks, then reads Watched. A second test makes sure that deltas and values still reach the
 * listeners.
 */
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "support/QueuedDeltaDriver.h"

#include "KRX/Surface/Core/ContinuousControllerWithDeltaAndInformWatch.h"
#include "KRX/Surface/Core/ContinuousControllerWithDeltaAndInformWatchDriver.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <memory>

namespace {

class cTestWatchRotaryDriver : public cQueuedDeltaDriver<cContinuousControllerWithDeltaAndInformWatchDriver>
{
public:
    explicit cTestWatchRotaryDriver(const char* name)
        : cQueuedDeltaDriver<cContinuousControllerWithDeltaAndInformWatchDriver>(name, 0, 1023, false)
    {
    }
};

} // namespace

class InformWatchRotaryTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mRotary = std::make_unique<cTestWatchRotaryDriver>("Control Surface HPF Rotary");
        mWatcher = std::make_unique<cProbeNetObject>("Rotary Watcher");
        mFirst = std::make_unique<cProbeNetObject>("Rotary Listener 1");
        mSecond = std::make_unique<cProbeNetObject>("Rotary Listener 2");
        Link(0x1005, "Rotary Watcher", 0);
    }
    void DestroyObjects() override
    {
        mRotary.reset();
        mWatcher.reset();
        mFirst.reset();
        mSecond.reset();
    }

    // Makes a link when remove is 0 and takes it away when it is 1. Whatever the parameter, it
    // arrives at the listener as method 0x1000. Pump lets the link finish, which the check for a
    // busy system builder confirms.
    void Link(UWORD parameter, const char* listener, UBYTE remove)
    {
        CreateAssignmentsUtility("Control Surface HPF Rotary", parameter, listener, 0x1000, false, remove, 0);
        Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
    }
    // What the watcher was told since the last call.
    std::vector<std::vector<UBYTE>> Watched()
    {
        std::vector<std::vector<UBYTE>> out;
        for (const cQZNetMessage& message : mWatcher->ReceivedWithMethod(0x1000)) {
            EXPECT_EQ(message.mSource, mRotary->GetWatchController()->GetHandle());
            out.push_back(cProbeNetObject::Bytes(message));
        }
        // Clearing here makes each call return just what is new, so an empty result means that
        // nothing was told in between.
        mWatcher->ClearReceived();
        return out;
    }

    std::unique_ptr<cTestWatchRotaryDriver> mRotary;
    std::unique_ptr<cProbeNetObject> mWatcher, mFirst, mSecond;
};

TEST_F(InformWatchRotaryTest, TellsWhenTheFirstListenerComesAndTheLastGoes)
{
    typedef std::vector<std::vector<UBYTE>> tWatched;
    ASSERT_EQ(mRotary->GetAudioObject(), mRotary->GetWatchController());
    // Six parameters starting at 0x1000 end at 0x1005, the one that reports.
    EXPECT_EQ(mRotary->GetWatchController()->GetNumberOfParameters(), 6);

    // Subscribers of 0x1005 itself do not count.
    Tick(2);
    EXPECT_EQ(Watched(), tWatched{});

    Link(0x1000, "Rotary Listener 1", 0);
    EXPECT_EQ(Watched(), tWatched{}); // only a tick tells
    Tick();
    EXPECT_EQ(Watched(), (tWatched{{1}}));
    EXPECT_EQ(mRotary->GetWatchController()->GetWatchCount(), 1);

    // The count goes from 1 to 2 and later back to 1. The watcher hears nothing of either, as it
    // is told only when the count leaves or reaches zero.
    Link(0x1004, "Rotary Listener 2", 0);
    Tick(2);
    EXPECT_EQ(Watched(), tWatched{});
    EXPECT_EQ(mRotary->GetWatchController()->GetWatchCount(), 2);

    Link(0x1000, "Rotary Listener 1", 1);
    Tick();
    EXPECT_EQ(Watched(), tWatched{});
    Link(0x1004, "Rotary Listener 2", 1);
    Tick();
    EXPECT_EQ(Watched(), (tWatched{{0}}));
    EXPECT_EQ(mRotary->GetWatchController()->GetWatchCount(), 0);

    // A link made and removed between two ticks is never seen.
    Link(0x1004, "Rotary Listener 2", 0);
    // The count is 0 again by the next tick, the same as at the last one, so there is nothing to
    // report.
    Link(0x1004, "Rotary Listener 2", 1);
    Tick(2);
    EXPECT_EQ(Watched(), tWatched{});
}

TEST_F(InformWatchRotaryTest, StillSendsDeltasAndValues)
{
    Link(0x1004, "Rotary Listener 1", 0);
    Tick(); // watched, and the first tick learns the device's value
    // One delta is queued and the device is moved as well, so a single tick has to serve both
    // kinds of listener: the first gets the delta 5, the second the value 300, which is 0x012C.
    mRotary->mDeltas = {5};
    mRotary->mDevice = 300;
    Link(0x1000, "Rotary Listener 2", 0);
    mFirst->ClearReceived();
    Tick();
    auto deltas = mFirst->ReceivedWithMethod(0x1000);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(deltas[0]), (std::vector<UBYTE>{0x00, 0x05}));
    auto values = mSecond->ReceivedWithMethod(0x1000);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(values[0]), (std::vector<UBYTE>{0x01, 0x2C}));
    // One report for two listeners: the second joined while the rotary was already watched.
    EXPECT_EQ(Watched(), (std::vector<std::vector<UBYTE>>{{1}}));
}
