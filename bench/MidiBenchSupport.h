#pragma once
// What the MIDI benchmarks share: one mixed stream (notes and controllers
// under running status, SysEx blocks, timing clock and active sensing bytes
// interleaved), a byte source that hands it out in 1024-byte reads, and the
// object network the net objects need.
#include "KRX/KRXCommon/MIDI/AbstractMIDISendReceiver.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <vector>

inline std::vector<UBYTE> MidiBenchMixedStream()
{
    std::vector<UBYTE> s;
    unsigned seed = 7;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return static_cast<UBYTE>((seed >> 16) & 0x7F);
    };
    while (s.size() < 64 * 1024) {
        s.push_back(0x90); // notes under running status
        for (int i = 0; i < 24; ++i) {
            s.push_back(next());
            s.push_back(next());
            if (i % 8 == 0)
                s.push_back(0xF8); // timing clock inside a running-status run
        }
        s.push_back(0xB0); // controllers
        for (int i = 0; i < 16; ++i) {
            s.push_back(next());
            s.push_back(next());
        }
        s.push_back(0xF0); // a SysEx block with a clock inside it
        for (int i = 0; i < 96; ++i) {
            s.push_back(next());
            if (i == 48)
                s.push_back(0xF8);
        }
        s.push_back(0xF7);
        s.push_back(0xC3);
        s.push_back(next()); // program change on another channel
        s.push_back(0xFE);   // active sensing
    }
    return s;
}

class cMidiBenchBufferSource : public cAbstractMIDISendReceiver
{
public:
    explicit cMidiBenchBufferSource(const std::vector<UBYTE>& data) : mData(data) {}
    UWORD GetData(UBYTE* buffer) override
    {
        const size_t n = std::min<size_t>(kMaxReceiveBytes, mData.size() - mPosition);
        std::copy(mData.begin() + static_cast<long>(mPosition), mData.begin() + static_cast<long>(mPosition + n),
                  buffer);
        mPosition += n;
        return static_cast<UWORD>(n);
    }
    void SendData(const UBYTE*, UWORD) override {}
    bool Done() const { return mPosition >= mData.size(); }
    void Rewind() { mPosition = 0; }

private:
    const std::vector<UBYTE>& mData;
    size_t mPosition = 0;
};

struct sMidiBenchRouter {
    sMidiBenchRouter() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, false); }
    ~sMidiBenchRouter() { UninitialiseSyscall(); }
};
