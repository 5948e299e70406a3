#pragma once
// A screen of the touch-screen interface. A form lives in a holder whose
// layered area stacks the form's floating widgets above it; the form lends
// those widgets (its local layer) to the holder only while it is shown, hands
// its show, hide and close decisions on to its active child form, and keeps
// its context menu closed while anything else floats above it.
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"

#include <QList>
#include <QWidget>

class cExternalControllerManagerBase;
class cFormContextMenu;
class cFormHolder;
class cMenuHandlerBase;
class cPopupMessage;

class cFormBase : public QWidget, public cHelpLinkedObject, public cListSelectionWidgetParent
{
    Q_OBJECT
public:
    explicit cFormBase(QWidget* parent);
    ~cFormBase() override;

    // Decides the handler's request to change to another form: the active
    // child decides if there is one, otherwise the change goes ahead at once.
    virtual void CanClose(cMenuHandlerBase* handler, int formIndex);
    virtual void AboutToHideForm();
    virtual void AboutToShowForm();
    virtual void AboutToAnimateForm() {}
    virtual void SetFormHolder(cFormHolder* holder);
    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override;
    int ListSelectionWidgetParentHeight() const override;
    virtual QRect GetContextMenuGeometry() { return geometry(); }
    virtual QRect GetContextMenuSetupGeometry() { return geometry(); }
    cHelpLinkedObject* GetLinkedChild() const override;
    // Whether the form may be left now; tab controllers ask it.
    virtual bool CanClose() { return true; }
    virtual void ActionPopupResult(cPopupMessage* source, eMessageResult result)
    {
        Q_UNUSED(source);
        Q_UNUSED(result);
    }
    virtual void UpdateActiveChildAndInform(cFormBase* child);

    void AddChildForm(cFormBase* child);
    void RemoveChildForm(cFormBase* child);
    QPoint GetFormHolderOffset() const;
    void SetContextMenuEnabled(bool enabled);

    cFormHolder* GetFormHolder() const { return mFormHolder; }
    cFormBase* GetActiveChildForm() const { return mActiveChildForm; }
    const QList<cFormBase*>& GetChildForms() const { return mChildForms; }
    cFormContextMenu* GetContextMenu() const { return mContextMenu; }
    bool IsShowing() const { return mIsShowing; }
    bool IsContextMenuEnabled() const { return mContextMenuEnabled; }
    bool IsContextMenuReopenPending() const { return mContextMenuReopenPending; }
    bool IsContextMenuSuppressed() const { return mContextMenuSuppressed; }
    const QList<sLayeredWidgetDetail*>& GetLocalLayerWidgets() const { return mLocalLayerWidgets; }

    // The manager of the rotary beside the screen: it lets go of the control it
    // drives when a form hides or a blocking widget goes up. Set by the owner
    // of the managers; may be null.
    static void SetExternalControllerManager(cExternalControllerManagerBase* manager);
    static cExternalControllerManagerBase* GetExternalControllerManager();
    // Drops the control the manager drives when it lies inside `area`.
    static void DropExternalControlInside(QWidget* area);

signals:
    void ResumeTabChange();
    void AboutToHideFormSignal();
    void AboutToShowFormSignal();

public slots:
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void FormContextMenuDeleted();
    virtual void PermissionBlocked() {}

protected:
    // Takes the menu, made as a child of this form.
    void SetContextMenu(cFormContextMenu* menu);
    // Marks the menu as waiting to reopen and closes it now, if it is open.
    void ForceCloseContextMenuForLater();
    // Offers the menu or takes it away, now and for later: the Setup key's
    // indicator and every later show of the form read the menu widget's own
    // enabled state, so it is set there as well as the form's availability.
    void EnableContextMenu(bool enabled);

    cFormContextMenu* mContextMenu = nullptr;
    bool mIsShowing = false;
    cFormHolder* mFormHolder = nullptr;
    QList<cFormBase*> mChildForms;
    cFormBase* mActiveChildForm = nullptr;
    bool mContextMenuEnabled = false;
    bool mContextMenuReopenPending = false;
    bool mContextMenuSuppressed = false;
    QList<sLayeredWidgetDetail*> mLocalLayerWidgets;

private:
    void DropExternalControl();
    void ParkWidget(QWidget* widget);
};

// A form that knows which touch screen it lives on.
class cFormBaseTouchScreenTypeAware : public cFormBase
{
    Q_OBJECT
public:
    cFormBaseTouchScreenTypeAware(eTouchScreenType type, QWidget* parent);

    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }
    // "Pr", "Se", "Un" or "Ex"; any other type is logged and gives "".
    const char* GetTouchScreenTypeString() const;
    static const char* TouchScreenTypeString(eTouchScreenType type);

protected:
    const eTouchScreenType mTouchScreenType;
};
