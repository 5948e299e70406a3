// A view on a page never opened: a picture of the dialog that holds it sizes
// it, and it draws nothing (no context, framebuffer or scene graph) until the
// page is shown, where it draws at its size.
#include "QmlControlsTestSupport.h"

#include <QImage>
#include <QQuickWindow>

namespace {

using QQuickWidgetWithOwnContextTest = cQmlControlsFixture;

TEST_F(QQuickWidgetWithOwnContextTest, AViewOnAPageNeverShownDrawsOnlyOnceShown)
{
    const QString path = TempPath() + "/page.qml";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.3\nRectangle { color: \"#204060\"\n"
                   "  Rectangle { x: parent.width - 60; y: 10; width: 50; height: 40; color: \"#e08020\" }\n}\n");
    }
    QWidget dialog;
    dialog.resize(400, 300);
    auto* shownPage = new QWidget(&dialog);
    shownPage->resize(400, 300);
    auto* closedPage = new QWidget(&dialog);
    closedPage->resize(400, 300);
    closedPage->hide();
    auto* view = new cQQuickWidgetWithOwnContext(closedPage);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    ASSERT_TRUE(view->setSource(QUrl::fromLocalFile(path)));
    view->resize(300, 200);
    dialog.show();
    Settle();
    // The touch screen's picture is such a grab of the whole dialog.
    dialog.grab();
    Settle();
    QQuickItem* root = view->rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->size(), QSizeF(300, 200)) << "the scene takes the view's size";
    EXPECT_FALSE(view->quickWindow()->isSceneGraphInitialized()) << "a view never shown made its scene graph";
    EXPECT_EQ(view->quickWindow()->openglContext(), nullptr);

    closedPage->show();
    Settle();
    ASSERT_TRUE(view->quickWindow()->isSceneGraphInitialized());
    const QImage frame = view->grabFramebuffer();
    ASSERT_EQ(frame.size(), QSize(300, 200));
    EXPECT_EQ(QColor(frame.pixel(265, 30)), QColor("#e08020")) << "the box at the right of the view's width";
    EXPECT_EQ(QColor(frame.pixel(100, 100)), QColor("#204060"));
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

} // namespace
