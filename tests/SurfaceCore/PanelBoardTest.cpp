/*
 * Runs a surface's switch and LED board in memory and checks how it reacts. Input arrives in two
 * ways: messages written to named net objects, which Pump delivers, and bits changed in the switch
 * image, which the keys read on a later Tick. Results are read back as key states, as bytes of the
 * LED image and as messages caught by a listener linked to a parameter. Both images are active
 * low, so a pressed key or a lit LED is a 0 bit. Build creates and links the board for one model
 * and comes before other steps; the lock test makes its own board instead.
 */
#include "PanelLockProbe.h"
#include "SurfaceServicesRecorder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/Panel/RadioSwitchManager.h"
#include "KRX/Surface/Core/Panel/SurfaceMeterDisplayDriver.h"
#include "KRX/Surface/Core/Panel/SwitchDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "KRX/Surface/Core/Strips/ChannelGRMeterDisplay.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SwitchObject.h"

#include <algorithm>
#include <memory>
#include <string>

// Fixture that holds one board at a time, a writer that sends messages to its objects and a
// listener that records what they send out.
class PanelBoardTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mWriter = std::make_unique<cProbeNetObject>("Panel Writer");
        mListener = std::make_unique<cProbeNetObject>("Panel Listener", 4);
    }
    // The board goes first, so its objects are gone before the writer and the listener they
    // exchanged messages with.
    void DestroyObjects() override
    {
        mBoard.reset();
        mWriter.reset();
        mListener.reset();
    }
    // Replaces the board with one for the given model, so a test may call it repeatedly. Pass link
    // as false when the model creates no objects to link.
    void Build(eUnitType type, bool link = true)
    {
        // The old board must go before the hardware object it was constructed from is replaced on
        // the next line.
        mBoard.reset();
        mHardware = std::make_unique<cSurfaceHardwareDiscoveryBase>();
        mHardware->SetUnitType(type);
        mBoard = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, &mApplication);
        if (link) {
            LinkAll(200);
            Tick(); // every key has read the board once
        }
    }
    static cNetObject* Find(const std::string& name) { return gRegistryRouter->FindObjectByName(name.c_str()); }
    // Looks the key up by name on each call, so it stays valid after a rebuild. A missing object,
    // or one that is not a switch, fails the test and yields 0xEE, which matches neither 0 nor 1.
    static UBYTE KeyState(const std::string& name)
    {
        auto* key = dynamic_cast<cSwitchObject*>(Find(name));
        EXPECT_NE(key, nullptr) << name;
        return key ? key->GetValue() : 0xEE;
    }
    // Sends one message to a named object and delivers it, without a tick. Anything a key does on
    // a later tick, such as a momentary key's release, needs a Tick from the caller. The assertion
    // leaves this helper only; the calling test runs on.
    void Write(const std::string& name, UWORD method, const std::vector<UBYTE>& data)
    {
        cNetObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        mWriter->Send(LOCAL_CONNECTION, object->GetHandle(), method, data);
        Pump();
    }
    // Links the object's parameter to the listener's 0x1000 + slot.
    void Listen(const std::string& name, UWORD parameter, UWORD slot = 0)
    {
        // The slot keeps two parameters apart: slot 0 is heard as method 0x1000 and slot 1 as
        // 0x1001.
        CreateAssignmentsUtility(name.c_str(), parameter, "Panel Listener", static_cast<UWORD>(0x1000 + slot), false,
                                 0, 0);
        LinkAll();
    }
    // Returns the data bytes of the messages heard on a slot, oldest first, since the listener was
    // last cleared.
    std::vector<std::vector<UBYTE>> Heard(UWORD slot = 0)
    {
        auto heard = mListener->DataReceivedWithMethod(static_cast<UWORD>(0x1000 + slot));
        return heard;
    }
    // The mask's bits must be 0 for the LED to count as lit. Byte 0xBF with mask 0x40 is lit, with
    // mask 0x80 dark.
    bool LEDLit(UWORD byte, UBYTE mask) const { return (mBoard->GetLEDByte(byte) & mask) == 0; }
    // Changes one key's bit and keeps its neighbours: pressing mask 4 in an idle byte 0xFF gives
    // 0xFB, and releasing it restores 0xFF. The key notices nothing until the next Tick.
    void Press(UBYTE byte, UBYTE mask, bool pressed)
    {
        const UBYTE old = mBoard->CopySwitchImage()[byte];
        mBoard->SetSwitchImageByte(byte, pressed ? UBYTE(old & ~mask) : UBYTE(old | mask));
    }

    // The board is built from the application and the hardware, so both are declared before it and
    // are destroyed after it.
    cRecordingSurfaceApplication mApplication;
    std::unique_ptr<cSurfaceHardwareDiscoveryBase> mHardware;
    std::unique_ptr<cSwitchLEDUSBDriver> mBoard;
    std::unique_ptr<cProbeNetObject> mWriter, mListener;
};

