#pragma once
// The headers of a matrix's blocks: one column header per socket location
// (the location's title over one numbered cell per socket), and one row header
// per grouping, which also makes and owns the rows of its block and tells the
// matrix which row stands at a position, which row stands for a channel or
// socket, and at which position a row stands. Rows and items a rebuild
// replaces go by deferred deletion: bindings may still read them in the
// current event.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/TouchScreen/Forms/IO/SubSurface.h"

#include <QList>
#include <QMap>

class cIORow;
class QQmlComponent;
class QQmlContext;

class cPatchingMatrixHeaderRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive NOTIFY ActiveChanged)
    Q_PROPERTY(bool alternateColour READ alternateColour WRITE setAlternateColour NOTIFY alternateColourChanged)
public:
    cPatchingMatrixHeaderRegion(double cellSize, ePatchingMatrixType type, QQuickItem* parent);

    // " Inputs" on the input matrix, " Outputs" on the other two.
    static QString SocketLocationSuffix(ePatchingMatrixType type);
    // The long name of a location with the suffix; USB goes without it.
    static QString LocationTitle(cSocket::eSocketLocation location, ePatchingMatrixType type);

    virtual bool Active() const { return mActive; }
    bool alternateColour() const { return mAlternateColour; }
    void setActive(bool active);
    void setAlternateColour(bool alternate);

public slots:
    virtual void CleanupCells() = 0;
    virtual void CreateCells() = 0;

signals:
    void ActiveChanged(bool);
    void alternateColourChanged(bool);

protected:
    QQmlContext* Context() const;
    // The region's one tap area ("qrc:/IO/HeaderTapArea.qml"), below all
    // its cells, which passes a tap to the cell under it: made once, it
    // outlives rebuilds. `reach` is how far the cells stand out past the
    // region's right edge.
    void MakeTapArea(QQmlContext* context, double reach = 0);

private:
    QQuickItem* mTapArea = nullptr;
};

class cPatchingMatrixColumnHeaderRegion : public cPatchingMatrixHeaderRegion
{
    Q_OBJECT
    Q_PROPERTY(int socketLocation READ GetSocketLocation CONSTANT)
public:
    cPatchingMatrixColumnHeaderRegion(double cellSize, cSocket::eSocketLocation location, ePatchingMatrixType type,
                                      QQuickItem* parent);

    int GetSocketLocation() const { return mLocation; }
    cSocket::eSocketLocation GetLocation() const { return mLocation; }
    const QList<cSocket*>& GetSockets() const { return mSockets; }
    int GetSocketCount() const { return mSocketCount; }

public slots:
    void CleanupCells() override {}
    void CreateCells() override;
    QQuickItem* headerItem(cSocket* Socket);

private:
    cSocket::eSocketLocation mLocation;
    QMap<cSocket*, QQuickItem*> mHeaderCells;
    QList<cSocket*> mSockets;
    int mSocketCount = 0;
};

class cPatchingMatrixRowHeaderRegion : public cPatchingMatrixHeaderRegion
{
    Q_OBJECT
    Q_PROPERTY(int channelType READ GetChannelType CONSTANT)
public:
    cPatchingMatrixRowHeaderRegion(double cellSize, ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                   cSocket::eSocketLocation rowLocation, QQuickItem* parent);
    ~cPatchingMatrixRowHeaderRegion() override;

    virtual int GetChannelType() const { return mGrouping; }
    ePatchScreenGroupings GetGrouping() const { return mGrouping; }
    cSocket::eSocketLocation GetRowLocation() const { return mRowLocation; }
    int GetRowCount() const { return mRowCount; }
    const QList<cIORow*>& GetRows() const { return mRows; }
    const QList<QQuickItem*>& GetRowHeaderItems() const { return mRowHeaderItems; }
    const QList<QQuickItem*>& GetTitleItems() const { return mTitleItems; }

    virtual cIORow* RowFromRowNumber(int row) const;
    virtual cIORow* RowFromData(QObject* data) const = 0;
    virtual int RowNumberFromRow(cIORow* row) const = 0;
    virtual void ClearRowLookup() = 0;

    // The groupings whose rows are input channels follow the input
    // configuration; every row header follows the mixer configuration.
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

protected:
    void Rebuild();
    void ReleaseRowsAndItems();
    void ReleaseTitles();
    QQuickItem* MakeTitle(QQmlComponent* component, const QString& text, int heightInCells);

    ePatchScreenGroupings mGrouping;
    cSocket::eSocketLocation mRowLocation;
    QList<cIORow*> mRows;
    QList<QQuickItem*> mRowHeaderItems;
    QList<QQuickItem*> mTitleItems;
    int mRowCount = 0;
    QMap<QObject*, int> mRowLookup;
};

class cPatchingMatrixChannelRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixChannelRowHeaderRegion(double cellSize, ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                          QQuickItem* parent);

    cIORow* RowFromData(QObject* data) const override;
    int RowNumberFromRow(cIORow* row) const override;
    void ClearRowLookup() override { mRowLookup.clear(); }

public slots:
    void CleanupCells() override { ReleaseTitles(); }
    void CreateCells() override;

private:
    // A row's tick ("qrc:/IO/RowTick.qml") is made in its header cell while
    // the row is patched and dropped when it is not.
    void ShowTick(QQuickItem* cell, bool shown);

    QQmlComponent* mTick = nullptr;
};

class cPatchingMatrixRackFXRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixRackFXRowHeaderRegion(double cellSize, ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                         QQuickItem* parent);

    // FX rows are found by position.
    cIORow* RowFromData(QObject*) const override { return nullptr; }
    int RowNumberFromRow(cIORow* row) const override;
    void ClearRowLookup() override {}

public slots:
    void CleanupCells() override;
    void CreateCells() override;
};

class cPatchingMatrixSocketRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixSocketRowHeaderRegion(double cellSize, cSocket::eSocketLocation location, ePatchingMatrixType type,
                                         QQuickItem* parent);

    cIORow* RowFromData(QObject* data) const override;
    int RowNumberFromRow(cIORow* row) const override;
    void ClearRowLookup() override { mRowLookup.clear(); }

public slots:
    void CleanupCells() override { ReleaseTitles(); }
    void CreateCells() override;
};
