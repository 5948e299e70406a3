#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/qml/QMLEngineManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResizeEvent>
#include <QShowEvent>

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
    if (!isVisible() && !mShownOnce) {
        mResizeWaiting = true;
        // An empty size is the one Qt's view takes without drawing; the root
        // item is sized from the view's own.
        QResizeEvent sizeOnly(QSize(0, 0), event->oldSize());
        QQuickWidget::resizeEvent(&sizeOnly);
        return;
    }
    QQuickWidget::resizeEvent(event);
}

void cQQuickWidgetWithOwnContext::showEvent(QShowEvent* event)
{
    mShownOnce = true;
    if (mResizeWaiting) {
        mResizeWaiting = false;
        QResizeEvent resize(size(), QSize());
        QQuickWidget::resizeEvent(&resize);
    }
    QQuickWidget::showEvent(event);
}

// The view deletes its root item (and the component) before its children,
// the private context among them, go.
cQQuickWidgetWithOwnContext::~cQQuickWidgetWithOwnContext() = default;

bool cQQuickWidgetWithOwnContext::setSource(const QUrl& url)
{
    auto* component = new QQmlComponent(engine(), url, QQmlComponent::PreferSynchronous, this);
    if (component->isLoading()) {
        QZ_ERROR("QML file %s is still loading", qPrintable(url.toString()));
        delete component;
        return false;
    }
    QObject* root = component->isReady() ? component->create(mContext) : nullptr;
    QQuickItem* item = qobject_cast<QQuickItem*>(root);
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
