// The picture cache: one painting per size and style name, whatever the
// operation; null answers asked again; nested requests; the singleton's life.
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include "CountingFactories.h"
#include "support/QZTestFixture.h"

#include <QImage>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class GraphicsFactoryTest : public cTraceTest
{
protected:
    static QRgb Colour(const QPixmap& pixmap) { return pixmap.toImage().pixel(0, 0); }
    cInstalledGraphicsFactory mFactory;
};

TEST_F(GraphicsFactoryTest, PaintsEachSizeAndNameOnceWhateverTheOperation)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap first = cache->GetPanel(QSize(200, 40), "X");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(200, 40));
    ASSERT_EQ(mFactory->mCalls.size(), 1u);
    EXPECT_EQ(mFactory->mCalls[0].mOperation, "GetPanel");

    // The same request and the same key through another operation: the stored picture, shared.
    const QPixmap again = cache->GetPanel(QSize(200, 40), "X");
    const QPixmap throughIcon = cache->GetIcon(QSize(200, 40), "X");
    EXPECT_EQ(mFactory->mCalls.size(), 1u);
    EXPECT_EQ(again.cacheKey(), first.cacheKey());
    EXPECT_EQ(throughIcon.cacheKey(), first.cacheKey());

    // Turned size and other case are keys of their own, each painted.
    struct Case {
        QSize size;
        const char* style;
    };
    for (const Case& c : {Case{QSize(40, 200), "X"}, Case{QSize(200, 40), "x"}}) {
        const size_t before = mFactory->mCalls.size();
        const QPixmap other = cache->GetPanel(c.size, c.style);
        EXPECT_EQ(mFactory->mCalls.size(), before + 1) << c.style;
        EXPECT_NE(other.cacheKey(), first.cacheKey());
        EXPECT_NE(Colour(other), Colour(first));
    }
    // Still two entries apart from the first: both served from memory now.
    cache->GetPanel(QSize(40, 200), "X");
    cache->GetPanel(QSize(200, 40), "x");
    EXPECT_EQ(mFactory->mCalls.size(), 3u);
}

TEST_F(GraphicsFactoryTest, EveryOperationForwardsToItsOwnSlot)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    std::vector<std::string> names;
    int i = 0;
#define VORDA_ASK_EACH_OPERATION(name)                                                                               \
    cache->name(QSize(10, ++i), "S");                                                                                  \
    names.push_back(#name);
    VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_ASK_EACH_OPERATION)
#undef VORDA_ASK_EACH_OPERATION
    ASSERT_EQ(names.size(), 33u);
    ASSERT_EQ(mFactory->mCalls.size(), 33u);
    for (size_t n = 0; n < names.size(); ++n) {
        EXPECT_EQ(mFactory->mCalls[n].mOperation, names[n]);
        EXPECT_EQ(mFactory->mCalls[n].mSize, QSize(10, int(n) + 1));
    }
}

TEST_F(GraphicsFactoryTest, UnknownStyleIsAskedAgainEachTime)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(cache->GetButtonPixmap(QSize(30, 30), "UNKNOWN_STYLE").isNull());
        EXPECT_EQ(mFactory->Count("UNKNOWN_STYLE"), n);
    }
    // The null answer is stored under its key all the same.
    EXPECT_TRUE(cache->GetPixmapByKey(QSize(30, 30), "UNKNOWN_STYLE").isNull());
    // Zero and negative sizes are keys like any other and reach the implementation untouched.
    cache->GetIcon(QSize(0, -4), "ZERO");
    ASSERT_EQ(mFactory->mCalls.back().mSize, QSize(0, -4));
}

TEST_F(GraphicsFactoryTest, RequestMadeWhilePaintingIsServed)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    QPixmap inner;
    // A button face fetches its icon through the cache while it paints.
    mFactory->mDuringPaint = [&] { inner = cGraphicsFactory::Instance()->GetIcon(QSize(16, 16), "TICK"); };
    const QPixmap outer = cache->GetButtonPixmap(QSize(60, 30), "MOMENTARY_GREEN *OFF*");
    ASSERT_FALSE(inner.isNull());
    ASSERT_FALSE(outer.isNull());
    EXPECT_EQ(mFactory->mCalls.size(), 2u);
    // Both stored under their own keys.
    EXPECT_EQ(cache->GetPixmapByKey(QSize(16, 16), "TICK").cacheKey(), inner.cacheKey());
    EXPECT_EQ(cache->GetPixmapByKey(QSize(60, 30), "MOMENTARY_GREEN *OFF*").cacheKey(), outer.cacheKey());
}

