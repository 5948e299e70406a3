#pragma once
// An invisible overlay over a form or one of its widgets. While blocking it
// swallows every touch on what it covers, and a press raises a popup that says
// why (made at the first press and reused). The permission overlay blocks
// exactly while the logged-in user lacks one permission.
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"

#include <QWidget>

class cFormBase;
class cPopupMessage;

class cBlockingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cBlockingWidget(cFormBase* form);
    cBlockingWidget(QWidget* widget, cFormBase* form);

    void Init();
    bool GetBlockingEnabled() const { return mBlockingEnabled; }
    void SetBlockingEnabled(bool enabled);
    void UpdateShowing();
    bool ShouldShow() const;
    void SetParentForm(cFormBase* form);
    void SetWillCreatePopup(bool willCreate);
    // A form narrower than the screen's central area (the west and east
    // panels) shows the popup over the whole touch screen instead of its own
    // layer, where it would not fit.
    void SetPopupOnGlobalLayer(bool global) { mPopupOnGlobalLayer = global; }
    void DestroyPopup();
    virtual bool IsBlocking() const { return mBlockingEnabled; }
    cPopupMessage* GetPopup() const { return mPopup; }

signals:
    void PermissionBlocked();

public slots:
    virtual void Pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QWidget* mBlockedWidget;
    cFormBase* mParentForm;
    cPopupMessage* mPopup = nullptr;
    bool mBlockingEnabled = false;
    bool mWillCreatePopup = true;
    bool mPopupOnGlobalLayer = false;
};

class cPermissionBlockingWidget : public cBlockingWidget
{
    Q_OBJECT
public:
    cPermissionBlockingWidget(cFormBase* form, eUserPermissions permission);
    cPermissionBlockingWidget(QWidget* widget, cFormBase* form, eUserPermissions permission);

    bool IsBlocking() const override { return mBlockingEnabled && mPermissionBlockingEnabled; }
    void SetPermission(eUserPermissions permission);
    void SetEnabled(bool enabled);
    // Blocks for `permission` when `needed`, and not at all otherwise: for an
    // owner whose controls need a right by the kind of what they show.
    void RequirePermission(bool needed, eUserPermissions permission);
    void UpdateBlockingEnabled();
    bool GetPermissionState() const;
    eUserPermissions GetPermission() const { return mPermission; }

public slots:
    void PermissionChanged(bool HasPermission, eUserPermissions Permission);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Init(eUserPermissions permission);

    eUserPermissions mPermission;
    bool mHasPermission = true;
    bool mPermissionBlockingEnabled = true;
};
