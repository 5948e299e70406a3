// The patching screen's row models, the rows of each block and the fading
// and gliding of the blocks.
#include "IOPatchingTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "KRX/TouchScreen/Forms/IO/IORow.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixHeaderRegions.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "KRX/TouchScreen/Forms/IO/SubSurface.h"

#include <QSignalSpy>

#include <memory>

namespace {

using tRows = QList<cIORow*>;

// One expected line of the lookup table: a strip type number and the three values that cIORow's
// static lookups must return for it. The fields are plain ints, so the test casts only the strip
// type and compares the results as numbers.
struct sIOTableRow {
    int mStrip;
    int mInputGrouping;
    int mOutputGrouping;
    int mSourceType;
};

TEST(IORowTables, StripTypesMapToGroupingsAndSourceTypes)
{
    // Read {2, 1, 4, 12} as: strip type 2 takes its input under grouping 1, gives its output under
    // grouping 4 and has source type 12. Types 0, 6, 7, 9, 12, 13, 16 and 40 share the triple 3,
    // 9, 20, while 14 and 15 differ from each other only in the source type, 30 against 33.
    const sIOTableRow rows[] = {
        {0, 3, 9, 20},  {1, 0, 7, 7},   {2, 1, 4, 12},  {3, 1, 4, 13},  {4, 1, 4, 14},  {5, 1, 4, 15},
        {6, 3, 9, 20},  {7, 3, 9, 20},  {8, 1, 4, 16},  {9, 3, 9, 20},  {10, 1, 4, 17}, {11, 1, 4, 18},
        {12, 3, 9, 20}, {13, 3, 9, 20}, {14, 3, 6, 30}, {15, 3, 6, 33}, {16, 3, 9, 20}, {40, 3, 9, 20},
    };
    for (const sIOTableRow& row : rows) {
        // Names the strip type in a failure, since the three checks below print only the compared
        // values.
        SCOPED_TRACE(row.mStrip);
        const auto strip = eChannelStripType(row.mStrip);
        EXPECT_EQ(cIORow::GetInputPatchDestinationType(strip), row.mInputGrouping);
        EXPECT_EQ(cIORow::GetOutputPatchSourceType(strip), row.mOutputGrouping);
        EXPECT_EQ(cIORow::TranslateChannelStripTypeToAudioSourceType(strip), row.mSourceType);
    }
    // Groupings 2 and 6 share one title, and 3, 9 and 12 must give an empty one instead of a
    // neighbour's.
    const std::pair<int, const char*> names[] = {{0, "Input Channels"}, {1, "Mix Ext In"}, {2, "PAFL"}, {3, ""},
                                                  {4, "Mix Out"},        {5, "Rack FX"},    {6, "PAFL"}, {7, "Ip Direct Out"},
                                                  {8, "Socket Source"},  {9, ""},           {12, ""}};
    for (const auto& name : names)
        EXPECT_EQ(cIORow::GetChannelTypeName(ePatchScreenGroupings(name.first)), QString(name.second)) << name.first;
}

TEST(IORowTables, FXUnitHuesFollowTheUnitNumber)
{
    // The hue is the unit number times 1785, shifted right by 4, modulo 255, in whole numbers.
    // Unit 1 gives 1785 / 16 = 111, unit 2 gives 3570 / 16 = 223, and unit 3 gives 5355 / 16 =
    // 334, which wraps to 79. Unit 15 reaches 1673 and wraps to 143.
    const std::pair<unsigned, int> hues[] = {{0, 0}, {1, 111}, {2, 223}, {3, 79}, {15, (15u * 1785u >> 4) % 255u}};
    for (const auto& hue : hues)
        EXPECT_EQ(cFXUnitIORow::UnitHue(hue.first), hue.second) << hue.first;
}

// Holds the block check as a method, so that the same comparison runs on this fixture's
// configuration and on the one a derived fixture returns from Configuration().
class IORowsTest : public cIOMatrixTest
{
protected:
    // Every block's rows, counted from the channel model of the configuration.
    void CheckBlocks();
};

// The same blocks on the largest mixer configuration.
class IORowsLargestTest : public IORowsTest
{
protected:
    // The only difference from the base fixture. CheckBlocks takes its mix and PAFL counts from
    // the managers, so they follow this configuration, but its fixed counts of 127, 128 and 32
    // must hold here as well.
    sMixerConfigurationSettings Configuration() const override { return LargestMixerConfiguration(); }
};

// Builds one row of each kind directly on its model object. The PAFL and channel parts then patch
// the live model, so the checks for an unassigned row have to come before the patching.
TEST_F(IORowsTest, EachKindOfRowAnswersForWhatItStandsFor)
{
    // Units are fetched counting from 0 and named counting from 1: unit 3 with output 1 reads
    // "Unit4 OP2". Its source number is 3 * 2 + 1 = 7, the same place the row takes in the Rack FX
    // block.
    cFXUnit* unit = mHolder->GetFXRack()->GetFXUnit(3);
    cFXUnitIORow fx(unit, 1, nullptr);
    EXPECT_EQ(fx.name(), "Unit4 OP2");
    EXPECT_EQ(fx.ShortName(), "4:2");
    EXPECT_EQ(fx.OutputName(), "OP2");
    EXPECT_EQ(fx.SourceNumber(), 7);
    EXPECT_EQ(fx.SourceType(), 28);
    EXPECT_EQ(fx.Grouping(), eGroupingRackFX);
    // Hue 79 is the value that the hue table gives for unit 3.
    EXPECT_EQ(fx.Colour(), QColor::fromHsv(79, 180, 180, 255));
    EXPECT_TRUE(fx.UnitName().startsWith("4: "));
    EXPECT_EQ(fx.raw(), unit);

    cSocket* socket = Input(cSocket::LOC_MIXRACK_LOCAL, 0);
    cSocketIORow socketRow(socket, nullptr);
    EXPECT_EQ(socketRow.ShortName(), "1");
    EXPECT_EQ(socketRow.SocketIndex(), 0);
    EXPECT_EQ(socketRow.Colour(), QColor(255, 0, 0));
    EXPECT_EQ(socketRow.Grouping(), eGroupingSocketSource);

    // The two sides of the PAFL bus: "L" for the left, "R" for the right.
    for (UBYTE index : {0, 1}) {
        cPAFLObject* pafl = mHolder->GetPAFLManager()->GetPAFLObject(index);
        ASSERT_NE(pafl, nullptr);
        cPAFLIORow paflRow(pafl, eOutputPatchingMatrix, nullptr);
        EXPECT_EQ(paflRow.part(), pafl->IsLeftHandSide() ? "L" : "R") << int(index);
        EXPECT_EQ(paflRow.SourceNumber(), pafl->GetNumber());
        EXPECT_EQ(paflRow.Grouping(), eGroupingOutputPAFL);
    }
    EXPECT_TRUE(mHolder->GetPAFLManager()->GetPAFLObject(0)->IsLeftHandSide());
    EXPECT_FALSE(mHolder->GetPAFLManager()->GetPAFLObject(1)->IsLeftHandSide());
    // Its left side patched to the first local output: assigned on the output
    // matrix, where it names that socket. On the input matrix, with no
    // external input, it is not assigned but still names its output socket.
    cPAFLObject* paflLeft = mHolder->GetPAFLManager()->GetPAFLObject(0);
    // Two rows on one PAFL object that differ only in their matrix type, so a difference in their
    // answers below comes from the matrix and not from the patch.
    cPAFLIORow paflOut(paflLeft, eOutputPatchingMatrix, nullptr);
    cPAFLIORow paflIn(paflLeft, eInputPatchingMatrix, nullptr);
    EXPECT_FALSE(paflOut.Assigned());
    // value(0) returns null on an empty list where indexing would assert, so a configuration
    // without local outputs ends at the next line.
    cSocket* firstOutput = Sockets()->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL).value(0);
    ASSERT_NE(firstOutput, nullptr);
    Points()->PerformTasks(firstOutput->CreateSetOutputSourceTask(Points()->GetSendPoint(eAudioSourcePAFL, 0)));
    // Lets queued notifications of the patch arrive before the rows are asked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(paflOut.Assigned());
    EXPECT_EQ(paflOut.lookupAssignment(), firstOutput);
    EXPECT_FALSE(paflIn.Assigned());
    EXPECT_EQ(paflIn.lookupAssignment(), firstOutput);

