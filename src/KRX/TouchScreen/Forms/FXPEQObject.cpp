#include "KRX/TouchScreen/Forms/FXPEQObject.h"

#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QVBoxLayout>

cFXPEQObject::cFXPEQObject(cFormBase* form, const char* name) : QWidget(form), mForm(form)
{
    setObjectName(QString("cFXPEQObject - %1").arg(QString::fromLatin1(name ? name : "")));
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mFXPEQPanel");
    mPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPanel);
    hide();
}

void cFXPEQObject::SetFXUnit(UBYTE n)
{
    mFXUnit = n;
    mPanel->SetTitle(tr("FX %1 Return EQ").arg(int(n) + 1));
}

void cFXPEQObject::Show() { show(); }

void cFXPEQObject::Hide() { hide(); }
