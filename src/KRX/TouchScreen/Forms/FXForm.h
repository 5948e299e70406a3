#pragma once
// The FX page: the title, the global tap tempo and the Front Panel and Back
// Panel keys across the top; a flickable strip of the sixteen unit buttons;
// the selected unit's effect screen or back panel; and along the bottom the
// unit's library browser with either its send, FX unit, return and
// current-mix panels or, when the unit is patched as an insert, its insert
// controls. Screens and back panels are made when a unit is first shown; the
// bottom widgets of all sixteen units are made once and only shown or hidden.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUnitButton.h"
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QList>

#include <QSet>

#include <array>
#include <functional>

class cChannel;
class cCPRHighlightWidget;
class cFaderWidget;
class cFlickableScrollArea;
class cFXControlUnitBase;
class cFXInsertControlForm;
class cFXLibraryForm;
class cFXPEQObject;
class cFXRack;
class cFXUniversalBackPanel;
class cFXUnit;
class cLabeledComponent;
class cRotaryWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchableColouredPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cTitleToolbar;
class cUserControlDriverWrapper;
class cValueWidget;
class cWidgetWithValue;
class QSignalMapper;
class QTimer;

class cFXForm : public cFormBase, public cFXUnitParent
{
    Q_OBJECT
public:
    static constexpr int kUnits = 16;
    static constexpr qint64 kBuilderWaitLimitMs = 2000;
    static constexpr int kPEQLayer = 2;
    using tClock = std::function<qint64()>;

    // The widgets of one unit's strip (send, return) below the screen.
    struct sStrip {
        cStyledPanel* mPanel = nullptr;
        cTextDisplay* mName = nullptr;
        cTextDisplay* mSuffix = nullptr;
        cSwitchWidget* mPAFL = nullptr;
        cLabeledComponent* mPAFLComponent = nullptr;
        cStereoReadyMeterContainer* mMeter = nullptr;
        cSwitchWidget* mMute = nullptr;
        cLabeledComponent* mMuteComponent = nullptr;
        cFaderWidget* mFader = nullptr;
        QWidget* mFaderComponent = nullptr;
        cTextDisplay* mFaderLabel = nullptr;
        cSwitchControlDriverWrapper* mPAFLDriver = nullptr;
        cStereoReadyMeterDriverWrapper* mMeterDriver = nullptr;
        cSwitchControlDriverWrapper* mMuteDriver = nullptr;
        cUserControlDriverWrapper* mFaderDriver = nullptr;
        std::array<cTextDisplay*, 3> mDirectOut{};
    };
    struct sUnitWidgets {
        sStrip mSend;
        sStrip mReturn;
        cStyledPanel* mFXUnitPanel = nullptr;
        cSwitchableColouredPanel* mPEQIn = nullptr;
        cSwitchControlDriverWrapper* mPEQInDriver = nullptr;
        cCPRHighlightWidget* mPEQHighlight = nullptr;
        cStyledPanel* mMixPanel = nullptr;
        cTextDisplay* mMixCaption = nullptr;
        cTextDisplay* mMixType = nullptr;
        cTextDisplay* mMixName = nullptr;
        cRotaryWidget* mMixSend = nullptr;
        cLabeledComponent* mMixSendComponent = nullptr;
        cUserControlDriverWrapper* mMixSendDriver = nullptr;
    };

    explicit cFXForm(QWidget* parent);
    ~cFXForm() override;

    // The front panel of the effect loaded in `unit`, made for `owner`, which
    // takes it; neither shown nor placed.
    static cFXControlUnitBase* CreateFXControlUnit(const char* ownerName, cFormBase* owner, cFXUnit* unit);
    // The same for a given effect type; any type without a panel of its own
    // gets the plain parameter panel.
    static cFXControlUnitBase* CreateFXControlUnitOfType(eFXUnitType type, const char* ownerName, cFormBase* owner,
                                                         cFXUnit* unit);

