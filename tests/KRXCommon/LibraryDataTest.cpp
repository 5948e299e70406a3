/*
 * Checks how a library record is written and read in three forms: the labelled text of the stream
 * operators, the older unlabelled text and the network message. The helpers turn a record into
 * lines and text into a record, so the text tests can count lines and compare results. Failure
 * tests name the expected log before the call that causes it, then usually check that the record
 * or message kept its earlier content. The last tests cover keys, the number of data blocks per
 * type and the conversion of a byte to a location.
 */
#include "KRX/KRXCommon/Surface/LibraryData.h"

#include "QZNet/Core/QZNetMessage.h"
#include "support/QZTestFixture.h"

#include <QStringList>
#include <QTextStream>

namespace {
// split() leaves one empty element behind the final line feed; dropping it makes the list size
// equal the number of lines. Empty data lines within the text stay, so fixed indexes keep working.
QStringList LibraryDataLines(const cLibraryData& data)
{
    QString text;
    QTextStream stream(&text);
    stream << data;
    QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.last(), QString()); // every line ends with a line feed
    lines.removeLast();
    return lines;
}

// Starts from a placeholder name and an invalid type, so a read that changed nothing shows in the
// result. The text form holds no location, so the caller's choice is what the key keeps.
cLibraryData LibraryDataRead(const QString& text, eLibraryLocation location = eLibraryLocationUser)
{
    cLibraryData data(QStringLiteral("NoNameSetYet"), location, eLibraryTypeInvalid);
    QString copy = text;
    QTextStream stream(&copy);
    stream >> data;
    return data;
}
} // namespace

class LibraryDataTest : public cTraceTest
{
};

TEST_F(LibraryDataTest, TextFormLineByLine)
{
    cLibraryData vocal(QStringLiteral("Vocal"), eLibraryLocationUser, eLibraryTypeComp);
    // Bytes are written in hex without leading zeros, each with a comma behind it: 0x01, 0xA0,
    // 0x00 become 1,a0,0, on one line.
    QList<UBYTE> bytes = {0x01, 0xA0, 0x00};
    vocal.AddLibraryData(bytes, eLibraryObjectCompressor);
    EXPECT_EQ(LibraryDataLines(vocal), (QStringList{"[Library Data Version]", "2", "[Comp]", "Vocal", "2",
                                                    "[Library Object Compressor]", "6", "1,a0,0,"}));

    cLibraryData gate(QStringLiteral("G"), eLibraryLocationFactory, eLibraryTypeGate);
    const QStringList gateLines = LibraryDataLines(gate);
    // The first five lines are the header, so mid(5) starts at the data blocks. A block without
    // bytes still writes its label, its number and an empty line, which keeps three lines per
    // block.
    EXPECT_EQ(gateLines.mid(5), (QStringList{"[Library Object Gate]", "3", "", "[Library Object Gate Sidechain]", "4", ""}));
    const QStringList ballistics = LibraryDataLines(cLibraryData(QStringLiteral("B"), eLibraryLocationUser,
                                                                 eLibraryTypeBallistics));
    // Type and object numbers are hex as well: type 10 is written as a, object 14 as e.
    EXPECT_EQ(ballistics[4], "a");
    EXPECT_EQ(ballistics[6], "e");
    const QStringList input = LibraryDataLines(cLibraryData(QStringLiteral("I"), eLibraryLocationUser,
                                                            eLibraryTypeInput));
    // Eleven blocks of three lines follow the header. Block 10 starts at 5 + 30 and its number is
    // one line further on, d for object 13; block 9 holds object 12.
    ASSERT_EQ(input.size(), 5 + 33);
    EXPECT_EQ(input[5 + 30 + 1], "d");
    EXPECT_EQ(input[5 + 27 + 1], "c");
}

TEST_F(LibraryDataTest, SeveralLibrariesReadBackFromOneStream)
{
    cLibraryData mix(QStringLiteral("Monitor"), eLibraryLocationUser, eLibraryTypeMix);
    // One list for each of the six blocks of a mix, the second left empty to show that a gap keeps
    // its place.
    QList<QList<UBYTE>> all = {{1}, {}, {2, 3}, {0xff}, {4}, {5, 6, 7}};
    mix.AddAllLibraryData(all);
    cLibraryData peq(QStringLiteral("Air"), eLibraryLocationUser, eLibraryTypePEQ);
    QList<UBYTE> bytes = {9, 8};
    peq.AddLibraryData(bytes, eLibraryObjectChannelPEQ);
    QString text;
    QTextStream out(&text);
    // Nothing separates the two records, so reading the first must stop right after its sixth data
    // line or the second would start at the wrong one.
    out << mix << peq;
    QTextStream in(&text);
    cLibraryData a(QStringLiteral("x"), eLibraryLocationUser, eLibraryTypeInvalid);
    cLibraryData b(QStringLiteral("x"), eLibraryLocationUser, eLibraryTypeInvalid);
    in >> a >> b;
    EXPECT_TRUE(a == mix);
    EXPECT_TRUE(b == peq);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(a.GetAllLibraryData()[1].isEmpty());
}

