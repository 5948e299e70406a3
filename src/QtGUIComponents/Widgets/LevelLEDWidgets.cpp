/*
 * Shows a meter level as one of a series of pictures: cMultiLEDWidget picks by a table of
 * thresholds, cPulsingLEDWidget by equal steps between a minimum and a maximum. In both,
 * NewMeterValueLog stores the level and UpdateMeter turns it into a picture index, repainting when
 * the index changes or when forced. Init must supply the image set first, since without one
 * nothing is drawn. The image sets own their arrays and copy them in full, while the widgets just
 * hold a pointer to a set, which has to outlive its use there.
 */
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>

// Zero states still make one entry, so index 0 is valid in each set; 4 states give mLastIndex 3.
// Thresholds start at zero and pictures as null pixmaps.
sMultiLEDImages::sMultiLEDImages(UBYTE states)
    : mLastIndex(UBYTE(states ? states - 1 : 0)), mImages(new QPixmap[mLastIndex + 1]),
      mThresholds(new GAIN[mLastIndex + 1]())
{
}

sMultiLEDImages::sMultiLEDImages(const sMultiLEDImages& other)
    : mLastIndex(other.mLastIndex), mImages(new QPixmap[mLastIndex + 1]), mThresholds(new GAIN[mLastIndex + 1])
{
    std::copy(other.mImages, other.mImages + mLastIndex + 1, mImages);
    std::copy(other.mThresholds, other.mThresholds + mLastIndex + 1, mThresholds);
}

sMultiLEDImages& sMultiLEDImages::operator=(const sMultiLEDImages& other)
{
    if (this != &other) {
        // The copy is complete before anything here changes, and after the swaps its destructor
        // frees the old arrays.
        sMultiLEDImages copy(other);
        std::swap(mLastIndex, copy.mLastIndex);
        std::swap(mImages, copy.mImages);
        std::swap(mThresholds, copy.mThresholds);
    }
    return *this;
}

sMultiLEDImages::~sMultiLEDImages()
{
    delete[] mImages;
    delete[] mThresholds;
}

// An index past the end is ignored. Thresholds must rise with the index, because the search in
// GetLEDImageIndex stops at the first one the level has not reached.
void sMultiLEDImages::AddTransition(QImage image, GAIN threshold, UBYTE index)
{
    if (index > mLastIndex)
        return;
    mImages[index] = QPixmap::fromImage(image);
    mThresholds[index] = threshold;
}

// Finds the last picture whose threshold is reached, the threshold itself included: with 0, 10 and
// 20, level 15 gives 1 and level 20 gives 2. The first threshold is not compared, so lower levels
// give 0.
UBYTE sMultiLEDImages::GetLEDImageIndex(GAIN level) const
{
    UBYTE i = 0;
    while (i < mLastIndex && mThresholds[i + 1] <= level)
        ++i;
    return i;
}

cMultiLEDWidget::cMultiLEDWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

cMultiLEDWidget::~cMultiLEDWidget()
{
    SignalDeletion();
}

