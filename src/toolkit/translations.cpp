// Choosing, loading and replacing the program's translations and Qt's.
#include "toolkit/translations.h"

#include "os/files.h"
#include "base/translation.h"
#include "toolkit/qm_check.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>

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

// A translator that holds the checked bytes it reads its messages from.
class CheckedTranslator final : public QTranslator {
public:
    explicit CheckedTranslator(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool loadBytes()
    {
        return load(reinterpret_cast<const uchar *>(m_bytes.constData()), int(m_bytes.size()));
    }

private:
    QByteArray m_bytes;
};

// A translation larger than this is no translation of a small program's texts.
constexpr std::size_t kMaxQmBytes = 8 * 1024 * 1024;

// The files tried, best first: for each of the locale's languages, the names the
// one fallback rule gives it ("zh-Hans-CN": zh_CN, then zh), as the files are named.
QStringList candidateFiles(const QLocale &locale, const QString &name, const QString &folder)
{
    QStringList files;
    for (const QString &language : locale.uiLanguages())
        for (const std::string &form : i18n::languageFallbacks(language.toStdString())) {
            const QString file = folder + name + u'_' + QString::fromStdString(form) + QStringLiteral(".qm");
            if (!files.contains(file))
                files << file;
        }
    return files;
}

// Files already said to be damaged, so that each is said once per run.
std::set<std::string> &damagedSaid()
{
    static std::set<std::string> said;
    return said;
}

// The first of the candidates that is there. Its bytes are read by the program's
// own bounded reader and checked before Qt sees them: a damaged one is skipped, and
// the search ends there, so that the window stays in English rather than taking a
// language the user did not put first.
std::unique_ptr<QTranslator> loaded(const QLocale &locale, const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        for (const QString &file : candidateFiles(locale, name, folder)) {
            const std::string path = file.toStdString();
            files::ReadFault fault = files::ReadFault::None;
            const std::optional<std::string> bytes = files::tryReadWholeFile(path, kMaxQmBytes, &fault);
            if (!bytes && fault == files::ReadFault::Missing)
                continue;
            if (bytes && qmcheck::isSound(*bytes)) {
                auto translator = std::make_unique<CheckedTranslator>(QByteArray::fromStdString(*bytes));
                if (translator->loadBytes())
                    return translator;
            }
            if (damagedSaid().insert(path).second)
                std::fprintf(stderr, "horizel: the translation %s is damaged or unreadable; going on in English\n",
                             path.c_str());
            return nullptr;
        }
    }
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
    const auto add = [&folders](const std::string &folder) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            break;
        for (const std::string &folder : i18n::languageFallbacks(language.toStdString()))
            add(folder);
    }
    return folders;
}

} // namespace translations
