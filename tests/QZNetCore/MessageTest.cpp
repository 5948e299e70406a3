#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "support/ResidentPages.h"

#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMessagePool.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

class MessageTest : public cTraceTest {};

TEST_F(MessageTest, NewMessageHasHeaderDefaultsAndNoBuffer)
{
    cQZNetMessage message;
    EXPECT_EQ(message.mConnectionId, 0xFFFF);
    EXPECT_EQ(message.mDestination, 0xFFFF);
    EXPECT_EQ(message.mSource, 0);
    EXPECT_EQ(message.mMethod, 0);
    EXPECT_EQ(message.GetLength(), 0);
    EXPECT_EQ(message.GetCapacity(), 0);
    EXPECT_EQ(message.GetDataBuffer(), nullptr);
    message.SetLength(0);
    EXPECT_EQ(message.GetDataBuffer(), nullptr);

    cQZNetMessage sized(7);
    EXPECT_EQ(sized.GetLength(), 7);
    EXPECT_EQ(sized.GetCapacity(), 7);
    EXPECT_EQ(sized.mConnectionId, 0xFFFF);
}

TEST_F(MessageTest, SetLengthGrowsByReplacingAndNeverShrinks)
{
    cQZNetMessage message;
    message.SetLength(4);
    message.SetDataBufferULONG(0x01020304, 0);
    const UBYTE* before = message.GetDataBuffer();

    message.SetLength(2); // smaller: same buffer, same bytes
    EXPECT_EQ(message.GetDataBuffer(), before);
    EXPECT_EQ(message.GetCapacity(), 4);
    EXPECT_EQ(message.GetDataBufferUWORD(0), 0x0102);

    message.SetLength(4); // within capacity: the bytes are still there
    EXPECT_EQ(message.GetDataBufferULONG(0), 0x01020304u);

    message.SetLength(100); // beyond capacity: a new buffer of exactly that size
    EXPECT_EQ(message.GetCapacity(), 100);
    EXPECT_EQ(message.GetLength(), 100);
}

TEST_F(MessageTest, AccessorsAreBigEndianAtAnyOffset)
{
    cQZNetMessage message(16);
    std::fill(message.GetDataBuffer(), message.GetDataBuffer() + 16, 0);
    message.SetDataBufferUWORD(0x1234, 3);
    EXPECT_EQ(message.GetDataBufferUBYTE(3), 0x12);
    EXPECT_EQ(message.GetDataBufferUBYTE(4), 0x34);

    message.SetDataBufferULONG(0xA1B2C3D4u, 7);
    EXPECT_EQ(message.GetDataBufferUBYTE(7), 0xA1);
    EXPECT_EQ(message.GetDataBufferUBYTE(10), 0xD4);
    EXPECT_EQ(message.GetDataBufferULONG(7), 0xA1B2C3D4u);
    EXPECT_EQ(message.GetDataBufferSLONG(7), static_cast<SLONG>(0xA1B2C3D4u));

    message.SetDataBufferUBYTE(0xFF, 0);
    message.SetDataBufferUBYTE(0xFE, 1);
    EXPECT_EQ(message.GetDataBufferSWORD(0), -2);
    message.SetDataBufferUBYTE(0x80, 2);
    EXPECT_EQ(message.GetDataBufferSBYTE(2), -128);

    message.SetDataBufferSWORD(-300, 11);
    EXPECT_EQ(message.GetDataBufferSWORD(11), -300);
    EXPECT_EQ(message.GetDataBufferUWORD(11), 0xFED4);
    message.SetDataBufferSLONG(-5, 12);
    EXPECT_EQ(message.GetDataBufferSLONG(12), -5);
    message.SetDataBufferSBYTE(-1, 15);
    EXPECT_EQ(message.GetDataBufferUBYTE(15), 0xFF);
}

TEST_F(MessageTest, StringsCarryTheirTerminator)
{
    cQZNetMessage message(8);
    message.SetDataBufferString("abc", 2);
    EXPECT_STREQ(message.GetDataBufferString(2), "abc");
    EXPECT_EQ(message.GetDataBufferUBYTE(5), 0);
    EXPECT_TRUE(message.HasStringAt(2));
    message.SetLength(5); // the NUL is now outside the data
    EXPECT_FALSE(message.HasStringAt(2));
}

