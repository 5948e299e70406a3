#pragma once
// Told when the Channel Mapper reports that an FX send or return changed
// between short and long; keys and encoders on long ones count as hidden.
class cSCAHShortFXListener
{
public:
    virtual ~cSCAHShortFXListener() = default;
    virtual void ShortFXSendChanged() = 0;
    virtual void ShortFXReturnChanged() = 0;
};
