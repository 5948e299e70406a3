// The places of a custom meter row dragged through the real framework: gaps
// refusing their neighbours and (when told) other rows, swaps and moves, the
// red mark of a strip about to leave the page, and the signals the row hears.
#include "ChannelStripsFixture.h"
#include "DragHarness.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QSignalSpy>

namespace {

// Lays out rows of real places on the harness form, drags between them with synthetic mouse events
// and reads back keys, overlays and signals. A place is either a strip or a gap, and a drop can
// turn one into the other, so the tests keep watching the same objects through a drag. Places must
// be registered with the framework, as receivers and as sources, before a drag can involve them.
// Where a refusal or a single drop is the point, the place's own methods are called directly
// instead.
class MeterStripDropTargetTest : public cChannelStripsDragTest
{
protected:
    // A row as the editor lays it out: gap, strip, gap, strip, gap, with the
    // given keys for the strips.
    QList<cMeterStripDropReceiver*> Row(int row, sChannelStripKey a, sChannelStripKey b)
    {
        QList<cMeterStripDropReceiver*> places{new cMeterStripDropReceiver(mHarness->Form()),
                                               new cMeterStripDropReceiver(a, mHarness->Form()),
                                               new cMeterStripDropReceiver(mHarness->Form()),
                                               new cMeterStripDropReceiver(b, mHarness->Form()),
                                               new cMeterStripDropReceiver(mHarness->Form())};
        // Places are set side by side with 2 pixels between them. With gaps of 20 and strips of 27
        // they start at 0, 22, 51, 73 and 102.
        int x = 0;
        for (int i = 0; i < places.size(); ++i) {
            cMeterStripDropReceiver* place = places[i];
            // Row and index are set by hand here; a gap is a neighbour of the strips whose index
            // in the same row differs from its own by one.
            place->mRow = row;
            place->mIndex = i;
            // A new gap counts as an end strip with no limit on its width; clearing that caps it
            // at 20, the width it is given below.
            if (place->IsEmpty())
                place->SetEndStrip(false, cMeterStripDropReceiver::eOverlayLeft);
            place->resize(place->IsEmpty() ? 20 : place->minimumWidth(), place->minimumHeight());
            place->move(x, 10 + row * 150);
            x += place->width() + 2;
            place->show();
            mHarness->Framework().RegisterReceiver(place);
            mHarness->Framework().RegisterSource(place);
        }
        QApplication::processEvents();
        // Comes after the moves, the shows and the event processing, so the framework takes the
        // places' final positions.
        mHarness->Framework().UpdateReceiverGeometry();
        return places;
    }

};

TEST_F(MeterStripDropTargetTest, PlacesAreSizedByKind)
{
    cMeterStripDropReceiver strip(Key(1, 0));
    EXPECT_FALSE(strip.IsEmpty());
    EXPECT_EQ(strip.GetTile()->GetWidth(), 27);
    EXPECT_EQ(strip.size(), strip.GetTile()->size());
    EXPECT_EQ(strip.minimumSize(), strip.maximumSize());
    EXPECT_TRUE(strip.IsDraggable());
    cMeterStripDropReceiver gap;
    EXPECT_TRUE(gap.IsEmpty());
    // A gap starts as an end strip, which may grow up to Qt's largest widget size, until
    // SetEndStrip takes that away.
    EXPECT_TRUE(gap.IsEndStrip());
    EXPECT_FALSE(gap.IsDraggable());
    EXPECT_FALSE(gap.GetTile()->isVisibleTo(&gap));
    EXPECT_EQ(gap.minimumSize(), QSize(10, 98));
    EXPECT_EQ(gap.maximumWidth(), 16777215);
    gap.SetEndStrip(false, cMeterStripDropReceiver::eOverlayRight);
    EXPECT_EQ(gap.maximumWidth(), 20);
    gap.resize(20, 98);
    gap.SetFixedSize();
    // The mark is held to the right edge: 27 wide on a gap of 20, it starts at -7 and sticks out
    // on the left.
    EXPECT_EQ(gap.GetOverlay()->pos(), QPoint(20 - 27, 0));
}

TEST_F(MeterStripDropTargetTest, DropsBySourceAndTarget)
{
    struct sCase {
        const char* what;
        int fromRow, from; // place dragged
        int ontoRow, onto; // place dropped on, -1 for nowhere
        bool acceptsOtherRows;
        QList<sChannelStripKey> row0, row1; // strip keys afterwards, places 1 and 3
        bool filled;   // the gap dropped on became a strip (EmptyFilled once)
        bool removed;  // StripRemoved from the dragged place
        bool refused = false;
    };
    const sChannelStripKey a = Key(1, 0), b = Key(1, 2), c = Key(4, 0), d = Key(13, 1);
    // Places count from 0 in a row, with gaps at 0, 2 and 4 and strips at 1 and 3. Strip 1 is
    // therefore refused by gaps 0 and 2 but moves into 4. The swap with row 1 is run with other
    // rows refused, which shows that the setting holds for gaps and not for strips.
    const sCase cases[] = {
        {"A onto B swaps", 0, 1, 0, 3, true, {b, a}, {c, d}, false, false},
        {"A into the gap beside it: refused", 0, 1, 0, 2, true, {a, b}, {c, d}, false, false, true},
        {"A into the gap beside it on the left: refused", 0, 1, 0, 0, true, {a, b}, {c, d}, false, false, true},
        {"A into the far gap moves it", 0, 1, 0, 4, true, {{}, b}, {c, d}, true, false},
        {"into another row's gap when it takes them", 0, 1, 1, 2, true, {{}, b}, {c, d}, true, false},
        {"not into another row's gap that refuses them", 0, 1, 1, 2, false, {a, b}, {c, d}, false, false, true},
        {"onto another row's strip: swap", 0, 3, 1, 1, false, {a, c}, {b, d}, false, false},
        {"out to nowhere: removed", 0, 3, -1, -1, true, {a, {}}, {c, d}, false, true},
    };
    for (const sCase& t : cases) {
        SCOPED_TRACE(t.what);
        // Both rows are built afresh for each case, since a drag changes keys and can turn a gap
        // into a strip.
        QList<QList<cMeterStripDropReceiver*>> rows{Row(0, a, b), Row(1, c, d)};
        // Only row 1 gets the setting, as the drags between rows all end there.
        for (auto* place : rows[1])
            place->mAcceptsOtherRows = t.acceptsOtherRows;
        cMeterStripDropReceiver* from = rows[t.fromRow][t.from];
        cMeterStripDropReceiver* onto = t.onto < 0 ? nullptr : rows[t.ontoRow][t.onto];
        // The spies must be in place before the drag, because the signals come while it runs.
        QSignalSpy removed(from, &cMeterStripDropReceiver::StripRemoved);
        std::unique_ptr<QSignalSpy> filled, changed;
        if (onto) {
            filled = std::make_unique<QSignalSpy>(onto, &cMeterStripDropReceiver::EmptyFilled);
            changed = std::make_unique<QSignalSpy>(onto, &cMeterStripDropReceiver::StateChanged);
        }
        // Has to be read before the drag: a gap that is filled no longer reports itself empty.
        const bool wasGap = onto && onto->IsEmpty();
        if (onto && t.refused) {
            // Refused: the framework never picks the place, and the place
            // itself neither marks nor takes the strip when asked.
            EXPECT_FALSE(onto->AcceptsDrop(from));
            onto->HoverEnter(from);
            EXPECT_FALSE(onto->GetOverlay()->isVisible());
            onto->DropAction(from);
        } else if (onto)
            mHarness->Drag(from, onto);
        else
            mHarness->Drag(from, mHarness->Nowhere());
        // The dragged place stays where it was and holds a blank key once its strip has moved away
        // or been removed.
        EXPECT_EQ(rows[0][1]->GetChannelStripKey(), t.row0[0]);
        EXPECT_EQ(rows[0][3]->GetChannelStripKey(), t.row0[1]);
        EXPECT_EQ(rows[1][1]->GetChannelStripKey(), t.row1[0]);
        EXPECT_EQ(rows[1][3]->GetChannelStripKey(), t.row1[1]);
        if (onto) {
            EXPECT_EQ(filled->count(), t.filled ? 1 : 0);
            // A strip dropped on stays a strip, and a gap stays a gap unless the case fills it.
            EXPECT_EQ(onto->IsEmpty(), wasGap && !t.filled);
            if (t.filled) {
                EXPECT_EQ(onto->GetChannelStripKey(), from == rows[0][1] ? a : b);
                EXPECT_EQ(changed->count(), 1);
                // The filled gap gives up its width of 20 and takes the size of its new tile.
                EXPECT_EQ(onto->size(), onto->GetTile()->size());
            }
        }
        EXPECT_EQ(removed.count(), t.removed ? 1 : 0);
        // The framework lets go of its receivers before the places are deleted, so it is not left
        // pointing at dead widgets.
        mHarness->Framework().ClearReceivers();
        for (auto& row : rows)
            qDeleteAll(row);
        Flush();
    }
}

TEST_F(MeterStripDropTargetTest, HoverMarksAndTheRedMarkOfLeaving)
{
    QList<cMeterStripDropReceiver*> row = Row(0, Key(1, 0), Key(1, 2));
    // Over the neighbouring gap: the gap shows no mark.
    mHarness->Drag(row[1], row[2], false);
    EXPECT_FALSE(row[2]->GetOverlay()->isVisible());
    // Over the far gap: the gap is marked, the source is not.
    cDragHarness::Send(row[1], QEvent::MouseMove, cDragHarness::Centre(row[4]));
    EXPECT_TRUE(row[4]->GetOverlay()->isVisible());
    // The mark over a target is half transparent, with alpha 130, while the mark of a strip about
    // to leave has 255.
    EXPECT_EQ(row[4]->GetOverlay()->GetColour(), QColor(255, 0, 0, 130));
    EXPECT_EQ(row[4]->GetOverlay()->pos().x(), 0);
    // The same dragged copy is followed from here on; its icon changes with what lies under the
    // finger, and it is last read before the release.
    auto* copy = qobject_cast<cChannelStripDraggable*>(mHarness->Framework().GetDraggedWidget());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetIconKey(), "SWAP");
    // Over nothing: the source is marked opaque red, the copy shows the bin.
    cDragHarness::Send(row[1], QEvent::MouseMove, mHarness->Nowhere());
    EXPECT_FALSE(row[4]->GetOverlay()->isVisible());
    EXPECT_TRUE(row[1]->GetOverlay()->isVisible());
    EXPECT_EQ(row[1]->GetOverlay()->GetColour(), QColor(255, 0, 0, 255));
    EXPECT_EQ(copy->GetIconKey(), "DELETE_LIST");
    // Back over a target the mark goes.
    cDragHarness::Send(row[1], QEvent::MouseMove, cDragHarness::Centre(row[3]));
    EXPECT_FALSE(row[1]->GetOverlay()->isVisible());
    // Mouse events keep going to the widget first pressed, even with the finger over another
    // place, so the release is sent to row[1] too.
    cDragHarness::Send(row[1], QEvent::MouseButtonRelease, cDragHarness::Centre(row[3]));
    EXPECT_EQ(row[1]->GetChannelStripKey(), Key(1, 2));
    EXPECT_EQ(row[3]->GetChannelStripKey(), Key(1, 0));
    Flush();
}

