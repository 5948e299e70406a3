// The process's typefaces: the resource font files are tried in order; an
// absent one is drawn by its installed stand-in, noted once for the life of
// the process, or else logged as an error once; the Chinese font is Debian's;
// clean-up undoes both.
#include "KRX/TouchScreen/Core/ApplicationUtility.h"

#include "KRX/KRXQtGUIComponents/FontNames.h"
#include "support/QZTestFixture.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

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

TEST_F(ApplicationUtilityTest, AbsentFilesAreDrawnByTheirStandInsWithOneNoticeEachAndNoError)
{
    const QStringList files = cApplicationUtility::FontFiles();
    ASSERT_EQ(files.size(), 27);
    EXPECT_EQ(files.front(), ":/arial.ttf");
    EXPECT_EQ(files[24], ":/digital7mono.ttf");
    EXPECT_EQ(files.back(), ":/wqy-microhei-lite.ttc");

    // No font file of the screens is shipped, and every one has an installed
    // stand-in: nothing is an error, and each family is noted once, by name
    // and stand-in, for the life of the process.
    cApplicationUtility::RegisterFonts();
    EXPECT_EQ(ErrorCount("Font could not be loaded"), 0);
    const auto notices = [this](const std::string& fragment) {
        return Logger().Count(cTestEventLogger::eEvent, fragment);
    };
    EXPECT_EQ(notices("Font family \"Arial\" is not shipped: drawn in the free stand-in \"Liberation Sans\""), 1);
    EXPECT_EQ(notices("Font family \"Digital-7\" is not shipped: drawn in the free stand-in \"DSEG7 Classic\""), 1);
    EXPECT_EQ(notices("Font family \"Swis721 BT\" is not shipped: drawn in the free stand-in \"Liberation Sans\""), 1);
    // 18 families in 26 files; the Chinese one is installed.
    EXPECT_EQ(notices("is not shipped: drawn in the free stand-in"), 18);
    EXPECT_EQ(notices("WenQuanYi"), 0);
    cApplicationUtility::UnRegisterFonts();
    cApplicationUtility::RegisterFonts();
    EXPECT_EQ(notices("is not shipped: drawn in the free stand-in"), 18);

    // The Chinese font is Debian's, loaded from where Debian puts it.
    bool chineseLoaded = false;
    for (int id = 0; id < 64 && !chineseLoaded; ++id)
        chineseLoaded = QFontDatabase::applicationFontFamilies(id).contains("WenQuanYi Micro Hei");
    EXPECT_TRUE(chineseLoaded);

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
    EXPECT_EQ(QFontInfo(QFont("Swis721 BlkCn BT")).family(), "Liberation Sans Narrow");
    EXPECT_EQ(cApplicationUtility::StandInFamily(FONT_DIGITAL_7), "DSEG7 Classic");
    EXPECT_EQ(cApplicationUtility::StandInFamily(FONT_ARIAL_NARROW), "Liberation Sans Narrow");
    EXPECT_TRUE(cApplicationUtility::StandInFamily("Comic Sans MS").isEmpty());

    cApplicationUtility::UnRegisterFonts();
    for (const QString* family : kFamilies)
        EXPECT_TRUE(QFont::substitutes(*family).isEmpty()) << family->toStdString();
}

// Each launcher pass registers the fonts: a second registration adds no copy
// of a loaded file and leaves the font database as it was; one after the
// clean-up registers them again.
TEST_F(ApplicationUtilityTest, ASecondRegistrationAddsNothingUntilCleanUp)
{
    const auto chineseCopies = [] {
        int copies = 0;
        for (int id = 0; id < 64; ++id)
            copies += QFontDatabase::applicationFontFamilies(id).contains("WenQuanYi Micro Hei") ? 1 : 0;
        return copies;
    };
    int changes = 0;
    const QMetaObject::Connection counted =
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [&changes] { ++changes; });
    cApplicationUtility::RegisterFonts();
    ASSERT_EQ(chineseCopies(), 1);
    const int afterFirst = changes;
    EXPECT_GT(afterFirst, 0);
    cApplicationUtility::RegisterFonts();
    cApplicationUtility::RegisterFonts();
    EXPECT_EQ(chineseCopies(), 1);
    EXPECT_EQ(changes, afterFirst) << "registered again: the font database was cleared";
    EXPECT_EQ(QFontInfo(QFont(FONT_DIGITAL_7)).family(), "DSEG7 Classic");
    cApplicationUtility::UnRegisterFonts();
    EXPECT_EQ(chineseCopies(), 0);
    cApplicationUtility::RegisterFonts();
    EXPECT_EQ(chineseCopies(), 1);
    EXPECT_EQ(QFontInfo(QFont(FONT_DIGITAL_7)).family(), "DSEG7 Classic");
    QObject::disconnect(counted);
}

TEST_F(ApplicationUtilityTest, AnAbsentFileWithoutAnInstalledStandInStaysAnError)
{
    // Its stand-in is not installed: the error, once, and no notice.
    ExpectError("Font could not be loaded. Path: \":/no-such-face.ttf\"");
    EXPECT_FALSE(cApplicationUtility::LoadFontOrStandIn(":/no-such-face.ttf", "No Such Face", "No Such Stand-In"));
    EXPECT_FALSE(cApplicationUtility::LoadFontOrStandIn(":/no-such-face.ttf", "No Such Face", "No Such Stand-In"));
    EXPECT_EQ(ErrorCount("no-such-face"), 1);
    // No stand-in at all: the same.
    ExpectError("Font could not be loaded. Path: \":/no-other-face.ttf\"");
    EXPECT_FALSE(cApplicationUtility::LoadFontOrStandIn(":/no-other-face.ttf", "No Other Face", QString()));
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "is not shipped"), 0);
    EXPECT_TRUE(QFont::substitutes("No Such Face").isEmpty());

    // An installed stand-in: drawn in it, noted once, no error.
    EXPECT_TRUE(cApplicationUtility::LoadFontOrStandIn(":/stand-in-face.ttf", "Stand-In Face", "DejaVu Sans"));
    EXPECT_TRUE(cApplicationUtility::LoadFontOrStandIn(":/stand-in-face.ttf", "Stand-In Face", "DejaVu Sans"));
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent,
                             "Font family \"Stand-In Face\" is not shipped: drawn in the free stand-in \"DejaVu Sans\""),
              1);
    EXPECT_EQ(ErrorCount("stand-in-face"), 0);
    EXPECT_EQ(QFontInfo(QFont("Stand-In Face")).family(), "DejaVu Sans");
    QFont::removeSubstitutions("Stand-In Face");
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
