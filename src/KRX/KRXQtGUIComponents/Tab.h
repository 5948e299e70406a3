#pragma once
// One tab (a label or icon, visibility, user data and an optional veto on
// leaving it) and an ordered group of tabs with one active tab. A tab belongs
// to the groups that hold it and deletes itself when the last lets it go.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QObject>
#include <QPixmap>

#include <functional>

class cFormBase;
class cTabControllerAbstract;
class cTabGroup;

class cTab : public QObject
{
    Q_OBJECT
public:
    using tCanCloseFunction = std::function<bool()>;

    cTab(QString label, void* userData, tCanCloseFunction canClose = {});
    // The form is the user data and decides whether the tab may be left.
    static cTab* FromFormBase(QString label, cFormBase* form);

    QString GetLabel() const { return mLabel; }
    void SetLabel(QString label);
    QPixmap GetIcon() const { return mIconPixmap; }
    void SetIcon(QPixmap icon);
    bool IsVisible() const { return mIsVisible; }
    void SetVisibility(bool visible);
    void* GetUserData() const { return mUserData; }
    // For contents made only when the tab is first shown.
    void SetUserData(void* userData) { mUserData = userData; }
    bool IsLabelUnderlined() const { return mLabelUnderlined; }
    void SetLabelUnderlined(bool underlined);
    bool CanClose() const { return mCanCloseFunction ? mCanCloseFunction() : true; }

    void AddOwner(cTabGroup* group);
    void ReleaseOwner(cTabGroup* group);

signals:
    void LabelChanged(QString Label);
    void IconChanged(QPixmap Icon);
    void IsVisibleChanged(bool Visible);

private:
    QString mLabel;
    QPixmap mIconPixmap;
    void* mUserData;
    bool mIsVisible = true;
    bool mLabelUnderlined = false;
    tCanCloseFunction mCanCloseFunction;
    QList<cTabGroup*> mOwners;
};

class cTabGroup
{
public:
    static constexpr UBYTE kNoIndex = 255;

    cTabGroup() = default;
    cTabGroup(const cTabGroup&) = delete;
    cTabGroup& operator=(const cTabGroup&) = delete;
    virtual ~cTabGroup();

    void AddTab(cTab* tab);
    cTab* AddTab(QString label, void* userData);
    void SwapTabIndexes(cTab* first, cTab* second);
    // 0 with no active tab, 255 when it is not in the group.
    UBYTE GetActiveTabIndex() const;
    cTab* GetActiveTab() const { return mActiveTab; }
    void SetActiveTab(cTab* tab) { mActiveTab = tab; }
    const QList<cTab*>& GetTabs() const { return mTabs; }
    cTab* GetTab(int index) const { return index >= 0 && index < mTabs.size() ? mTabs[index] : nullptr; }
    bool RequestOwnership(cTabControllerAbstract* owner);
    cTabControllerAbstract* GetOwner() const { return mOwner; }

    // The nearest visible tab other than `tab`: downward from its index, then upward.
    cTab* GetReplacementTab(cTab* tab) const;
    void TabVisibilityChanged(cTab* tab, bool visible);

private:
    cTab* FindReplacement(int from, cTab* hidden) const;

    QList<cTab*> mTabs;
    cTab* mActiveTab = nullptr;
    cTabControllerAbstract* mOwner = nullptr;
};
