#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueDisplay.h"

#include "KRX/KRXQtGUIComponents/CustomValueWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QString>
#include <QHBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace SouthValueDisplayLocal {
// -15 dB to +15 dB.
constexpr UWORD kGainLower = 0x7100;
constexpr UWORD kGainUpper = 0x8F00;
// Display style 1: the value over a bar.
constexpr auto kDisplayStyle = cValueWidgetBase::DISPLAY_STYLE_SLIDER;

// Codes between the texts measured for the widest: a text's width follows
// its pattern (the digits are equally wide), and every pattern spans far
// more codes than this.
constexpr int kMeasureStep = 16;
// Pixels kept between a number's widest text and either of its edges.
constexpr int kTextClearance = 2;

using tAdvance = cSouthValueDisplay::tAdvance;

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The text with each of its digits read as '0'.
QString Pattern(QString text)
{
    for (QChar& c : text)
        if (IsDigit(c))
            c = QLatin1Char('0');
    return text;
}

// Whether every text is exactly as wide as any other of its pattern: the ten
// digits equally wide, and no digit set closer to or further from a
// character it stands beside in the texts (a kerning pair) than '0' is.
// Every pair that decides it is measured, so that a font whose digits differ
// is measured text by text.
bool DigitsInterchangeable(const QStringList& texts, const tAdvance& advance)
{
    const qreal zero = advance(QStringLiteral("0"));
    for (char digit = '1'; digit <= '9'; ++digit)
        if (advance(QString(QLatin1Char(digit))) != zero)
            return false;
    // The characters seen before and after a digit, digits as '0'.
    QSet<QChar> before;
    QSet<QChar> after;
    for (const QString& text : texts)
        for (int k = 0; k + 1 < text.size(); ++k) {
            if (IsDigit(text[k + 1]))
                before.insert(IsDigit(text[k]) ? QLatin1Char('0') : text[k]);
            if (IsDigit(text[k]))
                after.insert(IsDigit(text[k + 1]) ? QLatin1Char('0') : text[k + 1]);
        }
    const auto sameAsZero = [&](const QString& pair, const QString& withZero) {
        return advance(pair) == advance(withZero);
    };
    const QString zeroText = QStringLiteral("0");
    for (char d = '0'; d <= '9'; ++d) {
        const QString digit = QString(QLatin1Char(d));
        for (QChar c : before)
            if (c != QLatin1Char('0') && !sameAsZero(QString(c) + digit, QString(c) + zeroText))
                return false;
        for (QChar c : after)
            if (c != QLatin1Char('0') && !sameAsZero(digit + c, zeroText + c))
                return false;
        // Two digits side by side, each pair against "00".
        if (before.contains(QLatin1Char('0')))
            for (char e = '0'; e <= '9'; ++e)
                if (!sameAsZero(digit + QLatin1Char(e), QStringLiteral("00")))
                    return false;
    }
    return true;
}

// The width of the widest value and units pair the format writes for the
// codes from `lower` to `upper`, each text rounded up as its display is.
int WidestText(const cQZCCFormat& format, UWORD lower, UWORD upper, const tAdvance& advance)
{
    QStringList values;
    QStringList units;
    for (int code = lower;; code = std::min(code + kMeasureStep, int(upper))) {
        const cValueUnitStrings texts = format.InterpretValue(UWORD(code), 1.0);
        values.append(texts.Value());
        units.append(texts.Units());
        if (code >= upper)
            break;
    }
    // Thousands of values write a few dozen patterns and a few units texts
    // ("Hz", "kHz", "dB"): each is measured once, not once per value, when
    // the font's digits are interchangeable; else each distinct text once.
    const bool byPattern = DigitsInterchangeable(values, advance);
    QHash<QString, double> valueWidths;
    QHash<QString, double> unitsWidths;
    double widest = 0;
    for (int k = 0; k < values.size(); ++k) {
        const QString key = byPattern ? Pattern(values[k]) : values[k];
        auto value = valueWidths.constFind(key);
        if (value == valueWidths.constEnd())
            value = valueWidths.insert(key, std::ceil(advance(values[k])));
        auto unit = unitsWidths.constFind(units[k]);
        if (unit == unitsWidths.constEnd())
            unit = unitsWidths.insert(units[k], std::ceil(advance(units[k])));
        widest = std::max(widest, *value + *unit);
    }
    return int(widest);
}

int WidestText(const sRepresentedData* data, const tAdvance& advance)
{
    double widest = 0;
    for (UWORD k = 0; data && !data->IsEmpty() && k < data->mCount; ++k)
        widest = std::max(widest, std::ceil(advance(data->mTexts[k])));
    return int(widest);
}

cLabeledComponent* Place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* place = new cLabeledComponent(parent);
    place->setObjectName(QString::fromLatin1(name));
    place->setGeometry(x, y, w, h);
    return place;
}
} // namespace SouthValueDisplayLocal

