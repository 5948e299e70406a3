#pragma once
// Relays the delay time and bypass between the user interface and the delay
// of a mono channel, or both delays of a stereo pair.
#include "QZNet/Core/NetObject.h"

class cDelayIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;

    cDelayIntermediate(const char* name, const char* delay, const char* secondDelay);
    ~cDelayIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void CreateAssignments(const char* delay, const char* secondDelay);

private:
    UWORD mDelay;
    bool mBypass;
};
