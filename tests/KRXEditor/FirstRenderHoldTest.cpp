// The view's first render after its source has loaded, held while its window
// is not on the screen until the pictures read on Qt Quick's loader thread
// have reached the scene, and let go at once when the window is exposed.
#include "KRX/KRXEditor/FirstRenderHold.h"
#include "HeldFirstExpose.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Serves its one picture from the loader thread once the test lets it.
class cGatedImageProvider : public QQuickImageProvider
{
public:
    explicit cGatedImageProvider(QSemaphore& gate)
        : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading),
          mGate(gate)
    {
    }
    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        ++mRequests;
        // Bounded: a test that never opens the gate still ends.
        mGate.tryAcquire(1, 10000);
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        if (size)
            *size = image.size();
        mServed.store(true);
        return image;
    }
    std::atomic<bool> mServed{false};
    std::atomic<int> mRequests{0};

private:
    QSemaphore& mGate;
};

const QColor kPictureColour(Qt::red);

class FirstRenderHoldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs the test display (run-under-xvfb)";
        ASSERT_TRUE(mFolder.isValid());
        QFile qml(mFolder.filePath("Scene.qml"));
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick 2.15\n"
                  "Rectangle { color: \"#204060\"; width: 320; height: 200\n"
                  "  Image { objectName: \"picture\"; source: \"image://gated/red\" } }\n");
        qml.close();
        mProvider = new cGatedImageProvider(mGate);
        auto* layout = new QVBoxLayout(&mWindow);
        mView = new QQuickWidget(&mWindow);
        mView->engine()->addImageProvider("gated", mProvider);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        layout->addWidget(mView);
        QObject::connect(mView->quickWindow(), &QQuickWindow::afterRendering, mView,
                         [this] {
                             ++mRenders;
                             if (mRenders != 1)
                                 return;
                             mFirstRenderHadPicture = Picture() && Picture()->property("status").toInt() == 1;
                             // What the first render drew where the picture
                             // stands (its top-left 40 x 30), read back from
                             // the view's framebuffer, still bound.
                             if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
                                 const qreal ratio = mView->quickWindow()->effectiveDevicePixelRatio();
                                 const int height = qRound(mView->quickWindow()->height() * ratio);
                                 uchar rgba[4] = {0, 0, 0, 0};
                                 context->functions()->glReadPixels(qRound(20 * ratio), height - qRound(15 * ratio), 1,
                                                                    1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
                                 mFirstRenderPixel = QColor(rgba[0], rgba[1], rgba[2]);
                             }
                         },
                         Qt::DirectConnection);
    }
    void TearDown() override { mGate.release(); }

    // Shows the window without putting it on the screen: its widgets are
    // shown and the view renders, but the window is never exposed by the
    // window system; an expose is sent by hand.
    void ShowUnexposed()
    {
        mWindow.setAttribute(Qt::WA_DontShowOnScreen);
        mWindow.resize(320, 200);
        mWindow.show();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // Only the renders of the scene loaded next count.
        mRenders = 0;
    }
    void Expose()
    {
        QExposeEvent expose(QRegion(0, 0, 320, 200));
        QCoreApplication::sendEvent(mWindow.windowHandle(), &expose);
    }
    // The view's timer asks to render while the picture is still being read:
    // held, nothing drawn; once the picture is read, the view renders, with it.
    void ExpectTheRenderWaitsForThePicture(const QPointer<cFirstRenderHold>& hold)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return mRenders > 0 || (hold && hold->GetHeldTicks() >= 3); }, 5000));
        EXPECT_EQ(mRenders, 0) << "rendered while the picture was being read";
        mGate.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mRenders > 0; }, 5000));
        EXPECT_TRUE(mFirstRenderHadPicture);
        EXPECT_EQ(mFirstRenderPixel, kPictureColour) << mFirstRenderPixel.name().toStdString();
    }
    QQuickItem* Picture() const
    {
        return mView->rootObject() ? mView->rootObject()->findChild<QQuickItem*>("picture") : nullptr;
    }

    QTemporaryDir mFolder;
    QSemaphore mGate;
    cGatedImageProvider* mProvider = nullptr;
    QWidget mWindow;
    QQuickWidget* mView = nullptr;
    int mRenders = 0;
    bool mFirstRenderHadPicture = false;
    QColor mFirstRenderPixel;
};

