/*
 * Checks the mic pre gain table and a two-input analogue driver by writing down each call that
 * reaches the driver as text. Make builds driver and inputs on the fixture's storage, Send
 * delivers messages to input 0, Tick advances the mute and relay sequence, and probe objects
 * collect replies and notifications. Gains count in 1/256 dB, so 6912 is 27 dB. mCalls grows until
 * a test clears it, so tests that look at one step clear it just before.
 */
#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/AnalogueInputDriverBase.h"
#include "KRX/KRXCommon/Expanders/PortLookup.h"
#include "KTS-Standards/ValueEncodings.h"

#include "ExpanderTestSupport.h"

#include <string>

namespace {

// A driver of two inputs that writes down every call it gets, in order.
class cRecordingAnalogueDriver : public cAnalogueInputDriverBase
{
public:
    cRecordingAnalogueDriver() : cAnalogueInputDriverBase(nullptr) {}
    ~cRecordingAnalogueDriver() override
    {
        // The driver owns its inputs through raw pointers. This body runs before the members are
        // destroyed, so a call made by an input while it is deleted can still be noted in mCalls.
        for (cAnalogueInput* input : mInputs)
            delete input;
    }
    // Must run once per driver: a second call would overwrite both pointers and leak the first
    // pair. The inputs drive their starting values during this call, so mCalls is already filled
    // when it returns.
    void Build(cNonVolatileStorageManager& storage)
    {
        mInputs[0] = new cAnalogueInput(storage, this, 0, "Test Analogue Input, Number 01");
        mInputs[1] = new cAnalogueInput(storage, this, 1, "Test Analogue Input, Number 02");
    }
    bool USBSetup() override { return false; }
    void SetGain(UBYTE input, GAIN gain) override { Note("gain", input, gain); }
    void SetPad(UBYTE input, bool on) override { Note("pad", input, on); }
    void SetPhPwr(UBYTE input, bool on) override { Note("phantom", input, on); }
    void MuteInput(UBYTE input) override { Note("mute", input, 0); }
    void UnMuteInput(UBYTE input) override { Note("unmute", input, 0); }
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override { return PortLookup::Get(mInputs, input); }

    // Builds entries such as "gain 0 10240". Calls without a value pass 0, which is why muting
    // input 0 reads "mute 0 0".
    void Note(const char* what, UBYTE input, int value)
    {
        mCalls.push_back(std::string(what) + " " + std::to_string(input) + " " + std::to_string(value));
    }
    std::vector<std::string> mCalls;
    cAnalogueInput* mInputs[2] = {};
};

class AnalogueInputTest : public cExpanderTest
{
protected:
    // Sets mDriver and mInput together; after Drop(mDriver) both are stale until the next Make.
    cRecordingAnalogueDriver* Make()
    {
        mDriver = Own(std::make_unique<cRecordingAnalogueDriver>());
        mDriver->Build(*mStorage);
        mInput = mDriver->mInputs[0];
        return mDriver;
    }
    cRecordingAnalogueDriver* mDriver = nullptr;
    cAnalogueInput* mInput = nullptr;
};

using tCalls = std::vector<std::string>;

} // namespace

TEST(MicPreLookupTest, GainsSplitIntoPreampCodeAndTrim)
{
    struct sCase {
        GAIN gain;
        int index;
        UBYTE code;
        GAIN trim;
    };
    // The index is the whole dB of the gain, held within 0 to 60. Codes cover steps 8 to 52 and
    // the trim makes up the rest: 5.5 dB gives index 5 and (5 - 8) * 256 = -768, while 15359 gives
    // index 59 and (59 - 52) * 256 = 1792.
    const sCase cases[] = {
        {-256, 0, 0x48, -2048},    // below 0 dB: the lowest step, trimmed 8 dB down
        {0, 0, 0x48, -2048},       {1408, 5, 0x48, -768}, // 5.5 dB: the fraction is dropped
        {2048, 8, 0x48, 0},        {2304, 9, 0x40, 0},    {3302, 12, 0x28, 0}, // 12.9 dB
        {6912, 27, 0x14, 0},       {13312, 52, 0x77, 0},  {13568, 53, 0x77, 256},
        {15359, 59, 0x77, 1792},   {15360, 60, 0x77, 2048}, {15488, 60, 0x77, 2048}, // 60.5 dB
        {32767, 60, 0x77, 2048},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(cAnalogueInputDriverBase::MicPreIndex(c.gain), c.index) << c.gain;
        const auto& entry = cAnalogueInputDriverBase::MicPreEntry(c.gain);
        EXPECT_EQ(entry.mCode, c.code) << c.gain;
        EXPECT_EQ(entry.mTrim, c.trim) << c.gain;
    }
    // Every step between the two trimmed ends has a trim of 0 dB and a code.
    for (int i = 9; i <= 52; ++i) {
        EXPECT_EQ(cAnalogueInputDriverBase::MIC_PRE_LOOKUP[i].mTrim, 0) << i;
        EXPECT_NE(cAnalogueInputDriverBase::MIC_PRE_LOOKUP[i].mCode, 0) << i;
    }
}

