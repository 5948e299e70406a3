// The simulated Lumo6 and Lumo8: the net objects each publishes under its
// prefix, the context its QML reads, and the picture following its drivers
// (keys lit and pressed, LCD areas by widget type, brightness).
#include "IPCtlrSimTestSupport.h"

#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimChannelStripBackend.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimUtilityStripBackend.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotLCDScreenDriver.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QQmlContext>

#include <thread>

namespace {

class IPCtlrSimWidgetTest : public cIPCtlrSimTest
{
protected:
    // How many of "<prefix><format>" numbered from 01 are registered, looking one past `upTo`.
    static int CountRegistered(const QString& prefix, const char* format, int upTo)
    {
        int count = 0;
        // The extra number makes a surplus object fail like a missing one: for 19 keys the numbers
        // 01 to 20 are looked up and exactly 19 must be found.
        for (int n = 1; n <= upTo + 1; ++n)
            count += Registered(prefix + QString::asprintf(format, n));
        return count;
    }
};

TEST_F(IPCtlrSimWidgetTest, EachModelLoadsCleanAndPublishesWhatItsUnitDoes)
{
    struct sCase {
        eIPControllerType model;
        QSize size;
        const char* prefix;
        const char* root;
        int keys, encoders, screens, pushSwitches;
    };
    const sCase cases[] = {
        {eIPCtlrTypeLumo6, QSize(510, 410), "SB Sim Lumo6 ", "lumo6Sim", 19, 12, 6, 6},
        {eIPCtlrTypeLumo8, QSize(640, 430), "SF Sim Lumo8 ", "lumo8Sim", 23, 8, 8, 0},
    };
    for (const sCase& c : cases) {
        cIPCtlrSimWidget* sim = Make(c.model, c.size, c.prefix);
        ASSERT_NE(sim->rootObject(), nullptr) << c.root;
        EXPECT_EQ(sim->rootObject()->objectName(), QString(c.root));
        // Make has already run the event loop, so warnings from loading the QML are in by now.
        // Taking them here leaves the check at the end of the loop to the later steps, the
        // destruction among them.
        EXPECT_TRUE(cQmlMessageCatcher::Take().isEmpty()) << c.root;
        EXPECT_EQ(sim->focusPolicy(), Qt::NoFocus);
        const QString prefix(c.prefix);
        EXPECT_EQ(CountRegistered(prefix, "IP Controller Soft Switch %02d", c.keys), c.keys) << c.root;
        EXPECT_EQ(CountRegistered(prefix, "IP Controller Soft LED %02d", c.keys), c.keys) << c.root;
        EXPECT_EQ(CountRegistered(prefix, "IP Controller Continuous Ctlr %02d", c.encoders), c.encoders) << c.root;
        EXPECT_EQ(CountRegistered(prefix, "IP Controller LCD Screen %02d", c.screens), c.screens) << c.root;
        // The limit is 6 for both models, so the Lumo8's count of 0 means that none of the numbers
        // 01 to 07 is registered.
        EXPECT_EQ(CountRegistered(prefix, "IP Controller Multi CC Switch %02d", 6), c.pushSwitches) << c.root;
        EXPECT_TRUE(Registered(prefix + "IP Controller Brightness Object"));
        EXPECT_TRUE(Registered(prefix + "IP Controller Brightness Switch"));
        EXPECT_EQ(sim->ChannelStrips()->count(), c.screens);
        // Finding item number screens - 1 takes at least as many strips as there are screens, so
        // this one lookup covers the strips before it as well.
        EXPECT_EQ(Item(c.model == eIPCtlrTypeLumo6 ? "lumo6SimChannelStrip" : "lumo8SimChannelStrip", c.screens - 1)
                      ->isVisible(),
                  true);
        // Everything goes with the widget.
        mSim.reset();
        // The widget is gone and sim with it; from here on the checks work from names alone.
        EXPECT_EQ(CountRegistered(prefix, "IP Controller Soft Switch %02d", c.keys), 0);
        EXPECT_FALSE(Registered(prefix + "IP Controller LCD Screen 01"));
        EXPECT_FALSE(Registered(prefix + "IP Controller Brightness Object"));
        EXPECT_TRUE(cQmlMessageCatcher::Take().isEmpty()) << c.root;
    }
}

TEST_F(IPCtlrSimWidgetTest, BackEndsHoldTheDriversOfTheirKeysAndEncoders)
{
    cIPCtlrSimWidget* sim = Make(eIPCtlrTypeLumo8, QSize(640, 430), "SB Sim Lumo8 ");
    cIPCtlrSimChannelStripBackend* strip = sim->GetChannelStrip(3);
    ASSERT_NE(strip, nullptr);
    // The name is read as a Qt property, so one lambda serves switch, LED and screen drivers
    // alike.
    auto name = [](QObject* driver) { return driver->property("netObjectName").toString(); };
    EXPECT_EQ(name(strip->UpperSwitchDriver()), QString("SB Sim Lumo8 IP Controller Soft Switch 04"));
    // Strip 3's lower key is index 8 + 3 = 11, hence number 12, and its LED carries the same
    // number.
    EXPECT_EQ(name(strip->LowerSwitchDriver()), QString("SB Sim Lumo8 IP Controller Soft Switch 12"));
    EXPECT_EQ(name(strip->LowerLEDDriver()), QString("SB Sim Lumo8 IP Controller Soft LED 12"));
    EXPECT_EQ(name(strip->LCDScreenDriver()), QString("SB Sim Lumo8 IP Controller LCD Screen 04"));
    EXPECT_STREQ(strip->GetMainEncoder()->GetDriver()->GetObjectName(), "SB Sim Lumo8 IP Controller Continuous Ctlr 04");
    // A model without shift encoders returns null here, not an idle back end, so code shared by
    // both models has to check.
    EXPECT_EQ(strip->ShiftContinuousControllerBackend(), nullptr);
    EXPECT_EQ(strip->GetUpperSwitch()->GetIntegerValue(), 0);
    cIPCtlrSimUtilityStripBackend* utility = sim->UtilityStrip();
    ASSERT_EQ(utility->LayerSwitchDrivers().size(), 6);
    // The sixteen strip keys take 01 to 16, the six layer keys 17 to 22 and the view key 23; the
    // dimmer switch stands outside that run under a name without a number.
    EXPECT_EQ(name(utility->LayerSwitchDrivers().first()), QString("SB Sim Lumo8 IP Controller Soft Switch 17"));
    EXPECT_EQ(name(utility->LayerLEDDrivers().last()), QString("SB Sim Lumo8 IP Controller Soft LED 22"));
    EXPECT_EQ(name(utility->ViewSwitchDriver()), QString("SB Sim Lumo8 IP Controller Soft Switch 23"));
    EXPECT_EQ(name(utility->DimmerSwitchDriver()), QString("SB Sim Lumo8 IP Controller Brightness Switch"));
    EXPECT_EQ(sim->BrightnessDriver()->NetObjectName(), QString("SB Sim Lumo8 IP Controller Brightness Object"));

    // The encoders run over the whole word, not as levels, until a manager says otherwise.
    cQtSignalSlotContinuousControllerDriver* encoder = strip->GetMainEncoder()->GetDriver();
    EXPECT_FLOAT_EQ(encoder->GetFloatForUWORD(0xFFFF), 1.0f);
    // The divisor is 0xFFFF, not 0x10000: 0x8000 gives 32768 / 65535, a little over one half, and
    // the full word gives exactly 1.
    EXPECT_FLOAT_EQ(encoder->GetFloatForUWORD(0x8000), float(0x8000) / 0xFFFF);

    // A Lumo6 strip has its shift encoder (strip i + 6) and push switch.
    sim = Make(eIPCtlrTypeLumo6, QSize(510, 410), "SB Sim Lumo6 ");
    // Strip 5 is the last one. Its shift encoder has index 5 + 6 = 11 and so number 12, while its
    // push switch is number 06.
    strip = sim->GetChannelStrip(5);
    ASSERT_NE(strip->GetShiftEncoder(), nullptr);
    EXPECT_STREQ(strip->GetShiftEncoder()->GetDriver()->GetObjectName(), "SB Sim Lumo6 IP Controller Continuous Ctlr 12");
    EXPECT_EQ(name(strip->GetRotarySwitch()), QString("SB Sim Lumo6 IP Controller Multi CC Switch 06"));
    EXPECT_EQ(name(sim->UtilityStrip()->ViewSwitchDriver()), QString("SB Sim Lumo6 IP Controller Soft Switch 19"));
}

TEST_F(IPCtlrSimWidgetTest, TheContextTellsTheModelsSizesAndThatNoManagerIsThere)
{
    cIPCtlrSimWidget* lumo6 = Make(eIPCtlrTypeLumo6, QSize(510, 410), "SB Sim Lumo6 ");
    QQmlContext* context = lumo6->GetOwnContext();
    EXPECT_EQ(context->contextProperty("_parent").value<QObject*>(), lumo6);
    // Make was given no manager, and this flag is how the QML learns that there is nothing to
    // attach a rotary to.
    EXPECT_FALSE(context->contextProperty("_tftConnectable").toBool());
    EXPECT_EQ(context->contextProperty("_tftActiveColour").value<QColor>(), QColor(247, 173, 52));
    EXPECT_DOUBLE_EQ(context->contextProperty("_overallWidth").toDouble(), 510);
    EXPECT_DOUBLE_EQ(context->contextProperty("_overallHeight").toDouble(), 410);
    EXPECT_DOUBLE_EQ(context->contextProperty("_screenScalingFactor").toDouble(), 1.0);
    // A strip is an eighth of the width, 63.75 here, so the sizes have to stay real numbers. The
    // six strips take 382.5 of the 510.
    EXPECT_DOUBLE_EQ(context->contextProperty("_stripWidth").toDouble(), 510 * 0.125);
    // The item's own width shows that the QML really uses the context value.
    EXPECT_DOUBLE_EQ(Item("lumo6SimChannelStrip")->width(), 510 * 0.125);
    cIPCtlrSimWidget* lumo8 = Make(eIPCtlrTypeLumo8, QSize(640, 430), "SB Sim Lumo8 ");
    // On the Lumo8 a strip is a tenth of the width, 640 / 10 = 64, and the eight strips take 512.
    EXPECT_DOUBLE_EQ(lumo8->GetOwnContext()->contextProperty("_stripWidth").toDouble(), 64.0);
    EXPECT_EQ(lumo8->size(), QSize(640, 430));
}

TEST_F(IPCtlrSimWidgetTest, WithoutAManagerTheRotariesAndFadersTakeTheMouse)
{
    Make(eIPCtlrTypeLumo6, QSize(510, 410), "SB Sim Lumo6 ");
    // The back end belongs to the widget in mSim and is good until the second Make below.
    cQMLContinuousControllerBackend* main = mSim->GetChannelStrip(2)->GetMainEncoder();
    QQuickItem* rotary = Item("mainRotary", 2);
    ASSERT_NE(rotary, nullptr);
    const QPoint centre = Centre(rotary);
    Mouse(QEvent::MouseButtonPress, centre);
    // Upward travel raises the value. Half the rotary's height gives a quarter of the range,
    // starting from 0; the tolerance takes up the fractions of a pixel lost when the positions are
    // made whole numbers.
    Mouse(QEvent::MouseMove, centre - QPoint(0, int(rotary->height() / 2)));
    Mouse(QEvent::MouseButtonRelease, centre - QPoint(0, int(rotary->height() / 2)));
    EXPECT_NEAR(main->Value(), 0.25, 0.02);
    // The pot pictures are the project's own (1: the image is ready).
    QList<QQuickItem*> dials;
    // The search starts at this rotary, so the dials of the other strips are not counted.
    Collect(rotary, "lumo6RotaryDial", dials);
    ASSERT_EQ(dials.size(), 1);
    EXPECT_EQ(dials[0]->property("status").toInt(), 1);
    // The shift rotary of that strip did not move.
    EXPECT_DOUBLE_EQ(mSim->GetChannelStrip(2)->GetShiftEncoder()->Value(), 0.0);

    Make(eIPCtlrTypeLumo8, QSize(640, 430), "SB Sim Lumo8 ");
    QQuickItem* fader = Item("lumo8Fader", 5);
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(Item("lumo8FaderKnob", 5)->property("status").toInt(), 1);
    // One pixel below the upper edge is still inside the fader. A press there, with no movement,
    // must give the full 1.0 and not a value slightly below it.
    const QPoint top = fader->mapToScene(QPointF(fader->width() / 2, 1)).toPoint();
    Mouse(QEvent::MouseButtonPress, top);
    Mouse(QEvent::MouseButtonRelease, top);
    EXPECT_DOUBLE_EQ(mSim->GetChannelStrip(5)->GetMainEncoder()->Value(), 1.0);
}

// The external rotary beside the touch screen, as the simulator's manager knows it.
class cSimExternalRotaryManager : public cExternalControllerManagerBase
{
public:
    // This has to be the name under which the test registers its probe, or the attachment finds no
    // object to link to.
    const char* GetExternalControlNetObjectName() override { return "Sim External Rotary"; }
};

TEST_F(IPCtlrSimWidgetTest, WithAManagerARotaryPressAttachesTheExternalControl)
{
    // The external rotary's object, which the attachment links to.
    Probe("Sim External Rotary", 8);
    cSimExternalRotaryManager manager;
    // The manager passed here is what changes the meaning of a press: the rotary offers itself for
    // attachment instead of following the mouse.
    cIPCtlrSimWidget* sim = Make(eIPCtlrTypeLumo6, QSize(510, 410), "SB Sim Lumo6 ", &manager);
    EXPECT_TRUE(sim->GetOwnContext()->contextProperty("_tftConnectable").toBool());
    cQMLContinuousControllerBackend* main = sim->GetChannelStrip(4)->GetMainEncoder();
    QQuickItem* rotary = Item("mainRotary", 4);
    const QPoint centre = Centre(rotary);
    Mouse(QEvent::MouseButtonPress, centre);
    // The same drag reads about 0.25 when there is no manager; here the value has to stay at 0.
    Mouse(QEvent::MouseMove, centre - QPoint(0, int(rotary->height() / 2)));
    Mouse(QEvent::MouseButtonRelease, centre - QPoint(0, int(rotary->height() / 2)));
    LinkAll();
    Settle();
    // Attached, not turned.
    EXPECT_EQ(manager.GetConnectedWidget(), main);
    EXPECT_DOUBLE_EQ(main->Value(), 0.0);
    // The manager is a local and ends with the test, while the widget lives in mSim until
    // tear-down. The attachment is therefore undone while both still exist.
    manager.DisconnectCurrentWidget();
    LinkAll();
}

TEST_F(IPCtlrSimWidgetTest, AKeyIsLitInItsLEDColourAndPressesItsSwitch)
{
    Make(eIPCtlrTypeLumo8, QSize(640, 430), "SB Sim Lumo8 ");
    cIPCtlrSimChannelStripBackend* strip = mSim->GetChannelStrip(6);
    // The back end hands the LED driver out under a more general type; the cast gives access to
    // WriteSwitch, with which the test plays the part of a manager.
    auto* led = static_cast<cQtSignalSlotSwitchDriver*>(strip->LowerLEDDriver());
    QQuickItem* key = Item("lowerKey", 6);
    ASSERT_NE(key, nullptr);
    struct sCase {
        UBYTE value;
        QColor colour;
    };
    // Values 1 to 7 have a colour of their own. The 9 follows directly on the white of 7, so a key
    // that kept its last colour on an unknown value would fail; it must go to the same dark grey
    // as 0.
    const sCase cases[] = {{1, {255, 69, 74}}, {2, {46, 204, 113}}, {3, {245, 215, 110}}, {4, {68, 108, 179}},
                           {5, {200, 80, 200}}, {6, {78, 205, 196}}, {7, {255, 255, 255}}, {9, {30, 30, 30}},
                           {0, {30, 30, 30}}};
    for (const sCase& c : cases) {
        led->WriteSwitch(c.value);
        Settle();
        EXPECT_EQ(key->property("color").value<QColor>().rgb(), c.colour.rgb()) << int(c.value);
    }
    // The loop ended with value 0, so the key is lit again before the frame is taken.
    led->WriteSwitch(1);
    Settle();
    const QImage lit = Frame();
    // This checks the drawn pixel, not the property. Centre gives scene coordinates, which are
    // pixel positions in the frame at a device pixel ratio of 1. The exact match also shows that
    // the initial brightness leaves colours as they are.
    EXPECT_EQ(lit.pixelColor(Centre(key)), QColor(255, 69, 74));

    // Momentary: pressed while held.
    auto* lower = strip->GetLowerSwitch();
    Mouse(QEvent::MouseButtonPress, Centre(key));
    EXPECT_EQ(lower->GetIntegerValue(), 1);
    // The two keys of a strip have separate switches; holding the lower one must not reach the
    // upper.
    EXPECT_EQ(strip->GetUpperSwitch()->GetIntegerValue(), 0);
    Mouse(QEvent::MouseButtonRelease, Centre(key));
    EXPECT_EQ(lower->GetIntegerValue(), 0);

    // The unit's brightness lightens or darkens what is drawn.
    mSim->BrightnessDriver()->SetBrightnessValue(0);
    Settle();
    const QColor dim = Frame().pixelColor(Centre(key));
    // Brightness 0 corresponds to lighter(70), which darkens: the red of 255 drops to about 179,
    // clearly below the limit of 200.
    EXPECT_LT(dim.red(), 200);
    EXPECT_EQ(key->property("color").value<QColor>().rgb(), QColor(255, 69, 74).lighter(70).rgb());
    mSim->BrightnessDriver()->SetBrightnessValue(1024);
    Settle();
    // At 1024 the factor is 130. The dark strip background is checked this time: its green of 24
    // rises to about 31.
    EXPECT_EQ(Item("lumo8SimChannelStrip", 0)->property("color").value<QColor>().rgb(), QColor(21, 24, 22).lighter(130).rgb());
}

TEST_F(IPCtlrSimWidgetTest, LCDAreasShowTheWidgetOfTheirType)
{
    Make(eIPCtlrTypeLumo8, QSize(640, 430), "SB Sim Lumo8 ");
    cQtSignalSlotLCDScreenDriver* screen = mSim->GetChannelStrip(1)->GetLCDScreenDriver();
    QQuickItem* north = Item("lcdNorth", 1);
    QQuickItem* east = Item("lcdEast", 1);
    QQuickItem* south = Item("lcdSouth", 1);
    ASSERT_TRUE(north && east && south);
    // Still of type 0 since the screen was made: nothing shown yet.
    for (QQuickItem* area : {north, east, south})
        EXPECT_EQ(area->property("item").value<QObject*>(), nullptr) << area->objectName().toStdString();
    // The middle texts depend on no widget type; the driver's initial text is visible from the
    // start.
    EXPECT_EQ(Item("lcdMidText1", 1)->property("text").toString(), QString("ABCDEFGH"));

    // Gives the item an area has loaded, or null when it has none. A change of type replaces that
    // item, so it is fetched again after each change instead of being kept.
    auto widgetOf = [](QQuickItem* area) { return qobject_cast<QQuickItem*>(area->property("item").value<QObject*>()); };
    screen->SetNorthWidgetType(eLCDNorthText);
    screen->SetNorthTextWidgetText("Vocals");
    screen->SetMidAreaText1("Input 3");
    screen->SetMidAreaText2("-12dB");
    Settle();
    ASSERT_NE(widgetOf(north), nullptr);
    EXPECT_EQ(widgetOf(north)->property("text").toString(), QString("Vocals"));
    EXPECT_EQ(Item("lcdMidText2", 1)->property("text").toString(), QString("-12dB"));

    screen->SetNorthWidgetType(eLCDNorthButton);
    screen->SetNorthButtonImages(eLCDButtonGrey, eLCDButtonGreen);
    // The state picks between the two images set above: true shows the second, green, and the
    // colour checked below is that green.
    screen->SetNorthButtonWidgetState(true);
    screen->SetNorthButtonText("Mute");
    Settle();
    ASSERT_EQ(widgetOf(north)->objectName(), QString("lcdButton"));
    EXPECT_EQ(widgetOf(north)->property("color").value<QColor>().rgb(), QColor(140, 197, 64).rgb());
    // The button has its own text; the "Vocals" written for the text widget must not show through.
    EXPECT_EQ(widgetOf(north)->property("text").toString(), QString("Mute"));

    struct sEast {
        eLCDEastWidgetType type;
        const char* widget;
    };
    // Going from meter to fader without passing through the empty type must replace the widget as
    // well.
    for (const sEast& c : {sEast{eLCDEastMeter, "lcdMeter"}, sEast{eLCDEastFader, "lcdFader"}}) {
        screen->SetEastWidgetType(c.type);
        Settle();
        ASSERT_NE(widgetOf(east), nullptr);
        EXPECT_EQ(widgetOf(east)->objectName(), QString(c.widget));
    }
    // The fader takes a byte, and 255 has to arrive in the QML as exactly 1.0.
    screen->SetEastFaderWidgetValue(255);
    Settle();
    EXPECT_DOUBLE_EQ(widgetOf(east)->property("value").toDouble(), 1.0);
    // Returning to the empty type unloads the widget again, so the area ends as it began.
    screen->SetEastWidgetType(eLCDEastNone);
    Settle();
    EXPECT_EQ(widgetOf(east), nullptr);

    screen->SetSouthWidgetType(eLCDSouthPanSlider);
    // Pan -64 covers 64 / 256 = 0.25 of the groove. With the centre at 0.5 the fill starts at 0.5
    // - 0.25 = 0.25 and is 0.25 wide.
    screen->SetSouthPanWidgetValue(-64);
    Settle();
    QQuickItem* slider = widgetOf(south);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->property("title").toString(), QString("Pan"));
    EXPECT_TRUE(slider->property("centreZero").toBool());
    // The fill runs from the centre toward the left: a quarter of the groove.
    QList<QQuickItem*> fills;
    Collect(slider, "lcdSliderFill", fills);
    ASSERT_EQ(fills.size(), 1);
    // The fill's x is relative to its parent, so the parent's width is the measure for both
    // checks.
    QQuickItem* groove = fills[0]->parentItem();
    EXPECT_NEAR(fills[0]->x(), groove->width() * 0.25, 0.01);
    EXPECT_NEAR(fills[0]->width(), groove->width() * 0.25, 0.01);

