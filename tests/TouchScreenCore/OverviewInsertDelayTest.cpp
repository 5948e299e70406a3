// The overview's insert and delay blocks: the insert's links to the channel
// selector and its labels; the delay's links to the selected channel's delay
// and the rack's delay settings, moved with the selection; the two drivers'
// handling of what they receive, short data included.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <memory>

namespace {

// Checks the insert and delay blocks against probe net objects whose parameters the blocks link
// to. A write to a probe reaches a block's driver through the inform list, and Settle() comes
// before labels, formats or links are read. Links are counted on the probe's side, and the
// messages a probe received show whether a block asked to be added or removed. SetUp() makes the
// delay probes before any form exists; Delay() builds the delay block on first use, while the
// insert tests build their own form. Data too short to be valid goes straight to a driver through
// SendTo().
class OverviewInsertDelayTest : public cFrontEndPageTest {
protected:
  // Mixes 0 to 43 are mono groups, each with its own delay.
  sMixerConfigurationSettings Mixer() const override {
    return LargestMixerConfiguration();
  }
  void SetUp() override {
    cFrontEndPageTest::SetUp();
    // A skip raised inside the base SetUp() returns only from that function, so it is tested again
    // before the probes are made.
    if (IsSkipped())
      return;
    mSettings = Probe("Delay Settings", 8);
    for (UWORD p = 4096; p < 4104; ++p)
      mSettings->SetParameter(p, {0}, false);
    // Parameter 4102 is the temperature and takes a two-byte word, so the single zero byte from
    // the loop is replaced. 0x8000 gives a speed of sound of 331.3, which later tests expect as
    // the starting value.
    mSettings->SetParameter(4102, Word(0x8000), false);
    // Names count channels from 01 while the code counts from 0, so these two belong to Input(3)
    // and Mix(5).
    mInputDelay = DelayProbe("Delay, Input Channel 04 - Intermediate");
    mMixDelay = DelayProbe("Delay, Mix Channel 06 - Intermediate");
    LinkAll();
  }
  void DestroyPages() override {
    mInsert.reset();
    mDelay.reset();
  }
  // Gives a channel's delay object its two parameters: a word at 4096 and the bypass byte at 4097,
  // which starts as not bypassed.
  cProbeNetObject *DelayProbe(const char *name) {
    cProbeNetObject *probe = Probe(name, 2);
    probe->SetParameter(4096, Word(0), false);
    probe->SetParameter(4097, {0}, false);
    return probe;
  }
  // The form is made on the first call, so a test that selects a channel beforehand gets a block
  // that starts on that channel. Later calls return the same form.
  cDelayOverviewForm *Delay() {
    if (!mDelay) {
      mDelay = std::make_unique<cDelayOverviewForm>(true, nullptr);
      mDelay->Init("Input");
      Settle();
    }
    return mDelay.get();
  }
  // Returns null when no valid mix with delays has this number, so the caller must check before
  // using it.
  cChannel *Mix(int number) const {
    for (cChannel *channel : mChannels->GetAllMixOutputChannels())
      if (channel->IsValid() && channel->IsMixKind() && channel->HasDelays() &&
          channel->GetChannelNumber() == number)
        return channel;
    return nullptr;
  }
  // Each link to a probe's parameter puts one entry on its inform list.
  static int Links(cProbeNetObject *probe, UWORD method) {
    return probe->GetNumberOfInformListItems(method);
  }
  // A message as a peer sends it, straight to a net object.
  void SendTo(cNetObject *target, UWORD method,
              const std::vector<UBYTE> &data) {
    // mSettings is only the sender here. The message skips the inform lists, which lets a test
    // deliver data of any length, even none.
    mSettings->Send(0, target->GetHandle(), method, data);
    Pump();
  }

