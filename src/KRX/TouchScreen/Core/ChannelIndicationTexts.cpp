/*
 * Builds the type text and sizes and styles the underlays, keeping no state of its own.
 */
#include "KRX/TouchScreen/Core/ChannelIndicationTexts.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

namespace ChannelIndicationTexts {

// The channel must not be null. The number is passed in so that a caller can use one a signal has
// just delivered.
QString TypeText(const cChannel* channel, const QString& numberString)
{
    //: %1:Channel type, %2:Channel number
    return QCoreApplication::translate("cChannelIndicationToolbarWidget", "%1 %2")
        .arg(cProjectUIUtility::GetChannelTypeShortName(channel->GetChannelStripKey().mType, true), numberString);
}

int UnderlayWidth(const QString& text, const sFontStyle& style, double scale)
{
    // A style without a font is measured in the default font.
    const QFontMetrics metrics(style.mFont ? style.mFont->mQFont : QFont());
    const double measured = metrics.horizontalAdvance(text) + 4 * scale;
    // At scale 1 the floor is int(73.92) = 73, while a 100 pixel text gives 104. There is no upper
    // limit.
    return int(std::max(measured, 112 * scale * 0.66));
}

void StyleUnderlay(cColouredWidget* underlay, int radius)
{
    underlay->SetColour(QColor(0, 0, 0, 64));
    underlay->SetRoundedCornerFlags(15);
    underlay->SetCornerRadius(radius, radius);
    // Lets presses through to the widgets beneath.
    underlay->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace ChannelIndicationTexts