    screen->SetSouthWidgetType(eLCDSouthGainSlider);
    screen->SetSouthGainWidgetValue(255);
    Settle();
    // The pan slider was replaced by the gain slider, so the old pointer must not be used.
    slider = widgetOf(south);
    EXPECT_EQ(slider->property("title").toString(), QString("Gain"));
    // Collect appends. Without the clear, the first entry would still be the fill of the slider
    // that was just replaced.
    fills.clear();
    Collect(slider, "lcdSliderFill", fills);
    // Gain is not centred on zero: its fill begins at the left edge, and 255 covers the whole
    // groove.
    EXPECT_DOUBLE_EQ(fills[0]->x(), 0.0);
    EXPECT_NEAR(fills[0]->width(), fills[0]->parentItem()->width(), 0.01);

    screen->SetSouthWidgetType(eLCDSouthText);
    screen->SetSouthTextWidgetText("Stage");
    Settle();
    EXPECT_EQ(widgetOf(south)->property("text").toString(), QString("Stage"));
    // The other screens did not follow.
    EXPECT_EQ(Item("lcdNorth", 0)->property("item").value<QObject*>(), nullptr);
}

TEST_F(IPCtlrSimWidgetTest, AScreenWhoseTypeIsSetBeforeItIsDrawnShowsItAtOnce)
{
    Make(eIPCtlrTypeLumo6, QSize(510, 410), "SB Sim Lumo6 ");
    // A new simulator's screens are all of type 0: nothing in any south area.
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(Item("lcdSouth", s)->property("item").value<QObject*>(), nullptr);
    // The first screen gets a gain slider, then the picture is drawn anew.
    mSim->GetChannelStrip(0)->GetLCDScreenDriver()->SetSouthWidgetType(eLCDSouthGainSlider);
    // Setting the source discards the old items and builds new ones. The drivers belong to the
    // widget and outlive that, so the new area has to read a type that was written earlier, with
    // no further change signal to prompt it.
    ASSERT_TRUE(mSim->setSource(QUrl("qrc:/Lumo6Sim.qml")));
    Settle();
    EXPECT_NE(Item("lcdSouth", 0)->property("item").value<QObject*>(), nullptr);
    // Screen 1 stays empty, so the type came from the first screen's own driver and not from the
    // reload.
    EXPECT_EQ(Item("lcdSouth", 1)->property("item").value<QObject*>(), nullptr);
}

