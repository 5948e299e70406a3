// The QML control library on a real view: rotary dragging with the mouse,
// the permission popup, buttons and LEDs on their drivers.
#include "QmlControlsTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"

#include <QDeadlineTimer>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

using QmlControlsTest = cQmlControlsFixture;

// Where a child of that name draws, in its parent's coordinates (a mask's
// transform included).
QRectF DrawnWithin(QQuickItem* parent, const char* name)
{
    QQuickItem* child = parent->findChild<QQuickItem*>(name);
    return child ? child->mapRectToItem(parent, QRectF(0, 0, child->width(), child->height())) : QRectF();
}

TEST_F(QmlControlsTest, RotaryFollowsTheMouseWithinItsTravel)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias rotary: knob\n"
                            "  Rotary { id: knob; x: 20; y: 20; enableMouseControl: true; driver: gain }\n"
                            "  QtSignalSlotContinuousControllerDriver { id: gain; objectName: \"gain\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* rotary = root->property("rotary").value<QQuickItem*>();
    auto* gain = Find<cQtSignalSlotContinuousControllerDriver>("gain");
    ASSERT_NE(gain, nullptr);
    EXPECT_DOUBLE_EQ(rotary->property("potRotation").toDouble(), -135.0);

    // 300 pixels to the right stops at the end of the travel.
    Drag(QPointF(45, 45), QPointF(345, 45), 30);
    EXPECT_DOUBLE_EQ(rotary->property("potRotation").toDouble(), 135.0);
    EXPECT_FLOAT_EQ(gain->GetValue(), 1.0f);

    // One pixel is not yet a move; down turns back one degree per pixel.
    Drag(QPointF(45, 45), QPointF(45, 44), 1);
    EXPECT_FLOAT_EQ(gain->GetValue(), 1.0f);
    Drag(QPointF(45, 45), QPointF(45, 72), 3);
    EXPECT_NEAR(rotary->property("potRotation").toDouble(), 108.0, 0.01);
    EXPECT_NEAR(gain->GetValue(), 243.0f / 270.0f, 1e-4);
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

TEST_F(QmlControlsTest, BlockedTouchExplainsOnThePopupOrLogsWithoutParent)
{
    QQuickItem* root = Load("Item { id: page; width: 500; height: 300\n"
                            "  Rotary { x: 20; y: 20; enableMouseControl: true; havePermission: false;"
                            " popupParent: page; driver: gain }\n"
                            "  Rotary { x: 200; y: 20; havePermission: false }\n"
                            "  QtSignalSlotContinuousControllerDriver { id: gain; objectName: \"gain\" }\n}\n");
    ASSERT_NE(root, nullptr);
    // Without a parent for the popup only the log tells.
    Click(QPointF(225, 45));
    Settle();
    ASSERT_EQ(cControlMessages::Messages().size(), 1);
    EXPECT_TRUE(cControlMessages::Messages().first().contains("popupParent is undefined!"));
    EXPECT_EQ(root->findChild<QObject*>("popupTitle"), nullptr);

    // Neither button turns it: the rotary takes the right one too.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        Drag(QPointF(45, 45), QPointF(145, 45), 10, button);
        EXPECT_FLOAT_EQ(Find<cQtSignalSlotContinuousControllerDriver>("gain")->GetValue(), 0.0f) << button;
    }
    Click(QPointF(45, 45));
    Settle();
    auto* title = root->findChild<QObject*>("popupTitle");
    auto* message = root->findChild<QObject*>("popupMessage");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(title->property("text").toString(), "User Permissions");
    EXPECT_EQ(message->property("text").toString(), "Current user does not have permission to modify these settings");

}

