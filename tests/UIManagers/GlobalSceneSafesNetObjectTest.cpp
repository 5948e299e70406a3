// The global scene safes mirrors against stand-ins of the two safe managers:
// where each item is carried and linked, what a report tells the listener,
// what is passed on, the one "all links made", and what is refused.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalStageBoxSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSurfaceSceneSafesNetObject.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

using tBytes = std::vector<UBYTE>;
using T = cSceneSafesTypes;

// Each call as one line: family, type, index, flag.
struct sRecordingListener : cGlobalSceneSafesNetObjectListener
{
    // Kept in the same list as the flag changes, so a test can check where it falls among them.
    void AllSafeParameterLinksMade() override { mCalls.push_back("all"); }
    void InputSafeChanged(T::eInputSafeType t, UBYTE n, bool s) override { Add("input", t, n, s); }
    void FXSafeChanged(T::eFXSafeType t, UBYTE n, bool s) override { Add("fx", t, n, s); }
    void FXReturnSafeChanged(T::eFXReturnSafeType t, UBYTE n, bool s) override { Add("return", t, n, s); }
    void FXSendSafeChanged(T::eFXSendSafeType t, UBYTE n, bool s) override { Add("send", t, n, s); }
    void MixSafeChanged(T::eMixSafeType t, UBYTE n, bool s) override { Add("mix", t, n, s); }
    void DCASafeChanged(T::eDCASafeType t, UBYTE n, bool s) override { Add("dca", t, n, s); }
    void MuteGroupSafeChanged(T::eMuteGroupSafeType t, UBYTE n, bool s) override { Add("group", t, n, s); }
    // These items have no index, so 0 is recorded. The differing family names show which of the
    // two overloads was called.
    void OtherSafeChanged(T::eStageBoxOtherSafeType t, bool s) override { Add("rack other", t, 0, s); }
    void OtherSafeChanged(T::eSurfaceOtherSafeType t, bool s) override { Add("surface other", t, 0, s); }
    void IPControllersSafeChanged(T::eIPControllerSafeType t, UBYTE n, bool s) override { Add("ip", t, n, s); }
    // Softkeys have no type, so the type column is 0; the two kinds of preamp below do the same.
    void SoftkeySafeChanged(UBYTE n, bool s) override { Add("key", 0, n, s); }
    void MIDIStripSafeChanged(T::eMIDIStripSafeType t, UBYTE n, bool s) override { Add("midi", t, n, s); }
    void PreampSafeChanged(UBYTE n, bool s) override { Add("pre", 0, n, s); }
    void CorvexPreampSafeChanged(UBYTE n, bool s) override { Add("xpre", 0, n, s); }
    // Builds the line that tests compare against: input type 3, channel 5, set to safe becomes
    // "input 3 5 1".
    void Add(const char* family, int type, int index, bool safe)
    {
        mCalls.push_back(std::string(family) + " " + std::to_string(type) + " " + std::to_string(index) + " " +
                         (safe ? "1" : "0"));
    }
    std::vector<std::string> mCalls;
};

