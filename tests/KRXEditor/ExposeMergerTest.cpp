// The main window's exposes of one pass of the event loop, merged into one
// that every filter on the window sees once the pass is over.
#include "KRX/KRXEditor/ExposeMerger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

// What reaches the window past the application's filters, as the first-frame
// trace sees it: the regions of the exposes, in order.
class cExposeRecorder : public QObject
{
public:
    explicit cExposeRecorder(QWindow* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            mRegions.push_back(static_cast<QExposeEvent*>(event)->region());
        return false;
    }
    std::vector<QRegion> mRegions;
};

class ExposeMergerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs the test display (run-under-xvfb)";
        mWindow.resize(200, 150);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        // The window system's own exposes of the show are over before the
        // merger watches.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        mMerger = new cExposeMerger(mWindow.windowHandle());
        mRecorder = std::make_unique<cExposeRecorder>(mWindow.windowHandle());
    }

    static void Expose(QWindow* window, const QRegion& region)
    {
        QExposeEvent expose(region);
        QCoreApplication::sendEvent(window, &expose);
    }

    QWidget mWindow;
    cExposeMerger* mMerger = nullptr;
    std::unique_ptr<cExposeRecorder> mRecorder;
};

TEST_F(ExposeMergerTest, ExposesOfOnePassReachTheWindowAsOneOnceThePassIsOver)
{
    QWindow* window = mWindow.windowHandle();
    const QRegion first(0, 0, 200, 20);
    const QRegion second(0, 50, 120, 100);
    Expose(window, first);
    Expose(window, second);
    EXPECT_TRUE(mRecorder->mRegions.empty()) << "held until the pass is over";

    QCoreApplication::processEvents();
    ASSERT_EQ(mRecorder->mRegions.size(), 1u);
    EXPECT_TRUE(mRecorder->mRegions.front().contains(first.boundingRect()));
    EXPECT_TRUE(mRecorder->mRegions.front().contains(second.boundingRect()));

    // The next pass's expose is its own.
    const QRegion third(10, 10, 30, 30);
    Expose(window, third);
    QCoreApplication::processEvents();
    ASSERT_EQ(mRecorder->mRegions.size(), 2u);
    EXPECT_EQ(mRecorder->mRegions.back(), third);
}

TEST_F(ExposeMergerTest, AnExposeThatHidesTheWindowPassesAtOnceAndDropsWhatWasHeld)
{
    QWindow* window = mWindow.windowHandle();
    Expose(window, QRegion(0, 0, 50, 50));
    Expose(window, QRegion());
    ASSERT_EQ(mRecorder->mRegions.size(), 1u);
    EXPECT_TRUE(mRecorder->mRegions.front().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(mRecorder->mRegions.size(), 1u) << "nothing held is delivered after the window was hidden";
}

TEST_F(ExposeMergerTest, AnotherWindowsExposesAndTheWindowAfterTheMergerIsGoneAreUntouched)
{
    QWidget other;
    other.resize(100, 80);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    cExposeRecorder otherRecorder(other.windowHandle());
    Expose(other.windowHandle(), QRegion(0, 0, 10, 10));
    EXPECT_EQ(otherRecorder.mRegions.size(), 1u);

    delete mMerger;
    Expose(mWindow.windowHandle(), QRegion(0, 0, 10, 10));
    EXPECT_EQ(mRecorder->mRegions.size(), 1u);
}

// The merger is found among the window's other objects, and nothing is taken
// for one on a window that has other objects but no merger.
TEST_F(ExposeMergerTest, TheMergerOfAWindowIsItselfNotAnotherObjectOfTheWindow)
{
    QWidget other;
    other.winId();
    auto* plain = new QObject(other.windowHandle());
    EXPECT_EQ(cExposeMerger::Of(other.windowHandle()), nullptr);
    auto* merger = new cExposeMerger(other.windowHandle());
    EXPECT_EQ(cExposeMerger::Of(other.windowHandle()), merger);
    delete plain;
    EXPECT_EQ(cExposeMerger::Of(mWindow.windowHandle()), mMerger);
}

// Asks a widget drawn through OpenGL for a repaint as the window system's
// first expose of a window comes, ahead of the merger (the application's
// filters run newest first): the window's repaint request is then pending
// while the merger holds the expose, as the view's first render leaves one at
// the program's start. (A plain widget asks for none: a window not yet painted
// is all to be painted already.)
class cRepaintOnFirstExpose : public QObject
{
public:
    cRepaintOnFirstExpose(QWidget* window, QWidget* drawn) : mWindow(window), mDrawn(drawn)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~cRepaintOnFirstExpose() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!mAsked && event->type() == QEvent::Expose && watched == mWindow->windowHandle() &&
            static_cast<QExposeEvent*>(event)->region().isEmpty() == false) {
            mAsked = true;
            mDrawn->update();
        }
        return false;
    }
    QWidget* mWindow;
    QWidget* mDrawn;
    bool mAsked = false;
};

