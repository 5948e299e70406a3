#pragma once
// One mix channel's processing chain (a group, aux, main, matrix or PAFL bus,
// or an unused mix number): creates and owns the seven drivers of the chain
// with the mix processor's resources of its mix number, and passes the audio
// core's channel-wide operations on.
#include "Common/Qt/QZTypes.h"

class cChannelMapper;
class cCompressorDriver;
class cDigitalAttenuatorDriver;
class cFPGADelayUnit;
class cFPGAMixProc;
class cGraphicEqDriver;
class cInsertDriver;
class cMixDelayDriver;
class cNameColourManager;
class cNonVolatileStorageManager;
class cParametricEQDriver;
class cSideChainSelectDriver;
struct sMixSceneSafeRecallFilter;

class cMixChannel
{
public:
    cMixChannel(UBYTE mixNumber, cNameColourManager* names, cNonVolatileStorageManager& storage, UBYTE number,
                const char* typeName, cFPGAMixProc* mixProcessor, cFPGADelayUnit* delayUnit, cChannelMapper* mapper,
                UBYTE resetFrom, const char* side);
    virtual ~cMixChannel();

    void Reset();
    void NewInputStereoConfiguration();
    void RecallFilterChanged(const sMixSceneSafeRecallFilter& filter);
    void AssignInsert(bool assigned);
    void MuteExternalInput(SWORD level);
    void UnMuteExternalInput();
    void TemporarilySetToZerodBExternalInput();

    UBYTE GetMixNumber() const { return mMixNumber; }
    cDigitalAttenuatorDriver* GetTrimDriver() const { return mTrim; }
    cParametricEQDriver* GetParametricEQDriver() const { return mParametricEQ; }
    cGraphicEqDriver* GetGraphicEqDriver() const { return mGraphicEq; }
    cCompressorDriver* GetCompressorDriver() const { return mCompressor; }
    cSideChainSelectDriver* GetSideChainSourceDriver() const { return mSideChainSource; }
    cInsertDriver* GetInsertDriver() const { return mInsert; }
    cMixDelayDriver* GetDelayDriver() const { return mDelay; }

private:
    cDigitalAttenuatorDriver* mTrim = nullptr;
    cParametricEQDriver* mParametricEQ = nullptr;
    cGraphicEqDriver* mGraphicEq = nullptr;
    cCompressorDriver* mCompressor = nullptr;
    cSideChainSelectDriver* mSideChainSource = nullptr;
    cInsertDriver* mInsert = nullptr;
    cMixDelayDriver* mDelay = nullptr;
    cFPGAMixProc* mMixProcessor;
    cFPGADelayUnit* mDelayUnit;
    UBYTE mMixNumber;
    UBYTE mNumber;
    cNameColourManager* mNames;

    cMixChannel(const cMixChannel&) = delete;
    cMixChannel& operator=(const cMixChannel&) = delete;
};
