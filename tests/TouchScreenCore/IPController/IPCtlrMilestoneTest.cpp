// The remote-controller pages as the mix-rack hub shows them: the device
// list with a unit added by address, a channel dragged onto the first strip,
// the first upper key set to mute it on the controller's picture, and the
// simulated controller. Each step is kept as a picture beside the test's
// files (and in $VORDA_SCREENSHOT_DIR when set) and checked at its landmarks.
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/IPKeyboardForm.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrManagerSlotListboxItem.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "IPCtlrPagesTestSupport.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>

namespace {

// Walks one hub through its remote-controller tabs in a single long test, with the probes playing
// the mix rack. The steps share the hub and the UI manager, so each tab works on the first Lumo6
// slot and on what earlier steps left there. After a step the test checks the form, the manager or
// the message sent, then Shot saves the picture. Colours and one exact pixel show that something
// was really drawn.
class IPCtlrMilestoneTest : public cIPCtlrPagesTest
{
protected:
    void SetUp() override
    {
        cIPCtlrPagesTest::SetUp();
        // This skips the first Lumo6, whose manager belongs to the peers. That is why the
        // simulator's parameters below are filled in on the peers' object.
        AllLumoManagers(true);
        // What the simulated Lumo6 of slot 1 links to.
        ScreenManagers("Stagebox Lumo6 - 1", 6);
        // Filled before Adopt and before any page opens, so that the simulator finds its key, LED
        // and encoder parameters when it links.
        FillSimulatorLinks(mPeers->mManagerPeers.mStageBoxLumo6, eIPControllerLumo6);
        Adopt();
    }
    QImage Shot(QWidget* widget, const char* name)
    {
        // Lets pending layout and paint events run first; otherwise the grab could show the state
        // before the last step.
        QCoreApplication::processEvents();
        const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The second folder is empty when the variable is unset and is then skipped. A failed save
        // is recorded but does not stop the walk.
        for (const QString& dir : {TempPath(), qEnvironmentVariable("VORDA_SCREENSHOT_DIR")})
            if (!dir.isEmpty())
                EXPECT_TRUE(shot.save(QDir(dir).filePath(QString("%1.png").arg(name))));
        return shot;
    }
    // Counts the distinct colours on a grid of every seventh pixel, which is enough to tell a
    // drawn page from a blank one. An image of 790 by 600 gives 113 by 86 samples, 9718 in all; an
    // empty image gives 0.
    static int Colours(const QImage& image)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        return colours.size();
    }
};

