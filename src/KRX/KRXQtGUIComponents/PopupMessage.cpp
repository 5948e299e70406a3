/*
 * Builds a message box from a title, message lines, buttons and an optional progress bar, and
 * shows it in a layer of its parent. Init measures the texts and buttons, derives the size from
 * them and only then places the children, so the layout is settled in the constructor. Display and
 * Close put the box into the local or global layer and take it out again. A released button goes
 * through Report, which emits PopupResult and then closes the box if it is self-closing. The panel
 * behind it is fetched at the first paint.
 */
#include "KRX/KRXQtGUIComponents/PopupMessage.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProgressBar.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The text's advance rounded up: on a screen scaled to a fraction the rounded
// advance can fall short of the drawn text, which then wraps out of its line.
int PopupTextWidth(const sFontStyle& style, const QString& text)
{
    return int(std::ceil(QFontMetricsF(style.mFont->mQFont).horizontalAdvance(text)));
}

// The room a centred label needs for its text: the advance, and on each side
// as much as a letter at either end reaches past it ("w", "S"). Without it
// the painter wraps the last word onto a second line, which the label's
// height cuts ("Storing Show" read as the halves of two lines).
int PopupLabelWidth(const sFontStyle& style, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(style.mFont->mQFont);
    // A bearing is negative where a letter reaches past its advance, hence the minus signs; the
    // 0.0 ignores letters that stay inside. The larger overhang is added on both sides to keep the
    // text centred: an advance of 80.3 with bearings of -0.4 and -1.2 gives 82.7, rounded up to
    // 83.
    const double overhang = std::max({0.0, -metrics.leftBearing(text.front()), -metrics.rightBearing(text.back())});
    return int(std::ceil(metrics.horizontalAdvance(text) + 2 * overhang));
}
} // namespace

// The cast gives null if the layered parent is not a widget as well. The box then has no parent
// widget, and without a resultReceiver no one is connected to its result.
cPopupMessage::cPopupMessage(cLayeredParent* parent, QString title, QString message, const tPopupButtons& buttons,
                             eMessageIcon icon, bool useLocalLayer, bool blocking, QWidget* resultReceiver,
                             bool withProgressBar)
    : QWidget(dynamic_cast<QWidget*>(parent)), mLayeredParent(parent), mUseLocalLayer(useLocalLayer),
      mBlocking(blocking)
{
    setObjectName(QString("cPopupMessage - %1 - %2")
                      .arg(title, resultReceiver ? resultReceiver->objectName() : QString("NULL")));
    hide();
    const double s = cScreenScaling::GetScalingFactor();
    // Set before Init, which ends by centring the box on these dimensions.
    mScreenWidth = useLocalLayer ? int(790 * s) : int(1024 * s);
    mScreenHeight = useLocalLayer ? int(600 * s) : int(768 * s);
    Init(title, message, buttons, icon, withProgressBar);
    // A message with buttons closes itself once a result is reported, and needs a receiver for
    // that result. One without buttons is connected to nobody here.
    if (CountButtons(buttons) > 0) {
        mSelfClosing = true;
        QObject* receiver = resultReceiver ? static_cast<QObject*>(resultReceiver) : parentWidget();
        // The slot is looked up by its signature at run time, so a receiver needs no common base
        // class. If it lacks the slot, Qt prints a warning and the result goes nowhere, without a
        // compile error.
        if (receiver)
            connect(this, SIGNAL(PopupResult(cPopupMessage*, eMessageResult)), receiver,
                    SLOT(PopupResult(cPopupMessage*, eMessageResult)));
    }
}

QString cPopupMessage::IconKey(eMessageIcon icon)
{
    switch (icon) {
    case MESSAGE_ICON_WARNING:
        return "WARNING";
    case MESSAGE_ICON_INFORMATION:
        return "INFORMATION";
    case MESSAGE_ICON_QUESTION:
        return "QUESTION";
    case MESSAGE_ICON_ERROR:
        return "ERROR";
    case MESSAGE_ICON_POWER:
        return "POWER";
    }
    // Reached for a value outside the cases above. The null key gives a null pixmap, which Init
    // and paintEvent take as no icon.
    return QString();
}

QPixmap cPopupMessage::GetIconPixmap(eMessageIcon icon)
{
    const QString key = IconKey(icon);
    if (key.isEmpty())
        return QPixmap();
    const int side = int(44 * cScreenScaling::GetScalingFactor());
    return cGraphicsFactory::Instance()->GetIcon(QSize(side, side), key);
}

