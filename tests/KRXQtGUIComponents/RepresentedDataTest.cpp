/*
 * Checks the shared tables that turn a control's position into a value and a text. One test reads
 * chosen positions of each set through function pointers, another goes through the channel strip
 * types by number, and the last two cover types outside the table and the life of the sets. The
 * sets are static to cProjectUIUtility: Init builds them and CleanUp frees them, so a pointer got
 * from a getter is good only between the two.
 */
#include "ProjectUIUtilityFixture.h"

using cRepresentedDataTest = cProjectUIUtilityTest;

namespace RepresentedDataTestLocal {
// One spot check: which set to fetch, how many positions it has, and what a single position holds.
struct sPosition {
    const char* mSet;
    // A plain function pointer without arguments, so the getters that need one are wrapped below.
    sRepresentedData* (*mGet)();
    int mCount;
    // Position and value are separate because they differ in some sets: the last of the 64 stereo
    // positions is 63, but its value is 126, the index of the pair's first channel.
    int mPosition;
    int mValue;
    const char* mText;
};

// These wrappers fix the argument of a getter, so that it fits mGet.
sRepresentedData* Input() { return cProjectUIUtility::GetRepresentedData(eInputChannelStrip); }
sRepresentedData* Main() { return cProjectUIUtility::GetRepresentedData(eMainChannelStrip); }
sRepresentedData* StereoGroup() { return cProjectUIUtility::GetRepresentedData(eStereoGroupChannelStrip); }
sRepresentedData* DCA() { return cProjectUIUtility::GetRepresentedData(eDCAChannelStrip); }
sRepresentedData* MIDI() { return cProjectUIUtility::GetRepresentedData(eMIDIChannelStrip); }
// Type 2 has ratios of its own, while type 1 falls back to the standard ones.
sRepresentedData* Opto() { return cProjectUIUtility::GetCompressorRatioRepresentedData(2); }
sRepresentedData* Manual() { return cProjectUIUtility::GetCompressorRatioRepresentedData(1); }
} // namespace RepresentedDataTestLocal

TEST_F(cRepresentedDataTest, EverySetHoldsItsPositions)
{
    using namespace RepresentedDataTestLocal;
    using U = cProjectUIUtility;
    // Some values follow from the position. Recall delays go in tenths of a second but are stored
    // in 1/256 s, cut to whole numbers: position 3 is 0.3 * 256 = 76.8, so 76, and position 600 is
    // 60 * 256 = 15360. Four minutes at ten steps a second, with zero, make 2401 positions. Mute
    // groups follow the 24 DCAs, so position 7 is value 31. FX outputs go two to a unit: position
    // 30 is unit 16, output 1.
    const sPosition cases[] = {
        {"default", &U::GetDefaultRepresentedData, 128, 127, 127, "128"},
        {"stereo first", &U::GetStereoRepresentedData, 64, 0, 0, "1/2"},
        {"stereo last", &U::GetStereoRepresentedData, 64, 63, 126, "127/128"},
        {"expanded stereo left", &U::GetExpStereoRepresentedData, 128, 0, 0, "1 L"},
        {"expanded stereo right", &U::GetExpStereoRepresentedData, 128, 127, 127, "64 R"},
        {"input", &Input, 128, 5, 5, "6"},
        {"main", &Main, 6, 5, 5, "6"},
        {"stereo groups", &StereoGroup, 32, 31, 31, "32"},
        {"DCAs", &DCA, 24, 23, 23, "24"},
        {"MIDI strips", &MIDI, 32, 0, 0, "1"},
        {"mono inputs", &U::GetMonoInputRepresentedData, 128, 9, 9, "10"},
        {"mono mains", &U::GetMonoMainRepresentedData, 6, 2, 2, "3"},
        {"FX units", &U::GetFXUnitRepresentedData, 16, 15, 15, "16"},
        {"FX unit inputs", &U::GetFXUnitInputRepresentedData, 32, 1, 1, "FX Unit 1\nIP 2"},
        {"FX unit outputs", &U::GetFXUnitOutputRepresentedData, 32, 30, 30, "FX Unit 16\nOP 1"},
        {"FX unit stereo outputs", &U::GetFXUnitOutputStereoRepresentedData, 16, 15, 30, "FX Unit 16\nOP 1/2"},
        {"mute groups start after the DCAs", &U::GetMuteGroupChannelRepresentedData, 8, 0, 24, "1"},
        {"mute groups end", &U::GetMuteGroupChannelRepresentedData, 8, 7, 31, "8"},
        {"PEQ widths", &U::GetPEQWidthRepresentedData, 25, 10, 10, "3/4"},
        {"PEQ widths end", &U::GetPEQWidthRepresentedData, 25, 24, 24, "1/9"},
        {"recall delay 0", &U::GetEmbeddedPatchRecallDelayRepresentedData, 2401, 0, 0, "0.0 s"},
        {"recall delay 0.1 s", &U::GetEmbeddedPatchRecallDelayRepresentedData, 2401, 1, 25, "0.1 s"},
        {"recall delay 0.3 s", &U::GetEmbeddedPatchRecallDelayRepresentedData, 2401, 3, 76, "0.3 s"},
        {"recall delay 59.9 s", &U::GetEmbeddedPatchRecallDelayRepresentedData, 2401, 599, 15334, "59.9 s"},
        {"recall delay a minute", &U::GetEmbeddedPatchRecallDelayRepresentedData, 2401, 600, 15360, "1 m 0.0 s"},
        {"recall delay 60.5 s", &U::GetEmbeddedPatchRecallDelayRepresentedData, 2401, 605, 15488, "1 m 0.5 s"},
        {"recall delay 4 minutes", &U::GetEmbeddedPatchRecallDelayRepresentedData, 2401, 2400, 61440, "4 m 0.0 s"},
        {"standard ratio first", &U::GetCompressorStandardRatioRepresentedData, 41, 0, 0, "1  : 1"},
        {"standard ratio last", &U::GetCompressorStandardRatioRepresentedData, 41, 40, 40, "Infinity"},
        {"manual types use the standard ratios", &Manual, 41, 17, 17, "2.3 : 1"},
        {"16T infinity", &U::GetCompressor16TRatioRepresentedData, 41, 32, 32, "Infinity"},
        {"16T infinity twice", &U::GetCompressor16TRatioRepresentedData, 41, 33, 33, "Infinity"},
        {"16T negative", &U::GetCompressor16TRatioRepresentedData, 41, 34, 34, "-5 : 1"},
        {"16T VU", &U::GetCompressor16TVURatioRepresentedData, 41, 38, 38, "30 : 1"},
        {"opto first step ends", &Opto, 41, 6, 6, "1.2 : 1"},
        {"opto second step", &Opto, 41, 7, 7, "1.5 : 1"},
        {"opto sixth step ends", &Opto, 41, 39, 39, "6 : 1"},
        {"opto last", &Opto, 41, 40, 40, "10 : 1"},
        {"stereo width mono", &U::GetStereoWidthRepresentedData, 101, 0, 0, "Mono"},
        {"stereo width percent", &U::GetStereoWidthRepresentedData, 101, 99, 99, "99%"},
        {"stereo width stereo", &U::GetStereoWidthRepresentedData, 101, 100, 100, "Stereo"},
        {"scenes", &U::GetSceneNumberRepresentedData, 500, 499, 499, "500"},
    };
    for (const sPosition& c : cases) {
        SCOPED_TRACE(c.mSet);
        const sRepresentedData* set = c.mGet();
        // Ends the whole test and not just this case, since the lines below read through the
        // pointer.
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->mCount, c.mCount);
        EXPECT_EQ(set->mValues[c.mPosition], c.mValue);
        EXPECT_EQ(set->mTexts[c.mPosition], QString::fromUtf8(c.mText));
    }
}

