// The patching matrices: tabs, layout and mapping, the touch and drag
// gesture, and the patches each kind of matrix makes in the patch model.
#include "IOPatchingTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixHeaderRegions.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "KRX/TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "KRX/TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "KRX/TouchScreen/Forms/IO/QuickTieLineMatrix.h"
#include "support/ProbeNetObject.h"
#include "support/QmlMessageCatcher.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using tCrosspoints = QList<tIOCrosspoint>;

// The stripes are made the first time they show: none is none shown.
bool StripesShown(const QQuickItem* cell)
{
    const auto* stripes = cell->findChild<QQuickItem*>("ioSocketStripes");
    return stripes && stripes->isVisible();
}

class IOMatricesTest : public cIOMatrixTest
{
protected:
    cQuickInputMatrix* InputMatrix() { return qobject_cast<cQuickInputMatrix*>(MakeMatrix("InputMatrix")); }
    cChannel* InputChannel(int number) const { return Channel(eInputChannelStrip, UBYTE(number)); }
    cSocket* Local(int index) const { return Input(cSocket::LOC_MIXRACK_LOCAL, index); }
    // The socket an input channel takes its source from, null when none.
    cSocket* SourceOf(cChannel* channel) const { return cIORow::SocketOwning(channel->GetInputSource()); }
    void Unpatch(cChannel* channel)
    {
        channel->SetInputSource(Points()->GetMutedChannelSendPoint(), Points()->GetMutedChannelSendPoint());
        QCoreApplication::processEvents();
    }
};

TEST_F(IOMatricesTest, AfterBuildingTheFirstTabsAreOpenAndTheMatrixIsTheirSize)
{
    cQuickMatrix* matrix = MakeMatrix("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->socketLocations().size(), 11);
    EXPECT_EQ(matrix->socketLocations().first(), "Local");
    EXPECT_EQ(matrix->socketLocationsData(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(matrix->GetSocketTabs().values().contains(cSocket::LOC_MIXRACK_XQ));
    EXPECT_EQ(matrix->channelTypes(), QStringList({"Input Channels", "Mix Ext In"}));
    cPatchingMatrixColumnHeaderRegion* columns = matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL);
    cPatchingMatrixRowHeaderRegion* rows = matrix->GetRowHeaderRegion(eGroupingInputChannels);
    ASSERT_NE(columns, nullptr);
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(columns->Active());
    EXPECT_TRUE(rows->Active());
    EXPECT_FALSE(matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_CORVEX_12)->Active());
    EXPECT_DOUBLE_EQ(matrix->width(), columns->width());
    EXPECT_DOUBLE_EQ(matrix->height(), rows->height());
    EXPECT_DOUBLE_EQ(columns->width(), 50.0 * Sockets()->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL).size());
    EXPECT_DOUBLE_EQ(rows->height(), 50.0 * 127);
    EXPECT_EQ(columns->GetSockets().first(), Local(0));
    // Every block exists from the start: 11 locations by 2 groupings.
    EXPECT_EQ(matrix->GetAllCellRegions().size(), 22);
    // Each block is as large as its header's sockets and rows.
    for (cPatchingMatrixRegion* region : matrix->GetAllCellRegions()) {
        const double rows = region->GetChannelType() == eGroupingInputChannels ? 127 : region->GetRowCount();
        EXPECT_EQ(region->size(), QSizeF(region->GetSocketCount() * 50.0, rows * 50.0))
            << region->GetSocketLocation() << " " << region->GetChannelType();
    }
    EXPECT_EQ(matrix->ColumnToSocket(-1), nullptr);
    EXPECT_EQ(matrix->RowToChannel(0)->raw(), InputChannel(0));
    EXPECT_EQ(matrix->RowToChannel(3)->raw(), InputChannel(4)); // the pair is one row
}

// A socket's header cell stands at its column and row, one cell in size,
// rounded and framed at the screen's scale: the numbers over a block's
// columns, and on the Tie Lines page the input sockets' rows too.
TEST_F(IOMatricesTest, SocketHeaderCellsStandAtTheirColumnAndRowOneCellInSize)
{
    auto placed = [](QQuickItem* cell, double x, double y) {
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(QRectF(cell->position(), cell->size()), QRectF(x, y, 50, 50));
        QQmlContext* context = qmlContext(cell);
        ASSERT_NE(context, nullptr);
        const double scale = context->contextProperty("_screenScalingFactor").toDouble();
        EXPECT_DOUBLE_EQ(cell->property("radius").toDouble(), 6 * scale);
        EXPECT_DOUBLE_EQ(QQmlProperty(cell, "border.width").read().toDouble(), 2 * scale);
    };
    cQuickInputMatrix* inputs = InputMatrix();
    ASSERT_NE(inputs, nullptr);
    cPatchingMatrixColumnHeaderRegion* columns = inputs->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL);
    ASSERT_NE(columns, nullptr);
    for (int column : {0, 5}) {
        SCOPED_TRACE(column);
        placed(columns->headerItem(Local(column)), 50.0 * column, 50);
    }
    auto* ties = qobject_cast<cQuickTieLineMatrix*>(MakeMatrix("TieLineMatrix"));
    ASSERT_NE(ties, nullptr);
    cPatchingMatrixSocketRowHeaderRegion* rows = ties->GetSocketRowHeaderRegion(cSocket::LOC_MIXRACK_LOCAL);
    ASSERT_NE(rows, nullptr);
    for (int row : {0, 7}) {
        SCOPED_TRACE(row);
        placed(rows->GetRowHeaderItems().value(row), 50, 50.0 * row);
    }
}

