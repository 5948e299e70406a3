/*
 * Turns a band's type, frequency, gain and width into s-plane coefficients, and turns drag and
 * pinch gestures into new settings. The gestures clamp, signal and mark the band dirty without
 * computing a response; that waits until UpdateSPlaneCalculation runs.
 */
#include "QtGUIComponents/qml/PEQQmlBand.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cmath>

namespace PEQQmlBandLocal {
constexpr double kTwoPi = 6.283185308;
constexpr double kPi = 3.141592654;
constexpr double kButterworthQ = 0.707106781187;
} // namespace PEQQmlBandLocal

void cPEQQmlBand::SetType(UBYTE type)
{
    mType = static_cast<eType>(type);
    SetDirty();
}

void cPEQQmlBand::UpdateSPlaneCalculation()
{
    using namespace PEQQmlBandLocal;
    if (!mBackEnd)
        return;
    const double w0 = kTwoPi * UWORDToFreq(mFrequency);
    const double w0Squared = w0 * w0;
    // Gain is in 1/256 dB: 1536 is 6 dB, which makes A about 1.995.
    const double A = std::pow(10.0, mGain / 256.0 / 20.0);
    double p2 = 0, p1 = 0, p0 = 0, q2 = 0, q1 = 0, q0 = 0;
    switch (mType) {
    case LFSHELF: {
        const double K = kTwoPi * w0 / (1.0 + A);
        p1 = 1;
        p0 = A * K;
        q1 = 1;
        q0 = K;
        break;
    }
    case HFSHELF:
        p1 = kTwoPi * A / (1.0 + A);
        p0 = w0;
        q1 = kTwoPi / (1.0 + A);
        q0 = w0;
        break;
    case LPASS:
        p0 = w0Squared;
        q2 = 1;
        q1 = w0 / kButterworthQ;
        q0 = w0Squared;
        break;
    case HPASS:
        p2 = 1;
        q2 = 1;
        q1 = w0 / kButterworthQ;
        q0 = w0Squared;
        break;
    default: {
        // The high byte picks the table entry, so 0x0300 to 0x03FF all use entry 3.
        int index = mWidth >> 8;
        if (index >= NUMBER_OF_WIDTH_VALUES) {
            QZ_ERROR("Width index out of range %d", index);
            index = NUMBER_OF_WIDTH_VALUES - 1;
        }
        const double k = kPi / WIDTH_TO_Q_LOOKUP[index];
        // (1 + r) / (1 - r) equals A, which sets the peak: with A = 2, r is 1/3 and p1 is twice
        // q1.
        const double r = (A - 1.0) / (A + 1.0);
        p2 = 1;
        p1 = k * (1.0 + r) * w0;
        p0 = w0Squared;
        q2 = 1;
        q1 = k * (1.0 - r) * w0;
        q0 = w0Squared;
        break;
    }
    }
    FillResponse([&](double w, double wSquared) { return Section(p2, p1, p0, q2, q1, q0, w, wSquared); });
}

// If DragFrequency refuses the position, nothing changes and no signal is sent. Pass filters take
// the new frequency but ignore the dragged gain.
void cPEQQmlBand::setDragPos(int XPos, int YPos)
{
    UWORD frequency = 0;
    double gainAtRow = 0;
    if (!DragFrequency(XPos, YPos, frequency, gainAtRow))
        return;
    mFrequency = frequency;
    int gain = mGain;
    if (mType == BELL || mType == LFSHELF || mType == HFSHELF)
        gain = static_cast<GAIN>(gainAtRow);
    if (gain < mGainRangeMin)
        gain = mGainRangeMin;
    if (gain > mGainRangeMax)
        gain = mGainRangeMax;
    mGain = static_cast<GAIN>(gain);
    emit FreqChanged();
    emit GainChanged();
    SetDirty();
}

void cPEQQmlBand::setPinchDelta(double millimetres)
{
    // Fifty millimetres span the whole range, and positive distances lower the value: with a range
    // of 0 to 2560, 10 mm takes off 512. Staying in double lets the limits be checked before
    // narrowing.
    const double w = mWidth + (static_cast<double>(mWidthRangeMin) - mWidthRangeMax) / 50.0 * millimetres;
    if (w > mWidthRangeMax)
        mWidth = mWidthRangeMax;
    else if (w < mWidthRangeMin)
        mWidth = mWidthRangeMin;
    else
        mWidth = static_cast<UWORD>(w);
    emit WidthChanged();
    SetDirty();
}
