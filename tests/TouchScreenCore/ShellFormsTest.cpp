// The touch screen's static shell forms: the home screen's frame around the
// system panel, the RTA home form, the notification sign, the processing screen's no-selection
// splash and the image form.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/KRXQtGUIComponents/RTAWidget.h"
#include "KRX/TouchScreen/Forms/HomeRTA.h"
#include "KRX/TouchScreen/Forms/HomeScreen.h"
#include "KRX/TouchScreen/Forms/ImageForm.h"
#include "KRX/TouchScreen/Forms/NoSelectionSplash.h"
#include "KRX/TouchScreen/Forms/NotificationWidget.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "UnitPanelsTestSupport.h"

#include <QSignalSpy>

#include <memory>

namespace {

// The home screen's unit panels link to units that are not built here.
using ShellFormsTest = cUnitPanelsTest;

TEST_F(ShellFormsTest, HomeScreenFramesThePanelAtItsScaledPlace)
{
    {
        cHomeScreen home(nullptr);
        EXPECT_EQ(home.objectName(), "cHomeScreen");
        EXPECT_EQ(home.GetSystemInfoPanel()->parentWidget(), &home);
        EXPECT_EQ(home.GetSystemInfoPanel()->geometry(), QRect(10, 50, 770, 540));
        EXPECT_EQ(home.GetHelpTag(), "HomeScreen");
        EXPECT_EQ(home.focusPolicy(), Qt::ClickFocus);
    }
    ScaleBy(1.25);
    cHomeScreen home(nullptr);
    // Both edges scale, each truncated: 10 -> 12 and 780 -> 975 across.
    EXPECT_EQ(home.GetSystemInfoPanel()->geometry(), QRect(12, 62, 963, 675));
}

TEST_F(ShellFormsTest, HomeRTAHoldsOneRTAOfThirtyOneBandsWithinItsMargins)
{
    {
        cHomeRTA form(nullptr);
        EXPECT_EQ(form.objectName(), "cHomeRTA");
        EXPECT_EQ(form.focusPolicy(), Qt::ClickFocus);
        cRTAWidget* rta = form.GetRTAWidget();
        ASSERT_NE(rta, nullptr);
        EXPECT_EQ(form.findChildren<cRTAWidget*>().size(), 1);
        EXPECT_EQ(rta->parentWidget(), &form);
        EXPECT_EQ(rta->GetNumberOfBands(), 31);
        EXPECT_EQ(rta->GetLeftMeters().size(), 31);
        EXPECT_EQ(rta->GetRightMeters().size(), 31);
        EXPECT_EQ(rta->geometry(), QRect(20, 20, 730, 500));
        // Its meters are fed by the objects of the home screen's RTA.
        EXPECT_STREQ(rta->GetLeftMeterDrivers()[30]->GetObjectName(), "HomeScreen RTA Left Channel Meter 30");
    }
    ScaleBy(1.25);
    cHomeRTA form(nullptr);
    // The corner is not scaled; 790 x 1.25 - 25 - 40 = 922.5 and
    // 560 x 1.25 - 25 - 40 = 635, each truncated.
    EXPECT_EQ(form.GetRTAWidget()->geometry(), QRect(20, 20, 922, 635));
}

TEST_F(ShellFormsTest, HomeScreenPassesItsHooksAndHolderToThePanel)
{
    auto* home = new cHomeScreen(nullptr);
    cSystemInfoPanel* panel = home->GetSystemInfoPanel();
    // Shown before any holder: the panel shows all the same.
    home->AboutToShowForm();
    EXPECT_TRUE(home->IsShowing());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetFormHolder(), nullptr);
    home->AboutToHideForm();
    EXPECT_FALSE(panel->IsShown());

    cFormHolder holder(eTouchScreenUnified, home, QSize(790, 600));
    EXPECT_EQ(home->GetFormHolder(), &holder);
    EXPECT_EQ(panel->GetFormHolder(), &holder);
}

TEST_F(ShellFormsTest, NotificationSignShowsWhatWasReportedWarningOverInformation)
{
    struct sCase {
        const char* name;
        bool notification, error;
        bool base, information, warning;
    };
    const sCase cases[] = {
        {"nothing", false, false, false, false, false},
        {"notification", true, false, true, true, false},
        {"error", false, true, true, false, true},
        {"both", true, true, true, false, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget screen;
        screen.resize(1024, 768);
        auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &screen);
        cNotificationWidgetState state;
        cNotificationWidget sign(layout, nullptr, &state);
        // Reported after the sign exists, so the sign follows the state's signal.
        if (c.notification)
            state.NotificationReported();
        if (c.error)
            state.ErrorReported();
        EXPECT_EQ(!sign.GetBaseWidget()->isHidden(), c.base);
        EXPECT_EQ(!sign.GetNotificationImage()->isHidden(), c.information);
        EXPECT_EQ(!sign.GetWarningImage()->isHidden(), c.warning);
    }
}

