/*
 * Builds, connects and tears down the objects of the control surface. The constructor runs the
 * first phase, which opens the USB boards one by one, builds the drivers on them and stops at the
 * first board that fails. InitialEnquiryComplete runs the second phase once a mix rack is known
 * and adds the patch mirror, the banks, the channel selector and the managers that need the rack.
 * From then on configuration, expander, user and recall changes arrive here and are passed to the
 * objects concerned, with null tests for those not built. The destructor releases everything in a
 * written-out order, because many objects hold raw pointers to others.
 */
#include "KRX/Surface/Core/Root/Surface.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Clock/WordClockBNCController.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusManager.h"
#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Expanders/CorvexDeviceManager.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/Surface/Core/AudioIO/SurfaceAESSampleRateSelectorDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapperUSBDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceClockSourceSelectorDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceCorvexAnalogueInputDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceDigitalDrivers.h"
#include "KRX/Surface/Core/AudioIO/SurfaceMicPreDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceUSBAudioDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceWordClockOutSelectorDriver.h"
#include "KRX/Surface/Core/ChannelSelector/ChannelSelectorLite.h"
#include "KRX/Surface/Core/ChannelSelector/ProcessingVisibilityRelay.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetHelpers.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetManager.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetRackContext.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetSwitchInterpreter.h"
#include "KRX/Surface/Core/CopyPaste/MixAssignmentsCopyPasteResetManager.h"
#include "KRX/Surface/Core/Expanders/SurfaceExpanders.h"
#include "KRX/Surface/Core/Hardware/SurfaceHSLinkStatusDriver.h"
#include "KRX/Surface/Core/Hardware/SurfaceMacAddressManager.h"
#include "KRX/Surface/Core/MIDI/SurfaceMIDIManager.h"
#include "KRX/Surface/Core/Modes/SurfaceSwitchManager.h"
#include "KRX/Surface/Core/Modes/TalkbackSettings.h"
#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityActuator.h"
#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityManager.h"
#include "KRX/Surface/Core/Patch/CorvexPatchExpanderStatus.h"
#include "KRX/Surface/Core/Patch/MarraChannelMapperDiscovery.h"
#include "KRX/Surface/Core/Patch/PatchChannelSources.h"
#include "KRX/Surface/Core/Patch/PatchOutputPatches.h"
#include "KRX/Surface/Core/Colours/SurfaceStripColours.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/Surface/Core/Identity/SurfaceUserIdentification.h"
#include "KRX/Surface/Core/Panel/DisplayADriver.h"
#include "KRX/Surface/Core/Panel/MotorFaderUSBDriver.h"
#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "KRX/Surface/Core/Root/PreAmpOptionDiscovery.h"
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"
#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"
#include "KRX/Surface/Core/Root/SurfaceSoftControlsFactory.h"
#include "KRX/Surface/Core/Root/SurfaceStripCreator.h"
#include "KRX/Surface/Core/Root/SurfaceSceneIntermediateHost.h"
#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"
#include "KRX/Surface/Core/Scenes/SceneSelectNetObject.h"
#include "KRX/Surface/Core/Scenes/SurfaceSceneSafeManager.h"
#include "KRX/Surface/Core/Settings/CustomMeteringManager.h"
#include "KRX/Surface/Core/Settings/ExternalScreenNetObject.h"
#include "KRX/Surface/Core/Settings/LEDBrightnessUSBDriver.h"
#include "KRX/Surface/Core/Settings/PreferencesManager.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/Surface/Core/Settings/SouthConfigManager.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "KRX/Surface/Core/ShowManagement/ShowApplicationInterface.h"
#include "KRX/Surface/Core/ShowManagement/ShowFileManager.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/SurfaceChannels.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/UnitFinder.h"

#include <algorithm>
#include <cstdio>

namespace SurfaceFile {
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
constexpr const char* kMeteringRepeater = "Metering Repeater";
constexpr const char* kSurfaceSceneManager = "Surface Scene Manager";
// Sizes the MIDI strip name manager and also bounds the loop that sets its recall filters, so the
// two stay in agreement.
constexpr int kMIDIStrips = 32;
constexpr const char* kChannelMapper = "Channel Mapper";
constexpr const char* kSelector = cChannelSelectorLite::kObjectName;

// The rotaries of the four parametric EQ bands, low to high.
struct sSurfacePEQBand {
    const char* mFreq;
    const char* mWidth;
    const char* mGain;
};
// The position in this table is the band number that CreatePEQAssignments counts up, and the band
// number selects the selector parameters. LF is band 0 and HF is band 3, so reordering the rows
// would connect the rotaries to other bands.
constexpr sSurfacePEQBand kPEQBands[] = {
    {"Control Surface PEQ LF Freq Rotary", "Control Surface PEQ LF Width Rotary", "Control Surface PEQ LF Gain Rotary"},
    {"Control Surface PEQ LM Freq Rotary", "Control Surface PEQ LM Width Rotary", "Control Surface PEQ LM Gain Rotary"},
    {"Control Surface PEQ HM Freq Rotary", "Control Surface PEQ HM Width Rotary", "Control Surface PEQ HM Gain Rotary"},
    {"Control Surface PEQ HF Freq Rotary", "Control Surface PEQ HF Width Rotary", "Control Surface PEQ HF Gain Rotary"},
};

// The strip display boards, left to right as the banks number their strips.
const std::vector<UBYTE>& DisplayBoardAddresses(eUnitType unitType)
{
    // The lists are static because the function returns a reference, which must stay valid after
    // the call.
    static const std::vector<UBYTE> kestrow{3, 4, 5, 6, 7};
    static const std::vector<UBYTE> lindaro{3, 4, 5, 11, 12, 6, 7};
    // The position in the list matters, not the address: the sixth entry, board 15, serves the
    // sixth group of four strips, ahead of boards 6, 7 and 14.
    static const std::vector<UBYTE> mavrel{3, 4, 5, 11, 12, 15, 6, 7, 14};
    static const std::vector<UBYTE> none;
    switch (unitType) {
    case eUnitTypeKestrowSurface: return kestrow;
    case eUnitTypeLindaroSurface: return lindaro;
    case eUnitTypeMavrelSurface: return mavrel;
    // An unknown unit type gets an empty list, so the display loop in BuildPhaseOne makes no
    // drivers.
    default: return none;
    }
}
} // namespace SurfaceFile

cSurface::cSurface(cSurfaceApplicationServices* application, cShowApplicationInterface* showApplication,
                   sSurfaceFactories factories)
    : mApplication(application), mShowApplication(showApplication), mFactories(std::move(factories))
{
    // A board failure is not thrown: it is recorded in mBootFailure, and the members that would
    // have been built after it stay null.
    BuildPhaseOne();
}

