#include "KRX/KRXQtGUIComponents/TabBar.h"

#include <algorithm>

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabController.h"
#include "KRX/KRXQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

cStyledTab::cStyledTab(cTab* tab, const sTabWidgetStyle* style, QWidget* parent)
    : QWidget(parent), mTab(tab), mStyle(style)
{
    setObjectName(tab->objectName() + " Styled");
    if (style->mTabLength == 0)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    else if (style->IsHorizontal())
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    else
        setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    connect(tab, &cTab::LabelChanged, this, [this] { update(); });
    connect(tab, &cTab::IconChanged, this, [this] { update(); });
    connect(tab, &cTab::IsVisibleChanged, this, &QWidget::setVisible);
}

void cStyledTab::SetActive(bool active)
{
    mActive = active;
    update();
}

void cStyledTab::SetIsFirst(bool first)
{
    mIsFirst = first;
    mPixmapsDirty = true;
    update();
}

void cStyledTab::SetIsLast(bool last)
{
    mIsLast = last;
    mPixmapsDirty = true;
    update();
}

void cStyledTab::SetHighlighted(bool highlighted)
{
    mHighlighted = highlighted;
    update();
}

QString cStyledTab::BackgroundKey(bool active) const
{
    QString position = "NORMAL_TAB";
    if (mIsFirst && mIsLast)
        position = "SINGLE_TAB";
    else if (mIsFirst)
        position = mStyle->mFirstTabKey;
    else if (mIsLast)
        position = mStyle->mLastTabKey;
    return mStyle->mStyleFamily + " " + position + (active ? " ACTIVE" : " INACTIVE");
}

QSize cStyledTab::minimumSizeHint() const
{
    if (!mTab->GetIcon().isNull())
        return mTab->GetIcon().size();
    const double s = cScreenScaling::GetScalingFactor();
    QFontMetrics metrics(mStyle->mNormalFont.mFont ? mStyle->mNormalFont.mFont->mQFont : font());
    return QSize(int(metrics.horizontalAdvance(mTab->GetLabel()) + 26 * s), int(metrics.height() + 10 * s));
}

QSize cStyledTab::sizeHint() const
{
    const QSize least = minimumSizeHint();
    return mStyle->IsHorizontal() ? QSize(mStyle->mTabLength, least.height()) : QSize(least.width(), mStyle->mTabLength);
}

void cStyledTab::FontSizeAdjusterChanged()
{
    if (mTab->GetIcon().isNull()) {
        updateGeometry();
        update();
    }
}

void cStyledTab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !mActive)
        emit TabSelected(this);
}

void cStyledTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mPixmapsDirty = true;
}

void cStyledTab::CreatePixmaps()
{
    QSize size = this->size();
    if (!mStyle->IsHorizontal())
        size.transpose();
    mInactivePixmap = cGraphicsFactory::Instance()->GetTabBackground(size, BackgroundKey(false));
    mActivePixmap = cGraphicsFactory::Instance()->GetTabBackground(size, BackgroundKey(true));
    mPixmapsDirty = false;
}

const sFontStyle& cStyledTab::GetLabelStyle() const
{
    return mHighlighted ? mStyle->mHighlightFont : mActive ? mStyle->mActiveFont : mStyle->mNormalFont;
}

void cStyledTab::paintEvent(QPaintEvent*)
{
    if (mPixmapsDirty)
        CreatePixmaps();
    QPainter painter(this);
    QRect area = rect();
    if (!mStyle->IsHorizontal()) {
        painter.translate(0, height());
        painter.rotate(-90);
        area = QRect(0, 0, height(), width());
    }
    painter.drawPixmap(area, mActive ? mActivePixmap : mInactivePixmap);
    if (!mTab->GetIcon().isNull()) {
        const QPixmap icon = mTab->GetIcon();
        painter.drawPixmap(area.center() - QPoint(icon.width() / 2, icon.height() / 2), icon);
        return;
    }
    const sFontStyle& style = GetLabelStyle();
    QFont font = style.mFont ? style.mFont->mQFont : painter.font();
    font.setUnderline(mTab->IsLabelUnderlined());
    painter.setFont(font);
    if (style.mColour)
        painter.setPen(*style.mColour);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, mTab->GetLabel());
}

cTabBar::cTabBar(QWidget* parent) : QWidget(parent) {}

cTabBar::~cTabBar()
{
    delete mBarPixmap;
}

void cTabBar::SetStyle(const sTabWidgetStyle* style)
{
    mStyle = style;
    delete mBoxLayout;
    const double s = cScreenScaling::GetScalingFactor();
    if (style->IsHorizontal()) {
        mBoxLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        mBoxLayout->setContentsMargins(int(10 * s), style->mBarMargin, int(10 * s), style->mBarMargin);
    } else {
        mBoxLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
        mBoxLayout->setContentsMargins(style->mBarMargin, int(10 * s), style->mBarMargin, int(3 * s));
    }
    mBoxLayout->setSpacing(style->mTabSpacing);
}

void cTabBar::SetTabController(cTabControllerAbstractQWidget* controller)
{
    mTabController = controller;
    connect(this, &cTabBar::TabSelected, controller,
            static_cast<void (cTabControllerAbstractQWidget::*)(UBYTE)>(&cTabControllerAbstractQWidget::RequestTabChangeSlot));
}

void cTabBar::ShowTabGroup(cTabGroup* group)
{
    if (!mStyle) {
        QZ_ERROR("Cannot ShowTabGroup() before SetStyle()");
        return;
    }
    ClearTabs();
    for (int i = 0; i < group->GetTabs().size(); ++i)
        PrivateInsertTab(i, group->GetTabs()[i]);
    UpdateTabPositions();
    UpdateFixedDimension();
}

