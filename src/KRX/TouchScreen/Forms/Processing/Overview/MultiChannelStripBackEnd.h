#pragma once
// What every back end of a Bank page strip (input, mix output, FX) does
// alike: it takes the strip index its drivers are named after and the page
// whose bank places the pan link, names and links the EQ curve, pan and
// channel meter drivers all strips show, and changes channel by removing the
// links of the old channel and making those of the new one, group by group
// in the strip's own order, one change at a time as the system builder
// allows. Each strip says which groups it has, which channels qualify for
// each and what else a channel change updates.
#include "Common/Qt/QZTypes.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripDrivers.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/StripChannelChangeGate.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

class cChannel;
class cMultiChannelWidget;
class cPEQQmlDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
struct sMeterPoint;

class cMultiChannelStripBackEnd : public QObject, public cMultiChannelStripDrivers
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ Get_peqGraphDriverWrapper WRITE setPEQGraphDriverWrapper NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* panDriver READ Get_panDriver WRITE setPanDriver NOTIFY panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ Get_channelMeterLeftDriver WRITE setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ Get_channelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ GetMultiChannelWidgetObject WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(bool hasPan READ GetHasPan NOTIFY hasPanChanged)

public:
    // The net object names of the drivers every strip has, %d the strip index.
    struct sDriverNames {
        const char* mPEQGraph;
        const char* mPan;
        const char* mChannelMeterLeft;
        const char* mChannelMeterRight;
    };

    ~cMultiChannelStripBackEnd() override;

    int GetStripIndex() const { return mStripIndex; }
    QObject* GetMultiChannelWidgetObject() const;
    bool GetHasPan() const { return mHasPan; }
    // Channel changes wait for the system builder here.
    cStripChannelChangeGate* GetChannelChangeGate() const { return mGate; }

    virtual void setStripIndex(int index);
    void setMultiChannelWidget(QObject* widget);
    void setPEQGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);

signals:
    void stripIndexChanged();
    void peqGraphDriverWrapperChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void multiChannelWidgetChanged();
    void hasPanChanged();

protected:
    // Every strip's link groups; a strip makes its own in its own order.
    enum eGroup {
        ePreamp,
        eDigitalAttenuator,
        eSRCBypass,
        ePreampModel,
        ePreampMeterLeft,
        ePreampMeterRight,
        eFiltersGraph,
        eEQGraph,
        eGateGraph,
        eGateGR,
        eCompGraph,
        eCompGR,
        eChannelMeterLeft,
        eChannelMeterRight,
        ePan,
        eNumberOfGroups
    };
    using tMeterPoint = sMeterPoint (cChannel::*)() const;

    // `groups`: the strip's link groups in the order they are made and removed.
    cMultiChannelStripBackEnd(const sDriverNames& names, std::initializer_list<eGroup> groups, QObject* parent);

    // The channel on the strip qualifies for the group's links.
    virtual bool Qualifies(eGroup group) const = 0;
    // Makes or removes one group; a strip links its own groups and leaves
    // the shared ones to its base.
    virtual void LinkGroup(eGroup group, bool remove);
    // The engine object whose EQ the strip's curve shows.
    virtual const char* EQSource() const;
    // Before the old channel's links go: let go of what follows it.
    virtual void LeaveChannel() {}
    // After the new channel's links are queued: tell QML, follow the channel.
    virtual void ChannelApplied() = 0;
    // Whether, and for some strips how, the selected mix gives the strip a
    // pan; run on each channel change and each change of the selected mix.
    virtual void UpdatePanVisibility() = 0;

    // Applies a channel the gate lets through; false for the one held.
    bool ApplyChannel(cChannel* channel);
    void LinkAll(bool remove);
    // The name given to a driver: the format filled with the strip index.
    QString DriverName(const QByteArray& format) const;
    // A meter group: the meter point of the strip's channel or, for the
    // right-hand meter, of its stereo partner.
    void LinkMeterGroup(eGroup group, const cQtSignalSlotMeterDriver* driver, UWORD destinationParameter,
                        tMeterPoint point, bool right, const std::string& repeater, bool remove);
    // The selected mix, null without one.
    static cChannel* CurrentMix();
    void SetHasPan(bool hasPan);

    // A driver setter: nothing for the driver held; otherwise keeps the
    // driver, names it once after the strip, makes its group (which links
    // only when complete) and tells QML.
    template <typename tDriver, typename tBackEnd>
    void SetDriver(tDriver*& member, tDriver* driver, const QByteArray& format, eGroup group,
                   void (tBackEnd::*notify)())
    {
        if (driver == member)
            return;
        member = driver;
        if (driver)
            driver->setNetObjectName(DriverName(format));
        LinkGroup(group, false);
        emit(static_cast<tBackEnd*>(this)->*notify)();
    }
    // The pan shown or not and, for strips with pan types, which one: the
    // first type (the main's) when none is shown.
    template <typename tPanType, typename tBackEnd>
    void SetPan(bool hasPan, tPanType type, tPanType& panType, void (tBackEnd::*notify)())
    {
        if (!hasPan)
            type = tPanType(0);
        SetHasPan(hasPan);
        if (type == panType)
            return;
        panType = type;
        emit(static_cast<tBackEnd*>(this)->*notify)();
    }
    // A flag QML reads, notified on a real change only.
    template <typename tBackEnd> void SetFlag(bool& flag, bool value, void (tBackEnd::*notify)())
    {
        if (flag == value)
            return;
        flag = value;
        emit(static_cast<tBackEnd*>(this)->*notify)();
    }

    // The channel on the strip, null for none.
    cChannel* mChannel = nullptr;

private:
    const sDriverNames mNames;
    const std::vector<eGroup> mGroups;
    int mStripIndex = -1;
    QPointer<cMultiChannelWidget> mWidget;
    bool mHasPan = true;
    int mPanBank;
    // The meter parameters each meter group linked, removed as they were.
    UWORD mMeterParameters[eNumberOfGroups] = {};
    cStripChannelChangeGate* mGate;
};
