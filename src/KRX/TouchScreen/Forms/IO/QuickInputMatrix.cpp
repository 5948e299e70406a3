/*
 * Turns patch requests for channel inputs into source changes and shows the result as one mark
 * item per left-hand row. A tap arrives through assign and a request by numbers through
 * AssignForSquish; both check it, snap stereo, move to the left channel and end in Patch. Patch
 * touches no mark: the row's AssignedChanged signal leads to RowAssignedChanged, which lets
 * PlaceCell move or hide the mark. mCells owns the rows and marks, mPlacedAt remembers what each
 * mark was last given, and the two are emptied together. The blocks must exist before CreateCells
 * runs, because marks are parented into them.
 */
#include "KRX/TouchScreen/Forms/IO/QuickInputMatrix.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixRegion.h"

cQuickInputMatrix::cQuickInputMatrix(QQuickItem* parent) : cQuickMatrix(eInputPatchingMatrix, eUP_InputPatchbay, parent)
{
    setObjectName("cQuickInputMatrix");
    mChannelTabs = {{0, eGroupingInputChannels}, {1, eGroupingMixExtIn}};
    // Iterating a QMap gives its values in key order, so name n in mChannelTypes belongs to tab n.
    for (int grouping : mChannelTabs)
        mChannelTypes << cIORow::GetChannelTypeName(ePatchScreenGroupings(grouping));
    // The order here fixes both the tab ids, 0 to 10, and the left-to-right order of the blocks.
    // LOC_MIXRACK_IO_PORT_A, for instance, is tab 3.
    const cSocket::eSocketLocation locations[] = {
        cSocket::LOC_MIXRACK_LOCAL,     cSocket::LOC_MIXRACK_CORVEX_12, cSocket::LOC_MIXRACK_CORVEX_34,
        cSocket::LOC_MIXRACK_IO_PORT_A, cSocket::LOC_MIXRACK_IO_PORT_B, cSocket::LOC_MIXRACK_IO_PORT_C,
        cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_CORVEX,    cSocket::LOC_SURFACE_IO_PORT_A,
        cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB};
    int tab = 0;
    for (cSocket::eSocketLocation location : locations) {
        mSocketTabs.insert(tab++, location);
        mSocketLocations << cSocket::GetShortLocationName(location);
    }
}

cQuickInputMatrix::~cQuickInputMatrix()
{
    // Marks and rows go at once, before the base destructor deletes the blocks the marks sit in.
    // The rows are also QObject children of the matrix; deleting them here takes them off its
    // child list, so they are not deleted twice.
    for (auto it = mCells.cbegin(); it != mCells.cend(); ++it) {
        delete it.value();
        delete it.key();
    }
    mCells.clear();
    mPlacedAt.clear();
}

cSocket* cQuickInputMatrix::Lookup(cChannel* channel, const char* caller) const
{
    if (!channel || !channel->HasInputAssigned())
        return nullptr;
    if (channel->IsFXSend())
        QZ_ERROR("cQuickInputMatrix:%s incorectly asking an FX for GetInputSource", caller);
    return cIORow::SocketOwning(channel->GetInputSource());
}

cSocket* cQuickInputMatrix::lookupRowAssignment(cIORow* row) const
{
    // A row whose raw object is not a cChannel casts to null, and Lookup answers null for it.
    return row ? Lookup(qobject_cast<cChannel*>(row->raw()), "lookupRowAssignment") : nullptr;
}

cSocket* cQuickInputMatrix::lookupChannelAssignment(cChannel* channel) const
{
    return Lookup(channel, "lookupChannelAssignment");
}

QString cQuickInputMatrix::lookupAssignmentString(cChannel* channel) const
{
    if (!channel || !channel->HasInputAssigned())
        return QString();
    if (channel->IsFXSend())
        QZ_ERROR("cQuickInputMatrix:lookupAssignmentString incorectly asking an FX for GetInputSource");
    return channel->GetInputSource()->GetDescription();
}