TEST_F(IOMatricesTest, TabsOpenSideBySideAndRadioModeKeepsOne)
{
    cQuickMatrix* matrix = MakeMatrix("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    QSignalSpy responses(matrix, &cQuickMatrix::socketTabChangeResponse);
    const double local = matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL)->width();

    // Free mode: a second location (Surface Local, tab 6) opens beside the first.
    matrix->socketLocationTabActivated(6, true);
    cPatchingMatrixColumnHeaderRegion* surface = matrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_LOCAL);
    EXPECT_TRUE(surface->Active());
    EXPECT_TRUE(surface->alternateColour());
    EXPECT_DOUBLE_EQ(matrix->width(), local + surface->width());
    const int surfaceCount = surface->GetSocketCount();
    EXPECT_EQ(matrix->ColumnToSocket(int(local / 50)), Input(cSocket::LOC_SURFACE_LOCAL, 0));
    EXPECT_EQ(matrix->ColumnToSocket(int(local / 50) + surfaceCount), nullptr);
    matrix->socketLocationTabActivated(0, false);
    EXPECT_FALSE(surface->alternateColour());
    EXPECT_DOUBLE_EQ(matrix->width(), surface->width());

    // Radio mode: opening tab 3 closes the current one with one relayout.
    matrix->socketLocationTabActivated(0, true);
    matrix->socketLocationTabActivated(6, false);
    matrix->radioModeChanged(true);
    responses.clear();
    matrix->socketLocationTabActivated(3, true);
    ASSERT_EQ(responses.size(), 2);
    EXPECT_EQ(responses[0], QVariantList({3, true}));
    EXPECT_EQ(responses[1], QVariantList({0, false}));
    EXPECT_EQ(matrix->GetCurrentSocketTab(), 3);
    EXPECT_FALSE(matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL)->Active());

    // Turning radio mode on with 2, 5 and 7 open keeps 2.
    matrix->radioModeChanged(false);
    matrix->socketLocationTabActivated(3, false);
    for (int tab : {2, 5, 7})
        matrix->socketLocationTabActivated(tab, true);
    matrix->radioModeChanged(true);
    for (int tab = 0; tab < 11; ++tab)
        EXPECT_EQ(matrix->GetColumnHeaderRegion(matrix->GetSocketTabs().value(tab))->Active(), tab == 2) << tab;
    EXPECT_EQ(matrix->GetCurrentSocketTab(), 2);

    // A change for another permission leaves the matrix alone.
    QSignalSpy permission(matrix, &cQuickMatrix::havePermissionChanged);
    mPermissions.Refuse(eUP_OutputAndFXPatchbay);
    EXPECT_TRUE(matrix->havePermission());
    mPermissions.Refuse(eUP_InputPatchbay);
    EXPECT_FALSE(matrix->havePermission());
    EXPECT_EQ(permission.size(), 1);
}

TEST_F(IOMatricesTest, ColumnsRunAcrossTheVisibleBlocksInTabOrder)
{
    cQuickMatrix* matrix = MakeMatrix("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->socketLocations().size(), 12);
    EXPECT_EQ(matrix->socketLocations()[3], "Xq");
    // MixRack Local (tab 0) and Surface Local (tab 7), whatever their sizes.
    matrix->socketLocationTabActivated(7, true);
    const int first = Sockets()->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL).size();
    const int second = Sockets()->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL).size();
    EXPECT_EQ(matrix->ColumnToSocket(first - 1), Output(cSocket::LOC_MIXRACK_LOCAL, first - 1));
    EXPECT_EQ(matrix->ColumnToSocket(first), Output(cSocket::LOC_SURFACE_LOCAL, 0));
    EXPECT_EQ(matrix->ColumnToSocket(first + second), nullptr);
    EXPECT_EQ(matrix->channelTypes(), QStringList({"Mix Out", "Ip Direct Out", "Rack FX", "PAFL"}));
}

// Gestures on the input matrix over MixRack Local (socket point numbers equal
// the columns): rows 0 and 1 mono, row 2 the stereo pair, row 3 mono.
struct sGestureCase {
    const char* mName;
    bool mDragAssign;
    int mFromRow, mFromColumn, mToRow, mToColumn;
    std::vector<std::pair<int, int>> mPatchedBefore; // (row, column)
    std::vector<std::pair<int, int>> mPatchedAfter;
    std::vector<std::pair<int, int>> mFreeAfter;
};

