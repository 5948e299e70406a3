#pragma once
// The one object clients link to for a side-chain select of a mono channel or
// a stereo pair; the right half follows the left through it.
#include "QZNet/Core/NetObject.h"

class cSideChainSelectIntermediate : public cNetObject
{
public:
    cSideChainSelectIntermediate(const char* name, const char* first, const char* second);
    ~cSideChainSelectIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    UBYTE mSourceType;
    UBYTE mSourceNumber;
};
