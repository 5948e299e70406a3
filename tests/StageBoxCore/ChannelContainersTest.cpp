/*
 * Builds whole input and mix channels on the recorded hardware and checks them as containers: the
 * names and addresses they give their blocks, which blocks a reset, a recall filter or an
 * assignment reaches, what survives a rebuild, and how many parameters the objects register. A
 * test makes a channel, fetches a block through its driver, then sends it messages from a probe or
 * calls the channel itself. Results are read from the block, from the FPGA writes in mSink or from
 * the count of logged errors. Channels are built on the storage image, so they are destroyed
 * before it is reopened.
 */
#include "KRX/StageBox/Core/Channels/ChannelDelayDrivers.h"
#include "KRX/StageBox/Core/Channels/InputChannel.h"
#include "KRX/StageBox/Core/Channels/MixChannel.h"
#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"
#include "KRX/StageBox/Core/FPGADelayUnit.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"
#include "KRX/StageBox/Core/Processing/Delay.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "KRX/StageBox/Core/Processing/DirectOutput.h"
#include "KRX/StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "KRX/StageBox/Core/Processing/InsertIntermediate.h"
#include "KRX/StageBox/Core/Processing/PEQAttributesNetObject.h"
#include "KRX/StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectIntermediate.h"
#include "KRX/StageBox/Core/Processing/DirectOutputDriver.h"
#include "KRX/StageBox/Core/Processing/Gate.h"
#include "KRX/StageBox/Core/Processing/GateDriver.h"
#include "KRX/StageBox/Core/Processing/GraphicEqDriver.h"
#include "KRX/StageBox/Core/Processing/HighPassFilterDriver.h"
#include "KRX/StageBox/Core/Processing/InsertDriver.h"
#include "KRX/StageBox/Core/Processing/InsertNetObject.h"
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"
#include "KRX/StageBox/Core/Processing/ParametricEQDriver.h"
#include "KRX/StageBox/Core/Processing/PreampModel.h"
#include "KRX/StageBox/Core/Processing/ProcessingOrderingSelect.h"
#include "KRX/StageBox/Core/Processing/SideChainSelect.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectDriver.h"
#include "KRX/StageBox/Core/Processing/StereoImage.h"

#include "ChannelMapperTestSupport.h"

