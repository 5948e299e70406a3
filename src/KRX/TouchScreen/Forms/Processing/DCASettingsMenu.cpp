/*
 * Ties one switch to a numbered setting of whichever DCA is selected. The constructor builds the
 * widgets and the switch's driver, then calls ChangeChannel once by hand; after that the holder's
 * ChannelChanged signal drives it. ChangeChannel undoes the link of the channel kept in mChannel
 * and makes the new one, both through LinkDCA, so mChannel has to name the channel whose link is
 * in place.
 */
#include "KRX/TouchScreen/Forms/Processing/DCASettingsMenu.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {
// DCA n's "fader to 0 dB" setting.
constexpr UWORD kDCAZeroFaderBase = 4530;
} // namespace

void Ui_cDCASettingsMenu::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName("cDCASettingsMenu");
    menu->resize(270, 180);
    menu->setWindowTitle(QString());
    mDCAZeroLabel = new cTextDisplay(menu);
    mDCAZeroLabel->setObjectName("mDCAZeroLabel");
    mDCAZeroLabel->setGeometry(74, 60, 121, 36);
    mDCAZeroSwitch = new cSwitchWidget(menu);
    mDCAZeroSwitch->setObjectName("mDCAZeroSwitch");
    mDCAZeroSwitch->setGeometry(110, 110, 50, 40);
    QMetaObject::connectSlotsByName(menu);
}

cDCASettingsMenu::cDCASettingsMenu(QWidget* parent) : cFormBase(parent), mUI(new Ui_cDCASettingsMenu)
{
    mUI->setupUi(this);
    setObjectName("cDCASettingsMenu");
    mUI->mDCAZeroLabel->SetFontStyle(cProjectFontManager::Instance()->mStyleArial12_D1D3D4);
    mUI->mDCAZeroLabel->SetText(tr("DCA Fader\nto Zero dB"));
    ApplySwitchStyleByName(mUI->mDCAZeroSwitch, "LATCHING_GREY_GREEN");
    mUI->mDCAZeroSwitch->SetLabelText(tr("Off"), tr("On"));
    mDriver = new cSwitchControlDriverWrapper(mUI->mDCAZeroSwitch, "DCA Settings Zero Fader");
    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_DCAOption);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cDCASettingsMenu::ChangeChannel);
    // The signal tells only of later changes, so the present selection is taken here. The driver
    // must exist by now; mChannel is still null, so the unlinking half does nothing.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

cDCASettingsMenu::~cDCASettingsMenu()
{
    delete mUI;
}

void cDCASettingsMenu::LinkDCA(cChannel* channel, UBYTE remove)
{
    // This test holds for linking and unlinking alike, so a channel that got no link has none
    // removed.
    if (!channel || channel->GetChannelStripKey().mType != eDCAChannelStrip)
        return;
    const char* prefix = "";
    if (cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = object->GetHostPrefix();
    char name[64];
    snprintf(name, sizeof name, "%s%s", prefix, "DCA Levels and Mutes");
    // The channel's number is added to the base: mNumber 3 gives 4533.
    mDriver->Link(name, UWORD(kDCAZeroFaderBase + channel->GetChannelStripKey().mNumber), remove, 1);
}

void cDCASettingsMenu::ChangeChannel(cChannel* Channel)
{
    // The old link goes while mChannel still names its owner. Going from mNumber 2 to 5 removes
    // 4532 and adds 4535; selecting an input channel next removes 4535 and adds nothing.
    LinkDCA(mChannel, 1);
    mChannel = Channel;
    LinkDCA(mChannel, 0);
}
