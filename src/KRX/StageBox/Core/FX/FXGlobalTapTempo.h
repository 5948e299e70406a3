#pragma once
// "FX Global Tap Tempo": the one delay time (milliseconds) of the mix engine's
// tap key. Kept in the storage image, written as a period to monitor DSP core
// 1 and copied by every FX unit whose tempo-locked delay has its global lock on.
#include "KRX/StageBox/Core/Processing/AudioObject.h"

#include <vector>

class cDSPM5637x;
class cFXManagerNetObject;
class cNonVolatileStorageManager;

class cFXGlobalTapTempo : public cAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD kStatusLength = 3;
    static constexpr UWORD kDefaultMs = 500;
    static constexpr ULONG kPeriodWord = 4608;
    static constexpr ULONG kPeriodWord2 = 4609;

    enum eMethod : UWORD { M_TAP_GLOBAL_MS = 4096, M_TAP_LOCK = 4097 };

    cFXGlobalTapTempo(cDSPM5637x* monitorCore, cNonVolatileStorageManager& storage);
    ~cFXGlobalTapTempo() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetGlobalMs(cQZNetMessage& message);
    void SetStatus(cQZNetMessage* message);
    void GetStatus(const cQZNetMessage& request);
    void SetGlobalMsFromBPM(UWORD bpm);
    // The MIDI clock's entry point; the tempo is not taken from MIDI.
    void SetGlobalBPMFromMIDI(UWORD bpm);
    void SetMeterCoeff();

    UWORD GetGlobalMs() const { return *mGlobalMs; }
    bool GetLock() const { return *mLock != 0; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

    // The FX units that copy the time: each is marked for a tick when it changes.
    // A unit that outlives the tap tempo is told to forget it.
    void AddFollower(cFXManagerNetObject* follower);
    void RemoveFollower(cFXManagerNetObject* follower);

private:
    void StoreAndAnnounce(UWORD ms);
    void MarkFollowers();

    cDSPM5637x* mCore;
    bool mRecallFilter;
    UWORD* mHeadGuard;
    UWORD* mGlobalMs;
    UBYTE* mLock;
    UWORD* mTailGuard;
    std::vector<cFXManagerNetObject*> mFollowers;
};
