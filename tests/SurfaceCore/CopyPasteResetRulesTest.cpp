/*
 * Checks, table by table, the two layers that decide what a copy, paste or reset touches, without
 * sending any message. The helpers answer questions about a channel from a fake mixer context:
 * whether it exists, whether it is stereo, and what the object for one of its data types is
 * called. The rules build on them, turning a target and channel into an ordered list of data types
 * and cutting it down by what was copied and what the user may change. The rules fixture inherits
 * the helpers fixture, so both see the same mixer layout.
 */
#include "support/QZTestFixture.h"

#include "CopyPasteTestSupport.h"
#include "SurfaceServicesRecorder.h"

#include "KRX/Surface/Core/CopyPaste/CopyPasteResetHelpers.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetRules.h"
#include "KRX/Surface/Core/CopyPaste/MixAssignmentsChannelTypes.h"

#include <string>

namespace {
// Takes plain numbers, so the tables can also name channel types that must be rejected.
sChannelStripKey CPRKey(int type, int number) { return sChannelStripKey(eChannelStripType(type), UBYTE(number)); }
using tTypes = std::vector<int>;
// Keeps the order, so the comparisons below check the sequence of data types as well as their
// presence.
tTypes AsInts(const tCopyPasteResetDataTypes& list) { return tTypes(list.begin(), list.end()); }
} // namespace

class CopyPasteResetHelpersTest : public cTraceTest
{
protected:
    // The counts fix the limits the tests probe: with 12 mono groups, number 11 exists and 12 does
    // not. Types left unset, such as 6 and 11, have no channels unless the fake context gives them
    // some.
    void SetUp() override
    {
        cTraceTest::SetUp();
        mContext.mMixer.mNumberOfMonoGroups = 12;
        mContext.mMixer.mNumberOfStereoGroups = 2;
        mContext.mMixer.mNumberOfMonoAuxes = 4;
        mContext.mMixer.mNumberOfStereoAuxes = 2;
        mContext.mMixer.mNumberOfStereoFXSends = 2;
        mContext.mMixer.mNumberOfMonoMatrices = 2;
        mContext.mMixer.mMainMixMode = eMainMixLR;
        mContext.mMixer.mMainLRStereo = true;
        mContext.mStereo.mStereo[1] = 1; // inputs 3 and 4
        mHelpers.SetHelpers(&mContext);
    }
    std::string Name(int dataType, sChannelStripKey key, bool right = false)
    {
        // The buffer starts with text so that a failed lookup which leaves it alone is noticed: on
        // failure the helper must both return false and empty the name.
        char name[cCopyPasteResetHelpers::kNameSize] = "unchanged";
        const bool found = mHelpers.GetDataNetObjectName(UBYTE(dataType), key, right, name);
        EXPECT_EQ(found, name[0] != '\0');
        return found ? std::string(name) : std::string("<none>");
    }

    cFakeCopyPasteContext mContext;
    cCopyPasteResetHelpers mHelpers;
};

