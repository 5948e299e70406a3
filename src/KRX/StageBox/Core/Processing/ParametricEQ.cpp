/*
 * Keeps the state of a bank of biquads in storage and passes its coefficient words to the driver.
 * Setting messages carry 29-byte band records whose words are already designed; they are checked
 * for length and stored through StoreBand, which copies the words first because WriteBand reads
 * them back from storage. At construction the stored bank goes to the driver if its guards match,
 * otherwise defaults replace it. The EQ bypass is a stored flag that leaves the words alone, so it
 * takes effect through the flat words that the intermediate sends.
 */
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/ParametricEQDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cmath>

namespace ParametricEQDefaults {

// The type numbers are those that cParametricEqIntermediate::CalculateCoeffs switches on, for
// example 1 for the low shelf and 3 for the low-pass.
struct sDefaultBand
{
    UBYTE mType;
    UWORD mFrequency;
};

// The default type and frequency code of band b in a bank of `count`; false for
// a count that has no defaults.
bool Band(UBYTE count, bool lowPass, int b, sDefaultBand& out)
{
    static const sDefaultBand kFour[4] = {{0, 18327}, {0, 26007}, {0, 42798}, {0, 52014}};
    static const sDefaultBand kEight[8] = {{1, 18327}, {0, 26007}, {0, 42798}, {0, 42798},
                                           {0, 42798}, {0, 42798}, {0, 42798}, {2, 49643}};
    // lowPass matters for a single band, where it picks a low-pass or a high-pass. Nothing here
    // checks b, so the caller must keep it below count or the table reads run past their end.
    switch (count) {
    case 1: out = lowPass ? sDefaultBand{3, 41314} : sDefaultBand{4, 21398}; return true;
    case 2: out = b == 0 ? sDefaultBand{4, 16791} : sDefaultBand{3, 56622}; return true;
    case 4: out = kFour[b]; return true;
    case 8: out = kEight[b]; return true;
    default: return false;
    }
}

} // namespace ParametricEQDefaults

// Lays the bank out as parallel arrays between two guard words. Eight bands ask for 20 * 8 words'
// bytes, three times 2 * 8, three times 8 and 1 for the bypass, 233 bytes in total. mDriver is set
// in the initialiser list because both branches at the end already write coefficients through it.
cParametricEQ::cParametricEQ(const char* name, UBYTE bandCount, cParametricEQDriver* driver,
                             cNonVolatileStorageManager& storage, double divisor, double samplePeriod, ULONG fullScale,
                             bool reset, bool lowPassDefault)
    : cAudioObject(name, kNumberOfParameters, false), mBandCount(bandCount), mLowPassDefault(lowPassDefault),
      mSamplePeriod(samplePeriod), mDivisor(divisor), mFullScale(fullScale), mRecallFiltered(false), mDriver(driver)
{
    const ULONG n = bandCount;
    mHeadGuard = storage.Allocate<UWORD>();
    mWords = static_cast<SLONG*>(storage.AllocateBBSRAM(20 * n));
    mGains = static_cast<GAIN*>(storage.AllocateBBSRAM(2 * n));
    mFrequencies = static_cast<UWORD*>(storage.AllocateBBSRAM(2 * n));
    mQs = static_cast<UWORD*>(storage.AllocateBBSRAM(2 * n));
    mTypes = static_cast<UBYTE*>(storage.AllocateBBSRAM(n));
    mConstantQ = static_cast<UBYTE*>(storage.AllocateBBSRAM(n));
    mBandBypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(n));
    mEQBypass = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kParametricEQ;
    // A requested reset skips the guard check. The guards are written after the defaults, so a
    // block whose guards did not match is marked valid once its values are in place.
    if (reset || !storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    } else {
        // The stored words go out as they are, with no new design.
        UpdateParametric();
    }
}

cParametricEQ::~cParametricEQ()
{
    Unregister();
}

// Collects one band from the arrays by value, so LoadDefaults can edit the copy while storage
// stays unchanged until StoreBand. The band number is not checked here; band 2, for example, has
// words 10 to 14.
cParametricEQ::sBand cParametricEQ::GetBand(UBYTE b) const
{
    sBand band;
    for (int w = 0; w < 5; ++w)
        band.mWords[w] = mWords[5 * b + w];
    band.mGain = mGains[b];
    band.mFrequency = mFrequencies[b];
    band.mQ = mQs[b];
    band.mType = mTypes[b];
    band.mConstantQ = mConstantQ[b];
    band.mBypass = mBandBypass[b];
    return band;
}

