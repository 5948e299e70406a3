#pragma once
// Widget tests at a chosen screen scale: the fonts, the picture factories and
// the scale set up before each test and taken down after it.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "support/QZTestFixture.h"

// The fonts, picture factories and scale of one screen scale; a fixture holds
// one and takes it down after its test.
class cGraphicsScale
{
public:
    ~cGraphicsScale() { TakeDown(); }
    // Everything made again at the scale; earlier pictures are gone.
    void Use(double s)
    {
        TakeDown();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(s);
        cProjectFontManager::Init(float(s));
        InitGraphicsGlobals();
        mUp = true;
    }
    void TakeDown()
    {
        if (!mUp)
            return;
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        mUp = false;
    }

private:
    bool mUp = false;
};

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
    void UseGraphicsScale(double s) { mGraphics.Use(s); }
    void TakeGraphicsDown() { mGraphics.TakeDown(); }

private:
    cGraphicsScale mGraphics;
};
