// "Mix Mixer" and "Main PAFL Gains": numbering, the gain law by destination and
// source, parameter methods and gangs, PAFL and DCAs, the status block.
#include "KRX/StageBox/Core/Mixers/MainPAFLGains.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "KRX/StageBox/Core/Mixers/MixMixerDriver.h"

#include "MixerTestSupport.h"

#include <functional>

namespace {

// 0-1 mono groups, 2-3 stereo group, 4 mono FX send, 5-6 mono auxes, 7-8 stereo
// aux, 9-10 mains, 11-12 PAFL 0, 13 mono matrix, 14-15 stereo matrix.
enum : UBYTE { kMG = 0, kSG = 2, kMFx = 4, kMA = 5, kSA = 7, kML = 9, kMR = 10, kPL = 11, kPR = 12, kMM = 13, kSM = 14 };

class MixMixerTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        // The FPGA mixer's own layout wants mono buses in pairs; it is only a sink here.
        AllowError("Odd number of mono mix channels");
        mConfiguration = MakeMixerConfiguration(2, 1, 1, 0, 2, 1, eMainMixLR, 1, 1, 1);
        BuildMix();
    }
    void DestroyObjects() override
    {
        mMixDriver.reset();
        mPAFLGains.reset();
        cMixerTest::DestroyObjects();
    }
    void BuildMix(bool clear = false)
    {
        mMixDriver.reset();
        mPAFLGains.reset();
        Build(clear);
        mPAFLGains = std::make_unique<cMainPAFLGains>(*mStorage);
        mMixDriver = std::make_unique<cMixMixerDriver>(*mStorage, mDCA.get(), &mGanging, mRecall, mUpdate,
                                                       mFPGAMixer.get(), mMix.get(), mConfiguration);
        mMixMixer = mMixDriver->GetMixMixer();
        LinkAll();
        mDCA->TellMixersOfSettings();
        Pump();
        mSink.Clear();
    }
    void SendMix(cProbeNetObject* from, UWORD method, const tBytes& data) { Send(from, mMixMixer, method, data); }
    tBytes MixStatus(cProbeNetObject* scene)
    {
        scene->ClearReceived();
        Send(scene, mMixMixer, M_ALL_GET_CURRENT_STORE, {});
        const auto replies = scene->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? tBytes{} : cProbeNetObject::Bytes(replies.back());
    }

    std::unique_ptr<cMainPAFLGains> mPAFLGains;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
    cMixMixer* mMixMixer = nullptr;
};

struct sRouteCase {
    const char* mName;
    std::function<void(cMixMixer&)> mSetup;
    UBYTE mSource;
    UBYTE mDestination;
    GAIN mExpected;
};

} // namespace

TEST_F(MixMixerTest, NumberingOfTheBuses)
{
    EXPECT_STREQ(mMixMixer->GetObjectName(), "Mix Mixer");
    EXPECT_EQ(mMixMixer->GetNumberOfParameters(), 40824);
    const struct {
        UBYTE mBus;
        eMixType mType;
        UBYTE mIndex, mStereo, mLeft;
    } rows[] = {{0, eMixMonoGroup, 0, 0, 0},        {1, eMixMonoGroup, 1, 0, 0},     {2, eMixStereoGroupLeft, 0, 1, 1},
                {3, eMixStereoGroupRight, 0, 1, 0}, {4, eMixMonoFX, 0, 0, 0},        {5, eMixMonoAux, 0, 0, 0},
                {6, eMixMonoAux, 1, 0, 0},          {7, eMixStereoAuxLeft, 0, 1, 1}, {8, eMixStereoAuxRight, 0, 1, 0},
                {9, eMixMainLeft, 0, 0, 1},         {10, eMixMainRight, 1, 0, 0},    {11, eMixPAFLLeft, 0, 1, 1},
                {12, eMixPAFLRight, 0, 1, 0},       {13, eMixMonoMatrix, 0, 0, 0},   {14, eMixStereoMatrixLeft, 0, 1, 1},
                {15, eMixStereoMatrixRight, 0, 1, 0}, {16, eMixUnused, 0, 0, 0}};
    for (const auto& r : rows) {
        const sMixAttributes& a = mMixMixer->GetMixAttributes(r.mBus);
        EXPECT_EQ(a.mMixType, r.mType) << int(r.mBus);
        EXPECT_EQ(a.mStereo, r.mStereo) << int(r.mBus);
        EXPECT_EQ(a.mLeftOfPair, r.mLeft) << int(r.mBus);
        if (r.mType != eMixMonoFX && r.mType != eMixPAFLLeft && r.mType != eMixPAFLRight && r.mType != eMixUnused) {
            EXPECT_EQ(a.mIndexInType, r.mIndex) << int(r.mBus);
        }
    }
    EXPECT_EQ(mMixMixer->GetFirstMonoAux(), 5);
    EXPECT_EQ(mMixMixer->GetFirstMainBus(), 9);
    EXPECT_EQ(mMixMixer->GetFirstPAFLBus(), 11);
    EXPECT_EQ(mMixMixer->GetFirstMonoMatrix(), 13);
    EXPECT_EQ(mMixDriver->GetMixSourcePoint(3), eMixSendSource3);
    EXPECT_EQ(mMixDriver->GetMixSourcePoint(4), eMixSendSource2);

    // Stereo mains in 5.1 and the mono level mode's fourth bus.
    sMixerConfigurationSettings surround = mConfiguration;
    surround.mMainMixMode = eMainMix51Surround;
    surround.mMainLRStereo = true;
    mMixMixer->NewMixerConfiguration(surround);
    EXPECT_EQ(mMixMixer->GetMixAttributes(9).mStereo, 1);
    EXPECT_EQ(mMixMixer->GetMixAttributes(12).mMixType, eMixMainLFE);
    EXPECT_EQ(mMixMixer->GetMixAttributes(12).mStereo, 0);
    EXPECT_EQ(mMixMixer->GetMixAttributes(12).mLeftOfPair, 1);
    EXPECT_EQ(mMixMixer->GetMixAttributes(13).mStereo, 1);
    sMixerConfigurationSettings level = mConfiguration;
    level.mMainMixMode = eMainMixLRM;
    mMixMixer->NewMixerConfiguration(level);
    EXPECT_EQ(mMixMixer->GetMixAttributes(12).mMixType, eMixUnused);
    EXPECT_EQ(mMixMixer->GetMixAttributes(12).mIndexInType, 3);
    // After a new configuration: stereo buses at the balance centre, mono ones at the pan centre.
    EXPECT_EQ(mMixMixer->GetMixAttributes(2).mAuxPanGainLeft[7], 0);
    EXPECT_EQ(mMixMixer->GetMixAttributes(0).mAuxPanGainLeft[7], -1024);
    EXPECT_EQ(mMixMixer->GetMixAttributes(0).mPAFLGainLeft, -1024);

    sMixerConfigurationSettings bad = mConfiguration;
    bad.mMainMixMode = 6;
    AllowError("Unknown Main Mix Mode");
    ExpectError("Unhandled Main Mix Mode");
    mMixMixer->NewMixerConfiguration(bad);
    EXPECT_EQ(mMixMixer->GetFirstMainBus(), mMixMixer->GetFirstPAFLBus());
    mMixMixer->GetNumberOfGetSetStatusMainsChannels(true);
}