// Three bytes of data, every header field set.
static void FillSampleMessage(cQZNetMessage& message)
{
    message.SetLength(3);
    message.mConnectionId = 1;
    message.mDestination = 2;
    message.mSource = 3;
    message.mMethod = 4;
    message.SetDataBufferUBYTE(9, 0);
    message.SetDataBufferUWORD(0x0A0B, 1);
}

TEST_F(MessageTest, CopyAndAssignment)
{
    cQZNetMessage source(3);
    FillSampleMessage(source);

    cQZNetMessage copy(source);
    EXPECT_EQ(copy.GetCapacity(), 3);
    EXPECT_EQ(cProbeNetObject::Bytes(copy), cProbeNetObject::Bytes(source));
    EXPECT_EQ(copy.mMethod, 4);

    cQZNetMessage big(50);
    const UBYTE* buffer = big.GetDataBuffer();
    big = source; // big enough: keeps its buffer
    EXPECT_EQ(big.GetDataBuffer(), buffer);
    EXPECT_EQ(big.GetCapacity(), 50);
    EXPECT_EQ(big.GetLength(), 3);
    EXPECT_EQ(cProbeNetObject::Bytes(big), cProbeNetObject::Bytes(source));
    EXPECT_EQ(big.mConnectionId, 1);

    cQZNetMessage small(1);
    small = source; // too small: reallocated to exactly the length
    EXPECT_EQ(small.GetCapacity(), 3);
    EXPECT_EQ(cProbeNetObject::Bytes(small), cProbeNetObject::Bytes(source));
}

// A move hands an owned buffer over and empties the source, so a growing
// vector of kept messages moves them instead of copying each; a borrowed
// buffer is copied, since its block may go before the new message does.
TEST_F(MessageTest, AMoveTakesAnOwnedBufferAndCopiesABorrowedOne)
{
    cQZNetMessage source(40);
    FillSampleMessage(source);
    const std::vector<UBYTE> bytes = cProbeNetObject::Bytes(source);
    const UBYTE* buffer = source.GetDataBuffer();

    cQZNetMessage moved(std::move(source));
    EXPECT_EQ(moved.GetDataBuffer(), buffer);
    EXPECT_EQ(moved.GetCapacity(), 40);
    EXPECT_EQ(cProbeNetObject::Bytes(moved), bytes);
    EXPECT_EQ(moved.mMethod, 4);
    EXPECT_EQ(source.GetLength(), 0);
    EXPECT_EQ(source.GetCapacity(), 0);
    EXPECT_EQ(source.GetDataBuffer(), nullptr);
    // The emptied source is a message like any other.
    source.SetData("ab", 3);
    EXPECT_STREQ(source.GetDataBufferString(0), "ab");

    cQZNetMessage target(5);
    target = std::move(moved);
    EXPECT_EQ(target.GetDataBuffer(), buffer);
    EXPECT_EQ(cProbeNetObject::Bytes(target), bytes);
    EXPECT_EQ(target.mConnectionId, 1);
    EXPECT_EQ(target.mSource, 3);
    EXPECT_EQ(moved.GetDataBuffer(), nullptr);

    // Larger than a message holds in place, as a pool's buffers are.
    UBYTE block[cQZNetMessage::kInlineCapacity + 8];
    for (size_t i = 0; i < sizeof(block); ++i)
        block[i] = UBYTE(100 - i);
    const UWORD blockLength = UWORD(sizeof(block));
    struct sCase {
        const char* mName;
        UWORD mTargetCapacity;
        bool mKeepsItsBuffer;
    };
    const sCase cases[] = {{"constructed", 0, false},
                           {"assigned, big enough", UWORD(blockLength + 10), true},
                           {"assigned, too small", 2, false}};
    for (const sCase& c : cases) {
        cQZNetMessage borrowed(block, sizeof(block));
        borrowed.mMethod = 12;
        std::unique_ptr<cQZNetMessage> made;
        const UBYTE* own = nullptr;
        if (c.mTargetCapacity == 0) {
            made = std::make_unique<cQZNetMessage>(std::move(borrowed));
        } else {
            made = std::make_unique<cQZNetMessage>(c.mTargetCapacity);
            own = made->GetDataBuffer();
            *made = std::move(borrowed);
        }
        const cQZNetMessage& into = *made;
        EXPECT_NE(into.GetDataBuffer(), block) << c.mName;
        EXPECT_EQ(into.GetDataBuffer() == own, c.mKeepsItsBuffer) << c.mName;
        EXPECT_EQ(into.GetLength(), blockLength) << c.mName;
        EXPECT_EQ(into.mMethod, 12) << c.mName;
        EXPECT_TRUE(std::equal(block, block + blockLength, into.GetDataBuffer())) << c.mName;
        EXPECT_EQ(borrowed.GetDataBuffer(), block) << c.mName;
        EXPECT_EQ(borrowed.GetLength(), blockLength) << c.mName;
    }

    // Kept messages keep their heap buffers as the vector holding them grows.
    std::vector<cQZNetMessage> kept;
    std::vector<const UBYTE*> buffers;
    for (int i = 0; i < 100; ++i) {
        cQZNetMessage message(40);
        message.SetDataBufferUWORD(UWORD(i), 0);
        buffers.push_back(message.GetDataBuffer());
        kept.push_back(std::move(message));
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].GetDataBuffer(), buffers[i]) << i;
        EXPECT_EQ(kept[i].GetDataBufferUWORD(0), UWORD(i)) << i;
    }
}

