/*
 * Checks the ways an input configuration, 64 stereo flags for pairs of inputs, is written and read
 * back: as text, in a message, in a storage buffer and in a file. Most tests write a known set of
 * flags, read it into another object and compare the two. The rest feed in damaged data and
 * separate two outcomes: a bad version or a short message leaves the target as it was, while a bad
 * flag line counts as 0 and loading goes on.
 */
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"

#include "QZNet/Core/QZNetMessage.h"
#include "support/QZTestFixture.h"

#include <QFile>
#include <QTextStream>

namespace {
using cInputConfigurationTest = cTraceTest;

// Sets every third flag, 0, 3, 6 and so on up to 63, which is 22 flags and includes both ends of
// the array.
sInputConfigurationSettings Pattern()
{
    sInputConfigurationSettings s;
    for (int i = 0; i < 64; i += 3)
        s.mIPStereoConfiguration.mStereo[i] = 1;
    return s;
}
} // namespace

TEST_F(cInputConfigurationTest, DefaultTextFormAndRoundTrip)
{
    QString text;
    QTextStream out(&text);
    out << sInputConfigurationSettings();
    // The text form is the version, 1, on its own line and then one line for each flag, 65 lines
    // in all.
    QString expected = "1\n";
    for (int i = 0; i < 64; ++i)
        expected += "0\n";
    EXPECT_EQ(text, expected);

    QString patternText;
    QTextStream patternOut(&patternText);
    patternOut << Pattern();
    QTextStream in(&patternText);
    sInputConfigurationSettings back;
    in >> back;
    EXPECT_EQ(back, Pattern());
}

TEST_F(cInputConfigurationTest, FlagsCompareByteForByte)
{
    sInputConfigurationSettings a, b;
    b.mIPStereoConfiguration.mStereo[63] = 1;
    EXPECT_NE(a, b);
    EXPECT_TRUE(b.IsPairStereo(63));
    // An index past the last pair answers false instead of reading beyond the array.
    EXPECT_FALSE(b.IsPairStereo(64));
}

TEST_F(cInputConfigurationTest, MessageAndStorageForms)
{
    cQZNetMessage message;
    // The length is set before packing: 64 flags from offset 11 end at 75, which is also the
    // offset that packing and unpacking return.
    message.SetLength(75);
    EXPECT_EQ(Pattern().PackQZNetMessage(message, 11), 75);
    EXPECT_EQ(message.GetDataBufferUBYTE(11), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(12), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(14), 1);
    sInputConfigurationSettings back;
    EXPECT_EQ(back.UnpackQZNetMessage(message, 11), 75);
    EXPECT_EQ(back, Pattern());

    // Flag i travels at byte offset + i: a pattern that reads differently
    // backwards shows every byte in its place.
    sInputConfigurationSettings uneven;
    // Pattern() could not show a reversed order, because 63 - i is a multiple of 3 whenever i is.
    // Here flag 1 is set and its mirror, flag 62, is not.
    for (int i = 0; i < 64; ++i)
        uneven.mIPStereoConfiguration.mStereo[i] = static_cast<UBYTE>(i % 5 == 0 || i == 1);
    EXPECT_EQ(uneven.PackQZNetMessage(message, 11), 75);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(11 + i), uneven.mIPStereoConfiguration.mStereo[i]) << i;

    UBYTE storage[InputConfigurationCodec::kStorageSize];
    InputConfigurationCodec::ToStorage(Pattern(), storage);
    sInputConfigurationSettings fromStorage;
    InputConfigurationCodec::FromStorage(storage, fromStorage);
    EXPECT_EQ(fromStorage, Pattern());
}

