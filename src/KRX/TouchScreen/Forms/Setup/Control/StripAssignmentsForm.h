#pragma once
// Which channel every fader strip controls, per bank and layer: paged stores
// of channel tiles above, the strips of one layer of one bank below, with
// the layer buttons beside them. Tiles are dragged onto strips (singly or as
// a block that wraps into the following layers). The assignments live in the
// bank switcher manager; the page follows its reports. While the layer
// synchronisation is on, the layer buttons and the surface's current layer
// of the bank shown are linked both ways.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

#include <map>

class cBankWidget;
class cBuilderIdleWait;
class cChannel;
class cDragAndDropFramework;
class cRadioButtonContainer;
class cStripDragSourcesFrame;
class cStyledPanel;
class cSurfaceHardwareDiscoveryBase;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTabGroup;
class cTabWidget;
class QHBoxLayout;
class QVBoxLayout;

class Ui_cStripAssignmentsForm
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    cTabWidget* mSourceTabWidget = nullptr;
    QHBoxLayout* mDestinationLayout = nullptr;
    cStyledPanel* mStripPanel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    cTabWidget* mDestinationTabWidget = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* mLayerButtonsLayout = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    cSwitchWidget* mLayerAButton = nullptr;
    cSwitchWidget* mLayerBButton = nullptr;
    cSwitchWidget* mLayerCButton = nullptr;
    cSwitchWidget* mLayerDButton = nullptr;
    cSwitchWidget* mLayerEButton = nullptr;
    cSwitchWidget* mLayerFButton = nullptr;
};

class cStripAssignmentsForm : public cFormBase, public cBankConfigurationChangeListener
{
    Q_OBJECT
public:
    static constexpr int kTilesPerPage = 32;
    static constexpr int kTilesPerRow = 16;
    static constexpr UWORD kBankSwitcherLayerParameter = 0x1004;
    static constexpr const char* kLayerRadioName = "Strip Assigns Layer Radio";
    static constexpr eBank kNoBankShown = eBank(3);

    explicit cStripAssignmentsForm(QWidget* parent);
    ~cStripAssignmentsForm() override;

    void SetFormHolder(cFormHolder* holder) override;
    void BankConfigurationChanged(QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes) override;

    Ui_cStripAssignmentsForm* GetUI() const { return mUI; }
    cBankWidget* GetBankWidget(eBank bank) const;
    eBank GetCurrentBank() const { return mCurrentBank; }
    bool GetSyncLayers() const { return mSyncLayers; }
    cSwitchWidget* GetSyncSwitch() const { return mSyncSwitch; }
    cSwitchWidget* GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cRadioButtonContainer* GetLayerRadio() const { return mLayerRadio; }
    cTabWidget* GetInputPageTabs() const { return mInputPageTabs; }
    cTabWidget* GetMixPageTabs() const { return mMixPageTabs; }
    const QList<cStripDragSourcesFrame*>& GetInputFrames() const { return mInputFrames; }
    const QList<cStripDragSourcesFrame*>& GetMixFrames() const { return mMixFrames; }
    cStripDragSourcesFrame* GetFxFrame() const { return mFxFrame; }
    cStripDragSourcesFrame* GetDCAFrame() const { return mDCAFrame; }
    cStripDragSourcesFrame* GetMonitorFrame() const { return mMonitorFrame; }
    cDragAndDropFramework* GetFramework() const { return mFramework; }
    // What holds the layer link back while the builder is busy.
    cBuilderIdleWait* GetBankChangeWait() const { return mBankChangeWait; }
    // The layer link of the shown bank, made (0) or taken down (1).
    void CreateDynamicAssignments(UBYTE remove);
    void BankChanged(eBank bank);

signals:
    void BankConfigurationChangedSignal(QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);

public slots:
    void TabChanged(UBYTE Index);
    void LayerSelectionChanged(UBYTE Layer);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void BankConfigurationChangedSlot(QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);
    void SetSyncLayersWithSurfacePref(bool SyncLayers);
    void SyncLayersSwitchChanged(UBYTE State);
    // Builds the bank tabs of a page made before the surface's layout was
    // known, once it is, and follows a bank switcher manager made since.
    void SurfaceLayoutReported();

private:
    void CreateUI();
    cTabWidget* CreatePageFrames(const QList<cChannel*>& channels, bool inputs, cTabWidget* old,
                                 QList<cStripDragSourcesFrame*>& frames, QWidget* holder);
    void CreateInputsFrames();
    void CreateMixFrames();
    cStripDragSourcesFrame* CreateSingleFrame(const char* name);
    void CreateBankTabs();
    void CreateBankFrame(eBank bank);
    // The first bank shown, every bank on layer A.
    void ShowFirstBank();
    void ListenToBankSwitcher();
    void CreateSetupMenuPopup();
    void RePopulateFrameWithStrips(QList<cChannel*> channels, cStripDragSourcesFrame* frame);
    void UpdateFxFrame();
    void UpdateMonitorFrame();
    void UpdateDCAFrame();
    void UpdateMIDIFrame();
    void LayerSelectionChanged(eBank bank, UBYTE layer);
    // Steps 4 and 5 of a bank change, once the old link is down.
    void FinishBankChange();
    void UpdateLayerLink();
    static QList<cChannel*> MixChannels();

    cDragAndDropFramework* mFramework = nullptr;
    Ui_cStripAssignmentsForm* mUI;
    cSurfaceHardwareDiscoveryBase* mHardware = nullptr;
    cRadioButtonContainer* mLayerRadio = nullptr;
    cSwitchControlDriverWrapper* mLayerRadioDriver = nullptr;
    bool mSyncLayers = false;
    cSwitchWidget* mSyncSwitch = nullptr;
    eBank mCurrentBank = kNoBankShown;
    std::map<eBank, cBankWidget*> mBankWidgets;
    std::map<eBank, int> mBankTabIndex;
    cTabGroup* mBankTabs = nullptr;
    cUIBankSwitcherManager* mListenedBanks = nullptr;
    QWidget* mInputsWidget = nullptr;
    cTabWidget* mInputPageTabs = nullptr;
    QList<cStripDragSourcesFrame*> mInputFrames;
    cStripDragSourcesFrame* mFxFrame = nullptr;
    QWidget* mMixesWidget = nullptr;
    cTabWidget* mMixPageTabs = nullptr;
    QList<cStripDragSourcesFrame*> mMixFrames;
    cStripDragSourcesFrame* mMonitorFrame = nullptr;
    cStripDragSourcesFrame* mDCAFrame = nullptr;
    cStripDragSourcesFrame* mMIDIFrame = nullptr;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
    cBuilderIdleWait* mBankChangeWait = nullptr;
};
