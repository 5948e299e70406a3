// The channel selector: the links it queues to every channel's processing
// objects, the selected channel shown on a surface, changes both ways, PAFL
// clear, value requests; and the manager handing selectors to surfaces.
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelector.h"
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelectorManager.h"
#include "KRX/StageBox/Core/ChannelSelector/CorvexDeviceStatus.h"
#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"

#include "ChannelMapperTestSupport.h"

#include <map>
#include <set>
#include <sstream>

namespace {

// Each expander has analogue cards in positions 0 and 1 and digital ones in 2 and 3, so the card a
// source number falls on decides which kind of preamp link a test should see. Tests flip
// mConnected themselves before they notify the selector.
class cFakeCorvexStatus : public cCorvexDeviceStatus
{
public:
    bool IsDeviceConnected(UBYTE device) const override { return mConnected[device]; }
    bool IsAnalogueInputCard(UBYTE device, UBYTE card) const override { return mAnalogue[device][card]; }
    bool IsDigitalInputCard(UBYTE device, UBYTE card) const override { return mDigital[device][card]; }
    bool mConnected[2] = {true, true};
    bool mAnalogue[2][4] = {{true, true, false, false}, {true, true, false, false}};
    bool mDigital[2][4] = {{false, false, true, true}, {false, false, true, true}};
};

// One queued command as text: "source:param > destination:param" and its flags.
struct sQueuedLink {
    // The text alone serves as the lookup key. Two commands that differ just in their flags, such
    // as making and removing one link, have the same text.
    std::string mText;
    bool mTwoWay;
    bool mSync;
    bool mRemove;
};

std::string LinkText(const std::string& source, int sourceParameter, const std::string& destination,
                     int destinationParameter)
{
    // Expected and queued links both go through this function and are compared as whole strings,
    // so object names must match to the last character, including the trailing space of "Mono
    // Group Channel 01 ".
    std::ostringstream s;
    s << source << ":" << sourceParameter << " > " << destination << ":" << destinationParameter;
    return s.str();
}

std::string Name(const char* format, int number)
{
    char text[160];
    // The format may use one integer. "%02d" pads to at least two digits, so 3 gives "03" and 128
    // gives "128"; text beyond 159 characters is cut off.
    std::snprintf(text, sizeof text, format, number);
    return text;
}

const char* const kSelector01 = "Control Surface Channel Selector 01";

} // namespace

// SetUp builds the mapper, a surface probe and the option manager but no selector. The selector
// queues its links while it is constructed, so a test first sets stereo pairs, patches and
// expander status and then calls MakeSelector.
class ChannelSelectorTest : public ChannelMapperTest
{
protected:
    void SetUp() override
    {
        ChannelMapperTest::SetUp();
        // MakeSelector dereferences mMapper, so the mapper has to exist before it runs.
        Build();
        mSurface = Probe("Surface Channel Strip", 200);
        mOptions = Own(std::make_unique<cPreAmpOptionManager>(*mStorage));
    }

    cChannelSelector* MakeSelector()
    {
        // The mixer and stereo configuration come from the audio core double, the same one the
        // mapper was given, so both objects work from one setup.
        mSel = Own(std::make_unique<cChannelSelector>(kSelector01, "", mCore.mMixer, mCore.mStereo, *mMapper,
                                                      mOptions, &mCorvex, &mCore));
        return mSel;
    }

    // Every command waiting on the builder, then the queue emptied.
    std::vector<sQueuedLink> TakeQueued()
    {
        std::vector<sQueuedLink> links;
        // The commands are copied into text and booleans before the abort below, which empties the
        // queue they are read from.
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            links.push_back({LinkText(c.mSourcePath, c.mSourceParameter, c.mDestinationPath, c.mDestinationParameter),
                             c.mBidirectional != 0, c.mSync != 0, c.mRemove != 0});
        // Drops the commands without carrying them out: a link a test has taken this way doesn't
        // exist, and must be created again if values are to travel over it.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Pump();
        return links;
    }
    static std::map<std::string, sQueuedLink> ByText(const std::vector<sQueuedLink>& links)
    {
        std::map<std::string, sQueuedLink> map;
        // emplace keeps the first of two equal texts, so a map smaller than its list reveals a
        // link queued twice. Queue order is lost; tests that care about order use the list.
        for (const sQueuedLink& l : links)
            map.emplace(l.mText, l);
        return map;
    }

    // The surface listens to every surface method of the selector.
    void ConnectSurface()
    {
        // Discards the construction links first, so that what remains is the surface's own
        // subscription and not thousands of links to processing objects this test never creates.
        TakeQueued();
        // 122 methods from 4096 reach 4217, the PAFL clear. The per-channel copies begin right
        // after, at 4218, and so aren't heard by the surface.
        Listen(mSel->GetObjectName(), mSurface, 4096, 122);
    }
    void SelectStrip(UBYTE type, UBYTE channel, UBYTE mix)
    {
        // The selector takes its number from channel or from mix depending on type: type 1 and
        // type 12 use channel, types 2, 3, 8 and 15 use mix.
        Send(mSurface, mSel, 4211, {type, channel, mix});
    }
    // A processing object's change arriving on a copy.
    void FromProcessing(UWORD copy, const tBytes& data)
    {
        // One probe is created on first use and then serves as sender for every copy. The message
        // goes straight to the selector, so no link is needed for it to arrive.
        cProbeNetObject* p = mProcessing ? mProcessing : (mProcessing = Probe("Processing Stand-in", 1));
        Send(p, mSel, copy, data);
    }
    std::vector<UWORD> SurfaceMethods() const
    {
        std::vector<UWORD> methods;
        // Arrival order and repeats are kept, since the refresh tests compare the whole sequence.
        for (const cQZNetMessage& m : Params(mSurface))
            methods.push_back(m.mMethod);
        return methods;
    }
    tBytes SurfaceValue(UWORD method) const
    {
        auto all = mSurface->DataReceivedWithMethod(method);
        // 0xEE means nothing arrived. It keeps a missing message apart from one with an empty
        // payload, which is how 4212 is sent.
        return all.empty() ? tBytes{0xEE} : all.back();
    }

    cFakeCorvexStatus mCorvex;
    // Plain pointers to objects held elsewhere. mSel stays null until MakeSelector, mProcessing
    // until the first FromProcessing.
    cPreAmpOptionManager* mOptions = nullptr;
    cChannelSelector* mSel = nullptr;
    cProbeNetObject* mSurface = nullptr;
    cProbeNetObject* mProcessing = nullptr;
};

