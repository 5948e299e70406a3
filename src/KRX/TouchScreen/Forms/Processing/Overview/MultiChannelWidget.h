#pragma once
// The QML view of the Bank page: up to twelve strips showing the channels of
// the surface bank and layer the user last worked on. Follows strip
// selection, layer presses, Home and every configuration change; rebuilding
// is throttled to one rebuild per timer period, a burst collapsing into its
// last request.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidgetChannelContainer.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/TextAdvanceCache.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QList>
#include <QStringList>

class cChannel;
class QTimer;

class cMultiChannelWidget : public cQQuickWidgetWithOwnContext, public cBankConfigurationChangeListener
{
    Q_OBJECT
    Q_PROPERTY(int numberOfStrips READ GetNumberOfStrips NOTIFY numberOfStripsChanged)
    Q_PROPERTY(QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* channelContainers READ GetChannelContainers
                   NOTIFY channelContainersChanged)
    // The same slots as a plain list for the page's strips: each strip binds
    // to its slot's channel itself, and a change reaches it without passing
    // through a model role.
    Q_PROPERTY(QList<QObject*> channelSlots READ GetChannelSlots CONSTANT)
    Q_PROPERTY(QList<QString> sourceStrings READ GetSourceStrings NOTIFY sourceStringsChanged)
    Q_PROPERTY(QList<bool> hasPreamp READ GetHasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(cChannel* selectedChannel READ GetSelectedChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(bool canChangeLayerUp READ GetCanChangeLayerUp NOTIFY canChangeLayerUpChanged)
    Q_PROPERTY(bool canChangeLayerDown READ GetCanChangeLayerDown NOTIFY canChangeLayerDownChanged)
    Q_PROPERTY(int backgroundOffsetX READ GetBackgroundOffsetX NOTIFY backgroundOffsetXChanged)
    Q_PROPERTY(int backgroundOffsetY READ GetBackgroundOffsetY NOTIFY backgroundOffsetYChanged)
    Q_PROPERTY(bool highlightWidgetsVisible READ GetHighlightWidgetsVisible NOTIFY highlightWidgetsVisibleChanged)
    Q_PROPERTY(double screenScalingFactor READ GetScreenScalingFactor CONSTANT)
public:
    static constexpr int kMaximumStrips = 12;
    static constexpr int kThrottlePeriodMs = 200;
    // No fader bank: shows no channels.
    static constexpr int kNoBank = 3;
    static constexpr UBYTE kNoLayer = 255;
    static constexpr UBYTE kLastLayer = cUIBankSwitcherManager::kNumberOfLayers - 1;
    static constexpr const char* kQmlSource = "qrc:/Processing/Overview/MultiChannelWidget.qml";

    explicit cMultiChannelWidget(QWidget* parent = nullptr);
    ~cMultiChannelWidget() override;

    int GetNumberOfStrips() const { return mNumberOfStrips; }
    QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* GetChannelContainers() const { return mContainers; }
    QList<QObject*> GetChannelSlots() const;
    QList<QString> GetSourceStrings() const { return mSourceStrings; }
    QList<bool> GetHasPreamp() const { return mHasPreamp; }
    cChannel* GetSelectedChannel() const { return mSelectedChannel; }
    bool GetCanChangeLayerUp() const { return mCanChangeLayerUp; }
    bool GetCanChangeLayerDown() const { return mCanChangeLayerDown; }
    int GetBackgroundOffsetX() const { return mBackgroundOffsetX; }
    int GetBackgroundOffsetY() const { return mBackgroundOffsetY; }
    bool GetHighlightWidgetsVisible() const { return mTargetHighlightsVisible || mListenHighlightsVisible; }
    double GetScreenScalingFactor() const;
    eBank GetCurrentBank() const { return mCurrentBank; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    bool IsThrottled() const { return mUpdateThrottle; }
    bool IsSyncPending() const { return mSyncPending; }
    // Rebuilds of the strips since construction.
    int GetRebuildCount() const { return mRebuildCount; }

    // The source text of a channel's strip: its patched source, joined with
    // its partner's for a stereo pair; empty without a front end.
    static QString BuildChannelSourceString(const cChannel* channel);
    static bool ChannelHasPreamp(const cChannel* channel);

    bool eventFilter(QObject* object, QEvent* event) override;
    void BankConfigurationChanged(QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) override;

    // A name bar's text shortened to a width in the font of one of the
    // page's FontMetrics, as it measures it, each text measured once: the
    // name bars shorten their names on every change. One call: from the
    // page's script each measurement was a call of its own. The FontMetrics
    // itself is passed: reading its font in the script made a value wrapper
    // for the garbage collector on every change.
    Q_INVOKABLE QString shortenedText(QObject* metrics, const QString& full, const QString& name, qreal available);
    Q_INVOKABLE void selectStrip(int StripNumber);
    Q_INVOKABLE void preampMousePressed(cChannel* Channel);
    Q_INVOKABLE void gateMousePressed(cChannel* Channel);
    Q_INVOKABLE void filtersMousePressed(cChannel* Channel);
    Q_INVOKABLE void peqMousePressed(cChannel* Channel);
    Q_INVOKABLE void compMousePressed(cChannel* Channel);
    Q_INVOKABLE void fxMousePressed(cChannel* Channel);
    Q_INVOKABLE void dyn6MousePressed(cChannel* Channel) { Q_UNUSED(Channel); }
    Q_INVOKABLE void outputMousePressed(cChannel* Channel) { Q_UNUSED(Channel); }
    Q_INVOKABLE void layerUp();
    Q_INVOKABLE void layerDown();

public slots:
    void ChangeChannel(cChannel* Channel);
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer);
    void HomePressed(UBYTE Pressed);
    void VisibleChannelStripsAssignmentsChanged();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ReceivePointUpdated(cChannel* Channel);
    void ReleaseUpdateThrottle();
    void SetTargetHighlightWidgetsVisible(bool Visible = true);
    void SetListenHighlightsVisible(bool Visible = true);

signals:
    void numberOfStripsChanged();
    void channelContainersChanged();
    void sourceStringsChanged();
    void hasPreampChanged();
    void selectedChannelChanged();
    void canChangeLayerUpChanged();
    void canChangeLayerDownChanged();
    void backgroundOffsetXChanged();
    void backgroundOffsetYChanged();
    void highlightWidgetsVisibleChanged();
    // A block press asked for this processing tab (eProcessingState).
    void ProcessingTabRequested(int State);

protected:
    // The view's own hide handling would release the scene's resources each
    // time the tab is left.
    void hideEvent(QHideEvent* event) override { Q_UNUSED(event); }

private:
    void Setup();
    void SetupQML();
    void ConnectSignals();
    void SyncBankAndLayer(eBank bank, UBYTE layer, bool force);
    void UpdateToNewBank(eBank bank);
    void UpdateToNewLayer(UBYTE layer);
    void UpdateChannelProperties();
    QList<cChannel*> ContainedChannels() const;
    void CreateRemoveSignals(const QList<cChannel*>& oldChannels, const QList<cChannel*>& newChannels);
    void BlockPressed(int state);
    void SetHighlightFlag(bool& flag, bool visible);

    eBank mCurrentBank = eBank(kNoBank);
    UBYTE mCurrentLayer = kNoLayer;
    eBank mPendingBank = eBank(kNoBank);
    UBYTE mPendingLayer = kNoLayer;
    bool mPendingForce = false;
    bool mSyncPending = false;
    cChannel* mSelectedChannel = nullptr;
    int mNumberOfStrips = 255;
    QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* mContainers = nullptr;
    QList<QString> mSourceStrings;
    QList<bool> mHasPreamp;
    bool mUpdateThrottle = false;
    QTimer* mThrottleTimer = nullptr;
    bool mCanChangeLayerUp = false;
    bool mCanChangeLayerDown = false;
    int mBackgroundOffsetX = 0;
    int mBackgroundOffsetY = 0;
    bool mTargetHighlightsVisible = false;
    bool mListenHighlightsVisible = false;
    int mRebuildCount = 0;
    cTextAdvanceCache mTextAdvances;
};
