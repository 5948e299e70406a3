/*
 * Builds the tile grid from the channel model and keeps two lists of tiles, the applied members
 * and the edited ones. The constructor builds both sides; a configuration change drops the edit,
 * rebuilds one side and reloads the current gang from the screen. SetGangMembers makes both lists
 * equal, touches then change the edited list alone, and the screen compares the two to learn
 * whether something is unsaved. mTiles finds a tile by strip type and number, and its entries for
 * a side must be cleared before that side is rebuilt.
 */
#include "KRX/TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/GangingForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace GangMemberLocal {
// Types missing here, the mains among them, keep a capacity of zero in mCapacity, so GetTile gives
// null for them and their keys count as hidden members.
constexpr eChannelStripType kGangable[] = {eInputChannelStrip,      eMonoGroupChannelStrip,  eStereoGroupChannelStrip,
                                           eMonoAuxChannelStrip,    eStereoAuxChannelStrip,  eMonoMatrixChannelStrip,
                                           eStereoMatrixChannelStrip};

QString TabLabel(const char* text)
{
    return QCoreApplication::translate("cGangMemberAssignmentForm", text, "Tab label");
}

// Relies on the order of the enum: everything from mono group up to and including main counts as a
// mix. SetGangMembers checks these types against the rack's mixer configuration; inputs skip that
// check.
bool IsMixType(eChannelStripType type)
{
    return (type >= eMonoGroupChannelStrip && type <= eMainChannelStrip) || type == eMonoMatrixChannelStrip ||
           type == eStereoMatrixChannelStrip;
}

QList<cChannel*> VisibleInputs()
{
    // Without a channel manager the list is empty, which CreateRangeFrames turns into a side with
    // no frames.
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels ? channels->GetVisibleInputChannels() : QList<cChannel*>();
}

// Groups, auxes and matrices: the mixes with their own processing, no mains.
QList<cChannel*> GangableMixes()
{
    QList<cChannel*> mixes;
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (!channels)
        return mixes;
    for (cChannel* channel : channels->GetVisibleMixOutputChannels())
        if (!channel->IsMain() && IsProcessedMixChannelStrip(channel->GetChannelStripKey().mType))
            mixes.append(channel);
    return mixes;
}
} // namespace GangMemberLocal

cGangMemberAssignmentForm::cGangMemberAssignmentForm(QWidget* parent) : QWidget(parent)
{
    // Capacities come first: the tile arrays are sized from them, and InitiatePotentialGangMembers
    // registers a tile only if its number is below the capacity.
    for (eChannelStripType type : GangMemberLocal::kGangable)
        mCapacity[type] = cProjectUIUtility::GetMaximumNumberOfChannelStripType(type);
    for (int type = 0; type < kTypes; ++type)
        mTiles[type].assign(mCapacity[type], nullptr);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(7, 37, 0, 5);
    mTypeTabs = new cTabWidget(this);
    mTypeTabs->Init(QRect(0, 0, 32, 100), QRect(32, 0, 724, 299), cTabWidgetStyles::ganging_left_edge_tab_widget_style());
    mTypeTabs->SetMousePressRedirect(false);
    layout->addWidget(mTypeTabs);

    // The pages need their layouts before the frames are created, because CreateRangeFrames adds
    // its tab widget to the page's layout.
    mInputPage = new QWidget(this);
    mMixPage = new QWidget(this);
    for (QWidget* page : {mInputPage, mMixPage}) {
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->setContentsMargins(10, 9, 0, 0);
    }
    CreateInputFrames();
    CreateMixMonitorFrames();

    mInputTab = new cTab(GangMemberLocal::TabLabel("Ip"), mInputPage);
    mMixTab = new cTab(GangMemberLocal::TabLabel("Mix"), mMixPage);
    // The two type tabs are shared between three groups: one with both, one with inputs alone and
    // one with mixes alone. ShowTypeGroups swaps the group to limit which side can be reached.
    mBothGroup = new cTabGroup;
    mBothGroup->AddTab(mInputTab);
    mBothGroup->AddTab(mMixTab);
    mBothGroup->SetActiveTab(mInputTab);
    mInputGroup = new cTabGroup;
    mInputGroup->AddTab(mInputTab);
    mInputGroup->SetActiveTab(mInputTab);
    mMixGroup = new cTabGroup;
    mMixGroup->AddTab(mMixTab);
    mMixGroup->SetActiveTab(mMixTab);
    for (cTabGroup* group : {mBothGroup, mInputGroup, mMixGroup})
        mTypeTabs->AddTabGroup(group);
    mTypeTabs->ShowTabGroup(mBothGroup);

    // Connected after both sides exist. A change that arrives before Init still rebuilds its side,
    // but ReloadCurrentGang then returns early for lack of a screen.
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cGangMemberAssignmentForm::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cGangMemberAssignmentForm::InputConfigurationChanged);
}

