#pragma once

// Scripted fakes of the crossword ports: each answers from a queue the test
// fills and records what it was asked.

#include "platform/Ports.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QStringList>

#include <deque>
#include <vector>

namespace crossword::testing {

// The next scripted answer, or none (a cancelled dialog) once they run out.
// (Copying the optional whole trips a false uninitialised warning in GCC 12 at -O2.)
inline std::optional<QString> nextAnswer(std::deque<std::optional<QString>>& answers) {
    if (answers.empty())
        return std::nullopt;
    const bool given = answers.front().has_value();
    QString value = given ? *answers.front() : QString();
    answers.pop_front();
    if (!given)
        return std::nullopt;
    return value;
}

class FakeFileDialogs final : public FileDialogPort {
public:
    // Answers in order; an empty queue answers "cancelled".
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    QStringList openFilters;
    QStringList saveFilters;
    QStringList saveSuggestions;

    std::optional<QString> chooseFileToOpen(QWidget*, const QString& filter) override {
        openFilters << filter;
        return next(openAnswers);
    }
    // Returns the name as scripted, as a dialog would that adds no extension.
    std::optional<QString> chooseFileToSave(QWidget*, const QString& filter,
                                            const QString& suggestedName) override {
        saveFilters << filter;
        saveSuggestions << suggestedName;
        return next(saveAnswers);
    }

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers) {
        return nextAnswer(answers);
    }
};

class FakeInputBox final : public InputBoxPort {
public:
    struct Question {
        QString title;
        QString prompt;
        QPoint topLeftTwips;
    };
    std::deque<std::optional<QString>> answers;
    std::vector<Question> questions;

    std::optional<QString> askSecret(QWidget*, const QString& title, const QString& prompt,
                                     QPoint topLeftTwips) override {
        questions.push_back({title, prompt, topLeftTwips});
        return nextAnswer(answers);
    }
};

class FakeShell final : public ShellPort {
public:
    QStringList opened;
    QStringList openable; // file names (without folder) the desktop has a program for
    bool accept = true;

    bool openDocument(const QString& path) override {
        opened << path;
        return accept;
    }
    bool canOpen(const QString& path) const override {
        for (const QString& name : openable)
            if (path.endsWith(name))
                return true;
        return false;
    }
};

class FakeMessages final : public MessagePort {
public:
    QStringList titles;
    QStringList texts;
    // The icon of each message in texts.
    std::vector<MessageIcon> icons;
    // Every question asked (yes/no and save-changes), and the answers given in
    // order: an empty yes/no queue answers "Нет", an empty save-changes queue
    // "Отмена".
    QStringList questions;
    std::deque<bool> yesNoAnswers;
    std::deque<SaveChangesAnswer> saveChangesAnswers;

    void showMessage(QWidget*, const QString& title, const QString& text) override {
        titles << title;
        texts << text;
        icons.push_back(MessageIcon::Warning);
    }
    void showInformation(QWidget*, const QString& title, const QString& text) override {
        titles << title;
        texts << text;
        icons.push_back(MessageIcon::Information);
    }
    bool askYesNo(QWidget*, const QString&, const QString& text) override {
        questions << text;
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    SaveChangesAnswer askSaveChanges(QWidget*, const QString&, const QString& question) override {
        questions << question;
        if (saveChangesAnswers.empty())
            return SaveChangesAnswer::Cancel;
        const SaveChangesAnswer answer = saveChangesAnswers.front();
        saveChangesAnswers.pop_front();
        return answer;
    }
};

// The preview "prints" into a PDF file each time, named by the test.
class FakePrinting final : public PrintPort {
public:
    QString pdfPath;   // where the pages go; nothing is painted while empty
    bool print = true; // false: the user closes the preview
    QStringList titles;

    bool previewAndPrint(QWidget*, const QString& title,
                         const std::function<void(QPagedPaintDevice&)>& paint) override {
        titles << title;
        if (!pdfPath.isEmpty()) {
            QPdfWriter writer(pdfPath);
            paint(writer);
        }
        return print;
    }
};

class FakeDate final : public DatePort {
public:
    QDate date{2026, 3, 9};
    QDate today() const override { return date; }
};

class FakePasswordStore final : public PasswordStorePort {
public:
    std::optional<QString> hash;
    std::optional<QString> editorPasswordHash() const override { return hash; }
    bool storeEditorPasswordHash(const QString& h) override {
        hash = h;
        return true;
    }
};

class FakeAboutLines final : public AboutLinesPort {
public:
    QStringList lines{QStringLiteral("Школа"), QStringLiteral("Учитель"), QStringLiteral("Сайт"),
                      QStringLiteral("Почта")};
    QStringList aboutLines() const override { return lines; }
};

struct FakeCrosswordPorts {
    FakeFileDialogs dialogs;
    FakeInputBox inputBox;
    FakeShell shell;
    FakeMessages messages;
    FakeDate date;
    FakePasswordStore passwords;
    FakePrinting printer;
    FakeAboutLines about;

    CrosswordPorts ports() { return {dialogs, inputBox, shell, messages, date, passwords, printer, about}; }
};

} // namespace crossword::testing
