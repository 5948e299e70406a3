/*
 * Checks how the channel name lists and main names that cProjectUIUtility hands out follow the
 * input and mixer configuration. A test connects a rack or builds settings, calls
 * InputConfigurationChanged or MixerConfigurationChanged, then reads the lists back through the
 * getters. The hooks called without arguments read the connected rack, so ConnectRack has to come
 * before them; the overloads with an argument use the settings they are given. Each list entry
 * pairs a text, numbered from one, with a value, numbered from zero, and both sides of a stereo
 * pair carry the left side's value.
 */
#include "ProjectUIUtilityFixture.h"

using cConfigurationHooksTest = cProjectUIUtilityTest;

namespace ConfigurationHooksTestLocal {
// Pair p covers inputs 2p+1 and 2p+2, so 0 to 63 reach all 128 inputs. Each pair number also
// equals its position in the vector, which lets a caller make a pair mono by erasing at that
// position: position 1 is inputs 3/4.
std::vector<int> AllPairs()
{
    std::vector<int> pairs;
    for (int pair = 0; pair < 64; ++pair)
        pairs.push_back(pair);
    return pairs;
}

// The channel counts are the same for each call, so tests using this differ only in main mode and
// LR pairing. The mode is a plain UBYTE, which lets a caller pass a number outside the known
// modes, such as 7.
sMixerConfigurationSettings WithMains(UBYTE mode, bool stereo)
{
    sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 1, 2, 1, 2, 1, mode, 1, 2, 1);
    mixer.mMainLRStereo = stereo;
    return mixer;
}
} // namespace ConfigurationHooksTestLocal

// With no mono input left, the mono list still keeps its 128 entries, each reading "No Monos" with
// value 0. That value is also the index of input 1, so only the text tells the two apart. In the
// input list the last entry, index 127, takes the value of its left side, 126.
TEST_F(cConfigurationHooksTest, AllInputPairsStereo)
{
    ConnectRack(WorkedExampleMixerConfiguration(), ConfigurationHooksTestLocal::AllPairs());
    cProjectUIUtility::InputConfigurationChanged();

    const sRepresentedData* input = cProjectUIUtility::GetRepresentedData(eInputChannelStrip);
    EXPECT_EQ(Texts(input, 0, 6), QStringList({"1/2", "1/2", "3/4", "3/4", "5/6", "5/6"}));
    EXPECT_EQ(Values(input, 0, 6), std::vector<int>({0, 0, 2, 2, 4, 4}));
    EXPECT_EQ(input->mTexts[127], "127/128");
    EXPECT_EQ(input->mValues[127], 126);

    const sRepresentedData* mono = cProjectUIUtility::GetMonoInputRepresentedData();
    ASSERT_EQ(mono->mCount, 128);
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(mono->mTexts[i], "No Monos") << i;
        EXPECT_EQ(mono->mValues[i], 0) << i;
    }
}