// Each surface row: its copy base per kind (0 = not served) and the processing
// object's parameter the copy is linked to, written out from the row table the
// surfaces rely on.
struct sExpectedRow {
    UWORD mSurface;
    // A copy is base plus zero-based channel number: surface method 4123 for input 3 is 7546 + 2 =
    // 7548. Bases of neighbouring rows show the room each kind has: 128 inputs, 64 mixes, 16 FX
    // returns.
    UWORD mInput, mFX, mMix;
    // Name patterns take the one-based number. A null name beside a nonzero base, as in the mix
    // columns of 4104 and 4107, means that the object name depends on the kind of mix and is
    // checked separately.
    const char* mInputObject;
    const char* mMixObject;
    UWORD mParameter;
    // True just for 4166, whose value comes from the compressor and may not be set by a surface.
    bool mOneWay;
};

// Method numbers missing between the rows are covered elsewhere: 4103, 4105, 4106 and 4109 depend
// on the patched source, 4135 to 4154 are the parametric EQ bands and 4178 to 4205 the 28 graphic
// EQ bands, whose copies are computed from channel and band.
const sExpectedRow kExpectedRows[] = {
    {4096, 4218, 0, 0, "Stereo Image Input Channel %02d - Intermediate", nullptr, 4097, false},
    {4097, 4346, 0, 0, "Stereo Image Input Channel %02d - Intermediate", nullptr, 4098, false},
    {4098, 4474, 0, 0, "Highpass Filter Input Channel %02d - Intermediate", nullptr, 4098, false},
    {4099, 4602, 0, 0, "Highpass Filter Input Channel %02d - Intermediate", nullptr, 4097, false},
    {4100, 4730, 0, 0, "Highpass Filter Input Channel %02d - Intermediate", nullptr, 4099, false},
    {4101, 4858, 0, 0, "Lowpass Filter Input Channel %02d - Intermediate", nullptr, 4103, false},
    {4102, 4986, 0, 0, "Lowpass Filter Input Channel %02d - Intermediate", nullptr, 4099, false},
    {4104, 5370, 0, 19946, "Digital Attenuator Input Channel %02d", nullptr, 4096, false},
    {4107, 5498, 0, 20010, "Digital Attenuator Input Channel %02d", nullptr, 4097, false},
    {4110, 5882, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4096, false},
    {4111, 6010, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4097, false},
    {4112, 6138, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4098, false},
    {4113, 6266, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4103, false},
    {4114, 6394, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4100, false},
    {4115, 6522, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4101, false},
    {4116, 6650, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4102, false},
    {4117, 6778, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4099, false},
    {4118, 6906, 0, 0, "Preamp Model Input Channel %02d - Intermediate", nullptr, 4104, false},
    {4119, 7034, 0, 0, "SCF Gate, Input Channel %02d - Intermediate", nullptr, 4104, false},
    {4120, 7162, 0, 0, "SCF Gate, Input Channel %02d - Intermediate", nullptr, 4105, false},
    {4121, 7290, 0, 0, "Gate, Input Channel %02d - Intermediate", nullptr, 4097, false},
    {4122, 7418, 0, 0, "Gate, Input Channel %02d - Intermediate", nullptr, 4100, false},
    {4123, 7546, 0, 0, "Gate, Input Channel %02d - Intermediate", nullptr, 4096, false},
    {4124, 7674, 0, 0, "Gate, Input Channel %02d - Intermediate", nullptr, 4099, false},
    {4125, 7802, 0, 0, "Gate, Input Channel %02d - Intermediate", nullptr, 4098, false},
    {4126, 7930, 0, 0, "SCF Gate, Input Channel %02d - Intermediate", nullptr, 4099, false},
    {4127, 8058, 0, 0, "Gate, Input Channel %02d - Intermediate", nullptr, 4101, false},
    {4128, 8186, 0, 0, "SC Select Gate, Input Channel %02d - Intermediate", nullptr, 4096, false},
    {4129, 8314, 0, 20202, "Insert 1, Input Channel %02d - Intermediate", "Insert, Mix Channel %02d - Intermediate", 4096, false},
    {4130, 8442, 0, 20266, "Insert 1, Input Channel %02d - Intermediate", "Insert, Mix Channel %02d - Intermediate", 4097, false},
    {4131, 8570, 0, 20330, "Insert 1, Input Channel %02d - Intermediate", "Insert, Mix Channel %02d - Intermediate", 4098, false},
    {4132, 8698, 0, 0, "Insert 2, Input Channel %02d - Intermediate", nullptr, 4096, false},
    {4133, 8826, 0, 0, "Insert 2, Input Channel %02d - Intermediate", nullptr, 4097, false},
    {4134, 8954, 0, 0, "Insert 2, Input Channel %02d - Intermediate", nullptr, 4098, false},
    {4155, 11642, 12090, 13386, "Parametric EQ, Input Channel %02d - Intermediate", "Parametric EQ, Mix Channel %02d - Intermediate", 4099, false},
    {4156, 13450, 13706, 13738, "Parametric EQ, Input Channel %02d - Intermediate", "Parametric EQ, Mix Channel %02d - Intermediate", 4114, false},
    {4157, 13578, 13722, 13802, "Parametric EQ, Input Channel %02d - Intermediate", "Parametric EQ, Mix Channel %02d - Intermediate", 4117, false},
    {4158, 13866, 0, 16426, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4118, false},
    {4159, 13994, 0, 16490, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4119, false},
    {4160, 14122, 0, 16554, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4099, false},
    {4161, 14250, 0, 16618, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4100, false},
    {4162, 14378, 0, 16682, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4115, false},
    {4163, 14506, 0, 16746, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4096, false},
    {4164, 14634, 0, 16810, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4097, false},
    {4165, 14762, 0, 16874, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4098, false},
    {4166, 14890, 0, 16938, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4101, true},
    {4167, 15018, 0, 17002, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4102, false},
    {4168, 15146, 0, 17066, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4103, false},
    {4169, 15274, 0, 17130, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4104, false},
    {4170, 15402, 0, 17194, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4105, false},
    {4171, 15530, 0, 17258, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4106, false},
    {4172, 15658, 0, 17322, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4107, false},
    {4173, 15786, 0, 17386, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4108, false},
    {4174, 15914, 0, 17450, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4111, false},
    {4175, 16042, 0, 17514, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4110, false},
    {4176, 16170, 0, 17578, "Compressor, Input Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate", 4109, false},
    {4177, 16298, 0, 17642, "SC Select Compressor, Input Channel %02d - Intermediate", "SC Select Compressor, Mix Channel %02d - Intermediate", 4096, false},
    {4206, 0, 0, 19498, nullptr, "Graphic EQ, Mix Channel %02d - Intermediate", 4096, false},
    {4207, 0, 0, 19562, nullptr, "Graphic EQ, Mix Channel %02d - Intermediate", 4099, false},
    {4208, 0, 0, 19626, nullptr, "Graphic EQ, Mix Channel %02d - Intermediate", 4100, false},
    {4209, 0, 0, 19690, nullptr, "Graphic EQ, Mix Channel %02d - Intermediate", 4101, false},
};

