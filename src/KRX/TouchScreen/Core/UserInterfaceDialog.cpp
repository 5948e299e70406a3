/*
 * Runs one touch screen's whole interface as a layered widget that starts on the not-connected
 * screens and swaps them for a main widget once the user profile enquiry is complete. The screen
 * type given at construction decides which menu handlers are built; they supply form holders,
 * which ShowForm puts in a fixed set of positions. A show recall destroys the main widget and
 * builds it again, steered by flags, a bound timer and an action tick, with EndRecallWhenReady
 * deciding when it is over. A lost connection goes through ClearUI, which also replaces the layout
 * and the help viewer.
 */
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneUpdateKeyServices.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/BackgroundScreens.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/HelpViewer.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UITalkbackNetObject.h"
#include "KRX/TouchScreen/Core/UtilityWestMenuHandlers.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/LanguageSetupForm.h"
#include "KRX/TouchScreen/Forms/SceneConfirmationPopupsForm.h"
#include "KRX/TouchScreen/Forms/UpdateSceneSafesFormPopup.h"
#include "KRX/TouchScreen/Forms/NorthEastCornerForm.h"
#include "KRX/TouchScreen/Forms/NorthWestCornerForm.h"
#include "KRX/TouchScreen/Forms/NotificationWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "KRX/TouchScreen/Forms/ShowRecallSplashScreen.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// The current USB drive, where the help viewer looks for its edit marker when
// it is made; empty without a drive's place.
QString HelpUSBDrivePath()
{
    const cUSBHotPlugFileManager* usb = cUSBHotPlugFileManager::Current();
    return usb ? usb->GetUSBDriveDirectory() : QString();
}

// What a screen type starts with: its window title and the switch state whose page is shown first.
struct sTouchScreenTypeDetail {
    const char* mTitle;
    eTFTSwitchStates mInitialState;
};

// Indexed directly by eTouchScreenType, so the rows must keep the order of that enum. The state in
// the external row is only a fallback, because the constructor replaces it when the external
// application type is in range.
const sTouchScreenTypeDetail kDialogTypeDetails[] = {
    {"Vorda Firmware UI - Processing", TFT_SWITCH_PROCESSING},
    {"Vorda Firmware UI - Settings", TFT_SWITCH_HOME},
    {"Vorda Firmware UI - Unified", TFT_SWITCH_PROCESSING},
    {"Vorda Firmware UI - External", TFT_SWITCH_PROCESSING},
};

// Valid external types run from 0 to 8, one for each case in CreateExternalHandler. A new case
// there needs this number raised too, or the constructor reports the type as unknown and leaves
// the start state alone.
constexpr int kNumberOfExternalAppTypes = 9;

// Top-left corners at base size, indexed by eFormPosition; ShowForm scales them and cuts off the
// fraction. At a factor of 1.5 the entry {912, 59} lands at 1368, 88, since 88.5 loses its half.
const QPoint kDialogFormOrigins[cUserInterfaceDialog::kNumberOfFormPositions] = {
    {0, 0}, {912, 0}, {912, 59}, {0, 605}, {0, 59}, {117, 0}, {0, 0},
};

// Put in front of an object name to address that object on the surface. Without a discovery object
// the prefix is empty and the name is used bare.
const char* DialogSurfacePrefix()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetHostPrefix() : "";
}

const char* DialogMixRackPrefix()
{
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetHostPrefix() : "";
}

// Rounds to the nearest pixel, unlike the form positions, which are truncated: 59 at a factor of
// 1.5 gives 89 here and 88 there.
int DialogRoundScaled(int value)
{
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}

// Milliseconds since the first call, used as the default for mClock. It doesn't follow the
// system's date, so setting the clock during a recall neither stretches nor shortens the wait in
// RecallShowStarted. Only differences between two readings mean anything.
qint64 DialogSteadyClock()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

// The surface's scene update key opens and closes this screen's pull-out,
// made on its first press; null leaves the key opening nothing.
void HandSceneUpdatePullOutToKey(cUserInterfaceDialog* dialog)
{
    if (!cUIManagerHolder::HasInstance())
        return;
    auto* services = cUIManagerHolder::Instance()->findChild<cHolderSceneUpdateKeyServices*>();
    if (!services)
        return;
    // The function keeps a bare pointer to the dialog, so it has to be taken back before the
    // dialog goes; DeleteMenuHandlers does that. The popup is looked up at each press, not now,
    // which lets it be made late and be replaced by a rebuild.
    if (dialog)
        services->SetSceneUpdatePullOutToggle([dialog] {
            if (cUpdateSceneSafesFormPopup* popup = dialog->GetUpdateSceneSafesFormPopup())
                popup->ToggleDisplayState();
        });
    else
        services->SetSceneUpdatePullOutToggle(nullptr);
}

