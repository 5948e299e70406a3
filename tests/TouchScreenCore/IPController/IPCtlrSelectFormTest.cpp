// The device page of the remote controllers: its rows and their marks, the
// selection handed to the side's UI manager, the buttons that act on the
// selected slot, the titled background that names it, and the layer list.
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUINetworkSettingsManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUnitNameNetObject.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrManagerSlotListboxItem.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "IPCtlrPagesTestSupport.h"

#include <QImage>
#include <QPainter>

namespace {

// Checks the device page from both ends: unit states are fed in with SetStatus and show up in
// rows, buttons and title, while list and button actions go out to the side's UI manager or to the
// holder, where a probe records the messages. Slots count from 0 in the calls and from 1 in the
// texts. After a selection change, Adopt has to run before the manager or the title is read.
// Expected errors are announced with ExpectError ahead of the call that raises them. Rows,
// background and layer list are also tested on their own, without the page.
class IPCtlrSelectFormTest : public cIPCtlrPagesTest
{
protected:
    void SetUp() override
    {
        cIPCtlrPagesTest::SetUp();
        AllLumoManagers(true);
        AllLumoManagers(false);
    }
    // Tells whether a panel is open by searching the owner's layered widgets for the same pointer.
    // An owner without layers gives false.
    static bool Shown(cFormBase* owner, QWidget* widget)
    {
        for (const sLayeredWidgetDetail* detail : owner->GetLocalLayerWidgets())
            if (detail->mWidget == widget)
                return true;
        return false;
    }
};

TEST_F(IPCtlrSelectFormTest, RowsShowNumberTargetAndUnitWithTheStateIconLeftOfTheWarning)
{
    struct sCase {
        UBYTE mSlot;
        eIPConnectionState mState;
        bool mError;
        const char* mTarget;
        const char* mUnit;
        const char* mText;
        const char* mIcon;
    };
    // The text is the slot plus 1, then the target, then the unit if it is not empty and differs
    // from the target. The comparison is case sensitive: "Same" twice is written once, while "a"
    // and "A" are both written. The icon follows the state and not the error flag; a state outside
    // the known ones, such as 7, has none, and neither has an unconnected slot with an empty
    // target.
    const sCase cases[] = {
        {2, eIPNotConnected, false, "", "", "3)  ", ""},
        {2, eIPNotConnected, true, "", "", "3)  ", ""},
        {0, eIPNotConnected, false, "Rack Left", "", "1)  Rack Left", "IP_NOT_CONNECTED"},
        {2, eIPConnected, false, "10.0.0.7", "Lumo8 Left", "3)  10.0.0.7  -  Lumo8 Left", "IP_CONNECTED"},
        {15, eIPConnecting, false, "Same", "Same", "16)  Same", "IP_CONNECTING"},
        {4, eIPUpdatingFirmware, true, "a", "A", "5)  a  -  A", "UPDATING"},
        {4, eIPConnectionState(7), false, "a", "", "5)  a", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mText);
        cIPCtlrManagerSlotListboxItem row(c.mSlot, nullptr);
        int repaints = 0;
        // Counts the repaint requests, one for NewSettings and one for Reset, which makes the 2
        // expected at the end of each case. Without the signal a list would go on showing the old
        // row.
        QObject::connect(&row, &cAbstractListItem::NeedsRepaint, [&] { ++repaints; });
        sIPStatus status;
        status.mState = c.mState;
        status.mError = c.mError;
        status.mTargetName = c.mTarget;
        status.mUnitName = c.mUnit;
        row.NewSettings(status);
        EXPECT_EQ(row.GetDescription(), c.mText);
        EXPECT_EQ(cIPCtlrManagerSlotListboxItem::StateIconKey(row.GetStatus()), c.mIcon);
        row.Reset();
        // Reset drops target and unit but keeps the slot number: slot 15 still reads "16)  ".
        EXPECT_EQ(row.GetDescription(), QString("%1)  ").arg(c.mSlot + 1));
        EXPECT_EQ(repaints, 2);
    }
}

TEST_F(IPCtlrSelectFormTest, PaintingDrawsTheWarningAtTheRightEdgeAndTheStateIconBeforeIt)
{
    cIPCtlrManagerSlotListboxItem row(0, nullptr);
    sIPStatus status;
    status.mState = eIPConnected;
    status.mError = true;
    status.mTargetName = "X";
    row.NewSettings(status);
    QImage image(300, 40, QImage::Format_ARGB32);
    // A fully transparent start means that a pixel with alpha above 0 was drawn by the row.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        QRect rect(0, 0, 300, 40);
        row.CustomPaint(painter, rect);
    }
    // Inner height 24, boxes 25 wide: the warning in 267..291, the state in 242..266.
    auto painted = [&](int x0, int x1) {
        // x1 is exclusive, so 267 and 292 cover the columns 267 to 291. The rows 8 to 31 are the
        // inner 24 of the 40, with a margin of 8 above and below.
        for (int x = x0; x < x1; ++x)
            for (int y = 8; y < 32; ++y)
                if (qAlpha(image.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    EXPECT_TRUE(painted(267, 292));
    EXPECT_TRUE(painted(242, 267));
    // The short text "X" must end before column 120, leaving the space up to the state icon empty.
    // The next check does the same for the margin of 8 columns at the right edge.
    EXPECT_FALSE(painted(120, 240));
    EXPECT_FALSE(painted(292, 300));
}

TEST_F(IPCtlrSelectFormTest, EachSideNamesItsObjectsAndListsSixteenSlotsPerModel)
{
    for (bool mixRack : {true, false}) {
        SCOPED_TRACE(mixRack);
        // The status is set before the page exists, so the row has to take it over while the page
        // is built and not from a later change signal.
        SetStatus(mixRack, eIPControllerLumo8, 3, eIPConnected, 1, "10.0.0.7", "Lumo8 Left");
        auto* form = Hold(new cIPCtlrSelectForm(mixRack, nullptr));
        const char* side = mixRack ? "StageBox" : "Surface";
        EXPECT_EQ(form->GetHelpTag(), "IPCtrlrDeviceManager");
        EXPECT_EQ(form->GetHolderPath(), QByteArray(side) + " IP Ctlr Manager Holder");
        EXPECT_EQ(QString(form->GetNetworkSettingsManager()->GetObjectName()),
                  QString("IPCtlr %1 UI Network Manager").arg(side));
        EXPECT_EQ(QString(form->GetUnitNameNetObject()->GetObjectName()),
                  QString("IPCtlr %1 UI Unit Name NetObject").arg(side));
        EXPECT_TRUE(form->GetNetworkSettingsManager()->IsHolderFound());
        EXPECT_EQ(form->GetList(eIPControllerLumo6)->objectName(), QString("Lumo6 %1 UI Units List").arg(side));
        // The driver's network object carries the same name pattern as the list widget, so a
        // renamed side or model has to change in both.
        EXPECT_EQ(QString(form->GetListDriver(eIPControllerLumo8)->GetAudioObject()->GetObjectName()),
                  QString("Lumo8 %1 UI Units List").arg(side));
        for (eIPControllerManagerType type : {eIPControllerLumo6, eIPControllerLumo8}) {
            ASSERT_EQ(form->GetList(type)->GetItemCount(), 16);
            EXPECT_EQ(form->GetList(type)->GetSelectedIndex(), 0);
        }
        EXPECT_EQ(form->GetRow(eIPControllerLumo8, 3)->GetDescription(), "4)  10.0.0.7  -  Lumo8 Left");
        EXPECT_EQ(form->GetRow(eIPControllerLumo6, 3)->GetDescription(), "4)  ");
        // A slot number past the sixteenth names no row.
        EXPECT_NE(form->GetRow(eIPControllerLumo8, 15), nullptr);
        // The last valid slot is 15; 16 must come back as null and not as a row, so callers have
        // to test the pointer.
        EXPECT_EQ(form->GetRow(eIPControllerLumo8, 16), nullptr);
        // Slot 0 of Lumo 6 is selected at first and has no unit name, so the title falls back to
        // the slot number, 0 + 1.
        EXPECT_EQ(form->GetBackground()->GetTitle(), "Lumo 6 - 1");
        mHolderWidget.reset();
    }
}

TEST_F(IPCtlrSelectFormTest, TheLumo8TabSelectsTheRowSelectedInTheLumo8List)
{
    auto* form = Hold(new cIPCtlrSelectForm(true, nullptr));
    SetStatus(true, eIPControllerLumo8, 5, eIPConnected, 0, "Lumo8 B", "Lumo8 B");
    form->GetList(eIPControllerLumo8)->SetIndex(5, true);
    Adopt();
    // A row change in the hidden list selects it already.
    EXPECT_EQ(UIManager(true)->GetModel(), eIPControllerLumo8);
    EXPECT_EQ(UIManager(true)->GetSlot(), 5);
    // Moves the selection to the other model, so that the tab change below has something to bring
    // back.
    form->GetList(eIPControllerLumo6)->SetIndex(2, true);
    Adopt();
    EXPECT_EQ(UIManager(true)->GetModel(), eIPControllerLumo6);
    EXPECT_EQ(UIManager(true)->GetSlot(), 2);
    EXPECT_EQ(form->GetBackground()->GetTitle(), "Lumo 6 - 3");
    // The tab takes the row its own list still holds, 5, and not the slot 2 just selected for Lumo
    // 6.
    form->TabChanged(1);
    Adopt();
    EXPECT_EQ(UIManager(true)->GetModel(), eIPControllerLumo8);
    EXPECT_EQ(UIManager(true)->GetSlot(), 5);
    EXPECT_EQ(form->GetBackground()->GetTitle(), "Lumo 8 - Lumo8 B");
    EXPECT_TRUE(form->GetUi().mUnitSettingsPanel->isEnabled());
    EXPECT_TRUE(form->GetUi().mRemoveUnitSwitch->isEnabled());
    // Only the tabs 0 and 1 are handled. Another index reports an error and leaves model and slot
    // as they were.
    ExpectError("Unhandled Tab: 2");
    form->TabChanged(2);
    Adopt();
    EXPECT_EQ(UIManager(true)->GetModel(), eIPControllerLumo8);
}

TEST_F(IPCtlrSelectFormTest, OnlyAConnectedSlotOpensItsNameAndNetworkPanels)
{
    auto* form = Hold(new cIPCtlrSelectForm(true, nullptr));
    form->GetList(eIPControllerLumo6)->SetIndex(4, true);
    Adopt();
    cProbeNetObject& holder = HolderProbe(true);
    // In each of these states the slot has a target but no connection. It can therefore be
    // removed, while its name and network settings stay closed.
    for (UBYTE state : {eIPNotConnected, eIPConnecting, eIPUpdatingFirmware}) {
        SCOPED_TRACE(int(state));
        SetStatus(true, eIPControllerLumo6, 4, state, 0, "Rack L6", "");
        EXPECT_FALSE(form->GetUi().mUnitSettingsPanel->isEnabled());
        EXPECT_FALSE(form->GetUi().mNameSwitch->isEnabled());
        EXPECT_TRUE(form->GetUi().mRemoveUnitSwitch->isEnabled());
        holder.ClearReceived();
        // The handlers are called directly, past the disabled buttons, so they have to check the
        // connection themselves. Nothing may reach the holder and the name panel may not open.
        form->UnitNameSwitchPressed();
        form->NetworkSettingsSwitchPressed();
        Settle();
        EXPECT_TRUE(holder.DataReceivedWithMethod(259).empty());
        EXPECT_FALSE(Shown(form, form->GetUnitNameForm()));
    }
    // The same slot now connects, and the page must enable its buttons without a new selection.
    SetStatus(true, eIPControllerLumo6, 4, eIPConnected, 0, "Rack L6", "Desk Six");
    EXPECT_TRUE(form->GetUi().mNameSwitch->isEnabled());
    // The panel is titled with the slot's target.
    holder.ClearReceived();
    form->NetworkSettingsSwitchPressed();
    Settle();
    // One message per press, sent for the selected slot: the second byte is the slot index 4,
    // which the list shows as 5.
    EXPECT_EQ(holder.DataReceivedWithMethod(259), (tBytes{{0, 4}}));
    EXPECT_TRUE(Shown(form, form->GetNetworkForm()));
    form->UnitNameSwitchPressed();
    Settle();
    EXPECT_EQ(holder.DataReceivedWithMethod(261), (tBytes{{0, 4}}));
    EXPECT_TRUE(Shown(form, form->GetUnitNameForm()));
}

TEST_F(IPCtlrSelectFormTest, RemoveFreesTheSlotAtOnceAndAddOpensWithItsTarget)
{
    auto* form = Hold(new cIPCtlrSelectForm(false, nullptr));
    SetStatus(false, eIPControllerLumo6, 1, eIPConnected, 0, "192.168.1.9", "Lumo6 A");
    form->GetList(eIPControllerLumo6)->SetIndex(1, true);
    Adopt();
    cIPCtlrAvailableUnitsForm* add = form->GetAvailableUnitsForm(eIPControllerLumo6);
    form->AssignUnitSwitchPressed();
    EXPECT_TRUE(Shown(form, add));
    // The edit starts with the target the slot already has. Apply stays off, as nothing has been
    // changed yet.
    EXPECT_EQ(add->GetNameEditText(), "192.168.1.9");
    EXPECT_EQ(add->GetTargetSlot(), 1);
    EXPECT_FALSE(add->GetUi().mApplySwitch->isEnabled());
    add->Close();

    cProbeNetObject& holder = HolderProbe(false);
    holder.ClearReceived();
    form->RemoveUnitSwitchPressed();
    Pump();
    // Clearing the probe just before the press leaves the removal as the one message to compare;
    // its second byte is slot 1.
    EXPECT_EQ(holder.DataReceivedWithMethod(256), (tBytes{{0, 1, 0}}));
    // The row is emptied by the page itself, before the holder has reported anything back.
    EXPECT_EQ(form->GetRow(eIPControllerLumo6, 1)->GetDescription(), "2)  ");
    EXPECT_FALSE(form->GetUi().mUnitSettingsPanel->isEnabled());
    // Enabled until the holder reports the free slot.
    EXPECT_TRUE(form->GetUi().mRemoveUnitSwitch->isEnabled());
    // The holder's report of an unconnected slot without target is what finally turns Remove off.
    SetStatus(false, eIPControllerLumo6, 1, eIPNotConnected, 0, "", "");
    EXPECT_FALSE(form->GetUi().mRemoveUnitSwitch->isEnabled());
    ExpectError("Unhandled eIPControllerManagerType 2");
    // A status change for an unknown model is reported as an error and must not be used to look up
    // a list.
    form->IPCtlrStatusChanged(eIPControllerManagerType(2), 0);
}

TEST_F(IPCtlrSelectFormTest, TheBackgroundFollowsEverySlotsStatusAndNamesTheUnit)
{
    cIPCtlrMainBackgroundForm background(UIManager(true), StatusManager(true), nullptr);
    EXPECT_EQ(background.size(), QSize(756, 488));
    EXPECT_EQ(background.GetMainPanel()->objectName(), "mMainPanel");
    UIManager(true)->SelectedSlotChanged(eIPControllerLumo6, 2);
    Adopt();
    EXPECT_EQ(background.GetTitle(), "Lumo 6 - 3");
    // Slot 7 is not the selected one, so its unit name may not get into the title.
    SetStatus(true, eIPControllerLumo6, 7, eIPConnected, 0, "x", "other");
    EXPECT_EQ(background.GetTitle(), "Lumo 6 - 3");
    SetStatus(true, eIPControllerLumo6, 2, eIPConnected, 0, "10.0.0.3", "Stage Left");
    EXPECT_EQ(background.GetTitle(), "Lumo 6 - Stage Left");
    // The new selection has no unit name, and the name of the previous unit must not linger in the
    // title.
    UIManager(true)->SelectedSlotChanged(eIPControllerLumo8, 0);
    Adopt();
    EXPECT_EQ(background.GetTitle(), "Lumo 8 - 1");
    ExpectError("Invalid Selected IP Controller Manager type");
    // An unknown model gives an empty title even when a unit name is passed.
    EXPECT_EQ(cIPCtlrMainBackgroundForm::Title(eIPControllerManagerType(2), 0, "x"), "");
}

TEST_F(IPCtlrSelectFormTest, TheLayerListFollowsTheNumberOfLayers)
{
    // Declared before the sub form that points to it, because locals are destroyed in reverse
    // order and the owner has to outlive it.
    cFormBase owner(nullptr);
    cLayerSelectSubForm layers(&owner, false, &owner);
    EXPECT_EQ(QString(layers.GetListDriver()->GetAudioObject()->GetObjectName()),
              "IPCtlr Surface UI Adv Form Layer Select");
    int changes = 0;
    QObject::connect(&layers, &cLayerSelectSubForm::FormControlsChanged, [&] { ++changes; });
    layers.NumberOfLayersChanged(4);
    ASSERT_EQ(layers.GetLayerList()->Count(), 4);
    // Entries are labelled from 1, so index 3 reads "4".
    EXPECT_EQ(layers.GetLayerList()->GetUserControl()->GetItemDescriptionAtIndex(3), "4");
    layers.SetSelectedLayerIndex(2);
    EXPECT_EQ(layers.GetSelectedLayerIndex(), 2);
    EXPECT_GT(changes, 0);
    // The UI manager's count rebuilds the list, back on layer 1.
    emit UIManager(false)->NumberOfLayersUpdated(3);
    EXPECT_EQ(layers.GetLayerList()->Count(), 3);
    EXPECT_EQ(layers.GetSelectedLayerIndex(), 0);
    // Zero layers is a legal count and empties the list.
    layers.NumberOfLayersChanged(0);
    EXPECT_EQ(layers.GetLayerList()->Count(), 0);
    layers.Reset();
    // Reset fetches the count from the UI manager again, which refills the list just emptied.
    EXPECT_EQ(layers.GetLayerList()->Count(), UIManager(false)->GetNumberOfLayers());
}

} // namespace
