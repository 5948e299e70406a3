// A window already on the screen whose view has just loaded a new source is
// composed once the view has rendered it, not before with the old picture,
// and the repaint it was asked for is not lost.
#include "KRX/KRXEditor/ComposeAfterRender.h"
#include "HeldFirstExpose.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

// Notes the window's repaint requests as they are delivered and the view's
// paints, which come only from the window's compositions.
class cPaintWatch : public QObject
{
public:
    explicit cPaintWatch(QStringList& seen) : mSeen(seen) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            mSeen.append("paint");
        if (event->type() == QEvent::UpdateRequest)
            mSeen.append("request");
        return false;
    }

private:
    QStringList& mSeen;
};

class ComposeAfterRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs the test display (run-under-xvfb)";
        ASSERT_TRUE(mFolder.isValid());
        Write("Old.qml", "Rectangle { color: \"#204060\" }");
        Write("New.qml", "Rectangle { color: \"#602040\"; Text { text: \"new\" } }");
        auto* layout = new QVBoxLayout(&mWindow);
        mView = new QQuickWidget(&mWindow);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        layout->addWidget(mView);
        QObject::connect(mView->quickWindow(), &QQuickWindow::afterRendering, mView, [this] { mSeen.append("render"); },
                         Qt::DirectConnection);
        mView->installEventFilter(&mPaints);
        // Installed ahead of the hold's: sees the requests the hold lets go.
        mWindow.installEventFilter(&mPaints);
    }

    void Write(const char* name, const char* scene)
    {
        QFile qml(mFolder.filePath(name));
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
        qml.write(QByteArray("import QtQuick 2.15\n") + scene + "\n");
    }
    QUrl Scene(const char* name) const { return QUrl::fromLocalFile(mFolder.filePath(name)); }

    // Shows the window with its old scene on the screen, composed.
    void ShowOnScreen()
    {
        mView->setSource(Scene("Old.qml"));
        mWindow.resize(320, 200);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return mSeen.contains("render") && mSeen.contains("paint"); }, 5000));
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        mSeen.clear();
    }

    // The window on the screen with its old scene; the new one loaded, with
    // the load's repaint of the window on its way ahead of the view's render,
    // and the hold made as the program makes it.
    void LoadNewSourceOnScreen(QPointer<cComposeAfterRender>& hold)
    {
        ASSERT_NO_FATAL_FAILURE(ShowOnScreen());
        mView->setSource(Scene("New.qml"));
        ASSERT_EQ(mView->status(), QQuickWidget::Ready);
        mWindow.update();
        hold = cComposeAfterRender::HoldIfExposed(mView);
        ASSERT_FALSE(hold.isNull());
    }

    // What the X server holds of a window: what the screen shows of it.
    static QImage OnScreen(QWidget& window)
    {
        return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QColor CentreOnScreen(QWidget& window)
    {
        const QImage image = OnScreen(window);
        return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
    }

    QTemporaryDir mFolder;
    QWidget mWindow;
    QQuickWidget* mView = nullptr;
    QStringList mSeen;
    cPaintWatch mPaints{mSeen};
};

TEST_F(ComposeAfterRenderTest, AnExposedWindowIsComposedOnceTheViewHasRenderedItsNewSource)
{
    QPointer<cComposeAfterRender> hold;
    ASSERT_NO_FATAL_FAILURE(LoadNewSourceOnScreen(hold));

    int held = -1;
    const QMetaObject::Connection watch =
        QObject::connect(mView->quickWindow(), &QQuickWindow::beforeRendering, mView,
                         [&] { held = hold && held < 0 ? hold->GetHeldRequests() : held; }, Qt::DirectConnection);
    const auto composedAfterRender = [&] {
        const int render = mSeen.indexOf("render");
        return render >= 0 && mSeen.indexOf("request", render) > render && mSeen.indexOf("paint", render) > render;
    };
    ASSERT_TRUE(QTest::qWaitFor(composedAfterRender, 5000))
        << "the window was not composed after the view's render: " << mSeen.join(' ').toStdString();
    EXPECT_EQ(mSeen.first().toStdString(), "render")
        << "composed with the old picture first: " << mSeen.join(' ').toStdString();
    EXPECT_GE(held, 1) << "the load's repaint request did not come before the render";
    EXPECT_TRUE(QTest::qWaitFor([&] { return hold.isNull(); }, 5000)) << "the hold stays after it ended";
    QObject::disconnect(watch);

    // The screen shows the new scene, as a window made with it shows it.
    const QColor newScene(0x60, 0x20, 0x40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CentreOnScreen(mWindow) == newScene; }, 5000))
        << "the screen shows " << CentreOnScreen(mWindow).name().toStdString();
    QWidget fresh;
    auto* layout = new QVBoxLayout(&fresh);
    auto* view = new QQuickWidget(&fresh);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    layout->addWidget(view);
    view->setSource(Scene("New.qml"));
    fresh.resize(mWindow.size());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    ASSERT_TRUE(QTest::qWaitFor([&] { return CentreOnScreen(fresh) == newScene; }, 5000));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen(mWindow), OnScreen(fresh)) << "the window does not show what a fresh one with the scene shows";
}

