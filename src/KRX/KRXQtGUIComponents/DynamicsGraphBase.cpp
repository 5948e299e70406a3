/*
 * Holds what the dynamics graphs have in common, in two classes. The widget base keeps style, pens
 * and scale font, and turns changes into either a rebuild through the subclass's
 * UpdateGraphicsProperties or a dirty flag with a repaint. The driver base converts between
 * message words and dB, and sends the user's values to other net objects.
 */
#include "KRX/KRXQtGUIComponents/DynamicsGraphBase.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/DynamicsGraphStyle.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QEvent>

cDynamicsGraphBase::cDynamicsGraphBase(QWidget* parent) : QWidget(parent)
{
    mFontStyle = DynamicsGraphStyle::ScaleFontStyle();
}

double cDynamicsGraphBase::Scale() { return cScreenScaling::GetScalingFactor(); }

void cDynamicsGraphBase::BuildPens() { DynamicsGraphStyle::BuildPens(mStyle, mActivePen, mBypassPen); }

void cDynamicsGraphBase::SetStyle(QString style)
{
    mStyle = style;
    // The pens come first, so that the rebuild that follows finds those of the new style.
    BuildPens();
    UpdateGraphicsProperties();
}

void cDynamicsGraphBase::SetDrawScale(bool draw)
{
    if (draw == mDrawScale)
        return;
    mDrawScale = draw;
    UpdateGraphicsProperties();
}

void cDynamicsGraphBase::SetFontStyle(sFontStyle style)
{
    // While the graph is disabled the new font is just stored; changeEvent marks the graph dirty
    // once it is enabled.
    mFontStyle = style;
    if (mDrawScale && isEnabled())
        MarkDirtyAndUpdate();
}

void cDynamicsGraphBase::UpdateScale()
{
    if (mDrawScale && isEnabled())
        MarkDirtyAndUpdate();
}

void cDynamicsGraphBase::MarkDirtyAndUpdate()
{
    mGraphicsDirty = true;
    DynamicsGraphStyle::RequestRepaint(this);
}

void cDynamicsGraphBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        MarkDirtyAndUpdate();
}

cDynamicsGraphDriverBase::cDynamicsGraphDriverBase(const char* name, UWORD parameters, QWidget* widget)
    : cNetObject(name, parameters, true, false)
{
    widget->setObjectName(name);
}

cDynamicsGraphDriverBase::~cDynamicsGraphDriverBase() { Unregister(); }

bool cDynamicsGraphDriverBase::ReadGainDB(const cQZNetMessage& message, float& dB) const
{
    // Gains count 1/256 dB, so -4608 reads as -18 dB; dB is left untouched when the message is too
    // short.
    if (!message.RequireLength(2, GetObjectName()))
        return false;
    dB = float(UWORDToGain(message.GetDataBufferUWORD(0))) / 256.0f;
    return true;
}

bool cDynamicsGraphDriverBase::ReadBypass(const cQZNetMessage& message, bool& bypass) const
{
    if (!message.RequireLength(1, GetObjectName()))
        return false;
    // The byte tells that the unit is in, the graph wants to know whether it is out, hence the
    // negation.
    bypass = !UBYTEToBool(message.GetDataBufferUBYTE(0));
    return true;
}

void cDynamicsGraphDriverBase::SendWord(UWORD method, UWORD value)
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mSystemMessage);
}

// The cast cuts toward zero: -3.3 dB is -844.8 steps and is sent as -844.
void cDynamicsGraphDriverBase::SendGainDB(UWORD method, float dB) { SendWord(method, GainToUWORD(GAIN(int(dB * 256.0f)))); }