TEST_F(ChannelSelectorTest, ConstructionQueuesEveryProcessingLinkOfTheRowTable)
{
    // Inputs 3 and 4 (numbers 2 and 3) form a pair.
    mCore.mStereo.mStereo[1] = 1;
    // The pair flag has to be set by now, because construction reads it to decide which inputs get
    // links.
    MakeSelector();
    const std::vector<sQueuedLink> queued = TakeQueued();
    ASSERT_FALSE(queued.empty());
    // The PAFL clear comes first in the queue. It runs from the selector to the DCA object, one
    // way and without sync, so merely linking clears nothing. Its target is 4500 plus the PAFL
    // number, here 0.
    EXPECT_EQ(queued.front().mText, LinkText(kSelector01, 20394, "DCA Levels and Mutes", 4500));
    EXPECT_FALSE(queued.front().mTwoWay);
    EXPECT_FALSE(queued.front().mSync);
    const auto links = ByText(queued);
    EXPECT_EQ(links.size(), queued.size()) << "a link queued twice";

    // With `present` false only the absence of the text is checked and the flags are ignored. A
    // failed ASSERT leaves just this lambda, so the remaining rows are still examined.
    auto expect = [&](const std::string& object, int parameter, int copy, bool oneWay, bool present) {
        const auto it = links.find(LinkText(object, parameter, kSelector01, copy));
        if (!present) {
            EXPECT_EQ(it, links.end()) << object << " " << parameter << " > " << copy;
            return;
        }
        ASSERT_NE(it, links.end()) << object << " " << parameter << " > " << copy;
        EXPECT_EQ(it->second.mTwoWay, !oneWay) << it->first;
        EXPECT_TRUE(it->second.mSync) << it->first;
        EXPECT_FALSE(it->second.mRemove) << it->first;
    };
    for (const sExpectedRow& row : kExpectedRows) {
        // The two stereo image rows, 4096 and 4097, are expected for the pair's left input and
        // skipped for the mono ones. Names count from one and copies from zero: input 2 in row
        // 4123 is "Gate, Input Channel 03" linked to copy 7548.
        for (int input : {0, 2, 127}) // mono, left of a pair, last
            if (row.mInput && row.mInputObject && (row.mSurface > 4097 || input == 2))
                expect(Name(row.mInputObject, input + 1), row.mParameter, row.mInput + input, row.mOneWay, true);
        // The right input of a pair has only its preamp links.
        if (row.mInput && row.mInputObject)
            expect(Name(row.mInputObject, 4), row.mParameter, row.mInput + 3, row.mOneWay, false);
        // The worked example's mix 0 is a mono group; mix 4, a mono FX send, has no processing links.
        if (row.mMix && row.mMixObject) {
            // The same shift applies to mixes: mix 0 is channel 01 by name and uses the base
            // itself.
            expect(Name(row.mMixObject, 1), row.mParameter, row.mMix, row.mOneWay, true);
            expect(Name(row.mMixObject, 5), row.mParameter, row.mMix + 4, row.mOneWay, false);
        }
    }
    // Mix attenuators are named after the group they belong to, so they can't come from the table.
    // For the stereo group on mixes 2 and 3 only the Left object is linked, to the copy of mix 2.
    expect("Digital Attenuator, Mono Group Channel 01 ", 4096, 19946, false, true);
    expect("Digital Attenuator, Stereo Group Channel 01 Left", 4097, 20010 + 2, false, true);
    expect("Digital Attenuator, Stereo Group Channel 01 Right", 4097, 20010 + 3, false, false);
    // Parametric EQ bands: base + 20 channel + 5 band + value.
    for (int band = 0; band < 4; ++band) {
        // With channel 15 and band 3 this is 11770 + 300 + 15 = 12085, whose fifth value lands on
        // 12089. The FX copies of row 4155 start at 12090, so one step more would run into them.
        const int d = 11770 + 20 * 15 + 5 * band; // FX return 16
        const std::string fx = Name("Parametric EQ, FX Return %02d - Intermediate", 16);
        expect(fx, 4110 + band, d, false, true);
        expect(fx, 4106 + band, d + 1, false, true);
        expect(fx, 4102 + band, d + 2, false, true);
        // The fourth value of a band is its range, computed by the equaliser, so this is the one
        // link of the five that runs one way.
        expect(fx, 4126 + band, d + 3, true, true);
        expect(fx, 4122 + band, d + 4, false, true);
    }
    // Graphic EQ of mix 17 (a mono matrix): 28 bands and the redraw without sync.
    const std::string geq = Name("Graphic EQ, Mix Channel %02d - Intermediate", 17);
    // The last band of mix 17: parameter 4103 + 27 = 4130 to copy 17706 + 448 + 27 = 18181. With
    // 28 copies per mix, 64 mixes end just below 19498, the base of row 4206.
    expect(geq, 4103 + 27, 17706 + 28 * 16 + 27, false, true);
    // Looked up by hand because `expect` insists on the sync flag, which a redraw must not carry.
    const auto redraw = links.find(LinkText(geq, 4102, kSelector01, 19754 + 16));
    ASSERT_NE(redraw, links.end());
    EXPECT_FALSE(redraw->second.mSync);
    // Main mode LR, mono mains: both main mixes (12, 13) are processed; PAFL mixes 14, 15 are not.
    expect(Name("Compressor, Mix Channel %02d - Intermediate", 14), 4118, 16426 + 13, false, true);
    expect(Name("Compressor, Mix Channel %02d - Intermediate", 15), 4118, 16426 + 14, false, false);
}

