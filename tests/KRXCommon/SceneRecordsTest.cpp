/*
 * Checks the scene header and the scene body as they travel in messages and sit in memory. The
 * header tests pack a cSceneHeader into a fixed 328-byte message and unpack it into another, also
 * with a bad flag, a short message and texts that are too long. The body tests send a cSceneData
 * as a four-byte length followed by pieces, and the receiver sets its length from the first
 * message before it takes the pieces. The remaining tests edit the records inside the body; a
 * record is a two-byte length, a name, a zero and status bytes, so the expected sizes are sums of
 * those parts.
 */
#include "KRX/KRXCommon/Scene/SceneData.h"
#include "KRX/KRXCommon/Scene/SceneHeader.h"
#include "QZNet/Core/QZNetMessage.h"

#include "support/QZTestFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

class SceneRecordsTest : public cTraceTest
{
};

// Byte i is seed + 7i cut to eight bits, so neighbouring bytes differ and two seeds give different
// data: length 5 with seed 1 gives 1, 8, 15, 22, 29, while length 3 with seed 2 gives 2, 9, 16.
tBytes SceneRecordsStatus(size_t length, UBYTE seed)
{
    tBytes bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<UBYTE>(seed + i * 7);
    return bytes;
}

TEST_F(SceneRecordsTest, EmptyHeaderPacksTo328BytesWithEmptyTexts)
{
    cSceneHeader header;
    cQZNetMessage message;
    // The buffer starts longer than needed and full of 0xEE, so a byte that packing skips shows up
    // as 0xEE rather than as a chance zero, and a length left at 400 fails too.
    message.SetLength(400);
    std::memset(message.GetDataBuffer(), 0xEE, 400);
    header.CreateQZNetMessage(message);
    ASSERT_EQ(message.GetLength(), 328);
    EXPECT_EQ(message.GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(21), 0);
    for (int i = 322; i < 328; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), 0) << i;
}

TEST_F(SceneRecordsTest, HeaderMessageRoundTripAndFieldOffsets)
{
    cSceneHeader header;
    header.SetName("Opening Act");
    // 300 bytes fill the description exactly, from offset 21 to 320, which puts its closing zero
    // at 321 and the cross-fade word at 322.
    header.SetDescription(std::string(300, 'd'));
    header.mCrossFadeTime = 0x1234;
    header.mLocked = true;
    header.mHasFilters = true;
    cQZNetMessage message;
    header.CreateQZNetMessage(message);
    EXPECT_STREQ(message.GetDataBufferString(0), "Opening Act");
    EXPECT_EQ(message.GetDataBufferUBYTE(21), 'd');
    EXPECT_EQ(message.GetDataBufferUBYTE(321), 0);
    EXPECT_EQ(message.GetDataBufferUWORD(322), 0x1234);
    EXPECT_EQ(message.GetDataBufferUBYTE(324), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(325), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(326), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(327), 0);

    cSceneHeader read;
    ASSERT_TRUE(read.UnpackQZNetMessage(message));
    EXPECT_EQ(read.mName, "Opening Act");
    EXPECT_EQ(read.mDescription, std::string(300, 'd'));
    EXPECT_EQ(read.mCrossFadeTime, 0x1234);
    EXPECT_TRUE(read.mLocked);
    EXPECT_FALSE(read.mHasData);
    EXPECT_TRUE(read.mHasFilters);
    EXPECT_FALSE(read.mHasEmbeddedRecalls);
}

TEST_F(SceneRecordsTest, UnpackedTextsAreBoundedWhateverTheSenderPutThere)
{
    cQZNetMessage message;
    message.SetLength(328);
    std::memset(message.GetDataBuffer(), 'x', 328); // no terminators at all
    // The value comes first, the offset second. The flag bytes hold 'x' after the fill as well;
    // three are set to 0 so that the 2 at offset 325 is the one bad flag. It is logged, yet still
    // read as true.
    message.SetDataBufferUBYTE(0, 324);
    message.SetDataBufferUBYTE(2, 325); // a flag byte of 2
    message.SetDataBufferUBYTE(0, 326);
    message.SetDataBufferUBYTE(0, 327);
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    cSceneHeader header;
    ASSERT_TRUE(header.UnpackQZNetMessage(message));
    EXPECT_EQ(header.mName, std::string(20, 'x'));
    EXPECT_EQ(header.mDescription, std::string(300, 'x'));
    EXPECT_TRUE(header.mHasData);
}

