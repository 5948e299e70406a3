#include "KRX/KRXEditor/SurfaceQmlModel.h"

#include "KRX/KRXEditor/Application.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"

#include <atomic>

namespace SurfaceQmlModelLocal {
std::atomic<cSurfaceQmlModel*> sInstalledModel{nullptr};
} // namespace SurfaceQmlModelLocal

cSurfaceQmlModel::cSurfaceQmlModel(QObject* parent) : QObject(parent) {}

cSurfaceQmlModel::~cSurfaceQmlModel()
{
    cSurfaceQmlModel* self = this;
    SurfaceQmlModelLocal::sInstalledModel.compare_exchange_strong(self, nullptr);
}

cSurfaceQmlModel* cSurfaceQmlModel::Current()
{
    if (cSurfaceQmlModel* model = SurfaceQmlModelLocal::sInstalledModel.load())
        return model;
    // The program's own: answers from the surface of this process.
    static cSurfaceQmlModel sProgramModel;
    return &sProgramModel;
}

void cSurfaceQmlModel::SetCurrent(cSurfaceQmlModel* model) { SurfaceQmlModelLocal::sInstalledModel.store(model); }

const cSurfaceHardwareDiscoveryBase* cSurfaceQmlModel::GetSurfaceHardware() const
{
    if (cApplication* application = cApplication::Instance()) {
        if (cSurface* surface = application->GetSurface()) {
            if (const cSurfaceHardwareDiscovery* hardware = surface->GetSurfaceHardwareDiscovery())
                return hardware;
        }
    }
    // No surface: a layout without banks.
    static const cSurfaceHardwareDiscoveryBase sNoSurface;
    return &sNoSurface;
}

// Without a channel model of the user interface no strip shows a channel, no
// mix is selected and no route is known: the picture still works through its
// links to the surface, only without highlights and Tab targets.
QObject* cSurfaceQmlModel::GetAssignedChannel(eBank, UBYTE, UBYTE) const { return nullptr; }

QObject* cSurfaceQmlModel::GetTabTargetChannel(eBank, UBYTE, UBYTE) const { return nullptr; }

int cSurfaceQmlModel::GetBankLayer(eBank) const { return -1; }

void cSurfaceQmlModel::SelectChannel(QObject*) {}

QObject* cSurfaceQmlModel::GetMixChannel() const { return nullptr; }

bool cSurfaceQmlModel::GetNoSendsOnFaders() const { return false; }

bool cSurfaceQmlModel::GetRoute(QObject*, QObject*, sRoute&) const { return false; }

int cSurfaceQmlModel::GetStripType(QObject*) const { return 0; }

UWORD cSurfaceQmlModel::GetCurrentSceneNumber() const { return 0; }

UWORD cSurfaceQmlModel::GetGoSceneNumber() const { return 0; }

QString cSurfaceQmlModel::GetSceneName(UWORD) const { return QString(); }
