#pragma once
// A rotary knob drawn from images: bodies for its states and a dial that
// turns. A plain record owned by an image holder; widgets keep a pointer, so
// the record outlives them.
#include <QImage>

struct sAffinePotImages
{
    sAffinePotImages(const QImage& inactive, const QImage& active, const QImage& disabled, const QImage& dial,
                     quint16 steps, quint16 rotation, quint16 horizontalInset, quint16 verticalInset,
                     quint16 stepAngle)
        : mInactiveImage(inactive)
        , mActiveImage(active)
        , mDisabledImage(disabled)
        , mDialImage(dial)
        , mSteps(steps)
        , mRotation(rotation)
        , mHorizontalInset(horizontalInset)
        , mVerticalInset(verticalInset)
        , mStepAngle(stepAngle)
    {
    }

    // Body while enabled and not attached.
    QImage mInactiveImage;
    // Body while shown as attached to the external controller.
    QImage mActiveImage;
    // Drawn over the inactive body while disabled.
    QImage mDisabledImage;
    // The part that turns; square.
    QImage mDialImage;
    // Steps of the full range.
    quint16 mSteps;
    // Degrees the images are turned before any turning.
    quint16 mRotation;
    // Space left and right of the knob, and above and below it.
    quint16 mHorizontalInset;
    quint16 mVerticalInset;
    // Degrees of one step.
    quint16 mStepAngle;
};
