/*
 * Ties a tab bar to a stacked pane. The controller callbacks hand over a tab, whose user data is
 * taken as the page widget, and the pane stores and raises that page, while hiding acts on the
 * page directly. One of the three Init() overloads has to run first, since it creates the pane and
 * sets the bar; until then storing and displaying a tab do nothing. The pane fetches its
 * background picture when it paints and keeps it until a resize or a hide.
 */
#include "KRX/KRXQtGUIComponents/TabWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QBoxLayout>
#include <QHideEvent>
#include <QPainter>
#include <QStackedWidget>

cTabPane::cTabPane(const sTabWidgetStyle* style, cTabWidget* parent)
    : QWidget(parent), mStack(new QStackedWidget(this)), mStyle(style)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mStack);
    const int margin = style->mPaneMargin;
    mStack->setContentsMargins(margin, margin, margin, margin);
}

void cTabPane::AddToStack(cTab* tab)
{
    // The cast makes no runtime check, so a tab's user data has to be a QWidget or null. A null
    // page is skipped, and one already in the stack is not added twice.
    auto* widget = static_cast<QWidget*>(tab ? tab->GetUserData() : nullptr);
    if (widget && mStack->indexOf(widget) < 0)
        mStack->addWidget(widget);
}

void cTabPane::ShowTabContents(QWidget* widget)
{
    if (mStack->indexOf(widget) < 0)
        mStack->addWidget(widget);
    mStack->setCurrentWidget(widget);
    // HideTabContents() hides a page that may still be the current one, and setCurrentWidget()
    // does nothing for the current page, so only show() brings it back.
    widget->show();
}

QWidget* cTabPane::GetCurrentTabContents() const { return mStack->currentWidget(); }

void cTabPane::SetMargins(int left, int top, int right, int bottom)
{
    mStack->setContentsMargins(left, top, right, bottom);
}

void cTabPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mStack->setGeometry(rect());
    // The picture was made for the old size; a null pixmap makes the next paint fetch one that
    // fits.
    mPanePixmap = QPixmap();
}

void cTabPane::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hidden with its page, the pane lets its picture go so that the factory
    // may drop it; the next paint asks again.
    if (!event->spontaneous())
        mPanePixmap = QPixmap();
}

void cTabPane::paintEvent(QPaintEvent*)
{
    if (mStyle->mPaneStyle == "TRANSPARENT_PANE")
        return;
    // The key joins style and direction: a pane style "MAIN" with a horizontal bar asks for "MAIN
    // Horizontal".
    if (mPanePixmap.isNull())
        mPanePixmap = cGraphicsFactory::Instance()->GetTabPane(
            size(), mStyle->mPaneStyle + (mStyle->IsHorizontal() ? " Horizontal" : " Vertical"));
    if (mPanePixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPanePixmap);
}

cTabWidget::cTabWidget(QWidget* parent) : cTabControllerAbstractQWidget(parent) {}

cTabWidget::~cTabWidget()
{
    // A bar passed in by the caller is left to its owner. The flag starts as true, so a widget
    // that was never set up deletes no bar either.
    if (!mExternalTabBar)
        delete mTabBar;
    delete mPane;
}

bool cTabWidget::RefuseSecondSetUp()
{
    if (!mSetUp)
        return false;
    QZ_ERROR("Setup() called on TabWidget more than once.");
    return true;
}

// Puts bar and pane at fixed rectangles. No layout is installed, so resizing this widget later
// moves neither of them.
void cTabWidget::Init(QRect barRect, QRect paneRect, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetUp())
        return;
    mTabBar = new cTabBar(this);
    mExternalTabBar = false;
    mTabBar->setGeometry(barRect);
    mTabBar->SetStyle(style);
    mTabBar->SetTabController(this);
    mPane = new cTabPane(style, this);
    mPane->setGeometry(paneRect);
    mSetUp = true;
}

// Lets a layout place both parts: a horizontal bar sits above the pane with barSize as its height,
// any other stands to the left with barSize as its width. barSize and spacing are used as given,
// without the scaling the style applies to its own measures.
void cTabWidget::Init(UWORD barSize, UWORD spacing, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetUp())
        return;
    mTabBar = new cTabBar(this);
    mExternalTabBar = false;
    mTabBar->SetStyle(style);
    mTabBar->SetTabController(this);
    mPane = new cTabPane(style, this);
    auto* layout = new QBoxLayout(style->IsHorizontal() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    if (style->IsHorizontal())
        mTabBar->setFixedHeight(barSize);
    else
        mTabBar->setFixedWidth(barSize);
    layout->addWidget(mTabBar);
    layout->addWidget(mPane);
    mSetUp = true;
}

// Works with a bar that lives elsewhere: only the pane goes into the layout, and the style reaches
// the pane but not the bar.
void cTabWidget::Init(cTabBar* bar, const sTabWidgetStyle* style)
{
    if (RefuseSecondSetUp())
        return;
    mTabBar = bar;
    mExternalTabBar = true;
    bar->SetTabController(this);
    mPane = new cTabPane(style, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPane);
    mSetUp = true;
}

void cTabWidget::SetMousePressRedirect(bool redirect)
{
    if (mTabBar)
        mTabBar->SetMousePressRedirect(redirect);
}

void cTabWidget::SetPaneMargins(int left, int top, int right, int bottom)
{
    if (mPane)
        mPane->SetMargins(left, top, right, bottom);
}

void cTabWidget::DisconnectTFTRotary() { cFormBase::DropExternalControlInside(this); }

void cTabWidget::HandleTabStorage(cTab* tab)
{
    if (mPane)
        mPane->AddToStack(tab);
}

void cTabWidget::DisplayTabContents(cTab* tab)
{
    auto* widget = static_cast<QWidget*>(tab ? tab->GetUserData() : nullptr);
    // isVisibleTo() asks whether the page would show if the pane did, so a repeated call is
    // skipped even while the whole tab widget is hidden. A current page that was hidden explicitly
    // fails the test and is shown again.
    if (!widget || !mPane || (mPane->GetCurrentTabContents() == widget && widget->isVisibleTo(mPane)))
        return;
    DisconnectTFTRotary();
    mPane->ShowTabContents(widget);
}

void cTabWidget::HideTabContents(cTab* tab)
{
    DisconnectTFTRotary();
    if (auto* widget = static_cast<QWidget*>(tab ? tab->GetUserData() : nullptr))
        widget->hide();
}
