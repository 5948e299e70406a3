/*
 * Holds what one simulated LCD screen shows, between the net object that delivers it and the QML
 * that draws it. The setters turn protocol values into colours, fractions or cut texts and pass a
 * change signal along with each; the getters give QML the stored result. Texts sit in one array
 * behind a lock, while colours, types, states and values are single atomics, so writer and reader
 * may be on different threads. A text is cut on the way in, so readers get one that already fits
 * its area.
 */
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotLCDScreenDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Names/RGBLEDColours.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"

namespace QtSignalSlotLCDScreenDriverLocal {
// The screen's background, and every colour until the manager sends one.
const QColor kDefaultColour(30, 30, 30);
// Stands in for a button image outside the five known ones, and differs from their colours so that
// it can be told apart.
const QColor kUnknownButtonColour(225, 225, 225);
// Placeholders as wide as their areas, shown until the first text arrives.
const char* const kButtonPlaceholder = "ABCDE";
const char* const kTextPlaceholder = "ABCDEFGH";
// Two characters shorter than the other text placeholder, to suit the second middle area.
const char* const kMidArea2Placeholder = "ABCDEF";
} // namespace QtSignalSlotLCDScreenDriverLocal

cQtSignalSlotLCDScreenDriver::cQtSignalSlotLCDScreenDriver(const char* name)
    : cLCDScreenDriverBase(nullptr, false), mBorderColour(QtSignalSlotLCDScreenDriverLocal::kDefaultColour.rgb()),
      mMixSendColour(mBorderColour.load()), mNorthWidgetType(0), mNorthButtonOffColour(mBorderColour.load()),
      mNorthButtonOnColour(mBorderColour.load()), mNorthButtonState(false), mEastWidgetType(0), mEastFaderValue(0.0),
      mEastMeterValue(0.0), mSouthWidgetType(0), mSouthButtonOffColour(mBorderColour.load()),
      mSouthButtonOnColour(mBorderColour.load()), mSouthButtonState(false), mSouthGainValue(0.0), mSouthPanValue(0.0)
{
    using namespace QtSignalSlotLCDScreenDriverLocal;
    // Filled without the lock: the net object is made further down, so no message can reach the
    // texts yet. Cut applies the same limits as the setters, so a placeholder is never longer than
    // a real text could be.
    mTexts[eNorthButtonText] = Cut(kButtonPlaceholder, cLCDView::kNorthButtonTextLength);
    mTexts[eSouthButtonText] = Cut(kButtonPlaceholder, cLCDView::kSouthButtonTextLength);
    mTexts[eNorthText] = Cut(kTextPlaceholder, cLCDView::kNorthTextLength);
    mTexts[eSouthText] = Cut(kTextPlaceholder, cLCDView::kSouthTextLength);
    mTexts[eMidAreaText1] = Cut(kTextPlaceholder, cLCDView::kMidAreaText1Length);
    mTexts[eMidAreaText2] = Cut(kMidArea2Placeholder, cLCDView::kMidAreaText2Length);
    // Made here rather than by the base, so it is made under the poll lock.
    if (name)
        SetNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotLCDScreenDriver::~cQtSignalSlotLCDScreenDriver()
{
    // No message may be on its way into the object while it goes.
    cSyscallPollLocker lock;
    // Called here and under the lock, while the members that a message would write to still exist;
    // they are destroyed after this body.
    DestroyAudioObject();
}

// Looks the colour up by its enum value, so the table must keep the order of
// eIPCtlrLCDBacklightColours, from off at 0 to white at the end. The table is built once, on the
// first call.
QRgb cQtSignalSlotLCDScreenDriver::BacklightRgb(eIPCtlrLCDBacklightColours colour)
{
    // The backlight and the key LEDs share their colours, off included.
    static const QRgb kBacklight[] = {
        cIPCtlrUIUtility::GetQColour(eRGBLEDOff).rgb(),     cIPCtlrUIUtility::GetQColour(eRGBLEDRed).rgb(),
        cIPCtlrUIUtility::GetQColour(eRGBLEDGreen).rgb(),   cIPCtlrUIUtility::GetQColour(eRGBLEDYellow).rgb(),
        cIPCtlrUIUtility::GetQColour(eRGBLEDBlue).rgb(),    cIPCtlrUIUtility::GetQColour(eRGBLEDMagenta).rgb(),
        cIPCtlrUIUtility::GetQColour(eRGBLEDCyan).rgb(),    cIPCtlrUIUtility::GetQColour(eRGBLEDWhite).rgb()};
    // White is the last entry; a value above it would read past the table, so it gets the
    // background colour instead, without a log.
    return colour <= eIPCtlrLCDBacklightWhite ? kBacklight[colour]
                                              : QtSignalSlotLCDScreenDriverLocal::kDefaultColour.rgb();
}

// Gives each button image one flat colour to stand for it. An unknown image is logged and still
// gets a colour, so the caller has something to store.
QRgb cQtSignalSlotLCDScreenDriver::ButtonImageRgb(eLCDButtonImages image)
{
    switch (image) {
    case eLCDButtonGrey: return qRgb(130, 130, 130);
    case eLCDButtonRed: return qRgb(237, 28, 36);
    case eLCDButtonGreen: return qRgb(140, 197, 64);
    case eLCDButtonYellow: return qRgb(255, 242, 0);
    case eLCDButtonBlue: return qRgb(0, 174, 239);
    default:
        QZ_ERROR("Unknown eLCDButtonImages type");
        return QtSignalSlotLCDScreenDriverLocal::kUnknownButtonColour.rgb();
    }
}

QColor cQtSignalSlotLCDScreenDriver::LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours colour)
{
    // QColor built from a QRgb ignores the alpha part and is opaque.
    return QColor(BacklightRgb(colour));
}

