#pragma once
// "Stereo Image Input Channel %02d": width and mode of the mix of an input
// channel with its pair partner, kept in the storage image; the driver turns
// them into the FPGA input processor's two gains.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/AudioDriver.h"

class cDSPM5637x;
class cFPGAInputProc;
class cNonVolatileStorageManager;
class cStereoImageDriver;

enum eStereoImageMode : SLONG {
    eStereoImageLR = 0,
    eStereoImageRL = 1,
    eStereoImageLInvR = 2,
    eStereoImageRInvL = 3,
    eStereoImageMono = 4,
    eStereoImageLL = 5,
    eStereoImageRR = 6,
    eStereoImageMS = 7,
};

namespace StereoImageTables {
constexpr int kMaxWidth = 100;
// Gains in 1/256 dB at widths 0 to 100: partner P, own Q and side S.
GAIN Partner(int width);
GAIN Own(int width);
GAIN Side(int width);
} // namespace StereoImageTables

class cStereoImage : public cNetObject
{
public:
    static constexpr UWORD kWidth = 0x1000;
    static constexpr UWORD kMode = 0x1001;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 4;

    cStereoImage(const char* name, cStereoImageDriver* driver, UBYTE channel, cNonVolatileStorageManager& storage);
    ~cStereoImage() override;


    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void LoadDefaults();
    void Reset();
    void NewInputStereoConfiguration();
    void SetIsStereo(bool stereo) { mIsStereo = stereo; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    UWORD GetWidth() const { return *mWidth; }
    UBYTE GetMode() const { return *mMode; }

private:
    bool PairIsStereo() const;
    void WriteDriver();
    void InformBoth();

    cStereoImageDriver* mDriver;
    UWORD* mHeadGuard;
    UWORD* mTailGuard;
    bool mRecallFilter;
    UWORD* mWidth;
    UBYTE* mMode;
    UBYTE mChannel;
    bool mIsStereo;
};

class cStereoImageDriver : public cAudioDriver
{
public:
    cStereoImageDriver(const char* name, bool firstOfPair, cDSPM5637x* dsp, ULONG dspAddress,
                       cNonVolatileStorageManager& storage, UBYTE channel, cFPGAInputProc* processor,
                       UWORD coefficientBase);
    ~cStereoImageDriver() override;

    void Reset();
    void NewInputStereoConfiguration();
    void SetIsStereo(bool stereo);
    void SetRecallFilter(bool filtered);
    void SetStereoImage(UWORD width, eStereoImageMode mode);
    cStereoImage* GetStereoImage() const { return static_cast<cStereoImage*>(mAudioObject); }

private:
    bool mFirstOfPair;
    cDSPM5637x* mDSP;
    ULONG mDSPAddress;
    cFPGAInputProc* mProcessor;
    UWORD mCoefficientBase;
};

// One width and one mode for a stereo pair; the second channel follows the first.
class cStereoImageIntermediate : public cNetObject
{
public:
    cStereoImageIntermediate(const char* name, UBYTE firstChannel);
    ~cStereoImageIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetWidth() const { return mWidth; }
    eStereoImageMode GetMode() const { return mMode; }

private:
    UBYTE mChannel;
    UWORD mWidth;
    eStereoImageMode mMode;
};
