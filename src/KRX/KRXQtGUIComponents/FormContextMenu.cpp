/*
 * Floats a form's options panel over the form or the whole screen and runs the indicator that
 * opens it. The setup switch reports to SetupSwitchState, the indicator follows it, and a press on
 * the indicator ends in Open. Open and ForceClose mirror each other: one takes a layer, the setup
 * access and a help tag, the other gives them back, so calls have to alternate. Changes to the
 * key, the attachment or the enabled state all settle the indicator through
 * ShowIndicatorAsTheKeyIsNow.
 */
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>

#include <cmath>

namespace {
constexpr int kContextMenuIndicatorCorners = 15;

// The indicator's text and the panel's title: plain white on the grey-blue.
const sFontStyle& ContextMenuTextStyle() { return cProjectFontManager::Instance()->mStyleArial14_FFFFFF; }
} // namespace

cFormContextMenu::cFormContextMenu(const QSize& size, cFormBase* form, const QString& title,
                                   Qt::Orientation orientation, QColor colour, bool fullScreen)
    : QWidget(form), mForm(form), mTitle(title), mOrientation(orientation), mFullScreen(fullScreen)
{
    setObjectName(QString("cFormContextMenu - %1 - %2").arg(title, form ? form->objectName() : QString("NULL")));
    CreateUI(size, colour);
    if (mForm)
        mForm->installEventFilter(this);
    // Qt shows a child together with its parent unless it was hidden explicitly, so without this
    // the menu would appear with the form.
    hide();
    if (mForm)
        connect(this, &QObject::destroyed, mForm, &cFormBase::FormContextMenuDeleted);
    // A menu made with the key already on is offered at once.
    if (cSetupSwitchAccess* access = cSetupSwitchAccess::Instance())
        mSetupKeyOn = access->IsSetupSwitchActive();
    // Comes after mSetupKeyOn is read, because this call also shows or hides the indicator from
    // it.
    ConnectSetupSwitch(true);
}

cFormContextMenu::~cFormContextMenu()
{
    // The indicator lives on the form, which may outlive the menu.
    delete mSetupIndicator.data();
    // A menu deleted while open has not gone through ForceClose, so the setup access and the help
    // tag that Open took are given back here.
    if (mOpen) {
        if (cSetupSwitchAccess* access = cSetupSwitchAccess::Instance())
            access->CancelSetupAccess(SETUP_MODE_CONTEXT_MENU);
        if (cOverrideHelpTagHost* host = cOverrideHelpTagHost::Instance())
            host->PopOverrideHelpTag();
    }
}

cColouredWidget* cFormContextMenu::GetSetupIndicator() const { return mSetupIndicator.data(); }

void cFormContextMenu::CreateUI(const QSize& size, QColor colour)
{
    CreateSetupColouredWidgetUI(colour);
    CreateContextMenuUI(size);
    // Runs last: it places the indicator and centres the panel, so both must exist and the panel
    // must have its size.
    SetGeometryFromParentForm();
}

