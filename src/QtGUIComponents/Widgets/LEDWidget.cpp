/*
 * Draws a round lamp from two cached pixmaps, and a second kind of lamp that shows or hides a
 * text. SetLED turns the incoming byte or bool into a lit flag; for the round lamp, Show applies
 * the inversion, drops unchanged values, stores the flag in the atomic mState and asks for a
 * repaint. Colour and picture changes take another path: RequestPixmapUpdate leads to CreateLED,
 * which marks the cache stale, and the next paint or getter rebuilds both looks. The text lamp has
 * no display until SetFontStyle is called, so that call must come first.
 */
#include "QtGUIComponents/Widgets/LEDWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
// Lit by the mask when one is set, else by the byte as a bool.
bool LitByMask(UBYTE state, UBYTE mask)
{
    // All bits of the mask must be set, not just one of them: with mask 0x06, state 0x02 is unlit
    // and state 0x07 is lit.
    if (mask != 0)
        return (state & mask) == mask;
    return UBYTEToBool(state);
}
} // namespace

cLEDWidgetBase::~cLEDWidgetBase()
{
    emit AboutToBeDeleted();
}

cLEDWidget::cLEDWidget(QWidget* parent) : cLEDWidgetBase(parent)
{
    // Connected before the emit below, so that the first look is already pending when construction
    // ends.
    connect(this, &cLEDWidget::RequestPixmapUpdate, this, &cLEDWidget::CreateLED);
    emit RequestPixmapUpdate();
}

cLEDWidget::~cLEDWidget()
{
    emit AboutToBeDeleted();
}

// Takes the light before inversion, while mState, and so GetState, holds what is shown: with
// mInverted set, Show(true) stores false.
void cLEDWidget::Show(bool lit)
{
    if (mInverted)
        lit = !lit;
    // Compared after the inversion, so a repeated value causes neither a signal nor a repaint.
    if (lit == mState.load(std::memory_order_relaxed))
        return;
    emit StateChanged();
    mState.store(lit, std::memory_order_relaxed);
    cDrawingUtility::Update(this);
    // The engine lights most LEDs (a gate open, 48 V on), from the network's
    // thread: the light shows at once, not when something else repaints it.
    RequestWidgetRepaint(this);
}

void cLEDWidget::SetLED(UBYTE newState)
{
    Show(LitByMask(newState, mBitMask));
}

void cLEDWidget::SetLED(bool newState)
{
    Show(newState);
}

// The new mask counts from the next SetLED on: the last raw byte is not kept, so mState cannot be
// worked out again here.
void cLEDWidget::SetBitMask(UBYTE mask)
{
    mBitMask = mask;
    cDrawingUtility::Update(this);
}

void cLEDWidget::SetColour(QColor colour)
{
    mColour = colour;
    emit RequestPixmapUpdate();
}

