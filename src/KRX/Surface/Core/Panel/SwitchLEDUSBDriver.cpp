/*
 * Keeps the panel as two byte images, one of LEDs and one of switches, and builds the drivers for
 * the keys, LEDs and meters that use them. Both images are inverted: a 0 bit is a lit LED or a
 * pressed key. Drivers write LEDs by byte and mask through the setters, which end in
 * WriteLEDImage; SetSwitchImageByte stores a switch byte and wakes the keys on it. The images are
 * guarded by mImageLock. The constructor fills the images, builds the strips, then the fixed
 * drivers, then the key lists, and registers with the USB manager last.
 */
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Panel/LayerSwitchDriver.h"
#include "KRX/Surface/Core/Panel/RadioSwitchManager.h"
#include "KRX/Surface/Core/Panel/RotaryFnRadioSwitchMgr.h"
#include "KRX/Surface/Core/Panel/SurfaceLEDDriver.h"
#include "KRX/Surface/Core/Panel/SurfaceMeterDisplayDriver.h"
#include "KRX/Surface/Core/Panel/SurfaceRGBLEDDriver.h"
#include "KRX/Surface/Core/Panel/SwitchDriver.h"
#include "KRX/Surface/Core/Strips/ChannelGRMeterDisplay.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QMutexLocker>

#include <cstdio>
#include <cstring>

namespace SwitchLEDUSBDriverLocal {
// One block of strip hardware on the board; a bank uses one block.
struct sStripBlock {
    UBYTE mStrips;
    // This and the following bases are the bytes of the block's first strip; BuildStrips steps
    // from them to the other strips.
    UWORD mSwitchBase;
    UWORD mKeyLEDBase;
    UWORD mDCABase;
    UWORD mMeterBase;
    UWORD mBacklightBase;
    UWORD mRotaryLEDBase;
};
constexpr sStripBlock kBlocks[5] = {
    {12, 14, 40, 41, 129, 84, 78},  {12, 26, 52, 53, 189, 144, 138}, {8, 26, 49, 50, 169, 140, 136},
    {12, 38, 71, 72, 249, 204, 198}, {8, 38, 68, 69, 229, 200, 196},
};
// The block of each bank (left, middle, right) per model; -1 for none.
constexpr int kKestrowBlocks[3] = {1, -1, 4};
// The block sizes add up to the model's strips: 12 + 8 + 8 = 28 here, 12 + 8 = 20 for Kestrow and
// 3 x 12 = 36 for Mavrel.
constexpr int kLindaroBlocks[3] = {0, 2, 4};
constexpr int kMavrelBlocks[3] = {0, 1, 3};

// The strip keys' masks by the parity of the strip's index: switch, LED.
struct sStripKey {
    const char* mFormat;
    UBYTE mEvenSwitch, mEvenLED, mOddSwitch, mOddLED;
};
// Two neighbouring strips share a switch byte and an LED byte: the even strip has the low nibble,
// and the odd strip's masks are the same ones shifted up by four. The rows must stay in the order
// of the first four slots of eStripDriverSlot, because BuildStrips stores row n in slot
// eSelectSlot + n.
constexpr sStripKey kStripKeys[4] = {
    {"Control Surface Channel %02d Select Switch", 4, 2, 64, 32},
    {"Control Surface Channel %02d PAFL Switch", 1, 8, 16, 128},
    {"Control Surface Channel %02d Mute Switch", 8, 1, 128, 16},
    {"Control Surface Channel %02d Mix Switch", 2, 4, 32, 64},
};

// Main meters follow the strip meters: left, right, mono.
constexpr UWORD kMainMeterBytes[3] = {11, 8, 5};
// Bytes of the gain-reduction meter for 0 to 6 LEDs; bit 7 is the gate LED.
constexpr UBYTE kGRPatterns[7] = {0x3F, 0x3E, 0x3C, 0x38, 0x30, 0x20, 0x00};

// Where the per-strip drivers stand in a strip's list: the order they go in.
enum eStripDriverSlot {
    eSelectSlot, ePAFLSlot, eMuteSlot, eMixSlot, eDCAMuteSlot, eMeterSlot, eRotaryLEDSlot, eGateSlot, eGRMeterSlot,
    eStripDriverSlots
};

// A run of user keys on one switch byte. Each further key takes the next higher mask bit, and the
// RGB LEDs go two to a byte, with the byte number falling.
struct sUserKeyGroup {
    UBYTE mFirst, mLast;
    UBYTE mSwitchByte;
    UBYTE mFirstMask;
    UWORD mFirstRGBByte;
};
// The groups number the user keys 1 to 26 without a gap. Bytes 45 and 44 also carry the right
// bank's layer keys, on other bits.
constexpr sUserKeyGroup kUserKeyGroups[5] = {
    {1, 8, 5, 1, 5}, {9, 12, 6, 1, 1}, {13, 19, 47, 1, 57}, {20, 23, 45, 1, 61}, {24, 26, 44, 16, 59},
};

struct sLED {
    const char* mName;
    UWORD mByte;
    UBYTE mMask;
};
// The three PAFL peak LEDs use bit 7 of bytes 12, 9 and 6, the first bytes of the main meters.
// WriteMeterBytes keeps that bit.
constexpr sLED kLastLEDs[] = {
    {"Control Surface PAFL Left Peak LED", 12, 128},    {"Control Surface PAFL Right Peak LED", 9, 128},
    {"Control Surface PAFL Mono Peak LED", 6, 128},     {"Control Surface PAFL LED", 19, 8},
    {"Control Surface Preamp Gain Rotary LED", 22, 4},  {"Control Surface Preamp Trim Rotary LED", 22, 32},
    {"Control Surface HPF Freq Rotary LED", 22, 128},   {"Control Surface LPF Freq Rotary LED", 21, 2},
    {"Control Surface LF Gain Rotary LED", 24, 2},      {"Control Surface LF Freq Rotary LED", 24, 4},
    {"Control Surface LF Width Rotary LED", 24, 1},     {"Control Surface LM Gain Rotary LED", 24, 32},
    {"Control Surface LM Freq Rotary LED", 24, 64},     {"Control Surface LM Width Rotary LED", 24, 16},
    {"Control Surface HM Gain Rotary LED", 23, 2},      {"Control Surface HM Freq Rotary LED", 23, 4},
    {"Control Surface HM Width Rotary LED", 23, 1},     {"Control Surface HF Gain Rotary LED", 23, 32},
    {"Control Surface HF Freq Rotary LED", 23, 64},     {"Control Surface HF Width Rotary LED", 23, 16},
};

// The key and its LED are separate drivers: a press does not light the LED, which has to be
// written under its own name.
struct sScreenKey {
    const char* mKey;
    UBYTE mSwitchByte, mSwitchMask;
    const char* mLED;
    UWORD mLEDByte;
    UBYTE mLEDMask;
};
constexpr sScreenKey kScreenKeys[10] = {
    {"Control Surface Meters Switch", 4, 1, "Control Surface Meters LED", 20, 1},
    {"Control Surface FX Switch", 4, 2, "Control Surface FX LED", 20, 2},
    {"Control Surface IO Switch", 4, 4, "Control Surface IO LED", 20, 4},
    {"Control Surface Scenes Switch", 4, 8, "Control Surface Scenes LED", 20, 8},
    {"Control Surface Ganging Switch", 4, 16, "Control Surface Ganging LED", 20, 16},
    {"Control Surface Setup MixRack Switch", 4, 32, "Control Surface Setup MixRack LED", 20, 32},
    {"Control Surface Setup Surface Switch", 4, 64, "Control Surface Setup Surface LED", 20, 64},
    {"Control Surface Setup Utility Switch", 4, 128, "Control Surface Setup Utility LED", 19, 1},
    {"Control Surface Processing Switch", 3, 2, "Control Surface Processing LED", 19, 2},
    {"Control Surface Routing Switch", 3, 1, "Control Surface Routing LED", 20, 128},
};

// Returns an owning array, so constData() on the temporary stays valid until the end of the full
// call it is passed to. The format must hold exactly one integer field.
QByteArray Format(const char* format, int a) { return QByteArray(QString::asprintf(format, a).toLatin1()); }
QByteArray Format(const char* format, int a, int b) { return QByteArray(QString::asprintf(format, a, b).toLatin1()); }
} // namespace SwitchLEDUSBDriverLocal

