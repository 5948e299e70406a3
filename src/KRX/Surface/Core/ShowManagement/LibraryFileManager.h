#pragma once
// "Library File Manager": every processing library of the factory, user and
// USB locations in memory, one library file per location kept in step, the
// libraries handed to the interface's library clients, their add, store,
// rename, move and delete requests carried out, and the USB drive followed.
//
// Library file, text: line 1 the version ("2" written; "1" and the version
// between "{START_QZ_VERSION}" and "{END_QZ_VERSION}" read too), then per
// library a line "[Library]", its record and one more line break. Files are
// untrusted: records that do not read or repeat a key are logged and
// dropped. The user and USB files are written aside and renamed, so a write
// that breaks off leaves the earlier file whole.
//
// Messages (names zero-terminated in a 19-byte field, at most 18 bytes):
// key 0 name, 19 location, 20 type; library: the key, 21 the entry count,
// from 22 the entries (UWORD length and bytes); update: 0 old name, 19 old
// location, 20 type, 21 new name, 40 new location. Every request is checked
// against its length and fields before anything is read or changed.
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "QZNet/Core/NetObject.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class cUSBHotPlugFileManager;
class QFile;
class QTextStream;

class cLibraryFileManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Library File Manager";
    static constexpr UWORD kNumberOfParameters = 10;
    static constexpr UBYTE kFileVersion = 2;
    static constexpr int kNameField = 19;
    static constexpr UWORD kKeyLength = 21;
    static constexpr UWORD kLibraryHeaderLength = 22;
    static constexpr UWORD kUpdateLength = 41;

    enum eMethod : UWORD {
        M_REQUEST_FACTORY = 0x0100,
        M_REQUEST_USER = 0x0101,
        M_REQUEST_USB = 0x0102,
        M_FACTORY_LIBRARY = 0x0103,
        M_CLEAR_USER = 0x1000,
        M_DELETE = 0x1001,
        M_ADD = 0x1002,
        M_UPDATE = 0x1003,
        M_SYNC_LOCAL = 0x1004,
        M_CLEAR_USB = 0x1005,
        M_DELETE_USB = 0x1006,
        M_ADD_USB = 0x1007,
        M_UPDATE_USB = 0x1008,
        M_USB_PRESENT = 0x1009,
    };

    // One library with its record as the library file holds it, kept so that
    // a change rewrites the file without formatting every library again.
    struct sLibraryEntry {
        explicit sLibraryEntry(std::unique_ptr<cLibraryData> data) : mData(std::move(data)) {}
        cLibraryData* operator->() const { return mData.get(); }
        cLibraryData& operator*() const { return *mData; }
        cLibraryData* get() const { return mData.get(); }

        std::unique_ptr<cLibraryData> mData;
        // Empty until the file is written; cleared by every change of the library.
        QByteArray mRecord;
    };
    using tLibraryList = std::vector<sLibraryEntry>;

    // The factory and user files are loaded at once; the USB state arrives
    // through the link to the hot-plug file manager.
    explicit cLibraryFileManager(cUSBHotPlugFileManager* usb);
    cLibraryFileManager(cUSBHotPlugFileManager* usb, const QString& factoryFilePath, const QString& userFilePath);
    ~cLibraryFileManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // A recalled show's library file replaces every user library; the user
    // file is rewritten and every linked object told.
    void LoadUserLibrariesFromShowFile(QFile& file);

    const tLibraryList* GetLibrariesList(eLibraryLocation location) const;
    cLibraryData* GetLibraryData(const sLibraryKey& key) const;
    bool CheckLibraryIsUnique(const sLibraryKey& key) const;
    // Takes the library when its key is unique in its location.
    bool AddLibrary(std::unique_ptr<cLibraryData>& library);
    void RemoveLibrariesByLocation(eLibraryLocation location);
    // Rewrites a location's file from its list; false when it was not written.
    bool UpdateLibraryFile(eLibraryLocation location);
    QString GetLibraryFilePath(eLibraryLocation location) const;

    void CreateAssignments();
    void Sync(UWORD connectionId, UWORD handle, eLibraryLocation location);
    void SyncLocal(UWORD connectionId, UWORD handle);
    void ReSync(eLibraryLocation location);
    void USBHotplugChanged(bool present);

private:
    tLibraryList* ListOf(eLibraryLocation location);
    sLibraryEntry* FindEntry(const sLibraryKey& key);
    void ValidateVersionString(eLibraryLocation location);
    // False when the file's version cannot be read (nothing loaded).
    bool LoadFromTextStreamByVersionString(QTextStream& stream, eLibraryLocation location);
    void AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location, bool legacy);
    bool PutLibraryInMessage(const cLibraryData& library, cQZNetMessage& message);
    void SendClear(UWORD connectionId, UWORD handle, UWORD method);
    // Writes the location's file after a change; false when it could not be
    // written, the change then taken back (TakeBack).
    // `before` is the location's file text from before the change.
    bool FileChanged(eLibraryLocation location, const QByteArray& before);
    // The location's list read again from its file, which a failed write
    // leaves as it was (or from `before` when the file cannot be read), and
    // sent anew to every linked object.
    void TakeBack(eLibraryLocation location, QByteArray before);
    // The file text of a location's list, as UpdateLibraryFile writes it.
    QByteArray FileText(eLibraryLocation location);

    bool DeleteLibrary(const cQZNetMessage& message);
    bool AddLibrary(const cQZNetMessage& message);
    bool UpdateLibrary(const cQZNetMessage& message);
    // The key at `offset` (name field, location, type) when well-formed.
    bool ReadKey(const cQZNetMessage& message, int nameOffset, int locationOffset, int typeOffset,
                 sLibraryKey& key) const;
    static bool ReadName(const cQZNetMessage& message, int offset, QString& name);
    static bool IsKnownLocation(int location);
    static void LogNotUnique(const sLibraryKey& key);

    cUSBHotPlugFileManager* mUSB;
    tLibraryList mLibraries[3];
    QString mFilePaths[3];
};
