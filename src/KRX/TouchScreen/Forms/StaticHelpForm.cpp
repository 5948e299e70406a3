#include "KRX/TouchScreen/Forms/StaticHelpForm.h"

#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>

void Ui_cStaticHelpForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cStaticHelpForm");
    form->resize(790, 510);
    form->setWindowTitle(QString());
    mMainLayout = new QHBoxLayout(form);
    mMainLayout->setObjectName("mMainLayout");
    mMainLayout->setSpacing(5);
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(form);
    mPanel->setObjectName("mPanel");
    horizontalLayout = new QHBoxLayout(mPanel);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(5);
    horizontalLayout->setContentsMargins(10, 10, 10, 10);
    mMainLayout->addWidget(mPanel);
}

cStaticHelpForm::cStaticHelpForm(QString, QString helpTag, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cStaticHelpForm)
{
    SetHelpTag(helpTag);
    mUi->setupUi(this);
    mUi->mPanel->SetStyle(kPanelStyle);
}

cStaticHelpForm::~cStaticHelpForm() { delete mUi; }
