/*
 * Pins down the two byte forms of the soft-key settings, the network message and the fixed-size
 * BBSRAM record, and how the factories read both back. The helpers at the top turn a setting into
 * bytes and bytes into a message, and FormCases pairs constructors with the bytes they must give,
 * so the first two tests share one table. Other tests feed hand-written bytes to a factory and
 * check what it returns, where the running position ends and whether the setting is reported
 * whole. Bad input is reported through the log, so a test names the expected text with ExpectError
 * or AllowError before the call that logs it.
 */
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SurfaceSoftSettingFactory.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

#include "QZNet/Core/QZNetMessage.h"
#include "support/QZTestFixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tSetting = std::unique_ptr<cSoftSetting>;

// The surface factory with the remote controllers' two functions, as their
// factories add them, so that every setting class can be read back by code.
class cAllFunctionsSettingFactory : public cSurfaceSoftSettingFactory
{
public:
    // Has to stay an override with the same signature, because FromQZNetMessage and FromBBSRAM are
    // inherited and reach these two classes only through this call.
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) override
    {
        // The layer 0 and the colour off are placeholders that the reader replaces with the bytes
        // it finds. The caller owns the returned object.
        if (function == eSoftFunctionLayerChange)
            return new cIPCtlrLayerSoftSetting(function, 0, eRGBLEDOff);
        if (function == eSoftFunctionLCDView)
            return new cIPCtlrLCDViewSoftSetting(function, eRGBLEDOff);
        // The two codes must be caught before this call: they are 19 and 20, which the base
        // factory logs as unknown and answers with an unused setting.
        return cSurfaceSoftSettingFactory::CreateBlankSoftSetting(function);
    }
};

