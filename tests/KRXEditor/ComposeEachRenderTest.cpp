// A view's new picture reaches the screen when a view inside a native child
// window of its window renders in the same pass: the editor's window holds
// the touch screen's host, a native window with the touch screen's views.
#include "KRX/KRXEditor/ComposeEachRender.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QEvent>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

const QColor kOldScene(0x20, 0x40, 0x60);
const QColor kNewScene(0x60, 0x20, 0x40);
const QColor kOldChild(0x30, 0xa0, 0x30);
const QColor kNewChild(0xe0, 0x80, 0x10);

// The editor's window with the touch screen large: a view filling the
// window, a native child window over part of it holding a view of its own,
// as the touch screen's host lies over the view with the touch screen's
// views in it.
struct cWindowWithNativeChild
{
    QWidget window;
    QQuickWidget* view = nullptr;
    QWidget* child = nullptr;
    QQuickWidget* childView = nullptr;

    cWindowWithNativeChild(const QUrl& scene, const QColor& sceneColour, const QColor& childColour)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new QQuickWidget(&window);
        view->setResizeMode(QQuickWidget::SizeRootObjectToView);
        view->setSource(scene);
        layout->addWidget(view);
        SetSceneColour(sceneColour);
        child = new QWidget(view);
        child->setAttribute(Qt::WA_DontCreateNativeAncestors);
        child->setAttribute(Qt::WA_NativeWindow);
        child->setGeometry(200, 120, 100, 60);
        auto* childLayout = new QVBoxLayout(child);
        childLayout->setContentsMargins(0, 0, 0, 0);
        childView = new QQuickWidget(child);
        childView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        childView->setSource(scene);
        childLayout->addWidget(childView);
        SetChildColour(childColour);
        window.resize(320, 200);
    }
    void SetSceneColour(const QColor& colour)
    {
        if (QQuickItem* root = view->rootObject())
            root->setProperty("color", colour);
    }
    void SetChildColour(const QColor& colour)
    {
        if (QQuickItem* root = childView->rootObject())
            root->setProperty("color", colour);
    }
    // What the X server holds of the window: what the screen shows of it.
    QImage OnScreen() const
    {
        return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QColor SceneOnScreen() const
    {
        const QImage image = OnScreen();
        return image.isNull() ? QColor() : QColor(image.pixel(60, 60));
    }
    QColor ChildOnScreen() const
    {
        const QImage image = OnScreen();
        return image.isNull() ? QColor() : QColor(image.pixel(250, 150));
    }
    bool Shows(const QColor& scene, const QColor& childColour) const
    {
        return SceneOnScreen() == scene && ChildOnScreen() == childColour;
    }
    bool ShowOnScreen(const QColor& scene, const QColor& childColour)
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window) &&
               QTest::qWaitFor([&] { return Shows(scene, childColour); }, 5000);
    }
};

// Keeps the window's repaint requests back until released, then lets one go
// (Qt asks for no other while one is outstanding).
class cHeldRepaints : public QObject
{
public:
    explicit cHeldRepaints(QWidget& window) : mWindow(window) { mWindow.installEventFilter(this); }
    ~cHeldRepaints() override { Release(); }
    int Requests() const { return mRequests; }
    void Release()
    {
        if (mReleased)
            return;
        mReleased = true;
        mWindow.removeEventFilter(this);
        if (mRequests > 0)
            QCoreApplication::postEvent(&mWindow, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &mWindow || event->type() != QEvent::UpdateRequest)
            return false;
        ++mRequests;
        return true;
    }

private:
    QWidget& mWindow;
    int mRequests = 0;
    bool mReleased = false;
};

class ComposeEachRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs the test display (run-under-xvfb)";
        ASSERT_TRUE(mFolder.isValid());
        QFile qml(mFolder.filePath("Scene.qml"));
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick 2.15\nRectangle { color: \"black\" }\n");
    }
    QUrl Scene() const { return QUrl::fromLocalFile(mFolder.filePath("Scene.qml")); }

    QTemporaryDir mFolder;
};

TEST_F(ComposeEachRenderTest, TheViewsNewPictureReachesTheScreenWhenAViewInANativeChildRendersInTheSamePass)
{
    cWindowWithNativeChild shown(Scene(), kOldScene, kOldChild);
    cComposeEachRender::Watch(shown.view);
    ASSERT_TRUE(shown.ShowOnScreen(kOldScene, kOldChild)) << "the window never showed its first picture";
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    // Both views render before the window's next repaint (as when one
    // render takes longer than the other view's wait for its own): the
    // window's repaint request waits until both have.
    cHeldRepaints held(shown.window);
    int renders = 0;
    int childRenders = 0;
    QObject::connect(shown.view->quickWindow(), &QQuickWindow::afterRendering, shown.view, [&] { ++renders; },
                     Qt::DirectConnection);
    QObject::connect(shown.childView->quickWindow(), &QQuickWindow::afterRendering, shown.childView,
                     [&] { ++childRenders; }, Qt::DirectConnection);
    shown.SetSceneColour(kNewScene);
    shown.SetChildColour(kNewChild);
    ASSERT_TRUE(QTest::qWaitFor([&] { return renders > 0 && childRenders > 0; }, 3000));
    QCoreApplication::sendPostedEvents(&shown.window, QEvent::UpdateRequest);
    ASSERT_GE(held.Requests(), 1);
    held.Release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.Shows(kNewScene, kNewChild); }, 3000))
        << "the screen shows the scene " << shown.SceneOnScreen().name().toStdString() << " and the child "
        << shown.ChildOnScreen().name().toStdString();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(childRenders, 1);

    // As a window made afresh with both shows them.
    cWindowWithNativeChild fresh(Scene(), kNewScene, kNewChild);
    ASSERT_TRUE(fresh.ShowOnScreen(kNewScene, kNewChild));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(shown.OnScreen(), fresh.OnScreen()) << "the window does not show what a fresh one shows";
}

} // namespace
