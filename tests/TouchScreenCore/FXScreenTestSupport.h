#pragma once
// A fixture for effect screens: the holder with its effect image set and the
// engine's sixteen FX manager stand-ins, one FX unit (unit 3) to load
// programs into, and an owner form for the screens made.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "ProcessingTestSupport.h"
#include "support/ProbeNetObject.h"

#include <memory>

class cFXScreenTest : public cProcessingPageTest
{
protected:
    static constexpr UBYTE kUnit = 2;

    void SetUp() override
    {
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cProcessingPageTest::SetUp();
        if (IsSkipped())
            return;
        mOwner = std::make_unique<cFormBase>(nullptr);
    }
    void DestroyPages() override
    {
        DestroyScreens();
        mFactoryScreen.reset();
        mOwner.reset();
    }
    // The screens go before their owner.
    virtual void DestroyScreens() {}
    void TearDown() override
    {
        cProcessingPageTest::TearDown();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }
    cFXUnit* Unit() const { return mHolder->GetFXRack()->GetFXUnit(kUnit); }
    cProbeNetObject* Manager() const { return mPeers->mFXManagers.Manager(kUnit); }
    void Load(eIFXDSPProgType program)
    {
        Unit()->UpdateProgramType(program);
        Pump();
    }

    // The factory's screen for a unit with `program` loaded, in the owner.
    cFXControlUnitBase* MakeScreen(eIFXDSPProgType program, UBYTE unit = kUnit)
    {
        cFXUnit* fx = mHolder->GetFXRack()->GetFXUnit(unit);
        fx->UpdateProgramType(program);
        Pump();
        mFactoryScreen.reset(cFXForm::CreateFXControlUnit("FXForm", mOwner.get(), fx));
        return mFactoryScreen.get();
    }
    void ShowScreen()
    {
        mOwner->resize(800, 300);
        mOwner->show();
        mFactoryScreen->show();
        Pump();
    }

    std::unique_ptr<cFormBase> mOwner;
    std::unique_ptr<cFXControlUnitBase> mFactoryScreen;
};