// Entries 4 and up lie after the only mono inputs and get the nearest one before them, "4" with
// value 3, right to the end of the list. Entries 0 and 1 have no mono input before them, so they
// fall forward to the first one, "3" with value 2.
TEST_F(cConfigurationHooksTest, StereoInputsOfferTheNearestMonoInputBeforeThem)
{
    std::vector<int> pairs = ConfigurationHooksTestLocal::AllPairs();
    pairs.erase(pairs.begin() + 1); // only 3/4 mono
    ConnectRack(WorkedExampleMixerConfiguration(), pairs);
    cProjectUIUtility::InputConfigurationChanged();

    const sRepresentedData* mono = cProjectUIUtility::GetMonoInputRepresentedData();
    EXPECT_EQ(Texts(mono, 0, 6), QStringList({"3", "3", "3", "4", "4", "4"}));
    EXPECT_EQ(Values(mono, 0, 6), std::vector<int>({2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(mono->mTexts[127], "4");
    const sRepresentedData* input = cProjectUIUtility::GetRepresentedData(eInputChannelStrip);
    EXPECT_EQ(Texts(input, 0, 5), QStringList({"1/2", "1/2", "3", "4", "5/6"}));
    EXPECT_EQ(Values(input, 0, 5), std::vector<int>({0, 0, 2, 3, 4}));

    // Back to all mono: the lists every holder reads are rewritten in place.
    cProjectUIUtility::InputConfigurationChanged(sInputConfigurationSettings());
    // Both pointers were fetched before this change and are not fetched again, so the test fails
    // if the hook builds new lists instead of refilling the ones already handed out.
    EXPECT_EQ(Texts(input, 0, 3), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Values(mono, 0, 3), std::vector<int>({0, 1, 2}));
}

TEST_F(cConfigurationHooksTest, MainNamesFollowTheMainMode)
{
    using ConfigurationHooksTestLocal::WithMains;
    // One main mode with the lists and names expected for its six mains. mNumbers and mValues are
    // the strip list, mTypes names a stereo pair as one, mAudio names each side separately even
    // when paired, and mMono with mMonoValues is the list of mono mains.
    struct sCase {
        UBYTE mMode;
        bool mStereo;
        QStringList mNumbers;
        std::vector<int> mValues;
        QStringList mTypes;
        QStringList mAudio;
        QStringList mMono;
        std::vector<int> mMonoValues;
    };
    // Stereo 5.1 shows the mono rule in full: mains 1/2 and 5/6 are pairs, leaving "3 (C)" and "4
    // (LFE)". Entries 0 and 1 fall forward to C, value 2, while entries 4 and 5 fall back to LFE,
    // value 3. Mains without a role in the mode do not count as mono: in split LR, entries 2 to 5
    // repeat "2 (R)", and with no main mix the whole list reads "No Monos".
    const sCase cases[] = {
        {eMainMixNone, false, {"1", "2", "3", "4", "5", "6"}, {0, 1, 2, 3, 4, 5},
         {"Main 1", "Main 2", "Main 3", "Main 4", "Main 5", "Main 6"},
         {"Main 1", "Main 2", "Main 3", "Main 4", "Main 5", "Main 6"},
         {"No Monos", "No Monos", "No Monos", "No Monos", "No Monos", "No Monos"}, {0, 0, 0, 0, 0, 0}},
        {eMainMixLR, true, {"1 (LR)", "1 (LR)", "3", "4", "5", "6"}, {0, 0, 2, 3, 4, 5},
         {"Main (LR)", "Main (LR)", "Main 3", "Main 4", "Main 5", "Main 6"},
         {"Main (L)", "Main (R)", "Main 3", "Main 4", "Main 5", "Main 6"},
         {"No Monos", "No Monos", "No Monos", "No Monos", "No Monos", "No Monos"}, {0, 0, 0, 0, 0, 0}},
        {eMainMixLR, false, {"1 (L)", "2 (R)", "3", "4", "5", "6"}, {0, 1, 2, 3, 4, 5},
         {"Main (L)", "Main (R)", "Main 3", "Main 4", "Main 5", "Main 6"},
         {"Main (L)", "Main (R)", "Main 3", "Main 4", "Main 5", "Main 6"},
         {"1 (L)", "2 (R)", "2 (R)", "2 (R)", "2 (R)", "2 (R)"}, {0, 1, 1, 1, 1, 1}},
        {eMainMixLRMsum, true, {"1 (LR)", "1 (LR)", "3 (Msum)", "4", "5", "6"}, {0, 0, 2, 3, 4, 5},
         {"Main (LR)", "Main (LR)", "Main (Msum)", "Main 4", "Main 5", "Main 6"},
         {"Main (L)", "Main (R)", "Main (Msum)", "Main 4", "Main 5", "Main 6"},
         {"3 (Msum)", "3 (Msum)", "3 (Msum)", "3 (Msum)", "3 (Msum)", "3 (Msum)"}, {2, 2, 2, 2, 2, 2}},
        {eMainMixLRM, false, {"1 (L)", "2 (R)", "3 (M)", "4", "5", "6"}, {0, 1, 2, 3, 4, 5},
         {"Main (L)", "Main (R)", "Main (M)", "Main 4", "Main 5", "Main 6"},
         {"Main (L)", "Main (R)", "Main (M)", "Main 4", "Main 5", "Main 6"},
         {"1 (L)", "2 (R)", "3 (M)", "3 (M)", "3 (M)", "3 (M)"}, {0, 1, 2, 2, 2, 2}},
        {eMainMixLCR, true, {"1 (LR)", "1 (LR)", "3 (C)", "4", "5", "6"}, {0, 0, 2, 3, 4, 5},
         {"Main (LR)", "Main (LR)", "Main (C)", "Main 4", "Main 5", "Main 6"},
         {"Main (L)", "Main (R)", "Main (C)", "Main 4", "Main 5", "Main 6"},
         {"3 (C)", "3 (C)", "3 (C)", "3 (C)", "3 (C)", "3 (C)"}, {2, 2, 2, 2, 2, 2}},
        {eMainMix51Surround, true, {"1 (LR)", "1 (LR)", "3 (C)", "4 (LFE)", "5 (sLR)", "5 (sLR)"}, {0, 0, 2, 3, 4, 4},
         {"Main (LR)", "Main (LR)", "Main (C)", "Main (LFE)", "Main (sLR)", "Main (sLR)"},
         {"Main (L)", "Main (R)", "Main (C)", "Main (LFE)", "Main (sL)", "Main (sR)"},
         {"3 (C)", "3 (C)", "3 (C)", "4 (LFE)", "4 (LFE)", "4 (LFE)"}, {2, 2, 2, 3, 3, 3}},
        {eMainMix51Surround, false, {"1 (L)", "2 (R)", "3 (C)", "4 (LFE)", "5 (sL)", "6 (sR)"}, {0, 1, 2, 3, 4, 5},
         {"Main (L)", "Main (R)", "Main (C)", "Main (LFE)", "Main (sL)", "Main (sR)"},
         {"Main (L)", "Main (R)", "Main (C)", "Main (LFE)", "Main (sL)", "Main (sR)"},
         {"1 (L)", "2 (R)", "3 (C)", "4 (LFE)", "5 (sL)", "6 (sR)"}, {0, 1, 2, 3, 4, 5}},
    };
    ConnectRack(WorkedExampleMixerConfiguration());
    // The cases share one utility, so each change is written over the previous case's names, and a
    // suffix left behind would show up in the next comparison.
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mMode) << (c.mStereo ? " stereo" : " split"));
        cProjectUIUtility::MixerConfigurationChanged(WithMains(c.mMode, c.mStereo));
        const sRepresentedData* main = cProjectUIUtility::GetRepresentedData(eMainChannelStrip);
        EXPECT_EQ(Texts(main, 0, 6), c.mNumbers);
        EXPECT_EQ(Values(main, 0, 6), c.mValues);
        QStringList types, audio;
        for (UBYTE i = 0; i < 6; ++i) {
            types << cProjectUIUtility::GetMainChannelTypeDescription(i);
            audio << cProjectUIUtility::GetMainChannelAudioDescription(i);
        }
        EXPECT_EQ(types, c.mTypes);
        EXPECT_EQ(audio, c.mAudio);
        const sRepresentedData* mono = cProjectUIUtility::GetMonoMainRepresentedData();
        EXPECT_EQ(Texts(mono, 0, 6), c.mMono);
        EXPECT_EQ(Values(mono, 0, 6), c.mMonoValues);
    }
}

