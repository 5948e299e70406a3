// The customise page: the picture of the selected model at its place, the
// layer buttons that follow the number of layers and the manager's layer,
// and the presses on the picture that open the panels for the current layer.
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "IPCtlrPagesTestSupport.h"

#include <QPointer>

namespace {

class IPCtlrCustomiseFormTest : public cIPCtlrPagesTest
{
protected:
    void SetUp() override
    {
        cIPCtlrPagesTest::SetUp();
        AllLumoManagers(false);
    }
};

TEST_F(IPCtlrCustomiseFormTest, ThePictureFollowsTheSelectedModel)
{
    Adopt();
    auto* form = Hold(new cIPCtlrCustomiseForm(false, nullptr));
    EXPECT_EQ(form->GetHelpTag(), "IPCtrlrAdvanced");
    ASSERT_NE(form->GetPicture(), nullptr);
    EXPECT_EQ(form->GetPicture()->GetType(), eIPCtlrTypeLumo6);
    EXPECT_EQ(form->GetPicture()->geometry(), QRect(139, 73, 480, 400));
    QPointer<cIPCtlrAdvancedSetupWidget> old = form->GetPicture();
    UIManager(false)->SelectedSlotChanged(eIPControllerLumo8, 2);
    Adopt();
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(form->GetPicture(), nullptr);
    EXPECT_EQ(form->GetPicture()->GetType(), eIPCtlrTypeLumo8);
    EXPECT_EQ(form->GetPicture()->geometry(), QRect(84, 68, 590, 410));
    EXPECT_NE(form->GetPicture()->rootObject(), nullptr);
}

TEST_F(IPCtlrCustomiseFormTest, LayerButtonsFollowTheLayersAndAPressOpensThePanelOfTheCurrentLayer)
{
    Adopt();
    auto* form = Hold(new cIPCtlrCustomiseForm(false, nullptr));
    form->NumberOfLayersUpdatedSlot(3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(form->GetUi().mLayerButtons[i]->isEnabled(), i < 3) << i;
    ExpectError("NumLayers 7 out of range");
    form->NumberOfLayersUpdatedSlot(7);
    EXPECT_FALSE(form->GetUi().mLayerButtons[5]->isEnabled());
    form->NumberOfLayersUpdatedSlot(6);
    form->LayerButtonPressed(3);
    Settle();
    EXPECT_EQ(UIManager(false)->GetUILayer(), 3);
    EXPECT_EQ(form->GetCurrentLayer(), 3);
    form->GetPicture()->switchWidgetPressed(7);
    EXPECT_EQ(form->GetSoftKeyForm()->GetSelectedSwitchLabelString(), "Layer 4 - Lower Strip Key 2");
    EXPECT_TRUE(form->GetSoftKeyForm()->IsDisplayed());
    form->GetSoftKeyForm()->Close();
    form->GetPicture()->continuousControllerWidgetPressed(9);
    EXPECT_EQ(form->GetControllerForm()->GetSelectedCCLabelString(), "Layer 4 - Rotary (Shift) 4");
    EXPECT_TRUE(form->GetControllerForm()->IsDisplayed());
    // The manager's own layer change moves the buttons.
    UIManager(false)->UILayerChange(1);
    Settle();
    EXPECT_EQ(form->GetLayerButtons()->GetSelectedButtonIndex(), 1);
    EXPECT_EQ(form->GetCurrentLayer(), 1);
}

// The page first opened while the controller is on another layer (chosen on
// the Quick Setup page) lights that layer's button, the layer it shows and
// edits, and moves no layer itself.
TEST_F(IPCtlrCustomiseFormTest, APageMadeOnAnotherLayerLightsThatLayersButton)
{
    Adopt();
    UIManager(false)->SetNumberOfLayers(4);
    UIManager(false)->UILayerChange(2);
    Settle();
    auto* form = Hold(new cIPCtlrCustomiseForm(false, nullptr));
    Settle();
    EXPECT_EQ(form->GetLayerButtons()->GetSelectedButtonIndex(), 2);
    EXPECT_TRUE(form->GetUi().mLayerButtons[2]->GetIsOn());
    EXPECT_FALSE(form->GetUi().mLayerButtons[0]->GetIsOn());
    EXPECT_EQ(form->GetCurrentLayer(), 2);
    EXPECT_EQ(UIManager(false)->GetUILayer(), 2);
}

} // namespace
