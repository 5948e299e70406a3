#include "KRX/KRXQtGUIComponents/FontTestWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPainter>

namespace {

// The colours of the colour list, in its order; the palette outlives every panel.
const QColor* const kFontTestColours[] = {&COLOUR_FFFFFF, &DEFAULT_TEXT_COLOUR, &COLOUR_ED1C24, &COLOUR_FFFF00};
constexpr int kFontTestColourCount = int(sizeof(kFontTestColours) / sizeof(kFontTestColours[0]));
// The switch labels keep these whatever colour is chosen.
const QColor kFontTestSwitchOff = COLOUR_FFFFFF;
const QColor kFontTestSwitchOn = DEFAULT_BACKGROUND_COLOUR;

int FontTestScaled(int value) { return qRound(value * cScreenScaling::GetScalingFactor()); }

} // namespace

cFontTestWidget::cFontTestWidget(int index, QWidget* parent, cFormBase* form, sFontStyle style)
    : QWidget(parent), mIndex(index), mForm(form), mFontStyle(style)
{
    if (style.mFont)
        mFont = style.mFont->mQFont;
    mFontStyle.mColour = &COLOUR_FFFFFF;
    SetupFonts();
    CreateUI();
}

cFontTestWidget::~cFontTestWidget() = default;

void cFontTestWidget::SetFontStyle(sFontStyle style) { mFontStyle = style; }

void cFontTestWidget::SetupFonts()
{
    mFontFamilies = QStringList{"Swis721 BT",   "Swis721 BlkCn BT",      "Swis721 LtCn BT", "Arial",
                                "Arial Narrow", "Arial Rounded MT Bold", "Arial Black"};
}

cLabeledComponent* cFontTestWidget::CreateValue(const char* driverName, const QString& label, cValueWidget*& value,
                                                cUserControlDriverWrapper*& driver)
{
    value = new cValueWidget(this);
    value->Init(mFontStyle, cValueWidget::DISPLAY_STYLE_SLIDER);
    value->setFixedSize(80, 40);
    const QByteArray name = QString::asprintf("%s%d", driverName, mIndex).toLatin1();
    driver = new cUserControlDriverWrapper(&FORMAT_TIME_SEC, value, name.constData(), 10123, 32633, false,
                                           cFormBase::GetExternalControllerManager(), cUserControl::LINEAR);
    value->ConnectToValueInterpreter(driver->GetValueInterpreter());
    auto* component = new cLabeledComponent(this);
    component->Init(label, mFontStyle, value, 2, LABEL_ABOVE);
    return component;
}

cListSelectionWidget* cFontTestWidget::CreateList(const QStringList& items, int current, const QString& label,
                                                  cLabeledComponent*& component)
{
    auto* list = new cListSelectionWidget(this);
    list->Init(mForm, mForm, mFontStyle, mFontStyle, mFontStyle, mFontStyle);
    for (const QString& item : items)
        list->AddItem(item, true);
    list->SetCurrentIndex(current);
    component = new cLabeledComponent(this);
    component->Init(label, mFontStyle, list, 2, LABEL_ABOVE);
    return list;
}

void cFontTestWidget::CreateUI()
{
    mTitle = new cTextDisplay("This is a Font Test", mFontStyle, this);
    mAttackComponent = CreateValue("AttackValueWidget", "Attack", mAttack, mAttackDriver);
    mReleaseComponent = CreateValue("ReleaseValueWidget", "Release", mRelease, mReleaseDriver);

    // The switches draw the edited font in their own two colours.
    UseEditedFont();
    for (auto [target, style, label, slot] :
         {std::make_tuple(&mBold, "GREEN_RECT_BUTTON", "Bold", &cFontTestWidget::BoldButtonPressed),
          std::make_tuple(&mItalic, "YELLOW_RECT_BUTTON", "Italic", &cFontTestWidget::ItalicButtonPressed)}) {
        auto* key = new cSwitchWidget(this);
        key->setFixedSize(FontTestScaled(55), FontTestScaled(30));
        key->SetStyle(style);
        key->SetFonts(sFontStyle{mFontStyle.mFont, &kFontTestSwitchOff}, sFontStyle{mFontStyle.mFont, &kFontTestSwitchOn});
        key->SetLabelText(label);
        connect(key, &cSwitchWidget::StateChangedSignal, this, slot);
        *target = key;
    }

    mFontList = CreateList(mFontFamilies, 0, "Font", mFontComponent);
    connect(mFontList, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFont);
    QStringList sizes;
    for (int size = 7; size <= 14; ++size)
        sizes << QString::number(size);
    mSizeList = CreateList(sizes, 2, "pt size", mSizeComponent);
    connect(mSizeList, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFontSize);
    mColourList = CreateList({"White", "Flat White", "Red", "Yellow"}, 0, "Colour", mColourComponent);
    connect(mColourList, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFontColour);
    ResetWidgetFonts();
}