bool cSurface::OpenBoard(std::unique_ptr<cUSBManager>& manager, const char* device, eBootFailure failure)
{
    // The manager object is kept even when the board does not open, so callers have to act on the
    // returned false. A non-null board pointer alone does not show that the board opened.
    manager = std::make_unique<cUSBManager>(device);
    if (!manager->GetFailure())
        return true;
    QZ_ERROR("Surface board %s failed to open", device);
    mBootFailure = failure;
    return false;
}

// Each step may use the ones above it: the unit type read through the processing board decides
// which motor boards are opened, and the mapper made here is handed to the input drivers. A step
// moved up or down can therefore meet a null pointer, and it can also shift the blocks in the
// stored image.
void cSurface::BuildPhaseOne()
{
    // Every owner takes its blocks of the image in this order: the order is
    // the image's layout.
    mStorage = std::make_unique<cNonVolatileStorageManager>(cFileLocations::SurfaceSRAMFilePath(),
                                                            cNonVolatileStorageManager::kSurfaceSRAMSize, false, true);
    // Without this board the unit type cannot be read, so the identification is made with type 0.
    // mHardwareDiscovery stays null, which later makes InitialEnquiryComplete refuse to start.
    if (!OpenBoard(mProcessingBoard, "/dev/qz_processing", eBootProcessingBoard)) {
        mIdentification = std::make_unique<cSurfaceIdentification>(mApplication, eUnitType(0));
        return;
    }
    mHardwareDiscovery = std::make_unique<cSurfaceHardwareDiscovery>(mProcessingBoard.get());
    const eUnitType unitType = mHardwareDiscovery->GetUnitType();
    mIdentification = std::make_unique<cSurfaceIdentification>(mApplication, unitType);
    mIdentification->SetProcessingBoardVersion(mProcessingBoard->GetVersion());

    // A failure from here on still leaves the identification and the hardware description in
    // place, with the unit type that was read.
    if (!OpenBoard(mDigitalAudioBoard, "/dev/qz_dig_audio", eBootDigitalAudioBoard))
        return;
    // Low while the surface is built, high once it is complete.
    mDigitalAudioBoard->USBSetPortPin(kDigitalAudioBuildPin, false);
    mIdentification->SetDigitalAudioBoardVersion(mDigitalAudioBoard->GetVersion());
    mMacAddressManager = std::make_unique<cSurfaceMacAddressManager>(mDigitalAudioBoard.get());
    mHSLinkStatusDriver = std::make_unique<cSurfaceHSLinkStatusDriver>(mDigitalAudioBoard.get());
    mOptionCardManager = SurfaceExpanders::CreateOptionCardManager(mDigitalAudioBoard.get());
    // The link LEDs show the slots that hold a card.
    mHSLinkStatusDriver->SetMaskByte(mOptionCardManager->GetMaskByte());
    // The surface itself hears of expander changes: it passes them on to the
    // objects it owns.
    mSurfaceCorvexStatus = std::make_unique<cCorvexStatusManager>(this, "Surface Corvex Status Manager");
    // Stands between the expander status manager, which it is given, and the mic pre and expander
    // input drivers, which take the mapper that this driver owns.
    mChannelMapperDriver = std::make_unique<cSurfaceChannelMapperUSBDriver>(mDigitalAudioBoard.get(), *mStorage,
                                                                            mSurfaceCorvexStatus.get());
    mAESSampleRateDriver = std::make_unique<cSurfaceAESSampleRateSelectorDriver>(mDigitalAudioBoard.get(), *mStorage);
    mMicPreDriver = std::make_unique<cSurfaceMicPreDriver>(mDigitalAudioBoard.get(), *mStorage,
                                                           mChannelMapperDriver->GetMapper());
    // The digital inputs work through the mic pre driver, so that driver has to exist first and is
    // released after this one.
    mDigitalInputDriver = std::make_unique<cSurfaceDigitalInputDriver>(mMicPreDriver.get(), *mStorage);
    // The expander address base comes from the MAC address manager built above. The three drivers
    // that follow all share the driver inside this link, so the link must outlive them.
    mCorvexLink = std::make_unique<cSurfaceCorvexLink>(mDigitalAudioBoard.get(), *mStorage,
                                                       cMacAddress(mMacAddressManager->GetExpanderMacAddressBase()));
    mCorvexAnalogueInputs = std::make_unique<cSurfaceCorvexAnalogueInputDriver>(
        mCorvexLink->GetDriver(), *mStorage, mChannelMapperDriver->GetMapper());
    mCorvexDigitalInputs = std::make_unique<cSurfaceCorvexDigitalInputDriver>(mCorvexLink->GetDriver(), *mStorage);
    mCorvexDigitalOutputs = std::make_unique<cSurfaceCorvexDigitalOutputDriver>(mCorvexLink->GetDriver(), *mStorage);
    // Comes after the three drivers on the link have been made, and gives the link the status
    // manager of the surface's own expanders.
    mCorvexLink->Initialised(*mSurfaceCorvexStatus);
    // The same class follows the rack's expanders. Both managers report to this object, which
    // tells them apart by comparing the reporting pointer with mSurfaceCorvexStatus.
    mStageBoxCorvexStatus = std::make_unique<cCorvexStatusManager>(this, "Surface Stagebox Corvex Status Manager");

    if (!OpenBoard(mMotorFaderLeft, "/dev/qz_motor_left", eBootMotorFaderLeft))
        return;
    mIdentification->SetMotorFaderLeftVersion(mMotorFaderLeft->GetVersion());
    // A Kestrow surface has no middle fader board, so none is opened and none can be reported as
    // failed. mMotorFaderMid then stays null, and that null is what leaves out the middle driver
    // further down.
    if (unitType != eUnitTypeKestrowSurface) {
        if (!OpenBoard(mMotorFaderMid, "/dev/qz_motor_mid", eBootMotorFaderMid))
            return;
        mIdentification->SetMotorFaderMidVersion(mMotorFaderMid->GetVersion());
    }
    if (!OpenBoard(mMotorFaderRight, "/dev/qz_motor_right", eBootMotorFaderRight))
        return;
    mIdentification->SetMotorFaderRightVersion(mMotorFaderRight->GetVersion());
    // The fader drivers are made only after every motor board has opened, so a right board that
    // fails leaves the surface without any fader driver, not with half of them.
    mMotorFaderDriverLeft =
        std::make_unique<cMotorFaderUSBDriver>(*mHardwareDiscovery, mMotorFaderLeft.get(), *mStorage, eBankLeft);
    if (mMotorFaderMid)
        mMotorFaderDriverMid =
            std::make_unique<cMotorFaderUSBDriver>(*mHardwareDiscovery, mMotorFaderMid.get(), *mStorage, eBankMiddle);
    mMotorFaderDriverRight =
        std::make_unique<cMotorFaderUSBDriver>(*mHardwareDiscovery, mMotorFaderRight.get(), *mStorage, eBankRight);
    // The talkback settings and the rotary driver both receive this driver, so it is built before
    // them and released after them.
    mSwitchLEDDriver = std::make_unique<cSwitchLEDUSBDriver>(*mHardwareDiscovery, mProcessingBoard.get(), mApplication);
    mTalkbackSettings =
        std::make_unique<cTalkbackSettings>(cTalkbackSettings::kObjectName, mSwitchLEDDriver.get(), *mStorage);
    mRotaryDriver =
        std::make_unique<cRotaryUSBDriver>(*mHardwareDiscovery, mProcessingBoard.get(), mSwitchLEDDriver.get());
    // One display board per four strips.
    const std::vector<UBYTE>& boards = SurfaceFile::DisplayBoardAddresses(unitType);
    // The smaller count wins, which keeps the loop inside the address list and within the strips
    // present. If the discovery reports 28 strips on a Lindaro surface, this gives min(7, 28 / 4)
    // = 7 displays; with 20 strips it gives 5.
    const size_t displays = std::min(boards.size(), size_t(mHardwareDiscovery->GetTotalNumberOfStrips() / 4));
    for (size_t d = 0; d < displays; ++d) {
        mDisplayDrivers.push_back(std::make_unique<cDisplayADriver>(mProcessingBoard.get(), boards[d]));
        // A second list of plain pointers is kept because the bank switcher takes the displays as
        // an array through mStripDisplays.data(). The list must not grow after that, since growing
        // could move the array.
        mStripDisplays.push_back(mDisplayDrivers.back().get());
    }

    mLEDBrightness = std::make_unique<cLEDBrightnessUSBDriver>(mProcessingBoard.get(), *mStorage);
    mMIDIStripNameColourManager = std::make_unique<cNameColourManager>(
        "MIDI Strip Name Colour Manager", UBYTE(SurfaceFile::kMIDIStrips), eLCDBacklightColours(7), "", *mStorage, 1);
    // The soft control factory is optional. Without it the soft rotaries, the home keys and the
    // user keys stay null, and the code that forwards to the rotaries and user keys skips them.
    if (mFactories.mSoftControls)
        mSoftRotaries = mFactories.mSoftControls->CreateSoftRotaryControlManager(*mStorage);

    mSceneStorage = std::make_unique<cKRXSceneStorageManager>(0);
    // Receives a raw pointer to the scene storage, so the storage is built first and released
    // after it.
    mSceneManager =
        std::make_unique<cKRXSurfaceSceneManager>(SurfaceFile::kSurfaceSceneManager, this, mSceneStorage.get());
    mSceneSafeManager = std::make_unique<cSurfaceSceneSafeManager>("Surface Scene Safe Manager", *mStorage);
    mSurfaceMIDIManager = std::make_unique<cSurfaceMIDIManager>();
    mUSBAudioDriver = std::make_unique<cSurfaceUSBAudioDriver>(mDigitalAudioBoard.get());

    CreateAssignments();
    if (mFactories.mSoftControls)
        mHomeKeyManager = mFactories.mSoftControls->CreateHomeKeyManager();
    // Reached only when every board opened; an early return after a failed motor board leaves the
    // pin low.
    mDigitalAudioBoard->USBSetPortPin(kDigitalAudioBuildPin, true);
}

