#include "KRX/KRXEditor/Application.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/HeapTrimmer.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusSignals.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidgetBase.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMeteringRepeater.h"
#include "KRX/KRXEditor/FirstFrameShown.h"
#include "KRX/KRXEditor/MainScreenAfterFirstFrame.h"
#include "KRX/KRXEditor/CanvasFirstPaint.h"
#include "KRX/KRXEditor/ComposeAfterRender.h"
#include "KRX/KRXEditor/ComposeEachRender.h"
#include "KRX/KRXEditor/ExposeMerger.h"
#include "KRX/KRXEditor/FirstRenderHold.h"
#include "KRX/KRXEditor/TouchScreenImageCopy.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/UIManagerSurfaceQmlModel.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreRackIO.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/KRXEditor/EditorMixRackHost.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/Surface/Core/Identity/SurfaceUserIdentification.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "KRX/TouchScreen/Core/ExternalControllerManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/qml/QmlSourcePreparation.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QUrl>

#include <cmath>
#include <cstring>

namespace ApplicationLocal {
std::atomic<cApplication*> gInstance{nullptr};
std::mutex gInstanceMutex;

// Takes the instance out of view first, then deletes it, so that nothing
// reaches an object on its way out.
void DeletePublished()
{
    cApplication* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        instance = gInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete instance;
}

void RegisterStateTypes()
{
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    qRegisterMetaType<eTouchScreenApplicationState>("eTouchScreenApplicationState");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
}

// Copies at most `capacity` bytes of UTF-8 text, never ending inside a character.
void CopyWholeCharacters(char* destination, size_t capacity, const char* source)
{
    size_t length = source ? std::strlen(source) : 0;
    if (length > capacity) {
        length = capacity;
        // Step back over continuation bytes to the start of the cut character.
        while (length > 0 && (static_cast<unsigned char>(source[length]) & 0xC0) == 0x80)
            --length;
    }
    if (length)
        std::memcpy(destination, source, length);
    destination[length] = '\0';
}
} // namespace ApplicationLocal

cApplication* cApplication::Instance() { return ApplicationLocal::gInstance.load(std::memory_order_acquire); }

void cApplication::CreateInstance()
{
    if (Instance()) {
        QZ_ERROR("Application already created!");
        return;
    }
    std::lock_guard<std::mutex> lock(ApplicationLocal::gInstanceMutex);
    if (ApplicationLocal::gInstance.load(std::memory_order_acquire))
        return;
    // Published only once built.
    auto* application = new cApplication(eAppTypeEditor);
    ApplicationLocal::gInstance.store(application, std::memory_order_release);
}

void cApplication::DeleteInstance() { ApplicationLocal::DeletePublished(); }

cApplication::cApplication(eAppType type) : mAppType(type), mRackHost(new cEditorMixRackHost())
{
    ApplicationLocal::RegisterStateTypes();
    connect(this, &cApplication::SetSurfaceApplicationState, this, &cApplication::SurfaceApplicationStateSlot,
            Qt::QueuedConnection);
    connect(this, &cApplication::SetTouchscreenApplicationState, this,
            &cApplication::TouchscreenApplicationStateSlot, Qt::QueuedConnection);
    if (cNetworkConnection* network = cNetworkConnection::Instance()) {
        connect(network, &cNetworkConnection::LostComms, this, &cApplication::LostComms, Qt::DirectConnection);
        connect(network, &cNetworkConnection::ConnectionDisconnected, this, &cApplication::ConnectionDisconnected,
                Qt::DirectConnection);
    }
    cTouchScreenApplicationServices::Register(this);
}

cApplication::~cApplication()
{
    if (cTouchScreenApplicationServices::Instance() == this)
        cTouchScreenApplicationServices::Register(nullptr);
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    DeleteActionTickDriver();
    DeleteEventLogServer();
    delete mHistogramManager;
    mHistogramManager = nullptr;
    DeleteSurfaceQmlModel();
    cUIManagerHolder::DeleteInstance();
    delete mMeteringRepeater;
    mMeteringRepeater = nullptr;
    delete mUSBHotPlugFileManager;
    mUSBHotPlugFileManager = nullptr;
    cDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
    {
        cSyscallPollLocker lock;
        delete mSurface;
        mSurface = nullptr;
    }
    if (mStageBox) {
        mStageBox->DestroyTCPMIDIServerThread();
        cSyscallPollLocker lock;
        delete mStageBox;
        mStageBox = nullptr;
    }
    DeleteSyscallThread();
    delete mRackHost;
    delete mMainQmlPreparation;
}

