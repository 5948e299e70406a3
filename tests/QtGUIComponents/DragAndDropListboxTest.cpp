// The drag-and-drop list box: what a sideways stroke carries and when it
// starts, the insertion marker, drops handed to the listener, and the drops
// that are refused (no listener, malformed data, the list's own entries).
#include "QtGUIComponents/Widgets/DragAndDropListboxWidget.h"

#include "ListboxTestSupport.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

#include <functional>

namespace {

// Runs no window-system drag: records what the drag carries and lets a test
// act while it would run.
class cRecordingDragListbox : public cDragAndDropListboxWidget
{
public:
    explicit cRecordingDragListbox(QWidget* parent = nullptr) : cDragAndDropListboxWidget(parent) {}

    // Overrides the point where the widget would hand over to the window system, so the call
    // returns at once and a whole drag fits inside one mouse move event.
    Qt::DropAction ExecDrag(QDrag* drag) override
    {
        ++mDrags;
        mFormats = drag->mimeData()->formats();
        mData = drag->mimeData()->data("text/plain");
        // The callback runs inside the widget's own call to ExecDrag, so events it sends reach the
        // list while its drag is still under way.
        if (mDuringDrag)
            mDuringDrag(drag);
        // QDrag::exec() is not called here, so the override disposes of the object itself.
        // Deferring the deletion keeps the pointer valid for the caller until control is back in
        // the event loop.
        drag->deleteLater();
        return Qt::CopyAction;
    }

