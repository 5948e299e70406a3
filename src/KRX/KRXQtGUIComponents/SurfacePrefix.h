#pragma once
// The prefix of surface object names ("" for the surface in this process, a
// host name and "/" for a remote one), for widgets that lie below the surface
// discovery that knows it: the discovery installs a reader when it is made.
#include <atomic>

class cSurfacePrefix
{
public:
    using tReader = const char* (*)();
    static void SetReader(tReader reader) { Reader().store(reader, std::memory_order_release); }
    // "" while no reader is installed.
    static const char* Get()
    {
        const tReader reader = Reader().load(std::memory_order_acquire);
        return reader ? reader() : "";
    }

private:
    static std::atomic<tReader>& Reader()
    {
        static std::atomic<tReader> reader{nullptr};
        return reader;
    }
};
