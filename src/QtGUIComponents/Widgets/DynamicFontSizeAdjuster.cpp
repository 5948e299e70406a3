/*
 * Holds one offset behind a static pointer and passes it on through a single signal. Init has to
 * come before the first Instance call. After Cleanup, another Init makes a new object that starts
 * at 0 and has none of the earlier connections.
 */
#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"

#include "QtGUIComponents/Widgets/FontManager.h"

#include <limits>

cDynamicFontSizeAdjuster* cDynamicFontSizeAdjuster::instance = nullptr;

void cDynamicFontSizeAdjuster::Init()
{
    if (!instance)
        instance = new cDynamicFontSizeAdjuster();
}

cDynamicFontSizeAdjuster* cDynamicFontSizeAdjuster::Instance()
{
    if (!instance)
        FatalFontsUsedBeforeInit(__FILE__);
    return instance;
}

void cDynamicFontSizeAdjuster::Cleanup()
{
    delete instance;
    // The null pointer lets Init create again and makes a second Cleanup do nothing.
    instance = nullptr;
}

void cDynamicFontSizeAdjuster::SetFontSizeAdjuster(int FontSizeAdjuster)
{
    // Stopping here also ends the loop when a listener sets the announced value back.
    if (FontSizeAdjuster == mFontSizeAdjuster)
        return;
    mFontSizeAdjuster = FontSizeAdjuster;
    emit FontSizeAdjusterChanged(mFontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::IncreaseFontSizeAdjuster()
{
    // The offset has no bound of its own; it stops at the ends of int rather
    // than overflow.
    if (mFontSizeAdjuster < std::numeric_limits<int>::max())
        ++mFontSizeAdjuster;
    emit FontSizeAdjusterChanged(mFontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::DecreaseFontSizeAdjuster()
{
    if (mFontSizeAdjuster > std::numeric_limits<int>::min())
        --mFontSizeAdjuster;
    emit FontSizeAdjusterChanged(mFontSizeAdjuster);
}
