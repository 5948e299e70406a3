#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <type_traits>

static_assert(sizeof(sChannelGang) == 36, "a gang takes 36 bytes of the image");
static_assert(std::is_trivially_copyable<sChannelGang>::value, "gangs are kept in the storage image");

namespace ChannelGangingMasterDetail {
constexpr UWORD kGangMethod = 0x1000;
constexpr int kInputs = 128;

// One bidirectional link of the same parameter between two objects.
void LinkBoth(const char* first, const char* second, UWORD parameter, UBYTE remove, bool sync)
{
    CreateAssignmentsUtility(first, parameter, second, parameter, true, remove, sync ? 1 : 0);
}

// The compressor's parameters in queue order, with their sync flags.
void LinkCompressor(const char* first, const char* second, UBYTE remove)
{
    static const UWORD kSynced[] = {0x1008, 0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006,
                                    0x1007, 0x100D, 0x100E, 0x100F, 0x1009, 0x100A, 0x100B, 0x100C};
    for (UWORD p : kSynced)
        LinkBoth(first, second, p, remove, true);
    LinkBoth(first, second, 0x1012, remove, false);
    LinkBoth(first, second, 0x1011, remove, true);
    LinkBoth(first, second, 0x1010, remove, true);
}

// Gain of the first, then the rest synced: the three-parameter blocks (filters, PEQ).
void LinkOnOffAndTwo(const char* first, const char* second, UBYTE remove)
{
    LinkBoth(first, second, 0x1000, remove, false);
    LinkBoth(first, second, 0x1001, remove, true);
    LinkBoth(first, second, 0x1002, remove, true);
}

const sInputConfigurationSettings* InputPairs()
{
    return gNolbaIdentification ? &gNolbaIdentification->GetInputConfiguration() : nullptr;
}
} // namespace ChannelGangingMasterDetail

cChannelGangingMaster::cChannelGangingMaster(cNonVolatileStorageManager& storage)
    : cNetObject(kObjectName, kNumberOfGangs, false, false)
{
    if (gNolbaIdentification)
        mConfiguration = gNolbaIdentification->GetMixerConfiguration();
    mHeadGuard = storage.Allocate<UWORD>();
    mGangs = static_cast<sChannelGang*>(storage.AllocateBBSRAM(sizeof(sChannelGang) * kNumberOfGangs));
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kChannelGangingMaster)) {
        for (int g = 0; g < kNumberOfGangs; ++g)
            mGangs[g] = DefaultGang();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kChannelGangingMaster);
    }
}

cChannelGangingMaster::~cChannelGangingMaster()
{
    Unregister();
}

sChannelGang cChannelGangingMaster::DefaultGang()
{
    // The record's own defaults: no type, empty slots, fader and mute ganged.
    return sChannelGang();
}

void cChannelGangingMaster::PackGang(const sChannelGang& gang, UBYTE* out)
{
    gang.Pack(out);
}

sChannelGang cChannelGangingMaster::UnpackGang(const UBYTE* in)
{
    return sChannelGang::Unpack(in);
}

bool cChannelGangingMaster::SameGang(const sChannelGang& a, const sChannelGang& b)
{
    return a == b;
}

bool cChannelGangingMaster::FitInputGangToStereoPairs(sChannelGang& gang)
{
    const sInputConfigurationSettings* pairs = ChannelGangingMasterDetail::InputPairs();
    if (gang.mChannelStripType != eInputChannelStrip || !pairs)
        return false;
    bool changed = false;
    for (UBYTE& member : gang.mMembers) {
        if (member >= ChannelGangingMasterDetail::kInputs || (member & 1) == 0 || !pairs->IsPairStereo(member / 2))
            continue;
        member = sChannelGang::kEmptySlot;
        changed = true;
    }
    return changed;
}

