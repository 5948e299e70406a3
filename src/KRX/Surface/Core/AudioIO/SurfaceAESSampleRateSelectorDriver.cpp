/*
 * Keeps the surface's AES rate and two input converter flags in non-volatile storage, serves them
 * as a net object and turns the rate into a byte for the board. A rate reaches SetRate by a
 * single-value message or a whole status; it is written through the storage pointer and handed to
 * the driver, which holds the converted byte until the next USBSetup reports it. The two flags are
 * only stored and announced, and never reach the driver. The driver owns the selector, while the
 * selector calls back into the driver, even from its own constructor.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceAESSampleRateSelectorDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/NetObjects/StoreMethods.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KTS-Standards/ValueEncodings.h"

namespace SurfaceAESSampleRateSelector {
// Indexed by rate code, in descending order: rate 0 gives 2 and the default rate 2 gives 0. The
// array size is also the range limit in ConfigByte.
constexpr UBYTE kConfigBytes[] = {2, 1, 0};
} // namespace SurfaceAESSampleRateSelector

cSurfaceAESSampleRateSelector::cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage,
                                                             cSurfaceAESSampleRateSelectorDriver* driver)
    : cNetObject(kName, 3, false, false), mDriver(driver)
{
    // The guards are allocated first and last, so they bracket the three values between them.
    mHeadGuard = storage.Allocate<UWORD>();
    mRate = storage.Allocate<ULONG>();
    mInput910SRC = storage.Allocate<UBYTE>();
    mInput1112SRC = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    // If the guards don't match, the block holds no usable values and all three are set to
    // defaults.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kSurfaceAESSampleRateSelector)) {
        *mRate = kDefaultRate;
        *mInput910SRC = 1;
        *mInput1112SRC = 1;
        // Written after the defaults, so that matching guards stand for values already filled in.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard,
                                                   StorageGuards::kSurfaceAESSampleRateSelector);
    }
    // Queues the stored rate at start-up, so the board's byte doesn't wait for the first change.
    if (mDriver)
        mDriver->SetAESSampleRateConfigByte(*mRate);
}

cSurfaceAESSampleRateSelector::~cSurfaceAESSampleRateSelector()
{
    Unregister();
}

void cSurfaceAESSampleRateSelector::SetRate(UBYTE rate)
{
    *mRate = rate;
    if (mDriver)
        mDriver->SetAESSampleRateConfigByte(rate);
}

void cSurfaceAESSampleRateSelector::EntrypointMessage(cQZNetMessage& message)
{
    // RouteStatus has first refusal; once it returns true the message is finished and the switch
    // must not see it.
    if (StoreMethods::RouteStatus(*this, message))
        return;
    switch (message.mMethod) {
    case kSampleRate:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetRate(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    // Both flags share one path: FlagOf picks the stored byte by method number, and the payload is
    // reduced to a plain on or off before it is stored.
    case kInput910SRC:
    case kInput1112SRC:
        if (!message.RequireLength(1, mObjectName))
            return;
        *FlagOf(message.mMethod) = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// The reply holds the version, the rate and the two flags in method order; SetStatus reads them
// back at the same offsets.
void cSurfaceAESSampleRateSelector::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mRate), 1);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mInput910SRC != 0), 2);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mInput1112SRC != 0), 3);
    ReplyWithSystemMessage(request);
}

void cSurfaceAESSampleRateSelector::SetStatus(const cQZNetMessage& message)
{
    // The version byte must be there before it can be read; the full length depends on it and is
    // checked below.
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != kStatusVersion && version != kRateOnlyStatusVersion) {
        QZ_ERROR("cSurfaceAESSampleRateSelector - Mismatch version numbers");
        return;
    }
    if (!message.RequireLength(version == kStatusVersion ? kStatusLength : 2, mObjectName))
        return;
    const UBYTE rate = message.GetDataBufferUBYTE(1);
    // Only a value that differs is applied and announced, so repeating the same status causes no
    // messages and no new board byte.
    if (rate != *mRate) {
        SetRate(rate);
        InformOtherObjects(OwnMessage::Byte(mInformMessage, kSampleRate, rate));
    }
    // The older version carries the rate alone, so the stored flags stay as they are.
    if (version != kStatusVersion)
        return;
    for (UWORD method : {kInput910SRC, kInput1112SRC}) {
        // The offset follows from the method number: 0x1002 - 0x1001 = 1, so the second flag is
        // read from byte 3.
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(2 + (method - kInput910SRC)));
        if (on == (*FlagOf(method) != 0))
            continue;
        *FlagOf(method) = BoolToUBYTE(on);
        InformOtherObjects(OwnMessage::Byte(mInformMessage, method, BoolToUBYTE(on)));
    }
}

void cSurfaceAESSampleRateSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    UBYTE value;
    switch (sourceMethod) {
    case kSampleRate:
        value = UBYTE(*mRate);
        break;
    case kInput910SRC:
    case kInput1112SRC:
        value = BoolToUBYTE(*FlagOf(sourceMethod) != 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, value);
    SendSystemMessage();
}

cSurfaceAESSampleRateSelectorDriver::cSurfaceAESSampleRateSelectorDriver(cUSBManager* manager,
                                                                         cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager), mConfigPending(false), mConfigByte(0), mSelector(nullptr)
{
    // The selector's constructor already calls SetAESSampleRateConfigByte, so the pending flag and
    // byte must be initialised before this line; afterwards a byte is pending.
    mSelector = new cSurfaceAESSampleRateSelector(storage, this);
    AddDriver(kDriverId, kKickPeriod);
}

cSurfaceAESSampleRateSelectorDriver::~cSurfaceAESSampleRateSelectorDriver()
{
    RemoveDriver();
    delete mSelector;
}

// A code of 3 or more is logged and gives 0, the same byte as rate 2.
UBYTE cSurfaceAESSampleRateSelectorDriver::ConfigByte(ULONG rate)
{
    if (rate >= sizeof(SurfaceAESSampleRateSelector::kConfigBytes)) {
        QZ_ERROR("Unhandled eAESSampleRate");
        return 0;
    }
    return SurfaceAESSampleRateSelector::kConfigBytes[rate];
}

void cSurfaceAESSampleRateSelectorDriver::SetAESSampleRateConfigByte(ULONG rate)
{
    mConfigByte = ConfigByte(rate);
    mConfigPending = true;
}

// Returns true once per pending byte; several changes between two calls collapse into the last
// one.
bool cSurfaceAESSampleRateSelectorDriver::USBSetup()
{
    if (!mConfigPending)
        return false;
    mConfigPending = false;
    return true;
}