void cApplication::StartApplication(QWidget* mainWindow, cRemoteConnectionManager* manager)
{
    // A trim asked for by the pass before, or while this one starts, waits
    // for main.qml's load, which asks for one of its own: run between, it
    // shrank the dispatch thread's heap under the surface's completion.
    cHeapTrimmer::HoldForStart();
    HoldRepaintsUntilLoad(mainWindow);
    mTargetSurfaceHostName[0] = '\0';
    mStageBox = new cNolbaBox(mRackHost);
    sSurfaceFactories factories;
    factories.mSoftControls = &mSoftControlsCreator;
    factories.mIPCtlrHolder = cIPCtlrSurfaceManagerHolder::Factory();
    mSurface = new cSurface(this, this, factories);
    if (cSurfaceIdentification* identification = mSurface->GetSurfaceIdentification())
        identification->SetBootStatus(eHardwareOK);
    cDiscovery::Instance()->Connect("", this, true);
    cSurfaceDiscovery::Instance()->Connect("", this);
    CreateEventLogServer();
    CheckFirmwareVersionCompatibility();
    CreateSyscallThread();
    CreateActionTickDriver();
    StartSyscall();
    StartActionTicks();
    QZ_EVENT("Application Started - %s", kVersionText);
    mUSBHotPlugFileManager = new cUSBHotPlugFileManager(nullptr);
    cUIManagerHolder::SetExternalControllerManagerFactory(
        []() -> cExternalControllerManagerBase* { return new cExternalControllerManager(eAppTypeEditor); });
    cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
    cUIManagerHolder::Instance();
    // A graphic EQ display that opens asks for the selected channel again, so
    // that the engine sends every band's curve.
    cGraphicEQWidgetDriver::SetChannelReselect([] {
        if (!cUIManagerHolder::HasInstance())
            return;
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cChannel* channel = holder->GetCurrentlySelectedChannel();
        if (channel && holder->GetUIChannelSelectListener())
            holder->GetUIChannelSelectListener()->SelectChannel(channel->GetChannelStripKey());
    });
    mMainWindow = mainWindow;
    CreateTouchScreen();
    mRemoteConnectionManager = manager;

    CreateQmlView();
    mQmlView->show();
    if (mMainWindow)
        mMainWindow->show();
    PrepareMainQml();
}

