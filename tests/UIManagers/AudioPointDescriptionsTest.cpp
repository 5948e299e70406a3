// The texts of send and receive points: long and short descriptions by type
// and number, the channel names and stereo sides they show, the names built
// from the owner, and how renames reach them.
#include "PointManagerFixture.h"

#include <string>

namespace {

// Pins the exact texts that the point manager's send and receive points show, and when those texts
// are made. The fixture sets up one stereo input pair and a few channel names; the tests then
// fetch points by type and number and compare long, short and owner-based texts. Later tests
// rename channels and count the signals that follow. The last one works on the text store alone,
// without any points, to check its change counter.
class PointTextsTest : public PointManagerTest
{
protected:
    // Inputs 2 and 3 form a stereo pair.
    std::vector<int> StereoPairs() const override { return {1}; }
    void NameChannelsBeforePoints() override
    {
        SetName(eInputChannelStrip, 4, "Kick");
        // Only the left input of the pair is named; input 3 is expected to show the same name with
        // its own side.
        SetName(eInputChannelStrip, 2, "Keys");
        // Stereo groups have two points each, so group 1 owns output points 2 and 3, and point 2
        // reads "Drums Left".
        SetName(eStereoGroupChannelStrip, 1, "Drums");
        SetName(eMonoAuxChannelStrip, 2, "Mon 3");
        SetName(eMonoGroupChannelStrip, 2, "Subs");
        SetName(eStereoMatrixChannelStrip, 0, "Fill");
        SetName(eFXReturnChannelStrip, 2, "Verb");
    }
};

// The type is a plain int because both tables use this struct with different enums: 1 is a rack
// output among the receive points and an AES input among the send points.
struct sTextCase {
    int mType;
    int mNumber;
    const char* mLong;
    const char* mShort;
};

TEST_F(PointTextsTest, ReceivePointTexts)
{
    // Long texts carry the channel's name, short ones its number counted from 1. A mono channel
    // has no side, so its long text ends in the space that would precede it, as in "Kick ". Where
    // two points share an owner the number is halved: FX return point 5 is 5 / 2 = 2, shown as 3,
    // and the remainder 1 makes it the right side. The matrix inputs instead have one type for
    // each side, so number 0 appears under both.
    const sTextCase cases[] = {
        {0, 0, "Unassigned", "Unassigned"},
        {1, 4, "MixRack Output, 5", "MixRack Output 5"},
        {2, 8, "AES Out, 9/10", "Surface 1/2"},
        {2, 9, "AES Out, 10/11", "Surface 2/3"},
        {2, 14, "Surface Headphone Output 1", "Headphone 1"},
        {2, 48, "Surface I/O Port 4, Output 1", "I/O Port 4 1"},
        {2, 305, "USB Record, Right", "USB Record, Right"},
        {2, 306, "Output, Number: 3", "Output, Number: 3"},
        {5, 0, "MixRack I/O Port 3 Output, 1", "I/O Port 3 1"},
        {8, 4, "Input Channel Source, Kick ", "Ip 5"},
        {9, 4, "Input Insert Return A, Kick ", "Ip InsA 5"},
        {8, 3, "Input Channel Source, Keys Right", "St Ip 4 R"},
        {8, 2, "Input Channel Source, Keys Left", "St Ip 3 L"},
        {11, 5, "FX Return, Verb Right", "FXRet 3R"},
        {31, 0, "St Matrix Ext In, Fill Right", "St Mtx 1R"},
        {30, 0, "St Matrix Ext In, Fill Left", "St Mtx 1L"},
        {32, 5, "FX Unit 3, Input 2", "FX 3 Ip 2"},
        {33, 0, "Talkback", "Talkback"},
        {34, 0, "PAFL, Left", "PAFL L"},
        {34, 3, "PAFL, 3", "PAFL"},
        {35, 39, "MixRack Xq Output, 40", "Xq 40"},
    };
    for (const sTextCase& c : cases) {
        // The type and number are streamed into each failure because the loop goes on after a
        // mismatch.
        cAudioReceivePoint* point = mPoints->GetReceivePoint(eAudioTargetType(c.mType), UWORD(c.mNumber));
        EXPECT_EQ(point->GetDescription().toStdString(), c.mLong) << c.mType << "/" << c.mNumber;
        EXPECT_EQ(point->GetShortDescription().toStdString(), c.mShort) << c.mType << "/" << c.mNumber;
    }
}

TEST_F(PointTextsTest, SendPointTexts)
{
    // Numbers a type has no text for fall back to a generic line. The fallback for type 1 counts
    // from 1, so 302 reads 303, while the "Unhandled" lines print the type and number as they are.
    // Type 37 has both: 9 is named, 4 is not.
    const sTextCase cases[] = {
        {0, 0, "MixRack Input, 1", "MixRack 1"},
        {1, 8, "AES In, 9/10", "Surface 1/2"},
        {1, 9, "AES In, 10/11", "Surface 2/3"},
        {1, 12, "Surface Zv 5/6, Input 1", "Zv 5/6 1"},
        {1, 301, "USB Play, Right", "USB Play, Right"},
        {1, 302, "Input, Number: 303", "Input, Number: 303"},
        {7, 4, "Ip Direct Output, Kick ", "Dir Out 5"},
        {8, 4, "Input Insert A Send, Kick ", "Ip Ins A 5"},
        {7, 3, "Ip Direct Output, Keys Right", "Dir Out 4"},
        {13, 2, "St Group Out, Drums Left", "St Grp 2 L"},
        {22, 2, "St Group Insert Send, Drums Left", "St Grp Ins 3"},
        {14, 2, "Aux Out, Mon 3", "Aux 3"},
        {12, 2, "Group Out, Subs", "Grp 3"},
        {28, 5, "FX Unit 3, Output 2", "FX 3 Out 2"},
        {29, 15, "FX Send 16", "FX 16"},
        {19, 3, "PAFL 2 - Right", "PAFL 2 - Right"},
        {20, 0, "Unassigned", "Unassigned"},
        {33, 0, "IEM Left", "St IEM L"},
        {30, 0, "Wedge", "Wedge"},
        {37, 9, "SigGen", "SigGen"},
        {37, 4, "Unhandled Monitor DSP Send Point. SourceType: 37  Num: 4",
         "Unhandled Monitor DSP Send Point. SourceType: 37  Num: 4"},
        {35, 7, "Unhandled Send Point. SourceType: 35  Num: 7", "Unhandled Send Point. SourceType: 35  Num: 7"},
    };
    for (const sTextCase& c : cases) {
        cAudioSendPoint* point = mPoints->GetSendPoint(eAudioSourceType(c.mType), UWORD(c.mNumber));
        EXPECT_EQ(point->GetDescription().toStdString(), c.mLong) << c.mType << "/" << c.mNumber;
        EXPECT_EQ(point->GetShortDescription().toStdString(), c.mShort) << c.mType << "/" << c.mNumber;
    }
}

TEST_F(PointTextsTest, StereoRightHandSidesFollowTheInputPairs)
{
    EXPECT_TRUE(mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 3)->IsStereoRightHandSide());
    EXPECT_FALSE(mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 2)->IsStereoRightHandSide());
    // Input 5 is odd like input 3, but its pair is not linked, so it has no right-hand side.
    EXPECT_FALSE(mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 5)->IsStereoRightHandSide());
    // A stereo group is always two sides, so an odd number is enough here; the mono group with the
    // same number is never a right side.
    EXPECT_TRUE(mPoints->GetSendPoint(SOURCE_STEREO_GROUP_OUTPUT, 5)->IsStereoRightHandSide());
    EXPECT_FALSE(mPoints->GetSendPoint(SOURCE_MONO_GROUP_OUTPUT, 5)->IsStereoRightHandSide());
}

