/*
 * Describes the stage box's scene safes to the shared base: which own method carries which item,
 * and which manager method it mirrors. The constructor fills that table, LinkOrder lists the
 * methods to link for the present mixer configuration, and Report turns each incoming flag into
 * the matching listener call. Setters and getters check type and index, then work on the base's
 * flags, so a getter never queries the manager. Items that are not linked keep the value last
 * stored here, initially not safe.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalStageBoxSceneSafesNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

using tTypes = cSceneSafesTypes;

namespace GlobalStageBoxSceneSafesLocal {
// There are 32 DCA slots but 24 DCAs: for DCA types 0 and 2 the remaining 8 slots hold the mute
// groups.
constexpr int kInputs = 128, kFXUnits = 16, kFXReturns = 32, kFXSends = 16, kMixes = 64, kDCAs = 24,
              kDCASlots = 32, kMuteGroups = 8, kControllers = 16, kPreamps = 64;
constexpr int kFirstMuteGroupSlot = 24;
// Other items in link order, with the manager's method of each.
struct sRackOther
{
    int mType;
    UWORD mManagerMethod;
};
// The position in this table fixes the own method, so reordering rows moves items to other
// methods. The manager's methods follow the type instead, which is why they are listed and not
// computed by an offset.
const sRackOther kRackOthers[] = {{0, 0x1D40}, {1, 0x1D41}, {2, 0x1D42}, {3, 0x1D43}, {4, 0x1D44}, {10, 0x1D4A},
                          {5, 0x1D45}, {6, 0x1D46}, {7, 0x1D47}, {8, 0x1D48}, {9, 0x1D49}};
// Item 10 sits between 4 and 5 on this object and is not answered on a sync link.
constexpr int kUnansweredOther = 10;

// Without a discovery object a default configuration is used, so callers need no null test.
sMixerConfigurationSettings Configuration(const cStageBoxDiscoveryObjectBase* discovery)
{
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings();
}
} // namespace GlobalStageBoxSceneSafesLocal

using namespace GlobalStageBoxSceneSafesLocal;

// Numbers by table position, not by type: type 10 is at position 5 and gets 0x1C35, while type 5
// is at position 6 and gets 0x1C36. An unknown type gives 0.
UWORD cGlobalStageBoxSceneSafesNetObject::OtherMethod(int type)
{
    for (size_t i = 0; i < sizeof(kRackOthers) / sizeof(kRackOthers[0]); ++i)
        if (kRackOthers[i].mType == type)
            return UWORD(0x1C30 + i);
    return 0;
}

cGlobalStageBoxSceneSafesNetObject::cGlobalStageBoxSceneSafesNetObject(cGlobalSceneSafesNetObjectListener* Listener)
    : cGlobalSceneSafesNetObjectBase(kObjectName, kNumberOfParameters, Listener),
      mStageBoxDiscoveryObject(cDiscovery::Instance()->GetStageBoxDiscoveryObject())
{
    // Type 0 is left without an item, in line with the setters and getters, which demand a type
    // above 0.
    for (int type = 1; type < tTypes::NUMBER_OF_INPUT_SAFE_TYPES; ++type)
        for (int n = 0; n < kInputs; ++n)
            DefineItem(InputMethod(type, n), eInputItem, UBYTE(type), UBYTE(n), UWORD(InputMethod(type, n) + 0x80));
    // Each family has its own fixed distance between own and manager method, so the offset must be
    // changed per family and not shared.
    for (int type = 0; type < tTypes::NUMBER_OF_FX_SAFE_TYPES; ++type)
        for (int n = 0; n < kFXUnits; ++n)
            DefineItem(FXMethod(type, n), eFXItem, UBYTE(type), UBYTE(n), UWORD(FXMethod(type, n) + 0x80));
    for (int type = 0; type < tTypes::NUMBER_OF_FX_RETURN_SAFE_TYPES; ++type)
        for (int n = 0; n < kFXReturns; ++n)
            DefineItem(FXReturnMethod(type, n), eFXReturnItem, UBYTE(type), UBYTE(n),
                       UWORD(FXReturnMethod(type, n) + 0xA0));
    for (int type = 0; type < tTypes::NUMBER_OF_FX_SEND_SAFE_TYPES; ++type)
        for (int n = 0; n < kFXSends; ++n)
            DefineItem(FXSendMethod(type, n), eFXSendItem, UBYTE(type), UBYTE(n), UWORD(FXSendMethod(type, n) + 0xB0));
    for (int type = 1; type < tTypes::NUMBER_OF_MIX_SAFE_TYPES; ++type)
        for (int n = 0; n < kMixes; ++n)
            DefineItem(MixMethod(type, n), eMixItem, UBYTE(type), UBYTE(n), UWORD(MixMethod(type, n) + 0xF0));
    // Defined for all 32 slots, so that the mute group slots get items along with the DCAs.
    for (int type = 0; type < tTypes::NUMBER_OF_DCA_SAFE_TYPES; ++type)
        for (int n = 0; n < kDCASlots; ++n)
            DefineItem(DCAMethod(type, n), eDCAItem, UBYTE(type), UBYTE(n), UWORD(DCAMethod(type, n) + 0x110));
    // Only these items can answer a sync link; all other families leave syncAnswered at false.
    for (const sRackOther& other : kRackOthers)
        DefineItem(OtherMethod(other.mType), eOtherItem, UBYTE(other.mType), 0, other.mManagerMethod,
                   other.mType != kUnansweredOther);
    for (int type = 0; type < 2; ++type)
        for (int n = 0; n < kControllers; ++n)
            DefineItem(IPControllerMethod(type, n), eIPControllerItem, UBYTE(type), UBYTE(n),
                       UWORD(IPControllerMethod(type, n) + 0x110));
    // Preamps have no type; the two families tell the rack's own from the expander's.
    for (int n = 0; n < kPreamps; ++n) {
        DefineItem(PreampMethod(n), ePreampItem, 0, UBYTE(n), UWORD(PreampMethod(n) + 0x110));
        DefineItem(ExpanderPreampMethod(n), eExpanderPreampItem, 0, UBYTE(n), UWORD(ExpanderPreampMethod(n) + 0x110));
    }
}

// Gives the order in which CreateAssignments queues the links. The base announces completion on
// the first report of LastLinkParameter, so a change of order here has to be kept in step with
// that method.
std::vector<UWORD> cGlobalStageBoxSceneSafesNetObject::LinkOrder() const
{
    const sMixerConfigurationSettings configuration = Configuration(mStageBoxDiscoveryObject);
    std::vector<UWORD> order;
    // Goes channel by channel with all types of each, whereas the constructor goes type by type;
    // the order of definition doesn't matter, that of linking does.
    for (int n = 0; n < kInputs; ++n)
        for (int type = 1; type < tTypes::NUMBER_OF_INPUT_SAFE_TYPES; ++type)
            order.push_back(InputMethod(type, n));
    for (int n = 0; n < kFXUnits; ++n)
        for (int type = 0; type < tTypes::NUMBER_OF_FX_SAFE_TYPES; ++type)
            order.push_back(FXMethod(type, n));
    for (int n = 0; n < kFXReturns; ++n)
        for (int type = 0; type < tTypes::NUMBER_OF_FX_RETURN_SAFE_TYPES; ++type)
            order.push_back(FXReturnMethod(type, n));
    // Only configured sends are linked, capped at the 16 that have items: 4 mono and 2 stereo
    // sends link numbers 0 to 5.
    const int sends = qMin(kFXSends, configuration.mNumberOfMonoFXSends + configuration.mNumberOfStereoFXSends);
    for (int n = 0; n < sends; ++n)
        for (int type = 0; type < tTypes::NUMBER_OF_FX_SEND_SAFE_TYPES; ++type)
            order.push_back(FXSendMethod(type, n));
    // Only the first mix of a stereo pair carries the pair's safes.
    const int mixes = qMin(kMixes, int(configuration.GetNumberOfMixes()));
    // With mixes 0 and 1 a stereo pair and 2 and 3 mono, the loop visits 0, 2 and 3. Stepping by
    // one would also link the right-hand mix, which GetMixSafe reports as not safe.
    for (int n = 0; n < mixes; n += configuration.IsMixChannelStereo(UBYTE(n)) ? 2 : 1)
        for (int type = 1; type < tTypes::NUMBER_OF_MIX_SAFE_TYPES; ++type)
            order.push_back(MixMethod(type, n));
    // Types 0 and 2 run over all 32 slots because the last 8 are mute groups; types 1 and 3 exist
    // for the 24 DCAs only.
    for (int n = 0; n < kDCASlots; ++n) {
        order.push_back(DCAMethod(0, n));
        order.push_back(DCAMethod(2, n));
    }
    for (int n = 0; n < kDCAs; ++n) {
        order.push_back(DCAMethod(1, n));
        order.push_back(DCAMethod(3, n));
    }
    for (const sRackOther& other : kRackOthers)
        order.push_back(OtherMethod(other.mType));
    for (int n = 0; n < kPreamps; ++n)
        order.push_back(PreampMethod(n));
    for (int n = 0; n < kPreamps; ++n)
        order.push_back(ExpanderPreampMethod(n));
    // Controllers are linked last, although the constructor defines them before the preamps.
    for (int type = 0; type < 2; ++type)
        for (int n = 0; n < kControllers; ++n)
            order.push_back(IPControllerMethod(type, n));
    return order;
}

// Restores the enum type from the stored byte and picks the listener call by family. It is called
// by the base for each accepted message, after the flag has been stored.
void cGlobalStageBoxSceneSafesNetObject::Report(const sItem& item, bool safe)
{
    switch (item.mFamily) {
    case eInputItem: mListener->InputSafeChanged(tTypes::eInputSafeType(item.mType), item.mIndex, safe); break;
    case eFXItem: mListener->FXSafeChanged(tTypes::eFXSafeType(item.mType), item.mIndex, safe); break;
    case eFXReturnItem:
        mListener->FXReturnSafeChanged(tTypes::eFXReturnSafeType(item.mType), item.mIndex, safe);
        break;
    case eFXSendItem: mListener->FXSendSafeChanged(tTypes::eFXSendSafeType(item.mType), item.mIndex, safe); break;
    case eMixItem: mListener->MixSafeChanged(tTypes::eMixSafeType(item.mType), item.mIndex, safe); break;
    // Slot 26 of type 2 is reported as mute group 2 of type 1: 26 - 24 and 2 / 2. Slot 5 of type 2
    // stays DCA 5.
    case eDCAItem:
        // Slots from 24 of DCA types 0 and 2 are the mute groups.
        if (item.mIndex >= kFirstMuteGroupSlot && (item.mType == 0 || item.mType == 2))
            mListener->MuteGroupSafeChanged(tTypes::eMuteGroupSafeType(item.mType / 2),
                                            UBYTE(item.mIndex - kFirstMuteGroupSlot), safe);
        else
            mListener->DCASafeChanged(tTypes::eDCASafeType(item.mType), item.mIndex, safe);
        break;
    case eOtherItem: mListener->OtherSafeChanged(tTypes::eStageBoxOtherSafeType(item.mType), safe); break;
    case eIPControllerItem:
        mListener->IPControllersSafeChanged(tTypes::eIPControllerSafeType(item.mType), item.mIndex, safe);
        break;
    case ePreampItem: mListener->PreampSafeChanged(item.mIndex, safe); break;
    case eExpanderPreampItem: mListener->CorvexPreampSafeChanged(item.mIndex, safe); break;
    // Families this object never defines need no call.
    default: break;
    }
}

// A type out of range is dropped silently, while a bad channel is logged by CheckIndex. The type
// is tested first, so that InputMethod is only given valid arguments.
void cGlobalStageBoxSceneSafesNetObject::SetInputSafe(tTypes::eInputSafeType Type, UBYTE Channel, bool Safe)
{
    // Preamp safes are kept per preamp and not per channel; SetMicPreSafe and SetCorvexMicPreSafe
    // set them.
    if (Type == tTypes::INPUT_PREAMP) {
        QZ_ERROR("SetInputSafe INPUT_PREAMP Error");
        return;
    }
    if (Type > 0 && Type < tTypes::NUMBER_OF_INPUT_SAFE_TYPES && CheckIndex("input channel", Channel, kInputs))
        SetFlag(InputMethod(Type, Channel), Safe);
}

// Every refused argument reads as not safe, so false doesn't prove that the item exists.
bool cGlobalStageBoxSceneSafesNetObject::GetInputSafe(tTypes::eInputSafeType Type, UBYTE Channel) const
{
    if (Type == tTypes::INPUT_PREAMP) {
        QZ_ERROR("INPUT_PREAMP called on GetInputSafe");
        return false;
    }
    return Type > 0 && Type < tTypes::NUMBER_OF_INPUT_SAFE_TYPES && CheckIndex("input channel", Channel, kInputs) &&
           GetFlag(InputMethod(Type, Channel));
}

// The type is tested before the index, as in the other setters, so a wrong type never reaches
// FXMethod.
void cGlobalStageBoxSceneSafesNetObject::SetFXSafe(tTypes::eFXSafeType Type, UBYTE Unit, bool Safe)
{
    if (Type >= 0 && Type < tTypes::NUMBER_OF_FX_SAFE_TYPES && CheckIndex("FX unit", Unit, kFXUnits))
        SetFlag(FXMethod(Type, Unit), Safe);
}

bool cGlobalStageBoxSceneSafesNetObject::GetFXSafe(tTypes::eFXSafeType Type, UBYTE Unit) const
{
    return Type >= 0 && Type < tTypes::NUMBER_OF_FX_SAFE_TYPES && CheckIndex("FX unit", Unit, kFXUnits) &&
           GetFlag(FXMethod(Type, Unit));
}

// Returns have 32 items per type, twice as many as FX units, so the two limits are not
// interchangeable.
void cGlobalStageBoxSceneSafesNetObject::SetFXReturnSafe(tTypes::eFXReturnSafeType Type, UBYTE Return, bool Safe)
{
    if (Type >= 0 && Type < tTypes::NUMBER_OF_FX_RETURN_SAFE_TYPES && CheckIndex("FX return", Return, kFXReturns))
        SetFlag(FXReturnMethod(Type, Return), Safe);
}

bool cGlobalStageBoxSceneSafesNetObject::GetFXReturnSafe(tTypes::eFXReturnSafeType Type, UBYTE Return) const
{
    return Type >= 0 && Type < tTypes::NUMBER_OF_FX_RETURN_SAFE_TYPES &&
           CheckIndex("FX return", Return, kFXReturns) && GetFlag(FXReturnMethod(Type, Return));
}

void cGlobalStageBoxSceneSafesNetObject::SetFXSendSafe(tTypes::eFXSendSafeType Type, UBYTE Send, bool Safe)
{
    if (Type >= 0 && Type < tTypes::NUMBER_OF_FX_SEND_SAFE_TYPES && CheckIndex("FX send", Send, kFXSends))
        SetFlag(FXSendMethod(Type, Send), Safe);
}

// Sends beyond the configured number are not linked, so their flags are not kept up to date by the
// manager and read as not safe. With 2 mono and 3 stereo sends, send 5 gives false without a log
// entry.
bool cGlobalStageBoxSceneSafesNetObject::GetFXSendSafe(tTypes::eFXSendSafeType Type, UBYTE Send) const
{
    const sMixerConfigurationSettings configuration = Configuration(mStageBoxDiscoveryObject);
    if (Send >= configuration.mNumberOfMonoFXSends + configuration.mNumberOfStereoFXSends)
        return false;
    return Type >= 0 && Type < tTypes::NUMBER_OF_FX_SEND_SAFE_TYPES && CheckIndex("FX send", Send, kFXSends) &&
           GetFlag(FXSendMethod(Type, Send));
}

// Only the type and the limit of 64 are tested, not the present configuration.
void cGlobalStageBoxSceneSafesNetObject::SetMixSafe(tTypes::eMixSafeType Type, UBYTE Mix, bool Safe)
{
    if (Type == tTypes::MIX_EXTERNAL_INPUT_PREAMP) {
        QZ_ERROR("MIX_EXTERNAL_INPUT_PREAMP SetMixSafe Error");
        return;
    }
    if (Type > 0 && Type < tTypes::NUMBER_OF_MIX_SAFE_TYPES && CheckIndex("mix", Mix, kMixes))
        SetFlag(MixMethod(Type, Mix), Safe);
}

// Answers only for mixes that LinkOrder links.
bool cGlobalStageBoxSceneSafesNetObject::GetMixSafe(tTypes::eMixSafeType Type, UBYTE Mix) const
{
    if (Type == tTypes::MIX_EXTERNAL_INPUT_PREAMP) {
        QZ_ERROR("MIX_EXTERNAL_INPUT_PREAMP called on GetMixSafe");
        return false;
    }
    const sMixerConfigurationSettings configuration = Configuration(mStageBoxDiscoveryObject);
    // The right-hand mix of a stereo pair always reads as not safe; ask for the left-hand one to
    // get the pair's state.
    if (Mix >= configuration.GetNumberOfMixes() ||
        (configuration.IsMixChannelStereo(Mix) && !configuration.IsMixChannelStereoLHS(Mix)))
        return false;
    return Type > 0 && Type < tTypes::NUMBER_OF_MIX_SAFE_TYPES && CheckIndex("mix", Mix, kMixes) &&
           GetFlag(MixMethod(Type, Mix));
}

// The limit is 24 and not the 32 slots, which keeps callers from reaching a mute group by a DCA
// number.
void cGlobalStageBoxSceneSafesNetObject::SetDCASafe(tTypes::eDCASafeType Type, UBYTE DCA, bool Safe)
{
    if (Type >= 0 && Type < tTypes::NUMBER_OF_DCA_SAFE_TYPES && CheckIndex("DCA", DCA, kDCAs))
        SetFlag(DCAMethod(Type, DCA), Safe);
}

bool cGlobalStageBoxSceneSafesNetObject::GetDCASafe(tTypes::eDCASafeType Type, UBYTE DCA) const
{
    return Type >= 0 && Type < tTypes::NUMBER_OF_DCA_SAFE_TYPES && CheckIndex("DCA", DCA, kDCAs) &&
           GetFlag(DCAMethod(Type, DCA));
}

// The reverse of the mapping in Report: type 1, group 3 is stored as DCA type 2, slot 27.
void cGlobalStageBoxSceneSafesNetObject::SetMuteGroupSafe(tTypes::eMuteGroupSafeType Type, UBYTE Group, bool Safe)
{
    if (Type >= 0 && Type < tTypes::NUMBER_OF_MUTE_GROUP_SAFE_TYPES && CheckIndex("mute group", Group, kMuteGroups))
        SetFlag(DCAMethod(Type * 2, kFirstMuteGroupSlot + Group), Safe);
}

// Must use the same slot formula as the setter, or it would read another group's flag.
bool cGlobalStageBoxSceneSafesNetObject::GetMuteGroupSafe(tTypes::eMuteGroupSafeType Type, UBYTE Group) const
{
    return Type >= 0 && Type < tTypes::NUMBER_OF_MUTE_GROUP_SAFE_TYPES &&
           CheckIndex("mute group", Group, kMuteGroups) && GetFlag(DCAMethod(Type * 2, kFirstMuteGroupSlot + Group));
}

// Type 10 is refused along with unknown types, so it can change only through a report from the
// manager.
void cGlobalStageBoxSceneSafesNetObject::SetOtherSafe(tTypes::eStageBoxOtherSafeType Type, bool Safe)
{
    if (Type < 0 || Type >= kUnansweredOther) {
        QZ_ERROR("Unknown Other safe type %d", int(Type));
        return;
    }
    SetFlag(OtherMethod(Type), Safe);
}

// The upper limit is the enum's count and not kUnansweredOther as in the setter, so reading may go
// further than setting.
bool cGlobalStageBoxSceneSafesNetObject::GetOtherSafe(tTypes::eStageBoxOtherSafeType Type) const
{
    if (Type < 0 || Type >= tTypes::NUMBER_OF_STAGEBOX_OTHER_SAFE_TYPES) {
        QZ_ERROR("Unknown Other safe type %d", int(Type));
        return false;
    }
    return GetFlag(OtherMethod(Type));
}

void cGlobalStageBoxSceneSafesNetObject::SetIPControllerData(tTypes::eIPControllerSafeType Type, UBYTE Controller,
                                                             bool Safe)
{
    // Exactly the two types the constructor defines; a third would need an item, a place in
    // LinkOrder and a wider test here.
    if (Type != 0 && Type != 1) {
        QZ_ERROR("Unhandled SetIPControllerData %d", int(Type));
        return;
    }
    if (CheckIndex("remote controller", Controller, kControllers))
        SetFlag(IPControllerMethod(Type, Controller), Safe);
}

// Logs an unknown type and gives false, as GetOtherSafe does.
bool cGlobalStageBoxSceneSafesNetObject::GetIPControllerData(tTypes::eIPControllerSafeType Type,
                                                             UBYTE Controller) const
{
    if (Type != 0 && Type != 1) {
        QZ_ERROR("Unhandled GetIPControllerData %d", int(Type));
        return false;
    }
    return CheckIndex("remote controller", Controller, kControllers) && GetFlag(IPControllerMethod(Type, Controller));
}

// Indexed by preamp number, 0 to 63, independent of the input channel it feeds.
void cGlobalStageBoxSceneSafesNetObject::SetMicPreSafe(UBYTE Preamp, bool Safe)
{
    if (CheckIndex("preamp", Preamp, kPreamps))
        SetFlag(PreampMethod(Preamp), Safe);
}

bool cGlobalStageBoxSceneSafesNetObject::GetMicPreSafe(UBYTE Preamp) const
{
    return CheckIndex("preamp", Preamp, kPreamps) && GetFlag(PreampMethod(Preamp));
}

// Preamp counts from 0 within the expander family, so number 5 here and in SetMicPreSafe are two
// separate flags.
void cGlobalStageBoxSceneSafesNetObject::SetCorvexMicPreSafe(UBYTE Preamp, bool Safe)
{
    if (CheckIndex("expander preamp", Preamp, kPreamps))
        SetFlag(ExpanderPreampMethod(Preamp), Safe);
}

bool cGlobalStageBoxSceneSafesNetObject::GetCorvexMicPreSafe(UBYTE Preamp) const
{
    return CheckIndex("expander preamp", Preamp, kPreamps) && GetFlag(ExpanderPreampMethod(Preamp));
}
