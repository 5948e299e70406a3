/*
 * Keeps six pages of rotary settings directly in the storage image, with no decoded copy in
 * memory: GetPage decodes a page each time and StorePage encodes it back. A parameter index from 0
 * to 5 picks the page, the first three in the processing area and the rest in the settings area.
 * Pages arrive singly on their own parameters or together in a status block, and both ways end in
 * StorePage. Linked objects get a single page forwarded as it came, all six after a status block
 * or a load of defaults, and the stored page when they first link.
 */
#include "KRX/Surface/SoftControls/SoftRotaryControlManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace SoftRotaryControlManager {
// The fields kept in one byte; the others are 32-bit enumerations.
constexpr bool IsByteField(int field) { return field == 3 || field == 4 || field == 6 || field == 8 || field == 10; }

// Each field occupies four bytes of storage, whatever its width, so field f starts at 4 * f. Byte
// fields use only the first of them and the other three are ignored.
sSoftControlBlock ReadBlock(const UBYTE* storage)
{
    sSoftControlBlock block;
    for (int f = 0; f < sSoftControlBlock::kNumberOfFields; ++f) {
        const UBYTE* field = storage + 4 * f;
        if (IsByteField(f)) {
            block.mFields[f] = field[0];
        } else {
            uint32_t value = 0;
            // Copied bytewise because a byte pointer into the image need not be aligned for a
            // 32-bit read.
            std::memcpy(&value, field, sizeof value);
            // Only the low byte is kept, as a block holds its fields as bytes.
            block.mFields[f] = static_cast<UBYTE>(value);
        }
    }
    return block;
}

// All fields are written as 32-bit values, byte fields too, so their spare bytes become zero.
// ReadBlock finds a byte field in the first byte only if the low byte is stored first, so the pair
// relies on little-endian order.
void WriteBlock(UBYTE* storage, const sSoftControlBlock& block)
{
    for (int f = 0; f < sSoftControlBlock::kNumberOfFields; ++f) {
        const uint32_t value = block.mFields[f];
        std::memcpy(storage + 4 * f, &value, sizeof value);
    }
}

// Sets the type, the follow mode and the three colours; the other fields keep the values a new
// sSoftControlBlock starts with.
sSoftControlBlock DefaultBlock(UBYTE type, UBYTE colour1, UBYTE colour2, UBYTE colour3)
{
    sSoftControlBlock block;
    block.mFields[0] = type;
    block.mFields[1] = eSoftRotaryFollowSel;
    block.mFields[11] = colour1;
    block.mFields[12] = colour2;
    block.mFields[13] = colour3;
    return block;
}
} // namespace SoftRotaryControlManager

cSoftRotaryControlManager::cSoftRotaryControlManager(cNonVolatileStorageManager& storage)
    : cNetObject("Soft Rotaries Control Manager", kNumberOfParameters, false, false), mRecallFilter(false)
{
    const ULONG area = kNumberOfPages * sSoftPage::kStorageSize;
    mSentinelA = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mProcessingPages = static_cast<UBYTE*>(storage.AllocateBBSRAM(area));
    mSettingsPages = static_cast<UBYTE*>(storage.AllocateBBSRAM(area));
    mSentinelB = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinelA, mSentinelB, StorageGuards::kSoftRotaryControlManager)) {
        // The defaults are stored before the guards are written. If this is interrupted, the
        // guards still do not match and the next start loads the defaults again.
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mSentinelA, mSentinelB, StorageGuards::kSoftRotaryControlManager);
    }
}

cSoftRotaryControlManager::~cSoftRotaryControlManager()
{
    Unregister();
}

// Index 4, for example, is page 4 % 3 = 1 of the settings area. The index is not checked here, so
// callers must keep it from 0 to 5.
UBYTE* cSoftRotaryControlManager::PageStorage(int parameterIndex) const
{
    UBYTE* area = parameterIndex < kNumberOfPages ? mProcessingPages : mSettingsPages;
    return area + (parameterIndex % kNumberOfPages) * sSoftPage::kStorageSize;
}

sSoftPage cSoftRotaryControlManager::GetPage(int parameterIndex) const
{
    sSoftPage page;
    // An index out of range yields a freshly constructed page instead of reading outside the two
    // areas.
    if (parameterIndex < 0 || parameterIndex >= kNumberOfParameters)
        return page;
    const UBYTE* storage = PageStorage(parameterIndex);
    page.mUpper = SoftRotaryControlManager::ReadBlock(storage);
    page.mLower = SoftRotaryControlManager::ReadBlock(storage + sSoftControlBlock::kStorageSize);
    return page;
}

// The upper block comes first and the lower directly after it, as GetPage reads them. Nobody is
// told of the change; that is left to the caller.
void cSoftRotaryControlManager::StorePage(int parameterIndex, const sSoftPage& page)
{
    UBYTE* storage = PageStorage(parameterIndex);
    SoftRotaryControlManager::WriteBlock(storage, page.mUpper);
    SoftRotaryControlManager::WriteBlock(storage + sSoftControlBlock::kStorageSize, page.mLower);
}

