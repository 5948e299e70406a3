// The copy/paste/reset and listen overlays on their own: which are shown for
// which task, channel and point, what a touch reports, and how a highlighted
// listen overlay behaves.
#include "HighlightTestSupport.h"

#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

class HighlightWidgetTest : public cKeyboardTest
{
protected:
    void SetUp() override
    {
        cKeyboardTest::SetUp();
        if (IsSkipped())
            return;
        RegisterHighlightMetaTypes();
        mForm = std::make_unique<QWidget>();
        mForm->resize(600, 400);
        mForm->show();
        // FX returns and "other" channels need no permission for any target.
        mChannels.Add(cTestHighlightChannels::Full(eFXReturnChannelStrip, 2, sHighlightChannel::eFXReturn));
        sHighlightChannel bare = cTestHighlightChannels::Full(eDCAChannelStrip, 0, sHighlightChannel::eOther);
        bare.mHasGate = bare.mHasHPF = false;
        mChannels.Add(bare);
    }
    void TearDown() override
    {
        mForm.reset();
        cKeyboardTest::TearDown();
    }
    cCPRHighlightWidget* CPR(eCopyPasteResetTarget target)
    {
        auto* overlay = new cCPRHighlightWidget(mForm.get(), target, "Copy", "", QColor(0, 0, 0, 0));
        overlay->resize(300, 200);
        return overlay;
    }
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

    cTestHighlightChannels mChannels;
    std::unique_ptr<QWidget> mForm;
};

TEST_F(HighlightWidgetTest, BallisticsAreHiddenForCopyAndShownForResetWithOrWithoutAChannel)
{
    cCPRHighlightWidget* ballistics = CPR(eCPRTargetMeteringBallistics);
    ballistics->SetChannelLocked(sChannelStripKey());
    ballistics->mCopyDisabled = true;
    ballistics->mPasteDisabled = true;
    for (bool selected : {false, true}) {
        if (selected)
            mChannels.Select({eFXReturnChannelStrip, 2});
        else
            mChannels.SelectNone();
        const std::pair<eCopyPasteResetTask, bool> tasks[] = {
            {eCPRTaskReset, true}, {eCPRTaskCopy, false}, {eCPRTaskPaste, false}, {eCPRTaskReset, true}};
        for (const auto& task : tasks) {
            ballistics->SetVisible(true, task.first);
            EXPECT_EQ(ballistics->isVisible(), task.second) << selected << " task " << int(task.first);
        }
        ballistics->SetVisible(false, eCPRTaskReset);
        EXPECT_FALSE(ballistics->isVisible());
    }
}

TEST_F(HighlightWidgetTest, TargetsFollowTheChannelTheyReferTo)
{
    struct sCase {
        eCopyPasteResetTarget mTarget;
        bool mSelectFX;
        bool mShown;
    };
    const sCase cases[] = {
        // No channel: only the ballistics would show.
        {eCPRTargetGate, false, false},
        {eCPRTargetChannel, false, false},
        {eCPRTargetGate, true, true},
        {eCPRTargetCompressor, true, true},
    };
    for (const sCase& c : cases) {
        if (c.mSelectFX)
            mChannels.Select({eFXReturnChannelStrip, 2});
        else
            mChannels.SelectNone();
        cCPRHighlightWidget* overlay = CPR(c.mTarget);
        overlay->SetVisible(true, eCPRTaskCopy);
        EXPECT_EQ(overlay->isVisible(), c.mShown) << int(c.mTarget);
        QSignalSpy pressed(overlay, &cCPRHighlightWidget::MousePressed);
        Click(overlay);
        EXPECT_EQ(pressed.count(), c.mSelectFX ? 1 : 0) << "a touch without a channel is ignored";
        delete overlay;
    }
    // A target the channel lacks stays hidden; a locked overlay asks for its own channel.
    mChannels.Select({eFXReturnChannelStrip, 2});
    cCPRHighlightWidget* hpf = CPR(eCPRTargetHighPassFilter);
    hpf->SetChannelLocked({eDCAChannelStrip, 0});
    hpf->SetVisible(true, eCPRTaskReset);
    EXPECT_FALSE(hpf->isVisible());
    cCPRHighlightWidget* comp = CPR(eCPRTargetCompressor);
    comp->SetChannelLocked({eDCAChannelStrip, 0});
    comp->SetVisible(true, eCPRTaskReset);
    EXPECT_TRUE(comp->isVisible());
    // Paste shows only the last copied target.
    comp->SetVisibleIfMatchingTarget(eCPRTargetGate);
    EXPECT_FALSE(comp->isVisible());
    comp->SetVisibleIfMatchingTarget(eCPRTargetCompressor);
    EXPECT_TRUE(comp->isVisible());
    // The active target lights on its own channel only.
    comp->UpdateColour(QColor(0, 174, 239, 200));
    comp->HighlightIfMatchingTargetAndChannel(eCPRTargetCompressor, {eFXReturnChannelStrip, 2});
    EXPECT_FALSE(comp->IsHighlighted());
    comp->HighlightIfMatchingTargetAndChannel(eCPRTargetCompressor, {eDCAChannelStrip, 0});
    EXPECT_TRUE(comp->IsHighlighted());
    EXPECT_EQ(comp->GetColour(), QColor(0, 174, 239, 240));

    ExpectError("Unkown eCopyPasteResetTarget type");
    cCPRHighlightWidget* unknown = CPR(eCopyPasteResetTarget(26));
    unknown->SetVisible(true, eCPRTaskReset);
    EXPECT_FALSE(unknown->isVisible());
}

