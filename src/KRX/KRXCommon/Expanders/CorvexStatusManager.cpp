/*
 * Splits the 26-byte device records of an expander link into one-byte parameters and keeps their
 * latest values for both ports. A record is compared field by field with the stored state, and
 * differences are stored and then sent to linked objects. Connection and card changes also pass
 * through ChangeWrapped, so the application hears of them before and after. Parameters can be
 * written singly as well, through EntrypointMessage. ParameterValue maps method numbers to stored
 * values for both change messages and replies to new links.
 */
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusApplication.h"
#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

cCorvexStatusManager::cCorvexStatusManager(cCorvexStatusApplication* application, const char* name)
    : cNetObject(name, kNumberOfParameters, false, false), mApplication(application)
{
}

cCorvexStatusManager::~cCorvexStatusManager()
{
    Unregister();
}

void cCorvexStatusManager::CreateAssignments(const char* netObjectName)
{
    // 4117 is the number cCorvexNetObject uses for its first device record, so the two must stay
    // in step. For port 1 this links its 4118 to 4097 here.
    for (UBYTE port = 0; port < CorvexLayout::kPorts; ++port)
        CreateAssignmentsUtility(netObjectName, UWORD(4117 + port), mObjectName, UWORD(kDeviceRecord + port), false,
                                 0, 1);
}

// During the first call the application still reads the old value, during the second the new one,
// so it can undo what depended on the old state. An equal value causes no calls. The network isn't
// informed here: the true result tells the caller that something changed.
template <typename tField, typename tValue>
bool cCorvexStatusManager::ChangeWrapped(UBYTE port, tField& field, tValue value)
{
    if (field == value)
        return false;
    if (mApplication)
        mApplication->CorvexDeviceStatusChanging(this, port);
    field = value;
    if (mApplication)
        mApplication->CorvexDeviceStatusChanged(this, port);
    return true;
}

void cCorvexStatusManager::DeviceStatusMessageRecieved(UBYTE port, const cQZNetMessage& record)
{
    // A record shorter than its layout is refused whole: half a record would
    // disconnect an expander or drop its cards.
    if (port >= CorvexLayout::kPorts || !record.RequireLength(kRecordLength, mObjectName))
        return;
    sCorvexDeviceStatus& s = mStatus[port];
    // The connection is handled first, so the application's calls for it still see the previous
    // board and cards. Card changes follow at the end with calls of their own.
    if (ChangeWrapped(port, s.mConnected, record.GetDataBufferUBYTE(9) != 0))
        InformPresentChanged(port);
    const UBYTE board = record.GetDataBufferUBYTE(10);
    // An unconnected expander's record carries 255, which equals the initial board id, so at
    // startup it causes no message.
    if (board != s.mBoardId) {
        s.mBoardId = board;
        InformBoardIdChanged(port);
    }
    const SLONG update = record.GetDataBufferUBYTE(14);
    if (update != s.mUpdateState) {
        s.mUpdateState = update;
        InformUpdateStateChanged(port);
    }
    bool* flags[3] = {&s.mLocked, &s.mPSU1Good, &s.mPSU2Good};
    for (int i = 0; i < 3; ++i) {
        const bool value = record.GetDataBufferUBYTE(15 + i) != 0;
        if (value == *flags[i])
            continue;
        *flags[i] = value;
        // Each parameter takes two numbers, one per port: i = 2 on port 1 gives 4104 + 4 + 1 =
        // 4109, the second supply of port 1. The order of the array must therefore follow the
        // method numbers.
        InformParameter(UWORD(kLocked + 2 * i + port));
    }
    UBYTE* links[2] = {&s.mLinkA, &s.mLinkB};
    for (int i = 0; i < 2; ++i) {
        // Reduced to 0 or 1 before comparing, so that two different nonzero bytes don't count as a
        // change.
        const UBYTE value = record.GetDataBufferUBYTE(18 + i) != 0 ? 1 : 0;
        if (value == *links[i])
            continue;
        *links[i] = value;
        InformParameter(UWORD(kLinkA + 2 * i + port));
    }
    // Each differing slot is stored and wrapped separately, and all four cards of the port are
    // sent after it. If slots 0 and 2 change, slot 2 goes out first with its old type, then with
    // the new one.
    for (int slot = 0; slot < CorvexLayout::kSlotsPerDevice; ++slot)
        if (ChangeWrapped(port, s.mCardType[slot], record.GetDataBufferUBYTE(22 + slot)))
            InformIOCardsChanged(port);
}

bool cCorvexStatusManager::IsDeviceConnected(UBYTE port) const
{
    return port < CorvexLayout::kPorts && mStatus[port].mConnected;
}

UBYTE cCorvexStatusManager::GetCardType(UBYTE port, UBYTE slot) const
{
    // A port or slot out of range reads as an empty slot, which lets the card tests below work
    // without range checks of their own.
    if (port >= CorvexLayout::kPorts || slot >= CorvexLayout::kSlotsPerDevice)
        return eCorvexCardNotFitted;
    return mStatus[port].mCardType[slot];
}

bool cCorvexStatusManager::IsAnalogueInputCard(UBYTE port, UBYTE slot) const
{
    const UBYTE type = GetCardType(port, slot);
    return type == eCorvexCardMicIn || type == eCorvexCardMicInQev;
}

bool cCorvexStatusManager::IsDigitalInputCard(UBYTE port, UBYTE slot) const
{
    return GetCardType(port, slot) == eCorvexCardDigitalIn;
}

bool cCorvexStatusManager::IsCardFitted(UBYTE port, UBYTE slot) const
{
    // A type number outside the known card types also counts as fitted.
    return GetCardType(port, slot) != eCorvexCardNotFitted;
}

