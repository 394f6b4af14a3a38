#pragma once
// The program in the user's language: its own translations (horizel_<language>.qm)
// and Qt's (qtbase_<language>.qm, for the standard dialogs' buttons and the
// reading direction), chosen by the languages the user reads, and the door through
// which the engine's sentences reach them.

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

namespace translations {

// Installs the translations for `locale`'s languages (QLocale::uiLanguages, in the
// user's order), replacing those installed before: the program's from `folder`
// (ending in its separator), Qt's from `folder` or else Qt's own translations
// folder. A language without a file is no error: its texts stay English. Qt then
// retranslates and, for a right-to-left language, mirrors every window.
void install(const QLocale &locale, const QString &folder);

// The system's languages, from the program's folder of translations, now and after
// each systemLocaleChanged() that changes them.
void followSystem(const QString &folder);
// The system's locale has changed: its languages' translations replace the ones
// installed, if they differ and the program follows the system.
void systemLocaleChanged();

// The locale whose translations were installed last; the system's before any.
QLocale installedLocale();

// The folders a per-language file is looked for in, best first, from the user's
// languages: "pt_BR" for pt-BR, then "pt"; none at or after English, whose files
// are the program's own.
std::vector<std::string> languageFolders(const QLocale &locale);

} // namespace translations
