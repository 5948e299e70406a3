#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/InitialSystemSetupDialog.h"

#include "Common/Qt/UnixSignalManager.h"
#include "KRX/KRXCommon/Application/ApplicationStates.h"
#include "KRX/KRXCommon/EventLog/EventLoggerController.h"
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "KRX/KRXCommon/Surface/UnitType.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/OfflineSystemManager.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/QmlGeneralUtility.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "KRX/KRXEditor/TouchScreenImageCopy.h"
#include "KRX/KRXEditor/USBDriveSelector.h"
#include "KRX/KRXEditor/UserInterfaceDialogWrapper.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/SonogramData.h"
#include "KRX/KRXQtGUIComponents/qml/KRXCompQmlBackEnd.h"
#include "KRX/TouchScreen/Core/ApplicationUtility.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/BankPageQmlRegistration.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingGroup.h"
#include "KRX/TouchScreen/Highlights/HighlightQmlRegistration.h"
#include "QtGUIComponents/Widgets/IOScreenCellSize.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/qml/QMLEngineManager.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QQmlEngine>
#include <QSettings>
#include <QSharedMemory>

#include <clocale>
#include <cstring>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif


// The touch screen reads the same start.
qint64& gApplicationStartTime = cTouchScreenFontManager::mApplicationStartTime;

// Outside any namespace, as the resource system requires.
static void InitEditorResourcesOnce() { Q_INIT_RESOURCE(VordaEditor); }

namespace EditorMain {

QString ApplicationName()
{
    return QString(cApplication::kProductName) + ' ' + QString("V1.30").remove('V');
}

void UseCNumberFormatting()
{
    // QApplication takes the user's locale for every category. The texts the
    // surface, its displays and the remote controllers' screens show are made
    // by the C library's formatting, which follows LC_NUMERIC: under a German
    // locale a level read "-9,0" on the strip and went so to a controller.
    // Only numbers go back to the console's form; characters and file names
    // keep the user's encoding.
    std::setlocale(LC_NUMERIC, "C");
}

int ScalingStepsForScreenHeight(int screenHeight)
{
    return cApplication::ScalingStepsFor(cApplication::RequiredTouchScreenHeightFor(screenHeight));
}

void InitEditorResources()
{
    static const bool sDone = [] {
        InitEditorResourcesOnce();
        return true;
    }();
    (void)sDone;
}

} // namespace EditorMain

void RegisterMetaTypes()
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<GAIN>("GAIN");
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    qRegisterMetaType<eTouchScreenApplicationState>("eTouchScreenApplicationState");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QList<float>>("QList<float>");
    // The strip-assignment events, the FX units and the routing screen's
    // groups travel in queued signals and reach QML as properties.
    qRegisterMetaType<QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>>(
        "QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>");
    qRegisterMetaType<cFXUnit*>("cFXUnit *");
    qRegisterMetaType<QQmlObjectListModel<cRoutingGroup>*>("QQmlObjectListModel<cRoutingGroup>*");
    // A channel's colour travels in queued signals to the touch screen.
    qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
    qRegisterMetaType<eUnitType>("eUnitType");
    qRegisterMetaType<sSonogramData>("sSonogramData");
    RegisterQtGUIComponentsQmlTypes();
    RegisterHighlightQmlTypes();
    RegisterKRXQtGUIComponentsQmlTypes();

    // Once per process: a second registration would make new QML types, and
    // the shared utility would be handed to QML again as a new singleton.
    static bool sQmlTypesRegistered = false;
    if (sQmlTypesRegistered)
        return;
    sQmlTypesRegistered = true;
    qmlRegisterSingletonType<cQmlAssignmentsUtility>("QZQml", 1, 0, "QmlAssignmentsUtility",
                                                     &cQmlAssignmentsUtility::GetQmlAssignmentUtility);
    qmlRegisterUncreatableType<cSurfaceQmlBackEnd>("QZQml", 1, 0, "SurfaceQmlBackEnd",
                                                   "This type should not be created directly in qml");
    qmlRegisterType<cOfflineSystemManager>("QZQml", 1, 0, "OfflineSystemManager");
    qmlRegisterType<cRemoteConnectionManagerInterface>("QZQml", 1, 0, "RemoteConnectionManagerInterface");
    qRegisterMetaType<cRemoteConnectionManagerInterface::eConnectionState>();
    qRegisterMetaType<QQmlObjectListModel<cQmlUnit>*>("QQmlObjectListModel<cQmlUnit>*");
    qRegisterMetaType<QQmlObjectListModel<cUnitType>*>("QQmlObjectListModel<cUnitType>*");
    qRegisterMetaType<QQmlObjectListModel<cIOPortCardType>*>("QQmlObjectListModel<cIOPortCardType>*");
    qRegisterMetaType<QQmlObjectListModel<cZv32Card>*>("QQmlObjectListModel<cZv32Card>*");
    qRegisterMetaType<QQmlObjectListModel<cSurfaceQmlBank>*>("QQmlObjectListModel<cSurfaceQmlBank>*");
    qRegisterMetaType<QQmlObjectListModel<cSurfaceQmlStrip>*>("QQmlObjectListModel<cSurfaceQmlStrip>*");
    RegisterBankPageQmlTypes();
    qmlRegisterType<cQmlGeneralUtility>("QZQml", 1, 0, "QmlGeneralUtility");
    qmlRegisterType<cTouchScreenImageCopy>("QZQml", 1, 0, "TouchScreenImageCopy");
    qmlRegisterType<cUserInterfaceDialogWrapper>("QZQml", 1, 0, "UserInterfaceDialogWrapper");
    qmlRegisterType<cUSBDriveSelector>("QZQml", 1, 0, "USBDriveSelector");
}

