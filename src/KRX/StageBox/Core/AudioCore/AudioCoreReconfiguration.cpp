// The audio core at run time: a new mixer configuration rebuilds the mix side
// in its own storage blocks, a new input stereo configuration rebuilds the
// input intermediates, recall filters are merged with the scene safes and
// handed out, and the channel mapper reaches single channels through here.
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"

#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreRackIO.h"
#include "KRX/StageBox/Core/AudioCore/AudioCoreSceneHost.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"
#include "KRX/StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelectorManager.h"
#include "KRX/StageBox/Core/Channels/InputChannel.h"
#include "KRX/StageBox/Core/Channels/MixChannel.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/FX/FXGlobalTapTempo.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/FXMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/MixMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/SendSourceSelect.h"
#include "KRX/StageBox/Core/Mixers/SendSourceSelectDriver.h"
#include "KRX/StageBox/Core/Processing/DirectOutputGlobal.h"
#include "KRX/StageBox/Core/Processing/ParametricEQDriver.h"
#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"
#include "KRX/StageBox/Core/Scenes/SceneSafeManager.h"

// Finds the first mix number at which two mixer layouts part. The sections are compared in the
// order in which their mixes are numbered, and at the first differing count the result is the
// mixes before that section plus those both layouts share in it. With 8 mono groups in both and
// stereo groups going from 4 to 6, the result is 8 + 2 * 4 = 16: mixes 0 to 15 keep their place.
UBYTE cAudioCoreSeld::ComputeResetIndex(const sMixerConfigurationSettings& p, const sMixerConfigurationSettings& n)
{
    auto lower = [](int a, int b) { return a < b ? a : b; };
    // Holds the mixes of the sections already found equal. Stereo sections add two per entry,
    // because a stereo mix takes two mix numbers.
    int sum = 0;
    if (n.mNumberOfMonoGroups != p.mNumberOfMonoGroups)
        return UBYTE(lower(n.mNumberOfMonoGroups, p.mNumberOfMonoGroups));
    sum += n.mNumberOfMonoGroups;
    if (n.mNumberOfStereoGroups != p.mNumberOfStereoGroups)
        return UBYTE(sum + 2 * lower(n.mNumberOfStereoGroups, p.mNumberOfStereoGroups));
    sum += 2 * n.mNumberOfStereoGroups;
    if (n.mNumberOfMonoAuxes != p.mNumberOfMonoAuxes)
        return UBYTE(sum + lower(n.mNumberOfMonoAuxes, p.mNumberOfMonoAuxes));
    sum += n.mNumberOfMonoAuxes;
    if (n.mNumberOfStereoAuxes != p.mNumberOfStereoAuxes)
        return UBYTE(sum + 2 * lower(n.mNumberOfStereoAuxes, p.mNumberOfStereoAuxes));
    sum += 2 * n.mNumberOfStereoAuxes;
    const int nMains = n.GetNumberOfMainMixChannels(), pMains = p.GetNumberOfMainMixChannels();
    if (nMains != pMains)
        return UBYTE(sum + lower(nMains, pMains));
    sum += nMains;
    if (n.mNumberOfMonoMatrices != p.mNumberOfMonoMatrices)
        return UBYTE(sum + lower(n.mNumberOfMonoMatrices, p.mNumberOfMonoMatrices));
    sum += n.mNumberOfMonoMatrices;
    if (n.mNumberOfStereoMatrices != p.mNumberOfStereoMatrices)
        return UBYTE(sum + 2 * lower(n.mNumberOfStereoMatrices, p.mNumberOfStereoMatrices));
    // Equal counts give 0, the same value as a difference at the very first mix, so the caller
    // then starts from mix 0. The FX send counts take no part in the comparison, so a change in
    // those alone ends here too.
    return 0;
}

// Resets the send source selectors from the first changed mix upwards. The mix number is read in
// the new configuration, so mMixerConfiguration must already be the new one when this runs.
void cAudioCoreSeld::ResetSendSourceSelectorsFrom(UBYTE resetIndex)
{
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeFromMixNumber(resetIndex);
    // The selectors are touched for strip types from mono group to main. If the first change lies
    // in a type outside that range, no selector is reset.
    if (type < eMonoGroupChannelStrip || type > eMainChannelStrip)
        return;
    const UBYTE number = mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(resetIndex);
    // Selectors are indexed by bus, not by mix number, so the index is translated through strip
    // type and number first. The loop then runs to the last bus, since a change in one section
    // moves the sections after it, and passes over buses without a selector.
    const UBYTE bus = mMixerConfiguration.GetBusNumberForMix(type, number);
    for (int i = bus; i < kBuses; ++i)
        if (mSelectors[i])
            mSelectors[i]->Reset();
}

