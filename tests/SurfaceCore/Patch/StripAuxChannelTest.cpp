/*
 * Exercises a strip for an aux or FX send inside a complete test surface, with the engine replaced
 * by probes. Building a strip queues link commands, which the tests read back as text, since the
 * engine objects themselves are absent. Selecting a mix then decides what the strip's fader,
 * rotaries, keys and display act on: one send belonging to the selected source, every send when
 * the strip's own mix is selected, or nothing. The mixer configuration must be in the rack before
 * a strip is made, because mix numbers and links follow from it.
 */
#include "PatchTestSupport.h"
#include "StripLowerDisplay.h"

#include "../Strips/StripTestSurface.h"
#include "support/MixerConfigurations.h"

#include "KRX/Surface/Core/Strips/StripAuxChannel.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>
#include <string>

// Gives every mix a colour of its own, so a rotary ring shows whose colour it took.
class cStripAuxTestColours : public cSurfaceChannelColoursInterface
{
public:
    // Results run from 1 to 6, for example type 7 gives 2. Zero never occurs, which leaves it free
    // to mean a dark ring in the rotary display test.
    static UBYTE ColourOf(int type) { return UBYTE(type % 6 + 1); }
    UBYTE GetChannelColour(eChannelStripType type, UBYTE) override { return ColourOf(type); }
};

class cStripAuxTestFactory : public cStripTestFactory
{
public:
    using cStripTestFactory::cStripTestFactory;
    // Only the colours are replaced; everything else the surface needs still comes from the
    // inherited factory.
    std::unique_ptr<cSurfaceChannelColoursInterface> CreateChannelColours(cBankSwitcherManager*) override
    {
        return std::make_unique<cStripAuxTestColours>();
    }
};

class StripAuxChannelTest : public cStripSurfaceTest
{
protected:
    void SetUp() override
    {
        cStripSurfaceTest::SetUp();
        mColourFactory = std::make_unique<cStripAuxTestFactory>(&mRack);
        // The override is a plain pointer to the factory owned by this fixture. Both it and the
        // mixer configuration have to be in place before BuildSurface, which creates the surface
        // from them.
        mFactoryOverride = mColourFactory.get();
        mRack.mMixer = WorkedExampleMixerConfiguration();
        BuildSurface(eUnitTypeKestrowSurface);
        // The tables are emptied before LinkAll, so the first synchronisation brings the discovery
        // an unpatched rack.
        ClearRackPatch(*Probe("Channel Mapper"));
        mDiscovery = std::make_unique<cChannelMapperDiscovery>("Channel Mapper Discovery", &mRack, nullptr, nullptr);
        LinkAll();
        // The strips' engine objects are not built here: the builder keeps trying them.
        AllowError("Can't find");
        AllowError("mSourcePath = ");
        AllowError("SourceParam: ");
    }
    void DestroyObjects() override
    {
        // The strip was given pointers to the discovery and to the manager, so it has to go first,
        // and the base fixture takes down the rest last.
        mStrip.reset();
        mDiscovery.reset();
        cStripSurfaceTest::DestroyObjects();
    }
    // Builds the strip and returns the link commands it queued, "source:param>param".
    std::vector<std::string> Make(eChannelStripType type, UBYTE number, bool fx)
    {
        // The old strip is gone before the queue is measured, so nothing its destruction may queue
        // is counted as a link of the new one. It also means two strips with the same name never
        // exist together.
        mStrip.reset();
        // Earlier commands stay in the queue, so its size at this point marks where the new
        // strip's own commands begin.
        const size_t before = gSystemBuilder->GetQueuedCommands().size();
        sStripConfig config;
        config.mType = type;
        config.mNumber = number;
        mStrip = std::make_unique<cStripAuxChannel>("Test Aux Strip", config, mManager.get(), &mRack,
                                                    mDiscovery.get(), fx, nullptr, nullptr);
        std::vector<std::string> out;
        const auto commands = gSystemBuilder->GetQueuedCommands();
        for (size_t i = before; i < commands.size(); ++i) {
            char text[200];
            // Parameters are printed as four upper-case hex digits, and the expected strings must
            // be written the same way: 0x5A04 becomes "5A04".
            std::snprintf(text, sizeof text, "%s:%04X>%04X", commands[i].mSourcePath, commands[i].mSourceParameter,
                          commands[i].mDestinationParameter);
            out.push_back(text);
        }
        return out;
    }
    static bool Has(const std::vector<std::string>& links, const std::string& link)
    {
        // Looks for the whole text, so source path, source parameter and destination must all
        // agree.
        return std::find(links.begin(), links.end(), link) != links.end();
    }

