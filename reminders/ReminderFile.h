#pragma once

#include "reminders/ReminderRecord.h"

#include <QString>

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

// Replaces the file with the records; the old file stays whole if writing fails.
// Throws FileError, also for a field longer than 255 bytes.
void write(const std::vector<ReminderRecord> &records);

}
