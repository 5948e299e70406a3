/*
 * Walks the block table on every tick and sends each block to the linked objects under its own
 * method. A block is converted from the driver's store only when its words or the lookup table
 * have changed; otherwise the bytes of the last conversion go out again. Everything is sent either
 * way, so receivers see a steady stream.
 */
#include "KRX/StageBox/Core/Metering/MeteringSources.h"

#include "KRX/StageBox/Core/Metering/MeterLevelTodBConvertLookup.h"
#include "KRX/StageBox/Core/Metering/MeteringDriver.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

// Input blocks hold the pick-off types 2, 1, 3 to 9 of the 128 inputs, mix
// blocks types 10 to 18 of the 64 mixes; gain reductions are 8 bits finer.
const cMeteringSources::sBlock cMeteringSources::kBlockTable[kBlocks] = {
    {0x1001, 0, 128, 6},    {0x1002, 128, 128, 6},  {0x1003, 256, 128, 6},  {0x1004, 384, 128, 6},
    {0x1005, 512, 128, 6},  {0x1006, 640, 128, 6},  {0x1007, 768, 128, 6},  {0x1008, 896, 128, 8},
    {0x1009, 1024, 128, 8}, {0x100A, 1152, 64, 6},  {0x100B, 1216, 64, 6},  {0x100C, 1280, 64, 6},
    {0x100D, 1344, 64, 6},  {0x100E, 1408, 64, 6},  {0x100F, 1472, 64, 6},  {0x1010, 1536, 64, 6},
    {0x1011, 1600, 64, 6},  {0x1012, 1664, 64, 8},  {0x1013, 1728, 32, 6},  {0x1014, 1760, 62, 6},
    {0x1015, 1884, 128, 6}, {0x1016, 2012, 80, 6},  {0x1017, 2092, 80, 6},
};

cMeteringSources::cMeteringSources(const char* name, cMeteringDriver* driver, cUSBManager* manager)
    : cNetObject(name, kNumberOfParameters, true, false), mDriver(driver), mUSBManager(manager),
      mMeteringEnabled(true)
{
    size_t words = 0;
    for (const sBlock& block : kBlockTable)
        words += block.mCount;
    // The kept arrays are packed by block count, so their offsets are not store offsets: the FX
    // block 0x1015 starts at store word 1884 but at kept word 1822. Each word becomes two bytes,
    // hence the doubled size and index.
    mKeptWords.resize(words);
    mKeptBytes.resize(2 * words);
}

cMeteringSources::~cMeteringSources()
{
    Unregister();
}

void cMeteringSources::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == M_METERING_ENABLE) {
        // A message that fails the length check leaves the switch as it was.
        if (message.RequireLength(1, mObjectName))
            mMeteringEnabled = message.GetDataBufferUBYTE(0) != 0;
        return;
    }
    cNetObject::EntrypointMessage(message);
}

UWORD cMeteringSources::BuildBlock(const sBlock& block, UBYTE* out) const
{
    return ConvertBlock(block, mDriver->GetStore() + block.mFirstWord, out);
}

UWORD cMeteringSources::ConvertBlock(const sBlock& block, const ULONG* words, UBYTE* out)
{
    // Read once, so one block is converted with one table throughout.
    const cMeterLevelTodBConvertLookup* lookup = gMeterTodBLookup;
    for (UWORD i = 0; i < block.mCount; ++i) {
        // Without a table nothing can be measured: every meter reads silence.
        const GAIN level = lookup ? lookup->GetdBFromMeter(words[i] >> block.mShift) : MINUS_INFINITY;
        // High byte first: -1.5 dB is -384, or 0xFE80, and goes out as 0xFE, 0x80.
        out[2 * i] = UBYTE(UWORD(level) >> 8);
        out[2 * i + 1] = UBYTE(level);
    }
    return UWORD(2 * block.mCount);
}

bool cMeteringSources::SendKeptBlock(const sBlock& block, size_t kept, UBYTE* out)
{
    const ULONG* words = mDriver->GetStore() + block.mFirstWord;
    const size_t wordBytes = sizeof(ULONG) * block.mCount;
    // The flag matters on the first tick: the kept words start at zero and would match a zeroed
    // store, while the zero bytes beside them would read as 0 dB instead of silence.
    if (mKeptValid && std::memcmp(words, &mKeptWords[kept], wordBytes) == 0) {
        std::memcpy(out, &mKeptBytes[2 * kept], 2 * size_t(block.mCount));
        return true;
    }
    // On false the caller must convert this copy and refresh mKeptBytes, or the next tick would
    // send bytes that belong to older words.
    std::memcpy(&mKeptWords[kept], words, wordBytes);
    return false;
}

void cMeteringSources::ActionTick()
{
    if (!mMeteringEnabled || !mDriver)
        return;
    // A new table converts differently: nothing kept from the old one holds.
    if (mKeptLookup != gMeterTodBLookup) {
        mKeptLookup = gMeterTodBLookup;
        mKeptValid = false;
    }
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    size_t kept = 0;
    for (const sBlock& block : kBlockTable) {
        mSystemMessage.SetLength(UWORD(2 * block.mCount));
        UBYTE* out = mSystemMessage.GetDataBuffer();
        if (!SendKeptBlock(block, kept, out)) {
            // From the words just kept, so that the bytes kept are theirs.
            ConvertBlock(block, &mKeptWords[kept], out);
            std::memcpy(&mKeptBytes[2 * kept], out, 2 * size_t(block.mCount));
        }
        kept += block.mCount;
        mSystemMessage.mMethod = block.mMethod;
        InformOtherObjects(mSystemMessage);
    }
    // Set only after the whole pass: set earlier, later blocks could match and send bytes made
    // with the previous table.
    mKeptValid = true;
}
