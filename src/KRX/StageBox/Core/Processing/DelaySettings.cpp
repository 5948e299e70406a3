/*
 * Keeps seven delay settings in non-volatile storage and reports them to linked objects: a unit
 * and a mute flag for each of three kinds of channel, and one temperature. A setting changes
 * through its own message, through a setter, through a status block or by loading the defaults,
 * and each way ends in a report. The six one-byte settings have consecutive method numbers, with
 * units and mute flags taking turns. Several methods loop over that range or compute with it, so
 * the numbering is part of how the code works.
 */
#include "KRX/StageBox/Core/Processing/DelaySettings.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

cDelaySettings::cDelaySettings(cNonVolatileStorageManager& storage)
    : cNetObject("Delay Settings", kNumberOfParameters, false, false)
{
    // The allocations carry no name or key, so the order of these calls is all that ties each
    // pointer to the value stored earlier. The guards are claimed first and last, around the
    // values they vouch for.
    mHeadGuard = storage.Allocate<UWORD>();
    mInputUnits = storage.Allocate<ULONG>();
    mInputMute = storage.Allocate<UBYTE>();
    mMixUnits = storage.Allocate<ULONG>();
    mMixMute = storage.Allocate<UBYTE>();
    mPFLUnits = storage.Allocate<ULONG>();
    mPFLMute = storage.Allocate<UBYTE>();
    mTemperature = storage.Allocate<UWORD>();
    mTailGuard = storage.Allocate<UWORD>();

    const sStorageGuardPair& guards = StorageGuards::kDelaySettings;
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
        // The defaults are within range, so the check of the units below can be skipped.
        LoadDefaults();
        return;
    }
    // The screens index their unit lists with these; a damaged word must not
    // reach them.
    for (ULONG* units : {mInputUnits, mMixUnits, mPFLUnits}) {
        // The whole ULONG is compared before anything narrows it. A stored 256 is caught here,
        // while ByteValue would cut it down to 0 and report it as milliseconds. The mute flags
        // need no such check, since they are read as zero or not zero.
        if (*units > eDelayUnitsSamples) {
            QZ_ERROR("Stored delay units out of range = %u", unsigned(*units));
            *units = eDelayUnitsMilliseconds;
        }
    }
}

cDelaySettings::~cDelaySettings()
{
    Unregister();
}

// Sends a one-byte setting to the linked objects. The connection and destination are set to
// invalid each time because UpdateNewObject uses the same mSystemMessage for addressed replies,
// and the address of the last one could still be in it.
void cDelaySettings::Inform(UWORD method, UBYTE value)
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mSystemMessage);
}

void cDelaySettings::InformTemperature()
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_DELAY_SETTINGS_TEMPERATURE;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(*mTemperature, 0);
    InformOtherObjects(mSystemMessage);
}

// Gives UpdateNewObject, GetStatus and SetStatus one common way to read the six one-byte settings
// by method number. Units are stored as a ULONG and narrowed here. The temperature needs two bytes
// and is not handled; its number would give 0.
UBYTE cDelaySettings::ByteValue(UWORD method) const
{
    switch (method) {
    case M_DELAY_SETTINGS_INPUT_UNITS: return UBYTE(*mInputUnits);
    case M_DELAY_SETTINGS_INPUT_MUTE_ON_DELAY_CHANGE: return BoolToUBYTE(*mInputMute != 0);
    case M_DELAY_SETTINGS_MIX_UNITS: return UBYTE(*mMixUnits);
    case M_DELAY_SETTINGS_MIX_MUTE_ON_DELAY_CHANGE: return BoolToUBYTE(*mMixMute != 0);
    case M_DELAY_SETTINGS_PFL_UNITS: return UBYTE(*mPFLUnits);
    case M_DELAY_SETTINGS_PFL_MUTE_ON_DELAY_CHANGE: return BoolToUBYTE(*mPFLMute != 0);
    default: return 0;
    }
}

// Like the other setters, this one reports the value even if it is the same as before, so a caller
// can use it to bring the linked objects up to date.
void cDelaySettings::SetInputUnits(UBYTE units)
{
    *mInputUnits = units;
    Inform(M_DELAY_SETTINGS_INPUT_UNITS, units);
}

void cDelaySettings::SetInputMuteOnDelayChange(bool mute)
{
    *mInputMute = BoolToUBYTE(mute);
    Inform(M_DELAY_SETTINGS_INPUT_MUTE_ON_DELAY_CHANGE, *mInputMute);
}

void cDelaySettings::SetMixUnits(UBYTE units)
{
    *mMixUnits = units;
    Inform(M_DELAY_SETTINGS_MIX_UNITS, units);
}

void cDelaySettings::SetMixMuteOnDelayChange(bool mute)
{
    *mMixMute = BoolToUBYTE(mute);
    Inform(M_DELAY_SETTINGS_MIX_MUTE_ON_DELAY_CHANGE, *mMixMute);
}

void cDelaySettings::SetPFLUnits(UBYTE units)
{
    *mPFLUnits = units;
    Inform(M_DELAY_SETTINGS_PFL_UNITS, units);
}

void cDelaySettings::SetPFLMuteOnDelayChange(bool mute)
{
    *mPFLMute = BoolToUBYTE(mute);
    Inform(M_DELAY_SETTINGS_PFL_MUTE_ON_DELAY_CHANGE, *mPFLMute);
}

void cDelaySettings::SetTemperature(UWORD temperature)
{
    *mTemperature = temperature;
    InformTemperature();
}

