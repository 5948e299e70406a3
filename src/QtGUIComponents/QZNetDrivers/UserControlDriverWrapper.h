#pragma once
// What a form uses to bind a control to the network: it builds and owns the
// driver of the control's kind (linear, by deltas, or by the fader law), links
// it by name, and offers the driver's value interpreter for the texts.
// Drivers are built and deleted under the poll lock, so the syscall thread
// never ticks a half-built or deleted net object.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QObject>

class cContinuousControllerDriver;
class cExternalControllerManagerBase;
class cFaderLookup;
class cNetObject;
class cNonLinearContCntrDriver;
class cQZCCFormat;
// Forms connect value widgets to the interpreter, which needs its full type.
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"

class cUserControlDriverWrapper : public QObject
{
    Q_OBJECT
public:
    using eContinuousControllerType = cUserControl::eContinuousControllerType;

    cUserControlDriverWrapper(const cQZCCFormat* format, cUserControl* control, const char* name, UWORD lower,
                              UWORD upper, bool minimumIsOff, cExternalControllerManagerBase* manager,
                              eContinuousControllerType type);
    // By the fader law.
    cUserControlDriverWrapper(const cQZCCFormat* format, cUserControl* control, const char* name,
                              const cFaderLookup* lookup, cExternalControllerManagerBase* manager);
    ~cUserControlDriverWrapper() override;

    void Link(const char* path, UWORD parameter, UBYTE remove, bool bidirectional);
    void ReverseLink(const char* path, UWORD parameter, UBYTE remove, bool bidirectional);
    void LinkRange(const char* path, UWORD parameter, UBYTE remove);
    void ReverseLinkRange(const char* path, UWORD parameter, UBYTE remove);

    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD lower, UWORD upper, UWORD value);

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;
    cNetObject* GetAudioObject() const;
    cQZCCValueInterpreterQObject* GetValueInterpreter() const { return mValueInterpreter; }
    eContinuousControllerType GetType() const { return mType; }

public slots:
    virtual void ValueChanged() {}
    void UserControlAboutToBeDeleted();

protected:
    // No driver yet: a subclass calls Init itself.
    cUserControlDriverWrapper(cUserControl* control, eContinuousControllerType type);
    void Init(const cQZCCFormat* format, cUserControl* control, const char* name, UWORD lower, UWORD upper,
              bool minimumIsOff, const cFaderLookup* lookup, cExternalControllerManagerBase* manager);

    eContinuousControllerType mType;
    cContinuousControllerDriver* mLinearDriver;
    cNonLinearContCntrDriver* mNonLinearDriver;
    cQZCCValueInterpreterQObject* mValueInterpreter;

private:
    void DeleteDriver();
};
