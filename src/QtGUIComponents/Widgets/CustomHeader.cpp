/*
 * Keeps all sections at the one size held in mCellSize and paints each as a button picture with
 * the model's text and, if flagged, the icon. SetFixedCellSize sets the size, and
 * SectionCountChanged applies it again when the model adds or removes sections. A left press goes
 * out as HeaderClicked instead of reaching QHeaderView's own handling.
 */
#include "QtGUIComponents/Widgets/CustomHeader.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QMouseEvent>
#include <QPainter>

cCustomHeader::cCustomHeader(QPixmap icon, const sFontStyle& fontStyle, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), mIcon(icon), mFontStyle(fontStyle)
{
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionCountChanged, this, &cCustomHeader::SectionCountChanged);
}

int cCustomHeader::SectionSize() const
{
    // The length along the header: with the default cell of 110 by 40, 110 for a horizontal header
    // and 40 for a vertical one.
    return orientation() == Qt::Horizontal ? mCellSize.width() : mCellSize.height();
}

void cCustomHeader::SetFixedCellSize(QSize size)
{
    mCellSize = size;
    if (orientation() == Qt::Vertical)
        setFixedWidth(size.width());
    else
        setFixedHeight(size.height());
    const int section = SectionSize();
    // Equal minimum and maximum pin the size, so dragging a section border cannot change it.
    setMinimumSectionSize(section);
    setMaximumSectionSize(section);
    setDefaultSectionSize(section);
    for (int i = 0; i < count(); ++i)
        resizeSection(i, section);
}

void cCustomHeader::SectionCountChanged(int, int)
{
    const int section = SectionSize();
    for (int i = 0; i < count(); ++i)
        resizeSection(i, section);
}

void cCustomHeader::Update()
{
    cDrawingUtility::Update(this);
}

void cCustomHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    cDrawingUtility::SetHighQuality(*painter);
    QRect shrunk = rect;
    // Leaves a gap between neighbouring buttons: a horizontal section of 110 by 40 gets a button
    // of 106 by 38.
    if (orientation() == Qt::Vertical)
        shrunk.adjust(0, 2, -2, -2);
    else
        shrunk.adjust(2, 0, -2, -2);
    painter->drawPixmap(shrunk.topLeft(),
                        cGraphicsFactory::Instance()->GetButtonPixmap(shrunk.size(), "TABLE_HEADER_BUTTON"));

    QStringList data;
    if (model())
        data = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toStringList();
    // The display data is a string list: the text, then a number that is non-zero to show the
    // icon. Missing entries read as empty text and 0, so a model that returns one plain string
    // gets no icon.
    const QString text = data.value(0);
    const int iconFlag = data.value(1).toInt();
    if (mFontStyle.mFont)
        painter->setFont(mFontStyle.mFont->mQFont);
    if (mFontStyle.mColour)
        painter->setPen(*mFontStyle.mColour);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->drawText(shrunk, Qt::AlignHCenter | Qt::AlignVCenter, text);
    if (iconFlag != 0 && !mIcon.isNull()) {
        const double s = cScreenScaling::GetScalingFactor();
        const int w = int(mIcon.width() * s);
        const int h = int(mIcon.height() * s);
        const int x = int(rect.left() + 4 * s);
        // Centres the scaled icon on the section: with top 0, bottom 39, an icon 20 high and a
        // scale of 1, y is 19 - 10 = 9.
        const int y = int((rect.top() + rect.bottom()) / 2 - mIcon.height() * s / 2);
        painter->drawPixmap(QRect(x, y, w, h), mIcon, mIcon.rect());
    }
    painter->restore();
}

void cCustomHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int along = orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y();
    const int section = logicalIndexAt(along);
    // A press beyond the last section gives -1 and is not reported.
    if (section >= 0)
        emit HeaderClicked(section);
}