// Called before a recall takes the old forms down and again once the new ones stand, so the
// external controller isn't left attached to a widget across the change.
void DetachExternalControllerWidget()
{
    if (!cUIManagerHolder::HasInstance())
        return;
    if (cExternalControllerManagerBase* manager = cUIManagerHolder::Instance()->GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

} // namespace

// Makes only what is needed before there is a connection: the layout, the help viewer, the
// hardware switch drivers, the recall splash and the not-connected screens. The menu handlers wait
// for CreateMainWidget.
cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, QWidget* parent)
    : QWidget(parent), mType(type), mClock(DialogSteadyClock)
{
    // Queued signals copy their arguments through Qt's meta type system, which has to know these
    // types by the names used in the signal signatures.
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    qRegisterMetaType<sLayeredWidgetDetail>("sLayeredWidgetDetail");
    if (mType <= eTouchScreenExternal) {
        setWindowTitle(kDialogTypeDetails[mType].mTitle);
        mCurrentTFTState = kDialogTypeDetails[mType].mInitialState;
    } else {
        setWindowTitle("Vorda Firmware UI");
        QZ_ERROR("Unhandled TouchScreenType: %d", int(mType));
    }
    if (mType == eTouchScreenExternal) {
        ReadExternalAppType();
        // External type n starts on switch state n + 1, so type 0 gives state 1 and type 8 gives
        // state 9. A type out of range keeps the state from the table, and CreateExternalHandler
        // later builds no handler for it.
        if (mExternalAppType >= 0 && mExternalAppType < kNumberOfExternalAppTypes)
            mCurrentTFTState = eTFTSwitchStates(mExternalAppType + 1);
        else
            QZ_ERROR("Unknown External App type %d", mExternalAppType);
    }
    setGeometry(cScreenScaling::GetScaledGeometry(0, 0, kBaseWidth, kBaseHeight));
    mMouseRedirectingManager = new cMouseRedirectingManager(this);
    if (objectName().isEmpty())
        setObjectName("cUserInterfaceDialog");
    resize(kBaseWidth, kBaseHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Must come before the help viewer and the not-connected screens are made, as both are handed
    // mLayout.
    CreateLayout();
    connect(this, &cUserInterfaceDialog::AddToGlobalLayer, this, &cUserInterfaceDialog::AddingToGlobalLayer);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);

    mHelpViewer = new cHelpViewer(mLayout, this, HelpUSBDrivePath());
    connect(mHelpViewer, &cHelpViewer::AllHelpTurnedOff, this, &cUserInterfaceDialog::TurnHelpSwitchOff);

    // Made without an object name; LinkHelpAndHomeSwitchDriver sets the name and makes the link
    // when the common handlers are first built.
    mHelpSwitchDriver = new cQtSignalSlotSwitchDriver(nullptr, cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider);
    connect(mHelpSwitchDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cUserInterfaceDialog::HardwareHelpSwitchPressed);
    mHelpAndHomeLinkPending = true;
    if (mType == eTouchScreenSettings || mType == eTouchScreenUnified) {
        mHomeSwitchDriver =
            new cQtSignalSlotSwitchDriver(kHomeSwitchName, cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider);
        connect(mHomeSwitchDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cUserInterfaceDialog::HardwareHomeSwitchPressed);
    }
    mShowRecallSplash = new cShowRecallSplashScreen(this);
    mShowRecallSplash->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, kBaseWidth, kBaseHeight));
    mShowRecallSplash->hide();
    {
        // This signaller, both rotary managers, the notification popup manager and the talkback
        // net object are each made and deleted under this lock. Keep to that when another object
        // of the kind is added.
        cSyscallPollLocker lock;
        mActionTickSignaller = new cActionTickSignalObject(kActionTickSignallerName, this);
    }
    mUnconnectedDisplayDriver = new cUnconnectedDisplayDriver(mType, mLayout, this);
    mUnconnectedDisplayDriver->ShowConnectingToSurfaceScreen();
    RegisterAsGlobalLayerHost(this);
    // The context menus and the tabs below the shell reach the help through
    // this registration: without it a menu's own tag never overrode the path
    // and a tab change left the bubbles of the tab before up.
    cOverrideHelpTagHost::SetInstance(this);
    // Direct delivery runs RecallingShow on the thread that emits, before the emit returns, so
    // whatever it does must be fit for that thread.
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::RecallingShow, this,
                &cUserInterfaceDialog::RecallingShow, Qt::DirectConnection);
    // Emitted by NewMixerConfiguration. Queueing brings the start of the recall onto the dialog's
    // own thread and out of the caller's stack, which matters because the start goes on to destroy
    // the interface.
    connect(this, &cUserInterfaceDialog::StartShowRecall, this, &cUserInterfaceDialog::RecallShowStarted,
            Qt::QueuedConnection);
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    // Menus taken down with the dialog find no half-destroyed host.
    if (cOverrideHelpTagHost::Instance() == this)
        cOverrideHelpTagHost::SetInstance(nullptr);
    delete mUnconnectedDisplayDriver;
    mUnconnectedDisplayDriver = nullptr;
    DeleteMenuHandlers();
    RegisterAsGlobalLayerHost(nullptr);
    // DeleteMenuHandlers spares the home handler and the event log form so that they last through
    // rebuilds. This is the one place where they are deleted.
    delete mHomeMenuHandler;
    mHomeMenuHandler = nullptr;
    delete mEventLogForm;
    mEventLogForm = nullptr;
    {
        cSyscallPollLocker lock;
        delete mActionTickSignaller;
        mActionTickSignaller = nullptr;
        delete mTFTSwitchRotaryManager;
        mTFTSwitchRotaryManager = nullptr;
        delete mSoftRotaryManager;
        mSoftRotaryManager = nullptr;
    }
    delete mHelpSwitchDriver;
    delete mHomeSwitchDriver;
    delete mSurfaceLockSwitchDriver;
    delete mMouseRedirectingManager;
}

void cUserInterfaceDialog::RegisterAsGlobalLayerHost(cGlobalLayerHost* host)
{
    // The processing screen's dialog serves type 0 and every other dialog the
    // rest; the unified dialog is both. Clearing leaves another dialog's
    // registration alone.
    const bool processing = mType == eTouchScreenProcessing || mType == eTouchScreenUnified;
    const bool second = mType != eTouchScreenProcessing;
    if (processing && (host || cGlobalLayerHost::Find(eTouchScreenProcessing) == this))
        cGlobalLayerHost::RegisterProcessingDialog(host);
    if (second && (host || cGlobalLayerHost::Find(eTouchScreenSettings) == this))
        cGlobalLayerHost::RegisterSecondDialog(host);
}

void cUserInterfaceDialog::ShutDown()
{
    // Only posts the request, so the work starts from the event loop after the caller has
    // returned. The slot is found by its name at run time: renaming it without changing this
    // string still compiles, but the call then does nothing except warn. The two restart requests
    // below work the same way.
    QMetaObject::invokeMethod(this, "PrivateShutDown", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartApplication()
{
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartSBC()
{
    QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection);
}

cLanguageSetupForm* cUserInterfaceDialog::CreateLanguageSetupForm(QWidget* parent)
{
    auto* form = new cLanguageSetupForm(parent);
    connect(form, &cLanguageSetupForm::RestartApplicationRequested, this, &cUserInterfaceDialog::RestartApplication);
    return form;
}

QPoint cUserInterfaceDialog::FormPositionOrigin(eFormPosition position)
{
    // A position out of range gives 0, 0, which is also a real origin in the table, so a caller
    // can't tell the two apart and must check the position itself if it matters.
    if (position < 0 || position >= kNumberOfFormPositions)
        return {};
    return kDialogFormOrigins[position];
}

void cUserInterfaceDialog::ReadExternalAppType()
{
    // Zero stands for a file that can't be opened and for text that isn't a number, so both bring
    // up the metering handler. A number out of range is kept as read, and the constructor reports
    // it.
    mExternalAppType = 0;
    const QString path = cFileLocations::ExternalAppTypePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    QByteArray text = file.readAll();
    // The text ends at the first zero byte: the character 3 followed by a zero byte and leftovers
    // reads as 3. Without the cut the leftovers would make toInt fail and the type fall back to 0.
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    bool ok = false;
    const int value = QString::fromLatin1(text).toInt(&ok);
    mExternalAppType = ok ? value : 0;
}

void cUserInterfaceDialog::CreateLayout()
{
    // Qt refuses a second layout while a widget still has one, so the old layout goes first.
    // Whatever was given the old pointer, such as the help viewer or the not-connected screens,
    // has to be deleted before this is called again and made anew afterwards.
    delete mLayout;
    mLayout = new cLayeredWidgetLayout(cScreenScaling::GetScaledGeometry(0, 0, kBaseWidth, kBaseHeight), nullptr);
    setLayout(mLayout);
}

void cUserInterfaceDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mBackgroundPixmap.isNull())
        painter.fillRect(rect(), QColor(50, 255, 50, 150));
    else
        painter.drawPixmap(rect(), mBackgroundPixmap);
}

