#include "KRX/KRXEditor/ApplicationLauncher.h"

#include "KRX/TouchScreen/Core/ApplicationUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/UnixSignalManager.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/SystemBusy/SystemBuilderVorda.h"
#include "KRX/KRXCommon/SystemBusy/SystemBusyStatusManager.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/ExposeMerger.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/UnitFinder.h"

#include <QApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

std::atomic<bool> cApplicationLauncher::mRestartApplication{false};

namespace ApplicationLauncherLocal {
constexpr const char* kBootMarkerName = ".booted_successfully";
} // namespace ApplicationLauncherLocal

cApplicationLauncher::cApplicationLauncher(QObject* parent) : QObject(parent), mMainWindow(new QWidget(nullptr))
{
    // Shown first, so that the window system gives it its frame to measure.
    mMainWindow->show();
    // Its map and its resize to full screen are exposed together, once the
    // first pass has built: one composition of the window serves both.
    if (QWindow* window = mMainWindow->windowHandle())
        new cExposeMerger(window);
    SetMainWindowGeometry();
    auto* layout = new QVBoxLayout(mMainWindow);
    layout->setContentsMargins(0, 0, 0, 0);
}

cApplicationLauncher::~cApplicationLauncher()
{
    // The unit finders go with the launcher, their parent: the process-wide
    // pointers to them must not outlive them (a later launcher's pass, or
    // anything left that asks, read a freed finder).
    for (cUnitFinder** finder : {&gSurfaceUnitFinder, &gStageboxUnitFinder, &gLumo6UnitFinder, &gLumo8UnitFinder})
        if (*finder && (*finder)->parent() == this)
            *finder = nullptr;
    if (gMultiUnitFinder && gMultiUnitFinder->parent() == this)
        gMultiUnitFinder = nullptr;
    if (!mMainWindow)
        return;
    SaveMainWindowGeometry();
    if (!mMainWindow->parent())
        delete mMainWindow;
    mMainWindow = nullptr;
}

void cApplicationLauncher::RequestApplicationRestart()
{
    mRestartApplication.store(true);
    QCoreApplication::quit();
}

namespace ApplicationLauncherLocal {
// What a saved window record holds of the window's place: Qt's own record,
// read as Qt writes it. False for a record of another kind.
struct sSavedWindowPlace {
    QRect mFrame;
    QRect mClient;
    bool mFullScreenOrMaximised = false;
};
bool ReadSavedWindowPlace(const QByteArray& geometry, sSavedWindowPlace& place)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    stream >> magic >> major >> minor;
    if (magic != 0x1D9D0CB || major < 1 || major > 3)
        return false;
    qint32 screen = 0;
    quint8 maximised = 0, fullScreen = 0;
    stream >> place.mFrame >> place.mClient >> screen >> maximised >> fullScreen;
    if (stream.status() != QDataStream::Ok || !place.mClient.isValid())
        return false;
    place.mFullScreenOrMaximised = maximised != 0 || fullScreen != 0;
    return true;
}

// Whether a stored client rectangle can still be seen and its window taken
// by the top: no larger than a window can be, its top edge on a screen's
// free area. (Its frame may stand above that area: a client placed at the
// top has its title bar above the screen.) Its corners are read as 64-bit
// numbers: those of a damaged record can be a whole int apart. The free
// area of the screen it is on goes to screenFree.
bool IsOnAScreen(const QRect& client, QRect& screenFree)
{
    const qint64 width = qint64(client.right()) - client.left() + 1;
    const qint64 height = qint64(client.bottom()) - client.top() + 1;
    if (width > QWIDGETSIZE_MAX || height > QWIDGETSIZE_MAX)
        return false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect free = screen->availableGeometry();
        if (client.top() >= free.top() && client.top() <= free.bottom() && client.left() <= free.right() &&
            client.right() >= free.left()) {
            screenFree = free;
            return true;
        }
    }
    return false;
}

// A window left on a larger screen is made to fit the one it comes back on:
// no larger than its free area, moved in from the right and bottom edges only
// as far as it must be, so that all of it can be seen and reached.
QRect FittedIntoScreen(const QRect& client, const QRect& free)
{
    QRect fitted(client.topLeft(), client.size().boundedTo(free.size()));
    if (fitted.right() > free.right())
        fitted.moveRight(free.right());
    if (fitted.bottom() > free.bottom())
        fitted.moveBottom(free.bottom());
    return fitted;
}
} // namespace ApplicationLauncherLocal

void cApplicationLauncher::SetMainWindowGeometry()
{
    QSettings settings;
    const QByteArray geometry = settings.value(kMainWindowGeometryKey).toByteArray();
    ApplicationLauncherLocal::sSavedWindowPlace place;
    const bool readable = !geometry.isEmpty() && ApplicationLauncherLocal::ReadSavedWindowPlace(geometry, place);
    // A window saved full screen (or maximised) is placed as on a first
    // start, which is what it was.
    if (!geometry.isEmpty() && !readable) {
        mMainWindow->restoreGeometry(geometry);
    } else if (readable && !place.mFullScreenOrMaximised) {
        mMainWindow->restoreGeometry(geometry);
        // Qt keeps a restored window's client 20 pixels below the screen's
        // top, a title bar's room, whether or not there is a title bar, and
        // moves the frame to where the client was when the window manager
        // has not framed the window yet: the client goes back where it was,
        // as the client (so the frame round it stands where it stood).
        // A place on no screen now (a screen taken away, a record damaged
        // on disk) is left where the restore put it, on a screen.
        QRect screenFree;
        if (ApplicationLauncherLocal::IsOnAScreen(place.mClient, screenFree))
            mMainWindow->setGeometry(ApplicationLauncherLocal::FittedIntoScreen(place.mClient, screenFree));
        else
            QZ_ERROR("Stored window place %d,%d is on no screen: the window is placed on one", place.mClient.x(),
                     place.mClient.y());
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int screenHeight = cApplication::GetPrimaryScreenAvailableHeight();
        const QRect frame = mMainWindow->frameGeometry();
        const QRect client = mMainWindow->geometry();
        const int side = (frame.width() - client.width()) / 2;
        const int top = client.top() - frame.top();
        mMainWindow->setGeometry(side, top, screen.width() - (frame.width() - client.width()),
                                 screenHeight - (frame.height() - client.height()));
        mMainWindow->showFullScreen();
    }
    mMainWindow->setMinimumSize(kMinimumWidth, kMinimumHeight);
}

