// The QML popups: PopupBase moving declared children into its content item
// and growing with them, and the message popup on its blocking layer.
#include "GraphicsFixture.h"
#include "support/QmlEngineRelease.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/qml/QZItemsRegistration.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"
#include "QtGUIComponents/qml/QuickPopupMessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QWheelEvent>

#include <memory>

namespace {

// Each test writes its QML to a file, loads it into a shown view and drives that view with
// synthetic mouse and wheel events. Load has to come first: Click, Wheel and Find all go through
// mView, which is null until then.
class QuickPopupTest : public cGraphicsTest
{
protected:
    void SetUp() override
    {
        cGraphicsTest::SetUp();
        // The registrations come before any Load, because the imports at the head of the QML can
        // only be resolved against types already known. They run again for each test, so they have
        // to bear repetition within one process.
        RegisterQtGUIComponentsQmlTypes();
        RegisterQZItemsQmlTypes();
    }
    void TearDown() override
    {
        // The view goes while the base fixture is still up. Item pointers got from Load or Find
        // are dead after this.
        mView.reset();
        cGraphicsTest::TearDown();
    }
    // The body needs a single root element and no imports, as those are put in front of it. The
    // checks here are EXPECT because a fatal gtest assertion cannot be used in a function that
    // returns a value; callers therefore assert that the returned root is not null.
    QQuickItem* Load(const QByteArray& body)
    {
        const QString path = TempPath() + "/popup.qml";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.3\nimport QZItems 1.0\nimport \"qrc:/qml\"\n" + body);
        // Closing flushes the buffered text, which must be on disk before the view reads the file
        // through its URL.
        file.close();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->resize(800, 600);
        EXPECT_TRUE(mView->setSource(QUrl::fromLocalFile(path)));
        mView->show();
        Settle();
        return mView->rootObject();
    }
    // Handling one event can post others, so a single pass may leave work behind. The fixed count,
    // instead of a loop until nothing is left, keeps a running animation from holding the test for
    // ever.
    void Settle()
    {
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
    }
    // A tap is a press and a release at the same point. The view has no parent, so the point
    // serves as both its local and its window position.
    void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument states what is held down after the event, so the release passes
            // none while still naming the button that caused it.
            QMouseEvent event(type, at, at, mView->mapToGlobal(at.toPoint()), button,
                              type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(mView.get(), &event);
        }
        Settle();
    }
    void Wheel(QPointF at, int notches)
    {
        // One notch is 120 in angle units, so notches of -1 gives a vertical delta of -120. The
        // pixel delta stays null, as with an ordinary mouse wheel.
        QWheelEvent event(at, mView->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mView.get(), &event);
        Settle();
    }
    // The result is in scene coordinates, which are what Click takes as a position in the view.
    QPointF CentreOf(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    // The search goes by objectName through the QObject tree, not the visual one, so an item is
    // still found after it has been given another parent item. A wrong name or type gives null,
    // which most callers here use unchecked. T is QObject where only a property is read.
    template <typename T = QQuickItem> T* Find(const char* name) const
    {
        return mView->rootObject()->findChild<T*>(name);
    }

    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
};

