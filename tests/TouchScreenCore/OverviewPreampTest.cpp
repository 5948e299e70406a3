// The overview's preamp block over the holder's patch model (inputs 1 and 2
// a stereo pair): the source text of mono and stereo channels, when gain and
// 48V show, the pad's exponent, the indicators' texts and the valve logo.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <memory>

namespace {

// Each test patches or selects a channel, or sets a selector parameter, and then reads the
// resulting texts, visibility and geometry from one preamp block. The block is built on the first
// Block() call, after which the same instance follows every later change. Whatever a test does
// before that call is therefore state the block finds when it is built, and whatever comes after
// must reach it as a live update.
class OverviewPreampTest : public cFrontEndPageTest {
protected:
  // The block has no Qt parent, so this pointer is its sole owner and resetting it is what deletes
  // it.
  void DestroyPages() override { mBlock.reset(); }
  // The argument counts only on the call that builds the block; later calls return the existing
  // one whatever they pass. A test that needs the wide form must therefore ask for it first,
  // before Shown() or a plain Block() builds the narrow one.
  cPreampOverviewForm *Block(bool narrow = true) {
    if (!mBlock) {
      mBlock = std::make_unique<cPreampOverviewForm>(narrow, nullptr);
      mBlock->Init(narrow ? "Input" : "Mix", narrow ? "Preamp" : "Ext In");
      Settle();
    }
    return mBlock.get();
  }
  // The index is zero-based while the socket names count from one: index 1 of the rack is "MixRack
  // 2".
  cAudioSendPoint *SocketPoint(cSocket::eSocketLocation location,
                               int index) const {
    return mSockets->GetInputSockets(location)[index]->GetSendPoint();
  }
  // Visibility is asked relative to the block, so the answer holds even though the block itself is
  // never shown on screen.
  bool Shown(QWidget *widget) { return widget->isVisibleTo(Block()); }

