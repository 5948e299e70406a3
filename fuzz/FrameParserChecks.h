#pragma once
// The properties the frame parser must keep whatever bytes arrive, shared by
// the fuzz target (which aborts on a failure) and the corpus test of every
// build (which reports it):
// - the frames decoded do not depend on how the stream is cut into chunks;
// - every decoded message re-frames to bytes that decode to the same message;
// - after enough filler the parser hunts again and decodes a clean frame.
#include "QZNet/Core/ConnectionBase.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace FrameParserChecks {

struct sDecoded
{
    int mKind; // 1 message, 2 util
    UWORD mHeader[4];
    std::vector<UBYTE> mBytes;
    bool operator==(const sDecoded& o) const
    {
        return mKind == o.mKind && memcmp(mHeader, o.mHeader, sizeof(mHeader)) == 0 && mBytes == o.mBytes;
    }
};

class cRecordingDeframer : public cConnectionBase
{
public:
    void SendMessage(const cQZNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void QZNetMessageReceived(cQZNetMessage& m) override
    {
        if (m.GetLength() && !m.GetDataBuffer()) {
            mNullData = true;
            return;
        }
        sDecoded d{1, {m.mConnectionId, m.mDestination, m.mSource, m.mMethod},
                   std::vector<UBYTE>(m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength())};
        mFrames.push_back(d);
    }
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    void CheckDisconnectMessage(UBYTE* bytes, UWORD length) override
    {
        if (length && !bytes) {
            mNullData = true;
            return;
        }
        mFrames.push_back(sDecoded{2, {0, 0, 0, 0}, std::vector<UBYTE>(bytes, bytes + length)});
    }
    std::vector<sDecoded> mFrames;
    bool mNullData = false;
};

struct sResult
{
    // The first property that failed, or null.
    const char* mFailure = nullptr;
    // What the whole stream decoded to, before the filler.
    size_t mMessages = 0;
    size_t mUtils = 0;
};

inline sResult Run(const uint8_t* data, size_t size)
{
    sResult result;
    auto fail = [&result](const char* what) {
        result.mFailure = what;
        return result;
    };

    // Whole stream in one chunk.
    cRecordingDeframer whole;
    whole.MessageReceived(data, ULONG(size));

    // The same stream in chunks whose sizes come from the data itself.
    cRecordingDeframer chunked;
    size_t offset = 0;
    size_t step = size ? (data[0] % 7) + 1 : 1;
    while (offset < size) {
        const size_t n = step < size - offset ? step : size - offset;
        chunked.MessageReceived(data + offset, ULONG(n));
        offset += n;
        step = (data[offset - 1] % 13) + 1;
    }
    if (whole.mNullData || chunked.mNullData)
        return fail("a frame was delivered without its data");
    for (const sDecoded& d : whole.mFrames)
        ++(d.mKind == 1 ? result.mMessages : result.mUtils);
    if (whole.mFrames.size() != chunked.mFrames.size())
        return fail("cutting the stream into chunks changed the number of frames");
    for (size_t i = 0; i < whole.mFrames.size(); ++i) {
        if (!(whole.mFrames[i] == chunked.mFrames[i]))
            return fail("cutting the stream into chunks changed a frame");
    }

    // Every decoded message frames back to bytes that decode to itself.
    for (const sDecoded& d : whole.mFrames) {
        if (d.mKind != 1)
            continue;
        cQZNetMessage m;
        m.mConnectionId = d.mHeader[0];
        m.mDestination = d.mHeader[1];
        m.mSource = d.mHeader[2];
        m.mMethod = d.mHeader[3];
        m.SetData(d.mBytes.data(), UWORD(d.mBytes.size()));
        cRecordingDeframer again;
        const UWORD length = again.PackageMessage(m);
        if (length != d.mBytes.size() + 12)
            return fail("a decoded message framed to the wrong length");
        std::vector<UBYTE> frame(again.GetFrameBuffer(), again.GetFrameBuffer() + length);
        again.MessageReceived(frame.data(), ULONG(frame.size()));
        if (!(again.mFrames.size() == 1 && again.mFrames[0] == d))
            return fail("a decoded message did not survive framing and decoding again");
    }

    // Resynchronisation: enough zero bytes end any frame the garbage opened
    // (its end byte cannot be zero), after which a clean frame is decoded.
    static const std::vector<UBYTE> filler(64, 0x00);
    whole.mFrames.clear();
    size_t fed = 0;
    while (!whole.IsHunting()) {
        if (fed > 65536 + 16)
            return fail("the parser did not hunt again after 64 KB of filler");
        whole.MessageReceived(filler.data(), ULONG(filler.size()));
        fed += filler.size();
    }
    if (!whole.mFrames.empty())
        return fail("filler decoded to a frame");
    const UBYTE clean[] = {0xF0, 0x00, 0x01, 0x00, 0x12, 0x00, 0x34, 0x10, 0x05, 0x00, 0x02, 0xF7, 0xE0, 0xF7};
    whole.MessageReceived(clean, sizeof(clean));
    if (!(whole.mFrames.size() == 1 && whole.mFrames[0].mKind == 1 && whole.mFrames[0].mHeader[3] == 0x1005 &&
          whole.mFrames[0].mBytes == std::vector<UBYTE>({0xF7, 0xE0})))
        return fail("a clean frame after resynchronisation was not decoded as sent");
    return result;
}

} // namespace FrameParserChecks
