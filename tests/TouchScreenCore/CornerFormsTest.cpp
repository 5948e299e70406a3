// The two corner forms: the scene name on one or two lines, the slides of the
// scene panels on a unified screen, the red Go flash and how the north-east
// corner follows the north-west one. Animations and timers are stepped by hand.
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/ChannelIndicationToolbarWidget.h"
#include "KRX/TouchScreen/Core/MixChannelIndicationToolbarWidget.h"
#include "KRX/TouchScreen/Forms/NorthEastCornerForm.h"
#include "KRX/TouchScreen/Forms/NorthWestCornerForm.h"
#include "KRX/TouchScreen/Forms/CornerSceneDisplay.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "SceneNamesTestSupport.h"
#include "UnitPanelsTestSupport.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

// Runs the north-west and north-east corner forms against a scene client, a preferences client and
// a published list of names. Tests emit scene changes and Go signals on the client; the north-west
// form starts the slides and the red flash and passes both on to the north-east form through the
// connections made in MakeCorners(). Nothing waits for real time: FinishSlides() jumps animations
// to their end, and timer handlers are called directly. Both forms are given the same scene
// client, so they are destroyed before it.
const QString kLongWords = "Second half of the evening show";
// 52 letters without a space give the splitter no word break, so it has to cut in mid-word.
const QString kNoSpaces = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The scene client and the preferences link to units not built here.
class CornerFormsTest : public cUnitPanelsTest
{
protected:
    void SetUp() override
    {
        cUnitPanelsTest::SetUp();
        mScenes = new cSceneManagerIntermediateClient();
        mPreferences = new cPreferencesManagerClient();
        mNames.mNames = {{1, "Intro"}, {2, kLongWords}, {3, kNoSpaces}, {4, "Encore"}};
        // Published by address: a test that edits mNames changes what the forms read at their next
        // report.
        cSceneListSource::Publish(&mNames);
        // The channel toolbar builds its name and colour popup, whose quick
        // names stay empty here: no quick-name manager answers these tests.
        AllowError("More buttons than quick names");
    }
    void DestroyObjects() override
    {
        // The forms were given pointers to both clients, so they go first. The names are withdrawn
        // next, before the fixture that holds them ends.
        mNorthEast.reset();
        mNorthWest.reset();
        cSceneListSource::Publish(nullptr);
        delete mPreferences;
        delete mScenes;
        // The channel toolbars follow the holder's selection.
        cUIManagerHolder::DeleteInstance();
        cUnitPanelsTest::DestroyObjects();
    }
    // Both corners as the dialog makes and connects them.
    void MakeCorners(eTouchScreenType type)
    {
        // A second call in the same test replaces the pair; the old connections vanish with the
        // old forms.
        mNorthWest = std::make_unique<cNorthWestCornerForm>(type, nullptr, mScenes, mPreferences);
        mNorthEast = std::make_unique<cNorthEastCornerForm>(type, nullptr, mScenes);
        QObject::connect(mNorthWest.get(), &cNorthWestCornerForm::GoTimerStarted, mNorthEast.get(),
                         &cNorthEastCornerForm::GoTimerStarted);
        QObject::connect(mNorthWest.get(), &cNorthWestCornerForm::GoTimerComplete, mNorthEast.get(),
                         &cNorthEastCornerForm::GoTimerComplete);
        QObject::connect(mNorthWest.get(), &cNorthWestCornerForm::StartAnimateSceneIndication, mNorthEast.get(),
                         &cNorthEastCornerForm::AnimateSceneIndication);
    }
    // Each number fills two neighbouring arguments, so these tests do not tell the two apart.
    // Processing events then delivers whatever the signal queued.
    void ScenesChange(UWORD current, UWORD go)
    {
        emit mScenes->SceneIndexesChanged(current, current, go, go);
        QCoreApplication::processEvents();
    }
    // Runs the running slides of both corners to their end.
    void FinishSlides()
    {
        // Reaching its duration makes Qt stop a running animation and emit finished(), so the
        // forms' own end-of-slide code runs. A corner that is not sliding returns null and is
        // skipped. North-east goes first and is therefore at rest when the end of the north-west
        // slide releases a waiting Go.
        if (QPropertyAnimation* slide = mNorthEast->GetAnimation())
            slide->setCurrentTime(slide->duration());
        if (QPropertyAnimation* slide = mNorthWest->GetAnimation())
            slide->setCurrentTime(slide->duration());
        QCoreApplication::processEvents();
    }
    static const cProjectFontManager& Fonts() { return *cProjectFontManager::Instance(); }
    // Both lines of the name have to be red for this to hold, so a flash that misses the second
    // line is noticed.
    bool NorthWestRed() const
    {
        return mNorthWest->GetCurrentLabel()->GetFontStyle() == Fonts().mStyleArial12Bold_FF0000 &&
               mNorthWest->GetCurrentLine2()->GetFontStyle() == Fonts().mStyleArial12Bold_FF0000;
    }
    bool NorthEastRed() const
    {
        return mNorthEast->GetNextLabel()->GetFontStyle() == Fonts().mStyleArial12Bold_FF0000 &&
               mNorthEast->GetNextLine2()->GetFontStyle() == Fonts().mStyleArial12Bold_FF0000;
    }

