#pragma once
// "Metering Repeater" of the editor: the touch screen's repeater with its
// ballistics kept in the surface's storage image, so they survive a restart of
// the system and of the program, and with the PAFL peak indication following
// the PAFL bus the surface listens to.
#include "KRX/KRXCommon/TouchScreen/UIManagers/TouchScreenMeteringRepeater.h"

class cNonVolatileStorageManager;

class cEditorMeteringRepeater : public cTouchScreenMeteringRepeater
{
public:
    // Without a storage manager the ballistics live in memory and start from
    // the defaults.
    cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager* storage);

    void SetPAFLNumber(UBYTE number) override;
    // Points the PAFL peak indication at the meters of the stored PAFL number
    // in the mix rack's current mixer configuration.
    void AssignPAFLPeakMeteringIndexes();
    // The PAFL buses move with the mix channels: call on every new mixer
    // configuration of the mix rack.
    void NewMixerConfiguration() { AssignPAFLPeakMeteringIndexes(); }

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

private:
    UWORD* mGuardBefore;
    UWORD* mGuardAfter;
    // Memory of its own when there is no storage image.
    UWORD mUnstored[5] = {};
    UBYTE mPAFLNumber = 0;
};
