/*
 * Builds one key table per keyboard screen, Russian and English, and answers questions about it by
 * index: which keys the drill uses, which to light for a target, and where a key stands on the
 * screen. Small helpers make single keys, and buildRussian and buildEnglish string them together
 * row by row. The position of a key in its table is its identity: the caption list and the index
 * lists returned here are valid only with the table of the same screen. Keys are placed relative
 * to the keyboard's top left corner, and keyRect adds the origin that keyboardOrigin computes from
 * the screen size.
 */
#include "core/KeyboardLayoutModel.h"

namespace fingrel {

using namespace Qt::StringLiterals;

namespace {

constexpr double kRow0 = 0;
constexpr double kRow1 = kKeyPitch;
constexpr double kRow2 = 2 * kKeyPitch;
constexpr double kRow3 = 3 * kKeyPitch;
constexpr double kRow4 = 4 * kKeyPitch;

// First column of the character keys of each row; they follow at the pitch.
constexpr double kDigitRowStart = 612;
// A row starts where its wide left key ends, plus a gap of 120: Tab is 852 wide, so this row
// starts at 972, and Caps Lock's 1212 gives 1332. The widths are written out again in the
// builders, so a change to one needs the other.
constexpr double kUpperRowStart = 972;
constexpr double kHomeRowStart = 1332;
constexpr double kLowerRowStart = 1692;

constexpr double kLetterKey = 600;
constexpr double kWideKey = 612;

KeyFont arial(double points, bool bold = false) {
    return {u"Arial"_s, points, bold};
}
KeyFont sansSerif(double points) {
    return {u"MS Sans Serif"_s, points, true};
}
// A KeyFont with no family, size or weight set here, so the defaults of the type apply.
KeyFont toolkitDefault() {
    return {};
}

// Role, picture and press behaviour keep the defaults of KeyPlace; the helpers and builders below
// change them on the returned copy where a key differs.
KeyPlace key(const QString& name, const QString& caption, double column, double row, double width,
             double height, KeyFont font = arial(13.5)) {
    KeyPlace k;
    k.name = name;
    k.caption = caption;
    k.column = column;
    k.row = row;
    k.width = width;
    k.height = height;
    k.font = std::move(font);
    return k;
}

// The Drill role puts the key in both resetKeys and scanKeys. A key made with key() alone is in
// neither, so it never lights, even if its caption equals the target.
KeyPlace drillKey(const QString& name, const QString& caption, double column, double row, double width,
                  double height, KeyFont font = arial(13.5)) {
    KeyPlace k = key(name, caption, column, row, width, height, std::move(font));
    k.role = KeyRole::Drill;
    return k;
}

// The caption stays empty, so spokenKeyName has to supply a name for a picture added here.
KeyPlace pictureKey(const QString& name, KeyPicture picture, double column, double row, double width,
                    double height) {
    KeyPlace k = key(name, QString(), column, row, width, height);
    k.picture = picture;
    return k;
}

// k counts from 0, so the key of digit 1 is k = 0 and that of digit 8 is k = 7.
double digitColumn(int k) {
    return kDigitRowStart + kKeyPitch * k;
}
double upperColumn(int k) {
    return kUpperRowStart + kKeyPitch * k;
}
double homeColumn(int k) {
    return kHomeRowStart + kKeyPitch * k;
}
double lowerColumn(int k) {
    return kLowerRowStart + kKeyPitch * k;
}

// Letter keys named by their own letter, one per character of letters.
void addLetters(std::vector<KeyPlace>& keys, const QString& letters, double (*column)(int), double row) {
    // The letter serves as both name and caption. Captions are compared exactly with the target
    // when lighting, so the lower case used here matters.
    for (int k = 0; k < letters.size(); ++k) {
        const QString letter(letters[k]);
        keys.push_back(drillKey(letter, letter, column(k), row, kLetterKey, kLetterKey));
    }
}

KeyPlace digitRowKey(const QString& name, const QString& caption, int k) {
    return key(name, caption, digitColumn(k), kRow0, kWideKey, kWideKey);
}

// The digit keys 8, 9, 0, - and + are the same on both screens.
void addRightDigitKeys(std::vector<KeyPlace>& keys) {
    keys.push_back(digitRowKey(u"Command8"_s, u"*"_s, 7));
    keys.push_back(digitRowKey(u"Command9"_s, u"("_s, 8));
    keys.push_back(digitRowKey(u"Command10"_s, u")"_s, 9));
    keys.push_back(digitRowKey(u"Command11"_s, u"-"_s, 10));
    keys.push_back(digitRowKey(u"Command12"_s, u"+"_s, 11));
}

// Filled by position in the builders, so the order of these fields must match the initializers
// there.
struct ModifierFonts {
    KeyFont enterAndLeftShift;
    KeyFont rightShift;
    KeyFont altAndRightCtrl;
    KeyFont leftCtrl;
};

// The bottom row is the same on both screens but for its fonts.
void addBottomRow(std::vector<KeyPlace>& keys, const ModifierFonts& fonts) {
    // The columns of this row are absolute, not multiples of the pitch: the system key starts at
    // 1092 because Ctrl is 972 wide and the gap is 120. Widening a key does not move those to its
    // right. progressBarPlace looks up Command4 and Command19 by name on both screens, so they
    // must stay in this shared row.
    keys.push_back(key(u"Command4"_s, u"Ctrl"_s, 0, kRow4, 972, 612, fonts.leftCtrl));
    keys.push_back(pictureKey(u"Command2"_s, KeyPicture::System, 1092, kRow4, 732, 612));
    keys.push_back(key(u"Command6"_s, u"Alt"_s, 1944, kRow4, 732, 612, fonts.altAndRightCtrl));
    keys.push_back(key(u"Command24"_s, QString(), 2796, kRow4, 4572, 612));
    keys.push_back(key(u"Command18"_s, u"Alt"_s, 7488, kRow4, kWideKey, kWideKey, fonts.altAndRightCtrl));
    keys.push_back(pictureKey(u"Command3"_s, KeyPicture::System, 8220, kRow4, kWideKey, kWideKey));
    keys.push_back(pictureKey(u"Command25"_s, KeyPicture::Menu, 8972, kRow4, kWideKey, kWideKey));
    // The right Ctrl key stands 778 right of the menu key.
    keys.push_back(key(u"Command19"_s, u"Ctrl"_s, 9750, kRow4, kWideKey, kWideKey, fonts.altAndRightCtrl));
}

KeyPlace capsLockKey() {
    KeyPlace caps = key(u"Command21"_s, u"Caps Lock"_s, 0, kRow2, 1212, 612, arial(10.5, true));
    // Set apart from the other keys, which keep the default press behaviour.
    caps.press = KeyPress::RefocusUnlessCaps;
    return caps;
}

std::vector<KeyPlace> buildEnglish() {
    std::vector<KeyPlace> keys;
    // The exact number of keys on this screen: 14 in each of the first three rows, 13 in the lower
    // row and 8 at the bottom. It only saves reallocation; a wrong number would do no harm.
    keys.reserve(63);
    const ModifierFonts fonts{arial(11.25, true), arial(11.25, true), arial(11.25, true), sansSerif(9.75)};

    // Digit row.
    keys.push_back(key(u"изгиб"_s, u"~"_s, 0, kRow0, 492, 612));
    keys.push_back(digitRowKey(u"Воскл_зн"_s, u"!"_s, 0));
    keys.push_back(digitRowKey(u"Собака"_s, u"@"_s, 1));
    keys.push_back(digitRowKey(u"Решётка"_s, u"#"_s, 2));
    keys.push_back(digitRowKey(u"доллар"_s, u"$"_s, 3));
    keys.push_back(digitRowKey(u"Command5"_s, u"%"_s, 4));
    keys.push_back(digitRowKey(u"крыша"_s, u"^"_s, 5));
    // The key of digit 7 shows a question mark on this screen too.
    keys.push_back(digitRowKey(u"амперсанд"_s, u"?"_s, 6));
    addRightDigitKeys(keys);
    keys.push_back(pictureKey(u"Command13"_s, KeyPicture::Backspace, digitColumn(12), kRow0, 972, 612));

    // Upper letter row.
    keys.push_back(key(u"Command20"_s, u"Tab"_s, 0, kRow1, 852, 612));
    addLetters(keys, u"qwertyuiop"_s, upperColumn, kRow1);
    keys.push_back(key(u"ск1"_s, u"{"_s, upperColumn(10), kRow1, kLetterKey, kLetterKey));
    keys.push_back(key(u"ск2"_s, u"}"_s, upperColumn(11), kRow1, kLetterKey, kLetterKey));
    // The upper half of Enter, without a caption; spokenKeyName recognises it by this name. Its
    // right edge lines up with that of Backspace at any pitch, as 972 + 612 equals 612 + 972.
    keys.push_back(key(u"Command14"_s, QString(), upperColumn(12), kRow1, 612, 732));

    // Home row, with the split key ":" over ";" right of l.
    keys.push_back(capsLockKey());
    addLetters(keys, u"asdfghjkl"_s, homeColumn, kRow2);
    // The two halves are separate drill keys, so the target lights just its own half. They overlap
    // slightly: this one ends at 1464 + 372 = 1836, and the one below begins at 1760.
    keys.push_back(drillKey(u"две_тчк"_s, u":"_s, homeColumn(9), 1464, 612, 372, arial(13.5, true)));
    keys.push_back(drillKey(u"тчк_зпт"_s, u";"_s, homeColumn(9), 1760, 612, 324, arial(13.5, true)));
    keys.push_back(drillKey(u"кав"_s, u"\""_s, homeColumn(10), kRow2, kLetterKey, kLetterKey));
    keys.push_back(key(u"Command15"_s, u"Enter"_s, homeColumn(11), kRow2, 972, 612, fonts.enterAndLeftShift));

    // Lower row.
    keys.push_back(key(u"Command23"_s, u"Shift"_s, 0, kRow3, 1572, 612, fonts.enterAndLeftShift));
    addLetters(keys, u"zxcvbnm"_s, lowerColumn, kRow3);
    keys.push_back(
        drillKey(u"зпт"_s, u","_s, lowerColumn(7), kRow3, kLetterKey, kLetterKey, arial(14.25, true)));
    keys.push_back(
        drillKey(u"тчк"_s, u"."_s, lowerColumn(8), kRow3, kLetterKey, kLetterKey, arial(14.25, true)));
    keys.push_back(key(u"Command7"_s, u"/"_s, lowerColumn(9), kRow3, kWideKey, kWideKey));
    keys.push_back(
        key(u"Command16"_s, u"Shift"_s, lowerColumn(10), kRow3, kWideKey, kWideKey, fonts.rightShift));
    keys.push_back(key(u"Command17"_s, u"\\"_s, lowerColumn(11), kRow3, kWideKey, kWideKey));

    addBottomRow(keys, fonts);
    return keys;
}

std::vector<KeyPlace> buildRussian() {
    std::vector<KeyPlace> keys;
    keys.reserve(63);
    const ModifierFonts fonts{arial(12, true), arial(10.5, true), arial(12, true), sansSerif(12)};

    // Digit row, with the Russian layout's shifted digits: double quote, №, ; and :.
    KeyPlace yo = key(u"ё"_s, u"ё"_s, 0, kRow0, 492, 612);
    // ScannedOnly lets the key light as a target while leaving it out of resetKeys. On this screen
    // only ё and № have this role.
    yo.role = KeyRole::ScannedOnly;
    keys.push_back(yo);
    keys.push_back(digitRowKey(u"Воскл_зн"_s, u"!"_s, 0));
    keys.push_back(drillKey(u"Кавычки"_s, u"\""_s, digitColumn(1), kRow0, kWideKey, kWideKey));
    KeyPlace number = digitRowKey(u"Номер"_s, u"№"_s, 2);
    number.role = KeyRole::ScannedOnly;
    keys.push_back(number);
    // Like every other key, a press on it hands the focus back to the sink: a
    // key that kept the focus would swallow the next character typed.
    keys.push_back(drillKey(u"Тчк_зп"_s, u";"_s, digitColumn(3), kRow0, kWideKey, kWideKey));
    keys.push_back(digitRowKey(u"Command5"_s, u"%"_s, 4));
    keys.push_back(drillKey(u"Две_точки"_s, u":"_s, digitColumn(5), kRow0, kWideKey, kWideKey));
    // The same name belongs to the slash key on the English screen, so a name identifies a key
    // only together with its screen.
    keys.push_back(digitRowKey(u"Command7"_s, u"?"_s, 6));
    addRightDigitKeys(keys);
    keys.push_back(pictureKey(u"Command13"_s, KeyPicture::Backspace, digitColumn(12), kRow0, 972, 612));

    // Upper letter row.
    keys.push_back(key(u"Command20"_s, u"Tab"_s, 0, kRow1, 852, 612));
    addLetters(keys, u"йцукенгшщзхъ"_s, upperColumn, kRow1);
    keys.push_back(key(u"Command14"_s, QString(), upperColumn(12), kRow1, 612, 732));

    // Home row.
    keys.push_back(capsLockKey());
    addLetters(keys, u"фывапролджэ"_s, homeColumn, kRow2);
    keys.push_back(key(u"Command15"_s, u"Enter"_s, homeColumn(11), kRow2, 972, 612, fonts.enterAndLeftShift));

    // Lower row, with the split key "," over "." right of ю. The я key gets its
    // caption at run time.
    keys.push_back(key(u"Command23"_s, u"Shift"_s, 0, kRow3, 1572, 612, fonts.enterAndLeftShift));
    // Index of the я key, taken before the letters are added because я is the first of them. An
    // index stays valid when the vector grows, which a reference would not; putting another letter
    // first would blank the wrong caption.
    const std::size_t ya = keys.size();
    addLetters(keys, u"ячсмитьбю"_s, lowerColumn, kRow3);
    // The name stays, so keyIndex still finds the key and runningCaptions can fill the caption in.
    keys[ya].caption.clear();
    // The comma's caption is kept tiny behind its picture; the dot's key has
    // the toolkit's font.
    KeyPlace comma = drillKey(u"запятая"_s, u","_s, lowerColumn(9), 2196, 612, 396, arial(3));
    comma.picture = KeyPicture::Comma;
    keys.push_back(comma);
    KeyPlace dot = drillKey(u"точка"_s, u"."_s, lowerColumn(9), 2564, 612, 252, toolkitDefault());
    dot.picture = KeyPicture::Dot;
    keys.push_back(dot);
    keys.push_back(
        key(u"Command16"_s, u"Shift"_s, lowerColumn(10), kRow3, kWideKey, kWideKey, fonts.rightShift));
    keys.push_back(key(u"Command17"_s, u"\\"_s, lowerColumn(11), kRow3, kWideKey, kWideKey));

    addBottomRow(keys, fonts);
    return keys;
}

} // namespace

QString keyPictureName(KeyPicture picture) {
    switch (picture) {
    case KeyPicture::None:
        return {};
    case KeyPicture::Backspace:
        return u"key_backspace"_s;
    case KeyPicture::System:
        return u"key_system"_s;
    case KeyPicture::Menu:
        return u"key_menu"_s;
    case KeyPicture::Dot:
        return u"key_dot"_s;
    case KeyPicture::Comma:
        return u"key_comma"_s;
    }
    return {};
}

QSizeF keyPictureSize(KeyPicture picture) {
    switch (picture) {
    case KeyPicture::None:
        // A default QSizeF is -1 by -1, which is invalid rather than zero, so test it with isValid
        // or isEmpty before calculating with it.
        return {};
    case KeyPicture::Backspace:
        return {22, 18};
    case KeyPicture::System:
        return {28, 25};
    case KeyPicture::Menu:
        return {19, 23};
    case KeyPicture::Dot:
        return {12, 23};
    case KeyPicture::Comma:
        return {8, 16};
    }
    return {};
}

const std::vector<KeyPlace>& keyTable(KeyboardScreen screen) {
    // Both tables are built on the first call, whichever screen is asked for, and never change
    // afterwards. References and indices into them therefore stay valid while the program runs.
    static const std::vector<KeyPlace> russian = buildRussian();
    static const std::vector<KeyPlace> english = buildEnglish();
    return screen == KeyboardScreen::Ru1 ? russian : english;
}

// Linear search for the exact name; nullopt when the screen has no such key.
std::optional<std::size_t> keyIndex(KeyboardScreen screen, QStringView name) {
    const auto& keys = keyTable(screen);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].name == name)
            return i;
    return std::nullopt;
}

