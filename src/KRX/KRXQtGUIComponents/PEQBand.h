#pragma once
// A parametric band of an EQ graph: a bell, a shelf or a second-order pass
// filter, switched among the types the band allows, and its response
// evaluated as an analogue section at every pixel column.
#include "KRX/KRXQtGUIComponents/CurveData.h"

class cPEQBand : public cCurveData
{
public:
    enum eEQType : UBYTE { BELL = 0, LOW_SHELF = 1, HIGH_SHELF = 2, LOW_PASS = 3, HIGH_PASS = 4 };
    static constexpr int kNumberOfWidths = 25;

    explicit cPEQBand(cParametricWidgetBase* parent);
    ~cPEQBand() override;

    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;

    // The list is a constant table: it is kept, not copied.
    void SetAvailableEQTypes(UBYTE count, const UBYTE* types);
    void SetEQType(UBYTE type);
    void IncrementEQType();
    void UpdateDoesEQTypeUseGain();
    void SetBandBypass(UBYTE bypass);

    UBYTE GetEQType() const { return mEQType.load(std::memory_order_relaxed); }
    bool DoesEQTypeUseGain() const { return mTypeUsesGain.load(std::memory_order_relaxed); }
    UBYTE GetTypeIndex() const { return mTypeIndex.load(std::memory_order_relaxed); }
    UBYTE GetNumAvailableTypes() const { return mNumAvailableTypes; }
    const UBYTE* GetAvailableTypes() const { return mAvailableTypes; }
    UBYTE GetBandBypass() const { return mBandBypass.load(std::memory_order_relaxed); }

    static bool TypeUsesGain(UBYTE type) { return type != LOW_PASS && type != HIGH_PASS; }
    // The Q of a width code's high byte; past the table's end the narrowest.
    static double QOfWidth(UWORD width);

private:
    // The last position of the type in the list, or -1.
    int PositionOf(UBYTE type) const;

    std::atomic<UBYTE> mEQType{BELL};
    std::atomic<bool> mTypeUsesGain{true};
    std::atomic<UBYTE> mTypeIndex{0};
    UBYTE mNumAvailableTypes;
    const UBYTE* mAvailableTypes;
    std::atomic<UBYTE> mBandBypass{0};
};
