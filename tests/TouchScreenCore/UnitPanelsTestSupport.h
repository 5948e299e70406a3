#pragma once
// Fixture of the tests whose widgets link to units that are not built here
// (the home screen's unit panels, the user manager's surface link): those
// link failures are expected. It can scale the screen for one test and puts
// the factor back afterwards.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KeyboardTestSupport.h"

class cUnitPanelsTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
    }
    void TearDown() override
    {
        if (mScaled) {
            cScreenScaling::ResetForTests();
            cScreenScaling::SetScalingFactor(1.0);
            cScreenScaling::ResetForTests();
        }
        cKeyboardTestOn<cQZNetTest>::TearDown();
    }
    void DestroyObjects() override
    {
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
    }
    void ScaleBy(double factor)
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        mScaled = true;
    }

    bool mScaled = false;
};
