/*
 * Checks how MIDI patterns, received as net messages, are matched against a byte stream and turned
 * into one-byte values for linked strips. Each identifier has a setting parameter at 0x1000 +
 * identifier and a value parameter at 0x1140 + identifier. A pattern has to be set before its
 * bytes are fed; a full match then sends the byte at the first FF, or 0 if there is none. The
 * matcher keeps stream state from byte to byte, and its messages arrive when the helpers pump.
 */
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/MasterMIDIStripMatcher.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>
#include <memory>

namespace {

typedef std::vector<UBYTE> tStripBytes;

// Identifier 37: the second custom message (kind 1) of strip 5.
constexpr int kStripMatcherIdentifier = 37;
// The setting range starts at 0x1000: 0x1000 + 37 = 0x1025.
constexpr UWORD kStripMatcherSetting = 0x1025;
// The value range starts after the 320 settings: 0x1140 + 37 = 0x1165.
constexpr UWORD kStripMatcherValue = 0x1165;

// Puts the count byte of the wire form before the pattern: {C0, FF} becomes 02 C0 FF, and an empty
// pattern the single byte 00. The count is one byte, so it can describe at most 255 pattern bytes.
tStripBytes StripMatcherSetting(const tStripBytes& pattern)
{
    tStripBytes data(pattern.size() + 1);
    data[0] = UBYTE(pattern.size());
    std::copy(pattern.begin(), pattern.end(), data.begin() + 1);
    return data;
}

} // namespace

class MIDIStripMatcherTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mMatcher = std::make_unique<cMasterMIDIStripMatcher>();
        mSender = std::make_unique<cProbeNetObject>("MIDI Strip Sender");
        mStrip = std::make_unique<cProbeNetObject>("MIDI Strip Probe");
    }
    void DestroyObjects() override
    {
        mMatcher.reset();
        mSender.reset();
        mStrip.reset();
    }

    // Links a matcher parameter to the strip probe and makes the link.
    void LinkToStrip(UWORD matcherParameter, UWORD stripParameter, UBYTE sync = 0)
    {
        // With sync 1 the new link also asks for the parameter's current value; with 0 it does
        // not.
        CreateAssignmentsUtility("MIDI Strip Matcher", matcherParameter, "MIDI Strip Probe", stripParameter, false, 0,
                                 sync);
        Pump();
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
    }
    void SendToMatcher(UWORD method, const tStripBytes& data)
    {
        mSender->Send(0, mMatcher->GetHandle(), method, data);
        Pump();
    }
    // Bypasses net messages: the bytes go straight into the matcher, and the pump then delivers
    // the values it sent. Stream state stays between calls, so a later Feed() goes on where the
    // last one ended.
    void Feed(const tStripBytes& stream)
    {
        for (UBYTE byte : stream)
            mMatcher->ProcessByte(byte);
        Pump();
    }
    std::vector<tStripBytes> StripReceived(UWORD method) const { return mStrip->DataReceivedWithMethod(method); }

    std::unique_ptr<cMasterMIDIStripMatcher> mMatcher;
    std::unique_ptr<cProbeNetObject> mSender;
    std::unique_ptr<cProbeNetObject> mStrip;
};

