// The application's two connection-state machines, the reports that drive
// them, and the safe shut-down. Reports come from the syscall thread (the
// discovery objects, the surface identification) and the network threads
// (lost and dropped connections): they only record and emit the queued state
// signals, so every transition runs on the GUI thread in emission order.
#include "KRX/KRXEditor/Application.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace ApplicationStatesLocal {
// Allowed targets of each current state, one bit per target.
constexpr UBYTE Bits(std::initializer_list<int> states)
{
    // Each state number becomes one bit, so Bits({1, 2, 3, 7}) gives 2 + 4 + 8 + 128 = 142. Eight
    // states, 0 to 7, fill the byte exactly: a state 8 would be cut off by the cast and could not
    // be stored here.
    UBYTE bits = 0;
    for (int s : states)
        bits = UBYTE(bits | (1u << s));
    return bits;
}
// Indexed by the current state. No row holds bit 0, so the starting state cannot be entered again,
// and row 7 is empty, so nothing follows state 7. Row 6 holds its own bit: a repeated request for
// 6 is let through and its actions run again, while other repeats are dropped.
constexpr UBYTE kSurfaceAllowed[8] = {Bits({1, 2, 3, 7}), Bits({3, 4, 5, 6, 7}), Bits({6, 7}), Bits({6, 7}),
                                      Bits({6, 7}),       Bits({6, 7}),          Bits({6, 7}), 0};
// This follows the same scheme as the surface table, with more steps on the way. State 7 can be
// reached from every other state, but 6 cannot be reached from 0. Rows 4 and 5 lead only to 6 or
// 7, so whichever of 4 and 5 is entered first shuts out the other.
constexpr UBYTE kTouchScreenAllowed[8] = {Bits({1, 2, 4, 7}), Bits({2, 5, 6, 7}), Bits({3, 4, 5, 6, 7}),
                                          Bits({4, 5, 6, 7}), Bits({6, 7}),       Bits({6, 7}),
                                          Bits({6, 7}),       0};

// The object is fetched anew at each use and may be null, so callers test it before reading from
// it.
cStageBoxDiscoveryObjectBase* StageBoxDiscoveryObject()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

cSurfaceDiscoveryObjectBase* SurfaceDiscoveryObject()
{
    return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
}
} // namespace ApplicationStatesLocal

// The range tests come first because they guard both the array index and the shift. The bitwise &
// binds tighter than &&, so the last term is the single bit for the target. From 0 to 3, 142 >> 3
// is 17, which is odd: allowed. From 0 to 5, 142 >> 5 is 4, which is even: refused.
bool cApplication::IsSurfaceTransitionAllowed(int from, int to)
{
    return from >= 0 && from < 8 && to >= 0 && to < 8 && (ApplicationStatesLocal::kSurfaceAllowed[from] >> to) & 1;
}

// Works as the surface test does, on the other table. From 1 to 2 the row is 4 + 32 + 64 + 128 =
// 228, and 228 >> 2 is 57, which is odd, so the move is allowed.
bool cApplication::IsTouchScreenTransitionAllowed(int from, int to)
{
    return from >= 0 && from < 8 && to >= 0 && to < 8 &&
           (ApplicationStatesLocal::kTouchScreenAllowed[from] >> to) & 1;
}

// Without a discovery object this gives kInvalidConnection. LostComms and ConnectionDisconnected
// turn that id away before comparing, so an id stored in this state can never match a loss report.
UWORD cApplication::SurfaceDiscoveryConnection() const
{
    const cSurfaceDiscoveryObjectBase* object = ApplicationStatesLocal::SurfaceDiscoveryObject();
    return object ? object->GetIdentityConnection() : kInvalidConnection;
}

UWORD cApplication::StageBoxDiscoveryConnection() const
{
    const cStageBoxDiscoveryObjectBase* object = ApplicationStatesLocal::StageBoxDiscoveryObject();
    return object ? object->GetIdentityConnection() : kInvalidConnection;
}

// Reports of the surface discovery object.

