// The scrolling list: selection from both sides and its signals, entries,
// scroll limits, hit testing, finger scrolling with momentum on a hand-moved
// clock, the scroller, swipes, taps and painting of the visible entries.
#include "ListboxTestSupport.h"
#include "SignalLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include <atomic>
#include <thread>

namespace {

// Drives the list box with real Qt events sent straight to it. The helpers leave time to mNow,
// which the list box reads through the clock set in Make, so speeds and pauses are exact and do
// not depend on how fast the test runs.
class ListboxWidgetTest : public cListboxFixture
{
protected:
    // A finger stroke: press, then moves of `step` pixels every `ms`, each
    // step a move; the release follows the last move after `ms`.
    void Stroke(cListboxWidget* listbox, QPoint from, const std::vector<int>& ys, qint64 ms)
    {
        // The press happens at the current time. Only the later events move the clock, so the
        // first interval the list box sees is `ms`.
        Mouse(listbox, QEvent::MouseButtonPress, from);
        // The last y is a release, not a move: {40, 60, 80, 100} gives three moves and a release
        // at 100. A single y gives a press and a release with no move between.
        for (size_t i = 0; i < ys.size(); ++i) {
            // The clock has to move before the event goes out, because the list box asks for the
            // time while it handles the event.
            mNow += ms;
            const QPoint at(from.x(), ys[i]);
            if (i + 1 < ys.size())
                Mouse(listbox, QEvent::MouseMove, at);
            else
                Mouse(listbox, QEvent::MouseButtonRelease, at);
        }
    }
    void Wheel(cListboxWidget* listbox, QPoint angle)
    {
        // The pixel delta stays empty, so the angle is all the list box has to go by. No button is
        // held and no scroll phase is given, as with a plain mouse wheel.
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so the caller can check the offset on the next
        // line without running an event loop.
        QCoreApplication::sendEvent(listbox, &event);
    }
};

TEST_F(ListboxWidgetTest, NetworkPositionsMapToIndexesAndBack)
{
    cListboxWidget* listbox = Make(5);
    auto selections = RecordSignal(listbox, &cListboxWidget::SelectedItemChanged);
    struct Case { float position; int index; };
    const Case cases[] = {{0.0f, 0}, {0.25f, 1}, {0.26f, 2}, {0.5f, 2}, {0.75f, 3}, {0.76f, 4}, {1.0f, 4},
                          {1.5f, 4}, {-0.3f, 0}};
    // The index is ceil((n - 1) * position), limited to the list. With five entries 0.25 gives
    // exactly 1, while 0.26 gives 1.04 and so 2. 1.5 gives 6, limited to 4, and -0.3 gives -1.2,
    // limited to 0.
    for (const Case& c : cases) {
        listbox->UpdateToPos(c.position);
        EXPECT_EQ(listbox->GetSelectedIndex(), c.index) << "position " << c.position;
        EXPECT_EQ(listbox->GetTouchedIndex(), c.index);
        // Only the index is limited. The position stays outside 0..1 when it was given so, and
        // code that reads it back must allow for that.
        EXPECT_FLOAT_EQ(listbox->GetPosition(), c.position) << "the position is kept as given";
    }
    // The network's choice reaches the forms later, queued, as a change.
    EXPECT_TRUE(selections->empty());
    QCoreApplication::processEvents();
    ASSERT_FALSE(selections->empty());
    for (auto& s : *selections)
        EXPECT_TRUE(std::get<0>(s));

    // A selection on the GUI side sets the position it maps back from.
    listbox->SetSelectedIndex(2);
    // The way back is index / (n - 1), here 2 / 4. These are values that ceil maps to the same
    // index again.
    EXPECT_FLOAT_EQ(listbox->GetPosition(), 0.5f);
    listbox->SetSelectedIndex(0);
    // A relative move from entry 0: 0 + 0.5 gives ceil(4 * 0.5) = 2. It works only if
    // SetSelectedIndex(0) has reset the position as well as the index.
    listbox->UpdateToPos(listbox->GetPosition() + 0.5f);
    EXPECT_EQ(listbox->GetSelectedIndex(), 2);
}

TEST_F(ListboxWidgetTest, ASelectionOnTheNetworkThreadReachesTheFormsQueued)
{
    // Two threads use one list box here: the second writes the selection, this one reads it. The
    // signal's receiver stays on this thread, and the lambda notes for each call where it ran.
    cListboxWidget* listbox = Make(5);
    QObject form;
    std::vector<std::pair<bool, bool>> seen;  // (changed, on the GUI thread)
    // `form` is the context object of the connection, so Qt runs the lambda on the thread `form`
    // lives on, even when the signal is emitted elsewhere. Without it the lambda would run on the
    // emitting thread and `seen` would be shared without a lock.
    QObject::connect(listbox, &cListboxWidget::SelectedItemChanged, &form, [&seen, &form](bool changed) {
        seen.push_back({changed, QThread::currentThread() == form.thread()});
    });
    std::atomic<int> readsWhileWriting{0};
    // The positions run through 0, 0.25, 0.5, 0.75 and 1, so the index keeps changing. The two
    // writes after the loop fix the end state: entry 2, then entry 4.
    std::thread network([listbox] {
        for (int i = 0; i < 2000; ++i)
            listbox->UpdateToPos((i % 5) / 4.0f);
        listbox->UpdateToPos(0.5f);
        listbox->SetSelectedIndex(4);
    });
    // The GUI thread reads index and position whole while the network writes them.
    while (readsWhileWriting < 2000) {
        // Index and position are read one after the other, and a write may fall between them. So
        // each is checked against its own range and not against the other. -1 is allowed because
        // the first read may come before the first write.
        const int index = listbox->GetSelectedIndex();
        const float position = listbox->GetPosition();
        EXPECT_TRUE(index >= -1 && index <= 4);
        EXPECT_TRUE(position >= 0.0f && position <= 1.0f);
        ++readsWhileWriting;
    }
    // The thread has to end before the final state is checked. join does not run this thread's
    // event loop, so the queued announcements are still waiting and `seen` must be empty.
    network.join();
    EXPECT_EQ(listbox->GetSelectedIndex(), 4);
    EXPECT_FLOAT_EQ(listbox->GetPosition(), 1.0f);
    EXPECT_TRUE(seen.empty()) << "nothing reaches the form on the network's thread";
    QCoreApplication::processEvents();
    ASSERT_FALSE(seen.empty());
    // The last write moves the selection from entry 2 to entry 4, so the last announcement has to
    // report a change.
    EXPECT_TRUE(seen.back().first);
    for (auto& s : seen)
        EXPECT_TRUE(s.second);
}

TEST_F(ListboxWidgetTest, EmptyListSelectsNothingFromEitherSide)
{
    cListboxWidget* listbox = Make(0);
    for (float position : {0.0f, 0.4f, 1.0f}) {
        listbox->UpdateToPos(position);
        EXPECT_EQ(listbox->GetSelectedIndex(), -1) << position;
    }
    // Recording starts after the position updates and no events are processed before the count is
    // checked, so the one signal expected below comes from SetSelectedIndex. It is sent even
    // though nothing could be selected, with false for "not changed".
    auto selections = RecordSignal(listbox, &cListboxWidget::SelectedItemChanged);
    listbox->SetSelectedIndex(0);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);
    ASSERT_EQ(selections->size(), 1u);
    EXPECT_FALSE(std::get<0>(selections->front()));
    EXPECT_EQ(listbox->GetSelectedItem(), nullptr);
    EXPECT_EQ(listbox->GetSelectedItemDescription(), "");
    // Asking for the last entry when the location is beyond the list still gives -1 here, as there
    // is no last entry to fall back on.
    EXPECT_EQ(listbox->GetIndexOfItemAtLoaction(10, false, true), -1);

