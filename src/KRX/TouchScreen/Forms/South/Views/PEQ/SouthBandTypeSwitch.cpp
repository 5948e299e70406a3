/*
 * Prepares the EQ type icon of one band and owns the drivers that keep it current. Init asks
 * cSouthPEQBand for the band's type parameter: a nonzero one leads to linked drivers, zero to a
 * fixed bell. The destructor then releases whichever drivers were made.
 */
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthBandTypeSwitch.h"

#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/EQTypeSwitchDriverWrapper.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

cSouthBandTypeSwitch::~cSouthBandTypeSwitch()
{
    // The wrapper locks for its own driver; the type driver's net object goes
    // under the lock here, so no message reaches it half destroyed.
    delete mSwitchDriver;
    mSwitchDriver = nullptr;
    cSyscallPollLocker lock;
    delete mTypeDriver;
    mTypeDriver = nullptr;
}

// Call this once per object: the driver pointers are assigned without deleting earlier drivers.
void cSouthBandTypeSwitch::Init(cSwitchWidget* icon, UBYTE band, const QByteArray& panelName, const char* selector,
                                const QObject* receiver, std::function<void(int)> onType)
{
    const UWORD typeParameter = cSouthPEQBand::TypeParameter(band);
    const bool high = typeParameter == cSouthPEQBand::kHFType;
    icon->SetNumberOfStates(cEQTypeSwitchDriver::kPositions);
    // LM and HM also take the low frequency style, as only the HF parameter counts as high; their
    // icon is then set to the bell state below.
    ApplySwitchStyleByName(icon, high ? "HF_EQ_TYPE_SMALL_SWITCH" : "LF_EQ_TYPE_SMALL_SWITCH");
    if (typeParameter) {
        const QByteArray switchName = "Small " + panelName + " Band Type Switch Driver";
        mSwitchDriver = new cEQTypeSwitchDriverWrapper(
            icon, switchName.constData(),
            high ? cEQTypeSwitchDriver::eHighFrequency : cEQTypeSwitchDriver::eLowFrequency);
        mSwitchDriver->Link(selector, typeParameter, 0, 1);
        // The icon works without this second driver, so it is made only when there is both a
        // receiver and a callback.
        if (receiver && onType) {
            const QByteArray typeName = "Small " + panelName + " Band Type Driver";
            mTypeDriver = new cQtSignalSlotSwitchDriver(typeName.constData(), 50);
            // Connected before the link stands, so the first type is not missed.
            QObject::connect(mTypeDriver, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), receiver,
                             std::move(onType));
            mTypeDriver->Link(selector, typeParameter, 0, 1);
        }
    } else {
        icon->SetState(kBellState);
    }
    // Clicks pass through the icon to the widget beneath, so it shows the type but cannot change
    // it.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
}