// Returns a copy of the packed bytes, since the message and its buffer end with this function.
tBytes MessageBytes(const cSoftSetting& setting)
{
    cQZNetMessage message;
    // Sizes the message as well as filling it, so no SetLength is needed here; PackMessage on its
    // own needs a message that is already long enough.
    setting.SetLengthAndPackMessage(message);
    return tBytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Gives the whole slot and not just the bytes in use, so a comparison with Slot() also checks the
// tail.
tBytes RecordBytes(const cSoftSetting& setting)
{
    // The 0xAA fill makes an unwritten byte visible. For an unused setting the expected slot is
    // all zeros, so a writer that stored two bytes and left the rest alone would fail on the
    // third.
    tBytes record(cSoftSetting::kRecordSize, 0xAA);
    UWORD position = 0;
    setting.WriteToBBSRAM(record.data(), position, record.size());
    return record;
}

// The bytes followed by zeros to the end of a record slot.
tBytes Slot(tBytes bytes)
{
    // Every record listed in this file is shorter than a slot, so the resize only adds zeros; a
    // longer one would be cut without notice.
    bytes.resize(cSoftSetting::kRecordSize, 0);
    return bytes;
}

cQZNetMessage MessageOf(const tBytes& bytes)
{
    cQZNetMessage message;
    // The length is narrowed to UWORD, which is ample for the short messages built here.
    message.SetData(bytes.data(), static_cast<UWORD>(bytes.size()));
    return message;
}

// Appears as the bytes 0x01, 0x03 in the tables: channel type first, then number.
const sChannelStripKey kInput3(eInputChannelStrip, 3);

// One setting with its two expected encodings. A test that loops over these covers a new setting
// class as soon as a row is added.
struct sFormCase {
    const char* name;
    // Makes a new object on each call and passes ownership to the caller, so wrap the result in a
    // tSetting at once. It may be called repeatedly for the same row.
    std::function<cSoftSetting*()> make;
    // The full message form, whose length must also equal GetSizeofData().
    tBytes message;
    // Only the meaningful start of the record; Slot() adds the zeros up to kRecordSize.
    tBytes record;
};

// Returns the table by value, so each caller has its own rows and lambdas.
std::vector<sFormCase> FormCases()
{
    // A message holds function, base version, colour, class version and then the data; a record
    // leaves the versions out. Words are high byte first in a message and low byte first in a
    // record. Scene recall of 300, which is 0x012C, shows both: the message is 0D 01 02 01 then 01
    // 2C, and the record is 0D 02 then 2C 01.
    return {
        {"unused", [] { return new cUnusedSoftSetting(eRGBLEDOff); }, {0x00, 0x01, 0x00, 0x01}, {0x00, 0x00}},
        {"LCD view", [] { return new cIPCtlrLCDViewSoftSetting(eSoftFunctionLCDView, eRGBLEDWhite); },
         {0x14, 0x01, 0x07, 0x01}, {0x14, 0x07}},
        {"layer", [] { return new cIPCtlrLayerSoftSetting(eSoftFunctionLayerChange, 2, eRGBLEDYellow); },
         {0x13, 0x01, 0x03, 0x01, 0x02}, {0x13, 0x03, 0x02}},
        {"scene go", [] { return new cSceneGoSoftSetting(true, eRGBLEDGreen); }, {0x10, 0x01, 0x02, 0x01, 0x01},
         {0x10, 0x02, 0x01}},
        {"scene select", [] { return new cSceneSelectSoftSetting(eSceneSelectPrevious, eRGBLEDYellow); },
         {0x11, 0x01, 0x03, 0x01, 0x01}, {0x11, 0x03, 0x01}},
        {"scene recall", [] { return new cSceneRecallSoftSetting(300, eRGBLEDGreen); },
         {0x0D, 0x01, 0x02, 0x01, 0x01, 0x2C}, {0x0D, 0x02, 0x2C, 0x01}},
        {"PAFL clear", [] { return new cPAFLClearSoftSetting(3, true, eRGBLEDYellow); },
         {0x0F, 0x01, 0x03, 0x02, 0x03, 0x01}, {0x0F, 0x03, 0x03, 0x01}},
        {"tap tempo", [] { return new cTapTempoSoftSetting(false, 5, false, eRGBLEDYellow); },
         {0x0C, 0x01, 0x03, 0x01, 0x00, 0x05, 0x00}, {0x0C, 0x03, 0x00, 0x05, 0x00}},
        {"custom MIDI", [] { return new cCustomMIDISoftSetting({0x90, 0x3C, 0x7F}, {0x80, 0x3C}, eRGBLEDRed); },
         {0x0E, 0x01, 0x01, 0x01, 0x03, 0x90, 0x3C, 0x7F, 0x02, 0x80, 0x3C},
         {0x0E, 0x01, 0x0E, 0x03, 0x90, 0x3C, 0x7F, 0x02, 0x80, 0x3C}},
        {"mute", [] { return new cChannelBasedSoftSetting(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 5), eRGBLEDGreen); },
         {0x02, 0x01, 0x02, 0x01, 0x01, 0x05}, {0x02, 0x02, 0x01, 0x05}},
        {"mute group",
         [] { return new cChannelBasedSoftSetting(eSoftFunctionMuteGroup, sChannelStripKey(eDCAChannelStrip, 24), eRGBLEDGreen); },
         {0x15, 0x01, 0x02, 0x01, 0x0D, 0x18}, {0x15, 0x02, 0x0D, 0x18}},
        {"level", [] { return new cLevelSoftSetting(eSoftFunctionLevelUp, kInput3, 0, 0x8A00, eRGBLEDGreen); },
         {0x07, 0x01, 0x02, 0x01, 0x01, 0x03, 0x01, 0x00, 0x00, 0x8A, 0x00},
         {0x07, 0x02, 0x01, 0x03, 0x00, 0x00, 0x00, 0x8A}},
        {"send level",
         [] {
             // A derived class puts a version of its own before its data. Here 01 03 is the
             // channel after the version at index 3, then a version 01 leads the words 58 00 and
             // 8A 00, and another 01 leads the destination 04 01. The record keeps the same order
             // without these version bytes.
             return new cSendLevelSoftSetting(eSoftFunctionSendLevelUp, kInput3, sChannelStripKey(eMonoAuxChannelStrip, 1),
                                              0x5800, 0x8A00, eRGBLEDBlue);
         },
         {0x09, 0x01, 0x04, 0x01, 0x01, 0x03, 0x01, 0x58, 0x00, 0x8A, 0x00, 0x01, 0x04, 0x01},
         {0x09, 0x04, 0x01, 0x03, 0x00, 0x58, 0x00, 0x8A, 0x04, 0x01}},
        {"PAFL", [] { return new cPAFLSoftSetting(sChannelStripKey(eFXReturnChannelStrip, 2), eRGBLEDYellow, 4, false); },
         {0x05, 0x01, 0x03, 0x01, 0x0C, 0x02, 0x02, 0x04, 0x00}, {0x05, 0x03, 0x0C, 0x02, 0x04, 0x00}},
        {"PAFL combination",
         [] { return new cPAFLComboSoftSetting(sChannelStripKey(eInputChannelStrip, 7), ePAFLComboMixOnly, eRGBLEDYellow, 0, true); },
         {0x06, 0x01, 0x03, 0x01, 0x01, 0x07, 0x02, 0x01, 0x00, 0x01}, {0x06, 0x03, 0x01, 0x07, 0x01, 0x00, 0x01}},
        {"PAFL combination with scene",
         [] {
             // The scene argument selects function 18 in place of 6. Its two bytes differ, so a
             // swap would show: 0x0102 is 01 02 at the end of the message and 02 01 at the end of
             // the record.
             return new cPAFLComboSoftSetting(sChannelStripKey(eInputChannelStrip, 7), ePAFLComboSelectOnly, 0x0102,
                                              eRGBLEDMagenta, 1, false);
         },
         {0x12, 0x01, 0x05, 0x01, 0x01, 0x07, 0x02, 0x02, 0x01, 0x00, 0x01, 0x02},
         {0x12, 0x05, 0x01, 0x07, 0x02, 0x01, 0x00, 0x02, 0x01}},
    };
}

