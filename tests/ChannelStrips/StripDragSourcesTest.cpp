// Strips and blocks of strips picked up from a frame and dragged through the
// real drag-and-drop framework onto layers of bank targets: the floating
// strip's icons, block selection by presses, what a block keeps or loses on a
// drop, and the floating block's four capacity states.
#include "ChannelStripsFixture.h"
#include "DragHarness.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/DraggableBlock.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QGridLayout>
#include <QPointer>
#include <QSignalSpy>

namespace {

// The two makers build real widgets on the harness form and register them with the harness's
// framework, so a test only has to aim at centres. Key numbers equal frame positions here, which
// is why expected blocks can be written as plain position lists.
class StripDragSourcesTest : public cChannelStripsDragTest
{
protected:
    // A frame of inputs 1 to `count` (mono ones only: the stereo pair 5/6 is
    // left out as the forms do) registered with the framework, at the
    // bottom of the form.
    cStripDragSourcesFrame* MakeFrame(int count)
    {
        // The 0 is the grid's top margin and the 2 its horizontal spacing. Further down the grid
        // of such a frame reads back a horizontal spacing of 2, and a frame made with 4 and 3 has
        // a top margin of 4.
        auto* frame = new cStripDragSourcesFrame(&mHarness->Framework(), 0, 2, mHarness->Form());
        frame->setGeometry(0, 500, 1000, 200);
        for (int i = 0; i < count; ++i) {
            // Channel numbers count from zero, so i = 2 is input 3. The same i is the place in the
            // frame's list and the grid column, in row 0.
            auto* source = new cChannelStripDragSource({eInputChannelStrip, UBYTE(i)}, 0);
            mHarness->Framework().RegisterSource(source);
            frame->AddStrip(i, source, 0, i);
        }
        frame->show();
        // Runs the pending show and layout events, so that the strips have their final geometry
        // before a test takes their centres.
        QApplication::processEvents();
        return frame;
    }
    // Layers of `strips` empty bank targets, chained, across the top.
    QList<cLayerWidgetBase*> MakeLayers(int layers, int strips)
    {
        QList<cLayerWidgetBase*> made;
        // Layers stand 140 apart and are 120 high: layer 0 covers y 10 to 129 and layer 1 y 150 to
        // 269. Neither overlaps the other or the frame, which starts at y 500, so a point is over
        // one of them at most.
        for (int l = 0; l < layers; ++l) {
            auto* layer = new cLayerWidgetBase(mHarness->Form());
            layer->setGeometry(0, 10 + l * 140, 800, 120);
            for (int s = 0; s < strips; ++s) {
                auto* target = new cChannelStripDropReceiver(eBankLeft, UBYTE(l), UBYTE(s), {}, 0);
                layer->AddStrip(UBYTE(s), target);
                target->move(s * 50, 0);
                mHarness->Framework().RegisterReceiver(target);
                // A target is registered twice, as a place to drop on and as something to pick up,
                // since a filled target can itself be dragged.
                mHarness->Framework().RegisterSource(target);
            }
            // Links each layer to the one made after it. A block dropped near a layer's right end
            // goes on along this link; the last layer has no successor, so what does not fit there
            // is left over.
            if (!made.isEmpty())
                made.last()->SetNextLayer(layer);
            layer->show();
            made.append(layer);
        }
        QApplication::processEvents();
        // Must come after the events have run, so that the geometry the framework takes is that of
        // targets already placed and shown.
        mHarness->Framework().UpdateReceiverGeometry();
        return made;
    }
    cChannelStripDropReceiver* Target(cLayerWidgetBase* layer, int strip) const
    {
        // The unchecked cast holds because MakeLayers puts nothing but cChannelStripDropReceiver
        // objects into its layers. With a layer filled in another way it would be undefined
        // behaviour.
        return static_cast<cChannelStripDropReceiver*>(layer->GetReceiver(UBYTE(strip)));
    }
    // Keeps the order of the sources, so a comparison checks the sequence as well as the
    // membership. The channel type is dropped, which is enough for frames of inputs alone.
    static QList<int> Numbers(const QList<cChannelStripDragSource*>& sources)
    {
        QList<int> numbers;
        for (cChannelStripDragSource* s : sources)
            numbers << s->GetKey().mNumber;
        return numbers;
    }

};

TEST_F(StripDragSourcesTest, AStripSourceIsAFramedTileWithRoomForTheIcon)
{
    cChannelStripDragSource source({eInputChannelStrip, 2}, 0);
    // The tile is 27 wide and the source adds 8, which leaves 4 pixels on each side; the tile's
    // position of (4, 0) below agrees with that.
    EXPECT_EQ(source.size(), QSize(27 + 8, 98));
    EXPECT_EQ(source.DragThreshold(), 5);
    EXPECT_TRUE(source.IsDraggable());
    cChannelStripWidget* tile = source.GetTile();
    EXPECT_TRUE(tile->PaintsFrame());
    EXPECT_TRUE(tile->HasSeparateLines());
    EXPECT_EQ(tile->GetNameOrientation(), Qt::Vertical);
    source.show();
    QApplication::processEvents();
    const QRect geometry = source.DraggableGeometry();
    // The floating copy grows by 18 pixels to the left and upwards only, while its bottom right
    // corner stays on the tile's. A 27-pixel icon at the copy's origin therefore overlaps the
    // tile's corner by 9 pixels.
    EXPECT_EQ(geometry.topLeft(), tile->geometry().topLeft() - QPoint(18, 18));
    EXPECT_EQ(geometry.bottomRight(), tile->geometry().bottomRight());

    QSignalSpy clicked(&source, &cChannelStripDragSource::MouseClicked);
    cDragHarness::Tap(&source);
    EXPECT_EQ(clicked.count(), 1);

    ExpectError("Recreating invalid strip (20)");
    // An unknown type is reported but the key is still taken: the source answers with type 20
    // afterwards and has a tile at the usual place.
    source.RecreateStripWidget({eChannelStripType(20), 0});
    AllowError("Creating channel strip with invalid type 20");
    EXPECT_EQ(int(source.GetKey().mType), 20);
    EXPECT_EQ(source.GetTile()->pos(), QPoint(4, 0));
    Flush();
}

TEST_F(StripDragSourcesTest, TheFloatingStripShowsWhatADropWouldDo)
{
    auto layers = MakeLayers(1, 3);
    Target(layers[0], 1)->AssignStrip({eInputChannelStrip, 3});
    cChannelStripDropReceiver* from = Target(layers[0], 1);
    // Swapping copy of a target: over its own target no icon, over another SWAP,
    // over nothing the bin.
    mHarness->Drag(from, from, false);
    auto* copy = qobject_cast<cChannelStripDraggable*>(mHarness->Framework().GetDraggedWidget());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTile()->pos(), QPoint(18, 18));
    // The active area is the tile alone, moved by the copy's position into its parent's
    // coordinates. The 18-pixel border that holds the icon is not part of it.
    EXPECT_EQ(copy->ActiveGeometry(), copy->GetTile()->geometry().translated(copy->pos()));
    EXPECT_TRUE(copy->GetIconKey().isEmpty());
    EXPECT_FALSE(copy->GetIcon()->isVisible());
    // Moves go to the widget that was pressed, not to the one under the pointer, just as Qt's
    // mouse grab delivers them during a real drag.
    cDragHarness::Send(from, QEvent::MouseMove, cDragHarness::Centre(Target(layers[0], 2)));
    EXPECT_EQ(copy->GetIconKey(), "SWAP");
    EXPECT_EQ(copy->GetIcon()->geometry(), QRect(0, 0, 27, 27));
    cDragHarness::Send(from, QEvent::MouseMove, mHarness->Nowhere());
    EXPECT_EQ(copy->GetIconKey(), "DELETE_LIST");
    EXPECT_TRUE(copy->GetIcon()->isVisible());
    // Moves back over its own target before the release. Let go over nothing, where the bin was
    // shown, the target would lose its strip, and the frame part below should start from a quiet
    // state.
    cDragHarness::Send(from, QEvent::MouseMove, cDragHarness::Centre(from));
    cDragHarness::Send(from, QEvent::MouseButtonRelease, cDragHarness::Centre(from));
    Flush();

