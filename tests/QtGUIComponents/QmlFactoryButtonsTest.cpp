// The graphics factory's buttons in QML: the picture key of every state, a
// click and a held click, and the permission popup.
#include "QmlControlsTestSupport.h"

#include <QDeadlineTimer>
#include <QFontInfo>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

using QmlFactoryButtonsTest = cQmlControlsFixture;

QString Source(QQuickItem* item) { return item->property("source").toUrl().toString(); }

TEST_F(QmlFactoryButtonsTest, FactoryButton2NamesItsStateInTheKey)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias button: key\n"
                            "  FactoryButton2 { id: key; x: 10; y: 10; width: 80; height: 40;"
                            " styleText: \"BUTTON_EDITOR_GREEN_RECT_BUTTON\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* button = root->property("button").value<QQuickItem*>();
    auto* face = FindItem(button, "factoryButtonFace");
    ASSERT_NE(face, nullptr);
    const QString base = "image://graphicsfactory/BUTTON_EDITOR_GREEN_RECT_BUTTON ";
    EXPECT_EQ(Source(face), base + "*OFF*");
    EXPECT_DOUBLE_EQ(button->scale(), 1.0);

    // Pressed: the down word, and no shrinking as the plain button does.
    Mouse(QEvent::MouseButtonPress, QPointF(30, 30));
    Settle();
    EXPECT_EQ(Source(face), base + "*OFF* *DOWN*");
    EXPECT_DOUBLE_EQ(button->scale(), 1.0);
    Mouse(QEvent::MouseButtonRelease, QPointF(30, 30));
    Settle();
    EXPECT_TRUE(button->property("on").toBool());
    EXPECT_EQ(Source(face), base + "*ON*");

    button->setProperty("enabled", false);
    Settle();
    EXPECT_EQ(Source(face), base + "*ON* *DISABLED*");
    // Disabled, a click changes nothing.
    Click(QPointF(30, 30));
    Settle();
    EXPECT_TRUE(button->property("on").toBool());
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

TEST_F(QmlFactoryButtonsTest, FactoryButton2DrawsItsOwnPictureAndLoadsAnyOtherStyle)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias button: key\n"
                            "  property alias restyled: other\n"
                            "  FactoryButton2 { id: key; x: 10; y: 10; width: 80; height: 40 }\n"
                            "  FactoryButton2 { id: other; x: 100; y: 10; width: 80; height: 40;"
                            " style: Rectangle { objectName: \"otherFace\"; color: \"red\" } }\n}\n");
    ASSERT_NE(root, nullptr);
    auto loaded = [](QQuickItem* button) {
        for (QQuickItem* child : button->childItems())
            if (child->inherits("QQuickLoader"))
                return child->property("item").value<QQuickItem*>();
        return static_cast<QQuickItem*>(nullptr);
    };
    // Its own picture: on the key itself, filling it, under the label and
    // the touch area; the loader has nothing to make.
    auto* button = root->property("button").value<QQuickItem*>();
    auto* face = FindItem(button, "factoryButtonFace");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->parentItem(), button);
    EXPECT_EQ(loaded(button), nullptr);
    EXPECT_TRUE(face->isVisible());
    EXPECT_EQ(face->size(), button->size());
    EXPECT_EQ(face->property("sourceSize").toSize(), QSize(80, 40));
    for (QQuickItem* child : button->childItems())
        EXPECT_TRUE(child == face || child->z() > face->z());
    EXPECT_EQ(Source(face), "image://graphicsfactory/BUTTON_RED_RECT_BUTTON *OFF*");

    // Another style is loaded as the plain button loads it, and the picture
    // is neither shown nor asked for.
    auto* restyled = root->property("restyled").value<QQuickItem*>();
    ASSERT_NE(loaded(restyled), nullptr);
    EXPECT_EQ(loaded(restyled)->objectName(), "otherFace");
    QQuickItem* hidden = nullptr;
    for (QQuickItem* child : restyled->childItems())
        if (child->objectName() == "factoryButtonFace")
            hidden = child;
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(Source(hidden).isEmpty());
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

