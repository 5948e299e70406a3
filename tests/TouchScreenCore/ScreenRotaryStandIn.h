#pragma once
// The touch screen's rotary in a test: the UI manager holder made with the
// editor's external controller manager, and a probe in place of the
// surface's rotary object that the manager links the attached control to.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/ExternalControllerManager.h"
#include "support/ProbeNetObject.h"

#include <memory>

// Before the holder is made: with the editor's manager, or (after the test,
// for the holders made later) with none.
inline void UseScreenRotaryManager(bool use)
{
    if (use)
        cUIManagerHolder::SetExternalControllerManagerFactory(
            []() -> cExternalControllerManagerBase* { return new cExternalControllerManager(); });
    else
        cUIManagerHolder::SetExternalControllerManagerFactory(nullptr);
}

// The surface's rotary object, its eight values at the centre; the test
// links it and drops it with its pages.
inline std::unique_ptr<cProbeNetObject> ScreenRotaryObject()
{
    auto rotary = std::make_unique<cProbeNetObject>("Control Surface Settings TFT Rotary", 8);
    for (UWORD p = 0; p < 8; ++p)
        rotary->SetParameter(UWORD(4096 + p), {0x80, 0x00}, false);
    return rotary;
}

// A page fixture with the screen rotary: the holder made with the editor's
// manager, the rotary object linked after the pages are built.
template <class tPageTest> class tScreenRotaryTest : public tPageTest
{
protected:
    void SetUp() override
    {
        UseScreenRotaryManager(true);
        tPageTest::SetUp();
        if (this->IsSkipped())
            return;
        mRotary = ScreenRotaryObject();
        this->LinkAll();
    }
    void DestroyPages() override
    {
        tPageTest::DestroyPages();
        mRotary.reset();
    }
    void TearDown() override
    {
        tPageTest::TearDown();
        UseScreenRotaryManager(false);
    }
    cExternalControllerManagerBase* Rotary() const
    {
        return cUIManagerHolder::Instance()->GetExternalControllerManager();
    }

    std::unique_ptr<cProbeNetObject> mRotary;
};
