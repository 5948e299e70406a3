/*
 * Builds the header strips of the patching matrix: sockets along the top, and channels, rack FX
 * units or sockets down the side. Each region's CreateCells gets its sockets or rows, makes QML
 * items for them, and sets its own size in multiples of the cell size. Socket cells are handed to
 * a cIOSocketCellPainter, while channel rows show a tick that follows their assignment. Row
 * regions keep mRows, the items and the lookup in step, and Rebuild empties them before filling
 * them again when the configuration changes.
 */
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixHeaderRegions.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/IO/IOQmlItems.h"
#include "KRX/TouchScreen/Forms/IO/IOSocketCellPainter.h"
#include "KRX/TouchScreen/Forms/IO/IORow.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixRegion.h"

#include <QQmlComponent>

namespace PatchingMatrixHeaderRegionsLocal {

const char kColumnHeaderCell[] = "qrc:/IO/ColumnHeaderCell.qml";
const char kSocketOverlay[] = "qrc:/IO/SocketOverlay.qml";
const char kHeaderTapArea[] = "qrc:/IO/HeaderTapArea.qml";
const char kGroupHeader[] = "qrc:/IO/GroupHeader.qml";
const char kChannelGroupHeader[] = "qrc:/IO/ChannelGroupHeader.qml";
const char kRowHeaderCell[] = "qrc:/IO/RowHeaderCell.qml";
const char kRowTick[] = "qrc:/IO/RowTick.qml";
const char kRowTickName[] = "ioRowTick";
const char kRackFXHeader[] = "qrc:/IO/RackFXHeader.qml";

// Wraps the pointer as a plain QObject*, so that sockets and rows alike reach a cell's "backend"
// as the same type.
QVariant AsObject(QObject* object) { return QVariant::fromValue(object); }

} // namespace PatchingMatrixHeaderRegionsLocal

using namespace PatchingMatrixHeaderRegionsLocal;

// ---- header base

cPatchingMatrixHeaderRegion::cPatchingMatrixHeaderRegion(double cellSize, ePatchingMatrixType type,
                                                         QQuickItem* parent)
    : cSubSurface(cellSize, type, parent)
{
    setParent(parent);
}

// Tie lines share the suffix of outputs. The leading space lets the result be appended to a
// location's name as it is, and other types add nothing.
QString cPatchingMatrixHeaderRegion::SocketLocationSuffix(ePatchingMatrixType type)
{
    switch (type) {
    case eInputPatchingMatrix:
        return " Inputs";
    case eOutputPatchingMatrix:
    case eTieLinePatchingMatrix:
        return " Outputs";
    default:
        return QString();
    }
}

// A location named "A" becomes "A Inputs" on the input matrix and "A Outputs" on the output one.
// The surface USB location keeps its bare name on each of them.
QString cPatchingMatrixHeaderRegion::LocationTitle(cSocket::eSocketLocation location, ePatchingMatrixType type)
{
    const QString name = cSocket::GetLocationName(location);
    return location == cSocket::LOC_SURFACE_USB ? name : name + SocketLocationSuffix(type);
}

void cPatchingMatrixHeaderRegion::setActive(bool active)
{
    if (active == mActive)
        return;
    mActive = active;
    emit ActiveChanged(active);
}

void cPatchingMatrixHeaderRegion::setAlternateColour(bool alternate)
{
    if (alternate == mAlternateColour)
        return;
    mAlternateColour = alternate;
    emit alternateColourChanged(alternate);
}

QQmlContext* cPatchingMatrixHeaderRegion::Context() const { return cIOQmlItems::ContextOf(this); }

// The area is made once and kept through rebuilds, so `reach` counts only in the call that makes
// it. If it can't be made, the next call tries again.
void cPatchingMatrixHeaderRegion::MakeTapArea(QQmlContext* context, double reach)
{
    if (!mTapArea)
        mTapArea = cIOQmlItems::Create(cIOQmlItems::LoadComponent(context, kHeaderTapArea, this), context,
                                       {{"reach", reach}}, this);
    if (!mTapArea)
        return;
    const QList<QQuickItem*> children = childItems();
    // Puts the area beneath all its siblings, so the cells and titles over it get presses first.
    // The list can't be empty here, since the area itself is a child, and an item can't be stacked
    // before itself, hence the test.
    if (children.first() != mTapArea)
        mTapArea->stackBefore(children.first());
}

// ---- column headers

cPatchingMatrixColumnHeaderRegion::cPatchingMatrixColumnHeaderRegion(double cellSize,
                                                                     cSocket::eSocketLocation location,
                                                                     ePatchingMatrixType type, QQuickItem* parent)
    : cPatchingMatrixHeaderRegion(cellSize, type, parent), mLocation(location)
{
}

