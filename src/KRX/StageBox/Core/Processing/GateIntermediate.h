#pragma once
// Relays a gate's six parameters between the user interface and the gate of a
// mono input, or both gates of a stereo pair.
#include "QZNet/Core/NetObject.h"

class cGateIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 6;

    cGateIntermediate(const char* name, const char* gate, const char* secondGate);
    ~cGateIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void CreateAssignments(const char* gate, const char* secondGate);

private:
    UWORD mThreshold;
    UWORD mAttack;
    UWORD mHold;
    UWORD mDepth;
    UWORD mRelease;
    bool mEnable;
};
