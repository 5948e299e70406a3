#pragma once
// The one net object through which a touch screen reaches the soft controls of
// the East panel beside it: it links itself once to the surface's rotaries,
// switches and LEDs, and relays values both ways between them and whichever
// touch-screen controls are linked to its parameters at the moment. It also
// remembers the rotary ring colours and the current page.
#include "KRX/KRXCommon/Names/RGBLEDColours.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cTFTSoftRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kProcessingName = "TFT Processing Soft Rotary Manager Name";
    static constexpr const char* kSettingsName = "TFT Settings Soft Rotary Manager Name";
    static constexpr UWORD kNumberOfParameters = 34;
    static constexpr UBYTE kRotariesPerBlock = 3;
    // Every lower-block parameter is its upper one plus this.
    static constexpr UWORD kLowerOffset = 0x0F;
    static constexpr UWORD kPageParameter = 0x1003;
    static constexpr UWORD kRangeParameter = 0x1004;
    static constexpr UWORD kValueParameter = 0x1007;
    static constexpr UWORD kDeltaParameter = 0x100A;
    static constexpr UWORD kColourParameter = 0x100D;
    static constexpr UWORD kPeakLEDParameter = 0x1010;
    static constexpr UWORD kInSwitchParameter = 0x1011;
    static constexpr UWORD kInLEDParameter = 0x1012;
    // Buffers handed to the path builders hold at least this many characters.
    static constexpr int kPathSize = 128;

    explicit cTFTSoftRotaryManager(eTouchScreenType type);
    ~cTFTSoftRotaryManager() override;

    static const char* NameFor(eTouchScreenType type);

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRotaryLEDColour(bool Upper, UBYTE Index, eRGBLEDColours Colour);
    void SendRotaryLEDState(bool Upper, UBYTE Index);
    void TurnOffInSwitchLED(bool Upper);
    void TurnOffPeakLED(bool Upper);
    void SetCurrentPage(UBYTE Page);
    UBYTE GetCurrentPage() const { return mCurrentPage.load(std::memory_order_relaxed); }
    eRGBLEDColours GetRotaryLEDColour(bool Upper, UBYTE Index) const;

    void FillPageSwitchPath(char* path) const;
    void FillRotaryPath(char* path, bool Upper, UBYTE Index) const;
    void FillRotaryLEDPath(char* path, bool Upper, UBYTE Index) const;
    void FillInSwitchPath(char* path, bool Upper) const;
    void FillInSwitchLEDPath(char* path, bool Upper) const;
    void FillPeakLEDPath(char* path, bool Upper) const;

    void CreateAssignments();

signals:
    void SoftRotaryPage(UBYTE Page);

private:
    // Writes prefix + "Control Surface <screen> " + rest, or nothing (logged)
    // on a screen without soft rotaries.
    void FillPath(char* path, const char* rest) const;
    static UWORD BlockParameter(UWORD upperParameter, bool upper)
    {
        return UWORD(upper ? upperParameter : upperParameter + kLowerOffset);
    }
    // A one-byte message to itself on `parameter`; its relay passes it on.
    void SendToSelf(UWORD parameter, UBYTE value);

    eTouchScreenType mScreenType;
    std::atomic<UBYTE> mCurrentPage{0};
    // Written by the GUI thread's setters, read when a subscriber syncs.
    std::atomic<UBYTE> mUpperColours[kRotariesPerBlock];
    std::atomic<UBYTE> mLowerColours[kRotariesPerBlock];
};
