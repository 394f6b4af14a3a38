#pragma once
// PersistedDialog, what the colour and font dialogs share: the file they keep their
// choice in, its naming rules, and the one way a record is loaded from it.

#include <QObject>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace appearance {

// How a dialog speaks of its file in the two questions it may ask: each a message of
// the "PersistedDialog" context, with %1 for the file's full name.
struct FileQuestions {
    const char *missing;
    const char *corrupt;
};

} // namespace appearance

class PersistedDialog : public QObject {
    Q_OBJECT
public:
    const std::string &Filename() const { return m_filename; }
    void SetFilename(const std::string &name) { m_filename = name; }
    const std::string &Path() const { return m_path; }
    void SetPath(const std::string &path) { m_path = path; }

    // A Path that names no existing folder gives way to the program's own folder,
    // unless the caller keeps it: then a save goes to the file in that folder and,
    // when the folder cannot be reached, reports that file, rather than writing
    // somewhere the caller never named. The main window keeps its folder of the
    // user's files, which an installed program's own folder never is.
    bool KeepsPath() const { return m_keepsPath; }
    void SetKeepsPath(bool keep) { m_keepsPath = keep; }

    // Normalises Filename and Path in place and forms FullFileName: the name is cut
    // before its first ".", falls back to the dialog's default when only blanks and
    // control characters remain, and the folder falls back to the program's own when
    // it is empty, or is not an existing folder and not kept. Each load or save runs
    // it; it is public so that the naming rules can be checked on their own.
    void BuildFileName();
    const std::string &FullFileName() const { return m_fullFileName; }

protected:
    PersistedDialog(QObject *owner, const char *defaultName, appearance::FileQuestions questions);

    // Loads the file's record: `take` gets the file's first `recordBytes` bytes (fewer
    // when the file is short) and says whether they made a whole record. A missing
    // file, or one that gives no whole record, asks the user whether to create it
    // now; Yes runs `chooseAndSave`, which says whether a choice was saved. True when
    // the record was taken or a choice saved; false when nothing usable came of it,
    // so that the caller keeps what it has. Throws EInOutError "File access denied"
    // when the file exists but cannot be read; read access is all a load needs.
    bool LoadRecord(std::size_t recordBytes, const std::function<bool(std::string_view)> &take,
                    const std::function<bool()> &chooseAndSave);
    // Writes a confirmed choice's record to the file, replacing it whole: a failure
    // throws the file's error and leaves the old file as it was.
    void SaveRecord(std::string_view bytes);

private:
    const char *m_defaultName;
    appearance::FileQuestions m_questions;
    std::string m_fullFileName;
    std::string m_filename;
    std::string m_path;
    bool m_keepsPath = false;
};