TEST_F(QuickPopupTest, DeclaredChildrenMoveIntoTheContentAndSetTheHeight)
{
    // Set before Load, so that the popup is created at this scale. The 84 expected in the heights
    // below is 56 * 1.5.
    UseGraphicsScale(1.5);
    // Two of the children would spoil the height if they were counted: "back" reaches 500 and
    // "flat" sits at 400. Only "first" should matter, whose lower edge is 10 + 40 = 50.
    QQuickItem* root = Load("Item { width: 800; height: 600\n"
                            "  property alias popup: popup\n"
                            "  PopupBase { id: popup; width: 300\n"
                            "    Rectangle { objectName: \"back\"; property bool noReparent: true; height: 500 }\n"
                            "    Rectangle { objectName: \"first\"; y: 10; height: 40 }\n"
                            "    Rectangle { objectName: \"flat\"; y: 400; height: 0 }\n"
                            "  }\n}\n");
    ASSERT_NE(root, nullptr);
    // The cast also proves that PopupBase is built on the C++ popup class, whose GetContentItem is
    // needed below.
    auto* popup = qobject_cast<cQuickPopupMessage*>(root->property("popup").value<QQuickItem*>());
    ASSERT_NE(popup, nullptr);
    auto* back = Find("back");
    auto* first = Find("first");
    auto* flat = Find("flat");
    EXPECT_EQ(back->parentItem(), popup) << "marked children stay on the popup";
    EXPECT_EQ(first->parentItem(), popup->GetContentItem());
    EXPECT_EQ(flat->parentItem(), popup->GetContentItem());
    EXPECT_DOUBLE_EQ(popup->GetContentItem()->z(), 10.0);
    // 56 at scale 1.5 over the lowest child with a height; neither the marked
    // child nor the flat one counts.
    EXPECT_DOUBLE_EQ(popup->height(), 84.0 + 50.0);

    // Only the child's height changes and no events are processed, so the popup has to recompute
    // at once: 10 + 90 = 100.
    first->setHeight(90);
    EXPECT_DOUBLE_EQ(popup->height(), 84.0 + 100.0);
    QQuickItem* second = nullptr;
    {
        // The component lives only in this block. The item it creates has no owner but the test,
        // so it outlasts the component and is deleted by hand below.
        QQmlComponent component(mView->engine());
        component.setData("import QtQuick 2.3\nRectangle { y: 150; height: 30 }\n", QUrl());
        second = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(second, nullptr);
        // The parent given is the popup itself, not its content item. The popup has to notice the
        // late child and pass it on, just as it does with declared ones; its lower edge is then
        // 150 + 30 = 180.
        second->setParentItem(popup);
    }
    EXPECT_EQ(second->parentItem(), popup->GetContentItem());
    EXPECT_DOUBLE_EQ(popup->height(), 84.0 + 180.0) << "a child added below grows the popup";
    delete second;
    // The pointer is dead by now and only its address is compared. The popup must have dropped the
    // child on its destruction and shrunk back to the 100 of "first".
    EXPECT_FALSE(popup->GetContentChildren().contains(second));
    EXPECT_DOUBLE_EQ(popup->height(), 84.0 + 100.0);
}

TEST_F(QuickPopupTest, MessagePopupAnswersHidesAndRestoresItsDefaults)
{
    QQuickItem* root = Load("Item { id: page; width: 800; height: 600\n"
                            "  property int yes: 0\n  property int no: 0\n  property string text: \"first\"\n"
                            "  property alias popup: popup\n"
                            "  PopupMessage { id: popup }\n}\n");
    ASSERT_NE(root, nullptr);
    QQuickItem* popup = root->property("popup").value<QQuickItem*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    // The engine keeps the scale of the first view made in this process.
    const double s = mView->engine()->rootContext()->contextProperty("_screenScalingFactor").toDouble();
    EXPECT_DOUBLE_EQ(popup->width(), 500.0 * s);
    EXPECT_DOUBLE_EQ(popup->z(), 2.0);

    // The root is the scope object, so popup, text, yes and no resolve to its properties, also
    // when the callbacks run later. The expression is kept in a variable because it is evaluated a
    // second time below.
    QQmlExpression show(mView->GetOwnContext(), root,
                        "popup.showMessage(\"Title\", function() { return text; }, \"ERROR\", false,"
                        " function() { yes++; }, function() { no++; }, \"Apply\", \"Discard\", true)");
    show.evaluate();
    // A QML error does not throw. Without this check a failed call would show up only as a popup
    // that stays hidden.
    ASSERT_FALSE(show.hasError()) << show.error().toString().toStdString();
    Settle();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Find<QObject>("popupTitle")->property("text").toString(), "Title");
    EXPECT_EQ(Find<QObject>("popupMessage")->property("text").toString(), "first");
    root->setProperty("text", "second");
    EXPECT_EQ(Find<QObject>("popupMessage")->property("text").toString(), "second") << "the message is a binding";
    EXPECT_EQ(popup->property("icon").toString(), "ERROR");
    EXPECT_TRUE(Find("popupCloseButton")->isVisible());
    EXPECT_EQ(Find("popupCloseButton")->parentItem(), popup);

    // The blocking layer was made in the page and shows with the popup; a tap
    // on it closes a popup that does not block.
    QQuickItem* layer = popup->property("blockingLayer").value<QQuickItem*>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parentItem(), root);
    EXPECT_TRUE(layer->isVisible());
    Click(QPointF(5, 5));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(layer->isVisible());

    show.evaluate();
    Settle();
    Click(CentreOf(Find("popupCancelButton")));
    // A count of 1 also shows that the earlier tap on the layer closed the popup without calling
    // the negative answer; otherwise this would be 2.
    EXPECT_EQ(root->property("no").toInt(), 1);
    EXPECT_EQ(root->property("yes").toInt(), 0);
    EXPECT_FALSE(popup->isVisible());

    // The popup is hidden already, but it still holds what showMessage gave it: the icon ERROR,
    // blocking off, and the texts Apply and Discard. Each default checked below therefore differs
    // from the value before this call.
    QQmlExpression(mView->GetOwnContext(), root, "popup.hideMessage()").evaluate();
    EXPECT_EQ(popup->property("message").toString(), "");
    EXPECT_EQ(popup->property("icon").toString(), "WARNING");
    EXPECT_TRUE(popup->property("blocking").toBool());
    EXPECT_EQ(popup->property("okText").toString(), "OK");
    EXPECT_EQ(popup->property("cancelText").toString(), "Cancel");

    // A blocking popup ignores taps beside it; OK answers positively, and an
    // empty answer text leaves its button out.
    QQmlExpression blocking(mView->GetOwnContext(), root,
                            "popup.showMessage(\"T\", \"m\", \"WARNING\", true, function() { yes++; },"
                            " function() { no++; }, \"OK\", \"\", false)");
    blocking.evaluate();
    Settle();
    Click(QPointF(5, 5));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(Find("popupCancelButton")->isVisible());
    EXPECT_FALSE(Find("popupCloseButton")->isVisible());
    Click(CentreOf(Find("popupOkButton")));
    EXPECT_EQ(root->property("yes").toInt(), 1);
    EXPECT_FALSE(popup->isVisible());
}

