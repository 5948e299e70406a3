/*
 * Draws an effect screen's fader from two cached knob pictures and a table of tick rectangles.
 * SetFaderStyle is the way in: it restyles the FX skin already on the fader or makes one, whose
 * constructor attaches itself to the fader and loads the style. SetStyle fetches the knob pictures
 * and asks the fader for an update. CreateFader turns one of those pictures into mKnob, and
 * CreateBackground paints the current style's rectangles into mBackground.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXFaderStyles.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QPainter>

namespace FXFaderStylesLocal {
using sRect = cFXFaderStyles::sColouredRect;

const QColor kGrey(230, 230, 230);
const QColor kWhite(255, 255, 255);

// A major tick centred on row r: grey above and below, white across the middle
// (also over columns 0 and 57); columns 24 to 32 stay free for the slot.
#define FX_FADER_MAJOR(r)                                                                                              \
    sRect{1, (r) - 1, 23, 1, kGrey}, sRect{33, (r) - 1, 24, 1, kGrey}, sRect{0, (r), 24, 1, kWhite},                  \
        sRect{33, (r), 25, 1, kWhite}, sRect{1, (r) + 1, 23, 1, kGrey}, sRect{33, (r) + 1, 24, 1, kGrey}
#define FX_FADER_MINOR(r) sRect{1, (r), 23, 1, kWhite}, sRect{33, (r), 24, 1, kWhite}

// Six ticks share rows 13 to 81, so they stand 68 / 5 = 13.6 rows apart, rounded up: 13 + 27.2 =
// 40.2 gives row 41.
const sRect kShortRects[] = {FX_FADER_MAJOR(13), FX_FADER_MINOR(27), FX_FADER_MINOR(41), FX_FADER_MINOR(54),
                             FX_FADER_MINOR(68), FX_FADER_MAJOR(81)};
// Eleven ticks from 13 to 157 are 14.4 rows apart, again rounded up: 13 + 43.2 = 56.2 gives row
// 57.
const sRect kLongRects[] = {FX_FADER_MAJOR(13),  FX_FADER_MINOR(28),  FX_FADER_MINOR(42),  FX_FADER_MINOR(57),
                            FX_FADER_MINOR(71),  FX_FADER_MAJOR(85),  FX_FADER_MINOR(100), FX_FADER_MINOR(114),
                            FX_FADER_MINOR(129), FX_FADER_MINOR(143), FX_FADER_MAJOR(157)};
#undef FX_FADER_MAJOR
#undef FX_FADER_MINOR

// The width of 58 is the end of a major tick's right half, 33 + 25.
const cFXFaderStyles::sFXStyle kShortStyle = {58, 97, UWORD(sizeof(kShortRects) / sizeof(kShortRects[0])),
                                              kShortRects};
const cFXFaderStyles::sFXStyle kLongStyle = {58, 173, UWORD(sizeof(kLongRects) / sizeof(kLongRects[0])),
                                             kLongRects};

cFXImages* HolderImages()
{
    return dynamic_cast<cFXImages*>(cUIManagerHolder::Instance()->GetFXImages());
}
} // namespace FXFaderStylesLocal

void cFXFaderStyles::sColouredRect::Paint(QPainter* painter) const
{
    painter->fillRect(QRect(x, y, width, height), colour);
}

cFXFaderStyles::cFXFaderStyles(cFaderWidget* fader, eFXFaderStyle style) : mStyle(style)
{
    SetOwner(fader);
    if (fader)
        fader->SetFaderImageData(this);
    // Not ChangeStyle: mStyle already equals style here, so that would return without loading the
    // knob pictures.
    SetStyle(style);
}

void cFXFaderStyles::SetFaderStyle(cFaderWidget* fader, eFXFaderStyle style)
{
    if (!fader)
        return;
    // A fader without image data also fails this cast and gets a new skin.
    if (auto* skin = dynamic_cast<cFXFaderStyles*>(fader->GetFaderImageData())) {
        skin->ChangeStyle(style);
        return;
    }
    new cFXFaderStyles(fader, style);
}

const cFXFaderStyles::sFXStyle* cFXFaderStyles::GetStyleData(eFXFaderStyle style)
{
    switch (style) {
    case FX_FADER_STYLE_SHORT:
        return &FXFaderStylesLocal::kShortStyle;
    case FX_FADER_STYLE_LONG:
        return &FXFaderStylesLocal::kLongStyle;
    }
    return nullptr;
}

void cFXFaderStyles::ChangeStyle(eFXFaderStyle style)
{
    if (style != mStyle)
        SetStyle(style);
}

void cFXFaderStyles::SetStyle(eFXFaderStyle style)
{
    mStyle = style;
    if (!GetStyleData(style)) {
        QZ_ERROR("Unhandled skin");
        return;
    }
    if (mOwner)
        mOwner->SetShowFaderWhenDisabled(true);
    mCutOutKnob = false;
    // Without an image set the knob pictures stay as they were.
    if (cFXImages* images = FXFaderStylesLocal::HolderImages()) {
        mKnobSource = QPixmap::fromImage(images->GetPitchDoublerFaderImage());
        mConnectedKnobSource = QPixmap::fromImage(images->GetPitchDoublerFaderTFTImage());
    }
    if (mOwner)
        mOwner->RequestUpdate();
}

void cFXFaderStyles::CreateFader()
{
    if (!mOwner || mOwner->width() == 0 || mOwner->height() == 0)
        return;
    // The connected state is read at this moment, so a change of it shows after the next call.
    const QPixmap& source = mOwner->IsDisplayedAsConnected() ? mConnectedKnobSource : mKnobSource;
    QPixmap knob(mOwner->width(), source.height());
    knob.fill(QColor(0, 0, 0, 0));
    if (!source.isNull()) {
        QPainter painter(&knob);
        // Stretched to the fader's width while the height stays the picture's own.
        painter.drawPixmap(QRect(0, 0, mOwner->width(), source.height()), source);
    }
    mKnob = knob;
}

void cFXFaderStyles::CreateBackground()
{
    const sFXStyle* style = GetStyleData(mStyle);
    if (!style) {
        QZ_ERROR("Unhandled skin");
        return;
    }
    CreateScaleLines(style);
}

void cFXFaderStyles::CreateScaleLines(const sFXStyle* style)
{
    QPixmap background(style->backgroundWidth, style->backgroundHeight);
    background.fill(QColor(0, 0, 0, 0));
    QPainter painter(&background);
    for (UWORD i = 0; i < style->numberOfRects; ++i)
        style->rects[i].Paint(&painter);
    // Ended before the assignment, because Qt makes a deep copy of a pixmap that is still being
    // painted on.
    painter.end();
    mBackground = background;
}
