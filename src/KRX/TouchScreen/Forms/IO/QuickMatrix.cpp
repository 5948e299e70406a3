/*
 * Builds the headers, cell blocks and marks of a matrix and keeps them in step with tabs, radio
 * mode, permissions and mixer configuration. A derived class fills mSocketTabs and mChannelTabs,
 * which turn tab ids into locations and groupings; those values then key the header and block
 * maps. updateChildren builds everything from them, so the tabs and both header surfaces must be
 * set before it runs. Later tab changes go through ActivateTab, which sets the header's state,
 * fades the blocks and lays them out again. Row and column numbers count over shown headers only,
 * so they change meaning whenever a tab opens or closes.
 */
#include "KRX/TouchScreen/Forms/IO/QuickMatrix.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixHeaderRegions.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixRegion.h"

#include <QQmlComponent>
#include <QQmlContext>

cQuickMatrix::cQuickMatrix(ePatchingMatrixType type, eUserPermissions permission, QQuickItem* parent)
    : QQuickItem(parent), mType(type), mPermission(permission)
{
    // The static makes the registration run once, however many matrices are made. Qt needs the
    // type name registered to carry the pair list through queued calls.
    static const int sPairsType = qRegisterMetaType<tIOAssignmentPairs>("tIOAssignmentPairs");
    (void)sPairsType;
    mMouseTouchPoint.setId(-1);
    cUserPermissionSource* permissions = cUserPermissionSource::Get();
    // With no permission source the user counts as permitted. The value is read once here; the
    // connection below only brings later changes.
    mHavePermission = !permissions || permissions->GetCurrentUserPermission(permission);
    // A QQuickItem accepts no mouse buttons by default, so without this the mouse handlers would
    // not be called.
    setAcceptedMouseButtons(Qt::AllButtons);
    // Lets childMouseEventFilter see mouse events meant for child items before those items do.
    setFiltersChildMouseEvents(true);
    if (permissions)
        connect(permissions, &cUserPermissionSource::PermissionChanged, this, &cQuickMatrix::PermissionChanged);
}

cQuickMatrix::~cQuickMatrix()
{
    // Both highlighter lists own their items, so an item must sit in only one of them or it would
    // be deleted twice here.
    qDeleteAll(mHighlighters);
    mHighlighters.clear();
    qDeleteAll(mSpareHighlighters);
    mSpareHighlighters.clear();
    // The cell blocks belong to the matrix; the headers go with their surfaces.
    qDeleteAll(mAllCellRegions);
    mAllCellRegions.clear();
}

// ---- simple members

void cQuickMatrix::setCellSize(double size)
{
    // Setters emit only on a real change, which keeps two-way QML bindings from looping. Headers,
    // blocks and marks are handed the size as they are made; this setter passes on a later change
    // only through its signal.
    if (size == mCellSize)
        return;
    mCellSize = size;
    emit cellSizeChanged(size);
}

void cQuickMatrix::setColumnHeaderSurface(QQuickItem* surface)
{
    if (surface == mColumnHeaderSurface)
        return;
    mColumnHeaderSurface = surface;
    emit columnHeaderSurfaceChanged(surface);
}

void cQuickMatrix::setRowHeaderSurface(QQuickItem* surface)
{
    if (surface == mRowHeaderSurface)
        return;
    mRowHeaderSurface = surface;
    emit rowHeaderSurfaceChanged(surface);
}

void cQuickMatrix::setMayAssign(bool may)
{
    if (may == mMayAssign)
        return;
    mMayAssign = may;
    // The flag is already down when the drag is dropped, and listeners hear of the change only
    // after that.
    if (!may)
        CancelDragAssignment();
    emit mayAssignChanged(may);
}

void cQuickMatrix::setDragAssignActive(bool active)
{
    if (active == mDragAssignActive)
        return;
    mDragAssignActive = active;
    emit dragAssignActiveChanged(active);
}

void cQuickMatrix::setHavePermission(bool have)
{
    if (have == mHavePermission)
        return;
    mHavePermission = have;
    emit havePermissionChanged(have);
}