using cSoftSettingsTest = cTraceTest;
} // namespace

// Takes each row through both forms and back, then through a copy. Reading is checked against the
// literal bytes and not against what the setting just wrote, so a matching mistake in writer and
// reader cannot cancel out.
TEST_F(cSoftSettingsTest, EverySettingPacksItsMessageAndRecordBytesAndReadsThemBack)
{
    // The plain surface factory would not do here, because the table has rows for the layer and
    // LCD view functions.
    cAllFunctionsSettingFactory factory;
    for (const sFormCase& c : FormCases()) {
        SCOPED_TRACE(c.name);
        const tSetting setting(c.make());
        EXPECT_EQ(setting->GetSizeofData(), c.message.size());
        EXPECT_EQ(MessageBytes(*setting), c.message);
        EXPECT_EQ(RecordBytes(*setting), Slot(c.record));

        cQZNetMessage message = MessageOf(c.message);
        const tSetting fromMessage(factory.FromQZNetMessage(message));
        // Stops the test on null, since the lines below dereference the pointer.
        ASSERT_TRUE(fromMessage);
        EXPECT_TRUE(*fromMessage == *setting);
        // Checked separately because equality of PAFL settings ignores the colour.
        EXPECT_EQ(fromMessage->GetLEDColour(), setting->GetLEDColour());
        EXPECT_EQ(MessageBytes(*fromMessage), c.message);

        tBytes record = Slot(c.record);
        const tSetting fromRecord(factory.FromBBSRAM(record.data()));
        EXPECT_TRUE(*fromRecord == *setting);
        // Writing the restored setting again catches a field that the record reader lost but
        // operator== does not look at.
        EXPECT_EQ(RecordBytes(*fromRecord), Slot(c.record));

        const tSetting copy(setting->CreateNewCopy());
        EXPECT_EQ(copy->GetFunction(), setting->GetFunction());
        EXPECT_EQ(MessageBytes(*copy), c.message);
    }
}

// Covers what one message per setting cannot: PackMessage and the reader must both advance the
// position by exactly one setting. A slip of a single byte would make the next setting start on
// the wrong function code.
TEST_F(cSoftSettingsTest, SettingsConcatenatedInOneMessageReadAtARunningPosition)
{
    const std::vector<sFormCase> cases = FormCases();
    UWORD total = 0;
    for (const sFormCase& c : cases)
        total = static_cast<UWORD>(total + c.message.size());
    cQZNetMessage message;
    // PackMessage writes into a buffer of given size, so the whole length is set first. The rows
    // add up to 121 bytes, and the position must finish there.
    message.SetLength(total);
    UWORD position = 0;
    for (const sFormCase& c : cases)
        tSetting(c.make())->PackMessage(message, position);
    EXPECT_EQ(position, total);

    cAllFunctionsSettingFactory factory;
    position = 0;
    for (const sFormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UWORD start = position;
        // Starts as false so that the later check proves the factory set it.
        bool whole = false;
        const tSetting read(factory.FromQZNetMessage(message, position, &whole));
        ASSERT_TRUE(read);
        EXPECT_TRUE(whole);
        // The first rows take 4, 4 and 5 bytes, so the reads begin at 0, 4, 8 and 13.
        EXPECT_EQ(position - start, c.message.size());
        EXPECT_TRUE(*read == *tSetting(c.make()));
    }
}

// Type 9 is translated to eMainChannelStrip while a message is unpacked, and the channel number is
// kept. The record reader does no such translation.
TEST_F(cSoftSettingsTest, RetiredMainStripTypeReadsAsMainFromMessagesOnly)
{
    cSurfaceSoftSettingFactory factory;
    cQZNetMessage mute = MessageOf({0x02, 0x01, 0x02, 0x01, 0x09, 0x01});
    // The cast below relies on function 2 producing a cChannelBasedSoftSetting.
    const tSetting channel(factory.FromQZNetMessage(mute));
    EXPECT_EQ(static_cast<const cChannelBasedSoftSetting&>(*channel).GetChannel(), sChannelStripKey(eMainChannelStrip, 1));

    // A send level holds two channel keys, at indexes 4 and 12, and both carry type 9 here, so the
    // translation has to be applied to the destination as well as the source.
    cQZNetMessage send = MessageOf({0x0A, 0x01, 0x04, 0x01, 0x09, 0x00, 0x01, 0, 0, 0x80, 0, 0x01, 0x09, 0x00});
    const tSetting sendLevel(factory.FromQZNetMessage(send));
    const auto& s = static_cast<const cSendLevelSoftSetting&>(*sendLevel);
    EXPECT_EQ(s.GetChannel(), sChannelStripKey(eMainChannelStrip, 0));
    EXPECT_EQ(s.GetDestination(), sChannelStripKey(eMainChannelStrip, 0));

    tBytes record = Slot({0x02, 0x02, 0x09, 0x01});
    const tSetting fromRecord(factory.FromBBSRAM(record.data()));
    // The stored type comes back as the raw 9, so code that reads records must be ready to meet
    // that value.
    EXPECT_EQ(static_cast<const cChannelBasedSoftSetting&>(*fromRecord).GetChannel().mType, 9);
}