// The mirror under test sits between a probe playing the manager and a recording listener. Tests
// make the manager first, then the mirror, then let the links run. After that they drive either
// end and look at the other.
class GlobalSceneSafesTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        // The page and the mirrors go before the manager they are linked to. Discovery is a shared
        // instance, so it is deleted too, or a stored configuration would reach the next test.
        mPage.reset();
        mRack.reset();
        mSurface.reset();
        mManager.reset();
        cDiscovery::DeleteInstance();
    }
    // A local mix rack of the given configuration.
    static void MakeRack(const sMixerConfigurationSettings& settings)
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage message(12);
        settings.PackQZNetMessage(message, 0);
        // Written after the packing, which starts at offset 0 and would otherwise overwrite this
        // byte.
        message.SetDataBufferUBYTE(0, 11);
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message));
    }
    // A stand-in manager whose every flag is `value`.
    void MakeManager(const char* name, UWORD parameters, UBYTE value)
    {
        // Parameters are numbered from 0x1000 up. A count of 3564 therefore ends at 0x1DEB, which
        // takes in 0x1DEA, the highest method the rack tests use.
        mManager = std::make_unique<cProbeNetObject>(name, parameters);
        for (UWORD i = 0; i < parameters; ++i)
            mManager->SetParameter(UWORD(0x1000 + i), {value}, false);
    }
    void LinkRack()
    {
        mRack = std::make_unique<cGlobalStageBoxSceneSafesNetObject>(&mListener);
        // Links are made by object name, so MakeManager must have been called with this same name.
        mRack->CreateAssignments("Scene safe manager", 0);
        LinkAll(5000);
    }
    // Reports from the manager under its method.
    void Report(UWORD managerMethod, UBYTE value)
    {
        mManager->SetParameter(managerMethod, {value}, true);
        // Pumped here so that the report has been delivered by the time the caller checks its
        // effects.
        Pump();
    }
    // Pairs of manager method and the mirror's own method, in the order they were queued. Call it
    // after CreateAssignments and before LinkAll, while the commands are still waiting.
    static std::vector<std::pair<UWORD, UWORD>> QueuedLinks()
    {
        std::vector<std::pair<UWORD, UWORD>> links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            links.push_back({c.mSourceParameter, c.mDestinationParameter});
        return links;
    }

    // Declared ahead of the mirrors, which are given its address, so it is destroyed after them.
    sRecordingListener mListener;
    std::unique_ptr<cProbeNetObject> mManager, mPage;
    std::unique_ptr<cGlobalStageBoxSceneSafesNetObject> mRack;
    std::unique_ptr<cGlobalSurfaceSceneSafesNetObject> mSurface;
};

// Each row reads a flag, sets it and reads it again, and in between checks the single message that
// reaches the manager. The rows favour the last type or index of a family, where a wrong row width
// or base would show.
TEST_F(GlobalSceneSafesTest, RackSetsReachTheManagerUnderItsMethods)
{
    MakeManager("Scene safe manager", 3564, 0);
    LinkRack();
    mManager->ClearReceived();
    // Linking itself brings reports to the listener. They are dropped so that the final check
    // concerns just the sets made below.
    mListener.mCalls.clear();
    struct sCase
    {
        const char* mName;
        // Each family has its own setter, getter and enum type, so the calls are wrapped to fit
        // one table.
        std::function<void()> mSet;
        std::function<bool()> mGet;
        UWORD mManagerMethod;
    };
    cGlobalStageBoxSceneSafesNetObject* r = mRack.get();
    // The manager lays each family out in rows, one row per type. Inputs use rows of 128: 0x1000 +
    // 3 * 128 + 5 = 0x1185. FX units use rows of 16: 0x1800 + 16 + 2 = 0x1812. DCAs and mute
    // groups share rows of 32, with 24 DCAs followed by 8 groups, so DCA 23 moves from 0x1CD7 for
    // type 0 to 0x1D37 for type 3.
    const sCase cases[] = {
        {"input 3 of channel 5", [r] { r->SetInputSafe(T::eInputSafeType(3), 5, true); },
         [r] { return r->GetInputSafe(T::eInputSafeType(3), 5); }, 0x1185},
        {"input 15 of channel 127", [r] { r->SetInputSafe(T::eInputSafeType(15), 127, true); },
         [r] { return r->GetInputSafe(T::eInputSafeType(15), 127); }, 0x17FF},
        {"FX 1 of unit 2", [r] { r->SetFXSafe(T::eFXSafeType(1), 2, true); },
         [r] { return r->GetFXSafe(T::eFXSafeType(1), 2); }, 0x1812},
        {"return 5 of 31", [r] { r->SetFXReturnSafe(T::eFXReturnSafeType(5), 31, true); },
         [r] { return r->GetFXReturnSafe(T::eFXReturnSafeType(5), 31); }, 0x18FF},
        {"DCA 3 of 23", [r] { r->SetDCASafe(T::eDCASafeType(3), 23, true); },
         [r] { return r->GetDCASafe(T::eDCASafeType(3), 23); }, 0x1D37},
        {"mute group 1 of 7", [r] { r->SetMuteGroupSafe(T::eMuteGroupSafeType(1), 7, true); },
         [r] { return r->GetMuteGroupSafe(T::eMuteGroupSafeType(1), 7); }, 0x1D1F},
        {"other 4", [r] { r->SetOtherSafe(T::eStageBoxOtherSafeType(4), true); },
         [r] { return r->GetOtherSafe(T::eStageBoxOtherSafeType(4)); }, 0x1D44},
        {"other 5", [r] { r->SetOtherSafe(T::eStageBoxOtherSafeType(5), true); },
         [r] { return r->GetOtherSafe(T::eStageBoxOtherSafeType(5)); }, 0x1D45},
        {"controller 1 of 15", [r] { r->SetIPControllerData(T::eIPControllerSafeType(1), 15, true); },
         [r] { return r->GetIPControllerData(T::eIPControllerSafeType(1), 15); }, 0x1D6A},
        {"preamp 63", [r] { r->SetMicPreSafe(63, true); }, [r] { return r->GetMicPreSafe(63); }, 0x1DAA},
        {"expander preamp 63", [r] { r->SetCorvexMicPreSafe(63, true); },
         [r] { return r->GetCorvexMicPreSafe(63); }, 0x1DEA},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mManager->ClearReceived();
        // Must read false first, or the true at the end of the loop would prove nothing.
        EXPECT_FALSE(c.mGet());
        c.mSet();
        Pump();
        const std::vector<cQZNetMessage> got = Params(mManager.get());
        // Exactly one message: a set must not be sent twice or touch a neighbouring item. The
        // ASSERT also keeps at(0) off an empty list.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got.at(0).mMethod, c.mManagerMethod);
        EXPECT_EQ(cProbeNetObject::Bytes(got.at(0)), tBytes{1});
        EXPECT_TRUE(c.mGet());
    }
    // The screen's own changes are not reported back to it.
    EXPECT_TRUE(mListener.mCalls.empty());
}