namespace {

class ChannelContainersTest : public ChannelMapperTest
{
protected:
    // The base class goes first because the delay unit is built on mFDSP.
    void SetUp() override
    {
        ChannelMapperTest::SetUp();
        mDelayUnit = std::make_unique<cFPGADelayUnit>(mFDSP.get());
        Build();
    }
    // Channels are given the plain pointer of the delay unit, so the unit is kept until the base
    // TearDown has run.
    void TearDown() override
    {
        ChannelMapperTest::TearDown();
        mDelayUnit.reset();
    }
    // Makes the input channel with the zero-based number given and hands its ownership to the
    // fixture. The mixer probe gets this channel's fader (0x8000, the word for a gain of 0) and
    // mute (0) before the channel is built, so that the direct output finds both parameters when
    // links are made. A test that skips LinkAll can still use the channel for direct calls and
    // messages.
    cInputChannel* Input(UBYTE channel)
    {
        // The direct output links to the input mixer's fader and mute.
        if (!mInputMixer)
            mInputMixer = Probe("Input Mixer", 0x2200);
        mInputMixer->SetParameter(UWORD(cDirectOutput::kInputMixerFader + channel), Word(0x8000), false);
        mInputMixer->SetParameter(UWORD(cDirectOutput::kInputMixerMute + channel), {0}, false);
        return Own(std::make_unique<cInputChannel>(channel, *mStorage, mInput.get(), mDelayUnit.get(), mMapper));
    }
    std::unique_ptr<cFPGADelayUnit> mDelayUnit;
    // Made by the first Input call and shared by later ones, since the parameters of different
    // channels lie side by side: channel 127 uses kInputMixerFader + 127.
    cProbeNetObject* mInputMixer = nullptr;
};

// One expected name and the way to the block that must carry it. The getter takes the channel as
// an argument, so the table itself is not tied to a channel object.
struct sChainRow
{
    const char* mName;
    std::function<const cNetObject*(const cInputChannel&)> mObject;
};

TEST_F(ChannelContainersTest, AnInputChannelBuildsItsChainUnderItsNames)
{
    // Channel numbers count from 0 in the code and from 1 in the names, so 127 must appear as 128.
    // It is also the highest input, which shows that three digits fit.
    cInputChannel* last = Input(127);
    LinkAll();
    const sChainRow rows[] = {
        {"Preamp Model Input Channel 128", [](const cInputChannel& c) { return c.GetPreampModelDriver()->GetAudioObject(); }},
        {"Stereo Image Input Channel 128", [](const cInputChannel& c) { return c.GetStereoImageDriver()->GetAudioObject(); }},
        {"Digital Attenuator Input Channel 128", [](const cInputChannel& c) { return c.GetTrimDriver()->GetAudioObject(); }},
        {"Highpass Filter Input Channel 128", [](const cInputChannel& c) { return c.GetHighPassFilterDriver()->GetAudioObject(); }},
        {"Lowpass Filter Input Channel 128", [](const cInputChannel& c) { return c.GetLowPassFilterDriver()->GetAudioObject(); }},
        {"SCF Gate, Input Channel 128", [](const cInputChannel& c) { return c.GetGateSideChainFilterDriver()->GetAudioObject(); }},
        {"Gate, Input Channel 128", [](const cInputChannel& c) { return c.GetGateDriver()->GetAudioObject(); }},
        {"Parametric EQ, Input Channel 128", [](const cInputChannel& c) { return c.GetParametricEQDriver()->GetAudioObject(); }},
        {"Compressor, Input Channel 128", [](const cInputChannel& c) { return c.GetCompressorDriver()->GetAudioObject(); }},
        {"Direct Output, Input Channel 128", [](const cInputChannel& c) { return c.GetDirectOutputDriver()->GetAudioObject(); }},
        {"Insert 1, Input Channel 128", [](const cInputChannel& c) { return c.GetInsert1Driver()->GetAudioObject(); }},
        {"Insert 2, Input Channel 128", [](const cInputChannel& c) { return c.GetInsert2Driver()->GetAudioObject(); }},
        {"Gate side chain source, Input Channel 128", [](const cInputChannel& c) { return c.GetGateSideChainSourceDriver()->GetAudioObject(); }},
        {"Compressor side chain source, Input Channel 128", [](const cInputChannel& c) { return c.GetCompressorSideChainSourceDriver()->GetAudioObject(); }},
        {"Processing Ordering Select, Input Channel 128", [](const cInputChannel& c) { return c.GetProcessingOrderingDriver()->GetAudioObject(); }},
        {"Delay, Input Channel 128", [](const cInputChannel& c) { return c.GetDelayDriver()->GetAudioObject(); }},
    };
    for (const sChainRow& row : rows)
        EXPECT_STREQ(row.mObject(*last)->GetObjectName(), row.mName);
    // The low-pass filter and the gate's side-chain filter are parametric EQ objects too, told
    // apart by their set-up. The static_cast is unchecked, so these lines hold only while both
    // drivers keep a cParametricEQ.
    EXPECT_EQ(static_cast<cParametricEQ*>(last->GetLowPassFilterDriver()->GetAudioObject())->GetBand(0).mType, 3);
    EXPECT_EQ(static_cast<cParametricEQ*>(last->GetGateSideChainFilterDriver()->GetAudioObject())->GetBandCount(), 2);

    // Addresses: insert 2 is insert 1 plus one; the delay goes to the channel's own line.
    mSink.Clear();
    last->GetInsert2Driver()->SetBypassAndLevel(true, false, true);
    // The base addresses come from the input processor itself, so the test pins the offset of
    // insert 2 and not the address map. ExpectWrites also compares the order: return, send, then
    // bypass.
    const UWORD ret = mInput->GetInsertReturnParameterBase(127), send = mInput->GetInsertSendParameterBase(127),
                bypass = mInput->GetInsertBypassParameterBase(127);
    ExpectWrites(Writes(eFPGAInputProcessor), {W(UWORD(ret + 1), {0x04000000}), W(UWORD(send + 1), {0x40000000}),
                                               W(UWORD(bypass + 1), {0})});
    // The insert writes are cleared away first, so the single delay entry below can come from
    // SetDelay alone. The amount is its first data word, unscaled: 480 in, 480 out.
    mSink.Clear();
    last->GetDelayDriver()->SetDelay(480);
    ASSERT_EQ(Writes(eFPGADelayUnit).size(), 1u);
    EXPECT_EQ(Writes(eFPGADelayUnit)[0].mData.at(0), 480u);
    // This driver is never handed mDelayUnit, so it has no line to write to. SetDelay must cope
    // with that and queue nothing, which is why the writes are fetched without naming a processor.
    cInputDelayDriver loose("Delay, Nowhere", 0, nullptr, 0, *mStorage);
    mSink.Clear();
    loose.SetDelay(100);
    EXPECT_TRUE(mSink.FDSPWrites().empty());

    // The stereo image knows the first and second channel of a pair.
    cInputChannel* first = Input(0);
    // Links are made again because the second channel was added after the first LinkAll. Its name
    // shows the padding: number 0 becomes 01, with two digits at least.
    LinkAll();
    EXPECT_STREQ(first->GetPreampModelDriver()->GetAudioObject()->GetObjectName(), "Preamp Model Input Channel 01");
}

TEST_F(ChannelContainersTest, InputChannelOperationsReachTheRightBlocks)
{
    // Channel 6 is picked so that its own strip, the default side-chain source, differs from the
    // numbers 20 and 30 sent below.
    cInputChannel* channel = Input(6);
    cProbeNetObject* ui = Probe("Chain UI", 0);
    auto* gateSource = static_cast<cSideChainSelect*>(channel->GetGateSideChainSourceDriver()->GetAudioObject());
    auto* trim = static_cast<cDigitalAttenuator*>(channel->GetTrimDriver()->GetAudioObject());
    auto* order = static_cast<cProcessingOrderingSelect*>(channel->GetProcessingOrderingDriver()->GetAudioObject());
    // Moves the gate's source away from its default to number 20. Later checks look for this 20 to
    // tell whether a recall or a reset has touched the block.
    Send(ui, gateSource, cSideChainSelect::kSource, {1, 20});

    // Only the dynamics are protected: the side-chain source ignores a recall, the order follows it.
    sInputSceneSafeRecallFilter filter;
    filter.mFlag[sInputSceneSafeRecallFilter::eDynamics] = true;
    channel->RecallFilterChanged(filter);
    EXPECT_TRUE(static_cast<cGate*>(channel->GetGateDriver()->GetAudioObject())->GetRecallFilter());
    EXPECT_FALSE(trim->GetRecallFilter());
    EXPECT_FALSE(static_cast<cDelay*>(channel->GetDelayDriver()->GetAudioObject())->GetRecallFilter());
    // The last byte is the source number the recall would set. If the filter failed to reach this
    // block, GetSource would give 30 instead of 20.
    Send(ui, gateSource, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1, 30});
    EXPECT_EQ(gateSource->GetSource().mNumber, 20);
    // The ordering block has no flag of its own, so the recall gets through and the final 0 turns
    // GetPEQComp to false. That also gives Reset something to restore further down.
    Send(ui, order, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0});
    EXPECT_FALSE(order->GetPEQComp());

    // Reset restores the chain but leaves the side-chain sources; only UpdateSidecChainSources resets them.
    channel->Reset();
    Pump();
    EXPECT_TRUE(order->GetPEQComp());
    EXPECT_EQ(gateSource->GetSource().mNumber, 20);
    // After this call the source is the channel's own strip again, input 6. A caller that wants a
    // complete default state therefore needs this call as well as Reset.
    channel->UpdateSidecChainSources(true);
    EXPECT_EQ(gateSource->GetSource(), sChannelStripKey(eInputChannelStrip, 6));

    // The right channel of a pair keeps quiet.
    channel->SetAudioObjectsAllowInformOtherObjects(false);
    // The switch governs reporting, not processing: a block with it off still takes new values and
    // writes them to the hardware. It has to reach the whole chain, because a block left out would
    // go on reporting beside its partner channel.
    EXPECT_FALSE(trim->mAllowInformOtherObjects);
    EXPECT_FALSE(static_cast<cAudioObject*>(channel->GetParametricEQDriver()->GetAudioObject())->mAllowInformOtherObjects);
    // The element type is spelled out because the getters return different driver classes, from
    // which a bare braced list could not deduce a common type.
    for (const cAudioDriver* driver :
         std::initializer_list<const cAudioDriver*>{channel->GetHighPassFilterDriver(), channel->GetLowPassFilterDriver(),
                                                    channel->GetGateSideChainFilterDriver(), channel->GetGateDriver(),
                                                    channel->GetCompressorDriver(), channel->GetDelayDriver()})
        EXPECT_FALSE(static_cast<cAudioObject*>(driver->GetAudioObject())->mAllowInformOtherObjects)
            << driver->GetAudioObject()->GetObjectName();

    // Insert 1 is checked as well, since a mix-up of the two inserts would otherwise pass
    // unnoticed.
    channel->AssignInsert2(true);
    EXPECT_TRUE(static_cast<cInsertNetObject*>(channel->GetInsert2Driver()->GetAudioObject())->IsAssigned());
    EXPECT_FALSE(static_cast<cInsertNetObject*>(channel->GetInsert1Driver()->GetAudioObject())->IsAssigned());
}

