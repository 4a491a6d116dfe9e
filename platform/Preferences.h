#pragma once

#include <QString>

// The user's preferences folder ($XDG_CONFIG_HOME, else ~/.config) and the items in it.
namespace Preferences {
QString folder();
QString item(const QString &name);
}
