/*
 * Splits the page into a plain struct of widget pointers, which setupUi fills, and a form that
 * owns the struct and adds the drivers. The pointers stay null until the form's constructor has
 * run setupUi. The getters lend out pointers for reading and calling, and the caller must not
 * delete them.
 */
#pragma once
// The talkback source page of the mix-rack setup screen: which socket or FX
// output feeds the talkback input (through the shared source picker), that
// source's preamp and the input's trim, the talkback high-pass filter with
// its graph, and whether the talk key latches and PAFL dims while talking.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <memory>

class QFrame;
class cInputSourcePicker;
class cListSelectionWidget;
class cMeterWidget;
class cParametricWidget;
class cPermissionBlockingWidget;
class cQZCCFormat;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// Holds no ownership: the widgets belong to their Qt parents, so destroying this struct leaves
// them alone.
class Ui_cTalkbackSourceSelectForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mSettingsPanel = nullptr;
    cTextDisplay* mEnableLatchingTalkbackLabel = nullptr;
    cSwitchWidget* mEnableLatchingTalkbackSwitch = nullptr;
    cTextDisplay* mDimPAFLonTalkLabel = nullptr;
    cSwitchWidget* mDimPAFLonTalkSwitch = nullptr;
    cStyledPanel* mSourceSelectPanel = nullptr;
    cListSelectionWidget* mSourceSelect = nullptr;
    QFrame* mSocketFrame = nullptr;
    cTextDisplay* mSocketLabel = nullptr;
    cValueWidget* mSocketField = nullptr;
    cTextDisplay* mSocketDescription = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cStyledPanel* mPreampPanel = nullptr;
    cSwitchWidget* mSceneSafeSwitch = nullptr;
    cSwitchWidget* m48VSwitch = nullptr;
    cSwitchWidget* mPadSwitch = nullptr;
    cValueWidget* mGainValue = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cStyledPanel* mHPFPanel = nullptr;
    cParametricWidget* mHPFGraph = nullptr;
    cMeterWidget* mTrimMeter = nullptr;
    cSwitchWidget* mHPFInSwitch = nullptr;
    cValueWidget* mHPFValue = nullptr;
};

class cTalkbackSourceSelectForm : public cFormBase
{
    Q_OBJECT
public:
    // The unscaled size that setupUi gives the form; the panel positions there are laid out to fit
    // inside it.
    static constexpr int kWidth = 778;
    static constexpr int kHeight = 523;

    explicit cTalkbackSourceSelectForm(QWidget* parent);
    ~cTalkbackSourceSelectForm() override;

    // Const access stops a caller from swapping a pointer, but the widgets behind the pointers can
    // still be changed.
    const Ui_cTalkbackSourceSelectForm& GetUi() const { return *mUi; }
    cInputSourcePicker* GetPicker() const { return mPicker; }
    cUserControlDriverWrapper* GetHPFDriver() const { return mHPFFreqDriver; }
    cPermissionBlockingWidget* GetBlock() const { return mBlock; }

private:
    void CreateUI();
    void CreateStaticAssignments();

    std::unique_ptr<Ui_cTalkbackSourceSelectForm> mUi;
    // Made in CreateUI, which also makes the drivers below; CreateStaticAssignments uses them
    // without a null check, so it may only run afterwards.
    cInputSourcePicker* mPicker = nullptr;
    cSwitchControlDriverWrapper* mLatchingDriver = nullptr;
    cSwitchControlDriverWrapper* mDimDriver = nullptr;
    cSwitchControlDriverWrapper* mHPFInDriver = nullptr;
    cUserControlDriverWrapper* mHPFFreqDriver = nullptr;
    cPermissionBlockingWidget* mBlock = nullptr;
    // Has to live as long as the frequency driver uses it, since that driver is given only a plain
    // pointer.
    std::unique_ptr<cQZCCFormat> mFreqFormat;
};