TEST_F(IOMatricesTest, TouchesAndDragsPatchTheirRuns)
{
    const sGestureCase cases[] = {
        {"tap patches a free crosspoint", false, 1, 5, 1, 5, {}, {{1, 5}}, {}},
        {"tap unpatches a patched one", false, 1, 5, 1, 5, {{1, 5}}, {}, {{1, 5}}},
        {"odd socket of a stereo row snaps left", false, 2, 7, 2, 7, {}, {{2, 6}}, {{2, 7}}},
        // The stereo row takes the pair from the even socket.
        {"column run leaves out the end row", true, 0, 3, 3, 3, {}, {{0, 3}, {1, 3}, {2, 2}}, {{3, 3}}},
        {"diagonal over mono, stereo, mono", true, 1, 0, 4, 3, {}, {{1, 0}, {2, 2}, {3, 4}}, {}},
        {"an all-patched run unpatches", true, 0, 3, 2, 3, {{0, 3}, {1, 3}}, {}, {{0, 3}, {1, 3}}},
        {"without drag assign only the first crosspoint", false, 0, 3, 3, 3, {}, {{0, 3}}, {{1, 3}, {2, 3}}},
    };
    cQuickMatrix* matrix = MakeMatrix("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    auto crosspoint = [&](std::pair<int, int> at) {
        return std::make_pair(matrix->RowToChannel(at.first), matrix->ColumnToSocket(at.second));
    };
    for (const sGestureCase& c : cases) {
        SCOPED_TRACE(c.mName);
        for (int row = 0; row < 5; ++row)
            Unpatch(qobject_cast<cChannel*>(matrix->RowToChannel(row)->raw()));
        for (const auto& at : c.mPatchedBefore)
            matrix->assign(crosspoint(at).first, crosspoint(at).second, true);
        QCoreApplication::processEvents();
        matrix->setDragAssignActive(c.mDragAssign);
        Drag(matrix, c.mFromRow, c.mFromColumn, c.mToRow, c.mToColumn);
        QCoreApplication::processEvents();
        for (const auto& at : c.mPatchedAfter)
            EXPECT_TRUE(matrix->CrosspointAssigned(crosspoint(at).first, crosspoint(at).second))
                << at.first << "," << at.second;
        for (const auto& at : c.mFreeAfter)
            EXPECT_FALSE(matrix->CrosspointAssigned(crosspoint(at).first, crosspoint(at).second))
                << at.first << "," << at.second;
        EXPECT_TRUE(matrix->GetRun().isEmpty());
        EXPECT_TRUE(matrix->GetHighlighters().isEmpty());
        EXPECT_TRUE(Asked().isEmpty());
        // Nothing was asked, so nothing waits for an answer.
        EXPECT_TRUE(matrix->GetPendingAssignments().isEmpty());
    }
}

