#include "PatchTestSupport.h"

#include "../Strips/StripTestSurface.h"
#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/ChannelSelector/ChannelSelectorLite.h"
#include "KRX/Surface/Core/ChannelSelector/ProcessingSurfaceVisibility.h"
#include "KRX/Surface/Core/Patch/MarraChannelMapperDiscovery.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

namespace ChannelSelectorLiteTestFile {

class cRecordingVisibility : public cProcessingSurfaceVisibility
{
public:
    void UpdateSurfaceControls(eAudioChannelType type, eChannelStripType strip, UBYTE number, SLONG low,
                               SLONG high) override
    {
        ++mRefreshes;
        mType = type;
        mStrip = strip;
        mNumber = number;
        mLow = low;
        mHigh = high;
    }
    int mRefreshes = 0;
    eAudioChannelType mType = eAudioChannelNone;
    eChannelStripType mStrip = eNoChannelStrip;
    int mNumber = -1;
    SLONG mLow = -1;
    SLONG mHigh = -1;
};

const char* const kSockets[] = {
    "Surface Analogue Input, Number 03",       "Surface Analogue Input, Number 04",
    "Surface Analogue Input, Number 05",       "Surface Analogue Input, Number 06",
    "Surface Digital Input, Number 01",        "Surface Corvex Analogue Input, Number 09",
    "Surface Corvex Digital Input, Number 09",
};

} // namespace ChannelSelectorLiteTestFile

class ChannelSelectorLiteTest : public cQZNetTest
{
protected:
    static constexpr UWORD kNeverSent = 0x1078;

    void SetUp() override
    {
        cQZNetTest::SetUp();
        mRack.mMixer = WorkedExampleMixerConfiguration();
        mRackMapper = MakeRackChannelMapper();
        mDiscovery = std::make_unique<cMarraChannelMapperDiscovery>(cMarraChannelMapperDiscovery::kObjectName, &mRack,
                                                                    &mExpanders, nullptr, nullptr);
        mRemote = std::make_unique<cProbeNetObject>("Control Surface Channel Selector 01", 0x3F00);
        for (UWORD p = 0x1000; p < 0x1000 + cChannelSelectorLite::kNumberOfParameters; ++p)
            if (p != kNeverSent)
                mRemote->SetParameter(p, {0}, false);
        mRemote->SetParameter(cChannelSelectorLite::M_CHANNEL_SELECT, {0, 0, 255}, false);
        for (const char* name : ChannelSelectorLiteTestFile::kSockets) {
            mSockets[name] = std::make_unique<cProbeNetObject>(name, 8);
            for (UWORD p = 0x1000; p <= 0x1003; ++p)
                mSockets[name]->SetParameter(p, {UBYTE(p & 0xF)}, false);
        }
        AllowError("UpdateNewObject needs overloading"); // the rack's parameter that never had a value
        mSelector = std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::kObjectName, &mRack,
                                                           mDiscovery.get(), &mVisibility, &mExpanders);
        LinkAll();
    }
    void DestroyObjects() override
    {
        mWatch.reset();
        mSelector.reset();
        mSockets.clear();
        mRemote.reset();
        mDiscovery.reset();
        mRackMapper.reset();
    }
    void FromRack(UWORD parameter, const std::vector<UBYTE>& table)
    {
        mRackMapper->SetParameter(parameter, table, true);
        Pump();
    }
    void Select(const std::vector<UBYTE>& data)
    {
        mRemote->SetParameter(cChannelSelectorLite::M_CHANNEL_SELECT, data, true);
        Pump();
    }
    int Subscribers(cNetObject* object, UWORD parameter) { return object->GetNumberOfInformListItems(parameter); }
    cProbeNetObject* Socket(const char* name) { return mSockets[name].get(); }

    cStripTestRack mRack;
    cPatchTestExpanders mExpanders;
    ChannelSelectorLiteTestFile::cRecordingVisibility mVisibility;
    std::unique_ptr<cProbeNetObject> mRackMapper;
    std::unique_ptr<cMarraChannelMapperDiscovery> mDiscovery;
    std::unique_ptr<cProbeNetObject> mRemote;
    std::map<std::string, std::unique_ptr<cProbeNetObject>> mSockets;
    std::unique_ptr<cChannelSelectorLite> mSelector;
    std::unique_ptr<cProbeNetObject> mWatch;
};

