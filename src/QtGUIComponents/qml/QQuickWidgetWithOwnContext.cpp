#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/HeapTrimmer.h"
#include "QtGUIComponents/qml/QMLEngineManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResizeEvent>
#include <QSet>
#include <QShowEvent>

namespace {
// The views that let their drawing go while hidden; used on the GUI thread only.
QSet<cQQuickWidgetWithOwnContext*> sQQuickWidgetReleasedViews;
} // namespace

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent), mContext(new QQmlContext(engine()->rootContext(), this))
{
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent), mContext(context ? context : new QQmlContext(engine()->rootContext(), this))
{
}

QQmlEngine* cQQuickWidgetWithOwnContext::GetQmlEngine() { return cQMLEngineManager::Instance()->GetEngine(); }

// Qt's view makes its OpenGL context, its framebuffer and a first frame at its
// first resize, shown or not, and a grab of the touch screen resizes every
// page it holds, shown or not: each view of a page never opened cost its
// context, framebuffer, shaders and textures. A view never shown yet takes its
// size into the scene (which its items may lay out by) and leaves the
// drawing to its first show.
void cQQuickWidgetWithOwnContext::resizeEvent(QResizeEvent* event)
{
    // A view hidden after its show lets its drawing go, and a resize must not
    // make it again while nobody sees it.
    if (!isVisible() && (!mShownOnce || mReleased)) {
        // A view never shown with nothing loaded has no scene to size: Qt's
        // view is left alone, and its own show makes its context and
        // framebuffer at the view's size and draws once. Given the empty
        // size, it would stop drawing until given its size again at the
        // show, and that resize and the show each drew the empty scene,
        // waiting for the driver to finish each (a whole-window clear in
        // software).
        if (!mShownOnce && !rootObject())
            return;
        mResizeWaiting = true;
        // An empty size is the one Qt's view takes without drawing; the root
        // item is sized from the view's own.
        QResizeEvent sizeOnly(QSize(0, 0), event->oldSize());
        QQuickWidget::resizeEvent(&sizeOnly);
        return;
    }
    QQuickWidget::resizeEvent(event);
}

void cQQuickWidgetWithOwnContext::GiveWaitingSize()
{
    mResizeWaiting = false;
    QResizeEvent resize(size(), QSize());
    QQuickWidget::resizeEvent(&resize);
}

void cQQuickWidgetWithOwnContext::showEvent(QShowEvent* event)
{
    const bool wasReleased = mReleased;
    mShownOnce = true;
    SetReleased(false);
    if (wasReleased)
        RepaintCanvases();
    if (mResizeWaiting)
        GiveWaitingSize();
    QQuickWidget::showEvent(event);
}

// Every view once shown kept its own OpenGL context, its framebuffer, its
// compiled shaders and its scene graph's buffers while hidden: after a walk
// through the pages, hundreds of megabytes for pages nobody looks at. A view
// hidden lets them all go, the way Qt's view does when it moves to another
// window: its scene graph is invalidated and its context deleted, so a grab
// while hidden finds no context and draws nothing instead of rendering
// through a scene graph that is gone. Its items stay; the next show makes a
// context and draws them again.
void cQQuickWidgetWithOwnContext::hideEvent(QHideEvent* event)
{
    QQuickWidget::hideEvent(event);
    if (event->spontaneous() || !mShownOnce || mReleased)
        return;
    SetReleased(true);
    QEvent release(QEvent::WindowChangeInternal);
    QQuickWidget::event(&release);
    // What the scene graph freed stays resident in the heap's gaps unless
    // it is handed back.
    cHeapTrimmer::Request();
}

bool cQQuickWidgetWithOwnContext::IsDrawingReleased() const { return !mShownOnce || mReleased; }

void cQQuickWidgetWithOwnContext::Restore()
{
    // Qt's own show makes the context and draws a first frame; the view
    // stays hidden, so its window is told so again after.
    SetReleased(false);
    RepaintCanvases();
    if (mResizeWaiting)
        GiveWaitingSize();
    QShowEvent show;
    QQuickWidget::showEvent(&show);
    QHideEvent hide;
    QQuickWidget::hideEvent(&hide);
}

// A canvas keeps what it painted only in its texture, which went with the
// scene graph: drawn again, it would show empty until something asked it to
// paint. Each paints anew from its own state, so the view shows what it
// showed before it let its drawing go.
void cQQuickWidgetWithOwnContext::RepaintCanvases()
{
    // The items a loader made are the loader's visual children, not always
    // its object children: the scene is walked as it is drawn.
    QList<QQuickItem*> pending;
    if (QQuickItem* root = rootObject())
        pending.append(root);
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (item->inherits("QQuickCanvasItem"))
            QMetaObject::invokeMethod(item, "requestPaint");
        pending.append(item->childItems());
    }
}

void cQQuickWidgetWithOwnContext::SetReleased(bool released)
{
    mReleased = released;
    if (released)
        sQQuickWidgetReleasedViews.insert(this);
    else
        sQQuickWidgetReleasedViews.remove(this);
}

void cQQuickWidgetWithOwnContext::PrepareToGrab(QWidget* root)
{
    // The miniature grabs the touch screen every second: the released views
    // are kept aside so that a grab does not search every widget for them.
    if (!root || sQQuickWidgetReleasedViews.isEmpty())
        return;
    const QList<cQQuickWidgetWithOwnContext*> released = sQQuickWidgetReleasedViews.values();
    for (cQQuickWidgetWithOwnContext* view : released)
        if (!view->isVisible() && (view == root || root->isAncestorOf(view)) && view->isVisibleTo(root))
            view->Restore();
}

// The view deletes its root item (and the component) before its children,
// the private context among them, go.
cQQuickWidgetWithOwnContext::~cQQuickWidgetWithOwnContext() { sQQuickWidgetReleasedViews.remove(this); }

bool cQQuickWidgetWithOwnContext::setSource(const QUrl& url)
{
    auto* component = new QQmlComponent(engine(), url, QQmlComponent::PreferSynchronous, this);
    if (component->isLoading()) {
        QZ_ERROR("QML file %s is still loading", qPrintable(url.toString()));
        delete component;
        return false;
    }
    QObject* root = component->isReady() ? component->beginCreate(mContext) : nullptr;
    QQuickItem* item = qobject_cast<QQuickItem*>(root);
    // A view that sizes its root item to itself gives the item its size as
    // it is taken into the view, after every binding has been evaluated at
    // the item's own size: a file laid out in scaled units then evaluated
    // its whole tree again, once for the width and once for the height.
    // The item gets the size it is going to have before its bindings run.
    // A view never sized takes the item's own size, so that one is left.
    if (item && resizeMode() == SizeRootObjectToView && testAttribute(Qt::WA_Resized))
        item->setSize(QSizeF(size()));
    if (root)
        component->completeCreate();
    if (!item) {
        QZ_ERROR("Could not load %s: %s", qPrintable(url.toString()), qPrintable(component->errorString()));
        delete root;
        delete component;
        return false;
    }
    // A second file replaces the first: its item and component go with it.
    QQuickItem* previous = rootObject();
    setContent(url, component, item);
    delete previous;
    return true;
}