    // Plain pointers deleted by hand, because both have to go after the forms and before the base
    // class's teardown.
    cSceneManagerIntermediateClient* mScenes = nullptr;
    cPreferencesManagerClient* mPreferences = nullptr;
    cTestSceneNames mNames;
    std::unique_ptr<cNorthWestCornerForm> mNorthWest;
    std::unique_ptr<cNorthEastCornerForm> mNorthEast;
};

TEST_F(CornerFormsTest, NameSplitsAtTheLastFittingSpaceOrMidWordAndCutsLineTwo)
{
    // Measures with the style the north-west name has at rest, so the widths match what the label
    // draws.
    const QFontMetrics metrics(Fonts().mStyleArial12Bold_F9ED32.mFont->mQFont);
    struct sCase {
        const char* what;
        QString name;
        int secondWidth;
    };
    // The first line is 110 wide in every case, the width of the real label. Only the last case
    // narrows the second line, to 30, which leaves too little room for the rest of its words.
    const sCase cases[] = {
        {"fits", "Intro", 110},
        {"words", kLongWords, 110},
        {"no spaces", kNoSpaces, 110},
        {"line two squeezed", kLongWords + " and more words", 30},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        const sSceneNameLines lines = SplitSceneName(c.name, metrics, 110, c.secondWidth);
        EXPECT_LE(metrics.horizontalAdvance(lines.mFirst), 110);
        // Two lines are used exactly when the whole name is wider than 110; a width of 110 still
        // counts as fitting.
        EXPECT_EQ(lines.mTwoLines, metrics.horizontalAdvance(c.name) > 110);
        if (!lines.mTwoLines) {
            EXPECT_EQ(lines.mFirst, c.name);
            EXPECT_TRUE(lines.mSecond.isEmpty());
            continue;
        }
        // The checks below index into the name by the length of the first line, so they need it to
        // be a true prefix.
        ASSERT_TRUE(c.name.startsWith(lines.mFirst));
        // The space at the break belongs to neither line, so it is trimmed off before the second
        // line is compared.
        const QString rest = c.name.mid(lines.mFirst.length()).trimmed();
        // The character after the first line must be the space itself. If the first line were
        // "Second half of", 14 characters, index 14 would hold that space.
        if (c.name.contains(' '))
            EXPECT_EQ(c.name.at(lines.mFirst.length()), QChar(' '));
        if (metrics.horizontalAdvance(rest) <= c.secondWidth) {
            EXPECT_EQ(lines.mSecond, rest);
        } else {
            EXPECT_TRUE(lines.mSecond.endsWith("..."));
            // Without its three dots the second line must be the start of the remaining text:
            // "eve..." would stand for a rest beginning with "eve".
            EXPECT_TRUE(rest.startsWith(lines.mSecond.chopped(3)));
            EXPECT_GE(lines.mSecond.length(), kSceneNameShortestSecondLine);
            // Cut no further than needed: fits, or stopped at the shortest.
            EXPECT_TRUE(metrics.horizontalAdvance(lines.mSecond) <= c.secondWidth ||
                        lines.mSecond.length() == kSceneNameShortestSecondLine);
        }
    }
    // A single character too wide is never cut to nothing.
    EXPECT_EQ(SplitSceneName("W", metrics, 1, 1).mFirst, "W");
    // A name exactly as wide as the first line fits on it.
    const sSceneNameLines exact = SplitSceneName("Intro", metrics, metrics.horizontalAdvance("Intro"), 110);
    EXPECT_FALSE(exact.mTwoLines);
    EXPECT_EQ(exact.mFirst, "Intro");
}

