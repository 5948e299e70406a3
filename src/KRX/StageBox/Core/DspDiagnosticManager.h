#pragma once
// Lets a remote tool read and write any word of any DSP core: DSP numbers 0 and
// 1 are the monitor cores, 2 to 9 the FX cores 0 to 7.
#include "QZNet/Core/NetObject.h"

class cDSPM5637x;

class cDspDiagnosticManager : public cNetObject
{
public:
    static constexpr UWORD M_DSP_DIAGNOSTIC_READ = 256;
    static constexpr UWORD M_DSP_DIAGNOSTIC_WRITE = 257;
    static constexpr UBYTE kDSPCount = 10;
    // Memory selectors of the requests.
    static constexpr UBYTE kMemoryP = 0;
    static constexpr UBYTE kMemoryX = 1;
    static constexpr UBYTE kMemoryY = 2;
    // Words that fit one reply after its 4-byte header.
    static constexpr UWORD kMaxReadCount = (0xFFFF - 4) / 4;

    cDspDiagnosticManager(cDSPM5637x** monitorCores, cDSPM5637x** fxCores);
    ~cDspDiagnosticManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;

private:
    cDSPM5637x* Core(UBYTE number) const;
    void Read(cQZNetMessage& message);
    void Write(cQZNetMessage& message);

    cDSPM5637x* mCores[kDSPCount];
};
