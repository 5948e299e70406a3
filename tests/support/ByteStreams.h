#pragma once
// Malformed byte streams from outside the object network, deterministic for
// their seed: every prefix of a good message, a stream cut into reads at
// every boundary or at seeded ones, bit flips, seeded noise with the edge
// values parsers trip on.
#include "Common/Qt/QZTypes.h"

#include <algorithm>
#include <random>
#include <vector>

class cByteStreams
{
public:
    using tStream = std::vector<UBYTE>;
    using tReads = std::vector<tStream>;

    explicit cByteStreams(unsigned seed) : mRandom(seed) {}

    // Every prefix of the message, from empty to one byte short.
    static std::vector<tStream> Prefixes(const tStream& message)
    {
        std::vector<tStream> prefixes;
        for (size_t n = 0; n < message.size(); ++n)
            prefixes.emplace_back(message.begin(), message.begin() + static_cast<long>(n));
        return prefixes;
    }

    // The stream in two reads, cut after each of its bytes.
    static std::vector<tReads> CutsInTwo(const tStream& stream)
    {
        std::vector<tReads> cuts;
        for (size_t n = 1; n < stream.size(); ++n)
            cuts.push_back({tStream(stream.begin(), stream.begin() + static_cast<long>(n)),
                            tStream(stream.begin() + static_cast<long>(n), stream.end())});
        return cuts;
    }

    // The stream in reads of seeded sizes from 1 to maxRead.
    tReads Split(const tStream& stream, size_t maxRead)
    {
        tReads reads;
        size_t at = 0;
        while (at < stream.size()) {
            const size_t size = std::min(stream.size() - at, Below(maxRead) + 1);
            reads.emplace_back(stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(at + size));
            at += size;
        }
        return reads;
    }

    // The stream with `flips` seeded bits flipped.
    tStream Flipped(tStream stream, int flips)
    {
        for (int i = 0; i < flips && !stream.empty(); ++i)
            stream[Below(stream.size())] ^= static_cast<UBYTE>(1u << Below(8));
        return stream;
    }

    // Seeded noise, one byte in four an edge value (0x00, 0x7F, 0x80, 0xFF).
    tStream Noise(size_t length)
    {
        static constexpr UBYTE kEdges[] = {0x00, 0x7F, 0x80, 0xFF};
        tStream noise(length);
        for (UBYTE& b : noise)
            b = Below(4) == 0 ? kEdges[Below(4)] : static_cast<UBYTE>(Below(256));
        return noise;
    }

    // Pieces of the good messages, in seeded order, count of them, some cut
    // short, some flipped.
    tStream Mix(const std::vector<tStream>& good, int count)
    {
        tStream stream;
        for (int i = 0; i < count; ++i) {
            tStream piece = good[Below(good.size())];
            switch (Below(6)) {
            case 0: piece.resize(Below(piece.size() + 1)); break;
            case 1: piece = Flipped(piece, 1); break;
            case 2: piece = Noise(Below(6) + 1); break;
            default: break;
            }
            stream.insert(stream.end(), piece.begin(), piece.end());
        }
        return stream;
    }

    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(mRandom() % n); }
    std::mt19937& Random() { return mRandom; }

private:
    std::mt19937 mRandom;
};
