// The MIDI strip page and its row objects: the thirteen links to the shown
// MIDI channel's surface strip, the message and Local payloads both ways, and
// the checks on what a peer sends.
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/TouchScreen/Forms/CustomMIDIForm.h"
#include "KRX/TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "KRX/TouchScreen/Forms/Processing/MIDIStripNetObject.h"
#include "ProcessingTestSupport.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "support/ProbeNetObject.h"

namespace {

// Tests the MIDI strip page at two levels. The page tests put up probe strips, select channels in
// the model and watch which strip the editors and Local switches read from and write to. The row
// tests drive single row objects against one probe peer. In both directions a message travels as a
// count byte followed by its bytes, and a Local flag as one byte. Links and messages move when
// LinkAll and Pump run, so a test calls these before it looks at what arrived.
constexpr UWORD kLastStripParameter = 4161;

class MIDIStripTest : public cProcessingPageTest
{
protected:
    void DestroyPages() override
    {
        // The page is linked to the probe strips, so it goes before them.
        mPage.reset();
        mStrips.clear();
    }
    // Makes a probe under the name of one MIDI strip, numbered from 1 with two digits: Strip(1) is
    // "Surface Strip, MIDI 01" and answers for channel index 0. mStrips owns the probe. The
    // returned pointer stays good when more strips are added, since the vector moves only the
    // unique_ptrs, and it ends with DestroyPages.
    cProbeNetObject* Strip(int number)
    {
        char name[64];
        snprintf(name, sizeof name, "Surface Strip, MIDI %02d", number);
        // The count takes in both ends of the range: 4161 - 4096 + 1 = 66 parameters.
        mStrips.push_back(std::make_unique<cProbeNetObject>(name, kLastStripParameter - 4096 + 1));
        // Every parameter answers the page's sync: an empty message, Local off.
        for (UWORD parameter = 4149; parameter <= kLastStripParameter; ++parameter)
            mStrips.back()->SetParameter(parameter, parameter < 4159 ? Message({}) : std::vector<UBYTE>{0}, false);
        return mStrips.back().get();
    }
    // Puts the count in front of the bytes: {0xB0, 0x07, 0xFF} becomes {3, 0xB0, 0x07, 0xFF}, and
    // an empty message becomes {0}. The vector is taken by value, so the caller's bytes stay as
    // they were.
    static std::vector<UBYTE> Message(std::vector<UBYTE> bytes)
    {
        bytes.insert(bytes.begin(), UBYTE(bytes.size()));
        return bytes;
    }

