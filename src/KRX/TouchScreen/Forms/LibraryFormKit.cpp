/*
 * Gives the library browser forms stateless helpers; whatever lasts between calls, such as a
 * popup, a keyboard or a row list, belongs to the caller and is passed in. The question popups and
 * the name keyboard are handled through a reference to the caller's pointer, which must be null
 * before first use. FillList comes first for a list, since SelectedKey and SelectByNameAndLocation
 * work on the rows it creates.
 */
#include "KRX/TouchScreen/Forms/LibraryFormKit.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"

#include <QCoreApplication>

#include <algorithm>

cLibraryManagerClient* cLibraryFormKit::Client()
{
    // HasInstance is asked before Instance, so callers get null when there is no holder and must
    // test the result.
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetLibraryManagerClient() : nullptr;
}

cExternalControllerManagerBase* cLibraryFormKit::Controllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

QString cLibraryFormKit::Text(const char* text, const char* comment)
{
    // Qt looks a translation up by context, source text and comment together, so a changed comment
    // misses its translation and the source text is shown.
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

cPopupMessage* cLibraryFormKit::MakeErrorPopup(cLayeredParent* parent, QWidget* receiver, const QString& title,
                                               const QString& text)
{
    return new cPopupMessage(parent, title, text, POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, true, true, receiver, false);
}

cPopupMessage* cLibraryFormKit::MakeEmptyNamePopup(cLayeredParent* parent, QWidget* receiver)
{
    return MakeErrorPopup(parent, receiver, QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                          QCoreApplication::translate("Common Popup Messages", "Please enter a name"));
}

cPopupMessage* cLibraryFormKit::MakeMemoryErrorPopup(cLayeredParent* parent, QWidget* receiver)
{
    return MakeErrorPopup(parent, receiver, Text("Memory Error", "Library popups"),
                          Text("Out of library memory", "Library popups"));
}

namespace {
// Builds a new popup each time because the library name is part of its text. The pointer is a
// reference, so the caller's own variable ends up on the new popup and is not left on the deleted
// one.
void LibraryFormKitReplaceQuestion(cPopupMessage*& popup, cLayeredParent* parent, QWidget* receiver,
                                   const QString& title, const QString& text)
{
    if (popup) {
        if (popup->IsDisplaying())
            popup->Close();
        delete popup;
    }
    popup = new cPopupMessage(parent, title, text, POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, receiver,
                              false);
}
} // namespace

void cLibraryFormKit::ReplaceConfirmOverwrite(cPopupMessage*& popup, cLayeredParent* parent, QWidget* receiver,
                                              const QString& name)
{
    LibraryFormKitReplaceQuestion(
        popup, parent, receiver, Text("Overwrite Library?", "Library popups"),
        Text("%1 will lose old settings.\nContinue?", "Library popups - %1:Library name").arg(name));
}

void cLibraryFormKit::ReplaceConfirmDelete(cPopupMessage*& popup, cLayeredParent* parent, QWidget* receiver,
                                           const QString& name)
{
    LibraryFormKitReplaceQuestion(popup, parent, receiver, Text("Delete Library?", "Library popups"),
                                  Text("%1 will be deleted.\nContinue?", "Library popups - %1:Library name").arg(name));
}

// Rows are appended to painters and the second loop adds its whole content to the list, so callers
// pass it empty. The order of keys does not matter. std::sort is not stable, so names that compare
// equal may come out in either order.
void cLibraryFormKit::FillList(cKRXListboxWidget* list, const QList<sLibraryKey>& keys,
                               QList<cLibraryListWidgetPainter*>& painters)
{
    for (const sLibraryKey& key : keys)
        painters << new cLibraryListWidgetPainter(key, false);
    std::sort(painters.begin(), painters.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    for (cLibraryListWidgetPainter* painter : painters)
        list->AddItemLater(painter);
    list->UpdateList();
}

sLibraryKey cLibraryFormKit::SelectedKey(cKRXListboxWidget* list)
{
    // The index is checked first because the list may have no valid selection. A row of another
    // type makes the cast give null, which also ends in the invalid key.
    const int index = list->GetSelectedIndex();
    if (!list->IndexIsInBounds(index))
        return sLibraryKey();
    auto* painter = qobject_cast<cLibraryListWidgetPainter*>(list->GetItems().value(index));
    return painter ? painter->GetLibraryKey() : sLibraryKey();
}

void cLibraryFormKit::SelectByNameAndLocation(cKRXListboxWidget* list,
                                              const QList<cLibraryListWidgetPainter*>& painters, const QString& name,
                                              eLibraryLocation location)
{
    for (cLibraryListWidgetPainter* painter : painters) {
        const sLibraryKey& key = painter->GetLibraryKey();
        // Both parts must match, because the same name can exist in two locations.
        if (key.mLocation == location && key.mName == name) {
            list->SetSelectedItem(painter);
            return;
        }
    }
    list->SetSelectedIndex(0);
}

bool cLibraryFormKit::OpenNameKeyboard(cKeyboardForm*& keyboard, QWidget* parent, cLayeredParent* owner)
{
    // Noted before the pointer is filled. A caller that connected on each opening would get its
    // slot run several times for one key press.
    const bool made = !keyboard;
    if (made) {
        keyboard = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_AlphaNumeric, kNameLength,
                                     parent);
    } else {
        // A reused keyboard still holds the name typed last time.
        keyboard->SetText(QString());
    }
    keyboard->Open(cScreenScaling::GetScaledGeometry(28, 155, 734, 327), owner, false);
    return made;
}
