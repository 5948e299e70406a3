/*
 * Patches input sockets straight to output sockets and shows the result on a grid of cell blocks,
 * one for each pair of output and input location. The headers hold which tabs are on, and a tab
 * change fades in just those cell blocks whose row and column headers are both active. Patching
 * does not touch the marks: it sets an output's source through the audio points, and the output's
 * own signals then lead to PlaceCell, which moves that output's single mark. The tab maps are
 * filled in the constructor because the headers, blocks and layout are all built by walking them.
 */
#include "KRX/TouchScreen/Forms/IO/QuickTieLineMatrix.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixHeaderRegions.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "KRX/TouchScreen/Forms/IO/QuickOutputMatrix.h"

cQuickTieLineMatrix::cQuickTieLineMatrix(QQuickItem* parent)
    : cQuickMatrix(eTieLinePatchingMatrix, eUP_OutputAndFXPatchbay, parent)
{
    setObjectName("cQuickTieLineMatrix");
    const cSocket::eSocketLocation inputs[] = {
        cSocket::LOC_MIXRACK_LOCAL,     cSocket::LOC_MIXRACK_CORVEX_12, cSocket::LOC_MIXRACK_CORVEX_34,
        cSocket::LOC_MIXRACK_IO_PORT_A, cSocket::LOC_MIXRACK_IO_PORT_B, cSocket::LOC_MIXRACK_IO_PORT_C,
        cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_CORVEX,    cSocket::LOC_SURFACE_IO_PORT_A,
        cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB};
    for (cSocket::eSocketLocation location : inputs) {
        // The key is the map's size before the insert, so tabs number from 0 in array order:
        // LOC_MIXRACK_LOCAL gets 0, LOC_SURFACE_LOCAL 6 and LOC_SURFACE_USB 10. QMap iterates by
        // key, so reordering the array reorders the rows and renumbers the tabs. mChannelTypes has
        // to grow in the same step to keep names and tabs aligned.
        mRowTabs.insert(mRowTabs.size(), location);
        mChannelTypes << cSocket::GetShortLocationName(location);
    }
    // The columns come from the output matrix, so both pages show the same output locations under
    // the same tab numbers.
    mSocketTabs = cQuickOutputMatrix::OutputSocketTabs();
    for (int location : mSocketTabs)
        mSocketLocations << cSocket::GetShortLocationName(cSocket::eSocketLocation(location));
}

cQuickTieLineMatrix::~cQuickTieLineMatrix()
{
    // The cells are deleted at once here, whereas CleanupCells defers it to the event loop.
    qDeleteAll(mCells);
    mCells.clear();
}

// ---- building

void cQuickTieLineMatrix::CreateChannelHeaders()
{
    // The tab number only sets the order here; the headers are stored by location, which is how
    // the lookups below ask for them.
    for (int location : mRowTabs) {
        auto* region = new cPatchingMatrixSocketRowHeaderRegion(mCellSize, cSocket::eSocketLocation(location), mType,
                                                                mRowHeaderSurface);
        region->setParentItem(mRowHeaderSurface);
        region->CreateCells();
        mSocketRowHeaderRegions.insert(location, region);
    }
    emit channelTypesChanged(mChannelTypes);
    emit channelTypesDataChanged(mRowTabs.values());
}

void cQuickTieLineMatrix::CreateSubSurfaces()
{
    // Each block is entered in two indexes, by output and by input, so that a tab change on either
    // axis reaches its blocks without searching. Both indexes must hold the same blocks, or a
    // block would fade with one axis and not with the other.
    for (int output : mSocketTabs)
        for (int input : mRowTabs) {
            auto* region = new cPatchingMatrixRegion(mCellSize, cSocket::eSocketLocation(output),
                                                     eGroupingSocketSource, mType, cSocket::eSocketLocation(input));
            region->setParentItem(this);
            region->CreateCells();
            mRegionsByOutput[output].insert(input, region);
            mRegionsByInput[input].insert(output, region);
            mAllCellRegions.append(region);
        }
}

// ---- tabs and layout

bool cQuickTieLineMatrix::RowTabActive(int inputLocation) const
{
    // value() gives null for a location without a header, so an unknown location counts as
    // inactive.
    cPatchingMatrixSocketRowHeaderRegion* header = mSocketRowHeaderRegions.value(inputLocation);
    return header && header->Active();
}

bool cQuickTieLineMatrix::SocketTabActive(int outputLocation) const
{
    cPatchingMatrixColumnHeaderRegion* header = mColumnHeaderRegions.value(outputLocation);
    return header && header->Active();
}

void cQuickTieLineMatrix::FadeRegion(cPatchingMatrixRegion* region, bool show)
{
    // The caller need not know the block's present state: FadeOut does nothing on a block that is
    // already hidden.
    show ? region->FadeIn() : region->FadeOut();
}

