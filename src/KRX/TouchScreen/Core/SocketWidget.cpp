/*
 * Draws one socket as a tile and keeps its look in step with the patch. Init binds the socket and
 * fills the stored fields through SocketAudioChanged, where the channel sets name, colour and
 * hatch first and AdjustForOtherEnd then overrides them from the far end of the patch. Later
 * signals from the socket or its channel change those fields and ask for a repaint, and paintEvent
 * draws from them. The LED is separate from the painting: it is a child widget whose driver Link
 * ties to an engine parameter, so it has to exist before Link is called.
 */
#include "KRX/TouchScreen/Core/SocketWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace SocketWidgetLocal {

// Shared by every tile, so each LED driver's net object has a name of its own.
int gDriverCounter = 0;

// The first test leans on the order of the enum: a value up to LOC_SURFACE_IO_PORT_B counts as
// surface, so an enumerator inserted before it does too.
bool IsSurfaceLocation(cSocket::eSocketLocation location)
{
    return location <= cSocket::LOC_SURFACE_IO_PORT_B || location == cSocket::LOC_SURFACE_USB;
}

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// The description, number and side texts share the tile's top line and
// bottom corners: in the 6-point face "Unassigned" ends inside a 50-pixel
// tile, where the 9-point face ran past its frame.
const sFontStyle& DescriptionStyle()
{
    return cFontManager::Instance()->mStyleWhite6;
}

} // namespace SocketWidgetLocal

const QColor cSocketWidget::kUnassignedColour(224, 224, 224, 192);
const QColor cSocketWidget::kNoChannelColour(255, 128, 0, 192);
// Half transparent, because paintEvent fills it over the hatch, which has to stay visible on a
// selected tile.
const QColor cSocketWidget::kSelectedColour(160, 160, 0, 128);
const QColor cSocketWidget::kLEDBackgroundColour(0, 0, 0, 60);

cSocketWidget::cSocketWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName("cSocketWidget");
    // Gives a tile painted before Init a frame colour. The orange is already at full brightness,
    // so lighter(150) takes the excess from its saturation: (255, 128, 0) becomes roughly (255,
    // 191, 127).
    mColour = kNoChannelColour.lighter(150);
    mDescriptionStyle = SocketWidgetLocal::DescriptionStyle();
    mNameStyle = cFontManager::Instance()->mStyleWhite12;
}

cSocketWidget::cSocketWidget(cSocket* socket, QWidget* parent) : cSocketWidget(parent)
{
    Init(socket);
}

cSocketWidget::~cSocketWidget()
{
    // The driver goes while message polling is locked out, and before the LED it drives: the LED
    // is a child of the tile and is destroyed later, by QWidget's destructor.
    if (mLEDDriver) {
        SyscallMessagesPollLock();
        delete mLEDDriver;
        mLEDDriver = nullptr;
        SyscallMessagesPollUnLock();
    }
}

void cSocketWidget::Init(cSocket* socket)
{
    mSocket = socket;
    mIsSelected = false;
    mHatched = false;
    mChannel = nullptr;
    mDescriptionStyle = SocketWidgetLocal::DescriptionStyle();
    mNameStyle = cFontManager::Instance()->mStyleWhite12;
    // A null socket is logged and ends the binding here, before any connection or LED is made.
    if (!mSocket) {
        QZ_ERROR("No socket to bind the tile to");
        return;
    }

    cImageManager* images = cImageManager::Instance();
    const bool input = mSocket->IsInput();
    // Direction picks between two pictures, so an AES output gets the male XLR. A type without a
    // case leaves the picture as it was, null on a new tile, and paintEvent then skips it.
    switch (mSocket->GetSocketType()) {
    case cSocket::SOCKET_USB: mSocketImage = input ? images->mUSBPlay : images->mUSBRecord; break;
    case cSocket::SOCKET_XLR:
    case cSocket::SOCKET_AES: mSocketImage = input ? images->mXLRFemale : images->mXLRMale; break;
    }

    // Called by hand because the signal reports later changes, not the present patch. From the
    // constructor its AudioChanged goes out before the creator can connect to the tile.
    SocketAudioChanged();
    connect(mSocket, &cSocket::SocketAudioChanged, this, &cSocketWidget::SocketAudioChanged, Qt::UniqueConnection);

    // An input without a preamp has nothing for an LED to mirror and leaves early. A USB output
    // gets no LED either; on a new tile the two calls below then return at once.
    if (mSocket->HasPreamp()) {
        CreateLED(QCoreApplication::translate("cUICommonTr", "48V"), "SocketWidget PhantomDriver %d");
    } else if (input) {
        LayoutLEDs();
        return;
    } else if (mSocket->GetSocketType() != cSocket::SOCKET_USB) {
        CreateLED(QCoreApplication::translate("cUICommonTr", "POL"), "SocketWidget POLDriver %d");
    }
    Link(0);
    LayoutLEDs();
}

