// The interface's copy of the channel names and colours: its links, what
// arrives from the engine, what the tasks send on the tick, and the listeners.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "NameColourEngineStandIn.h"
#include "support/NetObjectFixture.h"

#include <QTextCodec>

#include <atomic>
#include <thread>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using tNameCall = std::pair<std::pair<int, int>, std::string>;

// One object stands for both kinds of listener, so a test can follow names and colours together.
// Calls are kept in the order they arrive, with the key reduced to plain integers so that lists
// can be compared and printed.
class cNameColourRecordingListener : public cNameChangeListener, public cColourChangeListener
{
public:
    void NameChanged(sChannelStripKey key, QString name) override
    {
        // The call is recorded before the hook runs, so it is kept even when the hook ends the
        // listening.
        mNames.push_back({{int(key.mType), int(key.mNumber)}, name.toStdString()});
        if (mOnName)
            mOnName(key);
    }
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override
    {
        mColours.push_back({{int(key.mType), int(key.mNumber)}, int(colour)});
    }
    std::vector<tNameCall> mNames;
    std::vector<std::pair<std::pair<int, int>, int>> mColours;
    // Left empty by most tests, hence the check before it is called. It lets a test act on the
    // manager from inside the manager's own notification.
    std::function<void(sChannelStripKey)> mOnName;
};

// Builds an expected entry in the shape the listener records, so that whole lists can be compared.
tNameCall Call(eChannelStripType type, int number, const char* name) { return {{int(type), number}, name}; }

// Gives a name as the engine receives it: nine bytes, filled up with zeros. "Verb" becomes its
// four letters and five zeros, and an eight-letter name still ends in one zero. Comparing all nine
// bytes also checks that nothing stale follows the text.
std::vector<UBYTE> NameBytes(const char* text)
{
    std::vector<UBYTE> bytes(9, 0);
    for (size_t i = 0; text[i] && i < 9; ++i)
        bytes[i] = UBYTE(text[i]);
    return bytes;
}

class UINameColourManagerTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // The engine's objects are made before any manager, so the sources named in the manager's
        // links exist when LinkAll() runs.
        mEngine = std::make_unique<cNameColourEngineStandIn>();
    }
    void DestroyObjects() override
    {
        // The manager goes first, while the objects it is linked to still exist, then the engine
        // and the discovery objects, and the base class last. Deleting a null pointer does
        // nothing, so a test that made no manager is fine here too.
        delete mNames;
        mNames = nullptr;
        mEngine.reset();
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        cNetObjectFixture::DestroyObjects();
    }

    // The manager, linked to the stand-ins, with nothing sent yet.
    cUINameColourManager* Make()
    {
        // The fixture owns this raw pointer and deletes it in DestroyObjects(). The record is
        // cleared after linking, so a test can expect exact message counts from here on. A test
        // that needs stereo inputs calls MakeRack() first.
        mNames = new cUINameColourManager();
        LinkAll();
        mEngine->ClearReceived();
        return mNames;
    }
    // A local mix rack whose input pairs are stereo as given.
    static void MakeRack(const std::vector<int>& stereoPairs)
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        // There is one byte for each pair of the 128 inputs, so pair p covers inputs 2p and 2p +
        // 1: pair 2 is inputs 4 and 5. The pair number is used as an index without a check and
        // must be below 64.
        std::vector<UBYTE> flags(64, 0);
        for (int pair : stereoPairs)
            flags[size_t(pair)] = 1;
        cQZNetMessage message(64);
        message.SetData(flags.data(), 64);
        // The configuration is stored directly in the discovery object and not sent through the
        // network, so it holds as soon as this function returns.
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&message);
    }

    std::unique_ptr<cNameColourEngineStandIn> mEngine;
    cUINameColourManager* mNames = nullptr;
};

