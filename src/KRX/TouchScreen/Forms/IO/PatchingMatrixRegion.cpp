/*
 * Works out the size of one matrix block and lists what stands along its two edges. ColumnSockets
 * supplies the columns and GetChannelsForTab the rows, both read afresh from the managers that
 * cIORow hands out, so the region stores no list of its own. UpdateSize multiplies the two counts
 * by the cell size, and the configuration handlers call it again when their change can alter the
 * rows. CreateCells makes the QML grid for the block.
 */
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixRegion.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"
#include "KRX/TouchScreen/Forms/IO/IORow.h"

cPatchingMatrixRegion::cPatchingMatrixRegion(double cellSize, cSocket::eSocketLocation socketLocation,
                                             ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                             cSocket::eSocketLocation rowSocketLocation, int rowCount)
    : cSubSurface(cellSize, type, nullptr),
      mSocketLocation(socketLocation),
      mGrouping(grouping),
      mRowSocketLocation(rowSocketLocation)
{
    // A count of 0 is a known, empty block and is taken as it is; a negative one makes the region
    // count its rows itself. With a cell size of 20, 32 sockets and 48 rows give 640 by 960.
    if (rowCount < 0)
        UpdateSize();
    else
        setSize(QSizeF(GetSocketCount() * mCellSize, rowCount * mCellSize));
}

QList<cSocket*> cPatchingMatrixRegion::ColumnSockets(ePatchingMatrixType type, cSocket::eSocketLocation location)
{
    cSocketManager* sockets = cIORow::Sockets();
    if (!sockets)
        return {};
    switch (type) {
    case eInputPatchingMatrix:
        return sockets->GetInputSockets(location);
    // Tie lines join input sockets, which GetChannelsForTab lists as rows, to output sockets, so
    // their columns are those of the output matrix.
    case eOutputPatchingMatrix:
    case eTieLinePatchingMatrix:
        return sockets->GetOutputSockets(location);
    default:
        return {};
    }
}

// The rows are made without a parent, so a caller that drops the list without deleting them leaks
// them. `location` matters to eGroupingSocketSource alone. A type and grouping that no case covers
// give an empty list, as does a missing socket or channel manager.
QList<cIORow*> cPatchingMatrixRegion::GetChannelsForTab(ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                                       cSocket::eSocketLocation location)
{
    QList<cIORow*> rows;
    if (grouping == eGroupingSocketSource) {
        if (cSocketManager* sockets = cIORow::Sockets())
            for (cSocket* socket : sockets->GetInputSockets(location))
                rows.append(new cSocketIORow(socket, nullptr));
        return rows;
    }
    cChannelManager* channels = cIORow::Channels();
    if (!channels)
        return rows;
    QList<cChannel*> chosen;
    // Keeps the order of the list and leaves out FX sends and channels that have no strip.
    auto configuredNonFXSends = [](const QList<cChannel*>& list) {
        QList<cChannel*> out;
        for (cChannel* channel : list)
            if (channel->GetChannelStripKey().mType != eNoChannelStrip && !channel->IsFXSend())
                out.append(channel);
        return out;
    };
    if (type == eOutputPatchingMatrix) {
        switch (grouping) {
        case eGroupingInputChannels:
        case eGroupingIpDirectOut:
            chosen = channels->GetAllInputChannels();
            break;
        case eGroupingMixExtIn:
        case eGroupingMixOut:
            chosen = configuredNonFXSends(channels->GetAllMixOutputChannels());
            break;
        case eGroupingRackFX:
            if (cFXRack* rack = cIORow::Rack())
                for (int unit = 0; unit < cFXRack::kNumberOfFXUnits; ++unit)
                    if (cFXUnit* fx = rack->GetFXUnit(UBYTE(unit))) {
                        // Each unit found takes two neighbouring rows, 0 and 1. With units 0 to 3
                        // present, unit 3 stands at rows 6 and 7; an absent unit leaves no gap, so
                        // later rows move up by two.
                        rows.append(new cFXUnitIORow(fx, 0, nullptr));
                        rows.append(new cFXUnitIORow(fx, 1, nullptr));
                    }
            break;
        // The PAFL rows are appended here, the monitor channels after the switch, so the buses
        // stand first. Changing that order moves the rows to other positions.
        case eGroupingOutputPAFL:
            if (cPAFLManager* pafl = cIORow::PAFL())
                for (int bus = 0; bus < cPAFLManager::kNumberOfPAFLObjects; ++bus)
                    if (cPAFLObject* object = pafl->GetPAFLObject(UBYTE(bus)); object && object->IsValid())
                        rows.append(new cPAFLIORow(object, type, nullptr));
            chosen = configuredNonFXSends(channels->GetMonitorChannels());
            break;
        default:
            break;
        }
    } else if (type == eInputPatchingMatrix) {
        // Here the visible channels are taken, not all of them as above, so one grouping can have
        // different row counts on the two matrices.
        switch (grouping) {
        case eGroupingInputChannels:
        case eGroupingIpDirectOut:
            chosen = channels->GetVisibleInputChannels();
            break;
        case eGroupingMixExtIn:
        case eGroupingMixOut:
            for (cChannel* channel : channels->GetVisibleMixOutputChannels())
                if (!channel->IsFXSend())
                    chosen.append(channel);
            break;
        default:
            break;
        }
    }
    for (cChannel* channel : chosen)
        rows.append(new cChannelIORow(channel, type, nullptr));
    return rows;
}

int cPatchingMatrixRegion::GetSocketCount() const { return ColumnSockets(mType, mSocketLocation).size(); }

int cPatchingMatrixRegion::GetRowCount() const
{
    if (mGrouping == eGroupingSocketSource) {
        cSocketManager* sockets = cIORow::Sockets();
        return sockets ? sockets->GetInputSockets(mRowSocketLocation).size() : 0;
    }
    // Counting by making the rows keeps the count in step with GetChannelsForTab. The location is
    // a filler, as the socket grouping has already returned.
    const QList<cIORow*> rows = GetChannelsForTab(mGrouping, mType, cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    // This deletes the rows but not the list's entries, so the size read next still holds, though
    // the pointers now dangle.
    qDeleteAll(rows);
    return rows.size();
}

void cPatchingMatrixRegion::UpdateSize()
{
    setSize(QSizeF(GetSocketCount() * mCellSize, GetRowCount() * mCellSize));
}

void cPatchingMatrixRegion::CreateCells()
{
    QQmlContext* context = cIOQmlItems::ContextOf(this);
    QQmlComponent* grid = cIOQmlItems::LoadComponent(context, kGridSource, this);
    cIOQmlItems::Create(grid, context, {{"cellSize", mCellSize}}, this);
}

void cPatchingMatrixRegion::InputConfigurationChanged()
{
    if (mGrouping == eGroupingInputChannels || mGrouping == eGroupingIpDirectOut)
        UpdateSize();
}

// Rack FX and socket rows are in neither handler: those blocks keep their size until UpdateSize is
// called directly.
void cPatchingMatrixRegion::MixerConfigurationChanged()
{
    if (mGrouping == eGroupingMixExtIn || mGrouping == eGroupingMixOut || mGrouping == eGroupingOutputPAFL)
        UpdateSize();
}