// The opposite direction: a change at the manager must come out as one listener call with the
// right family, type and index.
TEST_F(GlobalSceneSafesTest, RackReportsReachTheListenerByFamily)
{
    MakeManager("Scene safe manager", 3564, 0);
    LinkRack();
    mListener.mCalls.clear();
    // Sums are the mirror's own method plus its distance from the manager's, so 0x1C08 + 0x110 is
    // 0x1D18. Several rows sit on either side of a family border: DCA 23 is 0x1CD7 and mute group
    // 0 is 0x1CD8, while other item 10 is 0x1D4A and the first controller is 0x1D4B. A border off
    // by one would name the wrong family.
    const std::pair<UWORD, std::string> cases[] = {
        {0x1185, "input 3 5 1"},       {0x1C08 + 0x110, "group 1 0 1"}, {0x1BC8 + 0x110, "group 0 0 1"},
        {0x1BC7 + 0x110, "dca 0 23 1"}, {0x1D4A, "rack other 10 0 1"},  {0x1D45, "rack other 5 0 1"},
        {0x1D4B, "ip 0 0 1"},           {0x1DAA, "pre 0 63 1"},         {0x1DEA, "xpre 0 63 1"},
        {0x17A0 + 0xA0, "return 0 0 1"}, {0x1780 + 0x80, "fx 0 0 1"},
    };
    for (const auto& c : cases) {
        mListener.mCalls.clear();
        Report(c.first, 1);
        EXPECT_EQ(mListener.mCalls, std::vector<std::string>{c.second}) << std::hex << c.first;
    }
    // With no FX sends configured none is linked, so none reports.
    mListener.mCalls.clear();
    // 0x1860 is the first of the mirror's own send methods, which the manager holds at 0x1910.
    Report(0x1860 + 0xB0, 1);
    EXPECT_TRUE(mListener.mCalls.empty());
    EXPECT_TRUE(mRack->GetMuteGroupSafe(T::eMuteGroupSafeType(1), 0));
    EXPECT_TRUE(mRack->GetDCASafe(T::eDCASafeType(0), 23));
    // Item 10 can be reported and read, although SetOtherSafe refuses it.
    EXPECT_TRUE(mRack->GetOtherSafe(T::eStageBoxOtherSafeType(10)));
    // The first row of the table raised this flag; a report of 0 must lower it again.
    Report(0x1185, 0);
    EXPECT_FALSE(mRack->GetInputSafe(T::eInputSafeType(3), 5));
}

