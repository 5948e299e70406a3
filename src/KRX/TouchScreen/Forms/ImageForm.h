#pragma once
// A form that shows one picture at its top-left corner, such as the splash
// screen behind a processing screen's login.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QPixmap>

class cImageWidget;

class cImageForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cImageForm(QWidget* parent);

    // The picture at its own size; a null picture leaves the last one.
    void SetPixmap(QPixmap pixmap);
    QPixmap GetPixmap() const;
    cImageWidget* GetImageWidget() const { return mImage; }

private:
    cImageWidget* mImage;
};