TEST_F(cRepresentedDataTest, StripTypesShareNumbersUpToTheirMaximum)
{
    // Indexed by the number of the strip type. -1 stands for a type that has no set and gives
    // null; 0 stands for a set that exists but is empty. A new strip type needs its entry here.
    const int expected[cProjectUIUtility::kNumberOfChannelStripTypes] = {0,  128, 64, 32, 64, 32, 16, 16, 6,
                                                                         -1, 64,  32, 16, 24, 1,  1,  32};
    for (int type = 0; type < cProjectUIUtility::kNumberOfChannelStripTypes; ++type) {
        SCOPED_TRACE(type);
        const sRepresentedData* set = cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(type));
        if (expected[type] < 0) {
            EXPECT_EQ(set, nullptr);
            continue;
        }
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->mCount, expected[type]);
        // An empty set has no last text to read. In the others the texts count from 1, so the last
        // one equals the count.
        if (set->mCount) {
            EXPECT_EQ(set->mTexts[set->mCount - 1], QString::number(set->mCount));
        }
    }
    // Groups and auxes read the same arrays.
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eMonoGroupChannelStrip)->mTexts,
              cProjectUIUtility::GetRepresentedData(eMonoAuxChannelStrip)->mTexts);
}

TEST_F(cRepresentedDataTest, TypesOutsideTheTableAreRefused)
{
    // Valid types run from 0 to 16, so these are the first number past each end. The negative one
    // needs its own check, as a test against the upper limit alone would let it through to the
    // table.
    ExpectError("Unhandled ChannelStripType:17");
    ExpectError("Unhandled ChannelStripType:-1");
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(17)), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(-1)), nullptr);
}

TEST_F(cRepresentedDataTest, CleanUpFreesEverySetAndInitBuildsThemAgain)
{
    // The getters must give null afterwards and not the address of a freed set. A caller that kept
    // a pointer from before has no such sign and must fetch it again after Init.
    cProjectUIUtility::CleanUp();
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetSceneNumberRepresentedData(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(eInputChannelStrip), nullptr);
    // The ratio getter picks a set by compressor type, so it is checked apart from the plain
    // getters.
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(3), nullptr);
    cProjectUIUtility::Init();
    ASSERT_NE(cProjectUIUtility::GetSceneNumberRepresentedData(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetSceneNumberRepresentedData()->mCount, 500);
}
