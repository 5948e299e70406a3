#pragma once
// A needle VU meter: one pre-drawn image per needle position, chosen by
// bisecting a table of levels. The level and the image index are written on
// the network's delivery thread (relaxed atomics); images are loaded and
// painted on the GUI thread.
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QPixmap>
#include <QRect>

#include <atomic>

class cVUMeterLookup
{
public:
    cVUMeterLookup(const GAIN* table, UBYTE lastIndex) : mTable(table), mLastIndex(lastIndex) {}
    // The last entry not above the level; 0 below the first, the last index
    // at or above the last entry.
    UBYTE GetMeterIndex(GAIN level) const;
    GAIN Entry(int index) const { return mTable[index]; }
    UBYTE LastIndex() const { return mLastIndex; }

private:
    const GAIN* mTable;
    UBYTE mLastIndex;
};

struct sVUMeterImages
{
    // Images named by file, loaded when first shown.
    sVUMeterImages(int count, cVUMeterLookup* lookup, QString* fileNames);
    // Images drawn at once: the needle turned about its pivot over the background.
    sVUMeterImages(int count, cVUMeterLookup* lookup, QPixmap* background, QPixmap* needle, QPixmap* overlay,
                   double startAngle, double endAngle, double angleStep, float pivotX, float pivotY, int needleX,
                   int needleY, int bottomMargin, QRect clip);
    sVUMeterImages(const sVUMeterImages& other);
    sVUMeterImages& operator=(const sVUMeterImages& other);
    ~sVUMeterImages();

    void SaveAll(QString prefix);
    static void SaveBackground(QString prefix, QPixmap* background, QPixmap* overlay);
    // Loads image i from its file name when it is still empty.
    QPixmap& Image(int i);

    UWORD mCount = 0;
    QPixmap* mImages = nullptr;
    QString* mFileNames = nullptr;
    cVUMeterLookup* mLookup = nullptr;
};

class cVUMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    enum eVUType { eVUOffsetLevel = 0, eVURawLevel = 1 };

    explicit cVUMeterWidget(QWidget* parent = nullptr);
    ~cVUMeterWidget() override;

    virtual void Init(sVUMeterImages* images, bool fixSize, GAIN levelOffset);
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}

    void SetType(eVUType type);
    void UpdateMeter(bool force);
    void PositionChanged(float position);
    void MakeRigid(int width, int height);
    int GetMeterLevelProperty() const { return mLevel.load(std::memory_order_relaxed); }
    // The image painted now: 0 while not connected.
    int ShownImageIndex() const;
    int CurrentIndex() const { return mIndex.load(std::memory_order_relaxed); }

    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

protected:
    virtual void EmptyHook() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int IndexOfLevel(GAIN level) const;

    sVUMeterImages* mImages = nullptr;
    std::atomic<UWORD> mIndex{0};
    std::atomic<GAIN> mLevel{MINUS_INFINITY};
    eVUType mType = eVUOffsetLevel;
    GAIN mLevelOffset = 0;
    std::atomic<bool> mNotConnected{true};
};
