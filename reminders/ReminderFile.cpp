/*
 * Reads and writes the reminders file through BinaryStream, at the path the preferences give for
 * "QRVN". Each record is four length-prefixed fields in a fixed order, which write and readEach
 * must share. read gathers what readEach hands out, and write rewrites the whole file.
 */
#include "reminders/ReminderFile.h"

#include "platform/BinaryStream.h"
#include "platform/Preferences.h"

#include <QFileInfo>

namespace ReminderFile {

QString path()
{
    return Preferences::item(QStringLiteral("QRVN"));
}

std::vector<ReminderRecord> read()
{
    std::vector<ReminderRecord> records;
    readEach([&records](ReminderRecord &&record) { records.push_back(std::move(record)); });
    return records;
}

void readEach(const std::function<void(ReminderRecord &&)> &take)
{
    std::optional<BinaryStream> file = BinaryStream::openIfPresent(path());
    if (!file)
        return;
    BinaryStream &stream = *file;
    // The end is checked only between records, so each pass reads all four fields whatever bytes
    // remain, and a short tail still reaches take as one record.
    while (!stream.atEnd()) {
        ReminderRecord record;
        record.Time = stream.readPString();
        record.Date = stream.readPString();
        record.UseDate = stream.readPString();
        record.Message = stream.readPString();
        take(std::move(record));
    }
    stream.close();
}

std::size_t capacityHint()
{
    // "1:00 PM", "1", "False" and a message of one byte, each after its length byte.
    constexpr qint64 SmallestRecordBytes = 8 + 2 + 6 + 2;
    // Integer division rounds down: a 40-byte file gives 40 / 18 = 2.
    return std::size_t(QFileInfo(path()).size() / SmallestRecordBytes);
}

void write(const std::vector<ReminderRecord> &records)
{
    BinaryStream stream = BinaryStream::create(path());
    for (const ReminderRecord &record : records) {
        stream.writePString(record.Time);
        stream.writePString(record.Date);
        stream.writePString(record.UseDate);
        stream.writePString(record.Message);
    }
    stream.close();
}

}
