// The surface's discovery object: its walk through the surface's identity
// against a scripted identification (which query follows which answer, what a
// refused answer does in each state), the firmware check, the search that
// gives up, the unit-name prefix, and the reports that follow the walk;
// then the whole walk against the surface's real identification.
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using cObject = cSurfaceDiscoveryObjectBase;

// Turns callbacks into strings in order of arrival, so one comparison checks which calls came, in
// what order and how often. State reports keep both numbers: state 4 with subtype 3 becomes "state
// 4 3".
class cRecordingSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout() override { mCalls.push_back("timeout"); }
    void SurfaceUnitTypeInvalid() override { mCalls.push_back("unit type invalid"); }
    void SurfaceVersionMissmatch() override { mCalls.push_back("version"); }
    void SurfaceInitialEnquiryComplete() override { mCalls.push_back("complete"); }
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subtype) override
    {
        mCalls.push_back("state " + std::to_string(state) + " " + std::to_string(subtype));
    }
    std::vector<std::string> mCalls;
};

// The bytes include the terminating zero, and a larger size pads with more zeros: "PB 2.1" with
// size 13 gives 6 characters and 7 zeros. A text longer than the size is not cut.
std::vector<UBYTE> Text(const char* text, size_t size = 0)
{
    std::vector<UBYTE> bytes(text, text + strlen(text) + 1);
    if (size > bytes.size())
        bytes.resize(size, 0);
    return bytes;
}

// A 49-byte record: one leading byte, then three 16-byte fields at offsets 1, 17 and 33. The
// copies leave out the terminating zero, so spaces fill the rest of each field, and the reader has
// to strip them to get the plain address the first test expects.
std::vector<UBYTE> NetworkSettings()
{
    std::vector<UBYTE> record(49, ' ');
    record[0] = 1;
    std::memcpy(&record[1], "10.0.0.7", 8);
    std::memcpy(&record[17], "255.0.0.0", 9);
    std::memcpy(&record[33], "10.0.0.1", 8);
    return record;
}