TEST_F(ChannelSelectorTest, PreampLinksFollowTheSourceOfEachChannel)
{
    // Element 0 covers inputs 1 and 2: the array has one entry per pair, not per input.
    mCore.mStereo.mStereo[0] = 1; // inputs 1 and 2 paired
    // The patch must reach the mapper before the selector is made, since the selector asks it for
    // each input's source while queuing preamp links. Entry indexes and source numbers count from
    // zero, so entry 4 is input 5 and local socket 12 is analogue input number 13.
    Send(Probe("Patch UI", 1), mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES,
         Entries(128, {{1, {eAudioSourceExpander2, 3}},
                       {4, {eAudioSourceLocalSocket, 12}},
                       {6, {eAudioSourceExpander1, 20}},
                       {7, {eAudioSourceNetworkPort, 3}},
                       {8, {eAudioSourceDirectOutput, 1}}}));
    MakeSelector();
    const auto links = ByText(TakeQueued());
    // The remove flag isn't checked here; only direction and sync tell these links apart.
    auto has = [&](const std::string& text, bool twoWay, bool sync) {
        const auto it = links.find(text);
        ASSERT_NE(it, links.end()) << text;
        EXPECT_EQ(it->second.mTwoWay, twoWay) << text;
        EXPECT_EQ(it->second.mSync, sync) << text;
    };
    // Input 5 on socket 12: analogue input 13 to input 5's copies, and its gain to the direct output.
    has(LinkText("StageBox Analogue Input, Number 13", 4097, kSelector01, 5118), true, true);
    // Input 5 has index 4, so the three preamp copies are 5114 + 4, 5242 + 4 and 5626 + 4.
    has(LinkText("StageBox Analogue Input, Number 13", 4098, kSelector01, 5246), true, true);
    has(LinkText("StageBox Analogue Input, Number 13", 4099, kSelector01, 5630), true, true);
    has(LinkText("StageBox Analogue Input, Number 13", 4097, "Direct Output, Input Channel 05", 258), false, true);
    // Input 2, right of a pair, on expander 2 analogue number 3: input 1's copies drive socket 36.
    has(LinkText(kSelector01, 5114, "StageBox Corvex Analogue Input, Number 36", 4097), false, false);
    // The number 36 is 32 sockets of expander 1, plus 3, plus 1. The links leave the selector one
    // way and without sync, so the right socket follows the left input's values and can't send its
    // own back over them.
    has(LinkText(kSelector01, 5242, "StageBox Corvex Analogue Input, Number 36", 4098), false, false);
    has(LinkText(kSelector01, 5626, "StageBox Corvex Analogue Input, Number 36", 4099), false, false);
    // Input 7 on expander 1 number 20 (card 2, digital): digital input 11 to its converter copy.
    has(LinkText("StageBox Corvex Digital Input, Number 11", 4096, kSelector01, 5754 + 6), true, true);
    // Other source types link no preamp.
    for (const auto& l : links) {
        // Copies 5121 and 5122 would be the gains of inputs 8 and 9, patched to a network port and
        // a direct output. The search covers both ends of the text, so a link in either direction
        // would be found.
        EXPECT_EQ(l.first.find(":" + std::to_string(5114 + 7)), std::string::npos) << l.first;
        EXPECT_EQ(l.first.find(":" + std::to_string(5114 + 8)), std::string::npos) << l.first;
    }
}

TEST_F(ChannelSelectorTest, ExpanderChangesRemoveAndRemakeOnlyItsChannelsPreamps)
{
    // Each expander feeds one input. Only expander 1 changes below, so exactly three links per
    // step shows that input 11 on expander 2 is left alone.
    Send(Probe("Patch UI", 1), mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES,
         Entries(128, {{9, {eAudioSourceExpander1, 2}}, {10, {eAudioSourceExpander2, 2}}}));
    mCorvex.mConnected[0] = false;
    MakeSelector();
    const std::string socket = "StageBox Corvex Analogue Input, Number 03";
    EXPECT_EQ(ByText(TakeQueued()).count(LinkText(socket, 4097, kSelector01, 5114 + 9)), 0u);
    // The status is switched before the call because the selector asks for it when it decides
    // whether to make the links.
    mCorvex.mConnected[0] = true;
    mSel->CorvexDeviceStatusChanged(0);
    std::vector<sQueuedLink> made = TakeQueued();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].mText, LinkText(socket, 4097, kSelector01, 5114 + 9));
    EXPECT_FALSE(made[0].mRemove);
    // The announcement of a change comes while the expander still counts as connected, so
    // mConnected is left true here: the old links have to be worked out again to be removed.
    mSel->CorvexDeviceStatusChanging(0);
    std::vector<sQueuedLink> removed = TakeQueued();
    ASSERT_EQ(removed.size(), 3u);
    // The third removal is parameter 4099, the last of the three preamp parameters.
    EXPECT_EQ(removed[2].mText, LinkText(socket, 4099, kSelector01, 5626 + 9));
    EXPECT_TRUE(removed[2].mRemove);
}

TEST_F(ChannelSelectorTest, SelectingAnInputLogsAndPushesItsValuesInOrder)
{
    mCore.mStereo.mStereo[1] = 1;
    MakeSelector();
    ConnectSurface();
    // Sent before anything is selected: the selector stores a value for each channel at all times,
    // which is why the selection below can push it at once.
    FromProcessing(7546 + 2, Word(0x1234)); // gate threshold of input 3
    FromProcessing(8186 + 2, {12, 5});      // gate side-chain key
    SelectStrip(1, 2, 2);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Channel Select Pressed: Strip Type = 1, Channel Number = 2"), 1);
    EXPECT_EQ(mSel->GetSelectedType(), eAudioChannelInput);
    EXPECT_EQ(mSel->GetSelectedChannel(), 2);
    // Input 2 belongs to pair 2 / 2 = 1, the entry set above.
    EXPECT_TRUE(mSel->IsSelectedStereo());
    // Methods 4096 and 4097 lead because the selected input is half of a pair. The rest is grouped
    // by function and not by number, and the order is compared exactly.
    std::vector<UWORD> expected = {4096, 4097, 4103, 4105, 4106, 4104, 4107, 4098, 4099, 4100, 4101, 4102, 4109,
                                   4110, 4111, 4112, 4117, 4114, 4115, 4116, 4113, 4118};
    for (UWORD m = 4119; m <= 4134; ++m)
        expected.push_back(m);
    // Band values are 4135 + 5 * band + value and are sent value by value across the four bands,
    // in the order 0, 3, 1, 2, 4. So the ranges, 4138 to 4153, come second.
    for (UWORD m : {4135, 4140, 4145, 4150, 4138, 4143, 4148, 4153, 4136, 4141, 4146, 4151, 4137, 4142, 4147,
                    4152, 4139, 4144, 4149, 4154, 4156, 4157, 4155})
        expected.push_back(m);
    for (UWORD m = 4158; m <= 4177; ++m)
        expected.push_back(m);
    // 4212 closes each refresh.
    expected.push_back(4212);
    EXPECT_EQ(SurfaceMethods(), expected);
    EXPECT_EQ(SurfaceValue(4123), Word(0x1234));
    EXPECT_EQ(SurfaceValue(4128), (tBytes{12, 5}));
    EXPECT_EQ(SurfaceValue(4153), (tBytes{0xA1, 0x62, 0xDD, 0x2E, 0})); // band 4 range 41314 to 56622
    // No compressor has reported yet, so this is the value the table starts with: the words 0x6E00
    // and 0x9200 and a zero byte.
    EXPECT_EQ(SurfaceValue(4166), (tBytes{0x6E, 0, 0x92, 0, 0}));
    // An empty result proves arrival here, since a missing message would read 0xEE.
    EXPECT_TRUE(SurfaceValue(4212).empty());
    // A later change of the selected channel reaches the surface; another channel's does not.
    mSurface->ClearReceived();
    FromProcessing(7546 + 2, Word(0x2222));
    FromProcessing(7546 + 3, Word(0x3333));
    // Index 3 is the right half of the selected pair, yet its change is not shown. It is stored
    // all the same, as the table read below confirms.
    EXPECT_EQ(SurfaceMethods(), std::vector<UWORD>{4123});
    EXPECT_EQ(SurfaceValue(4123), Word(0x2222));
    EXPECT_EQ(mSel->GetTableValue(4123, eAudioChannelInput, 3), 0x3333u);
}

