/*
 * Lays out ten rows of MIDI settings and ties each to the surface strip of the selected MIDI
 * channel. The constructor builds a row's widgets first, then the net object that carries their
 * values to and from the surface, and only then takes up the selected channel. The tables below
 * are indexed by eRow, so a change to that enum has to be matched at the same place in each.
 */
#include "KRX/TouchScreen/Forms/Processing/MIDIStripForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/CustomMIDIForm.h"
#include "KRX/TouchScreen/Forms/Processing/MIDIStripNetObject.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

namespace {

// Rows are 47 apart, with 62 between the fader, the rotaries and the keys as groups: 28 + 62 = 90
// and 325 + 62 = 387. The last row ends at 481 + 30 = 511, inside the 540 high panel.
constexpr int kMIDIRowTops[cMIDIStripForm::NUMBER_OF_ROWS] = {28, 90, 137, 184, 231, 278, 325, 387, 434, 481};
constexpr int kMIDIRowHeight = 30;

// The surface MIDI strip's parameters of each row, and of the keys' Local flags.
constexpr UWORD kMIDISettingParameters[cMIDIStripForm::NUMBER_OF_ROWS] = {4149, 4150, 4151, 4152, 4153,
                                                                          4154, 4155, 4156, 4158, 4157};
// 0 stands for a row without a Local flag and is never linked, as LinkIsLocal() is called for the
// three keys only. MIX precedes PAFL in eRow but has the higher number, here 4161 against 4160.
constexpr UWORD kMIDILocalParameters[cMIDIStripForm::NUMBER_OF_ROWS] = {0, 0, 0, 0, 0, 0, 0, 4159, 4161, 4160};

const char* const kMIDIRowObjectNames[cMIDIStripForm::NUMBER_OF_ROWS] = {
    "Fader Midi Strip UI Object",    "Rotary Gain Midi Strip UI Object", "Rotary Pan Midi Strip UI Object",
    "Rotary Custom 0 Midi Strip UI Object", "Rotary Custom 1 Midi Strip UI Object",
    "Rotary Custom 2 Midi Strip UI Object", "Rotary Custom 3 Midi Strip UI Object",
    "Switch Mute Midi Strip UI Object", "Switch Mix Midi Strip UI Object", "Switch PAFL Midi Strip UI Object"};


} // namespace

void Ui_cMIDIStripForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cMIDIStripForm");
    form->resize(790, 510);
    form->setWindowTitle(QString());
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    mMainPanel->setGeometry(10, 10, 770, 540);
}

