#pragma once
// The holder forms of the target choices: each owns its controls, receives
// their confirmation and, on "OK", hides them and lets them store the target.
// Both are guarded by the "Configuration" permission.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cPermissionBlockingWidget;
class cSelectTargetForm;
class cSelectTargetMixRackForm;
class cSelectTargetSurfaceForm;

class cSelectTargetFormParentBase : public cFormBase
{
    Q_OBJECT
public:
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mBlocker; }

protected:
    explicit cSelectTargetFormParentBase(QWidget* parent) : cFormBase(parent) {}
    void Guard();

    cSelectTargetForm* mTargetForm = nullptr;
    cPermissionBlockingWidget* mBlocker = nullptr;
};

class cSelectTargetMixRackFormParent : public cSelectTargetFormParentBase
{
    Q_OBJECT
public:
    cSelectTargetMixRackFormParent(bool onSetupPage, QWidget* parent);
    cSelectTargetMixRackForm* GetForm() const;
};

class cSelectTargetSurfaceFormParent : public cSelectTargetFormParentBase
{
    Q_OBJECT
public:
    explicit cSelectTargetSurfaceFormParent(QWidget* parent);
    cSelectTargetSurfaceForm* GetForm() const;
};
