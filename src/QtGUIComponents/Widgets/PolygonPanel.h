#pragma once
// A grey panel cut to the shape of a polygon: a vertical gradient inside a
// black outline, the widget masked to the polygon and sized to its bounds.
#include <QPixmap>
#include <QPolygon>
#include <QWidget>

// Q_OBJECT: an ancestor's style sheet must not paint it as a plain QWidget.
class cPolygonPanel : public QWidget
{
    Q_OBJECT
public:
    explicit cPolygonPanel(QWidget* parent = nullptr);

    void SetPolygon(QPolygon polygon);
    // Recorded only; the painting does not use it.
    void SetBorderRadius(unsigned int radius);
    QPolygon GetPolygon() const { return mPolygon; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QPixmap Render() const;

    QPolygon mPolygon;
    unsigned int mBorderRadius = 0;
    bool mPixmapDirty = true;
    QPixmap mPixmap;
};
