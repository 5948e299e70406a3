// The scene, cue-list, east/west, library and show rows, and the scene list
// box that marks the current scene and the one the go command recalls next.
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/SceneListSource.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"
#include "QtGUIComponents/ListboxTestSupport.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <map>

namespace {

// Answers the painters from public containers that a test fills directly. A scene missing from a
// map gives the default value, an empty name or a fade time of 0, and one missing from a set gives
// false. Writing to the containers sends no signal; a test that needs one emits it itself.
class cFakeSceneSource : public cSceneListSource
{
public:
    QString GetSceneName(UWORD scene) const override { return mNames.value(scene); }
    bool SceneExistsWithData(UWORD scene) const override { return mWithData.contains(scene); }
    bool SceneLocked(UWORD scene) const override { return mLocked.contains(scene); }
    bool SceneHasFilters(UWORD scene) const override { return mFiltered.contains(scene); }
    UWORD SceneCrossFadeTime(UWORD scene) const override { return mFades.value(scene); }
    bool SceneHasEmbeddedRecalls(UWORD scene) const override { return mEmbedded.contains(scene); }
    int GetLastSceneRecalled() const override { return mLastRecalled; }
    bool GetSceneGoOnTouch() const override { return mGoOnTouch; }

    QMap<UWORD, QString> mNames;
    QSet<UWORD> mWithData, mLocked, mFiltered, mEmbedded;
    QMap<UWORD, UWORD> mFades;
    // Starts at kNoScene because 0 would be a real scene, the first.
    int mLastRecalled = kNoScene;
    bool mGoOnTouch = false;

    // Brings back the state of a new source, so that one case of a table cannot leak into the
    // next.
    void Clear()
    {
        mNames.clear(), mWithData.clear(), mLocked.clear(), mFiltered.clear(), mEmbedded.clear(), mFades.clear();
        mLastRecalled = kNoScene;
        mGoOnTouch = false;
    }
};

class ListPaintersTest : public cListboxFixture
{
protected:
    void SetUp() override
    {
        cListboxFixture::SetUp();
        // The painters are given no source by the tests; they find it through this published
        // pointer.
        cSceneListSource::Publish(&mSource);
    }
    void TearDown() override
    {
        // Withdrawn before the fixture and its mSource go, so that the pointer does not outlive
        // the object.
        cSceneListSource::Publish(nullptr);
        cListboxFixture::TearDown();
    }
    // The row painted into a transparent picture of the row's size.
    QImage Paint(cAbstractListItem& item, QRect row)
    {
        // On a transparent ground a pixel with alpha 255 shows that something was drawn there,
        // which the tests use to find icons.
        QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(mFonts->mFont12.mQFont);
        item.CustomPaint(painter, row);
        return image;
    }
    // Lists the styles of the icons requested from the factory, in the order of the requests. An
    // icon that comes from the cache causes no request and is missing here, which is why tests
    // empty the cache first.
    QStringList IconCalls()
    {
        QStringList keys;
        for (const auto& call : mFactory->mCalls)
            if (call.mOperation == "GetIcon")
                keys.append(call.mStyle);
        return keys;
    }

    cFakeSceneSource mSource;
};

TEST_F(ListPaintersTest, RowTextsCountScenesFromOne)
{
    mSource.mNames = {{0, "Intro"}, {41, "Finale"}};
    cSceneListWidgetPainter scene0(0, nullptr), scene41(41, nullptr), unnamed(7, nullptr);
    // The second number, 3, does not appear in the text: a cue row shows its scene's number, 41 +
    // 1 = 42.
    cSceneListWidgetPainterWithDelete cue(41, 3, nullptr);
    // East/west rows have one space after the bracket, the scene and cue rows two.
    cEastWestSceneListWidgetPainter eastWest0(0, nullptr), eastWest41(41, nullptr);
    EXPECT_EQ(scene0.GetDescription(), "1)  Intro");
    EXPECT_EQ(scene41.GetDescription(), "42)  Finale");
    EXPECT_EQ(unnamed.GetDescription(), "8)  ");
    EXPECT_EQ(cue.GetDescription(), "42)  Finale");
    EXPECT_EQ(eastWest0.GetDescription(), "1) Intro");
    EXPECT_EQ(eastWest41.GetDescription(), "42) Finale");
    cLibraryListWidgetPainter library(sLibraryKey("Vocal EQ", eLibraryLocationUser, sLibraryKey().mType), true);
    cShowListWidgetPainter show(sShowKey("Tour", eShowLocationUSB, 3, "today"));
    EXPECT_EQ(library.GetDescription(), "Vocal EQ");
    EXPECT_EQ(show.GetDescription(), "Tour");

    // A header change of the painter's own scene asks for a new text.
    int changes = 0;
    QObject::connect(&scene41, &cAbstractListItem::DescriptionChanged, [&] { ++changes; });
    QObject::connect(&eastWest41, &cAbstractListItem::DescriptionChanged, [&] { ++changes; });
    // Scene 0 is not the scene of either connected painter, so neither its signal nor the direct
    // call with 0 below may be counted.
    emit mSource.SceneHeaderChanged(0);
    emit mSource.SceneHeaderChanged(41);
    eastWest41.SceneHeaderChanged(0);
    eastWest41.SceneHeaderChanged(41);
    // The direct call for scene 41 counts at once. The scene row's signal is still waiting in the
    // event queue, and running the queue brings the count to 2.
    EXPECT_EQ(changes, 1) << "the scene row hears the client queued";
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 2);
}

