/*
 * Holds the state shared by the code that lays the meter out and the code that feeds it. Setup and
 * resizing leave behind a bar length and a scale, per unit or per step; LevelToPixels applies them
 * to a level, and the result goes to the child bar. The look comes from a supplied pair of images
 * or from factory keys built of style, channel, range and display state.
 */
#pragma once
// The bar meter: background, scale and the lit bar (a cBasicMeterWidget
// child), mono or one half of a stereo pair, vertical or horizontal, smooth or
// stepped. The driver calls NewMeterValueLog on the network's delivery
// thread; levels and the geometry it reads are relaxed atomics written whole.
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QImage>

#include <atomic>

// The unlit and lit looks of the meter. The widget keeps a pointer to this and reads it at each
// pixmap update, so the owner must keep it alive.
struct sMeterWidgetImages
{
    QImage mOffImage;
    QImage mOnImage;
};

class cMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    // Any value but eMonoChannel means half of a pair; left and right differ only in the label of
    // the pixmap key.
    enum eStereoChannel { eLeftChannel = 0, eRightChannel = 1, eMonoChannel = 2 };
    // The numbers matter: Init and UseDisplayValueNoBallistics compare them directly, so a new or
    // moved style needs both checked.
    enum eMeterStyle {
        eMeterStyleDefaultNoBallistics = 0,
        eMeterStyleDefault = 1,
        eMeterStyleGainReduction = 2,
        eMeterStyleGainReductionOffset = 3,
        eMeterStyleSquareThreeColour = 4,
        eMeterStyleSquareGreen = 5,
        eMeterStyleSquareGreenDown = 6,
        eMeterStyleSquareRed = 7,
        eMeterStyleTiny = 8,
        eMeterStyleTinyGainReduction = 9,
    };

    explicit cMeterWidget(QWidget* parent = nullptr);
    ~cMeterWidget() override;

    virtual void Init(GAIN minimum, GAIN maximum, eMeterStyle style, sMeterWidgetImages* images = nullptr,
                      GAIN scaleOffset = 0);
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    void SetDisplayStateToggle(bool toggle) override;
    bool UseDisplayValueNoBallistics() override;

    void SetName(const char* name) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool ignore) override;

    void SetStereoChannel(eStereoChannel channel);
    eStereoChannel GetStereoChannel() const { return mStereoChannel; }
    void SetStepped(UBYTE steps, GAIN* thresholds, cBasicMeterWidget::eAlignment alignment);
    void SetAlignment(cBasicMeterWidget::eAlignment alignment);
    void DisableOverlay(bool disable);
    void ShowScaleNumbers(bool show);

    int GetMeterLevelProperty() const { return mLevel.load(std::memory_order_relaxed); }
    GAIN GetPeak() const { return mPeak.load(std::memory_order_relaxed); }
    cBasicMeterWidget* GetBar() const { return mBar; }
    const QPixmap& GetBackgroundPixmap() const { return mBackground; }
    int GetBorder() const { return mBorder; }
    int GetBarLength() const { return mBarLength.load(std::memory_order_relaxed); }
    bool IsOverlay() const { return mOverlay; }
    bool GetDisplayStateToggle() const { return mDisplayStateToggle.load(std::memory_order_relaxed); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void RequestPixmapUpdate();

public slots:
    // Virtual, so that SetScale and RequestPixmapUpdate reach a derived meter's own pixmaps.
    virtual void UpdatePixmaps();

protected:
    virtual void EmptyHook() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void SetScale();
    void UpdateMeter();
    // The style key of the style, channel and display state, and whether the pair is stereo.
    QString StyleKey(bool& stereo, bool& offsetApplies) const;
    void GetPixmapsFromGraphicsFactory(QPixmap& off, QPixmap& on);
    void CreatePixmapsFromImages(QPixmap& off, QPixmap& on);
    // Inline: a tick of a page's meters runs it twice for every meter.
    int LevelToPixels(GAIN level, int length, float pixelsPerUnit) const
    {
        // Both ends are settled before any arithmetic, so the maximum gives the exact length
        // whatever the rounding. Between them, with -15360 to 0 on 120 pixels, a level of -7680
        // gives 7680 * 0.0078125 = 60.
        if (level <= mMinimum)
            return 0;
        if (level >= mMaximum)
            return length;
        const int pixels = int((int(level) - int(mMinimum)) * pixelsPerUnit);
        return qBound(0, pixels, length);
    }

    // Created as a child of this widget, so Qt deletes it.
    cBasicMeterWidget* mBar;
    QPixmap mBackground;
    int mBorder = 0;
    bool mStepped = false;
    UBYTE mNumberOfSteps = 12;
    // Borrowed from the caller of SetStepped and not freed here.
    GAIN* mThresholds = nullptr;
    std::atomic<float> mPixelsPerStep{0.0f};
    eStereoChannel mStereoChannel = eMonoChannel;
    // Minus infinity in both level and peak is how Init recognises a meter that has had no value
    // yet.
    std::atomic<GAIN> mLevel{MINUS_INFINITY};
    std::atomic<GAIN> mPeak{MINUS_INFINITY};
    GAIN mScaleOffset = 0;
    std::atomic<float> mPixelsPerUnit{0.0f};
    sMeterWidgetImages* mImages = nullptr;
    eMeterStyle mStyle = eMeterStyleDefaultNoBallistics;
    bool mOverlay = true;
    bool mScaleNumbersHidden = true;
    std::atomic<bool> mDisplayStateToggle{true};
    std::atomic<int> mBarLength{0};
    GAIN mMaximum = 0;
    GAIN mMinimum = 0;
};
