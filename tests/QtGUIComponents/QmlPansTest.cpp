// The QML pans: the pan's band lit up to its angle and its one-degree-a-pixel
// drag, the surround pan's dot dragged on two drivers of its own.
#include "QmlControlsTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "support/QmlMessageCatcher.h"

#include <QImage>
#include <QQmlEngine>
#include <QQmlIncubationController>

#include <atomic>

#include <cmath>
#include <memory>

namespace {

using QmlPansTest = cQmlControlsFixture;

bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

TEST_F(QmlPansTest, PanFollowsTheMouseOneDegreeAPixelWithinItsAngles)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias pan: knob\n"
                            "  Pan { id: knob; x: 0; y: 0; scaleFactor: 2; enableMouseControl: true; driver: position }\n"
                            "  QtSignalSlotContinuousControllerDriver { id: position; objectName: \"position\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* pan = root->property("pan").value<QQuickItem*>();
    auto* position = Find<cQtSignalSlotContinuousControllerDriver>("position");
    EXPECT_DOUBLE_EQ(pan->width(), 100.0);
    EXPECT_DOUBLE_EQ(pan->height(), 60.0);
    EXPECT_NEAR(pan->property("panAngle").toDouble(), -M_PI / 6, 1e-9);

    // The mouse control asked for the glow once; it stays made.
    auto* glow = pan->findChild<QObject*>("panGlowLoader");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->property("active").toBool());

    struct sDrag
    {
        double mDx;
        float mValue;
    };
    // From value 0: thirty pixels right is thirty degrees, half of the travel;
    // a pixel is not yet a move; far right and far left stop at the ends.
    const sDrag drags[] = {{30, 0.5f}, {1, 0.5f}, {-200, 0.0f}, {400, 1.0f}, {-15, 0.75f}};
    for (const sDrag& drag : drags) {
        Drag(QPointF(50, 30), QPointF(50 + drag.mDx, 32), 4);
        EXPECT_NEAR(position->GetValue(), drag.mValue, 1e-5) << drag.mDx;
    }
    EXPECT_NEAR(pan->property("panAngle").toDouble(), M_PI / 12, 1e-5);
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

TEST_F(QmlPansTest, TouchScreenPanAttachesTheExternalControlAndDetachesWhenNoLongerConnectable)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias pan: knob\n"
                            "  property alias control: external\n"
                            "  QtObject { id: external; property real value: 0.5; property bool displayAsConnected: false\n"
                            "    property int toggles: 0\n"
                            "    function requestToggleExternalControl() { toggles += 1; displayAsConnected = !displayAsConnected; } }\n"
                            "  Pan { id: knob; x: 0; y: 0; driver: external }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* pan = root->property("pan").value<QQuickItem*>();
    QObject* external = root->property("control").value<QObject*>();
    auto* base = pan->findChild<QQuickItem*>("panBase");
    auto* glow = pan->findChild<QQuickItem*>("panGlowLoader");
    ASSERT_TRUE(base && glow);
    // Neither way of control is on: no glow is made, a tap does nothing.
    EXPECT_FALSE(glow->property("active").toBool());
    Click(QPointF(25, 15));
    Settle();
    EXPECT_EQ(external->property("toggles").toInt(), 0);

    pan->setProperty("tftConnectable", true);
    EXPECT_TRUE(glow->property("active").toBool());
    Click(QPointF(25, 15));
    Settle();
    EXPECT_EQ(external->property("toggles").toInt(), 1);
    EXPECT_TRUE(pan->property("displayAsConnected").toBool());
    EXPECT_EQ(base->property("source").toUrl().toString(), "image://graphicsfactory/PAN_ACTIVE");
    EXPECT_TRUE(glow->isVisible());
    // A tap is not a drag on the touch screen: the control has no SetValue,
    // and a call would be a logged type error.
    Drag(QPointF(10, 15), QPointF(45, 15), 5);
    EXPECT_DOUBLE_EQ(external->property("value").toDouble(), 0.5);
    EXPECT_EQ(external->property("toggles").toInt(), 2);
    Click(QPointF(25, 15));
    Settle();
    ASSERT_TRUE(pan->property("displayAsConnected").toBool());

    // No longer connectable while attached: it lets go once; the glow stays made.
    pan->setProperty("tftConnectable", false);
    Settle();
    EXPECT_EQ(external->property("toggles").toInt(), 4);
    EXPECT_FALSE(external->property("displayAsConnected").toBool());
    EXPECT_EQ(base->property("source").toUrl().toString(), "image://graphicsfactory/PAN_INACTIVE");
    EXPECT_TRUE(glow->property("active").toBool());
    EXPECT_FALSE(glow->isVisible());
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

