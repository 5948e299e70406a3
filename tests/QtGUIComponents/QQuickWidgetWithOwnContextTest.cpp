// A view hidden with its page lets its scene graph go, and shown again draws
// what it drew before.
#include "QmlControlsTestSupport.h"

#include <QImage>
#include <QQuickWindow>

namespace {

using QQuickWidgetWithOwnContextTest = cQmlControlsFixture;

TEST_F(QQuickWidgetWithOwnContextTest, AHiddenViewLetsItsSceneGraphGoAndDrawsTheSameWhenShownAgain)
{
    QQuickItem* root = Load("Rectangle { width: 500; height: 300\n"
                            "  gradient: Gradient { GradientStop { position: 0; color: \"#204060\" }"
                            " GradientStop { position: 1; color: \"#a0c0e0\" } }\n"
                            "  Rectangle { x: 40; y: 30; width: 120; height: 80; radius: 12; color: \"#e08020\" }\n"
                            "  Text { x: 200; y: 120; text: \"Input 12\"; font.pixelSize: 32; color: \"white\" }\n}\n");
    ASSERT_NE(root, nullptr);
    QQuickWindow* window = mView->quickWindow();
    int invalidated = 0;
    QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, [&invalidated] { ++invalidated; });
    const QImage shown = mView->grabFramebuffer();
    ASSERT_TRUE(window->isSceneGraphInitialized());
    ASSERT_FALSE(shown.isNull());
    // Something was drawn: the orange box on the gradient.
    EXPECT_EQ(QColor(shown.pixel(100, 70)), QColor("#e08020"));

    mView->hide();
    Settle();
    EXPECT_FALSE(window->isSceneGraphInitialized()) << "a hidden view keeps its scene graph";
    EXPECT_EQ(invalidated, 1);

    mView->show();
    Settle();
    EXPECT_TRUE(window->isSceneGraphInitialized());
    const QImage again = mView->grabFramebuffer();
    EXPECT_EQ(again.convertToFormat(shown.format()), shown) << "the view drew another picture when shown again";
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

} // namespace