// The version byte decides how many bytes follow. Version 2 ends the PAFL data with a follow byte;
// for version 1 the reader must not consume one, or it would run into the next setting in the
// message.
TEST_F(cSoftSettingsTest, VersionOnePAFLFormsHaveNoFollowByteAndReadItAsFalse)
{
    cSurfaceSoftSettingFactory factory;
    // The version under test is the 0x01 at index 6 in the first and third rows and at index 3 in
    // the second. In the third row it is followed by combination 0, PAFL 6 and the scene 00 0C,
    // which is 12.
    struct {
        tBytes bytes;
        UBYTE pafl;
    } cases[] = {
        {{0x05, 0x01, 0x03, 0x01, 0x01, 0x02, 0x01, 0x07}, 7},
        {{0x0F, 0x01, 0x03, 0x01, 0x04}, 4},
        {{0x12, 0x01, 0x03, 0x01, 0x01, 0x02, 0x01, 0x00, 0x06, 0x00, 0x0C}, 6},
    };
    for (const auto& c : cases) {
        cQZNetMessage message = MessageOf(c.bytes);
        UWORD position = 0;
        bool whole = false;
        const tSetting read(factory.FromQZNetMessage(message, position, &whole));
        ASSERT_TRUE(read);
        EXPECT_TRUE(whole);
        // Shows that no extra byte was taken for the absent field.
        EXPECT_EQ(position, c.bytes.size());
        if (auto* pafl = dynamic_cast<cPAFLSoftSetting*>(read.get())) {
            EXPECT_EQ(pafl->GetPAFLNumber(), c.pafl);
            EXPECT_FALSE(pafl->GetFollowSurface());
        } else if (auto* clear = dynamic_cast<cPAFLClearSoftSetting*>(read.get())) {
            EXPECT_EQ(clear->GetPAFLNumber(), c.pafl);
            EXPECT_FALSE(clear->GetFollowSurface());
        } else {
            // The cast is to a reference, so a setting of some other class throws std::bad_cast
            // and fails the test instead of being skipped.
            auto& combo = dynamic_cast<cPAFLComboSoftSetting&>(*read);
            EXPECT_EQ(combo.GetPAFLNumber(), c.pafl);
            EXPECT_EQ(combo.GetSceneNumber(), 12);
            EXPECT_FALSE(combo.GetFollowSurface());
        }
    }
}

