/*
 * Builds a hub's two levels of tabs from tables and fills each tab with its form on demand. Build
 * makes the groups and tabs; from then on the tab widget's TabChanged signal drives everything:
 * the active tab is matched to its table entry, PageOf finds or makes the form, and the hub is
 * told which child is active. Forms are held in mPages by page key, which is what lets several
 * tabs share one. While the hub is hidden, the making is put off through an event filter that
 * waits for the hub's Show event.
 */
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/MetaTabWidget.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Setup/SetupPlaceholderForm.h"
#include "KRX/TouchScreen/Forms/Setup/TabbedForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>

// The hub is the QObject parent, so this object is destroyed with it. The ui and context pointers
// are only stored, so both must stay valid as long as the tabs are used.
cSetupHubTabs::cSetupHubTabs(cFormBase* hub, Ui_cTabbedForm* ui, const char* context)
    : QObject(hub), mHub(hub), mUi(ui), mContext(context)
{
}

// "Tab label" is the disambiguation text of the lookup, so a translation must be recorded with it
// as well as with the hub's context; otherwise Qt returns the untranslated label.
QString cSetupHubTabs::Translate(const char* label) const
{
    return QCoreApplication::translate(mContext, label, "Tab label");
}

// Meant to run once, since the entries and groups are added to and not cleared. Groups come first
// because each page looks up its group by meta-tab label.
void cSetupHubTabs::Build(const QList<sSetupHubMetaTab>& metaTabs, const QList<sSetupHubPage>& pages,
                          const QList<const char*>& groupOrder, bool limitBar)
{
    mMetaTabs = metaTabs;
    for (const sSetupHubMetaTab& meta : metaTabs)
        mGroups.insert(QString::fromLatin1(meta.mLabel), new cTabGroup);
    for (const sSetupHubPage& page : pages) {
        // A page whose meta-tab is not in the table gets neither a tab nor an entry.
        cTabGroup* group = mGroups.value(QString::fromLatin1(page.mMetaTab));
        if (!group)
            continue;
        sEntry entry;
        entry.mPage = page;
        // Taken before AddTab, so it is the position the tab is about to get: 0 for the first tab
        // of a group, 2 for the third.
        entry.mIndex = UBYTE(group->GetTabs().size());
        // The page does not exist yet; the tab gets it as contents when first shown.
        entry.mTab = new cTab(Translate(page.mTab), mPages.value(QString::fromLatin1(page.mPage ? page.mPage : page.mTab)));
        group->AddTab(entry.mTab);
        mEntries.append(entry);
    }
    mMetaGroup = new cTabGroup;
    for (const sSetupHubMetaTab& meta : metaTabs) {
        cTab* tab = mMetaGroup->AddTab(Translate(meta.mLabel), mGroups.value(QString::fromLatin1(meta.mLabel)));
        mMetaTabsByLabel.insert(QString::fromLatin1(meta.mLabel), tab);
    }
    // Connected before the widgets are initialised, so a tab change raised while the first
    // meta-tab is set up already reaches TabChanged.
    connect(mUi->mTabWidget, &cTabWidget::TabChanged, this, &cSetupHubTabs::TabChanged);
    connect(mUi->mMetaTabWidget, &cMetaTabWidget::AboutToChangeTab, this, &cSetupHubTabs::AboutToChangeMetaTab);
    mUi->mTabWidget->Init(UWORD(40 * cScreenScaling::GetScalingFactor()), 0,
                          cTabWidgetStyles::main_fixed_width_tab_widget_style());
    // The limit is the width the tab widget has at this moment; it is not renewed here after a
    // resize.
    if (limitBar)
        if (cTabBar* bar = mUi->mTabWidget->GetTabBar())
            bar->SetMaximumLength(mUi->mTabWidget->width());
    for (const char* label : groupOrder)
        if (cTabGroup* group = mGroups.value(QString::fromLatin1(label)))
            mUi->mTabWidget->AddTabGroup(group);
    // The meta-tab bar takes the size its widget has now: the row is laid out first.
    if (QLayout* row = mUi->layoutWidget->layout())
        row->activate();
    mUi->mMetaTabWidget->Init(mMetaGroup, mUi->mTabWidget, cTabWidgetStyles::title_tab_widget_style());
}

// Build reads mPages while creating the tabs, so a page stored beforehand goes straight into its
// tab and its factory is not called.
void cSetupHubTabs::SetPage(const char* key, cFormBase* page)
{
    mHub->AddChildForm(page);
    mPages.insert(QString::fromLatin1(key), page);
}

// The result points into mEntries and holds only while that list is unchanged. A null tab gives
// null.
const cSetupHubTabs::sEntry* cSetupHubTabs::EntryOf(const cTab* tab) const
{
    for (const sEntry& entry : mEntries)
        if (entry.mTab == tab)
            return &entry;
    return nullptr;
}

// The key falls back to the tab's own label when the entry names no page. Storing the new form
// under that key makes the next call return it instead of making a second one.
cFormBase* cSetupHubTabs::PageOf(const sEntry& entry)
{
    const QString key = QString::fromLatin1(entry.mPage.mPage ? entry.mPage.mPage : entry.mPage.mTab);
    cFormBase* page = mPages.value(key);
    if (!page) {
        page = entry.mPage.mFactory ? entry.mPage.mFactory(mHub)
                                     : new cSetupPlaceholderForm(QString::fromLatin1(entry.mPage.mTab));
        mHub->AddChildForm(page);
        mPages.insert(key, page);
        // Every tab showing this page gets it at once.
        for (const sEntry& other : mEntries)
            if (QString::fromLatin1(other.mPage.mPage ? other.mPage.mPage : other.mPage.mTab) == key)
                other.mTab->SetUserData(page);
    }
    return page;
}