// The members are released by hand because the order matters: an object that uses another through
// a raw pointer has to go before the one it uses. Resetting a null pointer does nothing, so the
// same sequence also serves a surface whose first phase stopped early or whose second phase did
// not run.
cSurface::~cSurface()
{
    // In this order.
    if (mDigitalAudioBoard)
        mDigitalAudioBoard->USBSetPortPin(kDigitalAudioBuildPin, false);
    mHomeKeyManager.reset();
    mFindMe.reset();
    // This driver and the four after it were all given the digital audio board, which is why that
    // board is released much further down.
    mUSBAudioDriver.reset();
    mWordClockBNC.reset();
    mClockSourceDriver.reset();
    mWordClockOutDriver.reset();
    mAESSampleRateDriver.reset();
    mSurfaceMIDIManager.reset();
    mSceneSafeManager.reset();
    mSceneManager.reset();
    mSceneStorage.reset();
    // The three expander drivers go before the link, whose driver they were built on.
    mCorvexDigitalOutputs.reset();
    mCorvexDigitalInputs.reset();
    mCorvexAnalogueInputs.reset();
    // The device manager, then the driver.
    mCorvexLink.reset();
    mSurfaceCorvexStatus.reset();
    mStageBoxCorvexStatus.reset();
    mCustomMetering.reset();
    mLibraryFileManager.reset();
    mPreferences.reset();
    mExternalScreenSettings.reset();
    mSouthSettingsConfig.reset();
    mSouthProcessingConfig.reset();
    mQuickNames.reset();
    // The show file manager's scene archiver takes itself off the scene
    // intermediary as it goes, so the intermediary outlives it.
    mShowFileManager.reset();
    mSceneManagerIntermediate.reset();
    mSceneIntermediateHost.reset();
    // The strips and the selector still hold the mirror until they go: they
    // read the patch through the adapters, which are cut loose first.
    if (mChannelSources)
        mChannelSources->SetChannelMapperDiscovery(nullptr);
    if (mOutputPatches)
        mOutputPatches->SetChannelMapperDiscovery(nullptr);
    if (mOwnStripBuilder)
        mOwnStripBuilder->SetChannelMapperDiscovery(nullptr);
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->SetChannelSelector(nullptr);
    // By now both adapters, the strip builder and the mirror's own pointer to the selector have
    // been cleared, so a read through an adapter finds no mirror instead of a freed one.
    mChannelMapperDiscovery.reset();
    mMotorFaderDriverLeft.reset();
    mMotorFaderDriverMid.reset();
    mMotorFaderDriverRight.reset();
    mIdentification.reset();
    // The selector, the relay, the visibility manager and the actuator go in the reverse of the
    // order in which they were chained together. The preamp option discovery follows because the
    // visibility manager was given it as well.
    mChannelSelector.reset();
    mVisibilityRelay.reset();
    mVisibilityManager.reset();
    mVisibilityActuator.reset();
    mPreAmpOptionDiscovery.reset();
    // The mix assignments manager holds the container, which goes with the banks.
    mMixAssignmentsCopyPasteResetManager.reset();
    // Cleared before the owner goes, so an expander or user change that arrives late finds null
    // and not a destroyed container.
    mSurfaceChannels = nullptr;
    mBankSwitcherManager.reset();
    // The strip container was made with this builder, so the builder goes after the banks that own
    // the container.
    mOwnStripBuilder.reset();
    mRotaryDriver.reset();
    mTalkbackSettings.reset();
    mSwitchLEDDriver.reset();
    // The mic pre and digital input drivers use the mapper the mapper driver owns.
    mDigitalInputDriver.reset();
    mMicPreDriver.reset();
    mOptionCardManager.reset();
    mChannelMapperDriver.reset();
    // The plain pointers are dropped before the drivers they point to, and after the bank switcher
    // that was given the array.
    mStripDisplays.clear();
    mDisplayDrivers.clear();
    // After the banks and drivers that were built from the hardware
    // description and keep a pointer to it.
    mHardwareDiscovery.reset();
    mLEDBrightness.reset();
    // The switch, rotary, display and brightness drivers and the hardware discovery were all built
    // on this board and are gone by now.
    mProcessingBoard.reset();
    mHSLinkStatusDriver.reset();
    mMacAddressManager.reset();
    mDigitalAudioBoard.reset();
    mUserIdentification.reset();
    // The motor boards follow their fader drivers, which were released earlier.
    mMotorFaderLeft.reset();
    mMotorFaderMid.reset();
    mMotorFaderRight.reset();
    mMIDIStripNameColourManager.reset();
    mFaderCalibration.reset();
    mSoftRotaries.reset();
    mUserKeys.reset();
    mIPCtlrHolder.reset();
    mSceneSelect.reset();
    mCopyPasteResetManager.reset();
    mCopyPasteSwitchInterpreter.reset();
    // The shared helpers were pointed at this context during the second phase, so they are deleted
    // before it. With no context they were not set up by this object, and they are left alone.
    if (mCopyPasteContext) {
        cCopyPasteResetHelpers::DeleteInstance();
        mCopyPasteContext.reset();
    }
    mSwitchManager.reset();
    // The strips, the selector and the visibility manager that used these adapters and expander
    // views are gone by now. The views come after the channel sources, which hold pointers to
    // them.
    mChannelSources.reset();
    mOutputPatches.reset();
    mSurfaceExpanderStatus.reset();
    mStageBoxExpanderStatus.reset();
    // Released after the objects that were handed the rack context through mRack.
    mOwnRack.reset();
    // Last, so every owner has written its state before the image is flushed.
    mStorage.reset();
}

