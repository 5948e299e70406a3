// The ganging screen's gang drivers against the rack's real "Channel Ganging":
// the record bytes each way, coalesced sends, short messages, taken names.
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "KRX/TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;
using tAttr = sChannelGang::sAttributes;

// Builds the 30 bytes of a gang by hand, so the tests do not lean on Pack: byte 0 is the strip
// type, bytes 1 to 16 the member slots with 255 for an empty one, bytes 17 to 29 one byte for each
// flag. GangRecord(4, {1, 2}, {}) gives 4, 1, 2, then fourteen times 255, then thirteen zeros.
// Members past the sixteenth are dropped.
tBytes GangRecord(UBYTE type, std::vector<UBYTE> members, std::vector<int> flags)
{
    tBytes bytes(30, 0);
    bytes[0] = type;
    for (int i = 0; i < 16; ++i)
        bytes[1 + i] = i < int(members.size()) ? members[i] : 255;
    for (int f : flags)
        bytes[17 + f] = 1;
    return bytes;
}

class GangDriverTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Gang SRAM", 0x10000, false, true);
        mIdentity = std::make_unique<cNolbaIdentification>(nullptr, *mStorage);
        mEngine = std::make_unique<cChannelGangingMaster>(*mStorage);
        mPeer = std::make_unique<cProbeNetObject>("Other Gang Listener", 16);
        // A second listener on gang 2, as another unit's screen would be.
        CreateAssignmentsUtility("Channel Ganging", 0x1002, "Other Gang Listener", 0x1002, true, 0, 0);
        cSyscallPollLocker lock;
        for (UBYTE g = 0; g < 16; ++g)
            mDrivers.emplace_back(std::make_unique<cGangDriverQObject>(g, nullptr));
    }
    void DestroyObjects() override
    {
        // Roughly the reverse of SetUp: the drivers go before the engine they link to, and the
        // storage goes last because the identification and the engine were both built on it.
        mDrivers.clear();
        mPeer.reset();
        mEngine.reset();
        mIdentity.reset();
        mStorage.reset();
    }
    cGangDriverQObject* Driver(int g) { return mDrivers[size_t(g)].get(); }
    tBytes EngineGang(int g)
    {
        tBytes out(30);
        mEngine->GetGang(UBYTE(g))->Pack(out.data());
        return out;
    }
    // Sends a record as the engine would, from the peer straight to a driver.
    void SendToDriver(int g, const tBytes& bytes)
    {
        // Pumps but does not tick, so a change still pending in the driver stays unsent while this
        // record arrives.
        mPeer->Send(0, Driver(g)->GetHandle(), 0x1000, bytes);
        Pump();
    }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNolbaIdentification> mIdentity;
    std::unique_ptr<cChannelGangingMaster> mEngine;
    std::unique_ptr<cProbeNetObject> mPeer;
    std::vector<std::unique_ptr<cGangDriverQObject>> mDrivers;
};

TEST_F(GangDriverTest, DriversAreNamedByGangAndHoldTheDefaultsUntilTheEngineAnswers)
{
    EXPECT_STREQ(Driver(0)->GetObjectName(), "Ganging Form Gang Driver 0");
    EXPECT_STREQ(Driver(15)->GetObjectName(), "Ganging Form Gang Driver 15");
    EXPECT_EQ(Driver(0)->GetNumberOfParameters(), 1);

    const sChannelGang fresh = Driver(3)->GetGang();
    EXPECT_EQ(fresh.mChannelStripType, eNoChannelStrip);
    EXPECT_TRUE(Driver(3)->GetGangMembers().isEmpty());
    tAttr defaults;
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(defaults.Get(i), i == tAttr::eFader || i == tAttr::eMute) << i;

    // The engine already holds a gang: the link's sync brings it, never our defaults.
    mEngine->NewChannelGang(3, sChannelGang::Unpack(GangRecord(4, {1, 2}, {tAttr::eRouting}).data()));
    // Connected before LinkAll because the engine's record arrives during linking. At least one
    // signal is asked for, not exactly one, so a repeated sync does not fail the test.
    int received = 0;
    QObject::connect(Driver(3), &cGangDriverQObject::ReceivedNewGangSettings, [&] { ++received; });
    LinkAll();
    EXPECT_GE(received, 1);
    EXPECT_EQ(Driver(3)->GetGangMembers(),
              (QList<sChannelStripKey>{{eMonoAuxChannelStrip, 1}, {eMonoAuxChannelStrip, 2}}));
    EXPECT_TRUE(Driver(3)->GetGangAttributes().mRouting);
    // The fader flag is on in the defaults, so false here can only have come from the engine's
    // record.
    EXPECT_FALSE(Driver(3)->GetGangAttributes().mFader);
    EXPECT_EQ(EngineGang(3), GangRecord(4, {1, 2}, {tAttr::eRouting}));
}

