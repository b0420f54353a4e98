/*
 * Sets the editor password from the command line: checks the arguments, reads the password twice,
 * validates and hashes it, then stores it for this account or, with --system, for all accounts. A
 * failure before the store step returns with nothing written. The exit code is 2 for wrong usage,
 * 1 for a failure and 0 once the password is stored.
 */
#include "platform/PasswordCommand.h"

#include "model/EditorPassword.h"

namespace crossword {

using namespace Qt::StringLiterals;

int runPasswordCommand(const QStringList& args, const SettingsFiles& files, const HiddenLineReader& read,
                       std::ostream& err) {
    // The whole list must equal this one flag; a repeated or extra argument leads to the usage
    // text.
    const bool system = args == QStringList{u"--system"_s};
    if (!args.isEmpty() && !system) {
        err << "Вызов: crossword-password [--system]\n"
               "  без ключа  — пароль для этой учётной записи;\n"
               "  --system   — пароль для всех учётных записей компьютера (нужны права администратора).\n";
        return 2;
    }
    std::string first, second;
    // When the first read fails, the second prompt is not shown.
    if (!read("Новый пароль редактора: ", first) || !read("Ещё раз: ", second)) {
        err << "Пароль не изменён.\n";
        return 1;
    }
    const QString problem =
        newEditorPasswordProblem(QString::fromStdString(first), QString::fromStdString(second));
    if (!problem.isEmpty()) {
        err << problem.toStdString() << " Пароль не изменён.\n";
        return 1;
    }
    // An empty hash signals failure, so it must be caught before it reaches the store.
    const QString hash = hashEditorPassword(QString::fromStdString(first));
    if (hash.isEmpty()) {
        err << "Пароль не удалось зашифровать; пароль не изменён.\n";
        return 1;
    }
    SettingsPasswordStore store(files);
    if (system) {
        if (!store.storeSystemEditorPasswordHash(hash)) {
            err << "Не удалось записать " << files.system.toStdString()
                << " (нужны права администратора: sudo crossword-password --system); пароль не изменён.\n";
            return 1;
        }
        // Success is reported through err too, so a calling script must go by the exit code.
        err << "Пароль редактора для всех учётных записей сохранён в " << files.system.toStdString()
            << ". Там, где у пользователя есть свой пароль, действует его пароль.\n";
        return 0;
    }
    if (!store.storeEditorPasswordHash(hash)) {
        err << "Настройки не удалось записать; пароль не изменён.\n";
        return 1;
    }
    err << "Пароль редактора сохранён.\n";
    return 0;
}

} // namespace crossword
