/*
 * Checks how the metering repeater turns a PAFL bus number into meter indexes, tracks the selected
 * channel and keeps its ballistics in a storage image. A probe's messages set the bus, the
 * selection and the hold time, while mixer and input configurations come in by direct calls.
 * Indexes and stereo state depend on both, so the tests give a configuration before the messages
 * that rely on it. The image is a file, closed each time before it is opened again.
 */
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Metering/SurfaceMeteringRepeater.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <memory>

class SurfaceMeteringRepeaterTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        Create(true);
        mSender = std::make_unique<cProbeNetObject>("Repeater Test Sender");
    }
    // Calling this again acts as a restart: the repeater goes before the image it was built on,
    // and both are gone before the file is reopened. With clear false the stored contents stay.
    void Create(bool clear)
    {
        mRepeater.reset();
        mImage.reset();
        mImage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x1000, clear, true);
        mRepeater = std::make_unique<cSurfaceMeteringRepeater>("Metering Repeater", mImage.get());
    }
    void DestroyObjects() override
    {
        mRepeater.reset();
        mImage.reset();
        mSender.reset();
    }
    void Send(UWORD method, const std::vector<UBYTE>& data)
    {
        mSender->Send(0, mRepeater->GetHandle(), method, data);
        Pump();
    }

    // Declared before the repeater, so it is destroyed after it by default.
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::unique_ptr<cSurfaceMeteringRepeater> mRepeater;
    std::unique_ptr<cProbeNetObject> mSender;
};

// PAFL 0 and 1 read the monitor points 16 x p and 16 x p + 1; higher PAFL
// buses follow the mixes' post-fader points, and an index past the 64 mixes
// marks no meter instead of wrapping onto another mix.
TEST_F(SurfaceMeteringRepeaterTest, PAFLPeakIndexesStayInsideTheirTable)
{
    // mMixTable tells which table the two indexes refer to: false for the monitor points, true for
    // the mixes.
    struct sCase {
        const char* mWhat;
        sMixerConfigurationSettings mMixer;
        UBYTE mPAFL;
        bool mMixTable;
        UBYTE mLeft;
        UBYTE mRight;
    };
    const UBYTE none = cSurfaceMeteringRepeater::kNoMeter;
    // 2 + 1 + 2 + 2 x (1 + 1 + 1) + 2 mains = 13 mix channels.
    const sMixerConfigurationSettings small = MakeMixerConfiguration(2, 1, 1, 1, 2, 1, eMainMixLR, 4, 0, 0);
    // 16 + 2 x 20 + 2 mains = 58 mix channels.
    const sMixerConfigurationSettings large = MakeMixerConfiguration(16, 8, 0, 4, 0, 8, eMainMixLR, 4, 0, 0);
    // From PAFL 2 up the left index is the mix count + 2 x PAFL, and the right one follows it: 13
    // + 4 = 17, 13 + 18 = 31, 58 + 4 = 62. With 58 mixes PAFL 3 reaches 64, the first index past
    // the table, so both sides become kNoMeter.
    const std::vector<sCase> cases = {
        {"PAFL 0", small, 0, false, 0, 1},
        {"PAFL 1", small, 1, false, 16, 17},
        {"PAFL 2 after 13 mixes", small, 2, true, 17, 18},
        {"PAFL 9 after 13 mixes", small, 9, true, 31, 32},
        {"PAFL 2 after 58 mixes", large, 2, true, 62, 63},
        {"PAFL 3 after 58 mixes: both past the table", large, 3, true, none, none},
        {"PAFL 9 after 58 mixes", large, 9, true, none, none},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mRepeater->NewMixerConfiguration(c.mMixer);
        Send(cMeteringRepeaterBase::M_PAFL_NUMBER, {c.mPAFL});
        EXPECT_EQ(c.mPAFL, mRepeater->GetPAFLNumber());
        EXPECT_EQ(c.mMixTable, mRepeater->IsPAFLMeterInMixTable());
        EXPECT_EQ(c.mLeft, mRepeater->GetPAFLMeterIndex(0));
        EXPECT_EQ(c.mRight, mRepeater->GetPAFLMeterIndex(1));
    }
    // A new configuration moves the indexes of the PAFL bus in force.
    mRepeater->NewMixerConfiguration(small);
    Send(cMeteringRepeaterBase::M_PAFL_NUMBER, {2});
    // No PAFL message follows, so the index has to be worked out again from the kept number: 13 +
    // 4 = 17 becomes 58 + 4 = 62.
    mRepeater->NewMixerConfiguration(large);
    EXPECT_EQ(62, mRepeater->GetPAFLMeterIndex(0));
}