    std::unique_ptr<cStripAuxTestFactory> mColourFactory;
    std::unique_ptr<cChannelMapperDiscovery> mDiscovery;
    std::unique_ptr<cStripAuxChannel> mStrip;
};

TEST_F(StripAuxChannelTest, MixNumbersAndLinksOfAuxesAndFXSends)
{
    // In the worked example mono FX send 0 is mix 4, mono aux 1 is mix 7, stereo FX send 0 is mix
    // 8 and stereo aux 0 is mix 10, a stereo mix taking two numbers. Input Mixer sources carry the
    // mix number in their low digits: 5A04 for mix 4, 5A0E for mix 14. FX Send Mixer sources count
    // FX sends instead, so stereo send 0 of the worked example, which follows two mono sends, uses
    // 1002.
    struct sCase {
        sMixerConfigurationSettings mMixer;
        eChannelStripType mType;
        UBYTE mNumber;
        bool mFX;
        int mMix;
        std::vector<std::string> mLinks;
    };
    const sMixerConfigurationSettings worked = WorkedExampleMixerConfiguration();
    const sMixerConfigurationSettings wide = MakeMixerConfiguration(4, 2, 4, 1, 4, 1, eMainMixLR, 1, 0, 0);
    const sMixerConfigurationSettings sixGroups = MakeMixerConfiguration(6, 1, 2, 1, 2, 1, eMainMixLR, 1, 0, 0);
    const sCase cases[] = {
        {worked, eMonoFXSendChannelStrip, 0, true, 4, {"FX Send Mixer:1000>1000", "Input Mixer:5A04>1136"}},
        {worked, eStereoFXSendChannelStrip, 0, true, 8, {"FX Send Mixer:1002>1000", "Metering Repeater:1747>100A"}},
        {worked, eMonoAuxChannelStrip, 1, false, 7, {"Mix Mixer:2007>1000", "Mono Aux Channel Name Colour Manager:1041>1031"}},
        {worked, eStereoAuxChannelStrip, 0, false, 10, {"Stereo Aux Channel Name Colour Manager:1020>1031"}},
        {wide, eMonoAuxChannelStrip, 2, false, 14,
         {"Input Mixer:5A0E>1136", "Input Mixer:7A4E>11B7", "Input Mixer:9A8E>1238", "Input Mixer:BACE>12B9",
          "FX Return Mixer:2A8E>1356", "FX Return Mixer:3A8E>1396", "FX Return Mixer:3A8E>1396"}},
        {wide, eStereoFXSendChannelStrip, 0, true, 16,
         {"FX Send Mixer:1004>1000", "Metering Repeater:1757>100A", "Metering Repeater:1758>100B",
          "Metering Repeater:1931>1010", "FX Send Mixer:10D4>1016"}},
        {sixGroups, eMonoAuxChannelStrip, 0, false, 10, {"Mix Mixer:240A>13BC", "Mix Mixer:540A>147C"}},
    };
    for (const sCase& c : cases) {
        // Set before Make, since the strip works out its mix number from the rack's configuration
        // as it stands.
        mRack.mMixer = c.mMixer;
        const auto links = Make(c.mType, c.mNumber, c.mFX);
        EXPECT_EQ(c.mMix, mStrip->GetMixNumber()) << c.mType << " " << int(c.mNumber);
        // For these strips the DSP channel and the mix number are the same value.
        EXPECT_EQ(c.mMix, mStrip->GetDSPChannel());
        for (const std::string& link : c.mLinks)
            EXPECT_TRUE(Has(links, link)) << link;
        // The right halves of stereo returns and groups are never linked.
        for (const std::string& link : links) {
            EXPECT_EQ(std::string::npos, link.find(">1337")) << link;
            EXPECT_EQ(std::string::npos, link.find(">13BD")) << link;
        }
        char compressor[80];
        // The compressor's name counts from 1, so mix 7 is looked up as "Mix Channel 08".
        std::snprintf(compressor, sizeof compressor, "Compressor, Mix Channel %02d - Intermediate:1000>1033", c.mMix + 1);
        // Holds in both directions: an aux must have the compressor link and an FX send must not.
        EXPECT_EQ(c.mFX, !Has(links, compressor));
    }
    // A stereo FX send's peak follows the left side only.
    mRack.mMixer = worked;
    for (const std::string& link : Make(eStereoFXSendChannelStrip, 0, true))
        EXPECT_EQ(std::string::npos, link.find(">1011")) << link;
    // Asking an aux for its FX number logs an error and returns 0. The allowances made in SetUp
    // are repeated after the clear, so the builder's failed attempts stay tolerated until the test
    // ends.
    ExpectError("Aux channels do not have an FX number");
    Make(eMonoAuxChannelStrip, 0, false);
    EXPECT_EQ(0, mStrip->GetFXChannelNumber());
    VerifyAndClearErrors();
    AllowError("Can't find");
    AllowError("mSourcePath = ");
    AllowError("SourceParam: ");
}

