/*
 * Creates three font test panels in the shared label style and places them in a row on every
 * resize.
 */
#include "KRX/TouchScreen/Forms/Processing/FontTestForm.h"

#include "KRX/KRXQtGUIComponents/FontTestWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"

cFontTestForm::cFontTestForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cFontTestForm");
    const sFontStyle style = cTouchScreenFontManager::Instance()->mLabelStyle;
    for (int column = 0; column < 3; ++column)
        mWidgets[size_t(column)] = new cFontTestWidget(column, this, this, style);
}

// The columns start at 10, 270 and 530; with a width of 250 that leaves 10 between them.
void cFontTestForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    // Unscaled, whatever the form's size.
    for (int column = 0; column < 3; ++column)
        mWidgets[size_t(column)]->setGeometry(10 + column * 260, 10, 250, 540);
}