// Takes over a new mixer layout in a fixed order: configuration, mapper and hardware mixers first,
// then the mix channels and their intermediates are destroyed and made again, and last the objects
// that refer to mixes are told. The caller passes the old layout, because the member is
// overwritten in the first step.
void cAudioCoreSeld::NewMixerConfiguration(const sMixerConfigurationSettings& previous)
{
    if (gNolbaIdentification)
        mMixerConfiguration = gNolbaIdentification->GetMixerConfiguration();
    // The filter carries its own copy of the layout, so it has to be brought into step by hand
    // whenever the layout changes.
    mCurrentFilter.mMixerConfiguration = mMixerConfiguration;
    // The side chain selectors made below and the inputs' refreshed ones
    // look their own keys and their sources' mixes up in the mapper's
    // configuration: with the previous one a new stereo mix keyed itself
    // from another mix or from nothing.
    if (cChannelMapper* mapper = GetChannelMapper())
        mapper->AdoptMixerConfiguration();

    // The mixer's layout is built before the drivers below get the new configuration, as they were
    // constructed on top of this mixer.
    mFPGAMixer->BuildFPGAMixConfig();
    mInputMixerDriver->NewMixerConfiguration(mMixerConfiguration);
    mMixMixerDriver->NewMixerConfiguration(mMixerConfiguration);
    // Repeats what the core does at start after its mixers are built: the PAFL channels are
    // switched on and the four FX PAFL channels attached again for the rebuilt layout.
    mFPGAMixer->SetPAFLChannelsOn();
    for (UBYTE channel = 0; channel < 4; ++channel)
        mFPGAMixer->AttachFXPAFLChannel(channel);
    mFXMixerDriver->NewMixerConfiguration(mMixerConfiguration);
    mDCA->SetPAFLActiveLEDS();

    // The intermediates go before the channels and come back after them, so none of them exists
    // while the mix channels are missing.
    DestroyMixIntermediates();
    DestroyMixChannels();

    // The new mix side takes exactly the blocks of the old one; what was
    // built after it keeps its own.
    UBYTE* const next = mStorage.GetNextFreeAddress();
    // Winds the storage back to the address noted at start just before the first mix channel was
    // made. The free address saved above has to be put back afterwards, or the next object to take
    // storage would be given blocks that are already in use.
    mStorage.SetNextFreeAddress(mMixSidePosition);
    // Needs both layouts, so it runs after the member has taken the new one. The same index drives
    // the new channels and the selector reset, which keeps the two in agreement about where the
    // change begins.
    const UBYTE resetIndex = ComputeResetIndex(previous, mMixerConfiguration);
    CreateMixChannels(resetIndex);
    ResetSendSourceSelectorsFrom(resetIndex);
    mStorage.SetNextFreeAddress(next);

    CreateMixIntermediates();

    // The inputs are told once the new mix channels exist, since their refreshed side chain
    // selectors look up mixes.
    for (auto& input : mInputChannels)
        input->NewMixerConfiguration();
    if (mSceneSafeManager)
        mSceneSafeManager->NewMixerConfiguration();
    // The selector manager is told in two parts, with the gangs and the mapper driver in between.
    // The second part therefore runs with the gangs and the mapper driver already on the new
    // layout.
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewMixerConfigurationPart1();
    mGanging->NewMixerConfiguration();
    if (mChannelMapperDriver)
        mChannelMapperDriver->NewMixerConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewMixerConfigurationPart2();
    // Comes last, when the objects above have all taken the new layout.
    if (mIPCtlrHolder)
        mIPCtlrHolder->MixerConfigurationChanged(false);
}

