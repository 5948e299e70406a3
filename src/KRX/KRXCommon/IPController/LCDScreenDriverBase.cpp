/*
 * Turns parameter messages for one screen into calls on a driver that a derived class implements.
 * EntrypointMessage sorts each message by method: the two areas with mixed payloads go to their
 * own decoders, texts and single bytes are handled in place, and methods outside the screen's
 * range go to the base class. PayloadIsWhole stands before the payload reads, so a short message
 * ends without a driver call.
 */
#include "KRX/KRXCommon/IPController/LCDScreenDriverBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"

namespace LCDScreenNetObjectLayout {
// The area payloads: type byte, then a text from offset 1, or a button's off
// image, on image and state followed by its text from offset 4.
constexpr int kTypeOffset = 0;
// Text and button payloads both use offset 1, for the first character or the off image, so the
// type byte must be read before the rest.
constexpr int kTextWidgetTextOffset = 1;
constexpr int kOffImageOffset = 1;
constexpr int kOnImageOffset = 2;
constexpr int kStateOffset = 3;
constexpr int kButtonTextOffset = 4;
} // namespace LCDScreenNetObjectLayout

cLCDScreenDriverBase::cLCDScreenDriverBase(const char* name, bool createNetObject)
{
    // The net object keeps the pointer to this driver and calls back through it for each decoded
    // parameter.
    if (name && createNetObject)
        mAudioObject = new cLCDScreenNetObject(name, kNumberOfParameters, this);
}

cLCDScreenDriverBase::~cLCDScreenDriverBase() = default;

cLCDScreenNetObject::cLCDScreenNetObject(const char* name, UWORD numberOfParameters, cLCDScreenDriverBase* driver)
    : cNetObject(name, numberOfParameters, false, false), mDriver(driver)
{
}

cLCDScreenNetObject::~cLCDScreenNetObject()
{
    Unregister();
}

// The length is tested first, then the text's end. A textAt of -1 skips the text test; 0 is a real
// offset, used by the middle lines.
bool cLCDScreenNetObject::PayloadIsWhole(const cQZNetMessage& message, UWORD length, int textAt) const
{
    if (!message.RequireLength(length, mObjectName))
        return false;
    if (textAt >= 0 && !message.HasStringAt(textAt)) {
        QZ_ERROR("Text without its end: \"%s\" Method: 0x%X, Length: %d", mObjectName, message.mMethod,
                 message.GetLength());
        return false;
    }
    return true;
}

void cLCDScreenNetObject::DecodeNorthWidget(const cQZNetMessage& message)
{
    using namespace LCDScreenNetObjectLayout;
    if (!PayloadIsWhole(message, 1, -1))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(kTypeOffset);
    // The whole area is checked before the driver hears anything of it.
    if (type == eLCDNorthText && !PayloadIsWhole(message, kTextWidgetTextOffset + 1, kTextWidgetTextOffset))
        return;
    // The minimum is 5 bytes: type, two images, state and at least the text's NUL. For example 1,
    // 2, 3, 1, 'A', 0 is a button with green off image, yellow on image, state byte 1 and text
    // "A".
    if (type == eLCDNorthButton && !PayloadIsWhole(message, kButtonTextOffset + 1, kButtonTextOffset))
        return;
    // The driver learns the widget type before its contents, so an implementation can rely on the
    // type when the images, state and text arrive.
    mDriver->SetNorthWidgetType(static_cast<eLCDNorthWidgetType>(type));
    switch (type) {
    case eLCDNorthText:
        mDriver->SetNorthTextWidgetText(message.GetDataBufferString(kTextWidgetTextOffset));
        break;
    case eLCDNorthButton:
        mDriver->SetNorthButtonImages(static_cast<eLCDButtonImages>(message.GetDataBufferUBYTE(kOffImageOffset)),
                                      static_cast<eLCDButtonImages>(message.GetDataBufferUBYTE(kOnImageOffset)));
        mDriver->SetNorthButtonWidgetState(UBYTEToBool(message.GetDataBufferUBYTE(kStateOffset)));
        mDriver->SetNorthButtonText(message.GetDataBufferString(kButtonTextOffset));
        break;
    default:
        QZ_ERROR("Unknown North widget type");
        break;
    }
}

