/*
 * Links the stored card settings, the driver and the network. Every setting, whether restored at
 * start, received singly or taken from a status block, passes through ApplySetting, which stores
 * it and hands it to the driver. SettingValue reads it back for status blocks and newly linked
 * objects. The card's own status goes the other way, polled from the driver by ActionTick and
 * published.
 */
#include "KRX/KRXCommon/OptionCards/MADIOptionCardStatus.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/NetObjects/StoreMethods.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

namespace MADIOptionCardStatusValues {
// The card has no aux BNC mode 2: it is kept as 3.
constexpr ULONG kUnusedAuxMode = 2;
} // namespace MADIOptionCardStatusValues

// Restores the settings from storage, or writes defaults if the guards do not match, then brings
// the driver into line. The driver may be null; settings are then only stored.
cMADIOptionCardStatus::cMADIOptionCardStatus(cNonVolatileStorageManager& storage, const char* name,
                                             cMADIOptionCardDriver* driver)
    : cNetObject(name, kNumberOfParameters, true, false), mDriver(driver), mTicks(0), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mSyncSource = storage.Allocate<ULONG>();
    mRedundant = storage.Allocate<UBYTE>();
    mAuxBNCMode = storage.Allocate<ULONG>();
    mDefaultRXPort = storage.Allocate<ULONG>();
    mInputRouting = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kMADIOptionCardStatus)) {
        *mSyncSource = eMADISyncSource0;
        *mRedundant = 1;
        *mAuxBNCMode = eMADIAuxBNCMode3;
        *mDefaultRXPort = eMADILinkA;
        *mInputRouting = 0;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kMADIOptionCardStatus);
    }
    // Passing restored values through ApplySetting loads the driver and also tidies the image: a
    // stored aux BNC mode of 2 becomes 3.
    for (UWORD method = kSyncSource; method <= kInputRouting; ++method) {
        UBYTE value = 0;
        SettingValue(method, value);
        ApplySetting(method, value);
    }
}

cMADIOptionCardStatus::~cMADIOptionCardStatus()
{
    Unregister();
}

// Leaves the value untouched when it answers false. The wider stored words are cut to their low
// byte.
bool cMADIOptionCardStatus::SettingValue(UWORD method, UBYTE& value) const
{
    switch (method) {
    case kSyncSource: value = UBYTE(*mSyncSource); return true;
    case kRedundant: value = *mRedundant != 0 ? 1 : 0; return true;
    case kAuxBNCMode: value = UBYTE(*mAuxBNCMode); return true;
    case kDefaultRXPort: value = UBYTE(*mDefaultRXPort); return true;
    case kInputRouting: value = *mInputRouting; return true;
    default: return false;
    }
}

// Reading the setting back gives callers the value really held: 7 for redundancy answers 1. A
// method outside the settings changes nothing and gets its own value back.
UBYTE cMADIOptionCardStatus::ApplySetting(UWORD method, UBYTE value)
{
    switch (method) {
    case kSyncSource:
        *mSyncSource = value;
        if (mDriver)
            mDriver->SetSyncSource(eMADISyncSource(value));
        break;
    case kRedundant:
        *mRedundant = value != 0 ? 1 : 0;
        if (mDriver)
            mDriver->SetEnableRedundant(*mRedundant != 0);
        break;
    case kAuxBNCMode:
        *mAuxBNCMode = value == MADIOptionCardStatusValues::kUnusedAuxMode ? ULONG(eMADIAuxBNCMode3) : ULONG(value);
        if (mDriver)
            mDriver->SetAuxBNCMode(eMADIAuxBNCMode(*mAuxBNCMode));
        break;
    case kDefaultRXPort:
        *mDefaultRXPort = value;
        if (mDriver)
            mDriver->SetDefaultRXPort(eMADILink(value));
        break;
    case kInputRouting:
        *mInputRouting = value;
        if (mDriver)
            mDriver->SetInputRoutingByte(value);
        break;
    default:
        break;
    }
    UBYTE kept = value;
    SettingValue(method, kept);
    return kept;
}

// Store methods come first, with the recall filter applying to scene recalls only. A write to the
// status parameter, just below the settings, goes to the base class.
void cMADIOptionCardStatus::EntrypointMessage(cQZNetMessage& message)
{
    if (StoreMethods::RouteRecall(*this, message, mRecallFilter))
        return;
    const UWORD method = message.mMethod;
    if (method < kSyncSource || method > kInputRouting) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE kept = ApplySetting(method, message.GetDataBufferUBYTE(0));
    // A request for mode 2 is relayed as 3, so linked objects see what was stored.
    if (method == kAuxBNCMode)
        message.SetDataBufferUBYTE(kept, 0);
    InformOtherObjects(message);
}

// Acts on every 50th call and publishes a fixed 1 followed by the three status bytes, lowest
// first. Without a driver they are zero.
void cMADIOptionCardStatus::ActionTick()
{
    if (++mTicks < kStatusTicks)
        return;
    mTicks = 0;
    // This call also requests a new transfer, so the value sent now comes from an earlier
    // exchange.
    const ULONG status = mDriver ? mDriver->GetMADIStatus() : 0;
    const UBYTE data[4] = {1, UBYTE(status), UBYTE(status >> 8), UBYTE(status >> 16)};
    InformOtherObjects(OwnMessage::Value(mInformMessage, kStatus, data, sizeof(data)));
}

void cMADIOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    UBYTE value = 0;
    if (!SettingValue(sourceMethod, value)) {
        QZ_ERROR("No matching method at this level.");
        return;
    }
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, value);
    SendSystemMessage();
}

// Byte 0 is the version and each setting sits at its method minus 4096, so input routing, 4101,
// fills byte 5 and makes six bytes.
void cMADIOptionCardStatus::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    for (UWORD method = kSyncSource; method <= kInputRouting; ++method) {
        UBYTE value = 0;
        SettingValue(method, value);
        mSystemMessage.SetDataBufferUBYTE(value, method - kSyncSource + 1);
    }
    ReplyWithSystemMessage(request);
}

// Applies all five settings in method order and publishes each one, changed or not. Nothing is
// touched if the version or length is refused.
void cMADIOptionCardStatus::SetStatus(const cQZNetMessage& message)
{
    if (!StoreMethods::AcceptStatus(message, kStatusVersion, kStatusLength, mObjectName))
        return;
    for (UWORD method = kSyncSource; method <= kInputRouting; ++method) {
        const UBYTE kept = ApplySetting(method, message.GetDataBufferUBYTE(method - kSyncSource + 1));
        // Sends the kept value rather than the received one, which may have been adjusted.
        InformOtherObjects(OwnMessage::Byte(mInformMessage, method, kept));
    }
}
