/*
 * Edits two choices of a Sel/Mix PAFL key: the combination type and an optional scene. Both are
 * held in the lists alone; the getters translate the current row and the setters select one. Row 0
 * of the scene list stands for no scene, so the row equals the scene number counted from 1.
 * Changes reach the owner through FormControlsChanged, and a change of type also emits its own
 * signal first.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"

#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

// A row is cast directly to ePAFLComboType, so the names must stay in the order of that enum's
// values.
const char* const cSelMixPAFLComboForm::kTypeNames[3] = {QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel Mix PAFL"),
                                                         QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Mix PAFL"),
                                                         QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel PAFL")};

void Ui_cSelMixPAFLComboForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cSelMixPAFLComboForm");
    form->resize(250, 135);
    // Makes one labelled list: a component with a text display in it and the list below that. The
    // pointers are taken by reference, so the members passed in receive the new widgets.
    auto holder = [form](cLabeledComponent*& component, cTextDisplay*& label, cListSelectionWidget*& list,
                         const char* name, const char* labelName, const char* listName, int x, int y, int w) {
        component = new cLabeledComponent(form);
        component->setObjectName(name);
        component->setGeometry(x, y, w, 57);
        label = new cTextDisplay(component);
        label->setObjectName(labelName);
        label->setGeometry(0, 0, w, 22);
        list = new cListSelectionWidget(component);
        list->setObjectName(listName);
        list->setGeometry(0, 22, w, 35);
    };
    // The type list is 190 wide in a form of 250, so an x of 30 centres it.
    holder(mTypeSelectComponent, mTypeLabel, mTypeSelect, "mTypeSelectComponent", "mTypeLabel", "mTypeSelect", 30, 0,
           190);
    holder(mSceneSelectComponent, mSceneLabel, mSceneSelect, "mSceneSelectComponent", "mSceneLabel", "mSceneSelect", 0,
           74, 250);
}

cSelMixPAFLComboForm::cSelMixPAFLComboForm(cFormBase* page, const QString& prefix, QWidget* parent)
    : QWidget(parent), mUI(new Ui_cSelMixPAFLComboForm)
{
    mUI->setupUi(this);
    CreateUI(page);
    CreateDrivers(prefix);
}

cSelMixPAFLComboForm::~cSelMixPAFLComboForm()
{
    delete mUI;
}

void cSelMixPAFLComboForm::CreateUI(cFormBase* page)
{
    cListSelectionWidget* types = mUI->mTypeSelect;
    cSoftkeyOptionFormUtility::InitList(types, page);
    types->setFixedSize(190, 35);
    for (const char* name : kTypeNames)
        types->AddItemLater(QCoreApplication::translate("SelMixPAFL Combo Modes", name), true);
    types->UpdateList();
    types->SetCurrentIndex(0);
    cSoftkeyOptionFormUtility::LabelAbove(mUI->mTypeSelectComponent, mUI->mTypeLabel, tr("Type"), types);
    // Connected after the first row is selected, so filling the list does not raise a type change.
    // The scene list follows the same order.
    connect(types, &cListSelectionWidget::CurrentIndexChanged, this, &cSelMixPAFLComboForm::SelectedTypeChanged);

    cListSelectionWidget* scenes = mUI->mSceneSelect;
    cSoftkeyOptionFormUtility::InitList(scenes, page);
    // Must come before the scenes to be row 0. It is added without an update of its own, because
    // AddSceneEntries ends with UpdateList.
    scenes->AddItemLater(tr("No Scene"), true);
    cSoftkeyOptionFormUtility::AddSceneEntries(scenes, this);
    scenes->SetCurrentIndex(0);
    cSoftkeyOptionFormUtility::LabelAbove(mUI->mSceneSelectComponent, mUI->mSceneLabel, tr("Scene"), scenes);
    connect(scenes, &cListSelectionWidget::CurrentIndexChanged, this, &cSelMixPAFLComboForm::FormControlsChanged);
}

void cSelMixPAFLComboForm::CreateDrivers(const QString& prefix)
{
    mTypeDriver = new cListboxControlDriverWrapper(
        mUI->mTypeSelect->GetUserControl(),
        cSoftkeyOptionFormUtility::DriverName(prefix, " Type Select Driver").constData(),
        cSoftkeyOptionFormUtility::Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);
    mSceneDriver = new cListboxControlDriverWrapper(
        mUI->mSceneSelect->GetUserControl(),
        cSoftkeyOptionFormUtility::DriverName(prefix, " Scene Select Driver").constData(),
        cSoftkeyOptionFormUtility::Controllers(), cListboxControlDriverWrapper::CC_DELTA_DRIVER);
}

void cSelMixPAFLComboForm::Reset()
{
    mUI->mTypeSelect->SetCurrentIndex(0);
    mUI->mSceneSelect->SetCurrentIndex(0);
}

void cSelMixPAFLComboForm::SetSelectedComboType(ePAFLComboType type)
{
    mUI->mTypeSelect->SetCurrentIndex(type);
}

ePAFLComboType cSelMixPAFLComboForm::GetSelectedComboType() const
{
    return ePAFLComboType(mUI->mTypeSelect->CurrentIndex());
}

void cSelMixPAFLComboForm::SetSelectedScene(UWORD scene)
{
    // Scenes 1 to 500 are their own row numbers. Both 0 and kNoScene fall outside that range and
    // select "No Scene", as does a number such as 501.
    const bool real = scene >= 1 && scene <= cSoftkeyOptionFormUtility::kScenes;
    mUI->mSceneSelect->SetCurrentIndex(real ? scene : 0);
}

UWORD cSelMixPAFLComboForm::GetSelectedScene() const
{
    const int index = mUI->mSceneSelect->CurrentIndex();
    // Row 0 and an empty selection (-1) both give kNoScene; row 12 gives scene 12.
    return index <= 0 ? kNoScene : UWORD(index);
}

void cSelMixPAFLComboForm::SelectedTypeChanged(int index)
{
    // The type signal goes out before the general one, so a listener to both learns the new type
    // first.
    emit PAFLComboTypeChanged(ePAFLComboType(index));
    emit FormControlsChanged();
}
