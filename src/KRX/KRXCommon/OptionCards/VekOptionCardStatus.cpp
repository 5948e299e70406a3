/*
 * Sits between the network and the card's driver. A changed setting arrives in EntrypointMessage
 * or SetStatus, a setter writes it to storage and hands it to the driver, and the other net
 * objects are told afterwards. The driver may be null: settings are then still stored and
 * answered, and the driver calls are skipped. The MAC address is not stored here; the driver keeps
 * it. Notices are built in mInformMessage and answers in mSystemMessage, two reused buffers, so
 * each message must be sent before the next is filled in.
 */
#include "KRX/KRXCommon/OptionCards/VekOptionCardStatus.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/NetObjects/StoreMethods.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KTS-Standards/ValueEncodings.h"

cVekOptionCardStatus::cVekOptionCardStatus(cNonVolatileStorageManager& storage, const char* name,
                                           cVekOptionCardDriver* driver)
    : cNetObject(name, kNumberOfParameters, true, false), mDriver(driver), mTicks(0), mRecallFilter(false)
{
    // The settings live in the storage and this object holds pointers to them. The guard words are
    // allocated first and last, around the three settings, and are checked as a pair.
    mHeadGuard = storage.Allocate<UWORD>();
    mDefaultRXPort = storage.Allocate<UBYTE>();
    mRedundancy = storage.Allocate<UBYTE>();
    mRoutingMode = storage.Allocate<ULONG>();
    mTailGuard = storage.Allocate<UWORD>();
    // Wrong guards mean that the storage holds no settings of this object yet, so port 0,
    // redundancy on and link 1 routing are filled in.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kVekOptionCardStatus)) {
        *mDefaultRXPort = 0;
        *mRedundancy = 1;
        *mRoutingMode = eVekRoutingLink1;
        // The guards are written after the defaults, so that matching guards vouch for values that
        // are already in place.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kVekOptionCardStatus);
    }
    // The driver gets the port and redundancy on every construction, whether they were found in
    // storage or have just been set to defaults.
    if (mDriver) {
        mDriver->SetDefaultRXPort(*mDefaultRXPort != 0);
        mDriver->SetEnableRedundant(*mRedundancy != 0);
    }
    // DriveRouting tests the driver itself, so it can stand outside the check above.
    DriveRouting();
}

cVekOptionCardStatus::~cVekOptionCardStatus()
{
    Unregister();
}

// Works from the stored mode and takes no argument, so a caller must write *mRoutingMode first.
void cVekOptionCardStatus::DriveRouting()
{
    switch (*mRoutingMode) {
    case eVekRoutingLink1:
        if (mDriver)
            mDriver->SetInputRouting(0);
        return;
    case eVekRoutingSplit:
        if (mDriver)
            mDriver->SetInputRouting(cVekOptionCardDriver::kSplitRouting);
        return;
    default:
        QZ_ERROR("Invalid Input Routing Mode: %d", int(*mRoutingMode));
        return;
    }
}

bool cVekOptionCardStatus::SetInputRoutingMode(ULONG mode)
{
    // The mode is unsigned, so one upper bound is enough: 0 and 1 pass, 2 is refused before it
    // reaches the storage.
    if (mode > eVekRoutingSplit) {
        QZ_ERROR("Invalid Input Routing Mode: %d", int(mode));
        return false;
    }
    *mRoutingMode = mode;
    DriveRouting();
    return true;
}

// Any byte other than 0 counts as port 1, so a sent 5 has the same effect as a sent 1.
void cVekOptionCardStatus::SetDefaultRXPort(UBYTE port)
{
    *mDefaultRXPort = BoolToUBYTE(port != 0);
    if (mDriver)
        mDriver->SetDefaultRXPort(*mDefaultRXPort != 0);
}

void cVekOptionCardStatus::SetEnableRedundant(UBYTE on)
{
    *mRedundancy = BoolToUBYTE(on != 0);
    if (mDriver)
        mDriver->SetEnableRedundant(*mRedundancy != 0);
}

void cVekOptionCardStatus::SetMAC(const cVekOptionCardDriver::sVekMAC& mac)
{
    if (mDriver)
        mDriver->SetMAC(mac);
}

// Tells the other objects about an address and leaves the driver alone; SetMAC is the way to
// change the address on the card.
void cVekOptionCardStatus::DistributeNewMAC(const cVekOptionCardDriver::sVekMAC& mac)
{
    InformOtherObjects(OwnMessage::Value(mInformMessage, kMACAddress, mac.mBytes, sizeof(mac.mBytes)));
}

