/*
 * Draws one mix as a pressable tile with a colour, an LED, a type text and a name, and drives a
 * hidden switch with it. A press on the highlight emits StateChanged, which sets the switch; the
 * switch's own signal then changes highlight, LED and fonts, so the look follows the switch and
 * not the finger. The switch driver is attached to that same hidden switch. A main channel can
 * take a detour before switching on: the tile asks by signal and waits for the confirm slot. Name
 * and colour follow the channel's signals.
 */
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Highlights/HighlightWidget.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Common/Qt/DebugTrace.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {
double AssignScale()
{
    return cScreenScaling::GetScalingFactor();
}
// Cuts towards zero, where the border widths are rounded up instead so that a thin line does not
// vanish at small factors.
int AssignTrunc(double value)
{
    return static_cast<int>(std::trunc(value * AssignScale()));
}
const QColor kLEDOff(50, 50, 50, 255);
const QColor kLEDOn(0, 255, 0, 255);
// The LED's rounded corners (the colored widget's flags).
constexpr int kLEDCornerFlags = 7;
} // namespace

// The children are created from back to front: the highlight fills the tile and takes the presses,
// and the LED and texts are put over it. Channel may be null, which gives a grey tile without
// text.
cChannelStripAssignWidget::cChannelStripAssignWidget(QSize Size, cChannel* Channel, Qt::Orientation NameOrientation,
                                                     QWidget* Parent)
    : QWidget(Parent), mChannel(Channel), mNameOrientation(NameOrientation)
{
    setFixedSize(Size);
    mSwitch = new cSwitchWidget(this);
    // Never drawn; it holds the on-off state between the tile and the switch driver.
    mSwitch->hide();
    if (mChannel) {
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cChannelStripAssignWidget::ChannelNameChanged);
        connect(mChannel, &cChannel::ChannelColourChanged, this, &cChannelStripAssignWidget::ChannelColourChanged);
    }

    mHighlight = new cHighlightWidget(this, QString(), QString(), QColor(70, 70, 70, 255), true, false);
    mHighlight->setGeometry(rect());
    mHighlight->SetBorderVisible(true);
    mHighlight->SetBorderLineWidth(static_cast<int>(std::ceil(2 * AssignScale())));
    ApplyColour(mChannel ? mChannel->GetQColour() : QColor(70, 70, 70));
    mHighlight->SetMouseReportingEnabled(true);

    mLED = new cColouredWidget(this, kLEDOff);
    // Centred: on a tile 80 wide at factor 1 the LED starts at x = 30 and is 20 wide.
    mLED->setGeometry(static_cast<int>(std::trunc((width() - 20 * AssignScale()) / 2)), AssignTrunc(6),
                      AssignTrunc(20), AssignTrunc(10));
    mLED->SetRoundedCornerFlags(kLEDCornerFlags);
    const int radius = static_cast<int>(3 * AssignScale());
    mLED->SetCornerRadius(radius, radius);
    // The LED lies over the highlight, so without this a press on it would not reach the tile. The
    // two texts are treated likewise.
    mLED->setAttribute(Qt::WA_TransparentForMouseEvents);

    UpdateChannelText();
    connect(mHighlight, &cHighlightWidget::Pressed, this, &cChannelStripAssignWidget::Pressed);
    connect(this, &cChannelStripAssignWidget::StateChanged, mSwitch, &cSwitchWidget::SetState);
    connect(mSwitch, &cSwitchWidget::StateChangedSignal, this, &cChannelStripAssignWidget::SwitchStateChanged);
}

bool cChannelStripAssignWidget::IsMain() const
{
    return mChannel && mChannel->GetChannelStripKey().mType == eMainChannelStrip;
}

bool cChannelStripAssignWidget::IsLit() const
{
    return mHighlight->IsHighlighted();
}

// The plain look uses the colour at alpha 102 of 255, which is 40 percent. When highlighted, the
// border turns opaque, and red for a main channel whatever its own colour is.
void cChannelStripAssignWidget::ApplyColour(QColor Colour)
{
    QColor translucent = Colour;
    translucent.setAlpha(102);
    mHighlight->SetHighlightColour(translucent);
    mHighlight->SetBorderColour(translucent);
    mHighlight->SetBorderHighlightColour(IsMain() ? QColor(255, 0, 0, 255) : Colour);
    mHighlight->update();
}

// Depends on mSelected, so it is called both when the state changes and after the texts are laid
// out again.
void cChannelStripAssignWidget::ApplyFonts()
{
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    if (mTypeText)
        mTypeText->SetFontStyle(mSelected ? fonts->mListStyle : fonts->mLabelStyle);
    if (mNameText)
        mNameText->SetFontStyle(mSelected ? fonts->mListStyle : fonts->mListPopupStyle);
}