TEST_F(PanelBoardTest, EachModelHasItsObjects)
{
    struct sName {
        std::string mName;
        bool mOn[3]; // Kestrow, Lindaro, Mavrel
    };
    // The names sit on both sides of the limits: channels 20 and 21, 28 and 29, 36 and 37 straddle
    // the three strip counts, and Encoder Function 08 is one past the last key on every model.
    const sName names[] = {
        {"Control Surface Channel 01 Select Switch", {true, true, true}},
        {"Control Surface Channel 20 Mix Switch", {true, true, true}},
        {"Control Surface Channel 21 PAFL Switch", {false, true, true}},
        {"Control Surface Channel 28 Mute Switch", {false, true, true}},
        {"Control Surface Channel 29 Select Switch", {false, false, true}},
        {"Control Surface Channel 36 Rotary LED", {false, false, true}},
        {"Control Surface Channel 37 Select Switch", {false, false, false}},
        {"Control Surface Channel Meter 20", {true, true, true}},
        {"Control Surface GR Meter 28", {false, true, true}},
        {"Control Surface Channel 36 Gate Active", {false, false, true}},
        {"Control Surface Channel 36 DCA Mute LED", {false, false, true}},
        {"Control Surface Main Meter Mono", {true, true, true}},
        {"Control Surface Fader Bank 01 Layer 06 Switch", {true, true, true}},
        {"Control Surface Fader Bank 02 Layer 01 Switch", {false, true, true}},
        {"Control Surface Fader Bank 02 Radio Switch Manager", {false, true, true}},
        {"Control Surface Fader Bank 02 Layer 06 Peak LED", {false, true, true}},
        {"Control Surface Fader Bank 03 Radio Switch Manager", {true, true, true}},
        {"Control Surface Middle Pre Post Switch", {true, true, true}},
        {"Control Surface Middle Assign Switch", {true, true, true}},
        {"Control Surface Settings East Page Switch Manager", {true, true, true}},
        {"Control Surface Encoder Function 07 Switch", {true, true, true}},
        {"Control Surface Encoder Function 08 Switch", {false, false, false}},
        {"Control Surface User 26 LED", {true, true, true}},
        {"Control Surface HF Width Rotary LED", {true, true, true}},
    };
    // Same order as the columns of mOn, because one index serves both arrays.
    const eUnitType models[3] = {eUnitTypeKestrowSurface, eUnitTypeLindaroSurface, eUnitTypeMavrelSurface};
    const UBYTE strips[3] = {20, 28, 36};
    for (int m = 0; m < 3; ++m) {
        Build(models[m]);
        EXPECT_EQ(mBoard->GetNumberOfStrips(), strips[m]);
        for (const sName& name : names)
            EXPECT_EQ(Find(name.mName) != nullptr, name.mOn[m]) << name.mName << " on model " << models[m];
        // Nothing reads pressed in the editor.
        for (int b = 0; b < cSwitchLEDUSBDriver::kSwitchImageSize; ++b)
            for (int bit = 0; bit < 8; ++bit)
                EXPECT_FALSE(mBoard->GetSwitchValue(UBYTE(b), UBYTE(1 << bit)));
        // An idle switch image is 52 bytes of 1 bits, as a pressed key would show a 0.
        EXPECT_EQ(mBoard->CopySwitchImage(), std::vector<UBYTE>(52, 0xFF));
        EXPECT_EQ(mBoard->CopyLEDImage().size(), 253u);
    }
}

TEST_F(PanelBoardTest, UnknownModelBuildsNothing)
{
    // The expectation comes before Build, since the error is raised while the board is being
    // constructed.
    ExpectError("Unknown Surface Type");
    Build(eUnitTypeRestavoStagebox, false);
    EXPECT_FALSE(mBoard->IsBuilt());
    EXPECT_EQ(Find("Control Surface Talk Switch"), nullptr);
    EXPECT_EQ(Find("Control Surface Channel 01 Select Switch"), nullptr);
    // The LED image exists even without a model: 253 bytes of 0xFF, so everything is dark.
    EXPECT_EQ(mBoard->CopyLEDImage(), std::vector<UBYTE>(253, 0xFF));
}

TEST_F(PanelBoardTest, StripHardwareFollowsTheBlockRule)
{
    struct sCase {
        eUnitType mModel;
        UBYTE mStrip; // from 0
        UWORD mSwitch, mKeyLED, mMeter, mDCA, mDCAMask, mBacklight, mBacklightNibble, mRotary;
    };
    // Within a block the bytes run downwards as strips go up. On the first model strip 0 has meter
    // byte 189 and strip 11 has 189 - 11 * 4 = 145; strip 12 opens a new block at 229, and strip
    // 19 has 229 - 7 * 4 = 201. Rotary and backlight bytes are shared by two strips: strip 11 is
    // five pairs on, so 138 - 5 = 133 and 144 - 5 = 139, in nibble 1.
    const sCase cases[] = {
        {eUnitTypeKestrowSurface, 0, 26, 52, 189, 53, 1, 144, 0, 138},
        {eUnitTypeKestrowSurface, 11, 29, 45, 145, 47, 8, 139, 1, 133},
        {eUnitTypeKestrowSurface, 12, 38, 68, 229, 69, 1, 200, 0, 196},
        {eUnitTypeKestrowSurface, 19, 39, 64, 201, 66, 8, 197, 1, 193},
        {eUnitTypeLindaroSurface, 5, 16, 37, 109, 38, 2, 82, 1, 76},
        {eUnitTypeLindaroSurface, 12, 26, 49, 169, 50, 1, 140, 0, 136},
        {eUnitTypeLindaroSurface, 27, 39, 64, 201, 66, 8, 197, 1, 193},
        {eUnitTypeMavrelSurface, 12, 26, 52, 189, 53, 1, 144, 0, 138},
        {eUnitTypeMavrelSurface, 24, 38, 71, 249, 72, 1, 204, 0, 198},
        {eUnitTypeMavrelSurface, 35, 41, 64, 205, 66, 8, 199, 1, 193},
    };
    for (const sCase& c : cases) {
        Build(c.mModel);
        const auto* s = mBoard->GetStripHardware(c.mStrip);
        ASSERT_NE(s, nullptr);
        const std::string label = "model " + std::to_string(c.mModel) + " strip " + std::to_string(c.mStrip);
        EXPECT_EQ(s->mSwitchByte, c.mSwitch) << label;
        EXPECT_EQ(s->mKeyLEDByte, c.mKeyLED) << label;
        EXPECT_EQ(s->mMeterByte, c.mMeter) << label;
        // The gain-reduction meter takes the first byte of the strip's meter block, and the peak
        // LED lies in the byte after it.
        EXPECT_EQ(s->mGRMeterByte, c.mMeter) << label;
        EXPECT_EQ(s->mPeakLEDByte, c.mMeter + 1) << label;
        EXPECT_EQ(s->mDCAMuteLEDByte, c.mDCA) << label;
        EXPECT_EQ(s->mDCAMuteLEDMask, c.mDCAMask) << label;
        EXPECT_EQ(s->mBacklightByte, c.mBacklight) << label;
        EXPECT_EQ(s->mBacklightNibble, c.mBacklightNibble) << label;
        EXPECT_EQ(s->mRotaryLEDByte, c.mRotary) << label;
        // The gain-reduction meter starts dark with the gate LED kept.
        EXPECT_EQ(mBoard->GetLEDByte(c.mMeter), 0xBF) << label;
    }
    // The board left by the loop is the largest one, with strips 0 to 35, so 36 is the first index
    // out of range.
    EXPECT_EQ(mBoard->GetStripHardware(36), nullptr);
}