TEST_F(UINameColourManagerTest, LinksEveryParameterInTheOrderOfTheKinds)
{
    // Make() is not used here because it links at once, and this test has to read the commands
    // while they are still queued.
    mNames = new cUINameColourManager();
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetQueuedCommands();
    // There are 528 channels with a name and a colour each: 128 + 64 + 32 + 64 + 32 + 16 + 16 + 6
    // + 64 + 32 + 16 + 24 + 1 + 1 + 32. A kind added or resized changes this total and the indices
    // below.
    ASSERT_EQ(links.size(), 1056u);

    // Every parameter of the manager is linked once, without gaps.
    std::set<int> destinations;
    for (const sParameterLinkingCommand& link : links) {
        EXPECT_STREQ(link.mDestinationPath, "UI Name Colour Manager");
        EXPECT_EQ(link.mSync, 1);
        EXPECT_EQ(link.mRemove, 0);
        destinations.insert(link.mDestinationParameter);
    }
    // The range 0x1000 to 0x141F holds exactly 1056 numbers. As many different destinations with
    // these two ends therefore leave no gap and no duplicate.
    EXPECT_EQ(destinations.size(), 1056u);
    EXPECT_EQ(*destinations.begin(), 0x1000);
    EXPECT_EQ(*destinations.rbegin(), 0x141F);

    struct sRow
    {
        // The position in the queue, which pins the order as well as the content. Name and colour
        // alternate, so channel n of a kind has its name at 2n and its colour at 2n + 1, counted
        // from where the kind starts.
        size_t mIndex;
        const char* mSource;
        // Within a kind all names come first and then all colours. Input 127's colour is therefore
        // 0x1000 + 128 + 127 = 0x10FF, and that of the last of the six mains is 0x1000 + 6 + 5 =
        // 0x100B.
        UWORD mSourceParameter;
        UWORD mDestinationParameter;
        // False in two rows only, those for the names of the two monitor channels: they come from
        // the engine and are not sent back. The colours of the same channels go both ways.
        bool mTwoWay;
    };
    const sRow rows[] = {
        {0, "Input Channel Name Colour Manager", 0x1000, 0x1000, true},
        {1, "Input Channel Name Colour Manager", 0x1080, 0x1080, true},
        {255, "Input Channel Name Colour Manager", 0x10FF, 0x10FF, true},
        {256, "Mono Group Channel Name Colour Manager", 0x1000, 0x1100, true},
        {257, "Mono Group Channel Name Colour Manager", 0x1040, 0x1140, true},
        {2 * (128 + 64 + 32 + 64 + 32 + 16 + 16) + 11, "Main Channel Name Colour Manager", 0x100B, 0x12CB, true},
        {2 * 470 + 47, "DCA Channel Name Colour Manager", 0x102F, 0x13DB, true},
        {1056 - 68, "Monitor Channel Name Colour Manager", 0x1000, 0x13DC, false},
        {1056 - 67, "Monitor Channel Name Colour Manager", 0x1002, 0x13DE, true},
        {1056 - 66, "Monitor Channel Name Colour Manager", 0x1001, 0x13DD, false},
        {1056 - 65, "Monitor Channel Name Colour Manager", 0x1003, 0x13DF, true},
        {1056 - 64, "MIDI Strip Name Colour Manager", 0x1000, 0x13E0, true},
        {1055, "MIDI Strip Name Colour Manager", 0x103F, 0x141F, true},
    };
    for (const sRow& row : rows) {
        const sParameterLinkingCommand& link = links[row.mIndex];
        EXPECT_STREQ(link.mSourcePath, row.mSource) << row.mIndex;
        EXPECT_EQ(link.mSourceParameter, row.mSourceParameter) << row.mIndex;
        EXPECT_EQ(link.mDestinationParameter, row.mDestinationParameter) << row.mIndex;
        EXPECT_EQ(link.mBidirectional, row.mTwoWay ? 1 : 0) << row.mIndex;
    }
    // The queue was only copied above. The commands themselves are carried out here, before the
    // tear-down deletes the manager they name.
    LinkAll();
}

