#pragma once
// The numeric control: a small box that shows a value text and a units text on
// a background picture and changes its position (0 to 1) when dragged, right
// or up to raise it. The slider styles add a bar along the bottom that shows
// the position. Backgrounds come from the graphics factory's cache, or from an
// image set of the caller's; painting only copies ready pixmaps.
//
// Drivers call UpdateToPos on the network's syscall thread: it stores the
// (atomic) position and emits a signal whose automatic connection redraws the
// bar on the GUI thread. Everything else runs on the GUI thread.
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <memory>

class QPainterPath;
class cTextDisplay;
class cTwinTextWidget;
class cValueInterpreterQObject;

// Backgrounds of a value widget, owned by the caller and outliving the widget.
struct sValueWidgetImages
{
    QImage mInactive;
    QImage mActive;
    QImage mDisabled;
};

class cValueWidgetBase : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)
public:
    enum eDisplayStyle {
        DISPLAY_STYLE_NORMAL = 0,    // background by state
        DISPLAY_STYLE_SLIDER = 1,    // background by state and a bar along the bottom
        DISPLAY_STYLE_FIXED = 2,     // always the inactive background
        DISPLAY_STYLE_TEXT_ONLY = 3, // no background at all
    };

    // The bar's share of the widget's height.
    static constexpr double kSliderBarFraction = 0.225;
    // Pixels of drag for the whole travel.
    static constexpr int kDefaultLinearRange = 270;
    // Control held: an eighth of the movement.
    static constexpr float kFineAdjustment = 0.125f;
    static constexpr QColor kSliderActiveColour{247, 173, 52};
    static constexpr QColor kSliderInactiveColour{189, 189, 189};

    explicit cValueWidgetBase(QWidget* parent = nullptr);
    cValueWidgetBase(const sFontStyle& font, QSize size, eDisplayStyle style, QWidget* parent = nullptr);
    cValueWidgetBase(const sFontStyle& valueFont, const sFontStyle& unitsFont, eDisplayStyle style,
                     QWidget* parent = nullptr);
    cValueWidgetBase(const sFontStyle& valueFont, const sFontStyle& unitsFont, sValueWidgetImages* images,
                     QWidget* parent = nullptr);
    ~cValueWidgetBase() override;

    // Once per widget: the text displays, the styles and the bar's wiring.
    void InitBase(const sFontStyle& valueFont, const sFontStyle& unitsFont, eDisplayStyle style,
                  sValueWidgetImages* images);
    void InitBase(const sFontStyle& font, eDisplayStyle style);

    void SetCurrentPos(float position) override;
    // Not clamped: stores the position and asks for the bar to be redrawn.
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override;
    void setObjectName(const QString& name) override;
    // Layout, backgrounds and, for an enabled slider, the clip path and bar.
    virtual void UpdateSizes();
    virtual void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    virtual cTextDisplay* GetUnitsTextDisplay();

    void ConnectTextDisplayToExternalControlState();
    // The value text, one blank, the units text.
    QString GetText() const;
    // Suffix of the factory's style keys; used from the next UpdateSizes.
    void SetCustomStyle(QString style) { mCustomStyle = std::move(style); }
    void SetTwinTextAlignment(cUIUtility::eAlignment alignment, unsigned char padding);
    void SetValueTextFontStyle(sFontStyle style);
    void SetUnitsTextFontStyle(sFontStyle style);
    // Pixels of drag for the whole travel; at least 1.
    void SetLinearRange(int pixels);
    void SetReportMousePressTimes(bool report) { mReportMousePressTimes = report; }
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }

    eDisplayStyle GetDisplayStyle() const { return mDisplayStyle; }
    int GetLinearRange() const { return mLinearRange; }
    const QString& GetCustomStyle() const { return mCustomStyle; }
    const QPixmap& GetInactivePixmap() const { return mInactivePixmap; }
    const QPixmap& GetActivePixmap() const { return mActivePixmap; }
    const QPixmap& GetDisabledPixmap() const { return mDisabledPixmap; }
    // The bar as it is drawn now: painted here if a change is still pending.
    const QPixmap& GetSliderPixmap() const;
    double GetSliderLeft() const { return mSliderLeft; }
    double GetSliderWidth() const { return mSliderWidth; }
    // The bar's height as the text layout reserves it: whole pixels.
    int SliderBandHeight() const;
    // How far in from each side the texts keep: the outline the graphics
    // factory paints around the face and one clear pixel; 0 where the widget
    // paints no face of the factory's (text only, or a caller's images).
    int TextFrameInset() const;

signals:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long TimeStamp);
    void Pressed();
    void Released();

public slots:
    virtual void LayoutTextDisplays();
    virtual void UpdateSliderPixmap();

