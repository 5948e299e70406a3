#pragma once
// The user names (up to 8 characters) and colours of the channels of one
// channel type, kept in the storage image and published as parameters: name of
// channel i at 0x1000 + i, its colour at 0x1000 + count + i. They travel with
// scenes through the store methods, where a per-channel recall filter can hold
// a channel back.
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

class cNameColourManager : public cNetObject
{
public:
    static constexpr int kNameLength = 8;
    static constexpr int kNameBlockSize = kNameLength + 1;
    static constexpr UBYTE kStatusVersion = 1;

    cNameColourManager(const char* name, UBYTE channelCount, eLCDBacklightColours defaultColour,
                       const char* defaultNamePrefix, cNonVolatileStorageManager& storage, UBYTE firstNumber);
    ~cNameColourManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset(eLCDBacklightColours colour, const char* prefix, UBYTE firstNumber);
    // A channel number at or above the count is refused: "" and 0 are answered.
    const char* GetChannelName(UBYTE channel) const;
    UBYTE GetChannelColour(UBYTE channel) const;
    void StoreChannelName(UBYTE channel, const char* name);
    void StoreChannelColour(UBYTE channel, UBYTE colour);
    void SetChannelName(UBYTE channel, const char* name);
    void SetChannelColour(UBYTE channel, UBYTE colour);
    void InformOtherObjectsOfNewName(UBYTE channel);
    void InformOtherObjectsOfNewColour(UBYTE channel);
    void SetChannelRecallFilter(UBYTE channel, bool filter);
    bool GetChannelRecallFilter(UBYTE channel) const;
    void GetStatus(cQZNetMessage* request);
    void SetStatus(cQZNetMessage* message);

    UBYTE GetChannelCount() const { return mChannelCount; }
    UWORD GetFirstColourMethod() const { return mFirstColourMethod; }
    UWORD StatusLength() const { return UWORD(1 + 10 * mChannelCount); }

private:
    bool ChannelInRange(UBYTE channel, const char* operation) const;
    // Copies at most 8 characters of a text that need not be terminated.
    void CopyName(UBYTE channel, const char* name, int available);

    UBYTE mChannelCount;
    UWORD mFirstColourMethod;
    UWORD* mHeadGuard;
    char** mNames;
    UBYTE* mColours;
    UWORD* mTailGuard;
    bool* mRecallFilter;
};
