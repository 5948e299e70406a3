// The touch screen's custom rotary definitions against a stand-in of the
// surface's bank switcher manager: when a definition counts as changed, what a
// tick sends, what is passed on, and unknown ids and short reports.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"


#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

// The plain ints are cast unchecked, so the tables can also use modes beyond the named ones, such
// as 9. Their order is that of the four message bytes: Definition(2, 3, 7, 1) travels as {2, 3, 7,
// 1}.
sCustomRotaryDefinition Definition(int mode, int type, int number, int colour)
{
    sCustomRotaryDefinition d;
    d.mMode = eCustomRotaryMode(mode);
    d.mChannel = sChannelStripKey(eChannelStripType(type), UBYTE(number));
    d.mColour = eRGBLEDColours(colour);
    return d;
}

// The manager sits between two probes: mSurface holds the definitions it links to, and mScreen
// follows the manager's own copy. Tests act on one side and read what arrived on the other.
class UICustomRotaryManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mSurface = std::make_unique<cProbeNetObject>("Bank Switcher Manager", 0x11);
        // Each rotary gets its index as its mode, so a definition that lands in the wrong slot
        // shows. 0x100D to 0x1010 are eCustomRotary1 to eCustomRotary4.
        for (UWORD n = 0; n < 4; ++n)
            mSurface->SetParameter(UWORD(0x100D + n), {UBYTE(n), 0, 0, 0}, false);
        mManager = std::make_unique<cUICustomRotaryManager>(cUICustomRotaryManager::kObjectName);
        // Another screen following the touch screen's copy.
        mScreen = std::make_unique<cProbeNetObject>("Other Screen", 4);
        // The manager numbers its own copy from 0x1000, so the third rotary is 0x100F at the
        // surface but 0x1002 at the screen.
        for (UWORD n = 0; n < 4; ++n)
            CreateAssignmentsUtility(cUICustomRotaryManager::kObjectName, UWORD(0x1000 + n), "Other Screen",
                                     UWORD(0x1000 + n), false, 0, 0);
        // Linking needs the objects and assignments above. It brings the first definitions, so the
        // probes are cleared and the signal connected only afterwards; otherwise the tests would
        // count that traffic too.
        LinkAll();
        mSurface->ClearReceived();
        mScreen->ClearReceived();
        QObject::connect(mManager.get(), &cUICustomRotaryManager::CustomRotarySettingChanged,
                         [this](eCustomRotaryId id, sCustomRotaryDefinition d) { mChanges.push_back({id, d}); });
    }
    void DestroyObjects() override
    {
        mScreen.reset();
        mManager.reset();
        mSurface.reset();
    }

    std::unique_ptr<cProbeNetObject> mSurface;
    std::unique_ptr<cUICustomRotaryManager> mManager;
    std::unique_ptr<cProbeNetObject> mScreen;
    // One entry for each CustomRotarySettingChanged signal in order, whether the change was set
    // here or received.
    std::vector<std::pair<eCustomRotaryId, sCustomRotaryDefinition>> mChanges;
};

