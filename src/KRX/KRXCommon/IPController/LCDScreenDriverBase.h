#pragma once
// The LCD screen of a network remote controller as the object network sees it:
// the controller publishes one cLCDScreenNetObject per screen ("IP Controller
// LCD Screen %02d"), its manager links 13 parameters to it, and the object
// decodes each parameter message into calls on its driver, which shows them.
//
// Parameters (method = parameter; "text" NUL-terminated):
//   0x1000 border colour, 0x1001 mix send colour (UBYTE each);
//   0x1002 north area: type, then for a text widget (0) the text, for a button
//          (1) off image, on image, state, text;
//   0x1003 north button state; 0x1004, 0x1005 middle lines 1 and 2 (text);
//   0x1006 east widget type; 0x1007 east fader, 0x1008 east meter (0..255);
//   0x1009 south area as 0x1002, where the sliders (2, 3) carry nothing more;
//   0x100A south button state; 0x100B gain slider (0..255);
//   0x100C pan slider (SBYTE -127..127).
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/IPController/LCDView.h"
#include "QZNet/Core/AudioDriver.h"
#include "QZNet/Core/NetObject.h"

class cLCDScreenDriverBase : public cAudioDriver
{
public:
    static constexpr UWORD kNumberOfParameters = 13;

    // With a name and createNetObject, creates the screen's net object under
    // that name as the driver's audio object; otherwise the driver has none.
    cLCDScreenDriverBase(const char* name, bool createNetObject);
    ~cLCDScreenDriverBase() override;

    // The text arguments point into the received message: valid only during the call.
    virtual void SetBorderColour(eIPCtlrLCDBacklightColours colour) = 0;
    virtual void SetMixSendColour(eIPCtlrLCDBacklightColours colour) = 0;
    virtual void SetNorthWidgetType(eLCDNorthWidgetType type) = 0;
    virtual void SetNorthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage) = 0;
    virtual void SetNorthButtonText(const char* text) = 0;
    virtual void SetNorthButtonWidgetState(bool on) = 0;
    virtual void SetNorthTextWidgetText(const char* text) = 0;
    virtual void SetMidAreaText1(const char* text) = 0;
    virtual void SetMidAreaText2(const char* text) = 0;
    virtual void SetEastWidgetType(eLCDEastWidgetType type) = 0;
    virtual void SetEastFaderWidgetValue(UBYTE value) = 0;
    virtual void SetEastMeterWidgetValue(UBYTE value) = 0;
    virtual void SetSouthWidgetType(eLCDSouthWidgetType type) = 0;
    virtual void SetSouthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage) = 0;
    virtual void SetSouthButtonText(const char* text) = 0;
    virtual void SetSouthButtonWidgetState(bool on) = 0;
    virtual void SetSouthGainWidgetValue(UBYTE value) = 0;
    virtual void SetSouthPanWidgetValue(SBYTE value) = 0;
    virtual void SetSouthTextWidgetText(const char* text) = 0;
};

class cLCDScreenNetObject : public cNetObject
{
public:
    enum eParameter : UWORD {
        eBorderColour = 0x1000,
        eMixSendColour = 0x1001,
        eNorthWidget = 0x1002,
        eNorthButtonState = 0x1003,
        eMidAreaText1 = 0x1004,
        eMidAreaText2 = 0x1005,
        eEastWidgetType = 0x1006,
        eEastFaderValue = 0x1007,
        eEastMeterValue = 0x1008,
        eSouthWidget = 0x1009,
        eSouthButtonState = 0x100A,
        eSouthGainValue = 0x100B,
        eSouthPanValue = 0x100C,
    };

    // The driver is not owned.
    cLCDScreenNetObject(const char* name, UWORD numberOfParameters, cLCDScreenDriverBase* driver);
    ~cLCDScreenNetObject() override;

    // Decodes the parameters; every other method goes to the base. A payload
    // too short for what its parameter carries, or a text without its NUL, is
    // logged and calls nothing on the driver.
    void EntrypointMessage(cQZNetMessage& message) override;

private:
    // The north (0x1002) and south (0x1009) areas.
    void DecodeNorthWidget(const cQZNetMessage& message);
    void DecodeSouthWidget(const cQZNetMessage& message);
    // False, logged, unless the data holds `length` bytes and, when `textAt`
    // is not negative, a terminated text from there.
    bool PayloadIsWhole(const cQZNetMessage& message, UWORD length, int textAt) const;

    cLCDScreenDriverBase* mDriver;
};
