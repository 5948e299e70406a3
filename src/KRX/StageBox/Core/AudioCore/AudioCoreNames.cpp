// Channel names and colours by strip type: the audio core picks the
// name/colour manager of the strip type and passes the request on.
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"

#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/StageBox/Core/FX/FXGlobalTapTempo.h"

cNameColourManager* cAudioCoreSeld::NameManagerFor(eChannelStripType type, UBYTE number) const
{
    cNameColourManager* manager = nullptr;
    switch (type) {
    case eInputChannelStrip: manager = mNames[eInputNames].get(); break;
    case eMonoGroupChannelStrip: manager = mNames[eMonoGroupNames].get(); break;
    case eStereoGroupChannelStrip: manager = mNames[eStereoGroupNames].get(); break;
    case eMonoAuxChannelStrip: manager = mNames[eMonoAuxNames].get(); break;
    case eStereoAuxChannelStrip: manager = mNames[eStereoAuxNames].get(); break;
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        // FX sends are numbered over the mono sends first, then the stereo ones.
        manager = number < mMixerConfiguration.mNumberOfMonoFXSends ? mNames[eMonoFXSendNames].get()
                                                                    : mNames[eStereoFXSendNames].get();
        break;
    case eMainChannelStrip: manager = mNames[eMainNames].get(); break;
    case eMonoMatrixChannelStrip: manager = mNames[eMonoMatrixNames].get(); break;
    case eStereoMatrixChannelStrip: manager = mNames[eStereoMatrixNames].get(); break;
    case eFXReturnChannelStrip: manager = mNames[eFXReturnNames].get(); break;
    case eDCAChannelStrip: manager = mNames[eDCANames].get(); break;
    default: return nullptr;
    }
    // A number past the manager's channels (a DCA 24 to 31 from MIDI, say)
    // has no entry to read or write.
    return manager && number < manager->GetChannelCount() ? manager : nullptr;
}

const char* cAudioCoreSeld::GetChannelName(eChannelStripType type, UBYTE number)
{
    // The right side of a stereo main shows the left side's name.
    if (type == eMainChannelStrip && mMixerConfiguration.mMainLRStereo && (number == 1 || number == 5))
        --number;
    cNameColourManager* manager = NameManagerFor(type, number);
    return manager ? manager->GetChannelName(number) : nullptr;
}

void cAudioCoreSeld::SetChannelName(eChannelStripType type, UBYTE number, const char* name)
{
    if (cNameColourManager* manager = NameManagerFor(type, number))
        manager->SetChannelName(number, name);
}

UBYTE cAudioCoreSeld::GetChannelColour(eChannelStripType type, UBYTE number)
{
    cNameColourManager* manager = NameManagerFor(type, number);
    return manager ? manager->GetChannelColour(number) : 0;
}

void cAudioCoreSeld::SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour)
{
    if (colour > eLCDBacklightWhite)
        return;
    if (cNameColourManager* manager = NameManagerFor(type, number))
        manager->SetChannelColour(number, colour);
}

void cAudioCoreSeld::SetGlobalBPMFromMIDI(UWORD bpm)
{
    if (mTapTempo)
        mTapTempo->SetGlobalBPMFromMIDI(bpm);
}
