// The strip layout manager over real tiles: overflow into new rows, fixed
// slots with blanks, refusals, rows and their limit, spacing, meter labels,
// the empty-layout hint and the drop target slot with its warnings.
#include "ChannelStripsFixture.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

class StripLayoutManagerTest : public cChannelStripsTest
{
protected:
    // Makes a tile without a parent. It belongs to the caller until it is handed to a layout,
    // which then decides whether to keep or delete it.
    static cChannelStripWidget* Input(int n)
    {
        return new cChannelStripWidget(Key(1, n), true, true, true, true, Qt::Vertical, 27);
    }
    // Shows the layout at a size with room for its tiles, adds inputs of
    // the given numbers and lays it out; the first row.
    static cStripLayoutRow* ShowWith(cStripLayoutManager& layout, std::initializer_list<int> inputs)
    {
        layout.resize(600, 300);
        layout.show();
        for (int n : inputs)
            layout.AddStrip(Input(n));
        QApplication::processEvents();
        return layout.GetRows().first();
    }
    // A blank shows as -1, so fixed slots can be compared with their gaps included. For other
    // tiles only the channel number counts, not the type.
    static QList<int> Numbers(cStripLayoutRow* row)
    {
        QList<int> numbers;
        for (cChannelStripWidget* tile : row->GetTiles())
            numbers << (tile->IsBlank() ? -1 : tile->GetGivenKey().mNumber);
        return numbers;
    }
};
using StripLayoutManagerLargeTest = cChannelStripsTestLarge;

TEST_F(StripLayoutManagerTest, AFullRowPushesItsLastStripOnPastTheMaximum)
{
    // In the order the tests use them, the first arguments are fixed slots, places per row, the
    // maximum of rows, meter labels, keeping invalid tiles, and taking drops with block select. A
    // maximum of 0 does not stop rows from being added.
    cStripLayoutManager layout(false, 16, 2, false, false, false, false);
    QSignalSpy atMax(&layout, &cStripLayoutManager::AtMaxNumberOfRows);
    // 32 inputs fill both rows of 16 exactly, so the next insertion has to push a strip out.
    for (int i = 0; i < 32; ++i)
        layout.AddStrip(Input(i));
    ASSERT_EQ(layout.GetRows().size(), 2);
    EXPECT_EQ(atMax.last().first().toBool(), true);
    EXPECT_EQ(Numbers(layout.GetRows()[0]).size(), 16);
    EXPECT_EQ(Numbers(layout.GetRows()[1]).first(), 16);

    // The push runs through the whole chain: 100 takes place 0 and moves 15 out of row 0; 15 goes
    // to the front of row 1 and moves 31 out, and 31 gets a third row. The maximum of 2 does not
    // hold back an overflow, since that would lose a strip.
    layout.InsertStrip(Input(100), 0, 0);
    ASSERT_EQ(layout.GetRows().size(), 3);
    EXPECT_EQ(Numbers(layout.GetRows()[0]).first(), 100);
    EXPECT_EQ(Numbers(layout.GetRows()[0]).last(), 14);
    EXPECT_EQ(Numbers(layout.GetRows()[1]).first(), 15);
    EXPECT_EQ(Numbers(layout.GetRows()[1]).last(), 30);
    EXPECT_EQ(Numbers(layout.GetRows()[2]), QList<int>{31});
    EXPECT_EQ(layout.GetRows()[1]->GetNextRow(), layout.GetRows()[2]);
    EXPECT_EQ(atMax.last().first().toBool(), false);

    // Asked for, a row past the maximum is refused.
    ExpectError("Can't add rows past maximum");
    layout.AddNextRow();
    EXPECT_EQ(layout.GetRows().size(), 3);

    const QList<QList<sChannelStripKey>> keys = layout.GetAllRepresentedChannels();
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[2], QList<sChannelStripKey>{Key(1, 31)});

    layout.Clear();
    // A layout keeps at least one row. Clear goes back to a single empty one, and deleting the
    // last row changes nothing when it is the only one.
    EXPECT_EQ(layout.GetRows().size(), 1);
    EXPECT_TRUE(layout.IsEmpty());
    layout.DeleteLastRow();
    EXPECT_EQ(layout.GetRows().size(), 1);
}

