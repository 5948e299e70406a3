#pragma once
// The rotary speaker's front panel: a cabinet picture with four rotaries and
// eight switches on slots 0 to 11, a pulsing lamp on the unit's tap meter,
// the unit's input name and the library scroller. The microphone separation
// is on screen only while the microphone selector is in its third position.
// GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXLibraryScroller;
class cImageWidget;
class cMeterWidgetDriverWrapper;
class cPulsingLEDWidget;
class cRotaryWidget;
class cTextDisplay;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cRotarySpeakerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    // The controls in binding order.
    enum eControl {
        eRotors,
        eSpeed,
        eWidth,
        eBalance,
        eDeflectors,
        eBackPanel,
        eMicrophones,
        eSeparation,
        eMainsHum,
        eMainsFrequency,
        eTubeDrive,
        eDriveSwitch,
        kControls
    };
    static constexpr UBYTE kSeparationMicrophones = 2;

    cRotarySpeakerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    void ResetControlUnit() override {}

    cUserControl* GetControl(int control) const { return mControls[size_t(control)]; }
    cUserControlDriverWrapper* GetDriver(int control) const { return mDrivers[size_t(control)]; }
    cUserControlSwitch* GetMicrophoneSelector() const;
    cImageWidget* GetSeparationOverlay() const { return mSeparationOverlay; }
    cPulsingLEDWidget* GetLamp() const { return mLamp; }
    cMeterWidgetDriverWrapper* GetLampDriver() const { return mLampDriver; }
    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }

public slots:
    void LayoutComponents();
    void SeperationActive();

private:
    void CreateComponents();
    void CreateControls();

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cImageWidget* mSeparationOverlay = nullptr;
    cPulsingLEDWidget* mLamp = nullptr;
    cMeterWidgetDriverWrapper* mLampDriver = nullptr;
    std::array<cUserControl*, kControls> mControls{};
    std::array<cUserControlDriverWrapper*, kControls> mDrivers{};
};
