#pragma once
// The grid of mixes a source can be sent to, one on-off tile per existing mix
// of the chosen strip types; each tile is a switch parameter of the target
// net object, at a base parameter plus the mix number. The signal generator
// and talkback assignment pages place one each.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class cChannel;
class cChannelStripAssignWidget;
class cStyledPanel;
class QGridLayout;
class QVBoxLayout;

class cChannelStripAssignContainerWidget : public QWidget
{
    Q_OBJECT

public:
    cChannelStripAssignContainerWidget(QRect Geometry, const char* SwitchNamePrefix, const char* TargetObjectName,
                                       UWORD BaseParameter, QWidget* Parent, QList<eChannelStripType> Types,
                                       UBYTE StripsPerRow, int StripWidth, int StripHeight,
                                       Qt::Orientation NameOrientation);

    void SetChannelStripTypes(QList<eChannelStripType> Types);
    void SetNumberOfStripsPerRow(UBYTE StripsPerRow);
    void UseNewRowForEachChannelType(bool NewRow);
    void SetStripWidth(int Width);
    void SetStripHeight(int Height);
    void SetHorizontalSpacing(UBYTE Spacing);
    void SetVerticalSpacing(UBYTE Spacing);
    void UseAutomaticSpacing(bool Horizontal, bool Vertical);
    void SetNameTextOrientation(Qt::Orientation Orientation);
    void UpdateChannelList();
    void UpdateLayout();

    const QList<cChannel*>& GetChannels() const { return mChannels; }
    const QList<cChannelStripAssignWidget*>& GetTiles() const { return mTiles; }
    QGridLayout* GetGrid() const { return mGrid; }
    cStyledPanel* GetPanel() const { return mPanel; }
    // The grid cell of a tile: (row, column), or (-1, -1).
    QPoint CellOf(cChannelStripAssignWidget* Tile) const;
    int GetStripWidth() const { return mStripWidth; }
    int GetStripHeight() const { return mStripHeight; }

signals:
    void MainsChannelSelectedSignal();
    void MainsChannelSelectConfirmSignal(UBYTE State);

public slots:
    void MixerConfigurationChanged();
    void ExternalCloseRequest(QPoint) {}

private:
    char mSwitchNamePrefix[64] = {};
    char mTargetObjectName[128] = {};
    const UWORD mBaseParameter;
    QList<eChannelStripType> mTypes;
    QList<cChannel*> mChannels;
    QList<cChannelStripAssignWidget*> mTiles;
    UBYTE mStripsPerRow;
    bool mNewRowForEachType = false;
    bool mAutomaticHorizontalSpacing = false;
    bool mAutomaticVerticalSpacing = false;
    int mStripWidth;
    int mStripHeight;
    UBYTE mHorizontalSpacing;
    UBYTE mVerticalSpacing;
    Qt::Orientation mNameOrientation;
    QVBoxLayout* mOuterLayout;
    cStyledPanel* mPanel = nullptr;
    QGridLayout* mGrid = nullptr;
};
