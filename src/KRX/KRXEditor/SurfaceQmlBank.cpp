#include "KRX/KRXEditor/SurfaceQmlBank.h"

#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlListModel.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "QZNet/Core/Syscall.h"

namespace SurfaceQmlBankLocal {
constexpr UBYTE kLayerReadDivider = 50;

} // namespace SurfaceQmlBankLocal

cSurfaceQmlBank::cSurfaceQmlBank(eBank bank, QObject* parent)
    : QObject(parent), mBank(bank), mBankNumber(int(bank) + 1),
      mChannelStripList(new QQmlObjectListModel<cSurfaceQmlStrip>(this)),
      mLayerSwitchDrivers(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this)),
      mPeakLEDDrivers(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this)),
      mGEQActiveDriver(new cQtSignalSlotSwitchDriver(nullptr, SurfaceQmlBankLocal::kLayerReadDivider))
{
    UpdateChannelStripList();
    UpdateLayerSwitchDrivers();
    UpdatePeakLEDDrivers();
    // Connected before the link is made, so the flag the link brings already
    // reaches the strips.
    connect(mGEQActiveDriver, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceQmlBank::ShowStripChannelsAgain);
    const cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    mGEQActiveDriver->setNetObjectName(utility->qmlControlSurfaceFaderBankGEQActiveName(mBankNumber));
    utility->createControlSurfaceFaderBankGEQActiveLink(mBankNumber);
    const cSurfaceQmlModel* model = cSurfaceQmlModel::Current();
    connect(model, &cSurfaceQmlModel::BankSwitcherLayerChange, this, &cSurfaceQmlBank::BankSwitcherLayerChange);
    connect(model, &cSurfaceQmlModel::StripAssignmentsChanged, this, &cSurfaceQmlBank::ShowStripChannelsAgain);
    // The surface reports its layer once when linked and then only on a
    // change, and the program makes the picture once the holder is complete,
    // which may be after that first report: the strips start on the layer
    // reported last.
    const int layer = model->GetBankLayer(mBank);
    if (layer >= 0)
        BankSwitcherLayerChange(mBank, UBYTE(layer));
}

cSurfaceQmlBank::~cSurfaceQmlBank()
{
    SyscallMessagesPollLock();
    DeleteChannelStripList();
    DeleteSwitchDrivers(mLayerSwitchDrivers);
    DeleteSwitchDrivers(mPeakLEDDrivers);
    delete mGEQActiveDriver;
    mGEQActiveDriver = nullptr;
    SyscallMessagesPollUnLock();
}

void cSurfaceQmlBank::UpdateChannelStripList()
{
    DeleteChannelStripList();
    const cSurfaceHardwareDiscoveryBase* hardware = cSurfaceQmlModel::Current()->GetSurfaceHardware();
    const int strips = hardware->GetNumberOfStripsForBank(mBank);
    const int offset = hardware->GetStripOffsetForBank(mBank);
    for (int i = 0; i < strips; ++i)
        mChannelStripList->append(new cSurfaceQmlStrip(i + offset + 1, mBankNumber, i, this));
}

void cSurfaceQmlBank::UpdateLayerSwitchDrivers()
{
    DeleteSwitchDrivers(mLayerSwitchDrivers);
    const cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    for (int layer = 1; layer <= kNumberOfLayers; ++layer) {
        auto* driver = new cQtSignalSlotSwitchDriver(nullptr, SurfaceQmlBankLocal::kLayerReadDivider);
        driver->setNetObjectName(utility->qmlControlSurfaceFaderBankLayerSwitchName(mBankNumber, layer));
        utility->createControlSurfaceFaderBankLayerSwitchLink(mBankNumber, layer);
        mLayerSwitchDrivers->append(driver);
    }
}

void cSurfaceQmlBank::UpdatePeakLEDDrivers()
{
    DeleteSwitchDrivers(mPeakLEDDrivers);
    const cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    for (int layer = 1; layer <= kNumberOfLayers; ++layer) {
        auto* driver = new cQtSignalSlotSwitchDriver(nullptr, SurfaceQmlBankLocal::kLayerReadDivider);
        driver->setNetObjectName(utility->qmlControlSurfaceFaderBankLayerPeakLEDName(mBankNumber, layer));
        utility->createControlSurfaceFaderBankLayerPeakLEDLink(mBankNumber, layer);
        mPeakLEDDrivers->append(driver);
    }
}

void cSurfaceQmlBank::DeleteChannelStripList() { ClearAndDeleteSurfaceQmlItems(mChannelStripList); }

void cSurfaceQmlBank::DeleteSwitchDrivers(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* model)
{
    ClearAndDeleteSurfaceQmlItems(model);
}

unsigned cSurfaceQmlBank::GetCurrentLayerIndex() const
{
    for (int i = 0; i < mLayerSwitchDrivers->count(); ++i) {
        if (mLayerSwitchDrivers->at(i)->GetValue())
            return unsigned(i);
    }
    return ~0u;
}

void cSurfaceQmlBank::changeCurrentLayerToNext(bool Up)
{
    const unsigned current = GetCurrentLayerIndex();
    const int count = mLayerSwitchDrivers->count();
    if (current == ~0u || count == 0)
        return;
    const int j = int(current);
    const int target = Up ? (count - 1 + j) % count : (count + 1 + j) % count;
    mLayerSwitchDrivers->at(target)->setValue(true);
}

void cSurfaceQmlBank::BankSwitcherLayerChange(eBank Bank, UBYTE Layer)
{
    if (Bank != mBank)
        return;
    mLayer = Layer;
    ShowStripChannels();
}

void cSurfaceQmlBank::ShowStripChannelsAgain()
{
    if (mLayer >= 0)
        ShowStripChannels();
}

void cSurfaceQmlBank::ShowStripChannels()
{
    // A strip's look (its send highlights) is that of the channel the surface
    // strip shows. With the faders on GEQ bands the surface shows the empty
    // strip on the band strips, whatever their layer holds; the one strip that
    // keeps the selected channel then goes without highlights as well, as the
    // picture is not told which strip that is.
    const bool geq = mGEQActiveDriver && mGEQActiveDriver->GetValue();
    const cSurfaceQmlModel* model = cSurfaceQmlModel::Current();
    for (int i = 0; i < mChannelStripList->count(); ++i)
        mChannelStripList->at(i)->SetChannel(geq ? nullptr : model->GetAssignedChannel(mBank, UBYTE(mLayer), UBYTE(i)));
}
