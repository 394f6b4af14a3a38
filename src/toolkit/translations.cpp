// Choosing, loading and replacing the program's translations and Qt's.
#include "toolkit/translations.h"

#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>

namespace translations {

namespace {

std::unique_ptr<QTranslator> g_program, g_qt;
QStringList g_languages;
std::optional<QLocale> g_locale;
std::optional<QString> g_systemFolder; // set while the program follows the system

// The engine's door over Qt's translation. A message without a translation, as
// under English with no .qm at hand, is said in English with English plurals
// rather than as its source's "%n hour(s)".
std::string qtTranslate(const char *context, const char *sourceText, const char *disambiguation, int n)
{
    const QString text = QCoreApplication::translate(context, sourceText, disambiguation, n);
    QString untranslated = QString::fromUtf8(sourceText);
    if (n >= 0)
        untranslated.replace(QStringLiteral("%n"), QString::number(n));
    if (text == untranslated)
        return i18n::english(sourceText, n);
    return text.toStdString();
}

std::unique_ptr<QTranslator> loaded(const QLocale &locale, const QString &name, const QStringList &folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : folders)
        if (!folder.isEmpty() && translator->load(locale, name, QStringLiteral("_"), folder))
            return translator;
    return nullptr;
}

// Qt mirrors the windows for a language whose translation says RTL here; the
// program's own says it too, for a system without Qt's.
//: Write RTL for a language read from right to left (Arabic), else LTR: the windows are mirrored by it
[[maybe_unused]] constexpr const char *kReadingDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

void install(const QLocale &locale, const QString &folder)
{
    i18n::setTranslator(qtTranslate);
    for (auto *old : {&g_program, &g_qt}) {
        if (*old)
            QCoreApplication::removeTranslator(old->get());
        old->reset();
    }
    // A Windows program carries Qt's files beside its own; Linux has them in Qt's folder.
    g_qt = loaded(locale, QStringLiteral("qtbase"),
                  {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/'});
    g_program = loaded(locale, QStringLiteral("horizel"), {folder});
    // Each install sends the windows a LanguageChange, which retranslates them; Qt
    // reads the reading direction from the translations it then has.
    for (auto *translator : {g_qt.get(), g_program.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
    g_languages = locale.uiLanguages();
    g_locale = locale;
}

void followSystem(const QString &folder)
{
    g_systemFolder = folder;
    install(QLocale::system(), folder);
}

void systemLocaleChanged()
{
    const QLocale system = QLocale::system();
    if (g_systemFolder && system.uiLanguages() != g_languages)
        install(system, *g_systemFolder);
}

QLocale installedLocale() { return g_locale.value_or(QLocale::system()); }

std::vector<std::string> languageFolders(const QLocale &locale)
{
    std::vector<std::string> folders;
    const auto add = [&folders](const QString &name) {
        const std::string folder = name.toStdString();
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            break;
        add(language);
        // "zh_Hans_CN" is written "zh_CN", as the folders are named.
        add(QLocale(language).name());
        add(language.section(u'_', 0, 0));
    }
    return folders;
}

} // namespace translations
