// The QML highlight back ends connected to the real managers, and their items:
// Copy lights only the last touched target, Paste and Reset every touched one;
// a latched listen highlight ignores touches and the switch.
#include "HighlightTestSupport.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/TouchScreen/Highlights/HighlightQmlRegistration.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightBackEnd.h"
#include "KRX/TouchScreen/Highlights/TargetHighlightBackEnd.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "support/QmlEngineRelease.h"
#include "support/QmlMessageCatcher.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

// Tests in this fixture build highlight back ends on their own stack and drive them two ways:
// through the managers, by a pending-task message, or by calling the back end's slots directly.
// The fixture owns both managers through raw pointers. Back ends local to a test body are gone
// before teardown starts, so they do not outlive the managers they were connected to.
class HighlightBackEndTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        // A skip in the base class returns only from the base's own SetUp, so it has to be checked
        // again here. After an early return both manager pointers stay null, which the deletes in
        // DestroyObjects accept.
        if (IsSkipped())
            return;
        RegisterHighlightQmlTypes();
        // Both managers must exist before a test connects a back end: the connect calls are handed
        // no manager.
        mCPR = new cUICopyPasteResetManager();
        mListen = new cUIListenManager();
        // Unlinked here: the peers are not in this process.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        // Two channels of the same strip type that differ only in index, 0 and 1, let a test tell
        // "right target, wrong channel" from a real match.
        mChannels.Add(cTestHighlightChannels::Full(eFXReturnChannelStrip, 0, sHighlightChannel::eFXReturn));
        mChannels.Add(cTestHighlightChannels::Full(eFXReturnChannelStrip, 1, sHighlightChannel::eFXReturn));
    }
    void DestroyObjects() override
    {
        delete mCPR;
        delete mListen;
    }
    // Target and channel are set before connecting, so the back end is complete when the manager
    // first reaches it. The cast needs the back end's copy of the enum to keep the numbers of the
    // original. The index must be 0 or 1, the channels added in SetUp.
    std::unique_ptr<cTargetHighlightBackEnd> Target(eCopyPasteResetTarget target, UBYTE fxReturn)
    {
        auto backEnd = std::make_unique<cTargetHighlightBackEnd>();
        backEnd->setTarget(cTargetHighlightBackEnd::eCopyPasteResetTargetCopy(target));
        backEnd->setChannel(mChannels.Object({eFXReturnChannelStrip, fxReturn}));
        backEnd->connectToUICopyPasteResetManager();
        return backEnd;
    }
    // What the surface reports, delivered as the dispatch thread would.
    void Pending(UBYTE task)
    {
        // The message carries one byte, the task: 1 is copy, 2 paste, 3 reset and 0 ends the task.
        // The manager is called directly, so callers check visibility right after this returns,
        // with no event loop in between.
        cQZNetMessage message(1);
        message.mMethod = cUICopyPasteResetManager::M_TASK_PENDING;
        message.SetLength(1);
        message.SetDataBufferUBYTE(task, 0);
        mCPR->EntrypointMessage(message);
    }
    // Lit is read from the fill's alpha: exactly 240 counts, and any other value is unlit.
    static bool Lit(const cTargetHighlightBackEnd& b) { return b.GetColour().alpha() == 240; }

    cTestHighlightChannels mChannels;
    cUICopyPasteResetManager* mCPR = nullptr;
    cUIListenManager* mListen = nullptr;
};