TEST_F(CornerFormsTest, OneLineNamesSitLowerThanTwoLineNames)
{
    MakeCorners(eTouchScreenSettings);
    cTextDisplay* title = mNorthWest->GetCurrentTitle();
    cTextDisplay* label = mNorthWest->GetCurrentLabel();
    EXPECT_EQ(label->width(), 110);
    ScenesChange(1, 4);
    EXPECT_EQ(label->GetText(), "Intro");
    EXPECT_EQ(title->y(), 9);
    EXPECT_EQ(label->y(), 28);
    EXPECT_EQ(mNorthWest->GetCurrentLine2()->GetText(), "");
    ScenesChange(2, 4);
    // A second line needs room, so the title moves up from 9 to 3 and the name from 28 to 18.
    EXPECT_EQ(title->y(), 3);
    EXPECT_EQ(label->y(), 18);
    // The added space shows that the break fell between words and that the label does not hold the
    // whole name.
    EXPECT_TRUE(kLongWords.startsWith(label->GetText() + " "));
    EXPECT_FALSE(mNorthWest->GetCurrentLine2()->GetText().isEmpty());
    EXPECT_EQ(mNorthEast->GetNextLabel()->GetText(), "Encore");

    // A header edit of the shown scene shows the new name; of another, nothing.
    mNames.mNames[2] = "Interval";
    mNames.mNames[4] = "Bows";
    // Both names have changed in the source, but only scene 2 is reported. The north-east corner
    // keeps "Encore" until scene 4 is reported too.
    emit mScenes->SceneHeaderChanged(UWORD(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(label->GetText(), "Interval");
    EXPECT_EQ(title->y(), 9);
    EXPECT_EQ(mNorthEast->GetNextLabel()->GetText(), "Encore");
    emit mScenes->SceneHeaderChanged(UWORD(4));
    QCoreApplication::processEvents();
    EXPECT_EQ(mNorthEast->GetNextLabel()->GetText(), "Bows");
}

// The last scene has its name; a number one past it is no scene and has an
// empty name, whatever a source would answer for it.
TEST_F(CornerFormsTest, TheLastSceneIsNamedAndOnePastItIsNoScene)
{
    mNames.mNames[499] = "Finale";
    // The source does hold an entry for 500, so the empty name must come from a range check and
    // not from a failed lookup.
    mNames.mNames[500] = "Not a scene";
    MakeCorners(eTouchScreenSettings);
    ScenesChange(499, 500);
    EXPECT_EQ(mNorthWest->GetCurrentLabel()->GetText(), "Finale");
    EXPECT_EQ(mNorthEast->GetNextLabel()->GetText(), "");
    // Swapping the numbers shows each corner both cases, and makes the north-west one clear the
    // "Finale" it was showing.
    ScenesChange(500, 499);
    EXPECT_EQ(mNorthWest->GetCurrentLabel()->GetText(), "");
    EXPECT_EQ(mNorthWest->GetCurrentLine2()->GetText(), "");
    EXPECT_EQ(mNorthEast->GetNextLabel()->GetText(), "Finale");
}

TEST_F(CornerFormsTest, UnifiedPanelsSlideDownOnAChangeStayAndSlideBackUp)
{
    MakeCorners(eTouchScreenUnified);
    cStyledPanel* current = mNorthWest->GetCurrentPanel();
    cStyledPanel* next = mNorthEast->GetNextPanel();
    // Until a first report the panel is hidden as well as parked 55 above its place.
    EXPECT_TRUE(current->isHidden());
    EXPECT_EQ(current->pos(), QPoint(0, -55));
    EXPECT_EQ(next->pos(), QPoint(0, -55));
    ASSERT_NE(mNorthWest->GetChannelToolbar(), nullptr);
    ASSERT_NE(mNorthEast->GetMixToolbar(), nullptr);
    QSignalSpy slides(mNorthWest.get(), &cNorthWestCornerForm::StartAnimateSceneIndication);

    ScenesChange(1, 4);
    ASSERT_EQ(slides.count(), 1);
    // True means down, the same flag that AnimateSceneIndication() takes. Taking the entry out
    // empties the spy, so the later count of 0 proves that no new slide began.
    EXPECT_TRUE(slides.takeFirst().at(0).toBool());
    QPropertyAnimation* slide = mNorthWest->GetAnimation();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->targetObject(), current);
    EXPECT_EQ(slide->duration(), 400);
    EXPECT_EQ(slide->endValue().toPoint(), QPoint(0, 0));
    EXPECT_FALSE(current->isHidden());
    // This corner's slide was started by the north-west form's signal, through the connection from
    // MakeCorners().
    ASSERT_NE(mNorthEast->GetAnimation(), nullptr);
    // The timer for hiding the panels is already running while they are still on their way down.
    EXPECT_TRUE(mNorthWest->GetIndicationTimer().isActive());
    EXPECT_EQ(mNorthWest->GetIndicationTimer().interval(), 2500);

    // Halfway through the 400 ms only the range is checked, not a position, so the easing curve
    // may change.
    slide->setCurrentTime(200);
    EXPECT_LT(current->y(), 0);
    EXPECT_GT(current->y(), -55);
    FinishSlides();
    // A finished slide is forgotten: a null animation is how the tests tell that a corner is at
    // rest.
    EXPECT_EQ(mNorthWest->GetAnimation(), nullptr);
    EXPECT_EQ(current->pos(), QPoint(0, 0));
    EXPECT_EQ(next->pos(), QPoint(0, 0));

    // The same numbers again: no slide.
    ScenesChange(1, 4);
    EXPECT_EQ(slides.count(), 0);
    EXPECT_EQ(mNorthWest->GetAnimation(), nullptr);

    // The indication's time is up: both slide back up and stay visible above.
    mNorthWest->HideSceneIndication();
    EXPECT_FALSE(mNorthWest->GetIndicationTimer().isActive());
    FinishSlides();
    EXPECT_EQ(current->pos(), QPoint(0, -55));
    EXPECT_EQ(next->pos(), QPoint(0, -55));
    EXPECT_FALSE(current->isHidden());

    // A new next scene alone is a change too: the current panel slides down.
    slides.clear();
    ScenesChange(1, 6);
    ASSERT_EQ(slides.count(), 1);
    EXPECT_TRUE(slides.takeFirst().at(0).toBool());
    FinishSlides();
    EXPECT_EQ(current->pos(), QPoint(0, 0));
}

TEST_F(CornerFormsTest, GoWhileHiddenSlidesFirstThenFlashesRedForItsTime)
{
    MakeCorners(eTouchScreenUnified);
    // Brings the panels down and back up again, so that the Go below meets them parked out of
    // sight and at rest.
    ScenesChange(1, 4);
    FinishSlides();
    mNorthWest->HideSceneIndication();
    FinishSlides();
    QSignalSpy started(mNorthWest.get(), &cNorthWestCornerForm::GoTimerStarted);
    QSignalSpy complete(mNorthWest.get(), &cNorthWestCornerForm::GoTimerComplete);

    emit mScenes->GoPerformedSignal();
    QCoreApplication::processEvents();
    ASSERT_NE(mNorthWest->GetAnimation(), nullptr);
    // The Go is only remembered while the panel comes down; flashing now would spend part of the
    // red time out of view.
    EXPECT_TRUE(mNorthWest->IsGoPending());
    EXPECT_FALSE(NorthWestRed());
    EXPECT_EQ(started.count(), 0);

    // The end of the slide releases the waiting Go: the north-west name turns red, its timer
    // starts, and GoTimerStarted carries the flash to the north-east corner.
    FinishSlides();
    EXPECT_EQ(mNorthWest->GetCurrentPanel()->pos(), QPoint(0, 0));
    EXPECT_FALSE(mNorthWest->IsGoPending());
    EXPECT_TRUE(NorthWestRed());
    EXPECT_TRUE(NorthEastRed());
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(mNorthWest->GetGoTimer().isActive());
    EXPECT_EQ(mNorthWest->GetGoTimer().interval(), 500);

    // QTimer's timeout signal is private and cannot be emitted from outside, so it is invoked by
    // name. The connected handlers run at once instead of after 500 ms.
    QMetaObject::invokeMethod(&mNorthWest->GetGoTimer(), "timeout");
    EXPECT_EQ(complete.count(), 1);
    EXPECT_FALSE(NorthWestRed());
    // Each corner returns to its own resting colour, so the two styles differ.
    EXPECT_EQ(mNorthWest->GetCurrentLabel()->GetFontStyle(), Fonts().mStyleArial12Bold_F9ED32);
    EXPECT_EQ(mNorthEast->GetNextLabel()->GetFontStyle(), Fonts().mStyleArial12Bold_39B54A);
}

TEST_F(CornerFormsTest, GoWhileShownFlashesAtOnceAndAGoDuringASlideWaitsForItsEnd)
{
    MakeCorners(eTouchScreenUnified);
    ScenesChange(1, 4);
    // During the slide down.
    mNorthWest->SceneGoButtonPressed();
    EXPECT_TRUE(mNorthWest->IsGoPending());
    EXPECT_FALSE(NorthWestRed());
    FinishSlides();
    EXPECT_TRUE(NorthWestRed());
    // Ends the first flash, so the red checked below can only come from the second press.
    mNorthWest->GoTimeout();

    // Shown: at once, and the indication's time starts again.
    mNorthWest->SceneGoButtonPressed();
    EXPECT_TRUE(NorthWestRed());
    EXPECT_EQ(mNorthWest->GetAnimation(), nullptr);
    EXPECT_TRUE(mNorthWest->GetIndicationTimer().isActive());
}

TEST_F(CornerFormsTest, SuppressedByTheScenesScreenNothingSlides)
{
    MakeCorners(eTouchScreenUnified);
    // Suppression stops the slide but not the report: the panel stays hidden while its label still
    // takes the new name, ready for when it is shown.
    mNorthWest->mSuppressed = true;
    ScenesChange(1, 4);
    EXPECT_EQ(mNorthWest->GetAnimation(), nullptr);
    EXPECT_TRUE(mNorthWest->GetCurrentPanel()->isHidden());
    EXPECT_EQ(mNorthWest->GetCurrentLabel()->GetText(), "Intro");
}

// At rest the corners draw nothing: no timer of theirs runs to redraw them,
// on any screen type, nor once a slide is over.
TEST_F(CornerFormsTest, AtRestNoTimerOfTheCornersRuns)
{
    for (eTouchScreenType type : {eTouchScreenUnified, eTouchScreenSettings, eTouchScreenProcessing}) {
        SCOPED_TRACE(int(type));
        MakeCorners(type);
        // The casts give the list one element type. The search covers timers anywhere below each
        // corner, and the indication timer is asked directly as well.
        for (QWidget* corner : {static_cast<QWidget*>(mNorthWest.get()), static_cast<QWidget*>(mNorthEast.get())})
            for (const QTimer* timer : corner->findChildren<QTimer*>())
                EXPECT_FALSE(timer->isActive()) << corner->metaObject()->className() << " " << timer->interval();
        EXPECT_FALSE(mNorthWest->GetIndicationTimer().isActive());
        // Removes this pair before the next type is built, so two pairs never exist together.
        mNorthWest.reset();
        mNorthEast.reset();
    }
}

TEST_F(CornerFormsTest, ScreenTypesBuildTheirOwnParts)
{
    MakeCorners(eTouchScreenProcessing);
    EXPECT_NE(mNorthWest->GetChannelToolbar(), nullptr);
    // Parts that a screen type does not use are never built: the getter returns null, not a hidden
    // panel, so callers have to test it.
    EXPECT_EQ(mNorthWest->GetCurrentPanel(), nullptr);
    EXPECT_EQ(mNorthEast->GetNextPanel(), nullptr);
    EXPECT_NE(mNorthWest->GetPermissionPopup(), nullptr);
    // No panel: a Go does nothing.
    emit mScenes->GoPerformedSignal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(mNorthWest->GetGoTimer().isActive());

    MakeCorners(eTouchScreenExternal);
    EXPECT_EQ(mNorthWest->GetChannelToolbar(), nullptr);
    EXPECT_EQ(mNorthEast->GetMixToolbar(), nullptr);
    // On this screen type the panel stands in place from the start and is visible, unlike the
    // unified one, which waits at -55.
    EXPECT_EQ(mNorthWest->GetCurrentPanel()->pos(), QPoint(0, 0));
    EXPECT_FALSE(mNorthWest->GetCurrentPanel()->isHidden());
    EXPECT_TRUE(mNorthWest->GetLastPanel()->isHidden());
    EXPECT_FALSE(mNorthEast->GetNextPanel()->isHidden());
    // The preference picks the panel on these screens.
    mNorthWest->SceneDisplayLastRecalledChange(true);
    // The current and last panels take turns: the preference hides one and shows the other.
    EXPECT_TRUE(mNorthWest->GetCurrentPanel()->isHidden());
    EXPECT_FALSE(mNorthWest->GetLastPanel()->isHidden());

    ExpectError("Unhandled TouchScreenAppType: 7");
    // A value outside the known types must still give a usable form: it reports the type, and the
    // panel and toolbar getters return null.
    cNorthWestCornerForm odd(eTouchScreenType(7), nullptr, mScenes, mPreferences);
    EXPECT_EQ(odd.GetCurrentPanel(), nullptr);
    EXPECT_EQ(odd.GetChannelToolbar(), nullptr);
}

TEST_F(CornerFormsTest, NorthEastShowsEveryReportAndStartsOneSlideAtATime)
{
    MakeCorners(eTouchScreenUnified);
    ScenesChange(1, 4);
    EXPECT_EQ(mNorthEast->GetNextLabel()->GetText(), "Encore");
    // The scene numbers stay the same and only the name differs. The north-east corner reads the
    // name again at every report, even one that starts no slide.
    mNames.mNames[4] = "Curtain";
    ScenesChange(1, 4);
    EXPECT_EQ(mNorthEast->GetNextLabel()->GetText(), "Curtain");

    QPropertyAnimation* slide = mNorthEast->GetAnimation();
    ASSERT_NE(slide, nullptr);
    // A request to slide up during the slide down is ignored: the same animation keeps running and
    // still ends at (0, 0).
    mNorthEast->AnimateSceneIndication(false);
    EXPECT_EQ(mNorthEast->GetAnimation(), slide);
    EXPECT_EQ(slide->endValue().toPoint(), QPoint(0, 0));
}

} // namespace