// Takes over a new pairing of the inputs. The intermediates are removed before the pairs are
// relinked and made again after the gangs have followed. Mixers, selectors, mapper and channels
// are told next, and pairs that have just become stereo are reset at the end.
void cAudioCoreSeld::NewInputStereoConfiguration(const sInputConfigurationSettings& previous)
{
    if (gNolbaIdentification)
        mInputConfiguration = gNolbaIdentification->GetInputConfiguration();

    DestroyInputIntermediates();
    // Goes by the old layout, because the member already holds the new one. Every pair that was
    // stereo is visited, including those that stay stereo.
    for (int pair = 0; pair < kInputs / 2; ++pair)
        if (previous.IsPairStereo(pair))
            LinkInputPair(pair * 2, 1);
    mGanging->NewInputStereoConfiguration();
    CreateInputIntermediates();

    mInputMixerDriver->NewInputStereoConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewInputStereoConfiguration();
    if (mChannelMapperDriver)
        mChannelMapperDriver->NewInputStereoConfiguration();
    for (auto& input : mInputChannels)
        input->NewInputStereoConfiguration();
    for (auto& mix : mMixChannels)
        if (mix)
            mix->NewInputStereoConfiguration();

    // The right input reports its changes while its pair is mono and is silenced while it is
    // stereo, the same rule as at start. The flag is written just for pairs that changed, but the
    // side chain sources of both inputs are updated for every pair, with the argument telling
    // whether their own pair changed.
    for (int pair = 0; pair < kInputs / 2; ++pair) {
        const bool stereo = mInputConfiguration.IsPairStereo(pair);
        cInputChannel* left = mInputChannels[pair * 2].get();
        cInputChannel* right = mInputChannels[pair * 2 + 1].get();
        const bool changed = stereo != previous.IsPairStereo(pair);
        if (changed)
            right->SetAudioObjectsAllowInformOtherObjects(!stereo);
        left->UpdateSidecChainSources(changed);
        right->UpdateSidecChainSources(changed);
    }
    // A separate loop, so all side chain sources are up to date before the first reset. Pairs that
    // turn from mono to stereo are reset, while pairs that are split keep their settings. For pair
    // 3 this resets inputs 6 and 7 and hands 6, the left one, to the preamp options.
    for (int pair = 0; pair < kInputs / 2; ++pair) {
        if (mInputConfiguration.IsPairStereo(pair) && !previous.IsPairStereo(pair)) {
            mInputChannels[pair * 2]->Reset();
            mInputChannels[pair * 2 + 1]->Reset();
            if (mPreAmpOptionManager)
                mPreAmpOptionManager->ResetStereoPair(UBYTE(pair * 2));
        }
    }
    // A changed pair's inputs start from fresh mixer settings, made after the
    // gangs were linked again above; a member ganged with them must follow the
    // first member now, or the next start would move its fader and mute.
    mGanging->CopyInputGangMixerSettings();
    if (mIPCtlrHolder)
        mIPCtlrHolder->InputConfigurationChanged();
}

void cAudioCoreSeld::LoadOfflineCorvexDevice(UBYTE port)
{
    // The simulated expanders belong to the expander side.
    if (mRackIO)
        mRackIO->LoadOfflineCorvexDevice(port);
}

// Merges the scene's filter with the scene safes and hands the result to the objects concerned.
// The merged filter stays in mCurrentFilter, the object that the mixer drivers and the DCAs were
// constructed with.
void cAudioCoreSeld::SetRecallFilters(const cStageBoxSceneSafesOrRecallFilter& recallFilter)
{
    if (mSceneSafeManager)
        mCurrentFilter = mSceneSafeManager->GetSafes();
    else
        mCurrentFilter.Reset();
    // The safes are the starting point and the scene's filter is added by OR, so a flag set in
    // either one is set in the result. Assigning instead would lose the safes.
    mCurrentFilter.Or(recallFilter);
    // Assigning the safes or resetting the filter above may have replaced the layout held in it,
    // so it is written again.
    mCurrentFilter.mMixerConfiguration = mMixerConfiguration;

    // A stereo pair is handled by one call for its left input, which passes the left record to
    // both sides. With inputs 4 and 5 paired the loop goes from 4 to 6; visiting 5 as well would
    // overwrite that with the right input's own record.
    for (int input = 0; input < kInputs;) {
        InputRecallFilterChanged(UBYTE(input), mCurrentFilter.mInput[input]);
        input += input % 2 == 0 && mInputConfiguration.IsPairStereo(input / 2) ? 2 : 1;
    }
    for (int unit = 0; unit < kFXUnits; ++unit) {
        FXRecallFilterChanged(UBYTE(unit), mCurrentFilter.mFX[unit]);
        FXSendRecallFilterChanged(UBYTE(unit), mCurrentFilter.mFXSend[unit]);
    }
    // Steps by two because the two returns of a unit share one name entry, and the even record
    // decides.
    for (int ret = 0; ret < cStageBoxSceneSafesOrRecallFilter::kFXReturns; ret += 2)
        FXReturnRecallFilterChanged(UBYTE(ret), mCurrentFilter.mFXReturn[ret]);
    // Same stepping as for the inputs: the even bus of a stereo mix speaks for both buses, and the
    // record of the odd one is not used.
    for (int bus = 0; bus < kBuses;) {
        MixRecallFilterChanged(UBYTE(bus), mCurrentFilter.mMix[bus]);
        bus += bus % 2 == 0 && mMixerConfiguration.IsMixChannelStereo(UBYTE(bus)) ? 2 : 1;
    }
    for (int dca = 0; dca < cStageBoxSceneSafesOrRecallFilter::kDCAs; ++dca)
        DCARecallFilterChanged(UBYTE(dca), mCurrentFilter.mDCA[dca]);
    OtherRecallFilterChanged(mCurrentFilter.mOther);
    for (int socket = 0; socket < cStageBoxSceneSafesOrRecallFilter::kPreamps; ++socket)
        IORecallFilterChanged(UBYTE(socket), mCurrentFilter.mPreamp[socket]);
    for (int socket = 0; socket < cStageBoxSceneSafesOrRecallFilter::kPreamps; ++socket)
        CorvexIORecallFilterChanged(UBYTE(socket), mCurrentFilter.mExpanderPreamp[socket]);
    IPControllersRecallFilterChanged(mCurrentFilter.mIPControllers);
}

