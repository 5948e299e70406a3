#include "KRX/KRXEditor/TouchScreenImageCopy.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXEditor/Application.h"

#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace TouchScreenImageCopyLocal {
const QString kSmall = QStringLiteral("small");
const QString kLarge = QStringLiteral("large");
} // namespace TouchScreenImageCopyLocal

cTouchScreenImageCopy::cTouchScreenImageCopy(QQuickItem* parent)
    : QQuickPaintedItem(parent), mUpdateTimer(new QTimer(this))
{
    connect(this, &QQuickItem::visibleChanged, this, &cTouchScreenImageCopy::VisibleChanged);
    connect(mUpdateTimer, &QTimer::timeout, this, &cTouchScreenImageCopy::UpdateImage);
    mUpdateTimer->start(kUpdateIntervalMs);

    QString state = QSettings().value(kStateSetting, TouchScreenImageCopyLocal::kSmall).toString();
    // A state the page does not know would leave the miniature in neither
    // size.
    if (state != TouchScreenImageCopyLocal::kSmall && state != TouchScreenImageCopyLocal::kLarge) {
        QZ_ERROR("Unknown touch screen state \"%s\", shown small", qPrintable(state));
        state = TouchScreenImageCopyLocal::kSmall;
    }
    setState(state);

    setRenderTarget(QQuickPaintedItem::FramebufferObject);
    setPerformanceHint(QQuickPaintedItem::FastFBOResizing, true);
    setOpaquePainting(true);
}

cTouchScreenImageCopy::~cTouchScreenImageCopy() { QSettings().setValue(kStateSetting, state()); }

bool cTouchScreenImageCopy::IsRefreshing() const { return mUpdateTimer->isActive(); }

bool cTouchScreenImageCopy::GrabTouchScreen()
{
    cApplication* application = cApplication::Instance();
    QWidget* dialog = application ? application->GetProcessingUserInterfaceDialog() : nullptr;
    if (!dialog)
        return false;
    mGrabbing = true;
    const QPixmap grab = dialog->grab();
    mGrabbing = false;
    QImage image = grab.scaled(int(width()), int(height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    // A still dialog grabs the same picture every time: drawing it again
    // would redraw the whole window for nothing.
    if (!mPixmap.isNull() && image == mLastImage)
        return false;
    mPixmap = QPixmap::fromImage(image);
    mLastImage = std::move(image);
    return true;
}

void cTouchScreenImageCopy::UpdateImage()
{
    if (!GrabTouchScreen())
        return;
    ++mRepaintsAsked;
    update();
}

void cTouchScreenImageCopy::VisibleChanged()
{
    if (!isVisible()) {
        mUpdateTimer->stop();
        return;
    }
    UpdateImage();
    mUpdateTimer->start(kUpdateIntervalMs);
}

void cTouchScreenImageCopy::paint(QPainter* painter)
{
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->drawPixmap(QRect(0, 0, int(width()), int(height())), mPixmap);
}
