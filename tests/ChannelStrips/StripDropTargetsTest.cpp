// Bank and remote-controller strip targets with the holder's real bank
// switcher manager and remote-controller mirror, dragged through the real
// framework: assignment, swap, move, clear; what each drop tells the
// managers; the remote controller's mix key by source type and mix.
#include "ChannelStripsFixture.h"
#include "DragHarness.h"

#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

namespace {

using sEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;

// Hears every change the bank switcher manager reports.
class cBankListener : public cBankConfigurationChangeListener
{
public:
    // Keeps every call as a list of its own, so a test can tell two calls with one event each from
    // one call with two events.
    void BankConfigurationChanged(QVector<sEvent> events) override { mCalls.append(events); }
    QList<QVector<sEvent>> mCalls;
};

// The listener is a member of the fixture and is known to the manager by pointer, so the fixture
// has to sign it off before the base class takes the managers down.
class StripDropTargetsTest : public cChannelStripsDragTest
{
protected:
    void SetUp() override
    {
        // The base class has to go first, because the next line already uses the holder.
        cChannelStripsDragTest::SetUp();
        mBanks = mHolder->GetUIBankSwitcherManager();
        // A fatal failure in SetUp keeps the test body from running, but the clean-up still
        // happens. That is why DestroyObjects checks the pointer again.
        ASSERT_NE(mBanks, nullptr);
        mBanks->ListenToBankConfigurationChanges(&mListener);
    }
    void DestroyObjects() override
    {
        if (mBanks)
            mBanks->StopListeningToBankConfigurationChanges(&mListener);
        cChannelStripsDragTest::DestroyObjects();
    }
    // Builds a row of targets of either kind; make(s) returns the target for place s. The type
    // must be accepted by the framework both as a receiver and as a source. Events run before the
    // geometry update, so the framework sees targets that are already placed.
    template <class tTarget, class tMake> cLayerWidgetBase* MakeLayer(int strips, int y, tMake make)
    {
        auto* layer = new cLayerWidgetBase(mHarness->Form());
        layer->setGeometry(0, y, 900, 120);
        for (int s = 0; s < strips; ++s) {
            tTarget* target = make(s);
            layer->AddStrip(UBYTE(s), target);
            target->move(s * 50, 0);
            mHarness->Framework().RegisterReceiver(target);
            mHarness->Framework().RegisterSource(target);
        }
        layer->show();
        QApplication::processEvents();
        mHarness->Framework().UpdateReceiverGeometry();
        return layer;
    }
    // Makes one target per key, so the length of the list sets the number of strips. The keys
    // reach only the widgets: a test that also reads the manager has to give it the same
    // assignment itself.
    cLayerWidgetBase* BankLayer(int layer, const QList<sChannelStripKey>& keys)
    {
        return MakeLayer<cChannelStripDropReceiver>(keys.size(), 10 + 130 * layer, [&](int s) {
            return new cChannelStripDropReceiver(eBankMiddle, UBYTE(layer), UBYTE(s), keys[s], 0);
        });
    }
    cChannelStripDragSource* FrameStrip(sChannelStripKey key)
    {
        auto* source = new cChannelStripDragSource(key, 0, mHarness->Form());
        // Each new strip stands 40 pixels to the right of the one before. Strips from earlier
        // cases stay on the form, and without the step they would lie on top of each other.
        source->move(100 + 40 * mFrameStrips++, 550);
        source->show();
        mHarness->Framework().RegisterSource(source);
        return source;
    }
    // Only for layers made by BankLayer; the cast is unchecked, and a remote controller's layer
    // has to be read through Remote.
    static cChannelStripDropReceiver* Bank(cLayerWidgetBase* layer, int strip)
    {
        return static_cast<cChannelStripDropReceiver*>(layer->GetReceiver(UBYTE(strip)));
    }
    static cIPCtlrChannelStripDropReceiver* Remote(cLayerWidgetBase* layer, int strip)
    {
        return static_cast<cIPCtlrChannelStripDropReceiver*>(layer->GetReceiver(UBYTE(strip)));
    }

