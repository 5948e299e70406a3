#pragma once
// The delays of every mix at once: groups, auxes, mains and matrices, one
// framed grid per tab. The page turns to the tab of the selected mix; its
// setup popup's units and temperature reach all four grids. A new mixer
// configuration rebuilds the grids once the links of the new mixes exist.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <array>

class cBuilderIdleWait;
class cChannel;
class cChannelDelayForm;
class cDelayUnitsForm;
class cTab;
class cTabGroup;
class cTabWidget;

class cMixDelayForm : public cFormBase
{
    Q_OBJECT
public:
    enum ePanel { eGroupPanel = 0, eAuxPanel = 1, eMainPanel = 2, eMatrixPanel = 3, eNumberOfPanels = 4 };

    explicit cMixDelayForm(QWidget* parent);
    ~cMixDelayForm() override;

    cChannel* GetChannel() const { return mChannel; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cChannelDelayForm* GetPanel(ePanel panel) const { return mPanels[size_t(panel)]; }
    cTab* GetTab(ePanel panel) const { return mTabs[size_t(panel)]; }
    cDelayUnitsForm* GetUnitsForm() const { return mUnitsForm; }
    cBuilderIdleWait* GetRebuildWait() const { return mRebuildWait; }
    // The panel of the tab on show.
    cChannelDelayForm* GetActivePanel() const;

public slots:
    void ChangeChannel(cChannel* Channel);
    void TabChanged();
    void MixerConfigurationChanged();
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);

private:
    void RebuildPanels();

    cChannel* mChannel = nullptr;
    cTabWidget* mTabWidget = nullptr;
    std::array<cChannelDelayForm*, eNumberOfPanels> mPanels{};
    std::array<cTab*, eNumberOfPanels> mTabs{};
    cTabGroup* mTabGroup = nullptr;
    cDelayUnitsForm* mUnitsForm = nullptr;
    cBuilderIdleWait* mRebuildWait = nullptr;
};
