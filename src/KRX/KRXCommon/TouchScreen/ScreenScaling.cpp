/*
 * Turns design coordinates into screen coordinates and applies them to widgets, layouts and
 * spacers. One factor, accepted once and kept in file-level variables, feeds all the arithmetic;
 * at 1.0 the passes leave sizes alone. ScaleWidgetUIChildren walks down the widget tree and hands
 * each child to ScaleWidget, which scales the child's own layout in turn. Nothing but the mark set
 * by ScaleOnce records that a widget has been scaled, so a second pass over an unmarked widget
 * multiplies its sizes again.
 */
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

#include "Common/Qt/DebugTrace.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include <cmath>

namespace {
double gScreenScalingFactor = 1.0;
double gQMLFontScalingFactor = 1.0;
bool gScalingFactorSet = false;

// Qt's largest widget size.
constexpr int kQWidgetSizeMax = 16777215;

// Nearest integer, halves upwards, as sizes are rounded.
int RoundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

// Keeps an unlimited maximum unlimited when enlarging: 16777215 x 1.5 is capped back to 16777215.
// The comparison is made in double, before the cast, so a large product cannot overflow the int.
int ScaledMaximum(int value, double factor)
{
    const double product = value * factor;
    return product <= kQWidgetSizeMax ? static_cast<int>(std::trunc(product)) : kQWidgetSizeMax;
}

int TruncScaled(int value, double factor)
{
    return static_cast<int>(std::trunc(value * factor));
}
} // namespace

void cScreenScaling::SetScalingFactor(double factor)
{
    if (gScalingFactorSet) {
        QZ_ERROR("Cannot reset the scaling factor once initially set");
        return;
    }
    gScreenScalingFactor = factor;
    // Without a QGuiApplication instance the pixel ratio counts as 1.0, so the application object
    // must exist before this call for the screen's ratio to reach the QML fonts.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    gQMLFontScalingFactor = (gui ? gui->devicePixelRatio() : 1.0) * factor;
    gScalingFactorSet = true;
}

double cScreenScaling::GetScalingFactor()
{
    return gScreenScalingFactor;
}

double cScreenScaling::GetQMLFontScalingFactor()
{
    return gQMLFontScalingFactor;
}

// For 1080 pixels: 1080 / 768 x 50 is 70.3, cut to 70, which gives 1.4. A height of 768 gives
// exactly 1.0, at which the passes return early.
double cScreenScaling::FactorForScreenHeight(int height)
{
    // The fiftieths are counted in single precision; the division is exact
    // enough in double that the cell size (factor x 50) comes back whole.
    const float steps = std::trunc(static_cast<float>(height) / 768.0f * 50.0f);
    return static_cast<double>(steps) / 50.0;
}

int cScreenScaling::Scaled(int value)
{
    // The truncation is towards zero and applies to the growth alone. At 1.4 a value of 101 grows
    // by 40.4, cut to 40, and becomes 141; -101 becomes -141.
    const double k = gScreenScalingFactor + (-1.0);
    return value + static_cast<int>(std::trunc(value * k));
}

// Scales both edges instead of the width, so that neighbours still meet. At 1.4 three rectangles
// 11 wide at 0, 11 and 22 start at 0, 15 and 30, and the last one ends at 46: it is 16 wide, the
// others 15, with no gap. The -1 is there because QRect stores its right and bottom edges
// inclusively.
QRect cScreenScaling::GetScaledGeometry(int x, int y, int width, int height)
{
    const int left = Scaled(x);
    const int top = Scaled(y);
    return QRect(QPoint(left, top), QPoint(Scaled(x + width) - 1, Scaled(y + height) - 1));
}

QRect cScreenScaling::GetScaledGeometry(const QRect& rect)
{
    // The +1 turns QRect's inclusive edge into the exclusive one that Scaled() expects, and the -1
    // turns it back.
    return QRect(QPoint(Scaled(rect.left()), Scaled(rect.top())),
                 QPoint(Scaled(rect.right() + 1) - 1, Scaled(rect.bottom() + 1) - 1));
}

namespace {
// Set on a widget that ScaleOnce has scaled.
constexpr const char* kScaledOnceProperty = "screenScaledOnce";
} // namespace

bool cScreenScaling::IsExcluded(const QWidget* widget)
{
    if (widget->property(kScaledOnceProperty).toBool())
        return true;
    // These widgets lay themselves out at any factor.
    return widget->inherits("cChannelStripWidget") || widget->inherits("cStripDragSourcesFrame") ||
           widget->inherits("cBankWidget") || widget->inherits("cFlickableScrollArea") ||
           widget->inherits("cRTAWidget");
}

