#include "KRX/KRXQtGUIComponents/Tab.h"

#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/TabController.h"

cTab::cTab(QString label, void* userData, tCanCloseFunction canClose)
    : mLabel(label), mUserData(userData), mCanCloseFunction(std::move(canClose))
{
    setObjectName(label + " Tab");
}

cTab* cTab::FromFormBase(QString label, cFormBase* form)
{
    return new cTab(label, static_cast<QWidget*>(form), [form] { return form->CanClose(); });
}

void cTab::SetLabelUnderlined(bool underlined)
{
    if (underlined == mLabelUnderlined)
        return;
    mLabelUnderlined = underlined;
    emit LabelChanged(mLabel);
}

void cTab::SetLabel(QString label)
{
    mLabel = label;
    emit LabelChanged(label);
}

void cTab::SetIcon(QPixmap icon)
{
    mIconPixmap = icon;
    emit IconChanged(icon);
}

void cTab::SetVisibility(bool visible)
{
    if (visible == mIsVisible)
        return;
    mIsVisible = visible;
    emit IsVisibleChanged(visible);
    const QList<cTabGroup*> owners = mOwners;
    for (cTabGroup* group : owners)
        group->TabVisibilityChanged(this, visible);
}

void cTab::AddOwner(cTabGroup* group)
{
    if (!mOwners.contains(group))
        mOwners.append(group);
}

void cTab::ReleaseOwner(cTabGroup* group)
{
    mOwners.removeAll(group);
    if (mOwners.isEmpty())
        delete this;
}

cTabGroup::~cTabGroup()
{
    const QList<cTab*> tabs = mTabs;
    mTabs.clear();
    for (cTab* tab : tabs)
        tab->ReleaseOwner(this);
}

void cTabGroup::AddTab(cTab* tab)
{
    if (!tab)
        return;
    mTabs.append(tab);
    tab->AddOwner(this);
    if (!mActiveTab)
        mActiveTab = tab;
}

cTab* cTabGroup::AddTab(QString label, void* userData)
{
    auto* tab = new cTab(label, userData);
    AddTab(tab);
    return tab;
}

void cTabGroup::SwapTabIndexes(cTab* first, cTab* second)
{
    const int a = mTabs.indexOf(first);
    const int b = mTabs.indexOf(second);
    if (a < 0 || b < 0)
        return;
    mTabs.swapItemsAt(a, b);
}

UBYTE cTabGroup::GetActiveTabIndex() const
{
    if (!mActiveTab)
        return 0;
    const int index = mTabs.indexOf(mActiveTab);
    return index < 0 || index >= kNoIndex ? kNoIndex : UBYTE(index);
}

bool cTabGroup::RequestOwnership(cTabControllerAbstract* owner)
{
    if (mOwner)
        return false;
    mOwner = owner;
    return true;
}

cTab* cTabGroup::FindReplacement(int from, cTab* hidden) const
{
    for (int i = std::min(from, int(mTabs.size()) - 1); i >= 0; --i)
        if (mTabs[i] != hidden && mTabs[i]->IsVisible())
            return mTabs[i];
    for (int i = from + 1; i < mTabs.size(); ++i)
        if (mTabs[i] != hidden && mTabs[i]->IsVisible())
            return mTabs[i];
    return nullptr;
}

cTab* cTabGroup::GetReplacementTab(cTab* tab) const
{
    return FindReplacement(mTabs.indexOf(mActiveTab), tab);
}

void cTabGroup::TabVisibilityChanged(cTab* tab, bool visible)
{
    if (visible || tab != mActiveTab)
        return;
    cTab* replacement = FindReplacement(mTabs.indexOf(tab), tab);
    if (replacement) {
        if (mOwner)
            mOwner->ReportActiveTabChanged(this, replacement);
        mActiveTab = replacement;
    } else {
        if (mOwner)
            mOwner->ReportTabGroupIsInvalid(this);
        mActiveTab = nullptr;
    }
}
