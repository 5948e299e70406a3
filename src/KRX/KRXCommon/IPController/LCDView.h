#pragma once
// What one LCD screen of a network remote controller shows in one view, and
// the enumerations of the screen's areas shared by the screen managers, the
// controller's screen object and the simulator.
//
// The screen has four areas: north (top), the middle area with two lines of
// text, east (a narrow column at the right of the middle area) and south
// (bottom). A button widget shows a short text on a coloured button with an
// off image, an on image and an on/off state; the fader, meter and gain
// widgets show a value scaled to 0..255, the pan slider -127..127.
#include "Common/Qt/QZTypes.h"

// The three views of a screen; values above 2 are invalid.
enum eLCDViewType : ULONG {
    eLCDViewChannel = 0,
    eLCDViewChannelType = 1,
    eLCDViewLayerKey = 2,
    eLCDViewLast = eLCDViewLayerKey,
};

enum eLCDNorthWidgetType : ULONG {
    eLCDNorthText = 0,
    eLCDNorthButton = 1,
};

enum eLCDEastWidgetType : ULONG {
    eLCDEastNone = 0,
    eLCDEastMeter = 1,
    eLCDEastFader = 2,
    eLCDEastFaderAndMeter = 3,
};

enum eLCDSouthWidgetType : ULONG {
    eLCDSouthText = 0,
    eLCDSouthButton = 1,
    eLCDSouthGainSlider = 2,
    eLCDSouthPanSlider = 3,
};

enum eLCDButtonImages : ULONG {
    eLCDButtonGrey = 0,
    eLCDButtonRed = 1,
    eLCDButtonGreen = 2,
    eLCDButtonYellow = 3,
    eLCDButtonBlue = 4,
};

// The screen's border colour, as eLCDBacklightColours.
enum eIPCtlrLCDBacklightColours : ULONG {
    eIPCtlrLCDBacklightOff = 0,
    eIPCtlrLCDBacklightRed = 1,
    eIPCtlrLCDBacklightGreen = 2,
    eIPCtlrLCDBacklightYellow = 3,
    eIPCtlrLCDBacklightBlue = 4,
    eIPCtlrLCDBacklightMagenta = 5,
    eIPCtlrLCDBacklightCyan = 6,
    eIPCtlrLCDBacklightWhite = 7,
};

class cLCDView
{
public:
    // Characters each text holds, the terminating NUL not counted.
    static constexpr int kNorthTextLength = 8;
    static constexpr int kNorthButtonTextLength = 5;
    static constexpr int kMidAreaText1Length = 8;
    static constexpr int kMidAreaText2Length = 6;
    static constexpr int kSouthTextLength = 8;
    static constexpr int kSouthButtonTextLength = 5;

    // Every type 0 and every text empty.
    cLCDView();
    virtual ~cLCDView();

    void SetNorthWidgetType(eLCDNorthWidgetType type) { mNorthWidgetType = type; }
    void SetEastWidgetType(eLCDEastWidgetType type) { mEastWidgetType = type; }
    void SetSouthWidgetType(eLCDSouthWidgetType type) { mSouthWidgetType = type; }

    // Each copies at most the field's number of characters and terminates the
    // field; a null text empties it.
    void SetNorthTextWidgetText(const char* text);
    void SetNorthButtonWidgetText(const char* text);
    void SetMidAreaText1(const char* text);
    void SetMidAreaText2(const char* text);
    void SetSouthTextWidgetText(const char* text);
    void SetSouthButtonWidgetText(const char* text);

    eLCDNorthWidgetType GetNorthWidgetType() const { return mNorthWidgetType; }
    eLCDEastWidgetType GetEastWidgetType() const { return mEastWidgetType; }
    eLCDSouthWidgetType GetSouthWidgetType() const { return mSouthWidgetType; }
    const char* GetNorthTextWidgetText() const { return mNorthTextWidgetText; }
    const char* GetNorthButtonWidgetText() const { return mNorthButtonWidgetText; }
    const char* GetMidAreaText1() const { return mMidAreaText1; }
    const char* GetMidAreaText2() const { return mMidAreaText2; }
    const char* GetSouthTextWidgetText() const { return mSouthTextWidgetText; }
    const char* GetSouthButtonWidgetText() const { return mSouthButtonWidgetText; }

private:
    eLCDNorthWidgetType mNorthWidgetType;
    eLCDEastWidgetType mEastWidgetType;
    eLCDSouthWidgetType mSouthWidgetType;
    char mNorthTextWidgetText[kNorthTextLength + 1];
    char mNorthButtonWidgetText[kNorthButtonTextLength + 1];
    char mMidAreaText1[kMidAreaText1Length + 1];
    char mMidAreaText2[kMidAreaText2Length + 1];
    char mSouthTextWidgetText[kSouthTextLength + 1];
    char mSouthButtonWidgetText[kSouthButtonTextLength + 1];
};