    // Presses, moves, wheel and releases are ignored.
    auto clicks = RecordSignal(listbox, &cListboxWidget::ItemClicked);
    // The signal belongs to the base class, so the pointer is cast to that class to match the
    // signal's type.
    auto dragging = RecordSignal(static_cast<cUserControl*>(listbox), &cUserControl::DraggingChanged);
    Stroke(listbox, QPoint(50, 20), {60, 100, 140}, 10);
    Wheel(listbox, QPoint(0, -120));
    EXPECT_TRUE(clicks->empty());
    EXPECT_TRUE(dragging->empty());
    EXPECT_EQ(listbox->GetPixelsOffset(), 0);

    // The box shows its fill and groove only.
    const QImage image = RenderWidget(*listbox);
    // The groove rectangle is in the box's own coordinates, while the picture is of the whole list
    // box. The 4 added to x below is the box's offset in it.
    const QRect groove = listbox->GetListboxBoxWidget()->GetGrooveRect();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 0, 0));
    EXPECT_NE(image.pixelColor(4 + groove.x() + 2, 40), QColor(0, 0, 0)) << "the groove's picture";
}

TEST_F(ListboxWidgetTest, SelectionSignalsAndLimits)
{
    cListboxWidget* listbox = Make(5);
    auto selections = RecordSignal(listbox, &cListboxWidget::SelectedItemChanged);
    listbox->SetSelectedIndex(-1);
    listbox->SetNoSelectedItem();
    EXPECT_TRUE(selections->empty()) << "clearing an empty selection";

    listbox->SetSelectedIndex(2);
    listbox->SetSelectedIndex(2);
    // The index before was 2 and 99 is limited to 4, so this counts as a change.
    listbox->SetSelectedIndex(99);
    ASSERT_EQ(selections->size(), 3u);
    EXPECT_TRUE(std::get<0>((*selections)[0]));
    EXPECT_FALSE(std::get<0>((*selections)[1])) << "the same index again";
    EXPECT_TRUE(std::get<0>((*selections)[2]));
    EXPECT_EQ(listbox->GetSelectedIndex(), 4) << "limited to the last entry";
    EXPECT_TRUE(listbox->IsJumpToSelection());
    EXPECT_EQ(listbox->GetSelectedItemDescription(), "Entry 4");

    listbox->SetSelectedIndex(-1);
    listbox->SetNoSelectedItem();
    EXPECT_EQ(selections->size(), 3u) << "clearing never signals";
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);
    EXPECT_EQ(listbox->GetTouchedIndex(), -1);
    // The position of "nothing selected" equals that of entry 0. Only the index, -1 against 0,
    // tells the two apart.
    EXPECT_FLOAT_EQ(listbox->GetPosition(), 0.0f);

    // SetIndex limits from below as well, and always announces.
    listbox->SetIndex(-7, false);
    EXPECT_EQ(listbox->GetSelectedIndex(), 0);
    EXPECT_FALSE(listbox->IsJumpToSelection());
    listbox->SetIndex(0, true);
    // Three signals from before plus one for each SetIndex call. The first went from no selection
    // to entry 0; the second set 0 again, which is why the last one carries false.
    EXPECT_EQ(selections->size(), 5u);
    EXPECT_FALSE(std::get<0>(selections->back()));

    cAbstractListItem* third = listbox->GetItems().at(3);
    listbox->SetSelectedItem(third);
    EXPECT_EQ(listbox->GetSelectedIndex(), 3);
    // An entry that is not in the list clears the selection; it does not leave entry 3 selected.
    cTextListItem stranger("Stranger");
    listbox->SetSelectedItem(&stranger);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);

    // A changed description of the selected entry is announced; others are not.
    listbox->SetSelectedIndex(1);
    // Recording starts after the selection is made, so the count covers the two SetText calls
    // alone. Entry 2 is not selected and stays silent; entry 1 is selected and gives the one
    // signal.
    auto descriptions = RecordSignal(listbox, &cListboxWidget::SelectedItemDescriptionChanged);
    static_cast<cTextListItem*>(listbox->GetItems().at(2))->SetText("Other");
    static_cast<cTextListItem*>(listbox->GetItems().at(1))->SetText("Renamed");
    ASSERT_EQ(descriptions->size(), 1u);
    EXPECT_EQ(std::get<0>(descriptions->front()), "Renamed");
}