void ApplicationStopping() { SyscallSetStartTicks(false); }

void Clearup()
{
    cTouchScreenFontManager::Cleanup();
    cFXGUIFontManager::Cleanup();
    cImageManager::DeleteInstance();
    cApplicationUtility::UnRegisterFonts();
    cQMLEngineManager::DeleteInstance();
}

namespace {

// After a failed creation: whether the segment on the key is another running
// instance of this editor, its segment naming this key file. A segment whose
// maker has not yet written its path (or has written only its first bytes)
// counts too: that editor has only just started. One this user cannot read
// does not: the marker is made readable by its own user only.
bool AnotherInstanceHoldsTheMarker(QSharedMemory& marker, const QByteArray& keyFile)
{
    if (!marker.attach(QSharedMemory::ReadOnly))
        return false;
    const auto* bytes = static_cast<const char*>(marker.constData());
    const bool ours = keyFile.startsWith(QByteArray(bytes, int(qstrnlen(bytes, uint(marker.size())))));
    marker.detach();
    return ours;
}

} // namespace

int RunEditor(int argc, char** argv, const std::function<void(cApplicationLauncher&)>& beforeRun)
{
#if defined(__GLIBC__)
    // glibc raises the size from which a block gets a mapping of its own each
    // time such a block is freed; after that, pages' pictures and scene
    // buffers come from the heap and, freed, stay resident in its gaps, so
    // resident memory grew with every tour of the pages. A fixed threshold
    // keeps each large block a mapping of its own, returned when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    auto marker = std::make_unique<QSharedMemory>(EditorMain::kSharedMemoryKey);
    // A segment left behind by an instance that crashed has no process on it:
    // detaching the last attachment removes it, so only a segment that
    // another running instance holds survives to make the creation fail.
    if (marker->attach(QSharedMemory::ReadOnly))
        marker->detach();
    // The marker is a System V segment, and the kernel keys it by only the
    // low bits of its key file's inode and device: an editor whose temporary
    // folder is another can hold a segment of the same key. So the segment
    // carries the path of the key file it was made for, and only one that
    // names this editor's key file means this editor runs already.
    const QByteArray keyFile = QFile::encodeName(marker->nativeKey());
    if (marker->create(keyFile.size() + 1, QSharedMemory::ReadWrite)) {
        std::memcpy(marker->data(), keyFile.constData(), size_t(keyFile.size()) + 1);
    } else if (marker->error() == QSharedMemory::AlreadyExists) {
        if (AnotherInstanceHoldsTheMarker(*marker, keyFile)) {
            qDebug() << "An instance of Vorda Pellanor is already running.";
            QApplication application(argc, argv);
            // A termination signal closes the message as it ends any loop.
            cUnixSignalManager::SetUpUnixHandler();
            cUnixSignalManager boxSignals;
            auto* box = new QMessageBox();
            box->setText(QObject::tr(EditorMain::kAlreadyRunningText));
            box->exec();
            delete box;
            return 0;
        }
        // Refusing here would keep this editor from starting for as long as
        // the other folder's editor runs.
        qWarning().noquote() << "The single-instance marker's key" << marker->nativeKey()
                             << "is held by an editor of another temporary folder: starting without the marker.";
    }
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();

    auto application = std::make_unique<QApplication>(argc, argv);
    EditorMain::UseCNumberFormatting();
    RegisterMetaTypes();
    // A termination signal ends the program like a closed window, so the
    // settings are saved and the single-instance marker is released.
    cUnixSignalManager::SetUpUnixHandler();
    cEventLoggerController* eventLogger = cEventLoggerController::InitEventLogger();

    const int steps = EditorMain::ScalingStepsForScreenHeight(cApplication::GetPrimaryScreenAvailableHeight());
    cScreenScaling::SetScalingFactor(steps / 50.0);
    cIOScreenCellSize::mIOScreenCellSize = static_cast<int>(cScreenScaling::GetScalingFactor() * 50.0);
    cTouchScreenFontManager::Init(
        static_cast<float>(cScreenScaling::GetScalingFactor() / cScreenScaling::GetPlatformDpiFontScale()));
    cFXGUIFontManager::Init(
        static_cast<float>(cScreenScaling::GetScalingFactor() / cScreenScaling::GetPlatformDpiFontScale()));

    QCoreApplication::setOrganizationName(EditorMain::kOrganisationName);
    QCoreApplication::setApplicationName(EditorMain::ApplicationName());
    EditorMain::InitEditorResources();
    InitGraphicsGlobals();

    auto settings = std::make_unique<QSettings>();
    // The first-run dialog comes before the application object that reads
    // termination signals: one that comes while it is open ends its loop
    // here, and the program ends without building a system.
    bool terminated = false;
    {
        cUnixSignalManager dialogSignals;
        QObject::connect(&dialogSignals, &cUnixSignalManager::TerminationRequested, [&terminated] { terminated = true; });
        cInitialSystemSetupDialog::ShowIfRequested();
    }
    int exitCode = 0;
    if (terminated) {
        qDebug() << "Ended by a termination signal during the first-run dialog.";
    } else {
        cApplicationLauncher launcher(nullptr);
        if (beforeRun)
            beforeRun(launcher);
        exitCode = launcher.exec(*application);
    }
    UnInitGraphicsGlobals();
    Clearup();
    delete eventLogger;
    if (marker->isAttached())
        marker->detach();
    settings.reset();
    application.reset();
    marker.reset();
    return exitCode;
}
