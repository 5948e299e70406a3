#pragma once
// A small panel with which a setup form chooses one channel strip: the type
// from a list, the number from a box, the channel's name on its colour, and a
// cross while the choice does not exist in the mixer configuration.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include <QList>
#include <QWidget>

class cFormBase;
class cImageWidget;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cStyledPanel;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

struct sChannelTypes
{
    const eChannelStripType* mTypes = nullptr;
    UWORD mCount = 0;
};

// The panel's widgets, as its design lays them out.
struct Ui_cChannelSelectForm
{
    cLabeledComponent* mChannelTypeComponent = nullptr;
    cTextDisplay* mChannelTypeLabel = nullptr;
    cListSelectionWidget* mChannelTypeSelect = nullptr;
    cStyledPanel* mLCDColourPanel = nullptr;
    cTextDisplay* mChannelNameLabel = nullptr;
    cLabeledComponent* mChannelNumberCompenent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;
    cImageWidget* mValidImage = nullptr;

    void setupUi(QWidget* form);
};

class cChannelSelectForm : public QWidget, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT
public:
    cChannelSelectForm(cFormBase* form, const QString& name, QWidget* parent);
    ~cChannelSelectForm() override;

    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;
    virtual void SetSelectedChannelStripKey(sChannelStripKey key);
    virtual void SetChannelTypes(const sChannelTypes& types, const QString& caption);

    void SetChannelType(eChannelStripType type, const QString& caption, bool lockType);
    void Reset();
    bool IsSelectionValid() const;
    bool HasChannelStripType(eChannelStripType type) const;
    void DisableChannelNumberBox(bool disable);
    void ListenToNameAndColourChanges();
    void StopListeningToNameAndColourChanges();

    sChannelStripKey GetSelectedChannelStripKey() const { return mChannelStripKey; }
    const QList<eChannelStripType>& GetChannelTypes() const { return mChannelTypes; }
    bool IsListening() const { return mListening; }
    const Ui_cChannelSelectForm& Ui() const { return *mUi; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver; }
    cListboxControlDriverWrapper* GetTypeDriver() const { return mTypeDriver; }

signals:
    void SelectedChannelStripKeyChanged(sChannelStripKey key);
    void SelectedTypeChanged(eChannelStripType type);
    void SelectionValidityChanged(bool valid);
    void FormControlsChanged();

public slots:
    virtual void ChannelTypeChanged(int index);
    void ChannelNumberChanged();
    void MixerConfigurationChanged();

protected:
    // Steps 1 to 3 of offering types: false when the list is the same.
    bool ReplaceChannelTypes(const sChannelTypes& types);
    // Selects a number of the current set, or logs that it has none such.
    void SelectNumber(UBYTE number);
    // The key takes a number asked of the number box before the box's value
    // comes back.
    void TakeNumberAtOnce(UBYTE number);
    void ShowKey();
    // The entry of the number box that shows a key: a stereo input pair's
    // left-hand side for either of its sides.
    static sChannelStripKey PairEntry(sChannelStripKey key);
    UBYTE ChosenNumber(UWORD reported) const;
    // Selects a type entry and runs the (virtual) type change for it once.
    void SelectTypeEntry(int index);

    Ui_cChannelSelectForm* mUi;
    QList<eChannelStripType> mChannelTypes;
    sChannelStripKey mChannelStripKey;
    // The key whose name and colour are listened to while mListening is set.
    sChannelStripKey mListenedKey;
    bool mListening = false;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cUserControlDataRepresenter* mNumberDriver = nullptr;
};
