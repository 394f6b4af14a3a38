// ScriptedDialogs: the DialogService that tests script.
#include "toolkit/scripted_dialogs.h"

namespace {
// The services that Scope replaced, innermost last.
std::vector<DialogService *> g_saved;
} // namespace

// Copies out the calls of one kind, in the order they were made.
std::vector<ScriptedDialogs::Call> ScriptedDialogs::callsOf(Call::Kind kind) const
{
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
    // Recorded before an answer is looked up, so a call that finds the script empty, and so gets
    // mrCancel, is still listed. Scripted answers are used up first in, first out.
    m_calls.push_back(c);
    if (m_messages.empty())
        return mrCancel;
    const int answer = m_messages.front();
    m_messages.pop_front();
    return answer;
}

// Two cases count as cancelled: no answer left in the script, and a scripted empty answer, which
// is used up. Both leave color as it was.
bool ScriptedDialogs::chooseColor(TColor &color, TCustomColors &, const std::string &title)
{
    Call c{};
    c.kind = Call::Color;
    c.colorIn = color;
    c.title = title;
    m_calls.push_back(c);
    if (m_colors.empty())
        return false;
    const std::optional<TColor> answer = m_colors.front();
    m_colors.pop_front();
    if (!answer)
        return false;
    color = *answer;
    return true;
}

bool ScriptedDialogs::chooseFont(TFont &font)
{
    Call c{};
    c.kind = Call::Font;
    c.fontIn = font;
    m_calls.push_back(c);
    if (m_fonts.empty())
        return false;
    const std::optional<TFont> answer = m_fonts.front();
    m_fonts.pop_front();
    if (!answer)
        return false;
    font = *answer;
    return true;
}

void ScriptedDialogs::errorBox(const std::string &caption, const std::string &text)
{
    Call c{};
    c.kind = Call::Error;
    c.text = text;
    c.caption = caption;
    m_calls.push_back(c);
}

// Scopes nest: the destructor restores the service saved last, so they must end in the reverse
// order of their start. The service is set by address, so d has to outlive the scope.
ScriptedDialogs::Scope::Scope(ScriptedDialogs &d)
{
    g_saved.push_back(&dialogService());
    setDialogService(&d);
}

ScriptedDialogs::Scope::~Scope()
{
    DialogService *previous = g_saved.back();
    g_saved.pop_back();
    setDialogService(previous);
}
