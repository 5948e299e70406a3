#include "KRX/TouchScreen/Forms/ImageForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"

cImageForm::cImageForm(QWidget* parent) : cFormBase(parent), mImage(new cImageWidget(this))
{
    setObjectName("cImageForm");
    mImage->move(0, 0);
}

void cImageForm::SetPixmap(QPixmap pixmap)
{
    if (pixmap.isNull())
        return;
    mImage->SetPixmap(pixmap, cImageWidget::FIXED_NATURAL_SIZE);
    mImage->resize(pixmap.size());
}

QPixmap cImageForm::GetPixmap() const { return mImage->GetPixmap(); }