// A key drawing its own face has no loader at all; a style it does not draw,
// given as it is made or later, is loaded filling the key under its label
// and touch area, and the key draws its own face again once that style goes.
// A plain button loads its default style the same way.
TEST_F(QmlFactoryButtonsTest, AButtonMakesALoaderOnlyForAStyleItDoesNotDraw)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias key: key\n"
                            "  property alias plain: plain\n"
                            "  property Component otherStyle: Rectangle { objectName: \"otherFace\"; color: \"red\" }\n"
                            "  FactoryButton2 { id: key; x: 10; y: 10; width: 80; height: 40; buttonName: \"Mute\" }\n"
                            "  Button { id: plain; x: 100; y: 10; width: 60; height: 30; buttonName: \"Plain\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto loaders = [](QQuickItem* button) {
        QList<QQuickItem*> found;
        for (QQuickItem* child : button->childItems())
            if (child->inherits("QQuickLoader"))
                found << child;
        return found;
    };
    auto* key = root->property("key").value<QQuickItem*>();
    auto* face = FindItem(key, "factoryButtonFace");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(loaders(key).isEmpty());
    EXPECT_TRUE(face->isVisible());

    auto shownUnderTheLabel = [&](QQuickItem* button, const char* what) {
        SCOPED_TRACE(what);
        const QList<QQuickItem*> found = loaders(button);
        ASSERT_EQ(found.size(), 1);
        auto* item = found.front()->property("item").value<QQuickItem*>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->size(), button->size());
        // Drawn first of the button's children: by its z, then by its place.
        const QList<QQuickItem*> children = button->childItems();
        auto below = [&children](QQuickItem* lower, QQuickItem* upper) {
            return lower->z() < upper->z()
                   || (lower->z() == upper->z() && children.indexOf(lower) < children.indexOf(upper));
        };
        auto* label = button->property("textComponent").value<QQuickItem*>();
        auto* touch = button->property("touchArea").value<QQuickItem*>();
        EXPECT_TRUE(below(found.front(), label));
        EXPECT_TRUE(below(found.front(), touch));
    };
    key->setProperty("style", root->property("otherStyle"));
    Settle();
    shownUnderTheLabel(key, "restyled");
    EXPECT_EQ(loaders(key).front()->property("item").value<QQuickItem*>()->objectName(), "otherFace");
    EXPECT_FALSE(face->isVisible());
    EXPECT_TRUE(Source(face).isEmpty());

    key->setProperty("style", key->property("drawnStyle"));
    Settle();
    ASSERT_EQ(loaders(key).size(), 1);
    EXPECT_EQ(loaders(key).front()->property("item").value<QQuickItem*>(), nullptr);
    EXPECT_TRUE(face->isVisible());
    EXPECT_EQ(Source(face), "image://graphicsfactory/BUTTON_RED_RECT_BUTTON *OFF*");

    shownUnderTheLabel(root->property("plain").value<QQuickItem*>(), "plain");
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

