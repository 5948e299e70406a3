// The soft rotary setup's QML page: its page model's sequences of signals for
// the operator's drops, swaps, clears and page choices, and the page's
// buttons as the model enables them; a page made at its view's first show.
#include "KRX/TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "KeyboardTestSupport.h"
#include "support/QZTestFixture.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

namespace {

using Q = cEastSetupQuickForm;

// Drives the form through its public calls and logs its signals as short strings, so that a test
// can compare their order as well as their content. SetUp builds the form and then connects the
// logging, and Take reads and empties the log between steps. Two tests instead look up items of
// the loaded page by object name and read their geometry or properties after events have run. The
// last test builds a form of its own, which has no page until it is shown.
class EastSetupQuickFormTest : public cKeyboardTestOn<cTraceTest>
{
protected:
    // The connections come after the construction and the resize, so signals from those two never
    // enter the log.
    void SetUp() override
    {
        cKeyboardTestOn<cTraceTest>::SetUp();
        mForm = std::make_unique<Q>(eTouchScreenProcessing, nullptr);
        mForm->resize(790, 572);
        QObject::connect(mForm.get(), &Q::PageTypeChanged, [this](UBYTE page) { mLog << QString("type%1").arg(page); });
        QObject::connect(mForm.get(), &Q::PageSwitchRequest,
                         [this](int a, int b) { mLog << QString("switch%1%2").arg(a).arg(b); });
        // The signal names count pages from one and the log from zero: page1TypeChanged is logged
        // as "notify0", matching the index that setPageType takes.
        QObject::connect(mForm.get(), &Q::page1TypeChanged, [this] { mLog << "notify0"; });
        QObject::connect(mForm.get(), &Q::page2TypeChanged, [this] { mLog << "notify1"; });
        QObject::connect(mForm.get(), &Q::page3TypeChanged, [this] { mLog << "notify2"; });
        QObject::connect(mForm.get(), &Q::currentPageIndexChanged, [this] { mLog << "current"; });
        QObject::connect(mForm.get(), &Q::ChangePhysicalPageIndex, [this] { mLog << "physical"; });
    }
    void TearDown() override
    {
        // Without this reset the form would outlive mLog, since members are destroyed in reverse
        // order of declaration, and a late signal would write to a dead list.
        mForm.reset();
        cKeyboardTestOn<cTraceTest>::TearDown();
    }
    QStringList Take()
    {
        QStringList log = mLog;
        mLog.clear();
        return log;
    }
    // Repeaters' items are visual children only: searched through the item tree.
    static QQuickItem* Find(QQuickItem* item, const QString& name)
    {
        // The item itself is tested before its children, so it must not be null. The search goes
        // depth first and the first match wins.
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = Find(child, name))
                return found;
        return nullptr;
    }
    // The root is passed on unchecked, so callers assert rootObject() first.
    QQuickItem* Item(const char* name) const { return Find(mForm->rootObject(), name); }
    std::unique_ptr<Q> mForm;
    QStringList mLog;
};

TEST_F(EastSetupQuickFormTest, OperatorSequences)
{
    EXPECT_EQ(mForm->GetAvailableTypes(), (QList<int>{1, 2, 3, 4, 5, 6}));
    for (UBYTE page = 0; page < 3; ++page)
        EXPECT_EQ(mForm->getPageType(page), Q::None);

    struct sStep {
        const char* what;
        std::function<void(Q&)> act;
        QStringList log;
    };
    // The rows run in order on one form and build on each other. Row 1 stores Compressor at index
    // 1, so row 2 is silent. The swap moves it to index 0 and gives notifications but no "type"
    // entry; clearing index 0 is then a real change and logs "type0". The quiet load drops "type2"
    // but keeps "notify2". A page reported by the surface logs "current" only, while the
    // operator's choice also logs "physical".
    const sStep steps[] = {
        {"palette Comp onto page 2", [](Q& q) { q.setPageType(1, Q::Compressor); }, {"type1", "notify1"}},
        {"the same view again", [](Q& q) { q.setPageType(1, Q::Compressor); }, {}},
        {"own drop area", [](Q& q) { q.switchPages(1, 1); }, {"switch11"}},
        {"swap pages 2 and 1", [](Q& q) { q.switchPages(1, 0); }, {"notify1", "notify0", "switch10"}},
        {"dragged off page 1", [](Q& q) { q.setPageType(0, Q::None); }, {"type0", "notify0"}},
        {"form loads a page quietly", [](Q& q) { q.setPageType(2, Q::Scenes, true); }, {"notify2"}},
        {"surface reports its page", [](Q& q) { q.NetworkSetCurrentPageIndex(2); }, {"current"}},
        {"surface reports it again", [](Q& q) { q.NetworkSetCurrentPageIndex(2); }, {}},
        {"operator picks a page", [](Q& q) { q.setCurrentPageIndex(1); }, {"current", "physical"}},
    };
    for (const sStep& step : steps) {
        step.act(*mForm);
        // Take also empties the log, so a surplus signal fails its own row and does not spill into
        // the next.
        EXPECT_EQ(Take(), step.log) << step.what;
    }
    // Index 0 held Compressor after the swap and lost it in the next row.
    EXPECT_EQ(mForm->getPageType(0), Q::None);
    EXPECT_EQ(mForm->getPageType(2), Q::Scenes);

    // Three pages make 2 the highest index, so 3 is the first one refused. Each error is announced
    // before the call that raises it.
    ExpectError("Attempt to set page index greater than 2");
    mForm->setPageType(3, Q::Gate);
    ExpectError("Attempt to switch pages with index greater than 2");
    mForm->switchPages(0, 3);
    ExpectError("PageIndex out of range");
    mForm->SetOptionsDirty(3, true);
    // Refused calls must not emit any of the logged signals either.
    EXPECT_TRUE(Take().isEmpty());
}

