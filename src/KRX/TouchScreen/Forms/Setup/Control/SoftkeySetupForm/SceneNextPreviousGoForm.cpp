/*
 * Offers Go, Next and Previous in a list, with an auto-increment switch that is shown just for Go.
 * The list and the switch are themselves the state: the getters read them and no copy is kept. A
 * change of mode by the user goes through ModeChanged, which updates the switch's visibility and
 * emits FormControlsChanged, while the switch's own signal is passed straight on.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneNextPreviousGoForm.h"

#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

// The order must match eSceneNextPreviousGoMode, because list rows and modes are cast to each
// other. QT_TRANSLATE_NOOP only marks the texts for translation; the lookup is done in CreateUI
// and must use the same context string.
const char* const cSceneNextPreviousGoForm::kModeNames[3] = {QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Go"),
                                                             QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Next"),
                                                             QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Previous")};

void Ui_cSceneNextPreviousGoForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cSceneNextPreviousGoForm");
    form->resize(351, 58);
    form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mModeComponent = new cLabeledComponent(form);
    mModeComponent->setObjectName("mModeComponent");
    mModeComponent->setGeometry(0, 0, 190, 57);
    mModeLabel = new cTextDisplay(mModeComponent);
    mModeLabel->setObjectName("mModeLabel");
    mModeLabel->setGeometry(0, 0, 190, 22);
    mModeSelect = new cListSelectionWidget(mModeComponent);
    mModeSelect->setObjectName("mModeSelect");
    mModeSelect->setGeometry(0, 22, 190, 35);
    mAndNextButton = new cSwitchWidget(form);
    mAndNextButton->setObjectName("mAndNextButton");
    mAndNextButton->setGeometry(200, 24, 150, 30);
}

cSceneNextPreviousGoForm::cSceneNextPreviousGoForm(cFormBase* page, QWidget* parent)
    : QWidget(parent), mUI(new Ui_cSceneNextPreviousGoForm)
{
    mUI->setupUi(this);
    CreateUI();
    // CreateUI is given no page, so the list gets its page and fonts here, and the first row is
    // selected again afterwards.
    cSoftkeyOptionFormUtility::InitList(mUI->mModeSelect, page);
    mUI->mModeSelect->SetCurrentIndex(0);
    mUI->mAndNextButton->show();
    mUI->mAndNextButton->SetState(0);
    // Connected last, so the selections made during construction do not reach ModeChanged. That is
    // why the switch is shown explicitly above.
    connect(mUI->mModeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSceneNextPreviousGoForm::ModeChanged);
    connect(mUI->mAndNextButton, &cSwitchWidget::StateChangedSignal, this,
            &cSceneNextPreviousGoForm::FormControlsChanged);
}

cSceneNextPreviousGoForm::~cSceneNextPreviousGoForm()
{
    delete mUI;
}

void cSceneNextPreviousGoForm::CreateUI()
{
    for (const char* name : kModeNames)
        mUI->mModeSelect->AddItemLater(QCoreApplication::translate("Scene NextGoPrevious Modes", name), true);
    mUI->mModeSelect->UpdateList();
    mUI->mModeSelect->SetCurrentIndex(0);
    cSoftkeyOptionFormUtility::LabelAbove(mUI->mModeComponent, mUI->mModeLabel, tr("Mode"), mUI->mModeSelect);
    cSoftkeyOptionFormUtility::StyleSwitch(mUI->mAndNextButton, tr("Auto Increment"));
}

void cSceneNextPreviousGoForm::Reset()
{
    mUI->mModeSelect->SetCurrentIndex(eSceneGo);
    // Shown here directly, so the result does not depend on the list reporting a change of row.
    mUI->mAndNextButton->show();
    mUI->mAndNextButton->SetState(0);
}

void cSceneNextPreviousGoForm::SetMode(eSceneNextPreviousGoMode mode)
{
    mUI->mModeSelect->SetCurrentIndex(mode);
    // Set here as well as in ModeChanged, so the switch is right even if the list was on this row
    // already.
    mUI->mAndNextButton->setVisible(mode == eSceneGo);
}

eSceneNextPreviousGoMode cSceneNextPreviousGoForm::GetMode() const
{
    // With no row selected the index is no valid mode, so a caller that switches on the result
    // needs a path for that.
    return eSceneNextPreviousGoMode(mUI->mModeSelect->CurrentIndex());
}

void cSceneNextPreviousGoForm::SetAndNext(bool andNext)
{
    mUI->mAndNextButton->SetState(andNext ? 1 : 0);
}

bool cSceneNextPreviousGoForm::GetAndNext() const
{
    return mUI->mAndNextButton->GetIsOn();
}

void cSceneNextPreviousGoForm::ModeChanged(int index)
{
    // Hiding leaves the switch state as it was: going from Go to Next and back to Go brings back
    // the former auto-increment choice.
    mUI->mAndNextButton->setVisible(index == eSceneGo);
    emit FormControlsChanged();
}
