/*
 * Declares two meter-fed LED widgets together with the picture sets they draw from. A picture set
 * is built first and handed over through Init as a pointer; levels then arrive through
 * NewMeterValueLog, and the connection state through SetConnected. Level and picture index sit in
 * separate atomics with no ordering between them, so a reader on another thread can meet a new
 * level beside an old index. Code that needs the two to agree has to derive the index from a level
 * it has loaded itself.
 */
#pragma once
// LEDs driven by a level rather than a state: the multi-state LED (one image
// per level band) and the pulsing LED (an off image fading into an on image
// along a level range). Fed like meters; the level and the chosen image are
// written on the network's delivery thread as relaxed atomics.
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QImage>
#include <QPixmap>

#include <atomic>

// Holds raw array pointers, so it declares its own copy operations and destructor: memberwise
// copying would leave two objects pointing at the same arrays.
struct sMultiLEDImages
{
    explicit sMultiLEDImages(UBYTE states);
    sMultiLEDImages(const sMultiLEDImages& other);
    sMultiLEDImages& operator=(const sMultiLEDImages& other);
    ~sMultiLEDImages();

    void AddTransition(QImage image, GAIN threshold, UBYTE index);
    UBYTE GetLEDImageIndex(GAIN level) const;

    UBYTE mLastIndex;
    QPixmap* mImages;
    GAIN* mThresholds;
};

class cMultiLEDWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    explicit cMultiLEDWidget(QWidget* parent = nullptr);
    ~cMultiLEDWidget() override;

    virtual void Init(sMultiLEDImages* images, bool fixSize);
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    // The argument is dropped, so asking this LED to ignore meter suppression changes nothing.
    void IgnoreMeterSuppression(bool) override {}

    void UpdateMeter(bool force);
    void MakeRigid(int width, int height);
    int GetMeterLevelProperty() const { return mLevel.load(std::memory_order_relaxed); }
    int CurrentState() const { return mState.load(std::memory_order_relaxed); }

    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

protected:
    virtual void EmptyHook() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Null until a picture set is supplied.
    sMultiLEDImages* mImages = nullptr;
    // Reads as MINUS_INFINITY, not 0, until a first level is stored.
    std::atomic<GAIN> mLevel{MINUS_INFINITY};
    std::atomic<UBYTE> mState{0};
    // True from construction, so a new LED counts as not connected.
    std::atomic<bool> mNotConnected{true};
};

// As with the other picture set, the raw pixmap pointer is why copying and destruction are
// declared by hand.
struct sPulsingLEDImages
{
    sPulsingLEDImages(QImage off, QImage on, UWORD count);
    sPulsingLEDImages(const sPulsingLEDImages& other);
    sPulsingLEDImages& operator=(const sPulsingLEDImages& other);
    ~sPulsingLEDImages();

    UWORD mCount;
    QPixmap* mImages;
};

class cPulsingLEDWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    explicit cPulsingLEDWidget(QWidget* parent = nullptr);
    ~cPulsingLEDWidget() override;

    virtual void Init(GAIN minimum, GAIN maximum, sPulsingLEDImages* images, bool fixSize);
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}

    void UpdateMeter(bool force);
    void MakeRigid(int width, int height);
    int GetMeterLevelProperty() const { return mLevel.load(std::memory_order_relaxed); }
    // Widens the atomic UWORD to int; the value is a snapshot and may be replaced right after the
    // load.
    int CurrentImage() const { return mImage.load(std::memory_order_relaxed); }

    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

protected:
    virtual void EmptyHook() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    UWORD ImageOfLevel(GAIN level) const;

    sPulsingLEDImages* mImages = nullptr;
    std::atomic<GAIN> mLevel{MINUS_INFINITY};
    std::atomic<UWORD> mImage{0};
    // The range and the level step start at 0, so the step must not be used as a divisor before a
    // range is set.
    GAIN mMaximum = 0;
    GAIN mMinimum = 0;
    double mLevelPerImage = 0;
    std::atomic<bool> mNotConnected{true};
};
