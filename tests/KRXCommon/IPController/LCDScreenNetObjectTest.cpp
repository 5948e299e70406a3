/*
 * Sends raw messages to the net object behind an LCD screen driver and checks which driver
 * operations come out, in what order and with what values. The recording drivers take the place of
 * a display: the object decodes a method number and its payload and calls the driver's virtual
 * setters, and the recorder keeps each call for comparison. The brightness object is tested in the
 * same way. The last test puts the real screen manager at the sending end, so that its encoding
 * and the object's decoding are held to each other.
 */
#include "KRX/KRXCommon/IPController/IPCtlrBrightnessDriverBase.h"
#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"
#include "KRX/KRXCommon/IPController/LCDScreenDriverBase.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"

#include "support/NetObjectFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tCalls = std::vector<std::string>;

// Records every driver call as a line of text.
class cRecordingScreenDriver : public cLCDScreenDriverBase
{
public:
    explicit cRecordingScreenDriver(const char* name) : cLCDScreenDriverBase(name, true) {}
    // The net object has to go while this class is still whole: once this destructor ends, mCalls
    // is gone and virtual calls no longer reach the overrides below.
    ~cRecordingScreenDriver() override { DestroyAudioObject(); }

    void SetBorderColour(eIPCtlrLCDBacklightColours c) override { Add("Border", c); }
    void SetMixSendColour(eIPCtlrLCDBacklightColours c) override { Add("MixSend", c); }
    void SetNorthWidgetType(eLCDNorthWidgetType t) override { Add("NorthType", t); }
    void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override
    {
        mCalls.push_back("NorthImages " + std::to_string(off) + " " + std::to_string(on));
    }
    void SetNorthButtonText(const char* text) override { mCalls.push_back(std::string("NorthButtonText ") + text); }
    void SetNorthButtonWidgetState(bool on) override { Add("NorthState", on); }
    void SetNorthTextWidgetText(const char* text) override { mCalls.push_back(std::string("NorthText ") + text); }
    void SetMidAreaText1(const char* text) override { mCalls.push_back(std::string("Mid1 ") + text); }
    void SetMidAreaText2(const char* text) override { mCalls.push_back(std::string("Mid2 ") + text); }
    void SetEastWidgetType(eLCDEastWidgetType t) override { Add("EastType", t); }
    void SetEastFaderWidgetValue(UBYTE v) override { Add("EastFader", v); }
    void SetEastMeterWidgetValue(UBYTE v) override { Add("EastMeter", v); }
    void SetSouthWidgetType(eLCDSouthWidgetType t) override { Add("SouthType", t); }
    void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override
    {
        mCalls.push_back("SouthImages " + std::to_string(off) + " " + std::to_string(on));
    }
    void SetSouthButtonText(const char* text) override { mCalls.push_back(std::string("SouthButtonText ") + text); }
    void SetSouthButtonWidgetState(bool on) override { Add("SouthState", on); }
    void SetSouthGainWidgetValue(UBYTE v) override { Add("SouthGain", v); }
    void SetSouthPanWidgetValue(SBYTE v) override { Add("SouthPan", v); }
    void SetSouthTextWidgetText(const char* text) override { mCalls.push_back(std::string("SouthText ") + text); }

    tCalls mCalls;

private:
    // Taking a long makes enums, bools and byte values print as decimal numbers, so a UBYTE of 255
    // is recorded as "255" and an SBYTE keeps its sign.
    void Add(const char* what, long value) { mCalls.push_back(std::string(what) + " " + std::to_string(value)); }
};

class cRecordingBrightnessDriver : public cIPCtlrBrightnessDriverBase
{
public:
    explicit cRecordingBrightnessDriver(const char* name) : cIPCtlrBrightnessDriverBase(name, true) {}
    ~cRecordingBrightnessDriver() override { DestroyAudioObject(); }
    void SetBrightnessValue(UWORD value) override { mValues.push_back(value); }
    std::vector<UWORD> mValues;
};

class LCDScreenNetObjectTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // Own takes the unique_ptr and gives back a plain pointer, so the tests use mDriver
        // without deleting it.
        mDriver = Own(std::make_unique<cRecordingScreenDriver>("IP Controller LCD Screen 01"));
        mSender = Probe("Screen Test Sender");
    }

    // Returns only the calls caused by this one message, as the record is cleared first. It is
    // read as soon as Send returns, so the message must have been handled by then.
    tCalls Deliver(UWORD method, const tBytes& data)
    {
        mDriver->mCalls.clear();
        Send(mSender, mDriver->GetAudioObject(), method, data);
        return mDriver->mCalls;
    }

    cRecordingScreenDriver* mDriver = nullptr;
    cProbeNetObject* mSender = nullptr;
};