TEST_F(UINameColourManagerTest, StartsUnnamedAndTakesTheEngineValuesOfEveryKind)
{
    // The last channel of each kind gets its own name and colour at the engine.
    struct sKindRow
    {
        eChannelStripType mType;
        // Counted from 0, so 127 is the last of 128 inputs. Using the last channel of each kind
        // shows up a table that is too short or a kind whose start is misplaced.
        int mLast;
        const char* mName;
    };
    const sKindRow kinds[] = {
        {eInputChannelStrip, 127, "Ip128"},     {eMonoGroupChannelStrip, 63, "Grp64"},
        {eStereoGroupChannelStrip, 31, "SGrp32"}, {eMonoAuxChannelStrip, 63, "Aux64"},
        {eStereoAuxChannelStrip, 31, "SAux32"},  {eMonoFXSendChannelStrip, 15, "FX16"},
        {eStereoFXSendChannelStrip, 15, "SFX16"}, {eMainChannelStrip, 5, "Main6"},
        {eMonoMatrixChannelStrip, 63, "Mtx64"},  {eStereoMatrixChannelStrip, 31, "SMtx32"},
        {eFXReturnChannelStrip, 15, "FXR16"},    {eDCAChannelStrip, 23, "DCA24"},
        {eMonoWedgeChannelStrip, 0, "Wedge"},    {eStereoIEMChannelStrip, 0, "IEM"},
        {eMIDIChannelStrip, 31, "MIDI32"},
    };
    // The manager is made but not yet linked, so it still shows its starting values while the
    // engine is given others. Those can reach it only through LinkAll() below, which tests that
    // linking brings the current values along.
    mNames = new cUINameColourManager();
    for (const sKindRow& kind : kinds) {
        const sChannelStripKey key(kind.mType, UBYTE(kind.mLast));
        EXPECT_EQ(mNames->GetName(key), "NoName");
        EXPECT_EQ(mNames->GetLCDBacklightColour(key), eLCDBacklightOff);
        mEngine->SetName(key, kind.mName, false);
        // Spreads the colours over 1 to 7 by kind: type 8, the mains, gets 1 + 8 % 7 = 2, and type
        // 16, the MIDI strips, gets 3.
        mEngine->SetColour(key, UBYTE(1 + int(kind.mType) % 7), false);
    }
    cNameColourRecordingListener listener;
    // Listening starts before the links are made, so the values that arrive with them must be
    // reported like any later change.
    mNames->ListenToNameChanges(&listener, sChannelStripKey(eMainChannelStrip, 5));
    mNames->ListenToColourChanged(&listener, sChannelStripKey(eMainChannelStrip, 5));
    LinkAll();

    for (const sKindRow& kind : kinds) {
        const sChannelStripKey key(kind.mType, UBYTE(kind.mLast));
        EXPECT_EQ(mNames->GetName(key), kind.mName) << kind.mType;
        EXPECT_EQ(mNames->GetLCDBacklightColour(key), 1 + int(kind.mType) % 7) << kind.mType;
        // GetNames() hands out the table of a whole kind, indexed by channel number, and must
        // agree with the lookup by key.
        EXPECT_EQ(mNames->GetNames(kind.mType)[kind.mLast], kind.mName) << kind.mType;
        // The channel before the last kept the engine's name of the others.
        if (kind.mLast > 0)
            EXPECT_EQ(mNames->GetName(kind.mType, UBYTE(kind.mLast - 1)), "NoName");
    }
    EXPECT_EQ(listener.mNames, std::vector<tNameCall>{Call(eMainChannelStrip, 5, "Main6")});
    ASSERT_EQ(listener.mColours.size(), 1u);
    EXPECT_EQ(listener.mColours[0].second, 1 + int(eMainChannelStrip) % 7);
    EXPECT_EQ(mNames->GetQColor(eMainChannelStrip, 5), mNames->GetQColor(sChannelStripKey(eMainChannelStrip, 5)));
    // Nothing that came from the engine goes back to it.
    Tick(2);
    // A value taken from the engine must not become a task. It would otherwise be sent back on the
    // next tick.
    EXPECT_EQ(mEngine->ParameterMessagesReceived(), 0u);
    // The listener is a local object and the manager lives on until the tear-down, so it has to be
    // taken off the lists before it goes out of scope.
    mNames->StopListeningToNameChanges(&listener, sChannelStripKey(eMainChannelStrip, 5));
    mNames->StopListeningToColourChanged(&listener, sChannelStripKey(eMainChannelStrip, 5));
}