TEST_F(StripLayoutManagerTest, InsertAndReplaceWriteTheRowTheyAreGiven)
{
    cStripLayoutManager layout(true, 4, 0, false, false, true, false);
    layout.AddNextRow();
    ASSERT_EQ(layout.GetRows().size(), 2);
    cStripLayoutRow* first = layout.GetRows()[0];
    cStripLayoutRow* second = layout.GetRows()[1];

    // The arguments after the key are row and place. In fixed slots the strip takes over the blank
    // at its place, so the row keeps four tiles and nothing shifts.
    layout.InsertStrip(Key(1, 6), 1, 2);
    EXPECT_EQ(Numbers(first), (QList<int>{-1, -1, -1, -1}));
    EXPECT_EQ(Numbers(second), (QList<int>{-1, -1, 6, -1}));
    layout.ReplaceStrip(Key(1, 9), 1, 3);
    EXPECT_EQ(Numbers(first), (QList<int>{-1, -1, -1, -1}));
    EXPECT_EQ(Numbers(second), (QList<int>{-1, -1, 6, 9}));
    // A channel the mixer does not have replaces nothing.
    layout.ReplaceStrip(Key(4, 2), 1, 2);
    EXPECT_EQ(Numbers(second), (QList<int>{-1, -1, 6, 9}));

    // A row that does not exist is refused, and the tile with it.
    ExpectError("Inserting a strip into row 2 of 2");
    // The QPointer shows what happens to a refused tile: the layout has taken it over and deletes
    // it at once, so the caller must not use it again.
    QPointer<cChannelStripWidget> stray = Input(3);
    layout.InsertStrip(stray.data(), 2, 0);
    EXPECT_TRUE(stray.isNull());
    VerifyAndClearErrors();
    EXPECT_EQ(layout.GetAllRepresentedChannels().size(), 2);
}

TEST_F(StripLayoutManagerTest, AtItsMaximumNoRowIsAddedAndTheLastDeletedLeavesTheChainWhole)
{
    cStripLayoutManager layout(false, 2, 2, false, false, false, false);
    QSignalSpy atMax(&layout, &cStripLayoutManager::AtMaxNumberOfRows);
    layout.AddNextRow();
    ASSERT_EQ(layout.GetRows().size(), 2);
    EXPECT_TRUE(atMax.last().first().toBool());
    ExpectError("Can't add rows past maximum");
    layout.AddNextRow();
    VerifyAndClearErrors();
    EXPECT_EQ(layout.GetRows().size(), 2);

    // The first row no longer leads to the row that went: an overflow makes
    // a new one.
    layout.DeleteLastRow();
    ASSERT_EQ(layout.GetRows().size(), 1);
    EXPECT_FALSE(atMax.last().first().toBool());
    // A link left pointing at the deleted row would send the next overflow into a destroyed
    // object.
    EXPECT_EQ(layout.GetRows()[0]->GetNextRow(), nullptr);
    // Three inputs with two places per row: the third overflows and needs a new row, linked from
    // the first.
    for (int i = 0; i < 3; ++i)
        layout.AddStrip(Input(i));
    ASSERT_EQ(layout.GetRows().size(), 2);
    EXPECT_EQ(layout.GetRows()[0]->GetNextRow(), layout.GetRows()[1]);
    EXPECT_EQ(Numbers(layout.GetRows()[1]), QList<int>{2});
}