void cQuickMatrix::PermissionChanged(bool newPermission, eUserPermissions permission)
{
    // The source reports changes to every permission, so those for other permissions are ignored
    // here.
    if (permission != mPermission)
        return;
    setHavePermission(newPermission);
}

void cQuickMatrix::addChild(QQuickItem* item)
{
    if (item)
        item->setParentItem(this);
}

bool cQuickMatrix::ConfigFlag(const char* name) const
{
    QQmlContext* context = cIOQmlItems::ContextOf(this);
    QObject* config = context ? context->contextProperty("_config").value<QObject*>() : nullptr;
    // A missing context, a missing config object and an unknown property all read as false.
    return config && config->property(name).toBool();
}

QObject* cQuickMatrix::ConfirmPopup() const
{
    QQmlContext* context = cIOQmlItems::ContextOf(this);
    QObject* popup = context ? context->contextProperty("confirmPopup").value<QObject*>() : nullptr;
    if (!popup)
        QZ_ERROR("%s has no confirmation popup: nothing is patched", qPrintable(objectName()));
    return popup;
}

// Gives the socket one place earlier in the input list of the same location: index 5 gives index
// 4. At index 0, or without a socket manager, the socket itself comes back. It does not test for
// odd or even; callers do that.
cSocket* cQuickMatrix::FirstSocketBefore(cSocket* socket) const
{
    cSocketManager* sockets = cIORow::Sockets();
    if (!sockets || !socket)
        return socket;
    const QList<cSocket*> list = sockets->GetInputSockets(socket->GetLocation());
    const int index = socket->GetSocketIndex() - 1;
    return index >= 0 && index < list.size() ? list[index] : socket;
}

// ---- building

void cQuickMatrix::CreateSocketHeaders()
{
    for (int location : mSocketTabs) {
        auto* region = new cPatchingMatrixColumnHeaderRegion(mCellSize, cSocket::eSocketLocation(location), mType,
                                                             mColumnHeaderSurface);
        region->setParentItem(mColumnHeaderSurface);
        mColumnHeaderRegions.insert(location, region);
        region->CreateCells();
    }
    emit socketLocationsChanged(mSocketLocations);
    emit socketLocationsDataChanged(mSocketTabs.values());
}

void cQuickMatrix::CreateChannelHeaders()
{
    for (int grouping : mChannelTabs) {
        cPatchingMatrixRowHeaderRegion* region;
        // Rack FX rows have a header class of their own; every other grouping uses the channel
        // one.
        if (grouping == eGroupingRackFX)
            region = new cPatchingMatrixRackFXRowHeaderRegion(mCellSize, eGroupingRackFX, mType, mRowHeaderSurface);
        else
            region = new cPatchingMatrixChannelRowHeaderRegion(mCellSize, ePatchScreenGroupings(grouping), mType,
                                                               mRowHeaderSurface);
        region->setParentItem(mRowHeaderSurface);
        mRowHeaderRegions.insert(grouping, region);
        region->CreateCells();
    }
    emit channelTypesChanged(channelTypes());
    emit channelTypesDataChanged(mChannelTabs.values());
}

// Must follow CreateChannelHeaders, because each block takes its row count from its grouping's
// header, or -1 if there is none. Eleven locations and two groupings make 22 blocks.
void cQuickMatrix::CreateSubSurfaces()
{
    for (int location : mSocketTabs)
        for (int grouping : mChannelTabs) {
            // The grouping's header holds the same rows.
            cPatchingMatrixRowHeaderRegion* header = mRowHeaderRegions.value(grouping);
            auto* region = new cPatchingMatrixRegion(mCellSize, cSocket::eSocketLocation(location),
                                                     ePatchScreenGroupings(grouping), mType,
                                                     cSocket::NUMBER_OF_SOCKET_LOCATIONS,
                                                     header ? header->GetRowCount() : -1);
            region->setParentItem(this);
            region->CreateCells();
            // The same block goes into both maps: by location to be moved sideways with its column
            // header, by grouping to be moved down with its row header. mAllCellRegions is the
            // list the destructor deletes from.
            mCellRegionsByLocation[location].insert(grouping, region);
            mCellRegionsByGrouping[grouping].insert(location, region);
            mAllCellRegions.append(region);
        }
}