TEST_F(MixMixerTest, RoutesByDestinationAndSourceType)
{
    auto fader = [](cMixMixer& m) {
        for (UBYTE b = 0; b < 16; ++b)
            m.SetMixGain(b, 0);
    };
    auto groupsToMains = [&](cMixMixer& m) {
        fader(m);
        m.SetMainOnSwitch(kMG, true);
        m.SetMainOnSwitch(kSG, true);
        m.SetMainMonoOnSwitch(kMG, true);
    };
    auto sends = [&](bool pre) {
        return [=](cMixMixer& m) {
            fader(m);
            for (UBYTE src : {kMG, kSG})
                for (UBYTE d : {kMFx, kMA, kSA}) {
                    m.SetAuxGain(src, d, -512);
                    m.SetAuxPreSwitch(src, d, pre);
                }
        };
    };
    auto matrices = [&](cMixMixer& m) {
        fader(m);
        for (UBYTE src : {kMG, kSG, kMA, kSA, kML, kMR})
            for (UBYTE d : {kMM, kSM})
                m.SetMatrixGain(src, d, -256);
    };
    const sRouteCase cases[] = {
        {"mono group to main left, pan law", groupsToMains, kMG, kML, -1024},
        {"stereo group left to main left", groupsToMains, kSG, kML, 0},
        {"stereo group left never to main right", groupsToMains, kSG, kMR, OFF},
        {"stereo group right to main right", groupsToMains, kSG + 1, kMR, 0},
        {"main routing off", fader, kMG, kML, OFF},
        {"a muted mono group reaches no main", [&](cMixMixer& m) { groupsToMains(m); m.SetMixMute(kMG, true); }, kMG, kML, OFF},
        {"a muted stereo group reaches no main", [&](cMixMixer& m) { groupsToMains(m); m.SetMixMute(kSG, true); }, kSG + 1, kMR, OFF},
        {"an aux never reaches the mains", [&](cMixMixer& m) { groupsToMains(m); m.SetMainOnSwitch(kMA, true); }, kMA, kML, OFF},
        {"mono group post send", sends(false), kMG, kMA, -512},
        {"stereo group into a mono aux loses 6 dB", sends(false), kSG, kMA, -512 - 1536},
        {"stereo group right into a mono FX send", sends(false), kSG + 1, kMFx, -512 - 1536},
        {"mono group into a stereo aux, pan centre", sends(false), kMG, kSA + 1, -512 - 1024},
        {"stereo group left into the stereo aux left", sends(false), kSG, kSA, -512},
        {"stereo group left never into the aux right", sends(false), kSG, kSA + 1, OFF},
        {"post send of a group with the fader off", [&](cMixMixer& m) { sends(false)(m); m.SetMixGain(kMG, OFF); }, kMG, kMA, OFF},
        {"pre send keeps its level", [&](cMixMixer& m) { sends(true)(m); m.SetMixGain(kMG, OFF); }, kMG, kMA, -512},
        {"send of a muted group", [&](cMixMixer& m) { sends(true)(m); m.SetMixMute(kMG, true); }, kMG, kMA, OFF},
        {"an aux sends to no aux", [&](cMixMixer& m) { fader(m); m.SetAuxGain(kMA, kMA + 1, 0); }, kMA, kMA + 1, OFF},
        {"mono group to mono matrix", matrices, kMG, kMM, -256},
        {"stereo group into the mono matrix", matrices, kSG, kMM, -256 - 1536},
        {"mono aux to stereo matrix, pan centre", matrices, kMA, kSM + 1, -256 - 1024},
        {"stereo aux left to the matrix left", matrices, kSA, kSM, -256},
        {"stereo aux left never to the matrix right", matrices, kSA, kSM + 1, OFF},
        {"main left to matrix right without stereo mains", matrices, kML, kSM + 1, -256 - 1024},
        {"main right to matrix left without stereo mains", matrices, kMR, kSM, -256 - 1024},
        {"muted source, post matrix send", [&](cMixMixer& m) { matrices(m); m.SetMixMute(kMA, true); }, kMA, kMM, OFF},
        {"mono level from a mono group", groupsToMains, kMG, 20, OFF}, // no such bus in LR mode
    };
    for (const sRouteCase& c : cases) {
        mMixMixer->NewMixerConfiguration(mConfiguration);
        c.mSetup(*mMixMixer);
        EXPECT_EQ(mMixMixer->GetRawGain(c.mSource, c.mDestination), c.mExpected) << c.mName;
    }
}