void cChannelGangingMaster::EntrypointMessage(cQZNetMessage& message)
{
    using namespace ChannelGangingMasterDetail;
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    default:
        break;
    }
    if (message.mMethod >= kGangMethod && message.mMethod < kGangMethod + kNumberOfGangs) {
        if (!message.RequireLength(kRecordLength, mObjectName))
            return;
        NewChannelGang(static_cast<UBYTE>(message.mMethod - kGangMethod), UnpackGang(message.GetDataBuffer()));
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cChannelGangingMaster::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    using namespace ChannelGangingMasterDetail;
    if (sourceMethod < kGangMethod || sourceMethod >= kGangMethod + kNumberOfGangs) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetLength(kRecordLength);
    PackGang(mGangs[sourceMethod - kGangMethod], mSystemMessage.GetDataBuffer());
    SendSystemMessage();
}

void cChannelGangingMaster::InformOtherObjectsOfNewGangSettings(UBYTE gang)
{
    cQZNetMessage message(kRecordLength);
    PackGang(mGangs[gang], message.GetDataBuffer());
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = mHandle;
    message.mMethod = static_cast<UWORD>(ChannelGangingMasterDetail::kGangMethod + gang);
    InformOtherObjects(message);
}

void cChannelGangingMaster::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.mSource = mHandle;
    mSystemMessage.SetLength(kStatusLength);
    UBYTE* out = mSystemMessage.GetDataBuffer();
    out[0] = kStatusVersion;
    for (int g = 0; g < kNumberOfGangs; ++g)
        PackGang(mGangs[g], out + 1 + g * kRecordLength);
    ReplyWithSystemMessage(request);
}

void cChannelGangingMaster::SetStatus(const cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Mismatched version numbers, V: %d != CHANNEL_GANGING_VERSION: %d", message.GetDataBufferUBYTE(0),
                 kStatusVersion);
        return;
    }
    if (!message.RequireLength(kStatusLength, mObjectName))
        return;
    sChannelGang received[kNumberOfGangs];
    bool differs[kNumberOfGangs];
    for (int g = 0; g < kNumberOfGangs; ++g) {
        received[g] = UnpackGang(message.GetDataBuffer() + 1 + g * kRecordLength);
        FitInputGangToStereoPairs(received[g]);
        differs[g] = !SameGang(received[g], mGangs[g]);
        if (differs[g])
            LinkGang(static_cast<UBYTE>(g), kRemove);
    }
    for (int g = 0; g < kNumberOfGangs; ++g) {
        if (!differs[g])
            continue;
        mGangs[g] = received[g];
        LinkGang(static_cast<UBYTE>(g), kLink);
        InformOtherObjectsOfNewGangSettings(static_cast<UBYTE>(g));
    }
}

void cChannelGangingMaster::NewChannelGang(UBYTE gang, const sChannelGang& newGang)
{
    if (gang >= kNumberOfGangs) {
        QZ_ERROR("GangNumber - out-of-bounds");
        return;
    }
    LinkGang(gang, kRemove);
    sChannelGang fitted = newGang;
    const bool corrected = FitInputGangToStereoPairs(fitted);
    mGangs[gang] = fitted;
    LinkGang(gang, kLink);
    if (corrected)
        InformOtherObjectsOfNewGangSettings(gang);
}

void cChannelGangingMaster::LinkGangs()
{
    for (UBYTE g = 0; g < kNumberOfGangs; ++g)
        LinkGang(g, kLink);
}

void cChannelGangingMaster::UnlinkGangs()
{
    for (UBYTE g = 0; g < kNumberOfGangs; ++g)
        LinkGang(g, kRemove);
}

void cChannelGangingMaster::ForEachLaterMember(const sChannelGang& gang,
                                              const std::function<void(UBYTE master, UBYTE member)>& act) const
{
    const bool input = gang.mChannelStripType == eInputChannelStrip;
    const auto usable = [&](UBYTE member) {
        if (member == sChannelGang::kEmptySlot)
            return false;
        return input || mConfiguration.DoesMixChannelExist(static_cast<eChannelStripType>(gang.mChannelStripType), member);
    };
    int master = -1;
    for (UBYTE member : gang.mMembers) {
        if (!usable(member))
            continue;
        if (master < 0) {
            master = member;
            continue;
        }
        act(static_cast<UBYTE>(master), member);
    }
}