TEST_F(GlobalSceneSafesTest, AllLinksMadeIsToldOnceAfterTheLastLinkReports)
{
    // All flags start at 1, so a true read from the mirror proves that a report arrived and is not
    // just the initial state.
    MakeManager("Scene safe manager", 3564, 1);
    mRack = std::make_unique<cGlobalStageBoxSceneSafesNetObject>(&mListener);
    mRack->CreateAssignments("Scene safe manager", 0);
    // The listener is not cleared afterwards, because the calls made during linking are what this
    // test examines.
    LinkAll(5000);
    const auto all = std::count(mListener.mCalls.begin(), mListener.mCalls.end(), "all");
    EXPECT_EQ(all, 1);
    EXPECT_TRUE(mRack->AreAllLinksMade());
    // Told right after the last expander preamp; the controllers follow it.
    const auto at = std::find(mListener.mCalls.begin(), mListener.mCalls.end(), "all");
    // Guards the step back to at - 1 on the next check.
    ASSERT_NE(at, mListener.mCalls.begin());
    EXPECT_EQ(*(at - 1), "xpre 0 63 1");
    EXPECT_EQ(mListener.mCalls.back(), "ip 1 15 1");
    // 0x1DEA is expander preamp 63, the very item whose first report completed the links.
    // Reporting it again must change its flag without a second "all".
    Report(0x1DEA, 0);
    EXPECT_EQ(std::count(mListener.mCalls.begin(), mListener.mCalls.end(), "all"), 1);
    EXPECT_TRUE(mRack->GetCorvexMicPreSafe(0));
    EXPECT_FALSE(mRack->GetCorvexMicPreSafe(63));
}

// The other families are linked whatever the configuration, but mixes and FX sends depend on it.
// The queue is inspected before linking and the flags afterwards, so both the choice of links and
// its effect are checked.
TEST_F(GlobalSceneSafesTest, RackLinksOnlyConfiguredMixesAndFXSends)
{
    struct sCase
    {
        const char* mName;
        sMixerConfigurationSettings mSettings;
        // Numbers expected to be linked. Mixes and sends are counted separately, so mix 2 may
        // carry send 0.
        std::set<int> mMixes, mSends;
    };
    sMixerConfigurationSettings stereoThenMono;
    stereoThenMono.mNumberOfStereoGroups = 1; // mixes 0 and 1
    stereoThenMono.mNumberOfMonoFXSends = 1;  // mix 2, send 0
    sMixerConfigurationSettings sends;
    sends.mNumberOfMonoFXSends = 4;
    sends.mNumberOfStereoFXSends = 2;
    // A stereo item takes two mixes and links just the left one. In the second row the mono sends
    // use mixes 0 to 3 and the stereo sends use 4-5 and 6-7, giving links for 4 and 6. Sends are
    // numbered without such gaps, so they run from 0 to 5.
    const sCase cases[] = {
        {"stereo group then a mono send", stereoThenMono, {0, 2}, {0}},
        {"4 mono and 2 stereo FX sends", sends, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4, 5}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // The configuration must be stored before CreateAssignments runs, since that call picks
        // the links from it.
        MakeRack(c.mSettings);
        // The rack's own enquiry is not wanted here: let its search end, then
        // drop what it queued.
        Pump();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        MakeManager("Scene safe manager", 3564, 1);
        mRack = std::make_unique<cGlobalStageBoxSceneSafesNetObject>(&mListener);
        mRack->CreateAssignments("Scene safe manager", 0);
        std::set<int> mixes, sendsLinked;
        for (const auto& link : QueuedLinks()) {
            EXPECT_EQ(link.first, mRack->GetManagerMethod(link.second));
            // Mixes have 12 rows of 64 among the mirror's own methods, so the remainder is the mix
            // number whatever the type: 0x18F2 is 0x42 past the base and gives mix 2.
            if (link.second >= 0x18B0 && link.second < 0x1BB0)
                mixes.insert((link.second - 0x18B0) % 0x40);
            // Sends have 5 rows of 16: 0x1873 is 0x13 past the base and gives send 3.
            if (link.second >= 0x1860 && link.second < 0x18B0)
                sendsLinked.insert((link.second - 0x1860) % 0x10);
        }
        EXPECT_EQ(mixes, c.mMixes);
        EXPECT_EQ(sendsLinked, c.mSends);
        // The sets above hide missing types, since one link is enough to enter a mix; the total
        // catches them. Inputs count 15 rows of 128, as the preamp type is not linked. The first
        // case comes to 2456 links and the second to 2529.
        EXPECT_EQ(QueuedLinks().size(),
                  1920 + 32 + 192 + 5 * c.mSends.size() + 12 * c.mMixes.size() + 64 + 48 + 11 + 128 + 32);
        LinkAll(5000);
        // Every linked item reported its flag; the others read false, as do
        // the right-hand mixes of stereo pairs and mixes and sends beyond the
        // configuration.
        for (int mix = 0; mix < 10; ++mix)
            for (int type : {1, 12})
                EXPECT_EQ(mRack->GetMixSafe(T::eMixSafeType(type), UBYTE(mix)), c.mMixes.count(mix) == 1) << mix;
        // In the second case sends 6 and 7 must stay false even though the manager holds 1 for
        // them.
        for (int send = 0; send < 8; ++send)
            EXPECT_EQ(mRack->GetFXSendSafe(T::eFXSendSafeType(4), UBYTE(send)), c.mSends.count(send) == 1) << send;
        // The next case needs a new configuration and a new mirror, so all of it is taken down
        // here in the same order as in DestroyObjects.
        mRack.reset();
        mManager.reset();
        cDiscovery::DeleteInstance();
        Pump();
    }
}

