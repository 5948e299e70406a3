#pragma once
// One strip slot of the Bank page: the channel shown on it, null when empty.
#include <QObject>

class cChannel;

class cMultiChannelWidgetChannelContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cChannel* channel READ GetChannel NOTIFY channelChanged)
public:
    explicit cMultiChannelWidgetChannelContainer(QObject* parent = nullptr) : QObject(parent) {}

    cChannel* GetChannel() const { return mChannel; }
    // Tells QML only of a real change, so an unchanged strip keeps its items.
    void SetChannel(cChannel* channel);

signals:
    void channelChanged();

private:
    cChannel* mChannel = nullptr;
};