TEST_F(HighlightWidgetTest, ReleaseModeRaisesAlphaAtMost255AndReportsOnRelease)
{
    mChannels.Select({eFXReturnChannelStrip, 2});
    for (const std::pair<int, int>& alpha : {std::pair<int, int>{100, 165}, {200, 255}}) {
        cCPRHighlightWidget* overlay = CPR(eCPRTargetGate);
        overlay->StateChangesOnMouseRelease(true);
        overlay->UpdateColour(QColor(46, 204, 113, alpha.first));
        overlay->show();
        QSignalSpy pressed(overlay, &cCPRHighlightWidget::MousePressed);
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, overlay->rect().center());
        EXPECT_EQ(overlay->GetAlpha(), alpha.second);
        EXPECT_EQ(pressed.count(), 0);
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, overlay->rect().center());
        ASSERT_EQ(pressed.count(), 1);
        EXPECT_EQ(pressed[0][0].value<eCopyPasteResetTarget>(), eCPRTargetGate);
        EXPECT_EQ(pressed[0][1].value<sChannelStripKey>(), sChannelStripKey(eFXReturnChannelStrip, 2));
        delete overlay;
    }
}

TEST_F(HighlightWidgetTest, IgnoringVisibilityKeepsTheOverlayButStillColoursTheActiveTarget)
{
    mChannels.Select({eFXReturnChannelStrip, 2});
    cCPRHighlightWidget* overlay = CPR(eCPRTargetGate);
    overlay->hide();
    overlay->SetIgnoreVisibilityChanges(true);
    overlay->SetVisible(true, eCPRTaskReset);
    overlay->SetVisibleIfMatchingTarget(eCPRTargetGate);
    EXPECT_FALSE(overlay->isVisible());
    overlay->HighlightIfMatchingTargetAndChannel(eCPRTargetGate, {eFXReturnChannelStrip, 2});
    EXPECT_TRUE(overlay->IsHighlighted());
}

