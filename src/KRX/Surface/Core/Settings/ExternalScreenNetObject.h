#pragma once
// The external (VGA) screen's settings: the viewport offset, kept as a decimal
// number in the one-line file "VGAPosition" of the data folder. The offset is
// set on 0x1000 (stored, then the external touch-screen program restarted),
// asked for on 0x1001 and reported on 0x1002 as up to four characters of text
// and a terminator. The touch screen's client addresses it as "External Screen
// Settings"; whoever creates it names it.
#include "QZNet/Core/NetObject.h"

class cExternalTouchScreenSpawner;

class cExternalScreenNetObject : public cNetObject
{
public:
    static constexpr const char* kClientObjectName = "External Screen Settings";
    static constexpr UWORD M_SET_OFFSET = 0x1000;
    static constexpr UWORD M_REQUEST_OFFSET = 0x1001;
    static constexpr UWORD M_REPORT_OFFSET = 0x1002;
    static constexpr int kReportCharacters = 4;
    static constexpr UWORD kReportLength = kReportCharacters + 1;

    // The spawner may be null: the offset is then only stored.
    cExternalScreenNetObject(const char* name, cExternalTouchScreenSpawner* spawner);
    ~cExternalScreenNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    // Writes the offset to the file; false (logged) when it could not.
    bool WriteVGAViewportOffsetToFile(UWORD offset);
    // Reports the stored offset to every linked object; a missing or
    // unreadable file is created holding 0, and 0 is reported.
    void ReadVGAViewportOffsetFromFile();

private:
    cExternalTouchScreenSpawner* mSpawner;
    cQZNetMessage mOutMessage;
};