TEST_F(ChannelContainersTest, MixChannelsNameTheirBlocksAndStartFromDefaultsFromTheThreshold)
{
    // The first argument is the mix and the fourth the zero-based number within its kind: mix 6 is
    // the first mono aux, hence 01. The 64 is the threshold from which mixes start from defaults;
    // as the mixes here end at 63, all of them lie below it.
    auto* aux = Own(std::make_unique<cMixChannel>(6, nullptr, *mStorage, 0, "Mono Aux", mMix.get(), mDelayUnit.get(),
                                                  mMapper, 64, ""));
    // The blank after the number is part of the name. Whoever links to the block must spell it the
    // same way, as the graphic EQ intermediate in the parameter test does.
    EXPECT_STREQ(aux->GetParametricEQDriver()->GetAudioObject()->GetObjectName(), "Parametric EQ, Mono Aux Channel 01 ");
    EXPECT_STREQ(aux->GetGraphicEqDriver()->GetAudioObject()->GetObjectName(), "Graphic EQ, Mono Aux Channel 01 ");
    EXPECT_STREQ(aux->GetDelayDriver()->GetAudioObject()->GetObjectName(), "Mix Delay, Mono Aux Channel 01 ");
    EXPECT_STREQ(aux->GetTrimDriver()->GetAudioObject()->GetObjectName(), "Digital Attenuator, Mono Aux Channel 01 ");
    EXPECT_STREQ(aux->GetInsertDriver()->GetAudioObject()->GetObjectName(), "Insert, Mono Aux Channel 01 ");
    EXPECT_STREQ(aux->GetSideChainSourceDriver()->GetAudioObject()->GetObjectName(),
                 "Compressor side chain source, Mono Aux Channel 01 ");
    EXPECT_STREQ(aux->GetCompressorDriver()->GetAudioObject()->GetObjectName(), "Compressor, Mono Aux Channel 01 ");
    // The last argument closes the name, which keeps the two sides of a stereo mix apart.
    auto* right = Own(std::make_unique<cMixChannel>(3, nullptr, *mStorage, 0, "Stereo Group", mMix.get(),
                                                    mDelayUnit.get(), mMapper, 64, "Right"));
    EXPECT_STREQ(right->GetCompressorDriver()->GetAudioObject()->GetObjectName(), "Compressor, Stereo Group Channel 01 Right");

    // Mix 63 delays on line 191.
    auto* last = Own(std::make_unique<cMixChannel>(63, nullptr, *mStorage, 63, "Unused", mMix.get(), mDelayUnit.get(),
                                                   mMapper, 64, ""));
    mSink.Clear();
    last->GetDelayDriver()->SetDelay(96);
    const auto written = Writes(eFPGADelayUnit);
    mSink.Clear();
    mDelayUnit->WriteDelayAmount(191, 96);
    EXPECT_EQ(written, Writes(eFPGADelayUnit)) << "line 128 + 63";

    // External input mute writes without touching the stored trim.
    auto* trim = static_cast<cDigitalAttenuator*>(aux->GetTrimDriver()->GetAudioObject());
    // The gain is read before the mute, so the comparison holds whatever value the trim started
    // with.
    const GAIN stored = trim->GetGain();
    mSink.Clear();
    aux->MuteExternalInput(-16384);
    EXPECT_FALSE(Writes(eFPGAMixProcessor).empty());
    EXPECT_EQ(trim->GetGain(), stored);

    // Rebuilt after a configuration change: the threshold and later start from defaults.
    cProbeNetObject* ui = Probe("Mix UI", 0);
    // Leaves a trace in the stored state: a trim of -1024 and a bypassed EQ. The bypass is what
    // the rebuilt channels are checked for.
    Send(ui, trim, 4096, Word(0x8000 - 1024));
    auto* eq = static_cast<cParametricEQ*>(aux->GetParametricEQDriver()->GetAudioObject());
    Send(ui, eq, M_EQ_BYPASS, {1});
    // Plays a restart. The channels go first, as they were built on the storage that OpenStorage
    // replaces, and Build then sets up the mapper network afresh. All pointers taken so far, such
    // as aux, trim, eq and ui, are dangling from here on.
    mOwned.clear();
    mProbes.clear();
    OpenStorage();
    Build();
    // Mixes 6 and 3 are both below the threshold 7, so they load what was stored.
    Own(std::make_unique<cMixChannel>(6, nullptr, *mStorage, 0, "Mono Aux", mMix.get(), mDelayUnit.get(), mMapper, 7,
                                      ""));
    Own(std::make_unique<cMixChannel>(3, nullptr, *mStorage, 0, "Stereo Group", mMix.get(), mDelayUnit.get(), mMapper,
                                      7, "Right"));
    auto* kept = Own(std::make_unique<cMixChannel>(63, nullptr, *mStorage, 63, "Unused", mMix.get(), mDelayUnit.get(),
                                                   mMapper, 63, ""));
    (void)kept;
    // A second restart with the same threshold: the bypass must still be there, which shows that
    // the rebuild before it loaded the state without wiping it in the image.
    mOwned.clear();
    OpenStorage();
    Build();
    auto* again = Own(std::make_unique<cMixChannel>(6, nullptr, *mStorage, 0, "Mono Aux", mMix.get(), mDelayUnit.get(),
                                                    mMapper, 7, ""));
    EXPECT_TRUE(static_cast<cParametricEQ*>(again->GetParametricEQDriver()->GetAudioObject())->IsBypassed())
        << "mix 6 below the threshold 7 keeps its state";
    mOwned.clear();
    OpenStorage();
    Build();
    // Same mix and same image, but the threshold is now 6. The limit itself counts as changed: 6
    // is below 7 and was kept, 6 is not below 6 and is reset, so the EQ comes up without its
    // bypass.
    auto* reset = Own(std::make_unique<cMixChannel>(6, nullptr, *mStorage, 0, "Mono Aux", mMix.get(), mDelayUnit.get(),
                                                    mMapper, 6, ""));
    EXPECT_FALSE(static_cast<cParametricEQ*>(reset->GetParametricEQDriver()->GetAudioObject())->IsBypassed())
        << "mix 6 at the threshold starts from defaults";

    // One flag is set and two blocks are checked, so a filter that protected the whole mix would
    // fail on the compressor.
    sMixSceneSafeRecallFilter filter;
    filter.mFlag[sMixSceneSafeRecallFilter::eGEQ] = true;
    reset->RecallFilterChanged(filter);
    EXPECT_TRUE(static_cast<cGraphicEq*>(reset->GetGraphicEqDriver()->GetAudioObject())->GetRecallFilter());
    EXPECT_FALSE(static_cast<cCompressor*>(reset->GetCompressorDriver()->GetAudioObject())->GetRecallFilter());
}