// Runs once per tile: a further call keeps the present LED and driver. nameFormat is handed to
// snprintf with one int, so it must hold a single %d and no other conversion.
void cSocketWidget::CreateLED(const QString& text, const char* nameFormat)
{
    if (mLED)
        return;
    mLED = new cTextLEDWidget(this);
    mLED->setFixedSize(25, 10);
    const bool phantom = mSocket->IsInput();
    cProjectFontManager* fonts = cProjectFontManager::Instance();
    mLED->SetFontStyle(phantom ? fonts->mStyleArial8Bold_FF2020 : fonts->mStyleArial8Bold_FFFF20);
    mLED->SetText(text);
    mLED->SetBackground(kLEDBackgroundColour);
    // Dark until the engine's value arrives.
    mLED->SetLED(false);
    char name[64];
    // Phantom and polarity drivers draw on the same counter, so a first driver numbered 0 may be
    // followed by a polarity driver numbered 1.
    std::snprintf(name, sizeof(name), nameFormat, SocketWidgetLocal::gDriverCounter++);
    mLEDDriver = new cLEDWidgetDriver(mLED, name);
    mLED->show();
}

// Linking and unlinking take the same path and differ just in remove, so the socket must still
// give the same name and parameter when a link is to be undone.
void cSocketWidget::Link(UBYTE remove)
{
    if (!mSocket || !mLEDDriver)
        return;
    if (mSocket->IsInput()) {
        if (mSocket->HasPreamp())
            mLEDDriver->Link(mSocket->GetPreampName(), 0x1002, remove);
        return;
    }
    // A polarity parameter of 0 means there is nothing to link to.
    const UWORD parameter = mSocket->GetPolarityParam();
    if (mSocket->GetSocketType() == cSocket::SOCKET_USB || parameter == 0)
        return;
    // The same polarity object the socket's own switch follows: a surface
    // socket's polarity is the surface's, not the rack output of that number.
    char object[128];
    if (SocketWidgetLocal::IsSurfaceLocation(mSocket->GetLocation()))
        std::snprintf(object, sizeof(object), "%sSurface Output Socket Polarity", UnitPrefixes::Surface());
    else
        std::snprintf(object, sizeof(object), "%sOutput Socket Polarity", UnitPrefixes::StageBox());
    mLEDDriver->Link(object, parameter, remove);
}

cSocketWidget::ePairSide cSocketWidget::PairSide() const
{
    if (!mSocket || !mSocket->IsPaired())
        return PAIR_NONE;
    // The index counts from zero: index 4 is the left half of its pair and shows number 5, index 5
    // is the right half and shows number 6.
    return mSocket->GetSocketIndex() % 2 == 0 ? PAIR_LEFT : PAIR_RIGHT;
}

void cSocketWidget::LayoutLEDs()
{
    if (!mLED)
        return;
    // Mirrored for the right half: on a 50-pixel tile the LED starts at x 20 and leaves 5 pixels
    // free at the right. The place depends on width and pairing, so a change of either needs this
    // call again.
    if (PairSide() == PAIR_RIGHT)
        mLED->setGeometry(width() - 30, 30, 25, 10);
    else
        mLED->setGeometry(3, 30, 25, 10);
}

void cSocketWidget::SetIsSelected(bool selected)
{
    mIsSelected = selected;
    Update();
}

