#pragma once
// A QML view on the process's shared engine with a private context of its
// own: what is set on that context is seen only by the file this view loads,
// so two views can give the same property name different objects.
#include <QQuickWidget>

class QQmlContext;
class QQmlEngine;

class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT
public:
    explicit cQQuickWidgetWithOwnContext(QWidget* parent = nullptr);
    // Loads into the given context (kept by its creator) instead of a new one.
    cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent);
    ~cQQuickWidgetWithOwnContext() override;

    // The process's one engine; the first view built creates it.
    static QQmlEngine* GetQmlEngine();

    QQmlContext* GetOwnContext() const { return mContext; }
    // Loads the file into the private context; false (logged) when it fails.
    bool setSource(const QUrl& url);

    // True while the view holds no OpenGL context, framebuffer or scene
    // graph: never shown yet, or hidden since it was last shown.
    bool IsDrawingReleased() const;
    // A grab draws the hidden widgets that are visible to the widget
    // grabbed; a view that let its drawing go would show nothing there. Each
    // such view under root draws again first (and lets go at its next hide).
    static void PrepareToGrab(QWidget* root);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QQmlContext* mContext;
    bool mShownOnce = false;
    // Qt's view was given the empty size for a size that came while the
    // view drew nothing (it then stops drawing): its own size goes back to
    // it at the show.
    bool mResizeWaiting = false;
    // Hidden after a show: its context, framebuffer and scene graph are gone.
    bool mReleased = false;

    void Restore();
    // The view's own size given back to Qt's view.
    void GiveWaitingSize();
    void RepaintCanvases();
    void SetReleased(bool released);
};
