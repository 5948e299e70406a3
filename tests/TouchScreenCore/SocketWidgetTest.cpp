// The socket tiles over the real patch model: what a tile shows for each kind
// of patch, its number, side and LED by socket kind, its LED following the
// engine, and the socket panel's layout, highlight, banner and connection.
#include "KRX/TouchScreen/Core/SocketGroupWidget.h"
#include "KRX/TouchScreen/Core/SocketWidget.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// Owns the tiles and the panel that a test builds over the base fixture's patch model. The helpers
// create a patch, wait for it to settle and hand back the socket or tile, so a test body reads as
// patch, then expectation.
class SocketWidgetTest : public cFrontEndPageTest
{
protected:
    // Releases the widgets through the base fixture's hook rather than leaving them to the
    // fixture's destructor, which gtest runs only after TearDown. The widgets point at sockets
    // they do not own.
    void DestroyPages() override
    {
        mTiles.clear();
        mPanel.reset();
    }
    // Builds a parentless tile, shows it and lets pending work settle, so the caller reads its
    // final state. mTiles keeps ownership and the returned pointer holds until DestroyPages: a
    // growing vector moves the unique_ptrs, not the widgets behind them.
    cSocketWidget* Tile(cSocket* socket)
    {
        mTiles.push_back(std::make_unique<cSocketWidget>(socket, nullptr));
        // The geometry expectations in these tests are worked out for exactly this size; change it
        // and W, H and the LED positions must change too.
        mTiles.back()->resize(63, 60);
        mTiles.back()->show();
        Settle();
        return mTiles.back().get();
    }
    // The index counts from 0 while a tile's number counts from 1, so index 9 is the tile that
    // shows "10". The index is not checked here and must lie within the location's list.
    cSocket* OutputAt(cSocket::eSocketLocation location, int index) const
    {
        return mSockets->GetOutputSockets(location)[index];
    }
    cSocket* InputAt(cSocket::eSocketLocation location, int index) const
    {
        return mSockets->GetInputSockets(location)[index];
    }
    // Settles after the tasks, so that a caller may read the new patch as soon as this returns.
    void Perform(const QList<cAudioSendReceivePointManager::sASRPMTask>& tasks)
    {
        mPoints->PerformTasks(tasks);
        Settle();
    }
    // Takes the socket off whatever the default patch feeds from it.
    cSocket* Unpatched(cSocket* socket)
    {
        // Pointing the socket at the invalid receive point is how an input socket is detached. The
        // socket is returned so that the call can sit inside a larger patching expression.
        Perform(socket->CreateSetInputTargetTask(mPoints->GetInvalidTargetReceivePoint()));
        return socket;
    }
    // QColor::lighter(150) scales the HSV value by 1.5. Tiles are expected to show channel colours
    // and the no-channel colour this way, whereas kUnassignedColour is compared as it stands.
    static QColor Lightened(QColor colour) { return colour.lighter(150); }
    // A group of the local rack's input or output sockets, from the first.
    sSocketGroup LocalGroup(bool input, int sockets, int columns, int height = 60) const
    {
        // mFirstSocket keeps the struct's default; a test that needs another range sets it
        // afterwards, as the margin test does for its last group.
        sSocketGroup group;
        group.mIsInput = input;
        group.mSockets = input ? mSockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL)
                               : mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL);
        group.mNumberOfSockets = sockets;
        group.mColumns = columns;
        group.mSocketHeight = height;
        return group;
    }

    // Kept in order of creation, which the LED name checks rely on when they pick tiles 0 and 1.
    std::vector<std::unique_ptr<cSocketWidget>> mTiles;
    std::unique_ptr<cSocketGroupWidget> mPanel;
};