void cTabBar::ShowTabList(QList<cTab*> tabs)
{
    if (!mStyle) {
        QZ_ERROR("Cannot ShowTabList() before SetStyle()");
        return;
    }
    if (mTabController) {
        QZ_ERROR("Cannot ShowTabList() where a TabController has been defined - use ShowTabGroup() instead.");
        return;
    }
    ClearTabs();
    for (int i = 0; i < tabs.size(); ++i)
        PrivateInsertTab(i, tabs[i]);
    UpdateTabPositions();
    UpdateFixedDimension();
}

void cTabBar::AddTab(cTab* tab) { InsertTab(UBYTE(std::min<int>(mStyledTabs.size(), 255)), tab); }

void cTabBar::InsertTab(UBYTE index, cTab* tab)
{
    if (!mStyle) {
        QZ_ERROR("Cannot add a tab before SetStyle()");
        return;
    }
    PrivateInsertTab(std::min<int>(index, mStyledTabs.size()), tab);
    if (tab->IsVisible()) {
        UpdateTabPositions();
        UpdateFixedDimension();
    }
}

void cTabBar::PrivateInsertTab(int index, cTab* tab)
{
    auto* styled = new cStyledTab(tab, mStyle, this);
    styled->setVisible(tab->IsVisible());
    styled->SetMousePressRedirect(mMousePressRedirect);
    mStyledTabs.insert(index, styled);
    mBoxLayout->insertWidget(index, styled);
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateFixedDimension);
    connect(tab, &cTab::IsVisibleChanged, this, &cTabBar::UpdateTabPositions);
    connect(styled, &cStyledTab::TabSelected, this, &cTabBar::PrivateTabSelected);
}

void cTabBar::PrivateTabSelected(cStyledTab* Tab)
{
    const int index = mStyledTabs.indexOf(Tab);
    emit TabSelected(index < 0 || index > 255 ? UBYTE(255) : UBYTE(index));
}

void cTabBar::UpdateTabPositions()
{
    cStyledTab* first = nullptr;
    cStyledTab* last = nullptr;
    for (cStyledTab* styled : qAsConst(mStyledTabs)) {
        if (!styled->GetTab()->IsVisible())
            continue;
        if (!first)
            first = styled;
        last = styled;
    }
    if (!first)
        QZ_ERROR("No visible tabs to show!");
    if (first != mFirstVisibleTab) {
        if (mFirstVisibleTab)
            mFirstVisibleTab->SetIsFirst(false);
        if (first)
            first->SetIsFirst(true);
        mFirstVisibleTab = first;
    }
    if (last != mLastVisibleTab) {
        if (mLastVisibleTab)
            mLastVisibleTab->SetIsLast(false);
        if (last)
            last->SetIsLast(true);
        mLastVisibleTab = last;
    }
}

void cTabBar::UpdateFixedDimension()
{
    if (!mStyle || mStyle->mFreeLength != 0 || mStyle->mTabLength == 0)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const int n = GetNumberOfVisibleTabs();
    int length = n == 0 ? int(10 * s + 3 * s)
                        : int(n * mStyle->mTabLength + (n - 1) * mStyle->mTabSpacing + 10 * s + 3 * s);
    if (mMaximumLength > 0)
        length = std::min(length, mMaximumLength);
    if (mStyle->IsHorizontal())
        setFixedWidth(length);
    else
        setFixedHeight(length);
}

void cTabBar::SetMaximumLength(int length)
{
    mMaximumLength = std::max(0, length);
    UpdateFixedDimension();
}

void cTabBar::SetActiveTabIndex(UBYTE index)
{
    if (mActiveStyledTab)
        mActiveStyledTab->SetActive(false);
    mActiveStyledTab = index < mStyledTabs.size() ? mStyledTabs[index] : nullptr;
    if (mActiveStyledTab)
        mActiveStyledTab->SetActive(true);
}

void cTabBar::SetActiveTab(const cTab* tab)
{
    for (int i = 0; i < mStyledTabs.size(); ++i)
        if (mStyledTabs[i]->GetTab() == tab) {
            SetActiveTabIndex(UBYTE(i));
            return;
        }
}

void cTabBar::HighlightTab(UBYTE index, bool highlight)
{
    if (index < mStyledTabs.size())
        mStyledTabs[index]->SetHighlighted(highlight);
}

cTab* cTabBar::GetActiveTab() const { return mActiveStyledTab ? mActiveStyledTab->GetTab() : nullptr; }

int cTabBar::GetNumberOfVisibleTabs() const
{
    int count = 0;
    for (cStyledTab* styled : mStyledTabs)
        count += styled->GetTab()->IsVisible() ? 1 : 0;
    return count;
}

void cTabBar::ClearTabs()
{
    for (cStyledTab* styled : qAsConst(mStyledTabs)) {
        disconnect(styled->GetTab(), nullptr, this, nullptr);
        if (mBoxLayout)
            mBoxLayout->removeWidget(styled);
        delete styled;
    }
    mStyledTabs.clear();
    mActiveStyledTab = mFirstVisibleTab = mLastVisibleTab = nullptr;
}

void cTabBar::SetMousePressRedirect(bool redirect)
{
    mMousePressRedirect = redirect;
    for (cStyledTab* styled : qAsConst(mStyledTabs))
        styled->SetMousePressRedirect(redirect);
}

void cTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    delete mBarPixmap;
    mBarPixmap = new QPixmap(cGraphicsFactory::Instance()->GetTabBar(size(), "TOP_RIGHT"));
}

void cTabBar::paintEvent(QPaintEvent*)
{
    if (!mBarPixmap || mBarPixmap->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), *mBarPixmap);
}