// The rows of the list under the item: its delegates are items of the list's
// content, not its children.
QList<QQuickItem*> Rows(QQuickItem* root)
{
    QList<QQuickItem*> rows;
    QQuickItem* list = root ? root->findChild<QQuickItem*>("list") : nullptr;
    QQuickItem* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    for (QQuickItem* item : content ? content->childItems() : QList<QQuickItem*>())
        if (item->objectName() == "row")
            rows.append(item);
    return rows;
}

const QColor kBackgroundColour(0x20, 0x40, 0x60);

TEST_F(FirstRenderHoldTest, TheFirstRenderWaitsForThePictureWhileTheWindowIsNotExposed)
{
    ShowUnexposed();
    ASSERT_FALSE(mWindow.windowHandle()->isExposed());
    mView->setSource(QUrl::fromLocalFile(mFolder.filePath("Scene.qml")));
    ASSERT_EQ(mView->status(), QQuickWidget::Ready);
    ASSERT_EQ(cFirstRenderHold::LoadingPictures(mView->rootObject()).size(), 1);
    QPointer<cFirstRenderHold> hold = cFirstRenderHold::HoldIfUseful(mView);
    ASSERT_FALSE(hold.isNull());
    ASSERT_NO_FATAL_FAILURE(ExpectTheRenderWaitsForThePicture(hold));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hold.isNull(); }, 5000)) << "the hold stays after it ended";
}

// A window exposed before the source loaded, its first expose still held by
// its merger until the view has rendered (as cComposeAfterRender holds it),
// is not on the screen yet: the render waits for the picture there too.
TEST_F(FirstRenderHoldTest, AWindowWhoseFirstExposeIsStillHeldIsNotOnTheScreenYet)
{
    cExposeMerger* merger = ShowWithFirstExposeHeld(mWindow);
    ASSERT_NE(merger, nullptr);
    mRenders = 0;
    mView->setSource(QUrl::fromLocalFile(mFolder.filePath("Scene.qml")));
    ASSERT_EQ(cFirstRenderHold::LoadingPictures(mView->rootObject()).size(), 1);
    QPointer<cFirstRenderHold> hold = cFirstRenderHold::HoldIfUseful(mView);
    ASSERT_FALSE(hold.isNull());
    ASSERT_NO_FATAL_FAILURE(ExpectTheRenderWaitsForThePicture(hold));
    // Nothing was put on the screen meanwhile; the expose goes once let go.
    EXPECT_FALSE(mWindow.testAttribute(Qt::WA_Mapped));
    merger->ReleaseDeliveries();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mWindow.testAttribute(Qt::WA_Mapped); }, 5000));
}

// Sees the window's exposes after the filters installed later (the hold's).
class cExposeWatch : public QObject
{
public:
    explicit cExposeWatch(std::function<void()> seen) : mSeen(std::move(seen)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !static_cast<QExposeEvent*>(event)->region().isEmpty())
            mSeen();
        return false;
    }

private:
    std::function<void()> mSeen;
};

TEST_F(FirstRenderHoldTest, TheExposeEndsTheHoldAtOnceAndTheViewRendersAheadOfTheComposition)
{
    ShowUnexposed();
    ASSERT_FALSE(mWindow.windowHandle()->isExposed());
    int rendersAtExpose = -1;
    cExposeWatch watch([&] {
        if (rendersAtExpose < 0)
            rendersAtExpose = mRenders;
    });
    mWindow.windowHandle()->installEventFilter(&watch);
    mView->setSource(QUrl::fromLocalFile(mFolder.filePath("Scene.qml")));
    QPointer<cFirstRenderHold> hold = cFirstRenderHold::HoldIfUseful(mView);
    ASSERT_FALSE(hold.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mRenders > 0 || (hold && hold->GetHeldTicks() >= 3); }, 5000));
    ASSERT_EQ(mRenders, 0);

    // The picture is still being read when the window is exposed: the hold
    // ends, and the view has rendered by the time the window takes the
    // expose and composes itself.
    Expose();
    EXPECT_EQ(rendersAtExpose, 1) << "the window was composed before the view rendered";
    EXPECT_FALSE(mFirstRenderHadPicture) << "the expose waited for a picture still being read";
    EXPECT_EQ(mFirstRenderPixel, kBackgroundColour) << mFirstRenderPixel.name().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return hold.isNull(); }, 5000));
    mWindow.windowHandle()->removeEventFilter(&watch);
}