    cUIBankSwitcherManager* mBanks = nullptr;
    cBankListener mListener;
    // Counts the strips made by FrameStrip during a test and is not reset between the cases of a
    // table.
    int mFrameStrips = 0;
};

TEST_F(StripDropTargetsTest, BankDropsBySourceAndTarget)
{
    // Strips 0-3 of layer 2 of the middle bank: input 1, input 2, empty, empty.
    const QList<sChannelStripKey> start{Key(1, 0), Key(1, 1), {}, {}};
    mBanks->PerformStripAssignTasks({{eBankMiddle, 2, 0, Key(1, 0)}, {eBankMiddle, 2, 1, Key(1, 1)}}, nullptr);
    // Drops the events caused by the set-up itself, so that the lists hold nothing but what a drag
    // reports.
    mListener.mCalls.clear();

    struct sCase {
        const char* what;
        int from;         // a target's strip, or -1 for a frame strip of `key`
        sChannelStripKey key;
        int onto;         // a target's strip, or -1 for nowhere
        QList<sChannelStripKey> after;
        QVector<sEvent> events; // in the order the targets send them, one list each
    };
    // In a swap or a move the picked-up target reports first and the one dropped on second. Moving
    // strip 1 onto the empty strip 2 gives an event that empties strip 1, then one that puts
    // Key(1, 1) on strip 2.
    const sCase cases[] = {
        {"frame strip onto the channel it shows", -1, Key(1, 0), 0, start, {}},
        {"frame strip onto an empty target", -1, Key(4, 1), 3, {Key(1, 0), Key(1, 1), {}, Key(4, 1)},
         {{eBankMiddle, 2, 3, Key(4, 1)}}},
        {"frame strip onto a full target", -1, Key(13, 2), 1, {Key(1, 0), Key(13, 2), {}, {}},
         {{eBankMiddle, 2, 1, Key(13, 2)}}},
        {"target onto another: swap", 0, {}, 1, {Key(1, 1), Key(1, 0), {}, {}},
         {{eBankMiddle, 2, 0, Key(1, 1)}, {eBankMiddle, 2, 1, Key(1, 0)}}},
        {"target onto an empty one: move", 1, {}, 2, {Key(1, 0), {}, Key(1, 1), {}},
         {{eBankMiddle, 2, 1, {}}, {eBankMiddle, 2, 2, Key(1, 1)}}},
        {"target out to nowhere: clear", 0, {}, -1, {{}, Key(1, 1), {}, {}}, {{eBankMiddle, 2, 0, {}}}},
        {"target onto itself", 1, {}, 1, start, {}},
        {"empty target is not dragged", 2, {}, 0, start, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        cLayerWidgetBase* layer = BankLayer(2, start);
        // Puts the manager back to the starting row before each case. The two empty strips are
        // named as well, since an earlier case may have filled them, as the drop onto strip 3
        // does.
        mBanks->PerformStripAssignTasks({{eBankMiddle, 2, 0, Key(1, 0)}, {eBankMiddle, 2, 1, Key(1, 1)},
                                         {eBankMiddle, 2, 2, {}}, {eBankMiddle, 2, 3, {}}},
                                        nullptr);
        mListener.mCalls.clear();
        QWidget* from = c.from < 0 ? static_cast<QWidget*>(FrameStrip(c.key)) : Bank(layer, c.from);
        if (c.onto < 0)
            mHarness->Drag(from, mHarness->Nowhere());
        else
            mHarness->Drag(from, Bank(layer, c.onto));
        // The target's key, the key its tile was given and the manager's assignment are three
        // separate copies, and a drop has to leave all three equal.
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(Bank(layer, s)->GetKey(), c.after[s]) << "strip " << s;
            EXPECT_EQ(Bank(layer, s)->GetTile()->GetGivenKey(), c.after[s]) << "strip " << s;
            EXPECT_EQ(mBanks->GetAssignedChannelStripKey(eBankMiddle, 2, UBYTE(s)), c.after[s]) << "strip " << s;
        }
        // Each target's change is one event of its own to the manager.
        QVector<sEvent> events;
        for (const QVector<sEvent>& call : mListener.mCalls) {
            // Even a swap arrives as two calls with one event each. Joining the lists afterwards
            // keeps the order in which they came.
            EXPECT_EQ(call.size(), 1);
            events += call;
        }
        EXPECT_EQ(events, c.events);
        // No hover marks are left behind.
        for (int s = 0; s < 4; ++s)
            EXPECT_FALSE(Bank(layer, s)->GetHoverOverlay()->isVisible());
        // The framework has to forget the targets before the layer that holds them is deleted, or
        // the next case would look for receivers among destroyed widgets.
        mHarness->Framework().ClearReceivers();
        delete layer;
        Flush();
    }
}

TEST_F(StripDropTargetsTest, ATargetLightsWhileHoveredAndFollowsChangesMadeElsewhere)
{
    cLayerWidgetBase* layer = BankLayer(0, {Key(1, 3), {}});
    cChannelStripDragSource* strip = FrameStrip(Key(1, 7));
    // Leaves the drag in progress over the empty target, because the overlay is to be seen only
    // while something hovers.
    mHarness->Drag(strip, Bank(layer, 1), false);
    cColouredWidget* overlay = Bank(layer, 1)->GetHoverOverlay();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->GetColour(), QColor(255, 0, 0, 130));
    EXPECT_EQ(overlay->size(), Bank(layer, 1)->GetTile()->size());
    // The overlay covers the tile and not the whole target, so it starts 4 pixels in, where the
    // tile does.
    EXPECT_EQ(overlay->pos(), QPoint(4, 0));
    cDragHarness::Send(strip, QEvent::MouseMove, mHarness->Nowhere());
    EXPECT_FALSE(overlay->isVisible());
    cDragHarness::Send(strip, QEvent::MouseButtonRelease, mHarness->Nowhere());
    EXPECT_EQ(Bank(layer, 1)->GetKey(), sChannelStripKey());

