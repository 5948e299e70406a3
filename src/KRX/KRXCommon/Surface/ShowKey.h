#pragma once
// The key of one stored show as the show lists present it: name, location,
// size and last change, with the three message forms that carry it between
// the show client and the show file manager.
#include "Common/Qt/QZTypes.h"

#include <QString>

class cQZNetMessage;

// Sized, so that a location read from a message that names none of these is
// still a value the code can test and refuse.
enum eShowLocation : int {
    eShowLocationFactory = 0,
    eShowLocationUser = 1,
    eShowLocationUSB = 2,
    eShowLocationInvalid = 3,
    eShowLocationInternal = 4,
};

struct sShowKey
{
    static constexpr int kNameBytes = 16;
    static constexpr int kLastModifiedBytes = 20;
    static constexpr UWORD kKeyMessageLength = 41;
    static constexpr UWORD kRenameMessageLength = 58;
    static constexpr UWORD kRecallMessageLength = 42;

    sShowKey();
    sShowKey(QString name, eShowLocation location, UWORD size, QString lastModified);

    bool operator==(const sShowKey& other) const;
    bool operator!=(const sShowKey& other) const { return !(*this == other); }
    bool IsValid() const;
    QString Description() const;
    static QString LocationText(eShowLocation location);
    static bool CaseInsensitiveShowCompare(sShowKey a, sShowKey b);

    // Each writer refuses (logged, false, message untouched) a name that is
    // longer than 16 bytes, would name a path or is not a storable name: a cut
    // name would address another show.
    bool PutShowKeyInMessage(cQZNetMessage& message, UWORD method) const;
    bool PutShowKeyInMessage(cQZNetMessage& message, UWORD method, QString newName) const;
    bool PutShowKeyInMessage(cQZNetMessage& message, UWORD method, bool flag) const;

    // The readers check the message length and every text field; a bad
    // message gives the invalid key (or an empty name, or false), logged.
    static sShowKey GetShowKeyFromMessage(const cQZNetMessage& message);
    static QString GetNewNameFromMessage(const cQZNetMessage& message);
    static bool GetLegacyBoolFromMessage(const cQZNetMessage& message);

    QString mName;
    eShowLocation mLocation;
    UWORD mSize;
    QString mLastModified;

private:
    bool WriteKey(cQZNetMessage& message, UWORD method, UWORD length) const;
};
