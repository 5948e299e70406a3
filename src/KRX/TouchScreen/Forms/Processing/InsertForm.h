#pragma once
// The page of one insert point (A or B) of the selected channel. The send
// panel chooses where the insert send goes (output sockets or an FX unit's
// inputs), the return panel where the return comes from (input sockets or
// the same FX unit's outputs); like the preamp page it edits a copy that
// "Apply" hands to the patch model, "Cancel" drops and "Unassign" clears,
// after a question. The In switch and the operating level follow the
// surface's channel selector. An insert patched through one FX unit at both
// ends shows that unit's controls in place of the panels.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SourcesListItem.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QMetaObject>

#include <array>
#include <vector>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cFXControlUnitBase;
class cFXInsertControlForm;
class cFXLibraryForm;
class cFXPEQObject;
class cFXUnit;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSocket;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;

// The page's widget tree as its designer laid it out.
class Ui_cInsertForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mControlPanel = nullptr;
    cTextDisplay* mInsertLabel = nullptr;
    cTextDisplay* mInsertBypassedLabel = nullptr;
    cTextDisplay* mOperatingLevelLabel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
    cSwitchWidget* mUnassignSwitch = nullptr;
    cSwitchWidget* mOperatingLevelHighButton = nullptr;
    cSwitchWidget* mOperatingLevelLowButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cImageWidget* mCancelCross = nullptr;

    cStyledPanel* mSendPanel = nullptr;
    cTextDisplay* mSendLabel = nullptr;
    cTextDisplay* mCurrentSendLeftLabel = nullptr;
    cTextDisplay* mCurrentSendLeftDescription = nullptr;
    cTextDisplay* mCurrentSendRightLabel = nullptr;
    cTextDisplay* mCurrentSendRightDescription = nullptr;
    cTextDisplay* mSendLeftSocketLabel = nullptr;
    cTextDisplay* mSendRightSocketLabel = nullptr;
    cListSelectionWidget* mSendLeftTargetSelect = nullptr;
    cValueWidget* mSendLeftSocketValue = nullptr;
    cListSelectionWidget* mSendRightTargetSelect = nullptr;
    cValueWidget* mSendRightSocketValue = nullptr;
    cTextDisplay* mSendLeftSameAsRightLabel = nullptr;
    cTextDisplay* mSendLeftDescription = nullptr;
    cTextDisplay* mSendRightDescription = nullptr;
    cTextDisplay* mSendLeftSecondDescription = nullptr;

    cStyledPanel* mReturnPanel = nullptr;
    cTextDisplay* mReturnLabel = nullptr;
    cTextDisplay* mCurrentReturnLabel = nullptr;
    cTextDisplay* mCurrentReturnDescription = nullptr;
    cTextDisplay* mReturnSocketLabel = nullptr;
    cListSelectionWidget* mReturnSourceSelect = nullptr;
    cValueWidget* mReturnSocketValue = nullptr;
    cTextDisplay* mReturnDescription = nullptr;
    cTextDisplay* mReturnSecondDescription = nullptr;
};

class cInsertForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 790;
    static constexpr int kDesignHeight = 560;
    static constexpr int kNumberOfFXUnits = 16;

    cInsertForm(QWidget* parent, cChannel::eInsertPoint InsertPoint);
    ~cInsertForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // "A" or "B": the letter every name of the page carries.
    static const char* InsertLetter(cChannel::eInsertPoint InsertPoint);
    // The selector parameters of the In switch and the operating level.
    static UWORD InSwitchParameter(cChannel::eInsertPoint InsertPoint);
    static UWORD OperatingLevelParameter(cChannel::eInsertPoint InsertPoint);
    // The two ways between list values and socket locations; a value
    // outside the table is logged and gives none.
    static int SocketLocationFromSelection(eSourceSelection selection);
    static eSourceSelection SelectionFromSocketLocation(int location);

    void CheckIfAssigned();
    void SwitchMode(bool fullyAssigned);
    void ShowFXUnitControls();
    void HideFXUnitControls();
    cFXUnit* GetCurrentFXUnit() const;
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool ownSuspension);
    void DisconnectValueWidgets();
    void ClosePEQPopup();

    // The patch selection.
    void SetSelection(eSourceSelection selection, cListSelectionWidget* list);
    eSourceSelection GetSelection(cListSelectionWidget* list) const;
    void UpdateToSendPoint();
    void UpdateToReceivePoint();
    cChannel::sChannelInsertTargetAndSourcePoints CreateChannelInsertTargetAndSourcePoints() const;
    void TestForDirtyStatus();

    // What tests and the processing screen read.
    cChannel::eInsertPoint GetInsertPoint() const { return mInsertPoint; }
    cChannel* GetChannel() const { return mChannel; }
    cFXUnit* GetShownFXUnit() const { return mFXUnit; }
    const Ui_cInsertForm& GetUi() const { return *mUi; }
    cPopupMessage* GetUnassignPopup() const { return mUnassignPopup; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cUserControlDataRepresenter* GetSendLeftRepresenter() const { return mSendLeftSocketRepresenter; }
    cUserControlDataRepresenter* GetSendRightRepresenter() const { return mSendRightSocketRepresenter; }
    cUserControlDataRepresenter* GetReturnRepresenter() const { return mReturnSocketRepresenter; }
    cFXLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cFXInsertControlForm* GetFXInsertControlForm() const { return mFXInsertControlForm; }
    cFXPEQObject* GetFXPEQPanel() const { return mFXPEQPanel; }
    // The effect screen the page keeps for unit n, or null.
    cFXControlUnitBase* GetFXControlUnit(int n) const
    {
        return n >= 0 && n < kNumberOfFXUnits ? mFXControlUnits[size_t(n)] : nullptr;
    }
    bool IsLibraryFormShown() const { return mLibraryFormShown; }
    bool IsDirtyTestSuspended() const { return mSuspendDirtyTest; }

public slots:
    void ChangeChannel(cChannel* Channel);
    void SendPointUpdated(cChannel* Channel);
    void ReceivePointUpdated(cChannel* Channel);
    void SendLeftTargetSelectChanged(int TargetTypeIndex);
    void SendRightTargetSelectChanged(int TargetTypeIndex);
    void ReturnSourceSelectChanged(int SourceTypeIndex);
    void SendLeftSocketViewChanged(QString Text);
    void SendRightSocketViewChanged(QString Text);
    void ReturnSocketViewChanged(QString Text);
    void ApplyPressed();
    void CancelPressed();
    void UnassignPressed();
    void InsertInStateChanged(UBYTE State);
    void FXUnitChanged(cFXUnit* FXUnit);
    void FXUnitTypeChanged(cFXUnit* FXUnit);
    void PEQButtonPressedRequested();

private:
    void CreateWidgetSettings();
    void CreateSelectionLists();
    void CreateDrivers();
    // The effect screen of the shown unit, made for the effect it holds now.
    cFXControlUnitBase* CreateEffectScreen();
    // The range rule of the socket fields; true when the field was moved to its first entry.
    bool SetSocketRange(cUserControlDataRepresenter* field, sRepresentedData*& last, sRepresentedData* set, int count);
    void SetFXUnitRange(cUserControlDataRepresenter* field, sRepresentedData*& last);
    void ShowRightSend(bool show);
    void Follow(QMetaObject::Connection& connection, cAudioSendPoint* point, cTextDisplay* display);
    void Follow(QMetaObject::Connection& connection, cAudioReceivePoint* point, cTextDisplay* display);
    bool IsStereo() const;
    cChannel* Partner() const;
    cAudioReceivePoint* UnassignedTarget() const;
    cAudioSendPoint* UnassignedSource() const;
    QList<cSocket*> OutputSockets(eSourceSelection selection) const;
    QList<cSocket*> InputSockets(eSourceSelection selection) const;

    const cChannel::eInsertPoint mInsertPoint;
    const char* const mInsertLetter;
    Ui_cInsertForm* mUi;
    cChannel* mChannel = nullptr;
    cAudioSendPoint* mPairedSendPoint = nullptr;
    cAudioSendReceivePointManager* mSendReceivePointManager = nullptr;
    cFXUnit* mFXUnit = nullptr;
    bool mSuspendDirtyTest = true;
    bool mUpdatingToPatch = false;
    cPopupMessage* mUnassignPopup = nullptr;
    std::array<cFXControlUnitBase*, kNumberOfFXUnits> mFXControlUnits{};
    cFXInsertControlForm* mFXInsertControlForm = nullptr;
    cFXPEQObject* mFXPEQPanel = nullptr;
    cFXLibraryForm* mLibraryForm = nullptr;
    bool mLibraryFormShown = false;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;

    // The patch selection.
    QList<cSocket*> mSendLeftSockets, mSendRightSockets, mReturnSockets;
    sRepresentedData* mSendLeftDataSet = nullptr;
    sRepresentedData* mSendRightDataSet = nullptr;
    sRepresentedData* mReturnDataSet = nullptr;
    QMetaObject::Connection mSendLeftFollowed, mSendLeftSecondFollowed, mSendRightFollowed;
    QMetaObject::Connection mReturnFollowed, mReturnSecondFollowed;

    cSwitchControlDriverWrapper* mInSwitchDriver = nullptr;
    cSwitchControlDriverWrapper* mHighLevelDriver = nullptr;
    cSwitchControlDriverWrapper* mLowLevelDriver = nullptr;
    cListboxControlDriverWrapper* mSendLeftTargetDriver = nullptr;
    cListboxControlDriverWrapper* mSendRightTargetDriver = nullptr;
    cListboxControlDriverWrapper* mReturnSourceDriver = nullptr;
    cUserControlDataRepresenter* mSendLeftSocketRepresenter = nullptr;
    cUserControlDataRepresenter* mSendRightSocketRepresenter = nullptr;
    cUserControlDataRepresenter* mReturnSocketRepresenter = nullptr;
};