// True when the message's data lies within the message object itself.
static bool HoldsDataInPlace(const cQZNetMessage& message)
{
    const UBYTE* data = message.GetDataBuffer();
    const UBYTE* self = reinterpret_cast<const UBYTE*>(&message);
    return data && data >= self && data < self + sizeof(message);
}

// Data of up to kInlineCapacity bytes is held in the message, however the
// message got it, with the same capacities and bytes as a heap buffer has;
// a move copies it and leaves the source empty, as a move of a heap buffer does.
TEST_F(MessageTest, ASmallMessageHoldsItsDataInPlace)
{
    const UWORD room = cQZNetMessage::kInlineCapacity;
    for (UWORD length : {UWORD(1), UWORD(10), room, UWORD(room + 1), UWORD(40)}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        const bool inPlace = length <= room;
        std::vector<UBYTE> bytes(length);
        for (UWORD i = 0; i < length; ++i)
            bytes[i] = UBYTE(i * 7 + 1);

        cQZNetMessage sized(length);
        EXPECT_EQ(HoldsDataInPlace(sized), inPlace);
        cQZNetMessage set;
        set.mMethod = 0x1234;
        set.SetData(bytes.data(), length);
        EXPECT_EQ(HoldsDataInPlace(set), inPlace);
        EXPECT_EQ(set.GetCapacity(), length);
        EXPECT_EQ(cProbeNetObject::Bytes(set), bytes);

        const cQZNetMessage copy(set);
        EXPECT_EQ(HoldsDataInPlace(copy), inPlace);
        EXPECT_EQ(cProbeNetObject::Bytes(copy), bytes);
        cQZNetMessage assigned(1);
        assigned = set;
        EXPECT_EQ(HoldsDataInPlace(assigned), inPlace);
        EXPECT_EQ(cProbeNetObject::Bytes(assigned), bytes);

        // Bytes beyond the length but within the capacity survive a move too.
        set.SetLength(1);
        cQZNetMessage moved(std::move(set));
        EXPECT_EQ(HoldsDataInPlace(moved), inPlace);
        EXPECT_EQ(moved.GetCapacity(), length);
        EXPECT_EQ(moved.mMethod, 0x1234);
        moved.SetLength(length);
        EXPECT_EQ(cProbeNetObject::Bytes(moved), bytes);
        EXPECT_EQ(set.GetLength(), 0);
        EXPECT_EQ(set.GetCapacity(), 0);
        EXPECT_EQ(set.GetDataBuffer(), nullptr);

        cQZNetMessage target(50);
        target = std::move(moved);
        EXPECT_EQ(HoldsDataInPlace(target), inPlace);
        EXPECT_EQ(cProbeNetObject::Bytes(target), bytes);
        EXPECT_EQ(moved.GetDataBuffer(), nullptr);
        EXPECT_EQ(moved.GetLength(), 0);
    }

    // Growing within the room stays in place, past it goes to the heap, and
    // shrinking again keeps the heap buffer.
    cQZNetMessage growing;
    growing.SetLength(2);
    growing.SetDataBufferUWORD(0xBEEF, 0);
    growing.SetLength(room);
    EXPECT_TRUE(HoldsDataInPlace(growing));
    EXPECT_EQ(growing.GetDataBufferUWORD(0), 0xBEEF);
    growing.SetLength(UWORD(room + 1));
    EXPECT_FALSE(HoldsDataInPlace(growing));
    const UBYTE* heap = growing.GetDataBuffer();
    growing.SetLength(2);
    EXPECT_EQ(growing.GetDataBuffer(), heap);
    EXPECT_EQ(growing.GetCapacity(), room + 1);

    // A small borrowed message moved is copied into the new message's own room.
    UBYTE block[4] = {1, 2, 3, 4};
    cQZNetMessage borrowed(block, sizeof(block));
    cQZNetMessage taken(std::move(borrowed));
    EXPECT_TRUE(HoldsDataInPlace(taken));
    EXPECT_TRUE(std::equal(block, block + 4, taken.GetDataBuffer()));
    EXPECT_EQ(borrowed.GetDataBuffer(), block);

    // Small kept messages keep their bytes as the vector holding them grows.
    std::vector<cQZNetMessage> kept;
    for (int i = 0; i < 100; ++i) {
        cQZNetMessage message(2);
        message.SetDataBufferUWORD(UWORD(i), 0);
        kept.push_back(std::move(message));
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_TRUE(HoldsDataInPlace(kept[i])) << i;
        EXPECT_EQ(kept[i].GetDataBufferUWORD(0), UWORD(i)) << i;
    }
}

