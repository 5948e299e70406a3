#pragma once
// The model of the routing engine on the surface's digital-audio board: a
// sequence table listing the outputs by port, one channel-map entry per output
// (source, coefficient, polarity) and the coefficient table holding the input
// trims and the polarity factors. The routing is fixed at construction; only
// coefficients (trims, muting) and output polarities change afterwards.
#include "Common/Qt/QZTypes.h"

class cCorvexStatusManager;
class cNonVolatileStorageManager;
class cSurfaceOutputPolarity;

class cSurfaceChannelMapper
{
public:
    enum eChannelMapperPorts : UWORD {
        eLocalAnalogueOutputs = 0,
        eLocalAESOutputs = 1,
        eHeadphoneOutputs = 2,
        eGVekOutputs = 3,
        eIOModulePort4Outputs = 4,
        eIOModulePort5Outputs = 5,
        eUSBRecordOutputs = 6,
        eCorvexOutputs = 7,
    };
    enum eSourceKind : UBYTE {
        eSourceAESInput = 0,
        eSourceAnalogueInput = 1,
        eSourceGVek = 3,
        eSourceIOModulePort4 = 4,
        eSourceIOModulePort5 = 5,
        eSourceUSB = 6,
        eSourceCorvexInput = 7,
    };
    struct sSequenceRow {
        UWORD mPort;
        UWORD mCount;
    };
    struct sChannelMapEntry {
        UWORD mCoefficientIndex;
        UBYTE mInactive;
        UBYTE mPolarity;
        UBYTE mSourceKind;
        UWORD mSourceIndex;
        bool mChanged;
    };
    struct sCoefficient {
        bool mChanged;
        ULONG mValue; // signed 4.27
    };

    static constexpr UWORD kPortRows = 8;
    static constexpr int kMapSize = 1000;
    static constexpr int kCoefficients = 1024;
    static constexpr UWORD kLocalOutputs = 14;
    static constexpr UWORD kCorvexOutputs = 32;
    static constexpr UBYTE kLocalInputs = 8;
    static constexpr UBYTE kCorvexInputs = 32;
    static constexpr ULONG kPlusOne = 0x08000000;
    static constexpr ULONG kMinusOne = 0xF8000000;
    static constexpr UWORD kFirstLocalTrim = 2;
    static constexpr UWORD kFirstCorvexTrim = 18;
    static const sSequenceRow mSequenceRAMDefinition[kPortRows];

    cSurfaceChannelMapper(cNonVolatileStorageManager& storage, cCorvexStatusManager* status);
    virtual ~cSurfaceChannelMapper();

    static UWORD GetChannelMapIndex(UWORD port);
    void ConfigureFixedRouting();

    // Applies the polarity object's stored flag of that output to its entry.
    void NewSurfaceOutputPolarity(UBYTE socket);
    void NewSurfaceCorvexPolarity(UBYTE output);
    // A preamp's digital trim (GAIN); the silent gain gives a zero coefficient.
    void SetSurfaceInputGain(UBYTE input, SWORD gain);
    // Applied only where the surface's expander holds an analogue input card.
    void SetCorvexInputGain(UBYTE input, SWORD gain);
    // All 32 expander trims at once, as SetCorvexInputGain does one by one;
    // each slot's card is asked about once.
    void SetCorvexInputGains(const GAIN* trims); // kCorvexInputs of them
    // The expander's cards changed: slots without an analogue card pass at 0 dB.
    void CorvexDeviceStatusChanged();
    // Protects the output polarities (the surface's patch) from a scene recall.
    void SetRecallFilter(bool filtered);
    bool GetRecallFilter() const;

    // Clear every change mark once the board has (or would have) been written.
    void ClearCoefficientChanges();
    void ClearMapChanges();

    UWORD GetSequenceEntry(int index) const { return mSequence[index % kMapSize]; }
    const sChannelMapEntry& GetMapEntry(int index) const { return mMap[index % kMapSize]; }
    const sCoefficient& GetCoefficient(int index) const { return mCoefficients[index % kCoefficients]; }
    bool GetMapChanged() const { return mMapChanged; }
    bool GetCoefficientsChanged() const { return mCoefficientsChanged; }
    cSurfaceOutputPolarity* GetPolarity() const { return mPolarity; }

private:
    void BuildSequenceTable();
    void Route(UWORD index, UBYTE kind, UWORD source, UWORD coefficient, UBYTE polarity);
    void ConfigureLocalOutputs();
    void ConfigureHeadphoneOutputs();
    void ConfigureCorvexOutputs();
    void ConfigureIOModuleOutputs();
    void ConfigureUSBRecordOutputs();
    void ConfigureGVekOutputs();
    void SetPolarity(UWORD index, bool inverted);
    void SetTrimPair(UWORD first, SLONG value);

    UWORD mNumberOfPorts;
    UWORD mSequence[kMapSize];
    sChannelMapEntry mMap[kMapSize];
    bool mMapChanged;
    sCoefficient mCoefficients[kCoefficients];
    bool mCoefficientsChanged;
    cSurfaceOutputPolarity* mPolarity;
    cCorvexStatusManager* mStatus;

    cSurfaceChannelMapper(const cSurfaceChannelMapper&) = delete;
    cSurfaceChannelMapper& operator=(const cSurfaceChannelMapper&) = delete;
};