TEST_F(PanelBoardTest, KeyKindsWrittenAndPressed)
{
    // One key and what it is expected to do. An LED byte of 0xFFFF means the key has no LED,
    // mInverted means the LED is lit while the state is 0, and mHold is the number of ticks a
    // press must last before it counts.
    struct sKey {
        const char* mName;
        UBYTE mSwitchByte, mSwitchMask;
        UWORD mLEDByte;
        UBYTE mLEDMask;
        bool mToggle, mInverted;
        UBYTE mHold;
    };
    const sKey keys[] = {
        {"Control Surface Meters Switch", 4, 1, 0xFFFF, 0, false, false, 0},
        {"Control Surface Processing Soft Upper In Switch", 8, 8, 0xFFFF, 0, false, false, 0},
        {"Control Surface Pad Switch", 11, 2, 22, 8, true, false, 0},
        {"Control Surface Talk Switch", 3, 16, 19, 32, true, false, 0},
        {"Control Surface Channel 02 Mute Switch", 26, 128, 52, 16, true, false, 0},
        {"Control Surface HPF In Switch", 11, 8, 22, 64, true, true, 0},
        {"Control Surface PEQ In Switch", 10, 2, 21, 32, true, true, 0},
        {"Control Surface 48V Switch", 11, 1, 22, 1, true, false, 25},
    };
    Build(eUnitTypeKestrowSurface);
    mBoard->SetTalkbackSwitchDriverLatching(false); // the talk key still toggles
    for (const sKey& key : keys) {
        // The keys share listener slot 0, so messages left by the previous key would be counted
        // for this one.
        mListener->ClearReceived();
        Listen(key.mName, 0x1000);
        const bool hasLED = key.mLEDByte != 0xFFFF;

        // Written through the net object.
        Write(key.mName, 0x1000, {1});
        // Gives a momentary key the tick on which it falls back to 0; a toggling key keeps its 1.
        Tick();
        if (key.mToggle) {
            EXPECT_EQ(Heard(), std::vector<std::vector<UBYTE>>{{1}}) << key.mName;
            EXPECT_EQ(KeyState(key.mName), 1) << key.mName;
            if (hasLED) {
                EXPECT_EQ(LEDLit(key.mLEDByte, key.mLEDMask), !key.mInverted) << key.mName;
            }
            // Returns the key to 0, so that the board press further down has to flip it to 1.
            Write(key.mName, 0x1000, {0});
            if (hasLED) {
                EXPECT_EQ(LEDLit(key.mLEDByte, key.mLEDMask), key.mInverted) << key.mName;
            }
        } else {
            // A write acts as a press of one tick.
            EXPECT_EQ(Heard(), (std::vector<std::vector<UBYTE>>{{1}, {0}})) << key.mName;
        }
        mListener->ClearReceived();

        // Pressed on the board.
        Press(key.mSwitchByte, key.mSwitchMask, true);
        Tick();
        // Together with the tick above this makes mHold ticks. The 48V key, with a hold of 25,
        // must still read 0 after 25 ticks and flips on the 26th.
        for (int t = 1; t < key.mHold; ++t)
            Tick();
        if (key.mHold) {
            EXPECT_EQ(KeyState(key.mName), 0) << key.mName << " flipped before its hold";
            Tick();
        }
        EXPECT_EQ(KeyState(key.mName), 1) << key.mName;
        Press(key.mSwitchByte, key.mSwitchMask, false);
        Tick();
        // Releasing the key ends a momentary press but leaves a toggled state alone, so a toggling
        // key sends one message for the whole press and a momentary key two.
        EXPECT_EQ(KeyState(key.mName), key.mToggle ? 1 : 0) << key.mName;
        const std::vector<std::vector<UBYTE>> heard =
            key.mToggle ? std::vector<std::vector<UBYTE>>{{1}} : std::vector<std::vector<UBYTE>>{{1}, {0}};
        EXPECT_EQ(Heard(), heard) << key.mName;
        if (key.mToggle) {
            // The next press flips it back.
            Press(key.mSwitchByte, key.mSwitchMask, true);
            // Runs mHold + 1 ticks: 26 for the 48V key, one for a key without a hold.
            for (int t = 0; t <= key.mHold; ++t)
                Tick();
            Press(key.mSwitchByte, key.mSwitchMask, false);
            Tick();
            EXPECT_EQ(KeyState(key.mName), 0) << key.mName;
        }
    }
}