// Makes one cell per socket, left to right in the order ColumnSockets gives, then the tap area and
// the group's title. The region is two cells high: 48 sockets at a cell size of 30 make it 1440 x
// 60.
void cPatchingMatrixColumnHeaderRegion::CreateCells()
{
    mSockets = cPatchingMatrixRegion::ColumnSockets(mType, mLocation);
    mSocketCount = mSockets.size();
    QQmlContext* context = Context();
    QQmlComponent* cell = cIOQmlItems::LoadComponent(context, kColumnHeaderCell, this);
    cIOSocketCellPainter painter;
    painter.SetOverlay(cIOQmlItems::LoadComponent(context, kSocketOverlay, this), context);
    int column = 0;
    for (cSocket* socket : mSockets) {
        QQuickItem* item = cIOQmlItems::Create(
            cell, context, {{"backend", AsObject(socket)}, {"cellSize", mCellSize}, {"column", column}}, this);
        if (item) {
            mHeaderCells.insert(socket, item);
            // The painter places the cell from its "column" and "cellSize", so these must be set
            // when the item is created, as they are above.
            painter.Follow(item, socket);
        }
        // Counted even when no item was made, so the later cells still stand over their own
        // columns.
        ++column;
    }
    MakeTapArea(context);
    QQmlComponent* title = cIOQmlItems::LoadComponent(context, kGroupHeader, this);
    cIOQmlItems::Create(title, context,
                        {{"cellSize", mCellSize},
                         {"titleText", LocationTitle(mLocation, mType)},
                         {"widthInCells", mSocketCount}},
                        this);
    setSize(QSizeF(mSocketCount * mCellSize, 2 * mCellSize));
}

// Gives null for a socket that has no cell here.
QQuickItem* cPatchingMatrixColumnHeaderRegion::headerItem(cSocket* socket) { return mHeaderCells.value(socket); }

// ---- row headers

cPatchingMatrixRowHeaderRegion::cPatchingMatrixRowHeaderRegion(double cellSize, ePatchScreenGroupings grouping,
                                                               ePatchingMatrixType type,
                                                               cSocket::eSocketLocation rowLocation,
                                                               QQuickItem* parent)
    : cPatchingMatrixHeaderRegion(cellSize, type, parent), mGrouping(grouping), mRowLocation(rowLocation)
{
}

cPatchingMatrixRowHeaderRegion::~cPatchingMatrixRowHeaderRegion()
{
    // The items may bind to the rows: they go first.
    qDeleteAll(mRowHeaderItems);
    qDeleteAll(mTitleItems);
    qDeleteAll(mRows);
}

// Gives null for a row number out of range.
cIORow* cPatchingMatrixRowHeaderRegion::RowFromRowNumber(int row) const { return mRows.value(row, nullptr); }

// Deletion is deferred, so a row or item whose signal led here stays valid until control is back
// in the event loop. The lists are emptied at once, so lookups no longer find the old rows. Titles
// are left to ReleaseTitles.
void cPatchingMatrixRowHeaderRegion::ReleaseRowsAndItems()
{
    for (QQuickItem* item : mRowHeaderItems)
        item->deleteLater();
    for (cIORow* row : mRows)
        row->deleteLater();
    mRowHeaderItems.clear();
    mRows.clear();
}

void cPatchingMatrixRowHeaderRegion::ReleaseTitles()
{
    for (QQuickItem* item : mTitleItems)
        item->deleteLater();
    mTitleItems.clear();
}

// The old contents must be gone before CreateCells runs: the items are appended to their list, and
// the rack FX region appends its rows too, so leftovers would shift the new rows' numbers. The
// lookup holds indexes into mRows and is cleared along with them.
void cPatchingMatrixRowHeaderRegion::Rebuild()
{
    ReleaseRowsAndItems();
    ClearRowLookup();
    CleanupCells();
    CreateCells();
}

// Of the groupings, just these two are rebuilt for a change of inputs, whereas a change of the
// mixer's configuration rebuilds whatever the grouping.
void cPatchingMatrixRowHeaderRegion::InputConfigurationChanged()
{
    if (mGrouping == eGroupingInputChannels || mGrouping == eGroupingIpDirectOut)
        Rebuild();
}

void cPatchingMatrixRowHeaderRegion::MixerConfigurationChanged() { Rebuild(); }

// Records the title in mTitleItems, through which it is released later. Returns null, recording
// nothing, when the item can't be made.
QQuickItem* cPatchingMatrixRowHeaderRegion::MakeTitle(QQmlComponent* component, const QString& text,
                                                     int heightInCells)
{
    QQuickItem* title = cIOQmlItems::Create(
        component, Context(), {{"cellSize", mCellSize}, {"titleText", text}, {"heightInCells", heightInCells}}, this);
    if (title)
        mTitleItems.append(title);
    return title;
}

