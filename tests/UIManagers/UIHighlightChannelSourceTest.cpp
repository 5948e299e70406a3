// What the highlight overlays learn of a channel from the channel model: its
// key and kind, and which processing it has, for each kind of channel; the
// preamp only while the channel is fed from a socket with one; the holder's
// selected channel, a channel by key, and a channel object handed over as
// QML hands it.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIHighlightChannelSource.h"
#include "PatchModelFixture.h"

#include <string>

namespace {

class UIHighlightChannelSourceTest : public PatchModelTest
{
protected:
    // Preamp, stereo image, preamp model, HPF, LPF, gate, comp, PEQ, FX unit PEQ.
    static std::string Blocks(const sHighlightChannel& c)
    {
        std::string blocks;
        for (bool has : {c.mHasPreamp, c.mHasStereoImage, c.mHasPreampModel, c.mHasHPF, c.mHasLPF, c.mHasGate,
                         c.mHasComp, c.mHasPEQ, c.mHasFXUnitPEQ})
            blocks += has ? '1' : '0';
        return blocks;
    }
};

TEST_F(UIHighlightChannelSourceTest, EachKindOfChannelIsDescribedByItsProcessing)
{
    struct sRow {
        const char* mWhat;
        cChannel* mChannel;
        sHighlightChannel::eKind mKind;
        const char* mBlocks;
    };
    const sRow rows[] = {
        // Fed from the rack's local sockets, which have preamps; input 0 is
        // the left of a stereo pair.
        {"mono input", Input(4), sHighlightChannel::eInput, "101111110"},
        {"stereo input", Input(0), sHighlightChannel::eInput, "111111110"},
        {"aux", mChannels->GetChannel(eStereoAuxChannelStrip, 0), sHighlightChannel::eMix, "000000110"},
        {"FX send", mChannels->GetChannel(eStereoFXSendChannelStrip, 0), sHighlightChannel::eMix, "000000000"},
        {"FX return", mChannels->GetAllFXReturnChannels()[3], sHighlightChannel::eFXReturn, "000000001"},
        {"DCA", mChannels->GetDCAChannels()[2], sHighlightChannel::eOther, "000000000"},
    };
    const cUIHighlightChannelSource source(cUIManagerHolder::Instance());
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mWhat);
        ASSERT_NE(row.mChannel, nullptr);
        sHighlightChannel described;
        ASSERT_TRUE(source.GetChannel(row.mChannel->GetChannelStripKey(), described));
        EXPECT_EQ(described.mKey, row.mChannel->GetChannelStripKey());
        EXPECT_EQ(described.mKind, row.mKind);
        EXPECT_EQ(Blocks(described), row.mBlocks);
        // QML hands over the channel object itself.
        sHighlightChannel handed;
        ASSERT_TRUE(source.DescribeChannel(row.mChannel, handed));
        EXPECT_EQ(Blocks(handed), row.mBlocks);
        EXPECT_EQ(handed.mKey, described.mKey);
    }
}

TEST_F(UIHighlightChannelSourceTest, ThePreampFollowsTheFeedingSocket)
{
    const cUIHighlightChannelSource source(cUIManagerHolder::Instance());
    sHighlightChannel described;
    ASSERT_TRUE(source.DescribeChannel(Input(4), described));
    EXPECT_TRUE(described.mHasPreamp);
    Input(4)->SetInputSource(mPoints->GetSendPoint(SOURCE_FX_UNIT_OUTPUT, 2), nullptr);
    ASSERT_TRUE(source.DescribeChannel(Input(4), described));
    EXPECT_FALSE(described.mHasPreamp);
    EXPECT_TRUE(described.mHasHPF);
}

TEST_F(UIHighlightChannelSourceTest, TheSelectedChannelIsTheHoldersAndUnknownChannelsAreNone)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUIHighlightChannelSource source(holder);
    sHighlightChannel described;
    EXPECT_FALSE(source.GetSelectedChannel(described));
    holder->SetCurrentlySelectedChannel(Input(7));
    ASSERT_TRUE(source.GetSelectedChannel(described));
    EXPECT_EQ(described.mKey, Input(7)->GetChannelStripKey());
    // The right of a stereo pair is selected as its left.
    holder->SetCurrentlySelectedChannel(Input(1));
    ASSERT_TRUE(source.GetSelectedChannel(described));
    EXPECT_EQ(described.mKey, Input(0)->GetChannelStripKey());
    holder->SetCurrentlySelectedChannel(nullptr);
    EXPECT_FALSE(source.GetSelectedChannel(described));

    // No such channel in this configuration, no object, an object that is no channel.
    EXPECT_FALSE(source.GetChannel(sChannelStripKey(eMonoGroupChannelStrip, 60), described));
    EXPECT_FALSE(source.DescribeChannel(nullptr, described));
    QObject other;
    EXPECT_FALSE(source.DescribeChannel(&other, described));
}

} // namespace