// Puts the words at bytes 0 to 19, gain, frequency and Q at 20, 22 and 24, and three single bytes
// at 26 to 28. The message length must be set beforehand. ReadRecord uses the same offsets, so the
// two must change together, along with kBandRecordLength.
void cParametricEQ::WriteRecord(const sBand& band, cQZNetMessage& message, int offset)
{
    for (int w = 0; w < 5; ++w)
        message.SetDataBufferSLONG(band.mWords[w], offset + 4 * w);
    message.SetDataBufferSWORD(band.mGain, offset + 20);
    message.SetDataBufferUWORD(band.mFrequency, offset + 22);
    message.SetDataBufferUWORD(band.mQ, offset + 24);
    message.SetDataBufferUBYTE(band.mType, offset + 26);
    message.SetDataBufferUBYTE(band.mConstantQ, offset + 27);
    message.SetDataBufferUBYTE(band.mBypass, offset + 28);
}

// Copies the fields as received, with no range checks, so the caller must have checked the message
// length.
cParametricEQ::sBand cParametricEQ::ReadRecord(const cQZNetMessage& message, int offset)
{
    sBand band;
    for (int w = 0; w < 5; ++w)
        band.mWords[w] = message.GetDataBufferSLONG(offset + 4 * w);
    band.mGain = message.GetDataBufferSWORD(offset + 20);
    band.mFrequency = message.GetDataBufferUWORD(offset + 22);
    band.mQ = message.GetDataBufferUWORD(offset + 24);
    band.mType = message.GetDataBufferUBYTE(offset + 26);
    band.mConstantQ = message.GetDataBufferUBYTE(offset + 27);
    band.mBypass = message.GetDataBufferUBYTE(offset + 28);
    return band;
}

void cParametricEQ::WriteBand(UBYTE b)
{
    if (mDriver)
        mDriver->UpdateCoefficients(b, mWords[5 * b], mWords[5 * b + 1], mWords[5 * b + 2], mWords[5 * b + 3],
                                    mWords[5 * b + 4]);
}

// Stores the words, writes the driver as `write` asks, then stores the user values. With
// eWriteIfChanged, a record with a new gain code but the same five words is stored and returns
// true without a driver write. With eWriteNever the caller has to send the words itself, as
// LoadDefaults does through UpdateParametric.
bool cParametricEQ::StoreBand(UBYTE b, const sBand& value, eDriverWrite write)
{
    bool wordsChanged = false;
    for (int w = 0; w < 5; ++w) {
        if (mWords[5 * b + w] != value.mWords[w]) {
            mWords[5 * b + w] = value.mWords[w];
            wordsChanged = true;
        }
    }
    if (write == eWriteAlways || (write == eWriteIfChanged && wordsChanged))
        WriteBand(b);
    // Must be worked out before the assignments below, which would make both sides equal.
    const bool valuesChanged = mGains[b] != value.mGain || mFrequencies[b] != value.mFrequency ||
                               mQs[b] != value.mQ || mTypes[b] != value.mType ||
                               mConstantQ[b] != value.mConstantQ || mBandBypass[b] != value.mBypass;
    mGains[b] = value.mGain;
    mFrequencies[b] = value.mFrequency;
    mQs[b] = value.mQ;
    mTypes[b] = value.mType;
    mConstantQ[b] = value.mConstantQ;
    mBandBypass[b] = value.mBypass;
    return wordsChanged || valuesChanged;
}

void cParametricEQ::UpdateParametric()
{
    for (UBYTE b = 0; b < mBandCount; ++b)
        WriteBand(b);
}

// With four bands and offset 0, the records start at 0, 29, 58 and 87 and the EQ bypass lands at
// 116. GetStatus passes offset 1 to leave room for the version byte.
void cParametricEQ::FillParametricSet(int offset)
{
    for (UBYTE b = 0; b < mBandCount; ++b)
        WriteRecord(GetBand(b), mSystemMessage, offset + kBandRecordLength * b);
    mSystemMessage.SetDataBufferUBYTE(*mEQBypass, offset + kBandRecordLength * mBandCount);
}

void cParametricEQ::UpdateNewObjectParametricSet()
{
    mSystemMessage.SetLength(ParametricSetLength());
    FillParametricSet(0);
}

void cParametricEQ::InformObjectsOfNewSettings()
{
    InformParameterUBYTE(M_EQ_BYPASS, *mEQBypass);
    UpdateNewObjectParametricSet();
    // UpdateNewObject leaves a receiver's connection and handle in this shared message, so they
    // are cleared before it goes to the linked objects.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_EQ_PARAMETRIC_SET;
    InformOtherObjects(mSystemMessage);
}