cSouthValueDisplay::cSouthValueDisplay(QWidget* parent) : QWidget(parent)
{
    using SouthValueDisplayLocal::Place;
    setObjectName("cSouthValueDisplay");
    resize(kWidth, kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mBasePanel = new cStyledPanel(this);
    mBasePanel->setObjectName("mBasePanel");
    layout->addWidget(mBasePanel);
    mWidthLabel = Place(mBasePanel, "mWidthLabel", 10, 10, 80, 61);
    mFreqLabel = Place(mBasePanel, "mFreqLabel", 144, 20, 91, 61);
    mGainLabel = Place(mBasePanel, "mGainLabel", 70, 60, 91, 61);
}

cCustomValueWidget* cSouthValueDisplay::MakeValue(cLabeledComponent* place, const QString& label, QSize size,
                                                  bool filled, const char* style)
{
    const sFontStyle& valueFont = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF;
    auto* value = new cCustomValueWidget(valueFont, size, SouthValueDisplayLocal::kDisplayStyle, filled, place);
    value->SetCustomStyle(QString::fromLatin1(style));
    value->setAttribute(Qt::WA_TransparentForMouseEvents);
    place->Init(label, cTouchScreenFontManager::Instance()->mLabelStyle, value, 2, LABEL_ABOVE);
    return value;
}

void cSouthValueDisplay::Init(const char* name)
{
    using namespace SouthValueDisplayLocal;
    cExternalControllerManagerBase* controllers = cFormBase::GetExternalControllerManager();
    const QByteArray base(name ? name : "");
    mBasePanel->SetStyle("SOUTH_MAIN");

    mWidthValue = MakeValue(mWidthLabel, tr("Width"), QSize(60, 30), true, "YELLOW_NO_LR");
    mWidthDriver = new cUserControlDataRepresenter(mWidthValue, (base + "_Value_Display_Width").constData(),
                                                   cProjectUIUtility::GetPEQWidthRepresentedData(), controllers,
                                                   cUserControl::LINEAR, false, nullptr);

    mFreqValue = MakeValue(mFreqLabel, tr("Freq"), QSize(80, 40), false, "GREEN_NO_LR");
    mFreqDriver = new cUserControlDriverWrapper(&FORMAT_FREQ_HZ, mFreqValue, (base + "_Value_Display_Freq").constData(),
                                                cSouthPEQBand::kFullRangeLower, cSouthPEQBand::kFullRangeUpper, false,
                                                controllers, cUserControl::LINEAR);
    mFreqValue->ConnectToValueInterpreter(mFreqDriver->GetValueInterpreter());

    mGainValue = MakeValue(mGainLabel, tr("Gain"), QSize(80, 40), false, "RED_NO_LR");
    mGainDriver = new cUserControlDriverWrapper(&FORMAT_GAIN_OFFSET_DB, mGainValue,
                                                (base + "_Value_Display_Gain").constData(), kGainLower, kGainUpper,
                                                false, controllers, cUserControl::LINEAR);
    mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
}

void cSouthValueDisplay::FitValue(cCustomValueWidget* value, cLabeledComponent* place, int textWidth)
{
    // The texts stand centred across the number, free to use its whole width.
    const int width = textWidth + 2 * SouthValueDisplayLocal::kTextClearance;
    if (width <= value->width())
        return;
    value->setFixedWidth(width);
    place->setGeometry(cUIUtility::WidenedAboutItsMiddle(place->geometry(), width, this->width()));
}

std::array<int, 3> cSouthValueDisplay::WidestTexts(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return WidestTexts([&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
}

std::array<int, 3> cSouthValueDisplay::WidestTexts(const tAdvance& advance)
{
    using namespace SouthValueDisplayLocal;
    return {WidestText(cProjectUIUtility::GetPEQWidthRepresentedData(), advance),
            WidestText(FORMAT_FREQ_HZ, cSouthPEQBand::kFullRangeLower, cSouthPEQBand::kFullRangeUpper, advance),
            WidestText(FORMAT_GAIN_OFFSET_DB, kGainLower, kGainUpper, advance)};
}

void cSouthValueDisplay::FitValuesToTheirTexts()
{
    using namespace SouthValueDisplayLocal;
    if (!mWidthValue)
        return;
    // Measuring every pattern takes milliseconds; every display of the
    // program draws in the one font, so each font is measured once.
    static QHash<QString, std::array<int, 3>> widestOfFont;
    const QFont& font = mWidthValue->GetTextDisplay()->GetFontStyle().mFont->mQFont;
    auto widest = widestOfFont.find(font.key());
    if (widest == widestOfFont.end())
        widest = widestOfFont.insert(font.key(), WidestTexts(font));
    FitValue(mWidthValue, mWidthLabel, (*widest)[0]);
    FitValue(mFreqValue, mFreqLabel, (*widest)[1]);
    FitValue(mGainValue, mGainLabel, (*widest)[2]);
}

void cSouthValueDisplay::Link(const char* selector, UBYTE band)
{
    if (!mFreqDriver)
        return;
    // The frequency's range follows the band's range, one way.
    if (cNetObject* controller = mFreqDriver->GetAudioObject())
        CreateAssignmentsUtility(selector, cSouthPEQBand::Parameter(cSouthPEQBand::kRange, band),
                                 controller->GetObjectName(), kRangeParameter, false, 0, 1);
    mWidthDriver->Link(selector, cSouthPEQBand::Parameter(cSouthPEQBand::kWidth, band), 0, true);
    mFreqDriver->Link(selector, cSouthPEQBand::Parameter(cSouthPEQBand::kFrequency, band), 0, true);
    mGainDriver->Link(selector, cSouthPEQBand::Parameter(cSouthPEQBand::kGain, band), 0, true);
}

void cSouthValueDisplay::UpdateEQType(int type)
{
    const bool shelf = type == 1 || type == 2;
    const bool pass = type == 3 || type == 4;
    mWidthLabel->setVisible(!shelf && !pass);
    mGainLabel->setVisible(!pass);
}