    std::unique_ptr<cMIDIStripForm> mPage;
    std::vector<std::unique_ptr<cProbeNetObject>> mStrips;
};

TEST_F(MIDIStripTest, RowsFollowTheShownStripAndOtherKindsLeaveItAlone)
{
    cProbeNetObject* first = Strip(1);
    cProbeNetObject* last = Strip(32);
    // These values are set before the page exists, so the page can only get them through its links
    // once the strip is selected. The 0xFF byte is the placeholder, shown as <VAR>.
    first->SetParameter(4150, Message({0xB0, 0x07, 0xFF}), false);
    first->SetParameter(4158, Message({0x90, 0x3C}), false);
    first->SetParameter(4161, {1}, false);
    last->SetParameter(4150, Message({0xC0}), false);

    mPage = std::make_unique<cMIDIStripForm>(nullptr);
    // Nothing selected yet: no links, empty rows, the page open to everyone.
    EXPECT_EQ(mPage->GetChannel(), nullptr);
    EXPECT_FALSE(mPage->GetPermissionBlock()->GetBlockingEnabled());
    // An edit made while no channel is selected has nowhere to go, and the first strip must still
    // have received nothing after the links have run.
    mPage->GetEditor(cMIDIStripForm::FADER)->SetMIDIString({0x01});
    emit mPage->GetEditor(cMIDIStripForm::FADER)->FormControlsChanged();
    LinkAll();
    EXPECT_TRUE(Params(first).empty());

    cChannel* midi1 = Channel(eMIDIChannelStrip, 0);
    ASSERT_NE(midi1, nullptr);
    Select(midi1);
    LinkAll();
    Pump();
    EXPECT_EQ(mPage->GetChannel(), midi1);
    EXPECT_EQ(mPage->GetEditor(cMIDIStripForm::GAIN)->GetText(), "B0,07,<VAR>");
    EXPECT_EQ(mPage->GetEditor(cMIDIStripForm::MIX)->GetText(), "90,3C");
    EXPECT_EQ(mPage->GetLocalSwitch(cMIDIStripForm::MIX)->GetCurrentState(), 1);
    EXPECT_EQ(mPage->GetLocalSwitch(cMIDIStripForm::MUTE)->GetCurrentState(), 0);
    // Rows without a Local switch give a null pointer, so a caller has to check before using it.
    EXPECT_EQ(mPage->GetLocalSwitch(cMIDIStripForm::FADER), nullptr);
    // Setting the switch from the strip sends the flag back once, as the switch reports it.
    EXPECT_EQ(first->DataReceivedWithMethod(4161), (std::vector<std::vector<UBYTE>>{{1}}));
    first->ClearReceived();

    // Edits reach the strip's own parameter of each row: the keys run mute, PAFL, mix there.
    struct sEdit {
        cMIDIStripForm::eRow row;
        // A local of 0 marks a row without a Local switch, and the loop below stops there for that
        // row.
        UWORD setting, local;
    };
    const sEdit edits[] = {{cMIDIStripForm::FADER, 4149, 0},    {cMIDIStripForm::CUSTOM_4, 4155, 0},
                           {cMIDIStripForm::MUTE, 4156, 4159},  {cMIDIStripForm::MIX, 4158, 4161},
                           {cMIDIStripForm::PAFL, 4157, 4160}};
    for (const sEdit& e : edits) {
        SCOPED_TRACE(e.setting);
        first->ClearReceived();
        // The second byte is the low byte of the row's own parameter, so the rows send different
        // messages: 4149 is 0x1035 and gives 0x35. A message that came from the wrong row would
        // show.
        mPage->GetEditor(e.row)->SetMIDIString({0xF0, UBYTE(e.setting & 0xFF)});
        // The test emits the signal itself, in the place of a user finishing an edit.
        emit mPage->GetEditor(e.row)->FormControlsChanged();
        Pump();
        EXPECT_EQ(first->DataReceivedWithMethod(e.setting),
                  (std::vector<std::vector<UBYTE>>{{2, 0xF0, UBYTE(e.setting & 0xFF)}}));
        if (!e.local)
            continue;
        cSwitchWidget* local = mPage->GetLocalSwitch(e.row);
        // Flips whatever the strip set: the mix switch came up as 1 and goes to 0, while mute and
        // PAFL go from 0 to 1.
        local->SetState(local->GetCurrentState() ? 0 : 1);
        Pump();
        EXPECT_EQ(first->DataReceivedWithMethod(e.local),
                  (std::vector<std::vector<UBYTE>>{{local->GetCurrentState()}}));
        // One message and one flag since the clear at the top of the loop, so the edit touched no
        // other parameter.
        EXPECT_EQ(Params(first).size(), 2u);
    }

    // An input channel leaves the page on its strip.
    Select(Channel(eInputChannelStrip, 0));
    LinkAll();
    EXPECT_EQ(mPage->GetChannel(), midi1);

    // The 32nd MIDI strip: the links move there and bring its values.
    Select(Channel(eMIDIChannelStrip, 31));
    LinkAll();
    Pump();
    EXPECT_EQ(mPage->GetEditor(cMIDIStripForm::GAIN)->GetText(), "C0");
    first->ClearReceived();
    last->ClearReceived();
    // Both strips were cleared just above, so this one edit tells where the links now point:
    // parameter 4151 must arrive at the 32nd strip and not at the first.
    mPage->GetEditor(cMIDIStripForm::PAN)->SetMIDIString({0x11});
    emit mPage->GetEditor(cMIDIStripForm::PAN)->FormControlsChanged();
    Pump();
    EXPECT_TRUE(first->DataReceivedWithMethod(4151).empty());
    EXPECT_EQ(last->DataReceivedWithMethod(4151), (std::vector<std::vector<UBYTE>>{{1, 0x11}}));
}

TEST_F(MIDIStripTest, AUserWithoutTheMIDIPermissionIsBlockedOnAStrip)
{
    // The permission is refused before the page is built. The page must still stay open while no
    // strip is selected, and block only once a MIDI channel is shown.
    mPermissions.Refuse(eUP_MIDI);
    mPage = std::make_unique<cMIDIStripForm>(nullptr);
    EXPECT_FALSE(mPage->GetPermissionBlock()->GetBlockingEnabled());
    Select(Channel(eMIDIChannelStrip, 0));
    EXPECT_TRUE(mPage->GetPermissionBlock()->GetBlockingEnabled());
}

// Two rows share one peer: mObject has an editor and a switch, linked to 4149 and 4159, and mPlain
// has no switch but is linked to the flag 4160 all the same. The widgets are children of mOwner,
// so the raw pointers to them end when DestroyObjects resets it.
class MIDIStripNetObjectTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        mOwner = std::make_unique<cFormBase>(nullptr);
        mEditor = new cCustomMIDIForm(mOwner.get(), mOwner.get());
        mEditor->AllowVarKey();
        mSwitch = new cSwitchWidget(mOwner.get());
        mSwitch->SetNumberOfStates(2);
        mObject = new cMIDIStripNetObject("Row Under Test", mEditor, mSwitch);
        mPlain = new cMIDIStripNetObject("Row Without Switch", new cCustomMIDIForm(mOwner.get(), mOwner.get()),
                                         nullptr);
        mPeer = std::make_unique<cProbeNetObject>("Peer Strip", 70);
        // The peer holds a value for each linked parameter before the links are made, so the first
        // sync has something to answer with.
        mPeer->SetParameter(4149, {0}, false);
        mPeer->SetParameter(4159, {0}, false);
        mPeer->SetParameter(4160, {0}, false);
        mObject->LinkSetting("Peer Strip", 4149, 0);
        mObject->LinkIsLocal("Peer Strip", 4159, 0);
        mPlain->LinkIsLocal("Peer Strip", 4160, 0);
        LinkAll();
        Pump();
        // Clears what the first sync brought, so that a test counts only its own traffic.
        mPeer->ClearReceived();
    }
    void DestroyObjects() override
    {
        mOwner.reset();
        mPeer.reset();
    }
    // Sends a value from the peer to the linked row and pumps until it has been delivered.
    void FromPeer(UWORD method, const std::vector<UBYTE>& data)
    {
        mPeer->SetParameter(method, data, true);
        Pump();
    }

    std::unique_ptr<cFormBase> mOwner;
    cCustomMIDIForm* mEditor = nullptr;
    cSwitchWidget* mSwitch = nullptr;
    cMIDIStripNetObject* mObject = nullptr;
    cMIDIStripNetObject* mPlain = nullptr;
    std::unique_ptr<cProbeNetObject> mPeer;
};

