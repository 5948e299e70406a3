// The processing, metering and setup pages as the X server shows them after
// one value arrives from the network (the surface's channel selector, the
// signal generator, the metering repeater and sources, a delay, the clock,
// the surface's settings objects): each must show what the same page built
// afresh with that value shows. A widget that asked for no repaint keeps the
// old value on the screen. The preamp, filters and gate pages and the West
// panel have their own table.
#include "KRX/TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "KRX/TouchScreen/Forms/Metering/MixMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/MixrackSigGenSettingsForm.h"
#include "KRX/TouchScreen/Forms/Metering/RTAForm.h"
#include "KRX/TouchScreen/Forms/Metering/SonogramForm.h"
#include "KRX/TouchScreen/Forms/Processing/CompressorForm.h"
#include "KRX/TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "KRX/TouchScreen/Forms/Processing/InputDelayForm.h"
#include "KRX/TouchScreen/Forms/Processing/InputOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "KRX/TouchScreen/Forms/Processing/MixDelayForm.h"
#include "KRX/TouchScreen/Forms/Processing/MixOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/ParametricForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "KRX/TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/MIDIForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/SigGenSettingsForm.h"

#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "MeteringScreensTestSupport.h"
#include "PageOnScreenSupport.h"

#include <functional>
#include <vector>