TEST_F(ChannelContainersTest, EveryObjectRegistersItsParameters)
{
    // This channel and the mono group mix stay alive through the test because the intermediates in
    // the table name their blocks as link targets.
    cInputChannel* channel = Input(0);
    auto* mix = Own(std::make_unique<cMixChannel>(0, nullptr, *mStorage, 0, "Mono Group", mMix.get(), mDelayUnit.get(),
                                                  mMapper, 64, ""));
    // The sample period in seconds, passed along with the matching rate of 96000.
    const double period = 1.0 / 96000.0;
    // Pairs an object with the number of parameters it must register; adding a parameter to a
    // block means changing its row. For the parametric EQ intermediates the count follows the
    // number of bands, the second argument, as 8 per band plus 6: 4 bands give 38, 2 give 22 and 1
    // gives 14.
    std::vector<std::pair<const cNetObject*, int>> counts = {
        {mMapper, 193},
        {mMapper->GetOutputPolarity(), 96},
        {channel->GetPreampModelDriver()->GetAudioObject(), 9},
        {channel->GetStereoImageDriver()->GetAudioObject(), 2},
        {channel->GetHighPassFilterDriver()->GetAudioObject(), 1},
        {channel->GetParametricEQDriver()->GetAudioObject(), 3},
        {channel->GetInsert1Driver()->GetAudioObject(), 3},
        {channel->GetGateSideChainSourceDriver()->GetAudioObject(), 1},
        {channel->GetProcessingOrderingDriver()->GetAudioObject(), 1},
        {mix->GetGraphicEqDriver()->GetAudioObject(), 35},
        {Own(std::make_unique<cParametricEqIntermediate>("Parametric EQ, Input Channel 01 - Intermediate", 4,
                                                        "Parametric EQ, Input Channel 01", nullptr, 1.0, false, true,
                                                        nullptr, 96000.0, period, 0x10000000)), 38},
        {Own(std::make_unique<cParametricEqIntermediate>("Lowpass Filter Input Channel 01 - Intermediate", 1,
                                                        "Lowpass Filter Input Channel 01", nullptr, 1.0, false, true,
                                                        nullptr, 96000.0, period, 0x10000000)), 14},
        {Own(std::make_unique<cParametricEqIntermediate>("SCF Gate, Input Channel 01 - Intermediate", 2,
                                                        "SCF Gate, Input Channel 01", nullptr, 1.0, false, true, nullptr,
                                                        96000.0, period, 0x10000000)), 22},
        {Own(std::make_unique<cGraphicEqIntermediate>("Graphic EQ, Mix Channel 01 - Intermediate", 28,
                                                     "Graphic EQ, Mono Group Channel 01 ", nullptr)), 119},
        {Own(std::make_unique<cHighPassFilterIntermediate>("Highpass Filter Input Channel 01 - Intermediate",
                                                          "Highpass Filter Input Channel 01", nullptr, 1.0)), 4},
        {Own(std::make_unique<cInsertIntermediate>("Insert 1, Input Channel 01 - Intermediate",
                                                  "Insert 1, Input Channel 01", nullptr)), 3},
        {Own(std::make_unique<cSideChainSelectIntermediate>("SC Select Gate, Input Channel 01 - Intermediate",
                                                           "Gate side chain source, Input Channel 01", nullptr)), 1},
        {Own(std::make_unique<cPreampModelIntermediate>("Preamp Model Input Channel 01 - Intermediate",
                                                       "Preamp Model Input Channel 01", nullptr)), 9},
        {Own(std::make_unique<cPreAmpOptionManager>(*mStorage)), 128},
        {Own(std::make_unique<cPEQAttributesNetObject>("Input Type PEQ Attributes", *mStorage, false)), 1},
    };
    for (const auto& c : counts)
        EXPECT_EQ(c.first->GetNumberOfParameters(), c.second) << c.first->GetObjectName();
    // Links are made last, once the intermediates and the blocks they name all exist.
    LinkAll();
}


