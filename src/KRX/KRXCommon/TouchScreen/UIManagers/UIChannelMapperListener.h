#pragma once
// Carries a talkback state received on its one parameter to the holder,
// which republishes it for the forms.
#include "QZNet/Core/NetObject.h"

class cUIManagerHolder;

class cUIChannelMapperListener : public cNetObject
{
public:
    static constexpr const char* kObjectName = "UI Channel Mapper Listener";
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD M_TALKBACK_STATE = 0x1000;

    explicit cUIChannelMapperListener(cUIManagerHolder* holder);
    ~cUIChannelMapperListener() override;

    void EntrypointMessage(cQZNetMessage& message) override;

private:
    cUIManagerHolder* mHolder;
};
