/*
 * Holds a copy of the strip controls for every channel and presents the selected channel's copies
 * as one set of surface methods. SurfaceChange stores a value set on the surface in the selected
 * channel's copy and informs that copy's subscribers. ProcessingChange goes the other way: it
 * stores a value for whichever channel owns the copy and informs the surface method only if that
 * channel is selected. Select changes the channel, then SendChannelToSurface sends its stored
 * values out again. CopyOf and OwnerOf translate between the two numberings, and copy 0 means that
 * the channel has no such control.
 */
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelector.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"
#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace ChannelSelectorSurface {

using namespace ChannelSelectorTable;

// Surface refresh orders of a newly selected channel.
const UWORD kInputPreamp[] = {4103, 4105, 4106, 4104, 4107, 4098, 4099, 4100, 4101, 4102,
                              4109, 4110, 4111, 4112, 4117, 4114, 4115, 4116, 4113, 4118};
// Mixes get only these six preamp rows; the other rows of the input list are left out of a mix
// refresh.
const UWORD kMixPreamp[] = {4103, 4105, 4106, 4104, 4107, 4109};
const UWORD kInputGateAndInserts[] = {4119, 4120, 4121, 4122, 4123, 4124, 4125, 4126, 4127, 4128,
                                      4129, 4130, 4131, 4132, 4133, 4134};
// Band rows lie 5 apart, so 4135 + 5 × 2 = 4145 is the first value of the third band. The list
// runs across the bands value by value, with the ranges (4138 + 5 × band) straight after the first
// values.
const UWORD kPEQ[] = {4135, 4140, 4145, 4150, 4138, 4143, 4148, 4153, 4136, 4141, 4146, 4151,
                      4137, 4142, 4147, 4152, 4139, 4144, 4149, 4154, 4156, 4157, 4155};
const UWORD kMixInserts[] = {4129, 4130, 4131};

// Surface rows that, when they do not serve the selected channel, are only
// passed on to the other subscribers instead of being dropped.
bool PassedOnWhenNotServed(UWORD surface)
{
    return (surface >= 4103 && surface <= 4107) || surface == kDigitalInputSRC || surface == 4130 ||
           surface == 4131 || surface == 4133 || surface == 4134 || (surface >= kPEQFirst && surface <= kPEQBypass);
}

// Surface rows a surface may not set: shown only, ranges, graph data.
bool RefusedFromSurface(UWORD surface)
{
    switch (surface) {
    case kInsert1Assigned:
    case kInsert2Assigned:
    case 4138:
    case 4143:
    case 4148:
    case 4153:
    case kCompressorRange:
    case kGEQGraph:
    case kGEQRedraw:
    case kUnlockSelect:
    case kNoFunction:
        return true;
    default:
        return false;
    }
}

// These values belong to the physical socket, not to the channel, so channels patched to the same
// socket have to hold the same value. SurfaceChange calls ShareSocketValue for them.
bool IsSocketRow(UWORD surface)
{
    return surface == kPreampGain || surface == kPhantom || surface == kPad || surface == kDigitalInputSRC;
}

// Starting ranges of the parametric EQ bands, as frequency codes.
const UWORD kBandRanges[kPEQBands][2] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
// Packed by the constructor like every range: lower limit in the high 16 bits, upper limit in the
// low 16 bits.
constexpr UWORD kCompressorLower = 0x6E00;
constexpr UWORD kCompressorUpper = 0x9200;
constexpr SLONG kFlatBandWord = SLONG(1) << 28;

} // namespace ChannelSelectorSurface