// Sets the filter of one input, and of its partner when the input is the left one of a stereo
// pair. The name and colour flag goes to the name manager separately, as names are kept there and
// not in the channel.
void cAudioCoreSeld::InputRecallFilterChanged(UBYTE input, const sInputSceneSafeRecallFilter& record)
{
    if (input >= kInputs)
        return;
    const bool names = record.mFlag[sInputSceneSafeRecallFilter::eNameColour];
    mInputChannels[input]->RecallFilterChanged(record);
    mNames[eInputNames]->SetChannelRecallFilter(input, names);
    if (input % 2 == 0 && mInputConfiguration.IsPairStereo(input / 2)) {
        mInputChannels[input + 1]->RecallFilterChanged(record);
        mNames[eInputNames]->SetChannelRecallFilter(UBYTE(input + 1), names);
    }
}

void cAudioCoreSeld::FXRecallFilterChanged(UBYTE unit, const sFXSceneSafeRecallFilter& record)
{
    if (unit >= kFXUnits)
        return;
    if (mFXManagers[unit])
        mFXManagers[unit]->SetRecallFilter(record.mFlag[sFXSceneSafeRecallFilter::eUnit]);
    // The two sides are filtered together or not at all, so left and right cannot end up recalled
    // differently.
    if (mFXReturnPEQLeft[unit] && mFXReturnPEQRight[unit]) {
        mFXReturnPEQLeft[unit]->SetRecallFilter(record.mFlag[sFXSceneSafeRecallFilter::ePEQ]);
        mFXReturnPEQRight[unit]->SetRecallFilter(record.mFlag[sFXSceneSafeRecallFilter::ePEQ]);
    }
}

// FX sends are numbered with the mono ones first and the stereo ones after them. With 4 mono and 4
// stereo sends, send 5 is stereo send 1, which owns two buses and so two selectors.
void cAudioCoreSeld::FXSendRecallFilterChanged(UBYTE send, const sFXSendSceneSafeRecallFilter& record)
{
    const bool routing = record.mFlag[sFXSendSceneSafeRecallFilter::eRouting];
    const bool names = record.mFlag[sFXSendSceneSafeRecallFilter::eNameAndColour];
    const UBYTE mono = mMixerConfiguration.mNumberOfMonoFXSends;
    const UBYTE stereo = mMixerConfiguration.mNumberOfStereoFXSends;
    auto filterSelector = [&](int bus) {
        // The range test matters for the second bus of a stereo send too, which is formed by
        // adding one. Buses without a selector are passed over.
        if (bus >= 0 && bus < kBuses && mSelectors[bus])
            mSelectors[bus]->GetSendSourceSelect()->SetRecallFilter(routing);
    };
    if (send < mono) {
        filterSelector(mMixerConfiguration.GetBusNumberForMix(eMonoFXSendChannelStrip, send));
        mNames[eMonoFXSendNames]->SetChannelRecallFilter(send, names);
    } else if (send < mono + stereo) {
        const UBYTE number = UBYTE(send - mono);
        const int bus = mMixerConfiguration.GetBusNumberForMix(eStereoFXSendChannelStrip, number);
        filterSelector(bus);
        filterSelector(bus + 1);
        mNames[eStereoFXSendNames]->SetChannelRecallFilter(number, names);
    } else {
        // A send beyond the configured ones has no bus, so just its name flag is set, under its
        // own number in the mono names.
        mNames[eMonoFXSendNames]->SetChannelRecallFilter(send, names);
    }
}

