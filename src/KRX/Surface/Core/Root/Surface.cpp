#include "KRX/Surface/Core/Root/Surface.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/Surface/Core/Colours/SurfaceStripColours.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/Surface/Core/Identity/SurfaceUserIdentification.h"
#include "KRX/Surface/Core/Root/PreAmpOptionDiscovery.h"
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"
#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"
#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"
#include "KRX/Surface/Core/Scenes/SceneSelectNetObject.h"
#include "KRX/Surface/Core/Scenes/SurfaceSceneSafeManager.h"
#include "KRX/Surface/Core/Settings/CustomMeteringManager.h"
#include "KRX/Surface/Core/Settings/LEDBrightnessUSBDriver.h"
#include "KRX/Surface/Core/Settings/PreferencesManager.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/Surface/Core/Settings/SouthConfigManager.h"
#include "KRX/Surface/Core/ShowManagement/ShowFileManager.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/SurfaceChannels.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

namespace SurfaceFile {
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
constexpr const char* kMeteringRepeater = "Metering Repeater";
constexpr const char* kSurfaceSceneManager = "Surface Scene Manager";
constexpr int kMIDIStrips = 32;
} // namespace SurfaceFile

cSurface::cSurface(cSurfaceApplicationServices* application, cShowApplicationInterface* showApplication)
    : mApplication(application), mShowApplication(showApplication)
{
    BuildPhaseOne();
}

bool cSurface::OpenBoard(std::unique_ptr<cUSBManager>& manager, const char* device, eBootFailure failure)
{
    manager = std::make_unique<cUSBManager>(device);
    if (!manager->GetFailure())
        return true;
    QZ_ERROR("Surface board %s failed to open", device);
    mBootFailure = failure;
    return false;
}

void cSurface::BuildPhaseOne()
{
    // Every owner takes its blocks of the image in this order: the order is
    // the image's layout.
    mStorage = std::make_unique<cNonVolatileStorageManager>(cFileLocations::SurfaceSRAMFilePath(),
                                                            cNonVolatileStorageManager::kSurfaceSRAMSize, false, true);
    if (!OpenBoard(mProcessingBoard, "/dev/qz_processing", eBootProcessingBoard)) {
        mIdentification = std::make_unique<cSurfaceIdentification>(mApplication, eUnitType(0));
        return;
    }
    mHardwareDiscovery = std::make_unique<cSurfaceHardwareDiscovery>(mProcessingBoard.get());
    const eUnitType unitType = mHardwareDiscovery->GetUnitType();
    mIdentification = std::make_unique<cSurfaceIdentification>(mApplication, unitType);
    mIdentification->SetProcessingBoardVersion(mProcessingBoard->GetVersion());

    if (!OpenBoard(mDigitalAudioBoard, "/dev/qz_dig_audio", eBootDigitalAudioBoard))
        return;
    // Low while the surface is built, high once it is complete.
    mDigitalAudioBoard->USBSetPortPin(kDigitalAudioBuildPin, false);
    mIdentification->SetDigitalAudioBoardVersion(mDigitalAudioBoard->GetVersion());
    // Here, on the digital-audio board: MAC address manager, HS link status
    // driver, "Surface Option Card Discovery"; "Surface Corvex Status
    // Manager"; surface channel mapper, AES sample-rate, mic pre and digital
    // input drivers; the expander driver and its device, input and output
    // drivers; "Surface Stagebox Corvex Status Manager".

    if (!OpenBoard(mMotorFaderLeft, "/dev/qz_motor_left", eBootMotorFaderLeft))
        return;
    mIdentification->SetMotorFaderLeftVersion(mMotorFaderLeft->GetVersion());
    if (unitType != eUnitTypeKestrowSurface) {
        if (!OpenBoard(mMotorFaderMid, "/dev/qz_motor_mid", eBootMotorFaderMid))
            return;
        mIdentification->SetMotorFaderMidVersion(mMotorFaderMid->GetVersion());
    }
    if (!OpenBoard(mMotorFaderRight, "/dev/qz_motor_right", eBootMotorFaderRight))
        return;
    mIdentification->SetMotorFaderRightVersion(mMotorFaderRight->GetVersion());
    // Here: the motor-fader drivers (left, middle unless a Kestrow, right);
    // the key-and-LED driver, "Talkback Settings" and the rotary driver; the
    // strip display drivers, one per four strips.
    mDisplayDrivers.assign(size_t(mHardwareDiscovery->GetTotalNumberOfStrips() / 4), nullptr);

    mLEDBrightness = std::make_unique<cLEDBrightnessUSBDriver>(mProcessingBoard.get(), *mStorage);
    mMIDIStripNameColourManager = std::make_unique<cNameColourManager>(
        "MIDI Strip Name Colour Manager", UBYTE(SurfaceFile::kMIDIStrips), eLCDBacklightColours(7), "", *mStorage, 1);
    // Here: the soft rotary control manager.

    mSceneStorage = std::make_unique<cKRXSceneStorageManager>(0);
    mSceneManager =
        std::make_unique<cKRXSurfaceSceneManager>(SurfaceFile::kSurfaceSceneManager, this, mSceneStorage.get());
    mSceneSafeManager = std::make_unique<cSurfaceSceneSafeManager>("Surface Scene Safe Manager", *mStorage);
    // Here: "Surface MIDI Manager" and the USB audio driver.

    CreateAssignments();
    // Here: the home key manager.
    mDigitalAudioBoard->USBSetPortPin(kDigitalAudioBuildPin, true);
}

