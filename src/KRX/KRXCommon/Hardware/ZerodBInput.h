#pragma once
// Stands in for a microphone preamp with fixed settings: answers every request
// with its fixed values and pushes them back when something tries to change them.
#include "QZNet/Core/NetObject.h"

class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD kParameters = 5;
    static constexpr UWORD kFirstParameter = 4096;

    explicit cZerodBInput(const char* name);
    ~cZerodBInput() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The fixed value of a parameter in its message form (1 or 2 bytes); false for other methods.
    static bool FixedValue(UWORD method, UBYTE* bytes, UWORD& length);
};
