/*
 * Keeps ten coefficient words, with the frequency, type and bypass that came with them, in
 * allocated storage and hands the words to the driver. Sets arrive live through SetHPF or inside a
 * versioned status block through SetStatus; both are taken in by ReadSet, and FillSet writes the
 * same 44-byte layout back out. Apart from the defaults no coefficients are worked out here, so
 * whoever sends a set must make its words and values agree.
 */
#include "KRX/StageBox/Core/Processing/HighPassFilter.h"

#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/HighPassFilterDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

cHighPassFilter::cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cNonVolatileStorageManager& storage)
    : cAudioObject(name, kNumberOfParameters, false), mRecallFiltered(false), mDriver(driver)
{
    // The guards are allocated before and after the data. If both match, the stored set is taken
    // over and sent to the driver; if not, the defaults are stored first and the guards last, so
    // an interrupted start finds mismatched guards again.
    mHeadGuard = storage.Allocate<UWORD>();
    mWords = static_cast<SLONG*>(storage.AllocateBBSRAM(4 * kWords));
    mFrequency = storage.Allocate<UWORD>();
    mType = storage.Allocate<UBYTE>();
    mBypass = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kHighPassFilter;
    if (storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        WriteDriver();
    } else {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
}

cHighPassFilter::~cHighPassFilter()
{
    Unregister();
}

void cHighPassFilter::WriteDriver()
{
    if (mDriver)
        mDriver->UpdateCoefficients(mWords);
}

// Layout from offset: ten 4-byte words at 0 to 39, frequency at 40, type at 42, bypass at 43. A
// status block passes offset 1 to leave room for its version byte, so there the last word starts
// at 1 + 36 = 37.
void cHighPassFilter::FillSet(int offset)
{
    for (int i = 0; i < kWords; ++i)
        mSystemMessage.SetDataBufferSLONG(mWords[i], offset + 4 * i);
    mSystemMessage.SetDataBufferUWORD(*mFrequency, offset + 40);
    mSystemMessage.SetDataBufferUBYTE(*mType, offset + 42);
    mSystemMessage.SetDataBufferUBYTE(*mBypass, offset + 43);
}

bool cHighPassFilter::ReadSet(const cQZNetMessage& message, int offset, bool writeAlways)
{
    bool wordsChanged = false;
    for (int i = 0; i < kWords; ++i) {
        const SLONG word = message.GetDataBufferSLONG(offset + 4 * i);
        // The comparison must come before the store on the next line, which runs for every word
        // even once a change has been found.
        wordsChanged = wordsChanged || word != mWords[i];
        mWords[i] = word;
    }
    // The driver takes only the words, so a set that differs in frequency, type or bypass alone
    // reaches the subscribers but causes no hardware write unless writeAlways is set.
    if (wordsChanged || writeAlways)
        WriteDriver();
    const UWORD frequency = message.GetDataBufferUWORD(offset + 40);
    const UBYTE type = message.GetDataBufferUBYTE(offset + 42);
    const UBYTE bypass = message.GetDataBufferUBYTE(offset + 43);
    const bool valuesChanged = frequency != *mFrequency || type != *mType || bypass != *mBypass;
    *mFrequency = frequency;
    *mType = type;
    *mBypass = bypass;
    return wordsChanged || valuesChanged;
}

void cHighPassFilter::InformObjectsOfNewSettings()
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = kHPFSet;
    // The length is set before FillSet, which relies on it and does not set it.
    mSystemMessage.SetLength(kSetLength);
    FillSet(0);
    InformOtherObjects(mSystemMessage);
}

void cHighPassFilter::LoadDefaults()
{
    // A bell with zero gain is flat. The same words go into both biquads, and bypass is stored as
    // 1 to match.
    double c[5];
    cBiquadFunctions::Bell(0.0, 100.0, 2.41, 1.0, 1.0 / 96000.0, c[0], c[1], c[2], c[3], c[4]);
    // Stored order per biquad: b2, b1, b0, -a2, -a1; no rounding offset on the defaults.
    static const int kOrder[5] = {2, 1, 0, 4, 3};
    // For k = 1, i = 0 this fills mWords[5] with c[2], the b2 of the second biquad.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 5; ++i)
            mWords[5 * k + i] = ProcessingMaths::ToCoefficientWord(c[kOrder[i]], double(ProcessingMaths::kUnity), 0);
    *mFrequency = kDefaultFrequency;
    *mType = 0;
    *mBypass = 1;
    WriteDriver();
    InformObjectsOfNewSettings();
}

void cHighPassFilter::Reset()
{
    mRecallFiltered = false;
    LoadDefaults();
}

void cHighPassFilter::SetHPF(const cQZNetMessage& message)
{
    // A live set rewrites the driver even when its words equal the stored ones.
    ReadSet(message, 0, true);
}

void cHighPassFilter::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == kHPFSet) {
        // ReadSet reads up to byte 43, so the length must be checked before it runs.
        if (!message.RequireLength(kSetLength, mObjectName))
            return;
        SetHPF(message);
        InformOtherObjects(message);
        return;
    }
    if (!StoreMethods::Route(*this, message, mRecallFiltered))
        cAudioObject::EntrypointMessage(message);
}

void cHighPassFilter::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kHPFSet) {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetLength(kSetLength);
    FillSet(0);
    SendSystemMessage();
}

void cHighPassFilter::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    FillSet(1);
    ReplyWithSystemMessage(request);
}

void cHighPassFilter::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion, "Unknown version",
                                            mObjectName))
        return;
    // Recalling a set identical to the stored one neither writes the driver nor sends a message.
    if (ReadSet(message, 1, false))
        InformObjectsOfNewSettings();
}
