/*
 * Answers which permissions a group holds and what the group is called, both from one constant
 * table indexed by the group's number. Each function checks the number first, and for one outside
 * the table logs an error and returns an empty result.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UserPermissionGroups.h"

#include "Common/Qt/DebugTrace.h"

#include <QCoreApplication>

namespace {
// mCount tells how many of the seven slots are filled. The rest are zero, which reads as
// eUP_AudioSettings, so a count set too high would quietly add that permission to the group.
struct sPermissionGroupRow {
    const char* mName;
    int mCount;
    eUserPermissions mMembers[7];
};

// Rows must stay in the order of eUserPermissionGroups: eUPG_FX is 5 and picks the sixth row.
const sPermissionGroupRow kPermissionGroupRows[eUPG_NumberOfGroups] = {
    {QT_TRANSLATE_NOOP("User Permission Groups", "Setup"), 7,
     {eUP_Utility, eUP_Configuration, eUP_ControlSetup, eUP_RotaryFunctionKeys, eUP_SelKeys, eUP_MixKeys,
      eUP_AudioSettings}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Memories"), 6,
     {eUP_ShowManager, eUP_LibraryManager, eUP_Libraries, eUP_SceneEdit, eUP_SceneStore, eUP_SceneRecall}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Routing"), 3,
     {eUP_InputPatchbay, eUP_OutputAndFXPatchbay, eUP_ChannelRouting}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Input/Grp"), 6,
     {eUP_InputNameAndColour, eUP_InputPreamp, eUP_InputEQ, eUP_InputDynamics, eUP_InputDelay, eUP_InputGanging}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Mix"), 7,
     {eUP_MixNameAndColour, eUP_MixExtIp, eUP_MixPEQ, eUP_MixGEQ, eUP_MixCompressor, eUP_MixDelay,
      eUP_MixGanging}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "FX"), 2, {eUP_FXNameAndColour, eUP_FXParameters}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "DCA"), 3,
     {eUP_DCANameAndColour, eUP_DCAAssignments, eUP_DCAOption}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "MIDI Strip"), 2, {eUP_MIDI, eUP_MIDINameAndColour}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Mute Group"), 1, {eUP_MuteGroupAssignment}},
};
} // namespace

QList<eUserPermissions> cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups group)
{
    QList<eUserPermissions> list;
    // The cast turns a negative number into a very large one, so a single comparison catches both
    // ends.
    if (static_cast<unsigned>(group) >= eUPG_NumberOfGroups) {
        QZ_ERROR("Invalid pemission %d", static_cast<int>(group));
        return list;
    }
    const sPermissionGroupRow& g = kPermissionGroupRows[group];
    for (int i = 0; i < g.mCount; ++i)
        list.append(g.mMembers[i]);
    return list;
}

QString cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups group)
{
    if (static_cast<unsigned>(group) >= eUPG_NumberOfGroups) {
        QZ_ERROR("Invalid pemission %d", static_cast<int>(group));
        return QString();
    }
    // The context has to match the one in the table's markers, or the translation is not found.
    return QCoreApplication::translate("User Permission Groups", kPermissionGroupRows[group].mName);
}
