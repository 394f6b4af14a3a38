#pragma once
// TForm2, the help window: a list of eight topics and, in the same place, a memo that
// shows one topic's text or the about text, read from files in the program's
// folder. While it is up the main window is hidden; leaving it brings the main
// window back. Its clocks keep running all the while: nothing here stops them.
// Enlarged, it draws everything larger in proportion, so that the texts keep the
// line breaks they were written with.

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

class QCloseEvent;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // `mainWindow` is the window hidden while this one is up; `programDir` the
    // folder of the help texts, ending in its separator.
    TForm2(QWidget *mainWindow, const std::string &programDir);

    QListWidget *ListBox1;    // topic list
    QPushButton *Button1;     // "Cancel"
    QPushButton *Button2;     // "Back"
    QPlainTextEdit *Memo1;    // topic or about text

    // Event handlers; each may throw, and is run through the error box by the
    // event that calls it.
    void ListBox1DblClick();
    void Button2Click();
    void Button1Click();
    void FormClose();

    // The list's selected index, -1 when no topic is selected.
    int ListBox1ItemIndex() const;
    // Replaces the memo's text with the file's; on any failure the memo keeps
    // its text (EFOpenError, EInvalidOperation).
    void LoadMemoFromFile(const std::string &path);

    const std::string &programDir() const { return m_programDir; }
    // The topic's and About's files in the user's language, each the English one
    // where the language has none.
    std::string topicFile(int index) const;
    std::string aboutFile() const;
    // The folders of the user's languages the files are looked for in, best first
    // (by default those of the translations installed, again after a change of
    // language).
    void setLanguageFolders(std::vector<std::string> folders) { m_languageFolders = std::move(folders); }
    QWidget *mainWindow() const { return m_mainWindow; }
    // The control of the main window that gets the keyboard back when this window
    // goes, however it goes (Esc, Cancel, its close box).
    void setReturnFocus(QWidget *widget) { m_returnFocus = widget; }

    // How many times its first size the window's controls and text are drawn at.
    double scale() const { return m_scale; }

    // Every text of the window in the user's language (again after a change of it).
    void RetranslateTexts();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void scaleControls();
    void showMainWindow();

    QWidget *m_mainWindow;
    double m_scale = 1.0;
    QObject *m_listViewport = nullptr;
    QPointer<QWidget> m_returnFocus;
    std::string m_programDir;
    std::vector<std::string> m_languageFolders;
};

// Shows a window and brings it to the front.
void showWindow(QWidget *window);

// The help window, created hidden at start-up right after the main window.
extern TForm2 *Form2;
