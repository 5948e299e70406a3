#include "KRX/TouchScreen/Forms/ImageForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"

cImageForm::cImageForm(QWidget* parent) : cFormBase(parent), mImage(new cImageWidget(this))
{
    setObjectName("cImageForm");
}

void cImageForm::SetPixmap(QPixmap pixmap)
{
    mImage->SetPixmap(pixmap);
    mImage->resize(size());
}

QPixmap cImageForm::GetPixmap() const { return mImage->GetPixmap(); }

void cImageForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    mImage->resize(size());
}