// Here the mirror is itself a source: a page links to the mirror's own methods and should hear
// what the manager reports, though not for every family.
TEST_F(GlobalSceneSafesTest, OtherAndControllerItemsArePassedOnOthersAreNot)
{
    MakeManager("Scene safe manager", 3564, 0);
    LinkRack();
    mPage = std::make_unique<cProbeNetObject>("Safes Page", 3);
    using tRack = cGlobalStageBoxSceneSafesNetObject;
    // The last argument is 0, where the sync test passes 1. The page is therefore expected to get
    // just the reported 1, not the 0 held when the link was made.
    CreateAssignmentsUtility(tRack::kObjectName, tRack::OtherMethod(0), "Safes Page", 0x1000, false, 0, 0);
    CreateAssignmentsUtility(tRack::kObjectName, tRack::IPControllerMethod(0, 3), "Safes Page", 0x1001, false, 0, 0);
    CreateAssignmentsUtility(tRack::kObjectName, tRack::PreampMethod(3), "Safes Page", 0x1002, false, 0, 0);
    LinkAll();
    // Removes the linking traffic, so the last check sees just what the reports caused.
    mManager->ClearReceived();
    Report(0x1D40, 1);
    // The mirror's own method for controller 3 is 0x1C3E, which the manager has at 0x1D4E. The
    // next line does the same for preamp 3, from 0x1C5E to 0x1D6E.
    Report(0x1C3B + 3 + 0x110, 1);
    Report(0x1C5B + 3 + 0x110, 1);
    EXPECT_EQ(mPage->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{1}});
    EXPECT_EQ(mPage->DataReceivedWithMethod(0x1001), std::vector<tBytes>{{1}});
    EXPECT_TRUE(mPage->DataReceivedWithMethod(0x1002).empty());
    // Nothing went back to the manager that reported.
    EXPECT_TRUE(Params(mManager.get()).empty());
}

