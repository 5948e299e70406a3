#pragma once
// What the input and the mix output strips of the Bank page share on top of
// every strip: the source with its preamp, pad, 48V, SRC and polarity, the
// preamp meters and the compressor graph with its gain-reduction meter. The
// preamp and SRC groups follow the socket patched to the channel's input:
// they are made again when the patch or the socket's preamp or SRC changes.
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripDrivers.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"

#include <QByteArray>
#include <QObject>

#include <initializer_list>

class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;

class cMultiChannelPreampStripBackEnd : public cMultiChannelStripBackEnd, public cMultiChannelPreampStripDrivers
{
    Q_OBJECT
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterLeftDriver READ Get_preampMeterLeftDriver WRITE setPreampMeterLeftDriver NOTIFY preampMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterRightDriver READ Get_preampMeterRightDriver WRITE setPreampMeterRightDriver NOTIFY preampMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* preampDriver READ Get_preampDriver WRITE setPreampDriver NOTIFY preampDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* padDriver READ Get_padDriver WRITE setPadDriver NOTIFY padDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* phantomPowerDriver READ Get_phantomPowerDriver WRITE setPhantomPowerDriver NOTIFY phantomPowerDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* polDriver READ Get_polDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* srcBypassDriver READ Get_srcBypassDriver WRITE setSRCBypassDriver NOTIFY srcBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver READ Get_compGraphThresholdDriver WRITE setCompGraphThresholdDriver NOTIFY compGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphGainDriver READ Get_compGraphGainDriver WRITE setCompGraphGainDriver NOTIFY compGraphGainDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver READ Get_compGraphRatioDriver WRITE setCompGraphRatioDriver NOTIFY compGraphRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphKneeDriver READ Get_compGraphKneeDriver WRITE setCompGraphKneeDriver NOTIFY compGraphKneeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBypassDriver READ Get_compGraphBypassDriver WRITE setCompGraphBypassDriver NOTIFY compGraphBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphTypeDriver READ Get_compGraphTypeDriver WRITE setCompGraphTypeDriver NOTIFY compGraphTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterDriver READ Get_compGRMeterDriver WRITE setCompGRMeterDriver NOTIFY compGRMeterDriverChanged)
    Q_PROPERTY(bool hasPreamp READ GetHasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ GetHasSRCBypass NOTIFY hasSRCBypassChanged)

public:
    ~cMultiChannelPreampStripBackEnd() override;

    bool GetHasPreamp() const { return mHasPreamp; }
    bool GetHasSRCBypass() const { return mHasSRCBypass; }

    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setPadDriver(cQtSignalSlotSwitchDriver* driver);
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver* driver);
    void setPolDriver(cQtSignalSlotSwitchDriver* driver);
    void setSRCBypassDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver* driver);

public slots:
    void RefreshSocketPreamp();
    void RefreshSocketSRCBypass();

signals:
    void preampMeterLeftDriverChanged();
    void preampMeterRightDriverChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
    void srcBypassDriverChanged();
    void compGraphThresholdDriverChanged();
    void compGraphGainDriverChanged();
    void compGraphRatioDriverChanged();
    void compGraphKneeDriverChanged();
    void compGraphBypassDriverChanged();
    void compGraphTypeDriverChanged();
    void compGRMeterDriverChanged();
    void hasPreampChanged();
    void hasSRCBypassChanged();

protected:
    // `tag` names the strip's drivers ("MultiChannel <tag> Pad %d");
    // `preampMeterPoint` is where its preamp meters read the channel.
    cMultiChannelPreampStripBackEnd(const char* tag, tMeterPoint preampMeterPoint, const sDriverNames& names,
                                    std::initializer_list<eGroup> groups, QObject* parent);

    void LinkGroup(eGroup group, bool remove) override;
    void LeaveChannel() override;
    // Tells QML of the new channel and follows its input patch.
    void ChannelApplied() override;
    virtual void EmitChannelChanged() = 0;

private:
    QByteArray Format(const char* driver) const;
    void LinkPreamp(bool remove);
    void LinkSRCBypass(bool remove);
    // Whether the socket patched to the channel's input has a preamp, an SRC.
    void UpdatePreampFlag();
    void UpdateSRCBypassFlag();

    const QByteArray mTag;
    const tMeterPoint mPreampMeterPoint;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    // The groups fed by the socket patched to the channel's input.
    MultiChannelStripLinks::sSocketLinks mPreampLinks;
    MultiChannelStripLinks::sSocketLinks mSRCLinks;
};
