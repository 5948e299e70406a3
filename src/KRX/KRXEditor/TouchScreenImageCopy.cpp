#include "KRX/KRXEditor/TouchScreenImageCopy.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ExposeMerger.h"
#include "KRX/KRXQtGUIComponents/ClockWidget.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"

#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QPaintEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <numeric>
#include <cstring>

namespace TouchScreenImageCopyLocal {
const QString kSmall = QStringLiteral("small");
const QString kLarge = QStringLiteral("large");

// The children of an item in the order the scene draws them: by z, and in
// their own order among the same z.
QList<QQuickItem*> PaintOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// Adds to the region what the item and its visible children draw over the
// area: their bounds, as the scene may draw anywhere within them.
void AddDrawnOver(const QQuickItem* item, const QRectF& area, QRegion& covered)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QRectF bounds = item->mapRectToScene(item->boundingRect());
    if (item->clip() && !bounds.intersects(area))
        return;
    if (item->flags().testFlag(QQuickItem::ItemHasContents) && bounds.intersects(area))
        covered += bounds.intersected(area).toAlignedRect();
    for (const QQuickItem* child : item->childItems())
        AddDrawnOver(child, area, covered);
}

// The bounds of the pixels that differ between two pictures of one size.
QRect ChangedArea(const QImage& before, const QImage& after)
{
    if (before.size() != after.size() || before.format() != after.format())
        return after.rect();
    const int bytes = std::min(before.bytesPerLine(), after.bytesPerLine());
    int top = -1, bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        if (std::memcmp(before.constScanLine(y), after.constScanLine(y), size_t(bytes)) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
    }
    // Whole rows: the clock's digits are narrow, and rows are what the
    // comparison already walks.
    return top < 0 ? QRect() : QRect(0, top, after.width(), bottom - top + 1);
}
// The scaled picture with the area of the frame drawn again scaled anew. The
// frame and the picture are cut into the same grid of tiles, as many as the
// greatest common divisors of their widths and of their heights allow, so that
// each tile of the picture is the scaling of its tile of the frame alone: only
// the tiles the area touches are scaled again (the whole frame where the sizes
// share no divisor).
QImage ScaledAgain(const QImage& frame, const QImage& scaled, const QPoint& areaTopLeft, const QSize& areaSize)
{
    const int columns = std::gcd(frame.width(), scaled.width());
    const int rows = std::gcd(frame.height(), scaled.height());
    const QSize frameTile(frame.width() / columns, frame.height() / rows);
    const QSize scaledTile(scaled.width() / columns, scaled.height() / rows);
    const QRect area(areaTopLeft, areaSize);
    const int left = std::max(0, area.left() / frameTile.width());
    const int top = std::max(0, area.top() / frameTile.height());
    const int right = std::min(columns - 1, area.right() / frameTile.width());
    const int bottom = std::min(rows - 1, area.bottom() / frameTile.height());
    const QRect tiles(QPoint(left, top), QPoint(right, bottom));
    const QRect from(tiles.left() * frameTile.width(), tiles.top() * frameTile.height(),
                     tiles.width() * frameTile.width(), tiles.height() * frameTile.height());
    const QRect to(tiles.left() * scaledTile.width(), tiles.top() * scaledTile.height(),
                   tiles.width() * scaledTile.width(), tiles.height() * scaledTile.height());
    QImage part = frame.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    part.setDevicePixelRatio(1);
    QImage image = scaled.copy();
    image.setDevicePixelRatio(1);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(to.topLeft(), part);
    }
    image.setDevicePixelRatio(scaled.devicePixelRatio());
    return image;
}
} // namespace TouchScreenImageCopyLocal

cTouchScreenPictureLayer::cTouchScreenPictureLayer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("touchScreenPictureLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A window of its own within the editor's window: a new picture is put
    // into it alone, where a plain child would have the whole window, view
    // and all, composed again with OpenGL. The view itself stays as it is.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void cTouchScreenPictureLayer::SetPicture(const QPixmap& picture, const QRect& changed)
{
    mPicture = picture;
    if (changed.isEmpty() || picture.isNull()) {
        update();
        return;
    }
    // The picture is drawn at the layer's size, which its rounding may make
    // a pixel larger or smaller: the changed rows are found there, with a
    // pixel about them for the scaling.
    const qreal sx = qreal(width()) / picture.width();
    const qreal sy = qreal(height()) / picture.height();
    const QRect mapped(QPoint(int(changed.left() * sx) - 1, int(changed.top() * sy) - 1),
                       QPoint(int((changed.right() + 1) * sx) + 1, int((changed.bottom() + 1) * sy) + 1));
    update(mapped.intersected(rect()));
}

void cTouchScreenPictureLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // At the layer's size the picture is drawn as it is, the changed rows
    // alone; otherwise scaled, the painter kept to the changed rows.
    if (mPicture.size() == size())
        painter.drawPixmap(event->rect(), mPicture, event->rect());
    else
        painter.drawPixmap(rect(), mPicture);
}

