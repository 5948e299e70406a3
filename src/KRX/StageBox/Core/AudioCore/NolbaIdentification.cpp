/*
 * Keeps the rack's mixer and input configuration in non-volatile storage and answers network
 * messages about them, the unit type, the DSP version and the network settings. A configuration
 * message is length-checked, stored, passed on to the linked objects and then handed to the audio
 * core, with the previous configuration for comparison. The configuration members point straight
 * into the storage image, so writing through them is what stores a change. The audio core arrives
 * later through SetACDM; until then changes are stored and passed on without it.
 */
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentificationClients.h"
#include "KRX/KRXCommon/SettingsKeys.h"

#include <QSettings>

#include <unistd.h>

#include <cstring>
#include <new>

cNolbaIdentification* gNolbaIdentification = nullptr;

namespace NolbaIdentificationDetail {
// The rack models by unit type 1 to 6.
const char* const kBoxTypeNames[] = {"KRXPalvikStagebox",  "KRXQuorsenStagebox", "KRXRestavoStagebox",
                                     "KRXSaldrinStagebox", "KRXTovrikStagebox",  "KRXUlmaroStagebox"};
constexpr const char* kUnknownBoxTypeName = "KRXUnknownStagebox";

// The constructor writes this to storage when the sentinels do not match.
sMixerConfigurationSettings DefaultMixerConfiguration()
{
    sMixerConfigurationSettings s;
    s.mNumberOfMonoGroups = 10;
    s.mNumberOfStereoGroups = 0;
    s.mNumberOfMonoFXSends = 0;
    s.mNumberOfStereoFXSends = 0;
    s.mNumberOfMonoAuxes = 10;
    s.mNumberOfStereoAuxes = 0;
    s.mMainMixMode = eMainMixLR;
    s.mMainLRStereo = true;
    s.mNumberOfStereoMatrices = 0;
    s.mNumberOfMonoMatrices = 0;
    s.mNumberOfPAFLs = 1;
    return s;
}
} // namespace NolbaIdentificationDetail

// The constructor lays the struct directly over its storage block, so a field added to it would no
// longer fit the allocated size.
static_assert(sizeof(sInputConfigurationSettings) == InputConfigurationCodec::kStorageSize,
              "the input configuration is kept as its 64 flag bytes");

// The order of the allocations fixes the storage layout: start sentinel, mixer block, input block,
// end sentinel. Reordering or resizing them moves everything allocated after them.
cNolbaIdentification::cNolbaIdentification(cNolbaIdentificationRoot* root, cNonVolatileStorageManager& storage)
    : cNolbaBoxIdentificationBase(kObjectName, kNumberOfParameters), mRoot(root)
{
    // With no stored setting the default unit type applies; a value that is not a number becomes
    // 0, which GetBoxType reports as the unknown model.
    mUnitType = QSettings().value(SETTING_MIX_RACK_ID, kDefaultUnitType).toInt();
    std::memset(mDSPVersion, 0, sizeof(mDSPVersion));

    mStartSentinel = storage.Allocate<UWORD>();
    mMixerConfiguration = static_cast<UBYTE(*)[MixerConfigurationCodec::kStorageSize]>(
        storage.AllocateBBSRAM(MixerConfigurationCodec::kStorageSize));
    void* inputBlock = storage.AllocateBBSRAM(InputConfigurationCodec::kStorageSize);
    mEndSentinel = storage.Allocate<UWORD>();
    mInputConfiguration = static_cast<sInputConfigurationSettings*>(inputBlock);
    // On a mismatch both blocks get defaults, since neither can be relied on. The sentinels are
    // written last, so they mark blocks that are already filled.
    if (!storage.AreSentinelsCorrect(mStartSentinel, mEndSentinel, StorageGuards::kNolbaIdentification)) {
        MixerConfigurationCodec::ToStorage(NolbaIdentificationDetail::DefaultMixerConfiguration(), *mMixerConfiguration);
        mInputConfiguration = new (inputBlock) sInputConfigurationSettings();
        cNonVolatileStorageManager::WriteSentinels(mStartSentinel, mEndSentinel, StorageGuards::kNolbaIdentification);
    }
    InitialiseToDefaultNetworkSettings();

    // The processing blocks that depend on input pairing read it through here.
    gNolbaIdentification = this;
}