// Picks the first width with enough room for the text. At scaling factor 1, a minimum of 90 fails
// the test against 80 and passes the one against 106, giving 110; from 136 on, the result is 180
// however long the text is.
QSize cPopupMessage::GetButtonSize(int minimumWidth) const
{
    const double s = cScreenScaling::GetScalingFactor();
    double width = 180 * s;
    if (80 * s > minimumWidth)
        width = 84 * s;
    else if (106 * s > minimumWidth)
        width = 110 * s;
    else if (136 * s > minimumWidth)
        width = 140 * s;
    return QSize(int(width), int(30 * s));
}

void cPopupMessage::Init(const QString& title, const QString& message, const tPopupButtons& buttons,
                         eMessageIcon icon, bool withProgressBar)
{
    const double s = cScreenScaling::GetScalingFactor();
    const cFontManager* fonts = cFontManager::Instance();
    const sFontStyle& titleStyle = fonts->mStyleWhite14Bold;
    const sFontStyle& lineStyle = fonts->mStyleWhite12;

    mTitle = new cTextDisplay(title, titleStyle, this);
    mTitle->setObjectName("Title Label");
    const int titleWidth = PopupTextWidth(titleStyle, title);
    mTitle->setGeometry(int(8 * s), int(8 * s), PopupLabelWidth(titleStyle, title), int(24 * s));

    // A margin of 8 on both sides of the title; the icon adds its own width and the 20 that
    // PlaceIcon keeps free at the right edge.
    int width = int(titleWidth + 16 * s);
    const QPixmap iconPixmap = GetIconPixmap(icon);
    if (!iconPixmap.isNull())
        width = int(width + 20 * s + iconPixmap.width());

    // Splitting an empty message still yields one empty line, so there is at least one label and n
    // below is never 0.
    const QStringList lines = message.split("\n");
    QList<int> lineWidths;
    for (int i = 0; i < lines.size(); ++i) {
        auto* line = new cTextDisplay(lines[i], lineStyle, this);
        line->setObjectName(QString("Message Label Line %1").arg(i + 1));
        mMessageLines.append(line);
        lineWidths.append(PopupTextWidth(lineStyle, lines[i]));
        width = std::max(width, int(lineWidths.last() + 20 * s));
    }

    int rowWidth = int(10 * s);
    int buttonsTotal = 0;
    const int buttonCount = CountButtons(buttons);
    for (int i = 0; i < buttonCount; ++i) {
        const sButtonDetail& detail = buttons[std::size_t(i)];
        auto* button = new cSwitchWidget(this);
        button->setObjectName(detail.text + " Button");
        button->setFixedSize(GetButtonSize(detail.width));
        ApplySwitchStyleByName(button, detail.switchStyle);
        button->SetLabelText(detail.text);
        ConnectSwitchWidget(button, detail.result);
        mButtons.append(button);
        // Counts a space of 10 before each button and one at the end: two buttons of 110 need 10 +
        // 120 + 120 = 250 at factor 1.
        rowWidth += int(10 * s) + button->width();
        buttonsTotal += button->width();
    }
    width = std::max(width, rowWidth);

    if (width < 300 * s)
        width = int(300 * s);
    // Width and height are made even so that halving them for the centring below loses no pixel.
    if (width % 2)
        ++width;

    const int lineHeight = int(24 * s);
    const int n = lines.size();
    // At factor 1 up to four lines of 24 fit the standard height of 200. Five lines need 120 and
    // give a height of 220.
    int height = (100 * s >= n * lineHeight) ? int(200 * s) : int(n * lineHeight + 100 * s);
    if (height % 2)
        ++height;

    // Centres the block of lines vertically; an odd count has its middle line astride the centre.
    // Three lines in a height of 200 start at 100 - 12 - 24 = 64 and end at 136.
    const int firstTop = (n % 2 == 0) ? height / 2 - (n / 2) * lineHeight
                                      : height / 2 - lineHeight / 2 - ((n - 1) / 2) * lineHeight;
    for (int i = 0; i < n; ++i) {
        const int labelWidth = PopupLabelWidth(lineStyle, lines[i]);
        mMessageLines[i]->setGeometry(width / 2 - labelWidth / 2, firstTop + i * lineHeight, labelWidth, lineHeight);
    }

    if (buttonCount > 0) {
        // The same gap goes before, between and after the buttons: two of 110 in a width of 300
        // leave 80 / 3 = 26, so they start at 26 and 162. As the width is at least rowWidth, the
        // gap does not shrink below about 10 scaled pixels.
        const int gap = (width - buttonsTotal) / (buttonCount + 1);
        int left = gap;
        const int top = int(height - int(30 * s) - 10 * s);
        for (cSwitchWidget* button : qAsConst(mButtons)) {
            button->move(left, top);
            left += button->width() + gap;
        }
    }

    if (withProgressBar) {
        mProgressBar = new cProgressBar(this, 1);
        // The bar starts 40 scaled pixels above the bottom, the same height at which a row of
        // buttons starts.
        mProgressBar->setGeometry(int(20 * s), int(height - 40 * s), int(width - 40 * s), int(20 * s));
    }

    // SetScreenDimensions and PlaceIcon read these two members, so they must be set first.
    mWidth = width;
    mHeight = height;
    resize(width, height);
    SetScreenDimensions(mScreenWidth, mScreenHeight);
    PlaceIcon(iconPixmap);
}

