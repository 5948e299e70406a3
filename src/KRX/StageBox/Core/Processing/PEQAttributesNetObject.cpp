/*
 * Keeps one persistent flag that allows the full frequency range and tells subscribers when it is
 * set. There is no driver: the flag takes effect only through messages and the replies given to
 * new subscribers. It can be changed by its own method, by a status block or by loading the
 * default, and each route stores the value before it is announced.
 */
#include "KRX/StageBox/Core/Processing/PEQAttributesNetObject.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

cPEQAttributesNetObject::cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& storage,
                                                 bool defaultValue)
    : cNetObject(name, kNumberOfParameters, false, false), mDefault(defaultValue)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mAllow = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kPEQAttributesNetObject;
    // With matching guards the stored flag is kept and the constructor's default is ignored.
    // Otherwise the default is stored first and the guards after it, so they never vouch for an
    // unset flag.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
}

cPEQAttributesNetObject::~cPEQAttributesNetObject()
{
    Unregister();
}

void cPEQAttributesNetObject::InformObjectsOfNewSettings()
{
    InformOtherObjects(OwnMessage::Byte(mSystemMessage, kAllowFullFrequencyRange, BoolToUBYTE(*mAllow != 0)));
}

// The default is chosen per object at construction, so two objects of this class can fall back to
// different values. Subscribers are informed even if the flag was already at its default.
void cPEQAttributesNetObject::LoadDefaults()
{
    *mAllow = BoolToUBYTE(mDefault);
    InformObjectsOfNewSettings();
}

// Reads byte 0 without a check of its own, so the caller must have verified the length. Any
// nonzero byte is stored as 1.
void cPEQAttributesNetObject::SetAllowFullFreqRange(const cQZNetMessage& message)
{
    *mAllow = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
}

void cPEQAttributesNetObject::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // No recall filter: a scene always sets the class's range.
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        break;
    case kAllowFullFrequencyRange:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetAllowFullFreqRange(message);
        // The incoming message itself is forwarded, after the store, so an object that asks back
        // at once gets the new value.
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cPEQAttributesNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != kAllowFullFrequencyRange) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply uses the subscriber's own method number, which may differ from the one used here.
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, BoolToUBYTE(*mAllow != 0));
    SendSystemMessage();
}

void cPEQAttributesNetObject::GetStatus(const cQZNetMessage& request)
{
    // Byte 0 carries the version and byte 1 the flag, the same positions that SetStatus reads.
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mAllow != 0), 1);
    ReplyWithSystemMessage(request);
}

void cPEQAttributesNetObject::SetStatus(const cQZNetMessage& message)
{
    // A refused block leaves the stored flag untouched and informs nobody.
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "PEQ - Mismatch version numbers", mObjectName))
        return;
    const UBYTE value = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(1)));
    // Both sides are held as 0 or 1, so this byte comparison detects a real change; recalling the
    // same value sends no message.
    if (value == *mAllow)
        return;
    *mAllow = value;
    InformObjectsOfNewSettings();
}