class SurfaceDiscoveryTest : public cQZNetTest
{
protected:
    // The discovery goes first, while the identification it exchanges messages with still exists.
    // It is a shared instance, so without the deletion its state would carry over into the next
    // test.
    void DestroyObjects() override
    {
        cSurfaceDiscovery::DeleteInstance();
        mIdentity.reset();
        mRealIdentity.reset();
    }
    cObject* Object() { return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(); }
    // A scripted "Surface Identification" that records each query.
    void Connect(const char* unitName = "", bool pump = true)
    {
        // Tests that loop over cases call this again after deleting the discovery. The scripted
        // identification is kept, so its two parameters are set just once; the application state
        // {1, 0} is what later arrives as "state 1 0".
        if (!mIdentity) {
            mIdentity = std::make_unique<cProbeNetObject>(cObject::kIdentityName, 7);
            mIdentity->SetParameter(cObject::M_IDENTITY_STAGEBOX_HOST_NAME, Text("Rack Seven"), false);
            mIdentity->SetParameter(cObject::M_IDENTITY_APPLICATION_STATE, {1, 0}, false);
        }
        cSurfaceDiscovery::Instance()->Connect(unitName, &mApplication);
        // Passing false leaves the search undelivered, so a test can act on the object before it
        // has found the identification.
        if (pump)
            Pump();
    }
    // The methods of the queries the identification got since the last call.
    std::vector<UWORD> Queries()
    {
        std::vector<UWORD> methods;
        // Replies, parameter messages and other methods outside this range are left out of the
        // result.
        for (const cQZNetMessage& message : mIdentity->Received())
            if (message.mMethod >= NON_PARAMETER_BASE && message.mMethod < PARAMETER_BASE)
                methods.push_back(message.mMethod);
        // This drops the skipped messages too, so a test that wants to see other traffic must look
        // at it before calling Queries() or Walk().
        mIdentity->ClearReceived();
        return methods;
    }
    // The reply says just whether it succeeded and carries the data, not which query it belongs
    // to. The discovery must work that out from its current state, which is why the order of
    // answers matters. The pump then delivers the answer and brings the next query.
    void Answer(std::vector<UBYTE> data, bool ok = true)
    {
        mIdentity->Send(0, Object()->GetHandle(), ok ? M_REPLY_OK : M_REPLY_FAIL, data);
        Pump();
    }
    // The answers of a healthy surface, in the order asked.
    struct sStep {
        UWORD mQuery;
        std::vector<UBYTE> mAnswer;
    };
    // The list order is the order of asking, not numeric order: 257, the boot status, comes last,
    // after the board versions.
    static std::vector<sStep> HealthyWalk(const char* unitType = "KRXLindaroSurface V1.30 - Rev. 27648",
                                          UBYTE bootStatus = 0)
    {
        return {{256, Text(unitType)},     {258, Text("V1.30 - Rev. 27648")},
                {259, Text("FOH Desk", 16)}, {261, NetworkSettings()},
                {263, Text("PB 2.1", 13)},  {264, Text("DAB 1.4", 13)},
                {265, Text("MFL 3.0", 13)}, {266, Text("MFM 3.0", 13)},
                {267, Text("MFR 3.1", 13)}, {257, {bootStatus}}};
    }
    // Answers the walk's first `steps` queries, checking each was asked in turn.
    void Walk(size_t steps, const char* unitType = "KRXLindaroSurface V1.30 - Rev. 27648", UBYTE bootStatus = 0)
    {
        // At most 10 steps are possible, since the index runs straight into the list. After
        // Walk(n) with n below 10, query n + 1 has been asked and still waits in the received
        // list.
        const std::vector<sStep> walk = HealthyWalk(unitType, bootStatus);
        for (size_t i = 0; i < steps; ++i) {
            // A failed ASSERT leaves just this helper, and the calling test carries on. The step
            // number in the message shows where the walk first went wrong.
            ASSERT_EQ(Queries(), std::vector<UWORD>{walk[i].mQuery}) << "step " << i;
            Answer(walk[i].mAnswer);
        }
    }

    // The discovery gets a plain pointer to this recorder, which outlives each discovery instance
    // a test creates, so its calls pile up across cases unless a test clears them.
    cRecordingSurfaceApplication mApplication;
    std::unique_ptr<cProbeNetObject> mIdentity;
    std::unique_ptr<cSurfaceIdentification> mRealIdentity;
};

TEST_F(SurfaceDiscoveryTest, AHealthySurfaceIsAskedInTurnStoredAndLinked)
{
    Connect();
    EXPECT_EQ(Object()->GetState(), cObject::eAskingUnitType);
    Walk(10);
    EXPECT_EQ(Object()->GetState(), cObject::eFinished);
    // Completion first; then links L1 and L2 bring the host name (both
    // ways) and the application state.
    LinkAll();
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>({"complete", "state 1 0"}));
    EXPECT_TRUE(Object()->IsVersionAccepted());
    EXPECT_EQ(Object()->GetUnitType(), eUnitTypeLindaroSurface);
    EXPECT_STREQ(Object()->GetUnitName(), "FOH Desk");
    EXPECT_STREQ(Object()->GetIPAddress(), "10.0.0.7");
    EXPECT_EQ(Object()->GetBoardVersion(cObject::eProcessingBoard), "PB 2.1");
    EXPECT_EQ(Object()->GetBoardVersion(cObject::eMotorFaderRight), "MFR 3.1");
    // The surface's layout is known once its unit type has passed.
    EXPECT_EQ(Object()->GetRemoteSurfaceHardwareDiscovery()->GetNumberOfBanks(), 3);
    EXPECT_TRUE(Object()->IsStageBoxHostNameReceived());
    EXPECT_EQ(Object()->GetStageBoxHostName(), "Rack Seven");
    Tick(20);
    // Twenty ticks after the end bring no timeout and no repeated completion.
    EXPECT_EQ(mApplication.mCalls.size(), 2u);
}

