#pragma once
// What the two corner forms share: the scene name on at most two lines and
// the slide of a scene panel.
//
// The corner forms' scene name on at most two lines: a name that fits the
// first line stands alone under a lowered title; a longer one breaks at its
// last space that lets the first line fit (or, without spaces, mid-word), and
// a second line still too wide ends in "...".
#include "Common/Qt/QZTypes.h"

#include <QFontMetrics>
#include <QString>

class cTextDisplay;
class QPropertyAnimation;
class QWidget;

struct sSceneNameLines
{
    QString mFirst;
    QString mSecond;
    bool mTwoLines = false;
};

// The second line is never cut below this many characters, "..." included.
constexpr int kSceneNameShortestSecondLine = 5;

sSceneNameLines SplitSceneName(const QString& name, const QFontMetrics& metrics, int firstWidth, int secondWidth);

// Splits `name` by the widths of the two labels, moves the title and the first
// line to their one- or two-line places and sets the texts.
void ShowSceneName(const QString& name, const QFont& font, cTextDisplay* title, cTextDisplay* first,
                   cTextDisplay* second);

// The cached name of a scene as the scene lists read it; empty for a number
// that is no scene (0xFFFF, none) or while no scene source is published.
QString SceneNameOf(UWORD scene);

// Starts the 400 ms slide of a corner's scene panel down to the form's top or
// up until it is just above it; the animation deletes itself when done.
constexpr int kCornerSlideMsec = 400;
QPropertyAnimation* StartCornerSlide(QWidget* panel, bool down, QObject* owner);
