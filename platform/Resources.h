#pragma once

#include <QString>

// The application's resources folder: "resources" beside the executable, filled by the build.
namespace Resources {
QString folder();
QString item(const QString &name);
}
