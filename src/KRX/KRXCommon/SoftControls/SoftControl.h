#pragma once
// The live counterpart of one key's or one LED slot's soft setting: a net object
// linked by name to the engine objects its function acts on, turning key presses
// into parameter changes and the engine's reports into its LED. Every new
// assignment destroys the control and builds another from the new setting.
//
// Owners (the surface's soft keys, the remote controllers) keep one control per
// slot, pass key changes to SwitchStateChanged, light LED n when a control calls
// back, and rebuild the controls whose Mixer/InputConfigurationDependent() is
// true when that configuration changes (telling the others instead).
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"
#include "QZNet/Core/NetObject.h"

#include <memory>

class cSoftLEDCallback;
class cSoftSetting;

class cSoftControl : public cNetObject
{
public:
    static constexpr UWORD kFirstParameter = 0x1000;

    cSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                 cSoftLEDCallback* callback);
    cSoftControl(const char* name, UWORD numberOfParameters, const cSoftSetting* setting, UWORD index, bool ledSlot,
                 cSoftLEDCallback* callback);
    cSoftControl(const char* name, UWORD numberOfParameters, bool ticked, const cSoftSetting* setting, UWORD index,
                 bool ledSlot, cSoftLEDCallback* callback);
    // Darkens a lit LED.
    ~cSoftControl() override;

    virtual bool MixerConfigurationDependent() const;
    virtual bool InputConfigurationDependent() const;
    virtual void MixerConfigurationChanged();
    virtual void InputConfigurationChanged();
    virtual void SwitchStateChangedAction(bool pressed);

    // Calls back only when the state changes; lit shows the setting's colour.
    void SetLEDState(bool lit);
    // Owners call it for key slots only.
    void SwitchStateChanged(bool pressed);

    bool GetSwitchState() const { return mSwitchState; }
    bool GetLEDState() const { return mLEDState; }
    bool IsLEDSlot() const { return mLEDSlot; }
    UWORD GetIndex() const { return mIndex; }
    UBYTE GetDirty() const { return mDirty; }
    void SetDirty(UBYTE dirty) { mDirty = dirty; }
    eRGBLEDColours GetLEDColour() const { return mLEDColour; }
    // The control's own copy; never null.
    const cSoftSetting& GetSetting() const { return *mSetting; }

    // Tells the objects linked to one of the control's parameters its new value.
    void SendUBYTE(UWORD parameter, UBYTE value);
    void SendUWORD(UWORD parameter, UWORD value);
    void SendBytes(UWORD parameter, const UBYTE* bytes, UWORD length);

protected:
    // The setting as the class the control was built for; null, with
    // "mFunction = %d" logged, when it is not one.
    template <class tSetting>
    const tSetting* SettingAs() const
    {
        const auto* setting = dynamic_cast<const tSetting*>(mSetting.get());
        if (!setting)
            LogFunctionMismatch();
        return setting;
    }
    void LogFunctionMismatch() const;


private:
    bool mSwitchState;
    bool mLEDState;
    bool mLEDSlot;
    UBYTE mDirty;
    UWORD mIndex;
    cSoftLEDCallback* mCallback;
    eRGBLEDColours mLEDColour;
    std::unique_ptr<cSoftSetting> mSetting;
    cQZNetMessage mOutgoing;
};
