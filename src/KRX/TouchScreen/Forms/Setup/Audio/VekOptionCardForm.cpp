/*
 * Fills a list with the card modes and ties it in two directions: a Qt signal refreshes the
 * description box, and a control driver links the list to the port's card object. The form owns
 * the list items through mItems while the list works with plain pointers to them, so the items
 * have to outlive their use in the list. Construction runs in a fixed order of widgets, items,
 * signal and then starting index, so that an index change made at the start already reaches
 * ModeSelectionChanged.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/VekOptionCardForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

// Members are initialised in declaration order, so mModeInfo is complete before the two strings
// are read from it. Moving it below them in the class would break this.
cVekModeListItem::cVekModeListItem(eVekMode mode)
    : cAbstractListItem(nullptr), mModeInfo(cVekOptionCard::GetModeInfo(mode)),
      mName(QString::fromLocal8Bit(mModeInfo.mName)), mDescription(QString::fromLocal8Bit(mModeInfo.mDescription))
{
}

QString cVekModeListItem::GetDescription()
{
    // The untranslated name is the lookup key, and the lookup happens on every call, so a
    // translator installed later takes effect at the next call. With no matching entry, translate
    // returns the name itself.
    return QCoreApplication::translate("Vek Mode Names", mName.toLocal8Bit().constData());
}

QString cVekModeListItem::GetModeDescription() const
{
    return QCoreApplication::translate("Vek Mode Descriptions", mDescription.toLocal8Bit().constData());
}

void Ui_cVekOptionCardForm::setupUi(QWidget* form)
{
    form->resize(635, 411);
    form->setWindowTitle(QString());
    mModeLabeledComponent = new cLabeledComponent(form);
    mModeLabeledComponent->setObjectName(QStringLiteral("mModeLabeledComponent"));
    mModeLabeledComponent->setGeometry(5, 5, 400, 61);
    mModeLabeledComponent->setMinimumWidth(400);
    mModeLabeledComponent->setMaximumWidth(400);
    // Child of the labelled component, not of the form, so the geometry below is relative to that
    // component.
    mModeListSelection = new cListSelectionWidget(mModeLabeledComponent);
    mModeListSelection->setObjectName(QStringLiteral("mModeListSelection"));
    mModeListSelection->setGeometry(0, 25, 400, 35);
    mModeListSelection->setMinimumWidth(400);
    mModeListSelection->setMaximumWidth(400);
    mDescriptionLabel = new QPlainTextEdit(form);
    mDescriptionLabel->setObjectName(QStringLiteral("mDescriptionLabel"));
    mDescriptionLabel->setGeometry(5, 70, 400, 171);
    mDescriptionLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mDescriptionLabel->setReadOnly(true);
}

// The port counts from 0 for the card lookup and from 1 in the linked names: port 0 links to "Vek
// Option Card, Port 1".
cVekOptionCardForm::cVekOptionCardForm(int port, cFormBase* parentForm, QWidget* parent)
    : QWidget(parent), mParentForm(parentForm), mPort(port)
{
    mUi.setupUi(this);
    // Without a UI manager holder the page is still built; card stays null and the list starts at
    // row 0.
    cUIOptionCardManager* cards = cUIManagerHolder::HasInstance()
                                      ? cUIManagerHolder::Instance()->GetUIOptionCardManager()
                                      : nullptr;
    cVekOptionCard* card = cards ? cards->GetVekOptionCard(UBYTE(port)) : nullptr;

    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cListSelectionWidget* list = mUi.mModeListSelection;
    list->Init(mParentForm, mParentForm, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
               fonts->mListPopupStyle);
    // Items go in by ascending mode value, so row and mode are the same number. The starting index
    // below relies on this when it uses GetMode() as a row.
    for (int mode = 0; mode < kNumberOfVekModes; ++mode) {
        mItems.push_back(std::make_unique<cVekModeListItem>(eVekMode(mode)));
        // The list gets the item's heap address, which stays valid when mItems grows and moves its
        // unique_ptrs.
        list->AddItem(mItems.back().get(), false);
    }
    list->SetListItemWidth(int(380 * cScreenScaling::GetScalingFactor()));
    connect(list, &cListSelectionWidget::CurrentIndexChanged, this, &cVekOptionCardForm::ModeSelectionChanged);
    list->SetCurrentIndex(card ? int(card->GetMode()) : 0);

    // Kept in named locals because constData() points into them; a temporary would be gone before
    // the later calls use the text.
    const QByteArray combo = QString::asprintf("Vek Redundancy Mode Combo, Port %d", port + 1).toLatin1();
    const QByteArray object = QString::asprintf("Vek Option Card, Port %d", port + 1).toLatin1();
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    mModeListDriver = new cListboxControlDriverWrapper(list->GetUserControl(), combo.constData(), controllers,
                                                       cListboxControlDriverWrapper::SWITCH_DRIVER);
    mModeListDriver->Link(object.constData(), cVekOptionCard::M_Vek_OPTION_CARD_MODE, 0);

    mUi.mModeLabeledComponent->Init(tr("Mode"), fonts->mLabelStyle, list, 2, LABEL_ABOVE);
    mUi.mDescriptionLabel->setStyleSheet(DescriptionStyleSheet(cScreenScaling::GetScalingFactor()));
    SetFont();
}

// This body runs before mItems is destroyed, while the child widgets live on until the QWidget
// base destructor.
cVekOptionCardForm::~cVekOptionCardForm()
{
    // The list refers to the items without owning them: empty it first.
    mUi.mModeListSelection->RemoveAllItems();
}

QString cVekOptionCardForm::DescriptionStyleSheet(double scale)
{
    const QColor border(185, 223, 249);
    // A factor of 300 divides the HSV value by three and keeps the hue, so the blue part falls
    // from 249 to 83.
    const QColor background = border.darker(300);
    // The returned text already ends in a semicolon, so the pieces joined after it start a new
    // property directly.
    auto rgb = [](const QColor& colour) {
        return QStringLiteral("rgb(%1,%2,%3);").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    };
    // Border width and corner radius grow with the scale: 1.5 gives 1.5px and 9px. The selection
    // colours equal the normal ones, so selected text looks no different.
    return QStringLiteral("QPlainTextEdit {") + QStringLiteral("border: %1px solid;").arg(scale) +
           QStringLiteral("border-color: ") + rgb(border) + QStringLiteral("border-radius: %1px;").arg(6 * scale) +
           QStringLiteral("padding-top: 0px;padding-left: 0px;padding-right: 0px;") +
           QStringLiteral("background-color: ") + rgb(background) + QStringLiteral("selection-background-color: ") +
           rgb(background) + QStringLiteral("color: white;") + QStringLiteral("selection-color: white;") +
           QStringLiteral("}");
}

void cVekOptionCardForm::ModeSelectionChanged()
{
    // The cast gives null when there is no current item, and the box then keeps its previous text.
    auto* item = dynamic_cast<cVekModeListItem*>(mUi.mModeListSelection->CurrentItem());
    if (item)
        mUi.mDescriptionLabel->setPlainText(item->GetModeDescription());
}

void cVekOptionCardForm::SetFont()
{
    mUi.mDescriptionLabel->setFont(cFontManager::Instance()->mFont10.mQFont);
}
