/*
 * Draws a centred row of pips from two pixmaps and steps the active page, with or without
 * wrapping. Setters store their state and ask for a repaint, and paintEvent draws from what is
 * stored. The background is fetched again at each resize, while the pips depend on their own size.
 * A press is only reported; changing the page is left to whoever receives the signal.
 */
#include "QtGUIComponents/Widgets/PageControl.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QMouseEvent>
#include <QPainter>

cPageControl::cPageControl(QWidget* parent) : QWidget(parent)
{
    GetBackgroundPixmapFromGraphicsFactory();
    GetPipPixmapsFromGraphicsFactory();
}

void cPageControl::Init(UBYTE pageCount, UBYTE activePage, bool wrap)
{
    mPageCount = pageCount;
    mActivePage = activePage;
    mWrap = wrap;
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipSize(QSize size)
{
    if (size == mPipSize)
        return;
    mPipSize = size;
    // Custom pips are kept, and paintEvent stretches them to the new size; factory pips are
    // fetched again to fit.
    if (!mCustomPips)
        GetPipPixmapsFromGraphicsFactory();
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipSpace(UBYTE space)
{
    if (space == mPipSpace)
        return;
    mPipSpace = space;
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipImages(QImage off, QImage on, QSize size)
{
    if (off.isNull() || on.isNull())
        return;
    SetPixmap(QPixmap::fromImage(off), QPixmap::fromImage(on), size);
}

void cPageControl::SetPixmap(QPixmap off, QPixmap on, QSize size)
{
    // Both pixmaps are needed; if either is null the present pips and size stay.
    if (off.isNull() || on.isNull())
        return;
    mCustomPips = true;
    mOnPip = on;
    mOffPip = off;
    mPipSize = size;
    cDrawingUtility::Update(this);
}

void cPageControl::SetActivePage(UBYTE ActivePage)
{
    if (ActivePage == mActivePage)
        return;
    mActivePage = ActivePage;
    cDrawingUtility::Update(this);
}

void cPageControl::PreviousPage()
{
    // Also covers a count of 0, where the last page, 0 - 1, would become 255 in a UBYTE.
    if (mPageCount < 2)
        return;
    if (mActivePage > 0)
        SetActivePage(UBYTE(mActivePage - 1));
    else if (mWrap)
        SetActivePage(UBYTE(mPageCount - 1));
}

void cPageControl::NextPage()
{
    if (mPageCount < 2)
        return;
    // The sum is an int, so page 255 doesn't overflow. On the last of three pages 2 + 1 < 3 fails:
    // the page goes to 0 with wrapping and stays at 2 without.
    if (mActivePage + 1 < mPageCount)
        SetActivePage(UBYTE(mActivePage + 1));
    else if (mWrap)
        SetActivePage(0);
}

void cPageControl::GetBackgroundPixmapFromGraphicsFactory()
{
    mBackground = cGraphicsFactory::Instance()->GetPageControlBackground(size(), "PAGE_CONTROL");
}

void cPageControl::GetPipPixmapsFromGraphicsFactory()
{
    mOnPip = cGraphicsFactory::Instance()->GetPageControlPip(mPipSize, "PAGE_CONTROL_PIP_ON");
    mOffPip = cGraphicsFactory::Instance()->GetPageControlPip(mPipSize, "PAGE_CONTROL_PIP_OFF");
}

QRect cPageControl::PipRect(int i) const
{
    const int n = mPageCount;
    const int pw = mPipSize.width();
    const int ph = mPipSize.height();
    const int y = (height() - ph) / 2;
    // Three pips of 8 with gaps of 8 take 24 + 16 = 40; in a width of 100 they start at 30, 46 and
    // 62.
    const int x0 = (width() - n * pw - (n - 1) * mPipSpace) / 2;
    return QRect(x0 + (pw + mPipSpace) * i, y, pw, ph);
}

void cPageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
    for (int i = 0; i < mPageCount; ++i) {
        const QPixmap& pip = i == mActivePage ? mOnPip : mOffPip;
        painter.drawPixmap(PipRect(i), pip, pip.rect());
    }
}

void cPageControl::resizeEvent(QResizeEvent*)
{
    GetBackgroundPixmapFromGraphicsFactory();
}

void cPageControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed(event->localPos().toPoint());
}
