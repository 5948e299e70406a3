/*
 * Builds single mix strips on a worked-example mixer and checks the parameter links they ask for,
 * the control values they store and what they show on a listener and the lower display. Patch
 * tables travel from the mapper probe to the discovery, which a strip consults when it links its
 * preamp or names its output socket, so a table has to arrive before that call. Links are read as
 * text from the system builder's queue. Tables, permissions and the manager's rotary function
 * outlive a strip, so tests reset them where a later step depends on it.
 */
#include "PatchTestSupport.h"
#include "StripLowerDisplay.h"

#include "../Strips/StripTestSurface.h"
#include "support/MixerConfigurations.h"

#include "KRX/Surface/Core/Strips/MixStrip.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>

#include <string>

class MixStripTest : public cStripSurfaceTest
{
protected:
    void SetUp() override
    {
        cStripSurfaceTest::SetUp();
        // 0-1 MG, 2-3 SG, 4-5 MFx, 6-7 MA, 8-9 SFx, 10-11 SA, 12-13 mains, 14-15 PAFL, 16-17 MM, 18-19 SM.
        mRack.mMixer = WorkedExampleMixerConfiguration();
        BuildSurface(eUnitTypeKestrowSurface);
        ClearRackPatch(*Probe("Channel Mapper"));
        mDiscovery = std::make_unique<cChannelMapperDiscovery>("Channel Mapper Discovery", &mRack, &mSurfaceExpanders,
                                                               &mRackExpanders);
        LinkAll();
    }
    // The strip was given raw pointers to the discovery and the manager, so it goes first, then
    // the discovery, then the surface.
    void DestroyObjects() override
    {
        mStrip.reset();
        mDiscovery.reset();
        cStripSurfaceTest::DestroyObjects();
    }
    void FromRack(UWORD parameter, const std::vector<UBYTE>& table)
    {
        Probe("Channel Mapper")->SetParameter(parameter, table, true);
        Pump();
    }
    // The number counts within the type, and the mixer configuration turns it into the mix number,
    // for example stereo aux 0 into mix 10. A new strip starts with its own values, while patch
    // tables and denied permissions carry over from the previous one.
    void MakeStrip(eChannelStripType type, UBYTE number)
    {
        // Without this, the assignment further down would construct the new strip while the old
        // one, with the same object name, still exists.
        mStrip.reset();
        sStripConfig config;
        config.mType = type;
        config.mNumber = number;
        config.mMixNumber = mRack.mMixer.GetNumberOfMixChannel(type, number);
        config.mDSPChannel = config.mMixNumber;
        mStrip = std::make_unique<cMixStrip>("Test Mix Strip", cMixStrip::kNumberOfParameters, config, mManager.get(),
                                             &mRack, mDiscovery.get(), &mSurfaceExpanders, &mRackExpanders);
    }
    // The link commands a call queues, as "source:param>destination:param sync two-way".
    // The objects named are not built here: the builder keeps trying them.
    template <typename F> std::vector<std::string> Queued(F call)
    {
        AllowError("Can't find");
        AllowError("mSourcePath = ");
        AllowError("SourceParam: ");
        // Commands from earlier calls can still be waiting, so those past this mark are the ones
        // that belong to the call. This relies on new commands being appended and none being
        // removed while it runs.
        const size_t before = gSystemBuilder->GetQueuedCommands().size();
        call();
        std::vector<std::string> out;
        const auto commands = gSystemBuilder->GetQueuedCommands();
        for (size_t i = before; i < commands.size(); ++i) {
            const sParameterLinkingCommand& c = commands[i];
            char text[320];
            std::snprintf(text, sizeof text, "%s:%04X>%s:%04X%s%s", c.mSourcePath, c.mSourceParameter,
                          c.mDestinationPath, c.mDestinationParameter, c.mSync ? " sync" : "",
                          c.mBidirectional ? " two-way" : "");
            out.push_back(text);
        }
        return out;
    }

    cPatchTestExpanders mSurfaceExpanders;
    cPatchTestExpanders mRackExpanders;
    std::unique_ptr<cChannelMapperDiscovery> mDiscovery;
    std::unique_ptr<cMixStrip> mStrip;
};

