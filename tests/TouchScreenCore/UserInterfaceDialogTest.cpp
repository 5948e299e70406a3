// The touch-screen dialog: what each kind of screen builds and where, the
// login before the interface, the main area following the screen-select
// state and the channel selection, help, show recall and a lost connection,
// and the notices the interface's managers ask for on the screen's popup.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneUpdateKeyServices.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/BackgroundScreens.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXQtGUIComponents/HelpViewer.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/NotificationPopupWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/TouchScreen/Forms/HomeScreen.h"
#include "UnconnectedTestSupport.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UITalkbackNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QtGUIComponents/QZNetDrivers/FPSWidget.h"
#include "QtGUIComponents/QZNetDrivers/OverlayLayerHost.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/TouchScreen/Core/UtilityWestMenuHandlers.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/TouchScreen/Forms/LanguageSetupForm.h"
#include "KRX/TouchScreen/Forms/SceneConfirmationPopupsForm.h"
#include "KRX/TouchScreen/Forms/UpdateSceneSafesFormPopup.h"
#include "KRX/TouchScreen/Forms/NotificationWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "KRX/TouchScreen/Forms/ShowRecallSplashScreen.h"
#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"
#include "KRX/TouchScreen/Forms/UtilitySetupForm.h"
#include "KRX/TouchScreen/Forms/WestProcessingForm.h"
#include "KeyboardTestSupport.h"
#include "support/ProbeNetObject.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/DebugLineCatcher.h"

#include <QUrl>
#include <QDateTime>
#include <QRegularExpression>
#include <QSettings>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QPropertyAnimation>
#include <QPointer>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {

class UserInterfaceDialogTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        // The surface's and mix rack's objects the forms link to are not here.
        AllowAbsentPeers();
        // The I/O screen's pictures are painted on QML's loading thread: one
        // still loading when a test ends finds the factory gone.
        AllowError("No graphics factory installed");
        QDir().mkpath(QFileInfo(cFileLocations::ExternalAppTypePath()).path());
        mPeers = std::make_unique<sHolderPeersStandIn>();
    }
    void TearDown() override
    {
        if (mScaled) {
            cScreenScaling::ResetForTests();
            cScreenScaling::SetScalingFactor(1.0);
            cScreenScaling::ResetForTests();
        }
        cKeyboardTestOn<cQZNetTest>::TearDown();
    }
    void DestroyObjects() override
    {
        mDialog.reset();
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
    }
    // The holder, with a user logged in or nobody.
    void StartHolder(bool loggedIn)
    {
        if (loggedIn)
            mPeers->mManagerPeers.mUserIdentification.SetParameter(0x1000, Word(0), false);
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        LinkAll();
        Pump();
    }
    cUserInterfaceDialog* Start(eTouchScreenType type, bool loggedIn = true)
    {
        StartHolder(loggedIn);
        mDialog = std::make_unique<cUserInterfaceDialog>(type, nullptr);
        mDialog->InitialEnquiryComplete();
        Pump();
        DropLinks();
        return mDialog.get();
    }
    void AllowAbsentPeers()
    {
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
    }
    // The peers of the busy status client and the surface's keys are not
    // here: their links, some waiting for values, are dropped.
    void DropLinks()
    {
        Tick(3);
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Pump();
    }
    static bool WriteExternalAppType(const QByteArray& text)
    {
        QFile file(cFileLocations::ExternalAppTypePath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    }
    cUIManagerHolder* Holder() { return cUIManagerHolder::Instance(); }
    cFormHolder* At(eFormPosition position) { return mDialog->GetFormAt(position); }
    cFormHolder* HolderOf(eTFTSwitchStates state)
    {
        cMenuHandlerBase* handler = mDialog->GetMenuHandlerForState(state);
        return handler ? handler->GetCurrentForm() : nullptr;
    }
    cChannel* Input(UBYTE number) { return Holder()->GetChannelManager()->GetChannel(eInputChannelStrip, number); }
    static QStringList ClassNames(const QList<cMenuHandlerBase*>& handlers)
    {
        QStringList names;
        for (cMenuHandlerBase* handler : handlers)
            names << handler->metaObject()->className();
        return names;
    }

    std::unique_ptr<sHolderPeersStandIn> mPeers;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    bool mScaled = false;
};

TEST_F(UserInterfaceDialogTest, EachScreenTypeHasItsTitleAndFirstState)
{
    struct sCase {
        int type;
        const char* title;
        eTFTSwitchStates state;
        const char* error;
    };
    const sCase cases[] = {
        {0, "Vorda Firmware UI - Processing", TFT_SWITCH_PROCESSING, nullptr},
        {1, "Vorda Firmware UI - Settings", TFT_SWITCH_HOME, nullptr},
        {2, "Vorda Firmware UI - Unified", TFT_SWITCH_PROCESSING, nullptr},
        // No external application file: type 0, the Meters state.
        {3, "Vorda Firmware UI - External", TFT_SWITCH_METERS, "Could not open file"},
        {7, "Vorda Firmware UI", TFT_SWITCH_PROCESSING, "Unhandled TouchScreenType: 7"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.type);
        if (c.error)
            ExpectError(c.error);
        cUserInterfaceDialog dialog(eTouchScreenType(c.type), nullptr);
        EXPECT_EQ(dialog.windowTitle(), c.title);
        EXPECT_EQ(dialog.GetCurrentTFTState(), c.state);
        EXPECT_EQ(dialog.GetHomeSwitchDriver() != nullptr, c.type == 1 || c.type == 2);
        VerifyAndClearErrors();
        AllowAbsentPeers();
    }
}

// The main screen that the profile enquiry's completion builds waits while
// it is held: the not-connected screens stay until the last hold ends, which
// builds it once; a hold that ends with nothing due builds nothing.
TEST_F(UserInterfaceDialogTest, AHeldMainScreenIsBuiltOnceWhenTheLastHoldEnds)
{
    StartHolder(true);
    mDialog = std::make_unique<cUserInterfaceDialog>(eTouchScreenUnified, nullptr);
    QSignalSpy built(mDialog.get(), &cUserInterfaceDialog::MainWidgetCreated);
    mDialog->HoldMainScreen();
    mDialog->ReleaseMainScreen();
    EXPECT_FALSE(mDialog->IsMainScreenHeld());
    EXPECT_EQ(built.count(), 0);
    mDialog->HoldMainScreen();
    mDialog->HoldMainScreen();
    mDialog->InitialEnquiryComplete();
    Pump();
    EXPECT_EQ(mDialog->GetMainWidget(), nullptr);
    EXPECT_NE(mDialog->GetUnconnectedDisplayDriver(), nullptr);
    mDialog->ReleaseMainScreen();
    EXPECT_TRUE(mDialog->IsMainScreenHeld());
    EXPECT_EQ(mDialog->GetMainWidget(), nullptr);
    mDialog->ReleaseMainScreen();
    EXPECT_FALSE(mDialog->IsMainScreenHeld());
    ASSERT_NE(mDialog->GetMainWidget(), nullptr);
    EXPECT_EQ(mDialog->GetUnconnectedDisplayDriver(), nullptr);
    EXPECT_EQ(built.count(), 1);
    mDialog->ReleaseMainScreen();
    mDialog->UserProfileInquiryComplete();
    Pump();
    EXPECT_EQ(built.count(), 1);
    DropLinks();
}

// A restart's show recall can start while the main screen is still held back
// (until the window's first frame): the screen is then built once, by the
// recall's end, not once by the released hold and again by the recall, which
// left two sets of the dialog's forms on the network under the same names.
TEST_F(UserInterfaceDialogTest, ARecallStartedWhileTheMainScreenIsHeldBuildsItOnce)
{
    AllowError("No mix rack to read the mixer configuration from");
    AllowAbsentPeers();
    StartHolder(true);
    mDialog = std::make_unique<cUserInterfaceDialog>(eTouchScreenUnified, nullptr);
    QSignalSpy built(mDialog.get(), &cUserInterfaceDialog::MainWidgetCreated);
    mDialog->HoldMainScreen();
    mDialog->InitialEnquiryComplete();
    Pump();
    DropLinks();
    ASSERT_EQ(mDialog->GetMainWidget(), nullptr);

    mDialog->NewMixerConfiguration(true, false);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mDialog->IsShowRecallInProgress());
    mDialog->ReleaseMainScreen();
    Pump();
    EXPECT_EQ(built.count(), 0) << "left to the recall's end";
    EXPECT_EQ(mDialog->GetUnconnectedDisplayDriver(), nullptr);

    mDialog->RecallShowComplete();
    Pump();
    EXPECT_FALSE(mDialog->IsShowRecallInProgress());
    ASSERT_NE(mDialog->GetMainWidget(), nullptr);
    EXPECT_EQ(built.count(), 1);
    EXPECT_EQ(mDialog->findChildren<cImageWidget*>("mMainWidget").size(), 1);
    DropLinks();
}

TEST_F(UserInterfaceDialogTest, TheExternalApplicationFileChoosesTheState)
{
    struct sCase {
        QByteArray file;
        eTFTSwitchStates state;
        const char* error;
    };
    const sCase cases[] = {
        {QByteArray("3\0junk", 6), TFT_SWITCH_SCENES, nullptr},
        {"8", TFT_SWITCH_ROUTING, nullptr},
        {"none", TFT_SWITCH_METERS, nullptr},
        {"12", TFT_SWITCH_PROCESSING, "Unknown External App type 12"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.file.constData());
        ASSERT_TRUE(WriteExternalAppType(c.file));
        if (c.error)
            ExpectError(c.error);
        cUserInterfaceDialog dialog(eTouchScreenExternal, nullptr);
        EXPECT_EQ(dialog.GetCurrentTFTState(), c.state);
        VerifyAndClearErrors();
        AllowAbsentPeers();
    }
}

// The main screen's build reports, once, the time since the program started.
TEST_F(UserInterfaceDialogTest, BuildingTheMainScreenReportsTheTimeSinceTheProgramStarted)
{
    const qint64 startBefore = cTouchScreenFontManager::mApplicationStartTime;
    cTouchScreenFontManager::mApplicationStartTime = QDateTime::currentMSecsSinceEpoch() - 60000;
    QStringList reports;
    {
        cDebugLineCatcher lines;
        Start(eTouchScreenUnified);
        reports = lines.Take().filter("UID Complete");
    }
    cTouchScreenFontManager::mApplicationStartTime = startBefore;
    ASSERT_NE(mDialog->GetMainWidget(), nullptr);
    ASSERT_EQ(reports.size(), 1) << reports.join('|').toStdString();
    const QRegularExpressionMatch report = QRegularExpression("^UID Complete in: (\\d+) ms$").match(reports[0]);
    ASSERT_TRUE(report.hasMatch()) << reports[0].toStdString();
    EXPECT_GE(report.captured(1).toLongLong(), 60000);
    EXPECT_LT(report.captured(1).toLongLong(), 60000 + 600000);
}

