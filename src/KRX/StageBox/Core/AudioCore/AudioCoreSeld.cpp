/*
 * Builds the whole audio core at start, takes it down at the end and gives range-checked access to
 * its parts. The constructor reads the two configurations, makes the scene host and the meter
 * table, and then creates the objects in one long sequence, with the channel selector manager last
 * because it needs the mapper. Many objects take their blocks from the same storage manager as
 * they are made, so the sequence also sets the layout of the stored image. Objects hold plain
 * pointers to one another while the core owns them, so destruction follows its own explicit order.
 * Some are tied together by name instead, which makes their name strings part of the wiring.
 */
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"
#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreRackIO.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSceneHost.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelectorManager.h"
#include "KRX/StageBox/Core/ChannelSelector/CorvexDeviceStatus.h"
#include "KRX/StageBox/Core/Channels/InputChannel.h"
#include "KRX/StageBox/Core/Channels/MixChannel.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/FPGADelayUnit.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/FX/FXGlobalTapTempo.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KRX/StageBox/Core/Metering/MeterLevelTodBConvertLookup.h"
#include "KRX/StageBox/Core/Metering/MeteringDriver.h"
#include "KRX/StageBox/Core/Metering/MeteringSourcesGlobal.h"
#include "KRX/StageBox/Core/MixFPGAHSLinkStatusDriver.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/FXMixer.h"
#include "KRX/StageBox/Core/Mixers/FXMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixer.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/MainPAFLGains.h"
#include "KRX/StageBox/Core/Mixers/MixMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/SendSourceSelectDriver.h"
#include "KRX/StageBox/Core/Monitor/MonitorManager.h"
#include "KRX/StageBox/Core/Monitor/MonitorManagerDriver.h"
#include "KRX/StageBox/Core/Monitor/MonitorMixerDriver.h"
#include "KRX/StageBox/Core/Monitor/PFLDelayDriver.h"
#include "KRX/StageBox/Core/Monitor/SignalGeneratorDriver.h"
#include "KRX/StageBox/Core/Processing/DelaySettings.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "KRX/StageBox/Core/Processing/DirectOutputGlobal.h"
#include "KRX/StageBox/Core/Processing/PEQAttributesNetObject.h"
#include "KRX/StageBox/Core/Processing/ParametricEQDriver.h"
#include "KRX/StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"
#include "KRX/StageBox/Core/Scenes/SceneSafeManager.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"
#include "KRX/KRXCommon/Hardware/ZerodBInput.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace AudioCoreSeldBuild {

// One row per name manager. The row's position is its eNameManager value, so rows and enumeration
// must be changed together.
struct sNameManagerRow
{
    const char* mName;
    UBYTE mChannels;
    eLCDBacklightColours mColour;
};

// The name/colour managers in creation order (eNameManager).
const sNameManagerRow kNameManagers[cAudioCoreSeld::kNameManagers] = {
    {"Input Channel Name Colour Manager", 128, eLCDBacklightGreen},
    {"Mono Group Channel Name Colour Manager", 64, eLCDBacklightBlue},
    {"Stereo Group Channel Name Colour Manager", 32, eLCDBacklightBlue},
    {"Mono Aux Channel Name Colour Manager", 64, eLCDBacklightCyan},
    {"Stereo Aux Channel Name Colour Manager", 32, eLCDBacklightCyan},
    {"Mono FX Send Channel Name Colour Manager", 16, eLCDBacklightCyan},
    {"Stereo FX Send Channel Name Colour Manager", 16, eLCDBacklightCyan},
    {"Main Channel Name Colour Manager", 6, eLCDBacklightYellow},
    {"Mono Matrix Channel Name Colour Manager", 64, eLCDBacklightMagenta},
    {"Stereo Matrix Channel Name Colour Manager", 32, eLCDBacklightMagenta},
    {"FX Return Channel Name Colour Manager", 16, eLCDBacklightGreen},
    {"DCA Channel Name Colour Manager", 24, eLCDBacklightRed},
    {"Monitor Channel Name Colour Manager", 2, eLCDBacklightRed},
};

