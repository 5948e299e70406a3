// The drop-down bar and its popup: the popup's size and place on the
// parent's layer 7, choosing by a tap, closing by a touch outside or by
// hiding, the bar's text and signals, duplicates, its pictures and names.
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "ListboxTestSupport.h"
#include "SignalLog.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>

#include <functional>

namespace {

// A form's stand-in: a layered area of its own size.
class cTestSelectionParent : public QWidget, public cListSelectionWidgetParent
{
public:
    explicit cTestSelectionParent(QSize size)
    {
        setObjectName("Form");
        resize(size);
        // The area starts at (0, 0) and fills the form, so positions on a backdrop are also
        // positions on the form.
        mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), this);
    }
    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        mLayout->AddToLayer({widget, rect, layer, blocking});
        // Keeps the flag of the latest call, so that a test can check that the popup asked to
        // block.
        mBlocking = blocking;
    }
    void RemoveFromLocalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    // A popup sent to the global layer fails the test at once.
    void AddToGlobalLayer(QWidget*, QRect, eUILayer, bool) override { ADD_FAILURE() << "popups stay local"; }
    void RemoveFromGlobalLayer(QWidget*) override {}
    // The popup is centred in this width and height, and its greatest height is worked out from
    // the height.
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }
    // What a form does when it is hidden.
    void AboutToHideForm()
    {
        for (cListSelectionWidget* widget : mListSelectionWidgets)
            widget->CloseListBox();
    }

    cLayeredWidgetLayout* mLayout = nullptr;
    bool mBlocking = false;
};

class ListSelectionWidgetTest : public cListboxFixture
{
protected:
    void TearDown() override
    {
        // Destroys the form, and with it the bar and its popup, before the base fixture takes down
        // what they were built with.
        mParent.reset();
        cListboxFixture::TearDown();
    }
    // A bar on a parent of the given size, shown without a window, named "Mode".
    cListSelectionWidget* MakeBar(int entries, QSize parentSize = QSize(800, 600))
    {
        // A second call in one test replaces the form and so deletes the earlier bar. Pointers
        // from the first call must not be used after it.
        mParent = std::make_unique<cTestSelectionParent>(parentSize);
        // Has to be set before show, so that the form counts as visible without a window appearing
        // on the screen.
        mParent->setAttribute(Qt::WA_DontShowOnScreen);
        auto* bar = new cListSelectionWidget(mParent.get());
        // Named before Init: the names of the list box and the popup are built from the bar's
        // name.
        bar->setObjectName("Mode");
        bar->Init(mParent.get(), mParent.get(), mStyle, mStyle, mStyle, mStyle);
        for (int i = 0; i < entries; ++i)
            bar->AddItemLater(QString("Choice %1").arg(i), true);
        // The entries are added with the deferred call, and the list is told once after the last
        // of them.
        bar->GetUserControl()->ListHasModified();
        bar->setGeometry(20, 20, 200, 40);
        mParent->show();
        return bar;
    }
    // The popup's parent is its backdrop only while it is displayed, so call this on an open
    // popup.
    QWidget* Backdrop(cListSelectionWidget* bar) const { return bar->GetPopup()->parentWidget(); }

    std::unique_ptr<cTestSelectionParent> mParent;
};