// Creates the two texts on the first call and reuses them later, so it can run on each name
// change. Both are emptied first, which is how a tile without a channel stays blank.
void cChannelStripAssignWidget::UpdateChannelText()
{
    if (!mTypeText) {
        mTypeText = new cTextDisplay(this);
        mTypeText->setAttribute(Qt::WA_TransparentForMouseEvents);
        mTypeText->SetAlignment(Qt::AlignCenter);
        mNameText = new cTextDisplay(this);
        mNameText->setAttribute(Qt::WA_TransparentForMouseEvents);
        mNameText->SetAlignment(Qt::AlignCenter);
    }
    mTypeText->SetText(QString());
    mNameText->SetText(QString());
    if (!mChannel)
        return;
    const double s = AssignScale();
    QString type;
    // A vertical tile has no room for the type name and shows just the number, with "St " before
    // it for a stereo channel.
    if (mNameOrientation == Qt::Vertical)
        type = (mChannel->IsStereo() ? QString("St ") : QString()) + mChannel->GetChannelNumberString();
    else if (IsMain())
        type = cProjectUIUtility::GetMainChannelTypeDescription(mChannel->GetChannelStripKey().mNumber);
    else
        type = QString::fromLatin1(mChannel->GetChannelTypeShortName()) + " " + mChannel->GetChannelNumberString();
    mTypeText->SetText(type);
    // The label font is two pixels larger than the factor alone makes it, so
    // at 0.70 "Main (LR)" was wider than 60 s and wrapped onto two clipped
    // lines over the LED. A wider type takes what its line needs, up to the
    // width the name has inside the border.
    const int border = 2 * static_cast<int>(std::ceil(2 * s));
    const int line = QFontMetrics(cTouchScreenFontManager::Instance()->mLabelStyle.mFont->mQFont).horizontalAdvance(type);
    // At factor 1 on a tile 80 wide the border takes 4: a line of 30 gets the minimum of 60, one
    // of 70 gets 70, and one of 90 is held to 76.
    const int typeWidth = std::min(width(), std::max(static_cast<int>(60 * s), std::min(line, width() - border)));
    const int typeHeight = std::min(height(), static_cast<int>(25 * s));
    const int typeTop = AssignTrunc(14);
    mTypeText->setGeometry((width() - typeWidth) / 2, typeTop, typeWidth, typeHeight);

    mNameText->SetText(mChannel->GetName());
    mNameText->SetCornerRadius(static_cast<int>(3 * s));
    const int below = height() - (typeTop + typeHeight);
    // What is left under the type text less a small gap, and not below zero on a very low tile.
    int nameHeight = std::max(0, below - static_cast<int>(5 * s));
    int nameWidth;
    if (mNameOrientation == Qt::Horizontal) {
        nameWidth = width() - 2 * static_cast<int>(std::ceil(2 * s));
        // A horizontal name is one line at the bottom: on a tile 80 high at factor 1 it is 20 high
        // and starts at y = 54. A vertical name keeps all the height left and is narrow instead.
        nameHeight = std::min(nameHeight, static_cast<int>(20 * s));
    } else {
        nameWidth = std::min(width(), static_cast<int>(20 * s));
        mNameText->SetTextOrientation(Qt::Vertical);
    }
    const int bottom = height() - static_cast<int>(6 * s);
    mNameText->setGeometry((width() - nameWidth) / 2, bottom - nameHeight, nameWidth, nameHeight);
    ApplyFonts();
    mTypeText->raise();
    mNameText->raise();
}

// The question is asked just for switching a main on; switching it off, or pressing another type,
// toggles at once. While the answer is pending the switch is not touched, so the tile stays dark.
void cChannelStripAssignWidget::Pressed()
{
    if (IsMain() && mWarningForMains && !IsLit()) {
        // The page asks first; MainsChannelSelectedConfirmSlot carries the answer.
        mAwaitingMainsConfirmation = true;
        emit MainsChannelSelectedSignal();
        return;
    }
    emit StateChanged(IsLit() ? 0 : 1);
}

// The answer reaches all main tiles of the container, so the waiting flag singles out the one that
// asked. A State of 0 means no. The flag is dropped either way, and a stray later answer has no
// effect.
void cChannelStripAssignWidget::MainsChannelSelectedConfirmSlot(UBYTE State)
{
    if (State != 0 && mWarningForMains && mAwaitingMainsConfirmation)
        emit StateChanged(State);
    mAwaitingMainsConfirmation = false;
}

// The single place where the on-off look changes. mSelected is set before ApplyFonts, which reads
// it.
void cChannelStripAssignWidget::SwitchStateChanged(UBYTE State)
{
    mSelected = State != 0;
    mHighlight->Highlight(mSelected);
    mLED->SetColour(mSelected ? kLEDOn : kLEDOff);
    ApplyFonts();
}

void cChannelStripAssignWidget::ChannelNameChanged(QString, cChannel* Channel)
{
    if (Channel == mChannel)
        UpdateChannelText();
}

// Uses the QColor and ignores the backlight value; a signal for a different channel is passed
// over.
void cChannelStripAssignWidget::ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel* Channel)
{
    if (Channel == mChannel)
        ApplyColour(Colour);
}

// To be called once, before GetSwitchDriver is used for linking. A second call logs an error and
// keeps the first driver with its name.
void cChannelStripAssignWidget::CreateSwitchDriver(const char* Name)
{
    if (mSwitchDriver) {
        QZ_ERROR("SwitchWidgetDriver already exists!");
        return;
    }
    mSwitchDriver = new cSwitchControlDriverWrapper(mSwitch, Name);
}