    // The right leg of the stereo pair is no row of its own on the input matrix.
    cChannel* left = Channel(eInputChannelStrip, 2);
    // Inputs 2 and 3, counted from 0, have to be a stereo pair in this configuration. The
    // assertion below stops the test if they are not, since the visibility checks would then mean
    // nothing.
    cChannel* right = Channel(eInputChannelStrip, 3);
    ASSERT_TRUE(left->IsStereo());
    cChannelIORow leftRow(left, eInputPatchingMatrix, nullptr);
    cChannelIORow rightRow(right, eInputPatchingMatrix, nullptr);
    EXPECT_TRUE(leftRow.Visible());
    EXPECT_FALSE(rightRow.Visible());
    EXPECT_EQ(leftRow.SourceType(), 7);
    EXPECT_EQ(leftRow.SourceNumber(), 2);
    EXPECT_EQ(leftRow.Grouping(), eGroupingInputChannels);

    // Patched on the input matrix, the same channel is never patched on the others.
    left->SetInputSource(Input(cSocket::LOC_MIXRACK_LOCAL, 4)->GetSendPoint(), Points()->GetMutedChannelSendPoint());
    QCoreApplication::processEvents();
    EXPECT_TRUE(leftRow.Assigned());
    EXPECT_EQ(leftRow.lookupAssignment(), Input(cSocket::LOC_MIXRACK_LOCAL, 4));
    // Rows made after the patch. The grouping of one channel depends on the matrix it is shown on:
    // input channels on the input matrix, direct outs on the output matrix and none on the tie
    // lines.
    cChannelIORow outputRow(left, eOutputPatchingMatrix, nullptr);
    cChannelIORow tieRow(left, eTieLinePatchingMatrix, nullptr);
    EXPECT_FALSE(outputRow.Assigned());
    EXPECT_EQ(outputRow.lookupAssignment(), nullptr);
    EXPECT_EQ(outputRow.Grouping(), eGroupingIpDirectOut);
    EXPECT_EQ(tieRow.Grouping(), eGroupingNone);
}

