/*
 * Builds and tears down the whole mix rack and forwards calls between its parts. The constructor
 * runs Build, which creates pins, storage, USB, identity, scenes, audio core, MIDI and clocks in
 * order of need and returns early when the USB device or the DSP does not come up. Objects of
 * later stages then stay null, so the forwarding methods test the pointer they use and drop the
 * call or give a fallback answer. The destructor stops the network MIDI thread before it releases
 * the parts in an explicit order.
 */
#include "KRX/StageBox/Core/NolbaBox.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreRackIO.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/Clock/ClockSourceSelectorDriver.h"
#include "KRX/StageBox/Core/Clock/DateTimeManager.h"
#include "KRX/KRXCommon/Clock/WordClockBNCController.h"
#include "KRX/StageBox/Core/Clock/WordClockOutSelectorDriver.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/EmbeddedPatchRecall.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexStatusManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxMacAddressManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxRackIO.h"
#include "KRX/StageBox/Core/LastShowRecalledManager.h"
#include "KRX/StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"
#include "KRX/StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "KRX/StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "KRX/StageBox/Core/MixFPGASensorsDriver.h"
#include "KRX/StageBox/Core/MixRackHardwareDiscovery.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/FXMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/MixMixerDriver.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"
#include "KRX/StageBox/Core/Users/UserProfileManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/QT/UnitFinder.h"

#include <QDebug>
#include <QDir>

namespace NolbaBoxBuild {

constexpr ULONG kStorageSize = 0x100000;
constexpr UBYTE kWordClockBNCPin = 69;
constexpr UBYTE kHSLinkPortPin = 73;
constexpr UBYTE kExpanderBoardType = 17;

} // namespace NolbaBoxBuild

cNolbaBox::cNolbaBox(cMixRackHost* host) : mHost(host)
{
    mBootStatus = 0;
    qDebug("Vorda\r\nVersion - %s\r\nBuild Date - %s, Time - %s\r\n", kVersionText, __DATE__, __TIME__);
    Build();
}

