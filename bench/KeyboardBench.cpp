// The on-screen keyboards. A key press on the text keyboard (the finger's
// press, the key event through the edit's validator, Shift released and the
// 47 legends redrawn) against the same key event on a bare line edit with the
// same validator. A 15-byte string with placeholders typed on the hex
// keyboard, by its keys and by its validator alone, against QRegExp's
// exactMatch of the finished pattern on the text after each keystroke, and
// against the same keystrokes on a bare line edit. Each against its baseline
// in the same run.
#include "KRX/KRXCommon/CharSet/CharSetValidator.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/HexKeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegExp>
#include <QStringList>

#include <memory>

namespace {

// Fonts and pictures for the run of one benchmark, as the program makes them.
struct sKeyboardBenchGlobals {
    sKeyboardBenchGlobals()
    {
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
    }
    ~sKeyboardBenchGlobals()
    {
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
    }
};

// The edit is emptied after this many characters, in both runs alike.
constexpr int kKeyboardBenchLineLength = 32;

void KeyboardBenchPress(QWidget* key)
{
    const QPointF centre = QRectF(key->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, key->mapToGlobal(centre.toPoint()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(key, &press);
}

void BM_KeyboardOnScreenKeyPress(benchmark::State& state)
{
    sKeyboardBenchGlobals globals;
    cKeyboardForm form(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), CHARSET_ALPHANUMERIC, 64);
    form.show();
    QLineEdit* edit = form.GetUI()->mTextEdit;
    edit->setFocus();
    // Row 2, key 1: a letter.
    QWidget* key = form.GetUI()->mRowButton[1][0];
    int typed = 0;
    for (auto _ : state) {
        KeyboardBenchPress(key);
        if (++typed == kKeyboardBenchLineLength) {
            edit->clear();
            typed = 0;
        }
    }
    KeyboardBenchPress(key);
    if (edit->text().isEmpty() || form.IsShiftOn())
        state.SkipWithError("the on-screen key typed nothing");
}
BENCHMARK(BM_KeyboardOnScreenKeyPress)->Unit(benchmark::kMicrosecond);

void BM_KeyboardOnScreenKeyPress_BareLineEdit(benchmark::State& state)
{
    QLineEdit edit;
    cCharSetValidator validator(CHARSET_ALPHANUMERIC, 64);
    edit.setValidator(&validator);
    edit.setMaxLength(64);
    edit.show();
    edit.setFocus();
    int typed = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("q"), false, 1);
        QApplication::sendEvent(&edit, &press);
        if (++typed == kKeyboardBenchLineLength) {
            edit.clear();
            typed = 0;
        }
    }
    if (edit.text().isEmpty())
        state.SkipWithError("the key event typed nothing");
}
BENCHMARK(BM_KeyboardOnScreenKeyPress_BareLineEdit)->Unit(benchmark::kMicrosecond);

// Fifteen bytes, five of them placeholders: 20 hex keys and 5 "<VAR>" presses.
const char* const kHexBenchKeys = "F043<127F<0041<3C55<0AF7<";
const char* const kHexBenchText = "F0,43,<VAR>,12,7F,<VAR>,00,41,<VAR>,3C,55,<VAR>,0A,F7,<VAR>";

// The characters of the key events the keyboard sends: one per hex key, five
// ("<", "V", "A", "R", ">") per press of the placeholder key.
QStringList HexBenchKeyEvents()
{
    QStringList events;
    for (const char* c = kHexBenchKeys; *c; ++c) {
        if (*c == '<') {
            for (QChar v : QStringLiteral("<VAR>"))
                events << QString(v);
        } else {
            events << QString(QLatin1Char(*c));
        }
    }
    return events;
}

void HexBenchType(cHexKeyboardForm& form)
{
    static const QString digits = QStringLiteral("0123456789ABCDEF");
    for (const char* c = kHexBenchKeys; *c; ++c) {
        if (*c == '<')
            KeyboardBenchPress(form.GetUI()->mBtnVar);
        else
            KeyboardBenchPress(form.GetKeys().at(digits.indexOf(QLatin1Char(*c))));
    }
}

