#pragma once
// The lamps: a circular on/off LED drawn from a colour or two images, and a
// text that lights up. Both are fed SetLED on the network's delivery thread
// by the LED driver; the state is a relaxed atomic read by the painting.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <atomic>

class cTextDisplay;

class cLEDWidgetBase : public QWidget
{
    Q_OBJECT
public:
    explicit cLEDWidgetBase(QWidget* parent = nullptr) : QWidget(parent) {}
    ~cLEDWidgetBase() override;

signals:
    void AboutToBeDeleted();

public slots:
    virtual void SetLED(UBYTE newState) = 0;
};

struct sLEDImages
{
    QImage mOff;
    QImage mOn;
};

class cLEDWidget : public cLEDWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(bool State READ GetState)
public:
    explicit cLEDWidget(QWidget* parent = nullptr);
    ~cLEDWidget() override;

    void SetInverted(bool inverted) { mInverted = inverted; }
    void SetBitMask(UBYTE mask);
    void SetColour(QColor colour);
    void SetLEDImages(sLEDImages* images, bool fixSize);
    void MakeRigid(int width, int height);
    bool GetState() const { return mState.load(std::memory_order_relaxed); }
    // The two looks as drawn now: painted here if a change is still pending.
    const QPixmap& GetUnlitPixmap() const;
    const QPixmap& GetLitPixmap() const;

signals:
    void StateChanged();
    void RequestPixmapUpdate();

public slots:
    void SetLED(UBYTE newState) override;
    void SetLED(bool newState);
    void CreateLED();

protected:
    virtual void EmptyHook() {}
    void paintEvent(QPaintEvent* event) override;

private:
    void Show(bool lit);
    void RenderPixmaps();
    void CreateLEDFromColours(QSize size);
    void CreateLEDFromImages(QSize size);

    std::atomic<bool> mState{false};
    bool mInverted = false;
    UBYTE mBitMask = 0;
    QColor mColour{0, 255, 0};
    sLEDImages* mImages = nullptr;
    QPair<QPixmap, QPixmap> mPixmaps;
    // Asked for and not painted yet, at the size the widget had when asked.
    bool mPixmapsStale = false;
    QSize mPendingSize;
};

class cTextLEDWidget : public cLEDWidgetBase
{
    Q_OBJECT
public:
    explicit cTextLEDWidget(QWidget* parent = nullptr);

    void SetFontStyle(const sFontStyle& style);
    void SetText(QString text);
    void SetBackground(QColor colour);
    void SetTextSize();
    void SetBitMask(UBYTE mask) { mBitMask = mask; }
    bool GetState() const { return mState.load(std::memory_order_relaxed); }
    cTextDisplay* GetTextDisplay() const { return mTextDisplay; }

signals:
    void StateChanged();

public slots:
    void SetLED(UBYTE newState) override;
    void SetLED(bool newState);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    cTextDisplay* mTextDisplay = nullptr;
    std::atomic<bool> mState{false};
    UBYTE mBitMask = 0;
};