TEST_F(ChannelSelectorLiteTest, MirrorsTheRackSelectorBothWaysAndAnswersLocalLinksFromItsCopy)
{
    for (UWORD p = 0x1000; p < 0x1000 + cChannelSelectorLite::kNumberOfParameters; ++p)
        EXPECT_EQ(1, Subscribers(mRemote.get(), p)) << std::hex << p;
    mWatch = std::make_unique<cProbeNetObject>("Selector Watch", 0x80);
    for (int p : {0x1010, 0x1011, 0x1074, int(kNeverSent)})
        CreateAssignmentsUtility(cChannelSelectorLite::kObjectName, UWORD(p), "Selector Watch", UWORD(p), true, 0,
                                 1);
    mRemote->SetParameter(0x1010, {7}, true);
    mRemote->SetParameter(0x1074, {}, true);
    Pump();
    ASSERT_EQ(1u, mWatch->DataReceivedWithMethod(0x1010).size()); // sync before the value changed
    LinkAll();
    // Rack to local.
    const auto got = mWatch->DataReceivedWithMethod(0x1010);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(std::vector<UBYTE>{7}, got.back());
    // Local to rack.
    mRemote->ClearReceived();
    mWatch->Send(0, mSelector->GetHandle(), 0x1011, {9});
    Pump();
    EXPECT_EQ(std::vector<std::vector<UBYTE>>{{9}}, mRemote->DataReceivedWithMethod(0x1011));

    // A new local link is answered from the copy; nothing for the empty
    // release message or a parameter that never had a value.
    auto late = std::make_unique<cProbeNetObject>("Late Watch", 0x80);
    for (int p : {0x1010, 0x1074, int(kNeverSent)})
        CreateAssignmentsUtility(cChannelSelectorLite::kObjectName, UWORD(p), "Late Watch", UWORD(p), false, 0, 1);
    LinkAll();
    EXPECT_EQ(std::vector<std::vector<UBYTE>>{{7}}, late->DataReceivedWithMethod(0x1010));
    EXPECT_TRUE(late->DataReceivedWithMethod(0x1074).empty());
    EXPECT_TRUE(late->DataReceivedWithMethod(kNeverSent).empty());
    late.reset();
}

TEST_F(ChannelSelectorLiteTest, ChannelSelectMapsStripTypesToAudioChannelTypes)
{
    struct sCase {
        UBYTE mStrip;
        UBYTE mChannel;
        eAudioChannelType mType;
    };
    const sCase cases[] = {
        {1, 4, eAudioChannelInput},     {2, 0, eAudioChannelMix},      {5, 10, eAudioChannelMix},
        {6, 4, eAudioChannelNone},      {8, 12, eAudioChannelMix},     {9, 1, eAudioChannelNone},
        {11, 18, eAudioChannelMix},     {12, 3, eAudioChannelFXReturn}, {13, 1, eAudioChannelNone},
        {14, 0, eAudioChannelMonitor},  {15, 0, eAudioChannelMonitor}, {16, 0, eAudioChannelNone},
        {0, 0, eAudioChannelNone},      {1, 255, eAudioChannelNone},   {12, 255, eAudioChannelNone},
    };
    for (const sCase& c : cases) {
        const int before = mVisibility.mRefreshes;
        Select({c.mStrip, 1, c.mChannel});
        EXPECT_EQ(before + 1, mVisibility.mRefreshes);
        EXPECT_EQ(c.mType, mSelector->GetSelectedAudioChannelType()) << int(c.mStrip) << " " << int(c.mChannel);
        EXPECT_EQ(c.mType, mVisibility.mType);
        EXPECT_EQ(c.mStrip, mVisibility.mStrip);
        EXPECT_EQ(c.mChannel, mVisibility.mNumber);
    }
    // EQ band types reach the refresh.
    mRemote->SetParameter(cChannelSelectorLite::M_LOW_EQ_BAND_TYPE, {2}, true);
    mRemote->SetParameter(cChannelSelectorLite::M_HIGH_EQ_BAND_TYPE, {3}, true);
    Pump();
    EXPECT_EQ(2, mVisibility.mLow);
    EXPECT_EQ(3, mVisibility.mHigh);

    // A select too short for its three bytes changes no selection and goes no further.
    Select({1, 0, 7});
    mWatch = std::make_unique<cProbeNetObject>("Selector Watch", 0x80);
    CreateAssignmentsUtility(cChannelSelectorLite::kObjectName, 0x1073, "Selector Watch", 0x1073, false, 0, 0);
    LinkAll();
    const int refreshes = mVisibility.mRefreshes;
    ExpectError("Control Surface Channel Selector Lite");
    Select({2, 0});
    VerifyAndClearErrors();
    EXPECT_EQ(refreshes, mVisibility.mRefreshes);
    EXPECT_EQ(eAudioChannelInput, mSelector->GetSelectedAudioChannelType());
    EXPECT_EQ(7, mSelector->GetSelectedChannelNumber());
    EXPECT_TRUE(mWatch->DataReceivedWithMethod(0x1073).empty());
}

