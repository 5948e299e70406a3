// Radio groups: exactly one member on, members that never switch themselves,
// the user-selection signals, a listener's veto and the deferred change, and
// the refusals.
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "CountingFactories.h"
#include "SignalLog.h"
#include "WidgetTestSupport.h"

namespace {

// Vetoes until mAllow is set, and counts the questions so that a test can tell a refusal from a
// question that was never put.
class cVetoListener : public cRadioButtonChangeListener
{
public:
    bool CanChangeRadioButton() override
    {
        ++mAsked;
        return mAllow;
    }
    bool mAllow = false;
    int mAsked = 0;
};

class RadioButtonContainerTest : public cFontsTest
{
protected:
    void SetUp() override
    {
        cFontsTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto* key = new cSwitchWidget(&mForm);
            key->resize(40, 20);
            key->setObjectName(QString("Key %1").arg(i));
            mKeys.push_back(key);
        }
    }
    // Sends both halves of a click, so it works for members that act on the press and for those
    // that act on the release; (5, 5) lies inside the 40 by 20 keys.
    void Press(cSwitchWidget* key)
    {
        SendMouse(*key, QEvent::MouseButtonPress, QPoint(5, 5));
        SendMouse(*key, QEvent::MouseButtonRelease, QPoint(5, 5));
    }
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (cSwitchWidget* key : mKeys)
            states.push_back(key->GetCurrentState());
        return states;
    }
    void AddAll()
    {
        for (cSwitchWidget* key : mKeys)
            mGroup.AddButton(key);
    }

    // Members are destroyed from the bottom up: the group goes first, while its keys still live,
    // then mForm deletes the keys it owns, and the installed factories go last. mKeys holds plain
    // pointers and deletes nothing.
    cInstalledGraphicsFactory mGraphics;
    cInstalledSwitchImageFactory mImages;
    QWidget mForm;
    std::vector<cSwitchWidget*> mKeys;
    cRadioButtonContainer mGroup;
};

TEST_F(RadioButtonContainerTest, FirstMemberIsOnAndPressesSelect)
{
    AddAll();
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(mKeys[1]->IsRadioSwitch());
    EXPECT_TRUE(mKeys[1]->IsMouseControlSuspended());
    // Recorded after the keys have joined, so whatever joining emits is not counted.
    // UserButtonSelection exists with an index and with a key, hence qOverload.
    auto changed = RecordSignal(&mGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged));
    auto chosen = RecordSignal(&mGroup, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection));
    auto chosenKey = RecordSignal(&mGroup, qOverload<cSwitchWidget*>(&cRadioButtonContainer::UserButtonSelection));

    Press(mKeys[2]);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(mGroup.GetCurrentState(), 2);
    EXPECT_EQ(mGroup.GetSelectedButton(), mKeys[2]);
    ASSERT_EQ(changed->size(), 1u);
    EXPECT_EQ(std::get<0>(changed->at(0)), 2);
    ASSERT_EQ(chosen->size(), 1u);
    EXPECT_EQ(std::get<0>(chosenKey->at(0)), mKeys[2]);

    // Pressing the selected member keeps it on and repeats the user selection only.
    Press(mKeys[2]);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(changed->size(), 1u);
    EXPECT_EQ(chosen->size(), 2u);
    // A selected member turned off by someone else comes back on when touched.
    mKeys[2]->SetState(0);
    // The group already has index 2 selected, so the press must restore the key's state although
    // the selection does not move.
    Press(mKeys[2]);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(chosen->size(), 3u);

    // Driven as one switch by the network.
    mGroup.SetState(0);
    // A change made through SetState moves the selection but is not a user's choice, so the count
    // of chosen stays at 3.
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(chosen->size(), 3u);
}

