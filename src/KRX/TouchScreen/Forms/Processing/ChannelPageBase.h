#pragma once
// A page of the processing screen that follows the channel selection by
// itself: it keeps the last channel of the kinds it serves. The block editors
// and overviews grow from it.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QByteArray>

#include <functional>

class cChannel;

class cChannelPageBase : public cFormBase
{
    Q_OBJECT
public:
    using tServes = std::function<bool(const cChannel*)>;

    // `serves` tells the channels the page shows; others leave it as it is.
    cChannelPageBase(const char* name, tServes serves, QWidget* parent);

    cChannel* GetChannel() const { return mChannel; }
    // The surface's object that stands for the selected channel, with the
    // surface's prefix: what the block pages link their controls to.
    static QByteArray ChannelSelectorName();

public slots:
    void ChangeChannel(cChannel* Channel);

protected:
    virtual void ChannelShown(cChannel* channel) { Q_UNUSED(channel); }

private:
    tServes mServes;
    cChannel* mChannel = nullptr;
};
