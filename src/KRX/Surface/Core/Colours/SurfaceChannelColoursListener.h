#pragma once
// Told when the surface's copy of the channel colours changes after the first
// full synchronisation. The bank switcher manager implements it.
class cSurfaceChannelColoursListener
{
public:
    virtual ~cSurfaceChannelColoursListener() = default;
    virtual void UpdateChannelColours() = 0;
};
