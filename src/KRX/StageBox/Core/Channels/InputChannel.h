/*
 * Declares an input channel as a set of driver pointers that are filled in by the constructor,
 * stay the same for the channel's lifetime and are deleted with it. Callers either use the
 * channel-wide operations or fetch one driver through its getter and work on it directly. The
 * channel itself holds no parameter values, only its number and the hardware it was built on.
 */
#pragma once
// One input channel's processing chain: creates and owns the sixteen drivers
// of the chain with the hardware resources of the channel, and passes the audio
// core's channel-wide operations to the drivers concerned. Every parameter
// lives in the drivers' net objects.
#include "Common/Qt/QZTypes.h"

// Forward declarations are enough for the pointers and references below. Code that calls into a
// driver it gets from here must include that driver's own header.
class cChannelMapper;
class cCompressorDriver;
class cDigitalAttenuatorDriver;
class cDirectOutputDriver;
class cFPGADelayUnit;
class cFPGAInputProc;
class cGateDriver;
class cHighPassFilterDriver;
class cInputDelayDriver;
class cInsertDriver;
class cNonVolatileStorageManager;
class cParametricEQDriver;
class cPreampModelDriver;
class cProcessingOrderingSelectDriver;
class cSideChainSelectDriver;
class cStereoImageDriver;
struct sInputSceneSafeRecallFilter;

class cInputChannel
{
public:
    cInputChannel(UBYTE channel, cNonVolatileStorageManager& storage, cFPGAInputProc* inputProcessor,
                  cFPGADelayUnit* delayUnit, cChannelMapper* mapper);
    // Virtual, so a derived channel can be deleted through a cInputChannel pointer.
    virtual ~cInputChannel();

    void Reset();
    void UpdateSidecChainSources(bool reset);
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    void RecallFilterChanged(const sInputSceneSafeRecallFilter& filter);
    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    void AssignInsert1(bool assigned);
    void AssignInsert2(bool assigned);

    // Zero-based, whereas the driver names show the number plus one.
    UBYTE GetChannel() const { return mChannel; }
    // The getters lend out pointers that the channel still owns: callers must not delete them or
    // keep them beyond the channel's lifetime.
    cPreampModelDriver* GetPreampModelDriver() const { return mPreampModel; }
    cStereoImageDriver* GetStereoImageDriver() const { return mStereoImage; }
    cDigitalAttenuatorDriver* GetTrimDriver() const { return mTrim; }
    cHighPassFilterDriver* GetHighPassFilterDriver() const { return mHighPass; }
    cParametricEQDriver* GetLowPassFilterDriver() const { return mLowPass; }
    cParametricEQDriver* GetGateSideChainFilterDriver() const { return mGateSideChainFilter; }
    cGateDriver* GetGateDriver() const { return mGate; }
    cParametricEQDriver* GetParametricEQDriver() const { return mParametricEQ; }
    cCompressorDriver* GetCompressorDriver() const { return mCompressor; }
    cDirectOutputDriver* GetDirectOutputDriver() const { return mDirectOutput; }
    cInsertDriver* GetInsert1Driver() const { return mInsert1; }
    cInsertDriver* GetInsert2Driver() const { return mInsert2; }
    cSideChainSelectDriver* GetGateSideChainSourceDriver() const { return mGateSideChainSource; }
    cSideChainSelectDriver* GetCompressorSideChainSourceDriver() const { return mCompressorSideChainSource; }
    cProcessingOrderingSelectDriver* GetProcessingOrderingDriver() const { return mProcessingOrdering; }
    cInputDelayDriver* GetDelayDriver() const { return mDelay; }

private:
    // Owned, and created in the constructor body rather than in its initializer list, hence the
    // null defaults.
    cPreampModelDriver* mPreampModel = nullptr;
    cStereoImageDriver* mStereoImage = nullptr;
    cDigitalAttenuatorDriver* mTrim = nullptr;
    cHighPassFilterDriver* mHighPass = nullptr;
    cParametricEQDriver* mLowPass = nullptr;
    cParametricEQDriver* mGateSideChainFilter = nullptr;
    cGateDriver* mGate = nullptr;
    cParametricEQDriver* mParametricEQ = nullptr;
    cCompressorDriver* mCompressor = nullptr;
    cDirectOutputDriver* mDirectOutput = nullptr;
    cInsertDriver* mInsert1 = nullptr;
    cInsertDriver* mInsert2 = nullptr;
    cSideChainSelectDriver* mGateSideChainSource = nullptr;
    cSideChainSelectDriver* mCompressorSideChainSource = nullptr;
    cProcessingOrderingSelectDriver* mProcessingOrdering = nullptr;
    cInputDelayDriver* mDelay = nullptr;
    cFPGAInputProc* mInputProcessor;
    // Not owned. The delay driver keeps the same pointer and writes through it, so the unit must
    // outlive any use of that driver.
    cFPGADelayUnit* mDelayUnit;
    UBYTE mChannel;

    // A copy would hold the same sixteen driver pointers, and both destructors would delete them.
    cInputChannel(const cInputChannel&) = delete;
    cInputChannel& operator=(const cInputChannel&) = delete;
};
