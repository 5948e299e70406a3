#pragma once
// The tab machinery of a setup hub: its meta-tabs, each choosing a group of
// tabs, and a table that names for every tab the page it shows. A page is
// made the first time its tab is shown, added as the hub's child form and
// kept; tabs that name the same page share one form. The help sub-tag of
// the hub follows the meta-tab chosen by the user. A tab whose page has no
// maker yet shows an empty placeholder form, so the tab still works.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class cFormBase;
class cTab;
class cTabGroup;
class Ui_cTabbedForm;

// One tab: the meta-tab it sits under, its label (both untranslated, in the
// hub's translation context), the key of the page it shows (none: the tab's
// own label) and the maker of that page, given the hub (none: a placeholder).
struct sSetupHubPage {
    const char* mMetaTab;
    const char* mTab;
    const char* mPage;
    cFormBase* (*mFactory)(cFormBase* hub);
};

// One meta-tab and the help sub-tag it gives the hub (none: left as it is).
struct sSetupHubMetaTab {
    const char* mLabel;
    const char* mSubTag;
};

template <class tPage> cFormBase* MakeSetupPage(cFormBase*) { return new tPage(nullptr); }

class cSetupHubTabs : public QObject
{
    Q_OBJECT
public:
    // Called after a page has been shown for its tab, with the tab's index in its group.
    using tShownFunction = std::function<void(const sSetupHubPage& page, UBYTE index, cFormBase* form)>;

    cSetupHubTabs(cFormBase* hub, Ui_cTabbedForm* ui, const char* context);

    // Builds the groups (added to the tab widget in `groupOrder`, by meta-tab
    // label) and the meta-tab row, and shows the first meta-tab, which makes
    // the page of its first tab once the hub is first shown (a hub is made
    // hidden with the whole interface, and most are never opened). A bar
    // thickness of 40 scaled.
    // With `limitBar` the tab bar is kept within the tab widget's width, its tabs shrunk to fit.
    void Build(const QList<sSetupHubMetaTab>& metaTabs, const QList<sSetupHubPage>& pages,
               const QList<const char*>& groupOrder, bool limitBar = false);
    // Gives a key a page made elsewhere, before `Build`.
    void SetPage(const char* key, cFormBase* page);
    void SetShownFunction(tShownFunction shown) { mShown = std::move(shown); }

    // Requests the meta-tab and then its tab, as a user's touches would;
    // false when either label is unknown.
    bool RequestTab(const char* metaTab, const char* tab);
    // Makes the page of a tab without showing it and puts it on the pane's stack.
    cFormBase* PreparePage(const char* metaTab, const char* tab);

    cTab* GetMetaTab(const char* label) const;
    cTab* GetTab(const char* metaTab, const char* tab) const;
    cTabGroup* GetGroup(const char* metaTab) const;
    cTab* GetActiveMetaTab() const;
    cTab* GetActiveTab() const;
    // The page made for a key (a tab's label unless it names another); null before.
    cFormBase* GetPage(const char* key) const { return mPages.value(QString::fromLatin1(key)); }
    int GetNumberOfPages() const { return mPages.size(); }
    QStringList GetMetaTabLabels() const;
    QStringList GetTabLabels(const char* metaTab) const;

public slots:
    // Shows the active tab's page, made first if it was not; before the hub
    // is first shown a page not made yet waits for that.
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct sEntry {
        sSetupHubPage mPage;
        cTab* mTab = nullptr;
        UBYTE mIndex = 0;
    };
    QString Translate(const char* label) const;
    const sEntry* EntryOf(const cTab* tab) const;
    cFormBase* PageOf(const sEntry& entry);

    cFormBase* mHub;
    Ui_cTabbedForm* mUi;
    const char* mContext;
    QList<sSetupHubMetaTab> mMetaTabs;
    QList<sEntry> mEntries;
    QMap<QString, cTabGroup*> mGroups;
    QMap<QString, cTab*> mMetaTabsByLabel;
    cTabGroup* mMetaGroup = nullptr;
    QMap<QString, cFormBase*> mPages;
    tShownFunction mShown;
    // A tab changed while the hub was hidden and its page is not made yet.
    bool mPageAwaitsShow = false;
};
