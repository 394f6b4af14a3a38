// TsfontDialog: the font picker that keeps its choice in a 40-byte file.
#include "appearance/font_dialog.h"

#include "appearance/color_dialog.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "toolkit/dialogs.h"

#include <algorithm>

TFontFileRecord FontRecord{};

namespace {

std::string missingText(const std::string &fullName)
{
    return std::string("The font file ") + '"' + fullName + '"' + " is not found. "
           + "Create the file now?";
}

std::string corruptText(const std::string &fullName)
{
    return std::string("The font file ") + '"' + fullName + '"' + " is corrupt. "
           + "Recreate the file now?";
}

bool askYes(const std::string &text)
{
    return MessageDlg(text, mtInformation, mbYesNo, 0) == mrYes;
}

} // namespace

TsfontDialog::TsfontDialog(QObject *owner) : QObject(owner) {}

void TsfontDialog::BuildFileName()
{
    m_fullFileName = appearance::buildFileName(m_filename, m_path, "font");
}

std::optional<TFont> TsfontDialog::LoadFont()
{
    m_loadedFont = TFont();
    BuildFileName();
    bool chosen = false;
    if (files::fileExists(m_fullFileName)) {
        // Read access is all a load needs: a read-only font file still loads.
        files::ReadFault fault = files::ReadFault::None;
        auto bytes = files::readPrefix(m_fullFileName, FontRecord.size(), &fault);
        if (fault == files::ReadFault::Denied)
            throw EInOutError("File access denied");
        // A pipe or a device holds no record: it is a damaged file, never waited on.
        if (bytes && bytes->size() == FontRecord.size()) {
            std::copy(bytes->begin(), bytes->end(), FontRecord.begin());
            chosen = true;
        } else if (askYes(corruptText(m_fullFileName))) {
            // A short file is never half-applied: the record keeps its last whole content.
            chosen = ChooseAndSave().has_value();
        }
    } else if (askYes(missingText(m_fullFileName))) {
        chosen = ChooseAndSave().has_value();
    }
    if (!chosen)
        return std::nullopt;
    appearance::applyFontRecord(FontRecord, m_loadedFont);
    return m_loadedFont;
}

std::optional<TFont> TsfontDialog::ChooseAndSave()
{
    TFont chosen = m_font;
    if (!dialogService().chooseFont(chosen))
        return std::nullopt;
    m_font = chosen;
    BuildFileName();
    FontRecord = appearance::fontRecordFrom(m_font);
    files::replaceFile(m_fullFileName,
                       std::string(reinterpret_cast<const char *>(FontRecord.data()),
                                   FontRecord.size()));
    return m_font;
}
