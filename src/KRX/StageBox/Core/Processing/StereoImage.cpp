/*
 * Mixes the two halves of an input pair with gains derived from a width and a mode. Each channel
 * stores its own width and mode; changes go through WriteDriver to SetStereoImage, which picks an
 * own and a partner gain and writes them as two coefficients. An intermediate object per pair sits
 * between clients and the two channel objects, holds one width and mode for both, and keeps the
 * second channel in step with the first. A change of the input pairing puts a channel back to its
 * defaults.
 */
#include "KRX/StageBox/Core/Processing/StereoImage.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cmath>
#include <cstdio>

namespace StereoImageTables {

namespace {
// Gains per width step, in units of 1/256 dB, as 5120 * log10(x) is 256 * 20 * log10(x). Own and
// partner amplitudes are (1 + s) / 2 and (1 - s) / 2 and so add up to 1. Width 0 gives -1541 for
// both, an equal mix at about -6 dB; width 50 gives s = 0.7071, hence -352 and -4271.
struct sTables
{
    GAIN mPartner[104];
    GAIN mOwn[104];
    GAIN mSide[104];
    sTables()
    {
        for (int w = 0; w < 104; ++w) {
            const double s = std::sin(M_PI * w / 200.0);
            mOwn[w] = w < kMaxWidth ? GAIN(std::trunc(5120.0 * std::log10((1.0 + s) / 2.0))) : 0;
            // At width 100 the sine is 1 and the partner amplitude 0, whose logarithm is minus
            // infinity and has no GAIN value; from kMaxWidth on the end values are set directly.
            mPartner[w] = w < kMaxWidth ? GAIN(std::trunc(5120.0 * std::log10((1.0 - s) / 2.0))) : MINUS_INFINITY;
            // Linear in dB from -72 dB (-18432) at width 1 to 0 at width 100, with width 0 fully
            // off. Width 50 gives -18432 + 49 * 186.18, truncated to -9309.
            mSide[w] = w == 0 ? MINUS_INFINITY : GAIN(std::trunc(-18432.0 + (w - 1) * 18432.0 / 99.0));
        }
    }
};
const sTables& Tables()
{
    // Built on the first call, so the order of static initialisation across source files does not
    // matter.
    static const sTables tables;
    return tables;
}
} // namespace

// The three look-ups do not check the index; SetStereoImage limits the width before it calls them.
GAIN Partner(int width) { return Tables().mPartner[width]; }
GAIN Own(int width) { return Tables().mOwn[width]; }
GAIN Side(int width) { return Tables().mSide[width]; }

} // namespace StereoImageTables

namespace StereoImageConfiguration {
// Half amplitude: 5120 * log10(0.5) is -1541.3, truncated, the same value the tables hold at width
// 0.
constexpr GAIN kMonoGain = -1541;
} // namespace StereoImageConfiguration

cStereoImage::cStereoImage(const char* name, cStereoImageDriver* driver, UBYTE channel,
                           cNonVolatileStorageManager& storage)
    : cNetObject(name, 2, false, false), mDriver(driver), mRecallFilter(false), mChannel(channel), mIsStereo(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mWidth = storage.Allocate<UWORD>();
    mMode = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    mIsStereo = PairIsStereo();
    const sStorageGuardPair& guards = StorageGuards::kStereoImage;
    if (storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        WriteDriver();
    } else {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
}

cStereoImage::~cStereoImage()
{
    Unregister();
}

bool cStereoImage::PairIsStereo() const
{
    // The rack identity holds the input pairing; without one every input is mono.
    return gNolbaIdentification && gNolbaIdentification->GetInputConfiguration().IsPairStereo(mChannel / 2);
}

void cStereoImage::WriteDriver()
{
    if (mDriver)
        mDriver->SetStereoImage(*mWidth, eStereoImageMode(*mMode));
}

void cStereoImage::InformBoth()
{
    InformOtherObjects(OwnMessage::Word(mSystemMessage, kWidth, *mWidth));
    InformOtherObjects(OwnMessage::Byte(mSystemMessage, kMode, *mMode));
}

void cStereoImage::LoadDefaults()
{
    *mWidth = StereoImageTables::kMaxWidth;
    *mMode = eStereoImageLR;
    WriteDriver();
    InformBoth();
}

void cStereoImage::Reset()
{
    mRecallFilter = false;
    LoadDefaults();
}

void cStereoImage::NewInputStereoConfiguration()
{
    const bool stereo = PairIsStereo();
    // Width and mode survive a configuration that leaves this pair as it was; only a switch
    // between mono and stereo resets them here.
    if (stereo == mIsStereo)
        return;
    mIsStereo = stereo;
    LoadDefaults();
}

void cStereoImage::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kWidth:
        if (!message.RequireLength(2, mObjectName))
            return;
        *mWidth = message.GetDataBufferUWORD(0);
        // The width is stored and forwarded as received; SetStereoImage limits only the value it
        // programs.
        WriteDriver();
        InformOtherObjects(message);
        return;
    case kMode:
        if (!message.RequireLength(1, mObjectName))
            return;
        *mMode = message.GetDataBufferUBYTE(0);
        WriteDriver();
        InformOtherObjects(message);
        return;
    default:
        if (!StoreMethods::Route(*this, message, mRecallFilter))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

void cStereoImage::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == kMode) {
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, *mMode);
    } else if (sourceMethod == kWidth) {
        OwnMessage::ReplyWord(mSystemMessage, connectionId, handle, destinationMethod, *mWidth);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendSystemMessage();
}