namespace {

class ScreenAfterNetworkValueTest : public cPageOnScreenTest<cMeteringScreenTest>
{
protected:
    // Order matters here: the base fixture makes the peers and registry first, then this method
    // fills them. Starting values that a case also names agree with that case's old value, such as
    // 700 for brightness parameter 0x1002, so a change to one belongs in the other too.
    void SetUp() override
    {
        cPageOnScreenTest<cMeteringScreenTest>::SetUp();
        // A skip or a fatal assertion inside the base SetUp returns only from that function, so it
        // has to be checked here before mPeers and the registry are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Parameter ids count from 4096, so the last one is 4096 plus the number of parameters
        // minus one. This pass writes a single zero byte to the whole range, and the lines below
        // then overwrite the ids that need another width. Run after them, it would wipe those
        // words.
        cProbeNetObject& selector = mPeers->mChannelSelector;
        // Every switch and type of the selector a byte, every level, time and
        // frequency a word, as the pages read them.
        for (UWORD p = 4096; p < 4096 + selector.GetNumberOfParameters(); ++p)
            selector.SetParameter(p, {0}, false);
        // 0x80, 0x00 is the middle of the 16-bit range, 32768 of 65535. Id 4104 is the trim that
        // the input overview case later moves from this value to 0x85, 0x50.
        for (UWORD p : {4096, 4098, 4101, 4103, 4104, 4113, 4117, 4118, 4119, 4120, 4121, 4122, 4123, 4124, 4125})
            selector.SetParameter(p, {0x80, 0x00}, false);
        selector.SetParameter(4116, {0, 0}, false);
        selector.SetParameter(4128, {UBYTE(eInputChannelStrip), 0}, false);
        // The compressor's words, its ratio index, make-up range and model.
        for (UWORD p : {4158, 4159, 4160, 4161, 4163, 4167, 4175, 4176})
            selector.SetParameter(p, {0x80, 0x00}, false);
        selector.SetParameter(4177, {UBYTE(eInputChannelStrip), 0}, false);
        selector.SetParameter(4165, {0, 2}, false);
        selector.SetParameter(4166, {0x70, 0x00, 0x92, 0x00, 0}, false);
        selector.SetParameter(4169, {1}, false);
        // The parametric EQ's four bands: width, frequency, gain, range.
        for (UWORD band = 0; band < 4; ++band) {
            // Bands are five ids apart: band 1 starts at 4140, so its gain is 4142, the low-mid
            // case's parameter, and band 2 starts at 4145 with its gain at 4147, the high-mid
            // case's. The fifth id of a band, such as 4139, keeps the zero byte from the first
            // pass.
            const UWORD base = UWORD(4135 + 5 * band);
            selector.SetParameter(base, {0x00, 0x0C}, false);
            selector.SetParameter(UWORD(base + 1), {0x60, 0x00}, false);
            selector.SetParameter(UWORD(base + 2), {0x80, 0x00}, false);
            selector.SetParameter(UWORD(base + 3), {0x29, 0xCB, 0xDD, 0x2E, 0}, false);
        }
        // The gains fill ids 4178 to 4205. The 1 kHz case uses 4178 + 15 = 4193, and the GEQ type
        // at 4207 keeps its single zero byte, which is the old value of that case.
        for (UWORD band = 0; band < 28; ++band)
            selector.SetParameter(UWORD(4178 + band), {0x80, 0x00}, false);
        std::vector<UBYTE> curve(21, 0);
        curve[4] = 0x01;
        selector.SetParameter(4209, curve, false);
        // A missing repeater is passed over here and not reported; the test body asserts that it
        // exists before building the table. The 32384 written to 0x1950 is the ballistics case's
        // old value.
        if (cProbeNetObject* repeater = Peer("Metering Repeater")) {
            repeater->SetParameter(0x194F, Word(43008), false);
            repeater->SetParameter(0x1950, Word(32384), false);
            repeater->SetParameter(0x1951, Word(25), false);
        }
        // The rack's and the surface's objects the pages link to besides.
        StandIn("Input Type PEQ Attributes", {{4096, {1}}});
        StandIn("Mix Type PEQ Attributes", {{4096, {0}}});
        StandIn("Control Surface GEQ Fader Flip Switch", {{4096, {0}}});
        StandIn("Delay Settings", {{4096, {0}}, {4097, {0}}, {4098, {0}}, {4099, {0}}, {4100, {0}}, {4101, {0}},
                                   {4102, Word(0x8000)}, {4103, {0}}});
        // The audio sync pages' clock, lock, sample rate and converters.
        for (const char* name : {"Audio Clock Source", "Word Clock Out", "PLL Locked Source",
                                 "Surface Digital Input, Number 01", "Surface Digital Input, Number 02"})
            StandIn(name, {{4096, {0}}});
        StandIn("Surface AES Sample Rate", {{4096, {0}}, {4097, {0}}, {4098, {0}}});
        // The surface preferences' bank links and switches, on a two-bank surface.
        if (!cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()) {
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
            // Remembers that this fixture made the connection, so that DestroyObjects deletes the
            // singleton only in that case and leaves one that was already there alone.
            mOwnSurfaceDiscovery = true;
        }
        // Runs whether the discovery object was found or just connected, so the unit type is the
        // same on both paths.
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
            ->SetSurfaceUnitType(eUnitTypeKestrowSurface);
        // 0x1012, which lies between these two ids, is the bank link under test; its three-byte
        // value comes from the case itself.
        if (cProbeNetObject* banks = Peer("Bank Switcher Manager"))
            for (UWORD p : {0x1011, 0x1013})
                banks->SetParameter(p, {0}, false);
        // The brightness page's six levels, the mute groups' states.
        StandIn("LED Brightness", {{0x1000, Word(300)}, {0x1001, Word(150)}, {0x1002, Word(700)},
                                   {0x1003, Word(40)}, {0x1004, Word(900)}, {0x1005, Word(2000)}});
        // One zero byte for 0x1000 to 0x11FF, 512 ids without a gap, so the number of pairs also
        // serves as the parameter count in StandIn. The mute case's id, 0x1038 + 2 = 0x103A, falls
        // inside.
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> mutes;
        for (UWORD method = 0x1000; method < 0x1200; ++method)
            mutes.push_back({method, {0}});
        StandIn(cMuteGroupsForm::kEngineObject, mutes);
        // The external screen's offset as the surface answers it.
        StandIn("External Screen Settings", {{4096, Word(0)}, {4097, {0}}, {4098, {'0', 0}}});
        // The USB audio player's state, with its other values left unset.
        StandIn(cUSBAudioTouchScreenNetObject::kManagerName, {{0x1000, {0}}},
                cUSBAudioTouchScreenNetObject::kNumberOfParameters);
        AllowError("SourceMethod: 0x");
        // The first MIDI strip's messages (a length, then the bytes: empty)
        // and its Local flags (off).
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> strip;
        // A lone zero is a message of length 0. The strip case later sends 3, 0xB0, 0x07, 0xFF to
        // id 4150: the length 3, then three bytes.
        for (UWORD p = 4149; p <= 4161; ++p)
            strip.push_back({p, {0}});
        // The count has to be given because the values start at 4149. 4161 - 4096 + 1 = 66
        // parameters make 4161 the last id, whereas the 13 pairs alone would give a range ending
        // at 4108.
        StandIn("Surface Strip, MIDI 01", strip, 4161 - 4096 + 1);
        // The MIDI page's channel and transport.
        StandIn("MIDI Manager", {{0x1000, {0}}, {0x1001, {0}}});
        StandIn("MIDI MMC Mediator",
                {{0x1000, {0}}, {0x1001, {0}}, {0x1002, {0}}, {0x1003, {0}}, {0x1004, {0}}, {0x1005, {0}}});
        AllowError("Message too short");
    }
    void DestroyMeteringPages() override
    {
        mScreenHolder.reset();
        mStandIns.clear();
    }
    // The base teardown runs before the discovery singleton is deleted, so objects that still use
    // it are gone by then.
    void DestroyObjects() override
    {
        cPageOnScreenTest<cMeteringScreenTest>::DestroyObjects();
        if (mOwnSurfaceDiscovery)
            cSurfaceDiscovery::DeleteInstance();
    }
    // Makes a probe under the given name, keeps it in mStandIns and writes the listed values. With
    // no count given, the number of pairs is used, which fits only ids that run from 4096 without
    // a gap; a sparse list needs an explicit count.
    void StandIn(const char* name, const std::vector<std::pair<UWORD, std::vector<UBYTE>>>& values,
                 UWORD parameters = 0)
    {
        mStandIns.push_back(
            std::make_unique<cProbeNetObject>(name, parameters ? parameters : UWORD(values.size())));
        for (const auto& value : values)
            mStandIns.back()->SetParameter(value.first, value.second, false);
    }
    static cProbeNetObject* Peer(const char* name)
    {
        return dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName(name));
    }
    // Returns the first valid mix output that has a graphic EQ and a mix number above 0, or null,
    // which the test body turns into a fatal assertion.
    cChannel* MixWithGEQ() const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
            if (channel->IsValid() && channel->HasGEQ() && channel->GetMixNumber() > 0)
                return channel;
        return nullptr;
    }

    // Held by unique_ptr so that the probes keep their addresses while the vector grows; the case
    // table stores raw pointers to them.
    std::vector<std::unique_ptr<cProbeNetObject>> mStandIns;
    bool mOwnSurfaceDiscovery = false;
};

