/*
 * Drives the stage box discovery object against probe objects that play the rack: an identity that
 * answers the enquiry, and a channel mapper, MIDI manager and channel selector whose parameters
 * are linked afterwards. State 1 means the identity is still being looked for and state 2 that it
 * was found; from there one request is out at a time and an accepted answer brings the next. State
 * 8 ends the enquiry in success and failure alike, so the tests tell these apart by the calls that
 * sRecordingApplication counts. Tick moves the retries and time-outs forward, so nothing waits on
 * a real clock.
 */
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/UnitType.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace DiscoveryTestLocal {
// Stands in for the application and records what the discovery object reports. The object keeps a
// pointer to it, so it must outlive the object. Assigning {} to it clears the records and the
// watched pointer between cases.
struct sRecordingApplication : cApplicationStageboxInterface {
    // The first flag is the one sent with the configuration; the second says whether the
    // configuration differs from the one held before.
    void NewMixerConfiguration(bool skip, bool changed) override
    {
        mMixer.push_back({skip, changed});
        // The assignments are read during the call itself. Reading them after the report would not
        // show whether they were cleared before or after the application was told.
        if (mWatched)
            mAssignedAtReport.push_back({mWatched->GetTalkBackAssign(5), mWatched->GetSigGenAssign(63)});
    }
    void NewInputConfiguration() override { ++mInput; }
    void StageBoxConnectionTimeout() override { ++mTimeout; }
    void StageBoxInitialEnquiryComplete() override { ++mComplete; }
    void StageBoxVersionMissmatch() override { ++mMismatch; }
    void StageBoxUnitTypeInvalid() override { ++mInvalid; }
    std::vector<std::pair<bool, bool>> mMixer;
    // When set, the talkback assignment of mix 5 and the signal generator one
    // of mix 63 as the object holds them at each configuration report.
    const cStageBoxDiscoveryObjectBase* mWatched = nullptr;
    // One entry per report while mWatched is set: talkback of mix 5 first, signal generator of mix
    // 63 second.
    std::vector<std::pair<bool, bool>> mAssignedAtReport;
    int mInput = 0, mTimeout = 0, mComplete = 0, mMismatch = 0, mInvalid = 0;
};

// Unterminated text is for the answers that come without a closing zero, such as the version text
// and the unit name padded to 16 characters.
std::vector<UBYTE> Text(const std::string& text, bool terminated = true)
{
    std::vector<UBYTE> bytes(text.begin(), text.end());
    if (terminated)
        bytes.push_back(0);
    return bytes;
}

// The 12 bytes of parameter 4098: the settings from byte 0 on and the skip flag in byte 11. The
// settings pack themselves, so the test holds no second copy of their layout. The flag is written
// last so that the packing cannot overwrite it.
std::vector<UBYTE> MixerConfigurationBytes(const sMixerConfigurationSettings& settings, bool skip)
{
    cQZNetMessage message(12);
    settings.PackQZNetMessage(message, 0);
    message.SetDataBufferUBYTE(skip ? 1 : 0, 11);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + 12);
}

// The 49 bytes are a DHCP flag and three fields of 16 characters, 1 + 3 * 16, starting at 1, 17
// and 33. They are padded with spaces and have no closing zero. An address over 16 characters
// would spill into the next field.
std::vector<UBYTE> NetworkRecord(const char* ip)
{
    std::vector<UBYTE> record(49, ' ');
    record[0] = 1;
    memcpy(record.data() + 1, ip, strlen(ip));
    memcpy(record.data() + 17, "255.255.0.0", 11);
    memcpy(record.data() + 33, "10.0.0.1", 8);
    return record;
}
} // namespace DiscoveryTestLocal

class DiscoveryObjectTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        // The discovery object goes first, while the probes it is linked to still exist.
        discovery.reset();
        identity.reset();
        mapper.reset();
        midi.reset();
        selector.reset();
    }
    void MakeIdentity() { identity = std::make_unique<cProbeNetObject>("Nolba Box Identification", 5); }
    // The search for the identity runs during Pump, so MakeIdentity must come first if it is to be
    // found: the state is then 2, otherwise 1. The last two arguments ask for a channel selector
    // and allow 12 tries. Reset an earlier object before calling this again, because the new one
    // is built before the old one is released.
    void MakeDiscovery(const char* host = "")
    {
        discovery = std::make_unique<cStageBoxDiscoveryObjectBase>("StageBox Discovery Object", host, &app, true, 12);
        Pump();
    }
    // The identity's answer to the request it received last.
    void Reply(UWORD method, const std::vector<UBYTE>& data)
    {
        identity->Send(0, discovery->GetHandle(), method, data);
        // The object stores the answer and sends its next request during this Pump, so the caller
        // finds that request at the identity.
        Pump();
    }
    // Runs the enquiry to the boot status, checking the order of requests.
    void RunEnquiryTo(UBYTE bootStatus)
    {
        // The requests in the order they must come, with their answers: unit type, version text,
        // unit name, network settings, DSP version and boot status. The boot status is asked last
        // although its method number is the second lowest.
        const std::pair<UWORD, std::vector<UBYTE>> steps[] = {
            {256, DiscoveryTestLocal::Text("KRXStagebox V1.30 - Rev. 27648")},
            {258, DiscoveryTestLocal::Text("V1.30 - Rev. 27648", false)},
            {259, DiscoveryTestLocal::Text("Front of house  ", false)},
            {261, DiscoveryTestLocal::NetworkRecord("192.168.1.70")},
            {263, DiscoveryTestLocal::Text("DSP 2.11")},
            {257, {bootStatus}},
        };
        for (const auto& step : steps) {
            const auto& received = identity->Received();
            ASSERT_FALSE(received.empty());
            EXPECT_EQ(received.back().mMethod, step.first);
            EXPECT_EQ(received.back().GetLength(), 0);
            // Cleared before the answer goes out, since the answer brings the next request, which
            // the next step needs to find.
            identity->ClearReceived();
            Reply(M_REPLY_OK, step.second);
        }
    }

    // The rack's identity reports a mixer configuration to its links.
    void ReportMixerConfiguration(const sMixerConfigurationSettings& settings, bool skip)
    {
        // The true passes the change on to the links. ConnectToOfflineRack uses false, as nothing
        // is linked when it fills in its values.
        identity->SetParameter(4098, DiscoveryTestLocal::MixerConfigurationBytes(settings, skip), true);
        Pump();
    }
    // A rack whose channel mapper has talkback on mix 5 and the signal
    // generator on mix 63, enquired to the end and linked.
    void ConnectToOfflineRack(const sMixerConfigurationSettings& config)
    {
        // The probes and their values must be in place before the discovery object links to them,
        // because the links deliver these starting values.
        MakeIdentity();
        mapper = std::make_unique<cProbeNetObject>("Channel Mapper", 160);
        midi = std::make_unique<cProbeNetObject>("MIDI Manager", 1);
        selector = std::make_unique<cProbeNetObject>("Channel Selector Manager", 1);
        identity->SetParameter(4098, DiscoveryTestLocal::MixerConfigurationBytes(config, true), false);
        identity->SetParameter(4099, std::vector<UBYTE>(64, 1), false);
        identity->SetParameter(4100, {1}, false);
        for (int i = 0; i < 64; ++i) {
            // Talkback takes parameters 4123 to 4186 and the signal generator 4192 to 4255, one
            // per mix. Only 4128 (mix 5) and 4255 (mix 63) are set.
            mapper->SetParameter(static_cast<UWORD>(4123 + i), {UBYTE(i == 5)}, false);
            mapper->SetParameter(static_cast<UWORD>(4192 + i), {UBYTE(i == 63)}, false);
        }
        midi->SetParameter(4096, {9}, false);
        selector->SetParameter(4096, {3}, false);

        MakeDiscovery();
        // Boot status 0 is what makes the object ask for its links, so LinkAll has to follow this
        // call.
        RunEnquiryTo(0);
        LinkAll(200);
    }

    // Declared ahead of the discovery object, so it is destroyed after it.
    DiscoveryTestLocal::sRecordingApplication app;
    std::unique_ptr<cProbeNetObject> identity, mapper, midi, selector;
    std::unique_ptr<cStageBoxDiscoveryObjectBase> discovery;
};

