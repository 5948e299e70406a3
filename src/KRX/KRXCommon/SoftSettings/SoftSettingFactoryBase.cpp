/*
 * Turns function codes, messages and storage records into setting objects made with new, which the
 * caller owns. The readers first have CreateBlankSoftSetting build the class that the code calls
 * for, then let that object read its own bytes. Because that call is virtual, the classes a
 * derived factory adds are reached from the readers here as well. A code that no class serves
 * still gives an object, so the readers recognise it by comparing functions or by looking at the
 * class built.
 */
#include "KRX/KRXCommon/SoftSettings/SoftSettingFactoryBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "QZNet/Core/QZNetMessage.h"

namespace SoftSettingFactoryBase {
// The first mute group: the default channel of a mute group key.
const sChannelStripKey kFirstMuteGroup(eDCAChannelStrip, 24);
} // namespace SoftSettingFactoryBase

cSoftSettingFactoryBase::~cSoftSettingFactoryBase() = default;

// Does not give null for an unserved code: the object returned has the function
// eSoftFunctionUnused, which differs from the code asked for, and FromQZNetMessage relies on that
// difference.
cSoftSetting* cSoftSettingFactoryBase::CreateBlankSoftSetting(eSoftFunction function)
{
    const sChannelStripKey channel;
    switch (function) {
    case eSoftFunctionUnused: return new cUnusedSoftSetting(eRGBLEDOff);
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionTalkbackAssign: return new cChannelBasedSoftSetting(function, channel, eRGBLEDGreen);
    case eSoftFunctionPAFL: return new cPAFLSoftSetting(channel, eRGBLEDYellow, 0, false);
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown: return new cLevelSoftSetting(function, channel, 0, 0, eRGBLEDGreen);
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        return new cSendLevelSoftSetting(function, channel, channel, 0, 0, eRGBLEDBlue);
    case eSoftFunctionTapTempo: return new cTapTempoSoftSetting(true, 0, true, eRGBLEDYellow);
    case eSoftFunctionSceneRecall: return new cSceneRecallSoftSetting(0, eRGBLEDGreen);
    case eSoftFunctionCustomMIDI: return new cCustomMIDISoftSetting({}, {}, eRGBLEDRed);
    case eSoftFunctionPAFLClear: return new cPAFLClearSoftSetting(0, false, eRGBLEDYellow);
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        return new cChannelBasedSoftSetting(function, SoftSettingFactoryBase::kFirstMuteGroup, eRGBLEDGreen);
    default:
        QZ_ERROR("Unknown Softkey function: %d", static_cast<int>(function));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
}

cSoftSetting* cSoftSettingFactoryBase::FromQZNetMessage(cQZNetMessage& message)
{
    UWORD position = 0;
    return FromQZNetMessage(message, position);
}

cSoftSetting* cSoftSettingFactoryBase::FromQZNetMessage(cQZNetMessage& message, UWORD& position, bool* readWhole)
{
    // Cleared first, so that both null returns below leave it false.
    if (readWhole)
        *readWhole = false;
    if (position >= message.GetLength()) {
        QZ_ERROR("Soft setting refused: no function code at %d of a message of %d bytes", position,
                 message.GetLength());
        return nullptr;
    }
    // The code is only looked at here; position stays put because UnpackMessage starts from the
    // same byte.
    const UBYTE code = message.GetDataBufferUBYTE(position);
    cSoftSetting* setting = CreateBlankSoftSetting(static_cast<eSoftFunction>(code));
    // Must be compared before UnpackMessage, which keeps the code it reads as the setting's
    // function: afterwards an unknown code would look served.
    const bool known = setting->GetFunction() == static_cast<eSoftFunction>(code);
    const UWORD start = position;
    const cSoftSetting::eReadResult result = setting->UnpackMessage(message, position);
    if (result == cSoftSetting::eReadTruncated) {
        QZ_ERROR("Soft setting refused: function %d needs more than the %d bytes left", code,
                 message.GetLength() - start);
        delete setting;
        position = start;
        return nullptr;
    }
    // An unknown function can also read as complete, since it takes just the four bytes of an
    // unassigned key, so both conditions are needed.
    if (readWhole)
        *readWhole = known && result == cSoftSetting::eReadComplete;
    return setting;
}

bool cSoftSettingFactoryBase::FromQZNetMessageBlock(cQZNetMessage& message, UWORD& position, UWORD count,
                                                    std::vector<std::unique_ptr<cSoftSetting>>& settings)
{
    // A position past the end counts as 0 bytes left rather than a negative number.
    const int left = position <= message.GetLength() ? message.GetLength() - position : 0;
    // With 39 bytes left, a count of 10 needs at least 40 and is refused here, before any memory
    // is reserved for it. A count of 0 passes and ends with an empty list.
    if (static_cast<int>(count) * cSoftSetting::kMinimumMessageSize > left) {
        QZ_ERROR("Soft setting block refused: %d settings cannot fit in %d bytes", count, left);
        return false;
    }
    // Settings and cursor are kept locally and handed over only after the last one has been read,
    // so a refusal halfway changes nothing for the caller and frees what was read.
    std::vector<std::unique_ptr<cSoftSetting>> read;
    read.reserve(count);
    UWORD cursor = position;
    for (UWORD i = 0; i < count; ++i) {
        bool whole = false;
        std::unique_ptr<cSoftSetting> setting(FromQZNetMessage(message, cursor, &whole));
        if (!setting || !whole) {
            QZ_ERROR("Soft setting block refused: setting %d of %d cannot be read", i + 1, count);
            return false;
        }
        read.push_back(std::move(setting));
    }
    position = cursor;
    settings = std::move(read);
    return true;
}

// Byte 0 of the record picks the class. The record must be kRecordSize bytes long, and a setting
// is returned even when its read stops early.
cSoftSetting* cSoftSettingFactoryBase::FromBBSRAM(UBYTE* record)
{
    cSoftSetting* setting = CreateBlankSoftSetting(static_cast<eSoftFunction>(record[0]));
    UWORD position = 0;
    setting->ReadFromBBSRAM(record, position, cSoftSetting::kRecordSize);
    return setting;
}

cSoftSetting* cSoftSettingFactoryBase::FromStoredRecord(UBYTE* record, const char* owner, int slot)
{
    cSoftSetting* setting = FromBBSRAM(record);
    const eSoftFunction function = setting->GetFunction();
    // An unknown code leaves a cUnusedSoftSetting that carries a function other than
    // eSoftFunctionUnused. The class has to be tested because the function alone looks like that
    // of an ordinary key.
    if (function != eSoftFunctionUnused && dynamic_cast<const cUnusedSoftSetting*>(setting)) {
        QZ_ERROR("\"%s\": the record of slot %d holds the unknown function %d: the key is unassigned", owner, slot,
                 static_cast<int>(function));
        delete setting;
        setting = new cUnusedSoftSetting(eRGBLEDOff);
    }
    return setting;
}