TEST_F(RadioButtonContainerTest, OnlyTwoStateSwitchesJoinOnce)
{
    auto* threeWay = new cSwitchWidget(&mForm);
    threeWay->SetStyle("THREE_WAY");
    mGroup.AddButton(threeWay);
    mGroup.AddButton(mKeys[0]);
    mGroup.AddButton(mKeys[0]);
    // One count covers both refusals: the three-way switch never joined, and the second add of key
    // 0 changed nothing.
    EXPECT_EQ(mGroup.GetButtons().size(), 1);
    EXPECT_FALSE(threeWay->IsRadioSwitch());
    mGroup.AddButton(mKeys[1]);

    // A release-activated member reports on release.
    mKeys[2]->SetPressActivated(false);
    mGroup.AddButton(mKeys[2]);
    SendMouse(*mKeys[2], QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(mGroup.GetCurrentState(), 0);
    SendMouse(*mKeys[2], QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(mGroup.GetCurrentState(), 2);

    // A removed member no longer reaches the group; the selection stays.
    mGroup.RemoveButton(mKeys[2]);
    mGroup.RemoveButton(mKeys[2]);
    // Two members are left, at indexes 0 and 1, yet the stored index is still 2. No button matches
    // it, so GetSelectedButton gives null and callers have to check for that.
    EXPECT_EQ(mGroup.GetCurrentState(), 2);
    EXPECT_EQ(mGroup.GetSelectedButton(), nullptr);
    // Selecting a remaining member first gives the next press something to disturb: if the removed
    // key still reached the group, the index would leave 1.
    mGroup.SetSelectedButton(mKeys[1]);
    Press(mKeys[2]);
    EXPECT_EQ(mGroup.GetCurrentState(), 1);
}

TEST_F(RadioButtonContainerTest, ListenerVetoDefersTheChange)
{
    AddAll();
    cVetoListener listener;
    mGroup.SetRadioButtonChangeListener(&listener);
    Press(mKeys[1]);
    EXPECT_EQ(listener.mAsked, 1);
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
    // The vetoed request is kept as an index while the keys stay as they were; -1 means that
    // nothing is waiting.
    EXPECT_EQ(mGroup.GetBlockedIndex(), 1);

    listener.mAllow = true;
    mGroup.PerformBlockedButtonChange();
    EXPECT_EQ(States(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(mGroup.GetBlockedIndex(), -1);
    ExpectError("PerformBlockedButtonChange when button change was not blocked");
    // The first call used up the waiting change, so this one has nothing to perform: it logs the
    // error and leaves the selection alone.
    mGroup.PerformBlockedButtonChange();
    EXPECT_EQ(States(), (std::vector<int>{0, 1, 0}));
}

TEST_F(RadioButtonContainerTest, BadRequestsAreLoggedAndTouchNothing)
{
    cRadioButtonContainer empty;
    EXPECT_EQ(empty.GetSelectedButton(), nullptr);
    AddAll();
    // Three members have indexes 0 to 2, so 3 is the first one out of range.
    ExpectError("Index 3 out of range. Number of buttons is 3");
    EXPECT_FALSE(mGroup.SetSelectedButtonIndex(3));
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(mGroup.GetCurrentState(), 0);
    // Index 0 is selected already and the answer is still true: the result tells whether the index
    // was valid, not whether anything changed.
    EXPECT_TRUE(mGroup.SetSelectedButtonIndex(0));

    cSwitchWidget stranger;
    ExpectError("Cannot set selected button to a button not in the radio container");
    mGroup.SetSelectedButton(&stranger);
    ExpectError("Unknown button linked to radio button container");
    // Called directly, because a switch that never joined has no link through which a press could
    // get here.
    mGroup.RadioButtonInteraction(&stranger);
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0}));
}

TEST_F(RadioButtonContainerTest, DeletionIsAnnouncedFirst)
{
    auto* group = new cRadioButtonContainer;
    int announcements = 0;
    QObject::connect(group, &cSwitchControlObject::AboutToBeDeleted, [&] { ++announcements; });
    delete group;
    // One deletion emits the signal twice, so a slot connected to it must bear a second call.
    EXPECT_EQ(announcements, 2);
}

} // namespace
