/*
 * Holds the state of the surface picture as QML properties, each backed by a stored member and
 * paired with a change signal, so a binding reads a value again once that signal is sent. Only the
 * enlarged bank and its visibility can be written from QML. Channel, mix and scene news comes in
 * through slots whose parameters match the signals of cSurfaceQmlModel, which keeps this interface
 * free of the channel classes. The private part splits into building and deleting the model lists,
 * keeping scene numbers together with their names, and stepping the selection along the strips.
 */
#pragma once
// The one QML-facing object behind the editor window's surface picture: a
// bank object per fader bank of the surface model, the switch and LED drivers
// of the 26 soft keys, the selected channel and mix, the current and next
// scene, and which bank the user had enlarged (kept in the settings). Tab and
// back-tab from the window or the touch-screen dialog move the channel
// selection from strip to strip, across layers.
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingDriver.h"
#include "KRX/KRXEditor/SurfaceQmlBank.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QObject>
#include <QString>

class cSurfaceQmlBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cSurfaceQmlBank* selectedBank READ GetSelectedBank WRITE setSelectedBank NOTIFY selectedBankChanged)
    Q_PROPERTY(bool selectedBankVisible READ GetSelectedBankVisible WRITE setSelectedBankVisible NOTIFY selectedBankVisibleChanged)
    Q_PROPERTY(QQmlObjectListModel<cSurfaceQmlBank>* bankList READ GetBankList NOTIFY bankListChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>* softkeySwitchDriverList READ GetSoftkeySwitchDriverList NOTIFY softkeySwitchDriverListChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* softkeyLedDriverList READ GetSoftkeyLedDriverList NOTIFY softkeyLedDriverListChanged)
    Q_PROPERTY(QObject* selectedChannel READ GetSelectedChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(QObject* selectedMixChannel READ GetSelectedMixChannel NOTIFY selectedMixChannelChanged)
    Q_PROPERTY(QString currentSceneName READ GetCurrentSceneName NOTIFY currentSceneNameChanged)
    Q_PROPERTY(QString goSceneName READ GetGoSceneName NOTIFY goSceneNameChanged)
public:
    static constexpr int kNumberOfSoftKeys = 26;
    // Stored choices are found by these two texts, so a changed text no longer finds what was
    // saved under the old one.
    static constexpr const char* kSelectedBankIndexKey = "SelectedBankIndex";
    static constexpr const char* kSelectedBankVisibleKey = "SelectedBankVisible";

    // Makes net objects: GUI thread, with the poll lock held by the caller.
    explicit cSurfaceQmlBackEnd(QObject* parent = nullptr);
    ~cSurfaceQmlBackEnd() override;

    // Can be null, as the member starts that way, so users of the property have to allow for no
    // bank.
    cSurfaceQmlBank* GetSelectedBank() const { return mSelectedBank; }
    bool GetSelectedBankVisible() const { return mSelectedBankVisible; }
    QQmlObjectListModel<cSurfaceQmlBank>* GetBankList() const { return mBankList; }
    QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>* GetSoftkeySwitchDriverList() const
    {
        return mSoftkeySwitchDriverList;
    }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* GetSoftkeyLedDriverList() const { return mSoftkeyLedDriverList; }
    // Handed out as a plain QObject: QML binds to its properties by name and needs no knowledge of
    // the class.
    QObject* GetSelectedChannel() const { return mSelectedChannel; }
    QObject* GetSelectedMixChannel() const { return mSelectedMixChannel; }
    QString GetCurrentSceneName() const { return mCurrentSceneName; }
    QString GetGoSceneName() const { return mGoSceneName; }
    // The two scene numbers and the tab direction are neither properties nor invokable, so only
    // C++ can read them; QML gets the scene names.
    UWORD GetCurrentSceneNumber() const { return mCurrentSceneNumber; }
    UWORD GetGoSceneNumber() const { return mGoSceneNumber; }
    bool GetTabForward() const { return mTabForward; }

    // An assignment to the property in QML arrives here, so this runs for user actions as well as
    // for calls from C++.
    void setSelectedBank(cSurfaceQmlBank* bank);
    void setSelectedBankVisible(bool visible);

public slots:
    void ChangeChannel(QObject* Channel);
    void ChangeMixChannel(QObject* Channel);
    // All four values have the same type, so swapped arguments compile without a warning: the
    // current scene's index and number come first, then those of the go scene.
    void SceneIndexesChanged(UWORD CurrentIndex, UWORD CurrentSceneNumber, UWORD GoIndex, UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void tabPressed();
    void backTabPressed();

signals:
    void selectedBankChanged();
    void selectedBankVisibleChanged();
    void bankListChanged();
    void softkeySwitchDriverListChanged();
    void softkeyLedDriverListChanged();
    void selectedChannelChanged();
    void selectedMixChannelChanged();
    void currentSceneNameChanged();
    void goSceneNameChanged();

private:
    void UpdateBankList();
    void LoadSelectedBank();
    void SaveSelectedBank() const;
    void CreateSoftkeyDrivers();
    void DeleteBanks();
    void DeleteSoftkeyDrivers();
    void SetCurrentSceneNumber(UWORD number, bool force);
    void SetGoSceneNumber(UWORD number, bool force);
    // The two references and the pointer to a signal let one body serve both scenes: the current
    // scene passes its own number, name and currentSceneNameChanged, the go scene its
    // counterparts.
    void SetSceneNumber(UWORD& stored, QString& storedName, UWORD number, bool force,
                        void (cSurfaceQmlBackEnd::*nameChanged)());
    void PerformTab(bool forward);
    int GetSelectedStripIndex() const;
    void SelectNextStrip(int start);

    cSurfaceQmlBank* mSelectedBank = nullptr;
    bool mSelectedBankVisible = false;
    // The three list pointers have no initial value here, so the constructor must set them before
    // a getter can be called.
    QQmlObjectListModel<cSurfaceQmlBank>* mBankList;
    QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>* mSoftkeySwitchDriverList;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mSoftkeyLedDriverList;
    QObject* mSelectedChannel = nullptr;
    QObject* mSelectedMixChannel = nullptr;
    // Zero is both the starting value and a number a model can report, so comparing numbers alone
    // would take a first report of scene 0 for no change and leave the name empty.
    UWORD mCurrentSceneNumber = 0;
    UWORD mGoSceneNumber = 0;
    QString mCurrentSceneName;
    QString mGoSceneName;
    bool mTabForward = true;
};
