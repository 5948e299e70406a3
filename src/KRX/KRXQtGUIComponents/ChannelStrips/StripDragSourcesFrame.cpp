/*
 * Turns presses on a grid of strips into a block selection by filtering the strips' events.
 * BlockSelectModeChanged arms the filter, eventFilter passes each press to Pressed, and Pressed
 * moves the block source from nothing to an anchor, to a block and back. The selection state lives
 * in the block source, while mAnchor only remembers the first strip, so the two are reset
 * together. The order of mStrips, not the grid position, decides what lies between two strips.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

int cStripDragSourcesFrame::TopMarginBelowBlockSelect()
{
    // The frame lays itself out unscaled, so its margin is scaled here.
    return static_cast<int>(std::trunc((15 + kBlockSelectHeight) * cScreenScaling::GetScalingFactor()));
}

cStripDragSourcesFrame::cStripDragSourcesFrame(cDragAndDropFramework* Framework, int TopMargin,
                                               int HorizontalSpacing, QWidget* Parent)
    : QWidget(Parent)
{
    Build(Framework, TopMargin, HorizontalSpacing);
}

cStripDragSourcesFrame::cStripDragSourcesFrame(QWidget* Parent) : QWidget(Parent)
{
    Build(nullptr, 0, 0);
}

void cStripDragSourcesFrame::Build(cDragAndDropFramework* Framework, int TopMargin, int HorizontalSpacing)
{
    mGrid = new QGridLayout(this);
    mBlockSource = new cChannelBlockDragSource(this);
    mBlockSource->lower();
    mBlockSource->hide();
    // Without a framework the block source stays unregistered and the grid has neither margins nor
    // spacing; TopMargin and HorizontalSpacing are then unused.
    if (Framework) {
        mGrid->setContentsMargins(0, TopMargin, 0, 0);
        mGrid->setHorizontalSpacing(HorizontalSpacing);
        mGrid->setVerticalSpacing(static_cast<int>(std::trunc(10 * cScreenScaling::GetScalingFactor())));
        Framework->RegisterSource(mBlockSource);
    } else {
        mGrid->setContentsMargins(0, 0, 0, 0);
        mGrid->setHorizontalSpacing(0);
        mGrid->setVerticalSpacing(0);
    }
}

void cStripDragSourcesFrame::AddStrip(int Index, cChannelStripDragSource* Source, int Row, int Column)
{
    // An index out of range is pulled to the nearest end: with three strips, 99 appends and -1
    // inserts at the front. Row and Column have no influence on the block order.
    mStrips.insert(std::clamp(Index, 0, int(mStrips.size())), Source);
    mGrid->addWidget(Source, Row, Column);
    Source->installEventFilter(this);
}

void cStripDragSourcesFrame::FillRemainingSpace(int Row, int Column)
{
    // Each spacer lands one column past the last, so the count grows by one per pass and the loop
    // ends. A grid of one column asked for Column 3 gets spacers in columns 1, 2 and 3. Repeating
    // the call with the same cell adds nothing.
    while (Column >= mGrid->columnCount()) {
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding),
                       mGrid->rowCount() - 1, mGrid->columnCount());
    }
    while (Row >= mGrid->rowCount())
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding),
                       mGrid->rowCount(), 0);
}

void cStripDragSourcesFrame::Clear()
{
    // A block still selected would keep pointers to the strips about to go.
    mBlockSource->ClearBlockMembers();
    mAnchor = nullptr;
    for (cChannelStripDragSource* source : mStrips) {
        // deleteLater keeps the strip alive until control returns to the event loop, so it is
        // taken out of the filter, the grid and view right away. The block select mode itself
        // stays as it was.
        source->removeEventFilter(this);
        mGrid->removeWidget(source);
        source->hide();
        source->deleteLater();
    }
    mStrips.clear();
}

void cStripDragSourcesFrame::InstallBlockSelectSwitch(cSwitchWidget* Switch)
{
    connect(Switch, &cSwitchWidget::StateChangedSignal, this, &cStripDragSourcesFrame::BlockSelectModeChanged);
}

void cStripDragSourcesFrame::BlockSelectModeChanged(UBYTE Value)
{
    mBlockSelectMode = Value != 0;
    if (!mBlockSelectMode) {
        mBlockSource->ClearBlockMembers();
        mAnchor = nullptr;
        return;
    }
    // The frame must see the strips' presses before anything that would drag
    // a single strip; the filter installed last runs first.
    for (cChannelStripDragSource* source : mStrips)
        source->installEventFilter(this);
}

void cStripDragSourcesFrame::TabChanged()
{
    mBlockSource->ClearBlockMembers();
    mAnchor = nullptr;
}

QList<cChannelStripDragSource*> cStripDragSourcesFrame::GetBlock(cChannelStripDragSource* First,
                                                                 cChannelStripDragSource* Last)
{
    int a = mStrips.indexOf(First);
    int b = mStrips.indexOf(Last);
    if (a < 0 || b < 0)
        return {};
    // Lets the second press lie before the anchor: with First at 5 and Last at 2, mid(2, 4)
    // returns strips 2 to 5 in list order.
    if (a > b)
        std::swap(a, b);
    return mStrips.mid(a, b - a + 1);
}

void cStripDragSourcesFrame::Pressed(cChannelStripDragSource* Source)
{
    switch (mBlockSource->GetBlockState()) {
    case cChannelBlockDragSource::eBlockSelected:
        // This press only clears; the strip pressed does not become the new anchor, which takes
        // one more press.
        mBlockSource->ClearBlockMembers();
        mAnchor = nullptr;
        break;
    case cChannelBlockDragSource::eAnchorSelected:
        // Pressing the anchor itself again gives a range of one strip, which still counts as a
        // finished block.
        mBlockSource->AddBlockMembers(GetBlock(mAnchor, Source));
        mBlockSource->SetBlockState(cChannelBlockDragSource::eBlockSelected);
        break;
    case cChannelBlockDragSource::eNothingSelected:
    default:
        mAnchor = Source;
        mBlockSource->AddBlockMembers({Source});
        mBlockSource->SetBlockState(cChannelBlockDragSource::eAnchorSelected);
        break;
    }
}

bool cStripDragSourcesFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    // Outside block select mode the events go through untouched, so the strips can be dragged
    // singly although the filter stays installed.
    if (!mBlockSelectMode)
        return false;
    auto* source = qobject_cast<cChannelStripDragSource*>(Watched);
    if (!source || !mStrips.contains(source))
        return false;
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        Pressed(source);
        // Returning true keeps the press from the strip, so it cannot start a drag of its own.
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // The rest of the gesture is swallowed too, as the strip never saw the press it belongs
        // to.
        return true;
    default:
        return false;
    }
}
