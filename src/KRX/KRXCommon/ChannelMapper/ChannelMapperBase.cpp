/*
 * Turns mix buses seen as audio sources into mix numbers and back into the sources patched to
 * them. Source types are first folded into mix kinds, which then choose either a range check or an
 * offset into one running layout of mix numbers. Each start in that layout is built on the one
 * before it from the counts in the mixer configuration, so a changed count moves every later kind.
 * Lookups in the other direction ask the configuration for strip type and number, then read a
 * table owned by the derived map.
 */
#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"

#include "Common/Qt/DebugTrace.h"

namespace {
// The mix kind of a source type; both pick-offs of a kind behave alike.
enum eMixKind { eKindNone, eKindMonoGroup, eKindStereoGroup, eKindMonoAux, eKindStereoAux, eKindMain,
                eKindMonoMatrix, eKindStereoMatrix, eKindPAFL, eKindFXSend, eKindMonitor };

// Works on raw values so that both pick-offs land on one kind: 13 and 22 both give
// eKindStereoGroup. Types that are no mix, such as sockets or direct outputs, give eKindNone.
eMixKind KindOf(eAudioSourceType type)
{
    switch (static_cast<int>(type)) {
    case 12: case 21: return eKindMonoGroup;
    case 13: case 22: return eKindStereoGroup;
    case 14: case 23: return eKindMonoAux;
    case 15: case 24: return eKindStereoAux;
    case 16: case 25: return eKindMain;
    case 17: case 26: return eKindMonoMatrix;
    case 18: case 27: return eKindStereoMatrix;
    case 19: return eKindPAFL;
    case 29: return eKindFXSend;
    case 30: case 31: case 32: case 33: return eKindMonitor;
    default: return eKindNone;
    }
}
} // namespace

cChannelMapperBase::cChannelMapperBase(const char* name, UWORD numberOfParameters, bool scanned)
    : cNetObject(name, numberOfParameters, scanned, false)
{
    // Null marks a table the derived map has not set yet; TableEntry relies on this to tell it
    // from a usable one.
    for (sAudioSource*& table : mSourceTables)
        table = nullptr;
}

// The tables are not freed here, since they belong to the derived map.
cChannelMapperBase::~cChannelMapperBase() { Unregister(); }

UBYTE cChannelMapperBase::MonoGroupStart() const { return 0; }
UBYTE cChannelMapperBase::StereoGroupStart() const
{
    return static_cast<UBYTE>(MonoGroupStart() + mMixerConfiguration.mNumberOfMonoGroups);
}
// Stereo kinds take two mix numbers per bus, mono kinds one. With 4 mono groups and 2 stereo
// groups, stereo groups start at 4 and this returns 4 + 2 * 2 = 8.
UBYTE cChannelMapperBase::MonoFXStart() const
{
    return static_cast<UBYTE>(StereoGroupStart() + 2 * mMixerConfiguration.mNumberOfStereoGroups);
}
UBYTE cChannelMapperBase::MonoAuxStart() const
{
    return static_cast<UBYTE>(MonoFXStart() + mMixerConfiguration.mNumberOfMonoFXSends);
}
// Stereo FX sends do not follow the mono ones directly: the mono auxes lie between them.
UBYTE cChannelMapperBase::StereoFXStart() const
{
    return static_cast<UBYTE>(MonoAuxStart() + mMixerConfiguration.mNumberOfMonoAuxes);
}
UBYTE cChannelMapperBase::StereoAuxStart() const
{
    return static_cast<UBYTE>(StereoFXStart() + 2 * mMixerConfiguration.mNumberOfStereoFXSends);
}
UBYTE cChannelMapperBase::MainStart() const
{
    return static_cast<UBYTE>(StereoAuxStart() + 2 * mMixerConfiguration.mNumberOfStereoAuxes);
}
UBYTE cChannelMapperBase::PAFLStart() const
{
    return static_cast<UBYTE>(MainStart() + mMixerConfiguration.GetNumberOfMainMixChannels());
}
UBYTE cChannelMapperBase::MonoMatrixStart() const
{
    return static_cast<UBYTE>(PAFLStart() + 2 * mMixerConfiguration.mNumberOfPAFLs);
}
UBYTE cChannelMapperBase::StereoMatrixStart() const
{
    return static_cast<UBYTE>(MonoMatrixStart() + mMixerConfiguration.mNumberOfMonoMatrices);
}

// Stereo kinds and PAFL number each side, so the number is halved before the comparison: with 3
// stereo groups, 5 passes (5 / 2 = 2) and 6 fails (6 / 2 = 3).
bool cChannelMapperBase::ValidateMixTypeAndNumber(const sAudioSource& source) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const int n = source.mNumber;
    switch (KindOf(source.meType)) {
    case eKindMonoGroup: return n < c.mNumberOfMonoGroups;
    case eKindMonoAux: return n < c.mNumberOfMonoAuxes;
    case eKindMonoMatrix: return n < c.mNumberOfMonoMatrices;
    case eKindStereoGroup: return n / 2 < c.mNumberOfStereoGroups;
    case eKindStereoAux: return n / 2 < c.mNumberOfStereoAuxes;
    case eKindStereoMatrix: return n / 2 < c.mNumberOfStereoMatrices;
    case eKindPAFL: return n / 2 < c.mNumberOfPAFLs;
    case eKindMain: return n < c.GetNumberOfMainMixChannels();
    // FX sends are numbered per send, not per side, with the mono sends first and the stereo sends
    // after them.
    case eKindFXSend: return n < c.mNumberOfMonoFXSends + c.mNumberOfStereoFXSends;
    // Monitor types have no place in the mix-number layout; they are refused without a log entry,
    // unlike types that are no mix at all.
    case eKindMonitor: return false;
    default:
        QZ_ERROR("Not Valid Function for this type of channel");
        return false;
    }
}