TEST_F(MixMixerTest, MainModesMonoLevelLFEAndStereoMains)
{
    struct sModeCase {
        const char* mName;
        UBYTE mMode;
        bool mStereoMains;
        std::function<void(cMixMixer&)> mSetup;
        UBYTE mSource, mDestination;
        GAIN mExpected;
    };
    auto group = [](UBYTE bus, UBYTE position) {
        return [=](cMixMixer& m) {
            m.SetMixGain(bus, 0);
            m.SetMainOnSwitch(bus, true);
            m.SetMainMonoOnSwitch(bus, true);
            m.SetImageControl1(m.GetMixAttributesArray(), bus, UWORD(position << 8), true);
            m.SetMainLFESend(bus, -768);
            m.SetThisMixsGains(bus);
        };
    };
    // Mains from bus 9: LR, third, fourth; in 5.1: L R C LFE SL SR.
    const sModeCase cases[] = {
        {"LCR hard left: left", eMainMixLCR, false, group(kMG, 0), kMG, 9, 0},
        {"LCR hard left: no centre", eMainMixLCR, false, group(kMG, 0), kMG, 11, OFF},
        {"LCR centre: centre only", eMainMixLCR, false, group(kMG, 37), kMG, 11, 0},
        {"LCR centre: no left", eMainMixLCR, false, group(kMG, 37), kMG, 9, OFF},
        {"LCR stereo group: no centre", eMainMixLCR, false, group(kSG, 37), kSG, 11, OFF},
        {"mono level, mono group", eMainMixLRM, false, group(kMG, 37), kMG, 11, 0},
        {"mono level, stereo group side", eMainMixLRM, false, group(kSG, 37), kSG + 1, 11, -1536},
        {"mono sum follows main on", eMainMixLRMsum, false, group(kMG, 37), kMG, 11, 0},
        {"the fourth main bus carries nothing", eMainMixLRM, false, group(kMG, 37), kMG, 12, OFF},
        {"LFE of a mono group", eMainMix51Surround, false, group(kMG, 37), kMG, 12, -768},
        {"LFE of a stereo group side", eMainMix51Surround, false, group(kSG, 37), kSG, 12, -768 - 1536},
        {"surround left at the front", eMainMix51Surround, false, group(kMG, 37), kMG, 13, OFF},
        {"5.1 LCR front image at the centre: no left", eMainMix51Surround, false, group(kMG, 37), kMG, 9, OFF},
        {"5.1 LCR front image at the centre: centre", eMainMix51Surround, false, group(kMG, 37), kMG, 11, 0},
    };
    for (const sModeCase& c : cases) {
        mConfiguration.mMainMixMode = c.mMode;
        mConfiguration.mMainLRStereo = c.mStereoMains;
        BuildMix(true);
        c.mSetup(*mMixMixer);
        EXPECT_EQ(mMixMixer->GetRawGain(c.mSource, c.mDestination), c.mExpected) << c.mName;
    }
}

TEST_F(MixMixerTest, MainModeTranslationOfStatusStrips)
{
    const struct {
        bool mLocalStereo, mBlockStereo;
        SBYTE mExpected[6];
    } rows[] = {{false, false, {0, 1, 2, 3, 4, 5}}, {true, false, {0, -1, 2, 3, 4, -1}}, {false, true, {0, 2, 3, 4, -1, -1}},
                {true, true, {0, 2, 3, 4, -1, -1}}};
    AllowError("Unhandled Main Number");
    for (const auto& r : rows) {
        mConfiguration.mMainMixMode = eMainMix51Surround;
        mConfiguration.mMainLRStereo = r.mLocalStereo;
        mMixMixer->NewMixerConfiguration(mConfiguration);
        for (UBYTE k = 0; k < 6; ++k)
            EXPECT_EQ(mMixMixer->TranslateMainMixTypeNumber(k, r.mBlockStereo), r.mExpected[k])
                << r.mLocalStereo << r.mBlockStereo << int(k);
    }
    ExpectError("Unhandled Main Number");
    EXPECT_EQ(mMixMixer->TranslateMainMixTypeNumber(7, false), -1);
}

TEST_F(MixMixerTest, PAFLDefaultMainsAndOutputBalance)
{
    // A muted aux still reaches PAFL in PFL; in AFL (the default for output-side buses) it is off.
    mMixMixer->SetMixGain(kMA, -256);
    mMixMixer->SetMixMute(kMA, true);
    mMixMixer->SetOutputAFLMode(false, 0);
    mMixMixer->SetPAFLState(kMA, 0, true);
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kPL), 0);
    mMixMixer->SetOutputAFLMode(true, 0);
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kPL), OFF);
    mMixMixer->SetMixMute(kMA, false);
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kPR), -256);
    // While a listen holds the PAFL bus off nothing reaches it, and afterwards the selection does again.
    mMixMixer->MutePAFLBuss(true, 0);
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kPL), OFF);
    mMixMixer->SetMixGain(kMA, -300);
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kPR), OFF);
    mMixMixer->MutePAFLBuss(false, 0);
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kPR), -300);
    mMixMixer->SetMixGain(kMA, -256);

    // Default mains: only the mains feed PAFL, with the main PAFL gain and the balance.
    cProbeNetObject* ui = Probe("UI", 0);
    Send(ui, mPAFLGains.get(), cMainPAFLGains::M_LEFT_GAIN + 0, Code(-512));
    mMixMixer->SetMixGain(kML, -100);
    mMixMixer->SetDefaultMainPAFL(0, true);
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kPR), OFF);
    EXPECT_EQ(mMixMixer->GetRawGain(kML, kPL), -612);
    EXPECT_EQ(mMixMixer->GetRawGain(kML, kPR), OFF); // right gain still 0 code, minus infinity

    // Output balance of a stereo aux; the last bus has no right side.
    cProbeNetObject* desk = Probe("Desk", 0);
    mMixMixer->SetMixGain(kSA, 0);
    SendMix(desk, UWORD(cMixMixer::M_OUTPUT_BALANCE + kSA), Word(74));
    EXPECT_EQ(mMixMixer->GetMixAttributes(kSA).mBalanceGainLeft, OFF);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kSA + 1).mBalanceGainRight, 0);
    ExpectError("Output balance of mix 63: no right side");
    SendMix(desk, UWORD(cMixMixer::M_OUTPUT_BALANCE + 63), Word(10));
    EXPECT_EQ(mMixMixer->GetMixAttributes(63).mOutputBalance, 37);
}

TEST_F(MixMixerTest, OutputGainOfADeepCutWithBalanceStaysOff)
{
    mMixMixer->SetMixGain(kSA, -25600); // -100 dB
    sMixAttributes* records = mMixMixer->GetMixAttributesArray();
    mMixMixer->SetOutputBalance(records, kSA, 0); // right side -39.4 dB
    records[kSA + 1].mBalanceGainRight = -10080;
    mSink.Clear();
    mMixMixer->SetMixGain(UBYTE(kSA + 1));
    const auto words = mSink.FDSPWrites(eFPGAMixProcessor);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].mData[0], 0u);
}