TEST_F(ChannelSelectorLiteTest, SurfaceSocketsLinkToTheRackSelectorsPreAmpParameters)
{
    mExpanders.mAnalogue[0][1] = true; // sockets 20-27
    mExpanders.mDigital[0][2] = true;  // sockets 28-35
    mRack.mInputs.mIPStereoConfiguration.mStereo[2] = 1; // inputs 4 and 5
    mSelector->NewInputStereoConfiguration();
    LinkAll();
    FromRack(0x1000, PatchTable(128, {{4, {eAudioSourceNetworkPort, 2}},
                                      {5, {eAudioSourceNetworkPort, 3}},
                                      {7, {eAudioSourceNetworkPort, 9}},
                                      {8, {eAudioSourceNetworkPort, 20}},
                                      {9, {eAudioSourceNetworkPort, 29}},
                                      {10, {eAudioSourceLocalSocket, 2}},
                                      {11, {eAudioSourceNetworkPort, 12}}})); // card 0: neither kind
    FromRack(0x100E, PatchTable(32, {{0, {eAudioSourceNetworkPort, 4}}})); // stereo aux: mixes 10 and 11
    for (UBYTE channel : {4, 5, 7, 8, 9, 10, 11})
        mSelector->LinkInputPreAmp(channel, 0);
    mSelector->LinkMixPreAmp(10, 0);
    mSelector->LinkMixPreAmp(11, 0);
    LinkAll();

    cProbeNetObject* remote = mRemote.get();
    // Input 4 (first of the pair): socket 03 both ways with sync.
    cProbeNetObject* in03 = Socket("Surface Analogue Input, Number 03");
    const UWORD inputParameters[3] = {0x13FE, 0x147E, 0x15FE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(1, Subscribers(in03, UWORD(0x1001 + i)));
        EXPECT_EQ(std::vector<std::vector<UBYTE>>{{UBYTE(1 + i)}}, remote->DataReceivedWithMethod(inputParameters[i]))
            << "the socket's value went to the rack at once";
    }
    // Input 5 follows: the same rack parameters one way to socket 04, no sync.
    cProbeNetObject* in04 = Socket("Surface Analogue Input, Number 04");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, Subscribers(in04, UWORD(0x1001 + i)));
        EXPECT_EQ(2, Subscribers(remote, inputParameters[i])); // in03's two-way link and in04
    }
    EXPECT_TRUE(Params(in04).empty());
    // Stereo mix 10/11 from sockets 4 and 5.
    cProbeNetObject* in05 = Socket("Surface Analogue Input, Number 05");
    cProbeNetObject* in06 = Socket("Surface Analogue Input, Number 06");
    const UWORD mixParameters[3] = {0x4D74, 0x4DB4, 0x4E74};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(1, Subscribers(in05, UWORD(0x1001 + i)));
        EXPECT_EQ(0, Subscribers(in06, UWORD(0x1001 + i)));
        EXPECT_EQ(2, Subscribers(remote, mixParameters[i]));
    }
    // Digital inputs: surface socket 9 and expander socket 29 (card 2).
    EXPECT_EQ(1, Subscribers(Socket("Surface Digital Input, Number 01"), 0x1000));
    EXPECT_EQ(1, Subscribers(remote, UWORD(0x167A + 7)));
    EXPECT_EQ(1, Subscribers(Socket("Surface Corvex Digital Input, Number 09"), 0x1000));
    EXPECT_EQ(1, Subscribers(remote, UWORD(0x167A + 9)));
    // Expander analogue socket 20 (card 1) is input 09 of the expander.
    EXPECT_EQ(1, Subscribers(Socket("Surface Corvex Analogue Input, Number 09"), 0x1001));
    EXPECT_EQ(1, Subscribers(remote, UWORD(0x13FA + 8)));
    // A rack socket and an expander card of neither kind are left alone.
    EXPECT_EQ(0, Subscribers(remote, UWORD(0x13FA + 10)));
    EXPECT_EQ(0, Subscribers(remote, UWORD(0x13FA + 11)));
    EXPECT_EQ(0, Subscribers(remote, UWORD(0x167A + 11)));

    // Removing undoes both directions.
    mSelector->LinkInputPreAmp(4, 1);
    mSelector->LinkInputPreAmp(5, 1);
    LinkAll();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, Subscribers(in03, UWORD(0x1001 + i)));
        EXPECT_EQ(0, Subscribers(remote, inputParameters[i]));
    }

    // A new mixer configuration takes the old mix links away before making
    // the new ones: with a stereo group more the stereo aux moves to 12/13,
    // even though the patch mirror has taken the new configuration first.
    mRack.mMixer = MakeMixerConfiguration(2, 2, 2, 1, 2, 1, eMainMixLR, 1, 2, 0);
    mDiscovery->NewMixerConfiguration();
    mSelector->NewMixerConfiguration();
    LinkAll();
    const UWORD movedParameters[3] = {0x4D76, 0x4DB6, 0x4E76};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, Subscribers(remote, mixParameters[i])) << "old mix links removed";
        EXPECT_EQ(2, Subscribers(remote, movedParameters[i])) << "new mix links made";
    }
}