    int mDrags = 0;
    QStringList mFormats;
    QByteArray mData;
    std::function<void(QDrag*)> mDuringDrag;
};

class cRecordingDropListener : public cDragAndDropListboxWidgetListener
{
public:
    void ItemDropped(cDragAndDropListboxWidget* listbox, QDropEvent* event) override
    {
        // Starts at -1, which is no entry, so a recorded index such as 300 must have come out of
        // the payload.
        int index = -1;
        cDragAndDropListboxWidget::ReadDragIndex(event->mimeData(), index);
        mDrops.push_back({listbox, index});
    }
    std::vector<std::pair<cDragAndDropListboxWidget*, int>> mDrops;
};

class DragAndDropListboxTest : public cListboxFixture
{
protected:
    // Sends the event synchronously from the stack and reports whether it was accepted. Qt
    // delivers moves and drops to a widget that has accepted the enter, so tests call this before
    // Move or Drop.
    static bool Enter(QWidget* target, QPoint at, const QMimeData* data)
    {
        QDragEnterEvent event(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    }
    static bool Move(QWidget* target, QPoint at, const QMimeData* data)
    {
        QDragMoveEvent event(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    }
    static bool Drop(QWidget* target, QPoint at, const QMimeData* data)
    {
        QDropEvent event(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        return event.isAccepted();
    }
    static void Leave(QWidget* target)
    {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(target, &event);
    }
};

TEST_F(DragAndDropListboxTest, ASidewaysStrokeCarriesThePressedEntrysIndex)
{
    auto* source = Make<cRecordingDragListbox>(400);
    source->mDragEnabled = true;
    // Selects entry 0 but scrolls to 300 * 40 = 12000 pixels. The press at y 10 then falls on
    // content row 12010, and 12010 / 40 gives entry 300.
    source->SetSelectedIndex(0, 300 * kItemHeight);
    EXPECT_EQ(source->GetPixelsOffset(), 12000);
    Mouse(source, QEvent::MouseButtonPress, QPoint(50, 10));
    EXPECT_EQ(source->GetTouchedIndex(), 300);
    // Distance counts from the press at x 50: 75 is 25 pixels away and still too near, 24 is 26
    // pixels away and enough.
    Mouse(source, QEvent::MouseMove, QPoint(75, 12));
    EXPECT_EQ(source->mDrags, 0) << "25 pixels sideways start nothing";
    Mouse(source, QEvent::MouseMove, QPoint(24, 12));
    EXPECT_EQ(source->mDrags, 1) << "26 pixels (to the left) start a drag";
    EXPECT_EQ(source->mFormats, QStringList{"text/plain"});
    // The index travels as two bytes, high byte first: 300 = 1 * 256 + 44, which is 01 2C.
    EXPECT_EQ(source->mData, QByteArray("\x01\x2C", 2));
    EXPECT_EQ(source->GetTouchedIndex(), -1) << "the pressed entry is let go";
    EXPECT_FALSE(source->IsDragInProgress());
    Mouse(source, QEvent::MouseButtonRelease, QPoint(24, 12));

    // A press below the last entry drags the last one.
    auto* shortList = Make<cRecordingDragListbox>(3);
    shortList->mDragEnabled = true;
    // Three entries of 40 pixels end at 120, so y 150 touches none of them, yet the stroke still
    // carries index 2.
    Mouse(shortList, QEvent::MouseButtonPress, QPoint(50, 150));
    EXPECT_EQ(shortList->GetTouchedIndex(), -1);
    Mouse(shortList, QEvent::MouseMove, QPoint(90, 150));
    // The explicit length matters: without it the leading zero byte would end the literal and
    // leave an empty array.
    EXPECT_EQ(shortList->mData, QByteArray("\x00\x02", 2));
    Mouse(shortList, QEvent::MouseButtonRelease, QPoint(90, 150));

    // Without dragging enabled, or with nothing to give, strokes only scroll.
    auto* plain = Make<cRecordingDragListbox>(40);
    Mouse(plain, QEvent::MouseButtonPress, QPoint(50, 150));
    Mouse(plain, QEvent::MouseMove, QPoint(90, 130));
    // The pointer travels 50 pixels up in all, from 150 to 100, but the offset shows just the 30
    // of this second move. The first move's 20 pixels do not scroll.
    Mouse(plain, QEvent::MouseMove, QPoint(90, 100));
    EXPECT_EQ(plain->mDrags, 0);
    EXPECT_EQ(plain->GetPixelsOffset(), 30);
    Mouse(plain, QEvent::MouseButtonRelease, QPoint(90, 100));
    auto* empty = Make<cRecordingDragListbox>(0);
    empty->mDragEnabled = true;
    Mouse(empty, QEvent::MouseButtonPress, QPoint(50, 10));
    Mouse(empty, QEvent::MouseMove, QPoint(120, 10));
    EXPECT_EQ(empty->mDrags, 0);
}

TEST_F(DragAndDropListboxTest, MarkerShowsTheInsertionBoundaryAndDropsReachTheListener)
{
    auto* target = Make<cRecordingDragListbox>(5);
    cRecordingDropListener listener;
    target->mListener = &listener;
    // The test owns the payload and passes a bare pointer to each event, so it has to outlive all
    // the sends below.
    std::unique_ptr<QMimeData> data(cDragAndDropListboxWidget::CreateDragData(300));

    struct Case { int y; int dropIndex; };
    EXPECT_TRUE(Enter(target, QPoint(50, 10), data.get()));
    EXPECT_EQ(target->GetDropIndex(), 0);
    // The index steps up between 21 and 22 pixels into an entry. So 61, which is 21 pixels into
    // entry 1, stays at 1, and 178, 18 pixels into entry 4, gives 4. At 195, 35 pixels into the
    // last of five entries, the result is 5, the position after the end.
    for (const Case& c : {Case{21, 0}, Case{22, 1}, Case{61, 1}, Case{178, 4}, Case{195, 5}}) {
        EXPECT_TRUE(Move(target, QPoint(50, c.y), data.get()));
        EXPECT_EQ(target->GetDropIndex(), c.dropIndex) << c.y;
    }
    EXPECT_TRUE(Move(target, QPoint(50, 5), data.get()));
    // The marker at index 0 spans rows -6 to 1 of the box, 8 pixels less the scroll bar wide.
    const QImage image = RenderWidget(*target);
    // Columns 2 and 183 lie near the two ends of the marker; 183 is its last column before the
    // groove at 184. The box starts 4 pixels into the rendered image, hence the added 4.
    for (int x : {2, 183}) {
        // Row 2 is the first one below the marker, so it supplies the unmarked colour to compare
        // with. That way the check needs no fixed background colour.
        const QColor under = image.pixelColor(4 + x, 4 + 2);
        for (int row : {0, 1}) {
            const QColor marked = image.pixelColor(4 + x, 4 + row);
            EXPECT_GT(marked.red() - under.red(), 150) << x << ", " << row;
            // The + 1 keeps the comparison possible where the background has no blue at all: 0 / 2
            // + 1 is 1, and a marked blue of 0 is below it.
            EXPECT_LT(marked.blue(), under.blue() / 2 + 1) << x << ", " << row;
        }
    }
    EXPECT_EQ(image.pixelColor(4 + 184, 4), image.pixelColor(4 + 184, 4 + 2)) << "the groove stays clear";

    EXPECT_TRUE(Drop(target, QPoint(50, 60), data.get()));
    ASSERT_EQ(listener.mDrops.size(), 1u);
    EXPECT_EQ(listener.mDrops[0].first, target);
    // The payload names an entry of the source list, so 300 is delivered unchanged although the
    // target holds five entries.
    EXPECT_EQ(listener.mDrops[0].second, 300);
    EXPECT_EQ(target->GetDropIndex(), -1);

    // Data that is not exactly two bytes is refused, with a log.
    ExpectError("Refused a list entry drop of 3 bytes");
    QMimeData wrong;
    wrong.setData("text/plain", QByteArray("abc"));
    // The previous drop ended that drag, so a new enter is needed before this drop can be
    // delivered.
    Enter(target, QPoint(50, 60), &wrong);
    EXPECT_FALSE(Drop(target, QPoint(50, 60), &wrong));
    EXPECT_EQ(listener.mDrops.size(), 1u);
    EXPECT_EQ(target->GetDropIndex(), -1);
    ExpectError("Refused a list entry drop of 0 bytes");
    QMimeData none;
    none.setText(QString());
    Enter(target, QPoint(50, 60), &none);
    EXPECT_FALSE(Drop(target, QPoint(50, 60), &none));
}

TEST_F(DragAndDropListboxTest, ListsRefuseDropsWithoutAListenerAndFromThemselves)
{
    auto* target = Make<cRecordingDragListbox>(5);
    std::unique_ptr<QMimeData> data(cDragAndDropListboxWidget::CreateDragData(1));
    // A list without a listener still accepts the enter and shows its marker; the refusal comes at
    // the drop.
    EXPECT_TRUE(Enter(target, QPoint(50, 50), data.get()));
    EXPECT_EQ(target->GetDropIndex(), 1) << "the marker shows all the same";
    Leave(target);
    EXPECT_EQ(target->GetDropIndex(), -1);
    Enter(target, QPoint(50, 50), data.get());
    EXPECT_FALSE(Drop(target, QPoint(50, 50), data.get()));
    EXPECT_EQ(target->GetDropIndex(), -1) << "no marker is left behind";

    // Its own entry dragged over the source: no marker, no drop.
    cRecordingDropListener listener;
    auto* source = Make<cRecordingDragListbox>(5);
    source->mListener = &listener;
    source->mDragEnabled = true;
    // Both flags start as true, so a false at the end proves that the callback ran and was
    // refused.
    bool entered = true;
    bool dropped = true;
    // Captures locals by reference, which holds because the callback runs within the mouse move
    // sent below.
    source->mDuringDrag = [&](QDrag* drag) {
        entered = Enter(source, QPoint(50, 100), drag->mimeData());
        Move(source, QPoint(50, 120), drag->mimeData());
        dropped = Drop(source, QPoint(50, 120), drag->mimeData());
    };
    Mouse(source, QEvent::MouseButtonPress, QPoint(50, 10));
    Mouse(source, QEvent::MouseMove, QPoint(100, 10));
    // Stops the test if no drag ran, since the flags would then say nothing about refusal.
    ASSERT_EQ(source->mDrags, 1);
    EXPECT_FALSE(entered);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(source->GetDropIndex(), -1);
    EXPECT_TRUE(listener.mDrops.empty());
}

TEST_F(DragAndDropListboxTest, RebuildKeepsTheScrollPosition)
{
    auto* listbox = Make<cRecordingDragListbox>(50);
    // Entry 7 spans rows 280 to 319, above the requested offset of 640. The given offset wins; the
    // list does not scroll back to show the selection.
    listbox->SetSelectedIndex(7, 640);
    EXPECT_EQ(listbox->GetSelectedIndex(), 7);
    EXPECT_EQ(listbox->GetPixelsOffset(), 640);
    listbox->SetSelectedIndex(7, 99999);
    EXPECT_EQ(listbox->GetPixelsOffset(), listbox->GetMaxPixelsOffset()) << "limited to the list";
    listbox->SetDropIndex(3);
    EXPECT_EQ(listbox->GetDropIndex(), 3);
}

} // namespace
