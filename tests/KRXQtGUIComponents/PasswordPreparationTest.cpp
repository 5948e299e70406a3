#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include "support/QZTestFixture.h"

#include <QTextCodec>

class PasswordPreparationTest : public cTraceTest
{
};

TEST_F(PasswordPreparationTest, EntriesArePaddedWithBlanks)
{
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(QString()), BLANK_PASSWORD_HASH);
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(""), cEncryption::EncryptPassword("                "));
    const ULONG code = cProjectUIUtility::EncryptPassword("mixer");
    EXPECT_EQ(code, cEncryption::EncryptPassword("mixer           "));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword("mixer   "), code);
    EXPECT_EQ(cProjectUIUtility::EncryptPassword("mixer           "), code);
    EXPECT_NE(cProjectUIUtility::EncryptPassword("Mixer"), code);
    EXPECT_EQ(cProjectUIUtility::EncryptPassword("0123456789abcdef"), cEncryption::EncryptPassword("0123456789abcdef"));
}

TEST_F(PasswordPreparationTest, TooLongIsRefusedWithoutShowingThePassword)
{
    ExpectError("Password is too long!");
    EXPECT_EQ(cProjectUIUtility::EncryptPassword("0123456789abcdefg"), 0u);
    EXPECT_EQ(ErrorCount("Password is too long!"), 1);
    EXPECT_EQ(ErrorCount("0123456789abcdefg"), 0);
}

TEST_F(PasswordPreparationTest, OnlyTheFirstSixteenLocalBytesCount)
{
    // Ten characters, eight of them taking two bytes in UTF-8 and one in Latin-1.
    const QString accented = QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
    const QString a = accented + "xy";
    const QString b = accented + "zz";
    QTextCodec* const saved = QTextCodec::codecForLocale();

    // In UTF-8 the text is 18 bytes: the cut at 16 leaves the eight accents only.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const ULONG utf8A = cProjectUIUtility::EncryptPassword(a);
    const ULONG utf8B = cProjectUIUtility::EncryptPassword(b);

    // In Latin-1 the same text is 10 bytes and padded: the last two characters count.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const ULONG latinA = cProjectUIUtility::EncryptPassword(a);
    const ULONG latinB = cProjectUIUtility::EncryptPassword(b);
    QTextCodec::setCodecForLocale(saved);

    EXPECT_EQ(utf8A, cEncryption::EncryptPassword(accented.toUtf8().constData()));
    EXPECT_EQ(utf8B, utf8A);
    EXPECT_EQ(latinA, cEncryption::EncryptPassword(QByteArray(8, '\xe9').append("xy      ").constData()));
    EXPECT_NE(latinB, latinA);
}
