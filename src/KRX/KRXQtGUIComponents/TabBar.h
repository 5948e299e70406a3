#pragma once
// The row or column of painted tab buttons of a tab controller, and one such
// button. A bar in a fixed-length style sizes itself to its visible tabs.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class QBoxLayout;
class cTab;
class cTabControllerAbstractQWidget;
class cTabGroup;
struct sFontStyle;
struct sTabWidgetStyle;

class cStyledTab : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ GetMousePressRedirect WRITE SetMousePressRedirect)
public:
    cStyledTab(cTab* tab, const sTabWidgetStyle* style, QWidget* parent);

    cTab* GetTab() const { return mTab; }
    const sTabWidgetStyle* GetStyle() const { return mStyle; }
    // The font style the label is painted in now.
    const sFontStyle& GetLabelStyle() const;
    void SetActive(bool active);
    bool IsActive() const { return mActive; }
    void SetIsFirst(bool first);
    void SetIsLast(bool last);
    bool IsFirst() const { return mIsFirst; }
    bool IsLast() const { return mIsLast; }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return mHighlighted; }
    bool GetMousePressRedirect() const { return mMousePressRedirect; }
    void SetMousePressRedirect(bool redirect) { mMousePressRedirect = redirect; }
    // The background key for the current place and state.
    QString BackgroundKey(bool active) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void TabSelected(cStyledTab* Tab);

public slots:
    void FontSizeAdjusterChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePixmaps();

    cTab* mTab;
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    bool mPixmapsDirty = true;
    bool mActive = false;
    bool mIsFirst = false;
    bool mIsLast = false;
    bool mHighlighted = false;
    bool mMousePressRedirect = true;
    const sTabWidgetStyle* mStyle;
};

class cTabBar : public QWidget
{
    Q_OBJECT
public:
    explicit cTabBar(QWidget* parent);
    ~cTabBar() override;

    void SetStyle(const sTabWidgetStyle* style);
    void SetTabController(cTabControllerAbstractQWidget* controller);
    void ShowTabGroup(cTabGroup* group);
    void ShowTabList(QList<cTab*> tabs);
    void AddTab(cTab* tab);
    void InsertTab(UBYTE index, cTab* tab);
    void SetActiveTabIndex(UBYTE index);
    void SetActiveTab(const cTab* tab);
    void HighlightTab(UBYTE index, bool highlight);
    cTab* GetActiveTab() const;
    int GetNumberOfVisibleTabs() const;
    void ClearTabs();
    void SetMousePressRedirect(bool redirect);
    // The longest the bar may be (0: no limit); past it its tabs shrink to fit.
    void SetMaximumLength(int length);
    int GetMaximumLength() const { return mMaximumLength; }

    const QList<cStyledTab*>& GetStyledTabs() const { return mStyledTabs; }
    cStyledTab* GetFirstVisibleTab() const { return mFirstVisibleTab; }
    cStyledTab* GetLastVisibleTab() const { return mLastVisibleTab; }

signals:
    void TabSelected(UBYTE Index);

public slots:
    void PrivateTabSelected(cStyledTab* Tab);
    void UpdateTabPositions();
    void UpdateFixedDimension();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PrivateInsertTab(int index, cTab* tab);

    QBoxLayout* mBoxLayout = nullptr;
    cTabControllerAbstractQWidget* mTabController = nullptr;
    QPixmap* mBarPixmap = nullptr;
    const sTabWidgetStyle* mStyle = nullptr;
    QList<cStyledTab*> mStyledTabs;
    cStyledTab* mActiveStyledTab = nullptr;
    cStyledTab* mFirstVisibleTab = nullptr;
    cStyledTab* mLastVisibleTab = nullptr;
    bool mMousePressRedirect = true;
    int mMaximumLength = 0;
};
