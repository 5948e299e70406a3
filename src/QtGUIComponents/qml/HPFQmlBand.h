#pragma once
// The high-pass filter of a channel as a band of an EQ graph: second-,
// third- and fourth-order Butterworth and third-order Bessel slopes.
#include "QtGUIComponents/qml/PEQQmlBandBase.h"

class cHPFQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT
public:
    // A high-pass filter is always a pass filter: drawn flat while out.
    explicit cHPFQmlBand(QObject* parent = nullptr) : cPEQQmlBandBase(parent) { mFlatWhenBypassed = true; }

    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    UBYTE GetType() const override { return static_cast<UBYTE>(mType); }

private:
    int mType = 0;
};