// Gives the value table and the band graphs their starting contents. Everything starts at 0 except
// the EQ ranges, the compressor ranges and the first word of each graph band.
cChannelSelector::cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixer,
                                   const sIPStereoConfigurationData& stereo, const cChannelMapperBase& mapper,
                                   const cPreAmpOptionManager* preampOptions, const cCorvexDeviceStatus* expanders,
                                   const cAudioCoreRouting* identity)
    : cNetObject(name, ChannelSelectorTable::kParameters, false, false),
      mMixerConfiguration(mixer),
      mStereoConfiguration(stereo),
      mMapper(mapper),
      mPreampOptions(preampOptions),
      mExpanders(expanders),
      mIdentity(identity),
      mValues(size_t(ChannelSelectorTable::kCopies), 0)
{
    using namespace ChannelSelectorSurface;
    // A null prefix leaves the empty string.
    mPrefix[0] = 0;
    if (prefix) {
        if (std::strlen(prefix) > size_t(kMaxPrefixLength))
            QZ_ERROR("Object-name prefix \"%s\" longer than %d characters, cut", prefix, kMaxPrefixLength);
        std::strncpy(mPrefix, prefix, kMaxPrefixLength);
        // strncpy writes no terminator when the prefix has kMaxPrefixLength characters or more, so
        // the end is set by hand.
        mPrefix[kMaxPrefixLength] = 0;
    }
    for (int kind = 0; kind < kKinds; ++kind)
        for (int channel = 0; channel < ChannelCount(kind); ++channel) {
            // Example: band 0 has its range row at 4138 and stores 10699 << 16 | 26007; band 3 has
            // it at 4138 + 15 = 4153.
            for (int band = 0; band < kPEQBands; ++band)
                Value(CopyOf(UWORD(4138 + 5 * band), kind, channel)) =
                    (ULONG(kBandRanges[band][0]) << 16) | kBandRanges[band][1];
            const UWORD range = CopyOf(kCompressorRange, kind, channel);
            // A kind without a compressor range yields copy 0, which must not be written as if it
            // were a real entry.
            if (range != 0)
                Value(range) = (ULONG(kCompressorLower) << 16) | kCompressorUpper;
        }
    for (auto& mix : mGraph)
        for (auto& band : mix) {
            band[0] = kFlatBandWord;
            for (int w = 1; w < kGraphWords; ++w)
                band[w] = 0;
        }
    CreateStageBoxAssignments();
}

cChannelSelector::~cChannelSelector()
{
    Unregister();
}

// Returns 0 both for a stored 0 and for a control the channel does not have; the caller cannot
// tell the two apart.
ULONG cChannelSelector::GetTableValue(UWORD surface, eAudioChannelType type, UBYTE channel) const
{
    const UWORD copy = ChannelSelectorTable::CopyOf(surface, int(type), channel);
    return copy ? ValueOf(copy) : 0;
}

bool cChannelSelector::IsSelected(UBYTE kind, UBYTE channel) const
{
    // Both parts must match because channel numbers repeat between kinds: input 3 and mix 3 are
    // different channels.
    return mSelectedType == eAudioChannelType(kind) && mSelectedChannel == channel;
}

bool cChannelSelector::IsInputStereo(UBYTE input) const
{
    // Neighbouring inputs share one flag: 6 and 7 both read pair 3. Inputs beyond the last pair
    // count as mono, and the bound also keeps a number such as 255 from reading past the array.
    return input < 2 * sIPStereoConfigurationData::kNumberOfPairs && mStereoConfiguration.mStereo[input / 2] != 0;
}

bool cChannelSelector::IsMixRightLeg(UBYTE mix) const
{
    // False for mono mixes as well as for the left leg of a stereo mix.
    return mMixerConfiguration.IsMixChannelStereo(mix) && !mMixerConfiguration.IsMixChannelStereoLHS(mix);
}

// Packs a payload into the one ULONG that the table keeps per control. A key of type 3 and number
// 5 becomes 0x0305; a range puts its lower limit in the high half. Callers check the payload
// length first.
ULONG cChannelSelector::ReadValue(const cQZNetMessage& message, ChannelSelectorTable::eWidth width)
{
    switch (width) {
    case ChannelSelectorTable::eByte: return message.GetDataBufferUBYTE(0);
    case ChannelSelectorTable::eWord: return message.GetDataBufferUWORD(0);
    case ChannelSelectorTable::eKey: return (ULONG(message.GetDataBufferUBYTE(0)) << 8) | message.GetDataBufferUBYTE(1);
    case ChannelSelectorTable::eRange: return (ULONG(message.GetDataBufferUWORD(0)) << 16) | message.GetDataBufferUWORD(2);
    default: return 0;
    }
}