void cStereoImage::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    // The width takes bytes 1 and 2, which puts the mode at byte 3; SetStatus reads the same
    // offsets.
    mSystemMessage.SetDataBufferUWORD(*mWidth, 1);
    mSystemMessage.SetDataBufferUBYTE(*mMode, 3);
    ReplyWithSystemMessage(request);
}

void cStereoImage::SetStatus(const cQZNetMessage& message)
{
    if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Invalid version %d", int(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (!message.RequireLength(kStatusLength, mObjectName))
        return;
    const UWORD width = message.GetDataBufferUWORD(1);
    const UBYTE mode = message.GetDataBufferUBYTE(3);
    if (width == *mWidth && mode == *mMode)
        return;
    *mWidth = width;
    *mMode = mode;
    WriteDriver();
    InformBoth();
}

cStereoImageDriver::cStereoImageDriver(const char* name, bool firstOfPair, cDSPM5637x* dsp, ULONG dspAddress,
                                       cNonVolatileStorageManager& storage, UBYTE channel, cFPGAInputProc* processor,
                                       UWORD coefficientBase)
    : mFirstOfPair(firstOfPair), mDSP(dsp), mDSPAddress(dspAddress), mProcessor(processor),
      mCoefficientBase(coefficientBase)
{
    // The new object calls SetStereoImage on this driver from its constructor, so mFirstOfPair,
    // mProcessor and mCoefficientBase have to be initialised before this line.
    mAudioObject = new cStereoImage(name, this, channel, storage);
}

cStereoImageDriver::~cStereoImageDriver()
{
    DestroyAudioObject();
}

void cStereoImageDriver::Reset()
{
    if (cStereoImage* image = GetStereoImage())
        image->Reset();
}

void cStereoImageDriver::NewInputStereoConfiguration()
{
    if (cStereoImage* image = GetStereoImage())
        image->NewInputStereoConfiguration();
}

void cStereoImageDriver::SetIsStereo(bool stereo)
{
    if (cStereoImage* image = GetStereoImage())
        image->SetIsStereo(stereo);
}

void cStereoImageDriver::SetRecallFilter(bool filtered)
{
    if (cStereoImage* image = GetStereoImage())
        image->SetRecallFilter(filtered);
}

// Chooses a table row by mode and by half of the pair, then turns its two gains and inversions
// into coefficient words. The mode is checked before it is used as an index; an invalid one leaves
// both words at 0, and these are still written.
void cStereoImageDriver::SetStereoImage(UWORD width, eStereoImageMode mode)
{
    using namespace StereoImageTables;
    if (width > kMaxWidth) {
        QZ_ERROR("Width is %d, max allowed is %d", int(width), kMaxWidth);
        width = kMaxWidth;
    }
    ULONG own = 0, partner = 0;
    if (mode < eStereoImageLR || mode > eStereoImageMS) {
        QZ_ERROR("Invalid stereo image mode %d", int(mode));
    } else {
        const GAIN P = Partner(width), Q = Own(width), S = Side(width);
        // Per mode: own and partner gain and inversion, first channel then second.
        struct sPick
        {
            GAIN mOwn, mPartner;
            bool mInvertOwn, mInvertPartner;
        };
        // Take A as the first channel, B as the second, and full width. Row 0 passes each straight
        // through, row 1 swaps them, row 2 is row 0 with A inverted, row 3 is row 1 with B
        // inverted. Row 4 gives both outputs half of each; rows 5 and 6 give both outputs A or B
        // alone. Row 7 forms A + S * B here and A - S * B in the second table, the usual mid/side
        // decoding with the width setting the side level.
        const sPick first[8] = {{Q, P, false, false},           {P, Q, false, false},
                                {Q, P, true, false},            {P, Q, false, true},
                                {StereoImageConfiguration::kMonoGain, StereoImageConfiguration::kMonoGain, false, false},
                                {0, MINUS_INFINITY, false, false}, {MINUS_INFINITY, 0, false, false},
                                {0, S, false, false}};
        // Own means the second channel here, so rows 5 and 6 are mirrored against the first table
        // to pick the same source.
        const sPick second[8] = {{Q, P, false, false},           {P, Q, false, false},
                                 {Q, P, false, true},            {P, Q, true, false},
                                 {StereoImageConfiguration::kMonoGain, StereoImageConfiguration::kMonoGain, false, false},
                                 {MINUS_INFINITY, 0, false, false}, {0, MINUS_INFINITY, false, false},
                                 {S, 0, true, false}};
        const sPick& pick = mFirstOfPair ? first[mode] : second[mode];
        own = ULONG(gCoeffLookup.GetCoeff(pick.mOwn, pick.mInvertOwn ? 1 : 0, 0));
        partner = ULONG(gCoeffLookup.GetCoeff(pick.mPartner, pick.mInvertPartner ? 1 : 0, 0));
    }
    if (!mProcessor)
        return;
    mProcessor->WriteCoefficientMemory(mCoefficientBase, own);
    mProcessor->WriteCoefficientMemory(UWORD(mCoefficientBase + 1), partner);
}