void cSetupHubTabs::TabChanged()
{
    cTab* tab = mUi->mTabWidget->GetActiveTab();
    const sEntry* entry = EntryOf(tab);
    if (!entry)
        return;
    auto* page = static_cast<cFormBase*>(tab->GetUserData());
    // A tab that names a page key goes past this branch even when its form exists, so mShown runs
    // on each change to it while the hub is visible and a shared form can learn which of its tabs
    // is active. A tab keyed by its own label stops here once it holds its form.
    if (page && !entry->mPage.mPage) {
        // This tab's page is ready, so nothing awaits the show any more (a
        // tab left while the hub was hidden asked for it): made active again
        // there, the page would be hidden and shown once more and lose what
        // was just set on it, such as the event log's selected error.
        if (mPageAwaitsShow) {
            mPageAwaitsShow = false;
            mHub->removeEventFilter(this);
        }
        mHub->UpdateActiveChildAndInform(page);
        return;
    }
    if (!mHub->isVisible()) {
        // However many tabs change while the hub is hidden, one request stands. The active tab is
        // read again at the Show event, so only the last one chosen gets its page then.
        if (!mPageAwaitsShow) {
            mPageAwaitsShow = true;
            mHub->installEventFilter(this);
        }
        return;
    }
    page = PageOf(*entry);
    // Must follow PageOf, which puts a newly made form into the tab's user data.
    mUi->mTabWidget->LazyLoadTab(tab);
    mHub->UpdateActiveChildAndInform(page);
    if (mShown)
        mShown(entry->mPage, entry->mIndex, page);
}

bool cSetupHubTabs::eventFilter(QObject* watched, QEvent* event)
{
    // The page of the tab active now, made as the hub first shows: before
    // its first paint.
    if (watched == mHub && event->type() == QEvent::Show && mPageAwaitsShow) {
        // Qt marks a widget visible before sending it Show, so TabChanged now passes its
        // visibility test and makes the page instead of waiting again.
        mPageAwaitsShow = false;
        mHub->removeEventFilter(this);
        TabChanged();
    }
    // The event is not consumed, so the hub still handles its own Show.
    return QObject::eventFilter(watched, event);
}

void cSetupHubTabs::AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex)
{
    Q_UNUSED(OldIndex);
    // The index counts in the order Build added the meta-tabs, which is the order of mMetaTabs.
    if (NewIndex < mMetaTabs.size() && mMetaTabs[NewIndex].mSubTag)
        mHub->SetHelpSubTag(QString::fromLatin1(mMetaTabs[NewIndex].mSubTag));
}

// Both labels are resolved before anything is requested, so an unknown one leaves the tabs as they
// are. The meta-tab goes first because it brings up the group that holds the tab.
bool cSetupHubTabs::RequestTab(const char* metaTab, const char* tab)
{
    cTab* meta = GetMetaTab(metaTab);
    cTab* target = GetTab(metaTab, tab);
    if (!meta || !target)
        return false;
    mUi->mMetaTabWidget->RequestTabChange(meta);
    mUi->mTabWidget->RequestTabChange(target);
    return true;
}

// Works while the hub is hidden, and neither informs the hub nor calls mShown. Unknown labels give
// null, since EntryOf finds nothing for a null tab.
cFormBase* cSetupHubTabs::PreparePage(const char* metaTab, const char* tab)
{
    cTab* target = GetTab(metaTab, tab);
    const sEntry* entry = EntryOf(target);
    if (!entry)
        return nullptr;
    cFormBase* page = PageOf(*entry);
    mUi->mTabWidget->HandleTabStorage(target);
    return page;
}

cTab* cSetupHubTabs::GetMetaTab(const char* label) const { return mMetaTabsByLabel.value(QString::fromLatin1(label)); }

// Compares untranslated labels, so the lookup does not depend on the language. The meta-tab is
// part of the match because two groups may use the same tab label.
cTab* cSetupHubTabs::GetTab(const char* metaTab, const char* tab) const
{
    for (const sEntry& entry : mEntries)
        if (qstrcmp(entry.mPage.mMetaTab, metaTab) == 0 && qstrcmp(entry.mPage.mTab, tab) == 0)
            return entry.mTab;
    return nullptr;
}

cTabGroup* cSetupHubTabs::GetGroup(const char* metaTab) const { return mGroups.value(QString::fromLatin1(metaTab)); }

cTab* cSetupHubTabs::GetActiveMetaTab() const { return mUi->mMetaTabWidget->GetActiveTab(); }

cTab* cSetupHubTabs::GetActiveTab() const { return mUi->mTabWidget->GetActiveTab(); }

// Needs Build to have run, as mMetaGroup is null before. The labels returned are the translated
// ones.
QStringList cSetupHubTabs::GetMetaTabLabels() const
{
    QStringList labels;
    for (cTab* tab : mMetaGroup->GetTabs())
        labels << tab->GetLabel();
    return labels;
}

// An unknown meta-tab gives an empty list.
QStringList cSetupHubTabs::GetTabLabels(const char* metaTab) const
{
    QStringList labels;
    if (cTabGroup* group = GetGroup(metaTab))
        for (cTab* tab : group->GetTabs())
            labels << tab->GetLabel();
    return labels;
}
