#pragma once
// What the library browsers (the FX unit's and the processing kinds') have in
// common: the engine clients they talk to, their shared texts and popups, the
// sorted list of library rows with its selection by key, and the name
// keyboard of Store New.
#include "KRX/KRXCommon/Surface/LibraryKey.h"

#include <QList>
#include <QString>

class cExternalControllerManagerBase;
class cKeyboardForm;
class cKRXListboxWidget;
class cLayeredParent;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cPopupMessage;
class QWidget;

class cLibraryFormKit
{
public:
    // Library names are at most this long.
    static constexpr int kNameLength = 18;

    // Null while there is no holder.
    static cLibraryManagerClient* Client();
    static cExternalControllerManagerBase* Controllers();

    // A text of the libraries shared by all forms.
    static QString Text(const char* text, const char* comment);
    static QString ButtonLabel(const char* text) { return Text(text, "Button label"); }

    // A warning with one OK key on the parent's local layer, hidden until shown.
    static cPopupMessage* MakeErrorPopup(cLayeredParent* parent, QWidget* receiver, const QString& title,
                                         const QString& text);
    static cPopupMessage* MakeEmptyNamePopup(cLayeredParent* parent, QWidget* receiver);
    static cPopupMessage* MakeMemoryErrorPopup(cLayeredParent* parent, QWidget* receiver);
    // The Yes/No questions before a library is overwritten or deleted; the
    // previous one goes first, closed when it is still shown.
    static void ReplaceConfirmOverwrite(cPopupMessage*& popup, cLayeredParent* parent, QWidget* receiver,
                                        const QString& name);
    static void ReplaceConfirmDelete(cPopupMessage*& popup, cLayeredParent* parent, QWidget* receiver,
                                     const QString& name);

    // One row per key, sorted by name whatever the case, added to the list.
    static void FillList(cKRXListboxWidget* list, const QList<sLibraryKey>& keys,
                         QList<cLibraryListWidgetPainter*>& painters);
    // The key of the list's selected row, or the invalid key.
    static sLibraryKey SelectedKey(cKRXListboxWidget* list);
    // Selects the first row of exactly that name and location, else row 0.
    static void SelectByNameAndLocation(cKRXListboxWidget* list, const QList<cLibraryListWidgetPainter*>& painters,
                                        const QString& name, eLibraryLocation location);

    // The name keyboard, made once (true when made now, for the caller to
    // connect) and opened empty on the owner's local layer.
    static bool OpenNameKeyboard(cKeyboardForm*& keyboard, QWidget* parent, cLayeredParent* owner);
};