TEST_F(SceneRecordsTest, ShortHeaderMessageChangesNothing)
{
    cSceneHeader header;
    header.SetName("Kept");
    cQZNetMessage message;
    // One byte under the 328 a header needs. The length has to be checked before a field is
    // stored, or the 'y' bytes would replace the name.
    message.SetLength(327);
    std::memset(message.GetDataBuffer(), 'y', 327);
    ExpectError("cSceneHeader");
    EXPECT_FALSE(header.UnpackQZNetMessage(message));
    EXPECT_EQ(header.mName, "Kept");
}

TEST_F(SceneRecordsTest, NamesAreCutOnWholeCharacters)
{
    cSceneHeader header;
    // 19 ASCII bytes then a two-byte character: the character does not fit.
    header.SetName(std::string(19, 'a') + "\xC3\xA9" + "z");
    // 19 + 2 = 21 bytes is over the limit of 20. The name ends at the cut: the 'z' behind it would
    // fit in the last byte but is not moved up.
    EXPECT_EQ(header.mName, std::string(19, 'a'));
    header.SetName("Sc\xC3\xA8ne");
    EXPECT_EQ(header.mName, "Sc\xC3\xA8ne");
}

TEST_F(SceneRecordsTest, ResetClearsEveryField)
{
    cSceneHeader header;
    header.SetName("n");
    header.SetDescription("d");
    header.mCrossFadeTime = 9;
    header.mLocked = header.mHasData = header.mHasFilters = header.mHasEmbeddedRecalls = true;
    header.Reset();
    EXPECT_TRUE(header.mName.empty());
    EXPECT_TRUE(header.mDescription.empty());
    EXPECT_EQ(header.mCrossFadeTime, 0);
    EXPECT_FALSE(header.mLocked || header.mHasData || header.mHasFilters || header.mHasEmbeddedRecalls);
}

// Body of length n travels as the length message and pieces of these sizes.
TEST_F(SceneRecordsTest, BodyTravelsInPiecesOfAtMost35000Bytes)
{
    struct sCase {
        ULONG mLength;
        std::vector<UWORD> mPieces;
    };
    // The sizes sit on both sides of a piece boundary: 35,001 leaves a last piece of one byte,
    // 300,000 makes eight full pieces and one of 20,000, and 0 sends no piece at all.
    const sCase cases[] = {{0, {}}, {1, {1}}, {35000, {35000}}, {35001, {35000, 1}}, {300000, {35000, 35000, 35000, 35000, 35000, 35000, 35000, 35000, 20000}}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mLength);
        cSceneData sent;
        ASSERT_TRUE(sent.SetLength(c.mLength));
        // The pattern repeats after 256 bytes and 35,000 is not a multiple of 256, so a piece
        // stored in its neighbour's place would not compare equal.
        for (ULONG i = 0; i < c.mLength; ++i)
            sent.GetData()[i] = static_cast<UBYTE>(i * 13 + 5);
        cQZNetMessage message;
        sent.CreateLengthMessage(message);
        ASSERT_EQ(message.GetLength(), 4);
        cSceneData received;
        received.SetLength(message.GetDataBufferULONG(0));
        EXPECT_EQ(received.GetLength(), c.mLength);

        std::vector<UWORD> pieces;
        ULONG out = 0;
        ULONG in = 0;
        // Sender and receiver keep separate positions, which the calls themselves move on; the
        // loop ends because CreateQZNetMessage advances out.
        while (out < sent.GetLength()) {
            sent.CreateQZNetMessage(message, out);
            pieces.push_back(message.GetLength());
            ASSERT_TRUE(received.UnpackQZNetMessage(message, in));
        }
        EXPECT_EQ(pieces, c.mPieces);
        EXPECT_EQ(in, c.mLength);
        EXPECT_EQ(0, std::memcmp(sent.GetData(), received.GetData(), c.mLength));
    }
}

