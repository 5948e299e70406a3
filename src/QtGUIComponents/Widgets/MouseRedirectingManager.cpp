/*
 * Finds the widget nearest to a touch and posts a copy of the mouse event to it. Each event walks
 * the tree below the base widget afresh, so changed properties or visibility count at once. The
 * copy is handled later by the event loop, not inside the redirecting call.
 */
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

void sWidgetLocation::UpdateIfCloser(QWidget* widget, sLocationDelta location)
{
    // Strictly less, so on a tie the widget found first stays, and a parent is found before its
    // children.
    if (location.mDelta < mLocation.mDelta) {
        mWidget = widget;
        mLocation = location;
    }
}

QString sWidgetLocation::Description() const
{
    const QString name = mWidget ? mWidget->objectName() : QString("NULL");
    return QString("Widget:\"%1\" -- %2").arg(name, mLocation.Description());
}

cMouseRedirectingManager::cMouseRedirectingManager(QWidget* baseWidget) : mBaseWidget(baseWidget), mEnabled(true) {}

QList<QWidget*> cMouseRedirectingManager::ParseHierarchy(bool press)
{
    QList<QWidget*> list;
    list.reserve(100);
    if (mBaseWidget)
        RecursivelyParseHierarchy(mBaseWidget, list, press);
    return list;
}

void cMouseRedirectingManager::RecursivelyParseHierarchy(QWidget* widget, QList<QWidget*>& list, bool press)
{
    const char* property = press ? "MousePressRedirect" : "MouseReleaseRedirect";
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || !child->isVisible())
            continue;
        if (child->property(property).toBool() && child->isEnabled())
            list.append(child);
        // A disabled or unmarked widget is still searched for targets below it; a hidden one is
        // skipped with its whole subtree.
        RecursivelyParseHierarchy(child, list, press);
    }
}

sLocationDelta cMouseRedirectingManager::GetFullLocationDelta(QPoint point, QRect rect)
{
    // An empty rectangle has no point inside to aim at, so it is reported as out of reach.
    if (rect.width() <= 0 || rect.height() <= 0)
        return sLocationDelta(kOutOfReach, 0, 0);
    return cUIUtility::GetFullLocationDelta(point, rect);
}

sWidgetLocation cMouseRedirectingManager::ConsumeEvent(QPoint globalPoint, bool press)
{
    sWidgetLocation result;
    if (!mBaseWidget || !mBaseWidget->isVisible())
        return result;
    for (QWidget* widget : ParseHierarchy(press)) {
        const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        result.UpdateIfCloser(widget, GetFullLocationDelta(globalPoint, rect));
    }
    return result;
}

void cMouseRedirectingManager::Redirect(QMouseEvent* event, bool press)
{
    if (!mEnabled)
        return;
    // Overwritten on a miss too, so GetLastTarget then holds no widget.
    mLastTarget = ConsumeEvent(event->screenPos().toPoint(), press);
    if (!mLastTarget.mWidget)
        return;
    // postEvent takes ownership and deletes the event after delivery, so it needs a new one on the
    // heap, not the caller's.
    QCoreApplication::postEvent(mLastTarget.mWidget,
                                new QMouseEvent(event->type(), QPointF(mLastTarget.mLocation.GetPoint()),
                                                event->button(), event->buttons(), event->modifiers()));
}

void cMouseRedirectingManager::RedirectMousePressEvent(QMouseEvent* event)
{
    Redirect(event, true);
}

void cMouseRedirectingManager::RedirectMouseReleaseEvent(QMouseEvent* event)
{
    Redirect(event, false);
}
