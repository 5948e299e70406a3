#pragma once
// "Surface Scene Safe Manager": the control surface's scene safes, one
// surface recall filter kept in the storage image. Every flag is a parameter
// that the scene safes pages link to; the status (methods 10 and 11) carries
// the whole record. A MIDI strip's all-safe parameter stands for both of its
// flags and is not stored.
#include "KRX/KRXCommon/Scene/SceneSafeManagerBase.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"

class cSurfaceSceneSafeManager : public cSceneSafeManagerBase<cSurfaceSceneSafesOrRecallFilter>
{
public:
    static constexpr UWORD kNumberOfParameters = 204;
    enum eMethod : UWORD {
        M_BANKS_AND_SOFT_ROTARIES = 0x1000, // left, middle, right bank, illumination, soft rotaries
        M_SOFT_KEY = 0x1005,
        M_MIDI_STRIP_ALL = 0x101F,
        M_MIDI_STRIP_MIDI = 0x103F,
        M_MIDI_STRIP_NAME_COLOUR = 0x105F,
        M_SURFACE_PREAMP = 0x107F,
        M_EXPANDER_PREAMP = 0x1087,
        M_IO_PORT_CARD_4 = 0x10A7,
        M_IO_PORT_CARD_5 = 0x10A8,
        M_OUTPUT_POLARITY = 0x10A9,
        M_DIGITAL_OUTPUT_SAMPLE_RATE = 0x10AA,
        M_LUMO6 = 0x10AB,
        M_LUMO8 = 0x10BB,
        M_IGNORED = 0x10CB,
    };

    cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceSceneSafeManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Direct setters for the owner: the record changes, nobody is told.
    void SetIOPortCard4Safe(bool value) { SetOther(sSurfaceOtherSceneSafeRecallFilters::eIOPortCard4, value); }
    void SetIOPortCard5Safe(bool value) { SetOther(sSurfaceOtherSceneSafeRecallFilters::eIOPortCard5, value); }
    void SetBankSwitcherLeftSafe(bool value) { SetOther(sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherLeft, value); }
    void SetBankSwitcherMiddleSafe(bool value)
    {
        SetOther(sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherMiddle, value);
    }
    void SetBankSwitcherRightSafe(bool value)
    {
        SetOther(sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherRight, value);
    }
    void SetSurfaceIlluminationSafe(bool value)
    {
        SetOther(sSurfaceOtherSceneSafeRecallFilters::eSurfaceIllumination, value);
    }
    void SetSoftRotaryControlsSafe(bool value)
    {
        SetOther(sSurfaceOtherSceneSafeRecallFilters::eSoftRotaryControls, value);
    }
    void SetOutputPolaritySafe(bool value) { SetOther(sSurfaceOtherSceneSafeRecallFilters::eOutputPolarity, value); }
    void SetDigitalOutputSampleRateSafe(bool value)
    {
        SetOther(sSurfaceOtherSceneSafeRecallFilters::eDigitalOutputSampleRate, value);
    }
    void SetSoftkeySafe(UBYTE key, bool value);
    void SetPreampSafe(UBYTE preamp, bool value);
    void SetCorvexPreampSafe(UBYTE preamp, bool value);
    void SetMIDIStripMIDISafe(UBYTE strip, bool value);
    void SetMIDIStripNameAndColourSafe(UBYTE strip, bool value);
    // Both flags of the strip, then both flag parameters told.
    void SetMIDIStripAllSafe(UBYTE strip, bool value);

private:
    // The flag a parameter stands for; null for the all-safe and unknown ones.
    bool* Flag(UWORD method);
    bool IsMIDIStripAllSafe(int strip) const;
    void SetOther(int flag, bool value) { mFilter->mOther.mFlag[flag] = value; }
};
