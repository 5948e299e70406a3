#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotLCDScreenDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Names/RGBLEDColours.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"

namespace QtSignalSlotLCDScreenDriverLocal {
// The screen's background, and every colour until the manager sends one.
const QColor kDefaultColour(30, 30, 30);
const QColor kUnknownButtonColour(225, 225, 225);
// Placeholders as wide as their areas, shown until the first text arrives.
const char* const kButtonPlaceholder = "ABCDE";
const char* const kTextPlaceholder = "ABCDEFGH";
const char* const kMidArea2Placeholder = "ABCDEF";
} // namespace QtSignalSlotLCDScreenDriverLocal

cQtSignalSlotLCDScreenDriver::cQtSignalSlotLCDScreenDriver(const char* name) : cLCDScreenDriverBase(nullptr, false)
{
    using namespace QtSignalSlotLCDScreenDriverLocal;
    mScreen.mBorderColour = kDefaultColour;
    mScreen.mMixSendColour = kDefaultColour;
    mScreen.mNorthButtonOffColour = kDefaultColour;
    mScreen.mNorthButtonOnColour = kDefaultColour;
    mScreen.mSouthButtonOffColour = kDefaultColour;
    mScreen.mSouthButtonOnColour = kDefaultColour;
    mScreen.mNorthButtonText = kButtonPlaceholder;
    mScreen.mSouthButtonText = kButtonPlaceholder;
    mScreen.mNorthText = kTextPlaceholder;
    mScreen.mSouthText = kTextPlaceholder;
    mScreen.mMidAreaText1 = kTextPlaceholder;
    mScreen.mMidAreaText2 = kMidArea2Placeholder;
    // Made here rather than by the base, so it is made under the poll lock.
    if (name)
        SetNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotLCDScreenDriver::~cQtSignalSlotLCDScreenDriver()
{
    // No message may be on its way into the object while it goes.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

QColor cQtSignalSlotLCDScreenDriver::LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours colour)
{
    // The backlight and the key LEDs share their colours, off included.
    if (colour > eIPCtlrLCDBacklightWhite)
        return QtSignalSlotLCDScreenDriverLocal::kDefaultColour;
    return cIPCtlrUIUtility::GetQColour(static_cast<eRGBLEDColours>(colour));
}

QColor cQtSignalSlotLCDScreenDriver::ButtonImageTypeToQColor(eLCDButtonImages image)
{
    switch (image) {
    case eLCDButtonGrey: return QColor(130, 130, 130);
    case eLCDButtonRed: return QColor(237, 28, 36);
    case eLCDButtonGreen: return QColor(140, 197, 64);
    case eLCDButtonYellow: return QColor(255, 242, 0);
    case eLCDButtonBlue: return QColor(0, 174, 239);
    default:
        QZ_ERROR("Unknown eLCDButtonImages type");
        return QtSignalSlotLCDScreenDriverLocal::kUnknownButtonColour;
    }
}

QString cQtSignalSlotLCDScreenDriver::TextOf(const char* text, int characters)
{
    const QString whole = QString::fromUtf8(text ? text : "");
    // Counted in characters, so a pair of surrogates is never split.
    int end = 0;
    for (int kept = 0; kept < characters && end < whole.size(); ++kept)
        end += (whole.at(end).isHighSurrogate() && end + 1 < whole.size() && whole.at(end + 1).isLowSurrogate()) ? 2 : 1;
    return whole.left(end);
}

QColor cQtSignalSlotLCDScreenDriver::getLCDDefaultColour() const { return QtSignalSlotLCDScreenDriverLocal::kDefaultColour; }

QString cQtSignalSlotLCDScreenDriver::NetObjectName() const
{
    return QString::fromLocal8Bit(QtSignalSlotDriverSupport::NameOf(mAudioObject));
}

void cQtSignalSlotLCDScreenDriver::SetNetObjectName(const QString& name)
{
    QtSignalSlotDriverSupport::CreateNetObjectOnce(mAudioObject, name, [this](const char* objectName) {
        return new cLCDScreenNetObject(objectName, kNumberOfParameters, this);
    });
}

QColor cQtSignalSlotLCDScreenDriver::BorderColour() const { return Read(&sScreen::mBorderColour); }
QColor cQtSignalSlotLCDScreenDriver::MixSendColour() const { return Read(&sScreen::mMixSendColour); }
int cQtSignalSlotLCDScreenDriver::NorthWidgetType() const { return Read(&sScreen::mNorthWidgetType); }
QColor cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOffColour() const { return Read(&sScreen::mNorthButtonOffColour); }
QColor cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOnColour() const { return Read(&sScreen::mNorthButtonOnColour); }
bool cQtSignalSlotLCDScreenDriver::NorthButtonWidgetState() const { return Read(&sScreen::mNorthButtonState); }
QString cQtSignalSlotLCDScreenDriver::NorthButtonWidgetText() const { return Read(&sScreen::mNorthButtonText); }
QString cQtSignalSlotLCDScreenDriver::NorthTextWidgetText() const { return Read(&sScreen::mNorthText); }
QString cQtSignalSlotLCDScreenDriver::MidAreaText1() const { return Read(&sScreen::mMidAreaText1); }
QString cQtSignalSlotLCDScreenDriver::MidAreaText2() const { return Read(&sScreen::mMidAreaText2); }
int cQtSignalSlotLCDScreenDriver::EastWidgetType() const { return Read(&sScreen::mEastWidgetType); }
double cQtSignalSlotLCDScreenDriver::EastFaderWidgetValue() const { return Read(&sScreen::mEastFaderValue); }
double cQtSignalSlotLCDScreenDriver::EastMeterWidgetValue() const { return Read(&sScreen::mEastMeterValue); }
int cQtSignalSlotLCDScreenDriver::SouthWidgetType() const { return Read(&sScreen::mSouthWidgetType); }
QColor cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOffColour() const { return Read(&sScreen::mSouthButtonOffColour); }
QColor cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOnColour() const { return Read(&sScreen::mSouthButtonOnColour); }
bool cQtSignalSlotLCDScreenDriver::SouthButtonWidgetState() const { return Read(&sScreen::mSouthButtonState); }
QString cQtSignalSlotLCDScreenDriver::SouthButtonWidgetText() const { return Read(&sScreen::mSouthButtonText); }
QString cQtSignalSlotLCDScreenDriver::SouthTextWidgetText() const { return Read(&sScreen::mSouthText); }
double cQtSignalSlotLCDScreenDriver::SouthGainWidgetValue() const { return Read(&sScreen::mSouthGainValue); }
double cQtSignalSlotLCDScreenDriver::SouthPanWidgetValue() const { return Read(&sScreen::mSouthPanValue); }

void cQtSignalSlotLCDScreenDriver::SetBorderColour(eIPCtlrLCDBacklightColours colour)
{
    Write(&sScreen::mBorderColour, LCDBacklightColourToQColor(colour), &cQtSignalSlotLCDScreenDriver::BorderColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetMixSendColour(eIPCtlrLCDBacklightColours colour)
{
    Write(&sScreen::mMixSendColour, LCDBacklightColourToQColor(colour),
          &cQtSignalSlotLCDScreenDriver::MixSendColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthWidgetType(eLCDNorthWidgetType type)
{
    Write(&sScreen::mNorthWidgetType, int(type), &cQtSignalSlotLCDScreenDriver::NorthWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage)
{
    Write(&sScreen::mNorthButtonOffColour, ButtonImageTypeToQColor(offImage),
          &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOffColourChanged);
    Write(&sScreen::mNorthButtonOnColour, ButtonImageTypeToQColor(onImage),
          &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOnColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonText(const char* text)
{
    Write(&sScreen::mNorthButtonText, TextOf(text, cLCDView::kNorthButtonTextLength),
          &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonWidgetState(bool on)
{
    Write(&sScreen::mNorthButtonState, on, &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetStateChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthTextWidgetText(const char* text)
{
    Write(&sScreen::mNorthText, TextOf(text, cLCDView::kNorthTextLength),
          &cQtSignalSlotLCDScreenDriver::NorthTextWidgetTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText1(const char* text)
{
    Write(&sScreen::mMidAreaText1, TextOf(text, cLCDView::kMidAreaText1Length),
          &cQtSignalSlotLCDScreenDriver::MidAreaText1Changed);
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText2(const char* text)
{
    Write(&sScreen::mMidAreaText2, TextOf(text, cLCDView::kMidAreaText2Length),
          &cQtSignalSlotLCDScreenDriver::MidAreaText2Changed);
}

void cQtSignalSlotLCDScreenDriver::SetEastWidgetType(eLCDEastWidgetType type)
{
    Write(&sScreen::mEastWidgetType, int(type), &cQtSignalSlotLCDScreenDriver::EastWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetEastFaderWidgetValue(UBYTE value)
{
    Write(&sScreen::mEastFaderValue, value / 255.0, &cQtSignalSlotLCDScreenDriver::EastFaderWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetEastMeterWidgetValue(UBYTE value)
{
    Write(&sScreen::mEastMeterValue, value / 255.0, &cQtSignalSlotLCDScreenDriver::EastMeterWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthWidgetType(eLCDSouthWidgetType type)
{
    Write(&sScreen::mSouthWidgetType, int(type), &cQtSignalSlotLCDScreenDriver::SouthWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage)
{
    Write(&sScreen::mSouthButtonOffColour, ButtonImageTypeToQColor(offImage),
          &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOffColourChanged);
    Write(&sScreen::mSouthButtonOnColour, ButtonImageTypeToQColor(onImage),
          &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOnColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonText(const char* text)
{
    Write(&sScreen::mSouthButtonText, TextOf(text, cLCDView::kSouthButtonTextLength),
          &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonWidgetState(bool on)
{
    Write(&sScreen::mSouthButtonState, on, &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetStateChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthGainWidgetValue(UBYTE value)
{
    Write(&sScreen::mSouthGainValue, value / 255.0, &cQtSignalSlotLCDScreenDriver::SouthGainWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthPanWidgetValue(SBYTE value)
{
    // -128..127 onto -1..1, 0 staying at the centre.
    Write(&sScreen::mSouthPanValue, value < 0 ? value / 128.0 : value / 127.0,
          &cQtSignalSlotLCDScreenDriver::SouthPanWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthTextWidgetText(const char* text)
{
    Write(&sScreen::mSouthText, TextOf(text, cLCDView::kSouthTextLength),
          &cQtSignalSlotLCDScreenDriver::SouthTextWidgetTextChanged);
}