TEST_F(ChannelSelectorTest, SelectionByStripTypeAndNumbersBeyondTheTables)
{
    // Makes the LR main a stereo mix, which is what the case with mix 12 relies on. The other
    // cases don't depend on it.
    mCore.mMixer.mMainLRStereo = true;
    MakeSelector();
    ConnectSurface();
    // The first three fields are the bytes of the select message, the others the state expected
    // after it.
    struct sCase {
        UBYTE mType, mChannel, mMix;
        eAudioChannelType mSelected;
        UBYTE mNumber;
        bool mStereo;
    };
    // The number not used by a type is set to something misleading where possible: {12, 7, 200}
    // has to select FX return 7. Types 14 and 15 with mix 255 end at number 0, while a number just
    // past its table (128, 64 or 16) is still reported although nothing is selected.
    const sCase cases[] = {
        {2, 0, 5, eAudioChannelMix, 5, false},     {3, 0, 2, eAudioChannelMix, 2, true},
        {8, 0, 12, eAudioChannelMix, 12, true},    {12, 7, 200, eAudioChannelFXReturn, 7, true},
        {14, 0, 255, eAudioChannelNone, 0, false}, {15, 0, 9, eAudioChannelMix, 9, true},
        {15, 0, 255, eAudioChannelNone, 0, false}, {13, 3, 3, eAudioChannelNone, 3, false},
        // Beyond the tables: nothing is selected and nothing indexed.
        {1, 0, 128, eAudioChannelNone, 128, false}, {2, 0, 64, eAudioChannelNone, 64, false},
        {12, 16, 0, eAudioChannelNone, 16, false},  {12, 255, 0, eAudioChannelNone, 255, false},
    };
    // Cases run on one selector, so a rejected selection that follows a good one also shows that
    // the earlier selection is dropped.
    for (const sCase& c : cases) {
        mSurface->ClearReceived();
        SelectStrip(c.mType, c.mChannel, c.mMix);
        EXPECT_EQ(mSel->GetSelectedType(), c.mSelected) << int(c.mType) << " " << int(c.mMix);
        EXPECT_EQ(mSel->GetSelectedChannel(), c.mNumber) << int(c.mType) << " " << int(c.mMix);
        EXPECT_EQ(mSel->IsSelectedStereo(), c.mStereo) << int(c.mType) << " " << int(c.mMix);
        // Even without a selection the surface gets the closing 4212, and nothing else.
        if (c.mSelected == eAudioChannelNone) {
            EXPECT_EQ(SurfaceMethods(), std::vector<UWORD>{4212});
        }
    }
}

