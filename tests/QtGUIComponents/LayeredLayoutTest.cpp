// Layers over one area: blocking backdrops, stacking order, removal, the base
// widget, item numbering and refused layers; labelled components: naming,
// caption above or below, and wrapping a control in place.
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include "CountingFactories.h"
#include "SignalLog.h"
#include "WidgetTestSupport.h"

#include <QPointer>

namespace {

// Puts widgets into numbered layers of one host and reads back the layer lists, Qt parents,
// geometry and stacking order, then checks controls that carry a caption. Layers are filled
// through Add, or through SetBaseWidget for layer 0. A blocking widget becomes the child of a
// backdrop made by the layout: the backdrop takes its place among the host's children and the
// layout's items, while LayerWidgets still reports the widget itself. A backdrop is deleted later
// and not at once, so tests deliver the deferred deletes before checking that it is gone.
class LayeredLayoutTest : public cFontsTest
{
protected:
    void SetUp() override
    {
        cFontsTest::SetUp();
        mHost.resize(500, 400);
        // The host is the layout's parent and deletes it. The area is smaller than the host and
        // starts away from its corner, so a widget placed by the host's size instead of the area
        // would show.
        mLayout = new cLayeredWidgetLayout(mArea, &mHost);
    }
    // The widget has no parent yet. It gets one when a layer accepts it, and is then deleted with
    // that parent.
    QWidget* Named(const char* name)
    {
        auto* widget = new QWidget;
        widget->setObjectName(name);
        return widget;
    }
    void Add(QWidget* widget, int layer, QRect rect = QRect(0, 0, 50, 50), bool blocking = false)
    {
        sLayeredWidgetDetail detail;
        detail.mWidget = widget;
        detail.mRect = rect;
        detail.mLayer = layer;
        detail.mBlocking = blocking;
        mLayout->AddToLayer(detail);
    }
    // Position in the host's stacking order, bottom first.
    int Height(QWidget* widget) const { return mHost.children().indexOf(widget); }

    // Members are destroyed in reverse order, so the factory outlives the host and the widgets on
    // it.
    cInstalledGraphicsFactory mFactory;
    const QRect mArea{10, 20, 400, 300};
    QWidget mHost;
    cLayeredWidgetLayout* mLayout = nullptr;
};

TEST_F(LayeredLayoutTest, BlockingPopupSitsOnABackdropThatAsksItToClose)
{
    QWidget* form = Named("Form");
    Add(form, 0, mArea);
    auto* popup = new cStyledPanel;
    popup->setObjectName("Channel Popup");
    auto closeRequests = RecordSignal(popup, &cStyledPanel::ExternalCloseWasRequest);
    Add(popup, 5, QRect(30, 40, 100, 60), true);

    auto* backdrop = qobject_cast<cColouredWidget*>(popup->parentWidget());
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->parentWidget(), &mHost);
    EXPECT_EQ(backdrop->objectName(), QString("BlockingLayerWidget for Channel Popup"));
    EXPECT_EQ(backdrop->geometry(), mArea);
    EXPECT_EQ(backdrop->GetColour(), QColor(25, 25, 25, 170));
    // Geometry is relative to the parent: with the backdrop at (10, 20), the popup stands at (40,
    // 60) in the host.
    EXPECT_EQ(popup->geometry(), QRect(30, 40, 100, 60));
    EXPECT_GT(Height(backdrop), Height(form));
    EXPECT_EQ(mLayout->LayerWidgets(5), QList<QWidget*>{popup});

    // The popup covers columns 30 to 129 and rows 40 to 99 of the backdrop, so this press falls
    // outside it. The close request carries the point in the backdrop's coordinates.
    SendMouse(*backdrop, QEvent::MouseButtonPress, QPoint(300, 250));
    ASSERT_EQ(closeRequests->size(), 1u);
    EXPECT_EQ(std::get<0>(closeRequests->at(0)), QPoint(300, 250));

    // Removal hides the backdrop and deletes it once back in the event loop;
    // the popup goes back to the host, hidden.
    QPointer<QWidget> watch(backdrop);
    mLayout->RemoveFromLayer(popup);
    ASSERT_FALSE(watch.isNull());
    EXPECT_TRUE(watch->isHidden());
    // With no event loop running, Qt does not deliver deferred deletes by itself, so they are
    // asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(popup->parentWidget(), &mHost);
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(mLayout->count(), 1);
}