namespace StereoImageIntermediateParameters {
// UpdateNewObject tests kFirstWidth to kSecondMode as one range, so these four must stay
// consecutive.
constexpr UWORD kWidth = 0x1001, kMode = 0x1002, kFirstWidth = 0x1003, kFirstMode = 0x1004, kSecondWidth = 0x1005,
                kSecondMode = 0x1006;
} // namespace StereoImageIntermediateParameters

cStereoImageIntermediate::cStereoImageIntermediate(const char* name, UBYTE firstChannel)
    : cNetObject(name, 7, false, false), mChannel(firstChannel), mWidth(StereoImageTables::kMaxWidth),
      mMode(eStereoImageLR)
{
    using namespace StereoImageIntermediateParameters;
    char first[64], second[64];
    // The names count channels from 1: firstChannel 4 links to the objects ending in 05 and 06.
    // The text has to match the names those objects carry.
    std::snprintf(first, sizeof(first), "Stereo Image Input Channel %02d", firstChannel + 1);
    std::snprintf(second, sizeof(second), "Stereo Image Input Channel %02d", firstChannel + 2);
    CreateAssignmentsUtility(first, cStereoImage::kWidth, mObjectName, kFirstWidth, true, 0, 1);
    CreateAssignmentsUtility(first, cStereoImage::kMode, mObjectName, kFirstMode, true, 0, 1);
    CreateAssignmentsUtility(second, cStereoImage::kWidth, mObjectName, kSecondWidth, true, 0, 1);
    CreateAssignmentsUtility(second, cStereoImage::kMode, mObjectName, kSecondMode, true, 0, 1);
}

cStereoImageIntermediate::~cStereoImageIntermediate()
{
    Unregister();
}

void cStereoImageIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    using namespace StereoImageIntermediateParameters;
    const UWORD m = message.mMethod;
    const bool width = m == kWidth || m == kFirstWidth || m == kSecondWidth;
    const bool mode = m == kMode || m == kFirstMode || m == kSecondMode;
    if (!width && !mode) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(width ? 2 : 1, mObjectName))
        return;
    const UWORD value = width ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    // Sends the stored value under the given parameter, so mWidth or mMode must be updated before
    // it is called.
    auto send = [this](UWORD method, bool isWidth) {
        InformOtherObjects(isWidth ? OwnMessage::Word(mSystemMessage, method, mWidth)
                                   : OwnMessage::Byte(mSystemMessage, method, UBYTE(mMode)));
    };
    if (m == kSecondWidth || m == kSecondMode) {
        // The second channel follows the first: a different value is answered with the pair's own.
        if (width ? value != mWidth : value != UWORD(mMode))
            send(m, width);
    } else {
        if (width)
            mWidth = value;
        else
            mMode = eStereoImageMode(value);
        // The value goes to the parameters it did not come from: a width of 60 on kFirstWidth is
        // sent on as kWidth and kSecondWidth, one on kWidth as kFirstWidth and kSecondWidth.
        if (m == kWidth || m == kMode)
            send(width ? kFirstWidth : kFirstMode, width);
        else
            send(width ? kWidth : kMode, width);
        send(width ? kSecondWidth : kSecondMode, width);
    }
    InformOtherObjects(message);
}

void cStereoImageIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    using namespace StereoImageIntermediateParameters;
    if (sourceMethod == kMode) {
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, UBYTE(mMode));
    } else if (sourceMethod == kWidth) {
        OwnMessage::ReplyWord(mSystemMessage, connectionId, handle, destinationMethod, mWidth);
    } else if (sourceMethod >= kFirstWidth && sourceMethod <= kSecondMode) {
        // The per-channel parameters are refused without a reply; kWidth and kMode are the ones
        // that answer a new link.
        QZ_ERROR("No one should sync to this parameter");
        return;
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendSystemMessage();
}