QString yaKeyName() {
    return u"я"_s;
}
QString yaCaption() {
    return u"я"_s;
}

// One caption per key, in table order, so the index of a key works in both lists. On the Russian
// screen я is filled in at index 42, where the table has an empty caption; without that, the
// target я would light nothing.
std::vector<QString> runningCaptions(KeyboardScreen screen) {
    std::vector<QString> captions;
    for (const KeyPlace& k : keyTable(screen))
        captions.push_back(k.caption);
    if (screen == KeyboardScreen::Ru1)
        if (auto ya = keyIndex(screen, yaKeyName()))
            captions[*ya] = yaCaption();
    return captions;
}

// Indices of the drill keys in table order: 37 on the Russian screen, 31 on the English one.
std::vector<std::size_t> resetKeys(KeyboardScreen screen) {
    std::vector<std::size_t> keys;
    const auto& table = keyTable(screen);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].role == KeyRole::Drill)
            keys.push_back(i);
    return keys;
}

// The drill keys come first and the scanned-only ones after them, so the result is not in table
// order: ё has index 0 but stands near the end. On the English screen the list equals resetKeys.
std::vector<std::size_t> scanKeys(KeyboardScreen screen) {
    std::vector<std::size_t> keys = resetKeys(screen);
    const auto& table = keyTable(screen);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].role == KeyRole::ScannedOnly)
            keys.push_back(i);
    return keys;
}