TEST_F(IORowsTest, BlocksHoldTheRowsOfTheirGrouping) { CheckBlocks(); }

TEST_F(IORowsLargestTest, BlocksHoldTheRowsOfTheirGrouping) { CheckBlocks(); }

// A block of cells is as wide as the sockets along its top and as high as
// its rows: on the Tie Lines page the output sockets of its output location
// by the input sockets of its input location.
TEST_F(IORowsTest, ABlockIsItsSocketsWideAndItsRowsHigh)
{
    const int outputs = Sockets()->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL).size();
    const int localInputs = Sockets()->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL).size();
    const int surfaceInputs = Sockets()->GetInputSockets(cSocket::LOC_SURFACE_LOCAL).size();
    // The counts must differ, or a block that took its rows or columns from the wrong location
    // would still have the expected size.
    ASSERT_NE(outputs, localInputs);
    ASSERT_NE(surfaceInputs, localInputs);
    cPatchingMatrixRegion ties(10, cSocket::LOC_MIXRACK_LOCAL, eGroupingSocketSource, eTieLinePatchingMatrix,
                               cSocket::LOC_SURFACE_LOCAL);
    EXPECT_EQ(ties.size(), QSizeF(outputs * 10, surfaceInputs * 10));
    // The width uses the local inputs as columns. The height is 127 rows of 10 because the stereo
    // pair takes a single row, and the last argument is the value passed when the rows come from
    // no socket location.
    cPatchingMatrixRegion inputs(10, cSocket::LOC_MIXRACK_LOCAL, eGroupingInputChannels, eInputPatchingMatrix,
                                 cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    EXPECT_EQ(inputs.size(), QSizeF(localInputs * 10, 127 * 10));
}

// The blocks whose rows are mixes follow a new mixer configuration once told.
TEST_F(IORowsTest, MixBlocksTakeTheRowsOfANewMixerConfiguration)
{
    const ePatchScreenGroupings groupings[] = {eGroupingMixOut, eGroupingOutputPAFL};
    std::vector<std::unique_ptr<cPatchingMatrixRegion>> blocks;
    for (ePatchScreenGroupings grouping : groupings)
        blocks.push_back(std::make_unique<cPatchingMatrixRegion>(10, cSocket::LOC_MIXRACK_LOCAL, grouping,
                                                                 eOutputPatchingMatrix,
                                                                 cSocket::NUMBER_OF_SOCKET_LOCATIONS));
    // The heights under the old configuration, which have to be read before the change below.
    std::vector<qreal> before;
    for (const auto& block : blocks)
        before.push_back(block->height());
    ChangeMixerConfiguration(MakeMixerConfiguration(6, 0, 0, 0, 3, 0, eMainMixLR, 2, 0, 0));
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(groupings[i]);
        blocks[i]->MixerConfigurationChanged();
        const tRows rows = cPatchingMatrixRegion::GetChannelsForTab(groupings[i], eOutputPatchingMatrix,
                                                                    cSocket::NUMBER_OF_SOCKET_LOCATIONS);
        // Proves that the new configuration changes the row count. Without it the next check could
        // pass on a block that had kept its old height.
        EXPECT_NE(rows.size() * 10, before[i]);
        EXPECT_EQ(blocks[i]->height(), rows.size() * 10);
        qDeleteAll(rows);
    }
}