cNolbaIdentification::~cNolbaIdentification()
{
    // The global is cleared only while it still points here, so destroying an older object does
    // not unhook a newer one.
    if (gNolbaIdentification == this) {
        gNolbaIdentification = nullptr;
    }
    Unregister();
}

void cNolbaIdentification::InitialiseToDefaultNetworkSettings()
{
    mNetworkSettings.SetStatic("192.168.1.70", "255.255.255.0", "192.168.1.254");
}

// Decodes a fresh copy from storage on each call, so a caller's copy stays unchanged when a new
// configuration is stored.
sMixerConfigurationSettings cNolbaIdentification::GetMixerConfiguration() const
{
    sMixerConfigurationSettings settings;
    MixerConfigurationCodec::FromStorage(*mMixerConfiguration, settings);
    return settings;
}

void cNolbaIdentification::GetBoxType(const cQZNetMessage& request)
{
    const char* type = NolbaIdentificationDetail::kUnknownBoxTypeName;
    // Types count from 1 and the table from 0: type 3 reads entry 2, KRXRestavoStagebox. Anything
    // outside 1 to 6 keeps the unknown name and is logged, but still gets a reply.
    if (mUnitType >= 1 && mUnitType <= 6)
        type = NolbaIdentificationDetail::kBoxTypeNames[mUnitType - 1];
    else
        QZ_ERROR("Unknown UnitType: %d", mUnitType);
    char text[64];
    const int length = snprintf(text, sizeof(text), "%s %s", type, kBoxVersionText);
    // The extra byte sends the terminating zero along with the text.
    ReplyBytes(request, text, static_cast<UWORD>(length + 1));
}

UBYTE cNolbaIdentification::GetBootStatus()
{
    return mRoot ? mRoot->GetBootStatus() : 0;
}

void cNolbaIdentification::GetNetworkSettings(cQZNetMessage& request)
{
    UBYTE reply[kNetworkSettingsLength];
    mNetworkSettings.ToMessageBytes(reply);
    ReplyBytes(request, reply, kNetworkSettingsLength);
}

void cNolbaIdentification::SetDSPVersion(const char* version)
{
    // Clearing first keeps the tail of a longer earlier version out of the reply, which sends the
    // whole array.
    std::memset(mDSPVersion, 0, sizeof(mDSPVersion));
    std::strncpy(mDSPVersion, version, kDSPVersionLength);
}

void cNolbaIdentification::GetDSPVersion(const cQZNetMessage& request)
{
    ReplyBytes(request, mDSPVersion, sizeof(mDSPVersion));
}

void cNolbaIdentification::SetACDM(cNolbaIdentificationAudioCore* audioCore)
{
    mAudioCore = audioCore;
    const UBYTE present = 1;
    InformBytes(eAudioCorePresent, &present, 1);
}

// Returns true only when something new was stored. An unchanged configuration and an invalid one
// both return false, and only the invalid one is logged.
bool cNolbaIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    if (settings == GetMixerConfiguration())
        return false;
    if (!settings.IsValid()) {
        QZ_ERROR("Not a valid mixer configuration");
        return false;
    }
    MixerConfigurationCodec::ToStorage(settings, *mMixerConfiguration);
    QZ_EVENT("%s", qPrintable(settings.SummaryText().left(255)));
    return true;
}