TEST_F(DiscoveryObjectTest, UnitTypeStringsAndVersions)
{
    struct sCase {
        const char* mText;
        eUnitType mType;
        int mMajor, mMinor, mPatch;
        char mLetter;
    };
    // Major, minor and patch are one digit each: V1.31 gives 1, 3, 1 and V2.05 gives 2, 0, 5. A
    // letter in the patch's place is kept as the letter and the patch stays 0; a space means no
    // letter. The name without a model, KRXStagebox, counts as a Restavo.
    const sCase cases[] = {
        {"KRXStagebox V1.30 - Rev. 27648", eUnitTypeRestavoStagebox, 1, 3, 0, ' '},
        {"KRXPalvikStagebox V1.31", eUnitTypePalvikStagebox, 1, 3, 1, ' '},
        {"KRXQuorsenStagebox V1.3X", eUnitTypeQuorsenStagebox, 1, 3, 0, 'X'},
        {"KRXRestavoStagebox V2.05", eUnitTypeRestavoStagebox, 2, 0, 5, ' '},
        {"KRXSaldrinStagebox V1.30", eUnitTypeSaldrinStagebox, 1, 3, 0, ' '},
        {"KRXTovrikStagebox V1.30", eUnitTypeTovrikStagebox, 1, 3, 0, ' '},
        {"KRXUlmaroStagebox V1.30", eUnitTypeUlmaroStagebox, 1, 3, 0, ' '},
        {"KRXUnknownStagebox V1.30", eUnitTypeUnknownStagebox, 1, 3, 0, ' '},
        {"KRXKestrowSurface V1.30", eUnitTypeKestrowSurface, 1, 3, 0, ' '},
        {"KRXLindaroSurface V1.30", eUnitTypeLindaroSurface, 1, 3, 0, ' '},
        {"KRXMavrelSurface V1.30", eUnitTypeMavrelSurface, 1, 3, 0, ' '},
        {"KRXUnknownSurface V1.30", eUnitTypeUnknownSurface, 1, 3, 0, ' '},
        {"KRXStagebox V1", eUnitTypeRestavoStagebox, 0, 0, 0, ' '}, // too short to parse: left at 0
    };
    AllowError("SourceParam"); // nothing to link to
    AllowError("Nolba Box Identification");
    ExpectError("no version in the unit type");
    for (const sCase& c : cases) {
        // A fresh object for each text, so that the zeros expected for the last one cannot be
        // hidden by the version read before it.
        discovery.reset();
        MakeDiscovery();
        cQZNetMessage reply;
        reply.SetData(c.mText, static_cast<UWORD>(strlen(c.mText) + 1));
        // Called directly, outside the enquiry, so surfaces and unknown units can be parsed
        // without ending it.
        ASSERT_TRUE(discovery->StoreUnitType(&reply));
        EXPECT_EQ(discovery->GetUnitType(), c.mType) << c.mText;
        EXPECT_EQ(UnitTypes::FromTypeString(c.mText), c.mType);
        EXPECT_EQ(discovery->GetVersionMajor(), c.mMajor) << c.mText;
        EXPECT_EQ(discovery->GetVersionMinor(), c.mMinor) << c.mText;
        EXPECT_EQ(discovery->GetVersionPatch(), c.mPatch) << c.mText;
        EXPECT_EQ(discovery->GetVersionLetter(), c.mLetter) << c.mText;
        EXPECT_EQ(discovery->HasVersionLetter(), c.mLetter != ' ') << c.mText;
        // Ties the test to the enum's numbering: the mix racks are 1 to 6, and the surfaces and
        // unknown types lie outside that range.
        EXPECT_EQ(UnitTypes::IsMixRack(c.mType), c.mType >= 1 && c.mType <= 6);
    }
    // The type has two accepted spellings, but turning it back into text gives the long one.
    EXPECT_STREQ(UnitTypes::TypeString(eUnitTypeRestavoStagebox), "KRXRestavoStagebox");

    // An unknown string is logged and leaves the type; a 200-byte string without a NUL is cut.
    ExpectError("Connection to unknown unit type 'Bogus' is not supported");
    cQZNetMessage bogus;
    bogus.SetData("Bogus", 6);
    discovery->StoreUnitType(&bogus);
    EXPECT_EQ(discovery->GetUnitType(), eUnitTypeRestavoStagebox);
    ExpectError("unknown unit type");
    const std::string longText(200, 'Q');
    bogus.SetData(longText.data(), 200);
    discovery->StoreUnitType(&bogus);
    // The stored text must get its own closing zero, since the message had none; otherwise strlen
    // would run past the buffer.
    EXPECT_EQ(strlen(discovery->GetUnitTypeString()), 65u);
}

