#pragma once
// The back end of a mix output strip of the Bank page (a group, aux, main or
// matrix, not an FX send): names the strip's QML drivers after the strip and
// links them, one group of links per block, to the engine objects of the mix
// on the strip; removes and remakes the links whenever the strip's mix, its
// external input patch or the socket feeding it changes. Display only.
#include "Common/Qt/QZTypes.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripDrivers.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/StripChannelChangeGate.h"

#include <QObject>
#include <QPointer>

class cChannel;
class cMultiChannelWidget;
class cPEQQmlDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;

class cMultiChannelMixOutputStripBackEnd : public QObject, public cMultiChannelStripDrivers
{
    Q_OBJECT
public:
    // Which pan the selected mix gives the strip; QML picks picture and label.
    enum ePanType : int { MainPan = 0, AuxPan = 1, StereoMatrixPan = 2, InputPan = 3, FXReturnPan = 4, GroupPan = 5 };
    Q_ENUM(ePanType)

private:
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cChannel* mixOutputChannel READ GetMixOutputChannel WRITE setMixOutputChannel NOTIFY mixOutputChannelChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterLeftDriver READ Get_preampMeterLeftDriver WRITE setPreampMeterLeftDriver NOTIFY preampMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterRightDriver READ Get_preampMeterRightDriver WRITE setPreampMeterRightDriver NOTIFY preampMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* preampDriver READ Get_preampDriver WRITE setPreampDriver NOTIFY preampDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* padDriver READ Get_padDriver WRITE setPadDriver NOTIFY padDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* phantomPowerDriver READ Get_phantomPowerDriver WRITE setPhantomPowerDriver NOTIFY phantomPowerDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* polDriver READ Get_polDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* srcBypassDriver READ Get_srcBypassDriver WRITE setSRCBypassDriver NOTIFY srcBypassDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ Get_peqGraphDriverWrapper WRITE setPEQGraphDriverWrapper NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver READ Get_compGraphThresholdDriver WRITE setCompGraphThresholdDriver NOTIFY compGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphGainDriver READ Get_compGraphGainDriver WRITE setCompGraphGainDriver NOTIFY compGraphGainDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver READ Get_compGraphRatioDriver WRITE setCompGraphRatioDriver NOTIFY compGraphRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphKneeDriver READ Get_compGraphKneeDriver WRITE setCompGraphKneeDriver NOTIFY compGraphKneeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBypassDriver READ Get_compGraphBypassDriver WRITE setCompGraphBypassDriver NOTIFY compGraphBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphTypeDriver READ Get_compGraphTypeDriver WRITE setCompGraphTypeDriver NOTIFY compGraphTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterDriver READ Get_compGRMeterDriver WRITE setCompGRMeterDriver NOTIFY compGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* panDriver READ Get_panDriver WRITE setPanDriver NOTIFY panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ Get_channelMeterLeftDriver WRITE setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ Get_channelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ GetMultiChannelWidgetObject WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(bool hasPan READ GetHasPan NOTIFY hasPanChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)
    Q_PROPERTY(bool hasPreamp READ GetHasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ GetHasSRCBypass NOTIFY hasSRCBypassChanged)

public:
    explicit cMultiChannelMixOutputStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelMixOutputStripBackEnd() override;

    // The pan a strip of strip type `strip` shows while the selected mix is
    // of strip type `mix` (a stereo main pans, a mono one does not).
    static bool PanFor(int strip, bool stereo, int mix, ePanType* type);

    int GetStripIndex() const { return mStripIndex; }
    cChannel* GetMixOutputChannel() const { return mChannel; }
    QObject* GetMultiChannelWidgetObject() const;
    bool GetHasPan() const { return mHasPan; }
    ePanType GetPanType() const { return mPanType; }
    bool GetHasPreamp() const { return mHasPreamp; }
    bool GetHasSRCBypass() const { return mHasSRCBypass; }
    // Channel changes wait for the system builder here.
    cStripChannelChangeGate* GetChannelChangeGate() const { return mGate; }


    void setStripIndex(int index);
    // Relinks at once; a further change waits for the system builder.
    void setMixOutputChannel(cChannel* channel);
    void setMultiChannelWidget(QObject* widget);
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setPadDriver(cQtSignalSlotSwitchDriver* driver);
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver* driver);
    void setPolDriver(cQtSignalSlotSwitchDriver* driver);
    void setSRCBypassDriver(cQtSignalSlotSwitchDriver* driver);
    void setPEQGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);

public slots:
    void RefreshSocketPreamp();
    void RefreshSocketSRCBypass();
    void UpdatePanVisibility();

signals:
    void stripIndexChanged();
    void mixOutputChannelChanged();
    void multiChannelWidgetChanged();
    void preampMeterLeftDriverChanged();
    void preampMeterRightDriverChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
    void srcBypassDriverChanged();
    void peqGraphDriverWrapperChanged();
    void compGraphThresholdDriverChanged();
    void compGraphGainDriverChanged();
    void compGraphRatioDriverChanged();
    void compGraphKneeDriverChanged();
    void compGraphBypassDriverChanged();
    void compGraphTypeDriverChanged();
    void compGRMeterDriverChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void hasPanChanged();
    void panTypeChanged();
    void hasPreampChanged();
    void hasSRCBypassChanged();

private:
    // In the order they are made and removed.
    enum eGroup {
        ePreamp,
        eDigitalAttenuator,
        eSRCBypass,
        ePreampMeterLeft,
        ePreampMeterRight,
        eEQGraph,
        eCompGraph,
        eCompGR,
        eChannelMeterLeft,
        eChannelMeterRight,
        ePan,
        eNumberOfGroups
    };
    QString DriverName(const char* format) const;
    bool ApplyChannel(cChannel* channel);
    void LinkAll(bool remove);
    void LinkGroup(eGroup group, bool remove);
    void LinkPreamp(bool remove);
    void LinkSRCBypass(bool remove);
    // A mix of its own (not an FX send or return), left-hand side.
    bool Qualifies() const;
    void SetFlag(bool& flag, bool value, void (cMultiChannelMixOutputStripBackEnd::*notify)());
    void UpdateSocketFlags();

    int mStripIndex = -1;
    cChannel* mChannel = nullptr;
    QPointer<cMultiChannelWidget> mWidget;
    bool mHasPan = true;
    ePanType mPanType = MainPan;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    // The groups fed by the socket patched to the mix's external input.
    MultiChannelStripLinks::sSocketLinks mPreampLinks;
    MultiChannelStripLinks::sSocketLinks mSRCLinks;
    int mPanBank = MultiChannelStripLinks::kNoPanBank;
    // The meter parameters each meter group linked, removed as they were.
    UWORD mMeterParameters[eNumberOfGroups] = {};
    cStripChannelChangeGate* mGate;
};
