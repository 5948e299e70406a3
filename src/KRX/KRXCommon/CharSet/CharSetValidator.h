#pragma once
// Checks typed text against the characters one on-screen keyboard can produce
// and against the field's length.
//
// The layer links Qt Core only, so the validator is a QObject with
// QValidator's states and validate() signature; a line edit takes it through
// a QValidator adaptor in the interface layer until this layer links Qt Gui.
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"

#include <QObject>
#include <QString>

class cCharSetValidator : public QObject
{
    Q_OBJECT
public:
    // The same values as QValidator::State.
    enum State { Invalid = 0, Intermediate = 1, Acceptable = 2 };

    cCharSetValidator(eCharSet set, int maxLength, QObject* parent = nullptr);

    void SetMaxLength(int maxLength) { mMaxLength = maxLength; }
    int GetMaxLength() const { return mMaxLength; }
    // A blank, then every character of the set once, in the order first met.
    const QString& GetAllowedCharacters() const { return mAllowedCharacters; }

    // The position is neither used nor changed.
    State validate(QString& text, int& position) const;
    bool IsValid(QString text) const;

private:
    int mMaxLength;
    QString mAllowedCharacters;
};