    void FXUnitSelected(UBYTE index, bool fromButton) override;
    void SetShowingBackPanel(bool back);
    void ResetBottomPanels();
    void SetCurentMixComponentsVisible();
    void ClosePEQPopup(UBYTE index);
    void CreateFXFrontPanel(cFXUnit* unit);
    void CreateFXBackPanel(cFXUnit* unit);
    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage*, eMessageResult) override {}

    int GetSelectedFXUnit() const { return mSelectedFXUnit; }
    // Whether the last request for a unit came from a press on the page (or,
    // from the dialog, with the page in the main area).
    bool IsShownInMainArea() const { return mLastSelectionFromButton; }
    bool IsShowingBackPanel() const { return mShowingBackPanel; }
    cFXControlUnitBase* GetFrontPanel(int unit) const { return mFrontPanels[size_t(unit)]; }
    cFXUniversalBackPanel* GetBackPanel(int unit) const { return mBackPanels[size_t(unit)]; }
    cFXUnitButton* GetFXButton(int unit) const { return mFXButton[size_t(unit)]; }
    cFXLibraryForm* GetLibraryForm() const { return mFXLibraryForm; }
    cFXPEQObject* GetPEQObject(int unit) const { return mFXPEQObjects[size_t(unit)]; }
    cSwitchWidget* GetPEQButton(int unit) const { return mPEQButtons[size_t(unit)]; }
    cFXInsertControlForm* GetInsertControlForm(int unit) const { return mFXInsertControlForms[size_t(unit)]; }
    const sUnitWidgets& GetUnitWidgets(int unit) const { return mUnits[size_t(unit)]; }
    cSwitchWidget* GetFrontPanelButton() const { return mFrontPanelButton; }
    cSwitchWidget* GetBackPanelButton() const { return mBackPanelButton; }
    cValueWidget* GetTapWidget() const { return mTapWidget; }
    cUserControlDriverWrapper* GetTapDriver() const { return mTapDriver; }
    cTitleToolbar* GetTitleToolbar() const { return mTitleToolbar; }
    cFlickableScrollArea* GetButtonScrollArea() const { return mScrollArea; }
    cSwitchWidgetDriver* GetDirectOutDriver(int which) const { return mDirectOutDrivers[size_t(which)]; }
    bool IsWaitingForBuilder() const { return !mPendingUnits.isEmpty(); }
    cChannel* GetCurrentMixChannel() const { return mCurrentMixChannel; }
    static void SetClockForTests(tClock clock);

    // The links of the bottom controls, made from the units' patch.
    void CreateStaticAssignments();
    void CreateDynamicSendAssignments(cFXUnit* unit);
    void CreateDynamicReturnAssignments(cFXUnit* unit);
    void CreateCurrentMixSendAssignments(cFXUnit* unit);
    void CreateInsertInAssignments(cFXUnit* unit);
    void RemoveLinks(QList<sParameterLinkingCommand>* links);
    void MakeLinks(QList<sParameterLinkingCommand>* links);
    void ResetSendPointMeters(cFXUnit* unit);
    void ResetReceivePointMeters(cFXUnit* unit);
    bool IsCurrentMixChannelTypeRelivantForFXSendLevel() const;
    const QList<sParameterLinkingCommand>& GetSendLinks(int unit) const { return mSendLinks[size_t(unit)]; }
    const QList<sParameterLinkingCommand>& GetReturnLinks(int unit) const { return mReturnLinks[size_t(unit)]; }
    const QList<sParameterLinkingCommand>& GetCurrentMixSendLinks(int unit) const
    {
        return mCurrentMixSendLinks[size_t(unit)];
    }
    const QList<sParameterLinkingCommand>& GetInsertInLinks(int unit) const { return mInsertInLinks[size_t(unit)]; }
    UBYTE GetSurfacePAFLNumber() const { return mSurfacePAFLNumber; }