// The talkback filter runs on the 96 kHz period and the FX return equalisers on the 48 kHz one.
// Drivers and intermediates take the period separately, so both must be given the same constant.
constexpr double kSamplePeriod96k = 1.0 / 96000.0;
constexpr double kSamplePeriod48k = 1.0 / 48000.0;
// Equals 2^23 - 1 = 8388607, the largest positive value of a signed 24-bit word.
constexpr ULONG kDSPFullScale = 0x7FFFFF;
constexpr ULONG kTalkbackHPFAddress = 2234;
// Used for the equalisers on the monitor DSP and on the FX DSPs alike.
constexpr ULONG kDSPMailbox = 2816;
// Both monitor DSPs use this address. The two attenuators do not collide because each sits on its
// own chip.
constexpr ULONG kExternalTalkToPAFLAddress = 2220;
constexpr ULONG kTalkbackAttenuatorAddress = 2239;
constexpr SWORD kAttenuatorGainOffset = 3082;
constexpr UBYTE kHSLinkPortPin = 73;

// Queues the one-way, synchronised link of one parameter between two objects.
void LinkOneWay(const char* from, const char* to, UWORD parameter, UBYTE remove)
{
    // The same parameter number is used at both ends, so this suits objects of the same kind, such
    // as the left and right PFL delays.
    CreateAssignmentsUtility(from, parameter, to, parameter, false, remove, 1);
}

} // namespace AudioCoreSeldBuild

// The DSP manager must not be null, as it is used without a test while the objects are built. The
// rack I/O and the controller holder factory may be empty; the parts that depend on them are then
// left out.
cAudioCoreSeld::cAudioCoreSeld(cUSBManager* usb, cDSPManager* dspManager, cNonVolatileStorageManager& storage,
                               const cStageBoxSceneSafesOrRecallFilter& safes, cCorvexDeviceStatus* expanderStatus,
                               bool expanderFlag, std::unique_ptr<cAudioCoreRackIO> rackIO,
                               tIPCtlrHolderFactory ipCtlrHolderFactory)
    : mStorage(storage), mSafes(safes), mUSB(usb), mDSPManager(dspManager), mExpanderStatus(expanderStatus),
      mExpanderFlag(expanderFlag), mIPCtlrHolderFactory(std::move(ipCtlrHolderFactory)),
      mRackIO(std::move(rackIO))
{
    // Read before anything is built, because the mixers, the DCAs and the input channels are set
    // up from these two members. Without an identification object the default configurations stay
    // in force.
    if (gNolbaIdentification) {
        mMixerConfiguration = gNolbaIdentification->GetMixerConfiguration();
        mInputConfiguration = gNolbaIdentification->GetInputConfiguration();
    }
    mCurrentFilter.mMixerConfiguration = mMixerConfiguration;
    // Must exist before the objects are created, since the scene safe manager is given a pointer
    // to it.
    mSceneHost = std::make_unique<cSceneHost>(*this);

    // Publishes itself as the process-wide meter conversion table.
    mMeterLookup = std::make_unique<cMeterLevelTodBConvertLookup>();
    mZerodBInput = std::make_unique<cZerodBInput>("Zero dB Mic-Pre");

    CreateAudioCoreObjects();

    // Made after the other objects because it takes the mapper by reference and the preamp options
    // by pointer. Without a mapper there is no selector manager, which is why its users test for
    // it.
    cChannelMapper* mapper = GetChannelMapper();
    if (mapper)
        mChannelSelectorManager = std::make_unique<cChannelSelectorManager>(
            *mapper, mPreAmpOptionManager.get(), mExpanderStatus, mStorage, *this);
    // The pin is raised at the very end, when the core is complete.
    if (mUSB)
        mUSB->USBSetPortPin(AudioCoreSeldBuild::kHSLinkPortPin, true);
}