TEST_F(MixStripTest, ExternalInputDrivesThePreAmpOrTheTrimBySourceType)
{
    // Cards are plugged in before a strip links, because the kind of card decides between preamp
    // and trim. Expander ports start at 12, so the second group of eight begins at 12 + 8 = 20.
    mSurfaceExpanders.mConnected[0] = true;
    mSurfaceExpanders.mDigital[0][1] = true; // surface sockets 20-27
    mRackExpanders.mConnected[1] = true;
    mRackExpanders.mAnalogue[1][0] = true; // rack expander 2, channels 0-7
    struct sCase {
        eChannelStripType mStrip;
        UWORD mRackParameter; // the rack's external-input table of the strip's kind
        sAudioSource mSource;
        std::vector<std::string> mLinks;
        bool mGain;
        bool mNoSource;
    };
    const std::string s = "Test Mix Strip";
    // Preamp names use the socket plus 1: rack socket 10 gives StageBox input 11, with 12 as its
    // stereo partner. Rack expander 2 comes after the 32 channels of expander 1, so its channel 3
    // gives 32 + 3 + 1 = 36. The rack's scene safe parameters run on in the same manner: socket 10
    // is 1D75, and expander 2 channel 3 lies 64 + 32 + 3 places after 1D6B, at 1DCE. The second
    // preamp of a stereo strip is linked from the strip and without sync, unlike the first.
    const sCase cases[] = {
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceNetworkPort, 3},
         {"Surface Scene Safe Manager:1082>" + s + ":1032 sync two-way",
          "Surface Analogue Input, Number 04:1001>" + s + ":102F sync two-way"},
         true, false},
        {eStereoGroupChannelStrip, 0x100C, {eAudioSourceLocalSocket, 10},
         {"Scene safe manager:1D75>" + s + ":1032 sync two-way", s + ":1032>Scene safe manager:1D76",
          "StageBox Analogue Input, Number 11:1001>" + s + ":102F sync two-way",
          s + ":102F>StageBox Analogue Input, Number 12:1001 two-way"},
         true, false},
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceNetworkPort, 20}, // a digital expander card
         {"Surface Scene Safe Manager:108F>" + s + ":1032 sync two-way", s + ":1032>Surface Scene Safe Manager:1090", // the pair's other socket
          "Digital Attenuator, Mono Group Channel 01 :1000>" + s + ":102F sync two-way"},
         false, false},
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceExpander2, 3},
         {"Scene safe manager:1DCE>" + s + ":1032 sync two-way",
          "StageBox Corvex Analogue Input, Number 36:1001>" + s + ":102F sync two-way"},
         true, false},
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceExpander1, 3}, // port 1 not connected
         {"Digital Attenuator, Mono Group Channel 01 :1000>" + s + ":102F sync two-way"}, false, false},
        {eMonoAuxChannelStrip, 0x100D, {eAudioSourceLocalSocket, 64},
         {"Digital Attenuator, Mono Aux Channel 01 :1000>" + s + ":102F sync two-way"}, false, false},
        {eMonoAuxChannelStrip, 0x100D, {eAudioSourceMonoAux, 1},
         {"Digital Attenuator, Mono Aux Channel 01 :1000>" + s + ":102F sync two-way"}, false, false},
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceNone, 0}, {}, false, true},
    };
    for (const sCase& c : cases) {
        FromRack(c.mRackParameter, PatchTable(64, {{0, c.mSource}}));
        MakeStrip(c.mStrip, 0);
        EXPECT_EQ(c.mLinks, Queued([&] { mStrip->CreatePreAmpAssignments(0); })) << c.mSource.meType << " "
                                                                                 << c.mSource.mNumber;
        // True here means an analogue preamp's gain. When this and the no-source flag are both
        // false, the strip has a source but drives a digital trim.
        EXPECT_EQ(c.mGain, mStrip->HasPreampGain());
        EXPECT_EQ(c.mNoSource, mStrip->HasNoPreampSource());
        FromRack(c.mRackParameter, PatchTable(64));
    }
    // An unknown source type is logged and treated as no source.
    FromRack(0x100B, PatchTable(64, {{0, {eAudioSourceType(99), 0}}}));
    MakeStrip(eMonoGroupChannelStrip, 0);
    ExpectError("Invalid source type AudioSource.mSourceType = 99");
    // After the error the strip must be in the same state as with eAudioSourceNone: nothing queued
    // and no preamp source.
    EXPECT_TRUE(Queued([&] { mStrip->CreatePreAmpAssignments(0); }).empty());
    VerifyAndClearErrors();
    EXPECT_TRUE(mStrip->HasNoPreampSource());
}