TEST_F(SceneRecordsTest, APiecePastTheAnnouncedLengthIsRefusedWhole)
{
    cSceneData data;
    data.SetLength(10);
    std::memset(data.GetData(), 0x11, 20);
    cQZNetMessage piece;
    const tBytes bytes(8, 0x22);
    piece.SetData(bytes.data(), 8);
    ULONG position = 0;
    ASSERT_TRUE(data.UnpackQZNetMessage(piece, position));
    ExpectError("Scene data piece past the announced length");
    // 8 + 8 = 16 exceeds 10. The piece is turned down as a whole: bytes 8 and 9, which would have
    // had room, keep 0x11 and the position stays at 8.
    EXPECT_FALSE(data.UnpackQZNetMessage(piece, position));
    EXPECT_EQ(position, 8u);
    EXPECT_EQ(data.GetData()[8], 0x11);
    EXPECT_EQ(data.GetData()[15], 0x11);
    EXPECT_FALSE(data.SetLength(cSceneData::kCapacity + 1));
    EXPECT_EQ(data.GetLength(), 10u);
}

TEST_F(SceneRecordsTest, RecordsAreLaidOutAndEditedInPlace)
{
    cSceneData data;
    const tBytes a = SceneRecordsStatus(5, 1);
    const tBytes b = SceneRecordsStatus(3, 2);
    ASSERT_EQ(data.AppendRecord("Alpha", a.data(), a.size()), cSceneData::eAppended);
    ASSERT_EQ(data.AppendRecord("Embedded Scene Recall", b.data(), b.size()), cSceneData::eAppended);
    ASSERT_EQ(data.AppendRecord("Beta", b.data(), b.size()), cSceneData::eAppended);
    ASSERT_EQ(data.AppendRecord("Embedded Scene Recall", a.data(), a.size()), cSceneData::eAppended);

    // First record: L = 5 + 1 + 5 = 11, big-endian, name, zero, status.
    const tBytes first(data.GetData(), data.GetData() + 13);
    tBytes expected = {0, 11, 'A', 'l', 'p', 'h', 'a', 0};
    expected.insert(expected.end(), a.begin(), a.end());
    EXPECT_EQ(first, expected);
    // A record takes 2 + name + 1 + status bytes: the 21-character recall name gives 2 + 21 + 1 +
    // 3 = 27 and, with five status bytes, 29. The stored length leaves out its own two bytes,
    // hence 11 in a 13-byte record.
    EXPECT_EQ(data.GetLength(), 13u + 27u + 10u + 29u);

    sSceneRecord record;
    ASSERT_TRUE(data.FindRecord("Beta", record));
    EXPECT_EQ(record.mOffset, 40u);
    EXPECT_EQ(tBytes(record.mStatus, record.mStatus + record.mStatusLength), b);
    EXPECT_EQ(data.CountRecords("Embedded Scene Recall"), 2);

    cSceneData embeddedOnly(data);
    embeddedOnly.KeepOnlyRecords("Embedded Scene Recall");
    EXPECT_EQ(embeddedOnly.GetLength(), 27u + 29u);
    EXPECT_FALSE(embeddedOnly.FindRecord("Alpha", record));

    // The index counts from 0 among records of that name only, so 1 means the fourth record of the
    // body. Once it is gone the same call has a single match left and returns false, and the
    // survivor is the one holding b.
    ASSERT_TRUE(data.RemoveNthRecord("Embedded Scene Recall", 1));
    EXPECT_FALSE(data.RemoveNthRecord("Embedded Scene Recall", 1));
    ASSERT_TRUE(data.FindRecord("Embedded Scene Recall", record));
    EXPECT_EQ(tBytes(record.mStatus, record.mStatus + record.mStatusLength), b);
    EXPECT_EQ(data.RemoveRecords("Alpha"), 1);
    ASSERT_TRUE(data.RecordAt(0, record));
    EXPECT_STREQ(record.mName, "Embedded Scene Recall");
    EXPECT_EQ(data.GetLength(), 27u + 10u);
}

