/*
 * Creates QML items in two steps, so that properties and parents are in place before completion.
 * Create runs the whole path through Begin and Complete; a caller with other work to do in between
 * can call those two itself.
 */
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

QQmlContext* cIOQmlItems::ContextOf(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (QQmlContext* context = qmlContext(at))
            return context;
    return nullptr;
}

QQmlComponent* cIOQmlItems::LoadComponent(QQmlContext* context, const QString& url, QObject* owner)
{
    if (!context || !context->engine())
        return nullptr;
    // The owner deletes the component, so it must outlive the items' creation.
    auto* component = new QQmlComponent(context->engine(), QUrl(url), QQmlComponent::PreferSynchronous, owner);
    if (component->isError()) {
        qCritical().noquote() << component->errorString();
        delete component;
        return nullptr;
    }
    return component;
}

QQuickItem* cIOQmlItems::Begin(QQmlComponent* component, QQmlContext* context)
{
    if (!component || !context)
        return nullptr;
    QObject* object = component->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item && object) {
        // A creation once begun has to be completed, even for an object that is not an item and is
        // about to be deleted.
        component->completeCreate();
        delete object;
    }
    return item;
}

void cIOQmlItems::Complete(QQmlComponent* component, QQuickItem* item, QQuickItem* parent)
{
    if (!item)
        return;
    // Both parents are set before completion: one places the item on screen, the other owns it.
    item->setParentItem(parent);
    item->setParent(parent);
    component->completeCreate();
}

QQuickItem* cIOQmlItems::Create(QQmlComponent* component, QQmlContext* context, const QVariantMap& properties,
                                QQuickItem* parent)
{
    QQuickItem* item = Begin(component, context);
    if (!item)
        return nullptr;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        item->setProperty(it.key().toLatin1().constData(), it.value());
    Complete(component, item, parent);
    return item;
}
