/*
 * Lays out assignment tiles for the visible mixes of chosen strip types and ties each tile's
 * switch to a parameter of the target object. The work has two stages: UpdateChannelList picks the
 * channels, then UpdateLayout throws the old panel away and builds panel, grid, tiles and links
 * anew. Setters that affect which channels appear or how they are arranged rerun the stages they
 * need, and a mixer configuration change reruns both. Main tiles are also wired through this
 * widget, so that a page can ask for confirmation before a main is switched on.
 */
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignContainerWidget.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignWidget.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {
// Scales a design size to the screen and drops the fraction: at a factor of 0.7, 5 becomes 3.
int GridTrunc(double value)
{
    return static_cast<int>(std::trunc(value * cScreenScaling::GetScalingFactor()));
}
} // namespace

// Sizes are scaled once here. The geometry is set and the channel list filled before UpdateLayout,
// which fixes the panel to the current size and makes its tiles from the list. Null names become
// empty strings, and longer ones are cut to fit their buffers.
cChannelStripAssignContainerWidget::cChannelStripAssignContainerWidget(
    QRect Geometry, const char* SwitchNamePrefix, const char* TargetObjectName, UWORD BaseParameter, QWidget* Parent,
    QList<eChannelStripType> Types, UBYTE StripsPerRow, int StripWidth, int StripHeight,
    Qt::Orientation NameOrientation)
    : QWidget(Parent),
      mBaseParameter(BaseParameter),
      mTypes(Types),
      mStripsPerRow(StripsPerRow),
      mStripWidth(GridTrunc(StripWidth)),
      mStripHeight(GridTrunc(StripHeight)),
      mHorizontalSpacing(UBYTE(GridTrunc(5))),
      mVerticalSpacing(UBYTE(GridTrunc(5))),
      mNameOrientation(NameOrientation),
      mOuterLayout(new QVBoxLayout(this))
{
    setGeometry(Geometry);
    std::snprintf(mSwitchNamePrefix, sizeof(mSwitchNamePrefix), "%s", SwitchNamePrefix ? SwitchNamePrefix : "");
    std::snprintf(mTargetObjectName, sizeof(mTargetObjectName), "%s", TargetObjectName ? TargetObjectName : "");
    UpdateChannelList();
    mOuterLayout->setContentsMargins(0, 0, 0, 0);
    // Without a UI manager at this moment no connection is made, and the grid then changes through
    // direct calls alone.
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelStripAssignContainerWidget::MixerConfigurationChanged);
    UpdateLayout();
}

// Refills the list without touching the tiles, so UpdateLayout has to follow. The channels are
// borrowed pointers, and without a channel manager the list stays empty.
void cChannelStripAssignContainerWidget::UpdateChannelList()
{
    mChannels.clear();
    cChannelManager* channels =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
    if (!channels)
        return;
    const QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
    // Types form the outer loop, so tiles are grouped in the order of mTypes, and within a type
    // they keep the manager's order. UpdateLayout relies on this grouping for its row breaks.
    for (eChannelStripType type : mTypes)
        for (cChannel* channel : mixes)
            if (channel->GetChannelStripKey().mType == type)
                mChannels.append(channel);
}