void cApplication::SurfaceInitialEnquiryComplete()
{
    // The id is stored before any state is emitted, and also when the boot status is bad, because
    // loss reports are matched to the surface by this id alone. A loss that arrives before the
    // store is not recognised as the surface's.
    mSurfaceConnectionId.store(SurfaceDiscoveryConnection());
    const cSurfaceDiscoveryObjectBase* object = ApplicationStatesLocal::SurfaceDiscoveryObject();
    // A missing object counts as no hardware failure, so the pass goes on as connected.
    if (object && object->GetBootStatus() != 0)
        emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_HARDWARE_FAILURE);
    else
        emit SetTouchscreenApplicationState(TSAS_SURFACE_CONNECTED, TSCFST_INVALID_STATE);
    // This comes after the surface's own result is emitted: it may release a held mix-rack
    // failure, which must queue behind that result.
    SurfaceReported();
}

// The stored connection id is left as it was, unlike in the other surface reports. SurfaceReported
// is still called, since a surface that timed out has also given its answer and held mix-rack
// failures must not wait any longer.
void cApplication::SurfaceConnectionTimeout()
{
    QZ_ERROR("SurfaceConnectionTimeout");
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_CONNECTION_TIMEOUT);
    SurfaceReported();
}

void cApplication::SurfaceVersionMissmatch()
{
    QZ_ERROR("SurfaceVersionMissmatch");
    mSurfaceConnectionId.store(SurfaceDiscoveryConnection());
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH);
    SurfaceReported();
}

void cApplication::SurfaceUnitTypeInvalid()
{
    QZ_ERROR("SurfaceUnitTypeInvalid");
    mSurfaceConnectionId.store(SurfaceDiscoveryConnection());
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_UNIT_TYPE_INVALID);
    SurfaceReported();
}

// Translates the state the surface reports about itself into a request to the touch screen
// machine. The surface machine is not driven from here.
void cApplication::SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subtype)
{
    switch (state) {
    case SAS_CONNECTED_OK:
        emit SetTouchscreenApplicationState(TSAS_CONNECTING_TO_STAGEBOX, TSCFST_INVALID_STATE);
        return;
    case SAS_CONNECTION_FAILED: {
        // Indexed by the value of the subtype, so the order here must follow
        // eSurfaceConnectionFailedSubTypes. A new subtype needs both an entry here and a new upper
        // limit in the test below, which keeps the index inside the table.
        static const eTouchScreenConnectionFailedSubTypes kMapped[] = {
            TSCFST_INVALID_STATE, TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED,
            TSCFST_SURFACE_REPORTS_STAGEBOX_HARDWARE_FAILURE,
            TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH,
            TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID};
        if (subtype > SCFST_STAGEBOX_UNIT_TYPE_INVALID) {
            QZ_ERROR("Unhandled ConnectionFailedSubType: %d", int(subtype));
            return;
        }
        emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, kMapped[subtype]);
        return;
    }
    case SAS_LOST_COMMS:
        // Set before the signal goes out, because the touch screen slot passes this flag to the
        // lost-comms screen when it runs.
        mSurfaceReportsLostComms = true;
        emit SetTouchscreenApplicationState(TSAS_LOST_COMMS, TSCFST_INVALID_STATE);
        return;
    case SAS_SAFE_SHUTDOWN:
        emit SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN, TSCFST_INVALID_STATE);
        return;
    // These states ask nothing of the touch screen and are dropped without a log entry. Only a
    // value that matches no case gets as far as the error after the switch.
    case SAS_INITIALISING:
    case SAS_CONNECTING_TO_STAGEBOX:
    case SAS_SURFACE_HARDWARE_FAILURE:
    case SAS_CONNECTION_CANCELED:
        return;
    }
    QZ_ERROR("Unhandled ApplicationState: %d", int(state));
}

// Reports of the mix-rack discovery object.

void cApplication::StageBoxInitialEnquiryComplete()
{
    // Stored ahead of the boot status test, so that a later loss of a rack with failed hardware is
    // still matched to it.
    mStageBoxConnectionId.store(StageBoxDiscoveryConnection());
    const cStageBoxDiscoveryObjectBase* object = ApplicationStatesLocal::StageBoxDiscoveryObject();
    if (object && object->GetBootStatus() != 0) {
        ReportStageBoxFailure(SCFST_STAGEBOX_HARDWARE_FAILURE, TSCFST_STAGEBOX_HARDWARE_FAILURE);
        return;
    }
    // The repeater is created and the surface told before either machine is asked to move, so both
    // are done by the time the queued transitions run. A rack with a bad boot status never gets
    // this far.
    CreateMeteringRepeater();
    if (mSurface)
        mSurface->InitialEnquiryComplete();
    emit SetSurfaceApplicationState(SAS_CONNECTED_OK, SCFST_INVALID_STATE);
    emit SetTouchscreenApplicationState(TSAS_RUNNING, TSCFST_INVALID_STATE);
}

