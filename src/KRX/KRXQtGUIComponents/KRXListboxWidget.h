#pragma once
// The widget library's list box in the touch screen's fonts, telling its
// owner of every press before handling it.
#include "QtGUIComponents/Widgets/ListboxWidget.h"

// The three text styles of the touch screen's list boxes. The touch screen's
// font manager lives above this library: it publishes its styles here once
// made, and list boxes made before that keep the library's own.
struct sListboxFontStyles
{
    sFontStyle mSelected;
    sFontStyle mNormal;
    sFontStyle mTouched;
};

class cKRXListboxWidget : public cListboxWidget
{
    Q_OBJECT
public:
    explicit cKRXListboxWidget(QWidget* parent = nullptr);

    // GUI thread, before the list boxes that should use them are made; null
    // withdraws them. The styles are the publisher's and must outlive it.
    static void PublishTouchScreenStyles(const sListboxFontStyles* styles);
    static const sListboxFontStyles* GetTouchScreenStyles();

signals:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
