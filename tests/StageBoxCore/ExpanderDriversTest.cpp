/*
 * Feeds the rack's preamp, expander and name drivers with probe messages and ticks, then checks
 * bytes in the USB sink, state in the Corvex link and coefficients in the channel mapper. The
 * fixture wires status manager, mapper, link and device manager together before a test adds the
 * driver it needs. A gain is split into a preamp code and a trim: the rack driver sends its codes
 * over USB itself, the expander driver hands them to the link, and both give the trim to the
 * mapper. Pad and phantom changes run over several ticks with the input muted, so the exact Tick
 * counts matter.
 */
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/CorvexNetObject.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/Expanders/CorvexNamesAudioCore.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexAnalogueInputDriver.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDeviceManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDigitalDrivers.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexStatusManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxMacAddressManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxMicPreDriver.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"

#include <map>
#include <string>

namespace {

// Stands in for the audio core with a settable mapper and a table of channel names keyed by strip
// type and number.
class cNamingAudioCore : public cCorvexNamesAudioCore
{
public:
    cChannelMapper* GetChannelMapper() const override { return mMapper; }
    // Returns null for a channel without an entry. Otherwise the pointer leads into the map's
    // string and holds until that entry is changed or removed.
    const char* GetChannelName(eChannelStripType type, UBYTE number) override
    {
        const auto found = mNames.find({type, number});
        return found == mNames.end() ? nullptr : found->second.c_str();
    }
    cChannelMapper* mMapper = nullptr;
    std::map<std::pair<int, int>, std::string> mNames;
};

class ExpanderDriversTest : public cProcessingTest
{
protected:
    // Builds in order of dependence: the mapper takes the status manager, and the device manager
    // takes the link and the core, which by then must know the mapper. SetDeviceManager comes last
    // because link and manager refer to each other.
    void SetUp() override
    {
        cProcessingTest::SetUp();
        mStatus = Own(std::make_unique<cStageBoxCorvexStatusManager>(nullptr));
        mMapper = Own(std::make_unique<cChannelMapper>(*mStorage, nullptr, mStatus));
        mLink = Own(std::make_unique<cCorvexDriver>(nullptr, "Stagebox Corvex NetObject", *mStorage, 1, 33, false,
                                                   false));
        mCore.mMapper = mMapper;
        mLinkManager = Own(std::make_unique<cStageBoxCorvexDeviceManager>(mLink, &mCore, mMixer));
        mLink->SetDeviceManager(mLinkManager);
    }
    // The mapper's coefficient of a gain, as it stores it.
    static SLONG Coefficient(GAIN gain) { return gCoeffLookup.GetCoeffS4d27(gain, 0, 0); }
    // Expander inputs start at mapper index 130 and step by two, so input 3 is at 136.
    SLONG ExpanderCoefficient(int input) const { return mMapper->GetCoefficient(UWORD(130 + 2 * input)); }
    // Rack sockets start at index 2 and step by two, so socket 20 is at 42 and socket 63 at 128,
    // just below the expander inputs.
    SLONG SocketCoefficient(int socket) const { return mMapper->GetCoefficient(UWORD(2 + 2 * socket)); }
    // Reports an expander on the port and then its cards, one value per slot from slot 0 on. In
    // these tests 1 and 5 count as analogue inputs and 3 as a digital input.
    void FitCards(UBYTE port, std::vector<UBYTE> cards)
    {
        mStatus->UpdateDevicePresent(port, true);
        for (size_t s = 0; s < cards.size(); ++s)
            mStatus->UpdateIOCard(port, UBYTE(s), cards[s]);
    }

    cStageBoxCorvexStatusManager* mStatus = nullptr;
    cChannelMapper* mMapper = nullptr;
    cCorvexDriver* mLink = nullptr;
    cStageBoxCorvexDeviceManager* mLinkManager = nullptr;
    cNamingAudioCore mCore;
    sMixerConfigurationSettings mMixer;
};

} // namespace

