/*
 * Shows a single logo image on an otherwise empty page, with the widget pointer kept in a
 * separately allocated struct that the form owns.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"

#include <QImage>

void Ui_cWavesOptionCardForm::setupUi(QWidget* form)
{
    // A name the caller has already set is kept.
    if (form->objectName().isEmpty())
        form->setObjectName("cWavesOptionCardForm");
    form->resize(635, 411);
    form->setWindowTitle(QString());
    mImageWidget = new cImageWidget(form);
    mImageWidget->setObjectName("mImageWidget");
    mImageWidget->setGeometry(50, 50, 120, 80);
}

cWavesOptionCardForm::cWavesOptionCardForm(QWidget* parent) : QWidget(parent), mUi(new Ui_cWavesOptionCardForm)
{
    mUi->setupUi(this);
    // Drawn at its own size from the widget's corner.
    mUi->mImageWidget->SetImage(QImage(QString::fromLatin1(kLogo)), cImageWidget::eScaleMode(0));
}

// Frees the pointer holder; the image widget itself goes with the form as its child.
cWavesOptionCardForm::~cWavesOptionCardForm() { delete mUi; }
