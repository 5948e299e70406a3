/*
 * Drives a soft control manager through probe objects and its storage image, and checks what its
 * 52 setting slots hold: 26 switches in slots 0 to 25, then 26 LEDs in slots 26 to 51. Whole
 * status blocks and single settings come in as messages, wait in queues and are applied on a later
 * tick, so the tests send, tick and link before they read back. Control objects built from the
 * settings carry key presses out to the engine probes and bring LED colours back. Errors are
 * registered before the step that raises them, and reopening the manager on the same image shows
 * what was stored.
 */
#include "SoftControlManagerFixture.h"

#include "support/DamagedFiles.h"

TEST_F(cSoftControlManagerTest, FreshImageHoldsFiftyTwoUnusedSettings)
{
    const tBytes status = Status();
    // One version byte, two 16-bit counts and 52 unused settings of four bytes each: 1 + 4 + 208 =
    // 213.
    ASSERT_EQ(status.size(), 213u);
    // The counts go high byte first, so {0, 26} twice means 26 switches and 26 LEDs behind version
    // 2.
    EXPECT_EQ(tBytes(status.begin(), status.begin() + 5), (tBytes{2, 0, 26, 0, 26}));
    // Slot i starts at byte 5 + 4 * i; slot 51 takes bytes 209 to 212, the last of the block. This
    // fixed step holds only while every setting is an unused one.
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(tBytes(status.begin() + 5 + 4 * i, status.begin() + 9 + 4 * i), (tBytes{0, 1, 0, 1})) << i;
    EXPECT_EQ(std::string(mManager->GetControl(3)->GetObjectName()), "Surface Soft Switch Control 3 : Function ID 0");
    // Slot 26 is the first LED, so the number in its name starts again at 0.
    EXPECT_EQ(std::string(mManager->GetControl(26)->GetObjectName()), "Surface Soft LED Control 0 : Function ID 0");
    // Each of the 26 keys has four parameters: switches from 0x1000, LEDs from 0x101A, switch
    // settings from 0x1034 and LED settings from 0x104E. The last is 0x1067, and 0x1068 - 0x1000 =
    // 104.
    EXPECT_EQ(mManager->GetNumberOfParameters(), 104);
    // Every key object is linked.
    EXPECT_EQ(mSwitches[25]->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(mManager->GetNumberOfInformListItems(0x1000 + 26 + 25), 1);
}

TEST_F(cSoftControlManagerTest, StatusRoundTripsOverMethodsTenAndFourteen)
{
    const std::vector<tSetting> settings = Assignments(52, 100);
    const cQZNetMessage status = StatusOf(2, 26, 26, Pointers(settings));
    const struct {
        UWORD method;
        bool filterKey3;
        bool key3Applied;
    } cases[] = {
        {M_ALL_SET_CURRENT_STORE, false, true},
        {M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, false, true},
        {M_ALL_SET_CURRENT_STORE, true, true},             // method 10 ignores the filter
        {M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, true, false}, // a scene recall keeps key 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + (c.filterKey3 ? " filtered" : ""));
        // Each case needs unused keys to begin with: the check before the tick expects slot 0
        // unused, and a filtered key 3 is recognised by still being unused.
        Open(true);
        mManager->SetRecallFilter(3, c.filterKey3);
        SendStatus(c.method, status);
        EXPECT_EQ(mManager->GetSetting(0).GetFunction(), eSoftFunctionUnused); // applied on the tick
        Tick();
        LinkAll();
        const tBytes after = Status();
        if (c.key3Applied) {
            EXPECT_EQ(after, BytesOf(status));
        } else {
            // One filter flag covers both halves of a key: switch slot 3 and LED slot 26 + 3 = 29.
            EXPECT_TRUE(mManager->GetSetting(3) == cUnusedSoftSetting(eRGBLEDOff));
            EXPECT_TRUE(mManager->GetSetting(26 + 3) == cUnusedSoftSetting(eRGBLEDOff));
            // Key 4 follows the filtered key in the block, so its setting matches only if key 3's
            // bytes were read past although they were not applied.
            EXPECT_TRUE(mManager->GetSetting(4) == *settings[4]);
            EXPECT_TRUE(mManager->GetSetting(26 + 4) == *settings[26 + 4]);
        }
        // The settings survive in the image.
        const tBytes stored = after;
        // Without the argument the manager reopens on the image it just wrote, so this status can
        // come only from the stored records.
        Open();
        EXPECT_EQ(Status(), stored);
    }
}

TEST_F(cSoftControlManagerTest, BlocksWithOtherKeyCountsFillOrDrop)
{
    // Every slot is filled first, so that an unused slot further down is the work of the short
    // block and not left over from a fresh image.
    SendStatus(M_ALL_SET_CURRENT_STORE, StatusOf(2, 26, 26, Pointers(Assignments(52, 0))));
    Tick();
    LinkAll();
    // Fewer keys: the missing ones become unused, unless filtered on a recall.
    mManager->SetRecallFilter(22, true);
    const std::vector<tSetting> twenty = Assignments(40, 300);
    // A version 1 block is accepted as well as version 2, and this method is the one that respects
    // the filter on key 22.
    SendStatus(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusOf(1, 20, 20, Pointers(twenty)));
    Tick();
    LinkAll();
    EXPECT_TRUE(mManager->GetSetting(19) == *twenty[19]);
    // LED settings follow the block's own switch count, not the manager's: LED 19 is setting 20 +
    // 19 = 39 in the block but goes to slot 26 + 19 = 45.
    EXPECT_TRUE(mManager->GetSetting(26 + 19) == *twenty[20 + 19]);
    // Keys 20 to 25 have no setting in the block. Five of them lose both switch and LED, while the
    // filtered key 22 keeps the pair from the first block.
    for (UWORD key = 20; key < 26; ++key) {
        const bool kept = key == 22;
        EXPECT_EQ(mManager->GetSetting(key).GetFunction() != eSoftFunctionUnused, kept) << key;
        EXPECT_EQ(mManager->GetSetting(26 + key).GetFunction() != eSoftFunctionUnused, kept) << key;
    }
    // More keys: the extras are read and dropped.
    const std::vector<tSetting> thirty = Assignments(60, 200);
    // The filter on key 22 is still set, but this method ignores it.
    SendStatus(M_ALL_SET_CURRENT_STORE, StatusOf(2, 30, 30, Pointers(thirty)));
    Tick();
    LinkAll();
    EXPECT_TRUE(mManager->GetSetting(25) == *thirty[25]);
    // Switch settings 26 to 29 have no slot yet must be read to find where the LEDs begin. LED 0
    // is therefore setting 30, LED 25 is setting 55, and 56 to 59 are dropped.
    EXPECT_TRUE(mManager->GetSetting(26) == *thirty[30]);
    EXPECT_TRUE(mManager->GetSetting(51) == *thirty[55]);
}

TEST_F(cSoftControlManagerTest, BlocksThatCannotBeReadChangeNothing)
{
    const std::vector<tSetting> settings = Assignments(52, 0);
    SendStatus(M_ALL_SET_CURRENT_STORE, StatusOf(2, 26, 26, Pointers(settings)));
    Tick();
    LinkAll();
    // The refused blocks below carry settings built from 400 instead of 0, so anything applied
    // from them would show against this status.
    const tBytes before = Status();

    const std::vector<tSetting> other = Assignments(52, 400);
    cQZNetMessage badVersion = StatusOf(3, 26, 26, Pointers(other));
    ExpectError("Version number mismatch, Version  = 3");
    SendStatus(M_ALL_SET_CURRENT_STORE, badVersion);
    Tick();
    VerifyAndClearErrors();

    // Counts that promise more than the data holds.
    cQZNetMessage overPromise = StatusOf(2, 26, 26, Pointers(other));
    // The header takes 5 of the 40 bytes and leaves 35, while 52 settings need at least 52 * 4 =
    // 208 even when all are unused. The counts are checked against the length before the settings
    // are used.
    overPromise.SetLength(40);
    ExpectError("Soft setting block refused: 52 settings cannot fit in 35 bytes");
    ExpectError("refused a status block of 26 switches and 26 LEDs");
    SendStatus(M_ALL_SET_CURRENT_STORE, overPromise);
    Tick();
    VerifyAndClearErrors();

    // A setting it cannot read in the middle: nothing after it is misread, nothing at all applied.
    cQZNetMessage unknown = StatusOf(2, 26, 26, Pointers(other));
    // The value comes first and the offset second. The offset skips the 5 header bytes and the
    // whole first setting, so 40 replaces the function byte of the second one, which the error
    // counts as setting 2 of 52.
    unknown.SetDataBufferUBYTE(40, 5 + other[0]->GetSizeofData());
    ExpectError("Unknown Softkey function: 40");
    ExpectError("setting 2 of 52 cannot be read");
    ExpectError("refused a status block");
    SendStatus(M_ALL_SET_CURRENT_STORE, unknown);
    Tick();
    VerifyAndClearErrors();

    ExpectError("Message too short");
    SendStatus(M_ALL_SET_CURRENT_STORE, cQZNetMessage());
    Tick();
    VerifyAndClearErrors();
    // One comparison covers all four refused blocks, because each had its tick and would have been
    // applied by now.
    EXPECT_EQ(Status(), before);
}

// A record naming a function no key can have (a damaged image) loads as an
// unassigned, dark key; the status the manager sends stays readable, so the
// scenes stored from then on still recall every key.
TEST_F(cSoftControlManagerTest, ARecordOfAnUnknownFunctionLoadsAsAnUnassignedKey)
{
    const std::vector<tSetting> settings = Assignments(52, 100);
    SendStatus(M_ALL_SET_CURRENT_STORE, StatusOf(2, 26, 26, Pointers(settings)));
    Tick();
    LinkAll();
    // The manager is closed before its image file is edited, and the next Open loads the edited
    // bytes.
    Close();
    const QByteArray records = RecordsOf(settings);
    QByteArray image = DamagedFiles::Read(Image());
    const int at = image.indexOf(records);
    // indexOf gives -1 when the records are not found, and the writes below would then land at
    // wrong offsets.
    ASSERT_GE(at, 0);
    // Records have a fixed size, so slot 4 starts four records after the first. Its first byte is
    // the function and its second the colour; white is written so that a dark key after loading
    // cannot have come from the record.
    image[at + 4 * int(cSoftSetting::kRecordSize)] = char(40);
    image[at + 4 * int(cSoftSetting::kRecordSize) + 1] = char(eRGBLEDWhite);
    ASSERT_TRUE(DamagedFiles::Write(Image(), image));

    ExpectError("Unknown Softkey function: 40");
    ExpectError("mFunction = 40");
    ExpectError("the record of slot 4 holds the unknown function 40");
    Open();
    VerifyAndClearErrors();
    EXPECT_TRUE(mManager->GetSetting(4) == cUnusedSoftSetting(eRGBLEDOff));
    EXPECT_EQ(mManager->GetSetting(4).GetFunction(), eSoftFunctionUnused);
    EXPECT_TRUE(mManager->GetSetting(3) == *settings[3]);
    EXPECT_TRUE(mManager->GetSetting(5) == *settings[5]);

    // Its status is read whole by another manager.
    const tBytes status = Status();
    Close();
    // The second manager starts with unused keys, so an equal status can only come from the block.
    // No filter is set on it, so this recall method applies every key.
    Open(true);
    cQZNetMessage block;
    block.SetData(status.data(), static_cast<UWORD>(status.size()));
    SendStatus(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    Tick();
    LinkAll();
    EXPECT_EQ(Status(), status);
    EXPECT_TRUE(mManager->GetSetting(5) == *settings[5]);
}

TEST_F(cSoftControlManagerTest, SettingsForOneKeyArePassedOnAtOnceAndAppliedOnePerTick)
{
    cProbeNetObject listener("Soft Key Page", 0x80);
    for (UWORD p = 0x1034; p < 0x1068; ++p)
        CreateAssignmentsUtility(mManager->GetObjectName(), p, listener.GetObjectName(), p, true, 0, 0);
    LinkAll();
    const cSceneRecallSoftSetting first(7, eRGBLEDGreen);
    const cSceneRecallSoftSetting second(8, eRGBLEDBlue);
    cQZNetMessage message;
    first.SetLengthAndPackMessage(message);
    listener.Send(0, mManager->GetHandle(), 0x1034 + 2, BytesOf(message));
    second.SetLengthAndPackMessage(message);
    listener.Send(0, mManager->GetHandle(), 0x1034 + 5, BytesOf(message));
    // 0x104E + 1 is the setting of LED 1, which is slot 27.
    listener.Send(0, mManager->GetHandle(), 0x104E + 1, BytesOf(message));
    Pump();
    // The sender itself is not told again.
    EXPECT_TRUE(listener.ReceivedWithMethod(0x1034 + 2).empty());
    EXPECT_EQ(mManager->GetSetting(2).GetFunction(), eSoftFunctionUnused);
    // One tick takes one setting from each queue: slot 2 from the switches and slot 27 from the
    // LEDs. Slot 5 is second among the switches and has to wait for the next tick.
    Tick();
    EXPECT_TRUE(mManager->GetSetting(2) == first);
    EXPECT_EQ(mManager->GetSetting(5).GetFunction(), eSoftFunctionUnused);
    EXPECT_TRUE(mManager->GetSetting(26 + 1) == second); // the LED queue runs beside the switch queue
    Tick();
    EXPECT_TRUE(mManager->GetSetting(5) == second);
    LinkAll();

    // A second linked object hears the setting at once.
    cProbeNetObject other("Other Page", 0x80);
    CreateAssignmentsUtility(mManager->GetObjectName(), 0x1034, other.GetObjectName(), 0x1034, false, 0, 0);
    LinkAll();
    first.SetLengthAndPackMessage(message);
    listener.Send(0, mManager->GetHandle(), 0x1034, BytesOf(message));
    Pump();
    EXPECT_EQ(other.DataReceivedWithMethod(0x1034), (std::vector<tBytes>{BytesOf(message)}));

    // A setting shorter than its layout is neither queued nor passed on.
    other.ClearReceived();
    AllowError("Soft setting message too short");
    ExpectError("Soft setting refused");
    ExpectError("refused a setting for slot 0");
    listener.Send(0, mManager->GetHandle(), 0x1034, {13, 1, 2, 1, 0});
    Pump();
    // The valid setting sent to slot 0 above has had no tick since, so it is still queued and this
    // tick applies it.
    Tick();
    EXPECT_TRUE(other.Received().empty());
    LinkAll();
}

TEST_F(cSoftControlManagerTest, MessagesShortOfTheirFieldsOrPastTheLastLEDAreRefused)
{
    mInputs->SetParameter(0x3180 + 4, {0}, false);
    mManager->NewSoftSetting(cChannelBasedSoftSetting(eSoftFunctionMute, {eInputChannelStrip, 4}, eRGBLEDRed), 3);
    LinkAll();
    const tBytes before = Status();
    // A key event without its state byte presses nothing.
    ExpectError("Message too short");
    // Key 3 holds a mute for input channel 4, so a press wrongly read from the empty message would
    // show up at the input probe's 0x3180 + 4.
    mReader->Send(0, mManager->GetHandle(), 0x1000 + 3, {});
    Pump();
    EXPECT_TRUE(mInputs->DataReceivedWithMethod(0x3180 + 4).empty());
    VerifyAndClearErrors();

    // A status block cut inside its key counts sets no key.
    ExpectError("Message too short");
    // The two bytes are the version and the high half of the switch count, so not even the first
    // count is complete.
    mReader->Send(0, mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, {2, 0});
    Pump();
    Tick();
    VerifyAndClearErrors();

    // The parameter after the last LED's setting belongs to no key.
    const cSceneRecallSoftSetting setting(7, eRGBLEDGreen);
    cQZNetMessage message;
    setting.SetLengthAndPackMessage(message);
    ExpectError("Unknown Method: 4200");
    // 0x1068 is 4200, one past LED 25's setting at 0x1067. The message itself is well formed, so
    // it is refused for its parameter number alone.
    mReader->Send(0, mManager->GetHandle(), 0x1068, BytesOf(message));
    Pump();
    Tick();
    Tick();
    VerifyAndClearErrors();
    EXPECT_EQ(Status(), before);
}

TEST_F(cSoftControlManagerTest, NothingIsAppliedWhileTheBuilderIsBusy)
{
    SendStatus(M_ALL_SET_CURRENT_STORE, StatusOf(2, 26, 26, Pointers(Assignments(52, 0))));
    gSystemBuilder->EnterBusy();
    Tick();
    EXPECT_EQ(mManager->GetSetting(0).GetFunction(), eSoftFunctionUnused);
    // A tick during the busy time leaves the block in the queue instead of dropping it, and the
    // first tick after ExitBusy applies it.
    EXPECT_EQ(mManager->GetQueuedStatusCount(), 1u);
    gSystemBuilder->ExitBusy();
    Tick();
    EXPECT_EQ(mManager->GetSetting(0).GetFunction(), eSoftFunctionSceneRecall);
    LinkAll();
}

// While the builder is busy, a stream of blocks and settings keeps at most
// one block of each kind and one setting per key waiting; once it is idle the
// last of each is what the keys hold.
TEST_F(cSoftControlManagerTest, WhatWaitsForTheBuilderIsBoundedAndTheLastOfEachKindWins)
{
    gSystemBuilder->EnterBusy();
    std::vector<cQZNetMessage> blocks;
    for (UWORD i = 0; i < 200; ++i) {
        // Each block is built from its own start value, 100 to 299, so the final status tells
        // which block was applied last.
        blocks.push_back(StatusOf(2, 26, 26, Pointers(Assignments(52, UWORD(100 + i)))));
        mReader->Send(0, mManager->GetHandle(),
                      i % 2 == 0 ? M_ALL_SET_CURRENT_STORE : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, BytesOf(blocks.back()));
    }
    Pump();
    Tick();
    EXPECT_EQ(mManager->GetQueuedStatusCount(), 2u);
    gSystemBuilder->ExitBusy();
    Tick(3);
    LinkAll();
    EXPECT_EQ(mManager->GetQueuedStatusCount(), 0u);
    // The two that waited are i = 198 and i = 199, one of each method. The later one must also be
    // applied later, or the keys would hold block 198.
    EXPECT_EQ(Status(), BytesOf(blocks.back()));

    gSystemBuilder->EnterBusy();
    cQZNetMessage message;
    for (UWORD i = 0; i < 300; ++i) {
        cSceneRecallSoftSetting(i, eRGBLEDGreen).SetLengthAndPackMessage(message);
        // Key 0 gets 0, 3, up to 297, key 1 ends with 298 and key 2 with 299. LED 5 gets all 300
        // settings and ends with 299.
        mReader->Send(0, mManager->GetHandle(), UWORD(0x1034 + i % 3), BytesOf(message));
        mReader->Send(0, mManager->GetHandle(), UWORD(0x104E + 5), BytesOf(message));
    }
    Pump();
    Tick();
    EXPECT_EQ(mManager->GetQueuedSettingCount(), 4u) << "three switches and one LED";
    gSystemBuilder->ExitBusy();
    // Three switch settings at one per tick need three ticks; the single LED setting goes out
    // beside the first.
    Tick(3);
    LinkAll();
    EXPECT_EQ(mManager->GetQueuedSettingCount(), 0u);
    for (UWORD key = 0; key < 3; ++key)
        EXPECT_TRUE(mManager->GetSetting(key) == cSceneRecallSoftSetting(UWORD(297 + key), eRGBLEDGreen)) << key;
    EXPECT_TRUE(mManager->GetSetting(26 + 5) == cSceneRecallSoftSetting(299, eRGBLEDGreen));
}

TEST_F(cSoftControlManagerTest, KeysPressControlsAndControlsLightTheLEDs)
{
    mInputs->SetParameter(0x3180 + 4, {0}, false);
    // NewSoftSetting sets the slot directly, without the queue, so linking is enough and no tick
    // is needed.
    mManager->NewSoftSetting(cChannelBasedSoftSetting(eSoftFunctionMute, {eInputChannelStrip, 4}, eRGBLEDRed), 3);
    mManager->NewSoftSetting(cSceneRecallSoftSetting(12, eRGBLEDGreen), 26 + 0);
    LinkAll();
    mSwitches[3]->SetParameter(0x1000, {1}, true);
    Pump();
    EXPECT_EQ(mInputs->DataReceivedWithMethod(0x3180 + 4), (std::vector<tBytes>{{1}}));
    // The engine answers: the mute key lights LED 3 red.
    mInputs->SetParameter(0x3180 + 4, {1}, true);
    Pump();
    // Only switch slot 3 was assigned and LED slot 29 is unused, so it is the switch's own control
    // that lights the LED of the same key.
    EXPECT_EQ(mLEDs[3]->DataReceivedWithMethod(0x1000).back(), (tBytes{eRGBLEDRed}));

    // The recall key for scene 12 lights its LED when the scene manager reports 12 as the current
    // scene.
    mScenes->SetParameter(0x1000, Word(12), true);
    Pump();
    EXPECT_EQ(mLEDs[0]->DataReceivedWithMethod(0x1000).back(), (tBytes{eRGBLEDGreen}));
    // A new link with send-now hears LED 0's colour, and 0 for a dark LED.
    cProbeNetObject late("Late LED", 1);
    CreateAssignmentsUtility(mManager->GetObjectName(), 0x101A, late.GetObjectName(), 0x1000, false, 0, 1);
    CreateAssignmentsUtility(mManager->GetObjectName(), 0x101A + 1, late.GetObjectName(), 0x1000, false, 0, 1);
    LinkAll();
    EXPECT_EQ(late.DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{eRGBLEDGreen}, {0}}));

    ExpectError("LED 26 out of range. Number of soft LEDs 26");
    // Indexes run from 0 to 25. An unchecked 26 would reach 0x101A + 26 = 0x1034, which is the
    // first switch's setting and no LED.
    mManager->SetLEDState(26, eRGBLEDRed);
    ExpectError("Switch 26 out of range. Switch Count 26");
    mManager->LinkSwitch("Control Surface User 27 Switch", 26);
    ExpectError("LED 26 out of range. Number of soft LEDs 26");
    mManager->LinkLED("Control Surface User 27 LED", 26);
    late.ClearReceived();
    Pump();
    EXPECT_TRUE(late.Received().empty());
}

