/*
 * Checks how resolveCue sorts a cue name into one of three kinds: a bundled sound, a file on disk,
 * or nothing. The program's own names must each lead to an existing sound of their own and agree,
 * in order, with the names cueName gives for the enum. Other names count as paths, and only an
 * existing file is accepted.
 */
#include "platform/CueNames.h"
#include "ports/CueName.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fingrel;
using namespace Qt::StringLiterals;

TEST(CueNames, EveryCueOfTheProgramHasABundledSound) {
    const QString cues[] = {u"J0074827"_s, u"это подойдёт"_s, u"Windows XP - стандартный звук"_s,
                            u"click2"_s,   u"error"_s,        u"SUCCESS"_s,
                            u"FANFAR08"_s, u"спасибо"_s};
    // Collects the paths seen so far, so that a sound used twice is caught at its second cue.
    QStringList paths;
    for (const QString& cue : cues) {
        SCOPED_TRACE(cue.toStdString());
        const CueSource source = resolveCue(cue);
        ASSERT_EQ(source.kind, CueSource::Kind::Bundled);
        EXPECT_TRUE(QFile::exists(source.path)) << source.path.toStdString();
        EXPECT_FALSE(paths.contains(source.path)) << "two cues share one sound";
        paths.append(source.path);
    }
    // The program names its cues through the enum; each name is the one above.
    ASSERT_EQ(std::size(cues), kAllCues.size());
    // Compares by position, so the list above must keep the order of kAllCues; the size check
    // before it keeps the index in range.
    for (std::size_t i = 0; i < kAllCues.size(); ++i)
        EXPECT_EQ(cueName(kAllCues[i]), cues[i]) << i;
}

TEST(CueNames, NamesAreExact) {
    EXPECT_EQ(resolveCue(u"Click2"_s).kind, CueSource::Kind::None);
    EXPECT_EQ(resolveCue(u"это подойдет"_s).kind, CueSource::Kind::None); // е, not ё
    EXPECT_EQ(resolveCue(u""_s).kind, CueSource::Kind::None);
}

TEST(CueNames, AnUnbundledNamePlaysAFileOfThatNameOrNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wav = dir.filePath(u"chime.wav"_s);
    {
        // The inner block closes the file, so its bytes are written out before resolveCue looks.
        // Four bytes are not a playable sound, yet the name must resolve: the content is not
        // judged at this stage.
        QFile f(wav);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }
    const CueSource file = resolveCue(wav);
    EXPECT_EQ(file.kind, CueSource::Kind::File);
    EXPECT_EQ(file.path, wav);

    EXPECT_EQ(resolveCue(dir.filePath(u"missing.wav"_s)).kind, CueSource::Kind::None);
    EXPECT_EQ(resolveCue(dir.path()).kind, CueSource::Kind::None); // a folder is not a sound
}