TEST_F(PointTextsTest, ARenameChangesLongTextsOnceAndNeverShortOnes)
{
    cAudioReceivePoint* source = mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 4);
    cAudioSendPoint* direct = mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 4);
    // Counting connects a listener, which also makes the texts, so the renames below arrive as
    // changes to existing texts.
    auto receiveChanges = Count(source, &cAudioReceivePoint::DescriptionChanged);
    auto sendChanges = Count(direct, &cAudioSendPoint::DescriptionChanged);
    SetName(eInputChannelStrip, 4, "Bass");
    // The same name again changes no text and must not signal a second time.
    SetName(eInputChannelStrip, 4, "Bass");
    EXPECT_EQ(*receiveChanges, 1);
    EXPECT_EQ(*sendChanges, 1);
    EXPECT_EQ(source->GetDescription(), "Input Channel Source, Bass ");
    EXPECT_EQ(source->GetShortDescription(), "Ip 5");
    EXPECT_EQ(source->GetParentBasedName(), "Bass - Ip");
    EXPECT_EQ(direct->GetParentBasedName(), "Direct Out - Bass");
}

TEST_F(PointTextsTest, ParentBasedNamesFollowOwnerAndFeed)
{
    // A target's feed name follows its send point.
    cAudioReceivePoint* out = mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 0);
    // Each FX unit has two outputs, so output 4 belongs to unit 4 / 2 = 2, shown as 3. In the same
    // way input 6 below belongs to the unit shown as 4.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 0, SOURCE_FX_UNIT_OUTPUT, 4);
    EXPECT_EQ(out->GetSendPointsParentBasedName(), "FX - 3");
    EXPECT_EQ(mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 6)->GetParentBasedName(), "FX - 4");
    EXPECT_EQ(mPoints->GetSendPoint(SOURCE_MUTED_CHANNEL, 0)->GetParentBasedName(), "Unassigned");
    // The output's own name does not take on the feed it was just given; only the feed name does.
    EXPECT_EQ(out->GetParentBasedName(), "MixRack Output, 1");
}