void cScreenScaling::ScaleWidget(QWidget* widget)
{
    const double factor = gScreenScalingFactor;
    if (!widget || factor == 1.0 || IsExcluded(widget))
        return;
    // Taken before the limits change, because setting a minimum or maximum size can resize the
    // widget at once.
    const QRect before = widget->geometry();
    const int x = before.x();
    const int y = before.y();
    widget->move(Scaled(x), Scaled(y));
    const QSize minimum = widget->minimumSize();
    widget->setMinimumSize(RoundHalfUp(minimum.width() * factor), RoundHalfUp(minimum.height() * factor));
    const QSize maximum = widget->maximumSize();
    widget->setMaximumWidth(ScaledMaximum(maximum.width(), factor));
    widget->setMaximumHeight(ScaledMaximum(maximum.height(), factor));
    const QSize base = widget->baseSize();
    widget->setBaseSize(RoundHalfUp(base.width() * factor), RoundHalfUp(base.height() * factor));
    // Must follow the new limits: a widget fixed at 100 pixels would otherwise be held at 100 by
    // its old maximum. The size is the distance between the scaled edges, as in
    // GetScaledGeometry().
    widget->resize(Scaled(before.right() + 1) - Scaled(x), Scaled(before.bottom() + 1) - Scaled(y));
    if (widget->layout())
        ScaleLayout(widget->layout());
}

void cScreenScaling::ScaleSpacer(QSpacerItem* spacer)
{
    const double factor = gScreenScalingFactor;
    if (!spacer || factor == 1.0)
        return;
    const QSize hint = spacer->sizeHint();
    // changeSize() falls back to default policies when none are given, so the spacer's own are
    // read first and passed again; an expanding spacer would otherwise stop expanding.
    const QSizePolicy policy = spacer->sizePolicy();
    spacer->changeSize(TruncScaled(hint.width(), factor), TruncScaled(hint.height(), factor),
                       policy.horizontalPolicy(), policy.verticalPolicy());
}

void cScreenScaling::ScaleLayout(QLayout* layout)
{
    const double factor = gScreenScalingFactor;
    if (!layout || factor == 1.0)
        return;
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(TruncScaled(margins.left(), factor), TruncScaled(margins.top(), factor),
                               TruncScaled(margins.right(), factor), TruncScaled(margins.bottom(), factor));
    // Grid and form layouts hold separate horizontal and vertical spacings, and their spacing()
    // returns -1 when the two differ, so each is scaled by itself.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->setHorizontalSpacing(TruncScaled(grid->horizontalSpacing(), factor));
        grid->setVerticalSpacing(TruncScaled(grid->verticalSpacing(), factor));
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        form->setHorizontalSpacing(TruncScaled(form->horizontalSpacing(), factor));
        form->setVerticalSpacing(TruncScaled(form->verticalSpacing(), factor));
    } else {
        layout->setSpacing(TruncScaled(layout->spacing(), factor));
    }
    // Goes into spacers and nested layouts only. Widgets held by the layout are left to
    // ScaleWidgetUIChildren, which reaches them as children of their parent; scaling them here as
    // well would count the factor twice.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!item)
            continue;
        if (QSpacerItem* spacer = item->spacerItem())
            ScaleSpacer(spacer);
        else if (QLayout* inner = item->layout())
            ScaleLayout(inner);
    }
}

// Scales all descendants, deepest first, but not the widget itself. Both calls in the loop return
// at once for an excluded child, so everything below it keeps its size too.
void cScreenScaling::ScaleWidgetUIChildren(QWidget* widget)
{
    if (!widget || gScreenScalingFactor == 1.0 || IsExcluded(widget))
        return;
    // A copy: scaling may create or reparent nothing, but the list must not
    // change under the loop whatever a child does on resize.
    const QObjectList children = widget->children();
    for (QObject* object : children) {
        if (auto* child = qobject_cast<QWidget*>(object)) {
            ScaleWidgetUIChildren(child);
            ScaleWidget(child);
        }
    }
}

void cScreenScaling::ScaleOnce(QWidget* widget)
{
    if (!widget || IsExcluded(widget))
        return;
    ScaleWidget(widget);
    ScaleWidgetUIChildren(widget);
    // Set last, because IsExcluded() reads this mark and both calls above would return without
    // scaling. It also shields the children, since a later pass stops at the marked widget.
    widget->setProperty(kScaledOnceProperty, true);
}

// Multiplies whatever size the widget has now, so the design size must be put back before another
// call: at 1.5 a width of 100 becomes 150, and a second call would make it 225. The exclusion mark
// is not consulted.
void cScreenScaling::ScaleFixedSize(QWidget* widget)
{
    const double factor = gScreenScalingFactor;
    if (!widget || factor == 1.0)
        return;
    // Rounded as a scaling pass rounds a fixed widget's limits.
    const QSize design = widget->size();
    widget->setFixedSize(RoundHalfUp(design.width() * factor), RoundHalfUp(design.height() * factor));
}

// Marks that ScaleOnce left on widgets stay, so those widgets remain excluded under the next
// factor.
void cScreenScaling::ResetForTests()
{
    gScreenScalingFactor = 1.0;
    gQMLFontScalingFactor = 1.0;
    gScalingFactorSet = false;
}
