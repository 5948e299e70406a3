#pragma once
// A value widget that shows only its value and units texts, packed tightly on
// one baseline over a translucent dark rounded background.
#include "QtGUIComponents/Widgets/ValueWidget.h"

class cCompactValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    cCompactValueWidget(QWidget* parent, int margin);

    void Init(const sFontStyle& style, cValueWidgetBase::eDisplayStyle displayStyle);
    void Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, cValueWidgetBase::eDisplayStyle displayStyle,
              sValueWidgetImages* images);
    // The smallest rectangle holding both texts.
    virtual QSize minimumSize() const;
    int GetMargin() const { return mMargin; }

signals:
    void ContentChanged();

public slots:
    void LayoutTextDisplays() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QSize ContentSize(const cTextDisplay* display, const sFontStyle& style);
    static int Ascent(const sFontStyle& style);

    int mMargin;
};
