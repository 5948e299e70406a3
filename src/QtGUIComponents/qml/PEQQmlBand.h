/*
 * Adds a choice of filter type to the settings and curve of the base band, and overrides its drag,
 * pinch and response steps.
 */
#pragma once
// A bell, shelf, low-pass or high-pass band of a parametric EQ graph.
#include "QtGUIComponents/qml/PEQQmlBandBase.h"

class cPEQQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType)
public:
    // The numbers are what type() and GetType() hand out, so HPASS reads as 4.
    enum eType { BELL = 0, LFSHELF = 1, HFSHELF = 2, LPASS = 3, HPASS = 4 };
    Q_ENUM(eType)

    explicit cPEQQmlBand(QObject* parent = nullptr) : cPEQQmlBandBase(parent) {}

    int type() const { return mType; }
    void setType(int type) { mType = static_cast<eType>(type); }

    void setDragPos(int XPos, int YPos) override;
    void setPinchDelta(double millimetres) override;
    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    UBYTE GetType() const override { return static_cast<UBYTE>(mType); }

private:
    eType mType = BELL;
};