cGangMemberAssignmentForm::~cGangMemberAssignmentForm() = default;

// The constructor builds tiles, and their overlays, before the screen is known. Those overlays
// wait in mPendingOverlays and get their parent form here; entries that became null belong to
// tiles deleted since. A null form leaves the queue as it is.
void cGangMemberAssignmentForm::Init(cGangingForm* form)
{
    mGangingForm = form;
    if (!form)
        return;
    for (const QPointer<cPermissionBlockingWidget>& overlay : mPendingOverlays)
        if (overlay)
            overlay->SetParentForm(form);
    mPendingOverlays.clear();
}

cChannelStripWidget* cGangMemberAssignmentForm::GetTile(sChannelStripKey key) const
{
    // The type is checked before it is used as an index. A number within the capacity can still
    // give null, when no tile was made for that channel.
    const int type = int(key.mType);
    if (type < 0 || type >= kTypes || key.mNumber >= mCapacity[type])
        return nullptr;
    return mTiles[type][key.mNumber];
}

// Clears the pointers without deleting the tiles, which belong to their frames and go when
// CreateRangeFrames deletes those.
void cGangMemberAssignmentForm::InitStripArray(eChannelStripType type)
{
    if (int(type) < 0 || int(type) >= kTypes)
        return;
    mTiles[type].assign(mCapacity[type], nullptr);
}

void cGangMemberAssignmentForm::InitInputStrips()
{
    InitStripArray(eInputChannelStrip);
}

// Leaves the input array alone, so input tiles can still be looked up after the mix side has been
// rebuilt.
void cGangMemberAssignmentForm::InitMixStrips()
{
    for (eChannelStripType type : GangMemberLocal::kGangable)
        if (type != eInputChannelStrip)
            InitStripArray(type);
}

// The lists passed in are the members of the side being built: they are emptied and refilled here.
// The caller must store the returned widget, since it is the one passed as the old widget at the
// next rebuild.
cTabWidget* cGangMemberAssignmentForm::CreateRangeFrames(const QList<cChannel*>& channels, bool input,
                                                         QList<QWidget*>& frames, QList<cTab*>& tabs, cTabWidget* old,
                                                         QWidget* page)
{
    // The old tab widget goes when control is back in the event loop, but its frames, and the
    // tiles in them, are deleted at once. No list may still hold those tiles by now, which is why
    // the rebuild slots call DropEditedMembers first.
    if (old)
        old->deleteLater();
    qDeleteAll(frames);
    frames.clear();
    tabs.clear();
    auto* rangeTabs = new cTabWidget(page);
    rangeTabs->Init(40, 5, cTabWidgetStyles::free_fixed_width_tab_widget_style());
    auto* group = new cTabGroup;
    const int count = channels.size();
    // Rounds up, so a partly filled frame still counts: 40 channels give (40 + 31) / 32 = 2
    // frames, and none give 31 / 32 = 0.
    const int frameCount = (count + kTilesPerFrame - 1) / kTilesPerFrame;
    const UWORD spacing = UWORD(8 * cScreenScaling::GetScalingFactor());
    for (int k = 0; k < frameCount; ++k) {
        const QList<cChannel*> slice = channels.mid(k * kTilesPerFrame, kTilesPerFrame);
        auto* frame = new QWidget(rangeTabs);
        frame->setObjectName(QString(input ? "Inputs Frame %1" : "Mix Monitor Frame %1").arg(k));
        frames.append(frame);
        // Inputs are labelled by channel number (a stereo pair spans two),
        // mixes by list position.
        const int first = input ? slice.first()->GetChannelNumber() + 1 : k * kTilesPerFrame + 1;
        // The last frame of mixes ends at the real count: with 40 mixes, frame 1 is labelled
        // 33-40, as min(64, 40) is 40. Input channel numbers start at zero, hence the added one.
        const int last = input ? slice.last()->GetChannelNumber() + 1 : std::min(k * kTilesPerFrame + kTilesPerFrame, count);
        auto* tab = new cTab(QCoreApplication::translate("cGangMemberAssignmentForm", "%1-%2", "Tab label")
                                 .arg(first)
                                 .arg(last),
                             frame);
        if (input)
            tab->setObjectName(QString("Channel Range Tab %1").arg(k));
        group->AddTab(tab);
        tabs.append(tab);
        InitiatePotentialGangMembers(slice, kColumns, spacing, frame);
    }
    if (!tabs.isEmpty())
        group->SetActiveTab(tabs.first());
    rangeTabs->AddTabGroup(group);
    rangeTabs->SetPaneMargins(0, 0, 0, 0);
    // Before the channel model exists (or with no mixes to gang) there is
    // nothing to show: an empty group is not shown at all.
    if (frameCount > 0) {
        rangeTabs->ShowTabGroup(group);
        rangeTabs->SetMousePressRedirect(false);
    } else {
        rangeTabs->hide();
    }
    page->layout()->addWidget(rangeTabs);
    return rangeTabs;
}

