#pragma once
// How the show restorer hands a recalled show's preferences to the surface's
// preferences manager, which lives in the layer above. The restorer opens the
// show's copy itself and passes a text stream on it.
class QTextStream;

class cPreferencesShowLoader
{
public:
    virtual ~cPreferencesShowLoader() = default;
    // Reads the preferences from the stream, informs the changed ones and
    // rewrites the surface's own file.
    virtual void LoadFromShowFile(QTextStream& stream) = 0;
};
