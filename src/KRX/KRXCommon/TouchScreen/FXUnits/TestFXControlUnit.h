#pragma once
// The plain front panel of any effect: all 48 parameter slots of the unit's
// program as value fields with their numbers and names, on two pages of 24
// chosen by two latching buttons, with the unit's tap and output meters, the
// library scroller and the program and effect names. It reads everything
// from the program table, so it serves every effect without a panel of its
// own, present or future. Laid out at fixed pixels of the 790 x 272 panel.
//
// The 48 controller objects are net objects: they are made and deleted with
// the message-poll lock held. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cContinuousControllerDriver;
class cFXLibraryScroller;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cQZCCValueInterpreterQObject;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cTestFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int kSlots = 48;
    static constexpr int kSlotsPerPage = 24;
    static constexpr int kPages = 2;
    // Left and right tap, left and right tap LED, outputs 1 to 8.
    static constexpr int kMeters = 12;
    static constexpr int kFirstOutputMeter = 4;

    cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
    ~cTestFXControlUnit() override;

    void ResetControlUnit() override;

    QWidget* GetPage(int page) const { return mPages[size_t(page)]; }
    cSwitchWidget* GetPageSwitch(int page) const { return mPageSwitches[size_t(page)]; }
    cRadioButtonContainer* GetPageGroup() const { return mPageGroup; }
    cValueWidget* GetValueControl(int slot) const { return mValueControls[size_t(slot)]; }
    cTextDisplay* GetParameterName(int slot) const { return mParameterNames[size_t(slot)]; }
    cMeterWidget* GetMeter(int k) const { return mMeters[size_t(k)]; }
    cMeterWidgetDriverWrapper* GetMeterDriver(int k) const { return mMeterDrivers[size_t(k)]; }
    cTextDisplay* GetProgramName() const { return mProgramName; }
    cTextDisplay* GetEffectTypeName() const { return mEffectTypeName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cUserControlDriverWrapper* GetLibraryDriver() const { return mLibraryDriver; }
    cContinuousControllerDriver* GetControllerDriver(int slot) const { return mControllerDrivers[size_t(slot)]; }
    cQZCCValueInterpreterQObject* GetController(int slot) const { return mControllers[size_t(slot)]; }

public slots:
    void SetParamPageVisible(UBYTE Page);

protected:
    // For a screen that is this one on its own background, with or without
    // the tap LED meters.
    cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit, eFXUnitType type, const QImage& background,
                       bool tapLEDMeters);

private:
    void CreateComponents(bool tapLEDMeters);
    void LayoutComponents();
    void CreateControls();
    void MakeMeter(int k, const char* name, int point, bool stepped);
    void PlaceMeter(int k, int x, int y);

    std::array<QWidget*, kPages> mPages{};
    std::array<cValueWidget*, kSlots> mValueControls{};
    std::array<cTextDisplay*, kSlots> mParameterNames{};
    std::array<cSwitchWidget*, kPages> mPageSwitches{};
    std::array<cMeterWidget*, kMeters> mMeters{};
    std::array<cMeterWidgetDriverWrapper*, kMeters> mMeterDrivers{};
    cTextDisplay* mProgramName = nullptr;
    cTextDisplay* mEffectTypeName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRadioButtonContainer* mPageGroup = nullptr;
    std::array<cContinuousControllerDriver*, kSlots> mControllerDrivers{};
    std::array<cQZCCValueInterpreterQObject*, kSlots> mControllers{};
    // The LED meters' one step.
    GAIN mLEDThreshold[1] = {0};
};
