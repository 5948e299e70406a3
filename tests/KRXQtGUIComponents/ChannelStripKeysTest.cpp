/*
 * Checks the static lookups of cProjectUIUtility that turn channel strip types into names and
 * colours, and audio sources and targets into the strip that owns them. Most tests walk a table of
 * raw numbers and expected answers, cast to the enum inside the loop. Answers about mains and FX
 * sends depend on the mixer configuration, so those tests build one with MakeMixerConfiguration,
 * adjust it and hand it to ConnectRack before the first lookup. One test leaves ConnectRack out to
 * pin what is answered with no rack. The colour test at the end uses no fixture at all.
 */
#include "ProjectUIUtilityFixture.h"

using cChannelStripKeysTest = cProjectUIUtilityTest;

// The prefix flag matters only for types that come in mono and stereo forms. Type 3 goes from
// "Group" to "Stereo Group" and from "Grp" to "StGrp", while Main and DCA read the same either
// way. The short form marks stereo alone, so type 2 stays "Grp", and types 14 and 15 share "PAFL"
// whatever the flag.
TEST_F(cChannelStripKeysTest, TypeNamesWithAndWithoutPrefix)
{
    // The type is a plain int so that rows can also hold numbers that name no usable strip, such
    // as 9 and 17, which must answer "Unused" with the backlight off.
    struct sCase {
        int mType;
        const char* mFull;
        const char* mFullPrefixed;
        const char* mShort;
        const char* mShortPrefixed;
        eLCDBacklightColours mColour;
    };
    const sCase cases[] = {
        {0, "Unused", "Unused", "", "", eLCDBacklightOff},
        {1, "Input", "Input", "Ip", "Ip", eLCDBacklightGreen},
        {2, "Group", "Mono Group", "Grp", "Grp", eLCDBacklightBlue},
        {3, "Group", "Stereo Group", "Grp", "StGrp", eLCDBacklightBlue},
        {5, "Aux", "Stereo Aux", "Aux", "StAux", eLCDBacklightCyan},
        {6, "FX Send", "Mono FX Send", "FX", "FX", eLCDBacklightCyan},
        {7, "FX Send", "Stereo FX Send", "FX", "StFX", eLCDBacklightCyan},
        {8, "Main", "Main", "Main", "Main", eLCDBacklightYellow},
        {9, "Unused", "Unused", "", "", eLCDBacklightOff},
        {11, "Matrix", "Stereo Matrix", "Mtx", "StMtx", eLCDBacklightMagenta},
        {12, "FX Return", "FX Return", "FXRet", "FXRet", eLCDBacklightGreen},
        {13, "DCA", "DCA", "DCA", "DCA", eLCDBacklightRed},
        {14, "Wedge", "Mono Wedge", "PAFL", "PAFL", eLCDBacklightRed},
        {15, "IEM", "Stereo IEM", "PAFL", "PAFL", eLCDBacklightRed},
        {16, "MIDI", "MIDI", "MIDI", "MIDI", eLCDBacklightWhite},
        {17, "Unused", "Unused", "", "", eLCDBacklightOff},
    };
    for (const sCase& c : cases) {
        // EXPECT_EQ carries on after a failure, so the trace is what tells which row a message
        // belongs to.
        SCOPED_TRACE(c.mType);
        const auto type = static_cast<eChannelStripType>(c.mType);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(type, false), c.mFull);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(type, true), c.mFullPrefixed);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(type, false), c.mShort);
        EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(type, true), c.mShortPrefixed);
        EXPECT_EQ(cProjectUIUtility::GetChannelStripDefaultColour(type), c.mColour);
    }
    // These are the bare prefixes, without a separator: the full names add a space ("Stereo Aux"),
    // the short ones do not ("StAux").
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullMonoPrefix(), "Mono");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullStereoPrefix(), "Stereo");
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortStereoPrefix(), "St");
    // The first argument says whether there are sides at all, the second picks left. With the
    // first false, even a true second argument yields no side.
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(true, true), "Left");
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(true, false), "Right");
    const QString mono = cProjectUIUtility::GetStereoSideSuffix(false, true);
    EXPECT_TRUE(mono.isEmpty());
    // QString treats empty and null as different states, though they compare equal. A
    // default-constructed QString would pass the line above and fail here.
    EXPECT_FALSE(mono.isNull());
}

