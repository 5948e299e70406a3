/*
 * Builds a mapper whose source tables hold made-up entries, then checks both directions of the
 * mapping: from a source type and number to a mix number, and from a mix number back to a table
 * entry. Each test starts with a new mapper loaded with the worked example configuration; some
 * then swap the configuration or null the tables. An entry's type and number tell which table and
 * index it came from, so a lookup in the wrong table shows up in the comparison. S(20, 0) is the
 * answer expected wherever there is no source.
 */
#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"

#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {
class cTestChannelMapper : public cChannelMapperBase
{
public:
    cTestChannelMapper() : cChannelMapperBase("Test Channel Mapper", 1, false)
    {
        for (int i = 0; i < kInputChannels; ++i)
            mInputs[i] = sAudioSource(static_cast<eAudioSourceType>(1), static_cast<UWORD>(i + 1000));
        // The number bases lie 100 apart and these tables have at most 64 entries, so 163 is the
        // last group number and 200 the first aux number: no two of these ranges meet.
        for (int i = 0; i < 64; ++i) {
            mMonoGroups[i] = sAudioSource(static_cast<eAudioSourceType>(2), static_cast<UWORD>(100 + i));
            mMonoAuxes[i] = sAudioSource(static_cast<eAudioSourceType>(3), static_cast<UWORD>(200 + i));
            mMonoMatrices[i] = sAudioSource(static_cast<eAudioSourceType>(4), static_cast<UWORD>(300 + i));
        }
        for (int i = 0; i < 32; ++i) {
            mStereoGroups[i] = sAudioSource(static_cast<eAudioSourceType>(5), static_cast<UWORD>(400 + i));
            mStereoAuxes[i] = sAudioSource(static_cast<eAudioSourceType>(6), static_cast<UWORD>(500 + i));
            mStereoMatrices[i] = sAudioSource(static_cast<eAudioSourceType>(7), static_cast<UWORD>(600 + i));
        }
        for (int i = 0; i < kMainSources; ++i)
            mMains[i] = sAudioSource(static_cast<eAudioSourceType>(8), static_cast<UWORD>(700 + i));
        // The table pointers refer to arrays inside this same object. A copied mapper would still
        // point into the one it was copied from.
        mSourceTables[eInputChannelSources] = mInputs;
        mSourceTables[eMonoGroupSources] = mMonoGroups;
        mSourceTables[eStereoGroupSources] = mStereoGroups;
        mSourceTables[eMonoAuxSources] = mMonoAuxes;
        mSourceTables[eStereoAuxSources] = mStereoAuxes;
        mSourceTables[eMainSources] = mMains;
        mSourceTables[eMonoMatrixSources] = mMonoMatrices;
        mSourceTables[eStereoMatrixSources] = mStereoMatrices;
    }
    void SetConfiguration(const sMixerConfigurationSettings& c) { mMixerConfiguration = c; }
    void DropTables()
    {
        // The loop variable is a reference to the pointer; by value, only a copy would be nulled
        // and the tables would stay set.
        for (sAudioSource*& t : mSourceTables)
            t = nullptr;
    }

private:
    sAudioSource mInputs[kInputChannels], mMonoGroups[64], mStereoGroups[32], mMonoAuxes[64], mStereoAuxes[32],
        mMains[kMainSources], mMonoMatrices[64], mStereoMatrices[32];
};

// Shorthand for the expected values: types 1 to 8 are entries of the made-up tables, 12 and up are
// the types the mapper itself is asked about.
sAudioSource S(int type, int number) { return sAudioSource(static_cast<eAudioSourceType>(type), UWORD(number)); }

} // namespace

class ChannelMapperBaseTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mMapper = std::make_unique<cTestChannelMapper>();
        mMapper->SetConfiguration(WorkedExampleMixerConfiguration());
    }
    void DestroyObjects() override { mMapper.reset(); }
    std::unique_ptr<cTestChannelMapper> mMapper;
};

TEST_F(ChannelMapperBaseTest, ValidationAndMixNumbers)
{
    // The configuration lays its buses out as blocks: mono groups 0-1, one stereo group 2-3, type
    // 29 at 4-5, mono auxes 6-7, type 29 again at 8-9, stereo aux 10-11, mains 12-13, type 19 at
    // 14-15, mono matrices 16-17, stereo matrix 18-19. A number past its block is invalid but
    // still gets a mix number: type 22, number 2 is refused, yet gives 2 + 2 = 4.
    const struct {
        int mType, mNumber;
        bool mValid;
        int mMix;
    } cases[] = {
        {12, 1, true, 1},   {21, 2, false, 2},  {13, 0, true, 2},   {13, 1, true, 3},   {22, 2, false, 4},
        {14, 1, true, 7},   {23, 2, false, 8},  {15, 1, true, 11},  {24, 2, false, 12}, {16, 1, true, 13},
        {25, 2, false, 14}, {19, 1, true, 15},  {19, 2, false, 16}, {17, 0, true, 16},  {26, 2, false, 18},
        {18, 1, true, 19},  {27, 2, false, 20}, {29, 0, true, 4},   {29, 1, true, 5},   {29, 2, true, 8},
        {29, 3, false, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mMapper->ValidateMixTypeAndNumber(S(c.mType, c.mNumber)), c.mValid) << c.mType << "/" << c.mNumber;
        EXPECT_EQ(mMapper->GetNumberOfMixChannel(S(c.mType, c.mNumber)), c.mMix) << c.mType << "/" << c.mNumber;
    }
    EXPECT_FALSE(mMapper->ValidateMixTypeAndNumber(S(30, 0)));
    EXPECT_FALSE(mMapper->ValidateMixTypeAndNumber(S(33, 0)));
}

