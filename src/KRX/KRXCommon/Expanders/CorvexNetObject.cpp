/*
 * Answers the object network for one expander link: stereo flags are stored here, while device
 * records and the local status are rebuilt whenever they are sent. Changes of device or local
 * status merely set a flag, and ActionTick later turns each flag into one message to the linked
 * objects. A new link gets its current value through UpdateNewObject, which shares the message
 * builders with the tick. GetStatus and SetStatus carry the stereo flags as one versioned block,
 * so both must keep the same byte order.
 */
#include "KRX/KRXCommon/Expanders/CorvexNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/OfflineSetupKeys.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/NetObjects/StoreMethods.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

#include <QSettings>

#include <cstring>

cCorvexNetObject::cCorvexNetObject(cNonVolatileStorageManager& storage, cCorvexDriver* driver, const char* name)
    : cNetObject(name, kNumberOfParameters, true, false), mDriver(driver), mPortChanged{false, false},
      mLocalStatusChanged(false), mRecallFilter(false),
      mSettingsPortOffset(strcmp(name, kSurfaceName) == 0 ? kSurfacePortOffset : 0)
{
    // The two guards are allocated on either side of the flags. If they don't hold the expected
    // sentinels, the flags can't be relied on and are cleared first; the guards are written last,
    // so matching guards never surround flags that were not yet cleared.
    mHeadGuard = storage.Allocate<UWORD>();
    mStereoLinks = static_cast<bool*>(storage.AllocateBBSRAM(CorvexLayout::kStereoPairs));
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kCorvexNetObject)) {
        ResetBatteryBackedMembers();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kCorvexNetObject);
    }
}

cCorvexNetObject::~cCorvexNetObject()
{
    // Unregister runs while this class's members and overrides still exist; they are gone once the
    // base destructor starts.
    Unregister();
}

void cCorvexNetObject::ResetBatteryBackedMembers()
{
    for (int p = 0; p < CorvexLayout::kStereoPairs; ++p)
        mStereoLinks[p] = false;
}

// Stores without informing linked objects, and ignores a pair of 20 or more.
void cCorvexNetObject::SetStereoLink(UBYTE pair, bool linked)
{
    if (pair < CorvexLayout::kStereoPairs)
        mStereoLinks[pair] = linked;
}

bool cCorvexNetObject::GetStereoLink(UBYTE pair) const
{
    if (pair >= CorvexLayout::kStereoPairs) {
        QZ_ERROR("ChannelPair = %d out-of-range", int(pair));
        return false;
    }
    return mStereoLinks[pair];
}

// Several calls for one port before the next tick merge into a single message.
void cCorvexNetObject::CorvexDeviceStatusChanged(UBYTE port)
{
    if (port < CorvexLayout::kPorts)
        mPortChanged[port] = true;
}

sDiscoveredCorvexDevice cCorvexNetObject::LoadDeviceDetailsFromSettings(UBYTE port) const
{
    sDiscoveredCorvexDevice device;
    // For the surface's link, ports 0 and 1 become settings ports 2 and 3; other names leave them
    // as they are.
    const int n = SettingsPort(port);
    QSettings settings;
    // A missing key counts as not connected, and the record then keeps its defaults, such as
    // device type 255.
    if (settings.value(OfflineSetupKeys::Zv32Connected(n), false).toBool()) {
        device.mPresent = true;
        device.mDeviceType = 1;
        device.mLocked = true;
        device.mPSU1Good = true;
        device.mLinkA = true;
    }
    // Cards are read even for an unconnected expander. A missing or non-numeric entry gives 0, the
    // value of an empty slot.
    for (int s = 0; s < CorvexLayout::kSlotsPerDevice; ++s)
        device.mCardType[s] = UBYTE(settings.value(OfflineSetupKeys::Zv32CardId(n, s), 0u).toUInt());
    return device;
}

// The byte positions are a contract with cCorvexStatusManager::DeviceStatusMessageRecieved, which
// reads them by number; move one here and it must move there too. The record needs all 26 bytes,
// as the receiver refuses a shorter one.
void cCorvexNetObject::BuildDeviceStatusMessage(UBYTE port, cQZNetMessage& message)
{
    const sDiscoveredCorvexDevice d = LoadDeviceDetailsFromSettings(port);
    message.SetLength(kDeviceStatusLength);
    message.SetDataBufferUBYTE(port, 0);
    message.SetDataBufferULONG(ULONG(d.mMacAddress >> 32), 1);
    message.SetDataBufferULONG(ULONG(d.mMacAddress), 5);
    message.SetDataBufferUBYTE(d.mPresent ? 1 : 0, 9);
    message.SetDataBufferUBYTE(d.mDeviceType, 10);
    message.SetDataBufferUBYTE(d.mId, 11);
    message.SetDataBufferUBYTE(d.mPort, 12);
    message.SetDataBufferUBYTE(d.mLink, 13);
    message.SetDataBufferUBYTE(UBYTE(d.mUpdateState), 14);
    // The order fixes the positions: locked goes to byte 15, the supplies to 16 and 17, the links
    // to 18 and 19.
    const bool flags[7] = {d.mLocked, d.mPSU1Good, d.mPSU2Good, d.mLinkA, d.mLinkB, d.mFlag2, d.mFlag3};
    for (int i = 0; i < 7; ++i)
        message.SetDataBufferUBYTE(flags[i] ? 1 : 0, 15 + i);
    for (int s = 0; s < CorvexLayout::kSlotsPerDevice; ++s)
        message.SetDataBufferUBYTE(d.mCardType[s], 22 + s);
    if (d.mUpdateState == sDiscoveredCorvexDevice::eUpdateComplete && mDriver)
        mDriver->UpdateCompleteStateSent(port);
}