TEST_F(MessageTest, RequireLengthAcceptsUpToTheLengthAndLogsTheWholeHeaderOtherwise)
{
    struct Case { UWORD length; UWORD needed; bool accepted; };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {3, 2, true}, {3, 3, true},
                          {3, 4, false}, {256, 256, true}, {256, 257, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " needed " << c.needed);
        cQZNetMessage message(c.length);
        message.mMethod = 0x1000;
        message.mSource = 17;
        message.mConnectionId = 5;
        if (!c.accepted)
            ExpectError(("Message too short: \"Probe\" Method: 4096, Length: " +
                         std::to_string(c.length) + ", Needed: " + std::to_string(c.needed) +
                         ", Source: 17, ConnId: 5").c_str());
        EXPECT_EQ(message.RequireLength(c.needed, "Probe"), c.accepted);
    }
    // No receiver name still logs, with an empty name.
    cQZNetMessage empty;
    ExpectError("Message too short: \"\" Method: 0, Length: 0, Needed: 2");
    EXPECT_FALSE(empty.RequireLength(2, nullptr));
}

TEST_F(MessageTest, AccessorsReachTheLastBytesOfTheBufferAndNoFurther)
{
    // A buffer of exactly the data length: a field ending on its last byte is
    // read and written whole, and the writes touch nothing else.
    for (int size = 4; size <= 6; ++size) {
        SCOPED_TRACE(size);
        cQZNetMessage message(static_cast<UWORD>(size));
        std::fill(message.GetDataBuffer(), message.GetDataBuffer() + size, 0x5A);
        ASSERT_TRUE(message.RequireLength(static_cast<UWORD>(size), "Probe"));

        message.SetDataBufferULONG(0x89ABCDEFu, size - 4);
        EXPECT_EQ(message.GetDataBufferULONG(size - 4), 0x89ABCDEFu);
        EXPECT_EQ(message.GetDataBufferSLONG(size - 4), static_cast<SLONG>(0x89ABCDEFu));
        for (int i = 0; i < size - 4; ++i)
            EXPECT_EQ(message.GetDataBufferUBYTE(i), 0x5A);

        message.SetDataBufferSWORD(-2, size - 2);
        EXPECT_EQ(message.GetDataBufferUWORD(size - 2), 0xFFFE);
        EXPECT_EQ(message.GetDataBufferUBYTE(size - 3), 0xAB); // the byte before is untouched
        message.SetDataBufferUBYTE(0x80, size - 1);
        EXPECT_EQ(message.GetDataBufferSBYTE(size - 1), -128);
        EXPECT_EQ(message.GetDataBufferUWORD(size - 2), 0xFF80);
    }
}