TEST_F(ListboxWidgetTest, EntriesCountsAndScrollLimits)
{
    cListboxWidget* listbox = Make(50);
    EXPECT_EQ(listbox->GetItemHeight(), kItemHeight);
    // Each entry takes 40 pixels including a gap of 4 below it, and the gap after the last entry
    // is not counted: 50 * 40 - 4 = 1996.
    EXPECT_EQ(listbox->GetMaxListHeight(), 50 * kItemHeight - 4);
    EXPECT_EQ(listbox->GetListboxBoxWidget()->geometry(), QRect(4, 4, 192, 192));
    // The view can scroll by what the 192 pixel box does not show: 1996 - 192 = 1804.
    EXPECT_EQ(listbox->GetMaxPixelsOffset(), 1996 - 192);
    // The scroller is 28 pixels high and so has 192 - 28 = 164 pixels to travel. One pixel of it
    // stands for 1804 / 164 = 11 pixels of the list.
    EXPECT_FLOAT_EQ(listbox->GetScrollerStep(), 1804 / float(192 - 28));

    listbox->SetPixelsOffset(1700);
    listbox->SetSelectedIndex(45);
    auto modified = RecordSignal(listbox, &cListboxWidget::ListModified);
    // Shrinking the list pulls the view back within it; the selection stays.
    QList<cAbstractListItem*> items = listbox->GetItems();
    // `items` is a copy of the list, so its indexes stay valid while the list box loses entries.
    // Entries 49 down to 10 go, 40 in all, which leaves 10.
    for (int i = 49; i >= 10; --i)
        listbox->RemoveItemLater(items.at(i));
    EXPECT_TRUE(modified->empty()) << "the later removals are silent";
    // RemoveItemLater does not announce anything, so a run of removals has to end with this call.
    // Ten entries are 396 pixels high, so the offset of 1700 comes back to 396 - 192 = 204.
    listbox->ListHasModified();
    EXPECT_EQ(modified->size(), 1u);
    EXPECT_EQ(listbox->GetItemCount(), 10);
    EXPECT_EQ(listbox->GetPixelsOffset(), 396 - 192);
    // The index is not limited again when the list shrinks. Code that uses it after removals has
    // to allow for an index past the end, as GetSelectedItem does by returning null.
    EXPECT_EQ(listbox->GetSelectedIndex(), 45);
    EXPECT_EQ(listbox->GetSelectedItem(), nullptr) << "a selection past the end finds no entry";

    cTextListItem absent("Absent");
    EXPECT_EQ(listbox->RemoveItem(&absent), nullptr);
    EXPECT_EQ(modified->size(), 2u) << "announced all the same";
    listbox->RemoveItem(QString("Entry 3"));
    EXPECT_FALSE(listbox->ContainsItem(QString("Entry 3")));
    EXPECT_EQ(listbox->GetItemCount(), 9);
    listbox->RemoveItem(QString("Nowhere"));
    EXPECT_EQ(listbox->GetItemCount(), 9);

    listbox->RemoveAllItems();
    EXPECT_EQ(listbox->GetItemCount(), 0);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);
    EXPECT_EQ(listbox->GetPixelsOffset(), 0);
    // The height formula gives 0 * 40 - 4 for an empty list, so callers must cope with a negative
    // height.
    EXPECT_EQ(listbox->GetMaxListHeight(), -4);
    QPointer<cAbstractListItem> removed(items.at(0));
    EXPECT_FALSE(removed.isNull()) << "removed, not deleted";

    // Inverted: new entries go first and the selection keeps its index.
    listbox->SetInverted(true);
    listbox->AddItem(QString("A"));
    listbox->SetSelectedIndex(0);
    listbox->AddItem(QString("B"));
    listbox->AddItem(QString("C"));
    // Each entry went in at the front, so the order is C, B, A. The selected index stays 0 and
    // therefore now names C, although A was selected.
    EXPECT_EQ(listbox->GetItemDescriptionAtIndex(0), "C");
    EXPECT_EQ(listbox->GetItemDescriptionAtIndex(2), "A");
    EXPECT_EQ(listbox->GetItemDescriptionAtIndex(3), "");
    EXPECT_EQ(listbox->GetSelectedIndex(), 0);

    // Entries made from texts die with the list box, though not its children.
    EXPECT_EQ(removed->parent(), listbox->GetItemOwner());
    EXPECT_EQ(listbox->GetItemOwner()->parent(), listbox);
    // This deletes the list box, and with it the item owner and the entries below that. `listbox`
    // and the pointers in `items` are invalid from here on; the QPointer may still be asked
    // because it turns null by itself.
    mOwned.clear();
    EXPECT_TRUE(removed.isNull());
}