cTouchScreenImageCopy::cTouchScreenImageCopy(QQuickItem* parent)
    : QQuickPaintedItem(parent), mUpdateTimer(new QTimer(this))
{
    connect(this, &QQuickItem::visibleChanged, this, &cTouchScreenImageCopy::VisibleChanged);
    connect(mUpdateTimer, &QTimer::timeout, this, &cTouchScreenImageCopy::TimerFired);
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

cTouchScreenImageCopy::~cTouchScreenImageCopy()
{
    delete mLayer.data();
    QSettings().setValue(kStateSetting, state());
}

bool cTouchScreenImageCopy::IsRefreshing() const { return mUpdateTimer->isActive(); }

bool cTouchScreenImageCopy::GrabTouchScreen()
{
    cApplication* application = cApplication::Instance();
    QWidget* dialog = application ? application->GetProcessingUserInterfaceDialog() : nullptr;
    if (!dialog)
        return false;
    return Grab(dialog, QRect());
}

bool cTouchScreenImageCopy::Grab(QWidget* dialog, const QRect& area)
{
    const qreal ratio = dialog->devicePixelRatioF();
    const QSize size = dialog->size() * ratio;
    const bool whole = area.isEmpty() || mFrame.size() != size || mFrame.devicePixelRatio() != ratio;
    const QRect drawn = whole ? dialog->rect() : area.intersected(dialog->rect());
    if (drawn.isEmpty())
        return false;
    if (mFrame.size() != size) {
        mFrame = QImage(size, QImage::Format_ARGB32_Premultiplied);
        mFrame.setDevicePixelRatio(ratio);
    }
    // What the dialog leaves unpainted stays clear, as in a grab of it; the
    // picture is drawn into again, not made anew, each time.
    {
        QPainter clear(&mFrame);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(drawn, Qt::transparent);
    }
    mGrabbing = true;
    // The dialog may be hidden (the touch screen small): a page's views that
    // let their drawing go when hidden draw again for the grab.
    cQQuickWidgetWithOwnContext::PrepareToGrab(dialog);
    dialog->render(&mFrame, drawn.topLeft(), QRegion(drawn),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    mGrabbing = false;
    if (whole) {
        ++mWholeGrabs;
        mWindowAskedRepaint = false;
        mIntervalsSinceWholeGrab = 0;
    } else {
        ++mClockGrabs;
    }
    const QSize scaledSize{int(width()), int(height())};
    QImage image = whole || mLastImage.size() != scaledSize
                       ? mFrame.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       : TouchScreenImageCopyLocal::ScaledAgain(mFrame, mLastImage, drawn.topLeft() * ratio,
                                                                drawn.size() * ratio);
    // A still dialog grabs the same picture every time: drawing it again
    // would redraw the whole window for nothing.
    if (!mPixmap.isNull() && image == mLastImage)
        return false;
    mChanged = mPixmap.isNull() ? image.rect() : TouchScreenImageCopyLocal::ChangedArea(mLastImage, image);
    mPixmap = QPixmap::fromImage(image);
    mLastImage = std::move(image);
    return true;
}

cTouchScreenPictureLayer* cTouchScreenImageCopy::GetShownLayer() const
{
    return mLayer && !mLayer->isHidden() ? mLayer.data() : nullptr;
}

void cTouchScreenImageCopy::FollowDialog()
{
    cApplication* application = cApplication::Instance();
    QWidget* dialog = application ? application->GetProcessingUserInterfaceDialog() : nullptr;
    if (!dialog)
        return;
    WatchWindowOf(dialog);
    for (cClockWidget* clock : dialog->findChildren<cClockWidget*>())
        connect(clock, &cClockWidget::TimeShown, this, &cTouchScreenImageCopy::ClockTimeShown,
                Qt::UniqueConnection);
    if (cUserInterfaceDialog* screens = application->GetUserInterfaceDialog())
        connect(screens, &cUserInterfaceDialog::MainWidgetCreated, this, &cTouchScreenImageCopy::MainScreenBuilt,
                Qt::UniqueConnection);
}

void cTouchScreenImageCopy::MainScreenBuilt()
{
    // Not at once: the screen may be built inside the start's own work,
    // which asks for the first pictures itself once done, and this picture
    // then is that one.
    TakePictureSoon();
}

void cTouchScreenImageCopy::WatchWindowOf(QWidget* dialog)
{
    // Shown large the dialog lives in a window of its own, and back again.
    QWidget* window = dialog->window();
    if (window == mWatchedWindow)
        return;
    if (mWatchedWindow)
        mWatchedWindow->removeEventFilter(this);
    mWatchedWindow = window;
    window->installEventFilter(this);
    mWindowAskedRepaint = true;
}

bool cTouchScreenImageCopy::eventFilter(QObject* watched, QEvent* event)
{
    // Every widget of the window asks its window for the repaint, the
    // dialog's covered ones too: a request is the one sign that the dialog
    // may look different, unless it is the one the clock's new time and its
    // grab brought.
    if (watched == mWatchedWindow && event->type() == QEvent::UpdateRequest) {
        if (mOwnRepaintAsked)
            mOwnRepaintAsked = false;
        else
            mWindowAskedRepaint = true;
    }
    return QQuickPaintedItem::eventFilter(watched, event);
}

void cTouchScreenImageCopy::ClockTimeShown()
{
    // A clock on a page not shown ticks all the same, and draws nothing.
    auto* clock = qobject_cast<cClockWidget*>(sender());
    if (!mUpdateTimer->isActive() || !clock || !clock->isVisible())
        return;
    cApplication* application = cApplication::Instance();
    QWidget* dialog = application ? application->GetProcessingUserInterfaceDialog() : nullptr;
    if (!dialog || !dialog->isAncestorOf(clock))
        return;
    // The picture is taken with the clock's new time, before the window
    // repaints: the layer's repaint then goes with the clock's own, which
    // the view covers. A repaint of the window that has nothing to put on
    // the screen has the whole window composed again with OpenGL; one that
    // has the layer to put there has the layer alone. Only the clock's area
    // is drawn again, unless the window asked for a repaint since the last
    // whole grab: then the whole dialog, as whatever else changed comes
    // with it. The clock's repaint request, and the layer's along with it,
    // is still to come: it tells nothing new.
    if (mWindowAskedRepaint) {
        UpdateImage();
    } else if (Grab(dialog, QRect(clock->mapTo(dialog, QPoint()), clock->size()))) {
        ShowChangedPicture();
    }
    mOwnRepaintAsked = true;
}

void cTouchScreenImageCopy::TimerFired()
{
    // A still dialog grabs the same picture every time: only after a repaint
    // request that was not the clock's is the whole of it grabbed again,
    // and now and then all the same.
    if (!mWindowAskedRepaint && !mPixmap.isNull() && ++mIntervalsSinceWholeGrab < kWholeGrabEveryIntervals)
        return;
    UpdateImage();
}

void cTouchScreenImageCopy::UpdateImage()
{
    FollowDialog();
    if (!GrabTouchScreen())
        return;
    ShowChangedPicture();
}

void cTouchScreenImageCopy::ShowChangedPicture()
{
    if (cTouchScreenPictureLayer* layer = GetShownLayer()) {
        layer->SetPicture(mPixmap, mChanged);
        // Where the scene draws over the picture, the layer leaves the
        // scene's own picture showing through: it is drawn again only when
        // the change reaches there.
        if (!mCovered.intersects(mChanged.translated(mLayer->pos())))
            return;
    }
    ++mRepaintsAsked;
    update();
}

void cTouchScreenImageCopy::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    QObject::disconnect(mFrameConnection);
    delete mLayer.data();
    // Only the editor window's view has a widget to lay the picture over;
    // elsewhere the scene shows it.
    cApplication* application = cApplication::Instance();
    QQuickWidget* view = application ? application->GetQmlView() : nullptr;
    if (!value.window || !view || view->quickWindow() != value.window)
        return;
    mLayer = new cTouchScreenPictureLayer(view);
    mLayer->hide();
    // The view renders its scene on this thread: the layer follows the
    // item's place and what covers it in the same frame.
    mFrameConnection = connect(value.window, &QQuickWindow::beforeSynchronizing, this,
                               &cTouchScreenImageCopy::PlaceLayer, Qt::DirectConnection);
}

QRegion cTouchScreenImageCopy::CoveredArea() const
{
    const QRectF area = mapRectToScene(boundingRect());
    QRegion covered;
    // Whatever the scene draws after this item, at each level up to the
    // root: the later siblings, and a parent drawn over a child below it.
    const QQuickItem* item = this;
    for (const QQuickItem* parent = parentItem(); parent; item = parent, parent = parent->parentItem()) {
        if (item->z() < 0 && parent->flags().testFlag(ItemHasContents))
            covered += parent->mapRectToScene(parent->boundingRect()).intersected(area).toAlignedRect();
        const QList<QQuickItem*> siblings = TouchScreenImageCopyLocal::PaintOrder(parent);
        for (int i = siblings.indexOf(const_cast<QQuickItem*>(item)) + 1; i > 0 && i < siblings.size(); ++i)
            TouchScreenImageCopyLocal::AddDrawnOver(siblings[i], area, covered);
    }
    return covered;
}

void cTouchScreenImageCopy::ShowInScene()
{
    if (!GetShownLayer())
        return;
    mLayer->hide();
    mCovered = QRegion();
    // The scene's picture stood still under the layer.
    ++mRepaintsAsked;
    update();
}

void cTouchScreenImageCopy::PlaceLayer()
{
    if (!mLayer)
        return;
    const QRect area = mapRectToScene(boundingRect()).toRect();
    if (!isVisible() || mPixmap.isNull() || area.isEmpty() || opacity() < 1) {
        ShowInScene();
        return;
    }
    const QRegion covered = CoveredArea();
    // Wholly covered (a message over it): the scene alone shows it.
    const QRegion shown = QRegion(area) - covered;
    if (shown.isEmpty()) {
        ShowInScene();
        return;
    }
    if (mLayer->geometry() != area)
        mLayer->setGeometry(area);
    if (covered != mCovered) {
        // What now covers the picture may show the scene's picture through
        // it, which stood still while the layer was shown.
        if (!covered.isEmpty() && !(covered - mCovered).isEmpty()) {
            ++mRepaintsAsked;
            update();
        }
        mCovered = covered;
        if (covered.isEmpty())
            mLayer->clearMask();
        else
            mLayer->setMask(shown.translated(-area.topLeft()));
    }
    if (mLayer->isHidden()) {
        mLayer->SetPicture(mPixmap);
        mLayer->show();
        mLayer->raise();
        // Its show leaves the window's area under it to paint: the window's
        // repaint then composes the window once, before the layer's own
        // expose, which would otherwise compose it too.
        if (!mLayer->mExposesMerged && mLayer->windowHandle()) {
            mLayer->mExposesMerged = true;
            new cExposeMerger(mLayer->windowHandle());
        }
    }
}

void cTouchScreenImageCopy::VisibleChanged()
{
    if (!isVisible()) {
        mUpdateTimer->stop();
        if (mLayer)
            mLayer->hide();
        return;
    }
    TakePictureNow();
}

void cTouchScreenImageCopy::TakePictureNow()
{
    if (!isVisible())
        return;
    UpdateImage();
    mUpdateTimer->start(kUpdateIntervalMs);
}

void cTouchScreenImageCopy::TakePicturesSoon(QQuickItem* root)
{
    if (!root)
        return;
    QList<QQuickItem*> items{root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        if (auto* miniature = qobject_cast<cTouchScreenImageCopy*>(item))
            miniature->TakePictureSoon();
        items += item->childItems();
    }
}

void cTouchScreenImageCopy::TakePictureSoon()
{
    // One picture for all the asks until then: each grab of the whole
    // dialog costs as much as a frame of the window.
    if (mPictureSoon)
        return;
    mPictureSoon = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mPictureSoon = false;
            TakePictureNow();
        },
        Qt::QueuedConnection);
}

QSGNode* cTouchScreenImageCopy::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    // Until the dialog has been grabbed there is nothing to draw, and the
    // window's first frame comes before that. The picture, once there, is
    // never let go, so the painted item's own node is never dropped here.
    if (!oldNode && mPixmap.isNull())
        return nullptr;
    return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

void cTouchScreenImageCopy::paint(QPainter* painter)
{
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->drawPixmap(QRect(0, 0, int(width()), int(height())), mPixmap);
}