TEST_F(ShellFormsTest, NotificationSignSitsOnItsLayerAsksForHomeAndLeavesWithItsOwner)
{
    QWidget screen;
    screen.resize(1024, 768);
    auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &screen);
    cNotificationWidgetState state;
    auto sign = std::make_unique<cNotificationWidget>(layout, nullptr, &state);
    cColouredWidget* base = sign->GetBaseWidget();
    EXPECT_EQ(base->objectName(), "NotificationBaseWidget");
    EXPECT_EQ(layout->LayerWidgets(cNotificationWidget::kLayer), QList<QWidget*>{base});
    // Not blocking: no backdrop over the screen, the sign lies on the screen itself.
    EXPECT_EQ(base->parentWidget(), &screen);
    EXPECT_EQ(base->geometry(), QRect(870, 6, 30, 30));
    EXPECT_EQ(base->GetColour().alpha(), 0);
    EXPECT_EQ(sign->GetWarningImage()->GetPixmap().size(), QSize(30, 30));
    // Each sign shows its own picture.
    const QImage warning = cGraphicsFactory::Instance()->GetIcon(QSize(30, 30), "WARNING").toImage();
    const QImage information = cGraphicsFactory::Instance()->GetIcon(QSize(30, 30), "INFORMATION").toImage();
    ASSERT_NE(warning, information);
    EXPECT_EQ(sign->GetWarningImage()->GetPixmap().toImage().convertToFormat(warning.format()), warning);
    EXPECT_EQ(sign->GetNotificationImage()->GetPixmap().toImage().convertToFormat(information.format()), information);
    EXPECT_EQ(sign->GetNotificationImage()->pos(), QPoint(0, 0));

    state.NotificationReported();
    QSignalSpy asked(sign.get(), &cNotificationWidget::ShowHomeScreenRequested);
    QTest::mousePress(base, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    EXPECT_EQ(asked.count(), 1);
    // Looking is the panel's business: the touch clears nothing.
    EXPECT_TRUE(state.HasNewNotification());
    EXPECT_FALSE(base->isHidden());
    state.NotificationsChecked();
    EXPECT_TRUE(base->isHidden());

    sign.reset();
    EXPECT_TRUE(layout->LayerWidgets(cNotificationWidget::kLayer).isEmpty());
}

TEST_F(ShellFormsTest, NotificationSignIsScaled)
{
    ScaleBy(1.5);
    QWidget screen;
    screen.resize(1536, 1152);
    auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1536, 1152), &screen);
    cNotificationWidgetState state;
    cNotificationWidget sign(layout, nullptr, &state);
    EXPECT_EQ(sign.GetBaseWidget()->geometry(), QRect(1305, 9, 45, 45));
    EXPECT_EQ(sign.GetNotificationImage()->GetPixmap().size(), QSize(45, 45));
    // The main area starts at (117, 0) of the screen, scaled.
    EXPECT_EQ(cNotificationWidget::GeometryOverMainAreaForm(), QRect(1305 - 176, 9, 45, 45));
}

// A form of the main area sees the sign where the screen shows it, and a top
// row that keeps the reserve free on its right ends left of the sign.
TEST_F(ShellFormsTest, TheMainAreaSeesTheSignWhereTheScreenShowsIt)
{
    QWidget screen;
    screen.resize(1024, 768);
    auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &screen);
    cNotificationWidgetState state;
    cNotificationWidget sign(layout, nullptr, &state);
    const QRect overMainArea = cNotificationWidget::GeometryOverMainAreaForm();
    EXPECT_EQ(overMainArea, sign.GetBaseWidget()->geometry().translated(-117, 0));
    const int rowEnd = 790 - cNotificationWidget::MainAreaTopRowRightReserve();
    EXPECT_LT(rowEnd, overMainArea.left());
    EXPECT_GE(rowEnd, overMainArea.left() - 8);
}

TEST_F(ShellFormsTest, NoSelectionSplashShowsThePictureWithItsWords)
{
    cNoSelectionSplash splash(nullptr);
    const cNoSelectionSplash::sUi& ui = splash.GetUi();
    EXPECT_EQ(splash.size(), QSize(790, 600));
    const QPixmap picture = ui.mSplashImage->GetPixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(ui.mSplashImage->minimumSize(), picture.size());
    EXPECT_EQ(ui.mNoSelectionText->parentWidget(), ui.mSplashImage);
    EXPECT_EQ(ui.mNoSelectionText->geometry(), QRect(259, 380, 291, 41));
    EXPECT_EQ(ui.mNoSelectionText->GetText(), "No Channel Selected");

    splash.show();
    QCoreApplication::processEvents();
    // The picture starts 40 below the form's top.
    EXPECT_EQ(ui.mSplashImage->pos(), QPoint(0, 40));
}

TEST_F(ShellFormsTest, ImageFormShowsAPictureAtItsOwnSizeAndIgnoresNone)
{
    cImageForm form(nullptr);
    form.resize(1024, 768);
    QPixmap picture(300, 200);
    picture.fill(Qt::red);
    form.SetPixmap(picture);
    EXPECT_EQ(form.GetImageWidget()->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(form.GetPixmap().size(), QSize(300, 200));
    form.SetPixmap(QPixmap());
    EXPECT_EQ(form.GetPixmap().size(), QSize(300, 200));
}

} // namespace