// The mode decides which other fields count: the channel in mode 2, the colour in modes 1, 3 and
// 4, and nothing more in modes 0, 5 and 9.
TEST(UICustomRotaryChangeTest, WhatCountsAsAChange)
{
    struct sCase
    {
        sCustomRotaryDefinition mOld, mNew;
        bool mChanged;
    };
    const sCase cases[] = {
        {Definition(1, 0, 0, 1), Definition(2, 0, 0, 1), true},   // another mode
        {Definition(2, 3, 4, 1), Definition(2, 3, 4, 5), false},  // send level: colour ignored
        {Definition(2, 3, 4, 1), Definition(2, 3, 5, 1), true},   // send level: channel number
        {Definition(2, 3, 4, 1), Definition(2, 6, 4, 1), true},   // send level: channel type
        {Definition(1, 3, 4, 1), Definition(1, 7, 9, 1), false},  // direct out: channel ignored
        {Definition(1, 3, 4, 1), Definition(1, 3, 4, 2), true},   // direct out: colour
        {Definition(3, 0, 0, 1), Definition(3, 0, 0, 6), true},
        {Definition(4, 0, 0, 1), Definition(4, 0, 0, 6), true},
        {Definition(0, 0, 0, 1), Definition(0, 5, 5, 6), false},  // unused
        {Definition(5, 0, 0, 1), Definition(5, 5, 5, 6), false},  // channel level
        {Definition(9, 0, 0, 1), Definition(9, 5, 5, 6), false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cUICustomRotaryManager::IsChanged(c.mOld, c.mNew), c.mChanged)
            << c.mOld.mMode << " " << c.mNew.mChannel.mNumber << " " << c.mNew.mColour;
}

TEST_F(UICustomRotaryManagerTest, LinksBringTheSurfaceDefinitions)
{
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(mManager->GetCustomRotarySetting(eCustomRotaryId(n)).mMode, n);
}

TEST_F(UICustomRotaryManagerTest, TwoSetsBeforeATickSendOneMessageWithTheLast)
{
    // The stored definition is {2, 0, 0, 0} from SetUp, so 3/4 and then 3/7 are both new channels
    // in mode 2 and each signals at once.
    mManager->SetCustomRotarySetting(eCustomRotary3, Definition(2, 3, 4, 1));
    mManager->SetCustomRotarySetting(eCustomRotary3, Definition(2, 3, 7, 1));
    // Dropped: the same channel in the send level mode.
    mManager->SetCustomRotarySetting(eCustomRotary3, Definition(2, 3, 7, 5));
    // Delivering messages is not enough to send a set definition; it waits for the tick.
    Pump();
    EXPECT_TRUE(Params(mSurface.get()).empty());
    EXPECT_EQ(int(mChanges.size()), 2);
    Tick();
    // The colour is still 1, not 5: a set that counts as no change is not even stored.
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x100F), (std::vector<tBytes>{{2, 3, 7, 1}}));
    EXPECT_EQ(Params(mSurface.get()).size(), 1u);
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1002), (std::vector<tBytes>{{2, 3, 7, 1}}));
    Tick();
    // The probe was not cleared, so this is still the message of the first tick; the second tick
    // had nothing pending.
    EXPECT_EQ(Params(mSurface.get()).size(), 1u);
    // Asked for by id, unchanged: sent as stored.
    mManager->SignalChangesToNetwork(eCustomRotary1);
    Tick();
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x100D), (std::vector<tBytes>{{0, 0, 0, 0}}));
}

TEST_F(UICustomRotaryManagerTest, ReceivedDefinitionsAreStoredAndPassedOnSignalledOnlyWhenChanged)
{
    mSurface->SetParameter(0x100E, {1, 0, 0, 0}, true); // identical to the stored one
    Pump();
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1001), (std::vector<tBytes>{{1, 0, 0, 0}}));
    EXPECT_EQ(int(mChanges.size()), 0);
    mSurface->SetParameter(0x100E, {1, 4, 2, 0}, true); // direct out: another channel is no change...
    Pump();
    EXPECT_EQ(int(mChanges.size()), 0);
    EXPECT_EQ(mManager->GetCustomRotarySetting(eCustomRotary2).mChannel.mNumber, 2); // ...but is stored
    mSurface->SetParameter(0x100E, {1, 4, 2, 6}, true);
    Pump();
    ASSERT_EQ(int(mChanges.size()), 1);
    EXPECT_EQ(mChanges.at(0).first, eCustomRotary2);
    EXPECT_EQ(mChanges.at(0).second.mColour, eRGBLEDCyan);
    // All three reports went on, the identical one included; only the signal depends on IsChanged.
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1001).size(), 3u);
    Tick();
    // The tick matters here, since a definition wrongly marked for sending would leave only then.
    EXPECT_TRUE(Params(mSurface.get()).empty()); // never back to its sender
}

TEST_F(UICustomRotaryManagerTest, UnknownIdsAndShortReportsChangeNothing)
{
    ExpectError("Unknown Custom Rotary ID 4");
    ExpectError("Unknown Custom Rotary ID -1");
    // An unknown id logs an error and yields a definition with mode 0.
    const sCustomRotaryDefinition zeros = mManager->GetCustomRotarySetting(eCustomRotaryId(4));
    EXPECT_EQ(zeros.mMode, 0);
    mManager->SetCustomRotarySetting(eCustomRotaryId(-1), Definition(3, 0, 0, 3));
    mManager->SignalChangesToNetwork(eCustomRotaryId(4));
    mManager->SendCustomRotarySettingMessage(eCustomRotaryId(4));
    Tick();
    EXPECT_TRUE(Params(mSurface.get()).empty());
    EXPECT_EQ(int(mChanges.size()), 0);
    // Settles the id errors here, so the next expectation stands for the short report alone.
    VerifyAndClearErrors();

    ExpectError("UI Custom Rotary Manager");
    // A definition needs four bytes. With three the report is refused with an error and not passed
    // on to the screen.
    mSurface->SetParameter(0x1010, {3, 0, 9}, true);
    Pump();
    EXPECT_EQ(mManager->GetCustomRotarySetting(eCustomRotary4).mMode, 3);
    EXPECT_TRUE(mScreen->DataReceivedWithMethod(0x1003).empty());
}

} // namespace