TEST_F(PanelBoardTest, OtherBooleansAreLoggedAndTakenAsTrue)
{
    Build(eUnitTypeKestrowSurface);
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    Write("Control Surface Talk Switch", 0x1000, {2});
    EXPECT_TRUE(LEDLit(19, 32));
    ExpectError("Bad conversion to boolean for UBYTE with value 0x7");
    // Parameter 0x1002 suppresses the group's display. The 7 counts as true, so View 01, the
    // chosen member, reads 0.
    Write("Control Surface View Switch Manager", 0x1002, {7});
    EXPECT_EQ(KeyState("Control Surface View 01 Switch"), 0);
    // Short messages are refused before anything is read.
    ExpectError("Message too short: \"Control Surface View Switch Manager\" Method: 4096");
    // Method 4096 is 0x1000, the selection, which needs at least one data byte.
    Write("Control Surface View Switch Manager", 0x1000, {});
}

TEST_F(PanelBoardTest, HoldKeyReleasedEarlyChangesNothing)
{
    Build(eUnitTypeKestrowSurface);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press(11, 1, true);
        // Each attempt is 20 ticks long, short of the 26 the key needs. Two attempts make 40, so
        // the key would flip here if a release did not restart the count.
        Tick(20);
        Press(11, 1, false);
        Tick();
    }
    EXPECT_EQ(KeyState("Control Surface 48V Switch"), 0);
    EXPECT_FALSE(LEDLit(22, 1));
}

TEST_F(PanelBoardTest, DisabledKeysAndLEDsKeepTheirStateDark)
{
    Build(eUnitTypeKestrowSurface);
    // Disabling comes before the writes, to show that a disabled key or LED still takes a new
    // state but does not show it.
    mBoard->EnablePreAmpTrimControls(false);
    Write("Control Surface Polarity Switch", 0x1000, {1});
    Write("Control Surface Preamp Peak LED", 0x1000, {1});
    EXPECT_EQ(KeyState("Control Surface Polarity Switch"), 1);
    EXPECT_FALSE(LEDLit(22, 16));
    EXPECT_FALSE(LEDLit(22, 2));
    // A disabled key is not read.
    Press(11, 4, true);
    Tick(2);
    // The key is released before it is enabled again; still held down, it would read as a press on
    // the next tick and flip the state.
    Press(11, 4, false);
    EXPECT_EQ(KeyState("Control Surface Polarity Switch"), 1);
    mBoard->EnablePreAmpTrimControls(true);
    // Enabling shows the stored states without a further write.
    EXPECT_TRUE(LEDLit(22, 16));
    EXPECT_TRUE(LEDLit(22, 2));

    // The inverted HPF key disabled is dark whatever its state.
    mBoard->EnableHPFControls(false);
    EXPECT_FALSE(LEDLit(22, 64));
    mBoard->EnableHPFControls(true);
    EXPECT_TRUE(LEDLit(22, 64)); // state 0, inverted
    mBoard->EnablePreAmpControls(false);
    mBoard->EnableLPFControls(false);
    // The PEQ In LED, byte 21 mask 32, is inverted and its key is at 0, so it would be lit if
    // disabling did not darken it.
    mBoard->EnablePEQControls(false);
    EXPECT_FALSE(LEDLit(21, 1));
    EXPECT_FALSE(LEDLit(21, 32));

    // User keys start disabled: they hold a written state but are not read.
    Press(5, 1, true);
    Tick(2);
    EXPECT_EQ(KeyState("Control Surface User 01 Switch"), 0);
}

