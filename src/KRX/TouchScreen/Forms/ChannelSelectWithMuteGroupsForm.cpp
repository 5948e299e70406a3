/*
 * Appends one entry to the base picker's channel types and treats it as the DCA type with numbers
 * from 24 up. SetChannelTypes fixes the entry's index; ChannelTypeChanged and
 * SetSelectedChannelStripKey compare against it, so it has to run first.
 */
#include "KRX/TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

namespace {
constexpr UBYTE kFirstMuteGroup = 24;
}

cChannelSelectWithMuteGroupsForm::cChannelSelectWithMuteGroupsForm(cFormBase* form, const QString& name,
                                                                   QWidget* parent)
    : cChannelSelectForm(form, name, parent)
{
    mMuteGroupIndex = -1;
}

void cChannelSelectWithMuteGroupsForm::SetChannelTypes(const sChannelTypes& types, const QString& caption)
{
    const bool first = mMuteGroupIndex < 0;
    // The first call offers "Mute Group" even for an empty list of types.
    if (!ReplaceChannelTypes(types) && !first)
        return;
    {
        // Blocked signals keep the added entry from reporting a selection while mMuteGroupIndex
        // still holds its earlier value.
        const QSignalBlocker block(mUi->mChannelTypeSelect);
        mUi->mChannelTypeSelect->AddItem(QCoreApplication::translate("Channel Types", "Mute Group"), true);
    }
    // The entry follows the types: with three types it gets index 3.
    mMuteGroupIndex = mChannelTypes.size();
    SelectTypeEntry(0);
    mUi->mChannelTypeLabel->SetText(caption);
}

void cChannelSelectWithMuteGroupsForm::ChannelTypeChanged(int index)
{
    // With no types the extra entry has index 0, and choosing it changes nothing.
    if (mChannelTypes.isEmpty())
        return;
    if (index != mMuteGroupIndex) {
        cChannelSelectForm::ChannelTypeChanged(index);
        return;
    }
    StopListeningToNameAndColourChanges();
    mChannelStripKey.mType = eDCAChannelStrip;
    mNumberDriver->SetDataSet(cProjectUIUtility::GetMuteGroupChannelRepresentedData(), kFirstMuteGroup);
    emit SelectedTypeChanged(mChannelStripKey.mType);
    emit FormControlsChanged();
}

void cChannelSelectWithMuteGroupsForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    if (!mChannelTypes.contains(key.mType)) {
        QZ_ERROR("Channel type %d not available in current selection", int(key.mType));
        return;
    }
    // DCA 23 is left to the base class; DCA 24 selects the extra entry first, so that the number
    // is looked up in the mute group data.
    if (key.mType != eDCAChannelStrip || key.mNumber < kFirstMuteGroup) {
        cChannelSelectForm::SetSelectedChannelStripKey(key);
        return;
    }
    SelectTypeEntry(mMuteGroupIndex);
    SelectNumber(key.mNumber);
}