TEST_F(GraphicsFactoryTest, KeyAccessAndHash)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    EXPECT_TRUE(cache->GetPixmapByKey(QSize(5, 5), "A").isNull());
    QPixmap stored(5, 5);
    cache->SetPixmapByKey(QSize(5, 5), "A", stored);
    EXPECT_EQ(cache->GetPixmapByKey(QSize(5, 5), "A").cacheKey(), stored.cacheKey());
    // A stored picture is served without the implementation.
    EXPECT_EQ(cache->GetRotary(QSize(5, 5), "A").cacheKey(), stored.cacheKey());
    EXPECT_TRUE(mFactory->mCalls.empty());

    EXPECT_EQ(qHash(cStyleKey(QSize(200, 40), "X")), qHash(QString("X"), 0) ^ 200u ^ 40u);
    EXPECT_EQ(qHash(cStyleKey(QSize(200, 40), "X")), qHash(cStyleKey(QSize(40, 200), "X")));
    EXPECT_FALSE(cStyleKey(QSize(200, 40), "X") == cStyleKey(QSize(40, 200), "X"));
}

// The cache keeps the pictures someone still holds, whatever their age, and
// of the others only the most recently asked for, up to its budget.
TEST_F(GraphicsFactoryTest, PicturesNoOneHoldsGoPastTheBudgetOldestFirst)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap held = cache->GetPanel(QSize(10, 10), "HELD");
    const qint64 bytes = qint64(held.width()) * held.height() * held.depth() / 8;
    cache->SetUnheldBudget(2 * bytes);
    const auto kept = [cache](const char* style) { return !cache->GetPixmapByKey(QSize(10, 10), style).isNull(); };
    for (const char* style : {"D1", "D2", "D3", "D4"})
        cache->GetPanel(QSize(10, 10), style);
    // Storing D4 found three pictures no one held, one past the budget.
    EXPECT_FALSE(kept("D1"));
    EXPECT_TRUE(kept("D2"));
    EXPECT_TRUE(kept("D3"));
    EXPECT_TRUE(kept("D4"));
    // Asked for again, D2 is the newest; storing D5 drops D3, now the oldest.
    cache->GetPanel(QSize(10, 10), "D2");
    cache->GetPanel(QSize(10, 10), "D5");
    EXPECT_FALSE(kept("D3"));
    EXPECT_TRUE(kept("D2"));
    EXPECT_TRUE(kept("D4"));
    // The oldest picture of all is still held: it stays, and is served shared.
    const size_t calls = mFactory->mCalls.size();
    EXPECT_EQ(cache->GetPanel(QSize(10, 10), "HELD").cacheKey(), held.cacheKey());
    // A dropped picture is painted again when asked for.
    EXPECT_FALSE(cache->GetPanel(QSize(10, 10), "D1").isNull());
    EXPECT_EQ(mFactory->mCalls.size(), calls + 1);
    // No budget: only what is held stays.
    cache->SetUnheldBudget(0);
    EXPECT_TRUE(kept("HELD"));
    for (const char* style : {"D1", "D2", "D4", "D5"})
        EXPECT_FALSE(kept(style)) << style;
    cache->SetUnheldBudget(cGraphicsFactory::kDefaultUnheldBudget);
}

// As made, the cache keeps no more than 4 MB of pictures no one holds: with
// 32 MB a walk through the pages left some 35 MB more resident for pictures
// of pages no longer shown, with 8 MB some 7 MB more, and showing a page
// again costs no more than painting its panels once.
TEST_F(GraphicsFactoryTest, AsMadeTheCacheKeepsFourMegabytesOfPicturesNoOneHolds)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QSize size(1024, 512);
    const auto kept = [cache, size](int i) { return !cache->GetPixmapByKey(size, QString("P%1").arg(i)).isNull(); };
    QPixmap first = cache->GetPanel(size, "P0");
    const qint64 bytes = qint64(first.width()) * first.height() * first.depth() / 8;
    ASSERT_GT(bytes, 0);
    const int fit = int(4LL * 1024 * 1024 / bytes);
    ASSERT_GE(fit, 1);
    for (int i = 1; i <= fit; ++i)
        cache->GetPanel(size, QString("P%1").arg(i));
    // P0 is still held here: all are kept.
    for (int i = 0; i <= fit; ++i)
        EXPECT_TRUE(kept(i)) << i;
    first = QPixmap();
    cache->GetPanel(size, QString("P%1").arg(fit + 1));
    EXPECT_FALSE(kept(0)) << "the oldest picture no one holds stayed past 4 MB";
    for (int i = 1; i <= fit + 1; ++i)
        EXPECT_TRUE(kept(i)) << i;
}

