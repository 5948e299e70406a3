/*
 * Patches output sources, such as mixes, direct outs, rack FX and PAFL, to output sockets and
 * shows each patch as a cell in the matrix. A patch from a row or from plain numbers ends as a
 * task that sets the socket's source, and unpatching sets the muted send point instead. The cells
 * are not moved by the patching code: the socket change slots look up the row that now feeds the
 * socket and place its cell there. mCells holds one cell per socket, which is hidden rather than
 * destroyed while it has no place to show.
 */
#include "KRX/TouchScreen/Forms/IO/QuickOutputMatrix.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixHeaderRegions.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixRegion.h"

// The order of the array is the order of the tabs. The map's size before each insert is the next
// key, so the mixrack local sockets get tab 0 and surface USB gets tab 11.
QMap<int, int> cQuickOutputMatrix::OutputSocketTabs()
{
    const cSocket::eSocketLocation locations[] = {
        cSocket::LOC_MIXRACK_LOCAL,     cSocket::LOC_MIXRACK_CORVEX_12, cSocket::LOC_MIXRACK_CORVEX_34,
        cSocket::LOC_MIXRACK_XQ,        cSocket::LOC_MIXRACK_IO_PORT_A, cSocket::LOC_MIXRACK_IO_PORT_B,
        cSocket::LOC_MIXRACK_IO_PORT_C, cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_CORVEX,
        cSocket::LOC_SURFACE_IO_PORT_A, cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB};
    QMap<int, int> tabs;
    for (cSocket::eSocketLocation location : locations)
        tabs.insert(tabs.size(), location);
    return tabs;
}

cQuickOutputMatrix::cQuickOutputMatrix(QQuickItem* parent)
    : cQuickMatrix(eOutputPatchingMatrix, eUP_OutputAndFXPatchbay, parent)
{
    setObjectName("cQuickOutputMatrix");
    mChannelTabs = {{0, eGroupingMixOut}, {1, eGroupingIpDirectOut}, {2, eGroupingRackFX}, {3, eGroupingOutputPAFL}};
    for (int grouping : mChannelTabs)
        mChannelTypes << cIORow::GetChannelTypeName(ePatchScreenGroupings(grouping));
    mSocketTabs = OutputSocketTabs();
    // A QMap is walked in key order, so the position of a name in the list equals its tab number.
    for (int location : mSocketTabs)
        mSocketLocations << cSocket::GetShortLocationName(cSocket::eSocketLocation(location));
}

cQuickOutputMatrix::~cQuickOutputMatrix()
{
    qDeleteAll(mCells);
    mCells.clear();
}