// The reverse of ReadValue. Returns the number of bytes written, so the buffer must hold at least
// 5, the length of a range. Widths that have no table value write nothing and return 0.
UWORD cChannelSelector::WriteValue(UBYTE* bytes, ChannelSelectorTable::eWidth width, ULONG value)
{
    switch (width) {
    case ChannelSelectorTable::eByte: bytes[0] = UBYTE(value); return 1;
    case ChannelSelectorTable::eWord:
    case ChannelSelectorTable::eKey: bytes[0] = UBYTE(value >> 8); bytes[1] = UBYTE(value); return 2;
    case ChannelSelectorTable::eRange:
        bytes[0] = UBYTE(value >> 24);
        bytes[1] = UBYTE(value >> 16);
        bytes[2] = UBYTE(value >> 8);
        bytes[3] = UBYTE(value);
        // A range goes out with a fifth byte of 0; ReadValue looks only at the first four.
        bytes[4] = 0;
        return 5;
    default: return 0;
    }
}

// ---- Messages ----

void cChannelSelector::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= ChannelSelectorTable::kSurfaceFirst && method <= ChannelSelectorTable::kSurfaceLast) {
        if (!ChannelSelectorSurface::RefusedFromSurface(method)) {
            SurfaceChange(message);
            return;
        }
    } else if (method >= ChannelSelectorTable::kCopyFirst && method <= ChannelSelectorTable::kCopyLast) {
        // Not every number in the copy range belongs to a control; one without an owner has
        // surface 0. This check is also what lets ProcessingChange use the owner unchecked.
        if (ChannelSelectorTable::OwnerOf(method).mSurface != 0) {
            ProcessingChange(message);
            return;
        }
    }
    // Takes whatever was not handled above, including surface rows that a surface may not set and
    // copy numbers without an owner.
    cNetObject::EntrypointMessage(message);
}

void cChannelSelector::SurfaceChange(cQZNetMessage& message)
{
    using namespace ChannelSelectorTable;
    const UWORD surface = message.mMethod;
    // These methods are commands or flags that do not depend on the selected channel, so they are
    // dealt with before any copy is looked up.
    switch (surface) {
    case kSelect: Select(message); return;
    case kIgnored1:
    case kIgnored2: return;
    case kPAFLNumber: PAFLNumberChanged(message); return;
    case kPAFLClear:
        // A payload of 0 clears nothing.
        if (message.RequireLength(1, mObjectName) && message.GetDataBufferUBYTE(0) != 0)
            SurfacePAFLClear();
        return;
    case kFlag4108:
        if (message.RequireLength(1, mObjectName))
            mFlag4108 = message.GetDataBufferUBYTE(0) != 0;
        return;
    default: break;
    }
    const eWidth width = WidthOf(surface);
    if (!message.RequireLength(UWORD(PayloadBytes(width)), mObjectName))
        return;
    // With nothing selected there is no channel to look up, so the row counts as not served.
    const UWORD copy = mSelectedType == eAudioChannelNone ? 0 : CopyOf(surface, int(mSelectedType), mSelectedChannel);
    if (copy == 0) {
        if (ChannelSelectorSurface::PassedOnWhenNotServed(surface))
            InformOtherObjects(message);
        return;
    }
    // The first value of bands 1 and 4 means nothing while the band is a shelf or a filter.
    if (surface == kPEQFirst || surface == kPEQFirst + 15) {
        // Bands are 5 rows apart, so kPEQFirst + 15 is the first value of band 4.
        const UWORD type = CopyOf(surface == kPEQFirst ? kPEQBand1Type : kPEQBand4Type, int(mSelectedType),
                                  mSelectedChannel);
        if (ValueOf(type) != 0) {
            // The message is passed on but not stored, so the copy keeps the value it had before.
            InformOtherObjects(message);
            return;
        }
    }
    const ULONG value = ReadValue(message, width);
    // Stored before anyone is informed. Subscribers of the channel's own copy hear of it first,
    // then the other channels on the socket are updated, and last the surface message itself goes
    // to the other subscribers.
    Value(copy) = value;
    UBYTE bytes[8];
    InformBytes(copy, bytes, WriteValue(bytes, width, value));
    if (ChannelSelectorSurface::IsSocketRow(surface))
        ShareSocketValue(surface, value);
    InformOtherObjects(message);
}