const char* const cSwitchLEDUSBDriver::kMeterUnknownText = "Unknown MeterID %d";

cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                                         cSurfaceApplicationServices* application)
    : cUSBDriverBase(manager),
      mSurfaceLock(false),
      mTransferPending(true),
      mBuilt(false),
      mNumberOfStrips(0),
      mApplication(application)
{
    // All ones means every LED dark and no key pressed. This must come before the build steps,
    // since drivers write their LEDs while being constructed.
    std::memset(mLEDImage, 0xFF, sizeof(mLEDImage));
    std::memset(mSwitchImage, 0xFF, sizeof(mSwitchImage));
    const eUnitType unitType = hardware.GetUnitType();
    if (unitType != eUnitTypeKestrowSurface && unitType != eUnitTypeLindaroSurface &&
        unitType != eUnitTypeMavrelSurface) {
        QZ_ERROR("Unknown Surface Type");
        // Leaves a board with no strips, no drivers and mBuilt false, not registered with the
        // manager.
        return;
    }
    // Strips come first: the main meters built next are numbered from mNumberOfStrips.
    BuildStrips(hardware);
    BuildFixedDrivers(unitType);
    // Sets each gain-reduction meter to no LEDs lit and leaves its gate bit as it is.
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip)
        SetGRMeterLEDs(strip, 0);
    // The lists are filled once, after the last key is built, so a key added later would not hear
    // of its byte changing. They must be complete before the board is registered, because
    // SetSwitchImageByte walks them without the lock.
    for (cSwitchDriver* key : GetKeyDrivers())
        if (key->GetSwitchByte() < kSwitchImageSize)
            mKeysBySwitchByte[key->GetSwitchByte()].push_back(key);
    mBuilt = true;
    AddDriver(kUSBOrderKey, 1);
    USBStart();
}

cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver()
{
    // The drivers hold pointers to this board, so it leaves the manager first and then frees them
    // while its images and lock still exist.
    RemoveDriver();
    for (auto& strip : mStripDrivers)
        for (auto& driver : strip)
            driver.reset();
    mStripDrivers.clear();
    mFixedDrivers.clear();
    mRadioGroups.clear();
}

// ---- Images ----------------------------------------------------------------

bool cSwitchLEDUSBDriver::USBSetup()
{
    // Answers true once per request, and requests made before the next call merge.
    // mTransferPending starts true, so the first call asks for a transfer.
    QMutexLocker lock(&mImageLock);
    if (!mTransferPending && !mKick)
        return false;
    mTransferPending = false;
    mKick = false;
    return true;
}

bool cSwitchLEDUSBDriver::GetSwitchValue(UBYTE switchByte, UBYTE mask) const
{
    if (switchByte >= kSwitchImageSize)
        return false;
    QMutexLocker lock(&mImageLock);
    // With byte 0xFE and mask 1 the bit is 0 and the key counts as pressed. A byte outside the
    // image reads as not pressed.
    return (mSwitchImage[switchByte] & mask) == 0;
}

