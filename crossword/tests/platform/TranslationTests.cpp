// Run with LANG=C: every dialog the crossword opens through its real ports
// (the message box, the password box, the Open and Save dialogs and the Save
// dialog's overwrite question) shows Russian buttons once the program has
// installed Qt's Russian translations as main does.

#include "platform/QtTranslations.h"
#include "platform/RealPorts.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace crossword;
using namespace Qt::StringLiterals;

namespace {

QString plain(QString text) {
    return text.remove(u'&');
}

QStringList buttonTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
        if (!b->isHidden())
            texts.append(plain(b->text()));
    texts.sort();
    return texts;
}

// Types `name` into a file dialog's file name box, as the student does. (The
// dialog's own selectFile leaves that box alone while it has the keyboard
// focus, which it has once the dialog is up on a platform that activates
// windows.)
void typeFileName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
}

// Once a modal dialog of type T is up (the one a port's call is waiting in),
// hands it to `act`, which must close it.
template <typename T> void whenShown(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
}

class RussianDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(QLocale::system().language(), QLocale::Russian) << "this test runs under LANG=C";
        ASSERT_TRUE(installRussianQtTranslations(*qApp)) << "qt6-translations-l10n is missing";
    }
};

} // namespace

TEST_F(RussianDialogs, MessageBox) {
    QStringList seen;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        seen = buttonTexts(box);
        box->accept();
    });
    QtMessages().showMessage(nullptr, u"Кроссворд"_s, u"Файл не прочитан"_s);
    EXPECT_EQ(seen, QStringList{u"OK"_s}); // Qt's Russian keeps OK
}

// Good news comes with the information icon, what went wrong with a warning.
TEST_F(RussianDialogs, MessageIcons) {
    struct Row {
        const char* name;
        void (QtMessages::*show)(QWidget*, const QString&, const QString&);
        QMessageBox::Icon icon;
    };
    const Row rows[] = {{"good news", &QtMessages::showInformation, QMessageBox::Information},
                        {"failure", &QtMessages::showMessage, QMessageBox::Warning}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::optional<QMessageBox::Icon> seen;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            seen = box->icon();
            box->accept();
        });
        QtMessages messages;
        (messages.*r.show)(nullptr, u"Проверка кроссворда"_s, u"Кроссворд проверен: ошибок не найдено."_s);
        EXPECT_EQ(seen, r.icon);
    }
}

TEST_F(RussianDialogs, PasswordBox) {
    QStringList seen;
    whenShown<QInputDialog>([&](QInputDialog* box) {
        seen = buttonTexts(box);
        box->reject();
    });
    EXPECT_FALSE(QtInputBox().askSecret(nullptr, u"Пароль"_s, u"Введите пароль"_s, {}).has_value());
    EXPECT_EQ(seen, (QStringList{u"OK"_s, u"Отмена"_s}));
}

TEST_F(RussianDialogs, OpenDialog) {
    QStringList seen;
    QStringList labels;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        seen = buttonTexts(dialog);
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            labels.append(plain(l->text()));
        dialog->reject();
    });
    EXPECT_FALSE(QtFileDialogs().chooseFileToOpen(nullptr, u"Кроссворды (*.crs)"_s).has_value());
    EXPECT_TRUE(seen.contains(u"Открыть"_s)) << seen.join(u',').toStdString();
    EXPECT_TRUE(seen.contains(u"Отмена"_s)) << seen.join(u',').toStdString();
    EXPECT_TRUE(labels.contains(u"Имя файла:"_s)) << labels.join(u',').toStdString();
    EXPECT_TRUE(labels.contains(u"Типы файлов:"_s)) << labels.join(u',').toStdString();
}

TEST_F(RussianDialogs, SaveDialogAndItsOverwriteQuestion) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(u"школа.crs"_s);
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList seen;
    QString question;
    QStringList questionButtons;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        seen = buttonTexts(dialog);
        // The student picks a file that is there already; the dialog asks first.
        whenShown<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            questionButtons = buttonTexts(box);
            box->button(QMessageBox::No)->click();
        });
        typeFileName(dialog, existing);
        static_cast<QDialog*>(dialog)->accept(); // answered "Нет": the dialog stays
        dialog->reject();
    });
    EXPECT_FALSE(QtFileDialogs().chooseFileToSave(nullptr, u"Кроссворды (*.crs)"_s).has_value());
    EXPECT_TRUE(seen.contains(u"Сохранить"_s)) << seen.join(u',').toStdString();
    EXPECT_TRUE(seen.contains(u"Отмена"_s)) << seen.join(u',').toStdString();
    EXPECT_EQ(question, u"школа.crs уже существует.\nЗаменить его?"_s);
    EXPECT_EQ(questionButtons, (QStringList{u"Да"_s, u"Нет"_s}));
}

// The Save dialog fills in the suggested name and adds its extension to a
// name typed without one.
TEST_F(RussianDialogs, SaveDialogSuggestsANameAndAddsItsExtension) {
    QTemporaryDir dir;
    QString suggested;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        dialog->setDirectory(dir.path());
        if (auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s))
            suggested = name->text();
        typeFileName(dialog, u"школа-учёба-лист"_s);
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<QString> chosen =
        QtFileDialogs().chooseFileToSave(nullptr, u"файлы PDF (*.pdf)"_s, u"школа.pdf"_s);
    EXPECT_EQ(suggested, u"школа.pdf"_s);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).fileName(), u"школа-учёба-лист.pdf"_s);
}
