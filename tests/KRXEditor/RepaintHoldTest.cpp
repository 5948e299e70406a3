// A hold of a window's repaint requests: nothing is painted while it lasts,
// the window paints once, with all that changed, when it ends (by itself
// after its bound, or deleted), and a hold that held nothing asks for no
// repaint of its own.
#include "KRX/KRXEditor/RepaintHold.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Counts the paints of a widget and the repaint requests its window is given.
class cPaintCount : public QWidget
{
public:
    explicit cPaintCount(QWidget* parent) : QWidget(parent) {}
    int mPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++mPaints; }
};

class cRequestCount : public QObject
{
public:
    int mRequests = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++mRequests;
        return false;
    }
};

class RepaintHoldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs the test display (run-under-xvfb)";
        mWindow.resize(200, 120);
        mContent = new cPaintCount(&mWindow);
        mContent->setGeometry(0, 0, 200, 120);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return mContent->mPaints > 0; }, 5000));
        Settle();
        // Installed ahead of the holds: sees only the requests they let go.
        mWindow.installEventFilter(&mLetGo);
        mContent->mPaints = 0;
    }

    void Settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    // Two changes, each asking the window for a repaint; the request is
    // delivered at once.
    void Change()
    {
        mContent->update();
        mWindow.update(QRect(0, 0, 10, 10));
        QCoreApplication::sendPostedEvents(&mWindow, QEvent::UpdateRequest);
    }

    QWidget mWindow;
    cPaintCount* mContent = nullptr;
    cRequestCount mLetGo;
};

TEST_F(RepaintHoldTest, TheWindowPaintsOnceWhenTheHoldEndsAndFreelyAfter)
{
    cRepaintHold hold(&mWindow);
    Change();
    Change();
    Settle();
    EXPECT_EQ(mContent->mPaints, 0) << "painted while held";
    EXPECT_EQ(mLetGo.mRequests, 0);
    EXPECT_GE(hold.GetHeldRequests(), 1);
    EXPECT_FALSE(hold.IsEnded());

    hold.End();
    EXPECT_TRUE(hold.IsEnded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mContent->mPaints > 0; }, 5000)) << "not painted after the hold";
    Settle();
    EXPECT_EQ(mContent->mPaints, 1);
    EXPECT_EQ(mLetGo.mRequests, 1);

    // Ended, it holds nothing more; a second end posts nothing.
    const int held = hold.GetHeldRequests();
    hold.End();
    Change();
    Settle();
    EXPECT_EQ(mContent->mPaints, 2);
    EXPECT_EQ(hold.GetHeldRequests(), held);
}

TEST_F(RepaintHoldTest, AHoldThatHeldNothingAsksForNoRepaint)
{
    {
        cRepaintHold ended(&mWindow);
        Settle();
        ended.End();
        cRepaintHold deleted(&mWindow);
        Settle();
    }
    Settle();
    EXPECT_EQ(mLetGo.mRequests, 0);
    EXPECT_EQ(mContent->mPaints, 0);
}

// Qt asks for no other repaint while one it asked for is outstanding: a hold
// that goes before it has ended (with its owner) must let the window paint
// again.
TEST_F(RepaintHoldTest, AHoldDeletedBeforeItsEndLetsItsRequestGo)
{
    auto* owner = new QObject;
    QPointer<cRepaintHold> hold = new cRepaintHold(&mWindow, owner);
    Change();
    ASSERT_EQ(hold->GetHeldRequests(), 1);
    delete owner;
    EXPECT_TRUE(hold.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mContent->mPaints > 0; }, 5000)) << "the window no longer paints";
    mContent->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mContent->mPaints > 1; }, 5000));
}

TEST_F(RepaintHoldTest, ABoundedHoldEndsByItself)
{
    cRepaintHold hold(&mWindow);
    hold.EndWithin(0);
    Change();
    ASSERT_FALSE(hold.IsEnded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hold.IsEnded(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mContent->mPaints > 0; }, 5000));
    EXPECT_EQ(hold.GetHeldRequests(), 1);
}

} // namespace