// The keyboard as the MIDI message editor sets it up: 15 bytes, the
// placeholder key shown.
void HexBenchPrepare(cHexKeyboardForm& form)
{
    form.ShowVarKey();
    form.SetMaximumByteListLength(15);
    form.show();
    form.GetUI()->mTextEdit->setFocus();
}

void BM_HexKeyboardTypesFifteenBytes(benchmark::State& state)
{
    sKeyboardBenchGlobals globals;
    cHexKeyboardForm form({}, KEYBOARD_BUTTONS_APPLY_CANCEL.data());
    HexBenchPrepare(form);
    for (auto _ : state) {
        form.SetText(QString());
        HexBenchType(form);
    }
    if (form.GetText() != QLatin1String(kHexBenchText))
        state.SkipWithError(qPrintable("typed " + form.GetText()));
}
BENCHMARK(BM_HexKeyboardTypesFifteenBytes)->Unit(benchmark::kMicrosecond);

// The text after each keystroke, as the keyboard shows it.
QStringList HexBenchTexts()
{
    QStringList texts;
    sKeyboardBenchGlobals globals;
    cHexKeyboardForm form({}, KEYBOARD_BUTTONS_APPLY_CANCEL.data());
    HexBenchPrepare(form);
    QObject::connect(&form, &cHexKeyboardForm::TextChanged, [&texts](const QString& text) { texts << text; });
    HexBenchType(form);
    return texts;
}

// The same keystrokes on a bare line edit without a validator: what Qt's
// edit costs for the characters alone.
void BM_HexKeyboardTypesFifteenBytes_BareLineEdit(benchmark::State& state)
{
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    const QStringList keys = HexBenchKeyEvents();
    for (auto _ : state) {
        edit.clear();
        for (const QString& key : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key, false, 1);
            QApplication::sendEvent(&edit, &press);
        }
    }
    if (edit.text().size() != 45)
        state.SkipWithError(qPrintable("typed " + edit.text()));
}
BENCHMARK(BM_HexKeyboardTypesFifteenBytes_BareLineEdit)->Unit(benchmark::kMicrosecond);

// The keyboard's own rule per keystroke: the key's characters inserted at the
// cursor and the result put through the keyboard's validator, as the edit
// does, kept when not refused.
void BM_HexValidatorTypesFifteenBytes(benchmark::State& state)
{
    cHexValidator validator;
    validator.SetAllowVar();
    validator.SetMaxNumberOfBytes(15);
    const QStringList keys = HexBenchKeyEvents();
    QString text;
    for (auto _ : state) {
        text.clear();
        int cursor = 0;
        for (const QString& key : keys) {
            QString next = text;
            next.insert(cursor, key);
            int pos = cursor + key.size();
            if (validator.validate(next, pos) != QValidator::Invalid) {
                text = next;
                cursor = pos;
            }
        }
        benchmark::DoNotOptimize(text);
    }
    if (text != QLatin1String(kHexBenchText))
        state.SkipWithError(qPrintable("typed " + text));
}
BENCHMARK(BM_HexValidatorTypesFifteenBytes)->Unit(benchmark::kMicrosecond);

void BM_HexKeyboardTypesFifteenBytes_RegExpPerKeystroke(benchmark::State& state)
{
    const QStringList texts = HexBenchTexts();
    const QRegExp pattern(QStringLiteral("([0-9A-F]{2}|<VAR>)(,([0-9A-F]{2}|<VAR>)){0,14}"));
    for (auto _ : state) {
        int matched = 0;
        for (const QString& text : texts)
            matched += pattern.exactMatch(text) ? 1 : 0;
        benchmark::DoNotOptimize(matched);
    }
    if (texts.size() != HexBenchKeyEvents().size() || texts.last() != QLatin1String(kHexBenchText) ||
        !pattern.exactMatch(texts.last()))
        state.SkipWithError("the keystrokes' texts are not those of the fifteen bytes");
}
BENCHMARK(BM_HexKeyboardTypesFifteenBytes_RegExpPerKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
