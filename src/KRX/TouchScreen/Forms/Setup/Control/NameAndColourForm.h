#pragma once
// The names and colours page: a channel type, then one channel or a range of
// that type. One channel shows its name, which the user may edit; for one
// channel or the whole range the names go back to their defaults, a strip
// colour is set or the type's default colour put back. The page keeps no
// names or colours: it reads them from the interface's name and colour
// manager, hands every change to it as one batch, and listens to it for the
// one channel it shows.
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"

#include <QPointer>
#include <QString>

class QWidget;
class cChannelColourSelectWidget;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cNamePopup;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cValueWidget;

class Ui_cNameAndColourForm
{
public:
    cStyledPanel* mChannelPanel = nullptr;
    cLabeledComponent* mTypeSelectEdit = nullptr;
    cSwitchWidget* mSelectAllButton = nullptr;
    cLabeledComponent* mRangeStartEdit = nullptr;
    cLabeledComponent* mRangeEndEdit = nullptr;
    cStyledPanel* mNamePanel = nullptr;
    cSwitchWidget* mNameEditButton = nullptr;
    cSwitchWidget* mNameResetButton = nullptr;
    cStyledPanel* mColourPanel = nullptr;
    cChannelColourSelectWidget* mColourSelect = nullptr;
    cSwitchWidget* mColourResetButton = nullptr;

    void setupUi(QWidget* form);
};

class cNameAndColourForm : public cFormBase, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT
public:
    static constexpr int kNumberOfTypes = 15;
    // One row of the type list: the type, the permission guarding its names
    // and colours.
    struct sTypeEntry {
        eChannelStripType mType;
        eUserPermissions mPermission;
    };
    static const sTypeEntry kTypes[kNumberOfTypes];

    explicit cNameAndColourForm(QWidget* parent);
    ~cNameAndColourForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

    // The colour's name in this page's words.
    static QString ColourName(eLCDBacklightColours colour);

    const Ui_cNameAndColourForm& GetUi() const { return *mUi; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cUserControlDataRepresenter* GetStartRepresenter() const { return mStartRepresenter; }
    cUserControlDataRepresenter* GetEndRepresenter() const { return mEndRepresenter; }
    cValueWidget* GetStartControl() const { return mStartControl; }
    cValueWidget* GetEndControl() const { return mEndControl; }
    cNamePopup* GetNamePopup() const { return mNamePopup; }
    cPopupMessage* GetNameResetPopup() const { return mNameResetPopup; }
    cPopupMessage* GetColourResetPopup() const { return mColourResetPopup; }
    cPermissionBlockingWidget* GetColourSelectBlock() const { return mColourSelectBlock; }
    eChannelStripType GetChannelType() const { return mChannelType; }
    UWORD GetStartChannel() const { return mStartChannel; }
    UWORD GetEndChannel() const { return mEndChannel; }
    bool IsListening() const { return mListening; }
    sChannelStripKey GetListenedKey() const { return mListenedKey; }
    QString SelectedChannelsString() const;
    QString ColourResetMessage() const;
    QString NameResetMessage() const;

public slots:
    void ChannelTypeChanged(int ChannelType);
    void StartChannelChanged();
    void EndChannelChanged();
    void SelectAllChannels();
    void NameEditButtonPressed();
    void NameResetButtonPressed();
    void ColourResetButtonPressed();
    void ApplyName(QString name);
    void ApplyColour(eLCDBacklightColours colour);
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void UpdateNameAndColourControls();
    void ListenToNameAndColourChanges(eChannelStripType type, UBYTE number);
    void StopListeningToNameAndColourChanges();
    void ApplyNameChanges(QString name);
    void ResetNames();
    void ApplyColourChanges(eLCDBacklightColours colour);
    void UpdatePermissions();
    void SetPermissionBlockingWidgets(eUserPermissions permission);
    // Both channel controls let go of the external controller.
    void DetachChannelControls();
    // A Yes/No question on the page's own layer, replacing the previous one of its kind.
    void Ask(QPointer<cPopupMessage>& popup, const QString& title, const QString& text);
    // Whether the input pair holding an input channel is stereo.
    static bool IsInputPairStereo(UWORD channel);
    // The default colour of the type at the list's current position.
    eLCDBacklightColours CurrentDefaultColour() const;

    Ui_cNameAndColourForm* mUi;
    cListSelectionWidget* mTypeList = nullptr;
    cListboxControlDriverWrapper* mTypeListDriver = nullptr;
    cValueWidget* mStartControl = nullptr;
    cValueWidget* mEndControl = nullptr;
    cUserControlDataRepresenter* mStartRepresenter = nullptr;
    cUserControlDataRepresenter* mEndRepresenter = nullptr;
    UWORD mStartChannel = 0;
    UWORD mEndChannel = 0;
    cNamePopup* mNamePopup = nullptr;
    sChannelStripKey mListenedKey;
    bool mListening = false;
    eChannelStripType mChannelType = eInputChannelStrip;
    QPointer<cPopupMessage> mColourResetPopup;
    QPointer<cPopupMessage> mNameResetPopup;
    cPermissionBlockingWidget* mNameEditBlock = nullptr;
    cPermissionBlockingWidget* mNameResetBlock = nullptr;
    cPermissionBlockingWidget* mColourSelectBlock = nullptr;
    cPermissionBlockingWidget* mColourResetBlock = nullptr;
};