TEST_F(ListPaintersTest, EachStatusIconKeepsItsOwnSlot)
{
    // A 300 x 40 row: text block 8..31 high, slots 25 wide from x = 291 leftwards.
    const QRect row(0, 0, 300, 40);
    struct sCase
    {
        const char* what;
        std::function<void(cFakeSceneSource&)> set;
        QStringList icons;
        QRect lastSlot;
    };
    // Slot n from the right starts at 291 - 25n: tick 266, lock 241, filter 216, cross-fade 191,
    // embedded recall 166, last recalled 141. A missing icon leaves its slot free, so a lock alone
    // sits at 241 and does not move up to 266.
    const std::vector<sCase> cases = {
        {"nothing", [](cFakeSceneSource&) {}, {}, QRect()},
        {"locked without data", [](cFakeSceneSource& s) { s.mLocked.insert(5); }, {"LOCK_LIST"},
         QRect(241, 8, 25, 24)},
        {"data and fade", [](cFakeSceneSource& s) { s.mWithData.insert(5), s.mFades[5] = 20; },
         {"TICK_LIST", "CROSSFADE"}, QRect(191, 8, 25, 24)},
        {"everything",
         [](cFakeSceneSource& s) {
             // A fade time of 1 is already enough for the cross-fade icon; 0 means none.
             s.mWithData.insert(5), s.mLocked.insert(5), s.mFiltered.insert(5), s.mFades[5] = 1;
             s.mEmbedded.insert(5), s.mLastRecalled = 5;
         },
         {"TICK_LIST", "LOCK_LIST", "FILTER_LIST", "CROSSFADE", "EMBEDDED_RECALL_LIST", "LAST_RECALLED"},
         QRect(141, 8, 25, 24)},
        {"another scene recalled last", [](cFakeSceneSource& s) { s.mLastRecalled = 6; }, {}, QRect()},
    };
    for (const sCase& c : cases) {
        mSource.Clear();
        c.set(mSource);
        // Drops the cached pictures. Otherwise an icon drawn in an earlier case would come from
        // the cache, and no request would be recorded for this one.
        cGraphicsFactory::DeleteInstance();
        mFactory->mCalls.clear();
        cSceneListWidgetPainter painter(5, nullptr);
        const QImage image = Paint(painter, row);
        EXPECT_EQ(IconCalls(), c.icons) << c.what;
        // The rectangle is that of the icon drawn last, the leftmost one, and is a null rectangle
        // when the row has no icon.
        EXPECT_EQ(painter.GetIconRect(), c.lastSlot) << c.what;
        for (const auto& call : mFactory->mCalls)
            EXPECT_EQ(call.mSize, QSize(25, 24)) << c.what;
        // An empty slot stays empty: nothing but text is left of the icons.
        const bool slotOneDrawn = c.icons.contains("TICK_LIST");
        // The point (278, 20) lies in the tick's slot, which spans 266 to 290. It must be opaque
        // exactly when the tick is shown; a lock without a tick must leave it clear.
        EXPECT_EQ(image.pixelColor(278, 20).alpha() == 255, slotOneDrawn) << c.what;
    }
}

