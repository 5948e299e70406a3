#pragma once
// The library browser of one FX unit, embedded in the pages that show a
// unit. Its popup lists the factory FX libraries by effect class, or the user
// and USB ones; from there a library is recalled into the unit's
// "FX Manager %02d", the unit is stored as a new user library (named on the
// keyboard) or a user or USB library is overwritten. The surface's library
// key opens and closes the popup through the library switch intermediate
// while the form is shown.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QByteArray>
#include <QList>
#include <QRect>

class cFXClassTypeListWidgetPainter;
class cKeyboardForm;
class cKRXListboxWidget;
class cLibraryListWidgetPainter;
class cListboxControlDriverWrapper;
class cPolygonPanel;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class cFXLibraryForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kClassCount = 19;
    static constexpr int kNameLength = 18;
    static constexpr int kPopupLayer = 3;

    cFXLibraryForm(const char* name, int width, int height, QWidget* parent);
    ~cFXLibraryForm() override;

    void SetFXUnit(UBYTE unit);
    UBYTE GetFXUnit() const { return mFXUnit; }
    // The rack object the unit's library actions go to; empty until a unit is set.
    QByteArray GetFXManagerName() const { return mFXManagerName; }
    void SetPopupState(bool open);
    void RefreshLibraryLists();
    // The 19 class lists from the client's factory libraries, each with its first selected.
    void FillFactoryLists();
    void ResetEnabledStatus();
    void SelectLibraryByNameAndLocation(QString name, eLibraryLocation location);
    void SetPopupPolygon();
    void PerformAdd(QString name);
    void ActionAdd(QString name);
    void PerformOverwrite();
    void PerformRecall();
    void CreateConfirmOverwriteMessage(sLibraryKey key);
    void KeyboardApplyButtonPressed(QString text);
    void KeyboardCancelButtonPressed();
    void DisableLibrarySwitchAction(bool disable);

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    bool IsPopupOpen() const { return mPopupOpen; }
    bool IsShowingFactory() const { return mShowingFactory; }
    bool IsLibrarySwitchDisabled() const { return mLibrarySwitchDisabled; }
    QRect GetPopupRect() const { return mPopupRect; }
    cSwitchWidget* GetLibraryButton() const { return mLibrarySwitch; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget* GetFactoryButton() const { return mFactoryButton; }
    cSwitchWidget* GetUserUSBButton() const { return mUserUSBButton; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    cPolygonPanel* GetPopupPanel() const { return mPopupPanel; }
    cStyledPanel* GetLibraryPanel() const { return mLibraryPanel; }
    cKRXListboxWidget* GetClassTypeList() const { return mClassTypeList; }
    cKRXListboxWidget* GetFactoryList(int classIndex) const { return mFactoryLists[classIndex]; }
    cKRXListboxWidget* GetUserUSBList() const { return mUserUSBList; }
    const QList<sLibraryKey>& GetUserUSBKeys() const { return mUserUSBKeys; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetRecallErrorPopup() const { return mRecallErrorPopup; }
    cPopupMessage* GetOverwriteErrorPopup() const { return mOverwriteErrorPopup; }
    cPopupMessage* GetEmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage* GetMemoryErrorPopup() const { return mMemoryErrorPopup; }
    cPopupMessage* GetConfirmOverwritePopup() const { return mConfirmOverwritePopup; }

signals:
    void LibraryPopupAreaResized();
    void PopupClosedHasChanged(bool IsClosed);
    void LibrarySwitchDisabled(bool Disabled, bool Shown);

public slots:
    void LibraryButtonClicked(UBYTE NewState);
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void FactoryButtonClicked();
    void UserUSBButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void SelectedLibraryTypeChanged();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);

private:
    void Init(const char* name, int width, int height);
    void CreatePopups();
    void ConnectSignals();
    cKRXListboxWidget* MakeList(int x);
    // The list of the shown view: the selected class's factory list or the user/USB list.
    cKRXListboxWidget* CurrentList() const;
    void DetachFromExternalControl(QWidget* widget);
    // The stored program takes the library's name.
    void NameUnitsProgram(const QString& name);

    const eLibraryType mLibraryType = eLibraryTypeFX;
    UBYTE mFXUnit = 0;
    QByteArray mFXManagerName;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cFXClassTypeListWidgetPainter*> mClassTypePainters;
    cKRXListboxWidget* mClassTypeList = nullptr;
    QList<sLibraryKey> mFactoryKeys[kClassCount];
    int mFactoryLibraryCount = 0;
    QList<cLibraryListWidgetPainter*> mFactoryPainters[kClassCount];
    cKRXListboxWidget* mFactoryLists[kClassCount] = {};
    QList<sLibraryKey> mUserUSBKeys;
    QList<cLibraryListWidgetPainter*> mUserUSBPainters;
    cKRXListboxWidget* mUserUSBList = nullptr;
    QList<cListboxControlDriverWrapper*> mListDrivers;
    bool mShowingFactory = true;
    cStyledPanel* mLibraryPanel = nullptr;
    cSwitchWidget* mLibrarySwitch = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cPolygonPanel* mPopupPanel = nullptr;
    cSwitchWidget* mFactoryButton = nullptr;
    cSwitchWidget* mUserUSBButton = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    bool mPopupOpen = false;
    bool mLibrarySwitchDisabled = true;
    QRect mPopupRect;
    cPopupMessage* mRecallErrorPopup = nullptr;
    cPopupMessage* mOverwriteErrorPopup = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cPopupMessage* mMemoryErrorPopup = nullptr;
    cPopupMessage* mConfirmOverwritePopup = nullptr;
};
