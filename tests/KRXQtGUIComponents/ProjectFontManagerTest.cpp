// The project font manager stands on the widget library's: its Init makes that
// one first, its Cleanup removes it last, and a use before Init stops.
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "support/QZTestFixture.h"

namespace {

class ProjectFontManagerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
    }
    void TearDown() override
    {
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
        cTraceTest::TearDown();
    }
};

TEST_F(ProjectFontManagerTest, InitMakesTheLibraryManagerFirstAndCleanupRemovesBoth)
{
    cProjectFontManager::Cleanup(); // none yet: nothing happens
    cProjectFontManager::Init(1.5f);
    EXPECT_EQ(cProjectFontManager::Instance()->mFontManager, cFontManager::Instance());
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pointSize(), 17);

    // A second Init changes nothing.
    const cProjectFontManager* first = cProjectFontManager::Instance();
    cProjectFontManager::Init(1.0f);
    EXPECT_EQ(cProjectFontManager::Instance(), first);
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pointSize(), 17);

    // Cleanup removes the library's manager too: a new Init takes the new factor.
    cProjectFontManager::Cleanup();
    cProjectFontManager::Init(1.0f);
    EXPECT_EQ(cFontManager::Instance()->mFont10.mQFont.pointSize(), 12);
    EXPECT_EQ(cProjectFontManager::Instance()->mFontManager, cFontManager::Instance());
}

TEST_F(ProjectFontManagerTest, AnExistingLibraryManagerIsTakenAsItIs)
{
    cFontManager::Init(1.0f);
    const cFontManager* library = cFontManager::Instance();
    cProjectFontManager::Init(2.0f);
    EXPECT_EQ(cProjectFontManager::Instance()->mFontManager, library);
    EXPECT_EQ(library->mFont10.mQFont.pointSize(), 12);
}

TEST_F(ProjectFontManagerTest, UseBeforeInitStopsTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(cProjectFontManager::Instance(),
                 "KRX/KRXQtGUIComponents/ProjectFontManager.cpp Cannot use fonts before Init in main e.g. globals");
}

} // namespace