TEST_F(MixStripTest, LinksToTheEngineAndTheMatrixSends)
{
    MakeStrip(eStereoAuxChannelStrip, 0); // mix 10
    const auto links = Queued([&] {
        mStrip->CreateAssignments();
        mStrip->CreateMatrixAssignments();
    });
    auto has = [&](const std::string& link) {
        return std::find(links.begin(), links.end(), link) != links.end();
    };
    const std::string s = "Test Mix Strip";
    // Mix 10 appears as hex 0A in the mixer parameters 200A and 204A, and as 11 in the
    // compressor's name, which counts from 1.
    EXPECT_TRUE(has("Mix Mixer:200A>" + s + ":1000 sync two-way"));
    EXPECT_TRUE(has("Mix Mixer:204A>" + s + ":1003 sync two-way"));
    EXPECT_TRUE(has("Mix Mixer:AD82>" + s + ":1013 sync"));
    EXPECT_TRUE(has("Mix Mixer:AACA>" + s + ":102C sync two-way")); // DCA 24
    EXPECT_TRUE(has("Metering Repeater:15E1>" + s + ":100A"));
    EXPECT_TRUE(has("Metering Repeater:18F2>" + s + ":1011 sync"));
    EXPECT_TRUE(has("Scene safe manager:196A>" + s + ":1014 sync two-way"));
    EXPECT_TRUE(has("Channel Mapper:1025>" + s + ":1134 sync two-way"));
    EXPECT_TRUE(has("Compressor, Mix Channel 11 - Intermediate:1000>" + s + ":1033 sync two-way"));
    EXPECT_TRUE(has("Compressor, Mix Channel 11 - Intermediate:1007>" + s + ":100F sync"));
    // Matrices at mix numbers 16, 17 (mono) and 18 (stereo, with a pan).
    EXPECT_TRUE(has("Mix Mixer:8510>" + s + ":10C4 sync two-way"));
    // The low byte on the mixer side is the matrix's mix number, 17 being hex 11. On the strip
    // side that number is added to the start of one of four blocks spaced hex 40 apart: 1034 + 11
    // = 1045 and 1074 + 12 = 1086, all in hex.
    EXPECT_TRUE(has("Mix Mixer:6511>" + s + ":1045 sync two-way"));
    EXPECT_TRUE(has("Mix Mixer:7512>" + s + ":1086 sync two-way"));
    EXPECT_TRUE(has("Mix Mixer:9512>" + s + ":1106 sync two-way"));
    // A mono matrix has no pan link, which is why three matrices, one of them stereo, give 3 x 3 +
    // 1 = 10 links.
    EXPECT_FALSE(has("Mix Mixer:9510>" + s + ":1104 sync two-way"));
    // Mix mixer 29, meters 5, safe and talkback 2, compressor 2, matrices 10;
    // no patched source: no preamp links.
    EXPECT_EQ(size_t(29 + 5 + 2 + 2 + 10), links.size());

    // An FX send has no compressor links.
    MakeStrip(eMonoFXSendChannelStrip, 0);
    for (const std::string& link : Queued([&] { mStrip->CreateAssignments(); }))
        EXPECT_EQ(std::string::npos, link.find("Compressor")) << link;
}