// Ten PAFL buses at most: the matrices follow the tenth, whatever the configuration asks.
TEST_F(MixMixerTest, NoMoreThanTenPAFLBuses)
{
    sMixerConfigurationSettings many = mConfiguration;
    many.mNumberOfPAFLs = 11;
    mMixMixer->NewMixerConfiguration(many);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kPL + 18).mMixType, eMixPAFLLeft);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kPL + 19).mMixType, eMixPAFLRight);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kPL + 20).mMixType, eMixMonoMatrix);
}

// A route from or to a bus past the last one has no place in the matrix.
TEST_F(MixMixerTest, RawGainPastTheLastBusIsRefused)
{
    ExpectError("Out of range! MixNumber = 64, MixOutputNumber= 0, Gain = FE00");
    mMixMixer->SetRawGain(64, 0, -512);
    ExpectError("Out of range! MixNumber = 0, MixOutputNumber= 64, Gain = FE00");
    mMixMixer->SetRawGain(0, 64, -512);
    VerifyAndClearErrors();
    mMixMixer->SetRawGain(63, 63, -512);
    EXPECT_EQ(mMixMixer->GetRawGain(63, 63), -512);
}

TEST_F(MixMixerTest, MessagesGangsAndMIDI)
{
    mMixMixer->SetMIDIManager(&mMIDI);
    // Mix gang 1: mono groups 1 and 2 (buses 0 and 1) with fader and mute links.
    mGanging.MakeMixGang(1, eMonoGroupChannelStrip, {0, 1}, {sChannelGang::sAttributes::eFader, sChannelGang::sAttributes::eMute});
    cProbeNetObject* surface = Probe("Surface", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    Listen("Mix Mixer", screen, cMixMixer::M_MAIN_GAIN, 2);
    Listen("Mix Mixer", surface, cMixMixer::M_MAIN_GAIN, 2);
    SendMix(surface, cMixMixer::M_MAIN_GAIN, Code(-300));
    EXPECT_EQ(mMixMixer->GetMixAttributes(0).mMainGain.mCurrent, -300);
    EXPECT_EQ(mMixMixer->GetMixAttributes(1).mMainGain.mCurrent, -300);
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{0x2001, 0x2000}));
    EXPECT_EQ(Methods(surface), (std::vector<UWORD>{0x2001}));
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"MixMainGain 0 32468"}));

    // An aux gain from the stereo group left to the stereo aux left sets four levels.
    SendMix(surface, UWORD(cMixMixer::M_AUX_GAIN + 64 * kSG + kSA), Code(-64));
    for (UBYTE s : {UBYTE(kSG), UBYTE(kSG + 1)})
        for (UBYTE d : {UBYTE(kSA), UBYTE(kSA + 1)})
            EXPECT_EQ(mMixMixer->GetMixAttributes(s).mAuxGain[d].mCurrent, -64);

    // A PAFL bus beyond the configuration changes nothing but is passed on.
    Listen("Mix Mixer", screen, UWORD(cMixMixer::M_PAFL_STATE + 10 * 3 + 9), 1);
    cProbeNetObject* other = Probe("Other", 0);
    SendMix(other, UWORD(cMixMixer::M_PAFL_STATE + 10 * 3 + 9), {1});
    EXPECT_EQ(Params(screen).size(), 1u);
    EXPECT_EQ(mMixMixer->GetMixAttributes(3).mPAFLState[9], 0);

    // Bad input: logged, nothing changes, nothing passed on.
    screen->ClearReceived();
    Listen("Mix Mixer", screen, cMixMixer::M_LCR_MODE + 2, 1);
    ExpectError("Unknown LCR Mode = 3");
    SendMix(other, cMixMixer::M_LCR_MODE + 2, {3});
    ExpectError("Value Out of Range = 80");
    SendMix(other, cMixMixer::M_IMAGE_CONTROL_1 + 2, Word(80));
    ExpectError("Message too short: \"Mix Mixer\"");
    SendMix(other, cMixMixer::M_MUTE + 2, {});
    EXPECT_TRUE(Params(screen).empty());
    EXPECT_EQ(mMixMixer->GetMixAttributes(2).mImageControl1.mCurrent, 0x2500);

    // A newly linked object asking for the LCR mode gets one byte.
    cProbeNetObject* late = Probe("Late", 0);
    CreateAssignmentsUtility("Mix Mixer", cMixMixer::M_LCR_MODE + 2, "Late", cMixMixer::M_LCR_MODE + 2, false, 0, 1);
    Pump();
    ASSERT_EQ(Params(late).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(late)[0]), tBytes{1});
}

