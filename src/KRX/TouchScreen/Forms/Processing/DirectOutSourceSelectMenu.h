#pragma once
// The routing screen's menu of the mix rack's global direct-output settings:
// the point of an input's chain every direct output takes its signal from,
// and whether direct outputs follow the fader and the mute. Linked once, both
// ways, to the rack's "Global Direct Outputs"; the source point travels
// through the menu's own net object.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/NetObject.h"

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class Ui_cDirectOutSourceSelectMenu
{
public:
    void setupUi(QWidget* menu);

    cLabeledComponent* mSourcesCombo = nullptr;
    cSwitchWidget* mFollowFaderButton = nullptr;
    cSwitchWidget* mFollowMuteButton = nullptr;
};

class cDirectOutSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int kNumberOfSourcePoints = 8;

    explicit cDirectOutSourceSelectMenu(QWidget* parent);
    ~cDirectOutSourceSelectMenu() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    cListSelectionWidget* GetSourceList() const { return mSourceList; }
    cSwitchWidget* GetFollowFaderButton() const { return mUI->mFollowFaderButton; }
    cSwitchWidget* GetFollowMuteButton() const { return mUI->mFollowMuteButton; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

signals:
    void SourcePointChanged();

public slots:
    void SourcePointComboChanged(int ComboIndex);

private slots:
    // GUI thread: selects the row of a value the rack reported.
    void ShowSourcePoint(int SourcePoint);

private:
    Ui_cDirectOutSourceSelectMenu* mUI;
    cListSelectionWidget* mSourceList = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cSwitchControlDriverWrapper* mFollowFaderDriver = nullptr;
    cSwitchControlDriverWrapper* mFollowMuteDriver = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
