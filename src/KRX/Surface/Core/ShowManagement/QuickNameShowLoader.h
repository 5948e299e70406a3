#pragma once
// How the show restorer hands a recalled show's quick names to the surface's
// quick name manager, which lives in the layer above.
class QDir;

class cQuickNameShowLoader
{
public:
    virtual ~cQuickNameShowLoader() = default;
    // Reloads the names from the quick-name file of `folder` (the show's
    // "QuickName" folder) and rewrites the surface's own file.
    virtual void LoadFromShowFile(const QDir& folder) = 0;
};
