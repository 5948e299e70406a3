/*
 * Tests the encoder settings of the IP controller in their two packed shapes, and the text limits
 * of the LCD view. A setting goes into a message as 11 bytes led by a version byte, with its
 * limits high byte first, and into a memory record as 10 bytes without a version. The writers and
 * the message reader take a position by reference and move it on when they succeed, so settings
 * can follow each other in one block. A call that fails reports an error and leaves the position
 * alone, and the reader then returns null.
 */
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/IPController/LCDView.h"

#include "QZNet/Core/QZNetMessage.h"
#include "support/QZTestFixture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tCCSetting = std::unique_ptr<cIPCtlrContinuousControllerSetting>;

// The length is passed as a UWORD, so a list must stay under 65536 bytes. An empty list is allowed
// and gives a message of length zero, which the truncation test uses as its case without a version
// byte.
cQZNetMessage CCMessageOf(const tBytes& bytes)
{
    cQZNetMessage message;
    message.SetData(bytes.data(), static_cast<UWORD>(bytes.size()));
    return message;
}

// An aux send from stereo input 5 to mono aux 2, full level range.
cIPCtlrContinuousControllerSetting AuxSend()
{
    // The source key packs to 1, 5 and the receive key to 4, 2, and the two limits differ in their
    // high bytes. Swapped keys, swapped limits or a reversed byte order therefore show up in the
    // byte-for-byte checks. If the values here change, the expected byte lists must change with
    // them.
    return cIPCtlrContinuousControllerSetting(eIPCtlrCCAuxSendLevel, sChannelStripKey(eInputChannelStrip, 5),
                                              sChannelStripKey(eMonoAuxChannelStrip, 2), 0x5800, 0x8A00, true);
}

// Has no state of its own, so the tests share nothing but the free helpers above.
class IPCtlrCCSettingTest : public cTraceTest
{
};

TEST_F(IPCtlrCCSettingTest, MessageFormByteForByte)
{
    cQZNetMessage message;
    // The target starts empty; this call gives it its length of 11 before packing, whereas
    // PackMessage below needs a message that already has its length.
    AuxSend().SetLengthAndPackMessage(message);
    // Version 2, function 4, source key, receive key, low limit, high limit and level type: 1 + 1
    // + 2 + 2 + 2 + 2 + 1 = 11 bytes.
    const tBytes expected = {2, 4, 1, 5, 4, 2, 0x58, 0x00, 0x8A, 0x00, 1};
    ASSERT_EQ(message.GetLength(), 11);
    EXPECT_EQ(tBytes(message.GetDataBuffer(), message.GetDataBuffer() + 11), expected);
    EXPECT_EQ(AuxSend().GetSizeofData(), 11);

    // Packed at a running position inside a longer block.
    cQZNetMessage block(15);
    // The 0xEE fill marks the bytes that packing must leave alone: 0 and 1 before the setting, 13
    // and 14 after it.
    std::memset(block.GetDataBuffer(), 0xEE, 15);
    UWORD position = 2;
    AuxSend().PackMessage(block, position);
    // 2 + 11 = 13, the index where a following setting would start.
    EXPECT_EQ(position, 13);
    EXPECT_EQ(block.GetDataBufferUBYTE(1), 0xEE);
    EXPECT_EQ(tBytes(block.GetDataBuffer() + 2, block.GetDataBuffer() + 13), expected);
    EXPECT_EQ(block.GetDataBufferUBYTE(13), 0xEE);
}

TEST_F(IPCtlrCCSettingTest, PackingPastTheMessageIsRefused)
{
    ExpectError("Encoder setting packed past the message length");
    // From position 2 the setting needs 2 + 11 = 13 bytes, one more than the 12 there are.
    cQZNetMessage message(12);
    std::memset(message.GetDataBuffer(), 0xEE, 12);
    UWORD position = 2;
    AuxSend().PackMessage(message, position);
    // The refusal comes before the first byte is written, so no half-packed setting is left in the
    // block.
    EXPECT_EQ(position, 2);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), 0xEE) << i;
}

