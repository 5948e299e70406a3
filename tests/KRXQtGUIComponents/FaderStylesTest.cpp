// Fader skins: which knob and slot keys the generic skins ask the picture
// cache for in each fader state, and how skins change in place.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FaderStyles.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "support/QZTestFixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The project painter, recording the fader keys that reach it.
class cRecordingFaderFactory : public cProjectGraphicsFactory
{
public:
    // Keeps each style asked for, then lets the real painter draw it, so the skin still gets its
    // picture. A key that the cache already holds does not get here.
    QPixmap GetFaderKnob(QSize size, QString style) override
    {
        mKnobs.push_back(style);
        return cProjectGraphicsFactory::GetFaderKnob(size, style);
    }
    QPixmap GetFaderSlot(QSize size, QString style) override
    {
        mSlots.push_back(style);
        return cProjectGraphicsFactory::GetFaderSlot(size, style);
    }
    std::vector<QString> mKnobs;
    std::vector<QString> mSlots;
};

// Puts the recording painter in place of the project's own for the length of a test. The global
// pointer refers to the member mFactory, so TearDown has to clear it before the fixture is
// destroyed.
class FaderStylesTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        gProjectGraphicsFactory = &mFactory;
        mFader.resize(30, 200);
    }
    void TearDown() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    // Null when the fader has no image data or another kind of it. Rebuild does not check, so a
    // style must be set first.
    cFaderStyles* Skin() { return dynamic_cast<cFaderStyles*>(mFader.GetFaderImageData()); }
    // Rebuilds the pixmaps and answers the keys asked for; each key once, since the cache keeps answers.
    std::pair<QString, QString> Rebuild()
    {
        mFactory.mKnobs.clear();
        mFactory.mSlots.clear();
        // Empties the cache; a key already answered would otherwise not reach the painter, and its
        // list would stay empty.
        cGraphicsFactory::DeleteInstance();
        Skin()->CreateFader();
        Skin()->CreateBackground();
        return {mFactory.mKnobs.empty() ? QString() : mFactory.mKnobs.back(),
                mFactory.mSlots.empty() ? QString() : mFactory.mSlots.back()};
    }
    cRecordingFaderFactory mFactory;
    cFaderWidget mFader;
};

TEST_F(FaderStylesTest, GenericSkinsAskForTheirKnobAndSlotByState)
{
    cFaderStyles::SetFaderStyle(&mFader, "FADER_STYLE_DEFAULT");
    ASSERT_NE(Skin(), nullptr);
    EXPECT_EQ(Rebuild(), std::make_pair(QString("FADER_STYLE_DEFAULT ACTIVE"), QString("FADER_STYLE_DEFAULT INACTIVE")));

    mFader.SetBypassed(true);
    mFader.DisplayAsConnectedToExternalControl();
    EXPECT_EQ(Rebuild(), std::make_pair(QString("FADER_STYLE_DEFAULT INACTIVE"), QString("FADER_STYLE_DEFAULT ACTIVE")));

    // The editor skin is a prefix and is passed whole, without a state word.
    const QString editor = "FADER_STYLE_EDITOR_FADER SCALE **1.0** **40**";
    cFaderStyles::SetFaderStyle(&mFader, editor);
    EXPECT_EQ(Skin()->mStyle, editor);
    // Only the knob's key is bare. The slot's still ends in ACTIVE, because the fader keeps the
    // state set above.
    EXPECT_EQ(Rebuild(), std::make_pair(editor, editor + " ACTIVE"));
}

TEST_F(FaderStylesTest, SkinsChangeInPlaceAndTheBarFollowsTheBypass)
{
    cFaderStyles::SetFaderStyle(&mFader, "SIMPLE_OVERVIEW_FADER");
    cFaderStyles* skin = Skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(mFader.GetKnobHeight(), 4);
    cFaderStyles::SetFaderStyle(&mFader, "MINORITY_REPORT_FADER");
    EXPECT_EQ(Skin(), skin); // the same image data, restyled
    EXPECT_EQ(mFader.GetKnobHeight(), 30);

    // Bypassed and not held: the cap without its bar.
    mFader.SetBypassed(true);
    skin->CreateFader();
    const QImage knob = skin->GetKnob().toImage().convertToFormat(QImage::Format_ARGB32);
    // Row 15 is the middle of the 30-pixel cap, where the bar is drawn; the whole row is checked,
    // so no part of the bar may remain.
    for (int x = 0; x < knob.width(); ++x)
        EXPECT_NE(knob.pixel(x, 15), qRgb(0xFF, 0xC8, 0x00)) << x;
    mFader.SetBypassed(false);
    // The knob picture is made afresh after each change of the bypass, before it is read.
    skin->CreateFader();
    EXPECT_EQ(skin->GetKnob().toImage().pixel(15, 15), qRgb(0xFF, 0xC8, 0x00));

    // The current name again: nothing happens, not even a rebuild request;
    // another name asks for one.
    int requests = 0;
    QObject::connect(&mFader, &cFaderWidget::RequestPixmapUpdate, [&requests] { ++requests; });
    skin->ChangeStyle("MINORITY_REPORT_FADER");
    EXPECT_EQ(requests, 0);
    skin->ChangeStyle("BAD_SCIENCE_FADER");
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(mFader.GetKnobHeight(), 40);

    EXPECT_EQ(cFaderStyles::GetFaderImage("MINORITY_REPORT_FADER").size(), QSize(21, 30));
    // FADER_STYLE_DEFAULT works on a fader but has no picture here: the call logs an error and
    // answers with a null pixmap.
    ExpectError("No image for this fader style");
    EXPECT_TRUE(cFaderStyles::GetFaderImage("FADER_STYLE_DEFAULT").isNull());
}

TEST(ImageManagerTest, ThreadsRacingForTheFirstInstanceShareOneCompleteManager)
{
    // An instance left by an earlier test would leave nothing to race for.
    cImageManager::DeleteInstance();
    std::atomic<bool> go{false};
    // Sized beforehand, so each thread writes its own element and needs no lock; growing them
    // while the threads run could move the elements.
    std::vector<cImageManager*> seen(4, nullptr);
    std::vector<QSize> capSizes(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            // Holds the threads until all four are started, so that they ask at nearly the same
            // time.
            while (!go.load())
                std::this_thread::yield();
            seen[std::size_t(i)] = cImageManager::Instance();
            // Reads through the manager at once, so an instance handed out before its images were
            // loaded could show here.
            capSizes[std::size_t(i)] = seen[std::size_t(i)]->mFaderImages->mBadScience21x40.size();
        });
    go = true;
    // Joining comes before the results are read, so the threads' writes are finished and visible
    // below.
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[std::size_t(i)], seen[0]);
        EXPECT_EQ(capSizes[std::size_t(i)], QSize(21, 40));
    }
    cImageManager::DeleteInstance();
}

} // namespace
