#pragma once
// A controller with two views of one control: the gain code other objects
// link to (0x1000) and the linear fader step that places the control (0x1004),
// converted through the fader law. Runs on the syscall thread; built and
// destroyed on the GUI thread under the poll lock.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "QZNet/Core/AudioDriver.h"
#include "QZNet/Core/NetObject.h"

class cNonLinearContCntrNetObject;

class cNonLinearContCntrDriver : public cAudioDriver
{
public:
    cNonLinearContCntrDriver(const char* name, const cFaderLookup* lookup);
    ~cNonLinearContCntrDriver() override;

    // Called after every change; returns the linear value.
    virtual UWORD InternalValueChanged();
    // Called by the net object at the start of every tick.
    virtual void SyncControl();

    // Links with sync between (path, parameter) and the gain value 0x1000.
    void Link(const char* path, UWORD parameter, UBYTE remove, bool bidirectional);
    void ReverseLink(const char* path, UWORD parameter, UBYTE remove, bool bidirectional);

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;

    // A gain arrives: stored limited (not moved to a step); the step follows.
    UWORD SetAndFlushNonLinearValueToLinearValue(UWORD gain);
    // A step arrives: the gain becomes that step's entry.
    UWORD SetAndFlushLinearValueToNonLinearValue(UWORD step);
    void SyncLinearValue(UWORD step);
    void SetLinearValue(UWORD step);
    UWORD RangeLimitLinearValue(UWORD step) const;
    void WritedBControllerValue(UWORD gain);
    UWORD FlushLinearValueTodBValue(UWORD step);
    void FlushdBValueToLinearValue();

    UWORD GetGainValue() const { return mGainValue; }
    UWORD GetLinearValue() const { return mLinearValue; }
    UWORD GetLinearMinimum() const { return mLinearMinimum; }
    UWORD GetLinearMaximum() const { return mLinearMaximum; }
    const cFaderLookup* GetLookup() const { return mLookup; }
    cNonLinearContCntrNetObject* GetNetObject() const;

protected:
    UWORD LimitGain(UWORD gain) const;

    const cFaderLookup* mLookup;
    UWORD mGainValue;
    UWORD mLinearValue;
    UWORD mLinearMinimum;
    UWORD mLinearMaximum;
};

class cNonLinearContCntrNetObject : public cNetObject
{
public:
    enum eMethod : UWORD {
        M_VALUE = 0x1000,
        M_TOUCHED = 0x1001,
        M_RANGE = 0x1002,
        M_FADER_NULL = 0x1003,
        M_LINEAR_VALUE = 0x1004,
        M_LINEAR_RANGE = 0x1005,
    };

    cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver, UWORD parameterCount);
    ~cNonLinearContCntrNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewLinearValue();

    UWORD GetLastGainSent() const { return mLastGainSent; }
    UWORD GetLastLinearSent() const { return mLastLinearSent; }

private:
    void InformWord(UWORD method, UWORD value);

    cNonLinearContCntrDriver* mDriver;
    UWORD mLastGainSent;
    UWORD mLastLinearSent;
    bool mFirstTick;
};