// Each object receives raw pointers or references to objects created above it, so moving a line up
// can hand out a null pointer. An early return leaves mBootStatus nonzero and everything after it
// unbuilt.
void cNolbaBox::Build()
{
    using namespace NolbaBoxBuild;
    mBoardPins = std::make_unique<ciMX6GPIO>();
    if (mHost)
        mHost->ReadBoardPins(*mBoardPins);
    // Decided before the storage exists: on a clean start the data directory has to be gone before
    // the storage manager is given its file path, and the same flag is passed on to it.
    const bool cleanStart = mBoardPins->mCleanStart != 0;
    if (cleanStart)
        QDir(cFileLocations::DataDirectory()).removeRecursively();

    mStorage = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(), kStorageSize,
                                                            cleanStart, true);
    mUSB = std::make_unique<cUSBManager>(kUSBDeviceName, "");
    mHardwareDiscovery = std::make_unique<cMixRackHardwareDiscovery>(mUSB.get());
    mIdentification = std::make_unique<cNolbaIdentification>(this, *mStorage);
    mIdentification->SetDSPVersion(mUSB->GetVersion());
    // With a host, its answer replaces the USB manager's own failure flag. The identity already
    // exists here, so a rack that stops at this point can still give its name and configuration.
    if (mHost ? mHost->USBManagerFailed(*mUSB) : mUSB->GetFailure()) {
        mBootStatus = kBootUSBFailure;
        return;
    }

    mMacAddresses = std::make_unique<cStageBoxMacAddressManager>(mUSB.get());
    mDSPManager = std::make_unique<cDSPManager>(mUSB.get());
    const ULONG dspBootError = mHost ? mHost->DSPBootErrorCode(*mDSPManager) : mDSPManager->GetBootErrorCode();
    // Any nonzero code ends the build and becomes the boot status unchanged.
    if (dspBootError != 0) {
        mBootStatus = dspBootError;
        return;
    }
    if (cleanStart) {
        QZ_EVENT("Removing Scenes");
        RecursivelyRemoveDirectory(cFileLocations::StageBoxScenesDirectory());
    }

    // Records name other units as discovery found them (the launcher's finder)
    // and must never recall this rack by its own name.
    mEmbeddedRecall = std::make_unique<cEmbeddedPatchRecall>(gMultiUnitFinder);
    // The lambda holds a raw pointer to the identity and asks for the name at each call instead of
    // fixing it now. The destructor therefore releases mEmbeddedRecall before mIdentification.
    mEmbeddedRecall->SetOwnUnitName(
        [identity = mIdentification.get()] { return QString::fromLocal8Bit(identity->UnitName()); });
    mSceneStorage = std::make_unique<cKRXSceneStorageManager>(1);
    // The scene manager gets this box as its host while there is no audio core yet. Questions
    // asked before then are answered from the identity or with empty values.
    mSceneManager = std::make_unique<cKRXStageBoxSceneManager>("StageBox Scene Manager", this, mSceneStorage.get());
    if (mHost)
        mExpanderStatus = mHost->CreateExpanderStatusManager(cStageBoxCorvexStatusManager::kName);
    // A host may also return null. The manager has to exist before the core, which takes its
    // device status, while its assignments wait until the core is built.
    if (!mExpanderStatus)
        mExpanderStatus = std::make_unique<cStageBoxCorvexStatusManager>(this);
    std::unique_ptr<cAudioCoreRackIO> rackIO = mHost ? mHost->CreateRackIO() : nullptr;
    if (!rackIO)
        rackIO = std::make_unique<cStageBoxRackIO>(mMacAddresses.get());

    // The factory captures the host pointer by value and nothing local, so the core can keep it
    // after this function returns.
    cAudioCoreSeld::tIPCtlrHolderFactory holders = [host = mHost](const char* name,
                                                                  cNonVolatileStorageManager& storage) {
        return host ? host->CreateIPCtlrManagerHolder(name, storage)
                    : cMixRackHost::CreateStageBoxIPCtlrManagerHolder(name, storage);
    };
    mAudioCore = std::make_unique<cAudioCoreSeld>(
        mUSB.get(), mDSPManager.get(), *mStorage, mSceneManager->GetUpdateFilter(),
        mExpanderStatus->GetDeviceStatus(), mHardwareDiscovery->GetBoardType() == kExpanderBoardType,
        std::move(rackIO), std::move(holders));
    mIdentification->SetACDM(mAudioCore.get());
    mExpanderStatus->CreateAssignments();

    // Takes mixers and drivers that belong to the core, so the core has to be built before this
    // object and destroyed after it.
    mMIDIManager = std::make_unique<cStageBoxMIDIManager>(
        "MIDI Manager", mAudioCore->GetInputMixerDriver()->GetInputMixer(),
        mAudioCore->GetMixMixerDriver()->GetMixMixer(), mAudioCore->GetDCALevelsAndMutes(), mAudioCore.get(),
        mAudioCore->GetFXMixerDriver(), mAudioCore->GetFXSendMixerDriver(), *mStorage);
    mMMCMediator = std::make_unique<cMIDIMMCMediatorNetObj>();

    mClockSourceSelector = std::make_unique<cClockSourceSelectorDriver>(mUSB.get(), *mStorage);
    mWordClockOutSelector = std::make_unique<cWordClockOutSelectorDriver>(mUSB.get(), *mStorage);
    mWordClockBNC = std::make_unique<cWordClockBNCController>(*mUSB, "StageBox Word Clock BNC controller",
                                                              kWordClockBNCPin, *mStorage);
    CreateAssignments();

    mSensors = std::make_unique<cMixFPGASensorsDriver>(mUSB.get());

    // Without a host the server listens on every IPv4 address at its default port. A host can
    // choose another address and port or leave the server out, and then the thread pointer stays
    // null.
    if (!mHost || mHost->StartsMIDIServer()) {
        mTCPMidiServerThread = std::make_unique<cTCPMidiServerThread>(
            mHost ? mHost->GetMIDIServerAddress() : QHostAddress(QHostAddress::AnyIPv4),
            mHost ? mHost->GetMIDIServerPort() : cTCPMidiServerThread::kDefaultPort);
        mTCPMidiServerThread->start(QThread::InheritPriority);
    }

    mUserProfileManager = std::make_unique<cUserProfileManager>(mBoardPins->mAdminReset != 0);
    mLastShowManager = std::make_unique<cLastShowRecalledManager>();
    mDateTimeManager = std::make_unique<cDateTimeManager>("Date Time Manager", mUSB.get());

    mAudioCore->CreateNetObjects(*mStorage);
}