// No connection id is stored here, as against the other mix-rack reports. The failure goes through
// ReportStageBoxFailure like theirs, so it may be held back.
void cApplication::StageBoxConnectionTimeout()
{
    QZ_ERROR("StageBoxConnectionTimeout");
    ReportStageBoxFailure(SCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED, TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED);
}

void cApplication::StageBoxVersionMissmatch()
{
    QZ_ERROR("StageBoxVersionMissmatch");
    mStageBoxConnectionId.store(StageBoxDiscoveryConnection());
    ReportStageBoxFailure(SCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH, TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::StageBoxUnitTypeInvalid()
{
    QZ_ERROR("StageBoxUnitTypeInvalid");
    mStageBoxConnectionId.store(StageBoxDiscoveryConnection());
    ReportStageBoxFailure(SCFST_STAGEBOX_UNIT_TYPE_INVALID, TSCFST_STAGEBOX_UNIT_TYPE_INVALID);
}

// Sends a mix-rack failure to both machines, or holds it until the surface has reported. If the
// rack times out while the surface is still being looked for, only the pending fields are filled
// and SurfaceReported sends them later. A second failure in that time replaces the first, so one
// pair of signals goes out.
void cApplication::ReportStageBoxFailure(eSurfaceConnectionFailedSubTypes surface,
                                         eTouchScreenConnectionFailedSubTypes touch)
{
    // The lock makes the test and the hold one step: without it SurfaceReported could run in
    // between, find nothing pending, and leave the failure held. The signals are emitted under the
    // lock, which relies on their being queued, so that no slot runs while it is held.
    std::lock_guard<std::mutex> lock(mReportLock);
    if (!mSurfaceReported) {
        mStageBoxFailurePending = true;
        mPendingSurfaceSubType = surface;
        mPendingTouchSubType = touch;
        return;
    }
    emit SetSurfaceApplicationState(SAS_CONNECTION_FAILED, surface);
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, touch);
}

void cApplication::SurfaceReported()
{
    std::lock_guard<std::mutex> lock(mReportLock);
    // Set even when nothing is pending: from here on ReportStageBoxFailure emits at once.
    mSurfaceReported = true;
    if (!mStageBoxFailurePending)
        return;
    // Cleared before sending, so that a further surface report does not send the same failure
    // again.
    mStageBoxFailurePending = false;
    emit SetSurfaceApplicationState(SAS_CONNECTION_FAILED, mPendingSurfaceSubType);
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, mPendingTouchSubType);
}

// Reports of the network connection, on its threads.

void cApplication::LostComms(UWORD ConnectionId, std::string HostName)
{
    if (ConnectionId == kInvalidConnection) {
        QZ_ERROR("LostComms reported for INVALID_CONNECTION_ID, %s", HostName.c_str());
        return;
    }
    // Becomes true only for the first loss of a known connection. Repeats are logged and unknown
    // ids pass silently, and neither emits anything.
    bool lost = false;
    {
        std::lock_guard<std::mutex> lock(mLossLock);
        if (ConnectionId == mSurfaceConnectionId.load()) {
            // The flag is tested as well as the host name because a loss may be reported with an
            // empty name, which alone would look like no earlier report.
            if (!mSurfaceLostCommsHost.empty() || mSurfaceConnectionLost) {
                QZ_ERROR("LostComms allready reported for mSurfaceConnectionId: %d, %s, %s", int(ConnectionId),
                         mSurfaceLostCommsHost.c_str(), HostName.c_str());
            } else {
                mSurfaceLostCommsHost = HostName;
                mSurfaceConnectionLost = true;
                lost = true;
            }
        }
        // A separate test, not an else: should both ids be equal, one report marks both
        // connections as lost, yet still emits a single pair of signals.
        if (ConnectionId == mStageBoxConnectionId.load()) {
            if (!mStageBoxLostCommsHost.empty() || mStageBoxConnectionLost) {
                QZ_ERROR("LostComms allready reported for mStageboxConnectionId: %d, %s, %s", int(ConnectionId),
                         mStageBoxLostCommsHost.c_str(), HostName.c_str());
            } else {
                mStageBoxLostCommsHost = HostName;
                mStageBoxConnectionLost = true;
                lost = true;
            }
        }
    }
    // Emitted after mLossLock is released. The touch screen slot takes the same lock, which is not
    // recursive.
    if (lost) {
        emit SetSurfaceApplicationState(SAS_LOST_COMMS, SCFST_INVALID_STATE);
        emit SetTouchscreenApplicationState(TSAS_LOST_COMMS, TSCFST_INVALID_STATE);
    }
}

