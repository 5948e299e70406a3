#pragma once
// The key that names one library: its name, where it is kept and what kind
// of processing it holds, with the vocabulary of library types and of the
// library objects (one engine object's status block each) a type holds.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QString>

// Sized, so that a location read from a message or a file that names none of
// these is still a value the code can test and refuse.
enum eLibraryLocation : int {
    eLibraryLocationFactory = 0,
    eLibraryLocationUser = 1,
    eLibraryLocationUSB = 2,
    eLibraryLocationInvalid = 3,
};

enum eLibraryType : int {
    eLibraryTypeInvalid = 0,
    eLibraryTypeGate = 1,
    eLibraryTypeComp = 2,
    eLibraryTypePEQ = 3,
    eLibraryTypeGEQ = 4,
    eLibraryTypeFX = 5,
    eLibraryTypeFXPEQ = 6,
    eLibraryTypeInput = 7,
    eLibraryTypeMix = 8,
    eLibraryTypePreampModel = 9,
    eLibraryTypeBallistics = 10,
    eLibraryTypeCount = 11,
};

enum eLibraryObject : int {
    eLibraryObjectTrim = 0,
    eLibraryObjectHPF = 1,
    eLibraryObjectLPF = 2,
    eLibraryObjectGate = 3,
    eLibraryObjectGateSidechain = 4,
    eLibraryObjectChannelPEQ = 5,
    eLibraryObjectCompressor = 6,
    eLibraryObjectDelay = 7,
    eLibraryObjectPreamp = 8,
    eLibraryObjectGEQ = 9,
    eLibraryObjectFXUnit = 10,
    eLibraryObjectFXUnitPEQ = 11,
    eLibraryObjectStereoImage = 12,
    eLibraryObjectPreampModel = 13,
    eLibraryObjectMeteringBallistics = 14,
    eLibraryObjectCount = 15,
};

struct sLibraryKey
{
    static constexpr UBYTE kObjectNotFound = 255;

    sLibraryKey();
    sLibraryKey(QString name, eLibraryLocation location, eLibraryType type);

    bool operator==(const sLibraryKey& other) const;
    bool operator!=(const sLibraryKey& other) const { return !(*this == other); }
    bool IsValid() const;
    QString Description() const;

    QString GetTypeAlias() const { return GetTypeAlias(mType); }
    static QString GetTypeAlias(eLibraryType type);
    QList<eLibraryObject> GetLibraryObjects() const { return GetLibraryObjects(mType); }
    static QList<eLibraryObject> GetLibraryObjects(eLibraryType type);
    static QString GetLibraryObjectDescription(eLibraryObject object);
    UBYTE GetLibraryObjectIndex(eLibraryObject object) const { return GetLibraryObjectIndex(mType, object); }
    static UBYTE GetLibraryObjectIndex(eLibraryType type, eLibraryObject object);
    static QString LocationText(eLibraryLocation location);
    // Factory, user or USB: the locations that hold libraries.
    static bool IsKnownLocation(int location);
    // A location byte from a message or a file: false, logged, for one that
    // names no location, which must never be cast and used as an index.
    static bool LocationFromByte(int value, eLibraryLocation& location);
    static bool CaseInsensitiveLibraryCompare(sLibraryKey a, sLibraryKey b);

    QString mName;
    eLibraryLocation mLocation;
    eLibraryType mType;
};
