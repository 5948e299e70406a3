#pragma once
// Helps fingers that miss: the touch-screen dialog hands every press and
// release that hit no control to the manager, which looks for the nearest
// enabled, visible widget declaring itself a redirect target (properties
// "MousePressRedirect" or "MouseReleaseRedirect") within 5 pixels of the
// touch, and posts the event to it at the nearest point inside it.
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QMouseEvent;
class QWidget;

struct sWidgetLocation
{
    sWidgetLocation() = default;
    sWidgetLocation(QWidget* widget, sLocationDelta location) : mWidget(widget), mLocation(location) {}

    bool operator==(const sWidgetLocation& other) const
    {
        return mWidget == other.mWidget && mLocation == other.mLocation;
    }
    // Takes both when `location` is nearer than the stored one.
    void UpdateIfCloser(QWidget* widget, sLocationDelta location);
    QString Description() const;

    QWidget* mWidget = nullptr;
    sLocationDelta mLocation;
};

class cMouseRedirectingManager
{
public:
    // Anything at this distance or further is not redirected.
    static constexpr UINT kOutOfReach = 6;

    explicit cMouseRedirectingManager(QWidget* baseWidget);
    virtual ~cMouseRedirectingManager() = default;

    // The visible, enabled redirect targets below the base widget, depth first.
    QList<QWidget*> ParseHierarchy(bool press);
    void RecursivelyParseHierarchy(QWidget* widget, QList<QWidget*>& list, bool press);
    // Distance from the point to the rectangle, and the nearest point inside it.
    static sLocationDelta GetFullLocationDelta(QPoint point, QRect rect);
    // The nearest target within reach of a global point, or no widget.
    sWidgetLocation ConsumeEvent(QPoint globalPoint, bool press);

    void RedirectMousePressEvent(QMouseEvent* event);
    void RedirectMouseReleaseEvent(QMouseEvent* event);

    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsEnabled() const { return mEnabled; }
    const sWidgetLocation& GetLastTarget() const { return mLastTarget; }

private:
    void Redirect(QMouseEvent* event, bool press);

    QWidget* mBaseWidget;
    sWidgetLocation mLastTarget;
    bool mEnabled;
};
