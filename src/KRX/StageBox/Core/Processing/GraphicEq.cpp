/*
 * Keeps the EQ state in storage and passes coefficients and bypass to the driver. Construction
 * either takes over a stored image whose guards are correct or loads flat defaults. Later changes
 * arrive as messages in EntrypointMessage, which checks them, stores them, updates the driver
 * where needed and informs linked objects. Outgoing messages reuse the one mSystemMessage, so each
 * sender must fill in its length, data and address before sending.
 */
#include "KRX/StageBox/Core/Processing/GraphicEq.h"

#include "KRX/StageBox/Core/Processing/GraphicEqDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/GraphicEqConstants.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "QZNet/Core/QZNetMethods.h"

namespace {
// Used only with a gain of 0 dB, where a bell filter is flat whatever its Q.
constexpr double kGraphicEqFlatQ = 2.41;
} // namespace

// Seven methods lie before the first band method at 0x1007, hence bandCount + 7 parameters: 35 for
// 28 bands, the last being 0x1022.
cGraphicEq::cGraphicEq(const char* name, cGraphicEqDriver* driver, UBYTE bandCount,
                       cNonVolatileStorageManager& storage, bool loadDefaults)
    : cNetObject(name, UWORD(bandCount + 7), false, false), mBandCount(bandCount), mDriver(driver),
      mRecallFilter(false)
{
    // The order and sizes of these allocations define the stored layout, with the guards at both
    // ends. Changing them would make an existing image read as something else. For 28 bands the
    // coefficients take 560 bytes and the gains 56.
    mHeadGuard = storage.Allocate<UWORD>();
    mCoefficients = static_cast<ULONG*>(storage.AllocateBBSRAM(ULONG(sizeof(ULONG)) * 5 * bandCount));
    mGains = static_cast<UWORD*>(storage.AllocateBBSRAM(ULONG(sizeof(UWORD)) * bandCount));
    mBypass = storage.Allocate<UBYTE>();
    mType = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();

    const sStorageGuardPair& guards = StorageGuards::kGraphicEq;
    if (loadDefaults || !storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        mRecallFilter = false;
        LoadDefaults(true);
        // Written last, so the guards mark the block as valid only once it holds usable settings.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    } else {
        // Only the type is replaced here; the stored gains, coefficients and bypass are kept.
        if (*mType > kMaxType) {
            QZ_ERROR("Stored graphic EQ type out of range = %d", *mType);
            *mType = 0;
        }
        UpdateGraphic();
    }
    mRecallFilter = false;
}

cGraphicEq::~cGraphicEq()
{
    Unregister();
}

void cGraphicEq::WriteBand(UBYTE band)
{
    // Without a driver the state is still stored and reported, but nothing is written out.
    if (!mDriver)
        return;
    // Five consecutive words belong to each band, so band 3 starts at index 15.
    const ULONG* c = &mCoefficients[band * 5];
    mDriver->UpdateCoeff(band, c[0], c[1], c[2], c[3], c[4]);
}

void cGraphicEq::UpdateGraphic()
{
    for (UBYTE band = 0; band < mBandCount; ++band)
        WriteBand(band);
    if (mDriver)
        mDriver->SetBypass(*mBypass != 0);
}

// With resetType false the EQ type survives, which is how the copy-default message uses it. The
// recall filter is left alone in both cases.
void cGraphicEq::LoadDefaults(bool resetType)
{
    for (UBYTE band = 0; band < mBandCount; ++band) {
        double c[5] = {};
        // Keeps the index inside the frequency table; bands beyond it get five zero coefficients.
        if (band < kGraphicEqBands)
            cBiquadFunctions::Bell(0.0, kGraphicEqBandFrequencies[band], kGraphicEqFlatQ, ProcessingMaths::kFilterScale,
                                   ProcessingMaths::kSamplePeriod, c[0], c[1],
                                   c[2], c[3], c[4]);
        mGains[band] = kFlatGain;
        for (int i = 0; i < 5; ++i)
            mCoefficients[band * 5 + i] = ULONG(ProcessingMaths::ToFixed28(c[i]));
    }
    *mBypass = 0;
    if (resetType)
        *mType = 0;
    UpdateGraphic();
    InformObjectsOfNewSettings();
}

void cGraphicEq::Reset()
{
    // Cleared so that a later recall is no longer held back.
    mRecallFilter = false;
    LoadDefaults(true);
}

// A band block is the gain followed by five coefficients at offsets 2, 6, 10, 14 and 18, 22 bytes
// in all. SetBand, SetGraphic and SetStatus read the same layout, so all four must change
// together.
void cGraphicEq::PackBand(cQZNetMessage& message, int offset, UBYTE band) const
{
    message.SetDataBufferUWORD(mGains[band], offset);
    for (int i = 0; i < 5; ++i)
        message.SetDataBufferULONG(mCoefficients[band * 5 + i], offset + 2 + 4 * i);
}

void cGraphicEq::SendSettings(cQZNetMessage& message) const
{
    // For 28 bands this is 2 + 28 * 22 = 618 bytes, with band 3 starting at 68.
    message.SetLength(SettingsLength());
    message.SetDataBufferUBYTE(*mBypass, 0);
    message.SetDataBufferUBYTE(*mType, 1);
    for (UBYTE band = 0; band < mBandCount; ++band)
        PackBand(message, 2 + band * kBandLength, band);
}

void cGraphicEq::InformObjectsOfNewSettings()
{
    SendSettings(mSystemMessage);
    // The message names no single receiver; InformOtherObjects handles the distribution.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_GEQ_GRAPHIC_SET;
    InformOtherObjects(mSystemMessage);
}

