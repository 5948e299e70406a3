#pragma once
// "Delay Settings": the units in which the screens show delays, whether a
// delay change mutes the channel, per kind of channel, and the air temperature
// used to turn times into distances. The engine only keeps and reports them.
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

enum eDelayUnits : ULONG {
    eDelayUnitsMilliseconds = 0,
    eDelayUnitsMetres = 1,
    eDelayUnitsFeet = 2,
    eDelayUnitsSamples = 3,
};

enum eDelaySettingsMethod : UWORD {
    M_DELAY_SETTINGS_INPUT_UNITS = 0x1000,
    M_DELAY_SETTINGS_INPUT_MUTE_ON_DELAY_CHANGE = 0x1001,
    M_DELAY_SETTINGS_MIX_UNITS = 0x1002,
    M_DELAY_SETTINGS_MIX_MUTE_ON_DELAY_CHANGE = 0x1003,
    M_DELAY_SETTINGS_PFL_UNITS = 0x1004,
    M_DELAY_SETTINGS_PFL_MUTE_ON_DELAY_CHANGE = 0x1005,
    M_DELAY_SETTINGS_TEMPERATURE = 0x1006,
};

class cDelaySettings : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 9;
    // 20.0 degrees in the gain-style code.
    static constexpr UWORD kDefaultTemperature = 0x9400;

    explicit cDelaySettings(cNonVolatileStorageManager& storage);
    ~cDelaySettings() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetInputUnits(UBYTE units);
    void SetInputMuteOnDelayChange(bool mute);
    void SetMixUnits(UBYTE units);
    void SetMixMuteOnDelayChange(bool mute);
    void SetPFLUnits(UBYTE units);
    void SetPFLMuteOnDelayChange(bool mute);
    void SetTemperature(UWORD temperature);
    void LoadDefaults();
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    eDelayUnits GetInputUnits() const { return eDelayUnits(*mInputUnits); }
    eDelayUnits GetMixUnits() const { return eDelayUnits(*mMixUnits); }
    eDelayUnits GetPFLUnits() const { return eDelayUnits(*mPFLUnits); }
    bool GetInputMuteOnDelayChange() const { return *mInputMute != 0; }
    bool GetMixMuteOnDelayChange() const { return *mMixMute != 0; }
    bool GetPFLMuteOnDelayChange() const { return *mPFLMute != 0; }
    UWORD GetTemperature() const { return *mTemperature; }

private:
    void Inform(UWORD method, UBYTE value);
    void InformTemperature();
    // The stored value of a parameter in its message form.
    UBYTE ByteValue(UWORD method) const;

    UWORD* mHeadGuard;
    ULONG* mInputUnits;
    UBYTE* mInputMute;
    ULONG* mMixUnits;
    UBYTE* mMixMute;
    ULONG* mPFLUnits;
    UBYTE* mPFLMute;
    UWORD* mTemperature;
    UWORD* mTailGuard;
};
