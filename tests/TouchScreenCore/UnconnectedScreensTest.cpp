// The touch screen's not-connected screens: the connection splashes, the
// lost-communications screen, the connection-failed screen with its table of
// failures and its pages, the hardware failure texts, and the driver that
// shows one of them at a time.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BackgroundScreens.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/ShowRecallSplashScreen.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"
#include "KRX/TouchScreen/Forms/Unconnected/ConnectionSplashScreens.h"
#include "KRX/TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "UnconnectedTestSupport.h"
#include "support/HeapTrimCounter.h"
#include "support/ProbeNetObject.h"

#include <QImage>
#include <QPixmapCache>
#include <QTest>

#include <cmath>

#include <memory>

namespace {

using UnconnectedScreensTest = cUnconnectedTest;

// Each case holds a factory instead of a form, so a splash is built and destroyed within its own
// loop pass. The comparison of the texts is exact: three splashes write "Please wait ..." with a
// blank before the dots, while the cancel form writes "Please wait..." without one.
TEST_F(UnconnectedScreensTest, SplashesShowTheirTwoLinesBelowTheMiddle)
{
    const struct {
        std::function<cSplashScreenBase*()> mMake;
        const char* mName;
        const char* mLine1;
        const char* mLine2;
    } cases[] = {
        {[] { return new cConnectingToSurfaceForm(nullptr); }, "cConnectingToSurfaceForm", "Connected to Surface",
         "Please wait ..."},
        {[] { return new cCancelConnectionForm(nullptr); }, "cCancelConnectionForm", "Connecting to MixRack",
         "Please wait..."},
        {[] { return new cConnectingToMixRackForm(nullptr); }, "cConnectingToMixRackForm", "Connected to MixRack",
         "Please wait ..."},
        {[] { return new cShowRecallSplashScreen(nullptr); }, "cShowRecallSplashScreen", "Show Recalling",
         "Please wait ..."},
    };
    for (const auto& c : cases) {
        std::unique_ptr<cSplashScreenBase> splash(c.mMake());
        EXPECT_EQ(splash->objectName(), c.mName);
        EXPECT_EQ(splash->GetLine1()->GetText(), c.mLine1);
        EXPECT_EQ(splash->GetLine2()->GetText(), c.mLine2);
        EXPECT_EQ(splash->GetLine1()->geometry(), QRect(312, 500, 400, 40)) << c.mName;
        EXPECT_EQ(splash->GetLine2()->geometry(), QRect(312, 540, 400, 40)) << c.mName;
        EXPECT_EQ(splash->GetBackground()->geometry(), QRect(0, 0, 1024, 768));
        EXPECT_FALSE(splash->GetBackground()->GetPixmap().isNull());
    }
    // The factor is set before the next form is built, because the expected sizes are those a form
    // takes at construction. At 2.0 the rectangle 312, 540, 400, 40 becomes 624, 1080, 800, 80.
    // ScaleBy also notes the change, so that TearDown puts the factor back to 1.0.
    ScaleBy(2.0);
    cConnectingToMixRackForm big(nullptr);
    EXPECT_EQ(big.GetLine2()->geometry(), QRect(624, 1080, 800, 80));
    EXPECT_EQ(big.GetBackground()->GetPixmap().size(), QSize(2048, 1536));
}

// Every splash shows the one picture read and scaled for its scale, with the
// pixels a splash read and scaled alone had.
TEST_F(UnconnectedScreensTest, SplashesShareOnePictureAtTheirScale)
{
    // Builds the reference without going through any splash: the picture is read from its path,
    // both sides are rounded to whole pixels and the smooth scaling is applied once. The
    // conversion to ARGB32 on both sides of the comparison keeps a difference in image format from
    // counting as a difference in pixels.
    const auto alone = [](double scale) {
        QImage picture(cSplashScreenBase::kSplashPicture);
        return picture
            .scaled(int(std::lround(picture.width() * scale)), int(std::lround(picture.height() * scale)),
                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    };
    // The second pass also shows that the picture kept for 1.0 is not handed out at 2.0, since the
    // reference of that pass has another size.
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        ScaleBy(scale);
        cConnectingToSurfaceForm connecting(nullptr);
        cCancelConnectionForm cancel(nullptr);
        cShowRecallSplashScreen recall(nullptr);
        const QPixmap shown = connecting.GetBackground()->GetPixmap();
        ASSERT_FALSE(shown.isNull());
        // Equal cache keys mean that the pixmaps share the same data. Two separate reads of the
        // file would give equal pixels but different keys, so comparing pixels alone would not
        // prove the sharing.
        EXPECT_EQ(cancel.GetBackground()->GetPixmap().cacheKey(), shown.cacheKey());
        EXPECT_EQ(recall.GetBackground()->GetPixmap().cacheKey(), shown.cacheKey());
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32), alone(scale));
    }
}