QColor cQtSignalSlotLCDScreenDriver::ButtonImageTypeToQColor(eLCDButtonImages image)
{
    return QColor(ButtonImageRgb(image));
}

// Copies at most `characters` UTF-8 characters into the fixed buffer and ends them with a zero,
// without splitting a character. Both limits hold at once: the character count of the screen area
// and the kTextBytes of the buffer. A null text gives an empty one.
void cQtSignalSlotLCDScreenDriver::CutInto(sText& into, const char* text, int characters)
{
    // A character starts at every byte that is not a continuation byte
    // (10xxxxxx); the text ends before the first character past the limit.
    int end = 0;
    // Counts the characters begun, while `end` counts bytes; the two part as soon as a character
    // takes more than one byte.
    int kept = 0;
    if (text) {
        // Stops one byte short of the buffer to leave room for the closing zero.
        for (; text[end] && end < kTextBytes - 1; ++end) {
            const bool starts = (UBYTE(text[end]) & 0xC0) != 0x80;
            // The old count is compared, so the loop breaks on the start byte of the first
            // character too many. With a limit of 2, "héllo" keeps h (1 byte) and é (2 bytes) and
            // breaks at the first l with end = 3.
            if (starts && kept++ == characters)
                break;
        }
        // A character whose bytes would not fit is left out whole.
        if (end == kTextBytes - 1 && (UBYTE(text[end]) & 0xC0) == 0x80)
            while (end > 0 && (UBYTE(text[end]) & 0xC0) == 0x80)
                --end;
        // Bytes 0 to end - 1 are copied. Had the buffer 8 bytes and a two-byte character started
        // at byte 6, the loop would stop at 7 on its second byte, the step back would give 6, and
        // the character would be dropped.
        std::memcpy(into.mBytes, text, size_t(end));
    }
    // `end` is at most kTextBytes - 1, so the zero lands inside the buffer; for a null text it is
    // 0.
    into.mBytes[end] = 0;
}

// Returns the cut text by value, for callers that have no stored text to write into.
cQtSignalSlotLCDScreenDriver::sText cQtSignalSlotLCDScreenDriver::Cut(const char* text, int characters)
{
    sText cut;
    CutInto(cut, text, characters);
    return cut;
}

bool cQtSignalSlotLCDScreenDriver::sText::operator==(const sText& other) const
{
    // Compares up to the closing zero. CutInto leaves the bytes after it untouched, so comparing
    // whole buffers could call equal texts different.
    return std::strcmp(mBytes, other.mBytes) == 0;
}

// Applies the same cut as the setters without storing anything, so its result matches what the
// screen would show for that text and limit.
QString cQtSignalSlotLCDScreenDriver::TextOf(const char* text, int characters)
{
    return QString::fromUtf8(Cut(text, characters).mBytes);
}

// Common path of the text setters: cuts the text into its slot under the lock, then emits the
// signal it was given. The signal goes out on every call, even when the text is the same as
// before.
void cQtSignalSlotLCDScreenDriver::StoreText(eText which, const char* text, int characters, tSignal changed)
{
    {
        QMutexLocker lock(&mTextLock);
        CutInto(mTexts[which], text, characters);
    }
    // Emitted after the lock is released, because a directly connected slot may call ReadText,
    // which takes the same lock.
    emit(this->*changed)();
}