// Writes the value into the copies of every input and mix patched to the same socket. It only
// stores: no inform goes out for those channels, and they show the value when they are selected.
void cChannelSelector::ShareSocketValue(UWORD surface, ULONG value)
{
    using namespace ChannelSelectorTable;
    const sAudioSource source = GetAudioSource();
    // Unpatched channels share no socket.
    if (source.meType == eAudioSourceNone)
        return;
    // No early exit from the loops, since several channels may be patched to the same socket.
    auto update = [&](const sAudioSource& socket) {
        for (int input = 0; input < kInputs; ++input)
            if (mMapper.GetInputChannelSource(UBYTE(input)) == socket)
                Value(CopyOf(surface, eInput, input)) = value;
        for (int mix = 0; mix < kMixes; ++mix)
            if (mMapper.GetExternalAudioSourceFromMixNumber(UBYTE(mix)) == socket)
                Value(CopyOf(surface, eMix, mix)) = value;
    };
    update(source);
    // A stereo channel also covers the next socket: source 4 updates 5 too. For a mono channel
    // only the sample rate converter row has a partner, the other half of its even/odd pair: 6
    // gives 7, and 7 gives 6.
    sAudioSource partner = source;
    if (mSelectedStereo)
        partner.mNumber = UWORD(source.mNumber + 1);
    else if (surface == kDigitalInputSRC)
        partner.mNumber = UWORD((source.mNumber & 1) ? source.mNumber - 1 : source.mNumber + 1);
    else
        return;
    update(partner);
}

// Expects a method that has an owner, as EntrypointMessage has checked. Values of unselected
// channels are stored too, so that a later Select can show them.
void cChannelSelector::ProcessingChange(cQZNetMessage& message)
{
    using namespace ChannelSelectorTable;
    const sCopyOwner& owner = OwnerOf(message.mMethod);
    const bool selected = IsSelected(owner.mKind, owner.mChannel);
    // A redraw is a bare trigger with nothing to store, and matters only while its mix is on the
    // surface.
    if (owner.mSurface == kGEQRedraw) {
        if (selected)
            InformControl(kGEQRedraw, UBYTE(0));
        return;
    }
    if (owner.mSurface == kGEQGraph) {
        if (!message.RequireLength(eGraph, mObjectName))
            return;
        const UBYTE band = message.GetDataBufferUBYTE(0);
        // The band comes from the message and indexes mGraph, so it is checked before the write.
        if (band >= kGEQBands) {
            QZ_ERROR("%s: graph data of band %d refused, mix %d has %d bands", mObjectName, band, owner.mChannel + 1,
                     kGEQBands);
            return;
        }
        // The payload is the band number in byte 0, then the words of 4 bytes each at 1, 5, 9 and
        // so on; PackBandGraph writes the same layout.
        for (int w = 0; w < kGraphWords; ++w)
            mGraph[owner.mChannel][band][w] = message.GetDataBufferSLONG(1 + 4 * w);
        if (selected)
            InformBandGraph(owner.mChannel, band);
        return;
    }
    const eWidth width = WidthOf(owner.mSurface);
    if (!message.RequireLength(UWORD(PayloadBytes(width)), mObjectName))
        return;
    // A pending refresh is done once, on the first gain that arrives for the selected channel. It
    // sends the values stored up to now; the new gain is stored and sent just below.
    if (owner.mSurface == kPreampGain && mPreampRefreshPending && selected) {
        mPreampRefreshPending = false;
        InformPreAmpControls();
    }
    Value(message.mMethod) = ReadValue(message, width);
    if (selected)
        InformSurfaceValue(owner.mSurface, owner.mKind, owner.mChannel);
}