// A block for the recall table: a label for failure messages, a getter for the object and the
// index of the one flag that protects it. An index of -1 matches no flag, so such a block must
// follow a recall under all of them.
struct sFilterRow
{
    const char* mBlock;
    std::function<const cNetObject*()> mObject;
    int mFlag;
};


// A block under its recall filter ignores a scene recall (method 14) altogether: an empty
// block, which it would otherwise refuse as too short, leaves no trace.
class ChannelRecallFilterTest : public ChannelContainersTest
{
protected:
    // Sends the object an empty recall and compares the number of its too-short errors before and
    // after; an unchanged number means it was ignored. The quotes around the name keep errors of
    // an object with a longer name, such as channel 128 beside channel 12, out of the count. mUI
    // must be set and the error allowed beforehand, as ExpectEachFlagProtectsItsBlocks does.
    bool IgnoresRecall(const cNetObject* object)
    {
        const std::string fragment = std::string("Message too short: \"") + object->GetObjectName() + "\"";
        const int before = ErrorCount(fragment);
        Send(mUI, object, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {});
        return ErrorCount(fragment) == before;
    }
    // Sets one flag at a time and tries all rows against it, so both a block that lacks its
    // protection and one protected by a foreign flag are found. It works for input and mix
    // channels alike because both filter types offer mFlag and eCount.
    template <typename tFilter, typename tChannel>
    void ExpectEachFlagProtectsItsBlocks(tChannel* channel, const std::vector<sFilterRow>& rows)
    {
        AllowError("Message too short");
        // Blocks may also complain about the version of an empty recall. Those messages are
        // allowed so that they do not fail the test; the verdict rests on the too-short error
        // alone.
        for (const char* refusal : {"Mismatched version numbers", "PEQ - Mismatch version numbers", "Unknown version",
                                    "insert version mismatch", "Invalid version number", "Version number mismatch",
                                    "Direct output version mismatch", "Processing Order Select Version Mismatch"})
            AllowError(refusal);
        mUI = Probe("Recall", 0);
        for (int flag = 0; flag < tFilter::eCount; ++flag) {
            // A fresh filter in each round leaves one flag set. Flags carried over from earlier
            // rounds would keep their blocks protected and break the comparison below.
            tFilter filter;
            filter.mFlag[flag] = true;
            channel->RecallFilterChanged(filter);
            for (const sFilterRow& row : rows)
                EXPECT_EQ(IgnoresRecall(row.mObject()), row.mFlag == flag) << row.mBlock << ", flag " << flag;
        }
    }
    // The sender of the recalls; null until ExpectEachFlagProtectsItsBlocks makes the probe.
    cProbeNetObject* mUI = nullptr;
};