TEST_F(QmlControlsTest, ButtonsAndLedsOnTheirDrivers)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias latched: latch.on\n"
                            "  property alias momentary: moment.on\n"
                            "  property alias led: lamp\n"
                            "  Button { id: latch; x: 0; y: 0; width: 50; height: 30 }\n"
                            "  Button { id: moment; x: 100; y: 0; width: 50; height: 30; latching: false }\n"
                            "  Led { id: lamp; x: 200; width: 20 }\n}\n");
    ASSERT_NE(root, nullptr);
    Click(QPointF(10, 10));
    Settle();
    EXPECT_TRUE(root->property("latched").toBool());
    // A release outside does not toggle.
    Mouse(QEvent::MouseButtonPress, QPointF(10, 10));
    Mouse(QEvent::MouseMove, QPointF(80, 10));
    Mouse(QEvent::MouseButtonRelease, QPointF(80, 10));
    Settle();
    EXPECT_TRUE(root->property("latched").toBool());

    Mouse(QEvent::MouseButtonPress, QPointF(110, 10));
    Settle();
    EXPECT_TRUE(root->property("momentary").toBool());
    Mouse(QEvent::MouseButtonRelease, QPointF(110, 10));
    Settle();
    EXPECT_FALSE(root->property("momentary").toBool());

    auto* led = root->property("led").value<QQuickItem*>();
    QObject* driver = led->findChild<QObject*>("driver");
    ASSERT_NE(driver, nullptr);
    for (const auto& c : {std::make_pair(0, "#000000"), std::make_pair(3, "#ffff00"), std::make_pair(8, "#000000")}) {
        driver->setProperty("integerValue", c.first);
        EXPECT_EQ(led->property("on").toBool(), c.first > 0);
        EXPECT_EQ(led->property("ledColor").value<QColor>().name(), c.second) << c.first;
    }
}

// Whether a button holds a driver object of its own among its children.
bool HasLocalDriver(QQuickItem* button)
{
    for (QObject* child : button->children())
        if (child->metaObject()->indexOfMethod("setValue(QVariant)") >= 0)
            return true;
    return false;
}