TEST_F(ListboxWidgetTest, HitTestingAtTheEdges)
{
    cListboxWidget* listbox = Make(5, QSize(200, 100));
    struct Case { int y; bool invalidIfBeyond, lastIfBeyond; int index; };
    // The results follow (y + offset - 2) / 40, cut towards zero. 41 gives 39 / 40 = 0 and 42
    // gives 40 / 40 = 1. Cutting towards zero makes -37 (-39 / 40) still entry 0, and -38 (-40 /
    // 40) the first value before the list. Beyond the end, with neither flag set, the result is
    // the entry count, 5, which is no valid index.
    const Case cases[] = {
        {0, true, false, 0},    {41, true, false, 0},   {42, true, false, 1},  {-37, true, false, 0},
        {-38, true, false, -1}, {-80, true, false, -1}, {-80, false, false, 0}, {400, true, false, -1},
        {400, false, true, 4},  {400, false, false, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listbox->GetIndexOfItemAtLoaction(c.y, c.invalidIfBeyond, c.lastIfBeyond), c.index) << c.y;
    listbox->SetPixelsOffset(60);
    // The offset is added before dividing: (0 + 60 - 2) / 40 = 1.
    EXPECT_EQ(listbox->GetIndexOfItemAtLoaction(0, true, false), 1);
}

TEST_F(ListboxWidgetTest, TapSelectsAndSlidesIntoViewWhileSetSelectedIndexJumps)
{
    cListboxWidget* listbox = Make(50);
    auto selections = RecordSignal(listbox, &cListboxWidget::SelectedItemChanged);
    auto clicks = RecordSignal(listbox, &cListboxWidget::ItemClicked);
    auto requests = RecordSignal(static_cast<cUserControl*>(listbox), &cUserControl::ConnectionRequested);
    // One unit of wheel angle is one pixel, and a negative angle scrolls towards the end.
    Wheel(listbox, QPoint(0, -1000));
    EXPECT_EQ(listbox->GetPixelsOffset(), 1000);
    Wheel(listbox, QPoint(-500, 100)) /* sideways: ignored */;
    EXPECT_EQ(listbox->GetPixelsOffset(), 1000);

    // (48 - 2 + 1000 - 2) / 40 = 26.
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(60, 48));
    // The press only marks the entry as touched. The selection follows on release, so a press that
    // becomes a stroke can still leave it alone.
    EXPECT_EQ(listbox->GetTouchedIndex(), 26);
    EXPECT_EQ(requests->size(), 1u) << "touching asks for the rotary";
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(60, 48));
    EXPECT_EQ(listbox->GetSelectedIndex(), 26);
    ASSERT_EQ(selections->size(), 1u);
    EXPECT_TRUE(std::get<0>(selections->front()));
    EXPECT_EQ(clicks->size(), 1u);
    EXPECT_FLOAT_EQ(listbox->GetPosition(), 26 / 49.0f);
    // Selecting does not move the view; UpdateLocation does. After a tap it starts the animation,
    // after SetSelectedIndex it sets the offset directly.
    listbox->UpdateLocation();
    EXPECT_EQ(listbox->GetOffsetAnimation()->state(), QAbstractAnimation::Running);
    // The target puts the middle of the entry in the middle of the box: 1040 + 20 - 96 = 964,
    // where 96 is half of 192.
    EXPECT_EQ(listbox->GetOffsetAnimation()->endValue().toInt(), 26 * 40 + 20 - 96);
    EXPECT_EQ(listbox->GetPixelsOffset(), 1000) << "still where it was: the offset slides";

    listbox->SetSelectedIndex(40);
    listbox->UpdateLocation();
    EXPECT_EQ(listbox->GetOffsetAnimation()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(listbox->GetPixelsOffset(), 40 * 40 + 20 - 96);
    // Centring entry 49 would need 1960 + 20 - 96 = 1884, more than the largest offset of 1804.
    listbox->SetSelectedIndex(49);
    listbox->UpdateLocation();
    EXPECT_EQ(listbox->GetPixelsOffset(), listbox->GetMaxPixelsOffset()) << "limited at the end";

    // A release outside the list box is no tap.
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(60, 48));
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(60, 205));
    EXPECT_EQ(clicks->size(), 1u);
    EXPECT_EQ(listbox->GetSelectedIndex(), 49);
    // Without a tap the touched entry goes back to the selected one, so no other entry stays
    // marked.
    EXPECT_EQ(listbox->GetTouchedIndex(), 49);

    // A list that takes no selection takes no tap.
    listbox->SetNonSelectable(true);
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(60, 48));
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(60, 48));
    EXPECT_EQ(clicks->size(), 1u);
    EXPECT_EQ(listbox->GetSelectedIndex(), 49);
}

