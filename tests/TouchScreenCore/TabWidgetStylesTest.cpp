// The ready-made tab styles: each built once at the scaling factor in force,
// the ganging copies with their own pixel sizes and the general styles left
// untouched by them.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

class TabWidgetStylesTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cTouchScreenFontManager::Init(1.0f);
        cTabWidgetStyles::ResetForTests();
    }
    void TearDown() override
    {
        cTabWidgetStyles::ResetForTests();
        cScreenScaling::ResetForTests();
        cTouchScreenFontManager::Cleanup();
        cTraceTest::TearDown();
    }
    static void ScaleBy(double factor)
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        cTabWidgetStyles::ResetForTests();
    }
};

TEST_F(TabWidgetStylesTest, EachStyleIsBuiltOnceAndTheVariantsAreCopies)
{
    const sTabWidgetStyle* title = cTabWidgetStyles::title_tab_widget_style();
    const sTabWidgetStyle* leftEdge = cTabWidgetStyles::left_edge_tab_widget_style();
    EXPECT_EQ(cTabWidgetStyles::title_tab_widget_style(), title);
    EXPECT_EQ(cTabWidgetStyles::left_edge_tab_widget_style(), leftEdge);
    EXPECT_EQ(cTabWidgetStyles::free_fixed_width_tab_widget_style(),
              cTabWidgetStyles::free_fixed_width_tab_widget_style());

    const sTabWidgetStyle* gangingTitle = cTabWidgetStyles::ganging_title_tab_widget_style();
    const sTabWidgetStyle* gangingLeft = cTabWidgetStyles::ganging_left_edge_tab_widget_style();
    EXPECT_NE(gangingTitle, title);
    EXPECT_NE(gangingLeft, leftEdge);
    EXPECT_EQ(cTabWidgetStyles::ganging_title_tab_widget_style(), gangingTitle);
    EXPECT_EQ(cTabWidgetStyles::ganging_left_edge_tab_widget_style(), gangingLeft);

    // The copies keep what they do not override.
    EXPECT_EQ(gangingTitle->mStyleFamily, "MAIN");
    EXPECT_EQ(gangingTitle->mPaneStyle, "TRANSPARENT");
    EXPECT_EQ(gangingLeft->mStyleFamily, "LEFT_EDGE");
    EXPECT_EQ(gangingLeft->mTabSpacing, 6);
    EXPECT_EQ(gangingLeft->mPaneMargin, 5);
    EXPECT_EQ(gangingLeft->mOrientation, sTabWidgetStyle::VERTICAL);
    // And the general styles keep their own values.
    EXPECT_EQ(title->mTabLength, 0);
    EXPECT_EQ(title->mFreeLength, 1);
    EXPECT_EQ(leftEdge->mTabLength, 0);

    // Every style takes the touch screen's three tab fonts.
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    for (const sTabWidgetStyle* style : {title, leftEdge, gangingTitle}) {
        EXPECT_EQ(style->mNormalFont, fonts->mTabStyle);
        EXPECT_EQ(style->mActiveFont, fonts->mTabActiveStyle);
        EXPECT_EQ(style->mHighlightFont, fonts->mTabHighlightStyle);
        EXPECT_EQ(style->mFirstTabKey, "NORMAL_TAB");
        EXPECT_EQ(style->mLastTabKey, "NORMAL_TAB");
    }
}

struct sStyleCase
{
    double scale;
    const sTabWidgetStyle* (*style)();
    const char* name;
    QString bar;
    int tabSize, spacing, barMargin, freeFlag, orientation;
    QString pane;
    int paneMargin;
};