    // The event names bank, layer and strip of this very target. It changes the widget only.
    Bank(layer, 0)->BankConfigChanged({eBankMiddle, 0, 0, Key(12, 2)});
    EXPECT_EQ(Bank(layer, 0)->GetKey(), Key(12, 2));
    Bank(layer, 0)->InputOrMixConfigChanged(Key(1, 4));
    EXPECT_EQ(Bank(layer, 0)->GetTile()->GetGivenKey(), Key(1, 4));
    // Changes that come from outside are not reported back to the manager; a target that echoed
    // them would cause a further round of notifications.
    EXPECT_TRUE(mListener.mCalls.isEmpty());
    EXPECT_TRUE(Bank(layer, 0)->IsDraggable());
    // Only a target with a channel can be picked up. The empty one stays a place to drop on.
    EXPECT_FALSE(Bank(layer, 1)->IsDraggable());
    EXPECT_EQ(Bank(layer, 0)->DragThreshold(), 0);
    Flush();
}

TEST_F(StripDropTargetsTest, TheRemoteControllersMixKeyFollowsSourceTypeAndMix)
{
    cIPCtlrUIManager* manager = mHolder->GetIPCtlrUIManager(false);
    ASSERT_NE(manager, nullptr);
    // Needs neither the form nor the framework, since the calculation depends on the source key
    // and the manager's current mix.
    cIPCtlrChannelStripDropReceiver target(0, 0, {}, {}, manager, 0);
    const sChannelStripKey matrix = Key(10, 1), aux = Key(4, 0);
    struct sCase {
        int type;
        sChannelStripKey mixMatrix; // given with a matrix as the mix
        sChannelStripKey mixAux;    // with an aux
        bool error;
    };
    // Types 1 and 12 are sent to an aux but not to a matrix; types 4, 5 and 8 are the reverse.
    // Types 2 and 3 go to both. The rest give an empty key, and only 9 and 17 are reported as
    // errors.
    const sCase cases[] = {
        {1, {}, aux, false},      {12, {}, aux, false},     {2, matrix, aux, false},  {3, matrix, aux, false},
        {4, matrix, {}, false},   {5, matrix, {}, false},   {8, matrix, {}, false},   {9, {}, {}, true},
        {17, {}, {}, true},       {0, {}, {}, false},       {6, {}, {}, false},       {7, {}, {}, false},
        {10, {}, {}, false},      {11, {}, {}, false},      {13, {}, {}, false},      {16, {}, {}, false},
    };
    for (sChannelStripKey mix : {matrix, aux}) {
        manager->SetMixChannelKey(mix);
        Pump();
        ASSERT_EQ(manager->GetMixChannelKey(), mix);
        for (const sCase& c : cases) {
            SCOPED_TRACE(c.type);
            if (c.error)
                ExpectError("Invalid channel type");
            // Groups get the mix whatever it is.
            const sChannelStripKey expected = c.type == 2 || c.type == 3 ? mix : (mix == matrix ? c.mixMatrix : c.mixAux);
            EXPECT_EQ(target.CalculateTargetMixKeyFromSourceKey(Key(c.type, 0)), expected);
            // Checked inside the loop, so an error expected for one type cannot be supplied by
            // another.
            VerifyAndClearErrors();
        }
    }
}