TEST_F(MIDIStripMatcherTest, IncomingBytesSendTheValueAtTheFirstPlaceholder)
{
    // mValues lists the expected bytes in order, each in its own message; an empty list means
    // nothing may be sent.
    struct sCase {
        const char* mWhat;
        tStripBytes mPattern;
        tStripBytes mStream;
        tStripBytes mValues;
    };
    // Under running status, data reuses the last status byte: in B0 07 10 07 20 the second 07
    // starts another match. FF in a pattern takes whatever byte stands there, even F8 or, in first
    // place, a status byte. The pattern C0 05 06 is repaired to C0 05 C0 06, so 06 under running
    // status completes it and sends 0. SysEx ends running status: after F7 the bytes 3C 12 have no
    // status and fire nothing, which leaves 7F as the only value of that case.
    const std::vector<sCase> cases = {
        {"controller value", {0xB0, 0x07, 0xFF}, {0xB0, 0x07, 0x64}, {0x64}},
        {"running status in the stream", {0xB0, 0x07, 0xFF}, {0xB0, 0x07, 0x10, 0x07, 0x20}, {0x10, 0x20}},
        {"other controller or channel", {0xB0, 0x07, 0xFF}, {0xB0, 0x08, 0x10, 0xB1, 0x07, 0x10}, {}},
        {"a real-time byte is matched where it arrives; the running status stays",
         {0xB0, 0x07, 0xFF}, {0xB0, 0x07, 0xF8, 0x64, 0x07, 0x65}, {0xF8, 0x65}},
        {"a status byte ends the match", {0xB0, 0x07, 0xFF}, {0xB0, 0x90, 0x3C, 0x7F}, {}},
        {"data with no status before it", {0xB0, 0x07, 0xFF}, {0x07, 0x64, 0x07}, {}},
        {"no placeholder sends 0", {0xB0, 0x07, 0x00}, {0xB0, 0x07, 0x00, 0xB0, 0x07, 0x01}, {0x00}},
        {"program change under running status", {0xC0, 0xFF}, {0xC0, 0x05, 0x06}, {0x05, 0x06}},
        {"a pattern written with running status is repaired", {0xC0, 0x05, 0x06}, {0xC0, 0x05, 0x06}, {0x00}},
        {"status bytes inside a pattern", {0xC0, 0x01, 0xB0, 0x07, 0xFF},
         {0xC0, 0x01, 0xB0, 0x07, 0x33, 0xC0, 0x02, 0xB0, 0x07, 0x34}, {0x33}},
        {"the first of two placeholders", {0xE0, 0xFF, 0xFF}, {0xE0, 0x11, 0x22}, {0x11}},
        {"a placeholder status byte", {0xFF, 0x3C, 0xFF}, {0x93, 0x3C, 0x40}, {0x93}},
        {"SysEx pattern", {0xF0, 0x43, 0xFF, 0xF7}, {0x90, 0x3C, 0x7F, 0xF0, 0x43, 0x12, 0xF7, 0x3C}, {0x12}},
        {"SysEx data is not taken for running status", {0x90, 0x3C, 0xFF},
         {0x90, 0x3C, 0x7F, 0xF0, 0x3C, 0x11, 0xF7, 0x3C, 0x12}, {0x7F}},
        {"an empty pattern never fires", {}, {0xB0, 0x07, 0x64, 0x00, 0xFF}, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // A fresh matcher for each case, so no stream state carries over.
        mMatcher.reset();
        // The old matcher is released beforehand, because assigning make_unique alone would keep
        // two matchers of one name alive for a moment.
        mMatcher = std::make_unique<cMasterMIDIStripMatcher>();
        LinkToStrip(kStripMatcherValue, 0x1000);
        SendToMatcher(kStripMatcherSetting, StripMatcherSetting(c.mPattern));
        mStrip->ClearReceived();
        Feed(c.mStream);
        std::vector<tStripBytes> expected;
        for (UBYTE value : c.mValues)
            expected.push_back({value});
        EXPECT_EQ(StripReceived(0x1000), expected);
        for (const cQZNetMessage& message : mStrip->ReceivedWithMethod(0x1000))
            EXPECT_EQ(message.mSource, mMatcher->GetHandle());
    }
}

TEST_F(MIDIStripMatcherTest, IdentifiersMapSettingKindAndStripToBothParameterRanges)
{
    EXPECT_EQ(mMatcher->GetNumberOfParameters(), 640);
    EXPECT_STREQ(mMatcher->GetObjectName(), "MIDI Strip Matcher");
    // An identifier is kind x 32 + strip: 1 x 32 + 5 = 37, and 9 x 32 + 31 = 319 is the last of
    // the 320.
    EXPECT_EQ(cMIDIStripMatcher::Identifier(1, 5), kStripMatcherIdentifier);
    EXPECT_EQ(cMIDIStripMatcher::Identifier(9, 31), 319);

    // These are the ends of the value range; settings 0x1000 and 0x113F below belong to the same
    // identifiers, 0 and 319.
    LinkToStrip(0x1140, 0x1001);
    LinkToStrip(0x127F, 0x1002);
    SendToMatcher(0x1000, StripMatcherSetting({0x90, 0x3C, 0xFF}));
    SendToMatcher(0x113F, StripMatcherSetting({0x90, 0x3D, 0xFF}));
    // 3D 21 matches identifier 319 first; 3C 22 then reuses status 90 and matches identifier 0.
    Feed({0x90, 0x3D, 0x21, 0x3C, 0x22});
    EXPECT_EQ(StripReceived(0x1001), (std::vector<tStripBytes>{{0x22}}));
    EXPECT_EQ(StripReceived(0x1002), (std::vector<tStripBytes>{{0x21}}));
    int position = 0;
    ASSERT_TRUE(mMatcher->GetValuePosition(319, position));
    // Positions count from 0 at the status byte, so the FF of 90 3D FF is at 2.
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(mMatcher->GetValuePosition(318, position));
}

TEST_F(MIDIStripMatcherTest, ANewPatternReplacesTheOldAndLaterLinksReceiveItAsReceived)
{
    LinkToStrip(kStripMatcherValue, 0x1000);
    SendToMatcher(kStripMatcherSetting, StripMatcherSetting({0xB0, 0x07, 0xFF}));
    int position = -5;
    ASSERT_TRUE(mMatcher->GetValuePosition(kStripMatcherIdentifier, position));
    EXPECT_EQ(position, 2);
    // Written with running status: matched repaired (C0 05 C0 06), stored as received.
    SendToMatcher(kStripMatcherSetting, StripMatcherSetting({0xC0, 0x05, 0x06}));
    ASSERT_TRUE(mMatcher->GetValuePosition(kStripMatcherIdentifier, position));
    // A pattern without FF still counts as present: the call returns true and gives -1 as the
    // position.
    EXPECT_EQ(position, -1);
    Feed({0xB0, 0x07, 0x64, 0xC0, 0x05, 0x06});
    // A single 00 and no 64: the old pattern is gone, and the repaired one fires at 06 under
    // running status.
    EXPECT_EQ(StripReceived(0x1000), (std::vector<tStripBytes>{{0x00}}));

    LinkToStrip(kStripMatcherSetting, 0x1010, 1);
    EXPECT_EQ(StripReceived(0x1010), (std::vector<tStripBytes>{{0x03, 0xC0, 0x05, 0x06}}));
    // A setting never made gives the single byte 0.
    LinkToStrip(0x1000, 0x1011, 1);
    EXPECT_EQ(StripReceived(0x1011), (std::vector<tStripBytes>{{0x00}}));
    // An empty pattern is stored as such.
    SendToMatcher(0x1001, StripMatcherSetting({}));
    LinkToStrip(0x1001, 0x1012, 1);
    // This is the same answer as for a setting never made, so a receiver cannot tell the two
    // apart.
    EXPECT_EQ(StripReceived(0x1012), (std::vector<tStripBytes>{{0x00}}));
}

TEST_F(MIDIStripMatcherTest, AStripsSynchronisingLinkBringsItsPatternIn)
{
    mStrip.reset();
    mStrip = std::make_unique<cProbeNetObject>("MIDI Strip Probe", 16);
    mStrip->SetParameter(0x1003, StripMatcherSetting({0x90, 0x40, 0xFF}), false);
    // This link runs the other way, from strip to matcher, and its sync brings the strip's stored
    // pattern in as a setting. The pump in LinkToStrip() below serves both links.
    CreateAssignmentsUtility("MIDI Strip Probe", 0x1003, "MIDI Strip Matcher", kStripMatcherSetting, false, 0, 1);
    LinkToStrip(kStripMatcherValue, 0x1004);
    Feed({0x90, 0x40, 0x70});
    EXPECT_EQ(StripReceived(0x1004), (std::vector<tStripBytes>{{0x70}}));
}

TEST_F(MIDIStripMatcherTest, SettingsAndValuesArePassedOnToTheOtherLinkedObjects)
{
    // Links the sender to the very setting it is going to send, so an echo would show up.
    CreateAssignmentsUtility("MIDI Strip Matcher", kStripMatcherSetting, "MIDI Strip Sender", 0x1000, false, 0, 0);
    LinkToStrip(kStripMatcherSetting, 0x1000);
    LinkToStrip(kStripMatcherValue, 0x1001);
    mStrip->ClearReceived();
    mSender->ClearReceived();

    SendToMatcher(kStripMatcherSetting, StripMatcherSetting({0xB0, 0x07, 0xFF}));
    EXPECT_EQ(StripReceived(0x1000), (std::vector<tStripBytes>{StripMatcherSetting({0xB0, 0x07, 0xFF})}));
    EXPECT_TRUE(mSender->ReceivedWithMethod(0x1000).empty()); // never back to its sender

    // A value from elsewhere is only passed on: it sets nothing.
    SendToMatcher(kStripMatcherValue, {0x42});
    EXPECT_EQ(StripReceived(0x1001), (std::vector<tStripBytes>{{0x42}}));
    Feed({0xB0, 0x07, 0x11});
    EXPECT_EQ(StripReceived(0x1001), (std::vector<tStripBytes>{{0x42}, {0x11}}));
}

TEST_F(MIDIStripMatcherTest, MalformedSettingsAreRefusedAndChangeNothing)
{
    LinkToStrip(kStripMatcherSetting, 0x1000);
    LinkToStrip(kStripMatcherValue, 0x1001);
    SendToMatcher(kStripMatcherSetting, StripMatcherSetting({0xB0, 0x07, 0xFF}));
    mStrip->ClearReceived();

    // The count is compared with the bytes after it, so 04 with three bytes and FF with none are
    // both refused.
    ExpectError("has no count byte: refused");
    SendToMatcher(kStripMatcherSetting, {});
    ExpectError("counts 4 bytes but holds 3: refused");
    SendToMatcher(kStripMatcherSetting, {0x04, 0xC0, 0x01, 0xFF});
    ExpectError("counts 255 bytes but holds 0: refused");
    SendToMatcher(kStripMatcherSetting, {0xFF});
    EXPECT_TRUE(StripReceived(0x1000).empty());

    // The pattern set before the refusals still matches and is still what a new link receives.
    Feed({0xB0, 0x07, 0x12});
    EXPECT_EQ(StripReceived(0x1001), (std::vector<tStripBytes>{{0x12}}));
    LinkToStrip(kStripMatcherSetting, 0x1010, 1);
    EXPECT_EQ(StripReceived(0x1010), (std::vector<tStripBytes>{StripMatcherSetting({0xB0, 0x07, 0xFF})}));

    // Bytes after the counted pattern are not part of it.
    SendToMatcher(kStripMatcherSetting, {0x02, 0xC0, 0xFF, 0x77, 0x78});
    // A count below the data length is accepted: 02 takes C0 FF and drops 77 78.
    LinkToStrip(kStripMatcherSetting, 0x1011, 1);
    EXPECT_EQ(StripReceived(0x1011), (std::vector<tStripBytes>{{0x02, 0xC0, 0xFF}}));
}

TEST_F(MIDIStripMatcherTest, OtherMethodsGoToTheGenericHandling)
{
    // 0x1280 (4736) is one past the last value parameter and 0x0FFF (4095) one before the first
    // setting.
    ExpectError("Unknown Method: 4736");
    SendToMatcher(0x1280, {0x01});
    ExpectError("Unknown Method: 4095");
    SendToMatcher(0x0FFF, {0x01});
    ExpectError("Unknown Method: 300");
    SendToMatcher(300, {});
}

TEST_F(MIDIStripMatcherTest, ASettingCalledForAnIdentifierOutOfRangeIsRefused)
{
    cQZNetMessage setting;
    setting.SetData(StripMatcherSetting({0xB0, 0x07, 0xFF}).data(), 4);
    // Called directly, since the setting parameters reach only identifiers 0 to 319; 320 and -1
    // are the nearest values outside.
    ExpectError("MIDI setting identifier 320 of \"MIDI Strip Matcher\" is out of range: refused");
    mMatcher->MIDISettingMessageReceived(320, setting);
    ExpectError("MIDI setting identifier -1 of \"MIDI Strip Matcher\" is out of range: refused");
    mMatcher->MIDISettingMessageReceived(-1, setting);
    int position = 0;
    EXPECT_FALSE(mMatcher->GetValuePosition(320, position));
    EXPECT_FALSE(mMatcher->GetValuePosition(-1, position));
    Feed({0xB0, 0x07, 0x01});
}

TEST_F(MIDIStripMatcherTest, ATriggerForAnIdentifierWithoutAPatternIsLoggedAndSendsNothing)
{
    LinkToStrip(0x1145, 0x1000);
    ExpectError("Unknown Identifier 5");
    // Called directly, as no stream can match an identifier that has no pattern.
    mMatcher->MIDIMatchTriggered(5, {0xB0, 0x07, 0x01});
    Pump();
    EXPECT_TRUE(StripReceived(0x1000).empty());

    // A position outside the matched message gives 0.
    SendToMatcher(0x1005, StripMatcherSetting({0xB0, 0x07, 0xFF}));
    // The placeholder is at position 2 but the message holds one byte, so the value falls back to
    // 0 instead of being read past the end.
    mMatcher->MIDIMatchTriggered(5, {0xB0});
    Pump();
    EXPECT_EQ(StripReceived(0x1000), (std::vector<tStripBytes>{{0x00}}));
}

TEST_F(MIDIStripMatcherTest, ASynchronisingLinkOnAValueParameterGetsNoValue)
{
    // A value exists only once a pattern matches: a strip linking its value
    // with sync must not be moved to 0 by a made-up answer.
    ExpectError("UpdateNewObject needs overloading");
    // The sync request ends in the expected error, and the strip keeps its own value.
    LinkToStrip(0x1140, 0x1000, 1);
    EXPECT_TRUE(StripReceived(0x1000).empty());
}