void cApplication::ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                          QAbstractSocket::SocketError Error)
{
    if (ConnectionId == kInvalidConnection) {
        QZ_ERROR("ConnectionDisconnected reported for INVALID_CONNECTION_ID, %s", HostName.c_str());
        return;
    }
    bool lost = false;
    {
        std::lock_guard<std::mutex> lock(mLossLock);
        // Shared by both connections: the first disconnection is kept with its error and later
        // ones are only logged. The text is used as a format string, so it must take an int and
        // then a string.
        auto record = [&](sDisconnection& disconnection, const char* text) {
            if (disconnection.mReported) {
                QZ_ERROR(text, int(ConnectionId), HostName.c_str());
                return;
            }
            disconnection.mReported = true;
            disconnection.mErrorOccurred = ErrorOccured;
            disconnection.mError = Error;
            lost = true;
        };
        if (ConnectionId == mSurfaceConnectionId.load())
            record(mSurfaceDisconnection, "ConnectionDisconnected allready reported for mSurfaceConnectionId: %d, %s");
        if (ConnectionId == mStageBoxConnectionId.load())
            record(mStageBoxDisconnection,
                   "ConnectionDisconnected allready reported for mStageboxConnectionId: %d, %s");
    }
    if (lost) {
        emit SetSurfaceApplicationState(SAS_LOST_COMMS, SCFST_INVALID_STATE);
        emit SetTouchscreenApplicationState(TSAS_LOST_COMMS, TSCFST_INVALID_STATE);
    }
}

// Shut-down requests.

void cApplication::ShutDownRequested(bool quit)
{
    // The flag is set before the signals because the touch screen slot reads it when it starts the
    // shut-down.
    mQuitOnSafeShutdown = quit;
    // The surface machine must be asked first. The touch screen transition deletes this object,
    // and a surface signal queued behind it would never be delivered.
    emit SetSurfaceApplicationState(SAS_SAFE_SHUTDOWN, SCFST_INVALID_STATE);
    emit SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN, TSCFST_INVALID_STATE);
}

void cApplication::SetTargetSurfaceHostName(const char* hostName)
{
    CopyHostName(mTargetSurfaceHostName, hostName);
    WriteSurfaceHostNameToFile();
    // A change of target always ends the program; it does not ask the launcher for another pass.
    mQuitOnSafeShutdown = true;
    emit SetSurfaceApplicationState(SAS_SAFE_SHUTDOWN, SCFST_INVALID_STATE);
    emit SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN, TSCFST_INVALID_STATE);
}

// The machines.

void cApplication::SurfaceApplicationStateSlot(eSurfaceApplicationState ApplicationState,
                                               eSurfaceConnectionFailedSubTypes ConnectionFailedSubType)
{
    if (ApplicationState > SAS_SAFE_SHUTDOWN) {
        QZ_ERROR("Unhandled ApplicationState: %d", int(ApplicationState));
        return;
    }
    if (mSurfaceApplicationState > SAS_SAFE_SHUTDOWN) {
        QZ_ERROR("Unhandled mSurfaceApplicationState: %d", int(mSurfaceApplicationState));
        return;
    }
    // A refused transition is dropped without a log entry, since late or repeated reports are
    // normal. Values out of range are the ones logged above.
    if (!IsSurfaceTransitionAllowed(mSurfaceApplicationState, ApplicationState))
        return;
    QZ_EVENT("SurfaceActionStateChange SurfaceIdentification %d :: %d", int(ApplicationState),
             int(ConnectionFailedSubType));
    // The state advances even when there is no surface object; only the notifications below are
    // skipped.
    mSurfaceApplicationState = ApplicationState;
    if (!mSurface)
        return;
    // The show file manager is created before the identification hears of the new state.
    if (ApplicationState == SAS_CONNECTED_OK)
        mSurface->CreateShowFileManager();
    if (cSurfaceIdentification* identification = mSurface->GetSurfaceIdentification())
        identification->ApplicationStateChanged(ApplicationState, ConnectionFailedSubType);
}

