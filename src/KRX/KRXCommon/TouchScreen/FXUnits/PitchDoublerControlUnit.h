#pragma once
// The front panel of the pitch doubler: two mirrored voices, each with a
// delay and a fine pitch fader (in cents) with their value displays, a pitch
// modulation section (on/off button, rate and depth knobs) and a level knob,
// and one width knob between them. While a voice's modulation is off a
// shade lies over its modulation section; touches pass through it.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFaderWidget;
class cFXLibraryScroller;
class cImageWidget;
class cRotaryWidget;
class cTextDisplay;
class cTwinTextWidget;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cPitchDoublerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    // One voice's controls; left is voice 0.
    struct sVoice {
        cFaderWidget* delay = nullptr;
        cFaderWidget* pitch = nullptr;
        cTwinTextWidget* delayValue = nullptr;
        cTwinTextWidget* pitchValue = nullptr;
        cRotaryWidget* rate = nullptr;
        cRotaryWidget* depth = nullptr;
        cRotaryWidget* level = nullptr;
        cTwinTextWidget* levelValue = nullptr;
        cUserControlSwitch* modulation = nullptr;
        cImageWidget* shade = nullptr;
        cTextDisplay* active = nullptr;
    };
    // The bound controls in binding order, with their slots.
    static constexpr int kNumberOfBindings = 13;
    static constexpr std::array<UWORD, kNumberOfBindings> kBindingSlots = {0, 12, 4, 6, 2, 10, 1,
                                                                           13, 5, 7, 3, 11, 8};

    cPitchDoublerControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    // A single program: nothing depends on it but the links.
    void ResetControlUnit() override {}

    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    const sVoice& GetVoice(int side) const { return mVoices[size_t(side)]; }
    cRotaryWidget* GetWidthRotary() const { return mWidth; }
    // The control and driver of binding i (binding order).
    cUserControl* GetControl(int i) const { return mControls[size_t(i)]; }
    cUserControlDriverWrapper* GetDriver(int i) const { return mDrivers[size_t(i)]; }

public slots:
    void LayoutComponents();
    void BlockLeft();
    void BlockRight();

private:
    void CreateComponents();
    void CreateControls();
    void CreateFaders(sVoice& voice);
    void CreateRotaries(sVoice& voice, struct sAffinePotImages* pot);
    void LayoutVoice(int side);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<sVoice, 2> mVoices;
    cRotaryWidget* mWidth = nullptr;
    std::array<cUserControl*, kNumberOfBindings> mControls{};
    std::array<cUserControlDriverWrapper*, kNumberOfBindings> mDrivers{};
};
