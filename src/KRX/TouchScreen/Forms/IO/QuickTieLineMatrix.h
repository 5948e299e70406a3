#pragma once
// The Tie Lines page's matrix: output sockets across, input sockets down,
// patched straight to each other. Its rows are grouped by input location, not
// by channel kind, so it keeps its own row tabs, row headers and cell blocks
// (one per pair of output and input location) and lays them out itself; the
// columns, the gesture and the confirmations are the base's.
#include "KRX/TouchScreen/Forms/IO/QuickMatrix.h"

class cPatchingMatrixSocketRowHeaderRegion;

class cQuickTieLineMatrix : public cQuickMatrix
{
    Q_OBJECT
public:
    explicit cQuickTieLineMatrix(QQuickItem* parent = nullptr);
    ~cQuickTieLineMatrix() override;

    QStringList channelTypes() const override { return mChannelTypes; }
    QList<int> channelTypesData() const override { return mRowTabs.keys(); }
    bool CrosspointAssigned(cIORow* row, cSocket* socket) const override;
    eDragDirection GetDirectionFromAngle(double angle) const override;
    cIORow* RowToChannel(int row) const override;
    const QMap<cSocket*, QQuickItem*>& GetCells() const { return mCells; }
    cPatchingMatrixSocketRowHeaderRegion* GetSocketRowHeaderRegion(int location) const
    {
        return mSocketRowHeaderRegions.value(location);
    }
    cPatchingMatrixRegion* GetTieLineCellRegion(int inputLocation, int outputLocation) const
    {
        return mRegionsByInput.value(inputLocation).value(outputLocation);
    }

public slots:
    cIORow* lookupSocketAssignment(cSocket* Socket) const;
    cSocket* lookupRowAssignment(cIORow*) const override { return nullptr; }
    cSocket* lookupChannelAssignment(cChannel*) const override { return nullptr; }
    void assign(cIORow* Channel, cSocket* Socket, bool Assign) override;
    bool AssignForSquish(unsigned InputSocketLocation, unsigned InputSocketIndex, unsigned OutputSocketLocation,
                         unsigned OutputSocketIndex, bool Assign);
    void socketLocationTabActivated(int Location, bool Active, bool NoRelayout = false) override;
    void channelTypeTabActivated(int TabIndex, bool Active, bool NoRelayout = false) override;
    void relayoutSubRegionsHorizontally() override;
    void relayoutSubRegionsVertically() override;
    void radioModeChanged(bool RadioMode) override;
    void OutputAssignedChanged(bool);
    void OutputAssignmentChanged();

protected:
    void CreateChannelHeaders() override;
    void CreateSubSurfaces() override;
    void CleanupCells() override;
    void CreateCells() override;

private:
    void FadeRegion(cPatchingMatrixRegion* region, bool show);
    void PlaceCell(cSocket* socket);
    bool RowTabActive(int inputLocation) const;
    bool SocketTabActive(int outputLocation) const;

    QMap<cSocket*, QQuickItem*> mCells;
    QMap<int, int> mRowTabs;
    QMap<int, QMap<int, cPatchingMatrixRegion*>> mRegionsByOutput;
    QMap<int, QMap<int, cPatchingMatrixRegion*>> mRegionsByInput;
    QMap<int, cPatchingMatrixSocketRowHeaderRegion*> mSocketRowHeaderRegions;
};
