#pragma once
// A DialogService for tests: answers come from a script, calls are recorded.
// Install with ScriptedDialogs::Scope, which restores the previous service.

#include "toolkit/dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class ScriptedDialogs : public DialogService {
public:
    struct Call {
        enum Kind { Message, Color, Font, Error, Text } kind;
        std::string text;    // message text, or error text
        std::string caption; // error box caption
        TMsgDlgType type = mtCustom;
        TMsgDlgButtons buttons = 0;
        int helpContext = 0;
        TColor colorIn = 0;  // what the colour picker opened on
        std::string title;   // the colour picker's or the text prompt's title
        std::string textIn;  // what the text prompt opened on
        TFont fontIn;        // what the font picker opened on
    };

    // Answers, taken in order by kind. A message box with no answer left gives
    // mrCancel; a picker with no answer left is cancelled.
    void answerMessage(int modalResult) { m_messages.push_back(modalResult); }
    void answerColor(std::optional<TColor> chosen) { m_colors.push_back(chosen); }
    void answerFont(std::optional<TFont> chosen) { m_fonts.push_back(chosen); }
    void answerText(std::optional<std::string> typed) { m_texts.push_back(std::move(typed)); }

    const std::vector<Call> &calls() const { return m_calls; }
    std::vector<Call> callsOf(Call::Kind kind) const;
    void clearCalls() { m_calls.clear(); }

    int messageDlg(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                   int helpContext) override;
    bool chooseColor(TColor &color, TCustomColors &custom, const std::string &title) override;
    bool chooseFont(TFont &font) override;
    void errorBox(const std::string &caption, const std::string &text) override;
    bool askText(const std::string &title, const std::string &prompt, std::string &text) override;

    class Scope {
    public:
        explicit Scope(ScriptedDialogs &d);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

private:
    std::deque<int> m_messages;
    std::deque<std::optional<TColor>> m_colors;
    std::deque<std::optional<TFont>> m_fonts;
    std::deque<std::optional<std::string>> m_texts;
    std::vector<Call> m_calls;
};