void cVekOptionCardStatus::EntrypointMessage(cQZNetMessage& message)
{
    // Recall handling gets the message first, with the current filter flag. When it answers true
    // the message has been dealt with and must not reach the switch.
    if (StoreMethods::RouteRecall(*this, message, mRecallFilter))
        return;
    switch (message.mMethod) {
    case kDefaultRXPort:
    case kRedundancy:
    case kRoutingMode:
        // The three settings share this check because each carries its value in byte 0, which may
        // be read once the length is known.
        if (!message.RequireLength(1, mObjectName))
            return;
        if (message.mMethod == kDefaultRXPort)
            SetDefaultRXPort(message.GetDataBufferUBYTE(0));
        else if (message.mMethod == kRedundancy)
            SetEnableRedundant(message.GetDataBufferUBYTE(0));
        else
            SetInputRoutingMode(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    // A status report changes nothing in this object; it is just passed on.
    case kCardStatus:
        InformOtherObjects(message);
        return;
    case kMACAddress: {
        if (!message.RequireLength(6, mObjectName))
            return;
        cVekOptionCardDriver::sVekMAC mac;
        for (int i = 0; i < 6; ++i)
            mac.mBytes[i] = message.GetDataBufferUBYTE(i);
        SetMAC(mac);
        InformOtherObjects(message);
        return;
    }
    default:
        // The settings have no defaults to copy: method 12 falls through too.
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cVekOptionCardStatus::ActionTick()
{
    // The test comes before the increment, and the counter goes on to 1 in the reporting call. The
    // first report therefore comes on the 26th call, and later ones every 25 calls.
    if (mTicks == kReportTicks) {
        mTicks = 0;
        // GetVekStatus does not wait for the card, so a report carries the result of an earlier
        // read. Without a driver all values are 0.
        const cVekOptionCardDriver::sVekStatus status = mDriver ? mDriver->GetVekStatus()
                                                                : cVekOptionCardDriver::sVekStatus();
        // Byte sets up the method with one data byte, and the message is then widened to the full
        // report. The setters take the value first and the offset second: bytes 1 to 4, then 4
        // bytes at 5, 2 at 9 and 4 at 11, which ends at the 15 of kReportLength.
        cQZNetMessage& m = OwnMessage::Byte(mInformMessage, kCardStatus, 1);
        m.SetLength(kReportLength);
        m.SetDataBufferUBYTE(1, 0);
        m.SetDataBufferUBYTE(status.mS1, 1);
        m.SetDataBufferUBYTE(status.mS2, 2);
        m.SetDataBufferUBYTE(status.mS3, 3);
        m.SetDataBufferUBYTE(status.mS4, 4);
        m.SetDataBufferULONG(status.mV1, 5);
        m.SetDataBufferUWORD(status.mV2, 9);
        m.SetDataBufferULONG(status.mV3, 11);
        InformOtherObjects(m);
    }
    ++mTicks;
}

// Answers one object that asks for a current value: sourceMethod picks the value, and the answer
// is addressed to destinationMethod. A method without a case returns before the send, so no stale
// mSystemMessage goes out.
void cVekOptionCardStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kDefaultRXPort:
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, *mDefaultRXPort);
        break;
    case kRedundancy:
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, *mRedundancy);
        break;
    case kRoutingMode:
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, UBYTE(*mRoutingMode));
        break;
    case kMACAddress: {
        cVekOptionCardDriver::sVekMAC mac;
        // Without a driver there is no address to give, and six 0xFF bytes are answered instead.
        if (mDriver)
            mac = mDriver->GetMAC();
        else
            mac = cVekOptionCardDriver::sVekMAC{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
        // ReplyByte is called for the addressing; SetData then replaces its single 0 byte with the
        // six address bytes.
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, 0);
        mSystemMessage.SetData(mac.mBytes, sizeof(mac.mBytes));
        break;
    }
    default:
        QZ_ERROR("No matching method at this level.");
        return;
    }
    SendSystemMessage();
}

// Byte 0 is the version, followed by port, redundancy and routing. SetStatus reads the same
// offsets, so a change of layout must be made in both.
void cVekOptionCardStatus::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mDefaultRXPort != 0), 1);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mRedundancy != 0), 2);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mRoutingMode != 0), 3);
    ReplyWithSystemMessage(request);
}

void cVekOptionCardStatus::SetStatus(const cQZNetMessage& message)
{
    // Version and length are checked before anything is read, so a refused block leaves all
    // settings as they were.
    if (!StoreMethods::AcceptStatus(message, kStatusVersion, kStatusLength, mObjectName))
        return;
    SetDefaultRXPort(message.GetDataBufferUBYTE(1));
    // The notice carries the stored value rather than the received byte, so the other objects hear
    // what was really set.
    InformOtherObjects(OwnMessage::Byte(mInformMessage, kDefaultRXPort, *mDefaultRXPort));
    SetEnableRedundant(message.GetDataBufferUBYTE(2));
    InformOtherObjects(OwnMessage::Byte(mInformMessage, kRedundancy, *mRedundancy));
    // A mode from a status block is kept even when the card does not know it.
    *mRoutingMode = message.GetDataBufferUBYTE(3);
    // The mode was written directly because SetInputRoutingMode would refuse an unknown one.
    DriveRouting();
    InformOtherObjects(OwnMessage::Byte(mInformMessage, kRoutingMode, UBYTE(*mRoutingMode)));
}