TEST_F(MixStripTest, SocketIdShowsWhereTheOutputIsPatched)
{
    MakeStrip(eStereoGroupChannelStrip, 0);
    EXPECT_STREQ("      ", mStrip->GetSocketIDString());
    struct sCase {
        UWORD mRackParameter;
        int mEntries;
        int mIndex;
        const char* mId;
    };
    // The number shown is the position within a group of sockets plus 1, so index 4 of table
    // 0x1001 is R-5. In table 0x1007, index 13 is still S-14, 14 shows blanks, 20 is the fifth
    // socket of Zv5 and 48 shows blanks again.
    const sCase cases[] = {
        {0x1001, 32, 4, "R-5/"}, {0x100A, 40, 2, "M-3"},     {0x1008, 32, 0, "Zv1-1"},
        {0x1009, 32, 31, "Zv3-32"}, {0x1007, 512, 13, "S-14/"}, {0x1007, 512, 20, "Zv5-5"},
        {0x1007, 512, 14, "      "}, {0x1007, 512, 48, "      "},
    };
    for (const sCase& c : cases) {
        // The entry names stereo group 0, the strip under test, as the source; the id comes from
        // the output position that carries it.
        FromRack(c.mRackParameter, PatchTable(c.mEntries, {{c.mIndex, {eAudioSourceStereoGroup, 0}}}));
        // The test triggers the refresh itself. The first blank case follows one with an id, so it
        // also shows that a refresh clears the old text.
        mStrip->NewOutputPatch();
        EXPECT_STREQ(c.mId, mStrip->GetSocketIDString()) << c.mRackParameter << " " << c.mIndex;
        FromRack(c.mRackParameter, PatchTable(c.mEntries));
    }
}

TEST_F(MixStripTest, SendsToTheCurrentMatrixAndTalkback)
{
    MakeStrip(eMonoGroupChannelStrip, 1);
    // Matrix 16 is the current mix: the sends-on-rotaries rotary sets the send.
    mStrip->SelectMixChannel(eMonoMatrixChannelStrip, 0, 16);
    cProbeNetObject* watch = WatchParameter(mStrip.get(), UWORD(cMixStrip::M_MATRIX_LEVEL + 16));
    mStrip->SurfaceSORRotary(0x7000, nullptr);
    Pump();
    EXPECT_EQ(0x7000, mStrip->GetMatrixGain(16));
    // A level travels as two bytes, high byte first, and one turn of the rotary must send exactly
    // one message.
    const std::vector<std::vector<UBYTE>> sent = {{0x70, 0x00}};
    EXPECT_EQ(sent, Got(watch, 0x1000));
    // A send level from the engine is stored per matrix.
    SendTo(mStrip.get(), UWORD(cMixStrip::M_MATRIX_LEVEL + 17), {0x12, 0x34});
    EXPECT_EQ(0x1234, mStrip->GetMatrixGain(17));
    EXPECT_EQ(0x7000, mStrip->GetMatrixGain(16));
    mStrip->ToggleMatrixOn();
    EXPECT_TRUE(mStrip->GetMatrixAssign(16));
    EXPECT_FALSE(mStrip->GetMatrixAssign(17));

    // Talkback toggles on a group, never on an FX send, and not without permission.
    mStrip->SurfaceTalkback(true, nullptr);
    EXPECT_TRUE(mStrip->GetTalkbackAssigned());
    mPermissions.mDenied.insert(0);
    // A second toggle would switch talkback off again, so its staying on shows that the denied
    // call changed nothing.
    mStrip->SurfaceTalkback(true, nullptr);
    EXPECT_TRUE(mStrip->GetTalkbackAssigned());
    EXPECT_EQ(1, mPermissions.mBlocked);
    mPermissions.mDenied.clear();
    MakeStrip(eMonoFXSendChannelStrip, 0);
    mStrip->SurfaceTalkback(true, nullptr);
    EXPECT_FALSE(mStrip->GetTalkbackAssigned());
}