TEST_F(IPCtlrCCSettingTest, RecordFormByteForByteAndZeroFilled)
{
    tBytes slot(16, 0xAA);
    UWORD position = 3;
    // The slot covers 12 bytes, index 3 to 14, and the record takes 10 of them. The position moves
    // by the record's size and not by the slot's, so it ends at 13. Index 15 lies outside the slot
    // and keeps its 0xAA.
    AuxSend().WriteToBBSRAM(slot.data(), position, 12);
    EXPECT_EQ(position, 13);
    UWORD low = 0x5800, high = 0x8A00;
    tBytes expected(16, 0xAA);
    const tBytes head = {4, 1, 5, 4, 2};
    std::copy(head.begin(), head.end(), expected.begin() + 3);
    // The limits are copied from UWORD variables because the record holds them as they lie in
    // memory, unlike the message form with its fixed high byte first.
    std::memcpy(expected.data() + 8, &low, 2);
    std::memcpy(expected.data() + 10, &high, 2);
    expected[12] = 1;
    expected[13] = 0; // the slot's bytes after the tenth are zero
    expected[14] = 0;
    EXPECT_EQ(slot, expected);
    // The machine's order: the low byte first on the target.
    EXPECT_EQ(slot[8], 0x00);
    EXPECT_EQ(slot[9], 0x58);

    // The reader gets the address of the first record byte, here index 3. The object it returns
    // belongs to the caller, hence the owning pointer.
    tCCSetting back(cIPCtlrCCSettingUtility::FromBBSRAM(slot.data() + 3));
    EXPECT_TRUE(*back == AuxSend());
}

TEST_F(IPCtlrCCSettingTest, RecordSlotTooSmallIsOnlyCleared)
{
    ExpectError("does not fit a slot of 6");
    tBytes slot(8, 0xAA);
    UWORD position = 1;
    // A slot of 6 can't hold the 10 bytes. Its bytes 1 to 6 are zeroed all the same, so no part of
    // an old record survives there, while the neighbours at 0 and 7 stay as they were.
    AuxSend().WriteToBBSRAM(slot.data(), position, 6);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(slot, (tBytes{0xAA, 0, 0, 0, 0, 0, 0, 0xAA}));
}

TEST_F(IPCtlrCCSettingTest, RoundTripsAndEquality)
{
    // Besides the aux send these are the default setting, a pan with the small limits 0 to 74 and
    // a gain, so default keys and a false level type have to survive the trip as well.
    const cIPCtlrContinuousControllerSetting settings[] = {
        AuxSend(),
        cIPCtlrContinuousControllerSetting(),
        cIPCtlrContinuousControllerSetting(eIPCtlrCCPan, sChannelStripKey(eInputChannelStrip, 63), {}, 0, 74, false),
        cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, sChannelStripKey(eInputChannelStrip, 0), {}, 0x8500,
                                           0xBC00, false),
    };
    for (const auto& setting : settings) {
        cQZNetMessage message;
        setting.SetLengthAndPackMessage(message);
        UWORD position = 0;
        tCCSetting back(cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
        // A null result must end the test here, since the lines below dereference the pointer.
        ASSERT_TRUE(back);
        EXPECT_EQ(position, 11);
        EXPECT_TRUE(*back == setting);
        EXPECT_FALSE(*back != setting);

        tBytes record(10, 0);
        // The message read left the position at 11; the record starts at 0 again.
        position = 0;
        setting.WriteToBBSRAM(record.data(), position, 10);
        tCCSetting fromRecord(cIPCtlrCCSettingUtility::FromBBSRAM(record.data()));
        EXPECT_TRUE(*fromRecord == setting);

        tCCSetting copy(setting.CreateNewCopy());
        EXPECT_TRUE(*copy == setting);
    }

    // Every field takes part in equality, the level type included.
    const auto base = AuxSend();
    // Each entry differs from the base in one field. The source key changes in its number (5 to 6)
    // and the receive key in its type (mono to stereo aux), so between them both halves of a key
    // are compared.
    const cIPCtlrContinuousControllerSetting changed[] = {
        {eIPCtlrCCFXSendLevel, base.GetChannelStripKey(), base.GetReceiveChannelStripKey(), 0x5800, 0x8A00, true},
        {eIPCtlrCCAuxSendLevel, sChannelStripKey(eInputChannelStrip, 6), base.GetReceiveChannelStripKey(), 0x5800,
         0x8A00, true},
        {eIPCtlrCCAuxSendLevel, base.GetChannelStripKey(), sChannelStripKey(eStereoAuxChannelStrip, 2), 0x5800,
         0x8A00, true},
        {eIPCtlrCCAuxSendLevel, base.GetChannelStripKey(), base.GetReceiveChannelStripKey(), 0x5801, 0x8A00, true},
        {eIPCtlrCCAuxSendLevel, base.GetChannelStripKey(), base.GetReceiveChannelStripKey(), 0x5800, 0x8A01, true},
        {eIPCtlrCCAuxSendLevel, base.GetChannelStripKey(), base.GetReceiveChannelStripKey(), 0x5800, 0x8A00, false},
    };
    for (const auto& other : changed) {
        EXPECT_FALSE(other == base);
        EXPECT_TRUE(other != base);
    }
}