// The view goes (a new pass of the launcher) while the window's repaint is
// held: the window must still paint afterwards, for Qt asks for no other
// repaint while the one it asked for is outstanding.
TEST_F(ComposeAfterRenderTest, AViewDeletedWhileTheRepaintIsHeldLeavesTheWindowPainting)
{
    QPointer<cComposeAfterRender> hold;
    ASSERT_NO_FATAL_FAILURE(LoadNewSourceOnScreen(hold));
    // The window's request reaches the hold; the view has not rendered yet.
    QCoreApplication::sendPostedEvents(&mWindow, QEvent::UpdateRequest);
    ASSERT_FALSE(hold.isNull());
    ASSERT_EQ(hold->GetHeldRequests(), 1);
    ASSERT_FALSE(mSeen.contains("render"));
    delete mView;
    mView = nullptr;
    EXPECT_TRUE(hold.isNull());
    mSeen.clear();
    mWindow.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mSeen.contains("paint"); }, 3000))
        << "the window no longer paints: " << mSeen.join(' ').toStdString();
    // The screen no longer shows the old scene of the view that went, but
    // the window's own background.
    const QColor background = mWindow.palette().color(QPalette::Window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CentreOnScreen(mWindow) == background; }, 3000))
        << "the screen shows " << CentreOnScreen(mWindow).name().toStdString() << ", not "
        << background.name().toStdString();
}

// The window was shown before the new source loaded, and exposed, but its
// merger still holds that first expose (queued ahead of the load's work): the
// first composition waits for the view's render of the new source, rather
// than drawing the view's empty picture and leaving the render to come
// behind whatever the load queued.
TEST_F(ComposeAfterRenderTest, AFirstExposeStillHeldIsComposedOnceTheViewHasRendered)
{
    cExposeMerger* merger = ShowWithFirstExposeHeld(mWindow);
    ASSERT_NE(merger, nullptr);
    ASSERT_FALSE(mSeen.contains("paint"));

    mView->setSource(Scene("New.qml"));
    ASSERT_EQ(mView->status(), QQuickWidget::Ready);
    // Only the renders of the new source count.
    mSeen.clear();
    QPointer<cComposeAfterRender> hold = cComposeAfterRender::HoldIfExposed(mView);
    ASSERT_FALSE(hold.isNull());
    EXPECT_TRUE(hold->HoldsFirstExpose());
    // The load's own hold is the one left.
    merger->ReleaseDeliveries();

    ASSERT_TRUE(QTest::qWaitFor([&] { return mSeen.contains("render") && mSeen.contains("paint"); }, 5000))
        << mSeen.join(' ').toStdString();
    EXPECT_LT(mSeen.indexOf("render"), mSeen.indexOf("paint"))
        << "composed before the view rendered its source: " << mSeen.join(' ').toStdString();
    EXPECT_TRUE(mWindow.testAttribute(Qt::WA_Mapped));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hold.isNull(); }, 5000)) << "the hold stays after it ended";
    const QColor newScene(0x60, 0x20, 0x40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CentreOnScreen(mWindow) == newScene; }, 5000))
        << "the screen shows " << CentreOnScreen(mWindow).name().toStdString();
}

TEST_F(ComposeAfterRenderTest, AWindowNotOnTheScreenIsLeftAlone)
{
    mView->setSource(Scene("New.qml"));
    EXPECT_EQ(cComposeAfterRender::HoldIfExposed(mView), nullptr);
    mWindow.setAttribute(Qt::WA_DontShowOnScreen);
    mWindow.resize(320, 200);
    mWindow.show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(mWindow.windowHandle()->isExposed());
    EXPECT_EQ(cComposeAfterRender::HoldIfExposed(mView), nullptr);
}

} // namespace
