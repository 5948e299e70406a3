#pragma once
// The pictures of an image-drawn knob: bodies for its states and a dial that
// turns, with the geometry of its steps. Owned by the image holders of the
// screens that use it; knobs keep only a pointer, so a set outlives them.
#include "Common/Qt/QZTypes.h"

#include <QImage>

struct sAffinePotImages
{
    // Body while enabled and not attached.
    QImage mInactiveImage;
    // Body while attached to the external controller.
    QImage mActiveImage;
    // Drawn over the inactive body while disabled.
    QImage mDisabledImage;
    // The part that turns: square, its width the dial's diameter.
    QImage mDialImage;
    // Steps of the full range; a knob keeps the low 8 bits.
    UWORD mSteps = 0;
    // Degrees the dial image is turned before any turning.
    UWORD mDialRotation = 0;
    UWORD mHorizontalInset = 0;
    UWORD mVerticalInset = 0;
    // Degrees of one step; a knob keeps the low 8 bits.
    UWORD mStepAngle = 0;
};
