#pragma once
// The look of a tab bar, its tabs and its pane; built by the forms that use tabs.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QString>

struct sTabWidgetStyle
{
    enum eOrientation : qint32 { HORIZONTAL = 1, VERTICAL = 2 };

    // Prefix of the tab background keys, for example "MAIN".
    QString mStyleFamily;
    QString mFirstTabKey;
    QString mLastTabKey;
    sFontStyle mNormalFont;
    sFontStyle mActiveFont;
    sFontStyle mHighlightFont;
    // Scaled; 0 lets tabs size themselves.
    UWORD mTabLength = 0;
    UWORD mTabSpacing = 0;
    UWORD mBarMargin = 0;
    // 0: the bar takes a fixed length from its visible tabs.
    qint32 mFreeLength = 0;
    qint32 mOrientation = HORIZONTAL;
    // "TRANSPARENT_PANE" paints nothing.
    QString mPaneStyle;
    UBYTE mPaneMargin = 0;

    bool IsHorizontal() const { return mOrientation == HORIZONTAL; }
};