TEST_F(ChannelSelectorTest, MixAndFXReturnRefreshOrders)
{
    MakeSelector();
    ConnectSurface();
    // One band's graph is 21 bytes: the band number, here 3, and five words of four bytes each.
    tBytes graph = {3};
    for (int w = 0; w < 5; ++w)
        for (UBYTE b : {UBYTE(0), UBYTE(0), UBYTE(w), UBYTE(7)})
            graph.push_back(b);
    // Copy of mix 1 in row 4209. All 28 bands arrive on this one copy and are told apart by their
    // first byte.
    FromProcessing(19690 + 1, graph);
    SelectStrip(2, 1, 1);
    std::vector<UWORD> methods = SurfaceMethods();
    // A mix has no highpass, lowpass, preamp model or gate, so those groups are missing from the
    // sequence an input gets.
    std::vector<UWORD> expected = {4103, 4105, 4106, 4104, 4107, 4109};
    for (UWORD m : {4135, 4140, 4145, 4150, 4138, 4143, 4148, 4153, 4136, 4141, 4146, 4151, 4137, 4142, 4147,
                    4152, 4139, 4144, 4149, 4154, 4156, 4157, 4155})
        expected.push_back(m);
    // Runs through the compressor, 4158 to 4177, and the 28 graphic EQ band values, 4178 to 4205,
    // in plain number order.
    for (UWORD m = 4158; m <= 4205; ++m)
        expected.push_back(m);
    // One message per band under the same method number, so the surface can tell them apart only
    // by the first byte.
    expected.insert(expected.end(), 28, 4209);
    // The redraw follows after the last graph, and the insert comes at the end, unlike the order
    // for inputs.
    for (UWORD m : {4210, 4206, 4207, 4208, 4129, 4130, 4131, 4212})
        expected.push_back(m);
    EXPECT_EQ(methods, expected);
    const auto graphs = mSurface->DataReceivedWithMethod(4209);
    ASSERT_EQ(graphs.size(), 28u);
    EXPECT_EQ(graphs[3], graph);
    // A band that never reported is sent with its own number and starting values, so the surface
    // gets the full set of 28 regardless.
    EXPECT_EQ(graphs[0], (tBytes{0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Graph data of a band past the last is refused; a redraw is passed to the surface.
    mSurface->ClearReceived();
    // Bands run from 0 to 27, so 28 is the first number outside the table.
    graph[0] = 28;
    ExpectError("graph data of band 28 refused");
    FromProcessing(19690 + 1, graph);
    FromProcessing(19754 + 1, {});
    // The redraw alone arrives, which shows that the refused graph was not passed on.
    EXPECT_EQ(SurfaceMethods(), std::vector<UWORD>{4210});

    mSurface->ClearReceived();
    SelectStrip(12, 3, 0);
    methods = SurfaceMethods();
    // An FX return has 20 band values, then 4156, 4157 and 4155, then the closing 4212: 24
    // messages.
    ASSERT_EQ(methods.size(), 24u);
    EXPECT_EQ(methods.front(), 4135);
    EXPECT_EQ(methods[22], 4155);
}

TEST_F(ChannelSelectorTest, SurfaceChangesStoreSendAndPassOn)
{
    MakeSelector();
    ConnectSurface();
    // Sized so that its methods run from 4096 to 20394. Each selector copy can then be linked to
    // the same number on the probe.
    cProbeNetObject* hpf = Probe("HPF Stand-in", 20394 - 4096 + 1);
    cProbeNetObject* other = Probe("Other Surface", 200);
    // Four copies of input 7, index 6: highpass value, first value of EQ band 1 (9082 + 20 * 6),
    // type of band 1, and attenuator. The probe stands in for whichever processing object would
    // receive them.
    for (UWORD m : {UWORD(4474 + 6), UWORD(9082 + 120), UWORD(13450 + 6), UWORD(5370 + 6)})
        CreateAssignmentsUtility(kSelector01, m, hpf->GetObjectName(), m, false, 0, 0);
    // A second surface, to see which changes are passed to surfaces other than the sender.
    for (UWORD m : {4096, 4098, 4103, 4104, 4135})
        CreateAssignmentsUtility(kSelector01, m, other->GetObjectName(), m, false, 0, 0);
    // Assignments are only queued until this call, and nothing sent before it would reach either
    // probe.
    LinkAll();

    // Nothing selected: 4096 dropped, 4103 only passed on.
    Send(mSurface, mSel, 4096, Word(9));
    Send(mSurface, mSel, 4103, Word(9));
    EXPECT_TRUE(other->DataReceivedWithMethod(4096).empty());
    EXPECT_EQ(other->DataReceivedWithMethod(4103).size(), 1u);

    SelectStrip(1, 0, 6);
    mSurface->ClearReceived();
    other->ClearReceived();
    // One change has four effects to verify: sent to processing, passed to the other surface, not
    // returned to the sender, and stored in the table for input 6.
    Send(mSurface, mSel, 4098, Word(0x4321));
    EXPECT_EQ(hpf->DataReceivedWithMethod(4474 + 6), std::vector<tBytes>{Word(0x4321)});
    EXPECT_EQ(other->DataReceivedWithMethod(4098), std::vector<tBytes>{Word(0x4321)});
    EXPECT_TRUE(Params(mSurface).empty()) << "echoed to the sender";
    EXPECT_EQ(mSel->GetTableValue(4098, eAudioChannelInput, 6), 0x4321u);
    // Band 1's first value only while band 1 is a bell (type 0).
    FromProcessing(13450 + 6, {2});
    // The type is now 2, so the value must stay away from the equaliser; the other surface still
    // receives it. Setting the type back to 0 lets the same message through.
    Send(mSurface, mSel, 4135, Word(77));
    EXPECT_TRUE(hpf->DataReceivedWithMethod(9082 + 120).empty());
    EXPECT_EQ(other->DataReceivedWithMethod(4135).size(), 1u);
    FromProcessing(13450 + 6, {0});
    Send(mSurface, mSel, 4135, Word(77));
    EXPECT_EQ(hpf->DataReceivedWithMethod(9082 + 120), std::vector<tBytes>{Word(77)});
    // Short payloads and rows a surface may not set are refused.
    ExpectError("Unknown Method: 4166");
    ExpectError("Unknown Method: 4129");
    // The payload has the full five bytes, so it is refused for its method and not for its length.
    Send(mSurface, mSel, 4166, {1, 2, 3, 4, 0});
    Send(mSurface, mSel, 4129, {1});
    // For the short payload the test expects only that the error text contains the selector's
    // name.
    ExpectError(kSelector01);
    Send(mSurface, mSel, 4104, {1});
    EXPECT_TRUE(hpf->DataReceivedWithMethod(5370 + 6).empty());
    // Still the starting value, its two words packed into 32 bits, so the refused message left the
    // table alone.
    EXPECT_EQ(mSel->GetTableValue(4166, eAudioChannelInput, 6), 0x6E009200u);
    // 4108 kept; 4214 ignored.
    Send(mSurface, mSel, 4108, {1});
    Send(mSurface, mSel, 4214, {1});
    EXPECT_TRUE(mSel->GetFlag4108());
}

TEST_F(ChannelSelectorTest, SocketValuesReachEveryChannelOnTheSameSocket)
{
    mCore.mStereo.mStereo[0] = 1; // inputs 1 and 2 paired
    // Inputs 20 and 21 repeat the sockets of the pair. Input 30 has a neighbouring socket and
    // input 31 the same number on an expander, so both must stay untouched. Inputs 40 and 41 have
    // sockets 9 and 8.
    Send(Probe("Patch UI", 1), mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES,
         Entries(128, {{0, {eAudioSourceLocalSocket, 5}}, {1, {eAudioSourceLocalSocket, 6}},
                       {20, {eAudioSourceLocalSocket, 5}}, {21, {eAudioSourceLocalSocket, 6}},
                       {30, {eAudioSourceLocalSocket, 4}}, {31, {eAudioSourceExpander1, 5}},
                       {40, {eAudioSourceLocalSocket, 9}}, {41, {eAudioSourceLocalSocket, 8}}}));
    MakeSelector();
    ConnectSurface();
    SelectStrip(1, 0, 0); // the pair on sockets 5 and 6
    Send(mSurface, mSel, 4103, Word(500));
    // The pair is set as one, so the value covers both its sockets: input 20 gets it through
    // socket 5 and input 21 through socket 6.
    for (int input : {0, 20, 21})
        EXPECT_EQ(mSel->GetTableValue(4103, eAudioChannelInput, UBYTE(input)), 500u) << input;
    EXPECT_EQ(mSel->GetTableValue(4103, eAudioChannelInput, 30), 0u);
    // A socket matches on type and number together; number 5 on expander 1 is a different preamp
    // from local socket 5.
    EXPECT_EQ(mSel->GetTableValue(4103, eAudioChannelInput, 31), 0u);
    // A mono input on socket 9: the converter bypass also reaches socket 8, phantom power does not.
    SelectStrip(1, 0, 40);
    Send(mSurface, mSel, 4109, {1});
    Send(mSurface, mSel, 4105, {1});
    EXPECT_EQ(mSel->GetTableValue(4109, eAudioChannelInput, 41), 1u);
    EXPECT_EQ(mSel->GetTableValue(4105, eAudioChannelInput, 41), 0u);
    EXPECT_EQ(mSel->GetTableValue(4105, eAudioChannelInput, 40), 1u);
}

TEST_F(ChannelSelectorTest, PAFLNumberRelinksAndClearAsksTheDCAObject)
{
    MakeSelector();
    ConnectSurface();
    cProbeNetObject* dca = Probe("DCA Levels and Mutes", 600);
    // ConnectSurface threw away the queue, including this link, so without this call the clear
    // would go nowhere.
    mSel->CreateDCALevelsAndMutesAssignments(0); // the construction's link, made for real this time
    LinkAll();
    // Only a nonzero payload byte triggers the clear. The message that then reaches the DCA object
    // is empty; its method number says which PAFL is meant.
    Send(mSurface, mSel, 4217, {0});
    EXPECT_TRUE(Params(dca).empty());
    Send(mSurface, mSel, 4217, {1});
    EXPECT_EQ(dca->DataReceivedWithMethod(4500), std::vector<tBytes>{tBytes{}});

    dca->ClearReceived();
    Send(mSurface, mSel, 4216, {3});
    // Changing the number only queues the relink, so it has to be carried out before the next
    // clear.
    LinkAll();
    Send(mSurface, mSel, 4217, {1});
    EXPECT_EQ(mSel->GetPAFLNumber(), 3);
    // Exactly one message: had the link to 4500 survived, the clear would arrive there as well as
    // at 4503.
    ASSERT_EQ(Params(dca).size(), 1u);
    EXPECT_EQ(Params(dca)[0].mMethod, 4503);
    // A number past the last PAFL bus would reach another method of the DCA object: refused.
    dca->ClearReceived();
    ExpectError("PAFL number 10 refused");
    Send(mSurface, mSel, 4216, {10});
    // Nothing was queued for the refused number, which would have pointed at 4500 + 10 = 4510. The
    // link to 4503 stays in place, as the next clear shows.
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    Send(mSurface, mSel, 4217, {1});
    EXPECT_EQ(mSel->GetPAFLNumber(), 3);
    ASSERT_EQ(Params(dca).size(), 1u);
    EXPECT_EQ(Params(dca)[0].mMethod, 4503);
}

TEST_F(ChannelSelectorTest, ValueRequestsAnswerForTheSelectedKind)
{
    MakeSelector();
    ConnectSurface();
    cProbeNetObject* asker = Probe("Asking Surface", 200);
    // The arguments are connection, asking object, the method to answer on, and the selector's
    // method wanted. Replies thus arrive under 4100 whatever was asked for.
    auto ask = [&](UWORD source) {
        asker->ClearReceived();
        mSel->UpdateNewObject(0, asker->GetHandle(), 4100, source);
        Pump();
        return asker->DataReceivedWithMethod(4100);
    };
    // Without a selection 4096 still answers with zero, while the highpass value and the graphs
    // give no reply.
    EXPECT_EQ(ask(4096), std::vector<tBytes>{Word(0)});
    EXPECT_TRUE(ask(4098).empty());
    EXPECT_TRUE(ask(4209).empty());
    SelectStrip(2, 0, 1);
    FromProcessing(16938 + 1, {0x70, 0, 0x90, 0, 0});
    EXPECT_EQ(ask(4166), std::vector<tBytes>{(tBytes{0x70, 0, 0x90, 0, 0})});
    // One request yields 28 replies, one per graphic EQ band.
    EXPECT_EQ(ask(4209).size(), 28u);
    EXPECT_EQ(ask(4209)[27].size(), 21u);
    EXPECT_EQ(ask(4210), std::vector<tBytes>{tBytes{0}});
    // Asking for the select method returns the current selection in the layout a surface sends:
    // type, channel, mix.
    EXPECT_EQ(ask(4211), std::vector<tBytes>{(tBytes{2, 0, 1})});
    // Highpass rows have no copy for mixes, so with a mix selected there is nothing to answer
    // with.
    EXPECT_TRUE(ask(4098).empty());
    EXPECT_TRUE(ask(4216).empty());
}

TEST_F(ChannelSelectorTest, APreampRelinkOfTheSelectedChannelResendsThePreampGroup)
{
    Send(Probe("Patch UI", 1), mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES,
         Entries(128, {{5, {eAudioSourceLocalSocket, 5}}}));
    MakeSelector();
    ConnectSurface();
    SelectStrip(1, 0, 5);
    // Relinking the selected input sets the pending mark. The refresh waits until the new socket
    // delivers a value, because the stored ones may belong to the old source.
    mSel->LinkInputMicPre(5, 0);
    EXPECT_TRUE(mSel->IsPreampRefreshPending());
    // The queued links are dropped because the value below is delivered by hand.
    TakeQueued();
    mSurface->ClearReceived();
    FromProcessing(5114 + 5, Word(0x8100));
    EXPECT_FALSE(mSel->IsPreampRefreshPending());
    const std::vector<UWORD> methods = SurfaceMethods();
    // The preamp group of a mono input is 20 messages, the opening part of the selection order
    // without 4096 and 4097. The value that triggered it follows as number 21, hence 4103 at both
    // ends.
    ASSERT_EQ(methods.size(), 21u);
    EXPECT_EQ(methods.front(), 4103);
    EXPECT_EQ(methods.back(), 4103);
    EXPECT_EQ(SurfaceValue(4103), Word(0x8100));
}

// ---- Manager ----

class ChannelSelectorManagerTest : public ChannelSelectorTest
{
protected:
    // The manager leaves the mapper it was given as it goes: it goes before the mapper.
    void DestroyObjects() override
    {
        if (mManagerObject)
            Drop(mManagerObject);
        mManagerObject = nullptr;
        // Runs last, because the objects it destroys include the mapper the manager still uses
        // while it is torn down.
        ChannelSelectorTest::DestroyObjects();
    }
    cChannelSelectorManager* MakeManager()
    {
        mManagerObject = Own(std::make_unique<cChannelSelectorManager>(*mMapper, mOptions, &mCorvex, *mStorage, mCore));
        // The manager creates its first selector during construction, which fills the queue with
        // that selector's links.
        TakeQueued();
        return mManagerObject;
    }
    // A surface's request on `connection`: the slot it was given, 4 for none.
    // The links of a new selector are dropped before anything is delivered.
    int Request(UWORD connection)
    {
        // A connection may hold several slots, so finding its number isn't enough. Comparing with
        // the earlier state picks the slot that was free before: on a second request of connection
        // 7, slot 0 is passed over and slot 1 returned.
        UWORD before[cChannelSelectorManager::kSlots];
        for (int i = 0; i < cChannelSelectorManager::kSlots; ++i)
            before[i] = mManagerObject->GetSlotConnection(i);
        // The handle is a placeholder; the outcome is read from the slots and not from the reply.
        mManagerObject->UpdateNewObject(connection, 0x1234, 4097, 4096);
        TakeQueued();
        for (int i = 0; i < cChannelSelectorManager::kSlots; ++i)
            if (before[i] == cChannelSelectorManager::kFreeSlot && mManagerObject->GetSlotConnection(i) == connection)
                return i;
        return 4;
    }
    // The reply a local surface gets.
    tBytes LocalReply()
    {
        // Created once and reused, so later calls have to clear what earlier ones received.
        cProbeNetObject* asker = mAsker ? mAsker : (mAsker = Probe("Discovery", 10));
        asker->ClearReceived();
        mManagerObject->UpdateNewObject(0, asker->GetHandle(), 4097, 4096);
        TakeQueued();
        const auto replies = asker->DataReceivedWithMethod(4097);
        // Exactly one reply is due, also when no slot is free. The check on the next line avoids
        // indexing an empty vector after a failure.
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? tBytes{} : replies[0];
    }
    cChannelSelectorManager* mManagerObject = nullptr;
    cProbeNetObject* mAsker = nullptr;
};

TEST_F(ChannelSelectorManagerTest, SlotsAreHandedOutAndFreedByConnection)
{
    MakeManager();
    EXPECT_EQ(mMapper->GetChannelSelectorManager(), mManagerObject);
    ASSERT_NE(mManagerObject->GetSelector(0), nullptr);
    EXPECT_STREQ(mManagerObject->GetSelector(0)->GetObjectName(), kSelector01);
    // Further selectors are created when their slot is first requested.
    EXPECT_EQ(mManagerObject->GetSelector(1), nullptr);
    cChannelSelector* first = mManagerObject->GetSelector(0);
    // A local surface uses connection 0 and takes a slot like the others, so it must be released
    // before connection 7 can get slot 0.
    EXPECT_EQ(LocalReply(), tBytes{0});
    mManagerObject->ConnectionTerminated(0);
    EXPECT_EQ(Request(7), 0);
    EXPECT_EQ(mManagerObject->GetSelector(0), first);
    EXPECT_EQ(Request(7), 1); // the same connection takes a second slot
    EXPECT_EQ(Request(8), 2);
    EXPECT_EQ(Request(9), 3);
    EXPECT_STREQ(mManagerObject->GetSelector(3)->GetObjectName(), "Control Surface Channel Selector 04");
    // With all four slots taken the request changes nothing, and a local surface is told so with
    // the number 4.
    EXPECT_EQ(Request(10), 4);
    EXPECT_EQ(LocalReply(), tBytes{4});
    mManagerObject->ConnectionTerminated(42); // holds nothing
    EXPECT_EQ(Request(10), 4);
    cChannelSelector* second = mManagerObject->GetSelector(1);
    // Ending a connection frees every slot it held, here 0 and 1, as the two requests of
    // connection 11 show.
    mManagerObject->ConnectionTerminated(7);
    EXPECT_EQ(mManagerObject->GetSlotConnection(0), cChannelSelectorManager::kFreeSlot);
    EXPECT_EQ(Request(11), 0);
    EXPECT_EQ(Request(11), 1);
    // A freed slot keeps its selector, which serves the next connection, so its links needn't be
    // made again.
    EXPECT_EQ(mManagerObject->GetSelector(1), second);
    TakeQueued();
}

TEST_F(ChannelSelectorManagerTest, ForwardedChangesReachEverySelectorInSlotOrder)
{
    Send(Probe("Patch UI", 1), mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES,
         Entries(128, {{3, {eAudioSourceLocalSocket, 10}}}));
    MakeManager();
    // Takes slot 0, whose selector already exists.
    Request(1);
    Request(2); // creates selector 02
    // What the mapper calls around a patch change of input 4.
    cChannelSelectorPatchLinks* links = mMapper->GetChannelSelectorManager();
    ASSERT_EQ(links, mManagerObject);
    links->LinkInputMicPre(3, 1);
    links->LinkInputMicPre(3, 0);
    std::vector<std::string> gains;
    // Copy 5117 is 5114 + 3, the gain of input 4. Picking one of its three preamp links keeps the
    // expected list short.
    for (const sQueuedLink& l : TakeQueued())
        if (l.mText.find(":5117") != std::string::npos)
            gains.push_back(l.mText + (l.mRemove ? " remove" : " make"));
    const std::string socket = "StageBox Analogue Input, Number 11:4097 > Control Surface Channel Selector ";
    // Each call reaches both selectors before the next call begins, so both old links are removed
    // before either new one is made.
    EXPECT_EQ(gains, (std::vector<std::string>{socket + "01:5117 remove", socket + "02:5117 remove",
                                               socket + "01:5117 make", socket + "02:5117 make"}));

    // A new mixer configuration: mix preamps removed under the old one, processing linked for the new one.
    mCore.mMixer = MakeMixerConfiguration(4, 0, 0, 0, 0, 0, eMainMixNone, 0, 0, 0);
    // The two parts must run in this order, removal first.
    mManagerObject->NewMixerConfigurationPart1();
    mManagerObject->NewMixerConfigurationPart2();
    const auto queued = ByText(TakeQueued());
    // Mix 3 is now the fourth mono group, so each existing selector links its attenuator to copy
    // 19946 + 3.
    for (const char* selector : {kSelector01, "Control Surface Channel Selector 02"})
        EXPECT_EQ(queued.count(LinkText("Digital Attenuator, Mono Group Channel 04 ", 4096, selector, 19946 + 3)), 1u);
    // No surface asked for a third slot, so there is no selector 03 to receive links.
    EXPECT_EQ(queued.count(LinkText("Digital Attenuator, Mono Group Channel 04 ", 4096,
                                    "Control Surface Channel Selector 03", 19946 + 3)), 0u);
}

TEST_F(ChannelSelectorManagerTest, TheBuilderCarriesTheSelectorsLinkBurst)
{
    MakeManager();
    // Each selector queues over ten thousand links; six bursts pass 65535 and the count must not wrap.
    for (int burst = 0; burst < 6; ++burst)
        mManagerObject->GetSelector(0)->CreateStageBoxAssignments();
    // Repeated bursts add up instead of being merged. The count is compared with the real length
    // of the list as well, so a 16-bit total would show up even if it happened to look plausible.
    const ULONG queued = gSystemBuilder->GetQueuedCount();
    EXPECT_GT(queued, 65536u);
    EXPECT_EQ(gSystemBuilder->GetQueuedCommands().size(), size_t(queued));
    TakeQueued();
}

TEST_F(ChannelSelectorTest, AudioSourceAndPreampOptionOfTheSelectedChannel)
{
    // The entry is index 9, that is input 10, and has to be patched before the selector is made.
    Send(Probe("Patch UI", 1), mMapper, M_CHANNEL_MAPPER_INPUT_SOURCES,
         Entries(128, {{9, {eAudioSourceLocalSocket, 33}}}));
    MakeSelector();
    ConnectSurface();
    // With no channel selected the source reads as none with number 0, and the preamp option as
    // on.
    EXPECT_EQ(mSel->GetAudioSource(), sAudioSource(eAudioSourceNone, 0));
    EXPECT_TRUE(mSel->GetPreampOnSurfaceOption());
    // The option manager has one parameter per input, counted from 4096. Setting 1 for input 10
    // turns its preamp option off, while input 9, never set, keeps it on.
    Send(mSurface, mOptions, 4096 + 9, {1}); // input 10's trim on the surface
    SelectStrip(1, 0, 9);
    EXPECT_EQ(mSel->GetAudioSource(), sAudioSource(eAudioSourceLocalSocket, 33));
    EXPECT_FALSE(mSel->GetPreampOnSurfaceOption());
    SelectStrip(1, 0, 8);
    EXPECT_TRUE(mSel->GetPreampOnSurfaceOption());
    // A select shorter than its three bytes changes nothing.
    ExpectError("Message too short");
    // Had the two bytes been read as a selection, the type would have changed to a mix. Input 9
    // stays selected instead.
    Send(mSurface, mSel, 4211, {2, 0});
    EXPECT_EQ(mSel->GetSelectedChannel(), 8);
    EXPECT_EQ(mSel->GetSelectedType(), eAudioChannelInput);
}
