/*
 * Turns library types, locations and objects into text, and tells which objects a type holds and
 * in what order. The lookups keep no state; type and object values are range-checked before they
 * index a table or pick a list, and an unknown one is logged and answered with a fallback.
 * GetLibraryObjectIndex works on the lists of GetLibraryObjects, so their order fixes the index of
 * an object.
 */
#include "KRX/KRXCommon/Surface/LibraryKey.h"

#include "Common/Qt/DebugTrace.h"

namespace {
// Indexed by the eLibraryType value, so the order follows the enum: 6 gives "FX PEQ". Entry 0 is
// also the answer for an unknown type.
const char* const kLibraryKeyAliases[eLibraryTypeCount] = {"InvalidType", "Gate", "Comp", "PEQ", "GEQ", "FX",
                                                           "FX PEQ", "Input", "Mix", "Preamp Model", "Ballistics"};

// Indexed by the eLibraryObject value, in enum order: 9 gives "Library Object GEQ".
const char* const kLibraryKeyObjectDescriptions[eLibraryObjectCount] = {
    "Library Object Trim",          "Library Object HPF",        "Library Object LPF",
    "Library Object Gate",          "Library Object Gate Sidechain", "Library Object Channel PEQ",
    "Library Object Compressor",    "Library Object Delay",      "Library Object Preamp",
    "Library Object GEQ",           "Library Object FX Unit",    "Library Object FX Unit PEQ",
    "Library Object Stereo Image",  "Library Object Preamp Model", "Library Object Metering Ballistics"};

bool LibraryKeyTypeIsKnown(eLibraryType type)
{
    // The unsigned cast covers both ends with one test: -1 becomes a huge number and fails just as
    // 11 does. eLibraryTypeInvalid is 0 and passes, without a log line.
    if (static_cast<unsigned>(type) < eLibraryTypeCount)
        return true;
    QZ_ERROR("Unhandled LibraryType: %d", static_cast<int>(type));
    return false;
}
} // namespace

sLibraryKey::sLibraryKey() : mName(QStringLiteral("InvalidLibrary")), mLocation(eLibraryLocationInvalid),
                             mType(eLibraryTypeInvalid)
{
}

sLibraryKey::sLibraryKey(QString name, eLibraryLocation location, eLibraryType type)
    : mName(std::move(name)), mLocation(location), mType(type)
{
}

bool sLibraryKey::operator==(const sLibraryKey& other) const
{
    return mName == other.mName && mLocation == other.mLocation && mType == other.mType;
}

// Only the default key's name, location and type together make a key invalid; a key that differs
// in one of them counts as valid.
bool sLibraryKey::IsValid() const { return !(*this == sLibraryKey()); }

QString sLibraryKey::LocationText(eLibraryLocation location)
{
    switch (location) {
    case eLibraryLocationFactory: return QStringLiteral("Factory");
    case eLibraryLocationUser: return QStringLiteral("User");
    case eLibraryLocationUSB: return QStringLiteral("USB");
    default: return QStringLiteral("Invalid");
    }
}

bool sLibraryKey::IsKnownLocation(int location)
{
    return location >= eLibraryLocationFactory && location <= eLibraryLocationUSB;
}

bool sLibraryKey::LocationFromByte(int value, eLibraryLocation& location)
{
    if (!IsKnownLocation(value)) {
        QZ_ERROR("Unhandled Location: %d", value);
        return false;
    }
    // Written only after the check, so a refused value leaves the caller's location as it was.
    location = static_cast<eLibraryLocation>(value);
    return true;
}

QString sLibraryKey::Description() const
{
    return QStringLiteral("%1: Lib:\"%2\" -- T:\"%3\"").arg(LocationText(mLocation), mName, GetTypeAlias());
}

QString sLibraryKey::GetTypeAlias(eLibraryType type)
{
    if (!LibraryKeyTypeIsKnown(type))
        return QString::fromLatin1(kLibraryKeyAliases[0]);
    return QString::fromLatin1(kLibraryKeyAliases[type]);
}

QList<eLibraryObject> sLibraryKey::GetLibraryObjects(eLibraryType type)
{
    if (!LibraryKeyTypeIsKnown(type))
        return {};
    switch (type) {
    case eLibraryTypeGate: return {eLibraryObjectGate, eLibraryObjectGateSidechain};
    case eLibraryTypeComp: return {eLibraryObjectCompressor};
    case eLibraryTypePEQ: return {eLibraryObjectChannelPEQ};
    case eLibraryTypeGEQ: return {eLibraryObjectGEQ};
    case eLibraryTypeFX: return {eLibraryObjectFXUnit};
    case eLibraryTypeFXPEQ: return {eLibraryObjectFXUnitPEQ};
    case eLibraryTypeInput:
        return {eLibraryObjectTrim,  eLibraryObjectHPF,         eLibraryObjectLPF,
                eLibraryObjectGate,  eLibraryObjectGateSidechain, eLibraryObjectChannelPEQ,
                eLibraryObjectCompressor, eLibraryObjectDelay,   eLibraryObjectPreamp,
                eLibraryObjectStereoImage, eLibraryObjectPreampModel};
    case eLibraryTypeMix:
        return {eLibraryObjectTrim,   eLibraryObjectChannelPEQ, eLibraryObjectCompressor,
                eLibraryObjectGEQ,    eLibraryObjectDelay,      eLibraryObjectPreamp};
    case eLibraryTypePreampModel: return {eLibraryObjectPreampModel};
    case eLibraryTypeBallistics: return {eLibraryObjectMeteringBallistics};
    default: return {};
    }
}

QString sLibraryKey::GetLibraryObjectDescription(eLibraryObject object)
{
    if (static_cast<unsigned>(object) >= eLibraryObjectCount) {
        QZ_ERROR("Unhandled LibraryObject: %d", static_cast<int>(object));
        return QStringLiteral("InvalidObject");
    }
    return QString::fromLatin1(kLibraryKeyObjectDescriptions[object]);
}

// For the mix type the GEQ is at index 3; the input type holds no GEQ, so the same object gives
// kObjectNotFound there.
UBYTE sLibraryKey::GetLibraryObjectIndex(eLibraryType type, eLibraryObject object)
{
    const QList<eLibraryObject> objects = GetLibraryObjects(type);
    const int index = objects.indexOf(object);
    if (index < 0) {
        QZ_ERROR("eLibraryObject %d not found for eLibraryType %d", static_cast<int>(object), static_cast<int>(type));
        return kObjectNotFound;
    }
    // The longest list has 11 entries, so an index fits a byte and cannot be mistaken for
    // kObjectNotFound, 255.
    return static_cast<UBYTE>(index);
}

// Orders by name alone: names that differ only in case rank as equal, whatever their location or
// type.
bool sLibraryKey::CaseInsensitiveLibraryCompare(sLibraryKey a, sLibraryKey b)
{
    return a.mName.toLower() < b.mName.toLower();
}