TEST_F(QmlPansTest, PanBandIsLitFromItsLeftEndToTheAngle)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  Pan { x: 0; y: 0; scaleFactor: 2; driver: position }\n"
                            "  QtSignalSlotContinuousControllerDriver { id: position; objectName: \"position\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* position = Find<cQtSignalSlotContinuousControllerDriver>("position");
    // At scale 2 the band's middle radius is 76 about (50, 104): points just
    // inside its left and right ends, and at its top.
    const double radius = 76.0;
    auto at = [&](double angle) {
        return QPoint(int(std::lround(50 + radius * std::cos(angle))), int(std::lround(104 + radius * std::sin(angle))));
    };
    const QPoint left = at(-2 * M_PI / 3 + 0.08);
    const QPoint right = at(-M_PI / 3 - 0.08);
    struct sCase
    {
        float mValue;
        bool mLeftLit;
        bool mRightLit;
    };
    for (const sCase& c : {sCase{0.0f, false, false}, sCase{0.5f, true, false}, sCase{1.0f, true, true}}) {
        position->SetValue(c.mValue);
        Settle();
        const QImage frame = mView->grabFramebuffer();
        EXPECT_EQ(IsRed(frame.pixel(left)), c.mLeftLit) << c.mValue;
        EXPECT_EQ(IsRed(frame.pixel(right)), c.mRightLit) << c.mValue;
        // Outside the band nothing is lit.
        EXPECT_FALSE(IsRed(frame.pixel(50, 8))) << c.mValue;
    }
}

TEST_F(QmlPansTest, SurroundDotFollowsTheDragOnEachAxisSeparately)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias surround: pad\n"
                            "  Item { width: 200; height: 100\n"
                            "    SurroundPan { id: pad } }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* pad = root->property("surround").value<QQuickItem*>();
    auto* x = pad->findChild<cQtSignalSlotContinuousControllerDriver*>("xDriver");
    auto* y = pad->findChild<cQtSignalSlotContinuousControllerDriver*>("yDriver");
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_DOUBLE_EQ(pad->width(), 200.0);
    // The dot's own size narrows the travel; without its picture here the
    // travel is the whole field.
    auto* dot = pad->findChild<QQuickItem*>("surroundDot");
    const double xTravel = 200.0 - dot->width();
    const double yTravel = 100.0 - dot->height();

    // Fifty pixels right and one down: only x moves.
    Drag(QPointF(20, 20), QPointF(70, 21), 5);
    EXPECT_NEAR(x->GetValue(), 50.0 / xTravel, 1e-5);
    EXPECT_FLOAT_EQ(y->GetValue(), 0.0f);
    EXPECT_DOUBLE_EQ(dot->x(), std::round(x->GetValue() * xTravel));
    // Down past the bottom stops at the bottom; one pixel sideways leaves x.
    Drag(QPointF(20, 20), QPointF(21, 290), 5);
    EXPECT_NEAR(x->GetValue(), 50.0 / xTravel, 1e-5);
    EXPECT_FLOAT_EQ(y->GetValue(), 1.0f);
    EXPECT_DOUBLE_EQ(dot->y(), yTravel);
}

TEST_F(QmlPansTest, RowsMadeAgainWhileAPanGlowIsHalfLoadedLeaveNoMessage)
{
    // The routing lists make each send's pan in a repeater's row; a recall
    // that makes the rows again takes the old rows' context away at once and
    // deletes their items later, while a glow may be loading in slices.
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias rows: sends\n"
                            "  Row { Repeater { id: sends; model: 0\n"
                            "    delegate: Pan { enableMouseControl: index === 0; tftConnectable: index === 1 } } }\n}\n");
    ASSERT_NE(root, nullptr);
    QObject* sends = root->property("rows").value<QObject*>();
    QQmlIncubationController* incubation = mView->engine()->incubationController();
    ASSERT_NE(incubation, nullptr);

    sends->setProperty("model", 2);
    ASSERT_EQ(incubation->incubatingObjectCount(), 2);
    // A slice that is over at once: each glow has begun and waits for more.
    std::atomic<bool> more{false};
    incubation->incubateWhile(&more);
    ASSERT_EQ(incubation->incubatingObjectCount(), 2);

    // Qt reports a glow given up half way as information, which the
    // fixture's catcher lets pass: every message is caught here.
    auto catcher = std::make_unique<cEveryMessageCatcher>();
    sends->setProperty("model", 1);
    Settle();
    const QStringList messages = catcher->Take();
    catcher.reset();
    EXPECT_EQ(incubation->incubatingObjectCount(), 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    // The row made again has its glow.
    QQuickItem* pan = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(sends, "itemAt", Q_RETURN_ARG(QQuickItem*, pan), Q_ARG(int, 0)));
    ASSERT_NE(pan, nullptr);
    QObject* glow = pan->findChild<QObject*>("panGlowLoader");
    ASSERT_NE(glow, nullptr);
    EXPECT_NE(glow->property("item").value<QObject*>(), nullptr);
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

} // namespace