// No report is made after the page links, so whatever the page receives is the mirror's answer to
// the link request itself.
TEST_F(GlobalSceneSafesTest, SyncLinksToOtherItemsAreAnsweredButItem10)
{
    MakeManager("Scene safe manager", 3564, 1);
    LinkRack();
    mPage = std::make_unique<cProbeNetObject>("Safes Page", 11);
    using tRack = cGlobalStageBoxSceneSafesNetObject;
    for (int type = 0; type <= 10; ++type)
        CreateAssignmentsUtility(tRack::kObjectName, tRack::OtherMethod(type), "Safes Page", UWORD(0x1000 + type),
                                 false, 0, 1);
    LinkAll();
    // One entry per item: the current flag is sent once, not repeated.
    for (int type = 0; type < 10; ++type)
        EXPECT_EQ(mPage->DataReceivedWithMethod(UWORD(0x1000 + type)), std::vector<tBytes>{{1}}) << type;
    // Item 10 gets no answer, although the mirror holds its flag and can read it.
    EXPECT_TRUE(mPage->DataReceivedWithMethod(0x100A).empty());
}

// A refused call must log its error, send nothing to the manager and, for a getter, return false.
TEST_F(GlobalSceneSafesTest, RackRefusesPreampItemsUnknownTypesAndIndexesOutOfRange)
{
    MakeManager("Scene safe manager", 3564, 0);
    LinkRack();
    mManager->ClearReceived();
    ExpectError("SetInputSafe INPUT_PREAMP Error");
    ExpectError("INPUT_PREAMP called on GetInputSafe");
    ExpectError("MIX_EXTERNAL_INPUT_PREAMP SetMixSafe Error");
    ExpectError("Unknown Other safe type 10");
    ExpectError("Unknown Other safe type 11");
    ExpectError("Unhandled SetIPControllerData 2");
    ExpectError("Unhandled GetIPControllerData 3");
    // The three range errors use the first index past the end: channels stop at 127, mute groups
    // at 7 and preamps at 63.
    ExpectError("input channel 128 out of range");
    ExpectError("mute group 8 out of range");
    ExpectError("preamp 64 out of range");
    mRack->SetInputSafe(T::INPUT_PREAMP, 0, true);
    EXPECT_FALSE(mRack->GetInputSafe(T::INPUT_PREAMP, 0));
    mRack->SetMixSafe(T::MIX_EXTERNAL_INPUT_PREAMP, 0, true);
    mRack->SetInputSafe(T::eInputSafeType(16), 0, true);
    // The setter and getter limits differ: setting stops at item 9, while reading also allows item
    // 10 and fails from 11.
    mRack->SetOtherSafe(T::eStageBoxOtherSafeType(10), true);
    EXPECT_FALSE(mRack->GetOtherSafe(T::eStageBoxOtherSafeType(11)));
    // The rack handles controller types 0 and 1; types 2 and 3 belong to the surface mirror.
    mRack->SetIPControllerData(T::eIPControllerSafeType(2), 0, true);
    EXPECT_FALSE(mRack->GetIPControllerData(T::eIPControllerSafeType(3), 0));
    mRack->SetInputSafe(T::eInputSafeType(1), 128, true);
    mRack->SetMuteGroupSafe(T::eMuteGroupSafeType(0), 8, true);
    mRack->SetMicPreSafe(64, true);
    Pump();
    EXPECT_TRUE(Params(mManager.get()).empty());
    // A report without its byte is refused.
    ExpectError("Global StageBox Scene Safes Net Object");
    // Sent straight to the mirror's handle under its own method, with no payload. The missing byte
    // must not be taken as a flag.
    mManager->Send(0, mRack->GetHandle(), 0x1000, {});
    Pump();
    EXPECT_FALSE(mRack->GetInputSafe(T::eInputSafeType(1), 0));
}