// A splash hidden holds no picture, and shows the same pixels again when
// shown; once the event loop is back with no splash holding the picture,
// the kept one goes too, while a splash made at once after another's end
// still shares it.
TEST_F(UnconnectedScreensTest, HiddenSplashesHoldNoPicture)
{
    // Starts with no picture left over from an earlier test, so that the keys compared below come
    // from reads made in this one.
    QPixmapCache::clear();
    Pump();
    // The reference is kept as a QImage, and the pixmap it came from is a temporary that ends with
    // this statement. The test therefore holds no pixmap of the splash while it checks who else
    // does.
    const QImage alone = cSplashScreenBase::ScaledSplashPicture(1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QWidget screen;
    screen.resize(1024, 768);
    auto* recall = new cShowRecallSplashScreen(&screen);
    // The parent screen has not been shown yet, so the splash was never visible when it is hidden
    // here. It has to let go of its picture in that state too.
    recall->hide();
    EXPECT_TRUE(recall->GetBackground()->GetPixmap().isNull());
    qint64 key = 0;
    {
        // A connection step: one splash goes and the next is made before
        // the loop is back.
        auto first = std::make_unique<cConnectingToSurfaceForm>(&screen);
        // The key is a plain number, so remembering it does not keep the picture alive the way a
        // copy of the pixmap would.
        key = first->GetBackground()->GetPixmap().cacheKey();
        // From here until the next form is built no splash holds the picture. It survives because
        // the event loop has not run in between, and the equal key below proves that it was not
        // read a second time.
        first.reset();
        cCancelConnectionForm next(&screen);
        Pump();
        EXPECT_EQ(next.GetBackground()->GetPixmap().cacheKey(), key);
    }
    // The second splash ended with the block and the recall splash is hidden, so this turn of the
    // loop finds no holder and the kept picture goes.
    Pump();
    // None holds it now: the next asks read it again.
    EXPECT_NE(cSplashScreenBase::ScaledSplashPicture(1.0).cacheKey(), key);
    // The screen is shown before the splash, since a child widget becomes visible only when its
    // parent is.
    screen.show();
    recall->show();
    // This copy outlives the hide below. It lets the test read the key of the picture the splash
    // had, after the splash itself has given it up.
    QPixmap shown = recall->GetBackground()->GetPixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(recall->GetBackground()->size(), QSize(1024, 768));
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32), alone);
    recall->hide();
    EXPECT_TRUE(recall->GetBackground()->GetPixmap().isNull());
    key = shown.cacheKey();
    // The test's own copy has to go before the loop runs, or the picture would still have a holder
    // and would not be released.
    shown = QPixmap();
    // The counter is made just before the loop turn that releases the picture, so the single trim
    // expected below belongs to that release and not to the steps above.
    cHeapTrimCounter trims;
    trims.PastTheGap();
    Pump();
    EXPECT_EQ(trims.mTrims, 1) << "the heap was not trimmed after the kept picture went";
    EXPECT_NE(cSplashScreenBase::ScaledSplashPicture(1.0).cacheKey(), key);
}

TEST_F(UnconnectedScreensTest, CancelConnectionTellsTheSurfaceOnce)
{
    // The probe stands in for the surface's identification object and records what is sent to it.
    // It is made before the surface connects, so that the identity is there to be found.
    cProbeNetObject identity("Surface Identification", 8, false);
    cSurfaceDiscoveryObjectBase* surface = ConnectSurface();
    ASSERT_NE(surface, nullptr);
    // The wait is limited to 20 ticks, so an identity that is never found fails at the assertion
    // below instead of hanging the test.
    for (int i = 0; i < 20 && !surface->IsIdentityFound(); ++i)
        Tick();
    ASSERT_TRUE(surface->IsIdentityFound());
    cCancelConnectionForm form(nullptr);
    // The button is a child of the background, so its position is relative to that widget. The
    // background starts at 0, 0, which makes the numbers screen positions as well: (1024 - 200) /
    // 2 = 412 across, and 590 is ten pixels under the second text line, which ends at 580.
    EXPECT_EQ(form.GetCancelButton()->parentWidget(), form.GetBackground());
    EXPECT_EQ(form.GetCancelButton()->geometry(), QRect(412, 590, 200, 30));
    EXPECT_EQ(form.GetCancelButton()->GetLabelText(), "Cancel Connection");
    // The signal is emitted directly in place of a touch. The second one comes before any message
    // has been pumped, so the form itself has to remember that it already asked.
    emit form.GetCancelButton()->Pressed();
    emit form.GetCancelButton()->Pressed();
    Pump();
    EXPECT_TRUE(form.IsCancelRequested());
    EXPECT_EQ(identity.ReceivedWithMethod(cSurfaceDiscoveryObjectBase::M_CANCEL_CONNECTION).size(), 1u);
    // DestroyObjects deletes this instance as well. Doing it here ends the surface while the
    // probe, a local of this test, still exists.
    cSurfaceDiscovery::DeleteInstance();
}