// For kinds numbered per side, adding the number to the start already reaches the right side. The
// 0 returned for an unsupported type is also a real mix number, so it cannot serve as a sign of
// failure.
UBYTE cChannelMapperBase::GetNumberOfMixChannel(const sAudioSource& source) const
{
    const int n = source.mNumber;
    int mix = 0;
    switch (KindOf(source.meType)) {
    case eKindMonoGroup: mix = MonoGroupStart() + n; break;
    case eKindStereoGroup: mix = StereoGroupStart() + n; break;
    case eKindMonoAux: mix = MonoAuxStart() + n; break;
    case eKindStereoAux: mix = StereoAuxStart() + n; break;
    case eKindMain: mix = MainStart() + n; break;
    case eKindMonoMatrix: mix = MonoMatrixStart() + n; break;
    case eKindStereoMatrix: mix = StereoMatrixStart() + n; break;
    case eKindPAFL: mix = PAFLStart() + n; break;
    case eKindFXSend: {
        const int mono = mMixerConfiguration.mNumberOfMonoFXSends;
        // A stereo send yields its left mix number. With 2 mono sends, send 3 is the second stereo
        // one and gives StereoFXStart() + 2 * (3 - 2).
        mix = n < mono ? MonoFXStart() + n : StereoFXStart() + 2 * (n - mono);
        break;
    }
    default:
        QZ_ERROR("Not Valid Function for this type of channel");
        return 0;
    }
    return static_cast<UBYTE>(mix);
}

// Only the table pointer is checked; the index must already be within the table, which is why
// callers bound it or take it from the configuration.
sAudioSource cChannelMapperBase::TableEntry(eSourceTable table, int index) const
{
    if (!mSourceTables[table]) {
        QZ_ERROR("Source table %d is not set", static_cast<int>(table));
        return sAudioSource();
    }
    return mSourceTables[table][index];
}

sAudioSource cChannelMapperBase::GetExternalAudioSourceFromMixNumber(UBYTE mix) const
{
    if (mix >= mMixerConfiguration.GetNumberOfMixes())
        return sAudioSource();
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix);
    const UBYTE number = mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(mix);
    switch (type) {
    case eMonoGroupChannelStrip: return TableEntry(eMonoGroupSources, number);
    case eStereoGroupChannelStrip: return TableEntry(eStereoGroupSources, number);
    case eMonoAuxChannelStrip: return TableEntry(eMonoAuxSources, number);
    case eStereoAuxChannelStrip: return TableEntry(eStereoAuxSources, number);
    case eMonoMatrixChannelStrip: return TableEntry(eMonoMatrixSources, number);
    case eStereoMatrixChannelStrip: return TableEntry(eStereoMatrixSources, number);
    case eMainChannelStrip:
        // The main table holds kMainSources entries, so a higher number must not reach it.
        if (number < kMainSources)
            return TableEntry(eMainSources, number);
        QZ_ERROR("Invalid Number: ChannelStripType = %d, ChannelTypeNumber = %d,  MixNumber = %d",
                 static_cast<int>(type), number, mix);
        return sAudioSource();
    // Strips without a source table here, FX sends among them, answer with no source and log
    // nothing.
    default:
        return sAudioSource();
    }
}

// Gives the first pick-off of each mix kind (12 to 18), never the second (21 to 27). Strip types
// not listed become eAudioSourceNone.
eAudioSourceType cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    switch (type) {
    case eMonoGroupChannelStrip: return eAudioSourceMonoGroup;
    case eStereoGroupChannelStrip: return eAudioSourceStereoGroup;
    case eMonoAuxChannelStrip: return eAudioSourceMonoAux;
    case eStereoAuxChannelStrip: return eAudioSourceStereoAux;
    case eMainChannelStrip: return eAudioSourceMain;
    case eMonoMatrixChannelStrip: return eAudioSourceMonoMatrix;
    case eStereoMatrixChannelStrip: return eAudioSourceStereoMatrix;
    case eMonoWedgeChannelStrip: return eAudioSourceMonoWedge;
    case eStereoIEMChannelStrip: return eAudioSourceStereoIEM;
    default: return eAudioSourceNone;
    }
}

sAudioSource cChannelMapperBase::GetInputChannelSource(UBYTE channel) const
{
    // A UBYTE can reach 255 but the table is read only for channels 0 to 127.
    if (channel >= kInputChannels) {
        QZ_ERROR("ChannelNumber out-of-range");
        return sAudioSource();
    }
    return TableEntry(eInputChannelSources, channel);
}
