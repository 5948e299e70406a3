#pragma once
// The front-end page of the processing screen: where the selected channel's
// audio comes from and what that source offers. One page serves the input
// channels' "Preamp" tab and the mix channels' "Ext In" tab.
//
// The source side edits a copy: the lists and the socket field show a
// choice that "Apply" hands to the patch model and "Cancel" drops; both are
// enabled exactly while the choice differs from the channel's patch. The
// controls side holds no values: its drivers are linked to the surface's
// channel selector, which always stands for the selected channel, and only
// the preamp-on-surface option and the scene-recall safe are linked per
// channel and per socket. While the preamp on surface is disabled for an
// input, 48V, pad and gain ask before they change.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QPointer>
#include <QSize>

#include <memory>

class cAudioSendPoint;
class cCPRHighlightWidget;
class cGlobalPreAmpOptions;
class cImageWidget;
class cLEDWidget;
class cLibraryForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cListenHighlightWidget;
class cPermissionBlockingWidget;
class cPreampModelTypeWatcher;
class cQZCCExponentSwitcher;
class cQZCCFormat;
class cRotaryWidget;
class cSocket;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
class cWidthValueWidget;
struct sRepresentedData;

// The page's widget tree, as its designer laid it out: object names,
// places and sizes, no styles, texts, drivers or links.
class Ui_cPreampForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mSourceSelectPanel = nullptr;
    cListSelectionWidget* mSourceSelectMono = nullptr;
    cListSelectionWidget* mSourceSelectStereo = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cTextDisplay* mSocketLabel = nullptr;
    cValueWidget* mSocketField = nullptr;
    cTextDisplay* mSocketDescription = nullptr;

    cStyledPanel* mPreampOptionPanel = nullptr;
    cSwitchWidget* mPreampOnSurfaceButton = nullptr;

    cStyledPanel* mPreampPanel = nullptr;
    cSwitchWidget* m48VSwitch = nullptr;
    cValueWidget* mGainValue = nullptr;
    cSwitchWidget* mPadSwitch = nullptr;
    cSwitchWidget* mSceneSafeSwitch = nullptr;
    cSwitchWidget* mSRCBypassSwitch = nullptr;

    cStyledPanel* mStereoImagePanel = nullptr;
    cListSelectionWidget* mStereoImageMode = nullptr;
    cWidthValueWidget* mStereoImageWidthValue = nullptr;

    cStyledPanel* mTrimPanel = nullptr;
    cSwitchWidget* mPolaritySwitch = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cStereoReadyMeterContainer* mTrimMeter = nullptr;

    cStyledPanel* mPreAmpModelPanel = nullptr;
    cTextDisplay* mPreampModelHint = nullptr;
    cImageWidget* mPreampModelFace = nullptr;
    cSwitchWidget* mModelInSwitch = nullptr;
    cLEDWidget* mModelInLED = nullptr;
    cSwitchWidget* mModelStage1ValveSwitch = nullptr;
    cRotaryWidget* mModelHarmonicRotary = nullptr;
    cRotaryWidget* mModelStage2BiasRotary = nullptr;
    cSwitchWidget* mModelStage2ValveSwitch = nullptr;
    cSwitchWidget* mModelDriveSwitch = nullptr;
    cRotaryWidget* mModelGridResonanceRotary = nullptr;
    cRotaryWidget* mModelOutTrimRotary = nullptr;
    cStereoReadyMeterContainer* mPreampModelMeter = nullptr;
};

class cPreampForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 790;
    static constexpr int kDesignHeight = 560;
    static constexpr UBYTE kNoSourceSelect = 255;
    static constexpr UWORD kSocketNotInList = 0xFFFF;

    // The fourteen entries of the source lists.
    enum eSourceSelect : UBYTE {
        eSourceUnassigned = 0,
        eSourceMixRackSockets = 1,
        eSourceSurfaceSockets = 2,
        eSourceSurfaceZv56 = 3,
        eSourceSurfaceIOPort4 = 4,
        eSourceSurfaceIOPort5 = 5,
        eSourceUSB = 6,
        eSourceMixRackZv12 = 7,
        eSourceMixRackZv34 = 8,
        eSourceMixRackIOPort1 = 9,
        eSourceMixRackIOPort2 = 10,
        eSourceMixRackIOPort3 = 11,
        eSourceRackFX = 12,
        eSourceSigGen = 13,
        kNumberOfSourceSelects = 14,
    };

    struct sSourceSettings {
        UBYTE mSourceSelectIndex = kNoSourceSelect;
        UWORD mSocketIndex = 0;
    };

    explicit cPreampForm(QWidget* parent);
    ~cPreampForm() override;

    // The page's widgets alone, styled, captioned and scaled as the page has
    // them, without drivers, links or setup menu, following no channel: what
    // the drivers and links cost is measured against it.
    enum eBuild { eWholePage, eWidgetsOnly };
    cPreampForm(QWidget* parent, eBuild build);

    bool eventFilter(QObject* object, QEvent* event) override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The source side.
    void UpdateToReceivePoint();
    sSourceSettings CalculateCurrentSourceSettings() const;
    QList<cSocket*> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;
    cSocket* GetSocketForChannel(cChannel* channel) const;
    void TestForDirtyStatus();
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool resume);
    // The text of a source entry, and the socket location an entry lists
    // (none for entries without a socket list).
    static QString SourceSelectText(UBYTE index);
    static bool SocketLocationOfSourceSelect(UBYTE index, int& location);

    // The controls side.
    void CreateStaticAssignments();
    void CreateDynamicChannelAssignments(UBYTE remove);
    void CreateDynamicSocketAssignments(UBYTE remove);
    void ShowPreamp(bool show);
    void ShowAESIn(bool show);
    void ShowPreampOptions(bool show);
    void ShowStereoImage(bool show);
    void PhantomPowerSwitchPress();
    void PadSwitchPress();
    bool GainValuePress();
    bool GainValueRelease();
    void DisplayBlockedPopup(QString what, QString question);
    void UpdateFormContextMenu();
    void UpdatePreampBlock();
    void UpdateTFTConnectedControls();
    // Whether a socket can carry a scene-recall safe of its own.
    static bool SocketHasSceneSafe(const cSocket* socket);

    // What tests and the processing screen read.
    cChannel* GetChannel() const { return mChannel; }
    cSocket* GetSocket() const { return mSocket; }
    cSocket* GetPartnerSocket() const { return mPartnerSocket; }
    const QList<cSocket*>& GetSocketList() const { return mSocketList; }
    UWORD GetSelectedSocketIndex() const { return mSelectedSocketIndex; }
    cAudioSendPoint* GetSignalGeneratorSendPoint() const { return mSignalGeneratorSendPoint; }
    const Ui_cPreampForm& GetUi() const { return *mUi; }
    cListSelectionWidget* GetVisibleSourceList() const;
    cUserControlDataRepresenter* GetSocketRepresenter() const { return mSocketRepresenter; }
    cUserControlDataRepresenter* GetStereoWidthRepresenter() const { return mWidthRepresenter; }
    cPermissionBlockingWidget* GetSourceBlock() const { return mSourceBlock; }
    cPermissionBlockingWidget* GetPreampBlock() const { return mPreampBlock; }
    cPermissionBlockingWidget* GetStereoBlock() const { return mStereoBlock; }
    cPermissionBlockingWidget* GetPreampOnSurfaceBlock() const { return mPreampOnSurfaceBlock; }
    cPopupMessage* GetBlockedPopup() const { return mBlockedPopup; }
    QWidget* GetPendingBlockedControl() const { return mPendingBlockedControl; }
    bool IsGainEditConfirmed() const { return mGainEditConfirmed; }
    bool IsDirtyTestSuspended() const { return mSuspendDirtyTest; }
    cGlobalPreAmpOptions* GetGlobalPreAmpOptions() const { return mGlobalPreAmpOptions; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cPreampModelTypeWatcher* GetPreampModelTypeWatcher() const { return mPreampModelTypeWatcher; }
    QSize GetSetupMenuSize() const { return mSetupMenuSize; }
    // The name of the surface's selector and of the rack's option manager.
    static QByteArray ChannelSelectorName();
    static QByteArray PreampOptionManagerName();

public slots:
    void ChangeChannel(cChannel* Channel);
    void ReceivePointUpdated(cChannel* Channel);
    void SocketSelectChanged(int);
    void SocketViewChanged(QString);
    void ApplyPressed();
    void CancelPressed();
    void PreampOptionChanged(UBYTE State);
    void PermissionChanged(bool, eUserPermissions Permission);
    void StereoImageModeChanged(int Mode);
    void UpdatePreampPanel();
    void PreampModelModeChanged();
    void PreampModelInStateChanged(UBYTE State);

private:
    // Construction, in its order.
    void CreateSourceSide();
    void CreatePreampPanel();
    void CreateTrimPanel();
    void CreateStereoImagePanel();
    void CreatePreampOptionPanel();
    void CreatePreampModelArea();
    void CreateHighlights();
    void CreateDrivers();
    void CreateSetupMenuPopup();
    // The model face's pictures, put on when the face first shows: most
    // channels never show it, and its knobs are costly to draw.
    void RealiseModelFace();

    void SetPanelTitle(cStyledPanel* panel, const QString& title);
    // A panel titled in the titled style when shown, plain without a title
    // when not; one already so is left alone, as setting it again only
    // rebuilds the same picture (a selection sets every panel again).
    void ShowTitledPanel(cStyledPanel* panel, bool show, const QString& title);
    // The preamp panel as the preamp or AES controls leave it.
    void ShowPreampPanel(bool show);
    void SetSocketFieldForEntry(UBYTE index);
    void InstallConfirmationFilters(bool install);
    static void ShowWithCaption(QWidget* control, bool show);
    static void ReleaseFromExternalControl(QWidget* control);

    std::unique_ptr<Ui_cPreampForm> mUi;

    // Source side.
    cChannel* mChannel = nullptr;
    cAudioSendPoint* mInputSource = nullptr;
    cSocket* mSocket = nullptr;
    cSocket* mPartnerSocket = nullptr;
    QList<cSocket*> mSocketList;
    UWORD mSelectedSocketIndex = 0;
    // The entry and width the socket field was last set up for.
    UBYTE mSocketFieldEntry = kNoSourceSelect;
    bool mSocketFieldStereo = false;
    bool mSuspendDirtyTest = true;
    cAudioSendPoint* mSignalGeneratorSendPoint = nullptr;
    cLibraryForm* mLibraryForm = nullptr;
    cListboxControlDriverWrapper* mMonoSourceDriver = nullptr;
    cListboxControlDriverWrapper* mStereoSourceDriver = nullptr;
    cUserControlDataRepresenter* mSocketRepresenter = nullptr;
    cPermissionBlockingWidget* mSourceBlock = nullptr;
    QSize mSetupMenuSize;

    // Controls side.
    QWidget* mPendingBlockedControl = nullptr;
    // Guarded: the popup is a child and may go first, even while the page is being destroyed.
    QPointer<cPopupMessage> mBlockedPopup;
    bool mSkipNextFilteredEvent = false;
    bool mGainEditConfirmed = false;
    bool mConfirmationsOn = false;
    bool mModelFaceRealised = false;
    // While UpdatePreampPanel chooses between the preamp and AES controls,
    // which share the preamp panel, the panel is set once, as the last leaves it.
    bool mHoldPreampPanel = false;
    bool mPreampPanelShown = false;
    cSwitchWidgetDriver* mPreampOptionDriver = nullptr;
    cPreampModelTypeWatcher* mPreampModelTypeWatcher = nullptr;
    cSwitchControlDriverWrapper* m48VDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cQZCCExponentSwitcher* mPadExponentSwitcher = nullptr;
    cSwitchControlDriverWrapper* mPadDriver = nullptr;
    cSwitchControlDriverWrapper* mSceneSafeDriver = nullptr;
    cSwitchControlDriverWrapper* mSRCBypassDriver = nullptr;
    cSwitchControlDriverWrapper* mPolarityDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mTrimMeterDriver = nullptr;
    cListboxControlDriverWrapper* mStereoImageModeDriver = nullptr;
    cUserControlDataRepresenter* mWidthRepresenter = nullptr;
    cSwitchControlDriverWrapper* mPreampOnSurfaceDriver = nullptr;
    cSwitchControlDriverWrapper* mModelInDriver = nullptr;
    cSwitchControlDriverWrapper* mModelStage1ValveDriver = nullptr;
    cUserControlDriverWrapper* mModelHarmonicDriver = nullptr;
    cUserControlDriverWrapper* mModelStage2BiasDriver = nullptr;
    cSwitchControlDriverWrapper* mModelStage2ValveDriver = nullptr;
    cSwitchControlDriverWrapper* mModelDriveDriver = nullptr;
    cUserControlDriverWrapper* mModelGridResonanceDriver = nullptr;
    cUserControlDriverWrapper* mModelOutTrimDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mModelMeterDriver = nullptr;
    cPermissionBlockingWidget* mPreampBlock = nullptr;
    cPermissionBlockingWidget* mStereoBlock = nullptr;
    cPermissionBlockingWidget* mPreampOnSurfaceBlock = nullptr;
    cGlobalPreAmpOptions* mGlobalPreAmpOptions = nullptr;
    // The socket whose scene-recall safe is linked now, and its partner.
    cSocket* mSceneSafeLinkedSocket = nullptr;
    cSocket* mSceneSafeLinkedPartner = nullptr;
    // The formats the value drivers show their values in; they outlive the drivers.
    std::unique_ptr<cQZCCFormat> mPaddedGainFormat, mTrimFormat, mGainFormat, mNoUnitsFormat;
};
