// The layer rows of the strip assignment pages: the space check and the
// block fill over a chain of layers, the strip map's lookups, and a bank
// event reaching the tile of its strip.
#include "ChannelStripsFixture.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QHBoxLayout>

namespace {

// Checks a bank of layer rows from two sides: the overlays that light on its receivers, and the
// keys the bank switcher manager holds after a fill. The bank tests chain six rows of 12 strips,
// so a block that starts on one layer can run on into the next. Helpers turn both sides into
// values that compare easily, labels such as B2 for the overlays and channel keys for the
// assignments. The last test needs no chain and works on single rows.
class LayerWidgetTest : public cChannelStripsTest
{
protected:
    // Six chained layers of `strips` bank targets of the left bank, built
    // last to first; [0] is layer A.
    QList<cLayerWidget*> MakeBank(int strips)
    {
        QList<cLayerWidget*> layers;
        cLayerWidget* next = nullptr;
        // A row takes its next layer in the constructor, so the loop starts with layer 5, which
        // gets nullptr and ends the chain, and works down to 0.
        for (int l = 5; l >= 0; --l) {
            auto* layer = new cLayerWidget(next, Window());
            for (int s = 0; s < strips; ++s)
                layer->AddStrip(UBYTE(s), new cChannelStripDropReceiver(eBankLeft, UBYTE(l), UBYTE(s), {}, 0, layer));
            // Prepending undoes the reversed build order, so the list index equals the layer
            // number given to the receivers.
            layers.prepend(layer);
            next = layer;
        }
        return layers;
    }
    static QStringList Lit(const QList<cLayerWidget*>& layers)
    {
        QStringList lit;
        for (int l = 0; l < layers.size(); ++l)
            for (UBYTE s = 0; s < layers[l]->GetStripCount(); ++s) {
                cChannelStripDropReceiverBase* r = layers[l]->GetReceiver(s);
                // Visibility is asked relative to the receiver, so a lit overlay counts even when
                // the row or the window is not on screen.
                if (r->GetHoverOverlay()->isVisibleTo(r))
                    lit << QString("%1%2").arg(QChar('A' + l)).arg(s);
            }
        return lit;
    }
    QList<cChannelStripDragSource*> Sources(int count)
    {
        QList<cChannelStripDragSource*> sources;
        // The keys count up from input 0, so the number found in a place later tells which source
        // landed there.
        for (int n = 0; n < count; ++n)
            sources << new cChannelStripDragSource({eInputChannelStrip, UBYTE(n)}, 0, Window());
        return sources;
    }
    sChannelStripKey Assigned(int layer, int strip) const
    {
        return mHolder->GetUIBankSwitcherManager()->GetAssignedChannelStripKey(eBankLeft, UBYTE(layer), UBYTE(strip));
    }
};

TEST_F(LayerWidgetTest, TheSpaceCheckLightsWhatABlockWouldFill)
{
    QList<cLayerWidget*> bank = MakeBank(12);
    Window()->show();
    struct sCase {
        const char* what;
        int layer, start, count;
        cLayerWidgetBase::eLayersHaveSpace result;
        QStringList lit;
    };
    // With 12 strips a layer, A11 and 14 strips take 1 + 12 + 1 places and end on C0. From E6 only
    // 6 + 12 = 18 places are left for 20, and from F3 only 9 for 10.
    const std::vector<sCase> cases = {
        {"fits", 0, 10, 2, cLayerWidgetBase::LAYERS_HAVE_SPACE, {"A10", "A11"}},
        {"wraps", 0, 10, 5, cLayerWidgetBase::LAYERS_WRAP, {"A10", "A11", "B0", "B1", "B2"}},
        {"over three layers", 0, 11, 14, cLayerWidgetBase::LAYERS_WRAP, {}},
        {"wraps short", 4, 6, 20, cLayerWidgetBase::LAYERS_WRAP_NO_SPACE, {}},
        {"no next layer", 5, 3, 10, cLayerWidgetBase::LAYERS_NO_SPACE, {}},
        {"nothing", 0, 3, 0, cLayerWidgetBase::LAYERS_HAVE_SPACE, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous case's light goes with the first layer's own check.
        for (cLayerWidget* layer : bank)
            layer->DoLayersHaveSpace(0, 0);
        EXPECT_EQ(bank[c.layer]->DoLayersHaveSpace(bank[c.layer]->GetReceiver(UBYTE(c.start)), c.count), c.result);
        const QStringList lit = Lit(bank);
        // An empty list with a count above 0 means only the number of lights is compared: the
        // block or what is left of the bank, whichever is smaller. For E6 and 20 that is min(20, 2
        // * 12 - 6) = 18.
        if (!c.lit.isEmpty() || c.count == 0)
            EXPECT_EQ(lit, c.lit);
        else
            EXPECT_EQ(lit.size(), std::min(c.count, (6 - c.layer) * 12 - c.start));
    }
    // Relies on the case with count 0 standing last in the table.
    EXPECT_EQ(Lit(bank).size(), 0) << "after a count of 0";
    const QStringList over = [&] {
        // Here the start is given as a strip index instead of a receiver.
        bank[0]->DoLayersHaveSpace(11, 14);
        return Lit(bank);
    }();
    EXPECT_EQ(over.first(), "A11");
    EXPECT_EQ(over.last(), "C0");
}

TEST_F(LayerWidgetTest, ABlockFillFollowsTheChainAndDropsWhatDoesNotFit)
{
    QList<cLayerWidget*> bank = MakeBank(12);
    struct sCase {
        const char* what;
        int layer, start, count;
        QList<std::pair<int, int>> filled; // first and last (layer * 12 + strip) filled
        int unassigned;
    };
    // Places are numbered through the bank, so E5 is 4 * 12 + 5 = 53 and the last place is 71.
    // That leaves 19 places for 30 sources, and 11 find none.
    const std::vector<sCase> cases = {
        {"fits", 0, 2, 3, {{2, 4}}, 0},
        {"wraps", 0, 10, 5, {{10, 14}}, 0},
        {"thirty on E5", 4, 5, 30, {{53, 71}}, 11},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager keeps its assignments from case to case, so all 72 places are given a blank
        // key before the next fill.
        std::vector<cUIBankSwitcherManager::sUIStripAssignmentEvent> clear;
        for (int l = 0; l < 6; ++l)
            for (int s = 0; s < 12; ++s)
                clear.push_back({eBankLeft, UBYTE(l), UBYTE(s), {}});
        mHolder->GetUIBankSwitcherManager()->PerformStripAssignTasks(
            QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent>(clear.begin(), clear.end()), nullptr);
        Pump();
        bank[c.layer]->AssignMultiple(bank[c.layer]->GetReceiver(UBYTE(c.start)), Sources(c.count));
        Pump();
        // Expected input number of the next filled place; in the wrapping case A10 holds input 0
        // and B2 holds input 4.
        int number = 0;
        for (int at = 0; at < 72; ++at) {
            const bool inside = at >= c.filled[0].first && at <= c.filled[0].second;
            const sChannelStripKey key = Assigned(at / 12, at % 12);
            if (inside) {
                EXPECT_EQ(key, (sChannelStripKey{eInputChannelStrip, UBYTE(number)})) << at;
                ++number;
            } else {
                EXPECT_EQ(key.mType, eNoChannelStrip) << at;
            }
        }
        EXPECT_EQ(c.count - number, c.unassigned);
    }
}

TEST_F(LayerWidgetTest, TheStripMapAnswersLookupsAndTheRowKeepsItsMargin)
{
    cLayerWidget other(nullptr, Window());
    // Sits at strip 0 of the other row and is never added to the row under test.
    auto* foreign = new cChannelStripDropReceiver(eBankLeft, 0, 0, {}, 0, &other);
    other.AddStrip(0, foreign);
    cLayerWidget row(nullptr, Window());
    EXPECT_EQ(row.GetLayout()->contentsMargins(), QMargins(0, 0, 200, 0));
    EXPECT_EQ(row.GetLayout()->count(), 2) << "the two spacers";
    // Removing strips from a row that has none is allowed, and a lookup then gives nullptr.
    row.RemoveStrips();
    EXPECT_EQ(row.GetReceiver(0), nullptr);
    for (int s = 0; s < 4; ++s)
        row.AddStrip(UBYTE(s), new cChannelStripDropReceiver(eBankRight, 2, UBYTE(s), {}, 0, &row));
    // The strips go between the two spacers, so strip s is layout item s + 1.
    EXPECT_EQ(row.GetLayout()->itemAt(1)->widget(), row.GetReceiver(0));
    EXPECT_EQ(row.GetLayout()->itemAt(4)->widget(), row.GetReceiver(3));
    EXPECT_EQ(row.GetReceiver(4), nullptr);
    EXPECT_EQ(row.IndexOf(row.GetReceiver(3)), 3);
    // A receiver of another row gives 0 here, the same number as this row's first strip.
    EXPECT_EQ(row.IndexOf(foreign), 0);

    // Keys are matched to strips by position; the blank third entry leaves strip 2 empty for the
    // bank event below to fill.
    row.UpdateStrips({{eInputChannelStrip, 4}, {eMonoAuxChannelStrip, 1}, {}, {eDCAChannelStrip, 0}});
    EXPECT_EQ(row.GetReceiver(1)->GetTile()->GetGivenKey(), (sChannelStripKey{eMonoAuxChannelStrip, 1}));
    EXPECT_EQ(row.GetReceiver(3)->GetKey(), (sChannelStripKey{eDCAChannelStrip, 0})) << "the last strip too";
    row.BankConfigChanged({eBankRight, 2, 2, {eInputChannelStrip, 9}});
    EXPECT_EQ(row.GetReceiver(2)->GetKey(), (sChannelStripKey{eInputChannelStrip, 9}));
    row.BankConfigChanged({eBankRight, 2, 9, {eInputChannelStrip, 9}}); // no such strip: ignored
    row.RemoveStrips();
    EXPECT_EQ(row.GetReceiver(0), nullptr);
    EXPECT_EQ(row.GetStripCount(), 0);
}

} // namespace