cSurface::~cSurface()
{
    // In this order; the objects still to be written take their places in it.
    if (mDigitalAudioBoard)
        mDigitalAudioBoard->USBSetPortPin(kDigitalAudioBuildPin, false);
    mSceneSafeManager.reset();
    mSceneManager.reset();
    mSceneStorage.reset();
    mCustomMetering.reset();
    mPreferences.reset();
    mSouthSettingsConfig.reset();
    mSouthProcessingConfig.reset();
    mQuickNames.reset();
    mShowFileManager.reset();
    mPreAmpOptionDiscovery.reset();
    mSurfaceChannels = nullptr;
    mBankSwitcherManager.reset();
    mHardwareDiscovery.reset();
    mIdentification.reset();
    mLEDBrightness.reset();
    mProcessingBoard.reset();
    mDigitalAudioBoard.reset();
    mUserIdentification.reset();
    mMotorFaderLeft.reset();
    mMotorFaderMid.reset();
    mMotorFaderRight.reset();
    mMIDIStripNameColourManager.reset();
    mSceneSelect.reset();
    mOwnRack.reset();
    // Last, so every owner has written its state before the image is flushed.
    mStorage.reset();
}

void cSurface::CreateAssignments()
{
    CreateAssignmentsUtility("Control Surface Processing TFT Rotary", 0x1005, "Control Surface Processing TFT LED",
                             0x1000, false, 0, 0);
    CreateAssignmentsUtility("Control Surface Settings TFT Rotary", 0x1005, "Control Surface Settings TFT LED", 0x1000,
                             false, 0, 0);
}

void cSurface::CreateShowFileManager()
{
    cSyscallPollLocker lock;
    mShowFileManager = std::make_unique<cShowFileManager>(mShowApplication, this);
}

eUnitType cSurface::GetUnitType() const
{
    return mHardwareDiscovery ? mHardwareDiscovery->GetUnitType() : eUnitType(0);
}

std::vector<cUSBManager*> cSurface::GetMotorFaderUSBManagers() const
{
    std::vector<cUSBManager*> managers;
    for (cUSBManager* manager : {mMotorFaderLeft.get(), mMotorFaderMid.get(), mMotorFaderRight.get()})
        if (manager)
            managers.push_back(manager);
    return managers;
}

void cSurface::SetSurfaceLock(bool)
{
    // The lock goes to the key-and-LED, rotary and motor-fader drivers once
    // they are built.
}

