/*
 * Runs the expander device manager and its driver against a fake USB sink, with the test playing
 * the devices at the far end. Messages wait in a queue, move to the awaiting-reply list when sent,
 * and leave it when answered or timed out. Tests bring the links up first, since a discovery reply
 * without a live link is ignored, then hand in replies and look at the queue and the device
 * details. Time runs on two scales: timeouts and discovery cycles count kicks, while the firmware
 * update's stall limit reads the clock in mNow.
 */
#include "KRX/KRXCommon/Expanders/CorvexDeviceManager.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/CorvexNetObject.h"

#include "ExpanderTestSupport.h"

namespace {

using tMessage = cCorvexDeviceManager::sCorvexMessage;

class CorvexDeviceManagerTest : public cExpanderTest
{
protected:
    void SetUp() override
    {
        cExpanderTest::SetUp();
        // 33 is the address under which the sink's reads are injected and its frames looked up in
        // the tests.
        mDriver = Own(std::make_unique<cCorvexDriver>(mUSB.get(), "Stagebox Corvex NetObject", *mStorage, 1, 33, false,
                                                      false));
        mManager = Own(std::make_unique<cCorvexDeviceManager>(mDriver));
        // The lambda reads mNow at each call, so a test moves the manager's time just by adding to
        // it.
        mManager->SetClock([this] { return mNow; });
        // Driver and manager refer to each other; the link back is made before the start-up
        // exchange runs.
        mDriver->SetDeviceManager(mManager);
        mDriver->Initialised();
        mUSB->USBStart(); // the start-up exchange
        EXPECT_EQ(mDriver->GetTransferState(), cCorvexDriver::eRunning);
    }
    // Runs the link's local-status read with the given link bits (byte 5).
    void SetLocalLinks(UBYTE bits, UBYTE errorBits = 0)
    {
        mDriver->TriggerGetLocalStatus();
        mManager->AddDevicePokeMessage(); // a transfer in which the driver sees the request
        // Reads are answered in the order they are injected, so the status bytes have to come
        // third, and all three must be waiting before USBStart runs the exchange.
        mUSB->mSink.InjectRead(33, tExpanderBytes(10, 0));
        mUSB->mSink.InjectRead(33, tExpanderBytes(7, 0));
        mUSB->mSink.InjectRead(33, {0, 0, 0, 0, errorBits, bits, 0});
        mUSB->USBStart();
        // Leftover reads would be taken by the next exchange and shift its answers.
        EXPECT_EQ(mUSB->mSink.PendingReads(), 0);
    }
    // A discovery reply as the link delivers it: transfer header, then the message.
    static tExpanderBytes DiscoveryReply(UBYTE port, cMacAddress mac, UBYTE type = 1, std::vector<UBYTE> cards = {},
                                         UBYTE v0 = 0x31, UBYTE v1 = 0x39)
    {
        // Byte 4 counts the bytes after it, here 22 - 5 = 17; byte 6 is the message id and byte 7
        // the command, 12 for a discovery reply.
        tExpanderBytes m = {0, 0, 0, 0, 17, 255, 0, 12};
        // The MAC goes out lowest byte first: 0x0A0B0C0D0E0F is sent as 0F 0E 0D 0C 0B 0A.
        for (int i = 0; i < 6; ++i)
            m.push_back(UBYTE(mac >> (8 * i)));
        m.push_back(type);
        m.push_back(v0);
        m.push_back(v1);
        m.push_back(port);
        // Slots not given are sent as 0, not fitted, so the message keeps its length.
        for (size_t s = 0; s < 4; ++s)
            m.push_back(s < cards.size() ? cards[s] : 0);
        return m;
    }
    // Hands a received message to the manager the way the link does: a poll
    // answer announcing its length, a read, and the bytes.
    void Receive(const tExpanderBytes& bytes)
    {
        // The announced length leaves out the five leading bytes, so it matches byte 4 of a
        // well-formed message.
        const UBYTE announce[4] = {0, 0, 0, UBYTE(bytes.size() - 5)};
        mManager->ProcessCorvexReturnBytes(announce, 4);
        // The first call that returns true ends the loop; the bound of three keeps an announcement
        // the manager refuses from looping for ever.
        for (int i = 0; i < 3 && !mManager->SetupUSBMessageIfRequired(false); ++i) {
        }
        mManager->ProcessCorvexReturnBytes(bytes.data(), UBYTE(bytes.size()));
    }
    // Takes every queued message off the queue, as sent.
    std::vector<tMessage> SendAll()
    {
        std::vector<tMessage> sent;
        while (!mManager->GetQueue().empty()) {
            // The copy is taken first because the next call removes the message from the queue.
            // Passing false keeps the kick count, and with it the timeouts, where it was.
            sent.push_back(mManager->GetQueue().front());
            mManager->SetupUSBMessageIfRequired(false);
        }
        return sent;
    }
    // In a sent message byte 0 is the count of bytes after it, byte 2 the id, byte 3 the command
    // and, for card settings, byte 4 the block.
    static tExpanderBytes Wire(const tMessage& m) { return tExpanderBytes(m.mBytes, m.mBytes + m.mBytesToSend); }
    static tExpanderBytes Confirmation(UBYTE id, UBYTE device, UBYTE command)
    {
        // A confirmation is command 14; it quotes the id of the message it answers, then the
        // device and the confirmed command.
        return {0, 0, 0, 0, 5, 0, id, 14, device, command};
    }
    void Kick(int n)
    {
        // A kick counts as 20 ms: 50 of them make one discovery cycle, which adds 1000 to a
        // device's mTimeSinceHeard. The clock in mNow is not touched.
        for (int i = 0; i < n; ++i)
            mManager->SetupUSBMessageIfRequired(true);
    }