TEST_F(CopyPasteResetHelpersTest, ObjectNamesForEveryDataTypeAndSide)
{
    const UBYTE mix12 = mContext.mMixer.GetNumberOfMixChannel(eMonoAuxChannelStrip, 0);
    // Each stereo group takes two mix channels, so 12 + 2 * 2 = 16 come first. The first mono aux
    // has index 16, and its name below says Mix Channel 17.
    ASSERT_EQ(mix12, 16); // 12 mono groups, then two stereo groups
    // Objects are found by name, so every comma and trailing blank counts. Numbers start at 1 with
    // at least two digits: key number 2 gives 03. The right side of a stereo input pair is the
    // next input's number, while a stereo group keeps its number and ends in Left or Right.
    struct sCase {
        int mDataType;
        sChannelStripKey mKey;
        bool mRight;
        const char* mName;
    } cases[] = {
        {2, CPRKey(1, 2), false, "Digital Attenuator Input Channel 03"},
        {2, CPRKey(1, 2), true, "Digital Attenuator Input Channel 04"},
        {2, CPRKey(3, 1), true, "Digital Attenuator, Stereo Group Channel 02 Right"},
        {3, CPRKey(1, 0), false, "Stereo Image Input Channel 01"},
        {4, CPRKey(1, 9), false, "Preamp Model Input Channel 10"},
        {5, CPRKey(1, 0), false, "Highpass Filter Input Channel 01"},
        {6, CPRKey(1, 0), false, "Lowpass Filter Input Channel 01"},
        {7, CPRKey(1, 127), false, "Gate, Input Channel 128"},
        {8, CPRKey(1, 0), false, "SCF Gate, Input Channel 01"},
        {9, CPRKey(1, 0), false, "Gate side chain source, Input Channel 01"},
        {10, CPRKey(1, 0), false, "Parametric EQ, Input Channel 01"},
        {10, CPRKey(2, 0), false, "Parametric EQ, Mono Group Channel 01 "},
        {11, CPRKey(1, 4), false, "Parametric EQ, Input Channel 05 - Intermediate"},
        {14, CPRKey(4, 0), false, "Parametric EQ, Mix Channel 17 - Intermediate"},
        {15, CPRKey(2, 0), false, "Graphic EQ, Mono Group Channel 01 "},
        {15, CPRKey(7, 1), false, "Graphic EQ, Stereo FX Channel 02 Left"},
        {16, CPRKey(8, 0), false, "Compressor, Main Channel 01 Left"},
        {16, CPRKey(8, 0), true, "Compressor, Main Channel 01 Right"},
        {16, CPRKey(1, 0), false, "Compressor, Input Channel 01"},
        {17, CPRKey(10, 1), false, "Compressor side chain source, Mono Matrix Channel 02 "},
        {17, CPRKey(1, 0), false, "Compressor side chain source, Input Channel 01"},
        {18, CPRKey(1, 0), false, "Delay, Input Channel 01"},
        {18, CPRKey(5, 0), false, "Mix Delay, Stereo Aux Channel 01 Left"},
        {19, CPRKey(1, 0), false, "Direct Output, Input Channel 01"},
        {20, CPRKey(13, 5), false, "Mix Assignments Copy Paste Reset Manager"},
        {21, CPRKey(16, 0), false, "Surface Strip, MIDI 01"},
        {22, CPRKey(12, 3), false, "Parametric EQ, FX Return Left 04"},
        {22, CPRKey(12, 3), true, "Parametric EQ, FX Return Right 04"},
        {25, CPRKey(12, 3), false, "Parametric EQ, FX Return 04 - Intermediate"},
        {27, CPRKey(13, 40), false, "Metering Repeater"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(c.mDataType, c.mKey, c.mRight), c.mName) << "data type " << c.mDataType;

    // A mono main ends in a blank; a remote mix rack prefixes its own objects only.
    mContext.mMixer.mMainLRStereo = false;
    mContext.mPrefix = "10.0.0.5/";
    // The context was changed after SetHelpers, and the names follow, so nothing is cached from
    // the setup.
    EXPECT_EQ(Name(16, CPRKey(8, 0)), "10.0.0.5/Compressor, Main Channel 01 ");
    EXPECT_EQ(Name(2, CPRKey(1, 0)), "10.0.0.5/Digital Attenuator Input Channel 01");
    // The mix assignments object and the MIDI strips get no prefix even while one is set.
    EXPECT_EQ(Name(20, CPRKey(1, 0)), "Mix Assignments Copy Paste Reset Manager");
    EXPECT_EQ(Name(21, CPRKey(16, 31)), "Surface Strip, MIDI 32");
}

TEST_F(CopyPasteResetHelpersTest, ChannelsWithoutTheObjectAreLoggedAndGiveNoName)
{
    // Each row must log its own message exactly once. The last row differs from the audio source
    // row: a mono group may have a source, but this one has none with a preamp, whereas type 12
    // can never have one.
    struct sCase {
        int mDataType;
        sChannelStripKey mKey;
        const char* mLog;
    } cases[] = {
        {15, CPRKey(1, 0), "No GEQ for channel type 1"},
        {2, CPRKey(12, 0), "No Digital Attenuator for channel type 12"},
        {3, CPRKey(2, 0), "No Stereo Image for channel type 2"},
        {18, CPRKey(13, 0), "No Delay for channel type 13"},
        {22, CPRKey(1, 0), "No PEQ for channel type 1"},
        {23, CPRKey(2, 0), "No PEQ Intermediate for channel type 2"},
        {21, CPRKey(1, 0), "No MIDI strip for channel type 1"},
        {1, CPRKey(12, 0), "Channel type 12 cannot have an audio source"},
        {28, CPRKey(1, 0), "Unknown target data type 28"},
        {1, CPRKey(2, 0), "Channel type 2 number 0 does not have a preamp"},
    };
    for (const auto& c : cases) {
        AllowError("");
        EXPECT_EQ(Name(c.mDataType, c.mKey), "<none>") << c.mLog;
        EXPECT_EQ(ErrorCount(c.mLog), 1) << c.mLog;
        // Resets the count, so that one row's message cannot satisfy the next.
        VerifyAndClearErrors();
    }
}

TEST_F(CopyPasteResetHelpersTest, PreampNamesFollowTheAudioSource)
{
    // Sockets count from 0 and names from 1, so socket 5 is Number 06. The right side is the
    // following socket.
    mContext.mInputSources[0] = sAudioSource(eAudioSourceLocalSocket, 5);
    EXPECT_EQ(Name(1, CPRKey(1, 0)), "StageBox Analogue Input, Number 06");
    EXPECT_EQ(Name(1, CPRKey(1, 0), true), "StageBox Analogue Input, Number 07");
    // The second expander's sockets come after the 32 of the first: 32 + 3 + 1 = 36. The name
    // exists only because the card is put in the slot on the next line.
    mContext.mInputSources[1] = sAudioSource(eAudioSourceExpander2, 3);
    mContext.mAnalogueSlots.insert({2, 0});
    EXPECT_EQ(Name(1, CPRKey(1, 1)), "StageBox Corvex Analogue Input, Number 36");
    // Ports 0 to 7 are the surface's own sockets, so port 7 is Number 08.
    mContext.mInputSources[2] = sAudioSource(eAudioSourceNetworkPort, 7);
    EXPECT_EQ(Name(1, CPRKey(1, 2)), "Surface Analogue Input, Number 08");
    // Ports from 12 up belong to the surface's cards: 20 - 12 + 1 = 9.
    mContext.mInputSources[3] = sAudioSource(eAudioSourceNetworkPort, 20);
    mContext.mAnalogueSlots.insert({0, 1});
    EXPECT_EQ(Name(1, CPRKey(1, 3)), "Surface Corvex Analogue Input, Number 09");
    // A mono group can be fed from a socket too, and then has that socket's preamp.
    mContext.mMixSources[0] = sAudioSource(eAudioSourceLocalSocket, 0);
    EXPECT_EQ(Name(1, CPRKey(2, 0)), "StageBox Analogue Input, Number 01");

    mContext.mPrefix = "rack/";
    // The prefix goes on the stage box's preamps only; the surface's own keep their plain names.
    EXPECT_EQ(Name(1, CPRKey(1, 0)), "rack/StageBox Analogue Input, Number 06");
    EXPECT_EQ(Name(1, CPRKey(1, 2)), "Surface Analogue Input, Number 08");

    // Without the card, or past the sockets, there is no preamp.
    struct sNoPreamp {
        sAudioSource mSource;
    } none[] = {{sAudioSource(eAudioSourceExpander1, 3)}, {sAudioSource(eAudioSourceLocalSocket, 64)},
                {sAudioSource(eAudioSourceNetworkPort, 8)}, {sAudioSource(eAudioSourceNetworkPort, 44)},
                {sAudioSource(eAudioSourceExpander2, 32)}, {sAudioSource(eAudioSourceMonoAux, 0)}};
    // In order: a slot without a card, one past the local sockets, a port between the surface's
    // own and the card ports, one past the card ports (12 + 32 = 44), one past the expander's 32,
    // and a source that is no socket.
    for (const auto& c : none)
        EXPECT_FALSE(mHelpers.AudioSourceHasPreamp(c.mSource)) << c.mSource.meType << " " << c.mSource.mNumber;
    // Input 0 still has local socket 5 from the start of the test.
    EXPECT_TRUE(mHelpers.ChannelHasPreamp(CPRKey(1, 0)));
    EXPECT_FALSE(mHelpers.ChannelHasPreamp(CPRKey(12, 0)));
}

TEST_F(CopyPasteResetHelpersTest, ChannelQuestions)
{
    // Existing and being stereo are separate answers. Number 32 of type 12 does not exist yet
    // counts as stereo, since that follows from the type; for inputs it follows from the pair, and
    // inputs 2 and 3 share pair 1.
    struct sCase {
        sChannelStripKey mKey;
        bool mExists;
        bool mStereo;
    } cases[] = {
        {CPRKey(1, 127), true, false},  {CPRKey(1, 128), false, false}, {CPRKey(1, 2), true, true},
        {CPRKey(1, 3), true, true},     {CPRKey(2, 11), true, false},   {CPRKey(2, 12), false, false},
        {CPRKey(3, 1), true, true},     {CPRKey(7, 1), true, true},     {CPRKey(6, 0), false, false},
        {CPRKey(8, 0), true, true},     {CPRKey(10, 1), true, false},   {CPRKey(11, 0), false, false},
        {CPRKey(12, 31), true, true},   {CPRKey(12, 32), false, true},  {CPRKey(13, 31), true, false},
        {CPRKey(13, 32), false, false}, {CPRKey(16, 31), true, false},  {CPRKey(14, 0), true, false},
        {CPRKey(14, 1), false, false},  {CPRKey(15, 0), true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mHelpers.ChannelExists(c.mKey), c.mExists) << c.mKey.mType << "/" << int(c.mKey.mNumber);
        EXPECT_EQ(mHelpers.ChannelIsStereo(c.mKey), c.mStereo) << c.mKey.mType << "/" << int(c.mKey.mNumber);
    }
    // An unknown type is logged and counts as not existing.
    ExpectError("Unhandled ChannelStripType:9");
    EXPECT_FALSE(mHelpers.ChannelExists(CPRKey(9, 0)));
}

// Adds nothing to the helpers fixture; it gives the rules tests a name of their own on the same
// mixer.
class CopyPasteResetRulesTest : public CopyPasteResetHelpersTest
{
};

TEST_F(CopyPasteResetRulesTest, DataTypesOfEachTarget)
{
    // The list depends on the target and the channel type together: target 1 gives an input ten
    // data types, a stereo group five and type 12 one. An empty list means the target has nothing
    // for that type, such as target 18 on an input. Order is part of the result, so {20, 19} must
    // not come back as {19, 20}.
    struct sCase {
        int mTarget;
        int mType;
        tTypes mTypes;
    } cases[] = {
        {1, 1, {2, 3, 4, 5, 6, 7, 8, 10, 16, 18}},
        {1, 3, {2, 10, 15, 16, 18}},
        {1, 8, {2, 10, 15, 16, 18}},
        {1, 12, {22}},
        {1, 16, {21}},
        {1, 13, {}},
        {2, 1, {20, 19}},
        {2, 13, {20}},
        {3, 1, {1, 2}},
        {3, 6, {2}},
        {3, 12, {}},
        {4, 11, {1}},
        {5, 7, {2}},
        {6, 1, {3}},
        {6, 2, {}},
        {8, 1, {5, 6}},
        {11, 1, {7, 8}},
        {12, 1, {8}},
        {15, 4, {12}},
        {18, 1, {}},
        {18, 10, {15}},
        {19, 2, {16}},
        {20, 12, {22}},
        {24, 12, {26}},
        {24, 1, {}},
        {25, 13, {27}},
        {26, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AsInts(CopyPasteResetRules::GetDataTypesForTarget(UBYTE(c.mTarget), CPRKey(c.mType, 0))), c.mTypes)
            << "target " << c.mTarget << " type " << c.mType;
}

TEST_F(CopyPasteResetRulesTest, AcceptanceOfRequests)
{
    // This check sees only the target and the type, before any list is built. Copy and paste share
    // one answer and reset has another: target 14 on an input can be reset but not copied. Being
    // accepted does not promise that there are data types to work on.
    struct sCase {
        int mTarget;
        int mType;
        bool mCopyPaste;
        bool mReset;
    } cases[] = {
        {1, 1, true, true},   {1, 6, false, false}, {1, 7, false, false}, {1, 13, false, false},
        {1, 14, false, false}, {1, 15, false, false}, {1, 12, true, true},  {2, 8, false, true},
        {2, 14, false, true}, {2, 15, false, true},  {2, 16, false, false}, {2, 13, true, true},
        {14, 1, false, true}, {21, 12, false, true}, {3, 6, false, false}, {5, 7, false, false},
        {13, 2, true, true},  {30, 1, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CopyPasteResetRules::IsCopyOrPasteAccepted(UBYTE(c.mTarget), UBYTE(c.mType)), c.mCopyPaste)
            << "target " << c.mTarget << " type " << c.mType;
        EXPECT_EQ(CopyPasteResetRules::IsResetAccepted(UBYTE(c.mTarget), UBYTE(c.mType)), c.mReset)
            << "target " << c.mTarget << " type " << c.mType;
    }
}

TEST_F(CopyPasteResetRulesTest, WhatACopyCanGive)
{
    // Input 5 gets a source with a preamp and input 6 one without, to show that the destination's
    // source decides whether data type 1 can be pasted.
    mContext.mInputSources[5] = sAudioSource(eAudioSourceLocalSocket, 0);
    mContext.mInputSources[6] = sAudioSource(eAudioSourceMonoAux, 0);
    // A paste takes what the copied target and the paste target have in common, as when target 13
    // pasted from a copy of target 1 leaves {10}. Target 1 is wider: it accepts a copy of target 3
    // with its preamp, data type 1, which target 1 would not copy itself. Channel types matter as
    // well: an input's channel settings do not fit a group, though its mix assignments fit type
    // 12.
    struct sCase {
        int mPasteTarget;
        sChannelStripKey mPasteKey;
        int mCopiedTarget;
        sChannelStripKey mCopiedKey;
        tTypes mTypes;
    } cases[] = {
        {1, CPRKey(1, 5), 1, CPRKey(1, 0), {2, 3, 4, 5, 6, 7, 8, 10, 16, 18}},
        {1, CPRKey(4, 0), 1, CPRKey(2, 0), {2, 10, 15, 16, 18}},
        {1, CPRKey(2, 0), 1, CPRKey(1, 0), {}},
        {1, CPRKey(1, 0), 1, CPRKey(12, 0), {}},
        {1, CPRKey(1, 0), 13, CPRKey(1, 1), {10}},
        {13, CPRKey(1, 0), 1, CPRKey(1, 1), {10}},
        {1, CPRKey(1, 5), 3, CPRKey(1, 1), {1, 2}},
        {1, CPRKey(1, 6), 3, CPRKey(1, 1), {2}}, // no preamp on that source
        {1, CPRKey(1, 5), 4, CPRKey(1, 1), {1}},
        {2, CPRKey(12, 0), 2, CPRKey(1, 0), {20}},
        {2, CPRKey(4, 0), 2, CPRKey(2, 0), {}},
        {2, CPRKey(3, 0), 2, CPRKey(2, 0), {20}},
        {18, CPRKey(1, 0), 18, CPRKey(1, 1), {}},
        {1, CPRKey(1, 0), 0, CPRKey(0, 0), {}}, // nothing copied
    };
    for (const auto& c : cases) {
        const auto types = CopyPasteResetRules::GetPasteableDataTypes(mHelpers, UBYTE(c.mPasteTarget), c.mPasteKey,
                                                                      UBYTE(c.mCopiedTarget), c.mCopiedKey);
        EXPECT_EQ(AsInts(types), c.mTypes) << "paste " << c.mPasteTarget << " copied " << c.mCopiedTarget;
        // CanPasteTo must agree with the list in every row: true exactly when something is left to
        // paste.
        EXPECT_EQ(CopyPasteResetRules::CanPasteTo(mHelpers, UBYTE(c.mPasteTarget), c.mPasteKey,
                                                  UBYTE(c.mCopiedTarget), c.mCopiedKey),
                  !c.mTypes.empty());
    }
}

TEST_F(CopyPasteResetRulesTest, UnpermittedDataTypesAreLeftOut)
{
    cRecordingSurfaceApplication application;
    // The same data type can hang on different permissions by channel type. Losing
    // eUP_InputDynamics removes 7, 8 and 16 from an input, but from type 4 only 7, because 16
    // depends on eUP_MixCompressor there. The last row shows data types that this permission does
    // not govern.
    struct sCase {
        int mMissing;
        int mType;
        tTypes mFrom;
        tTypes mLeft;
    } cases[] = {
        {eUP_InputEQ, 1, {2, 3, 4, 5, 6, 7, 8, 10, 16, 18}, {2, 3, 4, 7, 8, 16, 18}},
        {eUP_InputDynamics, 1, {7, 8, 16, 18}, {18}},
        {eUP_InputDynamics, 4, {7, 16}, {16}},
        {eUP_MixCompressor, 4, {2, 16}, {2}},
        {eUP_MixExtIp, 10, {1, 2}, {2}},
        {eUP_MixExtIp, 2, {1, 2}, {1, 2}},
        {eUP_InputPreamp, 3, {1, 2}, {2}},
        {eUP_MixPEQ, 8, {10, 15}, {15}},
        {eUP_MixGEQ, 2, {15, 10}, {10}},
        {eUP_MixDelay, 11, {18}, {}},
        {eUP_InputDelay, 2, {18}, {}},
        {eUP_FXParameters, 12, {22}, {}},
        {eUP_MIDI, 16, {21}, {}},
        {eUP_ChannelRouting, 1, {20, 19, 27}, {20, 19, 27}},
    };
    for (const auto& c : cases) {
        // One permission is denied at a time, so each removal can be traced to it.
        application.mDenied = c.mMissing;
        tCopyPasteResetDataTypes list;
        for (int t : c.mFrom)
            list.push_back(eCopyPasteResetDataType(t));
        // Edits the list in place; what remains keeps its order.
        CopyPasteResetRules::RemoveUnpermittedDataTypesFromList(&application, list, CPRKey(c.mType, 0));
        EXPECT_EQ(AsInts(list), c.mLeft) << "missing " << c.mMissing << " type " << c.mType;
    }
}

TEST_F(CopyPasteResetRulesTest, StereoNormalisationAndMixAssignmentTypes)
{
    // Inputs 2 and 3 are a stereo pair, so 3 moves to 2, while 5 is mono and stays. Number 1 of
    // type 8 moves to 0. Stereo groups are numbered as whole pairs, so group 1 is already the
    // right channel.
    EXPECT_EQ(CopyPasteResetRules::AdjustChannel(mHelpers, CPRKey(1, 3)), CPRKey(1, 2));
    EXPECT_EQ(CopyPasteResetRules::AdjustChannel(mHelpers, CPRKey(1, 5)), CPRKey(1, 5));
    EXPECT_EQ(CopyPasteResetRules::AdjustChannel(mHelpers, CPRKey(8, 1)), CPRKey(8, 0));
    EXPECT_EQ(CopyPasteResetRules::AdjustChannel(mHelpers, CPRKey(3, 1)), CPRKey(3, 1));

    // Each pair is listed once, and the check below accepts it in either order.
    const std::vector<std::pair<int, int>> compatible = {
        {1, 1}, {1, 12}, {12, 12}, {2, 2}, {2, 3}, {3, 3},   {4, 4},   {4, 5},   {5, 5},
        {6, 6}, {6, 7},  {7, 7},   {8, 8}, {10, 10}, {10, 11}, {11, 11}, {13, 13}};
    // Covers all 18 * 18 combinations, including types missing from the list. Those must be
    // incompatible even with themselves: 14 with 14 is expected to be false.
    for (int a = 0; a <= 17; ++a)
        for (int b = 0; b <= 17; ++b) {
            bool expected = false;
            for (const auto& p : compatible)
                expected = expected || (p.first == a && p.second == b) || (p.first == b && p.second == a);
            EXPECT_EQ(MixAssignmentsChannelTypes::AreCompatibleChannelTypes(UBYTE(a), UBYTE(b)), expected) << a << "," << b;
        }
}