// A key draws its label where its face centres it whether the label is
// drawn on the face or in a layer above the faces: every kind of label, on
// keys of an odd, an even and a fractional size. The same keys are drawn on
// their faces in the upper half and with their labels in a layer in the
// lower half of the view, 140 pixels down.
TEST_F(QmlFactoryButtonsTest, AKeysLabelInALayerStandsWhereItsFaceCentresIt)
{
    QQuickItem* root = Load(
        "Rectangle { width: 500; height: 300; color: \"white\"\n"
        "  readonly property var labels: [\"\", \"Mute\", \"Two\\nlines\", \"<b>Rich</b>\", \"A rather long label\"]\n"
        "  readonly property var widths: [61, 60, 60.5]\n"
        "  readonly property var heights: [27, 26, 26.5]\n"
        "  Repeater { model: 30\n"
        "    FactoryButton2 {\n"
        "      readonly property int column: index % 5\n"
        "      readonly property int row: Math.floor(index / 5) % 3\n"
        "      readonly property bool layered: index >= 15\n"
        "      objectName: (layered ? \"layered\" : \"onFace\") + (index % 15)\n"
        "      x: 5 + 95 * column; y: 10 + 40 * row + (layered ? 140 : 0)\n"
        "      width: widths[row]; height: heights[row]\n"
        "      styleText: \"BUTTON_EDITOR_RED_RECT_BUTTON\"; buttonName: labels[column]\n"
        "      labelLayer: layered ? labelsAbove : null } }\n"
        "  Item { id: labelsAbove; width: 500; height: 300 } }\n");
    ASSERT_NE(root, nullptr);
    // The faces are painted on the engine's loader thread.
    QDeadlineTimer bound(5000);
    for (bool loading = true; loading && !bound.hasExpired();) {
        loading = false;
        for (QQuickItem* item : root->findChildren<QQuickItem*>())
            loading |= item->objectName() == "factoryButtonFace" && item->property("status").toInt() == 2;
        if (loading)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    Settle();

    for (int key = 0; key < 15; ++key) {
        SCOPED_TRACE(key);
        QQuickItem* onFace = FindItem(root, "onFace" + QString::number(key));
        QQuickItem* layered = FindItem(root, "layered" + QString::number(key));
        ASSERT_TRUE(onFace && layered);
        auto* faceLabel = onFace->property("textComponent").value<QQuickItem*>();
        auto* layerLabel = layered->property("textComponent").value<QQuickItem*>();
        EXPECT_EQ(faceLabel->parentItem(), onFace);
        EXPECT_NE(layerLabel->parentItem(), layered);
        const QPointF faceAt = faceLabel->mapToItem(root, QPointF(0, 0));
        const QPointF layerAt = layerLabel->mapToItem(root, QPointF(0, 0));
        EXPECT_DOUBLE_EQ(layerAt.x(), faceAt.x());
        EXPECT_DOUBLE_EQ(layerAt.y(), faceAt.y() + 140);
    }
    const QImage frame = mView->grabFramebuffer();
    ASSERT_EQ(frame.size(), QSize(500, 300));
    // A face's edge may differ by a level where the texture atlas placed it
    // elsewhere; a label off its place differs by far more.
    int largest = 0;
    int inked = 0;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 500; ++x) {
            const QRgb upper = frame.pixel(x, y);
            const QRgb lower = frame.pixel(x, y + 140);
            inked += qGray(upper) < 64;
            largest = std::max({largest, std::abs(qRed(upper) - qRed(lower)), std::abs(qGreen(upper) - qGreen(lower)),
                                std::abs(qBlue(upper) - qBlue(lower))});
        }
    EXPECT_LE(largest, 2);
    EXPECT_GT(inked, 200) << "the labels are drawn";
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

TEST_F(QmlFactoryButtonsTest, FactoryButtonPicturesClicksAndLatching)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property int latchedClicks: 0\n"
                            "  property int momentaryClicks: 0\n"
                            "  property alias latched: latch\n"
                            "  property alias momentary: moment\n"
                            "  FactoryButton { id: latch; x: 0; y: 0; scaleFactor: 2; latching: true;"
                            " onClicked: parent.latchedClicks += 1 }\n"
                            "  FactoryButton { id: moment; x: 200; y: 0; scaleFactor: 2; style: \"MOMENTARY_GREY\";"
                            " onClicked: parent.momentaryClicks += 1 }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* latch = root->property("latched").value<QQuickItem*>();
    auto* moment = root->property("momentary").value<QQuickItem*>();
    EXPECT_DOUBLE_EQ(latch->width(), 110.0);
    EXPECT_DOUBLE_EQ(latch->height(), 60.0);
    EXPECT_EQ(latch->findChild<QObject*>("factoryButtonText")->property("text").toString(), "Button");
    // A latching button starts off, a non-latching one shows its on pictures.
    EXPECT_EQ(Source(latch), "image://graphicsfactory/BUTTON_LATCHING_GREY_GREEN*OFF**UP*");
    EXPECT_EQ(Source(moment), "image://graphicsfactory/BUTTON_MOMENTARY_GREY*ON**UP*");

    Mouse(QEvent::MouseButtonPress, QPointF(50, 30));
    Settle();
    EXPECT_EQ(Source(latch), "image://graphicsfactory/BUTTON_LATCHING_GREY_GREEN*OFF**DOWN*");
    Mouse(QEvent::MouseButtonRelease, QPointF(50, 30));
    Settle();
    EXPECT_EQ(root->property("latchedClicks").toInt(), 1);
    EXPECT_TRUE(latch->property("on").toBool());
    EXPECT_EQ(Source(latch), "image://graphicsfactory/BUTTON_LATCHING_GREY_GREEN*ON**UP*");

    // Leaving the button while pressed lets go of it: the release does nothing.
    Mouse(QEvent::MouseButtonPress, QPointF(50, 30));
    Mouse(QEvent::MouseMove, QPointF(50, 90));
    Settle();
    EXPECT_FALSE(latch->property("pressed").toBool());
    Mouse(QEvent::MouseButtonRelease, QPointF(50, 90));
    Settle();
    EXPECT_EQ(root->property("latchedClicks").toInt(), 1);
    EXPECT_TRUE(latch->property("on").toBool());

    // The non-latching button's text drops by one scaled pixel while pressed.
    auto* text = moment->findChild<QQuickItem*>("factoryButtonText");
    const double restingY = text->y();
    Mouse(QEvent::MouseButtonPress, QPointF(250, 30));
    Settle();
    EXPECT_DOUBLE_EQ(text->y() - restingY, 2.0);
    Mouse(QEvent::MouseButtonRelease, QPointF(250, 30));
    Settle();
    EXPECT_DOUBLE_EQ(text->y(), restingY);
    EXPECT_EQ(root->property("momentaryClicks").toInt(), 1);
    EXPECT_TRUE(moment->property("on").toBool());

    moment->setProperty("enabled", false);
    Settle();
    EXPECT_EQ(Source(moment), "image://graphicsfactory/BUTTON_MOMENTARY_GREY*DISABLED*");
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(128, 128, 128));
}

