#pragma once
// What a form uses to bind a control to the network: it builds and owns the
// driver of the control's kind (linear, by deltas, or by the fader law), links
// it by name, and offers the driver's value interpreter for the texts.
// Drivers are built and deleted under the poll lock, so the syscall thread
// never ticks a half-built or deleted net object.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QObject>
#include <QPointer>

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
    // Whether the value now coming in is the user's drag of the control: while
    // the control is held, and also for the value a drag ended on. A polled
    // driver reads the control on the tick, so the last moves of a quick drag
    // reach the value only after the release; a form that treats the user's
    // drag apart from other changes (its own posts, the external controller)
    // asks this in its value slot instead of the control's dragging state.
    bool IsChangeByDrag() const;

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
    void ControlDraggingChanged(bool dragging);
    void ValueArrived();

    QPointer<cUserControl> mControl;
    // The value the control stood at when it was let go, while the driver has
    // still to read it.
    UWORD mDragEndValue = 0;
    bool mDragEndPending = false;
    // Set while that value is handed to the slots, cleared once they have run.
    bool mDragEndArriving = false;
};
