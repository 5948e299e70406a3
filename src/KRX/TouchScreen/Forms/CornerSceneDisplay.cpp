/*
 * Fits a scene name into two labels by measured pixel width and slides a panel by animating its
 * position. ShowSceneName uses SplitSceneName for the texts and for the choice between the
 * one-line and two-line places.
 */
#include "KRX/TouchScreen/Forms/CornerSceneDisplay.h"

#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SceneListSource.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPropertyAnimation>

sSceneNameLines SplitSceneName(const QString& name, const QFontMetrics& metrics, int firstWidth, int secondWidth)
{
    sSceneNameLines lines;
    if (metrics.horizontalAdvance(name) <= firstWidth) {
        lines.mFirst = name;
        return lines;
    }
    lines.mTwoLines = true;
    QString first = name;
    // A space is preferred over a mid-word cut, and a mid-word cut leaves at least one character.
    while (metrics.horizontalAdvance(first) > firstWidth && first.length() >= 2) {
        const int space = first.lastIndexOf(' ');
        first = space >= 0 ? first.left(space) : first.left(first.length() - 1);
    }
    QString second = name.mid(first.length()).trimmed();
    if (metrics.horizontalAdvance(second) > secondWidth) {
        second += "...";
        // Four characters go and three dots return, so each pass shortens the text by one:
        // "Abcdef..." becomes "Abcde...".
        while (metrics.horizontalAdvance(second) > secondWidth && second.length() > kSceneNameShortestSecondLine)
            second = second.left(second.length() - 4) + "...";
    }
    lines.mFirst = first;
    lines.mSecond = second;
    return lines;
}

void ShowSceneName(const QString& name, const QFont& font, cTextDisplay* title, cTextDisplay* first,
                   cTextDisplay* second)
{
    // Both widths come from the labels, so these must have their final size before the call.
    const sSceneNameLines lines = SplitSceneName(name, QFontMetrics(font), first->width(), second->width());
    // One line sits lower, in the middle of the panel; two lines start higher.
    title->move(0, cScreenScaling::Scaled(lines.mTwoLines ? 3 : 9));
    first->move(0, cScreenScaling::Scaled(lines.mTwoLines ? 18 : 28));
    first->SetText(lines.mFirst);
    second->SetText(lines.mSecond);
}

QString SceneNameOf(UWORD scene)
{
    const cSceneListSource* source = cSceneListSource::Instance();
    if (!source || scene >= SceneNumbers::kNumberOfScenes)
        return QString();
    return source->GetSceneName(scene);
}

QPropertyAnimation* StartCornerSlide(QWidget* panel, bool down, QObject* owner)
{
    auto* animation = new QPropertyAnimation(panel, "pos", owner);
    animation->setDuration(kCornerSlideMsec);
    // The slide starts where the panel stands, so a half-open panel does not jump.
    animation->setStartValue(panel->pos());
    animation->setEndValue(down ? QPoint(0, 0) : QPoint(0, -panel->height()));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}
