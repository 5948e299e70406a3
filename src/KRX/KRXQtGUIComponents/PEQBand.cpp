/*
 * Turns a band's type, frequency, gain and width into a magnitude for each pixel column of the
 * graph. The setters store a value, call ValueWritten and, where the curve depends on it, request
 * a recalculation; UpdateSPlaneCalculation then combines the stored values with the graph's
 * angular frequencies. The current type and its index in the allowed list are written under
 * mTypeMutex, while their getters read the atomics without it.
 */
#include "KRX/KRXQtGUIComponents/PEQBand.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cmath>
#include <complex>

namespace PEQBandLocal {
constexpr UBYTE kBellOnly[] = {cPEQBand::BELL};
constexpr double kTwoPi = 6.283185308;
constexpr double kPi = 3.141592654;
constexpr double kButterworthQ = 0.707106781187;
static_assert(cPEQBand::kNumberOfWidths == cBiquadFunctions::kBellWidthCount, "one width table");
} // namespace PEQBandLocal

cPEQBand::cPEQBand(cParametricWidgetBase* parent)
    : cCurveData(parent), mNumAvailableTypes(1), mAvailableTypes(PEQBandLocal::kBellOnly)
{
}

cPEQBand::~cPEQBand() = default;

double cPEQBand::QOfWidth(UWORD width)
{
    // The high byte is the table index: 0x0310 gives 3, while 0x1900 gives 25, which is past the
    // end and becomes 24.
    int index = width >> 8;
    if (index >= kNumberOfWidths) {
        QZ_ERROR("Bell width index %d out of range, drawn as %d", index, kNumberOfWidths - 1);
        index = kNumberOfWidths - 1;
    }
    return cBiquadFunctions::kBellWidths[index];
}

int cPEQBand::PositionOf(UBYTE type) const
{
    int position = -1;
    for (int i = 0; i < mNumAvailableTypes; ++i)
        if (mAvailableTypes[i] == type)
            position = i;
    return position;
}

void cPEQBand::SetAvailableEQTypes(UBYTE count, const UBYTE* types)
{
    if (count == 0 || !types) {
        QZ_ERROR("A band needs at least one EQ type");
        return;
    }
    {
        QMutexLocker lock(&mTypeMutex);
        mAvailableTypes = types;
        mNumAvailableTypes = count;
        // The first entry becomes the current type, so a new list also resets the band's type.
        mEQType.store(types[0], std::memory_order_relaxed);
        mTypeIndex.store(UBYTE(PositionOf(types[0])), std::memory_order_relaxed);
        UpdateDoesEQTypeUseGain();
    }
    ValueWritten();
    RequestCalculationIfSized();
}

void cPEQBand::SetEQType(UBYTE type)
{
    {
        QMutexLocker lock(&mTypeMutex);
        mEQType.store(type, std::memory_order_relaxed);
        // A type outside the list is still applied, but the index keeps its old value, and the
        // next IncrementEQType steps on from there.
        const int position = PositionOf(type);
        if (position >= 0)
            mTypeIndex.store(UBYTE(position), std::memory_order_relaxed);
        UpdateDoesEQTypeUseGain();
    }
    ValueWritten();
    RequestCalculationIfSized();
}

void cPEQBand::IncrementEQType()
{
    if (mNumAvailableTypes < 2)
        return;
    {
        QMutexLocker lock(&mTypeMutex);
        UBYTE index = UBYTE(GetTypeIndex() + 1);
        if (index >= mNumAvailableTypes)
            index = 0;
        mTypeIndex.store(index, std::memory_order_relaxed);
        mEQType.store(mAvailableTypes[index], std::memory_order_relaxed);
        UpdateDoesEQTypeUseGain();
    }
    ValueWritten();
    RequestCalculationIfSized();
}

void cPEQBand::UpdateDoesEQTypeUseGain()
{
    mTypeUsesGain.store(TypeUsesGain(GetEQType()), std::memory_order_relaxed);
}

void cPEQBand::SetBandBypass(UBYTE bypass)
{
    {
        QMutexLocker lock(&mBypassMutex);
        mBandBypass.store(bypass, std::memory_order_relaxed);
    }
    // No recalculation is requested, because UpdateSPlaneCalculation does not read the bypass.
    ValueWritten();
}

void cPEQBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    using namespace PEQBandLocal;
    // Cleared before the values are read, so that a change made during the loop can mark the curve
    // pending again.
    SetCalculationPending(false);
    const double w0 = kTwoPi * UWORDToFreq(GetFreq());
    const double w0Squared = w0 * w0;
    // Gain is in 1/256 dB: 1536 is 6 dB, so A is about 1.995.
    const double A = std::pow(10.0, GetGain() / 256.0 / 20.0);
    // One section N / D: N = (a0 - a2 w²) + j a1 w, D = (b0 - b2 w²) + j b1 w.
    double a0 = 0, a1 = 0, a2 = 0, b0 = 0, b1 = 0, b2 = 0;
    switch (GetEQType()) {
    // With A = 2 the constant terms are 2W/3 and W/3, a ratio of 2 at low frequencies; the equal w
    // terms bring it to 1 at high ones.
    case LOW_SHELF: {
        const double W = kTwoPi * w0;
        a0 = W * A / (1 + A);
        a1 = 1;
        b0 = W / (1 + A);
        b1 = 1;
        break;
    }
    case HIGH_SHELF:
        a0 = w0;
        a1 = kTwoPi * A / (1 + A);
        b0 = w0;
        b1 = kTwoPi / (1 + A);
        break;
    // At w0 the real part of D vanishes and leaves the Butterworth Q, 0.707 or about -3 dB.
    case LOW_PASS:
        a0 = w0Squared;
        b0 = w0Squared;
        b1 = w0 / kButterworthQ;
        b2 = 1;
        break;
    case HIGH_PASS:
        a2 = 1;
        b0 = w0Squared;
        b1 = w0 / kButterworthQ;
        b2 = 1;
        break;
    default: {
        // The gain at w0 is exactly A: (k + kA) / (k - kA) = A.
        const double k = kPi / QOfWidth(GetWidth());
        // With A = 3, kA is k / 2 and the ratio is 1.5k / 0.5k = 3; with A = 1 it is zero and the
        // curve is flat.
        const double kA = k * (A - 1) / (A + 1);
        a0 = w0Squared;
        a1 = (k + kA) * w0;
        a2 = 1;
        b0 = w0Squared;
        b1 = (k - kA) * w0;
        b2 = 1;
        break;
    }
    }
    const std::vector<double>& omega = graph->GetOmega();
    const std::vector<double>& omegaSquared = graph->GetOmegaSquared();
    const size_t columns = std::min(omega.size(), mResponse.size());
    for (size_t i = 0; i < columns; ++i) {
        const std::complex<double> n(a0 - a2 * omegaSquared[i], a1 * omega[i]);
        const std::complex<double> d(b0 - b2 * omegaSquared[i], b1 * omega[i]);
        const std::complex<double> h = n / d;
        StoreColumn(graph, i, std::hypot(h.real(), h.imag()));
    }
}