// Links each of the two TFT rotaries to its own LED. Both ends carry plain names without the rack
// prefix, so this can run in the first phase, before a rack is known.
void cSurface::CreateAssignments()
{
    CreateAssignmentsUtility("Control Surface Processing TFT Rotary", 0x1005, "Control Surface Processing TFT LED",
                             0x1000, false, 0, 0);
    CreateAssignmentsUtility("Control Surface Settings TFT Rotary", 0x1005, "Control Surface Settings TFT LED", 0x1000,
                             false, 0, 0);
}

// This getter and the two after it hand out one object under three interfaces. It is null until
// InitialEnquiryComplete has built it, and null again once the destructor has released it.
cShowRecallSceneInterface* cSurface::GetSceneManagerIntermediate()
{
    return mSceneManagerIntermediate.get();
}

cSceneArchiveIntermediateInterface* cSurface::GetSceneArchiveIntermediate()
{
    return mSceneManagerIntermediate.get();
}

cCueListShowInterface* cSurface::GetCueLists()
{
    return mSceneManagerIntermediate.get();
}

// Like the two getters that follow, this returns null until the second phase has run, so callers
// have to test the result.
cCustomMeteringShowLoader* cSurface::GetCustomMeteringManager()
{
    return mCustomMetering.get();
}

cQuickNameShowLoader* cSurface::GetQuickNameManager()
{
    return mQuickNames.get();
}

cPreferencesShowLoader* cSurface::GetPreferencesManager()
{
    return mPreferences.get();
}

void cSurface::CreateShowFileManager()
{
    // The lock is a local object, so it is taken before the manager is constructed and held until
    // the function returns. On a repeated call the new manager is built while the old one still
    // exists, and the old one is destroyed by the assignment, still under the lock.
    cSyscallPollLocker lock;
    mShowFileManager = std::make_unique<cShowFileManager>(mShowApplication, this);
}

eUnitType cSurface::GetUnitType() const
{
    // Type 0 matches what the identification is given when the processing board fails.
    return mHardwareDiscovery ? mHardwareDiscovery->GetUnitType() : eUnitType(0);
}

void cSurface::CreateFindMe()
{
    CreateFindMe(nUnitDiscovery::kDiscoveryPort);
}

void cSurface::CreateFindMe(UWORD port)
{
    // The unit name comes from the identification, so nothing is made without it. The second test
    // makes a repeated call do nothing: the object from the first call stays, together with its
    // port.
    if (mIdentification && !mFindMe)
        mFindMe = std::make_unique<cFindMe>(QStringLiteral("KRX Surface Find"),
                                            QString::fromLatin1(mIdentification->UnitName()), nullptr, port);
}

cSurfaceChannelMapper* cSurface::GetSurfaceChannelMapper() const
{
    return mChannelMapperDriver ? mChannelMapperDriver->GetMapper() : nullptr;
}

std::vector<cMotorFaderUSBDriver*> cSurface::GetMotorFaderUSBDrivers()
{
    // The order is left, middle, right, and missing drivers are left out, so a position in the
    // result is not a bank number. On a Kestrow surface entry 1 is the right bank.
    std::vector<cMotorFaderUSBDriver*> drivers;
    for (cMotorFaderUSBDriver* driver :
         {mMotorFaderDriverLeft.get(), mMotorFaderDriverMid.get(), mMotorFaderDriverRight.get()})
        if (driver)
            drivers.push_back(driver);
    return drivers;
}

std::vector<cUSBManager*> cSurface::GetMotorFaderUSBManagers() const
{
    // Managers appear here as soon as their board has been tried, so during a failed start this
    // list can be longer than the list of drivers.
    std::vector<cUSBManager*> managers;
    for (cUSBManager* manager : {mMotorFaderLeft.get(), mMotorFaderMid.get(), mMotorFaderRight.get()})
        if (manager)
            managers.push_back(manager);
    return managers;
}

void cSurface::SetSurfaceLock(bool locked)
{
    // The drivers carry the lock state; this object keeps no copy of it.
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->SetSurfaceLock(locked);
    if (mRotaryDriver)
        mRotaryDriver->SetSurfaceLock(locked);
    // The faders stop moving while locked and all move to their levels again
    // when unlocked.
    for (cMotorFaderUSBDriver* driver : GetMotorFaderUSBDrivers())
        driver->SetSurfaceLock(locked);
}

void cSurface::LoadOfflineCorvexDevice(UBYTE device)
{
    // The link is missing when the first phase stopped before it was built, and the request is
    // then dropped.
    if (mCorvexLink && mCorvexLink->GetDeviceManager())
        mCorvexLink->GetDeviceManager()->LoadOfflineCorvexDevice(device);
}

void cSurface::TickEvent()
{
    for (cUSBManager* manager : {mProcessingBoard.get(), mMotorFaderLeft.get(), mMotorFaderMid.get(),
                                 mMotorFaderRight.get(), mDigitalAudioBoard.get()})
        if (manager)
            manager->KickerTick();
    // The displays are set up again now and then, so one that lost its setup
    // (a glitch on the board) recovers on its own.
    if (++mTickCounter >= kDisplayReinitialiseTicks) {
        // The counter is raised before it is compared, so starting again from zero puts exactly
        // kDisplayReinitialiseTicks ticks between two runs.
        mTickCounter = 0;
        for (const auto& display : mDisplayDrivers)
            display->InitaliseDisplay();
    }
}