TEST_F(StripAuxChannelTest, ShownSendTakesTheFaderAndRotaries)
{
    Make(eMonoAuxChannelStrip, 0, false); // mix 6
    // The arguments are type, number and DSP channel. From here the strip shows its send from
    // input 5, and the fader works on that send.
    mStrip->SelectMixChannel(eInputChannelStrip, 5, 5);
    mStrip->SurfaceFader(0x7100, nullptr);
    Pump();
    EXPECT_EQ(0x7100, mStrip->GetSend(cStripAuxChannel::eInputSends, 5).mLevel);
    // The fader move went to the send alone, so the strip's own level is still at its initial 0.
    EXPECT_EQ(0, mStrip->GetMainLevel());
    // The pan rotary of a mono aux changes no send.
    mStrip->SurfacePanRotary(0x20, nullptr);
    EXPECT_EQ(0, mStrip->GetSend(cStripAuxChannel::eInputSends, 5).mPan);
    // A send level from the engine is stored per input.
    SendTo(mStrip.get(), UWORD(cStripAuxChannel::M_INPUT_LEVEL + 6), {0x66, 0x00});
    EXPECT_EQ(0x6600, mStrip->GetSend(cStripAuxChannel::eInputSends, 6).mLevel);
    EXPECT_EQ(0x7100, mStrip->GetSend(cStripAuxChannel::eInputSends, 5).mLevel);

    // Sends on rotaries: the shown send on the rotary, the fader back on the level.
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {6});
    mStrip->RotaryFunctionChange();
    EXPECT_STREQ("Send", mStrip->GetRotaryFunctionName());
    mStrip->SurfaceSORRotary(0x7300, nullptr);
    EXPECT_EQ(0x7300, mStrip->GetSend(cStripAuxChannel::eInputSends, 5).mLevel);
    mStrip->SurfaceFader(0x5000, nullptr);
    EXPECT_EQ(0x7300, mStrip->GetSend(cStripAuxChannel::eInputSends, 5).mLevel);
    EXPECT_EQ(0x5000, mStrip->GetMainLevel());
    // Function 0 gives the send back to the fader, which is why 0x7100 replaces the 0x7300 left by
    // the rotary.
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {0});
    mStrip->RotaryFunctionChange();
    mStrip->SurfaceFader(0x7100, nullptr);
    EXPECT_EQ(0x7100, mStrip->GetSend(cStripAuxChannel::eInputSends, 5).mLevel);

    // With sends kept off the faders, the fader is the strip's own level again.
    SendTo(mManager.get(), cBankSwitcherManager::M_NO_SENDS_ON_FADERS, {1});
    mStrip->SelectMixChannel(eInputChannelStrip, 5, 5);
    mStrip->SurfaceFader(0x7200, nullptr);
    Pump();
    EXPECT_EQ(0x7100, mStrip->GetSend(cStripAuxChannel::eInputSends, 5).mLevel);
    EXPECT_EQ(0x7200, mStrip->GetMainLevel());
}