TEST_F(UINameColourManagerTest, TypesAndNumbersOutsideTheTablesAreRefusedAndLogged)
{
    Make();
    // The type for no channel is answered with a text of its own and is not treated as an unknown
    // type. The table getters return null for unknown types, so their result must be checked
    // before it is indexed.
    EXPECT_EQ(mNames->GetName(eNoChannelStrip, 0), "Unused");
    EXPECT_EQ(mNames->GetNames(eChannelStripType(9)), nullptr);
    EXPECT_EQ(mNames->GetColours(eChannelStripType(17)), nullptr);

    ExpectError("Unhandled channel strip type, 9, 2");
    EXPECT_EQ(mNames->GetName(eChannelStripType(9), 2), "NoName");
    ExpectError("Unhandeled channel strip type, 17, 0");
    EXPECT_EQ(mNames->GetLCDBacklightColour(eChannelStripType(17), 0), eLCDBacklightOff);
    // Settles the expected errors of this group, so that a message missing here is not covered by
    // one from the next.
    VerifyAndClearErrors();

    // A number at or above its kind's count: logged, never read or written past the table.
    cNameColourRecordingListener listener;
    // Each number is the first past its table: inputs run from 0 to 127, mains from 0 to 5 and
    // MIDI strips from 0 to 31. The texts give the kinds by value: 1, 8 and 16.
    ExpectError("channel 128 of channel strip type 1 is out of range");
    ExpectError("channel 6 of channel strip type 8 is out of range");
    ExpectError("channel 32 of channel strip type 16 is out of range");
    ExpectError("GetNameListeners: channel 200 of channel strip type 1 is out of range");
    // A read that is out of range gives the same text as an unnamed channel, so only the log tells
    // the two apart.
    EXPECT_EQ(mNames->GetName(eInputChannelStrip, 128), "NoName");
    mNames->SetName(sChannelStripKey(eMainChannelStrip, 6), "Over");
    mNames->SetColour(sChannelStripKey(eMIDIChannelStrip, 32), eLCDBacklightRed);
    mNames->ListenToNameChanges(&listener, sChannelStripKey(eInputChannelStrip, 200));
    EXPECT_EQ(mNames->NumberOfNameListeners(sChannelStripKey(eInputChannelStrip, 200)), 0);
    // Unknown types are ignored by the tasks.
    mNames->SetName(sChannelStripKey(eChannelStripType(9), 0), "Nine");
    Tick(2);
    // Covers the two refused writes as well as the unknown type: none of them may leave a task
    // that a tick would send.
    EXPECT_EQ(mEngine->ParameterMessagesReceived(), 0u);
    EXPECT_TRUE(listener.mNames.empty());
    VerifyAndClearErrors();

    // Mute groups above the 24 DCAs have no names to follow.
    ExpectError("Cannot Listen to name changes for Mute Groups");
    ExpectError("Cannot Listen to colour changes for Mute Groups");
    ExpectError("Cannot stop listening to name changes for Mute Groups");
    ExpectError("Cannot stop listening to colour changes for Mute Groups");
    // The DCA type also carries the mute groups, from number 24 on. Starting and stopping are both
    // refused, each with its own message for names and for colours.
    mNames->ListenToNameChanges(&listener, sChannelStripKey(eDCAChannelStrip, 24));
    mNames->ListenToColourChanged(&listener, sChannelStripKey(eDCAChannelStrip, 24));
    mNames->StopListeningToNameChanges(&listener, sChannelStripKey(eDCAChannelStrip, 24));
    mNames->StopListeningToColourChanged(&listener, sChannelStripKey(eDCAChannelStrip, 24));
    // Number 23 is the last DCA and must still be accepted, which fixes the boundary from the
    // other side.
    mNames->ListenToNameChanges(&listener, sChannelStripKey(eDCAChannelStrip, 23));
    EXPECT_EQ(mNames->NumberOfNameListeners(sChannelStripKey(eDCAChannelStrip, 23)), 1);
    mNames->StopListeningToNameChanges(&listener, sChannelStripKey(eDCAChannelStrip, 23));
}

