#pragma once
// Holds back the repaint requests Qt posts to a top-level widget until the
// hold ends. Once a view is in the window, each request composes the whole
// window through OpenGL (Mesa's software renderer here, 40 to 60 ms), so a
// picture about to change again soon is better not composed at all.
//
// A request is held, not dropped: when the hold ends, one is posted again if
// any was held, and the window paints everything that changed meanwhile. Qt
// posts no other request while one it posted is outstanding, so the window
// would never paint again without it; a hold deleted before it has ended
// lets its request go as well.
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

class cRepaintHold : public QObject
{
public:
    explicit cRepaintHold(QWidget* window, QObject* parent = nullptr);
    ~cRepaintHold() override;

    // Stops holding; a held request is posted again. Later calls do nothing.
    void End();
    // Ends the hold once `ms` have gone, if nothing has ended it before.
    void EndWithin(int ms);
    bool IsEnded() const { return mEnded; }
    // How many of the window's repaint requests were held back.
    int GetHeldRequests() const { return mHeldRequests; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> mWindow;
    int mHeldRequests = 0;
    bool mEnded = false;
};
