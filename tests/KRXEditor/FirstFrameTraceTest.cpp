// The first-frame trace a start is measured by: one line, written only once
// the view's scene has rendered and the window has been composed after it.
#include "KRX/KRXEditor/FirstFrameTrace.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

TEST(FirstFrameTraceTest, WritesOneLineOnceTheRenderedSceneIsComposed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile qml(folder.filePath("Scene.qml"));
    ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
    qml.write("import QtQuick 2.15\nRectangle { color: \"#204060\"; width: 320; height: 200 }\n");
    qml.close();

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new QQuickWidget(&window);
    layout->addWidget(view);
    view->setSource(QUrl::fromLocalFile(qml.fileName()));
    ASSERT_EQ(view->status(), QQuickWidget::Ready);
    int renders = 0;
    QObject::connect(view->quickWindow(), &QQuickWindow::afterRendering, view, [&renders] { ++renders; },
                     Qt::DirectConnection);

    QList<QByteArray> lines;
    int rendersAtLine = -1;
    QPointer<cFirstFrameTrace> trace = new cFirstFrameTrace(view, [&](const QByteArray& line) {
        lines << line;
        rendersAtLine = renders;
    });
    // Nothing is drawn while the window is hidden: nothing to report.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(lines.isEmpty());

    window.resize(320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lines.isEmpty(); }, 10000));
    EXPECT_GE(rendersAtLine, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return trace.isNull(); }, 5000)) << "the trace stays after its report";

    // Later frames are not reported again.
    const int rendersBefore = renders;
    view->quickWindow()->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return renders > rendersBefore; }, 5000));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(lines.size(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression("^First full frame: -?\\d+ ms since start, (\\d+) ms CPU\n$").match(lines.front());
    ASSERT_TRUE(match.hasMatch()) << lines.front().constData();
    const qint64 cpu = match.captured(1).toLongLong();
    EXPECT_GT(cpu, 0);
    EXPECT_LE(cpu, cFirstFrameTrace::ProcessCpuMs());
}

} // namespace
