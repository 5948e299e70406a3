#pragma once
// The title bar of a form: a background made by the subclass for the current
// size, a centred title and an optional sub-title after it.
#include <QColor>
#include <QPixmap>
#include <QWidget>

class cToolbarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cToolbarWidget(QWidget* parent);

    void SetTitle(QString title);
    void SetSubTitle(QString subTitle);
    void SetForegroundColour(QColor colour);
    void RequestPixmapUpdate();
    QString GetTitle() const { return mTitle; }
    QString GetSubTitle() const { return mSubTitle; }
    bool ArePixmapsOutdated() const { return mPixmapsOutdated; }

    // The sub-title's left edge for a title of the given width in the title font.
    static int SubTitleLeft(int titleWidth);

public slots:
    void FontSizeAdjusterChanged();

protected:
    virtual void CreatePixmaps() = 0;
    virtual QPixmap GetBackgroundPixmap() const = 0;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString mTitle;
    QString mSubTitle;
    QColor mForegroundColour{0, 0, 0, 255};
    bool mPixmapsOutdated = true;
};

// The forms' title bar: the inactive-title tab background.
class cTitleToolbar : public cToolbarWidget
{
    Q_OBJECT
public:
    using cToolbarWidget::cToolbarWidget;

protected:
    void CreatePixmaps() override;
    QPixmap GetBackgroundPixmap() const override { return mBackground; }

private:
    QPixmap mBackground;
};