TEST_F(QmlControlsTest, AButtonMakesItsOwnDriverOnlyWhenLeftWithoutOne)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  QtObject { id: given; objectName: \"given\"; property bool value: false;"
                            " function setValue(v) { value = v; } }\n"
                            "  Button { objectName: \"bare\"; x: 0; width: 50; height: 30 }\n"
                            "  Button { objectName: \"withDriver\"; x: 100; width: 50; height: 30; driver: given }\n"
                            "  Button { objectName: \"nullDriver\"; x: 200; width: 50; height: 30; driver: null }\n"
                            "  Button { objectName: \"setOnCompletion\"; x: 300; width: 50; height: 30;"
                            " Component.onCompleted: driver = given }\n}\n");
    ASSERT_NE(root, nullptr);
    QObject* given = root->findChild<QObject*>("given");
    ASSERT_NE(given, nullptr);
    auto key = [&](const char* name) { return root->findChild<QQuickItem*>(name); };
    auto driverOf = [](QQuickItem* button) { return button->property("driver").value<QObject*>(); };

    // Left without one: its own, false, which a tap toggles.
    QQuickItem* bare = key("bare");
    ASSERT_NE(bare, nullptr);
    QObject* own = driverOf(bare);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->parent(), bare);
    EXPECT_FALSE(own->property("value").toBool());
    EXPECT_FALSE(bare->property("on").toBool());
    Click(QPointF(10, 10));
    Settle();
    EXPECT_TRUE(own->property("value").toBool());
    EXPECT_TRUE(bare->property("on").toBool());

    // Given one, by a binding or once complete: that one, and none of its own.
    for (const char* name : {"withDriver", "setOnCompletion"}) {
        QQuickItem* button = key(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(driverOf(button), given) << name;
    }
    EXPECT_FALSE(HasLocalDriver(key("withDriver")));
    Click(QPointF(110, 10));
    Settle();
    EXPECT_TRUE(given->property("value").toBool());
    EXPECT_TRUE(key("setOnCompletion")->property("on").toBool());

    // A null driver stays null: the key is off and a tap does nothing.
    QQuickItem* nullDriver = key("nullDriver");
    ASSERT_NE(nullDriver, nullptr);
    EXPECT_EQ(driverOf(nullDriver), nullptr);
    EXPECT_FALSE(HasLocalDriver(nullDriver));
    Click(QPointF(210, 10));
    Settle();
    EXPECT_FALSE(nullDriver->property("on").toBool());
    EXPECT_EQ(driverOf(nullDriver), nullptr);

    // Cleared later, the key keeps none; given one later, it follows it.
    bare->setProperty("driver", QVariant::fromValue<QObject*>(nullptr));
    Settle();
    EXPECT_FALSE(bare->property("on").toBool());
    Click(QPointF(10, 10));
    Settle();
    EXPECT_EQ(driverOf(bare), nullptr);
    nullDriver->setProperty("driver", QVariant::fromValue(given));
    Settle();
    EXPECT_TRUE(nullDriver->property("on").toBool());
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

TEST_F(QmlControlsTest, FaderDampsSidewaysDragsAndCountsDoubleTaps)
{
    // The pictures live with the program's art: here the knob has no size and
    // the travel is the whole height, which leaves the gesture's arithmetic.
    QQuickItem* root = Load("Item { id: page; width: 500; height: 300\n"
                            "  property int doubles: 0\n"
                            "  Fader { width: 40; height: 300; driver: level; onDoubleClicked: page.doubles += 1 }\n"
                            "  QtSignalSlotContinuousControllerDriver { id: level; objectName: \"level\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* level = Find<cQtSignalSlotContinuousControllerDriver>("level");
    const double travel = 300.0;
    Mouse(QEvent::MouseButtonPress, QPointF(20, 150));
    Mouse(QEvent::MouseMove, QPointF(20, 148));
    const double afterStraight = level->GetValue() * travel;
    EXPECT_NEAR(afterStraight, 2.0, 0.01);
    // Ten pixels up while a whole width off to the side: damped by e^-1.
    Mouse(QEvent::MouseMove, QPointF(60, 138));
    EXPECT_NEAR(level->GetValue() * travel - afterStraight, 10.0 * std::exp(-1.0), 0.01);
    Mouse(QEvent::MouseButtonRelease, QPointF(60, 138));
    Settle();
    EXPECT_EQ(root->property("doubles").toInt(), 0);

    // Two taps without movement make one double tap; a third starts anew.
    for (int tap = 0; tap < 3; ++tap) {
        Click(QPointF(20, 100));
        Settle();
    }
    EXPECT_EQ(root->property("doubles").toInt(), 1);
}

TEST_F(QmlControlsTest, FactoryMeterAsksForItsRangeAndMasksAboveTheReading)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias meter: strip\n"
                            "  FactoryMeter { id: strip; width: 8; height: 100; driver: level }\n"
                            "  QtSignalSlotMeterDriver { id: level; objectName: \"level\" }\n}\n");
    ASSERT_NE(root, nullptr);
    bool asked = false;
    for (const auto& call : mFactory->mCalls)
        if (call.mOperation == "GetScaledMeter" && call.mStyle == "METER_STYLE_DEFAULT Min:**-10752** Max:**4608**_ACTIVE")
            asked = call.mSize == QSize(8, 100);
    EXPECT_TRUE(asked) << "the -60..0 dB picture";

    auto* level = Find<cQtSignalSlotMeterDriver>("level");
    level->NewMeterValueLog(-7680, -3840); // reading halfway, peak three quarters up
    Settle();
    auto* meter = root->property("meter").value<QQuickItem*>();
    const QRectF peakMask = DrawnWithin(meter, "peakMask");
    const QRectF valueMask = DrawnWithin(meter, "valueMask");
    EXPECT_NEAR(peakMask.top(), 0.0, 1e-4);
    EXPECT_NEAR(peakMask.height(), 25.0, 1e-4);
    EXPECT_NEAR(valueMask.top(), 26.0, 1e-4);
    EXPECT_NEAR(valueMask.height(), 24.0, 1e-4);
}

