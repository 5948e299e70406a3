/*
 * Checks a show key by itself and in its message form. Text, equality and sort order come first,
 * then a key is written into a message and read back in three layouts that share their first 41
 * bytes. Refusals are tested on both sides: a bad name leaves the message as it was, and a bad
 * message gives a key that is not valid. An expected error is declared before the call that raises
 * it.
 */
#include "KRX/KRXCommon/Surface/ShowKey.h"

#include "QZNet/Core/QZNetMessage.h"
#include "support/QZTestFixture.h"

#include <cstring>

class ShowKeyTest : public cTraceTest
{
};

TEST_F(ShowKeyTest, ComparisonAndDescription)
{
    const sShowKey gig(QStringLiteral("Gig"), eShowLocationUser, 1234, QStringLiteral("2026-12-17 10:00"));
    EXPECT_EQ(gig.Description(), "User: Show:\"Gig\",  Size: 1234KB,  Last Modified: 2026-12-17 10:00");
    EXPECT_EQ(sShowKey(QStringLiteral("A"), eShowLocation(5), 0, QString()).Description().left(8), "Invalid:");
    // Size and date are no part of a key's identity: 1 and "x" still equal 1234 and a real date,
    // while another location makes another key.
    EXPECT_EQ(sShowKey(QStringLiteral("Gig"), eShowLocationUser, 1, QStringLiteral("x")), gig);
    EXPECT_NE(sShowKey(QStringLiteral("Gig"), eShowLocationUSB, 1234, gig.mLastModified), gig);
    EXPECT_FALSE(sShowKey().IsValid());
    EXPECT_TRUE(sShowKey(QStringLiteral("InvalidShow"), eShowLocationUser, 0, QString()).IsValid());
    const sShowKey lower(QStringLiteral("gig"), eShowLocationUser, 0, QString());
    // By byte value 'B' (0x42) sorts before 'a' (0x61), so this pair tells a case-blind order from
    // a plain one.
    EXPECT_TRUE(sShowKey::CaseInsensitiveShowCompare(sShowKey(QStringLiteral("alpha"), eShowLocationUser, 0, {}),
                                                     sShowKey(QStringLiteral("Beta"), eShowLocationUser, 0, {})));
    // Neither name is less than the other, in either direction, as a strict weak ordering needs
    // for equivalent items.
    EXPECT_FALSE(sShowKey::CaseInsensitiveShowCompare(lower, gig));
    EXPECT_FALSE(sShowKey::CaseInsensitiveShowCompare(gig, lower));
}

TEST_F(ShowKeyTest, TheThreeMessageFormsReadBack)
{
    const sShowKey key(QStringLiteral("Größe"), eShowLocationUSB, 0x1234, QStringLiteral("17/12/2026 12:00"));
    cQZNetMessage message;
    ASSERT_TRUE(key.PutShowKeyInMessage(message, 500));
    // The name takes bytes 0 to 16, the location byte 17, the size bytes 18 and 19, and the date
    // starts at 20. This date with its terminator would end at 37, so the date field has a fixed
    // width of 21.
    EXPECT_EQ(message.GetLength(), 41);
    EXPECT_EQ(message.mMethod, 500);
    EXPECT_EQ(message.GetDataBufferUBYTE(17), 2);
    EXPECT_EQ(message.GetDataBufferUWORD(18), 0x1234);
    EXPECT_STREQ(message.GetDataBufferString(20), "17/12/2026 12:00");
    sShowKey read = sShowKey::GetShowKeyFromMessage(message);
    EXPECT_EQ(read, key);
    EXPECT_EQ(read.mSize, 0x1234);
    EXPECT_EQ(read.mLastModified, key.mLastModified);

    ASSERT_TRUE(key.PutShowKeyInMessage(message, 501, QStringLiteral("Encore")));
    // The new name follows the key in a 17-byte field of its own: 41 + 17 = 58.
    EXPECT_EQ(message.GetLength(), 58);
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(message), "Encore");
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(message), key);

    ASSERT_TRUE(key.PutShowKeyInMessage(message, 502, true));
    EXPECT_EQ(message.GetLength(), 42);
    EXPECT_EQ(message.GetDataBufferUBYTE(41), 1);
    EXPECT_TRUE(sShowKey::GetLegacyBoolFromMessage(message));
    ASSERT_TRUE(key.PutShowKeyInMessage(message, 502, false));
    EXPECT_FALSE(sShowKey::GetLegacyBoolFromMessage(message));
}

