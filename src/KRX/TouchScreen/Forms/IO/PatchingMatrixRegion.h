#pragma once
// The cells of one block of a matrix: the columns of one socket location by
// the rows of one grouping (or, on the tie-line matrix, of one input socket
// location). It carries the block's grid, exactly as large as the block; the
// matrices place their patch marks inside it.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/TouchScreen/Forms/IO/SubSurface.h"

#include <QList>

class cIORow;

class cPatchingMatrixRegion : public cSubSurface
{
    Q_OBJECT
    Q_PROPERTY(int socketLocation READ GetSocketLocation CONSTANT)
    Q_PROPERTY(int channelType READ GetChannelType CONSTANT)
public:
    static constexpr const char* kGridSource = "qrc:/IO/CellRegion.qml";

    // `rowCount`, when known (the header of the same rows has counted them),
    // spares making every row of the block once more just to count them.
    cPatchingMatrixRegion(double cellSize, cSocket::eSocketLocation socketLocation, ePatchScreenGroupings grouping,
                          ePatchingMatrixType type, cSocket::eSocketLocation rowSocketLocation, int rowCount = -1);

    // The rows of a block, newly made and owned by the caller.
    static QList<cIORow*> GetChannelsForTab(ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                           cSocket::eSocketLocation location);
    // The sockets along the top of a matrix of that type at a location.
    static QList<cSocket*> ColumnSockets(ePatchingMatrixType type, cSocket::eSocketLocation location);

    int GetSocketCount() const;
    int GetRowCount() const;
    void UpdateSize();
    void CreateCells();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

    int GetSocketLocation() const { return mSocketLocation; }
    int GetChannelType() const { return mGrouping; }
    cSocket::eSocketLocation GetLocation() const { return mSocketLocation; }
    ePatchScreenGroupings GetGrouping() const { return mGrouping; }
    cSocket::eSocketLocation GetRowSocketLocation() const { return mRowSocketLocation; }

private:
    cSocket::eSocketLocation mSocketLocation;
    ePatchScreenGroupings mGrouping;
    cSocket::eSocketLocation mRowSocketLocation;
};
