/*
 * Words the message as a sentence: "date" gives "There is no date."
 */
#include "platform/NilObjectError.h"

NilObjectError::NilObjectError(const QString &what)
    : std::logic_error(QStringLiteral("There is no %1.").arg(what).toStdString())
{
}
