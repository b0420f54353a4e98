// Run with LANG=C: the toolkit's own buttons and dialogs still speak Russian
// once the program has installed Qt's Russian translations as main does.

#include "platform/QtTranslations.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

namespace {

// Button and label texts carry an & before their shortcut letter, so "&Да" becomes "Да". The text
// is taken by value, which leaves the widget's own untouched.
QString plain(QString text) {
    return text.remove(u'&');
}

// Pairs a standard button with the text it should show once plain has removed the shortcut mark.
struct ButtonCase {
    QMessageBox::StandardButton button;
    QString text;
};

// Qt's Russian texts; OK stays OK.
const ButtonCase kButtons[] = {
    {QMessageBox::Yes, u"Да"_s},         {QMessageBox::No, u"Нет"_s},
    {QMessageBox::Ok, u"OK"_s},          {QMessageBox::Cancel, u"Отмена"_s},
    {QMessageBox::Save, u"Сохранить"_s}, {QMessageBox::Open, u"Открыть"_s},
    {QMessageBox::Close, u"Закрыть"_s},
};

// Installs the translations for the tests below, which create their widgets afterwards and so get
// the Russian texts.
class RussianToolkit : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, when the application object
    // must already exist, since qApp is dereferenced.
    static void SetUpTestSuite() {
        // On a Russian system the texts might be Russian anyway, and the tests would prove nothing
        // about the installation.
        ASSERT_NE(QLocale::system().language(), QLocale::Russian) << "this test runs under LANG=C";
        ASSERT_TRUE(installRussianQtTranslations(*qApp)) << "qt6-translations-l10n is missing";
    }
};

} // namespace

TEST_F(RussianToolkit, MessageBoxButtons) {
    for (const auto& c : kButtons) {
        SCOPED_TRACE(c.text.toStdString());
        QMessageBox box;
        box.setStandardButtons(c.button);
        // button() returns null for a button the box does not have, and the next line dereferences
        // it.
        ASSERT_NE(box.button(c.button), nullptr);
        EXPECT_EQ(plain(box.button(c.button)->text()), c.text);
    }
}

TEST_F(RussianToolkit, ButtonBoxOkCancelAndYesNo) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No);
    EXPECT_EQ(plain(box.button(QDialogButtonBox::Ok)->text()), u"OK"_s);
    EXPECT_EQ(plain(box.button(QDialogButtonBox::Cancel)->text()), u"Отмена"_s);
    EXPECT_EQ(plain(box.button(QDialogButtonBox::Yes)->text()), u"Да"_s);
    EXPECT_EQ(plain(box.button(QDialogButtonBox::No)->text()), u"Нет"_s);
}

TEST_F(RussianToolkit, FileDialogAndItsOverwriteQuestion) {
    QFileDialog dialog;
    // A native dialog would have no Qt child widgets to search for buttons and labels.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode is what gives the accept button the text looked for below.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList buttons;
    for (const QPushButton* b : dialog.findChildren<QPushButton*>())
        buttons.append(plain(b->text()));
    EXPECT_TRUE(buttons.contains(u"Сохранить"_s)) << buttons.join(u',').toStdString();
    EXPECT_TRUE(buttons.contains(u"Отмена"_s)) << buttons.join(u',').toStdString();
    QStringList labels;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        labels.append(plain(l->text()));
    EXPECT_TRUE(labels.contains(u"Имя файла:"_s)) << labels.join(u',').toStdString();
    // The question is looked up directly, without bringing up the dialog. The context and the
    // English text are the lookup key and must match Qt's own exactly, or the English comes back;
    // arg then puts the file name in for %1.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                  .arg(u"a.crs"_s),
              u"a.crs уже существует.\nЗаменить его?"_s);
}
