/*
 * Turns meter levels into one of a set of needle images and paints it stretched over the widget. A
 * new level is stored, the lookup table bisected for an image index, and a repaint requested when
 * that index differs from the last one; painting then reads the index back, so the level and index
 * are the only state passed between the two sides. The image set either holds file names and loads
 * an image on first use, or has its frames drawn in the constructor. Init must supply the set
 * before levels have any effect.
 */
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>

UBYTE cVUMeterLookup::GetMeterIndex(GAIN level) const
{
    // This also covers levels beyond the table and keeps the search result below mLastIndex. The
    // table must ascend: with entries -40, -20 and 0, level -10 makes upper_bound stop at entry 2,
    // so index 1 is returned.
    if (level >= mTable[mLastIndex])
        return mLastIndex;
    // Each entry is where its frame begins: the last entry not above the
    // level, frame 0 below the first.
    const GAIN* after = std::upper_bound(mTable, mTable + mLastIndex + 1, level);
    return after == mTable ? 0 : UBYTE(after - mTable - 1);
}

sVUMeterImages::sVUMeterImages(int count, cVUMeterLookup* lookup, QString* fileNames)
    : mCount(UWORD(count)), mImages(new QPixmap[count]), mLookup(lookup)
{
    // The names are copied, so the caller's array may go afterwards. The images themselves stay
    // empty until Image asks for them. The lookup is only pointed to and must outlive this set.
    if (fileNames) {
        mFileNames = new QString[count];
        std::copy(fileNames, fileNames + count, mFileNames);
    }
}

sVUMeterImages::sVUMeterImages(int count, cVUMeterLookup* lookup, QPixmap* background, QPixmap* needle,
                               QPixmap* overlay, double startAngle, double endAngle, double angleStep, float pivotX,
                               float pivotY, int needleX, int needleY, int bottomMargin, QRect clip)
    : mCount(UWORD(count)), mImages(new QPixmap[count]), mLookup(lookup)
{
    for (int i = 0; i < count; ++i) {
        QPixmap frame = background->copy();
        {
            QPainter painter(&frame);
            cDrawingUtility::SetHighQuality(painter);
            painter.setClipRect(clip);
            // The needle gets a transparent layer of its own so that it can be scaled as a whole
            // when it is laid over the background.
            QPixmap layer(frame.size());
            layer.fill(Qt::transparent);
            {
                QPainter needlePainter(&layer);
                cDrawingUtility::SetHighQuality(needlePainter);
                // The start angle is the lower bound and must not exceed the end angle. From -45
                // in steps of 2 up to 45, frame 10 stands at -25, and frame 45 and later ones at
                // 45.
                const double angle = qBound(startAngle, startAngle + i * angleStep, endAngle);
                // Moving the pivot to the origin, rotating and moving back turns the needle about
                // its pivot instead of the corner of the layer.
                needlePainter.translate(pivotX, pivotY);
                needlePainter.rotate(angle);
                needlePainter.translate(-pivotX, -pivotY);
                needlePainter.drawPixmap(needleX, needleY, *needle);
            }
            // The layer is squeezed vertically by the margin: in a frame 100 high with a margin of
            // 10 it is drawn 90 high. The overlay comes after it and so covers the needle.
            painter.drawPixmap(QRect(0, 0, frame.width(), frame.height() - bottomMargin), layer, layer.rect());
            if (overlay)
                painter.drawPixmap(frame.rect(), *overlay, overlay->rect());
        }
        mImages[i] = frame.copy(clip);
    }
}

sVUMeterImages::sVUMeterImages(const sVUMeterImages& other)
    : mCount(other.mCount), mImages(new QPixmap[other.mCount]), mLookup(other.mLookup)
{
    // QPixmap shares its data until one side writes, so this copies no pixels. Images not loaded
    // yet stay empty here and load later from the copied names.
    std::copy(other.mImages, other.mImages + mCount, mImages);
    if (other.mFileNames) {
        mFileNames = new QString[mCount];
        std::copy(other.mFileNames, other.mFileNames + mCount, mFileNames);
    }
}

sVUMeterImages& sVUMeterImages::operator=(const sVUMeterImages& other)
{
    // The copy is finished before anything is exchanged, so a failed allocation leaves this set as
    // it was. The old arrays go with the local copy.
    if (this != &other) {
        sVUMeterImages copy(other);
        std::swap(mCount, copy.mCount);
        std::swap(mImages, copy.mImages);
        std::swap(mFileNames, copy.mFileNames);
        std::swap(mLookup, copy.mLookup);
    }
    return *this;
}

sVUMeterImages::~sVUMeterImages()
{
    delete[] mImages;
    delete[] mFileNames;
}

QPixmap& sVUMeterImages::Image(int i)
{
    // The loaded image stays in the array for later calls. One that fails to load remains null and
    // is tried again at the next request. The index is not checked here.
    if (mImages[i].isNull() && mFileNames)
        mImages[i].load(mFileNames[i]);
    return mImages[i];
}