void cApplication::TouchscreenApplicationStateSlot(eTouchScreenApplicationState ApplicationState,
                                                   eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType)
{
    if (ApplicationState > TSAS_SAFE_SHUTDOWN) {
        QZ_ERROR("Unhandled ApplicationState: %d", int(ApplicationState));
        return;
    }
    if (mTouchScreenApplicationState > TSAS_SAFE_SHUTDOWN) {
        QZ_ERROR("Unhandled mTouchscreenApplicationState: %d", int(mTouchScreenApplicationState));
        return;
    }
    if (!IsTouchScreenTransitionAllowed(mTouchScreenApplicationState, ApplicationState))
        return;
    // Updated before the actions below, so that anything they call sees the new state. It cannot
    // be moved after the switch: the shut-down case deletes this object.
    mTouchScreenApplicationState = ApplicationState;
    switch (ApplicationState) {
    case TSAS_INITIALISING:
        return;
    case TSAS_CONNECTING_TO_SURFACE:
        cSurfaceDiscovery::Instance()->Connect(mTargetSurfaceHostName, this);
        return;
    case TSAS_SURFACE_CONNECTED:
        if (mUserInterfaceDialog)
            mUserInterfaceDialog->ShowCancelConnectionScreen();
        return;
    case TSAS_CONNECTING_TO_STAGEBOX: {
        const cSurfaceDiscoveryObjectBase* surface = ApplicationStatesLocal::SurfaceDiscoveryObject();
        // The rack's host name comes from the surface's discovery object, which is why the surface
        // has to be found first. Without that object an empty name is passed.
        cDiscovery::Instance()->Connect(surface ? surface->GetStageBoxHostName() : "", this, false);
        if (mUserInterfaceDialog)
            mUserInterfaceDialog->ShowConnectingToMixRackScreen();
        return;
    }
    case TSAS_RUNNING:
        InitialEnquiryComplete();
        return;
    case TSAS_CONNECTION_FAILED:
        ConnectionFailed(ConnectionFailedSubType);
        return;
    case TSAS_LOST_COMMS:
        if (mUserInterfaceDialog) {
            // The lock keeps the two connection flags consistent with each other while network
            // threads may be setting them. It stays held during the call, so the screen must not
            // call back into LostComms or ConnectionDisconnected, which would block on it.
            std::lock_guard<std::mutex> lock(mLossLock);
            mUserInterfaceDialog->ShowLostCommsScreen(mSurfaceReportsLostComms, mSurfaceConnectionLost,
                                                      mStageBoxConnectionLost);
        }
        return;
    case TSAS_SAFE_SHUTDOWN:
        // Deletes this object: nothing may touch it after the call.
        SafeShutDown(mQuitOnSafeShutdown);
        return;
    }
}