// Walks one shared model through eight patches. The cases use different sockets, so a patch left
// behind by one does not disturb the next; a new case should pick a socket that is still unused.
TEST_F(SocketWidgetTest, TheTileShowsWhatItsSocketIsPatchedTo)
{
    // Expected where the other end of the patch is real but is not a channel: an FX unit, a PAFL
    // bus, talkback or another socket.
    const QColor orange = Lightened(cSocketWidget::kNoChannelColour);
    struct sCase {
        const char* what;
        // Makes the patch and returns the socket to show. It is a function so that the patch
        // happens inside the loop, just before its own tile is built.
        std::function<cSocket*()> patch;
        // This and the two below are functions because their answers can depend on the patch: the
        // first receive point, for one, is not the right one until patch has run.
        std::function<QString()> description;
        std::function<QString()> name;
        std::function<QColor()> colour;
        // Set for the FX source alone; the PAFL, talkback and tie line cases share its colour but
        // are expected plain.
        bool hatched;
        // Null where the socket is not patched to an input channel, even if it has a description
        // and a colour.
        cChannel* channel;
    } cases[] = {
        {"an input socket patched to input 5",
         [&] {
             // Unpatched comes first because the expectations look at the socket's first receive
             // point. A channel left over from the default patch could otherwise hold that place
             // instead of input 5.
             Input(4)->SetInputSource(Unpatched(RackInput(2))->GetSendPoint(), nullptr);
             return RackInput(2);
         },
         [&] { return RackInput(2)->GetSendPoint()->GetFirstReceivePoint()->GetShortDescription(); },
         [&] { return Input(4)->GetName(); }, [&] { return Lightened(Input(4)->GetQColour()); }, false, Input(4)},
        {"an unpatched input socket", [&] { return Unpatched(RackInput(3)); }, [] { return QString("Unassigned"); },
         [] { return QString(); }, [] { return cSocketWidget::kUnassignedColour; }, false, nullptr},
        {"an output socket fed by an FX unit",
         [&] {
             cSocket* socket = OutputAt(cSocket::LOC_MIXRACK_LOCAL, 4);
             Perform(socket->CreateSetOutputSourceTask(Point(eAudioSourceFXOutput, 2)));
             return socket;
         },
         [&] { return Point(eAudioSourceFXOutput, 2)->GetShortDescription(); }, [] { return QString(); },
         [&] { return orange; }, true, nullptr},
        {"an output socket fed by a PAFL bus",
         [&] {
             cSocket* socket = OutputAt(cSocket::LOC_MIXRACK_LOCAL, 5);
             Perform(socket->CreateSetOutputSourceTask(Point(eAudioSourcePAFL, 0)));
             return socket;
         },
         [&] { return Point(eAudioSourcePAFL, 0)->GetShortDescription(); }, [] { return QString(); },
         [&] { return orange; }, false, nullptr},
        {"an output socket fed by no source",
         [&] {
             cSocket* socket = OutputAt(cSocket::LOC_MIXRACK_LOCAL, 7);
             // The muted send point stands for "no source". The description still comes from that
             // point, but the colour is the unassigned one rather than the orange of a live
             // source.
             Perform(socket->CreateSetOutputSourceTask(mPoints->GetMutedChannelSendPoint()));
             return socket;
         },
         [&] { return mPoints->GetMutedChannelSendPoint()->GetShortDescription(); }, [] { return QString(); },
         [] { return cSocketWidget::kUnassignedColour; }, false, nullptr},
        {"an input socket patched to talkback",
         [&] {
             cSocket* socket = Unpatched(RackInput(6));
             Perform(socket->CreateSetInputTargetTask(mPoints->GetReceivePoint(TARGET_TALKBACK, 0)));
             return socket;
         },
         [&] { return mPoints->GetReceivePoint(TARGET_TALKBACK, 0)->GetShortDescription(); },
         [] { return QString(); }, [&] { return orange; }, false, nullptr},
        {"an output tie line from an input socket",
         [&] {
             cSocket* socket = OutputAt(cSocket::LOC_MIXRACK_LOCAL, 6);
             // A tie line joins socket to socket with no channel between, so the description is
             // the feeding input's own and the name stays empty.
             Perform(socket->CreateSetOutputSourceTask(RackInput(7)->GetSendPoint()));
             return socket;
         },
         [&] { return RackInput(7)->GetSendPoint()->GetShortDescription(); }, [] { return QString(); },
         [&] { return orange; }, false, nullptr},
        {"an input socket feeding two channels",
         [&] {
             Input(6)->SetInputSource(Unpatched(RackInput(8))->GetSendPoint(), nullptr);
             // Not wrapped in Unpatched, which would take the socket off the channel patched one
             // line above. With both in place the first receiver, Input(6), gives the name, colour
             // and channel, and " ..." after its description marks the further one.
             Input(8)->SetInputSource(RackInput(8)->GetSendPoint(), nullptr);
             return RackInput(8);
         },
         [&] { return RackInput(8)->GetSendPoint()->GetFirstReceivePoint()->GetShortDescription() + " ..."; },
         [&] { return Input(6)->GetName(); }, [&] { return Lightened(Input(6)->GetQColour()); }, false, Input(6)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        cSocket* socket = c.patch();
        // Patches made through SetInputSource do not pass through Perform, so they are settled
        // here before the tile is built.
        Settle();
        cSocketWidget* tile = Tile(socket);
        EXPECT_EQ(tile->GetDescription(), c.description());
        // Guards the comparison above, which would also pass if the tile and the model both gave
        // an empty text.
        EXPECT_FALSE(tile->GetDescription().isEmpty());
        EXPECT_EQ(tile->GetChannelName(), c.name());
        EXPECT_EQ(tile->GetColour(), c.colour());
        EXPECT_EQ(tile->IsHatched(), c.hatched);
        EXPECT_EQ(tile->GetChannel(), c.channel);
    }
}

// Follows one tile through rename, recolour, a move to another channel and the loss of its last
// channel. The tile is built once and must keep up through signals alone.
TEST_F(SocketWidgetTest, ThePatchedChannelsRenameRecolourAndRepatchReachTheTile)
{
    Input(4)->SetInputSource(Unpatched(RackInput(2))->GetSendPoint(), nullptr);
    Settle();
    cSocketWidget* tile = Tile(RackInput(2));
    QSignalSpy changed(tile, &cSocketWidget::AudioChanged);
    // The signal is emitted by hand and the channel itself is not renamed, so "Snare" can reach
    // the tile only through the signal's argument.
    emit Input(4)->ChannelNameChanged("Snare", Input(4));
    EXPECT_EQ(tile->GetChannelName(), "Snare");
    // The expected colour is taken from the QColor argument, lightened like a channel's own
    // colour; the backlight value plays no part in the expectation.
    emit Input(4)->ChannelColourChanged(eLCDBacklightColours(3), QColor(0, 0, 200), Input(4));
    EXPECT_EQ(tile->GetColour(), Lightened(QColor(0, 0, 200)));

    // Moved to input 6: the old channel's rename no longer reaches it.
    Input(5)->SetInputSource(RackInput(2)->GetSendPoint(), nullptr);
    // Input 6 was patched before input 5 is muted, so the socket feeds two channels for a moment
    // and is not unassigned on the way.
    Input(4)->SetInputSource(mPoints->GetMutedChannelSendPoint(), nullptr);
    Settle();
    // A lower bound, because one move may be announced more than once while the patch passes
    // through its steps.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(tile->GetChannel(), Input(5));
    // The tile must have dropped its connection to input 5. If it had not, "Kick" would replace
    // input 6's name here.
    emit Input(4)->ChannelNameChanged("Kick", Input(4));
    EXPECT_EQ(tile->GetChannelName(), Input(5)->GetName());
    emit Input(5)->ChannelNameChanged("Tom", Input(5));
    EXPECT_EQ(tile->GetChannelName(), "Tom");

    // Takes away the last receiver, so the name, channel, description and colour must all fall
    // back together.
    Input(5)->SetInputSource(mPoints->GetMutedChannelSendPoint(), nullptr);
    Settle();
    EXPECT_EQ(tile->GetChannel(), nullptr);
    EXPECT_EQ(tile->GetChannelName(), "");
    EXPECT_EQ(tile->GetDescription(), "Unassigned");
    EXPECT_EQ(tile->GetColour(), cSocketWidget::kUnassignedColour);
}

// Checks the fixed parts of a tile, which depend on the socket's kind and place rather than its
// patch. Pairs get a side letter and a shared picture, and sockets with neither phantom power nor
// polarity to show get no LED.
TEST_F(SocketWidgetTest, NumbersSidesPicturesAndLEDsFollowTheKindOfSocket)
{
    cImageManager* images = cImageManager::Instance();
    struct sCase {
        const char* what;
        cSocket* socket;
        QString number;
        QString side;
        // Points at the image manager's own member. QImage compares by content, so the tile may
        // hold a copy.
        const QImage* image;
        QString led;     // empty: no LED
        // The LED is 25 wide. On the right tile of a pair it starts at 63 - 30 = 33 and so covers
        // x 33 to 57, towards the outer edge; elsewhere it starts at 3.
        int ledLeft;     // with a 63 pixel tile
    } cases[] = {
        {"a rack input with a preamp", RackInput(0), "1", "", &images->mXLRFemale, "48V", 3},
        {"a rack output", OutputAt(cSocket::LOC_MIXRACK_LOCAL, 9), "10", "", &images->mXLRMale, "POL", 3},
        {"the left of an AES output pair", OutputAt(cSocket::LOC_SURFACE_CORVEX, 2), "3", "L", &images->mXLRMale,
         "POL", 3},
        {"the right of an AES output pair", OutputAt(cSocket::LOC_SURFACE_CORVEX, 3), "4", "R", &images->mXLRMale,
         "POL", 63 - 30},
        {"an AES input (no preamp)", InputAt(cSocket::LOC_SURFACE_LOCAL, 9), "10", "R", &images->mXLRFemale, "", 0},
        {"a USB output", OutputAt(cSocket::LOC_SURFACE_USB, 0), "1", "L", &images->mUSBRecord, "", 0},
        {"a USB input", InputAt(cSocket::LOC_SURFACE_USB, 1), "2", "R", &images->mUSBPlay, "", 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        cSocketWidget* tile = Tile(c.socket);
        EXPECT_EQ(tile->NumberText(), c.number);
        EXPECT_EQ(tile->SideText(), c.side);
        EXPECT_EQ(tile->GetSocketImage(), *c.image);
        // Compares presence both ways: an LED that is missing fails, and so does one that should
        // not be there.
        ASSERT_EQ(tile->GetLED() != nullptr, !c.led.isEmpty());
        if (tile->GetLED()) {
            EXPECT_EQ(tile->GetLED()->GetTextDisplay()->GetText(), c.led);
            EXPECT_EQ(tile->GetLED()->geometry(), QRect(c.ledLeft, 30, 25, 10));
        }
        // Must equal the size that Tile gives its widgets.
        const int W = 63;
        const int H = 60;
        // Taken from the loaded picture, so the expected positions follow the artwork if its size
        // changes.
        const int iw = c.image->width();
        const int ih = c.image->height();
        if (c.side == "L") {
            // Half of the picture falls outside the tile. With a picture 40 wide it starts at x 43
            // here and at -20 in the right tile; side by side, 63 apart, both are the same spot,
            // so the two halves join into one connector across the pair.
            EXPECT_EQ(tile->ImagePosition(), QPoint(W - iw / 2, H - 15 - ih));
            // A QRect made of two points includes both: x 5 to 18 and y 45 to 54, so 14 by 10. The
            // right tile mirrors this, with its number at x 44 to 57.
            EXPECT_EQ(tile->NumberRect(), QRect(QPoint(5, H - 15), QPoint(18, H - 6)));
            EXPECT_EQ(tile->SideRect(), QRect(QPoint(W - 15, H - 15), QPoint(W - 6, H - 6)));
        } else if (c.side == "R") {
            EXPECT_EQ(tile->ImagePosition(), QPoint(-iw / 2, H - 15 - ih));
            EXPECT_EQ(tile->NumberRect(), QRect(QPoint(W - 19, H - 15), QPoint(W - 6, H - 6)));
            EXPECT_EQ(tile->SideRect(), QRect(QPoint(5, H - 15), QPoint(14, H - 6)));
        } else {
            // A single socket shows its whole picture, centred, with its bottom at 60 - 10 = 50,
            // five pixels lower than in a pair.
            EXPECT_EQ(tile->ImagePosition(), QPoint((W - iw) / 2, H - 10 - ih));
        }
    }
    // Every LED driver has a name of its own.
    EXPECT_NE(mTiles[0]->GetLED()->objectName(), mTiles[1]->GetLED()->objectName());
    // Tiles 0 and 1 are the preamp input and the rack output, the first two rows of the table;
    // reordering the rows breaks these checks.
    EXPECT_TRUE(mTiles[0]->GetLED()->objectName().startsWith("SocketWidget PhantomDriver "));
    EXPECT_TRUE(mTiles[1]->GetLED()->objectName().startsWith("SocketWidget POLDriver "));
}

TEST_F(SocketWidgetTest, TheLEDsShowTheEnginesPhantomPowerAndPolarity)
{
    cSocketWidget* input = Tile(RackInput(0));
    cSocketWidget* output = Tile(OutputAt(cSocket::LOC_MIXRACK_LOCAL, 1));
    ASSERT_NE(input->GetLED(), nullptr);
    ASSERT_NE(output->GetLED(), nullptr);
    // Stops here if the name finds no object, because the calls below dereference it. Number 01 is
    // the engine side of RackInput(0).
    ASSERT_NE(StandIn("StageBox Analogue Input, Number 01"), nullptr);
    // Both must start dark, or finding them lit later would prove nothing.
    EXPECT_FALSE(input->GetLED()->GetState());
    EXPECT_FALSE(output->GetLED()->GetState());

    StandIn("StageBox Analogue Input, Number 01")->SetParameter(0x1002, {1}, true);
    // The engine's channel mapper holds the polarity; the socket's own switch sets it.
    OutputAt(cSocket::LOC_MIXRACK_LOCAL, 1)->setPolarity(true);
    Settle();
    EXPECT_TRUE(input->GetLED()->GetState());
    EXPECT_TRUE(output->GetLED()->GetState());

    // A surface output shows the surface's polarity of that socket, not the
    // rack output of the same number.
    cSocketWidget* surface = Tile(OutputAt(cSocket::LOC_SURFACE_LOCAL, 2));
    EXPECT_FALSE(surface->GetLED()->GetState());
    OutputAt(cSocket::LOC_SURFACE_LOCAL, 2)->setPolarity(true);
    Settle();
    EXPECT_TRUE(surface->GetLED()->GetState());
    // The rack output with the same index must stay untouched, which shows that the two locations
    // keep separate polarity.
    EXPECT_FALSE(OutputAt(cSocket::LOC_MIXRACK_LOCAL, 2)->GetPolarity());

    // Unlinked, it keeps its last state.
    input->Link(255);
    // Lets the unlinking finish before the engine's value changes, so that no update is still on
    // its way to the tile.
    Settle();
    StandIn("StageBox Analogue Input, Number 01")->SetParameter(0x1002, {0}, true);
    // Gives the change time to arrive. Without this wait the check below would pass even for a
    // tile that was still linked.
    Settle();
    EXPECT_TRUE(input->GetLED()->GetState());
}

// A touch reports the selection as it stood but does not alter it; the owner decides and calls
// SetIsSelected.
TEST_F(SocketWidgetTest, ATileIsSelectedOnlyByItsOwnerAndReportsLeftButtonTouches)
{
    cSocketWidget* tile = Tile(RackInput(0));
    QSignalSpy touched(tile, &cSocketWidget::Touched);
    QTest::mouseClick(tile, Qt::RightButton);
    EXPECT_EQ(touched.count(), 0);
    QTest::mouseClick(tile, Qt::LeftButton);
    ASSERT_EQ(touched.count(), 1);
    // The signal's second argument is the selected state at the moment of the touch: false here,
    // true after the owner has selected the tile.
    EXPECT_FALSE(touched[0][1].toBool());
    EXPECT_FALSE(tile->IsSelected());
    tile->SetIsSelected(true);
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_TRUE(touched[1][1].toBool());

    // An unbound tile paints its frame and the number 1.
    cSocketWidget empty(nullptr);
    empty.resize(63, 60);
    EXPECT_EQ(empty.NumberText(), "1");
    EXPECT_EQ(empty.GetLED(), nullptr);
    EXPECT_FALSE(empty.grab().isNull());
}

// Three groups are laid out on a panel 790 wide: two fit side by side and the third wraps. The
// expected rectangles are written as sums so that each margin can be seen.
TEST_F(SocketWidgetTest, ThePanelLaysItsGroupsOutInRowsAndCoversEveryTile)
{
    const QList<cSocket*> inputs = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL);
    const QList<cSocket*> outputs = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL);
    sSocketGroup in;
    in.mIsInput = true;
    in.mSockets = inputs;
    in.mFirstSocket = 0;
    in.mNumberOfSockets = 10;
    in.mColumns = 4;
    in.mSocketHeight = 60;
    in.mName = "Inputs";
    // A copy, so the four columns and the height of 60 carry over, and only what differs is set.
    sSocketGroup out = in;
    out.mIsInput = false;
    out.mSockets = outputs;
    out.mFirstSocket = 2;
    out.mNumberOfSockets = 8;
    out.mName = "Outputs";
    // Too wide for the rest of the first row.
    sSocketGroup wide = out;
    // Carries on where the second group stops: that one takes outputs 2 to 9, this one 10 to 15,
    // which makes 14 output tiles in all.
    wide.mFirstSocket = 10;
    wide.mNumberOfSockets = 6;
    wide.mColumns = 6;
    wide.mSocketHeight = 40;
    wide.mName = "";

    mPanel = std::make_unique<cSocketGroupWidget>(false, nullptr, nullptr);
    mPanel->Setup({in, out, wide}, "Expander");
    const QList<sSocketGroup>& groups = mPanel->GetGroups();
    ASSERT_EQ(groups.size(), 3);
    // Four tiles of 63 plus 7 make 259. The second group starts 6 pixels on, at 272, and the third
    // would start at 537 and need 6 * 63 + 7 = 385 more, past the panel's 790.
    const int w4 = int(63 * 4 + 7);
    // Ten sockets in four columns take 3 rows of 61 (tile height plus 1), and 16 more gives the
    // height of 199.
    EXPECT_EQ(groups[0].mArea, QRect(QPoint(7, 7), QPoint(7 + w4 - 1, 7 + 199 - 1)));
    EXPECT_EQ(groups[1].mArea, QRect(QPoint(7 + w4 + 6, 7), QPoint(7 + w4 + 6 + w4 - 1, 7 + 2 * 61 + 16 - 1)));
    // A new row 20 pixels below the tallest group of the first.
    EXPECT_EQ(groups[2].mArea.topLeft(), QPoint(7, 7 + 199 + 20));
    EXPECT_EQ(groups[2].mArea.height(), 41 + 16);
    // The third group starts at 7 + 199 + 20 = 226 and is 57 high; a bottom margin of 7 brings the
    // panel to 290.
    EXPECT_EQ(mPanel->size(), QSize(790, 7 + 199 + 20 + 7 + 57));

    const QList<cSocketWidget*>& tiles = mPanel->GetInputSocketWidgets();
    ASSERT_EQ(tiles.size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i]->GetSocket(), inputs[i]);
        // Tiles sit 4 pixels in and 13 down from the group's corner. Tile 5 is column 1 of row 1,
        // so it lands at x 74, y 81.
        EXPECT_EQ(tiles[i]->geometry(), QRect((i % 4) * 63 + 7 + 4, 7 + 13 + (i / 4) * 61, 63, 60));
    }
    EXPECT_EQ(tiles[8]->geometry().top(), 7 + 135);
    ASSERT_EQ(mPanel->GetOutputSocketWidgets().size(), 14);
    EXPECT_EQ(mPanel->GetOutputSocketWidgets()[0]->GetSocket(), outputs[2]);

    // One overlay per tile, by direction's permission; a refused one blocks.
    ASSERT_EQ(mPanel->GetPermissionBlocks().size(), 24);
    // The overlays follow the tiles: 0 to 9 cover the inputs and 10 to 23 the outputs.
    EXPECT_EQ(mPanel->GetPermissionBlocks()[0]->GetPermission(), eUP_InputPatchbay);
    EXPECT_EQ(mPanel->GetPermissionBlocks()[10]->GetPermission(), eUP_OutputAndFXPatchbay);
    // The grant is erased before the signal goes out, so the stored permissions and the signal's
    // argument agree whichever of them an overlay reads.
    mPermissions.mGranted.erase(eUP_OutputAndFXPatchbay);
    emit mPermissions.PermissionChanged(false, eUP_OutputAndFXPatchbay);
    EXPECT_FALSE(mPanel->GetPermissionBlocks()[0]->IsBlocking());
    EXPECT_TRUE(mPanel->GetPermissionBlocks()[10]->IsBlocking());

    // The panel passes its tiles' touches on.
    QSignalSpy touched(mPanel.get(), &cSocketGroupWidget::SocketTouched);
    QTest::mouseClick(tiles[3], Qt::LeftButton);
    ASSERT_EQ(touched.count(), 1);
    EXPECT_EQ(touched[0][0].value<cSocketWidget*>(), tiles[3]);
}