void cGangMemberAssignmentForm::CreateInputFrames()
{
    // The array is cleared before the frames are built, because building them fills it with the
    // new tiles. The other way round, GetTile would find nothing.
    InitInputStrips();
    mInputRangeTabs = CreateRangeFrames(GangMemberLocal::VisibleInputs(), true, mInputFrames, mInputRangeTabList,
                                        mInputRangeTabs, mInputPage);
}

void cGangMemberAssignmentForm::CreateMixMonitorFrames()
{
    InitMixStrips();
    mMixRangeTabs = CreateRangeFrames(GangMemberLocal::GangableMixes(), false, mMixFrames, mMixRangeTabList,
                                      mMixRangeTabs, mMixPage);
}

// Lays the tiles out by hand in rows. Since no layout manages them, a tile hidden later by
// SetGangChannelStripType leaves a gap and the others keep their places.
void cGangMemberAssignmentForm::InitiatePotentialGangMembers(const QList<cChannel*>& channels, UWORD columns,
                                                             UWORD spacing, QWidget* frame)
{
    const int size = int(34 * cScreenScaling::GetScalingFactor());
    // Every tile of the panel has the same fixed size: measured once.
    QSize tileSize;
    int n = 0;
    for (cChannel* channel : channels) {
        // A skipped main does not advance the position, so it leaves no hole in the grid.
        if (channel->IsMain()) {
            QZ_ERROR("Main channels should have been removed");
            continue;
        }
        auto* tile = new cChannelStripWidget(channel, true, true, true, true, Qt::Vertical, size, frame);
        // A default QSize is invalid, so the first tile made supplies the size.
        if (!tileSize.isValid())
            tileSize = tile->sizeHint();
        // With 16 columns, n = 17 gives column 17 % 16 = 1 and row 17 / 16 = 1, the second tile of
        // the second row.
        tile->setGeometry((n % columns) * (tileSize.width() + spacing), (n / columns) * (tileSize.height() + spacing),
                          tileSize.width(), tileSize.height());
        // Touches reach this panel through eventFilter; without the filter a release on the tile
        // would not change the gang.
        tile->installEventFilter(this);
        tile->show();
        const sChannelStripKey key = channel->GetChannelStripKey();
        if (int(key.mType) >= 0 && int(key.mType) < kTypes && key.mNumber < mCapacity[key.mType])
            mTiles[key.mType][key.mNumber] = tile;
        CreateChannelStripPermissionBlock(tile);
        ++n;
    }
}

// Chooses the permission by strip type: inputs and groups share one, auxes and matrices the other.
// Other types return before an overlay is made. The split matches IsInputSide and IsMixSide on the
// ganging screen, which block the attributes panel, so the two places have to change together.
void cGangMemberAssignmentForm::CreateChannelStripPermissionBlock(cChannelStripWidget* tile)
{
    eUserPermissions permission;
    switch (tile->GetGivenKey().mType) {
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: permission = eUserPermissions(15); break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: permission = eUserPermissions(22); break;
    default: return;
    }
    auto* overlay = new cPermissionBlockingWidget(tile, mGangingForm, permission);
    if (!mGangingForm) {
        // Overlays of tiles deleted by a rebuild have turned null and are dropped before the new
        // one is queued.
        mPendingOverlays.removeAll(nullptr);
        mPendingOverlays.append(overlay);
    }
}

void cGangMemberAssignmentForm::ShowTypeGroups(eChannelStripType type)
{
    if (type == eNoChannelStrip) {
        mTypeTabs->ShowTabGroup(mBothGroup);
    } else if (type == eInputChannelStrip) {
        // The group with both tabs is moved to the same side although it is about to be replaced.
        // When the last member is taken out and both tabs return, the user is still on the side
        // being worked on.
        mBothGroup->SetActiveTab(mInputTab);
        mTypeTabs->ShowTabGroup(mInputGroup);
    } else {
        mBothGroup->SetActiveTab(mMixTab);
        mTypeTabs->ShowTabGroup(mMixGroup);
    }
}

