// The caches behind the QML image providers: each image made once and then
// shared, whichever thread asks first, and the holder's source registered
// only while its caches exist.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HolderQMLImageSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "QtGUIComponents/qml/QMLFXImageProvider.h"
#include "QtGUIComponents/qml/QMLProcessingImageProvider.h"
#include "support/QZTestFixture.h"

#include <thread>
#include <vector>

namespace {

class QMLImageCachesTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        InitProjectResources();
    }
};

TEST_F(QMLImageCachesTest, LogosAreMadeOnceAndDifferByType)
{
    cFXImages images;
    // The doubler's and the rotary speaker's logos, each from its file.
    for (int type : {5, 23}) {
        SCOPED_TRACE(type);
        const QImage logo = images.GetFXUnitLogo(type);
        EXPECT_EQ(logo.size(), QSize(cFXImages::kLogoWidth, cFXImages::kLogoHeight));
        EXPECT_EQ(images.GetFXUnitLogo(type).cacheKey(), logo.cacheKey());
    }
    EXPECT_NE(images.GetFXUnitLogo(23), images.GetFXUnitLogo(5));
    EXPECT_NE(images.GetFXUnitLogo(23), images.GetFXUnitLogo(24));
    EXPECT_EQ(images.ReadCount(":/FXIModulator/Modulator/Doubler/ADT-Doubler_Logo.png"), 1);
}

TEST_F(QMLImageCachesTest, ManyThreadsAskingAtOnceShareOneImageEach)
{
    // The types without pictures of their own are logged on every request.
    AllowError("Unandled EFXUnitType");
    // A race shows only now and then: each round starts from empty caches.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        cFXImages fx;
        cPreampModelImages preamp;
        cHolderQMLImageSource source(&fx, &preamp);
        cQMLImageSource::Register(&source);
        cQMLFXImageProvider fxProvider;
        cQMLProcessingImageProvider processingProvider;

        // As Qt Quick's loading threads and the GUI thread would, all at once.
        constexpr int kThreads = 6;
        std::vector<std::vector<qint64>> keys(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int type = 0; type < 35; ++type) {
                    QSize size;
                    const QString id = QString("FX_BUTTON_LOGO_OFF UnitType: **%1**").arg(type);
                    keys[t].push_back(fxProvider.requestImage(id, &size, QSize()).cacheKey());
                }
                QSize size;
                keys[t].push_back(processingProvider.requestImage("PREAMP_MODEL_DSV_LOGO", &size, QSize()).cacheKey());
            });
        for (std::thread& thread : threads)
            thread.join();
        cQMLImageSource::Unregister(&source);

        for (int t = 1; t < kThreads; ++t)
            EXPECT_EQ(keys[t], keys[0]) << "thread " << t;
        EXPECT_EQ(preamp.GetDualStageValveMiniLogo().size(), QSize(24, 16));
        EXPECT_EQ(preamp.GetDualStageValveMiniLogo().cacheKey(), keys[0].back());
    }
}

} // namespace