  // The probes are plain pointers that this class does not delete. The two forms below are owned
  // here and dropped in DestroyPages().
  cProbeNetObject *mSettings = nullptr;
  cProbeNetObject *mInputDelay = nullptr;
  cProbeNetObject *mMixDelay = nullptr;
  std::unique_ptr<cInsertOverviewForm> mInsert;
  std::unique_ptr<cDelayOverviewForm> mDelay;
};

TEST_F(OverviewInsertDelayTest,
       EachInsertPointListensToItsOwnSelectorParameters) {
  struct sCase {
    cChannel::eInsertPoint point;
    UWORD assigned, bypassed, other;
  };
  // The cases mirror each other: the "other" parameter of one point is the assigned parameter of
  // the other, so a form listening to the wrong point fails both checks.
  for (const sCase &c : {sCase{cChannel::eInsertA, 4129, 4130, 4132},
                         sCase{cChannel::eInsertB, 4132, 4133, 4129}}) {
    SCOPED_TRACE(c.assigned);
    // The assigned parameters are compared with a count taken beforehand, which allows for
    // listeners already there. The bypassed ones are expected at exactly one.
    const int assignedBefore = Links(mSelector, c.assigned);
    const int otherBefore = Links(mSelector, c.other);
    mInsert = std::make_unique<cInsertOverviewForm>(
        c.point == cChannel::eInsertB, nullptr);
    mInsert->Init(c.point == cChannel::eInsertB ? "Input B" : "Input A",
                  c.point, "Insert");
    Settle();
    EXPECT_STREQ(mInsert->GetDriver()->GetObjectName(),
                 c.point == cChannel::eInsertB
                     ? "Input B Insert Overview Form"
                     : "Input A Insert Overview Form");
    EXPECT_EQ(Links(mSelector, c.assigned), assignedBefore + 1);
    EXPECT_EQ(Links(mSelector, c.bypassed), 1);
    EXPECT_EQ(Links(mSelector, c.other), otherBefore);
    // Dropped before the next pass takes its counts, so that the links of point A do not enter the
    // numbers for point B.
    mInsert.reset();
    Settle();
  }
}

TEST_F(OverviewInsertDelayTest,
       TheBypassedLabelShowsOnlyWhileTheInsertIsAssigned) {
  mInsert = std::make_unique<cInsertOverviewForm>(false, nullptr);
  mInsert->Init("Mix", cChannel::eInsertA, "Insert");
  Settle();
  cTextDisplay *bypassed = mInsert->GetBypassedLabel();
  cTextDisplay *assigned = mInsert->GetAssignedLabel();
  EXPECT_EQ(bypassed->geometry(), QRect(14, 71, 92, 25));
  EXPECT_EQ(assigned->geometry(), QRect(14, 136, 92, 25));
  struct sStep {
    UBYTE assigned, bypassed;
    const char *assignedText;
    bool bypassedShown;
    const char *bypassedText;
  };
  // Text and visibility come from different parameters: the bypass flag sets the text, the
  // assigned flag shows the label. Step one thus holds "Bypassed" while hidden, and step three
  // shows an empty label.
  const sStep steps[] = {
      {0, 1, "Unassigned", false, "Bypassed"},
      {1, 1, "Assigned", true, "Bypassed"},
      {1, 0, "Assigned", true, ""},
      {0, 0, "Unassigned", false, ""},
  };
  for (const sStep &s : steps) {
    SCOPED_TRACE(s.assignedText);
    mSelector->SetParameter(4129, {s.assigned}, true);
    mSelector->SetParameter(4130, {s.bypassed}, true);
    Settle();
    EXPECT_EQ(assigned->GetText(), s.assignedText);
    // isVisibleTo() tells whether the label would show along with the form, so the form itself
    // need not be on screen.
    EXPECT_EQ(bypassed->isVisibleTo(mInsert.get()), s.bypassedShown);
    EXPECT_EQ(bypassed->GetText(), s.bypassedText);
  }
}

TEST_F(OverviewInsertDelayTest, TheInsertDriverRefusesEmptyData) {
  mInsert = std::make_unique<cInsertOverviewForm>(true, nullptr);
  mInsert->Init("Input A", cChannel::eInsertA, "Insert A");
  Settle();
  // Starts from "Assigned", so that empty data taken as zero would be seen as a change to
  // "Unassigned".
  mSelector->SetParameter(4129, {1}, true);
  Settle();
  ASSERT_EQ(mInsert->GetAssignedLabel()->GetText(), "Assigned");
  ExpectError("too short");
  SendTo(mInsert->GetDriver(), cInsertOverviewFormDriver::kAssigned, {});
  Settle();
  EXPECT_EQ(mInsert->GetAssignedLabel()->GetText(), "Assigned");
}

TEST_F(OverviewInsertDelayTest, TheDelayRelinksOnlyWhenTheChannelChanges) {
  cChannel *input = Input(3);
  cChannel *mix = Mix(5);
  ASSERT_NE(mix, nullptr);
  Select(input);
  Delay();
  EXPECT_EQ(Delay()->GetChannel(), input);
  EXPECT_EQ(Links(mSettings, 4102), 1);
  EXPECT_EQ(Links(mInputDelay, 4096), 1);
  EXPECT_EQ(Links(mInputDelay, 4097), 1);
  // An input's delay units come from settings parameter 4096 and a mix's from 4098; the
  // temperature at 4102 serves both.
  EXPECT_EQ(Links(mSettings, 4096), 1);

  // The same channel again makes nothing new.
  mInputDelay->ClearReceived();
  mSettings->ClearReceived();
  Select(input);
  Delay()->ChangeChannel(input);
  Settle();
  // Removing a link and adding it again would leave the count at one, so the add requests
  // themselves are looked for. This relies on the received messages having been cleared above.
  EXPECT_TRUE(
      mInputDelay->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST).empty());
  EXPECT_TRUE(
      mSettings->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST).empty());
  EXPECT_EQ(Links(mInputDelay, 4096), 1);

  // Input 3 (shown as 04) to mix 5 (06): the input's links go, the mix's come.
  Select(mix);
  EXPECT_EQ(Delay()->GetChannel(), mix);
  EXPECT_EQ(Links(mInputDelay, 4096), 0);
  EXPECT_EQ(Links(mInputDelay, 4097), 0);
  EXPECT_EQ(Links(mSettings, 4096), 0);
  EXPECT_EQ(Links(mMixDelay, 4096), 1);
  EXPECT_EQ(Links(mMixDelay, 4097), 1);
  EXPECT_EQ(Links(mSettings, 4098), 1);
  EXPECT_EQ(Links(mSettings, 4102), 1);

  // A channel without delays leaves the block where it was.
  Delay()->ChangeChannel(nullptr);
  EXPECT_EQ(Delay()->GetChannel(), mix);
}

