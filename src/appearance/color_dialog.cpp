// TscolorDialog: the colour picker that keeps its choice in a 4-byte file.
#include "appearance/color_dialog.h"

#include "appearance/appearance_records.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QColor>
#include <QSettings>

#include <algorithm>

TColor ColorRecord = 0;

namespace appearance {

std::string buildFileName(std::string &filename, std::string &path, const char *defaultName)
{
    if (auto dot = filename.find('.'); dot != std::string::npos)
        filename.erase(dot);
    // Only the emptiness test trims (codes 0 to 32): a name with blanks around it keeps them.
    bool blank = std::all_of(filename.begin(), filename.end(),
                             [](char ch) { return static_cast<unsigned char>(ch) <= 32; });
    if (blank)
        filename = defaultName;
    if (files::folderExists(path)) {
        if (path.back() != '/')
            path += '/';
    } else {
        path = files::programDir();
    }
    return path + filename + ".#";
}

void keepPickerColoursInMemory()
{
    // Qt's picker writes its custom colours to the toolkit's own settings file when
    // it closes, under the user's config folder, whatever the program asks. Those
    // settings are sent where no file can ever be made (a folder inside a device),
    // so that nothing is read from or written to it; Qt takes the failed save
    // silently.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

} // namespace appearance

namespace {

std::string missingText(const std::string &fullName)
{
    return std::string("The color file ") + '"' + fullName + '"' + " does not exist."
           + " Create it now?";
}

std::string corruptText(const std::string &fullName)
{
    return std::string("The color file ") + '"' + fullName + '"' + " is corrupt."
           + " Recreate it now?";
}

bool askYes(const std::string &text)
{
    return MessageDlg(text, mtInformation, mbYesNo, 0) == mrYes;
}

} // namespace

TscolorDialog::TscolorDialog(QObject *owner) : QObject(owner)
{
    appearance::keepPickerColoursInMemory();
    m_customColors.fill(clWhite);
}

void TscolorDialog::BuildFileName()
{
    m_fullFileName = appearance::buildFileName(m_filename, m_path, "color");
}

std::optional<TColor> TscolorDialog::LoadColor()
{
    BuildFileName();
    std::optional<TColor> result;
    if (files::fileExists(m_fullFileName)) {
        // Read access is all a load needs: a read-only colour file still loads.
        files::ReadFault fault = files::ReadFault::None;
        auto bytes = files::readPrefix(m_fullFileName, kColorRecordBytes, &fault);
        if (fault == files::ReadFault::Denied)
            throw EInOutError("File access denied");
        // A pipe or a device holds no colour: it is a damaged file, never waited on.
        if (const std::optional<TColor> read = bytes ? appearance::colorFromRecord(*bytes) : std::nullopt) {
            ColorRecord = *read;
            result = ColorRecord;
        } else if (askYes(corruptText(m_fullFileName))) {
            // A short file is never half-applied: the record keeps its last whole value.
            result = ChooseAndSave();
        }
    } else if (askYes(missingText(m_fullFileName))) {
        result = ChooseAndSave();
    }
    if (result)
        m_loadedColor = *result;
    return result;
}

std::optional<TColor> TscolorDialog::ChooseAndSave()
{
    // The picker works in RGB and opens on what the colour looks like now: a system
    // colour as the desktop draws it, no colour as what shows through it.
    const TColor drawn = m_color == clNone ? m_backdrop : m_color;
    const TColor opened = isSystemColor(drawn) ? fromQColor(toQColor(drawn)) : drawn;
    TColor shown = opened;
    // OK on the colour it opened on is no choice: like Cancel, it changes nothing, so
    // that a system colour or no colour is not pinned to what it looks like today.
    if (!dialogService().chooseColor(shown, m_customColors, m_title) || shown == opened)
        return std::nullopt;
    m_color = shown;
    BuildFileName();
    ColorRecord = m_color;
    files::replaceFile(m_fullFileName, appearance::colorRecord(ColorRecord));
    return ColorRecord;
}