TEST_F(MixStripTest, RotaryFunctionsShowGainTrimThresholdAndSend)
{
    // Custom rotary 2 on compressor threshold, green.
    SendTo(mManager.get(), UWORD(cBankSwitcherManager::M_CUSTOM_ROTARY_1 + 1), {4, 0, 0, 2});
    struct sCase {
        sAudioSource mSource;
        const char* mName;
        eRGBLEDColours mColour;
    };
    // Rack socket 70 behaves like socket 64 in the link test: it gets a trim instead of a preamp
    // gain, and the rotary shows this by name and colour.
    const sCase cases[] = {
        {{eAudioSourceLocalSocket, 1}, "Gain", eRGBLEDRed},
        {{eAudioSourceLocalSocket, 70}, "Trim", eRGBLEDYellow},
        {{eAudioSourceNone, 0}, "", eRGBLEDOff},
    };
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {0});
    for (const sCase& c : cases) {
        FromRack(0x100B, PatchTable(64, {{0, c.mSource}}));
        MakeStrip(eMonoGroupChannelStrip, 0);
        // The returned links are of no interest here; the wrapper is used because it tolerates the
        // errors about objects that are not built.
        Queued([&] { mStrip->CreatePreAmpAssignments(0); });
        mStrip->RotaryFunctionChange();
        EXPECT_STREQ(c.mName, mStrip->GetRotaryFunctionName());
        EXPECT_EQ(c.mColour, mStrip->GetRotaryColour());
        FromRack(0x100B, PatchTable(64));
    }
    MakeStrip(eMainChannelStrip, 0);
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {3});
    mStrip->RotaryFunctionChange();
    EXPECT_STREQ("Thresh", mStrip->GetRotaryFunctionName());
    EXPECT_EQ(eRGBLEDGreen, mStrip->GetRotaryColour());

    // The threshold rotary needs the compressor permission of a mix (20).
    mPermissions.mDenied.insert(20);
    // The denied call must leave the threshold at 0 and raise the blocked count by one; the same
    // value goes through once the permission is back.
    mStrip->SurfaceCustomRotaryValue(eCustomRotary2, 0x7000, nullptr);
    EXPECT_EQ(0, mStrip->GetCompressorThreshold());
    EXPECT_EQ(1, mPermissions.mBlocked);
    mPermissions.mDenied.clear();
    mStrip->SurfaceCustomRotaryValue(eCustomRotary2, 0x7000, nullptr);
    EXPECT_EQ(0x7000, mStrip->GetCompressorThreshold());
    // Not for an FX send, which has no compressor.
    MakeStrip(eMonoFXSendChannelStrip, 0);
    mStrip->SurfaceCustomRotaryValue(eCustomRotary2, 0x7000, nullptr);
    EXPECT_EQ(0, mStrip->GetCompressorThreshold());

    // Sends on rotaries with a matrix as the current mix shows the send; the
    // faders go back to the strips' own levels.
    MakeStrip(eMonoGroupChannelStrip, 1);
    mStrip->SelectMixChannel(eMonoMatrixChannelStrip, 0, 16);
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {6});
    mStrip->RotaryFunctionChange();
    EXPECT_STREQ("Send", mStrip->GetRotaryFunctionName());
    // While function 6 gives the send to the rotary, the fader sets the strip's main level. Back
    // at function 0 the fader works the matrix send, so 0x6100 lands there and the main level
    // keeps 0x6000.
    mStrip->SurfaceFader(0x6000, nullptr);
    EXPECT_EQ(0x6000, mStrip->GetMainLevel());
    EXPECT_EQ(0, mStrip->GetMatrixGain(16));
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {0});
    mStrip->RotaryFunctionChange();
    mStrip->SurfaceFader(0x6100, nullptr);
    EXPECT_EQ(0x6100, mStrip->GetMatrixGain(16));
    EXPECT_EQ(0x6000, mStrip->GetMainLevel());
}

