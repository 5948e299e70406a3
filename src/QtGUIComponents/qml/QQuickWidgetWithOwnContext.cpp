#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/qml/QMLEngineManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent), mContext(new QQmlContext(engine()->rootContext(), this))
{
    ReleaseSceneGraphWhenHidden();
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent), mContext(context ? context : new QQmlContext(engine()->rootContext(), this))
{
    ReleaseSceneGraphWhenHidden();
}

// Every view keeps a scene graph of its own: its nodes, textures, glyph
// caches and compiled shaders, in Mesa's memory as well as ours. A view on a
// page the touch screen does not show lets them go and builds them again
// when it is shown; the items themselves, and what they show, stay.
void cQQuickWidgetWithOwnContext::ReleaseSceneGraphWhenHidden() { quickWindow()->setPersistentSceneGraph(false); }

QQmlEngine* cQQuickWidgetWithOwnContext::GetQmlEngine() { return cQMLEngineManager::Instance()->GetEngine(); }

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
