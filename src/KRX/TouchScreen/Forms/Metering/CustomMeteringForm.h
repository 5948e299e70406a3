#pragma once
// One of the four user meter pages: the meter strips of one stored custom
// meter page, one or two rows as laid out in the page's editor, rebuilt
// whenever the stored page, the mixer or the input configuration changes.
// Its "Custom Meter Setup" popup holds the editor and needs the "Control
// Setup" permission.
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cBuilderIdleWait;
class cCustomMeteringEditMenu;
class cLabeledComponent;
class cStripLayoutManager;
class cStyledPanel;
class QHBoxLayout;

class cCustomMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    cCustomMeteringForm(QString Title, UBYTE CustomViewIndex, bool FirstRowOnly, bool KeepMargins, QWidget* parent);
    ~cCustomMeteringForm() override;

    QString GetName() const;
    // "User", a no-break space and the page number.
    static QString GetName(int index);
    QString GetFullParentName(UBYTE x, UBYTE y) const;

    cStripLayoutManager* GetStripLayoutManager() const { return mStripLayoutManager; }
    cLabeledComponent* GetHint() const { return mHint; }
    QHBoxLayout* GetPanelLayout() const { return mPanelLayout; }
    cCustomMeteringEditMenu* GetEditMenu() const { return mEditMenu; }
    cBuilderIdleWait* GetRebuildWait() const { return mRebuildWait; }
    int GetBuildCount() const { return mBuildCount; }

public slots:
    void CustomMeteringChanged(tCustomMeterSet Rows, UBYTE CustomViewIndex);
    void PermissionChanged(bool HasPermission, eUserPermissions Permission);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    void CreateSetupMenuPopup();
    // Builds the strips of the rows, once the builder has made its links.
    void BuildStrips();
    tCustomMeterSet StoredPage() const;

    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mPanelLayout = nullptr;
    const UBYTE mCustomViewIndex;
    const QString mTitle;
    cStripLayoutManager* mStripLayoutManager = nullptr;
    cLabeledComponent* mHint = nullptr;
    const bool mFirstRowOnly;
    const bool mKeepMargins;
    cCustomMeteringEditMenu* mEditMenu = nullptr;
    cBuilderIdleWait* mRebuildWait = nullptr;
    tCustomMeterSet mPendingRows;
    int mBuildCount = 0;
};