void cFontTestWidget::UseEditedFont()
{
    auto font = std::make_unique<sFont>();
    font->mQFont = mFont;
    mFontStyle.mFont = font.get();
    mFonts.push_back(std::move(font));
}

void cFontTestWidget::SetFont(int Index)
{
    if (Index >= 0 && Index < mFontFamilies.size())
        mFont.setFamily(mFontFamilies.at(Index));
    UseEditedFont();
    ResetWidgetFonts();
}

void cFontTestWidget::SetFontSize(int Index)
{
    if (Index >= 0)
        mFont.setPointSize(Index + 7);
    UseEditedFont();
    ResetWidgetFonts();
}

void cFontTestWidget::BoldButtonPressed(UBYTE State)
{
    mFont.setWeight(UBYTEToBool(State) ? 75 : 50);
    UseEditedFont();
    ResetWidgetFonts();
}

void cFontTestWidget::ItalicButtonPressed(UBYTE State)
{
    mFont.setItalic(UBYTEToBool(State));
    UseEditedFont();
    ResetWidgetFonts();
}

void cFontTestWidget::SetFontColour(int Index)
{
    if (Index >= 0 && Index < kFontTestColourCount)
        mFontStyle.mColour = kFontTestColours[Index];
    ResetWidgetFonts();
}

QList<cTextDisplay*> cFontTestWidget::StyledTexts() const
{
    QList<cTextDisplay*> texts{mTitle};
    for (cLabeledComponent* component :
         {mAttackComponent, mReleaseComponent, mFontComponent, mSizeComponent, mColourComponent})
        for (cTextDisplay* label : component->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
            texts << label;
    for (cValueWidget* value : {mAttack, mRelease}) {
        texts << value->GetTextDisplay();
        if (cTextDisplay* units = value->GetUnitsTextDisplay())
            texts << units;
    }
    for (cListSelectionWidget* list : {mFontList, mSizeList, mColourList})
        texts << list->GetTextDisplay();
    texts.removeAll(nullptr);
    return texts;
}

void cFontTestWidget::ResetWidgetFonts()
{
    mTitle->SetFontStyle(mFontStyle);
    for (cLabeledComponent* component :
         {mAttackComponent, mReleaseComponent, mFontComponent, mSizeComponent, mColourComponent})
        for (cTextDisplay* label : component->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
            label->SetFontStyle(mFontStyle);
    for (cValueWidget* value : {mAttack, mRelease}) {
        value->SetValueTextFontStyle(mFontStyle);
        value->SetUnitsTextFontStyle(mFontStyle);
    }
    for (cListSelectionWidget* list : {mFontList, mSizeList, mColourList})
        if (list->GetTextDisplay())
            list->GetTextDisplay()->SetFontStyle(mFontStyle);
    for (cSwitchWidget* key : {mBold, mItalic})
        if (key)
            key->SetFonts(sFontStyle{mFontStyle.mFont, &kFontTestSwitchOff},
                          sFontStyle{mFontStyle.mFont, &kFontTestSwitchOn});
    // Nothing refers to the older fonts any more.
    if (mFonts.size() > 1)
        mFonts.erase(mFonts.begin(), mFonts.end() - 1);
}

void cFontTestWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), DEFAULT_BACKGROUND_COLOUR);
    QPen pen(DEFAULT_PANEL_COLOUR, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRect(1, 1, width() - 2, height() - 2));
}

void cFontTestWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mTitle->setGeometry(25, 40, 200, 30);
    mAttackComponent->setGeometry(10, 100, 100, 80);
    mReleaseComponent->setGeometry(150, 100, 100, 80);
    mBold->setGeometry(70, 200, 55, 30);
    mItalic->setGeometry(140, 200, 55, 30);
    mFontComponent->setGeometry(5, 260, 240, 55);
    mSizeComponent->setGeometry(70, 340, 100, 55);
    mColourComponent->setGeometry(35, 440, 180, 55);
}