TEST_F(UINameColourManagerTest, TasksBeforeATickEachSendTheNameCurrentAtTheTick)
{
    Make();
    const sChannelStripKey key(eMonoAuxChannelStrip, 3);
    cNameColourRecordingListener listener;
    mNames->ListenToNameChanges(&listener, key);
    // The second registration has no effect: the checks below expect one call for each change, not
    // two.
    mNames->ListenToNameChanges(&listener, key);

    // Three calls make two changes, as the third repeats the name already held. It neither tells
    // the listener nor adds a task.
    mNames->SetName(key, "Vox");
    mNames->SetName(key, "Vox 2");
    mNames->SetName(key, "Vox 2");
    // The listener (registered twice) is told once per change, at once.
    EXPECT_EQ(listener.mNames, (std::vector<tNameCall>{Call(eMonoAuxChannelStrip, 3, "Vox"),
                                                        Call(eMonoAuxChannelStrip, 3, "Vox 2")}));
    EXPECT_EQ(mEngine->ParameterMessagesReceived(), 0u);
    Tick();
    // Two tasks lead to two messages, both with "Vox 2". The name is read when the tick sends it
    // and not when the task is made, so "Vox" never reaches the engine.
    EXPECT_EQ(mEngine->NamesSent(key), (std::vector<std::vector<UBYTE>>{NameBytes("Vox 2"), NameBytes("Vox 2")}));
    Tick();
    // The total is still 2 after another tick, so a task is used up once it has been sent.
    EXPECT_EQ(mEngine->ParameterMessagesReceived(), 2u);

    // A list of tasks is applied in order; a channel without listeners is still sent.
    mEngine->ClearReceived();
    // These channels have no listeners. Telling the interface and sending to the engine are
    // separate, and the second must not depend on the first.
    mNames->PerformNameTasks({{sChannelStripKey(eFXReturnChannelStrip, 1), "Verb"},
                              {sChannelStripKey(eFXReturnChannelStrip, 2), "Delay"}});
    mNames->PerformColourTasks({{sChannelStripKey(eFXReturnChannelStrip, 1), eLCDBacklightMagenta},
                                {sChannelStripKey(eMonoWedgeChannelStrip, 0), eLCDBacklightWhite}});
    Tick();
    EXPECT_EQ(mEngine->NamesSent(sChannelStripKey(eFXReturnChannelStrip, 1)),
              std::vector<std::vector<UBYTE>>{NameBytes("Verb")});
    EXPECT_EQ(mEngine->NamesSent(sChannelStripKey(eFXReturnChannelStrip, 2)),
              std::vector<std::vector<UBYTE>>{NameBytes("Delay")});
    // A colour travels as a single byte holding its value, here 5 for magenta.
    EXPECT_EQ(mEngine->ColoursSent(sChannelStripKey(eFXReturnChannelStrip, 1)),
              std::vector<std::vector<UBYTE>>{{5}});
    // The wedge's colour is the interface's to set; its name is not.
    EXPECT_EQ(mEngine->ColoursSent(sChannelStripKey(eMonoWedgeChannelStrip, 0)),
              std::vector<std::vector<UBYTE>>{{7}});
    mNames->StopListeningToNameChanges(&listener, key);
}

TEST_F(UINameColourManagerTest, ResetGivesTheNumberAndLeavesTheMonitorsAlone)
{
    Make();
    struct sRow
    {
        sChannelStripKey mKey;
        const char* mDefault;
    };
    // Channels count from 0 and default names from 1, so DCA 23 becomes "24". The monitors, the
    // type for no channel and unknown types have no number to show and get "NoName".
    const sRow rows[] = {
        {{eInputChannelStrip, 0}, "1"},       {{eDCAChannelStrip, 23}, "24"},    {{eMainChannelStrip, 5}, "6"},
        {{eMIDIChannelStrip, 31}, "32"},      {{eMonoWedgeChannelStrip, 0}, "NoName"},
        {{eStereoIEMChannelStrip, 0}, "NoName"}, {{eNoChannelStrip, 4}, "NoName"},
        {{eChannelStripType(9), 4}, "NoName"},
    };
    for (const sRow& row : rows)
        EXPECT_EQ(cUINameColourManager::MakeDefaultNameTask(row.mKey).mName, row.mDefault);

    // The wedge first gets a real name from the engine. Otherwise a reset that was wrongly carried
    // out, to "NoName", could not be told from one that was ignored.
    mEngine->SetName(sChannelStripKey(eMonoWedgeChannelStrip, 0), "Wedge", true);
    Pump();
    mNames->ResetName(sChannelStripKey(eDCAChannelStrip, 23));
    mNames->ResetName(sChannelStripKey(eMonoWedgeChannelStrip, 0));
    // Setting a monitor's name directly is ignored just like resetting it, because these names
    // belong to the engine.
    mNames->SetName(sChannelStripKey(eStereoIEMChannelStrip, 0), "Ears");
    Tick();
    EXPECT_EQ(mNames->GetName(eDCAChannelStrip, 23), "24");
    EXPECT_EQ(mEngine->NamesSent(sChannelStripKey(eDCAChannelStrip, 23)),
              std::vector<std::vector<UBYTE>>{NameBytes("24")});
    EXPECT_EQ(mNames->GetName(eMonoWedgeChannelStrip, 0), "Wedge");
    EXPECT_EQ(mNames->GetName(eStereoIEMChannelStrip, 0), "NoName");
    // Of the three calls only the DCA's reset leads to a message.
    EXPECT_EQ(mEngine->ParameterMessagesReceived(), 1u);
}