TEST_F(StripAuxChannelTest, OnAndPreKeysOfTheCurrentAuxSwitchEverySend)
{
    Make(eMonoAuxChannelStrip, 1, false);
    // A single send that is on decides the first press: the key finds one on and turns all off.
    // The second press finds none on and turns all on.
    mStrip->SetInputAuxAssign(true, 3);
    // Mono aux 1 is mix 7, this strip's own mix, so the keys act on all its sends rather than on
    // one.
    mStrip->SelectMixChannel(eMonoAuxChannelStrip, 1, 7);
    mStrip->ToggleOn(nullptr); // first press: all off
    EXPECT_FALSE(mStrip->GetSend(cStripAuxChannel::eInputSends, 3).mOn);
    mStrip->ToggleOn(nullptr); // second: all on
    for (UBYTE i : {0, 3, 127})
        EXPECT_TRUE(mStrip->GetSend(cStripAuxChannel::eInputSends, i).mOn);
    EXPECT_TRUE(mStrip->GetSend(cStripAuxChannel::eFXReturnSends, 31).mOn);
    EXPECT_TRUE(mStrip->GetSend(cStripAuxChannel::eGroupSends, 2).mOn);  // the stereo group
    EXPECT_FALSE(mStrip->GetSend(cStripAuxChannel::eGroupSends, 3).mOn); // its right half is not a send
    mStrip->TogglePre(); // first press: all pre
    EXPECT_TRUE(mStrip->GetSend(cStripAuxChannel::eInputSends, 64).mPre);

    // Another aux as the current mix: nothing.
    mStrip->SelectMixChannel(eMonoAuxChannelStrip, 0, 6);
    mStrip->ToggleOn(nullptr);
    EXPECT_TRUE(mStrip->GetSend(cStripAuxChannel::eInputSends, 0).mOn);
    // A shown send toggles alone; without permission nothing changes.
    mStrip->SelectMixChannel(eInputChannelStrip, 9, 9);
    mStrip->ToggleOn(nullptr);
    EXPECT_FALSE(mStrip->GetSend(cStripAuxChannel::eInputSends, 9).mOn);
    EXPECT_TRUE(mStrip->GetSend(cStripAuxChannel::eInputSends, 8).mOn);
    // The allowed press has already turned send 9 off, so a press that slipped past the denied
    // permission would turn it on again. The refusal is also counted once.
    mPermissions.mDenied.insert(27);
    mStrip->ToggleOn(nullptr);
    EXPECT_FALSE(mStrip->GetSend(cStripAuxChannel::eInputSends, 9).mOn);
    EXPECT_EQ(1, mPermissions.mBlocked);
}

TEST_F(StripAuxChannelTest, ConnectShowsTheSendOfTheCurrentInput)
{
    Make(eStereoAuxChannelStrip, 0, false); // mix 10
    // The send is filled in before it is selected, so Connect has to bring the listener up to date
    // from stored values and not from later messages.
    SendTo(mStrip.get(), UWORD(cStripAuxChannel::M_INPUT_ON + 4), {1});
    SendTo(mStrip.get(), UWORD(cStripAuxChannel::M_INPUT_LEVEL + 4), {0x72, 0x00});
    SendTo(mStrip.get(), UWORD(cStripAuxChannel::M_INPUT_PAN + 4), {0x00, 0x20});
    mStrip->SelectMixChannel(eInputChannelStrip, 4, 4);
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    // The listener already belongs to a strip of the surface. That control is remembered so that
    // the listener can be handed back at the end.
    cChannelStripControl* before = listener->GetConnectedControl();
    mStrip->Connect(listener);
    // The icon follows the on state of the shown send, which is input 4's and was switched on
    // above.
    EXPECT_TRUE(listener->GetMixAssignIconShowing());
    EXPECT_FALSE(listener->GetPreIconShowing());
    EXPECT_EQ(0x7200, listener->GetSORRotaryValue());
    EXPECT_EQ(0x20, listener->GetPanRotaryValue()); // a stereo aux shows the send's pan
    EXPECT_EQ(eShiftMode0, listener->GetPrePostMode());
    // Its own aux as the current mix: the main level and both modes 1.
    mStrip->SelectMixChannel(eStereoAuxChannelStrip, 0, 10);
    mStrip->Connect(listener);
    EXPECT_FALSE(listener->GetMixAssignIconShowing());
    EXPECT_EQ(eShiftMode1, listener->GetMixAssignMode());
    // The listener has to leave this strip before the strip is destroyed. Reconnecting it to its
    // former control does that, and the empty listener list confirms it.
    if (before)
        before->Connect(listener);
    else
        listener->Disconnect();
    EXPECT_TRUE(mStrip->GetListeners().empty());
}