TEST_F(UserInterfaceDialogTest, TheUnifiedScreenBuildsBothListsInOrderAndItsNetObjects)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    EXPECT_EQ(ClassNames(dialog->GetMenuHandlers()),
              (QStringList{"cProcessingMenuHandler", "cHomeMenuHandler", "cMeteringMenuHandler", "cFXMenuHandler",
                           "cOutputsMenuHandler", "cScenesMenuHandler", "cGangingMenuHandler",
                           "cMixrackSetupMenuHandler", "cSurfaceSetupMenuHandler", "cUtilitySetupMenuHandler",
                           "cRoutingMenuHandler", "cSurfaceLockMenuHandler", "cWestMenuHandler", "cSouthMenuHandler",
                           "cEastMenuHandler"}));
    ASSERT_NE(dialog->GetTFTSwitchRotaryManager(), nullptr);
    EXPECT_STREQ(dialog->GetTFTSwitchRotaryManager()->GetObjectName(), "TFT Switch Rotary Manager Name");
    EXPECT_EQ(dialog->GetHomeSwitchDriver()->GetNetObjectName(), "TouchScreen Home Switch");
    EXPECT_EQ(dialog->GetHelpSwitchDriver()->GetNetObjectName(), "Touchscreen Help Switch");
    EXPECT_EQ(dialog->GetSurfaceLockSwitchDriver()->GetNetObjectName(), "System Info Other Surface Lock Name");
    ASSERT_NE(dialog->GetNotificationPopupManager(), nullptr);
    EXPECT_STREQ(dialog->GetNotificationPopupManager()->GetObjectName(), "Settings Notification Popup Manager");
    ASSERT_NE(dialog->GetActionTickSignaller(), nullptr);
    EXPECT_STREQ(dialog->GetActionTickSignaller()->GetObjectName(), "User Interface Action Tick Signaler");
    ASSERT_NE(dialog->GetTFTSoftRotaryManager(), nullptr);
    EXPECT_STREQ(dialog->GetTFTSoftRotaryManager()->GetObjectName(), "TFT Settings Soft Rotary Manager Name");
    ASSERT_NE(dialog->GetTalkbackNetObject(), nullptr);
    EXPECT_STREQ(dialog->GetTalkbackNetObject()->GetObjectName(), "TalkbackAssignNetObject");
    EXPECT_EQ(dialog->GetTalkbackNetObject()->parent(), dialog);
    cTalkbackAssignmentForm* talkback = dialog->GetTalkbackAssignmentForm();
    ASSERT_NE(talkback, nullptr);
    EXPECT_EQ(talkback->geometry(), QRect(127, 88, 764, 496));
    EXPECT_FALSE(talkback->isVisibleTo(dialog));
    // The unified dialog serves both kinds of screen's forms.
    EXPECT_EQ(cGlobalLayerHost::Find(eTouchScreenProcessing), dialog);
    EXPECT_EQ(cGlobalLayerHost::Find(eTouchScreenSettings), dialog);
    // Every holder lies on the one main widget.
    cImageWidget* main = dialog->findChild<cImageWidget*>("mMainWidget");
    ASSERT_EQ(main, dialog->GetMainWidget());
    EXPECT_EQ(main->geometry(), QRect(0, 0, 1024, 768));
    for (eFormPosition position : {FORM_POSITION_EAST, FORM_POSITION_SOUTH, FORM_POSITION_WEST, FORM_POSITION_MAIN}) {
        SCOPED_TRACE(position);
        ASSERT_NE(At(position), nullptr);
        EXPECT_EQ(At(position)->parentWidget(), main);
        EXPECT_EQ(At(position)->pos(), cUserInterfaceDialog::FormPositionOrigin(position));
    }
    // Nothing selected: the Processing state shows the home page.
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_PROCESSING);
    EXPECT_EQ(At(FORM_POSITION_MAIN), dialog->GetHomeMenuHandler()->GetCurrentFormHolder());
    EXPECT_EQ(At(FORM_POSITION_MAIN)->pos(), QPoint(117, 0));
}

TEST_F(UserInterfaceDialogTest, OtherScreensBuildTheirOwnHandlersOnly)
{
    ASSERT_TRUE(WriteExternalAppType("3"));
    cUserInterfaceDialog* dialog = Start(eTouchScreenExternal);
    EXPECT_EQ(ClassNames(dialog->GetMenuHandlers()), QStringList{"cScenesMenuHandler"});
    // The scenes' update pull-out comes with them; the surface's questions do not.
    EXPECT_NE(dialog->GetUpdateSceneSafesFormPopup(), nullptr);
    EXPECT_EQ(dialog->GetSceneConfirmationPopupsForm(), nullptr);
    EXPECT_EQ(dialog->GetTFTSwitchRotaryManager(), nullptr);
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_SCENES);
    EXPECT_EQ(At(FORM_POSITION_MAIN), dialog->GetMenuHandlerForState(TFT_SWITCH_SCENES)->GetCurrentFormHolder());
    EXPECT_EQ(At(FORM_POSITION_EAST), nullptr);
    // No soft rotaries or talkback beside an external screen; its corners stay.
    EXPECT_EQ(dialog->GetTFTSoftRotaryManager(), nullptr);
    EXPECT_EQ(dialog->GetTalkbackNetObject(), nullptr);
    EXPECT_EQ(dialog->GetTalkbackAssignmentForm(), nullptr);
    EXPECT_NE(dialog->GetNorthWestCornerFormHolder(), nullptr);
    EXPECT_EQ(cGlobalLayerHost::Find(eTouchScreenSettings), dialog);
    EXPECT_EQ(cGlobalLayerHost::Find(eTouchScreenProcessing), nullptr);
    mDialog.reset();
    EXPECT_EQ(cGlobalLayerHost::Find(eTouchScreenSettings), nullptr);
    cUIManagerHolder::DeleteInstance();

    dialog = Start(eTouchScreenProcessing);
    EXPECT_EQ(ClassNames(dialog->GetMenuHandlers()),
              (QStringList{"cProcessingMenuHandler", "cHomeMenuHandler", "cSurfaceLockMenuHandler",
                           "cWestMenuHandler", "cSouthMenuHandler", "cEastMenuHandler"}));
    EXPECT_EQ(dialog->GetTFTSwitchRotaryManager(), nullptr);
    EXPECT_EQ(dialog->GetUpdateSceneSafesFormPopup(), nullptr);
    EXPECT_EQ(dialog->GetHomeSwitchDriver(), nullptr);
    EXPECT_EQ(dialog->GetHelpSwitchDriver()->GetNetObjectName(), "Processing Touchscreen Help Switch");
    ASSERT_NE(dialog->GetTFTSoftRotaryManager(), nullptr);
    EXPECT_STREQ(dialog->GetTFTSoftRotaryManager()->GetObjectName(), "TFT Processing Soft Rotary Manager Name");
    EXPECT_EQ(dialog->GetTalkbackNetObject(), nullptr);
    EXPECT_EQ(dialog->GetTalkbackAssignmentForm(), nullptr);
    EXPECT_EQ(cGlobalLayerHost::Find(eTouchScreenProcessing), dialog);
    EXPECT_EQ(cGlobalLayerHost::Find(eTouchScreenSettings), nullptr);
}

TEST_F(UserInterfaceDialogTest, HoldersGoToTheirOriginsTimesTheScale)
{
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(1.25);
    mScaled = true;
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    // Each coordinate truncated on its own; the full screen is not scaled.
    EXPECT_EQ(At(FORM_POSITION_EAST)->pos(), QPoint(1140, 73));
    EXPECT_EQ(At(FORM_POSITION_SOUTH)->pos(), QPoint(0, 756));
    EXPECT_EQ(At(FORM_POSITION_WEST)->pos(), QPoint(0, 73));
    EXPECT_EQ(At(FORM_POSITION_WEST)->size(), QSize(140, 676));
    EXPECT_EQ(HolderOf(TFT_SWITCH_SETUP_UTILITY)->size(), QSize(988, 750));
    EXPECT_EQ(At(FORM_POSITION_MAIN)->pos(), QPoint(146, 0));
    EXPECT_EQ(dialog->GetNorthWestCornerFormHolder()->geometry(), QRect(0, 0, 140, 68));
    EXPECT_EQ(dialog->GetNorthEastCornerFormHolder()->geometry(), QRect(1140, 0, 140, 68));
    EXPECT_EQ(dialog->GetTalkbackAssignmentForm()->geometry(), QRect(158, 110, 955, 620));
    ExpectError("Unhandled SetFormPosition");
    dialog->ShowForm(At(FORM_POSITION_MAIN), eFormPosition(7));
}

// The background is the file's picture scaled to the screen; the file's own
// picture is not kept once scaled, by the pixmap cache either.
TEST_F(UserInterfaceDialogTest, TheBackgroundKeepsOnlyItsScaledPicture)
{
    const QString file = ":/Backgrounds/Background01.png";
    QPixmapCache::clear();
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(1.25);
    mScaled = true;
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    // Made after everything the dialog read: a picture read later has a
    // larger key.
    const QPixmap marker(1, 1);
    const QImage original(file);
    ASSERT_FALSE(original.isNull());
    const QPixmap shown = dialog->GetMainWidget()->GetPixmap();
    EXPECT_EQ(shown.size(), QSize(int(std::lround(original.width() * 1.25)), int(std::lround(original.height() * 1.25))));
    EXPECT_EQ(shown.toImage(),
              QPixmap::fromImage(original)
                  .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .toImage());
    // A read through the cache finds nothing kept and reads the file afresh.
    EXPECT_GT(QPixmap(file).cacheKey(), marker.cacheKey());
}