TEST_F(SurfaceDiscoveryTest, ARefusedAnswerRepeatsSomeQueriesAndWaitsOnOthers)
{
    // Per state: the query that a refused answer sends again, or none.
    const struct {
        // The number of good answers given before the refusal, and so the index of the refused
        // query: with 4 answered, query 263 is pending and a refusal sends 263 again.
        size_t mAnswered;
        std::vector<UWORD> mRepeat;
    } cases[] = {{0, {256}}, {1, {}}, {2, {}}, {3, {}}, {4, {263}}, {5, {264}},
                 {6, {265}}, {7, {266}}, {8, {267}}, {9, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mAnswered);
        Connect();
        Walk(c.mAnswered);
        // Discards the pending query first, so that the next call to Queries() shows just what the
        // refusal caused.
        Queries();
        const cObject::eState state = Object()->GetState();
        Answer({}, false);
        EXPECT_EQ(Queries(), c.mRepeat);
        EXPECT_EQ(Object()->GetState(), state);
        EXPECT_TRUE(mApplication.mCalls.empty());
        // Deleting the instance makes the next Connect() start a new walk from its first query.
        // The pump handles what is still queued before that.
        cSurfaceDiscovery::DeleteInstance();
        Pump();
    }
}

TEST_F(SurfaceDiscoveryTest, AnswersAndTicksNoStateExpectsAreLoggedAndChangeNothing)
{
    Connect();
    Walk(10);
    ExpectError("ACTION_ERROR");
    Answer(Text("late"));
    Answer({}, false);
    Tick(6);
    // One late good answer and one late refusal make the count of 2; the six ticks, longer than
    // the five between two searches, leave it there.
    EXPECT_EQ(ErrorCount("ACTION_ERROR"), 2);
    EXPECT_EQ(Object()->GetState(), cObject::eFinished);
    EXPECT_TRUE(Queries().empty());
}

TEST_F(SurfaceDiscoveryTest, TheFirmwareCheckAcceptsOnlyItsVersionsAndSurfaces)
{
    // The last version character decides among the 1.3 types: 0, X and b pass, while 1 does not.
    // The stageboxes carry an accepted version, so it is their type name alone that gets them
    // refused.
    const struct {
        const char* mType;
        const char* mOutcome; // the call, or "" when the walk goes on
    } cases[] = {
        {"KRXKestrowSurface V1.30 - Rev. 1", ""},      {"KRXMavrelSurface V1.3X - Rev. 1", ""},
        {"KRXLindaroSurface V1.3b - Rev. 1", ""},      {"KRXKestrowSurface V1.31 - Rev. 1", "version"},
        {"KRXKestrowSurface V1.20 - Rev. 1", "version"}, {"KRXKestrowSurface V2.30 - Rev. 1", "version"},
        {"KRXPalvikStagebox V1.30 - Rev. 1", "unit type invalid"},
        {"KRXUlmaroStagebox V1.30 - Rev. 1", "unit type invalid"},
        {"KRXUnknownStagebox V1.30 - Rev. 1", "unit type invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mType);
        Connect();
        Walk(1, c.mType);
        if (*c.mOutcome) {
            EXPECT_EQ(mApplication.mCalls, std::vector<std::string>{c.mOutcome});
            EXPECT_EQ(Object()->GetState(), cObject::eFinished);
            EXPECT_TRUE(Queries().empty());
            // This holds for the stageboxes as well, although their version is 1.30: the flag
            // stays false unless the unit type passes too.
            EXPECT_FALSE(Object()->IsVersionAccepted());
        } else {
            EXPECT_TRUE(mApplication.mCalls.empty());
            EXPECT_EQ(Queries(), std::vector<UWORD>{258});
            EXPECT_TRUE(Object()->IsVersionAccepted());
        }
        // The recorder survives the deleted discovery, so a call left from this case would be
        // counted in the next one.
        mApplication.mCalls.clear();
        cSurfaceDiscovery::DeleteInstance();
        Pump();
    }
}

TEST_F(SurfaceDiscoveryTest, AFailedBootIsReportedCompleteButNotLinked)
{
    Connect();
    Walk(10, "KRXKestrowSurface V1.30 - Rev. 1", 3);
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>({"complete"}));
    EXPECT_EQ(Object()->GetBootStatus(), 3u);
    // The identification does hold a host name, so a link would have replaced the default checked
    // below.
    LinkAll();
    EXPECT_FALSE(Object()->IsStageBoxHostNameReceived());
    EXPECT_EQ(Object()->GetStageBoxHostName(), "NameNotFound");
}