TEST_F(StripDropTargetsTest, RemoteControllerDropsAssignSwapAndClear)
{
    cIPCtlrUIManager* manager = mHolder->GetIPCtlrUIManager(false);
    // The mirror links to the surface's controller on its first idle ticks.
    for (int tick = 0; tick < 12 && !manager->IsLinked(); ++tick) {
        Tick();
        LinkAll();
    }
    ASSERT_TRUE(manager->IsLinked());
    const sChannelStripKey aux = Key(4, 0);
    manager->SetMixChannelKey(aux);
    Pump();
    cLayerWidgetBase* layer = MakeLayer<cIPCtlrChannelStripDropReceiver>(3, 10, [&](int s) {
        return new cIPCtlrChannelStripDropReceiver(1, UBYTE(s), {}, {}, manager, 0);
    });
    // Each call fetches a new copy and owns it, so it shows the manager's state at that moment.
    // Call it after Pump, not before. The 1 has to match the first argument given to the targets.
    auto cc = [&](int strip) {
        return std::unique_ptr<cIPCtlrContinuousControllerSetting>(
            manager->GetSoftContinuousControllerSettingCopy(1, UWORD(strip)));
    };

    // An input from a frame: strip 0 sends it to the aux.
    mHarness->Drag(FrameStrip(Key(1, 6)), Remote(layer, 0));
    Pump();
    EXPECT_EQ(Remote(layer, 0)->GetKey(), Key(1, 6));
    // The frame strip carries no mix of its own. The target works it out from the source type and
    // the current mix: type 1 with an aux as the mix gives that aux.
    EXPECT_EQ(Remote(layer, 0)->GetMixKey(), aux);
    ASSERT_TRUE(cc(0));
    EXPECT_EQ(cc(0)->GetChannelStripKey(), Key(1, 6));
    EXPECT_EQ(cc(0)->GetReceiveChannelStripKey(), aux);
    // The bar shows the aux's colour, lighter.
    cChannel* auxChannel = Channel(eMonoAuxChannelStrip, 0);
    EXPECT_EQ(Remote(layer, 0)->GetMixBarColour(), auxChannel->GetQColour().lighter(125));
    // The bar is 4 pixels high, 10 in from either side, and sits 35 percent down, cut to a whole
    // pixel. A height of 98, for instance, would put it at y 34.
    EXPECT_EQ(Remote(layer, 0)->GetMixBar()->geometry(),
              QRect(10, int(Remote(layer, 0)->height() * 0.35), Remote(layer, 0)->width() - 20, 4));
    // An empty strip has no bar colour.
    EXPECT_EQ(Remote(layer, 1)->GetMixBarColour(), QColor(0, 0, 0, 0).lighter(125));

    // One target onto another: the manager swaps the two strips; the targets
    // wait for the form to refresh them.
    mHarness->Drag(Remote(layer, 0), Remote(layer, 2));
    Pump();
    EXPECT_EQ(cc(2)->GetChannelStripKey(), Key(1, 6));
    EXPECT_EQ(cc(0)->GetChannelStripKey(), sChannelStripKey());
    EXPECT_EQ(Remote(layer, 0)->GetKey(), Key(1, 6));
    EXPECT_EQ(Remote(layer, 2)->GetKey(), sChannelStripKey());
    // The test does the form's part here. Without it strip 2 would still look empty to the
    // framework and the next drag would have nothing to pick up.
    Remote(layer, 2)->UpdateChannelKeys(Key(1, 6), aux);
    Remote(layer, 0)->UpdateChannelKeys({}, {});

    // Out to nowhere: cleared.
    mHarness->Drag(Remote(layer, 2), mHarness->Nowhere());
    Pump();
    // Unlike the swap, clearing changes the target at once, without waiting for a refresh.
    EXPECT_EQ(Remote(layer, 2)->GetKey(), sChannelStripKey());
    EXPECT_EQ(Remote(layer, 2)->GetMixKey(), sChannelStripKey());
    EXPECT_EQ(cc(2)->GetChannelStripKey(), sChannelStripKey());

    // The reciprocal action copies key and mix, unless both are the same.
    Remote(layer, 1)->AssignStrips(Key(2, 0), aux);
    // The object called is the one that receives; the argument is where key and mix are copied
    // from.
    Remote(layer, 2)->ReciprocalDropAction(Remote(layer, 1));
    Pump();
    EXPECT_EQ(Remote(layer, 2)->GetKey(), Key(2, 0));
    EXPECT_EQ(cc(2)->GetReceiveChannelStripKey(), aux);
    // The same strip sent to another mix is a change too.
    Remote(layer, 1)->AssignStrips(Key(2, 0), Key(4, 1));
    Remote(layer, 2)->ReciprocalDropAction(Remote(layer, 1));
    Pump();
    EXPECT_EQ(Remote(layer, 2)->GetMixKey(), Key(4, 1));
    EXPECT_EQ(cc(2)->GetReceiveChannelStripKey(), Key(4, 1));
    Flush();
}