TEST_F(IPCtlrCCSettingTest, UnusedSettingDefaults)
{
    const cIPCtlrContinuousControllerSetting unused;
    EXPECT_EQ(unused.GetFunction(), eIPCtlrCCUnused);
    EXPECT_EQ(unused.GetChannelStripKey(), sChannelStripKey());
    EXPECT_EQ(unused.GetReceiveChannelStripKey(), sChannelStripKey());
    EXPECT_EQ(unused.GetLowLimit(), 0);
    EXPECT_EQ(unused.GetHighLimit(), 0xFFFF);
    EXPECT_FALSE(unused.GetLevelType());
    EXPECT_STREQ(GetIPCtlrContinuousControllerFunctionName(eIPCtlrCCMatrixSendPan), "Matrix Send Pan");
    // 12 is the first number without a function; it gives an empty text and not a null pointer,
    // which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(GetIPCtlrContinuousControllerFunctionName(static_cast<eIPCtlrContinuousControllerFunction>(12)),
                 "");
}

// The older form has no level-type byte: the function decides it.
TEST_F(IPCtlrCCSettingTest, VersionOneDerivesTheLevelType)
{
    struct sCase {
        UBYTE function;
        bool levelType;
    };
    // The samples sit at the edges: 1 and 6 give true, while 0, 7 and 11 give false. 12 is unknown
    // and raises an error, yet a setting is still built, with a false level type.
    const sCase cases[] = {{0, false}, {1, true}, {3, true}, {6, true}, {7, false}, {11, false}, {12, false}};
    for (const auto& c : cases) {
        if (c.function > 11)
            ExpectError("Unknown CC function: 12");
        // One byte more than the setting, to show where reading stops.
        cQZNetMessage message = CCMessageOf({1, c.function, 13, 4, 0, 0, 0x12, 0x34, 0x56, 0x78, 0x99});
        UWORD position = 0;
        tCCSetting setting(cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
        ASSERT_TRUE(setting);
        // The version 1 form is 10 bytes long, so the read stops ahead of the 0x99 at index 10.
        EXPECT_EQ(position, 10) << int(c.function);
        EXPECT_EQ(setting->GetFunction(), c.function);
        EXPECT_EQ(setting->GetLevelType(), c.levelType) << int(c.function);
        EXPECT_EQ(setting->GetChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 4));
        EXPECT_EQ(setting->GetLowLimit(), 0x1234);
        EXPECT_EQ(setting->GetHighLimit(), 0x5678);
    }
}