TEST_F(SurfaceDiscoveryTest, ASearchThatAlwaysFailsRepeats49TimesFiveTicksApartThenTimesOutOnce)
{
    // No identification at all: the registry refuses every search.
    cSurfaceDiscovery::Instance()->Connect("", &mApplication);
    Pump();
    EXPECT_EQ(Object()->GetState(), cObject::eFindRetry);
    Tick(4);
    EXPECT_EQ(Object()->GetRetryCount(), 1u);
    Tick(1);
    EXPECT_EQ(Object()->GetRetryCount(), 2u);
    // The first failed search already counts as 1, and each five ticks add one. After 4 + 1 + 239
    // = 244 ticks there have been 48 repeats, so the count is 49; tick 245 makes it 50.
    Tick(5 * 48 - 1);
    EXPECT_EQ(Object()->GetRetryCount(), 49u);
    Tick(1);
    EXPECT_EQ(Object()->GetRetryCount(), 50u);
    EXPECT_TRUE(mApplication.mCalls.empty());
    // The timeout comes on the very next tick, 246, and not after another five-tick wait.
    Tick(1);
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>({"timeout"}));
    EXPECT_EQ(Object()->GetState(), cObject::eFinished);
    Tick(50);
    EXPECT_EQ(mApplication.mCalls.size(), 1u);
    EXPECT_EQ(Object()->GetRetryCount(), 50u);
}