TEST_F(ScreenAfterNetworkValueTest, EveryPageShowsTheNewValueAsAFreshPageShowsIt)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    cChannel* input = Channel(eInputChannelStrip, 4);
    cChannel* mix = MixWithGEQ();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(mix, nullptr);
    // The overview pages' delay blocks and the input delay page link to the
    // channels' delays themselves.
    QList<cChannel*> delayed = mHolder->GetChannelManager()->GetAllInputChannels();
    for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
        if (channel->HasDelays())
            delayed << channel;
    // Checking by name first avoids a second object under a name that is already registered. The
    // value starts at Word(0), the old value of both delay cases.
    for (cChannel* channel : delayed)
        if (!Peer(cDelayOverviewForm::DelayIntermediateName(channel).constData()))
            StandIn(cDelayOverviewForm::DelayIntermediateName(channel).constData(), {{4096, Word(0)}, {4097, {0}}});
    // The input delay case changes this first input's delay although its page is given the input
    // at index 4.
    cChannel* firstInput = Channel(eInputChannelStrip, 0);
    cChannel* fxReturn = nullptr;
    // The !fxReturn test keeps the first match, since the loop has no break: a valid left-hand FX
    // return numbered 2 or higher.
    for (cChannel* channel : mHolder->GetChannelManager()->GetAllFXReturnChannels())
        if (!fxReturn && channel->IsValid() && channel->IsLeftHandSide() && channel->GetChannelNumber() >= 2)
            fxReturn = channel;
    ASSERT_NE(fxReturn, nullptr);
    cProbeNetObject* selector = &mPeers->mChannelSelector;
    cProbeNetObject* repeater = Peer("Metering Repeater");
    ASSERT_NE(repeater, nullptr);
    const QSize page(790, 600);
    // A row holds the name, a page factory, the size, the channel, the object and parameter to
    // change, and the old and new bytes. The page is a factory and not a pointer because the
    // comparison needs a second page, built afresh with the new value. Two optional fields follow;
    // the mute groups row writes out the false only to reach the last one, which picks the widget
    // to look at.
    const sNetworkValueCase cases[] = {
        {"PEQ page low-mid gain", [] { return new cParametricForm(false, nullptr); }, page, input, selector, 4142,
         {0x80, 0x00}, {0x98, 0x00}},
        {"FX return PEQ page high-mid gain", [] { return new cParametricForm(true, nullptr); }, page, fxReturn,
         selector, 4147, {0x80, 0x00}, {0x68, 0x00}},
        {"MIDI strip page gain message", [] { return new cMIDIStripForm(nullptr); }, page,
         Channel(eMIDIChannelStrip, 0), Peer("Surface Strip, MIDI 01"), 4150, {0}, {3, 0xB0, 0x07, 0xFF}},
        {"compressor page threshold", [] { return new cCompressorForm(nullptr); }, page, input, selector, 4163,
         {0x80, 0x00}, {0x70, 0x00}},
        {"GEQ page type", [] { return new cGraphicEQForm(nullptr); }, page, mix, selector, 4207, {0},
         {1}},
        {"GEQ page 1 kHz band gain", [] { return new cGraphicEQForm(nullptr); }, page, mix, selector, 4178 + 15,
         {0x80, 0x00}, {0x86, 0x00}},
        {"input overview trim", [] { return new cInputOverviewForm(nullptr, nullptr); }, page, input, selector,
         4104, {0x80, 0x00}, {0x85, 0x50}},
        {"mix overview compressor threshold", [] { return new cMixOverviewForm(nullptr, nullptr); }, page, mix,
         selector, 4163, {0x80, 0x00}, {0x70, 0x00}},
        {"signal generator frequency", [] { return new cMixrackSigGenSettingsForm(nullptr); }, page, input,
         mGenerator.get(), cSigGenSettingsForm::kFrequencyParameter, Word(30000), Word(36000)},
        {"RTA page generator level", [] { return new cRTAForm(nullptr); }, page, input, mGenerator.get(),
         cSigGenSettingsForm::kLevelParameter, Word(0x8000), Word(0x9000)},
        {"sonogram generator frequency", [] { return new cSonogramForm(nullptr); }, page, input, mGenerator.get(),
         cSigGenSettingsForm::kFrequencyParameter, Word(30000), Word(42000)},
        {"ballistics release", [] { return new cMeteringBallisticsForm(nullptr); }, page, input, repeater, 0x1950,
         Word(32384), Word(40000)},
        {"input meters source point", [] { return new cInputMeteringForm(nullptr); }, page, input,
         mGlobalSources.get(), 4096, {5}, {2}},
        {"input delay page time", [] { return new cInputDelayForm(nullptr); }, page, input,
         Peer(cDelayOverviewForm::DelayIntermediateName(firstInput).constData()), 4096, Word(0), Word(0x0120)},
        {"mix meters source point", [] { return new cMixMeteringForm(nullptr); }, page, input, mGlobalSources.get(),
         4097, {15}, {16}},
        {"surface preferences bank link", [] { return new cSurfacePreferencesForm(nullptr); }, page, input,
         Peer("Bank Switcher Manager"), 0x1012, {0, 0, 0}, {1, 0, 0}},
        {"brightness page level", [] { return new cBrightnessSetupForm(nullptr); }, page, input,
         Peer("LED Brightness"), 0x1002, Word(700), Word(400)},
        {"mute groups page mute",
         [] {
             // Group number 2 has to match the + 2 in this row's parameter id, or the value would
             // arrive for a group that the page does not show.
             auto* groups = new cMuteGroupsForm(nullptr);
             groups->SetMuteGroupNumber(2);
             return groups;
         },
         page, input, Peer(cMuteGroupsForm::kEngineObject), 0x1038 + 2, {0}, {1}, false,
         [](cFormBase* form) -> QWidget* { return static_cast<cMuteGroupsForm*>(form)->Ui().mMuteSwitch; }},
        {"MIDI page channel", [] { return new cMIDIForm(nullptr); }, page, input, Peer("MIDI Manager"), 0x1000, {0},
         {5}},
        {"mix delay page time", [] { return new cMixDelayForm(nullptr); }, page, mix,
         Peer(cDelayOverviewForm::DelayIntermediateName(mix).constData()), 4096, Word(0), Word(0x0120)},
        {"external screen page view", [] { return new cExternalScreenForm(eTouchScreenSettings, nullptr); }, page,
         input, Peer("External Screen Settings"), 4098, {'0', 0}, {'1', '0', '2', '4', 0}, true},
        {"USB audio page state", [] { return new cUSBAudioManagerForm(nullptr); }, page, input,
         Peer(cUSBAudioTouchScreenNetObject::kManagerName), 0x1000, {UBYTE(eUSBAudioNoKey)},
         {UBYTE(eUSBAudioStopped)}},
        {"rack audio sync clock source", [] { return new cAudioSyncForm(nullptr); }, page, input,
         Peer("Audio Clock Source"), 4096, {0}, {3}},
        {"surface audio sync sample rate", [] { return new cSurfaceAudioSyncForm(nullptr); }, page, input,
         Peer("Surface AES Sample Rate"), 4096, {0}, {2}},
    };
    ExpectEachPageShowsItsNewValue(cases);
}

} // namespace