    cCorvexDriver* mDriver = nullptr;
    cCorvexDeviceManager* mManager = nullptr;
    qint64 mNow = 1000;
};

} // namespace

TEST_F(CorvexDeviceManagerTest, NamesOfCommandsCardsAndDevices)
{
    char text[40];
    const std::pair<UBYTE, const char*> commands[] = {{0, "Reserved, No Command"}, {9, "Mic Pre Settings"},
                                                      {21, "Set Digital Output rate"}, {22, "Configure Line Out"},
                                                      {23, "Invalid Command"}, {255, "Invalid Command"}};
    for (const auto& c : commands) {
        cCorvexDeviceManager::GetCommandString(c.first, text);
        EXPECT_STREQ(text, c.second);
    }
    const std::pair<UBYTE, const char*> cards[] = {{0, "Not Fitted"}, {5, "Mic In Qev"}, {6, "Line Out Qev"},
                                                   {7, "Invalid Card ID"}};
    for (const auto& c : cards) {
        cCorvexDeviceManager::GetCardDescriptionString(c.first, text);
        EXPECT_STREQ(text, c.second);
    }
    EXPECT_EQ(cCorvexDeviceManager::GetNumberOfAudioInputBlocks(1), 4);
    // The image size fixes the length of the update further down: 464752 / 16 = 29047 data
    // messages.
    EXPECT_EQ(sizeof(cCorvexDeviceManager::mZv32Firmware), 464752u);
    EXPECT_FALSE(mManager->GetDevicePresent(2));
    // 255 marks an empty slot, for the type as well as for the link.
    EXPECT_EQ(mManager->GetDeviceDetails(2).mDeviceType, 255);
    EXPECT_EQ(mManager->GetDeviceDetails(2).mLink, 255);

    // Message ids run 1 to 254, then 0; 255 never occurs.
    UBYTE last = 0;
    for (int i = 0; i < 254; ++i)
        last = mManager->NextMessageID();
    EXPECT_EQ(last, 254);
    EXPECT_EQ(mManager->NextMessageID(), 0);
    EXPECT_EQ(mManager->NextMessageID(), 1);
}

