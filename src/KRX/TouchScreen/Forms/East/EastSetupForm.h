#pragma once
// "Soft Rotary Setup": the East panel's popup that edits the three soft-rotary
// pages of its screen. The quick page chooses a view per page, the options
// widgets the details; every change stays local until Apply hands each page
// to its page net object, which sends it to the surface's soft rotaries
// control manager. It holds the surface's Setup key (setup mode 1) while shown.
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"

#include <QList>
#include <QWidget>

class cEastSetupOptionsWidget;
class cEastSetupQuickForm;
class cFormBaseTouchScreenTypeAware;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTFTSoftRotaryManager;

class cEastSetupForm : public QWidget, public cListSelectionWidgetParent, private iSoftRotaryControlPageNetObjectParent
{
    Q_OBJECT
public:
    static constexpr int kPages = 3;

    explicit cEastSetupForm(cFormBaseTouchScreenTypeAware* owner);
    ~cEastSetupForm() override;

    // The quick page's view of a stored page; a pair of none of the seven views is None (0).
    static int QuickTypeOf(const sSoftPage& page);

    void Display();
    void ForceCloseAndDestroy();
    sSoftPage GetSoftPage(UBYTE page) const;
    bool TestForDirtyStatus() const;
    bool TestForDirtyViews() const;
    void SetApplyCancelState();
    void UpdateOptionsDirty(UBYTE page);
    void SetQuickTypeFromNetObject(UBYTE page);
    void ActionClose();
    void DisconnectControls();

    bool IsShown() const { return mShown; }
    UWORD GetPageParameterBase() const { return mParameterBase; }
    QRect GetFormRectangle() const { return mFormRect; }
    cEastSetupQuickForm* GetQuickForm() const { return mQuickForm; }
    cEastSetupOptionsWidget* GetOptionsWidget(int position) const { return mOptions.value(position); }
    cSoftRotaryControlPageNetObject* GetPageNetObject(int page) const { return mPageObjects[page]; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetSettingsChangedPopup() const { return mChangedPopup; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    cStyledPanel* GetBasePanel() const { return mPanel; }
    cLayeredWidgetLayout* GetLayeredLayout() const { return mLayout; }
    // The widgets on the form's own layers, in the order they were added.
    QList<sLayeredWidgetDetail> GetLocalLayer() const { return mLocalLayer; }

    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

signals:
    void AddToLayer(sLayeredWidgetDetail Detail);
    void RemoveFromLayer(QWidget* Widget);
    void NewPage(UBYTE PageIndex);

public slots:
    void ExternalCloseRequest(QPoint Point);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void CurrentPageIndexChanged();
    void Close();
    void ResetPage(UBYTE PageIndex);
    void Apply();
    void Cancel();
    void PageTypeChanged(UBYTE PageIndex);
    void OptionsPressed(UBYTE PageIndex);
    void SwitchOptionsPages(int SourcePageIndex, int DestPageIndex);
    void UpdateOptionsWidgetCurrentSoftPage(UBYTE PageIndex);
    void AddingToLayer(sLayeredWidgetDetail Detail);
    void RemoveingFromLayer(QWidget* Widget);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PageUpdated(UWORD parameter) override;
    void ComputeFormRectangle();

    cFormBaseTouchScreenTypeAware* mOwner;
    QList<sLayeredWidgetDetail> mLocalLayer;
    QRect mFormRect;
    UWORD mParameterBase = 4096;
    bool mShown = false;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mChangedPopup = nullptr;
    cStyledPanel* mPanel = nullptr;
    cLayeredWidgetLayout* mLayout = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cEastSetupQuickForm* mQuickForm = nullptr;
    cSoftRotaryControlPageNetObject* mPageObjects[kPages] = {};
    QList<cEastSetupOptionsWidget*> mOptions;
    cTFTSoftRotaryManager* mSoftRotaries = nullptr;
};
