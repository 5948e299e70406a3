// A simulated controller linked to the rack's real controller manager: key
// presses reach the manager, the manager's LEDs, screens and brightness reach
// the picture; and the milestone picture of a linked Lumo8.
#include "IPCtlrSimLinkTestSupport.h"

#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimChannelStripBackend.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimUtilityStripBackend.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotLCDScreenDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QSet>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

class IPCtlrSimLinkedTest : public cIPCtlrSimLinkedTest
{
};

TEST_F(IPCtlrSimLinkedTest, KeysBrightnessAndPanReachTheirEnds)
{
    cIPCtlrManagerBase* manager = Manager("StageBox Lumo8 Manager 02");
    ASSERT_NE(manager, nullptr);
    manager->SetAndInformNumberOfLayers(2);
    // The first layer key (16) selects layer 1.
    const cIPCtlrLayerSoftSetting layerKey(eSoftFunctionLayerChange, 1, eRGBLEDGreen);
    manager->NewSoftSwitchSetting(&layerKey, 0, 16);
    LinkAll(kRackLinkTicks);
    Run();
    LinkAll(kRackLinkTicks);
    cIPCtlrSimWidget* sim = Make(eIPCtlrTypeLumo8, QSize(640, 430), "SB Sim Lumo8 ");
    Link(*sim, *manager);

    // The simulated layer key pressed with the mouse: the manager changes layer.
    ASSERT_EQ(manager->GetCurrentLayer(), 0);
    Click(Item("layerKey0"));
    LinkAll(kRackLinkTicks);
    Run();
    EXPECT_EQ(manager->GetCurrentLayer(), 1);

    // The dimmer key steps the manager's brightness, which relights the picture.
    const double steps[] = {1.15, 1.3, 0.7, 0.85, 1.0};
    for (double factor : steps) {
        Click(Item("dimmerKey"));
        EXPECT_DOUBLE_EQ(sim->BrightnessDriver()->BrightnessValue(), factor);
        EXPECT_EQ(Item("lumo8SimChannelStrip", 2)->property("color").value<QColor>().rgb(),
                  QColor(21, 24, 22).lighter(int(factor * 100 + 0.5)).rgb())
            << factor;
    }

    // A pan byte of 0x81 on a simulated screen's object.
    cProbeNetObject* sender = Probe("Sim Pan Sender");
    cQtSignalSlotLCDScreenDriver* screen = sim->GetChannelStrip(4)->GetLCDScreenDriver();
    Send(sender, screen->GetAudioObject(), 0x100C, {0x81});
    EXPECT_DOUBLE_EQ(screen->SouthPanWidgetValue(), -127.0 / 128.0);
    // Another model's manager heard nothing of it all.
    EXPECT_EQ(Manager("StageBox Lumo8 Manager 01")->GetCurrentLayer(), 0);
}

// The milestone: a Lumo8 simulator of 640 x 430 in a window of its own,
// linked to the first Lumo8 manager of the rack.
TEST_F(IPCtlrSimLinkedTest, ALinkedLumo8DrawsTheManagersKeysAndScreens)
{
    cIPCtlrManagerBase* manager = Manager("StageBox Lumo8 Manager 01");
    ASSERT_NE(manager, nullptr);
    QWidget window;
    window.setWindowTitle("Lumo8 simulator");
    window.resize(640, 430);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    mSim = std::make_unique<cIPCtlrSimWidget>(eIPCtlrTypeLumo8, QSize(640, 430), 1.0f, "SB Sim Lumo8 ", nullptr,
                                              &window);
    layout->addWidget(mSim.get());
    window.show();
    Settle();
    // Each fader works the level of an input channel.
    for (UWORD strip = 0; strip < 8; ++strip) {
        cIPCtlrContinuousControllerSetting level(eIPCtlrCCInputLevel, sChannelStripKey(eInputChannelStrip, UBYTE(strip)),
                                                 {}, 0x5800, 0x8A00, true);
        manager->NewContinuousControllerSetting(&level, 0, strip);
    }
    LinkAll(kRackLinkTicks);
    Run();
    LinkAll(kRackLinkTicks);
    Link(*mSim, *manager);
    // The manager lights the lower key of strip 2 red.
    manager->SetLEDState(8 + 2, eRGBLEDRed);
    Run();

    // Every screen shows what its screen manager holds.
    for (int s = 0; s < 8; ++s) {
        const cLCDView& view = manager->GetLCDScreenManager(s)->GetView(manager->GetLCDScreenManager(s)->GetCurrentView());
        cQtSignalSlotLCDScreenDriver* screen = mSim->GetChannelStrip(s)->GetLCDScreenDriver();
        EXPECT_EQ(screen->MidAreaText1(), QString::fromUtf8(view.GetMidAreaText1())) << s;
        EXPECT_EQ(screen->MidAreaText2(), QString::fromUtf8(view.GetMidAreaText2())) << s;
        EXPECT_EQ(Item("lcdMidText1", s)->property("text").toString(), QString::fromUtf8(view.GetMidAreaText1())) << s;
        EXPECT_EQ(Item("lcdMidText2", s)->property("text").toString(), QString::fromUtf8(view.GetMidAreaText2())) << s;
        EXPECT_FALSE(screen->MidAreaText2().isEmpty()) << s;
        EXPECT_NE(screen->MidAreaText2(), QString("ABCDEF")) << s;
    }
    ASSERT_EQ(mSim->size(), QSize(640, 430));
    QImage frame = Frame();
    ASSERT_EQ(frame.size(), QSize(640, 430));
    const QString picture = QCoreApplication::applicationDirPath() + "/IPCtlrSimLumo8.png";
    frame.save(picture);
    std::printf("Lumo8 simulator picture: %s\n", qPrintable(picture));

    EXPECT_EQ(frame.pixelColor(1, 1).rgb(), QColor(9, 10, 11).rgb());
    EXPECT_EQ(frame.pixelColor(638, 428).rgb(), QColor(9, 10, 11).rgb());
    QQuickItem* key = Item("lowerKey", 2);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(frame.pixelColor(Centre(key)).rgb(), QColor(255, 69, 74).rgb());
    // Its neighbour is not lit.
    EXPECT_EQ(frame.pixelColor(Centre(Item("lowerKey", 3))).rgb(), QColor(30, 30, 30).rgb());
    // Not blank: many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2)
            colours.insert(frame.pixel(x, y));
    EXPECT_GT(colours.size(), 50);

    // At brightness 0 the same key is darker.
    for (int press = 0; press < 3; ++press)
        Click(Item("dimmerKey"));
    ASSERT_DOUBLE_EQ(mSim->BrightnessDriver()->BrightnessValue(), 0.7);
    const QColor dim = Frame().pixelColor(Centre(key));
    EXPECT_LT(dim.red(), 255 * 0.75);
    EXPECT_GT(dim.red(), dim.green());
    mSim.reset();
}

} // namespace