// Rebuilds everything from the stored settings. The old panel is deleted at once, so this must not
// be called from within a signal of one of its tiles, and tile pointers taken earlier from
// GetTiles are dead afterwards.
void cChannelStripAssignContainerWidget::UpdateLayout()
{
    // The tiles and their switch drivers go with the old panel.
    delete mPanel;
    mTiles.clear();
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->setFixedSize(size());
    mOuterLayout->addWidget(mPanel);
    auto* panelLayout = new QVBoxLayout(mPanel);
    panelLayout->setContentsMargins(6, 6, 6, 6);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    panelLayout->addLayout(row);
    mGrid = new QGridLayout();
    mGrid->setContentsMargins(0, 0, 0, 0);
    if (!mAutomaticHorizontalSpacing)
        mGrid->setHorizontalSpacing(mHorizontalSpacing);
    if (!mAutomaticVerticalSpacing)
        mGrid->setVerticalSpacing(mVerticalSpacing);
    row->addLayout(mGrid);

    // Read once for all tiles; it supplies the mix numbers for their parameters. With no stage box
    // object a default configuration stands in.
    const sMixerConfigurationSettings mixer =
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()
            ? cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration()
            : sMixerConfigurationSettings();
    int gridRow = 0;
    // Starts one before the first cell, so the first tile steps to column 0 of row 0.
    int column = -1;
    eChannelStripType current = mChannels.isEmpty() ? eNoChannelStrip : mChannels.first()->GetChannelStripKey().mType;
    for (cChannel* channel : mChannels) {
        const sChannelStripKey key = channel->GetChannelStripKey();
        // With four strips per row and no type breaks, the fourth tile lands in row 0, column 3,
        // and the fifth in row 1, column 0. With type breaks on, two tiles of one type followed by
        // one of another take (0, 0), (0, 1) and (1, 0).
        if (column + 1 < mStripsPerRow) {
            if (key.mType != current && mNewRowForEachType) {
                ++gridRow;
                column = 0;
                current = key.mType;
            } else {
                ++column;
            }
        } else {
            ++gridRow;
            column = 0;
            // A full row has already moved on, so the new type is noted here. Otherwise the second
            // tile of that type would be taken for a change and start yet another row.
            current = key.mType;
        }
        auto* tile = new cChannelStripAssignWidget(QSize(mStripWidth, mStripHeight), channel, mNameOrientation, mPanel);
        mGrid->addWidget(tile, gridRow, column, 1, 1, Qt::AlignCenter);
        mTiles.append(tile);
        // The request goes up from the tile and the answer comes back down to all main tiles; the
        // tile that is waiting for it acts on it.
        if (key.mType == eMainChannelStrip) {
            connect(tile, &cChannelStripAssignWidget::MainsChannelSelectedSignal, this,
                    &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);
            connect(this, &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal, tile,
                    &cChannelStripAssignWidget::MainsChannelSelectedConfirmSlot);
        }
        // The type's short name is part of the switch name because strips of different types can
        // have the same number.
        char name[128];
        std::snprintf(name, sizeof(name), "%s %s %d", mSwitchNamePrefix, channel->GetChannelTypeShortName(),
                      int(key.mNumber));
        tile->CreateSwitchDriver(name);
        // The driver must exist before it can be linked. With a base parameter of 100, the mix
        // numbered 3 is switched by parameter 103.
        tile->GetSwitchDriver()->Link(mTargetObjectName, UWORD(mBaseParameter + mixer.GetNumberOfMixChannel(key)), 0,
                                      1);
    }
    // The empty expanding item soaks up the spare width and keeps the tiles together at the fixed
    // spacing. With automatic spacing it is left out, and the grid spreads over the width instead.
    if (!mAutomaticHorizontalSpacing)
        row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (!mAutomaticVerticalSpacing)
        panelLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Qt does not show a child added to an already visible parent by itself, which is the case on
    // each later rebuild.
    mPanel->show();
}

// Row is in x and column in y, the reverse of screen coordinates. A tile that is not in the
// current grid gives (-1, -1).
QPoint cChannelStripAssignContainerWidget::CellOf(cChannelStripAssignWidget* Tile) const
{
    const int index = mGrid ? mGrid->indexOf(Tile) : -1;
    if (index < 0)
        return QPoint(-1, -1);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    mGrid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return QPoint(row, column);
}

// Rebuilds even when the types are the same, so it also picks up channels that have changed
// meanwhile.
void cChannelStripAssignContainerWidget::SetChannelStripTypes(QList<eChannelStripType> Types)
{
    if (Types != mTypes)
        mTypes = Types;
    UpdateChannelList();
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetNumberOfStripsPerRow(UBYTE StripsPerRow)
{
    if (StripsPerRow == mStripsPerRow)
        return;
    mStripsPerRow = StripsPerRow;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::UseNewRowForEachChannelType(bool NewRow)
{
    if (NewRow == mNewRowForEachType)
        return;
    mNewRowForEachType = NewRow;
    UpdateLayout();
}

// Takes the width as given, without the constructor's scaling, and does not rebuild: tiles get it
// at the next UpdateLayout. SetStripHeight works the same way.
void cChannelStripAssignContainerWidget::SetStripWidth(int Width)
{
    mStripWidth = Width;
}

void cChannelStripAssignContainerWidget::SetStripHeight(int Height)
{
    mStripHeight = Height;
}

void cChannelStripAssignContainerWidget::SetHorizontalSpacing(UBYTE Spacing)
{
    if (Spacing == mHorizontalSpacing)
        return;
    mHorizontalSpacing = Spacing;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetVerticalSpacing(UBYTE Spacing)
{
    if (Spacing == mVerticalSpacing)
        return;
    mVerticalSpacing = Spacing;
    UpdateLayout();
}

// Both directions are compared together, so changing the two costs one rebuild.
void cChannelStripAssignContainerWidget::UseAutomaticSpacing(bool Horizontal, bool Vertical)
{
    if (Horizontal == mAutomaticHorizontalSpacing && Vertical == mAutomaticVerticalSpacing)
        return;
    mAutomaticHorizontalSpacing = Horizontal;
    mAutomaticVerticalSpacing = Vertical;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetNameTextOrientation(Qt::Orientation Orientation)
{
    if (Orientation == mNameOrientation)
        return;
    mNameOrientation = Orientation;
    UpdateLayout();
}

// The list comes first, because the layout is built from it.
void cChannelStripAssignContainerWidget::MixerConfigurationChanged()
{
    UpdateChannelList();
    UpdateLayout();
}