void cSocketWidget::SocketAudioChanged()
{
    if (!mSocket)
        return;
    // Drops the old channel first, so its renames no longer reach this tile and a refresh on the
    // same channel does not connect twice.
    if (mChannel) {
        disconnect(mChannel, &cChannel::ChannelNameChanged, this, &cSocketWidget::ChannelNameChanged);
        disconnect(mChannel, &cChannel::ChannelColourChanged, this, &cSocketWidget::ChannelColourChanged);
    }
    mChannel = mSocket->GetChannel();
    if (mChannel) {
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cSocketWidget::ChannelNameChanged);
        connect(mChannel, &cChannel::ChannelColourChanged, this, &cSocketWidget::ChannelColourChanged);
        mChannelName = mChannel->GetName();
        mColour = mChannel->GetQColour().lighter(150);
        mHatched = false;
    } else {
        mChannelName.clear();
        mColour = kNoChannelColour.lighter(150);
        mHatched = true;
    }
    // Comes after the channel branch because it may override colour and hatch, and before the
    // ellipsis because it writes the description afresh; the dots therefore do not pile up over
    // repeated refreshes.
    AdjustForOtherEnd();
    if (mSocket->HasMultiple())
        mDescription += " " + QCoreApplication::translate("cUIPunctuationOnlyTr", "...", "Text elide");
    // Sent once the fields are complete, so a listener that reads the tile gets the new patch.
    emit AudioChanged(this);
    Update();
}

// Needs a bound socket; the caller has checked it. An input is followed from its send point to the
// first receive point, an output from its receive point back to the send point. A point that
// matches no branch keeps what the channel step chose.
void cSocketWidget::AdjustForOtherEnd()
{
    cAudioSendReceivePointManager* points = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    if (mSocket->IsInput()) {
        cAudioSendPoint* own = mSocket->GetSendPoint();
        cAudioReceivePoint* point = own ? own->GetFirstReceivePoint() : nullptr;
        // The manager's invalid target stands for no patch and gets the same frame as a missing
        // point, but keeps its own short description. Without a manager, just a missing point
        // counts.
        if (!point || (points && point == points->GetInvalidTargetReceivePoint())) {
            mColour = kUnassignedColour;
            mHatched = false;
        } else if (point->GetAudioTarget().meType == TARGET_TALKBACK ||
                   point->GetAudioTarget().meType == TARGET_PAFL_EXTERNAL_INPUT) {
            mColour = kNoChannelColour.lighter(150);
            mHatched = false;
        } else if (point->GetParentType() == PARENT_SOCKET) {
            mHatched = false;
        }
        mDescription = point ? point->GetShortDescription() : QStringLiteral("Unassigned");
        return;
    }
    cAudioReceivePoint* own = mSocket->GetReceivePoint();
    cAudioSendPoint* point = own ? own->GetSendPoint() : nullptr;
    // For outputs the muted-channel send point plays the part of the unpatched end.
    if (!point || (points && point == points->GetMutedChannelSendPoint())) {
        mColour = kUnassignedColour;
        mHatched = false;
    } else if (point->GetAudioSource().meType == SOURCE_PAFL) {
        mColour = kNoChannelColour.lighter(150);
        mHatched = false;
    } else if (point->GetParentType() == PARENT_SOCKET) {
        mHatched = false;
    }
    mDescription = point ? point->GetShortDescription() : QStringLiteral("Unassigned");
}

void cSocketWidget::ChannelNameChanged(QString NewName, cChannel*)
{
    mChannelName = NewName;
    Update();
}

void cSocketWidget::ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel*)
{
    // Lightened by the same factor as in SocketAudioChanged, so a recolour looks the same as a
    // fresh read of the patch.
    mColour = Colour.lighter(150);
    Update();
}

void cSocketWidget::Update()
{
    cDrawingUtility::Update(this);
    // Repainted only when something it shows changed.
    update();
}

void cSocketWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Reports the selection as it was before the touch and does not change it; the owner answers
    // through SetIsSelected.
    emit Touched(this, mIsSelected);
    Update();
}

void cSocketWidget::resizeEvent(QResizeEvent*)
{
    LayoutLEDs();
}

QString cSocketWidget::NumberText() const
{
    return QString::number(mSocket ? mSocket->GetSocketIndex() + 1 : 1);
}