// The not-connected screens show the same file's picture: the main widget
// built when they go takes theirs, not a second read of the file, and a
// rebuild after a recall, with no such screens before it, reads the file.
TEST_F(UserInterfaceDialogTest, TheMainWidgetTakesTheNotConnectedScreensBackground)
{
    StartHolder(true);
    mDialog = std::make_unique<cUserInterfaceDialog>(eTouchScreenUnified, nullptr);
    ASSERT_NE(mDialog->GetUnconnectedDisplayDriver(), nullptr);
    const QPixmap unconnected = mDialog->GetUnconnectedDisplayDriver()->GetBackground();
    const QImage file(BACKGROUND_MAIN);
    ASSERT_FALSE(unconnected.isNull());
    EXPECT_EQ(unconnected.toImage(), QPixmap::fromImage(file).toImage());
    mDialog->InitialEnquiryComplete();
    Pump();
    DropLinks();
    ASSERT_EQ(mDialog->GetUnconnectedDisplayDriver(), nullptr);
    ASSERT_NE(mDialog->GetMainWidget(), nullptr);
    const QPixmap shown = mDialog->GetMainWidget()->GetPixmap();
    EXPECT_EQ(shown.cacheKey(), unconnected.cacheKey());
    EXPECT_EQ(shown.toImage(), QPixmap::fromImage(file).toImage());
    // What the main widget draws of its own (its children left out), to
    // compare with the one that reads the file.
    const auto drawn = [this] {
        QWidget* main = mDialog->GetMainWidget();
        QImage image(main->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        main->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    };
    const QImage drawnHandedOn = drawn();
    QImage blank(drawnHandedOn.size(), QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    ASSERT_NE(drawnHandedOn, blank) << "the main widget draws no background";

    // Recalled: the new main widget reads the file itself.
    mDialog->NewMixerConfiguration(true, false);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    mDialog->RecallShowComplete();
    Pump();
    DropLinks();
    EXPECT_FALSE(mDialog->IsShowRecallInProgress());
    ASSERT_NE(mDialog->GetMainWidget(), nullptr);
    const QPixmap rebuilt = mDialog->GetMainWidget()->GetPixmap();
    EXPECT_NE(rebuilt.cacheKey(), unconnected.cacheKey());
    EXPECT_EQ(rebuilt.toImage(), QPixmap::fromImage(file).toImage());
    // The screen shows the same background either way.
    EXPECT_EQ(drawn(), drawnHandedOn);
}

TEST_F(UserInterfaceDialogTest, WithoutAPixmapTheDialogPaintsItsFill)
{
    cUserInterfaceDialog dialog(eTouchScreenUnified, nullptr);
    QImage image(dialog.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    dialog.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QColor fill = image.pixelColor(500, 700);
    // Stored premultiplied: a unit of rounding either way.
    EXPECT_NEAR(fill.red(), 50, 1);
    EXPECT_NEAR(fill.green(), 255, 1);
    EXPECT_NEAR(fill.blue(), 50, 1);
    EXPECT_EQ(fill.alpha(), 150);
}

TEST_F(UserInterfaceDialogTest, NobodyLoggedInShowsTheLoginAloneUntilTheFirstLogin)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified, false);
    ASSERT_NE(dialog->GetLoginMenuHandler(), nullptr);
    cFormHolder* login = dialog->GetLoginMenuHandler()->GetCurrentFormHolder();
    EXPECT_EQ(At(FORM_POSITION_FULL_SCREEN), login);
    EXPECT_TRUE(login->isVisibleTo(dialog));
    EXPECT_EQ(login->pos(), QPoint(0, 0));
    EXPECT_EQ(login->GetForm()->contentsMargins(), QMargins(5, 5, 5, 5));
    for (eFormPosition position : {FORM_POSITION_EAST, FORM_POSITION_SOUTH, FORM_POSITION_MAIN})
        EXPECT_EQ(At(position), nullptr);
    EXPECT_EQ(dialog->GetNorthWestCornerFormHolder(), nullptr);
    EXPECT_EQ(dialog->GetNorthEastCornerFormHolder(), nullptr);
    EXPECT_EQ(dialog->GetNotificationWidget(), nullptr);
    // The switch manager has not been handed the state yet, and a screen key
    // pressed under the list, or Setup Surface held for its second, changes
    // neither it nor the page.
    cTFTSwitchRotaryManager* manager = dialog->GetTFTSwitchRotaryManager();
    EXPECT_EQ(manager->GetTFTState(), TFT_SWITCH_HOME);
    manager->TFTSwitchPressed(TFT_SWITCH_FX, 1);
    Pump();
    EXPECT_EQ(manager->GetTFTState(), TFT_SWITCH_HOME);
    manager->TFTSwitchPressed(TFT_SWITCH_SETUP_SURFACE, 1);
    for (int tick = 0; tick < cTFTSwitchRotaryManager::kSetupHoldTicks; ++tick)
        manager->ActionTick();
    Pump();
    EXPECT_EQ(manager->GetTFTState(), TFT_SWITCH_HOME);
    EXPECT_EQ(At(FORM_POSITION_FULL_SCREEN), login);
    EXPECT_EQ(At(FORM_POSITION_MAIN), nullptr);

    emit Holder()->GetUIUserProfileManager()->InitialLogin();
    Pump();
    EXPECT_EQ(dialog->GetLoginMenuHandler(), nullptr);
    EXPECT_EQ(At(FORM_POSITION_FULL_SCREEN), nullptr);
    EXPECT_NE(At(FORM_POSITION_EAST), nullptr);
    EXPECT_NE(At(FORM_POSITION_SOUTH), nullptr);
    ASSERT_NE(dialog->GetNorthWestCornerFormHolder(), nullptr);
    EXPECT_TRUE(dialog->GetNorthWestCornerFormHolder()->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->GetNorthEastCornerFormHolder()->isVisibleTo(dialog));
    EXPECT_NE(dialog->GetNotificationWidget(), nullptr);
    EXPECT_EQ(manager->GetTFTState(), TFT_SWITCH_PROCESSING);
    EXPECT_EQ(At(FORM_POSITION_MAIN), dialog->GetHomeMenuHandler()->GetCurrentFormHolder());
    // The first press of a key after the login opens its page.
    manager->TFTSwitchPressed(TFT_SWITCH_FX, 1);
    Pump();
    EXPECT_EQ(manager->GetTFTState(), TFT_SWITCH_FX);
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_FX);
}

TEST_F(UserInterfaceDialogTest, SwitchesWhileTransitionsAreOffApplyOnlyTheLast)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cFormHolder* home = At(FORM_POSITION_MAIN);
    dialog->DisableScreenTransition(true);
    for (eTFTSwitchStates state : {TFT_SWITCH_METERS, TFT_SWITCH_FX, TFT_SWITCH_SCENES})
        dialog->TFTSwitchStateChanged(state);
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_PROCESSING);
    EXPECT_EQ(At(FORM_POSITION_MAIN), home);
    dialog->DisableScreenTransition(false);
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_SCENES);
    EXPECT_EQ(At(FORM_POSITION_MAIN), HolderOf(TFT_SWITCH_SCENES));
    EXPECT_TRUE(At(FORM_POSITION_MAIN)->isVisibleTo(dialog));
    EXPECT_FALSE(home->isVisibleTo(dialog));
    // Neither the FX nor the Metering page was ever built for it.
    EXPECT_EQ(dialog->GetMenuHandlerForState(TFT_SWITCH_FX)->GetCurrentFormHolder(), nullptr);
    EXPECT_EQ(dialog->GetMenuHandlerForState(TFT_SWITCH_METERS)->GetCurrentFormHolder(), nullptr);
}

TEST_F(UserInterfaceDialogTest, ASelectionSwapsHomeAndProcessingInPlace)
{
    for (bool fullscreen : {false, true}) {
        SCOPED_TRACE(fullscreen);
        cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
        const eFormPosition place = fullscreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN;
        dialog->ShowFullscreen(TFT_SWITCH_PROCESSING, fullscreen);
        cFormHolder* home = dialog->GetHomeMenuHandler()->GetCurrentFormHolder();
        cFormHolder* processing = dialog->GetProcessingMenuHandler()->GetCurrentFormHolder();
        EXPECT_EQ(At(place), home);
        dialog->ChangeChannel(Input(0));
        EXPECT_EQ(At(place), processing);
        EXPECT_TRUE(processing->isVisibleTo(dialog));
        EXPECT_FALSE(home->isVisibleTo(dialog));
        // Another channel shows nothing new: the shown form follows it itself.
        processing->hide();
        dialog->ChangeChannel(Input(1));
        EXPECT_FALSE(processing->isVisibleTo(dialog));
        dialog->ChangeChannel(nullptr);
        EXPECT_EQ(At(place), home);
        EXPECT_TRUE(home->isVisibleTo(dialog));
        mDialog.reset();
        cUIManagerHolder::DeleteInstance();
    }
}

TEST_F(UserInterfaceDialogTest, ABlockRequestOpensItsPageOnlyOnAShownProcessingScreen)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cProcessingForm* processing = dialog->GetProcessingMenuHandler()->GetProcessingForm();
    ASSERT_NE(processing, nullptr);
    // Nothing selected: the request is dropped.
    dialog->ChangeProccessingTab(PROCESSING_STATE_GATE);
    EXPECT_EQ(processing->GetActiveChildForm(), nullptr);

    dialog->ChangeChannel(Input(0));
    mDialog->show();
    ASSERT_TRUE(static_cast<QWidget*>(processing)->isVisible());
    dialog->ChangeProccessingTab(PROCESSING_STATE_GATE);
    EXPECT_EQ(processing->GetActiveChildForm(), processing->GetPage(cProcessingForm::TAB_GATE));

    // Hidden, the screen keeps its page.
    dialog->HideProcessing(true);
    dialog->ChangeProccessingTab(PROCESSING_STATE_PEQ);
    EXPECT_EQ(processing->GetActiveChildForm(), processing->GetPage(cProcessingForm::TAB_GATE));
    dialog->HideProcessing(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(processing->GetActiveChildForm(), processing->GetPage(cProcessingForm::TAB_GATE))
        << "shown again on the page it had";
    dialog->ChangeProccessingTab(PROCESSING_STATE_PEQ);
    EXPECT_EQ(processing->GetActiveChildForm(), processing->GetPage(cProcessingForm::TAB_PEQ));
}

TEST_F(UserInterfaceDialogTest, ASettingsScreenNeverSwapsForASelection)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenSettings);
    dialog->TFTSwitchStateChanged(TFT_SWITCH_HOME);
    cFormHolder* home = At(FORM_POSITION_MAIN);
    ASSERT_EQ(home, dialog->GetHomeMenuHandler()->GetCurrentFormHolder());
    dialog->ChangeChannel(Input(0));
    EXPECT_EQ(At(FORM_POSITION_MAIN), home);
    EXPECT_TRUE(home->isVisibleTo(dialog));
}

TEST_F(UserInterfaceDialogTest, AFullScreenStateStaysFullScreenUntilTheNextBuild)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    // The I/O page is made when first asked for and lays itself out by its
    // stored option once the event loop runs; full screen is chosen after.
    EXPECT_EQ(dialog->GetMenuHandlerForState(TFT_SWITCH_IO)->GetCurrentFormHolder(), nullptr);
    cFormHolder* outputs = HolderOf(TFT_SWITCH_IO);
    QCoreApplication::processEvents();
    dialog->ShowFullscreen(TFT_SWITCH_IO, true);
    EXPECT_EQ(At(FORM_POSITION_FULL_SCREEN), outputs);
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_PROCESSING);
    dialog->TFTSwitchStateChanged(TFT_SWITCH_METERS);
    // The meter strips' peers are not here either.
    DropLinks();
    EXPECT_FALSE(outputs->isVisibleTo(dialog));
    EXPECT_EQ(At(FORM_POSITION_MAIN), HolderOf(TFT_SWITCH_METERS));
    dialog->TFTSwitchStateChanged(TFT_SWITCH_IO);
    EXPECT_EQ(At(FORM_POSITION_FULL_SCREEN), outputs);
    EXPECT_TRUE(outputs->isVisibleTo(dialog));
    EXPECT_FALSE(At(FORM_POSITION_MAIN)->isVisibleTo(dialog));
    dialog->NewMixerConfiguration(true, false);
    Pump();
    dialog->RecallShowComplete();
    Pump();
    EXPECT_FALSE(dialog->GetFullscreenFlag(TFT_SWITCH_IO));
}