// Finds the row whose source feeds the socket, or null if it has no such source or the row header
// region is missing. The kind of source decides which region is searched.
cIORow* cQuickOutputMatrix::lookupSocketAssignment(cSocket* socket) const
{
    if (!socket)
        return nullptr;
    switch (socket->GetAudioPointParentType()) {
    case PARENT_PAFL: {
        cPatchingMatrixRowHeaderRegion* region = GetRowHeaderRegion(eGroupingOutputPAFL);
        return region ? region->RowFromData(static_cast<QObject*>(socket->GetPAFLObject())) : nullptr;
    }
    case PARENT_CHANNEL: {
        cChannel* channel = socket->GetChannel();
        if (!channel)
            return nullptr;
        cPatchingMatrixRowHeaderRegion* region =
            GetRowHeaderRegion(cIORow::GetOutputPatchSourceType(channel->GetChannelStripKey().mType));
        return region ? region->RowFromData(channel) : nullptr;
    }
    case PARENT_FX_UNIT: {
        cFXUnit* unit = socket->GetFXUnit();
        cPatchingMatrixRowHeaderRegion* region = GetRowHeaderRegion(eGroupingRackFX);
        if (!unit || !region)
            return nullptr;
        // The socket names only its FX unit, so the output is found by looking for the socket
        // among the receive points of each. A unit takes two rows: unit 3, output 1 is row 7.
        for (UBYTE output = 0; output < 2; ++output) {
            cAudioSendPoint* point = unit->GetAudioSendPoint(output);
            if (point && point->GetReceivePoints().contains(socket->GetReceivePoint()))
                return region->RowFromRowNumber(unit->GetFXUnitNumber() * 2 + output);
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

bool cQuickOutputMatrix::CrosspointAssigned(cIORow* row, cSocket* socket) const
{
    if (!row || !socket)
        return false;
    QObject* owner = nullptr;
    switch (socket->GetAudioPointParentType()) {
    case PARENT_PAFL:
        owner = static_cast<QObject*>(socket->GetPAFLObject());
        break;
    case PARENT_FX_UNIT:
        owner = static_cast<QObject*>(socket->GetFXUnit());
        break;
    case PARENT_CHANNEL:
        owner = socket->GetChannel();
        break;
    default:
        return false;
    }
    // Compares object identity with the row. The test for a null owner comes first, since
    // otherwise a socket without one would match a row whose raw() is null.
    return owner && owner == row->raw();
}

// Does nothing without permission, a manager or a source. Sockets hold one source, so patching
// replaces the old one, while a source may feed several sockets.
void cQuickOutputMatrix::assign(cIORow* row, cSocket* socket, bool assign)
{
    if (!row || !socket || !MayPatch())
        return;
    cAudioSendReceivePointManager* points = cIORow::Points();
    if (!points)
        return;
    // There is no empty source: unpatching routes the muted send point to the socket, and the row
    // then plays no part.
    cAudioSendPoint* source = assign ? points->GetSendPoint(row->SourceType(), row->SourceNumber())
                                     : points->GetMutedChannelSendPoint();
    if (!source)
        return;
    points->PerformTasks(socket->CreateSetOutputSourceTask(source));
}

// Does not check MayPatch itself, so callers must do so first. It asks for no confirmation, and
// true means that the task was handed to the manager.
bool cQuickOutputMatrix::PatchByAddress(eAudioSourceType type, unsigned number, unsigned socketLocation,
                                        unsigned socketIndex, bool assign)
{
    cSocketManager* sockets = cIORow::Sockets();
    cAudioSendReceivePointManager* points = cIORow::Points();
    if (!sockets || !points)
        return false;
    const QList<cSocket*> list = sockets->GetOutputSockets(cSocket::eSocketLocation(socketLocation));
    // The index counts within the sockets of one location. It is compared as unsigned before the
    // cast to int, so a huge value is refused and cannot turn negative.
    if (socketIndex >= unsigned(list.size()))
        return false;
    cAudioSendPoint* source =
        assign ? points->GetSendPoint(type, UWORD(number)) : points->GetMutedChannelSendPoint();
    if (!source)
        return false;
    points->PerformTasks(list[int(socketIndex)]->CreateSetOutputSourceTask(source));
    return true;
}

// Refuses strip types that this path does not patch, input indexes from 128 up and channels that
// do not exist, also when unpatching.
bool cQuickOutputMatrix::AssignForSquish(unsigned channelType, unsigned channelIndex, unsigned socketLocation,
                                         unsigned socketIndex, bool assign)
{
    if (!MayPatch())
        return false;
    switch (channelType) {
    case eNoChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eFXReturnChannelStrip:
    case eDCAChannelStrip:
    case eMIDIChannelStrip:
        return false;
    default:
        break;
    }
    if (channelType == eInputChannelStrip && channelIndex >= 128)
        return false;
    cChannelManager* channels = cIORow::Channels();
    if (!channels || !channels->GetChannel(eChannelStripType(channelType), UBYTE(channelIndex)))
        return false;
    const eAudioSourceType type = cIORow::TranslateChannelStripTypeToAudioSourceType(eChannelStripType(channelType));
    return PatchByAddress(type, channelIndex, socketLocation, socketIndex, assign);
}

bool cQuickOutputMatrix::AssignPAFLOutForSquish(unsigned paflChannel, unsigned socketLocation, unsigned socketIndex,
                                                bool assign)
{
    // The number is unsigned, so the upper bound is enough: 0 and 1 pass.
    if (!MayPatch() || paflChannel > 1)
        return false;
    return PatchByAddress(eAudioSourcePAFL, paflChannel, socketLocation, socketIndex, assign);
}

bool cQuickOutputMatrix::AssignRackFXForSquish(unsigned rackFXChannel, unsigned socketLocation, unsigned socketIndex,
                                               bool assign)
{
    // Accepts channels 0 to 31, which is 16 units at two outputs each.
    if (!MayPatch() || rackFXChannel > 31)
        return false;
    return PatchByAddress(eAudioSourceFXOutput, rackFXChannel, socketLocation, socketIndex, assign);
}

// Brings one cell in line with its socket. A socket without a cell is ignored, so this may run
// after CleanupCells.
void cQuickOutputMatrix::PlaceCell(cSocket* socket, bool show)
{
    QQuickItem* cell = mCells.value(socket);
    if (!cell)
        return;
    cIORow* row = show ? lookupSocketAssignment(socket) : nullptr;
    cPatchingMatrixRowHeaderRegion* header = row ? GetRowHeaderRegion(row->Grouping()) : nullptr;
    cPatchingMatrixRegion* region = header ? GetCellRegion(socket->GetLocation(), row->Grouping()) : nullptr;
    // Covers a hide request, an unpatched socket and a missing region alike. The cell goes back
    // under the matrix so that it does not stay a visual child of its old region.
    if (!region) {
        cell->setParentItem(this);
        cell->setVisible(false);
        return;
    }
    // Row, socket and parent are set before the cell is shown, so it does not appear at its
    // previous place.
    cell->setProperty("row", header->RowNumberFromRow(row));
    cell->setProperty("socket", QVariant::fromValue<QObject*>(socket));
    cell->setParentItem(region);
    cell->setVisible(true);
}

void cQuickOutputMatrix::CreateCells()
{
    CreateOutputSocketCells(
        mCells, [this](cSocket* socket) { PlaceCell(socket, true); }, &cQuickOutputMatrix::OutputAssignmentChanged);
}

// Deletion waits for the event loop, but the map is emptied at once, so a late signal finds no
// cell to place.
void cQuickOutputMatrix::CleanupCells()
{
    for (QQuickItem* cell : mCells)
        cell->deleteLater();
    mCells.clear();
}

// Relies on sender() being the socket. Called directly there is no sender, and PlaceCell finds no
// cell and returns.
void cQuickOutputMatrix::OutputAssignmentChanged() { PlaceCell(qobject_cast<cSocket*>(sender()), true); }

void cQuickOutputMatrix::OutputAssignedChanged(bool assigned)
{
    // When the socket reports that it is no longer assigned, the cell is hidden without looking up
    // a row.
    PlaceCell(qobject_cast<cSocket*>(sender()), assigned);
}

// Takes the angle in units of 22.5 degrees from GetDirectionFromEndPoints. Left and right cover
// about 22.5 degrees either side of the row; the rest is diagonal. Four columns right and one down
// gives about 3.4, so right; three left and three down gives -2, so down-left. Straight down is 0
// and also counts as down-left. Up and down are not returned, as ConstructDiagonal gives an empty
// run for them in this matrix.
cQuickMatrix::eDragDirection cQuickOutputMatrix::OutputDirectionFromAngle(double angle)
{
    if (angle <= -5)
        return eUpLeft;
    if (angle <= -3)
        return eLeft;
    if (angle <= 0)
        return eDownLeft;
    if (angle <= 3)
        return eDownRight;
    if (angle <= 5)
        return eRight;
    return eUpRight;
}

cQuickMatrix::eDragDirection cQuickOutputMatrix::GetDirectionFromAngle(double angle) const
{
    return OutputDirectionFromAngle(angle);
}
