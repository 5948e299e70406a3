#pragma once
// The picture half of a gate or compressor block of the East panel: the
// transfer curve with its meters (first blocks) or the side-chain source,
// filter curve and gain-reduction history (second blocks). It only displays;
// what it links to follows the block's behaviour: one locked channel's engine
// objects and meter points, the surface's selected channel, or nothing at all
// when it follows the mix.
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelStripKeyMetaType.h"
#include "KRX/KRXCommon/Surface/SoftPage.h"
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"

#include <QMetaObject>
#include <QWidget>

class cChannel;
class cGateGraphWidget;
class cHistogramWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cSideChainSelectQObject;
class cTextDisplay;

class cEastSpecialBlock : public QWidget
{
    Q_OBJECT
public:
    cEastSpecialBlock(UBYTE pageIndex, bool top, sSoftControlBlock block, QWidget* parent);

    // Follow Sel blocks follow the selected channel; others ignore it.
    void SetSelectedChannel(cChannel* channel);
    void CompressorTypeChanged(eCompressType type);

    // The net-object name of a child: "East Page <page + 1> <Top|Bottom> <what>".
    QByteArray ChildName(const char* what) const;

    cMeterWidget* GetSideChainOutputMeter() const { return mSideChainOutputMeter; }
    cMeterWidget* GetGainReductionMeter() const { return mGainReductionMeter; }
    cMeterWidget* GetLeftOutputMeter() const { return mLeftOutputMeter; }
    cMeterWidget* GetRightOutputMeter() const { return mRightOutputMeter; }
    cCompressorGraphWidget* GetCompressorGraph() const { return mCompressorGraph; }
    cGateGraphWidget* GetGateGraph() const { return mGateGraph; }
    cHistogramWidget* GetHistory() const { return mHistory; }
    const cChannel* GetHistoryChannel() const { return mHistoryChannel; }
    cParametricWidget* GetSideChainGraph() const { return mSideChainGraph; }
    cTextDisplay* GetSourceText() const { return mSourceText; }
    sChannelStripKey GetOwnKey() const { return mOwnKey; }

public slots:
    void SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey);
    void NotifySourceText();

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    UBYTE Type() const { return mBlock.mFields[0]; }
    UBYTE Behaviour() const { return mBlock.mFields[1]; }
    sChannelStripKey LockedKey() const;
    // The locked channel, or its left-hand side; null when it does not exist.
    cChannel* LockedChannel() const;

    cMeterWidget* MakeMeter(const char* what, QRect area, GAIN bottom, GAIN top, int style,
                            cMeterWidgetDriverWrapper** driver);
    void CreateGate1();
    void CreateGate2();
    void CreateComp1();
    void CreateComp2();
    void CreateSideChainPanel();
    void CreateHistory();
    void ConnectHistory(bool compressor, cChannel* channel);
    void LinkForBehaviour(void (cEastSpecialBlock::*locked)(), void (cEastSpecialBlock::*followSel)());

    void ChannelLockedLinkGate1();
    void FollowSelLinkGate1();
    void ChannelLockedLinkComp1();
    void FollowSelLinkComp1();
    void ChannelLockedLinkGate2();
    void FollowSelLinkGate2();
    void ChannelLockedLinkComp2();
    void FollowSelLinkComp2();

    UBYTE mPageIndex;
    bool mTop;
    sSoftControlBlock mBlock;
    cMeterWidget* mSideChainOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mSideChainOutputDriver = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
    cMeterWidget* mLeftOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mLeftOutputDriver = nullptr;
    cMeterWidget* mRightOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mRightOutputDriver = nullptr;
    cCompressorGraphWidget* mCompressorGraph = nullptr;
    cGateGraphWidget* mGateGraph = nullptr;
    cHistogramWidget* mHistory = nullptr;
    const cChannel* mHistoryChannel = nullptr;
    cImageWidget* mSideChainPanel = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cTextDisplay* mSourceText = nullptr;
    cSideChainSelectQObject* mSideChainSource = nullptr;
    sChannelStripKey mOwnKey;
    sChannelStripKey mTargetKey;
    QMetaObject::Connection mNameConnection;
};
