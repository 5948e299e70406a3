#pragma once
// The fader skin of the effect screens: the knob drawn from the pitch
// doubler's fader images and, behind the fader, scale lines painted from a
// fixed list of coloured rectangles. Two styles differ only in their scale.
// Owned by its fader once handed to it. GUI thread only.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QColor>
#include <QPixmap>

class QPainter;

enum eFXFaderStyle : SLONG {
    FX_FADER_STYLE_SHORT = 0,
    FX_FADER_STYLE_LONG = 1,
};

class cFXFaderStyles : public cFaderImageData
{
public:
    struct sColouredRect {
        UWORD x;
        UWORD y;
        UWORD width;
        UWORD height;
        QColor colour;

        void Paint(QPainter* painter) const;
    };

    struct sFXStyle {
        UWORD backgroundWidth;
        UWORD backgroundHeight;
        UWORD numberOfRects;
        const sColouredRect* rects;
    };

    // Hands itself to the fader (which deletes the data it had) and applies
    // the style.
    cFXFaderStyles(cFaderWidget* fader, eFXFaderStyle style);
    ~cFXFaderStyles() override = default;

    // The fader's skin becomes `style`: its own FX skin changes style (only
    // when it differs); any other image data is replaced by a new FX skin.
    static void SetFaderStyle(cFaderWidget* fader, eFXFaderStyle style);
    // The scale lines of a style; null for a style that is not handled.
    static const sFXStyle* GetStyleData(eFXFaderStyle style);

    void SetStyle(eFXFaderStyle style);
    void ChangeStyle(eFXFaderStyle style);
    eFXFaderStyle GetStyle() const { return mStyle; }

    void CreateFader() override;
    void CreateBackground() override;
    void CreateScaleLines(const sFXStyle* style);

private:
    eFXFaderStyle mStyle;
    QPixmap mKnobSource;
    QPixmap mConnectedKnobSource;
};