TEST_F(OverviewInsertDelayTest,
       AConfigurationChangeForgetsTheChannelOfItsKindWithoutUnlinking) {
  cChannel *input = Input(3);
  Select(input);
  Delay();
  Delay()->MixerConfigurationChanged();
  // A mixer change does not concern a block that shows an input; only the input change below makes
  // it forget the channel.
  EXPECT_EQ(Delay()->GetChannel(), input);
  Delay()->InputConfigurationChanged();
  EXPECT_EQ(Delay()->GetChannel(), nullptr);
  Settle();
  EXPECT_TRUE(mInputDelay->ReceivedWithMethod(M_OBJECT_REMOVE_FROM_INFORM_LIST)
                  .empty());
  // The next selection links without removing first.
  Delay()->ChangeChannel(input);
  Settle();
  EXPECT_TRUE(mInputDelay->ReceivedWithMethod(M_OBJECT_REMOVE_FROM_INFORM_LIST)
                  .empty());
  // With the channel forgotten, the same input counts as a change again and is taken up, where an
  // unchanged channel would have been ignored.
  EXPECT_EQ(Delay()->GetChannel(), input);
}

TEST_F(OverviewInsertDelayTest, TheTemperatureSetsTheSpeedOfSound) {
  struct sCase {
    UWORD code;
    double speed;
  };
  // The speed is 331.3 at 0x8000 and moves by 0.606 for each 0x100. 0x9400 lies 0x1400 above,
  // which is 20 steps: 331.3 + 12.12 = 343.42. 0x6C00 lies 20 steps below and gives 319.18.
  for (const sCase &c : {sCase{0x8000, 331.3}, sCase{0x9400, 343.42},
                         sCase{0x6C00, 331.3 - 0.606 * 20}}) {
    SCOPED_TRACE(c.code);
    EXPECT_NEAR(cDelayOverviewFormDriver::SpeedOfSound(c.code), c.speed, 1e-9);
    mSettings->SetParameter(4102, Word(c.code), true);
    Settle();
    // The speed reaches the value interpreter as its exponent, so this covers the way from the
    // setting through the driver, not just the formula.
    EXPECT_NEAR(Delay()->GetDelayInterpreter()->GetExponent(), c.speed, 1e-9);
  }
}

TEST_F(OverviewInsertDelayTest,
       TheUnitsChooseTheFormatAndUnknownUnitsShowMilliseconds) {
  Select(Input(3));
  cQZCCValueInterpreterQObject *interpreter = Delay()->GetDelayInterpreter();
  // SetUp() leaves the units at 0, so 0 comes last and every pass is a real change.
  for (UBYTE units : {1, 2, 3, 0}) {
    mSettings->SetParameter(4096, {units}, true);
    Settle();
    EXPECT_EQ(interpreter->GetFormat(), DELAY_UNITS[units].format)
        << int(units);
  }
  // Moves away from units 0 first; otherwise the fallback to entry 0 could not be told from a
  // value that was ignored.
  mSettings->SetParameter(4096, {2}, true);
  Settle();
  ExpectError("unknown delay units 4");
  mSettings->SetParameter(4096, {4}, true);
  Settle();
  EXPECT_EQ(interpreter->GetFormat(), DELAY_UNITS[0].format);

  // Short data changes nothing.
  mSettings->SetParameter(4096, {3}, true);
  Settle();
  ExpectError("too short");
  // Units stand at 3 here, so empty data read as 0 would change the format. The single byte 0x94
  // is half a temperature word; taken as 0x9400 it would move the speed from 331.3 to 343.42.
  SendTo(Delay()->GetDriver(), cDelayOverviewFormDriver::kUnits, {});
  SendTo(Delay()->GetDriver(), cDelayOverviewFormDriver::kTemperature, {0x94});
  Settle();
  EXPECT_EQ(interpreter->GetFormat(), DELAY_UNITS[3].format);
  EXPECT_NEAR(interpreter->GetExponent(), 331.3, 1e-9);
}

TEST_F(OverviewInsertDelayTest, BypassedShowsExactlyWhileTheDelayIsBypassed) {
  Select(Input(3));
  Delay();
  EXPECT_FALSE(Delay()->GetBypassedText()->isVisibleTo(Delay()));
  // Goes on, off and on again, so that both directions are seen and the text is read while it
  // shows.
  for (UBYTE bypass : {1, 0, 1}) {
    mInputDelay->SetParameter(4097, {bypass}, true);
    Settle();
    EXPECT_EQ(Delay()->GetBypassedText()->isVisibleTo(Delay()), bypass != 0);
  }
  EXPECT_EQ(Delay()->GetBypassedText()->GetText(), "Bypassed");
}

} // namespace
