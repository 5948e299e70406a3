#pragma once
// The Outputs page's matrix: output sockets across, sources down (mix
// outputs, input direct outputs, FX unit outputs, PAFL buses and monitor
// mixes). An output socket has one source, so each column shows one mark at
// most, on the row of whatever feeds it; patching replaces the source.
#include "KRX/TouchScreen/Forms/IO/QuickMatrix.h"

class cQuickOutputMatrix : public cQuickMatrix
{
    Q_OBJECT
public:
    explicit cQuickOutputMatrix(QQuickItem* parent = nullptr);
    ~cQuickOutputMatrix() override;

    bool CrosspointAssigned(cIORow* row, cSocket* socket) const override;
    eDragDirection GetDirectionFromAngle(double angle) const override;
    // Shared with the tie-line matrix, whose columns are the same.
    static eDragDirection OutputDirectionFromAngle(double angle);
    static QMap<int, int> OutputSocketTabs();
    const QMap<cSocket*, QQuickItem*>& GetCells() const { return mCells; }

public slots:
    cIORow* lookupSocketAssignment(cSocket* Socket) const;
    cSocket* lookupRowAssignment(cIORow*) const override { return nullptr; }
    cSocket* lookupChannelAssignment(cChannel*) const override { return nullptr; }
    void assign(cIORow* Channel, cSocket* Socket, bool Assign) override;
    bool AssignForSquish(unsigned ChannelType, unsigned ChannelIndex, unsigned SocketLocation, unsigned SocketIndex,
                         bool Assign);
    bool AssignPAFLOutForSquish(unsigned PAFLChannel, unsigned SocketLocation, unsigned SocketIndex, bool Assign);
    bool AssignRackFXForSquish(unsigned RackFXChannel, unsigned SocketLocation, unsigned SocketIndex, bool Assign);
    void OutputAssignedChanged(bool Assigned);
    void OutputAssignmentChanged();

protected:
    void CleanupCells() override;
    void CreateCells() override;

private:
    bool PatchByAddress(eAudioSourceType type, unsigned number, unsigned socketLocation, unsigned socketIndex,
                        bool assign);
    void PlaceCell(cSocket* socket, bool show);

    QMap<cSocket*, QQuickItem*> mCells;
};