std::vector<std::size_t> keysToLight(KeyboardScreen screen, const std::vector<QString>& captions,
                                     const QString& targetText) {
    std::vector<std::size_t> lit;
    // The captions come from the caller and may be fewer than the keys; keys beyond their end are
    // skipped. Captions straight from the table, rather than from runningCaptions, leave я empty,
    // so an empty target would light it.
    for (std::size_t i : scanKeys(screen))
        if (i < captions.size() && captions[i] == targetText)
            lit.push_back(i);
    return lit;
}

// What a screen reader calls a key that shows no character of its own; the
// others are called by their caption.
QString spokenKeyName(const KeyPlace& spec) {
    switch (spec.picture) {
    case KeyPicture::Backspace:
        return u"Backspace"_s;
    case KeyPicture::System:
        return u"Системная клавиша"_s;
    case KeyPicture::Menu:
        return u"Клавиша меню"_s;
    case KeyPicture::None:
    // Dot and comma have captions that can be read out, so they end up at the empty result, like
    // ordinary keys.
    case KeyPicture::Dot:
    case KeyPicture::Comma:
        break;
    }
    if (spec.name == u"Command24")
        return u"Пробел"_s;
    if (spec.name == u"Command14")
        return u"Enter"_s; // the upper half of Enter
    // Applies to the table entry, whose caption is empty until run time.
    if (spec.caption.isEmpty() && spec.name == yaKeyName())
        return yaCaption();
    return {};
}

