/*
 * Shows one custom meter page as rows of metered strips, or a hint when the page is empty, and
 * sets up the popup that edits it. New rows from the client and rereads after a configuration
 * change take one path: CustomMeteringChanged notes them in mPendingRows and asks mRebuildWait for
 * a build, and BuildStrips then replaces the strips. The editor does not call this form after a
 * save; the new page comes back through the client's signal.
 */
#include "KRX/TouchScreen/Forms/Metering/CustomMeteringForm.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"
#include "KRX/TouchScreen/Forms/Metering/MeterPageFrame.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>

namespace {

// A spacer of fixed width that holds an empty place, so the strips after it stay in their columns.
cChannelStripWidget* CustomPageBlank(int width)
{
    auto* blank = new cChannelStripWidget(sChannelStripKey(), false, false, false, false, Qt::Horizontal, width);
    blank->SetIsFixedWidthSpacer(UWORD(width));
    return blank;
}

} // namespace

cCustomMeteringForm::cCustomMeteringForm(QString Title, UBYTE CustomViewIndex, bool FirstRowOnly, bool KeepMargins,
                                         QWidget* parent)
    : cFormBase(parent), mCustomViewIndex(CustomViewIndex), mTitle(Title), mFirstRowOnly(FirstRowOnly),
      mKeepMargins(KeepMargins)
{
    SetHelpTag("CustomMeters");
    setObjectName("cCustomMeteringForm");
    const double scale = cScreenScaling::GetScalingFactor();
    const sMeterPageFrame frame = sMeterPageFrame::Make(this, QMargins(3, 27, 3, 3), false);
    mPanel = frame.mPanel;
    mPanelLayout = frame.mLayout;
    mPanelLayout->setAlignment(Qt::AlignVCenter);

    mStripLayoutManager = new cStripLayoutManager(false, 24, 0, true, false, false, false);
    mStripLayoutManager->setObjectName("mStripLayoutManager");
    mPanelLayout->addWidget(mStripLayoutManager);

    auto* icon = new cImageWidget;
    icon->setFixedSize(qRound(scale * 50), qRound(scale * 50));
    icon->SetIcon("OPTIONS_INDICATOR_ICON", cImageWidget::STRETCHED);
    mHint = new cLabeledComponent(mPanel);
    mHint->setObjectName("mHint");
    mHint->Init(tr("Enter Setup to add meters"), cTouchScreenFontManager::Instance()->mLabelStyle, icon, 10,
                LABEL_BELOW);
    mPanelLayout->addWidget(mHint);
    // Hidden until BuildStrips knows whether the page has strips.
    mHint->hide();

    // Must exist before the next line, since CustomMeteringChanged calls Request on it.
    mRebuildWait = new cBuilderIdleWait([this] { BuildStrips(); }, this);
    CustomMeteringChanged(StoredPage(), mCustomViewIndex);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cCustomMeteringManagerClient* client = holder->GetCustomMeteringManagerClient())
        connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                &cCustomMeteringForm::CustomMeteringChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cCustomMeteringForm::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cCustomMeteringForm::InputConfigurationChanged);
    setGeometry(0, 0, 790, 557);
    CreateSetupMenuPopup();
}

cCustomMeteringForm::~cCustomMeteringForm()
{
    // The builder may still be linking meters of these strips, so it has to finish before they are
    // deleted.
    cBuilderIdleWait::WaitUntilIdle();
    // Its strips and their meters go now; a cleared manager would make a
    // new first row inside a widget tree being torn down.
    delete mStripLayoutManager;
    mStripLayoutManager = nullptr;
    if (mContextMenu && mContextMenu->IsOpen())
        mContextMenu->ForceClose();
}

// The index counts from zero and the name from one: index 0 gives "User 1", with a no-break space
// that keeps the number on the same line.
QString cCustomMeteringForm::GetName(int index)
{
    return tr("User%1%2", "%2:Custom meter screen number").arg(QChar(0x00A0)).arg(index + 1);
}

QString cCustomMeteringForm::GetName() const
{
    return GetName(mCustomViewIndex);
}

// Labels a strip by its place, both parts counted from zero: on page index 0 titled "Meters",
// column 3 of the second row gives "Meters, User 1 x3y1".
QString cCustomMeteringForm::GetFullParentName(UBYTE x, UBYTE y) const
{
    return QString("%1, %2 x%3y%4").arg(mTitle, GetName()).arg(int(x)).arg(int(y));
}

// Without a client the page counts as empty, so the form shows the hint.
tCustomMeterSet cCustomMeteringForm::StoredPage() const
{
    cCustomMeteringManagerClient* client = cUIManagerHolder::Instance()->GetCustomMeteringManagerClient();
    return client ? client->GetCustomMetering(mCustomViewIndex) : tCustomMeterSet();
}

void cCustomMeteringForm::CreateSetupMenuPopup()
{
    const double scale = cScreenScaling::GetScalingFactor();
    auto* menu = new cFormContextMenu(QSize(qRound(920 * scale), qRound(595 * scale)), this, tr("Custom Meter Setup"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), true);
    menu->SetMenuPanelTitle(tr("Setup"));
    menu->SetHelpTag("CustomMeteringSetup");
    SetContextMenu(menu);
    mEditMenu = new cCustomMeteringEditMenu(mCustomViewIndex, menu->GetPanel());
    mEditMenu->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 920, 595));
    mEditMenu->show();
    menu->SetCloseInterface(mEditMenu);
    // The editor asks to close and the menu does the closing; Closed then lets the editor drop any
    // approval left over.
    connect(mEditMenu, &cCustomMeteringEditMenu::RequestClose, menu,
            QOverload<>::of(&cFormContextMenu::ExternalCloseRequest));
    connect(menu, &cFormContextMenu::Closed, mEditMenu, &cCustomMeteringEditMenu::HasBeenClosed);
    if (cUserPermissionSource* permissions = cUserPermissionSource::Get()) {
        connect(permissions, &cUserPermissionSource::PermissionChanged, this, &cCustomMeteringForm::PermissionChanged);
        // PermissionChanged only brings later changes, so the current right is read once here.
        // Without a permission source the menu's enabled state is left as it is.
        menu->setEnabled(permissions->GetCurrentUserPermission(eUP_ControlSetup));
    }
}

