/*
 * Shows the name of the card in one I/O port and hosts the page that fits its type. ShowCard reads
 * the port's record from the option card manager and makes the card page as a direct child of
 * mOptionCardPanel. No member points to that page; GetCardPage finds it again as the panel's first
 * direct child. On a change DropCardPage therefore has to run before ShowCard, or the old page
 * would still be the one found.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardForm.h"

#include "KRX/KRXCommon/TouchScreen/OptionCards/OptionCard.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/VekOptionCardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

void Ui_cOptionCardForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cOptionCardForm");
    form->resize(796, 521);
    form->setWindowTitle(QString());
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName("verticalLayout");
    mOptionCardTypeLabel = new cTextDisplay(form);
    mOptionCardTypeLabel->setObjectName("mOptionCardTypeLabel");
    verticalLayout->addWidget(mOptionCardTypeLabel);
    mOptionCardPanel = new QWidget(form);
    mOptionCardPanel->setObjectName("mOptionCardPanel");
    mOptionCardPanel->setStyleSheet(QString());
    verticalLayout->addWidget(mOptionCardPanel, 1);
}

cOptionCardForm::cOptionCardForm(int port, cFormBase* parentForm)
    : cFormBase(parentForm), mUi(new Ui_cOptionCardForm), mPort(port), mParentForm(parentForm)
{
    SetHelpTag("IOPort");
    mUi->setupUi(this);
    mUi->mOptionCardTypeLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mOptionCardTypeLabel->SetFontStyle(cTouchScreenFontManager::Instance()->mLabelStyle);
    // Called before the manager is looked up for the connection, so the label is filled even
    // without a manager; it then reads "Not Detected" and stays so.
    ShowCard();
    cUIOptionCardManager* cards =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetUIOptionCardManager() : nullptr;
    if (!cards)
        return;
    // The report comes on the network's thread; the page is rebuilt on its own.
    connect(
        cards, &cUIOptionCardManager::OptionCardChanged, this,
        [this](UBYTE port) {
            if (port != mPort)
                return;
            DropCardPage();
            ShowCard();
            // The host scaled the pages it made with it; a later card page is scaled here.
            if (QWidget* page = GetCardPage()) {
                cScreenScaling::ScaleWidgetUIChildren(page);
                cScreenScaling::ScaleWidget(page);
                // Qt leaves a child hidden when it is added to a parent that is already visible,
                // so the new page needs an explicit show.
                page->show();
            }
        },
        Qt::QueuedConnection);
}

void cOptionCardForm::DropCardPage()
{
    QWidget* page = GetCardPage();
    if (!page)
        return;
    // A card page's drop-downs keep their popups, which hold their lists and
    // the lists' drivers, on the host form, and the host keeps the drop-downs
    // to close on hiding: all of it goes with the page, not with the host.
    QList<QPointer<cListSelectionPopup>> popups;
    for (cListSelectionWidget* list : page->findChildren<cListSelectionWidget*>()) {
        if (cListSelectionPopup* popup = list->GetPopup()) {
            if (popup->IsDisplayed())
                popup->Close();
            // Held by QPointer because a popup may be destroyed together with the page; its entry
            // is then null and the delete below does nothing.
            popups.append(popup);
        }
        if (mParentForm)
            mParentForm->RemoveListSelectionWidget(list);
    }
    // The page first: it still empties its lists as it goes.
    delete page;
    for (const QPointer<cListSelectionPopup>& popup : popups)
        delete popup.data();
}

void cOptionCardForm::ShowCard()
{
    cUIOptionCardManager* cards =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetUIOptionCardManager() : nullptr;
    cOptionCard* card = cards ? cards->GetOptionCard(UBYTE(mPort)) : nullptr;
    // No card page is made on this path, so GetCardPage returns null until a card is reported.
    if (!card) {
        mUi->mOptionCardTypeLabel->SetText(QCoreApplication::translate("cOptionCardForm", "Not Detected"));
        return;
    }
    mUi->mOptionCardTypeLabel->SetText(card->GetOptionCardName());
    // The new pages are not stored: the panel owns them as their Qt parent. A further card type
    // with a page needs a case here and the panel as parent, or DropCardPage will not find it.
    switch (card->GetType()) {
    case eVekOptionCard: new cVekOptionCardForm(mPort, mParentForm, mUi->mOptionCardPanel); break;
    case eMADIOptionCard: new cMADIOptionCardForm(UBYTE(mPort), mParentForm, mUi->mOptionCardPanel); break;
    case eWaves3OptionCard: new cWavesOptionCardForm(mUi->mOptionCardPanel); break;
    default: break;
    }
}

// Frees only the struct of pointers; the widgets belong to the form and go with it.
cOptionCardForm::~cOptionCardForm() { delete mUi; }

QWidget* cOptionCardForm::GetCardPage() const
{
    const QList<QWidget*> pages = mUi->mOptionCardPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return pages.isEmpty() ? nullptr : pages.first();
}