// Turns the pressed strip into kind, number and stereo flag. Strip types that the switch does not
// know select nothing.
void cChannelSelector::Select(cQZNetMessage& message)
{
    if (!message.RequireLength(3, mObjectName))
        return;
    // Kept exactly as received, even if nothing gets selected, because UpdateNewObject answers
    // kSelect with these three bytes.
    mLastSelect.mStripType = eChannelStripType(message.GetDataBufferUBYTE(0));
    mLastSelect.mChannelNumber = message.GetDataBufferUBYTE(1);
    mLastSelect.mMixNumber = message.GetDataBufferUBYTE(2);
    QZ_EVENT("Channel Select Pressed: Strip Type = %d, Channel Number = %d", int(mLastSelect.mStripType),
             int(mLastSelect.mChannelNumber));
    // The third byte is the table number for inputs and mixes alike; only FX returns take theirs
    // from the second byte.
    const UBYTE p = mLastSelect.mMixNumber;
    UBYTE number = p;
    eAudioChannelType type = eAudioChannelNone;
    bool stereo = false;
    switch (mLastSelect.mStripType) {
    case eInputChannelStrip:
        type = eAudioChannelInput;
        stereo = IsInputStereo(p);
        break;
    case eMonoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eMonoMatrixChannelStrip: type = eAudioChannelMix; break;
    case eStereoGroupChannelStrip:
    case eStereoAuxChannelStrip:
    case eStereoMatrixChannelStrip:
        type = eAudioChannelMix;
        stereo = true;
        break;
    case eMainChannelStrip:
        type = eAudioChannelMix;
        stereo = mMixerConfiguration.mMainLRStereo;
        break;
    case eFXReturnChannelStrip:
        number = mLastSelect.mChannelNumber;
        type = eAudioChannelFXReturn;
        stereo = true;
        break;
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip:
        type = eAudioChannelMix;
        stereo = mLastSelect.mStripType == eStereoIEMChannelStrip;
        break;
    default: break;
    }
    // A number beyond its kind's table (255 among them) selects nothing.
    if (type != eAudioChannelNone && number >= ChannelSelectorTable::ChannelCount(int(type))) {
        // Clearing the kind is what deselects: lookups then yield no copy and the surface gets no
        // values. The number left behind is 0 for wedge and in-ear strips, and the received one
        // otherwise.
        type = eAudioChannelNone;
        stereo = false;
        number = mLastSelect.mStripType == eMonoWedgeChannelStrip || mLastSelect.mStripType == eStereoIEMChannelStrip
                     ? 0 : number;
    }
    // The selection must be complete before SendChannelToSurface, which reads these members. The
    // select switch is unlocked only after the new values have gone out.
    mSelectedChannel = number;
    mSelectedType = type;
    mSelectedStereo = stereo;
    SendChannelToSurface();
    UnlockChannelSelectSwitch();
    InformOtherObjects(message);
}

// Sends the stored values of the selected channel, each kind with its own set of rows. With
// nothing selected it sends nothing, so the surface gets no blank values.
void cChannelSelector::SendChannelToSurface()
{
    using namespace ChannelSelectorSurface;
    const UBYTE kind = UBYTE(mSelectedType);
    const UBYTE channel = mSelectedChannel;
    switch (mSelectedType) {
    case eAudioChannelInput:
        InformSurfaceValue(4096, kind, channel);
        InformSurfaceValue(4097, kind, channel);
        InformPreAmpControls();
        for (UWORD surface : kInputGateAndInserts)
            InformSurfaceValue(surface, kind, channel);
        for (UWORD surface : kPEQ)
            InformSurfaceValue(surface, kind, channel);
        for (UWORD surface = kCompressorFirst; surface <= kCompressorKey; ++surface)
            InformSurfaceValue(surface, kind, channel);
        break;
    case eAudioChannelFXReturn:
        // FX returns have only the parametric EQ to show.
        for (UWORD surface : kPEQ)
            InformSurfaceValue(surface, kind, channel);
        break;
    case eAudioChannelMix:
        InformPreAmpControls();
        for (UWORD surface : kPEQ)
            InformSurfaceValue(surface, kind, channel);
        for (UWORD surface = kCompressorFirst; surface <= kCompressorKey; ++surface)
            InformSurfaceValue(surface, kind, channel);
        for (UWORD surface = kGEQFirst; surface <= kGEQLast; ++surface)
            InformSurfaceValue(surface, kind, channel);
        // The graph data of all bands goes out ahead of the redraw trigger, so a redraw works with
        // the new mix's data.
        for (UBYTE band = 0; band < kGEQBands; ++band)
            InformBandGraph(channel, band);
        InformControl(kGEQRedraw, UBYTE(0));
        for (UWORD surface = 4206; surface <= 4208; ++surface)
            InformSurfaceValue(surface, kind, channel);
        for (UWORD surface : kMixInserts)
            InformSurfaceValue(surface, kind, channel);
        break;
    default: break;
    }
}

void cChannelSelector::InformPreAmpControls()
{
    using namespace ChannelSelectorSurface;
    if (mSelectedType == eAudioChannelInput) {
        for (UWORD surface : kInputPreamp)
            InformSurfaceValue(surface, UBYTE(mSelectedType), mSelectedChannel);
    } else if (mSelectedType == eAudioChannelMix) {
        for (UWORD surface : kMixPreamp)
            InformSurfaceValue(surface, UBYTE(mSelectedType), mSelectedChannel);
    } else {
        // Reached for FX returns and when nothing is selected; neither has preamp rows to send.
        QZ_ERROR("Bad channel type in InformMarraControlSurfacePreAmpControls");
    }
}

