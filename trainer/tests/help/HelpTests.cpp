/*
 * Checks the help text as data and then as the help screen shows it. The HelpText tests compare
 * wording, spacing, line ends and encoding without a window. The HelpScreenTest fixture builds the
 * screen on fake ports and a recording navigator, and its tests call activate() before they look
 * at the child widgets, because that call does the layout. The last test covers the font
 * substitutions by themselves.
 */
#include "core/HelpText.h"
#include "platform/fakes/FakeNavigator.h"
#include "platform/fakes/FakePorts.h"
#include "screens/Fonts.h"
#include "screens/HelpScreen.h"
#include "tests/support/QtPrinters.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fingrel {
namespace {

// The four paragraphs about the trainer, as the help screen must show them.
const QStringList kExpectedParagraphs = {
    u"          В основу работы тренажёра положен принцип появления  знаков или слов для   печати в случайном порядке. Тренажёр имеет  4 уровня сложности на русском и 3 уровня сложности на английском языке. На первом уровне на экране представлено изображение клавиатуры, на котором в случайном порядке красным цветом выделяется очередная клавиша, которую требуется нажать. При этом ученик осваивает расположение клавиш. "_s,
    u"          На втором уровне требуемый символ возникает (также в случайном порядке) в центре экрана. При этом происходит закрепление знания  расположения клавишей.  На третьем уровне сложности в центре экрана в случайном порядке появляются слова, а на четвёртом уровне - фразы,  которые нужно набрать. В процессе работы на экране отображается текущее  время работы, количество набранных знаков, слов или фраз, а для первых двух уровней и количество  ошибок."_s,
    u"         Перед началом работы ученик должен зарегистрироваться - ввести свою фамилию, и указать желательную продолжительность работы в минутах.  Предусмотрена также возможность выхода из программы в любой момент. Для этого достаточно нажать кнопку \"Результат\", которая имеется в каждом окне. При этом на зкране монитора появляется сообщение о результатах работы - количество набранных знаков или слов, количество ошибок, время работы и скорость набора знаков. Эти же сведения, а также фамилия ученика, дата и время работы записывается в секретный от учеников файл.  Из окна, где демонстрируется результат работы, можно выйти из тренажёра, нажав кнопку \"Выход\",  либо можно вернуться к заданию любого уровня сложности, нажав на кнопку \"В начало\", в том числе и повторно. "_s,
    u"         При регистрации программа проверяет, введена ли фамилия и  время работы. Перевод клавиатуры на требуемый язык выполняется автоматически. Результаты работы можно напечатать на принтере на листе А5. "_s,
};

TEST(HelpText, FourFixedParagraphsThenTheCreditEachEndingInCrLf) {
    const QString text = helpText();
    QString expectedStart;
    for (const QString& p : kExpectedParagraphs)
        expectedStart += p + u"\r\n"_s;
    // Asserted and not just expected, because the credit below is cut out by the length of this
    // prefix.
    ASSERT_TRUE(text.startsWith(expectedStart));

    const QString credit = text.mid(expectedStart.size());
    ASSERT_TRUE(credit.endsWith(u"\r\n"_s));
    // chopped(2) takes off the closing CR LF, so these three checks see the credit alone: it has
    // some text and stays on one line.
    EXPECT_FALSE(credit.chopped(2).trimmed().isEmpty());
    EXPECT_FALSE(credit.chopped(2).contains(u'\n'));
    EXPECT_FALSE(credit.chopped(2).contains(u'\r'));
    EXPECT_EQ(text.count(u"\r\n"_s), 5);
    // Five paragraphs give five CR LF pairs. The same count of bare line feeds proves that none
    // stands without its carriage return.
    EXPECT_EQ(text.count(u'\n'), 5);
}

TEST(HelpText, QuotedNamesAndSpacingKept) {
    const QString text = helpText();
    // The indents differ on purpose of the test: ten spaces before the first two paragraphs, nine
    // before the third. Code that trims or evens out the text would fail here.
    EXPECT_TRUE(text.startsWith(QString(10, u' ') + u"В основу"_s));
    EXPECT_TRUE(text.contains(u"\r\n"
                              "          На втором"_s));
    EXPECT_TRUE(text.contains(u"\r\n"
                              "         Перед началом"_s));
    for (const QString& quoted : {u"\"Результат\""_s, u"\"Выход\""_s, u"\"В начало\""_s})
        EXPECT_TRUE(text.contains(quoted)) << quoted.toStdString();
    // Runs of two and three spaces inside a sentence must survive as well.
    EXPECT_TRUE(text.contains(u"появления  знаков или слов для   печати"_s));
}

TEST(HelpText, EveryCharacterHasAWindows1251Code) {
    QStringEncoder encode("windows-1251");
    // The type is spelled out because the encoder returns a lazy object that converts on
    // assignment; with auto, hasError() would be asked before the work was done.
    const QByteArray bytes = encode(helpText());
    EXPECT_FALSE(encode.hasError());
    QStringDecoder decode("windows-1251");
    // The round trip also catches a character that was replaced by another one instead of being
    // reported.
    EXPECT_EQ(QString(decode(bytes)), helpText());
}

class HelpScreenTest : public ::testing::Test {
protected:
    // Finds a widget by type and object name at any depth below the screen, so renaming a widget
    // breaks these tests even if it looks the same.
    template <class T> T* child(const QString& name) {
        T* w = screen.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    FakePorts fake;
    testing::RecordingNavigator nav;
    TrainerState state;
    // Must stay the last member: it is built from the three above, which C++ constructs first and
    // destroys after it.
    HelpScreen screen{state, fake.ports(), nav};
};

TEST_F(HelpScreenTest, ShowsHeadingTextAndButton) {
    screen.activate();
    EXPECT_EQ(screen.objectName(), u"Справка"_s);
    EXPECT_EQ(child<QLabel>(u"Label2"_s)->text(), u"Пальчатка"_s);
    EXPECT_EQ(child<QLabel>(u"Label1"_s)->text(), helpText());
    EXPECT_EQ(child<QPushButton>(u"Command1"_s)->text(), u"В начало"_s);
}

// What a student reads on this system: the log is kept out of sight, with no
// Windows folder named, and no Windows program to switch off.
TEST_F(HelpScreenTest, TellsNothingThatOnlyHoldsOnWindows) {
    screen.activate();
    const QString shown = child<QLabel>(u"Label1"_s)->text();
    // Shows that the passage is there and runs on unbroken, so the absence checks below are not
    // passing on an empty label.
    EXPECT_TRUE(shown.contains(u"записывается в секретный от учеников файл.  Из окна"_s));
    // "С:" is written with a Cyrillic С in the old text, "C:" with a Latin one.
    for (const QString& windowsOnly : {u"Program Files"_s, u"С:\\"_s, u"C:\\"_s, u"Punto"_s, u"Switcher"_s})
        EXPECT_FALSE(shown.contains(windowsOnly, Qt::CaseInsensitive)) << windowsOnly.toStdString();
}

TEST_F(HelpScreenTest, LoadingLayoutAt1024By768) {
    screen.activate();
    // The pixel figures below follow from this size and are rounded: 0.1 of 768 is 76.8, so 77,
    // and 0.87 of it is 668.16, so 668.
    EXPECT_EQ(screen.geometry(), QRect(0, 0, 1024, 768));

    const QRect heading = child<QLabel>(u"Label2"_s)->geometry();
    EXPECT_EQ(heading.y(), 77); // 0.1 of the height
    // A tolerance of one pixel, as QRect::center() works in whole pixels and an even width has no
    // middle one.
    EXPECT_NEAR(heading.center().x(), 512, 1);

    const QRect text = child<QLabel>(u"Label1"_s)->geometry();
    EXPECT_EQ(text.width(), 922); // 0.9 of the width
    // Half of what the text leaves free: (1024 - 922) / 2 = 51.
    EXPECT_EQ(text.x(), 51);
    // The gap under the heading is 0.03 of the height, about 23 pixels, and is added to the
    // heading's lower edge.
    EXPECT_NEAR(text.y(), 768 * 0.03 + heading.y() + heading.height(), 1);
    // The whole text fits above the button.
    const QRect button = child<QPushButton>(u"Command1"_s)->geometry();
    EXPECT_EQ(button.y(), 668); // 0.87 of the height
    EXPECT_NEAR(button.center().x(), 512, 1);
    EXPECT_LE(text.bottom(), button.y());
}

TEST_F(HelpScreenTest, LayoutIsMadeOnceAtLoading) {
    screen.activate();
    const QRect before = child<QLabel>(u"Label1"_s)->geometry();
    // Sizes are in twips, 15 to a pixel. A width of 12000 is below the 13000 limit, so a second
    // layout would show up as 10 point type as well as in the geometry.
    fake.screen.size = {800 * 15.0, 600 * 15.0};
    screen.activate();
    EXPECT_EQ(child<QLabel>(u"Label1"_s)->geometry(), before);
    EXPECT_DOUBLE_EQ(child<QLabel>(u"Label1"_s)->font().pointSizeF(), 12);
}

struct TypeSizeCase {
    const char* name;
    double widthTwips;
    double points;
};

class HelpTypeSize : public HelpScreenTest, public ::testing::WithParamInterface<TypeSizeCase> {};

TEST_P(HelpTypeSize, TenPointsBelow13000Twips) {
    // Set before activate(), since the first activation fixes the layout and a later change of
    // size has no effect.
    fake.screen.size = {GetParam().widthTwips, 9000};
    screen.activate();
    EXPECT_DOUBLE_EQ(child<QLabel>(u"Label1"_s)->font().pointSizeF(), GetParam().points);
}

// The two middle cases pin the limit itself: 12999 gives 10 points and 13000 already gives 12.
// Case names become part of the test name, so they may hold just letters and digits.
INSTANTIATE_TEST_SUITE_P(Widths, HelpTypeSize,
                         ::testing::Values(TypeSizeCase{"Width800Pixels", 800 * 15.0, 10},
                                           TypeSizeCase{"JustBelow", 12999, 10},
                                           TypeSizeCase{"Exactly13000", 13000, 12},
                                           TypeSizeCase{"Width1024Pixels", 1024 * 15.0, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpScreenTest, BackButtonPlaysClickAndShowsTheTitle) {
    screen.activate();
    // click() runs the connected slots before it returns, so the results can be checked at once
    // without an event loop.
    child<QPushButton>(u"Command1"_s)->click();
    // Comparing whole lists also rules out a second click sound or a second screen change.
    EXPECT_EQ(fake.sound.cues, QStringList{u"click2"_s});
    EXPECT_EQ(nav.shown, QStringList{u"title"_s});
}

TEST(FontTwins, RequestedFamiliesResolveToTheInstalledTwins) {
    // Has to come before the fonts are looked up, or the requested families would resolve without
    // the substitutions.
    installFontSubstitutions();
    for (const FontTwin& twin : fontTwins()) {
        // QFontInfo reports the family really used, while QFont::family() would just repeat the
        // requested name. The prefix check below allows for an installed name with something added
        // at the end.
        const QString resolved = QFontInfo(QFont(twin.requested)).family();
        EXPECT_TRUE(resolved.startsWith(twin.installed))
            << twin.requested.toStdString() << " -> " << resolved.toStdString();
    }
}

} // namespace
} // namespace fingrel
