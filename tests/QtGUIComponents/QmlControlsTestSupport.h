/*
 * Wraps a test's QML snippet in the needed imports, shows it in a widget and feeds that widget
 * synthetic input. Load must run before the input helpers and Find, which dereference the view it
 * creates. Events are delivered synchronously, but work posted to the event loop waits for Settle;
 * Load and Drag call it themselves, while after Mouse, Click or Wheel that is left to the test.
 */
#pragma once
// A real view for the QML control library's tests: a small QML file written to
// the test's folder imports the library and the driver module, mouse events go
// to the view, and every QML warning is recorded.
#include "CountingFactories.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QQuickItem>
#include <QWheelEvent>

#include <memory>

// Only one instance may live at a time, because the handler to restore is kept in a single static.
class cControlMessages
{
public:
    cControlMessages() { sPrevious = qInstallMessageHandler(&cControlMessages::Handle); }
    ~cControlMessages() { qInstallMessageHandler(sPrevious); }
    static QStringList& Messages()
    {
        static QStringList sMessages;
        return sMessages;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Recorded messages are not passed on to the previous handler.
        if (type != QtDebugMsg && type != QtInfoMsg)
            Messages().append(message);
    }
    static inline QtMessageHandler sPrevious = nullptr;
};

class cQmlControlsFixture : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        RegisterQtGUIComponentsQmlTypes();
        // The list is static and outlives each fixture, so messages left by an earlier test are
        // dropped here.
        cControlMessages::Messages().clear();
    }
    QQuickItem* Load(const QByteArray& body)
    {
        const QString path = TempPath() + "/controls.qml";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.3\nimport QZDrivers 1.0\nimport \"qrc:/qml/controls\"\n"
                   "import \"qrc:/qml/controls/QZNet\"\n" + body);
        // Closing flushes the text to disk before the view reads it.
        file.close();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->resize(500, 300);
        EXPECT_TRUE(mView->setSource(QUrl::fromLocalFile(path)));
        mView->show();
        Settle();
        return mView->rootObject();
    }
    void Settle()
    {
        // Handling one event can post another, hence several passes; none of them waits for a
        // timer that is not yet due.
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
    }
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton pressed = Qt::LeftButton)
    {
        // Qt reports the changed button apart from those held: a left press gives left and left, a
        // move none and left, a release left and none.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : pressed;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(pressed);
        QMouseEvent event(type, at, at, mView->mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(mView.get(), &event);
    }
    void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
    }
    // Turns the wheel by that many notches, up for a positive count.
    void Wheel(QPointF at, int notches)
    {
        // Qt counts 120 units per notch, so -2 notches give -240.
        QWheelEvent event(at, mView->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mView.get(), &event);
    }
    void Drag(QPointF from, QPointF to, int steps, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, from, button);
        // Starts at 1 because the press was already at the start: 0 to 100 in 4 steps moves to 25,
        // 50, 75, 100.
        for (int i = 1; i <= steps; ++i)
            Mouse(QEvent::MouseMove, from + (to - from) * i / steps, button);
        Mouse(QEvent::MouseButtonRelease, to, button);
        Settle();
    }
    // Items a repeater makes are only visual children: search those.
    static QQuickItem* FindItem(QQuickItem* from, const QString& name)
    {
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = FindItem(child, name))
                return found;
        }
        return nullptr;
    }
    template <typename T> T* Find(const char* name) { return mView->rootObject()->findChild<T*>(name); }

    cInstalledGraphicsFactory mFactory;
    cControlMessages mMessages;
    // Declared last, so destroyed first, while the message handler is still installed.
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
};
