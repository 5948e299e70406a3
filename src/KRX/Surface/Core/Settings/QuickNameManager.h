#pragma once
// "Quick Name Manager": the fifteen quick names the touch screen's name editor
// offers as one-touch buttons. The names live in memory and in the text file
// "ChannelQuickName.dat" of the quick-name folder; parameter 0x1000 + index
// carries name `index`, changes arrive there (passed on to the other linked
// objects) or as client requests on 0x0100 (answered to every linked object,
// the requester included).
#include "KRX/KRXCommon/Surface/QuickNameType.h"
#include "KRX/Surface/Core/ShowManagement/QuickNameShowLoader.h"
#include "QZNet/Core/NetObject.h"

#include <QString>

class cQuickNameManager : public cNetObject, public cQuickNameShowLoader
{
public:
    // Kinds of quick-name list; the channel names are the only one.
    static constexpr int eChannelQuickName = QUICK_NAME_TYPE_CHANNEL;
    static constexpr int eNumberOfQuickNameTypes = NUMBER_OF_QUICK_NAME_TYPES;

    static constexpr const char* kObjectName = "Quick Name Manager";
    static constexpr int kNamesPerType = QuickNames::kNamesPerType;
    static constexpr UWORD M_NAME = QuickNames::M_NAME;
    static constexpr UWORD M_SET_NAME = QuickNames::M_SET_NAME;
    static constexpr UBYTE kFileVersion = 1;
    static constexpr int kWireNameBytes = QuickNames::kWireNameBytes;
    static constexpr UWORD kNameMessageLength = QuickNames::kNameMessageLength;

    cQuickNameManager();
    ~cQuickNameManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadFromShowFile(const QDir& folder) override;

    // The path of a type's file in `folder` (which ends with a separator);
    // empty, logged, for a type that has no file.
    static QString GetFile(int type, const QString& folder);
    // Reads the names from the file at `path`, informing each one that
    // changed; a file that is missing, of another version or without exactly
    // fifteen names is replaced by the names held.
    void ReadFile(int type, const QString& path);
    // Writes the names to the type's own file; false (logged) when it could not.
    bool WriteFile(int type);
    // Stores the name and sends it to every linked object.
    void SetQuickNameAndInform(int type, int index, const QString& name);

    const QString& GetQuickName(int index) const { return mNames[index]; }

private:
    enum eReadResult { eReadDone, eReadRewrite, eReadLeave };
    eReadResult ReadNameFile(int type, const QString& path);
    // Packs name `index` (cut to whole characters within 8 bytes) into the
    // outgoing message under its parameter.
    void PackName(int index);
    // The name of a message field at `position`, without line breaks or other
    // control characters (a line break would shift every later name of the
    // file); false, logged, when no terminator ends it within the data.
    bool NameFromMessage(const cQZNetMessage& message, int position, QString& name) const;

    QString mNames[kNamesPerType];
    cQZNetMessage mOutMessage;
};