void cLCDScreenNetObject::DecodeSouthWidget(const cQZNetMessage& message)
{
    using namespace LCDScreenNetObjectLayout;
    if (!PayloadIsWhole(message, 1, -1))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(kTypeOffset);
    if (type == eLCDSouthText && !PayloadIsWhole(message, kTextWidgetTextOffset + 1, kTextWidgetTextOffset))
        return;
    if (type == eLCDSouthButton && !PayloadIsWhole(message, kButtonTextOffset + 1, kButtonTextOffset))
        return;
    // A slider type passes with its single type byte, since the two longer checks apply to text
    // and button alone.
    mDriver->SetSouthWidgetType(static_cast<eLCDSouthWidgetType>(type));
    switch (type) {
    case eLCDSouthText:
        mDriver->SetSouthTextWidgetText(message.GetDataBufferString(kTextWidgetTextOffset));
        break;
    case eLCDSouthButton:
        mDriver->SetSouthButtonImages(static_cast<eLCDButtonImages>(message.GetDataBufferUBYTE(kOffImageOffset)),
                                      static_cast<eLCDButtonImages>(message.GetDataBufferUBYTE(kOnImageOffset)));
        mDriver->SetSouthButtonWidgetState(UBYTEToBool(message.GetDataBufferUBYTE(kStateOffset)));
        mDriver->SetSouthButtonText(message.GetDataBufferString(kButtonTextOffset));
        break;
    case eLCDSouthGainSlider:
    case eLCDSouthPanSlider:
        // The sliders' values come on their own parameters.
        break;
    default:
        QZ_ERROR("Unknown South widget type");
        break;
    }
}

void cLCDScreenNetObject::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // The range test relies on the screen's parameters being contiguous, 0x1000 to 0x100C. It
    // comes before the driver test, so base methods are handled even without a driver.
    if (method < eBorderColour || method > eSouthPanValue) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!mDriver) {
        QZ_ERROR("\"%s\" has no driver", mObjectName);
        return;
    }
    switch (method) {
    case eNorthWidget:
        DecodeNorthWidget(message);
        return;
    case eSouthWidget:
        DecodeSouthWidget(message);
        return;
    case eMidAreaText1:
    case eMidAreaText2:
        // The text starts at offset 0 with no type byte before it, so an empty text is one NUL
        // byte and 1 is the smallest valid length.
        if (!PayloadIsWhole(message, 1, 0))
            return;
        if (method == eMidAreaText1)
            mDriver->SetMidAreaText1(message.GetDataBufferString(0));
        else
            mDriver->SetMidAreaText2(message.GetDataBufferString(0));
        return;
    default:
        break;
    }
    // Every other parameter carries one byte.
    if (!PayloadIsWhole(message, 1, -1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    switch (method) {
    case eBorderColour:
        mDriver->SetBorderColour(static_cast<eIPCtlrLCDBacklightColours>(value));
        break;
    case eMixSendColour:
        mDriver->SetMixSendColour(static_cast<eIPCtlrLCDBacklightColours>(value));
        break;
    case eNorthButtonState:
        mDriver->SetNorthButtonWidgetState(UBYTEToBool(value));
        break;
    case eEastWidgetType:
        mDriver->SetEastWidgetType(static_cast<eLCDEastWidgetType>(value));
        break;
    case eEastFaderValue:
        mDriver->SetEastFaderWidgetValue(value);
        break;
    case eEastMeterValue:
        mDriver->SetEastMeterWidgetValue(value);
        break;
    case eSouthButtonState:
        mDriver->SetSouthButtonWidgetState(UBYTEToBool(value));
        break;
    case eSouthGainValue:
        mDriver->SetSouthGainWidgetValue(value);
        break;
    case eSouthPanValue:
        // Read again as a signed byte because pan runs both ways from 0: the byte 0xC0 is 192 in
        // value but -64 here.
        mDriver->SetSouthPanWidgetValue(message.GetDataBufferSBYTE(0));
        break;
    // Not reached at present, as the two switches together cover all 13 parameters. A new one
    // added inside the range without a case would end here unlogged.
    default:
        break;
    }
}
