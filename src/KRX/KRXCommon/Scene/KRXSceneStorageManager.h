#pragma once
// Scenes in files, one per scene number ("Scene <n+1>.dat"), in the rack's or
// the surface's scene folder.
#include "KRX/KRXCommon/Scene/SceneStorageManagerBase.h"

#include <QString>

class QIODevice;

class cKRXSceneStorageManager : public cSceneStorageManagerBase
{
public:
    enum eStorageLocation { eSurfaceScenes = 0, eStageBoxScenes = 1 };

    explicit cKRXSceneStorageManager(int location);
    // A store on a folder of the caller's choosing (ending with a separator).
    explicit cKRXSceneStorageManager(const QString& folder);

    bool SaveScene(UWORD scene, cScene& data) override;
    bool LoadScene(UWORD scene, cScene& data) override;
    bool LoadSceneHeader(UWORD scene, cSceneHeader& header) override;
    void DeleteScene(UWORD scene) override;

    // Reads the version byte and the header of a scene file.
    static bool LoadSceneHeader(UWORD scene, QIODevice& device, cSceneHeader& header);

    QString GetFolder() const { return mFolder; }
    QString FileName(UWORD scene) const;

private:
    QString mFolder;
};