TEST_F(MixMixerTest, AllSwitchMethodsReachTheirOwnSwitchAndDestination)
{
    using tSwitches = UBYTE(sMixAttributes::*)[cMixMixer::kBuses];
    const tSwitches arrays[] = {&sMixAttributes::mAuxOn, &sMixAttributes::mMatrixOn, &sMixAttributes::mAuxPre,
                                &sMixAttributes::mMatrixPre};
    const char* names[] = {"aux on", "matrix on", "aux pre", "matrix pre"};
    const UBYTE firstMonoAux = mMixMixer->GetFirstMonoAux();
    const UBYTE firstMonoMatrix = mMixMixer->GetFirstMonoMatrix();
    ASSERT_GT(firstMonoAux, 0);
    ASSERT_GT(firstMonoMatrix, 0);
    // First, a middle and the last method of each range; the individual method each source change is told with.
    const struct {
        UWORD mMethod;
        int mArray;
        UBYTE mDestination;
        UWORD mIndividual;
    } cases[] = {
        {0xAE38, 0, 0, cMixMixer::M_AUX_ON},       {0xAE3D, 0, kMA, cMixMixer::M_AUX_ON},
        {0xAE77, 0, 63, cMixMixer::M_AUX_ON},      {0xAE78, 1, 0, cMixMixer::M_MATRIX_ON},
        {0xAE85, 1, kMM, cMixMixer::M_MATRIX_ON},  {0xAEB7, 1, 63, cMixMixer::M_MATRIX_ON},
        {0xAEB8, 2, 0, cMixMixer::M_AUX_PRE},      {0xAEBD, 2, kMA, cMixMixer::M_AUX_PRE},
        {0xAEF7, 2, 63, cMixMixer::M_AUX_PRE},     {0xAEF8, 3, 0, cMixMixer::M_MATRIX_PRE},
        {0xAF05, 3, kMM, cMixMixer::M_MATRIX_PRE}, {0xAF37, 3, 63, cMixMixer::M_MATRIX_PRE},
    };
    cProbeNetObject* surface = Probe("Surface", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mMethod << " " << names[c.mArray]);
        sMixAttributes* records = mMixMixer->GetMixAttributesArray();
        for (int s = 0; s < cMixMixer::kBuses; ++s)
            for (tSwitches a : arrays)
                std::fill(std::begin(records[s].*a), std::end(records[s].*a), UBYTE(0));
        screen->ClearReceived();
        Listen("Mix Mixer", screen, UWORD(c.mIndividual + c.mDestination), 1);
        SendMix(surface, c.mMethod, {1});

        const UBYTE end = (c.mArray == 1 || c.mArray == 3) ? firstMonoMatrix : firstMonoAux;
        int wrong = 0;
        for (int s = 0; s < cMixMixer::kBuses; ++s)
            for (int a = 0; a < 4; ++a)
                for (int d = 0; d < cMixMixer::kBuses; ++d) {
                    const bool expected = a == c.mArray && s < end && d == c.mDestination;
                    if ((mMixMixer->GetMixAttributes(UBYTE(s)).*arrays[a])[d] != BoolToUBYTE(expected)) {
                        if (++wrong <= 3)
                            ADD_FAILURE() << names[a] << " of source " << s << " to " << d;
                    }
                }
        EXPECT_EQ(wrong, 0);
        // Source 0 changed, so the screen hears the individual switch of source 0.
        const auto heard = Params(screen);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].mMethod, UWORD(c.mIndividual + c.mDestination));
        EXPECT_EQ(cProbeNetObject::Bytes(heard[0]), tBytes{1});
    }
}

TEST_F(MixMixerTest, GangLinkCopiesFaderMutePanAndRouting)
{
    cProbeNetObject* screen = Probe("Screen", 0);
    Listen("Mix Mixer", screen, cMixMixer::M_MAIN_GAIN + 1, 1);
    Listen("Mix Mixer", screen, cMixMixer::M_MUTE + 1, 1);
    Listen("Mix Mixer", screen, cMixMixer::M_IMAGE_CONTROL_1 + 1, 1);
    Listen("Mix Mixer", screen, UWORD(cMixMixer::M_AUX_GAIN + 64 * 1 + kMA), 1);
    mMixMixer->SetMixGain(0, -700);
    mMixMixer->SetMixMute(0, true);
    mMixMixer->SetImageControl1(mMixMixer->GetMixAttributesArray(), 0, 0x1000, true);
    mMixMixer->SetAuxGain(0, kMA, -128);
    mMixMixer->SetMainOnSwitch(0, true);
    mMixMixer->SyncMainGain(0, 1);
    mMixMixer->SyncMainMute(0, 1);
    mMixMixer->SyncImageControl1(0, 1);
    mMixMixer->SyncMainRouting(0, 1);
    Pump();
    const sMixAttributes& to = mMixMixer->GetMixAttributes(1);
    EXPECT_EQ(to.mMainGain.mCurrent, -700);
    EXPECT_EQ(to.mMute, 1);
    EXPECT_EQ(to.mImageControl1.mCurrent, 0x1000);
    EXPECT_EQ(to.mAuxGain[kMA].mCurrent, -128);
    EXPECT_EQ(to.mMainOn, 1);
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{0x2001, 0x2041, 0x2101, UWORD(0x4280 + 64 + kMA)}));
    // Routing to a stereo group copies main on to both sides.
    mMixMixer->SyncMainRouting(0, kSG);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kSG + 1).mMainOn, 1);
}

TEST_F(MixMixerTest, DCAAssignmentMuteAndStashRestore)
{
    cProbeNetObject* screen = Probe("Screen", 0);
    Listen("Mix Mixer", screen, UWORD(cMixMixer::M_MUTED_BY_DCA + kSA), 2);
    mMixMixer->SetMixGain(kSA, 0);
    mMixMixer->SetDCAGroupMute(4, true);
    mSink.Clear();
    mMixMixer->SetDCAGroupAssign(4, kSA, true);
    Pump();
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{UWORD(0xAD78 + kSA), UWORD(0xAD78 + kSA + 1)}));
    for (const auto& w : mSink.FDSPWrites(eFPGAMixProcessor))
        EXPECT_EQ(w.mData[0], 0u);
    EXPECT_TRUE(mMixMixer->AreAnyMixesInDCAGroup(4));
    EXPECT_FALSE(mMixMixer->AreAnyGroupsInDCAGroup(4));

    // Stash and restore return the output-side selections and leave groups alone.
    mDCA->SetPAFLActiveLEDS(0);
    mMixMixer->SetPAFLState(kMA, 0, true);
    mMixMixer->SetPAFLState(kMG, 0, true); // an input-side selection cancels the aux and sets it aside
    EXPECT_FALSE(mMixMixer->IsPAFLActive(kMA, 0));
    EXPECT_TRUE(mMixMixer->IsPAFLActive(kMG, 0));
    mMixMixer->SetPAFLState(kMG, 0, false);
    EXPECT_TRUE(mMixMixer->IsPAFLActive(kMA, 0));
    EXPECT_FALSE(mMixMixer->IsPAFLActive(kMG, 0));
}