// The screen's values change on the message thread; the picture follows on its own.
TEST_F(IPCtlrSimWidgetTest, ChangesMadeOnAnotherThreadReachThePicture)
{
    Make(eIPCtlrTypeLumo8, QSize(640, 430), "SB Sim Lumo8 ");
    // The driver is fetched on the test's thread; the other thread does nothing but write to it.
    cQtSignalSlotLCDScreenDriver* screen = mSim->GetChannelStrip(7)->GetLCDScreenDriver();
    std::thread delivery([screen] {
        screen->SetMidAreaText1("Drums");
        screen->SetBorderColour(eIPCtlrLCDBacklightBlue);
    });
    // Joining first means that both writes are finished before Settle handles what they queued for
    // this thread.
    delivery.join();
    Settle();
    EXPECT_EQ(Item("lcdMidText1", 7)->property("text").toString(), QString("Drums"));
    // The border is a grouped QML property: it is read as an object first, and the colour is then
    // a property of that object.
    EXPECT_EQ(Item("lcdScreen", 7)->property("border").value<QObject*>()->property("color").value<QColor>().rgb(), QColor(68, 108, 179).rgb());
}

TEST_F(IPCtlrSimWidgetTest, AnUnknownModelLoadsNothing)
{
    // The expectation stands before Make because the constructor already reports the error.
    ExpectError("Invalid Sim type");
    cIPCtlrSimWidget* sim = Make(static_cast<eIPControllerType>(0), QSize(100, 100), "X ");
    EXPECT_EQ(sim->rootObject(), nullptr);
    // The strip list is null here, not empty, so callers have to test the pointer before asking
    // for a count.
    EXPECT_EQ(sim->ChannelStrips(), nullptr);
}

} // namespace
