#pragma once
// "Preamp Model Input Channel %02d": the nine settings of an input's two-stage
// valve preamp emulation, kept in the storage image and turned into the FPGA
// input processor's sixteen words (two polynomial waveshapers with clipping,
// drive, HF and trims).
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/AudioDriver.h"
#include "KRX/KRXCommon/StageBox/PreampModelMode.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cPreampModelDriver;

// The nine settings in parameter order (4096 to 4104).
struct sPreampModelSettings
{
    enum eField { eMode, eIn, eStage1Valve, eHarmonicGain, eStage2Valve, eHiDrive, eStage2Bias, eHF, eOutTrim, kFields };
    UWORD mValues[kFields];
    static bool IsWord(int field)
    {
        return field == eHarmonicGain || field == eStage2Bias || field == eHF || field == eOutTrim;
    }
};

namespace PreampModelMaths {
constexpr int kBiasEntries = 23;
// The four polynomial words of a stage, each truncated toward zero.
void CalculatePolyCoeffs(double a, double b, double c, double d, double e, double f, SLONG* p);
} // namespace PreampModelMaths

class cPreampModel : public cNetObject
{
public:
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 14;

    cPreampModel(const char* name, cPreampModelDriver* driver, cNonVolatileStorageManager& storage);
    ~cPreampModel() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void LoadDefaults();
    void Reset();
    void InformObjectsOfNewSettings();
    void UpdatePreampModel();
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    UWORD Get(int field) const;

private:
    void Set(int field, UWORD value);

    cPreampModelDriver* mDriver;
    UWORD* mHeadGuard;
    UBYTE* mMode;
    UBYTE* mIn;
    UBYTE* mStage1Valve;
    UWORD* mHarmonicGain;
    UBYTE* mStage2Valve;
    UBYTE* mHiDrive;
    UWORD* mStage2Bias;
    UWORD* mHF;
    UWORD* mOutTrim;
    UWORD* mTailGuard;
    bool mRecallFilter;
};

class cPreampModelDriver : public cAudioDriver
{
public:
    cPreampModelDriver(const char* name, cFPGAAudioProc* processor, UWORD coefficientBase,
                       cNonVolatileStorageManager& storage);
    ~cPreampModelDriver() override;

    void Reset();
    void SetRecallFilter(bool filtered);
    void ChangeStg1PolyCoeff(ULONG p0, ULONG p1, ULONG p2, ULONG p3);
    void ChangeStg2PolyCoeff(ULONG p0, ULONG p1, ULONG p2, ULONG p3);
    void ChangeHiGainStg1Coeff(ULONG c) { Write(8, c); }
    void ChangeHiGainStg2Coeff(ULONG c) { Write(9, c); }
    void ChangeHarmonicGainCoeff(ULONG c) { Write(10, c); }
    void ChangeOutTrimCoeff(ULONG c) { Write(11, c); }
    void ChangeInTrimCoeff(ULONG c) { Write(12, c); }
    void ChangeHFTrimCoeff(ULONG c) { Write(13, c); }
    void ChangeStg1Clip(ULONG upper, ULONG lower);
    cPreampModel* GetPreampModel() const { return static_cast<cPreampModel*>(mAudioObject); }

private:
    void Write(UWORD offset, ULONG value);

    cFPGAAudioProc* mProcessor;
    UWORD mCoefficientBase;
};

// The one object clients link to for the preamp model of a mono channel or a stereo pair.
class cPreampModelIntermediate : public cNetObject
{
public:
    cPreampModelIntermediate(const char* name, const char* first, const char* second);
    ~cPreampModelIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    sPreampModelSettings mSettings;
};