// The scene host and the rack I/O are not released here. They go with the members after this body,
// so they outlive the scene safe manager and the calls made to the rack during teardown.
cAudioCoreSeld::~cAudioCoreSeld()
{
    DestroyAudioCoreObjects();
    mZerodBInput.reset();
    mMeterLookup.reset();
}

// Creates the objects in dependency order, with each pointer handed on belonging to something made
// earlier. Inserting, removing or moving an object that takes storage shifts the blocks of those
// after it.
void cAudioCoreSeld::CreateAudioCoreObjects()
{
    using namespace AudioCoreSeldBuild;
    mHSLinkStatus = std::make_unique<cMixFPGAHSLinkStatusDriver>(mUSB);
    // The expander and option card objects come with the rack I/O; their
    // places in this order are also their places in the storage image.
    if (mRackIO)
        mHSLinkStatus->SetMaskByte(mRackIO->CreateOptionCardManager(mUSB));

    // Every manager gets its name, size and colour from the table row with the same index.
    for (int i = 0; i < kNameManagers; ++i)
        mNames[i] = std::make_unique<cNameColourManager>(AudioCoreSeldBuild::kNameManagers[i].mName,
                                                         AudioCoreSeldBuild::kNameManagers[i].mChannels,
                                                         AudioCoreSeldBuild::kNameManagers[i].mColour, "", mStorage, 1);
    mNames[eMonitorNames]->SetChannelName(0, "Wedge");
    mNames[eMonitorNames]->SetChannelName(1, "IEM");

    // The FPGA objects below are all given this driver's plain pointer, so it is made before them
    // and released after them.
    mFDSP = std::make_unique<cUSBDriverFDSP>(mUSB);
    mFPGAMixer = std::make_unique<cFPGAMixer>(mFDSP.get(), mMixerConfiguration);

    mMainPAFLGains = std::make_unique<cMainPAFLGains>(mStorage);
    // The DCAs and the gangs come before the mixer drivers, which receive pointers to them.
    mDCA = std::make_unique<cDCALevelsAndMutes>(mStorage, mMixerConfiguration, mCurrentFilter, mSafes);
    mGanging = std::make_unique<cChannelGangingMaster>(mStorage);

    mInputMixerDriver = std::make_unique<cInputMixerDriver>(mStorage, mDCA.get(), mGanging.get(), mCurrentFilter,
                                                            mSafes, mFPGAMixer.get(), mMixerConfiguration,
                                                            mInputConfiguration);
    mFXMixerDriver = std::make_unique<cFXMixerDriver>(mStorage, mDCA.get(), mCurrentFilter, mSafes, mFPGAMixer.get(),
                                                      mMixerConfiguration);
    mFXSendMixerDriver = std::make_unique<cFXSendMixerDriver>(mStorage, mDCA.get(), mCurrentFilter, mSafes,
                                                              mDSPManager, mMixerConfiguration);

    mFPGAMixProc = std::make_unique<cFPGAMixProc>(mFDSP.get());
    // The mixer is given its mix processor before the mix mixer driver is made, as that driver
    // receives both.
    mFPGAMixer->SetMixProcessor(mFPGAMixProc.get());
    mMixMixerDriver = std::make_unique<cMixMixerDriver>(mStorage, mDCA.get(), mGanging.get(), mCurrentFilter, mSafes,
                                                        mFPGAMixer.get(), mFPGAMixProc.get(), mMixerConfiguration);

    // Waits until the four mixer drivers above exist, so that each of them can be reached by the
    // DCA settings.
    mDCA->TellMixersOfSettings();
    mFPGAMixer->SetPAFLChannelsOn();
    for (UBYTE channel = 0; channel < 4; ++channel)
        mFPGAMixer->AttachFXPAFLChannel(channel);

    cDSPM5637x* monitor0 = mDSPManager->GetMonitorDSP(0);
    cDSPM5637x* monitor1 = mDSPManager->GetMonitorDSP(1);
    mMonitorMixerDriver = std::make_unique<cMonitorMixerDriver>(monitor0, monitor1, mStorage, mDCA.get());

    char name[128];
    // Attenuator 01 sits on monitor DSP 0 and attenuator 02 on monitor DSP 1.
    for (int i = 0; i < 2; ++i) {
        std::snprintf(name, sizeof(name), "External Talk To PAFL Digital Attenuator %02d", i + 1);
        mExternalTalkToPAFL[i] = std::make_unique<cDigitalAttenuatorDriver>(
            name, i == 0 ? monitor0 : monitor1, kExternalTalkToPAFLAddress, mStorage, kAttenuatorGainOffset, nullptr,
            0, false);
    }

    mSignalGenerator = std::make_unique<cSignalGeneratorDriver>(monitor1, mStorage);
    mTapTempo = std::make_unique<cFXGlobalTapTempo>(monitor1, mStorage);

    mFPGAInputProc = std::make_unique<cFPGAInputProc>(mFDSP.get());
    mFPGADelayUnit = std::make_unique<cFPGADelayUnit>(mFDSP.get());

    // Takes the mixer objects out of their drivers, so the input, FX, mix and FX send drivers all
    // have to be in place.
    mMonitorManagerDriver = std::make_unique<cMonitorManagerDriver>(
        mInputMixerDriver->GetInputMixer(), mFXMixerDriver->GetFXMixer(), mMixMixerDriver->GetMixMixer(),
        mFXSendMixerDriver->GetFXSendMixer(), mFPGAInputProc.get(), mFPGAMixProc.get(), mFPGAMixer.get(), mDSPManager);

    mTalkbackHPF = std::make_unique<cParametricEQDriver>("Talkback Highpass Filter", 1, mStorage, 2.0, kSamplePeriod96k,
                                                         kDSPFullScale, kTalkbackHPFAddress, monitor1, kDSPMailbox,
                                                         nullptr, false, false);
    // Finds its filter by name: the third argument must match the name given to the driver just
    // above. It is told the rate as 96000.0 and the period as well, and the two have to agree.
    mTalkbackHPFIntermediate = std::make_unique<cParametricEqIntermediate>(
        "Talkback Highpass Filter - Intermediate", 1, "Talkback Highpass Filter", nullptr, 2.0, false, true, nullptr,
        96000.0, kSamplePeriod96k, kDSPFullScale);

    cFXMonitorListenControl* listen = mMonitorManagerDriver->GetMonitorManager();
    // Two units share one FX DSP: units 0 and 1 use DSP 0, units 2 and 3 use DSP 1. The manager is
    // created even when the DSP is missing, but the memory writes are skipped.
    for (int unit = 0; unit < kFXUnits; ++unit) {
        cDSPM5637x* fx = mDSPManager->GetFxDSP(UBYTE(unit / 2));
        mFXManagers[unit] = std::make_unique<cFXManagerDriver>(fx, UBYTE(unit), mTapTempo.get(), mStorage, listen);
        if (fx) {
            // Clear the unit's input words and open its output gains (done once per unit).
            fx->WriteULONGXMem(2, 0);
            fx->WriteULONGXMem(3, 0);
            // The addresses do not depend on the unit, so both units of a DSP write the same four
            // words with the same value.
            for (ULONG address = 0x600; address <= 0x603; ++address)
                fx->WriteULONGXMem(address, 0x80000000);
        }
    }

    // From here on GetChannelMapper() returns the mapper. The mic preamps, the expander link and
    // the input channels below are handed it, so they cannot be made earlier.
    mChannelMapperDriver = std::make_unique<cChannelMapperUSBDriver>(mUSB, mStorage, this, mExpanderStatus);
    cChannelMapper* mapper = GetChannelMapper();
    if (mRackIO) {
        mRackIO->CreateMicPreDriver(mUSB, mStorage, mapper);
        mRackIO->CreateExpanderLink(mUSB, mStorage, mapper, this, mExpanderFlag);
    }

    mMeteringDriver = std::make_unique<cMeteringDriver>("Metering Sources", mUSB);
    mDelaySettings = std::make_unique<cDelaySettings>(mStorage);

    // Delays are stored as left and right per bus: bus 0 fills entries 0 and 1 on monitor DSP 0,
    // bus 1 fills entries 2 and 3 on monitor DSP 1.
    for (int bus = 0; bus < 2; ++bus) {
        cDSPM5637x* dsp = bus == 0 ? monitor0 : monitor1;
        char left[64], right[64];
        std::snprintf(left, sizeof(left), "PFL %02d Delay Left", bus + 1);
        std::snprintf(right, sizeof(right), "PFL %02d Delay Right", bus + 1);
        mPFLDelays[bus * 2] = std::make_unique<cPFLDelayDriver>(left, 0, dsp, mStorage);
        mPFLDelays[bus * 2 + 1] = std::make_unique<cPFLDelayDriver>(right, 1, dsp, mStorage);
        // Linked by name once both delays exist. The direction is left to right, so the right
        // delay follows the left for both parameters and not the other way round.
        LinkOneWay(left, right, 0x1000, 0);
        LinkOneWay(left, right, 0x1001, 0);
    }

    // The FX return intermediates refer to this object by its name, so it is made before them and
    // the string must stay the same in both places.
    mInputPEQAttributes = std::make_unique<cPEQAttributesNetObject>("Input Type PEQ Attributes", mStorage, false);
    mMixPEQAttributes = std::make_unique<cPEQAttributesNetObject>("Mix Type PEQ Attributes", mStorage, false);

    for (int input = 0; input < kInputs; ++input) {
        mInputChannels[input] = std::make_unique<cInputChannel>(UBYTE(input), mStorage, mFPGAInputProc.get(),
                                                                mFPGADelayUnit.get(), mapper);
        // Only the left input of a stereo pair reports its changes.
        if (input % 2 == 1 && mInputConfiguration.IsPairStereo(input / 2))
            mInputChannels[input]->SetAudioObjectsAllowInformOtherObjects(false);
    }
    CreateInputIntermediates();
    CreateFXReturnPEQ();

    // The mix side is rebuilt here, block for block, on a new mixer configuration.
    mMixSidePosition = mStorage.GetNextFreeAddress();
    // The argument is the first changed mix. kBuses is one past the last bus, so at start no mix
    // lies at or beyond it.
    CreateMixChannels(kBuses);
    CreateMixIntermediates();

    // Gangs can span inputs and mixes, so they are linked when both sets of channels exist.
    mGanging->LinkGangs();

    // Objects from here on take their storage behind the mix side, and keep it when the mix side
    // is rebuilt.
    mDirectOutputGlobal = std::make_unique<cDirectOutputGlobal>(mStorage);
    mMeteringSourcesGlobal = std::make_unique<cMeteringSourcesGlobal>(mStorage);
    mPreAmpOptionManager = std::make_unique<cPreAmpOptionManager>(mStorage);
    mSceneSafeManager = std::make_unique<cSceneSafeManager>("Scene safe manager", mStorage, mSceneHost.get());

    mTalkbackAttenuator = std::make_unique<cDigitalAttenuatorDriver>("Talkback Digital Attenuator", monitor1,
                                                                     kTalkbackAttenuatorAddress, mStorage,
                                                                     kAttenuatorGainOffset, nullptr, 0, false);
    // Comes after the input and mix channels, because assigning an insert to a channel that does
    // not exist has no effect.
    if (mapper)
        mapper->SetInsertAssignments();

    mMeteringRepeater = std::make_unique<cMeteringRepeaterBase>("StageBox Metering Repeater", true,
                                                                kMeteringRepeaterParameters);
    // Refers to the metering driver by the name it was created with.
    mMeteringRepeater->CreateAssignments("Metering Sources", 0, false);

    // Without a factory the holder stays null, and the recall and configuration notices meant for
    // it are skipped.
    if (mIPCtlrHolderFactory)
        mIPCtlrHolder = mIPCtlrHolderFactory(cIPCtlrManagerHolder::kStageBoxHolderName, mStorage);
}