QString cSocketWidget::SideText() const
{
    switch (PairSide()) {
    case PAIR_LEFT: return cProjectUIUtility::GetStereoSideShortSuffix(true, true);
    case PAIR_RIGHT: return cProjectUIUtility::GetStereoSideShortSuffix(true, false);
    case PAIR_NONE: break;
    }
    return QString();
}

QRect cSocketWidget::NumberRect() const
{
    const int W = width();
    const int H = height();
    // QRect built from two corners includes both, so the box is 14 by 10 pixels. At width 50 it
    // spans x 5 to 18, or 31 to 44 in the right half of a pair.
    if (PairSide() == PAIR_RIGHT)
        return QRect(QPoint(W - 19, H - 15), QPoint(W - 6, H - 6));
    return QRect(QPoint(5, H - 15), QPoint(18, H - 6));
}

QRect cSocketWidget::SideRect() const
{
    const int W = width();
    const int H = height();
    switch (PairSide()) {
    // The side letter takes the bottom corner opposite the number, in a box 10 pixels wide.
    case PAIR_LEFT: return QRect(QPoint(W - 15, H - 15), QPoint(W - 6, H - 6));
    case PAIR_RIGHT: return QRect(QPoint(5, H - 15), QPoint(14, H - 6));
    case PAIR_NONE: break;
    }
    return QRect();
}

QPoint cSocketWidget::ImagePosition() const
{
    const int W = width();
    const int H = height();
    const int iw = mSocketImage.width();
    const int ih = mSocketImage.height();
    switch (PairSide()) {
    // Each half of a pair shows half of one connector across the seam. With a 30-pixel picture and
    // 50-pixel tiles the left tile draws at x 35 and the right at x -15, and the widget edges cut
    // off the rest.
    case PAIR_LEFT: return QPoint(W - iw / 2, H - 15 - ih);
    case PAIR_RIGHT: return QPoint(-iw / 2, H - 15 - ih);
    case PAIR_NONE: break;
    }
    return QPoint((W - iw) / 2, H - 10 - ih);
}

void cSocketWidget::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    const double s = SocketWidgetLocal::Scale();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);

    QPainterPath outline;
    // The 2-pixel pen lies half on each side of this path: at scale 1 and width 50 the path runs
    // from x 1 to 48 and the ink from 0 to 49.
    outline.addRoundedRect(QRectF(s, s, (W - 1) - 2 * s, H - 2 * s), 3, 3);
    if (mHatched) {
        const QImage& hatch = cImageManager::Instance()->mTextureImages->mRedConstructionLines;
        // The clip keeps the hatch inside the rounded corners and is lifted again before the frame
        // is drawn.
        painter.setClipPath(outline);
        painter.drawImage(QPoint(W / 2 - hatch.width() / 2, H / 2 - hatch.height() / 2), hatch);
        painter.setClipping(false);
    }
    if (mIsSelected)
        painter.fillPath(outline, kSelectedColour);
    painter.setPen(QPen(mColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(outline);

    // A style without a font or colour leaves the painter's last one in force, which for the first
    // text is the frame's pen.
    auto text = [&painter](const sFontStyle& style, const QRect& rect, int flags, const QString& words) {
        if (style.mFont)
            painter.setFont(style.mFont->mQFont);
        if (style.mColour)
            painter.setPen(*style.mColour);
        painter.drawText(rect, flags, words);
    };
    text(mDescriptionStyle, QRect(QPoint(3, 2), QPoint(W + 1, 16)), Qt::AlignLeft | Qt::AlignTop, mDescription);
    text(mNameStyle, QRect(QPoint(0, 13), QPoint(W - 2, 45)), Qt::AlignHCenter | Qt::AlignTop, mChannelName);

    if (!mSocketImage.isNull())
        painter.drawImage(ImagePosition(), mSocketImage);
    // Drawn after the picture, which in an unpaired tile can reach down into the number's box.
    text(mDescriptionStyle, NumberRect(), Qt::AlignCenter, NumberText());
    if (PairSide() != PAIR_NONE)
        text(mDescriptionStyle, SideRect(), Qt::AlignCenter, SideText());
}