void cAudioCoreSeld::FXReturnRecallFilterChanged(UBYTE ret, const sFXReturnSceneSafeRecallFilter& record)
{
    // One name entry serves two returns: return 6 sets entry 3, and a call for return 7 changes
    // nothing.
    if (ret % 2 == 0)
        mNames[eFXReturnNames]->SetChannelRecallFilter(UBYTE(ret / 2),
                                                      record.mFlag[sFXReturnSceneSafeRecallFilter::eNameAndColour]);
}

// Sets the filter of one mix, and of the next bus too when this is the even bus of a stereo mix.
// The channel gets the whole record, while the routing flag goes on to the send source selectors.
void cAudioCoreSeld::MixRecallFilterChanged(UBYTE bus, const sMixSceneSafeRecallFilter& record)
{
    if (bus >= kBuses)
        return;
    const bool pair = bus % 2 == 0 && mMixerConfiguration.IsMixChannelStereo(bus) && bus + 1 < kBuses;
    if (mMixChannels[bus])
        mMixChannels[bus]->RecallFilterChanged(record);
    if (pair && mMixChannels[bus + 1])
        mMixChannels[bus + 1]->RecallFilterChanged(record);
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeFromMixNumber(bus);
    // Mixes of a type outside mono group to main have had their channel filter set by now, and
    // their selectors are left alone.
    if (type < eMonoGroupChannelStrip || type > eMainChannelStrip)
        return;
    const bool routing = record.mFlag[sMixSceneSafeRecallFilter::eRouting];
    if (mSelectors[bus])
        mSelectors[bus]->GetSendSourceSelect()->SetRecallFilter(routing);
    if (pair && mSelectors[bus + 1])
        mSelectors[bus + 1]->GetSendSourceSelect()->SetRecallFilter(routing);
}

void cAudioCoreSeld::DCARecallFilterChanged(UBYTE dca, const sDCASceneSafeRecallFilter& record)
{
    // The manager holds 24 DCAs; the records of the others change nothing.
    if (dca < mNames[eDCANames]->GetChannelCount())
        mNames[eDCANames]->SetChannelRecallFilter(dca, record.mFlag[sDCASceneSafeRecallFilter::eNameAndColour]);
}

// Hands out the flags that belong to no single channel. Each target is tested first, so the flags
// of absent objects are dropped.
void cAudioCoreSeld::OtherRecallFilterChanged(const sStageBoxOtherSceneSafeRecallFilter& record)
{
    using tFlag = sStageBoxOtherSceneSafeRecallFilter;
    if (cChannelMapper* mapper = GetChannelMapper()) {
        mapper->SetRecallSafe(record.mFlag[tFlag::ePatchBay]);
        mapper->GetOutputPolarity()->SetRecallFilter(record.mFlag[tFlag::eOutputPolarity]);
    }
    if (mTalkbackHPF)
        mTalkbackHPF->SetRecallFilter(record.mFlag[tFlag::eTalkbackHPF]);
    if (mGanging)
        mGanging->SetRecallFilter(record.mFlag[tFlag::eGanging]);
    if (mDirectOutputGlobal)
        mDirectOutputGlobal->SetRecallFilter(record.mFlag[tFlag::eGlobalDirectOut]);
    if (mTapTempo)
        mTapTempo->SetRecallFilter(record.mFlag[tFlag::eFXGlobalTap]);
    if (mRackIO) {
        mRackIO->SetExpanderNetObjectRecallFilter(record.mFlag[tFlag::eCorvelMonitor]);
        // The slot is added to the first card's flag, so the flags of the three option cards must
        // stay next to each other in the enumeration.
        for (UBYTE slot = 0; slot < 3; ++slot)
            mRackIO->SetOptionCardRecallFilter(slot, record.mFlag[tFlag::eIOPortCard1 + slot]);
        // A single flag covers all 32 expander outputs.
        for (UBYTE output = 0; output < 32; ++output)
            mRackIO->SetExpanderDigitalOutputRecallFilter(output, record.mFlag[tFlag::eDigitalOutputSampleRate]);
    }
}