TEST_F(StripLayoutManagerTest, ARowDeletesAStripOfALaterRowAndPointsPastItsEndAtItsLastPlace)
{
    cStripLayoutManager layout(false, 3, 0, false, false, false, false);
    // Three places per row split the five inputs into 0, 1, 2 and 3, 4.
    cStripLayoutRow* first = ShowWith(layout, {0, 1, 2, 3, 4});
    ASSERT_EQ(layout.GetRows().size(), 2);
    QPointer<cChannelStripWidget> later = layout.GetRows()[1]->GetTiles()[1];
    // The call goes to the first row although the tile, input 4, stands in the second. A row
    // passes the request along its chain when the tile is not its own.
    first->DeleteStrip(later.data());
    EXPECT_TRUE(later.isNull());
    EXPECT_EQ(Numbers(layout.GetRows()[1]), QList<int>{3});

    // Past the right end of a full row: its last place, not a fourth.
    const QRect last = first->GetTiles().last()->geometry();
    // A full row of three answers 2, its last valid index, for a point to the right of everything.
    // Left of the first tile the answer is held at 0 in the same way.
    EXPECT_EQ(first->GetIndexAtCoordinates(QPoint(last.right() + 20, last.center().y())), 2);
    EXPECT_EQ(first->GetIndexAtCoordinates(QPoint(first->GetTiles().first()->geometry().left() - 5, 0)), 0);
}

TEST_F(StripLayoutManagerTest, FixedSlotsKeepBlanksAndAddAfterTheLastStrip)
{
    cStripLayoutManager layout(true, 4, 0, false, false, true, false);
    cStripLayoutRow* row = layout.GetRows().first();
    EXPECT_EQ(Numbers(row), (QList<int>{-1, -1, -1, -1}));
    // The blanks count as tiles, so a layout with fixed slots is not empty even before the first
    // strip.
    EXPECT_FALSE(layout.IsEmpty());
    EXPECT_TRUE(row->GetTiles().first()->PaintsFrame());
    layout.AddStrip(Input(3));
    layout.AddStrip(Input(7));
    EXPECT_EQ(Numbers(row), (QList<int>{3, 7, -1, -1}));
    EXPECT_EQ(row->GetIndexOfNextAvailableSlot(), 2);
    EXPECT_EQ(row->GetIndexOfLastNonBlank(), 1);
    layout.AddStrip(Input(8));
    layout.AddStrip(Input(9));
    EXPECT_TRUE(row->LastSlotIsOccupied());
    // With the last slot taken there is no place after the last strip, and -1 says so. The next
    // strip then goes to a new row, which starts with its own blanks.
    EXPECT_EQ(row->GetIndexOfNextAvailableSlot(), -1);
    layout.AddStrip(Input(10));
    ASSERT_EQ(layout.GetRows().size(), 2);
    EXPECT_EQ(Numbers(layout.GetRows()[1]), (QList<int>{10, -1, -1, -1}));

    // Taking a strip out leaves a blank with a frame in its place.
    delete row->TakeStripAt(1, true);
    EXPECT_EQ(Numbers(row), (QList<int>{3, -1, 8, 9}));
    // Exchanging past the row's end goes on to the next row.
    delete row->ExchangeStrip(5, Input(20));
    EXPECT_EQ(Numbers(layout.GetRows()[1]), (QList<int>{10, 20, -1, -1}));
    // Past the last row the tile is dropped.
    EXPECT_EQ(layout.GetRows()[1]->ExchangeStrip(9, Input(21)), nullptr);

    // Replacing: the same key changes nothing; another replaces the tile.
    cChannelStripWidget* three = row->GetStripAtIndex(0);
    layout.ReplaceStrip(Key(1, 3), 0, 0);
    EXPECT_EQ(row->GetStripAtIndex(0), three);
    layout.ReplaceStrip(Key(1, 4), 0, 0);
    EXPECT_EQ(Numbers(row).first(), 4);
}