TEST_F(ChannelMapperBaseTest, OtherTypesAreRefused)
{
    ExpectError("Not Valid Function for this type of channel");
    EXPECT_FALSE(mMapper->ValidateMixTypeAndNumber(S(1, 0)));
    // Type 30 is refused by both methods, but the count of 3 shows that numbering it logs the
    // error as well.
    EXPECT_EQ(mMapper->GetNumberOfMixChannel(S(20, 0)), 0);
    EXPECT_EQ(mMapper->GetNumberOfMixChannel(S(30, 0)), 0);
    EXPECT_EQ(ErrorCount("Not Valid Function"), 3);
}

TEST_F(ChannelMapperBaseTest, SourcesOfMixNumbers)
{
    // Both halves of a stereo bus give one source, so mixes 2 and 3 are both S(5, 400). The type
    // 29 and type 19 blocks have no table behind them, which makes 4, 8 and 14 empty, as are 20
    // and 63 past the last block.
    const struct {
        int mMix;
        sAudioSource mSource;
    } cases[] = {
        {0, S(2, 100)}, {1, S(2, 101)}, {2, S(5, 400)}, {3, S(5, 400)}, {4, S(20, 0)},  {6, S(3, 200)},
        {8, S(20, 0)},  {11, S(6, 500)}, {12, S(8, 700)}, {13, S(8, 701)}, {14, S(20, 0)}, {17, S(4, 301)},
        {19, S(7, 600)}, {20, S(20, 0)}, {63, S(20, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mMapper->GetExternalAudioSourceFromMixNumber(static_cast<UBYTE>(c.mMix)), c.mSource) << c.mMix;
}

TEST_F(ChannelMapperBaseTest, StereoMainsShareOneSource)
{
    sMixerConfigurationSettings c;
    c.mMainMixMode = eMainMix51Surround;
    c.mMainLRStereo = true;
    mMapper->SetConfiguration(c);
    // No groups or auxes are set here, so the mains start at mix 0. Mix 1 gives 700 rather than
    // 701 and mix 5 gives 704 rather than 705, while mix 3 keeps its own 703.
    EXPECT_EQ(mMapper->GetExternalAudioSourceFromMixNumber(1), S(8, 700));
    EXPECT_EQ(mMapper->GetExternalAudioSourceFromMixNumber(3), S(8, 703));
    EXPECT_EQ(mMapper->GetExternalAudioSourceFromMixNumber(5), S(8, 704));
}

TEST_F(ChannelMapperBaseTest, UnknownMainModeHasNoMainBuses)
{
    ExpectError("Unknown Main Mix Mode");
    sMixerConfigurationSettings c = WorkedExampleMixerConfiguration();
    // With an unknown mode the two main buses vanish and type 19 moves from mix 14 down to 12.
    c.mMainMixMode = 9;
    mMapper->SetConfiguration(c);
    EXPECT_FALSE(mMapper->ValidateMixTypeAndNumber(S(16, 0)));
    EXPECT_FALSE(mMapper->ValidateMixTypeAndNumber(S(25, 0)));
    // The PAFL buses follow the other blocks straight away.
    EXPECT_EQ(mMapper->GetNumberOfMixChannel(S(19, 0)), 12);
}

TEST_F(ChannelMapperBaseTest, StripTypesToSourceTypes)
{
    // Indexed by strip type: strip type 8 becomes source type 16, and 20 stands where a strip has
    // no source type.
    const int expected[17] = {20, 20, 12, 13, 14, 15, 20, 20, 16, 20, 17, 18, 20, 20, 30, 33, 20};
    for (int type = 0; type < 17; ++type)
        EXPECT_EQ(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(static_cast<eChannelStripType>(type)),
                  expected[type])
            << type;
}

TEST_F(ChannelMapperBaseTest, InputSources)
{
    EXPECT_EQ(mMapper->GetInputChannelSource(0), S(1, 1000));
    // 127 is the last input; 128 below is the first one refused.
    EXPECT_EQ(mMapper->GetInputChannelSource(127), S(1, 1127));
    ExpectError("ChannelNumber out-of-range");
    EXPECT_EQ(mMapper->GetInputChannelSource(128), S(20, 0));
}

TEST_F(ChannelMapperBaseTest, TablesNotSetGiveNoSource)
{
    // Mix 0 is a valid mono group in this configuration, so the lookup gets as far as the null
    // table and has to stop there.
    mMapper->DropTables();
    ExpectError("is not set");
    EXPECT_EQ(mMapper->GetInputChannelSource(3), S(20, 0));
    EXPECT_EQ(mMapper->GetExternalAudioSourceFromMixNumber(0), S(20, 0));
}