TEST_F(MixMixerTest, StatusBlockLengthsVersionsAndRefusals)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    // 2 MG, 1 SG, 1 MFx, 2 MA, 1 SA, LR, 1 MM, here 1 SM too: G 3, S 4, M 2, T 8, X 2, N 10.
    const tBytes block = MixStatus(scene);
    EXPECT_EQ(block.size(), size_t(11 + 48 * 10 + 5 * (8 * 2 + 3 * 4)));
    EXPECT_EQ(tBytes(block.begin(), block.begin() + 11), (tBytes{2, 2, 1, 1, 0, 2, 1, 1, 1, 2, 0}));

    // Round trip of a changed strip.
    mMixMixer->SetMixGain(kMA, -999);
    mMixMixer->SetMatrixGain(kMA, kMM, -50);
    const tBytes changed = MixStatus(scene);
    mMixMixer->NewMixerConfiguration(mConfiguration);
    Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE, changed);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMA).mMainGain.mCurrent, -999);
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kMM), -999 - 50);
    EXPECT_EQ(MixStatus(scene), changed);

    // Version 3 and a short block are refused; nothing changes.
    for (auto damage : std::vector<std::function<void(tBytes&)>>{[](tBytes& b) { b[0] = 3; },
                                                                [](tBytes& b) { b.pop_back(); },
                                                                [](tBytes& b) { b[5] = 40; }}) {
        tBytes bad = block;
        damage(bad);
        AllowError("Version number mismatch");
        AllowError("where its header needs");
        Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE, bad);
        EXPECT_EQ(mMixMixer->GetMixAttributes(kMA).mMainGain.mCurrent, -999);
    }
    EXPECT_EQ(ErrorCount("Version number mismatch"), 1);
    EXPECT_EQ(ErrorCount("where its header needs"), 2);
}

// A 5.1 block recalled into LR mains: main left and right take their strips,
// the centre, LFE and surround strips have no bus here and touch none.
TEST_F(MixMixerTest, MainsOfABlockBeyondThisConfigurationsMainsAreSkipped)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    // Version 1: one mono group, no auxes, no matrices, six mains, no stereo mains.
    tBytes block = {1, 1, 0, 0, 0, 0, 0, 6, 0};
    for (GAIN fader : {GAIN(-100), GAIN(-500), GAIN(-600), GAIN(-700), GAIN(-800), GAIN(-900), GAIN(-1000)}) {
        tBytes strip(41, 0);
        strip[3] = UBYTE(UWORD(fader) >> 8);
        strip[4] = UBYTE(fader);
        strip[5] = 37;
        strip[6] = 37;
        block.insert(block.end(), strip.begin(), strip.end());
    }
    std::vector<GAIN> before;
    for (UBYTE bus = kPL; bus < 16; ++bus)
        before.push_back(mMixMixer->GetMixAttributes(bus).mMainGain.mCurrent);
    Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMG).mMainGain.mCurrent, -100);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kML).mMainGain.mCurrent, -500);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMR).mMainGain.mCurrent, -600);
    for (UBYTE bus = kPL; bus < 16; ++bus)
        EXPECT_EQ(mMixMixer->GetMixAttributes(bus).mMainGain.mCurrent, before[bus - kPL]) << int(bus);
}

TEST_F(MixMixerTest, VersionOneBlockAndAnotherConfiguration)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    // A version 1 block of 1 mono group, 3 mono auxes, LR (2 mains), no matrices:
    // G 1, S 3, M 2, T 6, X 0, N 6; strips of 41 bytes.
    tBytes v1 = {1, 1, 0, 3, 0, 0, 0, 2, 0};
    auto strip = [&](GAIN fader, UBYTE lcrIgnored) {
        tBytes s(41, 0);
        s[3] = UBYTE(UWORD(fader) >> 8);
        s[4] = UBYTE(fader);
        s[5] = 37;
        s[6] = 37 + lcrIgnored;
        return s;
    };
    // Mono group 0 with three sends, then three mono auxes, then main left and right.
    for (int k = 0; k < 3; ++k)
        v1.insert(v1.end(), {1, 0, 0xFF, UBYTE(0x00 + k), 37});
    auto g = strip(-100, 0);
    v1.insert(v1.end(), g.begin(), g.end());
    for (GAIN fader : {GAIN(-200), GAIN(-300), GAIN(-400), GAIN(-500), GAIN(-600)}) {
        auto s = strip(fader, 0);
        v1.insert(v1.end(), s.begin(), s.end());
    }
    ASSERT_EQ(v1.size(), size_t(9 + 41 * 6 + 5 * 3));
    mConfiguration.mMainMixMode = eMainMix51Surround;
    BuildMix(true);
    Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE, v1);
    // Mono aux 0 and 1 exist here (buses 5, 6), the third is skipped; the mains land on 9 and 10.
    EXPECT_EQ(mMixMixer->GetMixAttributes(0).mMainGain.mCurrent, -100);
    EXPECT_EQ(mMixMixer->GetMixAttributes(5).mMainGain.mCurrent, -200);
    EXPECT_EQ(mMixMixer->GetMixAttributes(6).mMainGain.mCurrent, -300);
    EXPECT_EQ(mMixMixer->GetMixAttributes(9).mMainGain.mCurrent, -500);
    EXPECT_EQ(mMixMixer->GetMixAttributes(10).mMainGain.mCurrent, -600);
    // The sends of mono group 0: block aux k to local aux k, the third skipped.
    EXPECT_EQ(mMixMixer->GetMixAttributes(0).mAuxGain[5].mCurrent, GAIN(0xFF00));
    EXPECT_EQ(mMixMixer->GetMixAttributes(0).mAuxGain[6].mCurrent, GAIN(0xFF01));
    // Missing version 1 values: LCR mode 1, LFE off.
    EXPECT_EQ(mMixMixer->GetMixAttributes(5).mLCRMode, eLCRModeLCR);
    EXPECT_EQ(mMixMixer->GetMixAttributes(5).mLFESend, OFF);

    // A block with stereo mains into a mixer without: its main LR strip feeds left and right alike.
    tBytes st = MixStatus(scene);
    st[10] = 1; // stereo mains
    st[9] = 4;  // 5.1 with stereo mains: LR, C, LFE, SLR
    // Cut out the sixth main strip's 48 bytes and its matrix entries (none here: no matrices... X = 2).
    const int X = 2;
    const int stripWithMatrices = 48 + 5 * X;
    const int firstMain = 11 + 3 * (48 + 5 * (4 + X)) + 3 * stripWithMatrices;
    st.erase(st.begin() + firstMain + 4 * stripWithMatrices, st.begin() + firstMain + 6 * stripWithMatrices);
    st[firstMain + 5 * X + 3] = 0xFE; // main LR fader -2 dB (0xFE00)
    st[firstMain + 5 * X + 4] = 0x00;
    Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE, st);
    EXPECT_EQ(mMixMixer->GetMixAttributes(9).mMainGain.mCurrent, -512);
    EXPECT_EQ(mMixMixer->GetMixAttributes(10).mMainGain.mCurrent, -512);
}