TEST_F(LCDScreenNetObjectTest, DriverMakesItsObject)
{
    cNetObject* object = mDriver->GetAudioObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetObjectName(), "IP Controller LCD Screen 01");
    // The 13 parameters are the methods 0x1000 to 0x100C, each of which has at least one case in
    // the next test.
    EXPECT_EQ(object->GetNumberOfParameters(), 13);
    // A driver without a name makes no net object, so code that uses GetAudioObject must be ready
    // for null.
    cRecordingScreenDriver without(nullptr);
    EXPECT_EQ(without.GetAudioObject(), nullptr);
}

TEST_F(LCDScreenNetObjectTest, EachParameterCallsItsDriverOperations)
{
    struct sCase {
        UWORD method;
        tBytes data;
        tCalls calls;
    };
    // For 0x1002 and 0x1009 the first byte is the widget type and decides the rest. Type 0 is
    // followed by a text up to its NUL. Type 1 is followed by the off image, the on image, the
    // state and a text, so {1, 0, 2, 1, "Mute"} gives images 0 and 2, state 1 and the text, in
    // that order of calls. South types 2 and 3 carry nothing more. Pan is a signed byte: 0x81 is
    // 129 - 256 = -127, while gain 128 stays positive.
    const sCase cases[] = {
        {0x1000, {3}, {"Border 3"}},
        {0x1001, {6}, {"MixSend 6"}},
        {0x1002, {0, 0}, {"NorthType 0", "NorthText "}},
        {0x1002, {0, 'S', ' ', '3', 0}, {"NorthType 0", "NorthText S 3"}},
        {0x1002, {1, 0, 2, 1, 'M', 'u', 't', 'e', 0}, {"NorthType 1", "NorthImages 0 2", "NorthState 1",
                                                        "NorthButtonText Mute"}},
        {0x1003, {0}, {"NorthState 0"}},
        {0x1004, {'A', 'u', 'x', 0}, {"Mid1 Aux"}},
        {0x1005, {'1', '2', 0}, {"Mid2 12"}},
        {0x1006, {3}, {"EastType 3"}},
        {0x1007, {255}, {"EastFader 255"}},
        {0x1008, {17}, {"EastMeter 17"}},
        {0x1009, {0, 'x', 0}, {"SouthType 0", "SouthText x"}},
        {0x1009, {1, 0, 4, 0, 'O', 'n', 0}, {"SouthType 1", "SouthImages 0 4", "SouthState 0",
                                              "SouthButtonText On"}},
        {0x1009, {2}, {"SouthType 2"}},
        {0x1009, {3}, {"SouthType 3"}},
        {0x100A, {1}, {"SouthState 1"}},
        {0x100B, {128}, {"SouthGain 128"}},
        {0x100C, {0x81}, {"SouthPan -127"}},
        {0x100C, {0x7F}, {"SouthPan 127"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Deliver(c.method, c.data), c.calls) << std::hex << c.method;
}

TEST_F(LCDScreenNetObjectTest, UnknownAreaTypesGiveTheTypeAlone)
{
    ExpectError("Unknown South widget type");
    // The type is passed on before the object finds that it cannot decode what follows, so the
    // driver sees type 5 and the bytes 1, 2, 3 are ignored.
    EXPECT_EQ(Deliver(0x1009, {5, 1, 2, 3}), (tCalls{"SouthType 5"}));
    // Settles the South error first, so that the North one is checked on its own.
    VerifyAndClearErrors();
    ExpectError("Unknown North widget type");
    // Type 2 is unknown for the north area although the south area accepts it; the two sets of
    // types are separate.
    EXPECT_EQ(Deliver(0x1002, {2}), (tCalls{"NorthType 2"}));
}

TEST_F(LCDScreenNetObjectTest, StateBytesOtherThanZeroOrOneCountAsOn)
{
    ExpectError("Bad conversion to boolean for UBYTE with value 0x7");
    // The odd value is logged but not refused: the driver still gets a plain 1, not the 7.
    EXPECT_EQ(Deliver(0x100A, {7}), (tCalls{"SouthState 1"}));
}

TEST_F(LCDScreenNetObjectTest, ShortPayloadsAndOpenTextsCallNothing)
{
    // Which of the two errors a case gives is left open, so both are allowed here and their sum is
    // checked after the loop.
    AllowError("Message too short");
    AllowError("Text without its end");
    struct sCase {
        UWORD method;
        tBytes data;
    };
    // A payload has to be complete before the first driver call. In {1, 0, 2, 1, 'M', 'u'} the
    // type, images and state are all readable, yet not even NorthType is called, because the text
    // has no end. The screen is thus never left half changed by these messages.
    const sCase cases[] = {
        {0x1000, {}},
        {0x1002, {}},
        {0x1002, {0}},                       // text widget without its text
        {0x1002, {0, 'a', 'b'}},             // text without its NUL
        {0x1002, {1, 0, 2, 1}},              // button without its text
        {0x1002, {1, 0, 2, 1, 'M', 'u'}},    // button text without its NUL
        {0x1004, {}},
        {0x1005, {'1', '2', '3'}},
        {0x1009, {1, 0}},
        {0x100C, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Deliver(c.method, c.data), tCalls{}) << std::hex << c.method;
    // Ten cases and ten errors: each bad payload is logged once, not once for each missing field.
    EXPECT_EQ(ErrorCount("Message too short") + ErrorCount("Text without its end"), 10);
}

TEST_F(LCDScreenNetObjectTest, OtherMethodsGoToTheBase)
{
    // 4109 is 0x100D in decimal, the first number after the screen's own methods.
    ExpectError("Unknown Method: 4109");
    EXPECT_EQ(Deliver(0x100D, {1}), tCalls{});
    // The base's own methods still work: a link from the screen to a probe.
    cProbeNetObject* listener = Probe("Screen Test Listener", 13);
    Listen(mDriver->GetAudioObject()->GetObjectName(), listener, 0x1000, 1);
    EXPECT_EQ(mDriver->GetAudioObject()->GetNumberOfInformListItems(0x1000), 1);
}

TEST_F(LCDScreenNetObjectTest, BrightnessObjectPassesTheValue)
{
    auto* brightness = Own(std::make_unique<cRecordingBrightnessDriver>("IP Controller Brightness Object"));
    ASSERT_NE(brightness->GetAudioObject(), nullptr);
    EXPECT_EQ(brightness->GetAudioObject()->GetNumberOfParameters(), 1);
    Send(mSender, brightness->GetAudioObject(), 0x1000, {0x03, 0x00});
    // The value travels high byte first, so 0x03, 0x00 is 0x0300, or 768.
    EXPECT_EQ(brightness->mValues, (std::vector<UWORD>{0x0300}));

    ExpectError("Message too short");
    Send(mSender, brightness->GetAudioObject(), 0x1000, {0x03});
    // One byte is too short for a UWORD, so the driver still has only the value from the first
    // message.
    EXPECT_EQ(brightness->mValues.size(), 1u);

    // A direct call on the object reaches the driver as well, without a message.
    static_cast<cIPCtlrBrightnessNetObject*>(brightness->GetAudioObject())->SetBrightnessValue(1024);
    EXPECT_EQ(brightness->mValues.back(), 1024);
}

// The screen manager's sends are what the controller's screen object decodes.
TEST_F(LCDScreenNetObjectTest, ScreenManagerDrivesTheScreenObject)
{
    auto* manager = Own(std::make_unique<cIPCtlrLCDScreenManager>("Contract LCD Screen Manager 01", nullptr));
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 0), eRGBLEDRed);
    auto* key = Own(std::make_unique<cSoftControl>("Contract Key", &mute, 0, false, nullptr));
    // The key and the name are set before there is a link, so the values seen after LinkAll must
    // come from what the manager has kept.
    manager->UpperSwitchSoftControlFunctionChanged(key);
    manager->SetChannelName("Vox");
    mDriver->mCalls.clear();

    manager->LinkToLCDScreen("IP Controller LCD Screen 01", 0);
    LinkAll();
    tCalls linked = mDriver->mCalls;
    // Both lists are sorted because only the set of calls matters on linking, not the order in
    // which the parameters arrive.
    std::sort(linked.begin(), linked.end());
    // Parameters that were never set arrive too, as zeros or empty texts. The mute key appears as
    // a north button of type 1 with its state off, and the channel name lands in the second middle
    // text.
    tCalls expected = {"Border 0",  "MixSend 0",  "NorthType 1",   "NorthImages 0 1", "NorthState 0",
                       "NorthButtonText Mute", "Mid1 ",     "Mid2 Vox",    "EastType 0", "EastFader 0",
                       "SouthType 0", "SouthText ", "SouthGain 0", "SouthPan 0"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(linked, expected);

    mDriver->mCalls.clear();
    manager->UpperLEDStateChanged(eRGBLEDRed);
    manager->SetChannelMeter(0);
    Pump();
    // The red LED turns the north button on, and a channel meter of 0 reaches the driver as 255,
    // not as 0. These calls are compared unsorted, so their order counts.
    EXPECT_EQ(mDriver->mCalls, (tCalls{"NorthState 1", "EastMeter 255"}));
}

} // namespace