TEST_F(IPCtlrMilestoneTest, AddAssignCustomiseAndSimulateALumo6OnTheMixRack)
{
    auto* hub = Hold(new cMixrackSetupForm(nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    // Asserted because the page fetched next is used through its pointer, and the rest of the step
    // makes no sense on another tab.
    ASSERT_TRUE(tabs->RequestTab("IP Controller", "Device Manager"));
    Settle();
    auto* devices = qobject_cast<cIPCtlrSelectForm*>(tabs->GetPage("Device Manager"));
    ASSERT_NE(devices, nullptr);
    // The list has a row for each of the 16 slots, assigned or not.
    EXPECT_EQ(devices->GetList(eIPControllerLumo6)->GetItemCount(), 16);
    // Add Device with an address; the holder reports the slot's new target.
    devices->AssignUnitSwitchPressed();
    cIPCtlrAvailableUnitsForm* add = devices->GetAvailableUnitsForm(eIPControllerLumo6);
    // Opens the keyboard as the page does, then sets the address and reports the result in its
    // place, without pressing single keys.
    add->ShowIPAddressKeyboard();
    add->GetKeyboard()->SetAddress(QHostAddress("127.0.0.2"));
    emit add->GetKeyboard()->KeyboardResult(add->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    // Cleared just before Apply, so the one message counted below can only come from it.
    HolderProbe(true).ClearReceived();
    add->ApplySwitchPressed();
    Pump();
    ASSERT_EQ(HolderProbe(true).DataReceivedWithMethod(256).size(), 1u);
    // The probe does not answer by itself, so the test reports the new status for the holder. The
    // row then shows the slot counted from one and the target: slot 0 becomes "1)".
    SetStatus(true, eIPControllerLumo6, 0, eIPConnecting, 0, "127.0.0.2", "");
    EXPECT_EQ(devices->GetRow(eIPControllerLumo6, 0)->GetDescription(), "1)  127.0.0.2");
    const QImage list = Shot(hub, "ipctlr-device-manager");
    EXPECT_GT(Colours(list), 8);

    // Input 1 onto strip 1.
    ASSERT_TRUE(tabs->RequestTab("IP Controller", "Quick Setup"));
    Settle();
    auto* strips = qobject_cast<cIPCtlrStripAssignForm*>(tabs->GetPage("Quick Setup"));
    ASSERT_NE(strips, nullptr);
    cChannelStripDragSource* input1 = strips->GetInputFrames().first()->GetStrips().first();
    // Makes sure that the first strip of the first frame really is Input 1 before it is dropped.
    ASSERT_EQ(input1->GetKey(), sChannelStripKey(eInputChannelStrip, 0));
    auto* strip1 = qobject_cast<cIPCtlrChannelStripDropReceiver*>(
        strips->GetReceiverWidget()->GetLayerWidget(0)->GetReceiver(0));
    ASSERT_NE(strip1, nullptr);
    // Calls the drop directly with its source, so no mouse drag has to be simulated.
    strip1->DropAction(input1);
    Settle();
    EXPECT_EQ(strip1->GetKey(), sChannelStripKey(eInputChannelStrip, 0));
    // The drop must reach further than the strip's own key: controller 0 on layer 0 now has to
    // carry the same input. The copy read here belongs to the test.
    std::unique_ptr<cIPCtlrContinuousControllerSetting> level(UIManager(true)->GetSoftContinuousControllerSettingCopy(0, 0));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetChannelStripKey(), sChannelStripKey(eInputChannelStrip, 0));
    Shot(hub, "ipctlr-strip-assign");

    // Upper key 1 as Mute on Input 1 on the picture.
    ASSERT_TRUE(tabs->RequestTab("IP Controller", "Advanced"));
    Settle();
    auto* customise = qobject_cast<cIPCtlrCustomiseForm*>(tabs->GetPage("Advanced"));
    ASSERT_NE(customise, nullptr);
    ASSERT_NE(customise->GetPicture(), nullptr);
    // Pressing switch 0 on the picture opens the key panel for that key on the current layer,
    // which is still the first.
    customise->GetPicture()->switchWidgetPressed(0);
    cIPCtlrSoftKeyAdvancedSetupForm* key = customise->GetSoftKeyForm();
    key->GetFunctionList()->SetCurrentIndex(key->GetFunctions().indexOf(eSoftFunctionMute));
    key->GetChannelSelect()->SetSelectedChannelStripKey(sChannelStripKey(eInputChannelStrip, 0));
    Settle();
    key->Apply();
    Settle();
    // One call handles the events pending at that moment, and these can post more before the scene
    // is redrawn. Twenty passes give the new colour time to reach the picture.
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    // Checks the key object's colour first, so a failure shows whether the data or the drawing is
    // wrong.
    EXPECT_EQ(customise->GetPicture()->KeyObject(0)->GetColour(), QColor(255, 69, 74));
    QQuickItem* root = customise->GetPicture()->rootObject();
    ASSERT_NE(root, nullptr);
    // Walks the item tree breadth first. The list grows while it is read, so the loop uses an
    // index and asks for the size on each turn; iterators would not survive the appends.
    QList<QQuickItem*> items{root};
    QQuickItem* upper = nullptr;
    for (int i = 0; i < items.size(); ++i) {
        items << items[i]->childItems();
        // The name alone is not enough, since the upper keys share it. The name test is needed
        // too, because an item without a switchIndex property would also convert to 0.
        if (items[i]->objectName() == "upperKey" && items[i]->property("switchIndex").toInt() == 0 &&
            items[i]->isVisible())
            upper = items[i];
    }
    ASSERT_NE(upper, nullptr);
    // The item's position is relative to its parent, so the centre is mapped to the scene before
    // it is used as a pixel in the grabbed picture. This holds while one scene unit is one pixel.
    const QPointF middle = upper->mapToScene(QPointF(upper->width() / 2, upper->height() / 2));
    const QImage picture = customise->GetPicture()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(picture.pixel(middle.toPoint())), QColor(255, 69, 74));
    Shot(hub, "ipctlr-customise");

    // The simulated Lumo6.
    ASSERT_TRUE(tabs->RequestTab("IP Controller", "Simulator"));
    Settle();
    auto* simulator = qobject_cast<cIPCtlrSimulatorForm*>(tabs->GetPage("Simulator"));
    ASSERT_NE(simulator, nullptr);
    // With a Lumo6 slot selected, the page must show that model's simulator and not the Lumo8's.
    ASSERT_EQ(simulator->GetCurrentSimulator(), simulator->GetSimulator(eIPControllerLumo6));
    EXPECT_TRUE(simulator->GetCurrentSimulator()->isVisible());
    const QImage simulated = Shot(hub, "ipctlr-simulator");
    EXPECT_GT(Colours(simulated), 8);
}

} // namespace