// Counts the expected rows from the channel and PAFL managers, compares them with what
// GetChannelsForTab returns for pairs of grouping and matrix type, then checks the order inside
// the Rack FX and PAFL blocks. The row lists belong to the caller, which is why each one is
// deleted after use.
void IORowsTest::CheckBlocks()
{
    cChannelManager* channels = mHolder->GetChannelManager();
    int mixOut = 0;
    // A true condition adds 1. Strips without a type and FX sends are left out, as they have no
    // row in the Mix Out block.
    for (cChannel* channel : channels->GetAllMixOutputChannels())
        mixOut += channel->GetChannelStripKey().mType != eNoChannelStrip && !channel->IsFXSend();
    int mixExtIn = 0;
    for (cChannel* channel : channels->GetVisibleMixOutputChannels())
        mixExtIn += !channel->IsFXSend();
    int pafl = 0;
    for (int bus = 0; bus < cPAFLManager::kNumberOfPAFLObjects; ++bus)
        pafl += mHolder->GetPAFLManager()->GetPAFLObject(UBYTE(bus))->IsValid();
    int monitors = 0;
    for (cChannel* channel : channels->GetMonitorChannels())
        monitors += channel->GetChannelStripKey().mType != eNoChannelStrip && !channel->IsFXSend();
    // The last number is the expected row count, and 0 means that the grouping is empty on that
    // matrix. Grouping 0 has 127 rows on type 0 but 128 on type 1, where both legs of the stereo
    // pair have a row.
    const struct {
        int mGrouping;
        int mType;
        int mRows;
    } blocks[] = {
        {0, 0, channels->GetVisibleInputChannels().size()}, {1, 0, mixExtIn}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0},
        {6, 0, 0}, {0, 1, 128}, {7, 1, 128}, {4, 1, mixOut}, {5, 1, 32}, {6, 1, pafl + monitors}, {2, 1, 0},
        {0, 2, 0}, {4, 2, 0},
    };
    for (const auto& block : blocks) {
        SCOPED_TRACE(::testing::Message() << "grouping " << block.mGrouping << " type " << block.mType);
        const tRows rows = cPatchingMatrixRegion::GetChannelsForTab(
            ePatchScreenGroupings(block.mGrouping), ePatchingMatrixType(block.mType), cSocket::NUMBER_OF_SOCKET_LOCATIONS);
        EXPECT_EQ(rows.size(), block.mRows);
        qDeleteAll(rows);
    }
    EXPECT_EQ(channels->GetVisibleInputChannels().size(), 127); // one pair shows as one row

    // The Rack FX block lists each unit's two outputs in unit order; the PAFL
    // block its buses, then the monitor mixes.
    const tRows fx = cPatchingMatrixRegion::GetChannelsForTab(eGroupingRackFX, eOutputPatchingMatrix,
                                                              cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    // With two rows a unit, unit 3 fills rows 6 and 7, and row 7 is its second output.
    EXPECT_EQ(fx[7]->name(), "Unit4 OP2");
    qDeleteAll(fx);
    const tRows paflRows = cPatchingMatrixRegion::GetChannelsForTab(eGroupingOutputPAFL, eOutputPatchingMatrix,
                                                                    cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    // At least one monitor row has to follow the buses, or the loop below could not show which of
    // the two comes first.
    ASSERT_GT(paflRows.size(), pafl);
    // The cast gives null for another kind of row, so rows below the bus count must be PAFL rows
    // and the later ones must not.
    for (int i = 0; i < paflRows.size(); ++i)
        EXPECT_EQ(qobject_cast<cPAFLIORow*>(paflRows[i]) != nullptr, i < pafl) << i;
    qDeleteAll(paflRows);
    const tRows sockets = cPatchingMatrixRegion::GetChannelsForTab(eGroupingSocketSource, eTieLinePatchingMatrix,
                                                                   cSocket::LOC_MIXRACK_LOCAL);
    EXPECT_EQ(sockets.size(), Sockets()->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL).size());
    qDeleteAll(sockets);
    EXPECT_EQ(cPatchingMatrixHeaderRegion::LocationTitle(cSocket::LOC_SURFACE_USB, eInputPatchingMatrix), "USB");
    EXPECT_EQ(cPatchingMatrixHeaderRegion::LocationTitle(cSocket::LOC_MIXRACK_LOCAL, eTieLinePatchingMatrix),
              "MixRack Local Outputs");
}