// Logs the failure with whatever detail the discovery objects can give, then shows the failure
// page. The details are read now, not when the failure was reported, and are logged as 0 if the
// object is missing.
void cApplication::ConnectionFailed(eTouchScreenConnectionFailedSubTypes subtype)
{
    mLastTouchScreenFailure = subtype;
    const cSurfaceDiscoveryObjectBase* surface = ApplicationStatesLocal::SurfaceDiscoveryObject();
    const cStageBoxDiscoveryObjectBase* rack = ApplicationStatesLocal::StageBoxDiscoveryObject();
    switch (subtype) {
    case TSCFST_INVALID_STATE: QZ_ERROR("ConnectionFailed - TSCFST_INVALID_STATE"); break;
    case TSCFST_SURFACE_CONNECTION_TIMEOUT: QZ_ERROR("ConnectionFailed - TSCFST_SURFACE_CONNECTION_TIMEOUT"); break;
    case TSCFST_SURFACE_HARDWARE_FAILURE:
        QZ_ERROR("ConnectionFailed - TSCFST_SURFACE_HARDWARE_FAILURE: %d", surface ? int(surface->GetBootStatus()) : 0);
        break;
    case TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH:
        QZ_ERROR("ConnectionFailed - TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH: %d.%d %s",
                 surface ? int(surface->GetVersionMajor()) : 0, surface ? int(surface->GetVersionMinor()) : 0,
                 surface && surface->HasVersionLetter() ? "BETA" : "");
        break;
    case TSCFST_SURFACE_UNIT_TYPE_INVALID:
        QZ_ERROR("ConnectionFailed - TSCFST_SURFACE_UNIT_TYPE_INVALID: %d", surface ? int(surface->GetUnitType()) : 0);
        break;
    case TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED:
        QZ_ERROR("ConnectionFailed - TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED");
        break;
    case TSCFST_STAGEBOX_HARDWARE_FAILURE:
        QZ_ERROR("ConnectionFailed - TSCFST_STAGEBOX_HARDWARE_FAILURE: %d", rack ? int(rack->GetBootStatus()) : 0);
        break;
    case TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH:
        QZ_ERROR("ConnectionFailed - TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH: %d.%d %s",
                 rack ? int(rack->GetVersionMajor()) : 0, rack ? int(rack->GetVersionMinor()) : 0,
                 rack && rack->HasVersionLetter() ? "BETA" : "");
        break;
    case TSCFST_STAGEBOX_UNIT_TYPE_INVALID:
        QZ_ERROR("ConnectionFailed - TSCFST_STAGEBOX_UNIT_TYPE_INVALID: %d", rack ? int(rack->GetUnitType()) : 0);
        break;
    case TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED:
        QZ_ERROR("ConnectionFailed - TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED");
        break;
    case TSCFST_SURFACE_REPORTS_STAGEBOX_HARDWARE_FAILURE:
        QZ_ERROR("ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_HARDWARE_FAILURE");
        break;
    case TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH:
        QZ_ERROR("ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH");
        break;
    case TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID:
        QZ_ERROR("ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID");
        break;
    // An unknown subtype is only logged: the page below is shown for it all the same.
    default: QZ_ERROR("Unhandled ConnectionFailedSubType: %d", int(subtype)); break;
    }
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->ShowConnectionFailedScreen(subtype);
    // Done last, so that the dialog already holds the failure page when it is raised over the
    // view.
    if (!mMainQmlLoaded)
        ShowTouchScreenOverEmptyView();
}

// Until main.qml has loaded, the window holds only the QML view, empty, and
// the touch screen lies under it: a pass that fails before the load (a mix
// rack of a type the editor cannot be, a unit that does not answer) left the
// user a blank window with the failure page hidden. The touch screen is
// shown over the view instead, in the middle of the window, as the console
// shows it on its own screen, and the view around it shows its clear
// colour, the window's background as main.qml paints it once loaded.
void cApplication::ShowTouchScreenOverEmptyView()
{
    if (!mUserInterfaceDialog || !mMainWindow)
        return;
    // A dialog larger than the window is pinned to the top left corner. With a window 1920 wide
    // and a dialog 1280 wide, x is 320; the other way round it would be -320 and becomes 0.
    mUserInterfaceDialog->move(std::max(0, (mMainWindow->width() - mUserInterfaceDialog->width()) / 2),
                               std::max(0, (mMainWindow->height() - mUserInterfaceDialog->height()) / 2));
    mUserInterfaceDialog->raise();
    mUserInterfaceDialog->show();
}

// Stops the application, then removes the network connection, then the application itself. The
// flag arrives by value, so it can still be read once the object that held it is gone.
void cApplication::SafeShutDown(bool quit)
{
    QZ_EVENT("System Shutdown");
    SyscallSetStartTicks(false);
    cApplication* application = Instance();
    if (application) {
        // The application is stopped and the syscall thread has finished before anything it may
        // use is deleted.
        application->StopApplication();
        application->QuitSyscallAndWait();
    }
    if (cNetworkConnection* network = cNetworkConnection::Existing())
        network->UninitialiseLostComms();
    // The network goes before the application, because its threads report losses to that object.
    cNetworkConnection::DeleteInstance();
    // From here on only the parameter and static functions may be used. Both ways out leave the
    // event loop, after which the launcher's EndPass finds no application to stop; a restart
    // request also makes its loop begin another pass.
    DeleteInstance();
    // The object network of the pass is still up: a shut-down that does not
    // end the program starts a fresh pass, so nothing is left running
    // without its application.
    if (quit)
        QCoreApplication::quit();
    else
        cApplicationLauncher::RequestApplicationRestart();
}
