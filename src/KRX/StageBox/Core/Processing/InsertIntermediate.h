#pragma once
// The one object clients link to for an insert of a mono channel or a stereo
// pair: it relays assignment, bypass and level with the left (or mono) insert
// and passes bypass and level on to the right one.
#include "QZNet/Core/NetObject.h"

class cInsertIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;

    cInsertIntermediate(const char* name, const char* first, const char* second);
    ~cInsertIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetValue(int index) const { return mValues[index]; }

private:
    bool mValues[3]; // assigned, bypass, professional level
};
