#pragma once
// The controls that choose the unit this system connects to: the units of one
// kind that answer discovery, an address button that opens the address
// keyboard, and Apply and Cancel, enabled while the choice differs from the
// stored target. Apply asks for confirmation through the holder form; a
// positive answer stores the target (which restarts the desk) on a later turn
// of the event loop. The mix-rack and surface forms below differ in where the
// target is stored, how the list matches the choice and what they disable.
#include "QZNet/QT/UnitFinder.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QHostAddress>
#include <QList>
#include <QWidget>

class cFormBase;
class cIPKeyboardForm;
class cKRXListboxWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cSelectTargetForm : public QWidget
{
    Q_OBJECT
public:
    // A target is at most this many bytes in the local 8-bit encoding.
    static constexpr int kTargetLength = 16;

    cFormBase* GetParentForm() const { return mParentForm; }
    QHostAddress GetChosenAddress() const { return mChosenAddress; }
    QString GetChosenUnitName() const { return mChosenUnitName; }
    cSwitchWidget* GetAddressButton() const { return mAddressButton; }
    cKRXListboxWidget* GetUnitList() const { return mUnitList; }
    cIPKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cPopupMessage* GetConfirmationPopup() const { return mPopup; }
    cTextDisplay* GetTitle() const { return mTitle; }
    const QList<sUnit>& GetFoundUnits() const { return mFoundUnits; }

    void SetHostAddress(QHostAddress address);
    void CheckForDirtyState();
    // An address that no unit can have: any, broadcast or multicast.
    static bool IsUnusableAddress(const QHostAddress& address);
    static bool SameAddress(const QHostAddress& a, const QHostAddress& b);

signals:
    void CallSetHostName();

public slots:
    void PopulateUnitsList();
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void ShowIPAddressKeyboard();
    void ApplyPressed();
    void CancelPressed();
    void SetHostName();

protected:
    cSelectTargetForm(cFormBase* parentForm, cUnitFinder* finder, QWidget* parent);

    // The controls, placed by the derived form.
    void CreateControls(QWidget* controlsParent, const QString& title);
    void ConnectControls();
    void ListItemClicked();

    virtual QByteArray StoredTarget() const = 0;
    // Stores the target and asks for the restart.
    virtual void StoreTarget(const QByteArray& target) = 0;
    virtual const char* TargetEventFormat() const = 0;
    // Whether the choice keeps a unit name beside its address.
    virtual bool KeepsUnitName() const = 0;
    virtual void AfterSetHostName() {}

    cFormBase* mParentForm;
    cUnitFinder* mFinder;
    QList<sUnit> mFoundUnits;
    QHostAddress mChosenAddress;
    QString mChosenUnitName;
    cTextDisplay* mTitle = nullptr;
    cSwitchWidget* mAddressButton = nullptr;
    cKRXListboxWidget* mUnitList = nullptr;
    cIPKeyboardForm* mKeyboard = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cPopupMessage* mPopup = nullptr;
};

class cSelectTargetMixRackForm : public cSelectTargetForm
{
    Q_OBJECT
public:
    cSelectTargetMixRackForm(bool onSetupPage, cFormBase* parentForm);

    cStyledPanel* GetBackgroundPanel() const { return mBackgroundPanel; }

public slots:
    void StageboxListItemClicked() { ListItemClicked(); }
    void MixrackIPSettingsChanged(QString HostName);

protected:
    QByteArray StoredTarget() const override;
    void StoreTarget(const QByteArray& target) override;
    const char* TargetEventFormat() const override { return "Setting target MixRack: %s"; }
    bool KeepsUnitName() const override { return true; }
    void AfterSetHostName() override;

private:
    cStyledPanel* mBackgroundPanel;
};

class cSelectTargetSurfaceForm : public cSelectTargetForm
{
    Q_OBJECT
public:
    explicit cSelectTargetSurfaceForm(cFormBase* parentForm);

public slots:
    void SurfaceListItemClicked() { ListItemClicked(); }

protected:
    QByteArray StoredTarget() const override;
    void StoreTarget(const QByteArray& target) override;
    const char* TargetEventFormat() const override { return "Setting target Surface: %s"; }
    bool KeepsUnitName() const override { return false; }
};