void cNolbaIdentification::SetMixerConfiguration(cQZNetMessage& message, bool fromParameter)
{
    // A message too short for a whole configuration is refused before any of
    // it is read or passed on.
    if (!message.RequireLength(MixerConfigurationCodec::kMessageSize, mObjectName))
        return;
    // Taken before storing, because the audio core needs the old configuration to work out what
    // has to be rebuilt.
    const sMixerConfigurationSettings previous = GetMixerConfiguration();
    sMixerConfigurationSettings received = previous;
    MixerConfigurationCodec::FromMessage(message, 0, received);
    // The flag is an optional byte after the configuration. Its presence is tested by length
    // first, so a message of exactly kMessageSize bytes means false.
    const bool skipSceneCheck = message.GetLength() > MixerConfigurationCodec::kMessageSize &&
                                message.GetDataBufferUBYTE(MixerConfigurationCodec::kMessageSize) != 0;
    const bool changed = SetMixerConfiguration(received);
    // A request is turned into the parameter message before it is passed on, so linked objects see
    // the same method whichever way the change came in.
    if (!fromParameter) {
        message.mConnectionId = 0xFFFF;
        message.mDestination = 0xFFFF;
        message.mMethod = eMixerConfiguration;
    }
    InformOtherObjects(message);
    if (!changed)
        return;
    // The audio core is told before the root, so its mix side already follows the new
    // configuration when the root handles the change.
    if (mAudioCore)
        mAudioCore->NewMixerConfiguration(previous);
    if (mRoot)
        mRoot->NewMixerConfiguration(skipSceneCheck);
}

// Unlike the mixer configuration, this one is not compared with the old: each message that is long
// enough is stored and reported to the audio core, even when nothing differs.
void cNolbaIdentification::SetInputConfiguration(cQZNetMessage& message, bool fromParameter)
{
    if (!message.RequireLength(InputConfigurationCodec::kMessageSize, mObjectName))
        return;
    // A copy, not a reference: the next line overwrites the stored configuration in place.
    const sInputConfigurationSettings previous = *mInputConfiguration;
    InputConfigurationCodec::FromMessage(message, 0, *mInputConfiguration);
    if (!fromParameter) {
        message.mConnectionId = 0xFFFF;
        message.mDestination = 0xFFFF;
        message.mMethod = eInputConfiguration;
    }
    InformOtherObjects(message);
    if (mAudioCore)
        mAudioCore->NewInputStereoConfiguration(previous);
}

void cNolbaIdentification::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case eGetBoxType:
        GetBoxType(message);
        break;
    case eGetNetworkSettings:
        GetNetworkSettings(message);
        break;
    case eSetNetworkSettings:
        break;
    case eGetDSPVersion:
        GetDSPVersion(message);
        break;
    case eSetMixerConfigurationRequest:
        SetMixerConfiguration(message, false);
        break;
    case eSetInputConfigurationRequest:
        SetInputConfiguration(message, false);
        break;
    case eSyncFileSystems:
        ::sync();
        break;
    case eLoadOfflineCorvexDevice:
        if (!message.RequireLength(1, mObjectName))
            break;
        // Ports 0 and 1 are accepted; the length check above guarantees that the byte exists.
        if (message.GetDataBufferUBYTE(0) > 1) {
            QZ_ERROR("No expander port %d", message.GetDataBufferUBYTE(0));
            break;
        }
        if (mAudioCore)
            mAudioCore->LoadOfflineCorvexDevice(message.GetDataBufferUBYTE(0));
        break;
    case eMixerConfiguration:
        SetMixerConfiguration(message, true);
        break;
    case eInputConfiguration:
        SetInputConfiguration(message, true);
        break;
    default:
        cNolbaBoxIdentificationBase::EntrypointMessage(message);
        break;
    }
}

// Gives a newly linked object the current value of the parameter it asks for, so it need not wait
// for the next change.
void cNolbaIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    switch (sourceMethod) {
    case eAudioCorePresent: {
        const UBYTE present = mAudioCore ? 1 : 0;
        SendBytes(connectionId, handle, destinationMethod, &present, 1);
        break;
    }
    case eInputConfiguration:
        SendBytes(connectionId, handle, destinationMethod, mInputConfiguration->mIPStereoConfiguration.mStereo,
                  InputConfigurationCodec::kMessageSize);
        break;
    case eMixerConfiguration: {
        cQZNetMessage reply(MixerConfigurationCodec::kMessageSize + 1);
        MixerConfigurationCodec::ToMessage(GetMixerConfiguration(), reply, 0);
        // This fills the optional flag byte after the configuration. Being non-zero, it reads as
        // "skip the scene check" in a receiver that parses the message as SetMixerConfiguration
        // does.
        reply.SetDataBufferUBYTE(255, MixerConfigurationCodec::kMessageSize);
        SendBytes(connectionId, handle, destinationMethod, reply.GetDataBuffer(), reply.GetLength());
        break;
    }
    default:
        cNolbaBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