TEST_F(UserInterfaceDialogTest, TheModeKeysReachTheMainAreaThroughTheSwitchManager)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cTFTSwitchRotaryManager* manager = dialog->GetTFTSwitchRotaryManager();
    manager->TFTSwitchPressed(TFT_SWITCH_METERS, 1);
    Pump();
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_METERS);
    EXPECT_EQ(At(FORM_POSITION_MAIN), HolderOf(TFT_SWITCH_METERS));
    // Meters again: back to Processing, which without a channel is the home page.
    manager->TFTSwitchPressed(TFT_SWITCH_METERS, 1);
    Pump();
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_PROCESSING);
    EXPECT_EQ(At(FORM_POSITION_MAIN), dialog->GetHomeMenuHandler()->GetCurrentFormHolder());
    // The home key selects Processing and deselects.
    manager->TFTSwitchPressed(TFT_SWITCH_SCENES, 1);
    Pump();
    dialog->HardwareHomeSwitchPressed(true);
    Pump();
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_PROCESSING);
    EXPECT_EQ(At(FORM_POSITION_MAIN), dialog->GetHomeMenuHandler()->GetCurrentFormHolder());
}

TEST_F(UserInterfaceDialogTest, ScreenStatesReachTheirPagesUnlessTransitionsAreOff)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    ExpectError("Unknown screen state 13");
    dialog->SetScreenState(eScreenState(13));
    VerifyAndClearErrors();
    AllowAbsentPeers();
    dialog->DisableScreenTransition(true);
    dialog->SetScreenState(SCREEN_STATE_STRIP_ASSIGNMENT);
    EXPECT_NE(dialog->GetSurfaceSetupMenuHandler()->GetSetupForm()->GetScreenState(), SCREEN_STATE_STRIP_ASSIGNMENT);
    dialog->DisableScreenTransition(false);
    dialog->SetScreenState(SCREEN_STATE_STRIP_ASSIGNMENT);
    EXPECT_EQ(dialog->GetSurfaceSetupMenuHandler()->GetSetupForm()->GetScreenState(), SCREEN_STATE_STRIP_ASSIGNMENT);
    // 2 to 5 go to the utility setup hub, which shows the kept event log page.
    dialog->SetScreenState(SCREEN_STATE_EVENT_LOG_SURFACE_ERROR);
    cUtilitySetupForm* utility = dialog->GetUtilitySetupMenuHandler()->GetSetupForm();
    EXPECT_EQ(utility->GetScreenState(), SCREEN_STATE_EVENT_LOG_SURFACE_ERROR);
    EXPECT_EQ(utility->GetEventLogForm(), dialog->GetEventLogForm());
    ASSERT_NE(dialog->GetEventLogForm(), nullptr);
    ExpectError("Unknown screen state 7");
    dialog->GetUtilitySetupMenuHandler()->SetScreenState(SCREEN_STATE_OUTPUTS);
    EXPECT_EQ(utility->GetScreenState(), SCREEN_STATE_EVENT_LOG_SURFACE_ERROR);
}

TEST_F(UserInterfaceDialogTest, TheScenesAndMixRackScreenStatesReachTheirPages)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    AllowAbsentPeers();
    auto* scenes = static_cast<cScenesMenuHandler*>(dialog->GetMenuHandlerForState(TFT_SWITCH_SCENES));
    auto* mixRack = static_cast<cMixrackSetupMenuHandler*>(dialog->GetMenuHandlerForState(TFT_SWITCH_SETUP_MIXRACK));
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(mixRack, nullptr);
    dialog->SetScreenState(SCREEN_STATE_SCENES);
    ASSERT_NE(scenes->GetScenesForm(), nullptr);
    EXPECT_EQ(scenes->GetScenesForm()->GetActiveTab(), scenes->GetScenesForm()->GetTab(1)) << "the cue list editor";
    dialog->SetScreenState(eScreenState(10));
    EXPECT_EQ(mixRack->GetSetupForm()->GetScreenState(), eScreenState(10));
    DropLinks();
}

// A touched notification of the home page's system panel leads to the page
// of its screen state.
TEST_F(UserInterfaceDialogTest, ATouchedNotificationOpensThePageOfItsScreenState)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    AllowAbsentPeers();
    cApplicationServicesStandIn application;
    application.mDialog = dialog;
    cTouchScreenApplicationServices::Register(&application);
    // Cleared however the test ends: no later test may find it.
    struct sUnregister {
        ~sUnregister() { cTouchScreenApplicationServices::Register(nullptr); }
    } unregister;
    auto* home = qobject_cast<cHomeScreen*>(HolderOf(TFT_SWITCH_HOME)->GetForm());
    ASSERT_NE(home, nullptr);
    cSystemInfoPanel* panel = home->GetSystemInfoPanel();
    cTFTSwitchRotaryManager* manager = dialog->GetTFTSwitchRotaryManager();
    const struct {
        eScreenState mScreen;
        eTFTSwitchStates mState;
    } cases[] = {
        {SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR, TFT_SWITCH_SETUP_UTILITY},
        {SCREEN_STATE_OUTPUTS, TFT_SWITCH_IO},
        {SCREEN_STATE_MIX_RACK_AUDIO_SYNC, TFT_SWITCH_SETUP_MIXRACK},
        {SCREEN_STATE_SURFACE_AUDIO_SYNC, TFT_SWITCH_SETUP_SURFACE},
        {SCREEN_STATE_NO_CHANGE, TFT_SWITCH_HOME},
        // No page of its own: the state stays.
        {SCREEN_STATE_SCENES, TFT_SWITCH_METERS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mScreen));
        manager->TFTSwitchPressed(TFT_SWITCH_METERS, 1);
        Pump();
        ASSERT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_METERS);
        panel->NotificationClicked(c.mScreen);
        Pump();
        EXPECT_EQ(dialog->GetCurrentTFTState(), c.mState);
        DropLinks();
    }
    auto* mixRack = static_cast<cMixrackSetupMenuHandler*>(dialog->GetMenuHandlerForState(TFT_SWITCH_SETUP_MIXRACK));
    EXPECT_EQ(mixRack->GetSetupForm()->GetScreenState(), SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
}

// The unit linked to brings its own clock lock: the home page's lock lines
// take the first one after the remote connection changes as a first lock, not
// as a lock regained ("Recovered audio sync lock" at every connection), while
// a lock regained without a connection change is still reported.
TEST_F(UserInterfaceDialogTest, TheFirstSyncLockAfterARemoteConnectionChangeIsSilent)
{
    StartHolder(true);
    mDialog = std::make_unique<cUserInterfaceDialog>(eTouchScreenUnified, nullptr);
    // Registered before the home page is built, as the application is.
    cApplicationServicesStandIn application;
    application.mDialog = mDialog.get();
    cTouchScreenApplicationServices::Register(&application);
    struct sUnregister {
        ~sUnregister() { cTouchScreenApplicationServices::Register(nullptr); }
    } unregister;
    AllowAbsentPeers();
    mDialog->InitialEnquiryComplete();
    Pump();
    DropLinks();
    auto* home = qobject_cast<cHomeScreen*>(HolderOf(TFT_SWITCH_HOME)->GetForm());
    ASSERT_NE(home, nullptr);
    cProbeNetObject clock("Dialog Test Clock Lock");
    for (cDeviceStatusWidget* page :
         {home->GetSystemInfoPanel()->GetMixRackStatus(), home->GetSystemInfoPanel()->GetSurfaceStatus()}) {
        SCOPED_TRACE(page->GetTitle().toStdString());
        auto* lock = page->findChild<cDeviceAudioSyncLockNotificationWidget*>();
        ASSERT_NE(lock, nullptr);
        auto locked = [&](UBYTE value) {
            clock.Send(0, lock->GetHandle(), 0x1000, {value});
            Pump();
        };
        locked(1);
        // What the page draws with only a first lock seen.
        const QImage firstLock = page->grab().toImage();
        locked(0);
        locked(1);
        ASSERT_EQ(page->GetTemporaryNotifications().size(), 1) << "a lock regained is reported";
        page->ClearButtonPressed();
        locked(0);
        emit mDialog->RemoteConnectionStateChanging();
        locked(1);
        EXPECT_TRUE(page->GetTemporaryNotifications().isEmpty());
        EXPECT_TRUE(lock->IsInitialSyncLockAchieved());
        EXPECT_EQ(page->grab().toImage(), firstLock) << "drawn as with a first lock only";
    }
}

// A form taken off the screen is told, as the one put on is: the home page
// closes its slide-out and its login list only then.
TEST_F(UserInterfaceDialogTest, TheFormTakenOffTheMainAreaIsToldItGoes)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    dialog->TFTSwitchStateChanged(TFT_SWITCH_PROCESSING);
    cFormBase* home = HolderOf(TFT_SWITCH_HOME)->GetForm();
    ASSERT_EQ(At(FORM_POSITION_MAIN), HolderOf(TFT_SWITCH_HOME));
    ASSERT_TRUE(home->IsShowing());
    dialog->TFTSwitchStateChanged(TFT_SWITCH_METERS);
    DropLinks();
    EXPECT_FALSE(home->IsShowing());
    EXPECT_TRUE(HolderOf(TFT_SWITCH_METERS)->GetForm()->IsShowing());
}

TEST_F(UserInterfaceDialogTest, TheHomeKeyOfAUnifiedScreenDeselectsTheChannel)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cProbeNetObject bankSwitcher("Dialog Test Bank Switcher", 0x20);
    CreateAssignmentsUtility(cTFTSwitchRotaryManager::kObjectName, 0x1015, "Dialog Test Bank Switcher", 0x1015, false,
                             0, 0);
    LinkAll();
    dialog->ChangeChannel(Input(2));
    // From another page: the switch manager's own second-press rule sends no deselection.
    dialog->GetTFTSwitchRotaryManager()->TFTSwitchPressed(TFT_SWITCH_METERS, 1);
    Pump();
    DropLinks();
    bankSwitcher.ClearReceived();
    dialog->HardwareHomeSwitchPressed(false);
    Pump();
    EXPECT_TRUE(bankSwitcher.DataReceivedWithMethod(0x1015).empty()) << "only a press acts";
    dialog->HardwareHomeSwitchPressed(true);
    Pump();
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_PROCESSING);
    EXPECT_EQ(bankSwitcher.DataReceivedWithMethod(0x1015), (std::vector<std::vector<UBYTE>>{{0, 0, 0}}));
    bankSwitcher.Unregister();
}

