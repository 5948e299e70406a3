#pragma once
// Which channels belong to each of the 24 DCAs, for the touch screen's
// multi-channel DCA view. Per DCA and per channel that can be a DCA member
// there is one switch, linked both ways with the engine parameter that
// assigns that channel to that DCA; its value is the membership. The switches
// of a DCA are made when the view first asks for it (or for every DCA a while
// after start) and all are thrown away, the member list rebuilt, whenever the
// mixer or input configuration changes. Nothing is built on a settings screen.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QTimer>

#include <array>

class cChannel;
class cQtSignalSlotSwitchDriver;

class cMultiChannelDCADriverHolder : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNumberOfDCAs = 24;
    static constexpr int kCreateAllDriversDelayMs = 2000;
    static constexpr UBYTE kReadSignalDivider = 50;
    static constexpr const char* kDriverNameFormat = "MultiChannel DCA Member %d %d";

    explicit cMultiChannelDCADriverHolder(QObject* parent = nullptr);
    ~cMultiChannelDCADriverHolder() override;

    // The channels (and their member indexes) that belong to a DCA, in member
    // order; the DCA's switches are made first if they are missing.
    QList<cChannel*> GetOnChannelList(int DCA, QList<int>& indices);
    void CreateDriversOnDemand(int DCA);
    void CreateDriverAssignments(int DCA);

    const QList<cChannel*>& GetRelevantChannels() const { return mRelevantChannels; }
    int GetNumberOfDrivers(int DCA) const;
    // Whether the start's one-off creation of every DCA's switches is still to come.
    bool IsCreateAllDriversPending() const { return mCreateAllTimer.isActive(); }

public slots:
    void Reconstruct();
    void DriverValueChanged(bool Value);
    void CreateAllDrivers();

signals:
    void DriverValueChanged(int DCA, cChannel* RelevantChannel, int RelevantChannelIndex, bool Value);
    void ResyncRequired();

private:
    struct sDriverIndex {
        int mDCA = 0;
        int mIndex = 0;
    };

    void DeleteAllDrivers();

    QList<cChannel*> mRelevantChannels;
    std::array<QList<cQtSignalSlotSwitchDriver*>, kNumberOfDCAs> mDrivers;
    QMap<QObject*, sDriverIndex> mDriverIndex;
    QTimer mCreateAllTimer;
};
