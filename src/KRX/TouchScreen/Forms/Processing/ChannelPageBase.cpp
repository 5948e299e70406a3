/*
 * Keeps a processing page on the last selected channel that its mServes test accepts. The holder's
 * ChannelChanged signal leads to ChangeChannel, which stores the channel and then calls the
 * ChannelShown hook.
 */
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cChannelPageBase::cChannelPageBase(const char* name, tServes serves, QWidget* parent)
    : cFormBase(parent), mServes(std::move(serves))
{
    setObjectName(name);
    setFixedSize(cScreenScaling::Scaled(790), cScreenScaling::Scaled(560));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelPageBase::ChangeChannel);
    // During this constructor the call reaches the base ChannelShown, not a derived one, so a
    // derived page has to show the stored channel itself once it is built.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

void cChannelPageBase::ChangeChannel(cChannel* Channel)
{
    // The null test must come first, as mServes may dereference the channel.
    if (!Channel || !mServes(Channel))
        return;
    mChannel = Channel;
    ChannelShown(Channel);
}

QByteArray cChannelPageBase::ChannelSelectorName()
{
    const char* prefix = "";
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = discovery->GetSurfaceDiscoveryObject())
            prefix = object->GetHostPrefix();
    return QByteArray(prefix) + "Control Surface Channel Selector Lite";
}