bool cCorvexStatusManager::UpdateDevicePresent(UBYTE port, bool present)
{
    // The range test must come first, as it guards the array access. False means either a bad port
    // or no change; informing linked objects is left to the caller.
    return port < CorvexLayout::kPorts && ChangeWrapped(port, mStatus[port].mConnected, present);
}

bool cCorvexStatusManager::UpdateIOCard(UBYTE port, UBYTE slot, UBYTE type)
{
    if (port >= CorvexLayout::kPorts || slot >= CorvexLayout::kSlotsPerDevice)
        return false;
    return ChangeWrapped(port, mStatus[port].mCardType[slot], type);
}

// Leaves value untouched when it returns false.
bool cCorvexStatusManager::ParameterValue(UWORD method, UBYTE& value) const
{
    if (method < kConnected || method >= kCardType + CorvexLayout::kCardBlocks)
        return false;
    if (method >= kCardType) {
        // Cards are numbered four to a port, so 4119 gives index 5: port 1, slot 1.
        const int index = method - kCardType;
        value = mStatus[index / 4].mCardType[index % 4];
        return true;
    }
    // Below the cards, numbers come in pairs starting at an even one. For 4109 the remainder is 1,
    // so port 1 is read, and subtracting it leaves 4108, the case for the second supply.
    const sCorvexDeviceStatus& s = mStatus[(method - kConnected) % 2];
    switch (method - (method - kConnected) % 2) {
    case kConnected: value = s.mConnected ? 1 : 0; return true;
    case kBoardId: value = s.mBoardId; return true;
    case kUpdateState: value = UBYTE(s.mUpdateState); return true;
    case kLocked: value = s.mLocked ? 1 : 0; return true;
    case kPSU1Good: value = s.mPSU1Good ? 1 : 0; return true;
    case kPSU2Good: value = s.mPSU2Good ? 1 : 0; return true;
    case kLinkA: value = s.mLinkA; return true;
    case kLinkB: value = s.mLinkB; return true;
    default: return false;
    }
}

// Sends what is stored at this moment, so a new value must be stored before the call.
void cCorvexStatusManager::InformParameter(UWORD method)
{
    UBYTE value = 0;
    if (ParameterValue(method, value))
        InformOtherObjects(OwnMessage::Byte(mInformMessage, method, value));
}

// These helpers expect port 0 or 1: with 2, kConnected + 2 would already be the board id of port
// 0. InformIOCardsChanged wraps its port instead.
void cCorvexStatusManager::InformPresentChanged(UBYTE port) { InformParameter(UWORD(kConnected + port)); }
void cCorvexStatusManager::InformBoardIdChanged(UBYTE port) { InformParameter(UWORD(kBoardId + port)); }
void cCorvexStatusManager::InformUpdateStateChanged(UBYTE port) { InformParameter(UWORD(kUpdateState + port)); }
void cCorvexStatusManager::InformLockedChanged(UBYTE port) { InformParameter(UWORD(kLocked + port)); }
void cCorvexStatusManager::InformPSU1GoodChanged(UBYTE port) { InformParameter(UWORD(kPSU1Good + port)); }
void cCorvexStatusManager::InformPSU2GoodChanged(UBYTE port) { InformParameter(UWORD(kPSU2Good + port)); }
void cCorvexStatusManager::InformLinkAChanged(UBYTE port) { InformParameter(UWORD(kLinkA + port)); }
void cCorvexStatusManager::InformLinkBChanged(UBYTE port) { InformParameter(UWORD(kLinkB + port)); }

void cCorvexStatusManager::InformIOCardsChanged(UBYTE port)
{
    for (int slot = 0; slot < CorvexLayout::kSlotsPerDevice; ++slot)
        InformParameter(UWORD(kCardType + 4 * (port % CorvexLayout::kPorts) + slot));
}

void cCorvexStatusManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Records are split up and not passed on; linked objects get the single parameters that
    // changed.
    if (method == kDeviceRecord || method == kDeviceRecord + 1) {
        DeviceStatusMessageRecieved(UBYTE(method - kDeviceRecord), message);
        return;
    }
    if (method < kConnected || method >= kCardType + CorvexLayout::kCardBlocks) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The length is checked before the byte is read, and a refused message changes nothing.
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (method >= kCardType) {
        const int index = method - kCardType;
        // Card and connection writes use the Update methods so that the application gets its two
        // calls; the other parameters are stored directly.
        UpdateIOCard(UBYTE(index / 4), UBYTE(index % 4), value);
    } else {
        const UBYTE port = UBYTE((method - kConnected) % 2);
        sCorvexDeviceStatus& s = mStatus[port];
        // Taking the port off leaves the even base number: 4113 becomes 4112 with port 1.
        switch (method - port) {
        case kConnected: UpdateDevicePresent(port, value != 0); break;
        case kBoardId: s.mBoardId = value; break;
        case kUpdateState: s.mUpdateState = value; break;
        case kLocked: s.mLocked = value != 0; break;
        case kPSU1Good: s.mPSU1Good = value != 0; break;
        case kPSU2Good: s.mPSU2Good = value != 0; break;
        case kLinkA: s.mLinkA = value != 0 ? 1 : 0; break;
        case kLinkB: s.mLinkB = value != 0 ? 1 : 0; break;
        default: break;
        }
    }
    // A single write is passed on even if the value was already stored, unlike a record, which
    // informs about differences.
    InformOtherObjects(message);
}

void cCorvexStatusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    UBYTE value = 0;
    // The record numbers 4096 and 4097 have no one-byte value, so requests for them go to the base
    // class too.
    if (!ParameterValue(sourceMethod, value)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, value);
    SendSystemMessage();
}