// An incubation controller that never runs by itself: the engine's own
// slices held up behind a long run of other events.
class cStarvedIncubationController : public QQmlIncubationController
{
};

// A list showing two of its eight rows, with a cache buffer holding all of
// them (the rows beyond the visible two are made asynchronously, one after
// the other), each row showing a picture read on the loader thread. The
// engine's own incubation slices do not come before the window is exposed.
TEST_F(FirstRenderHoldTest, TheRowsStillIncubatingAtTheExposeAreMadeBeforeTheRenderItLetsGo)
{
    constexpr int kRows = 8;
    QFile qml(mFolder.filePath("List.qml"));
    ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
    qml.write("import QtQuick 2.15\n"
              "Rectangle { color: \"#204060\"; width: 320; height: 200\n"
              "  ListView { objectName: \"list\"; width: 40; height: 60; model: 8\n"
              "    cacheBuffer: count * 30\n"
              "    delegate: Image { objectName: \"row\"; width: 40; height: 30; source: \"image://gated/row\" + index }\n"
              "  } }\n");
    qml.close();
    cStarvedIncubationController controller;
    mView->engine()->setIncubationController(&controller);
    ShowUnexposed();
    ASSERT_FALSE(mWindow.windowHandle()->isExposed());
    int rowsAtFirstRender = -1;
    QObject::connect(mView->quickWindow(), &QQuickWindow::afterRendering, mView,
                     [&] {
                         if (rowsAtFirstRender >= 0)
                             return;
                         rowsAtFirstRender = Rows(mView->rootObject()).size();
                     },
                     Qt::DirectConnection);

    mView->setSource(QUrl::fromLocalFile(qml.fileName()));
    ASSERT_EQ(mView->status(), QQuickWidget::Ready);
    ASSERT_GT(controller.incubatingObjectCount(), 0) << "the list made all its rows at once";
    QPointer<cFirstRenderHold> hold = cFirstRenderHold::HoldIfUseful(mView);
    ASSERT_FALSE(hold.isNull());

    // Held while the pictures are read and the rows incubate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mRenders > 0 || (hold && hold->GetHeldTicks() >= 3); }, 5000));
    EXPECT_EQ(mRenders, 0) << "rendered while the pictures were being read";
    ASSERT_GT(controller.incubatingObjectCount(), 0);
    const int rowsBeforeExpose = Rows(mView->rootObject()).size();
    ASSERT_LT(rowsBeforeExpose, kRows);

    // The expose lets the render go: the rows still incubating are given a
    // slice first (a few rows of pictures fit in it many times over; a
    // slower build is still given at least one more row).
    Expose();
    EXPECT_EQ(mRenders, 1);
    EXPECT_GT(rowsAtFirstRender, rowsBeforeExpose) << "no row was made before the render";
    mGate.release(kRows);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mProvider->mRequests.load() == kRows; }, 5000))
        << "the rows' pictures were not all asked for";
    mView->setSource(QUrl());
    mView->engine()->setIncubationController(nullptr);
}

TEST_F(FirstRenderHoldTest, NothingIsWatchedWithNothingLoadingAndAnExposedWindowIsNeverHeld)
{
    QFile plain(mFolder.filePath("Plain.qml"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("import QtQuick 2.15\nRectangle { width: 320; height: 200 }\n");
    plain.close();
    ShowUnexposed();
    mView->setSource(QUrl::fromLocalFile(plain.fileName()));
    EXPECT_EQ(cFirstRenderHold::HoldIfUseful(mView), nullptr);

    // On the screen, with the picture still being read: the view renders at
    // its timer's first tick, without it.
    QWidget shown;
    shown.resize(320, 200);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    mView->setParent(&shown);
    mView->show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    mRenders = 0;
    mView->setSource(QUrl::fromLocalFile(mFolder.filePath("Scene.qml")));
    ASSERT_EQ(cFirstRenderHold::LoadingPictures(mView->rootObject()).size(), 1);
    QPointer<cFirstRenderHold> hold = cFirstRenderHold::HoldIfUseful(mView);
    ASSERT_FALSE(hold.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mRenders > 0; }, 5000)) << "the exposed window's render was held";
    EXPECT_FALSE(mFirstRenderHadPicture);
    EXPECT_TRUE(hold.isNull() || hold->GetHeldTicks() == 0);
    // The loader thread is let go before the view it serves goes.
    mGate.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mProvider->mServed.load(); }, 5000));
}

} // namespace
