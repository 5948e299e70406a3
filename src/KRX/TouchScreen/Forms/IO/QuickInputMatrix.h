#pragma once
// The Inputs page's matrix: input sockets across, channel inputs down. A
// channel input has one source, so a row shows at most one mark and patching
// it moves its source; stereo channels always take the even socket of a pair
// and are patched through their left channel.
#include "KRX/TouchScreen/Forms/IO/QuickMatrix.h"

#include <QHash>

class cQuickInputMatrix : public cQuickMatrix
{
    Q_OBJECT
public:
    explicit cQuickInputMatrix(QQuickItem* parent = nullptr);
    ~cQuickInputMatrix() override;

    bool CrosspointAssigned(cIORow* row, cSocket* socket) const override;
    bool CrosspointAssigned(cChannel* channel, cSocket* socket) const;
    eDragDirection GetDirectionFromAngle(double angle) const override;
    const QMap<cIORow*, QQuickItem*>& GetCells() const { return mCells; }

public slots:
    cSocket* lookupRowAssignment(cIORow* Row) const override;
    cSocket* lookupChannelAssignment(cChannel* Channel) const override;
    QString lookupAssignmentString(cChannel* Channel) const;
    void assign(cIORow* Row, cSocket* Socket, bool Assign) override;
    bool AssignForSquish(unsigned ChannelType, unsigned ChannelIndex, unsigned SocketLocation, unsigned SocketIndex,
                         bool Assign);
    void InputAssignedChanged(bool Assigned);

protected:
    void CleanupCells() override;
    void CreateCells() override;

private:
    cSocket* Lookup(cChannel* channel, const char* caller) const;
    // Steps shared by the tap and the by-address patch: snap, pair, patch.
    void Patch(cChannel* channel, cSocket* socket);
    void PlaceCell(cIORow* row, QQuickItem* cell, cSocket* socket);
    void RowAssignedChanged(cIORow* row, bool assigned);

    QMap<cIORow*, QQuickItem*> mCells;
    // The socket (and stereo shape) each shown or hidden mark was last
    // placed with.
    QHash<QQuickItem*, QPair<cSocket*, bool>> mPlacedAt;
};