// Common path of the text getters, the counterpart of StoreText.
QString cQtSignalSlotLCDScreenDriver::ReadText(eText which) const
{
    sText text;
    {
        QMutexLocker lock(&mTextLock);
        // The slot is copied whole under the lock, so a reader cannot get half of an old text and
        // half of a new one. The conversion to QString waits until the lock is free, which keeps a
        // writer's wait short.
        text = mTexts[which];
    }
    return QString::fromUtf8(text.mBytes);
}

QColor cQtSignalSlotLCDScreenDriver::getLCDDefaultColour() const { return QtSignalSlotLCDScreenDriverLocal::kDefaultColour; }

QString cQtSignalSlotLCDScreenDriver::NetObjectName() const
{
    return QString::fromLocal8Bit(QtSignalSlotDriverSupport::NameOf(mAudioObject));
}

void cQtSignalSlotLCDScreenDriver::SetNetObjectName(const QString& name)
{
    // The lambda makes the net object with this driver as its target; the support code calls it
    // with the name as a C string.
    QtSignalSlotDriverSupport::CreateNetObjectOnce(mAudioObject, name, [this](const char* objectName) {
        return new cLCDScreenNetObject(objectName, kNumberOfParameters, this);
    });
}

QColor cQtSignalSlotLCDScreenDriver::BorderColour() const { return ColourOf(mBorderColour); }
QColor cQtSignalSlotLCDScreenDriver::MixSendColour() const { return ColourOf(mMixSendColour); }
// Relaxed order is enough here and in the getters below: each value is read by itself, and none is
// used to tell whether another has been written.
int cQtSignalSlotLCDScreenDriver::NorthWidgetType() const { return mNorthWidgetType.load(std::memory_order_relaxed); }
QColor cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOffColour() const { return ColourOf(mNorthButtonOffColour); }
QColor cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOnColour() const { return ColourOf(mNorthButtonOnColour); }
bool cQtSignalSlotLCDScreenDriver::NorthButtonWidgetState() const { return mNorthButtonState.load(std::memory_order_relaxed); }
QString cQtSignalSlotLCDScreenDriver::NorthButtonWidgetText() const { return ReadText(eNorthButtonText); }
QString cQtSignalSlotLCDScreenDriver::NorthTextWidgetText() const { return ReadText(eNorthText); }
QString cQtSignalSlotLCDScreenDriver::MidAreaText1() const { return ReadText(eMidAreaText1); }
QString cQtSignalSlotLCDScreenDriver::MidAreaText2() const { return ReadText(eMidAreaText2); }
int cQtSignalSlotLCDScreenDriver::EastWidgetType() const { return mEastWidgetType.load(std::memory_order_relaxed); }
double cQtSignalSlotLCDScreenDriver::EastFaderWidgetValue() const { return mEastFaderValue.load(std::memory_order_relaxed); }
double cQtSignalSlotLCDScreenDriver::EastMeterWidgetValue() const { return mEastMeterValue.load(std::memory_order_relaxed); }
int cQtSignalSlotLCDScreenDriver::SouthWidgetType() const { return mSouthWidgetType.load(std::memory_order_relaxed); }
QColor cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOffColour() const { return ColourOf(mSouthButtonOffColour); }
QColor cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOnColour() const { return ColourOf(mSouthButtonOnColour); }
bool cQtSignalSlotLCDScreenDriver::SouthButtonWidgetState() const { return mSouthButtonState.load(std::memory_order_relaxed); }
QString cQtSignalSlotLCDScreenDriver::SouthButtonWidgetText() const { return ReadText(eSouthButtonText); }
QString cQtSignalSlotLCDScreenDriver::SouthTextWidgetText() const { return ReadText(eSouthText); }
double cQtSignalSlotLCDScreenDriver::SouthGainWidgetValue() const { return mSouthGainValue.load(std::memory_order_relaxed); }
double cQtSignalSlotLCDScreenDriver::SouthPanWidgetValue() const { return mSouthPanValue.load(std::memory_order_relaxed); }