// --- phase 2 ---------------------------------------------------------------

const char* cSurface::RackPrefix() const
{
    // Object names built on this prefix come out plain while no rack is attached, so mRack has to
    // be set before any rack path is put together.
    return mRack ? mRack->GetMixRackPrefix() : "";
}

// Wraps the discovered stage box in a context owned here and goes on with the overload below. When
// that overload is called directly with another rack context, mStageBox is not set by it, and the
// strip colours and the copy and paste context receive whatever it holds.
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

// Builds what needs the rack, in order of dependence: expander views, adapters, strip builder,
// banks, mirror, selector, then the managers on top of them. The rack is kept by address and not
// copied, so it must outlive its use here.
void cSurface::InitialEnquiryComplete(cStripRackContext& rack)
{
    // The bank switcher pointer doubles as the started flag, so a second call returns before it
    // can rebuild objects that others already point to.
    if (mBankSwitcherManager || !mHardwareDiscovery) {
        QZ_ERROR("Surface start refused: %s", mBankSwitcherManager ? "already started" : "no hardware");
        return;
    }
    // Set first because RackPrefix reads it and the next lines already build names with that
    // prefix.
    mRack = &rack;
    mUserIdentification = std::make_unique<cSurfaceUserIdentification>(this, *mStorage, RackPrefix());
    mUserIdentification->Init();
    // These are kept as copies so that, when a change is announced, the old mixer configuration is
    // still at hand for removing the links made under it.
    mMixerConfiguration = rack.GetMixerConfiguration();
    mInputConfiguration = rack.GetInputConfiguration();
    char path[sParameterLinkingCommand::kPathSize];
    if (mStageBoxCorvexStatus) {
        std::snprintf(path, sizeof(path), "%s%s", RackPrefix(), "Stagebox Corvex NetObject");
        mStageBoxCorvexStatus->CreateAssignments(path);
    }
    // The views of the patch the strips read: the mirror joins below, before
    // any strip that reads it is made.
    mSurfaceExpanderStatus = std::make_unique<cCorvexPatchExpanderStatus>(mSurfaceCorvexStatus.get());
    mStageBoxExpanderStatus = std::make_unique<cCorvexPatchExpanderStatus>(mStageBoxCorvexStatus.get());
    // Starts without a mirror: the mirror needs the bank switcher as an argument, while the strip
    // container needs these sources.
    mChannelSources = std::make_unique<cPatchChannelSources>(nullptr, mSurfaceExpanderStatus.get(),
                                                             mStageBoxExpanderStatus.get());
    mOutputPatches = std::make_unique<cPatchOutputPatches>();
    mOwnStripBuilder = std::make_unique<cSurfaceStripCreator>(mRack, mOutputPatches.get(), mSurfaceExpanderStatus.get(),
                                                              mStageBoxExpanderStatus.get());
    // The sources, the patches and the strip builder must exist by this point, because
    // CreateSurfaceChannels passes them on to the container it makes for a bank switcher.
    mBankSwitcherManager =
        std::make_unique<cBankSwitcherManager>(mRack, mHardwareDiscovery.get(), mSwitchLEDDriver.get(), mStripDisplays.data(),
                                               this, this, *mStorage);
    // Takes the bank switcher, so it cannot be built earlier. The adapters and the strip builder
    // receive it straight afterwards, before the banks continue their start.
    mChannelMapperDiscovery = std::make_unique<cMarraChannelMapperDiscovery>(
        cMarraChannelMapperDiscovery::kObjectName, mRack, mSurfaceExpanderStatus.get(), mStageBoxExpanderStatus.get(),
        mBankSwitcherManager.get());
    mChannelSources->SetChannelMapperDiscovery(mChannelMapperDiscovery.get());
    mOutputPatches->SetChannelMapperDiscovery(mChannelMapperDiscovery.get());
    mOwnStripBuilder->SetChannelMapperDiscovery(mChannelMapperDiscovery.get());
    // The second step of the banks' start runs only after the adapters have the mirror; otherwise
    // strips made here would read every output as unpatched.
    mBankSwitcherManager->InitialEnquiryComplete(mChannelMapperDiscovery.get());
    mPreAmpOptionDiscovery = std::make_unique<cPreAmpOptionDiscovery>(RackPrefix(), this);
    mSwitchManager = std::make_unique<cSurfaceSwitchManager>(cSurfaceSwitchManager::kObjectName);
    // The selector shows and hides the processing section's controls through
    // the visibility manager as the selected channel changes.
    mVisibilityActuator = std::make_unique<cProcessingSurfaceVisibilityActuator>(mSwitchLEDDriver.get(), mRotaryDriver.get());
    mVisibilityManager = std::make_unique<cProcessingSurfaceVisibilityManager>(
        mVisibilityActuator.get(), mChannelSources.get(), mPreAmpOptionDiscovery.get(), mApplication);
    mVisibilityRelay = std::make_unique<cProcessingVisibilityRelay>(*mVisibilityManager);
    mChannelSelector = std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::kObjectName, mRack,
                                                              mChannelMapperDiscovery.get(), mVisibilityRelay.get(),
                                                              mSurfaceExpanderStatus.get());
    // The selector received the mirror when it was made, and the mirror gets the selector here, so
    // each points at the other. The destructor cuts this link before it releases either of them.
    mChannelMapperDiscovery->SetChannelSelector(mChannelSelector.get());
    // The clocks follow the rack's settings.
    if (mDigitalAudioBoard) {
        mClockSourceDriver = std::make_unique<cSurfaceClockSourceSelectorDriver>(mDigitalAudioBoard.get(), RackPrefix());
        mWordClockOutDriver =
            std::make_unique<cSurfaceWordClockOutSelectorDriver>(mDigitalAudioBoard.get(), RackPrefix());
        mWordClockBNC = std::make_unique<cWordClockBNCController>(*mDigitalAudioBoard, "Surface Word Clock BNC controller",
                                                                  kWordClockBNCPin, *mStorage);
    }
    CreateBankSwitcherAssignments();
    // The metering links read the stored mixer configuration and the stage box links read the rack
    // prefix, so both had to be set above.
    CreateMeteringAssignments();
    CreateStageBoxAssignments();
    mSceneSelect = std::make_unique<cSceneSelectNetObject>();
    if (mFactories.mSoftControls)
        mUserKeys = mFactories.mSoftControls->CreateSoftControlManager(kUserKeys, kUserKeys, *mStorage, *mRack);
    mCopyPasteContext = std::make_unique<cCopyPasteResetRackContext>(
        mStageBox, mChannelMapperDiscovery.get(), mSurfaceCorvexStatus.get(), mStageBoxCorvexStatus.get());
    // The copy and paste manager is built on the shared helpers, so they get their context first.
    cCopyPasteResetHelpers::Instance()->SetHelpers(mCopyPasteContext.get());
    mCopyPasteResetManager = std::make_unique<cCopyPasteResetManager>(cCopyPasteResetHelpers::Instance(), mApplication);
    // mSurfaceChannels is filled in only by CreateSurfaceChannels, so that call must have been
    // made by now for this manager to receive a container.
    mMixAssignmentsCopyPasteResetManager = std::make_unique<cMixAssignmentsCopyPasteResetManager>(
        mBankSwitcherManager.get(), mSurfaceChannels, mRack, mInputConfiguration.mIPStereoConfiguration);
    mCopyPasteSwitchInterpreter = std::make_unique<cCopyPasteResetSwitchInterpreter>(mHardwareDiscovery.get());
    mFaderCalibration = std::make_unique<cFaderCalibrationManager>(this);
    mCustomMetering = std::make_unique<cCustomMeteringManager>();
    mPreferences = std::make_unique<cPreferencesManager>();
    mLibraryFileManager = std::make_unique<cLibraryFileManager>(
        mShowApplication ? mShowApplication->GetUSBHotPlugFileManager() : nullptr);
    mQuickNames = std::make_unique<cQuickNameManager>();
    mSouthProcessingConfig = std::make_unique<cSouthConfigManager>(cSouthConfigManager::kProcessingName, cSouthConfigManager::eProcessingScreen);
    mSouthSettingsConfig = std::make_unique<cSouthConfigManager>(cSouthConfigManager::kSettingsName, cSouthConfigManager::eSettingsScreen);
    // The editor starts no external touch-screen program: the offset is only kept.
    mExternalScreenSettings =
        std::make_unique<cExternalScreenNetObject>(cExternalScreenNetObject::kClientObjectName, nullptr);
    // Its cue-list block lies before the remote controllers' in the image.
    mSceneIntermediateHost =
        std::make_unique<cSurfaceSceneIntermediateHost>(mUserIdentification.get(), mPreferences.get());
    // Built on the host, which in turn needs the user identification and the preferences, so those
    // two come first.
    mSceneManagerIntermediate = std::make_unique<cSceneManagerIntermediate>(*mStorage, mSceneIntermediateHost.get());
    if (mFactories.mIPCtlrHolder)
        mIPCtlrHolder = mFactories.mIPCtlrHolder(cIPCtlrManagerHolder::kSurfaceHolderName, *mStorage);
    // The option card manager dates from the first phase, but its net objects are made only here,
    // and they take the storage at this point in the order.
    if (mOptionCardManager)
        mOptionCardManager->CreateNetObjects(*mStorage);
    // Connected to the rack: what shows the surface's state leaves its
    // connecting page.
    mIdentification->ApplicationStateChanged(kConnectedOK, 0);
}