// ---- channel rows

cPatchingMatrixChannelRowHeaderRegion::cPatchingMatrixChannelRowHeaderRegion(double cellSize,
                                                                             ePatchScreenGroupings grouping,
                                                                             ePatchingMatrixType type,
                                                                             QQuickItem* parent)
    : cPatchingMatrixRowHeaderRegion(cellSize, grouping, type, cSocket::NUMBER_OF_SOCKET_LOCATIONS, parent)
{
}

// Keeps two counts: `i` is the index in mRows, used by the lookup, and `shown` is the place on
// screen. A hidden row takes no place of its own except on the output matrix. With rows visible,
// hidden, visible on an input matrix, the cells get "row" 0, 1 and 1, and the region is two cells
// high, while mRowCount is 3.
void cPatchingMatrixChannelRowHeaderRegion::CreateCells()
{
    QQmlContext* context = Context();
    QQmlComponent* title = cIOQmlItems::LoadComponent(context, kChannelGroupHeader, this);
    QQmlComponent* cell = cIOQmlItems::LoadComponent(context, kRowHeaderCell, this);
    mRows = cPatchingMatrixRegion::GetChannelsForTab(mGrouping, mType, cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    const bool output = mType == eOutputPatchingMatrix;
    int shown = 0;
    for (int i = 0; i < mRows.size(); ++i) {
        cIORow* row = mRows[i];
        row->setParent(this);
        mRowLookup.insert(row->raw(), i);
        QQuickItem* item = cIOQmlItems::Create(cell, context,
                                               {{"output", output},
                                                {"backend", AsObject(row)},
                                                {"cellSize", mCellSize},
                                                {"row", shown},
                                                {"x", mCellSize}},
                                               this);
        if (item) {
            mRowHeaderItems.append(item);
            if (!output) {
                // The signal reports only later changes, so the present state is shown first. With
                // the cell as the connection's context, the connection ends when the cell is
                // deleted.
                ShowTick(item, row->Assigned());
                connect(row, &cIORow::AssignedChanged, item, [this, item](bool shown) { ShowTick(item, shown); });
            }
        }
        if (row->Visible() || output)
            ++shown;
    }
    // The cells stand at one cell in and are four wide: three cells wide,
    // the region ends two cells before their right ends.
    MakeTapArea(context, 2 * mCellSize);
    // Counts hidden rows too, unlike the title's height and the region's, which use `shown`.
    mRowCount = mRows.size();
    MakeTitle(title, cIORow::GetChannelTypeName(mGrouping), shown);
    setSize(QSizeF(3 * mCellSize, shown * mCellSize));
}

// Makes the tick when it is first needed and deletes it when the row is no longer assigned, so
// unassigned rows carry no item for it. Repeated calls with the same state change nothing. An
// existing tick is recognised by its object name, so the item made from kRowTick has to carry
// kRowTickName.
void cPatchingMatrixChannelRowHeaderRegion::ShowTick(QQuickItem* cell, bool shown)
{
    QQuickItem* tick = cell->findChild<QQuickItem*>(kRowTickName, Qt::FindDirectChildrenOnly);
    if (!shown) {
        // Nothing but the cell refers to it.
        delete tick;
        return;
    }
    if (tick)
        return;
    QQmlContext* context = Context();
    // Loaded with the first tick shown, then kept for the later ones.
    if (!mTick)
        mTick = cIOQmlItems::LoadComponent(context, kRowTick, this);
    cIOQmlItems::Create(mTick, context, {}, cell);
}

// Finds the row by the object it wraps, the key CreateCells stored from raw(). Null for an object
// that has no row here.
cIORow* cPatchingMatrixChannelRowHeaderRegion::RowFromData(QObject* data) const
{
    const auto it = mRowLookup.constFind(data);
    return it == mRowLookup.cend() ? nullptr : mRows.value(it.value(), nullptr);
}

// The position in mRows, hidden rows included, or -1 for a row that is not in this region.
int cPatchingMatrixChannelRowHeaderRegion::RowNumberFromRow(cIORow* row) const { return mRows.indexOf(row); }

// ---- rack FX rows

cPatchingMatrixRackFXRowHeaderRegion::cPatchingMatrixRackFXRowHeaderRegion(double cellSize,
                                                                           ePatchScreenGroupings grouping,
                                                                           ePatchingMatrixType type,
                                                                           QQuickItem* parent)
    : cPatchingMatrixRowHeaderRegion(cellSize, grouping, type, cSocket::NUMBER_OF_SOCKET_LOCATIONS, parent)
{
}

// Each unit gives two rows but a single header item, so "row" counts units here, not matrix rows.
// If only units 0, 1 and 3 exist, their headers get 0, 1 and 2, mRows holds six rows, and the
// region is six cells high.
void cPatchingMatrixRackFXRowHeaderRegion::CreateCells()
{
    QQmlContext* context = Context();
    QQmlComponent* header = cIOQmlItems::LoadComponent(context, kRackFXHeader, this);
    cFXRack* rack = cIORow::Rack();
    int shown = 0;
    // Without a rack the loop never runs, which leaves the region with no rows and no height.
    for (int unit = 0; rack && unit < cFXRack::kNumberOfFXUnits; ++unit) {
        cFXUnit* fx = rack->GetFXUnit(UBYTE(unit));
        if (!fx)
            continue;
        auto* first = new cFXUnitIORow(fx, 0, this);
        auto* second = new cFXUnitIORow(fx, 1, this);
        // Appended, not assigned, so mRows must be empty when this function starts.
        mRows << first << second;
        QQuickItem* item = cIOQmlItems::Create(header, context,
                                               {{"output", mType == eOutputPatchingMatrix},
                                                {"backend", AsObject(second)},
                                                {"cellSize", mCellSize},
                                                {"row", shown}},
                                               this);
        if (item)
            mRowHeaderItems.append(item);
        ++shown;
    }
    mRowCount = mRows.size();
    setSize(QSizeF(3 * mCellSize, mRowCount * mCellSize));
}

// Removes the header items but leaves the rows. Within Rebuild the list is already empty by this
// point, so this has work to do only when called on its own.
void cPatchingMatrixRackFXRowHeaderRegion::CleanupCells()
{
    for (QQuickItem* item : mRowHeaderItems)
        item->deleteLater();
    mRowHeaderItems.clear();
}

// The number comes from the row itself, not from its position in mRows. Null gives -1.
int cPatchingMatrixRackFXRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    return row ? row->SourceNumber() : -1;
}

