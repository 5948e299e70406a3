/*
 * Checks which parameter links an encoder controller queues for a given setting, and what range it
 * tells its manager. A case builds a controller through Make, then reads the system builder's
 * queue as text lines through TakeLinks, which also empties it, so the links are compared but not
 * carried out. The base fixture runs controllers without a manager and takes object names from a
 * stand-alone helper set. The derived fixture puts a real manager behind the same Make and
 * Helpers, which adds screen and meter links and range messages. Since the queue is shared,
 * unwanted links have to be taken before the step whose links are to be compared.
 */
#include "KRX/KRXCommon/IPController/IPCtlrSoftContinuousController.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

#include "KRXCommon/IPController/IPCtlrTestManager.h"
#include "KRXCommon/IPController/IPCtlrTestSupport.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/NetObjectFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using tLinks = std::vector<std::string>;

// A queued link command as one line: source, destination, then b(oth ways),
// r(emove) and s(ync) where set.
std::string LinkLine(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                     bool bothWays, bool remove, bool sync)
{
    // Expected and actual links both go through this formatter, so a case compares plain text and
    // a mismatch is readable. The parameters are four hex digits and the flags keep a fixed order:
    // a synced two-way link from A 0x1001 to B 0x111E reads "A:1001 -> B:111E b s".
    char line[400];
    std::snprintf(line, sizeof(line), "%s:%04X -> %s:%04X%s%s%s", source, sourceParameter, destination,
                  destinationParameter, bothWays ? " b" : "", remove ? " r" : "", sync ? " s" : "");
    return line;
}

class IPCtlrSoftContinuousControllerTest : public cNetObjectFixture
{
protected:
    // Names the link destination only; in the base fixture no manager object stands behind it.
    static constexpr const char* kManagerName = "Stagebox IP Ctlr Lumo6 Manager 01";
    static constexpr const char* kNamePrefix = "Stagebox Lumo6 - 1";
    // Value parameter of encoder 0. The others follow by index, so encoder 3 uses 0x111E and
    // encoder 6 uses 0x1121.
    static constexpr UWORD kValueBase = 0x111B;

    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mHelpers = std::make_unique<sIPCtlrTestHelpers>();
        // Finishes links queued during setup, so that the first TakeLinks of a case sees the
        // controller's own links alone.
        LinkAll();
    }
    void DestroyObjects() override
    {
        // Controllers hold a pointer to the helpers they were built with, so they go before the
        // helper set.
        mControllers.clear();
        mHelpers.reset();
        cNetObjectFixture::DestroyObjects();
    }

    cSoftControlAssignmentHelpers& Helpers()
    {
        // The names a case expects must come from the same helpers the controller uses, so this
        // switches together with mWithManager.
        return mWithManager ? *mWithManager->GetAssignmentHelpers() : *mHelpers->Get();
    }

    // A controller on encoder e, of the manager when there is one; the links
    // it queued are taken, not made.
    cIPCtlrSoftContinuousController* Make(cIPCtlrContinuousControllerSetting setting, UBYTE encoder)
    {
        // Controllers stay in mControllers until teardown, so a case that calls Make repeatedly
        // for one encoder has several alive at once. The returned pointer stays valid as the
        // vector grows, because the vector moves the owning pointers and not the controllers.
        mControllers.push_back(std::make_unique<cIPCtlrSoftContinuousController>(
            setting, kManagerName, static_cast<UWORD>(kValueBase + encoder), kNamePrefix, mWithManager,
            eIPControllerLumo6, 0, encoder, &Helpers()));
        return mControllers.back().get();
    }

    // Returns the queued links in queue order and leaves the queue empty. Order is part of what
    // the cases check, for example that a removal precedes the new link.
    tLinks TakeLinks()
    {
        tLinks links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            links.push_back(LinkLine(c.mSourcePath, c.mSourceParameter, c.mDestinationPath, c.mDestinationParameter,
                                     c.mBidirectional != 0, c.mRemove != 0, c.mSync != 0));
        // The lines above are already copies, so the queue can be dropped. Without this the next
        // call would report the same links again.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Pump();
        return links;
    }

    std::string Gain(const sChannelStripKey& key)
    {
        char name[cSoftControlAssignmentHelpers::kNameBufferSize];
        Helpers().GetGainNetObjectName(name, key);
        return name;
    }

    std::unique_ptr<sIPCtlrTestHelpers> mHelpers;
    std::vector<std::unique_ptr<cIPCtlrSoftContinuousController>> mControllers;
    // Null in the base fixture. Whoever sets it must keep the manager alive until the controllers
    // are gone and then clear it, as Helpers dereferences it.
    cIPCtlrManagerBase* mWithManager = nullptr;
};

