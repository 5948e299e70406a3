/*
 * Builds and caches the images a rotary needs, one set for each pair of colour and size. Each
 * colour's public getter passes its fixed index to GetRotary, which returns the cached set or
 * paints four images through the graphics factory and fills the slot. Sizes and insets are scaled
 * by the screen's factor when asked for, so a cached set does not follow a later change of that
 * factor.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/RotaryImages.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <cmath>

namespace {
// In the table's colour order.
const char* const kRotaryColourWords[cRotaryImages::kColours] = {
    "YELLOW", "RED", "BLUE", "GREEN", "MAGENTA", "CYAN", "GREY", "WHITE",
};

int StandardSide(cRotaryWidget::eStandardRotarySizes size)
{
    switch (size) {
    case cRotaryWidget::STANDARD_ROTARY_LARGE: return 80;
    case cRotaryWidget::STANDARD_ROTARY_MEDIUM: return 40;
    case cRotaryWidget::STANDARD_ROTARY_SMALL: return 35;
    case cRotaryWidget::STANDARD_ROTARY_TINY: return 24;
    // Same side as the small size; the two differ in the inset GetStandardOffset gives.
    case cRotaryWidget::STANDARD_ROTARY_SMALL_INSET: return 35;
    }
    return 40;
}

// Nearest integer, halves away from zero.
int RotaryNearest(double value)
{
    return int(std::lround(value));
}

constexpr quint16 kRotarySteps = 135;
constexpr quint16 kRotaryImageRotation = 225;
constexpr quint16 kRotaryStepAngle = 2;
} // namespace

// The sets belong to this object, so pointers handed out by the getters end here. Slots never
// asked for are null, which delete accepts.
cRotaryImages::~cRotaryImages()
{
    for (auto& colour : mImages)
        for (sAffinePotImages*& set : colour) {
            delete set;
            set = nullptr;
        }
}

QSize cRotaryImages::GetStandardSize(cRotaryWidget::eStandardRotarySizes size)
{
    // At a scaling factor of 1.5 the tiny size gives 24 * 1.5 = 36 pixels, and the small one 35 *
    // 1.5 = 52.5, rounded to 53.
    const int side = RotaryNearest(StandardSide(size) * cScreenScaling::GetScalingFactor());
    return QSize(side, side);
}

QPoint cRotaryImages::GetStandardOffset(cRotaryWidget::eStandardRotarySizes size)
{
    if (size != cRotaryWidget::STANDARD_ROTARY_SMALL_INSET)
        return QPoint(0, 0);
    const int inset = RotaryNearest(3 * cScreenScaling::GetScalingFactor());
    return QPoint(inset, inset);
}

// Returns null for a size outside the table, so callers passing an unchecked size must test the
// result. The colour is not checked: the getters below pass 0 to 7.
sAffinePotImages* cRotaryImages::GetRotary(int colour, cRotaryWidget::eStandardRotarySizes size)
{
    if (int(size) < 0 || int(size) >= kSizes) {
        QZ_ERROR("No rotary image set for size %d", int(size));
        return nullptr;
    }
    // A reference to the slot itself, so the assignment further down is what fills the cache.
    sAffinePotImages*& set = mImages[colour][size];
    if (set)
        return set;
    const QSize pixels = GetStandardSize(size);
    const QPoint offset = GetStandardOffset(size);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const QString word = QString::fromLatin1(kRotaryColourWords[colour]);
    const QImage off = factory->GetRotary(pixels, word + QStringLiteral("*OFF*")).toImage();
    const QImage on = factory->GetRotary(pixels, word + QStringLiteral("*ON*")).toImage();
    const QImage disabled = factory->GetRotary(pixels, word + QStringLiteral("*DISABLED*")).toImage();
    // The dial is asked for by the same word for every colour; just the three images above depend
    // on it.
    const QImage dial = factory->GetRotaryDial(pixels, QStringLiteral("DEFAULT")).toImage();
    set = new sAffinePotImages;
    set->mInactiveImage = off;
    set->mActiveImage = on;
    set->mDisabledImage = disabled;
    set->mDialImage = dial;
    set->mSteps = kRotarySteps;
    set->mDialRotation = kRotaryImageRotation;
    set->mHorizontalInset = quint16(offset.x());
    set->mVerticalInset = quint16(offset.y());
    set->mStepAngle = kRotaryStepAngle;
    return set;
}

// The number is both the row in mImages and the position in kRotaryColourWords, so 3 must stay
// "GREEN"; reordering the words would give every getter the wrong colour.
sAffinePotImages* cRotaryImages::GetYellowRotary(cRotaryWidget::eStandardRotarySizes size) { return GetRotary(0, size); }
sAffinePotImages* cRotaryImages::GetRedRotary(cRotaryWidget::eStandardRotarySizes size) { return GetRotary(1, size); }
sAffinePotImages* cRotaryImages::GetBlueRotary(cRotaryWidget::eStandardRotarySizes size) { return GetRotary(2, size); }
sAffinePotImages* cRotaryImages::GetGreenRotary(cRotaryWidget::eStandardRotarySizes size) { return GetRotary(3, size); }
sAffinePotImages* cRotaryImages::GetMagentaRotary(cRotaryWidget::eStandardRotarySizes size) { return GetRotary(4, size); }
sAffinePotImages* cRotaryImages::GetCyanRotary(cRotaryWidget::eStandardRotarySizes size) { return GetRotary(5, size); }
sAffinePotImages* cRotaryImages::GetGreyRotary(cRotaryWidget::eStandardRotarySizes size) { return GetRotary(6, size); }
sAffinePotImages* cRotaryImages::GetWhiteRotary(cRotaryWidget::eStandardRotarySizes size) { return GetRotary(7, size); }
