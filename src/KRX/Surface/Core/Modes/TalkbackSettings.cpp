/*
 * Keeps one latching flag in stored memory and pushes it to the key's driver at construction and
 * after each setting message. A message on 0x1000 is reduced to a boolean, stored, applied through
 * SetTalkBackSwitchLatchingState and then passed on to the linked objects.
 */
#include "KRX/Surface/Core/Modes/TalkbackSettings.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "KTS-Standards/ValueEncodings.h"

cTalkbackSettings::cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* switchLEDDriver,
                                     cNonVolatileStorageManager& storage)
    : cNetObject(name, 1, false, false), mSwitchLEDUSBDriver(switchLEDDriver)
{
    mFirstSentinel = storage.Allocate<UWORD>();
    mLatching = storage.Allocate<UBYTE>();
    mLastSentinel = storage.Allocate<UWORD>();
    // The stored flag is kept only if both ends hold their own, different, sentinel values.
    if (!storage.AreSentinelsCorrect(mFirstSentinel, kFirstSentinel, mLastSentinel, kLastSentinel)) {
        // A new or damaged image: the key latches.
        *mFirstSentinel = kFirstSentinel;
        *mLastSentinel = kLastSentinel;
        *mLatching = 1;
    }
    SetTalkBackSwitchLatchingState();
}

cTalkbackSettings::~cTalkbackSettings() { Unregister(); }

void cTalkbackSettings::SetTalkBackSwitchLatchingState()
{
    // The flag is already stored when this runs, so without a driver the setting is still kept and
    // offered to other objects.
    if (!mSwitchLEDUSBDriver) {
        QZ_ERROR("mSwitchLEDUSBDriver is NULL");
        return;
    }
    mSwitchLEDUSBDriver->SetTalkbackSwitchDriverLatching(IsLatching());
}

void cTalkbackSettings::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != 0x1000) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    *mLatching = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    SetTalkBackSwitchLatchingState();
    InformOtherObjects(message);
}

void cTalkbackSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod == 0x1000) {
        // A newly linked object gets the flag in its boolean form, whereas objects already linked
        // were passed the setting message as it arrived.
        const UBYTE latching = BoolToUBYTE(IsLatching());
        SendBytes(connectionId, handle, destinationMethod, &latching, 1);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
