// The send source selectors and the pick-off index they give the input mixer.
#include "KRX/StageBox/Core/Mixers/SendSourceSelectDriver.h"

#include "MixerTestSupport.h"

namespace {

// Fixture with two probes: the desk sends the changes and the screen listens. Selectors are made
// by each test, because building an active one already writes pick-off words to the mixer.
class SendSourceSelectTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        Build();
        mDesk = Probe("Desk", 0);
        mScreen = Probe("Screen", 0);
    }
    // The fixture owns the driver and the driver hands out the selector, so tests must not delete
    // the returned pointer. The mix number is zero-based: Mono Aux 01 is mix 6.
    cSendSourceSelect* Make(const char* name, UBYTE mix, bool inactive = false)
    {
        auto driver = Own(std::make_unique<cSendSourceSelectDriver>(name, mix, *mStorage, mDriver.get(), inactive));
        return driver->GetSendSourceSelect();
    }
    // The pick-off index carried by the words written for a bus.
    std::vector<ULONG> Indexes(UBYTE bus) const
    {
        // Keeps the words in write order and matches each address against the 128 inputs of the
        // bus. The pick-off sits in the low three bits, so words for other buses and the remaining
        // bits are dropped.
        std::vector<ULONG> out;
        for (const auto& w : MixerWords())
            for (UBYTE input = 0; input < 128; ++input)
                if (w.first == Address(input, bus))
                    out.push_back(w.second & 7);
        return out;
    }

    cProbeNetObject* mDesk = nullptr;
    cProbeNetObject* mScreen = nullptr;
};

} // namespace

