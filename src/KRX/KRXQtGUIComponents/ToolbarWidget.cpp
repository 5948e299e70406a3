/*
 * Paints a title bar in layers: background picture, centred title, then the sub-title if there is
 * one. The setters only store a value and ask for an update. A change of size or foreground colour
 * also marks the background as outdated, and the next paint has the subclass remake it, so several
 * changes before one paint cost a single rebuild.
 */
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

cToolbarWidget::cToolbarWidget(QWidget* parent) : QWidget(parent) { cUIUtility::SetTransparent(this); }

void cToolbarWidget::SetTitle(QString title)
{
    mTitle = title;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::SetSubTitle(QString subTitle)
{
    mSubTitle = subTitle;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::SetForegroundColour(QColor colour)
{
    mForegroundColour = colour;
    RequestPixmapUpdate();
}

void cToolbarWidget::RequestPixmapUpdate()
{
    mPixmapsOutdated = true;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::FontSizeAdjusterChanged() { cDrawingUtility::Update(this); }

void cToolbarWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a change of size needs a new background.
    if (event->size() != event->oldSize())
        RequestPixmapUpdate();
}

// A title 100 wide gives int(135 + 11) = 146; the gap grows with the title.
int cToolbarWidget::SubTitleLeft(int titleWidth) { return int(1.35 * titleWidth + 11); }

void cToolbarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mPixmapsOutdated) {
        // Cleared before the call, so that a RequestPixmapUpdate() made from within
        // CreatePixmaps() still holds for the next paint.
        mPixmapsOutdated = false;
        CreatePixmaps();
    }
    const QPixmap background = GetBackgroundPixmap();
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
    const cFontManager* fonts = cFontManager::Instance();
    const QFont titleFont = fonts->mFont20.mQFont;
    painter.setFont(titleFont);
    painter.setPen(mForegroundColour);
    painter.drawText(rect(), Qt::AlignCenter, mTitle);
    if (mSubTitle.isEmpty())
        return;
    const QFontMetrics titleMetrics(titleFont);
    painter.setFont(fonts->mFont12.mQFont);
    const int x = SubTitleLeft(titleMetrics.horizontalAdvance(mTitle));
    // drawText() takes a baseline here. Half the title's ascent below the middle brings it close
    // to the title's own: a height of 40 and an ascent of 20 give 30.
    const int y = int(height() / 2.0 + titleMetrics.ascent() / 2.0);
    painter.drawText(x, y, QString::fromUtf8("\xC2\xBB ") + mSubTitle);
}

void cTitleToolbar::CreatePixmaps()
{
    mBackground = cGraphicsFactory::Instance()->GetTabBackground(size(), "INACTIVE_TITLE");
}