TEST_F(CorvexDeviceManagerTest, ADiscoveredExpanderIsTakenInAndItsCardsConfigured)
{
    // Without a live link nothing is accepted.
    Receive(DiscoveryReply(0, 0x0A0B0C0D0E0F, 1, {1}));
    EXPECT_FALSE(mManager->AreAnyDevicesPresent());

    SetLocalLinks(0x0F);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(mDriver->GetLocalLinkFlag(i));
    // Clears what is queued so far, so that the commands collected below come from the discovery
    // alone.
    SendAll();
    Receive(DiscoveryReply(1, 0x0A0B0C0D0E0F, 1, {1, 2, 3, 4}));
    const sDiscoveredCorvexDevice d = mManager->GetDeviceDetails(1);
    EXPECT_TRUE(d.mPresent);
    EXPECT_EQ(d.mMacAddress, 0x0A0B0C0D0E0FULL);
    EXPECT_EQ(d.mLink, 1);
    EXPECT_EQ(d.mId, 1);
    // Card type 1 brings command 9, type 2 brings 22, type 3 brings 20 and type 4 brings 21, in
    // slot order and after the id.
    std::vector<UBYTE> commands;
    for (const tMessage& m : SendAll())
        commands.push_back(m.Command());
    EXPECT_EQ(commands, (std::vector<UBYTE>{3, 9, 22, 20, 21})) << "assign id, then one message per card";

    // The same MAC again is a repeat; a second device on the same port is refused.
    Receive(DiscoveryReply(1, 0x0A0B0C0D0E0F));
    Receive(DiscoveryReply(1, 0x111111111111));
    EXPECT_TRUE(SendAll().empty());
    // The refused device has not slipped into the free slot either.
    EXPECT_FALSE(mManager->GetDevicePresent(0));

    // An unknown device type is not accepted; an unset MAC is reported.
    Receive(DiscoveryReply(0, 0x222222222222, 7));
    EXPECT_FALSE(mManager->GetDevicePresent(0));
    Receive(DiscoveryReply(0, 0x123456000000, 0));
    EXPECT_TRUE(mManager->GetDevicePresent(0));
    ExpectError("Discovered device MAC address is not set");
    // One event in all for this MAC: neither the reply without a link nor the repeat logged
    // another.
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Found Zv2 Zv-32, MAC Address: 0A:0B:0C:0D:0E:0F"), 1);
}