void cApplication::CreateQmlView()
{
    SyscallMessagesPollLock();
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    mQmlView = new cQQuickWidgetWithOwnContext(nullptr);
    mQmlView->setAttribute(Qt::WA_OpaquePaintEvent);
    // Until main.qml has loaded, the view is empty: a window composed before
    // then (the large touch screen shown over it at a first start, a pass that
    // fails before the load) shows the view's clear colour around the touch
    // screen, which is the window's own background, not Qt's white.
    mQmlView->setClearColor(QColor(kWindowBackground));
    // The touch screen's host is a native window in the same window, with
    // views of its own: the view's renders must reach the screen all the same.
    cComposeEachRender::Watch(mQmlView);
    if (mMainWindow) {
        if (mMainWindow->layout())
            mMainWindow->layout()->addWidget(mQmlView);
        mMainWindow->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    mQmlView->GetOwnContext()->setContextProperty(kApplicationProperty, this);
    SyscallMessagesPollUnLock();
    mQmlView->setResizeMode(QQuickWidget::SizeRootObjectToView);
}

// A new pass in a window already on the screen (a restart) leaves the
// window's picture as it is until main.qml has loaded, as a first start's
// window, not yet exposed, is not composed before it either. Composing the
// empty view and the touch screen's first splash took Mesa 40 to 60 ms of
// the two cores, and the rack's queued answer, which loads main.qml, waited
// behind that composition. Once main.qml has loaded, the window is held on
// until the view has rendered it (cComposeAfterRender), so the screen goes
// from the old picture straight to the new one. Held for a bounded time
// only: a connection that takes longer shows its splash.
void cApplication::HoldRepaintsUntilLoad(QWidget* window)
{
    EndRepaintHoldBeforeLoad();
    mRepaintsHeldBeforeLoad = -1;
    if (!cExposeMerger::OnScreen(window))
        return;
    mPassRepaintHold = new cRepaintHold(window, this);
    mPassRepaintHold->EndWithin(kMaxRepaintHoldBeforeLoadMs);
}

void cApplication::EndRepaintHoldBeforeLoad()
{
    if (!mPassRepaintHold)
        return;
    mRepaintsHeldBeforeLoad = mPassRepaintHold->GetHeldRequests();
    delete mPassRepaintHold;
}

// main.qml's load at the initial enquiry's completion waited some 30 ms for
// the loader thread to read and compile its files. Started as the pass ends,
// the loader does that while this thread finishes the pass and serves the
// loop until the enquiry is complete, and the load finds the type compiled.
// Nothing of it is made here. Started before the rack root instead, it cost
// the process more processor time than the load gained.
void cApplication::PrepareMainQml()
{
    delete mMainQmlPreparation;
    mMainQmlPreparation = new cQmlSourcePreparation(cQQuickWidgetWithOwnContext::GetQmlEngine(), QUrl(kMainQml),
                                                    QByteArray(kMainQmlImports));
}

void cApplication::CreateTouchScreen()
{
    const double factor = cScreenScaling::GetScalingFactor();
    mUserInterfaceDialog = new cUserInterfaceDialog(eTouchScreenUnified, mMainWindow);
    mUserInterfaceDialog->setMaximumHeight(int(factor * kTouchScreenHeight));
    mUserInterfaceDialog->setFixedSize(int(factor * kTouchScreenWidth), int(factor * kTouchScreenHeight));
    mUserInterfaceDialog->setAttribute(Qt::WA_OpaquePaintEvent);
    mUserInterfaceDialog->show();
}

void cApplication::StopApplication()
{
    cHeapTrimmer::ReleaseStartHold();
    EndRepaintHoldBeforeLoad();
    delete mUserInterfaceDialog;
    mUserInterfaceDialog = nullptr;
    {
        // The view's drivers are QML elements and net objects at once: each
        // takes the poll lock only in its own destructor, after its QML part
        // has gone, while the dispatch thread may still be delivering to it.
        cSyscallPollLocker lock;
        delete mQmlView;
        mQmlView = nullptr;
    }
    delete mMainQmlPreparation;
    mMainQmlPreparation = nullptr;
    mMainQmlLoaded = false;
    delete mSurfaceQmlBackEnd;
    mSurfaceQmlBackEnd = nullptr;
    DeleteSurfaceQmlModel();
}

void cApplication::DeleteSurfaceQmlModel()
{
    // The picture falls back to the program's own model first.
    cSurfaceQmlModel::SetCurrent(nullptr);
    delete mSurfaceQmlModel;
    mSurfaceQmlModel = nullptr;
}

void cApplication::CheckFirmwareVersionCompatibility()
{
    const QString path = cFileLocations::FirmwareHistoryFilePath(mAppType);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        QZ_ERROR("Couldn't open firmware history: %s", qPrintable(file.errorString()));
        return;
    }
    QByteArray content = file.readAll();
    const int nul = content.indexOf('\0');
    if (nul >= 0)
        content.truncate(nul);
    if (content != kVersionText) {
        const qint64 length = qint64(std::strlen(kVersionText));
        file.seek(0);
        file.write(kVersionText, length);
        file.flush();
        file.resize(length);
    }
    file.close();
}