TEST_F(DiscoveryObjectTest, HostPrefixAndNetworkSettings)
{
    AllowError("Nolba Box Identification");
    MakeIdentity();
    MakeDiscovery("AVeryLongRackHostNameIndeed");
    // The host name is cut to 16 characters and a slash is added. An empty name, tested next, gets
    // no slash.
    EXPECT_STREQ(discovery->GetHostPrefix(), "AVeryLongRackHos/");
    discovery.reset();
    MakeDiscovery();
    EXPECT_STREQ(discovery->GetHostPrefix(), "");
    ASSERT_EQ(discovery->GetState(), 2u); // found at once with no prefix
    EXPECT_EQ(discovery->GetIdentityHandle(), identity->GetHandle());

    cQZNetMessage reply;
    const auto record = DiscoveryTestLocal::NetworkRecord("192.168.1.70");
    reply.SetData(record.data(), 49);
    ASSERT_TRUE(discovery->StoreNetworkSettings(&reply));
    EXPECT_TRUE(discovery->IsDHCP());
    EXPECT_STREQ(discovery->GetIPAddress(), "192.168.1.70");
    EXPECT_STREQ(discovery->GetSubnetMask(), "255.255.0.0");
    EXPECT_STREQ(discovery->GetGateway(), "10.0.0.1");

    identity->ClearReceived();
    // The record is sent in the layout that NetworkRecord builds, padded with spaces, here with 0
    // in the first byte for DHCP off.
    discovery->SetNetworkSettings(false, "192.168.1.70", "255.255.255.0", "192.168.1.254");
    discovery->SetUnitName("A name longer than sixteen");
    Pump();
    const auto sets = identity->DataReceivedWithMethod(262);
    ASSERT_EQ(sets.size(), 1u);
    std::vector<UBYTE> expected(49, ' ');
    expected[0] = 0;
    memcpy(expected.data() + 1, "192.168.1.70", 12);
    memcpy(expected.data() + 17, "255.255.255.0", 13);
    memcpy(expected.data() + 33, "192.168.1.254", 13);
    EXPECT_EQ(sets[0], expected);
    const auto names = identity->DataReceivedWithMethod(260);
    ASSERT_EQ(names.size(), 1u);
    // The name is cut to 16 characters and sent with a closing zero; the object's own copy is cut
    // in the same way.
    EXPECT_EQ(names[0], DiscoveryTestLocal::Text("A name longer th"));
    EXPECT_STREQ(discovery->GetUnitName(), "A name longer th");

    // A record cut short is refused and keeps what was stored.
    ExpectError("StageBox Discovery Object");
    // 30 bytes end inside the subnet mask. The DHCP flag did arrive, as 1, yet the stored flag
    // stays false: a short record is refused as a whole, not taken up to the cut.
    reply.SetData(record.data(), 30);
    EXPECT_FALSE(discovery->StoreNetworkSettings(&reply));
    EXPECT_STREQ(discovery->GetGateway(), "192.168.1.254");
    EXPECT_FALSE(discovery->IsDHCP());
}

