#pragma once
// The program's label: a text in a shared font style over a rounded background
// and border, optionally turned for vertical captions. The rendering is kept in
// a pixmap rebuilt lazily at the next paint after a visible change, which asks
// for a repaint of the display itself, so repaints of a busy screen only copy
// it; size hints are cached until something that
// changes the layout changes. GUI thread; texts and states from other threads
// arrive through the slots by queued connections.

#include "QtGUIComponents/Widgets/FontManager.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPixmap>
#include <QSizePolicy>
#include <QString>
#include <QWidget>

class cTextDisplay : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)

public:
    // An empty text in the font manager's black 10 style.
    explicit cTextDisplay(QWidget* parent = nullptr);
    cTextDisplay(QString text, const sFontStyle& style, QWidget* parent = nullptr);

    QString GetText() const { return mText; }
    void SetFontStyle(const sFontStyle& style);
    sFontStyle GetFontStyle() const { return sFontStyle{mFont, mTextColour}; }
    void SetActiveColour(QColor colour);
    void SetBackground(QColor colour);
    void SetBorderColour(QColor colour);
    void SetBorderWidth(int width);
    void SetCornerRadius(int radius);

    // Replaces the alignment bits only; the text flags stored above them stay.
    void SetAlignment(Qt::Alignment alignment);
    // The alignment bits alone.
    Qt::Alignment Alignment() const;
    void SetIndent(short indent);
    short Indent() const { return mIndent; }
    void SetMargin(int margin);
    int Margin() const { return mMargin; }
    void SetTextOrientation(Qt::Orientation orientation);
    Qt::Orientation TextOrientation() const { return mTextOrientation; }
    // Qt::TextSingleLine, Qt::TextWordWrap or Qt::TextWrapAnywhere: how the
    // painted text wraps; sizes never wrap. Takes effect at the next rebuild.
    void SetTextWrapMode(Qt::TextFlag mode);
    Qt::TextFlag TextWrapMode() const { return mTextWrapMode; }
    // Tight one-line captions: the text is centred and drawn from the top,
    // raised by how far its letters fall short of full height.
    void OccupyMinimumHeight(bool occupy);

    // The size the display needs at a width; a negative width means unlimited.
    QSize SizeForWidth(int width) const;
    // The bare text: its advance and the font's line height.
    QSize contentSize() const;
    // The font's ascent, measured once for the shared record.
    int GetAscent() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // The complete rendering at the widget's size; null when either side is 0.
    virtual QPixmap CreatePixmap();

signals:
    void UpdateVisuals();
    void CallSetVisible(bool Visible);

public slots:
    void TextChanged(QString Text);
    void SetText(QString Text);
    void SetActive(bool Active);
    // May be called from any thread: the change happens on the widget's own.
    void ThreadSafeSetVisible(bool Visible);
    // Re-layout and repaint with the text unchanged.
    void UpdateLabel();
    // Marks the rendering to be rebuilt at the next paint.
    void UpdatePixmap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The area the text is laid out in: the contents less the margin, and the
    // indent on the aligned sides.
    QRect DocumentRect() const;
    // The stored alignment and flags resolved for the layout direction.
    int VisualAlignment() const;
    // Forgets the measured sizes; with `textOnly` the sizes measured for
    // recent texts are kept, as nothing else that sizes a text changed.
    void InvalidateSizeCache(bool textOnly = false);
    // For vertical text: turns the painter clockwise about the widget's top
    // right and gives the rectangle in the turned coordinates.
    QRect TurnForVerticalText(QPainter& painter, const QRect& rect, QFont& font) const;

    QString mText;
    const sFont* mFont = nullptr;
    const QColor* mTextColour = nullptr;
    QColor mActiveColour{255, 165, 0};
    bool mActive = false;
    QColor mBackgroundColour{0, 0, 0, 0};
    QColor mBorderColour{0, 0, 0, 0};
    int mCornerRadius = 0;
    int mBorderWidth = 1;
    QPixmap mPixmap;
    bool mPixmapDirty = false;
    // Set while SetText stores the text the display already shows.
    bool mTextUnchanged = false;
    int mAlignment = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextExpandTabs;
    short mIndent = -1;
    Qt::Orientation mTextOrientation = Qt::Horizontal;
    bool mOccupyMinimumHeight = false;
    int mMargin = 0;
    mutable QSize mCachedMinimumSize{-1, -1};
    mutable QSize mCachedSizeHint{-1, -1};
    mutable bool mSizeCacheValid = false;
    mutable QSizePolicy mCachedSizePolicy;
    Qt::TextFlag mTextWrapMode = Qt::TextWordWrap;

private:
    void Construct(QString text, const sFontStyle& style);
    // The size hint of the current text: measured, or remembered from when
    // the display last showed it.
    QSize RememberedSizeHint() const;

    // What the size of a text depends on beyond the display's own settings.
    struct sSizeContext {
        const sFont* mFont = nullptr;
        QFont mQFont;
        QSize mMinimumSize{-1, -1};
        QMargins mContents;
        int mDpi = 0;
        Qt::LayoutDirection mDirection = Qt::LeftToRight;
        bool operator==(const sSizeContext& other) const
        {
            return mFont == other.mFont && mMinimumSize == other.mMinimumSize && mContents == other.mContents &&
                   mDpi == other.mDpi && mDirection == other.mDirection && mQFont == other.mQFont;
        }
    };
    struct sRememberedSize {
        QString mText;
        QSize mSize;
    };
    // Value displays switch among a few texts as a control moves to and fro.
    static constexpr int kRememberedSizes = 4;
    mutable sSizeContext mRememberedContext;
    mutable sRememberedSize mRemembered[kRememberedSizes];
    mutable int mRememberedCount = 0;
    mutable int mRememberedNext = 0;
};

// A text filled in its colour inside a black rim, for labels over busy
// backgrounds. The active state does not change its look.
class cOutlinedTextDisplay : public cTextDisplay
{
    Q_OBJECT

public:
    explicit cOutlinedTextDisplay(QWidget* parent = nullptr);

    QPixmap CreatePixmap() override;
};
