#pragma once
// Checks the rack's and the surface's remote-controller holders share: the
// 32 managers in their slots and registration order with their own names and
// assignment helpers, configuration changes reaching every one, and the
// holder's request form.
#include "KRX/KRXCommon/IPController/IPCtlrManagerHolderBase.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace IPCtlrHolderChecks {

// The objects a unit's managers are bound to.
struct sUnitNames {
    const char* mUnit;          // "StageBox" or "Surface"
    const char* mMeteringRepeater;
    const char* mMIDIManager;
    const char* mSceneManager;
};

inline std::string ManagerName(const char* unit, eIPControllerManagerType model, UWORD index)
{
    char name[64];
    IPCtlrSoftControls::FormatManagerName(name, sizeof(name), unit, model, index);
    return name;
}

// A holder request: model, slot index and an optional NUL-terminated text.
inline std::vector<UBYTE> Request(UBYTE model, UBYTE index, const char* text = nullptr)
{
    std::vector<UBYTE> data{model, index};
    if (text)
        data.insert(data.end(), text, text + std::strlen(text) + 1);
    return data;
}

inline std::vector<UBYTE> Text(const char* text) { return std::vector<UBYTE>(text, text + std::strlen(text) + 1); }

template <class tFunction>
void ForEachSlot(tFunction function)
{
    for (eIPControllerManagerType model : {eIPControllerLumo6, eIPControllerLumo8})
        for (UBYTE index = 0; index < cIPCtlrManagerHolderBase::kManagersPerModel; ++index)
            function(model, index);
}

// Every slot holds its manager, registered after the holder in slot order
// (Lumo6 01 to 16, then Lumo8 01 to 16), with its model, index, parameter
// count and the unit's names.
template <class tManager>
void ExpectManagersInOrder(const cIPCtlrManagerHolderBase& holder, const sUnitNames& names)
{
    UWORD previous = holder.GetHandle();
    ForEachSlot([&](eIPControllerManagerType model, UBYTE index) {
        const std::string name = ManagerName(names.mUnit, model, index);
        SCOPED_TRACE(name);
        cIPCtlrManagerBase* manager = holder.GetIPCtlrManager(model, index);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(gRegistryRouter->FindObjectByName(name.c_str()), manager);
        EXPECT_NE(dynamic_cast<tManager*>(manager), nullptr);
        EXPECT_EQ(manager->GetModel(), model);
        EXPECT_EQ(manager->GetIndex(), index);
        EXPECT_EQ(manager->GetNumberOfParameters(), model == eIPControllerLumo6 ? 379 : 397);
        EXPECT_STREQ(manager->GetMeteringRepeaterName(), names.mMeteringRepeater);
        EXPECT_LT(previous, manager->GetHandle());
        previous = manager->GetHandle();
        const cSoftControlAssignmentHelpers* helpers = manager->GetAssignmentHelpers();
        ASSERT_NE(helpers, nullptr);
        char helpersName[64];
        std::snprintf(helpersName, sizeof(helpersName), "%s IP Controler %d %d Soft Assignement Helper", names.mUnit,
                      int(model), int(index));
        EXPECT_STREQ(helpers->GetObjectName(), helpersName);
        EXPECT_STREQ(helpers->GetMeteringRepeaterName(), names.mMeteringRepeater);
        EXPECT_STREQ(helpers->GetMIDIManagerName(), names.mMIDIManager);
        EXPECT_STREQ(helpers->GetSceneManagerName(), names.mSceneManager);
    });
}

// Every manager's assignment helpers hold these configurations.
inline void ExpectEveryManagerHas(const cIPCtlrManagerHolderBase& holder, const sMixerConfigurationSettings& mixer,
                                  const sInputConfigurationSettings& inputs)
{
    ForEachSlot([&](eIPControllerManagerType model, UBYTE index) {
        SCOPED_TRACE(ManagerName("", model, index));
        const cSoftControlAssignmentHelpers* helpers = holder.GetIPCtlrManager(model, index)->GetAssignmentHelpers();
        EXPECT_EQ(helpers->GetMixerConfiguration(), mixer);
        EXPECT_EQ(helpers->GetInputConfiguration(), inputs);
    });
}

} // namespace IPCtlrHolderChecks