    // A frame's copy: the tick over a target, nothing over nowhere.
    cStripDragSourcesFrame* frame = MakeFrame(2);
    mHarness->Drag(frame->GetStrips()[0], Target(layers[0], 0), false);
    // Each drag makes its own floating widget, so the pointer is fetched again; the one from the
    // first drag must not be used after its release.
    copy = qobject_cast<cChannelStripDraggable*>(mHarness->Framework().GetDraggedWidget());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetIconKey(), "TICK_LIST");
    cDragHarness::Send(frame->GetStrips()[0], QEvent::MouseMove, mHarness->Nowhere());
    EXPECT_TRUE(copy->GetIconKey().isEmpty());
    EXPECT_FALSE(copy->GetIcon()->isVisible());
    cDragHarness::Send(frame->GetStrips()[0], QEvent::MouseButtonRelease, mHarness->Nowhere());
    Flush();
}

TEST_F(StripDragSourcesTest, PressesSelectABlockEitherWayAndAThirdClearsIt)
{
    cStripDragSourcesFrame* frame = MakeFrame(10);
    cSwitchWidget blockKey(mHarness->Form());
    frame->InstallBlockSelectSwitch(&blockKey);
    // Set only after the switch is installed, so that the frame hears the change; the assertion
    // below makes sure it did.
    blockKey.SetState(1);
    ASSERT_TRUE(frame->IsBlockSelectMode());
    cChannelBlockDragSource* block = frame->GetBlockSource();
    const auto& strips = frame->GetStrips();

    // The two passes pick the same block from the left and from the right. The second pass depends
    // on the first having cleared its selection completely.
    for (auto order : {std::make_pair(2, 6), std::make_pair(6, 2)}) {
        SCOPED_TRACE(order.first);
        cDragHarness::Tap(strips[order.first]);
        // Block states as the presses run: 0 is no selection, 1 is one end chosen, and 2 is a
        // complete block that can be dragged.
        EXPECT_EQ(block->GetBlockState(), 1);
        EXPECT_EQ(Numbers(block->GetMembers()), QList<int>{order.first});
        EXPECT_FALSE(strips[order.first]->IsDraggable());
        // With this attribute Qt passes mouse events by the widget as if it were not there, so a
        // member no longer takes presses meant for the block.
        EXPECT_TRUE(strips[order.first]->testAttribute(Qt::WA_TransparentForMouseEvents));
        cDragHarness::Tap(strips[order.second]);
        EXPECT_EQ(block->GetBlockState(), 2);
        EXPECT_EQ(Numbers(block->GetMembers()), (QList<int>{2, 3, 4, 5, 6}));
        EXPECT_TRUE(block->isVisible());
        QRect expected;
        for (int i = 2; i <= 6; ++i)
            expected |= strips[i]->geometry();
        EXPECT_EQ(block->GetUnion(), expected);
        // The block source covers the union of its members and stands out 4 pixels above and
        // below; left and right are flush.
        EXPECT_EQ(block->geometry(), expected.adjusted(0, -4, 0, 4));
        // A press on another strip clears the block.
        cDragHarness::Tap(strips[8]);
        // The third press only clears. Strip 8 does not become the first end of a new block,
        // otherwise the state would be 1.
        EXPECT_EQ(block->GetBlockState(), 0);
        EXPECT_TRUE(block->GetMembers().isEmpty());
        EXPECT_FALSE(block->isVisible());
        for (cChannelStripDragSource* s : strips) {
            EXPECT_TRUE(s->IsDraggable());
            EXPECT_FALSE(s->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
    }

    // In block mode a strip is not dragged singly.
    auto layers = MakeLayers(1, 4);
    mHarness->Drag(strips[1], Target(layers[0], 0));
    EXPECT_EQ(Target(layers[0], 0)->GetKey(), sChannelStripKey());
    // The drop did nothing, but the press that began the drag still counted as choosing the first
    // end. That leaves a selection for the next step to clear.
    EXPECT_EQ(block->GetBlockState(), 1);

    // Leaving block mode, or a tab change, clears the selection.
    blockKey.SetState(0);
    EXPECT_EQ(block->GetBlockState(), 0);
    EXPECT_TRUE(strips[1]->IsDraggable());
    blockKey.SetState(1);
    cDragHarness::Tap(strips[1]);
    frame->TabChanged();
    EXPECT_EQ(block->GetBlockState(), 0);
    EXPECT_TRUE(strips[1]->IsDraggable());
    // The switch is a local variable with the form as its parent. Detached, it no longer belongs
    // to the form when it goes out of scope.
    blockKey.setParent(nullptr);
}

TEST_F(StripDragSourcesTest, ABlockDroppedOnNothingStaysAndOnATargetFillsAndClears)
{
    cStripDragSourcesFrame* frame = MakeFrame(6);
    auto layers = MakeLayers(2, 4);
    // Calls the mode change directly, without a switch; block selection does not need one to be
    // installed.
    frame->BlockSelectModeChanged(1);
    const auto& strips = frame->GetStrips();
    cDragHarness::Tap(strips[1]);
    cDragHarness::Tap(strips[3]);
    cChannelBlockDragSource* block = frame->GetBlockSource();
    ASSERT_EQ(block->GetMembers().size(), 3);
    // A complete block has no dead zone, whereas a single strip has to travel 5 pixels before it
    // is dragged.
    EXPECT_EQ(block->DragThreshold(), 0);

    // Out to nowhere: still selected.
    mHarness->Drag(block, mHarness->Nowhere());
    EXPECT_EQ(block->GetBlockState(), 2);
    EXPECT_EQ(block->GetMembers().size(), 3);

    // On the third strip of a 4-strip layer: two here, one on the next layer.
    mHarness->Drag(block, Target(layers[0], 2));
    EXPECT_EQ(Target(layers[0], 2)->GetKey(), (sChannelStripKey{eInputChannelStrip, 1}));
    EXPECT_EQ(Target(layers[0], 3)->GetKey(), (sChannelStripKey{eInputChannelStrip, 2}));
    EXPECT_EQ(Target(layers[1], 0)->GetKey(), (sChannelStripKey{eInputChannelStrip, 3}));
    // Filling starts at the strip under the drop and goes right; the one before it stays empty.
    EXPECT_EQ(Target(layers[0], 1)->GetKey(), sChannelStripKey());
    EXPECT_EQ(block->GetBlockState(), 0);
    EXPECT_FALSE(block->isVisible());
    // The manager has the assignments.
    cUIBankSwitcherManager* banks = mHolder->GetUIBankSwitcherManager();
    // Asks the manager about the strip reached by wrapping, so this checks that the second layer's
    // target passed on its change and did not just repaint.
    EXPECT_EQ(banks->GetAssignedChannelStripKey(eBankLeft, 1, 0), (sChannelStripKey{eInputChannelStrip, 3}));
    Flush();
}

TEST_F(StripDragSourcesTest, TheFloatingBlockSaysWhetherItFits)
{
    cStripDragSourcesFrame* frame = MakeFrame(6);
    auto layers = MakeLayers(2, 4);
    frame->BlockSelectModeChanged(1);
    const auto& strips = frame->GetStrips();
    cChannelBlockDragSource* block = frame->GetBlockSource();

    struct sCase {
        int first, last;     // the block, by frame position
        int layer, strip;    // where it hovers
        int state;
        const char* icon;
        const char* text;
        int lit;             // targets lit, over both layers
    };
    // With four strips to a layer, the six-strip block from place 3 of layer 0 puts one strip
    // there and four on layer 1, which lights 5 and leaves one over. Three strips from place 2 of
    // layer 1 have no next layer to wrap to, so 2 light and the message speaks of space alone.
    const sCase cases[] = {
        {0, 1, 0, 0, 0, "TICK_LIST", "", 2},
        {0, 2, 0, 2, 1, "INFORMATION", "Will wrap to next layer!", 3},
        {0, 5, 0, 3, 2, "WARNING", "Will wrap to next layer! Not enough space for all strips.", 5},
        {0, 2, 1, 2, 3, "WARNING", "Not enough space for all strips.", 2},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.state);
        cDragHarness::Tap(strips[c.first]);
        cDragHarness::Tap(strips[c.last]);
        ASSERT_EQ(block->GetBlockState(), 2);
        cChannelStripDropReceiver* over = Target(layers[c.layer], c.strip);
        // Picked up where the first strip of the block is seen.
        mHarness->DragAt(block, cDragHarness::Centre(strips[c.first]), cDragHarness::Centre(over), false);
        auto* floating = qobject_cast<cDraggableBlock*>(mHarness->Framework().GetDraggedWidget());
        ASSERT_NE(floating, nullptr);
        EXPECT_EQ(floating->GetCount(), c.last - c.first + 1);
        EXPECT_EQ(floating->GetCapacityState(), c.state);
        EXPECT_EQ(floating->GetIconKey(), c.icon);
        EXPECT_EQ(floating->GetMessage(), c.text);
        EXPECT_EQ(floating->GetIcon()->geometry(), QRect(0, 0, 29, 29));
        int lit = 0;
        for (cLayerWidgetBase* layer : layers)
            for (UBYTE s = 0; s < layer->GetStripCount(); ++s) {
                cChannelStripDropReceiverBase* t = layer->GetReceiver(s);
                // isVisibleTo(t) asks whether the overlay would be seen if its target were, and
                // the resulting bool adds 1 for each lit target.
                lit += t->GetHoverOverlay()->isVisibleTo(t);
            }
        EXPECT_EQ(lit, c.lit);
        // Let go over nothing: the block stays for the next case to clear.
        cDragHarness::Send(block, QEvent::MouseMove, mHarness->Nowhere());
        EXPECT_TRUE(floating->GetIconKey().isEmpty());
        cDragHarness::Send(block, QEvent::MouseButtonRelease, mHarness->Nowhere());
        Flush();
        // Strip 5 lies outside the shorter blocks. The six-strip block leaves no strip outside it,
        // so there a member, strip 0, is pressed, and that clears the block just as well.
        cDragHarness::Tap(strips[c.first == 0 && c.last == 5 ? 0 : 5]);
        EXPECT_EQ(block->GetBlockState(), 0);
    }
}

TEST_F(StripDragSourcesTest, ABlockKeepsItsChannelsInOrderWithFXReturnsLastAndSkipsMissingOnes)
{
    QList<cChannelStripDragSource*> sources;
    // Given out of order on purpose: the FX return comes first and input number 3 before number 1,
    // so the sorted result cannot come from the order of insertion.
    for (sChannelStripKey key : {Key(eFXReturnChannelStrip, 0), Key(1, 3), Key(4, 2), Key(1, 1)})
        sources << new cChannelStripDragSource(key, 0, mHarness->Form());
    cChannelBlockDragSource block(mHarness->Form());
    block.AddBlockMembers(sources);
    QList<sChannelStripKey> keys;
    for (cChannelStripDragSource* member : block.GetMembers())
        keys << member->GetKey();
    // No third mono aux in the worked example: it is left out, not the end.
    EXPECT_EQ(keys, (QList<sChannelStripKey>{Key(1, 1), Key(1, 3), Key(eFXReturnChannelStrip, 0)}));
    // The channel that was left out stays draggable, because only strips that become members give
    // up their own drags.
    EXPECT_TRUE(sources[2]->IsDraggable());
    EXPECT_FALSE(sources[0]->IsDraggable());
    // The block holds plain pointers to the sources, so it lets go of them before they are
    // deleted.
    block.ClearBlockMembers();
    qDeleteAll(sources);
}

TEST_F(StripDragSourcesTest, ClearingAFrameEndsItsBlockFirst)
{
    cStripDragSourcesFrame* frame = MakeFrame(4);
    frame->BlockSelectModeChanged(1);
    cDragHarness::Tap(frame->GetStrips()[0]);
    cDragHarness::Tap(frame->GetStrips()[2]);
    // A QPointer turns null when its object is destroyed, which lets the test see that the frame
    // deletes its strips and does not merely forget them. The check waits until after Flush, since
    // the deletion may be deferred.
    QPointer<cChannelStripDragSource> first = frame->GetStrips()[0];
    frame->Clear();
    EXPECT_TRUE(frame->GetStrips().isEmpty());
    EXPECT_EQ(frame->GetBlockSource()->GetBlockState(), 0);
    EXPECT_TRUE(frame->GetBlockSource()->GetMembers().isEmpty());
    Flush();
    EXPECT_TRUE(first.isNull());
    // A drag of the (now empty) block makes nothing and a new selection works.
    EXPECT_EQ(frame->GetBlockSource()->CreateDraggableWidget(), nullptr);
    auto* source = new cChannelStripDragSource({eInputChannelStrip, 7}, 0);
    // This source is not registered with the framework; for a press to select it, being in the
    // frame is enough.
    frame->AddStrip(0, source, 0, 0);
    cDragHarness::Tap(source);
    EXPECT_EQ(frame->GetBlockSource()->GetBlockState(), 1);
}

TEST_F(StripDragSourcesTest, GetBlockAndFillingTheGrid)
{
    cStripDragSourcesFrame* frame = MakeFrame(5);
    const auto& strips = frame->GetStrips();
    // The ends may be given in either order, and the result still runs in list order.
    EXPECT_EQ(Numbers(frame->GetBlock(strips[3], strips[1])), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Numbers(frame->GetBlock(strips[2], strips[2])), (QList<int>{2}));
    // Insertion order, not grid place, defines blocks.
    auto* early = new cChannelStripDragSource({eInputChannelStrip, 20}, 0);
    // The first argument is the place in the frame's list, the last two are grid row and column.
    // Channel 20 becomes second in the list although it is drawn in the next row.
    frame->AddStrip(1, early, 1, 0);
    // strips is a reference that follows the frame's list, so after the insertion strips[2] is
    // channel 1 and no longer channel 2. The block from place 0 to place 2 is therefore 0, 20, 1.
    EXPECT_EQ(Numbers(frame->GetBlock(strips[0], strips[2])), (QList<int>{0, 20, 1}));
    QGridLayout* grid = frame->GetGrid();
    EXPECT_EQ(grid->verticalSpacing(), 10);
    EXPECT_EQ(grid->horizontalSpacing(), 2);
    // Row 3 and column 7 are indices, so the grid ends up with 4 rows and 8 columns.
    frame->FillRemainingSpace(3, 7);
    EXPECT_EQ(grid->columnCount(), 8);
    EXPECT_EQ(grid->rowCount(), 4);
    // A frame without framework has no spacing and no registered block source.
    cStripDragSourcesFrame plain;
    EXPECT_EQ(plain.GetGrid()->verticalSpacing(), 0);
    EXPECT_EQ(plain.GetGrid()->contentsMargins(), QMargins());
}

} // namespace

