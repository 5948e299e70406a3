// The drivers' rule for a picture a test finds on the screen: nothing under
// it animates, and it is the picture taken a while before; a page that moves
// at rest is taken as it is at the bound.
#include "drivers/EditorStillPicture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPropertyAnimation>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

namespace {

// A picture of one colour: two of the same colour are the same picture.
QImage Filled(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class EditorStillPictureTest : public ::testing::Test
{
protected:
    // Each call of `take` draws the colour set last, and is counted.
    std::function<QImage()> Take()
    {
        return [this] {
            ++mTaken;
            return Filled(mColour);
        };
    }
    QWidget mPage;
    QRgb mColour = qRgb(10, 20, 30);
    int mTaken = 0;
};

TEST_F(EditorStillPictureTest, APictureCountsOnceTheSameIsTakenTheIntervalLater)
{
    cEditorStillPicture still(100);
    EXPECT_FALSE(still.Still(&mPage, 1000, Take())) << "one picture alone";
    EXPECT_FALSE(still.Still(&mPage, 1060, Take())) << "too soon for the second";
    EXPECT_EQ(mTaken, 1);
    mColour = qRgb(40, 50, 60);
    EXPECT_FALSE(still.Still(&mPage, 1100, Take())) << "the page changed meanwhile";
    EXPECT_TRUE(still.Still(&mPage, 1200, Take()));
    EXPECT_EQ(still.Picture(), Filled(mColour));
    // Still within the interval, without a new picture: a driver waiting for
    // two pictures finds both still on the same tick.
    EXPECT_TRUE(still.Still(&mPage, 1250, Take()));
    EXPECT_EQ(mTaken, 3);
    still.Reset();
    EXPECT_TRUE(still.Picture().isNull());
    EXPECT_FALSE(still.Still(&mPage, 1300, Take())) << "a new page starts again";
    EXPECT_EQ(still.TakenMoving(), 0);
}

TEST_F(EditorStillPictureTest, NothingCountsWhileAnAnimationUnderThePageRuns)
{
    QWidget* panel = new QWidget(&mPage);
    auto* slide = new QPropertyAnimation(panel, "pos", panel);
    slide->setStartValue(QPoint(0, 0));
    slide->setEndValue(QPoint(100, 0));
    slide->setDuration(60000);
    cEditorStillPicture still(100);
    EXPECT_FALSE(still.Still(&mPage, 1000, Take()));
    slide->start();
    // The pictures agree (a frame drawn twice), but the page still moves.
    EXPECT_FALSE(still.Still(&mPage, 1100, Take()));
    EXPECT_FALSE(still.Still(&mPage, 1200, Take()));
    EXPECT_TRUE(cEditorStillPicture::Moves(&mPage));
    slide->stop();
    EXPECT_FALSE(cEditorStillPicture::Moves(&mPage));
    // Two pictures again, the interval apart, from the end of the slide.
    EXPECT_FALSE(still.Still(&mPage, 1220, Take()));
    EXPECT_FALSE(still.Still(&mPage, 1260, Take()));
    EXPECT_TRUE(still.Still(&mPage, 1320, Take()));
}

TEST_F(EditorStillPictureTest, APageThatKeepsMovingIsTakenAsItIsAtTheBound)
{
    cEditorStillPicture still(100, 1000);
    for (qint64 t = 0; t < 1000; t += 100) {
        mColour = qRgb(int(t / 10), 0, 0);
        EXPECT_FALSE(still.Still(&mPage, 5000 + t, Take())) << t;
    }
    mColour = qRgb(200, 0, 0);
    EXPECT_TRUE(still.Still(&mPage, 6000, Take()));
    EXPECT_EQ(still.Picture(), Filled(mColour));
    EXPECT_EQ(still.TakenMoving(), 1);
    // Without a bound the step's own limit is the only one.
    cEditorStillPicture unbounded(100);
    for (qint64 t = 0; t <= 10000; t += 100) {
        mColour = qRgb(0, int(t / 100), 0);
        EXPECT_FALSE(unbounded.Still(&mPage, t, Take())) << t;
    }
}

// The scene of a Qt Quick widget on the page is looked into: an animation
// or a picture still loading there moves the page.
TEST_F(EditorStillPictureTest, TheSceneOfAQuickWidgetOnThePageIsLookedInto)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs the test display (run-under-xvfb)";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(Filled(qRgb(1, 2, 3)).save(folder.filePath("picture.png")));
    const struct {
        const char* scene;
        bool moves;
    } cases[] = {
        {"Item { Rectangle { width: 10; height: 10 } }", false},
        {"Item { Rectangle { NumberAnimation on x { from: 0; to: 100; duration: 60000 } } }", true},
        {"Item { Repeater { model: 2; Rectangle { NumberAnimation on opacity { running: index == 1; from: 0; to: 1;"
         " duration: 60000 } } } }",
         true},
        {"Item { Rectangle { NumberAnimation on x { running: false; from: 0; to: 100; duration: 60000 } } }", false},
        // Decoded on the image thread: loading until the event loop hears of it.
        {"Item { Image { asynchronous: true; source: \"picture.png\" } }", true},
        {"Item { Image { source: \"picture.png\" } }", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        QFile qml(folder.filePath("Scene.qml"));
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly | QIODevice::Truncate));
        qml.write(QByteArray("import QtQuick 2.15\n") + c.scene + "\n");
        qml.close();
        QWidget page;
        auto* view = new QQuickWidget(&page);
        view->setSource(QUrl::fromLocalFile(folder.filePath("Scene.qml")));
        ASSERT_EQ(view->status(), QQuickWidget::Ready);
        EXPECT_EQ(cEditorStillPicture::Moves(&page), c.moves);
    }
}

} // namespace