TEST_F(cChannelStripKeysTest, StripsOwningSendAndReceivePoints)
{
    // 4 mono and 2 stereo FX sends, LR main as one stereo strip.
    sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 4, 4, 2, 2, 2, eMainMixLR, 1, 2, 2);
    // With this flag, main numbers 0 and 1 share strip 0. StripsInTheCurrentConfiguration leaves
    // it unset and finds main strip 1 present.
    mixer.mMainLRStereo = true;
    ConnectRack(mixer);

    struct sSource {
        int mType;
        int mNumber;
        sChannelStripKey mKey;
    };
    // Stereo sources are numbered per side, so two numbers share a strip: group source 7 gives 7 /
    // 2 = 3. FX sends are numbered per send, mono first: 3 is mono strip 3, 4 is stereo strip 4 -
    // 4 = 0, 5 is stereo strip 1, and 6 lies past the 4 + 2 sends and gets the default key. So do
    // source types that no strip owns.
    const sSource sources[] = {
        {7, 40, {eInputChannelStrip, 40}},
        {9, 127, {eInputChannelStrip, 127}},
        {12, 1, {eMonoGroupChannelStrip, 1}},
        {13, 7, {eStereoGroupChannelStrip, 3}},
        {22, 6, {eStereoGroupChannelStrip, 3}},
        {15, 3, {eStereoAuxChannelStrip, 1}},
        {23, 1, {eMonoAuxChannelStrip, 1}},
        {16, 0, {eMainChannelStrip, 0}},
        {16, 1, {eMainChannelStrip, 0}},
        {25, 1, {eMainChannelStrip, 0}},
        {17, 1, {eMonoMatrixChannelStrip, 1}},
        {27, 3, {eStereoMatrixChannelStrip, 1}},
        {29, 3, {eMonoFXSendChannelStrip, 3}},
        {29, 4, {eStereoFXSendChannelStrip, 0}},
        {29, 5, {eStereoFXSendChannelStrip, 1}},
        {29, 6, {}},
        {30, 0, {eMonoWedgeChannelStrip, 0}},
        {33, 1, {eStereoIEMChannelStrip, 0}},
        {10, 3, {}},
        {0, 3, {}},
        {20, 0, {}},
        {28, 5, {}},
        {37, 9, {}},
    };
    for (const sSource& c : sources) {
        SCOPED_TRACE(testing::Message() << "source (" << c.mType << ", " << c.mNumber << ")");
        const sChannelStripKey key = cProjectUIUtility::GetChannelStripKeyForAudioSource(
            sAudioSource(static_cast<eAudioSourceType>(c.mType), static_cast<UWORD>(c.mNumber)));
        // Type and number are compared separately, so a failure shows which half of the key is
        // wrong.
        EXPECT_EQ(key.mType, c.mKey.mType);
        EXPECT_EQ(key.mNumber, c.mKey.mNumber);
    }

    // The same struct now holds target type numbers, a different enumeration: 7 is an input source
    // above but a target without a strip here. Stereo group, aux and matrix targets already count
    // whole strips, so group target 3 stays 3, whereas FX return target 7 is halved to 3.
    const sSource targets[] = {
        {8, 5, {eInputChannelStrip, 5}},
        {10, 5, {eInputChannelStrip, 5}},
        {11, 7, {eFXReturnChannelStrip, 3}},
        {12, 1, {eMonoGroupChannelStrip, 1}},
        {13, 3, {eStereoGroupChannelStrip, 3}},
        {14, 3, {eStereoGroupChannelStrip, 3}},
        {24, 2, {eStereoGroupChannelStrip, 2}},
        {17, 1, {eStereoAuxChannelStrip, 1}},
        {25, 1, {eMonoAuxChannelStrip, 1}},
        {18, 0, {eMainChannelStrip, 0}},
        {28, 1, {eMainChannelStrip, 0}},
        {29, 1, {eMonoMatrixChannelStrip, 1}},
        {31, 1, {eStereoMatrixChannelStrip, 1}},
        {7, 3, {}},
        {32, 3, {}},
        {34, 0, {}},
    };
    for (const sSource& c : targets) {
        SCOPED_TRACE(testing::Message() << "target (" << c.mType << ", " << c.mNumber << ")");
        const sChannelStripKey key = cProjectUIUtility::GetChannelStripKeyForAudioTarget(
            sAudioTarget(static_cast<eAudioTargetType>(c.mType), static_cast<UWORD>(c.mNumber)));
        EXPECT_EQ(key.mType, c.mKey.mType);
        EXPECT_EQ(key.mNumber, c.mKey.mNumber);
    }
}

// Without mMainLRStereo no main is folded into its neighbour, so numbers 1 and 5 come back
// unchanged for sources and targets alike.
TEST_F(cChannelStripKeysTest, SplitMainsKeepTheirOwnStrips)
{
    sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 0, 0, 0, 2, 0, eMainMix51Surround, 1, 0, 0);
    ConnectRack(mixer);
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceMain, 1)),
              sChannelStripKey(eMainChannelStrip, 1));
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceMain, 5)),
              sChannelStripKey(eMainChannelStrip, 5));
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget(TARGET_MAIN_INSERT_RETURN, 5)),
              sChannelStripKey(eMainChannelStrip, 5));
}