TEST_F(ChannelRecallFilterTest, EachInputFlagProtectsItsOwnBlocksAndNoOthers)
{
    using F = sInputSceneSafeRecallFilter;
    cInputChannel* c = Input(3);
    // Turns a driver into a getter for its object. The driver pointer is captured by value, so the
    // getter remains usable after the outer call returns, as long as the channel lives.
    auto of = [](const cAudioDriver* driver) { return [driver] { return static_cast<const cNetObject*>(driver->GetAudioObject()); }; };
    // Some flags cover several blocks: eHPF holds both the high-pass and the low-pass filter, and
    // eDynamics the gate, the compressor, the side-chain filter and both side-chain sources. With
    // eHPF set, for example, exactly two rows must ignore the recall. The processing ordering has
    // -1 and must react in all rounds.
    ExpectEachFlagProtectsItsBlocks<F>(
        c, {{"parametric EQ", of(c->GetParametricEQDriver()), F::ePEQ},
            {"stereo image", of(c->GetStereoImageDriver()), F::eStereoImage},
            {"preamp model", of(c->GetPreampModelDriver()), F::ePreampModel},
            {"trim", of(c->GetTrimDriver()), F::eTrim},
            {"high-pass filter", of(c->GetHighPassFilterDriver()), F::eHPF},
            {"low-pass filter", of(c->GetLowPassFilterDriver()), F::eHPF},
            {"gate side-chain filter", of(c->GetGateSideChainFilterDriver()), F::eDynamics},
            {"gate", of(c->GetGateDriver()), F::eDynamics},
            {"compressor", of(c->GetCompressorDriver()), F::eDynamics},
            {"direct output", of(c->GetDirectOutputDriver()), F::eDirectOut},
            {"gate side-chain source", of(c->GetGateSideChainSourceDriver()), F::eDynamics},
            {"compressor side-chain source", of(c->GetCompressorSideChainSourceDriver()), F::eDynamics},
            {"insert 1", of(c->GetInsert1Driver()), F::eInsert},
            {"insert 2", of(c->GetInsert2Driver()), F::eInsert},
            {"delay", of(c->GetDelayDriver()), F::eDelay},
            {"processing ordering", of(c->GetProcessingOrderingDriver()), -1}});
}

