#pragma once
// The embedded recall editor of one mix-rack scene: a popup over its owner's
// form area listing the recalls the scene triggers on other units (or on the
// same rack), with a unit, a scene number and a delay for a new one and the
// name of the chosen target. Before a recall is stored a loop search makes
// sure it would not close a cycle back to this scene; the search runs on a
// thread of its own while a note says so, and the answer comes back to the
// GUI thread.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "QZNet/QT/UnitFinder.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"

#include <QMutex>
#include <QPointer>
#include <QStringList>

#include <atomic>

class QThread;
class cKRXListboxWidget;
class cListSelectionWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;

class cEmbeddedPatchRecallForm : public cFormBase, public cEmbeddedPatchRecallOwner
{
    Q_OBJECT
public:
    explicit cEmbeddedPatchRecallForm(cFormBase* owner);
    ~cEmbeddedPatchRecallForm() override;

    // 0-based; the title shows it counted from 1.
    void SetStoreSceneNumber(int sceneIndex);
    QString GetTitle() const;
    bool IsDisplaying() const { return mDisplaying; }
    bool IsSearching() const { return mSearching; }

    // The owner's operations, for the intermediates (any thread).
    UWORD GetAddSceneNumber() const override { return mAddSceneNumber.load(); }
    QString GetUnitName() const override;
    double GetDelayTime() const override { return mDelayTenths.load() / 10.0; }
    int GetStoreSceneNumber() const override { return mStoreSceneNumber.load(); }
    void GotNewPatch(const QByteArray& data, bool hasData) override;
    void SetAddPatchName(QString name) override;

    // The text of one recall: unit, scene counted from 1 and delay.
    static QString RecallText(const QString& unit, UWORD scene, UWORD delay);
    // The delay of 1/256 s as seconds below a minute, minutes and seconds from it.
    static QString DelayText(UWORD delay);

    cKRXListboxWidget* GetRecallList() const { return mRecallList; }
    cListSelectionWidget* GetUnitChooser() const { return mUnitNameSelection; }
    cListboxControlDriverWrapper* GetUnitListDriver() const { return mUnitNameListDriver; }
    cListboxControlDriverWrapper* GetSceneListDriver() const { return mSceneListDriver; }
    QString GetChosenUnitName() const { return mUnitName; }
    // A found unit that is this system's mix rack, by its address or name.
    bool IsThisUnit(const sUnit& unit) const;
    // A found unit that the editor is connected to.
    static bool IsRemoteConnectedUnit(const sUnit& unit);
    cSwitchWidget* GetAddButton() const { return mAddButton; }
    cSwitchWidget* GetRemoveButton() const { return mRemoveButton; }
    cTextDisplay* GetPatchNameDisplay() const { return mPatchName; }
    cUserControlDriverWrapper* GetSceneNumberDriver() const { return mSceneNumberDriver; }
    cPopupMessage* GetLoopWarningPopup() const { return mLoopWarningPopup; }
    cPopupMessage* GetSearchErrorPopup() const { return mSearchErrorPopup; }
    cPopupMessage* GetLoopDetectedPopup() const { return mLoopDetectedPopup; }
    cPopupMessage* GetUnitNameConflictPopup() const { return mUnitNameConflictPopup; }
    cPopupMessage* GetSearchingNote() const { return mSearchingNote; }
    cEmbeddedPatchRecallInt* GetIntermediate() const { return mEmbeddedPatchRecallInt; }

signals:
    void DisplayingState(bool Displaying);
    void GotNewPatchSignal(QByteArray Data, bool HasData);
    void SetAddPatchNameSignal(QString PatchName);
    void SearchFinished(int Status);

public slots:
    void Display();
    void Close();
    void ExternalCloseRequest(QPoint Pos);
    void PopulateUnitsCombo();
    void UnitChanged(int Index);
    void AddButtonPressed();
    void DeleteButtonPressed();
    void GotNewPatchSlot(QByteArray Data, bool HasData);
    void SetAddPatchNameSlot(QString PatchName);
    void EnableAddButtonSlot(bool Enable);
    void SearchFinishedSlot(int Status);
    void SceneNumberChanged();
    // A choice made while the chooser's popup was open takes effect as it closes.
    void UnitPopupDisplayStateChanged();

private:
    void UpdateSceneNumberRange();
    void UpdateForLock();
    bool SceneLocked() const;
    QByteArray LocalUnitName() const;

    cFormBase* mOwner;
    QRect mRect;
    bool mDisplaying = false;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cListSelectionWidget* mUnitNameSelection = nullptr;
    // A child of the unit list, whose popup lives on the owner's form: when
    // the form is shown on a layer away from its owner, the owner may go
    // first and take the wrapper with it.
    QPointer<cListboxControlDriverWrapper> mUnitNameListDriver;
    QPointer<cListboxControlDriverWrapper> mSceneListDriver;
    bool mUnitChangePending = false;
    // The units found on the network, control surfaces left out.
    QList<sUnit> mUnits;
    cValueWidget* mSceneNumberWidget = nullptr;
    cValueWidget* mDelayWidget = nullptr;
    cUserControlDriverWrapper* mSceneNumberDriver = nullptr;
    cUserControlDataRepresenter* mDelayDriver = nullptr;
    cTextDisplay* mPatchName = nullptr;
    cSwitchWidget* mAddButton = nullptr;
    cKRXListboxWidget* mRecallList = nullptr;
    cSwitchWidget* mRemoveButton = nullptr;
    cPopupMessage* mLoopWarningPopup = nullptr;
    cPopupMessage* mSearchErrorPopup = nullptr;
    cPopupMessage* mLoopDetectedPopup = nullptr;
    cPopupMessage* mUnitNameConflictPopup = nullptr;
    cPopupMessage* mSearchingNote = nullptr;
    cEmbeddedPatchRecallInt* mEmbeddedPatchRecallInt = nullptr;
    cEmbeddedPatchRecallPatchNameInt* mPatchNameInt = nullptr;
    QString mUnitName = "My Vorda";
    mutable QMutex mUnitLock;
    QString mSelectedUnit = "My Vorda";
    std::atomic<int> mStoreSceneNumber{0};
    std::atomic<UWORD> mAddSceneNumber{0};
    std::atomic<int> mDelayTenths{0};
    bool mAddEnabled = false;
    bool mSearching = false;
    QThread* mWorker = nullptr;
};
