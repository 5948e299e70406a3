#pragma once
// The show's settings areas after the mixer and input configurations, in the
// order they are archived and restored.
#include <QString>

#include <memory>
#include <vector>

class cArchiverRestorerBase;
class cShowSurfaceInterface;

using tShowArchiverList = std::vector<std::unique_ptr<cArchiverRestorerBase>>;

namespace ShowAreaArchivers {
// rackPrefix: the mix-rack path prefix the rack's areas seek their objects
// under; surface: the surface root, which gives the scene areas their
// intermediary and the owners of the areas a recall hands over whole.
tShowArchiverList Create(const QString& rackPrefix, cShowSurfaceInterface* surface = nullptr);
} // namespace ShowAreaArchivers
