#pragma once
// Has the window composed after every render of a view in it, also when a
// view inside one of the window's native child windows renders in the same
// pass.
//
// A view that renders into a texture asks its window for a composition and
// marks nothing else for painting. When nothing else of the window is
// painted in a pass, Qt's widgets compose the window for its views only if
// no native child window has something to put on the screen in that pass,
// and otherwise put the native children alone there. The touch screen's host
// is a native window in the editor's window, holding the touch screen's own
// views: the Listen key's new light, rendered in the pass in which the
// processing overview's view rendered its listen highlights, stayed off the
// screen until something else composed the window. A pixel of the window
// under the view is marked for painting with each render: the pass then
// paints something of the window, and the window is composed, views and
// all, in that pass.
#include <QObject>
#include <QPointer>

class QQuickWidget;
class QWidget;

class cComposeEachRender : public QObject
{
    Q_OBJECT
public:
    // Watches the view until it is deleted; nothing is done for a view that
    // is a window itself (its own repaints compose it).
    static void Watch(QQuickWidget* view);

private:
    explicit cComposeEachRender(QQuickWidget* view);
    void Rendered();

    QPointer<QQuickWidget> mView;
};