TEST_F(SurfaceDiscoveryTest, TheUnitNameGivesThePrefixOfEverySurfaceName)
{
    const struct {
        const char* mUnitName;
        const char* mPrefix;
    } cases[] = {{"", ""},
                 {"Desk", "Desk/"},
                 {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP/"},
                 {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mUnitName);
        // The same instance is connected again without being deleted, so each call has to replace
        // the earlier prefix. The prefix is checked at once, before any message is pumped.
        cSurfaceDiscovery::Instance()->Connect(c.mUnitName, nullptr);
        EXPECT_STREQ(Object()->GetHostPrefix(), c.mPrefix);
        EXPECT_EQ(Object()->GetRemoteSurfaceHardwareDiscovery()->GetBankSwitcherName(eBankMiddle),
                  QString(c.mPrefix) + "Channel Middle Bank Switcher");
    }
    // The last name has 19 characters; 16 are kept and the slash makes 17.
    EXPECT_EQ(strlen(Object()->GetHostPrefix()), 17u);
    cRemoteSurfaceHardwareDiscovery local("");
    cSurfaceHardwareDiscoveryBase base;
    for (eBank bank : {eBankLeft, eBankMiddle, eBankRight})
        EXPECT_EQ(local.GetBankSwitcherName(bank), base.GetBankSwitcherName(bank));
    ExpectError("Unknown Bank 3");
    EXPECT_EQ(local.GetBankSwitcherName(eBank(3)), QString(""));
}

TEST_F(SurfaceDiscoveryTest, TheSurfacesReportsAreStoredAndShortOnesDropped)
{
    Connect();
    Walk(10);
    LinkAll();
    // Linking has already reported a state, which must not be mixed up with the reports sent
    // below.
    mApplication.mCalls.clear();
    const UWORD handle = Object()->GetHandle();
    mIdentity->Send(0, handle, cObject::M_APPLICATION_STATE, {4, 3});
    // Twenty characters with no terminating zero: the stored name must stop at 16 by itself. This
    // one report sets both the host name and the target host name.
    mIdentity->Send(0, handle, cObject::M_STAGEBOX_HOST_NAME, std::vector<UBYTE>(20, 'n'));
    mIdentity->Send(0, handle, cObject::M_PAFL_NUMBER, {7});
    // The lock is read as a truth value, so 2 counts as locked.
    mIdentity->Send(0, handle, cObject::M_SURFACE_LOCK, {2});
    Pump();
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>({"state 4 3"}));
    EXPECT_EQ(Object()->GetReportedApplicationState(), SAS_CONNECTION_FAILED);
    EXPECT_STREQ(Object()->GetReportedSurfaceApplicationStateDescription(), "SAS_CONNECTION_FAILED");
    EXPECT_STREQ(cObject::GetSurfaceApplicationStateDescription(eSurfaceApplicationState(8)),
                 "Unknown or Invalid State");
    EXPECT_EQ(Object()->GetStageBoxHostName(), "nnnnnnnnnnnnnnnn");
    EXPECT_EQ(Object()->GetTargetStageBoxHostName(), "nnnnnnnnnnnnnnnn");
    EXPECT_EQ(Object()->GetPAFLNumber(), 7);
    EXPECT_TRUE(Object()->GetSurfaceLock());

    ExpectError("Surface Discovery Object");
    // The state report needs two bytes and gets one; the other two need one and get none. The
    // values from the good reports above must survive.
    for (UWORD method : {UWORD(cObject::M_APPLICATION_STATE), UWORD(cObject::M_PAFL_NUMBER),
                         UWORD(cObject::M_SURFACE_LOCK)})
        mIdentity->Send(0, handle, method, method == cObject::M_APPLICATION_STATE ? std::vector<UBYTE>{3}
                                                                                   : std::vector<UBYTE>{});
    Pump();
    EXPECT_EQ(mApplication.mCalls.size(), 1u);
    EXPECT_EQ(Object()->GetPAFLNumber(), 7);
    EXPECT_TRUE(Object()->GetSurfaceLock());
}

TEST_F(SurfaceDiscoveryTest, EachConnectedReportLinksThePAFLNumberAndTheSurfaceLockAgain)
{
    Connect();
    Walk(10);
    LinkAll();
    // The manager appears after the first linking is over, so its number 4 can arrive just through
    // links made by the connected reports below.
    cProbeNetObject manager(cObject::kBankSwitcherManagerName, 24);
    manager.SetParameter(cObject::M_MANAGER_PAFL_NUMBER, {4}, false);
    for (int i = 0; i < 2; ++i)
        mIdentity->Send(0, Object()->GetHandle(), cObject::M_APPLICATION_STATE, {SAS_CONNECTED_OK, 0});
    LinkAll();
    // Two reports give two subscriptions, so an existing link does not stop a new request.
    EXPECT_EQ(manager.ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST).size(), 2u);
    EXPECT_EQ(Object()->GetPAFLNumber(), 4);
    mIdentity->ClearReceived();
    Object()->SetSurfaceLock(true);
    Pump();
    EXPECT_TRUE(Object()->GetSurfaceLock());
    // Calling back() on an empty list is undefined, so the test stops here if nothing arrived.
    ASSERT_FALSE(mIdentity->DataReceivedWithMethod(cObject::M_IDENTITY_SURFACE_LOCK).empty());
    EXPECT_EQ(mIdentity->DataReceivedWithMethod(cObject::M_IDENTITY_SURFACE_LOCK).back(), std::vector<UBYTE>{1});
}

