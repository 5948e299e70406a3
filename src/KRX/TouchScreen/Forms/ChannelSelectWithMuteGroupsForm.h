#pragma once
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"

// The picker with one more entry, "Mute Group", for the eight mute groups
// carried as DCA numbers 24 to 31.
class cChannelSelectWithMuteGroupsForm : public cChannelSelectForm
{
    Q_OBJECT
public:
    cChannelSelectWithMuteGroupsForm(cFormBase* form, const QString& name, QWidget* parent);

    void SetSelectedChannelStripKey(sChannelStripKey key) override;
    void SetChannelTypes(const sChannelTypes& types, const QString& caption) override;
    int GetMuteGroupIndex() const { return mMuteGroupIndex; }

public slots:
    void ChannelTypeChanged(int index) override;

private:
    int mMuteGroupIndex = -1;
};
