/*
 * Lets the user pick a mute group in a number box and reports the pick as a DCA strip key. The box
 * is worked by a data representer, the driver, whose change signal leads to ChannelNumberChanged;
 * that slot builds the key, stores it and emits the form's signals. Selections made from code go
 * the other way, through a type and range check into the driver.
 */
#include "KRX/TouchScreen/Forms/MuteGroupSelectForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/NetObjectNameText.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

// The widgets become children of the form, directly or through the labelled component, so Qt frees
// them with it and the struct only points to them.
void Ui_cMuteGroupSelectForm::setupUi(QWidget* form)
{
    const auto& fonts = *cTouchScreenFontManager::Instance();
    if (form->objectName().isEmpty())
        form->setObjectName("cMuteGroupSelectForm");
    form->setWindowTitle("Form");
    form->resize(121, 85);
    mChannelNumberCompenent = new cLabeledComponent(form);
    mChannelNumberCompenent->setObjectName("mChannelNumberCompenent");
    mChannelNumberCompenent->setGeometry(0, 0, 121, 85);
    mChannelNumberEdit = new cValueWidget(mChannelNumberCompenent);
    mChannelNumberEdit->setObjectName("mChannelNumberEdit");
    // The same number-box style as the channel picker's: light digits on its dark face.
    mChannelNumberEdit->Init(fonts.mListStyle, cValueWidget::DISPLAY_STYLE_NORMAL);
    mChannelNumberEdit->setFixedSize(80, 40);
    mChannelNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "Mute Group:"), fonts.mLabelStyle,
                                  mChannelNumberEdit, 2, LABEL_ABOVE);
}

cMuteGroupSelectForm::cMuteGroupSelectForm(const QString& name, QWidget* parent)
    : QWidget(parent), mUi(new Ui_cMuteGroupSelectForm)
{
    mUi->setupUi(this);
    {
        // The lock is held just while the driver is constructed; the inner block ends it before
        // the signal is connected.
        cSyscallPollLocker lock;
        mNumberDriver = new cUserControlDataRepresenter(
            mUi->mChannelNumberEdit, NetObjectNameText(name, " Channel Number Driver").constData(),
            cProjectUIUtility::GetMuteGroupChannelRepresentedData(),
            cUIManagerHolder::Instance()->GetExternalControllerManager(), cUserControl::LINEAR_DELTA, false,
            mUi->mChannelNumberEdit->GetTextDisplay());
    }
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cMuteGroupSelectForm::ChannelNumberChanged);
}

cMuteGroupSelectForm::~cMuteGroupSelectForm()
{
    delete mUi;
}

// Only the driver is set here. The stored key follows through ChannelNumberChanged when the driver
// reports the change.
void cMuteGroupSelectForm::Reset()
{
    mNumberDriver->SetSelectedData(kFirstMuteGroup);
}

// A key that fails either check is logged and dropped, leaving the driver and the stored key
// unchanged.
void cMuteGroupSelectForm::SetSetSelectedChannelStripKey(sChannelStripKey key)
{
    if (key.mType != eDCAChannelStrip) {
        QZ_ERROR("Channel type %d not available in current selection", int(key.mType));
        return;
    }
    // The limits are those of the represented data the driver was constructed with, not the
    // constants in the header.
    if (!mNumberDriver->IsDataRepresentedWithinBounds(key.mNumber)) {
        QZ_ERROR("Channel type number %d not available in current data selection", int(key.mNumber));
        return;
    }
    mNumberDriver->SetSelectedData(key.mNumber);
    mChannelStripKey = key;
}

void cMuteGroupSelectForm::ChannelNumberChanged()
{
    // The driver's value is already the key number, so no offset is added: the third mute group
    // arrives as 26 and becomes DCA key 26. The key is stored before the signals go out, so a slot
    // that calls GetSelectedChannelStripKey gets the new one.
    mChannelStripKey = sChannelStripKey(eDCAChannelStrip, UBYTE(mNumberDriver->GetSelectedData()));
    emit SelectedChannelStripKeyChanged(mChannelStripKey);
    emit FormControlsChanged();
}
