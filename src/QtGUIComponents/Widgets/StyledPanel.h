#pragma once
// The panel behind a group of controls: its fill, border and optional title
// bar come from a style key painted by the graphics factory, optionally with
// custom colours or a pattern appended to the key, and it can carry a title
// drawn over that picture (along the top, or up the left edge). The rendering
// is rebuilt lazily at the next paint after a change.
#include "QtGUIComponents/Widgets/FontManager.h"

#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QPainter;

class cStyledPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cStyledPanel(QWidget* parent = nullptr);

    // Base and key both become the style; custom values stay stored but leave
    // the key until the next custom setter. "TITLE" gives the panel a title,
    // "TITLE" with "SIDE" a side title; neither is ever taken back.
    void SetStyle(QString style, bool repaint = true);
    void SetTitle(QString text, UBYTE height = 40, Qt::Orientation orientation = Qt::Horizontal,
                  Qt::Alignment alignment = Qt::AlignHCenter);
    void SetTitleMargin(UBYTE margin);
    void SetTitleYOffset(UBYTE offset);
    void SetFont(sFontStyle style, bool repaint = true);
    // A colour clears the pattern, a pattern clears the colour.
    void SetBackground(QColor colour);
    void SetBackground(QString pattern);
    void SetForeground(QColor colour);

    // The base style, then "|" and one segment per set value (background
    // colour, foreground colour, pattern) and "|"; the base alone when none is set.
    static QString ConstructCustomPanelStyle(QString base, QColor background, QColor foreground, QString pattern);

    QString GetStyleKey() const { return mStyleKey; }
    QString GetBaseStyle() const { return mBaseStyle; }
    bool HasTitle() const { return mHasTitle; }
    bool HasSideTitle() const { return mSideTitle; }
    QString GetTitle() const { return mTitle; }
    // What the paint event draws, into any painter: the factory's shared
    // picture, fetched again when something changed, and the title over it.
    void PaintPanel(QPainter& painter);
    // The factory's picture the panel last painted, its title not in it.
    const QPixmap& GetShownPicture() const { return mPixmap; }

signals:
    void ExternalCloseWasRequest(QPoint Point);

public slots:
    void UpdateTitle();
    // A panel shown as a popup passes a request to close it on.
    void ExternalCloseRequest(QPoint Point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The title over the panel's picture, if the panel has one.
    void DrawTitle(QPainter& painter) const;
    void Changed(bool repaint);
    void RebuildCustomKey();

    QString mStyleKey;
    QString mBaseStyle;
    sFontStyle mTitleStyle;
    bool mHasTitle = false;
    bool mSideTitle = false;
    QString mTitle{"Title"};
    int mTitleHeight = 40;
    UBYTE mTitleMargin = 10;
    UBYTE mTitleYOffset = 0;
    Qt::Orientation mTitleOrientation = Qt::Horizontal;
    Qt::Alignment mTitleAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QColor mForegroundColour;
    QColor mBackgroundColour;
    QString mBackgroundPattern;
    QPixmap mPixmap;
    bool mPixmapDirty = true;
};
