#pragma once
// "Surface Output Socket Polarity": the polarity of the 14 local output sockets
// and the 32 expander outputs, kept in the storage image and applied to the
// surface channel mapper's entries.
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

class cSurfaceOutputPolarity : public cNetObject
{
public:
    static constexpr UBYTE kLocalOutputs = 14;
    static constexpr UBYTE kCorvexOutputs = 32;
    static constexpr UWORD kFirstLocal = 0x1000;
    static constexpr UWORD kFirstCorvex = kFirstLocal + kLocalOutputs;
    static constexpr UBYTE kStatusVersion = 2;
    // A block of the first layout carried no flags: it stands for all cleared.
    static constexpr UBYTE kClearingStatusVersion = 1;
    static constexpr UWORD kStatusLength = 1 + kLocalOutputs + kCorvexOutputs;

    cSurfaceOutputPolarity(const char* name, cNonVolatileStorageManager& storage, cSurfaceChannelMapper* mapper);
    ~cSurfaceOutputPolarity() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void Reset();
    void LoadDefaults() { Reset(); }

    // Store and apply to the mapper without telling anyone.
    void NewSurfaceOutputPolarity(UBYTE socket, bool inverted);
    void NewSurfaceCorvexPolarity(UBYTE output, bool inverted);

    bool GetLocalFlag(UBYTE socket) const { return mFlags[socket % kLocalOutputs] != 0; }
    bool GetCorvexFlag(UBYTE output) const { return mFlags[kLocalOutputs + output % kCorvexOutputs] != 0; }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    // Flag f (locals first, then expander outputs): store, route and, when
    // asked, inform its parameter with the given byte.
    void ApplyFlag(UBYTE flag, bool inverted);
    void ChangeFlag(UBYTE flag, bool inverted, UBYTE informByte);

    cSurfaceChannelMapper* mMapper;
    UWORD* mHeadGuard;
    UBYTE* mFlags;
    UWORD* mTailGuard;
    bool mRecallFilter;
};
