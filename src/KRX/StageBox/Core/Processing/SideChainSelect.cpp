/*
 * Resolves a stored strip type and number into either a route through the channel mapper or the
 * channel's own signal. A new source from a message, a status block, the defaults or SetSource is
 * stored first and then judged by RefreshSource, which depends on the own key that IdentifySelf
 * worked out earlier. The stored choice survives a fallback to the own signal, so a later refresh
 * can take it up once the mixer configuration allows it. The driver receives only the resulting
 * flags.
 */
#include "KRX/StageBox/Core/Processing/SideChainSelect.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectDriver.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "QZNet/Core/QZNetMethods.h"

namespace SideChainSelectTypes {
bool IsMix(SLONG type)
{
    switch (type) {
    case eMonoGroupChannelStrip: case eStereoGroupChannelStrip: case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip: case eMainChannelStrip: case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        return true;
    default:
        return false;
    }
}
bool IsFX(SLONG type)
{
    return type == eMonoFXSendChannelStrip || type == eStereoFXSendChannelStrip || type == eFXReturnChannelStrip;
}
// A strip type 9 stored by older software names the main.
constexpr SLONG kOldMainType = 9;
} // namespace SideChainSelectTypes

cSideChainSelect::cSideChainSelect(const char* name, cSideChainSelectDriver* driver, cChannelMapper* mapper,
                                   eAudioChannelType type, UBYTE number, bool compressor,
                                   cNonVolatileStorageManager& storage, bool forceDefaults)
    : cNetObject(name, kNumberOfParameters, false, false), mDriver(driver), mMapper(mapper), mChannelType(type),
      mChannelNumber(number), mCompressor(compressor), mOwnStereo(false), mOwnPrimary(true), mRecallFilter(false),
      mOwn(true)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mSourceType = storage.Allocate<SLONG>();
    mSourceNumber = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kSideChainSelect;
    // IdentifySelf has to come before LoadDefaults, which copies mOwnKey into storage as the
    // default source. The guards are written after that, once the stored fields have been filled.
    if (forceDefaults || !storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        IdentifySelf();
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    } else {
        IdentifyAndRefresh();
    }
}

cSideChainSelect::~cSideChainSelect()
{
    Unregister();
}

const sMixerConfigurationSettings& cSideChainSelect::Mixes() const
{
    // Static because a reference is returned; without a mapper the callers work on a
    // default-constructed configuration.
    static const sMixerConfigurationSettings kNone;
    return mMapper ? mMapper->GetMixerConfiguration() : kNone;
}

bool cSideChainSelect::MixExists(eChannelStripType type, UBYTE number) const
{
    return Mixes().DoesMixChannelExist(type, number);
}

void cSideChainSelect::InformSource()
{
    // The type is stored as an SLONG but travels as one byte.
    const UBYTE bytes[2] = {UBYTE(*mSourceType), *mSourceNumber};
    InformOtherObjects(OwnMessage::Value(mSystemMessage, kSource, bytes, 2));
}

void cSideChainSelect::IdentifySelf()
{
    switch (mChannelType) {
    case eAudioChannelInput: {
        static const sIPStereoConfigurationData kMono;
        const sIPStereoConfigurationData& pairs = mMapper ? mMapper->GetInputStereoConfiguration() : kMono;
        mOwnKey = sChannelStripKey(eInputChannelStrip, mChannelNumber);
        // Inputs pair up as 0/1, 2/3 and so on: channel 5 belongs to pair 2. The range test comes
        // first, so a number beyond the last pair counts as mono instead of reading past the
        // array.
        mOwnStereo = mChannelNumber / 2 < sIPStereoConfigurationData::kNumberOfPairs &&
                     pairs.mStereo[mChannelNumber / 2] != 0;
        break;
    }
    case eAudioChannelMix:
        mOwnKey = Mixes().GetChannelStripKeyFromMixNumber(mChannelNumber);
        mOwnStereo = Mixes().IsMixChannelStereo(mChannelNumber);
        break;
    default:
        QZ_ERROR("Unhandled eAudioChannelType: %d", int(mChannelType));
        mOwnKey = sChannelStripKey();
        mOwnStereo = false;
        break;
    }
    // In a stereo channel the even number is the primary half: of 4 and 5, 5 is the secondary one.
    // A mono channel is its own primary.
    mOwnPrimary = !mOwnStereo || mChannelNumber % 2 == 0;
}

void cSideChainSelect::IdentifyAndRefresh()
{
    IdentifySelf();
    RefreshSource();
}

void cSideChainSelect::SetSource(eChannelStripType type, UBYTE number)
{
    *mSourceType = type;
    *mSourceNumber = number;
    RefreshSource();
}

