#pragma once
// The I/O patching screen's form: hosts the patching matrix widget, switches
// between the main-area layout (790 x 600 design pixels) and full screen
// (1024 x 768), owns the "IO Patching Options" setup menu and passes the four
// options on, keeps the help tags in step with the shown tab and full
// screen, and opens a channel's name and colour popup when the user holds
// the name-and-colour right of the channel's kind.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixWidget.h"

class cChannel;
class cIOOptionsForm;
class cNameAndColourPopup;
class cUserInterfaceDialog;

class cIOForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kMainWidth = 790;
    static constexpr int kMainHeight = 600;
    static constexpr int kFullWidth = 1024;
    static constexpr int kFullHeight = 768;
    static constexpr int kOptionsWidth = 400;
    static constexpr int kOptionsHeight = 350;
    // No kind of channel is guarded by it: nobody holds it.
    static constexpr eUserPermissions kNoPermission = eUP_NumberOfPermissions;

    explicit cIOForm(QWidget* parent);
    ~cIOForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    QRect GetContextMenuSetupGeometry() override;

    static eUserPermissions NameAndColourPermissionForChannel(cChannel* channel);

    int GetFullScreenInitialisations() const { return mFullScreenInitialisations; }
    bool IsFullScreen() const { return mFullScreen; }
    bool IsFormShown() const { return mFormShown; }
    cPatchingMatrixWidget* GetPatchingMatrixWidget() const { return mPatchingMatrixWidget; }
    cIOOptionsForm* GetOptionsForm() const { return mOptionsForm; }
    cNameAndColourPopup* GetNameAndColourPopup() const { return mNameAndColourPopup; }

public slots:
    // Lays the form out for the layout in force and tells the dialog.
    void InitFullScreen();
    void showNameAndColourPopup(cChannel* Channel);
    void ShowFullScreen(bool Fullscreen);
    void UpdateHelpForTab(cPatchingMatrixWidget::eTabType TabType);
    void UserPermissionChanged(bool Permitted, eUserPermissions Permission);

private:
    void CreateUI();
    void CreateSetupMenuPopup();
    void ApplyLayout();
    QSize LayoutSize() const;
    cUserInterfaceDialog* Dialog() const;
    cNameAndColourPopup* NameAndColourPopup();
    void PushFullScreenTag();
    void PopOverride();

    cPatchingMatrixWidget* mPatchingMatrixWidget = nullptr;
    cIOOptionsForm* mOptionsForm = nullptr;
    bool mFullScreen = false;
    bool mFormShown = false;
    cNameAndColourPopup* mNameAndColourPopup = nullptr;
    bool mPermissionConnected = false;
    int mFullScreenInitialisations = 0;
};