// Makes a left and a right four-band equaliser for each FX return, plus one intermediate that
// drives both. Returns share DSPs in pairs, and each DSP has four equaliser places 20 words apart.
// Return index 5 is named 06, runs on DSP 2 and, being odd, uses 2664 for left and 2684 for right.
void cAudioCoreSeld::CreateFXReturnPEQ()
{
    using namespace AudioCoreSeldBuild;
    char left[64], right[64], name[64];
    for (int r = 0; r < kFXUnits; ++r) {
        cDSPM5637x* fx = mDSPManager->GetFxDSP(UBYTE(r / 2));
        const bool even = r % 2 == 0;
        std::snprintf(left, sizeof(left), "Parametric EQ, FX Return Left %02d", r + 1);
        std::snprintf(right, sizeof(right), "Parametric EQ, FX Return Right %02d", r + 1);
        std::snprintf(name, sizeof(name), "Parametric EQ, FX Return %02d - Intermediate", r + 1);
        mFXReturnPEQLeft[r] = std::make_unique<cParametricEQDriver>(left, 4, mStorage, 8.0, kSamplePeriod48k,
                                                                    kDSPFullScale, even ? 2624 : 2664, fx,
                                                                    kDSPMailbox, nullptr, false, false);
        mFXReturnPEQRight[r] = std::make_unique<cParametricEQDriver>(right, 4, mStorage, 8.0, kSamplePeriod48k,
                                                                     kDSPFullScale, even ? 2644 : 2684, fx,
                                                                     kDSPMailbox, nullptr, false, false);
        // Reaches its two drivers by the names formed above, so the format strings must produce
        // exactly what the drivers were given. The rate here is 48000.0 to match the 48 kHz
        // period.
        mFXReturnPEQIntermediates[r] = std::make_unique<cParametricEqIntermediate>(
            name, 4, left, right, 8.0, false, true, "Input Type PEQ Attributes", 48000.0, kSamplePeriod48k,
            kDSPFullScale);
    }
}

