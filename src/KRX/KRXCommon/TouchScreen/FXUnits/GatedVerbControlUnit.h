#pragma once
// The front panel of the gated reverb: seven rotaries (low cut, high cut,
// pre-delay, attack, hold, release, diffusion), the reflection pattern and
// stereo width switches, and the graph of the gate's time envelope.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXSingleProgramControlUnit.h"

#include <array>

class cGatedVerbGraphWidget;
class cRotaryWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cGatedVerbControlUnit : public cFXSingleProgramControlUnit
{
    Q_OBJECT
public:
    // The rotaries in creation order and their slots: pre-delay, attack,
    // hold, release, diffusion, low cut, high cut.
    static constexpr int kNumberOfRotaries = 7;
    static constexpr std::array<UWORD, kNumberOfRotaries> kRotarySlots = {0, 2, 3, 4, 6, 7, 8};
    static constexpr UWORD kPatternSlot = 1;
    static constexpr UWORD kWidthSlot = 5;

    cGatedVerbControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    cRotaryWidget* GetRotary(int i) const { return mRotaries[size_t(i)]; }
    cUserControlDriverWrapper* GetRotaryDriver(int i) const { return mRotaryDrivers[size_t(i)]; }
    cUserControlSwitch* GetPatternSwitch() const { return mPatternSwitch; }
    cUserControlSwitch* GetWidthSwitch() const { return mWidthSwitch; }
    cUserControlDriverWrapper* GetPatternDriver() const { return mPatternDriver; }
    cUserControlDriverWrapper* GetWidthDriver() const { return mWidthDriver; }
    cGatedVerbGraphWidget* GetGraph() const { return mGraph; }

public slots:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    std::array<cRotaryWidget*, kNumberOfRotaries> mRotaries{};
    std::array<cUserControlDriverWrapper*, kNumberOfRotaries> mRotaryDrivers{};
    cUserControlSwitch* mPatternSwitch = nullptr;
    cUserControlSwitch* mWidthSwitch = nullptr;
    cUserControlDriverWrapper* mPatternDriver = nullptr;
    cUserControlDriverWrapper* mWidthDriver = nullptr;
    cGatedVerbGraphWidget* mGraph = nullptr;
};