TEST_F(LayeredLayoutTest, PopupClosedByATouchOnItsBackdropLeavesTheBackdropWhole)
{
    auto* popup = new cStyledPanel;
    popup->setObjectName("Closing Popup");
    Add(popup, 5, QRect(30, 40, 100, 60), true);
    auto* backdrop = qobject_cast<cColouredWidget*>(popup->parentWidget());
    ASSERT_NE(backdrop, nullptr);
    // The popup leaves the layer from inside the backdrop's own press.
    QObject::connect(popup, &cStyledPanel::ExternalCloseWasRequest, [this, popup] { mLayout->RemoveFromLayer(popup); });
    QPointer<QWidget> watch(backdrop);
    // The slot removes the popup while the backdrop is still handling this press. Deleting the
    // backdrop at once would return into a destroyed object, which is why its deletion waits for
    // the event loop.
    SendMouse(*backdrop, QEvent::MouseButtonPress, QPoint(300, 250));
    EXPECT_TRUE(mLayout->LayerWidgets(5).isEmpty());
    // The rest of the touch still reaches a live backdrop.
    ASSERT_FALSE(watch.isNull());
    SendMouse(*backdrop, QEvent::MouseButtonRelease, QPoint(300, 250));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(LayeredLayoutTest, HigherLayersAndLaterAdditionsStackAbove)
{
    QWidget* first = Named("First");
    QWidget* second = Named("Second");
    QWidget* lower = Named("Lower");
    QWidget* blocked = Named("NoSlot");
    Add(first, 3);
    Add(second, 3);
    // Added after two widgets of layer 3, yet it must end up beneath them: the layer decides
    // first, and the order of adding only within one layer.
    Add(lower, 1);
    EXPECT_GT(Height(second), Height(first));
    EXPECT_LT(Height(lower), Height(first));
    // A blocking widget without a close slot still gets its backdrop, which only swallows touches.
    Add(blocked, 2, QRect(0, 0, 10, 10), true);
    QWidget* backdrop = blocked->parentWidget();
    EXPECT_GT(Height(backdrop), Height(lower));
    EXPECT_LT(Height(backdrop), Height(first));
    // There is no close slot to answer this press; the test just needs it to pass without trouble.
    SendMouse(*backdrop, QEvent::MouseButtonPress, QPoint(1, 1));

    // Items are numbered through the layers in order, then by addition.
    ASSERT_EQ(mLayout->count(), 4);
    // The blocked widget is represented by its backdrop, so index 1 gives the backdrop and not the
    // widget itself.
    const QWidget* expected[] = {lower, backdrop, first, second};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mLayout->itemAt(i)->widget(), expected[i]) << i;
    // Qt walks a layout by index until it gets null, so an index past the end must return null and
    // not fail.
    EXPECT_EQ(mLayout->itemAt(4), nullptr);
    EXPECT_EQ(mLayout->itemAt(-1), nullptr);
    EXPECT_EQ(mLayout->takeAt(4), nullptr);
    QLayoutItem* taken = mLayout->takeAt(2);
    EXPECT_EQ(taken->widget(), first);
    // takeAt hands the item to the caller, who must delete it. That deletes the layout item, not
    // the widget in it.
    delete taken;
    EXPECT_EQ(mLayout->LayerWidgets(3), QList<QWidget*>{second});
    EXPECT_EQ(mLayout->count(), 3);
    // The hint is the size of the area, whatever the size of the widgets in the layers.
    EXPECT_EQ(mLayout->sizeHint(), QSize(400, 300));
    EXPECT_EQ(mLayout->minimumSize(), QSize(400, 300));
}

TEST_F(LayeredLayoutTest, DeletedWidgetsLeaveTheirLayers)
{
    QWidget* form = Named("Form");
    Add(form, 0);
    QWidget* popup = Named("Popup");
    Add(popup, 6, QRect(0, 0, 10, 10), true);
    // Fetched while the popup still exists, since its parent can't be asked for once it is
    // deleted.
    QPointer<QWidget> backdrop(popup->parentWidget());
    ASSERT_EQ(mLayout->count(), 2);

    // Deleted by their owners: the blocking one's backdrop goes with it.
    delete popup;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(backdrop.isNull());
    EXPECT_TRUE(mLayout->LayerWidgets(6).isEmpty());
    delete form;
    // No events are delivered in between: a widget without a backdrop leaves its layer as soon as
    // it is deleted.
    EXPECT_TRUE(mLayout->LayerWidgets(0).isEmpty());
    EXPECT_EQ(mLayout->count(), 0);
}

TEST_F(LayeredLayoutTest, BaseWidgetIsReplaced)
{
    QWidget* one = Named("One");
    QWidget* two = Named("Two");
    mLayout->SetBaseWidget(one);
    EXPECT_EQ(one->geometry(), mArea);
    EXPECT_FALSE(one->isHidden());
    mLayout->SetBaseWidget(two);
    // The replaced widget is hidden and taken out of layer 0 but not deleted, so it can still be
    // read here.
    EXPECT_TRUE(one->isHidden());
    EXPECT_EQ(mLayout->LayerWidgets(0), QList<QWidget*>{two});
    EXPECT_EQ(two->geometry(), mArea);
}