TEST_F(GraphicsFactoryTest, DeleteInstanceEmptiesTheCache)
{
    cGraphicsFactory::Instance()->GetPanel(QSize(8, 8), "P");
    cGraphicsFactory::DeleteInstance();
    cGraphicsFactory::DeleteInstance();
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetPixmapByKey(QSize(8, 8), "P").isNull());
    cGraphicsFactory::Instance()->GetPanel(QSize(8, 8), "P");
    EXPECT_EQ(mFactory->Count("P"), 2);
}

TEST_F(GraphicsFactoryTest, NoImplementationIsLoggedAndRefused)
{
    gProjectGraphicsFactory = nullptr;
    ExpectError("No graphics factory installed for GetPanel: INSET");
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetPanel(QSize(8, 8), "INSET").isNull());
}

// The QML engine's picture thread asks while the GUI thread does: every
// picture is still painted once and kept, shared names included.
TEST_F(GraphicsFactoryTest, ThreadsAskingAtOnceEachGetEveryPicturePaintedOnce)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    constexpr int kThreads = 4;
    constexpr int kOwn = 200;
    constexpr int kShared = 50;
    std::atomic<bool> go{false};
    std::atomic<int> missing{0};
    auto ask = [&](int thread) {
        while (!go.load())
            std::this_thread::yield();
        for (int i = 0; i < kOwn; ++i) {
            if (cache->GetPanel(QSize(8, 8), QString("OWN %1 %2").arg(thread).arg(i)).isNull())
                ++missing;
            if (cache->GetIcon(QSize(8, 8), QString("SHARED %1").arg(i % kShared)).isNull())
                ++missing;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < kThreads; ++t)
        threads.emplace_back(ask, t);
    go = true;
    ask(0);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(missing.load(), 0);
    EXPECT_EQ(mFactory->mCalls.size(), size_t(kThreads * kOwn + kShared));
    for (int i = 0; i < kShared; ++i)
        EXPECT_EQ(mFactory->Count(QString("SHARED %1").arg(i)), 1) << i;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kOwn; i += 37)
            EXPECT_FALSE(cache->GetPixmapByKey(QSize(8, 8), QString("OWN %1 %2").arg(t).arg(i)).isNull()) << t << " " << i;
}

TEST_F(GraphicsFactoryTest, ThreadsRacingForTheInstanceAllGetTheOne)
{
    cGraphicsFactory::DeleteInstance();
    std::atomic<bool> go{false};
    std::vector<cGraphicsFactory*> seen(6, nullptr);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            seen[t] = cGraphicsFactory::Instance();
        });
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    for (cGraphicsFactory* instance : seen)
        EXPECT_EQ(instance, cGraphicsFactory::Instance());
}

} // namespace

namespace {

TEST_F(GraphicsFactoryTest, AnExchangedPainterIsTheOneAskedAndTheOldOneIsHandedBack)
{
    cCountingGraphicsFactory other;
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    EXPECT_EQ(cGraphicsFactory::ExchangeImplementation(&other), &mFactory.mFactory);
    EXPECT_FALSE(cache->GetPanel(QSize(20, 10), "Y").isNull());
    EXPECT_TRUE(mFactory->mCalls.empty());
    EXPECT_EQ(other.mCalls.size(), 1u);
    // Without a painter nothing is painted, and the miss is logged.
    EXPECT_EQ(cGraphicsFactory::ExchangeImplementation(nullptr), &other);
    ExpectError("No graphics factory installed for GetPanel: Z");
    EXPECT_TRUE(cache->GetPanel(QSize(20, 10), "Z").isNull());
    EXPECT_EQ(other.mCalls.size(), 1u);
}

} // namespace