// The blocking layer keeps every button and the wheel from the page beneath:
// a right-button drag on it panned the I/O matrix under a socket popup. Only
// the tap closes the popup.
TEST_F(QuickPopupTest, BlockingLayerKeepsOtherButtonsAndTheWheelFromThePage)
{
    QQuickItem* root = Load("Item { id: page; width: 800; height: 600\n"
                            "  property int otherClicks: 0\n  property int wheels: 0\n"
                            "  property alias popup: popup\n"
                            "  MouseArea { anchors.fill: parent; acceptedButtons: Qt.RightButton | Qt.MiddleButton\n"
                            "    onClicked: page.otherClicks += 1; onWheel: page.wheels += 1 }\n"
                            "  PopupMessage { id: popup }\n}\n");
    ASSERT_NE(root, nullptr);
    QQuickItem* popup = root->property("popup").value<QQuickItem*>();
    ASSERT_NE(popup, nullptr);
    const QPointF beside(5, 5);
    // Both inputs are tried before the popup shows, to prove that they reach the page at this
    // point. Without counts of 1 here, unchanged counts later would prove nothing.
    Click(beside, Qt::RightButton);
    Wheel(beside, -1);
    ASSERT_EQ(root->property("otherClicks").toInt(), 1);
    ASSERT_EQ(root->property("wheels").toInt(), 1);

    QQmlExpression(mView->GetOwnContext(), root,
                   "popup.showMessage(\"T\", \"m\", \"WARNING\", false, function() {}, function() {},"
                   " \"OK\", \"Cancel\", true)")
        .evaluate();
    Settle();
    ASSERT_TRUE(popup->isVisible());
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Click(beside, button);
        EXPECT_TRUE(popup->isVisible()) << button;
    }
    Wheel(beside, -1);
    Wheel(beside, 1);
    // Two clicks and two notches were sent since the popup was shown. Had they passed through the
    // layer, both counters would stand at 3.
    EXPECT_EQ(root->property("otherClicks").toInt(), 1);
    EXPECT_EQ(root->property("wheels").toInt(), 1);
    // The left tap comes last because it hides the popup, and the layer with it.
    Click(beside);
    EXPECT_FALSE(popup->isVisible());
}

} // namespace