TEST_F(GlobalSceneSafesTest, SurfaceItemsLinksAndReports)
{
    // 0xCB parameters end at 0x10CA, which is the last controller, type 3 index 15.
    MakeManager("Surface Scene Safe Manager", 0xCB, 0);
    mSurface = std::make_unique<cGlobalSurfaceSceneSafesNetObject>(&mListener);
    mSurface->CreateAssignments("Surface Scene Safe Manager", 0);
    const auto links = QueuedLinks();
    // The total is 9 other items, 26 softkeys, 64 strips, 8 preamps, 32 expander preamps and 32
    // controllers. The ASSERT protects the fixed positions read below.
    ASSERT_EQ(links.size(), 171u);
    // Order: others 0-2, keys, strips, others 5 and 6, preamps, expander preamps, others 3, 4, 7, 8, controllers.
    EXPECT_EQ(links.at(0), std::make_pair(UWORD(0x1000), UWORD(0x1000)));
    // The manager keeps others 5 and 6 at 0x1003 and 0x1004, ahead of the softkeys. The mirror
    // places them after the strips, so softkey 0 is 0x1005 there and 0x1003 here.
    EXPECT_EQ(links.at(3), std::make_pair(UWORD(0x1005), UWORD(0x1003)));
    EXPECT_EQ(links.at(29), std::make_pair(UWORD(0x103F), UWORD(0x101D)));
    // Strip links alternate between the two types: strip 0 of type 0 is followed by strip 0 of
    // type 1, which lies 32 methods further on at both ends.
    EXPECT_EQ(links.at(30), std::make_pair(UWORD(0x105F), UWORD(0x103D)));
    EXPECT_EQ(links.at(93), std::make_pair(UWORD(0x1003), UWORD(0x105D)));
    EXPECT_EQ(links.at(138), std::make_pair(UWORD(0x10AA), UWORD(0x108A)));
    // The mirror's own methods have no gaps, so the 171st and last is 0x1000 + 170 = 0x10AA.
    EXPECT_EQ(links.back(), std::make_pair(UWORD(0x10CA), UWORD(0x10AA)));
    LinkAll(2000);
    EXPECT_EQ(std::count(mListener.mCalls.begin(), mListener.mCalls.end(), "all"), 1);
    mListener.mCalls.clear();
    mManager->ClearReceived();
    // 0x105E and 0x105F are the last strip of type 0 and the first of type 1, so a wrong row width
    // would show here.
    const std::pair<UWORD, std::string> reports[] = {
        {0x1003, "surface other 5 0 1"}, {0x1005, "key 0 0 1"},  {0x105E, "midi 0 31 1"},
        {0x105F, "midi 1 0 1"},          {0x107F, "pre 0 0 1"},  {0x10A6, "xpre 0 31 1"},
        {0x10AA, "surface other 8 0 1"},
        {0x10AB, "ip 2 0 1"},           {0x10CA, "ip 3 15 1"},
    };
    for (const auto& r : reports) {
        mListener.mCalls.clear();
        Report(r.first, 1);
        EXPECT_EQ(mListener.mCalls, std::vector<std::string>{r.second}) << std::hex << r.first;
    }
    EXPECT_TRUE(mSurface->GetSoftkeySafe(0));
    EXPECT_TRUE(mSurface->GetOtherSafe(T::eSurfaceOtherSafeType(8)));
    mManager->ClearReceived();
    mSurface->SetSoftkeySafe(25, true);
    mSurface->SetMIDIStripSafe(T::eMIDIStripSafeType(1), 31, true);
    mSurface->SetOtherSafe(T::eSurfaceOtherSafeType(6), true);
    mSurface->SetIPControllerData(T::eIPControllerSafeType(3), 0, true);
    Pump();
    std::vector<UWORD> methods;
    for (const cQZNetMessage& m : Params(mManager.get()))
        methods.push_back(m.mMethod);
    // In the order of the sets: key 25 is 0x1005 + 25, strip 31 of type 1 is 0x105F + 31, other 6
    // is 0x1004, and controller type 3 starts 16 after 0x10AB.
    EXPECT_EQ(methods, (std::vector<UWORD>{0x101E, 0x107E, 0x1004, 0x10BB}));
    ExpectError("Unknown Other safe type 9");
    // Type 1 is valid for the rack but not here, where the controller types are 2 and 3.
    ExpectError("Unhandled SetIPControllerData 1");
    mSurface->SetOtherSafe(T::eSurfaceOtherSafeType(9), true);
    mSurface->SetIPControllerData(T::eIPControllerSafeType(1), 0, true);
}

} // namespace
