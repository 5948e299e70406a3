// The QML list selection, the multi-tab bar and the fader with a meter: what
// a touch opens, chooses and reports, and where the parts sit.
#include "QmlControlsTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"

namespace {

using QmlListsAndTabsTest = cQmlControlsFixture;

// A list back end as QML sees one: it counts the external control's requests.
const char kListDriver[] =
    "  QtObject { id: choice; objectName: \"choice\"\n"
    "    property var descriptions: [\"Off\", \"Stereo\", \"5.1 Surround\"]\n"
    "    property int currentIndex: 0\n"
    "    property string currentDescription: descriptions[currentIndex]\n"
    "    property bool displayAsConnected: false\n"
    "    property int toggles: 0\n"
    "    property int disconnects: 0\n"
    "    function setCurrentIndex(i) { currentIndex = i; }\n"
    "    function requestToggleExternalControl() { toggles += 1; }\n"
    "    function requestDisconnectExternalControl() { disconnects += 1; } }\n";

// A page with a list selection over it (its popup under the page) and the
// driver; what the test puts beneath comes first.
QByteArray ListSelectionPage(const QByteArray& beneath)
{
    return QByteArray("Item { id: page; width: 500; height: 300\n"
                      "  property alias selection: widget\n") +
           beneath +
           "  ListSelectionWidget { id: widget; x: 10; y: 10; width: 77; driver: choice; popupParent: page }\n" +
           kListDriver + "}\n";
}

TEST_F(QmlListsAndTabsTest, ListSelectionOpensChoosesAndCloses)
{
    QQuickItem* root = Load(ListSelectionPage(""));
    ASSERT_NE(root, nullptr);
    Settle();
    auto* widget = root->property("selection").value<QQuickItem*>();
    QObject* choice = root->findChild<QObject*>("choice");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(FindItem(widget, "currentText")->property("text").toString(), "Off");
    EXPECT_DOUBLE_EQ(widget->height(), 30.0);

    // The popup is made under the page; the widget then takes its list's
    // width and its own picture.
    auto* popup = widget->property("popup").value<QQuickItem*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parentItem(), root);
    EXPECT_FALSE(popup->isVisible());
    auto* list = FindItem(popup, "listBox");
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->width(), 45.0);
    EXPECT_DOUBLE_EQ(widget->width(), list->width());
    EXPECT_EQ(widget->property("source").toUrl().toString(), "image://graphicsfactory/LIST_SELECTION");
    EXPECT_EQ(FindItem(widget, "listSelectionHandle")->property("source").toUrl().toString(),
              "image://graphicsfactory/LIST_SELECTION_HANDLE");

    // A touch opens it and attaches the external control.
    Click(QPointF(20, 25));
    Settle();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(choice->property("toggles").toInt(), 1);

    // Choosing the third text makes it current and closes the list.
    QQuickItem* third = nullptr;
    for (QQuickItem* item : list->property("contentItem").value<QQuickItem*>()->childItems())
        if (item->property("itemDescription").toString() == "5.1 Surround")
            third = item;
    ASSERT_NE(third, nullptr);
    const QPointF at = third->mapToScene(QPointF(third->width() / 2, third->height() / 2));
    Mouse(QEvent::MouseButtonPress, at);
    Settle();
    EXPECT_EQ(third->state(), "Touched");
    Mouse(QEvent::MouseButtonRelease, at);
    Settle();
    EXPECT_EQ(choice->property("currentIndex").toInt(), 2);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(choice->property("disconnects").toInt(), 1);
    EXPECT_EQ(third->state(), "Selected");
    EXPECT_EQ(FindItem(third, "listItemBackground")->property("source").toUrl().toString(),
              "image://graphicsfactory/LIST_ITEM_SELECTED");
    EXPECT_EQ(FindItem(widget, "currentText")->property("text").toString(), "5.1 Surround");

    // A touch on the dimmed layer closes it too; so does switching the mouse off.
    Click(QPointF(20, 25));
    Settle();
    ASSERT_TRUE(popup->isVisible());
    Click(QPointF(495, 295));
    Settle();
    EXPECT_FALSE(popup->isVisible());
    Click(QPointF(20, 25));
    Settle();
    ASSERT_TRUE(popup->isVisible());
    widget->setProperty("mouseEnabled", false);
    Settle();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(choice->property("toggles").toInt(), 3);
    EXPECT_EQ(choice->property("disconnects").toInt(), 3);
}