TEST_F(GangDriverTest, AppliesWithinOneTickSendOnceTheLastRecordAndTheEnginePassesItOn)
{
    LinkAll();
    // Drops what the peer received while linking, so the check for exactly one record below sees
    // only what the tick sent.
    mPeer->ClearReceived();
    tAttr attributes;
    attributes.mPEQ = true;
    Driver(2)->SetGangMembersAndInform({{eInputChannelStrip, 4}, {eInputChannelStrip, 9}});
    // Replaces the members 4 and 9 set just before, which never reach the engine. The attributes
    // started from the defaults with PEQ added, so the record sent is type 1, member 7, with PEQ,
    // fader and mute.
    Driver(2)->SetGangAndInform({{eInputChannelStrip, 7}}, attributes);
    Pump();
    EXPECT_EQ(EngineGang(2), GangRecord(0, {}, {tAttr::eFader, tAttr::eMute})) << "nothing before the tick";
    Tick();
    const tBytes sent = GangRecord(1, {7}, {tAttr::ePEQ, tAttr::eFader, tAttr::eMute});
    EXPECT_EQ(EngineGang(2), sent);
    EXPECT_EQ(mPeer->DataReceivedWithMethod(0x1002), std::vector<tBytes>{sent});
    Tick();
    EXPECT_EQ(mPeer->DataReceivedWithMethod(0x1002).size(), 1u) << "a tick with nothing pending sends nothing";
}

TEST_F(GangDriverTest, MemberWritesKeepAttributesAndTheFirstSixteenKeys)
{
    LinkAll();
    struct sCase {
        const char* name;
        QList<sChannelStripKey> members;
        tBytes expected;
    };
    // Holds the numbers 10 to 26. The first sixteen, 10 to 25, are expected in the record; 26
    // finds no slot and is left out.
    QList<sChannelStripKey> seventeen;
    std::vector<UBYTE> firstSixteen;
    for (UBYTE n = 0; n < 17; ++n) {
        seventeen.append({eStereoGroupChannelStrip, UBYTE(n + 10)});
        if (n < 16)
            firstSixteen.push_back(UBYTE(n + 10));
    }
    const std::vector<sCase> cases = {
        {"two auxes", {{eMonoAuxChannelStrip, 0}, {eMonoAuxChannelStrip, 3}},
         GangRecord(4, {0, 3}, {tAttr::eFader, tAttr::eMute})},
        {"seventeen keys", seventeen, GangRecord(3, firstSixteen, {tAttr::eFader, tAttr::eMute})},
        {"empty", {}, GangRecord(0, {}, {tAttr::eFader, tAttr::eMute})},
    };
    // The cases share one driver and their order matters: the empty list follows a full gang, so
    // it also proves that all sixteen slots go back to 255 and the type to 0.
    for (const sCase& c : cases) {
        Driver(5)->SetGangMembersAndInform(c.members);
        Tick();
        EXPECT_EQ(EngineGang(5), c.expected) << c.name;
    }
    // The gang takes its first key's type; later keys give only their numbers.
    Driver(5)->SetGangMembersAndInform({{eMonoAuxChannelStrip, 2}, {eStereoMatrixChannelStrip, 7}});
    // Read without a tick: a setter changes the driver's own record at once, and only the sending
    // waits.
    EXPECT_EQ(Driver(5)->GetGang().mChannelStripType, eMonoAuxChannelStrip);
    EXPECT_EQ(Driver(5)->GetGangMembers(),
              (QList<sChannelStripKey>{{eMonoAuxChannelStrip, 2}, {eMonoAuxChannelStrip, 7}}));
    tAttr attributes;
    attributes.mFader = false;
    attributes.mRouting = true;
    Driver(5)->SetGangMembersAndInform({{eMonoMatrixChannelStrip, 1}});
    // Follows a member write within the same tick. Both must end up in one record: type 10 and
    // member 1 from the first call, mute and routing from the second.
    Driver(5)->SetGangAttributesAndInform(attributes);
    Tick();
    EXPECT_EQ(EngineGang(5), GangRecord(10, {1}, {tAttr::eMute, tAttr::eRouting}));
}

