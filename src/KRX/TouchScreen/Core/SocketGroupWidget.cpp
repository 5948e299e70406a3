/*
 * Lays out groups of sockets as tiles in wrapped rows and paints the frames, names and title
 * around them. Setup must come first: it computes each group's area, creates the tiles and stores
 * the groups that paintEvent draws from. Connecting or disconnecting a device changes just the
 * flag, name and counts and asks for a repaint; HighlightArea and BannerText turn that state into
 * the tinted part and the title text.
 */
#include "KRX/TouchScreen/Core/SocketGroupWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

const QColor cSocketGroupWidget::kBackgroundColour(50, 50, 50);
const QColor cSocketGroupWidget::kHighlightColour(47, 26, 54);
const QColor cSocketGroupWidget::kFrameColour(200, 200, 200);

cSocketGroupWidget::cSocketGroupWidget(bool connected, QWidget* parent, cFormBase* form)
    : QWidget(parent), mFormBase(form), mConnected(connected)
{
    setObjectName("cSocketGroupWidget");
    mFontStyle = cTouchScreenFontManager::Instance()->mLabelStyle;
}

// The list is a copy because each group's mArea is filled in here before it is kept in mGroups.
// Tiles and blocks are appended without clearing, so call this once per widget.
void cSocketGroupWidget::Setup(QList<sSocketGroup> groups, QString title)
{
    mTitle = title;
    const double s = cScreenScaling::GetScalingFactor();
    int x = 7;
    int y = 7;
    int h = 0;
    for (sSocketGroup& group : groups) {
        const int columns = qMax(1, group.mColumns);
        const int rows = int(std::ceil(double(group.mNumberOfSockets) / double(columns)));
        const int w = int(63 * s * columns + 7);
        // A group that would pass 790 starts a new row below the tallest one in the current row.
        // At scale 1, 8 columns are 511 wide, so the next x is 524; a 4-column group, 259 wide,
        // comes to exactly 790 with the margin and still fits, while 5 columns wrap.
        if (x + 7 + w > 790) {
            y = y + h + 20;
            x = 7;
            h = 0;
        }
        const int g = rows * (group.mSocketHeight + 1) + 16;
        h = qMax(h, g);
        group.mArea = QRect(QPoint(x, y), QPoint(x + w - 1, y + g - 1));
        x = x + w + 6;
    }
    setFixedSize(790, y + 7 + h);

    const int tileWidth = int(63 * s);
    for (const sSocketGroup& group : groups) {
        const int columns = qMax(1, group.mColumns);
        for (int i = 0; i < group.mNumberOfSockets; ++i) {
            const int index = group.mFirstSocket + i;
            // A missing socket leaves a hole in the grid: tiles are placed by i, so the later ones
            // keep their positions.
            if (index < 0 || index >= group.mSockets.size()) {
                QZ_ERROR("Socket group has no socket %d", index);
                continue;
            }
            // At scale 1 with 8 columns, i = 9 sits in column 1 of row 1, 67 right of the area's
            // left edge.
            const int left = int((i % columns) * 63 * s + group.mArea.left() + 4);
            const int top = (i / columns) * (group.mSocketHeight + 1) + group.mArea.top() + 13;
            auto* tile = new cSocketWidget(group.mSockets[index], this);
            tile->setGeometry(left, top, tileWidth, group.mSocketHeight);
            (group.mIsInput ? mInputSocketWidgets : mOutputSocketWidgets).append(tile);
            connect(tile, &cSocketWidget::Touched, this, &cSocketGroupWidget::SocketTouched);
            connect(tile, &cSocketWidget::AudioChanged, this, &cSocketGroupWidget::SocketAudioChanged);
        }
    }
    mGroups = groups;
    // When built as connected there is no device yet to give counts, so every tile counts as in
    // use.
    if (mConnected) {
        mConnectedInputs = UBYTE(mInputSocketWidgets.size());
        mConnectedOutputs = UBYTE(mOutputSocketWidgets.size());
    }
    CreatePermissionsBlock();
}

void cSocketGroupWidget::CreatePermissionsBlock()
{
    for (cSocketWidget* tile : mInputSocketWidgets)
        mPermissionBlocks.append(new cPermissionBlockingWidget(tile, mFormBase, eUP_InputPatchbay));
    for (cSocketWidget* tile : mOutputSocketWidgets)
        mPermissionBlocks.append(new cPermissionBlockingWidget(tile, mFormBase, eUP_OutputAndFXPatchbay));
}

void cSocketGroupWidget::HandleDeviceConnection(QString name, UBYTE inputs, UBYTE outputs)
{
    // Both checks come before any member changes, so a device too large for the tiles leaves the
    // former state as it was. A smaller one is accepted and tints part of the widget.
    if (mInputSocketWidgets.size() < int(inputs)) {
        QZ_ERROR("Cannot HandleDeviceConnection where device has %d input sockets and this has %d input sockets",
                 int(inputs), int(mInputSocketWidgets.size()));
        return;
    }
    if (mOutputSocketWidgets.size() < int(outputs)) {
        QZ_ERROR("Cannot HandleDeviceConnection where device has %d output sockets and this has %d output sockets",
                 int(outputs), int(mOutputSocketWidgets.size()));
        return;
    }
    mConnected = true;
    mDeviceName = name;
    mConnectedInputs = inputs;
    mConnectedOutputs = outputs;
    Update();
}