// Limits the panel to one strip type, or shows all of them for eNoChannelStrip. The signal passes
// the type on to the attributes panel, which the screen connects to it.
void cGangMemberAssignmentForm::SetGangChannelStripType(eChannelStripType type)
{
    mStripType = type;
    ShowTypeGroups(type);
    for (int t = 0; t < kTypes; ++t)
        for (cChannelStripWidget* tile : mTiles[t])
            if (tile)
                tile->setVisible(type == eNoChannelStrip || int(type) == t);
    emit GangChannelStripTypeChanged(type);
}

void cGangMemberAssignmentForm::ShowEveryType()
{
    SetGangChannelStripType(eNoChannelStrip);
}

void cGangMemberAssignmentForm::SetGangMembers(const QList<sChannelStripKey>& members)
{
    // The previous gang's tiles are unlit while mEdited still names them.
    for (cChannelStripWidget* tile : mEdited)
        tile->SetSelected(false);
    mEdited.clear();
    mHiddenMembers = false;
    if (members.isEmpty()) {
        ShowEveryType();
    } else {
        // The first member decides the type for the whole gang. Members of another type are set
        // aside as hidden below.
        SetGangChannelStripType(members.first().mType);
        // Without a rack no mix channel can be confirmed, so mix members count as hidden; inputs
        // are looked up regardless.
        const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        for (const sChannelStripKey& member : members) {
            const bool exists = !GangMemberLocal::IsMixType(member.mType) ||
                                (rack && rack->GetMixerConfiguration().DoesMixChannelExist(member.mType, member.mNumber));
            // A key the panel has no tile for (a type that cannot be ganged,
            // a number beyond the type, a channel not shown) is a member the
            // user cannot see either: hidden, like one outside the configuration.
            cChannelStripWidget* tile =
                exists ? GetTile(sChannelStripKey(members.first().mType, member.mNumber)) : nullptr;
            if (!tile || member.mType != members.first().mType) {
                // Hidden members live on as this flag alone. For inputs 0 and 3 plus a mono aux,
                // mEdited holds two tiles and the flag is set; Apply then sends the two inputs,
                // and the aux leaves the gang.
                mHiddenMembers = true;
                continue;
            }
            tile->SetSelected(true);
            mEdited.append(tile);
        }
    }
    // An empty gang shows both sides, so both are refreshed; otherwise just the side of the gang's
    // type is.
    UpdateAllTabHighlights(members.isEmpty() || mStripType == eInputChannelStrip,
                           members.isEmpty() || mStripType != eInputChannelStrip);
    emit InformGangIsFull(mEdited.size() > 15);
    emit InformGangHasHiddenMembers(mHiddenMembers);
    // Equal lists mean nothing is unsaved yet. Hidden members do not show up in this comparison,
    // so the screen asks for them separately.
    mApplied = mEdited;
}

// Called after Apply with the keys just sent. It rebuilds mApplied in the order of those keys,
// which is the order of mEdited, so that the two lists compare equal. mEdited is not touched, and
// the hidden flag falls because the sent list no longer contains such members.
void cGangMemberAssignmentForm::SetLastAppliedState(const QList<sChannelStripKey>& members)
{
    mApplied.clear();
    mHiddenMembers = false;
    if (members.isEmpty()) {
        ShowEveryType();
        return;
    }
    for (const sChannelStripKey& member : members) {
        if (cChannelStripWidget* tile = GetTile(member)) {
            tile->SetSelected(true);
            mApplied.append(tile);
        }
    }
}

QList<sChannelStripKey> cGangMemberAssignmentForm::GetGangMembers() const
{
    QList<sChannelStripKey> keys;
    for (cChannelStripWidget* tile : mEdited)
        keys.append(tile->GetGivenKey());
    return keys;
}

