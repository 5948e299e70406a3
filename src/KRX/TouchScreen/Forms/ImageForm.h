#pragma once
// A form that shows one picture, such as the splash screen behind a login.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QPixmap>

class cImageWidget;

class cImageForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cImageForm(QWidget* parent);

    void SetPixmap(QPixmap pixmap);
    QPixmap GetPixmap() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    cImageWidget* mImage;
};
