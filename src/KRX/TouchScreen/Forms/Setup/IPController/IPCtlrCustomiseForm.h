/*
 * Holds the state that one side's customise page works from: the selected controller as a type and
 * slot pair, its current layer, and the picture and two panels that depend on both. The side is
 * fixed for the life of the form by a const flag. Changes of selection, layer and layer count come
 * in through public slots, as do presses on the picture and on the layer buttons.
 */
#pragma once
// The customise page of the remote controllers of one side: the picture of
// the selected controller's current layer, the six layer buttons and a line
// of instructions. A key touched on the picture opens the key panel, a
// rotary or fader the controller panel, both for the current layer.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cIPCtlrAdvancedSetupWidget;
class cIPCtlrContinuousControllerAdvancedSetupForm;
class cIPCtlrMainBackgroundForm;
class cIPCtlrSoftKeyAdvancedSetupForm;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class QVBoxLayout;

class Ui_cIPCtlrCustomiseForm
{
public:
    void setupUi(QWidget* form);

    QWidget* mBackgroundFrame = nullptr;
    QWidget* mMainFrame = nullptr;
    cTextDisplay* mInstructionsLabel = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    // The array length has to match kLayers in the form class below; the two sixes are separate
    // literals, so a change to one needs the same change to the other.
    cSwitchWidget* mLayerButtons[6] = {};
};

class cIPCtlrCustomiseForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kLayers = 6;

    cIPCtlrCustomiseForm(bool mixRackSide, QWidget* parent);
    ~cIPCtlrCustomiseForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    // Dereferences mUi, which has no default value, so it depends on the constructor having set
    // that pointer.
    const Ui_cIPCtlrCustomiseForm& GetUi() const { return *mUi; }
    cIPCtlrAdvancedSetupWidget* GetPicture() const { return mPicture; }
    cIPCtlrSoftKeyAdvancedSetupForm* GetSoftKeyForm() const { return mSoftKeyForm; }
    cIPCtlrContinuousControllerAdvancedSetupForm* GetControllerForm() const { return mControllerForm; }
    cIPCtlrMainBackgroundForm* GetBackground() const { return mBackground; }
    cRadioButtonContainer* GetLayerButtons() const { return mLayerButtons; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }

public slots:
    void SelectedUnitChangedSlot();
    void SwitchWidgetPressedSlot(int Index);
    void ContinuousControllerWidgetPressedSlot(int Index);
    void NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void LayerButtonPressed(UBYTE Index);

private:
    void CreateUI();
    void ConnectSignals();
    void Init();

    Ui_cIPCtlrCustomiseForm* mUi;
    const bool mMixRackSide;
    cIPCtlrUIManager* mUIManager = nullptr;
    cIPCtlrStatusManager* mStatusManager = nullptr;
    cIPCtlrMainBackgroundForm* mBackground = nullptr;
    // Type and slot together identify one controller, so they have to be updated as a pair; until
    // then they stand for the first Lumo 6 slot.
    eIPControllerManagerType mSelectedType = eIPControllerLumo6;
    UBYTE mSelectedSlot = 0;
    cIPCtlrAdvancedSetupWidget* mPicture = nullptr;
    cIPCtlrSoftKeyAdvancedSetupForm* mSoftKeyForm = nullptr;
    cIPCtlrContinuousControllerAdvancedSetupForm* mControllerForm = nullptr;
    UBYTE mCurrentLayer = 0;
    cRadioButtonContainer* mLayerButtons = nullptr;
};
