/*
 * Fills the page with a single multi-channel widget and scales both to the screen.
 */
#include "KRX/TouchScreen/Forms/Processing/MultiChannelOverviewForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

#include <QMetaObject>

void Ui_cMultiChannelOverviewForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cMultiChannelOverviewForm");
    form->resize(790, 557);
    form->setWindowTitle(QString());
    widget = new cMultiChannelWidget(form);
    widget->setObjectName("widget");
    widget->setGeometry(QRect(10, 10, 770, 540));
    QMetaObject::connectSlotsByName(form);
}

cMultiChannelOverviewForm::cMultiChannelOverviewForm(QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cMultiChannelOverviewForm)
{
    SetHelpTag("Bank");
    mUi->setupUi(this);
    // The layout is set in unscaled pixels, so the page and then its children are scaled after
    // setupUi.
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
}

// mUi is a plain object without a Qt parent; the widget it points to belongs to the page.
cMultiChannelOverviewForm::~cMultiChannelOverviewForm() { delete mUi; }
