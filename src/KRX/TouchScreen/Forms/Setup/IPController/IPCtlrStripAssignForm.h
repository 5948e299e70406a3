#pragma once
// The strip assignment page of the remote controllers of one side: every
// channel as a tile in source tabs ("Ip", "FX", "Mix", "Mon", "DCA"), and
// the strips of one layer of the selected controller as drop targets. A
// tile dropped on a strip assigns the channel, a strip on a strip swaps
// them, a block fills strips on into the following layers. The page keeps
// no assignment: it redraws a strip whenever the side's UI manager reports
// its setting. Its context menu holds the quick setup options.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QPointer>

class cChannel;
class cDragAndDropFramework;
class cIPCtlrMainBackgroundForm;
class cIPCtlrQuickSetupOptionsForm;
class cIPCtlrReceiverWidget;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cRadioButtonContainer;
class cStripDragSourcesFrame;
class cStyledPanel;
class cSwitchWidget;
class cTabWidget;
class cTextDisplay;

class Ui_cIPCtlrStripAssignForm
{
public:
    void setupUi(QWidget* form);

    QWidget* mBackgroundFrame = nullptr;
    QWidget* mMainFrame = nullptr;
    cTabWidget* mSourceTabWidget = nullptr;
    cStyledPanel* mReceiverPanel = nullptr;
    cLabeledComponent* mLayersLabeledComponent = nullptr;
    QWidget* layoutWidget_2 = nullptr;
    cSwitchWidget* mLayerButtons[6] = {};
};

class cIPCtlrStripAssignForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kTilesPerFrame = 32;
    static constexpr int kTilesPerRow = 16;
    static constexpr int kLayers = 6;

    cIPCtlrStripAssignForm(bool mixRackSide, QWidget* parent);
    ~cIPCtlrStripAssignForm() override;

    void SetFormHolder(cFormHolder* holder) override;

    const Ui_cIPCtlrStripAssignForm& GetUi() const { return *mUi; }
    cDragAndDropFramework* GetFramework() const { return mFramework; }
    cSwitchWidget* GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cTabWidget* GetInputTabs() const { return mInputTabs; }
    cTabWidget* GetMixTabs() const { return mMixTabs; }
    const QList<cStripDragSourcesFrame*>& GetInputFrames() const { return mInputFrames; }
    const QList<cStripDragSourcesFrame*>& GetMixFrames() const { return mMixFrames; }
    cStripDragSourcesFrame* GetFxFrame() const { return mFxFrame; }
    cIPCtlrReceiverWidget* GetReceiverWidget() const { return mReceiverWidget; }
    cTextDisplay* GetMixLine() const { return mMixLine; }
    cListSelectionWidget* GetLayersList() const { return mLayersList; }
    cRadioButtonContainer* GetLayerButtons() const { return mLayerButtons; }
    cIPCtlrQuickSetupOptionsForm* GetQuickSetupOptions() const { return mQuickSetupOptions; }
    UBYTE GetStripsPerLayer() const { return mStripsPerLayer; }
    static int TileSize();

public slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SelectionChangedSlot();
    void NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers);
    void StripSettingChangedSlot(UBYTE Layer, UWORD Strip);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void MixChannelChangedSlot(sChannelStripKey MixKey);
    void MixChannelNameChangedSlot(QString NewName, cChannel* Channel);
    void LayerButtonPressed(UBYTE Layer);
    void NumberOfLayersComboSelectionChanged(int Index);

private:
    void CreateUI();
    void ConnectSignals();
    void CreateSetupMenuPopup();
    void CreateInputsFrames();
    void CreateFxFrame();
    void CreateMixFrames();
    void CreateMonitorFrame();
    void CreateDCAFrame();
    void CreateReceiverFrame();
    void DeleteReceiverFrameStrips();
    void RePopulateFrameWithStrips(QList<cChannel*> channels, cStripDragSourcesFrame* frame);
    void UpdateFxFrame();
    void UpdateMixFrame();
    void UpdateMonitorFrame();
    void UpdateDCAFrame();
    void UpdateReceiverFrame();
    cTabWidget* CreateRangeFrames(const QList<cChannel*>& channels, bool inputs, cTabWidget* old,
                                  QList<cStripDragSourcesFrame*>& frames, QWidget* page);
    cStripDragSourcesFrame* CreateSingleFrame(const char* name);
    static QList<cChannel*> MixChannels();

    Ui_cIPCtlrStripAssignForm* mUi;
    const bool mMixRackSide;
    cIPCtlrUIManager* mUIManager = nullptr;
    cIPCtlrStatusManager* mStatusManager = nullptr;
    cIPCtlrMainBackgroundForm* mBackground = nullptr;
    cDragAndDropFramework* mFramework = nullptr;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
    QWidget* mInputPage = nullptr;
    QWidget* mMixPage = nullptr;
    cTabWidget* mInputTabs = nullptr;
    cTabWidget* mMixTabs = nullptr;
    QList<cStripDragSourcesFrame*> mInputFrames;
    QList<cStripDragSourcesFrame*> mMixFrames;
    cStripDragSourcesFrame* mFxFrame = nullptr;
    cStripDragSourcesFrame* mMonitorFrame = nullptr;
    cStripDragSourcesFrame* mDCAFrame = nullptr;
    cIPCtlrReceiverWidget* mReceiverWidget = nullptr;
    UBYTE mStripsPerLayer = 0;
    eIPControllerManagerType mSelectedType = eIPControllerLumo6;
    cRadioButtonContainer* mLayerButtons = nullptr;
    cTextDisplay* mMixLine = nullptr;
    cListSelectionWidget* mLayersList = nullptr;
    cListboxControlDriverWrapper* mLayersListDriver = nullptr;
    sChannelStripKey mMixKey;
    // The channel named on the mix line; a configuration change may delete it.
    QPointer<QObject> mMixChannel;
    cIPCtlrQuickSetupOptionsForm* mQuickSetupOptions = nullptr;
};