void cSoftRotaryControlManager::LoadDefaults()
{
    using SoftRotaryControlManager::DefaultBlock;
    // Rows are in parameter order: the first three are the processing pages, the last three the
    // settings pages.
    const sSoftPage defaults[kNumberOfParameters] = {
        {DefaultBlock(eSoftRotaryBlockGateUpper, 6, 3, 1), DefaultBlock(eSoftRotaryBlockCompressorUpper, 6, 2, 1)},
        {DefaultBlock(eSoftRotaryBlockGateUpper, 6, 3, 1), DefaultBlock(eSoftRotaryBlockGateLower, 6, 5, 2)},
        {DefaultBlock(eSoftRotaryBlockCompressorUpper, 6, 2, 1), DefaultBlock(eSoftRotaryBlockCompressorLower, 6, 5, 3)},
        {DefaultBlock(eSoftRotaryBlockNone, 6, 3, 1), DefaultBlock(eSoftRotaryBlockNone, 6, 3, 1)},
        {DefaultBlock(eSoftRotaryBlockNone, 6, 3, 1), DefaultBlock(eSoftRotaryBlockNone, 6, 5, 2)},
        {DefaultBlock(eSoftRotaryBlockNone, 6, 3, 1), DefaultBlock(eSoftRotaryBlockNone, 6, 5, 2)},
    };
    for (int p = 0; p < kNumberOfParameters; ++p)
        StorePage(p, defaults[p]);
    // Linked objects are told only when all six pages are stored.
    InformObjectsOfNewSettings();
}

void cSoftRotaryControlManager::PackSoftControlBlock(cQZNetMessage& message, UWORD& position,
                                                     const sSoftControlBlock& block)
{
    block.Pack(message, position);
}

sSoftControlBlock cSoftRotaryControlManager::UnpackSoftControlBlock(const cQZNetMessage& message, UWORD& position)
{
    return sSoftControlBlock::Unpack(message, position);
}

// Upper before lower is also the order in which SetPage and SetStatus unpack. The position moves
// on past the page, so calls can be chained to fill a status block.
void cSoftRotaryControlManager::PackPage(cQZNetMessage& message, UWORD& position, int parameterIndex) const
{
    const sSoftPage page = GetPage(parameterIndex);
    PackSoftControlBlock(message, position, page.mUpper);
    PackSoftControlBlock(message, position, page.mLower);
}

// Sends all six pages, changed or not, each on its own parameter and without naming a receiver.
void cSoftRotaryControlManager::InformObjectsOfNewSettings()
{
    for (int p = 0; p < kNumberOfParameters; ++p) {
        mOutgoing.SetLength(sSoftPage::kMessageSize);
        UWORD position = 0;
        PackPage(mOutgoing, position, p);
        mOutgoing.mMethod = static_cast<UWORD>(PARAMETER_BASE + p);
        mOutgoing.mSource = GetHandle();
        mOutgoing.mConnectionId = INVALID_CONNECTION;
        mOutgoing.mDestination = INVALID_HANDLE;
        InformOtherObjects(mOutgoing);
    }
}

bool cSoftRotaryControlManager::SetPage(cQZNetMessage& message, int parameterIndex)
{
    // Checked before unpacking, so a message that is too short leaves the stored page as it was.
    if (!message.RequireLength(sSoftPage::kMessageSize, GetObjectName()))
        return false;
    UWORD position = 0;
    sSoftPage page;
    page.mUpper = UnpackSoftControlBlock(message, position);
    page.mLower = UnpackSoftControlBlock(message, position);
    StorePage(parameterIndex, page);
    return true;
}

bool cSoftRotaryControlManager::SetProcessingSoftPage(cQZNetMessage& message, int page)
{
    // The range is tested first, so a bad page number never reaches the storage. Such a call
    // returns false without logging.
    return page >= 0 && page < kNumberOfPages && SetPage(message, page);
}

bool cSoftRotaryControlManager::SetSettingsSoftPage(cQZNetMessage& message, int page)
{
    // Settings pages follow the processing pages in the index: page 1 here is index 4.
    return page >= 0 && page < kNumberOfPages && SetPage(message, kNumberOfPages + page);
}

void cSoftRotaryControlManager::PackStatus(cQZNetMessage& message) const
{
    message.SetLength(kStatusSize);
    message.SetDataBufferUBYTE(kStatusVersion, 0);
    // Pages start right after the version byte. They all have the same size, so no counts are
    // needed.
    UWORD position = 1;
    for (int p = 0; p < kNumberOfParameters; ++p)
        PackPage(message, position, p);
}

bool cSoftRotaryControlManager::SetStatus(cQZNetMessage& message)
{
    if (!message.RequireLength(1, GetObjectName()))
        return false;
    // The version is compared before the full length is required, so a block of another version is
    // reported as a mismatch and not as too short.
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Soft Rotary Control Manager - Mismatch version numbers");
        return false;
    }
    // The whole length is confirmed before the first page is stored, because the loop below writes
    // page by page and could not undo a block that ended halfway.
    if (!message.RequireLength(kStatusSize, GetObjectName()))
        return false;
    UWORD position = 1;
    for (int p = 0; p < kNumberOfParameters; ++p) {
        sSoftPage page;
        page.mUpper = UnpackSoftControlBlock(message, position);
        page.mLower = UnpackSoftControlBlock(message, position);
        StorePage(p, page);
    }
    InformObjectsOfNewSettings();
    return true;
}

// Requests are carried out at once, with no queue or tick in between.
void cSoftRotaryControlManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE:
        PackStatus(mSystemMessage);
        ReplyWithSystemMessage(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: LoadDefaults(); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // The filter holds back only this conditional form; a plain M_ALL_SET_CURRENT_STORE is
        // applied regardless of it.
        if (!mRecallFilter)
            SetStatus(message);
        return;
    default: break;
    }
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + kNumberOfParameters) {
        // The page is passed on as it came; later requests get it as stored.
        if (SetPage(message, method - PARAMETER_BASE))
            InformOtherObjects(message);
        // A page that was refused ends here too: it is neither passed on nor given to the base
        // class.
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSoftRotaryControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + kNumberOfParameters) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.SetLength(sSoftPage::kMessageSize);
    UWORD position = 0;
    // Packed from storage, so the new object gets the page as it stands now.
    PackPage(mSystemMessage, position, sourceMethod - PARAMETER_BASE);
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}