TEST_F(StripLayoutManagerTest, InvalidTilesAreRefusedUnlessKept)
{
    cStripLayoutManager strict(false, 8, 0, false, false, false, false);
    strict.AddStrip(Input(1));
    // No third mono aux in the worked example.
    strict.AddStrip(new cChannelStripWidget(Key(4, 2), true, true, true, true, Qt::Vertical, 27));
    strict.InsertStrip(Key(4, 2), 0, 0);
    EXPECT_EQ(Numbers(strict.GetRows().first()), QList<int>{1});
    auto* spacer = new cChannelStripWidget(sChannelStripKey(), true, true, true, true, Qt::Vertical, 27);
    // The spacer has an empty key and would count as invalid. It has to be marked as a spacer
    // before it is added, since that is when the layout decides.
    spacer->SetIsFixedWidthSpacer(6);
    strict.AddStrip(spacer);
    EXPECT_EQ(strict.GetRows().first()->GetNumberOfTiles(), 2);

    cStripLayoutManager keeping(false, 8, 0, false, true, false, false);
    keeping.InsertStrip(Key(4, 2), 0, 0);
    EXPECT_EQ(keeping.GetRows().first()->GetNumberOfTiles(), 1);

    ExpectError("Trying to RemoveStrip() where Strip does not exist");
    cChannelStripWidget* stranger = Input(5);
    // The row reports a tile that none of its chain holds and leaves it alone, so the test still
    // owns it and deletes it.
    strict.GetRows().first()->DeleteStrip(stranger);
    delete stranger;
}

TEST_F(StripLayoutManagerTest, RowSpacingFollowsTheHeight)
{
    cStripLayoutManager layout(false, 8, 0, false, false, false, false);
    // The values fit 2 percent of the height, held between 2 and 10: 300 gives 6, 1000 would give
    // 20 and is cut to 10, and 50 would give 1 and is raised to 2.
    for (auto [height, spacing] : {std::pair{300, 6}, std::pair{1000, 10}, std::pair{50, 2}}) {
        layout.resize(400, height);
        layout.show();
        QApplication::processEvents();
        EXPECT_EQ(layout.GetRowStack()->spacing(), spacing) << height;
    }
}

TEST_F(StripLayoutManagerLargeTest, RowSpacingIsClampedByTheScale)
{
    cStripLayoutManager layout(false, 8, 0, false, false, false, false);
    // Only the limits grow with the scale of 1.5, to 3 and 15; the share of the height does not.
    // 300 still gives 6, while 1000 stops at 15 and 100 is raised from 2 to 3.
    for (auto [height, spacing] : {std::pair{300, 6}, std::pair{1000, 15}, std::pair{100, 3}}) {
        layout.resize(400, height);
        layout.show();
        QApplication::processEvents();
        EXPECT_EQ(layout.GetRowStack()->spacing(), spacing) << height;
    }
}

TEST_F(StripLayoutManagerTest, MeterLabelsFollowTheRowAndLineUpWithTheScale)
{
    cStripLayoutManager layout(false, 8, 0, true, false, false, false);
    cStripLayoutRow* row = layout.GetRows().first();
    // This layout is not shown, so isVisible would be false throughout. isHidden reads the
    // widget's own flag and tells the two cases apart.
    EXPECT_TRUE(row->GetLeftLabels()->isHidden());
    layout.AddStrip(Input(1));
    EXPECT_FALSE(row->GetLeftLabels()->isHidden());
    EXPECT_FALSE(row->GetRightLabels()->isHidden());
    delete row->TakeStripAt(0, false);
    EXPECT_TRUE(row->GetLeftLabels()->isHidden());
    layout.InsertStrip(Key(1, 2), 0, 0);
    EXPECT_FALSE(row->GetLeftLabels()->isHidden());
    // A page hiding the row's only tile (a unit's strip while its short path
    // is off) leaves no scales in the empty row; shown again, they return.
    cChannelStripWidget* tile = row->GetTiles().first();
    // Goes through hiding and showing twice, so a reaction that works only the first time is
    // caught.
    for (bool shown : {false, true, false, true}) {
        tile->setVisible(shown);
        EXPECT_EQ(row->GetLeftLabels()->isHidden(), !shown) << shown;
        EXPECT_EQ(row->GetRightLabels()->isHidden(), !shown) << shown;
    }
    // A second tile keeps them while the first is hidden.
    layout.InsertStrip(Key(1, 3), 0, 1);
    tile->hide();
    EXPECT_FALSE(row->GetLeftLabels()->isHidden());
    tile->show();

    cStripLayoutRowLabels labels;
    // 98 is the height of a tile without a meter and 240 that of the meter, so the scale has 5
    // pixels for each of its 48 dB.
    labels.resize(15, 98 + 240);
    labels.UpdatePositions();
    QStringList texts;
    QList<int> ys;
    for (cTextDisplay* label : labels.GetLabels()) {
        texts << label->GetText();
        ys << label->y();
    }
    EXPECT_EQ(texts, (QStringList{"+10", "0", "-10", "-20"}));
    // A 240-pixel meter from -30 to +18 dB: 0 dB 150 up, +10 200, -20 50.
    EXPECT_EQ(ys, (QList<int>{240 - 200 - 5, 240 - 150 - 5, 240 - 100 - 5, 240 - 50 - 5}));
    EXPECT_EQ(labels.GetLabels().first()->size(), QSize(15, 20));
}

