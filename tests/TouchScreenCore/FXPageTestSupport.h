#pragma once
// Fixture of the FX unit pages: the processing pages' system with the holder
// making the effects' image set, as in the program.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "ProcessingTestSupport.h"

class cFXPageTest : public cProcessingPageTest
{
protected:
    void SetUp() override
    {
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cProcessingPageTest::SetUp();
    }
    void TearDown() override
    {
        cProcessingPageTest::TearDown();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }
};