// For a count that has defaults, the words are those of a zero-gain bell whatever the band's type,
// so a fresh bank leaves the signal unchanged. Banks of one or two bands also start with the EQ
// bypass on. The bands are stored first, then sent to the driver, and listeners hear of them last.
void cParametricEQ::LoadDefaults()
{
    for (UBYTE b = 0; b < mBandCount; ++b) {
        sBand band = GetBand(b);
        band.mGain = 0;
        band.mQ = kDefaultQCode;
        band.mConstantQ = 0;
        band.mBypass = 0;
        ParametricEQDefaults::sDefaultBand d;
        if (ParametricEQDefaults::Band(mBandCount, mLowPassDefault, b, d)) {
            band.mType = d.mType;
            band.mFrequency = d.mFrequency;
            double c[5];
            // The design uses a fixed Q of 2.41, not the stored default code, which stands for
            // 2688 / 256 = 10.5.
            cBiquadFunctions::Bell(0.0, UWORDToFreq(d.mFrequency), 2.41, mDivisor, mSamplePeriod, c[0], c[1], c[2],
                                   c[3], c[4]);
            for (int w = 0; w < 5; ++w)
                band.mWords[w] = ProcessingMaths::ToCoefficientWord(c[w], double(mFullScale), 0);
        } else {
            QZ_ERROR("Unknown number of bands");
            for (SLONG& w : band.mWords)
                w = 0;
        }
        StoreBand(b, band, eWriteNever);
    }
    *mEQBypass = mBandCount < 3 ? 1 : 0;
    UpdateParametric();
    InformObjectsOfNewSettings();
}

void cParametricEQ::Reset()
{
    mRecallFiltered = false;
    LoadDefaults();
}

// Byte 0 holds the band number and the record starts at byte 1. The number comes from the message,
// so it is checked before it indexes the arrays.
void cParametricEQ::SetBand(const cQZNetMessage& message)
{
    const UBYTE b = message.GetDataBufferUBYTE(0);
    if (b >= mBandCount) {
        QZ_ERROR("Parametric EQ Band number out-of-range = %d", int(b));
        return;
    }
    StoreBand(b, ReadRecord(message, 1), eWriteAlways);
}

void cParametricEQ::SetAllBands(const cQZNetMessage& message)
{
    for (UBYTE b = 0; b < mBandCount; ++b)
        StoreBand(b, ReadRecord(message, kBandRecordLength * b), eWriteAlways);
    *mEQBypass = message.GetDataBufferUBYTE(kBandRecordLength * mBandCount);
}

void cParametricEQ::EntrypointMessage(cQZNetMessage& message)
{
    // Each setter reads its payload unchecked, so the length test has to come first. With four
    // bands M_EQ_PARAMETRIC_SET needs 4 * 29 + 1 = 117 bytes.
    switch (message.mMethod) {
    case M_EQ_BAND_SET:
        if (!message.RequireLength(1 + kBandRecordLength, mObjectName))
            return;
        SetBand(message);
        InformOtherObjects(message);
        return;
    case M_EQ_PARAMETRIC_SET:
        if (!message.RequireLength(ParametricSetLength(), mObjectName))
            return;
        SetAllBands(message);
        InformOtherObjects(message);
        return;
    case M_EQ_BYPASS:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetBypassed(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return;
    default:
        break;
    }
    // A false result from Route hands the message to the base class.
    if (!StoreMethods::Route(*this, message, mRecallFiltered))
        cAudioObject::EntrypointMessage(message);
}

void cParametricEQ::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_EQ_BYPASS:
        ReplyUBYTE(connectionId, handle, destinationMethod, *mEQBypass);
        break;
    case M_EQ_PARAMETRIC_SET:
        UpdateNewObjectParametricSet();
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        SendSystemMessage();
        break;
    case M_EQ_BAND_SET:
        // A read request names a method but no band, so there is no single record to answer with.
        QZ_ERROR("M_EQ_BAND_SET - Cannot by read");
        break;
    default:
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}

void cParametricEQ::GetStatus(const cQZNetMessage& request)
{
    // The status block is the parametric set behind a version byte.
    mSystemMessage.SetLength(StatusLength());
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    FillParametricSet(1);
    ReplyWithSystemMessage(request);
}

// Restores a block laid out as GetStatus writes it. Driver writes are limited to bands whose words
// differ, and a block equal to the current state causes neither driver writes nor notifications.
void cParametricEQ::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, StatusLength(), kStatusVersion, kStatusVersion,
                                            "PEQ - Mismatch version numbers", mObjectName))
        return;
    bool changed = false;
    // StoreBand stands on the left of the || so that it still runs once `changed` is true; the
    // other way round, the bands after the first difference would not be stored.
    for (UBYTE b = 0; b < mBandCount; ++b)
        changed = StoreBand(b, ReadRecord(message, 1 + kBandRecordLength * b), eWriteIfChanged) || changed;
    const UBYTE bypass = message.GetDataBufferUBYTE(1 + kBandRecordLength * mBandCount);
    if (bypass != *mEQBypass) {
        *mEQBypass = bypass;
        changed = true;
    }
    if (changed)
        InformObjectsOfNewSettings();
}
