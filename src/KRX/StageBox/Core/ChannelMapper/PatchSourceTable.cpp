#include "KRX/StageBox/Core/ChannelMapper/PatchSourceTable.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"

namespace PatchSourceTableRules {

// How the element inside the source block follows from n + offset.
enum eElementRule : UBYTE {
    eElementDirect,     // n + o
    eElementMixChannel, // the mix number of (type, n + o), silent when not configured
    eElementPAFL,       // processed PAFL outputs of the monitor DSP, or a PAFL bus
    eElementFXOutput,   // 8 (m div 2) + (m mod 2) + 2
    eElementFXSend,     // mix number of FX send n, then + o
    eElementPlus4,      // wedge monitors
    eElementPlus6,      // in-ear monitors
    eElementMonitorDSP, // 9 stays 9 (the signal generator is mono), else n + o
    eElementMuted,      // the silent source
    eElementUnsupported // logged, then the silent source
};

struct sRule
{
    eElementRule mRule;
    UBYTE mPort;
    UWORD mBase;
    UWORD mElements;
    // Coefficient entries of sources with a gain of their own (two per element:
    // the gain and its negation); 0 for the rest.
    UWORD mCoefficientBase;
};

constexpr int kRuleCount = 38;
constexpr sRule kRules[kRuleCount] = {
    /* 0 local socket */ {eElementDirect, 5, 0, 64, 2},
    /* 1 network port */ {eElementDirect, 9, 0, 512, 0},
    /* 2 I/O port 1 */ {eElementDirect, 6, 0, 128, 0},
    /* 3 I/O port 2 */ {eElementDirect, 7, 0, 128, 0},
    /* 4 I/O port 3 */ {eElementDirect, 8, 0, 128, 0},
    /* 5 expander 1 */ {eElementDirect, 14, 0, 32, 130},
    /* 6 expander 2 */ {eElementDirect, 14, 64, 32, 194},
    /* 7 direct output */ {eElementDirect, 1, 1024, 128, 0},
    /* 8 insert send A */ {eElementDirect, 1, 1280, 128, 0},
    /* 9 insert send B */ {eElementDirect, 1, 1536, 128, 0},
    /* 10 */ {eElementUnsupported, 16, 0, 1, 0},
    /* 11 */ {eElementUnsupported, 16, 0, 1, 0},
    /* 12 mono group */ {eElementMixChannel, 2, 0, 64, 0},
    /* 13 stereo group */ {eElementMixChannel, 2, 0, 64, 0},
    /* 14 mono aux */ {eElementMixChannel, 2, 0, 64, 0},
    /* 15 stereo aux */ {eElementMixChannel, 2, 0, 64, 0},
    /* 16 main */ {eElementMixChannel, 2, 0, 64, 0},
    /* 17 mono matrix */ {eElementMixChannel, 2, 0, 64, 0},
    /* 18 stereo matrix */ {eElementMixChannel, 2, 0, 64, 0},
    /* 19 PAFL leg */ {eElementPAFL, 15, 0, 16, 0},
    /* 20 unassigned */ {eElementMuted, 16, 0, 1, 0},
    /* 21-27 insert sends of the mix kinds */
    {eElementMixChannel, 2, 640, 64, 0},
    {eElementMixChannel, 2, 640, 64, 0},
    {eElementMixChannel, 2, 640, 64, 0},
    {eElementMixChannel, 2, 640, 64, 0},
    {eElementMixChannel, 2, 640, 64, 0},
    {eElementMixChannel, 2, 640, 64, 0},
    {eElementMixChannel, 2, 640, 64, 0},
    /* 28 FX output */ {eElementFXOutput, 13, 0, 132, 0},
    /* 29 FX send */ {eElementFXSend, 0, 0, 64, 0},
    /* 30 wedge */ {eElementPlus4, 15, 0, 16, 0},
    /* 31 */ {eElementUnsupported, 16, 0, 1, 0},
    /* 32 */ {eElementUnsupported, 16, 0, 1, 0},
    /* 33 in-ear */ {eElementPlus6, 15, 0, 16, 0},
    /* 34 FPGA signal generator */ {eElementDirect, 10, 0, 1, 0},
    /* 35 mixer output */ {eElementDirect, 0, 0, 64, 0},
    /* 36 delay unit */ {eElementDirect, 3, 0, 256, 0},
    /* 37 monitor DSP */ {eElementMonitorDSP, 15, 0, 16, 0},
};

constexpr sRule kUnsupportedRule = {eElementUnsupported, 16, 0, 1, 0};
constexpr sRule kSilentRule = {eElementMuted, 16, 0, 1, 0};

} // namespace PatchSourceTableRules

bool PatchSourceTable::Resolve(const cChannelMapperBase& mapper, const sAudioSource& source, UBYTE offset,
                               bool polarity, sPatchTarget& target)
{
    using namespace PatchSourceTableRules;
    const SLONG type = source.meType;
    const sRule& rule = (type >= 0 && type < kRuleCount) ? kRules[type] : kUnsupportedRule;
    const int leg = int(source.mNumber) + offset;

    const sRule* block = &rule;
    int element = leg;
    switch (rule.mRule) {
    case eElementDirect:
        break;
    case eElementMixChannel: {
        const sAudioSource legSource(source.meType, UWORD(leg));
        if (mapper.ValidateMixTypeAndNumber(legSource))
            element = mapper.GetNumberOfMixChannel(legSource);
        else
            block = &kSilentRule, element = 0;
        break;
    }
    case eElementPAFL:
        if (leg < 2) {
            element = leg + 2;
        } else if (leg < 4) {
            element = leg + 8;
        } else {
            const sAudioSource legSource(source.meType, UWORD(leg));
            static constexpr sRule kPAFLBus = {eElementMixChannel, 2, 0, 64, 0};
            if (mapper.ValidateMixTypeAndNumber(legSource))
                block = &kPAFLBus, element = mapper.GetNumberOfMixChannel(legSource);
            else
                block = &kSilentRule, element = 0;
        }
        break;
    case eElementFXOutput:
        element = 8 * (leg / 2) + (leg % 2) + 2;
        break;
    case eElementFXSend:
        element = mapper.GetNumberOfMixChannel(sAudioSource(source.meType, source.mNumber)) + offset;
        break;
    case eElementPlus4:
        element = leg + 4;
        break;
    case eElementPlus6:
        element = leg + 6;
        break;
    case eElementMonitorDSP:
        element = source.mNumber == 9 ? 9 : leg;
        break;
    case eElementMuted:
        if (source.mNumber != 0)
            QZ_ERROR("Forcing Muted audio source to 0 from %d", int(source.mNumber));
        element = 0;
        break;
    case eElementUnsupported:
        // Read as silence whatever the number, so that neither leg of a
        // destination keeps playing what it was patched to before.
        QZ_ERROR("Audio Source Type NYI - %d", int(type));
        element = 0;
        break;
    }

    if (element >= block->mElements) {
        QZ_ERROR("Source number out of range, AudioSource.mSourceType = %d, InputSource.mPortNumber = %d, "
                 "AudioSource.mSourceNumber = %d, InputSource.mNumberOfElements = %d",
                 int(type), int(block->mPort), element, int(block->mElements));
        return false;
    }
    target.mPort = block->mPort;
    target.mAddress = UWORD(block->mBase + element);
    target.mCoefficientIndex = UWORD((block->mCoefficientBase ? block->mCoefficientBase + 2 * element : 0) +
                                     (polarity ? 1 : 0));
    target.mMute = block->mPort == 16;
    return true;
}
