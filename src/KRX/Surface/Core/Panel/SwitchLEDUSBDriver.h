#pragma once
// The surface's key-and-LED board: the LED image (what the board shows) and
// the switch image (what it reports), both active low, and every key, LED, RGB
// LED and meter of the panel with its net object, each named "Control Surface
// ...". In the editor no board is opened: the images live in memory only, so
// keys read released and change only when their net objects are written.
//
// Every write to an image is made under the board's lock and a transfer takes
// a copy under the same lock, so the board never gets a half-written meter or
// nibble.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "KRX/KRXCommon/Names/RGBLEDColours.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/Strips/StripPanelDrivers.h"

#include <QMutex>

#include <initializer_list>
#include <memory>
#include <vector>

class cAudioDriver;
class cNetObject;
class cSurfaceApplicationServices;
class cSwitchDriver;
class cSurfaceLEDDriver;

class cSwitchLEDUSBDriver : public cUSBDriverBase, public cStripLEDDriver
{
public:
    static constexpr int kLEDImageSize = 253;
    static constexpr int kSwitchImageSize = 52;
    static constexpr UWORD kNoLED = 0xFFFF;
    static constexpr UBYTE kUSBOrderKey = 32;
    static constexpr UBYTE kMeterLEDs = 21;
    static constexpr UBYTE kGRMeterLEDs = 6;

    // Where one strip's keys, LEDs and meters lie on the board.
    struct sStripHardware {
        UWORD mBank;
        UWORD mSwitchByte;
        UWORD mKeyLEDByte;
        UWORD mMeterByte;
        UWORD mGRMeterByte;
        UWORD mPeakLEDByte;
        UWORD mPeakLEDMask;
        UWORD mGateLEDByte;
        UWORD mGateLEDMask;
        UWORD mDCAMuteLEDByte;
        UWORD mDCAMuteLEDMask;
        UWORD mBacklightByte;
        UWORD mBacklightNibble;
        UWORD mRotaryLEDByte;
        UWORD mRotaryLEDNibble;
    };

    // The application answers the encoder function keys' permission question;
    // without one every permission is granted.
    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                        cSurfaceApplicationServices* application = nullptr);
    ~cSwitchLEDUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    // True when every bit of the mask reads pressed; false beyond the image.
    bool GetSwitchValue(UBYTE switchByte, UBYTE mask) const;
    void SetLedValue(UWORD ledByte, UBYTE mask, bool on);
    void SetRGBLEDValue(UWORD ledByte, bool highNibble, eRGBLEDColours colour);
    // Meters 0 to N-1 are the strips', N main left, N+1 main right, N+2 mono.
    void SetMeterLEDs(UBYTE meter, UBYTE lit, UBYTE peak);
    void SetGRMeterLEDs(UBYTE strip, UBYTE lit) override;
    void SetChannelPeakLED(UBYTE strip, bool on) override;
    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour) override;

    void EnableHPFControls(bool enabled);
    void EnableLPFControls(bool enabled);
    void EnablePreAmpControls(bool enabled);
    void EnablePreAmpTrimControls(bool enabled);
    void EnablePEQControls(bool enabled);

    // Recorded only: nothing on this board reads it.
    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    // Whether the talk key latches or acts only while held. Kept for the
    // key's driver and the editor's picture; no board transfer carries it.
    void SetTalkbackSwitchDriverLatching(bool latching) { mTalkbackLatching = latching; }
    bool GetTalkbackSwitchDriverLatching() const { return mTalkbackLatching; }

    // False when the unit type was not a surface model and nothing was built.
    bool IsBuilt() const { return mBuilt; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    const sStripHardware* GetStripHardware(UBYTE strip) const;
    cSurfaceApplicationServices* GetApplication() const { return mApplication; }
    // Every key of the board, strips first, in construction order.
    std::vector<cSwitchDriver*> GetKeyDrivers() const;

    // Copies of the images, taken under the lock; what a transfer would send.
    std::vector<UBYTE> CopyLEDImage() const;
    std::vector<UBYTE> CopySwitchImage() const;
    UBYTE GetLEDByte(UWORD ledByte) const;
    // Stands in for the board's report of the switch image (tests and a
    // future transfer); bytes beyond the image are ignored. The keys on a
    // byte that changed are read on the next tick.
    void SetSwitchImageByte(UBYTE switchByte, UBYTE value);

protected:
    // Called under the image lock after each LED byte changed.
    virtual void LEDImageWritten(UWORD) {}
    QMutex& ImageLock() const { return mImageLock; }

private:
    bool mTalkbackLatching = true;
    static const char* const kMeterUnknownText;

    // One LED byte becomes (old AND keep) OR bits.
    struct sLEDByteWrite {
        UWORD mByte;
        UBYTE mKeep;
        UBYTE mBits;
    };
    // Every change of the LED image goes through here: all the bytes of one
    // indicator change together under the lock.
    void WriteLEDImage(std::initializer_list<sLEDByteWrite> writes);

    void WriteMeterBytes(UWORD meterByte, UBYTE lit, UBYTE peak);
    void BuildStrips(const cSurfaceHardwareDiscoveryBase& hardware);
    void BuildFixedDrivers(eUnitType unitType);
    void BuildProcessingSection();
    void BuildSoftBlocks();
    void BuildScreenKeys();
    void BuildTalkbackAndSceneKeys();
    void BuildViewAndEncoderKeys(eUnitType unitType);
    void BuildBankKeys(eUnitType unitType);
    void BuildLayerKeys(eUnitType unitType);
    void BuildUserKeys(eUnitType unitType);
    void BuildLastDrivers();

    cSwitchDriver* AddKey(const char* name, UBYTE switchByte, UBYTE switchMask, UWORD ledByte, UBYTE ledMask,
                          bool toggle, bool keepOn = false, bool ledInverted = false, UBYTE hold = 0);
    cSurfaceLEDDriver* AddLED(const char* name, UWORD ledByte, UBYTE ledMask);
    void AddRGBLED(const char* name, UWORD ledByte, bool highNibble);
    void AddRadioGroup(const char* name, const char* memberFormat, UBYTE members, bool rotaryFunction = false);

    mutable QMutex mImageLock;
    UBYTE mLEDImage[kLEDImageSize];
    UBYTE mSwitchImage[kSwitchImageSize];
    // The keys read from each switch byte, told when it changes; fixed once built.
    std::vector<cSwitchDriver*> mKeysBySwitchByte[kSwitchImageSize];
    bool mSurfaceLock;
    bool mTransferPending;
    bool mBuilt;
    UBYTE mNumberOfStrips;
    cSurfaceApplicationServices* mApplication;
    std::vector<sStripHardware> mStrips;

    // Created in construction order and destroyed strip by strip, then the rest.
    std::vector<std::vector<std::unique_ptr<cAudioDriver>>> mStripDrivers;
    std::vector<std::unique_ptr<cAudioDriver>> mFixedDrivers;
    std::vector<std::unique_ptr<cNetObject>> mRadioGroups;

    cSwitchDriver* mHPFIn = nullptr;
    cSwitchDriver* mLPFIn = nullptr;
    cSwitchDriver* m48V = nullptr;
    cSwitchDriver* mPad = nullptr;
    cSwitchDriver* mPolarity = nullptr;
    cSwitchDriver* mPEQIn = nullptr;
    cSurfaceLEDDriver* mPreampPeakLED = nullptr;
};
