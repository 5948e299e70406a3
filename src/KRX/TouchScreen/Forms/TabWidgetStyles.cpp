#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"

#include <memory>

namespace {

// Held at namespace scope rather than in each function so that the test seam
// can drop them; destroyed at program exit.
struct sTabStyleStore
{
    std::unique_ptr<sTabWidgetStyle> mTitle;
    std::unique_ptr<sTabWidgetStyle> mLeftEdge;
    std::unique_ptr<sTabWidgetStyle> mFreeFixedWidth;
    std::unique_ptr<sTabWidgetStyle> mMainFixedWidth;
    std::unique_ptr<sTabWidgetStyle> mTopEdge;
    std::unique_ptr<sTabWidgetStyle> mTopEdgeShort;
    std::unique_ptr<sTabWidgetStyle> mMain;
    std::unique_ptr<sTabWidgetStyle> mGangingTitle;
    std::unique_ptr<sTabWidgetStyle> mGangingLeftEdge;
};

sTabStyleStore& TabStyleStore()
{
    static sTabStyleStore store;
    return store;
}

std::unique_ptr<sTabWidgetStyle> MakeTabStyle(QString barStyle, UWORD tabSize, UWORD spacing, UWORD barMargin,
                                              int freeFlag, int orientation, QString paneStyle, UBYTE paneMargin)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    return std::make_unique<sTabWidgetStyle>(barStyle, "NORMAL_TAB", "NORMAL_TAB", fonts->mTabStyle,
                                             fonts->mTabActiveStyle, fonts->mTabHighlightStyle, tabSize, spacing,
                                             barMargin, freeFlag, orientation, paneStyle, paneMargin);
}

} // namespace

const sTabWidgetStyle* cTabWidgetStyles::title_tab_widget_style()
{
    auto& style = TabStyleStore().mTitle;
    if (!style)
        style = MakeTabStyle("MAIN", 0, 6, 0, 1, sTabWidgetStyle::HORIZONTAL, "TRANSPARENT", 0);
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::left_edge_tab_widget_style()
{
    auto& style = TabStyleStore().mLeftEdge;
    if (!style)
        style = MakeTabStyle("LEFT_EDGE", 0, 6, 0, 0, sTabWidgetStyle::VERTICAL,
                             "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5);
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::free_fixed_width_tab_widget_style()
{
    auto& style = TabStyleStore().mFreeFixedWidth;
    if (!style) {
        // Divided here and multiplied back by the constructor: about 70
        // pixels whatever the screen.
        const UWORD design = UWORD(int(70 / cScreenScaling::GetScalingFactor()));
        style = MakeTabStyle("FREE", design, 6, 3, 0, sTabWidgetStyle::HORIZONTAL, "TRANSPARENT", 0);
    }
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::main_fixed_width_tab_widget_style()
{
    auto& style = TabStyleStore().mMainFixedWidth;
    if (!style)
        style = MakeTabStyle("MAIN", 130, 6, 0, 0, sTabWidgetStyle::HORIZONTAL, "TAB_PANE_TRANSPARENT_BLUE_BORDER", 0);
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::top_edge_tab_widget_style()
{
    auto& style = TabStyleStore().mTopEdge;
    if (!style)
        style = MakeTabStyle("TOP_EDGE", 0, 6, 0, 0, sTabWidgetStyle::HORIZONTAL,
                             "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5);
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::main_tab_widget_style()
{
    auto& style = TabStyleStore().mMain;
    if (!style)
        style = MakeTabStyle("MAIN", 0, 6, 0, 1, sTabWidgetStyle::HORIZONTAL, "TAB_PANE_TRANSPARENT_BLUE_BORDER", 0);
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::top_edge_short_tab_widget_style()
{
    auto& style = TabStyleStore().mTopEdgeShort;
    if (!style)
        style = MakeTabStyle("TOP_EDGE", 100, 6, 0, 0, sTabWidgetStyle::HORIZONTAL,
                             "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5);
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::ganging_title_tab_widget_style()
{
    auto& style = TabStyleStore().mGangingTitle;
    if (!style)
        style = std::make_unique<sTabWidgetStyle>(*title_tab_widget_style());
    // Pixel values, not design values: stored as they stand.
    style->mTabLength = 35;
    style->mTabSpacing = 4;
    style->mFreeLength = 0;
    return style.get();
}

const sTabWidgetStyle* cTabWidgetStyles::ganging_left_edge_tab_widget_style()
{
    auto& style = TabStyleStore().mGangingLeftEdge;
    if (!style)
        style = std::make_unique<sTabWidgetStyle>(*left_edge_tab_widget_style());
    style->mTabLength = 46;
    style->mFreeLength = 0;
    return style.get();
}

void cTabWidgetStyles::Forget()
{
    TabStyleStore() = sTabStyleStore();
}

void cTabWidgetStyles::ResetForTests()
{
    Forget();
}
