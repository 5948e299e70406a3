/*
 * Fills a drop-down list with layer numbers and tells its listeners when the selection changes.
 * The count comes from the UI manager of one side, first read in the constructor and then followed
 * through NumberOfLayersUpdated. Each new count rebuilds the list by way of PopulateLayerCombo,
 * which selects the first entry again. Items show numbers from 1, while the index functions count
 * from 0.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

#include <QCoreApplication>

void Ui_cLayerSelectSubForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cLayerSelectSubForm"));
    form->resize(140, 120);
    form->setWindowTitle(QCoreApplication::translate("cLayerSelectSubForm", "Form"));
    mLayerComponent = new cLabeledComponent(form);
    mLayerComponent->setObjectName(QStringLiteral("mLayerComponent"));
    mLayerComponent->setGeometry(10, 20, 120, 60);
}

cLayerSelectSubForm::cLayerSelectSubForm(cFormBase* owner, bool mixRackSide, QWidget* parent)
    : QWidget(parent), mUi(new Ui_cLayerSelectSubForm), mOwner(owner), mMixRackSide(mixRackSide)
{
    // The manager and the count have to be known before CreateUI(), which already fills the list.
    // Without a manager the count is 0 and the list stays empty.
    if (cUIManagerHolder::HasInstance())
        mUIManager = cUIManagerHolder::Instance()->GetIPCtlrUIManager(mixRackSide);
    mNumberOfLayers = mUIManager ? mUIManager->GetNumberOfLayers() : 0;
    CreateUI();
    if (mUIManager)
        connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cLayerSelectSubForm::NumberOfLayersChanged);
    // Connected after the first fill, so building the form does not emit FormControlsChanged.
    connect(mLayerList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLayerSelectSubForm::LayerNumberSelectionChanged);
}

cLayerSelectSubForm::~cLayerSelectSubForm() { delete mUi; }

void cLayerSelectSubForm::CreateUI()
{
    mUi->setupUi(this);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mLayerList = new cListSelectionWidget(this);
    mLayerList->Init(mOwner, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                     fonts->mListPopupStyle);
    PopulateLayerCombo();
    mUi->mLayerComponent->Init(tr("Layer"), fonts->mLabelStyle, mLayerList, 2, LABEL_ABOVE);
    // The name depends on the side, which keeps the two drivers distinguishable. It is cut to 63
    // characters; both present names are shorter and pass unchanged.
    const QByteArray name = QByteArray(mMixRackSide ? "IPCtlr StageBox UI Adv Form Layer Select"
                                                    : "IPCtlr Surface UI Adv Form Layer Select")
                                .left(63);
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    mListDriver = new cListboxControlDriverWrapper(mLayerList->GetUserControl(), name.constData(), controllers,
                                                   cListboxControlDriverWrapper::SWITCH_DRIVER);
}

// Items are queued and shown together by UpdateList(), which must come before the selection. With
// 3 layers the list reads "1", "2", "3" and index 0 selects "1".
void cLayerSelectSubForm::PopulateLayerCombo()
{
    mLayerList->RemoveAllItems();
    for (int i = 0; i < mNumberOfLayers; ++i)
        mLayerList->AddItemLater(QString::number(i + 1), false);
    mLayerList->UpdateList();
    mLayerList->SetCurrentIndex(0);
}

// Reads the count from the manager again and returns to the first layer, even if the count is the
// same.
void cLayerSelectSubForm::Reset()
{
    mNumberOfLayers = mUIManager ? mUIManager->GetNumberOfLayers() : 0;
    PopulateLayerCombo();
}

UBYTE cLayerSelectSubForm::GetSelectedLayerIndex() const
{
    const int index = mLayerList->CurrentIndex();
    // A negative index means no selection, as with an empty list, and is reported as layer 0;
    // callers cannot tell the two apart.
    return index < 0 ? 0 : UBYTE(index);
}

// Takes the index counted from 0, so 2 selects the item shown as "3". The range is not checked
// here.
void cLayerSelectSubForm::SetSelectedLayerIndex(UBYTE index) { mLayerList->SetCurrentIndex(index); }

void cLayerSelectSubForm::NumberOfLayersChanged(UBYTE NumberOfLayers)
{
    mNumberOfLayers = NumberOfLayers;
    PopulateLayerCombo();
}

// The index is left out of the signal; a listener fetches it with GetSelectedLayerIndex().
void cLayerSelectSubForm::LayerNumberSelectionChanged(int Index)
{
    Q_UNUSED(Index);
    emit FormControlsChanged();
}
