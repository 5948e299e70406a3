// The editor's main window at rest draws nothing, and a meter that moves
// changes its own items only: the whole window at 1920 x 1200 on the largest
// surface, its frames counted as the scene graph renders them.
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "EditorQmlFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>

#include <memory>

namespace {

class EditorWindowIdleTest : public cEditorQmlTest
{
protected:
    void SetUp() override
    {
        cEditorQmlTest::SetUp();
        cSurfaceQmlModel::SetCurrent(&mModel);
        SyscallMessagesPollLock();
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>();
        SyscallMessagesPollUnLock();
        mApplication.mBackEnd = mBackEnd.get();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->GetOwnContext()->setContextProperty("_application", &mApplication);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(1920, 1200);
        ASSERT_TRUE(mView->setSource(QUrl("qrc:/qml/main.qml")));
        QObject::connect(mView->quickWindow(), &QQuickWindow::afterRendering, mView.get(), [this] { ++mFrames; },
                         Qt::DirectConnection);
        mView->show();
    }
    void DestroyObjects() override
    {
        mView.reset();
        mBackEnd.reset();
        ReleasePictureLinks();
    }
    void TearDown() override
    {
        cEditorQmlTest::TearDown();
        const QStringList messages = cQmlMessageCatcher::Take();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }

    // Runs the event loop for that long, as the program's own loop runs,
    // and returns the frames drawn meanwhile.
    int FramesWithin(int ms)
    {
        const int before = mFrames;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return mFrames - before;
    }
    // The start's frames are over (pictures painted on the engine's thread
    // arrive one by one) once half a second passes without one; bounded.
    bool Settled()
    {
        QElapsedTimer limit;
        limit.start();
        while (limit.elapsed() < 20000)
            if (FramesWithin(500) == 0)
                return true;
        return false;
    }

    // What an item shows of itself, to tell which items a change touched
    // (where it draws in the window, its transforms included).
    static QVariantList Look(const QQuickItem* item)
    {
        QVariantList look = {item->x(), item->y(), item->width(), item->height(), item->opacity(),
                             item->isVisible(), item->z(), item->scale(), item->rotation(),
                             item->mapRectToScene(item->boundingRect())};
        for (const char* name : {"color", "source", "text"})
            look.append(item->property(name));
        return look;
    }
    static void LookAll(QQuickItem* item, QMap<QQuickItem*, QVariantList>& looks)
    {
        looks.insert(item, Look(item));
        for (QQuickItem* child : item->childItems())
            LookAll(child, looks);
    }
    static bool Within(QQuickItem* item, const QList<QQuickItem*>& ancestors)
    {
        for (; item; item = item->parentItem())
            if (ancestors.contains(item))
                return true;
        return false;
    }
    static void CollectShowing(QQuickItem* item, const QObject* driver, QList<QQuickItem*>& found)
    {
        if (item->property("driver").value<QObject*>() == driver)
            found.append(item);
        for (QQuickItem* child : item->childItems())
            CollectShowing(child, driver, found);
    }

    cLargestSurfaceQmlModel mModel;
    cViewApplication mApplication;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    int mFrames = 0;
};

TEST_F(EditorWindowIdleTest, AtRestTheWindowDrawsNothing)
{
    ASSERT_TRUE(Settled()) << mFrames << " frames and still drawing";
    EXPECT_GT(mFrames, 0);
    // Two seconds of rest: a frame now and then at most, never a stream.
    EXPECT_LE(FramesWithin(2000), 2);

    // The enlarged touch screen, at rest too.
    QQuickItem* image = FindItem(mView->rootObject(), "touchScreenImage");
    ASSERT_NE(image, nullptr);
    image->setState("large");
    ASSERT_TRUE(Settled());
    EXPECT_LE(FramesWithin(2000), 2);
    image->setState("small");
}

TEST_F(EditorWindowIdleTest, AMovingMeterChangesOnlyItsOwnItems)
{
    ASSERT_TRUE(Settled());
    QQuickItem* root = mView->rootObject();
    // The third strip of the second bank, not the first of all.
    cQtSignalSlotMeterDriver* driver =
        mBackEnd->GetBankList()->at(1)->GetChannelStripList()->at(2)->GetChannelMeterDriver();
    ASSERT_NE(driver, nullptr);
    QList<QQuickItem*> meters;
    CollectShowing(root, driver, meters);
    ASSERT_FALSE(meters.isEmpty());

    QMap<QQuickItem*, QVariantList> before;
    LookAll(root, before);
    for (SWORD level : {SWORD(-3000), SWORD(-1500), SWORD(-6000)}) {
        const int framesBefore = mFrames;
        driver->NewMeterValueLog(level, level);
        // One frame for each reading, and then rest again.
        QElapsedTimer limit;
        limit.start();
        while (mFrames == framesBefore && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_GT(mFrames, framesBefore) << level;
    }
    EXPECT_LE(FramesWithin(1000), 2);

    QMap<QQuickItem*, QVariantList> after;
    LookAll(root, after);
    int changed = 0;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        if (before.value(it.key()) == it.value())
            continue;
        ++changed;
        EXPECT_TRUE(Within(it.key(), meters))
            << "changed: " << qPrintable(it.key()->objectName()) << " " << it.key()->metaObject()->className();
    }
    EXPECT_GT(changed, 0);
}

} // namespace
