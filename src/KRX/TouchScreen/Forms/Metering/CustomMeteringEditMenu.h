#pragma once
// The editor of one custom meter page, inside the page's "Custom Meter
// Setup" popup: one or two rows of strips, at most 24 a row, taken by drag
// and drop (or a tap) from palettes of inputs, FX sends and returns, mixes and
// monitors, and a blank spacer. Apply hands the rows to the custom metering
// client, which stores them on the surface; Discard reloads the stored page;
// Close asks first when there are unsaved changes. The editor keeps no copy
// of the stored page: it reads the client's whenever it compares.
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/TouchScreen/Forms/Metering/StripLayoutWidget.h"

class cChannel;
class cDragAndDropFramework;
class cLabeledComponent;
class cLayeredWidgetLayout;
class cPopupMessage;
class cStripDragSourcesFrame;
class cStyledPanel;
class cSwitchWidget;
class cTabWidget;

class Ui_cCustomMeteringEditMenu
{
public:
    void setupUi(QWidget* menu);

    cStyledPanel* mBasePanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cTabWidget* mSourceTabWidget = nullptr;
    cStyledPanel* mExtrasPanel = nullptr;
    cStripDragSourcesFrame* mExtrasWidget = nullptr;
    cStyledPanel* mDestinationPanel = nullptr;
    QVBoxLayout* mDestinationPanelLayout = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cSwitchWidget* mAddRowButton = nullptr;
    cSwitchWidget* mRemoveRowButton = nullptr;
};

class cCustomMeteringEditMenu : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT
public:
    static constexpr int kStripsPerFrame = 32;
    static constexpr int kStripsPerPaletteRow = 16;

    cCustomMeteringEditMenu(UBYTE CustomViewIndex, QWidget* parent);
    ~cCustomMeteringEditMenu() override;

    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    bool CanClose() override;
    using cFormBase::CanClose;
    void ActionPopupResult(cPopupMessage* Source, eMessageResult Result) override;
    bool CheckClose() override;

    cStripLayoutWidget* GetStripLayout() const { return mStripLayout; }
    cSwitchWidget* GetApplyButton() const { return mUI->mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mUI->mResetButton; }
    cSwitchWidget* GetAddRowButton() const { return mUI->mAddRowButton; }
    cSwitchWidget* GetRemoveRowButton() const { return mUI->mRemoveRowButton; }
    cSwitchWidget* GetCloseButton() const { return mUI->mCloseButton; }
    cLabeledComponent* GetDragHereHint() const { return mDragHereHint; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    const QList<cStripDragSourcesFrame*>& GetInputFrames() const { return mInputFrames; }
    const QList<cStripDragSourcesFrame*>& GetMixFrames() const { return mMixFrames; }
    cStripDragSourcesFrame* GetFxFrame() const { return mFxFrame; }
    cStripDragSourcesFrame* GetExtrasFrame() const { return mUI->mExtrasWidget; }
    cTabWidget* GetInputTabWidget() const { return mInputTabWidget; }
    cTabWidget* GetMixTabWidget() const { return mMixTabWidget; }
    cDragAndDropFramework* GetFramework() const { return mFramework; }
    bool IsCloseApproved() const { return mCloseApproved; }

signals:
    void RequestSaveChanges(tCustomMeterSet Strips, UBYTE CustomViewIndex);
    void RequestClose();

public slots:
    void HasBeenClosed();
    void CustomMeteringChanged(tCustomMeterSet Strips, UBYTE CustomViewIndex);
    void ValidateState();
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void Apply();
    void Reset();
    void Close();
    void SourceStripClicked();

private:
    void CreateUI();
    void CreateInputFrames();
    void CreateFxFrame();
    void CreateMixMonitorFrames();
    void PopulateFrame(QList<cChannel*> Channels, UWORD StripsPerRow, cStripDragSourcesFrame* Frame);
    void UpdateFxFrame();
    // Empties a palette frame, its strips forgotten by the framework first.
    void ClearFrame(cStripDragSourcesFrame* Frame);
    // A fresh inner tab widget of palette frames cut 32 to a frame.
    cTabWidget* MakeFrameTabs(const QList<cChannel*>& Channels, const char* NameFormat, bool ChannelNumbers,
                              QList<cStripDragSourcesFrame*>& Frames, QWidget* Page);
    tCustomMeterSet StoredPage() const;

    Ui_cCustomMeteringEditMenu* mUI;
    const UBYTE mCustomViewIndex;
    QWidget* mInputPage = nullptr;
    cTabWidget* mInputTabWidget = nullptr;
    QList<cStripDragSourcesFrame*> mInputFrames;
    cStripDragSourcesFrame* mFxFrame = nullptr;
    QWidget* mMixPage = nullptr;
    cTabWidget* mMixTabWidget = nullptr;
    QList<cStripDragSourcesFrame*> mMixFrames;
    cStripLayoutWidget* mStripLayout = nullptr;
    cLayeredWidgetLayout* mLayeredLayout = nullptr;
    cDragAndDropFramework* mFramework = nullptr;
    cLabeledComponent* mDragHereHint = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    QList<sLayeredWidgetDetail> mLocalLayers;
    bool mCloseApproved = false;
};