// Goes through the setters, so loading the defaults sends seven reports, one for each setting.
// This also happens when the constructor finds bad guards.
void cDelaySettings::LoadDefaults()
{
    SetInputUnits(eDelayUnitsMilliseconds);
    SetInputMuteOnDelayChange(false);
    SetMixUnits(eDelayUnitsMilliseconds);
    SetMixMuteOnDelayChange(false);
    SetPFLUnits(eDelayUnitsMilliseconds);
    SetPFLMuteOnDelayChange(false);
    SetTemperature(kDefaultTemperature);
}

void cDelaySettings::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_DELAY_SETTINGS_INPUT_UNITS:
    case M_DELAY_SETTINGS_MIX_UNITS:
    case M_DELAY_SETTINGS_PFL_UNITS: {
        if (!message.RequireLength(1, mObjectName))
            return;
        const UBYTE units = message.GetDataBufferUBYTE(0);
        // The three unit messages differ just in the field they write, so the method number picks
        // the pointer. The received message itself is then passed on, not one built by Inform.
        ULONG* field = method == M_DELAY_SETTINGS_INPUT_UNITS ? mInputUnits
                       : method == M_DELAY_SETTINGS_MIX_UNITS ? mMixUnits
                                                                : mPFLUnits;
        *field = units;
        InformOtherObjects(message);
        break;
    }
    case M_DELAY_SETTINGS_INPUT_MUTE_ON_DELAY_CHANGE:
    case M_DELAY_SETTINGS_MIX_MUTE_ON_DELAY_CHANGE:
    case M_DELAY_SETTINGS_PFL_MUTE_ON_DELAY_CHANGE: {
        if (!message.RequireLength(1, mObjectName))
            return;
        UBYTE* field = method == M_DELAY_SETTINGS_INPUT_MUTE_ON_DELAY_CHANGE ? mInputMute
                       : method == M_DELAY_SETTINGS_MIX_MUTE_ON_DELAY_CHANGE ? mMixMute
                                                                               : mPFLMute;
        *field = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    }
    case M_DELAY_SETTINGS_TEMPERATURE:
        if (!message.RequireLength(2, mObjectName))
            return;
        *mTemperature = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE:
    // Both forms of the set message are applied alike, as this class keeps no recall filter that
    // could hold one of them back.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDelaySettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                     UWORD sourceMethod)
{
    // The temperature is two bytes long and is answered apart from the rest. The range test after
    // it covers 0x1000 to 0x1005, which works because the temperature, 0x1006, comes straight
    // after the last one-byte setting. A new method placed between them would also need a case in
    // ByteValue.
    if (sourceMethod == M_DELAY_SETTINGS_TEMPERATURE) {
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(*mTemperature, 0);
    } else if (sourceMethod >= M_DELAY_SETTINGS_INPUT_UNITS && sourceMethod < M_DELAY_SETTINGS_TEMPERATURE) {
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(ByteValue(sourceMethod), 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}

void cDelaySettings::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    // A setting's place in the block is 1 plus its distance from the first method: the PFL units,
    // 0x1004, go to byte 5. The six values fill bytes 1 to 6 behind the version, and the
    // temperature takes bytes 7 and 8, which makes 9 in all.
    for (UWORD method = M_DELAY_SETTINGS_INPUT_UNITS; method < M_DELAY_SETTINGS_TEMPERATURE; ++method)
        mSystemMessage.SetDataBufferUBYTE(ByteValue(method), 1 + (method - M_DELAY_SETTINGS_INPUT_UNITS));
    mSystemMessage.SetDataBufferUWORD(*mTemperature, 7);
    ReplyWithSystemMessage(request);
}

void cDelaySettings::SetStatus(const cQZNetMessage& message)
{
    // The lowest and highest accepted version are the same here, so a block has to carry the
    // version that GetStatus writes.
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Mismatched version numbers", mObjectName))
        return;
    // Every value is stored and reported, changed or not, in method order.
    for (UWORD method = M_DELAY_SETTINGS_INPUT_UNITS; method < M_DELAY_SETTINGS_TEMPERATURE; ++method) {
        const UBYTE value = message.GetDataBufferUBYTE(1 + (method - M_DELAY_SETTINGS_INPUT_UNITS));
        // Units have even distances from the first method and mute flags odd ones. The mix mute is
        // 0x1003, so 3 % 2 = 1 marks it as a flag, and any value but zero counts as on.
        const bool isUnits = (method - M_DELAY_SETTINGS_INPUT_UNITS) % 2 == 0;
        UBYTE wanted = isUnits ? value : BoolToUBYTE(value != 0);
        if (isUnits && value > 3) {
            // The units index a table of four; keep what is stored.
            QZ_ERROR("Delay units %d out of range in \"%s\"", value, mObjectName);
            // One bad unit does not reject the block. With a value of 4, the stored unit is
            // written back and reported, and the loop goes on to the next setting.
            wanted = ByteValue(method);
        }
        switch (method) {
        case M_DELAY_SETTINGS_INPUT_UNITS: SetInputUnits(wanted); break;
        case M_DELAY_SETTINGS_INPUT_MUTE_ON_DELAY_CHANGE: SetInputMuteOnDelayChange(wanted != 0); break;
        case M_DELAY_SETTINGS_MIX_UNITS: SetMixUnits(wanted); break;
        case M_DELAY_SETTINGS_MIX_MUTE_ON_DELAY_CHANGE: SetMixMuteOnDelayChange(wanted != 0); break;
        case M_DELAY_SETTINGS_PFL_UNITS: SetPFLUnits(wanted); break;
        // The loop ends before the temperature, so the PFL mute is the one method left for this
        // case.
        default: SetPFLMuteOnDelayChange(wanted != 0); break;
        }
    }
    SetTemperature(message.GetDataBufferUWORD(7));
}