void cSwitchLEDUSBDriver::SetSwitchImageByte(UBYTE switchByte, UBYTE value)
{
    if (switchByte >= kSwitchImageSize)
        return;
    {
        QMutexLocker lock(&mImageLock);
        // An unchanged byte wakes no key. After a change the lock is released before the keys are
        // told, since they read back through GetSwitchValue, which takes it.
        if (mSwitchImage[switchByte] == value)
            return;
        mSwitchImage[switchByte] = value;
    }
    // Only the keys on this byte can read differently now.
    for (cSwitchDriver* key : mKeysBySwitchByte[switchByte])
        key->SwitchImageChanged();
}

void cSwitchLEDUSBDriver::SetLedValue(UWORD ledByte, UBYTE mask, bool on)
{
    if (ledByte >= kLEDImageSize)
        return;
    // For mask 4, lighting keeps 0xFB and adds nothing, and darkening keeps 0xFB and adds 4. Mask
    // 0, as given with kNoLED, keeps all bits and adds none, so it changes nothing.
    const UBYTE keep = static_cast<UBYTE>(~mask);
    WriteLEDImage({{ledByte, keep, on ? UBYTE(0) : mask}});
}

// Applies all the writes under one lock, so a copy of the image never shows a meter with only some
// of its bytes updated. In each byte the mKeep bits survive and mBits are then set, so mBits
// should stay outside mKeep. A write beyond the image is skipped and the others still apply.
void cSwitchLEDUSBDriver::WriteLEDImage(std::initializer_list<sLEDByteWrite> writes)
{
    QMutexLocker lock(&mImageLock);
    for (const sLEDByteWrite& w : writes) {
        if (w.mByte >= kLEDImageSize)
            continue;
        mLEDImage[w.mByte] = static_cast<UBYTE>((mLEDImage[w.mByte] & w.mKeep) | w.mBits);
        // Runs with mImageLock held.
        LEDImageWritten(w.mByte);
    }
}

void cSwitchLEDUSBDriver::SetRGBLEDValue(UWORD ledByte, bool highNibble, eRGBLEDColours colour)
{
    if (ledByte >= kLEDImageSize)
        return;
    // Only the low four bits of the colour count, inverted for the board: colour 5 becomes 0x0A,
    // written as 0xA0 in the high nibble. Colour 0 becomes 0x0F, which is dark.
    const UBYTE inverted = static_cast<UBYTE>(~static_cast<UBYTE>(colour) & 0x0F);
    if (highNibble)
        WriteLEDImage({{ledByte, 0x0F, static_cast<UBYTE>(inverted << 4)}});
    else
        WriteLEDImage({{ledByte, 0xF0, inverted}});
}

// Builds the three bytes after b for a bar of lit LEDs plus one peak LED. With lit 3 and peak 10,
// LEDs 1 to 3 and 10 are lit and the bytes become 0x07, 0xEF and 0xFE. Peak 0 matches no LED, and
// a peak inside the bar adds nothing.
void cSwitchLEDUSBDriver::WriteMeterBytes(UWORD b, UBYTE lit, UBYTE peak)
{
    if (lit > kMeterLEDs)
        lit = kMeterLEDs;
    // LED k (1 to 21) lit -> its bit 0. Bit 6 of b+1 and bit 0 of b+3 carry no LED.
    ULONG dark = 0; // bit k-1 set for a dark LED
    for (int k = 1; k <= kMeterLEDs; ++k)
        if (!(k <= lit || k == peak))
            dark |= ULONG(1) << (k - 1);
    // Within each byte the lowest LED has the highest bit: LED 1 is bit 5 of the first byte, LED 7
    // is bit 7 of the second and LED 15 is bit 7 of the third.
    UBYTE first = 0, second = 0, third = 0;
    for (int k = 1; k <= 6; ++k)
        if (dark & (ULONG(1) << (k - 1)))
            first |= static_cast<UBYTE>(1 << (6 - k));
    for (int k = 7; k <= 14; ++k)
        if (dark & (ULONG(1) << (k - 1)))
            second |= static_cast<UBYTE>(1 << (14 - k));
    for (int k = 15; k <= 21; ++k)
        if (dark & (ULONG(1) << (k - 1)))
            third |= static_cast<UBYTE>(1 << (22 - k));
    // Either all three bytes fit or none is written.
    if (b + 3 >= kLEDImageSize)
        return;
    // Bit 7 of the first byte is kept because it belongs to a separate peak LED. Byte b itself is
    // not touched: for a strip it holds the gain-reduction meter and gate LED, and for the left
    // main meter (11) it is the last byte of the right one (8 + 3).
    WriteLEDImage({{UWORD(b + 1), 0x80, first}, {UWORD(b + 2), 0x00, second}, {UWORD(b + 3), 0x00, third}});
}

// Meter numbers run through the strips and then left, right and mono. With 28 strips the main
// meters are 28, 29 and 30, and 31 is reported as unknown.
void cSwitchLEDUSBDriver::SetMeterLEDs(UBYTE meter, UBYTE lit, UBYTE peak)
{
    if (meter < mNumberOfStrips) {
        WriteMeterBytes(mStrips[meter].mMeterByte, lit, peak);
        return;
    }
    const int main = meter - mNumberOfStrips;
    // Without strips the model was not recognised, so main meters are refused as well.
    if (!mStrips.empty() && main >= 0 && main < 3) {
        WriteMeterBytes(SwitchLEDUSBDriverLocal::kMainMeterBytes[main], lit, peak);
        return;
    }
    QZ_ERROR(kMeterUnknownText, meter);
}