void cCustomMeteringForm::PermissionChanged(bool HasPermission, eUserPermissions Permission)
{
    if (Permission == eUP_ControlSetup && mContextMenu)
        mContextMenu->setEnabled(HasPermission);
}

void cCustomMeteringForm::CustomMeteringChanged(tCustomMeterSet Rows, UBYTE CustomViewIndex)
{
    if (CustomViewIndex != mCustomViewIndex)
        return;
    // Only the newest rows are kept. If the page changes twice before the build runs, the build
    // shows the second state.
    mPendingRows = Rows;
    // Strips whose meters the builder still links must not go before it is done.
    mRebuildWait->Request();
}

void cCustomMeteringForm::BuildStrips()
{
    // Works on its own copy, so a change of mPendingRows during the build cannot alter the rows
    // being walked.
    const tCustomMeterSet rows = mPendingRows;
    const double scale = cScreenScaling::GetScalingFactor();
    // Set back to the two-row margins each time, since an earlier build with one row may have left
    // 70.
    mPanelLayout->setContentsMargins(3, 10, 3, 10);
    mStripLayoutManager->Clear();
    bool anyKey = false;
    // A spacer counts as content here, so a page of spacers alone shows the layout and not the
    // hint.
    for (const QList<sChannelStripKey>& row : rows)
        anyKey = anyKey || !row.isEmpty();
    mStripLayoutManager->setVisible(anyKey);
    mHint->setVisible(!anyKey);

    const int built = mFirstRowOnly ? std::min<int>(1, rows.size()) : rows.size();
    const sMixerConfigurationSettings* mixer = nullptr;
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        mixer = &rack->GetMixerConfiguration();
    // Without a rack both counts are 0, so every FX send key becomes a gap.
    const int monoSends = mixer ? mixer->mNumberOfMonoFXSends : 0;
    const int stereoSends = mixer ? mixer->mNumberOfStereoFXSends : 0;
    cFXRack* fxRack = cUIManagerHolder::Instance()->GetFXRack();
    const int width = int(scale * 27);
    for (int y = 0; y < built; ++y) {
        const QList<sChannelStripKey>& row = rows[y];
        for (int x = 0; x < row.size(); ++x) {
            const sChannelStripKey key = row[x];
            cFXUnit* unit = nullptr;
            bool followsReturn = false;
            bool blank = key.mType == eNoChannelStrip;
            if (key.mType == eMonoFXSendChannelStrip) {
                // Numbers count from zero: with 4 mono sends, keys 0 to 3 are shown and key 4 is a
                // gap.
                blank = key.mNumber >= monoSends;
                unit = fxRack ? fxRack->GetFXUnit(key.mNumber) : nullptr;
            } else if (key.mType == eStereoFXSendChannelStrip) {
                // A send past the configured count keeps its place as a gap.
                blank = key.mNumber >= stereoSends;
                // Units are numbered with the mono sends first, so stereo send 1 after 4 mono
                // sends is unit 5.
                unit = fxRack ? fxRack->GetFXUnit(UBYTE(key.mNumber + monoSends)) : nullptr;
            } else if (key.mType == eFXReturnChannelStrip) {
                unit = fxRack ? fxRack->GetFXUnit(key.mNumber) : nullptr;
                followsReturn = true;
            }
            if (blank) {
                mStripLayoutManager->InsertStrip(CustomPageBlank(width), UBYTE(y), UBYTE(x));
                continue;
            }
            // InsertStrip may delete a strip it refuses. QPointer turns null when that happens,
            // which makes the check below possible; a plain pointer would dangle.
            QPointer<cChannelStripWithMeters> strip = new cChannelStripWithMeters(
                key, GetFullParentName(UBYTE(x), UBYTE(y)), true, nullptr, width, int(scale * 11));
            mStripLayoutManager->InsertStrip(strip, UBYTE(y), UBYTE(x));
            // A key of no channel of this configuration is refused and gone.
            if (!strip || !unit)
                continue;
            // FX strips start with the visibility the unit reports and follow its signal until the
            // strip is deleted.
            strip->setVisible(followsReturn ? unit->IsFXReturnShort() : unit->IsFXSendShort());
            connect(unit, followsReturn ? &cFXUnit::FXReturnIsShort : &cFXUnit::FXSendIsShort, strip.data(),
                    &QWidget::setVisible);
        }
        // The manager has its first row already, so a new one is added only between rows: once for
        // a page of two.
        if (y + 1 < built)
            mStripLayoutManager->AddNextRow();
    }
    // A single row, or none, gets larger margins above and below, unless the form was made to keep
    // them.
    if (built <= 1 && !mKeepMargins)
        mPanelLayout->setContentsMargins(3, 70, 3, 70);
    ++mBuildCount;
}

// The rows stay the same, but the send counts may not, so the strips are built again to turn sends
// into gaps or back.
void cCustomMeteringForm::MixerConfigurationChanged()
{
    CustomMeteringChanged(StoredPage(), mCustomViewIndex);
}

// The same keys are built again because whether a key has a channel depends on the configuration.
void cCustomMeteringForm::InputConfigurationChanged()
{
    CustomMeteringChanged(StoredPage(), mCustomViewIndex);
}
