#pragma once
// The one factor by which the touch screen, designed for 1024 x 768 pixels, is
// drawn larger or smaller on the desktop. It is set once at start-up, before
// any form exists, and every form, picture and threshold multiplies its design
// sizes by it. Static members only; used on the GUI thread.

#include <QRect>

class QLayout;
class QSpacerItem;
class QWidget;

class cScreenScaling
{
public:
    cScreenScaling() = delete;

    // Sets the factor; a second call is refused with a logged error and the
    // first factor stays.
    static void SetScalingFactor(double factor);
    static double GetScalingFactor();
    static double GetQMLFontScalingFactor();
    // Fonts are sized by the factor alone on this platform.
    static double GetPlatformDpiFontScale() { return 1.0; }

    // The factor for a touch screen of the given height: height / 768 cut down
    // to a multiple of 1/50, computed in single precision.
    static double FactorForScreenHeight(int height);

    // A design coordinate or exclusive edge on the screen: v + trunc(v x (factor - 1)).
    static int Scaled(int value);
    static QRect GetScaledGeometry(int x, int y, int width, int height);
    static QRect GetScaledGeometry(const QRect& rect);

    static void ScaleWidget(QWidget* widget);
    static void ScaleLayout(QLayout* layout);
    static void ScaleSpacer(QSpacerItem* spacer);
    static void ScaleWidgetUIChildren(QWidget* widget);
    // Scales the widget and its children now and leaves it out of every later
    // pass: for a widget made whenever it is first needed, after or before the
    // pass of the form that holds it.
    static void ScaleOnce(QWidget* widget);
    // Scales the fixed size that a widget has just taken from its pictures,
    // which are drawn at the design size, and leaves its place: for a picture
    // control placed without a scaling pass, or given its pictures after one.
    static void ScaleFixedSize(QWidget* widget);

    // Test seam: forgets the factor so that a test process can set another.
    static void ResetForTests();

private:
    static bool IsExcluded(const QWidget* widget);
};