// On the output matrix one source feeds many sockets: a drag along a row
// patches each socket from the start column up to, not including, the end
// column, either way along the row.
TEST_F(IOMatricesTest, AnOutputRunAlongARowPatchesEverySocketItCrosses)
{
    const struct {
        const char* mName;
        int mFrom, mTo;
        std::vector<int> mPatched, mFree;
    } cases[] = {
        {"to the right", 1, 5, {1, 2, 3, 4}, {0, 5, 6}},
        {"to the left", 6, 2, {6, 5, 4, 3}, {1, 2, 7}},
    };
    cQuickMatrix* matrix = MakeMatrix("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    matrix->setDragAssignActive(true);
    cIORow* row = matrix->RowToChannel(0);
    ASSERT_NE(row, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        for (int column = 0; column < 8; ++column)
            matrix->assign(row, matrix->ColumnToSocket(column), false);
        QCoreApplication::processEvents();
        Drag(matrix, 0, c.mFrom, 0, c.mTo);
        QCoreApplication::processEvents();
        for (int column : c.mPatched)
            EXPECT_TRUE(matrix->CrosspointAssigned(row, matrix->ColumnToSocket(column))) << column;
        for (int column : c.mFree)
            EXPECT_FALSE(matrix->CrosspointAssigned(row, matrix->ColumnToSocket(column))) << column;
        EXPECT_TRUE(Asked().isEmpty());
    }
}

// Row 2 is the stereo pair: a touch on an odd socket marks, and patches, the
// pair from the even socket before it; once patched, the same touch shows an
// unpatch and makes it.
TEST_F(IOMatricesTest, ATouchOnAStereoRowsOddSocketMarksThePairFromItsEvenSocket)
{
    cQuickMatrix* matrix = MakeMatrix("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    matrix->setDragAssignActive(true);
    cIORow* pair = matrix->RowToChannel(2);
    ASSERT_NE(pair, nullptr);
    ASSERT_TRUE(pair->Stereo());
    for (bool patched : {false, true}) {
        SCOPED_TRACE(patched ? "patched" : "free");
        Mouse(matrix, QEvent::MouseButtonPress, CellCentre(2, 7));
        EXPECT_EQ(matrix->GetRun(), tCrosspoints({{2, 6}}));
        ASSERT_EQ(matrix->GetHighlighters().size(), 1);
        EXPECT_EQ(matrix->GetHighlighters()[0]->property("column").toInt(), 6);
        EXPECT_EQ(matrix->GetHighlighters()[0]->property("assign").toBool(), !patched);
        Mouse(matrix, QEvent::MouseButtonRelease, CellCentre(2, 7));
        QCoreApplication::processEvents();
        EXPECT_EQ(matrix->CrosspointAssigned(pair, Local(6)), !patched);
    }
}

TEST_F(IOMatricesTest, DragsShowHighlightersAndACancelPatchesNothing)
{
    cQuickMatrix* matrix = MakeMatrix("InputMatrix");
    ASSERT_NE(matrix, nullptr);
    matrix->setDragAssignActive(true);
    Mouse(matrix, QEvent::MouseButtonPress, CellCentre(0, 3));
    Mouse(matrix, QEvent::MouseMove, CellCentre(3, 3));
    EXPECT_EQ(matrix->GetRun(), tCrosspoints({{0, 3}, {1, 3}, {2, 3}}));
    ASSERT_EQ(matrix->GetHighlighters().size(), 3);
    EXPECT_EQ(matrix->GetHighlighters()[2]->property("row").toInt(), 2);
    EXPECT_TRUE(matrix->GetHighlighters()[2]->property("stereo").toBool()); // the pair's row
    EXPECT_TRUE(matrix->GetHighlighters()[0]->property("assign").toBool());
    // Taking the mayAssign away cancels the drag: the release patches nothing.
    matrix->setMayAssign(false);
    EXPECT_TRUE(matrix->GetRun().isEmpty());
    matrix->setMayAssign(true);
    Mouse(matrix, QEvent::MouseButtonRelease, CellCentre(3, 3));
    QCoreApplication::processEvents();
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(matrix->CrosspointAssigned(matrix->RowToChannel(row), Local(3))) << row;
    // Two clicks in a row use the mouse ids -1 then -2.
    EXPECT_EQ(matrix->GetMouseTouchId(), -2);
}

TEST_F(IOMatricesTest, WarnReassignAsksBeforeReplacingAPatch)
{
    cQuickInputMatrix* matrix = InputMatrix();
    ASSERT_NE(matrix, nullptr);
    mConfig->insert("WarnReassign", true);
    cIORow* row = matrix->RowToChannel(1);
    matrix->assign(row, Local(3), true);
    QCoreApplication::processEvents();
    // A tap on another socket of the patched row asks first.
    Drag(matrix, 1, 5, 1, 5);
    ASSERT_EQ(Asked().size(), 1);
    EXPECT_EQ(Asked().first(), "single " + row->ShortName() + " " + Local(5)->GetName());
    EXPECT_EQ(SourceOf(InputChannel(1)), Local(3));
    // "Reassign" answers with the patch.
    matrix->assign(row, Local(5), true);
    EXPECT_EQ(SourceOf(InputChannel(1)), Local(5));

    // A run over a patched row collects its line and waits for the answer.
    matrix->setDragAssignActive(true);
    Drag(matrix, 0, 7, 2, 7);
    ASSERT_EQ(Asked().size(), 2);
    EXPECT_EQ(Asked()[1], "multiple " + QString(cQuickMatrix::kMultipleConfirmationText) + row->ShortName() +
                              " is assigned to " + row->AssignmentString());
    EXPECT_EQ(matrix->GetPendingAssignments().size(), 2);
    matrix->assignMultiple();
    EXPECT_EQ(SourceOf(InputChannel(0)), Local(7));
    EXPECT_EQ(SourceOf(InputChannel(1)), Local(7));
    EXPECT_TRUE(matrix->GetPendingAssignments().isEmpty());

    // A row the run finds on the run's own socket is no reassignment: with
    // only that one, nothing is asked and the run patches at once.
    Unpatch(InputChannel(0));
    Drag(matrix, 0, 7, 2, 7);
    EXPECT_EQ(Asked().size(), 2);
    EXPECT_EQ(SourceOf(InputChannel(0)), Local(7));
    EXPECT_EQ(SourceOf(InputChannel(1)), Local(7));
}

TEST_F(IOMatricesTest, TheInputMatrixMovesARowsSingleSource)
{
    cQuickInputMatrix* matrix = InputMatrix();
    ASSERT_NE(matrix, nullptr);
    cIORow* mono = matrix->RowToChannel(1);
    matrix->assign(mono, Local(3), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(matrix->lookupChannelAssignment(InputChannel(1)), Local(3));
    matrix->assign(mono, Local(5), true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(matrix->CrosspointAssigned(mono, Local(3)));
    EXPECT_TRUE(matrix->CrosspointAssigned(mono, Local(5)));
    // Its one mark follows to column 5.
    QQuickItem* cell = nullptr;
    for (auto it = matrix->GetCells().cbegin(); it != matrix->GetCells().cend(); ++it)
        if (it.key()->raw() == InputChannel(1))
            cell = it.value();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->property("column").toInt(), 5);
    EXPECT_EQ(cell->property("row").toInt(), 1);
    EXPECT_EQ(cell->parentItem(), matrix->GetCellRegion(cSocket::LOC_MIXRACK_LOCAL, eGroupingInputChannels));
    // Patched to the same socket again: nothing changes; unpatching a free one neither.
    matrix->assign(mono, Local(5), true);
    EXPECT_EQ(SourceOf(InputChannel(1)), Local(5));
    matrix->assign(mono, Local(6), false);
    EXPECT_EQ(SourceOf(InputChannel(1)), Local(5));

    // The right leg patches the pair through the left, on the even socket.
    cChannelIORow rightLeg(InputChannel(3), eInputPatchingMatrix, nullptr);
    matrix->assign(&rightLeg, Local(9), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(SourceOf(InputChannel(2)), Local(8));
    for (auto it = matrix->GetCells().cbegin(); it != matrix->GetCells().cend(); ++it)
        if (it.key()->raw() == InputChannel(2)) {
            EXPECT_TRUE(it.value()->property("stereo").toBool());
            EXPECT_EQ(it.value()->property("column").toInt(), 8);
        }

    // By address. An FX send is asked for its source (and logged) before it is refused.
    AllowError("incorectly asking an FX for GetInputSource");
    AllowError("no input source found");
    EXPECT_FALSE(matrix->AssignForSquish(1, 128, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(17, 0, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(1, 0, 7, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(6, 0, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(1, 0, 4, Sockets()->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL).size(), true));
    EXPECT_TRUE(matrix->AssignForSquish(1, 0, 4, 0, true));
    EXPECT_EQ(SourceOf(InputChannel(0)), Local(0));
    EXPECT_TRUE(matrix->AssignForSquish(1, 0, 4, 0, true)); // already patched: true, nothing done
    EXPECT_EQ(SourceOf(InputChannel(0)), Local(0));
    EXPECT_EQ(matrix->lookupAssignmentString(InputChannel(10)), QString());
    EXPECT_EQ(matrix->lookupChannelAssignment(InputChannel(10)), nullptr);

    // Without its permission the matrix refuses every patch, by address too.
    mPermissions.Refuse(eUP_InputPatchbay);
    EXPECT_FALSE(matrix->AssignForSquish(1, 0, 4, 0, false));
    matrix->assign(mono, Local(5), false);
    EXPECT_EQ(SourceOf(InputChannel(1)), Local(5));
}

// A 16-crosspoint diagonal over mono rows, released, sends the mix rack
// exactly what the same patches made one at a time send, in the same order;
// and the sockets and rows hear of it once each, after the last patch.
TEST_F(IOMatricesTest, ADiagonalRunSendsWhatItsPatchesOneByOneSendAndTellsEachOnce)
{
    constexpr int kRun = 16;
    constexpr int kFirst = 4; // rows 4 on are mono, as are their sockets' columns
    cQuickInputMatrix* matrix = InputMatrix();
    ASSERT_NE(matrix, nullptr);
    cProbeNetObject rack("IO Patch Listener", 40);
    for (UWORD m = 0; m < cAudioSendReceivePointManager::kNumberOfParameters; ++m)
        CreateAssignmentsUtility(cAudioSendReceivePointManager::kObjectName, UWORD(0x1000 + m), "IO Patch Listener",
                                 UWORD(0x1000 + m), false, 0, 0);
    LinkAll();
    std::vector<cIORow*> rows;
    std::vector<cSocket*> sockets;
    for (int i = 0; i < kRun; ++i) {
        rows.push_back(matrix->RowToChannel(kFirst + i));
        sockets.push_back(matrix->ColumnToSocket(kFirst + i));
        ASSERT_NE(rows.back(), nullptr) << i;
        ASSERT_NE(sockets.back(), nullptr) << i;
        ASSERT_FALSE(rows.back()->Stereo()) << i;
        Unpatch(qobject_cast<cChannel*>(rows.back()->raw()));
    }
    Tick();
    auto sent = [&] {
        Tick();
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> out;
        for (const cQZNetMessage& message : Params(&rack))
            out.emplace_back(message.mMethod, cProbeNetObject::Bytes(message));
        rack.ClearReceived();
        return out;
    };
    sent();
    // The patches one at a time, then the unpatches.
    for (int i = 0; i < kRun; ++i)
        matrix->assign(rows[size_t(i)], sockets[size_t(i)], true);
    const auto patchedOneByOne = sent();
    for (int i = 0; i < kRun; ++i)
        matrix->assign(rows[size_t(i)], sockets[size_t(i)], false);
    const auto unpatchedOneByOne = sent();
    ASSERT_FALSE(patchedOneByOne.empty());
    ASSERT_FALSE(unpatchedOneByOne.empty());
    ASSERT_NE(patchedOneByOne, unpatchedOneByOne);

    // Every signal counted, and whether the run was whole when it came.
    std::vector<int> socketSignals(kRun, 0), rowSignals(kRun, 0);
    bool toldMidRun = false;
    auto runWhole = [&](bool patched) {
        for (int i = 0; i < kRun; ++i)
            if (matrix->CrosspointAssigned(rows[size_t(i)], sockets[size_t(i)]) != patched)
                return false;
        return true;
    };
    bool expectPatched = true;
    for (int i = 0; i < kRun; ++i) {
        QObject::connect(sockets[size_t(i)], &cSocket::AssignedChanged, matrix, [&, i] {
            ++socketSignals[size_t(i)];
            toldMidRun |= !runWhole(expectPatched);
        });
        QObject::connect(rows[size_t(i)], &cIORow::AssignedChanged, matrix, [&, i] {
            ++rowSignals[size_t(i)];
            toldMidRun |= !runWhole(expectPatched);
        });
    }
    matrix->setDragAssignActive(true);
    for (bool patch : {true, false}) {
        SCOPED_TRACE(patch ? "patch" : "unpatch");
        expectPatched = patch;
        std::fill(socketSignals.begin(), socketSignals.end(), 0);
        std::fill(rowSignals.begin(), rowSignals.end(), 0);
        toldMidRun = false;
        Drag(matrix, kFirst, kFirst, kFirst + kRun, kFirst + kRun);
        EXPECT_TRUE(runWhole(patch));
        EXPECT_EQ(socketSignals, std::vector<int>(kRun, 1));
        EXPECT_EQ(rowSignals, std::vector<int>(kRun, 1));
        EXPECT_FALSE(toldMidRun);
        EXPECT_EQ(sent(), patch ? patchedOneByOne : unpatchedOneByOne);
    }
    EXPECT_TRUE(Asked().isEmpty());
}

// What a run repaints: the number cells of the sockets it patches, the
// ticks of its rows and its own preview, and nothing else; a second drag
// over the same crosspoints finds its preview where the first left it.
TEST_F(IOMatricesTest, ARunRepaintsOnlyTheHeadersAndTicksItTouches)
{
    constexpr int kRun = 6;
    constexpr int kFirst = 4; // mono rows and columns
    cQuickInputMatrix* matrix = InputMatrix();
    ASSERT_NE(matrix, nullptr);
    cPatchingMatrixColumnHeaderRegion* headers = matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL);
    cPatchingMatrixRowHeaderRegion* rowHeaders = matrix->GetRowHeaderRegion(eGroupingInputChannels);
    ASSERT_TRUE(headers && rowHeaders);
    std::vector<cIORow*> rows;
    for (int i = 0; i < kRun; ++i) {
        rows.push_back(matrix->RowToChannel(kFirst + i));
        ASSERT_NE(rows.back(), nullptr);
        Unpatch(qobject_cast<cChannel*>(rows.back()->raw()));
    }
    // Every number cell's fill changes counted.
    QMap<cSocket*, int> repainted;
    std::vector<std::pair<cSocket*, std::unique_ptr<QSignalSpy>>> spies;
    for (cSocket* socket : headers->GetSockets()) {
        QQuickItem* cell = headers->headerItem(socket);
        ASSERT_NE(cell, nullptr);
        spies.emplace_back(socket, std::make_unique<QSignalSpy>(cell, SIGNAL(colorChanged())));
    }
    auto countRepaints = [&] {
        repainted.clear();
        for (auto& spy : spies) {
            if (!spy.second->isEmpty())
                repainted[spy.first] += spy.second->size();
            spy.second->clear();
        }
    };
    auto tickOf = [&](cIORow* row) {
        QQuickItem* item = rowHeaders->GetRowHeaderItems().value(rowHeaders->GetRows().indexOf(row));
        return item ? item->findChild<QQuickItem*>("ioRowTick") : nullptr;
    };
    const QColor patchedFill = QColor::fromHslF(0, 0, 0.1, 0.5);
    const QColor patchedFrame(0x10, 0x10, 0x10);
    const QColor patchedNumber = QColor::fromHslF(0, 0, 0.35, 1);
    matrix->setDragAssignActive(true);
    countRepaints();
    for (bool patch : {true, false}) {
        SCOPED_TRACE(patch ? "patch" : "unpatch");
        Mouse(matrix, QEvent::MouseButtonPress, CellCentre(kFirst, kFirst));
        Mouse(matrix, QEvent::MouseMove, CellCentre(kFirst + kRun, kFirst + kRun));
        ASSERT_EQ(matrix->GetHighlighters().size(), kRun);
        for (int i = 0; i < kRun; ++i) {
            QQuickItem* highlighter = matrix->GetHighlighters()[i];
            EXPECT_EQ(highlighter->property("row").toInt(), kFirst + i);
            EXPECT_EQ(highlighter->property("column").toInt(), kFirst + i);
            EXPECT_EQ(highlighter->property("assign").toBool(), patch);
            EXPECT_DOUBLE_EQ(highlighter->x(), (kFirst + i) * 50.0);
        }
        Mouse(matrix, QEvent::MouseButtonRelease, CellCentre(kFirst + kRun, kFirst + kRun));
        QCoreApplication::processEvents();
        countRepaints();
        QMap<cSocket*, int> expected;
        for (int i = 0; i < kRun; ++i) {
            cSocket* socket = Local(kFirst + i);
            expected[socket] = 1;
            QQuickItem* cell = headers->headerItem(socket);
            EXPECT_EQ(cell->property("patched").toBool(), patch) << i;
            EXPECT_EQ(cell->property("color").value<QColor>(), patch ? patchedFill : QColor(Qt::transparent)) << i;
            EXPECT_EQ(QQmlProperty(cell, "border.color").read().value<QColor>(),
                      patch ? patchedFrame : QColor(Qt::black))
                << i;
            EXPECT_EQ(cell->findChild<QObject*>("ioSocketNumber")->property("color").value<QColor>().rgba(),
                      (patch ? patchedNumber : QColor(0xd7, 0xd7, 0xd7)).rgba())
                << i;
            EXPECT_FALSE(StripesShown(cell)) << i;
            // A row has its tick only while it is patched.
            QQuickItem* tick = tickOf(rows[size_t(i)]);
            EXPECT_EQ(tick != nullptr, patch) << i;
            if (tick)
                EXPECT_TRUE(tick->isVisible()) << i;
        }
        EXPECT_EQ(repainted, expected);
    }

    // A socket the hardware lacks is black and striped, patched or not,
    // until it is back; a patch gone invalid is striped and shown unpatched.
    // The stripes are made the first time they show, just below the number,
    // inset 6 pixels, and kept.
    cSocket* socket = Local(kFirst);
    QQuickItem* cell = headers->headerItem(socket);
    EXPECT_EQ(cell->findChild<QQuickItem*>("ioSocketStripes"), nullptr) << "stripes made before they show";
    matrix->assign(rows[0], socket, true);
    QCoreApplication::processEvents();
    socket->setExists(false);
    EXPECT_EQ(cell->property("color").value<QColor>(), QColor(Qt::black));
    EXPECT_FALSE(cell->property("exists").toBool());
    QQuickItem* stripes = cell->findChild<QQuickItem*>("ioSocketStripes");
    ASSERT_NE(stripes, nullptr);
    EXPECT_TRUE(stripes->isVisible());
    const QList<QQuickItem*> pieces = cell->childItems();
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0], stripes);
    EXPECT_EQ(pieces[1]->objectName(), "ioSocketNumber");
    EXPECT_EQ(QRectF(stripes->position(), stripes->size()), QRectF(6, 6, cell->width() - 12, cell->height() - 12));
    socket->setExists(true);
    EXPECT_EQ(cell->property("color").value<QColor>(), patchedFill);
    EXPECT_TRUE(cell->property("exists").toBool());
    EXPECT_FALSE(stripes->isVisible());
    socket->setAssignedInvalid(true);
    EXPECT_TRUE(stripes->isVisible());
    EXPECT_FALSE(cell->property("patched").toBool());
    EXPECT_EQ(cell->property("color").value<QColor>(), QColor(Qt::transparent));
    socket->setAssignedInvalid(false);
    EXPECT_FALSE(stripes->isVisible());
    EXPECT_TRUE(cell->property("patched").toBool());
    EXPECT_EQ(cell->findChildren<QQuickItem*>("ioSocketStripes").size(), 1);

    // A free socket whose only change is the invalid mark shows it too.
    cSocket* free = Local(kFirst + 1);
    QQuickItem* freeCell = headers->headerItem(free);
    ASSERT_FALSE(free->Assigned());
    ASSERT_FALSE(StripesShown(freeCell));
    free->setAssignedInvalid(true);
    EXPECT_TRUE(StripesShown(freeCell));
    free->setAssignedInvalid(false);
    EXPECT_FALSE(StripesShown(freeCell));
}

// A socket's header cell shows the frame of its one switch (an input's 48 V,
// an output's polarity, an Xq output's stereo link) only while that switch
// is on: the frame is made the first time, below the cell's stripes and
// number, in the switch's colours, and hidden again when it goes off.
TEST_F(IOMatricesTest, AHeaderCellHasItsSwitchsFrameOnlyOnceTheSwitchIsOn)
{
    cQmlMessageCatcher messages;
    struct sCase {
        const char* mName;
        const char* mMatrix;
        cSocket* mSocket;
        std::function<void(cSocket*, bool)> mSwitch;
        const char* mFill;
        const char* mFrame;
        // The 48 V and polarity switches are the socket's own: a missing
        // socket has none. The stereo link is the Xq pair's.
        bool mGoesWithTheSocket;
    };
    const sCase cases[] = {
        {"48 V", "InputMatrix", Local(0), [](cSocket* s, bool on) { s->setPhantomPower(on); }, "#10ff0000", "#60ff0000", true},
        {"polarity", "OutputMatrix", Output(cSocket::LOC_MIXRACK_LOCAL, 0), [](cSocket* s, bool on) { s->setPolarity(on); },
         "#10ffff00", "#60ffff00", true},
        {"stereo link", "OutputMatrix", Output(cSocket::LOC_MIXRACK_XQ, 0),
         [](cSocket* s, bool on) { s->setXqStereoLink(on); }, "#100000ff", "#600000ff", false},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.mName);
        ASSERT_NE(test.mSocket, nullptr);
        test.mSwitch(test.mSocket, false);
        cQuickMatrix* matrix = MakeMatrix(test.mMatrix);
        ASSERT_NE(matrix, nullptr);
        // The socket's tab is open, so that its cells are shown.
        const int tab = matrix->GetSocketTabs().key(int(test.mSocket->GetLocation()), -1);
        ASSERT_GE(tab, 0);
        matrix->socketLocationTabActivated(tab, true);
        cPatchingMatrixColumnHeaderRegion* headers = matrix->GetColumnHeaderRegion(test.mSocket->GetLocation());
        ASSERT_NE(headers, nullptr);
        QQuickItem* cell = headers->headerItem(test.mSocket);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->findChild<QQuickItem*>("ioSocketOverlay"), nullptr) << "a frame made while the switch is off";
        test.mSwitch(test.mSocket, true);
        auto* frame = cell->findChild<QQuickItem*>("ioSocketOverlay");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(cell->childItems().first(), frame) << "the frame is drawn over the number";
        EXPECT_EQ(frame->property("color").value<QColor>(), QColor(test.mFill));
        EXPECT_EQ(QQmlProperty(frame, "border.color").read().value<QColor>(), QColor(test.mFrame));
        EXPECT_DOUBLE_EQ(frame->x(), 2.0);
        EXPECT_DOUBLE_EQ(frame->width(), cell->width() - 4.0);
        EXPECT_DOUBLE_EQ(QQmlProperty(frame, "border.width").read().toDouble(), 4.0);
        test.mSwitch(test.mSocket, false);
        EXPECT_FALSE(frame->isVisible());
        test.mSwitch(test.mSocket, true);
        EXPECT_EQ(cell->findChild<QQuickItem*>("ioSocketOverlay"), frame) << "a second frame made";
        EXPECT_TRUE(frame->isVisible());
        test.mSocket->setExists(false);
        EXPECT_EQ(frame->isVisible(), !test.mGoesWithTheSocket) << "while the socket is missing";
        test.mSocket->setExists(true);
        EXPECT_TRUE(frame->isVisible());
        if (test.mSocket->IsInput()) {
            // An input that is no longer a microphone input has no 48 V to show.
            test.mSocket->SetSocketType(cSocket::SOCKET_AES);
            EXPECT_FALSE(frame->isVisible()) << "on an input without a preamp";
            test.mSocket->SetSocketType(cSocket::SOCKET_XLR);
            EXPECT_TRUE(frame->isVisible());
        }
        test.mSwitch(test.mSocket, false);
    }
    const QStringList warned = cQmlMessageCatcher::Take();
    EXPECT_TRUE(warned.isEmpty()) << warned.join('\n').toStdString();
}

TEST_F(IOMatricesTest, DirectionsFollowTheAngleTables)
{
    cQuickInputMatrix input;
    const std::pair<double, int> inputs[] = {{0, 5}, {4, 4}, {-4, 0}, {1, 5}, {-1, 6}, {7, 2}, {8, 1}, {-8, 1}};
    for (const auto& angle : inputs)
        EXPECT_EQ(input.GetDirectionFromAngle(angle.first), angle.second) << angle.first;
    cQuickOutputMatrix outputMatrix;
    cQuickMatrix* output = &outputMatrix;
    const std::pair<double, int> outputs[] = {{0, 6},  {0.5, 4}, {3, 4},  {4, 3},  {5, 3},
                                              {-3, 7}, {-4, 7},  {-5, 0}, {8, 2}, {-8, 0}};
    for (const auto& angle : outputs)
        EXPECT_EQ(output->GetDirectionFromAngle(angle.first), angle.second) << angle.first;
    EXPECT_EQ(output->GetDirectionFromEndPoints(0, 0, 3, 0), cQuickMatrix::eDownLeft);
    EXPECT_EQ(output->GetDirectionFromEndPoints(0, 0, 0, 3), cQuickMatrix::eRight);
}

TEST_F(IOMatricesTest, TheOutputMatrixReplacesASocketsSource)
{
    auto* matrix = qobject_cast<cQuickOutputMatrix*>(MakeMatrix("OutputMatrix"));
    ASSERT_NE(matrix, nullptr);
    cSocket* first = Output(cSocket::LOC_MIXRACK_LOCAL, 0);
    // FX unit 2's output 1 feeds the first local output: row 5 of Rack FX.
    EXPECT_FALSE(matrix->AssignRackFXForSquish(32, 4, 0, true));
    EXPECT_FALSE(matrix->AssignPAFLOutForSquish(2, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(6, 0, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(13, 0, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(1, 128, 4, 0, true));
    EXPECT_FALSE(matrix->AssignRackFXForSquish(5, 4, Sockets()->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL).size(), true));
    EXPECT_TRUE(matrix->AssignRackFXForSquish(5, 4, 0, true));
    QCoreApplication::processEvents();
    cFXUnit* unit = mHolder->GetFXRack()->GetFXUnit(2);
    EXPECT_EQ(first->GetFXUnit(), unit);
    cPatchingMatrixRowHeaderRegion* fx = matrix->GetRowHeaderRegion(eGroupingRackFX);
    EXPECT_TRUE(matrix->CrosspointAssigned(fx->RowFromRowNumber(4), first));
    EXPECT_TRUE(matrix->CrosspointAssigned(fx->RowFromRowNumber(5), first));
    EXPECT_EQ(matrix->lookupSocketAssignment(first), fx->RowFromRowNumber(5));
    QQuickItem* cell = matrix->GetCells().value(first);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->property("row").toInt(), 5);
    EXPECT_EQ(cell->parentItem(), matrix->GetCellRegion(cSocket::LOC_MIXRACK_LOCAL, eGroupingRackFX));

    // A mix output replaces it; unpatching clears whoever feeds it.
    cPatchingMatrixRowHeaderRegion* mixes = matrix->GetRowHeaderRegion(eGroupingMixOut);
    cIORow* mix = mixes->RowFromRowNumber(0);
    matrix->assign(mix, first, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(first->GetChannel(), mix->raw());
    EXPECT_FALSE(matrix->CrosspointAssigned(fx->RowFromRowNumber(5), first));
    // The mix's crosspoint counts as patched (a touch there unpatches it),
    // the next mix's does not.
    EXPECT_TRUE(matrix->CrosspointAssigned(mix, first));
    EXPECT_FALSE(matrix->CrosspointAssigned(mixes->RowFromRowNumber(1), first));
    EXPECT_EQ(cell->parentItem(), matrix->GetCellRegion(cSocket::LOC_MIXRACK_LOCAL, eGroupingMixOut));
    matrix->assign(fx->RowFromRowNumber(1), first, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(first->Assigned());
    EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(matrix->lookupRowAssignment(mix), nullptr);
}

TEST_F(IOMatricesTest, TheTieLineMatrixPatchesSocketToSocket)
{
    auto* matrix = qobject_cast<cQuickTieLineMatrix*>(MakeMatrix("TieLineMatrix"));
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->channelTypesData(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(matrix->GetAllCellRegions().size(), 132);
    // Each block is its output location's sockets wide and its input location's high.
    for (cPatchingMatrixRegion* region : matrix->GetAllCellRegions())
        EXPECT_EQ(region->size(), QSizeF(region->GetSocketCount() * 50.0, region->GetRowCount() * 50.0))
            << region->GetSocketLocation();
    const int local = Sockets()->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL).size();
    ASSERT_EQ(local, 64);
    matrix->channelTypeTabActivated(6, true);
    EXPECT_EQ(matrix->RowToChannel(64)->raw(), Input(cSocket::LOC_SURFACE_LOCAL, 0));
    const int surface = Sockets()->GetInputSockets(cSocket::LOC_SURFACE_LOCAL).size();
    EXPECT_EQ(matrix->RowToChannel(local + surface), nullptr);
    // Opening the Surface Local outputs shows their blocks for the open input
    // tabs only.
    matrix->socketLocationTabActivated(7, true);
    const auto shown = [&](cSocket::eSocketLocation input) {
        cPatchingMatrixRegion* region = matrix->GetTieLineCellRegion(input, cSocket::LOC_SURFACE_LOCAL);
        return region && region->IsShown();
    };
    EXPECT_TRUE(shown(cSocket::LOC_MIXRACK_LOCAL));
    EXPECT_TRUE(shown(cSocket::LOC_SURFACE_LOCAL));
    EXPECT_FALSE(shown(cSocket::LOC_MIXRACK_CORVEX_12));
    matrix->socketLocationTabActivated(7, false);

    cSocket* out = Output(cSocket::LOC_MIXRACK_LOCAL, 0);
    EXPECT_FALSE(matrix->AssignForSquish(4, 64, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(7, 0, 4, 0, true));
    // One past the last output socket is refused as one past the last input is.
    EXPECT_FALSE(matrix->AssignForSquish(4, 3, 4, Sockets()->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL).size(), true));
    EXPECT_TRUE(matrix->AssignForSquish(4, 3, 4, 0, true));
    QCoreApplication::processEvents();
    EXPECT_TRUE(matrix->CrosspointAssigned(matrix->RowToChannel(3), out));
    QQuickItem* cell = matrix->GetCells().value(out);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->property("row").toInt(), 3);
    EXPECT_EQ(cell->property("socket2").value<QObject*>(), Input(cSocket::LOC_MIXRACK_LOCAL, 3));
    EXPECT_EQ(cell->parentItem(), matrix->GetTieLineCellRegion(cSocket::LOC_MIXRACK_LOCAL, cSocket::LOC_MIXRACK_LOCAL));

    // A channel patched to the socket on the output side hides the tie line.
    cQuickOutputMatrix outputs;
    outputs.assign(std::make_unique<cChannelIORow>(Channel(eInputChannelStrip, 0), eOutputPatchingMatrix, nullptr).get(),
                   out, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(out->TieLineAssigned());
    EXPECT_FALSE(cell->isVisible());
    matrix->assign(matrix->RowToChannel(3), out, false);
    EXPECT_FALSE(out->Assigned());
}

} // namespace