void cQuickTieLineMatrix::socketLocationTabActivated(int tabId, bool active, bool noRelayout)
{
    emit socketTabChangeResponse(tabId, active);
    // Unlike a row tab change, switching a column tab ends a drag in progress.
    CancelDragAssignment();
    // Only the switched location's blocks change.
    ActivateTab(
        mSocketTabs, tabId, active, noRelayout, mCurrentSocketTab,
        [this](int location) { return mColumnHeaderRegions.value(location); },
        [this, active](int location) {
            // The switched tab's state is taken from the argument and the crossing tab's from its
            // header. If an output location is switched on while 2 of the 11 input tabs are
            // active, 2 of its blocks fade in and the other 9 are told to fade out.
            const QMap<int, cPatchingMatrixRegion*> regions = mRegionsByOutput.value(location);
            for (auto it = regions.cbegin(); it != regions.cend(); ++it)
                FadeRegion(it.value(), active && RowTabActive(it.key()));
        },
        &cQuickMatrix::socketLocationTabActivated, &cQuickMatrix::relayoutSubRegionsHorizontally);
}

void cQuickTieLineMatrix::channelTypeTabActivated(int tabId, bool active, bool noRelayout)
{
    // A drag in progress survives: the rows it covers do not move.
    emit channelTabChangeResponse(tabId, active);
    // The same scheme with the axes swapped. The member pointers name the base class, but calls
    // through them are virtual and so reach the overrides in this class.
    ActivateTab(
        mRowTabs, tabId, active, noRelayout, mCurrentChannelTab,
        [this](int location) { return mSocketRowHeaderRegions.value(location); },
        [this, active](int location) {
            const QMap<int, cPatchingMatrixRegion*> regions = mRegionsByInput.value(location);
            for (auto it = regions.cbegin(); it != regions.cend(); ++it)
                FadeRegion(it.value(), active && SocketTabActive(it.key()));
        },
        &cQuickMatrix::channelTypeTabActivated, &cQuickMatrix::relayoutSubRegionsVertically);
}

void cQuickTieLineMatrix::relayoutSubRegionsHorizontally()
{
    // Blocks are passed grouped by output location, so a column's header and its cell blocks can
    // be placed together. The vertical pass uses the other index for the same reason.
    LayOut(
        mSocketTabs, [this](int location) { return mColumnHeaderRegions.value(location); },
        [this](int location) { return mRegionsByOutput.value(location); }, true);
}

void cQuickTieLineMatrix::relayoutSubRegionsVertically()
{
    LayOut(
        mRowTabs, [this](int location) { return mSocketRowHeaderRegions.value(location); },
        [this](int location) { return mRegionsByInput.value(location); }, false);
}

void cQuickTieLineMatrix::radioModeChanged(bool radioMode)
{
    mRadioMode = radioMode;
    // Leaving radio mode changes no tab: those that are on stay on, and further ones may join
    // them.
    if (!radioMode)
        return;
    // The callback closes tabs through the normal slot, so headers, blocks and listeners follow as
    // they do for a user's tap. It passes noRelayout as true, because the two calls at the end lay
    // out both axes once after all the closing is done.
    mCurrentSocketTab = KeepFirstActive(
        mSocketTabs, [this](int location) { return mColumnHeaderRegions.value(location); },
        [this](int tab) { socketLocationTabActivated(tab, false, true); });
    mCurrentChannelTab = KeepFirstActive(
        mRowTabs, [this](int location) { return mSocketRowHeaderRegions.value(location); },
        [this](int tab) { channelTypeTabActivated(tab, false, true); });
    relayoutSubRegionsHorizontally();
    relayoutSubRegionsVertically();
}

// ---- mapping and patching

cIORow* cQuickTieLineMatrix::RowToChannel(int row) const
{
    // The headers supply the row counts and the row objects, so a row number spans several input
    // locations in tab order.
    return ItemAcrossBlocks<cIORow>(
        mRowTabs, row, [this](int location) { return mSocketRowHeaderRegions.value(location); },
        [](cPatchingMatrixSocketRowHeaderRegion* header) { return header->GetRowCount(); },
        [](cPatchingMatrixSocketRowHeaderRegion* header, int at) { return header->RowFromRowNumber(at); });
}

cIORow* cQuickTieLineMatrix::lookupSocketAssignment(cSocket* socket) const
{
    // An output can also be fed by something other than a socket, such as a mix. That source has
    // no row on this page, so the result is null.
    if (!socket || socket->GetAudioPointParentType() != PARENT_SOCKET)
        return nullptr;
    cSocket* input = socket->GetTieLineSocket();
    cPatchingMatrixSocketRowHeaderRegion* header = input ? mSocketRowHeaderRegions.value(input->GetLocation()) : nullptr;
    // The row is found through the header of the input's own location, since each header knows
    // just the sockets of its location.
    return header ? header->RowFromData(input) : nullptr;
}

