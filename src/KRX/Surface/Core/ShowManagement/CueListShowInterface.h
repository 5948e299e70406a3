#pragma once
// What a show needs of the surface scene intermediary's cue lists: the name of
// the last loaded or saved list and its dirty flag, kept in battery-backed
// storage, and the hand-over after a show's cue-list files were put back.
class cCueListShowInterface
{
public:
    virtual ~cCueListShowInterface() = default;
    // At most 20 characters; empty when none.
    virtual const char* GetLoadedCueListName() const = 0;
    virtual bool IsCueListDirty() const = 0;
    // Reloads the current list and the named lists from the scenes folder.
    virtual void CuelistFilesRestored(const char* name, bool dirty) = 0;
};
