#pragma once
// Holds a view's first render after its source has loaded until the
// pictures that source asked for have reached the scene, while its window is
// not yet on the screen, and hands it the pictures Qt Quick's loader thread
// has already read before it renders.
//
// The loader thread reads a picture and posts it to the GUI thread, where it
// waits in the queue; a view renders its scene a few milliseconds after the
// scene changes, from its update timer. Right after main.qml had loaded, the
// view's timer came before the pictures in the queue (and the window's
// expose with it): the render, the longest of the start through Mesa's
// software renderer, drew the scene without them, the window showed that,
// and a second whole render followed once they had been taken in. The
// pictures stay read on the loader thread; only what it has already handed
// over is taken in ahead of the render.
//
// The update timer fires again every few milliseconds until the view has
// rendered: each tick first takes in the pictures that are read, then is held
// back while some picture is still being read or an object of the engine is
// still incubating, the window is not exposed and kMaxHoldMs have not gone.
// When the window is exposed the hold ends at once: the view takes in what
// is read and renders ahead of the window's composition, so that the first
// frame on the screen comes when it did. A window on the screen already is
// never held: its view's first tick takes in what is read and goes through.
// A window exposed before the source loaded whose first expose its merger
// still holds until this view has rendered (cComposeAfterRender) is not on
// the screen yet: its ticks are held as well, within the same bound.
//
// Objects still incubating (an item view's rows beyond its visible area,
// which it creates asynchronously one after the other) are given one slice
// of the engine controller's length before the render the expose lets go.
// The controller's own slices come from a zero-interval timer, which can
// wait behind a long run of queued events (the touch screen's layouts): the
// expose then let the render go with rows still incubating, so that it was
// not of the whole scene and a second render had to follow.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class QQuickItem;
class QQuickWidget;
class QWindow;

class cFirstRenderHold : public QObject
{
public:
    // The longest the view's render is held.
    static constexpr int kMaxHoldMs = 250;

    // Watches the view's first render (its source just loaded) when some of
    // its pictures are still loading, holding it while the window is not
    // exposed; otherwise does nothing. Returns the hold, owned by the view
    // and deleted once it ends, or null.
    static cFirstRenderHold* HoldIfUseful(QQuickWidget* view);

    // The visible pictures under the item still being loaded.
    static QList<QQuickItem*> LoadingPictures(QQuickItem* root);

    // How many ticks of the view's timers were held back.
    int GetHeldTicks() const { return mHeldTicks; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cFirstRenderHold(QQuickWidget* view, const QList<QQuickItem*>& pictures);
    // True while the scene is not yet complete and the bound has not passed.
    bool StillWaiting();
    // Stops holding; the view renders now when it was asked to while held.
    void End(bool renderNow);

    QQuickWidget* mView;
    QPointer<QWindow> mWindow;
    QList<QPointer<QQuickItem>> mPictures;
    // The view's timers whose ticks were held back.
    QSet<int> mHeldTimers;
    int mHeldTicks = 0;
    QElapsedTimer mSince;
    bool mEnded = false;
};
