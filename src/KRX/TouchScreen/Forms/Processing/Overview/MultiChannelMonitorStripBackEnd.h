#pragma once
// The back end of a monitor strip of the Bank page: one switch per channel
// that can feed a monitor mix, each linked both ways with the engine
// parameter that routes that channel to the strip's monitor. The QML list
// keeps one row per channel and shows or hides it with its switch, since the
// routing states arrive one message at a time: rebuilding the list on each
// would cost time quadratic in the channels. Rebuilt on every mixer or input
// configuration change. Display only.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>

class cChannel;
class cQtSignalSlotSwitchDriver;

class cMultiChannelMonitorStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<cQtSignalSlotSwitchDriver> drivers READ GetDriversProperty NOTIFY driversChanged)
    Q_PROPERTY(QQmlListProperty<cChannel> relevantChannels READ GetRelevantChannelsProperty NOTIFY
                   relevantChannelsChanged)
    Q_PROPERTY(cChannel* monitorChannel READ GetMonitorChannel WRITE setMonitorChannel NOTIFY monitorChannelChanged)
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
public:
    static constexpr const char* kDriverNameFormat = "MultiChannel Monitor Member %d %d";
    static constexpr UBYTE kReadSignalDivider = 50;

    explicit cMultiChannelMonitorStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelMonitorStripBackEnd() override;

    QQmlListProperty<cQtSignalSlotSwitchDriver> GetDriversProperty();
    QQmlListProperty<cChannel> GetRelevantChannelsProperty();
    const QList<cQtSignalSlotSwitchDriver*>& GetDrivers() const { return mDrivers; }
    const QList<cChannel*>& GetRelevantChannels() const { return mRelevantChannels; }
    cChannel* GetMonitorChannel() const { return mMonitorChannel; }
    int GetStripIndex() const { return mStripIndex; }
    bool AreDriverNamesSet() const { return mDriverNamesSet; }
    bool AreLinksMade() const { return mLinksMade; }

    void setStripIndex(int index);
    void setMonitorChannel(cChannel* channel);

public slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void Reconstruct();

signals:
    void driversChanged();
    void relevantChannelsChanged();
    void monitorChannelChanged();
    void stripIndexChanged();

protected:
    // Makes the member links, or removes those made.
    void CreateAssignments(bool remove);
    // The lists are kept in step by Reconstruct; a test may break the step.
    QList<cQtSignalSlotSwitchDriver*> mDrivers;
    QList<cChannel*> mRelevantChannels;

private:
    void NameDrivers();

    cChannel* mMonitorChannel = nullptr;
    bool mDriverNamesSet = false;
    int mStripIndex = -1;
    bool mLinksMade = false;
};
