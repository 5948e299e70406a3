#pragma once
// Fixture of the East panel's tests: the front-end pages' patch model and
// stand-ins (selector, metering repeater), plus stand-ins for the rack's
// dynamics intermediates that locked blocks link to, made on demand.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/Surface/SoftPage.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "support/SoftRotaryTestSupport.h"

#include <cstdio>
#include <map>
#include <string>

class cEastTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        // The dynamics' word parameters the blocks show, at 0 dB.
        for (UWORD p = 4119; p < 4170; ++p)
            mSelector->SetParameter(p, {0x80, 0x00}, false);
        // In switches, bypasses, knee and compressor type are single bytes.
        for (UWORD p : {4126, 4127, 4162, 4164, 4168, 4169})
            mSelector->SetParameter(p, {0}, false);
        // The gate's and compressor's side-chain sources: no channel.
        for (UWORD p : {4128, 4177})
            mSelector->SetParameter(p, {0, 0}, false);
        // The compressor gain's range: lowest, highest and a step.
        mSelector->SetParameter(4166, {0x6E, 0x00, 0x92, 0x00, 0x01}, false);
    }
    static sSoftControlBlock Block(UBYTE type, UBYTE behaviour, sChannelStripKey locked = {})
    {
        sSoftControlBlock block;
        block.mFields[sSoftControlBlock::eBlockType] = type;
        block.mFields[sSoftControlBlock::eBehaviour] = behaviour;
        block.mFields[sSoftControlBlock::eLockedStripType] = UBYTE(locked.mType);
        block.mFields[sSoftControlBlock::eLockedNumber] = locked.mNumber;
        return block;
    }
    // A stand-in engine object of that name, made once; its parameters read
    // 0 dB words but for the single-byte ones listed.
    cProbeNetObject* Rack(const std::string& name, std::initializer_list<UWORD> bytes = {}, UWORD parameters = 128)
    {
        auto found = mRack.find(name);
        if (found != mRack.end())
            return found->second;
        cProbeNetObject* probe = Probe(name.c_str(), parameters);
        for (UWORD p = 0; p < parameters; ++p)
            probe->SetParameter(UWORD(4096 + p), {0x80, 0}, false);
        for (UWORD p : bytes)
            probe->SetParameter(p, {0}, false);
        mRack[name] = probe;
        return probe;
    }
    int Subscribers(cProbeNetObject* probe, UWORD parameter) const
    {
        return probe->GetNumberOfInformListItems(parameter);
    }

    cProbeNetObject* Gate(int number) { return Rack(Name("Gate, Input Channel %02d - Intermediate", number), {4101}); }
    cProbeNetObject* Compressor(const char* kind, int number)
    {
        cProbeNetObject* probe =
            Rack(Name(std::string("Compressor, ") + kind + " Channel %02d - Intermediate", number), {4097, 4103, 4104});
        probe->SetParameter(4101, {0x6E, 0x00, 0x92, 0x00, 0x01}, false);
        return probe;
    }
    static std::string Name(const std::string& format, int number)
    {
        char name[128];
        std::snprintf(name, sizeof(name), format.c_str(), number);
        return name;
    }

    // The processing screen's soft rotary manager with the surface objects it
    // links itself to.
    cTFTSoftRotaryManager* SoftRotaries()
    {
        if (!mSoftRotaries) {
            for (const char* object : kSoftRotarySurfaceObjects) {
                cProbeNetObject* probe = Probe((std::string("Control Surface Processing ") + object).c_str(), 5);
                for (UWORD p = 4096; p < 4101; ++p)
                    probe->SetParameter(p, {0}, false);
            }
            mSoftRotaries = Own(std::make_unique<cTFTSoftRotaryManager>(eTouchScreenProcessing));
            Settle();
        }
        return mSoftRotaries;
    }

    std::map<std::string, cProbeNetObject*> mRack;
    cTFTSoftRotaryManager* mSoftRotaries = nullptr;
};