TEST_F(ExpanderDriversTest, RackPreampsSplitGainsAndMuteWhileTheRelaysSwitch)
{
    // Drops what the setup sent, so the frames read below come from building the driver.
    mSink.Clear();
    auto* driver = Own(std::make_unique<cStageBoxMicPreDriver>(mManager.get(), *mStorage, mMapper));
    EXPECT_STREQ(driver->GetAnalogueInput(63)->GetObjectName(), "StageBox Analogue Input, Number 64");
    EXPECT_EQ(mManager->GetDriverId(mManager->GetDriverCount() - 1), 21);
    const auto frames = mSink.Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().mBytes, (tBytes{0x00, 0x05, 0x0B, 11, 0})) << "pin 11 low";
    // A fresh image: 27 dB everywhere, which the preamp makes alone.
    EXPECT_EQ(driver->GetPreampCode(5), 0x14);
    // With the whole gain made by the preamp, the mapper gets the coefficient of a zero trim.
    EXPECT_EQ(SocketCoefficient(5), Coefficient(0));

    // The first transfer carries all eight blocks, the next only what changed.
    mSink.Clear();
    EXPECT_TRUE(driver->USBSetup());
    ASSERT_EQ(mSink.Frames().size(), 1u);
    // One leading byte with a bit per block, then ten bytes for each of the eight blocks: 81 bytes
    // in all.
    EXPECT_EQ(mSink.Frames()[0].mBytes.size(), 1u + 8 * 10);
    EXPECT_EQ(mSink.Frames()[0].mBytes[0], 0xFF);
    // Nothing has changed since the first transfer, so there is nothing to send and the call says
    // so.
    EXPECT_FALSE(driver->USBSetup());

    cProbeNetObject* ui = Probe("UI", 4);
    // Gains count 1/256 dB: 15488 / 256 = 60.5. The preamp code takes its share and the trim of
    // 2048 goes to the mapper.
    Send(ui, driver->GetAnalogueInput(20), cAnalogueInput::kGain, Word(GainToUWORD(15488))); // 60.5 dB
    EXPECT_EQ(driver->GetPreampCode(20), 0x77);
    EXPECT_EQ(driver->GetTrim(20), 2048);
    EXPECT_EQ(SocketCoefficient(20), Coefficient(2048));
    mSink.Clear();
    EXPECT_TRUE(driver->USBSetup());
    // Blocks hold eight inputs, so input 20 falls in block 20 / 8 = 2 and sets bit 2 of the
    // leading byte.
    EXPECT_EQ(mSink.Frames()[0].mBytes[0], 1 << 2) << "only block 2";

    Send(ui, driver->GetAnalogueInput(20), cAnalogueInput::kPhantomPower, {1});
    // The mute comes first and the relay later, so that the switching falls in the muted time.
    Tick(1);
    EXPECT_EQ(SocketCoefficient(20), Coefficient(cAnalogueInputDriverBase::kMuteGain));
    EXPECT_EQ(driver->GetPadPhantomByte(5) & 0x01, 0) << "the relay waits";
    Tick(5);
    // Four inputs share a byte with two bits each, phantom below pad. Input 20 is the first in
    // byte 20 / 4 = 5, so its phantom is bit 0.
    EXPECT_EQ(driver->GetPadPhantomByte(5), 0x01) << "phantom of input 20 on; the stored pads are off";
    // Ticks so far are 1 + 5 + 19 = 25, and the input is still muted 19 ticks after the relay was
    // seen switched.
    Tick(19);
    EXPECT_EQ(SocketCoefficient(20), Coefficient(cAnalogueInputDriverBase::kMuteGain));
    Tick(1);
    EXPECT_EQ(SocketCoefficient(20), Coefficient(2048)) << "tick 26 restores the trim";

    driver->SetGain(64, 0);
    driver->SetPad(200, true);
    // Inputs run from 0 to 63. The two setters above are called before an error is expected; this
    // expectation belongs to the getter, which logs and returns null.
    ExpectError("Invalid Port Number 64");
    EXPECT_EQ(driver->GetAnalogueInput(64), nullptr);
}

