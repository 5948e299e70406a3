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
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent), mContext(context ? context : new QQmlContext(engine()->rootContext(), this))
{
}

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
