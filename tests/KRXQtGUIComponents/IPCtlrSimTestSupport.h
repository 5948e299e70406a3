/*
 * Builds one simulator widget at a time, lets a test send it mouse events and reads back its items
 * and drawn frame. Make stores the widget in mSim, and Item, Mouse and Frame go through that
 * pointer, so Make comes first. After a change, Settle has to run before the picture is examined;
 * Make and Mouse do that themselves. Tear-down destroys the widget ahead of the base fixture's
 * objects.
 */
#pragma once
// A simulated controller on the shared QML engine with the object network:
// the test plays the message thread, every QML warning is caught, and the
// picture's items are found by object name.
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"
#include "QZNet/Core/RegistryRouter.h"

#include "support/NetObjectFixture.h"
#include "support/QmlEngineRelease.h"
#include "support/QmlMessageCatcher.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>

#include <memory>

class cIPCtlrSimTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // Messages left from before are dropped here, so a test answers for its own.
        cQmlMessageCatcher::Take();
    }
    void TearDown() override
    {
        // Destroyed before the check, so that warnings raised by the destruction count too.
        mSim.reset();
        EXPECT_TRUE(cQmlMessageCatcher::Take().isEmpty());
        cNetObjectFixture::TearDown();
    }
    void DestroyObjects() override
    {
        mSim.reset();
        cNetObjectFixture::DestroyObjects();
    }

    cIPCtlrSimWidget* Make(eIPControllerType model, QSize size, const QString& prefix,
                           cExternalControllerManagerBase* manager = nullptr)
    {
        // The new widget is built before the assignment deletes the old one; pointers from an
        // earlier Make are dead afterwards.
        mSim = std::make_unique<cIPCtlrSimWidget>(model, size, 1.0f, prefix, manager, nullptr);
        Settle();
        return mSim.get();
    }
    void Settle()
    {
        // Handled events may queue others, hence repeated passes.
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
    }
    static bool Registered(const QString& name)
    {
        return gRegistryRouter->FindObjectByName(name.toLocal8Bit().constData()) != nullptr;
    }
    // The nth item below the root of that object name, or null.
    QQuickItem* Item(const QString& name, int nth = 0) const
    {
        QList<QQuickItem*> found;
        Collect(mSim->rootObject(), name, found);
        return nth < found.size() ? found[nth] : nullptr;
    }
    static void Collect(QQuickItem* from, const QString& name, QList<QQuickItem*>& found)
    {
        if (!from)
            return;
        // Depth first in child order, which makes nth the strip number for items that occur once
        // per strip.
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == name)
                found.append(child);
            Collect(child, name, found);
        }
    }
    QPoint Centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void Mouse(QEvent::Type type, QPoint at)
    {
        // On release the set of held buttons is already empty, as Qt reports it.
        QMouseEvent event(type, at, at, mSim->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mSim.get(), &event);
        Settle();
    }
    QImage Frame() { return mSim->grabFramebuffer(); }

    cQmlMessageCatcher mCatcher;
    std::unique_ptr<cIPCtlrSimWidget> mSim;
};
