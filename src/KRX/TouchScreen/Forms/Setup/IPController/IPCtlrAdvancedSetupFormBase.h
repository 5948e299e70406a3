#pragma once
// What the remote controller's two setup panels (a key's and a fader's or
// rotary's) have in common: the panel with its function list, the pickers of
// channel, send and receive, the Apply, Cancel and Close switches with their
// two unsaved-changes popups, and the rules for closing. Each panel keeps its
// own setting type, function list and dirty rule.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

class cChannelSelectForm;
class cFormBase;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

// The widgets both panels' layouts hold.
class Ui_cIPCtlrAdvancedSetupFormBase
{
public:
    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    QWidget* mSendChannelSelectFrame = nullptr;
    QWidget* mReceiveChannelSelectFrame = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;

protected:
    // The form's name and size, the main panel over all of it and the function
    // list's place; the frames come next, in the order the layout gives.
    void SetUpPanel(QWidget* form, const char* objectName, int height, int functionY, int functionHeight);
    QWidget* CreateFrame(const char* name, int x, int y, int width, int height);
    // The switches come last: Apply and Cancel at `y`, Close at the title's right.
    void CreateSwitches(int y);
};

class cIPCtlrAdvancedSetupFormBase : public QWidget
{
    Q_OBJECT
public:
    ~cIPCtlrAdvancedSetupFormBase() override;

    virtual void Display();
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result);
    virtual void UpdateIsDirtyState() = 0;
    virtual void UpdateApplyCancelEnabled() = 0;
    void ShowHideFrames(const QList<QWidget*>& frames);
    QString GetNamePrefix() const;
    virtual void Apply() = 0;
    void Cancel();
    void Close();

    cListSelectionWidget* GetFunctionList() const { return mFunctionList; }
    cChannelSelectForm* GetChannelSelect() const { return mChannelSelect; }
    cChannelSelectForm* GetSendSelect() const { return mSendSelect; }
    cChannelSelectForm* GetReceiveSelect() const { return mReceiveSelect; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidPopup() const { return mInvalidPopup; }
    bool IsDirty() const { return mDirty; }
    bool IsValid() const { return mValid; }
    bool IsDisplayed() const { return mDisplayed; }
    QRect GetDisplayRect() const { return mDisplayRect; }

public slots:
    virtual void FunctionComboSelectionChanged(int Index) = 0;
    void ApplySwitchPressed();
    void CancelSwitchPressed();
    // Which popup a dirty panel asks with is the panel's own rule.
    virtual void CloseButtonPressed() = 0;
    void ExternalCloseRequest(QPoint Pos);
    void ChannelSelectionValidityChanged();
    void FormControlsChanged();
    // The panel's popups report here.
    void PopupResult(cPopupMessage* Source, eMessageResult Result) { ActionPopupResult(Source, Result); }

protected:
    cIPCtlrAdvancedSetupFormBase(cFormBase* owner, bool mixRackSide, QWidget* parent);

    virtual const Ui_cIPCtlrAdvancedSetupFormBase& PanelUi() const = 0;
    virtual void ReloadStored() = 0;

    // The panel's style and font and the function list in its place; the
    // caller fills the list before `InitFunctionControls` labels it.
    void CreateFunctionList();
    void InitFunctionControls(const char* surfaceDriverName, const char* mixRackDriverName);
    // The receive picker in its frame, offering the auxes, FX sends and matrices.
    void CreateReceivePicker(const QString& name);
    void CreatePopups();
    // The function list, the switches and the pickers' validity.
    void ConnectPanelSignals(const QList<cChannelSelectForm*>& pickers);
    void DisconnectAllFormStateChanges();
    // "Layer n - ", the start of the panel's title.
    QString LayerTitle() const;
    void ShowTitle(const QString& title);
    // Translated in the context of the panel's own class, as its tr() does.
    QString Translate(const char* text) const;

    cFormBase* mOwner;
    bool mMixRackSide;
    cIPCtlrUIManager* mManager = nullptr;
    cListSelectionWidget* mFunctionList = nullptr;
    cListboxControlDriverWrapper* mFunctionListDriver = nullptr;
    UBYTE mLayer = 0;
    QRect mDisplayRect;
    QList<QWidget*> mAllFrames;
    QList<cChannelSelectForm*> mValidating;
    cChannelSelectForm* mChannelSelect = nullptr;
    cChannelSelectForm* mSendSelect = nullptr;
    cChannelSelectForm* mReceiveSelect = nullptr;
    QList<QMetaObject::Connection> mFormConnections;
    bool mDirty = false;
    bool mValid = false;
    bool mDisplayed = false;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidPopup = nullptr;
};
