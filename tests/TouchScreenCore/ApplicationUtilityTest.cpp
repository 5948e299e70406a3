// The process's typefaces: the resource font files are tried in order, each
// absent one logged once for the life of the process; every family the font
// managers ask for draws in an installed stand-in; clean-up undoes both.
#include "KRX/TouchScreen/Core/ApplicationUtility.h"

#include "KRX/KRXQtGUIComponents/FontNames.h"
#include "support/QZTestFixture.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

class ApplicationUtilityTest : public cTraceTest
{
protected:
    void TearDown() override
    {
        cApplicationUtility::UnRegisterFonts();
        cTraceTest::TearDown();
    }
};

const QString* const kFamilies[] = {
    &FONT_ARIAL,          &FONT_ARIAL_NARROW,    &FONT_ARIAL_ROUNDED, &FONT_ARIAL_BLACK,
    &FONT_SHELL_DLG,      &FONT_SWISS_LIGHT_CONDENSED, &FONT_ERAS_TEE_MEDIUM, &FONT_ERAS_MEDIUM,
    &FONT_HANDWRITING,    &FONT_GOOD_TIMES,      &FONT_ORDNER_INVERTED, &FONT_MICROGRAMMA,
    &FONT_DIGITAL_7,      &FONT_DIGITAL_7_MONO,  &FONT_RAAVI,         &FONT_BRADLEY_HAND,
};

TEST_F(ApplicationUtilityTest, AbsentFilesAreLoggedOncePerProcessAndEveryFamilyGetsItsStandIn)
{
    const QStringList files = cApplicationUtility::FontFiles();
    ASSERT_EQ(files.size(), 27);
    EXPECT_EQ(files.front(), ":/arial.ttf");
    EXPECT_EQ(files[24], ":/digital7mono.ttf");
    EXPECT_EQ(files.back(), ":/wqy-microhei-lite.ttc");

    // No font file is shipped: each is reported, once, by its path.
    AllowError("Font could not be loaded. Path: ");
    cApplicationUtility::RegisterFonts();
    EXPECT_EQ(ErrorCount("Font could not be loaded. Path: "), 27);
    EXPECT_EQ(ErrorCount("Font could not be loaded. Path: \":/Bradley_Hand_ITC_TT_Bold.ttf\""), 1);
    cApplicationUtility::UnRegisterFonts();
    cApplicationUtility::RegisterFonts();
    EXPECT_EQ(ErrorCount("Font could not be loaded. Path: "), 27);

    const QFontDatabase database;
    for (const QString* family : kFamilies) {
        SCOPED_TRACE(family->toStdString());
        const QString standIn = cApplicationUtility::StandInFamily(*family);
        ASSERT_FALSE(standIn.isEmpty());
        EXPECT_TRUE(database.hasFamily(standIn)) << standIn.toStdString();
        if (!database.hasFamily(*family)) {
            EXPECT_EQ(QFontInfo(QFont(*family)).family(), standIn);
        }
    }
    EXPECT_EQ(cApplicationUtility::StandInFamily(FONT_DIGITAL_7), "DSEG7 Classic");
    EXPECT_EQ(cApplicationUtility::StandInFamily(FONT_ARIAL_NARROW), "Liberation Sans Narrow");
    EXPECT_TRUE(cApplicationUtility::StandInFamily("Comic Sans MS").isEmpty());

    cApplicationUtility::UnRegisterFonts();
    for (const QString* family : kFamilies)
        EXPECT_TRUE(QFont::substitutes(*family).isEmpty()) << family->toStdString();
}

TEST_F(ApplicationUtilityTest, AFileThatLoadsIsRegisteredUntilCleanUp)
{
    const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    cApplicationUtility::LoadFont(path);
    int id = -1;
    for (int i = 0; i < 64 && id < 0; ++i)
        if (QFontDatabase::applicationFontFamilies(i).contains("DejaVu Sans"))
            id = i;
    ASSERT_GE(id, 0);
    cApplicationUtility::UnRegisterFonts();
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).isEmpty());

    // A path that does not load is logged once, however often it is tried.
    ExpectError("Font could not be loaded. Path: \"/no/such/font.ttf\"");
    cApplicationUtility::LoadFont("/no/such/font.ttf");
    cApplicationUtility::LoadFont("/no/such/font.ttf");
    EXPECT_EQ(ErrorCount("/no/such/font.ttf"), 1);
}

} // namespace