// When a version or length is not understood, the reader stops just after the byte that told it
// so, because it cannot know the layout of what follows. The caller still gets a setting, and only
// the whole flag says that it is incomplete.
TEST_F(cSoftSettingsTest, UnknownVersionsStopTheReaderWhereTheyAre)
{
    cSurfaceSoftSettingFactory factory;
    // stopsAt is the index of the offending byte plus one. In the second row the level version 3
    // sits at index 6, so the position ends at 7; in the last the press length 16 sits at index 4,
    // so it ends at 5.
    struct {
        tBytes bytes;
        const char* log;
        UWORD stopsAt;
    } cases[] = {
        // A base version mismatch leaves the colour unread.
        {{0x02, 0x02, 0x03, 0x01, 0x01, 0x05}, "Version number mismatch, Version  = 2", 2},
        {{0x07, 0x01, 0x02, 0x01, 0x01, 0x03, 0x03, 0x00, 0x00, 0x8A, 0x00}, "Version number mismatch, Version  = 3", 7},
        {{0x05, 0x01, 0x03, 0x01, 0x01, 0x02, 0x03, 0x07, 0x00}, "Version number mismatch, Version  = 3", 7},
        {{0x0E, 0x01, 0x01, 0x02, 0x00, 0x00}, "Invalid Version: 2", 4},
        {{0x0E, 0x01, 0x01, 0x01, 0x10, 0x00}, "Length 16 greater max allowed MIDI string length", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        ExpectError(c.log);
        cQZNetMessage message = MessageOf(c.bytes);
        UWORD position = 0;
        // Starts as true, so the check for false proves that the factory wrote to it.
        bool whole = true;
        const tSetting read(factory.FromQZNetMessage(message, position, &whole));
        ASSERT_TRUE(read); // the setting is still used as read
        EXPECT_FALSE(whole);
        EXPECT_EQ(position, c.stopsAt);
        VerifyAndClearErrors();
    }
    // The custom MIDI reader clears its strings before it reads them.
    cCustomMIDISoftSetting midi({0x90}, {0x80}, eRGBLEDRed);
    cQZNetMessage message = MessageOf({0x0E, 0x01, 0x01, 0x01, 0x10, 0x00});
    UWORD position = 0;
    ExpectError("Length 16 greater max allowed MIDI string length");
    // Called directly on a setting that already holds strings. A blank from the factory starts
    // with empty ones and could not show that they were cleared.
    EXPECT_EQ(midi.UnpackMessage(message, position), cSoftSetting::eReadStopped);
    EXPECT_TRUE(midi.GetPressString().empty());
    EXPECT_TRUE(midi.GetReleaseString().empty());
}

// Differs from an unknown version: here the bytes run out, so the result is null and the position
// does not move. A caller must therefore test the pointer before using it.
TEST_F(cSoftSettingsTest, MessageShorterThanItsLayoutIsRefused)
{
    cSurfaceSoftSettingFactory factory;
    const tBytes level = {0x07, 0x01, 0x02, 0x01, 0x01, 0x03, 0x01, 0x00, 0x00, 0x8A, 0x00};
    AllowError("Soft setting message too short");
    AllowError("Soft setting refused");
    // Tries each proper prefix of the 11-byte message, from 0 to 10 bytes, so the cut falls inside
    // the base, the channel and the level words in turn.
    for (size_t length = 0; length < level.size(); ++length) {
        SCOPED_TRACE(length);
        cQZNetMessage message = MessageOf(tBytes(level.begin(), level.begin() + length));
        UWORD position = 0;
        EXPECT_EQ(factory.FromQZNetMessage(message, position), nullptr);
        EXPECT_EQ(position, 0);
    }
    // Custom MIDI lengths that promise more bytes than the message holds.
    cQZNetMessage midi = MessageOf({0x0E, 0x01, 0x01, 0x01, 0x05, 0x90, 0x3C});
    // The press length claims 5 bytes while only 90 3C follow. The length is within the limit of
    // 15, so it is the message size that must stop the read.
    EXPECT_EQ(factory.FromQZNetMessage(midi), nullptr);
    EXPECT_GT(ErrorCount("Soft setting refused"), 0);
}

// The longest strings allowed are 15 bytes each. The record then takes 3 leading bytes, a length
// with 15 bytes and another length with 15 bytes, 35 in all, so there is no room for a longer
// string or another field.
TEST_F(cSoftSettingsTest, FullCustomMIDIRecordFillsTheSlotExactly)
{
    const tBytes press(15, 0x91);
    const tBytes release(15, 0x81);
    cCustomMIDISoftSetting setting(press, release, eRGBLEDCyan);
    // The message form is one byte longer than the record: 4 leading bytes plus 16 plus 16.
    EXPECT_EQ(setting.GetSizeofData(), 36);
    // The writer compares the message size of 36 with the 35 bytes it is given and logs the
    // difference, yet it still writes the complete record, as the checks below show.
    ExpectError("GetSizeofData = 36,  Size = 35");
    tBytes record(cSoftSetting::kRecordSize, 0xAA);
    UWORD position = 0;
    setting.WriteToBBSRAM(record.data(), position, record.size());
    EXPECT_EQ(position, 35);
    EXPECT_EQ(record[34], 0x81);
    // The press length is at index 3 and the press bytes at 4 to 18, which puts the release length
    // at 19 and the last release byte at 34.
    EXPECT_EQ(record[4 + 15], 15); // the release length

    cSurfaceSoftSettingFactory factory;
    const tSetting read(factory.FromBBSRAM(record.data()));
    EXPECT_TRUE(*read == setting);

    // A record length beyond 15 stops the reader with the strings as they were.
    record[3] = 16;
    ExpectError("Length 16 greater max allowed MIDI string length");
    // A record reader that stops still returns a setting. Its strings are those of the blank,
    // hence empty.
    const tSetting bad(factory.FromBBSRAM(record.data()));
    EXPECT_TRUE(static_cast<cCustomMIDISoftSetting&>(*bad).GetPressString().empty());
}

// Fixes what operator== looks at, which differs from class to class. Code that uses it to detect a
// change will not notice a new colour on a PAFL key.
TEST_F(cSoftSettingsTest, EqualityRules)
{
    const sChannelStripKey channel(eInputChannelStrip, 1);
    // PAFL keys ignore the colour; other keys compare it.
    EXPECT_TRUE(cPAFLSoftSetting(channel, eRGBLEDRed, 2, true) == cPAFLSoftSetting(channel, eRGBLEDBlue, 2, true));
    // The colour is the same on both sides, so the PAFL number alone, 2 against 3, makes them
    // differ.
    EXPECT_FALSE(cPAFLSoftSetting(channel, eRGBLEDRed, 2, true) == cPAFLSoftSetting(channel, eRGBLEDRed, 3, true));
    EXPECT_TRUE(cTapTempoSoftSetting(true, 0, true, eRGBLEDRed) != cTapTempoSoftSetting(true, 0, true, eRGBLEDBlue));
    EXPECT_TRUE(cTapTempoSoftSetting(true, 0, true, eRGBLEDRed) == cTapTempoSoftSetting(true, 0, true, eRGBLEDRed));
    // A combination key of function 18 with no scene matches one of function 6.
    EXPECT_TRUE(cPAFLComboSoftSetting(channel, ePAFLComboMixOnly, eRGBLEDRed, 1, false) ==
                cPAFLComboSoftSetting(channel, ePAFLComboMixOnly, 0xFFFF, eRGBLEDBlue, 1, false));
    // With a real scene on one side only, the match is gone. The value for no scene is 0xFFFF and
    // not 0.
    EXPECT_FALSE(cPAFLComboSoftSetting(channel, ePAFLComboMixOnly, eRGBLEDRed, 1, false) ==
                 cPAFLComboSoftSetting(channel, ePAFLComboMixOnly, 5, eRGBLEDRed, 1, false));
    // Different classes never match, even on equal bytes of the base.
    EXPECT_FALSE(cLevelSoftSetting(eSoftFunctionLevelUp, channel, 0, 1, eRGBLEDGreen) ==
                 cLevelSoftSetting(eSoftFunctionLevelUp, channel, 0, 2, eRGBLEDGreen));
    EXPECT_FALSE(cChannelBasedSoftSetting(eSoftFunctionMute, channel, eRGBLEDGreen) ==
                 cUnusedSoftSetting(eRGBLEDGreen));
    EXPECT_TRUE(cCustomMIDISoftSetting({1, 2}, {3}, eRGBLEDRed) == cCustomMIDISoftSetting({1, 2}, {3}, eRGBLEDRed));
    // The release strings share their first byte, so the length has to count as well.
    EXPECT_FALSE(cCustomMIDISoftSetting({1, 2}, {3}, eRGBLEDRed) == cCustomMIDISoftSetting({1, 2}, {3, 4}, eRGBLEDRed));
}

// One class serves functions 6 and 18, and the constructor with a scene selects 18. A copy made
// through the wrong constructor would change the function or lose the scene.
TEST_F(cSoftSettingsTest, CopyOfACombinationKeepsItsFunction)
{
    const sChannelStripKey channel(eMonoAuxChannelStrip, 2);
    const cPAFLComboSoftSetting six(channel, ePAFLComboSelectOnly, eRGBLEDRed, 2, false);
    const tSetting sixCopy(six.CreateNewCopy());
    EXPECT_EQ(sixCopy->GetFunction(), eSoftFunctionSelMixPAFL);
    // Equality lets function 6 match function 18 without a scene, so the bytes are compared to
    // make the check strict.
    EXPECT_EQ(MessageBytes(*sixCopy), MessageBytes(six));

    const cPAFLComboSoftSetting eighteen(channel, ePAFLComboSelectOnly, 42, eRGBLEDRed, 2, false);
    const tSetting eighteenCopy(eighteen.CreateNewCopy());
    EXPECT_EQ(eighteenCopy->GetFunction(), eSoftFunctionSelMixPAFLScene);
    EXPECT_EQ(static_cast<cPAFLComboSoftSetting&>(*eighteenCopy).GetSceneNumber(), 42);
}

// Constructors report a bad argument in the log and do not throw, so the caller gets an object
// either way. Channel and scene values are kept as given, while a MIDI string that is too long is
// left empty.
TEST_F(cSoftSettingsTest, ConstructorTestsLogAndStillMakeTheSetting)
{
    ExpectError("Cannot create mute group soft setting on a non-DCA Channel type");
    // The number 24 is one that a mute group accepts, so only the channel type is wrong here. The
    // next case has the right type and the wrong number, 23, which gives the other message.
    cChannelBasedSoftSetting onInput(eSoftFunctionMuteGroupOn, sChannelStripKey(eInputChannelStrip, 24), eRGBLEDGreen);
    EXPECT_EQ(onInput.GetFunction(), eSoftFunctionMuteGroupOn);
    ExpectError("Cannot create mute group soft setting on a non-mute group channel");
    cChannelBasedSoftSetting onDCA(eSoftFunctionMuteGroup, sChannelStripKey(eDCAChannelStrip, 23), eRGBLEDGreen);
    // A mute on any DCA is fine.
    cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eDCAChannelStrip, 3), eRGBLEDGreen);
    VerifyAndClearErrors();

    ExpectError("Scene exceeds maximum");
    EXPECT_EQ(cSceneRecallSoftSetting(500, eRGBLEDGreen).GetSceneNumber(), 500);
    VerifyAndClearErrors();

    ExpectError("Press length 16 greater max allowed MIDI string length");
    cCustomMIDISoftSetting longPress(tBytes(16, 1), {2}, eRGBLEDRed);
    // The press string is checked first, and a failure there drops the valid release string {2}
    // too. In the opposite case below, the press string {1} is already stored and stays.
    EXPECT_TRUE(longPress.GetPressString().empty());
    EXPECT_TRUE(longPress.GetReleaseString().empty());
    ExpectError("Release length 16 greater max allowed MIDI string length");
    cCustomMIDISoftSetting longRelease({1}, tBytes(16, 2), eRGBLEDRed);
    EXPECT_EQ(longRelease.GetPressString(), tBytes{1});
    EXPECT_TRUE(longRelease.GetReleaseString().empty());
}

