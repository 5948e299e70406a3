#pragma once
// "Custom Metering Manager Name": the surface's four custom meter pages. A page
// is a list of rows, each a list of channel strips whose meters the touch
// screen shows together. Each page lives in memory and in its own text file
// ("Custom1.dat" to "Custom4.dat" in the custom metering folder); parameter
// 0x1000 + page carries it, edits arrive on 0x1000 + page (passed on to the
// other linked objects) or as client requests on 0x0100 + page (answered to
// every linked object, the requester included).
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/Surface/Core/ShowManagement/CustomMeteringShowLoader.h"
#include "QZNet/Core/NetObject.h"

#include <QString>

#include <vector>

class QTextStream;

class cCustomMeteringManager : public cNetObject, public cCustomMeteringShowLoader
{
public:
    static constexpr const char* kObjectName = "Custom Metering Manager Name";
    static constexpr int kNumberOfPages = 4;
    static constexpr UWORD M_PAGE = 0x1000;
    static constexpr UWORD M_EDIT_PAGE = 0x0100;
    static constexpr UBYTE kFileVersion = 1;
    // The message form counts rows and keys in single bytes.
    static constexpr int kMaxRows = 255;
    static constexpr int kMaxKeys = 255;

    typedef std::vector<sChannelStripKey> tRow;
    typedef std::vector<tRow> tPage;

    cCustomMeteringManager();
    ~cCustomMeteringManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadFromShowFile(const QDir& folder) override;

    // Reads the page from the file at `path` and informs the linked objects;
    // a missing file or one of another version is replaced by the page held.
    void ReadFile(int page, const QString& path);
    // Writes the page to its own file; false (logged) when it could not.
    bool WriteFile(int page);
    // Sends the page as parameter 0x1000 + page to every linked object.
    void InformCustomMeter(int page);

    // The path of a page's file in `folder` (which ends with a separator).
    static QString GetFile(int page, const QString& folder);
    static tRow ReadRowIn(QTextStream& stream);
    static void WriteRowOut(QTextStream& stream, const tRow& row);

    // Packs the page into `message` (length 1 + rows + 2 x keys).
    void AddCustomeMetersToMessage(cQZNetMessage& message, int page) const;
    // Replaces the page with the one the message carries and writes its file.
    // A message shorter than its counts announce, or one over 255 rows or
    // keys, is refused (logged) and changes nothing.
    bool GetCustomeMetersFromMessage(const cQZNetMessage& message, int page);

    const tPage& GetPage(int page) const { return mPages[page]; }

private:
    enum eReadResult {
        // The file was read; the page holds its rows.
        eReadDone,
        // Missing or of another version: the page held is to be written back.
        eReadRewrite,
        // Present but unreadable: page and file are left as they are.
        eReadLeave,
    };
    eReadResult ReadPageFile(int page, const QString& path);
    // The page's text as its file holds it.
    QByteArray PageText(int page) const;
    int KeyCount(const tPage& page) const;

    tPage mPages[kNumberOfPages];
    cQZNetMessage mOutMessage;
};
