/*
 * Answers which parameters control the routing between two channels. GetRoutingInfo turns both
 * channels into routing types, looks up a record number in RoutingMatrix and returns that record,
 * which holds the parameter bases; the record's GetParamOffset then works out the position of one
 * particular pair. A second table, RoutingMatrix2, holds the direction between types and feeds the
 * lists of strip types that go in, go out or are controlled. The records are filled once in the
 * constructor, while the main mix mode is refreshed separately.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

#include <cstring>

namespace RoutingManagerLocal {

// Read anew on each call, so callers see the current configuration; without a stage box object
// they get default settings.
sMixerConfigurationSettings Mixer()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sRoutingParams::eChannelType TypeOf(const cChannel* channel)
{
    return sRoutingParams::Translate(channel->GetChannelStripKey().mType);
}

} // namespace RoutingManagerLocal

sRoutingParams::sRoutingParams(UWORD on, UWORD level, UWORD prePost, UWORD pan, eChannelType mixType,
                               eChannelType channelType)
    : mOnBase(on), mLevelBase(level), mPrePostBase(prePost), mPanBase(pan), mMixType(mixType),
      mChannelType(channelType)
{
}

// mAlternative is deliberately not copied: each record deletes its own in the destructor, so a
// shared pointer would be deleted twice. A copy handed out by GetRoutingInfo therefore carries the
// plain values alone.
sRoutingParams::sRoutingParams(const sRoutingParams& other)
    : mOnBase(other.mOnBase), mLevelBase(other.mLevelBase), mPrePostBase(other.mPrePostBase),
      mPanBase(other.mPanBase), mMixType(other.mMixType), mChannelType(other.mChannelType),
      mOffsetKind(other.mOffsetKind)
{
}

sRoutingParams& sRoutingParams::operator=(const sRoutingParams& other)
{
    // Without this test a self-assignment would delete the record's own alternative.
    if (this == &other)
        return *this;
    delete mAlternative;
    mAlternative = nullptr;
    mOnBase = other.mOnBase;
    mLevelBase = other.mLevelBase;
    mPrePostBase = other.mPrePostBase;
    mPanBase = other.mPanBase;
    mMixType = other.mMixType;
    mChannelType = other.mChannelType;
    mOffsetKind = other.mOffsetKind;
    return *this;
}

sRoutingParams::~sRoutingParams() { delete mAlternative; }

// Mono and stereo strips fold into one routing type, so anything that depends on the width must
// look at the strip key again, as GetParamOffset does for FX sends.
sRoutingParams::eChannelType sRoutingParams::Translate(eChannelStripType type)
{
    switch (type) {
    case eInputChannelStrip: return ROUTING_INPUT;
    case eFXReturnChannelStrip: return ROUTING_FX_RETURN;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: return ROUTING_GROUP;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip: return ROUTING_AUX;
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: return ROUTING_FX_SEND;
    case eMainChannelStrip: return ROUTING_MAIN;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: return ROUTING_MATRIX;
    case eDCAChannelStrip: return ROUTING_DCA;
    case eStereoIEMChannelStrip:
    case eMonoWedgeChannelStrip: return ROUTING_MONITOR;
    default: return ROUTING_NONE;
    }
}

// The reverse of Translate, giving both widths where a type has two. ROUTING_NONE and
// ROUTING_ANY_MIX yield an empty list.
QList<eChannelStripType> sRoutingParams::ChannelTypeToStripType(eChannelType type)
{
    switch (type) {
    case ROUTING_INPUT: return {eInputChannelStrip};
    case ROUTING_FX_RETURN: return {eFXReturnChannelStrip};
    case ROUTING_GROUP: return {eMonoGroupChannelStrip, eStereoGroupChannelStrip};
    case ROUTING_AUX: return {eMonoAuxChannelStrip, eStereoAuxChannelStrip};
    case ROUTING_FX_SEND: return {eMonoFXSendChannelStrip, eStereoFXSendChannelStrip};
    case ROUTING_MAIN: return {eMainChannelStrip};
    case ROUTING_MATRIX: return {eMonoMatrixChannelStrip, eStereoMatrixChannelStrip};
    case ROUTING_DCA: return {eDCAChannelStrip};
    case ROUTING_MONITOR: return {eStereoIEMChannelStrip, eMonoWedgeChannelStrip};
    default: return {};
    }
}

// The two channels may come in either order, as the record's mix type decides which one receives.
// With a null channel the result is 0 and objectName is left untouched.
int sRoutingParams::GetParamOffset(cChannel* a, cChannel* b, char* objectName) const
{
    if (!a || !b) {
        QZ_ERROR("Routing offset without two channels");
        return 0;
    }
    cChannel* receiving = a;
    cChannel* sending = b;
    // If b is not of the mix type, a is taken as the receiver without a check of its own.
    if (RoutingManagerLocal::TypeOf(b) == mMixType) {
        receiving = b;
        sending = a;
    }
    if (objectName) {
        // The buffer must hold kNameBufferSize bytes. strncpy leaves no terminator when the name
        // fills it, hence the explicit one.
        std::strncpy(objectName, sending->GetMixerName(), cChannel::kNameBufferSize - 1);
        objectName[cChannel::kNameBufferSize - 1] = '\0';
    }
    int receivingCount = 0, receivingIndex = 0;
    switch (mMixType) {
    case ROUTING_DCA: receivingCount = 32, receivingIndex = receiving->GetChannelNumber(); break;
    case ROUTING_AUX:
    case ROUTING_FX_SEND: receivingCount = 64, receivingIndex = receiving->GetBusNumber(); break;
    // One main with index 0 makes kind 0 collapse to the sending index alone.
    case ROUTING_MAIN: receivingCount = 1, receivingIndex = 0; break;
    case ROUTING_MONITOR:
        receivingCount = 1;
        // Wedges take the first block and IEMs the second: with kind 1, input 10 gives 10 for a
        // wedge and 10 + 128 = 138 for an IEM.
        receivingIndex = receiving->GetChannelStripKey().mType == eStereoIEMChannelStrip ? 1 : 0;
        break;
    case ROUTING_GROUP:
    case ROUTING_MATRIX: receivingCount = 64, receivingIndex = receiving->GetMixNumber(); break;
    default:
        // A damaged record: its side counts as index 0.
        if (mMixType > ROUTING_ANY_MIX)
            QZ_ERROR("Invalid MixChannelType");
        break;
    }
    int sendingIndex = 0, sendingCount = 0;
    switch (mChannelType) {
    case ROUTING_INPUT: sendingIndex = sending->GetChannelNumber(), sendingCount = 128; break;
    case ROUTING_FX_RETURN: sendingIndex = sending->GetChannelNumber(), sendingCount = 32; break;
    case ROUTING_AUX: sendingIndex = sending->GetBusNumber(), sendingCount = 64; break;
    // FX sends are numbered with all mono ones first and the stereo ones after them. A stereo send
    // takes two mixes, hence the halving: with 4 mono sends and a stereo start of 20, mix 24
    // becomes (24 - 20) / 2 + 4 = 6.
    case ROUTING_FX_SEND: {
        const sMixerConfigurationSettings mixer = RoutingManagerLocal::Mixer();
        const int mix = sending->GetMixNumber();
        if (sending->GetChannelStripKey().mType == eMonoFXSendChannelStrip)
            sendingIndex = mix - mixer.GetNumberOfMixChannel(eMonoFXSendChannelStrip, 0);
        else
            sendingIndex = (mix - mixer.GetNumberOfMixChannel(eStereoFXSendChannelStrip, 0)) / 2 +
                           mixer.mNumberOfMonoFXSends;
        sendingCount = 16;
        break;
    }
    case ROUTING_GROUP:
    case ROUTING_MAIN:
    case ROUTING_ANY_MIX: sendingIndex = sending->GetMixNumber(), sendingCount = 64; break;
    default:
        if (mChannelType > ROUTING_ANY_MIX)
            QZ_ERROR("Invalid ChannelType");
        break;
    }
    switch (mOffsetKind) {
    // Grouped by sender: input 3 to aux bus 5 gives 3 * 64 + 5 = 197.
    case 0: return sendingIndex * receivingCount + receivingIndex;
    case 1:
    // Grouped by receiver: FX send 2 to DCA 4 gives 2 + 16 * 4 = 66.
    case 6: return sendingIndex + sendingCount * receivingIndex;
    // Kinds 2 and 4 ignore the indices worked out above and read the mix or channel numbers
    // directly, with 64 receivers to each sender.
    case 2: return sending->GetMixNumber() * 64 + receiving->GetMixNumber();
    case 4: return sending->GetChannelNumber() * 64 + receiving->GetChannelNumber();
    // Uses a fixed stride of 64 mixes per DCA, so mix 12 on DCA 3 gives 12 + 3 * 64 = 204.
    case 5: return sendingIndex + receiving->GetChannelNumber() * 64;
    case 7: return sendingIndex + receivingIndex * 16;
    default: QZ_ERROR("Unknown routing offset kind %d", mOffsetKind); return 0;
    }
}

// Each entry is a number into mRecords, and 0 means the two types have no routing. Rows and
// columns run input, FX return, group, aux, FX send, main, matrix, DCA, monitor. The table is
// symmetric, so a lookup gives the same record whichever channel is named first; an edit must
// change both mirrored entries.
const UBYTE cRoutingManager::RoutingMatrix[kNumberOfRoutingTypes][kNumberOfRoutingTypes] = {
    {0, 0, 1, 2, 3, 22, 0, 18, 25},      {0, 0, 4, 5, 6, 23, 0, 19, 26},     {1, 4, 0, 9, 9, 24, 13, 20, 27},
    {2, 5, 9, 0, 0, 0, 14, 20, 27},      {3, 6, 9, 0, 0, 0, 0, 21, 28},      {22, 23, 24, 0, 0, 0, 15, 20, 27},
    {0, 0, 13, 14, 0, 15, 0, 20, 27},    {18, 19, 20, 20, 21, 20, 20, 0, 0}, {25, 26, 27, 27, 28, 27, 27, 0, 0},
};

// Seen from the row's type, 1 means the column feeds it, -1 that it feeds the column, and 2 that
// it controls the column; 0 is no relation. Each entry is the negative of its mirror, so the two
// must be changed together. None of the list methods below looks for -2.
const SLONG cRoutingManager::RoutingMatrix2[kNumberOfRoutingTypes][kNumberOfRoutingTypes] = {
    {0, 0, -1, -1, -1, -1, 0, -2, -2}, {0, 0, -1, -1, -1, -1, 0, -2, -2}, {1, 1, 0, -1, -1, -1, -1, -2, -2},
    {1, 1, 1, 0, 0, 0, -1, -2, -2},    {1, 1, 1, 0, 0, 0, 0, -2, -2},     {1, 1, 1, 0, 0, 0, -1, -2, -2},
    {0, 0, 1, 1, 0, 1, 0, -2, -2},     {2, 2, 2, 2, 2, 2, 2, 0, 0},       {2, 2, 2, 2, 2, 2, 2, 0, 0},
};

void cRoutingManager::SetRecord(int number, UWORD on, UWORD level, UWORD prePost, UWORD pan,
                                sRoutingParams::eChannelType mix, sRoutingParams::eChannelType channel, int kind)
{
    // The assignment frees any alternative the record had, so SetAlternative has to come after
    // this.
    mRecords[size_t(number)] = sRoutingParams(on, level, prePost, pan, mix, channel);
    mRecords[size_t(number)].mOffsetKind = kind;
}

// Call it once per record. The mix type, channel type and offset kind are taken from the main
// record, so offsets work out the same for both and just the bases differ.
void cRoutingManager::SetAlternative(int number, UWORD on, UWORD level, UWORD prePost, UWORD pan)
{
    sRoutingParams& record = mRecords[size_t(number)];
    record.mAlternative = new sRoutingParams(on, level, prePost, pan, record.mMixType, record.mChannelType);
    record.mAlternative->mOffsetKind = record.mOffsetKind;
}

// Numbers absent here, such as 7 and 8, are named nowhere in RoutingMatrix; record 0 stays at its
// defaults as the "no routing" answer.
cRoutingManager::cRoutingManager()
{
    using P = sRoutingParams;
    SetRecord(1, 0x3A00, 0, 0, 0, P::ROUTING_GROUP, P::ROUTING_INPUT, 0);
    // The four bases lie 0x2000 = 8192 apart, exactly 128 inputs times 64 buses, so the largest
    // offset, 127 * 64 + 63 = 8191, stays within its block. FX sends share these bases in the next
    // record because both types are placed by bus number.
    SetRecord(2, 0x5A00, 0x9A00, 0x7A00, 0xBA00, P::ROUTING_AUX, P::ROUTING_INPUT, 0);
    SetRecord(3, 0x5A00, 0x9A00, 0x7A00, 0xBA00, P::ROUTING_FX_SEND, P::ROUTING_INPUT, 0);
    SetRecord(4, 0x1A80, 0, 0, 0, P::ROUTING_GROUP, P::ROUTING_FX_RETURN, 0);
    SetRecord(5, 0x2280, 0x3280, 0x2A80, 0x3A80, P::ROUTING_AUX, P::ROUTING_FX_RETURN, 0);
    SetRecord(6, 0x2280, 0x3280, 0x2A80, 0x3A80, P::ROUTING_FX_SEND, P::ROUTING_FX_RETURN, 0);
    SetRecord(9, 0x2280, 0x4280, 0x3280, 0x5280, P::ROUTING_AUX, P::ROUTING_GROUP, 2);
    SetRecord(13, 0x6280, 0x8280, 0x7280, 0x9280, P::ROUTING_MATRIX, P::ROUTING_GROUP, 4);
    SetRecord(14, 0x6280, 0x8280, 0x7280, 0x9280, P::ROUTING_MATRIX, P::ROUTING_AUX, 4);
    SetRecord(15, 0x6280, 0x8280, 0x7280, 0x9280, P::ROUTING_MATRIX, P::ROUTING_MAIN, 4);
    SetRecord(18, 0xDA00, 0, 0, 0, P::ROUTING_DCA, P::ROUTING_INPUT, 0);
    SetRecord(19, 0x4280, 0, 0, 0, P::ROUTING_DCA, P::ROUTING_FX_RETURN, 0);
    SetRecord(20, 0xA500, 0, 0, 0, P::ROUTING_DCA, P::ROUTING_ANY_MIX, 5);
    SetRecord(21, 0x10C0, 0, 0, 0, P::ROUTING_DCA, P::ROUTING_FX_SEND, 6);
    SetRecord(22, 0x3080, 0x3000, 0, 0x3200, P::ROUTING_MAIN, P::ROUTING_INPUT, 0);
    // The third main's on switches start 0x80 = 128 after the ordinary ones, one per input; for FX
    // returns the step is 32 and for groups 64.
    SetAlternative(22, 0x3100, 0x3000, 0, 0x3200);
    SetRecord(23, 0x1820, 0x1800, 0, 0x1880, P::ROUTING_MAIN, P::ROUTING_FX_RETURN, 0);
    SetAlternative(23, 0x1840, 0x1800, 0, 0x1880);
    SetRecord(24, 0x2080, 0x2000, 0, 0x2100, P::ROUTING_MAIN, P::ROUTING_GROUP, 0);
    SetAlternative(24, 0x20C0, 0, 0, 0x2100);
    SetRecord(25, 0xEA80, 0, 0, 0, P::ROUTING_MONITOR, P::ROUTING_INPUT, 1);
    SetRecord(26, 0x46A0, 0, 0, 0, P::ROUTING_MONITOR, P::ROUTING_FX_RETURN, 1);
    SetRecord(27, 0xADB8, 0, 0, 0, P::ROUTING_MONITOR, P::ROUTING_ANY_MIX, 1);
    SetRecord(28, 0x12D0, 0, 0, 0, P::ROUTING_MONITOR, P::ROUTING_FX_SEND, 7);
}

// GetRoutingInfo uses this stored mode, so a changed main mix mode takes effect there after this
// call, whereas IsThirdMain reads the configuration live.
void cRoutingManager::RefreshMixConfig() { mMainMixMode = RoutingManagerLocal::Mixer().mMainMixMode; }

bool cRoutingManager::IsThirdMain(cChannel* channel) const
{
    if (!channel || RoutingManagerLocal::TypeOf(channel) != sRoutingParams::ROUTING_MAIN)
        return false;
    // With left and right on one stereo strip, the mono main is the third. Otherwise the strips
    // are told apart by number, counted from 0, so 2 is the third.
    if (RoutingManagerLocal::Mixer().mMainLRStereo)
        return !channel->IsStereo();
    return channel->GetChannelStripKey().mNumber == 2;
}

sRoutingParams cRoutingManager::GetRoutingInfo(cChannel* channel, cChannel* mix) const
{
    if (!channel) {
        QZ_ERROR("Routing asked without a channel");
        return sRoutingParams();
    }
    const sRoutingParams::eChannelType a = RoutingManagerLocal::TypeOf(channel);
    // No mix given means the main mix.
    const sRoutingParams::eChannelType b = mix ? RoutingManagerLocal::TypeOf(mix) : sRoutingParams::ROUTING_MAIN;
    // A strip without a routing type (a MIDI strip, an empty strip) routes
    // nowhere. That is an answer, not a fault: the surface's send highlights
    // ask it of every strip on a layer against the current mix.
    if (a >= kNumberOfRoutingTypes || b >= kNumberOfRoutingTypes)
        return sRoutingParams();
    // An input and an aux meet at row 3, column 0, which names record 2.
    const sRoutingParams& record = mRecords[RoutingMatrix[b][a]];
    // Without a main channel to look at, the main mix takes the record itself.
    if (record.mAlternative && mMainMixMode == eMainMixLRM && (IsThirdMain(mix) || IsThirdMain(channel)))
        return *record.mAlternative;
    return record;
}

// Gives the type's row of record numbers, where any non-zero entry marks a type it has a routing
// with. An invalid type is logged and gives all zeros.
std::array<UBYTE, cRoutingManager::kNumberOfRoutingTypes> cRoutingManager::GetRelevantChannels(
    sRoutingParams::eChannelType type) const
{
    std::array<UBYTE, kNumberOfRoutingTypes> row{};
    if (type < 0 || type >= kNumberOfRoutingTypes) {
        QZ_ERROR("No routing row for type %d", int(type));
        return row;
    }
    for (int y = 0; y < kNumberOfRoutingTypes; ++y)
        row[size_t(y)] = RoutingMatrix[type][y];
    return row;
}

// For a matrix this gives the group, aux and main strips, in table order. An invalid type gives an
// empty list without a log entry.
QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesIn(sRoutingParams::eChannelType type) const
{
    QList<eChannelStripType> types;
    if (type < 0 || type >= kNumberOfRoutingTypes)
        return types;
    for (int y = 0; y < kNumberOfRoutingTypes; ++y)
        if (RoutingMatrix2[type][y] == 1)
            types.append(sRoutingParams::ChannelTypeToStripType(sRoutingParams::eChannelType(y)));
    return types;
}

QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesOut(sRoutingParams::eChannelType type) const
{
    QList<eChannelStripType> types;
    if (type < 0 || type >= kNumberOfRoutingTypes)
        return types;
    // Walks the columns backwards, so an input lists main first, then FX sends, auxes and groups;
    // within a type, mono still precedes stereo.
    for (int y = kNumberOfRoutingTypes - 1; y >= 0; --y)
        if (RoutingMatrix2[type][y] == -1)
            types.append(sRoutingParams::ChannelTypeToStripType(sRoutingParams::eChannelType(y)));
    return types;
}

// Just the DCA and monitor rows hold a 2, so every other type gets an empty list; those two get
// the strips of all types from input to matrix.
QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesDCA(sRoutingParams::eChannelType type) const
{
    QList<eChannelStripType> types;
    if (type < 0 || type >= kNumberOfRoutingTypes)
        return types;
    for (int y = 0; y < kNumberOfRoutingTypes; ++y)
        if (RoutingMatrix2[type][y] == 2)
            types.append(sRoutingParams::ChannelTypeToStripType(sRoutingParams::eChannelType(y)));
    return types;
}
