/*
 * Pairs a struct that builds the widgets with a form that owns it and keeps the chosen key beside
 * the driver of the number box. The key changes through the setter or through
 * ChannelNumberChanged, and the latter announces it.
 */
#pragma once
// A number box choosing one of the eight mute groups, reported as the DCA
// key numbers 24 to 31 that carry them.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QWidget>

class cLabeledComponent;
class cUserControlDataRepresenter;
class cValueWidget;

struct Ui_cMuteGroupSelectForm
{
    cLabeledComponent* mChannelNumberCompenent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;

    void setupUi(QWidget* form);
};

class cMuteGroupSelectForm : public QWidget
{
    Q_OBJECT
public:
    // Both ends are inclusive: 31 - 24 + 1 gives the eight groups, so group 1 is key number 24 and
    // group 8 is 31.
    static constexpr UBYTE kFirstMuteGroup = 24;
    static constexpr UBYTE kLastMuteGroup = 31;

    cMuteGroupSelectForm(const QString& name, QWidget* parent);
    ~cMuteGroupSelectForm() override;

    void Reset();
    void SetSetSelectedChannelStripKey(sChannelStripKey key);
    sChannelStripKey GetSelectedChannelStripKey() const { return mChannelStripKey; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver; }
    const Ui_cMuteGroupSelectForm& Ui() const { return *mUi; }

signals:
    void SelectedChannelStripKeyChanged(sChannelStripKey key);
    void FormControlsChanged();

public slots:
    void ChannelNumberChanged();

private:
    Ui_cMuteGroupSelectForm* mUi;
    // Starts on the first mute group, so the getter returns a valid key before anything is picked.
    sChannelStripKey mChannelStripKey{eDCAChannelStrip, kFirstMuteGroup};
    cUserControlDataRepresenter* mNumberDriver = nullptr;
};
