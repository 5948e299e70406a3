// The connection, home and lock screens as the display shows them, captured
// from the X server's root window beside the test binary for a look: the
// failure screen of a mix rack of the wrong type with its diagnostics page,
// the home panel with its logo and four lines, and the lock picture.
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/TouchScreen/Core/SystemInfoPanelUi.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/SurfaceLockForm.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "UnconnectedTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

// Shows real windows on the display, grabs the whole screen and checks landmarks by counting
// colours, with no stored reference pictures. Capture puts the window at the screen's origin, so
// coordinates inside the window can be used directly in the picture. Near then counts pixels close
// to a known colour, and Colours counts distinct ones to tell drawn text or artwork from a blank
// area. The failure screen's test also clicks through to the diagnostics page and captures the
// same driver a second time.
class ConnectionScreensMilestoneTest : public cUnconnectedTest
{
protected:
    // The root window once the widget has been drawn, saved beside the binary.
    QImage Capture(QWidget& window, const QString& name)
    {
        window.move(0, 0);
        window.show();
        // Waits up to five seconds for the window system to expose the window, then handles
        // pending events so that painting can finish before the grab. A timeout fails the test,
        // but the picture is still taken and saved.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
        QCoreApplication::processEvents();
        // Window 0 means the whole screen, so the picture holds what the display shows and not
        // just this widget's own drawing.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = QCoreApplication::applicationDirPath() + "/TouchScreen" + name + ".png";
        screen.save(path);
        std::printf("Milestone capture: %s\n", qPrintable(path));
        return screen;
    }
    // All three channels have to be within the tolerance: for a red of 20 and a tolerance of 2,
    // values from 18 to 22 pass. The area is clipped to the picture, so parts outside it add
    // nothing.
    static int Near(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 6)
    {
        int count = 0;
        const QRect r = area.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c(image.pixel(x, y));
                count += qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance &&
                         qAbs(c.blue() - colour.blue()) <= tolerance;
            }
        return count;
    }
    // Distinct colours in an area: text and pictures have many, a blank area one or two.
    static int Colours(const QImage& image, const QRect& area)
    {
        // A flat area gives one colour, while smoothed text adds blends of ink and ground. That is
        // why the checks below ask for more than 3 or 4 colours.
        QSet<QRgb> seen;
        const QRect r = area.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                seen.insert(image.pixel(x, y));
        return seen.size();
    }
};

TEST_F(ConnectionScreensMilestoneTest, AMixRackOfTheWrongTypeShowsItsFailureScreenAndTheDiagnostics)
{
    AllowError("unknown unit type");
    AllowError("no version");
    AllowError("Attempting to link EventLogAggregator");
    cStageBoxDiscoveryObjectBase* rack = ConnectMixRack();
    SetUnitType(rack, "abc");
    ConnectSurface();
    cUnconnectedDisplayDriver driver(eTouchScreenUnified, nullptr, nullptr);
    // The rack's type has to be set before this call, because the fifth value on the screen is
    // expected to quote it as "abc".
    driver.ShowConnectionFailedScreen(TSCFST_STAGEBOX_UNIT_TYPE_INVALID);
    // The form is fetched after the failure screen is requested, since the cast gives null for a
    // form of another class and the test stops there.
    auto* root = qobject_cast<cUnconnectedRootForm*>(driver.GetCurrentForm());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTitle()->GetText(), "Invalid MixRack type");
    EXPECT_EQ(root->GetValue(4)->GetText(), "Invalid MixRack Unit Type: abc");
    const QImage screen = Capture(driver, "ConnectionFailed");
    const QRect whole(0, 0, 1024, 768);
    // The failure panel covers the driver's background: none of the
    // background picture's darkest or lightest rows shows inside.
    EXPECT_EQ(Near(screen, QRect(100, 5, 824, 3), QColor(34, 38, 46), 2), 0);
    // None of the strip's 824 by 3 pixels, 2472 in all, may come within 2 of this background
    // colour.
    EXPECT_EQ(Near(screen, QRect(100, 760, 824, 3), QColor(12, 14, 18), 2), 0);
    EXPECT_GT(Colours(screen, root->GetTitle()->geometry()), 4) << "the title is drawn";
    EXPECT_GT(Colours(screen, root->GetValue(4)->geometry()), 4) << "the mix rack's state is drawn";
    EXPECT_GT(Colours(screen, root->GetDiagnosticsButton()->geometry()), 4);
    EXPECT_GT(Colours(screen, whole), 20) << "not blank";

    // The click goes to the button's centre in its own coordinates, and the sub form is expected
    // as soon as the call returns.
    QTest::mouseClick(root->GetDiagnosticsButton(), Qt::LeftButton, Qt::NoModifier,
                      root->GetDiagnosticsButton()->rect().center());
    ASSERT_NE(root->GetDiagnosticsSubForm(), nullptr);
    EXPECT_TRUE(qobject_cast<cEventLogForm*>(root->GetDiagnosticsSubForm()->GetContent()));
    EXPECT_TRUE(root->GetDiagnosticsSubForm()->isVisible());
    const QImage diagnostics = Capture(driver, "Diagnostics");
    EXPECT_GT(Colours(diagnostics, root->GetDiagnosticsSubForm()->GetTitle()->geometry()), 4);
}

