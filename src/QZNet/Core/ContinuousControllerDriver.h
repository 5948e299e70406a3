#pragma once
// Base of every driver of a continuous control (fader, rotary, slider): keeps
// the control's range and fader-null state, creates the cContinuousController
// that represents it on the network and links it by name.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

#include <atomic>
#include <cstdint>

class cContinuousController;

class cContinuousControllerDriver : public cAudioDriver
{
public:
    // The range as one value: the GUI thread sets it (a screen's own range)
    // while the dispatch thread reads it on every tick, and a range message
    // sets it on the dispatch thread while the GUI thread reads it. Kept in
    // one atomic word, so neither thread sees one limit of the old range with
    // one of the new.
    struct sRange {
        UWORD mLower;
        UWORD mUpper;
        UWORD mSpan;
        bool mLevelType;
    };

    // Creates a cContinuousController of that name as the audio object when a
    // name is given and createObject is set; otherwise a derived driver may
    // create an object of its own.
    cContinuousControllerDriver(const char* name, UWORD lowerLimit, UWORD upperLimit, bool levelType,
                                bool createObject);
    ~cContinuousControllerDriver() override;

    virtual UBYTE ReadControllerTouched() = 0;
    virtual UWORD ReadControllerValue() = 0;
    virtual void WriteControllerValue(UWORD value) = 0;
    // Stores the range and recomputes the span.
    virtual void WriteControllerRange(UWORD lowerLimit, UWORD upperLimit, bool levelType);
    virtual void WriteControllerFaderNULL(bool faderNull);

    // Links made for the audio object, by name, with the sync flag set.
    void Link(const char* path, UWORD parameter, UBYTE remove, bool bidirectional);
    void ReverseLink(const char* path, UWORD parameter, UBYTE remove, bool bidirectional);
    void LinkRange(const char* path, UWORD parameter, UBYTE remove);
    void ReverseLinkRange(const char* path, UWORD parameter, UBYTE remove);

    // For a driver on another thread: only builds a message to the object and posts it.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lowerLimit, UWORD upperLimit, UWORD value);

    sRange GetRange() const { return Unpack(mRange.load(std::memory_order_relaxed)); }
    UWORD GetLowerLimit() const { return GetRange().mLower; }
    UWORD GetUpperLimit() const { return GetRange().mUpper; }
    UWORD GetSpan() const { return GetRange().mSpan; }
    bool GetLevelType() const { return GetRange().mLevelType; }
    bool GetFaderNull() const { return mFaderNull.load(std::memory_order_relaxed); }
    cContinuousController* GetController() const;

protected:
    // The object's name, or null (logged) when the driver has no object.
    const char* ObjectPath() const;

    std::atomic<bool> mFaderNull;

private:
    // Packed into a plain 64-bit word, which every compiler keeps lock-free
    // inline (an atomic of the struct itself is a library call with clang).
    static std::uint64_t Pack(const sRange& range)
    {
        return std::uint64_t(range.mLower) | std::uint64_t(range.mUpper) << 16 | std::uint64_t(range.mSpan) << 32 |
               std::uint64_t(range.mLevelType ? 1 : 0) << 48;
    }
    static sRange Unpack(std::uint64_t word)
    {
        return sRange{UWORD(word & 0xFFFF), UWORD(word >> 16 & 0xFFFF), UWORD(word >> 32 & 0xFFFF),
                      (word >> 48 & 1) != 0};
    }

    std::atomic<std::uint64_t> mRange;
    void StoreRange(UWORD lowerLimit, UWORD upperLimit, bool levelType);
};