void cSurface::CreateBankSwitcherAssignments()
{
    using namespace SurfaceFile;
    // The sixth argument is the value that LinkMonoMeter varies in the same kind of call: 0 makes
    // the link and 255 takes it away.
    CreateAssignmentsUtility(kSelector, 0x1073, kBankSwitcherManager, 0x1005, true, 0, 1);
    CreateAssignmentsUtility(kSelector, 0x1074, kBankSwitcherManager, 0x100B, false, 0, 0);
}

void cSurface::CreateMeteringAssignments()
{
    using namespace SurfaceFile;
    CreateAssignmentsUtility(kBankSwitcherManager, 0x1015, kMeteringRepeater, 0x1953, false, 0, 1);
    // These two links are the only metering links that depend on the mixer configuration, so they
    // have a method of their own that NewMixerConfiguration can call to undo and remake them.
    LinkMonoMeter(0);
    CreateAssignmentsUtility(kMeteringRepeater, 0x1927, "Control Surface Preamp Peak LED", 0x1000, false, 0, 0);
    CreateAssignmentsUtility(kMeteringRepeater, 0x1928, "Control Surface PEQ Peak LED", 0x1000, false, 0, 0);
    CreateAssignmentsUtility(kMeteringRepeater, 0x192A, "Control Surface PAFL Left Peak LED", 0x1000, false, 0, 0);
    CreateAssignmentsUtility(kMeteringRepeater, 0x192B, "Control Surface PAFL Right Peak LED", 0x1000, false, 0, 0);
    CreateAssignmentsUtility(kBankSwitcherManager, 0x1005, kMeteringRepeater, 0x1866, false, 0, 1);
}

UWORD cSurface::GetMonoMeterParamPoint() const
{
    // The comparison relies on the order of the main mix modes: those up to eMainMixLR have no
    // mono main, and 0 then means that there is no parameter to link.
    if (mMixerConfiguration.mMainMixMode <= eMainMixLR)
        return 0;
    // The mix channel number is added to a fixed base; a channel number of 10 gives 0x15D7 + 10 =
    // 0x15E1.
    return UWORD(0x15D7 + mMixerConfiguration.GetNumberOfMixChannel(eMainChannelStrip, 2));
}

UWORD cSurface::GetMonoMeterPeakParamPoint() const
{
    if (mMixerConfiguration.mMainMixMode <= eMainMixLR)
        return 0;
    // Works like the meter parameter but from the peak base, so channel number 10 gives 0x18E7 +
    // 10 = 0x18F1.
    return UWORD(0x18E7 + mMixerConfiguration.GetNumberOfMixChannel(eMainChannelStrip, 2));
}

// Makes both mono links when remove is 0 and takes them away when it is 255. The source parameters
// are worked out from mMixerConfiguration at the time of the call, so a removal matches the
// earlier links only while that copy is unchanged.
void cSurface::LinkMonoMeter(UBYTE remove)
{
    // With no mono main the repeater's own mono sum is shown.
    const bool mono = mMixerConfiguration.mMainMixMode > eMainMixLR;
    // The mode is tested here as well, so the 0 that the getters return for a missing mono main is
    // not used as a parameter. In LR mode the sources are 0x194D and 0x194E.
    const UWORD meter = mono ? GetMonoMeterParamPoint() : UWORD(0x194D);
    const UWORD peak = mono ? GetMonoMeterPeakParamPoint() : UWORD(0x194E);
    CreateAssignmentsUtility(SurfaceFile::kMeteringRepeater, meter, "Control Surface Main Meter Mono", 0x1001, false,
                             remove, 0);
    CreateAssignmentsUtility(SurfaceFile::kMeteringRepeater, peak, "Control Surface PAFL Mono Peak LED", 0x1000, false,
                             remove, 0);
}