TEST_F(QmlFactoryButtonsTest, TheLegendTakesTheConsolesPixelsOnAScreenOfAnyDensity)
{
    // The console's 14 points are 14 of its 72-dpi screen's pixels, times the
    // font scale: a denser screen must not draw the legend larger.
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias button: key\n"
                            "  property real fontScale: _fontScalingFactor\n"
                            "  FactoryButton { id: key; text: \"Preamp\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* label = root->property("button").value<QQuickItem*>()->findChild<QObject*>("factoryButtonText");
    ASSERT_NE(label, nullptr);
    const QFont font = label->property("font").value<QFont>();
    EXPECT_EQ(QFontInfo(font).pixelSize(), int(14 * root->property("fontScale").toDouble()));
}

TEST_F(QmlFactoryButtonsTest, HeldButtonActsOnlyWhenItsTimerFires)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property int clicks: 0\n"
                            "  property alias button: key\n"
                            "  FactoryButton { id: key; hold: true; latching: true; holdTimeOut: 700;"
                            " onClicked: parent.clicks += 1 }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* button = root->property("button").value<QQuickItem*>();
    auto* timer = button->findChild<QObject*>("holdTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->property("interval").toInt(), 700);

    // Let go early: the timer stops, nothing happens.
    Mouse(QEvent::MouseButtonPress, QPointF(20, 10));
    Settle();
    EXPECT_TRUE(timer->property("running").toBool());
    Mouse(QEvent::MouseButtonRelease, QPointF(20, 10));
    Settle();
    EXPECT_FALSE(timer->property("running").toBool());
    EXPECT_EQ(root->property("clicks").toInt(), 0);
    EXPECT_FALSE(button->property("on").toBool());

    // Held: the timer's firing is the click, once; the release adds nothing.
    Mouse(QEvent::MouseButtonPress, QPointF(20, 10));
    Settle();
    ASSERT_TRUE(timer->property("running").toBool());
    QMetaObject::invokeMethod(timer, "stop");
    QMetaObject::invokeMethod(timer, "triggered");
    Mouse(QEvent::MouseButtonRelease, QPointF(20, 10));
    Settle();
    EXPECT_EQ(root->property("clicks").toInt(), 1);
    EXPECT_TRUE(button->property("on").toBool());
}