void cSwitchLEDUSBDriver::SetGRMeterLEDs(UBYTE strip, UBYTE lit)
{
    if (strip >= mNumberOfStrips) {
        QZ_ERROR(kMeterUnknownText, strip);
        return;
    }
    if (lit > kGRMeterLEDs)
        lit = kGRMeterLEDs;
    // Two LEDs give 0x3C, with bits 0 and 1 cleared. Keeping 0x80 leaves the gate LED, which
    // shares this byte, as its own driver set it.
    WriteLEDImage({{mStrips[strip].mGRMeterByte, 0x80, SwitchLEDUSBDriverLocal::kGRPatterns[lit]}});
}

void cSwitchLEDUSBDriver::SetChannelPeakLED(UBYTE strip, bool on)
{
    if (strip >= mNumberOfStrips) {
        QZ_ERROR("Unknown Strip ID %d", strip);
        return;
    }
    // This bit lies in the first byte of the strip's level meter, whose updates preserve it.
    SetLedValue(mStrips[strip].mPeakLEDByte, static_cast<UBYTE>(mStrips[strip].mPeakLEDMask), on);
}

void cSwitchLEDUSBDriver::SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour)
{
    if (strip >= mNumberOfStrips) {
        QZ_ERROR("Unknown Strip ID %d", strip);
        return;
    }
    // Three colour bits, inverted: colour 1 becomes 6, written as 0x60 for a strip in the high
    // nibble. The fourth bit of the nibble is always written 0, and the neighbouring strip's
    // nibble is kept.
    const UBYTE inverted = static_cast<UBYTE>(~static_cast<UBYTE>(colour) & 0x07);
    const sStripHardware& s = mStrips[strip];
    if (s.mBacklightNibble)
        WriteLEDImage({{s.mBacklightByte, 0x0F, static_cast<UBYTE>(inverted << 4)}});
    else
        WriteLEDImage({{s.mBacklightByte, 0xF0, inverted}});
}

std::vector<UBYTE> cSwitchLEDUSBDriver::CopyLEDImage() const
{
    QMutexLocker lock(&mImageLock);
    // A snapshot taken under the lock, in the board's own form where a 0 bit is a lit LED.
    return std::vector<UBYTE>(mLEDImage, mLEDImage + kLEDImageSize);
}

std::vector<UBYTE> cSwitchLEDUSBDriver::CopySwitchImage() const
{
    QMutexLocker lock(&mImageLock);
    return std::vector<UBYTE>(mSwitchImage, mSwitchImage + kSwitchImageSize);
}

UBYTE cSwitchLEDUSBDriver::GetLEDByte(UWORD ledByte) const
{
    if (ledByte >= kLEDImageSize)
        return 0xFF;
    QMutexLocker lock(&mImageLock);
    return mLEDImage[ledByte];
}

const cSwitchLEDUSBDriver::sStripHardware* cSwitchLEDUSBDriver::GetStripHardware(UBYTE strip) const
{
    // Points into mStrips, so it stays valid only while the board exists and the table is not
    // reassigned. Null means there is no such strip.
    return strip < mNumberOfStrips ? &mStrips[strip] : nullptr;
}

// Strip keys come first, in strip and slot order, then the fixed keys in the order they were
// built. The cast drops LEDs, meters and empty slots. The pointers are borrowed.
std::vector<cSwitchDriver*> cSwitchLEDUSBDriver::GetKeyDrivers() const
{
    std::vector<cSwitchDriver*> keys;
    for (const auto& strip : mStripDrivers)
        for (const auto& driver : strip)
            if (auto* key = dynamic_cast<cSwitchDriver*>(driver.get()))
                keys.push_back(key);
    for (const auto& driver : mFixedDrivers)
        if (auto* key = dynamic_cast<cSwitchDriver*>(driver.get()))
            keys.push_back(key);
    return keys;
}

// ---- Enabling -------------------------------------------------------------