TEST_F(StripAuxChannelTest, SelectingAMixSetsTheRotaryDisplay)
{
    // The segment count comes from the control class's own conversion. The cases therefore check
    // which value, range and kind reach the display, not the conversion formula.
    const auto seg = [](UWORD lower, UWORD upper, UWORD value, bool level) {
        return std::to_string(cChannelStripControl::CCValueToSegmentCount(lower, upper, value, level));
    };
    const std::string off = "off 0";
    // The mix number and DSP channel are kept apart because they can differ: stereo group 0 is DSP
    // channel 2 and mono matrix 0 is DSP channel 20. The expected text is the kind of display
    // followed by its segment count.
    struct sCase {
        eChannelStripType mStrip;
        bool mFX;
        int mFunction;
        eChannelStripType mMix;
        UBYTE mNumber, mDSP;
        std::string mLower;
        int mColour; // -1: the selected mix's colour
        const char* mName;
    };
    const std::string inputSend = "lev " + seg(0x5800, 0x8A00, 0x7200, true);
    const std::string matrixSend = "lev " + seg(0x5800, 0x8A00, 0x5C00, true);
    const sCase cases[] = {
        // Sends on rotaries: the shown send of an input, group or FX return.
        {eMonoAuxChannelStrip, false, 6, eInputChannelStrip, 4, 4, inputSend, -1, "Send"},
        {eMonoAuxChannelStrip, false, 6, eMonoGroupChannelStrip, 1, 1, "lev " + seg(0x5800, 0x8A00, 0x6000, true), -1,
         "Send"},
        {eMonoAuxChannelStrip, false, 6, eFXReturnChannelStrip, 2, 2, "lev " + seg(0x5800, 0x8A00, 0x8000, true), -1,
         "Send"},
        // No send for a DCA, after a shown one: the display goes dark.
        {eMonoAuxChannelStrip, false, 6, eDCAChannelStrip, 1, 1, off, 0, ""},
        // An aux sends to matrices, an FX send does not.
        {eMonoAuxChannelStrip, false, 6, eMonoMatrixChannelStrip, 0, 20, matrixSend, -1, "Send"},
        {eMonoAuxChannelStrip, false, 6, eMonoAuxChannelStrip, 0, 6, off, 0, ""},
        {eMonoFXSendChannelStrip, true, 6, eInputChannelStrip, 4, 4, inputSend, -1, "Send"},
        {eMonoFXSendChannelStrip, true, 6, eMonoMatrixChannelStrip, 0, 20, off, 0, ""},
        // Pan: a stereo strip shows the send's pan, or balance for a stereo source.
        {eStereoAuxChannelStrip, false, 1, eInputChannelStrip, 4, 4, "pan " + seg(0, 75, 0x20, false), 3, "Pan"},
        {eStereoAuxChannelStrip, false, 1, eStereoGroupChannelStrip, 0, 2, "pan " + seg(0, 75, 0x30, false), 3,
         "Balance"},
        {eStereoAuxChannelStrip, false, 1, eStereoMatrixChannelStrip, 0, 22, "pan " + seg(0, 75, 0x40, false), 3,
         "Balance"},
        {eStereoAuxChannelStrip, false, 1, eDCAChannelStrip, 0, 0, off, 0, ""},
        {eMonoAuxChannelStrip, false, 1, eInputChannelStrip, 4, 4, off, 0, ""},
    };
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    cChannelStripControl* before = listener->GetConnectedControl();
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "strip " << c.mStrip << " function " << c.mFunction << " mix " << c.mMix);
        Make(c.mStrip, 0, c.mFX);
        // Each send gets a different value, so a display taken from the wrong source cannot match
        // by chance. Sends are stored by DSP channel: the balance case selects stereo group 0 on
        // channel 2 and must find the 0x30 set at index 2.
        mStrip->SetSendGain(cStripAuxChannel::eInputSends, 0x7200, 4);
        mStrip->SetSendPan(cStripAuxChannel::eInputSends, 0x20, 4);
        mStrip->SetSendGain(cStripAuxChannel::eGroupSends, 0x6000, 1);
        mStrip->SetSendPan(cStripAuxChannel::eGroupSends, 0x30, 2);
        mStrip->SetSendGain(cStripAuxChannel::eFXReturnSends, 0x8000, 2);
        mStrip->SetMatrixGain(0x5C00, 20);
        mStrip->SetMatrixPan(0x40, 22);
        SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(c.mFunction)});
        // Start from a shown send so that a dark display is a change.
        mStrip->SelectMixChannel(eInputChannelStrip, 4, 4);
        mStrip->Connect(listener);
        // Throws away what connecting wrote, so the next reading holds only what the mix selection
        // changes. If the selection wrote nothing, it would read "nothing" and the case would
        // fail.
        TakeLowerDisplay(mDisplays);
        mStrip->SelectMixChannel(c.mMix, c.mNumber, c.mDSP);
        EXPECT_EQ(c.mLower, TakeLowerDisplay(mDisplays));
        // Level displays take the colour of the selected mix, pan and balance use 3, and a dark
        // display uses 0.
        const int colour = c.mColour < 0 ? cStripAuxTestColours::ColourOf(c.mMix) : c.mColour;
        EXPECT_EQ(colour, int(listener->GetRotaryColour()));
        EXPECT_STREQ(c.mName, mStrip->GetRotaryFunctionName());
        // Done in every round, because the next Make destroys the strip this listener is connected
        // to.
        if (before)
            before->Connect(listener);
        else
            listener->Disconnect();
    }
}

