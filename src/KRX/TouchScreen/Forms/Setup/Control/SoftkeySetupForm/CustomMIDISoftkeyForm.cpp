/*
 * Lays out two captioned MIDI message editors, press above release, and passes bytes between them
 * and the caller. The form keeps no copy of either message: each get, set and reset goes straight
 * to the box concerned. An edit in either box leaves as the same FormControlsChanged signal, which
 * does not say which box changed, so a receiver has to read the messages back.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"

#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/CustomMIDIForm.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

void Ui_cCustomMIDISoftkeyForm::setupUi(QWidget* form)
{
    // A name already given to the form by its creator is kept.
    if (form->objectName().isEmpty())
        form->setObjectName("cCustomMIDISoftkeyForm");
    form->setWindowTitle("Form");
    form->resize(350, 147);
    mPressLabel = new cTextDisplay(form);
    mPressLabel->setObjectName("mPressLabel");
    mPressLabel->setGeometry(0, 0, 350, 20);
    mPressMIDIBox = new cCustomMIDIForm(form);
    mPressMIDIBox->setObjectName("mPressMIDIBox");
    mPressMIDIBox->setGeometry(0, 20, 350, 30);
    mReleaseLabel = new cTextDisplay(form);
    mReleaseLabel->setObjectName("mReleaseLabel");
    mReleaseLabel->setGeometry(0, 87, 350, 20);
    mReleaseMIDIBox = new cCustomMIDIForm(form);
    mReleaseMIDIBox->setObjectName("mReleaseMIDIBox");
    mReleaseMIDIBox->setGeometry(0, 107, 350, 30);
}

cCustomMIDISoftkeyForm::cCustomMIDISoftkeyForm(cFormBase* formBase, QWidget* parent)
    : QWidget(parent), mUI(new Ui_cCustomMIDISoftkeyForm)
{
    mUI->setupUi(this);
    const sFontStyle& label = cTouchScreenFontManager::Instance()->mLabelStyle;
    mUI->mPressLabel->SetFontStyle(label);
    mUI->mPressLabel->SetText(tr("Press"));
    mUI->mReleaseLabel->SetFontStyle(label);
    mUI->mReleaseLabel->SetText(tr("Release"));
    // Both boxes get the same treatment; formBase is handed on to them and not kept here.
    for (cCustomMIDIForm* box : {mUI->mPressMIDIBox, mUI->mReleaseMIDIBox}) {
        box->SetFormBase(formBase);
        connect(box, &cCustomMIDIForm::FormControlsChanged, this, &cCustomMIDISoftkeyForm::FormControlsChanged);
    }
}

cCustomMIDISoftkeyForm::~cCustomMIDISoftkeyForm()
{
    // Frees only the struct of pointers. The labels and boxes were created with this form as
    // parent, so Qt deletes them along with it.
    delete mUI;
}

void cCustomMIDISoftkeyForm::GetPressMIDIString(QList<UBYTE>& bytes, UBYTE maxLength) const
{
    mUI->mPressMIDIBox->GetMIDIString(bytes, maxLength);
}

void cCustomMIDISoftkeyForm::GetReleaseMIDIString(QList<UBYTE>& bytes, UBYTE maxLength) const
{
    mUI->mReleaseMIDIBox->GetMIDIString(bytes, maxLength);
}

void cCustomMIDISoftkeyForm::SetPressMIDIString(const QList<UBYTE>& bytes)
{
    mUI->mPressMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::SetReleaseMIDIString(const QList<UBYTE>& bytes)
{
    mUI->mReleaseMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::Reset()
{
    mUI->mPressMIDIBox->Reset();
    mUI->mReleaseMIDIBox->Reset();
}
