#include "reminders/ReminderFile.h"

#include "platform/BinaryStream.h"
#include "platform/Preferences.h"

namespace ReminderFile {

QString path()
{
    return Preferences::item(QStringLiteral("QRVN"));
}

std::vector<ReminderRecord> read()
{
    std::optional<BinaryStream> file = BinaryStream::openIfPresent(path());
    if (!file)
        return {};
    BinaryStream &stream = *file;
    std::vector<ReminderRecord> records;
    while (!stream.atEnd()) {
        ReminderRecord record;
        record.Time = stream.readPString();
        record.Date = stream.readPString();
        record.UseDate = stream.readPString();
        record.Message = stream.readPString();
        records.push_back(std::move(record));
    }
    stream.close();
    return records;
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
