#pragma once
// How the show restorer hands a recalled show's custom meter pages to the
// surface's custom metering manager, which lives in the layer above.
class QDir;

class cCustomMeteringShowLoader
{
public:
    virtual ~cCustomMeteringShowLoader() = default;
    // Reloads the four pages from the page files of `folder` (the show's
    // "CustomMetering" folder) and rewrites the surface's own page files.
    virtual void LoadFromShowFile(const QDir& folder) = 0;
};