TEST_F(DiscoveryObjectTest, AnOfflineRackCompletesTheEnquiryOnce)
{
    const sMixerConfigurationSettings config = WorkedExampleMixerConfiguration();
    ConnectToOfflineRack(config);
    EXPECT_EQ(discovery->GetState(), 8u);
    EXPECT_TRUE(discovery->IsFirmwareVersionOk());
    EXPECT_STREQ(discovery->GetVersionText(), "V1.30 - Rev. 27648");
    EXPECT_STREQ(discovery->GetUnitName(), "Front of house  ");
    EXPECT_STREQ(discovery->GetIPAddress(), "192.168.1.70");
    EXPECT_STREQ(discovery->GetDSPVersion(), "DSP 2.11");
    EXPECT_EQ(discovery->GetBootStatus(), 0u);
    EXPECT_EQ(app.mComplete, 1);
    EXPECT_EQ(app.mInput, 0); // the input configuration came while the enquiry was pending
    // The mixer configuration arrived during the enquiry as well, so it is stored without a report
    // of its own; the one completion call covers it.
    EXPECT_TRUE(app.mMixer.empty());
    EXPECT_FALSE(discovery->IsInitialEnquiryPending());
    EXPECT_EQ(discovery->GetMixerConfiguration(), config);
    // The flag comes from the skip value of true that ConnectToOfflineRack packs into byte 11.
    EXPECT_TRUE(discovery->GetSkipSceneCheck());
    EXPECT_TRUE(discovery->GetInputConfiguration().IsPairStereo(10));
    EXPECT_TRUE(discovery->GetTalkBackAssign(5));
    EXPECT_FALSE(discovery->GetTalkBackAssign(4));
    EXPECT_TRUE(discovery->GetSigGenAssign(63));
    EXPECT_EQ(discovery->GetMIDIChannel(), 9);
    EXPECT_EQ(discovery->GetChannelSelectorInstanceNumber(), 3);
    EXPECT_EQ(discovery->GetNumberOfInputSockets(), 64);
    EXPECT_EQ(discovery->GetNumberOfOutputSockets(), 32);

    // Later configurations: the same one, a new one, an invalid one.
    ReportMixerConfiguration(config, false);
    sMixerConfigurationSettings other = config;
    other.mNumberOfMonoAuxes = 4;
    ReportMixerConfiguration(other, true);
    ExpectError("invalid mixer configuration");
    sMixerConfigurationSettings invalid = config;
    invalid.mNumberOfMonoFXSends = 17; // more than 16 FX sends
    ReportMixerConfiguration(invalid, false);
    // The same configuration is reported as unchanged, the new one as changed with its skip flag.
    // The invalid one is still reported, as unchanged, and the last valid configuration stays in
    // place.
    const std::vector<std::pair<bool, bool>> expected = {{false, false}, {true, true}, {false, false}};
    EXPECT_EQ(app.mMixer, expected);
    EXPECT_EQ(discovery->GetMixerConfiguration(), other);
    EXPECT_EQ(app.mComplete, 1);

    identity->SetParameter(4099, std::vector<UBYTE>(64, 0), true);
    Pump();
    // The enquiry is over, so an input configuration is now reported when it comes.
    EXPECT_EQ(app.mInput, 1);
    // Talkback assignments go back to the mapper.
    mapper->ClearReceived();
    discovery->SetTalkBackAssign(7, true);
    Pump();
    EXPECT_EQ(mapper->DataReceivedWithMethod(4123 + 7), (std::vector<std::vector<UBYTE>>{{1}}));
}

// The rack drops every talkback and signal generator assignment when it takes
// a new mixer configuration, reporting no mix; the copies kept here, which a
// show store writes out, must not outlive them.
TEST_F(DiscoveryObjectTest, ANewMixerConfigurationForgetsTheMixAssignmentsBeforeTheApplicationHears)
{
    const sMixerConfigurationSettings config = WorkedExampleMixerConfiguration();
    ConnectToOfflineRack(config);
    ASSERT_TRUE(discovery->GetTalkBackAssign(5));
    ASSERT_TRUE(discovery->GetSigGenAssign(63));
    // Set only now, after the enquiry, so that the entries line up one to one with the
    // configuration reports below.
    app.mWatched = discovery.get();

    // The same configuration again, then an invalid one: the rack keeps its
    // assignments, so do we.
    ReportMixerConfiguration(config, false);
    sMixerConfigurationSettings invalid = config;
    invalid.mNumberOfMonoFXSends = 17;
    ReportMixerConfiguration(invalid, false);
    ExpectError("invalid mixer configuration");
    EXPECT_TRUE(discovery->GetTalkBackAssign(5));
    EXPECT_TRUE(discovery->GetSigGenAssign(63));

    // Another configuration: both are gone by the time the application is
    // told, and nothing is sent back to the mapper for them.
    mapper->ClearReceived();
    sMixerConfigurationSettings other = config;
    other.mNumberOfStereoAuxes = 2;
    ReportMixerConfiguration(other, false);
    const std::vector<std::pair<bool, bool>> reports = {{false, false}, {false, false}, {false, true}};
    EXPECT_EQ(app.mMixer, reports);
    // Read together with the reports above: in the two unchanged rounds both assignments were
    // still held, and in the changed round both were gone when the call came.
    const std::vector<std::pair<bool, bool>> assigned = {{true, true}, {true, true}, {false, false}};
    EXPECT_EQ(app.mAssignedAtReport, assigned);
    // Every mix is checked, not just the two that were set, so a clear that hit the wrong index
    // would show.
    for (int i = 0; i < 64; ++i) {
        EXPECT_FALSE(discovery->GetTalkBackAssign(i)) << i;
        EXPECT_FALSE(discovery->GetSigGenAssign(i)) << i;
    }
    // Forgetting is local. The rack has dropped the assignments itself, so messages to the mapper
    // would be needless.
    EXPECT_TRUE(mapper->Received().empty());

    // Assignments made afterwards, as a show recall makes them, are kept.
    discovery->SetTalkBackAssign(22, true);
    discovery->SetSigGenAssign(26, true);
    // Pumped before the checks, so that a late clear caused by the new configuration would show
    // up.
    Pump();
    EXPECT_TRUE(discovery->GetTalkBackAssign(22));
    EXPECT_TRUE(discovery->GetSigGenAssign(26));
    // The application outlives the discovery object, so the pointer is dropped before the object
    // goes.
    app.mWatched = nullptr;
}

