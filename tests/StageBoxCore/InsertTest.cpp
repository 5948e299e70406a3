#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Processing/InsertDriver.h"
#include "KRX/StageBox/Core/Processing/InsertIntermediate.h"
#include "KRX/StageBox/Core/Processing/InsertNetObject.h"

#include "AudioObjectTestSupport.h"

namespace {

constexpr UWORD kSend = 54, kReturn = 56, kBypass = 58;

class InsertTest : public cProcessingTest
{
protected:
    cInsertNetObject* Make(const char* name = "Insert 1, Input Channel 01", bool force = false)
    {
        mDriver = Own(std::make_unique<cInsertDriver>(name, *mStorage, mInput.get(), kSend, kReturn, kBypass, force));
        return mDriver->GetInsert();
    }
    // The writes of the next n ticks.
    std::vector<cUSBRecordingSink::sFDSPWrite> TickWrites(int n = 1)
    {
        mSink.Clear();
        Tick(n);
        return Writes(eFPGAInputProcessor);
    }
    static std::vector<cUSBRecordingSink::sFDSPWrite> Muted()
    {
        const ULONG mute = ULONG(gCoeffLookup.GetCoeff(-16384, 0, 0));
        return {W(kReturn, {mute}), W(kBypass, {mute})};
    }
    cInsertDriver* mDriver = nullptr;
};

TEST_F(InsertTest, TheSwitchMutesOnTheFirstTickAndWritesThePathOnTheFourth)
{
    cInsertNetObject* insert = Make();
    EXPECT_FALSE(insert->IsAssigned());
    EXPECT_FALSE(insert->IsBypassed());
    EXPECT_TRUE(insert->IsProfessional());
    ExpectWrites(TickWrites(), Muted());
    EXPECT_TRUE(TickWrites(2).empty());
    // Unassigned: the dry path, the send kept at the professional level.
    ExpectWrites(TickWrites(), {W(kReturn, {0}), W(kBypass, {0x10000000}), W(kSend, {0x40000000})});
    EXPECT_TRUE(TickWrites(3).empty());

    // A change while the switch runs starts it again.
    mDriver->AssignInsert(true);
    Tick(2);
    mDriver->AssignInsert(false);
    mDriver->AssignInsert(true);
    ExpectWrites(TickWrites(), Muted());
    EXPECT_TRUE(TickWrites(2).empty());
    ExpectWrites(TickWrites(), {W(kReturn, {0x04000000}), W(kSend, {0x40000000}), W(kBypass, {0})});
}

struct sPathCase
{
    bool mAssigned, mBypass, mProfessional;
    std::vector<std::pair<UWORD, ULONG>> mWrites;
};

TEST_F(InsertTest, EverySignalPathWritesItsThreeCoefficientsInOrder)
{
    Make();
    const sPathCase cases[] = {
        {true, false, true, {{kReturn, 0x04000000}, {kSend, 0x40000000}, {kBypass, 0}}},
        {true, false, false, {{kReturn, 0x0F8967FE}, {kSend, 0x107A213C}, {kBypass, 0}}},
        {true, true, true, {{kReturn, 0}, {kBypass, 0x10000000}, {kSend, 0x40000000}}},
        {true, true, false, {{kReturn, 0}, {kBypass, 0x10000000}, {kSend, 0x107A213C}}},
        {false, false, false, {{kReturn, 0}, {kBypass, 0x10000000}, {kSend, 0x107A213C}}},
    };
    for (const sPathCase& c : cases) {
        mSink.Clear();
        mDriver->SetBypassAndLevel(c.mAssigned, c.mBypass, c.mProfessional);
        std::vector<cUSBRecordingSink::sFDSPWrite> expected;
        for (const auto& w : c.mWrites)
            expected.push_back(W(w.first, {w.second}));
        ExpectWrites(Writes(eFPGAInputProcessor), expected);
    }
    auto none = Own(std::make_unique<cInsertDriver>("Insert, Nowhere", *mStorage, nullptr, 1, 2, 3, false));
    mSink.Clear();
    none->SetBypassAndLevel(true, false, true);
    none->MuteReturn(-16384);
    EXPECT_TRUE(mSink.FDSPWrites().empty());
}

TEST_F(InsertTest, MessagesStatusAndReset)
{
    cInsertNetObject* insert = Make();
    Tick(4);
    cProbeNetObject* ui = Probe("Insert UI", 3);
    cProbeNetObject* other = Probe("Insert Other", 3);
    Listen("Insert 1, Input Channel 01", ui, 4096, 3);
    Listen("Insert 1, Input Channel 01", other, 4096, 3);

    ExpectError("Insert needs to be assigned via the channel mapper");
    Send(ui, insert, cInsertNetObject::kAssigned, {1});
    EXPECT_FALSE(insert->IsAssigned());

    // The same bypass by message still switches and is passed on, not back.
    Send(ui, insert, cInsertNetObject::kBypass, {0});
    EXPECT_EQ(other->ReceivedWithMethod(cInsertNetObject::kBypass).size(), 1u);
    EXPECT_TRUE(ui->ReceivedWithMethod(cInsertNetObject::kBypass).empty());
    ExpectWrites(TickWrites(), Muted());
    Tick(3);

    // The same by status block does nothing; a change switches and tells everyone.
    other->ClearReceived();
    Send(ui, insert, M_ALL_SET_CURRENT_STORE, {1, 0, 1});
    EXPECT_TRUE(Params(other).empty());
    EXPECT_TRUE(TickWrites().empty());
    Send(ui, insert, M_ALL_SET_CURRENT_STORE, {1, 1, 0});
    ASSERT_EQ(Params(other).size(), 2u);
    EXPECT_EQ(Params(other)[0].mMethod, cInsertNetObject::kBypass);
    EXPECT_EQ(Params(other)[1].mMethod, cInsertNetObject::kProfessional);
    EXPECT_EQ(Params(ui).size(), 2u) << "nobody is skipped";
    ExpectWrites(TickWrites(), Muted());
    Tick(3);

    insert->SetRecallFilter(true);
    Send(ui, insert, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 1});
    EXPECT_TRUE(insert->IsBypassed());
    ExpectError("insert version mismatch");
    Send(ui, insert, M_ALL_SET_CURRENT_STORE, {2, 0, 1});
    ExpectError("Message too short: \"Insert 1, Input Channel 01\" Method: 10");
    Send(ui, insert, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_TRUE(insert->IsBypassed());
    ui->ClearReceived();
    Send(ui, insert, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(ui->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{1, 1, 0}));

    // Reset puts the defaults on the hardware and tells the subscribers.
    other->ClearReceived();
    mDriver->Reset();
    Pump();
    EXPECT_FALSE(insert->IsBypassed());
    EXPECT_TRUE(insert->IsProfessional());
    EXPECT_EQ(Params(other).size(), 2u);
    ExpectWrites(TickWrites(), Muted());
    Send(ui, insert, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1, 1});
    EXPECT_TRUE(insert->IsBypassed()) << "reset clears the recall filter";