bool cQuickTieLineMatrix::CrosspointAssigned(cIORow* row, cSocket* socket) const
{
    if (!row || !socket)
        return false;
    // This follows the output's receive point back to the send point that feeds it and compares
    // the owning socket. Without the test on owner, an output with no socket behind it could match
    // a row whose raw() is null.
    cAudioReceivePoint* target = socket->GetReceivePoint();
    cAudioSendPoint* source = target ? target->GetSendPoint() : nullptr;
    cSocket* owner = cIORow::SocketOwning(source);
    return owner && owner == row->raw();
}

void cQuickTieLineMatrix::assign(cIORow* row, cSocket* socket, bool assign)
{
    if (!row || !socket || !MayPatch())
        return;
    auto* input = qobject_cast<cSocket*>(row->raw());
    cAudioSendReceivePointManager* points = cIORow::Points();
    if (!points)
        return;
    // An output is never left without a source: unassigning patches the muted send point in. A row
    // that is not a socket ends the same way, even when assign is true.
    cAudioSendPoint* source = assign && input ? input->GetSendPoint() : points->GetMutedChannelSendPoint();
    points->PerformTasks(socket->CreateSetOutputSourceTask(source));
}

bool cQuickTieLineMatrix::AssignForSquish(unsigned inputLocation, unsigned inputIndex, unsigned outputLocation,
                                          unsigned outputIndex, bool assign)
{
    if (!MayPatch())
        return false;
    cSocketManager* sockets = cIORow::Sockets();
    cAudioSendReceivePointManager* points = cIORow::Points();
    if (!sockets || !points)
        return false;
    const QList<cSocket*> inputs = sockets->GetInputSockets(cSocket::eSocketLocation(inputLocation));
    const QList<cSocket*> outputs = sockets->GetOutputSockets(cSocket::eSocketLocation(outputLocation));
    // Locations and indexes come from the caller as plain numbers, so both are checked against the
    // current socket lists. An empty list rejects every index, 0 included, and the casts to int
    // below rely on this check.
    if (inputIndex >= unsigned(inputs.size()) || outputIndex >= unsigned(outputs.size()))
        return false;
    cAudioSendPoint* source = assign ? inputs[int(inputIndex)]->GetSendPoint() : points->GetMutedChannelSendPoint();
    points->PerformTasks(outputs[int(outputIndex)]->CreateSetOutputSourceTask(source));
    // True means the task was handed over; its outcome is not looked at.
    return true;
}

// ---- cells

void cQuickTieLineMatrix::PlaceCell(cSocket* socket)
{
    // There is one cell for each output socket, not for each crosspoint. A new patch moves the
    // existing item to another block.
    QQuickItem* cell = mCells.value(socket);
    if (!cell)
        return;
    cIORow* row = socket->TieLineAssigned() ? lookupSocketAssignment(socket) : nullptr;
    auto* input = row ? qobject_cast<cSocket*>(row->raw()) : nullptr;
    cPatchingMatrixRegion* region = input ? GetTieLineCellRegion(input->GetLocation(), socket->GetLocation()) : nullptr;
    if (!region) {
        // With no tie line, or no block for the pair, the cell is parked on the matrix itself and
        // hidden. It stays in mCells, ready for the next patch.
        cell->setParentItem(this);
        cell->setVisible(false);
        return;
    }
    // The row is the input's index within its own location, which fits because the cell is about
    // to become a child of that location's block.
    cell->setProperty("row", input->GetSocketIndex());
    cell->setProperty("socket", QVariant::fromValue<QObject*>(socket));
    cell->setProperty("socket2", QVariant::fromValue<QObject*>(input));
    cell->setParentItem(region);
    cell->setVisible(true);
}

void cQuickTieLineMatrix::CreateCells()
{
    CreateOutputSocketCells(
        mCells, [this](cSocket* socket) { PlaceCell(socket); }, &cQuickTieLineMatrix::OutputAssignmentChanged);
}

void cQuickTieLineMatrix::CleanupCells()
{
    // deleteLater keeps a cell alive until control returns to the event loop, while clearing the
    // map stops lookups from finding it straight away.
    for (QQuickItem* cell : mCells)
        cell->deleteLater();
    mCells.clear();
}

// The socket is taken from sender(), so this must run as a slot connected to the socket. With no
// sender the lookup finds no cell and nothing happens.
void cQuickTieLineMatrix::OutputAssignmentChanged() { PlaceCell(qobject_cast<cSocket*>(sender())); }

// The flag is ignored, since PlaceCell asks the socket for its present state.
void cQuickTieLineMatrix::OutputAssignedChanged(bool) { PlaceCell(qobject_cast<cSocket*>(sender())); }

cQuickMatrix::eDragDirection cQuickTieLineMatrix::GetDirectionFromAngle(double angle) const
{
    return cQuickOutputMatrix::OutputDirectionFromAngle(angle);
}