class PoolTest : public cTraceTest {};

TEST_F(PoolTest, SmallMessagesComeFromTheStaticPoolLargeOnesFromTheHeap)
{
    cQZNetMessagePool pool;
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), 25000u);

    cQZNetMessage* small = pool.GetQZNetMessage(256);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), 24999u);
    EXPECT_GE(small->GetCapacity(), 256);

    cQZNetMessage* large = pool.GetQZNetMessage(257);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), 24999u);
    EXPECT_EQ(pool.DynamicPool().GetBytesOnLoan(), 257u);
    large->SetLength(257);
    pool.ReturnQZNetMessage(large);
    EXPECT_EQ(pool.DynamicPool().GetBytesOnLoan(), 0u);

    small->SetLength(256);
    pool.ReturnQZNetMessage(small);
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), 25000u);
    // Last in, first out.
    EXPECT_EQ(pool.GetQZNetMessage(10), small);
    pool.ReturnQZNetMessage(small);
}

TEST_F(PoolTest, StaticPoolGrowsByItsStepWhenEmpty)
{
    cQZNetMessagePool pool;
    std::vector<cQZNetMessage*> loaned;
    for (int i = 0; i < 25000; ++i)
        loaned.push_back(pool.GetQZNetMessage(1));
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), 0u);
    cQZNetMessage* next = pool.GetQZNetMessage(1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pool.StaticPool().GetCreatedCount(), 50000u);
    EXPECT_EQ(pool.StaticPool().GetFreeCount(), 24999u);
    loaned.push_back(next);
    for (cQZNetMessage* m : loaned)
        pool.ReturnQZNetMessage(m);
}

TEST_F(PoolTest, LimitsAreReportedAndRefused)
{
    cStaticQZNetMessPool bounded(16, 2, 2, 10);
    cQZNetMessage* a = bounded.GetQZNetMessage();
    cQZNetMessage* b = bounded.GetQZNetMessage();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ExpectError("Mess Pools Full");
    EXPECT_EQ(bounded.GetQZNetMessage(), nullptr);
    bounded.ReturnQZNetMessage(a);
    bounded.ReturnQZNetMessage(b);

    cDynamicQZNetMessPool capped(100);
    cQZNetMessage* first = capped.GetQZNetMessage(90);
    cQZNetMessage* second = capped.GetQZNetMessage(90); // the test comes before the add: crosses the cap
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(capped.GetBytesOnLoan(), 180u);
    ExpectError("Heap Memory Cap Reached");
    EXPECT_EQ(capped.GetQZNetMessage(1), nullptr);
    capped.ReturnQZNetMessage(first);
    capped.ReturnQZNetMessage(second);
    EXPECT_EQ(capped.GetBytesOnLoan(), 0u);
}

namespace {
// How many of the pages under the messages' buffers are resident.
std::pair<size_t, size_t> ResidentPagesUnder(const std::vector<cQZNetMessage*>& messages)
{
    uintptr_t low = UINTPTR_MAX;
    uintptr_t high = 0;
    for (cQZNetMessage* message : messages) {
        const auto at = reinterpret_cast<uintptr_t>(message->GetDataBuffer());
        low = std::min(low, at);
        high = std::max(high, at + message->GetCapacity());
    }
    return ResidentPagesIn(reinterpret_cast<const void*>(low), reinterpret_cast<const void*>(high));
}
} // namespace