TEST_F(StripLayoutManagerTest, AnEmptyLayoutThatTakesDropsShowsTheHint)
{
    cStripLayoutManager layout(false, 8, 0, false, false, true, false);
    layout.resize(400, 200);
    // Counts the pixels that differ from the top left one, which serves as the background. An
    // evenly filled widget gives 0, and grab renders it without its being shown.
    auto inkOf = [](QWidget& w) {
        const QImage image = w.grab().toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y) != image.pixelColor(0, 0);
        return ink;
    };
    EXPECT_GT(inkOf(layout), 50);
    layout.AddStrip(Input(1));
    // The tile's own painting would count as ink, so it is hidden. The layout still holds a strip,
    // and that alone has to remove the hint.
    layout.GetRows().first()->GetTiles().first()->hide();
    EXPECT_EQ(inkOf(layout), 0);
    // Without block select there is no hint.
    cStripLayoutManager plain(false, 8, 0, false, false, false, false);
    plain.resize(400, 200);
    EXPECT_EQ(inkOf(plain), 0);
}

TEST_F(StripLayoutManagerTest, TheTargetSlotInsertsGreenAndOverwritesRed)
{
    cStripLayoutManager layout(false, 4, 0, false, false, true, false);
    cStripLayoutRow* row = ShowWith(layout, {0, 1, 2});
    cStripLayoutTargetSlot* slot = layout.GetTargetSlot();
    QSignalSpy wrap(&layout, &cStripLayoutManager::ReportDropWillWrap);
    QSignalSpy crop(&layout, &cStripLayoutManager::ReportDropWillCrop);

    // Room in the row: the slot stands between the tiles, green.
    const QPoint overSecond = row->GetTiles()[1]->geometry().center();
    // The last argument is the number of strips being dragged. Three tiles and one more fill the
    // row of four exactly, so the slot can go in between.
    layout.DragEnter(row, overSecond, eDragFromOutside, 1);
    EXPECT_EQ(slot->GetMode(), cStripLayoutTargetSlot::eInsert);
    EXPECT_EQ(slot->GetPlace(), 1);
    // While inserting, the slot is itself an entry in the row's tile list. Code that walks the
    // tiles during a drag will meet it and has to leave it out, as the list of channels does.
    EXPECT_EQ(row->GetTiles()[1], slot);
    EXPECT_EQ(slot->GetFillColour(), QColor(50, 255, 50, 150));
    // last() needs at least one recorded signal, so this also relies on the layout reporting when
    // nothing wraps.
    EXPECT_FALSE(wrap.last().first().toBool());
    // While it stands in the row the slot is no channel of the layout.
    EXPECT_EQ(layout.GetAllRepresentedChannels(), (QList<QList<sChannelStripKey>>{{Key(1, 0), Key(1, 1), Key(1, 2)}}));
    layout.DropEventReceived({Key(1, 9)});
    EXPECT_EQ(Numbers(row), (QList<int>{0, 9, 1, 2}));
    EXPECT_FALSE(slot->IsTargeting());
    EXPECT_FALSE(slot->isVisible());

    // A full row: the slot lies over the tiles, red, and the drop overwrites.
    QApplication::processEvents();
    layout.DragMove(row, row->GetTiles()[2]->geometry().center(), eDragFromOutside, 2);
    EXPECT_EQ(slot->GetMode(), cStripLayoutTargetSlot::eOverwrite);
    EXPECT_EQ(slot->GetFillColour(), QColor(255, 50, 50, 150));
    // Two strips from place 2 would cover places 2 and 3, and the slot spans both tiles without
    // becoming part of the row.
    EXPECT_EQ(slot->geometry(), row->GetTiles()[2]->geometry() | row->GetTiles()[3]->geometry());
    // Leaving the layout: an outside drag shows nothing and drops nothing.
    layout.DragLeave(row);
    EXPECT_EQ(slot->GetDestination(), cStripLayoutTargetSlot::eAwayFromLayout);
    EXPECT_EQ(slot->GetFillColour(), QColor(0, 0, 0, 0));
    layout.DragEnter(row, row->GetTiles()[2]->geometry().center(), eDragFromOutside, 2);
    layout.DropEventReceived({Key(1, 20), Key(1, 21)});
    EXPECT_EQ(Numbers(row), (QList<int>{0, 9, 20, 21}));

    // Three strips from the last place need a second row: wrap, and crop
    // when there is none.
    layout.DragMove(row, row->GetTiles()[3]->geometry().center(), eDragFromOutside, 3);
    EXPECT_TRUE(wrap.last().first().toBool() == false);
    EXPECT_TRUE(crop.last().first().toBool());
    // Dropping an empty list ends the targeting without changing a strip, which readies the layout
    // for the next hover.
    layout.DropEventReceived({});
    layout.AddNextRow();
    layout.DragMove(row, row->GetTiles()[3]->geometry().center(), eDragFromOutside, 3);
    EXPECT_TRUE(wrap.last().first().toBool());
    EXPECT_FALSE(crop.last().first().toBool());
    layout.DropEventReceived({});
    EXPECT_FALSE(wrap.last().first().toBool());

    ExpectError("Drop target has become invalid");
    // The drop before this has ended the targeting, so the slot has no place to add to and reports
    // that instead of using the old one.
    slot->AddStripsAtTarget({Key(1, 1)});
}