TEST_F(ListSelectionWidgetTest, PopupIsCentredOnTheParentsBlockingLayer7)
{
    cListSelectionWidget* bar = MakeBar(3);
    cListSelectionPopup* popup = bar->GetPopup();
    EXPECT_EQ(popup->objectName(), "cListSelectionPopup - Form - Mode - ListBox");
    EXPECT_EQ(bar->GetUserControl()->objectName(), "Mode - ListBox");
    EXPECT_EQ(bar->GetUserControl()->GetListboxBoxWidget()->objectName(), "Mode - ListBox - ListboxBoxWidget");
    EXPECT_EQ(popup->GetLinkedChild(), nullptr);
    EXPECT_TRUE(popup->GetHelpTag().isEmpty() && popup->GetHelpSubTag().isEmpty());
    EXPECT_EQ(mParent->GetListSelectionWidgets(), QList<cListSelectionWidget*>{bar});

    auto states = RecordSignal(popup, &cListSelectionPopup::DisplayStateChanged);
    // A press marks the bar open; the release opens the popup.
    SendMouse(*bar, QEvent::MouseButtonPress, QPoint(100, 20));
    // The two flags differ between press and release: the bar already counts as open while the
    // popup is not yet displayed.
    EXPECT_TRUE(bar->IsOpen());
    EXPECT_FALSE(popup->IsDisplayed());
    SendMouse(*bar, QEvent::MouseButtonRelease, QPoint(100, 20));
    ASSERT_TRUE(popup->IsDisplayed());
    ASSERT_EQ(states->size(), 1u);
    EXPECT_TRUE(std::get<0>(states->front()));

    // 4 + 10 + 3 x 40 = 134 high, 250 + 10 wide, centred on 800 x 600.
    EXPECT_EQ(popup->GetDisplayRect(), QRect(270, 233, 260, 134));
    // The calculated rectangle and the real geometry agree because the backdrop starts at the
    // form's corner.
    EXPECT_EQ(popup->geometry(), QRect(270, 233, 260, 134));
    EXPECT_EQ(mParent->mLayout->LayerWidgets(7), QList<QWidget*>{popup});
    EXPECT_TRUE(mParent->mBlocking);
    // Asked by class name, which needs no header for the backdrop's type.
    EXPECT_TRUE(Backdrop(bar)->inherits("cColouredWidget"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetPanel()->size(), QSize(260, 134));
    EXPECT_EQ(popup->GetPanel()->GetStyleKey(), "LIST_POPUP_PANEL");
    cListboxWidget* listbox = bar->GetUserControl();
    // The list lies 5 pixels inside the popup on each side: 260 - 10 = 250 wide and 134 - 10 = 124
    // high, which is three entries of 40 and 4 more.
    EXPECT_EQ(listbox->geometry(), QRect(5, 5, 250, 124));
    EXPECT_TRUE(listbox->isVisible());
    EXPECT_EQ(listbox->GetMaxPixelsOffset(), 0) << "three entries fit";
}

TEST_F(ListSelectionWidgetTest, LongAndEmptyListsSizeThePopup)
{
    // 100 entries are cut to 5/6 of the parent's height, made even: 607 * 5 / 6 = 505, then 506.
    cListSelectionWidget* bar = MakeBar(100, QSize(800, 607));
    bar->OpenListBox();
    cListSelectionPopup* popup = bar->GetPopup();
    EXPECT_EQ(popup->GetMaxHeight(), 505);
    // Uncut, the popup would be 4 + 10 + 100 x 40 = 4014 high. The limit itself stays odd at 505;
    // the rounding up to 506 is seen in the rectangle.
    EXPECT_EQ(popup->GetDisplayRect(), QRect(270, (607 - 506) / 2, 260, 506));
    EXPECT_GT(bar->GetUserControl()->GetMaxPixelsOffset(), 0) << "the list scrolls inside";
    // Closed while its form still exists, since the next MakeBar replaces that form.
    bar->CloseListBox();

    cListSelectionWidget* empty = MakeBar(0);
    empty->OpenListBox();
    EXPECT_EQ(empty->GetPopup()->GetDisplayRect().height(), 4 + 10 + 40) << "one entry high";
    // A wider list widens the popup, made even.
    empty->SetListItemWidth(301);
    // 301 + 10 = 311 is rounded up to 312, which puts the left edge at (800 - 312) / 2 = 244. The
    // popup is open at this point, so the new width takes effect without reopening.
    EXPECT_EQ(empty->GetPopup()->GetDisplayRect(), QRect((800 - 312) / 2, (600 - 54) / 2, 312, 54));
}

TEST_F(ListSelectionWidgetTest, TapChoosesAndCloses)
{
    cListSelectionWidget* bar = MakeBar(3);
    auto indexes = RecordSignal(bar, &cListSelectionWidget::CurrentIndexChanged);
    bar->OpenListBox();
    EXPECT_TRUE(bar->IsOpen());
    cListboxWidget* listbox = bar->GetUserControl();
    // Entry 1 is 40 to 80 pixels down the list.
    SendMouse(*listbox, QEvent::MouseButtonPress, QPoint(100, 55));
    SendMouse(*listbox, QEvent::MouseButtonRelease, QPoint(100, 55));
    EXPECT_EQ(bar->CurrentIndex(), 1);
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "Choice 1");
    EXPECT_EQ(bar->GetSelectedItemText(), "Choice 1");
    ASSERT_EQ(indexes->size(), 1u);
    EXPECT_EQ(std::get<0>(indexes->front()), 1);
    // Nothing here calls CloseListBox: the tap on an entry closes the popup by itself.
    EXPECT_FALSE(bar->GetPopup()->IsDisplayed());
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_TRUE(mParent->mLayout->LayerWidgets(7).isEmpty());
    EXPECT_FALSE(listbox->isVisible());
}

