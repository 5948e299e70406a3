#pragma once
// One rotary image set per knob colour and standard size, painted by the
// graphics factory on the first request and then shared by every rotary that
// shows that colour at that size. Sets keep the scaling factor of the moment
// they were built. GUI thread only.
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include <QPoint>
#include <QSize>

class cRotaryImages
{
public:
    cRotaryImages() = default;
    cRotaryImages(const cRotaryImages&) = delete;
    cRotaryImages& operator=(const cRotaryImages&) = delete;
    ~cRotaryImages();

    // Sizes 0 to 4 only.
    sAffinePotImages* GetYellowRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetRedRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetBlueRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetGreenRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetMagentaRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetCyanRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetGreyRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetWhiteRotary(cRotaryWidget::eStandardRotarySizes size);

    // The scaled side of a standard size; any value is accepted (others are 40).
    static QSize GetStandardSize(cRotaryWidget::eStandardRotarySizes size);
    // The scaled inset: 3 pixels for the inset size, none otherwise.
    static QPoint GetStandardOffset(cRotaryWidget::eStandardRotarySizes size);

    static constexpr int kColours = 8;
    static constexpr int kSizes = 5;

private:
    sAffinePotImages* GetRotary(int colour, cRotaryWidget::eStandardRotarySizes size);

    sAffinePotImages* mImages[kColours][kSizes] = {};
};