TEST_F(UINameColourManagerTest, TheSecondInputOfAStereoPairGoesByTheFirst)
{
    // Pair 2 covers inputs 4 and 5. The rack is made before the manager, so the pairing is known
    // when the manager is linked and used.
    MakeRack({2});
    Make();
    const sChannelStripKey even(eInputChannelStrip, 4), odd(eInputChannelStrip, 5);
    cNameColourRecordingListener evenListener, oddListener;
    mNames->ListenToNameChanges(&evenListener, even);
    mNames->ListenToNameChanges(&oddListener, odd);
    mNames->ListenToColourChanged(&oddListener, odd);

    // A write to the odd input is stored in its own entry but never shown or sent.
    mNames->SetName(odd, "Right");
    // The table keeps what was written, while GetName() on input 5 reads the entry of input 4.
    // Code that indexes the table directly must allow for this difference.
    EXPECT_EQ(mNames->GetNames(eInputChannelStrip)[5], "Right");
    EXPECT_EQ(mNames->GetName(odd), "NoName");
    EXPECT_EQ(oddListener.mNames, std::vector<tNameCall>{Call(eInputChannelStrip, 5, "NoName")});
    Tick();
    // The message for input 5 carries the name shown, which is input 4's, and not the "Right" in
    // its own entry.
    EXPECT_EQ(mEngine->NamesSent(odd), std::vector<std::vector<UBYTE>>{NameBytes("NoName")});

    // A change to the even input tells both inputs' listeners, with its name.
    oddListener.mNames.clear();
    mNames->SetName(even, "Keys");
    // Each listener hears its own key, 4 or 5, with the same text. A listener on the second input
    // therefore need not know about the pairing.
    EXPECT_EQ(evenListener.mNames, std::vector<tNameCall>{Call(eInputChannelStrip, 4, "Keys")});
    EXPECT_EQ(oddListener.mNames, std::vector<tNameCall>{Call(eInputChannelStrip, 5, "Keys")});
    EXPECT_EQ(mNames->GetName(odd), "Keys");

    // The same from the engine, for colours.
    mEngine->SetColour(even, eLCDBacklightBlue, true);
    Pump();
    ASSERT_EQ(oddListener.mColours.size(), 1u);
    // Input type 1, number 5, and blue with the value 4: the colour was set on input 4 but is
    // reported for input 5.
    EXPECT_EQ(oddListener.mColours[0], (std::pair<std::pair<int, int>, int>{{1, 5}, 4}));
    EXPECT_EQ(mNames->GetLCDBacklightColour(odd), eLCDBacklightBlue);
    // A mono pair reads its own entries.
    EXPECT_EQ(mNames->GetName(eInputChannelStrip, 7), "NoName");
    mNames->StopListeningToNameChanges(&evenListener, even);
    mNames->StopListeningToNameChanges(&oddListener, odd);
    mNames->StopListeningToColourChanged(&oddListener, odd);
}