void cSurface::TickEvent()
{
    for (cUSBManager* manager : {mProcessingBoard.get(), mMotorFaderLeft.get(), mMotorFaderMid.get(),
                                 mMotorFaderRight.get(), mDigitalAudioBoard.get()})
        if (manager)
            manager->KickerTick();
    if (++mTickCounter >= kDisplayReinitialiseTicks)
        mTickCounter = 0;
}

// --- phase 2 ---------------------------------------------------------------

const char* cSurface::RackPrefix() const
{
    return mRack ? mRack->GetMixRackPrefix() : "";
}

void cSurface::InitialEnquiryComplete()
{
    cStageBoxDiscoveryObjectBase* stageBox = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (!stageBox) {
        QZ_ERROR("Surface start without a mix-rack discovery object");
        return;
    }
    mStageBox = stageBox;
    mOwnRack = std::make_unique<cStageBoxStripRackContext>(*stageBox);
    InitialEnquiryComplete(*mOwnRack);
}

void cSurface::InitialEnquiryComplete(cStripRackContext& rack)
{
    if (mBankSwitcherManager || !mHardwareDiscovery) {
        QZ_ERROR("Surface start refused: %s", mBankSwitcherManager ? "already started" : "no hardware");
        return;
    }
    mRack = &rack;
    mUserIdentification = std::make_unique<cSurfaceUserIdentification>(this, *mStorage, RackPrefix());
    mUserIdentification->Init();
    mMixerConfiguration = rack.GetMixerConfiguration();
    mInputConfiguration = rack.GetInputConfiguration();
    // Here: the stage-box expander status manager's links.
    mBankSwitcherManager =
        std::make_unique<cBankSwitcherManager>(mRack, mHardwareDiscovery.get(), mLEDDriver, mDisplayDrivers.data(),
                                               this, this, *mStorage);
    // Here: "Channel Mapper Discovery", given to the manager's start below.
    mBankSwitcherManager->InitialEnquiryComplete(nullptr);
    mPreAmpOptionDiscovery = std::make_unique<cPreAmpOptionDiscovery>(RackPrefix(), this);
    // Here: "Surface Switch Manager", "Control Surface Channel Selector Lite"
    // and the surface clock drivers with "Surface Word Clock BNC controller".
    CreateBankSwitcherAssignments();
    CreateMeteringAssignments();
    CreateStageBoxAssignments();
    mSceneSelect = std::make_unique<cSceneSelectNetObject>();
    // Here: the soft control manager; copy, paste and reset.
    // Here: the fader calibration manager.
    mCustomMetering = std::make_unique<cCustomMeteringManager>();
    mPreferences = std::make_unique<cPreferencesManager>();
    // Here: the library file manager.
    mQuickNames = std::make_unique<cQuickNameManager>();
    mSouthProcessingConfig = std::make_unique<cSouthConfigManager>(cSouthConfigManager::kProcessingName, cSouthConfigManager::eProcessingScreen);
    mSouthSettingsConfig = std::make_unique<cSouthConfigManager>(cSouthConfigManager::kSettingsName, cSouthConfigManager::eSettingsScreen);
    // Here: the scene manager intermediate, the IP controller manager holder
    // and the option cards' net objects.
}

void cSurface::CreateBankSwitcherAssignments()
{
    // The links to "Control Surface Channel Selector Lite" (0x1073 and 0x1074
    // to the manager's 0x1005 and 0x100B) join when the selector is built.
}

void cSurface::CreateMeteringAssignments()
{
    using namespace SurfaceFile;
    CreateAssignmentsUtility(kBankSwitcherManager, 0x1015, kMeteringRepeater, 0x1953, false, 0, 1);
    // The mono main meter and the preamp, PEQ and PAFL peak LEDs join with
    // the panel drivers.
    CreateAssignmentsUtility(kBankSwitcherManager, 0x1005, kMeteringRepeater, 0x1866, false, 0, 1);
}

