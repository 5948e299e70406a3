#pragma once
// A form on a layered layout with one drag-and-drop framework, and a finger
// that drags by synthetic mouse events sent to the widget pressed, as the
// touch screen delivers them, so that the framework's and the frames' event
// filters see them.
#include "ChannelStripsFixture.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

class cDragHarness
{
public:
    cDragHarness()
    {
        mHost = std::make_unique<QWidget>();
        mHost->resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mHost.get());
        mForm = new QWidget;
        mLayout->SetBaseWidget(mForm);
        mFramework.SetLayeredWidgetLayout(mLayout);
        mHost->show();
        QApplication::processEvents();
    }
    ~cDragHarness()
    {
        mFramework.ClearReceivers();
        mHost.reset();
    }

    QWidget* Form() const { return mForm; }
    cDragAndDropFramework& Framework() { return mFramework; }

    static QPoint Centre(QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

    static void Send(QWidget* to, QEvent::Type type, QPoint global)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(to->mapFromGlobal(global)), QPointF(global), QPointF(global), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    }
    // A touch on a widget without moving: press and release at its centre.
    static void Tap(QWidget* widget)
    {
        Send(widget, QEvent::MouseButtonPress, Centre(widget));
        Send(widget, QEvent::MouseButtonRelease, Centre(widget));
    }
    // Picks `from` up at its centre, moves past any threshold, then to the
    // global point `to`, and, unless told otherwise, lets go there.
    void Drag(QWidget* from, QPoint to, bool release = true) { DragAt(from, Centre(from), to, release); }
    // The same, picked up at the global point `start` of `from`.
    void DragAt(QWidget* from, QPoint start, QPoint to, bool release = true)
    {
        QApplication::processEvents();
        Send(from, QEvent::MouseButtonPress, start);
        Send(from, QEvent::MouseMove, start + QPoint(20, 0));
        Send(from, QEvent::MouseMove, to);
        if (release)
            Send(from, QEvent::MouseButtonRelease, to);
        QApplication::processEvents();
    }
    void Drag(QWidget* from, QWidget* onto, bool release = true) { Drag(from, Centre(onto), release); }
    // Far from every receiver, inside the form.
    QPoint Nowhere() const { return mHost->mapToGlobal(QPoint(1000, 10)); }

private:
    std::unique_ptr<QWidget> mHost;
    cLayeredWidgetLayout* mLayout = nullptr;
    QWidget* mForm = nullptr;
    cDragAndDropFramework mFramework;
};

// The channel-strip fixture with a drag harness made after the channel model
// and gone before it.
class cChannelStripsDragTest : public cChannelStripsTest
{
protected:
    void SetUp() override
    {
        cChannelStripsTest::SetUp();
        mHarness = std::make_unique<cDragHarness>();
    }
    void DestroyObjects() override
    {
        mHarness.reset();
        cChannelStripsTest::DestroyObjects();
    }

    std::unique_ptr<cDragHarness> mHarness;
};
