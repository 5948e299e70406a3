#pragma once
// Text that has already been translated for the user, as opposed to the
// untranslated words the program stores and compares.
#include <QString>

using QStringTr = QString;