void cSurface::CreateStageBoxAssignments()
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", RackPrefix(), "StageBox Scene Manager");
    // Talkback, preamp and PEQ links join with the panel drivers and the
    // channel selector; the MIDI manager's with "Surface MIDI Manager".
    CreateAssignmentsUtility(path, 0x1000, SurfaceFile::kSurfaceSceneManager, 0x1000, true, 0, 0);
    CreateAssignmentsUtility(path, 0x1002, SurfaceFile::kSurfaceSceneManager, 0x1002, false, 0, 0);
}

std::unique_ptr<cSurfaceChannelsInterface> cSurface::CreateSurfaceChannels(cBankSwitcherManager* manager,
                                                                           cNonVolatileStorageManager& storage,
                                                                           UBYTE paflNumber)
{
    // No patch mirror yet: inputs read unpatched until the channel mapper
    // discovery is built.
    auto channels = std::make_unique<cSurfaceChannels>(manager, mRack, storage, paflNumber, nullptr, mStripBuilder);
    mSurfaceChannels = channels.get();
    return channels;
}

std::unique_ptr<cSurfaceChannelColoursInterface> cSurface::CreateChannelColours(cBankSwitcherManager* manager)
{
    return std::make_unique<cSurfaceStripColours>(manager, mStageBox);
}

bool cSurface::GetCurrentUserPermission(eUserPermissions permission)
{
    return !mApplication || mApplication->GetCurrentUserPermission(permission);
}

void cSurface::PermissionBlocked()
{
    if (mUserIdentification)
        mUserIdentification->PermissionBlocked();
}

// --- changes ---------------------------------------------------------------

void cSurface::NewMixerConfiguration(bool fromShowRecall, bool changed)
{
    if (changed) {
        if (mBankSwitcherManager)
            mBankSwitcherManager->NewMixerConfiguration(fromShowRecall);
        // Here, in order: the channel selector, soft controls, copy, paste
        // and reset, and the remote controllers; then the mono main meter is
        // relinked from the old configuration's parameters to the new.
        if (mRack)
            mMixerConfiguration = mRack->GetMixerConfiguration();
    } else if (fromShowRecall && mBankSwitcherManager) {
        mBankSwitcherManager->ShowRecalling();
    }
    if (mShowFileManager)
        mShowFileManager->NewMixerConfiguration(fromShowRecall);
}

void cSurface::NewInputConfiguration()
{
    if (mBankSwitcherManager)
        mBankSwitcherManager->NewInputConfiguration();
    if (mRack)
        mInputConfiguration = mRack->GetInputConfiguration();
    if (mShowFileManager)
        mShowFileManager->NewInputConfiguration();
}

void cSurface::ShowRecallEnded()
{
    if (mBankSwitcherManager)
        mBankSwitcherManager->ShowRecallEnded();
}

void cSurface::NewInputPreAmpOption(UBYTE)
{
    // Goes to the channel selector once it is built.
}

void cSurface::UserChanged()
{
    if (mSurfaceChannels)
        mSurfaceChannels->RotaryFunctionChange();
    if (mBankSwitcherManager && !GetCurrentUserPermission(eUserPermissions(19)))
        mBankSwitcherManager->CancelFlipFaderGEQ();
}

void cSurface::SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& sceneFilter)
{
    cSurfaceSceneSafesOrRecallFilter filter;
    if (mSceneSafeManager)
        filter = mSceneSafeManager->GetSafes();
    filter.Or(sceneFilter);
    if (mBankSwitcherManager)
        mBankSwitcherManager->SetRecallFilters(filter);
    if (mLEDBrightness)
        mLEDBrightness->SetRecallFilter(
            filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eSurfaceIllumination]);
    if (mMIDIStripNameColourManager)
        for (int i = 0; i < SurfaceFile::kMIDIStrips; ++i)
            mMIDIStripNameColourManager->SetChannelRecallFilter(
                UBYTE(i), filter.mMIDIStrip[i].mFlag[sMIDIStripSceneSafeRecallFilters::eNameAndColour]);
}
