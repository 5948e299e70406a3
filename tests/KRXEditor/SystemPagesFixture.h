#pragma once
// The editor's system pages loaded on the real engine, with a real
// connection manager (its own state machine held still, so only what the
// page asks of it happens) and a real finder, clicked as a user clicks them.
#include "EditorQmlFixture.h"

#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "QZNet/QT/UnitFinder.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QStateMachine>
#include <QTest>

#include <memory>

// What the system page calls on the application object.
class cPagesApplication : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void openHelpManual() { ++mManualCalls; }
    Q_INVOKABLE void openAboutDialog() { ++mAboutCalls; }
    int mManualCalls = 0;
    int mAboutCalls = 0;
};

class cSystemPagesTest : public cEditorQmlTest
{
protected:
    void SetUp() override
    {
        cEditorQmlTest::SetUp();
        mManager = std::make_unique<cRemoteConnectionManager>();
        mManager->SetSingleShotSeam([](int, std::function<void()>) {});
        mManager->SetIdleWaitLimit(0);
        mManager->GetStateMachine()->stop();
        Settle();
        mFinder = std::make_unique<cMultiUnitFinder>();
    }
    void DestroyObjects() override
    {
        mView.reset();
        mBackEnd.reset();
        mFinder.reset();
        if (mManager)
            mManager->ClearupConnectionObjects();
        mManager.reset();
    }
    void MakeBackEnd() { mBackEnd = std::make_unique<cRemoteConnectionManagerInterface>(mManager.get(), mFinder.get()); }

    // Loads `body` (QML of one page, which may use "_backEnd") into a view of that size.
    QQuickItem* Load(const QByteArray& body, QSize size = QSize(1366, 980), bool settle = true)
    {
        const QString path = TempPath() + QString("/page%1.qml").arg(++mLoads);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.5\nimport \"qrc:/qml\"\n" + body);
        file.close();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->GetOwnContext()->setContextProperty("_application", &mApplication);
        mView->GetOwnContext()->setContextProperty("_backEnd", mBackEnd.get());
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(size);
        EXPECT_TRUE(mView->setSource(QUrl::fromLocalFile(path)));
        mView->show();
        if (settle)
            Settle();
        return mView->rootObject();
    }
    void Settle()
    {
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
    }
    QQuickItem* Root() const { return mView->rootObject(); }
    QQuickItem* Item(const QString& name, QQuickItem* from = nullptr, int nth = 0) const
    {
        return FindItem(from ? from : Root(), name, nth);
    }
    void Mouse(QEvent::Type type, QPointF at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, at, mView->mapToGlobal(at.toPoint()), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(mView.get(), &event);
        Settle();
    }
    // A press and a release at the item's centre; false when the item is not
    // there to be clicked.
    bool Click(QQuickItem* item)
    {
        if (!item || !item->isVisible())
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        Mouse(QEvent::MouseButtonPress, centre);
        Mouse(QEvent::MouseButtonRelease, centre);
        return true;
    }
    bool Click(const QString& name, QQuickItem* from = nullptr) { return Click(Item(name, from)); }
    // Keys straight to the item: a display without a window manager gives
    // the view no keyboard focus to type through.
    void Type(QQuickItem* item, const QString& text)
    {
        ASSERT_NE(item, nullptr);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(item, &press);
            QCoreApplication::sendEvent(item, &release);
        }
        Settle();
    }
    void Key(QQuickItem* item, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(item, &press);
        QCoreApplication::sendEvent(item, &release);
        Settle();
    }
    QString Text(const QString& name, QQuickItem* from = nullptr) const
    {
        QQuickItem* item = Item(name, from);
        return item ? item->property("text").toString() : QString("<no " + name + ">");
    }
    bool Shown(QQuickItem* item) const { return item && item->isVisible(); }

    cPagesApplication mApplication;
    std::unique_ptr<cRemoteConnectionManager> mManager;
    std::unique_ptr<cMultiUnitFinder> mFinder;
    std::unique_ptr<cRemoteConnectionManagerInterface> mBackEnd;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    int mLoads = 0;
};