TEST_F(GangDriverTest, ReceivedRecordsAreStoredAsTheyCameAndReadersSkipEmptySlots)
{
    LinkAll();
    tBytes gapped = GangRecord(11, {4, 255, 6}, {tAttr::ePolarity});
    gapped[17 + tAttr::eReserved] = 1;
    SendToDriver(7, gapped);
    EXPECT_EQ(Driver(7)->GetGang().mChannelStripType, eStereoMatrixChannelStrip);
    EXPECT_EQ(Driver(7)->GetGangMembers(),
              (QList<sChannelStripKey>{{eStereoMatrixChannelStrip, 4}, {eStereoMatrixChannelStrip, 6}}));
    EXPECT_TRUE(Driver(7)->Contains({eStereoMatrixChannelStrip, 4}));
    EXPECT_TRUE(Driver(7)->Contains({eStereoMatrixChannelStrip, 6}));
    EXPECT_FALSE(Driver(7)->Contains({eMonoMatrixChannelStrip, 4})) << "same number, other type";
    // Slot 1 of this record really holds 255, so a plain search for the number would find it.
    EXPECT_FALSE(Driver(7)->Contains({eStereoMatrixChannelStrip, 255})) << "an empty slot never matches";
    EXPECT_TRUE(Driver(7)->GetGangAttributes().mPolarity);
    EXPECT_TRUE(Driver(7)->GetGangAttributes().mReserved);

    // An unsent local change loses to a record received before the tick.
    Driver(7)->SetGangMembersAndInform({{eInputChannelStrip, 1}});
    SendToDriver(7, GangRecord(2, {8}, {}));
    Tick();
    // The peer's record went straight to the driver and never to the engine. That the engine holds
    // member 8 now shows that the pending send still went out on the tick, carrying the driver's
    // record of that moment and not input 1 from when the change was made.
    EXPECT_EQ(EngineGang(7), GangRecord(2, {8}, {}));
}

TEST_F(GangDriverTest, AStereoRightInputComesBackFromTheEngineRemoved)
{
    // Inputs 1 and 2 (0 and 1 inside) are a stereo pair.
    tBytes pairs(64, 0);
    pairs[0] = 1;
    // Sent before the gang is set, so the engine already knows the pair when it checks the
    // members.
    mPeer->Send(0, mIdentity->GetHandle(), 4099, pairs);
    Pump();
    LinkAll();
    Driver(0)->SetGangMembersAndInform({{eInputChannelStrip, 0}, {eInputChannelStrip, 1}, {eInputChannelStrip, 4}});
    Tick();
    EXPECT_EQ(Driver(0)->GetGangMembers(),
              (QList<sChannelStripKey>{{eInputChannelStrip, 0}, {eInputChannelStrip, 4}}));
    // The slots are now 0, 255, 4: the engine blanks the right input and does not close the gap,
    // so input 4 stays in slot 2.
    EXPECT_EQ(Driver(0)->GetGang().mMembers[1], 255) << "removed in place";
}

TEST_F(GangDriverTest, AShortGangMessageIsRefusedAndLoggedAndTheRecordKept)
{
    LinkAll();
    SendToDriver(4, GangRecord(1, {3}, {}));
    int received = 0;
    QObject::connect(Driver(4), &cGangDriverQObject::ReceivedNewGangSettings, [&] { ++received; });
    ExpectError("Ganging Form Gang Driver 4");
    tBytes shortRecord = GangRecord(2, {9}, {});
    // One byte short of the full 30, so the type and members are all there and only the last flag
    // is missing. The driver must still refuse the whole record and not take the part that
    // arrived.
    shortRecord.resize(29);
    SendToDriver(4, shortRecord);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(Driver(4)->GetGangMembers(), (QList<sChannelStripKey>{{eInputChannelStrip, 3}}));
}

TEST_F(GangDriverTest, ASecondDriverUnderATakenNameNeitherRegistersNorLinks)
{
    LinkAll();
    ExpectError("Net object name is not unique, Ganging Form Gang Driver 6");
    ExpectError("Gang driver 6 not linked");
    // Declared outside both blocks, since it is created and destroyed under the lock but has to
    // live through the linking and the tick between them, which run without it.
    std::unique_ptr<cGangDriverQObject> second;
    {
        cSyscallPollLocker lock;
        second = std::make_unique<cGangDriverQObject>(6, nullptr);
    }
    LinkAll();
    EXPECT_EQ(second->GetHandle(), INVALID_HANDLE);
    second->SetGangMembersAndInform({{eInputChannelStrip, 2}});
    Tick();
    // The engine still holds its defaults, so the write made through the unregistered driver went
    // nowhere.
    EXPECT_EQ(EngineGang(6), GangRecord(0, {}, {tAttr::eFader, tAttr::eMute}));
    {
        cSyscallPollLocker lock;
        // The second driver never owned the name, so its destruction must not take the first one's
        // entry out of the registry.
        second.reset();
    }
    // The first driver still owns the name and still works.
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Ganging Form Gang Driver 6"), Driver(6));
    Driver(6)->SetGangMembersAndInform({{eInputChannelStrip, 3}});
    Tick();
    EXPECT_EQ(EngineGang(6), GangRecord(1, {3}, {tAttr::eFader, tAttr::eMute}));
}

} // namespace