// A meter builds its masks from what it was given as it was made, and again
// whenever its driver, its direction or its visibility changes afterwards:
// each meter below is changed once it is made and must then mask as a meter
// made that way does.
TEST_F(QmlControlsTest, FactoryMeterMasksFollowWhatChangesAfterItIsMade)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  FactoryMeter { objectName: \"hidden\"; width: 8; height: 100; driver: level;"
                            " visible: false }\n"
                            "  FactoryMeter { objectName: \"inverted\"; x: 20; width: 8; height: 100; driver: level;"
                            " inverted: true }\n"
                            "  FactoryMeter { objectName: \"driverless\"; x: 40; width: 8; height: 100 }\n"
                            "  FactoryMeter { objectName: \"upright\"; x: 60; width: 8; height: 100; driver: level }\n"
                            "  QtSignalSlotMeterDriver { id: level; objectName: \"level\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* level = Find<cQtSignalSlotMeterDriver>("level");
    ASSERT_NE(level, nullptr);
    level->NewMeterValueLog(-7680, -3840); // reading halfway, peak three quarters up
    Settle();
    auto masks = [root](const char* name) {
        QQuickItem* meter = FindItem(root, name);
        return meter ? std::make_pair(DrawnWithin(meter, "peakMask"), DrawnWithin(meter, "valueMask"))
                     : std::make_pair(QRectF(), QRectF());
    };
    const auto upright = masks("upright");
    EXPECT_NEAR(upright.first.height(), 25.0, 1e-4);
    EXPECT_NEAR(upright.second.top(), 26.0, 1e-4);
    EXPECT_NEAR(upright.second.height(), 24.0, 1e-4);
    // As made: hidden and driverless meters mask nothing; the inverted one
    // covers the meter from its peak three quarters down to the bottom.
    EXPECT_DOUBLE_EQ(masks("hidden").first.height(), 0.0);
    EXPECT_DOUBLE_EQ(masks("driverless").first.height(), 0.0);
    EXPECT_NEAR(masks("inverted").first.top(), 25.0, 1e-4);
    EXPECT_NEAR(masks("inverted").first.height(), 75.0, 1e-4);

    struct sChange {
        const char* mMeter;
        const char* mProperty;
        QVariant mValue;
    };
    const sChange changes[] = {{"hidden", "visible", true},
                               {"inverted", "inverted", false},
                               {"driverless", "driver", QVariant::fromValue<QObject*>(level)}};
    for (const sChange& change : changes) {
        SCOPED_TRACE(change.mMeter);
        FindItem(root, change.mMeter)->setProperty(change.mProperty, change.mValue);
        Settle();
        const auto now = masks(change.mMeter);
        EXPECT_EQ(now.first, upright.first.translated(now.first.x() - upright.first.x(), 0));
        EXPECT_EQ(now.second, upright.second.translated(now.second.x() - upright.second.x(), 0));
    }
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

// A meter's picture and a fader's background fill their item: each is asked of
// the factory at the item's size alone, not at the sizes the picture passes
// through as it completes, and again at a new size when the item is resized.
TEST_F(QmlControlsTest, MeterAndFaderPicturesAreAskedForAtTheirItemsSizeOnly)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias upright: up\n"
                            "  property alias fader: track\n"
                            "  FactoryMeter { id: up; width: 8; height: 100; driver: level }\n"
                            "  FactoryMeter { x: 20; width: 6; height: 90; driver: level; inverted: true;"
                            " style: \"GR_METER Mono\" }\n"
                            "  FactoryFaderMeter { id: track; x: 40; width: 40; height: 280;"
                            " style: \"FADER_STYLE_EDITOR\" }\n"
                            "  QtSignalSlotMeterDriver { id: level }\n}\n");
    ASSERT_NE(root, nullptr);
    // The pictures are painted on the engine's loader thread: wait for every
    // one of them to be answered, within a bound.
    const auto answered = [root] {
        QDeadlineTimer bound(5000);
        for (bool loading = true; loading && !bound.hasExpired();) {
            loading = false;
            for (QQuickItem* item : root->findChildren<QQuickItem*>())
                loading |= (item->objectName() == "meterPicture" || item->objectName() == "faderBackground")
                           && item->property("status").toInt() == 2; // Image.Loading
            if (loading)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    };
    answered();
    struct sPicture {
        QString mStyle;
        QSize mSize;
    };
    const sPicture made[] = {{"METER_STYLE_DEFAULT Min:**-10752** Max:**4608**_ACTIVE", QSize(8, 100)},
                             {"GR_METER Mono Min:**-10752** Max:**4608**_ACTIVE", QSize(6, 90)},
                             {"FADER_STYLE_EDITOR BACKGROUND", QSize(40, 280)}};
    for (const sPicture& picture : made) {
        int asked = 0;
        for (const auto& call : mFactory->mCalls) {
            if (call.mStyle != picture.mStyle)
                continue;
            ++asked;
            EXPECT_EQ(call.mSize, picture.mSize) << picture.mStyle.toStdString();
        }
        EXPECT_EQ(asked, 1) << picture.mStyle.toStdString();
    }

    mFactory->mCalls.clear();
    root->property("upright").value<QQuickItem*>()->setHeight(120);
    root->property("fader").value<QQuickItem*>()->setHeight(200);
    Settle();
    answered();
    EXPECT_EQ(mFactory->Count(made[0].mStyle), 1);
    EXPECT_EQ(mFactory->Count(made[2].mStyle), 1);
    for (const auto& call : mFactory->mCalls) {
        if (call.mStyle == made[0].mStyle)
            EXPECT_EQ(call.mSize, QSize(8, 120));
        if (call.mStyle == made[2].mStyle)
            EXPECT_EQ(call.mSize, QSize(40, 200));
    }
}