void cChannelSelector::InformSurfaceValue(UWORD surface, UBYTE kind, UBYTE channel)
{
    using namespace ChannelSelectorTable;
    const UWORD copy = CopyOf(surface, kind, channel);
    // A row that the channel does not have is skipped silently, so the refresh lists may be sent
    // without checking each row.
    if (copy == 0)
        return;
    const ULONG value = ValueOf(copy);
    switch (WidthOf(surface)) {
    case eByte: InformControl(surface, UBYTE(value)); break;
    case eWord: InformControl(surface, UWORD(value)); break;
    case eRange: InformControl(surface, UWORD(value >> 16), UWORD(value)); break;
    case eKey: InformChannelKey(surface, sChannelStripKey(eChannelStripType(value >> 8), UBYTE(value))); break;
    default: break;
    }
}

void cChannelSelector::PAFLNumberChanged(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE number = message.GetDataBufferUBYTE(0);
    // A number past the last PAFL bus would land on another method of the DCA object.
    if (number >= kPAFLNumbers) {
        QZ_ERROR("%s: PAFL number %d refused, the buses are 0 to %d", mObjectName, number, kPAFLNumbers - 1);
        return;
    }
    // The order matters: the first call runs while mPAFLNumber still holds the old bus, the second
    // once it holds the new one.
    CreateDCALevelsAndMutesAssignments(1);
    mPAFLNumber = number;
    CreateDCALevelsAndMutesAssignments(0);
}

// ---- Informs ----

void cChannelSelector::InformBytes(UWORD method, const UBYTE* bytes, UWORD length)
{
    // An inform has no single receiver, so connection and handle are set to invalid. They must be
    // reset each time because Reply leaves a real address in the same message object.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetData(bytes, length);
    InformOtherObjects(mSystemMessage);
}

void cChannelSelector::InformControl(UWORD method, UBYTE value)
{
    InformBytes(method, &value, 1);
}

void cChannelSelector::InformControl(UWORD method, UWORD value)
{
    // High byte first, as in WriteValue, so an inform and a reply carry the same bytes: 0x1234
    // goes out as 0x12, 0x34.
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    InformBytes(method, bytes, 2);
}

void cChannelSelector::InformControl(UWORD method, UWORD lower, UWORD upper)
{
    // The closing 0 makes this the same 5-byte form that WriteValue produces for a range.
    const UBYTE bytes[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), 0};
    InformBytes(method, bytes, 5);
}

void cChannelSelector::InformChannelKey(UWORD method, const sChannelStripKey& key)
{
    const UBYTE bytes[2] = {UBYTE(key.mType), key.mNumber};
    InformBytes(method, bytes, 2);
}

void cChannelSelector::UnlockChannelSelectSwitch()
{
    // The method number alone is the message; there is no payload.
    InformBytes(ChannelSelectorTable::kUnlockSelect, nullptr, 0);
}

void cChannelSelector::SurfacePAFLClear()
{
    InformBytes(ChannelSelectorTable::kPAFLClearOutput, nullptr, 0);
}

// The array reference fixes the buffer size at compile time. Example: word 1, byte 2 lands at 1 +
// 4 + 2 = 7 and takes the bits shifted down by 24 - 16 = 8.
void cChannelSelector::PackBandGraph(UBYTE (&bytes)[ChannelSelectorTable::eGraph], UBYTE mix, UBYTE band) const
{
    bytes[0] = band;
    for (int w = 0; w < ChannelSelectorTable::kGraphWords; ++w) {
        const ULONG word = ULONG(mGraph[mix][band][w]);
        for (int b = 0; b < 4; ++b)
            bytes[1 + 4 * w + b] = UBYTE(word >> (24 - 8 * b));
    }
}

void cChannelSelector::InformBandGraph(UBYTE mix, UBYTE band)
{
    UBYTE bytes[ChannelSelectorTable::eGraph];
    PackBandGraph(bytes, mix, band);
    InformBytes(ChannelSelectorTable::kGEQGraph, bytes, sizeof bytes);
}

// ---- Requests ----

