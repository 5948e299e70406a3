#pragma once
// One library: its key and one byte list per library object of its type (the
// status block of that object's engine object). Written and read as text, one
// library after another in a library file, and sent whole in one message.
#include "KRX/KRXCommon/Surface/LibraryKey.h"

#include <QList>

class cQZNetMessage;
class QTextStream;

class cLibraryData
{
public:
    static constexpr const char* kVersionLabel = "[Library Data Version]";
    static constexpr int kTextVersion = 2;
    static constexpr int kMessageNameBytes = 18;
    static constexpr int kMessageHeaderLength = 22;
    static constexpr int kMaxMessageLength = 40000;
    // The longest line of a library text: a whole message's bytes, "ff," each.
    // Lines are read at this bound, so a damaged file's huge line costs no
    // more memory than this.
    static constexpr int kMaxTextLineLength = 3 * kMaxMessageLength;

    cLibraryData();
    cLibraryData(QString name, eLibraryLocation location, eLibraryType type);
    explicit cLibraryData(const sLibraryKey& key);
    cLibraryData(const cLibraryData& other);
    virtual ~cLibraryData();

    cLibraryData& operator=(const cLibraryData& other);
    bool operator==(const cLibraryData& other) const;

    void SetKeyAndResetData(const sLibraryKey& key);
    void UpdateKey(QString name, eLibraryLocation location);
    void ResetData();
    bool IsDataSet() const;
    void AddLibraryData(QList<UBYTE>& bytes, eLibraryObject object);
    void AddAllLibraryData(QList<QList<UBYTE> >& all);
    QList<QList<UBYTE> > GetAllLibraryData() const;

    // The legacy version-1 text of one library (no label, no object names).
    void ConvertLegacyV1Library(QTextStream& stream);
    // The message form; false (message untouched) past 40,000 bytes or for a
    // name that may not be stored.
    bool PutLibraryInMessage(cQZNetMessage& message, UWORD method) const;

    const sLibraryKey& GetKey() const { return mKey; }
    UBYTE GetDataSize() const { return mDataSize; }

    friend QTextStream& operator<<(QTextStream& stream, const cLibraryData& data);
    friend QTextStream& operator>>(QTextStream& stream, cLibraryData& data);

private:
    sLibraryKey mKey;
    QList<UBYTE>* mData;
    UBYTE mDataSize;
};

QTextStream& operator<<(QTextStream& stream, const cLibraryData& data);
QTextStream& operator>>(QTextStream& stream, cLibraryData& data);