public slots:
    void GlobalTapPressed(long TimeStamp);
    void FrontPanelButton();
    void BackPanelButton();
    void ExpandedIOTypeChanged(cFXUnit* FXUnit);
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void PEQButtonPressedRequested(int FXNumber);
    void DirectOutSource(UBYTE Value);
    void DirectOutFollowFader(UBYTE Value);
    void DirectOutFollowMute(UBYTE Value);
    void UpdateFXPanel();
    void Resize();
    void CurrentMixChannelNameChanged();
    // Carries out the screen changes that wait for the system builder.
    void CheckPendingTypeChanges();
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated(cFXUnit* FXUnit);
    void MixerConfigurationChanged(bool ShowRecall);
    void InputConfigurationChanged();
    void MixChannelChanged(cChannel* Channel);
    void SurfacePAFLChanged(UBYTE Value);

private:
    // Starts a list of the unit's links afresh; one found still holding
    // commands is logged and its links removed first.
    void StartList(QList<sParameterLinkingCommand>& links, const char* builder, UBYTE unit);
    // Meters and links of every unit after a mixer (or only input) configuration change.
    void RebuildAfterConfigurationChange(bool mixer);
    void CreateTopRow();
    void CreateButtonStrip();
    void CreateUnitWidgets(int unit);
    void CreateStrip(sStrip& strip, const QByteArray& prefix, bool send);
    void HideSelectedPanels();
    void ShowPanel(cFormBase* panel);
    void ResetOrReplaceScreen(UBYTE unit);
    void DropScreen(UBYTE unit);
    cFXUnit* Unit(int index) const;

    cFXRack* mFXRack = nullptr;
    UBYTE mSelectedFXUnit = 0;
    bool mShowingBackPanel = false;
    bool mLastSelectionFromButton = false;
    std::array<cFXControlUnitBase*, kUnits> mFrontPanels{};
    std::array<cFXUniversalBackPanel*, kUnits> mBackPanels{};
    std::array<cFXUnitButton*, kUnits> mFXButton{};
    bool mTapReceived = false;
    qint64 mLastTapTime = 0;
    UBYTE mSurfacePAFLNumber = 0;
    cChannel* mCurrentMixChannel = nullptr;
    cFXLibraryForm* mFXLibraryForm = nullptr;
    std::array<cFXPEQObject*, kUnits> mFXPEQObjects{};
    std::array<cSwitchWidget*, kUnits> mPEQButtons{};
    std::array<cFXInsertControlForm*, kUnits> mFXInsertControlForms{};
    std::array<sUnitWidgets, kUnits> mUnits{};

    cTitleToolbar* mTitleToolbar = nullptr;
    cValueWidget* mTapWidget = nullptr;
    cLabeledComponent* mTapComponent = nullptr;
    cUserControlDriverWrapper* mTapDriver = nullptr;
    cSwitchWidget* mFrontPanelButton = nullptr;
    cSwitchWidget* mBackPanelButton = nullptr;
    cStyledPanel* mButtonPanel = nullptr;
    cFlickableScrollArea* mScrollArea = nullptr;
    QWidget* mButtonContent = nullptr;
    QSignalMapper* mPEQMapper = nullptr;
    // Source, follow fader, follow mute, surface PAFL.
    std::array<cSwitchWidgetDriver*, 4> mDirectOutDrivers{};

    std::array<QList<sParameterLinkingCommand>, kUnits> mSendLinks;
    std::array<QList<sParameterLinkingCommand>, kUnits> mReturnLinks;
    std::array<QList<sParameterLinkingCommand>, kUnits> mCurrentMixSendLinks;
    std::array<QList<sParameterLinkingCommand>, kUnits> mInsertInLinks;
    QMetaObject::Connection mCurrentMixNameConnection;

    QSet<UBYTE> mPendingUnits;
    qint64 mWaitStart = 0;
    QTimer* mBuilderWaitTimer = nullptr;
};