// Passes the storage on to the rack I/O; without a rack nothing is created.
void cAudioCoreSeld::CreateNetObjects(cNonVolatileStorageManager& storage)
{
    if (mRackIO)
        mRackIO->CreateNetObjects(storage);
}

// Releases the objects in an order of its own rather than that of the members. Resetting an empty
// pointer does nothing, so parts that were never made need no test, except the rack I/O, which is
// called and not reset.
void cAudioCoreSeld::DestroyAudioCoreObjects()
{
    // The selector manager reads the channel mapper as it goes: it goes first.
    mChannelSelectorManager.reset();
    mIPCtlrHolder.reset();
    mMeteringRepeater.reset();
    mSceneSafeManager.reset();
    mPreAmpOptionManager.reset();
    mMeteringSourcesGlobal.reset();
    mDirectOutputGlobal.reset();
    // The intermediates are dropped before the equalisers and channels they work on, for the
    // inputs, the FX returns and the mixes alike.
    DestroyInputIntermediates();
    for (int r = 0; r < kFXUnits; ++r) {
        mFXReturnPEQIntermediates[r].reset();
        mFXReturnPEQLeft[r].reset();
        mFXReturnPEQRight[r].reset();
    }
    DestroyMixIntermediates();
    // After this GetChannelMapper() returns null, so calls that go through it find no mapper.
    mChannelMapperDriver.reset();
    for (auto& channel : mInputChannels)
        channel.reset();
    DestroyMixChannels();
    // The attribute objects are referred to by the equaliser intermediates, which are gone by now.
    mInputPEQAttributes.reset();
    mMixPEQAttributes.reset();
    mSignalGenerator.reset();
    mDelaySettings.reset();
    // Grouped by monitor DSP: the two delays and the attenuator of DSP 0 first, then those of DSP
    // 1.
    mPFLDelays[0].reset();
    mPFLDelays[1].reset();
    mExternalTalkToPAFL[0].reset();
    mPFLDelays[2].reset();
    mPFLDelays[3].reset();
    mExternalTalkToPAFL[1].reset();
    mMeteringDriver.reset();
    // Holds pointers into the mixers and the FPGA processors, so it is released before any of
    // them.
    mMonitorManagerDriver.reset();
    mMonitorMixerDriver.reset();
    // The mixer drivers go before the gangs, the DCAs and the FPGA mixer, whose pointers they were
    // given.
    mInputMixerDriver.reset();
    mMixMixerDriver.reset();
    mFXMixerDriver.reset();
    mFXSendMixerDriver.reset();
    for (auto& fx : mFXManagers)
        fx.reset();
    // The FX managers were handed the tap tempo, so it has to outlast them.
    mTapTempo.reset();
    mGanging.reset();
    mDCA.reset();
    mFPGAInputProc.reset();
    mFPGAMixProc.reset();
    mFPGAMixer.reset();
    mFPGADelayUnit.reset();
    // Last of the FPGA group, because the mixer, both processors and the delay unit were all built
    // on this driver.
    mFDSP.reset();
    mHSLinkStatus.reset();
    if (mRackIO)
        mRackIO->DestroyOptionCardManager();
    mMainPAFLGains.reset();
    for (auto& names : mNames)
        names.reset();
    mTalkbackHPFIntermediate.reset();
    mTalkbackHPF.reset();
    mTalkbackAttenuator.reset();
    // The rack I/O releases its own parts on request. The rack object itself stays until the
    // core's members are destroyed.
    if (mRackIO) {
        mRackIO->DestroyMicPreDriver();
        mRackIO->DestroyExpanderLink();
    }
}