TEST_F(AnalogueInputTest, AFreshImageDrivesDefaultsAndARestartKeepsTheStoredValues)
{
    Make();
    EXPECT_EQ(mInput->GetNumberOfParameters(), 4);
    EXPECT_EQ(mDriver->mCalls, (tCalls{"gain 0 6912", "pad 0 0", "phantom 0 0", "gain 1 6912", "pad 1 0",
                                       "phantom 1 0"}));
    cProbeNetObject* ui = Probe("UI");
    Send(ui, mInput, M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(ui->DataReceivedWithMethod(M_REPLY_OK).size(), 1u);
    // The block is a version byte, the gain with its high byte first (0x1B00 = 6912), then pad and
    // phantom.
    EXPECT_EQ(ui->DataReceivedWithMethod(M_REPLY_OK)[0], (tExpanderBytes{1, 0x1B, 0x00, 0, 0}));

    Send(ui, mInput, cAnalogueInput::kGain, Word(GainToUWORD(40 * 256)));
    Send(ui, mInput, cAnalogueInput::kPad, {1});
    // The driver and its inputs go before the storage they were built on is opened again. The new
    // driver starts with an empty mCalls, so entries 0 and 1 below are its first calls.
    Drop(mDriver);
    OpenStorage();
    Make();
    EXPECT_EQ(mDriver->mCalls[0], "gain 0 10240");
    EXPECT_EQ(mDriver->mCalls[1], "pad 0 1") << "the restart applies the stored pad at once, without muting";
}

TEST_F(AnalogueInputTest, PadOrPhantomMutesOnTickOneSwitchesOnSixAndRestoresOnTwentySix)
{
    Make();
    cProbeNetObject* ui = Probe("UI");
    cProbeNetObject* screen = Probe("Screen", 4);
    Listen(mInput->GetObjectName(), screen, cAnalogueInput::kGain, 3);
    mDriver->mCalls.clear();
    Send(ui, mInput, cAnalogueInput::kPhantomPower, {1});
    EXPECT_TRUE(mDriver->mCalls.empty()) << "the relay waits for the tick";
    EXPECT_EQ(Informed(screen), (std::vector<std::pair<UWORD, tExpanderBytes>>{{cAnalogueInput::kPhantomPower, {1}}}));
    std::vector<int> muteTicks, switchTicks, unmuteTicks;
    for (int tick = 1; tick <= 30; ++tick) {
        // Cleared before each tick so that a call counts for the tick that made it; the exact
        // vectors below then also show that each call comes once in 30 ticks.
        mDriver->mCalls.clear();
        Tick();
        for (const std::string& call : mDriver->mCalls) {
            if (call == "mute 0 0")
                muteTicks.push_back(tick);
            if (call == "phantom 0 1")
                switchTicks.push_back(tick);
            if (call == "unmute 0 0")
                unmuteTicks.push_back(tick);
        }
        if (tick == 6) {
            // Both switches are driven in this step, phantom before pad, although only phantom
            // changed.
            EXPECT_EQ(mDriver->mCalls, (tCalls{"phantom 0 1", "pad 0 0"}));
        }
    }
    EXPECT_EQ(muteTicks, std::vector<int>{1});
    EXPECT_EQ(switchTicks, std::vector<int>{6});
    EXPECT_EQ(unmuteTicks, std::vector<int>{26});

    // A change while the relays settle starts again and mutes again.
    Send(ui, mInput, cAnalogueInput::kPad, {1});
    // Ten ticks is past the switch on 6 and short of the unmute on 26, so the input is still muted
    // when the pad changes back.
    Tick(10);
    mDriver->mCalls.clear();
    Send(ui, mInput, cAnalogueInput::kPad, {0});
    Tick(1);
    EXPECT_EQ(mDriver->mCalls, tCalls{"mute 0 0"});
    EXPECT_EQ(mInput->GetSwitchState(), cAnalogueInput::eMuting);
}

TEST_F(AnalogueInputTest, StatusBlocksApplyOnlyWhatChangedAndResetInformsAll)
{
    Make();
    cProbeNetObject* ui = Probe("UI");
    cProbeNetObject* screen = Probe("Screen", 4);
    Listen(mInput->GetObjectName(), screen, cAnalogueInput::kGain, 3);
    mDriver->mCalls.clear();

    // 27 dB as stored, pad on: only the pad is informed and it switches on the ticks.
    Send(ui, mInput, M_ALL_SET_CURRENT_STORE, {1, 0x1B, 0x00, 1, 0});
    EXPECT_EQ(Informed(screen), (std::vector<std::pair<UWORD, tExpanderBytes>>{{cAnalogueInput::kPad, {1}}}));
    EXPECT_EQ(mInput->GetSwitchState(), cAnalogueInput::eMuting);
    // Without this the pad notice above would still be there when the refused blocks are checked
    // for silence.
    screen->ClearReceived();

    ExpectError("Mismatched version numbers");
    Send(ui, mInput, M_ALL_SET_CURRENT_STORE, {2, 0x10, 0x00, 0, 1});
    ExpectError("Needed: 5");
    Send(ui, mInput, M_ALL_SET_CURRENT_STORE, {1, 0x10});
    mInput->SetRecallFilter(true);
    Send(ui, mInput, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0x10, 0x00, 0, 1});
    EXPECT_TRUE(Informed(screen).empty());
    // Still 27 dB: 0x1000 would have set 4096, or 16 dB.
    EXPECT_EQ(mInput->GetGain(), 6912);

    Send(ui, mInput, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // A reset informs gain and phantom too, though only the pad differs from its default.
    EXPECT_EQ(Informed(screen), (std::vector<std::pair<UWORD, tExpanderBytes>>{
                                    {cAnalogueInput::kGain, Word(GainToUWORD(6912))},
                                    {cAnalogueInput::kPad, {0}},
                                    {cAnalogueInput::kPhantomPower, {0}}}));
    EXPECT_FALSE(mInput->GetPad());
}

TEST_F(AnalogueInputTest, ShortMessagesAreRefusedAndALateLinkGetsTheValue)
{
    Make();
    cProbeNetObject* ui = Probe("UI");
    AllowError("Message too short");
    Send(ui, mInput, cAnalogueInput::kGain, {0x80});
    EXPECT_EQ(mInput->GetGain(), 6912);
    cProbeNetObject* screen = Probe("Screen", 4);
    CreateAssignmentsUtility(mInput->GetObjectName(), cAnalogueInput::kGain, "Screen", cAnalogueInput::kGain, false,
                             0, 1);
    CreateAssignmentsUtility(mInput->GetObjectName(), cAnalogueInput::kPad, "Screen", cAnalogueInput::kPad, false, 0,
                             1);
    Pump();
    // Equality with a one-element vector means the link brings the current value exactly once,
    // without a new change.
    EXPECT_EQ(screen->DataReceivedWithMethod(cAnalogueInput::kGain), std::vector<tExpanderBytes>{Word(GainToUWORD(6912))});
    EXPECT_EQ(screen->DataReceivedWithMethod(cAnalogueInput::kPad), std::vector<tExpanderBytes>{{0}});

    ExpectError("Invalid Port Number 2");
    EXPECT_EQ(mDriver->GetAnalogueInput(2), nullptr);
    mDriver->MIDISetGain(1, 3000);
    EXPECT_EQ(mDriver->mInputs[1]->GetGain(), 3000);
}