TEST_F(ListboxWidgetTest, AFlingOfFortyTravels247PixelsIn13Ticks)
{
    cListboxWidget* listbox = Make(50);
    auto dragging = RecordSignal(static_cast<cUserControl*>(listbox), &cUserControl::DraggingChanged);
    // Press at 180, the stroke starts past 10 pixels, then 20 pixels per 10 ms upwards.
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(60, 180));
    Mouse(listbox, QEvent::MouseMove, QPoint(60, 169));
    EXPECT_TRUE(listbox->IsDragging());
    EXPECT_EQ(listbox->GetPixelsOffset(), 0) << "the start of the stroke does not scroll";
    // Four moves, at 149, 129, 109 and 89, each scroll 20 pixels and leave one speed sample. The
    // 11 pixels from 180 to 169 were used up by starting the stroke.
    for (int y = 149; y >= 89; y -= 20) {
        mNow += 10;
        Mouse(listbox, QEvent::MouseMove, QPoint(60, y));
    }
    EXPECT_EQ(listbox->GetPixelsOffset(), 80);
    EXPECT_EQ(listbox->GetVelocityCache().size(), 4);
    mNow += 10;
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(60, 69));
    EXPECT_FALSE(listbox->IsDragging());
    ASSERT_EQ(dragging->size(), 2u);
    EXPECT_DOUBLE_EQ(listbox->GetVelocity(), 40.0) << "80 pixels per tick, limited";
    EXPECT_TRUE(listbox->GetDecelerationTimer()->isActive());
    EXPECT_EQ(listbox->GetPixelsOffset(), 80) << "the release itself does not move a fling";

    // The ticks are called by hand. No event loop runs here, so the real timer cannot add ticks of
    // its own and the distance is the same on each run.
    for (int tick = 0; tick < 13; ++tick)
        listbox->DecelerationTimeout();
    EXPECT_EQ(listbox->GetPixelsOffset(), 80 + 247);
    EXPECT_TRUE(listbox->GetDecelerationTimer()->isActive());
    // The 14th tick has no whole pixel left to move, and it is the one that stops the timer.
    listbox->DecelerationTimeout();
    EXPECT_EQ(listbox->GetPixelsOffset(), 80 + 247);
    EXPECT_FALSE(listbox->GetDecelerationTimer()->isActive());

    // Towards the start, a fling stops at the top.
    listbox->SetPixelsOffset(100);
    // The move to 40 starts the stroke, 60 and 80 scroll back 20 pixels each, and 100 is the
    // release that starts the fling. That leaves 100 - 40 = 60, with a negative speed for the way
    // to the start.
    Stroke(listbox, QPoint(60, 20), {40, 60, 80, 100}, 10);
    EXPECT_DOUBLE_EQ(listbox->GetVelocity(), -40.0);
    const int before = listbox->GetPixelsOffset();
    EXPECT_EQ(before, 100 - 40);
    for (int tick = 0; tick < 20; ++tick)
        listbox->DecelerationTimeout();
    EXPECT_EQ(listbox->GetPixelsOffset(), 0);
    EXPECT_FALSE(listbox->GetDecelerationTimer()->isActive());
}