TEST_F(PointTextsTest, TextsAreMadeOnFirstNeedFromTheStateThen)
{
    // Nobody has read or listened to input 8's points: their texts wait, and
    // a rename before the first read is what the read shows.
    cAudioReceivePoint* source = mPoints->GetReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 7);
    cAudioSendPoint* direct = mPoints->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 7);
    // Asking whether the texts are made must not make them, or the checks that follow would prove
    // nothing.
    EXPECT_FALSE(source->AreTextsMade());
    EXPECT_FALSE(direct->AreTextsMade());
    SetName(eInputChannelStrip, 7, "Tom");
    // With no texts and no listener, the rename leaves the point unmade rather than building texts
    // nobody wants.
    EXPECT_FALSE(source->AreTextsMade());
    EXPECT_EQ(source->GetParentBasedName(), "Tom - Ip");
    EXPECT_TRUE(source->AreTextsMade());
    EXPECT_EQ(source->GetShortDescription(), "Ip 8");

    // A listener makes them when it connects, and hears each change from
    // then on; so does a listener to what the other end passes on.
    EXPECT_FALSE(direct->AreTextsMade());
    auto descriptions = Count(direct, &cAudioSendPoint::DescriptionChanged);
    EXPECT_TRUE(direct->AreTextsMade());
    cAudioReceivePoint* output = mPoints->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 9);
    // Patching alone does not make the feeding point's texts, as the check on the insert send
    // shows.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 9, SOURCE_INPUT_INSERT_A_SEND, 7);
    cAudioSendPoint* insert = mPoints->GetSendPoint(SOURCE_INPUT_INSERT_A_SEND, 7);
    EXPECT_FALSE(insert->AreTextsMade());
    QStringList feedNames;
    // Listening on the output makes the texts of the send point feeding it. They have to exist
    // before the rename, since the relayed signal depends on telling the new name from the old.
    QObject::connect(output, &cAudioReceivePoint::SendPointsParentBasedNameChanged,
                     [&](QString name, cAudioReceivePoint*) { feedNames << name; });
    EXPECT_TRUE(insert->AreTextsMade());
    SetName(eInputChannelStrip, 7, "Floor");
    SetName(eInputChannelStrip, 7, "Floor");
    EXPECT_EQ(*descriptions, 1);
    EXPECT_EQ(feedNames, QStringList{"Floor - Ip A"});
    EXPECT_EQ(direct->GetParentBasedName(), "Direct Out - Floor");
}

TEST_F(PointTextsTest, TextsMadeBeforeALaterChangeAreNeverStored)
{
    // Texts made on one thread while a rename arrives on another: made from
    // the state before the rename, they are dropped and made again.
    struct sCase {
        int mChangesBetween;
        bool mStored;
    };
    for (const sCase& c : {sCase{0, true}, sCase{1, false}, sCase{3, false}}) {
        cAudioPointTexts texts;
        // The counter is read before the texts are built, and the store is accepted only if it
        // still has this value.
        const unsigned seen = texts.Changes();
        for (int i = 0; i < c.mChangesBetween; ++i)
            EXPECT_TRUE(texts.CountChangeIfNotMade());
        // With no change in between, "old" is kept. After one or three changes the counter has
        // moved on, the store is refused and the description stays empty.
        EXPECT_EQ(texts.StoreMade(seen, "old", "o", "old name"), c.mStored) << c.mChangesBetween;
        EXPECT_EQ(texts.IsMade(), c.mStored);
        EXPECT_EQ(texts.Description(), c.mStored ? "old" : "");
        // True in every case, yet it does not mean these texts were taken: when "old" is already
        // stored it stays, and the result only says that made texts are in place.
        EXPECT_TRUE(texts.StoreMade(texts.Changes(), "new", "n", "new name"));
        EXPECT_EQ(texts.Description(), c.mStored ? "old" : "new");
        // Made texts take changes as changes: nothing is counted any more.
        EXPECT_FALSE(texts.CountChangeIfNotMade());
    }
}

} // namespace
