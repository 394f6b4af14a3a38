// ScriptedDialogs: the DialogService that tests script.
#include "support/scripted_dialogs.h"

namespace {
// The services that Scope replaced, innermost last.
std::vector<DialogService *> g_saved;

// A picker's next answer: false, with `value` untouched, when the script has none
// left or says Cancel.
template <class T>
bool takePickerAnswer(std::deque<std::optional<T>> &answers, T &value)
{
    // Must come first, as front() on an empty deque is undefined.
    if (answers.empty())
        return false;
    const std::optional<T> answer = answers.front();
    // The answer is used up before it is looked at, so a scripted Cancel also counts as one answer
    // and the next call gets the one after it.
    answers.pop_front();
    if (!answer)
        return false;
    value = *answer;
    return true;
}
} // namespace

std::vector<ScriptedDialogs::Call> ScriptedDialogs::callsOf(Call::Kind kind) const
{
    // Returns copies in the order the calls were made, so they stay valid after clearCalls() or
    // further dialogs.
    std::vector<Call> out;
    for (const Call &c : m_calls)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

int ScriptedDialogs::messageDlg(const std::string &text, TMsgDlgType type,
                                TMsgDlgButtons buttons, int helpContext)
{
    Call c{};
    c.kind = Call::Message;
    c.text = text;
    c.type = type;
    c.buttons = buttons;
    c.helpContext = helpContext;
    // Recorded before an answer is sought, so a box that finds the script empty still shows up in
    // calls().
    m_calls.push_back(c);
    if (m_messages.empty())
        return mrCancel;
    const int answer = m_messages.front();
    m_messages.pop_front();
    return answer;
}

bool ScriptedDialogs::chooseColor(TColor &color, TCustomColors &, const std::string &title)
{
    Call c{};
    c.kind = Call::Color;
    // Taken before the answer is fetched, because takePickerAnswer overwrites color with the
    // chosen one. The custom colours are neither recorded nor changed.
    c.colorIn = color;
    c.title = title;
    m_calls.push_back(c);
    return takePickerAnswer(m_colors, color);
}

bool ScriptedDialogs::chooseFont(TFont &font)
{
    Call c{};
    c.kind = Call::Font;
    c.fontIn = font;
    m_calls.push_back(c);
    return takePickerAnswer(m_fonts, font);
}

void ScriptedDialogs::errorBox(const std::string &caption, const std::string &text)
{
    Call c{};
    c.kind = Call::Error;
    c.text = text;
    c.caption = caption;
    m_calls.push_back(c);
}

bool ScriptedDialogs::askText(const std::string &title, const std::string &prompt, std::string &text)
{
    Call c{};
    c.kind = Call::Text;
    c.title = title;
    // The prompt goes into text, while the field's starting content goes into textIn, saved before
    // an answer can replace it.
    c.text = prompt;
    c.textIn = text;
    m_calls.push_back(c);
    return takePickerAnswer(m_texts, text);
}

ScriptedDialogs::Scope::Scope(ScriptedDialogs &d)
{
    // The current service has to be saved before it is replaced. Scopes may nest, each saving the
    // one outside it.
    g_saved.push_back(&dialogService());
    setDialogService(&d);
}

ScriptedDialogs::Scope::~Scope()
{
    // Takes the latest saved service, so scopes must end in the reverse order of their
    // construction, as local variables do.
    DialogService *previous = g_saved.back();
    g_saved.pop_back();
    setDialogService(previous);
}