TEST_F(ListboxWidgetTest, SamplesThatDoNotFling)
{
    // Each move is the time in ms since the event before it, then its y. cacheAtRelease is the
    // number of samples held after the release, which may add one itself: in the third case two
    // moves and the release make 3. In the first case 39 pixels in 2 ms is 19.5 px/ms, so nothing
    // is kept.
    struct Case { const char* what; std::vector<std::pair<qint64, int>> moves; int releaseY; qint64 releaseAfter;
                  int cacheAtRelease; };
    // Each stroke presses at y 180, starts at 169 and moves on.
    const Case cases[] = {
        {"faster than 12 px/ms is dropped", {{2, 130}, {2, 100}}, 70, 2, 0},
        {"a pause of more than 200 ms empties the samples", {{10, 150}, {10, 130}, {201, 125}}, 125, 0, 0},
        {"under 10 pixels of travel from the start", {{10, 165}, {10, 162}}, 161, 10, 3},
    };
    for (const Case& c : cases) {
        cListboxWidget* listbox = Make(50);
        Mouse(listbox, QEvent::MouseButtonPress, QPoint(60, 180));
        Mouse(listbox, QEvent::MouseMove, QPoint(60, 169));
        for (auto& move : c.moves) {
            mNow += move.first;
            Mouse(listbox, QEvent::MouseMove, QPoint(60, move.second));
        }
        mNow += c.releaseAfter;
        const int lastY = c.moves.back().second;
        const int offsetBefore = listbox->GetPixelsOffset();
        Mouse(listbox, QEvent::MouseButtonRelease, QPoint(60, c.releaseY));
        EXPECT_EQ(listbox->GetVelocityCache().size(), c.cacheAtRelease) << c.what;
        EXPECT_EQ(listbox->GetVelocity(), 0.0) << c.what;
        EXPECT_FALSE(listbox->GetDecelerationTimer()->isActive()) << c.what;
        // Without a fling the release scrolls the rest of the way itself. In the first case it
        // goes from 100 to 70, which adds 30 pixels.
        EXPECT_EQ(listbox->GetPixelsOffset(), offsetBefore + lastY - c.releaseY) << c.what << ": the last move applies";
        // The whole scroll is measured from 169, where the stroke started, not from the press at
        // 180.
        EXPECT_EQ(listbox->GetPixelsOffset(), 169 - c.releaseY) << c.what;
    }
}

