#pragma once
// Merges the expose events a window is sent in one pass of the event loop
// into one, delivered once that pass is over. A window of widgets that draw
// through OpenGL recomposes the whole window for every expose; the main
// window's map and its resize to full screen arrive together, while the
// first pass is still building, and each was a composition of the whole
// window through the software rasteriser (30 to 90 ms of the start).
//
// The merger watches from the application, ahead of every filter on the
// window, so that whatever waits for the window's expose (the first-frame
// trace) sees the merged one, when the window is composed. An expose that
// leaves the window unexposed is delivered at once, and drops what was held.
// A repaint its widgets asked for while the first expose was held (the view's
// first render asks for one) is answered by that expose, not by a second
// composition of the same picture after it.
//
// Its deliveries can be held for a while (HoldDeliveries): a view that has
// just loaded its scene into the window, its first expose still held here,
// renders that scene first, so that the window's first composition is not
// of the view's empty picture. Released, what is held is delivered ahead of
// the events queued meanwhile.
#include <QObject>
#include <QPointer>
#include <QRegion>

class QWidget;
class QWindow;

class cExposeMerger : public QObject
{
    Q_OBJECT
public:
    // Watches the window until either is deleted.
    explicit cExposeMerger(QWindow* window);
    ~cExposeMerger() override;

    // The merger watching the window, if any.
    static cExposeMerger* Of(const QWindow* window);
    // The top-level widget is on the screen: its window is exposed and that
    // expose has reached it (one a merger still holds has shown nothing).
    static bool OnScreen(const QWidget* window);

    // Keeps what is held from the window until as many releases have come;
    // the exposes go on being merged meanwhile.
    void HoldDeliveries();
    void ReleaseDeliveries();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void Deliver();

    QPointer<QWindow> mWindow;
    // The union of the regions of the exposes held since the last delivery.
    QRegion mHeld;
    bool mDeliveryPosted = false;
    bool mDelivering = false;
    int mDeliveryHolds = 0;
};