void cQtSignalSlotLCDScreenDriver::SetBorderColour(eIPCtlrLCDBacklightColours colour)
{
    // The colour is converted before it is stored, so the getter needs no table lookup. The signal
    // must be the one belonging to the member, or QML would not read the changed property again.
    Store(mBorderColour, BacklightRgb(colour), &cQtSignalSlotLCDScreenDriver::BorderColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetMixSendColour(eIPCtlrLCDBacklightColours colour)
{
    Store(mMixSendColour, BacklightRgb(colour), &cQtSignalSlotLCDScreenDriver::MixSendColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthWidgetType(eLCDNorthWidgetType type)
{
    // Stored as a plain int, the type in which QML reads the property.
    Store(mNorthWidgetType, int(type), &cQtSignalSlotLCDScreenDriver::NorthWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage)
{
    // The off and on colours are two values with a signal each. The widget state decides nothing
    // here: both are replaced whichever is showing.
    Store(mNorthButtonOffColour, ButtonImageRgb(offImage), &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOffColourChanged);
    Store(mNorthButtonOnColour, ButtonImageRgb(onImage), &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOnColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonText(const char* text)
{
    // The slot, the length limit and the signal must belong to the same text area; a limit taken
    // from another area would cut at the wrong place.
    StoreText(eNorthButtonText, text, cLCDView::kNorthButtonTextLength, &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonWidgetState(bool on)
{
    Store(mNorthButtonState, on, &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetStateChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthTextWidgetText(const char* text)
{
    StoreText(eNorthText, text, cLCDView::kNorthTextLength, &cQtSignalSlotLCDScreenDriver::NorthTextWidgetTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText1(const char* text)
{
    StoreText(eMidAreaText1, text, cLCDView::kMidAreaText1Length, &cQtSignalSlotLCDScreenDriver::MidAreaText1Changed);
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText2(const char* text)
{
    StoreText(eMidAreaText2, text, cLCDView::kMidAreaText2Length, &cQtSignalSlotLCDScreenDriver::MidAreaText2Changed);
}

void cQtSignalSlotLCDScreenDriver::SetEastWidgetType(eLCDEastWidgetType type)
{
    Store(mEastWidgetType, int(type), &cQtSignalSlotLCDScreenDriver::EastWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetEastFaderWidgetValue(UBYTE value)
{
    // Maps 0..255 onto 0.0..1.0, both ends reached exactly: 51 gives 0.2 and 255 gives 1.0. The
    // divisor is a double because integer division would give 0 for everything below 255.
    Store(mEastFaderValue, value / 255.0, &cQtSignalSlotLCDScreenDriver::EastFaderWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetEastMeterWidgetValue(UBYTE value)
{
    // Same scale as the fader, kept in a value of its own so that either can change without the
    // other.
    Store(mEastMeterValue, value / 255.0, &cQtSignalSlotLCDScreenDriver::EastMeterWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthWidgetType(eLCDSouthWidgetType type)
{
    Store(mSouthWidgetType, int(type), &cQtSignalSlotLCDScreenDriver::SouthWidgetTypeChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage)
{
    // An unknown image is logged by ButtonImageRgb and its substitute colour stored, so the button
    // is still drawn.
    Store(mSouthButtonOffColour, ButtonImageRgb(offImage), &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOffColourChanged);
    Store(mSouthButtonOnColour, ButtonImageRgb(onImage), &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOnColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonText(const char* text)
{
    StoreText(eSouthButtonText, text, cLCDView::kSouthButtonTextLength, &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonWidgetState(bool on)
{
    Store(mSouthButtonState, on, &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetStateChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthGainWidgetValue(UBYTE value)
{
    // Scaled like the east values: 0 gives 0.0 and 255 gives 1.0.
    Store(mSouthGainValue, value / 255.0, &cQtSignalSlotLCDScreenDriver::SouthGainWidgetValueChanged);
}

// A signed byte reaches one step further down than up, hence a divisor for each side: -64 gives
// -0.5, -128 gives -1.0 and 127 gives 1.0. Dividing by 127 throughout would take -128 beyond -1.
void cQtSignalSlotLCDScreenDriver::SetSouthPanWidgetValue(SBYTE value)
{
    // -128..127 onto -1..1, 0 staying at the centre.
    Store(mSouthPanValue, value < 0 ? value / 128.0 : value / 127.0, &cQtSignalSlotLCDScreenDriver::SouthPanWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthTextWidgetText(const char* text)
{
    // A null text clears the area, since CutInto turns it into an empty one.
    StoreText(eSouthText, text, cLCDView::kSouthTextLength, &cQtSignalSlotLCDScreenDriver::SouthTextWidgetTextChanged);
}
