// The effect screens' 77 text styles: made once on the project's fonts at the
// scale of the first Init, and cleaned up once however often asked.
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "support/QZTestFixture.h"

namespace {

class FXGUIFontManagerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        Clean();
    }
    void TearDown() override
    {
        Clean();
        cTraceTest::TearDown();
    }
    static void Clean()
    {
        cFXGUIFontManager::Cleanup();
        cProjectFontManager::Cleanup();
        cFontManager::Cleanup();
    }
};

TEST_F(FXGUIFontManagerTest, SlotsTakeTheScaledFontsAndTheirColours)
{
    cFXGUIFontManager::Init(1.0f);
    const cFXGUIFontManager* fx = cFXGUIFontManager::Instance();
    EXPECT_EQ(fx->mProjectFontManager, cProjectFontManager::Instance());
    EXPECT_EQ(fx->mFontManager, cFontManager::Instance());
    const QFont& first = fx->mStyles[0].mFont->mQFont;
    EXPECT_EQ(first.family(), "ErasItcTEEMed");
    // The console's 14 pt, drawn as the 14 pixels they are at its 72 dpi.
    EXPECT_EQ(first.pixelSize(), 14);
    EXPECT_EQ(first.weight(), 75);
    EXPECT_EQ(*fx->mStyles[0].mColour, QColor(206, 207, 206));
    // Slots sharing a style share its font and colour.
    for (int slot : {7, 28, 44, 47, 50, 65, 74, 75, 76})
        EXPECT_EQ(fx->mStyles[slot], fx->mStyles[4]) << slot;
    EXPECT_EQ(fx->mStyles[72].mFont, &cProjectFontManager::Instance()->mScaledDigital7_20);
    EXPECT_EQ(*fx->mStyles[72].mColour, QColor(197, 0, 57));
    EXPECT_EQ(fx->mStyles[19].mFont->mQFont.italic(), true);
    EXPECT_EQ(*fx->mStyles[70].mColour, QColor(181, 166, 138));
    for (int slot = 0; slot < cFXGUIFontManager::kNumberOfStyles; ++slot)
        EXPECT_TRUE(fx->mStyles[slot].mFont && fx->mStyles[slot].mColour) << slot;
}

TEST_F(FXGUIFontManagerTest, TheFirstInitDecidesTheScaleAndCleanupFreesOnce)
{
    cFXGUIFontManager::Init(1.5f);
    const cFXGUIFontManager* first = cFXGUIFontManager::Instance();
    EXPECT_EQ(first->mStyles[0].mFont->mQFont.pixelSize(), 20);
    // A second Init keeps the first manager and the project's fonts.
    const cProjectFontManager* project = cProjectFontManager::Instance();
    cFXGUIFontManager::Init(1.0f);
    EXPECT_EQ(cFXGUIFontManager::Instance(), first);
    EXPECT_EQ(cProjectFontManager::Instance(), project);
    EXPECT_EQ(cFXGUIFontManager::Instance()->mStyles[0].mFont->mQFont.pixelSize(), 20);

    cFXGUIFontManager::Cleanup();
    EXPECT_FALSE(cFXGUIFontManager::HasInstance());
    // The project's fonts went with it; a second Cleanup touches nothing.
    cProjectFontManager::Init(1.0f);
    const cProjectFontManager* again = cProjectFontManager::Instance();
    cFXGUIFontManager::Cleanup();
    EXPECT_EQ(cProjectFontManager::Instance(), again);
}

} // namespace