// The caller must have checked the message length; only the band number is checked here, before
// the arrays are touched.
bool cGraphicEq::SetBand(UBYTE band, const cQZNetMessage& message, int offset)
{
    if (band >= mBandCount) {
        QZ_ERROR("Band out of range");
        return false;
    }
    mGains[band] = message.GetDataBufferUWORD(offset);
    for (int i = 0; i < 5; ++i)
        mCoefficients[band * 5 + i] = message.GetDataBufferULONG(offset + 2 + 4 * i);
    WriteBand(band);
    return true;
}

void cGraphicEq::SetBypassed(bool bypassed)
{
    *mBypass = bypassed ? 1 : 0;
    if (mDriver)
        mDriver->SetBypass(bypassed);
}

// The driver is not told about the type, because it works from finished coefficients.
void cGraphicEq::SetType(UBYTE type)
{
    *mType = type;
}

void cGraphicEq::SetGraphic(const cQZNetMessage& message)
{
    *mBypass = message.GetDataBufferUBYTE(0);
    *mType = message.GetDataBufferUBYTE(1);
    for (UBYTE band = 0; band < mBandCount; ++band) {
        const int offset = 2 + band * kBandLength;
        mGains[band] = message.GetDataBufferUWORD(offset);
        for (int i = 0; i < 5; ++i)
            mCoefficients[band * 5 + i] = message.GetDataBufferULONG(offset + 2 + 4 * i);
    }
    // The driver is updated after everything is stored, and every band is rewritten even if
    // unchanged.
    UpdateGraphic();
}

void cGraphicEq::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_GEQ_BYPASS:
        if (!message.RequireLength(1, mObjectName))
            return;
        // The driver gets a plain on or off, then the raw byte replaces the stored 0 or 1, so the
        // stored value matches the message passed on.
        SetBypassed(message.GetDataBufferUBYTE(0) != 0);
        *mBypass = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        return;
    case M_GEQ_GRAPHIC_SET:
        if (!message.RequireLength(SettingsLength(), mObjectName))
            return;
        SetGraphic(message);
        InformOtherObjects(message);
        return;
    case M_GEQ_TYPE:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetType(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    // Only this variant respects the recall filter; M_ALL_SET_CURRENT_STORE always goes to
    // SetStatus.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults(false);
        return;
    default:
        break;
    }
    // The band methods depend on the band count, which is known only at run time, so they cannot
    // be case labels.
    if (method >= M_GEQ_BAND_SET && method < M_GEQ_BAND_SET + mBandCount) {
        if (!message.RequireLength(kBandLength, mObjectName))
            return;
        if (SetBand(UBYTE(method - M_GEQ_BAND_SET), message, 0))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cGraphicEq::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == M_GEQ_BYPASS || sourceMethod == M_GEQ_TYPE) {
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(sourceMethod == M_GEQ_BYPASS ? *mBypass : *mType, 0);
    } else if (sourceMethod == M_GEQ_GRAPHIC_SET) {
        SendSettings(mSystemMessage);
    } else if (sourceMethod >= M_GEQ_BAND_SET && sourceMethod < M_GEQ_BAND_SET + mBandCount) {
        mSystemMessage.SetLength(kBandLength);
        PackBand(mSystemMessage, 0, UBYTE(sourceMethod - M_GEQ_BAND_SET));
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // SendSettings and PackBand leave the address fields alone, so they are set here for all three
    // kinds of reply.
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}

void cGraphicEq::GetStatus(const cQZNetMessage& request)
{
    // Unlike the settings message, the status block starts with a version byte and puts bypass and
    // type after the bands. With 28 bands they sit at 617 and 618 of 619 bytes.
    mSystemMessage.SetLength(StatusLength());
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    for (UBYTE band = 0; band < mBandCount; ++band)
        PackBand(mSystemMessage, 1 + band * kBandLength, band);
    mSystemMessage.SetDataBufferUBYTE(*mBypass, 1 + mBandCount * kBandLength);
    mSystemMessage.SetDataBufferUBYTE(*mType, 2 + mBandCount * kBandLength);
    ReplyWithSystemMessage(request);
}

void cGraphicEq::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, StatusLength(), kStatusVersion, kStatusVersion,
                                            "Version number mismatch", mObjectName))
        return;
    bool changed = false;
    for (UBYTE band = 0; band < mBandCount; ++band) {
        const int offset = 1 + band * kBandLength;
        const UWORD gain = message.GetDataBufferUWORD(offset);
        // A changed gain alone causes no hardware write, since the driver takes only coefficients.
        if (gain != mGains[band]) {
            mGains[band] = gain;
            changed = true;
        }
        bool coefficientsDiffer = false;
        for (int i = 0; i < 5; ++i)
            coefficientsDiffer |= message.GetDataBufferULONG(offset + 2 + 4 * i) != mCoefficients[band * 5 + i];
        if (coefficientsDiffer) {
            for (int i = 0; i < 5; ++i)
                mCoefficients[band * 5 + i] = message.GetDataBufferULONG(offset + 2 + 4 * i);
            WriteBand(band);
            changed = true;
        }
    }
    const UBYTE bypass = message.GetDataBufferUBYTE(1 + mBandCount * kBandLength);
    if (bypass != *mBypass) {
        // SetBypassed stores 0 or 1, so the raw byte is put back afterwards. Otherwise a block
        // holding 5 would differ from the stored 1 on every recall and be reported as a change
        // each time.
        SetBypassed(bypass != 0);
        *mBypass = bypass;
        changed = true;
    }
    const UBYTE type = message.GetDataBufferUBYTE(2 + mBandCount * kBandLength);
    if (type != *mType) {
        *mType = type;
        changed = true;
    }
    // One message covers all the differences, and a block equal to the current state sends none.
    if (changed)
        InformObjectsOfNewSettings();
}
