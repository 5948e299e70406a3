/*
 * Gives each surface safe a pair of method numbers, one on this object and one on the manager, and
 * hands the pairs to the base class through DefineItem. The constructor defines the items,
 * LinkOrder lists their own methods in linking sequence, and Report turns an item and its value
 * into the matching listener call. The setters and getters check type and index, compute the own
 * method and go through SetFlag or GetFlag. The two numberings differ, so the formulas in the
 * header and the offsets in the constructor have to be changed together.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSurfaceSceneSafesNetObject.h"

#include "Common/Qt/DebugTrace.h"

using tTypes = cSceneSafesTypes;

namespace GlobalSurfaceSceneSafesLocal {
// These counts bound the definitions, the link order and the index checks alike. Raising one needs
// room in the numbering: 26 soft keys from 0x1003 end at 0x101C, directly before the MIDI strips
// at 0x101D.
constexpr int kSoftKeys = 26, kMIDIStrips = 32, kSurfacePreamps = 8, kExpanderPreamps = 32, kSurfaceControllers = 16;
// The others are scattered over both numberings, so they need a table where the remaining families
// manage with a fixed offset. Type 5, for example, is 0x105D here and 0x1003 at the manager.
struct sSurfaceOther
{
    UWORD mOwnMethod;
    UWORD mManagerMethod;
};
// By other type 0 to 8.
const sSurfaceOther kSurfaceOthers[tTypes::NUMBER_OF_SURFACE_OTHER_SAFE_TYPES] = {
    {0x1000, 0x1000}, {0x1001, 0x1001}, {0x1002, 0x1002}, {0x1087, 0x10A7}, {0x1088, 0x10A8},
    {0x105D, 0x1003}, {0x105E, 0x1004}, {0x1089, 0x10A9}, {0x108A, 0x10AA},
};
} // namespace GlobalSurfaceSceneSafesLocal

using namespace GlobalSurfaceSceneSafesLocal;

UWORD cGlobalSurfaceSceneSafesNetObject::OtherMethod(int type)
{
    // 0 cannot be mistaken for an item, since the items' own methods start at 0x1000.
    return (type >= 0 && type < tTypes::NUMBER_OF_SURFACE_OTHER_SAFE_TYPES) ? kSurfaceOthers[type].mOwnMethod : 0;
}

cGlobalSurfaceSceneSafesNetObject::cGlobalSurfaceSceneSafesNetObject(cGlobalSceneSafesNetObjectListener* Listener)
    : cGlobalSceneSafesNetObjectBase(kObjectName, kNumberOfParameters, Listener)
{
    for (int type = 0; type < tTypes::NUMBER_OF_SURFACE_OTHER_SAFE_TYPES; ++type)
        DefineItem(kSurfaceOthers[type].mOwnMethod, eOtherItem, UBYTE(type), 0, kSurfaceOthers[type].mManagerMethod, true);
    // The manager has other types 5 and 6 at 0x1003 and 0x1004, ahead of its soft keys, hence the
    // offset of 2: key 0 is 0x1003 here and 0x1005 there.
    for (int n = 0; n < kSoftKeys; ++n)
        DefineItem(SoftKeyMethod(n), eSoftKeyItem, 0, UBYTE(n), UWORD(SoftKeyMethod(n) + 2));
    // Strip 3 of type 1 is 0x1040 here and 0x1062 at the manager.
    for (int type = 0; type < tTypes::NUMBER_OF_MIDI_STRIP_SAFE_TYPES; ++type)
        for (int n = 0; n < kMIDIStrips; ++n)
            DefineItem(MIDIStripMethod(type, n), eMIDIStripItem, UBYTE(type), UBYTE(n),
                       UWORD(MIDIStripMethod(type, n) + 0x22));
    for (int n = 0; n < kSurfacePreamps; ++n)
        DefineItem(PreampMethod(n), ePreampItem, 0, UBYTE(n), UWORD(PreampMethod(n) + 0x20));
    for (int n = 0; n < kExpanderPreamps; ++n)
        DefineItem(ExpanderPreampMethod(n), eExpanderPreampItem, 0, UBYTE(n), UWORD(ExpanderPreampMethod(n) + 0x20));
    // The surface has controller types 2 and 3 only. Their own methods run from 0x108B to 0x10AA,
    // the manager's from 0x10AB to 0x10CA.
    for (int type = 2; type < 4; ++type)
        for (int n = 0; n < kSurfaceControllers; ++n)
            DefineItem(IPControllerMethod(type, n), eIPControllerItem, UBYTE(type), UBYTE(n),
                       UWORD(IPControllerMethod(type, n) + 0x20));
}

// Holds own methods, not the manager's, and names each defined item once. The numbers rise
// throughout except among the MIDI strips, where the types alternate strip by strip: 0x101D,
// 0x103D, 0x101E, 0x103E and so on.
std::vector<UWORD> cGlobalSurfaceSceneSafesNetObject::LinkOrder() const
{
    std::vector<UWORD> order = {OtherMethod(0), OtherMethod(1), OtherMethod(2)};
    for (int n = 0; n < kSoftKeys; ++n)
        order.push_back(SoftKeyMethod(n));
    for (int n = 0; n < kMIDIStrips; ++n)
        for (int type = 0; type < tTypes::NUMBER_OF_MIDI_STRIP_SAFE_TYPES; ++type)
            order.push_back(MIDIStripMethod(type, n));
    order.push_back(OtherMethod(5));
    order.push_back(OtherMethod(6));
    for (int n = 0; n < kSurfacePreamps; ++n)
        order.push_back(PreampMethod(n));
    for (int n = 0; n < kExpanderPreamps; ++n)
        order.push_back(ExpanderPreampMethod(n));
    // These are 0x1087 to 0x108A, which continue after the last expander preamp at 0x1086.
    for (int type : {3, 4, 7, 8})
        order.push_back(OtherMethod(type));
    for (int type = 2; type < 4; ++type)
        for (int n = 0; n < kSurfaceControllers; ++n)
            order.push_back(IPControllerMethod(type, n));
    return order;
}

// Families defined with a fixed type 0 pass on only their index, and the others pass only their
// type. A family without a case here is dropped silently.
void cGlobalSurfaceSceneSafesNetObject::Report(const sItem& item, bool safe)
{
    switch (item.mFamily) {
    case eOtherItem: mListener->OtherSafeChanged(tTypes::eSurfaceOtherSafeType(item.mType), safe); break;
    case eSoftKeyItem: mListener->SoftkeySafeChanged(item.mIndex, safe); break;
    case eMIDIStripItem:
        mListener->MIDIStripSafeChanged(tTypes::eMIDIStripSafeType(item.mType), item.mIndex, safe);
        break;
    case ePreampItem: mListener->PreampSafeChanged(item.mIndex, safe); break;
    case eExpanderPreampItem: mListener->CorvexPreampSafeChanged(item.mIndex, safe); break;
    case eIPControllerItem:
        mListener->IPControllersSafeChanged(tTypes::eIPControllerSafeType(item.mType), item.mIndex, safe);
        break;
    default: break;
    }
}

void cGlobalSurfaceSceneSafesNetObject::SetOtherSafe(tTypes::eSurfaceOtherSafeType Type, bool Safe)
{
    if (Type < 0 || Type >= tTypes::NUMBER_OF_SURFACE_OTHER_SAFE_TYPES) {
        QZ_ERROR("Unknown Other safe type %d", int(Type));
        return;
    }
    SetFlag(OtherMethod(Type), Safe);
}

bool cGlobalSurfaceSceneSafesNetObject::GetOtherSafe(tTypes::eSurfaceOtherSafeType Type) const
{
    if (Type < 0 || Type >= tTypes::NUMBER_OF_SURFACE_OTHER_SAFE_TYPES) {
        QZ_ERROR("Unknown Other safe type %d", int(Type));
        return false;
    }
    return GetFlag(OtherMethod(Type));
}

void cGlobalSurfaceSceneSafesNetObject::SetSoftkeySafe(UBYTE Key, bool Safe)
{
    if (CheckIndex("soft key", Key, kSoftKeys))
        SetFlag(SoftKeyMethod(Key), Safe);
}

bool cGlobalSurfaceSceneSafesNetObject::GetSoftkeySafe(UBYTE Key) const
{
    // An index out of range reads as false, so the result alone does not tell it from a key that
    // is not safe.
    return CheckIndex("soft key", Key, kSoftKeys) && GetFlag(SoftKeyMethod(Key));
}

void cGlobalSurfaceSceneSafesNetObject::SetMIDIStripSafe(tTypes::eMIDIStripSafeType Type, UBYTE Strip, bool Safe)
{
    // The type has to be checked before the method is computed, because a larger one runs into the
    // next numbers: type 2, strip 0 would give 0x105D, which is other type 5.
    if (Type >= 0 && Type < tTypes::NUMBER_OF_MIDI_STRIP_SAFE_TYPES && CheckIndex("MIDI strip", Strip, kMIDIStrips))
        SetFlag(MIDIStripMethod(Type, Strip), Safe);
}

bool cGlobalSurfaceSceneSafesNetObject::GetMIDIStripSafe(tTypes::eMIDIStripSafeType Type, UBYTE Strip) const
{
    return Type >= 0 && Type < tTypes::NUMBER_OF_MIDI_STRIP_SAFE_TYPES &&
           CheckIndex("MIDI strip", Strip, kMIDIStrips) && GetFlag(MIDIStripMethod(Type, Strip));
}

void cGlobalSurfaceSceneSafesNetObject::SetMicPreSafe(UBYTE Preamp, bool Safe)
{
    if (CheckIndex("preamp", Preamp, kSurfacePreamps))
        SetFlag(PreampMethod(Preamp), Safe);
}

bool cGlobalSurfaceSceneSafesNetObject::GetMicPreSafe(UBYTE Preamp) const
{
    return CheckIndex("preamp", Preamp, kSurfacePreamps) && GetFlag(PreampMethod(Preamp));
}

void cGlobalSurfaceSceneSafesNetObject::SetCorvexMicPreSafe(UBYTE Preamp, bool Safe)
{
    // Expander preamps count from 0 separately from the surface's own: index 0 is 0x1067 here but
    // 0x105F in SetMicPreSafe.
    if (CheckIndex("expander preamp", Preamp, kExpanderPreamps))
        SetFlag(ExpanderPreampMethod(Preamp), Safe);
}

bool cGlobalSurfaceSceneSafesNetObject::GetCorvexMicPreSafe(UBYTE Preamp) const
{
    return CheckIndex("expander preamp", Preamp, kExpanderPreamps) && GetFlag(ExpanderPreampMethod(Preamp));
}

void cGlobalSurfaceSceneSafesNetObject::SetIPControllerData(tTypes::eIPControllerSafeType Type, UBYTE Controller,
                                                            bool Safe)
{
    // A lower type would land among the expander preamps: type 1, controller 0 would give 0x107B,
    // which is expander preamp 20.
    if (Type != 2 && Type != 3) {
        QZ_ERROR("Unhandled SetIPControllerData %d", int(Type));
        return;
    }
    if (CheckIndex("remote controller", Controller, kSurfaceControllers))
        SetFlag(IPControllerMethod(Type, Controller), Safe);
}

bool cGlobalSurfaceSceneSafesNetObject::GetIPControllerData(tTypes::eIPControllerSafeType Type,
                                                            UBYTE Controller) const
{
    if (Type != 2 && Type != 3) {
        QZ_ERROR("Unhandled GetIPControllerData %d", int(Type));
        return false;
    }
    return CheckIndex("remote controller", Controller, kSurfaceControllers) && GetFlag(IPControllerMethod(Type, Controller));
}