TEST_F(HighlightWidgetTest, ListenOverlaysFollowTheSwitchAndTheListenedPoint)
{
    mChannels.Select({eFXReturnChannelStrip, 2});
    auto* gate = new cListenHighlightWidget(mForm.get(), eMonitorGate, "Listen");
    QSignalSpy visible(gate, &cListenHighlightWidget::Visible);
    gate->ListenSwitchStatusChanged(true);
    EXPECT_TRUE(gate->isVisible());
    EXPECT_EQ(visible.count(), 1);

    // The listened point is highlighted: translucent, unlabelled, letting touches through.
    gate->HighlightIfMatchingSourceAndChannel(eMonitorGate, {eFXReturnChannelStrip, 2});
    EXPECT_TRUE(gate->IsHighlighted());
    EXPECT_EQ(gate->GetAlpha(), 40);
    EXPECT_FALSE(gate->IsTextVisible());
    EXPECT_TRUE(gate->testAttribute(Qt::WA_TransparentForMouseEvents));
    gate->ListenSwitchStatusChanged(false);
    gate->ListenSwitchStatusChanged(true);
    EXPECT_TRUE(gate->isVisible()) << "highlighted keeps its visibility";
    // Another point of the same channel un-highlights it.
    gate->HighlightIfMatchingSourceAndChannel(eMonitorComp, {eFXReturnChannelStrip, 2});
    EXPECT_FALSE(gate->IsHighlighted());
    EXPECT_EQ(gate->GetAlpha(), 200);
    EXPECT_FALSE(gate->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Off hides it.
    gate->HighlightIfMatchingSourceAndChannel(eMonitorOff, {});
    EXPECT_FALSE(gate->isVisible());

    // A channel without a gate hides it; back on the FX return it comes back.
    mChannels.Select({eDCAChannelStrip, 0});
    gate->ChannelChanged(nullptr);
    EXPECT_FALSE(gate->isVisible());
    mChannels.Select({eFXReturnChannelStrip, 2});
    gate->ChannelChanged(nullptr);
    EXPECT_TRUE(gate->isVisible());

    QSignalSpy pressed(gate, &cListenHighlightWidget::MousePressed);
    Click(gate);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].value<eMonitorSourcePoint>(), eMonitorGate);
}

// Listen released while the listened block's channel is selected: the
// overlay keeps showing the listened frame there, but another channel then
// selected shows no listen overlay at all (it drew the whole "Listen" prompt
// over that channel's block with listen mode off). Back on the listened
// channel the frame comes back.
TEST_F(HighlightWidgetTest, WithListenOffAnotherChannelShowsNoListenOverlay)
{
    mChannels.Add(cTestHighlightChannels::Full(eFXReturnChannelStrip, 3, sHighlightChannel::eFXReturn));
    mChannels.Select({eFXReturnChannelStrip, 2});
    auto* gate = new cListenHighlightWidget(mForm.get(), eMonitorGate, "Listen");
    gate->ListenSwitchStatusChanged(true);
    gate->HighlightIfMatchingSourceAndChannel(eMonitorGate, {eFXReturnChannelStrip, 2});
    gate->ListenSwitchStatusChanged(false);
    ASSERT_TRUE(gate->isVisible());
    ASSERT_TRUE(gate->IsHighlighted());

    mChannels.Select({eFXReturnChannelStrip, 3});
    gate->ChannelChanged(nullptr);
    EXPECT_FALSE(gate->isVisible()) << "listen mode is off";
    EXPECT_FALSE(gate->IsHighlighted());

    mChannels.Select({eFXReturnChannelStrip, 2});
    gate->ChannelChanged(nullptr);
    EXPECT_TRUE(gate->isVisible());
    EXPECT_TRUE(gate->IsHighlighted());

    // The same when the listen moves elsewhere with the switch off.
    gate->HighlightIfMatchingSourceAndChannel(eMonitorComp, {eFXReturnChannelStrip, 2});
    EXPECT_FALSE(gate->isVisible());
    // Listen on again: the prompt shows on the selected channel.
    gate->ListenSwitchStatusChanged(true);
    EXPECT_TRUE(gate->isVisible());
    EXPECT_FALSE(gate->IsHighlighted());
}

