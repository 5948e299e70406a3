/*
 * Puts an on-off switch at the top of a fixed-size channel strip tile. Both constructors end in
 * the one taking a key, which lets the base build the tile and then adds the switch to its panel.
 * The switch is bound to a parameter only when CreateSwitchWidgetDriver wraps it in a driver, as a
 * separate later step. A blank tile gets neither switch nor driver.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithAssignmentSwitch.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Common/Qt/DebugTrace.h"

#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kSwitchedTileWidth = 27;
} // namespace

cChannelStripWithAssignmentSwitch::cChannelStripWithAssignmentSwitch(cChannel* Channel, bool ShowType,
                                                                     QWidget* Parent)
    : cChannelStripWithAssignmentSwitch(Channel ? Channel->GetChannelStripKey() : sChannelStripKey(), ShowType,
                                        Parent)
{
}

cChannelStripWithAssignmentSwitch::cChannelStripWithAssignmentSwitch(sChannelStripKey Key, bool ShowType,
                                                                     QWidget* Parent)
    : cChannelStripWidget(Key, false, true, ShowType, false, Qt::Horizontal, ScaledPixels(kSwitchedTileWidth), Parent)
{
    BuildSwitch();
}

void cChannelStripWithAssignmentSwitch::BuildSwitch()
{
    // A blank place has no panel to carry a key.
    if (!mPanel)
        return;
    mSwitch = new cSwitchWidget(mPanel);
    mPanelLayout->setContentsMargins(4, 8, 4, 4);
    // Index 0 here and index 1 for the spacer put both above whatever the base tile has already
    // laid out, so this must run after the base constructor.
    mPanelLayout->insertWidget(0, mSwitch, 1, Qt::AlignHCenter);
    mPanelLayout->insertItem(1, new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void cChannelStripWithAssignmentSwitch::CreateSwitchWidgetDriver(const char* Name)
{
    if (mSwitchDriver) {
        QZ_ERROR("SwitchWidgetDriver already exists!");
        return;
    }
    if (!mSwitch) {
        QZ_ERROR("No switch on a blank strip for %s", Name);
        return;
    }
    mSwitchDriver = new cSwitchControlDriverWrapper(mSwitch, Name);
}