TEST_F(PanelBoardTest, LEDsAndRGBLEDsWriteTheirBits)
{
    Build(eUnitTypeKestrowSurface);
    Write("Control Surface Auto LED", 0x1000, {1});
    EXPECT_TRUE(LEDLit(19, 64));
    Write("Control Surface Auto LED", 0x1000, {0});
    EXPECT_FALSE(LEDLit(19, 64));

    // Strip 1's rotary LED is the low nibble of byte 138, strip 2's the high one.
    Write("Control Surface Channel 01 Rotary LED", 0x1000, {0x5});
    // Colour bits are stored inverted: 0x5 becomes 0xA in the low nibble, and the untouched high
    // nibble stays 0xF.
    EXPECT_EQ(mBoard->GetLEDByte(138), 0xFA);
    Write("Control Surface Channel 02 Rotary LED", 0x1000, {0xC});
    // 0xC inverted is 0x3, written to the high nibble, while strip 1's 0xA is kept.
    EXPECT_EQ(mBoard->GetLEDByte(138), 0x3A);
    Write("Control Surface Channel 01 Rotary LED", 0x1000, {0});
    EXPECT_EQ(mBoard->GetLEDByte(138), 0x3F);

    // Backlights: three bits per nibble, the nibble's top bit written 0.
    mBoard->SetLCDisplayColour(0, eLCDBacklightGreen);
    // Low nibble 0101: the top bit is 0 and the colour bits 101 are green's 010 inverted. Red's
    // 001 gives 0110 in the high nibble below, and white's 111 gives 0000.
    EXPECT_EQ(mBoard->GetLEDByte(144), 0xF5);
    mBoard->SetLCDisplayColour(1, eLCDBacklightRed);
    EXPECT_EQ(mBoard->GetLEDByte(144), 0x65);
    mBoard->SetLCDisplayColour(0, eLCDBacklightWhite);
    EXPECT_EQ(mBoard->GetLEDByte(144), 0x60);

    // Bytes beyond the image are ignored.
    const std::vector<UBYTE> before = mBoard->CopyLEDImage();
    // The image ends at byte 252, so 253 is the first index outside it. 0xFFFF is also the value
    // the key table above uses for a key without an LED.
    mBoard->SetLedValue(253, 0xFF, true);
    mBoard->SetLedValue(0xFFFF, 0xFF, true);
    mBoard->SetRGBLEDValue(300, true, eRGBLEDOff);
    EXPECT_EQ(mBoard->CopyLEDImage(), before);
    mBoard->SetSwitchImageByte(52, 0);
    // A byte outside the switch image reads as not pressed, even after a 0 was written there.
    EXPECT_FALSE(mBoard->GetSwitchValue(52, 1));

    ExpectError("Unknown Strip ID 20");
    // Strips count from 0, so 20 is one past the last on this model. Both calls must leave the
    // image as it was.
    mBoard->SetChannelPeakLED(20, true);
    mBoard->SetLCDisplayColour(20, eLCDBacklightRed);
    EXPECT_EQ(mBoard->CopyLEDImage(), before);
    mBoard->SetChannelPeakLED(19, true);
    // Strip 19's meter block starts at 201, so its peak LED is bit 7 of byte 202.
    EXPECT_TRUE(LEDLit(202, 0x80));
}

TEST_F(PanelBoardTest, MetersLightFromTheBottom)
{
    struct sGain {
        SWORD mGain;
        UBYTE mLEDs;
    };
    // Each pair straddles a step: a gain on the threshold does not light the next LED, one unit
    // above it does. Thus 0 gives 14 and 1 gives 15. The extreme values stay within 0 to 21.
    for (const sGain& g : {sGain{0, 14}, sGain{1, 15}, sGain{3072, 20}, sGain{3073, 21}, sGain{-10240, 0},
                           sGain{-10239, 1}, sGain{-32767, 0}, sGain{32767, 21}})
        EXPECT_EQ(cSurfaceMeterDisplayDriver::GetNumberOfLEDsforGain(g.mGain), g.mLEDs) << g.mGain;

    Build(eUnitTypeKestrowSurface);
    // Strip 1's meter lies at 189; bytes 190 to 192 show it.
    const auto meter = [this](int lit, int peak) {
        // The 21 LEDs fill bits 5 to 0 of the first byte, 7 to 0 of the second and 7 to 1 of the
        // third. Bit 6 of the first and bit 0 of the third are written 0 throughout, so an empty
        // meter reads BF FF FE.
        mBoard->SetMeterLEDs(0, UBYTE(lit), UBYTE(peak));
        return std::vector<UBYTE>{mBoard->GetLEDByte(190), mBoard->GetLEDByte(191), mBoard->GetLEDByte(192)};
    };
    EXPECT_EQ(meter(0, 0), (std::vector<UBYTE>{0xBF, 0xFF, 0xFE}));
    // A count above 21 is cut to 21.
    EXPECT_EQ(meter(30, 0), (std::vector<UBYTE>{0x80, 0x00, 0x00}));
    // LEDs 1 to 3 are bits 5 to 3 of the first byte, and peak LED 10 is bit 4 of the second.
    EXPECT_EQ(meter(3, 10), (std::vector<UBYTE>{0x87, 0xEF, 0xFE}));
    EXPECT_EQ(meter(0, 21), (std::vector<UBYTE>{0xBF, 0xFF, 0xFC}));

    // Through the meter object: the value shifted by 18 dB, no peak LED above -3 dB.
    const auto value = [this](SWORD level, SWORD peak) {
        // Level first, then peak, each as two bytes with the high one in front.
        std::vector<UBYTE> data = {UBYTE(UWORD(level) >> 8), UBYTE(level), UBYTE(UWORD(peak) >> 8), UBYTE(peak)};
        Write("Control Surface Channel Meter 01", 0x1001, data);
        return std::vector<UBYTE>{mBoard->GetLEDByte(190), mBoard->GetLEDByte(191), mBoard->GetLEDByte(192)};
    };
    // Gains have 256 units to the dB, so the shift is 4608. A level of -4608 becomes 0 and lights
    // 14 LEDs, which fills the first two bytes.
    EXPECT_EQ(value(-4608, -4608), (std::vector<UBYTE>{0x80, 0x00, 0xFE}));
    EXPECT_EQ(value(0, 0), (std::vector<UBYTE>{0x80, 0x00, 0x00}));
    // The limit of -3 dB is -768. A peak of -1000 lies below it and is shown: -1000 + 4608 = 3608
    // is above 3072, hence LED 21. A peak of -700 lies above the limit and shows none.
    EXPECT_EQ(value(-32767, -1000), (std::vector<UBYTE>{0xBF, 0xFF, 0xFC})); // peak LED 21
    EXPECT_EQ(value(-32767, -2500), (std::vector<UBYTE>{0xBF, 0xFF, 0xF6})); // peak LED 19
    EXPECT_EQ(value(-32767, -700), (std::vector<UBYTE>{0xBF, 0xFF, 0xFE}));  // no peak LED above -3 dB

    // The peak LED above the meter survives meter writes.
    mBoard->SetChannelPeakLED(0, true);
    // Bit 7 of a meter's first byte belongs to the peak LED, so a meter write has to put back what
    // it finds there.
    meter(21, 0);
    EXPECT_TRUE(LEDLit(190, 0x80));

    // Main meters overlap by one byte: each keeps the first.
    mBoard->SetMeterLEDs(21, 21, 0); // right: 9 to 11
    mBoard->SetMeterLEDs(20, 0, 0);  // left: 12 to 14
    // Byte 11 is the last of the right meter, which was fully lit; clearing the left meter must
    // not darken it.
    EXPECT_EQ(mBoard->GetLEDByte(11), 0x00);
    Write("Control Surface PAFL Left Peak LED", 0x1000, {1});
    mBoard->SetMeterLEDs(20, 21, 0);
    EXPECT_EQ(mBoard->GetLEDByte(12), 0x00);
    mBoard->SetMeterLEDs(20, 0, 0);
    // This is the empty value 0xBF with bit 7, the PAFL left peak LED, still lit.
    EXPECT_EQ(mBoard->GetLEDByte(12), 0x3F);

    ExpectError("Unknown MeterID 23");
    const std::vector<UBYTE> before = mBoard->CopyLEDImage();
    // Main meters are numbered on from the strips. With 20 strips they take 20 to 22, so 23 is the
    // first unknown one.
    mBoard->SetMeterLEDs(23, 5, 0);
    EXPECT_EQ(mBoard->CopyLEDImage(), before);
}