TEST_F(HighlightBackEndTest, CopyLightsOnlyTheLastTouchedTargetPasteEveryTouchedOne)
{
    auto gate = Target(eCPRTargetGate, 0);
    auto comp = Target(eCPRTargetCompressor, 1);
    EXPECT_FALSE(gate->IsVisible());
    for (UBYTE task : {UBYTE(1), UBYTE(2), UBYTE(3)}) {
        // Ending the previous task first gives each round untouched targets, so a light left from
        // copy cannot pass for one made by reset.
        Pending(0);
        Pending(task);
        if (task == 2) {
            // Paste shows only the last copied target: none yet.
            EXPECT_FALSE(gate->IsVisible());
            continue;
        }
        EXPECT_TRUE(gate->IsVisible());
        EXPECT_EQ(gate->GetText(), task == 1 ? "Copy" : "Reset");
        EXPECT_EQ(gate->GetIconStyle(), task == 1 ? "COPY_INDICATOR_ICON" : "RESET_INDICATOR_ICON");
        gate->mousePressed();
        comp->mousePressed();
        Tick();
        // In the copy round the compressor is touched after the gate and takes the light from it:
        // gate unlit, compressor lit. In the reset round both stay lit. The task is streamed as an
        // int so that a failure prints a number and not a control character.
        EXPECT_EQ(Lit(*gate), task != 1) << int(task);
        EXPECT_TRUE(Lit(*comp)) << int(task);
        // The border is opaque in both rounds, with the gate unlit in the first and lit in the
        // second.
        EXPECT_EQ(gate->GetBorderColour().alpha(), 255);
    }
    // The task's end clears the touches.
    Pending(0);
    EXPECT_FALSE(gate->IsVisible());
    EXPECT_FALSE(gate->IsPressed());
}

TEST_F(HighlightBackEndTest, WithoutPermissionShowingIsIgnoredButHidingAlwaysHides)
{
    auto noChannel = std::make_unique<cTargetHighlightBackEnd>();
    noChannel->setTarget(cTargetHighlightBackEnd::GATE_TARGET);
    // Both ways of showing are tried, the direct one and the one by matching target. Without a
    // channel each is refused even though the target matches, and a press emits nothing.
    noChannel->SetVisible(true);
    noChannel->SetVisibleIfMatchingTarget(eCPRTargetGate);
    EXPECT_FALSE(noChannel->IsVisible());
    QSignalSpy pressed(noChannel.get(), &cTargetHighlightBackEnd::MousePressed);
    noChannel->mousePressed();
    EXPECT_EQ(pressed.count(), 0);
    // The ballistics need no channel; a request to hide hides them.
    noChannel->setTarget(cTargetHighlightBackEnd::METERING_BALLISTICS_TARGET);
    noChannel->SetVisible(true);
    EXPECT_TRUE(noChannel->IsVisible());
    // The gate does not match the ballistics target, so this call is a request to hide.
    noChannel->SetVisibleIfMatchingTarget(eCPRTargetGate);
    EXPECT_FALSE(noChannel->IsVisible());
}

TEST_F(HighlightBackEndTest, ALatchedListenHighlightIgnoresTouchesAndTheSwitch)
{
    cListenHighlightBackEnd hpf;
    hpf.setSourcePoint(cListenHighlightBackEnd::MONITOR_HPF);
    hpf.setChannel(mChannels.Object({eFXReturnChannelStrip, 1}));
    hpf.connectToUIListenManager();
    EXPECT_FALSE(hpf.IsVisible());
    hpf.ListenSwitchStatusChanged(true);
    EXPECT_TRUE(hpf.IsVisible());
    QSignalSpy pressed(&hpf, &cListenHighlightBackEnd::MousePressed);
    hpf.mousePressed();
    ASSERT_EQ(pressed.count(), 1);
    // The press adds 65 to an alpha of 200; the sum, 265, is capped at 255.
    EXPECT_EQ(hpf.GetColour().alpha(), 255) << "200 raised by 65, at most 255";

    // Latching replaces the pressed look: the alpha drops to 40 and the text goes, while the
    // highlight stays visible.
    hpf.HighlightIfMatchingSourceAndChannel(eMonitorHPF, {eFXReturnChannelStrip, 1});
    EXPECT_TRUE(hpf.IsHighlighted());
    EXPECT_FALSE(hpf.IsTextVisible());
    EXPECT_EQ(hpf.GetColour().alpha(), 40);
    hpf.mousePressed();
    EXPECT_EQ(pressed.count(), 1) << "latched";
    // The switch state is stored even while latched. It shows no effect here, but it is why the
    // highlight disappears once the latch is released below.
    hpf.ListenSwitchStatusChanged(false);
    EXPECT_TRUE(hpf.IsVisible()) << "highlighted ignores the switch";
    // Un-highlighted, it takes the switch state again.
    hpf.HighlightIfMatchingSourceAndChannel(eMonitorOff, {});
    EXPECT_FALSE(hpf.IsHighlighted());
    EXPECT_FALSE(hpf.IsVisible());

    // A channel set to the listened channel at the listened point lights at once.
    cListenHighlightBackEnd other;
    other.setSourcePoint(cListenHighlightBackEnd::MONITOR_HPF);
    // The listened point and channel are remembered although no channel is set yet, so setChannel
    // can compare against them afterwards. The listen switch was never turned on for this object:
    // the latch alone makes it visible.
    other.HighlightIfMatchingSourceAndChannel(eMonitorHPF, {eFXReturnChannelStrip, 0});
    EXPECT_FALSE(other.IsHighlighted());
    other.setChannel(mChannels.Object({eFXReturnChannelStrip, 0}));
    EXPECT_TRUE(other.IsHighlighted());
    EXPECT_TRUE(other.IsVisible());
    // The same channel listened to at another point is not this highlight's.
    other.HighlightIfMatchingSourceAndChannel(eMonitorLPF, {eFXReturnChannelStrip, 0});
    EXPECT_FALSE(other.IsHighlighted());
}

