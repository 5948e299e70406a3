/*
 * Turns a crossover slope and a frequency word into the coefficients of one analogue filter
 * section, and evaluates that section at a given angular frequency. Staleness passes along a
 * chain: a new frequency marks the coefficients stale, and recomputing them marks the response
 * stale.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"

namespace MultiBCompSPlaneLocal {
using eType = sMBCompSlopeMode::eSectionType;
constexpr eType LP1 = sMBCompSlopeMode::SECTION_LOW_PASS_1;
constexpr eType LP2 = sMBCompSlopeMode::SECTION_LOW_PASS_2;
constexpr eType HP1 = sMBCompSlopeMode::SECTION_HIGH_PASS_1;
constexpr eType HP2 = sMBCompSlopeMode::SECTION_HIGH_PASS_2;
constexpr eType FLAT = sMBCompSlopeMode::SECTION_FLAT;
// Each group of four serves one crossover, two low-side sections and then two high-side ones. A 6
// dB side needs a single first-order section, so FLAT fills the second place.
const eType kSlope6Types[12] = {LP1, FLAT, HP1, FLAT, LP1, FLAT, HP1, FLAT, LP1, FLAT, HP1, FLAT};
const eType kSlope18Types[12] = {LP1, LP2, HP1, HP2, LP1, LP2, HP1, HP2, LP1, LP2, HP1, HP2};
const eType kSlope24Types[12] = {LP2, LP2, HP2, HP2, LP2, LP2, HP2, HP2, LP2, LP2, HP2, HP2};
constexpr double kMBCompLinkwitzRileyQ = 1.41421356237219;
// Not a more exact 2 pi: the constant the crossover responses are defined with.
constexpr double kMBCompTwoPi = 6.283185308;
} // namespace MultiBCompSPlaneLocal

using namespace MultiBCompSPlaneLocal;

sMBCompSlopeMode sMBCompSlopeMode::GetStruct(eMBCompSlopeMode mode)
{
    switch (mode) {
    case MBC_SLOPE_18: return {MBC_SLOPE_18, QStringLiteral("Slope 18"), kSlope18Types};
    case MBC_SLOPE_24: return {MBC_SLOPE_24, QStringLiteral("Slope 24"), kSlope24Types};
    case MBC_SLOPE_6: break;
    default: QZ_ERROR("Unhandled eMBCompSlopeMode: %d", int(mode)); break;
    }
    return {MBC_SLOPE_6, QStringLiteral("Slope 6"), kSlope6Types};
}

double sMBCompSlopeMode::Damping() const
{
    // With 1.0, a first-order and a second-order section multiply to a third-order Butterworth;
    // with the square root of two, two equal sections form a Linkwitz-Riley side.
    return mMode == MBC_SLOPE_24 ? kMBCompLinkwitzRileyQ : 1.0;
}

sMBCompSPlaneStruct::sMBCompSPlaneStruct(sMBCompSlopeMode::eSectionType type, double w, double q)
{
    switch (type) {
    case sMBCompSlopeMode::SECTION_HIGH_PASS_2:
        mA2 = 1, mA1 = 0, mA0 = 0, mB2 = 1, mB1 = q * w, mB0 = w * w;
        break;
    // Numerator and denominator are equal, so the response is 1 whatever w is.
    case sMBCompSlopeMode::SECTION_FLAT: mA2 = 1, mA1 = w, mA0 = 1, mB2 = 1, mB1 = w, mB0 = 1; break;
    case sMBCompSlopeMode::SECTION_HIGH_PASS_1: mA2 = 0, mA1 = 1, mA0 = 0, mB2 = 0, mB1 = 1, mB0 = w; break;
    case sMBCompSlopeMode::SECTION_LOW_PASS_1: mA2 = 0, mA1 = 0, mA0 = w, mB2 = 0, mB1 = 1, mB0 = w; break;
    case sMBCompSlopeMode::SECTION_LOW_PASS_2: mA2 = 0, mA1 = 0, mA0 = w * w, mB2 = 1, mB1 = q * w, mB0 = w * w; break;
    default: break;
    }
}

std::complex<double> sMBCompSPlaneStruct::SPlaneFunction(double w, double w2) const
{
    // With s = jw, s squared is -w2, which puts the outer coefficients in the real part. A
    // first-order low pass at its corner gives w / (w + jw) = 0.5 - 0.5j, magnitude about 0.707.
    return std::complex<double>(mA0 - mA2 * w2, mA1 * w) / std::complex<double>(mB0 - mB2 * w2, mB1 * w);
}

cMultiBCompSPlanePEQBand::cMultiBCompSPlanePEQBand(UBYTE filterIndex, UBYTE owningBand)
    : mFilterIndex(filterIndex), mOwningBand(owningBand)
{
}

void cMultiBCompSPlanePEQBand::SetPixelWidth(UWORD n)
{
    mGridSize = n;
    mResponse.assign(n, std::complex<double>(0.0, 0.0));
}

void cMultiBCompSPlanePEQBand::SetFreq(UWORD word)
{
    if (word == mFrequency)
        return;
    mFrequency = word;
    mStructStale = true;
}

void cMultiBCompSPlanePEQBand::UpdateSPlaneStruct(eMBCompSlopeMode mode)
{
    // The mode is read only when the coefficients are stale, so a slope change needs
    // SetSPlaneStructDirty first.
    if (!mStructStale)
        return;
    mStructStale = false;
    const sMBCompSlopeMode slope = sMBCompSlopeMode::GetStruct(mode);
    const double w = UWORDToFreq(mFrequency) * kMBCompTwoPi;
    // An index of 12 or more gets type 0, which matches no case and leaves all coefficients at
    // 1.0, a flat section.
    const sMBCompSlopeMode::eSectionType type =
        mFilterIndex < sMBCompSlopeMode::kNumberOfSections ? slope.mTypes[mFilterIndex] : sMBCompSlopeMode::eSectionType(0);
    mStruct = sMBCompSPlaneStruct(type, w, slope.Damping());
    mResponseStale = true;
}
