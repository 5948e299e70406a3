#pragma once
// Owns tab groups, shows one group at a time in its bar, switches tabs on
// request and lets the current tab veto a switch; a vetoed switch is paused
// and can be resumed once the form agrees.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QWidget>

class cTab;
class cTabBar;
class cTabGroup;

class cTabControllerAbstract
{
public:
    static constexpr UBYTE kNoIndex = 255;

    cTabControllerAbstract() = default;
    cTabControllerAbstract(const cTabControllerAbstract&) = delete;
    cTabControllerAbstract& operator=(const cTabControllerAbstract&) = delete;
    virtual ~cTabControllerAbstract();

    virtual bool CurrentTabCanClose() const;
    virtual void ResumeTabChange();
    virtual void HandleTabStorage(cTab* tab) = 0;
    virtual void DisplayTabContents(cTab* tab) = 0;
    virtual void HideTabContents(cTab* tab) = 0;
    virtual void TabChangeRequestBlocked() = 0;
    virtual void AboutToChangeTab(UBYTE OldIndex, UBYTE NewIndex) = 0;
    virtual void TabChanged(UBYTE CurrentIndex) = 0;

    void AddTabGroup(cTabGroup* group);
    void ShowTabGroup(cTabGroup* group);
    void ShowTabGroup(UBYTE index);
    void RequestTabChange(UBYTE index);
    void RequestTabChange(cTab* tab);
    void ChangeTab(UBYTE index);
    void LazyLoadTab(cTab* tab);
    void PauseTabChange(cTabGroup* group, SBYTE index);
    void ResetPausedTabChange();
    void ReportActiveTabChanged(cTabGroup* group, cTab* tab);
    void ReportTabGroupIsInvalid(cTabGroup* group);
    cTab* GetActiveTab() const;
    void HighlightTab(UBYTE index, bool highlight);

    cTabGroup* GetActiveTabGroup() const { return mActiveTabGroup; }
    cTabGroup* GetPausedTabGroup() const { return mPausedTabGroup; }
    UBYTE GetPausedTabIndex() const { return mPausedTabIndex; }
    cTabBar* GetTabBar() const { return mTabBar; }
    bool IsSetUp() const { return mSetUp; }

protected:
    bool mSetUp = false;
    cTabBar* mTabBar = nullptr;
    QList<cTabGroup*> mTabGroups;
    cTabGroup* mActiveTabGroup = nullptr;
    cTabGroup* mPausedTabGroup = nullptr;
    UBYTE mPausedTabIndex = kNoIndex;
};

class cTabControllerAbstractQWidget : public QWidget, public cTabControllerAbstract
{
    Q_OBJECT
public:
    explicit cTabControllerAbstractQWidget(QWidget* parent) : QWidget(parent) {}

signals:
    void TabChangeRequestBlocked() override;
    void AboutToChangeTab(UBYTE OldIndex, UBYTE NewIndex) override;
    void TabChanged(UBYTE CurrentIndex) override;

public slots:
    void RequestTabChangeSlot(UBYTE NewIndex) { RequestTabChange(NewIndex); }
    void RequestTabChangeSlot(cTab* Tab) { RequestTabChange(Tab); }
    void ResumeTabChangeSlot() { ResumeTabChange(); }
};
