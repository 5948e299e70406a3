#pragma once
// The frame of draggable strips of one kind of channel in a strip assignment
// editor: the strips in a grid, in the order that defines blocks. In block
// select mode a first press on a strip anchors a block, a second selects
// every strip from the anchor to it, and a third clears the selection; the
// selected strips are then carried together by an invisible block source.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QWidget>

class cChannelBlockDragSource;
class cChannelStripDragSource;
class cDragAndDropFramework;
class cSwitchWidget;
class QGridLayout;

class cStripDragSourcesFrame : public QWidget
{
    Q_OBJECT

public:
    // The Block Select switch's height, before scaling.
    static constexpr int kBlockSelectHeight = 30;
    // The scaled top margin of a store that has no page tabs above its tiles
    // where the page puts its Block Select switch at the stores' top right
    // (the surface's strip assignment page): a full first row of sixteen
    // tiles would run under the switch, so the first row starts below it.
    static int TopMarginBelowBlockSelect();

    cStripDragSourcesFrame(cDragAndDropFramework* Framework, int TopMargin, int HorizontalSpacing,
                           QWidget* Parent = nullptr);
    explicit cStripDragSourcesFrame(QWidget* Parent = nullptr);

    void AddStrip(int Index, cChannelStripDragSource* Source, int Row, int Column);
    void FillRemainingSpace(int Row, int Column);
    // Deletes every strip of the frame, ending a selection first.
    void Clear();
    void InstallBlockSelectSwitch(cSwitchWidget* Switch);
    virtual QList<cChannelStripDragSource*> GetBlock(cChannelStripDragSource* First, cChannelStripDragSource* Last);

    const QList<cChannelStripDragSource*>& GetStrips() const { return mStrips; }
    cChannelBlockDragSource* GetBlockSource() const { return mBlockSource; }
    bool IsBlockSelectMode() const { return mBlockSelectMode; }
    QGridLayout* GetGrid() const { return mGrid; }

    bool eventFilter(QObject* Watched, QEvent* Event) override;

public slots:
    void BlockSelectModeChanged(UBYTE Value);
    void TabChanged();

private:
    void Build(cDragAndDropFramework* Framework, int TopMargin, int HorizontalSpacing);
    void Pressed(cChannelStripDragSource* Source);

    QList<cChannelStripDragSource*> mStrips;
    bool mBlockSelectMode = false;
    cChannelStripDragSource* mAnchor = nullptr;
    QGridLayout* mGrid = nullptr;
    cChannelBlockDragSource* mBlockSource = nullptr;
};