// Each listen point needs its block on the selected channel; an effect's
// point in the listen bus takes every channel overlay off.
TEST_F(HighlightWidgetTest, AListenPointShowsOnlyOnAChannelWithItsBlock)
{
    const struct {
        eMonitorSourcePoint mPoint;
        bool sHighlightChannel::*mBlock;
    } points[] = {
        {eMonitorHPF, &sHighlightChannel::mHasHPF},   {eMonitorLPF, &sHighlightChannel::mHasLPF},
        {eMonitorGate, &sHighlightChannel::mHasGate}, {eMonitorComp, &sHighlightChannel::mHasComp},
        {eMonitorPEQ, &sHighlightChannel::mHasPEQ},
    };
    // Channels of a kind that needs no right to listen.
    mChannels.Add(cTestHighlightChannels::Full(eFXReturnChannelStrip, 9, sHighlightChannel::eOther));
    UBYTE number = 10;
    for (const auto& p : points) {
        SCOPED_TRACE(int(p.mPoint));
        sHighlightChannel without = cTestHighlightChannels::Full(eFXReturnChannelStrip, number, sHighlightChannel::eOther);
        without.*p.mBlock = false;
        mChannels.Add(without);
        auto* overlay = new cListenHighlightWidget(mForm.get(), p.mPoint, "Listen");
        mChannels.Select({eFXReturnChannelStrip, 9});
        overlay->ChannelChanged(nullptr);
        overlay->ListenSwitchStatusChanged(true);
        EXPECT_TRUE(overlay->isVisible());
        mChannels.Select({eFXReturnChannelStrip, number});
        overlay->ChannelChanged(nullptr);
        EXPECT_FALSE(overlay->isVisible());
        ++number;
    }

    mChannels.Select({eFXReturnChannelStrip, 2});
    auto* gate = new cListenHighlightWidget(mForm.get(), eMonitorGate, "Listen");
    gate->ListenSwitchStatusChanged(true);
    gate->HighlightIfMatchingSourceAndChannel(eMonitorGate, {eFXReturnChannelStrip, 2});
    ASSERT_TRUE(gate->IsHighlighted());
    gate->HighlightIfMatchingSourceAndChannel(eMonitorFXPoint1, {eFXReturnChannelStrip, 2});
    EXPECT_FALSE(gate->IsHighlighted());
    EXPECT_FALSE(gate->isVisible());

    // An overlay locked to its channel does not follow the selection.
    auto* locked = new cListenHighlightWidget(mForm.get(), eMonitorGate, "Listen");
    locked->SetChannelLocked({eFXReturnChannelStrip, 2});
    locked->ListenSwitchStatusChanged(true);
    ASSERT_TRUE(locked->isVisible());
    mChannels.Select({eDCAChannelStrip, 0});
    locked->ChannelChanged(nullptr);
    EXPECT_TRUE(locked->isVisible());
}

// Without a selected channel there is nothing to listen to: a touch asks for nothing.
TEST_F(HighlightWidgetTest, AListenTouchReleasedWithoutAChannelAsksForNothing)
{
    mChannels.SelectNone();
    auto* gate = new cListenHighlightWidget(mForm.get(), eMonitorGate, "Listen");
    gate->resize(300, 200);
    gate->StateChangesOnMouseRelease(true);
    gate->show();
    QSignalSpy pressed(gate, &cListenHighlightWidget::MousePressed);
    Click(gate);
    EXPECT_EQ(pressed.count(), 0);
    mChannels.Select({eFXReturnChannelStrip, 2});
    Click(gate);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][1].value<sChannelStripKey>(), sChannelStripKey(eFXReturnChannelStrip, 2));
}

TEST_F(HighlightWidgetTest, TheInsertReturnIsNeverShown)
{
    mChannels.Select({eFXReturnChannelStrip, 2});
    ExpectError("No listen permission for source point 7");
    auto* insert = new cListenHighlightWidget(mForm.get(), eMonitorInsertReturn, "Listen");
    insert->ListenSwitchStatusChanged(true);
    EXPECT_FALSE(insert->isVisible());
}

// The graphs under the overlays carry the fallback style sheet "background-
// color: rgb(50, 250, 50);" and paint every pixel themselves. Over one, an
// overlay without an icon shows the graph through its clear picture: the page
// in Copy mode reads as the same overlay with its icon hidden, and nowhere
// the sheet's green.
TEST_F(HighlightWidgetTest, AnOverlayWithoutAnIconShowsTheGraphUnderIt)
{
    struct sGraph : QWidget {
        sGraph()
        {
            setStyleSheet("background-color: rgb(50, 250, 50);");
            setAttribute(Qt::WA_OpaquePaintEvent);
        }
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(20, 30, 40)); }
    } graph;
    graph.resize(748, 334);
    auto* overlay = new cCPRHighlightWidget(&graph, eCPRTargetPEQ, QString(), QString(), QColor(0, 0, 0, 0));
    overlay->setFixedSize(graph.size());
    overlay->UpdateColour(QColor(46, 204, 113, 100));
    overlay->show();
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    const QImage shown = graph.grab().toImage();
    for (int y = 0; y < shown.height(); y += 3)
        for (int x = 0; x < shown.width(); x += 3)
            ASSERT_NE(shown.pixelColor(x, y), QColor(50, 250, 50)) << x << "," << y;
    overlay->SetIconVisible(false);
    EXPECT_EQ(shown, graph.grab().toImage());
}

} // namespace