void cFormContextMenu::CreateSetupColouredWidgetUI(QColor colour)
{
    delete mSetupIndicator.data();
    mSetupIndicator = new cColouredWidget(mForm, colour);
    mSetupIndicator->SetRoundedCornerFlags(kContextMenuIndicatorCorners);
    mSetupIndicator->SetCornerRadius(0, 0);
    mSetupIndicator->SetMouseReportingEnabled(true);
    mSetupIndicator->hide();

    auto* layout = new QBoxLayout(mOrientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom,
                                  mSetupIndicator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    const sFontStyle& style = ContextMenuTextStyle();
    mIndicatorText = new cTextDisplay(mTitle, style, mSetupIndicator);
    mIndicatorText->SetAlignment(Qt::AlignCenter);
    // The label is fitted to the title: a text 80 pixels wide gets a label of 90 by 30.
    mIndicatorText->setFixedSize(QFontMetrics(style.mFont->mQFont).horizontalAdvance(mTitle) + 10, 30);
    layout->addWidget(mIndicatorText, 0, Qt::AlignCenter);
    const double scale = cScreenScaling::GetScalingFactor();
    const QSize iconSize(qRound(60 * scale), qRound(40 * scale));
    mIndicatorIcon = new cImageWidget(mSetupIndicator);
    mIndicatorIcon->SetPixmap(cGraphicsFactory::Instance()->GetIcon(iconSize, kIndicatorIcon));
    mIndicatorIcon->setFixedSize(iconSize);
    layout->addWidget(mIndicatorIcon, 0, Qt::AlignCenter);
    layout->addStretch();

    connect(mSetupIndicator.data(), &cColouredWidget::Pressed, this, &cFormContextMenu::SetupRequested);
}

void cFormContextMenu::CreateContextMenuUI(const QSize& size)
{
    delete mPanel;
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(kOneLineStyle, true);
    mPanel->resize(size);
    mPanel->move(CentredPanelPosition(mFullScreen ? ScaledScreenSize() : (mForm ? mForm->size() : QSize())));
    mPanel->installEventFilter(this);
}

QSize cFormContextMenu::ScaledScreenSize() const
{
    return QSize(cScreenScaling::Scaled(1024), cScreenScaling::Scaled(768));
}

QPoint cFormContextMenu::CentredPanelPosition(const QSize& area) const
{
    // The full-screen case ignores the area passed in. At a scale of 1.25 the screen is 1280 by
    // 960, so a panel of 500 by 400 goes to (390, 280).
    if (mFullScreen) {
        const double scale = cScreenScaling::GetScalingFactor();
        return QPoint(static_cast<int>((1024 * scale - mPanel->width()) * 0.5),
                      static_cast<int>((768 * scale - mPanel->height()) * 0.5));
    }
    return QPoint((area.width() - mPanel->width()) / 2, (area.height() - mPanel->height()) / 2);
}

void cFormContextMenu::SetGeometryFromParentForm()
{
    if (mFullScreen)
        setGeometry(QRect(QPoint(0, 0), ScaledScreenSize()));
    else if (mForm)
        setGeometry(mForm->GetContextMenuGeometry());
    if (mForm && mSetupIndicator)
        mSetupIndicator->setGeometry(mForm->GetContextMenuSetupGeometry());
    if (mPanel)
        mPanel->move(CentredPanelPosition(size()));
}

void cFormContextMenu::ParentWidgetResized()
{
    if (!mOpen)
        return;
    // The layer is given the menu's rectangle only in AddToLayer, so a new place gets there by
    // closing and opening; listeners receive Closed and then Opened.
    ForceClose();
    Open();
}

void cFormContextMenu::SetMenuPanelTitle(QString title)
{
    const bool twoLines = title.contains('\n');
    const double scale = cScreenScaling::GetScalingFactor();
    // At a scale of 1.5 a title with a line break gets a bar 75 high, a single line one of 48.
    mTitleBarHeight = static_cast<UBYTE>((twoLines ? 50 : 32) * scale);
    mPanel->SetStyle(twoLines ? kTwoLineStyle : kOneLineStyle, true);
    mPanel->SetFont(ContextMenuTextStyle());
    mPanel->SetTitle(title, static_cast<UBYTE>(mTitleBarHeight), Qt::Horizontal, Qt::AlignHCenter);
}

void cFormContextMenu::ConnectSetupSwitch(bool connectSwitch)
{
    // The key stays followed while the menu is detached from it, so that a menu
    // attached again with the key on is offered at once.
    cSetupSwitchAccess* access = cSetupSwitchAccess::Instance();
    // The unique connection lets this be called repeatedly without SetupSwitchState running twice
    // for one key change.
    if (connectSwitch && access)
        connect(access, &cSetupSwitchAccess::SetupSwitchState, this, &cFormContextMenu::SetupSwitchState,
                Qt::UniqueConnection);
    mFollowsSetupKey = connectSwitch;
    // Left as it was, a detached menu's indicator would still open the menu that
    // its form has just taken away, and an attached one would wait for the next press.
    ShowIndicatorAsTheKeyIsNow();
}

void cFormContextMenu::ShowIndicatorAsTheKeyIsNow()
{
    // Qt also counts a widget under a disabled parent as disabled, so disabling the whole form
    // hides the indicator too.
    if (mSetupIndicator)
        mSetupIndicator->setVisible(mFollowsSetupKey && mSetupKeyOn && isEnabled());
}

void cFormContextMenu::AddToLayer()
{
    if (!mForm)
        return;
    // A full-screen menu keeps its geometry; a local one is shifted by the form's offset in its
    // holder: at (10, 20) with an offset of (0, 50) it goes up at (10, 70).
    if (mFullScreen)
        mForm->AddToGlobalLayer(this, geometry(), static_cast<eUILayer>(kContextMenuLayer), true);
    else
        mForm->AddToLocalLayer(this, geometry().translated(mForm->GetFormHolderOffset()),
                               static_cast<eUILayer>(kContextMenuLayer), true);
}

void cFormContextMenu::RemoveFromLayer()
{
    if (!mForm)
        return;
    if (mFullScreen) {
        mForm->RemoveFromGlobalLayer(this);
    } else {
        // Taken from the holder's area, the menu is the form's child again at
        // its own place over the form.
        const QPoint offset = mForm->GetFormHolderOffset();
        mForm->RemoveFromLocalLayer(this);
        // Undoes the shift made in AddToLayer, so (10, 70) becomes (10, 20) again; left in, the
        // offset would be added a second time at the next opening.
        move(pos() - offset);
    }
}

void cFormContextMenu::Open()
{
    // The menu opens whether or not another setup mode holds the key.
    if (cSetupSwitchAccess* access = cSetupSwitchAccess::Instance())
        access->RequestSetupAccess(SETUP_MODE_CONTEXT_MENU);
    AddToLayer();
    mOpen = true;
    if (cOverrideHelpTagHost* host = cOverrideHelpTagHost::Instance())
        host->PushOverrideHelpTag(GetHelpTag());
    emit Opened();
}

void cFormContextMenu::ForceClose()
{
    RemoveFromLayer();
    if (cSetupSwitchAccess* access = cSetupSwitchAccess::Instance())
        access->CancelSetupAccess(SETUP_MODE_CONTEXT_MENU);
    mOpen = false;
    if (cOverrideHelpTagHost* host = cOverrideHelpTagHost::Instance())
        host->PopOverrideHelpTag();
    emit Closed();
}

void cFormContextMenu::ExternalCloseRequest()
{
    ForceClose();
    // The external controller may still drive a control on the panel just closed, so it is told to
    // let go.
    if (cExternalControllerManagerBase* manager = cFormBase::GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cFormContextMenu::ExternalCloseRequest(QPoint Point)
{
    Q_UNUSED(Point);
    // Only this overload asks the close interface; the one without a point and ForceClose close
    // without asking.
    if (mCloseInterface && !mCloseInterface->CheckClose())
        return;
    ExternalCloseRequest();
}

void cFormContextMenu::SetupRequested() { Open(); }

void cFormContextMenu::SetupSwitchState(bool Active)
{
    mSetupKeyOn = Active;
    ShowIndicatorAsTheKeyIsNow();
}

bool cFormContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    // A press that reaches the panel itself ends here: once accepted it is not passed on to the
    // menu around the panel.
    if (watched == mPanel && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        event->accept();
        return true;
    }
    // The form already has its new size when this event arrives; the event then goes on to the
    // form as usual.
    if (mForm && watched == mForm && event->type() == QEvent::Resize)
        SetGeometryFromParentForm();
    return QWidget::eventFilter(watched, event);
}

void cFormContextMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // A disabled menu ignores the key, so the indicator is settled here: one
    // left showing when its form took the menu away (another kind of channel
    // selected with the key held) would open it all the same.
    ShowIndicatorAsTheKeyIsNow();
    // A form that is not showing is left alone, since it reads the menu's enabled state when it is
    // next shown.
    if (mForm && mForm->IsShowing())
        mForm->SetContextMenuEnabled(isEnabled());
}
