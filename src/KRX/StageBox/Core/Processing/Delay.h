#pragma once
// The delay of one channel. A change is applied on the engine tick, not on
// receipt, so that the channel can be muted for a few ticks around it when the
// user asks for that: changing a delay line under running audio clicks.
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cDelayDriver;
class cNonVolatileStorageManager;

enum eDelayMethod : UWORD {
    M_DELAY_AMOUNT = 0x1000,
    M_DELAY_BYPASS = 0x1001,
    M_DELAY_MUTE_ON_CHANGE = 0x1002,
};

class cDelay : public cAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 4;
    // -64 dB while a change is made.
    static constexpr SWORD kMuteGain = -16384;
    static constexpr UBYTE kMuteTicks = 3;

    enum eApplyState { eIdle = 0, eChangePending = 1, eApplyNextTick = 2 };

    cDelay(const char* name, cDelayDriver* driver, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cDelay() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetDelay(UWORD samples);
    void SetBypass(bool bypassed);
    void SetDelayAndInformOthers(UWORD samples);
    void SetBypassAndInformOthers(bool bypassed);
    void LoadDefaults();
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    UWORD GetDelay() const { return *mDelay; }
    bool GetBypass() const { return *mBypass != 0; }
    bool GetMuteOnChange() const { return mMuteOnChange; }
    int GetApplyState() const { return mApplyState; }

private:
    // One tick's step of applying a change.
    void AdvanceChange();
    void MarkChanged();

    cDelayDriver* mDriver;
    UWORD* mHeadGuard;
    UWORD* mDelay;
    UBYTE* mBypass;
    UWORD* mTailGuard;
    bool mDelayChanged;
    bool mBypassChanged;
    bool mMuteOnChange;
    int mApplyState;
    UBYTE mMuteCountdown;
    bool mRecallFilter;
};