TEST_F(cSoftControlManagerTest, ConfigurationChangesRebuildDependentControlsOnOneTick)
{
    mManager->NewSoftSetting(cChannelBasedSoftSetting(eSoftFunctionMute, {eMonoAuxChannelStrip, 1}, eRGBLEDRed), 0);
    mManager->NewSoftSetting(cSceneRecallSoftSetting(1, eRGBLEDGreen), 1);
    cProbeNetObject mix("Mix Mixer", 0x1100);
    mix.SetParameter(0x2047, {0}, false);
    LinkAll();
    // The cast relies on the mute assignment given to slot 0 above.
    auto* mute = static_cast<cMuteSoftControl*>(mManager->GetControl(0));
    const cSoftControl* scene = mManager->GetControl(1);
    EXPECT_TRUE(mute->IsLinked());

    // A show recall defers the mixer change to the input change that follows.
    mRack.mMixer = MakeMixerConfiguration(2, 1, 2, 1, 1, 1, eMainMixLR, 1, 2, 1); // one mono aux: aux 1 is gone
    mManager->MixerConfigurationChanged(true);
    Tick();
    // The same pointer after a tick shows that the control has not been rebuilt yet.
    EXPECT_EQ(mManager->GetControl(0), mute);
    mManager->InputConfigurationChanged();
    Tick();
    // The control is fetched again because the rebuild puts a new object in slot 0. Aux indexes
    // start at 0, so with one mono aux left index 1 has no channel, and the new mute stays
    // unlinked.
    auto* rebuilt = static_cast<cMuteSoftControl*>(mManager->GetControl(0));
    EXPECT_FALSE(rebuilt->IsLinked());
    EXPECT_EQ(mManager->GetControl(1), scene); // not dependent: kept
    EXPECT_FALSE(mManager->GetAssignmentHelpers().ChannelExists({eMonoAuxChannelStrip, 1}));
    LinkAll();
}