void cAudioCoreSeld::IORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter& record)
{
    if (socket < cStageBoxSceneSafesOrRecallFilter::kPreamps && mRackIO)
        mRackIO->SetMicPreRecallFilter(socket, record.mFlag[0]);
}

// Analogue expander inputs have a flag per socket, but digital inputs are counted in pairs of
// sockets. Socket 10 sets digital input 5 as well as its own, and socket 11 sets just its own.
void cAudioCoreSeld::CorvexIORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter& record)
{
    if (socket >= cStageBoxSceneSafesOrRecallFilter::kPreamps || !mRackIO)
        return;
    mRackIO->SetExpanderInputRecallFilter(socket, record.mFlag[0]);
    if (socket % 2 == 0)
        mRackIO->SetExpanderDigitalInputRecallFilter(UBYTE(socket / 2), record.mFlag[0]);
}

void cAudioCoreSeld::IPControllersRecallFilterChanged(const sIPControllersSceneSafeRecallFilter& record)
{
    if (mIPCtlrHolder)
        mIPCtlrHolder->SetRecallFilter(record);
}

void cAudioCoreSeld::AssignInputInsert1(UBYTE input, bool assign)
{
    if (input < kInputs && mInputChannels[input])
        mInputChannels[input]->AssignInsert1(assign);
}

void cAudioCoreSeld::AssignInputInsert2(UBYTE input, bool assign)
{
    if (input < kInputs && mInputChannels[input])
        mInputChannels[input]->AssignInsert2(assign);
}

void cAudioCoreSeld::AssignMixInsert(UBYTE bus, bool assign)
{
    if (bus < kBuses && mMixChannels[bus])
        mMixChannels[bus]->AssignInsert(assign);
}

void cAudioCoreSeld::MuteExternalInput(UBYTE bus, SWORD gain)
{
    if (bus < kBuses && mMixChannels[bus])
        mMixChannels[bus]->MuteExternalInput(gain);
}

void cAudioCoreSeld::UnMuteExternalInput(UBYTE bus)
{
    if (bus < kBuses && mMixChannels[bus])
        mMixChannels[bus]->UnMuteExternalInput();
}

void cAudioCoreSeld::FXHasShortReturn(UBYTE unit, bool shortReturn)
{
    if (mFXMixerDriver)
        mFXMixerDriver->TurnOnShortReturn(unit, shortReturn);
}

void cAudioCoreSeld::FXHasShortSend(UBYTE unit, bool shortSend)
{
    if (mFXSendMixerDriver)
        mFXSendMixerDriver->TurnOnShortSend(unit, shortSend);
}

void cAudioCoreSeld::FXIsInserted(UBYTE unit, bool inserted)
{
    // The flag is inverted: an inserted unit keeps its wet/dry mix, and a unit that is not
    // inserted has it bypassed.
    if (unit < kFXUnits && mFXManagers[unit])
        mFXManagers[unit]->BypassWetDry(!inserted);
}

// First half of a device change, told to the selector manager alone before the new status holds.
// The mapper and the rack I/O hear of it in the second half.
void cAudioCoreSeld::CorvexDeviceStatusChanging(UBYTE device)
{
    if (mChannelSelectorManager)
        mChannelSelectorManager->CorvexDeviceStatusChanging(device);
}

void cAudioCoreSeld::CorvexDeviceStatusChanged(UBYTE device)
{
    if (mChannelSelectorManager)
        mChannelSelectorManager->CorvexDeviceStatusChanged(device);
    if (cChannelMapper* mapper = GetChannelMapper())
        mapper->CorvexDeviceStatusChanged(device);
    if (mRackIO)
        mRackIO->ExpanderInputsStatusChanged();
}

std::vector<std::string> cAudioCoreSeld::cSceneHost::GetOptionCardObjectNames() const
{
    // Without rack I/O the list is empty, which callers need not tell apart from a rack without
    // such objects.
    return mCore.GetRackIO() ? mCore.GetRackIO()->GetOptionCardObjectNames() : std::vector<std::string>();
}
