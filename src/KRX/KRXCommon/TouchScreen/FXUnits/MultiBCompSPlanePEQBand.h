#pragma once
// The crossover network of the multiband compressors as analogue (s-plane)
// filter sections: per crossover slope a table of section types, each
// section's coefficients, and its response over the graph's frequency grid.
// Sections 4k to 4k+3 belong to crossover k: 4k and 4k+1 make its low side,
// 4k+2 and 4k+3 its high side. Setters only mark what became stale; the
// graph's paint brings the responses up to date.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"

#include <QString>

#include <complex>
#include <vector>

// One crossover slope: its name and the section type of filter indices 0-11.
struct sMBCompSlopeMode {
    // Section types (the engine's biquad numbering).
    enum eSectionType : SLONG {
        SECTION_HIGH_PASS_2 = 8,
        SECTION_FLAT = 9,
        SECTION_HIGH_PASS_1 = 10,
        SECTION_LOW_PASS_1 = 11,
        SECTION_LOW_PASS_2 = 12,
    };
    static constexpr int kNumberOfSections = 12;

    eMBCompSlopeMode mMode;
    QString mName;
    const eSectionType* mTypes;

    // The record of a mode; a mode of 3 or more is logged and gets "Slope 6".
    static sMBCompSlopeMode GetStruct(eMBCompSlopeMode mode);
    // The second-order sections' damping: Linkwitz-Riley for "Slope 24",
    // Butterworth-cascade otherwise.
    double Damping() const;
};

// H(s) = (a2 s^2 + a1 s + a0) / (b2 s^2 + b1 s + b0); all 1.0 is flat.
struct sMBCompSPlaneStruct {
    double mA2 = 1.0;
    double mA1 = 1.0;
    double mA0 = 1.0;
    double mB2 = 1.0;
    double mB1 = 1.0;
    double mB0 = 1.0;

    sMBCompSPlaneStruct() = default;
    // The coefficients of a section of the given type at angular frequency w.
    sMBCompSPlaneStruct(sMBCompSlopeMode::eSectionType type, double w, double q);

    // H(jw), with w2 = w * w supplied by the caller.
    std::complex<double> SPlaneFunction(double w, double w2) const;
};

class cMultiBCompSPlanePEQBand
{
public:
    cMultiBCompSPlanePEQBand(UBYTE filterIndex, UBYTE owningBand);
    virtual ~cMultiBCompSPlanePEQBand() = default;

    void SetPixelWidth(UWORD n);
    void SetFreq(UWORD word);
    void SetSPlaneStructDirty() { mStructStale = true; }
    // Recomputes the coefficients when stale, marking the response stale.
    void UpdateSPlaneStruct(eMBCompSlopeMode mode);

    UBYTE GetFilterIndex() const { return mFilterIndex; }
    UBYTE GetOwningBand() const { return mOwningBand; }
    UWORD GetFreq() const { return mFrequency; }
    UWORD GetGridSize() const { return mGridSize; }
    const sMBCompSPlaneStruct& GetStruct() const { return mStruct; }

    std::vector<std::complex<double>> mResponse;
    bool mStructStale = true;
    bool mResponseStale = true;

private:
    UBYTE mFilterIndex;
    UBYTE mOwningBand;
    UWORD mFrequency = 0;
    UWORD mGridSize = 0;
    sMBCompSPlaneStruct mStruct;
};