void cCorvexNetObject::BuildLocalStatusMessage(cQZNetMessage& message) const
{
    message.SetLength(kLocalStatusLength);
    // Without a driver all flags are sent as 0. The driver wraps the flag number at 5, so a longer
    // message would repeat flags from the start.
    for (int i = 0; i < kLocalStatusLength; ++i)
        message.SetDataBufferUBYTE(mDriver && mDriver->GetLocalLinkFlag(i) ? 1 : 0, i);
}

void cCorvexNetObject::ActionTick()
{
    for (UBYTE port = 0; port < CorvexLayout::kPorts; ++port) {
        if (!mPortChanged[port])
            continue;
        // Cleared before sending, so that a change marked while the message goes out is kept for
        // the next tick.
        mPortChanged[port] = false;
        // This call supplies the method number, 4118 for port 1, which the builder doesn't set;
        // the builder then replaces the one-byte content with the full record.
        OwnMessage::Byte(mInformMessage, UWORD(kDeviceStatus + port), 0);
        BuildDeviceStatusMessage(port, mInformMessage);
        InformOtherObjects(mInformMessage);
    }
    if (mLocalStatusChanged) {
        mLocalStatusChanged = false;
        OwnMessage::Byte(mInformMessage, kLocalStatus, 0);
        BuildLocalStatusMessage(mInformMessage);
        InformOtherObjects(mInformMessage);
    }
}

void cCorvexNetObject::InformPair(UBYTE pair)
{
    // The pair isn't checked here; callers must keep it below 20.
    InformOtherObjects(OwnMessage::Byte(mInformMessage, UWORD(kStereoLink + pair), mStereoLinks[pair] ? 1 : 0));
}

void cCorvexNetObject::EntrypointMessage(cQZNetMessage& message)
{
    // Store messages are taken out first, so the method tests below see just what Route didn't
    // handle.
    if (StoreMethods::Route(*this, message, mRecallFilter))
        return;
    const UWORD method = message.mMethod;
    if (method >= kStereoLink && method < kStereoLink + CorvexLayout::kStereoPairs) {
        if (!message.RequireLength(1, mObjectName))
            return;
        // Any nonzero byte links the pair. The message itself is passed on unchanged, even when
        // the flag already had that value.
        mStereoLinks[method - kStereoLink] = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
        return;
    }
    if (method == kDeviceStatus || method == kDeviceStatus + 1) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cCorvexNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= kStereoLink && sourceMethod < kStereoLink + CorvexLayout::kStereoPairs) {
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod,
                              mStereoLinks[sourceMethod - kStereoLink] ? 1 : 0);
    } else if (sourceMethod == kLocalStatus) {
        // The reply is addressed first, with a placeholder byte; the builder then sets the real
        // length and content. The device branch below relies on the same order.
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, 0);
        BuildLocalStatusMessage(mSystemMessage);
    } else if (sourceMethod == kDeviceStatus || sourceMethod == kDeviceStatus + 1) {
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, 0);
        BuildDeviceStatusMessage(UBYTE(sourceMethod - kDeviceStatus), mSystemMessage);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        // Returns early because mSystemMessage holds no reply prepared by this call.
        return;
    }
    SendSystemMessage();
}

void cCorvexNetObject::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    // Byte 0 is the version and pair p sits in byte 1 + p, so pair 19 fills byte 20, the last of
    // 21.
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    for (int p = 0; p < CorvexLayout::kStereoPairs; ++p)
        mSystemMessage.SetDataBufferUBYTE(mStereoLinks[p] ? 1 : 0, 1 + p);
    ReplyWithSystemMessage(request);
}

void cCorvexNetObject::SetStatus(const cQZNetMessage& message)
{
    if (!StoreMethods::AcceptStatus(message, kStatusVersion, kStatusLength, mObjectName))
        return;
    for (UBYTE p = 0; p < CorvexLayout::kStereoPairs; ++p) {
        const bool linked = message.GetDataBufferUBYTE(1 + p) != 0;
        // Unchanged pairs are skipped, so a recall informs just about the differences, whereas
        // ResetStatus informs about all 20 pairs.
        if (linked == mStereoLinks[p])
            continue;
        mStereoLinks[p] = linked;
        InformPair(p);
    }
}

void cCorvexNetObject::ResetStatus()
{
    ResetBatteryBackedMembers();
    for (UBYTE p = 0; p < CorvexLayout::kStereoPairs; ++p)
        InformPair(p);
}