TEST_F(MixMixerTest, RecallSafesAndUpdateMerge)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    tBytes block = MixStatus(scene);
    // Mono group 0's send to mono aux 0 (entry 1, after the mono FX send) at -3 dB, its fader -1 dB.
    block[11 + 5 * 1 + 2] = 0xFD;
    block[11 + 5 * 1 + 3] = 0x00;
    const int strip0 = 11 + 5 * (4 + 2);
    block[strip0 + 3] = 0xFF;
    block[strip0 + 4] = 0x00;
    mRecall.SetMixFlag(kMG, cStageBoxSceneSafesOrRecallFilter::eMixRouting, true);
    Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMG).mAuxGain[kMA].mCurrent, OFF); // routing safe
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMG).mMainGain.mCurrent, -256);    // fader follows
    Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMG).mAuxGain[kMA].mCurrent, -768);

    // Update: the send is kept only when both source and destination routing are selected.
    block[11 + 5 * 1 + 2] = 0xF0;
    mUpdate.SetMixFlag(kMG, cStageBoxSceneSafesOrRecallFilter::eMixRouting, true);
    scene->ClearReceived();
    Send(scene, mMixMixer, M_ALL_UPDATE_CURRENT_STORE, block);
    tBytes merged = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    EXPECT_EQ(merged[11 + 5 * 1 + 2], 0xF0);
    mUpdate.SetMixFlag(kMA, cStageBoxSceneSafesOrRecallFilter::eMixRouting, true);
    scene->ClearReceived();
    Send(scene, mMixMixer, M_ALL_UPDATE_CURRENT_STORE, block);
    merged = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    EXPECT_EQ(merged[11 + 5 * 1 + 2], 0xFD);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMG).mAuxGain[kMA].mCurrent, -768);
}

TEST_F(MixMixerTest, NewConfigurationBurstFitsTheMessagePool)
{
    // Every parameter the renumbering informs, linked to one probe.
    cProbeNetObject* all = Probe("All", 0);
    for (UWORD m = cMixMixer::M_MAIN_GAIN; m < cMixMixer::M_END; ++m)
        CreateAssignmentsUtility("Mix Mixer", m, "All", m, false, 0, 0);
    LinkAll(400);
    all->ClearReceived();
    mConfiguration = MakeMixerConfiguration(8, 4, 4, 4, 6, 4, eMainMix51Surround, 2, 2, 1);
    mMixDriver->NewMixerConfiguration(mConfiguration);
    Pump(1000000);
    // 564 informs per bus.
    EXPECT_EQ(Params(all).size(), size_t(64 * 564));
}

TEST_F(MixMixerTest, MainPAFLGainsStoreAndStatus)
{
    cProbeNetObject* ui = Probe("UI", 0);
    cProbeNetObject* page = Probe("Page", 0);
    Listen("Main PAFL Gains", page, 4157, 1);
    Send(ui, mPAFLGains.get(), 4157, Word(0x7000));
    EXPECT_EQ(mPAFLGains->GetRightGain(0, 1), 0x7000);
    EXPECT_EQ(Params(page).size(), 1u);
    Send(ui, mPAFLGains.get(), M_ALL_GET_CURRENT_STORE, {});
    const tBytes status = cProbeNetObject::Bytes(ui->ReceivedWithMethod(M_REPLY_OK).at(0));
    ASSERT_EQ(status.size(), 241u);
    EXPECT_EQ(status[1 + 24 + 2], 0x70);
    // The mix mixer took the same value through its link.
    mMixMixer->SetMixGain(kMR, 0);
    mMixMixer->SetDefaultMainPAFL(1, true); // PAFL bus 1 does not exist here: stored only
    mConfiguration.mNumberOfPAFLs = 2;
    ExpectError("Version number mismatch");
    tBytes bad = status;
    bad[0] = 2;
    Send(ui, mPAFLGains.get(), M_ALL_SET_CURRENT_STORE, bad);
    EXPECT_EQ(mPAFLGains->GetRightGain(0, 1), 0x7000);
    // A block that ends inside the last right gain is not read at all.
    ExpectError("Message too short: \"Main PAFL Gains\"");
    tBytes shortBlock(status.begin(), status.end() - 1);
    shortBlock[1 + 24 + 2] = 0x10;
    Send(ui, mPAFLGains.get(), M_ALL_SET_CURRENT_STORE, shortBlock);
    EXPECT_EQ(mPAFLGains->GetRightGain(0, 1), 0x7000);
    page->ClearReceived();
    Send(ui, mPAFLGains.get(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(Params(page).size(), 1u); // all 120 informed, one of them linked here
}

TEST_F(MixMixerTest, FaderAndDCATotalsSaturateInsteadOfWrapping)
{
    mMixMixer->SetMixGain(kMG, 30000);
    mMixMixer->SetDCAGroupGain(3, 5000);
    mMixMixer->SetDCAGroupAssign(3, kMG, true);
    EXPECT_EQ(mMixMixer->CalculateTotalMainGain(kMG), PLUS_INFINITY);
    mMixMixer->SetMainOnSwitch(kMG, true);
    EXPECT_EQ(mMixMixer->GetRawGain(kMG, kML), PLUS_INFINITY - 1024);
    mMixMixer->SetMixGain(kMA, -30000);
    mMixMixer->SetDCAGroupGain(4, -5000);
    mMixMixer->SetDCAGroupAssign(4, kMA, true);
    EXPECT_EQ(mMixMixer->CalculateTotalMainGain(kMA), MINUS_INFINITY);
}

TEST_F(MixMixerTest, RecallWithCrossFadeStepsEveryFourthTick)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    Listen("Mix Mixer", screen, cMixMixer::M_MAIN_GAIN + kMA, 1);
    Listen("Mix Mixer", screen, cMixMixer::M_IMAGE_CONTROL_1 + kMG, 1);
    mMixMixer->SetMatrixGain(kMA, kMM, 0);
    tBytes block = MixStatus(scene);
    // Mono aux 0 is strip 3 (after two mono groups and the stereo group): fader to 0 dB.
    const int strip3 = 11 + 3 * (5 * (4 + 2) + 48) + 5 * 2;
    block[strip3 + 3] = 0x00;
    block[strip3 + 4] = 0x00;
    block[11 + 5 * 6 + 5] = 0; // mono group 0's image control 1 to hard left
    gCrossFadeTimeInFrames = 50;
    Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    // The fader is told its target at once; the pan only as it moves.
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{UWORD(cMixMixer::M_MAIN_GAIN + kMA)}));
    EXPECT_TRUE(mMixMixer->IsXFadeActive());
    std::vector<GAIN> trace;
    for (int tick = 0; tick < 8; ++tick) {
        Tick();
        trace.push_back(mMixMixer->GetRawGain(kMA, kMM));
    }
    const GAIN step = 4 * (18432 / 50);
    EXPECT_EQ(trace[0], -18432);
    EXPECT_EQ(trace[2], -18432);
    EXPECT_EQ(trace[3], -18432 + step);
    EXPECT_EQ(trace[7], -18432 + 2 * step);
    EXPECT_EQ(screen->ReceivedWithMethod(cMixMixer::M_IMAGE_CONTROL_1 + kMG).size(), 2u);
    for (int tick = 0; tick < 400 && mMixMixer->IsXFadeActive(); ++tick)
        Tick();
    EXPECT_EQ(mMixMixer->GetRawGain(kMA, kMM), 0);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMG).mImageControl1.mCurrent, 0);
}

