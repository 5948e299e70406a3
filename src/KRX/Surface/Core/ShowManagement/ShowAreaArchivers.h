#pragma once
// The show's settings areas after the mixer and input configurations, in the
// order they are archived and restored.
#include <QString>

#include <memory>
#include <vector>

class cArchiverRestorerBase;

using tShowArchiverList = std::vector<std::unique_ptr<cArchiverRestorerBase>>;

namespace ShowAreaArchivers {
// rackPrefix: the mix-rack path prefix the rack's areas seek their objects under.
tShowArchiverList Create(const QString& rackPrefix);
} // namespace ShowAreaArchivers