// Runs the animations from a driver advanced by hand, so that the opacities and positions below
// depend on the milliseconds passed to Advance and not on the speed of the machine.
class IOSubSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mDriver = std::make_unique<cIOManualAnimationDriver>();
        // A fatal failure here keeps the test body from running on real time.
        ASSERT_TRUE(mDriver->Take()) << "another animation driver runs Qt's animations";
    }
    void TearDown() override
    {
        // The surface goes first, so that no animation of its own is left when the driver is
        // released.
        mSurface.reset();
        mDriver->Release();
    }
    std::unique_ptr<cIOManualAnimationDriver> mDriver;
    std::unique_ptr<cSubSurface> mSurface = std::make_unique<cSubSurface>(50.0, eInputPatchingMatrix, nullptr);
};

// One surface goes through its states in turn: hidden, transparent, shown, fading out and hidden
// again. Each part starts from the state, position and opacity the part before it left, so the
// parts cannot be reordered.
TEST_F(IOSubSurfaceTest, HiddenBlocksJumpShownOnesFadeAndGlide)
{
    cSubSurface& surface = *mSurface;
    EXPECT_FALSE(surface.isVisible());
    surface.FadeOut(); // hidden: nothing to fade
    EXPECT_FALSE(surface.IsFadingOut());
    surface.FadeIn();
    EXPECT_TRUE(surface.isVisible());
    EXPECT_DOUBLE_EQ(surface.opacity(), 0.0);
    surface.MoveToX(100); // still transparent: jumps
    EXPECT_DOUBLE_EQ(surface.x(), 100.0);
    // Halfway through a fade of 300 ms. The 200 ms that follow make 350 and pass its end.
    mDriver->Advance(150);
    EXPECT_NEAR(surface.opacity(), 0.5, 0.02);
    mDriver->Advance(200);
    EXPECT_DOUBLE_EQ(surface.opacity(), 1.0);

    // Shown: two moves 100 ms apart, the second from where the first stopped.
    surface.MoveToX(400);
    // A third of the 300 ms glide from 100 to 400: 100 + 300 / 3 = 200.
    mDriver->Advance(100);
    const double between = surface.x();
    EXPECT_NEAR(between, 200.0, 2.0);
    surface.MoveToX(0);
    // The second glide has its own 300 ms and starts at about 200, so after 150 ms it is at half
    // of that, about 100.
    mDriver->Advance(150);
    EXPECT_NEAR(surface.x(), between / 2, 2.0);
    mDriver->Advance(200);
    EXPECT_DOUBLE_EQ(surface.x(), 0.0);

    // A fade-in 100 ms into a fade-out rises from there and never hides.
    surface.FadeOut();
    EXPECT_TRUE(surface.IsFadingOut());
    surface.MoveToX(300); // fading away: stays put
    // A third of the fade-out has passed, which leaves an opacity of 1 - 100 / 300, or two thirds.
    mDriver->Advance(100);
    EXPECT_DOUBLE_EQ(surface.x(), 0.0);
    const double faded = surface.opacity();
    EXPECT_NEAR(faded, 2.0 / 3.0, 0.02);
    surface.FadeIn();
    EXPECT_FALSE(surface.IsFadingOut());
    mDriver->Advance(150);
    EXPECT_GT(surface.opacity(), faded);
    // Well past the time at which the interrupted fade-out would have ended, so a hide still
    // pending from it would show here.
    mDriver->Advance(400);
    EXPECT_TRUE(surface.isVisible());
    EXPECT_DOUBLE_EQ(surface.opacity(), 1.0);

    // A fade-out to its end hides; the next move jumps.
    surface.FadeOut();
    mDriver->Advance(350);
    EXPECT_FALSE(surface.isVisible());
    EXPECT_FALSE(surface.IsFadingOut());
    surface.MoveToX(50);
    EXPECT_DOUBLE_EQ(surface.x(), 50.0);
}

} // namespace
