// Feeds arbitrary bytes to the frame parser. Checks, beyond not crashing:
// - the frames decoded do not depend on how the stream is cut into chunks;
// - every decoded message re-frames to bytes that decode to the same message;
// - after enough filler the parser hunts again and decodes a clean frame.
#include "QZNet/Core/ConnectionBase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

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
        if (m.GetLength() && !m.GetDataBuffer())
            abort();
        sDecoded d{1, {m.mConnectionId, m.mDestination, m.mSource, m.mMethod},
                   std::vector<UBYTE>(m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength())};
        mFrames.push_back(d);
    }
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    void CheckDisconnectMessage(UBYTE* bytes, UWORD length) override
    {
        if (length && !bytes)
            abort();
        mFrames.push_back(sDecoded{2, {0, 0, 0, 0}, std::vector<UBYTE>(bytes, bytes + length)});
    }
    std::vector<sDecoded> mFrames;
};

void Check(bool ok)
{
    if (!ok)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
    Check(whole.mFrames.size() == chunked.mFrames.size());
    for (size_t i = 0; i < whole.mFrames.size(); ++i)
        Check(whole.mFrames[i] == chunked.mFrames[i]);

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
        Check(length == d.mBytes.size() + 12);
        std::vector<UBYTE> frame(again.GetFrameBuffer(), again.GetFrameBuffer() + length);
        again.MessageReceived(frame.data(), ULONG(frame.size()));
        Check(again.mFrames.size() == 1 && again.mFrames[0] == d);
    }

    // Resynchronisation: enough zero bytes end any frame the garbage opened
    // (its end byte cannot be zero), after which a clean frame is decoded.
    static const std::vector<UBYTE> filler(64, 0x00);
    whole.mFrames.clear();
    size_t fed = 0;
    while (!whole.IsHunting()) {
        Check(fed <= 65536 + 16);
        whole.MessageReceived(filler.data(), ULONG(filler.size()));
        fed += filler.size();
    }
    Check(whole.mFrames.empty());
    whole.mFrames.clear();
    const UBYTE clean[] = {0xF0, 0x00, 0x01, 0x00, 0x12, 0x00, 0x34, 0x10, 0x05, 0x00, 0x02, 0xF7, 0xE0, 0xF7};
    whole.MessageReceived(clean, sizeof(clean));
    Check(whole.mFrames.size() == 1 && whole.mFrames[0].mKind == 1 && whole.mFrames[0].mHeader[3] == 0x1005 &&
          whole.mFrames[0].mBytes == std::vector<UBYTE>({0xF7, 0xE0}));
    return 0;
}