TEST_F(DiscoveryObjectTest, ARackThatDidNotBuildCompletesAtOnceWithoutLinks)
{
    MakeIdentity();
    MakeDiscovery();
    // A boot status other than 0, here 3, still completes the enquiry, but no links are asked for.
    RunEnquiryTo(3);
    LinkAll();
    EXPECT_EQ(app.mComplete, 1);
    EXPECT_EQ(discovery->GetBootStatus(), 3u);
    // Parameter 4100 has no listener, which shows on the rack's side that the object did not link.
    EXPECT_EQ(identity->GetNumberOfInformListItems(4100), 0);
}

TEST_F(DiscoveryObjectTest, WrongUnitsAndVersionsEndTheEnquiry)
{
    struct sCase {
        const char* mType;
        int mInvalid, mMismatch;
        ULONG mState;
        const char* mError;
    };
    // State 8 means the unit was turned down and state 3 that the enquiry went on to the version
    // text. A wrong unit counts as invalid and a wrong version as a mismatch, never both. V1.31
    // and V1.40 differ in patch and minor; V1.3Y reads as 1.3.0 and is accepted.
    const sCase cases[] = {
        {"KRXKestrowSurface V1.30", 1, 0, 8, "is not a mix rack"},
        {"KRXUnknownStagebox V1.30", 1, 0, 8, "is not a mix rack"},
        {"Bogus V1.30", 1, 0, 8, "unknown unit type"},
        {"KRXStagebox V1.31", 0, 1, 8, "is not compatible"},
        {"KRXStagebox V1.40", 0, 1, 8, "is not compatible"},
        {"KRXStagebox V1.3Y", 0, 0, 3, nullptr}, // a letter leaves the patch at 0
        {"KRXUlmaroStagebox V1.3X", 0, 0, 3, nullptr},
    };
    MakeIdentity();
    for (const sCase& c : cases) {
        app = {};
        MakeDiscovery();
        if (c.mError)
            ExpectError(c.mError);
        AllowError("not a mix rack");
        // Drops the request for the unit type, so the count below sees just what follows the
        // answer.
        identity->ClearReceived();
        Reply(M_REPLY_OK, DiscoveryTestLocal::Text(c.mType));
        EXPECT_EQ(app.mInvalid, c.mInvalid) << c.mType;
        EXPECT_EQ(app.mMismatch, c.mMismatch) << c.mType;
        EXPECT_EQ(discovery->GetState(), c.mState) << c.mType;
        // Nothing more is asked after a failure.
        EXPECT_EQ(identity->Received().size(), c.mState == 8 ? 0u : 1u) << c.mType;
        // Settles the errors of this case, so that one left over cannot satisfy the next.
        VerifyAndClearErrors();
        discovery.reset();
    }
}