void cChannelGangingMaster::LinkGang(UBYTE gangNumber, UBYTE remove)
{
    if (mPreventLinking || gangNumber >= kNumberOfGangs)
        return;
    const sChannelGang& gang = mGangs[gangNumber];
    ForEachLaterMember(gang, [&](UBYTE master, UBYTE member) {
        LinkProcessing(gang, master, member, remove);
        if (remove == kLink)
            CopyMixerSettings(gang, master, member);
    });
}

void cChannelGangingMaster::LinkProcessing(const sChannelGang& gang, UBYTE master, UBYTE member, UBYTE remove)
{
    switch (gang.mChannelStripType) {
    case eInputChannelStrip:
        LinkInputs(gang, master, member, remove);
        return;
    case eMonoGroupChannelStrip:
        LinkMixes(gang, "Mono Group", "", master, member, remove);
        return;
    case eStereoGroupChannelStrip:
        LinkMixes(gang, "Stereo Group", "Left", master, member, remove);
        return;
    case eMonoAuxChannelStrip:
        LinkMixes(gang, "Mono Aux", "", master, member, remove);
        return;
    case eStereoAuxChannelStrip:
        LinkMixes(gang, "Stereo Aux", "Left", master, member, remove);
        return;
    case eMonoMatrixChannelStrip:
        LinkMixes(gang, "Mono Matrix", "", master, member, remove);
        return;
    case eStereoMatrixChannelStrip:
        LinkMixes(gang, "Stereo Matrix", "Left", master, member, remove);
        return;
    case eNoChannelStrip:
    case eMainChannelStrip:
    case eFXReturnChannelStrip:
    case eDCAChannelStrip:
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip:
        QZ_ERROR("Channel type cannot be ganged mChannelStripType = %d", static_cast<int>(gang.mChannelStripType));
        return;
    default:
        QZ_ERROR("Unknown mChannelStripType = %d", static_cast<int>(gang.mChannelStripType));
        return;
    }
}

void cChannelGangingMaster::LinkInputs(const sChannelGang& gang, UBYTE master, UBYTE member, UBYTE remove)
{
    const int a = (master & 0x7F) + 1;
    const int b = (member & 0x7F) + 1;
    LinkAttributes(gang, remove, true, [a, b](const char* inputFormat, const char*, char* first, char* second) {
        snprintf(first, kNameSize, inputFormat, a);
        snprintf(second, kNameSize, inputFormat, b);
    });
}

void cChannelGangingMaster::LinkMixes(const sChannelGang& gang, const char* typeName, const char* side, UBYTE master,
                                      UBYTE member, UBYTE remove)
{
    LinkAttributes(gang, remove, false,
                   [=](const char*, const char* mixObject, char* first, char* second) {
                       snprintf(first, kNameSize, "%s, %s Channel %02d %s", mixObject, typeName, master + 1, side);
                       snprintf(second, kNameSize, "%s, %s Channel %02d %s", mixObject, typeName, member + 1, side);
                   });
}

