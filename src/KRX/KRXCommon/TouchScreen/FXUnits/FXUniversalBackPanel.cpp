/*
 * Builds three rows of caption and point name on a styled panel, two for the inputs and one for
 * the output. The names are read from the unit once and then follow its change signals directly,
 * so the panel needs no refresh call. Without a unit it still builds its rows, with empty texts.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cFXUniversalBackPanel::cFXUniversalBackPanel(cFormBase* parent, cFXUnit* unit) : cFormBase(parent), mUnit(unit)
{
    // Units are numbered from 1 in the object name, which leaves 0 to mean that there is no unit.
    const int number = unit ? int(unit->GetFXUnitNumber()) + 1 : 0;
    setObjectName(QString("cFXUniversalBackPanel: %1").arg(number));
    setFixedSize(cFXGUIIdentity::GetFXSize());
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mBackPanel");
    mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->setGeometry(rect());
    const QStringList captions{tr("Input 1"), tr("Input 2"), tr("Output")};
    // Rows lie 50 design pixels apart, at y 60, 110 and 160; rows 0 and 1 fill the input texts,
    // row 2 the output.
    for (int row = 0; row < 3; ++row) {
        auto* caption = new cTextDisplay(captions[row], cFontManager::Instance()->mStyleWhite12, mPanel);
        caption->setGeometry(cScreenScaling::GetScaledGeometry(30, 60 + 50 * row, 150, 24));
        auto* text = new cTextDisplay(QString(), cFontManager::Instance()->mStyleWhite12, mPanel);
        text->setObjectName(QString("mPointText%1").arg(row));
        caption->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setGeometry(cScreenScaling::GetScaledGeometry(190, 60 + 50 * row, 560, 24));
        (row < 2 ? mInputs[row] : mOutput) = text;
    }
    if (!unit)
        return;
    mInputs[0]->SetText(unit->GetFirstReceivePointName());
    mInputs[1]->SetText(unit->GetSecondReceivePointName());
    mOutput->SetText(unit->GetFirstSendPointName());
    connect(unit, &cFXUnit::FirstReceivePointNameChanged, mInputs[0], &cTextDisplay::TextChanged);
    connect(unit, &cFXUnit::SecondReceivePointNameChanged, mInputs[1], &cTextDisplay::TextChanged);
    connect(unit, &cFXUnit::FirstSendPointNameChanged, mOutput, &cTextDisplay::TextChanged);
}