protected:
    virtual void GetPixmapsFromGraphicsFactory();
    virtual void GetBasePixmaps();
    virtual void CreateSliderClipPath();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // A transparent pixmap of the widget's size with the bar's painter set up:
    // high quality, clipped to the outline. False when the widget has no area.
    bool BeginSliderPixmap(QPainter& painter);
    // Paints the bar for the current position into the painter that
    // BeginSliderPixmap set up.
    virtual void PaintSliderBar(QPainter& painter);
    // Brings the bar's pixmap up to date when a change is pending.
    void RenderSliderPixmap();
    QColor SliderColour() const;
    void CreatePixmapsFromImages();

    sValueWidgetImages* mImages;
    eDisplayStyle mDisplayStyle;
    sFontStyle mValueFontStyle;
    sFontStyle mUnitsFontStyle;
    sFontStyle mDisabledValueFontStyle;
    sFontStyle mDisabledUnitsFontStyle;
    bool mReportMousePressTimes;
    bool mMouseMoveControlEnabled;
    int mLinearRange;
    QPoint mSavedCursorPosition;
    // Set while a press has hidden the pointer, so only that press's release moves it back.
    bool mPointerHidden;
    QString mCustomStyle;
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    QPixmap mDisabledPixmap;
    QPixmap mSliderPixmap;
    // A change asked for a new bar that is not painted yet, with the position
    // and colour it was asked for: the bar shows what the GUI thread last
    // handled, not a move still queued from another thread.
    bool mSliderPixmapStale = false;
    float mSliderBarPosition = 1.0f;
    QColor mSliderBarColour;
    QPoint mLastMousePosition;
    cTextDisplay* mValueDisplay;
    cTextDisplay* mUnitsDisplay;
    QPainterPath* mSliderClipPath;
    bool mClipPathValid;
    // The widget size the clip path was made for.
    QSize mClipPathSize;
    double mSliderLeft;
    double mSliderWidth;
    cUIUtility::eAlignment mTwinTextAlignment;
    unsigned char mTextPadding;

private:
    void PrimaryInit();
    // Gives both displays their style, or, where the pair would be wider
    // than `room`, the same fonts at the largest pixel size that fits.
    void FitTextDisplays(int room);

    // The smaller copies of the value and units fonts a text too wide for
    // the field is shown in; made on first need.
    std::unique_ptr<sFont> mFittedValueFont;
    std::unique_ptr<sFont> mFittedUnitsFont;
    // The styles the displays were given, which the smaller records copy.
    sFontStyle mGivenValueStyle;
    sFontStyle mGivenUnitsStyle;
    // Set while the displays are refitted: their new fonts ask for a layout.
    bool mFitting = false;
};

class cValueWidget : public cValueWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)
public:
    explicit cValueWidget(QWidget* parent = nullptr);
    cValueWidget(const sFontStyle& font, QSize size, eDisplayStyle style, QWidget* parent = nullptr);
    cValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, eDisplayStyle style,
                 QWidget* parent = nullptr);
    cValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, sValueWidgetImages* images,
                 QWidget* parent = nullptr);
    ~cValueWidget() override;

    void Init(const sFontStyle& font, eDisplayStyle style);
    void Init(const sFontStyle& valueFont, const sFontStyle& unitsFont, eDisplayStyle style,
              sValueWidgetImages* images);
};

// Shows the value's integer digits padded with zeros to a length.
class cPaddedValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    explicit cPaddedValueWidget(QWidget* parent = nullptr);
    cPaddedValueWidget(const sFontStyle& font, QSize size, eDisplayStyle style, QWidget* parent = nullptr);

    // A negative length is ignored.
    void SetPadding(int length, bool truncate);
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter) override;

    int GetPaddingLength() const { return mPaddingLength; }
    bool GetTruncate() const { return mTruncate; }

public slots:
    void TextChanged(QString Text);

private:
    int mPaddingLength;
    bool mTruncate;
};

// A bar that grows both ways from the centre: for widths and spreads.
class cWidthValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    explicit cWidthValueWidget(QWidget* parent = nullptr);

    void Init(const sFontStyle& font, eDisplayStyle style);

protected:
    void PaintSliderBar(QPainter& painter) override;
};

// Any widget with a value and units text pair beside it.
class cWidgetWithValue : public QWidget
{
    Q_OBJECT
public:
    explicit cWidgetWithValue(QWidget* parent = nullptr);
    cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& font, int spacing,
                     eLabelAlignment alignment, QWidget* parent = nullptr);
    cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& valueFont,
                     const sFontStyle& unitsFont, int spacing, eLabelAlignment alignment, QWidget* parent = nullptr);

    void Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& font, int spacing,
              eLabelAlignment alignment);
    void Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& valueFont,
              const sFontStyle& unitsFont, int spacing, eLabelAlignment alignment);
    void SetTwinTextBackground(QColor colour);

    cTwinTextWidget* GetTwinTextWidget() const { return mTwinTextWidget; }

private:
    cTwinTextWidget* mTwinTextWidget = nullptr;
};