void cSurface::CreateStageBoxAssignments()
{
    using namespace SurfaceFile;
    // One buffer is refilled for three rack objects in turn, so every link has to be made before
    // the next snprintf overwrites the path it uses.
    char path[sParameterLinkingCommand::kPathSize];
    CreateAssignmentsUtility("Control Surface PAFL Clear Switch", 0x1000, kSelector, 0x1079, false, 0, 0);
    std::snprintf(path, sizeof(path), "%s%s", RackPrefix(), kChannelMapper);
    CreateAssignmentsUtility(path, 0x105C, "Control Surface Talk Switch", 0x1000, true, 0, 1);
    CreateAssignmentsUtility(path, 0x105E, "Control Surface Talk Active LED", 0x1000, true, 0, 1);
    CreatePreAmpAssignments();
    CreatePEQAssignments();
    CreateAssignmentsUtility(kSelector, 0x103B, "Control Surface PEQ In Switch", 0x1000, true, 0, 1);
    CreateAssignmentsUtility(cSurfaceSwitchManager::kObjectName, 0x1001, kSelector, 0x100C, false, 0, 0);
    std::snprintf(path, sizeof(path), "%s%s", RackPrefix(), "StageBox Scene Manager");
    CreateAssignmentsUtility(path, 0x1000, kSurfaceSceneManager, 0x1000, true, 0, 0);
    CreateAssignmentsUtility(path, 0x1002, kSurfaceSceneManager, 0x1002, false, 0, 0);
    // The MIDI manager is built near the end of the first phase and is missing if a board failed
    // before that.
    if (mSurfaceMIDIManager) {
        std::snprintf(path, sizeof(path), "%s%s", RackPrefix(), "MIDI Manager");
        CreateAssignmentsUtility(path, 0x1001, cSurfaceMIDIManager::kObjectName, 0x1001, true, 0, 0);
        CreateAssignmentsUtility(path, 0x1002, cSurfaceMIDIManager::kObjectName, 0x1002, true, 0, 0);
    }
}

void cSurface::CreatePreAmpAssignments()
{
    struct sPreAmpLink {
        UWORD mSelectorParameter;
        const char* mControl;
    };
    // The nine links differ only in these two values. A control added to this table gets the same
    // link flags as the others, so one that needs different flags has to be linked separately.
    static const sPreAmpLink kLinks[] = {
        {0x1009, "Control Surface 48V Switch"},      {0x100A, "Control Surface Pad Switch"},
        {0x1007, "Control Surface Preamp Gain Rotary"}, {0x1008, "Control Surface Preamp Trim Rotary"},
        {0x1002, "Control Surface HPF Rotary"},      {0x1005, "Control Surface LPF Rotary"},
        {0x1003, "Control Surface HPF In Switch"},   {0x1006, "Control Surface LPF In Switch"},
        {0x100B, "Control Surface Polarity Switch"},
    };
    for (const sPreAmpLink& link : kLinks)
        CreateAssignmentsUtility(SurfaceFile::kSelector, link.mSelectorParameter, link.mControl, 0x1000, true, 0, 1);
}

void cSurface::CreatePEQAssignments()
{
    UBYTE band = 0;
    // The band number goes up with each row, so the four rows are linked as bands 0 to 3.
    for (const SurfaceFile::sSurfacePEQBand& rotaries : SurfaceFile::kPEQBands)
        CreateParametricEQBandAssignemnts(rotaries.mFreq, rotaries.mWidth, rotaries.mGain, band++);
}

void cSurface::CreateParametricEQBandAssignemnts(const char* freqRotary, const char* widthRotary,
                                                 const char* gainRotary, UBYTE band)
{
    // Each band occupies a block of five selector parameters, of which four are linked here. Band
    // 0 uses 0x1027 to 0x102A and band 1 starts at 0x102C; for band 2 the offset is 10, which puts
    // the width at 0x1031 and the gain at 0x1033.
    const UWORD offset = UWORD(5 * band);
    CreateAssignmentsUtility(SurfaceFile::kSelector, UWORD(0x1027 + offset), widthRotary, 0x1000, true, 0, 1);
    // The frequency rotary is linked twice, here on its parameter 0x1002 and in the next call on
    // 0x1000, each from a different selector parameter.
    CreateAssignmentsUtility(SurfaceFile::kSelector, UWORD(0x102A + offset), freqRotary, 0x1002, false, 0, 1);
    CreateAssignmentsUtility(SurfaceFile::kSelector, UWORD(0x1028 + offset), freqRotary, 0x1000, true, 0, 1);
    CreateAssignmentsUtility(SurfaceFile::kSelector, UWORD(0x1029 + offset), gainRotary, 0x1000, true, 0, 1);
}

std::unique_ptr<cSurfaceChannelsInterface> cSurface::CreateSurfaceChannels(cBankSwitcherManager* manager,
                                                                           cNonVolatileStorageManager& storage,
                                                                           UBYTE paflNumber)
{
    // The patch reads unpatched until the channel mapper discovery is built,
    // which happens before the strips that read it are made.
    cSurfaceStripBuilder* builder = mStripBuilder ? mStripBuilder : mOwnStripBuilder.get();
    // A builder supplied through mStripBuilder takes precedence over the surface's own.
    auto channels = std::make_unique<cSurfaceChannels>(manager, mRack, storage, paflNumber, mChannelSources.get(), builder);
    // Only a plain pointer is kept, for forwarding expander and user changes. Ownership goes to
    // the caller with the return value, so this pointer is valid only as long as the caller keeps
    // the container.
    mSurfaceChannels = channels.get();
    return channels;
}

std::unique_ptr<cSurfaceChannelColoursInterface> cSurface::CreateChannelColours(cBankSwitcherManager* manager)
{
    return std::make_unique<cSurfaceStripColours>(manager, mStageBox);
}

bool cSurface::GetCurrentUserPermission(eUserPermissions permission)
{
    // With no application attached every permission counts as granted, and the application is not
    // asked.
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
        // The mirror first: the selector reads its new mapping while it
        // removes the old links.
        if (mChannelMapperDiscovery)
            mChannelMapperDiscovery->NewMixerConfiguration();
        if (mBankSwitcherManager)
            mBankSwitcherManager->NewMixerConfiguration(fromShowRecall);
        if (mChannelSelector)
            mChannelSelector->NewMixerConfiguration();
        if (mUserKeys)
            mUserKeys->MixerConfigurationChanged(fromShowRecall);
        if (mCopyPasteResetManager)
            mCopyPasteResetManager->NewMixerConfiguration();
        if (mIPCtlrHolder)
            mIPCtlrHolder->MixerConfigurationChanged(fromShowRecall);
        // The old links are removed under the parameters they were made with.
        if (mRack) {
            LinkMonoMeter(255);
            // The copy is replaced between the two calls because LinkMonoMeter derives its
            // parameters from it. Going from LR to a mode with a mono main removes the link from
            // 0x194D and makes one from 0x15D7 plus the channel number.
            mMixerConfiguration = mRack->GetMixerConfiguration();
            LinkMonoMeter(0);
        }
    } else if (fromShowRecall && mBankSwitcherManager) {
        // An unchanged configuration needs no rebuilding, but the banks still have to hear that a
        // show is being recalled. On the other path they learn it from the argument of
        // NewMixerConfiguration.
        mBankSwitcherManager->ShowRecalling();
    }
    // Told whether or not the configuration changed, and last, after the other objects have taken
    // it over.
    if (mShowFileManager)
        mShowFileManager->NewMixerConfiguration(fromShowRecall);
}