sAudioSource cChannelSelector::GetAudioSource() const
{
    if (mSelectedType == eAudioChannelInput)
        return mMapper.GetInputChannelSource(mSelectedChannel);
    if (mSelectedType == eAudioChannelMix)
        return mMapper.GetExternalAudioSourceFromMixNumber(mSelectedChannel);
    // FX returns and an empty selection have no socket; ShareSocketValue stops on this type.
    return sAudioSource(eAudioSourceNone, 0);
}

// False only if an input is selected and its trim-on-surface option is set. Mixes, FX returns, no
// selection and a null option manager all give true.
bool cChannelSelector::GetPreampOnSurfaceOption() const
{
    if (mSelectedType == eAudioChannelInput && mPreampOptions &&
        mPreampOptions->GetInputPreAmpTrimOnSurface(mSelectedChannel))
        return false;
    return true;
}

// Sends a reply even when the channel lacks the control, as a 0 in the row's normal width. Whether
// to stay silent instead is for UpdateNewObject to decide beforehand.
void cChannelSelector::ReplyValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD surface)
{
    using namespace ChannelSelectorTable;
    UBYTE bytes[8] = {};
    const eWidth width = WidthOf(surface);
    const UWORD copy = mSelectedType == eAudioChannelNone ? 0 : CopyOf(surface, int(mSelectedType), mSelectedChannel);
    const UWORD length = WriteValue(bytes, width, copy ? ValueOf(copy) : 0);
    Reply(connectionId, handle, destinationMethod, bytes, length);
}

void cChannelSelector::Reply(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* bytes, UWORD length)
{
    // Unlike an inform, this goes to one object, under the method number which that object asked
    // to be answered on.
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetData(bytes, length);
    SendSystemMessage();
}

// Answers a request for the current value of a surface row. Most rows are answered only if the
// selected kind has them; otherwise the requester hears nothing until a suitable channel is
// selected.
void cChannelSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    using namespace ChannelSelectorTable;
    // Copy rows and other methods outside the surface range are left to the base class.
    if (sourceMethod < kSurfaceFirst || sourceMethod > kSurfaceLast) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const bool input = mSelectedType == eAudioChannelInput;
    const bool mix = mSelectedType == eAudioChannelMix;
    const bool fx = mSelectedType == eAudioChannelFXReturn;
    const UWORD s = sourceMethod;
    if (s == 4096 || s == 4097 || (s >= 4110 && s <= 4118)) {
        ReplyValue(connectionId, handle, destinationMethod, s); // 0 unless an input is selected
    } else if ((s >= 4098 && s <= 4102) || (s >= 4119 && s <= 4128)) {
        if (input)
            ReplyValue(connectionId, handle, destinationMethod, s);
    } else if ((s >= 4103 && s <= 4107) || s == kDigitalInputSRC || (s >= 4129 && s <= 4134)) {
        if (input || mix)
            ReplyValue(connectionId, handle, destinationMethod, s);
    } else if (s >= kPEQFirst && s <= kPEQBand4Type) {
        if (input || fx || mix)
            ReplyValue(connectionId, handle, destinationMethod, s);
    } else if (s >= kCompressorFirst && s <= kCompressorKey) {
        if (input || mix)
            ReplyValue(connectionId, handle, destinationMethod, s);
    } else if (s >= kGEQFirst && s <= 4208) {
        if (mix)
            ReplyValue(connectionId, handle, destinationMethod, s);
    } else if (s == kGEQGraph) {
        if (!mix)
            return;
        // The graph is answered with one message per band, each starting with its band number.
        for (UBYTE band = 0; band < kGEQBands; ++band) {
            UBYTE bytes[eGraph];
            PackBandGraph(bytes, mSelectedChannel, band);
            Reply(connectionId, handle, destinationMethod, bytes, eGraph);
        }
    } else if (s == kGEQRedraw) {
        if (!mix)
            return;
        const UBYTE zero = 0;
        Reply(connectionId, handle, destinationMethod, &zero, 1);
    } else if (s == kSelect) {
        const UBYTE bytes[3] = {UBYTE(mLastSelect.mStripType), mLastSelect.mChannelNumber, mLastSelect.mMixNumber};
        Reply(connectionId, handle, destinationMethod, bytes, 3);
    }
    // 4108 and 4212 to 4217: no reply.
}