TEST_F(UserInterfaceDialogTest, ASelectionLeavesAFullScreenPageOfASettingsScreen)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenSettings);
    dialog->TFTSwitchStateChanged(TFT_SWITCH_HOME);
    cFormHolder* outputs = HolderOf(TFT_SWITCH_IO);
    QCoreApplication::processEvents();
    dialog->ShowFullscreen(TFT_SWITCH_IO, true);
    ASSERT_EQ(At(FORM_POSITION_FULL_SCREEN), outputs);
    dialog->ChangeChannel(Input(0));
    EXPECT_TRUE(outputs->isVisibleTo(dialog));
    EXPECT_EQ(At(FORM_POSITION_FULL_SCREEN), outputs);
}

// The mute groups page of the mix-rack setup sends the user on to the
// surface setup's soft keys tab, where mute group keys are made.
TEST_F(UserInterfaceDialogTest, TheMuteGroupsPageJumpsToTheSurfacesSoftKeySetup)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    dialog->SetTFTState(TFT_SWITCH_SETUP_MIXRACK);
    Pump();
    auto* mixrack = dynamic_cast<cMixrackSetupMenuHandler*>(dialog->GetMenuHandlerForState(TFT_SWITCH_SETUP_MIXRACK));
    ASSERT_NE(mixrack, nullptr);
    ASSERT_NE(mixrack->GetSetupForm(), nullptr);
    auto* page = qobject_cast<cMuteGroupsForm*>(mixrack->GetSetupForm()->GetTabs()->PreparePage("Mute Groups", "3"));
    ASSERT_NE(page, nullptr);
    emit page->Ui().mJumpToSoftKeyButton->Released();
    Pump();
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_SETUP_SURFACE);
    cSurfaceSetupForm* surface = dialog->GetSurfaceSetupMenuHandler()->GetSetupForm();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetScreenState(), SCREEN_STATE_SOFT_KEYS);
    EXPECT_EQ(surface->GetTabs()->GetActiveTab(), surface->GetTabs()->GetTab("Control", "SoftKeys"));
    DropLinks();
}

TEST_F(UserInterfaceDialogTest, TheWestPanelAndTheUtilitySetupFollowTheScreenType)
{
    struct sCase {
        eTouchScreenType type;
        const char* form;
    };
    for (const sCase c : {sCase{eTouchScreenProcessing, "cWestProcessingForm"},
                          sCase{eTouchScreenUnified, "cWestProcessingForm"},
                          sCase{eTouchScreenSettings, "cEastWestSettingsSceneList"},
                          sCase{eTouchScreenExternal, "cEastWestSettingsSceneList"}}) {
        SCOPED_TRACE(c.type);
        cWestMenuHandler west(nullptr, c.type);
        cFormHolder* holder = west.GetCurrentForm();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->objectName(), "mWestFormHolder");
        EXPECT_EQ(holder->size(), QSize(112, 541));
        EXPECT_STREQ(holder->GetForm()->metaObject()->className(), c.form);
        if (auto* scenes = qobject_cast<cEastWestSettingsSceneList*>(holder->GetForm())) {
            EXPECT_EQ(scenes->GetListName(), "West Settings Form Scenes List");
            EXPECT_EQ(scenes->GetPanelStyle(), "WEST_MAIN");
            EXPECT_FALSE(scenes->DetectsSwipes());
            // The west list has no "Scenes" title over it.
            for (cTextDisplay* text : scenes->findChildren<cTextDisplay*>())
                EXPECT_NE(text->GetText(), "Scenes");
        } else {
            EXPECT_TRUE(qobject_cast<cWestProcessingForm*>(holder->GetForm())->IsInitialised());
        }
        // The panel's links are made before it goes with its handler.
        LinkAll();
    }
    ExpectError("Unhandled Screen Mode");
    cWestMenuHandler none(nullptr, eTouchScreenType(5));
    EXPECT_EQ(none.GetCurrentForm(), nullptr);

    // An external utility screen is given no event log page: its hub makes its own.
    ASSERT_TRUE(WriteExternalAppType("7"));
    cUserInterfaceDialog* dialog = Start(eTouchScreenExternal);
    EXPECT_EQ(ClassNames(dialog->GetMenuHandlers()), QStringList{"cUtilitySetupMenuHandler"});
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_SETUP_UTILITY);
    ASSERT_NE(dialog->GetUtilitySetupMenuHandler()->GetSetupForm(), nullptr);
    EXPECT_EQ(dialog->GetEventLogForm(), nullptr);
    EXPECT_NE(dialog->GetUtilitySetupMenuHandler()->GetSetupForm()->GetEventLogForm(), nullptr);
    EXPECT_EQ(At(FORM_POSITION_MAIN), HolderOf(TFT_SWITCH_SETUP_UTILITY));
}

TEST_F(UserInterfaceDialogTest, TheHelpPathNamesTheScreenThenTheMainAndSouthForms)
{
    cFormBase top(nullptr), child(nullptr);
    top.SetHelpTag("Top");
    top.SetHelpSubTag("TopSub");
    child.SetHelpTag("Child");
    top.AddChildForm(&child);
    top.UpdateActiveChildAndInform(&child);
    EXPECT_EQ(cUserInterfaceDialog::BuildHelpPath(&top), (QStringList{"Top", "TopSub", "Child"}));
    EXPECT_TRUE(cUserInterfaceDialog::BuildHelpPath(nullptr).isEmpty());
    top.RemoveChildForm(&child);

    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    At(FORM_POSITION_MAIN)->GetForm()->SetHelpTag("MainPage");
    At(FORM_POSITION_SOUTH)->GetForm()->SetHelpTag("SouthPage");
    dialog->HardwareHelpSwitchPressed(true);
    const QStringList path = dialog->GetHelpViewer()->GetHelpPath();
    ASSERT_GE(path.size(), 3);
    EXPECT_EQ(path.first(), "UnifiedScreen");
    EXPECT_EQ(path.at(1), "MainPage");
    EXPECT_TRUE(path.contains("SouthPage"));
    EXPECT_GT(path.indexOf("SouthPage"), path.indexOf("MainPage"));
}

// The widgets below the shell reach the help through the dialog: a menu's
// own tag overrides the path while it is open, and help put away from below
// (a tab change) turns the Help key off.
TEST_F(UserInterfaceDialogTest, MenusAndTabsBelowTheShellReachTheDialogsHelp)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    ASSERT_EQ(cOverrideHelpTagHost::Instance(), dialog);
    At(FORM_POSITION_MAIN)->GetForm()->SetHelpTag("MainPage");
    cOverrideHelpTagHost::Instance()->PushOverrideHelpTag("IO Patching Options");
    dialog->GetHelpSwitchDriver()->setValue(true);
    dialog->HardwareHelpSwitchPressed(true);
    EXPECT_EQ(dialog->GetHelpViewer()->GetHelpPath(), QStringList{"IO Patching Options"});
    cOverrideHelpTagHost::Instance()->PopOverrideHelpTag();
    dialog->GetHelpSwitchDriver()->setValue(true);
    dialog->HardwareHelpSwitchPressed(true);
    EXPECT_TRUE(dialog->GetHelpViewer()->GetHelpPath().contains("MainPage"));
    ASSERT_GT(dialog->GetHelpViewer()->GetShownCount(), 0) << "the shipped help set has the screen's bubble";
    cOverrideHelpTagHost::Instance()->HideHelp();
    EXPECT_EQ(dialog->GetHelpViewer()->GetShownCount(), 0);
    EXPECT_FALSE(dialog->GetHelpSwitchDriver()->GetValue());
}

// Help editing is offered when the current USB drive holds the edit marker
// as the viewer is made (the other tests' dialogs, without it, offer none).
TEST_F(UserInterfaceDialogTest, TheEditMarkerOnTheUSBDriveOffersHelpEditing)
{
    const QString drive = TempPath() + "/usb";
    QDir().mkpath(drive);
    QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(drive));
    cUSBHotPlugFileManager usb;
    ASSERT_FALSE(usb.GetUSBDriveDirectory().isEmpty());
    const QString marker = usb.GetUSBDriveDirectory() + cFileLocations::HelpEnableEditFileUSBPath();
    QDir().mkpath(QFileInfo(marker).absolutePath());
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    EXPECT_TRUE(dialog->GetHelpViewer()->IsEditMode());
}

TEST_F(UserInterfaceDialogTest, HelpWithNothingInTheMainAreaSwitchesTheKeyOff)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified, false);
    dialog->GetHelpSwitchDriver()->setValue(true);
    dialog->HardwareHelpSwitchPressed(true);
    EXPECT_FALSE(dialog->GetHelpSwitchDriver()->GetValue());
    EXPECT_TRUE(dialog->GetHelpViewer()->GetHelpPath().isEmpty());
}