// How many repaint requests reach the window once it is mapped: each one
// composes the whole window of a child drawn through OpenGL, its textures
// and all, even with nothing new to paint.
class cMappedRepaints : public QObject
{
public:
    explicit cMappedRepaints(QWidget* window) : mWindow(window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && mWindow->testAttribute(Qt::WA_Mapped))
            ++mCount;
        return false;
    }
    QWidget* mWindow;
    int mCount = 0;
};

// A window, not yet shown, whose child is drawn through OpenGL: the child
// reports each composition of the window.
class ExposeMergerFirstShowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs the test display (run-under-xvfb)";
        auto* layout = new QVBoxLayout(&mWindow);
        mDrawn = new QOpenGLWidget();
        layout->addWidget(mDrawn);
        mWindow.resize(200, 150);
    }
    QWidget mWindow;
    QOpenGLWidget* mDrawn = nullptr;
};

TEST_F(ExposeMergerFirstShowTest, ARepaintAskedWhileTheFirstExposeIsHeldIsComposedByThatExpose)
{
    QWidget& window = mWindow;
    QOpenGLWidget* drawn = mDrawn;
    // An activation repaints the window (a window of an earlier test, gone,
    // can hand this one the focus): this window's compositions are the
    // expose's and the repaints asked here alone.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    int compositions = 0;
    QObject::connect(drawn, &QOpenGLWidget::aboutToCompose, [&compositions] { ++compositions; });
    // Everything watches before the show: on a loaded machine the window
    // system's first expose can be handled inside the show itself.
    window.winId();
    new cExposeMerger(window.windowHandle());
    cRepaintOnFirstExpose repaint(&window, drawn);
    cMappedRepaints repaints(&window);
    window.show();

    // Bounded by the window system's answer to the show, within 5 s.
    QTest::qWaitFor([&compositions] { return compositions != 0; }, 5000);
    ASSERT_TRUE(repaint.mAsked);
    ASSERT_EQ(compositions, 1) << "the held expose composes the window";
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(window.testAttribute(Qt::WA_Mapped));
    // (The window system may expose the window again, which composes it
    // again: that is its own.)
    EXPECT_EQ(repaints.mCount, 0) << "the repaint asked while the expose was held was answered by the expose, "
                                     "not by a composition of the mapped window after it";

    // A repaint asked once the window is shown is still composed.
    const int shown = compositions;
    drawn->update();
    for (int i = 0; i < 20 && compositions == shown; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(repaints.mCount, 1);
    EXPECT_EQ(compositions, shown + 1);
}

// A widget with a native window of its own (the miniature's layer) shown in
// a window that is already mapped: its show leaves the window's area under
// it to paint, and its own expose would paint and compose the whole window
// for that, with the window's repaint request, delivered after it,
// composing the same picture again.
class cPaintCounter : public QWidget
{
public:
    explicit cPaintCounter(QWidget* parent) : QWidget(parent) {}
    void paintEvent(QPaintEvent*) override { ++mPaints; }
    int mPaints = 0;
};

// The order in which the window's repaint requests ('U') and the child's
// exposes ('E') reach them, past the application's filters.
class cOrderRecorder : public QObject
{
public:
    cOrderRecorder(QWidget* window, QWindow* child) : mWindow(window), mChild(child)
    {
        window->installEventFilter(this);
        child->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mWindow && event->type() == QEvent::UpdateRequest)
            mOrder += 'U';
        else if (watched == mChild && event->type() == QEvent::Expose &&
                 !static_cast<QExposeEvent*>(event)->region().isEmpty())
            mOrder += 'E';
        return false;
    }
    QWidget* mWindow;
    QWindow* mChild;
    std::string mOrder;
};

TEST_F(ExposeMergerFirstShowTest, ANativeChildsFirstExposeComesAfterTheWindowsRepaintItLeftToDo)
{
    QWidget& window = mWindow;
    QOpenGLWidget* drawn = mDrawn;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(window.testAttribute(Qt::WA_Mapped));

    auto* child = new cPaintCounter(&window);
    child->setAttribute(Qt::WA_DontCreateNativeAncestors);
    child->setAttribute(Qt::WA_NativeWindow);
    child->setGeometry(10, 10, 60, 40);
    child->show();
    new cExposeMerger(child->windowHandle());
    cRepaintOnFirstExpose repaint(child, drawn);
    cOrderRecorder order(&window, child->windowHandle());
    // The map and the child's first expose are the window system's answers:
    // waited for, each within 5 s (a pass of the event loop that finds
    // nothing returns at once, so a count of passes bounds nothing on a
    // loaded machine).
    ASSERT_TRUE(QTest::qWaitFor([child] { return child->testAttribute(Qt::WA_Mapped); }, 5000));
    QTest::qWaitFor([&repaint] { return repaint.mAsked; }, 5000);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(repaint.mAsked);
    ASSERT_NE(order.mOrder.find('E'), std::string::npos);
    EXPECT_EQ(order.mOrder.find('U', order.mOrder.find('E')), std::string::npos)
        << "no repaint of the window is left to compose it again after the child's expose: " << order.mOrder;
    EXPECT_GE(child->mPaints, 1);
}

} // namespace