TEST_F(ListPaintersTest, CueRowDeletesOnlyInsideItsButtonsWidth)
{
    cSceneListWidgetPainterWithDelete cue(2, 0, nullptr);
    QList<cSceneListWidgetPainterWithDelete*> requests;
    QObject::connect(&cue, &cSceneListWidgetPainterWithDelete::RequestDeletion,
                     [&](cSceneListWidgetPainterWithDelete* item) { requests.append(item); });
    // The button's position is set by painting, so a row that has not been drawn takes no press.
    EXPECT_FALSE(cue.MousePressed(280)) << "nothing drawn yet";
    Paint(cue, QRect(0, 0, 300, 40));
    // A square button from 267 to 290, 8 to 31 high.
    EXPECT_EQ(cue.GetIconRect(), QRect(QPoint(267, 8), QPoint(290, 31)));
    EXPECT_EQ(IconCalls(), QStringList{"DELETE_BUTTON"});
    // Both edge columns belong to the button, and their outer neighbours do not. The press passes
    // x alone, so the height plays no part.
    for (const auto& [x, inside] : std::map<int, bool>{{266, false}, {267, true}, {280, true}, {290, true}, {291, false}})
        EXPECT_EQ(cue.MousePressed(x), inside) << x;
    // One request for each of the presses at 267, 280 and 290; those at 266 and 291 asked for
    // nothing.
    EXPECT_EQ(requests.size(), 3);
    EXPECT_EQ(requests.value(0), &cue);
}

TEST_F(ListPaintersTest, EastWestNamesAreCutToFitWithAnEllipsis)
{
    const QFontMetrics metrics(mFonts->mFont12.mQFont);
    const QString name = "12) A very long scene name indeed";
    const int whole = metrics.horizontalAdvance(name);
    const int dots = metrics.horizontalAdvance("...");
    // The widths go from ample to 0 and touch both limits: exactly the whole name and one pixel
    // less, then just around the width of the ellipsis.
    for (int width : {whole + 10, whole, whole - 1, whole / 2, dots + 1, dots, dots - 1, 0}) {
        const QString fitted = cEastWestSceneListWidgetPainter::FitWithEllipsis(name, metrics, width);
        // An exact fit counts as fitting and leaves the name uncut.
        if (width >= whole) {
            EXPECT_EQ(fitted, name) << width;
            continue;
        }
        ASSERT_TRUE(fitted.endsWith("...")) << width;
        const QString kept = fitted.chopped(3);
        EXPECT_TRUE(name.startsWith(kept)) << width;
        // With no character kept there is only the ellipsis, which may be wider than the space, so
        // the width is not checked in that case.
        if (!kept.isEmpty()) {
            EXPECT_LE(metrics.horizontalAdvance(fitted), width) << width;
            // One more character would not have fitted.
            EXPECT_GT(metrics.horizontalAdvance(name.left(kept.size() + 1) + "..."), width) << width;
        }
        // Even a space narrower than the dots, down to 0, gets them whole instead of an empty
        // text.
        if (width < dots) {
            EXPECT_EQ(fitted, "...") << width;
        }
    }
}