// Readings that take a mask to nothing and back must not take its rectangle
// away (the scene graph would rebuild every batch of the window in that
// frame), and the rows it covers must be those of a plain rectangle of the
// masked height, upright and inverted.
TEST_F(QmlControlsTest, FactoryMeterMasksKeepTheirSizeAndCoverTheRowsOfTheirHeight)
{
    QQuickItem* root = Load("Rectangle { width: 500; height: 300; color: \"white\"\n"
                            "  property alias upright: up\n"
                            "  property alias inverted: down\n"
                            "  FactoryMeter { id: up; x: 10; y: 10; width: 8; height: 101; driver: level }\n"
                            "  FactoryMeter { id: down; x: 30; y: 10; width: 8; height: 101; driver: level;"
                            " inverted: true }\n"
                            "  Repeater { model: 2; Item { x: 50 + 20 * index; y: 10; width: 8; height: 101\n"
                            "    objectName: \"reference\" + index\n"
                            "    Image { anchors.fill: parent; source: (index ? down : up).children[0].source;"
                            " sourceSize.width: 8; sourceSize.height: 101 }\n"
                            "    Rectangle { objectName: \"peak\"; width: 8; color: Qt.rgba(0, 0.1, 0, 1) }\n"
                            "    Rectangle { objectName: \"value\"; width: 8; color: Qt.rgba(0, 0.1, 0, 1) } } }\n"
                            "  QtSignalSlotMeterDriver { id: level; objectName: \"level\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* level = Find<cQtSignalSlotMeterDriver>("level");
    QQuickItem* meters[] = {root->property("upright").value<QQuickItem*>(),
                            root->property("inverted").value<QQuickItem*>()};
    QQuickItem* references[] = {FindItem(root, "reference0"), FindItem(root, "reference1")};
    ASSERT_TRUE(level && meters[0] && meters[1] && references[0] && references[1]);

    struct sReading {
        SWORD level, hold;
    };
    // -60..0 dB: a reading below its peak, a peak at the top, both at the
    // bottom, a reading a hair below its peak (no room for the value mask),
    // and a reading at a fraction of a row.
    const sReading readings[] = {{-7680, -3840}, {-1000, 0}, {-15360, -15360}, {-5000, -4990}, {-3333, -3333},
                                 {-15360, 0}, {-7680, -3840}};
    for (const sReading& reading : readings) {
        level->NewMeterValueLog(reading.level, reading.hold);
        Settle();
        const double value = level->property("value").toDouble();
        const double peak = level->property("peak").toDouble();
        const double height = 101;
        for (int inverted = 0; inverted < 2; ++inverted) {
            for (const char* mask : {"peakMask", "valueMask"}) {
                EXPECT_DOUBLE_EQ(meters[inverted]->findChild<QQuickItem*>(mask)->height(), height)
                    << mask << (inverted ? " inverted" : " upright") << " at " << reading.level << "/" << reading.hold;
            }
            // The masks as they were drawn as rectangles of the masked height.
            const bool split = value != peak;
            const double peakHeight = inverted ? height * peak : height * (1 - peak);
            const double valueY = !split ? 0 : inverted ? height * (1 - value) : height * (1 - peak) + 1;
            const double valueHeight =
                !split ? 0 : std::max(0.0, height * (inverted ? value - peak : peak - value) - 1);
            auto* peakRectangle = references[inverted]->findChild<QQuickItem*>("peak");
            auto* valueRectangle = references[inverted]->findChild<QQuickItem*>("value");
            peakRectangle->setY(inverted ? height - peakHeight : 0);
            peakRectangle->setHeight(peakHeight);
            valueRectangle->setY(valueY);
            valueRectangle->setHeight(valueHeight);
        }
        Settle();
        const QImage frame = mView->grabFramebuffer();
        for (int inverted = 0; inverted < 2; ++inverted) {
            const int meterX = int(meters[inverted]->x());
            const int referenceX = int(references[inverted]->x());
            int differing = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < 8; ++x)
                    differing += frame.pixel(meterX + x, y) != frame.pixel(referenceX + x, y);
            EXPECT_EQ(differing, 0) << (inverted ? "inverted" : "upright") << " at " << reading.level << "/"
                                    << reading.hold;
        }
    }
    // Without a driver nothing is masked, and no binding is left reading it.
    for (QQuickItem* meter : meters) {
        meter->setProperty("driver", QVariant::fromValue<QObject*>(nullptr));
        Settle();
        for (const char* mask : {"peakMask", "valueMask"})
            EXPECT_DOUBLE_EQ(DrawnWithin(meter, mask).height(), 0.0) << mask;
    }
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join("\n").toStdString();
}

