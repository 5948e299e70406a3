#pragma once
// The lower part of the remote-controller strip assignment page: the six
// layers of strips of the selected controller, one shown at a time.
#include "Common/Qt/QZTypes.h"

#include <QMap>
#include <QWidget>

class cLayerWidget;
class QVBoxLayout;

// Q_OBJECT: an ancestor's style sheet must not paint it as a plain QWidget.
class cIPCtlrReceiverWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cIPCtlrReceiverWidget(QWidget* parent);

    void AddLayer(UBYTE index, cLayerWidget* layer);
    cLayerWidget* GetLayerWidget(UBYTE index) const { return mLayers.value(index, nullptr); }
    void LayerSelectionChanged(UBYTE index);
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }

private:
    QVBoxLayout* mLayout;
    QMap<UBYTE, cLayerWidget*> mLayers;
    UBYTE mCurrentLayer = 0;
};
