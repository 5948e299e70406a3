#pragma once
// The look of a tab bar, its tabs and its pane; built by the forms that use tabs.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QString>

struct sTabWidgetStyle
{
    enum eOrientation : qint32 { HORIZONTAL = 1, VERTICAL = 2 };

    sTabWidgetStyle() = default;
    // Takes design sizes: the tab size, spacing, bar margin and pane margin
    // are multiplied by the screen scaling factor and truncated, so a style
    // must not be made before the factor is set.
    sTabWidgetStyle(QString barStyle, QString firstTabStyle, QString lastTabStyle, sFontStyle font1,
                    sFontStyle font2, sFontStyle font3, UWORD tabSize, UWORD tabSpacing, UWORD barMargin,
                    int freeFlag, int orientation, QString paneStyle, UBYTE paneMargin);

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
    // "TRANSPARENT_PANE" paints nothing; "TRANSPARENT" paints a clear pane.
    QString mPaneStyle;
    UBYTE mPaneMargin = 0;

    bool IsHorizontal() const { return mOrientation == HORIZONTAL; }
};