void sVUMeterImages::SaveAll(QString prefix)
{
    for (int i = 0; i < mCount; ++i) {
        // File numbers start at 1: with prefix "VU", image 0 goes to VU_1.png.
        const QString name = prefix + QString("_%1").arg(i + 1) + ".png";
        if (mImages[i].save(name, "PNG", 100))
            QZ_ERROR("Saved: %s", qPrintable(name));
        else
            QZ_ERROR("Failed to save: %s", qPrintable(name));
    }
}

void sVUMeterImages::SaveBackground(QString prefix, QPixmap* background, QPixmap* overlay)
{
    QPixmap frame = background->copy();
    if (overlay) {
        QPainter painter(&frame);
        painter.drawPixmap(frame.rect(), *overlay, overlay->rect());
    }
    const QString name = prefix + "VUBackground.png";
    if (frame.save(name, "PNG", 100))
        QZ_ERROR("Saved: %s", qPrintable(name));
    else
        QZ_ERROR("Failed to save: %s", qPrintable(name));
}

cVUMeterWidget::cVUMeterWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    // Tells Qt that painting covers the whole widget, so the background is not erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

cVUMeterWidget::~cVUMeterWidget()
{
    SignalDeletion();
}

// Keeps the pointer without taking ownership, so the images must outlive the widget. The level is
// set to the first table entry to agree with index 0. With fixSize, image 0 is loaded now, because
// its size becomes the widget's.
void cVUMeterWidget::Init(sVUMeterImages* images, bool fixSize, GAIN levelOffset)
{
    mImages = images;
    mLevelOffset = levelOffset;
    mIndex.store(0, std::memory_order_relaxed);
    if (images && images->mLookup)
        mLevel.store(images->mLookup->Entry(0), std::memory_order_relaxed);
    mSetupDone = true;
    if (fixSize && images && images->mCount > 0) {
        const QPixmap& first = images->Image(0);
        setFixedSize(first.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

int cVUMeterWidget::IndexOfLevel(GAIN level) const
{
    // A table may be longer than the image set: index 40 with 30 images becomes 29. With no images
    // the limit gives -1, which is raised to 0. Callers check mImages first.
    int index = mImages->mLookup ? mImages->mLookup->GetMeterIndex(level) : 0;
    if (index >= mImages->mCount)
        index = mImages->mCount - 1;
    return qMax(index, 0);
}

void cVUMeterWidget::UpdateMeter(bool force)
{
    if (!mImages)
        return;
    const int index = IndexOfLevel(mLevel.load(std::memory_order_relaxed));
    // Levels that fall within the same frame cost no repaint.
    if (index != mIndex.load(std::memory_order_relaxed) || force) {
        mIndex.store(UWORD(index), std::memory_order_relaxed);
        cDrawingUtility::Update(this);
    }
}

// The stored level already has its offset added or left out, so the new type shows with the next
// level received.
void cVUMeterWidget::SetType(eVUType type)
{
    mType = type;
    UpdateMeter(false);
}

void cVUMeterWidget::NewMeterValueLog(GAIN level, GAIN)
{
    if (!mImages)
        return;
    if (mType == eVUOffsetLevel)
        mLevel.store(GAIN(level + mLevelOffset), std::memory_order_relaxed);
    else if (mType == eVURawLevel)
        mLevel.store(level, std::memory_order_relaxed);
    else
        QZ_ERROR("Unahndled Type: %d", int(mType));
    UpdateMeter(false);
}

void cVUMeterWidget::PositionChanged(float position)
{
    // Stores the level of a table entry, which UpdateMeter then looks up again like a received
    // one. With 61 images, position 0.5 selects entry 30.
    if (!mImages || !mImages->mLookup || mImages->mCount == 0)
        return;
    // The table index is kept to its low byte.
    const UBYTE entry = UBYTE(int((mImages->mCount - 1) * position) & 0xFF);
    mLevel.store(mImages->mLookup->Entry(qMin<int>(entry, mImages->mLookup->LastIndex())),
                 std::memory_order_relaxed);
    UpdateMeter(true);
}

void cVUMeterWidget::SetConnected(bool connected)
{
    // Levels go on updating the index while disconnected, so reconnecting shows the current level
    // at once.
    mNotConnected.store(!connected, std::memory_order_relaxed);
    cDrawingUtility::Update(this);
}

void cVUMeterWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int cVUMeterWidget::ShownImageIndex() const
{
    return mNotConnected.load(std::memory_order_relaxed) ? 0 : mIndex.load(std::memory_order_relaxed);
}

void cVUMeterWidget::paintEvent(QPaintEvent*)
{
    if (!mImages || mImages->mCount == 0)
        return;
    const QPixmap& image = mImages->Image(ShownImageIndex());
    QPainter painter(this);
    painter.drawPixmap(rect(), image, image.rect());
}

void cVUMeterWidget::resizeEvent(QResizeEvent*)
{
    if (!mImages)
        return;
    mIndex.store(UWORD(IndexOfLevel(mLevel.load(std::memory_order_relaxed))), std::memory_order_relaxed);
    cDrawingUtility::Update(this);
}
