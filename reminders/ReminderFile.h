#pragma once

#include "reminders/ReminderRecord.h"

#include <QString>

#include <functional>
#include <vector>

// The reminders file "QRVN" in the preferences folder: records back to back, each four
// fields of one length byte and that many bytes, with no header and no count.
namespace ReminderFile {

QString path();

// The records of the file, in file order; none when it is missing or empty.
// A file that ends inside a record gives that record with its missing fields empty.
// Throws FileError when the file cannot be read, also when its folder cannot be searched
// or what stands in its place is no regular file.
std::vector<ReminderRecord> read();

// The same, each record handed to `take` as it is read, with no list of them all held at once.
void readEach(const std::function<void(ReminderRecord &&)> &take);

// Room enough for the records of the file as the editor writes them, each of at least 18 bytes
// (fewer records than that in a hand-made file only make the room too small).
std::size_t capacityHint();

// Replaces the file with the records; the old file stays whole if writing fails.
// Throws FileError, also for a field longer than 255 bytes.
void write(const std::vector<ReminderRecord> &records);

}