TEST_F(QmlControlsTest, LabelledAndRotatingControlsOnTheirOwnDrivers)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias labelled: knob\n"
                            "  property alias dial: turner\n"
                            "  QZNetLabelledRotary { id: knob; x: 300; qzCCFormat: QZCCFormat { qzCCType: QZCCFormat.FREQ_HZ } }\n"
                            "  property alias labelledDial: labelledTurner\n"
                            "  LabelledRotatingControl { id: labelledTurner; x: 300; y: 150;"
                            " qzCCFormat: QZCCFormat { qzCCType: QZCCFormat.FREQ_HZ } }\n"
                            "  RotatingControl { id: turner; x: 0; y: 0; width: 60; height: 60;"
                            " dialImageSource: \"image://graphicsfactory/ROTARY_DIAL*DEFAULT\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* labelled = root->property("labelled").value<QQuickItem*>();
    auto* driver = labelled->findChild<cQtSignalSlotContinuousControllerDriver*>("driver");
    ASSERT_NE(driver, nullptr);
    driver->SetNetworkValue(1000);
    Settle();
    cQZCCFormat hertz(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    auto* label = labelled->findChild<QObject*>("rotaryLabel");
    EXPECT_EQ(label->property("text").toString(), hertz.interpretValue(1000) + hertz.interpretUnits(1000));
    EXPECT_FALSE(label->property("text").toString().isEmpty());

    // The labelled rotating control shows its own network value the same way.
    auto* labelledDial = root->property("labelledDial").value<QQuickItem*>();
    auto* dialDriver = labelledDial->findChild<cQtSignalSlotContinuousControllerDriver*>("driver");
    ASSERT_NE(dialDriver, nullptr);
    dialDriver->SetNetworkValue(440);
    Settle();
    EXPECT_EQ(labelledDial->findChild<QObject*>("rotatingControlLabel")->property("text").toString(),
              hertz.interpretValue(440) + hertz.interpretUnits(440));
    EXPECT_DOUBLE_EQ(labelledDial->height(), 50.0);

    // Dragging right turns the dial to its end at +150 degrees.
    auto* dial = root->property("dial").value<QQuickItem*>();
    Drag(QPointF(30, 30), QPointF(430, 30), 20);
    EXPECT_DOUBLE_EQ(dial->property("potRotation").toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(dial->property("currentValue").toDouble(), 1.0);
}

TEST_F(QmlControlsTest, PlainMeterDimsAboveTheReading)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias meter: bar\n"
                            "  Meter { id: bar; width: 10; height: 200 }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* meter = root->property("meter").value<QQuickItem*>();
    auto* driver = meter->findChild<cQtSignalSlotMeterDriver*>("driver");
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(meter->property("meterPosition").toInt(), 200);
    driver->NewMeterValueLog(-3840, -3840); // three quarters of -60..0 dB
    Settle();
    EXPECT_EQ(meter->property("meterPosition").toInt(), 50);
    EXPECT_DOUBLE_EQ(meter->findChild<QQuickItem*>("meterDimmer")->height(), 50.0);
    QVariant mark;
    QMetaObject::invokeMethod(meter, "appendScaleImage", Q_RETURN_ARG(QVariant, mark),
                              Q_ARG(QVariant, QString("image://graphicsfactory/ICON_TICK")), Q_ARG(QVariant, 0.25));
    auto* markItem = mark.value<QQuickItem*>();
    ASSERT_NE(markItem, nullptr);
    EXPECT_DOUBLE_EQ(markItem->y(), 148.0);
}

