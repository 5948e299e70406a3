#pragma once
// The device side of a control. A driver knows the fader, key, LED or widget;
// the net object it owns (its audio object) holds the control's state on the
// network and calls back into the driver's virtual operations.
class cNetObject;

class cAudioDriver
{
public:
    cAudioDriver();
    virtual ~cAudioDriver();

    // Deletes the audio object, if any, and forgets it. Every derived driver's
    // destructor calls this while the driver is still whole, so the object can
    // never call into a half-destroyed driver.
    void DestroyAudioObject();

    cNetObject* GetAudioObject() const { return mAudioObject; }

protected:
    // Tells the audio object, when it is ticked only when marked, that the
    // device's state changed: called after the new state is stored.
    void MarkChanged();

    cNetObject* mAudioObject;

private:
    cAudioDriver(const cAudioDriver&) = delete;
    cAudioDriver& operator=(const cAudioDriver&) = delete;
};
