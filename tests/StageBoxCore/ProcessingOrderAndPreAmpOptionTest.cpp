#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"
#include "KRX/StageBox/Core/Processing/ProcessingOrderingSelect.h"

#include "AudioObjectTestSupport.h"

namespace {

class ProcessingOrderTest : public cProcessingTest
{
};

TEST_F(ProcessingOrderTest, TheOrderFlagIsStoredWrittenAndPassedOn)
{
    const UWORD address = UWORD(mInput->GetCompSideChainFlagBase(7) + 2);
    auto* driver = Own(std::make_unique<cProcessingOrderingSelectDriver>("Processing Ordering Select, Input Channel 08",
                                                                         *mStorage, mInput.get(), address));
    cProcessingOrderingSelect* select = driver->GetSelect();
    EXPECT_TRUE(select->GetPEQComp()) << "a fresh image puts the EQ first";
    ExpectWrites(Writes(eFPGAInputProcessor), {W(address, {0x10000000})});
    cProbeNetObject* ui = Probe("Order UI", 1);
    cProbeNetObject* right = Probe("Right Order", 1);
    Listen("Processing Ordering Select, Input Channel 08", ui, 4096, 1);
    Listen("Processing Ordering Select, Input Channel 08", right, 4096, 1);

    // By parameter: written and passed on every time, the same value included.
    for (UBYTE value : {UBYTE(0), UBYTE(0), UBYTE(1)}) {
        mSink.Clear();
        right->ClearReceived();
        Send(ui, select, 4096, {value});
        ExpectWrites(Writes(eFPGAInputProcessor), {W(address, {value ? 0x10000000u : 0u})});
        EXPECT_EQ(Params(right).size(), 1u);
        EXPECT_TRUE(Params(ui).empty());
    }
    // By status block: only a change writes and tells everyone.
    mSink.Clear();
    Send(ui, select, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_TRUE(Writes(eFPGAInputProcessor).empty());
    Send(ui, select, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_FALSE(select->GetPEQComp());
    EXPECT_EQ(Params(ui).size(), 1u);
    ExpectError("Processing Order Select Version Mismatch");
    Send(ui, select, M_ALL_SET_CURRENT_STORE, {2, 1});
    driver->SetRecallFilter(true);
    Send(ui, select, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    EXPECT_FALSE(select->GetPEQComp());
    driver->Reset();
    EXPECT_TRUE(select->GetPEQComp());
    Send(ui, select, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(ui->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{1, 1}));

    // A restart writes the stored flag.
    Send(ui, select, 4096, {0});
    mOwned.clear();
    mProbes.clear();
    OpenStorage();
    mSink.Clear();
    auto* again = Own(std::make_unique<cProcessingOrderingSelectDriver>("Processing Ordering Select, Input Channel 08",
                                                                        *mStorage, mInput.get(), address));
    EXPECT_FALSE(again->GetSelect()->GetPEQComp());
    ExpectWrites(Writes(eFPGAInputProcessor), {W(address, {0})});
}

TEST_F(ProcessingOrderTest, PreAmpOptionsAreSetClearedAndResetPerPair)
{
    auto* manager = Own(std::make_unique<cPreAmpOptionManager>(*mStorage));
    cProbeNetObject* ui = Probe("Preamp UI", 128);
    Listen("PreAmp Option Manager", ui, 4096, 128);
    Send(ui, manager, 4096 + 3, {1});
    EXPECT_TRUE(manager->GetInputPreAmpTrimOnSurface(3));
    EXPECT_FALSE(manager->GetInputPreAmpTrimOnSurface(200));
    Send(ui, manager, cPreAmpOptionManager::kSetAll, {0});
    EXPECT_TRUE(Params(ui).empty());
    Send(ui, manager, cPreAmpOptionManager::kSetAll, {1});
    EXPECT_EQ(Params(ui).size(), 127u) << "all but input 3, which was set";
    EXPECT_EQ(Params(ui).front().mMethod, 4096);
    ui->ClearReceived();
    manager->ResetStereoPair(126);
    manager->ResetStereoPair(126);
    Pump();
    EXPECT_EQ(Params(ui).size(), 4u) << "sent whether or not they changed";
    EXPECT_FALSE(manager->GetInputPreAmpTrimOnSurface(127));
    ui->ClearReceived();
    Send(ui, manager, cPreAmpOptionManager::kClearAll, {1});
    EXPECT_EQ(Params(ui).size(), 126u);
    ExpectError("Message too short: \"PreAmp Option Manager\" Method: 256");
    Send(ui, manager, cPreAmpOptionManager::kSetAll, {});
    AllowError("PreAmp Option Manager");
    Send(ui, manager, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_TRUE(ui->ReceivedWithMethod(M_REPLY_OK).empty()) << "no status block";
}

} // namespace

TEST_F(ProcessingOrderTest, AnOrderFlagArrivingEmptyIsRefused)
{
    auto* driver = Own(std::make_unique<cProcessingOrderingSelectDriver>(
        "Processing Ordering Select, Input Channel 01", *mStorage, mInput.get(), UWORD(mInput->GetCompSideChainFlagBase(0) + 2)));
    mSink.Clear();
    ExpectRefusedWhenShort(Probe("Order UI", 1), driver->GetSelect(), {{4096, 1}});
    EXPECT_TRUE(driver->GetSelect()->GetPEQComp());
    EXPECT_TRUE(mSink.FDSPWrites().empty());
}
