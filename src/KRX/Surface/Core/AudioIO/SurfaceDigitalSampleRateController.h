#pragma once
// "Surface SRC Bypass": follows "Surface AES Sample Rate" and switches the
// sample-rate converter of the local AES outputs, which is bypassed at 96kHz.
#include "QZNet/Core/NetObject.h"

class cSurfaceMicPreDriver;

class cSurfaceDigitalSampleRateController : public cNetObject
{
public:
    static constexpr const char* kName = "Surface SRC Bypass";
    static constexpr const char* kSourceName = "Surface AES Sample Rate";
    static constexpr UWORD kSampleRate = 0x1000;
    static constexpr UBYTE kBypassedRate = 2; // 96kHz

    explicit cSurfaceDigitalSampleRateController(cSurfaceMicPreDriver* driver);
    ~cSurfaceDigitalSampleRateController() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    // Queues the link from the sample-rate setting again.
    void CreateAssignments();

private:
    cSurfaceMicPreDriver* mDriver;
};
