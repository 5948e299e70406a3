// The first-frame trace a start is measured by: one line, written only once
// the view's scene has rendered and the window has been composed after it.
#include "KRX/KRXEditor/FirstFrameTrace.h"

#include "HeldFirstExpose.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A window holding a view with its scene loaded, and the trace watching it.
class FirstFrameTraceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        QFile qml(mFolder.filePath("Scene.qml"));
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick 2.15\nRectangle { color: \"#204060\"; width: 320; height: 200 }\n");
        qml.close();
        auto* layout = new QVBoxLayout(&mWindow);
        mView = new QQuickWidget(&mWindow);
        layout->addWidget(mView);
        mView->setSource(QUrl::fromLocalFile(qml.fileName()));
        ASSERT_EQ(mView->status(), QQuickWidget::Ready);
        QObject::connect(mView->quickWindow(), &QQuickWindow::afterRendering, mView, [this] { ++mRenders; },
                         Qt::DirectConnection);
        mTrace = new cFirstFrameTrace(mView, [this](const QByteArray& line) {
            mLines << line;
            mRendersAtLine = mRenders;
            mMappedAtLine = mWindow.testAttribute(Qt::WA_Mapped);
            mScreenAtLine = CentreOnScreen();
        });
    }

    // What the X server holds of the window's centre: what the screen shows.
    QColor CentreOnScreen()
    {
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(mWindow.winId()).toImage();
        return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
    }

    const QColor mScene{0x20, 0x40, 0x60};
    QTemporaryDir mFolder;
    QWidget mWindow;
    QQuickWidget* mView = nullptr;
    int mRenders = 0;
    QList<QByteArray> mLines;
    int mRendersAtLine = -1;
    bool mMappedAtLine = false;
    QColor mScreenAtLine;
    QPointer<cFirstFrameTrace> mTrace;
};

TEST_F(FirstFrameTraceTest, WritesOneLineOnceTheRenderedSceneIsComposed)
{
    // Nothing is drawn while the window is hidden: nothing to report.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(mLines.isEmpty());

    mWindow.resize(320, 200);
    mWindow.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mLines.isEmpty(); }, 10000));
    EXPECT_GE(mRendersAtLine, 1);
    EXPECT_EQ(mScreenAtLine, mScene) << "the screen showed " << mScreenAtLine.name().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mTrace.isNull(); }, 5000)) << "the trace stays after its report";

    // Later frames are not reported again.
    const int rendersBefore = mRenders;
    mView->quickWindow()->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mRenders > rendersBefore; }, 5000));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(mLines.size(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression("^First full frame: -?\\d+ ms since start, (\\d+) ms CPU\n$").match(mLines.front());
    ASSERT_TRUE(match.hasMatch()) << mLines.front().constData();
    const qint64 cpu = match.captured(1).toLongLong();
    EXPECT_GT(cpu, 0);
    EXPECT_LE(cpu, cFirstFrameTrace::ProcessCpuMs());
}

// A window exposed with its first expose still held (a merger keeps it while
// the view renders, as at a start whose window was shown before main.qml
// loaded) shows nothing yet: the repaint requests it gets meanwhile compose
// nothing, and the line waits for the expose that does.
TEST_F(FirstFrameTraceTest, WaitsForTheExposeOfAWindowNotYetMapped)
{
    cExposeMerger* merger = ShowWithFirstExposeHeld(mWindow);
    ASSERT_NE(merger, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mRenders > 0; }, 5000)) << "the view never rendered";
    // The render's own request and one more, each delivered.
    QCoreApplication::postEvent(&mWindow, new QEvent(QEvent::UpdateRequest));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(mWindow.testAttribute(Qt::WA_Mapped));
    EXPECT_TRUE(mLines.isEmpty()) << "reported a frame no one saw: " << mLines.value(0).constData();

    merger->ReleaseDeliveries();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mLines.isEmpty(); }, 5000)) << "no line after the expose";
    EXPECT_TRUE(mMappedAtLine);
    EXPECT_EQ(mScreenAtLine, mScene) << "the screen showed " << mScreenAtLine.name().toStdString();
    EXPECT_EQ(mLines.size(), 1);
}

} // namespace
