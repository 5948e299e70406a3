/*
 * Keeps LED and screen brightness levels in non-volatile storage and turns them into duty values
 * for a USB driver. The mLevels pointers lead into the storage image, so assigning through them
 * changes the stored value directly. Levels arrive singly or as a whole status record; both ways
 * end in SetBrightnessArray, which recomputes the channels from the stored levels.
 */
#include "KRX/Surface/Core/Settings/LEDBrightnessNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Settings/LEDBrightnessUSBDriver.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsMessage.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>

cLEDBrightnessNetObject::cLEDBrightnessNetObject(cLEDBrightnessUSBDriver* driver, cNonVolatileStorageManager& storage)
    : cNetObject(kObjectName, eNumberOfLevels, false, false), mDriver(driver), mRecallFilter(false)
{
    // One block per word, in this order: the layout of the image depends on it.
    mHeadGuard = storage.Allocate<UWORD>();
    for (UWORD*& level : mLevels)
        level = storage.Allocate<UWORD>();
    mTailGuard = storage.Allocate<UWORD>();
    // Guards that do not match mean the block holds no valid levels, so all are set to defaults.
    // The guards are written last, once the levels they vouch for are in place.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kLEDBrightnessNetObject)) {
        for (int level = 0; level < eNumberOfLevels; ++level)
            *mLevels[level] = DefaultLevel(eLevel(level));
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kLEDBrightnessNetObject);
    }
    // Brings the board to the stored levels at start, before any message arrives.
    SetBrightnessArray();
}

cLEDBrightnessNetObject::~cLEDBrightnessNetObject()
{
    Unregister();
}

UWORD cLEDBrightnessNetObject::DefaultLevel(eLevel level)
{
    return level == eSwitchBacklight ? 20 : 512;
}

UWORD cLEDBrightnessNetObject::ComputeDutyValue(int channel) const
{
    const SWORD led = SWORD(*mLevels[eLED]);
    const SWORD strip = SWORD(*mLevels[eLEDStrip]);
    const SWORD balance = SWORD(*mLevels[eLEDStripBalance]);
    // The balance moves the two halves of the LED strip apart from the centre;
    // the sums are 16-bit signed, as the board's firmware expects, so a level
    // beyond the screens' ranges can wrap and is then limited by the driver.
    switch (channel) {
    case 0:
    case 2:
    case 3: return UWORD(led);
    case 1: return *mLevels[eStripLCD];
    case 4: return *mLevels[eSwitchBacklight];
    // Channels 5 and 6 are inverted: a brighter strip gives a smaller duty. With strip 300 and a
    // balance 100 below the centre, channel 5 gives 1024 - 200 = 824 while channel 6 stays at 1024
    // - 300 = 724. Above the centre channel 6 is the one dimmed. The max keeps a large offset from
    // pushing the duty over 1024.
    case 5: {
        const SWORD offset = balance < kBalanceCentre ? SWORD(balance - kBalanceCentre) : SWORD(0);
        return UWORD(SWORD(1024 - std::max<SWORD>(0, SWORD(strip + offset))));
    }
    case 6: {
        const SWORD offset = balance >= kBalanceCentre ? SWORD(balance - kBalanceCentre) : SWORD(0);
        return UWORD(SWORD(1024 - std::max<SWORD>(0, SWORD(strip - offset))));
    }
    case 8:
    case 9: return *mLevels[eTFT];
    default: return 0;
    }
}

void cLEDBrightnessNetObject::SetBrightnessArray()
{
    // Without a driver the levels are still stored and sent, just not applied.
    if (!mDriver)
        return;
    // Channels are all refreshed because one level can feed several: eLED drives 0, 2 and 3, and
    // the strip level drives 5 and 6.
    for (int channel = 0; channel < kNumberOfDutyChannels; ++channel)
        mDriver->SetGenBrightness(UBYTE(channel), ComputeDutyValue(channel));
}

void cLEDBrightnessNetObject::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    // Byte 0 is the version, so level 0 lies at byte 1, level 1 at byte 3 and so on. SetStatus
    // reads the same layout.
    for (int level = 0; level < eNumberOfLevels; ++level)
        mSystemMessage.SetDataBufferUWORD(*mLevels[level], 1 + 2 * level);
    ReplyWithSystemMessage(request);
}

void cLEDBrightnessNetObject::SetStatus(const cQZNetMessage& message)
{
    // The version is checked before the full length, so a record of another version is logged as a
    // mismatch whatever its size.
    if (!message.RequireLength(1, mObjectName)) {
        // Nothing to apply.
    } else if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Version mismatch");
    } else if (message.RequireLength(kStatusLength, mObjectName)) {
        for (int level = 0; level < eNumberOfLevels; ++level) {
            const UWORD value = message.GetDataBufferUWORD(1 + 2 * level);
            // Linked objects are told only of levels that really change.
            if (value == *mLevels[level])
                continue;
            *mLevels[level] = value;
            mOutMessage.SetLength(2);
            mOutMessage.SetDataBufferUWORD(value, 0);
            SurfaceSettingsMessage::InformAll(*this, mOutMessage, UWORD(M_LEVEL + level));
        }
    }
    // Also reached when the record was refused; the driver is then sent the unchanged levels
    // again.
    SetBrightnessArray();
}

void cLEDBrightnessNetObject::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= M_LEVEL && method < M_LEVEL + eNumberOfLevels) {
        if (!message.RequireLength(2, mObjectName))
            return;
        // Stored as received: the setup screen keeps each level in its range.
        *mLevels[method - M_LEVEL] = message.GetDataBufferUWORD(0);
        SetBrightnessArray();
        InformOtherObjects(message);
        return;
    }
    switch (method) {
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    // With the recall filter set, the record is dropped without a reply or log entry; the plain
    // set above ignores the filter.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cLEDBrightnessNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    // A new link on a level is answered with its stored value, to that object alone.
    if (sourceMethod >= M_LEVEL && sourceMethod < M_LEVEL + eNumberOfLevels) {
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(*mLevels[sourceMethod - M_LEVEL], 0);
        SurfaceSettingsMessage::SendTo(*this, mOutMessage, connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
