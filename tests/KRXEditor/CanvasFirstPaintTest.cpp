// The window's canvases (the L outline's rounded corners) in the first frame
// the view renders after its scene is loaded, and not painted again later.
#include "KRX/KRXEditor/CanvasFirstPaint.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "EditorQmlFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class CanvasFirstPaintTest : public cEditorQmlTest
{
protected:
    void DestroyObjects() override { mView.reset(); }

    // The view shown first, then its scene loaded, as the program does: the
    // outline alone on black. No event is processed after the load.
    QQuickItem* ShowThenLoad()
    {
        const QString path = TempPath() + "/outline.qml";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.3\nimport \"qrc:/qml\"\n"
                   "Rectangle { color: \"black\"\n"
                   "  LRectangle { objectName: \"outline\"; x: 10; y: 10; width: 400; height: 300\n"
                   "    borderColor: \"white\"; borderWidth: 1; radius: 8; cutOutWidth: 100; cutOutHeight: 120 }\n"
                   "}\n");
        file.close();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(420, 320);
        mView->show();
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
        QObject::connect(mView->quickWindow(), &QQuickWindow::afterRendering, mView.get(), [this] { ++mRenders; },
                         Qt::DirectConnection);
        EXPECT_TRUE(mView->setSource(QUrl::fromLocalFile(path)));
        return mView->rootObject();
    }

    static std::vector<QQuickItem*> Corners(QQuickItem* outline)
    {
        std::vector<QQuickItem*> corners;
        for (QQuickItem* child : outline->childItems())
            if (child->inherits("QQuickCanvasItem"))
                corners.push_back(child);
        return corners;
    }

    // The brightest pixel about the middle of the corner's arc, in the frame.
    static int ArcLight(const QImage& frame, QQuickItem* outline, QQuickItem* corner)
    {
        const QVariantMap arc = corner->property("arc").toMap();
        const QPointF start(arc["sx"].toDouble(), arc["sy"].toDouble());
        const QPointF end(arc["ex"].toDouble(), arc["ey"].toDouble());
        const QPointF point(arc["cx"].toDouble(), arc["cy"].toDouble());
        // The arc's centre faces its corner point across the square of the
        // two tangents; its middle is a radius from the centre towards it.
        const QPointF centre = start + end - point;
        const QPointF middle = outline->mapToScene(centre + (point - centre) / std::sqrt(2.0));
        int light = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                light = std::max(light, qRed(frame.pixel(int(middle.x()) + dx, int(middle.y()) + dy)));
        return light;
    }

    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    int mRenders = 0;
};

TEST_F(CanvasFirstPaintTest, TheOutlinesCornersAreInTheFirstFrameAndAreNotPaintedAgain)
{
    QQuickItem* root = ShowThenLoad();
    QQuickItem* outline = FindItem(root, "outline");
    ASSERT_NE(outline, nullptr);
    const std::vector<QQuickItem*> corners = Corners(outline);
    ASSERT_EQ(corners.size(), 6u);
    std::vector<std::unique_ptr<QSignalSpy>> paints;
    for (QQuickItem* corner : corners)
        paints.push_back(std::make_unique<QSignalSpy>(corner, SIGNAL(paint(QRect))));

    EXPECT_EQ(cCanvasFirstPaint::PaintInFirstFrame(root), 6);
    // Ready, their paint asked for, but not painted yet: that is the frame's.
    for (const auto& spy : paints)
        EXPECT_EQ(spy->count(), 0);

    const QImage first = mView->grabFramebuffer();
    ASSERT_EQ(mRenders, 1) << "the grab is the scene's first frame";
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_GT(ArcLight(first, outline, corners[i]), 100) << "corner " << i;
        EXPECT_EQ(paints[i]->count(), 1) << "corner " << i;
    }
    // Outside the rounded top left corner nothing is drawn.
    EXPECT_LE(qRed(first.pixel(10, 10)), 40);

    // The loop's later turns leave them as they are: no second paint, the
    // same pixels, and a second call finds nothing waiting.
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    const QImage later = mView->grabFramebuffer();
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(paints[i]->count(), 1) << "corner " << i;
        EXPECT_EQ(ArcLight(later, outline, corners[i]), ArcLight(first, outline, corners[i])) << "corner " << i;
    }
    EXPECT_EQ(cCanvasFirstPaint::PaintInFirstFrame(root), 0);
}

} // namespace