// The open list dims the page and keeps every button and the wheel from the
// controls beneath it: a right-button drag turned a send rotary under it and
// the wheel scrolled the list of sends.
TEST_F(QmlListsAndTabsTest, OpenListSelectionKeepsOtherButtonsAndTheWheelFromThePage)
{
    QQuickItem* root = Load(ListSelectionPage("  property int otherClicks: 0\n"
                                     "  property int wheels: 0\n"
                                     "  MouseArea { anchors.fill: parent; acceptedButtons: Qt.RightButton | Qt.MiddleButton\n"
                                     "    onClicked: page.otherClicks += 1; onWheel: page.wheels += 1 }\n"));
    ASSERT_NE(root, nullptr);
    Settle();
    auto* widget = root->property("selection").value<QQuickItem*>();
    auto* popup = widget->property("popup").value<QQuickItem*>();
    ASSERT_NE(popup, nullptr);
    const QPointF dimmed(495, 295);
    // Closed, the page beneath takes them.
    Click(dimmed, Qt::RightButton);
    Wheel(dimmed, -1);
    Settle();
    ASSERT_EQ(root->property("otherClicks").toInt(), 1);
    ASSERT_EQ(root->property("wheels").toInt(), 1);

    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Click(QPointF(20, 25));
        Settle();
        ASSERT_TRUE(popup->isVisible());
        // A click on the dimmed layer with any button closes the list.
        Click(dimmed, button);
        Settle();
        EXPECT_FALSE(popup->isVisible()) << button;
        EXPECT_EQ(root->property("otherClicks").toInt(), 1) << button;
    }
    Click(QPointF(20, 25));
    Settle();
    ASSERT_TRUE(popup->isVisible());
    Wheel(dimmed, -1);
    Wheel(dimmed, 1);
    Settle();
    EXPECT_EQ(root->property("wheels").toInt(), 1);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(QmlListsAndTabsTest, ListSelectionWithoutPopupParentOpensNothingAndMakesOnePopup)
{
    QQuickItem* root = Load(QByteArray("Item { id: page; width: 500; height: 300\n"
                                       "  property alias selection: widget\n"
                                       "  property alias other: otherPage\n"
                                       "  Item { id: otherPage; anchors.fill: parent }\n"
                                       "  ListSelectionWidget { id: widget; x: 10; y: 10; width: 77; driver: choice }\n") +
                            kListDriver + "}\n");
    ASSERT_NE(root, nullptr);
    auto* widget = root->property("selection").value<QQuickItem*>();
    QObject* choice = root->findChild<QObject*>("choice");
    EXPECT_DOUBLE_EQ(widget->width(), 77.0);
    EXPECT_EQ(widget->property("source").toUrl().toString(), "");
    Click(QPointF(20, 25));
    Settle();
    EXPECT_EQ(widget->property("popup").value<QQuickItem*>(), nullptr);
    EXPECT_EQ(choice->property("toggles").toInt(), 0);

    // A parent given later makes the popup; another one only moves it.
    widget->setProperty("popupParent", QVariant::fromValue<QObject*>(root));
    Settle();
    auto* popup = widget->property("popup").value<QQuickItem*>();
    ASSERT_NE(popup, nullptr);
    auto* other = root->property("other").value<QQuickItem*>();
    widget->setProperty("popupParent", QVariant::fromValue<QObject*>(other));
    Settle();
    EXPECT_EQ(widget->property("popup").value<QQuickItem*>(), popup);
    EXPECT_EQ(popup->parentItem(), other);
}

