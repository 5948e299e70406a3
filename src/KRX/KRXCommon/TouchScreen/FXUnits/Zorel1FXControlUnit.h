#pragma once
// The front panel of the four Zorel reverb programs: six main controls that
// are always there, and an expert area of 18 more shown four at a time on
// five named pages, with four blank disabled fields while expert mode is
// off. Expert mode and page are the screen's own view state: they survive a
// change to another Zorel program, which only renames, reformats and
// enables anew. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXLibraryScroller;
class cImageWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cZorel1FXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int kMainControls = 6;
    static constexpr int kExpertControls = 18;
    static constexpr int kPlaceholders = 4;
    static constexpr int kPages = 5;
    static constexpr int kControlsPerPage = 4;

    cZorel1FXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    void ResetControlUnit() override;
    void SetPageName();
    void SetExpertControls();

    bool IsExpert() const { return mExpert; }
    UBYTE GetPage() const { return mPage; }
    cTextDisplay* GetTitle() const { return mTitle; }
    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cValueWidget* GetMainControl(int k) const { return mMainControls[size_t(k)]; }
    cTextDisplay* GetMainLabel(int k) const { return mMainLabels[size_t(k)]; }
    cUserControlDriverWrapper* GetMainDriver(int k) const { return mMainDrivers[size_t(k)]; }
    cValueWidget* GetPlaceholder(int n) const { return mPlaceholders[size_t(n)]; }
    cValueWidget* GetExpertControl(int i) const { return mExpertControls[size_t(i)]; }
    cTextDisplay* GetExpertLabel(int i) const { return mExpertLabels[size_t(i)]; }
    cUserControlDriverWrapper* GetExpertDriver(int i) const { return mExpertDrivers[size_t(i)]; }
    cSwitchWidget* GetExpertSwitch() const { return mExpertSwitch; }
    cSwitchWidget* GetPageSwitch() const { return mPageSwitch; }
    cTextDisplay* GetPageName() const { return mPageName; }
    cImageWidget* GetPageNameSpacer() const { return mPageNameSpacer; }

public slots:
    void ExpertStateChanged(UBYTE NewState);
    void PagePressed();
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();
    cValueWidget* MakeControl(bool main);
    cTextDisplay* MakeLabel();
    // Format, suspension, label and enabled state of a bound control.
    void ResetSlot(cValueWidget* control, cTextDisplay* label, cUserControlDriverWrapper* driver, UWORD slot);

    bool mExpert = false;
    UBYTE mPage = 0;
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cValueWidget*, kMainControls> mMainControls{};
    std::array<cTextDisplay*, kMainControls> mMainLabels{};
    std::array<cUserControlDriverWrapper*, kMainControls> mMainDrivers{};
    std::array<cValueWidget*, kPlaceholders> mPlaceholders{};
    std::array<cValueWidget*, kExpertControls> mExpertControls{};
    std::array<cTextDisplay*, kExpertControls> mExpertLabels{};
    std::array<cUserControlDriverWrapper*, kExpertControls> mExpertDrivers{};
    cSwitchWidget* mExpertSwitch = nullptr;
    cTextDisplay* mPageName = nullptr;
    cImageWidget* mPageNameSpacer = nullptr;
    cSwitchWidget* mPageSwitch = nullptr;
};