void cChannelGangingMaster::LinkAttributes(const sChannelGang& gang, UBYTE remove, bool input, const tNamer& namer)
{
    using namespace ChannelGangingMasterDetail;
    char first[kNameSize];
    char second[kNameSize];
    const auto names = [&](const char* inputFormat, const char* mixObject) { namer(inputFormat, mixObject, first, second); };
    const sChannelGang::sAttributes& on = gang.mAttributes;
    if (on.Get(eTrim)) {
        names("Digital Attenuator Input Channel %02d", "Digital Attenuator");
        LinkBoth(first, second, 0x1000, remove, true);
    }
    if (on.Get(ePolarity)) {
        names("Digital Attenuator Input Channel %02d", "Digital Attenuator");
        LinkBoth(first, second, 0x1001, remove, true);
    }
    if (input && on.Get(eFilter)) {
        names("Highpass Filter Input Channel %02d", nullptr);
        LinkBoth(first, second, 0x1000, remove, true);
        names("Lowpass Filter Input Channel %02d", nullptr);
        LinkOnOffAndTwo(first, second, remove);
    }
    if (input && on.Get(eGate)) {
        names("SCF Gate, Input Channel %02d", nullptr);
        LinkOnOffAndTwo(first, second, remove);
        names("Gate, Input Channel %02d", nullptr);
        GangGates(remove, first, second);
    }
    if (on.Get(ePEQ)) {
        names("Parametric EQ, Input Channel %02d", "Parametric EQ");
        LinkOnOffAndTwo(first, second, remove);
    }
    if (on.Get(eCompressor)) {
        names("Compressor, Input Channel %02d", "Compressor");
        GangCompressors(remove, first, second);
    }
    if (!input && on.Get(eGEQ)) {
        names(nullptr, "Graphic EQ");
        GangGEQs(remove, first, second);
    }
    if (on.Get(eDelay)) {
        names("Delay, Input Channel %02d", "Mix Delay");
        LinkBoth(first, second, 0x1000, remove, true);
        LinkBoth(first, second, 0x1001, remove, true);
    }
}

void cChannelGangingMaster::GangGates(UBYTE remove, const char* first, const char* second)
{
    for (UWORD p : {0x1000, 0x1003, 0x1001, 0x1004, 0x1002, 0x1005})
        ChannelGangingMasterDetail::LinkBoth(first, second, p, remove, true);
}

void cChannelGangingMaster::GangCompressors(UBYTE remove, const char* first, const char* second)
{
    ChannelGangingMasterDetail::LinkCompressor(first, second, remove);
}

void cChannelGangingMaster::GangGEQs(UBYTE remove, const char* first, const char* second)
{
    for (UWORD p = 0x1007; p <= 0x1022; ++p)
        ChannelGangingMasterDetail::LinkBoth(first, second, p, remove, false);
    ChannelGangingMasterDetail::LinkBoth(first, second, 0x1000, remove, false);
    ChannelGangingMasterDetail::LinkBoth(first, second, 0x1003, remove, false);
    ChannelGangingMasterDetail::LinkBoth(first, second, 0x1002, remove, true);
}

void cChannelGangingMaster::CopyMixerSettings(const sChannelGang& gang, UBYTE master, UBYTE member)
{
    const bool fader = gang.Links(sChannelGang::sAttributes::eFader);
    const bool mute = gang.Links(sChannelGang::sAttributes::eMute);
    const bool pans = gang.Links(sChannelGang::sAttributes::ePans);
    const bool routing = gang.Links(sChannelGang::sAttributes::eRouting);
    if (gang.mChannelStripType == eInputChannelStrip) {
        cInputMixer* mixer = mInputMixer;
        if (!mixer)
            return;
        // The mixer indexes its inputs with the numbers as they stand: a record
        // from a peer or a scene may name an input the rack does not have.
        if (master >= ChannelGangingMasterDetail::kInputs || member >= ChannelGangingMasterDetail::kInputs) {
            QZ_ERROR("Gang member %d or %d is not an input: mixer settings not copied", master, member);
            return;
        }
        if (fader)
            mixer->SyncMainGain(master, member);
        if (mute)
            mixer->SyncMainMute(master, member);
        if (pans) {
            mixer->SyncImageControl1(master, member);
            mixer->SyncImageControl2(master, member);
            mixer->SyncMainDivergence(master, member);
            mixer->SyncAuxPans(master, member);
        }
        if (routing)
            mixer->SyncMainRouting(master, member);
        return;
    }
    cMixMixer* mixer = mMixMixer;
    if (!mixer)
        return;
    const auto type = static_cast<eChannelStripType>(gang.mChannelStripType);
    const UBYTE from = mConfiguration.GetNumberOfMixChannel(type, master);
    const UBYTE to = mConfiguration.GetNumberOfMixChannel(type, member);
    const bool group = type == eMonoGroupChannelStrip || type == eStereoGroupChannelStrip;
    const bool matrix = type == eMonoMatrixChannelStrip || type == eStereoMatrixChannelStrip;
    if (fader)
        mixer->SyncMainGain(from, to);
    if (mute)
        mixer->SyncMainMute(from, to);
    if (pans) {
        if (group) {
            mixer->SyncImageControl1(from, to);
            mixer->SyncImageControl2(from, to);
            mixer->SyncMainDivergence(from, to);
        }
        mixer->SyncAuxPans(from, to);
        if (!matrix)
            mixer->SyncMatrixPans(from, to);
    }
    if (routing) {
        mixer->SyncMainRouting(from, to);
        if (!matrix)
            mixer->SyncMatrix(from, to);
    }
}

