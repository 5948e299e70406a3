#pragma once
// What the drivers of the editor program share: the report line the tests
// read, finding the window's QML items by name on the screen, a watch of one
// engine value and the wait for the system builder to stay idle.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QString>

#include <atomic>
#include <cstdio>

namespace EditorDriverSupport {

// One report to the test, on its own line, at once.
inline void Say(const QString& text)
{
    std::printf("driver: %s\n", qPrintable(text));
    std::fflush(stdout);
}

// Whether the system builder has made its links and stayed idle for quietMs:
// each busy moment starts the count again.
inline bool BuilderIdleFor(qint64& idleSince, qint64 now, qint64 quietMs)
{
    if (!gSystemBuilder || gSystemBuilder->IsBusy()) {
        idleSince = 0;
        return false;
    }
    if (idleSince == 0)
        idleSince = now;
    return now - idleSince >= quietMs;
}

// The visible items of that name with a width. Delegates of repeaters are
// found through the item tree, not the object tree.
inline void CollectItems(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    if (!item->isVisible())
        return;
    if (item->objectName() == name && item->width() > 0)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        CollectItems(child, name, found);
}

// The leftmost of them on the screen: the left bank's, on the surface picture.
inline QQuickItem* LeftmostItem(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    CollectItems(root, name, found);
    QQuickItem* best = nullptr;
    for (QQuickItem* item : found)
        if (!best || item->mapToScene(QPointF(0, 0)).x() < best->mapToScene(QPointF(0, 0)).x())
            best = item;
    return best;
}

// Linked both ways to one engine value (a UWORD): records what the engine
// object takes, and sets a value as the engine would.
class cEngineValueWatch : public cNetObject
{
public:
    explicit cEngineValueWatch(const char* name) : cNetObject(name, 1, false, false) {}
    ~cEngineValueWatch() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod == PARAMETER_BASE && message.GetLength() >= 2) {
            mValue.store(message.GetDataBufferUWORD(0));
            mMessages.fetch_add(1);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void SendValue(UWORD value)
    {
        const UBYTE data[2] = {UBYTE(value >> 8), UBYTE(value)};
        cQZNetMessage message;
        message.mConnectionId = 0xFFFF;
        message.mDestination = 0xFFFF;
        message.mSource = mHandle;
        message.mMethod = PARAMETER_BASE;
        message.SetData(data, 2);
        InformOtherObjects(message);
        mValue.store(value);
    }
    std::atomic<int> mMessages{0};
    std::atomic<UWORD> mValue{0};
};

} // namespace EditorDriverSupport
