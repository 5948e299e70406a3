#pragma once
// A value widget drawn as an arc across its top: a tick that moves along the
// arc, or a lit segment that narrows as the value grows.
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QRegion>

class cCustomValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    explicit cCustomValueWidget(QWidget* parent);
    cCustomValueWidget(const sFontStyle& style, QSize size, cValueWidgetBase::eDisplayStyle displayStyle, bool filled,
                       QWidget* parent);
    ~cCustomValueWidget() override;

    const QPainterPath* GetSliderPath() const { return mSliderPath; }
    QColor GetSliderColour() const { return mSliderColour; }
    const QRegion& GetClipRegion() const { return mClipRegion; }
    // The indicator colour a style name gives; the test is case-sensitive.
    static QColor ColourForStyle(const QString& style);

public slots:
    void LayoutTextDisplays() override;
    void UpdateSliderPixmap() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void GetPixmapsFromGraphicsFactory() override;
    void CreateSliderClipPath() override;

private:
    QPainterPath* mSliderPath = nullptr;
    QRegion mClipRegion;
    QColor mSliderColour;
    bool mFilled = false;
};
