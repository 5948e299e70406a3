#pragma once
// The back end of a DCA strip of the Bank page: the DCA's member channels,
// kept in the order of the DCA driver holder's member indexes and patched
// one membership change at a time, and the DCA's fader-to-zero switch,
// linked both ways with the mix rack's DCA object. Display only.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QList>
#include <QObject>

class cQtSignalSlotSwitchDriver;

class cMultiChannelDCAStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cChannel>* onChannelList READ GetOnChannelList NOTIFY onChannelListChanged)
    Q_PROPERTY(cChannel* dcaChannel READ GetDCAChannel WRITE setDCAChannel NOTIFY dcaChannelChanged)
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* dcaFaderToZeroDriver READ GetDcaFaderToZeroDriver WRITE
                   setDcaFaderToZeroDriver NOTIFY dcaFaderToZeroDriverChanged)
public:
    static constexpr const char* kDCAObjectName = "DCA Levels and Mutes";
    // The first DCA's fader-at-zero flag on the DCA object.
    static constexpr UWORD kFaderToZeroParameterBase = 4530;
    static constexpr const char* kDriverNameFormat = "MultiChannel DCA Fader To Zero %d";

    explicit cMultiChannelDCAStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelDCAStripBackEnd() override;

    QQmlObjectListModel<cChannel>* GetOnChannelList() const { return mMembers; }
    // The members' relevant-channel indexes, row for row.
    const QList<int>& GetMemberIndexes() const { return mMemberIndexes; }
    cChannel* GetDCAChannel() const { return mDCAChannel; }
    int GetStripIndex() const { return mStripIndex; }
    cQtSignalSlotSwitchDriver* GetDcaFaderToZeroDriver() const { return mFaderToZero; }
    bool IsLinkMade() const { return mLinkMade; }

    void setStripIndex(int index);
    void setDcaFaderToZeroDriver(cQtSignalSlotSwitchDriver* driver);
    void setDCAChannel(cChannel* channel);

public slots:
    void DriverValueChanged(int DCANumber, cChannel* RelevantChannel, int RelevantChannelIndex, bool Value);
    void ResyncOnList();

signals:
    void onChannelListChanged();
    void dcaChannelChanged();
    void stripIndexChanged();
    void dcaFaderToZeroDriverChanged();

private:
    void Link(bool remove);
    // Keeps a member row's channel with the channel manager, never with the
    // model or the QML engine.
    void KeepWithChannelManager(cChannel* channel);
    int DCANumber() const;

    QQmlObjectListModel<cChannel>* mMembers;
    QList<int> mMemberIndexes;
    cChannel* mDCAChannel = nullptr;
    int mStripIndex = -1;
    cQtSignalSlotSwitchDriver* mFaderToZero = nullptr;
    bool mLinkMade = false;
};
