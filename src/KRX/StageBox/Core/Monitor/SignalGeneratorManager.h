#pragma once
// "Signal Generator Manager": a test signal (sine, white, pink or band-pass
// noise) with its frequency, level and mute. The level is kept 30.04 dB below
// what the user sees, which is where the DSP's unity lies.
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSignalGeneratorDriver;

enum eSignalGeneratorMethod : UWORD {
    M_SIGGEN_TYPE = 0x1000,
    M_SIGGEN_FREQUENCY = 0x1001,
    M_SIGGEN_GAIN = 0x1002,
    M_SIGGEN_MUTE = 0x1003,
};

enum eSignalType : ULONG {
    eSignalSine = 0,
    eSignalWhiteNoise = 1,
    eSignalPinkNoise = 2,
    eSignalBandPassNoise = 3,
};

class cSignalGeneratorManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 7;
    // 30.04 dB between the user's gain and the stored one.
    static constexpr GAIN kGainOffset = 7690;
    static constexpr UWORD kDefaultFrequencyCode = 31249;
    static constexpr GAIN kDefaultStoredGain = -7680;

    static const SLONG kPinkNoiseWords[10];

    cSignalGeneratorManager(cSignalGeneratorDriver* driver, cNonVolatileStorageManager& storage);
    ~cSignalGeneratorManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ProcessSignalType(const cQZNetMessage& message);
    void ProcessFrequencyControl(const cQZNetMessage& message);
    void ProcessGainControl(const cQZNetMessage& message);
    void ProcessMuteControl(const cQZNetMessage& message);

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    // The ten filter words of each noise type; the band-pass one centred on a frequency in Hz.
    static void FillCoeffsWhiteNoise(SLONG* words);
    static void FillCoeffsPinkNoise(SLONG* words);
    static void FillCoeffsBandPassNoise(SLONG* words, double frequency);
    // The oscillator's cosine and sine words for a frequency in Hz.
    static SLONG OscCoef(double frequency);
    static SLONG OscTapInit(double frequency);

    // The stored gain of a user's gain code, and back.
    static GAIN StoredGainFromCode(UWORD code);
    static UWORD CodeFromStoredGain(GAIN stored);

    ULONG GetSignalType() const { return *mSignalType; }
    UWORD GetFrequencyCode() const { return *mFrequency; }
    GAIN GetStoredGain() const { return *mGain; }
    bool GetMute() const { return *mMute != 0; }

private:
    void SignalTypeChanged();
    void FrequencyChanged();
    void WriteGainWords();
    void InformAll();

    cSignalGeneratorDriver* mDriver;
    UWORD* mHeadGuard;
    ULONG* mSignalType;
    UWORD* mFrequency;
    SWORD* mGain;
    UBYTE* mMute;
    UWORD* mTailGuard;
};