// A list selection that a loader makes and drops (the routing screen's source
// row as the channel's kind changes) takes its list with it: the page keeps
// no list behind, and one dropped while its list is still being made logs
// nothing.
TEST_F(QmlListsAndTabsTest, AListSelectionThatGoesTakesItsPopupWithIt)
{
    QQuickItem* root = Load(QByteArray("Item { id: page; width: 500; height: 300\n"
                                       "  property alias loader: loader\n"
                                       "  Loader { id: loader; sourceComponent: Component {\n"
                                       "    ListSelectionWidget { width: 77; driver: choice; popupParent: page } } }\n") +
                            kListDriver + "}\n");
    ASSERT_NE(root, nullptr);
    auto popups = [root] {
        int count = 0;
        for (QQuickItem* child : root->childItems())
            if (FindItem(child, "listPopupPanel"))
                ++count;
        return count;
    };
    ASSERT_EQ(popups(), 1);
    // What a loader and a destroy() drop goes at the event loop's next turn.
    auto settleAndDelete = [this] {
        Settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
    };
    QObject* loader = root->property("loader").value<QObject*>();
    ASSERT_NE(loader, nullptr);
    for (int round = 0; round < 5; ++round) {
        loader->setProperty("active", false);
        settleAndDelete();
        loader->setProperty("active", true);
        settleAndDelete();
    }
    EXPECT_EQ(popups(), 1);
    auto* widget = loader->property("item").value<QQuickItem*>();
    ASSERT_NE(widget, nullptr);
    EXPECT_NE(widget->property("popup").value<QQuickItem*>(), nullptr);

    // Made and dropped again before its list was ready.
    loader->setProperty("active", false);
    loader->setProperty("active", true);
    loader->setProperty("active", false);
    settleAndDelete();
    EXPECT_EQ(popups(), 0);
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

TEST_F(QmlListsAndTabsTest, MultiTabBarAsksAndIsToldWhichTabsAreActive)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias bar: tabs\n"
                            "  property var pressed: []\n"
                            "  MultiTabBar { id: tabs; reverseOrder: true; tabNameList: [\"A\", \"B\", \"C\"];"
                            " tabDataList: [10, 20, 30];"
                            " onTabPressed: parent.pressed = parent.pressed.concat([[tabId, active]]) }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* bar = root->property("bar").value<QQuickItem*>();
    auto* a = FindItem(bar, "tab_A");
    auto* b = FindItem(bar, "tab_B");
    auto* c = FindItem(bar, "tab_C");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(bar->property("tabCount").toInt(), 3);
    EXPECT_LT(c->x(), b->x());
    EXPECT_LT(b->x(), a->x());
    EXPECT_EQ(a->property("tabId").toInt(), 10);
    EXPECT_EQ(c->property("tabId").toInt(), 30);
    EXPECT_TRUE(a->property("active").toBool());
    EXPECT_FALSE(b->property("active").toBool());
    EXPECT_FALSE(c->property("active").toBool());
    EXPECT_EQ(b->property("source").toUrl().toString(), "image://graphicsfactory/TAB_INACTIVE_FREE");

    // A press asks for the opposite state and changes nothing by itself.
    const QPointF middle = b->mapToScene(QPointF(b->width() / 2, b->height() / 2));
    Click(middle);
    Settle();
    EXPECT_EQ(root->property("pressed").toList(), (QVariantList{QVariantList{20, true}}));
    EXPECT_FALSE(b->property("active").toBool());

    // The owner's answer: several tabs may be active at once.
    QMetaObject::invokeMethod(bar, "tabChange", Q_ARG(int, 20), Q_ARG(bool, true));
    EXPECT_TRUE(b->property("active").toBool());
    EXPECT_TRUE(a->property("active").toBool());
    QMetaObject::invokeMethod(bar, "tabChange", Q_ARG(int, 10), Q_ARG(bool, false));
    EXPECT_FALSE(a->property("active").toBool());

    // Upright, the bar swaps its sides and the first tab of the row is lowest.
    const double length = bar->width();
    const double thickness = bar->height();
    bar->setProperty("vertical", true);
    Settle();
    EXPECT_DOUBLE_EQ(bar->width(), thickness);
    EXPECT_DOUBLE_EQ(bar->height(), length);
    EXPECT_GT(c->mapToItem(bar, QPointF(0, 0)).y(), a->mapToItem(bar, QPointF(0, 0)).y());
    EXPECT_GE(bar->childItems().first()->mapToItem(bar, QPointF(0, 0)).y(), length - 1e-6);
}

TEST_F(QmlListsAndTabsTest, FaderMeterPicturesAndItsMeterInTheTrack)
{
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias fader: strip\n"
                            "  FactoryFaderMeter { id: strip; width: 40; height: 300; driver: level;"
                            " style: \"FADER_STYLE_EDITOR\"; meter.driver: reading }\n"
                            "  QtSignalSlotContinuousControllerDriver { id: level; objectName: \"level\" }\n"
                            "  QtSignalSlotMeterDriver { id: reading; objectName: \"reading\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* fader = root->property("fader").value<QQuickItem*>();
    auto* background = FindItem(fader, "faderBackground");
    auto* knob = FindItem(fader, "faderKnob");
    auto* meter = FindItem(fader, "faderMeter");
    ASSERT_TRUE(background && knob && meter);
    EXPECT_EQ(background->property("source").toUrl().toString(), "image://graphicsfactory/FADER_STYLE_EDITOR BACKGROUND");
    EXPECT_EQ(knob->property("source").toUrl().toString(), "image://graphicsfactory/FADER_STYLE_EDITOR KNOB");
    EXPECT_DOUBLE_EQ(knob->width(), 20.0);
    EXPECT_DOUBLE_EQ(knob->height(), 30.0);
    EXPECT_DOUBLE_EQ(knob->x(), 10.0);
    EXPECT_DOUBLE_EQ(meter->width(), 8.0);
    EXPECT_DOUBLE_EQ(meter->height(), 300.0);
    EXPECT_DOUBLE_EQ(meter->x(), 16.0);
    EXPECT_GT(knob->z(), meter->z());
    EXPECT_EQ(meter->property("driver").value<QObject*>(), root->findChild<QObject*>("reading"));

    // The knob's own height is off the travel: 27 pixels up of 270 is a tenth.
    Drag(QPointF(20, 285), QPointF(20, 258), 3);
    auto* level = root->findChild<QObject*>("level");
    EXPECT_NEAR(level->property("value").toDouble(), 0.1, 1e-5);
    EXPECT_NEAR(knob->y(), 243.0, 0.01);
}

} // namespace