  std::unique_ptr<cPreampOverviewForm> mBlock;
};

TEST_F(
    OverviewPreampTest,
    TheSourceTextJoinsNumberedStereoSourcesAndHidesPreampControlsOfNonSockets) {
  cChannel *stereo = Input(0);
  cChannel *mono = Input(3);
  ASSERT_TRUE(stereo->IsStereo());
  ASSERT_FALSE(mono->IsStereo());
  cAudioSendPoint *usbLeft = SocketPoint(cSocket::LOC_SURFACE_USB, 0);
  cAudioSendPoint *usbRight = SocketPoint(cSocket::LOC_SURFACE_USB, 1);
  // This model names the USB pair by side: "USB Play, Left" and "USB Play,
  // Right".
  ASSERT_EQ(usbLeft->GetShortDescription(), "USB Play, Left");
  ASSERT_EQ(usbRight->GetShortDescription(), "USB Play, Right");
  cAudioSendPoint *rack1 = SocketPoint(cSocket::LOC_MIXRACK_LOCAL, 0);
  cAudioSendPoint *rack2 = SocketPoint(cSocket::LOC_MIXRACK_LOCAL, 1);
  ASSERT_EQ(rack1->GetShortDescription(), "MixRack 1");
  // The preamp flag is the expected visibility of both gain and 48V. Trim and polarity are
  // expected in every case, so they have no column.
  struct sCase {
    const char *what;
    cChannel *channel;
    cAudioSendPoint *left, *right;
    QString text;
    bool preamp;
  };
  const sCase cases[] = {
      {"stereo USB play", stereo, usbLeft, usbRight, "USB Play Left/Right",
       false},
      {"stereo rack sockets", stereo, rack1, rack2, "MixRack 1", true},
      {"mono rack socket", mono, rack2, nullptr, "MixRack 2", true},
      {"unassigned stereo", stereo, mPoints->GetMutedChannelSendPoint(),
       mPoints->GetMutedChannelSendPoint(), "Unassigned", false},
      {"an FX return", mono, Point(eAudioSourceFXOutput, 2), nullptr,
       Point(eAudioSourceFXOutput, 2)->GetShortDescription().remove(','),
       false},
  };
  // The cases share one block, so controls hidden by the USB case must come back for the rack
  // sockets that follow it.
  for (const sCase &c : cases) {
    SCOPED_TRACE(c.what);
    c.channel->SetInputSource(c.left, c.right);
    Select(c.channel);
    Block();
    Settle();
    EXPECT_EQ(Block()->GetSourceDescription()->GetText(), c.text);
    EXPECT_EQ(Shown(Block()->GetGainComponent()), c.preamp);
    EXPECT_EQ(Shown(Block()->Get48VSwitch()), c.preamp);
    EXPECT_TRUE(Shown(Block()->GetTrimComponent()));
    EXPECT_TRUE(Shown(Block()->GetPolaritySwitch()));
  }
}

TEST_F(OverviewPreampTest, APatchChangeOfTheFollowedChannelRefreshesTheText) {
  cChannel *mono = Input(3);
  mono->SetInputSource(SocketPoint(cSocket::LOC_MIXRACK_LOCAL, 1), nullptr);
  Select(mono);
  EXPECT_EQ(Block()->GetSourceDescription()->GetText(), "MixRack 2");
  // The channel is not selected again here, so the new text can come only from the block noticing
  // the patch change. Index 4 reads as "MixRack 5".
  mono->SetInputSource(SocketPoint(cSocket::LOC_MIXRACK_LOCAL, 4), nullptr);
  Settle();
  EXPECT_EQ(Block()->GetSourceDescription()->GetText(), "MixRack 5");
  // A channel without a preamp keeps the block on the last one.
  for (cChannel *channel : mChannels->GetAllMixOutputChannels())
    if (channel->IsValid() && channel->IsFXSend()) {
      Block()->ChangeChannel(channel);
      break;
    }
  Block()->ChangeChannel(nullptr);
  // Neither the FX send, if the model has a valid one, nor the null channel may replace the
  // followed input.
  EXPECT_EQ(Block()->GetChannel(), mono);
}

TEST_F(OverviewPreampTest, ThePadShiftsTheGainByTwentyDecibels) {
  Select(Input(3));
  cQZCCValueInterpreterQObject *gain =
      Block()->GetGainDriver()->GetValueInterpreter();
  // The pad goes on, off and on again, so both directions are checked on the same interpreter. The
  // exponent -5120 is -20 x 256, that is 256 steps to the decibel.
  for (UBYTE pad : {1, 0, 1}) {
    mSelector->SetParameter(4106, {pad}, true);
    Settle();
    EXPECT_EQ(gain->GetExponent(), pad ? -5120.0 : 0.0);
  }
}

TEST_F(OverviewPreampTest, TheIndicatorsReadOnlyWhenOn) {
  Select(Input(3));
  // The block is first built inside the first pass, with both parameters already on. The second
  // pass switches them off under the existing block, whose labels must then become empty.
  for (UBYTE on : {1, 0}) {
    mSelector->SetParameter(4105, {on}, true);
    mSelector->SetParameter(4107, {on}, true);
    Settle();
    EXPECT_EQ(Block()->Get48VSwitch()->GetLabelText(), on ? "48V" : "");
    EXPECT_EQ(Block()->GetPolaritySwitch()->GetLabelText(), on ? "Pol -" : "");
  }
}

TEST_F(OverviewPreampTest, TheValveLogoShowsForAnInputOnTheDualStageModelOnly) {
  Select(Input(3));
  struct sCase {
    UBYTE model;
    bool shown;
  };
  for (const sCase &c :
       {sCase{1, true}, sCase{0, false}, sCase{2, false}, sCase{1, true}}) {
    mSelector->SetParameter(4110, {c.model}, true);
    Settle();
    EXPECT_EQ(Shown(Block()->GetValveLogo()), c.shown) << int(c.model);
  }
  // A mix never shows it, whatever the model.
  Select(FirstMix());
  Settle();
  // The last case left the model at 1, which shows the logo for an input, so only the change to a
  // mix can hide it.
  EXPECT_FALSE(Shown(Block()->GetValveLogo()));
}

// The copy, paste and reset overlay stands over the column the channel's
// preamp shows in: a mix's external input on the right, an input's on the left.
TEST_F(OverviewPreampTest, ThePreampOverlayStandsOverTheChannelsColumn) {
  cChannel *mix = FirstMix();
  ASSERT_NE(mix, nullptr);
  ASSERT_TRUE(mix->HasChannelTypeGotPreamp());
  Select(mix);
  // This first call builds the wide block. The overlay pointer is kept across the next selection,
  // so the same widget has to move from x 120 to x 20, before scaling, with its size unchanged.
  cCPRHighlightWidget *overlay = Block(false)->GetPreampHighlight();
  EXPECT_EQ(overlay->geometry(),
            cScreenScaling::GetScaledGeometry(QRect(120, 105, 79, 52)));
  Select(Input(3));
  EXPECT_EQ(overlay->geometry(),
            cScreenScaling::GetScaledGeometry(QRect(20, 105, 79, 52)));
}

} // namespace
