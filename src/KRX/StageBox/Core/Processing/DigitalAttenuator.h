#pragma once
// The trim of a channel: gain, polarity and mute, kept in the storage image and
// applied by the driver as one multiplying coefficient.
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cDigitalAttenuatorDriver;
class cNonVolatileStorageManager;

enum eDigitalAttenuatorMethod : UWORD {
    M_DIGITAL_ATTENUATOR_GAIN = 0x1000,
    M_DIGITAL_ATTENUATOR_PHASE = 0x1001,
    M_DIGITAL_ATTENUATOR_MUTE = 0x1002,
};

class cDigitalAttenuator : public cAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 5;

    cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver, cNonVolatileStorageManager& storage,
                       bool loadDefaults);
    ~cDigitalAttenuator() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetAttenuation(GAIN gain);
    void SetPhase(bool inverted);
    void SetMute(bool muted);
    // Writes the coefficient of the stored state (off while muted).
    void Refresh();
    void InformObjectsOfNewSettings();
    void LoadDefaults();
    void Reset();
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    GAIN GetGain() const { return *mGain; }
    bool GetPhase() const { return *mPhase != 0; }
    bool GetMute() const { return *mMute != 0; }

private:
    cDigitalAttenuatorDriver* mDriver;
    UWORD* mHeadGuard;
    SWORD* mGain;
    UBYTE* mPhase;
    UBYTE* mMute;
    UWORD* mTailGuard;
    bool mRecallFilter;
};