void cSurface::NewInputConfiguration()
{
    if (mBankSwitcherManager)
        mBankSwitcherManager->NewInputConfiguration();
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->NewInputStereoConfiguration();
    if (mChannelSelector)
        mChannelSelector->NewInputStereoConfiguration();
    // Refreshed before the mix assignments manager is handed the stereo settings below; the other
    // way round it would receive the previous ones.
    if (mRack)
        mInputConfiguration = mRack->GetInputConfiguration();
    if (mUserKeys)
        mUserKeys->InputConfigurationChanged();
    if (mCopyPasteResetManager)
        mCopyPasteResetManager->NewInputConfiguration();
    if (mMixAssignmentsCopyPasteResetManager)
        mMixAssignmentsCopyPasteResetManager->SetInputConfigurationSettings(mInputConfiguration.mIPStereoConfiguration);
    if (mIPCtlrHolder)
        mIPCtlrHolder->InputConfigurationChanged();
    if (mShowFileManager)
        mShowFileManager->NewInputConfiguration();
}

void cSurface::ShowRecallEnded()
{
    if (mBankSwitcherManager)
        mBankSwitcherManager->ShowRecallEnded();
}

void cSurface::NewInputPreAmpOption(UBYTE input)
{
    // The option discovery is built before the selector, so a report that comes in between is
    // dropped here. The flag itself is already stored in the discovery by then.
    if (mChannelSelector)
        mChannelSelector->NewInputPreAmpOption(input);
}

void cSurface::CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE)
{
    // Any manager other than the surface's own counts as the rack's. The device number is not
    // used, so the selector and the strips learn which side is changing but not which device.
    const bool surface = manager == mSurfaceCorvexStatus.get();
    if (mChannelSelector)
        mChannelSelector->CorvexDeviceStatusChanging(surface);
    if (mSurfaceChannels)
        mSurfaceChannels->CorvexDeviceStatusChanging(surface);
}

void cSurface::CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE)
{
    const bool surface = manager == mSurfaceCorvexStatus.get();
    if (mChannelSelector)
        mChannelSelector->CorvexDeviceStatusChanged(surface);
    if (mSurfaceChannels)
        mSurfaceChannels->CorvexDeviceStatusChanged(surface);
    // The mapper and the analogue input driver belong to the surface's own expanders, so a change
    // on the rack's side ends with the strips.
    if (surface && mChannelMapperDriver && mChannelMapperDriver->GetMapper())
        mChannelMapperDriver->GetMapper()->CorvexDeviceStatusChanged();
    // After the mapper: the expander's cards changed, every trim again.
    if (surface && mCorvexAnalogueInputs)
        mCorvexAnalogueInputs->CorvexDeviceStatusChanged();
}

void cSurface::UserChanged()
{
    if (mSurfaceChannels)
        mSurfaceChannels->RotaryFunctionChange();
    // A fader flip started by the previous user is cancelled when the new one lacks this
    // permission. With no application attached the permission counts as granted, so nothing is
    // cancelled.
    if (mBankSwitcherManager && !GetCurrentUserPermission(eUserPermissions(19)))
        mBankSwitcherManager->CancelFlipFaderGEQ();
    if (mChannelSelector)
        mChannelSelector->NewUserPermissions();
}

std::vector<std::string> cSurface::GetOptionCardObjectNames() const
{
    // An empty list stands for a surface without an option card manager.
    return mOptionCardManager ? mOptionCardManager->GetNetObjectNames() : std::vector<std::string>();
}

// Merges the stored scene safes with the filter of the recall and hands the result to the owners
// of the settings. Each owner gets just its own flags, except the banks, which take the whole
// filter.
void cSurface::SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& sceneFilter)
{
    // The merge is done in a local copy, so the safes held by the safe manager are not altered by
    // a recall. Without a safe manager the copy starts from a default filter.
    cSurfaceSceneSafesOrRecallFilter filter;
    if (mSceneSafeManager)
        filter = mSceneSafeManager->GetSafes();
    filter.Or(sceneFilter);
    if (mBankSwitcherManager)
        mBankSwitcherManager->SetRecallFilters(filter);
    if (mOptionCardManager) {
        // The manager counts its cards from 0, so card 0 follows the flag for card 4 and card 1
        // the flag for card 5.
        mOptionCardManager->SetRecallFilter(0, filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eIOPortCard4]);
        mOptionCardManager->SetRecallFilter(1, filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eIOPortCard5]);
    }
    if (mLEDBrightness)
        mLEDBrightness->SetRecallFilter(
            filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eSurfaceIllumination]);
    if (mSoftRotaries)
        mSoftRotaries->SetRecallFilter(filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eSoftRotaryControls]);
    if (mMicPreDriver)
        for (int i = 0; i < cSurfaceSceneSafesOrRecallFilter::kSurfacePreamps; ++i)
            mMicPreDriver->SetRecallFilter(UBYTE(i), filter.mSurfacePreamp[i].mFlag[0]);
    // The mapper is reached through its driver and is null when that driver was not built.
    if (cSurfaceChannelMapper* mapper = GetSurfaceChannelMapper())
        mapper->SetRecallFilter(filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eOutputPolarity]);
    // There is a single sample rate flag for the digital outputs, so the same value is set on each
    // of them.
    if (mCorvexDigitalOutputs)
        for (UBYTE o = 0; o < cSurfaceCorvexDigitalOutputDriver::kOutputs; ++o)
            mCorvexDigitalOutputs->SetRecallFilter(
                o, filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eDigitalOutputSampleRate]);
    // Every expander preamp; an even one also protects the digital input pair
    // it shares a card block with.
    for (int i = 0; i < cSurfaceSceneSafesOrRecallFilter::kExpanderPreamps; ++i) {
        const bool filtered = filter.mExpanderPreamp[i].mFlag[0];
        if (mCorvexAnalogueInputs)
            mCorvexAnalogueInputs->SetRecallFilter(UBYTE(i), filtered);
        // Preamp 6 sets digital pair 3, while preamp 7 sets only its own analogue filter, so the
        // flag of the even preamp alone decides for the pair.
        if (mCorvexDigitalInputs && i % 2 == 0)
            mCorvexDigitalInputs->SetRecallFilter(UBYTE(i / 2), filtered);
    }
    if (mMIDIStripNameColourManager)
        for (int i = 0; i < SurfaceFile::kMIDIStrips; ++i)
            mMIDIStripNameColourManager->SetChannelRecallFilter(
                UBYTE(i), filter.mMIDIStrip[i].mFlag[sMIDIStripSceneSafeRecallFilters::eNameAndColour]);
    // Every soft key has a filter of its own, and the user keys exist only when the soft control
    // factory was supplied.
    if (mUserKeys)
        for (UWORD key = 0; key < cSurfaceSceneSafesOrRecallFilter::kSoftKeys; ++key)
            mUserKeys->SetRecallFilter(key, filter.mSoftKey[key]);
    if (mIPCtlrHolder)
        mIPCtlrHolder->SetRecallFilter(filter.mIPControllers);
}