TEST_F(ListSelectionWidgetTest, TouchOutsideClosesKeepingTheChoice)
{
    cListSelectionWidget* bar = MakeBar(3);
    bar->SetCurrentIndex(2);
    bar->OpenListBox();
    // Recording starts after the popup has opened, so the first state logged is the closing.
    auto states = RecordSignal(bar->GetPopup(), &cListSelectionPopup::DisplayStateChanged);
    // Inside the popup's rectangle (on its border, not the list): nothing.
    SendMouse(*Backdrop(bar), QEvent::MouseButtonPress, QPoint(272, 235));
    EXPECT_TRUE(bar->GetPopup()->IsDisplayed());
    SendMouse(*Backdrop(bar), QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_FALSE(bar->GetPopup()->IsDisplayed());
    ASSERT_EQ(states->size(), 1u);
    EXPECT_FALSE(std::get<0>(states->front()));
    EXPECT_EQ(bar->CurrentIndex(), 2);
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "Choice 2");

    // Hiding the bar, or the form, closes an open popup.
    bar->OpenListBox();
    bar->hide();
    EXPECT_FALSE(bar->GetPopup()->IsDisplayed());
    // The touch outside, the reopening and the hiding give one signal each.
    EXPECT_EQ(states->size(), 3u);
    EXPECT_FALSE(std::get<0>(states->back()));
    bar->show();
    bar->OpenListBox();
    mParent->AboutToHideForm();
    EXPECT_FALSE(bar->GetPopup()->IsDisplayed());
    mParent->AboutToHideForm();
    // Reopening and the first call for the form add two signals to the three before; the second
    // call finds the popup closed and adds none.
    EXPECT_EQ(states->size(), 5u) << "closing a closed popup says nothing";
}

TEST_F(ListSelectionWidgetTest, CurrentIndexAndEntries)
{
    cListSelectionWidget* bar = MakeBar(0);
    auto indexes = RecordSignal(bar, &cListSelectionWidget::CurrentIndexChanged);
    bar->AddItem(QString("A"), false);
    // The second argument permits duplicates: with false an entry already in the list is not added
    // again, with true it is. Item pointers follow the same rule below.
    bar->AddItem(QString("A"), false);
    EXPECT_EQ(bar->Count(), 1);
    bar->AddItem(QString("A"), true);
    EXPECT_EQ(bar->Count(), 2);
    cTextListItem item("Item");
    bar->AddItem(&item, false);
    bar->AddItem(&item, false);
    EXPECT_EQ(bar->Count(), 3);
    bar->AddItemLater(QString("B"), false);
    // An entry added with the deferred call counts at once, without ListHasModified.
    EXPECT_EQ(bar->Count(), 4);
    EXPECT_EQ(bar->GetSelectedItemText(), QString()) << "a null text with nothing selected";
    EXPECT_TRUE(bar->GetSelectedItemText().isNull());

    // The entries are now A, A, Item and B, so index 2 is the item added by pointer.
    bar->SetCurrentIndex(2);
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "Item");
    EXPECT_EQ(bar->CurrentItem(), &item);
    ASSERT_EQ(indexes->size(), 1u);
    EXPECT_EQ(std::get<0>(indexes->back()), 2);
    EXPECT_EQ(bar->property("CurrentIndex").toInt(), 2);
    EXPECT_EQ(bar->property("SelectedItemText").toString(), "Item");
    bar->SetCurrentIndex(-1);
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "");
    EXPECT_EQ(indexes->size(), 1u) << "clearing emits nothing";

    bar->SetCurrentIndex(3);
    // Text put in by hand betrays a refresh: it stays when nothing is removed and is replaced when
    // something is.
    bar->GetTextDisplay()->SetText("Untouched");
    bar->RemoveItem(QString("X"));
    EXPECT_EQ(bar->Count(), 4);
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "Untouched") << "an absent text leaves the display alone";
    bar->RemoveItem(QString("A"));
    // One of the two equal texts goes, not both, which leaves A, Item and B at indexes 0 to 2.
    EXPECT_EQ(bar->Count(), 3);
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "") << "refreshed: the selection, kept at 3, now finds no entry";
    bar->SetCurrentIndex(2);
    // Changing the selected entry's own text reaches the bar without the index being set again.
    static_cast<cTextListItem*>(bar->CurrentItem())->SetText("Renamed");
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "Renamed");

    // This also takes out the item that is a local of this test, before it goes out of scope.
    bar->RemoveAllItems();
    EXPECT_EQ(bar->Count(), 0);
    EXPECT_EQ(bar->CurrentIndex(), -1);
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "");

    // The bar never offers itself to the mouse redirection.
    bar->SetMousePressRedirect(true);
    // Tried through the setter and through the Qt property; both flags must read back as false.
    bar->setProperty("MouseReleaseRedirect", true);
    EXPECT_FALSE(bar->property("MousePressRedirect").toBool());
    EXPECT_FALSE(bar->CanMouseReleaseRedirect());
}