TEST_F(ListboxWidgetTest, StrokesThatNeverScroll)
{
    cListboxWidget* listbox = Make(50);
    listbox->SetDetectHorizontalSwipes(true);
    auto left = RecordSignal(listbox, &cListboxWidget::SwipeLeft);
    auto right = RecordSignal(listbox, &cListboxWidget::SwipeRight);
    auto selections = RecordSignal(listbox, &cListboxWidget::SelectedItemChanged);
    listbox->SetSelectedIndex(2);
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(100, 100));
    // 12 pixels to the right against 5 up makes this a swipe. The direction is settled here, so
    // the 55 pixels upwards in the next move neither scroll nor signal a second time.
    Mouse(listbox, QEvent::MouseMove, QPoint(112, 95));
    Mouse(listbox, QEvent::MouseMove, QPoint(150, 40));
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(150, 40));
    EXPECT_EQ(right->size(), 1u);
    EXPECT_TRUE(left->empty());
    EXPECT_EQ(listbox->GetPixelsOffset(), 0);
    EXPECT_FALSE(listbox->IsDragging());
    EXPECT_EQ(listbox->GetTouchedIndex(), 2) << "a swipe leaves the selection touched";
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(100, 100));
    Mouse(listbox, QEvent::MouseMove, QPoint(85, 100));
    // The swipe is signalled by the move that passes the limit, before the finger is lifted.
    EXPECT_EQ(left->size(), 1u);
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(85, 100));

    // Leaving the list box far before the stroke starts never scrolls.
    listbox->SetDetectHorizontalSwipes(false);
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(100, 100));
    Mouse(listbox, QEvent::MouseMove, QPoint(-10, 100));
    Mouse(listbox, QEvent::MouseMove, QPoint(-10, 20));
    EXPECT_FALSE(listbox->IsDragging());
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(-10, 20));
    EXPECT_EQ(listbox->GetPixelsOffset(), 0);
    // Just outside (by less than 10) starts it at once.
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(100, 100));
    // With swipe detection off, a sideways move can start a stroke as well. 205 is just past the
    // width of 200.
    Mouse(listbox, QEvent::MouseMove, QPoint(205, 100));
    EXPECT_TRUE(listbox->IsDragging());
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(205, 100));
    // The one signal is from SetSelectedIndex(2) at the top of the test.
    EXPECT_EQ(selections->size(), 1u) << "none of these strokes selected anything";
}

TEST_F(ListboxWidgetTest, ScrollerAppearsOnlyForALongListAndDragsTheView)
{
    // Four entries are 4 * 40 - 4 = 156 pixels high and fit into the 192 of the box, so there is
    // nothing to scroll.
    cListboxWidget* fits = Make(4);
    EXPECT_TRUE(fits->GetListboxBoxWidget()->GetScrollerRect().isNull());
    Mouse(fits, QEvent::MouseButtonPress, QPoint(196, 10));
    EXPECT_EQ(fits->GetTouchedIndex(), 0) << "where a scroller would be, an entry is hit";
    Mouse(fits, QEvent::MouseButtonRelease, QPoint(196, 10));

    cListboxWidget* listbox = Make(50);
    cListboxBoxWidget* box = listbox->GetListboxBoxWidget();
    EXPECT_EQ(box->GetScrollerRect(), QRect(184, 0, 8, 28));
    // The scroller is drawn in the box, 4 pixels in: press on it and drag 41 pixels down.
    Mouse(listbox, QEvent::MouseButtonPress, QPoint(190, 10));
    // A press on the scroller must not touch the entry beneath it, or the release would select
    // that entry.
    EXPECT_EQ(listbox->GetTouchedIndex(), -1);
    Mouse(listbox, QEvent::MouseMove, QPoint(190, 51));
    // The drag counts from where the scroller was pressed: 51 - 10 = 41 pixels, each worth 11
    // pixels of the list.
    EXPECT_EQ(listbox->GetPixelsOffset(), 41 * 11);
    EXPECT_EQ(box->GetScrollerRect().top(), 41);
    // The drag goes on below the list box, and both view and scroller stop at their ends, 1804 and
    // 164.
    Mouse(listbox, QEvent::MouseMove, QPoint(190, 500));
    EXPECT_EQ(listbox->GetPixelsOffset(), listbox->GetMaxPixelsOffset());
    EXPECT_EQ(box->GetScrollerRect().top(), 192 - 28);
    auto clicks = RecordSignal(listbox, &cListboxWidget::ItemClicked);
    Mouse(listbox, QEvent::MouseButtonRelease, QPoint(190, 500));
    EXPECT_TRUE(clicks->empty());
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);
}

