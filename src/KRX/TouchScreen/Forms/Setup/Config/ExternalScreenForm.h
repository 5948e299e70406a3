#pragma once
// What the surface's external (VGA) monitor shows: a mirror of one of the
// surface's touch screens, chosen by a viewport offset the surface keeps, and
// the screen an external touch-screen application starts on, kept in
// "ExternalAppSetting.dat" in the data folder.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QPair>
#include <QString>

class cLabeledComponent;
class cListSelectionWidget;
class cStyledPanel;
class cSwitchWidget;
class cUIExternalScreenNetObject;

enum eExternalViewType { EXTERNAL_VIEW_MIRROR_LEFT = 0, EXTERNAL_VIEW_MIRROR_RIGHT = 1, EXTERNAL_VIEW_APP = 2 };
using eExternalAppType = int;

class Ui_cExternalScreenForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mVGAViewLabeledComponent = nullptr;
    cLabeledComponent* mVGAAppLabeledComponent = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};

class cExternalScreenForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    static constexpr int kAppTypes = 9;
    using tEntries = QList<QPair<int, QString>>;

    cExternalScreenForm(eTouchScreenType type, QWidget* parent);
    ~cExternalScreenForm() override;

    // The stored type, 0 when the file holds none or an unknown one; a missing
    // file is made holding 0.
    int ReadVGAAppTypeFromFile();
    void WriteVGAAppTypeToFile(eExternalAppType type);
    bool IsFormDirty() const;
    // Asks the surface for its offset again: the request made while the page
    // is built goes out before its links are made.
    void AboutToShowForm() override;

    const Ui_cExternalScreenForm* GetUi() const { return mUi; }
    cUIExternalScreenNetObject* GetNetObject() const { return mNetObject; }
    cListSelectionWidget* GetViewList() const { return mViewList; }
    cListSelectionWidget* GetAppList() const { return mAppList; }
    const tEntries& GetViewEntries() const { return mViewEntries; }
    int GetStoredAppType() const { return mStoredAppType; }
    int GetSelectedAppType() const { return mSelectedAppType; }
    int GetAppliedView() const { return mAppliedView; }
    int GetSelectedView() const { return mSelectedView; }

signals:
    void NewViewportOffset(UWORD Offset);

public slots:
    void ViewportOffsetValueReply(int VGAViewportOffset);
    void ViewTypeComboSelectionChanged(int Index);
    void AppTypeComboSelectionChanged(int Index);
    void ApplyButtonPressed();
    void CancelButtonPressed();

private:
    void CreateMaps();
    void CreateUI();
    void UpdateFormDirtyState();
    static void Select(cListSelectionWidget* list, const tEntries& entries, int value);

    Ui_cExternalScreenForm* mUi;
    cUIExternalScreenNetObject* mNetObject = nullptr;
    cListSelectionWidget* mViewList = nullptr;
    cListSelectionWidget* mAppList = nullptr;
    tEntries mViewEntries;
    tEntries mAppEntries;
    int mStoredAppType = 0;
    int mSelectedAppType = 0;
    int mAppliedView = 0;
    int mSelectedView = 0;
};
