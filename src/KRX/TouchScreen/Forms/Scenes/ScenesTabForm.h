#pragma once
// The scenes screen: a page titled "Scenes" whose tab bar switches between
// the scene manager, the cue list editor and the global scene safes. Each page
// is made the first time its tab shows and kept for the screen's life; the
// scene manager's is made with the screen. Screen state 9 asks for the cue
// list editor, which the page shown may refuse.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cGlobalSceneSafesForm;
class cScenePlaylistForm;
class cScenesForm;
class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTitleToolbar;

struct Ui_cScenesTabForm
{
    cTitleToolbar* mTitleToolbar = nullptr;
    cTabBar* mTabBar = nullptr;
    cTabWidget* mTabWidget = nullptr;

    void setupUi(QWidget* form);
};

class cScenesTabForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    cScenesTabForm(eTouchScreenType type, QWidget* parent);
    ~cScenesTabForm() override;

    void SetScreenState(eScreenState state);

    cScenesForm* GetScenesForm() const { return mScenesForm; }
    cScenePlaylistForm* GetScenePlaylistForm() const { return mScenePlaylistForm; }
    cGlobalSceneSafesForm* GetGlobalSceneSafesForm() const { return mGlobalSceneSafesForm; }
    cTab* GetTab(int index) const { return index >= 0 && index < 3 ? mTabs[index] : nullptr; }
    cTab* GetActiveTab() const;
    const Ui_cScenesTabForm& Ui() const { return *mUi; }

public slots:
    void TabChanged();

private:
    cFormBase* CreatePage(int tab);

    cScenesForm* mScenesForm = nullptr;
    cScenePlaylistForm* mScenePlaylistForm = nullptr;
    cGlobalSceneSafesForm* mGlobalSceneSafesForm = nullptr;
    cTab* mTabs[3] = {};
    cTabGroup* mTabGroup = nullptr;
    Ui_cScenesTabForm* mUi;
};