TEST_F(cInputConfigurationTest, WrongVersionIsRefusedAndKeepsWhatWasStored)
{
    ExpectError("Invalid Version Number");
    ExpectError("Message too short");
    // A wrong version, an empty text, an empty first line and a word in place of the number are
    // all refused before any flag is stored.
    const QString bad[] = {"2\n1\n1\n", "", "\n1\n", "one\n1\n"};
    for (QString text : bad) {
        sInputConfigurationSettings stored = Pattern();
        QTextStream in(&text);
        EXPECT_FALSE(InputConfigurationCodec::ReadText(in, stored)) << text.toStdString();
        EXPECT_EQ(stored, Pattern());
    }
    // Only the low byte of the version counts.
    QString wrapped = "257\n1\n";
    QTextStream in(&wrapped);
    sInputConfigurationSettings read;
    // 257 is 0x101, so its low byte is 1, the accepted version.
    EXPECT_TRUE(InputConfigurationCodec::ReadText(in, read));
    EXPECT_TRUE(read.IsPairStereo(0));
    cQZNetMessage shortMessage;
    // One byte fewer than the 64 flags need. The message is refused as a whole, so the stored
    // flags do not change.
    shortMessage.SetLength(63);
    sInputConfigurationSettings stored = Pattern();
    stored.UnpackQZNetMessage(shortMessage, 0);
    EXPECT_EQ(stored, Pattern());
}

TEST_F(cInputConfigurationTest, MissingOrNonNumericFlagLinesStoreZeroAndTheRestLoads)
{
    // Every stored flag is set first, so a flag left as it was would show.
    sInputConfigurationSettings allStereo;
    for (UBYTE& flag : allStereo.mIPStereoConfiguration.mStereo)
        flag = 1;

    QString tenFlags = "1\n";
    for (int i = 0; i < 10; ++i)
        tenFlags += "1\n";
    sInputConfigurationSettings firstTen;
    for (int i = 0; i < 10; ++i)
        firstTen.mIPStereoConfiguration.mStereo[i] = 1;

    QString damaged = "1\n";
    // Each damaged line still uses up its place, so the flags after it keep their positions. "1x"
    // is not read as 1: the whole line has to be a number.
    for (int i = 0; i < 64; ++i)
        damaged += (i == 2 ? "x\n" : i == 5 ? "\n" : i == 7 ? "1x\n" : i == 9 ? "257\n" : "1\n");
    sInputConfigurationSettings damagedExpected = allStereo;
    damagedExpected.mIPStereoConfiguration.mStereo[2] = 0;
    damagedExpected.mIPStereoConfiguration.mStereo[5] = 0;
    damagedExpected.mIPStereoConfiguration.mStereo[7] = 0;
    damagedExpected.mIPStereoConfiguration.mStereo[9] = 1; // the low byte of 257

    const struct {
        QString mText;
        sInputConfigurationSettings mExpected;
    } cases[] = {{"1\n", sInputConfigurationSettings()}, {tenFlags, firstTen}, {damaged, damagedExpected}};
    for (const auto& c : cases) {
        QString text = c.mText;
        QTextStream in(&text);
        // Starting with all flags set shows that a text with only the version clears all 64, and
        // that ten flag lines clear the other 54.
        sInputConfigurationSettings stored = allStereo;
        EXPECT_TRUE(InputConfigurationCodec::ReadText(in, stored)) << text.toStdString();
        EXPECT_EQ(stored, c.mExpected) << text.toStdString();
    }

    const QString path = TempPath() + "/InputConfig.dat";
    {
        // The inner block closes the file, and so writes out its buffer, before Load opens the
        // same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tenFlags.toLatin1());
    }
    const auto loaded = InputConfigurationCodec::Load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, firstTen);
}

TEST_F(cInputConfigurationTest, FileThatCannotBeReadGivesNoConfiguration)
{
    ExpectError("Could not open input configuration file");
    const QString path = TempPath() + "/InputConfig.dat";
    // The file must not exist yet, so this test needs a TempPath() without the file of the same
    // name that the test above writes. Save then creates it.
    EXPECT_FALSE(InputConfigurationCodec::Load(path).has_value());
    ASSERT_TRUE(InputConfigurationCodec::Save(path, Pattern()));
    const auto loaded = InputConfigurationCodec::Load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, Pattern());
}