TEST_F(UserInterfaceDialogTest, ARecallWithANewConfigurationRebuildsItOnceOnTheNextTick)
{
    // The holder's rebuild finds no mix rack here.
    AllowError("No mix rack to read the mixer configuration from");
    // One dialog for both recalls: the second, with the same configuration,
    // finds the interface the first one rebuilt.
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    for (bool changed : {true, false}) {
        SCOPED_TRACE(changed);
        cHomeMenuHandler* home = dialog->GetHomeMenuHandler();
        cEventLogForm* eventLog = dialog->GetEventLogForm();
        QSignalSpy rebuilds(Holder(), &cUIManagerHolder::MixerConfigurationChanged);
        dialog->NewMixerConfiguration(true, changed);
        EXPECT_EQ(rebuilds.count(), 0);
        Pump();
        EXPECT_TRUE(dialog->IsShowRecallInProgress());
        EXPECT_TRUE(dialog->IsScreenTransitionDisabled());
        EXPECT_EQ(dialog->GetMainWidget(), nullptr);
        EXPECT_EQ(dialog->GetNorthWestCornerForm(), nullptr);
        EXPECT_EQ(dialog->GetNorthEastCornerForm(), nullptr);
        EXPECT_EQ(Holder()->GetNorthWestCornerForm(), nullptr);
        EXPECT_EQ(dialog->GetTalkbackNetObject(), nullptr);
        EXPECT_EQ(dialog->GetTalkbackAssignmentForm(), nullptr);
        ASSERT_NE(dialog->GetShowRecallSplash(), nullptr);
        EXPECT_TRUE(dialog->GetShowRecallSplash()->isVisibleTo(dialog));
        EXPECT_EQ(dialog->GetShowRecallSplash()->GetLine1Text(), "Show Recalling");
        EXPECT_EQ(dialog->GetShowRecallSplash()->GetLine2Text(), "Please wait ...");
        EXPECT_EQ(rebuilds.count(), 0);
        Tick();
        EXPECT_EQ(rebuilds.count(), changed ? 1 : 0);
        Tick(3);
        EXPECT_EQ(rebuilds.count(), changed ? 1 : 0);
        if (changed)
            EXPECT_TRUE(rebuilds.at(0).at(0).toBool());
        // A switch during the recall is applied when it completes.
        dialog->TFTSwitchStateChanged(TFT_SWITCH_GANGING);
        dialog->RecallShowComplete();
        EXPECT_FALSE(dialog->IsShowRecallInProgress());
        EXPECT_FALSE(dialog->GetShowRecallSplash()->isVisibleTo(dialog));
        ASSERT_NE(dialog->GetMainWidget(), nullptr);
        EXPECT_EQ(dialog->GetHomeMenuHandler(), home);
        EXPECT_EQ(dialog->GetEventLogForm(), eventLog);
        ASSERT_NE(dialog->GetNorthWestCornerForm(), nullptr);
        EXPECT_EQ(Holder()->GetNorthWestCornerForm(), dialog->GetNorthWestCornerForm());
        EXPECT_NE(dialog->GetTalkbackNetObject(), nullptr);
        EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_GANGING);
        EXPECT_EQ(At(FORM_POSITION_MAIN), HolderOf(TFT_SWITCH_GANGING));
        // The rebuild handed Processing to the switch manager again, which
        // holds it already: a second press, so Processing it stays.
        Pump();
        DropLinks();
        EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_PROCESSING);
    }
}

TEST_F(UserInterfaceDialogTest, ARecallWaitsForTheBuilderAtMostTwoSeconds)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    qint64 now = 0;
    int reads = 0;
    dialog->SetClock([&] {
        ++reads;
        return now += 100;
    });
    gSystemBuilder->EnterBusy();
    dialog->NewMixerConfiguration(true, false);
    // Not yet at the bound: the interface is still up, the event loop runs.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_NE(dialog->GetMainWidget(), nullptr);
    ExpectError("system builder still busy after 2000 ms");
    Pump();
    EXPECT_EQ(dialog->GetMainWidget(), nullptr);
    EXPECT_TRUE(dialog->IsShowRecallInProgress());
    EXPECT_GE(reads, 20);
    gSystemBuilder->ExitBusy();
}

TEST_F(UserInterfaceDialogTest, ARecallGoesOnAsSoonAsTheBuilderIsIdle)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    qint64 now = 0;
    dialog->SetClock([&] { return now; });
    gSystemBuilder->EnterBusy();
    dialog->NewMixerConfiguration(true, false);
    QCoreApplication::sendPostedEvents();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_NE(dialog->GetMainWidget(), nullptr);
    cLibraryFormIntermediate* library = cUIManagerHolder::Instance()->GetLibraryFormIntermediate();
    ASSERT_NE(library, nullptr);
    library->SetLibrarySwitchDisabled(false, true);
    gSystemBuilder->ExitBusy();
    Pump();
    EXPECT_EQ(dialog->GetMainWidget(), nullptr);
    // The recall turns the library key off and makes it ignore presses.
    EXPECT_TRUE(library->IsDisabled());
}

// The end of a recall that changes nothing can come while its start still
// waits for the builder: it is kept, and the screens come back once the
// start is through; with a new configuration only after the holder's rebuild.
TEST_F(UserInterfaceDialogTest, ARecallEndedBeforeItsStartIsThroughStillEnds)
{
    AllowError("No mix rack to read the mixer configuration from");
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    qint64 now = 0;
    dialog->SetClock([&] { return now; });
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        QSignalSpy rebuilds(Holder(), &cUIManagerHolder::MixerConfigurationChanged);
        gSystemBuilder->EnterBusy();
        dialog->NewMixerConfiguration(true, changed);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_NE(dialog->GetMainWidget(), nullptr) << "the start waits for the builder";
        dialog->RecallShowComplete();
        gSystemBuilder->ExitBusy();
        Pump();
        if (changed) {
            EXPECT_TRUE(dialog->IsShowRecallInProgress()) << "the rebuild comes first";
            EXPECT_EQ(dialog->GetMainWidget(), nullptr);
            Tick();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(rebuilds.count(), changed ? 1 : 0);
        EXPECT_FALSE(dialog->IsShowRecallInProgress());
        EXPECT_FALSE(dialog->GetShowRecallSplash()->isVisibleTo(dialog));
        ASSERT_NE(dialog->GetMainWidget(), nullptr);
        EXPECT_NE(dialog->GetNorthWestCornerForm(), nullptr);
    }
}

// A show recall sends its mixer configuration and then its input
// configuration; the rack reports both before the recall's start has torn the
// screens down. The channels stand for the old configuration until the
// holder's rebuild on the next tick: told of the input configuration before
// that, the forms still up (the routing screen among them) built their lists
// from channels that no longer match their keys, two sends under one name.
TEST_F(UserInterfaceDialogTest, TheInputConfigurationOfARecallWithANewConfigurationFollowsTheHoldersRebuild)
{
    // The holder's rebuilds find no mix rack here.
    AllowError("No mix rack to read the mixer configuration from");
    AllowError("No mix rack to read the input configuration from");
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    qint64 now = 0;
    dialog->SetClock([&] { return now; });
    for (bool changed : {true, false}) {
        SCOPED_TRACE(changed);
        QStringList told;
        QMetaObject::Connection mixer = QObject::connect(Holder(), &cUIManagerHolder::MixerConfigurationChanged,
                                                         [&](bool) { told << "mixer"; });
        QMetaObject::Connection input = QObject::connect(Holder(), &cUIManagerHolder::InputConfigurationChanged,
                                                         [&] { told << "input"; });
        gSystemBuilder->EnterBusy();
        dialog->NewMixerConfiguration(true, changed);
        dialog->NewInputConfiguration();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_NE(dialog->GetMainWidget(), nullptr) << "the start waits for the builder";
        EXPECT_EQ(told.join(",").toStdString(), changed ? "" : "input");
        gSystemBuilder->ExitBusy();
        Pump();
        Tick();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(told.join(",").toStdString(), changed ? "mixer,input" : "input");
        // A later input configuration is passed on at once.
        dialog->NewInputConfiguration();
        EXPECT_EQ(told.count("input"), 2);
        dialog->RecallShowComplete();
        Pump();
        DropLinks();
        ASSERT_NE(dialog->GetMainWidget(), nullptr);
        QObject::disconnect(mixer);
        QObject::disconnect(input);
    }
    // A recall cut short by a lost connection before its start: the input
    // configuration held for it goes on with the teardown, and later ones at once.
    int inputs = 0;
    QObject::connect(Holder(), &cUIManagerHolder::InputConfigurationChanged, dialog, [&] { ++inputs; });
    gSystemBuilder->EnterBusy();
    dialog->NewMixerConfiguration(true, true);
    dialog->NewInputConfiguration();
    EXPECT_EQ(inputs, 0);
    dialog->ShowCancelConnectionScreen();
    EXPECT_EQ(inputs, 1);
    dialog->NewInputConfiguration();
    EXPECT_EQ(inputs, 2);
    gSystemBuilder->ExitBusy();
    Pump();
}

TEST_F(UserInterfaceDialogTest, ALostConnectionLeavesTheDriversAndRebuildsHelp)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cActionTickSignalObject* signaller = dialog->GetActionTickSignaller();
    cTFTSoftRotaryManager* softRotaries = dialog->GetTFTSoftRotaryManager();
    ASSERT_NE(softRotaries, nullptr);
    dialog->ShowLostCommsScreen(false, false, true);
    Pump();
    ASSERT_NE(dialog->GetUnconnectedDisplayDriver(), nullptr);
    EXPECT_EQ(dialog->GetUnconnectedDisplayDriver()->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_LOST_COMMS);
    EXPECT_EQ(dialog->GetMainWidget(), nullptr);
    EXPECT_EQ(dialog->GetTFTSwitchRotaryManager(), nullptr);
    EXPECT_EQ(dialog->GetSystemBusyStatusClient(), nullptr);
    EXPECT_EQ(dialog->GetNotificationPopupManager(), nullptr);
    EXPECT_TRUE(dialog->GetMenuHandlers().isEmpty());
    EXPECT_EQ(dialog->GetActionTickSignaller(), signaller);
    EXPECT_EQ(dialog->GetTFTSoftRotaryManager(), softRotaries);
    EXPECT_EQ(dialog->GetNorthWestCornerForm(), nullptr);
    EXPECT_EQ(dialog->GetTalkbackNetObject(), nullptr);
    EXPECT_NE(dialog->GetHelpSwitchDriver(), nullptr);
    EXPECT_NE(dialog->GetHomeSwitchDriver(), nullptr);

    // Connected again: the interface and its help come back, and the dialog
    // tells once its main screen is there to be seen.
    QList<bool> builtAndShown;
    QObject::connect(dialog, &cUserInterfaceDialog::MainWidgetCreated, dialog, [&] {
        builtAndShown << (dialog->GetMainWidget() && dialog->GetMainWidget()->isVisibleTo(dialog) &&
                          dialog->GetNorthWestCornerForm());
    });
    dialog->InitialEnquiryComplete();
    Pump();
    DropLinks();
    EXPECT_EQ(builtAndShown, QList<bool>{true});
    ASSERT_NE(dialog->GetMainWidget(), nullptr);
    ASSERT_NE(dialog->GetHelpViewer(), nullptr);
    // The soft rotary manager is made once, not again.
    EXPECT_EQ(dialog->GetTFTSoftRotaryManager(), softRotaries);
    EXPECT_NE(dialog->GetNorthWestCornerForm(), nullptr);
    At(FORM_POSITION_MAIN)->GetForm()->SetHelpTag("Again");
    dialog->HardwareHelpSwitchPressed(true);
    EXPECT_EQ(dialog->GetHelpViewer()->GetHelpPath().value(1), "Again");
}

} // namespace

