#pragma once
// The south area setup popup: an 800 x 600 titled frame with a Close button
// around the setup content, on its owner form's global layer while open. It
// holds the surface's Setup key while open, asks Apply / Discard / Cancel when
// closed with unsaved edits, and tells its owner when a list is to be applied.
#include "KRX/TouchScreen/Forms/South/SouthConfigChange.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"

#include <QList>
#include <QWidget>

class cFormBaseTouchScreenTypeAware;
class cLayeredWidgetLayout;
class cPopupMessage;
class cSouthConfigBase;
class cSouthSetupForm;
class cStyledPanel;
class cSwitchWidget;

class cSouthSetupFormHolder : public QWidget, public cListSelectionWidgetParent
{
    Q_OBJECT
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr int kLayer = 5;

    explicit cSouthSetupFormHolder(cFormBaseTouchScreenTypeAware* owner);
    ~cSouthSetupFormHolder() override;

    void Link();
    void Display();
    void ActionClose();
    // Closes at once when open: nothing asked, applied or sent.
    void ForceCloseAndDestroy();
    void AcknowledgeChanges(bool InformOthers);
    void Apply();
    void Cancel();
    QList<cSouthConfigChange> GetConfigChanges() const;
    QList<cSouthConfigBase*> GetViewConfigList() const;
    void SetLocation();

    bool IsDisplayed() const { return mDisplayed; }
    bool HasUnsavedChanges() const { return mUnsavedChanges; }
    QRect ScreenRect() const { return mScreenRect; }
    cSouthSetupForm* GetForm() const { return mForm; }
    cPopupMessage* GetConfirmationPopup() const { return mPopup; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    cStyledPanel* GetPanel() const { return mPanel; }

    void PublicAddToLayer(sLayeredWidgetDetail detail) { emit AddToLayer(detail); }
    void PublicRemoveFromLayer(QWidget* widget) { emit RemoveFromLayer(widget); }

    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

signals:
    void AddToLayer(sLayeredWidgetDetail detail);
    void RemoveFromLayer(QWidget* widget);
    // A list is to be applied to the views; sent on to the store when InformOthers.
    void ConfigChanged(bool InformOthers);

public slots:
    void Close();
    void ExternalCloseRequest(QPoint Pos);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void ConfigChangedSlot(bool ApplyImmediately);
    void SetCurrentView(int index);
    void AddingToLayer(sLayeredWidgetDetail detail);
    void RemovingFromLayer(QWidget* widget);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();

    cFormBaseTouchScreenTypeAware* mOwner;
    cSouthSetupForm* mForm = nullptr;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cLayeredWidgetLayout* mLayout = nullptr;
    cPopupMessage* mPopup = nullptr;
    QList<sLayeredWidgetDetail> mLayerRecords;
    QRect mScreenRect;
    bool mDisplayed = false;
    bool mUnsavedChanges = false;
};