// Folding mains is not a plain halving. Main 5 joins strip 4, its left-hand partner, while main 3
// keeps strip 3; 5 / 2 and 3 / 2 would give 2 and 1.
TEST_F(cChannelStripKeysTest, StereoSurroundFoldsBothRightHandMains)
{
    sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 0, 0, 0, 2, 0, eMainMix51Surround, 1, 0, 0);
    mixer.mMainLRStereo = true;
    ConnectRack(mixer);
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceMain, 5)),
              sChannelStripKey(eMainChannelStrip, 4));
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceMainAlt, 3)),
              sChannelStripKey(eMainChannelStrip, 3));
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget(TARGET_MAIN_EXTERNAL_INPUT, 5)),
              sChannelStripKey(eMainChannelStrip, 4));
}

TEST_F(cChannelStripKeysTest, StripsInTheCurrentConfiguration)
{
    ConnectRack(MakeMixerConfiguration(2, 4, 4, 2, 2, 2, eMainMixLR, 1, 2, 2));
    struct sCase {
        sChannelStripKey mKey;
        bool mPresent;
    };
    // For counted types the last valid number is the count less one: with 2 mono groups, 1 is
    // present and 2 is not. Types without a count in the configuration are reported present
    // whatever the number, as DCA 200 and the unnamed types 9 and 40 show; eNoChannelStrip is the
    // exception.
    const sCase cases[] = {
        {{eNoChannelStrip, 0}, false},
        {{eInputChannelStrip, 127}, true},
        {{eInputChannelStrip, 128}, false},
        {{eInputChannelStrip, 200}, false},
        {{eMonoGroupChannelStrip, 1}, true},
        {{eMonoGroupChannelStrip, 2}, false},
        {{eStereoFXSendChannelStrip, 1}, true},
        {{eStereoFXSendChannelStrip, 2}, false},
        {{eMainChannelStrip, 1}, true},
        {{eMainChannelStrip, 2}, false},
        {{eStereoMatrixChannelStrip, 1}, true},
        {{static_cast<eChannelStripType>(9), 0}, true},
        {{eDCAChannelStrip, 200}, true},
        {{eMIDIChannelStrip, 31}, true},
        {{static_cast<eChannelStripType>(40), 0}, true},
    };
    for (const sCase& c : cases) {
        // The int casts make the trace print numbers even where a field is a byte type, which a
        // stream would write as a character.
        SCOPED_TRACE(testing::Message() << "(" << int(c.mKey.mType) << ", " << int(c.mKey.mNumber) << ")");
        EXPECT_EQ(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(c.mKey), c.mPresent);
    }
}

// ConnectRack must not be called here. Mains and FX sends then give the default key even for
// number 0, because their strip cannot be worked out without the configuration.
TEST_F(cChannelStripKeysTest, BeforeAnyMixRackIsKnown)
{
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceMain, 1)),
              sChannelStripKey());
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceFXSend, 0)),
              sChannelStripKey());
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget(TARGET_MAIN_INSERT_RETURN, 0)),
              sChannelStripKey());
    EXPECT_FALSE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(eMonoGroupChannelStrip, 0)));
    // What needs no configuration still answers.
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(eAudioSourceStereoGroup, 7)),
              sChannelStripKey(eStereoGroupChannelStrip, 3));
    // Input strips count as present without a rack, unlike the mono group just above.
    EXPECT_TRUE(cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey(eInputChannelStrip, 0)));
}

namespace {

TEST(StripDisplayColourTest, EachBacklightColourHasItsScreenColourAndOthersAreOff)
{
    // The colour is an int so that the table can hold 8 and -1, one step outside the range at each
    // end; both must give the same dark grey as 0.
    struct Case { int colour; QRgb rgb; };
    const Case cases[] = {
        {0, 0xFF2D2D2D}, {1, 0xFFBA313B}, {2, 0xFF1A994D}, {3, 0xFFF2E75F}, {4, 0xFF044199},
        {5, 0xFFA02D98}, {6, 0xFF49C8CE}, {7, 0xFFE6E7E8}, {8, 0xFF2D2D2D}, {-1, 0xFF2D2D2D},
    };
    // Values are 0xAARRGGBB. Comparing rgba() covers the alpha byte too, which rgb() would report
    // as opaque regardless.
    for (const Case& c : cases)
        EXPECT_EQ(cProjectUIUtility::GetQColour(static_cast<eLCDBacklightColours>(c.colour)).rgba(), c.rgb)
            << c.colour;
    // One colour object for the whole program: forms may keep the reference.
    EXPECT_EQ(&cProjectUIUtility::GetQColour(eLCDBacklightRed), &cProjectUIUtility::GetQColour(eLCDBacklightRed));
}

} // namespace
