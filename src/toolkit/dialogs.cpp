// DialogService: the modal services, and the Qt dialogs the program uses by default.
#include "toolkit/dialogs.h"

#include "os/freed_memory.h"
#include "toolkit/message_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>

#include <climits>
#include <cstdlib>

namespace {

QWidget *dialogParent() { return QApplication::activeWindow(); }

// Qt's font picker finds the font's style by name; a face whose regular style has
// an unusual name ("Book") would otherwise open on its first style, say "Oblique",
// and hand that back on OK. Name the face's own style that matches.
QFont withStyleName(QFont font)
{
    const QString family = QFontInfo(font).family();
    const int wanted = font.bold() ? QFont::Bold : QFont::Normal;
    QString best;
    int bestScore = INT_MAX;
    for (const QString &style : QFontDatabase::styles(family)) {
        // The database calls only "Italic" styles italic, not "Oblique" ones.
        const bool slanted = QFontDatabase::italic(family, style) ||
                             style.contains(QLatin1String("Oblique"), Qt::CaseInsensitive) ||
                             style.contains(QLatin1String("Italic"), Qt::CaseInsensitive);
        if (slanted != font.italic())
            continue;
        int score = std::abs(QFontDatabase::weight(family, style) - wanted);
        if (style.contains(QLatin1String("Condensed"), Qt::CaseInsensitive) ||
            style.contains(QLatin1String("Expanded"), Qt::CaseInsensitive))
            score += 10000;
        if (score < bestScore) {
            bestScore = score;
            best = style;
        }
    }
    if (!best.isEmpty())
        font.setStyleName(best);
    return font;
}

// Gives back what a dialog freed once it has gone: its widgets, its style's and its
// text's scratch, which glibc would otherwise keep for the program's whole run.
struct ReleasedOnClose {
    ~ReleasedOnClose() { releaseFreedMemory(); }
};

// Qt's own pickers rather than the desktop's, so that the custom colours and the
// effects behave the same everywhere.
class QtDialogs : public DialogService {
public:
    int messageDlg(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                   int helpContext) override
    {
        const ReleasedOnClose released; // declared first, so it runs after the dialog is gone
        MessageDialog box(text, type, buttons, helpContext, dialogParent());
        return box.exec();
    }

    bool chooseColor(TColor &color, TCustomColors &custom, const std::string &title) override
    {
        const ReleasedOnClose released; // declared first, so it runs after the dialog is gone
        for (int i = 0; i < int(custom.size()); ++i)
            QColorDialog::setCustomColor(i, toQColor(custom[std::size_t(i)]));
        QColorDialog dlg(toQColor(color), dialogParent());
        dlg.setObjectName(QStringLiteral("ColorDialog"));
        dlg.setOption(QColorDialog::DontUseNativeDialog);
        if (!title.empty())
            dlg.setWindowTitle(QString::fromStdString(title));
        const bool confirmed = dlg.exec() == QDialog::Accepted;
        // The user's custom colours are kept whether or not a colour was chosen.
        for (int i = 0; i < int(custom.size()); ++i)
            custom[std::size_t(i)] = fromQColor(QColorDialog::customColor(i));
        if (confirmed)
            color = fromQColor(dlg.selectedColor());
        return confirmed;
    }

    bool askText(const std::string &title, const std::string &prompt, std::string &text) override
    {
        const ReleasedOnClose released; // declared first, so it runs after the dialog is gone
        QInputDialog dlg(dialogParent());
        dlg.setObjectName(QStringLiteral("TextDialog"));
        dlg.setWindowTitle(QString::fromStdString(title));
        // The question's label is the field's buddy, which would take an "&" of a
        // zone's name ("US & Canada") for a key's mark: each "&" is written doubled.
        dlg.setLabelText(QString::fromStdString(prompt).replace(u'&', QStringLiteral("&&")));
        dlg.setTextValue(QString::fromStdString(text));
        // A long line wraps rather than widening the dialog past its buttons.
        if (auto *label = dlg.findChild<QLabel *>()) {
            label->setWordWrap(true);
            label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 48);
        }
        if (dlg.exec() != QDialog::Accepted)
            return false;
        text = dlg.textValue().toStdString();
        return true;
    }

    bool chooseFont(TFont &font) override
    {
        const ReleasedOnClose released; // declared first, so it runs after the dialog is gone
        const QFont shown = withStyleName(toQFont(font));
        QFontDialog dlg(shown, dialogParent());
        dlg.setObjectName(QStringLiteral("FontDialog"));
        dlg.setOption(QFontDialog::DontUseNativeDialog);

        // Qt's picker has underline and strike-out but no text colour: a button
        // beside OK and Cancel adds it.
        TColor color = font.Color();
        if (auto *box = dlg.findChild<QDialogButtonBox *>()) {
            QPushButton *colorButton =
                //: A button of the font picker that opens a colour picker for the text; & marks its Alt key
                box->addButton(QCoreApplication::translate("Dialogs", "&Color..."), QDialogButtonBox::ActionRole);
            colorButton->setObjectName(QStringLiteral("ColorButton"));
            // Having been pressed, it must not become the button that Return presses:
            // Return confirms the font.
            colorButton->setAutoDefault(false);
            QObject::connect(colorButton, &QPushButton::clicked, &dlg, [&dlg, &color] {
                QColorDialog pick(toQColor(color), &dlg);
                pick.setOption(QColorDialog::DontUseNativeDialog);
                //: The caption of the colour picker for the text of the time labels
                pick.setWindowTitle(QCoreApplication::translate("Dialogs", "Text Color"));
                if (pick.exec() == QDialog::Accepted)
                    color = fromQColor(pick.selectedColor());
            });
        }
        // What the picker shows at first: a style the face lacks (Tahoma, Windows'
        // stand-in, has no italic) is shown as its nearest.
        const QFont opened = dlg.currentFont();
        if (dlg.exec() != QDialog::Accepted)
            return false;
        const QFont chosen = dlg.selectedFont();
        TFont result = fromQFont(chosen, color);
        // A face the machine lacks is shown under its stand-in; unless the user
        // picked another face, the stored name stays the one asked for.
        if (chosen.family() == shown.family()) {
            result.SetName(font.Name());
            // Confirmed with the style it opened on, the style asked for stays.
            if (chosen.styleName() == opened.styleName() && chosen.bold() == opened.bold() &&
                chosen.italic() == opened.italic())
                result.SetStyle(TFontStyles((font.Style() & (fsBold | fsItalic)) |
                                            (result.Style() & (fsUnderline | fsStrikeOut))));
        }
        font = result;
        return true;
    }

    void errorBox(const std::string &caption, const std::string &text) override
    {
        const ReleasedOnClose released; // declared first, so it runs after the dialog is gone
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                        QString::fromStdString(text), QMessageBox::Ok, dialogParent());
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

DialogService *g_service = nullptr;
std::function<void(int)> g_help;

} // namespace

DialogService &dialogService()
{
    static QtDialogs real;
    return g_service ? *g_service : real;
}

void setDialogService(DialogService *service) { g_service = service; }

int MessageDlg(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
               int helpContext)
{
    return dialogService().messageDlg(text, type, buttons, helpContext);
}

void setApplicationHelp(std::function<void(int helpContext)> handler)
{
    g_help = std::move(handler);
}

void applicationHelp(int helpContext)
{
    if (g_help)
        g_help(helpContext);
}