TEST_F(SendSourceSelectTest, FreshSelectorPicksOffAfterTheDelay)
{
    cSendSourceSelect* select = Make("Send Source Select, Mono Group 01 ", 0);
    EXPECT_STREQ(select->GetObjectName(), "Send Source Select, Mono Group 01 ");
    EXPECT_EQ(select->GetSource(), eInputSourcePostDelay);
    EXPECT_EQ(mDriver->GetSendSourcePoint(0), eInputSendPostDelay);
    // Two numberings meet here: the selector stores source point 7, while the mixer words carry
    // pick-off index 3. Building the selector writes one word for each of the 128 inputs.
    EXPECT_EQ(Indexes(0), std::vector<ULONG>(128, 3));

    Send(mDesk, select, M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(mDesk->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(mDesk->ReceivedWithMethod(M_REPLY_OK)[0]), (tBytes{1, 7}));
}

TEST_F(SendSourceSelectTest, PointsMapOntoThePickOffs)
{
    cSendSourceSelect* select = Make("Send Source Select, Mono Aux 01 ", 6);
    Listen(select->GetObjectName(), mScreen, cSendSourceSelect::M_SOURCE_POINT, 1);
    // The desk is linked too, so that its empty inbox in the loop shows that a sender is not told
    // of its own change.
    Listen(select->GetObjectName(), mDesk, cSendSourceSelect::M_SOURCE_POINT, 1);
    const struct {
        UBYTE mPoint;
        eInputMixSendSourceIndex mIndex;
        const char* mLog;
    } rows[] = {{0, eInputSendPostPreamp, nullptr},
                {1, eInputSendPostPreamp, "Invalid Mix Send Source - Source: 1. Setting to PostPreamp"},
                {2, eInputSendPostPreamp, "Invalid Mix Send Source - Source: 2. Setting to PostPreamp"},
                {3, eInputSendPostInsertAReturn, nullptr},
                {4, eInputSendPostPEQ, nullptr},
                {5, eInputSendPostPEQ, "Invalid Mix Send Source - Source: 5. Setting to PostPEQ"},
                {6, eInputSendPostPEQ, "Invalid Mix Send Source - Source: 6. Setting to PostPEQ"},
                {7, eInputSendPostDelay, nullptr},
                // Outside 0 to 7: stored and reported as received, picked off after the delay.
                {9, eInputSendPostDelay, "Unhandled Mix Send Source - Source: 9"}};
    // Eight points fold onto four pick-offs: 0 to 2, 3, 4 to 6, and 7. The rows build on one
    // another, and a point that keeps the previous pick-off, such as 1 after 0, still rewrites the
    // bus.
    for (const auto& r : rows) {
        // Emptied for every row; otherwise the count of 128 words would include those of earlier
        // rows.
        mSink.Clear();
        mScreen->ClearReceived();
        if (r.mLog)
            ExpectError(r.mLog);
        Send(mDesk, select, cSendSourceSelect::M_SOURCE_POINT, {r.mPoint});
        VerifyAndClearErrors();
        // The point is kept as received even when it is mapped elsewhere: 5 stays 5 although the
        // mixer picks off after the PEQ.
        EXPECT_EQ(int(select->GetSource()), r.mPoint);
        EXPECT_EQ(mDriver->GetSendSourcePoint(6), r.mIndex) << int(r.mPoint);
        // Bus 6's 128 words, no other bus.
        EXPECT_EQ(Indexes(6), std::vector<ULONG>(128, ULONG(r.mIndex))) << int(r.mPoint);
        EXPECT_EQ(MixerWords().size(), 128u);
        ASSERT_EQ(Params(mScreen).size(), 1u);
        EXPECT_EQ(Params(mScreen)[0].GetDataBufferUBYTE(0), r.mPoint);
        EXPECT_TRUE(Params(mDesk).empty());
    }
}

TEST_F(SendSourceSelectTest, StatusRecallFilterAndDefaults)
{
    cSendSourceSelect* select = Make("Send Source Select, Main 01 Left", 12);
    Listen(select->GetObjectName(), mScreen, cSendSourceSelect::M_SOURCE_POINT, 1);
    Listen(select->GetObjectName(), mDesk, cSendSourceSelect::M_SOURCE_POINT, 1);

    // The stored point: nobody told.
    Send(mDesk, select, M_ALL_SET_CURRENT_STORE, {1, 7});
    EXPECT_TRUE(Params(mScreen).empty());
    // Another point: everybody, the sender included.
    Send(mDesk, select, M_ALL_SET_CURRENT_STORE, {1, 4});
    EXPECT_EQ(Params(mScreen).size(), 1u);
    EXPECT_EQ(Params(mDesk).size(), 1u);
    EXPECT_EQ(mDriver->GetSendSourcePoint(12), eInputSendPostPEQ);

    // The recall filter holds back only the conditional store: {1, 0} is ignored in that form and
    // accepted in the plain form that follows.
    select->SetRecallFilter(true);
    Send(mDesk, select, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0});
    EXPECT_EQ(select->GetSource(), eInputSourcePostPEQ);
    Send(mDesk, select, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(select->GetSource(), eInputSourcePostPreamp);
    select->SetRecallFilter(false);
    Send(mDesk, select, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 3});
    EXPECT_EQ(select->GetSource(), eInputSourcePostInsertAReturn);

    ExpectError("SetStatus - version mismatch");
    // The first byte is the version. Neither a status of version 2 nor one without its point byte
    // may alter the source, which stays at point 3 from the last accepted recall.
    Send(mDesk, select, M_ALL_SET_CURRENT_STORE, {2, 7});
    ExpectError("Message too short: \"Send Source Select, Main 01 Left\"");
    Send(mDesk, select, M_ALL_SET_CURRENT_STORE, {1});
    EXPECT_EQ(select->GetSource(), eInputSourcePostInsertAReturn);

    // Load defaults informs even when already at 7.
    Send(mDesk, select, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // The first load moved the point from 3 to 7. Clearing here leaves just the second load, which
    // changes nothing and must still inform.
    mScreen->ClearReceived();
    Send(mDesk, select, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    ASSERT_EQ(Params(mScreen).size(), 1u);
    EXPECT_EQ(Params(mScreen)[0].GetDataBufferUBYTE(0), 7);

    // A reset clears the recall filter.
    select->SetRecallFilter(true);
    select->Reset();
    EXPECT_FALSE(select->GetRecallFilter());
}

TEST_F(SendSourceSelectTest, InactiveSelectorsNeverReachTheInputMixer)
{
    cSendSourceSelect* unused = Make("Send Source Select, Unused 40 ", 39, true);
    // An active selector would have written 128 words on construction.
    EXPECT_TRUE(MixerWords().empty());
    Send(mDesk, unused, cSendSourceSelect::M_SOURCE_POINT, {0});
    EXPECT_EQ(unused->GetSource(), eInputSourcePostPreamp);
    // The selector stores the new source, but the driver's point for mix 39 keeps its default.
    EXPECT_EQ(mDriver->GetSendSourcePoint(39), eInputSendPostDelay);
    EXPECT_TRUE(MixerWords().empty());

    // Mix 64 is one past the last valid number. The selector is built all the same but makes
    // itself inactive, although the inactive argument was left false.
    ExpectError("MixNumber out of range: 64");
    cSendSourceSelect* beyond = Make("Send Source Select, Unused 65 ", 64);
    EXPECT_TRUE(beyond->IsInactive());
    Send(mDesk, beyond, cSendSourceSelect::M_SOURCE_POINT, {4});
    EXPECT_TRUE(MixerWords().empty());

    // An active selector beside them still works.
    cSendSourceSelect* aux = Make("Send Source Select, Mono Aux 02 ", 7);
    Send(mDesk, aux, cSendSourceSelect::M_SOURCE_POINT, {3});
    EXPECT_EQ(mDriver->GetSendSourcePoint(7), eInputSendPostInsertAReturn);
}
