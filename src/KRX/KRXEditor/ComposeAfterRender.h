#pragma once
// Holds the repaints of a window already on the screen from the load of its
// view's new source until the view has rendered that source, so that the
// window is composed once, with the new scene.
//
// Loading a source asks the view's window for a repaint; that
// request (posted at low priority) came before the view's update timer, so
// the window was composed through Mesa's software renderer with the view's
// old picture, which the screen already showed, and once more a few
// milliseconds later with the new one. The request is held, not dropped: it
// is posted again once the view has rendered, or after kMaxHoldMs, whichever
// comes first. A window not on the screen yet is left alone: its expose is
// its first composition (cFirstRenderHold makes the view render ahead of it).
//
// A window shown before the source has loaded may be exposed with that first
// expose still held by its merger (cExposeMerger) and queued ahead of
// everything the load queued: the window's first composition, the longest
// (it makes the compositor's OpenGL context), then drew the view's empty
// picture, and the view's first render waited behind the touch screen's
// queued work (its main screen built, its pages filled) for a second one.
// That expose is held as well until the view has rendered (or kMaxHoldMs),
// and then goes ahead of what was queued meanwhile, so that the window's
// first composition shows the new scene.
#include "KRX/KRXEditor/RepaintHold.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickWidget;
class QWidget;
class cExposeMerger;

class cComposeAfterRender : public QObject
{
public:
    // The longest the window's repaint is held.
    static constexpr int kMaxHoldMs = 250;

    // Holds the repaints of the view's window until the view has rendered
    // (its source just loaded) when the window is exposed; otherwise does
    // nothing. Returns the hold, owned by the view and deleted once it
    // ends, or null.
    static cComposeAfterRender* HoldIfExposed(QQuickWidget* view);

    // How many of the window's repaint requests were held back.
    int GetHeldRequests() const { return mRequests.GetHeldRequests(); }
    // Whether the window's first expose is held too.
    bool HoldsFirstExpose() const { return mMerger != nullptr; }

    // A hold that goes with its view before it has ended (a new pass of the
    // launcher) lets its held request go too: Qt asks for no other repaint
    // while one it asked for is outstanding, so the window would never paint
    // again.
    ~cComposeAfterRender() override;

private:
    cComposeAfterRender(QQuickWidget* view, QWidget* window);
    // Stops holding; a held request is posted again.
    void End();
    void LetHeldRequestGo();

    cRepaintHold mRequests;
    // The merger whose deliveries are held, while the window's first expose
    // waits there.
    QPointer<cExposeMerger> mMerger;
    QTimer mBound;
};