TEST_F(ExpanderDriversTest, ExpanderPreampsGoToTheLinkAndTrimsOnlyWhereAnInputCardSits)
{
    // Puts an analogue input card in slot 0 and another kind in slot 1. With eight inputs to a
    // slot, input 3 sits on the first card and input 8 on the second.
    FitCards(0, {1, 2});
    auto* driver = Own(std::make_unique<cStageBoxCorvexAnalogueInputDriver>(mLink, *mStorage, mMapper));
    EXPECT_STREQ(driver->GetAnalogueInput(0)->GetObjectName(), "StageBox Corvex Analogue Input, Number 01");
    // Unlike the rack driver this one has no transfer of its own; its codes reach the hardware
    // side through the link.
    EXPECT_FALSE(driver->USBSetup());
    EXPECT_EQ(mLink->GetMicPreCode(3), 0x14);
    EXPECT_EQ(mLink->GetPadPhantomByte(0), 0x00) << "the stored pads (off) reached the link";

    cProbeNetObject* ui = Probe("UI", 4);
    // A gain of -256 is -1 dB. The code goes to the link and the negative trim of -2048 to the
    // mapper.
    Send(ui, driver->GetAnalogueInput(3), cAnalogueInput::kGain, Word(GainToUWORD(-256)));
    EXPECT_EQ(mLink->GetMicPreCode(3), 0x48);
    EXPECT_EQ(ExpanderCoefficient(3), Coefficient(-2048));
    // Kept for comparison: the preamp code of input 8 still goes to the link, but its trim must
    // not touch the mapper while slot 1 holds no input card.
    const SLONG before = ExpanderCoefficient(8);
    Send(ui, driver->GetAnalogueInput(8), cAnalogueInput::kGain, Word(GainToUWORD(3302))); // 12.9 dB, line card
    EXPECT_EQ(mLink->GetMicPreCode(8), 0x28);
    EXPECT_EQ(ExpanderCoefficient(8), before) << "no input card in slot 1";

    // Muted while the pad switches; an expander change sends every trim again, muted ones included.
    Send(ui, driver->GetAnalogueInput(3), cAnalogueInput::kPad, {1});
    Tick(1);
    EXPECT_EQ(ExpanderCoefficient(3), Coefficient(cAnalogueInputDriverBase::kMuteGain));
    // Turns slot 1 into an input card. The driver is then told by a direct call, and input 8 gets
    // the trim that was held back.
    mStatus->UpdateIOCard(0, 1, 1);
    driver->CorvexDeviceStatusChanged();
    EXPECT_EQ(ExpanderCoefficient(3), Coefficient(-2048));
    EXPECT_EQ(ExpanderCoefficient(8), Coefficient(0));
    // Six ticks in all, as for the rack relays. The early return of the trim does not stop the
    // pad. Input 3 is the last of the four in byte 0, so its pad is bit 2 * 3 + 1 = 7, or 0x80.
    Tick(5);
    EXPECT_EQ(mLink->GetPadPhantomByte(0), 0x80) << "pad of input 3";
}

