/*
 * Gives each of four kinds of mix its own tab with a delay grid and keeps the grids in step with
 * the mixer. A newly selected mix goes through ChangeChannel, which asks the tab widget for the
 * matching tab; once the widget signals TabChanged, that tab's panel becomes the active child.
 * Units, temperature and rebuilds go to all four panels, on show or not. mPanels and mTabs share
 * the ePanel index, and the lookups between mix type, tab and panel rest on that.
 */
#include "KRX/TouchScreen/Forms/Processing/MixDelayForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "KRX/TouchScreen/Forms/Processing/DelayOptionsMenu.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

#include <QCoreApplication>

cMixDelayForm::cMixDelayForm(QWidget* parent) : cFormBase(parent)
{
    SetHelpTag("Delay");
    setObjectName("cMixDelayForm");
    setFixedSize(cScreenScaling::Scaled(790), cScreenScaling::Scaled(560));
    const int w = width();
    const int h = height();

    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName("mTabWidget");
    mTabWidget->setGeometry(cScreenScaling::Scaled(10), cScreenScaling::Scaled(10), w - cScreenScaling::Scaled(20),
                            h - cScreenScaling::Scaled(20));

    struct sPanelKind {
        QList<eChannelStripType> types;
        QString title;
    };
    auto delaysOf = [](eChannelStripType type) {
        return QCoreApplication::translate("cMixDelayForm", "%1 Delays", "%1:Channel type")
            .arg(cProjectUIUtility::GetChannelTypeFullName(type, false));
    };
    // Row k becomes panel k and tab k, so the rows must stay in the order of ePanel. Mono and
    // stereo types share a row, and the title is made from the mono type.
    const sPanelKind kinds[eNumberOfPanels] = {
        {{eMonoGroupChannelStrip, eStereoGroupChannelStrip}, delaysOf(eMonoGroupChannelStrip)},
        {{eMonoAuxChannelStrip, eStereoAuxChannelStrip}, delaysOf(eMonoAuxChannelStrip)},
        {{eMainChannelStrip}, tr("Main Delays")},
        {{eMonoMatrixChannelStrip, eStereoMatrixChannelStrip}, delaysOf(eMonoMatrixChannelStrip)},
    };
    mTabGroup = new cTabGroup;
    for (int k = 0; k < eNumberOfPanels; ++k) {
        // The grid fills what the tab widget leaves free: before scaling 790 - 20 = 770 wide and
        // 560 - 60 = 500 high, the 60 being 20 of margins and 40 of tab bar.
        auto* panel = new cChannelDelayForm(QRect(0, 0, w - cScreenScaling::Scaled(20), h - cScreenScaling::Scaled(60)),
                                            kinds[k].types, this);
        mPanels[size_t(k)] = panel;
        AddChildForm(panel);
        mTabs[size_t(k)] = new cTab(kinds[k].title, panel);
        mTabGroup->AddTab(mTabs[size_t(k)]);
    }

    mTabWidget->Init(UWORD(cScreenScaling::Scaled(40)), 0, cTabWidgetStyles::main_fixed_width_tab_widget_style());
    mTabWidget->AddTabGroup(mTabGroup);
    // TabChanged is connected only further down, so the first active child is set by hand.
    UpdateActiveChildAndInform(GetActivePanel());
    mTabWidget->ShowTabGroup(mTabGroup);
    connect(mTabWidget, &cTabWidget::TabChanged, this, &cMixDelayForm::TabChanged);

    // This call fills in mUnitsForm, so it must come before the loop and the two connections that
    // use it.
    SetContextMenu(CreateDelayOptionsMenu(this, QSize(cScreenScaling::Scaled(300), cScreenScaling::Scaled(300)),
                                          tr("Mix Delay Options"), "MixDelayOptions", cDelayUnitsForm::eMixDelayUnits,
                                          &mUnitsForm));
    for (cChannelDelayForm* panel : mPanels)
        panel->AddChildForm(mUnitsForm);
    connect(mUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cMixDelayForm::DelayUnitsChanged);
    connect(mUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cMixDelayForm::SetTemperature);

    // Made before MixerConfigurationChanged is connected, because that slot uses it without a null
    // check.
    mRebuildWait = new cBuilderIdleWait([this] { RebuildPanels(); }, this);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cMixDelayForm::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cMixDelayForm::ChangeChannel);
    // A selection made before this page existed sends it no signal, so it is applied here, once
    // the tabs are there to turn to.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

cMixDelayForm::~cMixDelayForm()
{
    // The units form is the menu's; the panels only list it.
    for (cChannelDelayForm* panel : mPanels)
        panel->RemoveChildForm(mUnitsForm);
}

cChannelDelayForm* cMixDelayForm::GetActivePanel() const
{
    // If the active tab is null or matches no entry, the group panel is returned, so callers need
    // no null check once the constructor has filled mPanels.
    cTab* active = mTabGroup->GetActiveTab();
    for (int k = 0; k < eNumberOfPanels; ++k)
        if (mTabs[size_t(k)] == active)
            return mPanels[size_t(k)];
    return mPanels[eGroupPanel];
}

void cMixDelayForm::ChangeChannel(cChannel* Channel)
{
    // FX sends are mixes without delays.
    if (!Channel || !Channel->IsMixKind() || !Channel->HasDelays())
        return;
    // A selection that fails the test above changes neither mChannel nor the tab: picking an input
    // keeps the last mix on show.
    mChannel = Channel;
    const sChannelStripKey key = Channel->GetChannelStripKey();
    ePanel panel;
    // A stereo aux, for example, gives eAuxPanel, which is 1, and so mTabs[1]. A type without a
    // case is logged and no tab is requested.
    switch (key.mType) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: panel = eGroupPanel; break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip: panel = eAuxPanel; break;
    case eMainChannelStrip: panel = eMainPanel; break;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: panel = eMatrixPanel; break;
    default: QZ_ERROR("Unhandled channel: %d, %d", int(key.mType), int(key.mNumber)); return;
    }
    mTabWidget->RequestTabChange(mTabs[size_t(panel)]);
}

void cMixDelayForm::TabChanged()
{
    UpdateActiveChildAndInform(GetActivePanel());
}

void cMixDelayForm::MixerConfigurationChanged()
{
    // The grids link to the new mixes; they are rebuilt once the builder has
    // made those links, without holding the GUI thread meanwhile.
    mRebuildWait->Request();
}

void cMixDelayForm::RebuildPanels()
{
    for (cChannelDelayForm* panel : mPanels)
        panel->ConfigurationChanged();
}

void cMixDelayForm::DelayUnitsChanged(UBYTE Index)
{
    // Panels on hidden tabs are told as well, so they already read correctly when their tab is
    // opened.
    for (cChannelDelayForm* panel : mPanels)
        panel->DelayUnitsChanged(Index);
}

void cMixDelayForm::SetTemperature(float Temperature)
{
    for (cChannelDelayForm* panel : mPanels)
        panel->SetTemperature(Temperature);
}