// Must run only once per matrix, as it adds headers and blocks without removing earlier ones. The
// order matters: blocks need the row headers, and CreateCells needs both the blocks and the loaded
// cell component.
void cQuickMatrix::updateChildren()
{
    mRadioMode = ConfigFlag("RadioMode");
    CreateSocketHeaders();
    CreateChannelHeaders();
    CreateSubSurfaces();
    QQmlContext* context = cIOQmlItems::ContextOf(this);
    mCellComponent = cIOQmlItems::LoadComponent(context, kCellSource, this);
    mHighlighterComponent = cIOQmlItems::LoadComponent(context, kHighlighterSource, this);
    CreateCells();
    if (!mSocketTabs.isEmpty()) {
        // The current tab is set before it is activated, so in radio mode ActivateTab sees no
        // other tab to close.
        mCurrentSocketTab = mSocketTabs.firstKey();
        socketLocationTabActivated(mCurrentSocketTab, true, false);
    }
    mCurrentChannelTab = 0;
    // Channel tabs are expected to start at id 0; if that id is missing, ActivateTab returns
    // without opening anything.
    channelTypeTabActivated(0, true, false);
}

// ---- tabs

void cQuickMatrix::FadeCellRegions()
{
    // A block shows only while both its location and its grouping are open: two open locations and
    // one open grouping show two blocks. All blocks are checked each time, so the key passed to
    // the lambda is not needed.
    for (cPatchingMatrixRegion* region : mAllCellRegions) {
        cPatchingMatrixColumnHeaderRegion* column = mColumnHeaderRegions.value(region->GetLocation());
        cPatchingMatrixRowHeaderRegion* row = mRowHeaderRegions.value(region->GetGrouping());
        (column && column->Active() && row && row->Active()) ? region->FadeIn() : region->FadeOut();
    }
}

void cQuickMatrix::socketLocationTabActivated(int tabId, bool active, bool noRelayout)
{
    emit socketTabChangeResponse(tabId, active);
    // A run is kept as row and column numbers. Opening or closing a block renumbers the columns,
    // so a drag kept alive would point at other sockets.
    CancelDragAssignment();
    // In radio mode, opening tab 3 while tab 0 is current makes 3 current first, then closes 0
    // with noRelayout set, so the nested call stops early and one layout follows. The member
    // pointers still reach overrides, as the functions are virtual.
    ActivateTab(
        mSocketTabs, tabId, active, noRelayout, mCurrentSocketTab,
        [this](int location) { return mColumnHeaderRegions.value(location); }, [this](int) { FadeCellRegions(); },
        &cQuickMatrix::socketLocationTabActivated, &cQuickMatrix::relayoutSubRegionsHorizontally);
}

void cQuickMatrix::channelTypeTabActivated(int tabId, bool active, bool noRelayout)
{
    emit channelTabChangeResponse(tabId, active);
    CancelDragAssignment();
    ActivateTab(
        mChannelTabs, tabId, active, noRelayout, mCurrentChannelTab,
        [this](int grouping) { return mRowHeaderRegions.value(grouping); }, [this](int) { FadeCellRegions(); },
        &cQuickMatrix::channelTypeTabActivated, &cQuickMatrix::relayoutSubRegionsVertically);
}

void cQuickMatrix::relayoutSubRegionsHorizontally()
{
    // A closed group takes no room. With widths 400 open, 200 closed and 300 open, the groups go
    // to 0, 400 and 400; the matrix becomes 700 wide, with an implicit width of 750 at a cell size
    // of 50.
    LayOut(
        mSocketTabs, [this](int location) { return mColumnHeaderRegions.value(location); },
        [this](int location) { return mCellRegionsByLocation.value(location); }, true);
}

void cQuickMatrix::relayoutSubRegionsVertically()
{
    LayOut(
        mChannelTabs, [this](int grouping) { return mRowHeaderRegions.value(grouping); },
        [this](int grouping) { return mCellRegionsByGrouping.value(grouping); }, false);
}