TEST_F(ListSelectionWidgetTest, AChoiceTheProgramMakesIsRepaintedOnceOnlyWhenTheTextChanges)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "paints are counted on a real display";
    cListSelectionWidget* bar = MakeBar(3);
    // A real window this time: the paints are what is counted.
    mParent->hide();
    // The attribute matters when a widget is shown, so the form is hidden first and shown again
    // afterwards.
    mParent->setAttribute(Qt::WA_DontShowOnScreen, false);
    mParent->show();
    // Qt paints a window only once it is exposed, so counting earlier would miss paints or catch
    // the first ones.
    ASSERT_TRUE(RunWindowSystemUntil([&] { return mParent->windowHandle() && mParent->windowHandle()->isExposed(); }));
    // Lets the paints from showing the window finish before the counter is installed.
    QCoreApplication::processEvents();
    cWidgetPaintCounter counter;
    bar->GetTextDisplay()->installEventFilter(&counter);

    bar->SetCurrentIndex(1);
    // A changed text asks for a repaint that comes later through the event loop, so the test waits
    // for it.
    EXPECT_TRUE(RunWindowSystemUntil([&] { return counter.mPaints > 0; })) << "the new choice is not repainted";
    EXPECT_EQ(bar->GetTextDisplay()->GetText(), "Choice 1");
    counter.mPaints = 0;
    bar->SetCurrentIndex(1);
    // Pending repaint requests are delivered before the count is read; otherwise zero could just
    // mean not yet painted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(counter.mPaints, 0) << "the same text asks for no repaint";
}

TEST_F(ListSelectionWidgetTest, BarIsDrawnFromBaseAndHandleForEachEnabledState)
{
    cListSelectionWidget* bar = MakeBar(2);
    // The bar is 200 x 40. The handle is a square of the bar's height at the right end, the text
    // starts 10 pixels in, and 200 - 40 - 10 leaves 150 for it.
    EXPECT_EQ(bar->GetTextRect(), QRect(10, 0, 150, 40));
    EXPECT_EQ(bar->GetTextDisplay()->geometry(), QRect(10, 0, 150, 40));
    EXPECT_EQ(bar->GetHandleRect(), QRect(160, 0, 40, 40));
    // Finds the first factory call with this operation and style and returns the colour of its
    // painting. Paintings are numbered from 1, hence the + 1. With no such call the colour is
    // invalid and equals no pixel of the image.
    auto colourOf = [this](const char* operation, const QString& style) {
        for (size_t i = 0; i < mFactory->mCalls.size(); ++i)
            if (mFactory->mCalls[i].mOperation == operation && mFactory->mCalls[i].mStyle == style)
                return cCountingGraphicsFactory::ColourOfPainting(int(i) + 1);
        return QColor();
    };
    // Rendered before the calls are searched, so pictures asked for during painting are in the
    // record.
    QImage image = RenderWidget(*bar);
    // Column 2 lies left of the text, which starts at 10, and column 190 lies within the handle,
    // which starts at 160. The text can't cover either point.
    EXPECT_EQ(image.pixelColor(2, 2), colourOf("GetListSelectionWidgetBase", ""));
    EXPECT_EQ(image.pixelColor(190, 2), colourOf("GetListSelectionWidgetHandle", ""));
    bar->setEnabled(false);
    image = RenderWidget(*bar);
    EXPECT_EQ(image.pixelColor(2, 2), colourOf("GetListSelectionWidgetBase", "DISABLED"));
    EXPECT_EQ(image.pixelColor(190, 2), colourOf("GetListSelectionWidgetHandle", "DISABLED"));
    bar->setEnabled(true);
    EXPECT_EQ(RenderWidget(*bar).pixelColor(190, 2), colourOf("GetListSelectionWidgetHandle", ""));
}

TEST_F(ListSelectionWidgetTest, ParentsKeepEachBarOnce)
{
    cListSelectionWidget* bar = MakeBar(1);
    // Init has already entered the bar with its parent, so adding it again must leave the count at
    // one.
    mParent->AddListSelectionWidget(bar);
    EXPECT_EQ(mParent->GetListSelectionWidgets().size(), 1);
    mParent->RemoveListSelectionWidget(bar);
    // Removing a bar that is no longer listed changes nothing.
    mParent->RemoveListSelectionWidget(bar);
    EXPECT_TRUE(mParent->GetListSelectionWidgets().isEmpty());

    // A bar without Init has no popup: opening and widths do nothing.
    cListSelectionWidget lone;
    lone.OpenListBox();
    lone.SetListItemWidth(100);
    lone.CloseListBox();
    EXPECT_EQ(lone.GetPopup(), nullptr);
    // A second Init is refused.
    ExpectError("already initialised");
    bar->Init(mParent.get(), mParent.get(), mStyle, mStyle, mStyle, mStyle);
    // The bar was taken off the list above, so a count of zero shows that the refused Init did not
    // enter it again.
    EXPECT_EQ(mParent->GetListSelectionWidgets().size(), 0);
}

} // namespace