TEST_F(PanelBoardTest, GainReductionMeterKeepsTheGateLED)
{
    // The steps work downwards here: -256 lights nothing and -257 one LED. From -5121 down the
    // count stays at six.
    for (auto c : {std::pair<SWORD, int>{0, 0}, {-256, 0}, {-257, 1}, {-768, 1}, {-769, 2}, {-1280, 2}, {-2048, 3},
                   {-2049, 4}, {-4096, 4}, {-5120, 5}, {-5121, 6}, {-32767, 6}})
        EXPECT_EQ(cChannelGRMeterDisplay::LitLEDs(c.first), c.second) << c.first;

    Build(eUnitTypeKestrowSurface);
    Write("Control Surface Channel 01 Gate Active", 0x1000, {1});
    EXPECT_EQ(mBoard->GetLEDByte(189), 0x3F);
    mBoard->SetGRMeterLEDs(0, 9);
    // Nine is cut to the six LEDs in bits 0 to 5, and the gate LED in bit 7 stays lit.
    EXPECT_EQ(mBoard->GetLEDByte(189), 0x00);
    // 0xFC18 is -1000 as a signed word. That is below -768 but not below -1280, so two LEDs light,
    // bits 0 and 1, which gives 0x3C with the gate LED on.
    Write("Control Surface GR Meter 01", 0x1001, {0xFC, 0x18, 0, 0}); // -1000
    EXPECT_EQ(mBoard->GetLEDByte(189), 0x3C);
    Write("Control Surface Channel 01 Gate Active", 0x1000, {0});
    EXPECT_EQ(mBoard->GetLEDByte(189), 0xBC);
    ExpectError("Unknown MeterID 20");
    mBoard->SetGRMeterLEDs(20, 1);
}

namespace {
// Checks, from another thread, that the board's lock is held whenever an LED
// byte changes, so a transfer (which copies under the lock) never reads an
// indicator half written.
class cLockCheckingBoard : public cSwitchLEDUSBDriver
{
public:
    using cSwitchLEDUSBDriver::cSwitchLEDUSBDriver;
    // Called by the driver with the index of the byte it has just changed, and keeps the order of
    // the writes. Calls made while the base class is still being constructed do not reach this
    // override, so the lists start with the writes after construction.
    void LEDImageWritten(UWORD byte) override
    {
        if (PanelLockIsFree(ImageLock()))
            mUnlockedWrites.push_back(byte);
        mWrites.push_back(byte);
    }
    std::vector<UWORD> mWrites, mUnlockedWrites;
};
} // namespace

TEST_F(PanelBoardTest, EveryImageWriteHoldsTheBoardLock)
{
    cSurfaceHardwareDiscoveryBase hardware;
    hardware.SetUnitType(eUnitTypeLindaroSurface);
    // A local board is used instead of mBoard, so it is destroyed at the end of the test body,
    // ahead of the hardware declared before it.
    cLockCheckingBoard board(hardware, nullptr);
    LinkAll(200); // the radio groups' members learn their states
    // Without this check an empty list of unlocked writes would prove nothing.
    EXPECT_FALSE(board.mWrites.empty());
    EXPECT_TRUE(board.mUnlockedWrites.empty());
    // Drops the writes made while linking, so the list below holds exactly those of the calls that
    // follow.
    board.mWrites.clear();
    board.SetLedValue(19, 64, true);
    board.SetRGBLEDValue(27, true, static_cast<eRGBLEDColours>(3));
    board.SetMeterLEDs(30, 12, 18);
    board.SetGRMeterLEDs(3, 2);
    board.SetChannelPeakLED(27, true);
    board.SetLCDisplayColour(5, eLCDBacklightBlue);
    // The drivers write through the same operations.
    Write("Control Surface Talk Switch", 0x1000, {1});
    Write("Control Surface User 03 LED", 0x1000, {9});
    // In call order: 19 and 27 as given, then 6 to 8 for meter 30, the third main meter after 28
    // strips, 117 for strip 3's gain reduction, 202 for strip 27's peak LED, 82 for strip 5's
    // backlight, and 19 and 4 from the two net objects. A byte written twice or left out would
    // show up here.
    EXPECT_EQ(board.mWrites, (std::vector<UWORD>{19, 27, 6, 7, 8, 117, 202, 82, 19, 4}));
    EXPECT_TRUE(board.mUnlockedWrites.empty());
}