void cSocketGroupWidget::HandleDeviceDisconnection()
{
    // Name and counts stay set; they are not read while mConnected is false.
    mConnected = false;
    Update();
}

void cSocketGroupWidget::SetFontStyle(const sFontStyle& style)
{
    mFontStyle = style;
    Update();
}

void cSocketGroupWidget::Update()
{
    cDrawingUtility::Update(this);
    update();
}

QRect cSocketGroupWidget::HighlightArea() const
{
    if (!mConnected)
        return QRect();
    const double s = cScreenScaling::GetScalingFactor();
    const int origin = int(0.5 * s);
    const int width = int(this->width() - s);
    if (mConnectedInputs == mInputSocketWidgets.size() && mConnectedOutputs == mOutputSocketWidgets.size())
        return QRect(origin, origin, width, int(height() - s));
    // For a device with fewer sockets the tint runs down to the last used tile. With 8 of 16
    // inputs and 4 of 8 outputs, input tile 7 and output tile 3 are compared and the one that
    // starts lower sets the bottom edge; on a tie the output does.
    const cSocketWidget* lowest = nullptr;
    if (mConnectedInputs > 0 && mConnectedInputs <= mInputSocketWidgets.size())
        lowest = mInputSocketWidgets[mConnectedInputs - 1];
    if (mConnectedOutputs > 0 && mConnectedOutputs <= mOutputSocketWidgets.size()) {
        const cSocketWidget* output = mOutputSocketWidgets[mConnectedOutputs - 1];
        if (!lowest || output->geometry().top() >= lowest->geometry().top())
            lowest = output;
    }
    if (!lowest)
        return QRect();
    return QRect(origin, origin, width, lowest->geometry().top() + lowest->height());
}

QString cSocketGroupWidget::BannerText() const
{
    if (!mConnected)
        return mTitle + tr(" (NO DEVICE - SETUP ONLY)");
    if (!mDeviceName.isEmpty())
        return mTitle + tr(" (CONNECTED - %1)", "%1:Device name").arg(mDeviceName);
    return mTitle;
}

void cSocketGroupWidget::DrawLabel(QPainter& painter, const QRect& rect, const QRect& highlight, const QString& text)
{
    // The fill hides the frame line behind the text. A label that lies just partly in the
    // highlight gets the plain background.
    painter.fillRect(rect, highlight.contains(rect) ? kHighlightColour : kBackgroundColour);
    if (mFontStyle.mFont)
        painter.setFont(mFontStyle.mFont->mQFont);
    if (mFontStyle.mColour)
        painter.setPen(*mFontStyle.mColour);
    painter.drawText(rect, Qt::AlignCenter, text);
}

void cSocketGroupWidget::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    const double s = cScreenScaling::GetScalingFactor();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);

    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5 * s, 0.5 * s, W - s, H - s), 10, 10);
    painter.fillPath(outline, kBackgroundColour);
    const QRect highlight = HighlightArea();
    if (!highlight.isEmpty()) {
        QPainterPath area;
        area.addRect(highlight);
        // Clipping with the outline keeps the tint inside the rounded corners.
        painter.fillPath(outline.intersected(area), kHighlightColour);
    }
    painter.setPen(QPen(kFrameColour, s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(outline);

    // With no style font, DrawLabel leaves the painter on the widget's font, so that is the one to
    // measure.
    const QFontMetrics metrics(mFontStyle.mFont ? mFontStyle.mFont->mQFont : font());
    for (const sSocketGroup& group : mGroups) {
        const QRect& a = group.mArea;
        painter.setPen(QPen(kFrameColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(a.left() + 1, a.top() + 1, a.right() - a.left() - 1, a.bottom() - a.top() - 1),
                                5, 5);
        if (a.width() >= 2 && !group.mName.isEmpty()) {
            const int tw = metrics.horizontalAdvance(group.mName);
            // For tw = 60 the width is int(83.8), so 83: from right - 90 to right - 8, both
            // included.
            const QRect label(QPoint(a.right() - 7 - int(1.33 * tw + 4), a.top()), QPoint(a.right() - 8, a.top() + 10));
            DrawLabel(painter, label, highlight, group.mName);
        }
    }
    // Drawn after the groups so that it covers the top line of the first one, on which it sits;
    // with no group there is nowhere to put it.
    if (!mTitle.isEmpty() && !mGroups.isEmpty()) {
        const QString banner = BannerText();
        const int tw = metrics.horizontalAdvance(banner);
        const QRect& first = mGroups.first().mArea;
        const QRect rect(QPoint(first.left() + 8, first.top()),
                         QPoint(first.left() + int(1.33 * tw + 4) + 7, first.top() + 10));
        DrawLabel(painter, rect, highlight, banner);
    }
}