void cSwitchLEDUSBDriver::EnableHPFControls(bool enabled)
{
    // Null when the constructor stopped at an unknown model, so the call then does nothing. The
    // same holds for the other Enable operations.
    if (mHPFIn)
        mHPFIn->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnableLPFControls(bool enabled)
{
    if (mLPFIn)
        mLPFIn->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnablePreAmpControls(bool enabled)
{
    if (m48V)
        m48V->SetEnabled(enabled);
    if (mPad)
        mPad->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnablePreAmpTrimControls(bool enabled)
{
    // The polarity key and the preamp peak LED go with the trim, not with the 48V and pad keys, so
    // a channel can have one pair enabled without the other.
    if (mPolarity)
        mPolarity->SetEnabled(enabled);
    if (mPreampPeakLED)
        mPreampPeakLED->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnablePEQControls(bool enabled)
{
    // Only the In key is switched; the PEQ peak LED and the PEQ rotary LEDs keep showing what is
    // written to them.
    if (mPEQIn)
        mPEQIn->SetEnabled(enabled);
}

// ---- Construction ---------------------------------------------------------

cSwitchDriver* cSwitchLEDUSBDriver::AddKey(const char* name, UBYTE switchByte, UBYTE switchMask, UWORD ledByte,
                                           UBYTE ledMask, bool toggle, bool keepOn, bool ledInverted, UBYTE hold)
{
    auto* key = new cSwitchDriver(name, this, switchByte, switchMask, ledByte, ledMask, toggle, keepOn, ledInverted,
                                  hold);
    // The list owns the key. The pointer returned is for reaching it later and lasts until the
    // destructor clears the list.
    mFixedDrivers.emplace_back(key);
    return key;
}

cSurfaceLEDDriver* cSwitchLEDUSBDriver::AddLED(const char* name, UWORD ledByte, UBYTE ledMask)
{
    auto* led = new cSurfaceLEDDriver(name, this, ledByte, ledMask);
    mFixedDrivers.emplace_back(led);
    return led;
}

void cSwitchLEDUSBDriver::AddRGBLED(const char* name, UWORD ledByte, bool highNibble)
{
    mFixedDrivers.emplace_back(new cSurfaceRGBLEDDriver(name, this, ledByte, highNibble));
}

// memberFormat is the pattern the member keys were named with, numbered from 1. The build steps
// call this after adding the group's keys, and the two names must be changed together.
void cSwitchLEDUSBDriver::AddRadioGroup(const char* name, const char* memberFormat, UBYTE members,
                                        bool rotaryFunction)
{
    // This kind of group gets the application so that it can check the user's permission before it
    // accepts a press.
    if (rotaryFunction)
        mRadioGroups.emplace_back(new cRotaryFnRadioSwitchMgr(name, memberFormat, members, mApplication));
    else
        mRadioGroups.emplace_back(new cRadioSwitchManager(name, memberFormat, members));
}

void cSwitchLEDUSBDriver::BuildStrips(const cSurfaceHardwareDiscoveryBase& hardware)
{
    using namespace SwitchLEDUSBDriverLocal;
    const eUnitType unitType = hardware.GetUnitType();
    // The last choice needs no test of its own, because the constructor has already turned away
    // models other than these three.
    const int* blocks = unitType == eUnitTypeKestrowSurface   ? kKestrowBlocks
                        : unitType == eUnitTypeLindaroSurface ? kLindaroBlocks
                                                              : kMavrelBlocks;
    mNumberOfStrips = hardware.GetTotalNumberOfStrips();
    // Sized once for all strips, so the references into mStrips taken below stay valid.
    mStrips.assign(mNumberOfStrips, sStripHardware());
    mStripDrivers.resize(mNumberOfStrips);

    for (eBank bank : hardware.GetBankList()) {
        const int blockIndex = blocks[bank];
        // Kestrow has no middle bank, marked by -1.
        if (blockIndex < 0)
            continue;
        const sStripBlock& block = kBlocks[blockIndex];
        const UBYTE offset = hardware.GetStripOffsetForBank(bank);
        // Stops at the surface's strip count even if the block has more strips.
        for (int i = 0; i < block.mStrips && offset + i < mNumberOfStrips; ++i) {
            // The wiring repeats every four strips: k is the group of four and p the place within
            // it, so p / 2 picks the pair that shares a byte.
            const int k = i / 4, p = i % 4;
            sStripHardware& s = mStrips[offset + i];
            s.mBank = bank;
            // Traced for i = 6 in the first block (k = 1, p = 2): switch byte 14 + 2 - 1 = 15, key
            // LED byte 40 - 3 - 1 = 36, meter byte 129 - 24 = 105. Switch bytes rise by two per
            // group of four while LED bytes fall by three, two for keys and one for the DCA LEDs.
            s.mSwitchByte = static_cast<UWORD>(block.mSwitchBase + 2 * k - p / 2);
            s.mKeyLEDByte = static_cast<UWORD>(block.mKeyLEDBase - 3 * k - p / 2);
            s.mMeterByte = static_cast<UWORD>(block.mMeterBase - 4 * i);
            // One byte serves both: the low bits are the gain-reduction LEDs and bit 7 is the gate
            // LED. Writers of either must keep the other's bits.
            s.mGRMeterByte = s.mMeterByte;
            s.mGateLEDByte = s.mMeterByte;
            s.mGateLEDMask = 0x80;
            s.mPeakLEDByte = static_cast<UWORD>(s.mMeterByte + 1);
            s.mPeakLEDMask = 0x80;
            s.mDCAMuteLEDByte = static_cast<UWORD>(block.mDCABase - 3 * k);
            // Four strips share the byte, one bit each: p = 2 gives mask 4.
            s.mDCAMuteLEDMask = static_cast<UWORD>(1 << p);
            s.mBacklightByte = static_cast<UWORD>(block.mBacklightBase - i / 2);
            // Two strips share each byte; 1 selects the high nibble, used for odd i. The rotary
            // LED below follows the same rule.
            s.mBacklightNibble = static_cast<UWORD>(i % 2);
            s.mRotaryLEDByte = static_cast<UWORD>(block.mRotaryLEDBase - i / 2);
            s.mRotaryLEDNibble = static_cast<UWORD>(i % 2);
        }
        // A second pass, because drivers already write to the board while being constructed: the
        // meter driver calls SetMeterLEDs, which looks up mStrips. An entry still unfilled would
        // send that write to the wrong bytes.
        for (int i = 0; i < block.mStrips && offset + i < mNumberOfStrips; ++i) {
            const UBYTE strip = static_cast<UBYTE>(offset + i);
            const int n = strip + 1;
            // Parity is taken from the strip's number on the surface while the byte came from its
            // place in the block. The two agree only if each bank starts at an even strip.
            const bool odd = strip % 2 != 0;
            const sStripHardware& s = mStrips[strip];
            auto& drivers = mStripDrivers[strip];
            // Sized to the full set so that drivers can be stored by slot, whatever order they are
            // created in.
            drivers.resize(eStripDriverSlots);
            for (int key = 0; key < 4; ++key) {
                const sStripKey& def = kStripKeys[key];
                // Plain toggles: each press flips the state, with no keep-on, no inverted LED and
                // no hold.
                drivers[eSelectSlot + key].reset(new cSwitchDriver(
                    Format(def.mFormat, n).constData(), this, static_cast<UBYTE>(s.mSwitchByte),
                    odd ? def.mOddSwitch : def.mEvenSwitch, s.mKeyLEDByte, odd ? def.mOddLED : def.mEvenLED, true,
                    false, false, 0));
            }
            drivers[eMeterSlot].reset(
                new cSurfaceMeterDisplayDriver(Format("Control Surface Channel Meter %02d", n).constData(), this, strip));
            drivers[eGRMeterSlot].reset(
                new cChannelGRMeterDisplay(Format("Control Surface GR Meter %02d", n).constData(), this, strip));
            drivers[eDCAMuteSlot].reset(new cSurfaceLEDDriver(
                Format("Control Surface Channel %02d DCA Mute LED", n).constData(), this, s.mDCAMuteLEDByte,
                static_cast<UBYTE>(s.mDCAMuteLEDMask)));
            drivers[eRotaryLEDSlot].reset(new cSurfaceRGBLEDDriver(
                Format("Control Surface Channel %02d Rotary LED", n).constData(), this, s.mRotaryLEDByte,
                s.mRotaryLEDNibble != 0));
            drivers[eGateSlot].reset(new cSurfaceLEDDriver(Format("Control Surface Channel %02d Gate Active", n).constData(),
                                                           this, s.mGateLEDByte, static_cast<UBYTE>(s.mGateLEDMask)));
        }
    }
}

void cSwitchLEDUSBDriver::BuildFixedDrivers(eUnitType unitType)
{
    // The numbers after the last strip are the ones SetMeterLEDs maps to left, right and mono, so
    // 20 strips give 20, 21 and 22.
    mFixedDrivers.emplace_back(new cSurfaceMeterDisplayDriver("Control Surface Main Meter Left", this, mNumberOfStrips));
    mFixedDrivers.emplace_back(
        new cSurfaceMeterDisplayDriver("Control Surface Main Meter Right", this, static_cast<UBYTE>(mNumberOfStrips + 1)));
    mFixedDrivers.emplace_back(
        new cSurfaceMeterDisplayDriver("Control Surface Main Meter Mono", this, static_cast<UBYTE>(mNumberOfStrips + 2)));
    BuildProcessingSection();
    BuildSoftBlocks();
    BuildScreenKeys();
    BuildTalkbackAndSceneKeys();
    BuildViewAndEncoderKeys(unitType);
    BuildBankKeys(unitType);
    BuildLayerKeys(unitType);
    BuildUserKeys(unitType);
    BuildLastDrivers();
}

// The drivers stored in members here are the ones the Enable operations switch with the selected
// channel; the others stay enabled.
void cSwitchLEDUSBDriver::BuildProcessingSection()
{
    mPreampPeakLED = AddLED("Control Surface Preamp Peak LED", 22, 2);
    // The hold of 25 makes the key flip on the 25th tick after the one that first sees it down.
    // Letting go earlier changes nothing, and the next press counts from 25 again.
    m48V = AddKey("Control Surface 48V Switch", 11, 1, 22, 1, true, false, false, 25);
    mPad = AddKey("Control Surface Pad Switch", 11, 2, 22, 8, true);
    mPolarity = AddKey("Control Surface Polarity Switch", 11, 4, 22, 16, true);
    // The LED is inverted, so it is lit while the state is 0. The LPF and PEQ In keys do the same.
    mHPFIn = AddKey("Control Surface HPF In Switch", 11, 8, 22, 64, true, false, true);
    mLPFIn = AddKey("Control Surface LPF In Switch", 11, 16, 21, 1, true, false, true);
    // The key has no LED of its own; the LED added next is written separately and need not match
    // the key's state.
    AddKey("Control Surface Insert In Switch", 11, 32, kNoLED, 0, true);
    AddLED("Control Surface Insert In Switch LED", 21, 8);
    AddLED("Control Surface Insert Assigned LED", 21, 4);
    AddKey("Control Surface Libraries Switch", 11, 64, 21, 16, true);
    AddKey("Control Surface Setup Switch", 11, 128, kNoLED, 0, true);
    AddKey("Control Surface Listen Switch", 10, 1, kNoLED, 0, true);
    mPEQIn = AddKey("Control Surface PEQ In Switch", 10, 2, 21, 32, true, false, true);
    AddLED("Control Surface PEQ Peak LED", 23, 128);
}

// Builds the same set of keys and LEDs twice, for two blocks that differ only in name, switch byte
// and main LED byte. The eight bits of the main LED byte are all in use.
void cSwitchLEDUSBDriver::BuildSoftBlocks()
{
    using SwitchLEDUSBDriverLocal::Format;
    struct sSoftBlock {
        const char* mName;
        UBYTE mSwitchByte;
        UWORD mLEDByte;
    };
    const sSoftBlock blocks[2] = {{"Processing", 8, 28}, {"Settings", 1, 18}};
    for (const sSoftBlock& block : blocks) {
        const auto name = [&block](const char* what) {
            return QByteArray("Control Surface ") + block.mName + ' ' + what;
        };
        const UBYTE sw = block.mSwitchByte;
        const UWORD led = block.mLEDByte;
        AddKey(name("Help Switch").constData(), sw, 64, led, 128, true);
        AddKey(name("Soft Upper In Switch").constData(), sw, 8, kNoLED, 0, false);
        AddLED(name("Soft Upper In LED").constData(), led, 16);
        AddLED(name("Soft Upper Peak LED").constData(), led, 8);
        AddKey(name("Soft Lower In Switch").constData(), sw, 16, kNoLED, 0, false);
        AddLED(name("Soft Lower In LED").constData(), led, 64);
        AddLED(name("Soft Lower Peak LED").constData(), led, 32);
        const char* const rotaries[6] = {"Soft Upper 1 Rotary LED", "Soft Upper 2 Rotary LED",
                                         "Soft Upper 3 Rotary LED", "Soft Lower 1 Rotary LED",
                                         "Soft Lower 2 Rotary LED", "Soft Lower 3 Rotary LED"};
        // Two rotary LEDs per byte, going down from the one below the main LED byte: for 28,
        // rotaries 1 and 2 are the low and high nibble of 27, and rotaries 5 and 6 those of 25.
        for (int r = 0; r < 6; ++r)
            AddRGBLED(name(rotaries[r]).constData(), static_cast<UWORD>(led - 1 - r / 2), r % 2 != 0);
        AddKey(name("View Switch").constData(), sw, 32, kNoLED, 0, false);
        // The page keys' switch bits are not in page order, although their LED bits are: page 2 is
        // read at mask 128 and lit at mask 2.
        const UBYTE pageSwitchMasks[3] = {2, 128, 4};
        // Keeps its %02d unfilled, as it is used both to name each key and as the radio group's
        // member pattern.
        const QByteArray pageFormat = name("East Page %02d Switch");
        // Keep-on stops a second press from switching the shown page off, so a press cannot leave
        // the block without a page.
        for (int page = 0; page < 3; ++page)
            AddKey(Format(pageFormat.constData(), page + 1).constData(), sw, pageSwitchMasks[page], led,
                   static_cast<UBYTE>(1 << page), true, true);
        AddRadioGroup(name("East Page Switch Manager").constData(), pageFormat.constData(), 3);
    }
    AddLED("Control Surface Processing TFT LED", 29, 1);
    AddLED("Control Surface Settings TFT LED", 19, 4);
}

void cSwitchLEDUSBDriver::BuildScreenKeys()
{
    // Momentary keys that report 1 only while held. Their LEDs are built separately below, so a
    // held key does not light its own LED.
    for (const auto& key : SwitchLEDUSBDriverLocal::kScreenKeys)
        AddKey(key.mKey, key.mSwitchByte, key.mSwitchMask, kNoLED, 0, false);
    for (const auto& key : SwitchLEDUSBDriverLocal::kScreenKeys)
        AddLED(key.mLED, key.mLEDByte, key.mLEDMask);
}

void cSwitchLEDUSBDriver::BuildTalkbackAndSceneKeys()
{
    AddKey("Control Surface PAFL Clear Switch", 3, 4, kNoLED, 0, false);
    AddKey("Control Surface Talk Assign-Level Switch", 3, 8, kNoLED, 0, true);
    AddLED("Control Surface Talk Active LED", 19, 16);
    // The one key in this section with an LED of its own, which follows its toggle state. Talk
    // Active is a separate LED on another bit of the same byte.
    AddKey("Control Surface Talk Switch", 3, 16, 19, 32, true);
    AddKey("Control Surface Home Switch", 3, 32, kNoLED, 0, false);
    AddKey("Control Surface Store Switch", 2, 1, kNoLED, 0, false);
    AddKey("Control Surface Insert New Switch", 2, 2, kNoLED, 0, false);
    AddKey("Control Surface Update Switch", 2, 4, kNoLED, 0, false);
    AddLED("Control Surface Auto LED", 19, 64);
    AddKey("Control Surface Previous Switch", 2, 8, kNoLED, 0, false);
    AddKey("Control Surface Next Switch", 2, 16, kNoLED, 0, false);
    AddKey("Control Surface Go Switch", 2, 32, kNoLED, 0, true);
}

void cSwitchLEDUSBDriver::BuildViewAndEncoderKeys(eUnitType unitType)
{
    using SwitchLEDUSBDriverLocal::Format;
    const char* viewFormat = "Control Surface View %02d Switch";
    // The view keys are read from a different byte on Kestrow, while their LEDs are on byte 30 for
    // each model.
    const UBYTE viewSwitchByte = unitType == eUnitTypeKestrowSurface ? 15 : 23;
    for (int v = 0; v < 4; ++v) {
        // The same mask serves switch and LED: 4, 8, 16 and 32 for views 1 to 4.
        const UBYTE mask = static_cast<UBYTE>(4 << v);
        AddKey(Format(viewFormat, v + 1).constData(), viewSwitchByte, mask, 30, mask, true, true);
    }
    AddRadioGroup("Control Surface View Switch Manager", viewFormat, 4);

    const char* encoderFormat = "Control Surface Encoder Function %02d Switch";
    // Bit 64 is skipped: the seventh key is on 128, for the switch and the LED alike.
    const UBYTE encoderMasks[7] = {1, 2, 4, 8, 16, 32, 128};
    for (int f = 0; f < 7; ++f)
        AddKey(Format(encoderFormat, f + 1).constData(), 35, encoderMasks[f], 42, encoderMasks[f], true);
    // The final argument selects the group that asks for the user's permission before a function
    // change is accepted.
    AddRadioGroup("Control Surface Encoder Function Switch Manager", encoderFormat, 7, true);
}

void cSwitchLEDUSBDriver::BuildBankKeys(eUnitType unitType)
{
    const UBYTE leftByte = unitType == eUnitTypeKestrowSurface ? 13 : 21;
    AddKey("Control Surface Left Pre Post Switch", leftByte, 1, kNoLED, 0, true);
    AddKey("Control Surface Left Assign Switch", leftByte, 2, kNoLED, 0, true);
    // The middle keys are built for each model, even Kestrow, which has no middle strips. They
    // share byte 33 with six layer keys, which start at mask 4.
    AddKey("Control Surface Middle Pre Post Switch", 33, 1, kNoLED, 0, true);
    AddKey("Control Surface Middle Assign Switch", 33, 2, kNoLED, 0, true);
}

void cSwitchLEDUSBDriver::BuildLayerKeys(eUnitType unitType)
{
    using SwitchLEDUSBDriverLocal::Format;
    const bool kestrow = unitType == eUnitTypeKestrowSurface;
    struct sLayerBank {
        int mNumber;
        UBYTE mSwitchByte;
        UWORD mLEDByte;
        UWORD mPeakByte;
    };
    // On Kestrow bank 1 uses the bytes that bank 2 has on the other models.
    const sLayerBank banks[3] = {
        {1, UBYTE(kestrow ? 33 : 21), UWORD(kestrow ? 44 : 32), UWORD(kestrow ? 43 : 31)},
        {2, 33, 44, 43},
        {3, 45, 63, 62},
    };
    for (const sLayerBank& bank : banks) {
        // Building bank 2 on Kestrow would put a second set of keys and LEDs on the bits bank 1
        // already uses.
        if (bank.mNumber == 2 && kestrow)
            continue;
        for (int l = 1; l <= 6; ++l) {
            UBYTE switchByte = bank.mSwitchByte;
            // Layers 1 to 6 take masks 4 to 128, leaving the two lowest bits to the pre/post and
            // assign keys.
            UBYTE switchMask = static_cast<UBYTE>(4 << (l - 1));
            if (bank.mNumber == 3) {
                // The right bank's layer keys wrap onto the byte before.
                switchByte = l <= 4 ? 45 : 44;
                // Layers 1 to 4 take masks 16 to 128 of byte 45, and layers 5 and 6 take masks 1
                // and 2 of byte 44. Their LEDs do not wrap and keep masks 4 to 128.
                switchMask = l <= 4 ? static_cast<UBYTE>(16 << (l - 1)) : static_cast<UBYTE>(1 << (l - 5));
            }
            mFixedDrivers.emplace_back(new cLayerSwitchDriver(
                Format("Control Surface Fader Bank %02d Layer %02d Switch", bank.mNumber, l).constData(), this,
                switchByte, switchMask, bank.mLEDByte, static_cast<UBYTE>(4 << (l - 1))));
        }
        // The bank number is filled in here and the layer field left open, giving for instance
        // "Control Surface Fader Bank 03 Layer %02d Switch". The result has to match the key names
        // created above.
        const QByteArray memberFormat = QByteArray("Control Surface Fader Bank 0") +
                                        QByteArray::number(bank.mNumber) + " Layer %02d Switch";
        AddRadioGroup(Format("Control Surface Fader Bank %02d Radio Switch Manager", bank.mNumber).constData(),
                      memberFormat.constData(), 6);
        for (int l = 1; l <= 6; ++l)
            AddLED(Format("Control Surface Fader Bank %02d Layer %02d Peak LED", bank.mNumber, l).constData(),
                   bank.mPeakByte, static_cast<UBYTE>(4 << (l - 1)));
    }
}

void cSwitchLEDUSBDriver::BuildUserKeys(eUnitType unitType)
{
    using SwitchLEDUSBDriverLocal::Format;
    const bool kestrow = unitType == eUnitTypeKestrowSurface;
    // Kestrow has these three keys on byte 13, above the left bank's two keys; the other models
    // have them on byte 20 from the lowest bit.
    AddKey("Control Surface Copy Switch", kestrow ? 13 : 20, kestrow ? 4 : 1, kNoLED, 0, true);
    AddKey("Control Surface Paste Switch", kestrow ? 13 : 20, kestrow ? 8 : 2, kNoLED, 0, true);
    AddKey("Control Surface Reset Switch", kestrow ? 13 : 20, kestrow ? 16 : 4, kNoLED, 0, true);
    for (const auto& group : SwitchLEDUSBDriverLocal::kUserKeyGroups) {
        for (int u = group.mFirst; u <= group.mLast; ++u) {
            // Place within the group, from 0. User key 15 has j = 2 in the group that starts at
            // 13, so it is read at mask 4 of byte 47 and its LED is the low nibble of byte 56.
            const int j = u - group.mFirst;
            cSwitchDriver* key = AddKey(Format("Control Surface User %02d Switch", u).constData(), group.mSwitchByte,
                                        static_cast<UBYTE>(group.mFirstMask << j), kNoLED, 0, true);
            // Nothing enables the user keys after construction; whoever needs
            // them to follow the board enables them.
            key->SetEnabled(false);
            AddRGBLED(Format("Control Surface User %02d LED", u).constData(),
                      static_cast<UWORD>(group.mFirstRGBByte - j / 2), j % 2 != 0);
        }
    }
}

void cSwitchLEDUSBDriver::BuildLastDrivers()
{
    AddKey("Control Surface Safes Switch", 32, 1, kNoLED, 0, true);
    AddKey("Control Surface Freeze In Layers Switch", 32, 2, kNoLED, 0, true);
    // Momentary, unlike the two toggles before it: its state falls back to 0 when the key is
    // released.
    AddKey("Control Surface GEQ Fader Flip Switch", 32, 4, kNoLED, 0, false);
    for (const auto& led : SwitchLEDUSBDriverLocal::kLastLEDs)
        AddLED(led.mName, led.mByte, led.mMask);
}