TEST_F(UnconnectedScreensTest, LostCommsKeepsEachLineInItsOwnRowAndItsPixelOffsets)
{
    for (double factor : {1.0, 2.0}) {
        if (factor != 1.0)
            ScaleBy(factor);
        cLostCommsForm form(false, false, true, nullptr);
        // Only the centre follows the factor: it is 512, 384 at 1.0 and 1024, 768 at 2.0. The
        // offsets and sizes in the rectangles below are the same pixel counts at both factors, so
        // the first line starts at 412, 279 and then at 924, 663, and is 200 by 30 both times.
        const int cx = int(1024 * factor) / 2, cy = int(768 * factor) / 2;
        ASSERT_EQ(form.GetLines().size(), 2);
        EXPECT_EQ(form.GetLines()[0]->GetText(), "Lost Communications");
        EXPECT_EQ(form.GetLines()[0]->geometry(), QRect(cx - 100, cy - 105, 200, 30));
        // Ninety pixels lower: the two rows between stay empty.
        EXPECT_EQ(form.GetLines()[1]->GetText(), "Lost communications to MixRack");
        EXPECT_EQ(form.GetLines()[1]->geometry(), QRect(cx - 100, cy - 15, 200, 30));
        // The two buttons mirror each other about the centre. Power Down ends at cx - 275 + 180 =
        // cx - 95 and Restart begins at cx + 95.
        EXPECT_EQ(form.GetPowerDownButton()->geometry(), QRect(cx - 275, cy + 285, 180, 30));
        EXPECT_EQ(form.GetRestartButton()->geometry(), QRect(cx + 95, cy + 285, 180, 30));
    }
    // With no flag set the heading is the one line left. The third flag alone added the MixRack
    // line above.
    cLostCommsForm bare(false, false, false, nullptr);
    EXPECT_EQ(bare.GetLines().size(), 1);
}