// The channel select switch sets the selection by strip type and answers on
// the two selected gain-reduction parameters; a short message is refused.
TEST_F(SurfaceMeteringRepeaterTest, ChannelSelectSwitchSetsTheSelection)
{
    sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 1, 0, 0, 0, 0, eMainMixLR, 1, 0, 0);
    mRepeater->NewMixerConfiguration(mixer);
    sInputConfigurationSettings inputs;
    // Stereo is held per pair of inputs: entry 3 covers inputs 6 and 7, so input 7 is stereo below
    // while input 5, in entry 2, is not.
    inputs.mIPStereoConfiguration.mStereo[3] = 1;
    mRepeater->NewInputConfiguration(inputs);
    cProbeNetObject gate("Selected Gate Probe"), comp("Selected Comp Probe");
    CreateAssignmentsUtility("Metering Repeater", cMeteringRepeaterBase::M_SEL_GATE_GR, "Selected Gate Probe", 0x1000,
                             false, 0, 0);
    CreateAssignmentsUtility("Metering Repeater", cMeteringRepeaterBase::M_SEL_COMP_GR, "Selected Comp Probe", 0x1000,
                             false, 0, 0);
    LinkAll();

    struct sCase {
        int mType;
        UBYTE mNumber;
        bool mMix, mInput, mFixedStereo, mStereo;
    };
    // Group and FX return rows are stereo or mono by type, input rows by the pair table. The last
    // four types clear all the flags, but their number is still stored.
    const std::vector<sCase> cases = {
        {eStereoGroupChannelStrip, 2, true, false, false, true},
        {eMonoGroupChannelStrip, 1, true, false, false, false},
        {eInputChannelStrip, 7, false, true, false, true},
        {eInputChannelStrip, 5, false, true, false, false},
        {eFXReturnChannelStrip, 3, false, false, true, true},
        {eDCAChannelStrip, 3, false, false, false, false},
        {eMonoFXSendChannelStrip, 0, false, false, false, false},
        {9, 0, false, false, false, false},
        {eMIDIChannelStrip, 0, false, false, false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mType);
        gate.ClearReceived();
        Send(cMeteringRepeaterBase::M_CHANNEL_SELECT_SWITCH, {UBYTE(c.mType), 0, c.mNumber});
        EXPECT_EQ(c.mMix, mRepeater->IsMixSelected());
        EXPECT_EQ(c.mInput, mRepeater->IsInputSelected());
        EXPECT_EQ(c.mFixedStereo, mRepeater->IsFixedStereoSelected());
        EXPECT_EQ(c.mStereo, mRepeater->IsSelectedStereo());
        EXPECT_EQ(c.mNumber, mRepeater->GetSelectedNumber());
        // One answer for each selection, even where no flag is set.
        EXPECT_EQ(gate.DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0, 0, 1}}));
    }
    // This probe is not cleared in the loop, so its count adds up over the rows.
    EXPECT_EQ(comp.DataReceivedWithMethod(0x1000).size(), cases.size());

    Send(cMeteringRepeaterBase::M_CHANNEL_SELECT_SWITCH, {UBYTE(eInputChannelStrip), 0, 5});
    gate.ClearReceived();
    ExpectError("Metering Repeater");
    // The number is missing. If the type were taken before the length check, the mix flag would
    // replace the input flag set above.
    Send(cMeteringRepeaterBase::M_CHANNEL_SELECT_SWITCH, {UBYTE(eStereoGroupChannelStrip), 0});
    EXPECT_TRUE(gate.Received().empty());
    EXPECT_TRUE(mRepeater->IsInputSelected());
    EXPECT_EQ(5, mRepeater->GetSelectedNumber());
}

// The ballistics live in the storage image: kept across a restart, the
// defaults after a broken guard word.
TEST_F(SurfaceMeteringRepeaterTest, BallisticsAreStored)
{
    EXPECT_EQ(cMeteringRepeaterBase::kDefaultHold, mRepeater->GetHold());
    // The hold time goes high byte first: 00 07 is 7.
    Send(cMeteringRepeaterBase::M_HOLD, {0x00, 0x07});
    EXPECT_EQ(7, mRepeater->GetHold());
    Create(false);
    EXPECT_EQ(7, mRepeater->GetHold());
    // The block starts the image: break its head guard.
    mRepeater.reset();
    // The image has to be closed before the test opens the same file itself.
    mImage.reset();
    {
        cNonVolatileStorageManager image(TempPath() + "/Surface SRAM", 0x1000, false, true);
        // The first allocation in a newly opened image returns its start, where the head guard
        // lies. Adding 1 gives a different word whatever was there, even FFFF, which wraps to 0.
        UWORD* head = static_cast<UWORD*>(image.AllocateBBSRAM(2));
        *head = UWORD(*head + 1);
    }
    // Opened without clearing, so the default hold below comes from the broken guard and not from
    // an emptied file.
    mImage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x1000, false, true);
    mRepeater = std::make_unique<cSurfaceMeteringRepeater>("Metering Repeater", mImage.get());
    EXPECT_EQ(cMeteringRepeaterBase::kDefaultHold, mRepeater->GetHold());
}
