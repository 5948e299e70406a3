#pragma once
// Making the small QML pieces of the patching screen from code: a component
// is loaded in the engine of the item whose context the pieces share, and
// each piece is begun, given its properties and only then completed, so no
// binding ever sees it half set. A component with errors is reported as a
// critical line and makes nothing.
#include <QQuickItem>
#include <QString>
#include <QVariantMap>

class QQmlComponent;
class QQmlContext;

class cIOQmlItems
{
public:
    cIOQmlItems() = delete;

    // The context the pieces made for `item` live in: its own, else the
    // nearest ancestor's. Null outside QML.
    static QQmlContext* ContextOf(const QQuickItem* item);
    // Null, with a critical line, when the component cannot be used.
    static QQmlComponent* LoadComponent(QQmlContext* context, const QString& url, QObject* owner);
    // Makes an item of `component` in `context`, with `properties` set before
    // completion, as a visual and object child of `parent`.
    static QQuickItem* Create(QQmlComponent* component, QQmlContext* context, const QVariantMap& properties,
                              QQuickItem* parent);
    static QQuickItem* Begin(QQmlComponent* component, QQmlContext* context);
    static void Complete(QQmlComponent* component, QQuickItem* item, QQuickItem* parent);
};