TEST_F(UnconnectedScreensTest, LostCommsPopupsOpenOnceAndYesDisablesBothButtons)
{
    // The form is made on the heap because it is handed to the holder; the test never deletes it
    // itself.
    auto* lost = new cLostCommsForm(true, true, true, nullptr);
    cFormHolder holder(eTouchScreenUnified, lost, QSize(1024, 768));
    cLostCommsForm& form = *lost;
    // The heading and one line for each of the three flags.
    EXPECT_EQ(form.GetLines().size(), 4);
    EXPECT_EQ(form.GetPowerDownPopup()->GetTitleLabel()->GetText(), "Power Down?");
    emit form.GetPowerDownButton()->Pressed();
    EXPECT_TRUE(form.GetPowerDownPopup()->IsDisplaying());
    // Closing the popup is not an answer. The question stays pending until a result reaches
    // ActionPopupResult, which is why the next press opens nothing.
    form.GetPowerDownPopup()->Close();
    // Still pending: a second press opens nothing.
    emit form.GetPowerDownButton()->Pressed();
    EXPECT_FALSE(form.GetPowerDownPopup()->IsDisplaying());
    // The answer is passed straight to the handler, as the popup would report it. No clears the
    // pending state, so the press after it opens the question again.
    form.ActionPopupResult(form.GetPowerDownPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    emit form.GetPowerDownButton()->Pressed();
    EXPECT_TRUE(form.GetPowerDownPopup()->IsDisplaying());
    EXPECT_TRUE(form.GetRestartButton()->isEnabled());
    // The Restart button was never pressed here, so the result is judged by the popup it comes
    // from. One Yes disables both buttons, which rules out a second request for the other action.
    form.ActionPopupResult(form.GetRestartPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(form.GetPowerDownButton()->isEnabled());
    EXPECT_FALSE(form.GetRestartButton()->isEnabled());
}

TEST_F(UnconnectedScreensTest, HardwareFailureTextsAndOnlyUnknownCodesAreLogged)
{
    // The position in the table is the code, so the order of the texts is part of the check: code
    // 5 is the surface processing board and code 7 the Mixer FPGA.
    const char* texts[] = {"Hardware okay", "Failed to connect to DSP board", "Failed to connect to left motor faders",
                           "Failed to connect to middle motor faders", "Failed to connect to right motor faders",
                           "Failed to connect to surface processing board", "Failed to connect to surface audio board",
                           "Failed to program Mixer FPGA", "Failed to program GigaVek FPGA",
                           "Failed to program CORVEX FPGA", "Failed to program audio slave FPGA",
                           "Failed to program DSP FX FPGA", "Failed to program routing FPGA", "Failed to program DSPs",
                           "USB audio link failure"};
    for (ULONG code = 0; code <= 14; ++code)
        EXPECT_EQ(cUnconnectedRootForm::GetErrorString(code), texts[code]);
    // Code 16 has a text of its own although 15, just below it, does not. The known codes are
    // therefore not one unbroken range.
    EXPECT_EQ(cUnconnectedRootForm::GetErrorString(16), "Hardware state unknown");
    // Checked after codes 0 to 14 and 16 have been asked for, so a count of zero shows that none
    // of them was logged.
    EXPECT_EQ(ErrorCount("Unhandled boot failure"), 0);
    AllowError("Unhandled boot failure");
    EXPECT_EQ(cUnconnectedRootForm::GetErrorString(15), "Unhandled boot failure");
    EXPECT_EQ(ErrorCount("Unhandled boot failure"), 1);
    // The count rises from 1 to 2, so the message is logged for every unhandled request and not
    // just for the first.
    EXPECT_EQ(cUnconnectedRootForm::GetErrorString(200), "Unhandled boot failure");
    EXPECT_EQ(ErrorCount("Unhandled boot failure"), 2);
}

TEST_F(UnconnectedScreensTest, EveryFailureSubTypeHasItsTitleStatesAndReach)
{
    cSurfaceDiscoveryObjectBase* surface = ConnectSurface();
    cStageBoxDiscoveryObjectBase* rack = ConnectMixRack();
    // Both messages are allowed before the unit types are stored, since the made-up names below
    // belong to no known unit.
    AllowError("unknown unit type");
    AllowError("no version");
    SetUnitType(surface, "OddSurface");
    SetUnitType(rack, "OddRack");
    // The two codes differ so that a mix-up of the units would show: 5 gives the surface
    // processing board text in row 2 and 7 gives the Mixer FPGA text in row 6.
    SetBootStatus(surface, 5);
    SetBootStatus(rack, 7);
    const char* C = "Connected";
    // The row number is the failure sub type. Reach is kept apart from the state text: a unit with
    // a hardware failure shows an error and is still reachable, and in rows 9 to 12 the surface
    // reports a fault of its link to the MixRack while both units stay reachable. A timeout or a
    // mismatch found by the touch screen itself makes that unit unreachable.
    const struct {
        const char* mTitle;
        const char* mSurface;
        bool mSurfaceReach;
        const char* mRack;
        bool mRackReach;
    } rows[] = {
        {"Unknown error", C, true, C, true},
        {"Connection to Surface failed", "Touchscreen connection to Surface timed out.", false, C, true},
        {"Surface hardware failure", "Failed to connect to surface processing board", true, C, true},
        {"Version mismatch with Surface", "Touchscreen Firmware mismatch with Surface.", false, C, true},
        {"Invalid Surface type", "Invalid Surface Unit Type: OddSurface", false, C, true},
        {"Connection to MixRack failed", C, true, "Touchscreen connection to MixRack timed out.", false},
        {"MixRack hardware failure", C, true, "Failed to program Mixer FPGA", true},
        {"Version mismatch with MixRack", C, true, "Touchscreen Firmware mismatch with MixRack.", false},
        {"Invalid MixRack type", C, true, "Invalid MixRack Unit Type: OddRack", false},
        {"Surface's connection to MixRack failed", "Surface reports connection to MixRack timed out.", true, C, true},
        {"MixRack hardware failure", "Surface reports MixRack Hardware Failure.", true, C, true},
        {"Version mismatch with MixRack", "Surface reports Firmware mismatch with MixRack.", true, C, true},
        {"Invalid MixRack type", "Surface reports Invalid MixRack Unit Type.", true, C, true},
        {"Connection canceled", C, true, "Connection Canceled", false},
        {"Unknown error", C, true, C, true},
    };
    // Sub types 0 and 14 stand at the two ends of the named failures and both fall back to
    // "Unknown error" with both units connected.
    for (int subType = 0; subType < 15; ++subType) {
        const auto view = cUnconnectedRootForm::DescribeFailure(subType, surface, rack);
        EXPECT_EQ(view.mTitle, rows[subType].mTitle) << subType;
        EXPECT_EQ(view.mSurfaceState, rows[subType].mSurface) << subType;
        EXPECT_EQ(view.mSurfaceReachable, rows[subType].mSurfaceReach) << subType;
        EXPECT_EQ(view.mMixRackState, rows[subType].mRack) << subType;
        EXPECT_EQ(view.mMixRackReachable, rows[subType].mRackReach) << subType;
    }
    // Without discovery objects neither unit is connected, whatever the report.
    const auto alone = cUnconnectedRootForm::DescribeFailure(6, nullptr, nullptr);
    // The title comes from the sub type alone, so it is right even with no units. The states do
    // not: row 6 above gives a connected surface and a reachable MixRack for the same sub type.
    EXPECT_EQ(alone.mTitle, "MixRack hardware failure");
    EXPECT_EQ(alone.mSurfaceState, "Not Connected");
    EXPECT_EQ(alone.mMixRackState, "Not Connected");
    EXPECT_FALSE(alone.mSurfaceReachable || alone.mMixRackReachable);
}

// Adds to the shared fixture what the connection-failed screen and its pages need: the event log's
// link failure is allowed, and a surface can be brought to the point where its firmware has been
// checked.
class UnconnectedRootFormTest : public cUnconnectedTest
{
protected:
    void SetUp() override
    {
        cUnconnectedTest::SetUp();
        AllowError("Attempting to link EventLogAggregator");
    }
    // Gives a surface whose reported version, V1.30, is the one the failed screen shows as its
    // own. The version is part of the unit type text, so that text is stored before the check
    // runs, and the pump lets the outcome arrive before a form is built.
    cSurfaceDiscoveryObjectBase* AcceptedSurface()
    {
        cSurfaceDiscoveryObjectBase* surface = ConnectSurface();
        SetUnitType(surface, "KRXLindaroSurface V1.30");
        surface->CheckFirmwareVersion();
        Pump();
        return surface;
    }
};

TEST_F(UnconnectedRootFormTest, ButtonsFollowTheSubTypeAndTheUnitsThatExist)
{
    {
        // No unit has been connected yet, so this form is built without any discovery object. The
        // block ends it before the units below are made.
        cUnconnectedRootForm form(TSCFST_INVALID_STATE, nullptr);
        EXPECT_EQ(form.GetTitle()->GetText(), "Unknown error");
        EXPECT_EQ(form.GetVersionLine()->GetText(), "V1.30 - Rev. 27648");
        EXPECT_EQ(form.GetValue(1)->GetText(), "Not Connected");
        // The form is never shown, so isVisible would be false for all its buttons. isHidden tells
        // whether the button itself was hidden.
        EXPECT_TRUE(form.GetChooseSurfaceButton()->isHidden());
        EXPECT_TRUE(form.GetChooseMixRackButton()->isHidden());
        // Nothing reachable: no network objects and no Network Settings.
        EXPECT_TRUE(form.GetNetworkSettingsButton()->isHidden());
        EXPECT_FALSE(form.HasSurfaceNetworkObjects() || form.HasMixRackNetworkObjects());
        EXPECT_FALSE(form.GetChangeUserButton()->isEnabled());
        EXPECT_FALSE(form.GetHelpButton()->isEnabled());
        // The button is centred, (1024 - 180) / 2 = 422. The power buttons below stand where the
        // lost-communications screen has them at factor 1.0: 512 - 275 = 237, 512 + 95 = 607 and
        // 384 + 285 = 669.
        EXPECT_EQ(form.GetDiagnosticsButton()->geometry(), QRect(422, 589, 180, 30));
        EXPECT_EQ(form.GetPowerDownButton()->geometry(), QRect(237, 669, 180, 30));
        EXPECT_EQ(form.GetRestartButton()->geometry(), QRect(607, 669, 180, 30));
    }
    AcceptedSurface();
    ConnectMixRack();
    Pump();
    {
        // Sub type 1 leaves the surface unreachable and the MixRack reachable, although both
        // discovery objects exist. The network objects follow the reach and not the mere existence
        // of a unit.
        cUnconnectedRootForm failed(TSCFST_SURFACE_CONNECTION_TIMEOUT, nullptr);
        EXPECT_FALSE(failed.GetChooseMixRackButton()->isHidden());
        EXPECT_FALSE(failed.GetNetworkSettingsButton()->isHidden());
        // The surface timed out: only the mix rack's pair is made.
        EXPECT_FALSE(failed.HasSurfaceNetworkObjects());
        EXPECT_TRUE(failed.HasMixRackNetworkObjects());
    }
    // A hardware failure leaves both units reachable, so both pairs are made, and choosing another
    // MixRack is not offered.
    cUnconnectedRootForm hardware(TSCFST_SURFACE_HARDWARE_FAILURE, nullptr);
    EXPECT_TRUE(hardware.GetChooseMixRackButton()->isHidden());
    EXPECT_TRUE(hardware.HasSurfaceNetworkObjects() && hardware.HasMixRackNetworkObjects());
    EXPECT_EQ(hardware.GetValue(0)->GetText(), "");
}

TEST_F(UnconnectedRootFormTest, SubFormsAreMadeOnceAndBackOnlyHidesThem)
{
    cUnconnectedRootForm form(TSCFST_INVALID_STATE, nullptr);
    // The handler is called directly, and the page is made on this first call.
    form.FirmwareVersionsPressed();
    cUnconnectedSubForm* firmware = form.GetFirmwareSubForm();
    ASSERT_NE(firmware, nullptr);
    EXPECT_EQ(firmware->objectName(), "cUnconnectedSubForm Firmware");
    EXPECT_TRUE(qobject_cast<cFirmwareUpdateForm*>(firmware->GetContent()));
    // The page is 770 wide and centred, which puts it at x = 127.
    EXPECT_EQ(firmware->GetContent()->pos(), QPoint((1024 - 770) / 2, 60));
    // The root form is not shown in this test, so visibility is asked relative to it.
    EXPECT_TRUE(firmware->isVisibleTo(&form));
    emit firmware->GetBackButton()->Released();
    EXPECT_FALSE(firmware->isVisibleTo(&form));
    form.FirmwareVersionsPressed();
    // The same pointer shows that Back kept the page and that the second press showed it again
    // instead of building another.
    EXPECT_EQ(form.GetFirmwareSubForm(), firmware);
    EXPECT_TRUE(firmware->isVisibleTo(&form));
    form.EventLogsPressed();
    ASSERT_NE(form.GetDiagnosticsSubForm(), nullptr);
    EXPECT_TRUE(qobject_cast<cEventLogForm*>(form.GetDiagnosticsSubForm()->GetContent()));
    EXPECT_EQ(form.GetDiagnosticsSubForm()->GetTitle()->GetText(), "Diagnostics");
}

TEST_F(UnconnectedRootFormTest, NetworkSettingsShowsThePairsThatExist)
{
    {
        cUnconnectedRootForm nothing(TSCFST_INVALID_STATE, nullptr);
        // With no pair of network objects the handler logs this error and makes no page, so the
        // getter stays null.
        ExpectError("No valid network settings managers");
        nothing.NetworkSettingsPressed();
        EXPECT_EQ(nothing.GetNetworkSettingsSubForm(), nullptr);
    }
    // The units only have to exist here. Neither is given a unit type or a firmware check, and
    // with the invalid state sub type both still count as reachable.
    ConnectSurface();
    ConnectMixRack();
    Pump();
    {
        cUnconnectedRootForm both(TSCFST_INVALID_STATE, nullptr);
        both.NetworkSettingsPressed();
        // One page carries both units. The surface comes first and is named by the sub form's
        // title, and the MixRack comes second under a heading inside the page.
        auto* page = qobject_cast<cNetworkFormParent*>(both.GetNetworkSettingsSubForm()->GetContent());
        ASSERT_NE(page, nullptr);
        EXPECT_NE(page->GetNetworkForm(), nullptr);
        EXPECT_NE(page->GetSecondNetworkForm(), nullptr);
        ASSERT_NE(page->GetHeading(), nullptr);
        EXPECT_EQ(page->GetHeading()->GetText(), "MixRack Network Settings");
        EXPECT_EQ(both.GetNetworkSettingsSubForm()->GetTitle()->GetText(), "Surface Network Settings");
    }
    // The surface timed out: the mix rack's page alone, under its own title.
    cUnconnectedRootForm rackOnly(TSCFST_SURFACE_CONNECTION_TIMEOUT, nullptr);
    rackOnly.NetworkSettingsPressed();
    auto* page = qobject_cast<cNetworkFormParent*>(rackOnly.GetNetworkSettingsSubForm()->GetContent());
    ASSERT_NE(page, nullptr);
    // With one pair left, the MixRack moves into the first form's place and the second stays null.
    // The title has to change with it, or the page would name the wrong unit.
    EXPECT_NE(page->GetNetworkForm(), nullptr);
    EXPECT_EQ(page->GetSecondNetworkForm(), nullptr);
    EXPECT_EQ(rackOnly.GetNetworkSettingsSubForm()->GetTitle()->GetText(), "MixRack Network Settings");
}

TEST_F(UnconnectedRootFormTest, YesDisablesSevenButtonsAndKeepsDiagnosticsAndHelp)
{
    AcceptedSurface();
    auto* root = new cUnconnectedRootForm(TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED, nullptr);
    cFormHolder holder(eTouchScreenUnified, root, QSize(1024, 768));
    cUnconnectedRootForm& form = *root;
    // No lets the question be asked again; each power button asks its own.
    for (auto button : {&cUnconnectedRootForm::GetRestartButton, &cUnconnectedRootForm::GetPowerDownButton}) {
        // The loop runs over pointers to the getters, so the same steps test both buttons. The
        // popup is picked to match the getter, which shows that each button opens its own
        // question.
        cPopupMessage* popup = button == &cUnconnectedRootForm::GetRestartButton ? form.GetRestartPopup()
                                                                                 : form.GetPowerDownPopup();
        emit (form.*button)()->Pressed();
        ASSERT_TRUE(popup->IsDisplaying());
        popup->Close();
        form.ActionPopupResult(popup, MESSAGE_RESULT_NEGATIVE_ACTION);
        emit (form.*button)()->Pressed();
        EXPECT_TRUE(popup->IsDisplaying());
        popup->Close();
        // The second question is answered too, so that none is pending when the next pass, or the
        // press after the loop, begins.
        form.ActionPopupResult(popup, MESSAGE_RESULT_NEGATIVE_ACTION);
        EXPECT_TRUE(form.GetChooseMixRackButton()->isEnabled());
    }
    emit form.GetRestartButton()->Pressed();
    EXPECT_TRUE(form.GetRestartPopup()->IsDisplaying());
    form.ActionPopupResult(form.GetRestartPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    for (cSwitchWidget* b : {form.GetPowerDownButton(), form.GetRestartButton(), form.GetChooseSurfaceButton(),
                             form.GetChooseMixRackButton(), form.GetNetworkSettingsButton(), form.GetFirmwareButton(),
                             form.GetChangeUserButton()})
        EXPECT_FALSE(b->isEnabled()) << b->GetLabelText().toStdString();
    EXPECT_TRUE(form.GetDiagnosticsButton()->isEnabled());
    // Help is also disabled on the newly built form in
    // ButtonsFollowTheSubTypeAndTheUnitsThatExist.
    EXPECT_FALSE(form.GetHelpButton()->isEnabled());
}

TEST_F(UnconnectedRootFormTest, DriverHostsOneFreshScreenAtATime)
{
    cUnconnectedDisplayDriver driver(eTouchScreenUnified, nullptr, nullptr);
    EXPECT_EQ(driver.size(), QSize(1024, 768));
    EXPECT_EQ(driver.GetScaleMode(), cImageWidget::STRETCHED);
    EXPECT_TRUE(driver.testAttribute(Qt::WA_OpaquePaintEvent));
    // Deleting with no form present changes nothing, and the driver still reports no screen.
    driver.DeleteCurrentForm();
    EXPECT_EQ(driver.GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_NONE);
    // The order of the cases matters for the sub type. The failed screen sets it to 8, and the
    // lost-communications screen after it has to bring it back to 0.
    const struct {
        std::function<void()> mShow;
        const char* mHolder;
        cUnconnectedDisplayDriver::eScreenKind mKind;
        int mSubType;
    } cases[] = {
        {[&] { driver.ShowConnectingToSurfaceScreen(); }, "mConnectingToSurfaceFormHolder",
         cUnconnectedDisplayDriver::SCREEN_CONNECTING_TO_SURFACE, 0},
        {[&] { driver.ShowCancelConnectionScreen(); }, "mCancelConnectionFormHolder",
         cUnconnectedDisplayDriver::SCREEN_CANCEL_CONNECTION, 0},
        {[&] { driver.ShowConnectingToMixRackScreen(); }, "mConnectingToMixRackFormHolder",
         cUnconnectedDisplayDriver::SCREEN_CONNECTING_TO_MIX_RACK, 0},
        {[&] { driver.ShowConnectionFailedScreen(TSCFST_STAGEBOX_UNIT_TYPE_INVALID); }, "mUnconnectedRootForm",
         cUnconnectedDisplayDriver::SCREEN_CONNECTION_FAILED, 8},
        {[&] { driver.ShowLostCommsScreen(false, true, false); }, "mLostCommsFormHolder",
         cUnconnectedDisplayDriver::SCREEN_LOST_COMMS, 0},
    };
    for (const auto& c : cases) {
        c.mShow();
        ASSERT_NE(driver.GetCurrentHolder(), nullptr);
        EXPECT_EQ(driver.GetCurrentHolder()->objectName(), c.mHolder);
        EXPECT_EQ(driver.GetCurrentHolder()->parentWidget(), &driver);
        EXPECT_EQ(driver.GetCurrentScreen(), c.mKind);
        EXPECT_EQ(driver.GetCurrentSubType(), c.mSubType);
        // The event loop does not run between the cases, so a count of one shows that the previous
        // holder is deleted at once and not left for later. Only direct children are counted.
        EXPECT_EQ(driver.findChildren<cFormHolder*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }
    // The same screen again is a new form: a pending popup of the old one goes.
    auto* lost = qobject_cast<cLostCommsForm*>(driver.GetCurrentForm());
    emit lost->GetRestartButton()->Pressed();
    // The QPointer turns null when the form is destroyed, so the test can ask about the old form
    // without touching freed memory.
    QPointer<cLostCommsForm> old(lost);
    driver.ShowLostCommsScreen(false, true, false);
    EXPECT_TRUE(old.isNull());
    auto* fresh = qobject_cast<cLostCommsForm*>(driver.GetCurrentForm());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->GetRestartPopup()->IsDisplaying());
    // The screen says which link went.
    auto lines = [&driver] {
        // The form is fetched from the driver on every call, because each Show replaces it and a
        // pointer kept from before would dangle.
        QStringList texts;
        for (cTextDisplay* line : qobject_cast<cLostCommsForm*>(driver.GetCurrentForm())->GetLines())
            texts << line->GetText();
        return texts;
    };
    // The second flag gives the surface line. The first gives the line the surface reports and the
    // third the MixRack line, and they appear in the order of the flags, under the heading.
    EXPECT_EQ(lines(), (QStringList{"Lost Communications", "Lost communications to Surface"}));
    driver.ShowLostCommsScreen(true, false, true);
    EXPECT_EQ(lines(), (QStringList{"Lost Communications", "Surface reports lost communications",
                                    "Lost communications to MixRack"}));
}

// The background goes with the driver, which the interface replaces: no
// cache keeps it, and it shows the file's own pixels.
TEST_F(UnconnectedRootFormTest, DriverBackgroundGoesWithTheDriver)
{
    // Empties Qt's cache so that a background read by an earlier test cannot be found there.
    QPixmapCache::clear();
    qint64 shownKey = 0;
    {
        cUnconnectedDisplayDriver driver(eTouchScreenUnified, nullptr, nullptr);
        // This copy shares the driver's pixmap, so it is kept inside the block and goes together
        // with the driver. Only the key leaves the block.
        const QPixmap shown = driver.GetPixmap();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                  QImage(BACKGROUND_MAIN).convertToFormat(QImage::Format_ARGB32));
        shownKey = shown.cacheKey();
    }
    // A pixmap read through the cache after the driver is gone would be the
    // driver's own, still held.
    EXPECT_NE(QPixmap(BACKGROUND_MAIN).cacheKey(), shownKey);
}

TEST_F(UnconnectedRootFormTest, DriverTruncatesAndHoldersRound)
{
    // At 1.32 the screen is 1351.68 by 1013.76. The driver cuts the fractions off and gets 1351 by
    // 1013, while the holder rounds and gets 1352 by 1014, one pixel more each way than the driver
    // it sits in.
    ScaleBy(1.32);
    cUnconnectedDisplayDriver driver(eTouchScreenUnified, nullptr, nullptr);
    EXPECT_EQ(driver.size(), QSize(1351, 1013));
    driver.ShowConnectingToSurfaceScreen();
    EXPECT_EQ(driver.GetCurrentHolder()->size(), QSize(1352, 1014));
}

} // namespace