TEST_F(LibraryDataTest, DamagedTexts)
{
    // Version 1 carries no preamp model block.
    QStringList v1 = {"[Library Data Version]", "1", "[Input]", "Kick", "7"};
    // Ten object numbers against the eleven blocks of a current input. The numbers are not slot
    // indexes: object 12 belongs in slot 9, and slot 10, for object 13, stays empty.
    const int inputObjects[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12};
    for (int object : inputObjects)
        v1 << "[x]" << QString::number(object, 16) << "1,";
    cLibraryData kick = LibraryDataRead(v1.join('\n') + '\n');
    EXPECT_EQ(kick.GetKey(), sLibraryKey(QStringLiteral("Kick"), eLibraryLocationUser, eLibraryTypeInput));
    EXPECT_EQ(kick.GetAllLibraryData()[9], QList<UBYTE>{1});
    EXPECT_TRUE(kick.GetAllLibraryData()[10].isEmpty());

    // 1ff keeps its low byte; zz ends the line and keeps what came before.
    ExpectError("Invalid Conversion");
    // 0x1ff is cut to 0xFF and 5 is kept; the valid 7 behind zz is lost. Despite the logged error
    // the record is still taken, unlike a bad number in the version, type or object line below.
    cLibraryData comp = LibraryDataRead("[Library Data Version]\n2\n[Comp]\nC\n2\n[x]\n6\n1ff,5,zz,7,\n");
    EXPECT_EQ(comp.GetAllLibraryData()[0], (QList<UBYTE>{0xFF, 5}));
    VerifyAndClearErrors();

    // Texts that break off change nothing; a missing label consumes one line.
    struct sCase {
        const char* text;
        const char* error;
    } cases[] = {
        {"Vocal\n2\n", "No Library Data Version label found!"},
        {"[Library Data Version]\nq\n", "Invalid Conversion"},
        {"[Library Data Version]\n3\n", "Invalid Version! 3, expected 2"},
        {"[Library Data Version]\n2\n[Comp]\nC\nzz\n", "Invalid Conversion"},
        {"[Library Data Version]\n2\n[Comp]\nC\n2\n[x]\nqq\n1,\n", "Invalid Conversion"},
    };
    // The last text has already supplied a valid name and type when it fails, and the record must
    // still equal its copy: no half-read header may be left in it.
    for (const auto& c : cases) {
        ExpectError(c.error);
        cLibraryData before(QStringLiteral("Keep"), eLibraryLocationUser, eLibraryTypeComp);
        cLibraryData data = before;
        QString text = QString::fromLatin1(c.text);
        QTextStream stream(&text);
        stream >> data;
        EXPECT_TRUE(data == before) << c.text;
        VerifyAndClearErrors();
    }
    {
        // A data line longer than any library's bytes is read only to its
        // bound and drops the record, unsplit.
        ExpectError("Library data line longer than 120000 characters: record dropped");
        cLibraryData before(QStringLiteral("Keep"), eLibraryLocationUser, eLibraryTypeComp);
        cLibraryData data = before;
        // Each 1 becomes a 1 and a comma, so the line has 60,001 x 2 = 120,002 characters, two
        // over the bound.
        QString text = QStringLiteral("[Library Data Version]\n2\n[Comp]\nC\n2\n[x]\n6\n") +
                       QString(60001, QLatin1Char('1')).replace(QLatin1String("1"), QLatin1String("1,")) + '\n';
        QTextStream stream(&text);
        stream >> data;
        EXPECT_TRUE(data == before);
        VerifyAndClearErrors();
    }
    // The failure uses up exactly one line, so a caller that tries again finds the label next.
    QString text = "Vocal\n[Library Data Version]\n";
    QTextStream stream(&text);
    cLibraryData data;
    AllowError("No Library Data Version label found!");
    stream >> data;
    EXPECT_EQ(stream.readLine(), "[Library Data Version]");

    // A name the name rules refuse (it is only ever sent when they allow it)
    // is read as the file holds it, the current record and the legacy one.
    for (const char* name : {"../x", " Lead", "Trail "}) {
        SCOPED_TRACE(name);
        QString record = QString("[Library Data Version]\n2\n[Comp]\n%1\n2\n[Library Object Compressor]\n6\n1,2,\n").arg(name);
        QTextStream current(&record);
        cLibraryData read(QStringLiteral("Keep"), eLibraryLocationUSB, eLibraryTypeGate);
        current >> read;
        EXPECT_EQ(read.GetKey().mName, QString(name));
        EXPECT_EQ(read.GetKey().mType, eLibraryTypeComp);
        QString legacy = QString("%1\nCOMP\n1,2,\n").arg(name);
        QTextStream old(&legacy);
        cLibraryData converted(QStringLiteral("Keep"), eLibraryLocationUSB, eLibraryTypeGate);
        converted.ConvertLegacyV1Library(old);
        EXPECT_EQ(converted.GetKey().mName, QString(name));
    }
}