TEST_F(LayeredLayoutTest, LayersOutsideTheElevenAreRefused)
{
    // 11 and -1 are the nearest values on either side of the accepted range 0 to 10.
    for (int layer : {11, -1}) {
        QWidget* widget = Named("Stray");
        // A refused widget gets no parent from the layout, so the host is made its owner
        // beforehand.
        widget->setParent(&mHost);
        ExpectError("out of range 0 to 10");
        Add(widget, layer);
        EXPECT_EQ(mLayout->count(), 0);
    }
    // Layer 4 is a valid number, so it is the null widget alone that is refused.
    ExpectError("Cannot add a null widget to layer 4");
    Add(nullptr, 4);
    EXPECT_EQ(mLayout->count(), 0);
}

TEST_F(LayeredLayoutTest, LabelledComponentNamesAndPlacesItsCaption)
{
    auto* control = new QWidget;
    control->setMinimumSize(60, 30);
    control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cLabeledComponent component;
    auto* label = qobject_cast<cTextDisplay*>(component.Init("Gain", mFonts->mStyleWhite12, control, 4, LABEL_BELOW));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(component.objectName(), QString("Gain"));
    EXPECT_EQ(label->objectName(), QString("Gain Label"));
    EXPECT_EQ(label->GetText(), QString("Gain"));
    EXPECT_EQ(control->parentWidget(), &component);

    const QSize labelSize = label->minimumSizeHint();
    const QSize controlSize(60, 30);  // its layout item's hint: the minimum size
    // The width is that of the wider part, while the heights add up with the gap of 4 between
    // them: 30 + 4 + the caption's height.
    EXPECT_EQ(component.layout()->minimumSize(),
              QSize(qMax(labelSize.width(), controlSize.width()), controlSize.height() + 4 + labelSize.height()));
    component.layout()->setGeometry(QRect(0, 0, 100, 80));
    // Caption at the bottom, control at the top, both centred.
    EXPECT_EQ(label->geometry(),
              QRect((100 - labelSize.width()) / 2, 80 - labelSize.height(), labelSize.width(), labelSize.height()));
    // A fixed control keeps its 60 x 30 and is centred: (100 - 60) / 2 = 20. Height to spare stays
    // between control and caption.
    EXPECT_EQ(control->geometry(), QRect(20, 0, 60, 30));

    // A named component names its caption after itself; caption above.
    cLabeledComponent named;
    // Set before Init, which gives the component the caption's text as its name only when it has
    // none.
    named.setObjectName("Trim");
    auto* stretchy = new QWidget;
    stretchy->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QWidget* caption = named.Init("Input", mFonts->mStyleWhite12, stretchy, 2, LABEL_ABOVE);
    EXPECT_EQ(caption->objectName(), QString("Trim Label"));
    named.layout()->setGeometry(QRect(0, 0, 100, 80));
    const int captionHeight = caption->minimumSizeHint().height();
    EXPECT_EQ(caption->y(), 0);
    // An expanding control takes the full width and all the height left below the caption and the
    // gap of 2.
    EXPECT_EQ(stretchy->geometry(), QRect(0, captionHeight + 2, 100, 80 - captionHeight - 2));

    auto* layout = static_cast<cLabeledComponentLayout*>(named.layout());
    EXPECT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(2), nullptr);
    QLayoutItem* taken = layout->takeAt(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->widget(), caption);
    delete taken;
    EXPECT_EQ(layout->count(), 1);
}

TEST_F(LayeredLayoutTest, LabelWrapsAControlInPlace)
{
    QWidget form;
    auto* control = new QWidget(&form);
    control->setGeometry(15, 25, 70, 50);
    cTextDisplay* label = cUIUtility::Label(control, "Pan", mFonts->mStyleWhite10, QSize(40, 20));
    ASSERT_NE(label, nullptr);
    auto* component = qobject_cast<cLabeledComponent*>(control->parentWidget());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->parentWidget(), &form);
    // The component takes over the control's former rectangle in the form, and the control becomes
    // its child.
    EXPECT_EQ(component->geometry(), QRect(15, 25, 70, 50));
    EXPECT_EQ(component->objectName(), QString("Pan"));
    EXPECT_EQ(label->objectName(), QString("Pan Label"));
    // Equal minimum and maximum sizes fix the control at the size passed to Label, in place of its
    // earlier 70 x 50.
    EXPECT_EQ(control->minimumSize(), QSize(40, 20));
    EXPECT_EQ(control->maximumSize(), QSize(40, 20));
}

} // namespace