namespace {

TEST_F(UserInterfaceDialogTest, TheSurfaceLockCoversTheScreenWhileTheSurfaceIsLocked)
{
    // The surface's identification object, unlocked.
    cProbeNetObject identification("Surface Identification", 8);
    identification.SetParameter(0x1005, {0}, false);
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cMenuHandlerBase* lockHandler = nullptr;
    for (cMenuHandlerBase* handler : dialog->GetMenuHandlers())
        if (qobject_cast<cSurfaceLockMenuHandler*>(handler))
            lockHandler = handler;
    ASSERT_NE(lockHandler, nullptr);
    // The lock's page is made when the surface first locks.
    EXPECT_EQ(lockHandler->GetCurrentFormHolder(), nullptr);
    // A second enquiry links a new lock driver; this time nothing else is
    // waiting for absent objects.
    dialog->InitialEnquiryComplete();
    LinkAll();
    EXPECT_NE(dialog->GetMainWidget(), nullptr);

    identification.SetParameter(0x1005, {1}, true);
    Pump();
    cFormHolder* lock = lockHandler->GetCurrentFormHolder();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(At(FORM_POSITION_FULL_SCREEN), lock);
    EXPECT_TRUE(lock->isVisibleTo(dialog));
    identification.SetParameter(0x1005, {0}, true);
    Pump();
    EXPECT_FALSE(lock->isVisibleTo(dialog));
    mDialog.reset();
}

} // namespace

namespace {

TEST_F(UserInterfaceDialogTest, HoldingSetupSurfaceASecondOpensTheBrightnessPage)
{
    struct sCase {
        int ticks;
        bool opened;
    };
    for (const sCase c : {sCase{49, false}, sCase{50, true}}) {
        SCOPED_TRACE(c.ticks);
        cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
        cSurfaceSetupForm* setup = dialog->GetSurfaceSetupMenuHandler()->GetSetupForm();
        cTFTSwitchRotaryManager* manager = dialog->GetTFTSwitchRotaryManager();
        manager->TFTSwitchChangedFromUI(TFT_SWITCH_SETUP_SURFACE, true);
        Tick(c.ticks);
        manager->TFTSwitchChangedFromUI(TFT_SWITCH_SETUP_SURFACE, false);
        Tick(5);
        EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_SETUP_SURFACE);
        EXPECT_EQ(At(FORM_POSITION_MAIN), HolderOf(TFT_SWITCH_SETUP_SURFACE));
        EXPECT_EQ(setup->GetScreenState() == SCREEN_STATE_TFT_BRIGHTNESS, c.opened);
        EXPECT_EQ(setup->IsTFTBrightnessControlConnected(), c.opened);
        mDialog.reset();
        cUIManagerHolder::DeleteInstance();
    }
}

TEST_F(UserInterfaceDialogTest, TheBrightnessRequestWhileTransitionsAreOffOnlyConnectsTheControl)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cSurfaceSetupForm* setup = dialog->GetSurfaceSetupMenuHandler()->GetSetupForm();
    dialog->DisableScreenTransition(true);
    dialog->SetScreenState(SCREEN_STATE_TFT_BRIGHTNESS);
    EXPECT_TRUE(setup->IsTFTBrightnessControlConnected());
    EXPECT_NE(setup->GetScreenState(), SCREEN_STATE_TFT_BRIGHTNESS);
}

} // namespace

namespace {

TEST_F(UserInterfaceDialogTest, TheCornerFormsSitInTheirHoldersAndTheNorthWestDrivesTheNorthEast)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    struct sCorner {
        cFormHolder* mHolder;
        QWidget* mForm;
        const char* mName;
        QPoint mOrigin;
    };
    for (const sCorner& corner :
         {sCorner{dialog->GetNorthWestCornerFormHolder(), dialog->GetNorthWestCornerForm(), "NorthWestCornerFormHolder",
                  QPoint(0, 0)},
          sCorner{dialog->GetNorthEastCornerFormHolder(), dialog->GetNorthEastCornerForm(), "NorthEastCornerFormHolder",
                  QPoint(912, 0)}}) {
        SCOPED_TRACE(corner.mName);
        ASSERT_NE(corner.mHolder, nullptr);
        ASSERT_NE(corner.mForm, nullptr);
        EXPECT_EQ(corner.mHolder->objectName(), corner.mName);
        EXPECT_EQ(corner.mHolder->parentWidget(), dialog->GetMainWidget());
        EXPECT_EQ(corner.mHolder->geometry(), QRect(corner.mOrigin, QSize(112, 55)));
        EXPECT_EQ(corner.mHolder->GetForm(), corner.mForm);
        EXPECT_TRUE(corner.mForm->isVisibleTo(dialog));
    }
    // Neither corner is a screen position: the sides and main area switch
    // without them.
    for (int position = 0; position < cUserInterfaceDialog::kNumberOfFormPositions; ++position) {
        EXPECT_NE(At(eFormPosition(position)), dialog->GetNorthWestCornerFormHolder());
        EXPECT_NE(At(eFormPosition(position)), dialog->GetNorthEastCornerFormHolder());
    }
    EXPECT_EQ(Holder()->GetNorthWestCornerForm(), dialog->GetNorthWestCornerForm());

    cNorthWestCornerForm* northWest = dialog->GetNorthWestCornerForm();
    cNorthEastCornerForm* northEast = dialog->GetNorthEastCornerForm();
    const sFontStyle& red = cProjectFontManager::Instance()->mStyleArial12Bold_FF0000;
    emit northWest->GoTimerStarted();
    EXPECT_EQ(northEast->GetNextLabel()->GetFontStyle(), red);
    emit northWest->GoTimerComplete();
    EXPECT_NE(northEast->GetNextLabel()->GetFontStyle(), red);
    EXPECT_EQ(northEast->GetAnimation(), nullptr);
    emit northWest->StartAnimateSceneIndication(true);
    ASSERT_NE(northEast->GetAnimation(), nullptr);
    EXPECT_EQ(northEast->GetAnimation()->endValue().toPoint(), QPoint(0, 0));
    northEast->GetAnimation()->setCurrentTime(northEast->GetAnimation()->duration());
    QCoreApplication::processEvents();
}

TEST_F(UserInterfaceDialogTest, TheNotificationSignAsksForTheHomeScreen)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    dialog->TFTSwitchStateChanged(TFT_SWITCH_METERS);
    ASSERT_EQ(At(FORM_POSITION_MAIN), HolderOf(TFT_SWITCH_METERS));
    ASSERT_NE(dialog->GetNotificationWidget(), nullptr);
    dialog->GetNotificationWidget()->NotificationButtonPressed();
    Pump();
    EXPECT_EQ(dialog->GetCurrentTFTState(), TFT_SWITCH_PROCESSING);
    EXPECT_EQ(At(FORM_POSITION_MAIN), dialog->GetHomeMenuHandler()->GetCurrentFormHolder());
}

TEST_F(UserInterfaceDialogTest, TheTalkAssignSwitchPutsTheDialogsFormOnLayerSeven)
{
    cProbeNetObject talkAssign(cUITalkbackNetObject::kSwitchName, 1);
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    // Its first link waited behind the absent peers' and was dropped with
    // them; linked again, alone.
    dialog->GetTalkbackNetObject()->CreateStaticAssignments();
    LinkAll();
    auto* layout = dynamic_cast<cLayeredWidgetLayout*>(dialog->layout());
    ASSERT_NE(layout, nullptr);
    cTalkbackAssignmentForm* form = dialog->GetTalkbackAssignmentForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(layout->LayerWidgets(cUITalkbackNetObject::kFormLayer).contains(form));

    talkAssign.SetParameter(0x1000, {1}, true);
    Pump();
    EXPECT_TRUE(dialog->GetTalkbackNetObject()->IsFormOnLayer());
    EXPECT_TRUE(layout->LayerWidgets(cUITalkbackNetObject::kFormLayer).contains(form));
    EXPECT_TRUE(form->isVisibleTo(dialog));

    talkAssign.SetParameter(0x1000, {0}, true);
    Pump();
    EXPECT_FALSE(dialog->GetTalkbackNetObject()->IsFormOnLayer());
    EXPECT_FALSE(layout->LayerWidgets(cUITalkbackNetObject::kFormLayer).contains(form));

    // A recall while it is up takes it off before the form goes.
    talkAssign.SetParameter(0x1000, {1}, true);
    Pump();
    ASSERT_TRUE(layout->LayerWidgets(cUITalkbackNetObject::kFormLayer).contains(form));
    dialog->NewMixerConfiguration(true, false);
    Pump();
    EXPECT_EQ(dialog->GetTalkbackAssignmentForm(), nullptr);
    EXPECT_TRUE(layout->LayerWidgets(cUITalkbackNetObject::kFormLayer).isEmpty());
    dialog->RecallShowComplete();
    Pump();
    DropLinks();
}

TEST_F(UserInterfaceDialogTest, TheCopyPasteResetNoticesSlideUpOnTheScreen)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cNotificationPopupWidget* popup = dialog->GetNotificationPopupManager()->GetPersistentPopup();
    ASSERT_NE(popup, nullptr);
    const QRect place(popup->GetVisiblePosition(), popup->size());
    ASSERT_TRUE(dialog->rect().contains(place));
    // What the screen shows there without a notice.
    const QImage background = dialog->grab(place).toImage().convertToFormat(QImage::Format_ARGB32);
    // A slide takes a quarter of a second of real time: ended here at once.
    auto settle = [&] {
        Pump();
        QPropertyAnimation* slide = popup->GetPositionAnimation();
        if (slide->state() == QAbstractAnimation::Running)
            slide->setCurrentTime(slide->totalDuration());
        Pump();
    };
    // The same place drawn over by a fresh popup with that text and look.
    auto expected = [&](const QString& text, const sNotificationLookAndFeel& look) {
        cNotificationPopupWidget fresh(0);
        fresh.SetLookAndFeel(look);
        fresh.SetText(text);
        QImage image = background;
        QPainter painter(&image);
        // Without its window background: the screen shows through the corners.
        fresh.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    auto shown = [&] { return dialog->grab(place).toImage().convertToFormat(QImage::Format_ARGB32); };

    sNotificationLookAndFeel copied;
    copied.mTaskType = eNotificationTaskType(eCPRTaskCopy);
    copied.mColour = cUICopyPasteResetManager::kCopyColour;
    struct sCase {
        const char* mWhat;
        cProbeNetObject* mFrom;
        UWORD mParameter;
        std::vector<UBYTE> mData;
        QString mText;
        sNotificationLookAndFeel mLook;
    } cases[] = {
        {"Copy key", &mPeers->mCopyPasteResetInterpreter, 0x1018, {eCPRTaskCopy}, "Copy...", {}},
        {"copy done", &mPeers->mCopyPasteResetManager, 0x1003, {eCPRTaskCopy, 11, 0, 9}, "Copied Gate", copied},
        {"paste refused", &mPeers->mCopyPasteResetManager, 0x1004, {3}, "Cannot paste here!", {}},
    };
    for (const sCase& c : cases) {
        c.mFrom->SetParameter(c.mParameter, c.mData, true);
        settle();
        EXPECT_EQ(popup->GetTextDisplay()->GetText(), c.mText) << c.mWhat;
        EXPECT_TRUE(shown() == expected(c.mText, c.mLook)) << c.mWhat;
    }
    // The task ended: the notice slides away and the screen is as it was.
    mPeers->mCopyPasteResetInterpreter.SetParameter(0x1018, {eCPRTaskNone}, true);
    settle();
    EXPECT_TRUE(shown() == background);
}