TEST_F(CorvexDeviceManagerTest, CardSettingsQueueWithReplacementInTheirByteLayouts)
{
    SetLocalLinks(0x03);
    Receive(DiscoveryReply(0, 0x010203040506, 1, {1, 3, 4, 0}));
    SendAll();
    const UBYTE idBefore = mManager->GetMessageIdCounter();

    // Three preamp changes on card block 1 leave one message: newest data, first id.
    mDriver->SetMicPreData(8 + 0, 0x48);
    mDriver->SetMicPreData(8 + 7, 0x77);
    mDriver->SetPhPwr(8 + 5, true);
    mDriver->SetPad(8 + 2, false);
    ASSERT_EQ(mManager->GetQueue().size(), 1u);
    // Replacing a queued message takes no new id, so four changes move the counter by one.
    EXPECT_EQ(mManager->GetMessageIdCounter(), UBYTE(idBefore + 1));
    // Gains run from the highest input down: byte 5 is input 15, byte 14 input 8. Bytes 7 and 12
    // hold two bits per input, pad above phantom, and start at 0xAA, all pads on. Clearing the pad
    // of input 10 drops bit 5 and gives 0x8A; phantom on input 13 sets bit 2 and gives 0xAE.
    const tMessage micPre = mManager->GetQueue().front();
    // Pad/phantom bytes: inputs 8-11 (pad of 10 cleared) and 12-15 (phantom of 13 set).
    EXPECT_EQ(Wire(micPre), (tExpanderBytes{14, 255, UBYTE(idBefore + 1), 9, 1, 0x77, 0, 0xAE, 0, 0, 0, 0, 0x8A, 0,
                                            0x48}));

    // Bypass of digital inputs 4 and 6 (block 1); rates of outputs 8-11 (block 2).
    mDriver->SetSRCBypass(4, true);
    mDriver->SetSRCBypass(6, true);
    mDriver->SetSampleRate(8, eDigitalOutputSampleRate0);
    // Each output takes two bits, the lowest output lowest: 3 for output 8, 2 for 9, 1 for 10 and
    // 0 for 11 add up to 0x03 + 0x08 + 0x10 = 0x1B.
    mDriver->SetSampleRate(9, eDigitalOutputSampleRate1);
    mDriver->SetSampleRate(10, eDigitalOutputSampleRate2);
    mDriver->SetSampleRate(11, eDigitalOutputSampleRate(7));
    const std::vector<tMessage> sent = SendAll();
    ASSERT_EQ(sent.size(), 3u);
    // Block 1 starts at digital input 4, so inputs 4 and 6 are bits 0 and 2: 0x01 + 0x04 = 0x05.
    EXPECT_EQ(Wire(sent[1]), (tExpanderBytes{8, 255, UBYTE(idBefore + 2), 20, 1, 0x05, 0, 0, 0}));
    // Byte 5: 3-r per output (0 for an unknown rate); bytes 6 and 7 one bit per output.
    EXPECT_EQ(Wire(sent[2]), (tExpanderBytes{8, 255, UBYTE(idBefore + 3), 21, 2, 0x1B, 0x12, 0x48, 0x00}));

    // A newer setting stops the retries of the one awaiting its reply.
    mDriver->SetMicPreData(8, 0x20);
    auto awaitingMicPre = [this] {
        std::vector<int> retries;
        for (const tMessage& m : mManager->GetAwaitingReply())
            if (m.Command() == 9 && m.mBytes[4] == 1)
                retries.push_back(m.mRetriesAllowed);
        return retries;
    };
    EXPECT_EQ(awaitingMicPre(), std::vector<int>{0});
    // The new message leaves on the first kick and has waited only ten when the loop ends, while
    // the old one has waited eleven, one past the limit.
    Kick(11); // sends the new one, then the old one times out
    EXPECT_EQ(awaitingMicPre(), std::vector<int>{5}) << "the outdated one was not sent again";
    // The bypass and rate messages time out too and may be queued again, so only the preamp
    // message of block 1 is looked for.
    for (const tMessage& m : mManager->GetQueue())
        EXPECT_FALSE(m.Command() == 9 && m.mBytes[4] == 1);
}

TEST_F(CorvexDeviceManagerTest, TheQueueAndTheAwaitingListAreBounded)
{
    // Unlike card settings, discovery messages do not replace one another, which lets them fill
    // the queue.
    for (int i = 0; i < 64; ++i)
        mManager->AddDiscoveryMessage();
    ExpectError("mCorvexMessageQueue is full with 64 elements.");
    mManager->AddDiscoveryMessage();
    EXPECT_EQ(mManager->GetQueue().size(), 64u);
    SendAll();
    EXPECT_EQ(mManager->GetAwaitingReply().size(), 64u);
    mManager->AddDiscoveryMessage();
    ExpectError("mCorvexMessagesAwaitingReply is full with 64 elements.");
    // With the awaiting list full the message still leaves the queue, but it is not tracked, so
    // the list stays at 64.
    SendAll();
    EXPECT_EQ(mManager->GetAwaitingReply().size(), 64u);

    // Unanswered messages time out after 200 ms and are retried five times.
    Kick(10);
    EXPECT_TRUE(mManager->GetQueue().empty());
    // Ten kicks are exactly 200 ms and not yet over the limit; the eleventh makes 220.
    Kick(1);
    EXPECT_GT(mManager->GetQueue().size(), 0u);
}

