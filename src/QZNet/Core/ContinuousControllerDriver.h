#pragma once
// Base of every driver of a continuous control (fader, rotary, slider): keeps
// the control's range and fader-null state, creates the cContinuousController
// that represents it on the network and links it by name.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cContinuousController;

class cContinuousControllerDriver : public cAudioDriver
{
public:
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

    UWORD GetLowerLimit() const { return mLowerLimit; }
    UWORD GetUpperLimit() const { return mUpperLimit; }
    UWORD GetSpan() const { return mSpan; }
    bool GetLevelType() const { return mLevelType; }
    bool GetFaderNull() const { return mFaderNull; }
    cContinuousController* GetController() const;

protected:
    // The object's name, or null (logged) when the driver has no object.
    const char* ObjectPath() const;

    UWORD mLowerLimit;
    UWORD mUpperLimit;
    UWORD mSpan;
    bool mLevelType;
    bool mFaderNull;

private:
    void StoreRange(UWORD lowerLimit, UWORD upperLimit, bool levelType);
};
