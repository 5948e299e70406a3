#pragma once
// Fixture of the tests of a Bank page strip back end made without its QML:
// the test makes the drivers the strip would hand over, the engine objects
// the strip links to stand in as probes, and the builder is settled by hand.
#include "MultiChannelStripLinkProbe.h"
#include "MultiChannelTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"

#include <memory>
#include <string>
#include <vector>

template <typename tBackEnd> class cMultiChannelStripBackEndTest : public cMultiChannelPageTest
{
protected:
    void DestroyStrips() override
    {
        mBackEnd.reset();
        mDrivers.clear();
    }
    template <typename tDriver> tDriver* Make()
    {
        auto* driver = new tDriver();
        mDrivers.emplace_back(driver);
        return driver;
    }
    // A back end on strip `strip`, on the page's left bank when there is a
    // page; the test hands it its drivers.
    tBackEnd* NewBackEnd(int strip, bool withPage)
    {
        PanRotaryStandIns(mPeers->mSurface);
        for (const char* limit : StripStandInLimits())
            AllowError(limit);
        mBackEnd = std::make_unique<tBackEnd>();
        mBackEnd->setStripIndex(strip);
        if (withPage) {
            cMultiChannelWidget* page = MakePage();
            page->StripSelected(0, eBankLeft, 0);
            page->ReleaseUpdateThrottle();
            mBackEnd->setMultiChannelWidget(page);
        }
        return mBackEnd.get();
    }
    // An EQ curve's wrapper with its four bands, as the strip's curve has.
    cPEQQmlDriverWrapper* FourBandCurve()
    {
        auto* wrapper = Make<cPEQQmlDriverWrapper>();
        wrapper->setNumberOfBands(4);
        return wrapper;
    }
    // Lets the builder make what was queued, then lets a kept channel change
    // through.
    void Settle()
    {
        LinkAll();
        Pump();
        if (mBackEnd)
            mBackEnd->GetChannelChangeGate()->Poll();
    }
    // A channel and the stand-ins of the engine objects its strip links to.
    cChannel* StripChannel(eChannelStripType type, UBYTE number)
    {
        cChannel* channel = Channel(type, number);
        EXPECT_NE(channel, nullptr) << type << " " << int(number);
        StripEngineStandIns(channel, [this](const std::string& name, UWORD n) { return EngineProbe(name, n); });
        EngineProbe("Metering Repeater", 2304);
        return channel;
    }

    std::unique_ptr<tBackEnd> mBackEnd;
    std::vector<std::unique_ptr<QObject>> mDrivers;
};