TEST_F(MeterStripDropTargetTest, AStripOfTheKeyAPlaceHoldsChangesNothing)
{
    cMeterStripDropReceiver strip(Key(1, 4));
    QSignalSpy changed(&strip, &cMeterStripDropReceiver::StateChanged);
    cChannelStripWidget* tile = strip.GetTile();
    cChannelStripDragSource same(Key(1, 4), 0);
    strip.DropAction(&same);
    EXPECT_EQ(changed.count(), 0);
    // An unchanged tile pointer shows that the tile was not rebuilt, which the missing signal
    // alone would not prove.
    EXPECT_EQ(strip.GetTile(), tile);
    cChannelStripDragSource other(Key(1, 9), 0);
    strip.DropAction(&other);
    // The spy has run since before the first drop, so a count of 1 covers both drops together.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(strip.GetChannelStripKey(), Key(1, 9));
    Flush();
}

TEST_F(MeterStripDropTargetTest, AnOutOfRangeTypeIsLoggedAndUsed)
{
    cMeterStripDropReceiver gap;
    cChannelStripDragSource source(Key(1, 0), 0);
    AllowError("Recreating invalid strip (18)");
    AllowError("Creating channel strip with invalid type 18");
    // The source starts out valid and is then rebuilt with type 18, so the drop meets the bad type
    // only through the source's key.
    source.RecreateStripWidget(Key(18, 0));
    ExpectError("Invalid channel strip type (NewChannelStripKey.mChannelStripType) in DropAction");
    gap.DropAction(&source);
    // The type is logged but not turned away: the gap takes the key as it is and becomes a strip.
    EXPECT_EQ(int(gap.GetChannelStripKey().mType), 18);
    EXPECT_FALSE(gap.IsEmpty());
    Flush();
}

} // namespace
