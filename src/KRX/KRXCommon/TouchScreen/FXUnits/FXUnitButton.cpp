/*
 * Paints a unit's tile, keeps its texts and meters in step with the unit, and passes touches to
 * the owner. The constructor fills the texts, links the meters and connects the unit's signals;
 * after that, changes arrive through those signals. Patch changes all lead to one slot that reads
 * the whole state again and decides which meters show, while a type change swaps the logo. The
 * selected state does not change on a touch: the owner hears of the touch, and the tile lights
 * only when it is told to.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUnitButton.h"

#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdio>

namespace FXUnitButtonLocal {
// Sources of a unit used as a send effect: sockets, a direct output, a bus
// output, another FX unit, an FX send.
bool IsSendSource(int type)
{
    return type == 0 || (type >= 2 && type <= 4) || type == 7 || (type >= 12 && type <= 18) || type == 28 ||
           type == 29;
}

// Targets through which output 1 returns into a channel.
bool ReturnsIntoChannel(int type) { return type == 8 || type == 11 || (type >= 22 && type <= 31); }

// The scaled size is truncated to whole pixels, so a 25 pixel width at a factor of 0.5 gives 12. A
// null pixmap gives 0 x 0, which lets the paint code use the width as an offset without a further
// test.
QSize ScaledSize(const QPixmap& pixmap)
{
    const double s = cScreenScaling::GetScalingFactor();
    return pixmap.isNull() ? QSize(0, 0) : QSize(int(pixmap.width() * s), int(pixmap.height() * s));
}
} // namespace FXUnitButtonLocal

// The unit is read at once, so it must not be null; the owner may be, and a touch then does
// nothing.
cFXUnitButton::cFXUnitButton(cFXUnitParent* owner, cFXUnit* unit, QWidget* parent)
    : QWidget(parent), mOwner(owner), mUnit(unit), mFXUnitType(unit->GetEFXUnitType())
{
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(92 * s), int(78 * s));
    // Without the image store the pixmaps stay null, and painting leaves them out while texts and
    // meters work as usual.
    if (cFXImages* images = cFXScreenKit::Images()) {
        mNumberOff = QPixmap::fromImage(images->GetFXUnitLabelNumberOff());
        mNumberOn = QPixmap::fromImage(images->GetFXUnitLabelNumberOn());
    }
    const cFontManager* fonts = cFontManager::Instance();
    // Unit numbers count from 0 inside and from 1 on the screen, so unit 0 shows "1".
    mNumber = new cTextDisplay(QString::number(unit->GetFXUnitNumber() + 1), fonts->mStyleBlack16, this);
    mNumber->setGeometry(cScreenScaling::GetScaledGeometry(1, 0, 24, 45));
    mInputName = new cTextDisplay(unit->GetFirstReceivePointName(), fonts->mStyleWhite8DemiBold, this);
    mInputName->setGeometry(cScreenScaling::GetScaledGeometry(0, 49, 90, 12));
    mProgramName = new cTextDisplay(unit->GetProgramName(), fonts->mStyleWhite8DemiBold, this);
    mProgramName->setGeometry(cScreenScaling::GetScaledGeometry(0, 62, 90, 12));
    // Later name changes go straight from the unit to the text displays, not through the setters
    // of this class.
    connect(unit, &cFXUnit::FirstReceivePointNameChanged, mInputName, &cTextDisplay::TextChanged);
    connect(unit, &cFXUnit::ProgramNameChanged, mProgramName, &cTextDisplay::TextChanged);

    // The table holds references to the member pointers, so the loop below fills the members
    // themselves and not copies of them.
    const struct {
        cMeterWidget*& meter;
        cMeterWidgetDriverWrapper*& driver;
        int x;
        const char* side;
        eMeterType type;
    } meters[] = {{mLeftMeter, mLeftDriver, 81, "Left", kLeftMeter}, {mRightMeter, mRightDriver, 86, "Right", kRightMeter}};
    for (const auto& m : meters) {
        m.meter = new cMeterWidget(this);
        m.meter->setGeometry(cScreenScaling::GetScaledGeometry(m.x, 0, 6, 45));
        m.meter->Init(-12288, 0, cMeterWidget::eMeterStyleDefaultNoBallistics, nullptr, 4608);
        m.meter->DisableOverlay(true);
        char name[cFXUnit::kNetObjectNameLength];
        // The driver's name has the number counted from 1, the meter's parameter point the number
        // from 0: unit 0 gives "FX Unit 01 Button Meter Left" but asks for the point of unit 0.
        // The side in the name keeps the two drivers of a unit apart.
        std::snprintf(name, sizeof(name), "FX Unit %02d Button Meter %s", unit->GetFXUnitNumber() + 1, m.side);
        m.driver = new cMeterWidgetDriverWrapper(m.meter, name);
        m.driver->Link("Metering Repeater", cMeteringUtility::GetParamPoint(m.type, unit->GetFXUnitNumber()), 0);
    }

    // Whatever can change the choice of meters is connected to the same slot. These connections
    // come after the loop because the slot uses both meters without a null test.
    connect(unit, QOverload<cFXUnit*>::of(&cFXUnit::ReceivePointUpdated), this, &cFXUnitButton::ShowHideMeters);
    connect(unit, QOverload<cFXUnit*>::of(&cFXUnit::SendPointUpdated), this, &cFXUnitButton::ShowHideMeters);
    connect(unit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXUnitButton::ShowHideMeters);
    connect(unit, &cFXUnit::FXIsDualMonoInsert, this, &cFXUnitButton::ShowHideMeters);
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
                &cFXUnitButton::ShowHideMeters);
    connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitButton::IFXDSPProgTypeChanged);
    // The signals report only later changes, so the logo and the meters' visibility are set once
    // here for the current state.
    SetButtonPixmaps();
    ShowHideMeters();
}

void cFXUnitButton::SetOn(bool on)
{
    // An unchanged state asks for no repaint, so the owner may set all its tiles again on each
    // selection.
    if (on == mOn)
        return;
    mOn = on;
    update();
}

void cFXUnitButton::SetFXReceivePointName(QString name) { mInputName->SetText(name); }

void cFXUnitButton::SetFXProgramName(QString name) { mProgramName->SetText(name); }

void cFXUnitButton::SetButtonPixmaps()
{
    if (cFXImages* images = cFXScreenKit::Images()) {
        mLogoOff = QPixmap::fromImage(images->GetFXUnitButtonLogoOff(mFXUnitType));
        mLogoOn = QPixmap::fromImage(images->GetFXUnitButtonLogoOn(mFXUnitType));
    }
}

void cFXUnitButton::IFXDSPProgTypeChanged(cFXUnit* FXUnit)
{
    const eFXUnitType type = FXUnit->GetEFXUnitType();
    if (type == mFXUnitType)
        return;
    // The new type must be stored before the logos are fetched, since the fetch reads it from the
    // member.
    mFXUnitType = type;
    SetButtonPixmaps();
    update();
}

// Decides from the current patch, whichever signal called it. Both meters hide for a non-zero
// expanded type, or for a send source whose output does not return into a channel: source 2 with
// target 0 hides them, source 2 with target 8 shows the left one, and source 1 shows it with
// either target. The right meter needs a stereo target or a dual mono insert as well.
void cFXUnitButton::ShowHideMeters()
{
    using namespace FXUnitButtonLocal;
    const int source = mUnit->GetAudioSourceForFirstAudioReceivePoint().meType;
    cAudioReceivePoint* first = mUnit->GetReceivePointForFirstAudioSendPoint();
    // No receive point counts as target 0, which is not a return into a channel, so an unpatched
    // output hides the meters of a send effect.
    const int target = first ? first->GetAudioTarget().meType : 0;
    if (mUnit->GetExpandedIOType() != 0 || (IsSendSource(source) && !ReturnsIntoChannel(target))) {
        mLeftMeter->hide();
        mRightMeter->hide();
        return;
    }
    mLeftMeter->show();
    const bool stereo = (first && cFXUnit::TreatTargetAsStereo(first->GetAudioTarget())) || mUnit->IsFXDualMonoInsert();
    mRightMeter->setVisible(stereo);
}

void cFXUnitButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mOwner)
        mOwner->FXUnitSelected(mUnit->GetFXUnitNumber(), true);
}

void cFXUnitButton::paintEvent(QPaintEvent*)
{
    using FXUnitButtonLocal::ScaledSize;
    QPainter painter(this);
    // The images are drawn at the screen's factor: unsmoothed, a factor
    // under 1 drops whole pixel columns from the logos' lettering.
    cDrawingUtility::SetHighQuality(painter);
    // Both pictures follow the one selected flag. The logo starts where the scaled number picture
    // ends, or at the left edge if there is none; the text and meter widgets are children and so
    // appear on top of them.
    const QPixmap& number = mOn ? mNumberOn : mNumberOff;
    const QPixmap& logo = mOn ? mLogoOn : mLogoOff;
    const QSize numberSize = ScaledSize(number);
    if (!number.isNull())
        painter.drawPixmap(QRect(QPoint(0, 0), numberSize), number);
    if (!logo.isNull())
        painter.drawPixmap(QRect(QPoint(numberSize.width(), 0), ScaledSize(logo)), logo);
}