void cApplicationLauncher::SaveMainWindowGeometry()
{
    QSettings settings;
    QByteArray geometry = mMainWindow->saveGeometry();
    // A window first shown full screen that the user then made smaller
    // stays full screen as far as Qt knows: its own record would bring it
    // back full screen. It is kept as it stands instead, the frame's corner
    // and the client's size, as a plain window records them. (Only its size
    // tells: without a window manager a full-screen window keeps the place
    // it was given, below the top edge.)
    const QScreen* screen = mMainWindow->screen();
    if (mMainWindow->isFullScreen() && screen &&
        (mMainWindow->width() < screen->size().width() || mMainWindow->height() < screen->size().height())) {
        QWidget asShown;
        asShown.setGeometry(QRect(mMainWindow->frameGeometry().topLeft(), mMainWindow->size()));
        geometry = asShown.saveGeometry();
    }
    settings.setValue(kMainWindowGeometryKey, geometry);
}

void cApplicationLauncher::ApplicationStarted()
{
    // The interface's typefaces (or their stand-ins) before any form is built.
    cApplicationUtility::RegisterFonts();
    qDebug().nospace() << "Booted in: " << (QDateTime::currentMSecsSinceEpoch() - gApplicationStartTime) << "ms";
    const QString marker = cFileLocations::BootedDirectory() + ApplicationLauncherLocal::kBootMarkerName;
    QDir().mkpath(cFileLocations::BootedDirectory());
    QFile file(marker);
    // Read and write: made empty when missing, an existing marker kept as it is.
    if (file.open(QIODevice::ReadWrite))
        file.close();
    else
        QZ_ERROR("Could not open file %s", qPrintable(marker));
    qDebug() << "Booted";
    QZ_EVENT("System Started");
    SyscallSetStartTicks(true);
}

void cApplicationLauncher::CreateProcessObjects()
{
    if (mRemoteConnectionManager)
        return;
    mRemoteConnectionManager = new cRemoteConnectionManager(this);
    gSurfaceUnitFinder = new cUnitFinder("KRX Surface Find", this);
    gStageboxUnitFinder = new cUnitFinder("KRX Find", this);
    gLumo6UnitFinder = new cUnitFinder("Lumo 6 Find", this);
    gLumo8UnitFinder = new cUnitFinder("Lumo 8 Find", this);
    gMultiUnitFinder = new cMultiUnitFinder(this);
    for (const char* find :
         {"Ulvane Stagebox Find", "Wexo Find", "KRX Find", "Zembla Find", "KRX Surface Find", "Lumo 6 Find",
          "Lumo 8 Find"})
        gMultiUnitFinder->StartFindingUnits(find);
    cNetworkConnection::RegisterAsNetworkInitialiser();
}

void cApplicationLauncher::StartPass()
{
    CreateProcessObjects();
    mRestartApplication.store(false);
    ++mPassCount;
    const qint64 passStart = QDateTime::currentMSecsSinceEpoch();
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, false);
    mBusyStatusManager = new cSystemBusyStatusManager();
    SetSystemBuilder(new cSystemBuilderVorda(eSystemBusyDeviceEditor, mRemoteConnectionManager));
    if (cNetworkConnection* network = cNetworkConnection::Instance())
        network->InitialiseLostComms();
    cApplication::CreateInstance();
    if (cApplication* app = cApplication::Instance())
        app->StartApplication(mMainWindow, mRemoteConnectionManager);
    ApplicationStarted();
    mRemoteConnectionManager->ConnectNetworkConnectionSignals();
    qDebug().nospace() << "Booted in: " << (QDateTime::currentMSecsSinceEpoch() - passStart) << "ms";
    qDebug() << "Booted";
    // ApplicationStarted has logged "System Started" for this pass: once is
    // enough for the event log.
    SyscallSetStartTicks(true);
}

void cApplicationLauncher::EndPass()
{
    SyscallSetStartTicks(false);
    if (!mRestartApplication.load())
        mRemoteConnectionManager->ClearupConnectionObjects();
    // A safe shut-down has already stopped and removed the application.
    if (cApplication* app = cApplication::Instance()) {
        app->StopApplication();
        app->QuitSyscallAndWait();
    }
    if (cNetworkConnection* network = cNetworkConnection::Existing())
        network->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    cApplication::DeleteInstance();
    delete mBusyStatusManager;
    mBusyStatusManager = nullptr;
    UninitialiseSyscall();
}

int cApplicationLauncher::exec(QApplication& application)
{
    int exitCode = 0;
    do {
        StartPass();
        exitCode = application.exec();
        EndPass();
        // A termination signal ends the program even with a restart pending.
    } while (mRestartApplication.load() && !cUnixSignalManager::TerminationWasRequested());
    delete mRemoteConnectionManager;
    mRemoteConnectionManager = nullptr;
    return exitCode;
}