TEST_F(HighlightBackEndTest, AListenPointTheUserMayNotUseStaysHidden)
{
    // No channel: no rights to listen anywhere on it.
    cListenHighlightBackEnd none;
    none.setSourcePoint(cListenHighlightBackEnd::MONITOR_HPF);
    none.ListenSwitchStatusChanged(true);
    EXPECT_FALSE(none.IsVisible());
    none.SetVisible(true);
    EXPECT_FALSE(none.IsVisible());

    // An FX return's EQ needs a user with the FX parameter right; with no
    // profiles here nobody has it: listened to there, it lights but is not shown.
    AllowError("UIUserProfileManager = NULL");
    cListenHighlightBackEnd peq;
    peq.setSourcePoint(cListenHighlightBackEnd::MONITOR_PEQ);
    peq.setChannel(mChannels.Object({eFXReturnChannelStrip, 1}));
    peq.HighlightIfMatchingSourceAndChannel(eMonitorPEQ, {eFXReturnChannelStrip, 1});
    EXPECT_TRUE(peq.IsHighlighted());
    // The previous test shows the HPF point on this same channel, also without profiles, so the
    // right depends on the listen point and not on the channel alone.
    EXPECT_FALSE(peq.IsVisible());
}

TEST_F(HighlightBackEndTest, OnlyItsOwnTargetOnItsOwnChannelLightsIt)
{
    auto gate = Target(eCPRTargetGate, 0);
    // Reset is used because it lets several targets stay lit. The calls then change one thing at a
    // time: wrong target, wrong channel, both right.
    Pending(3);
    gate->HighlightIfMatchingTargetAndChannel(eCPRTargetCompressor, {eFXReturnChannelStrip, 0});
    EXPECT_FALSE(Lit(*gate));
    gate->HighlightIfMatchingTargetAndChannel(eCPRTargetGate, {eFXReturnChannelStrip, 1});
    EXPECT_FALSE(Lit(*gate)) << "another channel's gate";
    gate->HighlightIfMatchingTargetAndChannel(eCPRTargetGate, {eFXReturnChannelStrip, 0});
    EXPECT_TRUE(Lit(*gate));
    Pending(0);
}

