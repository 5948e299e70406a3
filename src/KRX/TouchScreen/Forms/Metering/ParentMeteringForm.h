#pragma once
// The "Meters" screen: a title, a tab bar and one page per tab: "Inputs",
// "FX", "Mix", the four custom pages "User 1" to "User 4" and "RTA". A page is
// made the first time its tab becomes active and kept for the screen's life;
// only the input page exists from the start.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cCustomMeteringForm;
class cFXMeteringForm;
class cInputMeteringForm;
class cMixMeteringForm;
class cRTAForm;
class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTitleToolbar;
class QHBoxLayout;

class Ui_cParentMeteringForm
{
public:
    void setupUi(QWidget* form);

    QHBoxLayout* mTopRow = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    cTabBar* mTabBar = nullptr;
    cTabWidget* mTabWidget = nullptr;
};

class cParentMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kCustomPages = 4;

    explicit cParentMeteringForm(QWidget* parent);
    ~cParentMeteringForm() override;

    cInputMeteringForm* GetInputPage() const { return mInputPage; }
    cMixMeteringForm* GetMixPage() const { return mMixPage; }
    cFXMeteringForm* GetFXPage() const { return mFXPage; }
    cRTAForm* GetRTAPage() const { return mRTAPage; }
    cCustomMeteringForm* GetCustomPage(int index) const
    {
        return index >= 0 && index < kCustomPages ? mCustomPages[index] : nullptr;
    }
    cTabWidget* GetTabWidget() const { return mUI->mTabWidget; }
    cTabBar* GetTabBar() const { return mUI->mTabBar; }
    cTitleToolbar* GetTitleToolbar() const { return mUI->mTitleToolbar; }
    cTabGroup* GetTabGroup() const { return mTabGroup; }

public slots:
    void TabChanged();

private:
    void CreateUI();
    cFormBase* CreatePage(cTab* tab);

    cInputMeteringForm* mInputPage = nullptr;
    cMixMeteringForm* mMixPage = nullptr;
    cFXMeteringForm* mFXPage = nullptr;
    cRTAForm* mRTAPage = nullptr;
    cCustomMeteringForm* mCustomPages[kCustomPages] = {};
    cTab* mInputsTab = nullptr;
    cTab* mMixTab = nullptr;
    cTab* mFXTab = nullptr;
    cTab* mRTATab = nullptr;
    cTab* mCustomTabs[kCustomPages] = {};
    // Owned by the tab widget once added.
    cTabGroup* mTabGroup = nullptr;
    Ui_cParentMeteringForm* mUI;
};