TEST_F(ChannelRecallFilterTest, EachMixFlagProtectsItsOwnBlocksAndNoOthers)
{
    using F = sMixSceneSafeRecallFilter;
    // The threshold of 64 plays no part here; the recall filter is set anew in each round.
    auto* c = Own(std::make_unique<cMixChannel>(6, nullptr, *mStorage, 0, "Mono Aux", mMix.get(), mDelayUnit.get(),
                                                mMapper, 64, ""));
    auto of = [](const cAudioDriver* driver) { return [driver] { return static_cast<const cNetObject*>(driver->GetAudioObject()); }; };
    // On a mix the trim belongs to the external input and has that flag, while eDynamics covers
    // the compressor together with its side-chain source. All rows name a flag, so no block here
    // is left without protection.
    ExpectEachFlagProtectsItsBlocks<F>(c, {{"parametric EQ", of(c->GetParametricEQDriver()), F::ePEQ},
                                           {"trim", of(c->GetTrimDriver()), F::eExternalInputTrim},
                                           {"graphic EQ", of(c->GetGraphicEqDriver()), F::eGEQ},
                                           {"compressor", of(c->GetCompressorDriver()), F::eDynamics},
                                           {"side-chain source", of(c->GetSideChainSourceDriver()), F::eDynamics},
                                           {"insert", of(c->GetInsertDriver()), F::eInsert},
                                           {"delay", of(c->GetDelayDriver()), F::eDelay}});
}

} // namespace
