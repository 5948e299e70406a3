// The program entry makes every font manager through the touch screen's: its
// Init makes the library's, then the project's, then its own; its Cleanup
// removes all three.
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "support/QZTestFixture.h"

namespace {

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
        cTouchScreenFontManager::Cleanup();
        cTraceTest::TearDown();
    }
};

TEST_F(TouchScreenFontManagerTest, InitMakesTheWholeChainOnceAndCleanupRemovesIt)
{
    cTouchScreenFontManager::Cleanup(); // none yet: nothing happens
    cTouchScreenFontManager::Init(1.5f);
    const cTouchScreenFontManager* manager = cTouchScreenFontManager::Instance();
    EXPECT_EQ(manager->mProjectFontManager, cProjectFontManager::Instance());
    EXPECT_EQ(manager->mFontManager, cFontManager::Instance());
    EXPECT_EQ(cProjectFontManager::Instance()->mFontManager, cFontManager::Instance());
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::mStaticRunTimePointSizeAdjust, 1.5f);
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pointSize(), 17);

    // A second Init with another scale changes nothing.
    cTouchScreenFontManager::Init(1.0f);
    EXPECT_EQ(cTouchScreenFontManager::Instance(), manager);
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::mStaticRunTimePointSizeAdjust, 1.5f);
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pointSize(), 17);

    // Cleanup reaches the library's manager: a new chain takes the new scale.
    cTouchScreenFontManager::Cleanup();
    cTouchScreenFontManager::Init(1.0f);
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::mStaticRunTimePointSizeAdjust, 1.0f);
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pointSize(), 12);
}

TEST_F(TouchScreenFontManagerTest, UseBeforeInitStopsTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(cTouchScreenFontManager::Instance(),
                 "KRX/TouchScreen/Core/TouchScreenFontManager.cpp Cannot use fonts before Init in main e.g. globals");
}

} // namespace