TEST_F(PanelBoardTest, USBSetupReportsAPendingTransferOnce)
{
    Build(eUnitTypeKestrowSurface);
    // A new board has its first image to send. USBSetup reports that and clears it, and SetKick
    // raises it again.
    EXPECT_TRUE(mBoard->USBSetup());
    EXPECT_FALSE(mBoard->USBSetup());
    mBoard->SetKick(true);
    EXPECT_TRUE(mBoard->USBSetup());
    EXPECT_FALSE(mBoard->USBSetup());
}

TEST_F(PanelBoardTest, RadioGroupSelectsByNumber)
{
    Build(eUnitTypeLindaroSurface);
    const std::string group = "Control Surface View Switch Manager";
    auto* manager = dynamic_cast<cRadioSwitchManager*>(Find(group));
    ASSERT_NE(manager, nullptr);
    // Four parameters of the group itself, 0x1000 to 0x1003, and one for each of its four members
    // from 0x1004.
    EXPECT_EQ(manager->GetNumberOfParameters(), 8);
    Listen(group, 0x1000);
    // The members learnt their states through the links.
    EXPECT_EQ(KeyState("Control Surface View 01 Switch"), 1);
    EXPECT_TRUE(LEDLit(30, 4));
    EXPECT_EQ(KeyState("Control Surface View 02 Switch"), 0);

    // The selection counts from 0 while the key names count from 1, so 2 chooses View 03.
    Write(group, 0x1000, {2});
    EXPECT_EQ(KeyState("Control Surface View 01 Switch"), 0);
    EXPECT_EQ(KeyState("Control Surface View 03 Switch"), 1);
    EXPECT_FALSE(LEDLit(30, 4));
    EXPECT_TRUE(LEDLit(30, 16));
    Write(group, 0x1000, {2}); // only passed on
    EXPECT_EQ(Heard(), (std::vector<std::vector<UBYTE>>{{2}, {2}}));
    // Had the repeated 2 been treated as a new choice, the previous selection would now be 2.
    EXPECT_EQ(manager->GetPreviousSelection(), 0);

    ExpectError("Radio Switch Control Surface View Switch Manager, Out-of-range, 4");
    // The members are 0 to 3. A value out of range is logged, changes no state and is not sent on.
    Write(group, 0x1000, {4});
    EXPECT_EQ(manager->GetSelection(), 2);
    EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(PanelBoardTest, APressPastTheLastMemberSelectsNothing)
{
    Build(eUnitTypeLindaroSurface);
    const std::string group = "Control Surface View Switch Manager";
    auto* manager = dynamic_cast<cRadioSwitchManager*>(Find(group));
    ASSERT_NE(manager, nullptr);
    Listen(group, 0x1000);
    // Four members on 0x1004 to 0x1007: 0x1008 is none of them.
    ExpectError("Unknown Method: 4104");
    // Method 4104 is 0x1008, where a fifth member would be.
    Write(group, 0x1008, {1});
    EXPECT_EQ(manager->GetSelection(), 0);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(PanelBoardTest, TheOnlyChoiceCannotBeSwitchedOff)
{
    Build(eUnitTypeKestrowSurface);
    // Selection and previous both 0: switching member 0 off lights it again.
    Write("Control Surface View 01 Switch", 0x1000, {0});
    EXPECT_EQ(KeyState("Control Surface View 01 Switch"), 1);
    // A keep-on key that is on is not switched off by a press.
    Press(15, 4, true);
    Tick();
    Press(15, 4, false);
    Tick();
    EXPECT_EQ(KeyState("Control Surface View 01 Switch"), 1);
}

TEST_F(PanelBoardTest, EncoderFunctionKeysMoveAndReturnTheChoice)
{
    Build(eUnitTypeMavrelSurface);
    const std::string group = "Control Surface Encoder Function Switch Manager";
    auto* manager = dynamic_cast<cRadioSwitchManager*>(Find(group));
    ASSERT_NE(manager, nullptr);
    Listen(group, 0x1000, 0);
    // Parameter 0x1003 reports presses of members, separately from the selection on 0x1000.
    Listen(group, 0x1003, 1);

    // Key 3 pressed while function 0 is chosen.
    Write("Control Surface Encoder Function 03 Switch", 0x1000, {1});
    EXPECT_EQ(manager->GetSelection(), 2);
    EXPECT_EQ(manager->GetPreviousSelection(), 0);
    EXPECT_EQ(KeyState("Control Surface Encoder Function 01 Switch"), 0);
    EXPECT_TRUE(LEDLit(42, 4));
    EXPECT_FALSE(LEDLit(42, 1));
    EXPECT_EQ(Heard(0), std::vector<std::vector<UBYTE>>{{2}});
    EXPECT_EQ(Heard(1), std::vector<std::vector<UBYTE>>{{2}});

    // Key 3 pressed again on the board: it toggles off and the choice returns to 0.
    Press(35, 4, true);
    Tick();
    Press(35, 4, false);
    Tick();
    EXPECT_EQ(manager->GetSelection(), 0);
    EXPECT_EQ(KeyState("Control Surface Encoder Function 01 Switch"), 1);
    EXPECT_EQ(Heard(0), (std::vector<std::vector<UBYTE>>{{2}, {0}}));

    // Without the permission the refusal is announced and the keys keep showing function 0.
    mApplication.mGranted = false;
    // Two refused changes: a new choice, and switching off the current one. Each has to be undone
    // on the key, as the key has already taken the written value.
    Write("Control Surface Encoder Function 05 Switch", 0x1000, {1});
    Write("Control Surface Encoder Function 01 Switch", 0x1000, {0});
    EXPECT_EQ(manager->GetSelection(), 0);
    EXPECT_EQ(KeyState("Control Surface Encoder Function 05 Switch"), 0);
    EXPECT_EQ(KeyState("Control Surface Encoder Function 01 Switch"), 1);
    EXPECT_EQ(std::count(mApplication.mCalls.begin(), mApplication.mCalls.end(), "blocked"), 2);
    EXPECT_EQ(Heard(0).size(), 2u);
    // The return to function 0 was sent as a selection but not as a press, so this slot still
    // holds the single message for key 3.
    EXPECT_EQ(Heard(1).size(), 1u);
}

TEST_F(PanelBoardTest, SuppressedGroupShowsNoChoice)
{
    Build(eUnitTypeKestrowSurface);
    const std::string group = "Control Surface Processing East Page Switch Manager";
    Listen(group, 0x1003, 1);
    // Suppressing darkens the members but keeps the group's selection.
    Write(group, 0x1002, {1});
    EXPECT_EQ(KeyState("Control Surface Processing East Page 01 Switch"), 0);
    EXPECT_FALSE(LEDLit(28, 1));
    // A member pressed is written off again, but the press is still told.
    Write("Control Surface Processing East Page 02 Switch", 0x1000, {1});
    EXPECT_EQ(KeyState("Control Surface Processing East Page 02 Switch"), 0);
    EXPECT_EQ(Heard(1), std::vector<std::vector<UBYTE>>{{1}});
    Write(group, 0x1002, {0});
    // The press made during suppression did not move the choice, so page 01 lights again.
    EXPECT_EQ(KeyState("Control Surface Processing East Page 01 Switch"), 1);
    EXPECT_TRUE(LEDLit(28, 1));
}

TEST_F(PanelBoardTest, LayerKeysReportPressesOfTheChosenLayer)
{
    Build(eUnitTypeKestrowSurface);
    const std::string group = "Control Surface Fader Bank 01 Radio Switch Manager";
    auto* manager = dynamic_cast<cRadioSwitchManager*>(Find(group));
    ASSERT_NE(manager, nullptr);
    Listen(group, 0x1003, 1);

    // Written through its net object the layer key keeps 1; the group moves.
    Write("Control Surface Fader Bank 01 Layer 03 Switch", 0x1000, {1});
    // The tick shows that the layer key does not fall back to 0 as a momentary key would.
    Tick();
    EXPECT_EQ(manager->GetSelection(), 2);
    EXPECT_EQ(KeyState("Control Surface Fader Bank 01 Layer 03 Switch"), 1);
    EXPECT_EQ(KeyState("Control Surface Fader Bank 01 Layer 01 Switch"), 0);
    EXPECT_TRUE(LEDLit(44, 16));

    // Pressing the chosen layer on the board tells the group again.
    Press(33, 16, true);
    Tick();
    Press(33, 16, false);
    Tick(2);
    EXPECT_EQ(KeyState("Control Surface Fader Bank 01 Layer 03 Switch"), 1);
    // The second 2 comes from pressing a layer that was already chosen; listening to the selection
    // alone would not separate such a press from a change.
    EXPECT_EQ(Heard(1), (std::vector<std::vector<UBYTE>>{{2}, {2}}));

    // The right bank's layers 5 and 6 sit on byte 44.
    auto* right = dynamic_cast<cRadioSwitchManager*>(Find("Control Surface Fader Bank 03 Radio Switch Manager"));
    ASSERT_NE(right, nullptr);
    // Mask 1 of byte 44 is layer 5, which is member 4 counted from 0.
    Press(44, 1, true);
    Tick();
    Press(44, 1, false);
    Tick();
    EXPECT_EQ(right->GetSelection(), 4);
    EXPECT_TRUE(LEDLit(63, 64));
}

TEST_F(PanelBoardTest, KeysAreReadOnlyOnTheTicksThatCanSeeAChange)
{
    // Counted before Build, so the comparison shows whether the board added polled objects.
    const size_t polled = gRegistryRouter->GetTickPolledCount();
    Build(eUnitTypeMavrelSurface);
    EXPECT_EQ(gRegistryRouter->GetTickPolledCount(), polled) << "no key of the board is polled";
    for (cSwitchDriver* key : mBoard->GetKeyDrivers())
        EXPECT_TRUE(key->GetAudioObject()->IsTickedOnlyWhenMarked()) << key->GetAudioObject()->GetObjectName();

    // A key enabled while held down reads as a press on the next tick.
    const std::string polarity = "Control Surface Polarity Switch";
    Listen(polarity, 0x1000);
    Write(polarity, 0x1000, {1});
    mBoard->EnablePreAmpTrimControls(false);
    Press(11, 4, true);
    Tick(2);
    EXPECT_EQ(KeyState(polarity), 1);
    mListener->ClearReceived();
    // The switch image does not change at this moment, so enabling must itself get the key read on
    // the next tick; otherwise the held key would go unnoticed.
    mBoard->EnablePreAmpTrimControls(true);
    Tick();
    EXPECT_EQ(KeyState(polarity), 0);
    EXPECT_EQ(Heard(), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_FALSE(LEDLit(22, 16));
}