TEST_F(CorvexDeviceManagerTest, ReceivedMessagesAreCheckedBeforeTheyAreRead)
{
    SetLocalLinks(0x03);
    // Without cards the device brings no settings messages, so a card seen later must come from a
    // status reply.
    Receive(DiscoveryReply(0, 0x010203040506, 1, {0, 0, 0, 0}));
    SendAll();
    mManager->AddGetDeviceStatusMessage(0);
    const tMessage status = mManager->GetQueue().front();
    SendAll();

    // A length byte past the bytes read: dropped, nothing changes.
    ExpectError("Expander message dropped");
    // Byte 4 claims 20 bytes where only 11 follow it. The id is that of a real request, so the
    // length is the one thing wrong.
    Receive({0, 0, 0, 0, 20, 0, status.Id(), 17, 0, 0, 0x10, 1, 0, 0, 0, 0});
    ExpectError("Expander poll answer of 2 bytes dropped");
    const UBYTE shortAnswer[2] = {0, 0};
    mManager->ProcessCorvexReturnBytes(shortAnswer, 2);
    ExpectError("announced a message of 200 bytes");
    const UBYTE longAnnounce[4] = {0, 0, 0, 200};
    mManager->ProcessCorvexReturnBytes(longAnnounce, 4);
    EXPECT_EQ(mManager->GetDeviceDetails(0).mCardType[0], 0);

    // A status from device 2 is ignored; device 0's is applied and configures its new card.
    Receive({0, 0, 0, 0, 11, 0, status.Id(), 17, 2, 0, 0x10, 1, 1, 1, 1, 0});
    EXPECT_EQ(mManager->GetDeviceDetails(0).mCardType[0], 0);
    mManager->AddGetDeviceStatusMessage(0);
    const tMessage again = mManager->GetQueue().front();
    SendAll();
    // Byte 11 is the type of the first card, which goes from 0 to 1. The slots that stay 0 queue
    // nothing, hence the single command 9 below.
    Receive({0, 0, 0, 0, 11, 0, again.Id(), 17, 0, 0, 0x30, 1, 0, 0, 0, 0});
    const sDiscoveredCorvexDevice d = mManager->GetDeviceDetails(0);
    EXPECT_EQ(d.mCardType[0], 1);
    EXPECT_TRUE(d.mLocked);
    EXPECT_TRUE(d.mPSU1Good);
    EXPECT_FALSE(d.mLinkA);
    ASSERT_EQ(mManager->GetQueue().size(), 1u);
    EXPECT_EQ(mManager->GetQueue().front().Command(), 9);
}

TEST_F(CorvexDeviceManagerTest, ASilentDeviceIsDisconnectedAtTheNinthDiscoveryCycle)
{
    SetLocalLinks(0x03);
    Kick(49); // the first discovery cycle
    SendAll();
    Receive(DiscoveryReply(0, 0x010203040506));
    ASSERT_TRUE(mManager->GetDevicePresent(0));
    // Eight silent cycles bring the time to 8000, which is still allowed; the ninth passes it.
    for (int cycle = 1; cycle <= 8; ++cycle) {
        Kick(50);
        SendAll();
        ASSERT_TRUE(mManager->GetDevicePresent(0)) << cycle;
    }
    EXPECT_EQ(mManager->GetDeviceDetails(0).mTimeSinceHeard, 8000);
    // Any message from the device in between would have set the time back to 0.
    Kick(50);
    EXPECT_FALSE(mManager->GetDevicePresent(0));
    EXPECT_EQ(mManager->GetDeviceDetails(0).mLink, 255);

    // Lost link flags disconnect at once.
    SendAll();
    Kick(50 * 2);
    SendAll();
    Receive(DiscoveryReply(0, 0x0A0203040506));
    ASSERT_TRUE(mManager->GetDevicePresent(0));
    SetLocalLinks(0x00);
    // One kick is enough here, against nine silent cycles above.
    Kick(1);
    EXPECT_FALSE(mManager->GetDevicePresent(0));
}