TEST_F(MixStripTest, ConnectShowsTheCurrentMatrixSendOnTheListener)
{
    MakeStrip(eMonoGroupChannelStrip, 0);
    SendTo(mStrip.get(), UWORD(cMixStrip::M_MATRIX_ON + 18), {1});
    SendTo(mStrip.get(), UWORD(cMixStrip::M_MATRIX_PRE + 18), {1});
    SendTo(mStrip.get(), UWORD(cMixStrip::M_MATRIX_LEVEL + 18), {0x75, 0x00});
    // A different level for matrix 16 proves that the listener shows the selected matrix and not
    // simply the first one.
    SendTo(mStrip.get(), UWORD(cMixStrip::M_MATRIX_LEVEL + 16), {0x11, 0x00});
    mStrip->SelectMixChannel(eStereoMatrixChannelStrip, 0, 18);
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    // The listener belongs to the surface and outlives the strip, so its former control is
    // remembered and put back before the strip is destroyed.
    cChannelStripControl* before = listener->GetConnectedControl();
    mStrip->Connect(listener);
    EXPECT_EQ(mStrip.get(), listener->GetConnectedControl());
    EXPECT_TRUE(listener->GetMixAssignIconShowing());
    EXPECT_TRUE(listener->GetPreIconShowing());
    EXPECT_EQ(0x7500, listener->GetSORRotaryValue());
    EXPECT_EQ(eShiftMode0, listener->GetMixAssignMode());
    EXPECT_EQ(eShiftMode0, listener->GetPrePostMode());
    // Back to the strip it showed before, so nothing points at this strip.
    if (before)
        before->Connect(listener);
    else
        listener->Disconnect();
    EXPECT_TRUE(mStrip->GetListeners().empty());
}

TEST_F(MixStripTest, GainRotaryDrivesThePatchedSourceWithItsPermission)
{
    // Works out the expected segment count with the strip's own conversion and the range of the
    // control, so 0x9000 gives separate expectations for gain (0x8500 to 0xBC00) and trim (0x6800
    // to 0x9800).
    const auto seg = [](UWORD lower, UWORD upper, UWORD value) {
        return std::to_string(cChannelStripControl::CCValueToSegmentCount(lower, upper, value, false));
    };
    struct sCase {
        eChannelStripType mStrip;
        UWORD mRackParameter;
        sAudioSource mSource;
        int mDenied; // the permission taken away, -1 none
        bool mChanged;
        std::string mLower;
    };
    // Permission 10 guards the gain of the mono group and 17 that of the mono aux, so taking 17
    // away leaves the group working. With no source the listener still takes the rotary value, but
    // the display is switched off.
    const sCase cases[] = {
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceLocalSocket, 1}, -1, true, "gain " + seg(0x8500, 0xBC00, 0x9000)},
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceLocalSocket, 1}, 10, false, "nothing"},
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceLocalSocket, 1}, 17, true, "gain " + seg(0x8500, 0xBC00, 0x9000)},
        {eMonoAuxChannelStrip, 0x100D, {eAudioSourceLocalSocket, 1}, 17, false, "nothing"},
        // A trim needs no permission.
        {eMonoAuxChannelStrip, 0x100D, {eAudioSourceLocalSocket, 70}, 17, true, "trim " + seg(0x6800, 0x9800, 0x9000)},
        {eMonoGroupChannelStrip, 0x100B, {eAudioSourceNone, 0}, -1, true, "off 0"},
    };
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    cChannelStripControl* before = listener->GetConnectedControl();
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "strip " << c.mStrip << " source " << c.mSource.meType << " denied "
                                        << c.mDenied);
        FromRack(c.mRackParameter, PatchTable(64, {{0, c.mSource}}));
        MakeStrip(c.mStrip, 0);
        Queued([&] { mStrip->CreatePreAmpAssignments(0); });
        mStrip->Connect(listener);
        // Discards what connecting drew, so that the later read returns what the rotary caused.
        TakeLowerDisplay(mDisplays);
        mPermissions.mDenied.clear();
        mPermissions.mBlocked = 0;
        if (c.mDenied >= 0)
            mPermissions.mDenied.insert(c.mDenied);
        mStrip->SurfaceGainRotary(0x9000, nullptr);
        EXPECT_EQ(c.mChanged ? 0x9000 : 0, listener->GetGainRotaryValue());
        EXPECT_EQ(c.mChanged ? 0 : 1, mPermissions.mBlocked);
        EXPECT_EQ(c.mLower, TakeLowerDisplay(mDisplays));
        FromRack(c.mRackParameter, PatchTable(64));
        // The next MakeStrip destroys this strip, so the listener has to let go of it first.
        if (before)
            before->Connect(listener);
        else
            listener->Disconnect();
    }
    mPermissions.mDenied.clear();
}