TEST_F(DiscoveryObjectTest, NoIdentityRetriesEveryTwoAndAHalfSecondsThenTimesOutOnce)
{
    AllowError("Nolba Box Identification");
    MakeDiscovery();
    EXPECT_EQ(discovery->GetState(), 1u);
    // The first find has already failed, so the count starts at 1. A retry takes 125 ticks: after
    // 124 the count must not have moved, and the next tick raises it. Eleven rounds bring it from
    // 1 to 12, the limit given in MakeDiscovery.
    for (int retry = 1; retry < 12; ++retry) {
        EXPECT_EQ(discovery->GetRetryCount(), retry);
        Tick(124);
        EXPECT_EQ(discovery->GetRetryCount(), retry);
        Tick(1); // the find goes out again and fails again
        EXPECT_EQ(discovery->GetState(), 1u);
    }
    EXPECT_EQ(app.mTimeout, 0);
    // Reaching the limit does not end the search by itself; the tick after it does.
    Tick(1);
    EXPECT_EQ(discovery->GetState(), 8u);
    // Four more retry periods, to show that the time-out is reported once and the search does not
    // start again.
    Tick(500);
    EXPECT_EQ(app.mTimeout, 1);

    // A cancelled connection ends at the next tick.
    app = {};
    discovery.reset();
    MakeDiscovery();
    // Cancelling only marks the connection. The end comes with the next tick and is reported as a
    // time-out.
    discovery->ConnectionCanceled();
    Tick(1);
    EXPECT_EQ(app.mTimeout, 1);
    EXPECT_EQ(discovery->GetState(), 8u);
}

TEST_F(DiscoveryObjectTest, RefusalsShortRepliesAndSilenceAreBounded)
{
    MakeIdentity();
    MakeDiscovery();
    ASSERT_EQ(discovery->GetState(), 2u);
    // A unit that refuses its type every time is asked again, then given up.
    ExpectError("refused");
    int asks = 0;
    // The limit of 50 keeps the test from hanging should the object never give up.
    for (int i = 0; i < 50 && discovery->GetState() == 2u; ++i) {
        identity->ClearReceived();
        Reply(M_REPLY_FAIL, {});
        asks += static_cast<int>(identity->ReceivedWithMethod(256).size());
    }
    // The request sent by MakeDiscovery was cleared in the first round, so these are the repeats:
    // 1 + 11 makes the 12 tries allowed. Refusals are asked again at once, without any ticks.
    EXPECT_EQ(asks, 11);
    EXPECT_EQ(discovery->GetState(), 8u);
    EXPECT_EQ(app.mTimeout, 1);
    VerifyAndClearErrors();

    // A unit name of 3 bytes is refused; the enquiry waits, asks again after
    // 125 ticks, and gives up at the retry limit.
    app = {};
    discovery.reset();
    MakeDiscovery();
    Reply(M_REPLY_OK, DiscoveryTestLocal::Text("KRXStagebox V1.30"));
    Reply(M_REPLY_OK, DiscoveryTestLocal::Text("V1.30"));
    // Type and version are accepted, so the unit name is the request now waiting.
    ASSERT_EQ(discovery->GetState(), 4u);
    ExpectError("StageBox Discovery Object");
    Reply(M_REPLY_OK, {'a', 'b', 'c'});
    // A short answer neither moves the enquiry on nor ends it, and nothing of it is stored.
    EXPECT_EQ(discovery->GetState(), 4u);
    EXPECT_STREQ(discovery->GetUnitName(), "");
    identity->ClearReceived();
    Tick(125);
    EXPECT_EQ(identity->ReceivedWithMethod(259).size(), 1u);
    ExpectError("giving up");
    // Twelve more periods, enough to pass the limit with no further answer from the identity.
    Tick(125 * 12);
    EXPECT_EQ(discovery->GetState(), 8u);
    EXPECT_EQ(app.mTimeout, 1);
    // The probe was last cleared before the first repeat, so the total takes in the one checked
    // above and ten more.
    EXPECT_EQ(identity->ReceivedWithMethod(259).size(), 11u); // retries 2 to 12
    EXPECT_EQ(app.mComplete, 0);
}

TEST_F(DiscoveryObjectTest, TheProcessWideDiscoveryReplacesItsObject)
{
    MakeIdentity();
    // The false asks for no channel selector, which is why reading its instance number below logs
    // an error.
    cDiscovery::Instance()->Connect("", &app, false);
    Pump();
    cStageBoxDiscoveryObjectBase* first = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetObjectName(), "StageBox Discovery Object");
    EXPECT_EQ(first->GetState(), 2u);
    ExpectError("Getting instance nummber without asking for a chann el selector to be created");
    first->GetChannelSelectorInstanceNumber();
    cDiscovery::Instance()->Connect("", &app, true);
    Pump();
    // The object is fetched again because the second Connect replaced it; the pointer in first
    // must not be used from there on.
    EXPECT_EQ(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetState(), 2u);
    // The instance lives beyond the test, yet its object points to this fixture's application, so
    // it has to go before the fixture does.
    cDiscovery::DeleteInstance();
}