bool cQuickInputMatrix::CrosspointAssigned(cIORow* row, cSocket* socket) const
{
    return row && CrosspointAssigned(qobject_cast<cChannel*>(row->raw()), socket);
}

bool cQuickInputMatrix::CrosspointAssigned(cChannel* channel, cSocket* socket) const
{
    if (!channel || !socket)
        return false;
    if (channel->IsFXSend())
        QZ_ERROR("cQuickInputMatrix:CrosspointAssigned incorectly asking an FX for GetInputSource");
    return channel->GetInputSource() == socket->GetSendPoint();
}

// Works as a toggle: a channel already fed by this socket goes back to the muted send point, any
// other takes the socket's send point. The wanted state is not passed in, so callers must first
// return when the crosspoint already is as asked.
void cQuickInputMatrix::Patch(cChannel* channel, cSocket* socket)
{
    cAudioSendReceivePointManager* points = cIORow::Points();
    if (!points)
        return;
    cAudioSendPoint* none = points->GetMutedChannelSendPoint();
    cAudioSendPoint* source = channel->GetInputSource() == socket->GetSendPoint() ? none : socket->GetSendPoint();
    channel->SetInputSource(source, none);
}

void cQuickInputMatrix::assign(cIORow* row, cSocket* socket, bool assign)
{
    if (!row || !socket || !MayPatch())
        return;
    auto* channel = qobject_cast<cChannel*>(row->raw());
    if (!channel || CrosspointAssigned(channel, socket) == assign)
        return;
    // A stereo channel tapped on an odd point number moves one socket back: a socket at index 5
    // becomes the one at index 4.
    if (channel->IsStereo() && socket->GetPointNumber() % 2 != 0)
        socket = FirstSocketBefore(socket);
    // The right half of a pair is swapped for its left channel, so the source is set on the left
    // one.
    if (!channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    if (channel->IsFXSend())
        QZ_ERROR("cQuickInputMatrix:assign incorectly asking an FX for GetInputSource");
    Patch(channel, socket);
}

// Returns true when the crosspoint ends up patched here or already was as asked, and false when
// the request is refused. The numbers come in raw, so they are checked before they pick a channel
// or socket.
bool cQuickInputMatrix::AssignForSquish(unsigned channelType, unsigned channelIndex, unsigned socketLocation,
                                        unsigned socketIndex, bool assign)
{
    if (!MayPatch())
        return false;
    if (channelType > eMIDIChannelStrip || (channelType == eInputChannelStrip && channelIndex > 127))
        return false;
    cChannelManager* channels = cIORow::Channels();
    cSocketManager* sockets = cIORow::Sockets();
    if (!channels || !sockets)
        return false;
    cChannel* channel = channels->GetChannel(eChannelStripType(channelType), UBYTE(channelIndex));
    if (!channel)
        return false;
    // Input strips pass with any location but LOC_MIXRACK_XQ; other strip types pass only if their
    // channel is of type eMix.
    if (socketLocation == cSocket::LOC_MIXRACK_XQ ||
        (channelType != eInputChannelStrip && channel->GetChannelType() != cChannel::eMix))
        return false;
    const QList<cSocket*> list = sockets->GetInputSockets(cSocket::eSocketLocation(socketLocation));
    // An empty list refuses every index, since even 0 is not below its size.
    if (socketIndex >= unsigned(list.size()))
        return false;
    cSocket* socket = list[int(socketIndex)];
    if (CrosspointAssigned(channel, socket) == assign)
        return true;
    if (channel->IsStereo() && socket->GetPointNumber() % 2 != 0)
        socket = FirstSocketBefore(socket);
    if (!channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    if (channel->IsFXSend())
        return false;
    Patch(channel, socket);
    return true;
}

void cQuickInputMatrix::PlaceCell(cIORow* row, QQuickItem* cell, cSocket* socket)
{
    // No socket, or a socket at a location without a tab here, gives no region and hides the mark.
    cPatchingMatrixRegion* region = socket ? GetCellRegion(socket->GetLocation(), row->Grouping()) : nullptr;
    if (!region) {
        // Hidden where it stands: a run unpatched and patched again puts
        // its marks back where they were, with nothing to set.
        if (!cell->parentItem())
            cell->setParentItem(this);
        cell->setVisible(false);
        return;
    }
    const QPair<cSocket*, bool> place(socket, row->Stereo());
    auto placed = mPlacedAt.find(cell);
    // Properties are rewritten only when the socket, the stereo shape or the block differs. The
    // parent is checked too, as a mark first hidden without a place hangs on the matrix itself.
    if (placed == mPlacedAt.end() || placed.value() != place || cell->parentItem() != region) {
        cell->setProperty("column", socket->GetSocketIndex());
        cell->setProperty("stereo", place.second);
        cell->setProperty("socket", QVariant::fromValue<QObject*>(socket));
        cell->setParentItem(region);
        mPlacedAt.insert(cell, place);
    }
    cell->setVisible(true);
}

void cQuickInputMatrix::CreateCells()
{
    QQmlContext* context = cIOQmlItems::ContextOf(this);
    for (int grouping : mChannelTabs) {
        const QList<cIORow*> rows = cPatchingMatrixRegion::GetChannelsForTab(ePatchScreenGroupings(grouping), mType,
                                                                            cSocket::NUMBER_OF_SOCKET_LOCATIONS);
        int n = 0;
        for (cIORow* row : rows) {
            // Right-hand rows get no mark and do not advance n: left, right, left gives the two
            // marks rows 0 and 1. n restarts for each grouping because a mark's row counts within
            // its own block.
            if (!row->LeftHandSide()) {
                delete row;
                continue;
            }
            row->setParent(this);
            QQuickItem* cell = cIOQmlItems::Begin(mCellComponent, context);
            if (!cell) {
                delete row;
                continue;
            }
            cell->setProperty("cellSize", mCellSize);
            cell->setProperty("row", n);
            cIOQmlItems::Complete(mCellComponent, cell, this);
            // The first placing is done by hand, since the connection below only reports later
            // changes.
            PlaceCell(row, cell, row->lookupAssignment());
            mCells.insert(row, cell);
            // The row rides in the connection: looking up the sender scans
            // every connection made to the matrix.
            connect(row, &cIORow::AssignedChanged, this,
                    [this, row](bool assigned) { RowAssignedChanged(row, assigned); });
            ++n;
        }
    }
}

void cQuickInputMatrix::CleanupCells()
{
    // Deletion waits for the event loop, so a row still in the middle of a signal stays valid. The
    // maps are cleared now, so a late signal from an old row finds no cell and is ignored.
    for (auto it = mCells.cbegin(); it != mCells.cend(); ++it) {
        it.value()->deleteLater();
        it.key()->deleteLater();
    }
    mCells.clear();
    mPlacedAt.clear();
}

void cQuickInputMatrix::InputAssignedChanged(bool assigned)
{
    // Works only when reached by a row's signal. On a direct call sender() is null, no cell
    // matches and nothing happens.
    RowAssignedChanged(qobject_cast<cIORow*>(sender()), assigned);
}

void cQuickInputMatrix::RowAssignedChanged(cIORow* row, bool assigned)
{
    QQuickItem* cell = mCells.value(row);
    if (!cell)
        return;
    cSocket* socket = row->lookupAssignment();
    // An assigned value of false hides the mark even if the row still looks up a socket.
    PlaceCell(row, cell, assigned ? socket : nullptr);
}

cQuickMatrix::eDragDirection cQuickInputMatrix::GetDirectionFromAngle(double angle) const
{
    // Each band includes its upper bound: -4 gives eUpLeft, 0 eDown, 7 eUpRight and 7.5 eUp. eLeft
    // and eRight are never returned, so no angle leads along a single row, where one channel would
    // meet several sources.
    if (angle <= -7)
        return eUp;
    if (angle <= -4)
        return eUpLeft;
    if (angle <= -1)
        return eDownLeft;
    if (angle <= 1)
        return eDown;
    if (angle <= 4)
        return eDownRight;
    if (angle <= 7)
        return eUpRight;
    return eUp;
}