void cApplication::InitialEnquiryComplete()
{
    {
        // Its drivers register a net object each: the lock is held once for
        // all of them, not waited for between drivers while the syscall
        // thread is still linking the surface.
        cSyscallPollLocker lock;
        mHistogramManager = new cHistogramManager(nullptr);
    }
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    // The picture's model follows the managers the holder has just made.
    DeleteSurfaceQmlModel();
    mSurfaceQmlModel = new cUIManagerSurfaceQmlModel(cUIManagerHolder::Instance());
    cSurfaceQmlModel::SetCurrent(mSurfaceQmlModel);
    SyscallMessagesPollLock();
    mSurfaceQmlBackEnd = new cSurfaceQmlBackEnd(this);
    if (mUserInterfaceDialog) {
        connect(mUserInterfaceDialog, &cUserInterfaceDialog::TabPressed, mSurfaceQmlBackEnd,
                &cSurfaceQmlBackEnd::tabPressed);
        connect(mUserInterfaceDialog, &cUserInterfaceDialog::BacktabPressed, mSurfaceQmlBackEnd,
                &cSurfaceQmlBackEnd::backTabPressed);
        connect(mUserInterfaceDialog, &cUserInterfaceDialog::TopLevelFocusRequested, this,
                &cApplication::SetTopLevelFocus);
    }
    if (mQmlView) {
        mMainQmlLoaded = mQmlView->setSource(QUrl(kMainQml));
        // The view's component holds the compiled type now.
        delete mMainQmlPreparation;
        mMainQmlPreparation = nullptr;
        if (mMainQmlLoaded) {
            // The window's hidden "System" tab is made once the first whole
            // frame is on the screen (and the trace's line written with it).
            cFirstFrameShown::Watch(mQmlView, [this] {
                if (mMainScreenHold)
                    mMainScreenHold->End();
            });
            // Before the first frame, which would otherwise show the
            // window's canvases (the L outline's corners) missing.
            cCanvasFirstPaint::PaintInFirstFrame(mQmlView->rootObject());
            // After the watch (the first-frame trace): the hold sees the
            // window's expose first.
            cFirstRenderHold::HoldIfUseful(mQmlView);
            // A window on the screen already (a new pass in the same window)
            // is composed once the view has rendered main.qml, not before
            // with its old picture.
            cComposeAfterRender::HoldIfExposed(mQmlView);
        }
    }
    // Handed on to the hold above: the repaint held since the pass began is
    // posted again and held there until the view has rendered.
    EndRepaintHoldBeforeLoad();
    SyscallMessagesPollUnLock();
    emit surfaceQmlBackEndChanged();
    QMetaObject::invokeMethod(this, "SetTopLevelFocus", Qt::QueuedConnection);
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->InitialEnquiryComplete();
    // A main screen not built by now is built once the window's first frame
    // is on the screen: that frame's miniature is of the not-connected page.
    if (mMainQmlLoaded && !mMainScreenHold)
        mMainScreenHold = cMainScreenAfterFirstFrame::HoldIfNotBuilt(mUserInterfaceDialog);
    if (mQmlView)
        cTouchScreenImageCopy::TakePicturesSoon(mQmlView->rootObject());
    if (mRemoteConnectionManager) {
        if (mUserInterfaceDialog)
            connect(mRemoteConnectionManager, &cRemoteConnectionManager::RemoteConnectionStateChanging,
                    mUserInterfaceDialog, &cUserInterfaceDialog::RemoteConnectionStateChanging);
        emit mRemoteConnectionManager->ApplicationRestartedSignal();
    }
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    // Building the pages and the first pictures freed much of what they
    // used; the heap hands it back once the loop is idle.
    cHeapTrimmer::Request();
    cHeapTrimmer::ReleaseStartHold();
}

void cApplication::NewMixerConfiguration(bool skipSceneCheck, bool changed)
{
    if (mSurface)
        mSurface->NewMixerConfiguration(skipSceneCheck, changed);
    if (changed && mHistogramManager)
        mHistogramManager->NewMixerConfiguration(skipSceneCheck);
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->NewMixerConfiguration(skipSceneCheck, changed);
}

void cApplication::NewInputConfiguration()
{
    if (mSurface)
        mSurface->NewInputConfiguration();
    if (mHistogramManager)
        mHistogramManager->NewInputConfiguration();
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->NewInputConfiguration();
}

