#pragma once
// Shows a pixmap, an image or a named icon from the graphics factory, at its
// natural size (fixing the widget to it, or not) or stretched over the widget.
// An icon is fetched again at every new widget size.
#include <QPixmap>
#include <QString>
#include <QWidget>

class QImage;

// Q_OBJECT so that a style sheet set on an ancestor does not take it for a
// plain QWidget and paint its background: the graphs and screens carry the
// fallback sheet "background-color: rgb(50, 250, 50);", which a clear icon
// over them showed as a solid green block.
class cImageWidget : public QWidget
{
    Q_OBJECT
public:
    enum eScaleMode {
        FIXED_NATURAL_SIZE = 0, // natural size; the widget is fixed to it
        STRETCHED = 1,          // over the whole widget
        NATURAL_SIZE = 2,       // natural size; the widget's size is left alone
    };

    explicit cImageWidget(QWidget* parent = nullptr);

    // A null pixmap is ignored.
    void SetPixmap(QPixmap pixmap, eScaleMode mode = NATURAL_SIZE);
    void SetImage(const QImage& image, eScaleMode mode = NATURAL_SIZE);
    void SetIcon(const QString& name, eScaleMode mode = NATURAL_SIZE);
    // Lets the pixmap go; the widget keeps its size and mode and draws
    // nothing until it is given one again.
    void ReleasePixmap();

    QPixmap GetPixmap() const { return mPixmap; }
    eScaleMode GetScaleMode() const { return mScaleMode; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QPixmap mPixmap;
    QString mIconName;
    eScaleMode mScaleMode = NATURAL_SIZE;
    bool mIconMode = false;
};