TEST_F(SceneRecordsTest, RecordsThatDoNotFitAreRefused)
{
    cSceneData data;
    const tBytes big(0xFFFF, 0x5A);
    // "ab" + zero + status must stay within 65,535.
    EXPECT_EQ(data.AppendRecord("ab", big.data(), 0xFFFF - 3), cSceneData::eAppended);
    // 3 + 65,532 = 65,535 just fits the two-byte length; one status byte more makes 65,536, which
    // would wrap to 0.
    EXPECT_EQ(data.AppendRecord("ab", big.data(), 0xFFFF - 2), cSceneData::eTooLongForRecord);
    EXPECT_EQ(data.AppendRecord("", big.data(), 1), cSceneData::eBadName);
    EXPECT_EQ(data.AppendRecord(std::string(64, 'n').c_str(), big.data(), 1), cSceneData::eBadName);

    // A body of exactly 299,999 bytes is accepted, one byte more is not.
    const ULONG longest = 299999;
    cSceneData body;
    const ULONG room = longest - 2 - 2; // length word, "x" and its zero
    // A record here takes 60,004 bytes, so four go in, 240,016 in all, and a fifth would pass the
    // limit. That leaves 299,995 - 240,016 = 59,979 status bytes for the last one.
    while (body.GetLength() + 2 + 2 + 60000 <= longest)
        ASSERT_EQ(body.AppendRecord("x", big.data(), 60000), cSceneData::eAppended);
    const ULONG left = room - body.GetLength();
    // The refusal must leave the body as it was, or the exact fit that follows would not end at
    // 299,999.
    EXPECT_EQ(body.AppendRecord("x", big.data(), left + 1), cSceneData::eBodyFull);
    EXPECT_EQ(body.AppendRecord("x", big.data(), left), cSceneData::eAppended);
    EXPECT_EQ(body.GetLength(), longest);
}

TEST_F(SceneRecordsTest, ADamagedRecordIsNeverReadPastTheBody)
{
    const tBytes status = SceneRecordsStatus(3, 4);
    cSceneData data;
    ASSERT_EQ(data.AppendRecord("Embedded Scene Recall", status.data(), status.size()), cSceneData::eAppended);
    const ULONG second = data.GetLength();
    ASSERT_EQ(data.AppendRecord("Beta", status.data(), status.size()), cSceneData::eAppended);
    ASSERT_EQ(data.GetLength(), second + 10u);

    // The last record's length word claims one or two bytes more than the body holds.
    sSceneRecord record;
    for (UBYTE claimed : {UBYTE(9), UBYTE(10)}) {
        // Beta's true length is 4 + 1 + 3 = 8 in a body of 37 bytes. A claim of 9 would end at 27
        // + 2 + 9 = 38, so the record is refused rather than shortened.
        data.GetData()[second + 1] = claimed;
        EXPECT_FALSE(data.RecordAt(second, record)) << "claimed " << int(claimed);
        EXPECT_FALSE(data.FindRecord("Beta", record)) << "claimed " << int(claimed);
    }
    data.GetData()[second + 1] = 8;
    ASSERT_TRUE(data.RecordAt(second, record));
    EXPECT_EQ(record.mStatusLength, 3);

    // Stray bytes after the last whole record are not kept when a store
    // compacts the body to its embedded recalls: the next record appended
    // would sit behind them, out of reach.
    cSceneData compacted;
    ASSERT_EQ(compacted.AppendRecord("Embedded Scene Recall", status.data(), status.size()), cSceneData::eAppended);
    const ULONG whole = compacted.GetLength();
    const UBYTE stray[] = {0x00, 0x05, 'x'};
    std::memcpy(compacted.GetData() + whole, stray, sizeof(stray));
    // The stray length word claims five bytes and only one follows, so raising the body length
    // takes in bytes that form no whole record.
    ASSERT_TRUE(compacted.SetLength(whole + sizeof(stray)));
    compacted.KeepOnlyRecords("Embedded Scene Recall");
    EXPECT_EQ(compacted.GetLength(), whole);
    ASSERT_EQ(compacted.AppendRecord("Gamma", status.data(), status.size()), cSceneData::eAppended);
    EXPECT_TRUE(compacted.FindRecord("Gamma", record));
}

TEST_F(SceneRecordsTest, CopiesMoveOnlyTheBytesInUseIntoTheirOwnBuffer)
{
    cSceneData a;
    const tBytes s = SceneRecordsStatus(4, 9);
    a.AppendRecord("Gate, Input Channel 01", s.data(), s.size());
    cSceneData b;
    b = a;
    EXPECT_NE(a.GetData(), b.GetData());
    EXPECT_EQ(b.GetLength(), a.GetLength());
    EXPECT_EQ(0, std::memcmp(a.GetData(), b.GetData(), a.GetLength()));
    a.Reset();
    EXPECT_EQ(b.GetLength(), 29u);
}

} // namespace
