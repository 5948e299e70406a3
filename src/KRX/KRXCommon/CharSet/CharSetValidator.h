#pragma once
// Checks typed text against the characters one on-screen keyboard can produce
// and against the field's length.
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"

#include <QString>
#include <QValidator>

class cCharSetValidator : public QValidator
{
    Q_OBJECT
public:
    cCharSetValidator(eCharSet set, int maxLength, QObject* parent = nullptr);

    void SetMaxLength(int maxLength) { mMaxLength = maxLength; }
    int GetMaxLength() const { return mMaxLength; }
    // A blank, then every character of the set once, in the order first met.
    const QString& GetAllowedCharacters() const { return mAllowedCharacters; }

    // The position is neither used nor changed.
    State validate(QString& text, int& position) const override;
    bool IsValid(QString text) const;

private:
    int mMaxLength;
    QString mAllowedCharacters;
};
