#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include "support/QZTestFixture.h"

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
    // Characters outside ASCII may take more than one local byte: the text is cut at 16 bytes.
    const QString a = QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9xy");
    const QString b = QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9zz");
    ASSERT_LE(a.length(), 16);
    if (a.toLocal8Bit().size() > 16)
        EXPECT_EQ(cProjectUIUtility::EncryptPassword(a), cProjectUIUtility::EncryptPassword(b));
    else
        EXPECT_NE(cProjectUIUtility::EncryptPassword(a), cProjectUIUtility::EncryptPassword(b));
}
