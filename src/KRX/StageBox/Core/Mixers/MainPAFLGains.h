#pragma once
// "Main PAFL Gains": the gains with which each main mix channel feeds the left
// and the right side of each PAFL bus when that bus carries the mains. A store
// of gain codes kept in the storage image and passed on to linked objects; the
// mix mixer takes them through its links.
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cNonVolatileStorageManager;

class cMainPAFLGains : public cAudioObject
{
public:
    static constexpr int kMains = 6;
    static constexpr int kPAFLBuses = 10;
    static constexpr UWORD kNumberOfParameters = 120;
    static constexpr UWORD M_LEFT_GAIN = 0x1000;  // + 10 main + PAFL bus
    static constexpr UWORD M_RIGHT_GAIN = 0x103C; // + 10 main + PAFL bus
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 241;

    explicit cMainPAFLGains(cNonVolatileStorageManager& storage);
    ~cMainPAFLGains() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Store one gain of a left or right message without telling anybody.
    void SetMainPAFLLeftGain(const cQZNetMessage& message);
    void SetMainPAFLRightGain(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void InformObjectsOfNewSettings();

    UWORD GetLeftGain(int main, int pafl) const { return mLeft[main][pafl]; }
    UWORD GetRightGain(int main, int pafl) const { return mRight[main][pafl]; }

private:
    // The stored gain a parameter method names, or null outside the 120.
    UWORD* GainOf(UWORD method) const;

    UWORD* mHeadGuard;
    // Ten gain codes each, allocated left then right for each main channel.
    UWORD* mLeft[kMains];
    UWORD* mRight[kMains];
    UWORD* mTailGuard;
};
