// The application's error box and the report of a failed start-up.
#include "toolkit/application.h"

#include "base/ascii_case.h"
#include "base/errors.h"
#include "os/files.h"
#include "toolkit/dialogs.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// After the path's last separator, which on Windows may be a backslash too.
std::string fileNameOf(const std::string &path)
{
    return path.substr(files::folderOf(path).size());
}

std::string withFullStop(std::string message)
{
    if (message.empty() || message.back() != '.')
        message += '.';
    return message;
}

} // namespace

std::string applicationTitleFrom(const std::string &path)
{
    std::string title = fileNameOf(path);
    title = title.substr(0, title.find('.'));
    for (std::size_t i = 0; i < title.size(); ++i)
        title[i] = i == 0 ? ascii::toUpper(title[i]) : ascii::toLower(title[i]);
    return title;
}

std::string applicationTitle() { return applicationTitleFrom(files::executablePath()); }

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        showException(e);
    }
}

void showException(const std::exception &e)
{
    dialogService().errorBox(applicationTitle(), withFullStop(e.what()));
}

std::string startupFailureText(const std::exception &e, const std::string &modulePath)
{
    const auto *own = dynamic_cast<const Exception *>(&e);
    const std::string className = own ? own->className() : "Exception";
    // No code address means anything here; the report keeps its place with zero.
    char address[32];
    std::snprintf(address, sizeof address, "%08X", 0u);
    //: The report of a failed start: %1 the kind of failure (a name in the program's code, such as EFOpenError), %2 the program's file name, %3 a code address, %4 the message
    return QCoreApplication::translate("Application", "Exception %1 in module %2 at %3.\n%4")
        .arg(QString::fromStdString(className), QString::fromStdString(fileNameOf(modulePath)),
             QString::fromLatin1(address), QString::fromStdString(withFullStop(e.what())))
        .toStdString();
}

int reportStartupFailure(const std::exception &e)
{
    //: The caption of the box that reports a failed start
    dialogService().errorBox(QCoreApplication::translate("Application", "Application Error").toStdString(),
                             startupFailureText(e, files::executablePath()));
    return 1;
}