void cQuickMatrix::radioModeChanged(bool radioMode)
{
    mRadioMode = radioMode;
    // Leaving radio mode closes nothing; the open tabs stay and more can be opened beside them.
    if (!radioMode)
        return;
    // With tabs 1, 3 and 4 open, 1 stays and becomes current while 3 and 4 close. Each close skips
    // its layout, so both directions are laid out once at the end. If none is open, the first tab
    // becomes current but is not opened.
    mCurrentSocketTab = KeepFirstActive(
        mSocketTabs, [this](int location) { return mColumnHeaderRegions.value(location); },
        [this](int tab) { socketLocationTabActivated(tab, false, true); });
    mCurrentChannelTab = KeepFirstActive(
        mChannelTabs, [this](int grouping) { return mRowHeaderRegions.value(grouping); },
        [this](int tab) { channelTypeTabActivated(tab, false, true); });
    relayoutSubRegionsHorizontally();
    relayoutSubRegionsVertically();
}

// ---- mapping

cSocket* cQuickMatrix::ColumnToSocket(int column) const
{
    // With shown headers of 8 and 16 sockets, column 10 is socket 2 of the second. Negative
    // numbers and those past the last shown block give null. IsShown decides here, not Active.
    return ItemAcrossBlocks<cSocket>(
        mSocketTabs, column, [this](int location) { return mColumnHeaderRegions.value(location); },
        [](cPatchingMatrixColumnHeaderRegion* header) { return header->GetSocketCount(); },
        [](cPatchingMatrixColumnHeaderRegion* header, int at) { return header->GetSockets().value(at, nullptr); });
}

cIORow* cQuickMatrix::RowToChannel(int row) const
{
    return ItemAcrossBlocks<cIORow>(
        mChannelTabs, row, [this](int grouping) { return mRowHeaderRegions.value(grouping); },
        [](cPatchingMatrixRowHeaderRegion* header) { return header->GetRowCount(); },
        [](cPatchingMatrixRowHeaderRegion* header, int at) { return header->RowFromRowNumber(at); });
}

// This and the next two functions let the CreateOutputSocketCells template in the header make
// cells without including cIOQmlItems.
QQmlContext* cQuickMatrix::ContextForCells() const { return cIOQmlItems::ContextOf(this); }

QQuickItem* cQuickMatrix::BeginCell(QQmlContext* context) const { return cIOQmlItems::Begin(mCellComponent, context); }

void cQuickMatrix::CompleteCell(QQuickItem* cell) { cIOQmlItems::Complete(mCellComponent, cell, this); }

bool cQuickMatrix::CrosspointExists(int row, int column) const
{
    return RowToChannel(row) && ColumnToSocket(column);
}

// ---- configuration

void cQuickMatrix::mixerConfigurationChanged()
{
    for (int grouping : mChannelTabs) {
        // Only groupings whose rows follow the mixer configuration are refreshed; the rest keep
        // their headers and blocks.
        if (grouping != eGroupingMixExtIn && grouping != eGroupingInputPAFL && grouping != eGroupingMixOut &&
            grouping != eGroupingOutputPAFL)
            continue;
        if (cPatchingMatrixRowHeaderRegion* header = mRowHeaderRegions.value(grouping))
            header->MixerConfigurationChanged();
        for (cPatchingMatrixRegion* region : mCellRegionsByGrouping.value(grouping))
            region->MixerConfigurationChanged();
        // Marks are rebuilt after the header and blocks have taken the new configuration, since
        // they are placed into those blocks.
        CleanupCells();
        CreateCells();
    }
    // Row counts may have changed, and with them the heights; the columns are untouched, so only
    // the vertical layout is redone.
    relayoutSubRegionsVertically();
}

void cQuickMatrix::inputConfigurationChanged()
{
    for (int grouping : mChannelTabs) {
        if (grouping != eGroupingInputChannels && grouping != eGroupingIpDirectOut)
            continue;
        if (cPatchingMatrixRowHeaderRegion* header = mRowHeaderRegions.value(grouping))
            header->InputConfigurationChanged();
        for (cPatchingMatrixRegion* region : mCellRegionsByGrouping.value(grouping))
            region->InputConfigurationChanged();
        // The rows may now pair up differently, so marks made earlier could carry stale row
        // numbers; all are made anew.
        CleanupCells();
        CreateCells();
    }
    relayoutSubRegionsVertically();
}