// The result is bound to the button by choosing one of four slots. A button whose result is none
// of these stays unconnected.
void cPopupMessage::ConnectSwitchWidget(cSwitchWidget* button, eMessageResult result)
{
    switch (result) {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportPositiveAction);
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNegativeAction);
        break;
    case MESSAGE_RESULT_NO_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNoAction);
        break;
    case MESSAGE_RESULT_CUSTOM_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportCustomAction);
        break;
    }
}

void cPopupMessage::PlaceIcon(const QPixmap& icon)
{
    // The panel is asked for at the first paint (see GetBackground): pages
    // make their messages up front and most are never shown, yet each size
    // asked for was a painted panel kept in the factory, 1.5 MB at start.
    const double s = cScreenScaling::GetScalingFactor();
    mIcon = icon;
    // Right-aligned: with a width of 300 and an icon of 44, it starts at 300 - 44 - 20 = 236 at
    // factor 1.
    mIconPosition = QPoint(int(mWidth - icon.width() - 20 * s), int(10 * s));
}

const QPixmap& cPopupMessage::GetBackground() const
{
    // The panel stays the factory's copy, shared by every message of this
    // size; the icon is drawn over it at each paint. Drawing the icon into
    // it made a picture per message, some forty megabytes for the messages
    // the pages make up front and rarely show.
    if (!mBackgroundAsked) {
        // A separate flag, not a test for a null pixmap, so that a panel that came back null is
        // not asked for again at each paint.
        mBackgroundAsked = true;
        mBackgroundPixmap = cGraphicsFactory::Instance()->GetPanel(QSize(mWidth, mHeight), "DEFAULT");
    }
    return mBackgroundPixmap;
}

// Centres the box: 300 by 200 on 1024 by 768 gives the corner 362, 284. This only changes
// mLocation, which the next Display uses; a box already shown is not moved from here.
void cPopupMessage::SetScreenDimensions(int width, int height)
{
    mScreenWidth = width;
    mScreenHeight = height;
    mLocation = QRect((width - mWidth) / 2, (height - mHeight) / 2, mWidth, mHeight);
}

// Close chooses the layer by the same flag, so mUseLocalLayer must not change while the box is
// shown.
void cPopupMessage::Display()
{
    if (mUseLocalLayer)
        mLayeredParent->AddToLocalLayer(this, mLocation, static_cast<eUILayer>(kPopupLayer), mBlocking);
    else
        mLayeredParent->AddToGlobalLayer(this, mLocation, static_cast<eUILayer>(kPopupLayer), mBlocking);
    mDisplaying = true;
}

void cPopupMessage::Close()
{
    if (mUseLocalLayer)
        mLayeredParent->RemoveFromLocalLayer(this);
    else
        mLayeredParent->RemoveFromGlobalLayer(this);
    mDisplaying = false;
}

void cPopupMessage::Report(eMessageResult result)
{
    // Directly connected receivers run here, before the box leaves its layer. They must not delete
    // it in their slot, because mSelfClosing is read afterwards.
    emit PopupResult(this, result);
    if (mSelfClosing)
        Close();
}

void cPopupMessage::ReportPositiveAction() { Report(MESSAGE_RESULT_POSITIVE_ACTION); }
void cPopupMessage::ReportNegativeAction() { Report(MESSAGE_RESULT_NEGATIVE_ACTION); }
void cPopupMessage::ReportNoAction() { Report(MESSAGE_RESULT_NO_ACTION); }
void cPopupMessage::ReportCustomAction() { Report(MESSAGE_RESULT_CUSTOM_ACTION); }

// A point outside the box counts as the answer "no action", if the message allows it. Pos must be
// in the same coordinates as mLocation.
void cPopupMessage::ExternalCloseRequest(QPoint Pos)
{
    if (!mExternalCloseAllowed || mLocation.contains(Pos))
        return;
    Report(MESSAGE_RESULT_NO_ACTION);
}

void cPopupMessage::UpdateProgress(UBYTE Progress)
{
    // Without a progress bar the value is dropped.
    if (mProgressBar)
        mProgressBar->setValue(Progress);
}

void cPopupMessage::paintEvent(QPaintEvent*)
{
    const QPixmap& background = GetBackground();
    // Without a panel the icon is not drawn either.
    if (background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
    if (!mIcon.isNull()) {
        cDrawingUtility::SetHighQuality(painter);
        painter.drawPixmap(mIconPosition, mIcon);
    }
}