TEST_F(CorvexDeviceManagerTest, AnOlderFirmwareIsUpdatedSixteenBytesAtATime)
{
    SetLocalLinks(0x03);
    // The version bytes 0x31, 0x38 are one below the helper's default 0x31, 0x39, which starts no
    // update in the other tests.
    Receive(DiscoveryReply(0, 0x010203040506, 1, {1}, 0x31, 0x38));
    EXPECT_EQ(mManager->GetUpdateState(), cCorvexDeviceManager::eWaitingForUpdateMode);
    EXPECT_EQ(mManager->GetDeviceDetails(0).mUpdateState, 1);
    std::vector<tMessage> sent = SendAll();
    // The first message assigns the id, the second asks for update mode.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Command(), 5) << "no card is configured before the update";

    Receive(Confirmation(sent[1].Id(), 0, 5));
    EXPECT_EQ(mManager->GetPollInterval(), 1);
    int dataMessages = 0;
    bool closed = false;
    // The bound lies above the 29047 messages needed, so an update that stops moving ends the loop
    // and fails on closed.
    for (int round = 0; round < 40000 && !closed; ++round) {
        mManager->SetupUSBMessageIfRequired(false);
        for (const tMessage& m : mManager->GetAwaitingReply()) {
            if (m.Command() != 6)
                continue;
            // Byte 4 tells the two forms of command 6 apart: 1 closes the update, anything else
            // carries data.
            if (m.mBytes[4] == 1) {
                closed = true;
                break;
            }
            ++dataMessages;
            // The confirmation must quote this message's id; it lets the next block go out.
            Receive(Confirmation(m.Id(), 0, 6));
        }
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(dataMessages, 29047);
    EXPECT_TRUE(mManager->IsUpdateConfirmed(0));
    EXPECT_TRUE(mManager->IsUpdateConfirmed(29046));
    // The closing message was left unanswered by the loop, yet the update already counts as
    // finished.
    EXPECT_EQ(mManager->GetUpdateState(), cCorvexDeviceManager::eIdle);
    EXPECT_EQ(mManager->GetDeviceDetails(0).mUpdateState, 2);
    EXPECT_EQ(mManager->GetPollInterval(), 5);

    // Publishing the finished update resets it; a second reset is refused.
    mDriver->UpdateCompleteStateSent(0);
    EXPECT_EQ(mManager->GetDeviceDetails(0).mUpdateState, 0);
    ExpectError("Attempting to reset from invalid update state");
    mManager->ResetUpdateState(0);
}

TEST_F(CorvexDeviceManagerTest, AnUpdateThatStallsForAMinuteDisconnectsTheDevice)
{
    SetLocalLinks(0x03);
    Receive(DiscoveryReply(0, 0x010203040506, 1, {1}, 0x30, 0x30));
    ASSERT_EQ(mManager->GetUpdateState(), cCorvexDeviceManager::eWaitingForUpdateMode);
    // The limit is checked against the clock and only when the manager is kicked, so each step
    // forward needs a kick after it.
    mNow += 60000;
    Kick(1);
    EXPECT_TRUE(mManager->GetDevicePresent(0)) << "exactly a minute is still allowed";
    mNow += 1;
    Kick(1);
    EXPECT_FALSE(mManager->GetDevicePresent(0));
    EXPECT_EQ(mManager->GetUpdateState(), cCorvexDeviceManager::eIdle);
    // State 3 outlives the disconnection, so the failure can still be read from the empty slot.
    EXPECT_EQ(mManager->GetDeviceDetails(0).mUpdateState, 3);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Corvex Device Update Failed"), 1);
    bool reset = false;
    // Other messages may be queued as well, so the reset, command 1, is searched for rather than
    // expected in front.
    for (const tMessage& m : mManager->GetQueue())
        reset = reset || m.Command() == 1;
    EXPECT_TRUE(reset) << "the device is told to reset";
}

TEST_F(CorvexDeviceManagerTest, ABadLocalStatusGoesThroughTheErrorState)
{
    // Drops the frames of the start-up exchange, so the count at the end covers only this status
    // read.
    mUSB->mSink.Clear();
    SetLocalLinks(0x1F, 0x02);
    // Bit 0 is set in 0x1F, so a flag still false shows the error byte made the whole answer void.
    EXPECT_FALSE(mDriver->GetLocalLinkFlag(0)) << "a bad answer changes no flag";
    EXPECT_EQ(mDriver->GetTransferState(), cCorvexDriver::eRunning);
    // The poke, three reads and the one write of the error state.
    EXPECT_EQ(Frames(33).size(), 5u);
}

TEST_F(CorvexDeviceManagerTest, ARepeatedDiscoveryReplyCountsAgainFromTheSecondCycleAfter)
{
    SetLocalLinks(0x0F);
    Kick(49); // the first discovery cycle
    Receive(DiscoveryReply(0, 0x0A0000000001));
    ASSERT_TRUE(mManager->GetDevicePresent(0));
    // Empties the slot by hand, so the refusals that follow come from the remembered MAC and not
    // from an occupied port.
    mManager->DisconnectDevice(0);
    Receive(DiscoveryReply(0, 0x0A0000000001));
    EXPECT_FALSE(mManager->GetDevicePresent(0)) << "taken in this cycle";
    Kick(50);
    Receive(DiscoveryReply(0, 0x0A0000000001));
    EXPECT_FALSE(mManager->GetDevicePresent(0)) << "taken in the previous cycle";
    Kick(50);
    Receive(DiscoveryReply(0, 0x0A0000000001));
    EXPECT_TRUE(mManager->GetDevicePresent(0));
}

TEST_F(CorvexDeviceManagerTest, GarbageFromTheLinkIsNeverReadPastItsEnd)
{
    SetLocalLinks(0x0F);
    AllowError("Expander");
    AllowError("Discovered device MAC address is not set");
    AllowError("Attempting to reset");
    UBYTE bytes[255];
    // A fixed start value gives the same bytes on each run; it must not be 0, as the shifts and
    // xors below would then leave it at 0.
    ULONG x = 2463534242u;
    for (int round = 0; round < 3000; ++round) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Lengths run from 0 to 39. The array is larger and keeps bytes of earlier rounds behind
        // the end, so the count alone tells the manager where the message stops.
        const UBYTE count = UBYTE(x % 40);
        for (int i = 0; i < count; ++i) {
            x = x * 1664525u + 1013904223u;
            bytes[i] = UBYTE(x >> 24);
        }
        // Now and then a plausible command, so that every handler is reached.
        if (count > 8 && (x & 3) == 0)
            bytes[7] = UBYTE(12 + (x >> 8) % 6);
        // The forced commands, 12 to 17 in byte 7, include the discovery reply, the confirmation
        // and the status, and are set only when more than eight bytes are passed.
        mManager->ProcessCorvexReturnBytes(bytes, count);
        // Every eighth round counts as a kick, so timeouts, retries and discovery cycles run in
        // between the garbage.
        mManager->SetupUSBMessageIfRequired((round & 7) == 0);
    }
    // The update states used are 0 to 3; a larger value would mean garbage had been written into
    // the device details.
    for (UBYTE d = 0; d < 2; ++d)
        EXPECT_LE(mManager->GetDeviceDetails(d).mUpdateState, 3);
    EXPECT_LE(mManager->GetQueue().size(), 64u);
    EXPECT_LE(mManager->GetAwaitingReply().size(), 64u);
}