TEST_F(UserInterfaceDialogTest, ShutDownAndRestartsRunOnTheNextTurnOfTheEventLoop)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    dialog->RestartApplication();
    dialog->RestartApplication();
    dialog->ShutDown();
    dialog->RestartSBC();
    EXPECT_EQ(dialog->GetRestartRequests(), 0);
    EXPECT_EQ(dialog->GetShutDownRequests(), 0);
    Pump();
    EXPECT_EQ(dialog->GetRestartRequests(), 2);
    EXPECT_EQ(dialog->GetShutDownRequests(), 1);
    EXPECT_EQ(dialog->GetRestartSBCRequests(), 1);
}

TEST_F(UserInterfaceDialogTest, TheLanguagePageRestartsTheApplicationThroughTheDialog)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cLanguageSetupForm* form = dialog->CreateLanguageSetupForm(nullptr);
    // In a holder, so the confirmation has a layer; the holder owns the form.
    cFormHolder holder(eTouchScreenUnified, form, QSize(790, 600));
    form->LanguageSelectIndexChanged(0);
    form->ActionPopupResult(form->GetPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Pump();
    EXPECT_EQ(dialog->GetRestartRequests(), 0);
    form->LanguageSelectIndexChanged(0);
    form->ActionPopupResult(form->GetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    // Queued: the page has finished with its popup before anything restarts.
    EXPECT_EQ(dialog->GetRestartRequests(), 0);
    Pump();
    EXPECT_EQ(dialog->GetRestartRequests(), 1);
}

// Alt+F's frame-rate overlay lies on the dialog's global layer while the
// dialog is there; with none, it says so.
TEST_F(UserInterfaceDialogTest, TheFrameRateOverlayShowsOnTheDialogsGlobalLayer)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    auto* layout = dynamic_cast<cLayeredWidgetLayout*>(dialog->layout());
    ASSERT_NE(layout, nullptr);
    Holder()->ToggleFPSAnalysis();
    QPointer<cFPSWidget> overlay = Holder()->GetFPSWidget();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(layout->LayerWidgets(cFPSWidget::kGlobalLayer).contains(overlay.data()));
    EXPECT_EQ(overlay->parentWidget(), dialog);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 200, 10));
    Holder()->ToggleFPSAnalysis();
    EXPECT_TRUE(overlay.isNull());
    EXPECT_TRUE(layout->LayerWidgets(cFPSWidget::kGlobalLayer).isEmpty());

    mDialog.reset();
    EXPECT_EQ(cOverlayLayerHost::Instance(), nullptr);
    ExpectError("Request to AddToGlobalLayer when user interface dialog is NULL");
    Holder()->ToggleFPSAnalysis();
    ExpectError("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
    Holder()->ToggleFPSAnalysis();
}

TEST_F(UserInterfaceDialogTest, TheSurfacesSceneQuestionsAreAskedOnTheGlobalLayerAndAnswered)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    cSceneConfirmationPopupsForm* form = dialog->GetSceneConfirmationPopupsForm();
    ASSERT_NE(form, nullptr);
    cSceneManagerIntermediateClient* client = Holder()->GetSceneManagerIntermediateClient();
    ASSERT_TRUE(client->IsIntermediaryFound());
    cProbeNetObject* intermediary = mPeers->mEngineClientPeers.mIntermediary;
    intermediary->ClearReceived();
    auto* layout = dynamic_cast<cLayeredWidgetLayout*>(dialog->layout());
    ASSERT_NE(layout, nullptr);
    auto onLayer = [&](QWidget* w) { return layout->LayerWidgets(cPopupMessage::kPopupLayer).contains(w); };
    auto firstLine = [](cPopupMessage* p) {
        return p->GetMessageLines().isEmpty() ? QString() : p->GetMessageLines().first()->GetText();
    };

    emit client->SurfaceSceneStoreAllConfirmationRequest(9);
    Pump();
    QPointer<cPopupMessage> first = form->GetSceneStoreConfirmationPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(onLayer(first));
    EXPECT_EQ(firstLine(first), "Store scene 10.");
    // A second store question drops the first unanswered.
    emit client->SurfaceSceneStoreAllConfirmationRequest(11);
    emit client->SurfaceSceneRecallConfirmationRequest(0);
    emit client->SurfaceNewSceneConfirmationRequest(4);
    Pump();
    EXPECT_TRUE(first.isNull());
    cPopupMessage* store = form->GetSceneStoreConfirmationPopup();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(firstLine(store), "Store scene 12.");
    EXPECT_EQ(firstLine(form->GetSceneRecallConfirmationPopup()), "Recall scene 1.");
    EXPECT_EQ(firstLine(form->GetNewSceneConfirmationPopup()), "Create new scene 5.");
    EXPECT_EQ(form->GetSceneStoreConfirmationPopup()->GetTitleLabel()->GetText(), "Store Scene?");
    EXPECT_TRUE(onLayer(store));

    // Each answered on its own, and gone from the screen.
    store->ReportPositiveAction();
    form->GetSceneRecallConfirmationPopup()->ReportNegativeAction();
    form->GetNewSceneConfirmationPopup()->ReportPositiveAction();
    Pump();
    EXPECT_FALSE(onLayer(store));
    EXPECT_EQ(intermediary->DataReceivedWithMethod(cSceneManagerIntermediateClient::P_STORE_ANSWER),
              (std::vector<std::vector<UBYTE>>{{1, 0, 11}}));
    EXPECT_EQ(intermediary->DataReceivedWithMethod(cSceneManagerIntermediateClient::P_RECALL_ANSWER),
              (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(intermediary->DataReceivedWithMethod(cSceneManagerIntermediateClient::P_NEW_ANSWER),
              (std::vector<std::vector<UBYTE>>{{1, 0, 4}}));
    // An answered question is the form's again until the next one.
    EXPECT_EQ(store->parentWidget(), form);

    // A question still open when a recall takes the interface down goes
    // with its form, off the layer.
    emit client->SurfaceSceneRecallConfirmationRequest(3);
    Pump();
    QPointer<cPopupMessage> open = form->GetSceneRecallConfirmationPopup();
    ASSERT_TRUE(onLayer(open));
    dialog->NewMixerConfiguration(true, false);
    Pump();
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(layout->LayerWidgets(cPopupMessage::kPopupLayer).isEmpty());
    dialog->RecallShowComplete();
    Pump();
    DropLinks();
    EXPECT_NE(dialog->GetSceneConfirmationPopupsForm(), nullptr);

    // A processing screen asks nothing.
    mDialog.reset();
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(Start(eTouchScreenProcessing)->GetSceneConfirmationPopupsForm(), nullptr);
}

TEST_F(UserInterfaceDialogTest, TheSceneUpdateKeyOpensTheScreensPullOutOnTheGlobalLayer)
{
    auto* services = [&] {
        StartHolder(true);
        return Holder()->findChild<cHolderSceneUpdateKeyServices*>();
    }();
    ASSERT_NE(services, nullptr);
    mDialog = std::make_unique<cUserInterfaceDialog>(eTouchScreenUnified, nullptr);
    mDialog->InitialEnquiryComplete();
    Pump();
    DropLinks();
    cUserInterfaceDialog* dialog = mDialog.get();
    // Made on the key's first press, not with the dialog.
    EXPECT_EQ(dialog->findChild<cUpdateSceneSafesFormPopup*>(), nullptr);
    auto* layout = dynamic_cast<cLayeredWidgetLayout*>(dialog->layout());
    services->ToggleSceneUpdatePullOut();
    cUpdateSceneSafesFormPopup* popup = dialog->findChild<cUpdateSceneSafesFormPopup*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(dialog->GetUpdateSceneSafesFormPopup(), popup);
    EXPECT_TRUE(layout->LayerWidgets(cUpdateSceneSafesFormPopup::kLayer).contains(popup));
    EXPECT_EQ(popup->GetSide(), cPopupMenuBase::South);

    // A recall takes it down and the key opens nothing until the rebuild.
    dialog->NewMixerConfiguration(true, false);
    Pump();
    EXPECT_EQ(dialog->GetUpdateSceneSafesFormPopup(), nullptr);
    EXPECT_TRUE(layout->LayerWidgets(cUpdateSceneSafesFormPopup::kLayer).isEmpty());
    services->ToggleSceneUpdatePullOut();
    dialog->RecallShowComplete();
    Pump();
    DropLinks();
    ASSERT_NE(dialog->GetUpdateSceneSafesFormPopup(), nullptr);
    services->ToggleSceneUpdatePullOut();
    EXPECT_TRUE(layout->LayerWidgets(cUpdateSceneSafesFormPopup::kLayer).contains(dialog->GetUpdateSceneSafesFormPopup()));
}

TEST_F(UserInterfaceDialogTest, AShortFXReturnBringsItsUnitUpOnTheFXPage)
{
    cUserInterfaceDialog* dialog = Start(eTouchScreenUnified);
    const QList<cChannel*> returns = Holder()->GetChannelManager()->GetAllFXReturnChannels();
    ASSERT_GE(returns.size(), 2);
    // At start each unit's outputs feed only its return: every return is short.
    ASSERT_TRUE(Holder()->GetFXRack()->GetFXUnit(returns[1]->GetFXUnitNumber())->IsFXReturnShort());
    auto* fx = static_cast<cFXMenuHandler*>(dialog->GetMenuHandlerForState(TFT_SWITCH_FX));
    auto* form = static_cast<cFXForm*>(fx->GetFXForm());
    cFormHolder* holder = fx->GetCurrentForm();

    // Prepared out of sight while another page is shown.
    dialog->ChangeChannel(returns[1]);
    EXPECT_EQ(form->GetSelectedFXUnit(), returns[1]->GetFXUnitNumber());
    EXPECT_FALSE(form->IsShownInMainArea());
    EXPECT_EQ(holder->parentWidget(), dialog->GetMainWidget());
    EXPECT_EQ(holder->pos(), QPoint(117, 0));
    EXPECT_FALSE(holder->isVisibleTo(dialog));

    dialog->TFTSwitchStateChanged(TFT_SWITCH_FX);
    dialog->ChangeChannel(returns[0]);
    EXPECT_EQ(form->GetSelectedFXUnit(), returns[0]->GetFXUnitNumber());
    EXPECT_TRUE(form->IsShownInMainArea());
    EXPECT_TRUE(holder->isVisibleTo(dialog));

    // An input channel leaves the page's unit alone.
    dialog->ChangeChannel(Input(0));
    EXPECT_EQ(form->GetSelectedFXUnit(), returns[0]->GetFXUnitNumber());
}

} // namespace