void cChannelGangingMaster::NewInputStereoConfiguration()
{
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != eInputChannelStrip)
            continue;
        LinkGang(g, kRemove);
        if (FitInputGangToStereoPairs(mGangs[g]) && !mPreventLinking)
            InformOtherObjectsOfNewGangSettings(g);
        LinkGang(g, kLink);
    }
}

void cChannelGangingMaster::CopyInputGangMixerSettings()
{
    if (mPreventLinking)
        return;
    for (int g = 0; g < kNumberOfGangs; ++g) {
        const sChannelGang& gang = mGangs[g];
        if (gang.mChannelStripType == eInputChannelStrip)
            ForEachLaterMember(gang, [&](UBYTE master, UBYTE member) { CopyMixerSettings(gang, master, member); });
    }
}

void cChannelGangingMaster::NewMixerConfiguration()
{
    if (gNolbaIdentification)
        mConfiguration = gNolbaIdentification->GetMixerConfiguration();
    for (UBYTE g = 0; g < kNumberOfGangs; ++g)
        if (mGangs[g].mChannelStripType != eInputChannelStrip)
            LinkGang(g, kLink);
}

bool cChannelGangingMaster::IsInputInGang(UBYTE input) const
{
    if (mPreventLinking)
        return false;
    for (int g = 0; g < kNumberOfGangs; ++g)
        if (mGangs[g].mChannelStripType == eInputChannelStrip)
            for (UBYTE member : mGangs[g].mMembers)
                if (member == input)
                    return true;
    return false;
}

UBYTE cChannelGangingMaster::GetInputGangNumber(UBYTE input) const
{
    for (int g = 0; g < kNumberOfGangs; ++g)
        if (mGangs[g].mChannelStripType == eInputChannelStrip)
            for (UBYTE member : mGangs[g].mMembers)
                if (member == input)
                    return static_cast<UBYTE>(g);
    QZ_ERROR("Channel is not in an input gang");
    return 0;
}

bool cChannelGangingMaster::FindMixGang(UBYTE bus, UBYTE& gangNumber) const
{
    const sChannelStripKey key = mConfiguration.GetChannelStripKeyFromMixNumber(bus);
    for (int g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != key.mType || key.mType == eNoChannelStrip)
            continue;
        for (UBYTE member : mGangs[g].mMembers)
            if (member == key.mNumber) {
                gangNumber = static_cast<UBYTE>(g);
                return true;
            }
    }
    return false;
}

bool cChannelGangingMaster::IsMixInGang(UBYTE bus) const
{
    UBYTE gang = 0;
    return !mPreventLinking && FindMixGang(bus, gang);
}

UBYTE cChannelGangingMaster::GetMixGangNumber(UBYTE bus) const
{
    UBYTE gang = 0;
    if (!FindMixGang(bus, gang))
        QZ_ERROR("Channel is not in an Mix gang");
    return gang;
}

const sChannelGang* cChannelGangingMaster::GetGang(UBYTE gang) const
{
    if (gang >= kNumberOfGangs) {
        QZ_ERROR("GangNumber - out-of-bounds");
        return nullptr;
    }
    return &mGangs[gang];
}