TEST_F(LibraryDataTest, LegacyText)
{
    cLibraryData data(QStringLiteral("x"), eLibraryLocationUSB, eLibraryTypeInvalid);
    // Data lines belong to blocks by position. The first gives {1, 2}; the next is empty and stops
    // the read, so the 3 further down is left in the stream.
    QString text = "Lead\nInput\n1,2\n\n\n\n\n\n\n\n\n3\n";
    QTextStream stream(&text);
    data.ConvertLegacyV1Library(stream);
    EXPECT_EQ(data.GetKey(), sLibraryKey(QStringLiteral("Lead"), eLibraryLocationUSB, eLibraryTypeInput));
    EXPECT_EQ(data.GetAllLibraryData()[0], (QList<UBYTE>{1, 2}));
    // The empty second line ends the library.
    EXPECT_FALSE(stream.atEnd());

    cLibraryData gate(QStringLiteral("x"), eLibraryLocationUser, eLibraryTypeInvalid);
    // No line feed after the last data line: the end of the text must close it too, giving {2, 3}.
    QString last = "G\nGATE\n1\n2,3";
    QTextStream lastStream(&last);
    gate.ConvertLegacyV1Library(lastStream);
    EXPECT_EQ(gate.GetAllLibraryData(), (QList<QList<UBYTE>>{{1}, {2, 3}}));

    ExpectError("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: gate");
    cLibraryData refused(QStringLiteral("Keep"), eLibraryLocationUser, eLibraryTypeComp);
    // GATE and Input are accepted above, gate is not: the case of the type word counts.
    QString lower = "G\ngate\n1\n";
    QTextStream lowerStream(&lower);
    refused.ConvertLegacyV1Library(lowerStream);
    EXPECT_EQ(refused.GetKey().mName, "Keep");
}

TEST_F(LibraryDataTest, MessageForm)
{
    cQZNetMessage message;
    cLibraryData empty(QStringLiteral("E"), eLibraryLocationUser, eLibraryTypeInvalid);
    ASSERT_TRUE(empty.PutLibraryInMessage(message, 300));
    // A type without blocks leaves the bare header: a name field of 19 bytes, then one byte each
    // for location, type and number of blocks, 22 in all.
    EXPECT_EQ(message.GetLength(), 22);
    EXPECT_EQ(message.mMethod, 300);

    cLibraryData fx(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), eLibraryLocationUSB, eLibraryTypeFX);
    QList<UBYTE> bytes = {7, 8};
    fx.AddLibraryData(bytes, eLibraryObjectFXUnit);
    ASSERT_TRUE(fx.PutLibraryInMessage(message, 301));
    EXPECT_EQ(message.GetLength(), 22 + 2 + 2);
    // The 25-letter name is cut to 18 characters, ending in R, which leaves room for the
    // terminating zero ahead of the location at byte 19.
    EXPECT_STREQ(message.GetDataBufferString(0), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(message.GetDataBufferUBYTE(19), 2);
    EXPECT_EQ(message.GetDataBufferUBYTE(20), 5);
    EXPECT_EQ(message.GetDataBufferUBYTE(21), 1);
    EXPECT_EQ(message.GetDataBufferUWORD(22), 2);
    EXPECT_EQ(message.GetDataBufferUBYTE(25), 8);

    // Exactly 40,000 bytes is built; one more is refused and leaves the message alone.
    QList<UBYTE> big;
    // Fill up to the limit: 22 header bytes, 2 length bytes and 39,976 data bytes make 40,000.
    for (int i = 0; i < 40000 - 22 - 2; ++i)
        big.append(UBYTE(i));
    fx.AddLibraryData(big, eLibraryObjectFXUnit);
    ASSERT_TRUE(fx.PutLibraryInMessage(message, 302));
    EXPECT_EQ(message.GetLength(), 40000);
    big.append(0);
    fx.AddLibraryData(big, eLibraryObjectFXUnit);
    EXPECT_FALSE(fx.PutLibraryInMessage(message, 303));
    EXPECT_EQ(message.mMethod, 302);

    ExpectError("holds a folder separator");
    EXPECT_FALSE(cLibraryData(QStringLiteral("a/b"), eLibraryLocationUser, eLibraryTypeGate)
                     .PutLibraryInMessage(message, 304));
}