TEST_F(UINameColourManagerTest, EngineNamesArePassedOnButNotToldTwice)
{
    Make();
    // Another subscriber of the manager's input 0 name.
    cProbeNetObject* other = Probe("Name Follower", 1);
    // Links a further object to the manager's own parameter 0x1000, the name of input 0. What the
    // linking itself delivers is cleared before the test begins.
    CreateAssignmentsUtility("UI Name Colour Manager", 0x1000, "Name Follower", 0x1000, false, 0, 0);
    LinkAll();
    other->ClearReceived();
    cNameColourRecordingListener listener;
    const sChannelStripKey key(eInputChannelStrip, 0);
    mNames->ListenToNameChanges(&listener, key);

    mEngine->SetName(key, "Kick", true);
    Pump();
    mEngine->SetName(key, "Kick", true);
    Pump();
    // The same name is sent twice. Listeners on the touch screen hear it once, as the text did not
    // change the second time, while linked objects are passed both messages.
    EXPECT_EQ(listener.mNames, std::vector<tNameCall>{Call(eInputChannelStrip, 0, "Kick")});
    EXPECT_EQ(other->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{NameBytes("Kick"), NameBytes("Kick")}));
    Tick(2);
    EXPECT_EQ(mEngine->ParameterMessagesReceived(), 0u);

    // A name without a terminator ends with the data; an empty message is the empty name.
    mEngine->For(eInputChannelStrip)->SetParameter(0x1000, {'B', 'a', 's', 's'}, true);
    Pump();
    EXPECT_EQ(mNames->GetName(key), "Bass");
    // Empty data is a valid name, unlike an empty colour message, which has no value to take and
    // leaves the colour as it was.
    mEngine->For(eInputChannelStrip)->SetParameter(0x1000, {}, true);
    Pump();
    EXPECT_EQ(mNames->GetName(key), "");
    // A colour message without its byte is refused.
    ExpectError("Message too short");
    // 0x1080 is the colour of input 0, since the 128 names come before the colours.
    mEngine->For(eInputChannelStrip)->SetParameter(0x1080, {}, true);
    Pump();
    EXPECT_EQ(mNames->GetLCDBacklightColour(key), eLCDBacklightOff);
    mNames->StopListeningToNameChanges(&listener, key);
}

// A name heard again is told only when its text differs, whatever its bytes:
// the same ASCII bytes, bytes after the terminator, UTF-8 and bytes that are
// not UTF-8, each against the name held before it.
TEST_F(UINameColourManagerTest, ANameIsToldOnlyWhenItsTextDiffers)
{
    Make();
    cNameColourRecordingListener listener;
    const sChannelStripKey key(eInputChannelStrip, 3);
    mNames->ListenToNameChanges(&listener, key);
    struct sRow
    {
        std::vector<UBYTE> mSent;
        const char* mTold; // nullptr: not told
    };
    const std::string replacement = "\xEF\xBF\xBD";
    // Kept in a named string because a row below holds its c_str(), which must stay valid for as
    // long as the rows are used.
    const std::string kleng = "Kl" + replacement + "ng";
    // Each row is judged against the name left by the one before, so the order is part of the
    // test. "Kick" followed by a zero and more bytes still reads "Kick" and is not told, while a
    // change of case or a space at the end is.
    const sRow rows[] = {
        {{'K', 'i', 'c', 'k'}, "Kick"},
        {{'K', 'i', 'c', 'k'}, nullptr},
        {{'K', 'i', 'c', 'k', 0, 'z', 'z'}, nullptr},
        {{'k', 'i', 'c', 'k'}, "kick"},
        {{'k', 'i', 'c', 'k', ' '}, "kick "},
        {{'k', 'i', 'c'}, "kic"},
        {{'K', 'l', 0xC3, 0xA4, 'n', 'g'}, "Kl\xC3\xA4ng"},
        {{'K', 'l', 0xC3, 0xA4, 'n', 'g'}, nullptr},
        // Latin-1 'a umlaut' is no UTF-8: a replacement character, not the name held.
        {{'K', 'l', 0xE4, 'n', 'g'}, kleng.c_str()},
        {{'K', 'l', 0xE4, 'n', 'g'}, nullptr},
        {{'K', 'l', 'a', 'n', 'g'}, "Klang"},
        {{}, ""},
        {{0}, nullptr},
    };
    std::vector<tNameCall> expected;
    for (const sRow& row : rows) {
        mEngine->For(eInputChannelStrip)->SetParameter(cNameColourEngineStandIn::EngineNameMethod(key), row.mSent, true);
        Pump();
        // The expected list grows only for rows that are told, and the whole list is compared each
        // time. A call too many is therefore caught at the row that caused it.
        if (row.mTold)
            expected.push_back(Call(eInputChannelStrip, 3, row.mTold));
        EXPECT_EQ(listener.mNames, expected) << expected.size();
    }
    // The last row is a lone terminator, which means the same as no data at all: the empty name.
    EXPECT_EQ(mNames->GetName(key), "");
    mNames->StopListeningToNameChanges(&listener, key);
}