cStageBoxSceneHost* cAudioCoreSeld::GetSceneHost() const
{
    return mSceneHost.get();
}

// Null until the mapper driver has been made and again after it is released, so callers have to
// test the result.
cChannelMapper* cAudioCoreSeld::GetChannelMapper() const
{
    return mChannelMapperDriver ? mChannelMapperDriver->GetChannelMapper() : nullptr;
}

cInputChannel* cAudioCoreSeld::GetInputChannel(int input) const
{
    return input >= 0 && input < kInputs ? mInputChannels[input].get() : nullptr;
}

// Null for a bus out of range, and also for a valid bus that has no mix channel. The pointer stays
// owned by the core and is no longer valid after a new mixer configuration, which destroys the mix
// channels.
cMixChannel* cAudioCoreSeld::GetMixChannel(int bus) const
{
    return bus >= 0 && bus < kBuses ? mMixChannels[bus].get() : nullptr;
}

cSendSourceSelectDriver* cAudioCoreSeld::GetSendSourceSelectDriver(int index) const
{
    return index >= 0 && index < kBuses ? mSelectors[index].get() : nullptr;
}

// The pointer does not survive a change of input pairing, since the input intermediates are all
// made again then.
cNetObject* cAudioCoreSeld::GetInputIntermediate(eInputIntermediate kind, int input) const
{
    return kind < eInputIntermediateKinds && input >= 0 && input < kInputs ? mInputIntermediates[kind][input].get()
                                                                           : nullptr;
}

cNetObject* cAudioCoreSeld::GetMixIntermediate(eMixIntermediate kind, int bus) const
{
    return kind < eMixIntermediateKinds && bus >= 0 && bus < kBuses ? mMixIntermediates[kind][bus].get() : nullptr;
}

cFXManagerDriver* cAudioCoreSeld::GetFXManagerDriver(int unit) const
{
    return unit >= 0 && unit < kFXUnits ? mFXManagers[unit].get() : nullptr;
}

cParametricEQDriver* cAudioCoreSeld::GetFXReturnPEQDriver(int ret, int side) const
{
    if (ret < 0 || ret >= kFXUnits)
        return nullptr;
    // Side 0 is left; any other value gives the right side.
    return side == 0 ? mFXReturnPEQLeft[ret].get() : mFXReturnPEQRight[ret].get();
}