TEST_F(StripDropTargetsTest, TheMixBarFollowsTheMixColour)
{
    cIPCtlrUIManager* manager = mHolder->GetIPCtlrUIManager(false);
    cIPCtlrChannelStripDropReceiver target(0, 0, Key(1, 0), Key(4, 0), manager, 0);
    cChannel* aux = Channel(eMonoAuxChannelStrip, 0);
    ASSERT_NE(aux, nullptr);
    mHolder->GetUINameColourManager()->SetColour(Key(4, 0), eLCDBacklightColours(2));
    Pump();
    // The expected colour is read from the channel after the change, so the test does not depend
    // on which shade the index stands for.
    EXPECT_EQ(target.GetMixBarColour(), aux->GetQColour().lighter(125));
    // After a change of mix the old one no longer paints the bar.
    target.UpdateMixChannel(Key(2, 0));
    const QColor group = Channel(eMonoGroupChannelStrip, 0)->GetQColour().lighter(125);
    EXPECT_EQ(target.GetMixBarColour(), group);
    // Uses a different index from the first change, so a bar still tied to the old mix would
    // visibly take on another colour and fail the next check.
    mHolder->GetUINameColourManager()->SetColour(Key(4, 0), eLCDBacklightColours(5));
    Pump();
    EXPECT_EQ(target.GetMixBarColour(), group);
}

} // namespace
