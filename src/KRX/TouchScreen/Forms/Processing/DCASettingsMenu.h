#pragma once
// The routing screen's menu of the selected DCA: one switch, "DCA Fader to
// Zero dB", linked both ways to that DCA's setting in the mix rack's
// "DCA Levels and Mutes". Other kinds of channel leave it unlinked.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cChannel;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class Ui_cDCASettingsMenu
{
public:
    void setupUi(QWidget* menu);

    cTextDisplay* mDCAZeroLabel = nullptr;
    cSwitchWidget* mDCAZeroSwitch = nullptr;
};

class cDCASettingsMenu : public cFormBase
{
    Q_OBJECT
public:
    explicit cDCASettingsMenu(QWidget* parent);
    ~cDCASettingsMenu() override;

    cSwitchWidget* GetSwitch() const { return mUI->mDCAZeroSwitch; }
    cTextDisplay* GetLabel() const { return mUI->mDCAZeroLabel; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cSwitchControlDriverWrapper* GetDriver() const { return mDriver; }

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    void LinkDCA(cChannel* channel, UBYTE remove);

    Ui_cDCASettingsMenu* mUI;
    cSwitchControlDriverWrapper* mDriver = nullptr;
    cChannel* mChannel = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
