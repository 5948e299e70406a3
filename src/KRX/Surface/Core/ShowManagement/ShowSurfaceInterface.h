#pragma once
// What the show file manager needs of the surface root, which owns it.
class cCueListShowInterface;
class cSceneArchiveIntermediateInterface;
class cCustomMeteringShowLoader;
class cLibraryFileManager;
class cPreferencesShowLoader;
class cQuickNameShowLoader;
class cShowRecallSceneInterface;

class cShowSurfaceInterface
{
public:
    virtual ~cShowSurfaceInterface() = default;
    // The surface's scene manager intermediate; none while the surface has none.
    virtual cShowRecallSceneInterface* GetSceneManagerIntermediate() = 0;
    // The same intermediary as the scenes and the cue lists of a show reach it;
    // none leaves those areas out of the show.
    virtual cSceneArchiveIntermediateInterface* GetSceneArchiveIntermediate() { return nullptr; }
    virtual cCueListShowInterface* GetCueLists() { return nullptr; }

    // The owners of the areas a recall hands over whole; none while the
    // surface has not made them.
    virtual cLibraryFileManager* GetLibraryFileManager() { return nullptr; }
    virtual cCustomMeteringShowLoader* GetCustomMeteringManager() { return nullptr; }
    virtual cQuickNameShowLoader* GetQuickNameManager() { return nullptr; }
    virtual cPreferencesShowLoader* GetPreferencesManager() { return nullptr; }

    // A show recall has finished, whether every area came back or some were
    // given up: what the surface put off during the recall is applied now.
    virtual void ShowRecallEnded() {}
};
