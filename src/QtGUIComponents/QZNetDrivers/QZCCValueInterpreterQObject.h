#pragma once
// The value interpreter of one control: holds the last value, turns it into
// texts on the GUI thread whenever it changes, and carries the control's
// requests to be attached to the external controller. Drivers hand it every
// value they read or write, on the syscall thread; only a change is queued,
// and at most one request waits at a time.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QEvent>

#include <atomic>

class cQZCCFormat;
class cUserControl;

class cQZCCValueInterpreterQObject : public cValueInterpreterQObject
{
    Q_OBJECT
public:
    cQZCCValueInterpreterQObject(UWORD initialValue, const cQZCCFormat* format, QObject* parent);
    ~cQZCCValueInterpreterQObject() override;

    void Broadcast() override;
    virtual UWORD GetCurrentValue() const { return mCurrentValue; }
    // Any thread: queues the value to the GUI thread when it differs from the
    // last one handed in and no request is waiting already.
    virtual void EmitInterpretedValue(UWORD value);

    // Any thread.
    void SetExponent(double exponent);
    void SetFormat(const cQZCCFormat* format);

    double GetExponent() const { return mExponent; }
    const cQZCCFormat* GetFormat() const { return mFormat; }

    void SetExternalControllerParams(cUserControl* control, const char* netObjectName,
                                     cExternalControllerManagerBase* manager, UWORD valueParameter,
                                     UWORD rangeParameter, cExternalControllerManagerBase::eControlType type);

signals:
    // Told as a request is posted to the GUI thread.
    void RequestInterpretedValue(UWORD NewValue);
    void RequestExponentChange(double NewExponent);
    void RequestFormatChange(const cQZCCFormat* Format);

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void InterpretedValueRequested(UWORD NewValue);
    void ExponentChangeRequested(double NewExponent);
    void FormatChangeRequested(const cQZCCFormat* Format);

protected:
    bool event(QEvent* event) override;

private:
    static QEvent::Type ValueRequestEventType();
    void ServeValueRequest();
    bool IsAttached() const;
    void Connect();

    UWORD mCurrentValue;
    // Written by the thread that hands in values (the syscall thread).
    std::atomic<UWORD> mLastRequestedValue;
    std::atomic<bool> mValueRequestPending{false};
    const cQZCCFormat* mFormat;
    double mExponent;
    cUserControl* mControl;
    const char* mNetObjectName;
    cExternalControllerManagerBase* mManager;
    UWORD mValueParameter;
    UWORD mRangeParameter;
    cExternalControllerManagerBase::eControlType mControlType;
};
