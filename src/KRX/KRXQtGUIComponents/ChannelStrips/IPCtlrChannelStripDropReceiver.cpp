/*
 * Handles one strip position of a remote controller layer: it accepts dropped strips, blocks and
 * other positions, and shows the target mix as a thin coloured bar over the tile. User drops go
 * through AssignStrips, which updates the display and then tells the manager; swaps and blocks are
 * handed to the manager or the layer widget instead. UpdateChannelKeys changes only the display.
 * The bar follows the mix channel's colour through a signal that UpdateMixChannel moves from the
 * old channel to the new one.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "Common/Qt/DebugTrace.h"

namespace {
cChannel* IPCtlrTargetChannel(sChannelStripKey key)
{
    if (key.mType == eNoChannelStrip || !cUIManagerHolder::HasInstance())
        return nullptr;
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels ? channels->GetChannel(key) : nullptr;
}
// The channel's colour signal, not its name-and-colour listener call.
constexpr auto IPCtlrMixColourSignal()
{
    return static_cast<void (cChannel::*)(QColor)>(&cChannel::ColourChanged);
}
} // namespace

cIPCtlrChannelStripDropReceiver::cIPCtlrChannelStripDropReceiver(UBYTE Layer, UBYTE Strip, sChannelStripKey Key,
                                                                 sChannelStripKey MixKey, cIPCtlrUIManager* Manager,
                                                                 int Width, QWidget* Parent)
    : cChannelStripDropReceiverBase(Layer, Strip, Key, Width, Parent),
      mManager(Manager),
      mMixBar(new cColouredWidget(this, QColor(0, 0, 0, 0)))
{
    PlaceMixBar();
    UpdateMixChannel(MixKey);
}

void cIPCtlrChannelStripDropReceiver::PlaceMixBar()
{
    // For a tile 80 wide and 200 high the bar lies at 10, 70 and is 60 wide.
    mMixBar->setGeometry(10, static_cast<int>(height() * 0.35), width() - 20, 4);
    mMixBar->raise();
}

void cIPCtlrChannelStripDropReceiver::resizeEvent(QResizeEvent* event)
{
    cChannelStripDropReceiverBase::resizeEvent(event);
    PlaceMixBar();
}

QColor cIPCtlrChannelStripDropReceiver::GetMixBarColour() const
{
    return mMixBar->GetColour();
}

QWidget* cIPCtlrChannelStripDropReceiver::GetMixBar() const
{
    return mMixBar;
}

void cIPCtlrChannelStripDropReceiver::UpdateMixChannel(sChannelStripKey MixKey)
{
    // The old channel is disconnected first, or its later colour changes would still repaint the
    // bar.
    if (mMixChannel)
        disconnect(mMixChannel.data(), IPCtlrMixColourSignal(), this,
                   &cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot);
    mMixChannel = nullptr;
    QColor colour(0, 0, 0, 0);
    cChannel* mix = IPCtlrTargetChannel(MixKey);
    // A position with no strip shows no bar even if it has a mix key. mKey is read here, so
    // callers recreate the tile before calling this.
    if (mix && mKey.mType != eNoChannelStrip && MixKey.mType != eNoChannelStrip) {
        mMixChannel = mix;
        connect(mix, IPCtlrMixColourSignal(), this, &cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot);
        colour = mix->GetQColour();
    }
    // Lightening keeps the alpha, so the transparent default stays invisible; a colour with
    // brightness 160 becomes 200. The key is stored below even when no bar is shown.
    mMixBar->SetColour(colour.lighter(125));
    mMixKey = MixKey;
}

void cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot(QColor Colour)
{
    mMixBar->SetColour(Colour.lighter(125));
}

// Picks the mix a source can feed. Inputs and effects returns go to the selected mix unless it is
// a matrix, groups go to either, and auxes and mains go only to a matrix. With a stereo matrix
// selected, a dropped aux gets the matrix key and a dropped input the empty key. Without a manager
// the result is always the empty key.
sChannelStripKey cIPCtlrChannelStripDropReceiver::CalculateTargetMixKeyFromSourceKey(sChannelStripKey Key) const
{
    const sChannelStripKey mix = mManager ? mManager->GetMixChannelKey() : sChannelStripKey();
    const bool matrix = mix.mType == eMonoMatrixChannelStrip || mix.mType == eStereoMatrixChannelStrip;
    switch (int(Key.mType)) {
    case eInputChannelStrip:
    case eFXReturnChannelStrip:
        return matrix ? sChannelStripKey() : mix;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        return mix;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
        return matrix ? mix : sChannelStripKey();
    case 9:
        QZ_ERROR("Invalid channel type");
        return {};
    default:
        if (int(Key.mType) > 16)
            QZ_ERROR("Invalid channel type");
        return {};
    }
}

void cIPCtlrChannelStripDropReceiver::DropAction(cDragSource* Source)
{
    // For a block, the layer widget spreads the strips from this position onwards; a target
    // outside a layer widget ignores the drop.
    if (auto* block = qobject_cast<cChannelBlockDragSource*>(Source)) {
        if (auto* layer = qobject_cast<cLayerWidgetBase*>(parentWidget()))
            layer->AssignFromBlockSource(this, block);
        return;
    }
    // Only this target's layer is passed with the two strip numbers, so the swap is expressed
    // within a single layer.
    if (auto* other = qobject_cast<cIPCtlrChannelStripDropReceiver*>(Source)) {
        // The manager swaps the two strips' settings; the form then refreshes
        // both targets from it.
        if (mManager)
            mManager->ChannelStripsSwapped(mLayer, mStrip, other->GetStrip());
        return;
    }
    auto* strip = qobject_cast<cChannelStripDragSource*>(Source);
    if (!strip)
        return;
    AssignStrips(strip->GetKey(), CalculateTargetMixKeyFromSourceKey(strip->GetKey()));
}

void cIPCtlrChannelStripDropReceiver::DropEvent(cDropReceiver* Target)
{
    // No target means the strip was dropped outside any receiver, which clears the position. An
    // empty position is skipped, so no needless assignment is sent.
    if (!Target && mKey.mType != eNoChannelStrip)
        AssignStrips(sChannelStripKey(), sChannelStripKey());
}

void cIPCtlrChannelStripDropReceiver::ReciprocalDropAction(cChannelStripDropReceiverBase* Other)
{
    auto* other = qobject_cast<cIPCtlrChannelStripDropReceiver*>(Other);
    if (!other)
        return;
    // Identical strip and mix keys would only rebuild the same tile and repeat the assignment.
    if (other->GetKey() == mKey && other->GetMixKey() == mMixKey)
        return;
    AssignStrips(other->GetKey(), other->GetMixKey());
}

void cIPCtlrChannelStripDropReceiver::AssignStrips(sChannelStripKey Key, sChannelStripKey MixKey)
{
    // The tile comes first because UpdateMixChannel depends on the position's key.
    RecreateTile(Key);
    UpdateMixChannel(MixKey);
    PerformAssignTasks({sIPCtlrStripAssignmentTask{mLayer, mStrip, Key, MixKey}});
}

void cIPCtlrChannelStripDropReceiver::PerformAssignTasks(const QList<sIPCtlrStripAssignmentTask>& Tasks)
{
    if (!mManager) {
        QZ_ERROR("Remote controller strip assignment with no manager");
        return;
    }
    for (const sIPCtlrStripAssignmentTask& task : Tasks)
        mManager->ChannelStripAssigned(task.mLayer, task.mStrip, task.mKey, task.mMixKey);
}

// Unlike AssignStrips, this sends nothing to the manager, so a refresh coming from there is not
// written back as a new assignment.
void cIPCtlrChannelStripDropReceiver::UpdateChannelKeys(sChannelStripKey Key, sChannelStripKey MixKey)
{
    RecreateTile(Key);
    UpdateMixChannel(MixKey);
}
