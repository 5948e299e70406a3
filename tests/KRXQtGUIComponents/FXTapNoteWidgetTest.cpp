// The tap note widget: drags across the notes (finer with Control, reversed
// for an inverted set), the notes too long for the tempo, the pictures it
// loads once, and a press while mouse control is suspended.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidget.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidgetImages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Drives a shown widget with mouse events and reads back its position, note, signals and drawn
// colour. Images saves one plain-coloured picture per note and state, Make hands the set to a new
// widget, Drag sends press, move and release from the widget's middle, and Shown takes the pixel
// there, so the colour tells which note is drawn and whether it is disabled. A test has to call
// Make before Drag or Shown.
class FXTapNoteWidgetTest : public cGraphicsTest
{
protected:
    static constexpr int kNotes = 15;
    // Each note has its own red and each state its own green: note 7 disabled is (115, 30, 90).
    // With 15 notes the red ends at 220, within a byte.
    static QColor Colour(int note, bool disabled) { return QColor(10 + 15 * note, disabled ? 30 : 200, 90); }

    std::unique_ptr<cFXTapNoteWidgetImages> Images(bool inverted)
    {
        QString normal[kNotes], disabled[kNotes];
        for (int i = 0; i < kNotes; ++i) {
            normal[i] = TempPath() + QString("/note%1.png").arg(i);
            disabled[i] = TempPath() + QString("/note%1_off.png").arg(i);
            for (bool off : {false, true}) {
                QPixmap picture(10, 10);
                picture.fill(Colour(i, off));
                picture.save(off ? disabled[i] : normal[i]);
            }
        }
        // Transparent, so that it does not hide the note's colour; its 30 by 20 pixels are also
        // the size the widget takes.
        QPixmap overlay(30, 20);
        overlay.fill(Qt::transparent);
        return std::make_unique<cFXTapNoteWidgetImages>(kNotes, overlay, normal, disabled, inverted);
    }
    void Make(bool inverted = false)
    {
        mImages = Images(inverted);
        mWidget = std::make_unique<cFXTapNoteWidget>(nullptr);
        mWidget->Init(mImages.get(), true);
        mWidget->SetMouseMoveControlEnabled(true);
        mWidget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWidget.get()));
    }
    void Drag(int dx, int dy, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint start(15, 10);
        QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, start);
        // Sent by hand because it must carry the held button and the modifiers, which
        // QTest::mouseMove does not take. One event covers the whole distance.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(dx, dy), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(mWidget.get(), &move);
        QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, dy));
    }
    QColor Shown() const { return mWidget->grab().toImage().pixelColor(15, 10); }

    // Declared before the widget so that it is destroyed after it: Init was given only a plain
    // pointer to the images.
    std::unique_ptr<cFXTapNoteWidgetImages> mImages;
    std::unique_ptr<cFXTapNoteWidget> mWidget;
};

TEST_F(FXTapNoteWidgetTest, DragsMoveThroughTheNotes)
{
    Make();
    EXPECT_EQ(mWidget->size(), QSize(30, 20));
    EXPECT_FLOAT_EQ(mWidget->GetPosition(), 1.0f);
    EXPECT_EQ(mWidget->GetBPM(), 12000);
    // Set before the spy is attached, so the count holds the drag's signals only.
    mWidget->UpdateToPos(0.0f);
    QSignalSpy moved(mWidget.get(), &cUserControl::PositionChanged);
    // Right and up both count: 135 + 135 pixels cross the whole range.
    Drag(135, -135);
    EXPECT_FLOAT_EQ(mWidget->GetPosition(), 1.0f);
    EXPECT_EQ(mWidget->GetCurrentNote(), 14);
    EXPECT_EQ(moved.count(), 1);
    // Further on changes nothing and says nothing.
    Drag(50, 0);
    EXPECT_EQ(moved.count(), 1);
    // With Control, 270 pixels move an eighth of the range.
    Drag(-270, 0, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(mWidget->GetPosition(), 0.875f);
    EXPECT_FALSE(mWidget->IsDragging());

    // Inverted, 27 of the 270 pixels to the right take a tenth off: 0.5 becomes 0.4.
    Make(true);
    mWidget->UpdateToPos(0.5f);
    Drag(27, 0);
    EXPECT_FLOAT_EQ(mWidget->GetPosition(), 0.4f);
}

TEST_F(FXTapNoteWidgetTest, NotesTooLongForTheTempoShowTheirDisabledPictures)
{
    Make();
    struct sCase {
        UWORD bpm;
        int firstDisabled;
    };
    // Notes from firstDisabled on are too long: the slower the tempo, the more of them, from note
    // 14 alone at 134 and 200 to note 7 and up at 29.
    for (const sCase c : {sCase{29, 7}, sCase{134, 14}, sCase{200, 14}, sCase{60, 11}}) {
        mWidget->SetBPM(c.bpm);
        for (int note = 0; note < kNotes; ++note) {
            mWidget->UpdateToPos(float(note) / (kNotes - 1));
            ASSERT_EQ(mWidget->GetCurrentNote(), note);
            const bool disabled = note >= c.firstDisabled;
            EXPECT_EQ(mWidget->IsNoteDisabled(), disabled) << c.bpm << " note " << note;
            EXPECT_EQ(Shown(), Colour(note, disabled)) << c.bpm << " note " << note;
        }
    }
    // A slower tempo disables the shown note at once; the same tempo again
    // is no news.
    mWidget->UpdateToPos(float(8) / (kNotes - 1));
    // Note 8 is allowed at 120 but lies past note 7, where the disabled ones begin at 29.
    mWidget->SetBPM(120);
    EXPECT_FALSE(mWidget->IsNoteDisabled());
    mWidget->SetBPM(29);
    EXPECT_TRUE(mWidget->IsNoteDisabled());
    EXPECT_FALSE(mWidget->CheckDisabled());
}

TEST_F(FXTapNoteWidgetTest, APressWithMouseControlSuspendedTogglesTheAttachment)
{
    Make();
    mWidget->SetMouseControlSuspended(true);
    mWidget->SetExternalRequestsEnabled(true);
    QSignalSpy toggled(mWidget.get(), &cUserControl::ToggleConnection);
    QSignalSpy pressed(mWidget.get(), &cFXTapNoteWidget::Pressed);
    QSignalSpy released(mWidget.get(), &cFXTapNoteWidget::Released);
    const float before = mWidget->GetPosition();
    // The position starts at 1.0, so a live drag to the left would have room to lower it.
    Drag(-100, 0);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_FLOAT_EQ(mWidget->GetPosition(), before);
}

} // namespace
