#pragma once
// The processing screen: the tabs of the selected channel's kind, one page per
// tab, each page made the first time its tab is shown and kept. Input, mix,
// DCA and monitor, FX send, FX return and MIDI channels each have their own
// group of tabs, which remembers the tab last used. Its "Channel Options" menu
// puts an input's PEQ before or after its compressor, for the selected input
// or for all of them, and the input tabs follow that order.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

#include <array>

class cChannel;
class cInsertsInPopup;
class cPopupMessage;
class cProcessingOrderingNetObject;
class cRadioButtonContainer;
class cSwitchWidget;
class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTextDisplay;

// The processing blocks a request from outside may open.
enum eProcessingState : int {
    PROCESSING_STATE_PREAMP = 0,
    PROCESSING_STATE_INSERT_A = 1,
    PROCESSING_STATE_GATE = 2,
    PROCESSING_STATE_PEQ = 3,
    PROCESSING_STATE_GEQ = 4,
    PROCESSING_STATE_COMP = 5,
    PROCESSING_STATE_INSERT_B = 6,
    PROCESSING_STATE_DELAY = 7,
    PROCESSING_STATE_FX_UNIT = 9,
    PROCESSING_STATE_FILTERS = 10,
};

class cProcessingForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    enum eTab {
        TAB_BANK, TAB_INPUT_OVERVIEW, TAB_MIX_OVERVIEW, TAB_PREAMP, TAB_EXT_IN, TAB_FILTER, TAB_GATE, TAB_INS_A,
        TAB_INS_B, TAB_PEQ, TAB_GEQ, TAB_COMP, TAB_INPUT_DELAY, TAB_MIX_DELAY, TAB_FX_UNIT, TAB_FX_RETURN_PEQ,
        TAB_MIDI_STRIP, NUMBER_OF_TABS
    };
    enum eGroup { GROUP_INPUT, GROUP_MIX, GROUP_BANK_ONLY, GROUP_FX_SEND, GROUP_FX_RETURN, GROUP_MIDI, NUMBER_OF_GROUPS };

    cProcessingForm(eTouchScreenType type, QWidget* parent);
    ~cProcessingForm() override;

    QRect GetContextMenuSetupGeometry() override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    void SetScreenState(eScreenState state);
    void ChangeProccessingTab(eProcessingState state);
    void ShowPreampTab();
    void ShowFiltersTab();
    void ShowExtInTab();
    void ShowInsertATab();
    void ShowInsertBTab();
    void ShowGateTab();
    void ShowPEQTab();
    void ShowGEQTab();
    void ShowCompTab();
    void ShowDelayTab();
    void UpdateTabOrderingForPEQCompChange(bool PEQComp);

    cChannel* GetChannel() const { return mChannel; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cTabBar* GetTabBar() const { return mTabBar; }
    cTab* GetTab(eTab tab) const { return mTabs[tab]; }
    cTabGroup* GetTabGroup(eGroup group) const { return mGroups[group]; }
    // The page a tab shows; null until the tab was first shown.
    cFormBase* GetPage(eTab tab) const;
    cSwitchWidget* GetChannelPEQCompSwitch() const { return mChannelPEQComp; }
    cSwitchWidget* GetChannelCompPEQSwitch() const { return mChannelCompPEQ; }
    cSwitchWidget* GetGlobalPEQCompSwitch() const { return mGlobalPEQComp; }
    cSwitchWidget* GetGlobalCompPEQSwitch() const { return mGlobalCompPEQ; }
    cTextDisplay* GetChannelTitle() const { return mChannelTitle; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmationPopup; }
    cProcessingOrderingNetObject* GetOrderingNetObject() const { return mOrderingNetObject; }
    cInsertsInPopup* GetInsertsInPopup() const { return mInsertsInPopup; }

signals:
    void CloseContextMenuSignal();

public slots:
    void ChangeChannel(cChannel* Channel);
    void ShowActiveTab();
    void PermissionChanged(bool, eUserPermissions);
    void PEQCompOrderingChangedBackend(bool PEQComp);
    void PEQCompOrderingChangedFrontEnd(cSwitchWidget* Switch);
    void PEQCompGlobalSwitchStateChanged();
    void CompPEQGlobalSwitchStateChanged();
    void CloseContextMenuSlot();

private:
    // The page kinds: Preamp and Ext In share one, as do the tabs shared by groups.
    enum ePage {
        PAGE_BANK, PAGE_INPUT_OVERVIEW, PAGE_MIX_OVERVIEW, PAGE_PREAMP, PAGE_FILTER, PAGE_GATE, PAGE_INS_A,
        PAGE_INS_B, PAGE_PEQ, PAGE_GEQ, PAGE_COMP, PAGE_INPUT_DELAY, PAGE_MIX_DELAY, PAGE_FX_UNIT,
        PAGE_FX_RETURN_PEQ, PAGE_MIDI_STRIP, NUMBER_OF_PAGES
    };

    void CreateWidgets();
    void CreateTabs();
    void CreateContextMenu();
    void CreateGlobalLinks();
    cFormBase* CreatePage(ePage page);
    static ePage PageOf(eTab tab);
    void RequestTab(eTab tab);
    void LinkOrdering(cChannel* channel, UBYTE remove);
    void UpdateChannelTitle();

    cChannel* mChannel = nullptr;
    cTabWidget* mTabWidget = nullptr;
    cTabBar* mTabBar = nullptr;
    std::array<cTab*, NUMBER_OF_TABS> mTabs{};
    std::array<cTabGroup*, NUMBER_OF_GROUPS> mGroups{};
    std::array<cFormBase*, NUMBER_OF_PAGES> mPages{};

    cTextDisplay* mChannelTitle = nullptr;
    cTextDisplay* mGlobalTitle = nullptr;
    cSwitchWidget* mChannelPEQComp = nullptr;
    cSwitchWidget* mChannelCompPEQ = nullptr;
    cSwitchWidget* mGlobalPEQComp = nullptr;
    cSwitchWidget* mGlobalCompPEQ = nullptr;
    cRadioButtonContainer* mRadio = nullptr;
    cProcessingOrderingNetObject* mOrderingNetObject = nullptr;
    bool mGlobalPEQCompWaiting = true;
    cPopupMessage* mConfirmationPopup = nullptr;
    // Opened by the surface's insert-in key; a child, gone with the screen.
    cInsertsInPopup* mInsertsInPopup = nullptr;
};
