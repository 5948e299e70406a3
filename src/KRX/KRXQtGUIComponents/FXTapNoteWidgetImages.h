#pragma once
// The picture set of the tap note widget: one picture per note value in a
// normal and a disabled look (each loaded on first use, then kept), the
// overlay shown while the widget is attached to the external controller, and
// the map from the control's position to the note.
#include "KRX/KRXQtGUIComponents/StateMapable.h"

#include <QPixmap>
#include <QString>

#include <vector>

class cFXTapNoteWidgetImages : public cStateMapable
{
public:
    cFXTapNoteWidgetImages(int numberOfNotes, QPixmap overlay, const QString* normalFiles,
                           const QString* disabledFiles, bool invertedDrag);
    cFXTapNoteWidgetImages(const cFXTapNoteWidgetImages&) = default;

    const QPixmap& GetOverlay() const { return mOverlay; }
    bool IsDragInverted() const { return mInvertedDrag; }
    // Note i's picture, loaded from its file on first use; null past the set.
    const QPixmap& GetPicture(int note, bool disabled);

private:
    QPixmap mOverlay;
    std::vector<QString> mNormalFiles;
    std::vector<QString> mDisabledFiles;
    std::vector<QPixmap> mNormalPictures;
    std::vector<QPixmap> mDisabledPictures;
    bool mInvertedDrag;
};