TEST_F(StripLayoutManagerTest, StripsDroppedBetweenTilesKeepTheirOrderAndABlockThatFitsNeitherWrapsNorCrops)
{
    cStripLayoutManager layout(false, 6, 0, false, false, true, false);
    cStripLayoutRow* row = ShowWith(layout, {0, 1});
    QSignalSpy wrap(&layout, &cStripLayoutManager::ReportDropWillWrap);
    QSignalSpy crop(&layout, &cStripLayoutManager::ReportDropWillCrop);
    // Two strips from place 1 end on place 2 of six.
    layout.DragEnter(row, row->GetTiles()[1]->geometry().center(), eDragFromOutside, 2);
    ASSERT_EQ(layout.GetTargetSlot()->GetMode(), cStripLayoutTargetSlot::eInsert);
    EXPECT_FALSE(wrap.last().first().toBool());
    EXPECT_FALSE(crop.last().first().toBool());
    // Both strips go in at place 1 in the order given. Inserting each at the same index would turn
    // them round to 8, 7.
    layout.DropEventReceived({Key(1, 7), Key(1, 8)});
    EXPECT_EQ(Numbers(row), (QList<int>{0, 7, 8, 1}));

    // The last two places of a row take two strips without a second row.
    QApplication::processEvents();
    layout.DragMove(row, row->GetTiles()[3]->geometry().center(), eDragFromOutside, 2);
    EXPECT_EQ(layout.GetTargetSlot()->GetPlace(), 3);
    layout.DropEventReceived({});
    layout.AddStrip(Input(9));
    QApplication::processEvents();
    // The row now has five tiles. Two strips from place 4 end on place 5, the sixth and last, so
    // nothing wraps; adding the drag to the tile count would give seven and a false warning.
    layout.DragMove(row, row->GetTiles()[4]->geometry().center(), eDragFromOutside, 2);
    EXPECT_FALSE(wrap.last().first().toBool());
    EXPECT_FALSE(crop.last().first().toBool());
    layout.DropEventReceived({});
}