TEST_F(QmlControlsTest, TabBarMakesThePressedTabCurrent)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias bar: tabs\n"
                            "  property var pressedIds: []\n"
                            "  TabBar { id: tabs; tabNameList: [\"Inputs\", \"Outputs\"]; tabDataList: [4, 9];"
                            " currentTabId: 4; onTabPressed: parent.pressedIds = parent.pressedIds.concat([tabId]) }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* bar = root->property("bar").value<QQuickItem*>();
    auto* inputs = FindItem(bar, "tab_Inputs");
    auto* outputs = FindItem(bar, "tab_Outputs");
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(outputs, nullptr);
    EXPECT_TRUE(inputs->property("active").toBool());
    EXPECT_EQ(inputs->property("source").toUrl().toString(), "image://graphicsfactory/TAB_ACTIVE_");
    EXPECT_EQ(outputs->property("source").toUrl().toString(), "image://graphicsfactory/TAB_INACTIVE_");

    const QPointF middle = outputs->mapToScene(QPointF(outputs->width() / 2, outputs->height() / 2));
    Click(middle);
    Settle();
    EXPECT_EQ(bar->property("currentTabId").toInt(), 9);
    EXPECT_TRUE(outputs->property("active").toBool());
    EXPECT_FALSE(inputs->property("active").toBool());
    EXPECT_EQ(root->property("pressedIds").toList(), (QVariantList{9}));
}

} // namespace
