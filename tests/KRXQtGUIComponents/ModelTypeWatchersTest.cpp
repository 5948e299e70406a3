// The compressor type and preamp model watchers: linked one way to an engine
// parameter, they keep the last value and signal each change once.
#include "KRX/KRXQtGUIComponents/CompressorTypeWatcher.h"
#include "KRX/KRXQtGUIComponents/PreampModelTypeWatcher.h"
#include "support/NetObjectFixture.h"

#include <QSignalSpy>

#include <memory>

namespace {

class ModelTypeWatchersTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mEngine = Probe("Control Surface Channel Selector Lite", 0x60);
        mCompressor = Own(std::make_unique<cCompressorTypeWatcher>("Comp Type Watcher", nullptr));
        mPreamp = Own(std::make_unique<cPreampModelTypeWatcher>("Preamp Model Watcher", nullptr));
    }

    cProbeNetObject* mEngine = nullptr;
    cCompressorTypeWatcher* mCompressor = nullptr;
    cPreampModelTypeWatcher* mPreamp = nullptr;
};

TEST_F(ModelTypeWatchersTest, StartValuesAndPropertiesAsQmlSeesThem)
{
    EXPECT_EQ(mCompressor->objectName(), "Comp Type Watcher");
    EXPECT_EQ(mCompressor->GetCompressorType(), CompressTypes::eCompressManualRMS);
    EXPECT_EQ(mCompressor->property("compressorType").toInt(), 1);
    EXPECT_EQ(mPreamp->GetPreampModelType(), ePreampModelOff);
    EXPECT_EQ(mPreamp->property("preampModelType").value<ePreampModelMode>(), ePreampModelOff);
}

TEST_F(ModelTypeWatchersTest, SyncedLinkBringsTheValueAndOnlyChangesSignal)
{
    // The engine already holds Opto when the form links; the sync brings it at once.
    mEngine->SetParameter(0x1049, {2}, false);
    mEngine->SetParameter(0x100E, {0}, false);
    QSignalSpy compressorSpy(mCompressor, &cCompressorTypeWatcher::compressorTypeChanged);
    QSignalSpy preampSpy(mPreamp, &cPreampModelTypeWatcher::preampModelTypeChanged);
    mCompressor->Link(mEngine->GetObjectName(), 0x1049, 0, 1);
    mPreamp->Link(mEngine->GetObjectName(), 0x100E, 0, 1);
    LinkAll();
    EXPECT_EQ(mEngine->GetNumberOfInformListItems(0x1049), 1);
    EXPECT_EQ(mCompressor->GetCompressorType(), CompressTypes::eCompressOpto);
    EXPECT_EQ(compressorSpy.count(), 1);
    EXPECT_EQ(preampSpy.count(), 0) << "the preamp's start value arrived: silent";

    const struct {
        UWORD parameter;
        UBYTE value;
        int compressorSignals, preampSignals, compressorType, preampModel;
    } steps[] = {
        {0x1049, 2, 1, 0, 2, 0}, // same again: nothing
        {0x1049, 3, 2, 0, 3, 0},
        {0x100E, 1, 2, 1, 3, 1},
        {0x100E, 1, 2, 1, 3, 1},
        {0x1049, 1, 3, 1, 1, 1}, // back to the start value is a change too
        {0x100E, 0, 3, 2, 1, 0},
    };
    for (const auto& s : steps) {
        mEngine->SetParameter(s.parameter, {s.value}, true);
        Pump();
        EXPECT_EQ(compressorSpy.count(), s.compressorSignals) << s.parameter << " " << int(s.value);
        EXPECT_EQ(preampSpy.count(), s.preampSignals) << s.parameter << " " << int(s.value);
        EXPECT_EQ(int(mCompressor->GetCompressorType()), s.compressorType);
        EXPECT_EQ(int(mPreamp->GetPreampModelType()), s.preampModel);
    }
}

TEST_F(ModelTypeWatchersTest, StartValueFirstIsSilentAndEmptyMessagesAreRefused)
{
    QSignalSpy spy(mCompressor, &cCompressorTypeWatcher::compressorTypeChanged);
    Send(mEngine, mCompressor, 0x1000, {1});
    EXPECT_EQ(spy.count(), 0);

    ExpectError("Message too short: \"Comp Type Watcher\" Method: 4096");
    Send(mEngine, mCompressor, 0x1000, {});
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(mCompressor->GetCompressorType(), CompressTypes::eCompressManualRMS);

    // A removing link takes the watcher off the engine's list again.
    mCompressor->Link(mEngine->GetObjectName(), 0x1049, 0, 0);
    LinkAll();
    EXPECT_EQ(mEngine->GetNumberOfInformListItems(0x1049), 1);
    mCompressor->Link(mEngine->GetObjectName(), 0x1049, 1, 0);
    LinkAll();
    EXPECT_EQ(mEngine->GetNumberOfInformListItems(0x1049), 0);
}

} // namespace