// Covers two edges of Setup: the right margin counts when a row is filled, and a group that
// reaches past its socket list keeps the sockets that do exist.
TEST_F(SocketWidgetTest, AGroupEndingSevenPixelsShortOfTheEdgeStartsANewRowAndSocketsBeyondTheListAreRefused)
{
    const QList<cSocket*> outputs = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL);
    // Seven groups of 2, 2, 2, 2, 1, 1 and 1 columns: the seventh would end
    // at 784, within the panel but inside its 7-pixel margin.
    QList<sSocketGroup> groups;
    // A two-column group is 133 wide and a one-column group 70. With gaps of 6 the seventh would
    // start at 715 and cover up to 784, one pixel beyond the last one allowed, 782, and its
    // neighbour.
    for (int columns : {2, 2, 2, 2, 1, 1, 1})
        groups.append(LocalGroup(false, columns, columns, 40));
    // The last group asks for one socket more than the list holds.
    groups.last().mFirstSocket = outputs.size() - 1;
    groups.last().mNumberOfSockets = 2;
    mPanel = std::make_unique<cSocketGroupWidget>(false, nullptr, nullptr);
    // Announced before Setup, which raises it. The number in the text is the first index past the
    // end of the list.
    ExpectError(QString("Socket group has no socket %1").arg(outputs.size()).toStdString());
    mPanel->Setup(groups, "");
    ASSERT_EQ(mPanel->GetGroups().size(), 7);
    EXPECT_EQ(mPanel->GetGroups()[5].mArea.top(), 7);
    // One row of tiles 40 high makes a group of 41 + 16 = 57, and the next row begins 20 below
    // that, at 84.
    EXPECT_EQ(mPanel->GetGroups()[6].mArea.topLeft(), QPoint(7, 7 + 41 + 16 + 20));
    // Four groups of two, two of one, and a single tile from the last group, which had asked for
    // two.
    EXPECT_EQ(mPanel->GetOutputSocketWidgets().size(), 8 + 1 + 1 + 1);
    EXPECT_EQ(mPanel->GetOutputSocketWidgets().last()->GetSocket(), outputs.last());
}

