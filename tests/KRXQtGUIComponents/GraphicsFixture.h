#pragma once
// Widget tests at a chosen screen scale: the fonts, the picture factories and
// the scale set up before each test and taken down after it.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "support/QZTestFixture.h"

class cGraphicsTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        UseGraphicsScale(1.0);
    }
    void TearDown() override
    {
        TakeGraphicsDown();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    // Everything made again at the scale; earlier pictures are gone.
    void UseGraphicsScale(double s)
    {
        TakeGraphicsDown();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(s);
        cProjectFontManager::Init(float(s));
        InitGraphicsGlobals();
        mGraphicsUp = true;
    }
    void TakeGraphicsDown()
    {
        if (!mGraphicsUp)
            return;
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        mGraphicsUp = false;
    }

private:
    bool mGraphicsUp = false;
};