namespace {

using StripDragSourcesLargeTest = cChannelStripsTestLarge;

// At a scale of 1.5 a width of 27 becomes 40.5 and is cut to 40, a threshold of 5 becomes 7.5 and
// is cut to 7, and the icon's room of 18 becomes 27. Rounding up anywhere would break these
// numbers.
TEST_F(StripDragSourcesLargeTest, SourcesAndPlacesScaleTruncated)
{
    cChannelStripDragSource source({eInputChannelStrip, 2}, 0);
    // A two-line tile at 1.5 is 40 wide; the source adds round(12).
    EXPECT_EQ(source.GetTile()->size(), QSize(40, 147));
    EXPECT_EQ(source.size(), QSize(52, 147));
    EXPECT_EQ(source.DragThreshold(), 7);
    source.show();
    QApplication::processEvents();
    EXPECT_EQ(source.DraggableGeometry().topLeft(), source.GetTile()->geometry().topLeft() - QPoint(27, 27));
    cStripDragSourcesFrame frame(nullptr);
    // Declared before the frame that points to it, so it is destroyed after that frame.
    cDragAndDropFramework framework;
    cStripDragSourcesFrame framed(&framework, 4, 3);
    // The built-in vertical spacing of 10 grows to 15 with the scale, while the top margin of 4
    // passed by the caller is used as it is.
    EXPECT_EQ(framed.GetGrid()->verticalSpacing(), 15);
    EXPECT_EQ(framed.GetGrid()->contentsMargins(), QMargins(0, 4, 0, 0));
}

} // namespace