void cUserInterfaceDialog::mousePressEvent(QMouseEvent* event)
{
    mMouseRedirectingManager->RedirectMousePressEvent(event);
}

void cUserInterfaceDialog::mouseReleaseEvent(QMouseEvent* event)
{
    mMouseRedirectingManager->RedirectMouseReleaseEvent(event);
}

// Slot behind the AddToGlobalLayer signal. The connection is automatic, so an emit from another
// thread is queued and the layout is still touched only on the dialog's own thread.
// RemovingFromGlobalLayer is reached in the same way.
void cUserInterfaceDialog::AddingToGlobalLayer(sLayeredWidgetDetail LayeredWidgetDetail)
{
    if (!mLayout) {
        QZ_ERROR("AddingToGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->AddToLayer(LayeredWidgetDetail);
}

void cUserInterfaceDialog::RemovingFromGlobalLayer(QWidget* Widget)
{
    if (!mLayout) {
        QZ_ERROR("RemovingFromGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->RemoveFromLayer(Widget);
}

// --- Showing holders -------------------------------------------------------

void cUserInterfaceDialog::ShowForm(cFormHolder* holder, eFormPosition position)
{
    // The position is emptied before the new holder is looked at, so passing a null holder just
    // hides what was there. The entry in mFormPositions then still names the hidden holder.
    if (!HideFormIn(position) || !holder)
        return;
    // A holder without a parent is adopted by the main widget and from then on is destroyed with
    // it. The home page's holder, set free by DeleteMenuHandlers, finds its way onto the new main
    // widget through this step.
    if (!holder->parentWidget() && mMainWidget)
        holder->setParent(mMainWidget);
    mFormPositions[position] = holder;
    const QPoint origin = FormPositionOrigin(position);
    if (position == FORM_POSITION_FULL_SCREEN)
        holder->move(origin);
    else
        holder->move(int(origin.x() * cScreenScaling::GetScalingFactor()),
                     int(origin.y() * cScreenScaling::GetScalingFactor()));
    // The holder is told before it becomes visible, just as HideFormIn tells it before it
    // disappears. Keep this order, so that a form can prepare itself before it is seen.
    holder->AboutToShowForm();
    holder->show();
}

void cUserInterfaceDialog::HideForm(eFormPosition position)
{
    HideFormIn(position);
}

// Returns false only for a position outside the table; hiding an empty position counts as success.
// The entry isn't cleared, so whoever deletes a holder must null its entry first or the next call
// here would use a dead pointer. InitialLoginComplete and the recall code do so.
bool cUserInterfaceDialog::HideFormIn(eFormPosition position)
{
    if (position < 0 || position >= kNumberOfFormPositions) {
        QZ_ERROR("Unhandled SetFormPosition");
        return false;
    }
    if (cFormHolder* shown = mFormPositions[position]) {
        shown->AboutToHideForm();
        shown->hide();
    }
    // Runs even when the position was empty, so every valid change of form closes the help
    // bubbles, which belong to the page shown before.
    HideHelp();
    return true;
}

// Gives the holder last put in this position, whether or not it is still visible, because HideForm
// leaves the entry in place.
cFormHolder* cUserInterfaceDialog::GetFormAt(eFormPosition position) const
{
    if (position < 0 || position >= kNumberOfFormPositions)
        return nullptr;
    return mFormPositions[position];
}

cFormHolder* cUserInterfaceDialog::GetCurrentSouthForm() const
{
    return mSouthMenuHandler ? mSouthMenuHandler->GetCurrentFormHolder() : nullptr;
}

// --- Building --------------------------------------------------------------

template <class tHandler, class... tArgs>
tHandler* cUserInterfaceDialog::Build(tHandler*& member, tArgs&&... args)
{
    // Each handler takes the dialog and the screen type first, then any extra arguments, such as
    // the event log form for the utility handler. The member is overwritten without a look at its
    // old value, so a rebuild must come after DeleteMenuHandlers; otherwise the old handler would
    // be lost while still alive.
    member = new tHandler(this, mType, std::forward<tArgs>(args)...);
    mBuiltHandlers.append(member);
    return member;
}

void cUserInterfaceDialog::CreateProcessingHandlers()
{
    Build(mProcessingMenuHandler);
    // The home page survives rebuilds: it is made once.
    if (!mHomeMenuHandler)
        Build(mHomeMenuHandler);
    else
        mBuiltHandlers.append(mHomeMenuHandler);
}

void cUserInterfaceDialog::CreateSettingsHandlers()
{
    // On a unified screen CreateProcessingHandlers has just listed the home handler, and the
    // contains check keeps it from being listed twice. On a settings screen's rebuild the list was
    // cleared while the handler was kept, so it is added again.
    if (!mHomeMenuHandler)
        Build(mHomeMenuHandler);
    else if (!mBuiltHandlers.contains(mHomeMenuHandler))
        mBuiltHandlers.append(mHomeMenuHandler);
    Build(mMeteringMenuHandler);
    Build(mFXMenuHandler);
    Build(mOutputsMenuHandler);
    Build(mScenesMenuHandler);
    // GetUpdateSceneSafesFormPopup makes the popup only while this is true, and DeleteMenuHandlers
    // reads it to know that the key's toggle must be taken back. The two lines therefore belong
    // together wherever the scenes handler is built.
    mHasSceneUpdatePullOut = true;
    HandSceneUpdatePullOutToKey(this);
    Build(mGangingMenuHandler);
    Build(mMixrackSetupMenuHandler);
    // The talk assign switch brings this form up on the global layer.
    mTalkbackAssignmentForm = new cTalkbackAssignmentForm(false, this);
    mTalkbackAssignmentForm->setGeometry(cScreenScaling::GetScaledGeometry(127, 88, 764, 496));
    mTalkbackAssignmentForm->hide();
    {
        cSyscallPollLocker lock;
        mTalkbackNetObject = new cUITalkbackNetObject(this, cUITalkbackNetObject::kObjectName);
    }
    mSceneConfirmationPopupsForm = new cSceneConfirmationPopupsForm(this);
    mSceneConfirmationPopupsForm->hide();
    Build(mSurfaceSetupMenuHandler);
    // Made once without a parent and kept through rebuilds, so each new utility handler is given
    // the same form.
    if (!mEventLogForm)
        mEventLogForm = new cEventLogForm(nullptr);
    Build(mUtilitySetupMenuHandler, mEventLogForm);
    Build(mRoutingMenuHandler);
}

void cUserInterfaceDialog::CreateExternalHandler()
{
    // An external screen has one handler, picked by the number read from the file. The utility
    // handler gets a null event log form here, since only CreateSettingsHandlers makes one.
    switch (mExternalAppType) {
    case 0: Build(mMeteringMenuHandler); break;
    case 1: Build(mFXMenuHandler); break;
    case 2: Build(mOutputsMenuHandler); break;
    case 3:
        Build(mScenesMenuHandler);
        mHasSceneUpdatePullOut = true;
        HandSceneUpdatePullOutToKey(this);
        break;
    case 4: Build(mGangingMenuHandler); break;
    case 5: Build(mMixrackSetupMenuHandler); break;
    case 6: Build(mSurfaceSetupMenuHandler); break;
    case 7: Build(mUtilitySetupMenuHandler, static_cast<cEventLogForm*>(nullptr)); break;
    case 8: Build(mRoutingMenuHandler); break;
    default: QZ_ERROR("Unknown External App type!"); break;
    }
}

void cUserInterfaceDialog::CreateMenuHandlers()
{
    switch (mType) {
    case eTouchScreenProcessing: CreateProcessingHandlers(); break;
    case eTouchScreenSettings: CreateSettingsHandlers(); break;
    case eTouchScreenUnified:
        // The processing set has to come first. CreateProcessingHandlers appends an existing home
        // handler without checking the list, so in the reverse order it would be listed twice.
        CreateProcessingHandlers();
        CreateSettingsHandlers();
        break;
    case eTouchScreenExternal: CreateExternalHandler(); break;
    default: QZ_ERROR("Unhandled Screen Mode: %d", int(mType)); break;
    }
}

void cUserInterfaceDialog::CreateCommonSet()
{
    Build(mSurfaceLockMenuHandler);
    // This method runs at every rebuild, but the switch drivers outlive the handlers and keep
    // their links, so the links are made only the first time.
    if (mHelpAndHomeLinkPending)
        LinkHelpAndHomeSwitchDriver();
    Build(mWestMenuHandler);
    Build(mSouthMenuHandler);
    Build(mEastMenuHandler);
}

void cUserInterfaceDialog::ResetFullscreenFlags()
{
    mFullscreenFlags.clear();
    for (int state = 0; state < kNumberOfTFTSwitches; ++state)
        mFullscreenFlags[eTFTSwitchStates(state)] = false;
}

// Builds the handlers without showing any page; DisplayUserInterface does that later. It runs
// again after each recall, so objects that live through a recall are made only when missing.
// UserInterfaceDialogCreated is emitted last, so that listeners find the handlers in place.
void cUserInterfaceDialog::CreateUserInterface()
{
    CreateMenuHandlers();
    ResetFullscreenFlags();
    if (mType != eTouchScreenExternal)
        CreateCommonSet();
    ConnectHelpHiding();
    // A show recall keeps the rotary manager, while ClearUI deletes it. The null check serves both
    // ways back to this point.
    if ((mType == eTouchScreenSettings || mType == eTouchScreenUnified) && !mTFTSwitchRotaryManager) {
        cSyscallPollLocker lock;
        mTFTSwitchRotaryManager = new cTFTSwitchRotaryManager(this);
    }
    if (mType != eTouchScreenExternal)
        CreateCommonNetObjects();
    {
        cSyscallPollLocker lock;
        mNotificationPopupManager = new cNotificationPopupManager(mType, mLayout);
    }
    mNotificationPopupManager->AddToGlobalLayer();
    if (cUIManagerHolder::HasInstance())
        emit cUIManagerHolder::Instance()->UserInterfaceDialogCreated();
}

void cUserInterfaceDialog::CreateCommonNetObjects()
{
    // The soft rotary manager is deleted only in the destructor, so later rebuilds stop here and
    // use the first one.
    if (mSoftRotaryManager)
        return;
    cSyscallPollLocker lock;
    mSoftRotaryManager = new cTFTSoftRotaryManager(mType);
}

// Each of these events changes what the user is looking at, so open help is closed. The senders
// outlive the forms and this runs at every rebuild: without unique connections HideHelp would run
// once more for each recall. Qt can't recognise a repeated lambda, so the slot has to stay a
// member function.
void cUserInterfaceDialog::ConnectHelpHiding()
{
    if (!cUIManagerHolder::HasInstance())
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const auto unique = Qt::UniqueConnection;
    if (cUISetupSwitchManager* setup = holder->GetUISetupSwitchManager())
        connect(setup, &cSetupSwitchAccess::SetupSwitchState, this, &cUserInterfaceDialog::HideHelp, unique);
    if (mType == eTouchScreenSettings || mType == eTouchScreenUnified)
        if (cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient())
            connect(scenes, &cSceneManagerIntermediateClient::SurfaceUpdateSwitchIsPressed, this,
                    &cUserInterfaceDialog::HideHelp, unique);
    if (mType == eTouchScreenProcessing || mType == eTouchScreenUnified) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::HideHelp, unique);
        if (cUIBankSwitcherManager* banks = holder->GetUIBankSwitcherManager())
            connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this, &cUserInterfaceDialog::HideHelp,
                    unique);
        // The key's press arrives on the network's thread: queued to this one.
        if (cLibraryFormIntermediate* library = holder->GetLibraryFormIntermediate())
            connect(library, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                    &cUserInterfaceDialog::HideHelp, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}

void cUserInterfaceDialog::LinkHelpAndHomeSwitchDriver()
{
    // Cleared at once so that rebuilds don't link again. The processing screen listens to its own
    // help switch on the surface; settings and unified screens share the other one.
    mHelpAndHomeLinkPending = false;
    const bool processing = mType == eTouchScreenProcessing;
    const char* helpName = processing ? "Processing Touchscreen Help Switch" : "Touchscreen Help Switch";
    // The driver gets its object name before the assignment below uses that name as its local end.
    mHelpSwitchDriver->setNetObjectName(helpName);
    const QByteArray surfaceHelp = QByteArray(DialogSurfacePrefix()) +
                                   (processing ? "Control Surface Processing Help Switch"
                                               : "Control Surface Settings Help Switch");
    CreateAssignmentsUtility(surfaceHelp.constData(), 0x1000, helpName, 0x1000, true, 0, 1);
    // The home driver exists only on settings and unified screens, as the constructor makes it for
    // those two types alone.
    if (mHomeSwitchDriver) {
        const QByteArray surfaceHome = QByteArray(DialogSurfacePrefix()) + "Control Surface Home Switch";
        CreateAssignmentsUtility(surfaceHome.constData(), 0x1000, kHomeSwitchName, 0x1000, true, 0, 1);
    }
}

// Called when the profile enquiry is complete and at the end of a show recall. The previous main
// widget must already be deleted and its pointer null, because it is simply overwritten here.
void cUserInterfaceDialog::CreateMainWidget()
{
    mMainWidget = new cImageWidget(this);
    mMainWidget->setObjectName("mMainWidget");
    // The not-connected screens' picture of the same file when they have
    // just gone (taken, so that only the copy shown is kept); else read past
    // the toolkit's pixmap cache: a file read as a QPixmap stays there, and
    // at any scale but one only the scaled copy is shown, so the cache kept
    // the file's 3 MB picture for nobody.
    QPixmap background = std::exchange(mHandedOnBackground, QPixmap());
    if (background.isNull())
        background = QPixmap::fromImage(QImage(BACKGROUND_MAIN));
    if (!background.isNull())
        background = background.scaled(DialogRoundScaled(background.width()), DialogRoundScaled(background.height()),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    mMainWidget->SetPixmap(background, cImageWidget::eScaleMode(0));
    // Tells Qt that the widget paints its whole area itself, so nothing is erased behind it before
    // each paint.
    mMainWidget->setAttribute(Qt::WA_OpaquePaintEvent);
    mMainWidget->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, kBaseWidth, kBaseHeight));

    CreateUserInterface();
    cUIUserProfileManager* profiles =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetUIUserProfileManager() : nullptr;
    // The handlers are already built at this point. A needed login holds back only the corner
    // forms, the notification widget and the first pages, which DisplayUserInterface brings up
    // after InitialLogin.
    if (profiles && profiles->CurrentUserNeedsLogin())
        CreateLoginUserInterface();
    else
        DisplayUserInterface();
    qDebug().nospace() << "UID Complete in: "
                       << (QDateTime::currentMSecsSinceEpoch() - cTouchScreenFontManager::mApplicationStartTime) << " ms";
    // A child made after its parent became visible stays hidden until it is shown, so the screen
    // appears with its forms already in place.
    mMainWidget->show();
    emit MainWidgetCreated();
}

void cUserInterfaceDialog::CreateLoginUserInterface()
{
    Build(mLoginMenuHandler);
    cFormHolder* holder = mLoginMenuHandler->GetCurrentForm();
    if (holder && holder->GetForm())
        holder->GetForm()->setContentsMargins(5, 5, 5, 5);
    ShowForm(holder, FORM_POSITION_FULL_SCREEN);
    // The connection is kept so that InitialLoginComplete can drop it. It is queued because that
    // slot deletes the login handler, whose own code may still be running when the login is
    // reported.
    if (cUIManagerHolder::HasInstance())
        if (cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager())
            mInitialLoginConnection = connect(profiles, &cUIUserProfileManager::InitialLogin, this,
                                              &cUserInterfaceDialog::InitialLoginComplete,
                                              Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void cUserInterfaceDialog::InitialLoginComplete()
{
    // A call already queued can still arrive after the disconnect, or after a recall has removed
    // the login handler. There is nothing left to do then, and going on would build the corner
    // forms a second time.
    if (!mLoginMenuHandler)
        return;
    disconnect(mInitialLoginConnection);
    // The holder is hidden while it still exists, then its entry is cleared and the handler
    // removed from the list, and only then is it deleted. With the entry left in place, the next
    // full-screen form would call into a deleted holder.
    HideForm(FORM_POSITION_FULL_SCREEN);
    mFormPositions[FORM_POSITION_FULL_SCREEN] = nullptr;
    mBuiltHandlers.removeAll(mLoginMenuHandler);
    delete mLoginMenuHandler;
    mLoginMenuHandler = nullptr;
    DisplayUserInterface();
}

cFormHolder* cUserInterfaceDialog::CreateCornerHolder(cFormBase* form, const char* name, int x)
{
    // The size is scaled here, but x must arrive already scaled, as the north-east caller does
    // with 912. At a factor of 1.5 the holder is 168 by 82 pixels, the half of 82.5 being cut off.
    const double scale = cScreenScaling::GetScalingFactor();
    auto* holder = new cFormHolder(mType, form, QSize(int(112 * scale), int(55 * scale)));
    holder->setObjectName(name);
    holder->setParent(mMainWidget);
    holder->move(x, 0);
    holder->AboutToShowForm();
    holder->show();
    return holder;
}

void cUserInterfaceDialog::CreateCornerForms()
{
    mNorthWestCornerForm = new cNorthWestCornerForm(mType, this);
    mNorthEastCornerForm = new cNorthEastCornerForm(mType, this);
    // Publishes the form through the manager holder, so DeleteCornerForms has to withdraw it
    // before the form goes.
    if (cUIManagerHolder::HasInstance())
        cUIManagerHolder::Instance()->SetNorthWestCornerForm(mNorthWestCornerForm);
    // The north-west corner times the scene slide and the Go flash for both.
    connect(mNorthWestCornerForm, &cNorthWestCornerForm::GoTimerStarted, mNorthEastCornerForm,
            &cNorthEastCornerForm::GoTimerStarted);
    connect(mNorthWestCornerForm, &cNorthWestCornerForm::GoTimerComplete, mNorthEastCornerForm,
            &cNorthEastCornerForm::GoTimerComplete);
    connect(mNorthWestCornerForm, &cNorthWestCornerForm::StartAnimateSceneIndication, mNorthEastCornerForm,
            &cNorthEastCornerForm::AnimateSceneIndication);
    mNorthWestCornerHolder = CreateCornerHolder(mNorthWestCornerForm, "NorthWestCornerFormHolder", 0);
    mNorthEastCornerHolder = CreateCornerHolder(mNorthEastCornerForm, "NorthEastCornerFormHolder",
                                                int(912 * cScreenScaling::GetScalingFactor()));
}

void cUserInterfaceDialog::DeleteCornerForms()
{
    // Withdraws the published form only if it is this dialog's own, so that one registered since
    // by another dialog stays.
    if (cUIManagerHolder::HasInstance() && mNorthWestCornerForm &&
        cUIManagerHolder::Instance()->GetNorthWestCornerForm() == mNorthWestCornerForm)
        cUIManagerHolder::Instance()->SetNorthWestCornerForm(nullptr);
    // The holders go first because a holder takes its form with it. The form pointers are then
    // null and the two deletes at the end do nothing.
    delete mNorthWestCornerHolder;
    mNorthWestCornerHolder = nullptr;
    delete mNorthEastCornerHolder;
    mNorthEastCornerHolder = nullptr;
    // A form its holder did not take is still the dialog's child.
    delete mNorthWestCornerForm.data();
    delete mNorthEastCornerForm.data();
}

// Runs once for each main widget, either straight from CreateMainWidget or after the login. It
// needs the handlers and mMainWidget, since the corner holders are made as children of the latter.
void cUserInterfaceDialog::DisplayUserInterface()
{
    CreateCornerForms();
    mNotificationWidget = new cNotificationWidget(mLayout, this);
    connect(mNotificationWidget, &cNotificationWidget::ShowHomeScreenRequested, this,
            &cUserInterfaceDialog::ShowHomeScreen);
    if (mType != eTouchScreenExternal) {
        if (mEastMenuHandler)
            ShowForm(mEastMenuHandler->GetCurrentForm(), FORM_POSITION_EAST);
        if (mSouthMenuHandler)
            ShowForm(mSouthMenuHandler->GetCurrentForm(), FORM_POSITION_SOUTH);
        if (mWestMenuHandler)
            ShowForm(mWestMenuHandler->GetCurrentForm(), FORM_POSITION_WEST);
    }
    if (cUICopyPasteResetManager* copyPaste = cUICopyPasteResetManager::Instance())
        connect(copyPaste, &cUICopyPasteResetManager::TaskPendingChanged, this,
                [this](eCopyPasteResetTask task) { CopyPasteResetPendingChanged(int(task)); }, Qt::QueuedConnection);
    // Settings and unified screens have a rotary manager, and the start state is set through it.
    // The other types have none and call the dialog's own state change directly.
    if (mTFTSwitchRotaryManager)
        mTFTSwitchRotaryManager->SetTFTState(mCurrentTFTState);
    else
        TFTSwitchStateChanged(mCurrentTFTState);
    if (cUIManagerHolder::HasInstance()) {
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::ChannelChanged, this,
                &cUserInterfaceDialog::ChangeChannel, Qt::UniqueConnection);
        // ChannelChanged reports only later changes, so the present selection is fetched once.
        // After a recall this also brings back a channel, as ContinueRecallShowStarted had set it
        // to null.
        ChangeChannel(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel());
    }
}

void cUserInterfaceDialog::CopyPasteResetPendingChanged(int task)
{
    // Task 0 counts as nothing pending; any other value raises the flag.
    mCopyPasteResetPending = task != 0;
}

cUpdateSceneSafesFormPopup* cUserInterfaceDialog::GetUpdateSceneSafesFormPopup()
{
    // Made on first need: the range form and its table are a page's worth of
    // widgets that most sessions never open.
    if (!mUpdateSceneSafesFormPopup && mHasSceneUpdatePullOut)
        mUpdateSceneSafesFormPopup = new cUpdateSceneSafesFormPopup(this);
    // Null on a screen without the scenes handler, so callers have to check the result.
    return mUpdateSceneSafesFormPopup;
}

// Undoes CreateUserInterface and DisplayUserInterface for a recall, a lost connection or the
// destructor. It must run before mMainWidget is deleted: the home page's holder and the event log
// form are freed from their parent here, and would otherwise be destroyed along with it. The
// entries of mFormPositions aren't touched, so a caller that goes on using the dialog must null
// them.
void cUserInterfaceDialog::DeleteMenuHandlers()
{
    delete mLoginMenuHandler;
    mLoginMenuHandler = nullptr;
    // The home page is kept: its holder leaves the main widget with it.
    if (mHomeMenuHandler && mHomeMenuHandler->GetCurrentFormHolder()) {
        mHomeMenuHandler->GetCurrentFormHolder()->hide();
        mHomeMenuHandler->GetCurrentFormHolder()->setParent(nullptr);
    }
    if (mEventLogForm) {
        mEventLogForm->hide();
        mEventLogForm->setParent(nullptr);
    }
    // Each deletes its holder and form with it.
    auto drop = [](auto*& handler) {
        delete handler;
        handler = nullptr;
    };
    drop(mProcessingMenuHandler);
    drop(mMeteringMenuHandler);
    drop(mFXMenuHandler);
    drop(mOutputsMenuHandler);
    drop(mScenesMenuHandler);
    drop(mGangingMenuHandler);
    drop(mMixrackSetupMenuHandler);
    drop(mSurfaceSetupMenuHandler);
    drop(mUtilitySetupMenuHandler);
    drop(mRoutingMenuHandler);
    drop(mWestMenuHandler);
    drop(mEastMenuHandler);
    drop(mSouthMenuHandler);
    drop(mSurfaceLockMenuHandler);
    mBuiltHandlers.clear();
    {
        cSyscallPollLocker lock;
        drop(mNotificationPopupManager);
        // Before its form: it takes the form off the layer as it goes.
        drop(mTalkbackNetObject);
    }
    // The key loses its toggle before the flag falls and the popup is deleted, so a press can't
    // open a popup that is being taken down.
    if (mHasSceneUpdatePullOut)
        HandSceneUpdatePullOutToKey(nullptr);
    mHasSceneUpdatePullOut = false;
    drop(mUpdateSceneSafesFormPopup);
    drop(mTalkbackAssignmentForm);
    drop(mSceneConfirmationPopupsForm);
    drop(mNotificationWidget);
    DeleteCornerForms();
}

// --- Start-up and rebuild --------------------------------------------------

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    mProfileInquiryHandled = false;
    if (cUIManagerHolder::HasInstance())
        if (cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager()) {
            // Connected before the state is read, so a completion in between isn't missed. If the
            // inquiry was already complete, no signal would follow and the slot is called
            // directly. Should both happen, mProfileInquiryHandled or the existing main widget
            // turns the second call away.
            connect(profiles, &cUIUserProfileManager::UserProfileInquiryComplete, this,
                    &cUserInterfaceDialog::UserProfileInquiryComplete,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
            if (profiles->IsInquiryComplete())
                UserProfileInquiryComplete();
        }
    // A second enquiry makes a new driver: the old one's link is gone with it.
    delete mSurfaceLockSwitchDriver;
    // The local name differs between the processing screen and the others, so each of the two has
    // its own end for the link to the surface's lock.
    const char* lockName = mType == eTouchScreenProcessing ? "System Info Processing Surface Lock Name"
                                                           : "System Info Other Surface Lock Name";
    mSurfaceLockSwitchDriver = new cQtSignalSlotSwitchDriver(lockName, cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider);
    const QByteArray identification = QByteArray(DialogSurfacePrefix()) + "Surface Identification";
    CreateAssignmentsUtility(identification.constData(), 0x1005, lockName, 0x1000, false, 0, 1);
    connect(mSurfaceLockSwitchDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cUserInterfaceDialog::SurfaceLockChanged);
}

// Holds are counted, so several callers can overlap, and each needs its own ReleaseMainScreen.
// After two holds and one release the main screen is still held back.
void cUserInterfaceDialog::HoldMainScreen() { ++mMainScreenHolds; }

void cUserInterfaceDialog::ReleaseMainScreen()
{
    // A release without a hold is ignored, so the count never drops below zero. From 2 it goes to
    // 1 and returns; from 1 it goes to 0 and continues.
    if (mMainScreenHolds == 0 || --mMainScreenHolds > 0)
        return;
    if (mMainScreenDue) {
        mMainScreenDue = false;
        UserProfileInquiryComplete();
    }
}

void cUserInterfaceDialog::UserProfileInquiryComplete()
{
    if (mProfileInquiryHandled || mMainWidget)
        return;
    // Tested before mProfileInquiryHandled is set. If the flag were set first, the call that
    // ReleaseMainScreen makes later would be turned away and the main screen would never be built.
    if (mMainScreenHolds > 0) {
        mMainScreenDue = true;
        return;
    }
    mProfileInquiryHandled = true;
    // The interface replaces the not-connected screens.
    if (mUnconnectedDisplayDriver)
        mHandedOnBackground = mUnconnectedDisplayDriver->GetBackground();
    // The background was taken just above, while the screens still existed; CreateMainWidget uses
    // it up and so avoids reading the file again.
    delete mUnconnectedDisplayDriver;
    mUnconnectedDisplayDriver = nullptr;
    SyscallSetStartTicks(true);
    // Made once for each connection: it stays through recalls, and ClearUI deletes it, so that the
    // next connection's client gets its assignments with the prefix valid then.
    if (!mSystemBusyStatusClient) {
        mSystemBusyStatusClient = new cSystemBusyStatusClient(this);
        mSystemBusyStatusClient->CreateAssignments(DialogMixRackPrefix());
    }
    // A show recall under way (a restart's, started while this screen was
    // held back for the window's first frame) builds the screen at its end,
    // which its bound makes sure of: built here as well, the dialog's forms
    // stood twice on the network under the same names.
    if ((mShowRecallStarting || mShowRecallInProgress) && mShowRecallBound && mShowRecallBound->isActive())
        return;
    CreateMainWidget();
}

// A recall is only announced here, and the interface is taken down later on the dialog's thread. A
// changed configuration without a recall goes to the manager holder at once and the screens stay
// up. With neither, only the counter moves.
void cUserInterfaceDialog::NewMixerConfiguration(bool ShowRecall, bool ConfigChanged)
{
    ++mMixerChanges;
    if (ShowRecall) {
        if (cUIManagerHolder::HasInstance())
            if (cShowManagerClient* shows = cUIManagerHolder::Instance()->GetShowManagerClient()) {
                // The earlier link is dropped first, so two recalls in quick succession don't
                // leave two links that each report the end.
                disconnect(mShowRecallCompleteConnection);
                mShowRecallCompleteConnection = connect(shows, &cShowManagerClient::ShowRecallComplete, this,
                                                        &cUserInterfaceDialog::RecallShowComplete, Qt::QueuedConnection);
            }
        // The show's input configuration follows at once; it waits for the
        // rebuild the recall's start asks for on the next tick.
        if (ConfigChanged && mActionTickSignaller)
            mHolderRebuildPending.store(true);
        emit StartShowRecall(ConfigChanged);
    } else if (ConfigChanged && cUIManagerHolder::HasInstance()) {
        cUIManagerHolder::Instance()->NewMixerConfiguration(false);
    }
}

void cUserInterfaceDialog::NewInputConfiguration()
{
    ++mInputChanges;
    // While the holder still has the old mixer configuration, an input configuration is only
    // noted. It is a flag and not a count, so several held calls become a single one when
    // ActionTickCall passes it on.
    if (mHolderRebuildPending.load()) {
        mInputConfigurationHeld.store(true);
        return;
    }
    if (cUIManagerHolder::HasInstance())
        cUIManagerHolder::Instance()->NewInputConfiguration();
}

// Answers the call requested by ContinueRecallShowStarted. The holder is rebuilt first, then the
// hold is lifted, and only then is a held input configuration passed on, so it always meets the
// new mixer configuration. The done flag is stored before EndRecallWhenReady is queued, so that
// call finds it set.
void cUserInterfaceDialog::ActionTickCall()
{
    if (cUIManagerHolder::HasInstance())
        cUIManagerHolder::Instance()->NewMixerConfiguration(true);
    mHolderRebuildPending.store(false);
    if (mInputConfigurationHeld.exchange(false) && cUIManagerHolder::HasInstance())
        cUIManagerHolder::Instance()->NewInputConfiguration();
    mShowRecallRebuildDone.store(true);
    QMetaObject::invokeMethod(this, &cUserInterfaceDialog::EndRecallWhenReady, Qt::QueuedConnection);
}

void cUserInterfaceDialog::RecallShowStarted(bool ConfigChanged)
{
    // A recall that changes nothing can end before its start is through:
    // its end is kept from here on, and the splash has a bound all the same.
    mShowRecallStarting = true;
    mShowRecallCompleteSeen = false;
    mShowRecallRebuildAsked = false;
    if (!mShowRecallBound) {
        mShowRecallBound = new QTimer(this);
        mShowRecallBound->setSingleShot(true);
        connect(mShowRecallBound, &QTimer::timeout, this, &cUserInterfaceDialog::RecallCompleteTimedOut);
    }
    // Starting a running timer restarts it, so a second recall gets the full time again. From here
    // on the recall has an end even if ShowRecallComplete never comes.
    mShowRecallBound->start(kRecallCompleteWaitMs);
    DetachExternalControllerWidget();
    // The links of the old forms must be made or dropped before the forms
    // go; the wait has a bound so that a link to an object that never comes
    // cannot stop the interface.
    const qint64 deadline = mClock() + kRecallBuilderWaitMs;
    auto* poll = new QTimer(this);
    // Checked on every pass of the event loop, which keeps running meanwhile.
    poll->setInterval(0);
    // Returns while the builder is busy and time is left; otherwise it goes on, with an error
    // logged if the builder is still busy. The timer is released with deleteLater because this
    // normally runs inside its own timeout signal, where a direct delete would destroy the sender.
    auto check = [this, poll, deadline, ConfigChanged] {
        const bool busy = gSystemBuilder && gSystemBuilder->IsBusy();
        if (busy && mClock() < deadline)
            return;
        if (busy)
            QZ_ERROR("RecallShowStarted: system builder still busy after %lld ms, continuing (at %s)",
                     static_cast<long long>(kRecallBuilderWaitMs), gSystemBuilder->DescribeCurrentLink().c_str());
        poll->stop();
        poll->deleteLater();
        ContinueRecallShowStarted(ConfigChanged);
    };
    connect(poll, &QTimer::timeout, this, check);
    // With an idle builder the check is made at once and the timer never starts, so the take-down
    // follows without another pass of the event loop.
    if (gSystemBuilder && gSystemBuilder->IsBusy())
        poll->start();
    else
        check();
}

void cUserInterfaceDialog::ContinueRecallShowStarted(bool ConfigChanged)
{
    // The channel is let go while the forms still exist, so they can drop it before
    // DeleteMenuHandlers deletes them.
    ChangeChannel(nullptr);
    if (mShowRecallSplash) {
        mShowRecallSplash->show();
        mShowRecallSplash->raise();
    }
    mShowRecallInProgress = true;
    mScreenTransitionDisabled = true;
    if (mMainWidget)
        mMainWidget->hide();
    // No page's library stays usable through the recall.
    if (cUIManagerHolder::HasInstance())
        if (cLibraryFormIntermediate* library = cUIManagerHolder::Instance()->GetLibraryFormIntermediate())
            library->SetLibrarySwitchDisabled(true, false);
    DeleteMenuHandlers();
    delete mMainWidget;
    mMainWidget = nullptr;
    mFullscreenFlags.clear();
    mCurrentChannel = nullptr;
    // The holders went with their handlers, so the entries would point at freed memory. The first
    // ShowForm after the rebuild tells the old occupant to hide and must find null here.
    mFormPositions.fill(nullptr);
    mShowRecallStarting = false;
    if (ConfigChanged && mActionTickSignaller) {
        mShowRecallRebuildAsked = true;
        // Cleared before the call is requested. In the other order a quick ActionTickCall could
        // set it first and have its mark wiped, and the recall would then wait until the bound
        // runs out.
        mShowRecallRebuildDone.store(false);
        mActionTickSignaller->RequestCall();
    }
    // If the completion came while the builder was being waited for and no holder rebuild was
    // asked for, all conditions are met already and the new screens are built right here.
    EndRecallWhenReady();
}

void cUserInterfaceDialog::RecallShowComplete()
{
    // A completion outside a recall is ignored. One that comes while the start is still waiting is
    // only remembered: EndRecallWhenReady returns until the old screens are down, and
    // ContinueRecallShowStarted calls it again.
    if (!mShowRecallInProgress && !mShowRecallStarting)
        return;
    disconnect(mShowRecallCompleteConnection);
    mShowRecallCompleteSeen = true;
    EndRecallWhenReady();
}

void cUserInterfaceDialog::RecallCompleteTimedOut()
{
    if (!mShowRecallInProgress && !mShowRecallStarting)
        return;
    QZ_ERROR("Show recall: no end of the recall within %d ms; the screens are rebuilt", kRecallCompleteWaitMs);
    disconnect(mShowRecallCompleteConnection);
    // Stands in for the missing completion and gives up waiting for the holder's rebuild too, so
    // that whichever of the two was outstanding no longer keeps the splash up.
    mShowRecallCompleteSeen = true;
    mShowRecallRebuildAsked = false;
    EndRecallWhenReady();
}

// Called after the take-down, on completion, after the action tick and on time-out; whichever
// comes last gets through. With a changed configuration and an early completion, for instance, the
// first calls return because the rebuild isn't done, and the one queued by ActionTickCall builds
// the screens. The flags are cleared before building, so a late call stops at the first test.
void cUserInterfaceDialog::EndRecallWhenReady()
{
    if (!mShowRecallInProgress || !mShowRecallCompleteSeen)
        return;
    // The screens are built on the holder's new configuration, never beside its rebuild.
    if (mShowRecallRebuildAsked && !mShowRecallRebuildDone.load())
        return;
    mShowRecallCompleteSeen = false;
    mShowRecallRebuildAsked = false;
    if (mShowRecallBound)
        mShowRecallBound->stop();
    mShowRecallInProgress = false;
    if (mShowRecallSplash)
        mShowRecallSplash->hide();
    CreateMainWidget();
    // Transitions have been off since the old screens went and are allowed again only when the new
    // main widget stands.
    if (mScreenTransitionDisabled) {
        DisableScreenTransition(false);
        DetachExternalControllerWidget();
    }
}

// Afterwards mUnconnectedDisplayDriver is set, which is why the Show methods below use it without
// a check. When the not-connected screens are already up they are kept, and only their content
// changes.
void cUserInterfaceDialog::TransitionToUnconnected()
{
    if (mMainWidget)
        ClearUI();
    if (!mUnconnectedDisplayDriver) {
        mUnconnectedDisplayDriver = new cUnconnectedDisplayDriver(mType, mLayout, this);
        mUnconnectedDisplayDriver->show();
    }
}

void cUserInterfaceDialog::ClearUI()
{
    // A recall cut short by a lost connection has no end to wait for.
    if (mShowRecallBound)
        mShowRecallBound->stop();
    mShowRecallStarting = false;
    // Links still being made are dropped before the objects at their ends are deleted below.
    if (gSystemBuilder)
        gSystemBuilder->AbortAllLinksAndExitbusy();
    // Held to the end of the method. DeleteMenuHandlers takes the same lock again inside it, so
    // the lock has to allow nesting on one thread.
    cSyscallPollLocker lock;
    delete mUnconnectedDisplayDriver;
    mUnconnectedDisplayDriver = nullptr;
    DeleteMenuHandlers();
    delete mMainWidget;
    mMainWidget = nullptr;
    delete mTFTSwitchRotaryManager;
    mTFTSwitchRotaryManager = nullptr;
    delete mSystemBusyStatusClient;
    mSystemBusyStatusClient = nullptr;
    // Both the viewer and the not-connected screens were given the old layout, so they go before
    // CreateLayout deletes it.
    delete mHelpViewer;
    mHelpViewer = nullptr;
    mFormPositions.fill(nullptr);
    mFullscreenFlags.clear();
    mCurrentChannel = nullptr;
    // Lets the next completed enquiry build the interface again; left set, it would make
    // UserProfileInquiryComplete return at once after a reconnection.
    mProfileInquiryHandled = false;
    // The help viewer lived on the old layout: a new layout gets a new viewer,
    // so help works again once the interface is rebuilt.
    CreateLayout();
    mHelpViewer = new cHelpViewer(mLayout, this, HelpUSBDrivePath());
    connect(mHelpViewer, &cHelpViewer::AllHelpTurnedOff, this, &cUserInterfaceDialog::TurnHelpSwitchOff);
    // A recall cut short before its start asked for the holder's rebuild
    // holds no input configuration back any longer: no form is left to mind.
    if (mHolderRebuildPending.exchange(false) && mInputConfigurationHeld.exchange(false) &&
        cUIManagerHolder::HasInstance())
        cUIManagerHolder::Instance()->NewInputConfiguration();
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    TransitionToUnconnected();
    mUnconnectedDisplayDriver->ShowCancelConnectionScreen();
}

void cUserInterfaceDialog::ShowConnectingToMixRackScreen()
{
    TransitionToUnconnected();
    mUnconnectedDisplayDriver->ShowConnectingToMixRackScreen();
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subtype)
{
    TransitionToUnconnected();
    mUnconnectedDisplayDriver->ShowConnectionFailedScreen(subtype);
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool surfaceReportsLostComms, bool surfaceConnectionLost,
                                               bool mixRackConnectionLost)
{
    TransitionToUnconnected();
    mUnconnectedDisplayDriver->ShowLostCommsScreen(surfaceReportsLostComms, surfaceConnectionLost,
                                                   mixRackConnectionLost);
}