TEST_F(ListboxWidgetTest, PaintsTheVisibleEntriesFromTheirStatePictures)
{
    cListboxWidget* listbox = Make(50);
    listbox->SetSelectedIndex(3);
    // The jump to the selection has to be done before the offset is set. Carried out later, it
    // would replace 100 by the offset that centres entry 3, 120 + 20 - 96 = 44.
    listbox->UpdateLocation();
    listbox->SetPixelsOffset(100);
    // Finds the factory's request for a style's background and returns the colour that request was
    // painted in. Paintings are counted from 1, hence the + 1. An unknown style gives an invalid
    // colour, which the ASSERT below catches before it is compared with pixels.
    auto colourOf = [this](const char* style) {
        for (size_t i = 0; i < mFactory->mCalls.size(); ++i)
            if (mFactory->mCalls[i].mOperation == "GetListboxItemBackground" && mFactory->mCalls[i].mStyle == style)
                return cCountingGraphicsFactory::ColourOfPainting(int(i) + 1);
        return QColor();
    };
    const QColor selected = colourOf("SELECTED");
    const QColor normal = colourOf("DEFAULT");
    ASSERT_TRUE(selected.isValid() && normal.isValid());
    EXPECT_EQ(mFactory->mCalls.back().mOperation, "GetListboxSliderGroove");

    const QImage image = RenderWidget(*listbox);
    // Entry 3 spans list pixels 120..155 of its 40: at offset 100, box rows 20..55.
    EXPECT_EQ(image.pixelColor(4 + 2, 4 + 25), selected);
    // Box row 65 is list pixel 165, within entry 4's 160..195. Row 18 is pixel 118, in the gap of
    // 116..119 above entry 3.
    EXPECT_EQ(image.pixelColor(4 + 2, 4 + 65), normal) << "entry 4";
    EXPECT_EQ(image.pixelColor(4 + 2, 4 + 18), QColor(0, 0, 0)) << "the gap between entries";
    // The scroller sits 100 / 11 = 9 rows down the groove.
    const QColor scroller = image.pixelColor(4 + 188, 4 + 9 + 10);
    // The scroller covers rows 9 to 36 of the box, so 9 + 27 is its last row and row 8 is just
    // above it.
    EXPECT_EQ(scroller, image.pixelColor(4 + 188, 4 + 9 + 27));
    EXPECT_NE(scroller, image.pixelColor(4 + 188, 4 + 8));
    // Text is drawn over the entries in the styles' colour.
    bool sawText = false;
    // Box row 40 is list pixel 140, near the middle of entry 3. Where the glyphs fall depends on
    // the font, so one white pixel anywhere along the row is enough.
    for (int x = 4; x < 184 && !sawText; ++x)
        sawText = image.pixelColor(x, 4 + 40) == mWhite;
    EXPECT_TRUE(sawText);

    // With the overlay off every entry shows the default picture.
    listbox->SetDisableOverlay(true);
    EXPECT_EQ(RenderWidget(*listbox).pixelColor(4 + 2, 4 + 25), normal);
}

// A box of another subsystem: its own pictures per entry.
class cCountingBox : public cListboxBoxWidget
{
public:
    using cListboxBoxWidget::cListboxBoxWidget;
    // Notes the index and leaves the choice of picture to the base class, with both flags passed
    // on by reference so that the base class can still change them.
    QPixmap* GetPixmapForItem(UWORD index, cAbstractListItem* item, bool& selected, bool& touched) override
    {
        mAsked.push_back(index);
        return cListboxBoxWidget::GetPixmapForItem(index, item, selected, touched);
    }
    std::vector<int> mAsked;
};

TEST_F(ListboxWidgetTest, AReplacementBoxIsPaintedThroughTheListBox)
{
    cListboxWidget* listbox = Make(50);
    auto* box = new cCountingBox(listbox);
    QPointer<cListboxBoxWidget> old(listbox->GetListboxBoxWidget());
    listbox->SetListboxBoxWidget(box);
    EXPECT_EQ(box->geometry(), QRect(4, 4, 192, 192));
    // The old box is deleted later through the event queue, not inside SetListboxBoxWidget.
    // Sending the deferred deletions here makes that happen now, without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull()) << "the old box goes";
    listbox->FontSizeAdjusterChanged();
    listbox->SetPixelsOffset(100);
    listbox->UpdateLocation();
    // UpdateLocation may move the view, so the offset is set again to make sure that 100 holds
    // when the box is painted.
    listbox->SetPixelsOffset(100);
    RenderWidget(*listbox);
    // Rows 0..191 at offset 100: entries 2 to 7.
    EXPECT_EQ(box->mAsked, (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(ListboxWidgetTest, NamesAndGeometryHelpers)
{
    cListboxWidget* listbox = Make(3);
    listbox->setObjectName("Scenes");
    EXPECT_EQ(listbox->objectName(), "Scenes");
    EXPECT_EQ(listbox->GetListboxBoxWidget()->objectName(), "Scenes - ListboxBoxWidget");
    EXPECT_EQ(listbox->sizeHint(), QSize(20, 100));
    EXPECT_EQ(cListboxWidget::GetListItemMargin(), 4);
    EXPECT_EQ(listbox->GetListItemInnerRect(), QRect(4, 4, 200 - 10 - 8 - 8, 40 - 12));
    listbox->SetScrollBarOff(true);
    // Without the scroll bar the entry gains 8 pixels, 182 instead of 174, which is the width of
    // the scroller.
    EXPECT_EQ(listbox->GetListItemInnerRect(), QRect(4, 4, 200 - 18, 28));
}

} // namespace
