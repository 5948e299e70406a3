/*
 * Samples a high-pass response for the slope held in mType. SetType marks the band dirty; the back
 * end's tick then calls UpdateSPlaneCalculation, which gives FillResponse a product of analogue
 * filter sections. Without a back end the calculation returns before sampling.
 */
#include "QtGUIComponents/qml/HPFQmlBand.h"

#include "KTS-Standards/ValueEncodings.h"

namespace HPFQmlBandLocal {
constexpr double kTwoPi = 6.283185308;
} // namespace HPFQmlBandLocal

void cHPFQmlBand::SetType(UBYTE type)
{
    mType = type;
    SetDirty();
}

void cHPFQmlBand::UpdateSPlaneCalculation()
{
    if (!mBackEnd)
        return;
    const double w0 = HPFQmlBandLocal::kTwoPi * UWORDToFreq(mFrequency);
    const double w0Squared = w0 * w0;
    // An unlisted type, like the initial 0, gets the default slope. The divisors of w0 in the
    // damping terms are section Qs: 0.5412 times 1.3066 is 0.7071, the fourth-order Butterworth
    // level at the corner (-3 dB).
    switch (mType) {
    case 1: // third-order Butterworth
        FillResponse([&](double w, double w2) {
            return Section(0, 1, 0, 0, 1, w0, w, w2) * Section(1, 0, 0, 1, w0, w0Squared, w, w2);
        });
        break;
    case 2: // fourth-order Butterworth
        FillResponse([&](double w, double w2) {
            return Section(1, 0, 0, 1, w0 / 0.541196100146, w0Squared, w, w2) *
                   Section(1, 0, 0, 1, w0 / 1.306562964876, w0Squared, w, w2);
        });
        break;
    case 3: { // third-order Bessel
        const double wb = w0 / 1.44761713315;
        FillResponse([&](double w, double w2) {
            return Section(0, 1, 0, 0, 1, w0 / 1.32267579991, w, w2) *
                   Section(1, 0, 0, 1, wb / 0.691046625825, wb * wb, w, w2);
        });
        break;
    }
    default: // second-order Butterworth
        FillResponse([&](double w, double w2) {
            return Section(1, 0, 0, 1, w0 / 0.707106781187, w0Squared, w, w2);
        });
        break;
    }
}