// Runs each function on encoder 3 without a manager, where a controller queues its engine link and
// nothing for a screen. The unused setting links one way from the zero dB object; the working
// functions link both ways, so that a turn of the encoder reaches the engine too.
TEST_F(IPCtlrSoftContinuousControllerTest, EngineParameterLinkByFunction)
{
    const sChannelStripKey input(eInputChannelStrip, 4);
    const sChannelStripKey group(eMonoGroupChannelStrip, 1);
    const sChannelStripKey aux(eMonoAuxChannelStrip, 0);
    char zero[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetZerodBNetObjectName(zero);
    char sendGain[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetSendGainNetObjectName(sendGain, input, aux);
    char pan[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetPanNetObjectName(pan, group);
    char sendPan[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetSendPanNetObjectName(sendPan, input, aux);
    // The expected send pan line is built from this same call, so a zero parameter would match
    // itself and prove nothing.
    ASSERT_NE(Helpers().GetSendPanParameter(input, aux), 0);

    struct sCase {
        cIPCtlrContinuousControllerSetting setting;
        tLinks links;
    };
    const UWORD value = kValueBase + 3;
    // Strip indices count from zero while object names count from one: input strip 3 is "StageBox
    // Analogue Input, Number 04". An empty list means the setting must be accepted quietly, with
    // no link queued.
    const sCase cases[] = {
        {cIPCtlrContinuousControllerSetting(),
         {LinkLine(zero, 0x1004, kManagerName, value, false, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCInputLevel, input, {}, 0x5800, 0x8A00, true),
         {LinkLine(Gain(input).c_str(), Helpers().GetGainParameter(input), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCMixLevel, group, {}, 0x5800, 0x8A00, true),
         {LinkLine(Gain(group).c_str(), Helpers().GetGainParameter(group), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCAuxSendLevel, input, aux, 0x5800, 0x8A00, true),
         {LinkLine(sendGain, Helpers().GetSendGainParameter(input, aux), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCPan, group, {}, 0, 74, false),
         {LinkLine(pan, Helpers().GetPanParameter(group), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCAuxSendPan, input, aux, 0, 74, false),
         {LinkLine(sendPan, Helpers().GetSendPanParameter(input, aux), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, sChannelStripKey(eInputChannelStrip, 3), {}, 0x8500,
                                            0xBC00, false),
         {LinkLine("StageBox Analogue Input, Number 04", 0x1001, kManagerName, value, true, false, true)}},
        // Gain on a group, a level on a channel this configuration lacks, a function from a later version.
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, group, {}, 0x8500, 0xBC00, false), {}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCMixLevel, sChannelStripKey(eMonoGroupChannelStrip, 9), {},
                                            0x5800, 0x8A00, true),
         {}},
        {cIPCtlrContinuousControllerSetting(static_cast<eIPCtlrContinuousControllerFunction>(12), input, {}, 0, 1,
                                            false),
         {}},
    };
    for (const auto& c : cases) {
        Make(c.setting, 3);
        EXPECT_EQ(TakeLinks(), c.links) << c.setting.GetFunction();
    }
}

// Calls the name and colour linking directly with the remove flag set, so each expected line
// carries " r". Encoder 0 belongs to screen 01, which is the destination throughout.
TEST_F(IPCtlrSoftContinuousControllerTest, NameAndColourSourcesByStripType)
{
    auto* controller = Make(cIPCtlrContinuousControllerSetting(), 0);
    TakeLinks();
    struct sCase {
        sChannelStripKey key;
        const char* object;
        UWORD name, colour;
    };
    // For several strip types the parameters are a base plus the strip index: DCA 5 gives name
    // 0x1005 and colour 0x101D, FX return 7 gives 0x1007 and 0x1017. The index alone does not
    // decide it, as stereo IEM 3 and mono wedge 1 share one pair.
    const sCase cases[] = {
        {{eStereoIEMChannelStrip, 3}, "Monitor Channel Name Colour Manager", 0x1001, 0x1003},
        {{eMonoWedgeChannelStrip, 1}, "Monitor Channel Name Colour Manager", 0x1001, 0x1003},
        {{eDCAChannelStrip, 5}, "DCA Channel Name Colour Manager", 0x1005, 0x101D},
        {{eMainChannelStrip, 1}, "Main Channel Name Colour Manager", 0x1001, 0x1007},
        {{eStereoAuxChannelStrip, 0}, "Stereo Aux Channel Name Colour Manager", 0x1000, 0x1020},
        {{eMonoFXSendChannelStrip, 2}, "Mono FX Send Channel Name Colour Manager", 0x1002, 0x1012},
        {{eFXReturnChannelStrip, 7}, "FX Return Channel Name Colour Manager", 0x1007, 0x1017},
    };
    for (const auto& c : cases) {
        // The setting object is destroyed when this statement ends, so the linking call below has
        // to work without the caller's object.
        controller->NewSetting(*std::make_unique<cIPCtlrContinuousControllerSetting>(eIPCtlrCCPan, c.key,
                                                                                    sChannelStripKey(), 0, 74,
                                                                                    false));
        // Drops what NewSetting queued, leaving only the name and colour lines for the comparison.
        TakeLinks();
        controller->LinkToChannelNameColourManager(1);
        const char* screen = "Stagebox Lumo6 - 1 LCD Screen Manager 01";
        EXPECT_EQ(TakeLinks(), (tLinks{LinkLine(c.object, c.name, screen, 0x100F, false, true, true),
                                       LinkLine(c.object, c.colour, screen, 0x100D, false, true, true)}))
            << c.key.mType;
    }
    // A MIDI strip has no name or colour source, so even a request to make the links (flag 0)
    // queues nothing.
    controller->NewSetting(*std::make_unique<cIPCtlrContinuousControllerSetting>(
        eIPCtlrCCPan, sChannelStripKey(eMIDIChannelStrip, 0), sChannelStripKey(), 0, 74, false));
    TakeLinks();
    controller->LinkToChannelNameColourManager(0);
    EXPECT_TRUE(TakeLinks().empty());
}

// The removal repeats the old link exactly, with its two-way and sync flags, and comes before the
// new link. Both use value parameter 0x1121 of encoder 6.
TEST_F(IPCtlrSoftContinuousControllerTest, NewSettingRemovesTheOldLinksFirst)
{
    const sChannelStripKey input(eInputChannelStrip, 0);
    auto* controller = Make(cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, input, {}, 0x8500, 0xBC00, false), 6);
    TakeLinks();
    // Set beforehand so that the zero read back further down shows NewSetting clearing it.
    controller->SetDirty(1);
    cIPCtlrContinuousControllerSetting unused;
    controller->NewSetting(unused);
    char zero[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetZerodBNetObjectName(zero);
    const UWORD value = kValueBase + 6;
    EXPECT_EQ(TakeLinks(), (tLinks{LinkLine("StageBox Analogue Input, Number 01", 0x1001, kManagerName, value, true,
                                            true, true),
                                   LinkLine(zero, 0x1004, kManagerName, value, false, false, true)}));
    EXPECT_EQ(controller->GetDirty(), 0);
    EXPECT_TRUE(controller->GetSetting() == unused);

    // Removal around configuration changes uses any non-zero flag.
    controller->ConfigureFromSetting(255);
    // The current setting is the unused one, which owns a single link, so exactly one removal is
    // due.
    const tLinks removed = TakeLinks();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_NE(removed[0].find(" r"), std::string::npos);
}

// These answers tell which configuration change concerns a controller. Both the channel and the
// receive count: input strip 0 alone depends on the input configuration only, and with mono aux 0
// as its receive it depends on the mixer configuration as well. DCA and wedge strips depend on
// neither.
TEST_F(IPCtlrSoftContinuousControllerTest, ConfigurationDependence)
{
    struct sCase {
        sChannelStripKey channel, receive;
        bool mixer, input;
    };
    const sCase cases[] = {
        {{eInputChannelStrip, 0}, {}, false, true},
        {{eInputChannelStrip, 0}, {eMonoAuxChannelStrip, 0}, true, true},
        {{eStereoGroupChannelStrip, 0}, {}, true, false},
        {{eMainChannelStrip, 0}, {}, true, false},
        {{eStereoMatrixChannelStrip, 0}, {}, true, false},
        {{eFXReturnChannelStrip, 0}, {eMonoFXSendChannelStrip, 1}, true, false},
        {{eDCAChannelStrip, 0}, {}, false, false},
        {{eMonoWedgeChannelStrip, 0}, {}, false, false},
    };
    for (const auto& c : cases) {
        auto* controller = Make(cIPCtlrContinuousControllerSetting(eIPCtlrCCPan, c.channel, c.receive, 0, 74, false),
                                0);
        EXPECT_EQ(controller->MixerConfigurationDependent(), c.mixer) << c.channel.mType << " " << c.receive.mType;
        EXPECT_EQ(controller->InputConfigurationDependent(), c.input) << c.channel.mType;
    }
    // The loop never looks at the links its controllers queued, so they are discarded here
    // together.
    TakeLinks();
}

// The encoder controller with a real manager: ranges, screens and meters.
class IPCtlrEncoderWithManagerTest : public IPCtlrSoftContinuousControllerTest
{
protected:
    void SetUp() override
    {
        IPCtlrSoftContinuousControllerTest::SetUp();
        // Created before the manager, which takes it by reference, and left alive when
        // DestroyObjects deletes the manager.
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/ctl.sram", 0x10000, true, false);
        mManager = std::make_unique<cIPCtlrTestManager>(kManagerName, eIPControllerLumo6, *mStorage);
        // Carries out the links the manager queued for itself, which would otherwise turn up in a
        // case's first TakeLinks.
        LinkAll();
        ASSERT_EQ(kValueBase, kValueBase);
        // Make hands kNamePrefix to the controllers, and the expected screen names are written out
        // with it, so it has to agree with the real manager's prefix.
        ASSERT_STREQ(mManager->GetNamePrefix(), kNamePrefix);
        mWithManager = mManager.get();
        mRange = Probe("Encoder Range Listener", 0x200);
    }
    void DestroyObjects() override
    {
        // Controllers go first because they point to the manager and its helpers. The pointer is
        // cleared before the manager is deleted, so Helpers falls back to the base fixture's set,
        // which the base call then destroys.
        mControllers.clear();
        mWithManager = nullptr;
        mManager.reset();
        IPCtlrSoftContinuousControllerTest::DestroyObjects();
    }

    // Listens to the range parameter of encoder e.
    void ListenToRange(UBYTE encoder)
    {
        Listen(kManagerName, mRange, static_cast<UWORD>(mManager->GetEncoderRangeBase() + encoder), 1);
    }
    // Pumps first so that posted range messages arrive, then clears the probe, so each call
    // reports only what came since the last one.
    std::vector<std::vector<UBYTE>> Ranges(UBYTE encoder)
    {
        Pump();
        auto ranges = mRange->DataReceivedWithMethod(static_cast<UWORD>(mManager->GetEncoderRangeBase() + encoder));
        mRange->ClearReceived();
        return ranges;
    }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cIPCtlrTestManager> mManager;
    cProbeNetObject* mRange = nullptr;
};

TEST_F(IPCtlrEncoderWithManagerTest, UnusedLinksTheZerodBObjectOneWayWithItsRange)
{
    // The range is told while the controller is being built, so the listener must be in place
    // before Make.
    ListenToRange(0);
    Make(cIPCtlrContinuousControllerSetting(), 0);
    char zero[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetZerodBNetObjectName(zero);
    const UWORD value = kValueBase;
    EXPECT_EQ(TakeLinks(), (tLinks{LinkLine(zero, 0x1004, kManagerName, value, false, false, true)}));
    // A range message holds the two ends as 16-bit values, high byte first, then a flag byte. The
    // unused setting spans 0x0000 to 0xFFFF with the flag at 0.
    EXPECT_EQ(Ranges(0), (std::vector<std::vector<UBYTE>>{{0x00, 0x00, 0xFF, 0xFF, 0}}));
}

// Encoder 2 feeds screen 03. Input strip 4 takes its name from 0x1004 and its colour from 0x1084,
// both synced, while the meter link is queued last and without sync.
TEST_F(IPCtlrEncoderWithManagerTest, InputLevelOnAMainEncoderBringsNameColourAndMeter)
{
    const sChannelStripKey input(eInputChannelStrip, 4);
    const cIPCtlrContinuousControllerSetting level(eIPCtlrCCInputLevel, input, {}, 0x5800, 0x8A00, true);
    ListenToRange(2);
    Make(level, 2);
    const UWORD value = kValueBase + 2;
    const char* screen = "Stagebox Lumo6 - 1 LCD Screen Manager 03";
    const UWORD meter = Helpers().GetMeterParameter(input);
    ASSERT_NE(meter, 0);
    EXPECT_EQ(TakeLinks(),
              (tLinks{LinkLine(Gain(input).c_str(), Helpers().GetGainParameter(input), kManagerName, value, true,
                               false, true),
                      LinkLine("Input Channel Name Colour Manager", 0x1004, screen, 0x100F, false, false, true),
                      LinkLine("Input Channel Name Colour Manager", 0x1084, screen, 0x100D, false, false, true),
                      LinkLine("StageBox Metering Repeater", meter, screen, 0x1010, false, false, false)}));
    // The setting's limits 0x5800 and 0x8A00 become the first four bytes, and its final true
    // becomes the 1.
    EXPECT_EQ(Ranges(2), (std::vector<std::vector<UBYTE>>{{0x58, 0x00, 0x8A, 0x00, 1}}));

    // The same on a shift encoder: the gain and the range only.
    ListenToRange(8);
    Make(level, 8);
    EXPECT_EQ(TakeLinks(), (tLinks{LinkLine(Gain(input).c_str(), Helpers().GetGainParameter(input), kManagerName,
                                            kValueBase + 8, true, false, true)}));
    // A shift encoder gets no screen links, but its range must still be told, exactly once.
    EXPECT_EQ(Ranges(8).size(), 1u);
    // The first shift encoder shares screen 01 with encoder 0: no screen links either.
    ListenToRange(6);
    Make(level, 6);
    EXPECT_EQ(TakeLinks(), (tLinks{LinkLine(Gain(input).c_str(), Helpers().GetGainParameter(input), kManagerName,
                                            kValueBase + 6, true, false, true)}));
    EXPECT_EQ(Ranges(6).size(), 1u);
}

// Gain queues just its engine link even on main encoder 0, where an input level would also bring
// name, colour and meter.
TEST_F(IPCtlrEncoderWithManagerTest, GainTellsTheRangeButNoScreen)
{
    ListenToRange(0);
    Make(cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, sChannelStripKey(eInputChannelStrip, 0), {}, 0x8500,
                                            0xBC00, false),
         0);
    EXPECT_EQ(TakeLinks().size(), 1u);
    EXPECT_EQ(Ranges(0), (std::vector<std::vector<UBYTE>>{{0x85, 0x00, 0xBC, 0x00, 0}}));
    // A channel this configuration lacks: no range either.
    Make(cIPCtlrContinuousControllerSetting(eIPCtlrCCMixLevel, sChannelStripKey(eMonoGroupChannelStrip, 9), {},
                                            0x5800, 0x8A00, true),
         0);
    // When the strip does not exist, the controller stops before both the link and the range, so
    // the listener set up above hears nothing.
    EXPECT_TRUE(TakeLinks().empty());
    EXPECT_TRUE(Ranges(0).empty());
}

} // namespace