TEST_F(ShowKeyTest, NamesThatWouldAddressAnotherShowAreRefused)
{
    cQZNetMessage message;
    const sShowKey fits(QStringLiteral("Sixteen chars ok"), eShowLocationUser, 1, QString());
    // Sixteen bytes is the longest name that leaves room for the terminator. Method 1 written here
    // is the mark that later refusals must not overwrite.
    ASSERT_TRUE(fits.PutShowKeyInMessage(message, 1));
    struct sCase {
        QString name;
        const char* error;
    } cases[] = {
        {QStringLiteral("Twenty characters!!!"), "longer than 16 bytes"},
        {QStringLiteral("Fünfzehn Größen"), "longer than 16 bytes"}, // 15 characters, 18 bytes
        {QStringLiteral("../etc"), "holds a folder separator"},
        {QStringLiteral("a\\b"), "holds a folder separator"},
    };
    for (const auto& c : cases) {
        ExpectError(c.error);
        // The same name is refused as the key's own name and, below, as the new name of a good
        // key.
        EXPECT_FALSE(sShowKey(c.name, eShowLocationUser, 2, QString()).PutShowKeyInMessage(message, 2));
        ExpectError(c.error);
        EXPECT_FALSE(fits.PutShowKeyInMessage(message, 3, c.name));
        VerifyAndClearErrors();
    }
    EXPECT_EQ(message.mMethod, 1); // untouched
}

TEST_F(ShowKeyTest, BadMessagesGiveTheInvalidKey)
{
    cQZNetMessage message;
    ASSERT_TRUE(sShowKey(QStringLiteral("Gig"), eShowLocationUser, 1, QString()).PutShowKeyInMessage(message, 1));
    // A name filling its field without a terminator, and one cut inside a character.
    cQZNetMessage unterminated = message;
    memset(unterminated.GetDataBuffer(), 'A', 17);
    cQZNetMessage cut = message;
    // 0xC3 opens a two-byte UTF-8 character, and the terminator stands where its second byte
    // belongs.
    memcpy(cut.GetDataBuffer(), "Gr\xC3", 4);
    cQZNetMessage path = message;
    memcpy(path.GetDataBuffer(), "a/b", 4);
    cQZNetMessage shortMessage = message;
    // One byte less than the 41 of the plain form.
    shortMessage.SetLength(40);
    cQZNetMessage noLocation = message;
    noLocation.SetDataBufferUBYTE(255, 17);
    cQZNetMessage pastTheLocations = message;
    pastTheLocations.SetDataBufferUBYTE(eShowLocationInternal + 1, 17);
    struct sCase {
        const cQZNetMessage* message;
        const char* error;
    } cases[] = {
        {&unterminated, "longer than 16 bytes or cut inside a character"},
        {&cut, "longer than 16 bytes or cut inside a character"},
        {&path, "holds a folder separator"},
        {&shortMessage, "sShowKey"},
        {&noLocation, "Show location 255 in message is unknown"},
        {&pastTheLocations, "Show location 5 in message is unknown"},
    };
    for (const auto& c : cases) {
        ExpectError(c.error);
        EXPECT_FALSE(sShowKey::GetShowKeyFromMessage(*c.message).IsValid()) << c.error;
        VerifyAndClearErrors();
    }
    // The plain form ends with the key, so neither reader finds its extra field: one falls back to
    // an empty name, the other to false.
    ExpectError("sShowKey");
    EXPECT_TRUE(sShowKey::GetNewNameFromMessage(message).isEmpty());
    EXPECT_FALSE(sShowKey::GetLegacyBoolFromMessage(message));
}