TEST_F(ConnectionScreensMilestoneTest, HomeShowsTheLogoAndItsFourLines)
{
    auto* panel = new cSystemInfoPanel(nullptr);
    cFormHolder holder(eTouchScreenUnified, panel, QSize(780, 554));
    const QImage screen = Capture(holder, "Home");
    Ui_cSystemInfoPanel* ui = panel->GetUi();
    // The logo's place is mapped to the holder, which is the window that Capture moves to the
    // screen's origin.
    const QRect logo(ui->mKRXLogo->mapTo(&holder, QPoint(0, 0)), ui->mKRXLogo->size());
    EXPECT_GT(Colours(screen, logo), 4) << "the logo is drawn";
    for (cTextDisplay* label : {ui->mFirmwareVersionLabel, ui->mCurrentUserLabel, ui->mLastShowLabel,
                                ui->mLastSceneLabel, ui->mFirmwareVersionText}) {
        const QRect at(label->mapTo(&holder, QPoint(0, 0)), label->size());
        // At least four colours are needed here. The label's text is the failure message, so it
        // tells which of the five widgets was blank.
        EXPECT_GT(Colours(screen, at), 3) << label->GetText().toStdString();
    }
}

TEST_F(ConnectionScreensMilestoneTest, TheLockPictureHasItsGroundAtTheCornersAndThePadlockAboveTheButton)
{
    cSurfaceLockForm form(eTouchScreenUnified, nullptr);
    // The corner points below rely on this size: 1021 and 765 lie two pixels in from the last
    // column, 1023, and the last row, 767.
    form.resize(1024, 768);
    const QImage screen = Capture(form, "Lock");
    const QColor ground(20, 22, 26), yellow(249, 237, 50);
    // A one pixel area makes Near return 0 or 1, so 1 means that this very pixel has the ground
    // colour.
    for (QPoint corner : {QPoint(2, 2), QPoint(1021, 2), QPoint(2, 765), QPoint(1021, 765)})
        EXPECT_EQ(Near(screen, QRect(corner, QSize(1, 1)), ground, 2), 1) << corner.x() << "," << corner.y();
    const QRect button = form.GetUi()->mUnlockButton->geometry();
    // The searched band ends ten rows above the button: with its top at 600, rows 480 to 589 are
    // counted. More than 2000 yellow pixels must be found there, so a few stray ones are not
    // enough.
    EXPECT_GT(Near(screen, QRect(button.left(), button.top() - 120, button.width(), 110), yellow, 4), 2000);
    EXPECT_GT(Colours(screen, button), 4) << "the button is drawn";
}

} // namespace