// The explicit resets replace the order C++ would use, the reverse of declaration, which would
// destroy the identity first and the scene manager before the audio core that was given its update
// filter. Resetting a pointer that an early return left null does nothing.
cNolbaBox::~cNolbaBox()
{
    if (mUSB)
        mUSB->USBSetPortPin(NolbaBoxBuild::kHSLinkPortPin, false);
    DestroyTCPMIDIServerThread();
    mLastShowManager.reset();
    mMMCMediator.reset();
    mMIDIManager.reset();
    mUserProfileManager.reset();
    // The identity holds a raw pointer to the core, so it is cleared before the core goes.
    if (mIdentification)
        mIdentification->SetACDM(nullptr);
    mAudioCore.reset();
    mWordClockBNC.reset();
    mClockSourceSelector.reset();
    mWordClockOutSelector.reset();
    mDSPManager.reset();
    mEmbeddedRecall.reset();
    mIdentification.reset();
    mFindMe.reset();
    mSceneManager.reset();
    mSceneStorage.reset();
    mDateTimeManager.reset();
    mBoardPins.reset();
    mMacAddresses.reset();
    mSensors.reset();
    mHardwareDiscovery.reset();
    mUSB.reset();
    mExpanderStatus.reset();
    // Last: it writes the image back to its file.
    mStorage.reset();
}

// The expander status manager is created before the core and released after it, so a call can
// arrive when there is no core and is then dropped.
void cNolbaBox::CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE port)
{
    (void)manager;
    if (mAudioCore)
        mAudioCore->CorvexDeviceStatusChanging(port);
}

void cNolbaBox::CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE port)
{
    (void)manager;
    if (mAudioCore)
        mAudioCore->CorvexDeviceStatusChanged(port);
}

void cNolbaBox::DestroyTCPMIDIServerThread()
{
    if (!mTCPMidiServerThread)
        return;
    // quit only asks the event loop to end, and wait blocks until the thread has finished.
    // Destroying a QThread that is still running aborts the program, so the reset comes last.
    mTCPMidiServerThread->quit();
    mTCPMidiServerThread->wait();
    mTCPMidiServerThread.reset();
}

void cNolbaBox::CreateAssignments()
{
    // The links refer to objects by name, so "MIDI Manager" has to match the name given to
    // cStageBoxMIDIManager in Build. The second call swaps the two names of the first.
    CreateAssignmentsUtility("MIDI MMC Mediator", 4102, "MIDI Manager", 4097, false, 0, 0);
    CreateAssignmentsUtility("MIDI Manager", 4096, "MIDI MMC Mediator", 4103, false, 0, 1);
}

// Needs only the identity, which Build creates before its first early return. The name is read
// once, at this call.
void cNolbaBox::CreateFindMe(const QHostAddress& address)
{
    if (mIdentification)
        mFindMe = std::make_unique<cFindMe>(QStringLiteral("KRX Find"),
                                            QString::fromLatin1(mIdentification->UnitName()), nullptr,
                                            nUnitDiscovery::kDiscoveryPort, address);
}

void cNolbaBox::TickEvent()
{
    if (mUSB)
        mUSB->KickerTick();
}

void cNolbaBox::NewMixerConfiguration(bool skipSceneCheck)
{
    if (mSceneManager)
        mSceneManager->NewMixerConfiguration(skipSceneCheck);
}

// Three sources are tried in turn: the running core, the identity, and a default-constructed
// value. GetInputConfiguration follows the same order.
sMixerConfigurationSettings cNolbaBox::GetMixerConfiguration() const
{
    if (mAudioCore)
        return mAudioCore->GetMixerConfiguration();
    return mIdentification ? mIdentification->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sInputConfigurationSettings cNolbaBox::GetInputConfiguration() const
{
    if (mAudioCore)
        return mAudioCore->GetInputConfiguration();
    return mIdentification ? mIdentification->GetInputConfiguration() : sInputConfigurationSettings();
}

std::vector<std::string> cNolbaBox::GetOptionCardObjectNames() const
{
    return mAudioCore ? mAudioCore->GetSceneHost()->GetOptionCardObjectNames() : std::vector<std::string>();
}

void cNolbaBox::SetRecallFilters(cStageBoxSceneSafesOrRecallFilter& sceneFilter)
{
    if (mAudioCore)
        mAudioCore->SetRecallFilters(sceneFilter);
}