TEST_F(QmlFactoryButtonsTest, BlockedButtonExplainsAndHidesItsPopupWhenPermissionReturns)
{
    QQuickItem* root = Load("Item { id: page; width: 500; height: 300\n"
                            "  property int clicks: 0\n"
                            "  property alias button: key\n"
                            "  FactoryButton { id: key; havePermission: false; popupParent: page;"
                            " onClicked: page.clicks += 1 }\n}\n");
    ASSERT_NE(root, nullptr);
    Click(QPointF(20, 10));
    Settle();
    EXPECT_EQ(root->property("clicks").toInt(), 0);
    auto* title = root->findChild<QObject*>("popupTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), "User Permissions");
    QObject* popup = title;
    while (popup && !popup->property("blocking").isValid())
        popup = popup->parent();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->property("visible").toBool());

    root->property("button").value<QQuickItem*>()->setProperty("havePermission", true);
    Settle();
    EXPECT_FALSE(popup->property("visible").toBool());
}

} // namespace

namespace {

TEST_F(QmlFactoryButtonsTest, RoutingSwitchTogglesItsSendFromAnywhereInItsCell)
{
    QQuickItem* root = Load("Item { id: page; width: 500; height: 300\n"
                            "  property alias send: sendBackend\n"
                            "  property alias routing: cell\n"
                            "  QtObject { id: sendBackend; property color colour: \"#00ff00\"; property bool sendOn: false\n"
                            "    property string reallyShortName: \"A1\"; property string name: \"Aux 1 Long Name\"\n"
                            "    function setSendOn(on) { sendOn = on; } }\n"
                            "  QtObject { id: cells; property real rowSpacing: 4; property real columnSpacing: 6 }\n"
                            "  RoutingSwitch { id: cell; x: 100; y: 100; scaleFactor: 2; backend: sendBackend; grid: cells;"
                            " popupParent: page }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* cell = root->property("routing").value<QQuickItem*>();
    QObject* send = root->property("send").value<QObject*>();
    EXPECT_DOUBLE_EQ(cell->width(), 92.0);
    auto* assign = FindItem(cell, "assignButton");
    ASSERT_NE(assign, nullptr);
    EXPECT_NEAR(assign->width(), 92.0 / 2.3, 1e-9);
    EXPECT_NEAR(assign->height(), 20.0, 1e-9);
    EXPECT_EQ(Source(assign), "image://graphicsfactory/BUTTON_LATCHING_ASSIGN_LED*OFF**UP*");
    EXPECT_EQ(FindItem(cell, "shortName")->property("text").toString(), "A1");
    auto* tint = FindItem(cell, "sendOnTint");
    EXPECT_FALSE(tint->isVisible());

    // A touch in the cell's bottom-left corner, well off the key itself,
    // reaches it; so does one in the spacing beside the cell.
    for (const QPointF at : {QPointF(103, 188), QPointF(98, 150)}) {
        const bool before = send->property("sendOn").toBool();
        Click(at);
        Settle();
        EXPECT_NE(send->property("sendOn").toBool(), before) << at.x() << "," << at.y();
    }
    // Beyond half the spacing it does not.
    Click(QPointF(90, 150));
    Settle();
    EXPECT_FALSE(send->property("sendOn").toBool());

    send->setProperty("sendOn", true);
    Settle();
    EXPECT_TRUE(tint->isVisible());
    EXPECT_EQ(tint->property("color").value<QColor>(), QColor::fromRgbF(0, 1, 0, 0.4));
    EXPECT_EQ(Source(assign), "image://graphicsfactory/BUTTON_LATCHING_ASSIGN_LED*ON**UP*");
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

} // namespace
