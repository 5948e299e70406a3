#include "KRX/KRXQtGUIComponents/FaderStyles.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

#include <cmath>

namespace {

struct sCapSkin
{
    const char* name;
    const QImage cFaderImages::*image;
    int indicatorWidth; // 0: no indicator
    int indicatorHeight;
    bool translucentIndicator;
    bool overview;
};

const sCapSkin kCapSkins[] = {
    {"SIMPLE_OVERVIEW_FADER", &cFaderImages::mOverview9x4, 0, 0, true, true},
    {"PLASTIC_ALIEN_FADER", &cFaderImages::mFCS960_21x33, 0, 0, true, false},
    {"PLASTIC_ALIEN_OVERVIEW_FADER", &cFaderImages::mFCS960_7x12, 0, 0, true, true},
    {"BACK_IN_BLACK_FADER", &cFaderImages::mDbx2231_21x40, 21, 4, true, false},
    {"BACK_IN_BLACK_EDITOR_FADER", &cFaderImages::mDbx2231_14x27, 14, 3, true, false},
    {"BACK_IN_BLACK_OVERVIEW_FADER", &cFaderImages::mDbx2231_9x16, 9, 2, true, true},
    {"BRUSHED_ALU_FADER", &cFaderImages::mDN360_21x40, 10, 4, true, false},
    {"BRUSHED_ALU_EDITOR_FADER", &cFaderImages::mDN360_14x27, 6, 3, true, false},
    {"BRUSHED_ALU_OVERVIEW_FADER", &cFaderImages::mDN360_9x16, 5, 2, true, true},
    {"MINORITY_REPORT_FADER", &cFaderImages::mMinorityReport21x30, 15, 2, false, false},
    {"MINORITY_REPORT_EDITOR_FADER", &cFaderImages::mMinorityReport14x20, 12, 2, false, false},
    {"MINORITY_REPORT_OVERVIEW_FADER", &cFaderImages::mMinorityReport9x16, 5, 2, false, true},
    {"BAD_SCIENCE_FADER", &cFaderImages::mBadScience21x40, 19, 4, true, false},
    {"BAD_SCIENCE_EDITOR_FADER", &cFaderImages::mBadScience14x27, 15, 3, true, false},
    {"BAD_SCIENCE_OVERVIEW_FADER", &cFaderImages::mBadScience9x16, 7, 2, true, true},
};

const sCapSkin* CapSkin(const QString& style)
{
    for (const sCapSkin& skin : kCapSkins)
        if (style == QLatin1String(skin.name))
            return &skin;
    return nullptr;
}

// Nearest integer, halves away from zero.
int NearestOf(double value)
{
    return int(std::lround(value));
}

bool IsHighlighted(const cFaderWidget* fader)
{
    return fader->IsMousePressed() && (fader->IsMouseControlForced() || !fader->IsMouseControlSuspended());
}

} // namespace

cFaderStyles::cFaderStyles(cFaderWidget* fader, QString style)
{
    fader->SetFaderImageData(this);
    SetStyle(style);
}

QImage cFaderStyles::GetFaderImage(QString style)
{
    QImage image;
    if (const sCapSkin* skin = CapSkin(style))
        image = cImageManager::Instance()->mFaderImages->*(skin->image);
    else
        QZ_ERROR("No image for this fader style");
    if (image.isNull())
        return image;
    const double s = cScreenScaling::GetScalingFactor();
    return image.scaled(NearestOf(image.width() * s), NearestOf(image.height() * s), Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

void cFaderStyles::SetStyle(QString style)
{
    mStyle = style;
    if (const sCapSkin* skin = CapSkin(style)) {
        if (skin->overview)
            mOwner->SetShowFaderWhenDisabled(true);
        mCutOutKnob = false;
        mOwner->SetFaderKnobHeight(GetFaderImage(style).height());
        mOwner->RequestUpdate();
    } else if (style == QLatin1String("FADER_STYLE_DEFAULT") || style.startsWith(QLatin1String("FADER_STYLE_EDITOR_FADER"))) {
        mOwner->RequestUpdate();
    } else {
        QZ_ERROR("Unhandled skin: %s", style.toLocal8Bit().constData());
    }
}

void cFaderStyles::ChangeStyle(QString style)
{
    if (style != mStyle)
        SetStyle(style);
}

void cFaderStyles::CreateFader()
{
    if (!mOwner)
        return;
    const int w = mOwner->width();
    const QSize knobSize(w, mOwner->GetKnobHeight());
    if (mStyle == QLatin1String("FADER_STYLE_DEFAULT")) {
        const char* state = IsHighlighted(mOwner) ? " HIGHLIGHTED" : mOwner->IsBypassed() ? " INACTIVE" : " ACTIVE";
        mKnob = cGraphicsFactory::Instance()->GetFaderKnob(knobSize, mStyle + QLatin1String(state));
        return;
    }
    if (mStyle.startsWith(QLatin1String("FADER_STYLE_EDITOR_FADER"))) {
        mKnob = cGraphicsFactory::Instance()->GetFaderKnob(knobSize, mStyle);
        return;
    }
    const QImage image = GetFaderImage(mStyle);
    const sCapSkin* skin = CapSkin(mStyle);
    if (!skin)
        QZ_ERROR("Unhandled style: %s", mStyle.toLocal8Bit().constData());
    QPixmap knob(w, image.height());
    if (knob.isNull()) {
        mKnob = knob;
        return;
    }
    knob.fill(COLOUR_000000_A0);
    QPainter painter(&knob);
    painter.drawImage(w / 2 - image.width() / 2, 0, image);
    if (skin && skin->indicatorWidth > 0 && (!mOwner->IsBypassed() || IsHighlighted(mOwner))) {
        const double s = cScreenScaling::GetScalingFactor();
        const quint8 iw = quint8(int(skin->indicatorWidth * s));
        const quint8 ih = quint8(int(skin->indicatorHeight * s));
        const int pw = knob.width();
        const int ph = knob.height();
        painter.fillRect(QRect(int(0.5 * pw - 0.5 * iw), int(0.5 * ph - 0.5 * ih), iw, ih),
                         skin->translucentIndicator ? COLOUR_FFC800_A200 : COLOUR_FFC800);
    }
    painter.end();
    mKnob = knob;
}

void cFaderStyles::CreateBackground()
{
    if (!mOwner)
        return;
    const bool attached = mOwner->IsDisplayedAsConnected();
    mBackground = cGraphicsFactory::Instance()->GetFaderSlot(
        QSize(mOwner->width(), mOwner->height()), mStyle + QLatin1String(attached ? " ACTIVE" : " INACTIVE"));
}

void cFaderStyles::SetFaderStyle(cFaderWidget* fader, QString style)
{
    if (auto* styles = dynamic_cast<cFaderStyles*>(fader->GetFaderImageData()))
        styles->ChangeStyle(style);
    else
        new cFaderStyles(fader, style);
}