// ---- socket rows

cPatchingMatrixSocketRowHeaderRegion::cPatchingMatrixSocketRowHeaderRegion(double cellSize,
                                                                           cSocket::eSocketLocation location,
                                                                           ePatchingMatrixType type,
                                                                           QQuickItem* parent)
    : cPatchingMatrixRowHeaderRegion(cellSize, eGroupingSocketSource, type, location, parent)
{
}

// Reuses the column header's cell for sockets listed downwards: "column" stays at 1, which puts
// the cells one cell in from the left, and "row" goes up. Every row takes a place, visible or not,
// so `shown` ends equal to the number of rows.
void cPatchingMatrixSocketRowHeaderRegion::CreateCells()
{
    QQmlContext* context = Context();
    QQmlComponent* title = cIOQmlItems::LoadComponent(context, kChannelGroupHeader, this);
    QQmlComponent* cell = cIOQmlItems::LoadComponent(context, kColumnHeaderCell, this);
    mRows = cPatchingMatrixRegion::GetChannelsForTab(eGroupingSocketSource, mType, mRowLocation);
    cIOSocketCellPainter painter;
    painter.SetOverlay(cIOQmlItems::LoadComponent(context, kSocketOverlay, this), context);
    int shown = 0;
    for (int i = 0; i < mRows.size(); ++i) {
        cIORow* row = mRows[i];
        row->setParent(this);
        mRowLookup.insert(row->raw(), i);
        QQuickItem* item = cIOQmlItems::Create(
            cell, context,
            {{"backend", AsObject(row->raw())}, {"cellSize", mCellSize}, {"row", shown}, {"column", 1}}, this);
        if (item) {
            mRowHeaderItems.append(item);
            // If the row wraps something other than a socket, the cast gives null and Follow
            // returns at once, leaving the cell unplaced and unpainted.
            painter.Follow(item, qobject_cast<cSocket*>(row->raw()));
        }
        ++shown;
    }
    MakeTapArea(context);
    mRowCount = mRows.size();
    // The rows are titled as inputs whatever the region's own matrix type, so a tie line matrix
    // has " Inputs" down the side and " Outputs" along the top, surface USB apart.
    MakeTitle(title, LocationTitle(mRowLocation, eInputPatchingMatrix), shown);
    setSize(QSizeF(3 * mCellSize, shown * mCellSize));
}

// Here the key is the socket itself, as that is what raw() gave when the rows were made. Null if
// it has no row in this region.
cIORow* cPatchingMatrixSocketRowHeaderRegion::RowFromData(QObject* data) const
{
    const auto it = mRowLookup.constFind(data);
    return it == mRowLookup.cend() ? nullptr : mRows.value(it.value(), nullptr);
}

// As for the rack FX rows, the row's own source number is used, with no check that the row belongs
// to this region.
int cPatchingMatrixSocketRowHeaderRegion::RowNumberFromRow(cIORow* row) const
{
    return row ? row->SourceNumber() : -1;
}