TEST_F(ChannelSelectorLiteTest, OtherChannelTypesAreRefusedWithALog)
{
    ExpectError("Bad channel type in CreateStageBoxPreAmpAssignments");
    mSelector->CreateStageBoxPreAmpAssignments(eAudioChannelFXReturn, 0, false, false, 0);
    VerifyAndClearErrors();
}

TEST_F(ChannelSelectorLiteTest, StereoAndExpanderChangesRelinkTheSurfaceSockets)
{
    mExpanders.mAnalogue[0][1] = true; // sockets 20-27
    FromRack(0x1000, PatchTable(128, {{4, {eAudioSourceNetworkPort, 2}},
                                      {5, {eAudioSourceNetworkPort, 3}},
                                      {8, {eAudioSourceNetworkPort, 20}}}));
    for (UBYTE channel : {4, 5, 8})
        mSelector->LinkInputPreAmp(channel, 0);
    LinkAll();
    cProbeNetObject* remote = mRemote.get();
    cProbeNetObject* in03 = Socket("Surface Analogue Input, Number 03");
    cProbeNetObject* in04 = Socket("Surface Analogue Input, Number 04");
    cProbeNetObject* expander = Socket("Surface Corvex Analogue Input, Number 09");
    struct sSubscribers {
        cProbeNetObject* mObject;
        UWORD mParameter;
        int mCount;
    };
    const auto expectSubscribers = [&](std::initializer_list<sSubscribers> rows) {
        for (const sSubscribers& row : rows)
            EXPECT_EQ(row.mCount, Subscribers(row.mObject, row.mParameter))
                << row.mObject->GetObjectName() << " " << std::hex << row.mParameter;
    };
    // Two mono inputs: each socket both ways on its own input's parameter.
    expectSubscribers({{in03, 0x1001, 1}, {in04, 0x1001, 1}, {remote, 0x13FE, 1}, {remote, 0x13FF, 1}});

    // The pair becomes stereo: the second socket follows the first input's parameter.
    mRack.mInputs.mIPStereoConfiguration.mStereo[2] = 1;
    mSelector->NewInputStereoConfiguration();
    LinkAll();
    expectSubscribers({{in03, 0x1001, 1}, {in04, 0x1001, 0}, {remote, 0x13FE, 2}, {remote, 0x13FF, 0}});
    // And back to mono.
    mRack.mInputs.mIPStereoConfiguration.mStereo[2] = 0;
    mSelector->NewInputStereoConfiguration();
    LinkAll();
    expectSubscribers({{in04, 0x1001, 1}, {remote, 0x13FE, 1}, {remote, 0x13FF, 1}});

    // The surface's expander loses its analogue card: its socket is unlinked,
    // the built-in sockets stay.
    expectSubscribers({{expander, 0x1001, 1}});
    mSelector->CorvexDeviceStatusChanging(true);
    mExpanders.mAnalogue[0][1] = false;
    mSelector->CorvexDeviceStatusChanged(true);
    LinkAll();
    expectSubscribers({{expander, 0x1001, 0}, {remote, 0x1402, 0}, {in03, 0x1001, 1}});
    // The card comes back.
    mSelector->CorvexDeviceStatusChanging(true);
    mExpanders.mAnalogue[0][1] = true;
    mSelector->CorvexDeviceStatusChanged(true);
    LinkAll();
    expectSubscribers({{expander, 0x1001, 1}, {remote, 0x1402, 1}});
    // The rack's expanders change no surface socket link.
    mSelector->CorvexDeviceStatusChanging(false);
    mSelector->CorvexDeviceStatusChanged(false);
    LinkAll();
    expectSubscribers({{expander, 0x1001, 1}, {in03, 0x1001, 1}});
}