// Keeps the pointer, not a copy: RenderPixmaps reads the images later, so they must stay alive
// while they are set here. Null goes back to the look made from mColour.
void cLEDWidget::SetLEDImages(sLEDImages* images, bool fixSize)
{
    mImages = images;
    // The size is fixed before the request goes out, because CreateLED records size() at that
    // moment.
    if (fixSize && images) {
        setFixedSize(images->mOff.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    emit RequestPixmapUpdate();
}

void cLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The looks are painted when first drawn or read, at the size the widget had
// when they were asked for: most LEDs are given their colour or pictures right
// after construction, so the default look is never painted. GUI thread only.
void cLEDWidget::CreateLED()
{
    mPixmapsStale = true;
    mPendingSize = size();
    cDrawingUtility::Update(this);
}

// Several requests in a row cost one rebuild, at the last recorded size; after it, calls return at
// once until CreateLED runs again.
void cLEDWidget::RenderPixmaps()
{
    if (!mPixmapsStale)
        return;
    mPixmapsStale = false;
    if (mImages)
        CreateLEDFromImages(mPendingSize);
    else
        CreateLEDFromColours(mPendingSize);
}

// The reference is to the cache itself, so a later rebuild changes what it shows; copy the pixmap
// to keep a look.
const QPixmap& cLEDWidget::GetUnlitPixmap() const
{
    // Bringing the cache up to date does not change what the widget shows.
    const_cast<cLEDWidget*>(this)->RenderPixmaps();
    return mPixmaps.first;
}

const QPixmap& cLEDWidget::GetLitPixmap() const
{
    const_cast<cLEDWidget*>(this)->RenderPixmaps();
    return mPixmaps.second;
}

void cLEDWidget::CreateLEDFromColours(QSize size)
{
    const int width = size.width();
    const int height = size.height();
    // A pixmap with a zero side is null and cannot be painted on, hence at least 1 by 1.
    const int W = qMax(width, 1);
    const int H = qMax(height, 1);
    // Half the brightness and half the alpha: the default green 0, 255, 0 becomes about 0, 127, 0
    // with alpha 127.
    QColor unlit = mColour.darker(200);
    unlit.setAlpha(mColour.alpha() / 2);
    QPixmap off(W, H);
    QPixmap on(W, H);
    off.fill(Qt::transparent);
    on.fill(Qt::transparent);
    // The largest centred circle that leaves room for the outline: for 20 by 16, d is 14 and the
    // circle starts at (3, 1).
    const int d = qMin(width, height) - 2;
    const QRect circle(width / 2 - d / 2, height / 2 - d / 2, d, d);
    QRadialGradient sheen(QPointF(3, height + 3), d);
    sheen.setColorAt(0, QColor(255, 255, 255, 200));
    sheen.setColorAt(1, QColor(255, 255, 255, 50));
    auto paint = [&](QPixmap& pixmap, const QColor& fill) {
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(Qt::black);
        painter.setBrush(fill);
        painter.drawEllipse(circle);
        QPainterPath path;
        path.addEllipse(circle);
        painter.fillPath(path, sheen);
    };
    paint(off, unlit);
    paint(on, mColour);
    mPixmaps = qMakePair(off, on);
}

void cLEDWidget::CreateLEDFromImages(QSize size)
{
    const QSize area = size.expandedTo(QSize(1, 1));
    auto paint = [&](const QImage& image) {
        QPixmap pixmap(area);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(pixmap.rect(), image, image.rect());
        return pixmap;
    };
    mPixmaps = qMakePair(paint(mImages->mOff), paint(mImages->mOn));
}

void cLEDWidget::paintEvent(QPaintEvent*)
{
    RenderPixmaps();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QPixmap& pixmap = GetState() ? mPixmaps.second : mPixmaps.first;
    // Stretches the cached look to the present size, which may differ from the one it was rendered
    // at.
    painter.drawPixmap(rect(), pixmap, pixmap.rect());
}

cTextLEDWidget::cTextLEDWidget(QWidget* parent) : cLEDWidgetBase(parent) {}

void cTextLEDWidget::SetFontStyle(const sFontStyle& style)
{
    // Made once, as a child that Qt deletes with this widget; later calls just change its style.
    if (!mTextDisplay) {
        mTextDisplay = new cTextDisplay(this);
        mTextDisplay->setFixedSize(size());
    }
    mTextDisplay->SetFontStyle(style);
}

void cTextLEDWidget::SetText(QString text)
{
    if (!mTextDisplay) {
        QZ_ERROR("First set a style!");
        return;
    }
    mTextDisplay->SetText(text);
}

void cTextLEDWidget::SetBackground(QColor colour)
{
    if (!mTextDisplay) {
        QZ_ERROR("First set a style!");
        return;
    }
    mTextDisplay->SetBackground(colour);
}

void cTextLEDWidget::SetTextSize()
{
    if (mTextDisplay)
        mTextDisplay->setFixedSize(size());
}

void cTextLEDWidget::resizeEvent(QResizeEvent*)
{
    SetTextSize();
}

// Without a display the value is dropped and mState stays as it was, so a value sent before
// SetFontStyle must be sent again to show.
void cTextLEDWidget::SetLED(UBYTE newState)
{
    const bool lit = LitByMask(newState, mBitMask);
    if (!mTextDisplay)
        return;
    if (lit != mState.load(std::memory_order_relaxed))
        emit StateChanged();
    mState.store(lit, std::memory_order_relaxed);
    mTextDisplay->ThreadSafeSetVisible(lit);
}

void cTextLEDWidget::SetLED(bool newState)
{
    if (!mTextDisplay)
        return;
    if (newState != mState.load(std::memory_order_relaxed))
        emit StateChanged();
    mState.store(newState, std::memory_order_relaxed);
    mTextDisplay->ThreadSafeSetVisible(newState);
}