TEST_F(MixStripTest, ExternalInputRepatchRelinksOnlyItsOwnMix)
{
    FromRack(0x100B, PatchTable(64, {{1, {eAudioSourceLocalSocket, 5}}}));
    MakeStrip(eMonoGroupChannelStrip, 1); // mix 1
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {0});
    const std::string s = "Test Mix Strip";
    // The strip is mix 1, so it must pass over a call meant for mix 0, even though its own input
    // is patched.
    EXPECT_TRUE(Queued([&] { mStrip->LinkExternalInput(0, 0); }).empty());
    const std::vector<std::string> made = {"Scene safe manager:1D70>" + s + ":1032 sync two-way",
                                           "StageBox Analogue Input, Number 06:1001>" + s + ":102F sync two-way"};
    EXPECT_EQ(made, Queued([&] { mStrip->LinkExternalInput(1, 0); }));
    EXPECT_TRUE(mStrip->HasPreampGain());
    mStrip->RotaryFunctionChange();
    EXPECT_STREQ("Gain", mStrip->GetRotaryFunctionName());
    // Unpatched: the links go and the gain display is switched off.
    FromRack(0x100B, PatchTable(64));
    // With no source left, this call switches the rotary's name and colour off by itself;
    // RotaryFunctionChange is not called again before they are checked.
    EXPECT_TRUE(Queued([&] { mStrip->LinkExternalInput(1, 0); }).empty());
    EXPECT_TRUE(mStrip->HasNoPreampSource());
    EXPECT_STREQ("", mStrip->GetRotaryFunctionName());
    EXPECT_EQ(eRGBLEDOff, mStrip->GetRotaryColour());
}

TEST_F(MixStripTest, OutputBalanceAndMatrixPanShowOnThePanRotary)
{
    MakeStrip(eStereoGroupChannelStrip, 0); // mix 2
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    cChannelStripControl* before = listener->GetConnectedControl();
    mStrip->Connect(listener);
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {1});
    const auto lower = [&] { return TakeLowerDisplay(mDisplays); };
    // The pan range is 0 to 74, so the values sent in this test, such as 0x30 (48) and 0x40 (64),
    // lie inside it.
    const auto pan = [](UWORD value) {
        return "pan " + std::to_string(cChannelStripControl::CCValueToSegmentCount(0, 74, value, false));
    };
    lower();
    SendTo(mStrip.get(), cMixStrip::M_OUTPUT_BALANCE, {0x00, 0x30});
    EXPECT_EQ(0x30, mStrip->GetOutputBalance());
    EXPECT_EQ(0x30, listener->GetPanRotaryValue());
    EXPECT_EQ(pan(0x30), lower());
    // With a stereo matrix as the current mix the rotary belongs to its send.
    mStrip->SelectMixChannel(eStereoMatrixChannelStrip, 0, 18);
    lower();
    SendTo(mStrip.get(), UWORD(cMixStrip::M_MATRIX_PAN + 18), {0x00, 0x10});
    EXPECT_EQ(0x10, listener->GetPanRotaryValue());
    EXPECT_EQ(pan(0x10), lower());
    // The balance is still stored while a stereo matrix is selected, but neither the listener nor
    // the display may follow it, as both now show the pan of matrix 18.
    SendTo(mStrip.get(), cMixStrip::M_OUTPUT_BALANCE, {0x00, 0x40});
    EXPECT_EQ(0x40, mStrip->GetOutputBalance());
    EXPECT_EQ(0x10, listener->GetPanRotaryValue());
    EXPECT_EQ("nothing", lower());
    // Another matrix's pan is stored but not shown.
    SendTo(mStrip.get(), UWORD(cMixStrip::M_MATRIX_PAN + 16), {0x00, 0x20});
    EXPECT_EQ(0x20, mStrip->GetMatrixPan(16));
    EXPECT_EQ(0x10, listener->GetPanRotaryValue());
    if (before)
        before->Connect(listener);
    else
        listener->Disconnect();
}
