#pragma once
// The base of the three patching matrices. Columns are sockets grouped by
// location tabs, rows are row models grouped by channel kind tabs; the matrix
// is tiled into blocks (a header per location, a header per grouping, a cell
// block per pair) made once, which it fades in and out and lays side by side
// as tabs open and close. It maps row and column numbers across the open
// blocks to rows and sockets, follows configuration, radio mode and
// permission changes, and turns touches and drags into patch requests,
// asking the screen's confirmation popup first when a patch would replace
// another. The kinds of matrix supply the tabs, the cells and the patch.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/TouchScreen/Forms/IO/IORow.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QQuickItem>
#include <QStringList>
#include <QTouchEvent>

class cChannel;
class cPatchingMatrixColumnHeaderRegion;
class cPatchingMatrixRegion;
class cPatchingMatrixRowHeaderRegion;
class QQmlComponent;
class QQmlContext;

using tIOAssignmentPair = QPair<cIORow*, cSocket*>;
using tIOAssignmentPairs = QList<tIOAssignmentPair>;
using tIOCrosspoint = QPair<int, int>;

class cQuickMatrix : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int type READ typeValue CONSTANT)
    Q_PROPERTY(double cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(QQuickItem* columnHeaderSurface READ columnHeaderSurface WRITE setColumnHeaderSurface NOTIFY
                   columnHeaderSurfaceChanged)
    Q_PROPERTY(QQuickItem* rowHeaderSurface READ rowHeaderSurface WRITE setRowHeaderSurface NOTIFY
                   rowHeaderSurfaceChanged)
    Q_PROPERTY(QStringList socketLocations READ socketLocations NOTIFY socketLocationsChanged)
    Q_PROPERTY(QList<int> socketLocationsData READ socketLocationsData NOTIFY socketLocationsDataChanged)
    Q_PROPERTY(QStringList channelTypes READ channelTypes NOTIFY channelTypesChanged)
    Q_PROPERTY(QList<int> channelTypesData READ channelTypesData NOTIFY channelTypesDataChanged)
    Q_PROPERTY(bool mayAssign READ mayAssign WRITE setMayAssign NOTIFY mayAssignChanged)
    Q_PROPERTY(bool dragAssignActive READ dragAssignActive WRITE setDragAssignActive NOTIFY dragAssignActiveChanged)
    Q_PROPERTY(bool havePermission READ havePermission WRITE setHavePermission NOTIFY havePermissionChanged)
public:
    enum eDragDirection : SLONG {
        eUpLeft = 0,
        eUp = 1,
        eUpRight = 2,
        eRight = 3,
        eDownRight = 4,
        eDown = 5,
        eDownLeft = 6,
        eLeft = 7,
    };
    Q_ENUM(eDragDirection)

    static constexpr const char* kCellSource = "qrc:/IO/Cell.qml";
    static constexpr const char* kHighlighterSource = "qrc:/IO/CellHighlighter.qml";
    static constexpr const char* kMultipleConfirmationText =
        "Some of these channels are already assigned to something.\nDo you want to reassign them?\n"
        "Existing Assignments:\n";

    cQuickMatrix(ePatchingMatrixType type, eUserPermissions permission, QQuickItem* parent);
    ~cQuickMatrix() override;

    ePatchingMatrixType type() const { return mType; }
    int typeValue() const { return mType; }
    double cellSize() const { return mCellSize; }
    QQuickItem* columnHeaderSurface() const { return mColumnHeaderSurface; }
    QQuickItem* rowHeaderSurface() const { return mRowHeaderSurface; }
    QStringList socketLocations() const { return mSocketLocations; }
    QList<int> socketLocationsData() const { return mSocketTabs.keys(); }
    virtual QStringList channelTypes() const { return mChannelTypes; }
    virtual QList<int> channelTypesData() const { return mChannelTabs.keys(); }
    bool mayAssign() const { return mMayAssign; }
    bool dragAssignActive() const { return mDragAssignActive; }
    bool havePermission() const { return mHavePermission; }
    eUserPermissions GetPermission() const { return mPermission; }

    cSocket* ColumnToSocket(int column) const;
    virtual cIORow* RowToChannel(int row) const;
    bool CrosspointExists(int row, int column) const;
    bool CrosspointExists(tIOCrosspoint crosspoint) const { return CrosspointExists(crosspoint.first, crosspoint.second); }
    virtual bool CrosspointAssigned(cIORow* row, cSocket* socket) const = 0;
    virtual eDragDirection GetDirectionFromAngle(double angle) const = 0;

    // The gesture (QuickMatrixGesture.cpp).
    static bool RowInRange(int row, int limit, eDragDirection direction);
    static bool ColumnInRange(int column, int limit, eDragDirection direction);
    static void DirectionSteps(eDragDirection direction, int& rowStep, int& columnStep);
    eDragDirection GetDirectionFromEndPoints(int startRow, int startColumn, int endRow, int endColumn) const;
    QList<tIOCrosspoint> ConstructDiagonal(int startRow, int startColumn, int endRow, int endColumn) const;
    bool IsEventWanted(QTouchEvent* event);
    bool Reassigning(cIORow* row, cSocket* socket) const;
    // The patch would take the row's or socket's place from another, whatever
    // the option says.
    bool PatchReplacesAnother(cIORow* row, cSocket* socket) const;
    void CancelDragAssignment();

    // Reads for the screen and the tests.
    const QList<tIOCrosspoint>& GetRun() const { return mRun; }
    bool IsAllAssigned() const { return mAllAssigned; }
    const QList<QQuickItem*>& GetHighlighters() const { return mHighlighters; }
    const tIOAssignmentPairs& GetPendingAssignments() const { return mPendingAssignments; }
    bool GetPendingAssign() const { return mPendingAssign; }
    bool HasLeftStartCell() const { return mLeftStartCell; }
    int GetCurrentSocketTab() const { return mCurrentSocketTab; }
    int GetCurrentChannelTab() const { return mCurrentChannelTab; }
    bool GetRadioMode() const { return mRadioMode; }
    int GetMouseTouchId() const { return mMouseTouchId; }
    const QMap<int, int>& GetSocketTabs() const { return mSocketTabs; }
    const QMap<int, int>& GetChannelTabs() const { return mChannelTabs; }
    cPatchingMatrixColumnHeaderRegion* GetColumnHeaderRegion(int location) const
    {
        return mColumnHeaderRegions.value(location);
    }
    cPatchingMatrixRowHeaderRegion* GetRowHeaderRegion(int grouping) const { return mRowHeaderRegions.value(grouping); }
    cPatchingMatrixRegion* GetCellRegion(int location, int grouping) const
    {
        return mCellRegionsByLocation.value(location).value(grouping);
    }
    const QList<cPatchingMatrixRegion*>& GetAllCellRegions() const { return mAllCellRegions; }
    QQmlComponent* GetCellComponent() const { return mCellComponent; }

signals:
    void cellSizeChanged(double);
    void columnHeaderSurfaceChanged(QQuickItem*);
    void rowHeaderSurfaceChanged(QQuickItem*);
    void socketLocationsChanged(QStringList);
    void socketLocationsDataChanged(QList<int>);
    void channelTypesChanged(QStringList);
    void channelTypesDataChanged(QList<int>);
    void socketTabChangeResponse(int tabId, bool active);
    void channelTabChangeResponse(int tabId, bool active);
    void mayAssignChanged(bool);
    void dragAssignActiveChanged(bool);
    void havePermissionChanged(bool);

public slots:
    void setCellSize(double size);
    void updateChildren();
    void autoAssign() {}
    void clearAssignments() {}
    void setColumnHeaderSurface(QQuickItem* surface);
    void setRowHeaderSurface(QQuickItem* surface);
    virtual void socketLocationTabActivated(int Location, bool Active, bool NoRelayout = false);
    virtual void channelTypeTabActivated(int TabIndex, bool Active, bool NoRelayout = false);
    virtual void relayoutSubRegionsHorizontally();
    virtual void relayoutSubRegionsVertically();
    void addChild(QQuickItem* Item);
    void setMayAssign(bool may);
    void setDragAssignActive(bool active);
    void requestAssignMultiple(tIOAssignmentPairs AssignmentPairs, bool Assign);
    void requestAssign(cIORow* Channel, cSocket* Socket, bool Assign);
    virtual void assign(cIORow* Channel, cSocket* Socket, bool Assign) = 0;
    void assignMultiple();
    void cancelPending();
    virtual cSocket* lookupRowAssignment(cIORow* Row) const = 0;
    virtual cSocket* lookupChannelAssignment(cChannel* Channel) const = 0;
    void mixerConfigurationChanged();
    void inputConfigurationChanged();
    virtual void radioModeChanged(bool RadioMode);
    virtual void PermissionChanged(bool NewPermission, eUserPermissions Permission);
    void setHavePermission(bool have);

protected:
    virtual void CreateChannelHeaders();
    virtual void CreateSubSurfaces();
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;
    void CreateSocketHeaders();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

    void UpdateTouchPoints(QTouchEvent* event);
    void UpdateDragAssignment(QTouchEvent::TouchPoint* point);
    void CompleteDragAssignment();
    // Patches the pairs in order as one batch of the patch model.
    void AssignPairs(const tIOAssignmentPairs& pairs, bool assign);

    // The widget's options, read from the document's "_config".
    bool ConfigFlag(const char* name) const;
    // The screen's confirmation popup; null, logged, when the document has none.
    QObject* ConfirmPopup() const;
    // A patch may be made: the user holds this matrix's permission.
    bool MayPatch() const { return mHavePermission; }
    cSocket* FirstSocketBefore(cSocket* socket) const;
    // Radio mode: keeps the first open tab of a kind, closes the rest.
    template <typename tHeaderOf, typename tClose>
    static int KeepFirstActive(const QMap<int, int>& tabs, tHeaderOf headerOf, tClose close)
    {
        int first = -1;
        for (auto it = tabs.cbegin(); it != tabs.cend(); ++it) {
            auto* header = headerOf(it.value());
            if (!header || !header->Active())
                continue;
            if (first < 0)
                first = it.key();
            else
                close(it.key());
        }
        return first >= 0 ? first : (tabs.isEmpty() ? 0 : tabs.firstKey());
    }
    // Switching one tab of a kind: its header fades, `fadeRegions` fades the
    // blocks it touches, and, unless told not to, radio mode closes the
    // tab that was current and the kind is laid out again.
    template <typename tHeaderOf, typename tFade>
    void ActivateTab(const QMap<int, int>& tabs, int tabId, bool active, bool noRelayout, int& currentTab,
                     tHeaderOf headerOf, tFade fadeRegions, void (cQuickMatrix::*activate)(int, bool, bool),
                     void (cQuickMatrix::*relayout)())
    {
        if (!tabs.contains(tabId))
            return;
        const int key = tabs.value(tabId);
        if (auto* header = headerOf(key)) {
            header->setActive(active);
            active ? header->FadeIn() : header->FadeOut();
        }
        fadeRegions(key);
        if (noRelayout)
            return;
        if (mRadioMode && active && tabId != currentTab) {
            const int previous = currentTab;
            currentTab = tabId;
            (this->*activate)(previous, false, true);
        }
        (this->*relayout)();
    }
    // Lays the groups of a kind side by side (or one below the other) in tab
    // order, alternating the header colour; closed groups take the place of
    // the next open one.
    template <typename tHeaderOf, typename tRegionsOf>
    void LayOut(const QMap<int, int>& tabs, tHeaderOf headerOf, tRegionsOf regionsOf, bool horizontal)
    {
        double at = 0;
        bool alternate = false;
        for (int key : tabs) {
            auto* header = headerOf(key);
            if (!header)
                continue;
            header->setAlternateColour(alternate);
            horizontal ? header->MoveToX(at) : header->MoveToY(at);
            for (auto* region : regionsOf(key))
                horizontal ? region->MoveToX(at) : region->MoveToY(at);
            if (header->Active()) {
                at += horizontal ? header->width() : header->height();
                alternate = !alternate;
            }
        }
        if (horizontal) {
            setImplicitWidth(mCellSize + at);
            setWidth(at);
        } else {
            setImplicitHeight(mCellSize + at);
            setHeight(at);
        }
    }
    // Item n across the visible groups of a kind, in tab order.
    template <typename tItem, typename tHeaderOf, typename tCountOf, typename tItemOf>
    static tItem* ItemAcrossBlocks(const QMap<int, int>& tabs, int n, tHeaderOf headerOf, tCountOf countOf,
                                   tItemOf itemOf)
    {
        if (n < 0)
            return nullptr;
        int start = 0;
        for (int key : tabs) {
            auto* header = headerOf(key);
            if (!header || !header->IsShown())
                continue;
            const int count = countOf(header);
            if (n < start + count)
                return itemOf(header, n - start);
            start += count;
        }
        return nullptr;
    }
    // One cell per output socket of every location tab, placed by `place`
    // and following its socket's patch through `changed`.
    template <typename tPlace, typename tSlot>
    void CreateOutputSocketCells(QMap<cSocket*, QQuickItem*>& cells, tPlace place, tSlot changed)
    {
        QQmlContext* context = ContextForCells();
        cSocketManager* sockets = cIORow::Sockets();
        if (!sockets)
            return;
        auto* receiver = static_cast<typename QtPrivate::FunctionPointer<tSlot>::Object*>(this);
        for (int location : mSocketTabs) {
            int column = 0;
            for (cSocket* socket : sockets->GetOutputSockets(cSocket::eSocketLocation(location))) {
                QQuickItem* cell = BeginCell(context);
                if (!cell)
                    return;
                cell->setProperty("cellSize", mCellSize);
                cell->setProperty("column", column);
                CompleteCell(cell);
                cells.insert(socket, cell);
                place(socket);
                connect(socket, &cSocket::SocketAudioChanged, receiver, changed, Qt::UniqueConnection);
                ++column;
            }
        }
    }
    void FadeCellRegions();
    QQmlContext* ContextForCells() const;
    QQuickItem* BeginCell(QQmlContext* context) const;
    void CompleteCell(QQuickItem* cell);
    void RemoveHighlighters(int keep);
    void ResetRun();

    QQuickItem* mRowHeaderSurface = nullptr;
    double mCellSize = 50.0;
    QStringList mSocketLocations;
    QStringList mChannelTypes;
    const ePatchingMatrixType mType;
    const eUserPermissions mPermission;
    QMap<int, int> mSocketTabs;
    QMap<int, int> mChannelTabs;
    QMap<int, QMap<int, cPatchingMatrixRegion*>> mCellRegionsByLocation;
    QMap<int, QMap<int, cPatchingMatrixRegion*>> mCellRegionsByGrouping;
    QMap<int, cPatchingMatrixColumnHeaderRegion*> mColumnHeaderRegions;
    QMap<int, cPatchingMatrixRowHeaderRegion*> mRowHeaderRegions;
    QList<cPatchingMatrixRegion*> mAllCellRegions;
    QQmlComponent* mCellComponent = nullptr;
    int mCurrentSocketTab = 0;
    int mCurrentChannelTab = 0;
    bool mRadioMode = false;
    QQuickItem* mColumnHeaderSurface = nullptr;

    QMap<int, QTouchEvent::TouchPoint> mTouchPoints;
    bool mMayAssign = true;
    bool mHavePermission = true;
    QList<tIOCrosspoint> mRun;
    bool mAllAssigned = false;
    QList<QQuickItem*> mHighlighters;
    // Highlighters a finished drag let go, hidden, for the next drag: making
    // QML items is what a drag costs most.
    QList<QQuickItem*> mSpareHighlighters;
    // Where each highlighter was last put: a drag over the same crosspoints
    // as the last rewrites only what differs.
    struct sHighlighterPlace {
        int mRow = -1;
        int mColumn = -1;
        bool mStereo = false;
        bool mAssign = false;
    };
    QHash<QQuickItem*, sHighlighterPlace> mHighlighterPlaces;
    bool mLeftStartCell = false;
    bool mDragAssignActive = false;
    QQmlComponent* mHighlighterComponent = nullptr;
    tIOAssignmentPairs mPendingAssignments;
    bool mPendingAssign = true;
    QTouchEvent::TouchPoint mMouseTouchPoint;
    int mMouseTouchId = -1;
    int mDragStartRow = 0;
    int mDragStartColumn = 0;
    int mDragTouchId = -3;
};

Q_DECLARE_METATYPE(tIOAssignmentPairs)