TEST_F(IPCtlrCCSettingTest, OtherVersionsReadAsTheFullForm)
{
    // Unlike version 1, these are all read as 11 bytes with the level type at the end. Function 7
    // gives false in either form, so it is the position that shows which form was read.
    for (UBYTE version : {0, 2, 3, 0xFF}) {
        cQZNetMessage message = CCMessageOf({version, 7, 1, 2, 0, 0, 0, 0, 0, 74, 0});
        UWORD position = 0;
        tCCSetting setting(cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
        ASSERT_TRUE(setting);
        EXPECT_EQ(position, 11) << int(version);
        EXPECT_EQ(setting->GetHighLimit(), 74);
        EXPECT_FALSE(setting->GetLevelType());
    }
    // A level-type byte other than 0 or 1 counts as true, with the conversion warning.
    ExpectError("Bad conversion to boolean for UBYTE with value 0x5");
    cQZNetMessage message = CCMessageOf({2, 7, 1, 2, 0, 0, 0, 0, 0, 74, 5});
    UWORD position = 0;
    tCCSetting setting(cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
    ASSERT_TRUE(setting);
    EXPECT_TRUE(setting->GetLevelType());
}

TEST_F(IPCtlrCCSettingTest, TruncatedMessagesBuildNothing)
{
    struct sCase {
        tBytes bytes;
        UWORD position;
    };
    // The fourth case holds 12 bytes, but 10 of them remain after position 2, one short of the 11
    // that version 2 needs. What counts is the length from the position on, not that of the whole
    // message.
    const sCase cases[] = {
        {{}, 0},                                   // no version byte
        {{2, 1, 1, 0, 0, 0, 0x58, 0, 0x8A, 0}, 0}, // version 2 without its level byte
        {{1, 1, 1, 0, 0, 0, 0x58, 0, 0x8A}, 0},    // version 1 one byte short
        {{9, 9, 2, 1, 1, 0, 0, 0, 0x58, 0, 0x8A, 0}, 2},
        {{9}, 1},                                  // position at the very end
    };
    for (const auto& c : cases) {
        ExpectError("Encoder setting message too short");
        cQZNetMessage message = CCMessageOf(c.bytes);
        UWORD position = c.position;
        tCCSetting setting(cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
        EXPECT_FALSE(setting);
        EXPECT_EQ(position, c.position);
        // Closes the expectation in each round, so a case that fails silently can't hide behind
        // the error of another.
        VerifyAndClearErrors();
    }
}

TEST_F(IPCtlrCCSettingTest, SettingsFollowEachOtherInABlock)
{
    // A version-1 setting followed by a version-2 one: each read moves on by its own size.
    cQZNetMessage message = CCMessageOf({1, 2, 2, 3, 0, 0, 0x58, 0, 0x8A, 0,             //
                                         2, 9, 1, 0, 6, 1, 0, 0, 0, 74, 0});
    // Both reads share this variable: the first moves it from 0 to 10, the second from 10 to 21.
    // If the first read took 11 bytes, the second would begin at the 9 and not at its version
    // byte.
    UWORD position = 0;
    tCCSetting first(cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
    tCCSetting second(cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(position, 21);
    EXPECT_TRUE(*first == cIPCtlrContinuousControllerSetting(eIPCtlrCCMixLevel,
                                                             sChannelStripKey(eMonoGroupChannelStrip, 3), {},
                                                             0x5800, 0x8A00, true));
    EXPECT_TRUE(*second == cIPCtlrContinuousControllerSetting(eIPCtlrCCFXSendPan,
                                                              sChannelStripKey(eInputChannelStrip, 0),
                                                              sChannelStripKey(eMonoFXSendChannelStrip, 1), 0, 74,
                                                              false));
}

// Each text has its own room: 8 characters in the text widgets and the first middle text, 6 in the
// second middle text and 5 in the button texts. A longer input is cut there and still ends with a
// zero.
TEST(LCDViewTest, NewViewIsEmptyAndTextsAreBounded)
{
    cLCDView view;
    EXPECT_EQ(view.GetNorthWidgetType(), eLCDNorthText);
    EXPECT_EQ(view.GetEastWidgetType(), eLCDEastNone);
    EXPECT_EQ(view.GetSouthWidgetType(), eLCDSouthText);
    for (const char* text : {view.GetNorthTextWidgetText(), view.GetNorthButtonWidgetText(), view.GetMidAreaText1(),
                             view.GetMidAreaText2(), view.GetSouthTextWidgetText(),
                             view.GetSouthButtonWidgetText()})
        EXPECT_STREQ(text, "");

    const char* longText = "ABCDEFGHIJKLMNOP";
    view.SetNorthTextWidgetText(longText);
    view.SetNorthButtonWidgetText(longText);
    view.SetMidAreaText1(longText);
    // One character over the limit of 6, so a bound that is off by one would show.
    view.SetMidAreaText2("1234567");
    view.SetSouthTextWidgetText(longText);
    view.SetSouthButtonWidgetText(longText);
    EXPECT_STREQ(view.GetNorthTextWidgetText(), "ABCDEFGH");
    EXPECT_STREQ(view.GetNorthButtonWidgetText(), "ABCDE");
    EXPECT_STREQ(view.GetMidAreaText1(), "ABCDEFGH");
    EXPECT_STREQ(view.GetMidAreaText2(), "123456");
    EXPECT_STREQ(view.GetSouthTextWidgetText(), "ABCDEFGH");
    EXPECT_STREQ(view.GetSouthButtonWidgetText(), "ABCDE");

    // A shorter text replaces the whole of a longer one; null empties the field.
    view.SetMidAreaText2("ab");
    EXPECT_STREQ(view.GetMidAreaText2(), "ab");
    view.SetMidAreaText1(nullptr);
    EXPECT_STREQ(view.GetMidAreaText1(), "");
}

} // namespace
