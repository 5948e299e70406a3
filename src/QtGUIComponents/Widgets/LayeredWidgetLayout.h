#pragma once
// Stacks widgets in eleven numbered layers over one fixed area: a higher layer
// is always above a lower one, and within a layer a later addition is above an
// earlier one. A widget added as blocking sits on a dimming backdrop that
// covers the whole area, swallows touches on everything below and asks the
// widget to close (its ExternalCloseRequest(QPoint) slot) when touched.
// Widgets are placed once, when added; the layout manages no geometry after.
#include <QLayout>
#include <QList>
#include <QRect>
#include <QVector>

class QWidget;

struct sLayeredWidgetDetail
{
    QWidget* mWidget = nullptr;
    QRect mRect;
    int mLayer = 0;
    bool mBlocking = false;
};

// A form that is its own layer stack keeps one record per widget on it: takes
// the widget's record out of the list; false when it had none.
bool TakeLayerRecord(QList<sLayeredWidgetDetail>& records, const QWidget* widget);
// The widget's new record, last in the list (on top of its layer); replaced
// tells whether it had one, which the caller's layer must drop first.
sLayeredWidgetDetail PutLayerRecord(QList<sLayeredWidgetDetail>& records, QWidget* widget, QRect rect, int layer,
                                    bool blocking, bool& replaced);

class cLayeredWidgetLayout : public QLayout
{
public:
    static constexpr int kNumberOfLayers = 11;

    cLayeredWidgetLayout(QRect area, QWidget* parent);
    ~cLayeredWidgetLayout() override;

    // A layer outside 0 to 10 or a null widget is logged and refused.
    void AddToLayer(sLayeredWidgetDetail detail);
    // From every layer that holds it; a backdrop goes with its widget.
    void RemoveFromLayer(QWidget* widget);
    // Replaces layer 0's first widget with this one over the whole area.
    void SetBaseWidget(QWidget* widget);
    void ValidateStack();

    QRect GetArea() const { return mArea; }
    // The widgets of one layer, in order of addition.
    QList<QWidget*> LayerWidgets(int layer) const;

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

private:
    // The layer and place within it of the item numbered `index`; false when there is none.
    bool Locate(int index, int& layer, int& place) const;

    QRect mArea;
    QVector<QList<QLayoutItem*>> mLayerItems;
    QVector<QList<QWidget*>> mLayerWidgets;
};
