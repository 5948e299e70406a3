#pragma once
// Fixture of the overview blocks' and pages' tests: the front-end pages'
// fixture with the channel selector's word parameters of dynamics and
// equalisation given two bytes (and the PEQ ranges four), as the surface
// sends them.
#include "FrontEndPageTestSupport.h"

class cOverviewTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        // Side-chain frequencies, thresholds, depth, make-up gain, filter frequencies.
        for (UWORD p : {4098, 4101, 4119, 4120, 4123, 4124, 4158, 4159, 4163, 4167})
            mSelector->SetParameter(p, {0x80, 0x00}, false);
        mSelector->SetParameter(4165, {0, 0}, false); // ratio index
        for (UWORD b = 0; b < 4; ++b) {
            for (UWORD f = 0; f < 3; ++f)
                mSelector->SetParameter(UWORD(4135 + 5 * b + f), Word(0x8000), false);
            // The frequency range: lowest and highest.
            mSelector->SetParameter(UWORD(4138 + 5 * b), {0x29, 0xCB, 0xDD, 0x2E}, false);
        }
        for (UWORD p = 4178; p < 4206; ++p)
            mSelector->SetParameter(p, Word(0x8000), false);
        // What the delay blocks link to.
        mDelaySettings = Probe("Delay Settings", 8);
        for (UWORD p = 4096; p < 4104; ++p)
            mDelaySettings->SetParameter(p, {0}, false);
        mDelaySettings->SetParameter(4102, Word(0x8000), false);
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
        LinkAll();
    }

    cProbeNetObject* mDelaySettings = nullptr;
};
