/*
 * Fades a matrix block in and out and moves it to its place with property animations owned by the
 * animated object. A new animation first cancels any on the same property, so the latest request
 * wins.
 */
#include "KRX/TouchScreen/Forms/IO/SubSurface.h"

#include <QPropertyAnimation>

cSubSurface::cSubSurface(double cellSize, ePatchingMatrixType type, QQuickItem* parent)
    : QQuickItem(parent), mCellSize(cellSize), mType(type)
{
    setVisible(false);
}

QPropertyAnimation* cSubSurface::AnimatePropertyTo(QObject* target, const QByteArray& property,
                                                   const QVariant& endValue)
{
    CancelAnimations(target, property);
    // No start value is set, so the animation starts from the property's current value and a
    // reversed fade does not jump.
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setEndValue(endValue);
    animation->setDuration(kAnimationMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void cSubSurface::CancelAnimations(QObject* target, const QByteArray& property)
{
    for (QPropertyAnimation* animation : target->findChildren<QPropertyAnimation*>()) {
        if (animation->propertyName() != property)
            continue;
        // An abandoned animation must not report an end it never reached.
        animation->disconnect(SIGNAL(finished()));
        animation->stop();
        animation->deleteLater();
    }
}

void cSubSurface::FadeIn()
{
    // A block caught while fading out is still marked shown, so it brightens from its present
    // opacity, say 0.4, not from 0.
    if (!mShown) {
        setOpacity(0.0);
        setVisible(true);
    }
    AnimatePropertyTo(this, "opacity", 1.0);
    mFadingOut = false;
    mShown = true;
}

void cSubSurface::FadeOut()
{
    if (!mShown)
        return;
    mFadingOut = true;
    CancelAnimations(this, "x");
    CancelAnimations(this, "y");
    QPropertyAnimation* fade = AnimatePropertyTo(this, "opacity", 0.0);
    connect(fade, &QAbstractAnimation::finished, this, &cSubSurface::Hide);
}

void cSubSurface::MoveTo(const QByteArray& property, double value)
{
    // A block on its way out stays where it is.
    if (mFadingOut)
        return;
    // Just after FadeIn the opacity is still 0, so a newly opened block jumps to its place and
    // appears there.
    if (opacity() == 0.0 || !mShown) {
        CancelAnimations(this, property);
        setProperty(property.constData(), value);
        return;
    }
    AnimatePropertyTo(this, property, value);
}

void cSubSurface::MoveToX(double x) { MoveTo("x", x); }

void cSubSurface::MoveToY(double y) { MoveTo("y", y); }

void cSubSurface::Show()
{
    mShown = true;
    setVisible(true);
}

void cSubSurface::Hide()
{
    mFadingOut = false;
    mShown = false;
    setVisible(false);
}