TEST_F(UINameColourManagerTest, NamesAreCutAtAWholeCharacterWithinEightBytes)
{
    // The locale's codec is a setting of the whole process. It is fixed to UTF-8 so that the byte
    // counts below hold on any machine, and put back at the end so that other tests are not
    // affected.
    QTextCodec* previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    Make();
    struct sRow
    {
        int mChannel;
        QString mName;
        const char* mSent;
    };
    // The limit counts bytes and not characters. "Gesang " takes 7 and the two-byte letter would
    // end at 9, so it is dropped whole; after "Chor " the same letter ends at 7 and stays.
    // "abcdef" leaves room for 2 bytes, too few for a character of 4.
    const sRow rows[] = {
        {0, QStringLiteral("Lead Vocal"), "Lead Voc"},
        {1, QString::fromUtf8("Gesang \xC3\xA4"), "Gesang "},          // 'ä' would straddle byte 8
        {2, QString::fromUtf8("Chor \xC3\xA4"), "Chor \xC3\xA4"},      // exactly 7 bytes
        {3, QString::fromUtf8("abcdef\xF0\x9F\x8E\xB8"), "abcdef"},    // a 4-byte character
    };
    for (const sRow& row : rows)
        mNames->SetName(sChannelStripKey(eStereoAuxChannelStrip, UBYTE(row.mChannel)), row.mName);
    Tick();
    for (const sRow& row : rows) {
        const sChannelStripKey key(eStereoAuxChannelStrip, UBYTE(row.mChannel));
        EXPECT_EQ(mEngine->NamesSent(key), std::vector<std::vector<UBYTE>>{NameBytes(row.mSent)}) << row.mChannel;
        // The touch screen keeps the name as it was given.
        EXPECT_EQ(mNames->GetName(key), row.mName);
    }
    QTextCodec::setCodecForLocale(previous);
}

TEST_F(UINameColourManagerTest, AListenerMayStopListeningFromItsCall)
{
    Make();
    const sChannelStripKey key(eStereoMatrixChannelStrip, 2);
    cNameColourRecordingListener listener;
    // The hook takes the listener off the list while the manager is still telling that list, so
    // the manager must cope with the list changing during its notification.
    listener.mOnName = [&](sChannelStripKey changed) { mNames->StopListeningToNameChanges(&listener, changed); };
    mNames->ListenToNameChanges(&listener, key);
    mNames->SetName(key, "Fill");
    mNames->SetName(key, "Side");
    // The call under way is completed and recorded, and the second change finds no listener left.
    EXPECT_EQ(listener.mNames, std::vector<tNameCall>{Call(eStereoMatrixChannelStrip, 2, "Fill")});
    EXPECT_EQ(mNames->NumberOfNameListeners(key), 0);
}

} // namespace

namespace {

TEST_F(UINameColourManagerTest, TasksOnAnotherThreadAreAllSentByTheTicks)
{
    Make();
    const sChannelStripKey key(eMonoGroupChannelStrip, 9);
    constexpr int kChanges = 1000;
    std::atomic<bool> done{false};
    std::thread renamer([&] {
        for (int i = 0; i < kChanges; ++i) {
            // The two names alternate, so each call is a real change and makes a task; a repeated
            // name would make none. The colours alternate for the same reason, and the exact
            // counts below depend on it.
            mNames->SetName(key, i % 2 ? "Odd" : "Even");
            mNames->SetColour(key, i % 2 ? eLCDBacklightRed : eLCDBacklightBlue);
        }
        mNames->SetName(key, "Last");
        // Set only after the last change, so the loop on the main thread cannot end while names
        // are still being set.
        done = true;
    });
    // The dispatch thread ticks meanwhile; a busy lock only delays a send.
    while (!done)
        Tick();
    // Once the thread has been joined no more tasks can be added, so a single tick is enough to
    // send whatever is left.
    renamer.join();
    Tick();
    const std::vector<std::vector<UBYTE>> names = mEngine->NamesSent(key);
    // The 1000 alternating names and the final one give 1001 messages: tasks are not merged, even
    // when several wait for the same tick.
    ASSERT_EQ(names.size(), size_t(kChanges + 1));
    for (const std::vector<UBYTE>& name : names)
        EXPECT_TRUE(name == NameBytes("Odd") || name == NameBytes("Even") || name == NameBytes("Last"));
    EXPECT_EQ(names.back(), NameBytes("Last"));
    EXPECT_EQ(mEngine->ColoursSent(key).size(), size_t(kChanges));
    // The last pass has i = 999, which is odd, so the final colour is red with the value 1.
    EXPECT_EQ(mEngine->ColoursSent(key).back(), std::vector<UBYTE>{1});
}

} // namespace