// The router's pool makes 25,000 messages up front and reuses the last given
// back first, so only the few at the top are ever written: the rest must cost
// no resident memory.
TEST_F(PoolTest, MessagesNeverWrittenCostNoResidentMemory)
{
#if defined(__GLIBC__)
    // Pages freed by earlier tests and reused here would count as resident.
    malloc_trim(0);
#endif
    cQZNetMessagePool pool;
    std::vector<cQZNetMessage*> loaned;
    for (int i = 0; i < 25000; ++i)
        loaned.push_back(pool.GetQZNetMessage(1));
    const auto [untouched, pages] = ResidentPagesUnder(loaned);
    ASSERT_GE(pages, 25000u * 256 / 4096);
    EXPECT_LT(untouched * 20, pages) << untouched << " of " << pages << " pages resident before any message was written";

    // The first 400 handed out are written whole; their pages, and no more
    // than those, come in.
    for (int i = 0; i < 400; ++i)
        std::fill_n(loaned[size_t(i)]->GetDataBuffer(), 256, UBYTE(i));
    const size_t written = ResidentPagesUnder(loaned).first;
    EXPECT_GE(written, 400u * 256 / 4096);
    EXPECT_LT(written, untouched + 400u * 256 / 4096 + 4);
    // Each message has its own 256 bytes: no write reached another's.
    for (int i = 0; i < 400; ++i) {
        const UBYTE* data = loaned[size_t(i)]->GetDataBuffer();
        EXPECT_TRUE(std::all_of(data, data + 256, [i](UBYTE b) { return b == UBYTE(i); })) << i;
    }
    for (cQZNetMessage* m : loaned)
        pool.ReturnQZNetMessage(m);
}

// A pooled message shares its batch's block until it needs more room, then
// has a buffer of its own; either way it can be deleted, copied and given
// back as before.
TEST_F(PoolTest, PooledMessagesGrowOutOfTheirBlock)
{
    cQZNetMessagePool pool;
    cQZNetMessage* neighbour = pool.GetQZNetMessage(10);
    ASSERT_NE(neighbour, nullptr);
    neighbour->SetData("neighbour", 10);

    std::vector<UBYTE> big(300);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = UBYTE(i * 7);
    struct sCase {
        const char* mName;
        std::function<void(cQZNetMessage&)> mGrow;
    };
    const sCase cases[] = {
        {"set data", [&](cQZNetMessage& m) { m.SetData(big.data(), UWORD(big.size())); }},
        {"assigned", [&](cQZNetMessage& m) {
             cQZNetMessage source(UWORD(big.size()));
             std::copy(big.begin(), big.end(), source.GetDataBuffer());
             m = source;
         }},
    };
    for (const sCase& grow : cases) {
        cQZNetMessage* message = pool.GetQZNetMessage(10);
        ASSERT_NE(message, nullptr);
        const UBYTE* shared = message->GetDataBuffer();
        grow.mGrow(*message);
        EXPECT_NE(message->GetDataBuffer(), shared) << grow.mName;
        EXPECT_EQ(message->GetCapacity(), 300) << grow.mName;
        EXPECT_EQ(message->GetLength(), 300) << grow.mName;
        EXPECT_TRUE(std::equal(big.begin(), big.end(), message->GetDataBuffer())) << grow.mName;
        cQZNetMessage copy(*message);
        EXPECT_TRUE(std::equal(big.begin(), big.end(), copy.GetDataBuffer())) << grow.mName;
        // Too long for the small pool now: the heap's pool deletes it.
        pool.ReturnQZNetMessage(message);
        EXPECT_EQ(pool.DynamicPool().GetBytesOnLoan(), 0u) << grow.mName;
    }
    EXPECT_STREQ(neighbour->GetDataBufferString(0), "neighbour");
    pool.ReturnQZNetMessage(neighbour);
}

// A message still on loan when its pool goes keeps a buffer it may use.
TEST_F(PoolTest, AMessageOnLoanOutlivesItsPool)
{
    auto pool = std::make_unique<cStaticQZNetMessPool>(256, 25000, 0, 10);
    cQZNetMessage* message = pool->GetQZNetMessage();
    ASSERT_NE(message, nullptr);
    pool.reset();
    message->SetLength(256);
    std::fill_n(message->GetDataBuffer(), 256, UBYTE(0x5A));
    EXPECT_EQ(message->GetDataBufferUWORD(254), 0x5A5A);
    delete message;
}
