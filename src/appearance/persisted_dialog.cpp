// PersistedDialog: the file of a colour or font dialog, and how its record is loaded.
#include "appearance/persisted_dialog.h"

#include "base/errors.h"
#include "os/files.h"
#include "toolkit/dialogs.h"

#include <QCoreApplication>

#include <algorithm>

PersistedDialog::PersistedDialog(QObject *owner, const char *defaultName,
                                 appearance::FileQuestions questions)
    : QObject(owner), m_defaultName(defaultName), m_questions(questions), m_filename(defaultName)
{
}

void PersistedDialog::BuildFileName()
{
    if (auto dot = m_filename.find('.'); dot != std::string::npos)
        m_filename.erase(dot);
    // Only the emptiness test trims (codes 0 to 32): a name with blanks around it keeps them.
    const bool blank = std::all_of(m_filename.begin(), m_filename.end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) <= 32; });
    if (blank)
        m_filename = m_defaultName;
    if (files::folderExists(m_path) || (m_keepsPath && !m_path.empty())) {
        // A path that ends in the system's separator keeps it: on Windows a
        // backslash too, which must not be followed by a second separator.
        if (files::folderOf(m_path).size() != m_path.size())
            m_path += '/';
    } else {
        m_path = files::programDir();
    }
    m_fullFileName = m_path + m_filename + ".#";
}

bool PersistedDialog::LoadRecord(std::size_t recordBytes,
                                 const std::function<bool(std::string_view)> &take,
                                 const std::function<bool()> &chooseAndSave)
{
    BuildFileName();
    const bool exists = files::fileExists(m_fullFileName);
    if (exists) {
        files::ReadFault fault = files::ReadFault::None;
        const auto bytes = files::readPrefix(m_fullFileName, recordBytes, &fault);
        if (fault == files::ReadFault::Denied)
            //: Reading a file the user may not read
            throw EInOutError(QCoreApplication::translate("Files", "File access denied").toStdString() + ". "
                              //: After "File access denied.": %1 the path of a colour or font file
                              + QCoreApplication::translate("PersistedDialog",
                                                            "You may not read %1, so what it holds is not used; "
                                                            "the file is left as it is")
                                    .arg(QString::fromStdString(m_fullFileName))
                                    .toStdString());
        // A pipe or a device holds no record: it is a damaged file, never waited on.
        if (bytes && take(*bytes))
            return true;
    }
    // Only Yes counts as yes: No, or closing the box, leaves the file as it is.
    const QString question = QCoreApplication::translate(
        "PersistedDialog", exists ? m_questions.corrupt : m_questions.missing);
    if (MessageDlg(question.arg(QString::fromStdString(m_fullFileName)).toStdString(), mtInformation, mbYesNo, 0) != mrYes)
        return false;
    return chooseAndSave();
}

void PersistedDialog::SaveRecord(std::string_view bytes)
{
    BuildFileName();
    files::replaceFile(m_fullFileName, std::string(bytes));
}
