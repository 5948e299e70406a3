/*
 * Fills a tab style from design sizes, sending the four lengths through one scaling helper and
 * storing the keys, fonts and flags as given.
 */
#include "KRX/KRXQtGUIComponents/TabWidgetStyle.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

namespace {
template <typename T>
T ScaledTabMeasure(int design)
{
    // The fraction is dropped before narrowing to T: at a factor of 1.5, a size of 5 gives 7.5 and
    // is stored as 7. The result must fit T, so at that factor a UBYTE margin may be at most 170,
    // which gives 255.
    return T(int(design * cScreenScaling::GetScalingFactor()));
}
} // namespace

sTabWidgetStyle::sTabWidgetStyle(QString barStyle, QString firstTabStyle, QString lastTabStyle, sFontStyle font1,
                                 sFontStyle font2, sFontStyle font3, UWORD tabSize, UWORD tabSpacing,
                                 UWORD barMargin, int freeFlag, int orientation, QString paneStyle,
                                 UBYTE paneMargin)
    : mStyleFamily(std::move(barStyle))
    , mFirstTabKey(std::move(firstTabStyle))
    , mLastTabKey(std::move(lastTabStyle))
    , mNormalFont(font1)
    , mActiveFont(font2)
    , mHighlightFont(font3)
    , mTabLength(ScaledTabMeasure<UWORD>(tabSize))
    , mTabSpacing(ScaledTabMeasure<UWORD>(tabSpacing))
    , mBarMargin(ScaledTabMeasure<UWORD>(barMargin))
    , mFreeLength(freeFlag)
    , mOrientation(orientation)
    , mPaneStyle(std::move(paneStyle))
    , mPaneMargin(ScaledTabMeasure<UBYTE>(paneMargin))
{
}