TEST_F(LibraryDataTest, NamesWithLineBreaksCannotShiftTheText)
{
    cLibraryData data(QStringLiteral("Evil\n[Library Data Version]\r"), eLibraryLocationUser, eLibraryTypeComp);
    const QStringList lines = LibraryDataLines(data);
    // Five header lines and one block of three. A break kept in the name would add a line, and the
    // reader would take the rest of the name for the type number.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[3], "Evil[Library Data Version]");
    QString text = lines.join('\n') + '\n';
    EXPECT_EQ(LibraryDataRead(text).GetKey().mName, "Evil[Library Data Version]");
}

TEST_F(LibraryDataTest, KeysAndData)
{
    EXPECT_FALSE(sLibraryKey().IsValid());
    EXPECT_TRUE(sLibraryKey(QStringLiteral("InvalidLibrary"), eLibraryLocationFactory, eLibraryTypeInvalid).IsValid());
    EXPECT_EQ(sLibraryKey(QStringLiteral("Vocal"), eLibraryLocationUSB, eLibraryTypeFXPEQ).Description(),
              "USB: Lib:\"Vocal\" -- T:\"FX PEQ\"");
    EXPECT_EQ(sLibraryKey(QStringLiteral("V"), eLibraryLocation(7), eLibraryTypeGate).Description(),
              "Invalid: Lib:\"V\" -- T:\"Gate\"");
    // Sorting ignores case: by character code B (66) would come before a (97). Equality below does
    // not ignore it, so Vocal and vocal are two libraries.
    EXPECT_TRUE(sLibraryKey::CaseInsensitiveLibraryCompare(sLibraryKey(QStringLiteral("alpha"), eLibraryLocationUser,
                                                                       eLibraryTypeGate),
                                                           sLibraryKey(QStringLiteral("Beta"), eLibraryLocationUser,
                                                                       eLibraryTypeGate)));
    EXPECT_NE(sLibraryKey(QStringLiteral("Vocal"), eLibraryLocationUser, eLibraryTypeGate),
              sLibraryKey(QStringLiteral("vocal"), eLibraryLocationUser, eLibraryTypeGate));
    EXPECT_NE(sLibraryKey(QStringLiteral("Vocal"), eLibraryLocationUser, eLibraryTypeGate),
              sLibraryKey(QStringLiteral("Vocal"), eLibraryLocationUSB, eLibraryTypeGate));

    ExpectError("Unhandled LibraryType: 11");
    EXPECT_EQ(sLibraryKey::GetTypeAlias(eLibraryType(11)), "InvalidType");
    ExpectError("Unhandled LibraryObject: 15");
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(eLibraryObject(15)), "InvalidObject");
    ExpectError("eLibraryObject 6 not found for eLibraryType 1");
    // 255 stands for not found; AddLibraryData below then fails its range check against 2 blocks,
    // which is why one wrong object logs two errors.
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(eLibraryTypeGate, eLibraryObjectCompressor), 255);

    cLibraryData data(QStringLiteral("G"), eLibraryLocationUser, eLibraryTypeGate);
    ExpectError("eLibraryObject 9 not found for eLibraryType 1");
    ExpectError("Library data not set! DataIndex 255 >= mDataSize 2");
    QList<UBYTE> bytes = {1};
    data.AddLibraryData(bytes, eLibraryObjectGEQ);
    EXPECT_FALSE(data.IsDataSet());
    ExpectError("Unexpected data sizes, 1 != 2");
    QList<QList<UBYTE>> one = {{1}};
    data.AddAllLibraryData(one);
    EXPECT_FALSE(data.IsDataSet());
    data.AddLibraryData(bytes, eLibraryObjectGateSidechain);
    EXPECT_TRUE(data.IsDataSet());
    data.ResetData();
    EXPECT_FALSE(data.IsDataSet());
    // Reset empties the blocks but keeps their number, which follows the type: 2 for a gate, 6 for
    // a mix.
    EXPECT_EQ(data.GetDataSize(), 2);
    data = cLibraryData(QStringLiteral("M"), eLibraryLocationUser, eLibraryTypeMix);
    EXPECT_EQ(data.GetDataSize(), 6);
}

// A location byte becomes a location only when it names one; any other is
// refused with a log and the location left as it was.
TEST_F(LibraryDataTest, LocationBytesAreCheckedBeforeTheyBecomeLocations)
{
    const struct {
        int mByte;
        bool mKnown;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {7, false}, {255, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mByte);
        // Preset so that a refused byte can be seen to leave it alone.
        eLibraryLocation location = eLibraryLocationInvalid;
        if (!c.mKnown)
            ExpectError("Unhandled Location: " + std::to_string(c.mByte));
        EXPECT_EQ(c.mKnown, sLibraryKey::LocationFromByte(c.mByte, location));
        EXPECT_EQ(c.mKnown ? eLibraryLocation(c.mByte) : eLibraryLocationInvalid, location);
        VerifyAndClearErrors();
    }
}