    // Stored across a restart.
    mOwned.clear();
    mProbes.clear();
    OpenStorage();
    EXPECT_TRUE(Make()->IsBypassed());
}

TEST_F(InsertTest, TheIntermediateRelaysToBothHalvesButNotTheAssignment)
{
    cInsertNetObject* left = Make("Insert 1, Input Channel 03");
    auto right = Own(std::make_unique<cInsertDriver>("Insert 1, Input Channel 04", *mStorage, mInput.get(), 1, 2, 3,
                                                     false));
    auto* intermediate = Own(std::make_unique<cInsertIntermediate>("Insert 1, Input Channel 03 - Intermediate",
                                                                   "Insert 1, Input Channel 03",
                                                                   "Insert 1, Input Channel 04"));
    LinkAll();
    cProbeNetObject* selector = Probe("Selector", 3);
    ExpectRefusedWhenShort(selector, intermediate, {{0x1000, 1}, {0x1001, 1}, {0x1002, 1}});
    Send(selector, intermediate, cInsertNetObject::kBypass, {1});
    EXPECT_TRUE(left->IsBypassed());
    EXPECT_TRUE(right->GetInsert()->IsBypassed());
    mDriver->AssignInsert(true);
    Pump();
    EXPECT_TRUE(intermediate->GetValue(0));
    EXPECT_FALSE(right->GetInsert()->IsAssigned());
}

} // namespace
