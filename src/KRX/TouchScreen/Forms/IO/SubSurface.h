#pragma once
// One block of a patching matrix (a header or a block of cells). Blocks are
// made once and never rebuilt on a tab change: they fade in and out and glide
// to their places over 300 ms, and one that is hidden or fully transparent
// jumps straight to its place.
#include "KRX/TouchScreen/Forms/IO/IORow.h"

#include <QByteArray>
#include <QQuickItem>
#include <QVariant>

class QPropertyAnimation;

class cSubSurface : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double cellSize READ GetCellSize CONSTANT)
public:
    static constexpr int kAnimationMs = 300;

    cSubSurface(double cellSize, ePatchingMatrixType type, QQuickItem* parent);

    static QPropertyAnimation* AnimatePropertyTo(QObject* target, const QByteArray& property, const QVariant& endValue);
    static void CancelAnimations(QObject* target, const QByteArray& property);

    double GetCellSize() const { return mCellSize; }
    ePatchingMatrixType GetMatrixType() const { return mType; }
    bool IsFadingOut() const { return mFadingOut; }
    // Shown by the matrix (fading in, shown or fading out), whatever the
    // items around it: a page in the background still maps its rows.
    bool IsShown() const { return mShown; }

public slots:
    void FadeIn();
    void FadeOut();
    void MoveToX(double x);
    void MoveToY(double y);

private slots:
    void Show();
    void Hide();

protected:
    double mCellSize;
    ePatchingMatrixType mType;
    bool mActive = false;
    bool mAlternateColour = false;

private:
    void MoveTo(const QByteArray& property, double value);

    bool mFadingOut = false;
    bool mShown = false;
};
