// The stripes of a missing socket's header cell are a plain item drawing one
// texture its window shares: they must draw exactly what a QML Image of the
// same picture, inset and opacity draws, and draw again after the view let
// its drawing go while hidden.
#include "support/QZTestFixture.h"
#include "support/TestFiles.h"
#include "support/ViewShownAgain.h"
#include "KRX/TouchScreen/Forms/IO/IOSocketStripes.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QWidget>

namespace {

using IOSocketStripesTest = cTraceTest;

void Settle()
{
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
}

// Two black 50 x 50 cells: the left one with the stripes as a QML Image, the
// right one bare; and a small cell of 20 x 20.
QString WriteCells(const QString& folder)
{
    return WriteTestFile(folder, "cells.qml",
                         "import QtQuick 2.3\nRectangle { color: \"#204060\"\n"
                         "  Rectangle { x: 20; y: 20; width: 50; height: 50; color: \"black\"\n"
                         "    Image { anchors.fill: parent; anchors.margins: 6; opacity: 0.2;\n"
                         "            source: \"qrc:/IOScreen/IO/InvalidStripes.png\" } }\n"
                         "  Rectangle { objectName: \"bare\"; x: 100; y: 20; width: 50; height: 50; color: \"black\" }\n"
                         "}\n");
}

// Channels of the two 50 x 50 cells that differ by more than a level.
int CellsApart(const QImage& frame)
{
    int apart = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const QRgb p = frame.pixel(20 + x, 20 + y), q = frame.pixel(100 + x, 20 + y);
            apart += qAbs(qRed(p) - qRed(q)) > 1 || qAbs(qGreen(p) - qGreen(q)) > 1 || qAbs(qBlue(p) - qBlue(q)) > 1;
        }
    return apart;
}

// Pixels of the left cell lifted above black by the stripes.
int Striped(const QImage& frame)
{
    int lit = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            lit += qGray(frame.pixel(20 + x, 20 + y)) > 20;
    return lit;
}

TEST_F(IOSocketStripesTest, TheStripesDrawAsTheirPictureWouldAndDrawAgainAfterTheViewLetItsDrawingGo)
{
    QWidget dialog;
    dialog.resize(400, 300);
    auto* view = new cQQuickWidgetWithOwnContext(&dialog);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    ASSERT_TRUE(view->setSource(QUrl::fromLocalFile(WriteCells(TempPath()))));
    view->setGeometry(50, 50, 300, 200);
    dialog.show();
    Settle();
    auto* bare = view->rootObject()->findChild<QQuickItem*>("bare");
    ASSERT_NE(bare, nullptr);
    auto* stripes = new cIOSocketStripes(bare, 1.0);
    EXPECT_EQ(stripes->parentItem(), bare);
    EXPECT_EQ(stripes->parent(), bare);
    EXPECT_EQ(stripes->objectName(), "ioSocketStripes");
    EXPECT_EQ(QRectF(stripes->position(), stripes->size()), QRectF(6, 6, 38, 38));
    Settle();
    const QImage first = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(Striped(first), 200) << "the picture drew no stripes at all";
    EXPECT_EQ(CellsApart(first), 0);

    const QImage again = FrameShownAgain(dialog, *view, Settle);
    ASSERT_FALSE(again.isNull()) << "the view kept its drawing while hidden, or did not draw again";
    EXPECT_EQ(CellsApart(again), 0) << "the stripes shown again";

    // Scaled, the inset is too; a cell too small for it keeps no stripes.
    QQuickItem small;
    small.setSize(QSizeF(20, 20));
    const cIOSocketStripes scaled(&small, 2.0);
    EXPECT_EQ(QRectF(scaled.position(), scaled.size()), QRectF(12, 12, 0, 0));
}

} // namespace
