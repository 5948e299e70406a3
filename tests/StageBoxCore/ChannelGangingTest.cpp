/*
 * Tests the ganging master through the messages a client sends it and the replies, listener
 * traffic and parameter changes that come out. The fixture builds an identity object holding the
 * stereo pairs and mixer layout, then the ganging master on the same storage, and rebuilds both to
 * imitate a restart. Gangs go in one by one as byte records or all together as a status block.
 * Links are judged by changing a parameter on one probe and looking for it on another, with
 * LinkAll run after each change to the links.
 */
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"

#include "AudioObjectTestSupport.h"
#include "support/MixerConfigurations.h"

#include <string>

namespace {

// Gang g is set with method kGang + g, so the sixteen gangs take 0x1000 to 0x100F.
constexpr UWORD kGang = 0x1000;

// Builds one gang record: the type byte, kMembers member slots, then one flag byte per attribute.
// Unused slots hold 255 because 0 is a valid channel; Record(1, {2, 5}, {}) starts 1, 2, 5, 255.
// Members beyond kMembers are left out.
tBytes Record(UBYTE type, std::vector<UBYTE> members, std::vector<int> attributes)
{
    tBytes bytes(cChannelGangingMaster::kRecordLength, 0);
    bytes[0] = type;
    for (int i = 0; i < sChannelGang::kMembers; ++i)
        bytes[1 + i] = i < int(members.size()) ? members[i] : 255;
    for (int a : attributes)
        bytes[1 + sChannelGang::kMembers + a] = 1;
    return bytes;
}

// Type 0 without members is an unused gang, yet two attribute flags are already set, so an
// all-zero record does not match a fresh one.
tBytes DefaultRecord() { return Record(0, {}, {sChannelGang::sAttributes::eFader, sChannelGang::sAttributes::eMute}); }

class ChannelGangingTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        mClient = Probe("Gang Client", 0);
        mIdentity = std::make_unique<cNolbaIdentification>(nullptr, *mStorage);
        // Inputs 0 and 1 are a stereo pair; five mono auxes.
        tBytes pairs(64, 0);
        // One byte per stereo pair: entry p covers inputs 2p and 2p + 1.
        pairs[0] = 1;
        Send(mClient, mIdentity.get(), 4099, pairs);
        SetMixerConfiguration(5);
        Make();
    }
    void DestroyObjects() override
    {
        mGanging.reset();
        mIdentity.reset();
        cProcessingTest::DestroyObjects();
    }
    void Make()
    {
        // Assigning make_unique alone would build the new master before destroying the old,
        // leaving two alive on the same storage for a moment.
        mGanging.reset();
        mGanging = std::make_unique<cChannelGangingMaster>(*mStorage);
        Pump();
    }
    // A restart of the rack: the image is mapped again and both objects take their blocks anew.
    void Restart()
    {
        mGanging.reset();
        mIdentity.reset();
        // The storage is opened again only when neither object is left on the old mapping; the
        // identity object then comes first, as in SetUp.
        OpenStorage();
        mIdentity = std::make_unique<cNolbaIdentification>(nullptr, *mStorage);
        Make();
    }
    void SetMixerConfiguration(UBYTE monoAuxes)
    {
        // Only the number of mono auxes varies; the two groups ahead of them put aux a at mix 2 +
        // a.
        const sMixerConfigurationSettings c = MakeMixerConfiguration(2, 0, 0, 0, monoAuxes, 0, eMainMixLR, 1, 0, 0);
        mIdentity->SetMixerConfiguration(c);
    }
    tBytes Status()
    {
        mClient->ClearReceived();
        Send(mClient, mGanging.get(), M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mClient->DataReceivedWithMethod(M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? tBytes() : replies[0];
    }
    // Gangs not listed are filled with DefaultRecord, so one version byte and 16 records of 30
    // bytes always make 481.
    static tBytes StatusOf(const std::vector<tBytes>& gangs)
    {
        tBytes status{1};
        for (int g = 0; g < 16; ++g) {
            const tBytes r = g < int(gangs.size()) ? gangs[g] : DefaultRecord();
            status.insert(status.end(), r.begin(), r.end());
        }
        return status;
    }
    // True when a change of `parameter` on `from` reaches `to` over a gang link.
    bool Reaches(cProbeNetObject* from, cProbeNetObject* to, UWORD parameter)
    {
        to->ClearReceived();
        from->SetParameter(parameter, {0x12, 0x34}, true);
        Pump();
        return !to->ReceivedWithMethod(parameter).empty();
    }

    cProbeNetObject* mClient = nullptr;
    std::unique_ptr<cNolbaIdentification> mIdentity;
    std::unique_ptr<cChannelGangingMaster> mGanging;
};

TEST_F(ChannelGangingTest, AFreshImageHoldsSixteenEmptyGangsWithFaderAndMuteAndARestartKeepsThem)
{
    EXPECT_STREQ(mGanging->GetObjectName(), "Channel Ganging");
    EXPECT_EQ(mGanging->GetNumberOfParameters(), 16);
    EXPECT_EQ(Status(), StatusOf({}));
    EXPECT_EQ(Status().size(), 481u);

    Send(mClient, mGanging.get(), kGang + 4, Record(4, {0, 1}, {sChannelGang::sAttributes::eFader}));
    Restart();
    EXPECT_EQ(Status(), StatusOf({DefaultRecord(), DefaultRecord(), DefaultRecord(), DefaultRecord(),
                                  Record(4, {0, 1}, {sChannelGang::sAttributes::eFader})}));

    ExpectError("GangNumber - out-of-bounds");
    EXPECT_EQ(mGanging->GetGang(16), nullptr);
}

TEST_F(ChannelGangingTest, TheRightInputOfAStereoPairIsNoMember)
{
    cProbeNetObject* listener = Probe("Gang Listener", 0);
    Listen("Channel Ganging", listener, kGang + 3, 1);

    // Inputs 1, 2 and 5 while 0 and 1 are a pair: input 1 is dropped, and
    // the pair's left input 0, never named, does not join.
    const tBytes sent = Record(1, {1, 2, 5}, {});
    Send(mClient, mGanging.get(), kGang + 3, sent);
    const sChannelGang* gang = mGanging->GetGang(3);
    ASSERT_NE(gang, nullptr);
    // A dropped member leaves 255 in its own slot; the others do not move up.
    EXPECT_EQ(tBytes(gang->mMembers, gang->mMembers + 4), (tBytes{255, 2, 5, 255}));
    EXPECT_FALSE(mGanging->IsInputInGang(0));
    // The corrected gang first, then the message as received.
    EXPECT_EQ(listener->DataReceivedWithMethod(kGang + 3), (std::vector<tBytes>{Record(1, {255, 2, 5}, {}), sent}));

    // A pair made later of a member (the right input 9) and an input that is
    // none (8): the member is dropped, and the pair does not join.
    Send(mClient, mGanging.get(), kGang + 3, Record(1, {2, 9}, {}));
    // The message carries the map of all 64 pairs, so pair 0 has to be set again to stay a pair.
    // Entry 4 is inputs 8 and 9.
    tBytes pairs(64, 0);
    pairs[0] = 1;
    pairs[4] = 1;
    Send(mClient, mIdentity.get(), 4099, pairs);
    mGanging->NewInputStereoConfiguration();
    EXPECT_EQ(tBytes(gang->mMembers, gang->mMembers + 2), (tBytes{2, 255}));
    EXPECT_FALSE(mGanging->IsInputInGang(8));
    EXPECT_FALSE(mGanging->IsInputInGang(9));

    // Both sides of a pair named: the right one is dropped.
    Send(mClient, mGanging.get(), kGang + 3, Record(1, {0, 1, 7}, {}));
    EXPECT_EQ(tBytes(gang->mMembers, gang->mMembers + 3), (tBytes{0, 255, 7}));

    EXPECT_TRUE(mGanging->IsInputInGang(7));
    EXPECT_FALSE(mGanging->IsInputInGang(1));
    EXPECT_EQ(mGanging->GetInputGangNumber(7), 3);
    ExpectError("Channel is not in an input gang");
    // 0 is also a valid gang number, so the result alone does not tell a member of gang 0 from an
    // input without a gang; IsInputInGang does.
    EXPECT_EQ(mGanging->GetInputGangNumber(9), 0);

    // A record shorter than 30 bytes is refused.
    ExpectError("Channel Ganging");
    Send(mClient, mGanging.get(), kGang + 3, tBytes(29, 1));
    EXPECT_EQ(gang->mMembers[2], 7);
}

TEST_F(ChannelGangingTest, GangLinksJoinTheMembersProcessingBothWaysAndOnlyForExistingMixes)
{
    // Probe names count from 1 and record members from 0: input members 2 and 5 are channels 03
    // and 06, aux members 3 and 7 are channels 04 and 08.
    cProbeNetObject* trim3 = Probe("Digital Attenuator Input Channel 03", 2);
    cProbeNetObject* trim6 = Probe("Digital Attenuator Input Channel 06", 2);
    cProbeNetObject* aux4 = Probe("Mix Delay, Mono Aux Channel 04 ", 2);
    cProbeNetObject* aux8 = Probe("Mix Delay, Mono Aux Channel 08 ", 2);
    for (cProbeNetObject* p : {trim3, trim6, aux4, aux8})
        for (UWORD m : {0x1000, 0x1001})
            p->SetParameter(m, {0, 0}, false);
    Send(mClient, mGanging.get(), kGang + 0, Record(1, {2, 5}, {cChannelGangingMaster::eTrim}));
    LinkAll();
    EXPECT_TRUE(Reaches(trim3, trim6, 0x1000));
    EXPECT_TRUE(Reaches(trim6, trim3, 0x1000));
    EXPECT_FALSE(Reaches(trim3, trim6, 0x1001)); // polarity not ganged

    // Aux 8 does not exist with five auxes: nothing linked until it does.
    Send(mClient, mGanging.get(), kGang + 1, Record(4, {3, 7}, {cChannelGangingMaster::eDelay}));
    LinkAll();
    EXPECT_FALSE(Reaches(aux4, aux8, 0x1000));
    EXPECT_FALSE(mGanging->IsMixInGang(10)); // mix 10 is no aux in this layout: 2 groups, then auxes 2-6
    // Aux member 3 is mix 5 and counts as ganged although its partner does not exist yet and no
    // link was made.
    EXPECT_TRUE(mGanging->IsMixInGang(2 + 3));

    SetMixerConfiguration(8);
    mGanging->NewMixerConfiguration();
    LinkAll();
    EXPECT_TRUE(Reaches(aux4, aux8, 0x1001));
    EXPECT_TRUE(mGanging->IsMixInGang(2 + 7));
    EXPECT_EQ(mGanging->GetMixGangNumber(2 + 7), 1);

    // While a real unit does the ganging: nothing linked, nobody in a gang, the look-up still works.
    mGanging->UnlinkGangs();
    LinkAll();
    EXPECT_FALSE(Reaches(trim3, trim6, 0x1000));
    // With the flag set, LinkGangs makes no links and both membership queries answer false. The
    // stored records stay, so clearing the flag and linking again restores the gang without a new
    // message.
    mGanging->SetPreventGangLinking(true);
    mGanging->LinkGangs();
    LinkAll();
    EXPECT_FALSE(Reaches(trim3, trim6, 0x1000));
    EXPECT_FALSE(mGanging->IsInputInGang(2));
    EXPECT_FALSE(mGanging->IsMixInGang(2 + 7));
    EXPECT_EQ(mGanging->GetInputGangNumber(5), 0);
    mGanging->SetPreventGangLinking(false);
    mGanging->LinkGangs();
    LinkAll();
    EXPECT_TRUE(Reaches(trim3, trim6, 0x1000));
}

TEST_F(ChannelGangingTest, AStatusReplacesOnlyTheGangsThatDifferAndIsCheckedFirst)
{
    cProbeNetObject* listener = Probe("Gang Listener", 0);
    Listen("Channel Ganging", listener, kGang, 16);

    const tBytes aux = Record(4, {0, 2}, {sChannelGang::sAttributes::eMute});
    tBytes status = StatusOf({DefaultRecord(), DefaultRecord(), aux});
    Send(mClient, mGanging.get(), M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Status(), status);
    // Gangs 0 and 1 are in the block too but equal what is stored, so only gang 2 is announced.
    ASSERT_EQ(Params(listener).size(), 1u);
    EXPECT_EQ(Params(listener)[0].mMethod, kGang + 2);

    // Each block is wrong in one way: version too high, version too low, 480 bytes instead of 481,
    // or empty. All but the empty one hold default gangs, so taking one over would wipe gang 2 and
    // show in the status.
    const struct {
        tBytes mStatus;
        const char* mError;
    } refused[] = {
        {[] { tBytes s = StatusOf({}); s[0] = 2; return s; }(), "Mismatched version numbers, V: 2 != CHANNEL_GANGING_VERSION: 1"},
        {[] { tBytes s = StatusOf({}); s[0] = 0; return s; }(), "Mismatched version numbers, V: 0 != CHANNEL_GANGING_VERSION: 1"},
        {[] { tBytes s = StatusOf({}); s.pop_back(); return s; }(), "Channel Ganging"},
        {{}, "Channel Ganging"},
    };
    for (const auto& r : refused) {
        ExpectError(r.mError);
        Send(mClient, mGanging.get(), M_ALL_SET_CURRENT_STORE, r.mStatus);
        EXPECT_EQ(Status(), status);
        VerifyAndClearErrors();
    }

    // A scene recall is ignored while the recall filter is set.
    mGanging->SetRecallFilter(true);
    Send(mClient, mGanging.get(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusOf({}));
    EXPECT_EQ(Status(), status);
    mGanging->SetRecallFilter(false);
    Send(mClient, mGanging.get(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusOf({}));
    EXPECT_EQ(Status(), StatusOf({}));
}

} // namespace
