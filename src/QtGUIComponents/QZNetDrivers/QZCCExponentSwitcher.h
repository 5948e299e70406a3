#pragma once
// Changes an interpreter's exponent from a switch parameter of the network:
// with a padded gain the exponent is the pad's offset in 1/256 dB.
#include "QZNet/Core/NetObject.h"

#include <QObject>

class cQZCCValueInterpreterQObject;

class cQZCCExponentSwitcher : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kStateParameter = 0x1000;

    cQZCCExponentSwitcher(const char* name, cQZCCValueInterpreterQObject* interpreter, double off, double on,
                          QObject* parent);
    ~cQZCCExponentSwitcher() override;

    // A link from the switch parameter to this object's state, with sync.
    void Link(const char* path, UWORD parameter, UBYTE remove);

    void EntrypointMessage(cQZNetMessage& message) override;

    UBYTE GetState() const { return mState; }

private:
    cQZCCValueInterpreterQObject* mInterpreter;
    UBYTE mState;
    double mOff;
    double mOn;
};