TEST_F(ListPaintersTest, LibraryAndShowRowsShowTheirLocation)
{
    // Location 3 is none of the known ones and must give a row without an icon, not a wrong one.
    for (const auto& [location, icon] : std::map<int, QString>{{0, "FACTORY"}, {1, "USER"}, {2, "USB"}, {3, ""}}) {
        // Each round starts with an empty cache, so the library row has to request its icon anew.
        cGraphicsFactory::DeleteInstance();
        mFactory->mCalls.clear();
        cLibraryListWidgetPainter library(sLibraryKey("Lib", eLibraryLocation(location), sLibraryKey().mType), true);
        cShowListWidgetPainter show(sShowKey("Show", eShowLocation(location), 1, "now"));
        const QImage libraryImage = Paint(library, QRect(0, 0, 300, 34));
        Paint(show, QRect(0, 0, 300, 34));
        // The second row's icon of the same size comes from the cache.
        const QStringList expected = icon.isEmpty() ? QStringList() : QStringList{icon};
        EXPECT_EQ(IconCalls(), expected) << location;
        for (const auto& call : mFactory->mCalls)
            EXPECT_EQ(call.mSize, QSize(20, 20));
        // The icon sits at (7, 7).
        EXPECT_EQ(libraryImage.pixelColor(7, 7).alpha() == 255, !icon.isEmpty()) << location;
        EXPECT_EQ(libraryImage.pixelColor(6, 6).alpha(), 0) << location;
    }
    // The painter's font is the list's again after the italic type.
    cLibraryListWidgetPainter library(sLibraryKey("Lib", eLibraryLocationUser, sLibraryKey().mType), true);
    QImage image(300, 34, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(mFonts->mFont12.mQFont);
    QRect row(0, 0, 300, 34);
    // Painted here without the Paint helper, because the painter itself has to be examined
    // afterwards.
    library.CustomPaint(painter, row);
    EXPECT_FALSE(painter.font().italic());

    std::vector<cShowListWidgetPainter*> shows = {new cShowListWidgetPainter(sShowKey("beta", eShowLocationUser, 1, "")),
                                                  new cShowListWidgetPainter(sShowKey("Alpha", eShowLocationUser, 1, ""))};
    // The comparison works on pointers, so sorting reorders the rows without copying them; they
    // stay owned by the test and are deleted at the end.
    std::sort(shows.begin(), shows.end(), cShowListWidgetPainter::CaseInsensitiveShowCompare);
    EXPECT_EQ(shows[0]->GetDescription(), "Alpha");
    qDeleteAll(shows);
}

class ScenesListboxTest : public ListPaintersTest
{
protected:
    // Rows of 40, a view of 6 rows.
    cScenesListboxWidget* MakeScenes(int rows) { return Make<cScenesListboxWidget>(rows, QSize(200, 240 + 8)); }
    // Puts a running scroll at its end time, which applies the final offset at once without
    // waiting. If no scroll is running, the offset is already final.
    static void EndScroll(cScenesListboxWidget* list)
    {
        QPropertyAnimation* scroll = list->GetOffsetAnimation();
        if (scroll->state() == QAbstractAnimation::Running)
            scroll->setCurrentTime(scroll->duration());
    }
};

TEST_F(ScenesListboxTest, RowsPastTheEndBecomeTheLastAndRepeatsDoNothing)
{
    cScenesListboxWidget* list = MakeScenes(300);
    ASSERT_EQ(list->GetItemCount(), 300);
    // Row 500 of 300 becomes 299, the last index, for the current and the go row alike.
    list->SetCurrentAndGoIndex(500, 500);
    EXPECT_EQ(list->GetSelectedIndex(), 299);
    EXPECT_EQ(list->GetGoIndex(), 299);
    EXPECT_EQ(list->GetTouchedIndex(), 299);

    // Both rows change here, and the current one decides which row counts as touched.
    list->SetCurrentAndGoIndex(10, 12);
    EXPECT_EQ(list->GetTouchedIndex(), 10) << "the current row moved";
    list->SetCurrentAndGoIndex(10, 14);
    EXPECT_EQ(list->GetTouchedIndex(), 14) << "only the go row moved";
    // -1 stands for no row and is kept as it is, not moved to the first or last row.
    list->SetCurrentAndGoIndex(-1, -1);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(list->GetGoIndex(), -1);
}

TEST_F(ScenesListboxTest, TheViewKeepsCurrentAndGoRowsInSight)
{
    cScenesListboxWidget* list = MakeScenes(100);
    const int h = list->GetItemHeight();
    const int view = list->GetListboxBoxWidget()->height();
    ASSERT_GT(h, 0);
    // The pairs that are three rows apart need four rows in view; this makes sure that they fit.
    ASSERT_GE(view, 5 * h);
    struct sCase
    {
        int current, go, offset;
    };
    // With rows of 40 and a view of 240, go row 30 gives 1200 + 20 - 120 = 1100, which puts its
    // middle at that of the view. Current row 40 at the top gives 1600, and current row 60 at the
    // bottom gives 2400 + 40 - 240 = 2200.
    const sCase cases[] = {
        // Far apart: the go row in the middle.
        {20, 30, 30 * h + h / 2 - view / 2},
        // Close below: the current row at the top.
        {40, 43, 40 * h},
        // Close above: the current row at the bottom.
        {60, 57, 60 * h + h - view},
        // No current row: the go row in the middle.
        {-1, 80, 80 * h + h / 2 - view / 2},
    };
    for (const sCase& c : cases) {
        // The same list serves all cases, so each scroll starts where the last one ended; the
        // result must not depend on that.
        list->SetCurrentAndGoIndex(c.current, c.go);
        EndScroll(list);
        // The expected offset goes through the list's own limits, as the real one does.
        EXPECT_EQ(list->GetPixelsOffset(), list->ValidateThisOffset(c.offset)) << c.current << " " << c.go;
    }
    // The top of the list cannot scroll above its first row.
    list->SetCurrentAndGoIndex(0, 1);
    EndScroll(list);
    EXPECT_EQ(list->GetPixelsOffset(), 0);
}

TEST_F(ScenesListboxTest, RowBackgroundsTellCurrentGoControlAndGoOnTouch)
{
    cScenesListboxWidget* list = MakeScenes(10);
    auto* box = static_cast<cScenesListboxBoxWidget*>(list->GetListboxBoxWidget());
    struct sCase
    {
        bool tft, goOnTouch;
        int current, go, row;
        const char* key;
        bool selected, touched;
    };
    // NEXT marks the go row and SPECIAL go on touch. An attached control turns SELECTED into
    // TFTACTIVE, except when the go row is elsewhere and go on touch is off: then the key is
    // SELECTED STORE with or without the control. A go row that is not the current one is NEXT and
    // still reported as selected.
    const sCase cases[] = {
        {true, true, 2, 2, 2, "NEXT SPECIAL TFTACTIVE", true, false},
        {true, true, 2, 5, 2, "TFTACTIVE SPECIAL", true, false},
        {true, false, 2, 2, 2, "TFTACTIVE NEXT", true, false},
        {true, false, 2, 5, 2, "SELECTED STORE", true, false},
        {false, true, 2, 2, 2, "SELECTED NEXT SPECIAL", true, false},
        {false, true, 2, 5, 2, "SELECTED SPECIAL", true, false},
        {false, false, 2, 2, 2, "SELECTED NEXT", true, false},
        {false, false, 2, 5, 2, "SELECTED STORE", true, false},
        {true, true, 2, 5, 5, "NEXT", true, false},
        {false, false, 3, 5, 3, "SELECTED STORE", true, false},
        {false, false, 3, 5, 4, "DEFAULT", false, false},
    };
    for (const sCase& c : cases) {
        if (c.tft)
            list->ConnectedToExternalControl();
        else
            list->DisconnectedFromExternalControl();
        mSource.mGoOnTouch = c.goOnTouch;
        list->SetCurrentAndGoIndex(c.current, c.go);
        // Both results start as the opposite of what is expected, so the call has to write them; a
        // value left alone would fail.
        bool selected = !c.selected, touched = !c.touched;
        EXPECT_EQ(box->BackgroundKeyForRow(c.row, selected, touched), c.key) << c.key;
        EXPECT_EQ(selected, c.selected) << c.key;
        EXPECT_EQ(touched, c.touched) << c.key;
    }
    // Only the go row moved: it is the touched row, and a plain touched row
    // (neither current nor go) is drawn touched.
    list->SetCurrentAndGoIndex(3, 7);
    bool selected = false, touched = false;
    EXPECT_EQ(box->BackgroundKeyForRow(7, selected, touched), "NEXT");
    // The touched row moves from 6 to 8 and then to 9. Row 8 is then neither current, go nor
    // touched, and must have lost its marking.
    list->SetCurrentAndGoIndex(6, 7);
    list->SetCurrentAndGoIndex(6, 8);
    list->SetCurrentAndGoIndex(6, 9);
    EXPECT_EQ(box->BackgroundKeyForRow(8, selected, touched), "DEFAULT");

    // Each background is asked at the size of the default one.
    mFactory->mCalls.clear();
    // The cache is emptied so that CreatePixmaps has to request its backgrounds again, where the
    // factory records them.
    cGraphicsFactory::DeleteInstance();
    box->CreatePixmaps();
    // The default size is found in a pass of its own, so the comparison below does not depend on
    // the order of the requests.
    QSize defaultSize;
    for (const auto& call : mFactory->mCalls)
        if (call.mOperation == "GetListboxItemBackground" && call.mStyle == "DEFAULT")
            defaultSize = call.mSize;
    for (const char* key : cScenesListboxBoxWidget::kSceneBackgrounds)
        EXPECT_EQ(mFactory->Count(key), 1) << key;
    for (const auto& call : mFactory->mCalls)
        if (call.mOperation == "GetListboxItemBackground")
            EXPECT_EQ(call.mSize, defaultSize) << call.mStyle.toStdString();
}

TEST_F(ScenesListboxTest, PressesAreAnnouncedAndTouchScreenStylesUsed)
{
    sListboxFontStyles styles{mStyle, mStyle, mStyle};
    QColor red(255, 0, 0);
    // The styles hold a pointer to the colour, so red has to outlive the lists; it is declared
    // before them and therefore destroyed after them.
    styles.mTouched.mColour = &red;
    // A list takes the published styles when it is constructed. The first list keeps red although
    // the styles are withdrawn right after, and the second, made later, does not get it.
    cKRXListboxWidget::PublishTouchScreenStyles(&styles);
    cKRXListboxWidget list;
    cKRXListboxWidget::PublishTouchScreenStyles(nullptr);
    EXPECT_EQ(list.GetTouchedFontStyle().mColour, &red);
    cKRXListboxWidget plain;
    EXPECT_NE(plain.GetTouchedFontStyle().mColour, &red);

    int presses = 0;
    QObject::connect(&list, &cKRXListboxWidget::MousePressed, [&] { ++presses; });
    // The list has no rows, so the signal must come from the press itself and not from a row that
    // was hit.
    Mouse(&list, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(presses, 1);
}

} // namespace