// Centres the keyboard horizontally and puts its top at 36% of the height, so 3600 on a screen
// 10000 high. A screen narrower than the keyboard gives a negative left edge.
KeyboardOrigin keyboardOrigin(QSizeF screenTwips) {
    return {(screenTwips.width() - kKeyboardWidth) * 0.5, screenTwips.height() * 0.36};
}

QRectF keyRect(const KeyPlace& key, KeyboardOrigin origin) {
    return {origin.left + key.column, origin.top + key.row, key.width, key.height};
}

std::optional<QPointF> frameControlTopLeft(KeyboardScreen screen, QStringView name, QSizeF screenTwips,
                                           QSizeF ownTwips) {
    // The factors below share out the space left over, not the whole screen: 0.5 centres a control
    // of any size, and 1 would set it flush with the right or bottom edge. A screen 15000 wide and
    // a control 1000 wide leave 14000, so 0.5 puts its left edge at 7000.
    const double freeWidth = screenTwips.width() - ownTwips.width();
    const double freeHeight = screenTwips.height() - ownTwips.height();
    struct Place {
        const char16_t* name;
        double leftFactor;
        double topFactor;
    };
    // The counters' captions on one line with their values just above them;
    // the start button higher on Рус1 than on Анг1.
    const double startTop = screen == KeyboardScreen::Ru1 ? 0.15 : 0.27;
    const Place places[] = {
        {u"Command22", 0.5, startTop}, {u"Command1", 0.92, 0.85}, {u"Label11", 0.25, 0.85},
        {u"Label12", 0.5, 0.85},       {u"Label13", 0.75, 0.85},  {u"Label8", 0.27, 0.81},
        {u"Label9", 0.5, 0.81},        {u"Label10", 0.73, 0.81},
    };
    for (const Place& p : places)
        if (name == QStringView(p.name))
            return QPointF(freeWidth * p.leftFactor, freeHeight * p.topFactor);
    // The top of this one is a share of the full screen height, so it does not shift when the
    // control's own height changes.
    if (name == u"Label1")
        return QPointF(freeWidth / 2, screenTwips.height() * 0.15);
    return std::nullopt;
}

ProgressBarPlace progressBarPlace(KeyboardScreen screen, KeyboardOrigin origin) {
    const auto& keys = keyTable(screen);
    // Dereferenced without a check: both tables must hold Command4 and Command19, which
    // addBottomRow provides.
    const KeyPlace& leftCtrl = keys[*keyIndex(screen, u"Command4")];
    const KeyPlace& rightCtrl = keys[*keyIndex(screen, u"Command19")];
    // The bar starts 300 below the bottom row, at the left edge of the left Ctrl key, and runs to
    // the left edge of the right one, not to its right edge: 9750 - 0 = 9750.
    return {origin.left + leftCtrl.column, origin.top + leftCtrl.row + leftCtrl.height + 300,
            rightCtrl.column - leftCtrl.column};
}

} // namespace fingrel
