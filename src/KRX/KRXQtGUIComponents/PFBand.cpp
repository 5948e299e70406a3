/*
 * Computes the curves of the high-pass and low-pass filters by evaluating complex analogue
 * sections at the graph's angular frequencies and storing the magnitude per column. The setters
 * for visibility, bypass, frequency and slope do nothing when the value is unchanged; otherwise
 * they store it and request a recalculation. Both UpdateSPlaneCalculation methods first let
 * StoreFlatIfBypassed handle a bypassed filter, and evaluate the sections only when it returns
 * false.
 */
#include "KRX/KRXQtGUIComponents/PFBand.h"

#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <algorithm>
#include <cmath>
#include <complex>

// The header's extern declarations give these external linkage, which a const at namespace scope
// would otherwise lack.
const QColor HPFBandSmallColour(110, 189, 70);
const QColor LPFBandSmallColour(243, 235, 40);

namespace PFBandLocal {
constexpr double kTwoPi = 6.283185308;
constexpr double kButterworthQ = 0.707106781187;
using tComplex = std::complex<double>;

// The second-order high-pass section -w² / ((q² - w²) + j w q / d).
inline tComplex HighPassSection(double q, double d, double w, double wSquared)
{
    // At w = q the real part of the denominator vanishes and the magnitude is d, so d is the
    // section's Q.
    return tComplex(-wSquared, 0.0) / tComplex(q * q - wSquared, w * q / d);
}
// The first-order high-pass section j w / (p + j w).
inline tComplex FirstOrder(double p, double w)
{
    return tComplex(0.0, w) / tComplex(p, w);
}
} // namespace PFBandLocal

cPFBand::cPFBand(cParametricWidget* parent, bool filledOnly) : cCurveData(parent), mFilledOnly(filledOnly) {}

cPFBand::~cPFBand() = default;

void cPFBand::SetVisible(bool visible)
{
    if (visible == IsVisible())
        return;
    mVisible.store(visible, std::memory_order_relaxed);
    RequestCalculationIfSized();
}

void cPFBand::SetBypassed(bool bypassed)
{
    if (bypassed == IsBypassed())
        return;
    mBypassed.store(bypassed, std::memory_order_relaxed);
    RequestCalculationIfSized();
}

bool cPFBand::StoreFlatIfBypassed(const cPEQGraph* graph)
{
    if (!IsBypassed())
        return false;
    const size_t columns = std::min(graph->GetOmega().size(), mResponse.size());
    // StoreColumn takes a linear magnitude, so 0 dB is 1.0.
    for (size_t i = 0; i < columns; ++i)
        StoreColumn(graph, i, 1.0);
    return true;
}

void cPFBand::SetSmallColour(QColor colour)
{
    mSmallColour = colour;
    // The colour does not affect the response, so a repaint is enough.
    RequestWidgetRepaint(mParent);
}

void cPFBand::SetPFFreq(UWORD freq)
{
    if (freq == GetFreq())
        return;
    StoreFreq(freq);
    // The cast cuts the position to a whole pixel.
    StorePointX(SLONG(mParent->GetGraphPosFromFreq(freq)));
    RequestCalculationIfSized();
}

cHPFBand::cHPFBand(cParametricWidget* parent, bool filledOnly) : cPFBand(parent, filledOnly)
{
    SetFreqRange(10699, 41314);
    mColour = QColor(60, 230, 60);
    mSmallColour = HPFBandSmallColour;
}

void cHPFBand::SetHPFType(eHighPassType type)
{
    if (type == GetHPFType())
        return;
    mHPFType.store(type, std::memory_order_relaxed);
    ValueWritten();
    RequestCalculationIfSized();
}

void cHPFBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    using namespace PFBandLocal;
    SetCalculationPending(false);
    if (StoreFlatIfBypassed(graph))
        return;
    const double w0 = kTwoPi * UWORDToFreq(GetFreq());
    // Read once before the loop, so that one curve cannot mix two slopes if the type changes
    // meanwhile.
    const eHighPassType type = GetHPFType();
    const std::vector<double>& omega = graph->GetOmega();
    const std::vector<double>& omegaSquared = graph->GetOmegaSquared();
    const size_t columns = std::min(omega.size(), mResponse.size());
    for (size_t i = 0; i < columns; ++i) {
        const double w = omega[i];
        const double ww = omegaSquared[i];
        tComplex h;
        switch (type) {
        // At w0 the first-order factor is 0.707 and the section with a Q of 1 gives 1, so the
        // product is about -3 dB.
        case HPF_18DB_BUTTERWORTH: h = FirstOrder(w0, w) * HighPassSection(w0, 1.0, w, ww); break;
        case HPF_24DB_BUTTERWORTH:
            // The two Qs multiply to 0.707, which again puts w0 at -3 dB.
            h = HighPassSection(w0, 0.541196100146, w, ww) * HighPassSection(w0, 1.306562964876, w, ww);
            break;
        case HPF_18DB_BESSEL:
            // The divisors lower both corners so that the product still meets -3 dB at w0: about
            // 0.798 * 0.886 = 0.707.
            h = FirstOrder(w0 / 1.32267579991, w) * HighPassSection(w0 / 1.44761713315, 0.691046625825, w, ww);
            break;
        default: h = HighPassSection(w0, kButterworthQ, w, ww); break;
        }
        StoreColumn(graph, i, std::hypot(h.real(), h.imag()));
    }
}

cLPFBand::cLPFBand(cParametricWidget* parent, bool filledOnly) : cPFBand(parent, filledOnly)
{
    SetFreqRange(10699, 56622);
    mColour = QColor(230, 230, 25);
    mSmallColour = LPFBandSmallColour;
}

void cLPFBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    using namespace PFBandLocal;
    SetCalculationPending(false);
    if (StoreFlatIfBypassed(graph))
        return;
    const double w0 = kTwoPi * UWORDToFreq(GetFreq());
    const double w0Squared = w0 * w0;
    const std::vector<double>& omega = graph->GetOmega();
    const std::vector<double>& omegaSquared = graph->GetOmegaSquared();
    const size_t columns = std::min(omega.size(), mResponse.size());
    for (size_t i = 0; i < columns; ++i) {
        // Low frequencies give 1, w0 gives 0.707, and ten times w0 gives about 0.01, or -40 dB.
        const tComplex h = tComplex(w0Squared, 0.0) / tComplex(w0Squared - omegaSquared[i], omega[i] * w0 / kButterworthQ);
        StoreColumn(graph, i, std::hypot(h.real(), h.imag()));
    }
}
