// The program entry makes every font manager through the touch screen's: its
// Init makes the library's, then the project's, then its own; its Cleanup
// removes all three.
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "support/QZTestFixture.h"

namespace {

// Checks the lifetime and contents of a chain of three static font managers, where one Init builds
// the whole chain and one Cleanup takes it down. The managers are shared by the whole process, so
// the fixture cleans up before and after each test; otherwise a chain left standing would keep its
// old scale through the next Init. The tests cover building and rebuilding at two scales, the font
// and colour of the styles, and use with no chain in place.
class TouchScreenFontManagerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cTouchScreenFontManager::Cleanup();
    }
    void TearDown() override
    {
        // Goes before the base teardown, the reverse of SetUp, so the managers are removed while
        // the base fixture is still set up.
        cTouchScreenFontManager::Cleanup();
        cTraceTest::TearDown();
    }
};

TEST_F(TouchScreenFontManagerTest, InitMakesTheWholeChainOnceAndCleanupRemovesIt)
{
    cTouchScreenFontManager::Cleanup(); // none yet: nothing happens
    cTouchScreenFontManager::Init(1.5f);
    // Kept to compare identity after the second Init; the pointer must not be followed once
    // Cleanup has run.
    const cTouchScreenFontManager* manager = cTouchScreenFontManager::Instance();
    EXPECT_EQ(manager->mProjectFontManager, cProjectFontManager::Instance());
    EXPECT_EQ(manager->mFontManager, cFontManager::Instance());
    EXPECT_EQ(cProjectFontManager::Instance()->mFontManager, cFontManager::Instance());
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::mStaticRunTimePointSizeAdjust, 1.5f);
    // At scale 1.0 the same font is 12 pixels; 17 is not 12 x 1.5 = 18, so the scale is not simply
    // applied to the rounded pixel size.
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pixelSize(), 17);

    // A second Init with another scale changes nothing.
    cTouchScreenFontManager::Init(1.0f);
    EXPECT_EQ(cTouchScreenFontManager::Instance(), manager);
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::mStaticRunTimePointSizeAdjust, 1.5f);
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pixelSize(), 17);

    // Cleanup reaches the library's manager: a new chain takes the new scale.
    cTouchScreenFontManager::Cleanup();
    cTouchScreenFontManager::Init(1.0f);
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::mStaticRunTimePointSizeAdjust, 1.0f);
    // Had the library's manager outlived Cleanup, this would still read 17.
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pixelSize(), 12);
}

TEST_F(TouchScreenFontManagerTest, TheShellRolesHaveTheirFamiliesAndColours)
{
    cTouchScreenFontManager::Init(1.0f);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const QColor grey(209, 211, 212), dark(29, 29, 29), white(255, 255, 255), yellow(249, 237, 50);
    struct sCase {
        const char* role;
        // A reference into the manager, so no Cleanup may run while the table is in use.
        const sFontStyle& style;
        const char* family;
        QColor colour;
    };
    const sCase cases[] = {
        {"panel title", fonts->mPanelTitleStyle, "Arial", grey},
        {"list", fonts->mListStyle, "Arial", grey},
        {"list selected", fonts->mListSelectedStyle, "Arial", dark},
        {"list popup", fonts->mListPopupStyle, "Arial", dark},
        {"label", fonts->mLabelStyle, "Arial", grey},
        {"text entry", fonts->mTextEntryStyle, "MS Shell Dlg 2", dark},
        {"button", fonts->mButtonStyle, "Arial", white},
        {"splash text", fonts->mSplashTextStyle, "Arial", grey},
        {"tab", fonts->mTabStyle, "Arial", grey},
        {"active tab", fonts->mTabActiveStyle, "Arial", dark},
        {"highlighted tab", fonts->mTabHighlightStyle, "Arial", yellow},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.role);
        // ASSERT, as both pointers are followed below; a null one ends the test and leaves the
        // later roles unchecked.
        ASSERT_NE(c.style.mFont, nullptr);
        ASSERT_NE(c.style.mColour, nullptr);
        // QFont::family() gives the family asked for, not the one matched, so this holds even
        // where the font is not installed.
        EXPECT_EQ(c.style.mFont->mQFont.family(), c.family);
        EXPECT_EQ(*c.style.mColour, c.colour);
    }
    EXPECT_TRUE(fonts->mTabHighlightStyle.mFont->mQFont.bold());
    // Arial 12 labels, 14 panel titles, 20 splash lines.
    const int label = fonts->mLabelStyle.mFont->mQFont.pixelSize();
    EXPECT_EQ(fonts->mListStyle.mFont->mQFont.pixelSize(), label);
    EXPECT_EQ(fonts->mButtonStyle.mFont->mQFont.pixelSize(), label);
    EXPECT_GT(fonts->mPanelTitleStyle.mFont->mQFont.pixelSize(), label);
    EXPECT_GT(fonts->mSplashTextStyle.mFont->mQFont.pixelSize(), fonts->mPanelTitleStyle.mFont->mQFont.pixelSize());
}

TEST_F(TouchScreenFontManagerTest, UseBeforeInitStopsTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // In the threadsafe style the child process runs this test again from its start, SetUp
    // included, so it too arrives here with no chain. The text is a pattern looked for in the
    // child's stderr.
    EXPECT_DEATH(cTouchScreenFontManager::Instance(),
                 "KRX/TouchScreen/Core/TouchScreenFontManager.cpp Cannot use fonts before Init in main e.g. globals");
}

} // namespace