// A blank fixes the class, the default colour and the current version bytes for its function code.
// Changing a version in a setting class therefore shows up here as well as in FormCases.
TEST_F(cSoftSettingsTest, BlankSettingsOfEveryFunction)
{
    cSurfaceSoftSettingFactory surface;
    cSoftSettingFactoryBase base;
    // Function, message bytes of the blank setting.
    const struct {
        int function;
        tBytes message;
    } cases[] = {
        {0, {0x00, 0x01, 0x00, 0x01}},
        {1, {0x01, 0x01, 0x02, 0x01, 0x00, 0x00}},
        {2, {0x02, 0x01, 0x02, 0x01, 0x00, 0x00}},
        {3, {0x03, 0x01, 0x02, 0x01, 0x00, 0x00}},
        {4, {0x04, 0x01, 0x02, 0x01, 0x00, 0x00}},
        {5, {0x05, 0x01, 0x03, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00}},
        {6, {0x06, 0x01, 0x03, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}},
        {7, {0x07, 0x01, 0x02, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {8, {0x08, 0x01, 0x02, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {9, {0x09, 0x01, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}},
        {10, {0x0A, 0x01, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}},
        {11, {0x0B, 0x01, 0x02, 0x01, 0x00, 0x00}},
        {12, {0x0C, 0x01, 0x03, 0x01, 0x01, 0x00, 0x01}},
        {13, {0x0D, 0x01, 0x02, 0x01, 0x00, 0x00}},
        {14, {0x0E, 0x01, 0x01, 0x01, 0x00, 0x00}},
        {15, {0x0F, 0x01, 0x03, 0x02, 0x00, 0x00}},
        {16, {0x10, 0x01, 0x02, 0x01, 0x00}},
        {17, {0x11, 0x01, 0x03, 0x01, 0x00}},
        {18, {0x12, 0x01, 0x03, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {21, {0x15, 0x01, 0x02, 0x01, 0x0D, 0x18}},
        {22, {0x16, 0x01, 0x02, 0x01, 0x0D, 0x18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        const tSetting blank(surface.CreateBlankSoftSetting(static_cast<eSoftFunction>(c.function)));
        EXPECT_EQ(MessageBytes(*blank), c.message);
    }
    // The surface's own functions are unknown to the base factory, like the
    // remote controllers' and any code past the table.
    for (int function : {3, 4, 6, 16, 17, 18, 19, 20, 23, 255}) {
        SCOPED_TRACE(function);
        ExpectError("Unknown Softkey function: " + std::to_string(function));
        const tSetting blank(base.CreateBlankSoftSetting(static_cast<eSoftFunction>(function)));
        // The blank for an unknown code carries function 0 and not the code asked for; it is the
        // readers that put the code back.
        EXPECT_EQ(MessageBytes(*blank), (tBytes{0x00, 0x01, 0x00, 0x01}));
        VerifyAndClearErrors();
    }
}

// Keeping the code means that a setting this factory cannot interpret can still be told apart from
// a key with nothing assigned.
TEST_F(cSoftSettingsTest, UnknownFunctionsReadAsUnassignedKeepingTheirCode)
{
    cSurfaceSoftSettingFactory factory;
    tBytes zero(cSoftSetting::kRecordSize, 0);
    const tSetting unused(factory.FromBBSRAM(zero.data()));
    // A slot of zeros therefore reads as an unassigned key with its LED off.
    EXPECT_TRUE(*unused == cUnusedSoftSetting(eRGBLEDOff));

    ExpectError("Unknown Softkey function: 30");
    ExpectError("mFunction = 30");
    tBytes record = Slot({30, 0x05});
    const tSetting fromRecord(factory.FromBBSRAM(record.data()));
    // The record supplies both values: 30 is the function and 0x05 the colour, eRGBLEDMagenta.
    EXPECT_EQ(fromRecord->GetFunction(), 30);
    EXPECT_EQ(fromRecord->GetLEDColour(), eRGBLEDMagenta);
    VerifyAndClearErrors();

    ExpectError("Unknown Softkey function: 30");
    cQZNetMessage message = MessageOf({30, 0x01, 0x05, 0x01, 0x99});
    UWORD position = 0;
    bool whole = true;
    const tSetting fromMessage(factory.FromQZNetMessage(message, position, &whole));
    ASSERT_TRUE(fromMessage);
    EXPECT_EQ(fromMessage->GetFunction(), 30);
    // Function, base version, colour and class version are read, and 0x99 is left. The length of
    // an unknown function's data cannot be known, so the setting is reported as not whole.
    EXPECT_EQ(position, 4);
    EXPECT_FALSE(whole);
}

// The block reader is stricter than the single one: a setting that would be returned as incomplete
// there refuses the block here. On refusal neither the position nor the caller's vector changes,
// so the caller can go on with its old settings.
TEST_F(cSoftSettingsTest, BlockIsReadWholeOrRefusedWhole)
{
    cSurfaceSoftSettingFactory factory;
    const tSetting first(new cSceneRecallSoftSetting(7, eRGBLEDGreen));
    const tSetting second(new cPAFLSoftSetting(kInput3, eRGBLEDYellow, 1, false));
    const tSetting third(new cUnusedSoftSetting(eRGBLEDOff));
    cQZNetMessage message;
    // The sizes are 2 for the header, then 6, 9 and 4, which makes 21 bytes with 19 of them for
    // settings.
    message.SetLength(2 + first->GetSizeofData() + second->GetSizeofData() + third->GetSizeofData());
    message.SetDataBufferUWORD(0xBEEF, 0); // a header the caller owns
    // Skips the header; the block reader likewise starts at the position it is handed and not at
    // 0.
    UWORD position = 2;
    first->PackMessage(message, position);
    second->PackMessage(message, position);
    third->PackMessage(message, position);

    std::vector<tSetting> settings;
    position = 2;
    ASSERT_TRUE(factory.FromQZNetMessageBlock(message, position, 3, settings));
    EXPECT_EQ(position, message.GetLength());
    ASSERT_EQ(settings.size(), 3u);
    EXPECT_TRUE(*settings[0] == *first);
    EXPECT_TRUE(*settings[1] == *second);
    EXPECT_TRUE(*settings[2] == *third);

    // Counts that promise more settings than the data can hold are refused
    // before any setting is read.
    settings.clear();
    // A marker in an unusual colour, there to show that a refused block leaves the caller's vector
    // as it was.
    settings.emplace_back(new cUnusedSoftSetting(eRGBLEDRed));
    position = 2;
    // The smallest setting takes 4 bytes, so 52 of them would need 208. The count is tested
    // against the bytes after the position, 19, and not against the full message length of 21.
    ExpectError("Soft setting block refused: 52 settings cannot fit in 19 bytes");
    EXPECT_FALSE(factory.FromQZNetMessageBlock(message, position, 52, settings));
    EXPECT_EQ(position, 2);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]->GetLEDColour(), eRGBLEDRed);
    VerifyAndClearErrors();

    // A count that fits the minimum size but not the real settings.
    ExpectError("Soft setting block refused: setting 4 of 4 cannot be read");
    AllowError("Soft setting refused");
    AllowError("Soft setting message too short");
    EXPECT_FALSE(factory.FromQZNetMessageBlock(message, position, 4, settings));
    EXPECT_EQ(position, 2);
    VerifyAndClearErrors();

    // A setting in the middle that cannot be read refuses the whole block.
    const UWORD pafl = static_cast<UWORD>(2 + first->GetSizeofData());
    // Each pair is an offset and the value put there: an unknown function code, an unknown base
    // version and an unknown PAFL version. All three stop the reader partway through the setting,
    // so the start of the third one could no longer be found.
    for (const auto& damage : std::vector<std::pair<int, UBYTE>>{{0, 23}, {1, 2}, {6, 7}}) {
        cQZNetMessage bad = message;
        bad.SetDataBufferUBYTE(damage.second, pafl + damage.first);
        AllowError("Unknown Softkey function");
        AllowError("Version number mismatch");
        ExpectError("Soft setting block refused: setting 2 of 3 cannot be read");
        // Set again for each pass so that the check after the call does not depend on the pass
        // before.
        position = 2;
        EXPECT_FALSE(factory.FromQZNetMessageBlock(bad, position, 3, settings));
        EXPECT_EQ(position, 2);
        EXPECT_EQ(settings.size(), 1u);
        VerifyAndClearErrors();
    }
}
