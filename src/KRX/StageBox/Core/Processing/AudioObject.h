#pragma once
// The net-object base of the engine's processing-state objects. It adds one
// switch to cNetObject: whether changes are reported to linked objects. The
// right-hand input of a stereo pair still receives and applies every value but
// keeps quiet, so the surface and the screens hear each change once, from the
// left side.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"

class cAudioObject : public cNetObject
{
public:
    cAudioObject(const char* name, UWORD numberOfParameters, bool scanned);
    ~cAudioObject() override;

    // Every change of a derived object goes through here.
    virtual void InformOtherObjects(const cQZNetMessage& message);

    // Written by the input channel for its processing objects.
    bool mAllowInformOtherObjects;

protected:
    // True when some object is linked to the parameter and informs are allowed:
    // a caller can skip building a value nobody will receive.
    bool HasSubscribers(UWORD method) const
    {
        const UWORD index = UWORD(method - PARAMETER_BASE);
        return mAllowInformOtherObjects && index < mNumberOfParameters && mInformLists[index];
    }
    // Tell every linked object, the sender of the last message included, of a
    // parameter's value.
    void InformParameterUBYTE(UWORD method, UBYTE value);
    void InformParameterUWORD(UWORD method, UWORD value);
    void InformParameterData(UWORD method, const UBYTE* data, UWORD length);
    // Send one value to a newly linked object.
    void ReplyUBYTE(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
    void ReplyUWORD(UWORD connectionId, UWORD handle, UWORD method, UWORD value);
};
