#pragma once
// One display board of the surface: the small graphic LCDs of four adjacent
// strips. It keeps a frame buffer per display, draws text into four fixed
// rectangles, switches icons, draws the segment bar above the name (the
// eyebrow), and turns pending changes into command streams for the board's two
// LCD controllers. In the editor no board is opened: drawing changes the frame
// buffers and the pending sets, and the streams go only to a write recorder.
//
// Every write to a frame buffer and every pending set is made under the
// driver's lock, so a transfer never sends a half-drawn text or bar.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/Surface/Core/Panel/LCDTypes.h"
#include "KRX/Surface/Core/Strips/StripPanelDrivers.h"

#include <QRecursiveMutex>

#include <vector>

class cDisplayADriver : public cUSBDriverBase, public cStripDisplayDriver
{
public:
    static constexpr int kDisplays = 4;
    static constexpr int kPages = 6;
    static constexpr int kColumns = 48;
    static constexpr UBYTE kUSBOrderKey = 32;
    static constexpr UBYTE kDefaultContrast = 173;
    static constexpr UBYTE kMinimumContrast = 148;
    static constexpr UBYTE kMaximumContrast = 198;
    static constexpr int kEyebrowSegments = 31;

    cDisplayADriver(cUSBManager* manager, UBYTE boardId);
    ~cDisplayADriver() override;

    bool USBSetup() override;

    void SetText(UBYTE display, eLCDRect rect, const char* text, UBYTE xOffset, UBYTE yOffset) override;
    void SetIcon(UBYTE display, eLCDIcon icon, bool on) override;
    void SetDCA(UBYTE display, bool on) override;
    void ShowLev(UBYTE display, UBYTE value) override;
    void ShowGain(UBYTE display, UBYTE value) override;
    void ShowTrim(UBYTE display, UBYTE value) override;
    void ShowPan(UBYTE display, UBYTE value) override;
    void ShowGeneric(UBYTE display, UBYTE value) override;
    void EyebrowOff(UBYTE display) override;

    void SetEnabled(bool enabled);
    // Kept within 148 to 198.
    void SetContrast(UBYTE contrast);
    void SetDisplayResetAction();
    void SetDisplaySetupAction();
    void SetWriteConfigAction(eLCDConfigAction action);
    void SetWriteDataAction(UBYTE display, eLCDDataAction action);

    void AssertDisplayReset();
    void DeassertDisplayReset();
    void DisplaySetup();
    void InitaliseDisplay();
    void ClearDisplay();
    void WriteConfig(eLCDConfigAction action);
    void WriteData(UBYTE display, eLCDDataAction action);
    void WriteRectData(UBYTE display, eLCDRect rect);
    void WriteIconData(UBYTE display, eLCDIcon icon);
    void WriteEyeData(UBYTE display);
    void USBWriteSPI();

    UBYTE GetBoardId() const { return mBoardId; }
    bool IsEnabled() const { return mEnabled; }
    UBYTE GetContrast() const { return mContrast; }
    bool GetDCA(UBYTE display) const { return display < kDisplays && mDCA[display]; }
    // A copy of one page of a display's frame buffer.
    std::vector<UBYTE> GetPage(UBYTE display, UBYTE page) const;
    bool IsConfigActionPending(eLCDConfigAction action) const;
    bool IsDataActionPending(UBYTE display, eLCDDataAction action) const;

protected:
    // Called under the lock after a display's frame buffer changed.
    virtual void FrameBufferWritten(UBYTE) {}
    QRecursiveMutex& Lock() const { return mLock; }

private:
    enum eEyebrow { eEyebrowLevel, eEyebrowGain, eEyebrowPan, eEyebrowGeneric, eEyebrowOff };

    void DrawEyebrow(UBYTE display, eEyebrow kind, UBYTE value);
    void MarkData(UBYTE display, eLCDDataAction action);
    // One command stream: the display, its commands and data, sent at once.
    void SendStream(UBYTE display, const std::vector<UBYTE>& commands, const UBYTE* data = nullptr, int length = 0);
    // One page of a display from a first to a last column.
    void SendPage(UBYTE display, UBYTE page, UBYTE first, UBYTE last);
    void SendSetupStreams();
    static UBYTE ColumnBase(UBYTE display) { return (display & 1) ? 47 : 0; }

    mutable QRecursiveMutex mLock;
    UBYTE mBoardId;
    bool mEnabled;
    UBYTE mContrast;
    UBYTE mConfigActions;
    UBYTE mDirtyDisplays;
    UWORD mDataActions[kDisplays];
    bool mDCA[kDisplays];
    UBYTE mFrame[kDisplays][kPages][kColumns];
    std::vector<UBYTE> mTransfer;
};