void cMultiLEDWidget::Init(sMultiLEDImages* images, bool fixSize)
{
    mImages = images;
    mSetupDone = true;
    mState.store(0, std::memory_order_relaxed);
    // Starts at the first threshold, to go with state 0 set above.
    if (images)
        mLevel.store(images->mThresholds[0], std::memory_order_relaxed);
    if (fixSize && images) {
        setFixedSize(images->mImages[0].size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

void cMultiLEDWidget::NewMeterValueLog(GAIN level, GAIN)
{
    mLevel.store(level, std::memory_order_relaxed);
    if (mImages)
        UpdateMeter(false);
}

void cMultiLEDWidget::UpdateMeter(bool force)
{
    if (!mImages)
        return;
    // Many levels share a picture, so comparing the index instead of the level saves repaints
    // while the meter moves within one step.
    const UBYTE state = mImages->GetLEDImageIndex(mLevel.load(std::memory_order_relaxed));
    if (state != mState.load(std::memory_order_relaxed) || force) {
        mState.store(state, std::memory_order_relaxed);
        cDrawingUtility::Update(this);
    }
}

void cMultiLEDWidget::SetConnected(bool connected)
{
    mNotConnected.store(!connected, std::memory_order_relaxed);
    cDrawingUtility::Update(this);
}

void cMultiLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cMultiLEDWidget::resizeEvent(QResizeEvent*)
{
    // Forced, as the picture has to be drawn again at the new size though the index is the same.
    UpdateMeter(true);
}

void cMultiLEDWidget::paintEvent(QPaintEvent*)
{
    if (!mImages)
        return;
    // Picture 0 stands in while disconnected. mState goes on following the level, so reconnecting
    // shows the current picture at once.
    const int index = mNotConnected.load(std::memory_order_relaxed) ? 0 : CurrentState();
    const QPixmap& image = mImages->mImages[index];
    QPainter painter(this);
    painter.drawPixmap(rect(), image, image.rect());
}

// Builds count frames from off to on: the first is the plain off picture, the last has the on
// picture at full strength, those between have it faded. A count of 0 leaves one null pixmap that
// the widget does not draw; a count of 1 has just the off picture.
sPulsingLEDImages::sPulsingLEDImages(QImage off, QImage on, UWORD count)
    : mCount(count), mImages(new QPixmap[count ? count : 1])
{
    if (count == 0)
        return;
    mImages[0] = QPixmap::fromImage(off);
    if (count == 1)
        return;
    auto blend = [&](const QImage& top) {
        // Each frame starts from a fresh copy of the off picture, in a format with alpha that
        // QPainter can blend on.
        QImage frame = off.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&frame);
        painter.drawImage(0, 0, top);
        // Painting must be finished before the image is turned into a pixmap.
        painter.end();
        return QPixmap::fromImage(frame);
    };
    mImages[count - 1] = blend(on);
    for (int i = 1; i < count - 1; ++i) {
        const double fraction = double(i) / double(count);
        // The square keeps the early frames faint: with 10 frames, frame 1 gets alpha 2, frame 5
        // gets 63 and frame 8 gets 163.
        const int alpha = qBound(0, int(fraction * fraction * 255), 255);
        // Faded from the full picture each time, so the fading does not add up from frame to
        // frame.
        QImage faded = on;
        cDrawingUtility::ApplyAlpha(faded, static_cast<unsigned char>(alpha));
        mImages[i] = blend(faded);
    }
}

sPulsingLEDImages::sPulsingLEDImages(const sPulsingLEDImages& other)
    : mCount(other.mCount), mImages(new QPixmap[other.mCount ? other.mCount : 1])
{
    std::copy(other.mImages, other.mImages + mCount, mImages);
}

sPulsingLEDImages& sPulsingLEDImages::operator=(const sPulsingLEDImages& other)
{
    if (this != &other) {
        sPulsingLEDImages copy(other);
        std::swap(mCount, copy.mCount);
        std::swap(mImages, copy.mImages);
    }
    return *this;
}

sPulsingLEDImages::~sPulsingLEDImages()
{
    delete[] mImages;
}

cPulsingLEDWidget::cPulsingLEDWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

cPulsingLEDWidget::~cPulsingLEDWidget()
{
    SignalDeletion();
}

void cPulsingLEDWidget::Init(GAIN minimum, GAIN maximum, sPulsingLEDImages* images, bool fixSize)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mImages = images;
    mLevel.store(minimum, std::memory_order_relaxed);
    mImage.store(0, std::memory_order_relaxed);
    mSetupDone = true;
    // The width of one step: 0 to 100 over 10 pictures gives 10.0. Without pictures it is 0, which
    // also avoids dividing by zero.
    mLevelPerImage = images && images->mCount ? double(int(maximum) - int(minimum)) / images->mCount : 0.0;
    if (fixSize && images && images->mCount) {
        setFixedSize(images->mImages[0].size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

// Needs a set with at least one picture, which UpdateMeter checks before calling. With 10 pictures
// over 0 to 100, level 35 gives 3 and level 100 gives the last, 9.
UWORD cPulsingLEDWidget::ImageOfLevel(GAIN level) const
{
    const int last = mImages->mCount - 1;
    if (level <= mMinimum)
        return 0;
    if (level >= mMaximum)
        return UWORD(last);
    if (mLevelPerImage <= 0)
        return 0;
    // The fraction is cut off, and qMin keeps a rounding error near the maximum from going past
    // the last picture.
    return UWORD(qMin(int((int(level) - int(mMinimum)) / mLevelPerImage), last));
}

void cPulsingLEDWidget::NewMeterValueLog(GAIN level, GAIN)
{
    mLevel.store(level, std::memory_order_relaxed);
    if (!mImages || mImages->mCount == 0)
        return;
    // Held within the range, so mLevel does not run beyond what the pictures can show.
    mLevel.store(qBound(mMinimum, level, mMaximum), std::memory_order_relaxed);
    UpdateMeter(false);
}

void cPulsingLEDWidget::UpdateMeter(bool force)
{
    if (!mImages || mImages->mCount == 0)
        return;
    const UWORD image = ImageOfLevel(mLevel.load(std::memory_order_relaxed));
    if (image != mImage.load(std::memory_order_relaxed) || force) {
        mImage.store(image, std::memory_order_relaxed);
        cDrawingUtility::Update(this);
    }
}

void cPulsingLEDWidget::SetConnected(bool connected)
{
    mNotConnected.store(!connected, std::memory_order_relaxed);
    cDrawingUtility::Update(this);
}

void cPulsingLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cPulsingLEDWidget::resizeEvent(QResizeEvent*)
{
    UpdateMeter(true);
}

void cPulsingLEDWidget::paintEvent(QPaintEvent*)
{
    // The count is checked as well as the pointer, because an empty set has no frame to show.
    if (!mImages || mImages->mCount == 0)
        return;
    const int index = mNotConnected.load(std::memory_order_relaxed) ? 0 : CurrentImage();
    const QPixmap& image = mImages->mImages[index];
    QPainter painter(this);
    painter.drawPixmap(rect(), image, image.rect());
}