TEST_F(StripLayoutManagerTest, InFixedSlotsAStripFromOutsideOverwritesThePlace)
{
    cStripLayoutManager layout(true, 4, 0, false, false, true, false);
    cStripLayoutRow* row = ShowWith(layout, {1});
    layout.DragEnter(row, row->GetTiles()[0]->geometry().center(), eDragFromOutside, 1);
    // Three blanks are free, yet the slot overwrites: in fixed slots a strip from outside takes
    // exactly the place it is over, and input 1 gives way instead of moving right.
    EXPECT_EQ(layout.GetTargetSlot()->GetMode(), cStripLayoutTargetSlot::eOverwrite);
    layout.DropEventReceived({Key(1, 5)});
    EXPECT_EQ(Numbers(row), (QList<int>{5, -1, -1, -1}));
}

TEST_F(StripLayoutManagerTest, AStripPickedUpInsideAndDroppedOutsideLeavesABlankInFixedSlots)
{
    cStripLayoutManager layout(true, 4, 0, false, false, true, false);
    cStripLayoutRow* row = ShowWith(layout, {1, 2});
    cChannelStripWidget* picked = row->GetTiles()[0];
    // The pick-up call receives only the tile, so the place of the pointer has to be set
    // beforehand, in global coordinates.
    layout.mCursorPosition = row->mapToGlobal(picked->geometry().center());
    QSignalSpy changed(&layout, &cStripLayoutManager::DropOperationChangedInternalState);
    layout.InternalObjectPickedUp(picked);
    cStripLayoutTargetSlot* slot = layout.GetTargetSlot();
    EXPECT_EQ(slot->GetMode(), cStripLayoutTargetSlot::eInsert);
    EXPECT_EQ(slot->GetDirection(), eDragFromInside);
    layout.DragLeave(row);
    // Picked up from inside and taken away: red.
    EXPECT_EQ(slot->GetFillColour(), QColor(255, 50, 50, 150));
    layout.InternalObjectDroppedOutside();
    EXPECT_EQ(changed.count(), 1);
    // The place becomes a blank and input 2 stays where it was; closing the gap would break the
    // fixed order.
    EXPECT_EQ(Numbers(row), (QList<int>{-1, 2, -1, -1}));
    EXPECT_FALSE(slot->IsTargeting());
}

TEST_F(StripLayoutManagerTest, BlockSelectSwitchClearsTheQueue)
{
    cStripLayoutManager layout(false, 8, 0, false, false, true, false);
    cSwitchWidget blockKey;
    layout.InstallBlockSelectSwitch(&blockKey);
    layout.AddStrip(Input(1));
    cChannelStripWidget* tile = layout.GetRows().first()->GetTiles().first();
    tile->SetSelected(true);
    // Selecting a tile and queueing it are separate steps. Both are done here so that switching
    // block select off has a mark and a queue entry to clear.
    layout.AddToDragQueue(tile);
    EXPECT_EQ(layout.GetDraggedStrips(), QList<sChannelStripKey>{Key(1, 1)});
    QSignalSpy selection(&layout, &cStripDragProducer::DragSelectionChanged);
    blockKey.SetState(1);
    blockKey.SetState(0);
    ASSERT_EQ(selection.count(), 2);
    EXPECT_EQ(selection[0].first().toInt(), 1);
    EXPECT_EQ(selection[1].first().toInt(), 0);
    EXPECT_FALSE(tile->IsSelected());
    ExpectError("Must subclass cStripDragProducer to define block select functionality.");
    // The base class cannot work out a block. It reports the error and returns just the two ends
    // it was given, so the same tile comes back twice.
    EXPECT_EQ(layout.GetBlock(tile, tile).size(), 2);
}

} // namespace
