#pragma once
// The state of a mix channel's graphic EQ: per band the gain the user set and
// the five biquad coefficients the graphic EQ intermediate designed for it,
// plus the bypass and the EQ type, kept in the storage image and handed to the
// driver band by band.
#include "QZNet/Core/NetObject.h"

class cGraphicEqDriver;
class cNonVolatileStorageManager;

enum eGraphicEqMethod : UWORD {
    M_GEQ_BYPASS = 0x1000,
    M_GEQ_FLAT_SWITCH = 0x1001,
    M_GEQ_GRAPHIC_SET = 0x1002,
    M_GEQ_TYPE = 0x1003,
    M_GEQ_BAND_SET = 0x1007, // + band
};

class cGraphicEq : public cNetObject
{
public:
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kBandLength = 22;
    static constexpr UWORD kFlatGain = 0x8000;
    // The largest EQ type the screens offer (Hybrid).
    static constexpr UBYTE kMaxType = 3;

    cGraphicEq(const char* name, cGraphicEqDriver* driver, UBYTE bandCount, cNonVolatileStorageManager& storage,
               bool loadDefaults);
    ~cGraphicEq() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults(bool resetType);
    void UpdateGraphic();
    void InformObjectsOfNewSettings();
    // Stores one band from a band block at `offset` and writes it; false when the band does not exist.
    bool SetBand(UBYTE band, const cQZNetMessage& message, int offset);
    void SetBypassed(bool bypassed);
    void SetType(UBYTE type);
    void SetGraphic(const cQZNetMessage& message);
    // Fills a message with the settings (bypass, type, every band).
    void SendSettings(cQZNetMessage& message) const;
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    UWORD SettingsLength() const { return UWORD(mBandCount * kBandLength + 2); }
    UWORD StatusLength() const { return UWORD(mBandCount * kBandLength + 3); }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    UBYTE GetBandCount() const { return mBandCount; }
    bool GetBypass() const { return *mBypass != 0; }
    UBYTE GetType() const { return *mType; }
    UWORD GetBandGain(UBYTE band) const { return mGains[band]; }
    const ULONG* GetBandCoefficients(UBYTE band) const { return &mCoefficients[band * 5]; }

private:
    void PackBand(cQZNetMessage& message, int offset, UBYTE band) const;
    void WriteBand(UBYTE band);

    UBYTE mBandCount;
    cGraphicEqDriver* mDriver;
    bool mRecallFilter;
    UWORD* mHeadGuard;
    ULONG* mCoefficients;
    UWORD* mGains;
    UBYTE* mBypass;
    UBYTE* mType;
    UWORD* mTailGuard;
};