TEST_F(SurfaceDiscoveryTest, SettersInformTheirSubscribersAndRequestsGoToTheIdentification)
{
    Connect("", false);
    // Before the identification is found nothing is loaded.
    Object()->LoadVirtualCorvexDevice(2);
    Pump();
    // Must come before Walk(), whose first Queries() call clears the received list and would hide
    // a request that did get through.
    EXPECT_TRUE(mIdentity->ReceivedWithMethod(cObject::M_LOAD_VIRTUAL_CORVEX_DEVICE).empty());
    Walk(10);
    cProbeNetObject subscriber("Discovery Subscriber", 3);
    // The comparison adds 0 or 1, so the host name arrives as method 0x1000 and the PAFL number as
    // 0x1001.
    for (UWORD parameter : {UWORD(cObject::M_STAGEBOX_HOST_NAME), UWORD(cObject::M_PAFL_NUMBER)})
        CreateAssignmentsUtility(Object()->GetObjectName(), parameter, "Discovery Subscriber",
                                 UWORD(0x1000 + (parameter == cObject::M_PAFL_NUMBER)), false, 0, 0);
    LinkAll();
    // Drops the starting values that linking delivered, leaving just what the setters send.
    subscriber.ClearReceived();
    Object()->SetPAFLNumber(9);
    Object()->SetTargetStageBoxHostName("Rack Two", true);
    Object()->LoadVirtualCorvexDevice(2);
    Object()->StartSurfaceSafeShutdown(true);
    Object()->RequestCanceledConnection();
    Pump();
    EXPECT_EQ(subscriber.DataReceivedWithMethod(0x1001), std::vector<std::vector<UBYTE>>({{9}}));
    // The expected message is a leading 1, the 8 characters and a terminating zero, 10 bytes in
    // all, with no padding to 16.
    std::vector<UBYTE> host = {1};
    for (char c : std::string("Rack Two"))
        host.push_back(UBYTE(c));
    host.push_back(0);
    EXPECT_EQ(subscriber.DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>({host}));
    EXPECT_EQ(Object()->GetTargetStageBoxHostName(), "Rack Two");
    EXPECT_EQ(mIdentity->DataReceivedWithMethod(cObject::M_LOAD_VIRTUAL_CORVEX_DEVICE),
              std::vector<std::vector<UBYTE>>({{2}}));
    EXPECT_EQ(mIdentity->DataReceivedWithMethod(cObject::M_SAFE_SHUTDOWN), std::vector<std::vector<UBYTE>>({{1}}));
    EXPECT_EQ(mIdentity->ReceivedWithMethod(cObject::M_CANCEL_CONNECTION).size(), 1u);
}

TEST_F(SurfaceDiscoveryTest, TheLocalSurfacesRealIdentificationCompletesTheWalk)
{
    // The scripted identification is not created here, so Queries(), Answer() and Walk() cannot be
    // used: they go through its null pointer.
    mRealIdentity = std::make_unique<cSurfaceIdentification>(nullptr, eUnitTypeKestrowSurface);
    // The boot status has to be good, because a failed boot would end the walk without the links
    // that bring the state report.
    mRealIdentity->SetBootStatus(eHardwareOK);
    mRealIdentity->SetMotorFaderLeftVersion("V2.5");
    cSurfaceDiscovery::Instance()->Connect("", &mApplication);
    LinkAll();
    EXPECT_EQ(mApplication.mCalls, std::vector<std::string>({"complete", "state 0 0"}));
    EXPECT_EQ(Object()->GetState(), cObject::eFinished);
    EXPECT_EQ(Object()->GetUnitType(), eUnitTypeKestrowSurface);
    EXPECT_EQ(Object()->GetBoardVersion(cObject::eMotorFaderLeft), "V2.5");
    EXPECT_EQ(Object()->GetIdentityConnection(), 0);
    // This surface type has two banks and no middle one, unlike the three of the type used in the
    // first test.
    EXPECT_EQ(Object()->GetRemoteSurfaceHardwareDiscovery()->GetBankList(), QVector<eBank>({eBankLeft, eBankRight}));
}

} // namespace