TEST_F(StripAuxChannelTest, PAFLLinksComeFromTheFXSendMixerOrTheMixMixer)
{
    // A zero in mRemove expects a link to be added and a one expects it to be removed. The source
    // parameter depends on both the strip and the PAFL number.
    struct sCase {
        eChannelStripType mType;
        UBYTE mNumber;
        bool mFX;
        UBYTE mRemove, mPAFL;
        std::string mLink;
    };
    const sCase cases[] = {
        {eMonoFXSendChannelStrip, 1, true, 0, 3, "FX Send Mixer:102D>1012 sync two-way add"},
        {eStereoFXSendChannelStrip, 0, true, 1, 1, "FX Send Mixer:1035>1012 sync two-way remove"}, // FX number 2
        {eMonoAuxChannelStrip, 1, false, 0, 2, "Mix Mixer:A2C8>1012 sync two-way add"},           // mix 7
    };
    for (const sCase& c : cases) {
        Make(c.mType, c.mNumber, c.mFX);
        // Measured after Make, so the links queued while building the strip are left out.
        const size_t before = gSystemBuilder->GetQueuedCommands().size();
        mStrip->CreatePAFLAssignments(c.mRemove, c.mPAFL);
        const auto commands = gSystemBuilder->GetQueuedCommands();
        std::vector<std::string> links;
        for (size_t i = before; i < commands.size(); ++i) {
            char text[200];
            // The sync, direction and remove flags are part of the text, so adding and removing
            // are both checked for the same kind of link.
            std::snprintf(text, sizeof text, "%s:%04X>%04X%s%s %s", commands[i].mSourcePath,
                          commands[i].mSourceParameter, commands[i].mDestinationParameter,
                          commands[i].mSync ? " sync" : "", commands[i].mBidirectional ? " two-way" : "",
                          commands[i].mRemove ? "remove" : "add");
            links.push_back(text);
        }
        // Comparing the whole list also proves that exactly one command was queued.
        EXPECT_EQ(std::vector<std::string>{c.mLink}, links) << c.mType << " " << int(c.mNumber);
    }
}