// The highlight has to cover both the last connected input and the last connected output,
// whichever reaches further down.
TEST_F(SocketWidgetTest, TheHighlightEndsUnderTheLowerOfTheLastConnectedTiles)
{
    // Taller output tiles on the same row: the output's bottom is the lower.
    mPanel = std::make_unique<cSocketGroupWidget>(true, nullptr, nullptr);
    mPanel->Setup({LocalGroup(true, 4, 4), LocalGroup(false, 4, 4, 80)}, "Zv Card");
    // Three inputs and one output: the last input tile ends 60 below the shared top and the output
    // tile 80, so 80 decides. With no outputs, as in the second call, the input's 60 is what
    // remains.
    mPanel->HandleDeviceConnection("DX164", 3, 1);
    const QRect output = mPanel->GetOutputSocketWidgets()[0]->geometry();
    ASSERT_EQ(output.top(), mPanel->GetInputSocketWidgets()[2]->geometry().top());
    EXPECT_EQ(mPanel->HighlightArea(), QRect(0, 0, 790 - 1, output.top() + 80));
    mPanel->HandleDeviceConnection("DX164", 3, 0);
    EXPECT_EQ(mPanel->HighlightArea(), QRect(0, 0, 790 - 1, output.top() + 60));
}

// Goes through the panel's states in turn: as set up, connected, offered devices that do not fit,
// and disconnected.
TEST_F(SocketWidgetTest, TheConnectedDeviceIsHighlightedAndNamedAndTooManySocketsChangeNothing)
{
    mPanel = std::make_unique<cSocketGroupWidget>(true, nullptr, nullptr);
    mPanel->Setup({LocalGroup(true, 8, 4), LocalGroup(false, 4, 4)}, "Zv Card");
    // Until a device reports itself, the connected counts equal the panel's own sockets and the
    // highlight spans the whole panel.
    EXPECT_EQ(mPanel->GetConnectedInputs(), 8);
    EXPECT_EQ(mPanel->GetConnectedOutputs(), 4);
    EXPECT_EQ(mPanel->BannerText(), "Zv Card");
    EXPECT_EQ(mPanel->HighlightArea(), QRect(0, 0, 790 - 1, mPanel->height() - 1));

    // Five inputs and no outputs: down to the bottom of the row of input 5.
    mPanel->HandleDeviceConnection("DX164", 5, 0);
    EXPECT_EQ(mPanel->BannerText(), "Zv Card (CONNECTED - DX164)");
    // With four columns, input 5 is the first tile of the second row, so the highlight takes in
    // that whole row.
    const QRect fifth = mPanel->GetInputSocketWidgets()[4]->geometry();
    EXPECT_EQ(mPanel->HighlightArea(), QRect(0, 0, 790 - 1, fifth.top() + fifth.height()));

    ExpectError("Cannot HandleDeviceConnection where device has 9 input sockets and this has 8 input sockets");
    mPanel->HandleDeviceConnection("Bigger", 9, 0);
    ExpectError("Cannot HandleDeviceConnection where device has 5 output sockets and this has 4 output sockets");
    // One input would fit but five outputs do not, and nothing of the offer may be applied: the
    // counts stay at 5 and 0, and the name stays too.
    mPanel->HandleDeviceConnection("Bigger", 1, 5);
    EXPECT_EQ(mPanel->GetDeviceName(), "DX164");
    EXPECT_EQ(mPanel->GetConnectedInputs(), 5);
    EXPECT_EQ(mPanel->GetConnectedOutputs(), 0);

    mPanel->HandleDeviceDisconnection();
    EXPECT_FALSE(mPanel->IsConnected());
    EXPECT_EQ(mPanel->BannerText(), "Zv Card (NO DEVICE - SETUP ONLY)");
    EXPECT_TRUE(mPanel->HighlightArea().isEmpty());
    const QImage picture = mPanel->grab().toImage();
    // Saves the picture for viewing when the variable is set; the check below does not depend on
    // it.
    if (const char* dir = getenv("VORDA_TEST_CAPTURE"))
        picture.save(QString(dir) + "/socket-panel.png");
    // x 700 lies to the right of both four-column groups, so with no highlight the bare background
    // must show there.
    EXPECT_EQ(picture.pixelColor(700, picture.height() / 2), cSocketGroupWidget::kBackgroundColour);
}

} // namespace
