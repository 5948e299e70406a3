/*
 * Gives tests the interface's text and value lists and, on request, a connected mix rack with a
 * chosen configuration. The lists exist from SetUp until DestroyObjects; a rack appears only once
 * a test calls ConnectRack, which feeds it packed messages. Texts and Values then copy out slices
 * of a list for comparison.
 */
#pragma once
// The vocabulary's lists built for one test and freed after it, with the
// current mix-rack discovery object in place for the configuration-dependent
// answers and hooks.
#include "support/MixerConfigurations.h"
#include "support/QuietStageboxApplication.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QStringList>

#include <vector>

class cProjectUIUtilityTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        cProjectUIUtility::Init();
    }
    // Runs while mApplication still exists, so the discovery object that was given its address
    // goes first.
    void DestroyObjects() override
    {
        cProjectUIUtility::CleanUp();
        cDiscovery::DeleteInstance();
    }

    // The current mix rack, as the interface reads it, with this configuration.
    void ConnectRack(const sMixerConfigurationSettings& mixer, const std::vector<int>& stereoPairs = {})
    {
        // The connection must be made and pumped before the rack object is fetched and handed its
        // configuration.
        cDiscovery::Instance()->Connect("", &mApplication, false);
        Pump();
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        // One byte longer than the packed settings, which start at offset 0.
        cQZNetMessage mixerMessage(static_cast<UWORD>(sMixerConfigurationSettings::GetQZNetMessageLength() + 1));
        mixer.PackQZNetMessage(mixerMessage, 0);
        mixerMessage.SetDataBufferUBYTE(0, sMixerConfigurationSettings::GetQZNetMessageLength());
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(rack->StoreMixerConfiguration(&mixerMessage));
        cQZNetMessage inputMessage(InputConfigurationCodec::kMessageSize);
        FillInputPairsMessage(inputMessage, stereoPairs);
        ASSERT_TRUE(rack->StoreInputStereoConfiguration(&inputMessage));
    }

    // Reads from first up to but not including first + count, so 2 and 3 give entries 2, 3 and 4.
    // Nothing checks the list's length, so the caller must stay within it.
    static QStringList Texts(const sRepresentedData* set, int first, int count)
    {
        QStringList texts;
        for (int i = first; i < first + count; ++i)
            texts << set->mTexts[i];
        return texts;
    }
    static std::vector<int> Values(const sRepresentedData* set, int first, int count)
    {
        std::vector<int> values;
        for (int i = first; i < first + count; ++i)
            values.push_back(set->mValues[i]);
        return values;
    }

    sQuietStageboxApplication mApplication;
};