TEST_F(ExpanderDriversTest, ExpanderDigitalInputsAndOutputsStoreAndDriveTheLink)
{
    mLink->SetSRCBypass(5, true); // what the link held before: the stored value replaces it
    auto* inputs = Own(std::make_unique<cStageBoxCorvexDigitalInputDriver>(mLink, *mStorage));
    auto* outputs = Own(std::make_unique<cStageBoxCorvexDigitalOutputDriver>(mLink, *mStorage));
    EXPECT_FALSE(mLink->GetSRCBypass(5));
    EXPECT_EQ(mLink->GetSampleRate(31), eDigitalOutputSampleRate3);
    cZv32DigitalInput* input = inputs->GetZv32DigitalInput(5);
    cZv32DigitalOutput* output = outputs->GetZv32DigitalOutput(9);
    EXPECT_STREQ(input->GetObjectName(), "StageBox Corvex Digital Input, Number 06");
    EXPECT_STREQ(output->GetObjectName(), "StageBox Corvex Digital Output, Number 10");

    cProbeNetObject* ui = Probe("UI", 1);
    cProbeNetObject* screen = Probe("Screen", 1);
    // The screen listens to both objects, so its list shows input and output changes in the order
    // they happened.
    Listen(input->GetObjectName(), screen, 0x1000, 1);
    Listen(output->GetObjectName(), screen, 0x1000, 1);
    // The message value 2 turns the bypass on, while the stored block read back further down holds
    // 1 for the same state.
    Send(ui, input, 0x1000, {2});
    EXPECT_TRUE(mLink->GetSRCBypass(5));
    Send(ui, output, 0x1000, {1});
    EXPECT_EQ(mLink->GetSampleRate(9), eDigitalOutputSampleRate1);
    EXPECT_EQ(screen->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{2}, {1}}));

    // A block holding what is stored informs nothing; the recall filter stops 14 but not 10.
    screen->ClearReceived();
    Send(ui, input, M_ALL_SET_CURRENT_STORE, {1, 1});
    Send(ui, output, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_TRUE(screen->Received().empty());
    // Filters output 9 alone. The block with value 3 is then ignored when sent as a recall that
    // respects the filter, and taken when sent as a plain store.
    outputs->SetRecallFilter(9, true);
    Send(ui, output, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 3});
    EXPECT_EQ(mLink->GetSampleRate(9), eDigitalOutputSampleRate1);
    Send(ui, output, M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_EQ(mLink->GetSampleRate(9), eDigitalOutputSampleRate3);
    ExpectError("Mismatched version numbers");
    // The first byte of a block is its version. With 2 the block is refused whole, so the bypass
    // stays on and the store still reads {1, 1}.
    Send(ui, input, M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_TRUE(mLink->GetSRCBypass(5));
    Send(ui, input, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(ui->DataReceivedWithMethod(M_REPLY_OK), (std::vector<tBytes>{{1, 1}}));
    // Going back to the default is a real change, so the link is updated and the screen informed,
    // unlike the block that matched the store.
    Send(ui, input, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_FALSE(mLink->GetSRCBypass(5));
    EXPECT_EQ(screen->DataReceivedWithMethod(0x1000).back(), tBytes{0});

    ExpectError("Invalid Port Number 32");
    EXPECT_EQ(outputs->GetZv32DigitalOutput(32), nullptr);
}

TEST_F(ExpanderDriversTest, MonitorChannelNamesGoOutOnePerFifthCall)
{
    // Set after the fixture has given mMixer to the device manager. The counts split the FX sends:
    // 0 and 1 are mono and 2 is stereo send 0, hence the name key {eStereoFXSendChannelStrip, 0}.
    // Send 3 would be stereo send 1, which does not exist.
    mMixer.mNumberOfMonoFXSends = 2;
    mMixer.mNumberOfStereoFXSends = 1;
    mCore.mNames[{eInputChannelStrip, 4}] = "Kick Drum";
    mCore.mNames[{eStereoFXSendChannelStrip, 0}] = "Verb";
    // Monitor channel 0: direct output of input 4; 1: FX send 2 (the stereo one); 2: FX send 3 (none).
    tBytes table(40 * 3, 0);
    const std::vector<std::pair<UBYTE, UBYTE>> sources = {{7, 4}, {29, 2}, {29, 3}, {5, 0}, {6, 9}};
    for (size_t i = 0; i < sources.size(); ++i) {
        // A table entry is three bytes, with the source type first and the source number last; the
        // middle one stays 0 here.
        table[3 * i] = sources[i].first;
        table[3 * i + 2] = sources[i].second;
    }
    for (size_t i = sources.size(); i < 40; ++i)
        table[3 * i] = 20;
    cProbeNetObject* ui = Probe("UI", 1);
    Send(ui, mMapper, M_CHANNEL_MAPPER_PERSONAL_MONITOR_OUTPUTS, table);
    mLink->GetNetObject()->SetStereoLink(0, true);

    std::vector<cCorvexDeviceManager::sCorvexMessage> sent;
    // 40 monitor channels and one more to see the count wrap make 41 messages, at five calls each.
    for (int call = 1; call <= 41 * 5; ++call) {
        const size_t queued = mLinkManager->GetQueue().size();
        mLinkManager->SendXqNames();
        if (mLinkManager->GetQueue().size() != queued) {
            EXPECT_EQ(call % 5, 0) << call;
            sent.push_back(mLinkManager->GetQueue().back());
        }
        // Empties the queue after every call, so that a growth in size always means one new
        // message and back() is that message.
        while (!mLinkManager->GetQueue().empty())
            mLinkManager->SetupUSBMessageIfRequired(false);
    }
    ASSERT_EQ(sent.size(), 41u);
    auto wire = [](const cCorvexDeviceManager::sCorvexMessage& m) { return tBytes(m.mBytes, m.mBytes + m.mBytesToSend); };
    // Bytes 5 to 11 hold seven characters of the name, so "Kick Drum" becomes "Kick Dr", and byte
    // 12 is the terminator. Bytes 14 and 15 are the source code and number. The id is taken from
    // the message itself, as the test does not fix it.
    EXPECT_EQ(wire(sent[0]), (tBytes{15, 255, sent[0].Id(), 10, 0, 'K', 'i', 'c', 'k', ' ', 'D', 'r', 0, 1, 3, 4}));
    EXPECT_EQ(wire(sent[1]), (tBytes{15, 255, sent[1].Id(), 10, 1, 'V', 'e', 'r', 'b', 0, 0, 0, 0, 1, 25, 2}));
    EXPECT_EQ(tBytes(sent[2].mBytes + 5, sent[2].mBytes + 12), tBytes(7, 0)) << "past the FX sends: no name";
    EXPECT_EQ(tBytes(sent[3].mBytes + 5, sent[3].mBytes + 9), (tBytes{'Z', 'v', '1', '-'}));
    EXPECT_EQ(sent[4].mBytes[15], 9 + 32) << "second expander sources count from 32";
    EXPECT_EQ(sent[4].mBytes[14], 1);
    EXPECT_EQ(sent[40].mBytes[4], 0) << "after channel 39 comes 0";
    // Name messages want no answer, so draining the queue must leave nothing waiting for one.
    EXPECT_FALSE(sent[0].mReplyExpected);
    EXPECT_TRUE(mLinkManager->GetAwaitingReply().empty());

    struct sCode {
        int type;
        UBYTE code;
    };
    const sCode codes[] = {{0, 3}, {1, 2}, {5, 1}, {7, 3}, {9, 4}, {10, 6}, {12, 8}, {13, 9}, {33, 29}, {34, 16}};
    for (const sCode& c : codes)
        EXPECT_EQ(cStageBoxCorvexDeviceManager::GetXq1AudioSourceType(eAudioSourceType(c.type)), c.code) << c.type;
}

TEST_F(ExpanderDriversTest, TheRackStatusManagerAnswersTheEngineAndTheMacManagerReports)
{
    EXPECT_STREQ(mStatus->GetObjectName(), "Stagebox Corvex Status Manager");
    // Asks through the base class reference, so the queries are checked on the interface rather
    // than on the rack's own class.
    const cCorvexDeviceStatus& asked = *mStatus;
    EXPECT_FALSE(asked.IsDeviceConnected(1));
    // Port 1 changes from absent to present, and the card answers then depend on the slot: 0 in
    // slot 0 is no analogue input, 3 in slot 1 is a digital input, 5 in slot 2 an analogue one.
    FitCards(1, {0, 3, 5});
    EXPECT_TRUE(asked.IsDeviceConnected(1));
    EXPECT_TRUE(asked.IsDigitalInputCard(1, 1));
    EXPECT_TRUE(asked.IsAnalogueInputCard(1, 2));
    EXPECT_FALSE(asked.IsAnalogueInputCard(1, 0));

    // Building the manager is enough to log both addresses; no further call is made.
    Own(std::make_unique<cStageBoxMacAddressManager>(mManager.get()));
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "GigaVek MAC Address: 00:00:00:00:00:00"), 1);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Zv MAC Address Base: 00:00:00:00:00:01"), 1);
}