// Every tile and button lies inside the 790 x 572 page: the page is cut off
// at its bottom edge.
TEST_F(EastSetupQuickFormTest, EveryTileAndButtonFitsThePage)
{
    // This form was made without OnFirstShow, so its page exists before show().
    ASSERT_NE(mForm->rootObject(), nullptr);
    mForm->show();
    QCoreApplication::processEvents();
    QQuickItem* root = mForm->rootObject();
    const QRectF page(0, 0, 790, 572);
    EXPECT_EQ(QSizeF(root->width(), root->height()), page.size());
    QStringList names;
    // The loop needs the view types from GateAndCompressor to Scenes to be consecutive values.
    for (int type = Q::GateAndCompressor; type <= Q::Scenes; ++type)
        names << QString("availableView%1").arg(type);
    for (int slot = 0; slot < 3; ++slot)
        names << QString("pageSlot%1").arg(slot) << QString("optionsButton%1").arg(slot);
    names << "applyButton" << "discardButton";
    for (const QString& name : names) {
        // The UTF-8 temporary lives until the end of the statement, long enough for the lookup.
        QQuickItem* item = Item(name.toUtf8().constData());
        ASSERT_NE(item, nullptr) << name.toStdString();
        // An item's position is relative to its parent, so its rectangle is mapped to the root
        // before the comparison. contains() accepts shared edges, so a bottom edge at exactly 572
        // passes, but an item of zero width or height fails.
        const QRectF place = item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(page.contains(place)) << name.toStdString() << " at " << place.x() << "," << place.y() << " "
                                          << place.width() << "x" << place.height();
    }
}

TEST_F(EastSetupQuickFormTest, ThePageFollowsTheModel)
{
    ASSERT_NE(mForm->rootObject(), nullptr);
    mForm->show();
    QCoreApplication::processEvents();
    // The palette holds a draggable tile of every view but None.
    for (int type = Q::GateAndCompressor; type <= Q::Scenes; ++type) {
        QQuickItem* tile = Item(QString("availableView%1").arg(type).toUtf8().constData());
        ASSERT_NE(tile, nullptr) << type;
        EXPECT_TRUE(tile->property("draggable").toBool());
        EXPECT_EQ(tile->property("type").toInt(), type);
    }
    EXPECT_EQ(Item("availableView0"), nullptr);
    // None pages cannot be dragged and have no options; Scenes has no options either.
    QQuickItem* options1 = Item("optionsButton0");
    QQuickItem* options3 = Item("optionsButton2");
    ASSERT_NE(options1, nullptr);
    EXPECT_FALSE(options1->isEnabled());
    EXPECT_FALSE(Item("pageTile0")->property("draggable").toBool());
    mForm->setPageType(0, Q::Gate);
    mForm->setPageType(2, Q::Scenes);
    mForm->SetOptionsDirty(0, true);
    // Both slots are marked dirty, yet only the Gate page gets the star: "Options*" needs a view
    // that has options.
    mForm->SetOptionsDirty(2, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(options1->isEnabled());
    EXPECT_EQ(options1->property("text").toString(), "Options*");
    EXPECT_FALSE(options3->isEnabled());
    EXPECT_EQ(options3->property("text").toString(), "Options");
    EXPECT_TRUE(Item("pageTile0")->property("draggable").toBool());
    EXPECT_EQ(Item("pageTile0")->property("type").toInt(), int(Q::Gate));

    EXPECT_FALSE(Item("applyButton")->isEnabled());
    mForm->SetApplyEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Item("applyButton")->isEnabled());
    QSignalSpy options(mForm.get(), &Q::OptionsPressed);
    // Invoked by name, so the test needs no mouse event or button position.
    QMetaObject::invokeMethod(options1, "clicked");
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(mForm->GetCurrentPageIndex(), 0);
}

// The setup form's view, made hidden with the touch screen, makes its page at
// its first show: the page then shows what was set on the model before, at the
// view's size, and is kept for later shows.
TEST_F(EastSetupQuickFormTest, APageMadeAtTheFirstShowShowsTheModelSetBefore)
{
    // The load mode is a constructor argument, so the fixture's form cannot serve here.
    Q late(eTouchScreenProcessing, nullptr, Q::eLoad::OnFirstShow);
    late.resize(790, 572);
    late.setPageType(0, Q::Gate);
    late.SetOptionsDirty(0, true);
    late.SetApplyEnabled(true);
    late.setCurrentPageIndex(2);
    // With no page yet, the four calls above can only have reached the model.
    EXPECT_EQ(late.rootObject(), nullptr);
    late.show();
    QCoreApplication::processEvents();
    QQuickItem* page = late.rootObject();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->size(), QSizeF(790, 572));
    ASSERT_NE(Find(page, "pageTile0"), nullptr);
    EXPECT_EQ(Find(page, "pageTile0")->property("type").toInt(), int(Q::Gate));
    EXPECT_EQ(Find(page, "optionsButton0")->property("text").toString(), "Options*");
    EXPECT_TRUE(Find(page, "applyButton")->isEnabled());
    // Enabling Apply must not enable Discard along with it.
    EXPECT_FALSE(Find(page, "discardButton")->isEnabled());
    EXPECT_EQ(page->property("currentPage").toInt(), 2);
    late.hide();
    late.show();
    QCoreApplication::processEvents();
    // The same pointer after hiding and showing again means that the page was not rebuilt.
    EXPECT_EQ(late.rootObject(), page);
}

} // namespace
