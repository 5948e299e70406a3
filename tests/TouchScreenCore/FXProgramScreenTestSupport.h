#pragma once
// A fixture for an effect screen made by the FX forms' factory for unit 3
// running a given program: the FX manager stand-in holds every slot's range
// and lowest value from the program table; the screen is built and linked.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "ProcessingTestSupport.h"
#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"

#include <memory>
#include <set>
#include <string>

class cFXProgramScreenTest : public cProcessingPageTest
{
protected:
    virtual UWORD Program() const = 0;
    virtual UWORD NumberOfSlots() const = 0;
    // Unit 3 unless a test says otherwise.
    virtual UBYTE UnitIndex() const { return 2; }
    // The screen the forms' factory makes for the unit; a page test makes its own.
    virtual bool MakeScreen() const { return true; }

    void SetUp() override
    {
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cProcessingPageTest::SetUp();
        if (IsSkipped())
            return;
        mOwner = std::make_unique<cFormBase>(nullptr);
        mOwner->resize(1600, 700);
        for (UWORD slot = 0; slot < NumberOfSlots(); ++slot) {
            const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(eIFXDSPProgType(Program()), slot);
            Manager()->SetParameter(0x1032 + slot,
                                    {UBYTE(type.mMin >> 8), UBYTE(type.mMin), UBYTE(type.mMax >> 8),
                                     UBYTE(type.mMax), 0},
                                    false);
            Manager()->SetParameter(0x1002 + slot, Word(type.mMin), false);
        }
        Manager()->SetParameter(0x1000, Word(Program()), true);
        Pump();
        if (!MakeScreen())
            return;
        mScreen.reset(cFXForm::CreateFXControlUnit("FXForm", mOwner.get(), Unit()));
        LinkAll(2000);
        Tick(2);
    }
    void DestroyPages() override
    {
        mScreen.reset();
        mOwner.reset();
    }
    void TearDown() override
    {
        cProcessingPageTest::TearDown();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }
    cProbeNetObject* Manager() const { return mPeers->mFXManagers.Manager(UnitIndex()); }
    cFXUnit* Unit() const { return mHolder->GetFXRack()->GetFXUnit(UnitIndex()); }
    // The engine sets a slot to a value.
    void EngineValue(UWORD slot, UWORD value)
    {
        Manager()->SetParameter(0x1002 + slot, Word(value), true);
        Pump();
        Tick(2);
    }
    // The engine sets a slot to step v: 32768 + 16 v.
    void EngineStep(UWORD slot, int v) { EngineValue(slot, UWORD(32768 + 16 * v)); }
    // The rack's monitor manager listens to a point of this unit on both PAFL buses.
    void RackListensOnBothBuses(eMonitorSourcePoint point)
    {
        for (UWORD bus : {0x1000, 0x1001})
            mPeers->mMonitorManager.SetParameter(bus, {UBYTE(point), Unit()->GetFXUnitNumber(), 0, 0}, true);
        Pump();
    }
    // Of the links queued from the metering repeater to `destination`, the
    // destination's parameters (or, with `field` the source parameter, the
    // repeater's).
    static std::set<int> QueuedRepeaterLinks(const std::string& destination,
                                             UWORD sParameterLinkingCommand::*field =
                                                 &sParameterLinkingCommand::mDestinationParameter)
    {
        std::set<int> parameters;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            if (destination == c.mDestinationPath && std::string(c.mSourcePath) == "Metering Repeater")
                parameters.insert(c.*field);
        return parameters;
    }

    std::unique_ptr<cFormBase> mOwner;
    std::unique_ptr<cFXControlUnitBase> mScreen;
};