void cApplication::CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE device)
{
    if (mStageBox && mStageBox->GetAudioCore())
        mStageBox->GetAudioCore()->CorvexDeviceStatusChanging(device);
    if (mSurface)
        mSurface->CorvexDeviceStatusChanging(manager, device);
    emit CorvexDeviceStatusChangingSignal(manager, device);
}

void cApplication::CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE device)
{
    if (mStageBox && mStageBox->GetAudioCore())
        mStageBox->GetAudioCore()->CorvexDeviceStatusChanged(device);
    if (mSurface)
        mSurface->CorvexDeviceStatusChanged(manager, device);
    emit CorvexDeviceStatusChangedSignal(manager, device);
    cCorvexStatusSignals::Instance()->Announce(manager, device);
}

QWidget* cApplication::GetProcessingUserInterfaceDialog() { return mUserInterfaceDialog; }

cSurfaceRootServices* cApplication::GetSurfaceRootServices() { return mSurface; }

bool cApplication::GetCurrentUserPermission(eUserPermissions permission)
{
    cSurfaceUserIdentification* user = mSurface ? mSurface->GetSurfaceUserIdentification() : nullptr;
    return user && user->GetCurrentUserPermission(permission);
}

void cApplication::DisableScreenTransition(bool disable)
{
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->DisableScreenTransition(disable);
}

void cApplication::SetWidthScalingFactor(float factor)
{
    if (factor == mWidthScalingFactor)
        return;
    mWidthScalingFactor = factor;
    emit widthScalingFactorChanged();
}

void cApplication::SetHeightScalingFactor(float factor)
{
    if (factor == mHeightScalingFactor)
        return;
    mHeightScalingFactor = factor;
    emit heightScalingFactorChanged();
}

void cApplication::CloseApplication() { QCoreApplication::quit(); }

void cApplication::SetTopLevelFocus()
{
    if (mQmlView)
        mQmlView->setFocus(Qt::OtherFocusReason);
}

void cApplication::openAboutDialog()
{
    static const QString title = QStringLiteral("About ") + kProductName;
    static const QString text = QString(kProductName) + ' ' + kVersionText +
                                QStringLiteral("\n\nCopyright Tavro & Vesko. All rights reserved.");
    QMessageBox::about(nullptr, title, text);
}

void cApplication::openHelpManual()
{
    const QString manual = cFileLocations::EditorHelpManual();
    const QUrl url(QStringLiteral("file:///") + manual);
    if (QFileInfo::exists(url.toLocalFile())) {
        QDesktopServices::openUrl(url);
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("Error"), QStringLiteral("Help file does not exist") + manual,
                          QMessageBox::Ok);
}

int cApplication::GetPrimaryScreenAvailableHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

float cApplication::RequiredTouchScreenHeightFor(int screenHeight)
{
    return float(double(screenHeight) * 0.67333984375);
}

float cApplication::GetRequiredTouchScreenHeight()
{
    return RequiredTouchScreenHeightFor(GetPrimaryScreenAvailableHeight());
}

int cApplication::ScalingStepsFor(float touchScreenHeight)
{
    const float steps = touchScreenHeight / 768.0f * 50.0f;
    return int(std::trunc(steps));
}

void cApplication::CopyHostName(char* destination, const char* hostName)
{
    ApplicationLocal::CopyWholeCharacters(destination, kHostNameLength, hostName);
}

void cApplication::CreateMeteringRepeater()
{
    // On the syscall thread, before the surface links its meters to it.
    if (mMeteringRepeater || !mSurface)
        return;
    mMeteringRepeater = new cEditorMeteringRepeater(kMeteringRepeaterName, mSurface->GetStorageManager());
}

void cApplication::WriteSurfaceHostNameToFile()
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(mAppType);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    file.write(mTargetSurfaceHostName);
    file.flush();
    file.close();
}

QStringList cApplication::GetTouchScreenRemoteConnectedHostAddresses() const
{
    QStringList addresses;
    if (!mRemoteConnectionManager)
        return addresses;
    for (const std::string& host :
         {mRemoteConnectionManager->GetStageBoxHostName(), mRemoteConnectionManager->GetSurfaceHostName()})
        if (!host.empty())
            addresses << QString::fromStdString(host);
    return addresses;
}
