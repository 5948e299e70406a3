/*
 * Holds one flag per input in the storage image and keeps linked objects in step with it. The
 * constructor claims the flags between two guard words and clears them when the guards do not
 * match. After that a message sets a single flag, or all of them at once, and every flag that
 * changes is announced. A newly linked object gets the current value through UpdateNewObject.
 */
#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KTS-Standards/ValueEncodings.h"

#include <cstring>

cPreAmpOptionManager::cPreAmpOptionManager(cNonVolatileStorageManager& storage)
    : cNetObject("PreAmp Option Manager", kInputs, false, false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mFlags = static_cast<UBYTE*>(storage.AllocateBBSRAM(kInputs));
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kPreAmpOptionManager;
    // The guards are written after the flags are cleared, so a start cut short in between clears
    // them again next time.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        std::memset(mFlags, 0, kInputs);
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
}

cPreAmpOptionManager::~cPreAmpOptionManager()
{
    Unregister();
}

void cPreAmpOptionManager::Inform(int input)
{
    InformOtherObjects(OwnMessage::Byte(mSystemMessage, UWORD(PARAMETER_BASE + input), mFlags[input]));
}

void cPreAmpOptionManager::SetAll(UBYTE value)
{
    for (int input = 0; input < kInputs; ++input) {
        if (mFlags[input] == value)
            continue;
        mFlags[input] = value;
        Inform(input);
    }
}

void cPreAmpOptionManager::ResetStereoPair(UBYTE first)
{
    // Both flags are announced even if they were already 0, unlike in SetAll. A `first` of 127
    // clears just that input, because 128 is out of range.
    for (int input = first; input <= first + 1 && input < kInputs; ++input) {
        mFlags[input] = 0;
        Inform(input);
    }
}

void cPreAmpOptionManager::EntrypointMessage(cQZNetMessage& message)
{
    const int input = int(message.mMethod) - PARAMETER_BASE;
    if (input >= 0 && input < kInputs) {
        if (!message.RequireLength(1, mObjectName))
            return;
        mFlags[input] = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    if (message.mMethod == kSetAll || message.mMethod == kClearAll) {
        if (!message.RequireLength(1, mObjectName))
            return;
        // A data byte of 0 makes either command do nothing, so clearing needs kClearAll with a
        // nonzero byte.
        if (message.GetDataBufferUBYTE(0) != 0)
            SetAll(message.mMethod == kSetAll ? 1 : 0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cPreAmpOptionManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    const int input = int(sourceMethod) - PARAMETER_BASE;
    if (input < 0 || input >= kInputs) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, mFlags[input]);
    SendSystemMessage();
}