// Decides between the own signal and a routed source. The checks run from the channel itself to
// the chosen source, and the mapper is asked last, so its routing is left as it was whenever these
// checks already settle on the own signal.
void cSideChainSelect::RefreshSource()
{
    using namespace SideChainSelectTypes;
    const sChannelStripKey source = GetSource();
    const SLONG ownType = mOwnKey.mType;
    bool own;
    bool toSourceChecks = false;
    if (source == mOwnKey) {
        own = true;
    } else if (ownType == eNoChannelStrip) {
        // A channel without a strip type stays on its own signal: the checks on its own type are
        // skipped and the later ones can only set own to true.
        own = true;
        toSourceChecks = true;
    } else {
        own = source.mType == eNoChannelStrip;
    }
    if (!toSourceChecks) {
        // The secondary half of a stereo input treats its left neighbour as itself. With 4/5
        // paired, channel 5 given source 4 uses its own signal, just as channel 4 does with source
        // 4; given source 7 it goes on to the routing.
        if (ownType == eInputChannelStrip && !mOwnPrimary && source != mOwnKey && source.mType != eNoChannelStrip)
            own = source == sChannelStripKey(eInputChannelStrip, UBYTE(mOwnKey.mNumber - 1));
        else if (IsFX(ownType))
            own = true;
        else if (IsMix(ownType) && !MixExists(mOwnKey.mType, mOwnKey.mNumber))
            own = true;
    }
    if (IsFX(source.mType))
        own = true;
    else if (IsMix(source.mType) && !MixExists(source.mType, source.mNumber))
        own = true;
    // If the route cannot be set, the own signal is used as well, so the driver is not told to use
    // a source that was not routed.
    if (!own && !SetChannelMapperForSource())
        own = true;
    mOwn = own;
    if (mDriver)
        mDriver->SetSource(mOwnStereo, own);
}

bool cSideChainSelect::SetChannelMapperForSource()
{
    using namespace SideChainSelectTypes;
    // The converted type is written back to storage, so later notifications and status replies
    // carry the current value.
    if (*mSourceType == kOldMainType)
        *mSourceType = eMainChannelStrip;
    const SLONG type = *mSourceType;
    const UBYTE number = *mSourceNumber;
    if (IsMix(type)) {
        const UBYTE mix = Mixes().GetNumberOfMixChannel(eChannelStripType(type), number);
        if (mix >= sMixerConfigurationSettings::kMaxMixes || !mMapper)
            return false;
        mMapper->SetSideChainSelect(mCompressor, mChannelType, mChannelNumber, Mixes().IsMixChannelStereo(mix),
                                    eAudioChannelMix, mix);
        return true;
    }
    if (type == eInputChannelStrip) {
        if (!mMapper)
            return false;
        const int pair = number / 2;
        const bool stereo = pair < sIPStereoConfigurationData::kNumberOfPairs &&
                            mMapper->GetInputStereoConfiguration().mStereo[pair] != 0;
        // A stereo source is addressed by its even half: 5 becomes 4 when pair 2 is stereo, while
        // a mono 5 stays 5.
        mMapper->SetSideChainSelect(mCompressor, mChannelType, mChannelNumber, stereo, eAudioChannelInput,
                                    UBYTE(stereo ? number & ~1 : number));
        return true;
    }
    QZ_ERROR("Unhandled eChannelStripType: %d", int(type));
    return false;
}

void cSideChainSelect::LoadDefaults()
{
    *mSourceType = mOwnKey.mType;
    *mSourceNumber = mOwnKey.mNumber;
    RefreshSource();
    InformSource();
}

void cSideChainSelect::Reset()
{
    mRecallFilter = false;
    // Identified afresh because LoadDefaults takes the default source from mOwnKey.
    IdentifySelf();
    LoadDefaults();
}

void cSideChainSelect::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kSource:
        if (!message.RequireLength(2, mObjectName))
            return;
        *mSourceType = message.GetDataBufferUBYTE(0);
        *mSourceNumber = message.GetDataBufferUBYTE(1);
        RefreshSource();
        InformOtherObjects(message);
        return;
    default:
        if (!StoreMethods::Route(*this, message, mRecallFilter))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSideChainSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kSource) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UBYTE bytes[2] = {UBYTE(*mSourceType), *mSourceNumber};
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetData(bytes, 2);
    SendSystemMessage();
}

void cSideChainSelect::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mSourceType), 1);
    mSystemMessage.SetDataBufferUBYTE(*mSourceNumber, 2);
    ReplyWithSystemMessage(request);
}

void cSideChainSelect::SetStatus(const cQZNetMessage& message)
{
    if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Side chain select version mismatch: %d", int(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (!message.RequireLength(kStatusLength, mObjectName))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(1);
    const UBYTE number = message.GetDataBufferUBYTE(2);
    // Repeating the stored source skips the refresh as well, so a status block cannot be used to
    // re-run the routing; IdentifyAndRefresh or RefreshSource does that.
    if (SLONG(type) == *mSourceType && number == *mSourceNumber)
        return;
    *mSourceType = type;
    *mSourceNumber = number;
    RefreshSource();
    InformSource();
}