cMIDIStripForm::cMIDIStripForm(QWidget* parent) : cFormBase(parent), mUI(new Ui_cMIDIStripForm)
{
    SetHelpTag("MIDIStrip");
    mUI->setupUi(this);

    CreateRow(FADER, tr("Fader"), kMIDIRowTops[FADER], false);
    CreateRow(GAIN, tr("Gain Rotary"), kMIDIRowTops[GAIN], false);
    CreateRow(PAN, tr("Pan Rotary"), kMIDIRowTops[PAN], false);
    // Relies on CUSTOM_1 to CUSTOM_4 being consecutive in eRow: custom = 2 gives CUSTOM_3,
    // labelled "Custom 3 Rotary".
    for (int custom = 0; custom < 4; ++custom)
        CreateRow(eRow(CUSTOM_1 + custom), tr("Custom %1 Rotary").arg(custom + 1), kMIDIRowTops[CUSTOM_1 + custom],
                  false);
    CreateRow(MUTE, tr("Mute Switch"), kMIDIRowTops[MUTE], true);
    CreateRow(MIX, tr("Mix Switch"), kMIDIRowTops[MIX], true);
    CreateRow(PAFL, tr("PAFL Switch"), kMIDIRowTops[PAFL], true);

    for (int row = 0; row < NUMBER_OF_ROWS; ++row) {
        sRow& r = mRows[row];
        // Needs the finished row, since the net object connects to the editor and, on a key row,
        // to the Local switch, which is null elsewhere. It becomes a child of the editor and is
        // deleted with it.
        r.mNetObject = new cMIDIStripNetObject(kMIDIRowObjectNames[row], r.mEditor, r.mLocalSwitch);
        if (row >= CUSTOM_1 && row <= CUSTOM_4) {
            mCustomRotaryLabels.append(r.mLabel);
            mCustomRotaryEditors.append(r.mEditor);
            mCustomRotaryNetObjects.append(r.mNetObject);
        }
    }

    mPermissionBlock = new cPermissionBlockingWidget(mUI->mMainPanel, this, eUP_MIDI);
    // mChannel is still null, so the block starts disabled. ChangeChannel() below returns early
    // when the selected channel is not a MIDI one and would not set it.
    UpdatePermissionsBlocks();
    cScreenScaling::ScaleWidgetUIChildren(this);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cMIDIStripForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

cMIDIStripForm::~cMIDIStripForm()
{
    delete mUI;
}

void cMIDIStripForm::CreateRow(eRow row, const QString& label, int top, bool key)
{
    const sFontStyle& font = cTouchScreenFontManager::Instance()->mLabelStyle;
    sRow& r = mRows[row];
    r.mLabel = new cTextDisplay(label, font, mUI->mMainPanel);
    r.mLabel->setGeometry(20, top, 140, kMIDIRowHeight);
    r.mLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.mEditor = new cCustomMIDIForm(this, mUI->mMainPanel);
    r.mEditor->setGeometry(170, top, 450, kMIDIRowHeight);
    r.mEditor->AllowVarKey();
    if (!key)
        return;
    r.mLocalLabel = new cTextDisplay(tr("Local"), font, mUI->mMainPanel);
    r.mLocalLabel->setGeometry(637, top, 40, kMIDIRowHeight);
    r.mLocalLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.mLocalSwitch = new cSwitchWidget(mUI->mMainPanel);
    r.mLocalSwitch->setGeometry(694, top, 45, kMIDIRowHeight);
    ApplySwitchStyleByName(r.mLocalSwitch, "LATCHING_GREY_GREEN");
    r.mLocalSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                                 QCoreApplication::translate("cUICommonTr", "ON", "Button label"));
}

void cMIDIStripForm::ChangeChannel(cChannel* Channel)
{
    // Selecting another kind of channel leaves the last MIDI channel and its links in place.
    if (!Channel || Channel->GetChannelType() != cChannel::eMIDI)
        return;
    // Must come before mChannel changes, because the strip's name is built from it; otherwise the
    // old strip would stay linked. On the first call mChannel is null and nothing is removed.
    CreateDynamicChannelAssignments(1);
    mChannel = Channel;
    CreateDynamicChannelAssignments(0);
    UpdatePermissionsBlocks();
}

void cMIDIStripForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    if (!mChannel || mChannel->GetChannelType() != cChannel::eMIDI)
        return;
    const char* prefix = "";
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        prefix = surface->GetHostPrefix();
    char name[64];
    // An mNumber of 0 gives "Surface Strip, MIDI 01" after the prefix. Removal builds the name
    // afresh, so it matches the links only while the channel and prefix are those they were made
    // with.
    snprintf(name, sizeof name, "%sSurface Strip, MIDI %02d", prefix, mChannel->GetChannelStripKey().mNumber + 1);
    for (int row = FADER; row <= CUSTOM_4; ++row)
        mRows[row].mNetObject->LinkSetting(name, kMIDISettingParameters[row], remove);
    // The surface numbers its keys mute, PAFL, mix.
    for (eRow row : {MUTE, PAFL, MIX}) {
        // A key needs two links on its one net object, so seven plain rows and three keys make 7 +
        // 3 * 2 = 13.
        mRows[row].mNetObject->LinkSetting(name, kMIDISettingParameters[row], remove);
        mRows[row].mNetObject->LinkIsLocal(name, kMIDILocalParameters[row], remove);
    }
}

void cMIDIStripForm::UpdatePermissionsBlocks()
{
    mPermissionBlock->SetEnabled(mChannel && mChannel->GetChannelStripKey().mType == eMIDIChannelStrip);
}
