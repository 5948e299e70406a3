#pragma once
// The send source selector of one mix bus: which point of the input chain all
// 128 inputs' sends to that bus are taken from. Kept in the storage image; an
// inactive selector (a mix number no bus uses) stores and reports its point but
// never reaches the input mixer.
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cNonVolatileStorageManager;
class cSendSourceSelectDriver;

class cSendSourceSelect : public cAudioObject
{
public:
    static constexpr UWORD M_SOURCE_POINT = 0x1000;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 2;

    cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver, cNonVolatileStorageManager& storage,
                      bool inactive);
    ~cSendSourceSelect() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void SetSource(eInputChannelSourcePoint point);
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    eInputChannelSourcePoint GetSource() const { return *mSourcePoint; }
    bool IsInactive() const { return mInactive; }

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void InformObjectsOfNewSettings();

private:
    void Apply(eInputChannelSourcePoint point);

    UWORD* mHeadGuard;
    eInputChannelSourcePoint* mSourcePoint;
    UWORD* mTailGuard;
    cSendSourceSelectDriver* mDriver;
    bool mInactive;
    bool mRecallFilter;
};