TEST_F(cConfigurationHooksTest, TheHookReadsTheCurrentRack)
{
    // The settings reach the hook only through the rack here, so the "(LR)" texts show that the
    // call without arguments read them from it.
    ConnectRack(ConfigurationHooksTestLocal::WithMains(eMainMixLR, true));
    cProjectUIUtility::MixerConfigurationChanged();
    EXPECT_EQ(Texts(cProjectUIUtility::GetRepresentedData(eMainChannelStrip), 0, 3),
              QStringList({"1 (LR)", "1 (LR)", "3"}));
}

TEST_F(cConfigurationHooksTest, AnUnknownMainModeKeepsPlainNumbersAndNoMonos)
{
    ExpectError("Unknown Main Mix Mode 7");
    // A valid stereo LR setup first puts suffixes and a shared value into the lists. The plain
    // numbers expected afterwards then show that mode 7 clears the old names rather than leaving
    // them, and that the stereo flag pairs nothing in an unknown mode.
    cProjectUIUtility::MixerConfigurationChanged(ConfigurationHooksTestLocal::WithMains(eMainMixLR, true));
    cProjectUIUtility::MixerConfigurationChanged(ConfigurationHooksTestLocal::WithMains(7, true));
    // One change logs one error, however many lists and names it rebuilds.
    EXPECT_EQ(ErrorCount("Unknown Main Mix Mode 7"), 1);
    EXPECT_EQ(Texts(cProjectUIUtility::GetRepresentedData(eMainChannelStrip), 0, 6),
              QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(0), "Main 1");
    EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(5), "Main 6");
    const sRepresentedData* mono = cProjectUIUtility::GetMonoMainRepresentedData();
    EXPECT_EQ(Texts(mono, 0, 6), QStringList({"No Monos", "No Monos", "No Monos", "No Monos", "No Monos", "No Monos"}));
    EXPECT_EQ(Values(mono, 0, 6), std::vector<int>(6, 0));
}

// The six mains have indexes 0 to 5, so 6 is the first one refused and gives a placeholder name. A
// strip type without a case logs its number and counts as 0 channels. eNoChannelStrip also counts
// 0, but no error is expected for it.
TEST_F(cConfigurationHooksTest, BadIndexesAndStripTypesAreRefused)
{
    ExpectError("GetMainChannelTypeDescription out of range: 6");
    ExpectError("GetMainChannelAudioDescription out of range: 255");
    ExpectError("Unhandled ChannelStripType:9");
    ExpectError("Unhandled ChannelStripType:17");
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(6), "Unknown Main");
    EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(255), "Unknown Main");
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(9)), 0);
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(17)), 0);
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(eNoChannelStrip), 0);
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(eDCAChannelStrip), 24);
}

// No rack is connected here, so each hook logs its own error and returns, and the lists keep the
// plain numbers they started with.
TEST_F(cConfigurationHooksTest, WithoutAMixRackTheHooksLeaveTheLists)
{
    ExpectError("No mix rack to read the input configuration from");
    ExpectError("No mix rack to read the mixer configuration from");
    cProjectUIUtility::InputConfigurationChanged();
    cProjectUIUtility::MixerConfigurationChanged();
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eInputChannelStrip)->mTexts[0], "1");
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eMainChannelStrip)->mTexts[1], "2");
}

// The first argument says whether the channel is stereo, the second whether the left side is
// wanted. A channel that is not stereo gets an empty suffix even when the left side is asked for.
TEST_F(cConfigurationHooksTest, ShortSideSuffix)
{
    EXPECT_EQ(cProjectUIUtility::GetStereoSideShortSuffix(true, true), "L");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideShortSuffix(true, false), "R");
    EXPECT_TRUE(cProjectUIUtility::GetStereoSideShortSuffix(false, true).isEmpty());
}