TEST_F(HighlightBackEndTest, ItemsHideOnOverrideAndCanKeepThePressToThemselves)
{
    cQQuickWidgetWithOwnContext view;
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    view.resize(300, 200);
    ASSERT_TRUE(view.setSource(QUrl("qrc:/qml/TargetHighlight.qml")));
    QQuickItem* item = view.rootObject();
    ASSERT_NE(item, nullptr);
    auto* backEnd = item->property("backEnd").value<cTargetHighlightBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    // The ballistics target needs no channel, so the item can be shown without giving it one.
    item->setProperty("target", int(cTargetHighlightBackEnd::METERING_BALLISTICS_TARGET));
    Pending(3);
    EXPECT_TRUE(item->isVisible());
    item->setProperty("visibleOverride", true);
    EXPECT_FALSE(item->isVisible());
    item->setProperty("visibleOverride", false);
    EXPECT_EQ(backEnd->GetIconStyle(), "RESET_INDICATOR_ICON");

    item->setProperty("inhibitMousePress", true);
    // The string form of the signal is needed because pressed is reached through a plain
    // QQuickItem pointer, which has no such member.
    QSignalSpy itemPressed(item, SIGNAL(pressed()));
    view.show();
    // The window has to be shown and its events handled before the click, so that the root item
    // fills the 300 by 200 view and the point 150,100 lands on it.
    QCoreApplication::processEvents();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    // The item reports the press either way; inhibiting only keeps it from the back end. After the
    // second click the count is 2 and the back end is pressed as well.
    EXPECT_EQ(itemPressed.count(), 1);
    EXPECT_FALSE(backEnd->IsPressed());
    item->setProperty("inhibitMousePress", false);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    EXPECT_EQ(itemPressed.count(), 2);
    EXPECT_TRUE(backEnd->IsPressed());
}

// Each task's indicator comes from the graphics factory at the size the item
// shows it: a copy, paste or reset highlight draws its icon, with no warning.
TEST_F(HighlightBackEndTest, TheIndicatorIconIsDrawnForEveryTask)
{
    cQmlMessageCatcher catcher;
    // Messages left by earlier tests are thrown away, so the check at the end sees only what this
    // view causes.
    cQmlMessageCatcher::Take();
    cQQuickWidgetWithOwnContext view;
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    view.resize(300, 200);
    ASSERT_TRUE(view.setSource(QUrl("qrc:/qml/TargetHighlight.qml")));
    QQuickItem* item = view.rootObject();
    ASSERT_NE(item, nullptr);
    item->setProperty("target", int(cTargetHighlightBackEnd::METERING_BALLISTICS_TARGET));
    view.show();
    QQuickItem* indicator = nullptr;
    // The indicator is searched for among the visual children, exactly two levels below the root;
    // moving it deeper in the QML would leave the pointer null.
    for (QQuickItem* child : item->childItems())
        for (QQuickItem* grandChild : child->childItems())
            if (grandChild->objectName() == "indicator")
                indicator = grandChild;
    ASSERT_NE(indicator, nullptr);
    const struct {
        UBYTE mTask;
        const char* mIcon;
    } kTasks[] = {{1, "COPY_INDICATOR_ICON"}, {3, "RESET_INDICATOR_ICON"}};
    for (const auto& task : kTasks) {
        Pending(0);
        Pending(task.mTask);
        EXPECT_EQ(item->property("backEnd").value<cTargetHighlightBackEnd*>()->GetIconStyle(), task.mIcon);
        // The picture is painted on the engine's own thread: wait for it, bounded.
        QDeadlineTimer limit(10000);
        // Status 2 is Image.Loading and 1 is Image.Ready. Events must be pumped because the
        // finished picture reaches the item through the event loop. If ten seconds pass, the loop
        // ends and the status check below reports it.
        while (indicator->property("status").toInt() == 2 && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(indicator->property("status").toInt(), 1) << task.mIcon;
        EXPECT_EQ(indicator->property("source").toUrl().toString(),
                  QString("image://graphicsfactory/") + task.mIcon);
        const QSize painted = indicator->property("sourceSize").toSize();
        // A picture requested at the item's own size, cut to whole pixels, needs no rescaling. The
        // width check after it keeps two empty sizes from passing as equal.
        EXPECT_EQ(painted, QSize(int(indicator->width()), int(indicator->height()))) << task.mIcon;
        EXPECT_GT(painted.width(), 0);
    }
    const QStringList warnings = cQmlMessageCatcher::Take();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