TEST_F(MixMixerTest, BlockWithoutStereoMainsIntoStereoMains)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    // Taken without stereo mains: main left -1 dB, main right -2 dB.
    tBytes block = MixStatus(scene);
    const int X = 2;
    const int firstMain = 11 + 3 * (48 + 5 * (4 + X)) + 3 * (48 + 5 * X);
    auto fader = [&](int strip, UBYTE high) {
        block[firstMain + strip * (48 + 5 * X) + 5 * X + 3] = high;
        block[firstMain + strip * (48 + 5 * X) + 5 * X + 4] = 0;
    };
    fader(0, 0xFF);
    fader(1, 0xFE);
    mConfiguration.mMainLRStereo = true;
    BuildMix(true);
    Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE, block);
    // The pair takes the block's main left; its main right is ignored.
    EXPECT_EQ(mMixMixer->GetMixAttributes(kML).mMainGain.mCurrent, -256);
    EXPECT_EQ(mMixMixer->GetMixAttributes(kMR).mMainGain.mCurrent, -256);
}

TEST_F(MixMixerTest, DCAListenSetsMixSelectionsAsideAndBringsThemBack)
{
    // An aux listened to on PAFL bus 0.
    mMixMixer->SetPAFLState(kMA, 0, true);
    EXPECT_TRUE(mDCA->IsMixPAFLActive(0));
    // A DCA with an input in it selected on the same PAFL bus: the aux is set aside.
    mMixer->SetDCAGroupAssign(2, 10, true);
    cProbeNetObject* desk = Probe("Desk", 0);
    Send(desk, mDCA.get(), cDCALevelsAndMutes::M_DCA_PAFL + 10 * 2, {1});
    EXPECT_FALSE(mMixMixer->IsPAFLActive(kMA, 0));
    EXPECT_TRUE(mDCA->IsPAFLOverridden(0));
    EXPECT_TRUE(mDCA->IsChannelPAFLActive(0));
    // The DCA selection goes: the aux comes back.
    Send(desk, mDCA.get(), cDCALevelsAndMutes::M_DCA_PAFL + 10 * 2, {0});
    EXPECT_TRUE(mMixMixer->IsPAFLActive(kMA, 0));
    EXPECT_FALSE(mDCA->IsPAFLOverridden(0));
    // Nothing selected at all: the mains feed the PAFL bus.
    mMixMixer->SetPAFLState(kMA, 0, false);
    mDCA->SetPAFLActiveLEDS(0);
    mMixMixer->SetMixGain(kML, 0);
    Send(desk, mPAFLGains.get(), cMainPAFLGains::M_LEFT_GAIN, Code(0));
    EXPECT_EQ(mMixMixer->GetRawGain(kML, kPL), 0);

    // A DCA without members sets nothing aside: the aux's selection is cleared
    // for good, and while the DCA is selected the mains stay off the PAFL bus.
    mMixMixer->SetPAFLState(kMA, 0, true);
    Send(desk, mDCA.get(), cDCALevelsAndMutes::M_DCA_PAFL + 10 * 7, {1});
    EXPECT_FALSE(mDCA->IsPAFLOverridden(0));
    EXPECT_FALSE(mMixMixer->IsPAFLActive(kMA, 0));
    EXPECT_EQ(mMixMixer->GetRawGain(kML, kPL), OFF);
    Send(desk, mDCA.get(), cDCALevelsAndMutes::M_DCA_PAFL + 10 * 7, {0});
    EXPECT_FALSE(mMixMixer->IsPAFLActive(kMA, 0));
    EXPECT_EQ(mMixMixer->GetRawGain(kML, kPL), 0);
}

// A recall that brings the stereo aux into a DCA already listened to, or
// takes it out again, changes what the PAFL bus carries: the mix indication
// follows, as it does for a member assigned by hand.
TEST_F(MixMixerTest, RecalledStereoAuxInAListenedDCARefreshesTheMixIndication)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    mMixMixer->SetDCAGroupAssign(4, kSA, true);
    const tBytes withMember = MixStatus(scene);
    mMixMixer->SetDCAGroupAssign(4, kSA, false);
    const tBytes withoutMember = MixStatus(scene);
    ASSERT_FALSE(withMember.empty());
    ASSERT_FALSE(withoutMember.empty());

    Send(scene, mDCA.get(), cDCALevelsAndMutes::M_DCA_PAFL + 10 * 4, {1});
    ASSERT_FALSE(mDCA->IsMixPAFLActive(0));
    Listen("DCA Levels and Mutes", screen, cDCALevelsAndMutes::M_DCA_PAFL_ACTIVE, 1);

    ExpectPAFLIndicationFollowsRecalledMembership(
        screen, withMember, withoutMember,
        [&](const tBytes& block) { Send(scene, mMixMixer, M_ALL_SET_CURRENT_STORE, block); },
        [&](bool active) {
            EXPECT_EQ(mMixMixer->IsPAFLActive(kSA, 0), active);
            EXPECT_EQ(mMixMixer->IsPAFLActive(kSA + 1, 0), active);
            EXPECT_EQ(mDCA->IsMixPAFLActive(0), active);
        });
}