TEST_F(MIDIStripNetObjectTest, ReceivedMessagesAreCheckedAndShownWithoutEcho)
{
    std::vector<UBYTE> fifteen(15);
    for (int i = 0; i < 15; ++i)
        fifteen[i] = UBYTE(0x10 + i);
    struct sCase {
        const char* what;
        std::vector<UBYTE> data;
        QString shown;
        bool error;
    };
    std::vector<UBYTE> full = fifteen;
    full.insert(full.begin(), 15);
    // Sixteen bytes with a matching count of 16. Count and length agree, so the limit of 15 alone
    // decides this case.
    std::vector<UBYTE> tooMany = fifteen;
    tooMany.push_back(0x99);
    tooMany.insert(tooMany.begin(), 16);
    const sCase cases[] = {
        {"three bytes and the placeholder", {3, 0x90, 0x3C, 0xFF}, "90,3C,<VAR>", false},
        {"fifteen bytes", full, "10,11,12,13,14,15,16,17,18,19,1A,1B,1C,1D,1E", false},
        {"count 0 clears", {0}, "", false},
        {"count above 15 clears", tooMany, "", false},
        {"count longer than the data: refused, the shown message stays", {2, 0x90}, "90,3C", true},
        {"no count at all: refused", {}, "90,3C", true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The refused cases expect an earlier message to survive, and the case before may have
        // cleared the editor, so that message is put there first.
        if (c.shown == "90,3C")
            FromPeer(4149, {2, 0x90, 0x3C});
        // The expected error has to be announced before the bad payload arrives. It is verified at
        // the end of the same round, so one case cannot answer for another.
        if (c.error)
            ExpectError("Row Under Test");
        FromPeer(4149, c.data);
        EXPECT_EQ(mEditor->GetText(), c.shown);
        VerifyAndClearErrors();
    }
    // Showing a received message never sends it back.
    EXPECT_TRUE(Params(mPeer.get()).empty());
}

TEST_F(MIDIStripNetObjectTest, SentMessagesCarryTheCountAndAtMostFifteenBytes)
{
    // Twenty bytes, 0 to 19, go in. The count sent is 15 and the bytes are 0 to 14, so the last
    // five are dropped.
    QList<UBYTE> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(UBYTE(i));
    mEditor->SetMIDIString(twenty);
    emit mEditor->FormControlsChanged();
    Pump();
    std::vector<UBYTE> expected{15};
    for (int i = 0; i < 15; ++i)
        expected.push_back(UBYTE(i));
    EXPECT_EQ(mPeer->DataReceivedWithMethod(4149), (std::vector<std::vector<UBYTE>>{expected}));

    mPeer->ClearReceived();
    // An empty message is still sent, as a lone count of 0, which is how the peer learns that the
    // row was cleared.
    mEditor->SetMIDIString({});
    emit mEditor->FormControlsChanged();
    Pump();
    EXPECT_EQ(mPeer->DataReceivedWithMethod(4149), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(MIDIStripNetObjectTest, TheLocalFlagSetsTheSwitchWhichSendsItBackOnce)
{
    FromPeer(4159, {1});
    EXPECT_EQ(mSwitch->GetCurrentState(), 1);
    EXPECT_EQ(mPeer->DataReceivedWithMethod(4159), (std::vector<std::vector<UBYTE>>{{1}}));

    // The same flag again changes nothing and sends nothing.
    mPeer->ClearReceived();
    FromPeer(4159, {1});
    EXPECT_TRUE(Params(mPeer.get()).empty());

    // The user's press goes out as 0 or 1.
    mSwitch->SetState(0);
    Pump();
    EXPECT_EQ(mPeer->DataReceivedWithMethod(4159), (std::vector<std::vector<UBYTE>>{{0}}));

    // A row without a switch ignores the flag; an empty payload is refused.
    mPeer->ClearReceived();
    FromPeer(4160, {1});
    EXPECT_TRUE(Params(mPeer.get()).empty());
    ExpectError("Row Under Test");
    FromPeer(4159, {});
    EXPECT_EQ(mSwitch->GetCurrentState(), 0);
}

} // namespace
