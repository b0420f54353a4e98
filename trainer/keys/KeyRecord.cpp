#include "keys/KeyRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace fingrel::keys {

namespace {

constexpr auto kDateFormat = "yyyy-MM-ddTHH:mm:ss";

QJsonObject countsObject(const QMap<QString, int>& counts) {
    QJsonObject object;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QJsonObject keyObject(const KeyStats& key) {
    QJsonArray times;
    const std::size_t kept = std::min<std::size_t>(key.ms.size(), kMaxTimesPerKey);
    for (std::size_t i = 0; i < kept; ++i)
        times.append(key.ms[i]);
    return {{u"key"_s, key.key},
            {u"seen"_s, key.seen},
            {u"first"_s, key.first},
            {u"typed"_s, countsObject(key.typed)},
            {u"ms"_s, times}};
}

} // namespace

QByteArray keyRecordLine(const KeyRecord& record) {
    QJsonArray levels;
    for (const LevelKeys& level : record.levels) {
        QJsonArray keys;
        for (const KeyStats& key : level.keys)
            keys.append(keyObject(key));
        levels.append(QJsonObject{{u"level"_s, level.level},
                                  {u"layout"_s, level.layout},
                                  {u"keys"_s, keys},
                                  {u"extra"_s, countsObject(level.extra)}});
    }
    const QJsonObject object{
        {u"v"_s, kKeyRecordVersion},    {u"date"_s, record.date.toString(QString::fromLatin1(kDateFormat))},
        {u"surname"_s, record.surname}, {u"computer"_s, record.computer},
        {u"account"_s, record.account}, {u"levels"_s, levels}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace fingrel::keys