TEST_F(TabWidgetStylesTest, DesignSizesAreScaledAndTruncatedButGangingSizesAreNot)
{
    using S = cTabWidgetStyles;
    const int H = sTabWidgetStyle::HORIZONTAL, V = sTabWidgetStyle::VERTICAL;
    const QString grey = "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER";
    const sStyleCase cases[] = {
        {1.0, &S::title_tab_widget_style, "title", "MAIN", 0, 6, 0, 1, H, "TRANSPARENT", 0},
        {1.0, &S::left_edge_tab_widget_style, "left edge", "LEFT_EDGE", 0, 6, 0, 0, V, grey, 5},
        {1.0, &S::free_fixed_width_tab_widget_style, "free", "FREE", 70, 6, 3, 0, H, "TRANSPARENT", 0},
        {1.0, &S::ganging_title_tab_widget_style, "ganging title", "MAIN", 35, 4, 0, 0, H, "TRANSPARENT", 0},
        {1.0, &S::ganging_left_edge_tab_widget_style, "ganging left", "LEFT_EDGE", 46, 6, 0, 0, V, grey, 5},
        // 6 x 1.25 = 7.5 cut to 7; the ganging copy keeps 4 and 35.
        {1.25, &S::title_tab_widget_style, "title", "MAIN", 0, 7, 0, 1, H, "TRANSPARENT", 0},
        {1.25, &S::ganging_title_tab_widget_style, "ganging title", "MAIN", 35, 4, 0, 0, H, "TRANSPARENT", 0},
        {1.25, &S::left_edge_tab_widget_style, "left edge", "LEFT_EDGE", 0, 7, 0, 0, V, grey, 6},
        {1.25, &S::ganging_left_edge_tab_widget_style, "ganging left", "LEFT_EDGE", 46, 7, 0, 0, V, grey, 6},
        // int(70 / 1.5) = 46, then int(46 x 1.5) = 69; margin 3 x 1.5 = 4.
        {1.5, &S::free_fixed_width_tab_widget_style, "free", "FREE", 69, 9, 4, 0, H, "TRANSPARENT", 0},
        // int(70 / 1.28) = 54, int(54 x 1.28) = 69.
        {1.28, &S::free_fixed_width_tab_widget_style, "free", "FREE", 69, 7, 3, 0, H, "TRANSPARENT", 0},
    };
    for (const sStyleCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.scale));
        ScaleBy(c.scale);
        const sTabWidgetStyle* style = c.style();
        EXPECT_EQ(style->mStyleFamily, c.bar);
        EXPECT_EQ(style->mTabLength, c.tabSize);
        EXPECT_EQ(style->mTabSpacing, c.spacing);
        EXPECT_EQ(style->mBarMargin, c.barMargin);
        EXPECT_EQ(style->mFreeLength, c.freeFlag);
        EXPECT_EQ(style->mOrientation, c.orientation);
        EXPECT_EQ(style->mPaneStyle, c.pane);
        EXPECT_EQ(style->mPaneMargin, c.paneMargin);
    }
}

// The styles point at the font manager's records: fonts set up again (as each
// screen test and benchmark does) must give styles on the new records, not on
// the freed ones.
TEST_F(TabWidgetStylesTest, FontsSetUpAgainGiveStylesOnTheNewFontRecords)
{
    const sTabWidgetStyle* before = cTabWidgetStyles::left_edge_tab_widget_style();
    ASSERT_EQ(before->mNormalFont, cTouchScreenFontManager::Instance()->mTabStyle);
    cTouchScreenFontManager::Cleanup();
    // Another allocation first, so that the new records are not simply put
    // where the old ones were.
    auto spacer = std::make_unique<char[]>(4096);
    cTouchScreenFontManager::Init(1.0f);
    const sTabWidgetStyle* after = cTabWidgetStyles::left_edge_tab_widget_style();
    EXPECT_EQ(after->mNormalFont, cTouchScreenFontManager::Instance()->mTabStyle);
    EXPECT_EQ(after->mActiveFont, cTouchScreenFontManager::Instance()->mTabActiveStyle);
    EXPECT_EQ(cTabWidgetStyles::title_tab_widget_style()->mHighlightFont,
              cTouchScreenFontManager::Instance()->mTabHighlightStyle);
}

} // namespace