// Toggles a tile. A refused touch, whether for a channel of another gang or for a full gang,
// returns before StateChanged, so the screen does not revalidate for it.
void cGangMemberAssignmentForm::SourceObjectTouched(cChannelStripWidget* Strip)
{
    if (!Strip)
        return;
    if (mEdited.contains(Strip)) {
        mEdited.removeAll(Strip);
        emit InformGangIsFull(false);
        // With the last member gone the gang has no type any more, and channels of all types can
        // be picked again.
        if (mEdited.isEmpty())
            ShowEveryType();
        Strip->SetSelected(false);
    } else {
        const sChannelStripKey key = Strip->GetGivenKey();
        // The screen shows the message itself when another gang holds the channel; here it is
        // enough to leave the edit unchanged.
        if (mGangingForm && mGangingForm->PotentialMemberIsPartOfRivalGang(key))
            return;
        // The first member fixes the type and hides the tiles of the others, which keeps the gang
        // to one type.
        if (mEdited.isEmpty())
            SetGangChannelStripType(key.mType);
        if (mEdited.size() >= sChannelGang::kMembers) {
            emit InformGangIsFull(true);
            return;
        }
        // The index is capped at the list size to stay valid: channel number 20 touched with three
        // members goes in at min(20, 3) = 3, the end, while number 0 goes to the front.
        mEdited.insert(std::min(int(key.mNumber), mEdited.size()), Strip);
        emit InformGangIsFull(mEdited.size() > 15);
        Strip->SetSelected(true);
    }
    // Runs after mEdited has changed, because the highlight is worked out from that list.
    UpdateTabHighlightForStrip(Strip);
    emit StateChanged();
}

bool cGangMemberAssignmentForm::IsRangeTabHighlighted(bool input, int frame) const
{
    cTabWidget* tabs = input ? mInputRangeTabs : mMixRangeTabs;
    if (!tabs || !tabs->GetTabBar() || frame < 0 || frame >= tabs->GetTabBar()->GetStyledTabs().size())
        return false;
    return tabs->GetTabBar()->GetStyledTabs().at(frame)->IsHighlighted();
}

void cGangMemberAssignmentForm::UpdateTabHighlightForFrame(bool input, int frameIndex)
{
    const QList<QWidget*>& frames = input ? mInputFrames : mMixFrames;
    cTabWidget* tabs = input ? mInputRangeTabs : mMixRangeTabs;
    if (!tabs || frameIndex < 0 || frameIndex >= frames.size())
        return;
    // Worked out afresh from the edited tiles instead of toggled, so a tab stays lit when one of
    // its two members is taken out.
    bool selected = false;
    for (cChannelStripWidget* tile : mEdited)
        selected = selected || tile->parentWidget() == frames.at(frameIndex);
    tabs->HighlightTab(UBYTE(frameIndex), selected);
}

void cGangMemberAssignmentForm::UpdateTabHighlightForStrip(cChannelStripWidget* tile)
{
    const bool input = tile->GetGivenKey().mType == eInputChannelStrip;
    // A tile's parent is its frame. If the frame is not in the list, indexOf gives -1, which
    // UpdateTabHighlightForFrame ignores.
    const int frame = (input ? mInputFrames : mMixFrames).indexOf(tile->parentWidget());
    UpdateTabHighlightForFrame(input, frame);
}

void cGangMemberAssignmentForm::UpdateAllTabHighlights(bool inputs, bool mixes)
{
    for (int k = 0; inputs && k < mInputFrames.size(); ++k)
        UpdateTabHighlightForFrame(true, k);
    for (int k = 0; mixes && k < mMixFrames.size(); ++k)
        UpdateTabHighlightForFrame(false, k);
}

// Takes the members from the gang's record, so an unsaved change of members is lost when the
// configuration changes. The buttons are revalidated here because SetGangMembers does not emit
// StateChanged.
void cGangMemberAssignmentForm::ReloadCurrentGang()
{
    if (!mGangingForm)
        return;
    SetGangMembers(mGangingForm->GetGangMembers(mGangingForm->GetCurrentGang()));
    mGangingForm->ValidateState();
}

void cGangMemberAssignmentForm::DropEditedMembers()
{
    // Only one side's tiles are rebuilt: an edited tile of the other side
    // stays on screen and must not stay lit once the edit is dropped. The
    // tiles of the rebuilt side are still alive here.
    for (cChannelStripWidget* tile : mEdited)
        tile->SetSelected(false);
    // Both lists hold plain pointers. Left filled, they would point at deleted tiles after the
    // rebuild, and SetGangMembers would call SetSelected on them.
    mEdited.clear();
    mApplied.clear();
}

void cGangMemberAssignmentForm::MixerConfigurationChanged()
{
    // The order matters: the edit ends while its tiles are alive, then the side is rebuilt, then
    // the gang's members are matched to the new tiles and the new configuration.
    DropEditedMembers();
    CreateMixMonitorFrames();
    ReloadCurrentGang();
}

void cGangMemberAssignmentForm::InputConfigurationChanged()
{
    DropEditedMembers();
    CreateInputFrames();
    ReloadCurrentGang();
}

bool cGangMemberAssignmentForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* tile = qobject_cast<cChannelStripWidget*>(watched)) {
            SourceObjectTouched(tile);
            // The release is consumed and does not reach the tile; other events pass through.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
