/*
 * Keeps the file names given at construction and reads each picture when its note is first asked
 * for in that look. The base class is built first, so its state count can size the vectors; both
 * name arrays must hold at least that many entries.
 */
#include "KRX/KRXQtGUIComponents/FXTapNoteWidgetImages.h"

cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(int numberOfNotes, QPixmap overlay, const QString* normalFiles,
                                               const QString* disabledFiles, bool invertedDrag)
    : cStateMapable(UWORD(numberOfNotes)), mOverlay(overlay), mNormalFiles(normalFiles, normalFiles + GetNumberOfStates()),
      mDisabledFiles(disabledFiles, disabledFiles + GetNumberOfStates()), mNormalPictures(GetNumberOfStates()),
      mDisabledPictures(GetNumberOfStates()), mInvertedDrag(invertedDrag)
{
}

const QPixmap& cFXTapNoteWidgetImages::GetPicture(int note, bool disabled)
{
    static const QPixmap kNone;
    if (note < 0 || note >= int(mNormalPictures.size()))
        return kNone;
    // The reference leads into the cache, so a picture that fails to load stays null and is tried
    // again at the next call.
    QPixmap& picture = disabled ? mDisabledPictures[size_t(note)] : mNormalPictures[size_t(note)];
    if (picture.isNull())
        picture.load(disabled ? mDisabledFiles[size_t(note)] : mNormalFiles[size_t(note)]);
    return picture;
}
